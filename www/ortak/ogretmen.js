// Shared teacher and availability model of the scheduling pages: day names, name
// normalisation, the day-hours text, availability against bell times, the weekly grid
// import and the shared teacher list under `pd_ogretmenler`.
// Inlined into the scheduling pages and the solver worker; must load without a page.
var OGR = (function () {
  'use strict';

  var GUN = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi', 'Pazar'];
  var KISA = ['Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt', 'Paz'];
  var KEY = 'pd_ogretmenler';
  var DOSYA = 'ortak-ogretmen-listesi.json';
  // A day has at most 24 periods: ranges never expand beyond that.
  var EN_COK_SAAT = 24;

  var TR_HARF = { 'ı': 'i', 'ş': 's', 'ğ': 'g', 'ü': 'u', 'ö': 'o', 'ç': 'c' };

  function trKucuk(s) {
    return String(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase();
  }

  function norm(v) {
    if (v === undefined || v === null) return '';
    return trKucuk(v)
      .replace(/[ışğüöç]/g, function (c) { return TR_HARF[c]; })
      .replace(/[^a-z0-9]+/g, ' ')
      .trim();
  }

  var GUN_N = GUN.map(norm);
  var KISA_N = KISA.map(norm);
  var TAKMA = { pt: 0, pts: 0, prs: 3, cm: 4, ct: 5, cts: 5 };

  function gunBul(s) {
    var x = norm(s);
    if (!x) return '';
    var i = GUN_N.indexOf(x);
    if (i >= 0) return GUN[i];
    i = KISA_N.indexOf(x);
    if (i >= 0) return GUN[i];
    if (Object.prototype.hasOwnProperty.call(TAKMA, x)) return GUN[TAKMA[x]];
    if (x.length >= 3) {
      var bulunan = -1, sayi = 0;
      for (var k = 0; k < GUN_N.length; k++) {
        if (GUN_N[k].indexOf(x) === 0) { bulunan = k; sayi++; }
      }
      if (sayi === 1) return GUN[bulunan];
    }
    return '';
  }

  function gunAdi(tarih) {
    var m = /^(\d{4})-(\d{1,2})-(\d{1,2})/.exec(String(tarih || ''));
    if (!m) return '';
    // Noon keeps daylight-saving shifts from moving the date.
    var t = new Date(+m[1], +m[2] - 1, +m[3], 12, 0, 0);
    if (isNaN(t.getTime())) return '';
    return GUN[(t.getDay() + 6) % 7];
  }

  function parseGunler(x) {
    if (Array.isArray(x)) return x;
    if (x === undefined || x === null) return [];
    var sonuc = [];
    String(x).split(/[,;\/]+/).forEach(function (parca) {
      var g = gunBul(parca);
      if (g) sonuc.push(g);
    });
    return sonuc;
  }

  function sayiMi(t) {
    if (!/\S/.test(t)) return false;
    var n = Number(t);
    return !isNaN(n) && n !== 0;
  }

  function parseList(x) {
    var sonuc = [];
    if (x === undefined || x === null) return sonuc;
    String(x).split(/[,\s]+/).forEach(function (tok) {
      if (!tok) return;
      var iki = tok.split('-');
      if (iki.length === 2 && sayiMi(iki[0]) && sayiMi(iki[1])) {
        var a = Number(iki[0]), b = Math.min(Number(iki[1]), EN_COK_SAAT);
        for (var v = a; v <= b; v++) sonuc.push(v);
      } else if (sayiMi(tok)) {
        sonuc.push(Number(tok));
      }
    });
    return sonuc;
  }

  function parseSaatler(x) {
    if (x && typeof x === 'object') return x;
    var sonuc = {};
    if (x === undefined || x === null) return sonuc;
    String(x).split(';').forEach(function (parca) {
      var p = parca.split(':');
      if (p.length < 2) return;
      var g = gunBul(p[0]);
      if (!g) return;
      sonuc[g] = parseList(p.slice(1).join(':'));
    });
    return sonuc;
  }

  function fmtSaatler(m) {
    var parcalar = [];
    if (!m || typeof m !== 'object') return '';
    Object.keys(m).forEach(function (g) {
      var l = m[g];
      if (!Array.isArray(l) || !l.length) return;
      var i = GUN.indexOf(g);
      var kisa = i >= 0 ? KISA[i] : String(g).slice(0, 3);
      parcalar.push(kisa + ':' + l.join(','));
    });
    return parcalar.join('; ');
  }

  // "9.30" → 570, "9" → 540; NaN when unreadable.
  function dakika(s) {
    var p = String(s === undefined || s === null ? '' : s).trim().replace('.', ':').split(':');
    if (!/^\d+$/.test(p[0])) return NaN;
    var dk = p.length > 1 && p[1] !== '' ? Number(p[1]) : 0;
    return Number(p[0]) * 60 + dk;
  }

  function sure(v) {
    var n = Number(v);
    return !v || isNaN(n) || n === 0 ? 40 : n;
  }

  function musait(t, gun, saat, sureDk, zil, dersDk) {
    t = t || {};
    var gun_ = gunBul(gun) || gun;
    var gunler = parseGunler(t.gunler);
    if (gunler.length) {
      var ng = norm(gun_), var_ = false;
      for (var i = 0; i < gunler.length; i++) {
        if (norm(gunBul(gunler[i]) || gunler[i]) === ng) { var_ = true; break; }
      }
      if (!var_) return 'o gün okulda değil';
    }
    var saatler = parseSaatler(t.saatler) || {};
    var H = Object.prototype.hasOwnProperty.call(saatler, gun_) ? saatler[gun_] : null;
    if (Array.isArray(H) && H.length && Array.isArray(zil) && zil.length) {
      var a = dakika(saat), aSon = a + sure(sureDk), ders = sure(dersDk);
      for (var k = 0; k < H.length; k++) {
        var h = H[k];
        var z = zil[h - 1];
        if (z === undefined || z === null || z === '') continue;
        var c = dakika(z);
        if (a < c + ders && c < aSon) return 'o saatte dersi var (' + h + '. ders)';
      }
    }
    return '';
  }

  function bilinen(t) {
    return !!(t && Array.isArray(t.gunler) && t.gunler.length);
  }

  function hucre(v) {
    return v === undefined || v === null ? '' : String(v).trim();
  }

  var YOK = ['-', '0', 'yok', 'bos', 'boş'];
  var VAR = ['x', '+', '1', 'var', 'evet'];

  function izgaraAl(satirlar) {
    if (!Array.isArray(satirlar)) return [];
    var bas = -1, adSut = -1, bransSut = -1, gunSira = [], gunSut = {};
    var sinir = Math.min(25, satirlar.length);
    for (var r = 0; r < sinir && bas < 0; r++) {
      var satir = Array.isArray(satirlar[r]) ? satirlar[r] : [];
      var n = satir.map(norm);
      var ad = -1;
      for (var c = 0; c < n.length; c++) {
        if (n[c].indexOf('ad') === 0 || n[c].indexOf('adi soyadi') >= 0 || n[c].indexOf('ogretmen') >= 0) { ad = c; break; }
      }
      if (ad < 0) continue;
      var sira = [], sut = {};
      for (c = 0; c < n.length; c++) {
        var g = gunBul(n[c]);
        if (g && n[c].length >= 3) {
          if (!Object.prototype.hasOwnProperty.call(sut, g)) sira.push(g);
          sut[g] = c;
        }
      }
      if (!sira.length) continue;
      bas = r; adSut = ad; gunSira = sira; gunSut = sut;
      for (c = 0; c < n.length; c++) {
        if (n[c].indexOf('brans') >= 0 || n[c].indexOf('alan') >= 0) { bransSut = c; break; }
      }
    }
    if (bas < 0) return [];
    var liste = [];
    for (r = bas + 1; r < satirlar.length; r++) {
      var s = Array.isArray(satirlar[r]) ? satirlar[r] : [];
      var adi = hucre(s[adSut]);
      if (!adi) continue;
      var kayit = { ad: adi, brans: bransSut >= 0 ? hucre(s[bransSut]) : '', gunler: [], saatler: {} };
      gunSira.forEach(function (g) {
        var v = hucre(s[gunSut[g]]);
        var k = trKucuk(v);
        if (!v || YOK.indexOf(k) >= 0) return;
        kayit.gunler.push(g);
        var l = parseList(v);
        if (l.length && VAR.indexOf(k) < 0) kayit.saatler[g] = l;
      });
      liste.push(kayit);
    }
    return liste;
  }

  function depo() {
    try { return typeof localStorage !== 'undefined' && localStorage ? localStorage : null; } catch (e) { return null; }
  }

  function ortakOku() {
    try {
      var d = depo();
      if (!d) return [];
      var v = JSON.parse(d.getItem(KEY));
      if (!Array.isArray(v)) return [];
      return v.filter(function (t) { return t && typeof t === 'object' && !Array.isArray(t); });
    } catch (e) {
      return [];
    }
  }

  function dortAlan(t) {
    return {
      ad: t.ad === undefined || t.ad === null ? '' : String(t.ad),
      brans: t.brans === undefined || t.brans === null ? '' : String(t.brans),
      gunler: Array.isArray(t.gunler) ? t.gunler : [],
      saatler: t.saatler && typeof t.saatler === 'object' && !Array.isArray(t.saatler) ? t.saatler : {},
    };
  }

  // Returns whether the list was stored, so callers never report success after a storage error.
  function ortakYaz(liste) {
    try {
      var d = depo();
      if (!d) return false;
      d.setItem(KEY, JSON.stringify((liste || []).filter(function (t) { return t && typeof t === 'object'; }).map(dortAlan)));
      return true;
    } catch (e) {
      return false;
    }
  }

  function birlestir(hedef, yeni) {
    var dizin = new Map();
    hedef.forEach(function (t) { dizin.set(norm(t.ad), t); });
    (yeni || []).forEach(function (y) {
      if (!y) return;
      var t = dizin.get(norm(y.ad));
      if (t) {
        if (!t.brans && y.brans) t.brans = y.brans;
        if (Array.isArray(y.gunler) && y.gunler.length) {
          t.gunler = y.gunler;
          t.saatler = y.saatler || {};
        }
      } else {
        hedef.push(y);
        dizin.set(norm(y.ad), y);
      }
    });
    return hedef;
  }

  // One entry of an exchange file, cleaned: days through the day lookup, periods as whole
  // numbers of a real day; anything of the wrong type is dropped, never trusted.
  function dosyaKaydi(x) {
    if (!x || typeof x !== 'object' || Array.isArray(x)) return null;
    if (typeof x.ad !== 'string' && typeof x.ad !== 'number') return null;
    var ad = String(x.ad).trim();
    if (!ad) return null;
    var gunler = [];
    var ham = Array.isArray(x.gunler) ? x.gunler.filter(function (g) { return typeof g === 'string'; }).join(',')
      : typeof x.gunler === 'string' ? x.gunler : '';
    parseGunler(ham).forEach(function (g) { if (gunler.indexOf(g) < 0) gunler.push(g); });
    var saatler = {};
    var kaynak = typeof x.saatler === 'string' ? parseSaatler(x.saatler) : x.saatler;
    if (kaynak && typeof kaynak === 'object' && !Array.isArray(kaynak)) {
      Object.keys(kaynak).forEach(function (k) {
        if (k === '__proto__') return;
        var g = gunBul(k);
        if (!g) return;
        var v = kaynak[k];
        var l = typeof v === 'string' ? parseList(v) : Array.isArray(v) ? v : [];
        l = l.map(function (h) { return typeof h === 'string' && /^\s*\d+\s*$/.test(h) ? Number(h) : h; })
          .filter(function (h) { return typeof h === 'number' && Math.floor(h) === h && h >= 1 && h <= EN_COK_SAAT; });
        if (l.length) saatler[g] = l;
      });
    }
    return { ad: ad, brans: typeof x.brans === 'string' ? x.brans : '', gunler: gunler, saatler: saatler };
  }

  // Exchange file text → list of shared teacher records, or null when it holds no list.
  function dosyaOku(metin) {
    var v;
    try { v = JSON.parse(String(metin)); } catch (e) { return null; }
    var liste = Array.isArray(v) ? v : v && typeof v === 'object' ? v.liste : null;
    if (!Array.isArray(liste)) return null;
    var sonuc = [];
    liste.forEach(function (x) {
      var k = dosyaKaydi(x);
      if (k) sonuc.push(k);
    });
    return sonuc;
  }

  // Reads an exchange file into the shared list; the result carries the message and its style.
  function dosyaIceAl(metin) {
    var liste = dosyaOku(metin);
    if (!liste) return { ok: false, mesaj: 'Dosya okunamadı: ortak liste biçiminde .json olmalı.' };
    var hedef = birlestir(ortakOku(), liste);
    if (!ortakYaz(hedef)) return { ok: false, mesaj: 'Ortak öğretmen listesi kaydedilemedi: tarayıcı depolaması dolu ya da kapalı.' };
    return {
      ok: true,
      sayi: liste.length,
      mesaj: liste.length + ' öğretmen ortak listeye alındı. Öğretmenler sekmesindeki “Ortak öğretmen listesinden al” düğmesini kullanın.',
    };
  }

  // Text of the exchange file "ortak-ogretmen-listesi.json".
  function dosyaMetni() {
    return JSON.stringify({ tur: KEY, liste: ortakOku().map(dortAlan) }, null, 1);
  }

  return {
    GUN: GUN, KISA: KISA, KEY: KEY, DOSYA: DOSYA,
    norm: norm, gunBul: gunBul, gunAdi: gunAdi,
    parseGunler: parseGunler, parseSaatler: parseSaatler, parseList: parseList, fmtSaatler: fmtSaatler,
    musait: musait, bilinen: bilinen, izgaraAl: izgaraAl,
    ortakOku: ortakOku, ortakYaz: ortakYaz, birlestir: birlestir,
    dosyaOku: dosyaOku, dosyaIceAl: dosyaIceAl, dosyaMetni: dosyaMetni,
  };
})();
