// Amounts typed in Turkish notation ("1.250,50", "1.250") or with a decimal point ("1250.50"), read
// the same way by the templates, the finance and association totals. A single "." followed by one or
// two digits (and no ",") is a decimal point; "." before three digits groups thousands. Pure.
var MT = (function (M) {
  'use strict';

  // Anything that is not a plain amount reads as 0, so a typo never turns into a wrong figure.
  function tutarOku(v) {
    if (typeof v === 'number') return isFinite(v) ? v : 0;
    var s = (v == null ? '' : String(v)).replace(/₺|\bTL\b/gi, '').replace(/\s+/g, '');
    var n = NaN;
    if (/^-?\d{1,3}(\.\d{3})+(,\d+)?$/.test(s)) n = Number(s.replace(/\./g, '').replace(',', '.'));
    else if (/^-?\d+(,\d+)?$/.test(s)) n = Number(s.replace(',', '.'));
    else if (/^-?\d+\.\d{1,2}$/.test(s)) n = Number(s);
    return isFinite(n) ? n : 0;
  }

  // Two decimals with "." thousands and "," decimals.
  function tutarYaz(n) {
    n = Number(n);
    if (!isFinite(n)) n = 0;
    var s = Math.abs(n).toFixed(2).split('.');
    var tam = s[0].replace(/\B(?=(\d{3})+(?!\d))/g, '.');
    return (n < 0 && Number(s.join('.')) !== 0 ? '-' : '') + tam + ',' + s[1];
  }

  M.tutarOku = tutarOku;
  M.tutarYaz = tutarYaz;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
