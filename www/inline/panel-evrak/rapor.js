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

  M.RAPORLAR = RAPORLAR;
  M.raporDonemi = raporDonemi;
  M.kayitTarihi = kayitTarihi;
  M.donemde = donemde;
  M.kayitEtiketi = kayitEtiketi;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
