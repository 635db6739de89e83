// Reading people lists for the import window: header cells to roles, a table to records, pasted
// text to rows, the line pattern of a field label, and which lines a target already holds.
// Pure: no page, no storage.
var EK20F = (function (E) {
  'use strict';

  var ASCII = { 'ç': 'c', 'ğ': 'g', 'ı': 'i', 'ö': 'o', 'ş': 's', 'ü': 'u', 'â': 'a', 'î': 'i', 'û': 'u' };

  function str(v) { return v == null ? '' : String(v); }

  // Turkish lower case, Turkish letters to ASCII, every run of other characters to one space.
  function katla(s) {
    var k = typeof TALA !== 'undefined' && TALA && TALA.kucuk ? TALA.kucuk(str(s)) : str(s).toLowerCase();
    return k.replace(/[çğıöşüâîû]/g, function (c) { return ASCII[c]; }).replace(/[^a-z0-9]+/g, ' ').trim();
  }

  function bosluk(s) { return str(s).replace(/\s+/g, ' ').trim(); }

  var KISI = ['ogrenci', 'ogretmen', 'personel', 'uye', 'veli'];
  var ROLLER = [
    ['adsoyad', ['ad soyad', 'adi soyadi', 'adi ve soyadi', 'ad ve soyad', 'isim soyisim', 'isim soyad', 'katilimci',
      'tam ad', 'adsoyad', 'isim'].concat(KISI, KISI.map(function (k) { return k + ' adi soyadi'; }))],
    ['ad', ['ad', 'adi', 'isim', 'ismi', 'ogrenci adi', 'ogretmen adi']],
    ['soyad', ['soyad', 'soyadi', 'soyisim', 'soyismi']],
    ['gorev', ['gorev', 'gorevi', 'unvan', 'unvani', 'kurul gorevi', 'gorev unvani', 'statu', 'statusu', 'asil yedek']],
    ['kurul', ['kurul', 'komisyon', 'kurul komisyon', 'kurul adi', 'komisyon adi', 'ekip', 'birim', 'kulup', 'kulubu', 'topluluk']],
    ['brans', ['brans', 'bransi', 'alan', 'alani', 'ders', 'dersi']],
    ['sinif', ['sinif', 'sinifi', 'sube', 'subesi', 'sinif sube', 'sinifi subesi']],
    ['no', ['no', 'numara', 'numarasi', 'okul no', 'ogrenci no', 'okul numarasi', 's no', 'sira no']],
    ['tel', ['tel', 'telefon', 'cep', 'gsm', 'cep telefonu', 'telefon no']],
    ['proje', ['proje', 'proje adi', 'yarisma', 'proje yarisma']]
  ];

  // The role of a header cell, or "".
  function sutunRolu(hucre) {
    var k = katla(hucre);
    if (!k) return '';
    for (var i = 0; i < ROLLER.length; i++) if (ROLLER[i][1].indexOf(k) >= 0) return ROLLER[i][0];
    if (k.indexOf('soyad') >= 0) return k.split('soyad').join(' ').indexOf('ad') >= 0 ? 'adsoyad' : 'soyad';
    if (k.indexOf('gorev') >= 0 || k.indexOf('unvan') >= 0) return 'gorev';
    if (k.indexOf('kurul') >= 0 || k.indexOf('komisyon') >= 0) return 'kurul';
    return '';
  }

  // Role → first column of that role in a row.
  function satirRolleri(satir) {
    var m = {};
    satir.forEach(function (h, i) {
      var r = sutunRolu(h);
      if (r && !Object.prototype.hasOwnProperty.call(m, r)) m[r] = i;
    });
    return m;
  }

  var ATLA = ['toplam', 'genel toplam', 'imza'];

  // Rows of cells → { kayitlar, baslik (a header row was found), roller (roles in use) }.
  function tabloKayitlar(tablo) {
    var satirlar = (Array.isArray(tablo) ? tablo : []).map(function (s) {
      return (Array.isArray(s) ? s : [s]).map(function (c) { return str(c).trim(); });
    }).filter(function (s) { return s.some(Boolean); });

    var esle = null, bas = -1, enCok = 0;
    for (var i = 0; i < satirlar.length && i < 15; i++) {
      var m = satirRolleri(satirlar[i]);
      if (!('adsoyad' in m) && !('ad' in m)) continue;
      var n = Object.keys(m).length;
      if (n > enCok) { enCok = n; esle = m; bas = i; }
    }
    var veri;
    if (esle) veri = satirlar.slice(bas + 1);
    else {
      esle = {};
      var ilk = satirlar[0] || [];
      for (var j = 0; j < ilk.length; j++) {
        if (!('adsoyad' in esle) && /[A-Za-zÇĞİÖŞÜçğıöşüÂÎÛâîû]/.test(ilk[j]) && !/^\d/.test(ilk[j])) esle.adsoyad = j;
        if (!('no' in esle) && /^\d{1,6}$/.test(ilk[j])) esle.no = j;
      }
      veri = satirlar;
    }

    var kayitlar = [];
    veri.forEach(function (s) {
      var k = {};
      Object.keys(esle).forEach(function (r) { k[r] = bosluk(s[esle[r]]); });
      if (!k.adsoyad) k.adsoyad = bosluk(str(k.ad) + ' ' + str(k.soyad));
      delete k.ad; delete k.soyad;
      if (!k.adsoyad || ATLA.indexOf(katla(k.adsoyad)) >= 0 || sutunRolu(k.adsoyad) === 'adsoyad') return;
      kayitlar.push(k);
    });

    // A board named only on its first member's row holds for the rows below it.
    if (kayitlar.some(function (k) { return k.kurul; })) {
      var son = '', sira = [], gruplar = {};
      kayitlar.forEach(function (k) {
        if (k.kurul) son = k.kurul; else k.kurul = son;
        if (!Object.prototype.hasOwnProperty.call(gruplar, k.kurul)) { gruplar[k.kurul] = []; sira.push(k.kurul); }
        gruplar[k.kurul].push(k);
      });
      kayitlar = [].concat.apply([], sira.map(function (g) { return gruplar[g]; }));
    }
    var roller = Object.keys(esle).map(function (r) { return r === 'ad' || r === 'soyad' ? 'adsoyad' : r; })
      .filter(function (r, i, a) { return a.indexOf(r) === i; });
    return { kayitlar: kayitlar, baslik: bas >= 0, roller: roller };
  }

  // Pasted text → rows of cells.
  function metinTablo(metin) {
    var satirlar = str(metin).split(/\r\n|\r|\n/);
    var dolu = satirlar.filter(function (s) { return s.trim(); });
    var ayrac = null;
    if (metin.indexOf('\t') >= 0) ayrac = '\t';
    else if (metin.indexOf(';') >= 0) ayrac = ';';
    else if (dolu.filter(function (s) { return s.indexOf(',', 1) > 0; }).length * 2 > dolu.length) ayrac = ',';
    return satirlar.map(function (s) {
      return (ayrac ? s.split(ayrac) : [s]).map(function (c) {
        c = c.trim();
        var m = /^"([\s\S]*)"$/.exec(c) || /^'([\s\S]*)'$/.exec(c);
        return m ? m[1].trim() : c;
      });
    });
  }

  // The sheet whose rows give the most records (the first on a tie): { sira, sonuc }.
  function enIyiSayfa(sayfalar) {
    var en = null;
    (sayfalar || []).forEach(function (s, i) {
      var r = tabloKayitlar(s && s.satirlar);
      if (!en || r.kayitlar.length > en.sonuc.kayitlar.length) en = { sira: i, ad: s && s.ad, sonuc: r };
    });
    return en;
  }

  // A label's parenthesised pattern with "|" → role keys in order, or null without a full name in it.
  function satirDeseni(etiket) {
    var m = /\(([^()]*\|[^()]*)\)/.exec(str(etiket));
    if (!m) return null;
    // "A | B; in other lists C | D": the first pattern is the field's own.
    var metin = m[1].split(';')[0];
    if (metin.indexOf('|') < 0) return null;
    var parcalar = metin.split('|').map(function (p) {
      p = p.split('•')[0];
      var i = p.lastIndexOf(':');
      if (i >= 0) p = p.slice(i + 1);
      var k = katla(p);
      if (k === 'ogretmen' || k === 'ad') return 'adsoyad';
      return sutunRolu(p) || k;
    });
    return parcalar.indexOf('adsoyad') >= 0 ? { anahtarlar: parcalar, metin: bosluk(metin) } : null;
  }

  // The line a record adds to the target.
  function kayitSatiri(k, desen, ekle) {
    if (desen) return desen.anahtarlar.map(function (a) { return str(k[a]); }).join(' | ');
    var ek = ekle ? ['gorev', 'brans', 'sinif', 'no'].map(function (a) { return str(k[a]); }).filter(Boolean) : [];
    return str(k.adsoyad) + (ek.length ? ' – ' + ek.join(' / ') : '');
  }

  // For each record: true when the target already has it or an earlier record gave the same line.
  function varOlanlar(kayitlar, satirlar, mevcut) {
    var eski = (mevcut || []).map(katla).filter(Boolean);
    var gorulen = {};
    return kayitlar.map(function (k, i) {
      var s = katla(satirlar[i]), ad = katla(k.adsoyad);
      var var_ = eski.indexOf(s) >= 0 || (ad && eski.some(function (e) { return e.indexOf(ad) >= 0; })) ||
        Object.prototype.hasOwnProperty.call(gorulen, s);
      gorulen[s] = true;
      return var_;
    });
  }

  E.katla = katla;
  E.sutunRolu = sutunRolu;
  E.tabloKayitlar = tabloKayitlar;
  E.metinTablo = metinTablo;
  E.enIyiSayfa = enIyiSayfa;
  E.satirDeseni = satirDeseni;
  E.kayitSatiri = kayitSatiri;
  E.varOlanlar = varOlanlar;
  return E;
})(typeof EK20F !== 'undefined' && EK20F ? EK20F : {});
