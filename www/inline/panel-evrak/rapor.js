// Term-end reports: the period of each report from the school calendar, and which panel records
// fall in it (a record's date is its first date-like string; a record without one always counts).
// Pure: reads only the yearly calendar data.
var MT = (function (M) {
  'use strict';

  var RAPORLAR = [['d1', '1. Dönem Sonu Raporu'], ['d2', '2. Dönem Sonu Raporu'], ['sene', 'Sene Sonu Özet Raporu']];
  var ISO = /^\d{4}-\d{2}-\d{2}/, TR = /^(\d{2})\.(\d{2})\.(\d{4})$/;

  function takvim() {
    var m = typeof MEB !== 'undefined' && MEB && MEB.takvim && typeof MEB.takvim === 'object' ? MEB.takvim : null;
    return m || (typeof MEBDEF !== 'undefined' && MEBDEF && MEBDEF.takvim) || {};
  }
  function gun(v, yedek) { return typeof v === 'string' && ISO.test(v) ? v.slice(0, 10) : yedek; }

  // [start, end] of a report as yyyy-mm-dd.
  function raporDonemi(kod) {
    var t = takvim();
    var bas = gun(t.bas, '2026-09-07'), son = gun(t.son, '2027-06-25');
    if (kod === 'd1') return [bas, gun(t.donem1_son, '2027-01-22')];
    if (kod === 'd2') return [gun(t.donem2_bas, '2027-02-08'), son];
    return [bas, son];
  }

  function kayitTarihi(r) {
    if (!r || typeof r !== 'object') return '';
    var ks = Object.keys(r);
    for (var i = 0; i < ks.length; i++) {
      var v = r[ks[i]];
      if (typeof v !== 'string') continue;
      if (ISO.test(v)) return v.slice(0, 10);
      var m = TR.exec(v.trim());
      if (m) return m[3] + '-' + m[2] + '-' + m[1];
    }
    return '';
  }
  function donemde(r, d) {
    var t = kayitTarihi(r);
    return !t || (t >= d[0] && t <= d[1]);
  }
  var ETIKET_DISI = ['ok', 'v', 'u', 'true', 'false'];
  function kayitEtiketi(r) {
    var out = [];
    Object.keys(r && typeof r === 'object' ? r : {}).forEach(function (k) {
      var v = r[k];
      if (out.length >= 2 || typeof v !== 'string' || !v.trim()) return;
      if (ISO.test(v) || TR.test(v.trim()) || ETIKET_DISI.indexOf(v.trim()) >= 0) return;
      out.push(v.trim());
    });
    return out.join(' – ');
  }


  // ---- Automatic summary rows and the report document ----
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function obje(o) { return o && typeof o === 'object' && !Array.isArray(o) ? o : {}; }
  function own(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function m(v) { return typeof v === 'string' || typeof v === 'number' ? String(v).trim() : ''; }
  function kayitlar(D, k) { return dizi(D[k]).filter(function (r) { return r && typeof r === 'object'; }); }
  function donemKayitlari(D, k, d) { return kayitlar(D, k).filter(function (r) { return donemde(r, d); }); }
  // "N kayıt: a; b; c" with the first `ilk` labels; "—" for none.
  function sayVeIlk(l, ilk) {
    if (!l.length) return '—';
    var e = l.slice(0, ilk).map(kayitEtiketi).filter(Boolean);
    return l.length + ' kayıt' + (e.length ? ': ' + e.join('; ') : '');
  }
  function parcalar(l) { l = l.filter(Boolean); return l.length ? l.join('; ') : '—'; }
  function trTarih(v) { v = m(v); return /^\d{4}-\d{2}-\d{2}/.test(v) ? v.slice(8, 10) + '.' + v.slice(5, 7) + '.' + v.slice(0, 4) : v; }

  var ALANLAR = ['Nöbet', 'Devamsızlık ve disiplin', 'Sınavlar (sorumluluk, ortak, beceri)', 'Kurullar ve komisyonlar', 'Sosyal etkinlik ve geziler',
    'Projeler', 'Belirli gün ve haftalar', 'Taşınır işlemleri', 'Mali işler', 'İSG ve sivil savunma', 'Okul-Aile Birliği', 'Rehberlik',
    'Kantin ve servis', 'Okul sağlığı', 'İşletmelerde mesleki eğitim (staj)', 'Ücretli öğretmenler', 'Öğretmen evrak teslim durumu', 'Gelen / giden evrak'];

  // The eighteen rows [area, automatic summary] of a report over the period d.
  function raporSatirlari(D, d, md) {
    D = obje(D);
    var n = obje(D.nobet), tb = obje(n.tablo);
    var dolu = Object.keys(tb).filter(function (k) { return m(tb[k]); }).length;
    var bghBas = 0, bghBitti = 0, tk = obje(D.tk);
    dizi(md && md.BGH).forEach(function (r, i) {
      if (!Array.isArray(r)) return;
      var o = own(tk, 'b' + i) ? obje(tk['b' + i]) : {};
      var bas = m(o.bas) || m(r[1]);
      if (bas && bas >= d[0] && bas <= d[1]) { bghBas++; if (o.done) bghBitti++; }
    });
    var isg = obje(D.isg), tat = donemKayitlari(D, 'tatbikat', d);
    var ogr = dizi(D.ogr).filter(function (a) { return m(a) && !own(obje(D.mxOut), a); }), evrak = dizi(D.evrak), teslim = obje(D.teslim), ok = 0;
    ogr.forEach(function (a) { evrak.forEach(function (e) { if (own(teslim, a + '|' + e) && teslim[a + '|' + e] === 'ok') ok++; }); });
    var toplam = ogr.length * evrak.length;
    var gelen = donemKayitlari(D, 'gelen', d);
    var acik = gelen.filter(function (g) { return g.durum !== 'Cevaplandı'; }).length;
    var say = function (k, ad) { var x = donemKayitlari(D, k, d).length; return x ? ad + ': ' + x : ''; };
    var kurulSay = Object.keys(obje(D.kurul)).length + kayitlar(D, 'kurulX').length;
    var ozetler = [
      dolu ? dolu + ' dolu nöbet hücresi; yerler: ' + dizi(n.yerler).join(', ') : '—',
      sayVeIlk(donemKayitlari(D, 'dis', d), 5),
      sayVeIlk(donemKayitlari(D, 'sinav', d), 6),
      kurulSay ? kurulSay + ' kurul kaydı' : '—',
      sayVeIlk(donemKayitlari(D, 'gezi', d), 5),
      sayVeIlk(donemKayitlari(D, 'proje', d), 5),
      bghBas ? bghBas + ' belirli gün/hafta; ' + bghBitti + ' tamamlandı olarak işaretli' : '—',
      sayVeIlk(donemKayitlari(D, 'tas', d), 5),
      sayVeIlk(donemKayitlari(D, 'mali', d), 5),
      parcalar([tat.length ? 'Tatbikat: ' + tat.length : '', m(isg.kurulSon) ? 'Son İSG kurulu: ' + trTarih(isg.kurulSon) : '',
        m(isg.risk) ? 'Risk değerlendirmesi: ' + trTarih(isg.risk) : '']),
      parcalar([say('oabKarar', 'Karar'), say('oabGelir', 'Gelir-gider satırı'), say('oabBagis', 'Bağış')]),
      parcalar([say('rehberGor', 'Görüşme'), say('ram', 'RAM yönlendirmesi'), say('bep', 'Özel eğitim kaydı')]),
      parcalar([say('kantinDen', 'Kantin denetimi'), kayitlar(D, 'servis').length ? 'Servis aracı: ' + kayitlar(D, 'servis').length : '']),
      parcalar([say('saglikKayit', 'Sağlık kaydı'), say('saglikBelge', 'Belge')]),
      parcalar([kayitlar(D, 'isletme').length ? 'İşletme: ' + kayitlar(D, 'isletme').length : '', say('stajDen', 'İşletme denetimi')]),
      sayVeIlk(donemKayitlari(D, 'ucretli', d), 5),
      toplam ? '%' + Math.round(ok * 100 / toplam) + ' teslim (' + ok + '/' + toplam + ')' : '—',
      gelen.length ? gelen.length + ' evrak; ' + acik + ' açık' : '—'
    ];
    return ALANLAR.map(function (a, i) { return [a, ozetler[i]]; });
  }

  function raporAdi(kod) { for (var i = 0; i < RAPORLAR.length; i++) if (RAPORLAR[i][0] === kod) return RAPORLAR[i][1]; return ''; }
  function raporYili() { var t = takvim(); return typeof t.yil === 'string' && t.yil ? t.yil : TALA.egitimYili(); }

  // The report document: r = {ozel, yapilan, sorun, oneri, tarih}; p = the panel profile.
  function raporBelgesi(kod, D, r, p, md) {
    var T = TALA, d = raporDonemi(kod), ad = raporAdi(kod);
    r = obje(r); p = obje(p);
    var ozel = obje(r.ozel), tarih = m(r.tarih);
    var satirlar = raporSatirlari(D, d, md).map(function (x, i) { var y = m(ozel[i]); return [String(i + 1), x[0], y || x[1]]; });
    var liste = function (k) { var l = dizi(r[k]).map(m).filter(Boolean); return { t: 'ol', items: l.length ? l : ['……………………'] }; };
    var my = m(p.my) || '……………………';
    return T.resmiUst(p).concat([
      { t: 'h1', x: raporYili() + ' EĞİTİM-ÖĞRETİM YILI ' + T.U(ad) },
      { t: 'kv', rows: [['Dönem', T.trDate(d[0]) + ' – ' + T.trDate(d[1])], ['Hazırlayan', my + ' (Müdür Yardımcısı)'], ['Rapor tarihi', T.trDate(tarih)]] },
      { t: 'h2', x: '1. ALANLARA GÖRE ÇALIŞMALAR' },
      { t: 'table', head: ['S.No', 'Alan', 'Yapılan çalışmalar'], rows: satirlar },
      { t: 'h2', x: '2. YAPILAN ÖNEMLİ ÇALIŞMALAR' }, liste('yapilan'),
      { t: 'h2', x: '3. KARŞILAŞILAN SORUNLAR' }, liste('sorun'),
      { t: 'h2', x: '4. ÖNERİLER' }, liste('oneri'),
      { t: 'sign', names: [my + '\nMüdür Yardımcısı'] },
      { t: 'onay', x: 'UYGUNDUR', tarih: T.trDate(tarih), ad: m(p.mudur) || '……………………', unvan: 'Okul Müdürü' }
    ]);
  }
  function raporDosyaAdi(kod) {
    return (raporAdi(kod) + ' ' + raporYili()).replace(/[^A-Za-z0-9_çğıöşüÇĞİÖŞÜ]+/g, '_') + '.docx';
  }

  M.RAPOR_ALANLARI = ALANLAR;
  M.raporSatirlari = raporSatirlari;
  M.raporBelgesi = raporBelgesi;
  M.raporDosyaAdi = raporDosyaAdi;
  M.raporAdi = raporAdi;

  M.RAPORLAR = RAPORLAR;
  M.raporDonemi = raporDonemi;
  M.kayitTarihi = kayitTarihi;
  M.donemde = donemde;
  M.kayitEtiketi = kayitEtiketi;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
