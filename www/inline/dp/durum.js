// Timetable core (2/5): the solver state (`DPC.Durum`). Occupancy is kept twice: grids
// of block ids per cell (who holds a cell) and one bit mask per owner and day (fast tests).
// Nothing here allocates after construction: the annealing loop calls it millions of times.
(function (DPC) {
  'use strict';

  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var clz32 = Math.clz32;

  // Hard-check outcome codes; the texts are built only when someone asks for them.
  var K_GUN_SONU = 1, K_YASAK = 2, K_TEKGUN = 3, K_SUBE_SINIR = 4, K_DEVRE = 5, K_SUBE_DOLU = 6,
    K_OGR_KAPALI = 7, K_OGR_DOLU = 8, K_OGR_KURAL = 9, K_ODA = 10, K_BOSGUN = 11, K_KONUM = 12, K_BOSLUK = 13;

  // Cost of one free period inside a section's day under the hard rule: the construction never
  // makes one, so only ejections leave them, and the annealing must be made to close them.
  var SERT_BOSLUK = 1000;

  function Durum(pr) {
    var P = pr.P, D = pr.D, C = pr.C, nB = pr.nB, i;
    this.pr = pr;
    this.P = P; this.D = D; this.C = C; this.nB = nB;

    // Flat block tables for the hot paths.
    var bl = pr.bloklar;
    var nT = 0, nS = 0, nQ = 0, nK = 0, enCokIstek = 0;
    bl.forEach(function (b) { nT += b.ts.length; nS += b.ss.length; nQ += b.rq.length; nK += b.kardes.length; enCokIstek = Math.max(enCokIstek, b.rq.length); });
    this.len = new Int32Array(nB); this.grup = new Int32Array(nB);
    this.tOff = new Int32Array(nB + 1); this.tL = new Int32Array(nT);
    this.sOff = new Int32Array(nB + 1); this.sL = new Int32Array(nS);
    this.qOff = new Int32Array(nB + 1);
    this.kOff = new Int32Array(nB + 1); this.kL = new Int32Array(nK);
    this.zor = new Uint8Array(nB); this.uyg = new Uint8Array(nB); this.beden = new Uint8Array(nB);
    this.tekSert = new Uint8Array(nB); this.tekYum = new Uint8Array(nB); this.tekW = new Float64Array(nB);
    this.tekRi = new Int32Array(nB);
    var qOdaOff = [0], qOda = [];
    var ti = 0, si = 0, qi = 0, ki = 0;
    for (i = 0; i < nB; i++) {
      var b = bl[i];
      this.len[i] = b.len; this.grup[i] = b.grup;
      this.tOff[i] = ti; b.ts.forEach(function (t) { this.tL[ti++] = t; }, this);
      this.sOff[i] = si; b.ss.forEach(function (s) { this.sL[si++] = s; }, this);
      this.qOff[i] = qi;
      b.rq.forEach(function (l) { qi++; l.forEach(function (r) { qOda.push(r); }); qOdaOff.push(qOda.length); });
      this.kOff[i] = ki; b.kardes.forEach(function (k) { this.kL[ki++] = k; }, this);
      this.zor[i] = b.zor ? 1 : 0; this.uyg[i] = b.uyg ? 1 : 0; this.beden[i] = b.beden ? 1 : 0;
      if (b.tek) {
        if (b.tek.sert) this.tekSert[i] = 1; else this.tekYum[i] = 1;
        this.tekW[i] = b.tek.w; this.tekRi[i] = b.tek.ri;
      }
    }
    this.tOff[nB] = ti; this.sOff[nB] = si; this.qOff[nB] = qi; this.kOff[nB] = ki;
    this.qOdaOff = Int32Array.from(qOdaOff); this.qOda = Int32Array.from(qOda);

    // Teacher rules split by kind, flat.
    var tk = pr.tKural;
    this.tkOff = new Int32Array(pr.T + 1);
    var tkTur = [], tkN = [], tkW = [], tkRi = [], tkSert = [];
    for (i = 0; i < pr.T; i++) {
      this.tkOff[i] = tkTur.length;
      tk[i].forEach(function (r) { tkTur.push(r.tur === 'maxArdisik' ? 1 : 0); tkN.push(r.n); tkW.push(r.w); tkRi.push(r.ri); tkSert.push(r.sert ? 1 : 0); });
    }
    this.tkOff[pr.T] = tkTur.length;
    this.tkTur = Uint8Array.from(tkTur); this.tkN = Float64Array.from(tkN); this.tkW = Float64Array.from(tkW);
    this.tkRi = Int32Array.from(tkRi); this.tkSert = Uint8Array.from(tkSert);
    this.tkSertVar = new Uint8Array(pr.T); this.tkYumVar = new Uint8Array(pr.T);
    for (i = 0; i < pr.T; i++) {
      for (var j = this.tkOff[i]; j < this.tkOff[i + 1]; j++) {
        if (this.tkSert[j]) this.tkSertVar[i] = 1; else this.tkYumVar[i] = 1;
      }
    }
    this.tavanOff = new Int32Array(pr.S + 1);
    var tvN = [], tvW = [];
    for (i = 0; i < pr.S; i++) {
      this.tavanOff[i] = tvN.length;
      pr.sTavan[i].forEach(function (t) { tvN.push(t.n); tvW.push(t.w); });
    }
    this.tavanOff[pr.S] = tvN.length;
    this.tavanN = Float64Array.from(tvN); this.tavanW = Float64Array.from(tvW);

    // Section gaps: weight per free period, and where each section's day may begin.
    this.sBosRi = pr.sBosRi; this.sBosIlk = pr.sBosIlk;
    this.sBosW = new Float64Array(pr.S);
    // The hard gap rule as a check: a placement may not add a free period to a section's day.
    // The construction turns it off and lets the gap's cost steer it instead, since a day built
    // block by block cannot always grow at its ends.
    this.bosSert = true;
    this.sBas = new Int8Array(pr.S * D);
    for (i = 0; i < pr.S; i++) {
      this.sBosW[i] = pr.sBosW[i] + (pr.sBosRi[i] >= 0 ? SERT_BOSLUK : 0);
      for (var dd = 0; dd < D; dd++) {
        var iz = pr.sIzinM[i * D + dd];
        this.sBas[i * D + dd] = iz ? 31 - clz32(iz & -iz) : 0;
      }
    }

    // Weights and switches.
    this.wPencere = pr.w.pencere; this.wBosGun = pr.w.bosGun; this.wDenge = pr.w.denge;
    this.wSabah = pr.w.sabah; this.wBeden = pr.w.beden;
    this.wTercihT = new Float64Array(pr.T);
    for (i = 0; i < pr.T; i++) this.wTercihT[i] = pr.w.tercih * (pr.tOncelikli[i] ? 5 : 1);
    this.bosGunYum = pr.bosGunYum; this.bosGunSert = pr.bosGunSert;
    this.yuk = pr.yuk;
    this.bosGunYukSiniri = (D - 1) * P;

    // Placement.
    this.bd = new Int32Array(nB).fill(-1);
    this.bp = new Int32Array(nB).fill(-1);
    this.kilit = new Uint8Array(nB);
    this.oda = new Int32Array(nQ).fill(-1);
    this.odaTmp = new Int32Array(Math.max(1, enCokIstek)).fill(-1);
    this.tOcc = new Int32Array(pr.T * C).fill(-1);
    this.sOcc = new Int32Array(pr.S * C).fill(-1);
    this.rOcc = new Int32Array(pr.R * C).fill(-1);
    this.tM = new Int32Array(pr.T * D); this.sM = new Int32Array(pr.S * D); this.rM = new Int32Array(pr.R * D);
    this.tGun = new Int16Array(pr.T * D); this.sGun = new Int16Array(pr.S * D);
    this.tGunSay = new Int16Array(pr.T);
    this.grupGun = new Int16Array(pr.gruplar.length * D);
    // Details of the last failed hard check, for its text.
    this.kRi = -1; this.kSahip = -1; this.kSira = 0;
  }

  var Dp = Durum.prototype;

  Dp.sifirla = function () {
    this.bd.fill(-1); this.bp.fill(-1); this.kilit.fill(0); this.oda.fill(-1);
    this.tOcc.fill(-1); this.sOcc.fill(-1); this.rOcc.fill(-1);
    this.tM.fill(0); this.sM.fill(0); this.rM.fill(0);
    this.tGun.fill(0); this.sGun.fill(0); this.tGunSay.fill(0); this.grupGun.fill(0);
  };

  // Rooms for b at (d, p) into odaTmp: for each requirement the first free room not yet taken.
  Dp.odaSec = function (b, d, p) {
    var q0 = this.qOff[b], qn = this.qOff[b + 1] - q0;
    var m = ((1 << this.len[b]) - 1) << p, D = this.D;
    for (var j = 0; j < qn; j++) {
      var bulunan = -1;
      for (var x = this.qOdaOff[q0 + j]; x < this.qOdaOff[q0 + j + 1]; x++) {
        var r = this.qOda[x], alindi = false;
        for (var y = 0; y < j; y++) if (this.odaTmp[y] === r) { alindi = true; break; }
        if (alindi || (this.rM[r * D + d] & m)) continue;
        bulunan = r; break;
      }
      if (bulunan < 0) return false;
      this.odaTmp[j] = bulunan;
    }
    return true;
  };

  // Hard check: 0 when b may go to (d, p), else the code of the first reason found.
  Dp.kod = function (b, d, p) {
    var P = this.P, D = this.D, L = this.len[b];
    if (p + L > P) return K_GUN_SONU;
    if (!(d >= 0 && d < D && p >= 0)) return K_KONUM;
    var m = ((1 << L) - 1) << p, i, x;
    var hmx = this.pr.hmM[b * D + d] & m;
    if (hmx) {
      this.kRi = this.pr.hm[b * this.C + d * P + (31 - clz32(hmx & -hmx))];
      return K_YASAK;
    }
    if (this.tekSert[b] && this.grupGun[this.grup[b] * D + d] - (this.bd[b] === d ? 1 : 0) > 0) {
      this.kRi = this.tekRi[b];
      return K_TEKGUN;
    }
    var s0 = this.sOff[b], s1 = this.sOff[b + 1];
    for (i = s0; i < s1; i++) {
      var s = this.sL[i], sd = s * D + d;
      this.kSahip = s; this.kSira = i - s0;
      if (this.sGun[sd] + L > this.pr.sMax[s]) { this.kRi = this.pr.sMaxRi[s]; return K_SUBE_SINIR; }
      if (m & ~this.pr.sIzinM[sd]) return K_DEVRE;
      if (this.sM[sd] & m) return K_SUBE_DOLU;
      if (this.bosSert && this.sBosRi[s] >= 0 && this.bosluk(s, d, this.sM[sd] | m, this.sGun[sd] + L) > this.bosluk(s, d, this.sM[sd], this.sGun[sd])) {
        this.kRi = this.sBosRi[s]; return K_BOSLUK;
      }
    }
    var t0 = this.tOff[b], t1 = this.tOff[b + 1];
    for (i = t0; i < t1; i++) {
      var t = this.tL[i], td = t * D + d;
      this.kSahip = t; this.kSira = i - t0;
      if (this.pr.tKapaliM[td] & m) return K_OGR_KAPALI;
      if (this.tM[td] & m) return K_OGR_DOLU;
      if (this.tkSertVar[t]) {
        for (x = this.tkOff[t]; x < this.tkOff[t + 1]; x++) {
          if (!this.tkSert[x]) continue;
          if (this.tkTur[x] === 0) {
            if (this.tGun[td] + L > this.tkN[x]) { this.kRi = this.tkRi[x]; return K_OGR_KURAL; }
          } else if (this.dizi(this.tM[td] | m, p, L) > this.tkN[x]) {
            this.kRi = this.tkRi[x]; return K_OGR_KURAL;
          }
        }
      }
    }
    if (this.qOff[b + 1] > this.qOff[b] && !this.odaSec(b, d, p)) return K_ODA;
    if (this.bosGunSert) {
      for (i = t0; i < t1; i++) {
        var tt = this.tL[i];
        if (this.tGunSay[tt] + (this.tGun[tt * D + d] === 0 ? 1 : 0) >= D) { this.kRi = this.pr.bosGunRi; return K_BOSGUN; }
      }
    }
    return 0;
  };

  // Free periods inside section s's day d, for its period mask and period count n.
  Dp.bosluk = function (s, d, mk, n) {
    if (!mk) return 0;
    var lo = 31 - clz32(mk & -mk), g = 31 - clz32(mk) - lo + 1 - n;
    if (this.sBosIlk[s]) { var bas = this.sBas[s * this.D + d]; if (lo > bas) g += lo - bas; }
    return g;
  };

  // Length of the run of set bits in mask that contains bits p .. p+L-1.
  Dp.dizi = function (mask, p, L) {
    var lo = p, hi = p + L - 1;
    while (lo > 0 && (mask >> (lo - 1)) & 1) lo--;
    while (hi < this.P - 1 && (mask >> (hi + 1)) & 1) hi++;
    return hi - lo + 1;
  };

  Dp.kuralMetni = function (ri, yedek) {
    var K = this.pr.kurallar;
    return ri >= 0 && ri < K.length ? DPC.kuralAdi(K[ri], ri) : yedek;
  };

  Dp.kodMetni = function (kod, b) {
    var bl = this.pr.bloklar[b];
    switch (kod) {
      case 0: return '';
      case K_GUN_SONU: return 'gün sonu';
      case K_KONUM: return 'geçersiz konum';
      case K_YASAK: case K_TEKGUN: case K_OGR_KURAL: case K_BOSGUN: case K_BOSLUK: return this.kuralMetni(this.kRi, 'kural');
      case K_SUBE_SINIR: return this.kuralMetni(this.kRi, 'şube günlük sınırı');
      case K_DEVRE: return 'şubenin devresi dışında';
      case K_SUBE_DOLU:
        return 'şubenin o saatte dersi var' + (bl.ss.length > 1 ? ' (' + this.pr.subeler[this.kSahip].ad + ')' : '');
      case K_OGR_KAPALI:
        return 'öğretmen kapalı/gelemez' + (this.kSira > 0 ? ' (' + this.pr.ogretmenler[this.kSahip].ad + ')' : '');
      case K_OGR_DOLU:
        return 'öğretmenin o saatte dersi var' + (this.kSira > 0 ? ' (' + this.pr.ogretmenler[this.kSahip].ad + ')' : '');
      case K_ODA: return 'uygun atölye/lab boş değil';
    }
    return 'kural';
  };

  Dp.uygun = function (b, d, p) { return this.kod(b, d, p) === 0; };
  Dp.neden = function (b, d, p) { return this.kodMetni(this.kod(b, d, p), b); };

  // Places b without checks. Rooms come from src[off ..] when src is given, else are chosen.
  Dp.yerlestir = function (b, d, p, src, off) {
    var P = this.P, D = this.D, C = this.C, L = this.len[b], i, q, x;
    var m = ((1 << L) - 1) << p, c0 = d * P + p;
    for (i = this.tOff[b]; i < this.tOff[b + 1]; i++) {
      var t = this.tL[i], td = t * D + d;
      x = t * C + c0;
      for (q = 0; q < L; q++) this.tOcc[x + q] = b;
      this.tM[td] |= m;
      if (this.tGun[td] === 0) this.tGunSay[t]++;
      this.tGun[td] += L;
    }
    for (i = this.sOff[b]; i < this.sOff[b + 1]; i++) {
      var s = this.sL[i];
      x = s * C + c0;
      for (q = 0; q < L; q++) this.sOcc[x + q] = b;
      this.sM[s * D + d] |= m;
      this.sGun[s * D + d] += L;
    }
    var q0 = this.qOff[b], qn = this.qOff[b + 1] - q0;
    if (qn > 0) {
      if (!src) {
        if (this.odaSec(b, d, p)) { src = this.odaTmp; off = 0; }
      }
      for (var j = 0; j < qn; j++) {
        var r = src ? src[(off | 0) + j] : -1;
        this.oda[q0 + j] = r;
        if (r < 0) continue;
        x = r * C + c0;
        for (q = 0; q < L; q++) this.rOcc[x + q] = b;
        this.rM[r * D + d] |= m;
      }
    }
    this.grupGun[this.grup[b] * D + d]++;
    this.bd[b] = d; this.bp[b] = p;
  };

  Dp.kaldir = function (b) {
    var d = this.bd[b];
    if (d < 0) return;
    var p = this.bp[b], P = this.P, D = this.D, C = this.C, L = this.len[b], i, q, x;
    var m = ~(((1 << L) - 1) << p), c0 = d * P + p;
    for (i = this.tOff[b]; i < this.tOff[b + 1]; i++) {
      var t = this.tL[i], td = t * D + d;
      x = t * C + c0;
      for (q = 0; q < L; q++) if (this.tOcc[x + q] === b) this.tOcc[x + q] = -1;
      this.tM[td] &= m;
      this.tGun[td] -= L;
      if (this.tGun[td] === 0) this.tGunSay[t]--;
    }
    for (i = this.sOff[b]; i < this.sOff[b + 1]; i++) {
      var s = this.sL[i];
      x = s * C + c0;
      for (q = 0; q < L; q++) if (this.sOcc[x + q] === b) this.sOcc[x + q] = -1;
      this.sM[s * D + d] &= m;
      this.sGun[s * D + d] -= L;
    }
    for (i = this.qOff[b]; i < this.qOff[b + 1]; i++) {
      var r = this.oda[i];
      if (r < 0) continue;
      x = r * C + c0;
      for (q = 0; q < L; q++) if (this.rOcc[x + q] === b) this.rOcc[x + q] = -1;
      this.rM[r * D + d] &= m;
    }
    this.grupGun[this.grup[b] * D + d]--;
    this.bd[b] = -1; this.bp[b] = -1;
  };

  // Room indices chosen for b (a fresh list; not for the hot loop).
  Dp.odalari = function (b) {
    var l = [];
    for (var i = this.qOff[b]; i < this.qOff[b + 1]; i++) l.push(this.oda[i]);
    return l;
  };

  Dp.ogretmenMaliyet = function (t) {
    var D = this.D, base = t * D, c = 0, d, x;
    for (d = 0; d < D; d++) {
      var mk = this.tM[base + d];
      if (mk === 0) continue;
      var n = this.tGun[base + d];
      var lo = 31 - clz32(mk & -mk), hi = 31 - clz32(mk);
      c += (hi - lo + 1 - n) * this.wPencere;
      // The listed days are the ones the teacher wants free.
      if ((this.pr.tTercih[t] >> d) & 1) c += this.wTercihT[t];
      if (this.tkYumVar[t]) {
        for (x = this.tkOff[t]; x < this.tkOff[t + 1]; x++) {
          if (this.tkSert[x]) continue;
          var fazla = (this.tkTur[x] === 0 ? n : enUzunDizi(mk)) - this.tkN[x];
          if (fazla > 0) c += fazla * this.tkW[x];
        }
      }
    }
    if (this.bosGunYum && this.tGunSay[t] === D && this.yuk[t] <= this.bosGunYukSiniri) c += this.wBosGun;
    return c;
  };

  function enUzunDizi(mk) {
    var k = 0;
    while (mk) { mk &= mk >>> 1; k++; }
    return k;
  }

  Dp.subeMaliyet = function (s) {
    var D = this.D, base = s * D, top = 0, d, c = 0;
    for (d = 0; d < D; d++) top += this.sGun[base + d];
    var ort = top / D;
    for (d = 0; d < D; d++) { var f = this.sGun[base + d] - ort; c += f * f; }
    c = c * this.wDenge / 4;
    var wb = this.sBosW[s];
    if (wb) for (d = 0; d < D; d++) c += this.bosluk(s, d, this.sM[base + d], this.sGun[base + d]) * wb;
    for (var x = this.tavanOff[s]; x < this.tavanOff[s + 1]; x++) {
      for (d = 0; d < D; d++) {
        var a = this.sGun[base + d] - this.tavanN[x];
        if (a > 0) c += a * this.tavanW[x];
      }
    }
    return c;
  };

  Dp.blokMaliyet = function (b) {
    var d = this.bd[b];
    if (d < 0) return 0;
    var p = this.bp[b], L = this.len[b], c = 0;
    if (this.zor[b] && p + L > 4) c += this.wSabah * (p + L - 4);
    if (this.beden[b] && (d === 0 || d === this.D - 1)) c += this.wBeden;
    if (this.uyg[b] && p < 2 && L < this.P / 2) c += this.wSabah;
    if (this.pr.spVar[b]) {
      var x = b * this.C + d * this.P + p;
      for (var q = 0; q < L; q++) c += this.pr.sp[x + q];
    }
    if (this.tekYum[b]) c += (this.grupGun[this.grup[b] * this.D + d] - 1) * this.tekW[b];
    return c;
  };

  Dp.yerelMaliyet = function (b) {
    var c = this.blokMaliyet(b), i;
    for (i = this.tOff[b]; i < this.tOff[b + 1]; i++) c += this.ogretmenMaliyet(this.tL[i]);
    for (i = this.sOff[b]; i < this.sOff[b + 1]; i++) c += this.subeMaliyet(this.sL[i]);
    if (this.tekYum[b]) for (i = this.kOff[b]; i < this.kOff[b + 1]; i++) c += this.blokMaliyet(this.kL[i]);
    return c;
  };

  Dp.toplamMaliyet = function () {
    var c = 0, i, pr = this.pr;
    for (i = 0; i < pr.T; i++) c += this.ogretmenMaliyet(i);
    for (i = 0; i < pr.S; i++) c += this.subeMaliyet(i);
    for (i = 0; i < this.nB; i++) c += this.blokMaliyet(i);
    return c;
  };

  Durum.KOD = { SUBE_SINIR: K_SUBE_SINIR, SUBE_DOLU: K_SUBE_DOLU, ODA: K_ODA };
  Durum.SERT_BOSLUK = SERT_BOSLUK;
  DPC.Durum = Durum;
})(DPC);
