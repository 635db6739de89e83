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
    var secilenOda = new Int32Array(Math.max(1, st.odaTmp.length));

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
      var n = 0, c0 = d * P + p, i, j, q, x, s;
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
      // Rooms: for each requirement with no free room, the room whose occupants are the
      // fewest periods to move out (what already leaves costs nothing) joins the set.
      var q0 = st.qOff[b], qn = st.qOff[b + 1] - q0;
      for (j = 0; j < qn; j++) {
        var enOda = -1, enFiyat = Infinity;
        for (var y = st.qOdaOff[q0 + j]; y < st.qOdaOff[q0 + j + 1]; y++) {
          var r = st.qOda[y], fiyat = 0, alindi = false;
          for (var z = 0; z < j; z++) if (secilenOda[z] === r) alindi = true;
          if (alindi) continue;
          for (q = 0; q < L && fiyat < Infinity; q++) {
            x = st.rOcc[r * C + c0 + q];
            if (x >= 0 && isaret[x] !== kusak) fiyat = kilit[x] ? Infinity : fiyat + len[x];
          }
          if (fiyat < enFiyat) { enFiyat = fiyat; enOda = r; }
        }
        if (enOda < 0 || enFiyat === Infinity) return -1;
        secilenOda[j] = enOda;
        for (q = 0; q < L; q++) n = kumeyeEkle(st.rOcc[enOda * C + c0 + q], n);
      }
      for (i = 0; i < n; i++) if (kilit[kume[i]]) return -1;
      for (i = s0; i < s1; i++) {
        s = st.sL[i];
        var gerek = st.sGun[s * D + d] + L - pr.sMax[s];
        for (j = 0; j < n; j++) {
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

    function enIyiyeDon() {
      st.sifirla();
      for (var b = 0; b < nB; b++) {
        if (enIyiD[b] >= 0) st.yerlestir(b, enIyiD[b], enIyiP[b], enIyiOda, st.qOff[b]);
      }
      kilit.set(enIyiKilit);
    }

    // One construction run; returns the number of blocks left unplaced. A repair run starts from
    // the best placement so far and queues only what it left out, ejecting what blocks them.
    function kur(onarim) {
      var b, d, p, i;
      st.sifirla();
      st.bosSert = false;
      if (onarim) enIyiyeDon();
      for (b = 0; b < nB && !onarim; b++) {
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
      st.bosSert = true;
      return kenarN + qN;
    }

    // Ejections can leave free periods inside a section's day, which the construction does not
    // forbid. Each block of a section with such a day goes to the position that lowers its local
    // cost most (a block of another day may fill the gap, one of the same day may close it).
    function bosluklariKapat(sinir) {
      var odaX = new Int32Array(Math.max(1, st.odaTmp.length));
      for (var tur = 0, degisti = true; degisti && tur < 4 && simdiAl() < sinir; tur++) {
        degisti = false;
        for (var s = 0; s < pr.S; s++) {
          if (pr.sBosRi[s] < 0 && !pr.sBosW[s]) continue;
          var bosVar = false;
          for (var d = 0; d < D; d++) if (st.bosluk(s, d, st.sM[s * D + d], st.sGun[s * D + d])) bosVar = true;
          if (!bosVar) continue;
          for (var c = 0; c < C; c++) {
            var x = st.sOcc[s * C + c];
            if (x < 0 || kilit[x] || bd[x] * P + bp[x] !== c) continue;
            var od = bd[x], op = bp[x], eski = st.yerelMaliyet(x), enV = eski - 1e-9, eD = -1, eP = -1, j;
            for (j = st.qOff[x]; j < st.qOff[x + 1]; j++) odaX[j - st.qOff[x]] = st.oda[j];
            st.kaldir(x);
            for (var dd = 0; dd < D; dd++) {
              for (var pp = 0; pp + len[x] <= P; pp++) {
                if (st.kod(x, dd, pp) !== 0) continue;
                st.yerlestir(x, dd, pp, st.odaTmp, 0);
                var v = st.yerelMaliyet(x);
                st.kaldir(x);
                if (v < enV) { enV = v; eD = dd; eP = pp; }
              }
            }
            if (eD >= 0) { st.kod(x, eD, eP); st.yerlestir(x, eD, eP, st.odaTmp, 0); degisti = true; }
            else st.yerlestir(x, od, op, odaX, 0);
          }
          for (d = 0; d < D && simdiAl() < sinir; d++) if (zincirle(s, d)) degisti = true;
        }
      }
    }

    // A gap no single move closes: a block of the section takes the gap and what stands in its
    // way (a teacher's or a room's other lesson) moves to its best free position; kept only
    // when everything found a place and the total cost fell.
    function zincirle(s, d) {
      var sd = s * D + d, mk = st.sM[sd];
      if (!st.bosluk(s, d, mk, st.sGun[sd])) return false;
      var lo = 31 - Math.clz32(mk & -mk), q = lo;
      while (q < P && ((mk >> q) & 1)) q++;
      var once = st.toplamMaliyet(), yedekD = new Int32Array(bd), yedekP = new Int32Array(bp), yedekOda = new Int32Array(st.oda);
      var yedekKilit = new Uint8Array(kilit);
      function geriAl() {
        st.sifirla();
        for (var b = 0; b < nB; b++) if (yedekD[b] >= 0) st.yerlestir(b, yedekD[b], yedekP[b], yedekOda, st.qOff[b]);
        kilit.set(yedekKilit);
      }
      for (var c = 0; c < C; c++) {
        var x = st.sOcc[s * C + c];
        if (x < 0 || kilit[x] || bd[x] * P + bp[x] !== c || q + len[x] > P) continue;
        st.kaldir(x);
        var k = catisma(x, d, q);
        if (k < 0) { geriAl(); continue; }
        var cikan = Array.prototype.slice.call(kume, 0, k), tamam = true;
        cikan.forEach(function (y) { st.kaldir(y); });
        if (st.kod(x, d, q) !== 0) tamam = false;
        else st.yerlestir(x, d, q, st.odaTmp, 0);
        for (var i = 0; i < cikan.length && tamam; i++) {
          var y = cikan[i], enV = Infinity, yd = -1, yp = -1;
          for (var dd = 0; dd < D; dd++) {
            for (var pp = 0; pp + len[y] <= P; pp++) {
              if (st.kod(y, dd, pp) !== 0) continue;
              st.yerlestir(y, dd, pp, st.odaTmp, 0);
              var v = st.yerelMaliyet(y);
              st.kaldir(y);
              if (v < enV) { enV = v; yd = dd; yp = pp; }
            }
          }
          if (yd < 0) tamam = false;
          else { st.kod(y, yd, yp); st.yerlestir(y, yd, yp, st.odaTmp, 0); }
        }
        if (tamam && st.toplamMaliyet() < once - 1e-9) return true;
        geriAl();
      }
      return false;
    }

    function yerlesmeyenler(f) {
      for (var b = 0; b < nB; b++) if (bd[b] < 0) f(b);
    }

    // Construction: repair the best placement while repairs gain; after three that do not,
    // start again from nothing, with the blocks left out so far moved up the queue.
    var enIyi = Infinity, son = 0, deneme = 0, bosOnarim = 0, onarim = false;
    do {
      deneme++;
      son = kur(onarim);
      yerlesmeyenler(function (b) { oncelik[st.grup[b]] += 1; });
      if (ilerle) ilerle({ oran: 0, asama: 'yerleştirme ' + deneme, kalan: son });
      if (son < enIyi) {
        enIyi = son; bosOnarim = 0;
        enIyiD.set(bd); enIyiP.set(bp); enIyiKilit.set(kilit);
        if (nQ) enIyiOda.set(st.oda);
      } else if (onarim) bosOnarim++;
      onarim = bosOnarim < 3;
      if (!onarim) bosOnarim = 0;
    } while (son > 0 && simdiAl() - bas < 0.6 * butce);
    if (son > enIyi) enIyiyeDon();
    bosluklariKapat(ilkBitis);
    var kurSn = (simdiAl() - bas) / 1000;

    // Annealing.
    var b;
    var maliyet = st.toplamMaliyet(), baslangic = maliyet;
    // The start temperature follows the soft costs only: the price of a gap under the hard rule
    // is there to be paid back, not to heat the search.
    var sertBos = 0;
    for (b = 0; b < pr.S; b++) {
      if (pr.sBosRi[b] < 0) continue;
      for (var gd = 0; gd < D; gd++) sertBos += st.bosluk(b, gd, st.sM[b * D + gd], st.sGun[b * D + gd]);
    }
    var T0 = Math.max(1, (maliyet - sertBos * DPC.Durum.SERT_BOSLUK) / Math.max(1, nB)), T = T0, T_SON = 0.05;
    var oynar = new Int32Array(nB), nm = 0;
    for (b = 0; b < nB; b++) if (bd[b] >= 0 && !kilit[b]) oynar[nm++] = b;
    var odaB = new Int32Array(Math.max(1, st.odaTmp.length)), odaC = new Int32Array(Math.max(1, st.odaTmp.length));
    var iter = 0, simdi = simdiAl(), sonRapor = simdi;
    if (ilerle && nm > 0 && simdi < bitis) ilerle({ oran: Math.min(1, (simdi - bas) / Math.max(1, butce)), maliyet: Math.round(maliyet) });
    var anaS = new Int32Array(nB), anaT = new Int32Array(nB), tekSube = new Uint8Array(nB);
    for (b = 0; b < nB; b++) {
      anaS[b] = st.sL[st.sOff[b]]; anaT[b] = st.tL[st.tOff[b]];
      tekSube[b] = st.sOff[b + 1] - st.sOff[b] === 1 ? 1 : 0;
    }

    // Moves of a section's whole day: all its blocks of two days trade days, or the blocks of one
    // day shift by a period. Placed in period order, so a compact day is rebuilt compact.
    var grp = new Int32Array(2 * P + 2), grpD = new Int32Array(2 * P + 2), grpP = new Int32Array(2 * P + 2);
    var grpHd = new Int32Array(2 * P + 2), grpHp = new Int32Array(2 * P + 2), grpOda = new Int32Array(Math.max(1, nQ));
    var tIsaret = new Int32Array(Math.max(1, pr.T)), sIsaret = new Int32Array(Math.max(1, pr.S)), tKusak = 0;
    function grupMaliyet(n) {
      kusak++; tKusak++;
      var c = 0, i, j, x, y;
      for (i = 0; i < n; i++) {
        x = grp[i];
        if (isaret[x] !== kusak) { isaret[x] = kusak; c += st.blokMaliyet(x); }
        if (st.tekYum[x]) {
          for (j = st.kOff[x]; j < st.kOff[x + 1]; j++) {
            y = st.kL[j];
            if (isaret[y] !== kusak) { isaret[y] = kusak; c += st.blokMaliyet(y); }
          }
        }
        for (j = st.tOff[x]; j < st.tOff[x + 1]; j++) {
          y = st.tL[j];
          if (tIsaret[y] !== tKusak) { tIsaret[y] = tKusak; c += st.ogretmenMaliyet(y); }
        }
        for (j = st.sOff[x]; j < st.sOff[x + 1]; j++) {
          y = st.sL[j];
          if (sIsaret[y] !== tKusak) { sIsaret[y] = tKusak; c += st.subeMaliyet(y); }
        }
      }
      return c;
    }
    function gunBloklari(s, d, n, hedefD, kayma) {
      var base = s * C + d * P, onceki = -1;
      for (var q = 0; q < P; q++) {
        var x = st.sOcc[base + q];
        if (x < 0 || x === onceki) continue;
        onceki = x;
        if (kilit[x] || !tekSube[x]) return -1;
        grp[n] = x; grpHd[n] = hedefD; grpHp[n] = bp[x] + kayma;
        if (grpHp[n] < 0 || grpHp[n] + len[x] > P) return -1;
        n++;
      }
      return n;
    }
    function grupGeriKoy(n) {
      for (var i = 0; i < n; i++) st.kaldir(grp[i]);
      for (i = 0; i < n; i++) st.yerlestir(grp[i], grpD[i], grpP[i], grpOda, st.qOff[grp[i]]);
    }
    function grupTasi(s, d1, d2, kayma) {
      var n = gunBloklari(s, d1, 0, d2 >= 0 ? d2 : d1, kayma);
      if (n > 0 && d2 >= 0) n = gunBloklari(s, d2, n, d1, 0);
      if (n <= 0) return false;
      var once = grupMaliyet(n), i, j, x;
      for (i = 0; i < n; i++) {
        x = grp[i]; grpD[i] = bd[x]; grpP[i] = bp[x];
        for (j = st.qOff[x]; j < st.qOff[x + 1]; j++) grpOda[j] = st.oda[j];
      }
      for (i = 0; i < n; i++) st.kaldir(grp[i]);
      // In period order (a handful of blocks: insertion sort).
      for (i = 1; i < n; i++) {
        for (j = i; j > 0 && grpHp[j] < grpHp[j - 1]; j--) {
          x = grp[j]; grp[j] = grp[j - 1]; grp[j - 1] = x;
          x = grpHd[j]; grpHd[j] = grpHd[j - 1]; grpHd[j - 1] = x;
          x = grpHp[j]; grpHp[j] = grpHp[j - 1]; grpHp[j - 1] = x;
          x = grpD[j]; grpD[j] = grpD[j - 1]; grpD[j - 1] = x;
          x = grpP[j]; grpP[j] = grpP[j - 1]; grpP[j - 1] = x;
        }
      }
      for (i = 0; i < n; i++) {
        x = grp[i];
        if (st.kod(x, grpHd[i], grpHp[i]) !== 0) break;
        st.yerlestir(x, grpHd[i], grpHp[i], st.odaTmp, 0);
      }
      if (i < n) {
        for (j = 0; j < i; j++) st.kaldir(grp[j]);
        for (j = 0; j < n; j++) st.yerlestir(grp[j], grpD[j], grpP[j], grpOda, st.qOff[grp[j]]);
        return false;
      }
      var delta = grupMaliyet(n) - once;
      if (delta <= 0 || rnd() < exp(-delta / T)) { maliyet += delta; return true; }
      grupGeriKoy(n);
      return true;
    }

    // The temperature falls from T0 to T_SON over a cycle that fits the budget (longer for a
    // larger school), and each further cycle is half as long again, cooling more slowly. A cycle
    // that ends better than the best so far is kept and followed by a milder one; after one that
    // does not, the search goes on from the best; two such in a row mean it has converged.
    var dongu = Math.max(200, nB * 15), dBas = simdi, dSon = Math.min(bitis, dBas + dongu);
    var dEnIyi = Infinity, bosDongu = 0, durus = 'süre doldu', tamYer = enIyi === 0;
    while (nm > 0) {
      if ((iter & 255) === 0) {
        simdi = simdiAl();
        if (simdi >= bitis) break;
        if (tamYer && maliyet < 0.005) { durus = 'maliyet 0'; break; }
        if (simdi >= dSon) {
          if (maliyet < dEnIyi - 1e-6) {
            dEnIyi = maliyet; bosDongu = 0;
            enIyiD.set(bd); enIyiP.set(bp);
            if (nQ) enIyiOda.set(st.oda);
            T0 = Math.max(T_SON * 2, T0 / 2);
          } else {
            bosDongu++;
            if (tamYer && bosDongu >= 2) { durus = 'iyileşme durdu'; break; }
            enIyiyeDon(); maliyet = dEnIyi;
          }
          dongu *= 1.5;
          dBas = simdi; dSon = Math.min(bitis, dBas + dongu);
        }
        T = T0 * Math.pow(T_SON / T0, Math.min(1, (simdi - dBas) / Math.max(1, dSon - dBas)));
      }
      iter++;
      var bb = oynar[(rnd() * nm) | 0];
      var L = len[bb], od = bd[bb], op = bp[bb], qo = st.qOff[bb], qn = st.qOff[bb + 1] - qo, j;
      var delta, secim = rnd();
      if (secim < 0.12) {
        var d2 = (rnd() * D) | 0;
        if (secim < 0.08) { if (d2 === od || !grupTasi(anaS[bb], od, d2, 0)) continue; }
        else if (!grupTasi(anaS[bb], od, -1, secim < 0.1 ? 1 : -1)) continue;
      } else if (secim < 0.56) {
        for (j = 0; j < qn; j++) odaB[j] = st.oda[qo + j];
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
        for (j = 0; j < qn; j++) odaB[j] = st.oda[qo + j];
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
      if (simdi - sonRapor > 400) {
        sonRapor = simdi;
        if (ilerle) ilerle({ oran: Math.min(1, (simdi - bas) / Math.max(1, butce)), maliyet: Math.round(maliyet) });
      }
    }
    // The end of an unfinished cycle may be worse than the last finished one.
    if (dEnIyi < maliyet - 1e-6) { enIyiyeDon(); maliyet = dEnIyi; }
    if (nm === 0) durus = tamYer ? 'maliyet değişmez' : durus;
    // A gap the annealing left is worth a short last pass past the budget.
    bosluklariKapat(simdiAl() + 250);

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
      durus: durus,
      baslangic: yuvarla(baslangic, 2),
      iter: iter,
      kurSn: yuvarla(kurSn, 2),
      deneme: deneme,
      sn: 0,
      istat: DPC.istat ? DPC.istat(st) : null,
      kural: DPC.kuralRapor ? DPC.kuralRapor(inp, plan, DPC.doluluk(inp, plan, pr)) : [],
    };
    sonuc.sn = yuvarla((simdiAl() - bas) / 1000, 2);
    if (ilerle) ilerle({ oran: Math.min(1, (simdiAl() - bas) / Math.max(1, butce)), asama: 'bitti: ' + durus, maliyet: Math.round(sonuc.maliyet) });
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
