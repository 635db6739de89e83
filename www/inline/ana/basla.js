// Start of the teacher's app, once every script of the page has loaded: the app's own entries,
// the document package, the account module, the strip, the first screen and the header search.
// Each step stands alone, so one failing add-on never leaves the page empty.

ASIL.sel = sel;
ASIL.cats = cats;
ASIL.home = home;
ASIL.profil = profil;
ASIL.gizlilik = gizlilik;

// Outputs of the exam editor: key and tab title.
var SINAV_CIKTILARI = [
  ['kagitA', 'Sınav kâğıdı (A)'], ['kagitB', 'Sınav kâğıdı (B)'], ['anahtarA', 'Cevap anahtarı (A)'],
  ['anahtarB', 'Cevap anahtarı (B)'], ['optik', 'Optik cevap kâğıdı'], ['analiz', 'Yazılı analiz formu'],
  ['tutanak', 'Ortak sınav tutanağı'], ['sonuc', 'Sınav sonuç çizelgesi'], ['kural', 'MEB kuralları ve kaynaklar']
];

// Entries whose screen belongs to a module are listed only when that module is on the page.
function kendiKayitlar() {
  var T = TALA.T;
  var yz = modul('YZ'), mz = modul('MZ'), bg = modul('BG');
  if (yz && typeof yz.ui === 'function') {
    T.push({ id: 'yazi', kat: 'Yazı Şablonları', baslik: 'Resmî Yazı ve Dilekçe Şablonları', kaynak: 'Resmî Yazışma Yönetmeliği', alan: [], yazi: true });
  }
  if (mz && typeof mz.ui === 'function') {
    T.push({ id: 'mevzuat', kat: 'Mevzuat', baslik: 'Mevzuat Hızlı Başvuru (çevrimdışı)', kaynak: 'MEB yönetmelik özetleri', alan: [], mevzuat: true });
  }
  if (typeof EKRAN.yplan === 'function') {
    T.push({ id: 'yplan', kat: 'Yıllık Plan', baslik: 'Ünitelendirilmiş Yıllık Plan (2026-2027)', kaynak: 'Öğretim programı ve çalışma takvimi', alan: [], yplan: true });
  }
  if (bg && typeof bg.ui === 'function') {
    T.push({ id: 'belge_benzer', kat: 'Yazılı / Sınav', baslik: "PDF'den benzerini oluştur", kaynak: '', alan: [], belge: true });
  }
  if (typeof EKRAN.sinav === 'function') {
    T.push({ id: 'sv_perf', kat: 'Yazılı / Sınav', baslik: 'Performans görevi + dereceli puanlama anahtarı (uygulamalı dersler)', kaynak: '', alan: [], sinav: 'perf' });
    SINAV_CIKTILARI.forEach(function (c) {
      T.push({ id: 'sv_' + c[0], kat: 'Yazılı / Sınav', baslik: c[1], kaynak: '', alan: [], sinav: c[0] });
    });
  }
}

function evGit(gorunum, secenek) {
  var r = TALA.get(gorunum === 'tum' ? 'ev_tum' : 'ev_hatir');
  cur = r;
  land(false);
  var w = isAlani();
  if (gorunum === 'tum') EV.tum(w, secenek || {});
  else EV.hatUI(w);
  ekranaGec();
}

// The document package registers the data-driven templates; they are registered here as well
// (the registry keeps one record per id), so the app lists them even without that module.
function belgePaketi() {
  TALA.evpKaydet('tala');
  var ev = modul('EV');
  if (!ev || typeof ev.init !== 'function') {
    // Without the module, its templates still get their own defaults ("{sinif}", "{ders}", rows).
    var asil = TALA.defaults;
    TALA.defaults = function (t) {
      var f = asil.apply(TALA, arguments);
      return t && t.def ? TALA.defDoldur(t, f, durumOku('ev_last', 'obje') || {}, P) : f;
    };
    return;
  }
  ev.init({
    app: 'tala',
    TALA: TALA,
    P: function () { return P; },
    list: function () { return TALA.T.filter(function (r) { return r && !r.evgo && !r.ozel; }); },
    open: function (id) { cagir('sel', id); },
    go: evGit,
    msg: msg
  });
  TALA.T.unshift(
    { id: 'ev_tum', kat: 'Tüm Evraklar', baslik: 'Tüm Evraklar (kategori / ay / bu ay)', kaynak: '', alan: [], evgo: 'tum' },
    { id: 'ev_hatir', kat: 'Tüm Evraklar', baslik: 'Hatırlatıcılar', kaynak: '', alan: [], evgo: 'hatir' }
  );
}

function hesapModulu() {
  var hs = modul('HS');
  if (!hs || typeof hs.init !== 'function') return;
  hs.init({ app: 'tala', izle: function (k) { return String(k).indexOf('tala_') === 0 && k !== 'tala_open'; } });
  if (typeof hs.paint === 'function') hs.paint();
}

