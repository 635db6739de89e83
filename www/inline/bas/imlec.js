// Pointer cursor on everything the user can click, also on elements that only carry a click
// handler. With __pdImlecGenel set the whole page is ours; otherwise only elements that this
// page's scripts create (marked data-pd) are touched, so a host page keeps its own cursors.
(function (w) {
  'use strict';
  var d = w.document;
  if (!d) return;
  var TIK = 'button,a[href],select,summary,label[for],[role=button],[role=tab],[role=link],[role=menuitem],' +
    '[role=option],[onclick],input[type=button],input[type=submit],input[type=reset],input[type=checkbox],' +
    'input[type=radio],input[type=file],input[type=range],input[type=color],input[type=image]';
  var KAPALI = ':disabled,[aria-disabled=true]';

  // Installed once per window; a page written into the same window (document.open) keeps the
  // patched prototypes but loses its style and listeners, so those are put back per document.
  if (w.__pdImlec) { if (w.__pdImlec.belge) w.__pdImlec.belge(); return; }

  var genel = !!w.__pdImlecGenel;
  var hedef = (genel ? '' : '[data-pd]') + ':is(' + TIK + ',[data-pd-imlec])';
  var KURAL = hedef + '{cursor:pointer}' + hedef + ':is(' + KAPALI + '){cursor:not-allowed!important}';

  var dinleyenler = new WeakSet();
  var TIKLAMA = { click: 1, dblclick: 1 };
  var YAZI_DISI = { button: 1, submit: 1, reset: 1, checkbox: 1, radio: 1, file: 1, range: 1, color: 1, image: 1, hidden: 1 };
  var ICERIK = 'button,a[href],input,select,textarea,[role=button]';

  function hatirla(el) {
    if (el && el.nodeType === 1 && el !== el.ownerDocument.documentElement && el !== el.ownerDocument.body) dinleyenler.add(el);
  }

  // A container that holds its own buttons delegates clicks; text fields keep the text cursor.
  function uygun(el) {
    var ad = el.localName;
    if (ad === 'textarea') return false;
    if (ad === 'input' && !YAZI_DISI[(el.getAttribute('type') || 'text').toLowerCase()]) return false;
    if (el.isContentEditable) return false;
    if (el.querySelector && el.querySelector(ICERIK)) return false;
    return true;
  }

  function uzerinde(e) {
    var yol = e.composedPath ? e.composedPath() : [];
    for (var i = 0; i < yol.length; i++) {
      var el = yol[i];
      if (!dinleyenler.has(el)) continue;
      if (uygun(el)) { if (!el.hasAttribute('data-pd-imlec')) el.setAttribute('data-pd-imlec', ''); }
      else if (el.hasAttribute('data-pd-imlec')) el.removeAttribute('data-pd-imlec');
      return;
    }
  }

  var ortakSayfa = null;
  function golgeyeKur(kok) {
    try {
      if (!ortakSayfa) { ortakSayfa = new CSSStyleSheet(); ortakSayfa.replaceSync(KURAL); }
      kok.adoptedStyleSheets = kok.adoptedStyleSheets.concat([ortakSayfa]);
    } catch (h) {
      var st = d.createElement('style');
      st.setAttribute('data-pd-imlec-css', '');
      st.textContent = KURAL;
      kok.appendChild(st);
    }
    kok.addEventListener('mouseover', uzerinde, true);
  }

  function stilEkle() {
    if (d.querySelector('style[data-pd-imlec-css]')) return;
    if (!d.head) { setTimeout(stilEkle, 0); return; }
    var st = d.createElement('style');
    st.setAttribute('data-pd-imlec-css', '');
    st.textContent = KURAL;
    d.head.appendChild(st);
  }

  function belge() {
    stilEkle();
    d.addEventListener('mouseover', uzerinde, true); // the same listener twice is added once
  }

  var ET = w.EventTarget && w.EventTarget.prototype;
  if (ET) {
    var ekle = ET.addEventListener;
    ET.addEventListener = function (tur, dinleyici, secenek) {
      if (TIKLAMA[tur] && dinleyici) hatirla(this);
      return ekle.call(this, tur, dinleyici, secenek);
    };
  }
  [w.HTMLElement, w.SVGElement].forEach(function (S) {
    var o = S && Object.getOwnPropertyDescriptor(S.prototype, 'onclick');
    if (!o || !o.set) return;
    Object.defineProperty(S.prototype, 'onclick', {
      configurable: true, enumerable: o.enumerable, get: o.get,
      set: function (f) { if (f) hatirla(this); o.set.call(this, f); }
    });
  });
  var E = w.Element && w.Element.prototype;
  if (E && E.attachShadow) {
    var golge = E.attachShadow;
    E.attachShadow = function () {
      var kok = golge.apply(this, arguments);
      golgeyeKur(kok);
      return kok;
    };
  }
  if (!genel) {
    // Mark what this page's scripts create, so the rule leaves the host page's own elements alone.
    var D = w.Document && w.Document.prototype;
    ['createElement', 'createElementNS'].forEach(function (ad) {
      var asil = D && D[ad];
      if (!asil) return;
      D[ad] = function () {
        var el = asil.apply(this, arguments);
        try { el.setAttribute('data-pd', ''); } catch (h) { /* not an element that takes attributes */ }
        return el;
      };
    });
  }

  w.__pdImlec = { belge: belge };
  belge();
})(window);
