// Timetable core (3/5): the solve (`DPC.coz`): greedy construction with ejection and
// restarts, simulated annealing on local costs, explanation of what stays unplaced; and the
// message handler of the solver worker.
(function (DPC) {
  'use strict';

  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var exp = Math.exp, simdiAl = Date.now;

  // 32-bit xorshift; the middle shift is arithmetic on the signed value.
  function rastgele(tohum) {
    var x = (Number(tohum) >>> 0) | 0;
    if (x === 0) x = 1;
    return function () {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      return (x >>> 0) / 4294967296;
    };
  }

  function yuvarla(x, k) { var f = Math.pow(10, k); return Math.round(x * f) / f; }

  function tamSayi(v) { var n = Number(v); return Math.floor(n) === n ? n : NaN; }

  function coz(inp, ops) {
    inp = inp || {};
    ops = ops || {};
    var bas = simdiAl();
    var pr = DPC.derle(inp);
    var a = pr.ayar;
    var sure = ops.sure !== undefined && ops.sure !== null && Number(ops.sure) >= 0 ? Number(ops.sure)
      : Number(a.sure) >= 0 ? Number(a.sure) : 20;
    var butce = sure * 1000, bitis = bas + butce, ilkBitis = Math.max(bitis, bas + 2000);
    var rnd = rastgele((Number(a.tohum) || 0) * 7919 + (Number(ops.seed) || 0) * 104729 + 1);
    var ilerle = typeof ops.progress === 'function' ? ops.progress : null;

    var st = new DPC.Durum(pr);
    var nB = pr.nB, D = pr.D, P = pr.P, C = pr.C;
    var len = st.len, bd = st.bd, bp = st.bp, kilit = st.kilit;
    var nQ = st.oda.length;

    // Locks from the page, by block key.
    var kD = new Int32Array(nB).fill(-1), kP = new Int32Array(nB).fill(-1);
    var kl = inp.kilit && typeof inp.kilit === 'object' ? inp.kilit : {};
    pr.bloklar.forEach(function (b, i) {
      if (!Object.prototype.hasOwnProperty.call(kl, b.key)) return;
      var k = kl[b.key];
      if (!k || typeof k !== 'object') return;
      var d = tamSayi(k.d), p = tamSayi(k.p);
      if (d >= 0 && p >= 0) { kD[i] = d; kP[i] = p; }
    });

    var kilitHata = [], kilitRaporu = false;

    // Scratch space, allocated once per solve.
    var oncelik = new Float64Array(pr.gruplar.length);
    var zorluk = new Float64Array(nB);
    var sira = new Int32Array(nB);
    var Q = nB + 1, kuyruk = new Int32Array(Q), qBas = 0, qN = 0;
    var kenar = new Int32Array(nB), kenarN = 0;
    var ej = new Int32Array(nB);
    var isaret = new Int32Array(nB), kusak = 0;
    var kume = new Int32Array(nB), enKume = new Int32Array(nB);
    var geciciD = new Int32Array(nB), geciciP = new Int32Array(nB), geciciOda = new Int32Array(Math.max(1, nQ));
    var enIyiD = new Int32Array(nB), enIyiP = new Int32Array(nB), enIyiOda = new Int32Array(Math.max(1, nQ));
    var enIyiKilit = new Uint8Array(nB);

    function kuyrugaEkle(b) { kuyruk[(qBas + qN) % Q] = b; qN++; }
    function kuyruktanAl() { var b = kuyruk[qBas]; qBas = (qBas + 1) % Q; qN--; return b; }

    function tasir(x, s) {
      for (var i = st.sOff[x]; i < st.sOff[x + 1]; i++) if (st.sL[i] === s) return true;
      return false;
    }
    function kumeyeEkle(x, n) {
      if (x < 0 || isaret[x] === kusak) return n;
      isaret[x] = kusak; kume[n] = x; return n + 1;
    }

    // Blocks that must leave for b to take (d, p); -1 when clearing cannot help.
    function catisma(b, d, p) {
      var L = len[b];
      if (p + L > P) return -1;
      kusak++;
      var n = 0, c0 = d * P + p, i, q, x, s;
      var s0 = st.sOff[b], s1 = st.sOff[b + 1], t0 = st.tOff[b], t1 = st.tOff[b + 1];
      for (q = 0; q < L; q++) {
        var c = c0 + q;
        if (pr.hm[b * C + c] >= 0) return -1;
        for (i = s0; i < s1; i++) if (!pr.sIzin[st.sL[i] * C + c]) return -1;
        for (i = t0; i < t1; i++) if (pr.tKapali[st.tL[i] * C + c]) return -1;
        for (i = s0; i < s1; i++) n = kumeyeEkle(st.sOcc[st.sL[i] * C + c], n);
        for (i = t0; i < t1; i++) n = kumeyeEkle(st.tOcc[st.tL[i] * C + c], n);
      }
      if (st.tekSert[b]) {
        for (i = st.kOff[b]; i < st.kOff[b + 1]; i++) {
          x = st.kL[i];
          if (bd[x] === d) n = kumeyeEkle(x, n);
        }
      }
      for (i = 0; i < n; i++) if (kilit[kume[i]]) return -1;
      for (i = s0; i < s1; i++) {
        s = st.sL[i];
        var gerek = st.sGun[s * D + d] + L - pr.sMax[s];
        for (var j = 0; j < n; j++) {
          x = kume[j];
          if (bd[x] === d && tasir(x, s)) gerek -= len[x];
        }
        while (gerek > 0) {
          var en = -1, sb = s * C + d * P;
          for (q = 0; q < P; q++) {
            x = st.sOcc[sb + q];
            if (x < 0 || isaret[x] === kusak) continue;
            if (en < 0 || len[x] < len[en] || (len[x] === len[en] && x < en)) en = x;
          }
          if (en < 0 || kilit[en]) return -1;
          n = kumeyeEkle(en, n);
          gerek -= len[en];
        }
      }
      for (i = 0; i < n; i++) {
        x = kume[i];
        geciciD[i] = bd[x]; geciciP[i] = bp[x];
        for (j = st.qOff[x]; j < st.qOff[x + 1]; j++) geciciOda[j] = st.oda[j];
        st.kaldir(x);
      }
      var ok = st.kod(b, d, p) === 0;
      for (i = 0; i < n; i++) {
        x = kume[i];
        st.yerlestir(x, geciciD[i], geciciP[i], geciciOda, st.qOff[x]);
      }
      return ok ? n : -1;
    }

    // One construction run; returns the number of blocks left unplaced.
    function kur() {
      var b, d, p, i;
      st.sifirla();
      for (b = 0; b < nB; b++) {
        if (kD[b] < 0) continue;
        var kk = st.kod(b, kD[b], kP[b]);
        if (kk === 0) {
          st.yerlestir(b, kD[b], kP[b], st.odaTmp, 0);
          kilit[b] = 1;
        } else if (!kilitRaporu) {
          kilitHata.push('Kilit tutulamadı: ' + pr.bloklar[b].ad + ' (' + (pr.gunler[kD[b]] || (kD[b] + 1) + '. gün') + ' '
            + (kP[b] + 1) + '. saat): ' + st.kodMetni(kk, b) + '; blok başka yere kondu');
        }
      }
      kilitRaporu = true;
      var n = 0;
      for (b = 0; b < nB; b++) {
        if (bd[b] >= 0) continue;
        var bl = pr.bloklar[b];
        zorluk[b] = oncelik[st.grup[b]] * 50 + len[b] * 10 + bl.rq.length * 30 + (bl.ss.length - 1) * 15
          + st.yuk[bl.ts[0]] + (bl.ts.length - 1) * 20 + rnd() * 8;
        sira[n++] = b;
      }
      var sirali = Array.prototype.slice.call(sira, 0, n).sort(function (x, y) { return zorluk[y] - zorluk[x]; });
      qBas = 0; qN = 0; kenarN = 0;
      for (i = 0; i < n; i++) kuyrugaEkle(sirali[i]);
      ej.fill(0);
      var adim = 0, sinir = 40 * nB;
      while (qN > 0 && adim < sinir) {
        // The budget bounds a single run too: what is still queued stays unplaced. The first
        // run may take a little longer, so that even a zero budget gives one whole construction.
        if ((adim & 31) === 0 && adim > 0 && simdiAl() >= (deneme > 1 ? bitis : ilkBitis)) break;
        adim++;
        b = kuyruktanAl();
        var L = len[b], enIyi = Infinity, eD = -1, eP = -1;
        for (d = 0; d < D; d++) {
          for (p = 0; p + L <= P; p++) {
            if (st.kod(b, d, p) !== 0) continue;
            st.yerlestir(b, d, p, st.odaTmp, 0);
            var v = st.yerelMaliyet(b) + rnd() * 0.5;
            st.kaldir(b);
            if (v < enIyi) { enIyi = v; eD = d; eP = p; }
          }
        }
        if (eD >= 0) {
          st.kod(b, eD, eP);
          st.yerlestir(b, eD, eP, st.odaTmp, 0);
          continue;
        }
        var enUcuz = Infinity, enN = 0;
        for (d = 0; d < D; d++) {
          for (p = 0; p + L <= P; p++) {
            var k = catisma(b, d, p);
            if (k < 0) continue;
            var f = 0;
            for (i = 0; i < k; i++) f += len[kume[i]] + 3 * ej[kume[i]];
            f = 10 * f + rnd() * 25;
            if (f < enUcuz) {
              enUcuz = f; eD = d; eP = p; enN = k;
              for (i = 0; i < k; i++) enKume[i] = kume[i];
            }
          }
        }
        if (eD < 0) { kenar[kenarN++] = b; continue; }
        for (i = 0; i < enN; i++) {
          var x = enKume[i];
          st.kaldir(x);
          ej[x]++;
          kuyrugaEkle(x);
        }
        if (st.kod(b, eD, eP) === 0) st.yerlestir(b, eD, eP, st.odaTmp, 0);
        else kuyrugaEkle(b);
      }
      return kenarN + qN;
    }

    function yerlesmeyenler(f) {
      for (var b = 0; b < nB; b++) if (bd[b] < 0) f(b);
    }

    // Construction with restarts.
    var enIyi = Infinity, son = 0, deneme = 0;
    do {
      deneme++;
      son = kur();
      yerlesmeyenler(function (b) { oncelik[st.grup[b]] += 1; });
      if (ilerle) ilerle({ oran: 0, asama: 'yerleştirme ' + deneme, kalan: son });
      if (son < enIyi) {
        enIyi = son;
        enIyiD.set(bd); enIyiP.set(bp); enIyiKilit.set(kilit);
        if (nQ) enIyiOda.set(st.oda);
      }
    } while (son > 0 && simdiAl() - bas < 0.6 * butce);
    if (son > enIyi) {
      st.sifirla();
      for (var b = 0; b < nB; b++) {
        if (enIyiD[b] >= 0) st.yerlestir(b, enIyiD[b], enIyiP[b], enIyiOda, st.qOff[b]);
      }
      kilit.set(enIyiKilit);
    }
    var kurSn = (simdiAl() - bas) / 1000;

    // Annealing.
    var maliyet = st.toplamMaliyet(), baslangic = maliyet;
    var T = Math.max(1, maliyet / Math.max(1, nB));
    var oynar = new Int32Array(nB), nm = 0;
    for (b = 0; b < nB; b++) if (bd[b] >= 0 && !kilit[b]) oynar[nm++] = b;
    var odaB = new Int32Array(Math.max(1, st.odaTmp.length)), odaC = new Int32Array(Math.max(1, st.odaTmp.length));
    var iter = 0, simdi = simdiAl(), sonRapor = simdi;
    if (ilerle && nm > 0) ilerle({ oran: Math.min(1, (simdi - bas) / Math.max(1, butce)), maliyet: Math.round(maliyet) });
    var anaS = new Int32Array(nB), anaT = new Int32Array(nB);
    for (b = 0; b < nB; b++) { anaS[b] = st.sL[st.sOff[b]]; anaT[b] = st.tL[st.tOff[b]]; }

    while (nm > 0) {
      if ((iter & 255) === 0) { simdi = simdiAl(); if (simdi >= bitis) break; }
      iter++;
      var bb = oynar[(rnd() * nm) | 0];
      var L = len[bb], od = bd[bb], op = bp[bb], qo = st.qOff[bb], qn = st.qOff[bb + 1] - qo, j;
      for (j = 0; j < qn; j++) odaB[j] = st.oda[qo + j];
      var delta;
      if (rnd() < 0.5) {
        var d = (rnd() * D) | 0, p = (rnd() * (P - L + 1)) | 0;
        if (d === od && p === op) continue;
        var eski = st.yerelMaliyet(bb);
        st.kaldir(bb);
        if (st.kod(bb, d, p) !== 0) { st.yerlestir(bb, od, op, odaB, 0); continue; }
        st.yerlestir(bb, d, p, st.odaTmp, 0);
        delta = st.yerelMaliyet(bb) - eski;
        if (delta <= 0 || rnd() < exp(-delta / T)) maliyet += delta;
        else { st.kaldir(bb); st.yerlestir(bb, od, op, odaB, 0); }
      } else {
        var c = -1;
        for (var k = 0; k < 8; k++) {
          var x = oynar[(rnd() * nm) | 0];
          if (x !== bb && anaS[x] === anaS[bb] && len[x] === L && bd[x] >= 0) { c = x; break; }
        }
        if (c < 0) continue;
        var ortak = anaT[bb] === anaT[c];
        var once = st.yerelMaliyet(bb) + st.yerelMaliyet(c) - (ortak ? st.ogretmenMaliyet(anaT[bb]) : 0);
        var cd = bd[c], cp = bp[c], qc = st.qOff[c], qcn = st.qOff[c + 1] - qc;
        for (j = 0; j < qcn; j++) odaC[j] = st.oda[qc + j];
        st.kaldir(bb); st.kaldir(c);
        var ok = false;
        if (st.kod(bb, cd, cp) === 0) {
          st.yerlestir(bb, cd, cp, st.odaTmp, 0);
          if (st.kod(c, od, op) === 0) { st.yerlestir(c, od, op, st.odaTmp, 0); ok = true; }
          else st.kaldir(bb);
        }
        if (ok) {
          var sonra = st.yerelMaliyet(bb) + st.yerelMaliyet(c) - (ortak ? st.ogretmenMaliyet(anaT[bb]) : 0);
          delta = sonra - once;
          if (delta <= 0 || rnd() < exp(-delta / T)) maliyet += delta;
          else ok = false;
          if (!ok) { st.kaldir(bb); st.kaldir(c); }
        }
        if (!ok) { st.yerlestir(bb, od, op, odaB, 0); st.yerlestir(c, cd, cp, odaC, 0); }
      }
      if (iter % 2000 === 0) T = Math.max(0.05, T * 0.97);
      if (simdi - sonRapor > 400) {
        sonRapor = simdi;
        if (ilerle) ilerle({ oran: Math.min(1, (simdi - bas) / Math.max(1, butce)), maliyet: Math.round(maliyet) });
      }
    }

    // Explanation: a block that fits somewhere now is placed; the rest get their reasons.
    // Reasons over every position, counted; true when some position passes. Where the section's
    // own day is in the way and the room is taken as well, the room is the reason: the section's
    // lessons could move, the shortage of rooms would stay.
    var K = DPC.Durum.KOD;
    function nedenSay(b, sayim, yerlestir) {
      var pSon = len[b] > P ? 0 : P - len[b], odali = st.qOff[b + 1] > st.qOff[b];
      for (var dd = 0; dd < D; dd++) {
        for (var pp = 0; pp <= pSon; pp++) {
          var kd = st.kod(b, dd, pp);
          if (kd === 0) {
            if (yerlestir) st.yerlestir(b, dd, pp, st.odaTmp, 0);
            return true;
          }
          if (odali && (kd === K.SUBE_SINIR || kd === K.SUBE_DOLU) && !st.odaSec(b, dd, pp)) kd = K.ODA;
          var m = st.kodMetni(kd, b);
          sayim.set(m, (sayim.get(m) || 0) + 1);
        }
      }
      return false;
    }

    var yerlesmeyen = [];
    for (b = 0; b < nB; b++) {
      if (bd[b] >= 0) continue;
      var sayim = new Map();
      if (nedenSay(b, sayim, true)) continue;
      var bl = pr.bloklar[b];
      var l = Array.from(sayim.entries()).map(function (e, i) { return { m: e[0], n: e[1], i: i }; });
      l.sort(function (x, y) { return y.n - x.n || x.i - y.i; });
      yerlesmeyen.push({
        li: bl.li, g: bl.g, k: bl.k, key: bl.key, ders: bl.ad + ' (' + bl.len + ' saat)',
        neden: l.slice(0, 3).map(function (e) { return e.m + ' (' + e.n + ' konum)'; }).join(', '),
      });
    }

    var plan = planYap(st);
    var sonuc = {
      plan: plan,
      yerlesmeyen: yerlesmeyen,
      hata: pr.hata.concat(kilitHata),
      maliyet: yuvarla(st.toplamMaliyet(), 2),
      baslangic: yuvarla(baslangic, 2),
      iter: iter,
      kurSn: yuvarla(kurSn, 2),
      deneme: deneme,
      sn: 0,
      istat: DPC.istat ? DPC.istat(st) : null,
      kural: DPC.kuralRapor ? DPC.kuralRapor(inp, plan, DPC.doluluk(inp, plan, pr)) : [],
    };
    sonuc.sn = yuvarla((simdiAl() - bas) / 1000, 2);
    return sonuc;
  }

  function planYap(st) {
    var pr = st.pr;
    return pr.bloklar.map(function (b, i) {
      var rs = st.bd[i] >= 0 ? st.odalari(i).filter(function (r) { return r >= 0; }).map(function (r) { return pr.odalar[r].ad; }) : [];
      return {
        li: b.li, g: b.g, k: b.k, key: b.key, len: b.len,
        d: st.bd[i], p: st.bp[i], rs: rs, r: rs.length ? rs[0] : '',
      };
    });
  }

  // Worker side of the protocol: one message in (the solver input), progress records out as
  // { p }, then exactly one { r } with the result. An error ends the worker with its message.
  function isciKur(g) {
    g.onmessage = function (e) {
      var r = coz(e.data, { progress: function (p) { g.postMessage({ p: p }); } });
      g.postMessage({ r: r });
    };
  }

  DPC.coz = coz;
  DPC.rastgele = rastgele;
  DPC.planYap = planYap;
  DPC.isciKur = isciKur;
  // Appended by the page after the worker source text ("wsrc") when it builds the worker.
  DPC.ISCI = '\nDPC.isciKur(self);\n';
})(DPC);
