// Shared modules, each configured only when it is on the page: the document package ("Tüm
// Evraklar", "Hatırlatıcılar", the weekly card), the similar-document tool, the own documents and
// the account module. Their sections join the menu only then.

function panelModul(ad) { return typeof window[ad] !== 'undefined' && window[ad] ? window[ad] : null; }

// The profile handed to every template: the stored one, the user as the name, the job title as
// the branch and the current school year.
function panelProfil() {
  var p = D.profil || {};
  return { ad: p.my || '', brans: 'Müdür Yardımcısı', okul: p.okul || '', mudur: p.mudur || '', il: p.il || '', ilce: p.ilce || '',
    detsis: p.detsis || '', egitimYili: PH.egitimYili() };
}

// The generator's template list when the generator is on the page.
function panelSablonlari() { return typeof uretListesi === 'function' ? cagir('uretListesi') || [] : []; }

function panelBelgeAc(id) {
  if (typeof window.belgeAc === 'function') cagir('belgeAc', id, {});
  else msg('Şablon bulunamadı.', true);
}

function panelBelgePaketi() {
  var ev = panelModul('EV');
  if (!ev || typeof ev.init !== 'function') return;
  ev.init({
    app: 'vemo', TALA: TALA, P: panelProfil, list: panelSablonlari, open: panelBelgeAc, msg: msg,
    go: function (g, o) { evSecenek = o || {}; go(g === 'tum' ? 'tum' : 'hatir'); }
  });
  V.tum = function (w) { var k = h('div'); w.appendChild(k); ev.tum(k, evSecenek || {}); evSecenek = null; };
  V.hatir = function (w) { var k = h('div'); w.appendChild(k); ev.hatUI(k); };
}
var evSecenek = null;

function panelBenzerBelge() {
  var bg = panelModul('BG');
  if (!bg || typeof bg.ui !== 'function') return;
  V.belge = function (w) {
    bg.ui(w, { h: h, msg: msg, P: panelProfil(), key: 'vemo_belge', docx: true, sinav: false, baslik: "PDF'den benzerini oluştur" });
  };
}

function panelOzelBelgeler() {
  var oz = panelModul('OZ');
  if (!oz || typeof oz.init !== 'function') return;
  var durum = function () {
    if (!D.oz || typeof D.oz !== 'object') D.oz = { kats: [], items: [], hide: {} };
    return D.oz;
  };
  oz.init({
    app: 'vemo',
    get: durum,
    set: function (st) { D.oz = st; return kaydet(); },
    hide: function (id, on) {
      if (on) D.hide['tpl:' + id] = 1; else delete D.hide['tpl:' + id];
      return kaydet();
    },
    hiddenList: function () {
      return Object.keys(D.hide).filter(function (k) { return k.indexOf('tpl:') === 0; }).map(function (k) { return { id: k.slice(4), ad: k.slice(4) }; });
    },
    refresh: function () { yenile(); },
    onDelete: function (it) { if (it && it.id) durumSil('vemo_ozb_' + it.id); },
    msg: msg
  });
}

function panelHesap() {
  var hs = panelModul('HS');
  if (!hs || typeof hs.init !== 'function') return;
  hs.init({ app: 'vemo', izle: function (k) { return k === 'vemo_v1'; } });
  if (typeof hs.paint === 'function') hs.paint();
}

function panelModulleri() {
  [panelBelgePaketi, panelBenzerBelge, panelOzelBelgeler, panelHesap].forEach(function (f) {
    try { f(); } catch (e) { if (window.console) console.error(e); }
  });
}

// Before the start sequence draws the first screen, so the menu lists the modules' sections.
panelModulleri();
