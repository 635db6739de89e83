// Extra-lesson pay core (2/3): weekly hours from the stored timetable and duty weekdays from
// the stored duty chart. Both states belong to other pages: anything of the wrong type, a
// lesson or group gone since the solve, or a day index that is not a stored day is skipped.
(function (EKD) {
  'use strict';

  var metin = EKD.metin, has = EKD.has;
  var HAFTA_ICI = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];

  function nesne(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }
  // A stored state may arrive as its JSON text.
  function durum(v) {
    if (typeof v === 'string') { try { v = JSON.parse(v); } catch (e) { return null; } }
    return nesne(v) ? v : null;
  }
  // Names are keys of plain maps: "__proto__" must stay an ordinary key.
  function koy(o, k, v) { Object.defineProperty(o, k, { value: v, enumerable: true, writable: true, configurable: true }); }
  function ad(v) { return typeof v === 'string' || typeof v === 'number' ? String(v).trim() : ''; }

  // The stored teaching days, weekday numbers by day index (−1 for an unknown name).
  function gunler(st) {
    var s = nesne(st.settings) ? st.settings.days : null;
    var l = typeof s === 'string' ? s.split(',') : Array.isArray(s) ? s : HAFTA_ICI;
    l = l.filter(function (g) { return typeof g === 'string' && g.trim(); });
    if (!l.length) l = HAFTA_ICI;
    return l.map(EKD.gunNo);
  }

  function programdan(v) {
    var st = durum(v), m = {};
    if (!st || !nesne(st.sonuc) || !Array.isArray(st.sonuc.plan)) return m;
    var gl = gunler(st);
    var dersler = Array.isArray(st.lessons) ? st.lessons : [];
    var gruplar = Array.isArray(st.secmeli) ? st.secmeli : [];
    st.sonuc.plan.forEach(function (e) {
      if (!nesne(e) || typeof e.d !== 'number' || !has(gl, e.d) || gl[e.d] < 0) return;
      var len = Number(e.len);
      if (!(len > 0) || !isFinite(len)) return;
      var adlar = [];
      if (typeof e.g === 'number' && e.g >= 0) {
        var G = gruplar[e.g];
        if (!nesne(G) || !Array.isArray(G.dersler)) return;
        G.dersler.forEach(function (c) { if (nesne(c)) adlar.push(ad(c.ogretmen)); });
      } else {
        var L = typeof e.li === 'number' ? dersler[e.li] : null;
        if (!nesne(L)) return;
        metin(typeof L.ogretmen === 'string' ? L.ogretmen : '').split(/[+,]/).forEach(function (x) { adlar.push(x.trim()); });
        adlar.push(ad(L.ogretmen2));
      }
      var gorulen = {};
      adlar.forEach(function (a) {
        var n = EKD.tr(a);
        if (!a || has(gorulen, n)) return;
        koy(gorulen, n, 1);
        if (!has(m, a)) koy(m, a, {});
        m[a][gl[e.d]] = (m[a][gl[e.d]] || 0) + len;
      });
    });
    return m;
  }

  function nobettenGun(v) {
    var st = durum(v), m = {};
    if (!st || !nesne(st.plan)) return m;
    var gl = gunler(st);
    Object.keys(st.plan).forEach(function (id) {
      var p = /^(\d+)\|/.exec(id);
      var di = p ? Number(p[1]) : -1;
      if (!has(gl, di) || gl[di] < 0) return;
      var x = st.plan[id];
      (Array.isArray(x) ? x : [x]).forEach(function (t) {
        var a = nesne(t) ? ad(t.ad) : ad(t);
        if (!a) return;
        if (!has(m, a)) koy(m, a, []);
        if (m[a].indexOf(gl[di]) < 0) m[a].push(gl[di]);
      });
    });
    Object.keys(m).forEach(function (a) { m[a].sort(); });
    return m;
  }

  EKD.programdan = programdan;
  EKD.nobettenGun = nobettenGun;
  EKD.durumOku = durum;
  EKD.koy = koy;
})(EKD);
