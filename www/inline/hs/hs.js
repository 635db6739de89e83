// Account and synchronisation (HS): the storage hook, the passes and their triggers, sign-in,
// sign-out and deletion, the header status and the screen "Hesap ve eşitleme". The token travels
// only in request headers; it is never shown or written anywhere but the account record.
var HS = (function (g) {
  'use strict';

  // Base of the maker's data and account service: a reserved placeholder host until the real one is
  // fixed. Tests (and a local service) set their own base through SERVIS_AYAR before the page loads.
  var VERI_ADRESI = 'https://hizmet.lavora.example';
  if (typeof SERVIS !== 'undefined' && !SERVIS.ayar().veri) {
    try { SERVIS.ayarla({ veri: VERI_ADRESI }); } catch (e) { /* the constant is a valid https address */ }
  }

  var HESAPSIZ = '☁ Hesapsız (yalnız bu cihaz)';
  var ls = null;
  try { ls = g.localStorage || null; } catch (e) { ls = null; }
  var SP = g.Storage && g.Storage.prototype;
  var asilAl = SP && SP.getItem, asilYaz = SP && SP.setItem, asilSil = SP && SP.removeItem;

  // The module's own storage access, past the hook: never time-stamped.
  var ham = {
    getItem: function (k) { return asilAl.call(ls, k); },
    setItem: function (k, v) { asilYaz.call(ls, k, v); },
    removeItem: function (k) { asilSil.call(ls, k); },
    key: function (i) { return ls.key(i); }
  };
  Object.defineProperty(ham, 'length', { get: function () { return ls ? ls.length : 0; } });

  var app = '', izle = null, uygulandi = null, kuruldu = false;
  var bekleme = null, calisiyor = false, durum = '', ekran = null, silOnay = false, silSaat = null;

  function hesap() { return ls ? HSC.hesap(ham) : null; }
  function servisVar() { return typeof SERVIS !== 'undefined'; }

  // ---- storage hook ----

  function izlenen(depo, k) { return depo === ls && izle && HSC.izlenir(k, izle); }

  function kanca() {
    if (!SP || !ls || SP.setItem.__hs) return;
    var set = function (k, v) {
      var bu = izlenen(this, String(k));
      var once = bu ? asilAl.call(this, String(k)) : null;
      var r = asilYaz.apply(this, arguments);
      if (bu && once !== String(v)) yerelYazim(String(k));
      return r;
    };
    var sil = function (k) {
      var bu = izlenen(this, String(k));
      var once = bu ? asilAl.call(this, String(k)) : null;
      var r = asilSil.apply(this, arguments);
      if (bu && once !== null) yerelYazim(String(k));
      return r;
    };
    set.__hs = sil.__hs = true;
    SP.setItem = set;
    SP.removeItem = sil;
  }

  function yerelYazim(k) {
    try { HSC.damgala(ham, app, k, Date.now()); } catch (e) { return; }
    if (!hesap()) return;
    clearTimeout(bekleme);
    bekleme = setTimeout(sync, 4000);
  }

  // ---- passes ----

  function yenidenYukle() {
    var a = g.document && g.document.activeElement;
    if (a && /^(INPUT|TEXTAREA|SELECT)$/.test(a.tagName)) {
      a.addEventListener('blur', function () { g.location.reload(); }, { once: true });
    } else {
      g.location.reload();
    }
  }

  function saat() {
    try { return new Date().toLocaleString('tr-TR'); } catch (e) { return new Date().toString(); }
  }

  function sync() {
    if (!app || calisiyor || !hesap() || !servisVar() || !SERVIS.cevrimici()) return Promise.resolve(false);
    calisiyor = true;
    return HSC.gecis({ depo: ham, app: app, izle: izle, esitle: SERVIS.esitle }).then(function (r) {
      calisiyor = false;
      if (r.atlandi || r.birakildi) { paint(); return false; }
      durum = 'Son eşitleme: ' + saat();
      if (r.uygulanan > 0) {
        if (uygulandi) { try { uygulandi(r); } catch (e) { if (g.console) g.console.error(e); } } else yenidenYukle();
      }
      paint();
      return true;
    }, function (e) {
      calisiyor = false;
      var t = e && e.message ? String(e.message) : String(e);
      durum = 'Eşitleme hatası: ' + t;
      if (t.indexOf('Oturum') >= 0) ham.removeItem(HSC.HESAP);
      paint();
      return false;
    });
  }

  // ---- account actions ----

  function oturumAc(yeni, eposta, sifre) {
    if (!servisVar()) return Promise.resolve(false);
    durum = 'Bekleyin…';
    paint();
    return (yeni ? SERVIS.kayit : SERVIS.giris)(eposta, sifre).then(function (r) {
      HSC.hesapYaz(ham, { email: r.email, token: r.token, pushed: {} });
      ham.setItem(HSC.sonAnahtar(app), '0');
      HSC.ilkDamga(ham, app, izle);
      durum = 'Giriş yapıldı.';
      paint();
      return sync();
    }, function (e) {
      durum = e && e.message ? String(e.message) : String(e);
      paint();
      return false;
    });
  }

  function cikisYap() {
    var a = hesap();
    if (a && servisVar()) SERVIS.cikis(a.token);
    ham.removeItem(HSC.HESAP);
    durum = 'Çıkış yapıldı. Veriler bu cihazda duruyor.';
    paint();
  }

  function hesabiSil() {
    var a = hesap();
    if (!a) return;
    if (!silOnay) {
      silOnay = true;
      clearTimeout(silSaat);
      silSaat = setTimeout(function () { silOnay = false; paint(); }, 3000);
      paint();
      return;
    }
    silOnay = false;
    clearTimeout(silSaat);
    SERVIS.hesapSil(a.token).then(function () {
      ham.removeItem(HSC.HESAP);
      durum = 'Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.';
      paint();
    }, function (e) {
      durum = e && e.message ? String(e.message) : String(e);
      paint();
    });
  }

  // ---- drawing ----

  function el(tag, ozellik, metin) {
    var e = g.document.createElement(tag);
    Object.keys(ozellik || {}).forEach(function (k) { e.setAttribute(k, ozellik[k]); });
    if (metin != null) e.textContent = String(metin);
    return e;
  }
  function dugme(metin, f, sinif) {
    var b = el('button', { type: 'button', class: sinif || 'sec' }, metin);
    b.addEventListener('click', f);
    return b;
  }

  function ciz() {
    if (!ekran) return;
    var eposta = ekran.querySelector('input[type=email]'), sifre = ekran.querySelector('input[type=password]');
    var eskiE = eposta ? eposta.value : '', eskiS = sifre ? sifre.value : '';
    while (ekran.firstChild) ekran.removeChild(ekran.firstChild);
    ekran.appendChild(el('h2', {}, 'Hesap ve eşitleme'));
    var meb = el('div', { class: 'hs-meb' });
    ekran.appendChild(meb);
    if (typeof MEB !== 'undefined' && typeof MEB.__panel === 'function') MEB.__panel(meb);
    ekran.appendChild(el('p', { class: 'aciklama' }, 'Hesap isteğe bağlıdır. Hesapsız kullanımda tüm bilgiler yalnızca bu cihazda kalır. Hesap açarsanız verileriniz yalnızca kendi hesabınıza, şifreli bağlantıyla gönderilir ve telefon ile bilgisayar arasında eşitlenir.'));
    var a = hesap();
    if (a) {
      ekran.appendChild(el('p', { class: 'hs-giris' }, 'Giriş yapıldı: ' + a.email));
      var bar = el('div', { class: 'bar' });
      bar.appendChild(dugme('Şimdi eşitle', function () {
        durum = servisVar() && !SERVIS.cevrimici() ? 'İnternet bağlantısı yok; bağlantı gelince eşitlenir.' : 'Eşitleniyor…';
        paint();
        sync();
      }, ' '));
      bar.appendChild(dugme('Çıkış yap', cikisYap));
      bar.appendChild(dugme(silOnay ? 'Sunucudaki tüm verileriniz silinsin mi? Tekrar basın' : 'Hesabı sil', hesabiSil, 'sec tehlike'));
      ekran.appendChild(bar);
    } else {
      var form = el('div', { class: 'form hs-form' });
      var l1 = el('label', { class: 'alan' }, 'E-posta');
      var e1 = el('input', { type: 'email', placeholder: 'E-posta', autocomplete: 'username' });
      e1.value = eskiE;
      l1.appendChild(e1);
      var l2 = el('label', { class: 'alan' }, 'Şifre');
      var e2 = el('input', { type: 'password', placeholder: 'Şifre (en az 8 karakter)', autocomplete: 'current-password' });
      e2.value = eskiS;
      l2.appendChild(e2);
      form.appendChild(l1);
      form.appendChild(l2);
      ekran.appendChild(form);
      var bar2 = el('div', { class: 'bar' });
      bar2.appendChild(dugme('Giriş yap', function () { oturumAc(false, e1.value, e2.value); }, ' '));
      bar2.appendChild(dugme('Hesap oluştur', function () { oturumAc(true, e1.value, e2.value); }));
      ekran.appendChild(bar2);
    }
    ekran.appendChild(el('p', { class: 'hs-durum', role: 'status' }, durum));
    ekran.appendChild(el('p', { class: 'not' }, 'Hakkında: ' + (g.document.title || '')));
  }

  function paint() {
    if (!g.document) return;
    var b = g.document.getElementById('bHesap');
    if (b) {
      var a = hesap();
      var ek = typeof MEB !== 'undefined' && typeof MEB.__ek === 'function' ? MEB.__ek() : '';
      b.textContent = (a ? '☁ ' + a.email : HESAPSIZ) + ek;
    }
    if (ekran && !ekran.isConnected) ekran = null;
    ciz();
  }

  // Draws the screen into its own box inside the given element and remembers it.
  function panel(kutu) {
    if (!kutu) return null;
    silOnay = false;
    ekran = el('div', { class: 'hs-ekran' });
    kutu.appendChild(ekran);
    ciz();
    return ekran;
  }

  // The teacher's app: the header gains the status button, which opens the screen in the work area.
  function talaDugmesi() {
    var d = g.document;
    if (!d || d.getElementById('bHesap')) return;
    var nav = d.querySelector('header .ust-btn');
    if (!nav) return;
    var b = el('button', { type: 'button', id: 'bHesap', class: 'sec' }, '☁ Hesap');
    nav.insertBefore(b, d.getElementById('bGizlilik'));
    b.addEventListener('click', function () {
      if ('cur' in g) g.cur = null;
      if (typeof g.land === 'function') g.land(false);
      var w = typeof g.isAlani === 'function' ? g.isAlani() : d.getElementById('work');
      if (!w) return;
      panel(w);
      if (typeof g.ekranaGec === 'function') g.ekranaGec();
    });
  }

  function init(ayar) {
    if (kuruldu || !ayar || !ayar.app) return;
    kuruldu = true;
    app = String(ayar.app);
    izle = typeof ayar.izle === 'function' ? ayar.izle : function () { return false; };
    uygulandi = typeof ayar.uygulandi === 'function' ? ayar.uygulandi : null;
    kanca();
    if (app === 'tala') talaDugmesi();
    if (typeof MEB !== 'undefined' && typeof MEB.__dinle === 'function') MEB.__dinle(paint);
    if (typeof g.addEventListener === 'function') {
      g.addEventListener('online', function () { sync(); });
      setInterval(sync, 60000);
      setTimeout(sync, 800);
    }
  }

  return { init: init, panel: panel, paint: paint, sync: sync };
})(typeof window !== 'undefined' ? window : this);
