// Course-plan engine (TALAX): dated sessions from a weekly timetable and a date range, the fixed
// holidays of the 2026-2027 course plans, clock times of 40-minute lessons, topics and the placement
// of curriculum outcomes on the sessions, and the fixed lists of the course-plan wizards.
// Pure: the curriculum (TYMMK) is read only when an outcome lookup runs.
var TALAX = (function (X) {
  'use strict';

  var GUN = 864e5;
  var GUNLER = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];
  // A session list of more days than a school year is a mistyped date, not a plan.
  var EN_UZUN = 400;

  function str(s) { return TALA.deger(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  var gunSayi = YP.gunSayi, isoYaz = YP.isoYaz;

  function addDays(iso, n) {
    var t = gunSayi(iso);
    return t == null ? '' : isoYaz(t + Math.round(Number(n) || 0) * GUN);
  }
  // Every day from a to b inclusive; nothing for bad dates or a range longer than a school year.
  function range(a, b) {
    var t = gunSayi(a), s = gunSayi(b), out = [];
    if (t == null || s == null || s < t || (s - t) / GUN >= EN_UZUN) return out;
    for (; t <= s; t += GUN) out.push(isoYaz(t));
    return out;
  }
  function gunNo(iso) { var t = gunSayi(iso); return t == null ? -1 : new Date(t).getUTCDay(); }

  var TATIL = [
    { k: 'ara1', ad: '1. dönem ara tatili (16–20 Kasım 2026)', gunler: range('2026-11-16', '2026-11-20') },
    { k: 'ara2', ad: '2. dönem ara tatili (8–12 Mart 2027)', gunler: range('2027-03-08', '2027-03-12') },
    { k: 'yariyil', ad: 'Yarıyıl tatili (25 Ocak–5 Şubat 2027)', gunler: range('2027-01-25', '2027-02-05') },
    { k: 'resmi', ad: 'Resmî tatil günleri', gunler: ['2026-10-29', '2027-01-01', '2027-03-09', '2027-03-10', '2027-03-11', '2027-04-23', '2027-05-01', '2027-05-16', '2027-05-17', '2027-05-18', '2027-05-19'] },
    { k: 'arefe', ad: 'Arefe (yarım gün)', gunler: ['2026-10-28', '2027-03-08', '2027-05-15'], yarim: true }
  ];
  var ARALAR = { ara1: 1, ara2: 1, yariyil: 1 };

  // A break's days with the weekends that touch it: a Monday adds the Saturday and Sunday before,
  // a Friday the Saturday and Sunday after.
  function haftaSonuEkle(gunler) {
    var set = {};
    dizi(gunler).forEach(function (g) {
      var t = gunSayi(g);
      if (t == null) return;
      set[isoYaz(t)] = 1;
      var w = new Date(t).getUTCDay();
      if (w === 1) { set[isoYaz(t - 2 * GUN)] = 1; set[isoYaz(t - GUN)] = 1; }
      if (w === 5) { set[isoYaz(t + GUN)] = 1; set[isoYaz(t + 2 * GUN)] = 1; }
    });
    return Object.keys(set).sort();
  }

  // Excluded days and half days of the chosen holidays (a missing choice counts as on).
  function tatilDurum(sec) {
    sec = sec && typeof sec === 'object' ? sec : {};
    var haric = {}, yarim = {};
    TATIL.forEach(function (t) {
      if (sec[t.k] === false) return;
      var gunler = ARALAR[t.k] ? haftaSonuEkle(t.gunler) : t.gunler;
      gunler.forEach(function (g) { if (t.yarim) yarim[g] = t.ad; else haric[g] = t.ad; });
    });
    Object.keys(yarim).forEach(function (g) { if (haric[g]) delete yarim[g]; });
    return { haric: haric, yarim: yarim };
  }

  function saatSayi(v) {
    var n = Number(str(v).replace(',', '.'));
    return isFinite(n) && n > 0 ? Math.min(n, 10) : 0;
  }
  function dakika(s) {
    var m = /^(\d{1,2}):(\d{2})$/.exec(str(s).trim());
    return m && +m[1] < 24 && +m[2] < 60 ? +m[1] * 60 + +m[2] : null;
  }
  function iki(n) { return (n < 10 ? '0' : '') + n; }

  // End of a block of 40-minute lessons, around midnight if need be.
  function bitisHesap(bas, saat) {
    var d = dakika(bas);
    if (d == null) return '';
    var e = ((d + Math.round(saatSayi(saat) * 40)) % 1440 + 1440) % 1440;
    return iki(Math.floor(e / 60)) + ':' + iki(e % 60);
  }
  function gunIndeks(gun) {
    if (typeof gun === 'number') return gun >= 0 && gun < 7 && Math.floor(gun) === gun ? gun : -1;
    var s = str(gun).trim();
    if (/^[0-6]$/.test(s)) return +s;
    return GUNLER.indexOf(s);
  }
  function varsayilanAralik(gun, saat) {
    var i = gunIndeks(gun);
    var bas = i === 0 || i === 6 ? '10:00' : '15:00';
    return { baslangic: bas, bitis: bitisHesap(bas, saat) };
  }

  function saatYazi(s) {
    s = s || {};
    var a = str(s.baslangic).trim(), b = str(s.bitis).trim();
    var t = a && b ? a + '–' + b : a || b;
    if (s.yarim) t += (t ? ' · ' : '') + 'yarım gün';
    return t;
  }

  function girdiler(hafta) {
    return dizi(hafta).filter(function (g) { return g && typeof g === 'object' && saatSayi(g.saat) > 0; });
  }
  function saatEksik(hafta) {
    return girdiler(hafta).some(function (g) { return !str(g.baslangic).trim() || !str(g.bitis).trim(); });
  }
  function haftalikSaat(hafta) {
    return girdiler(hafta).reduce(function (a, g) { return a + saatSayi(g.saat); }, 0);
  }
  function toplamSaat(seanslar) {
    return dizi(seanslar).reduce(function (a, s) { return a + (s && Number(s.sure) > 0 ? Number(s.sure) : 0); }, 0);
  }

  // Dated sessions of a timetable between two days, holidays left out, half days marked.
  function seanslar(o) {
    o = o || {};
    var gunler = range(o.bas, o.bit);
    if (!gunler.length) return [];
    var tablo = {};
    girdiler(o.hafta).forEach(function (g) {
      var i = gunIndeks(g.gun);
      if (i >= 0 && !tablo[i]) tablo[i] = g;
    });
    var td = tatilDurum(o.sec);
    var out = [];
    gunler.forEach(function (g) {
      var w = gunNo(g), e = tablo[w];
      if (!e || td.haric[g]) return;
      var s = {
        tarih: g, gun: GUNLER[w], baslangic: str(e.baslangic).trim(), bitis: str(e.bitis).trim(),
        sure: saatSayi(e.saat), yarim: !!td.yarim[g], yarimAd: td.yarim[g] || '', konu: ''
      };
      s.saat = saatYazi(s);
      out.push(s);
    });
    return out;
  }

  function konuDoldur(seans, ozel, oneri) {
    ozel = ozel && typeof ozel === 'object' ? ozel : {};
    var l = dizi(oneri).map(str).filter(function (x) { return x.trim(); });
    return dizi(seans).map(function (s, i) {
      var k = Object.prototype.hasOwnProperty.call(ozel, s.tarih) ? str(ozel[s.tarih]).trim() : '';
      var c = {};
      Object.keys(s).forEach(function (x) { c[x] = s[x]; });
      c.konu = k || (l.length ? l[i % l.length] : '');
      return c;
    });
  }

  // Comparable course names: Turkish lower case folded to ASCII, other runs to one space.
  function normal(s) { return TALA.norm(s).replace(/[^a-z0-9]+/g, ' ').trim(); }

  function programCiktilar(ders, sinif) {
    var liste = typeof TYMMK !== 'undefined' && TYMMK ? dizi(TYMMK.liste) : [];
    var s = (/^\s*(\d+)/.exec(str(sinif)) || [])[1] || '';
    var d = normal(str(ders).replace(/\s+dersi\b.*$/i, ''));
    var ayniSinif = liste.filter(function (e) { return e && str(e.s) === s; });
    var aday = d ? ayniSinif.filter(function (e) { return normal(e.d).indexOf(d) >= 0; }) : [];
    if (!aday.length && d) {
      aday = liste.filter(function (e) {
        var n = normal(e && e.d);
        return n && (n.indexOf(d) >= 0 || d.indexOf(n) >= 0);
      });
    }
    if (!aday.length) {
      aday = ayniSinif.filter(function (e) { var n = normal(e.d); return n.indexOf('iyep') >= 0 || n.indexOf('yetistirme programi') >= 0; });
    }
    var out = [];
    if (aday.length) {
      dizi(aday[0].un).forEach(function (u) {
        dizi(u && u.o).forEach(function (o) {
          o = dizi(o);
          if (str(o[1]).trim()) out.push({ kod: str(o[0]).trim(), metin: str(o[1]).trim(), unite: str(u.a).trim() });
        });
      });
    }
    return out;
  }

  function cikti(o) { return (o.kod ? o.kod + ' ' : '') + o.metin; }

  // Outcomes on sessions: more sessions than outcomes repeat each outcome as practice, fewer
  // sessions take several outcomes each. Saved per-date topics win over the placed ones.
  function yerlestir(ciktilar, seans, ozel) {
    var C = dizi(ciktilar).filter(function (o) { return o && str(o.metin).trim(); });
    var out = dizi(seans).map(function (s) {
      var c = {};
      Object.keys(s).forEach(function (x) { c[x] = s[x]; });
      return c;
    });
    var S = out.length;
    if (!S) return out;
    if (!C.length) {
      out.forEach(function (s) { s.konu = str(s.konu).trim() || 'Kazanım girilmedi'; });
    } else if (S >= C.length) {
      var q = Math.floor(S / C.length), r = S % C.length, i = 0;
      C.forEach(function (o, k) {
        var n = q + (k < r ? 1 : 0);
        for (var j = 0; j < n; j++, i++) {
          out[i].konu = (j ? 'Pekiştirme: ' : '') + cikti(o);
          out[i].kod = o.kod;
          out[i].unite = o.unite || '';
        }
      });
    } else {
      var k = Math.ceil(C.length / S), son = null;
      out.forEach(function (s, i) {
        var parca = C.slice(i * k, i * k + k);
        if (!parca.length) parca = [C[C.length - 1]];
        s.konu = parca.map(function (o) { return cikti(o); }).join(' / ');
        s.kod = parca.map(function (o) { return o.kod; }).filter(Boolean).join(', ');
        s.unite = parca[0].unite || '';
        son = parca;
      });
    }
    ozel = ozel && typeof ozel === 'object' ? ozel : {};
    out.forEach(function (s) {
      if (Object.prototype.hasOwnProperty.call(ozel, s.tarih) && str(ozel[s.tarih]).trim()) s.konu = str(ozel[s.tarih]).trim();
    });
    return out;
  }

  var ALANLAR = [
    'İzcilik', 'Atletizm', 'Futbol', 'Futsal', 'Voleybol', 'Basketbol', 'Hentbol', 'Masa tenisi', 'Badminton', 'Tenis',
    'Yüzme', 'Güreş', 'Judo', 'Karate', 'Taekwondo', 'Cimnastik', 'Okçuluk', 'Oryantiring', 'Kros', 'Bisiklet',
    'Satranç', 'Halk oyunları', 'Türk halk müziği', 'Türk sanat müziği', 'Koro', 'Çalgı eğitimi', 'Orkestra / bando',
    'Resim', 'Ebru', 'Hat ve tezhip', 'Seramik', 'Fotoğrafçılık', 'Drama', 'Tiyatro', 'Model uçak', 'Model roket',
    'Bilim projeleri', 'Kodlama ve robotik', 'Zekâ ve akıl oyunları', 'Münazara', 'Diğer (aşağıya yazınız)'
  ];
  // The clubs every school sets up come first.
  var KULUPLER = [
    'Sivil Savunma Kulübü', 'Kızılay ve Kan Bağışı Kulübü', 'Yeşilay Kulübü', 'Sağlık, Temizlik ve Beslenme Kulübü',
    'Trafik Güvenliği ve İlk Yardım Kulübü', 'Çevre Koruma Kulübü', 'Kütüphanecilik Kulübü', 'Değerler Eğitimi Kulübü',
    'Bilim-Fen ve Teknoloji Kulübü', 'Matematik Kulübü', 'Kodlama ve Robotik Kulübü', 'Satranç Kulübü', 'Spor Kulübü',
    'Halk Oyunları Kulübü', 'Müzik Kulübü', 'Resim ve Görsel Sanatlar Kulübü', 'Tiyatro ve Drama Kulübü',
    'Fotoğrafçılık Kulübü', 'Edebiyat Kulübü', 'Gazetecilik ve Yayın Kulübü', 'Münazara Kulübü', 'Yabancı Dil Kulübü',
    'Tarih Kulübü', 'Girişimcilik Kulübü', 'Doğa ve Sağlıklı Yaşam Kulübü', 'Hayvanları Sevme ve Koruma Kulübü',
    'Sosyal Yardımlaşma ve Dayanışma Kulübü', 'Gönüllü Kuruluşlarla İş Birliği Kulübü', 'Akıl ve Zekâ Oyunları Kulübü',
    'Okul Güvenliği Kulübü', 'Diğer (yazınız)'
  ];
  var BELIRLI = [
    ['Eylül', 'İlköğretim Haftası (Eylül ayının üçüncü haftası)'], ['Eylül', 'Gaziler Günü (19 Eylül)'],
    ['Ekim', 'Hayvanları Koruma Günü (4 Ekim)'], ['Ekim', 'Dünya Çocuk Günü (Ekim ayının ilk pazartesi)'],
    ['Ekim', 'Kızılay Haftası (29 Ekim - 4 Kasım)'], ['Kasım', 'Atatürk Haftası (10-16 Kasım)'],
    ['Kasım', 'Ağız ve Diş Sağlığı Haftası (21-27 Kasım)'], ['Kasım', 'Öğretmenler Günü (24 Kasım)'],
    ['Aralık', 'Dünya Engelliler Günü (3 Aralık)'], ['Aralık', 'Tutum, Yatırım ve Türk Malları Haftası (12-18 Aralık)'],
    ['Ocak', 'Enerji Tasarrufu Haftası (Ocak ayının ikinci haftası)'], ['Şubat', 'Sivil Savunma Günü (28 Şubat)'],
    ['Mart', 'Deprem Haftası (1-7 Mart)'], ['Mart', 'Bilim ve Teknoloji Haftası (8-14 Mart)'],
    ['Mart', "İstiklal Marşı'nın Kabulü ve Mehmet Akif Ersoy'u Anma Günü (12 Mart)"],
    ['Mart', 'Çanakkale Zaferi ve Şehitleri Anma Günü (18 Mart)'], ['Nisan', 'Kanser Haftası (1-7 Nisan)'],
    ['Nisan', 'Turizm Haftası (15-22 Nisan)'], ['Mayıs', 'Müzeler Haftası (18-24 Mayıs)'], ['Haziran', 'Dünya Çevre Günü (5 Haziran)']
  ];

  X.SURUM = '2026-2027.1';
  X.GUNLER = GUNLER;
  X.EN_UZUN = EN_UZUN;
  X.TATIL = TATIL;
  X.ALANLAR = ALANLAR;
  X.KULUPLER = KULUPLER;
  X.BELIRLI = BELIRLI;
  X.tatilDurum = tatilDurum;
  X.haftaSonuEkle = haftaSonuEkle;
  X.seanslar = seanslar;
  X.bitisHesap = bitisHesap;
  X.varsayilanAralik = varsayilanAralik;
  X.saatYazi = saatYazi;
  X.saatEksik = saatEksik;
  X.haftalikSaat = haftalikSaat;
  X.toplamSaat = toplamSaat;
  X.saatSayi = saatSayi;
  X.konuDoldur = konuDoldur;
  X.programCiktilar = programCiktilar;
  X.yerlestir = yerlestir;
  X.trDate = function (iso) { return TALA.trDate(iso); };
  X.range = range;
  X.addDays = addDays;
  X.gunIndeks = gunIndeks;
  return X;
})(typeof TALAX !== 'undefined' && TALAX ? TALAX : {});
