// Timetable core (4/5): work on a finished plan: occupancy and validation, the rule
// report, statistics, the manual move and the export to the shared teacher list.
// Plan entry i is paired with compiled block i (and must carry the same key when it has one).
(function (DPC) {
  'use strict';

  function tamSayi(v) { var n = Number(v); return Math.floor(n) === n ? n : NaN; }
  function yuvarla(x, k) { var f = Math.pow(10, k); return Math.round(x * f) / f; }

  function eslesenBlok(pr, plan, i) {
    var e = plan[i], b = pr.bloklar[i];
    if (!b || !e || typeof e !== 'object') return null;
    if (e.key !== undefined && e.key !== null && e.key !== '' && String(e.key) !== b.key) return null;
    return b;
  }

  // Day and start of entry i when it is placed inside the week; null otherwise.
  function konum(pr, plan, i) {
    var b = eslesenBlok(pr, plan, i);
    if (!b) return null;
    var d = tamSayi(plan[i].d), p = tamSayi(plan[i].p);
    if (!(d >= 0 && d < pr.D && p >= 0 && p + b.len <= pr.P)) return null;
    return { b: b, d: d, p: p };
  }

  // Occupancy of a plan: who holds each teacher, section and room cell, and the errors met.
  function doluluk(inp, plan, pr) {
    pr = pr || DPC.derle(inp);
    plan = Array.isArray(plan) ? plan : [];
    var P = pr.P, D = pr.D, C = pr.C, nB = pr.nB;
    var hata = [];
    if (plan.length !== nB) hata.push('plan ile veri uyuşmuyor; yeniden çözün');
    var tH = new Int32Array(pr.T * C).fill(-1), sH = new Int32Array(pr.S * C).fill(-1);
    var rH = new Map();
    var yd = new Int32Array(nB).fill(-1), yp = new Int32Array(nB).fill(-1);
    var n = Math.min(plan.length, nB);
    for (var i = 0; i < n; i++) {
      var b = eslesenBlok(pr, plan, i);
      if (!b) continue;
      var e = plan[i];
      var d = tamSayi(e.d), p = tamSayi(e.p);
      if (!(d >= 0)) continue;
      var mesaj = new Set();
      var yaz = function (m) { if (!mesaj.has(m)) { mesaj.add(m); hata.push(m); } };
      if (d >= D || !(p >= 0) || p + b.len > P) yaz('gün sınırı aşıldı: ' + b.ad);
      if (d >= D || !(p >= 0)) continue;
      yd[i] = d; yp[i] = p;
      var rs = Array.isArray(e.rs) ? e.rs.map(String) : [];
      for (var q = p; q < Math.min(P, p + b.len); q++) {
        var c = d * P + q;
        b.ts.forEach(function (t) {
          var ad = pr.ogretmenler[t].ad, x = tH[t * C + c];
          if (x >= 0 && x !== i) yaz('öğretmen çakışması: ' + ad + ' (' + b.ad + ' / ' + pr.bloklar[x].ad + ')');
          if (pr.tKapali[t * C + c]) yaz('öğretmen kapalı saatte: ' + ad + ' ' + b.ad);
          tH[t * C + c] = i;
        });
        b.ss.forEach(function (s) {
          var ad = pr.subeler[s].ad, x = sH[s * C + c];
          if (x >= 0 && x !== i) yaz('şube çakışması: ' + ad + ' (' + b.ad + ' / ' + pr.bloklar[x].ad + ')');
          if (!pr.sIzin[s * C + c]) yaz('şube devresi dışında: ' + ad);
          sH[s * C + c] = i;
        });
        rs.forEach(function (r) {
          var g = rH.get(r);
          if (!g) { g = new Int32Array(C).fill(-1); rH.set(r, g); }
          if (g[c] >= 0 && g[c] !== i) yaz('mekân çakışması: ' + r);
          g[c] = i;
        });
      }
      var uygun = rs.length === b.rq.length && b.rq.every(function (l, j) {
        return l.some(function (r) { return pr.odalar[r].ad === rs[j]; });
      });
      if (!uygun) yaz('uygun mekânda değil: ' + b.ad);
    }
    return { pr: pr, hata: hata, tH: tH, sH: sH, rH: rH, yd: yd, yp: yp };
  }

  // Per teacher and day: periods held, gaps and the longest run, from an occupancy.
  function ogretmenGunleri(dol) {
    var pr = dol.pr, P = pr.P, D = pr.D, C = pr.C;
    var sayi = new Int16Array(pr.T * D), bosluk = new Int16Array(pr.T * D), dizi = new Int16Array(pr.T * D);
    for (var t = 0; t < pr.T; t++) {
      for (var d = 0; d < D; d++) {
        var n = 0, ilk = -1, son = -1, run = 0, enUzun = 0;
        for (var q = 0; q < P; q++) {
          if (dol.tH[t * C + d * P + q] >= 0) {
            n++; if (ilk < 0) ilk = q; son = q;
            run++; if (run > enUzun) enUzun = run;
          } else run = 0;
        }
        sayi[t * D + d] = n;
        bosluk[t * D + d] = n ? son - ilk + 1 - n : 0;
        dizi[t * D + d] = enUzun;
      }
    }
    return { sayi: sayi, bosluk: bosluk, dizi: dizi };
  }

  function subeGunu(dol, s, d) {
    var pr = dol.pr, n = 0, base = s * pr.C + d * pr.P;
    for (var q = 0; q < pr.P; q++) if (dol.sH[base + q] >= 0) n++;
    return n;
  }

  // Period mask of section s on day d in an occupancy.
  function subeMaske(dol, s, d) {
    var pr = dol.pr, mk = 0, base = s * pr.C + d * pr.P;
    for (var q = 0; q < pr.P; q++) if (dol.sH[base + q] >= 0) mk |= 1 << q;
    return mk;
  }

  // First period of section s's shift on day d.
  function vardiyaBasi(pr, s, d) {
    var iz = pr.sIzinM[s * pr.D + d];
    return iz ? 31 - Math.clz32(iz & -iz) : 0;
  }

  function degerler(k) {
    return String(k.deger === undefined || k.deger === null ? '' : k.deger).split(',').map(DPC.norm).filter(Boolean);
  }

  function kuralRapor(inp, plan, dol) {
    dol = dol || doluluk(inp, plan);
    var pr = dol.pr, P = pr.P, D = pr.D, O = DPC.OGR;
    var og = ogretmenGunleri(dol);
    var gun = pr.gunler;
    var yerli = [];
    for (var i = 0; i < pr.nB; i++) if (dol.yd[i] >= 0) yerli.push(i);

    return pr.kurallar.map(function (k, ri) {
      if (!DPC.acikMi(k)) return null;
      var ihlal = 0, ornek = [], v = degerler(k);
      function ekle(m) { ihlal++; if (ornek.length < 4) ornek.push(m); }
      function ogretmenler(f) {
        pr.ogretmenler.forEach(function (t, ti) {
          if (k.kapsam && k.kapsam !== 'hepsi' && v.indexOf(t.n) < 0) return;
          f(t, ti);
        });
      }
      switch (k.tur) {
        case 'gunYok':
        case 'saatAraligi': {
          var yasak = new Uint8Array(pr.C);
          if (k.tur === 'gunYok') {
            O.parseGunler(k.gunler).forEach(function (g) {
              var d = pr.gunNo(g);
              for (var q = 0; q < P && d >= 0; q++) yasak[d * P + q] = 1;
            });
          } else {
            for (var c = 0; c < pr.C; c++) {
              var h = (c % P) + 1;
              if (h < Number(k.ilk) || h > Number(k.son)) yasak[c] = 1;
            }
          }
          yerli.forEach(function (i) {
            var b = pr.bloklar[i];
            if (!DPC.eslesir(k, b, v)) return;
            var d = dol.yd[i];
            for (var q = dol.yp[i]; q < Math.min(P, dol.yp[i] + b.len); q++) {
              if (yasak[d * P + q]) { ekle(b.ad + ' ' + gun[d] + ' ' + (q + 1) + '. saat'); break; }
            }
          });
          break;
        }
        case 'tekGun': {
          var gorulen = new Set();
          yerli.forEach(function (i) {
            var b = pr.bloklar[i], a = b.grup + '|' + dol.yd[i];
            if (gorulen.has(a) && DPC.eslesir(k, b, v)) ekle(b.ad + ' ' + gun[dol.yd[i]]);
            gorulen.add(a);
          });
          break;
        }
        case 'maxGunluk':
          if (k.kapsam === 'sube') {
            pr.subeler.forEach(function (s, si) {
              if (!s.n || v.indexOf(s.n) < 0) return;
              for (var d = 0; d < D; d++) if (subeGunu(dol, si, d) > Number(k.n)) ekle(s.ad + ' ' + gun[d]);
            });
          } else {
            ogretmenler(function (t, ti) {
              for (var d = 0; d < D; d++) {
                var n = og.sayi[ti * D + d];
                if (n > Number(k.n)) ekle(t.ad + ' ' + gun[d] + ' (' + n + ' saat)');
              }
            });
          }
          break;
        case 'maxArdisik':
          if (k.kapsam !== 'sube') {
            ogretmenler(function (t, ti) {
              for (var d = 0; d < D; d++) {
                var r = og.dizi[ti * D + d];
                if (r > Number(k.n)) ekle(t.ad + ' ' + gun[d] + ' (' + r + ' saat)');
              }
            });
          }
          break;
        case 'pencere':
          pr.ogretmenler.forEach(function (t, ti) {
            for (var d = 0; d < D; d++) {
              var g = og.bosluk[ti * D + d];
              if (g > 0) ekle(t.ad + ' ' + gun[d] + ' (' + g + ' boş saat)');
            }
          });
          break;
        case 'bosGun':
          pr.ogretmenler.forEach(function (t, ti) {
            var y = pr.yuk[ti];
            if (!(y > 0) || y > (D - 1) * P) return;
            for (var d = 0; d < D; d++) if (!og.sayi[ti * D + d]) return;
            ekle(t.ad);
          });
          break;
        case 'tercih':
          // The listed days are the ones the teacher wants free.
          pr.ogretmenler.forEach(function (t, ti) {
            for (var d = 0; d < D; d++) {
              if (((pr.tTercih[ti] >> d) & 1) && og.sayi[ti * D + d]) ekle(t.ad + ' ' + gun[d]);
            }
          });
          break;
        case 'beden':
          yerli.forEach(function (i) {
            var b = pr.bloklar[i], d = dol.yd[i];
            if (b.beden && (d === 0 || d === D - 1)) ekle(b.ad + ' ' + gun[d]);
          });
          break;
        case 'subeBosluk':
          pr.subeler.forEach(function (s, si) {
            var kap = k.kapsam || 'hepsi';
            if (kap !== 'hepsi' && v.indexOf(kap === 'sube' ? s.n : kap === 'duzey' ? DPC.norm(s.kayit.duzey) : '') < 0) return;
            for (var d = 0; d < D; d++) {
              var g = DPC.bosluk(subeMaske(dol, si, d), k.ilkSaat, vardiyaBasi(pr, si, d));
              if (g > 0) ekle(s.ad + ' ' + gun[d] + ' (' + g + ' boş saat)');
            }
          });
          break;
        case 'sabah':
          yerli.forEach(function (i) {
            var b = pr.bloklar[i];
            if (b.zor && dol.yp[i] + b.len > 4) ekle(b.ad + ' ' + gun[dol.yd[i]] + ' ' + (dol.yp[i] + 1) + '. saat');
          });
          break;
      }
      return { ri: ri, id: k.id, ad: DPC.kuralAdi(k, ri), sert: DPC.kuralSert(k), ihlal: ihlal, ornek: ornek };
    }).filter(Boolean);
  }

  function dogrula(inp, plan) {
    var dol;
    try { dol = doluluk(inp, plan); } catch (e) { return [e.message]; }
    var pr = dol.pr, out = dol.hata.slice();
    pr.subeler.forEach(function (s, si) {
      for (var d = 0; d < pr.D; d++) {
        if (subeGunu(dol, si, d) > pr.sMaxTaban[si]) { out.push('şube günlük sınırı: ' + s.ad); break; }
      }
    });
    kuralRapor(inp, plan, dol).forEach(function (r) {
      if (r.sert && r.ihlal > 0 && pr.kurallar[r.ri].tur !== 'blok') out.push(r.ad + ': ' + r.ornek.join('; '));
    });
    return out;
  }

  function istat(st) {
    var pr = st.pr, D = pr.D, top = 0, enCok = 0, bos = 0, n = 0;
    for (var t = 0; t < pr.T; t++) {
      if (!(pr.yuk[t] > 0)) continue;
      n++;
      for (var d = 0; d < D; d++) {
        var mk = st.tM[t * D + d];
        if (!mk) continue;
        var g = (31 - Math.clz32(mk)) - (31 - Math.clz32(mk & -mk)) + 1 - st.tGun[t * D + d];
        top += g;
        if (g > enCok) enCok = g;
      }
      if (st.tGunSay[t] < D) bos++;
    }
    var subeBos = 0;
    for (var s = 0; s < pr.S; s++) for (var d2 = 0; d2 < D; d2++) subeBos += DPC.bosluk(st.sM[s * D + d2], false, 0);
    return {
      pencereToplam: top, pencereOrt: yuvarla(top / Math.max(1, n), 2), pencereMax: enCok, bosGunlu: bos, ogretmen: n,
      subeBosluk: subeBos,
    };
  }

  // A solver state holding every plan entry except `haric`, where the plan says, unchecked.
  function plandanDurum(pr, plan, haric) {
    var st = new DPC.Durum(pr);
    plan = Array.isArray(plan) ? plan : [];
    var n = Math.min(plan.length, pr.nB);
    for (var i = 0; i < n; i++) {
      if (i === haric) continue;
      var k = konum(pr, plan, i);
      if (!k) continue;
      var rs = Array.isArray(plan[i].rs) ? plan[i].rs : [];
      var idx = [];
      rs.forEach(function (ad) {
        for (var r = 0; r < pr.odalar.length; r++) if (pr.odalar[r].ad === String(ad)) { idx.push(r); return; }
      });
      if (idx.length === k.b.rq.length) st.yerlestir(i, k.d, k.p, idx, 0);
      else st.yerlestir(i, k.d, k.p);
    }
    return st;
  }

  function tasi(inp, plan, idx, d, p) {
    var pr;
    try { pr = DPC.derle(inp); } catch (e) { return { ok: false, neden: e.message }; }
    plan = Array.isArray(plan) ? plan : [];
    idx = tamSayi(idx);
    var b = idx >= 0 && idx < plan.length ? eslesenBlok(pr, plan, idx) : null;
    if (!b) return { ok: false, neden: 'blok bulunamadı' };
    var st = plandanDurum(pr, plan, idx);
    d = tamSayi(d); p = tamSayi(p);
    var kod = st.kod(idx, d, p);
    if (kod) return { ok: false, neden: st.kodMetni(kod, idx) };
    st.yerlestir(idx, d, p, st.odaTmp, 0);
    var rs = st.odalari(idx).filter(function (r) { return r >= 0; }).map(function (r) { return pr.odalar[r].ad; });
    var e = plan[idx];
    e.d = d; e.p = p; e.rs = rs; e.r = rs.length ? rs[0] : '';
    return { ok: true };
  }

  function ortakaAktar(inp, plan) {
    var pr = DPC.derle(inp), O = DPC.OGR;
    plan = Array.isArray(plan) ? plan : [];
    var gunAd = pr.gunler.map(function (g) { return O.gunBul(g) || g; });
    var gunler = pr.ogretmenler.map(function () { return new Uint8Array(pr.D); });
    var saat = pr.ogretmenler.map(function () { return pr.gunler.map(function () { return new Set(); }); });
    for (var i = 0; i < Math.min(plan.length, pr.nB); i++) {
      var k = konum(pr, plan, i);
      if (!k) continue;
      k.b.ts.forEach(function (t) {
        gunler[t][k.d] = 1;
        for (var q = k.p + 1; q <= k.p + k.b.len; q++) saat[t][k.d].add(q);
      });
    }
    return pr.ogretmenler.map(function (t, ti) {
      var r = { ad: t.ad, brans: t.brans, gunler: [], saatler: {} };
      for (var d = 0; d < pr.D; d++) {
        if (!gunler[ti][d]) continue;
        r.gunler.push(gunAd[d]);
        r.saatler[gunAd[d]] = Array.from(saat[ti][d]).sort(function (x, y) { return x - y; });
      }
      return r;
    });
  }

  DPC.doluluk = doluluk;
  DPC.kuralRapor = kuralRapor;
  DPC.dogrula = dogrula;
  DPC.istat = istat;
  DPC.plandanDurum = plandanDurum;
  DPC.tasi = tasi;
  DPC.ortakaAktar = ortakaAktar;
})(DPC);
