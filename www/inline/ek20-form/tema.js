// Theme select "🌓" in the header. The theme is the root attribute data-tema ("koyu", "yk", "eokul";
// none for the light one); the choice is stored under "pd_tema" (the page head sets "acik" again at
// every load). In the dark themes, boxes drawn with a fixed light background get dark text.
(function (E) {
  'use strict';
  if (typeof document === 'undefined') return;

  var kok = document.documentElement;
  var karanlik = window.matchMedia ? window.matchMedia('(prefers-color-scheme: dark)') : null;
  var secim = 'acik';
  var GECERLI = E.TEMALAR.map(function (t) { return t[0]; });

  function oku() { try { return localStorage.getItem('pd_tema') || 'acik'; } catch (e) { return 'acik'; } }

  function uygula(t) {
    var tema = E.temaCoz(t, !!(karanlik && karanlik.matches));
    if (tema === 'acik') kok.removeAttribute('data-tema'); else kok.setAttribute('data-tema', tema);
    parlakGecis();
    return tema;
  }

  function ayarla(t) {
    secim = GECERLI.indexOf(t) >= 0 ? t : 'acik';
    try { localStorage.setItem('pd_tema', secim); } catch (e) { /* storage off: the theme lasts this visit */ }
    uygula(secim);
    var s = document.getElementById('pdTema');
    if (s && s.value !== secim) s.value = secim;
    return secim;
  }

  // Elements outside the preview whose own background is light get dark text (high contrast: black on white turned round).
  function geriAl() {
    Array.prototype.forEach.call(document.querySelectorAll('[data-ek20-lum]'), function (x) {
      var o = {};
      try { o = JSON.parse(x.getAttribute('data-ek20-lum')) || {}; } catch (e) { o = {}; }
      x.style.color = o.c || '';
      x.style.backgroundColor = o.b || '';
      x.removeAttribute('data-ek20-lum');
    });
  }
  function parlakGecis() {
    var tema = kok.getAttribute('data-tema');
    if (tema !== 'koyu' && tema !== 'yk') { if (document.querySelector('[data-ek20-lum]')) geriAl(); return; }
    if (document.querySelector('[data-ek20-lum]') && kok.getAttribute('data-ek20-lum-tema') !== tema) geriAl();
    kok.setAttribute('data-ek20-lum-tema', tema);
    var hepsi = document.body ? document.body.getElementsByTagName('*') : [];
    for (var i = 0; i < hepsi.length; i++) {
      var x = hepsi[i];
      if (x.hasAttribute('data-ek20-lum') || /^(SCRIPT|STYLE|BR|OPTION)$/.test(x.tagName) || x.closest('#doc')) continue;
      var l = E.parlaklik(getComputedStyle(x).backgroundColor);
      if (l === null || l <= 0.45) continue;
      x.setAttribute('data-ek20-lum', JSON.stringify({ c: x.style.color, b: x.style.backgroundColor }));
      if (tema === 'yk') { x.style.backgroundColor = '#000'; x.style.color = '#fff'; } else x.style.color = '#111';
    }
  }

  function secici() {
    var ust = document.querySelector('header');
    if (!ust || document.getElementById('pdTema')) return;
    var s = TALA.el('select', { id: 'pdTema', 'data-ek20-tema': '1', 'aria-label': 'Tema', title: 'Tema' },
      E.TEMALAR.map(function (t) { return TALA.el('option', { value: t[0], text: t[1] }); }));
    s.value = secim;
    // Through the published object, so a later lock on it holds.
    s.addEventListener('change', function () { nesne().ayarla(s.value); });
    ust.appendChild(TALA.el('label', { class: 'pd-tema ek20-tema noprint', 'for': 'pdTema' }, [TALA.el('span', { 'aria-hidden': 'true', text: '🌓 ' }), s]));
  }

  if (karanlik) {
    var tepki = function () { if (secim === 'oto') nesne().uygula('oto'); };
    if (karanlik.addEventListener) karanlik.addEventListener('change', tepki); else if (karanlik.addListener) karanlik.addListener(tepki);
  }

  var yerel = { uygula: uygula, ayarla: ayarla, secim: function () { return secim; } };
  // The published object (a later script may lock it); the own one if a later global replaced it.
  function nesne() { var ek = window.EK && window.EK.tema; return ek && typeof ek.ayarla === 'function' ? ek : yerel; }
  window.EK = window.EK || {};
  window.EK.tema = yerel;
  secim = oku();
  if (GECERLI.indexOf(secim) < 0) secim = 'acik';
  uygula(secim);
  secici();
  if (E.izle) E.izle(function () { secici(); parlakGecis(); });
})(EK20F);
