// Timesheet page data (`EKV`): the stored record `ekders_v1` and its repair by type, and the
// gathering of the timetable's hours, the duty chart's days and the shared teacher list into
// it. Pure: never touches the page or storage (needs EKD and the repairer of SY); the
// command-line tool runs it too.
var EKV = (function () {
  'use strict';

  var KEY = 'ekders_v1';
  var OKUNAN = ['dersprog_v1', 'nobet_v1', 'pd_ogretmenler'];
  var metin = EKD.metin;

  function nesne(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function buAy(simdi) { var t = simdi || new Date(); return t.getFullYear() + '-' + iki(t.getMonth() + 1); }

  function normlarKopya() { return EKD.NORM.map(function (n) { var x = {}; Object.keys(n).forEach(function (k) { x[k] = n[k]; }); return x; }); }

  function bosDurum(simdi) {
    return { ay: buAy(simdi), okul: '', normlar: normlarKopya(), ayar: { tatilM: true, izinM: true, nobS: 3, nobU: 3 }, ekTatil: '', ogr: [] };
  }

  function yeniOgretmen(ad, brans) {
    return { ad: ad, brans: brans || '', rol: EKD.rolTahmin(brans), elle: '', nobetTxt: '', dykTxt: '', gorev: '', izin: '', dpProg: {} };
  }

  // ---- Repair by type (SY.Onarici) ---------------------------------------------------------

  function saatlerOnar(on, v, yer) {
    var m = {};
    if (v === undefined || v === null) return m;
    if (!nesne(v)) { on.yanlis(yer); return m; }
    Object.keys(v).forEach(function (k) {
      var h = v[k];
      if (/^[0-6]$/.test(k) && typeof h === 'number' && isFinite(h) && h > 0) m[k] = h;
      else on.yanlis(yer + '.' + k);
    });
    return m;
  }

  function ogretmenOnar(on, t, yer) {
    var rol = on.metin(t.rol, yer + '.rol');
    var o = {
      ad: on.metin(t.ad, yer + '.ad'), brans: on.metin(t.brans, yer + '.brans'), rol: rol,
      elle: on.metin(t.elle, yer + '.elle'), nobetTxt: on.metin(t.nobetTxt, yer + '.nobetTxt'), dykTxt: on.metin(t.dykTxt, yer + '.dykTxt'),
      gorev: on.sayi(t.gorev, yer + '.gorev', ''), izin: on.metin(t.izin, yer + '.izin'), dpProg: saatlerOnar(on, t.dpProg, yer + '.dpProg'),
    };
    if (!EKD.NORM.some(function (n) { return n.id === rol; })) {
      if (rol) on.yanlis(yer + '.rol');
      o.rol = EKD.rolTahmin(o.brans);
    }
    return o;
  }

  function normlarOnar(on, v) {
    var l = normlarKopya();
    if (v === undefined || v === null) return l;
    if (!Array.isArray(v)) { on.yanlis('normlar'); return l; }
    l.forEach(function (n) {
      var s = null;
      v.forEach(function (x) { if (nesne(x) && x.id === n.id) s = x; });
      if (!s) return;
      var yer = 'normlar.' + n.id;
      n.maas = on.sayi(s.maas, yer + '.maas', '');
      n.ust = on.sayi(s.ust, yer + '.ust', '');
      n.sabit = on.sayi(s.sabit, yer + '.sabit', '');
      n.v = on.mantik(s.v, yer + '.v', n.v);
    });
    return l;
  }

  // Stored text (or an object) → { S, sorun }: unreadable → the first-start state.
  function onar(ham, simdi) {
    var S = bosDurum(simdi), on = new SY.Onarici();
    var d = EKD.durumOku(ham);
    if (!d) { if (ham !== null && ham !== undefined) on.yanlis('ekders_v1'); return { S: S, sorun: on.sorun }; }
    var ay = on.metin(d.ay, 'ay');
    if (EKD.ayAraligi(ay)) S.ay = ay; else if (ay) on.yanlis('ay');
    S.okul = on.metin(d.okul, 'okul');
    S.normlar = normlarOnar(on, d.normlar);
    var a = nesne(d.ayar) ? d.ayar : {};
    if (d.ayar !== undefined && d.ayar !== null && !nesne(d.ayar)) on.yanlis('ayar');
    S.ayar = {
      tatilM: on.mantik(a.tatilM, 'ayar.tatilM', true), izinM: on.mantik(a.izinM, 'ayar.izinM', true),
      nobS: on.sayi(a.nobS, 'ayar.nobS', 3), nobU: on.sayi(a.nobU, 'ayar.nobU', 3),
    };
    S.ekTatil = on.metin(d.ekTatil, 'ekTatil');
    S.ogr = on.liste(d.ogr, 'ogr').map(function (t, i) {
      if (!nesne(t)) { on.yanlis('ogr.' + i); return null; }
      return ogretmenOnar(on, t, 'ogr.' + i);
    }).filter(Boolean);
    return { S: S, sorun: on.sorun };
  }

  // ---- Gathering ---------------------------------------------------------------------------

  // The shared list's entries with a text name (anything else is not a person).
  function ortakListe(v) {
    if (typeof v === 'string') { try { v = JSON.parse(v); } catch (e) { return []; } }
    return (Array.isArray(v) ? v : []).filter(function (t) {
      return nesne(t) && (typeof t.ad === 'string' || typeof t.ad === 'number') && String(t.ad).trim();
    });
  }
  function brans(t) { return typeof t.brans === 'string' ? t.brans.trim() : ''; }

  // Folds the other pages' records into S (changed in place); returns the added count and the source line.
  function topla(S, dpHam, nbHam, ortakHam) {
    var dp = EKD.durumOku(dpHam), nb = EKD.durumOku(nbHam);
    var prog = EKD.programdan(dp), nobet = EKD.nobettenGun(nb), ortak = ortakListe(ortakHam);
    var dpVar = !!(dp && nesne(dp.sonuc) && Array.isArray(dp.sonuc.plan));
    var nbVar = !!(nb && nesne(nb.plan));
    var dizin = new Map(), eklenen = 0;
    S.ogr.forEach(function (t) { if (!dizin.has(EKD.tr(t.ad))) dizin.set(EKD.tr(t.ad), t); });
    function ekle(ad, br) {
      ad = metin(ad).trim();
      var n = EKD.tr(ad);
      if (!n) return;
      var t = dizin.get(n);
      if (t) { if (!metin(t.brans).trim() && br) t.brans = br; return; }
      t = yeniOgretmen(ad, br);
      S.ogr.push(t);
      dizin.set(n, t);
      eklenen++;
    }
    (dp && Array.isArray(dp.teachers) ? dp.teachers : []).forEach(function (t) {
      if (nesne(t) && (typeof t.ad === 'string' || typeof t.ad === 'number')) ekle(t.ad, brans(t));
    });
    ortak.forEach(function (t) { ekle(t.ad, brans(t)); });
    Object.keys(prog).forEach(function (ad) { ekle(ad, ''); });

    // Hours and duty days by normalised name: two spellings of one teacher add up.
    var saat = new Map(), gun = new Map();
    Object.keys(prog).forEach(function (ad) {
      var n = EKD.tr(ad), m = saat.get(n) || {};
      Object.keys(prog[ad]).forEach(function (w) { m[w] = (m[w] || 0) + prog[ad][w]; });
      saat.set(n, m);
    });
    Object.keys(nobet).forEach(function (ad) {
      var n = EKD.tr(ad), l = gun.get(n) || [];
      nobet[ad].forEach(function (w) { if (l.indexOf(w) < 0) l.push(w); });
      gun.set(n, l.sort());
    });
    S.ogr.forEach(function (t) {
      var n = EKD.tr(t.ad);
      t.dpProg = saat.get(n) || {};
      var g = gun.get(n);
      if (g && g.length && !metin(t.nobetTxt).trim()) t.nobetTxt = g.map(function (w) { return EKD.GUNAD[w]; }).join(', ');
    });
    var satir = 'Ders programı: ' + (dpVar ? 'var (' + saat.size + ' öğretmen)' : 'oluşturulmamış') +
      ' · Nöbet programı: ' + (nbVar ? 'var' : 'yok') + ' · Ortak öğretmen listesi: ' + ortak.length + ' kişi · yeni eklenen: ' + eklenen;
    return { eklenen: eklenen, satir: satir };
  }

  // Gathered hours as the teachers table shows them: "Pzt:6, Sal:5", or "—".
  function saatMetni(m) {
    var l = [1, 2, 3, 4, 5, 6, 0].filter(function (w) { return m && m[w] > 0; });
    return l.length ? l.map(function (w) { return EKD.GUNAD[w] + ':' + String(EKD.r2(m[w])).replace('.', ','); }).join(', ') : '—';
  }

  return {
    KEY: KEY, OKUNAN: OKUNAN, bosDurum: bosDurum, yeniOgretmen: yeniOgretmen, onar: onar,
    ortakListe: ortakListe, topla: topla, saatMetni: saatMetni, buAy: buAy,
  };
})();
