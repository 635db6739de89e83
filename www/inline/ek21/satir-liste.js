// One-per-line text fields become line lists: every teacher and panel template field of type
// "area"/"textarea" whose label asks for one entry per line turns into type "list" (the value stays
// one text, an entry per line). The panel's document screen draws such fields as rows too.
var EK21 = (function () {
  'use strict';

  var EK = '+ Satır ekle';
  var SOZ = /her satır|satıra bir|alt alta|satır başına/;

  function kucuk(s) { return String(s == null ? '' : s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }

  function satirAlaniMi(a) {
    return !!a && typeof a === 'object' && (a.type === 'area' || a.type === 'textarea') && SOZ.test(kucuk(a.l));
  }

  // Converts the fields of the given template records in place; frozen fields are replaced by copies.
  function donustur(kayitlar) {
    var n = 0;
    (Array.isArray(kayitlar) ? kayitlar : []).forEach(function (r) {
      var alan = r && Array.isArray(r.alan) ? r.alan : null;
      if (!alan) return;
      alan.forEach(function (a, i) {
        if (!satirAlaniMi(a)) return;
        try {
          var yeni = Object.isFrozen(a) ? Object.assign({}, a) : a;
          yeni.type = 'list';
          if (!yeni.add) yeni.add = EK;
          if (yeni !== a) alan[i] = yeni;
          n++;
        } catch (e) { /* a frozen list stays as it is */ }
      });
    });
    return n;
  }

  function hepsi() {
    var n = 0;
    if (typeof TALA !== 'undefined' && TALA && Array.isArray(TALA.T)) n += donustur(TALA.T);
    if (typeof MT !== 'undefined' && MT && Array.isArray(MT.T)) n += donustur(MT.T);
    return n;
  }

  // The panel document screen's field of type "list": rows of inputs with "−", an add button, and a
  // hidden control carrying the joined value under the field's key.
  function panelSatirListesi(a, f, degisti) {
    var tasiyici = h('input', { type: 'hidden', 'data-k': a.k });
    var satirlar = h('div', { class: 'liste' });
    function yaz() {
      tasiyici.value = Array.prototype.map.call(satirlar.querySelectorAll('input'), function (i) { return i.value.trim(); })
        .filter(Boolean).join('\n');
      f[a.k] = tasiyici.value;
      degisti();
    }
    function satir(v) {
      var s = h('div', { class: 'liste-satir' });
      var g = h('input', { type: 'text', 'aria-label': a.l || a.k, on: { input: yaz } });
      g.value = v;
      s.appendChild(g);
      s.appendChild(h('button', { type: 'button', class: 'sec kucuk', title: 'Satırı sil', 'aria-label': 'Satırı sil', on: { click: function () {
        s.parentNode.removeChild(s);
        yaz();
      } } }, '−'));
      return s;
    }
    var v = f[a.k] == null ? '' : (Array.isArray(f[a.k]) ? f[a.k].join('\n') : String(f[a.k]));
    v.split(/\r?\n/).forEach(function (x) { if (x.trim()) satirlar.appendChild(satir(x.trim())); });
    tasiyici.value = v;
    return h('div', { class: 'alan genis ek21-liste' }, [
      h('span', { text: a.l || a.k }), tasiyici, satirlar,
      h('button', { type: 'button', class: 'sec', on: { click: function () {
        var s = satir('');
        satirlar.appendChild(s);
        s.querySelector('input').focus();
      } } }, a.add || EK)
    ]);
  }

  hepsi();
  if (typeof document !== 'undefined') {
    // Templates registered by the start sequence (data-driven ones, own documents) come later.
    document.addEventListener('DOMContentLoaded', function () { setTimeout(hepsi, 0); });
    if (typeof EK20 !== 'undefined' && EK20.panel && typeof window.evrakAlan === 'function') {
      var onceki = window.evrakAlan;
      window.evrakAlan = function (a, f, degisti) {
        if (a && a.type === 'list') {
          try { return panelSatirListesi(a, f, degisti); } catch (e) { if (window.console) console.error(e); }
        }
        return onceki.apply(this, arguments);
      };
    }
  }

  return { donustur: donustur, satirAlaniMi: satirAlaniMi, hepsi: hepsi };
})();
