// Entries of the header search (GS), read once at the first search: the menu's sections, the
// official letters, the regulation summaries and the header actions, in this order. Entries of
// screens that are not on the page are left out.

function panelBasBas(id) {
  var b = document.getElementById(id);
  if (b) b.click();
}

function panelAramaDizini() {
  var l = [];
  NAV.forEach(function (g) {
    g.m.forEach(function (m) {
      if (kendi(V, m[0])) l.push({ g: 'Bölümler / modüller', t: m[1], s: g.t, k: m[0], git: function () { go(m[0]); } });
    });
  });
  if (typeof YZ !== 'undefined' && YZ && typeof YZ.keys === 'function' && kendi(V, 'yazi')) {
    (YZ.keys() || []).forEach(function (ad) {
      l.push({ g: 'Yazı şablonları', t: ad, s: 'Resmî yazı / dilekçe', k: '', git: function () { window.YZ_OPEN = ad; go('yazi'); } });
    });
  }
  if (typeof MZ !== 'undefined' && MZ && typeof MZ.data === 'function' && kendi(V, 'mevzuat')) {
    var v = MZ.data() || {};
    (v.maddeler || []).forEach(function (m) {
      var kaynak = v.kaynaklar && kendi(v.kaynaklar, m.k) && v.kaynaklar[m.k] ? v.kaynaklar[m.k].ad : m.k;
      l.push({ g: 'Mevzuat', t: m.m, s: kaynak, k: m.e || '', git: function () {
        go('mevzuat');
        var q = document.querySelector('#work .mz-ara');
        if (q) { q.value = m.m; q.dispatchEvent(new Event('input', { bubbles: true })); }
      } });
    });
  }
  [['Yedekle', 'bYedekle'], ['Geri yükle', 'bGeriYukle'], ['Hesap ve eşitleme', 'bHesap'], ['Gizlilik politikası', 'bGizlilik']].forEach(function (b) {
    l.push({ g: 'Bölümler / modüller', t: b[0], s: '', k: '', git: function () { panelBasBas(b[1]); } });
  });
  return l;
}

function panelAramaKur() {
  if (typeof GS === 'undefined' || !GS || typeof GS.kur !== 'function') return;
  GS.kur({ ust: document.querySelector('header'), kaynak: panelAramaDizini });
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', panelAramaKur);
  else setTimeout(panelAramaKur, 0);
}
