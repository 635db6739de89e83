// Panel frame: the view table V, the menu NAV and its drawing (nav), the single entry go, the
// current key cur, the work area W and the panel's status box msg. Later modules register their
// sections in V (and are then listed in the menu) and wrap these globals by reassigning them.

// Section key → function(work area) drawing it; a menu entry without a view is not shown.
var V = {};

// The menu: groups of [key, caption]. Sections whose view is not registered yet are left out.
var NAV = [
  { t: 'Genel', m: [['dash', 'Gösterge paneli'], ['tum', 'Tüm Evraklar'], ['hatir', 'Hatırlatıcılar'], ['gorev', 'Görevler'],
    ['myler', 'Müdür yardımcıları'], ['takvim', 'Yıllık takvim'], ['profil', 'Okul profili'], ['check', 'Kontrol listeleri']] },
  { t: 'Evrak', m: [['matris', 'Öğretmen evrak takibi'], ['gelen', 'Gelen evrak / süreli yazı'], ['uret', 'Evrak üretici'],
    ['ogrenci', 'Öğrenci listesi'], ['ogretmen', 'Öğretmen listesi'], ['yazi', 'Yazı şablonları'], ['donemrapor', 'Dönem sonu raporları'],
    ['mevzuat', 'Mevzuat hızlı başvuru'], ['belge', "PDF'den benzerini oluştur"]] },
  { t: 'Eğitim-öğretim', m: [['nobet', 'Nöbet planlayıcı'], ['sinav', 'Sınav planlayıcı'], ['kurul', 'Kurullar ve komisyonlar'],
    ['sosyal', 'Sosyal etkinlik ve gezi'], ['proje', 'Projeler'], ['pgorev', 'Proje Görevlendirme'], ['bgh', 'Belirli gün ve haftalar'],
    ['dis', 'Disiplin'], ['rehber', 'Rehberlik işleri'], ['staj', 'İşletmede mesleki eğitim'], ['sok', 'Şube kurulu takibi']] },
  { t: 'İdari ve mali', m: [['mali', 'Mali işler'], ['tas', 'Taşınır'], ['isg', 'İSG ve sivil savunma'], ['oab', 'Okul-Aile Birliği'],
    ['kantin', 'Kantin denetimi'], ['servis', 'Taşıma ve servis'], ['saglik', 'Okul sağlığı']] }
];

// Current section key; "" while the account screen or the privacy text is shown.
var cur = '';
var ilkGecis = true;

function W() { return document.getElementById('work'); }

// Status box at the top of the work area, green or red (an error is an alert), gone after 5 seconds.
var panelMsgSaat = null;
function msg(text, isError) {
  var w = W();
  if (!w) return;
  var m = document.getElementById('msg');
  if (!m) { m = msgAlani(); w.insertBefore(m, w.firstChild); }
  m.textContent = text == null ? '' : String(text);
  m.className = 'msg' + (isError ? ' err' : '');
  m.setAttribute('role', isError ? 'alert' : 'status');
  m.hidden = false;
  clearTimeout(panelMsgSaat);
  panelMsgSaat = setTimeout(function () { if (m.parentNode) m.parentNode.removeChild(m); }, 5000);
}

// Collapsible state under `open`; open unless stored closed.
function acikMi(k) { return !(kendi(D.open, k) && D.open[k] === false); }
function acikYaz(k, on) { D.open[k] = !!on; kaydet(); }

// A <details> block whose state is kept in `open` under k.
function katlanir(k, baslik, icerik, sinif) {
  var d = h('details', { class: sinif || 'blok', open: acikMi(k) ? '' : null }, [h('summary', {}, baslik), icerik]);
  d.addEventListener('toggle', function () { if (d.open !== acikMi(k)) acikYaz(k, d.open); });
  return d;
}

// The area a section belongs to; sections not listed belong to everybody.
function bolumAlani(k) { return kendi(MD.BOLUM_ESLE, k) ? MD.BOLUM_ESLE[k] : ''; }

