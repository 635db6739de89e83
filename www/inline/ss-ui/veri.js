// Make-up exam page data (`SSV`): the stored record `sorumluluk_v1` and its repair by type, backups,
// rebuilding exams with remembered types and branches and scores that follow their rows, typed
// scores and slots, the sample data and the teachers handed to the shared list.
// Pure: never touches the page or storage (needs OGR and SSC).
var SSV = (function () {
  'use strict';

  var KEY = 'sorumluluk_v1';
  var SEKMELER = ['yukle', 'ogretmen', 'salon', 'ayar', 'program', 'evrak', 'puan', 'veri'];
  var ORNEK_OKUL = 'Örnek Mesleki ve Teknik Anadolu Lisesi';
  var TURLER = ['Yazılı', 'Uygulamalı'];

  function varsayilan() {
    return {
      days: [], times: ['08:00', '09:00', '10:00', '11:00', '12:00'], maxGunluk: 3, maxGorev: 4, birlesme: 30, birlestir: false,
      gozcuMod: 'okul', gozetmenKisi: 35, gozetmenMin: 1, sinavSure: 40, dersDk: 40,
      zil: ['08:00', '08:50', '09:40', '10:30', '11:20', '12:10', '13:30', '14:20'],
      ogretimYili: '', onaySol: '', onaySolUnvan: 'Müdür Yardımcısı', onaySag: '', onaySagUnvan: 'Okul Müdürü',
      gozcuEsik: 30, komisyon: 2, minAlan: 1, gecme: 50, haftaSonu: false, ilanGun: 7, ekSinav: true, okul: '', donem: '', tries: 60,
    };
  }

  function bosDurum() {
    return {
      rows: [], exams: [], teachers: [], rooms: [], settings: varsayilan(), plan: null,
      puan: {}, pairs: {}, oncekiTur: {}, oncekiBrans: {}, mesaj: {}, tab: 'yukle', ptab: '',
    };
  }

  function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function nesne(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }
  // Imported and stored names are only ever text.
  function yazi(v) { return typeof v === 'string' ? v : typeof v === 'number' && isFinite(v) ? String(v) : ''; }
  function yazilar(v) { return Array.isArray(v) ? v.map(yazi).filter(function (x) { return x !== ''; }) : []; }
  function harita(v, f) {
    var m = {};
    if (!nesne(v)) return m;
    Object.keys(v).forEach(function (k) {
      if (k === '__proto__') return;
      var x = f(v[k]);
      if (x !== undefined) m[k] = x;
    });
    return m;
  }

  function satirOnar(r) {
    if (!nesne(r)) return null;
    var s = { okulNo: yazi(r.okulNo), ad: yazi(r.ad), sinif: yazi(r.sinif), alan: yazi(r.alan), ders: yazi(r.ders), dersSinif: yazi(r.dersSinif), sorun: yazi(r.sorun) };
    if (typeof r.sinifUzun === 'string' && r.sinifUzun) s.sinifUzun = r.sinifUzun;
    return s;
  }
  function sinavOnar(s) {
    if (!nesne(s) || !yazi(s.id)) return null;
    return {
      id: yazi(s.id), ders: yazi(s.ders), levels: yazilar(s.levels), alan: yazi(s.alan), st: yazilar(s.st), birlesik: s.birlesik === true,
      brans: yazi(s.brans), tur: TURLER.indexOf(s.tur) >= 0 ? s.tur : 'Yazılı', aciklama: yazi(s.aciklama),
    };
  }
  function ogretmenOnar(t) {
    if (!nesne(t)) return null;
    var gunler = [];
    OGR.parseGunler(yazilar(t.gunler).join(',')).forEach(function (g) { if (gunler.indexOf(g) < 0) gunler.push(g); });
    var saatler = {};
    var kaynak = typeof t.saatler === 'string' ? OGR.parseSaatler(t.saatler) : t.saatler;
    if (nesne(kaynak)) {
      Object.keys(kaynak).forEach(function (k) {
        var g = OGR.gunBul(k);
        var l = Array.isArray(kaynak[k]) ? kaynak[k].filter(function (h) { return typeof h === 'number' && Math.floor(h) === h && h >= 1 && h <= 24; }) : [];
        if (g && l.length) saatler[g] = l;
      });
    }
    return { ad: yazi(t.ad), brans: yazi(t.brans), gunler: gunler, saatler: saatler, mesgul: yazilar(t.mesgul), mesgulT: yazi(t.mesgulT) };
  }
  function salonOnar(o) {
    if (!nesne(o)) return null;
    var k = Number(o.kapasite);
    return { ad: yazi(o.ad), kapasite: isFinite(k) && k >= 0 ? k : 0, atolye: o.atolye === true };
  }
  function girdiOnar(e) {
    if (!nesne(e) || typeof e.ses !== 'number' || Math.floor(e.ses) !== e.ses || e.ses < 0) return undefined;
    return { ses: e.ses, salonlar: yazilar(e.salonlar), komisyon: yazilar(e.komisyon), gozcu: yazilar(e.gozcu), tekAlan: e.tekAlan === true };
  }
  function liste(v, f) {
    return Array.isArray(v) ? v.map(f).filter(Boolean) : [];
  }

  // Settings of the right type replace the defaults; anything else keeps the default.
  function ayarOnar(v) {
    var a = varsayilan();
    if (!nesne(v)) return a;
    Object.keys(a).forEach(function (k) {
      if (!has(v, k)) return;
      var d = a[k], x = v[k];
      if (Array.isArray(d)) { if (Array.isArray(x)) a[k] = yazilar(x); }
      else if (typeof d === 'number') { if ((typeof x === 'number' && isFinite(x)) || x === '') a[k] = x; }
      else if (typeof d === 'boolean') { if (typeof x === 'boolean') a[k] = x; }
      else if (typeof x === 'string') a[k] = x;
    });
    if (a.gozcuMod !== 'yonetmelik') a.gozcuMod = 'okul';
    a.days = a.days.filter(tarihMi).sort();
    a.times = a.times.filter(saatMi).sort();
    return a;
  }

  function onar(x) {
    var S = bosDurum();
    if (!nesne(x)) return S;
    S.rows = liste(x.rows, satirOnar);
    S.exams = liste(x.exams, sinavOnar);
    S.teachers = liste(x.teachers, ogretmenOnar);
    S.rooms = liste(x.rooms, salonOnar);
    S.settings = ayarOnar(x.settings);
    S.plan = nesne(x.plan) ? harita(x.plan, girdiOnar) : null;
    S.puan = harita(x.puan, function (p) { return puanOku(p) === yazi(p) && p !== '' ? yazi(p) : undefined; });
    S.pairs = harita(x.pairs, function (l) { return Array.isArray(l) ? yazilar(l) : undefined; });
    S.oncekiTur = harita(x.oncekiTur, function (t) { return t === 'Uygulamalı' ? t : undefined; });
    S.oncekiBrans = harita(x.oncekiBrans, function (b) { return typeof b === 'string' ? b : undefined; });
    S.mesaj = harita(x.mesaj, function (m) { return typeof m === 'string' ? m : undefined; });
    S.tab = SEKMELER.indexOf(x.tab) >= 0 ? x.tab : 'yukle';
    S.ptab = yazi(x.ptab);
    return S;
  }

  function yukle(ham) {
    var v = null;
    try { v = ham ? JSON.parse(ham) : null; } catch (e) { v = null; }
    return onar(v);
  }

  var LISTE_ALANI = ['rows', 'exams', 'teachers', 'rooms'];
  var HARITA_ALANI = ['settings', 'puan', 'pairs', 'oncekiTur', 'oncekiBrans', 'mesaj'];
  // A backup of this page: an object whose lists are lists and whose maps are maps; else null.
  function yedekOku(metin) {
    var v;
    try { v = JSON.parse(String(metin)); } catch (e) { return null; }
    if (!nesne(v)) return null;
    var bilinen = 0;
    for (var i = 0; i < LISTE_ALANI.length; i++) {
      if (!has(v, LISTE_ALANI[i])) continue;
      if (!Array.isArray(v[LISTE_ALANI[i]])) return null;
      bilinen++;
    }
    for (i = 0; i < HARITA_ALANI.length; i++) {
      if (!has(v, HARITA_ALANI[i])) continue;
      if (!nesne(v[HARITA_ALANI[i]])) return null;
      bilinen++;
    }
    if (has(v, 'plan') && v.plan !== null && !nesne(v.plan)) return null;
    if (!bilinen) return null;
    return onar(v);
  }

  // ---- Typed values ----------------------------------------------------------------------

  function tarihMi(g) { return /^\d{4}-\d{2}-\d{2}$/.test(g) && !!OGR.gunAdi(g); }
  function saatMi(s) { return /^\d{2}:\d{2}$/.test(s) && Number(s.slice(0, 2)) < 24 && Number(s.slice(3)) < 60; }

  // A score as typed: G, empty or a number from 0 to 100; anything else is cleared.
  function puanOku(v) {
    var s = yazi(v).trim().toLocaleUpperCase('tr');
    if (s === 'G' || s === '') return s;
    if (!/^\d{1,3}([.,]\d+)?$/.test(s)) return '';
    var n = Number(s.replace(',', '.'));
    return n >= 0 && n <= 100 ? String(n) : '';
  }

  function mesgulOku(v) {
    return yazi(v).split(',').map(function (x) { return x.trim().replace(/\s+/g, ' '); }).filter(Boolean);
  }

  // "HH:MM" from … to … every … minutes (60 when empty or 0), both ends included.
  function saatSablonu(bas, son, adim) {
    var dk = function (s) { var m = /^(\d{1,2}):(\d{2})$/.exec(String(s || '').trim()); return m ? Number(m[1]) * 60 + Number(m[2]) : NaN; };
    var a = dk(bas), b = dk(son), st = Number(adim) > 0 ? Number(adim) : 60;
    if (isNaN(a) || isNaN(b)) return null;
    var l = [];
    for (var t = a; t <= b && t < 1440; t += st) l.push(String(Math.floor(t / 60)).padStart(2, '0') + ':' + String(t % 60).padStart(2, '0'));
    return l;
  }

  // ---- Rebuilding the exams --------------------------------------------------------------

  // Exams anew from the rows. A type or branch typed for a course and grade stays with them
  // (a practical type wins when merged grades differ; a typed branch wins over a guessed one),
  // else last year's; a score follows its row (school number, course, grade) to the new exam.
  function yenidenKur(S) {
    var norm = SSC.norm;
    var eskiTur = {}, eskiBrans = {};
    var eski = {};
    S.exams.forEach(function (s) {
      var n = norm(s.ders);
      s.levels.forEach(function (d) {
        eskiTur[n + '|' + d] = s.tur;
        if (s.brans && (!eskiBrans[n + '|' + d] || s.brans !== SSC.guessBrans(s.ders, s.alan))) eskiBrans[n + '|' + d] = s.brans;
      });
      eski[s.id] = s;
    });
    var a = S.settings;
    var sinir = a.birlestir ? (a.birlesme === '' ? 30 : Number(a.birlesme)) : 0;
    var yeni = SSC.buildExams(S.rows.filter(function (r) { return String(r.ders || '').trim(); }), { mergeLimit: sinir });
    yeni.forEach(function (s) {
      var n = norm(s.ders);
      if (has(S.oncekiTur, n)) s.tur = S.oncekiTur[n];
      if (has(S.oncekiBrans, n) && S.oncekiBrans[n]) s.brans = S.oncekiBrans[n];
      var turler = [], brans = '';
      s.levels.forEach(function (d) {
        var k = n + '|' + d;
        if (has(eskiTur, k)) turler.push(eskiTur[k]);
        if (has(eskiBrans, k) && (!brans || eskiBrans[k] !== SSC.guessBrans(s.ders, s.alan))) brans = eskiBrans[k];
      });
      if (turler.length) s.tur = turler.indexOf('Uygulamalı') >= 0 ? 'Uygulamalı' : turler[0];
      if (brans) s.brans = brans;
    });
    var bul = {};
    yeni.forEach(function (s) {
      var n = norm(s.ders);
      s.levels.forEach(function (d) { bul[n + '|' + d] = s; });
    });
    var satirDuzey = {};
    S.rows.forEach(function (r) {
      var k = String(r.okulNo).trim() + '|' + norm(r.ders);
      (satirDuzey[k] = satirDuzey[k] || []).push(String(r.dersSinif).trim());
    });
    var puan = {};
    Object.keys(S.puan).forEach(function (k) {
      var i = k.indexOf('|');
      var s = eski[k.slice(0, i)], no = k.slice(i + 1);
      if (!s) return;
      var n = norm(s.ders);
      var duzeyler = (satirDuzey[no + '|' + n] || []).filter(function (d) { return s.levels.indexOf(d) >= 0; });
      for (var j = 0; j < duzeyler.length; j++) {
        var h = bul[n + '|' + duzeyler[j]];
        if (h && h.st.indexOf(no) >= 0) { puan[h.id + '|' + no] = S.puan[k]; return; }
      }
    });
    S.exams = yeni;
    S.puan = puan;
    S.plan = null;
    S.mesaj = {};
    if (!yeni.some(function (s) { return s.id === S.ptab; })) S.ptab = yeni.length ? yeni[0].id : '';
  }

  // ---- Sample ----------------------------------------------------------------------------

  function ornekYukle(S) {
    S.rows = SSC.realRows(150, 5);
    SSC.checkRows(S.rows);
    if (!S.teachers.length) S.teachers = SSC.realTeachersAvail(110, 3);
    var a = S.settings;
    if (!a.ogretimYili) a.ogretimYili = '2026/2027';
    if (!a.donem) a.donem = 'Şubat';
    if (!S.rooms.length) S.rooms = SSC.sampleRooms(10);
    if (!a.days.length) a.days = SSC.sampleSettings(5).days;
    if (!a.okul) a.okul = ORNEK_OKUL;
    yenidenKur(S);
  }

  // The page's teachers in the shared four-field form; sample teachers never leave the page.
  function ortakIcin(S) {
    return S.teachers.filter(function (t) { return t.ad.trim() && !/\(örnek\)/i.test(t.ad); }).map(function (t) {
      return { ad: t.ad.trim(), brans: t.brans, gunler: t.gunler.slice(), saatler: JSON.parse(JSON.stringify(t.saatler)) };
    });
  }

  return {
    KEY: KEY, SEKMELER: SEKMELER, TURLER: TURLER, varsayilan: varsayilan, bosDurum: bosDurum, onar: onar, yukle: yukle, yedekOku: yedekOku,
    tarihMi: tarihMi, saatMi: saatMi, puanOku: puanOku, mesgulOku: mesgulOku, saatSablonu: saatSablonu,
    yenidenKur: yenidenKur, ornekYukle: ornekYukle, ortakIcin: ortakIcin, ogretmenOnar: ogretmenOnar,
  };
})();
