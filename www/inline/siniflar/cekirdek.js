// Class lists of the teacher (SL): class keys and their order, the class found in a file or sheet
// name, the hand-over file of the grade-entry extension, the students of a read file, the merge
// into the stored lists and the students offered in forms. Pure: the parser TirsaIce is looked up
// when a function runs (its file loads later in the page), the spreadsheet library is handed in.
var SL = (function (S) {
  'use strict';

  var own = Object.prototype.hasOwnProperty;
  function yazi(v) { return v == null ? '' : String(v); }
  function tek(s) { return yazi(s).replace(/\s+/g, ' ').trim(); }
  function ice() { return TirsaIce; }

  // Normalised class key: the parser's key, else the text upper-cased without spaces; pending
  // "?" keys stay as they are.
  function anahtar(v) {
    var s = tek(v);
    if (!s || s.charAt(0) === '?') return s;
    return ice().sinifCoz(s) || TALA.U(s).replace(/\s+/g, '');
  }

  // Pre-school first, grades 1–8, preparatory classes, grades 9–12, keys of no known form last;
  // equal grades by section in Turkish order.
  function grup(k) {
    var m;
    if (/^ANA-/.test(k)) return [0, 0, k.slice(4)];
    if (/^HAZ-/.test(k)) return [1, 8.5, k.slice(4)];
    if ((m = /^(\d{1,2})-(.+)$/.exec(k))) return [1, +m[1], m[2]];
    return [2, 0, k];
  }
  function sira(a, b) {
    var x = grup(yazi(a)), y = grup(yazi(b));
    return x[0] - y[0] || x[1] - y[1] || x[2].localeCompare(y[2], 'tr');
  }

  var GEVSEK = /(?:^|\D)(\d{1,2})\s*\.?\s*S\s?[IİI]?\s?N\s?[IİI]?\s?F\s?[IİI]?\s*[-/ .]?\s*([A-ZÇĞİÖŞÜ])(?![A-ZÇĞİÖŞÜ])/;
  var CIPLAK = /(?:^|[^\d])(\d{1,2})\s?[-/ ]\s?([A-ZÇĞİÖŞÜ])(?![A-ZÇĞİÖŞÜ])/;

  // Class in a file or sheet name; "_" counts as a space ("9._S_n_f_A" is 9-A).
  function adSinifi(ad) {
    var s = tek(yazi(ad).replace(/\.[A-Za-z0-9]{1,5}$/, '').replace(/_/g, ' '));
    if (!s) return '';
    var k = ice().sinifCoz(s);
    if (k) return k;
    var u = TALA.U(s), m = GEVSEK.exec(u) || CIPLAK.exec(u);
    return m && +m[1] >= 1 && +m[1] <= 12 ? +m[1] + '-' + m[2] : '';
  }

  function adsiz(ad) { return yazi(ad).replace(/\.[A-Za-z0-9]{1,5}$/, ''); }

  // A student field of the hand-over file: only texts and numbers are taken.
  function alan(v) { return typeof v === 'string' || (typeof v === 'number' && isFinite(v)) ? tek(v) : ''; }

  // Hand-over file "sinif-listeleri.json": class label → students. Labels go into a map without a
  // prototype, and only own members are read, so no label can reach an object's prototype.
  function tesellum(metin) {
    var v = JSON.parse(metin);
    var kaynak = v && typeof v === 'object' && own.call(v, 'siniflar') && v.siniflar && typeof v.siniflar === 'object' ? v.siniflar : v;
    var sonuc = Object.create(null), sayi = 0;
    if (kaynak && typeof kaynak === 'object' && !Array.isArray(kaynak)) {
      Object.keys(kaynak).forEach(function (etiket) {
        var d = kaynak[etiket];
        var liste = Array.isArray(d) ? d : (d && typeof d === 'object' && own.call(d, 'ogrenciler') && Array.isArray(d.ogrenciler) ? d.ogrenciler : null);
        if (!liste) return;
        sonuc[etiket] = liste.filter(function (o) { return o && typeof o === 'object'; })
          .map(function (o) { return { no: own.call(o, 'no') ? alan(o.no) : '', ad: own.call(o, 'ad') ? alan(o.ad) : '' }; });
        sayi++;
      });
    }
    if (!sayi) throw new Error('dosyada sınıf listesi yok');
    return sonuc;
  }

  // Sheets [{ad, satirlar}] of one file → class → students. Sheets of one class are concatenated.
  function sayfalar(liste, dosyaAdi) {
    var sonuc = Object.create(null), bulundu = false;
    var cok = liste.filter(function (s) { return tek(s.ad) !== 'Dersler'; });
    cok.forEach(function (s) {
      var r = ice().listeOku(s.satirlar, s.ad);
      if (!r || !r.ogrenciler.length) return;
      bulundu = true;
      var sinif = r.b.varsayilanSinif || r.ogrenciler[0].sinif || adSinifi(dosyaAdi) ||
        (cok.length > 1 ? adSinifi(s.ad) : '') || '?' + adsiz(dosyaAdi);
      if (!sonuc[sinif]) sonuc[sinif] = [];
      r.ogrenciler.forEach(function (o) { sonuc[sinif].push({ no: o.no, ad: o.ad }); });
    });
    if (!bulundu) throw new Error('Okul No sütunu bulunamadı');
    return sonuc;
  }

  // One file (name, bytes) → class → students; throws with the reason in Turkish.
  function dosyaOku(ad, bayt, XLSX) {
    var uz = (/\.([A-Za-z0-9]+)$/.exec(yazi(ad)) || ['', ''])[1].toLowerCase();
    if (uz === 'json') {
      var metin;
      try { metin = new TextDecoder('utf-8', { fatal: true }).decode(bayt); } catch (e) { throw new Error('dosya UTF-8 değil'); }
      try { return tesellum(metin.replace(/^\uFEFF/, '')); } catch (e) {
        throw e instanceof SyntaxError ? new Error('JSON okunamadı') : e;
      }
    }
    return sayfalar(TALA.tabloOku(XLSX, bayt, uz === 'csv' || uz === 'txt'), ad);
  }

  // Files read → stored lists: every class of a file replaces its list and gets the time stamp.
  function birlestir(durum, siniflar, zaman) {
    var yeni = Object.create(null), n = 0, m = 0;
    Object.keys(durum || {}).forEach(function (k) { yeni[k] = durum[k]; });
    Object.keys(siniflar).forEach(function (etiket) {
      var k = anahtar(etiket);
      if (!k) return;
      var ogr = siniflar[etiket].map(function (o) { return { no: tek(o.no), ad: tek(o.ad) }; })
        .filter(function (o) { return o.no || o.ad; });
      yeni[k] = { zaman: zaman, ogrenciler: ogr };
      n++;
      m += ogr.length;
    });
    return { durum: yeni, sinif: n, ogrenci: m };
  }

  function ogrencileri(durum, k) {
    return durum && own.call(durum, k) && durum[k] && Array.isArray(durum[k].ogrenciler) ? durum[k].ogrenciler : [];
  }

  function siraliAnahtarlar(durum) { return Object.keys(durum || {}).sort(sira); }
  function taninan(k) { return k && k.charAt(0) !== '?'; }

  function basHarf(ad) {
    return tek(ad).split(' ').filter(Boolean).map(function (w) { return TALA.U(String.fromCodePoint(w.codePointAt(0))) + '.'; }).join('');
  }

  // Suggestions of a student field: the typed class's students, else whole classes in class order
  // while fewer than 600 have been collected.
  function ogrenciOnerileri(durum, sinifMetni, basHarfli) {
    var k = tek(sinifMetni) ? anahtar(sinifMetni) : '';
    var liste = k ? ogrencileri(durum, k).slice() : [];
    if (!liste.length) {
      siraliAnahtarlar(durum).forEach(function (a) { if (liste.length < 600) liste = liste.concat(ogrencileri(durum, a)); });
    }
    return liste.map(function (o) {
      var ad = basHarfli ? basHarf(o.ad) : tek(o.ad);
      return o.no ? ad + ' (' + o.no + ')' : ad;
    });
  }

  S.anahtar = anahtar;
  S.sira = sira;
  S.adSinifi = adSinifi;
  S.tesellum = tesellum;
  S.sayfalar = sayfalar;
  S.dosyaOku = dosyaOku;
  S.birlestir = birlestir;
  S.ogrencileri = ogrencileri;
  S.siraliAnahtarlar = siraliAnahtarlar;
  S.taninan = taninan;
  S.basHarf = basHarf;
  S.ogrenciOnerileri = ogrenciOnerileri;
  return S;
})(typeof SL !== 'undefined' && SL ? SL : {});
