// Interface layer of the vice-principal's app (PDV): warm palette, quick menu for phones, dashboard
// greeting and shortcuts, the "Alan şefliği" group with its two sections, group badges and the
// light-theme lock. Every hook of the panel frame is guarded: without NAV, nav, go or V the layer
// only restyles the page.
var PDV = (function () {
  'use strict';

  if (typeof document === 'undefined') return {};

  var MERHABA = 'Merhaba, bugün ne hazırlayalım?';
  var KAPANIS = 'Çıktı bu cihazda oluşur. Öğrenci kimlik numarası yazmayın.';

  var STIL = [
    ':root{--pd-k:#c2410c;--pd-k2:#0f766e;--pd-z:#fff4ec;--pd-ciz:#f0d2c0}',
    'body{background:var(--pd-z)}',
    'header{background:#fffaf6;border-bottom:1px solid var(--pd-ciz)}',
    'button{min-height:48px;border-radius:14px;background:var(--pd-k);border-color:var(--pd-k);color:#fff;font-weight:700}',
    'button.sec{background:#fff;color:var(--pd-k2);border-color:var(--pd-k2)}',
    '#nav .grp{background:#fff;border:1px solid var(--pd-ciz);border-radius:14px;margin:0 0 8px}',
    '.pd-merhaba{margin:0 0 10px;font-size:22px;font-weight:700}',
    '.pd-hizli{display:grid;grid-template-columns:repeat(auto-fill,minmax(160px,1fr));gap:8px;margin:0 0 14px}',
    '.pd-hizli button{min-height:56px}',
    '.pd-belgeler{display:grid;grid-template-columns:repeat(auto-fill,minmax(220px,1fr));gap:8px;margin:10px 0}',
    '#pdTema,label.pd-tema,.pd-tema{display:none!important}',
    '.pd-alt{display:none}',
    '@media (max-width:800px){.pd-alt{display:grid;grid-template-columns:repeat(4,1fr);gap:4px;position:fixed;left:0;right:0;bottom:0;z-index:40;padding:6px;background:#fffaf6;border-top:1px solid var(--pd-ciz)}body{padding-bottom:70px}}',
    '@media print{.pd-alt,.pd-hizli{display:none!important}}'
  ].join('\n');

  var HIZLI = [['nobet', 'Nöbet planı'], ['uret', 'Evrak üret'], ['beceri', 'Alan şefliği'],
    ['sgorev', 'Sınav görev yazısı'], ['takvim', 'Bu haftanın takvimi'], ['check', 'Kontrol listesi']];
  var BOLUMLER = {
    beceri: ['Beceri eğitimi dosyası', 'Alan şefliği ve koordinatör izleme evrakı. Adlar bu pakete özgüdür.',
      ['be_dagilim', 'be_dekont', 'be_plan', 'be_devam', 'be_gun', 'be_ay', 'be_not', 'be_ziyaret', 'be_fesih']],
    sgorev: ['Sınav görev yazışması', 'Öğretmenin görev isteği ve idarenin izleme listesi.', ['sg_istek', 'sg_izleme']]
  };
  var ROZET = [
    [/öğrenci|devam|nakil/, '🎒', '#fff4d6'], [/personel|öğretmen/, '👩‍🏫', '#e7f8f2'],
    [/yazı|evrak|resm/, '📄', '#fff0e6'], [/nöbet|takvim/, '🕒', '#fff6cc'], [/denetim|kontrol/, '✅', '#e8f8ee'],
    [/rehber/, '💬', '#e6fbf6'], [/alan|sınav/, '🏫', '#fff1e4']
  ];

  function el(id) { return document.getElementById(id); }
  function kucuk(s) { return String(s == null ? '' : s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }
  function fn(ad) { return typeof window[ad] === 'function' ? window[ad] : null; }
  function git(k) { var g = fn('go'); if (g) g(k); }
  function sablon(id) {
    try { return typeof TALA !== 'undefined' && TALA && typeof TALA.get === 'function' ? TALA.get(id) : null; } catch (e) { return null; }
  }
  function hata(e) { if (window.console) console.error(e); }

  // A section replaces the content of the element it is given, else of the work area.
  function alan(w) {
    if (!w || w.nodeType !== 1) w = el('work');
    if (w) while (w.firstChild) w.removeChild(w.firstChild);
    return w;
  }
  function bolum(k) {
    var b = BOLUMLER[k];
    return function (w) {
      w = alan(w);
      if (!w) return;
      w.appendChild(h('h2', { text: b[0] }));
      w.appendChild(h('p', { class: 'aciklama', text: b[1] }));
      var kk = h('div', { class: 'pd-belgeler' });
      b[2].forEach(function (id) {
        var t = sablon(id);
        if (t) kk.appendChild(h('button', { type: 'button', 'data-doc': 'tala:' + id, 'data-f': '{}' }, String(t.baslik || id)));
      });
      w.appendChild(kk);
      w.appendChild(h('p', { class: 'not', text: KAPANIS }));
    };
  }

  function merhaba() {
    var w = el('work');
    if (!w) return;
    if (!w.querySelector('.pd-merhaba')) w.insertBefore(h('p', { class: 'pd-merhaba', text: MERHABA }), w.firstChild);
    var b = w.querySelector('h1, h2, h3');
    if (b && fn('go') && !w.querySelector('.pd-hizli')) {
      var s = h('div', { class: 'pd-hizli noprint' });
      HIZLI.forEach(function (x) {
        s.appendChild(h('button', { type: 'button', class: 'sec', 'data-go': x[0], on: { click: function (e) { e.stopPropagation(); git(x[0]); } } }, x[1]));
      });
      b.parentNode.insertBefore(s, b.nextSibling);
    }
  }

  // A NAV group in the frame's own shape: copied from its first group, arrays or objects alike.
  function grupYap(ad, bolumler) {
    var ilk = Array.isArray(NAV) ? NAV[0] : null;
    var sat = function (b) { return b; };
    if (ilk && !Array.isArray(ilk) && typeof ilk === 'object') {
      var ak = Object.keys(ilk).filter(function (k) { return typeof ilk[k] === 'string'; })[0] || 't';
      var lk = Object.keys(ilk).filter(function (k) { return Array.isArray(ilk[k]); })[0] || 's';
      var ornek = ilk[lk] && ilk[lk][0];
      if (ornek && !Array.isArray(ornek) && typeof ornek === 'object') {
        var kk = Object.keys(ornek).filter(function (k) { return typeof ornek[k] === 'string'; });
        sat = function (b) { var o = {}; o[kk[0] || 'k'] = b[0]; o[kk[1] || 't'] = b[1]; return o; };
      }
      var g = {};
      g[ak] = ad;
      g[lk] = bolumler.map(sat);
      return g;
    }
    return [ad, bolumler];
  }
  function grupEkle() {
    if (typeof NAV === 'undefined' || !Array.isArray(NAV)) return;
    if (JSON.stringify(NAV).indexOf('Alan şefliği') >= 0) return;
    NAV.push(grupYap('Alan şefliği', [['beceri', 'Beceri eğitimi dosyası'], ['sgorev', 'Sınav görev yazışması']]));
  }
  function rozetle() {
    var n = el('nav');
    if (!n) return;
    Array.prototype.forEach.call(n.querySelectorAll('.grp'), function (g) {
      if (g.querySelector('.pd-rozet-grp')) return;
      var bas = g.firstElementChild;
      if (!bas) return;
      var t = kucuk(bas.textContent), r = ROZET.filter(function (x) { return x[0].test(t); })[0] || [null, '📁', '#fff7ef'];
      bas.insertBefore(h('span', { class: 'pd-rozet-grp', 'aria-hidden': 'true', text: r[1] + ' ' }), bas.firstChild);
      bas.style.background = r[2];
    });
  }

  function temaKilidi() {
    try { localStorage.setItem('pd_tema', 'acik'); } catch (e) { /* storage off: the light theme still shows */ }
    document.documentElement.removeAttribute('data-tema');
    if (!el('pd-tema-gizle')) {
      document.head.appendChild(h('style', { id: 'pd-tema-gizle', text: '#pdTema,label.pd-tema,.pd-tema,label[for=pdTema]{display:none!important}' }));
    }
    var t = el('pdTema');
    if (t) t.hidden = true;
    var ek = window.EK && window.EK.tema;
    if (ek && typeof ek === 'object' && !ek.__pd) {
      if (typeof ek.uygula === 'function') ek.uygula = function () { return 'acik'; };
      if (typeof ek.ayarla === 'function') ek.ayarla = function () { return 'acik'; };
      ek.__pd = true;
    }
  }

  function hizliMenu() {
    if (!fn('go') || document.querySelector('nav.pd-alt')) return;
    var b = function (k, ad) { return h('button', { type: 'button', 'data-pd': k, on: { click: function () { git(k); } } }, ad); };
    document.body.appendChild(h('nav', { class: 'pd-alt', 'aria-label': 'Hızlı menü' },
      [b('dash', 'Panel'), b('uret', 'Evrak'), b('takvim', 'Takvim'), b('profil', 'Profil')]));
  }

  function kur() {
    if (!el('pd-vemo-arayuz')) document.head.appendChild(h('style', { id: 'pd-vemo-arayuz', text: STIL }));
    var frame = typeof V !== 'undefined' && V && typeof V === 'object';
    if (frame) {
      Object.keys(BOLUMLER).forEach(function (k) { if (typeof V[k] !== 'function') V[k] = bolum(k); });
      var d = V.dash;
      if (typeof d === 'function' && !d.__pd) {
        V.dash = function () { var r = d.apply(this, arguments); try { merhaba(); } catch (e) { hata(e); } return r; };
        V.dash.__pd = true;
      }
    } else {
      // Before the frame: the page's own start screen gets the greeting.
      var s = fn('dash');
      if (s && !s.__pd) {
        window.dash = function () { var r = s.apply(this, arguments); try { merhaba(); } catch (e) { hata(e); } return r; };
        window.dash.__pd = true;
      }
    }
    grupEkle();
    var n = fn('nav');
    if (n && !n.__pd) {
      window.nav = function () { var r = n.apply(this, arguments); try { rozetle(); } catch (e) { hata(e); } return r; };
      window.nav.__pd = true;
    }
  }

  temaKilidi();
  setTimeout(temaKilidi, 0);
  try { kur(); } catch (e) { hata(e); }
  var basla = function () {
    temaKilidi();
    hizliMenu();
    if (fn('nav') && el('nav')) { try { window.nav(); } catch (e) { hata(e); } }
    if (typeof cur !== 'undefined' && cur === 'dash' && fn('go')) { try { git('dash'); } catch (e) { hata(e); } }
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', basla);
  else basla();

  return { merhaba: merhaba };
})();
