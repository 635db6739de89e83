// Timetable outputs (`DPE`): the cell labels of the program grid in its three views, the
// printed pages (section, teacher, room, the landscape full sheet) as plain page models, and
// the rows of every spreadsheet sheet. Pure: never touches the page or storage; the page draws
// the models with text nodes only (needs OGR, DPC and DPV).
var DPE = (function () {
  'use strict';

  var YERLESMEDI = 'YERLEŞMEDİ';
  function norm(v) { return OGR.norm(v); }
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function trKucuk(s) { return metin(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase(); }
  function ozelOda(oda) {
    var o = metin(oda).trim();
    return o !== '' && trKucuk(o) !== 'derslik';
  }

  // Full-sheet label: words longer than 4 letters cut to 4 and a dot, the whole to 12 characters.
  function kisa(ad) {
    return metin(ad).split(/\s+/).filter(Boolean).map(function (w) {
      return w.length > 4 ? w.slice(0, 4) + '.' : w;
    }).join(' ').slice(0, 12).replace(/\s+$/, '');
  }

  // The current data compiled, with the stored plan paired to it. null fields when impossible.
  function hazirla(st) {
    var inp = DPV.girdi(st), pr;
    try { pr = DPC.derle(inp); } catch (e) { return { hata: e.message, st: st }; }
    var plan = st.sonuc && Array.isArray(st.sonuc.plan) ? st.sonuc.plan : [];
    // Entries shown: same key as the current block, placed inside the week.
    var gecerli = [];
    for (var i = 0; i < Math.min(plan.length, pr.nB); i++) {
      var e = plan[i], b = pr.bloklar[i];
      if (!e || e.key !== b.key) continue;
      gecerli[i] = e.d >= 0 && e.d < pr.D && e.p >= 0 && e.p + b.len <= pr.P;
    }
    return { st: st, inp: inp, pr: pr, plan: plan, gecerli: gecerli };
  }

  function adlar(pr, l, dizi) { return l.map(function (x) { return dizi[x].ad; }); }

  function grupAdi(G, g) { return metin(G && G.ad).trim() || String(g + 1); }

  // Rooms of a group entry handed to its courses that name a special room, in course order.
  function grupOdalari(G, e) {
    var rs = Array.isArray(e.rs) ? e.rs : [], j = 0;
    return (G ? G.dersler : []).map(function (c) { return ozelOda(c.oda) ? metin(rs[j++]) : ''; });
  }

  // Label of plan entry i in a view ('sube', 'ogretmen', 'derslik') of the name `ad`:
  // { ust, alt }, or null when the entry does not belong to that name.
  function etiket(h, i, gor, ad) {
    var pr = h.pr, st = h.st, e = h.plan[i], b = pr.bloklar[i], n = norm(ad);
    var subeler = adlar(pr, b.ss, pr.subeler);
    if (b.li >= 0) {
      var L = st.lessons[b.li] || {};
      var ders = metin(L.ders), oda = metin(e.r);
      var ogr = adlar(pr, b.ts, pr.ogretmenler).join(', ');
      if (gor === 'sube') {
        if (!b.ss.some(function (s) { return pr.subeler[s].n === n; })) return null;
        return { ust: ders, alt: ogr + (oda ? ' · ' + oda : '') };
      }
      if (gor === 'ogretmen') {
        if (!b.ts.some(function (t) { return pr.ogretmenler[t].n === n; })) return null;
        return { ust: subeler.join('+'), alt: ders + (oda ? ' · ' + oda : '') };
      }
      if (norm(oda) !== n || !oda) return null;
      return { ust: subeler.join('+'), alt: ders };
    }
    var G = st.secmeli[b.g];
    if (gor === 'sube') {
      if (!b.ss.some(function (s) { return pr.subeler[s].n === n; })) return null;
      return {
        ust: 'Seçmeli: ' + grupAdi(G, b.g),
        alt: (G ? G.dersler : []).map(function (c) { return metin(c.ders); }).filter(Boolean).join(' / '),
      };
    }
    var odalar = grupOdalari(G, e);
    var dersler = G ? G.dersler : [];
    for (var k = 0; k < dersler.length; k++) {
      var c = dersler[k];
      var hedef = gor === 'ogretmen' ? c.ogretmen : odalar[k];
      if (!metin(hedef).trim() || norm(hedef) !== n) continue;
      return { ust: subeler.join('+'), alt: metin(c.ders) + (gor === 'ogretmen' && odalar[k] ? ' · ' + odalar[k] : '') };
    }
    return null;
  }

  // Grid of one name: per cell (day × P + period) the entry covering it with its label, or null.
  function izgara(h, gor, ad) {
    var pr = h.pr, hucre = new Array(pr.C);
    for (var c = 0; c < pr.C; c++) hucre[c] = null;
    h.gecerli.forEach(function (ok, i) {
      if (!ok) return;
      var et = etiket(h, i, gor, ad);
      if (!et) return;
      var e = h.plan[i], b = pr.bloklar[i];
      for (var q = e.p; q < e.p + b.len; q++) {
        var x = e.d * pr.P + q;
        if (!hucre[x]) hucre[x] = { i: i, ust: et.ust, alt: et.alt, bas: q === e.p };
      }
    });
    return hucre;
  }

  // Names a view offers, in list order (each normalised name once).
  function adListesi(st, gor) {
    var l = gor === 'ogretmen' ? st.teachers : gor === 'derslik' ? st.rooms : st.subeler;
    var gorulen = new Set(), sonuc = [];
    l.forEach(function (r) {
      var a = metin(r.ad).trim(), n = norm(a);
      if (!n || gorulen.has(n)) return;
      gorulen.add(n); sonuc.push(a);
    });
    return sonuc;
  }

  function saatBasligi(pr, zil, q) {
    return ((q + 1) + '. ' + metin(zil[q])).trim();
  }

  // ---- Printed pages ------------------------------------------------------------------

  function izgaraTablosu(h, hucre) {
    var pr = h.pr, zil = Array.isArray(h.st.settings.zil) ? h.st.settings.zil : [];
    var bas = [[{ m: 'Saat' }].concat(pr.gunler.map(function (g) { return { m: g }; }))];
    var govde = [];
    for (var q = 0; q < pr.P; q++) {
      var satir = [{ m: saatBasligi(pr, zil, q), baslik: true }];
      for (var d = 0; d < pr.D; d++) {
        var x = hucre[d * pr.P + q];
        satir.push(x ? { ust: x.ust, alt: x.alt } : { m: '' });
      }
      govde.push(satir);
    }
    return { bas: bas, govde: govde };
  }

  function doluMu(hucre) { return hucre.some(Boolean); }

  // Page models: { yatay, baslik, tablo: { bas, govde }, teblig }. `tur`: sube, ogretmen, derslik, carsaf.
  function sayfalar(st, tur) {
    var h = hazirla(st);
    if (!h.pr) return [];
    var basliklar = { sube: 'Şube ders programı', ogretmen: 'Öğretmen ders programı', derslik: 'Derslik/atölye programı' };
    if (tur === 'carsaf') return [carsafSayfasi(h)];
    var gor = tur;
    var liste = [];
    adListesi(st, gor).forEach(function (ad) {
      var hucre = izgara(h, gor, ad);
      if (gor === 'ogretmen' && !doluMu(hucre)) return;
      liste.push({ yatay: false, baslik: basliklar[tur] + ': ' + ad, tablo: izgaraTablosu(h, hucre), teblig: gor === 'ogretmen' });
    });
    return liste;
  }

  function carsafSayfasi(h) {
    var pr = h.pr;
    var ust = [{ m: 'Şube', rs: 2 }].concat(pr.gunler.map(function (g) { return { m: g, cs: pr.P }; }));
    var alt = [];
    pr.gunler.forEach(function () { for (var q = 0; q < pr.P; q++) alt.push({ m: String(q + 1) }); });
    var govde = adListesi(h.st, 'sube').map(function (ad) {
      var hucre = izgara(h, 'sube', ad);
      return [{ m: ad, baslik: true }].concat(hucre.map(function (x) { return { m: x ? kisa(x.ust) : '' }; }));
    });
    return { yatay: true, baslik: 'Çarşaf (genel) ders programı', tablo: { bas: [ust, alt], govde: govde }, teblig: false };
  }

  // ---- Spreadsheets -------------------------------------------------------------------

  function listeSayfasi(st, liste, ad, bos) {
    var cols = DPV.SUTUNLAR[liste];
    var satirlar = [cols.map(function (c) { return DPV.kisaBaslik(c.l); })];
    if (!bos) {
      st[liste].forEach(function (r) {
        satirlar.push(cols.map(function (c) {
          if (c.tur === 'sayi') return typeof r[c.k] === 'number' ? r[c.k] : '';
          var v = DPV.goster(c.tur, r[c.k]);
          return c.tur === 'kutu' ? (v ? 'x' : '') : v;
        }));
      });
    }
    return { ad: ad, satirlar: satirlar };
  }

  var LISTE_SAYFALARI = [['subeler', 'Şubeler'], ['teachers', 'Öğretmenler'], ['lessons', 'Dersler'], ['rooms', 'Mekânlar']];

  function sablon() {
    return LISTE_SAYFALARI.map(function (x) { return listeSayfasi(null, x[0], x[1], true); });
  }

  function gunBasliklari(pr) {
    var l = [];
    pr.gunler.forEach(function (g) { for (var q = 0; q < pr.P; q++) l.push(metin(g).slice(0, 3) + ' ' + (q + 1)); });
    return l;
  }

  // Full-sheet cell of the workbook: course / teachers, or the group's course – teacher pairs.
  function excelHucresi(h, i) {
    var pr = h.pr, b = pr.bloklar[i];
    if (b.li >= 0) {
      var L = h.st.lessons[b.li] || {};
      return metin(L.ders) + ' / ' + adlar(pr, b.ts, pr.ogretmenler).join(', ');
    }
    var G = h.st.secmeli[b.g];
    return 'Seçmeli (' + (G ? G.dersler : []).map(function (c) { return metin(c.ders) + ' – ' + metin(c.ogretmen); }).join(', ') + ')';
  }

  function kuralSayfasi(st) {
    var rapor = new Map();
    (st.sonuc && st.sonuc.kural || []).forEach(function (r) { rapor.set(r.id, r.ihlal); });
    var satirlar = [['Açık', 'Kural', 'Tür', 'Ağırlık', 'Kapsam', 'Değer', 'Günler', 'İlk', 'Son', 'N', 'Desen', 'İlk saatten başlar', 'İhlal']];
    st.kurallar.forEach(function (k, i) {
      var ih = rapor.get(k.id);
      satirlar.push([
        DPC.acikMi(k) ? 'x' : '', DPC.kuralAdi(k, i), DPC.kuralSert(k) ? 'sert' : 'yumuşak', k.w, metin(k.kapsam), metin(k.deger),
        (Array.isArray(k.gunler) ? k.gunler : []).join(', '), k.ilk, k.son, k.n, metin(k.desen), k.ilkSaat ? 'x' : '', ih ? ih : '',
      ]);
    });
    return { ad: 'Kurallar', satirlar: satirlar };
  }

  // Every sheet of "ders-programi.xlsx": [{ ad, satirlar }].
  function excel(st) {
    var sayfa = LISTE_SAYFALARI.map(function (x) { return listeSayfasi(st, x[0], x[1], false); });
    var h = hazirla(st);
    if (h.pr) {
      var pr = h.pr, gb = gunBasliklari(pr);
      var carsaf = [['Şube'].concat(gb)];
      adListesi(st, 'sube').forEach(function (ad) {
        carsaf.push([ad].concat(izgara(h, 'sube', ad).map(function (x) { return x ? excelHucresi(h, x.i) : ''; })));
      });
      sayfa.push({ ad: 'Çarşaf', satirlar: carsaf });
      var oc = [['Öğretmen'].concat(gb)];
      adListesi(st, 'ogretmen').forEach(function (ad) {
        oc.push([ad].concat(izgara(h, 'ogretmen', ad).map(function (x) { return x ? x.ust + ' ' + x.alt : ''; })));
      });
      sayfa.push({ ad: 'Öğretmen çarşaf', satirlar: oc });

      var yer = [['Şube', 'Ders', 'Öğretmen', 'Gün', 'Başlangıç saati', 'Süre', 'Mekân']];
      h.plan.forEach(function (e, i) {
        var b = pr.bloklar[i];
        if (!b || e.key !== b.key) return;
        var yerli = !!h.gecerli[i];
        var ogr = adlar(pr, b.ts, pr.ogretmenler).join(', ');
        var ders = b.li >= 0 ? metin((st.lessons[b.li] || {}).ders) : 'Seçmeli: ' + grupAdi(st.secmeli[b.g], b.g);
        yer.push([adlar(pr, b.ss, pr.subeler).join('+'), ders, ogr, yerli ? pr.gunler[e.d] : YERLESMEDI,
          yerli ? e.p + 1 : '', b.len, yerli ? (e.rs || []).join(', ') : '']);
      });
      sayfa.push({ ad: 'Yerleşim', satirlar: yer });
    }
    sayfa.push(kuralSayfasi(st));

    var sec = [['Grup', 'Şubeler', 'Saat', 'Blok', 'Ders', 'Branş', 'Öğretmen', 'Mekân']];
    st.secmeli.forEach(function (G, g) {
      var dersler = G.dersler.length ? G.dersler : [{ ders: '', brans: '', ogretmen: '', oda: '' }];
      dersler.forEach(function (c) {
        sec.push([grupAdi(G, g), metin(G.subeler), G.saat, metin(G.blok), metin(c.ders), metin(c.brans), metin(c.ogretmen), metin(c.oda)]);
      });
    });
    sayfa.push({ ad: 'Seçmeli', satirlar: sec });
    sayfa.push({
      ad: 'Mazeretler',
      satirlar: [['Öğretmen', 'Gün', 'Saatler']].concat(st.mazeret.map(function (e) { return [metin(e.ogretmen), metin(e.gun), metin(e.saatler)]; })),
    });

    if (h.pr) {
      var pr2 = h.pr, D = pr2.D, dol = DPC.doluluk(h.inp, h.plan, pr2);
      var yuk = [['Öğretmen', 'Branş', 'Haftalık saat'].concat(pr2.gunler, ['Pencere (boş saat)'])];
      pr2.ogretmenler.forEach(function (t, ti) {
        var gunluk = [], top = 0, pencere = 0;
        for (var d = 0; d < D; d++) {
          var n = 0, ilk = -1, son = -1;
          for (var q = 0; q < pr2.P; q++) {
            if (dol.tH[ti * pr2.C + d * pr2.P + q] >= 0) { n++; if (ilk < 0) ilk = q; son = q; }
          }
          gunluk.push(n); top += n;
          if (n) pencere += son - ilk + 1 - n;
        }
        yuk.push([t.ad, t.brans, top].concat(gunluk, [pencere]));
      });
      sayfa.push({ ad: 'Ders yükü', satirlar: yuk });
    }
    return sayfa;
  }

  return {
    kisa: kisa, hazirla: hazirla, etiket: etiket, izgara: izgara, adListesi: adListesi, saatBasligi: saatBasligi,
    sayfalar: sayfalar, excel: excel, sablon: sablon, YERLESMEDI: YERLESMEDI,
  };
})();
