// Add-on frame both start pages share (EK20): which app the page is, guarded registration, the
// redraw of the panel menu or the teacher's category list, a throttled page watcher and the
// add-on's own stored values. Later add-on scripts hang their parts on EK20.
var EK20 = (function (E) {
  'use strict';

  var g = typeof window !== 'undefined' ? window : globalThis;

  // The panel has its menu table and its document screen; every other page is the teacher's app.
  function panelMi() {
    return typeof g.NAV !== 'undefined' && Array.isArray(g.NAV) && g.V && typeof g.V === 'object' &&
      typeof g.evrakAc === 'function';
  }
  var panel = panelMi();

  function hataYaz(e) { if (g.console) g.console.error(e); }

  // Redraws the list that shows registered entries: the panel menu or the teacher's categories.
  function yenile() {
    try {
      if (typeof document === 'undefined') return;
      if (panel) { if (typeof g.nav === 'function' && document.getElementById('nav')) g.nav(); return; }
      if (typeof g.cats === 'function' && document.getElementById('cats')) {
        if (typeof g.cagir === 'function') g.cagir('cats'); else g.cats();
      }
    } catch (e) { hataYaz(e); }
  }

  // Runs one registration; a failing one is logged and the others, and the host page, go on.
  function kaydet(ad, fn) {
    try { fn(); } catch (e) { hataYaz(e); return false; }
    yenile();
    return true;
  }

  // Calls fn once per animation frame at most while the page changes, and once now.
  function gozle(fn) {
    if (typeof document === 'undefined' || typeof MutationObserver === 'undefined') return null;
    var bekliyor = false;
    var zamanla = typeof g.requestAnimationFrame === 'function'
      ? function (f) { g.requestAnimationFrame(f); } : function (f) { setTimeout(f, 50); };
    function calis() { bekliyor = false; try { fn(); } catch (e) { hataYaz(e); } }
    function iste() { if (bekliyor) return; bekliyor = true; zamanla(calis); }
    var gozcu = new MutationObserver(iste);
    gozcu.observe(document.documentElement, { childList: true, subtree: true });
    iste();
    return gozcu;
  }

  function anahtar(ad) { return (panel ? 'vemo' : 'tala') + '_ek20_' + ad; }

  // A stored JSON value; a value that does not parse counts as absent.
  function oku(key) {
    try {
      var s = g.localStorage.getItem(key);
      return s == null ? null : JSON.parse(s);
    } catch (e) { return null; }
  }
  function yaz(key, deger) {
    try { g.localStorage.setItem(key, JSON.stringify(deger)); return true; } catch (e) { return false; }
  }

  E.panel = panel;
  E.uygulama = panel ? 'vemo' : 'tala';
  E.kaydet = kaydet;
  E.yenile = yenile;
  E.gozle = gozle;
  E.anahtar = anahtar;
  E.oku = oku;
  E.yaz = yaz;
  return E;
})(typeof EK20 !== 'undefined' && EK20 ? EK20 : {});
