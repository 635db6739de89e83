// Duty roster page: "−" and "+" beside every number input, present or added later. A press
// on an empty input sets its minimum (or 0), else steps by its step; then the input's input
// and change events run as if typed. Disabled inputs are left alone.
(function () {
  'use strict';
  if (typeof document === 'undefined' || typeof MutationObserver === 'undefined') return;

  var STIL = 'width:28px;height:28px;padding:0;border:none;border-radius:4px;color:#fff;font-weight:bold;cursor:pointer;';

  function bas(g, yon) {
    if (g.disabled) return;
    var min = g.min !== '' && isFinite(Number(g.min)) ? Number(g.min) : null;
    var max = g.max !== '' && isFinite(Number(g.max)) ? Number(g.max) : null;
    if (g.value === '' || !isFinite(Number(g.value))) g.value = String(min === null ? 0 : min);
    else {
      var adim = Number(g.step);
      if (!(adim > 0)) adim = 1;
      var v = Math.round((Number(g.value) + yon * adim) * 1e6) / 1e6;
      if (min !== null && v < min) v = min;
      if (max !== null && v > max) v = max;
      g.value = String(v);
    }
    g.dispatchEvent(new Event('input', { bubbles: true }));
    g.dispatchEvent(new Event('change', { bubbles: true }));
  }

  function dugme(g, yazi, renk, ipucu, yon) {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = yazi;
    b.title = ipucu;
    b.className = 'pm';
    b.setAttribute('style', STIL + 'background:' + renk + ';');
    b.addEventListener('click', function () { bas(g, yon); });
    return b;
  }

  function donat(kok) {
    var l = kok.querySelectorAll ? kok.querySelectorAll('input[type=number]:not([data-pm])') : [];
    for (var i = 0; i < l.length; i++) {
      var g = l[i];
      if (!g.parentNode) continue;
      g.setAttribute('data-pm', '1');
      g.parentNode.insertBefore(dugme(g, '−', '#9b1c1c', 'Azalt', -1), g);
      g.parentNode.insertBefore(dugme(g, '+', '#1b7f3b', 'Artır', 1), g.nextSibling);
    }
  }

  function basla() {
    donat(document);
    new MutationObserver(function () { donat(document); }).observe(document.documentElement, { childList: true, subtree: true });
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', basla);
  else basla();
})();
