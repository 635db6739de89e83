// Guide boxes, screen part: keeps one closed "Nasıl çalışır?" box as the first child of #work for
// the screen shown. Touches no data and no storage.
(function () {
  'use strict';

  if (typeof document === 'undefined' || window.__nasilCalisir) return;
  window.__nasilCalisir = true;

  var STIL = [
    '.nasil-kutu{margin:0 0 12px;padding:8px 14px;border:2px solid #000;border-radius:12px;background:#fff6e4;color:#1a1208;box-shadow:0 2px 8px rgba(60,30,10,.12)}',
    '.nasil-baslik{display:flex;align-items:center;gap:10px;font-weight:700;font-size:16px;cursor:pointer;list-style:none}',
    '.nasil-baslik::-webkit-details-marker{display:none}',
    '.nasil-baslik::before{content:"+";display:inline-flex;align-items:center;justify-content:center;width:22px;height:22px;border:2px solid currentColor;border-radius:6px;line-height:1}',
    '.nasil-kutu[open] .nasil-baslik::before{content:"−"}',
    '.nasil-govde ol{margin:8px 0 4px;line-height:1.55}',
    '[data-tema=koyu] .nasil-kutu{background:#2a241c;color:#f3ead8;border-color:#c4b59a}',
    '[data-tema=yk] .nasil-kutu{background:#000;color:#ffff00;border-color:#ffff00}',
    '[data-tema=eokul] .nasil-kutu{background:#eaf3ff;color:#0b1f3a;border-color:#003a8c}',
    '@media (max-width:800px){.nasil-baslik{min-height:44px}}',
    '@media print{.nasil-kutu{display:none!important}}'
  ].join('\n');

  var UYG = typeof NAV !== 'undefined' && typeof V !== 'undefined' ? 'vemo' : 'tala';
  function work() { return document.getElementById('work'); }
  function tek(s) { return String(s == null ? '' : s).replace(/\s+/g, ' ').trim(); }
  function kutuIcinde(n) { return !!(n.closest && n.closest('.nasil-kutu')); }
  function acik() { try { return typeof cur !== 'undefined' ? cur : null; } catch (e) { return null; } }

  function baslik(w) {
    var b = Array.prototype.filter.call(w.querySelectorAll('h2, h1, h3'), function (x) { return !kutuIcinde(x); })[0];
    return b ? tek(b.textContent) : '';
  }
  function icerikVar(w) {
    var var_ = Array.prototype.some.call(w.querySelectorAll('h1, h2, h3, .form, table, .bar, iframe, p, section'), function (x) { return !kutuIcinde(x); });
    if (var_) return true;
    return tek(w.textContent.replace('Nasıl çalışır?', '')) !== '';
  }
  function ekranId(w) {
    var c = acik();
    return NASIL.ekranId({ app: UYG, baslik: baslik(w), cur: UYG === 'vemo' ? c : c && c.id });
  }
  function ekran(w, id) {
    var c = acik(), t = null;
    if (UYG === 'tala') t = c;
    else if (typeof TALA !== 'undefined' && TALA && typeof TALA.get === 'function') { try { t = TALA.get(id); } catch (e) { t = null; } }
    var dis = function (n) { return kutuIcinde(n) || !!(n.closest && n.closest('#doc, .pd-dp, dialog, [role=dialog]')); };
    var alanlar = [], dugmeler = [];
    Array.prototype.forEach.call(w.querySelectorAll('label'), function (l) {
      if (dis(l)) return;
      var m = l.textContent;
      if (l.querySelector('input, select, textarea')) {
        for (var n = l.firstChild; n; n = n.nextSibling) {
          var s = n.nodeType === 3 ? n.textContent : n.nodeType === 1 && !/^(INPUT|SELECT|TEXTAREA)$/.test(n.tagName) ? n.textContent : '';
          if (tek(s)) { m = s; break; }
        }
      }
      alanlar.push(m);
    });
    Array.prototype.forEach.call(w.querySelectorAll('button, [role=button], a.btn, input[type=button], input[type=submit]'), function (b) {
      if (dis(b) || b.disabled) return;
      dugmeler.push(tek(b.textContent) || b.value || b.getAttribute('aria-label') || '');
    });
    return { app: UYG, baslik: (t && t.baslik) || baslik(w), alanlar: alanlar, dugmeler: dugmeler, dar: window.innerWidth <= 800 };
  }

  function kutuYap(id, adimlar) {
    var ol = document.createElement('ol');
    adimlar.forEach(function (s) { var li = document.createElement('li'); li.textContent = s; ol.appendChild(li); });
    var d = document.createElement('details');
    d.className = 'nasil-kutu noprint';
    d.setAttribute('data-nasil', id);
    var sm = document.createElement('summary');
    sm.className = 'nasil-baslik';
    sm.textContent = 'Nasıl çalışır?';
    var g = document.createElement('div');
    g.className = 'nasil-govde';
    g.appendChild(ol);
    d.appendChild(sm);
    d.appendChild(g);
    return d;
  }

  var calisiyor = false;
  function yerlestir() {
    var w = work();
    if (!w || calisiyor) return;
    calisiyor = true;
    try {
      if (!icerikVar(w)) return;
      var id = ekranId(w);
      var eski = null;
      for (var n = w.firstElementChild; n; n = n.nextElementSibling) if (n.classList.contains('nasil-kutu')) { eski = n; break; }
      if (eski && eski.getAttribute('data-nasil') === id) {
        if (w.firstChild !== eski) w.insertBefore(eski, w.firstChild);
        return;
      }
      if (eski) w.removeChild(eski);
      var s = NASIL.adimlar(id, function () { return ekran(w, id); });
      if (s.length >= 3) w.insertBefore(kutuYap(id, s), w.firstChild);
    } catch (e) {
      if (window.console) console.error(e);
    } finally {
      calisiyor = false;
    }
  }

  function kur() {
    if (!document.getElementById('nasil-calisir-css')) {
      var st = document.createElement('style');
      st.id = 'nasil-calisir-css';
      st.textContent = STIL;
      document.head.appendChild(st);
    }
    var w = work();
    if (w && typeof MutationObserver === 'function') new MutationObserver(yerlestir).observe(w, { childList: true });
    yerlestir();
    setTimeout(yerlestir, 80);
    setTimeout(yerlestir, 400);
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
  else kur();
})();