function nav() {
  var n = document.getElementById('nav');
  if (!n) return;
  while (n.firstChild) n.removeChild(n.firstChild);
  var alanlar = PH.benAlanlari(D);
  NAV.forEach(function (g, i) {
    var ogeler = g.m.filter(function (m) { return kendi(V, m[0]); });
    if (!ogeler.length) return;
    var ul = h('ul', {}, ogeler.map(function (m) {
      var a = bolumAlani(m[0]), disi = alanlar && a && alanlar.indexOf(a) < 0;
      return h('li', {}, h('button', {
        type: 'button', 'data-m': m[0], class: (m[0] === cur ? 'on' : '') + (disi ? ' disi' : '') || null,
        'aria-current': m[0] === cur ? 'page' : null, title: disi ? 'Bu alan sizin görev alanınızda değil' : null
      }, m[1]));
    }));
    n.appendChild(katlanir('g' + i, g.t, ul, 'grp'));
  });
}

// Wraps every data table of the work area in a horizontally scrolling box.
function tablolariSar(w) {
  Array.prototype.forEach.call(w.querySelectorAll('table'), function (t) {
    if (t.parentNode && t.parentNode.classList && t.parentNode.classList.contains('kaydir')) return;
    var k = h('div', { class: 'kaydir' });
    t.parentNode.insertBefore(k, t);
    k.appendChild(t);
  });
}

// The single entry to a section; an unknown key (a stale data-go, a missing add-on) does nothing.
function go(k) {
  if (!kendi(V, k) || typeof V[k] !== 'function') return false;
  cur = k;
  nav();
  var w = isAlani();
  w.appendChild(msgAlani());
  V[k](w);
  tablolariSar(w);
  w.scrollTop = 0;
  if (!ilkGecis && dar() && w.scrollIntoView) w.scrollIntoView({ block: 'start' });
  else if (!dar()) window.scrollTo(0, 0);
  ilkGecis = false;
  return true;
}

// Redraws the current section after a change (keeps nothing else).
function yenile() { if (cur) go(cur); }

// A screen outside the menu (account, privacy): no current key.
function disEkran(ciz) {
  cur = '';
  nav();
  var w = isAlani();
  w.appendChild(msgAlani());
  ciz(w);
  window.scrollTo(0, 0);
}

// Document buttons: a template id and prefilled values, opened by the document screen when present.
function belgeDugmesi(id, degerler, yazi) {
  return h('button', { type: 'button', class: 'sec', 'data-doc': id, 'data-f': JSON.stringify(degerler || {}) }, yazi || 'Belge');
}
function belgeAcTikla(b) {
  var f = {};
  try { f = JSON.parse(b.getAttribute('data-f') || '{}') || {}; } catch (e) { f = {}; }
  if (typeof window.belgeAc === 'function') cagir('belgeAc', b.getAttribute('data-doc'), f);
  else msg('Şablon bulunamadı.', true);
}

function cerceveOlaylari() {
  var n = document.getElementById('nav');
  if (n) n.addEventListener('click', function (e) {
    var b = e.target.closest && e.target.closest('button[data-m]');
    if (b) go(b.getAttribute('data-m'));
  });
  var w = W();
  if (w) w.addEventListener('click', function (e) {
    if (!e.target.closest) return;
    var g = e.target.closest('[data-go]');
    if (g && w.contains(g)) { e.preventDefault(); go(g.getAttribute('data-go')); return; }
    var d = e.target.closest('[data-doc]');
    if (d && w.contains(d)) belgeAcTikla(d);
  });
  var on = function (id, f) { var b = document.getElementById(id); if (b) b.addEventListener('click', f); };
  on('bGizlilik', function () { cagir('gizlilikGoster'); });
  on('bHesap', function () { cagir('hesapGoster'); });
}

// The privacy statement: the app's own privacy page, shown inside the work area.
function gizlilikGoster() {
  disEkran(function (w) {
    w.appendChild(h('h2', {}, 'Gizlilik politikası'));
    w.appendChild(h('iframe', { src: 'gizlilik.html', title: 'Gizlilik politikası', class: 'gizlilik' }));
  });
}

// The account screen of the account module when present.
function hesapGoster() {
  disEkran(function (w) {
    var hs = typeof HS !== 'undefined' ? HS : null;
    if (hs && typeof hs.panel === 'function') hs.panel(w.appendChild(h('div', { class: 'hs-kutu', style: 'max-width:860px' })));
    else w.appendChild(h('p', { class: 'not' }, 'Hesapsız kullanım: verileriniz yalnız bu cihazda saklanır.'));
  });
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', cerceveOlaylari);
  else setTimeout(cerceveOlaylari, 0);
}
