// Sample files of the own documents in IndexedDB: database "ozel_dosya_" + app code, version 1,
// one store "f" without key path; key = file id, value {blob, ad, tur}. The files never leave the device.
(function () {
  'use strict';
  if (typeof OZ === 'undefined') return;

  var baglanti = {};

  function ac() {
    var ad = 'ozel_dosya_' + (OZ.app || 'tala');
    if (baglanti[ad]) return baglanti[ad];
    var soz = new Promise(function (tamam, hata) {
      if (typeof indexedDB === 'undefined' || !indexedDB) { hata(new Error('tarayıcı dosya saklamayı desteklemiyor')); return; }
      var r = indexedDB.open(ad, 1);
      r.onupgradeneeded = function () { if (!r.result.objectStoreNames.contains('f')) r.result.createObjectStore('f'); };
      r.onsuccess = function () { tamam(r.result); };
      r.onerror = function () { hata(r.error || new Error('dosya deposu açılamadı')); };
      r.onblocked = function () { hata(new Error('dosya deposu başka bir sekmede kullanılıyor')); };
    });
    baglanti[ad] = soz;
    soz.catch(function () { if (baglanti[ad] === soz) delete baglanti[ad]; });
    return soz;
  }

  function islem(kip, is) {
    return ac().then(function (db) {
      return new Promise(function (tamam, hata) {
        var tx = db.transaction('f', kip), sonuc;
        var st = tx.objectStore('f');
        var r = is(st);
        if (r) r.onsuccess = function () { sonuc = r.result; };
        tx.oncomplete = function () { tamam(sonuc); };
        tx.onerror = function () { hata(tx.error || new Error('dosya deposu yazılamadı')); };
        tx.onabort = function () { hata(tx.error || new Error('dosya deposu yazılamadı')); };
      });
    });
  }

  OZ.dosyaYaz = function (fid, blob, ad, tur) {
    return islem('readwrite', function (st) { return st.put({ blob: blob, ad: String(ad || ''), tur: String(tur || '') }, fid); });
  };
  OZ.dosyaAl = function (fid) {
    return islem('readonly', function (st) { return st.get(fid); }).then(function (v) {
      return v && v.blob instanceof Blob ? v : null;
    });
  };
  OZ.dosyaSil = function (fid) { return islem('readwrite', function (st) { return st.delete(fid); }); };
  OZ.dosyaKimlikleri = function () { return islem('readonly', function (st) { return st.getAllKeys(); }); };

  function base64(blob) {
    return blob.arrayBuffer().then(function (b) {
      var u = new Uint8Array(b), s = '';
      for (var i = 0; i < u.length; i += 0x8000) s += String.fromCharCode.apply(null, u.subarray(i, i + 0x8000));
      return btoa(s);
    });
  }

  // Every file the documents refer to, as {fid: {ad, tur, veri}}; a missing file is skipped.
  OZ.dosyalar = function () {
    var st = OZ.st(), out = {};
    return st.items.reduce(function (p, it) {
      if (!it.dosya) return p;
      return p.then(function () { return OZ.dosyaAl(it.dosya.fid); }).then(function (v) {
        if (!v) return;
        return base64(v.blob).then(function (veri) { out[it.dosya.fid] = { ad: v.ad || it.dosya.ad, tur: v.tur || it.dosya.tur, veri: veri }; });
      });
    }, Promise.resolve()).then(function () { return out; });
  };

  // Files no document refers to any more (a page closed before a removal was final) are deleted.
  // The state is read only when there are files, so a start without any creates nothing.
  OZ.supur = function () {
    return OZ.dosyaKimlikleri().then(function (l) {
      if (!l || !l.length) return;
      var kullanilan = OZ.kullanilanlar(OZ.st());
      return Promise.all(l.filter(function (k) { return !Object.prototype.hasOwnProperty.call(kullanilan, k); }).map(OZ.dosyaSil));
    });
  };
})();
