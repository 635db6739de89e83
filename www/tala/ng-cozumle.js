// Class-list recognition (TirsaIce): header row, column kinds, class, school numbers and students of
// one table (rows of cell values). The grade-entry extension loads this same file unchanged, so its
// results are a contract. It touches no page and needs nothing else: a classic script (global
// TirsaIce) or a CommonJS module.
var TirsaIce = (function () {
  'use strict';

  function yazi(v) { return v == null ? '' : String(v); }

  var KATLA = { 'ı': 'i', 'ş': 's', 'ğ': 'g', 'ü': 'u', 'ö': 'o', 'ç': 'c', 'â': 'a', 'à': 'a', 'á': 'a',
    'î': 'i', 'í': 'i', 'ì': 'i', 'û': 'u', 'ú': 'u', 'ù': 'u' };

  // Turkish lower case folded to plain letters, white space collapsed.
  function sade(s) {
    return yazi(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase()
      .replace(/i\u0307/g, 'i')
      .replace(/[ışğüöçâàáîíìûúù]/g, function (c) { return KATLA[c]; })
      .replace(/\s+/g, ' ').trim();
  }

  // Turkish upper case (i → İ, ı → I).
  function buyuk(s) { return yazi(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase(); }

  var SIRA_SUTUNU = ['s no', 'sno', 'sira', 'sira no', '#'];

  // Kind of a header cell: no, soyad, ad, sinif, sube, ders, soru, puan; null for anything else
  // (a row-number column included).
  function alanTuru(baslik) {
    var s = sade(yazi(baslik).replace(/[._:]/g, ' '));
    if (!s || SIRA_SUTUNU.indexOf(s) >= 0) return null;
    if (/okul no|ogrenci no|okul numarasi|ogrenci numarasi/.test(s) || s === 'numara' || s === 'numarasi' || s === 'no') return 'no';
    if (s === 'soyad' || s === 'soyadi') return 'soyad';
    if (/ad soyad|adi soyad|ogrenci ad/.test(s) || s.indexOf('isim') === 0 || s === 'ad' || s === 'adi') return 'ad';
    if (s === 'sinif' || s === 'sinifi' || /sinif.*sube/.test(s)) return 'sinif';
    if (s === 'sube' || s === 'subesi') return 'sube';
    if (s === 'ders' || s === 'ders adi' || s === 'dersin adi') return 'ders';
    if (/^(s|soru) ?\d{1,2}$/.test(s) || /^\d{1,2} ?(s|soru)$/.test(s)) return 'soru';
    if (/sinav|yazili|puan|notu|perf|proje|uygulama/.test(s) || s.indexOf('uyg') === 0 || s === 'not') return 'puan';
    return null;
  }

  var HARF = '[A-ZÇĞİÖŞÜ]';
  var SINIF_KELIME = 'S[Iİ]N[Iİ]F(?:I|İ)?';
  var SUBE_KELIME = '[ŞS]UBE(?:S[Iİ])?';
  // The e-Okul list title: "11. Sınıf / F Şubesi".
  var BASLIK_DESENI = new RegExp('(\\d{1,2})\\s*\\.?\\s*' + SINIF_KELIME + '\\s*[/-]\\s*(' + HARF + ')\\s*[ŞS]UBE');
  var KISA_DESEN = new RegExp('^(\\d{1,2})\\s*\\.?\\s*(?:' + SINIF_KELIME + ')?\\s*[-/ .]\\s*(' + HARF + ')\\s*(?:' + SUBE_KELIME + ')?$');
  var ON_DESEN = new RegExp('^(?:.*[ (/-])?(ANASINIFI|ANAOKULU|ANA|HAZIRLIK(?:\\s*SINIFI)?|HAZ)[\\s./-]*(' + HARF +
    ')\\s*(?:' + SUBE_KELIME + ')?\\s*(?:\\([^)]*\\))?\\s*(?:SINIF L[İI]STES[İI])?$');
  var DUZEY_DESENI = new RegExp('^(\\d{1,2})\\s*\\.?\\s*(?:' + SINIF_KELIME + ')?$');

  function duzey(n) { n = +n; return n >= 1 && n <= 12 ? String(n) : ''; }

  // Class key ("9-A", "ANA-B", "HAZ-C") of a value, with an optional separate section cell; "" when
  // nothing fits.
  function sinifCoz(deger, sube) {
    var v = buyuk(yazi(deger).trim()).replace(/\s+/g, ' ');
    if (!v) return '';
    var m;
    var s = buyuk(yazi(sube).trim()).replace(/\s+/g, ' ').replace(/\s*ŞUBES[İI]$|\s*ŞUBE$/, '').trim();
    if (s && (m = DUZEY_DESENI.exec(v))) {
      var ilk = /[A-ZÇĞİÖŞÜ]/.exec(s);
      return duzey(m[1]) && ilk ? duzey(m[1]) + '-' + ilk[0] : '';
    }
    m = BASLIK_DESENI.exec(v) || (v.length <= 24 ? KISA_DESEN.exec(v) : null);
    if (m) return duzey(m[1]) ? duzey(m[1]) + '-' + m[2] : '';
    if (v.length <= 80 && (m = ON_DESEN.exec(v))) return (m[1].indexOf('HAZ') === 0 ? 'HAZ-' : 'ANA-') + m[2];
    return '';
  }

  // School number as text: a whole number 1…999999, or 1 to 6 digits ("123.0" counts as 123).
  function noCoz(deger) {
    if (typeof deger === 'number') return Number.isInteger(deger) && deger >= 1 && deger <= 999999 ? String(deger) : '';
    if (typeof deger !== 'string') return '';
    var s = deger.trim().replace(/\.0+$/, '');
    return /^\d{1,6}$/.test(s) ? s : '';
  }

  function hucre(satir, i) { return Array.isArray(satir) && i >= 0 ? yazi(satir[i]).trim() : ''; }

  var SINIF_ETIKET = ['sinif', 'sinifi', 'sinif/sube', 'sinif-sube', 'sinif / sube', 'sinif - sube', 'sube'];
  var DERS_ETIKET = ['ders', 'ders adi', 'dersin adi'];
  function etiket(s) { return sade(s).replace(/\s*[:.]+$/, ''); }
  function etiketMi(s) { var e = etiket(s); return SINIF_ETIKET.indexOf(e) >= 0 || DERS_ETIKET.indexOf(e) >= 0; }
  var DERS_SATIRI = /^Ders(?:in)?(?:\s+ad[ıi])?\s*[:=\-\uFF1A]\s*(\S.*)$/i;

  function sagdaki(satir, i) {
    for (var j = i + 1; j < satir.length; j++) { var c = hucre(satir, j); if (c) return c; }
    return '';
  }

  // Header row, column map and what the rows above the header say about class and lesson.
  function baslikBul(tablo, sayfaAdi) {
    tablo = Array.isArray(tablo) ? tablo : [];
    var baslikSatir = -1, enIyi = 0, r, i;
    for (r = 0; r < Math.min(25, tablo.length); r++) {
      var satir = Array.isArray(tablo[r]) ? tablo[r] : [];
      var turler = {};
      satir.forEach(function (c) { var t = alanTuru(c); if (t) turler[t] = 1; });
      if (!turler.no) continue;
      var puan = Object.keys(turler).length + 1;
      if (puan > enIyi) { enIyi = puan; baslikSatir = r; }
    }
    var genislik = 0;
    for (r = 0; r < Math.min(60, tablo.length); r++) if (Array.isArray(tablo[r])) genislik = Math.max(genislik, tablo[r].length);
    var bas = baslikSatir >= 0 ? tablo[baslikSatir] : [];
    var sutunlar = [];
    var esle = { no: -1, ad: -1, soyad: -1, sinif: -1, sube: -1, ders: -1, puan: [], soru: [] };
    for (i = 0; i < genislik; i++) {
      var alan = baslikSatir >= 0 ? alanTuru(bas[i]) : null;
      sutunlar.push({ i: i, ad: hucre(bas, i) || 'Sütun ' + (i + 1), alan: alan });
      if (alan === 'puan' || alan === 'soru') esle[alan].push(i);
      else if (alan && esle[alan] < 0) esle[alan] = i;
    }
    // No number column in the header: the column holding the most 3-to-6-digit numbers below it.
    if (esle.no < 0) {
      var sayac = [], bas0 = baslikSatir + 1;
      for (r = bas0; r < Math.min(bas0 + 59, tablo.length); r++) {
        (Array.isArray(tablo[r]) ? tablo[r] : []).forEach(function (c, k) {
          var n = noCoz(c);
          if (n.length >= 3) sayac[k] = (sayac[k] || 0) + 1;
        });
      }
      var en = 1;
      sayac.forEach(function (n, k) { if (n > en) { en = n; esle.no = k; } });
      if (esle.no >= 0 && sutunlar[esle.no]) sutunlar[esle.no].alan = 'no';
    }
    var sinif = '', sube = '', ders = '', dersHucre = null;
    for (r = 0; r < baslikSatir; r++) {
      var st = Array.isArray(tablo[r]) ? tablo[r] : [];
      for (i = 0; i < st.length; i++) {
        var c = hucre(st, i);
        if (!c) continue;
        var e = etiket(c);
        if (SINIF_ETIKET.indexOf(e) >= 0) {
          if (e === 'sube') sube = sube || sagdaki(st, i); else sinif = sinif || sagdaki(st, i);
        } else if (DERS_ETIKET.indexOf(e) >= 0) {
          if (!ders && sagdaki(st, i)) { ders = sagdaki(st, i); dersHucre = { r: r, c: i }; }
        } else {
          var dm = DERS_SATIRI.exec(c);
          if (dm && !ders) { ders = dm[1].trim(); dersHucre = { r: r, c: i }; }
          var bm = BASLIK_DESENI.exec(buyuk(c).replace(/\s+/g, ' '));
          if (bm && !sinif && duzey(bm[1])) sinif = duzey(bm[1]) + '-' + bm[2];
        }
      }
    }
    if (baslikSatir === 4 && !ders && Array.isArray(tablo[1])) {
      for (i = 0; i < 4; i++) {
        var d = hucre(tablo[1], i);
        if (d && !etiketMi(d) && sade(d).indexOf('okul no') !== 0) { ders = d; dersHucre = { r: 1, c: i }; break; }
      }
    }
    var varsayilanSinif = sinif ? (sinifCoz(sinif, sube) || sinifCoz(sinif) || sinif) : '';
    if (!varsayilanSinif) varsayilanSinif = sinifCoz(sayfaAdi);
    return {
      baslikSatir: baslikSatir,
      sutunlar: sutunlar,
      esle: esle,
      varsayilanSinif: varsayilanSinif,
      varsayilanDers: ders,
      dersHucre: dersHucre,
      emin: baslikSatir >= 0 && esle.no >= 0 && (esle.sinif >= 0 || !!varsayilanSinif)
    };
  }

  // Students of a table: rows below the header with a valid school number; nothing without a
  // number column.
  function listeOku(tablo, sayfaAdi) {
    tablo = Array.isArray(tablo) ? tablo : [];
    var b = baslikBul(tablo, sayfaAdi), e = b.esle;
    if (e.no < 0) return null;
    var ogrenciler = [];
    for (var r = b.baslikSatir + 1; r < tablo.length; r++) {
      var satir = tablo[r];
      if (!Array.isArray(satir)) continue;
      var no = noCoz(typeof satir[e.no] === 'string' ? satir[e.no].trim() : satir[e.no]);
      if (!no) continue;
      var sinif = e.sinif >= 0 ? sinifCoz(satir[e.sinif], e.sube >= 0 ? satir[e.sube] : '') : '';
      var ad = [hucre(satir, e.ad), hucre(satir, e.soyad)].filter(Boolean).join(' ').replace(/\s+/g, ' ');
      ogrenciler.push({ no: no, ad: ad, sinif: sinif || b.varsayilanSinif });
    }
    return { b: b, ogrenciler: ogrenciler };
  }

  return { sade: sade, alanTuru: alanTuru, sinifCoz: sinifCoz, noCoz: noCoz, baslikBul: baslikBul, listeOku: listeOku };
})();

if (typeof module === 'object' && module && module.exports) module.exports = TirsaIce;
