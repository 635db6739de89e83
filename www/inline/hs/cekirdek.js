// Account synchronisation core (HSC): which keys are tracked, the change times, and one
// synchronisation pass over a given storage, clock and service call. Nothing here touches the page.
var HSC = (function () {
  'use strict';

  var HESAP = 'hs_acct';

  function own(o, k) { return o != null && Object.prototype.hasOwnProperty.call(o, k); }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }

  // The app's rule, narrowed: the module's own keys, the ministry data cache and the backup
  // snapshots never travel, whatever the rule says.
  function izlenir(k, izle) {
    k = String(k);
    if (k.indexOf('hs_') === 0 || k.indexOf('meb_data') === 0 || k.indexOf('_ek20yd_') >= 0) return false;
    if (k === '__proto__' || k === 'constructor') return false;
    try { return typeof izle === 'function' && !!izle(k); } catch (e) { return false; }
  }

  function jsonOku(depo, k) {
    var s;
    try { s = depo.getItem(k); } catch (e) { return null; }
    if (s == null) return null;
    try { return JSON.parse(s); } catch (e) { return null; }
  }

  // Map of key → time stamp; only finite numbers survive.
  function zamanlar(x) {
    var r = Object.create(null);
    if (!kayitMi(x)) return r;
    Object.keys(x).forEach(function (k) {
      if (typeof x[k] === 'number' && isFinite(x[k])) r[k] = x[k];
    });
    return r;
  }
  function duz(m) {
    var r = {};
    Object.keys(m).forEach(function (k) { r[k] = m[k]; });
    return r;
  }

  // The account record, or null when signed out (or unreadable).
  function hesap(depo) {
    var a = jsonOku(depo, HESAP);
    if (!kayitMi(a) || typeof a.token !== 'string' || !a.token) return null;
    return { email: typeof a.email === 'string' ? a.email : '', token: a.token, pushed: zamanlar(a.pushed) };
  }
  function hesapYaz(depo, a) {
    depo.setItem(HESAP, JSON.stringify({ email: a.email, token: a.token, pushed: duz(a.pushed) }));
  }

  function metaAnahtar(app) { return 'hs_meta_' + app; }
  function sonAnahtar(app) { return 'hs_last_' + app; }
  function meta(depo, app) { return zamanlar(jsonOku(depo, metaAnahtar(app))); }
  function metaYaz(depo, app, m) { depo.setItem(metaAnahtar(app), JSON.stringify(duz(m))); }
  function son(depo, app) {
    var n = Number(jsonOku(depo, sonAnahtar(app)));
    return isFinite(n) && n > 0 ? n : 0;
  }

  // A local write of a tracked key: its change time becomes now.
  function damgala(depo, app, k, simdi) {
    var m = meta(depo, app);
    m[k] = simdi;
    metaYaz(depo, app, m);
  }

  // After sign-in: tracked keys without a change time get 1, so they are sent but lose against
  // any copy already on the service.
  function ilkDamga(depo, app, izle) {
    var m = meta(depo, app), n = depo.length || 0, degisti = false;
    for (var i = 0; i < n; i++) {
      var k = depo.key(i);
      if (k != null && izlenir(k, izle) && !own(m, k)) { m[k] = 1; degisti = true; }
    }
    if (degisti) metaYaz(depo, app, m);
  }

  // Changes waiting to be sent: keys changed later than they were last sent or received.
  function bekleyenler(depo, app, izle, a) {
    var m = meta(depo, app);
    return Object.keys(m).filter(function (k) {
      return izlenir(k, izle) && (!own(a.pushed, k) || m[k] > a.pushed[k]);
    }).sort().map(function (k) {
      var v = null;
      try { v = depo.getItem(k); } catch (e) { v = null; }
      return { k: k, v: v, t: m[k] };
    });
  }

  // One pass. o: {depo (unhooked storage), app, izle, esitle(token, {app, since, changes}) → Promise
  // of {changes, now}}. Resolves to {atlandi} or {uygulanan, now}; a failed call rejects and
  // changes nothing, so the changes stay pending.
  function gecis(o) {
    var depo = o.depo, app = o.app;
    var a = hesap(depo);
    if (!a) return Promise.resolve({ atlandi: true });
    var giden = bekleyenler(depo, app, o.izle, a);
    return Promise.resolve(o.esitle(a.token, { app: app, since: son(depo, app), changes: giden })).then(function (r) {
      // Re-read: writes made during the request survive; a sign-out meanwhile drops the answer.
      var b = hesap(depo);
      if (!b || b.token !== a.token) return { uygulanan: 0, now: 0, birakildi: true };
      var m = meta(depo, app), n = 0, eksik = 0;
      giden.forEach(function (c) { b.pushed[c.k] = c.t; });
      (r && Array.isArray(r.changes) ? r.changes : []).forEach(function (c) {
        if (!c || typeof c.k !== 'string' || !izlenir(c.k, o.izle)) return;
        if (typeof c.t !== 'number' || !isFinite(c.t)) return;
        if (c.v !== null && typeof c.v !== 'string') return;
        if (own(m, c.k) && !(c.t > m[c.k])) return;
        try {
          if (c.v === null) depo.removeItem(c.k); else depo.setItem(c.k, c.v);
        } catch (e) { eksik++; return; }
        m[c.k] = c.t;
        b.pushed[c.k] = c.t;
        n++;
      });
      metaYaz(depo, app, m);
      hesapYaz(depo, b);
      // A change that could not be stored comes again with the next pass.
      var now = r && typeof r.now === 'number' && isFinite(r.now) ? r.now : 0;
      if (!eksik && now) depo.setItem(sonAnahtar(app), String(now));
      return { uygulanan: n, now: now, yazilamayan: eksik };
    });
  }

  return {
    HESAP: HESAP, izlenir: izlenir, hesap: hesap, hesapYaz: hesapYaz, meta: meta, metaYaz: metaYaz,
    metaAnahtar: metaAnahtar, sonAnahtar: sonAnahtar, son: son, damgala: damgala, ilkDamga: ilkDamga,
    bekleyenler: bekleyenler, gecis: gecis
  };
})();
