// Pure rules of the panel's record-list sections (PB): row states, the remaining-days text, the
// student and teacher list files (text reading, header and class recognition, rows to add), the
// vocational pay estimate and the totals. Nothing here touches the page or storage; dates are ISO
// texts and "today" can be handed in.
var PB = (function () {
  'use strict';

  function str(s) { return s == null ? '' : String(s); }
  function bugunNo(bugun) {
    var d = Object.prototype.toString.call(bugun) === '[object Date]' && !isNaN(bugun) ? bugun : new Date();
    return Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());
  }
  var YOK = 9999;
  // Days from today to an ISO date; a missing or invalid date is 9999 days away.
  function gun(iso, bugun) {
    var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(str(iso));
    if (!m) return YOK;
    var t = Date.UTC(+m[1], +m[2] - 1, +m[3]);
    var d = new Date(t);
    if (d.getUTCMonth() !== +m[2] - 1) return YOK;
    return Math.round((t - bugunNo(bugun)) / 864e5);
  }

  // Validity of several dates: the nearest one decides; late when passed, soon within 30 days.
  function gecerlilik(tarihler, bugun) {
    var n = YOK;
    tarihler.forEach(function (t) { var g = gun(t, bugun); if (g < n) n = g; });
    return n === YOK ? '' : n < 0 ? 'late' : n <= 30 ? 'soon' : '';
  }

  // "Sözleşme: 12 gün" / "Sözleşme: 3 gün geçti"; empty dates are left out.
  function kalanMetni(etiket, iso, bugun) {
    var n = gun(iso, bugun);
    if (n === YOK) return '';
    return etiket + ': ' + (n < 0 ? (-n) + ' gün geçti' : n + ' gün');
  }
  function kalanlar(ciftler, bugun) {
    return ciftler.map(function (c) { return kalanMetni(c[0], c[1], bugun); }).filter(Boolean);
  }

  // Row state per record list: 'late', 'soon', 'done' or ''.
  var DURUM = {
    gelen: function (r, b) {
      if (r.durum === 'Cevaplandı') return 'done';
      var n = gun(r.son, b);
      return n === YOK ? '' : n < 0 ? 'late' : n <= 3 ? 'soon' : '';
    },
    sinav: function (r, b) {
      if (r.durum === 'Sonuç işlendi') return 'done';
      var n = gun(r.tarih, b);
      return n >= 0 && n <= 3 ? 'soon' : '';
    },
    gezi: function (r) { return r.durum === 'Yapıldı' ? 'done' : ''; },
    proje: function (r, b) {
      if (r.durum === 'Tamamlandı') return 'done';
      var n = gun(r.son, b);
      return n === YOK ? '' : n < 0 ? 'late' : n <= 7 ? 'soon' : '';
    },
    dis: function (r, b) {
      if (r.asama === 'Kapandı') return 'done';
      return r.asama === 'Savunma' && gun(r.savunma, b) < 0 ? 'late' : '';
    },
    mali: function (r) { return r.asama === 'Tamamlandı' ? 'done' : ''; },
    tas: function (r) { return r.durum === 'Onaylandı' ? 'done' : ''; },
    kantinSoz: function (r, b) { return gecerlilik([r.bit, r.hijyen], b); },
    servis: function (r, b) { return gecerlilik([r.ruhsat, r.muayene, r.sigorta, r.src, r.psiko, r.rehberBelge], b); },
    saglikBelge: function (r, b) { return gecerlilik([r.bitis], b); },
    bep: function (r, b) { return gecerlilik([r.bitis], b); },
    rehberGor: function (r, b) { return gun(r.takip, b) < 0 ? 'late' : ''; },
    isletme: function (r, b) {
      if (r.sgk === 'Yapılmadı' && r.durum === 'Öğrenci başladı') return 'late';
      return gecerlilik([r.soz], b);
    },
    ucretli: function (r, b) {
      if (r.sgkGiris === 'Yapılmadı' && gun(r.bas, b) <= 1) return 'late';
      var bit = gun(r.bit, b);
      if (bit !== YOK && bit < 0 && r.sgkCikis !== 'Yapıldı') return 'late';
      return gecerlilik([r.bit], b);
    },
    sok: function (r, b) {
      if (r.durum === 'Tutanak teslim edildi') return 'done';
      return r.durum === 'Planlandı' && gun(r.tarih, b) < 0 ? 'late' : '';
    }
  };
  function durum(liste, r, bugun) {
    return Object.prototype.hasOwnProperty.call(DURUM, liste) && r && typeof r === 'object' ? DURUM[liste](r, bugun) : '';
  }

  // ---- Turkish text helpers ----

  function buyuk(s) { return str(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase(); }
  var KATLA = { 'ç': 'c', 'ğ': 'g', 'ı': 'i', 'ö': 'o', 'ş': 's', 'ü': 'u', 'â': 'a', 'î': 'i', 'û': 'u' };
  // Turkish letters to plain ones, lower case, letters and digits only.
  function katla(s) {
    return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase()
      .replace(/[çğıöşüâîû]/g, function (c) { return KATLA[c]; }).replace(/i̇/g, 'i').replace(/[^a-z0-9]/g, '');
  }
  var siralayici = null;
  function sinifKarsilastir(a, b) {
    if (!siralayici) siralayici = new Intl.Collator('tr', { numeric: true, sensitivity: 'base' });
    return siralayici.compare(str(a), str(b));
  }

  // Class as stored: Turkish upper case, the first hyphen (with its spaces) a slash.
  function sinifDuzelt(s) { return buyuk(str(s).trim()).replace(/\s*-\s*/, '/'); }

  // A class named in a title line: "9. Sınıf / A Şubesi", "10. SINIF B", "9-A", "11/C".
  var HARF = 'A-Za-zÇĞİÖŞÜçğıöşü';
  var SINIF_RE = [
    new RegExp('(?:^|[^0-9])(\\d{1,2})\\s*\\.?\\s*(?:sınıf|SINIF|Sınıf|sinif|SINIFI|Sınıfı)[' + HARF + ']*\\s*[\\/:\\-–]?\\s*\\(?([' + HARF + '])(?![' + HARF + '])'),
    new RegExp('(?:^|[^0-9])(\\d{1,2})\\s*[\\-\\/]\\s*([' + HARF + '])(?![' + HARF + '])')
  ];
  function sinifBul(metin) {
    var s = str(metin);
    for (var i = 0; i < SINIF_RE.length; i++) {
      var m = SINIF_RE[i].exec(s);
      if (m) return m[1] + '/' + buyuk(m[2]);
    }
    return '';
  }

  // ---- text files ----

  // Rows of a separated text, quotes understood: a quoted cell may hold the separator, doubled
  // quotes and line breaks. Cells are trimmed; blank lines stay (row positions matter).
  function csvOku(metin, ayrac) {
    var s = str(metin), satirlar = [], satir = [], hucre = '', tirnak = false, i = 0;
    if (s.charCodeAt(0) === 0xFEFF) s = s.slice(1);
    for (; i < s.length; i++) {
      var c = s[i];
      if (tirnak) {
        if (c === '"') {
          if (s[i + 1] === '"') { hucre += '"'; i++; } else tirnak = false;
        } else hucre += c;
      } else if (c === '"') {
        tirnak = true;
      } else if (c === ayrac) {
        satir.push(hucre.trim()); hucre = '';
      } else if (c === '\n' || c === '\r') {
        if (c === '\r' && s[i + 1] === '\n') i++;
        satir.push(hucre.trim()); satirlar.push(satir); satir = []; hucre = '';
      } else hucre += c;
    }
    if (hucre !== '' || satir.length) { satir.push(hucre.trim()); satirlar.push(satir); }
    return satirlar;
  }

  function say(s, c) { return str(s).split(c).length - 1; }
  // The separator of a list file: ";" when the first line has more semicolons than commas; else a
  // tab (students: the text has tabs and no commas; teachers: the first line has a tab); else ",".
  function ayracSec(metin, ogretmen) {
    var ilk = str(metin).split(/\r?\n/)[0];
    if (say(ilk, ';') > say(ilk, ',')) return ';';
    if (ogretmen ? ilk.indexOf('\t') >= 0 : (str(metin).indexOf('\t') >= 0 && str(metin).indexOf(',') < 0)) return '\t';
    return ',';
  }
  function metinTablo(metin, ogretmen) { return csvOku(metin, ayracSec(metin, ogretmen)); }

  // Rows of a spreadsheet: every cell as trimmed text.
  function hucreler(satirlar) {
    return (Array.isArray(satirlar) ? satirlar : []).map(function (r) {
      return (Array.isArray(r) ? r : []).map(function (c) { return str(c).trim(); });
    });
  }

  // ---- header recognition ----

  var NO = ['no', 'numara', 'numarasi', 'okulno', 'ogrno'];
  var TAM_AD = ['adisoyadi', 'adsoyad', 'adisoyad', 'adivesoyadi'];
  var AD = ['adi', 'ad'];
  var SOYAD = ['soyadi', 'soyad'];
  var SINIF = ['sinif', 'sube', 'sinifsube', 'sinifi', 'subesi'];

  function noBasligi(k) { return NO.indexOf(k) >= 0 || (k.indexOf('ogrenci') === 0 && NO.indexOf(k.slice(7)) >= 0); }
  function bul(r, f) { for (var i = 0; i < r.length; i++) if (f(katla(r[i]))) return i; return -1; }
  function icerir(l) { return function (k) { return l.some(function (x) { return k.indexOf(x) >= 0; }); }; }
  function icinde(l) { return function (k) { return l.indexOf(k) >= 0; }; }

  // The student header among the first 30 rows: column indexes, or null.
  function ogrenciBaslik(satirlar) {
    for (var i = 0; i < Math.min(30, satirlar.length); i++) {
      var r = satirlar[i];
      var no = bul(r, noBasligi), tam = bul(r, icinde(TAM_AD.concat(['ogrenciadisoyadi']))), ad = bul(r, icinde(AD));
      if (no < 0 || (tam < 0 && ad < 0)) continue;
      return { satir: i, no: no, tam: tam, ad: ad, soyad: bul(r, icinde(SOYAD)), sinif: bul(r, icinde(SINIF)), tel: bul(r, icerir(['tel', 'telefon', 'gsm'])) };
    }
    return null;
  }
  function ogretmenBaslik(satirlar) {
    for (var i = 0; i < Math.min(30, satirlar.length); i++) {
      var r = satirlar[i];
      var tam = bul(r, icinde(TAM_AD.concat(['personeladisoyadi']))), ad = bul(r, icinde(AD)), soyad = bul(r, icinde(SOYAD));
      if (tam < 0 && (ad < 0 || soyad < 0)) continue;
      return { satir: i, tam: tam, ad: ad, soyad: soyad, brans: bul(r, icerir(['brans', 'alan'])),
        statu: bul(r, icerir(['statu', 'kadro', 'gorevturu', 'istihdam', 'durum'])), tel: bul(r, icerir(['tel', 'gsm'])) };
    }
    return null;
  }

  function hucre(r, i) { return i >= 0 && i < r.length ? str(r[i]).trim() : ''; }
  function adSoyad(r, b) {
    if (b.tam >= 0) return hucre(r, b.tam);
    return (hucre(r, b.ad) + ' ' + hucre(r, b.soyad)).trim();
  }

  // Students to add from the rows of a list file: {yeni: [{no, ad, sinif, tel}]} or {hata}.
  // mevcut: the students already listed; a student with the same number and class is skipped.
  function ogrenciAktar(satirlar, mevcut, sinifVar) {
    satirlar = hucreler(satirlar);
    var b = ogrenciBaslik(satirlar);
    if (!b) return { hata: '"No" ve "Adı Soyadı" başlıkları bulunamadı' };
    var varsayilan = str(sinifVar).trim();
    if (b.sinif < 0 && !varsayilan) {
      for (var i = 0; i < b.satir && !varsayilan; i++) varsayilan = sinifBul(satirlar[i].join(' '));
    }
    var var_ = {};
    (Array.isArray(mevcut) ? mevcut : []).forEach(function (o) { if (o) var_[str(o.no).trim() + '|' + str(o.sinif)] = 1; });
    var yeni = [];
    satirlar.slice(b.satir + 1).forEach(function (r) {
      var ad = adSoyad(r, b), no = hucre(r, b.no);
      if (!ad || !/\d/.test(no)) return;
      var sinif = sinifDuzelt(b.sinif >= 0 ? hucre(r, b.sinif) : varsayilan);
      var k = no + '|' + sinif;
      if (var_[k]) return;
      var_[k] = 1;
      var o = { no: no, ad: ad, sinif: sinif, tel: '' };
      if (b.tel >= 0) o.tel = hucre(r, b.tel);
      yeni.push(o);
    });
    return { yeni: yeni };
  }

  function statu(s) {
    var k = katla(s);
    return k.indexOf('ucretli') >= 0 ? 'Ücretli' : k.indexOf('sozlesmeli') >= 0 ? 'Sözleşmeli' : k.indexOf('gorevlendirme') >= 0 ? 'Görevlendirme' : 'Kadrolu';
  }
  // Teachers to add: {yeni: [{ad, brans, statu, tel}]} or {hata}; names already listed are skipped.
  function ogretmenAktar(satirlar, mevcutAdlar) {
    satirlar = hucreler(satirlar);
    var b = ogretmenBaslik(satirlar);
    if (!b) return { hata: '"Adı Soyadı" başlığı bulunamadı' };
    var var_ = {};
    (Array.isArray(mevcutAdlar) ? mevcutAdlar : []).forEach(function (a) { var_[' ' + str(a).trim()] = 1; });
    var yeni = [];
    satirlar.slice(b.satir + 1).forEach(function (r) {
      var ad = adSoyad(r, b);
      if (!ad || var_[' ' + ad]) return;
      var_[' ' + ad] = 1;
      yeni.push({ ad: ad, brans: hucre(r, b.brans), statu: statu(hucre(r, b.statu)), tel: hucre(r, b.tel) });
    });
    return { yeni: yeni };
  }

  // ---- figures ----

  function tutar(v) { return typeof MT !== 'undefined' && MT.tutarOku ? MT.tutarOku(v) : 0; }
  function grupla(n) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '.'); }
  // At most two decimals, decimal comma: 6000 → "6000", 1234.5 → "1234,5".
  function kesirli(n) { return String(Math.round(n * 100) / 100).replace('.', ','); }

  // Vocational training: pay is 30 % of the net minimum wage; the state pays two thirds of it for
  // workplaces under 20 staff, one third from 20 on.
  function stajUcret(asgari) {
    var a = tutar(asgari);
    if (!(a > 0)) return null;
    var u = a * 0.3;
    return { ucret: u, az: u * 2 / 3, cok: u / 3, metin: { ucret: kesirli(u), az: kesirli(u * 2 / 3), cok: kesirli(u / 3) } };
  }
  function stajKatki(asgari, personel, ogrenci) {
    var a = tutar(asgari);
    if (!(a > 0)) return '';
    var k = a * 0.3 * (personel === '20 ve üzeri' ? 1 / 3 : 2 / 3) * (ogrenci || 0);
    return '≈ ' + grupla(Math.round(k)) + ' ₺';
  }

  function toplam(liste, alan) {
    return (Array.isArray(liste) ? liste : []).reduce(function (s, r) { return s + (r ? tutar(r[alan]) : 0); }, 0);
  }
  // Association income and expense: an entry of type "Gider" is an expense, everything else income.
  function oabToplam(liste) {
    var g = 0, c = 0;
    (Array.isArray(liste) ? liste : []).forEach(function (r) {
      if (!r) return;
      if (r.tur === 'Gider') c += tutar(r.tutar); else g += tutar(r.tutar);
    });
    return { gelir: g, gider: c, kalan: g - c };
  }

  return {
    YOK: YOK, gun: gun, gecerlilik: gecerlilik, kalanMetni: kalanMetni, kalanlar: kalanlar, durum: durum,
    buyuk: buyuk, katla: katla, sinifKarsilastir: sinifKarsilastir, sinifDuzelt: sinifDuzelt, sinifBul: sinifBul,
    csvOku: csvOku, ayracSec: ayracSec, metinTablo: metinTablo, ogrenciBaslik: ogrenciBaslik, ogretmenBaslik: ogretmenBaslik,
    ogrenciAktar: ogrenciAktar, ogretmenAktar: ogretmenAktar, statu: statu,
    stajUcret: stajUcret, stajKatki: stajKatki, toplam: toplam, oabToplam: oabToplam, grupla: grupla
  };
})();
