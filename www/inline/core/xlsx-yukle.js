// On-demand loader of the spreadsheet library "xlsx.js" of the app folder (TALA.xlsxYukle).
// The page is touched only when a spreadsheet is first needed, never while the core loads.
var TALA = (function (T) {
  'use strict';

  var bekleyen = null;

  function kok() { return typeof window !== 'undefined' ? window : globalThis; }

  // okuyucu: true when a file is to be read (its own message); resolves with the XLSX global.
  function xlsxYukle(okuyucu) {
    var mesaj = okuyucu ? 'Excel okuyucu yüklenemedi.' : 'Excel kütüphanesi yüklenemedi.';
    var g = kok();
    if (g.XLSX) return Promise.resolve(g.XLSX);
    if (!bekleyen) {
      bekleyen = new Promise(function (tamam, olmadi) {
        if (typeof document === 'undefined' || !document.createElement) { olmadi(); return; }
        var s = document.createElement('script');
        s.src = 'xlsx.js';
        s.onload = function () { if (g.XLSX) tamam(g.XLSX); else olmadi(); };
        s.onerror = function () { if (s.parentNode) s.parentNode.removeChild(s); olmadi(); };
        (document.head || document.documentElement).appendChild(s);
      });
      // A failed load may be tried again (the next press of the button inserts a fresh element).
      bekleyen.catch(function () { bekleyen = null; });
    }
    return bekleyen.catch(function () { throw new Error(mesaj); });
  }

  T.xlsxYukle = xlsxYukle;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
