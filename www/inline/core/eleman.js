// Element factory of the modules both start pages carry (the letters, the document package):
// TALA.el(tag, attrs, children), TALA.bosalt(element) and TALA.stilEkle(id, css). User text only ever becomes text nodes
// or attribute values; "on" takes event handlers, false or null leaves an attribute out.
var TALA = (function (T) {
  'use strict';

  function el(tag, attrs, kids) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) {
      var v = attrs[k];
      if (k === 'on') Object.keys(v).forEach(function (t) { e.addEventListener(t, v[t]); });
      else if (k === 'text') e.textContent = v == null ? '' : String(v);
      else if (v != null && v !== false) e.setAttribute(k, String(v));
    });
    (function ekle(c) {
      if (Array.isArray(c)) { c.forEach(ekle); return; }
      if (c == null || c === false) return;
      e.appendChild(typeof c === 'object' && c.nodeType ? c : document.createTextNode(String(c)));
    })(kids);
    return e;
  }
  function bosalt(e) { while (e.firstChild) e.removeChild(e.firstChild); }

  // A module's own style, added once to the head under the given id.
  function stilEkle(id, css) {
    if (typeof document === 'undefined' || document.getElementById(id)) return;
    document.head.appendChild(el('style', { id: id, text: css }));
  }

  T.el = el;
  T.bosalt = bosalt;
  T.stilEkle = stilEkle;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
