// ↑ ↓ on every row of a line list in the work area (rows with an input and a "−" button): moving
// swaps the values with the neighbouring row and tells both inputs, so their owners save. Hidden in print.
(function () {
  'use strict';
  if (typeof document === 'undefined' || typeof EK20 === 'undefined') return;

  var EKSI = '−';

  function eksiDugmesi(s) {
    for (var i = 0; i < s.children.length; i++) {
      var c = s.children[i];
      if (c.tagName === 'BUTTON' && c.textContent.trim() === EKSI) return c;
    }
    return null;
  }
  function girdi(s) {
    for (var i = 0; i < s.children.length; i++) {
      var c = s.children[i];
      if (c.tagName === 'INPUT' && (c.type === 'text' || c.type === '')) return c;
    }
    return null;
  }
  function satirMi(s) { return !!s && s.nodeType === 1 && !!girdi(s) && !!eksiDugmesi(s); }

  function bildir(i) {
    i.dispatchEvent(new Event('input', { bubbles: true }));
    // Plus-minus lists of the panel save on "change".
    i.dispatchEvent(new Event('change', { bubbles: true }));
  }

  function tasi(s, yon) {
    var k = yon < 0 ? s.previousElementSibling : s.nextElementSibling;
    if (!satirMi(k)) return;
    var a = girdi(s), b = girdi(k);
    var v = a.value;
    a.value = b.value;
    b.value = v;
    bildir(a);
    // A list that redraws on the first event still hears the second through the detached input.
    bildir(b);
    if (b.isConnected) b.focus();
  }

  function ok(yazi, baslik, s, yon) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'sec kucuk ek21-ok noprint';
    b.title = baslik;
    b.setAttribute('aria-label', baslik);
    b.textContent = yazi;
    b.addEventListener('click', function () { tasi(s, yon); });
    return b;
  }

  function tara() {
    var w = document.getElementById('work');
    if (!w) return;
    Array.prototype.forEach.call(w.querySelectorAll('.liste-satir'), function (s) {
      if (s.hasAttribute('data-ek21') || !satirMi(s)) return;
      s.setAttribute('data-ek21', '1');
      var eksi = eksiDugmesi(s);
      s.insertBefore(ok('↑', 'Yukarı taşı', s, -1), eksi);
      s.insertBefore(ok('↓', 'Aşağı taşı', s, 1), eksi);
    });
  }

  EK20.kaydet('oklar', function () {
    var st = document.createElement('style');
    st.id = 'ek21-stil';
    st.textContent = '@media print{.ek21-ok{display:none!important}}';
    (document.head || document.documentElement).appendChild(st);
    EK20.gozle(tara);
  });
})();
