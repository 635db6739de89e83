// Side menu of both apps: moves the app's own strip (#nav of the panel, or the template list
// "main > aside") into a floating glass panel on wide screens and a bottom drawer on phones, and
// mirrors the header buttons at its foot. Stores only the expanded/collapsed choice (pd-cam-uyg).
(function () {
  'use strict';

  if (typeof document === 'undefined') return;

  var ANAHTAR = 'pd-cam-uyg';
  var GENIS = '(min-width: 801px)';
  var KAPAT_SECICI = 'li > button[data-id], button[data-m]';
  var UST = [
    ['pdGeri', null, '←'], ['bProfil', 'Profilim', '👤'], ['bHesap', 'Hesap', '☁'], ['bGizlilik', 'Gizlilik', '🔒'],
    ['bGiz', 'Gizlilik', '🔒'], ['ek20YdAc', 'Yedek', '🗂'], ['bYedek', 'Yedekle', '💾'], ['bGeri', 'Geri yükle', '📥'],
    ['gsBtn', 'Genel arama', '🔍']
  ];

  function kucuk(s) { return String(s == null ? '' : s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }
  // Turkish lower-casing, plus the header search's inflected-form rule when it is on the page.
  function uyar(metin, q) {
    if (kucuk(metin).indexOf(q) >= 0) return true;
    var gs = window.GS;
    return !!(gs && typeof gs.uyar === 'function' && typeof gs.norm === 'function' &&
      gs.norm(q).split(' ').filter(Boolean).every(function (w) { return gs.uyar(gs.norm(metin), w); }));
  }
  function yap(tag, attrs, text) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (text != null) e.textContent = text;
    return e;
  }
  function oku() { try { return localStorage.getItem(ANAHTAR); } catch (e) { return null; } }
  function yaz(v) { try { localStorage.setItem(ANAHTAR, v); } catch (e) { /* storage off: the choice lasts this visit */ } }

  function kur() {
    if (document.querySelector('.cam-menu')) return;
    var serit = document.getElementById('nav'), kip = 'grp';
    if (!serit) { serit = document.querySelector('main > aside'); kip = 'cat'; }
    if (!serit) return;

    var kok = document.documentElement, mq = window.matchMedia ? window.matchMedia(GENIS) : null;
    var genis = function () { return mq ? mq.matches : window.innerWidth > 800; };

    // Title: the heading's first text, else its text without the version, else the page title.
    var h1 = document.querySelector('header h1'), baslik = '', surum = '';
    if (h1) {
      for (var n = h1.firstChild; n && !baslik; n = n.nextSibling) if (n.nodeType === 3 && n.textContent.trim()) baslik = n.textContent.trim();
      var sm = h1.querySelector('small');
      if (!baslik) { var k = h1.cloneNode(true), ks = k.querySelector('small'); if (ks) ks.remove(); baslik = k.textContent.trim(); }
      if (sm) surum = sm.textContent.replace(/\s+/g, '');
    }
    if (!baslik) baslik = document.title.split('–')[0].trim();

    kok.classList.add('cam-uyg');
    var masa = function () {
      var kapali = oku() === 'kapali';
      kok.classList.toggle('cam-masa-acik', !kapali);
      kok.classList.toggle('cam-masa-kapali', kapali);
      daralt.setAttribute('aria-label', kapali ? 'Menüyü genişlet' : 'Menüyü daralt');
      daralt.title = daralt.getAttribute('aria-label');
    };

    var ortu = yap('div', { class: 'cam-ortu' });
    ortu.hidden = true;
    var fab = yap('button', { type: 'button', class: 'cam-fab', 'aria-label': 'Menüyü aç', 'aria-expanded': 'false' }, '☰');
    var menu = yap('aside', { class: 'cam-menu', 'aria-label': 'Uygulama menüsü' });
    var bas = yap('div', { class: 'cam-bas' });
    var logo = yap('span', { class: 'cam-logo', 'aria-hidden': 'true' }, baslik.charAt(0));
    var ad = yap('span', { class: 'cam-ad' });
    ad.appendChild(yap('strong', {}, baslik));
    if (surum) ad.appendChild(yap('small', {}, surum));
    var daralt = yap('button', { type: 'button', class: 'cam-daralt' }, '⟨');
    var kapat = yap('button', { type: 'button', class: 'cam-kapat', 'aria-label': 'Menüyü kapat' }, '✕');
    bas.appendChild(logo); bas.appendChild(ad); bas.appendChild(daralt); bas.appendChild(kapat);
    menu.appendChild(bas);

    var ara = null;
    if (kip === 'grp') {
      var ak = yap('div', { class: 'cam-ara' });
      ara = yap('input', { type: 'search', placeholder: 'Menüde ara', 'aria-label': 'Menüde ara', autocomplete: 'off' });
      var temizle = yap('button', { type: 'button', class: 'cam-ara-temizle', 'aria-label': 'Aramayı temizle' }, '×');
      temizle.addEventListener('click', function () { ara.value = ''; suz(); ara.focus(); });
      ara.addEventListener('input', suz);
      ak.appendChild(ara); ak.appendChild(temizle);
      menu.appendChild(ak);
    }
    var alan = yap('div', { class: 'cam-nav', role: 'navigation' });
    alan.appendChild(serit);
    menu.appendChild(alan);
    var alt = yap('ul', { class: 'cam-alt' });
    menu.appendChild(alt);
    document.body.appendChild(ortu);
    document.body.appendChild(fab);
    document.body.appendChild(menu);

    function cekmece(ac) {
      kok.classList.toggle('cam-cekmece-acik', ac);
      ortu.hidden = !ac;
      fab.setAttribute('aria-expanded', String(ac));
      fab.setAttribute('aria-label', ac ? 'Menüyü kapat' : 'Menüyü aç');
      if (ac) kapat.focus();
    }
    daralt.addEventListener('click', function () { yaz(oku() === 'kapali' ? 'acik' : 'kapali'); masa(); });
    fab.addEventListener('click', function () { cekmece(!kok.classList.contains('cam-cekmece-acik')); });
    kapat.addEventListener('click', function () { cekmece(false); });
    ortu.addEventListener('click', function () { cekmece(false); });
    document.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' && kok.classList.contains('cam-cekmece-acik')) cekmece(false);
    });
    serit.addEventListener('click', function (e) {
      var b = e.target && e.target.closest ? e.target.closest(KAPAT_SECICI) : null;
      if (b && serit.contains(b) && !genis()) setTimeout(function () { cekmece(false); }, 60);
    });

    // Search: items whose text holds the query stay, groups left empty hide.
    function suz() {
      if (!ara) return;
      var q = kucuk(ara.value).trim();
      serit.classList.toggle('cam-filtre', !!q);
      Array.prototype.forEach.call(serit.querySelectorAll('.grp'), function (g) {
        var gorunur = 0;
        Array.prototype.forEach.call(g.querySelectorAll('li'), function (li) {
          var ok = !q || uyar(li.textContent, q);
          li.hidden = !ok;
          if (ok) gorunur++;
        });
        g.hidden = !!q && !gorunur;
      });
    }
    if (ara && typeof MutationObserver === 'function') {
      new MutationObserver(function () { if (ara.value.trim()) suz(); }).observe(serit, { childList: true });
    }

    // Foot rows: "Bölümler" (collapsed only), then the header buttons that exist, one privacy row.
    var sonAlt = '';
    function satir(sinif, ikon, etiket, fn, title) {
      var li = yap('li', { class: sinif });
      var b = yap('button', { type: 'button', title: title || etiket, 'aria-label': title || etiket });
      b.appendChild(yap('span', { class: 'cam-ikon', 'aria-hidden': 'true' }, ikon));
      b.appendChild(yap('span', { class: 'cam-etiket' }, etiket));
      b.addEventListener('click', fn);
      li.appendChild(b);
      return li;
    }
    function altKur() {
      var satirlar = [['Bölümler', '☰', 'cam-bolumler', null]], giz = false;
      UST.forEach(function (u) {
        var el = document.getElementById(u[0]);
        if (!el || menu.contains(el)) return;
        if (u[0] === 'bGizlilik' || u[0] === 'bGiz') { if (giz) return; giz = true; }
        var etiket = u[1] || (el.textContent.replace(/^[^A-Za-zÇĞİÖŞÜçğıöşü]+/, '').trim() || 'Geri');
        var title = u[0] === 'bHesap' ? (el.textContent.trim() || etiket) : etiket;
        satirlar.push([etiket, u[2], 'cam-ust', el, title]);
      });
      var imza = JSON.stringify(satirlar.map(function (s) { return [s[0], s[4] || '']; }));
      if (imza === sonAlt) return;
      sonAlt = imza;
      while (alt.firstChild) alt.removeChild(alt.firstChild);
      satirlar.forEach(function (s) {
        if (!s[3]) {
          alt.appendChild(satir('cam-bolumler', s[1], s[0], function () { yaz('acik'); masa(); }));
          return;
        }
        var hedef = s[3];
        alt.appendChild(satir(s[2], s[1], s[0], function () {
          if (!genis()) cekmece(false);
          hedef.click();
        }, s[4]));
      });
    }
    altKur();
    window.addEventListener('load', altKur);
    var ust = document.querySelector('header'), altSaat = 0;
    if (ust && typeof MutationObserver === 'function') {
      new MutationObserver(function () { clearTimeout(altSaat); altSaat = setTimeout(altKur, 80); })
        .observe(ust, { childList: true, subtree: true, characterData: true, attributes: true });
    }

    // An install banner keeps the floating button and the drawer above it.
    function pwa() {
      var p = document.getElementById('pwaKur'), v = 0;
      if (p && p.offsetParent !== null && getComputedStyle(p).display !== 'none') v = p.getBoundingClientRect().height + 12;
      kok.style.setProperty('--cam-pwa', Math.round(v) + 'px');
    }
    pwa();
    if (typeof MutationObserver === 'function') new MutationObserver(pwa).observe(document.body, { childList: true });
    window.addEventListener('resize', pwa);
    setInterval(pwa, 1500);

    function boyut() {
      if (genis()) { cekmece(false); masa(); }
      else { kok.classList.remove('cam-masa-acik', 'cam-masa-kapali'); }
    }
    masa();
    boyut();
    if (mq) {
      if (mq.addEventListener) mq.addEventListener('change', boyut);
      else if (mq.addListener) mq.addListener(boyut);
    }
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
  else kur();
})();
