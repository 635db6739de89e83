// Pure calculations of the panel screens (PH): day counts, the person view, the calendar rows,
// deadlines, the hand-in matrix, the duty distribution and the safety validity table. Nothing here
// touches the page or storage; dates are ISO yyyy-mm-dd texts, counted in whole UTC days so that a
// daylight-saving change never shifts a count.
var PH = (function () {
  'use strict';

  var YOK = 9999;

  function str(s) { return s == null ? '' : String(s); }
  function own(o, k) { return o != null && Object.prototype.hasOwnProperty.call(o, k); }
  function liste(x) { return Array.isArray(x) ? x : []; }

  // Today's calendar day of the local clock, as a UTC day number.
  // A Date of any frame (a test or another window), else now.
  function tarih(d) { return Object.prototype.toString.call(d) === '[object Date]' && !isNaN(d) ? d : new Date(); }
  function gunNo(bugun) {
    var d = tarih(bugun);
    return Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());
  }
  function bugunIso(bugun) { return TALA.gunIso(gunNo(bugun)); }

  // Days from today to the date (negative when passed); a missing or invalid date is 9999 days away.
  function gunKaldi(iso, bugun) {
    var t = TALA.isoGun(iso);
    return t == null ? YOK : Math.round((t - gunNo(bugun)) / 864e5);
  }

  function egitimYili(bugun) { return TALA.egitimYili(tarih(bugun)); }

  // Same month and day n years (or months) later; a day the target month lacks rolls into the next.
  function yilEkle(iso, n) {
    var t = TALA.isoGun(iso);
    if (t == null) return '';
    var d = new Date(t);
    return TALA.gunIso(Date.UTC(d.getUTCFullYear() + n, d.getUTCMonth(), d.getUTCDate()));
  }
  function ayEkle(iso, n) {
    var t = TALA.isoGun(iso);
    if (t == null) return '';
    var d = new Date(t);
    return TALA.gunIso(Date.UTC(d.getUTCFullYear(), d.getUTCMonth() + n, d.getUTCDate()));
  }

  // The chosen person's areas, or null for everybody (also when the chosen person was removed).
  function benAlanlari(D) {
    var ben = str(D && D.ben);
    if (!ben) return null;
    var m = liste(D.myler).filter(function (x) { return x && x.id === ben; })[0];
    return m ? liste(m.alanlar).map(str) : null;
  }
  function benKisi(D) {
    var ben = str(D && D.ben);
    return ben ? liste(D.myler).filter(function (x) { return x && x.id === ben; })[0] || null : null;
  }

  // Does a calendar area belong to the person's areas (null = everybody)?
  function takvimAlanUygun(MD, alan, alanlar) {
    if (!alanlar) return true;
    var a = own(MD.TAKVIM_ESLE, alan) ? MD.TAKVIM_ESLE[alan] : alan;
    return a === '*' || alanlar.indexOf(a) >= 0;
  }

  // A task belongs to its assignee, or, unassigned, to the owners of its area.
  function gorevBenim(g, D, alanlar) {
    if (!alanlar) return true;
    if (g.kim && liste(D.myler).some(function (m) { return m && m.id === g.kim; })) return g.kim === D.ben;
    return alanlar.indexOf(str(g.alan)) >= 0;
  }

  function kaynakMetni(MD, k) { return own(MD.KAYNAK, k) ? str(MD.KAYNAK[k]) : str(k); }

  // Override of a ministry row: the stored start/end when present, "okul" when the start moved.
  function uygula(id, bas, bit, durum, tk) {
    var o = own(tk, id) && tk[id] && typeof tk[id] === 'object' ? tk[id] : {};
    var ob = str(o.bas), oe = str(o.bit);
    return {
      bas: ob || str(bas), bit: oe || str(bit),
      durum: ob && ob !== str(bas) ? 'okul' : durum,
      done: !!o.done, degisti: !!(ob || oe), asilBas: str(bas), asilBit: str(bit)
    };
  }

  // Every calendar row: ministry rows, special days ("b" + index), school events ("o" + index);
  // hidden rows dropped, the person's filter applied, sorted by start (no start last).
  function takvim(D, MD, alanlar) {
    var tk = D.tk || {}, hide = D.hide || {}, sat = [];
    liste(MD.TAKVIM).forEach(function (r) {
      var u = uygula(str(r[0]), r[2], r[3], r[5] === 'v' ? 'v' : 'u', tk);
      u.id = str(r[0]); u.ad = str(r[1]); u.alan = str(r[4]); u.tur = 'meb';
      u.kaynak = kaynakMetni(MD, r[6]);
      sat.push(u);
    });
    liste(MD.BGH).forEach(function (r, i) {
      var id = 'b' + i, u = uygula(id, r[1], r[2], r[3] === 'v' ? 'v' : 'u', tk);
      u.id = id; u.ad = str(r[0]); u.alan = 'bgh'; u.tur = 'bgh';
      u.sorumlu = own(D.bgh, id) && str(D.bgh[id]) ? str(D.bgh[id]) : str(r[4]);
      u.kaynak = kaynakMetni(MD, 'bgh');
      sat.push(u);
    });
    liste(D.ozel).forEach(function (e, i) {
      if (!e || typeof e !== 'object') return;
      sat.push({ id: 'o' + i, index: i, ad: str(e.ad), bas: str(e.bas), bit: str(e.bit), alan: str(e.alan) || 'ozel',
        sorumlu: str(e.sorumlu), durum: 'okul', done: !!e.done, tur: 'ozel', kaynak: 'Okul kaydı' });
    });
    sat = sat.filter(function (r) {
      return (r.tur === 'ozel' || !own(hide, 'tk:' + r.id)) && takvimAlanUygun(MD, r.alan, alanlar);
    });
    return sirala(sat, 'bas');
  }

  // Stable sort by an ISO date field, missing dates last.
  function sirala(l, k) {
    return l.map(function (x, i) { return [x, i]; }).sort(function (a, b) {
      var x = str(a[0][k]) || '\uffff', y = str(b[0][k]) || '\uffff';
      return x < y ? -1 : x > y ? 1 : a[1] - b[1];
    }).map(function (p) { return p[0]; });
  }

  // The deadline list of the dashboard: {tarih, metin, modul (section key)} sorted by date.
  function sonTarihler(D, MD) {
    var alanlar = benAlanlari(D), l = [];
    var alanda = function (a) { return !alanlar || alanlar.indexOf(a) >= 0; };
    var ekle = function (tarih, metin, modul) { if (str(tarih)) l.push({ tarih: str(tarih), metin: metin, modul: modul }); };
    takvim(D, MD, alanlar).forEach(function (r) { if (!r.done) ekle(r.bas, r.ad, 'takvim'); });
    if (alanda('evrak')) liste(D.gelen).forEach(function (g) { if (g && g.durum !== 'Cevaplandı') ekle(g.son, 'Süreli yazı: ' + str(g.konu), 'gelen'); });
    if (alanda('sinav')) liste(D.sinav).forEach(function (s) { if (s) ekle(s.tarih, 'Sınav: ' + str(s.ad), 'sinav'); });
    if (alanda('sosyal')) liste(D.gezi).forEach(function (g) { if (g) ekle(g.tarih, 'Gezi: ' + str(g.yer), 'sosyal'); });
    if (alanda('proje')) liste(D.proje).forEach(function (p) { if (p && p.durum !== 'Tamamlandı') ekle(p.son, 'Proje: ' + str(p.ad), 'proje'); });
    if (alanda('isg')) isgSatirlar(D, new Date()).forEach(function (r) { ekle(r.bitis, r.ad + ' geçerlilik sonu', 'isg'); });
    liste(D.gorev).forEach(function (g) {
      if (g && !g.done && gorevBenim(g, D, alanlar)) ekle(g.son, 'Görev: ' + str(g.ad), 'gorev');
    });
    if (alanda('dis')) liste(D.dis).forEach(function (d) { if (d && d.asama !== 'Kapandı') ekle(d.savunma, 'Savunma son günü: ' + str(d.ogr), 'dis'); });
    return sirala(l, 'tarih');
  }

  // Hand-in matrix statistics over the tracked teachers and the documents.
  function matris(ogr, evrak, teslim, mxOut) {
    var hoc = liste(ogr).filter(function (a) { return !own(mxOut, a); });
    var ev = liste(evrak), t = teslim || {}, ok = 0, eksik = [];
    hoc.forEach(function (a) {
      var yok = [];
      ev.forEach(function (e) {
        var k = a + '|' + e;
        if (own(t, k) && t[k] === 'ok') ok++; else yok.push(e);
      });
      if (yok.length) eksik.push({ ad: a, evrak: yok.join(', ') });
    });
    var toplam = hoc.length * ev.length;
    return { ogr: hoc, toplam: toplam, ok: ok, yuzde: toplam ? Math.round(ok * 100 / toplam) : 0, eksik: eksik };
  }
  function hatirlatma(eksik) {
    return liste(eksik).map(function (e) { return 'Sayın ' + e.ad + ', teslim edilmesi beklenen evrak: ' + e.evrak + '.'; }).join('\n');
  }
  // Cell cycle: empty → ok → no → empty.
  function sonrakiDurum(s) { return s === 'ok' ? 'no' : s === 'no' ? '' : 'ok'; }

  // Duty distribution: day by day, place by place, the free teacher with the fewest duties so far
  // (ties to the earlier in the list); a place without a candidate stays empty.
  function dagit(ogr, yerler, gunler, kisit) {
    var sayi = {}, tablo = {};
    liste(ogr).forEach(function (a) { sayi[a] = 0; });
    liste(gunler).forEach(function (g) {
      var kullanildi = {};
      liste(yerler).forEach(function (y) {
        var sec = null;
        liste(ogr).forEach(function (a) {
          if (own(kullanildi, a)) return;
          if (own(kisit, a) && liste(kisit[a]).indexOf(g) >= 0) return;
          if (sec === null || sayi[a] < sayi[sec]) sec = a;
        });
        if (sec === null) return;
        tablo[g + '|' + y] = sec;
        kullanildi[sec] = 1;
        sayi[sec]++;
      });
    });
    return tablo;
  }

  // The five safety obligations with their end of validity and state.
  var ISG = [
    ['risk', 'Risk değerlendirmesi (az tehlikeli: 6 yıl)', 'y', 6],
    ['acil', 'Acil durum planı (az tehlikeli: 6 yıl)', 'y', 6],
    ['egitim', 'Çalışan İSG eğitimi (az tehlikeli: 3 yıl)', 'y', 3],
    ['kurulSon', 'İSG kurulu toplantısı (3 ay)', 'a', 3]
  ];
  function isgSatirlar(D, bugun) {
    var isg = D.isg || {};
    var satir = function (k, ad, son, bitis, salt) {
      var kalan = bitis ? gunKaldi(bitis, bugun) : YOK;
      var durum = !son ? 'yok' : kalan < 0 ? 'gecti' : kalan < 60 ? 'yakin' : 'ok';
      return { k: k, ad: ad, son: son, bitis: bitis, kalan: kalan, durum: durum, salt: !!salt };
    };
    var l = ISG.map(function (r) {
      var son = TALA.isoGun(isg[r[0]]) == null ? '' : str(isg[r[0]]);
      return satir(r[0], r[1], son, son ? (r[2] === 'y' ? yilEkle(son, r[3]) : ayEkle(son, r[3])) : '');
    });
    var tat = liste(D.tatbikat).map(function (t) { return t && TALA.isoGun(t.tarih) != null ? str(t.tarih) : ''; })
      .filter(Boolean).sort().pop() || '';
    l.push(satir('tatbikat', 'Tatbikat (yılda en az 1)', tat, tat ? yilEkle(tat, 1) : '', true));
    return l;
  }

  // "N gün geçti" / "bugün" / "N gün".
  function kalanMetni(n) { return n < 0 ? (-n) + ' gün geçti' : n === 0 ? 'bugün' : n + ' gün'; }

  return {
    YOK: YOK, gunKaldi: gunKaldi, bugunIso: bugunIso, egitimYili: egitimYili, yilEkle: yilEkle, ayEkle: ayEkle,
    benAlanlari: benAlanlari, benKisi: benKisi, takvimAlanUygun: takvimAlanUygun, gorevBenim: gorevBenim,
    takvim: takvim, sonTarihler: sonTarihler, sirala: sirala, matris: matris, hatirlatma: hatirlatma,
    sonrakiDurum: sonrakiDurum, dagit: dagit, isgSatirlar: isgSatirlar, kalanMetni: kalanMetni
  };
})();
