  // ---- Storage of the measurement library: IndexedDB, one transaction per operation. ----

  var SAYFA_PAKETI = 250;

  function dbAc() {
    return new Promise(function (tamam, hata) {
      var idb = null;
      try { idb = g.indexedDB; } catch (e) { idb = null; }
      if (!idb) { hata(new Error('Bu tarayıcı IndexedDB desteklemiyor.')); return; }
      var r;
      try { r = idb.open(DB_ADI, 2); } catch (e) { hata(new Error('Yerel kütüphane açılamadı.')); return; }
      r.onupgradeneeded = function () {
        var db = r.result;
        if (!db.objectStoreNames.contains('books')) db.createObjectStore('books', { keyPath: 'id' });
        if (!db.objectStoreNames.contains('pages')) db.createObjectStore('pages', { keyPath: 'id' }).createIndex('bookId', 'bookId', { unique: false });
        if (!db.objectStoreNames.contains('meta')) db.createObjectStore('meta', { keyPath: 'id' });
      };
      r.onsuccess = function () { tamam(r.result); };
      r.onerror = function () { hata(new Error('Yerel kütüphane açılamadı.')); };
      r.onblocked = function () { hata(new Error('Yerel kütüphane açılamadı.')); };
    });
  }

  // Opens the database, runs fn(stores) in one transaction, closes it. Resolves with what fn put
  // in the box once the transaction has completed.
  function islem(adlar, yaz, fn) {
    if (yaz) bellek = null;
    return dbAc().then(function (db) {
      return new Promise(function (tamam, hata) {
        var kutu = { deger: undefined };
        var tx;
        try {
          tx = db.transaction(adlar, yaz ? 'readwrite' : 'readonly');
          var depolar = {};
          adlar.forEach(function (a) { depolar[a] = tx.objectStore(a); });
          fn(depolar, kutu);
        } catch (e) {
          db.close();
          hata(yaz ? new Error('Kayıt başarısız.') : e);
          return;
        }
        tx.oncomplete = function () { db.close(); tamam(kutu.deger); };
        tx.onerror = tx.onabort = function () {
          db.close();
          hata(yaz ? new Error('Kayıt başarısız.') : new Error((tx.error && tx.error.message) || 'Okunamadı.'));
        };
      });
    });
  }

  function hepsi(ad) {
    return islem([ad], false, function (d, kutu) {
      d[ad].getAll().onsuccess = function (e) { kutu.deger = e.target.result || []; };
    });
  }

  // Books and pages with their normalised text, read once and kept until the next write: reading
  // thousands of pages from IndexedDB takes seconds, a search over them in memory does not.
  var bellek = null;
  function icerik() {
    if (bellek) return bellek;
    var soz = Promise.all([hepsi('books'), hepsi('pages')]).then(function (v) {
      v[1].forEach(function (s) { s.norm = norm(s.text); });
      return { kitaplar: v[0], sayfalar: v[1] };
    });
    soz.catch(function () { if (bellek === soz) bellek = null; });
    bellek = soz;
    return soz;
  }

  function tohumOku() {
    return islem(['meta'], false, function (d, kutu) {
      d.meta.get('seed').onsuccess = function (e) { kutu.deger = e.target.result || null; };
    }).catch(function () { return null; });
  }

  // Writes a set: books in one transaction, pages in transactions of 250, the seed record last.
  // `sil`: ids of books (with their pages) to remove first, e.g. the sample books.
  function setYaz(kayit, tohum, sil, ilerleme) {
    var adim = Promise.resolve();
    if (sil && sil.length) adim = islem(['books', 'pages'], true, function (d) { sil.forEach(function (id) { kitapKaldir(d, id); }); });
    adim = adim.then(function () {
      return islem(['books'], true, function (d) { kayit.kitaplar.forEach(function (b) { d.books.put(b); }); });
    });
    var toplam = kayit.sayfalar.length;
    for (var i = 0; i < toplam; i += SAYFA_PAKETI) {
      (function (bas) {
        adim = adim.then(function () {
          return islem(['pages'], true, function (d) {
            var son = Math.min(toplam, bas + SAYFA_PAKETI);
            for (var j = bas; j < son; j++) d.pages.put(kayit.sayfalar[j]);
          }).then(function () { if (ilerleme) ilerleme(Math.min(toplam, bas + SAYFA_PAKETI), toplam); });
        });
      })(i);
    }
    return adim.then(function () {
      return islem(['meta'], true, function (d) { d.meta.put(tohum); });
    });
  }

  // Removes one book and its pages (walking the bookId index) inside an open transaction.
  function kitapKaldir(d, id) {
    d.books.delete(id);
    d.pages.index('bookId').openKeyCursor(IDBKeyRange.only(id)).onsuccess = function (e) {
      var c = e.target.result;
      if (!c) return;
      d.pages.delete(c.primaryKey);
      c.continue();
    };
  }

  // Deletes a book; a shipped one is remembered in `removed`, so no later seed brings it back.
  function kitapSil(kitap) {
    return islem(['books', 'pages', 'meta'], true, function (d) {
      kitapKaldir(d, kitap.id);
      if (!hazirMi(kitap)) return;
      d.meta.get('seed').onsuccess = function (e) {
        var s = e.target.result || { id: 'seed', version: '', removed: [] };
        var r = Array.isArray(s.removed) ? s.removed.slice() : [];
        if (r.indexOf(kitap.id) < 0) r.push(kitap.id);
        s.removed = r;
        d.meta.put(s);
      };
    });
  }

  function kitapEkle(kitap, sayfalar) {
    return islem(['books', 'pages'], true, function (d) {
      d.books.put(kitap);
      sayfalar.forEach(function (s) { d.pages.put(s); });
    });
  }
