// Reading list files into tables (TALA.metinCoz, TALA.tabloOku): text files and workbooks, as the
// class-list and report-card screens take them. Pure: the spreadsheet library is handed in.
var TALA = (function (T) {
  'use strict';

  // Strict UTF-8, else Windows-1254 (Turkish files saved by older programs); a byte-order mark goes.
  function metinCoz(bayt) {
    var s;
    try { s = new TextDecoder('utf-8', { fatal: true }).decode(bayt); } catch (e) { s = new TextDecoder('windows-1254').decode(bayt); }
    return s.charCodeAt(0) === 0xFEFF ? s.slice(1) : s;
  }

  // Every sheet as { ad, satirlar }: rows of raw cell values, empty cells as "", blank rows kept (row
  // positions matter to header detection). A text file is read as raw strings (no number or date
  // guessing), a workbook with code page 1254 for old Excel files.
  function tabloOku(XLSX, bayt, metinMi) {
    var kitap = metinMi
      ? XLSX.read(metinCoz(bayt), { type: 'string', raw: true })
      : XLSX.read(bayt, { type: 'array', codepage: 1254 });
    return kitap.SheetNames.map(function (ad) {
      var satirlar = XLSX.utils.sheet_to_json(kitap.Sheets[ad], { header: 1, raw: true, defval: '' });
      return { ad: ad, satirlar: satirlar };
    });
  }

  T.metinCoz = metinCoz;
  T.tabloOku = tabloOku;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
