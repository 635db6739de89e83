// Yearly ministry data: the embedded MEBDEF or a newer copy kept under "meb_data", chosen once per
// page load, and the refresh of that copy from the data service.
// Methods hang on MEB as non-enumerable "__" members so the record itself stays plain data.
var MEB = (function (g) {
  'use strict';

  var ANAHTAR = 'meb_data';
  var GOMULU = 'uygulamaya gömülü';
  var SUNUCU = 'sunucudan güncellendi';

  function depo() { try { return g.localStorage || null; } catch (e) { return null; } }

  // The stored copy when it parses and has the right shape; anything else is dropped from storage.
  function saklanan() {
    var d = depo();
    if (!d) return null;
    var s;
    try { s = d.getItem(ANAHTAR); } catch (e) { return null; }
    if (s === null || s === undefined) return null;
    var r = null;
    try { r = JSON.parse(s); } catch (e) { r = null; }
    if (!r || MEBSEKIL.mebSorunlar(r).length) {
      try { d.removeItem(ANAHTAR); } catch (e) { /* nothing to keep */ }
      return null;
    }
    return r;
  }

  // Lists a newer year may leave out read as empty, never as last year's.
  function tamamla(r) {
    ['belirli_aylik', 'sinav_kurallari', 'tubitak_4006_takvim', 'vemo_takvim', 'vemo_bgh', 'sinav_kaynaklari'].forEach(function (k) {
      if (!Array.isArray(r[k])) r[k] = [];
    });
    if (!r.kaynaklar || typeof r.kaynaklar !== 'object') r.kaynaklar = {};
    if (!Array.isArray(r.takvim.bgh)) r.takvim.bgh = [];
    return r;
  }

  var gomulu = typeof g.MEBDEF !== 'undefined' ? g.MEBDEF : null;
  var kayit = saklanan();
  var secilen, kaynak;
  if (kayit && (!gomulu || MEBSEKIL.mebYeniMi(kayit, gomulu))) {
    secilen = tamamla(MEBSEKIL.temizleMeb(kayit));
    kaynak = SUNUCU;
  } else {
    secilen = gomulu || {};
    kaynak = GOMULU;
  }

  var meb = {};
  Object.keys(secilen).forEach(function (k) { meb[k] = secilen[k]; });
  meb.__kaynak = kaynak;

  var yeni = null;       // a newer record that arrived during this page load
  var dinleyenler = [];
  var paneller = [];

  function gizli(ad, deger) { Object.defineProperty(meb, ad, { value: deger, enumerable: false }); }

  function durum() {
    return 'MEB verisi: ' + (meb.yil || '—') + ' eğitim-öğretim yılı, sürüm ' +
      (meb.versiyon === undefined ? 0 : meb.versiyon) + ' (' + meb.__kaynak + ').';
  }

  function bildir() {
    dinleyenler.slice().forEach(function (f) { try { f(yeni); } catch (e) { /* a listener's fault stays its own */ } });
    paneller.forEach(function (p) { if (p.isConnected !== false) ciz(p); });
    if (typeof g.dispatchEvent === 'function' && typeof g.CustomEvent === 'function') {
      g.dispatchEvent(new g.CustomEvent('mebveri'));
    }
  }

  function sakla(r) {
    var d = depo();
    if (!d) return;
    try { d.setItem(ANAHTAR, JSON.stringify(r)); } catch (e) { /* a full store keeps the old copy */ }
  }

  // One refresh: failures are silent and the embedded data stays in use.
  function yenile() {
    if (typeof SERVIS === 'undefined' || !SERVIS.cevrimici()) return Promise.resolve(false);
    return SERVIS.mebGuncel().then(function (r) {
      if (!r || !r.yil || MEBSEKIL.mebSorunlar(r).length) return false;
      var eski = saklanan();
      if (!eski || eski.yil !== r.yil || MEBSEKIL.surumSayi(eski.versiyon) !== MEBSEKIL.surumSayi(r.versiyon)) sakla(r);
      if (!MEBSEKIL.mebYeniMi(r, meb)) return false;
      yeni = r;
      bildir();
      return true;
    }, function () { return false; });
  }

  function uygula() { if (g.location && typeof g.location.reload === 'function') g.location.reload(); }

  // The data line of the account screen, with the offer to apply newer data.
  function ciz(kutu) {
    var doc = kutu.ownerDocument;
    while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
    var p = doc.createElement('p');
    p.className = 'meb-durum';
    p.textContent = durum();
    var kaynakUrl = MEBSEKIL.guvenliUrl(meb.kaynaklar && meb.kaynaklar.takvim);
    if (kaynakUrl) {
      p.appendChild(doc.createTextNode(' '));
      var a = doc.createElement('a');
      a.href = kaynakUrl;
      a.target = '_blank';
      a.rel = 'noopener noreferrer';
      a.textContent = 'Takvim kaynağı';
      p.appendChild(a);
    }
    kutu.appendChild(p);
    if (yeni) {
      var q = doc.createElement('p');
      q.className = 'meb-yeni';
      q.textContent = 'Yeni MEB verisi hazır: ' + yeni.yil + ' eğitim-öğretim yılı, sürüm ' + yeni.versiyon + '. ';
      var b = doc.createElement('button');
      b.type = 'button';
      b.textContent = 'Şimdi uygula';
      b.addEventListener('click', uygula);
      q.appendChild(b);
      kutu.appendChild(q);
    }
  }

  gizli('__durum', durum);
  gizli('__ek', function () { return yeni ? ' • Yeni MEB verisi hazır' : ''; });
  gizli('__yeni', function () { return yeni; });
  gizli('__yenile', yenile);
  gizli('__uygula', uygula);
  gizli('__dinle', function (f) { if (typeof f === 'function') dinleyenler.push(f); });
  gizli('__panel', function (kutu) {
    if (paneller.indexOf(kutu) < 0) paneller.push(kutu);
    ciz(kutu);
    return kutu;
  });

  // About 800 ms after start and on every return online; only in a page, never under a bare loader.
  if (typeof g.addEventListener === 'function') {
    setTimeout(yenile, 800);
    g.addEventListener('online', function () { yenile(); });
  }

  return meb;
})(typeof window !== 'undefined' ? window : this);
