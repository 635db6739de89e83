// Page basics of the teacher's app: element factory, status line, print orientation, stored
// state, file names and downloads. Top-level functions, so later scripts can wrap them.

// Element factory. User text only ever becomes text nodes or attribute values, never markup.
function h(tag, attrs, children) {
  var el = document.createElement(tag);
  attrs = attrs || {};
  Object.keys(attrs).forEach(function (k) {
    var v = attrs[k];
    if (k === 'on') {
      Object.keys(v || {}).forEach(function (ev) { el.addEventListener(ev, v[ev]); });
    } else if (k === 'text') {
      el.textContent = v == null ? '' : String(v);
    } else if (v != null && v !== false) {
      // false leaves the attribute out: disabled="false" would still disable.
      el.setAttribute(k, String(v));
    }
  });
  (function ekle(c) {
    if (Array.isArray(c)) { c.forEach(ekle); return; }
    if (!c) return;
    el.appendChild(typeof c === 'object' && c.nodeType ? c : document.createTextNode(String(c)));
  })(children);
  return el;
}

var msgSaat = null;

// Status line of the current screen; screens of other modules may have none, so one is made.
function msg(text, isError) {
  var m = document.getElementById('msg');
  if (!m) {
    var w = document.getElementById('work');
    if (!w) return;
    m = msgAlani();
    w.insertBefore(m, w.firstChild);
  }
  m.textContent = text == null ? '' : String(text);
  m.className = 'msg' + (isError ? ' err' : '');
  m.setAttribute('role', isError ? 'alert' : 'status');
  m.hidden = false;
  clearTimeout(msgSaat);
  msgSaat = setTimeout(function () { m.hidden = true; }, 6000);
}

function msgAlani() { return h('div', { id: 'msg', class: 'msg noprint', 'aria-live': 'polite', hidden: '' }); }

// Landscape printing for the screens that need it (the annual plan).
function land(on) {
  var s = document.getElementById('pland');
  if (on && !s) document.head.appendChild(h('style', { id: 'pland', text: '@page{size:A4 landscape;margin:8mm}' }));
  else if (!on && s) s.parentNode.removeChild(s);
}

function depo() {
  try { return window.localStorage || null; } catch (e) { return null; }
}

// A stored JSON value of the expected shape ('obje' or 'dizi'), else null: a value that does not
// parse or has the wrong shape counts as absent.
function durumOku(anahtar, tur) {
  var d = depo(), s = null;
  if (!d) return null;
  try { s = d.getItem(anahtar); } catch (e) { return null; }
  if (s == null) return null;
  var v;
  try { v = JSON.parse(s); } catch (e) { return null; }
  if (tur === 'dizi') return Array.isArray(v) ? v : null;
  if (tur === 'obje') return v && typeof v === 'object' && !Array.isArray(v) ? v : null;
  return v;
}

function depoHatasi(e) {
  var ad = e && e.name;
  if (ad === 'QuotaExceededError' || ad === 'NS_ERROR_DOM_QUOTA_REACHED' || (e && (e.code === 22 || e.code === 1014))) {
    return 'tarayıcının depolama alanı dolu. Kullanmadığınız kayıtları silip yeniden deneyin.';
  }
  if (ad === 'SecurityError') return 'tarayıcı bu sayfanın kayıt tutmasına izin vermiyor.';
  return 'tarayıcı depolaması yazılamadı.';
}

// Every state write goes through here: a failed write is reported and never passes for saved.
function durumYaz(anahtar, deger) {
  var d = depo();
  try {
    if (!d) throw { name: 'SecurityError' };
    d.setItem(anahtar, JSON.stringify(deger));
    return true;
  } catch (e) {
    msg('Kaydedilemedi: ' + depoHatasi(e), true);
    return false;
  }
}

function durumSil(anahtar) {
  var d = depo();
  try {
    if (!d) throw { name: 'SecurityError' };
    d.removeItem(anahtar);
    return true;
  } catch (e) {
    msg('Silinemedi: ' + depoHatasi(e), true);
    return false;
  }
}

// Download name: title + date (dd.mm.yyyy), unsafe runs to one space, white space to "_".
function dosyaAdi(baslik, tarih, uzanti) {
  var s = (baslik == null ? '' : String(baslik)) + ' ' + TALA.trDate(tarih == null ? '' : String(tarih));
  s = s.replace(/[^\wçğıöşüâîûÇĞİÖŞÜÂÎÛ .\-]+/g, ' ').replace(/\s+/g, '_');
  return uzanti ? s + '.' + uzanti : s;
}

// Hands bytes to the browser as a download; nothing goes through the server.
function indir(veri, ad, tur) {
  var blob = veri instanceof Blob ? veri : new Blob([veri], { type: tur || 'application/octet-stream' });
  var url = URL.createObjectURL(blob);
  var a = h('a', { href: url, download: ad, hidden: '' });
  document.body.appendChild(a);
  a.click();
  a.parentNode.removeChild(a);
  setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
}

var DOCX_TURU = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';

function wordIndir(bloklar, ad) {
  indir(TALA.toDocx(bloklar), ad, DOCX_TURU);
  msg('Word dosyası indirildi: ' + ad);
}

function dar() {
  return window.matchMedia ? window.matchMedia('(max-width: 800px)').matches : window.innerWidth <= 800;
}

// Clears the work area for a new screen.
function isAlani() {
  var w = document.getElementById('work');
  while (w.firstChild) w.removeChild(w.firstChild);
  clearTimeout(msgSaat);
  return w;
}

// After a screen opened on a narrow window: strip closed again, work area in view.
function ekranaGec() {
  if (!dar()) return;
  document.body.classList.add('akapali');
  var t = document.getElementById('asideTg');
  if (t) t.setAttribute('aria-expanded', 'false');
  var w = document.getElementById('work');
  if (w) window.scrollTo(0, Math.max(0, w.getBoundingClientRect().top + window.pageYOffset - 70));
}

// The page's own screen functions as this page defined them; filled once the page's scripts have
// run, before any add-on wraps them.
var ASIL = {};

// Calls a page function through its current (possibly wrapped) global; when a wrapper of a later
// module throws, the page's own function still does the job.
function cagir(ad) {
  var args = Array.prototype.slice.call(arguments, 1);
  try {
    return window[ad].apply(window, args);
  } catch (e) {
    if (window.console) console.error(e);
    if (typeof ASIL[ad] === 'function' && ASIL[ad] !== window[ad]) return ASIL[ad].apply(window, args);
    throw e;
  }
}
