  // ---- Seeding the shipped set into IndexedDB ----

  var tohumSozu = null;
  var hedefKitap = HEDEF_KITAP;
  var ornekYuklu = false;

  // gzip JSON of a response, through the browser's own decompression stream.
  function gzJson(yanit) {
    if (typeof g.DecompressionStream !== 'function') throw new Error('Bu tarayıcı hazır indeksi açamıyor (gzip).');
    var akis = yanit.body.pipeThrough(new g.DecompressionStream('gzip'));
    return new g.Response(akis).text().then(function (t) { return JSON.parse(t); });
  }

  function tohumKaydi(veri, kayit, kaldirilan, ek) {
    var t = {
      id: 'seed', version: kayit.surum, removed: kaldirilan, bookCount: +veri.bookCount || kayit.kitaplar.length,
      pageCount: +veri.pageCount || 0, activityCount: +veri.activityCount || 0, sourceList: yazi(veri.sourceList),
      ornek: kayit.ornek
    };
    Object.keys(ek || {}).forEach(function (k) { t[k] = ek[k]; });
    return t;
  }

  function bilgiAl(tohum) {
    if (!tohum) return;
    if (tohum.bookCount > 0) hedefKitap = tohum.bookCount;
    ornekYuklu = !!tohum.ornek;
  }

  // Writes a parsed set unless the stored seed already has its version; a stored full set is
  // never replaced by the shipped sample. Returns true when something was written.
  function setiYukle(veri, onceki, ilerleme, ek) {
    var kaldirilan = onceki && Array.isArray(onceki.removed) ? onceki.removed.slice() : [];
    var surum = yazi(veri && veri.seedVersion) || VARSAYILAN_SURUM;
    if (onceki && onceki.version === surum) { bilgiAl(onceki); return Promise.resolve(false); }
    if (veri.ornek && onceki && onceki.version && !onceki.ornek) { bilgiAl(onceki); return Promise.resolve(false); }
    var kayit = tohumKayitlari(veri, kaldirilan);
    if (ilerleme) ilerleme(0, kayit.sayfalar.length);
    var silinecek = kayit.ornek ? Promise.resolve([]) : hepsi('books').then(function (l) {
      return l.filter(ornekMi).map(function (b) { return b.id; });
    });
    return silinecek.then(function (sil) {
      var t = tohumKaydi(veri, kayit, kaldirilan, ek);
      return setYaz(kayit, t, sil, ilerleme).then(function () { bilgiAl(t); return true; });
    });
  }

  function tohumla(ilerleme) {
    return tohumOku().then(function (onceki) {
      return g.fetch(DOSYA).then(function (y) {
        if (!y.ok) throw new Error('Hazır kılavuz indeksi bulunamadı.');
        return gzJson(y);
      }).then(function (veri) {
        if (!veri || typeof veri !== 'object' || !Array.isArray(veri.books)) throw new Error('Hazır kılavuz indeksi okunamadı.');
        return setiYukle(veri, onceki, ilerleme);
      });
    });
  }

  // Concurrent calls share one attempt; a failed attempt is forgotten so the next call retries.
  function ensureSeed(ilerleme) {
    if (tohumSozu) return tohumSozu;
    var soz = tohumla(ilerleme).catch(function (e) {
      if (tohumSozu === soz) tohumSozu = null;
      throw e;
    });
    tohumSozu = soz;
    return soz;
  }
