// Duty roster core (2/5): the solve (`NBC.solve`): randomised greedy filling over several
// tries, each balanced by `dengele` (moves and swaps that keep every rule) and scored by
// empty slots and the spread of fairness points; and the duty counts (`loads`).
(function (NBC) {
  'use strict';

  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var dizi = Array.isArray, sayi = Number, sonlu = isFinite, yazi = String, Harita = Map, Kume = Set;
  var SONSUZ = 1 / 0, tavan = Math.ceil, taban = Math.floor, enAzi = Math.min;

  var EPS = NBC.EPS;
  var DEVRE_NO = { tam: 0, sabah: 1, ogle: 2 };

  // 32-bit xorshift; the middle shift is arithmetic on the signed value.
  function rastgele(tohum) {
    var x = (sayi(tohum) >>> 0) | 0;
    if (x === 0) x = 1;
    return function () {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      return (x >>> 0) / 4294967296;
    };
  }

  // Everything one solve or balance looks up again and again, computed once: slots and their
  // weights, teachers by name, and eligibility by teacher, day, shift and pass.
  function baglam(st) {
    var D = NBC.gunler(st), P = (st && dizi(st.places)) ? st.places : [];
    var T = (st && dizi(st.teachers)) ? st.teachers : [];
    var S = NBC.slots(st);
    var sw = new Float64Array(S.length), sDv = new Int8Array(S.length);
    S.forEach(function (s, i) { sw[i] = NBC.slotW(st, s); sDv[i] = DEVRE_NO[NBC.devre(P[s.pi])]; });
    var adlar = [], adNo = new Harita(), tAd = new Int32Array(T.length);
    T.forEach(function (t, ti) {
      var ad = t && NBC.metin(t.ad);
      if (!ad || !ad.trim()) { tAd[ti] = -1; return; }
      if (!adNo.has(ad)) { adNo.set(ad, adlar.length); adlar.push(ad); }
      tAd[ti] = adNo.get(ad);
    });
    var nD = D.length;
    var memo = new Array(T.length * nD * 6);
    var yerOrnek = [{ devre: 'tam' }, { devre: 'sabah' }, { devre: 'ogle' }];
    function uyDv(ti, di, dv, pass) {
      var k = ((ti * nD + di) * 3 + dv) * 2 + (pass === 2 ? 1 : 0);
      var r = memo[k];
      if (r === undefined) r = memo[k] = NBC.why(T[ti], D[di], di, yerOrnek[dv], st, pass);
      return r;
    }
    return {
      st: st, D: D, nD: nD, P: P, nP: P.length, T: T, S: S, sw: sw, adlar: adlar, adNo: adNo, tAd: tAd,
      maxG: NBC.enCokGunluk(st),
      uy: function (ti, si, pass) { return uyDv(ti, S[si].di, sDv[si], pass); },
      uyDv: uyDv,
    };
  }

  // Teacher rows of the pool, one per name.
  function havuzSatirlari(B) {
    var l = [], gorulen = new Kume();
    NBC.havuz(B.st).forEach(function (t) {
      var ti = B.T.indexOf(t);
      if (ti < 0 || gorulen.has(B.tAd[ti])) return;
      gorulen.add(B.tAd[ti]);
      l.push(ti);
    });
    return l;
  }

  function dengeleB(B, plan, havuzTi) {
    var n = havuzTi.length;
    if (n < 2) return plan;
    var nD = B.nD, S = B.S, sw = B.sw, maxG = B.maxG;
    var kNo = new Harita();
    havuzTi.forEach(function (ti, k) { kNo.set(B.adlar[B.tAd[ti]], k); });
    var pts = new Float64Array(n), cnt = new Int32Array(n), gun = new Int32Array(n * nD), mx = new Float64Array(n);
    var tut = havuzTi.map(function () { return []; });
    havuzTi.forEach(function (ti, k) { mx[k] = NBC.enCok(B.st, B.T[ti], 99); });
    S.forEach(function (s, si) {
      var ad = plan[s.id];
      if (ad === undefined || !kNo.has(ad)) return;
      var k = kNo.get(ad);
      pts[k] += sw[si]; cnt[k]++; gun[k * nD + s.di]++; tut[k].push(si);
    });
    function ver(k, si) {
      var l = tut[k], j = l.length;
      while (j > 0 && l[j - 1] > si) j--;
      l.splice(j, 0, si);
      pts[k] += sw[si]; cnt[k]++; gun[k * nD + S[si].di]++;
      plan[S[si].id] = B.adlar[B.tAd[havuzTi[k]]];
    }
    function al(k, si) {
      var l = tut[k];
      l.splice(l.indexOf(si), 1);
      pts[k] -= sw[si]; cnt[k]--; gun[k * nD + S[si].di]--;
    }
    function alabilir(k, si) {
      return !B.uy(havuzTi[k], si, 1) && gun[k * nD + S[si].di] < maxG && cnt[k] < mx[k];
    }
    var sira = havuzTi.map(function (_, k) { return k; });
    for (var it = 0; it < 4000; it++) {
      sira.sort(function (a, b) { return pts[b] - pts[a] || a - b; });
      if (pts[sira[0]] - pts[sira[n - 1]] < EPS) break;
      var degisti = false;
      dis: for (var a = 0; a < n; a++) {
        var A = sira[a];
        for (var b = n - 1; b > a; b--) {
          var Bk = sira[b];
          var gap = pts[A] - pts[Bk];
          if (gap < EPS) break;
          var lA = tut[A], lB = tut[Bk], i, j, x, y;
          // Move: a weight-0 slot narrows nothing, so it never moves.
          for (i = 0; i < lA.length; i++) {
            x = lA[i];
            if (sw[x] > EPS && sw[x] < gap - EPS && alabilir(Bk, x)) {
              al(A, x); ver(Bk, x); degisti = true; break dis;
            }
          }
          for (i = 0; i < lA.length; i++) {
            x = lA[i];
            var sx = S[x];
            for (j = 0; j < lB.length; j++) {
              y = lB[j];
              var sy = S[y], d = sw[x] - sw[y];
              if (!(d > EPS && d < gap - EPS)) continue;
              if (sx.di === sy.di && sx.pi === sy.pi) continue;
              var ayni = sx.di === sy.di ? 1 : 0;
              if (B.uy(havuzTi[A], y, 1) || B.uy(havuzTi[Bk], x, 1)) continue;
              if (gun[A * nD + sy.di] - ayni >= maxG || gun[Bk * nD + sx.di] - ayni >= maxG) continue;
              al(A, x); al(Bk, y); ver(A, y); ver(Bk, x); degisti = true; break dis;
            }
          }
        }
      }
      if (!degisti) break;
    }
    return plan;
  }

  function dengele(st, plan) {
    var B = baglam(st);
    return dengeleB(B, plan, havuzSatirlari(B));
  }

  function puanFarki(B, plan, havuzTi) {
    if (!havuzTi.length) return 0;
    var p = new Harita();
    havuzTi.forEach(function (ti) { p.set(B.adlar[B.tAd[ti]], 0); });
    B.S.forEach(function (s, si) {
      var ad = plan[s.id];
      if (ad !== undefined && p.has(ad)) p.set(ad, p.get(ad) + B.sw[si]);
    });
    var en = SONSUZ, ek = -SONSUZ;
    p.forEach(function (v) { if (v < en) en = v; if (v > ek) ek = v; });
    return ek - en;
  }

  // Duty-count spread over the teachers who hold a duty or could take a full-day one.
  function sayiFarki(B, plan, adayAd) {
    var c = new Harita();
    adayAd.forEach(function (a) { c.set(a, 0); });
    B.S.forEach(function (s) {
      var ad = plan[s.id];
      if (ad !== undefined) c.set(ad, (c.get(ad) || 0) + 1);
    });
    if (!c.size) return 0;
    var en = SONSUZ, ek = -SONSUZ;
    c.forEach(function (v) { if (v < en) en = v; if (v > ek) ek = v; });
    return ek - en;
  }

  function solve(st, ops) {
    ops = ops || {};
    var B = baglam(st), a = (st && st.settings) || {};
    var S = B.S, T = B.T, nD = B.nD, nP = B.nP, nA = B.adlar.length, maxG = B.maxG;
    var tries = NBC.sayiAyar(ops.tries);
    if (tries === null || tries < 1) tries = NBC.sayiAyar(a.tries);
    if (tries === null || tries < 1) tries = 40;
    tries = enAzi(taban(tries), 10000);
    var seed = NBC.sayiAyar(ops.seed);
    if (seed === null) seed = 11;
    var adil = a.adil !== false, azDers = a.azDersGunu !== false, sadece = a.sadeceDersGunu !== false;

    var adli = [];
    for (var ti = 0; ti < T.length; ti++) if (B.tAd[ti] >= 0) adli.push(ti);
    var mx = new Float64Array(T.length), enAz = new Float64Array(T.length), ders = new Float64Array(T.length * nD);
    var tercihGun = [], tercihYer = [], engelliIster = [];
    var havuzBoy = 0;
    adli.forEach(function (ti) {
      var t = T[ti];
      mx[ti] = NBC.enCok(st, t, 99);
      var m = SONSUZ;
      for (var di = 0; di < nD; di++) {
        var d = ders[ti * nD + di] = NBC.dersSayisi(t, di);
        if (sadece ? d > 0 : true) m = enAzi(m, d);
      }
      enAz[ti] = m === SONSUZ ? 99 : m;
      var tg = dizi(t.tercihGun) ? t.tercihGun : NBC.metin(t.tercihGun).split(',').filter(function (x) { return x.trim(); });
      tercihGun[ti] = tg.length ? B.D.map(function (g) { return NBC.gunIcinde(tg, g); }) : null;
      tercihYer[ti] = NBC.norm(t.tercihYer);
      engelliIster[ti] = t.muaf === 'engelli' && !!t.istiyor;
      if (!NBC.kidemMuaf(t)) havuzBoy++;
    });
    var hedef = tavan(S.length / Math.max(1, havuzBoy));
    var yerAd = B.P.map(function (p) { return NBC.norm(p && p.ad); });
    var sayi1 = new Float64Array(S.length);
    S.forEach(function (s, si) {
      var n = 0;
      adli.forEach(function (ti) { if (!B.uy(ti, si, 1)) n++; });
      sayi1[si] = n;
    });

    var havuzTi = havuzSatirlari(B);
    var aday = [];
    if (!adil) {
      var tam = new Kume();
      adli.forEach(function (ti) {
        for (var di = 0; di < nD; di++) if (!B.uyDv(ti, di, 0, 1)) { tam.add(B.adlar[B.tAd[ti]]); return; }
      });
      aday = Array.from(tam);
    }

    var enIyi = null;
    var anahtar = new Float64Array(S.length);
    var sira = S.map(function (_, i) { return i; });
    var say = new Int32Array(nA), puan = new Float64Array(nA), gunSay = new Int32Array(nA * nD), yerSay = new Int32Array(nA * Math.max(1, nP));
    for (var t = 0; t < tries; t++) {
      var rnd = rastgele(seed * 977 + t * 7919 + 3);
      for (var si = 0; si < S.length; si++) anahtar[si] = sayi1[si] + (t > 0 ? rnd() * 1.5 - 0.75 : 0);
      sira.sort(function (x, y) { return anahtar[x] - anahtar[y] || x - y; });
      say.fill(0); puan.fill(0); gunSay.fill(0); yerSay.fill(0);
      var plan = {}, bos = [];
      for (var o = 0; o < sira.length; o++) {
        var s = S[sira[o]], si2 = sira[o], w = B.sw[si2];
        var sec = -1, secP = SONSUZ, nedenler = null;
        for (var pass = 1; pass <= 2 && sec < 0; pass++) {
          nedenler = new Harita();
          for (var q = 0; q < adli.length; q++) {
            var ti2 = adli[q], an = B.tAd[ti2];
            var r = B.uy(ti2, si2, pass);
            if (!r && gunSay[an * nD + s.di] >= maxG) r = 'o gün zaten nöbetçi';
            if (!r && say[an] >= mx[ti2]) r = 'en çok nöbet sınırı';
            if (r) { nedenler.set(r, (nedenler.get(r) || 0) + 1); continue; }
            var p = adil ? (puan[an] + w) * 100 : say[an] * 100;
            if (say[an] >= hedef) p += 500;
            if (azDers) p += 4 * (ders[ti2 * nD + s.di] - enAz[ti2]);
            var tg2 = tercihGun[ti2];
            if (tg2) {
              p += tg2[s.di] ? -30 : 15;
              if (engelliIster[ti2] && !tg2[s.di]) p += 200;
            }
            if (tercihYer[ti2] && tercihYer[ti2] === yerAd[s.pi]) p -= 10;
            p += 8 * yerSay[an * nP + s.pi];
            if (pass === 2) p += 1000;
            p += rnd() * 2;
            if (p < secP) { secP = p; sec = ti2; }
          }
        }
        if (sec < 0) {
          var parca = [];
          nedenler.forEach(function (v, k) { parca.push(v + ' öğretmen: ' + k); });
          bos.push({ id: s.id, neden: parca.length ? parca.join(', ') : 'öğretmen yok' });
          continue;
        }
        var an2 = B.tAd[sec];
        plan[s.id] = B.adlar[an2];
        say[an2]++; puan[an2] += w; gunSay[an2 * nD + s.di]++; yerSay[an2 * nP + s.pi]++;
      }
      if (adil) dengeleB(B, plan, havuzTi);
      var fark = adil ? puanFarki(B, plan, havuzTi) : sayiFarki(B, plan, aday);
      var skor = bos.length * 10000 + 10 * fark;
      if (!enIyi || skor < enIyi.score) {
        // Plan and empty slots in slot order, whatever order the try filled them in.
        var sirali = {};
        S.forEach(function (x) { if (plan[x.id] !== undefined) sirali[x.id] = plan[x.id]; });
        var yerNo = new Harita(S.map(function (x, i) { return [x.id, i]; }));
        bos.sort(function (x, y) { return yerNo.get(x.id) - yerNo.get(y.id); });
        enIyi = { plan: sirali, unfilled: bos, score: NBC.yuvarla(skor), spread: NBC.yuvarla(fark), deneme: t + 1 };
      }
      if (!bos.length && fark <= (adil ? 0.01 : 1)) break;
    }
    if (!enIyi) enIyi = { plan: {}, unfilled: [], score: 0, spread: 0, deneme: 0 };
    return enIyi;
  }

  function loads(st) {
    var m = Object.create(null);
    var plan = (st && st.plan) || {};
    NBC.slots(st).forEach(function (s) {
      if (!Object.prototype.hasOwnProperty.call(plan, s.id)) return;
      var ad = plan[s.id];
      m[ad] = (m[ad] || 0) + 1;
    });
    return m;
  }

  NBC.rastgele = rastgele;
  NBC.solve = solve;
  NBC.dengele = dengele;
  NBC.loads = loads;
})(NBC);
