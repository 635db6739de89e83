// "← Geri": every button press that changes the screen (its first heading) pushes a history entry.
// Going back rebuilds the screen by pressing a navigation button again (the menu, the template list
// or the header), never a work-area button: those may add, delete or download once more. A screen
// reached from the work area falls back to the nearest earlier navigation screen.
(function (E) {
  'use strict';
  if (typeof document === 'undefined' || !window.history || !history.pushState) return;

  var derinlik = 0, kayitlar = [], ilkImza = '', bekleyen = null, yeniden = false;
  var dugme = TALA.el('button', { type: 'button', id: 'pdGeri', class: 'sec ek20-geri noprint', title: 'Önceki ekrana dön', hidden: '' }, '← Geri');

  function imza() {
    var w = document.getElementById('work');
    var hs = w ? w.querySelectorAll('h1, h2, h3, h4, h5, h6') : [];
    for (var i = 0; i < hs.length; i++) if (!hs[i].closest('#doc')) return hs[i].textContent.replace(/\s+/g, ' ').trim().slice(0, 80);
    return '';
  }

  function alani(b) {
    if (b.closest('.ek20-secici, .ek20-ortu, #doc, [role="dialog"], dialog, [data-ek20-tema], .ek20-tema')) return '';
    if (b.closest('#nav, #cats, .cam-menu, main > aside')) return 'nav';
    if (b.closest('header')) return 'ust';
    if (b.closest('#work')) return 'is';
    return '';
  }

  function css(v) { return window.CSS && CSS.escape ? CSS.escape(v) : String(v).replace(/["\\]/g, '\\$&'); }

  // The button a record stands for, on the screen as drawn now.
  function bul(k) {
    if (k.id) return document.getElementById(k.id);
    if (k.m) return document.querySelector('button[data-m="' + css(k.m) + '"]');
    if (k.did) {
      var l = document.querySelectorAll('button[data-id="' + css(k.did) + '"]');
      for (var i = 0; i < l.length; i++) if (alani(l[i]) === 'nav') return l[i];
    }
    var hepsi = document.querySelectorAll('button');
    for (var j = 0; j < hepsi.length; j++) if (alani(hepsi[j]) === k.alan && hepsi[j].textContent.trim() === k.yazi) return hepsi[j];
    return null;
  }

  function goster() { dugme.hidden = derinlik <= 0; }

  function ana() {
    var hepsi = document.querySelectorAll('header button, #nav button, #cats button, .cam-menu button, main > aside button');
    for (var i = 0; i < hepsi.length; i++) {
      if (ilkImza && alani(hepsi[i]) && hepsi[i] !== dugme && hepsi[i].textContent.trim() === ilkImza) { hepsi[i].click(); return; }
    }
    var b = document.getElementById('bAna');
    if (b) b.click();
    else if (typeof window.dash === 'function') window.dash();
    else if (typeof window.home === 'function') window.home();
  }

  function kur(hedef) {
    yeniden = true;
    try {
      for (var j = Math.min(hedef, kayitlar.length - 1); j >= 1; j--) {
        var k = kayitlar[j];
        if (!k || k.alan === 'is') continue;
        var b = bul(k);
        if (b) { b.click(); return; }
      }
      ana();
    } finally { yeniden = false; bekleyen = null; }
  }

  document.addEventListener('click', function (e) {
    if (yeniden) return;
    var b = e.target && e.target.closest ? e.target.closest('button') : null;
    if (!b) return;
    if (b === dugme) { bekleyen = null; return; }
    var a = alani(b);
    if (!a) return;
    var kayit = { alan: a, id: b.id || '', m: b.getAttribute('data-m') || '', did: b.getAttribute('data-id') || '', yazi: b.textContent.trim().slice(0, 80) };
    // A menu copy presses the real header button inside its own press: the inner one is recorded.
    var once = bekleyen ? bekleyen.once : imza();
    bekleyen = { kayit: kayit, once: once };
    var bu = bekleyen;
    setTimeout(function () {
      if (bekleyen !== bu) return;
      bekleyen = null;
      var simdi = imza();
      if (simdi === bu.once) return;
      derinlik++;
      kayitlar.length = derinlik;
      kayitlar[derinlik] = bu.kayit;
      var yol = E.katla(simdi).replace(/ /g, '-').slice(0, 40);
      try { history.pushState({ ek20geri: derinlik }, '', '#/' + yol); } catch (x) { /* history refused: the button still shows the way */ }
      goster();
    }, 60);
  }, true);

  window.addEventListener('popstate', function (e) {
    var d = e.state && typeof e.state.ek20geri === 'number' ? e.state.ek20geri : null;
    if (d === null) return;
    derinlik = d;
    kur(d);
    goster();
  });

  dugme.addEventListener('click', function () { if (derinlik > 0) history.back(); });

  function yerlestir() {
    var ust = document.querySelector('header');
    if (ust && dugme.parentNode !== ust) ust.insertBefore(dugme, ust.firstChild);
  }

  function basla() {
    ilkImza = imza();
    // After the start sequence: a deep link in the address ("#sablon=…") has been read by then.
    try { history.replaceState({ ek20geri: 0 }, '', location.pathname + location.search); } catch (x) { /* kept as it is */ }
  }
  yerlestir();
  // The first screen is drawn by the start sequence after the page's scripts.
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', function () { setTimeout(basla, 0); });
  else setTimeout(basla, 0);
  E.izle(yerlestir);
})(EK20F);
