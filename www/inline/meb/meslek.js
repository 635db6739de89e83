// Vocational curriculum. The set is large, so the page carries it as an inert JSON element
// (script#pd-meslek20) that is parsed only after the page has loaded; it then joins TYMMK.liste.
// The panel keeps only the fields of study and the branches.
(function (g) {
  'use strict';

  var genel = typeof g.TYMMK !== 'undefined' && g.TYMMK && Array.isArray(g.TYMMK.liste) ? g.TYMMK.liste : null;

  function panelMi() { return typeof g.NAV !== 'undefined' && typeof g.V !== 'undefined'; }

  function gecerli(m) {
    return !!m && typeof m === 'object' && Array.isArray(m.liste) && Array.isArray(m.alanlar) && Array.isArray(m.brans);
  }

  function kabul(m) {
    if (!gecerli(m)) return false;
    if (panelMi() || !genel) {
      g.MESLEK20 = { liste: [], alanlar: m.alanlar, brans: m.brans, kaynak: m.kaynak };
    } else {
      g.MESLEK20 = m;
      // A new array: readers that took the general list earlier keep seeing the general courses only.
      g.TYMMK.liste = genel.concat(m.liste);
    }
    if (typeof g.dispatchEvent === 'function' && typeof g.CustomEvent === 'function') {
      g.dispatchEvent(new g.CustomEvent('meslek20'));
    }
    return true;
  }

  function yukle() {
    var el = g.document.getElementById('pd-meslek20');
    if (!el) return;
    var m = null;
    try { m = JSON.parse(el.textContent); } catch (e) { m = null; }
    // The text is not needed any more; dropping it frees the page's copy.
    el.textContent = '';
    kabul(m);
  }

  if (g.MESLEK20) kabul(g.MESLEK20);
  else if (g.document && typeof g.addEventListener === 'function') {
    if (g.document.readyState === 'complete') setTimeout(yukle, 0);
    else g.addEventListener('load', function () { setTimeout(yukle, 0); });
  }
})(typeof window !== 'undefined' ? window : this);