function ozelBelgeler() {
  var oz = modul('OZ');
  if (!oz || typeof oz.init !== 'function') return;
  oz.init({
    app: 'tala',
    get: function () { return durumOku('tala_ozel', 'obje') || { kats: [], items: [], hide: {} }; },
    set: function (st) { return durumYaz('tala_ozel', st); },
    hide: function (id, on) {
      var st = durumOku('tala_ozel', 'obje') || { kats: [], items: [], hide: {} };
      if (!st.hide || typeof st.hide !== 'object') st.hide = {};
      if (on) st.hide[id] = 1; else delete st.hide[id];
      return durumYaz('tala_ozel', st);
    },
    hiddenList: function () {
      var g = gizliler();
      return TALA.T.filter(function (r) { return r && Object.prototype.hasOwnProperty.call(g, r.id); })
        .map(function (r) { return { id: r.id, ad: r.baslik + ' (' + r.kat + ')' }; });
    },
    refresh: function () { cagir('cats'); },
    openKat: function (kat) { bolumAc(kat); },
    mevcut: function (kat) { return TALA.T.some(function (r) { return r && !r.ozel && r.kat === kat; }); },
    onDelete: function (it) { if (it && it.id) durumSil('tala_ozb_' + it.id); },
    msg: msg
  });
}

function aramaGrubu(r) {
  var kat = String(r.kat || '');
  if (kat === 'Yıllık Plan') return 'Yıllık plan';
  if (kat === 'Mevzuat') return 'Mevzuat';
  if (kat === 'Yazı Şablonları') return 'Yazı şablonları';
  if (kat.indexOf('Rapor') >= 0) return 'Raporlar';
  return 'Şablonlar ve formlar';
}

function mevzuatAc(baslik) {
  cagir('sel', 'mevzuat');
  var g = document.querySelector('#work .mz-ara');
  if (!g) return;
  g.value = baslik;
  g.dispatchEvent(new Event('input', { bubbles: true }));
}

function dugmeyeBas(id) {
  var b = document.getElementById(id);
  if (b) b.click();
}

// Entries of the header search, read at its first use.
function aramaDizini() {
  var l = [], gizli = gizliler();
  TALA.T.forEach(function (r) {
    if (!r || !r.id || Object.prototype.hasOwnProperty.call(gizli, r.id)) return;
    l.push({ g: aramaGrubu(r), t: r.baslik, s: r.kat, k: r.id, git: function () { cagir('sel', r.id); } });
  });
  var yz = modul('YZ');
  if (yz && typeof yz.keys === 'function' && TALA.get('yazi')) {
    (yz.keys(yaziSuzgec) || []).forEach(function (ad) {
      l.push({ g: 'Yazı şablonları', t: ad, s: 'Resmî yazı / dilekçe', k: '', git: function () { window.YZ_OPEN = ad; cagir('sel', 'yazi'); } });
    });
  }
  var mz = modul('MZ');
  if (mz && typeof mz.data === 'function' && TALA.get('mevzuat')) {
    var v = mz.data();
    (v.maddeler || []).forEach(function (m) {
      var kaynak = v.kaynaklar && Object.prototype.hasOwnProperty.call(v.kaynaklar, m.k) && v.kaynaklar[m.k] ? v.kaynaklar[m.k].ad : m.k;
      l.push({ g: 'Mevzuat', t: m.m, s: kaynak, k: m.e || '', git: function () { mevzuatAc(m.m); } });
    });
  }
  [['Profilim', 'bProfil'], ['Hesap ve eşitleme', 'bHesap'], ['Gizlilik politikası', 'bGizlilik']].forEach(function (b) {
    if (document.getElementById(b[1])) l.push({ g: 'Bölümler', t: b[0], s: '', k: '', git: function () { dugmeyeBas(b[1]); } });
  });
  return l;
}

function ustDugmeler() {
  var on = function (id, f) { var b = document.getElementById(id); if (b) b.addEventListener('click', f); };
  on('bProfil', function () { cagir('profil'); });
  on('bGizlilik', function () { cagir('gizlilik'); });
  on('bAna', function () { cagir('home'); });
  var ana = document.getElementById('bAna');
  if (ana) ana.addEventListener('keydown', function (e) {
    if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); cagir('home'); }
  });
  on('asideTg', function () {
    var kapali = document.body.classList.toggle('akapali');
    this.setAttribute('aria-expanded', String(!kapali));
  });
  var q = document.getElementById('q');
  if (q) q.addEventListener('input', function () { cagir('cats'); });
  if (dar()) document.body.classList.add('akapali');
}

// Installable app: manifest, icon and service worker when served over HTTP(S); failures do not matter.
function uygulamaDosyalari() {
  if (!/^https?:$/.test(location.protocol)) return;
  document.head.appendChild(h('link', { rel: 'manifest', href: 'manifest.webmanifest' }));
  document.head.appendChild(h('link', { rel: 'icon', href: 'icon-192.png' }));
  if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js').catch(function () {});
}

function adim(f) {
  try { f(); } catch (e) { if (window.console) console.error(e); }
}

function basla() {
  adim(function () {
    var s = h('style', { id: 'doc-stil', text: TALA.stil });
    var ben = document.getElementById('tala-stil');
    document.head.insertBefore(s, ben || null);
  });
  adim(ustDugmeler);
  adim(kendiKayitlar);
  adim(belgePaketi);
  adim(ozelBelgeler);
  adim(hesapModulu);
  adim(function () { cagir('cats'); });
  adim(function () {
    try {
      if (profilEksik()) cagir('profil'); else cagir('home');
    } finally {
      // The first screen opens at the top, header in view; only later screen changes scroll to the work area.
      if (window.scrollTo) window.scrollTo(0, 0);
      var w = document.getElementById('work');
      if (w && !w.firstChild) w.appendChild(h('p', { class: 'err', text: 'Ana ekran açılamadı. Soldaki listeden bir şablon seçebilirsiniz.' }));
    }
  });
  adim(function () { GS.kur({ ust: document.querySelector('header'), kaynak: aramaDizini }); });
  adim(uygulamaDosyalari);
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', basla);
  else setTimeout(basla, 0);
}
