// Make-up exam core (1/5): names, column mapping of student-course sheets, the row check,
// branch guesses and building exams from rows. Never touches the page or storage; the later
// core files (yerlesim.js, cizelge.js, r012.js, ornek.js) extend `SSC`.
// Settings, last year's pairs, the exam slot and the duty limit travel in a context made by
// `SSC.baglam`, never in module variables: every call depends on its arguments only.
var SSC = (function () {
  'use strict';

  function ogr() {
    if (typeof OGR === 'undefined') throw new Error('Ortak öğretmen modeli (OGR) yüklenmemiş.');
    return OGR;
  }

  // As the shared model's, with a combining dot above dropped first (İ written as I + U+0307).
  function norm(v) {
    if (v === undefined || v === null) return '';
    return ogr().norm(String(v).replace(/\u0307/g, ''));
  }
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function kirp(v) { return metin(v).trim(); }
  function trBuyuk(s) { return metin(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase(); }
  function trSirala(a, b) { return metin(a).localeCompare(metin(b), 'tr', { numeric: true }); }

  var FIELDS = [
    { k: 'okulNo', l: 'Okul No', es: ['okul no', 'ogrenci no', 'ogr no', 'numara', 'no'] },
    { k: 'ad', l: 'Adı Soyadı', es: ['adi soyadi', 'ad soyad', 'ogrenci adi soyadi', 'adi', 'ogrenci'] },
    { k: 'soyad', l: 'Soyadı (ayrıysa)', es: ['soyadi'] },
    { k: 'sinif', l: 'Sınıfı / Şubesi', es: ['sinif sube', 'sinifi subesi', 'sinifi', 'sube adi', 'sinif'] },
    { k: 'sube', l: 'Şubesi (ayrıysa)', es: ['subesi', 'sube'] },
    { k: 'alan', l: 'Alan', es: ['alan adi', 'alani', 'alan', 'dal'] },
    { k: 'ders', l: 'Sorumlu Ders', es: ['sorumlu oldugu ders', 'sorumlu ders', 'ders adi', 'dersin adi', 'ders'] },
    { k: 'dersSinif', l: 'Dersin Sınıf Düzeyi', es: ['dersin sinifi', 'ders sinifi', 'ders sinif duzeyi', 'sorumlu oldugu sinif', 'duzey'] },
  ];

  function autoMap(basliklar) {
    var n = (Array.isArray(basliklar) ? basliklar : []).map(norm);
    var alindi = {};
    var harita = {};
    FIELDS.forEach(function (f) {
      var enIyi = -1, puan = 0;
      n.forEach(function (h, c) {
        if (alindi[c] || !h) return;
        var p = 0;
        f.es.forEach(function (e, s) {
          if (h === e) p = Math.max(p, 100 - s);
          else if (h.indexOf(e) >= 0) p = Math.max(p, 50 - s);
        });
        if (p > puan) { puan = p; enIyi = c; }
      });
      if (enIyi >= 0) { harita[f.k] = enIyi; alindi[enIyi] = true; }
    });
    return harita;
  }

  function findHeaderRow(satirlar) {
    var l = Array.isArray(satirlar) ? satirlar : [];
    for (var r = 0; r < Math.min(25, l.length); r++) {
      var m = autoMap(Array.isArray(l[r]) ? l[r] : []);
      if (m.ders !== undefined && (m.okulNo !== undefined || m.ad !== undefined)) return r;
    }
    return 0;
  }

  function hucre(satir, c) {
    return c === undefined || c === null || c < 0 ? '' : kirp(satir[c]);
  }

  function rowsFromAoa(satirlar, bas, harita) {
    var sonuc = [];
    var l = Array.isArray(satirlar) ? satirlar : [];
    harita = harita || {};
    for (var r = (bas || 0) + 1; r < l.length; r++) {
      var s = Array.isArray(l[r]) ? l[r] : [];
      var ders = hucre(s, harita.ders);
      if (!ders) continue;
      var ad = hucre(s, harita.ad), soyad = hucre(s, harita.soyad);
      if (soyad) ad = ad ? ad + ' ' + soyad : soyad;
      var sinif = hucre(s, harita.sinif), sube = hucre(s, harita.sube);
      if (sube && sinif.indexOf(sube) < 0) sinif = sinif ? sinif + '/' + sube : sube;
      var d = /\d+/.exec(hucre(s, harita.dersSinif));
      sonuc.push({
        okulNo: hucre(s, harita.okulNo), ad: ad, sinif: sinif, alan: hucre(s, harita.alan),
        ders: ders, dersSinif: d ? d[0] : '', sorun: '',
      });
    }
    return sonuc;
  }

  function checkRows(satirlar) {
    var gorulen = {};
    var sayi = 0;
    (satirlar || []).forEach(function (r) {
      var s = [];
      if (!kirp(r.okulNo)) s.push('Okul No boş');
      if (!kirp(r.ad)) s.push('Ad boş');
      if (!kirp(r.dersSinif)) s.push('Dersin sınıf düzeyi yok');
      var k = kirp(r.okulNo) + '|' + norm(r.ders) + '|' + kirp(r.dersSinif);
      if (gorulen[k]) s.push('Aynı satır iki kez var');
      gorulen[k] = true;
      r.sorun = s.join(', ');
      if (s.length) sayi++;
    });
    return sayi;
  }

  var BRANS = [
    ['turk dili', 'Türk Dili ve Edebiyatı'], ['edebiyat', 'Türk Dili ve Edebiyatı'], ['matematik', 'Matematik'],
    ['fizik', 'Fizik'], ['kimya', 'Kimya'], ['biyoloji', 'Biyoloji'], ['tarih', 'Tarih'], ['inkilap', 'Tarih'],
    ['cografya', 'Coğrafya'], ['ingilizce', 'İngilizce'], ['almanca', 'Almanca'], ['din kulturu', 'Din Kültürü ve Ahlak Bilgisi'],
    ['felsefe', 'Felsefe'], ['beden', 'Beden Eğitimi'], ['saglik bilgisi', 'Sağlık Bilgisi'], ['muzik', 'Müzik'],
    ['gorsel', 'Görsel Sanatlar'],
  ];
  function guessBrans(ders, alan) {
    var n = norm(ders);
    for (var i = 0; i < BRANS.length; i++) if (n.indexOf(BRANS[i][0]) >= 0) return BRANS[i][1];
    return kirp(alan) || 'Alan';
  }

  var UYGULAMA = ['atolye', 'uygulama', 'beceri', 'laboratuvar', 'meslek'];
  function isPractical(ders) {
    var n = norm(ders);
    return UYGULAMA.some(function (u) { return n.indexOf(u) >= 0; });
  }

  function duzeySayi(d) { var n = parseInt(d, 10); return isNaN(n) ? Infinity : n; }

  function buildExams(satirlar, sec) {
    var lim = sec && sec.mergeLimit !== undefined && sec.mergeLimit !== null && sec.mergeLimit !== '' ? Number(sec.mergeLimit) : 30;
    if (!isFinite(lim)) lim = 30;
    var gruplar = {};
    var dersler = {};
    (satirlar || []).forEach(function (r) {
      var nd = norm(r.ders);
      var d = kirp(r.dersSinif);
      var k = nd + '|' + d;
      if (!gruplar[k]) {
        gruplar[k] = { ders: kirp(r.ders), alan: kirp(r.alan), duzey: d, st: [] };
        (dersler[nd] = dersler[nd] || []).push(gruplar[k]);
      }
      gruplar[k].st.push(kirp(r.okulNo));
    });
    var sinavlar = [];
    Object.keys(dersler).sort().forEach(function (nd) {
      var liste = dersler[nd].slice().sort(function (a, b) { return duzeySayi(a.duzey) - duzeySayi(b.duzey) || (a.duzey < b.duzey ? -1 : a.duzey > b.duzey ? 1 : 0); });
      var cari = null, sayi = 0;
      liste.forEach(function (g) {
        if (cari && sayi + g.st.length <= lim) {
          cari.birlesik = true;
          cari.levels.push(g.duzey);
          cari.ham = cari.ham.concat(g.st);
          sayi += g.st.length;
          return;
        }
        cari = { ders: g.ders, levels: [g.duzey], alan: g.alan, ham: g.st.slice(), birlesik: false };
        sayi = g.st.length;
        sinavlar.push(cari);
      });
    });
    return sinavlar.map(function (s, i) {
      var st = [];
      var gorulen = {};
      s.ham.forEach(function (no) { if (!gorulen[no]) { gorulen[no] = true; st.push(no); } });
      return {
        id: 'S' + (i + 1), ders: s.ders, levels: s.levels, alan: s.alan, st: st, birlesik: s.birlesik,
        brans: guessBrans(s.ders, s.alan), tur: isPractical(s.ders) ? 'Uygulamalı' : 'Yazılı', aciklama: '',
      };
    });
  }

  // ---- Settings and the context of one operation ----------------------------------------

  var ZIL = ['08:00', '08:50', '09:40', '10:30', '11:20', '12:10', '13:30', '14:20'];

  function bosMu(v) { return v === undefined || v === null || v === ''; }
  function sayiVeya(v, yedek, sifirBos) {
    if (bosMu(v)) return yedek;
    var n = Number(v);
    if (!isFinite(n) || (sifirBos && n === 0)) return yedek;
    return n;
  }

  // The settings an operation reads, with the core's defaults filled in.
  function ayarlar(a) {
    a = a || {};
    return {
      days: Array.isArray(a.days) ? a.days.map(kirp) : [],
      times: Array.isArray(a.times) ? a.times.map(kirp) : [],
      maxGunluk: sayiVeya(a.maxGunluk, 2, true),
      maxGorev: sayiVeya(a.maxGorev, 99, true),
      gozcuMod: a.gozcuMod === 'yonetmelik' ? 'yonetmelik' : 'okul',
      gozetmenKisi: sayiVeya(a.gozetmenKisi, 35, true),
      gozetmenMin: sayiVeya(a.gozetmenMin, 1, false),
      gozcuEsik: sayiVeya(a.gozcuEsik, 30, false),
      sinavSure: sayiVeya(a.sinavSure, 40, true),
      dersDk: sayiVeya(a.dersDk, 40, true),
      zil: Array.isArray(a.zil) ? a.zil.map(kirp) : ZIL.slice(),
      gecme: sayiVeya(a.gecme, 50, false),
    };
  }

  // Context of one operation: settings, last year's commission pairs, the duty limit and the
  // exam slot in hand (set per slot with `slotta`).
  function baglam(durum, ek) {
    durum = durum || {};
    ek = ek || {};
    var a = ayarlar(durum.settings);
    return {
      ayar: a,
      pairs: durum.pairs && typeof durum.pairs === 'object' ? durum.pairs : {},
      gorevSiniri: ek.gorevSiniri !== undefined ? ek.gorevSiniri : a.maxGorev,
      ses: ek.ses || null,
      musaitlik: null,
    };
  }
  function slotta(b, ses) {
    var y = {};
    Object.keys(b).forEach(function (k) { y[k] = b[k]; });
    y.ses = ses;
    return y;
  }

  return {
    norm: norm, metin: metin, kirp: kirp, trBuyuk: trBuyuk, trSirala: trSirala, ogr: ogr,
    FIELDS: FIELDS, autoMap: autoMap, findHeaderRow: findHeaderRow, rowsFromAoa: rowsFromAoa, checkRows: checkRows,
    guessBrans: guessBrans, isPractical: isPractical, buildExams: buildExams,
    ZIL: ZIL, ayarlar: ayarlar, baglam: baglam, slotta: slotta,
  };
})();
