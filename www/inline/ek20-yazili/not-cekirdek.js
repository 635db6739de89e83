// Grade-entry file for the Tirsa extension (TRS): column kinds of a grades sheet, its header row,
// class and score texts, the grade rows and the CSV bytes. Pure: TALA is read when a function runs.
var TRS = (function () {
  'use strict';

  var SUTUNLAR = ['1. Sınav', '2. Sınav', '3. Sınav', '1. Performans', '2. Performans', '3. Performans', 'Proje'];

  function str(v) { return v == null ? '' : (typeof v === 'number' ? (isFinite(v) ? String(v) : '') : String(v)); }
  function dizi(a) { return Array.isArray(a) ? a : []; }

  // Turkish letters to ASCII, lower case, ".", "_" and ":" as spaces.
  function katla(s) {
    return TALA.kucuk(str(s)).replace(/ç/g, 'c').replace(/ğ/g, 'g').replace(/ı/g, 'i').replace(/ö/g, 'o')
      .replace(/ş/g, 's').replace(/ü/g, 'u').replace(/[âà]/g, 'a').replace(/[îì]/g, 'i').replace(/[ûù]/g, 'u')
      .replace(/[._:]/g, ' ').replace(/\s+/g, ' ').trim();
  }

  // Kind of a header cell: 'no', 'ad', 'sinif', 'sube', 'ders', 'puan', or '' (ignored / unknown).
  function tur(hucre) {
    var s = katla(hucre);
    if (!s || s === 's no' || s === 'sno' || s === 'sira' || s === 'sira no') return '';
    if (/(^| )(okul no|ogrenci no|okul numarasi)( |$)/.test(s) || s === 'numara' || s === 'numarasi' || s === 'no') return 'no';
    var a = s.replace(/[-\/]/g, ' ').replace(/\s+/g, ' ');
    if (/(^| )adi? (ve )?soyadi?( |$)/.test(a) || a === 'ad' || a === 'adi' || a === 'isim' || a === 'adsoyad') return 'ad';
    if (/sinif.*sube/.test(s) || s === 'sinifi' || s === 'sinif') return 'sinif';
    if (s === 'sube' || s === 'subesi') return 'sube';
    if (s.indexOf('ders') === 0) return 'ders';
    if (s === 'not' || /sinav|yazili|puan|notu|perf|proje|uyg/.test(s)) return 'puan';
    return '';
  }

  // Index of the header row among the first 20: the most distinct kinds, the number kind counting twice.
  function basSatiri(satirlar) {
    var en = -1, enPuan = 0;
    dizi(satirlar).slice(0, 20).forEach(function (r, i) {
      var k = {};
      dizi(r).forEach(function (c) { var t = tur(c); if (t) k[t] = 1; });
      var p = Object.keys(k).length + (k.no ? 1 : 0);
      if (p > enPuan) { en = i; enPuan = p; }
    });
    return en;
  }

  var SINIF = /^(\d{1,2})\s*(?:\.\s*)?(?:sınıf\s*)?[-\/. ]\s*([a-zçğıöşü])\s*(?:şubesi|şube)?\s*$/;
  var SADECE_SINIF = /^(\d{1,2})\s*(?:\.\s*)?(?:sınıf)?\s*$/;
  function gecerli(n) { n = Number(n); return n >= 1 && n <= 12; }

  // "9-A" from a class cell (and a section cell), else "".
  function sinifMetni(sinif, sube) {
    var s = TALA.kucuk(str(sinif)).replace(/\s+/g, ' ').trim();
    var b = str(sube).trim();
    if (b) {
      var m = SADECE_SINIF.exec(s);
      if (m && gecerli(m[1])) return Number(m[1]) + '-' + TALA.U(b.charAt(0));
    }
    var k = SINIF.exec(s);
    return k && gecerli(k[1]) ? Number(k[1]) + '-' + TALA.U(k[2]) : '';
  }

  // "G" for absent, a whole number 0–100, "" for empty, "?" for anything else.
  function puanMetni(v) {
    var s = str(v).trim();
    if (!s) return '';
    var k = TALA.kucuk(s);
    if (k === 'g' || k === 'girmedi' || k === 'gelmedi') return 'G';
    if (!/^\d+(?:[.,]\d+)?$/.test(s)) return '?';
    var n = Number(s.replace(',', '.'));
    return n >= 0 && n <= 100 ? String(Math.round(n)) : '?';
  }

  // A class written inside a title cell ("11-C SINIFI NOT LİSTESİ").
  function icindeSinif(v) {
    var m = /(?:^|\s)(\d{1,2})\s*[-\/]\s*([a-zçğıöşü])(?=\s|$)/.exec(TALA.kucuk(str(v)));
    return m && gecerli(m[1]) ? Number(m[1]) + '-' + TALA.U(m[2]) : '';
  }

  function numara(v) { return str(v).trim().replace(/\.0+$/, '').replace(/\D/g, ''); }

  // tablo: rows of cells; sayfa: the sheet's name. Returns {hata} or
  // {bas, turler, puanSutunlari [{i, ad}], varsayilanSinif}.
  function cozumle(tablo, sayfa) {
    var rows = dizi(tablo).map(dizi);
    var bas = basSatiri(rows);
    var turler = bas < 0 ? [] : rows[bas].map(tur);
    if (turler.indexOf('no') < 0) return { hata: 'Okul No sütunu bulunamadı. Başlık satırında «Okul No» (ya da «Öğrenci No») sütunu olmalı.' };
    var ps = [];
    turler.forEach(function (t, i) { if (t === 'puan') ps.push({ i: i, ad: str(rows[bas][i]).trim() }); });
    if (!ps.length) rows[bas].forEach(function (c, i) { if (str(c).trim()) ps.push({ i: i, ad: str(c).trim() }); });
    var vs = sinifMetni(sayfa, '');
    for (var r = 0; r < bas && !vs; r++) {
      for (var c = 0; c < rows[r].length && !vs; c++) vs = sinifMetni(rows[r][c], '') || icindeSinif(rows[r][c]);
    }
    return { bas: bas, turler: turler, puanSutunlari: ps, varsayilanSinif: vs };
  }

  // Grade rows {sinif, no, ders, puan} of the rows after the header; puanSutun: a column index.
  function satirlar(tablo, c, puanSutun) {
    var rows = dizi(tablo).map(dizi);
    var i = function (t) { return c.turler.indexOf(t); };
    var iNo = i('no'), iSinif = i('sinif'), iSube = i('sube'), iDers = i('ders');
    var iPuan = puanSutun == null ? (c.puanSutunlari[0] ? c.puanSutunlari[0].i : -1) : puanSutun;
    var out = [];
    rows.slice(c.bas + 1).forEach(function (r) {
      var no = numara(r[iNo]);
      if (!no) return;
      var sinif = '';
      if (iSinif >= 0) sinif = sinifMetni(r[iSinif], iSube >= 0 ? r[iSube] : '');
      else if (iSube >= 0) sinif = sinifMetni(c.varsayilanSinif.split('-')[0], r[iSube]);
      if (!sinif) sinif = c.varsayilanSinif;
      out.push({ sinif: sinif, no: no, ders: iDers >= 0 ? str(r[iDers]).trim() : '', puan: iPuan >= 0 ? puanMetni(r[iPuan]) : '' });
    });
    return out;
  }

  function tamMi(s) { return !!s.sinif && !!s.puan && s.puan !== '?'; }

  // Rows grouped by class in order of first appearance: [{sinif, satirlar: [{s, i}]}].
  function grupla(liste) {
    var g = [], yer = {};
    liste.forEach(function (s, i) {
      var k = s.sinif || '';
      if (!Object.prototype.hasOwnProperty.call(yer, k)) { yer[k] = g.length; g.push({ sinif: k, satirlar: [] }); }
      g[yer[k]].satirlar.push({ s: s, i: i });
    });
    return g;
  }

  function durumMetni(liste) {
    var g = grupla(liste).filter(function (x) { return x.sinif; }).length;
    var sari = liste.filter(function (s) { return !tamMi(s); }).length;
    return liste.length + ' satır, ' + g + ' şube; ' + sari + ' sarı satır (şube/puan eksik) dosyaya yazılmaz.';
  }

  function temiz(v) { return str(v).replace(/[;\r\n]+/g, ' '); }
  // The CSV text: byte-order mark, header, one CRLF-ended line per complete row.
  function csv(liste, sutun) {
    var s = '\uFEFFSınıf/Şube;Okul No;Ders;' + temiz(sutun) + '\r\n';
    liste.filter(tamMi).forEach(function (r) { s += [r.sinif, r.no, r.ders, r.puan].map(temiz).join(';') + '\r\n'; });
    return s;
  }
  function dosyaAdi(sutun) { return 'tirsa-' + TALA.kucuk(sutun).replace(/[^0-9a-zçğıöşüâîû]+/g, '-') + '.csv'; }

  return {
    SUTUNLAR: SUTUNLAR, katla: katla, tur: tur, basSatiri: basSatiri, sinifMetni: sinifMetni, puanMetni: puanMetni,
    numara: numara, cozumle: cozumle, satirlar: satirlar, tamMi: tamMi, grupla: grupla, durumMetni: durumMetni,
    csv: csv, dosyaAdi: dosyaAdi
  };
})();
