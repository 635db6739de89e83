// The form tools find their targets on whatever the host draws: one observer of the page, and every
// registered pass run at most every 80 ms after changes (EK20F.izle(pass)).
var EK20F = (function (E) {
  'use strict';

  var gecisler = [], saat = 0, gozcu = null;

  function gec() {
    saat = 0;
    gecisler.forEach(function (fn) { try { fn(); } catch (e) { if (window.console) console.error(e); } });
  }
  function planla() { if (!saat) saat = setTimeout(gec, 80); }

  function izle(fn) {
    gecisler.push(fn);
    if (!gozcu && typeof MutationObserver === 'function' && document.body) {
      gozcu = new MutationObserver(planla);
      gozcu.observe(document.body, { childList: true, subtree: true });
    }
    planla();
  }

  // The panel has its navigation and view tables; otherwise this is the teacher's app.
  E.panelMi = function () { return typeof NAV !== 'undefined' && typeof V !== 'undefined'; };
  E.uyg = function () { return E.panelMi() ? 'vemo' : 'tala'; };
  E.izle = izle;
  E.simdi = gec;
  return E;
})(typeof EK20F !== 'undefined' && EK20F ? EK20F : {});
