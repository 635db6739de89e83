  // ---- The full set from the yearly data refresh ----

  var yenilemeSozu = null;

  function hex(buf) {
    return Array.prototype.map.call(new Uint8Array(buf), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
  }

  // Yearly data may name a set {seedVersion, sha256}; when it differs from the stored seed, the set is
  // fetched from the data service, checked (digest, shape, counts) and written. Failures are silent
  // and keep what is stored. Resolves true when a set was written.
  function setYenile(olcme) {
    if (!olcme || typeof olcme.seedVersion !== 'string' || !olcme.seedVersion || /^ornek-/.test(olcme.seedVersion) ||
        !/^[0-9a-f]{64}$/i.test(yazi(olcme.sha256))) return Promise.resolve(false);
    if (yenilemeSozu) return yenilemeSozu;
    var S = typeof SERVIS !== 'undefined' ? SERVIS : null;
    if (!S || typeof S.adres !== 'function' || !g.crypto || !g.crypto.subtle) return Promise.resolve(false);
    var soz = (tohumSozu || Promise.resolve()).catch(function () {}).then(tohumOku).then(function (onceki) {
      if (onceki && onceki.version === olcme.seedVersion) return false;
      if (typeof S.cevrimici === 'function' && !S.cevrimici()) return false;
      var url = S.adres('veri', '/data/olcme-kitaplar.json.gz');
      return g.fetch(url, { method: 'GET', cache: 'no-store', credentials: 'omit', referrerPolicy: 'no-referrer' }).then(function (y) {
        if (!y.ok) throw new Error('hata ' + y.status);
        return y.arrayBuffer();
      }).then(function (buf) {
        return g.crypto.subtle.digest('SHA-256', buf).then(function (ozet) {
          if (hex(ozet) !== olcme.sha256.toLowerCase()) throw new Error('özet tutmuyor');
          return gzJson(new g.Response(buf));
        });
      }).then(function (veri) {
        if (setDogrula(veri) || veri.seedVersion !== olcme.seedVersion || veri.ornek) throw new Error('biçim');
        return setiYukle(veri, onceki, null, { sha256: olcme.sha256.toLowerCase() });
      });
    }).catch(function () { return false; }).then(function (r) {
      yenilemeSozu = null;
      if (r && ekran && ekran.panel.isConnected) sekme('kitap');
      return r;
    });
    yenilemeSozu = soz;
    return soz;
  }

  // ---- Registration in the host page ----

  function talaKaydi() {
    if (!TALA.get || !TALA.get(TALA_ID)) {
      TALA.T.push({
        id: TALA_ID, kat: 'Ölçme ve Değerlendirme', baslik: BASLIK,
        kaynak: 'ODSGM sınıf içi ölçme kılavuzları hazır yüklü · ek PDF isteğe bağlı', alan: [], olcmeKutuphane: true
      });
    }
    var asil = g.sel;
    if (typeof asil !== 'function' || asil.__olcme) return;
    var sar = function (id) {
      if (id === TALA_ID) { ac(); return; }
      return asil.apply(this, arguments);
    };
    sar.__olcme = true;
    g.sel = sar;
  }

  // A navigation group shaped like the panel's own first group: its title field, its list of
  // sections, and sections as [key, caption] pairs or as objects with key and caption fields.
  function navGrubu(ornek) {
    if (!ornek || typeof ornek !== 'object') return null;
    var ad = null, liste = null;
    Object.keys(ornek).forEach(function (k) {
      if (Array.isArray(ornek[k]) && liste === null) liste = k;
      else if (typeof ornek[k] === 'string' && ad === null) ad = k;
    });
    var ilk = liste && ornek[liste][0];
    var bolum = null;
    if (Array.isArray(ilk)) bolum = ['olcme_kutuphane', BASLIK];
    else if (ilk && typeof ilk === 'object') {
      var alanlar = Object.keys(ilk).filter(function (k) { return typeof ilk[k] === 'string'; });
      if (alanlar.length >= 2) { bolum = {}; bolum[alanlar[0]] = 'olcme_kutuphane'; bolum[alanlar[1]] = BASLIK; }
    }
    if (!ad || !bolum) return null;
    var grup = {};
    grup[ad] = 'Ölçme ve Değerlendirme';
    grup[liste] = [bolum];
    return grup;
  }

  // The panel's section, only once its navigation and view table exist.
  function panelKaydi() {
    var V = g.V, NAV = g.NAV;
    if (!V || typeof V !== 'object' || !Array.isArray(NAV)) return;
    if (JSON.stringify(NAV).indexOf('"olcme_kutuphane"') >= 0) return;
    var grup = navGrubu(NAV[0]);
    if (!grup) return;
    if (typeof V.olcme_kutuphane !== 'function') V.olcme_kutuphane = function (alan) { ac(alan); };
    NAV.push(grup);
    if (typeof g.nav === 'function') { try { g.nav(); } catch (e) { /* the panel redraws later */ } }
  }

  function kur() {
    if (typeof g.document === 'undefined') return; // pure use (tests): no page, no storage
    try {
      if (panelMi()) panelKaydi();
      else if (typeof TALA !== 'undefined' && Array.isArray(TALA.T)) talaKaydi();
    } catch (e) { if (g.console) g.console.error(e); }
    // Seeding runs in the background at every start; a failure is shown when the library opens.
    ensureSeed().catch(function () {}).then(function () {
      if (typeof MEB === 'undefined' || !MEB) return;
      if (MEB.olcme) setYenile(MEB.olcme);
      if (typeof MEB.__dinle === 'function') MEB.__dinle(function (r) { if (r && r.olcme) setYenile(r.olcme); });
    });
  }
