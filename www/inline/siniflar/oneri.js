// Suggestions from the stored class lists in the forms of the work area: class keys in class
// fields, students in student fields (of the class typed in the same form, else of all classes).
(function () {
  'use strict';

  function etiketi(el) {
    var a = el.getAttribute('aria-label');
    if (a) return a.trim();
    var l = el.closest('label');
    if (!l && el.id) l = document.querySelector('label[for="' + CSS.escape(el.id) + '"]');
    if (!l) return '';
    for (var n = l.firstChild; n; n = n.nextSibling) if (n.nodeType === 3 && n.nodeValue.trim()) return n.nodeValue.trim();
    return l.textContent.trim();
  }

  function sinifAlaniMi(el) { return el.name === 'sinif' || /^Sınıf/.test(etiketi(el)); }
  function ogrenciAlaniMi(el) {
    var e = etiketi(el);
    return el.name === 'ogrenci' || el.name === 'ogr' || e === 'Öğrenci' || e.indexOf('Öğrenci (') === 0 || e.indexOf('Öğrenci adı') === 0;
  }

  function liste(id, degerler) {
    var d = document.getElementById(id);
    if (!d) { d = h('datalist', { id: id }); document.body.appendChild(d); }
    while (d.firstChild) d.removeChild(d.firstChild);
    degerler.forEach(function (v) { d.appendChild(h('option', { value: v })); });
    return d;
  }

  var sayac = 0;

  // Fields of the work area get their lists; runs whenever the work area changes.
  function uygula() {
    var w = document.getElementById('work');
    if (!w) return;
    // Only fields not seen yet: typing elsewhere on the screen costs nothing.
    var yeni = Array.prototype.filter.call(w.querySelectorAll('input[type=text]:not([data-sl]), input:not([type]):not([data-sl])'), function (el) {
      return sinifAlaniMi(el) || ogrenciAlaniMi(el);
    });
    if (!yeni.length) return;
    var d = SL.durum();
    if (!Object.keys(d).length) return;
    liste('sl-siniflar', SL.siraliAnahtarlar(d).filter(SL.taninan));
    yeni.forEach(function (el) {
      if (sinifAlaniMi(el)) {
        el.setAttribute('data-sl', 'sinif');
        el.setAttribute('list', 'sl-siniflar');
      } else if (ogrenciAlaniMi(el)) {
        var id = 'sl-ogr-' + (++sayac);
        el.setAttribute('data-sl', 'ogrenci');
        el.setAttribute('list', id);
        el.addEventListener('focus', function () {
          var kap = el.form || el.closest('form') || w;
          var sinifEl = kap.querySelector('input[data-sl=sinif]');
          var basHarf = etiketi(el).indexOf('baş harf') >= 0;
          liste(id, SL.ogrenciOnerileri(SL.durum(), sinifEl ? sinifEl.value : '', basHarf));
        });
      }
    });
  }

  var bekliyor = false;
  function izle() {
    var w = document.getElementById('work');
    if (!w || typeof MutationObserver === 'undefined') return;
    new MutationObserver(function () {
      if (bekliyor) return;
      bekliyor = true;
      setTimeout(function () { bekliyor = false; try { uygula(); } catch (e) { if (window.console) console.error(e); } }, 0);
    }).observe(w, { childList: true, subtree: true });
    uygula();
  }

  if (typeof document !== 'undefined') {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', izle);
    else setTimeout(izle, 0);
  }
  SL.oneriUygula = uygula;
})();
