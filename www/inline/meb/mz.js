// Regulation quick reference: the active index (embedded MZDEF or a newer "mz_data"), its search
// and the "Mevzuat Hızlı Başvuru" screen. The screen renders into any element it is given.
var MZ = (function (g) {
  'use strict';

  var ANAHTAR = 'mz_data';
  var PORTAL = 'https://www.mevzuat.gov.tr/';
  var BOS = { versiyon: '', not: '', kaynaklar: {}, maddeler: [] };

  function depo() { try { return g.localStorage || null; } catch (e) { return null; } }
  function gomulu() { return typeof g.MZDEF !== 'undefined' && g.MZDEF ? g.MZDEF : BOS; }

  // Read on every use, so a refreshed index serves from the next search on.
  function data() {
    var e = gomulu();
    var d = depo();
    if (!d) return e;
    var s;
    try { s = d.getItem(ANAHTAR); } catch (x) { return e; }
    if (s === null || s === undefined) return e;
    var r = null;
    try { r = JSON.parse(s); } catch (x) { r = null; }
    if (!r || MEBSEKIL.mzSorunlar(r).length) {
      try { d.removeItem(ANAHTAR); } catch (x) { /* nothing to keep */ }
      return e;
    }
    return MEBSEKIL.mzYeniMi(r, e) ? MEBSEKIL.temizleMz(r) : e;
  }

  function kaynakAdi(veri, k) {
    var s = Object.prototype.hasOwnProperty.call(veri.kaynaklar, k) ? veri.kaynaklar[k] : null;
    return s && s.ad ? s.ad : k;
  }

  // Every word of the query must occur in title + summary + keywords + source name.
  function ara(sorgu, kaynakId, veri) {
    veri = veri || data();
    var kelimeler = MEBSEKIL.trKucuk(sorgu).split(/\s+/).filter(Boolean);
    return veri.maddeler.filter(function (m) {
      if (kaynakId && m.k !== kaynakId) return false;
      var metin = MEBSEKIL.trKucuk([m.m, m.o, m.e || '', kaynakAdi(veri, m.k)].join(' '));
      return kelimeler.every(function (w) { return metin.indexOf(w) >= 0; });
    });
  }

  // A newer index from the data service is stored and used from the next search on.
  function yenile() {
    if (typeof SERVIS === 'undefined' || !SERVIS.cevrimici()) return Promise.resolve(false);
    return SERVIS.mevzuat().then(function (r) {
      if (!r || !Array.isArray(r.maddeler) || MEBSEKIL.mzSorunlar(r).length) return false;
      if (!MEBSEKIL.mzYeniMi(r, data())) return false;
      var d = depo();
      if (!d) return false;
      try { d.setItem(ANAHTAR, JSON.stringify(r)); } catch (e) { return false; }
      return true;
    }, function () { return false; });
  }

  function el(doc, ad, sinif, metin) {
    var e = doc.createElement(ad);
    if (sinif) e.className = sinif;
    if (metin !== undefined) e.textContent = metin;
    return e;
  }

  function kart(doc, veri, m) {
    var k = el(doc, 'div', 'mz-kart');
    k.appendChild(el(doc, 'div', 'mz-baslik', m.m));
    k.appendChild(el(doc, 'div', 'mz-kaynak', kaynakAdi(veri, m.k)));
    k.appendChild(el(doc, 'p', 'mz-ozet', m.o));
    var s = Object.prototype.hasOwnProperty.call(veri.kaynaklar, m.k) ? veri.kaynaklar[m.k] : null;
    var a = el(doc, 'a', 'mz-link', 'Güncel resmî metin');
    a.href = MEBSEKIL.guvenliUrl(s && s.url) || PORTAL;
    a.target = '_blank';
    a.rel = 'noopener noreferrer';
    k.appendChild(a);
    return k;
  }

  // The screen's own small style sheet, added once; the interface layer may override it.
  var STIL = '.mz-arac{display:flex;gap:8px;flex-wrap:wrap;margin:8px 0}.mz-ara{flex:1 1 240px;padding:6px}' +
    '.mz-secim{flex:0 1 320px;padding:6px}.mz-sayi{margin:6px 0;opacity:.8}.mz-not{font-size:.9em;opacity:.85}' +
    '.mz-kart{border:1px solid rgba(127,127,127,.35);border-radius:8px;padding:10px 12px;margin:8px 0}' +
    '.mz-baslik{font-weight:600}.mz-kaynak{font-size:.85em;opacity:.75;margin:2px 0 6px}.mz-ozet{margin:0 0 6px}';

  function stilEkle(doc) {
    if (doc.getElementById('mz-stil')) return;
    var st = doc.createElement('style');
    st.id = 'mz-stil';
    st.textContent = STIL;
    (doc.head || doc.documentElement).appendChild(st);
  }

  function ui(kutu) {
    var doc = kutu.ownerDocument;
    stilEkle(doc);
    while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
    var veri = data();
    var ekran = el(doc, 'div', 'mz-ekran');
    ekran.appendChild(el(doc, 'h2', '', 'Mevzuat Hızlı Başvuru'));
    ekran.appendChild(el(doc, 'p', 'mz-not',
      'Özetler uygulamanın kendi ifadesidir; bağlayıcı olan resmî metindir. Karar vermeden önce güncel metni açıp kontrol ediniz. Dizin sürümü: ' + veri.versiyon));
    var satir = el(doc, 'div', 'mz-arac');
    var giris = el(doc, 'input', 'mz-ara');
    giris.type = 'search';
    giris.placeholder = 'Ara…';
    giris.setAttribute('aria-label', 'Mevzuatta ara');
    var secim = el(doc, 'select', 'mz-secim');
    secim.setAttribute('aria-label', 'Mevzuat kaynağı');
    var tum = el(doc, 'option', '', 'Tüm mevzuat');
    tum.value = '';
    secim.appendChild(tum);
    Object.keys(veri.kaynaklar).forEach(function (id) {
      var o = el(doc, 'option', '', kaynakAdi(veri, id));
      o.value = id;
      secim.appendChild(o);
    });
    satir.appendChild(giris);
    satir.appendChild(secim);
    ekran.appendChild(satir);
    var sayi = el(doc, 'div', 'mz-sayi');
    var liste = el(doc, 'div', 'mz-liste');
    ekran.appendChild(sayi);
    ekran.appendChild(liste);
    kutu.appendChild(ekran);

    function goster() {
      var v = data();
      var sonuc = ara(giris.value, secim.value, v);
      sayi.textContent = sonuc.length + ' sonuç';
      while (liste.firstChild) liste.removeChild(liste.firstChild);
      sonuc.forEach(function (m) { liste.appendChild(kart(doc, v, m)); });
    }
    giris.addEventListener('input', goster);
    secim.addEventListener('change', goster);
    goster();
    yenile();
    return kutu;
  }

  return { data: data, ara: ara, ui: ui, yenile: yenile };
})(typeof window !== 'undefined' ? window : this);
