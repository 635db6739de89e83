// Extra-lesson pay core (3/3): the monthly calculation (`hesapla`) from a prepared state, the
// preparation of the page's state (`hazirla`: texts read into hours, days and ranges) and the
// sheet rows (`tablo`). The week is the unit of the salary count: days of the first and last
// week outside the month use up salary hours but are not written.
(function (EKD) {
  'use strict';

  var metin = EKD.metin, add = EKD.add;
  var TURLER = ['ders', 'nobet', 'dyk', 'gorev', 'sabit'];

  function r2(x) { return Math.round(x * 100) / 100; }
  function sayi(v, bos) {
    if (typeof v === 'number') return isFinite(v) ? v : bos;
    var s = metin(v).trim().replace(',', '.');
    if (!s || !isFinite(Number(s))) return bos;
    return Number(s);
  }

  // "YYYY-MM" → first and last date, or null.
  function ayAraligi(ay) {
    var m = /^(\d{4})-(\d{2})$/.exec(metin(ay).trim());
    if (!m || +m[2] < 1 || +m[2] > 12) return null;
    var bas = m[1] + '-' + m[2] + '-01';
    var son = add(+m[2] === 12 ? (+m[1] + 1) + '-01-01' : m[1] + '-' + (+m[2] < 9 ? '0' : '') + (+m[2] + 1) + '-01', -1);
    return { bas: bas, son: son };
  }

  // Whether the month shares a day with the calendar's school year.
  function donemde(ay, tk) {
    var a = ayAraligi(ay);
    return !!(a && tk && EKD.isoOf(tk.bas) && EKD.isoOf(tk.son) && a.bas <= tk.son && a.son >= tk.bas);
  }

  // The warning given instead of a calculation over a month without school days.
  function yilDisi(ay, tk) {
    return 'Seçilen ay (' + metin(ay) + ') ' + metin(tk && tk.yil) + ' ders yılının (' + metin(tk && tk.bas) + ' – ' + metin(tk && tk.son) +
      ') dışında; bu ay için puantaj hesaplanmadı.';
  }

  function normlar(l) {
    var m = {};
    EKD.NORM.concat(Array.isArray(l) ? l : []).forEach(function (n) { if (n && typeof n.id === 'string') m[n.id] = n; });
    return m;
  }

  // The page's state → the calculation's input: each program from the manual text when it
  // yields any hours, else the gathered timetable hours.
  function hazirla(S) {
    S = S || {};
    return {
      ay: metin(S.ay), okul: metin(S.okul), normlar: S.normlar, ayar: S.ayar || {},
      ekTatil: EKD.araliklar(S.ekTatil),
      ogr: (Array.isArray(S.ogr) ? S.ogr : []).map(function (t) {
        var elle = EKD.gunSaat(t.elle);
        return {
          ad: metin(t.ad).trim(), brans: metin(t.brans), rol: metin(t.rol),
          prog: Object.keys(elle).length ? elle : (t.dpProg && typeof t.dpProg === 'object' ? t.dpProg : {}),
          nobet: EKD.gunListe(t.nobetTxt), dyk: EKD.gunSaat(t.dykTxt),
          gorev: Math.max(0, sayi(t.gorev, 0)), izin: EKD.araliklar(t.izin),
        };
      }),
    };
  }

  function hesapla(P, tk) {
    var ay = ayAraligi(P.ay);
    if (!ay || !tk) return [];
    var yilBas = EKD.isoOf(tk.bas), yilSon = EKD.isoOf(tk.son);
    var tatil = EKD.tatilListesi(tk).concat(Array.isArray(P.ekTatil) ? P.ekTatil : EKD.araliklar(P.ekTatil));
    var N = normlar(P.normlar);
    var ayar = P.ayar || {};
    var tatilM = ayar.tatilM !== false, izinM = ayar.izinM !== false;
    var nobS = Math.max(0, sayi(ayar.nobS, 3)), nobU = Math.max(0, sayi(ayar.nobU, 3));
    var ilkPzt = add(ay.bas, -((EKD.haftaGunu(ay.bas) + 6) % 7));
    // The walked days and their calendar marks, once for all teachers.
    var haftalar = [];
    for (var pz = ilkPzt; pz <= ay.son; pz = add(pz, 7)) {
      var hafta = [];
      for (var j = 0; j < 7; j++) {
        var tj = add(pz, j);
        hafta.push({ t: tj, wd: (j + 1) % 7, icinde: tj >= ay.bas && tj <= ay.son,
          dis: tj < yilBas || tj > yilSon, tatil: !!EKD.tatilMi(tj, tatil) });
      }
      haftalar.push({ pzt: pz, gunler: hafta });
    }
    var out = [];
    (P.ogr || []).forEach(function (t) {
      var ad = metin(t.ad).trim();
      if (!ad) return;
      var n = N[t.rol] || N.brans;
      var M = Math.max(0, sayi(n.maas, 0)), U = sayi(n.ust, null), SB = Math.max(0, sayi(n.sabit, 0));
      var prog = t.prog || {}, dyk = t.dyk || {}, nobet = t.nobet || [], izin = t.izin || [];
      var g = Math.max(0, sayi(t.gorev, 0));
      var gun = {}, uyari = [], top = { ders: 0, nobet: 0, dyk: 0, gorev: 0, sabit: 0 };
      haftalar.forEach(function (hf) {
        var kM = M, eH = 0, nH = 0, gK = g, ayda = false, calisilan = false;
        for (var i = 0; i < 7; i++) {
          var G = hf.gunler[i], t0 = G.t, wd = G.wd, hi = wd >= 1 && wd <= 5, icinde = G.icinde;
          var h = Math.max(0, sayi(prog[wd], 0));
          var k = { ders: 0, nobet: 0, dyk: 0, gorev: 0, sabit: 0, dd: '' };
          if (G.dis) k.dd = '-';
          else if (G.tatil) { k.dd = 'T'; if (tatilM) kM -= Math.min(h, kM); }
          else if (EKD.tatilMi(t0, izin)) { k.dd = 'İ'; if (izinM) kM -= Math.min(h, kM); }
          else {
            var s = Math.min(h, kM), e = h - s;
            kM -= s;
            if (U !== null && eH + e > U) {
              if (icinde) uyari.push(t0 + ': haftalık üst sınır (' + U + ') aşıldı, ' + r2(eH + e - U) + ' saat yazılmadı');
              e = Math.max(0, U - eH);
            }
            eH += e;
            k.ders = e;
            if (hi && nobet.indexOf(wd) >= 0) { k.nobet = Math.max(0, Math.min(nobS, nobU - nH)); nH += k.nobet; }
            k.dyk = Math.max(0, sayi(dyk[wd], 0));
            if (hi && h > 0 && gK > 0) { k.gorev = gK; gK = 0; }
            if (hi) k.sabit = SB / 5;
            if (icinde) calisilan = true;
          }
          if (!icinde) continue;
          ayda = true;
          gun[t0] = k;
          TURLER.forEach(function (x) { top[x] += k[x]; });
        }
        if (kM > 0 && M > 0 && ayda && calisilan) uyari.push(hf.pzt + ' haftası: maaş karşılığı ' + r2(kM) + ' saat eksik kaldı (ek ders yazılmadı)');
      });
      TURLER.forEach(function (x) { top[x] = r2(top[x]); });
      top.toplam = r2(top.ders + top.nobet + top.dyk + top.gorev + top.sabit);
      out.push({ ad: ad, brans: metin(t.brans), rol: n.ad, rolId: n.id, gun: gun, top: top, uyari: uyari });
    });
    return out;
  }

  function baslik(P) {
    var a = ayAraligi(P.ay);
    var ayAd = a ? EKD.AYLAR[+a.bas.slice(5, 7) - 1].toLocaleUpperCase('tr-TR') + ' ' + a.bas.slice(0, 4) : metin(P.ay);
    return (metin(P.okul).trim() ? metin(P.okul).trim() + ' ' : '') + ayAd + ' AYI EK DERS PUANTAJ ÇİZELGESİ (ön hesap)';
  }

  function gunleri(P) {
    var a = ayAraligi(P.ay), l = [];
    if (a) for (var t = a.bas; t <= a.son; t = add(t, 1)) l.push(t);
    return l;
  }

  var NOT = 'T: tatil, İ: rapor/izin. Ön hesaptır; MEBBİS/KBS kayıtları esastır. Hazırlayan: ........  Onay: Okul Müdürü ........';
  var TOPLAM_BASLIK = ['Ek ders (ders)', 'Nöbet', 'DYK/Kurs', 'Ek görev', 'Sabit (rehber)', 'TOPLAM'];

  function tablo(P, sonuc) {
    var gl = gunleri(P);
    var satir = [[baslik(P)], [],
      ['S.No', 'Adı Soyadı', 'Branş', 'Görev'].concat(gl.map(function (t) { return +t.slice(8) + ' ' + EKD.GUNAD[EKD.haftaGunu(t)]; }), TOPLAM_BASLIK)];
    (sonuc || []).forEach(function (r, i) {
      satir.push([i + 1, r.ad, r.brans, r.rol].concat(gl.map(function (t) {
        var k = r.gun[t];
        if (!k || k.dd === '-') return '';
        if (k.dd) return k.dd;
        var s = r2(k.ders + k.nobet + k.dyk + k.gorev + k.sabit);
        return s ? s : '';
      }), TURLER.map(function (x) { return r.top[x]; }), [r.top.toplam]));
    });
    satir.push([], [NOT]);
    return satir;
  }

  EKD.TURLER = TURLER;
  EKD.ayAraligi = ayAraligi;
  EKD.donemde = donemde;
  EKD.yilDisi = yilDisi;
  EKD.hazirla = hazirla;
  EKD.hesapla = hesapla;
  EKD.baslik = baslik;
  EKD.gunleri = gunleri;
  EKD.tablo = tablo;
  EKD.r2 = r2;
  EKD.sayi = sayi;
})(EKD);
