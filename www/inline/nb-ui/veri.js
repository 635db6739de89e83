// Duty roster page data (`NBV`): the stored record `nobet_v1` and its repair by type, backups,
// and the edits that touch more than one list: renames followed into the plan, row and day
// removal, the sample, the shared teacher list, the teacher sheet and the chart import.
// Pure: never touches the page or storage (needs OGR, NBC and the repairer of SY).
var NBV = (function () {
  'use strict';

  var KEY = 'nobet_v1';
  var SEKMELER = ['ogretmen', 'yer', 'ayar', 'cizelge', 'kontrol', 'evrak', 'veri'];
  var ORNEK_OKUL = 'Örnek Mesleki ve Teknik Anadolu Lisesi';

  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function duzNesne(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }
  function norm(v) { return OGR.norm(v); }

  var sayiOku = SY.sayiOku;

  // Typed day lists: split at commas, each part through the day lookup, left as typed when unknown.
  function gunlerOku(v) {
    var l = Array.isArray(v) ? v.map(metin) : metin(v).split(',');
    var x = [];
    l.forEach(function (g) {
      g = g.trim();
      if (g) x.push(OGR.gunBul(g) || g);
    });
    return x;
  }

  function bosDurum() {
    return { teachers: [], places: [], settings: NBC.defaults(), plan: null, bosNeden: [], tab: 'ogretmen' };
  }

  // ---- Repair by type (SY.Onarici) ---------------------------------------------------------

  function gunlerOnar(on, v, yer) {
    if (v === undefined || v === null || v === '') return [];
    if (typeof v === 'string') return gunlerOku(v);
    if (Array.isArray(v) && v.every(function (x) { return typeof x === 'string'; })) return gunlerOku(v);
    on.yanlis(yer); return [];
  }
  function sayilarOnar(on, v, yer, bos) {
    if (v === undefined || v === null) return [];
    if (!Array.isArray(v)) { on.yanlis(yer); return []; }
    return v.map(function (x, i) { return on.sayi(x, yer + '.' + i, bos); });
  }

  function ogretmenOnar(on, t, yer) {
    var muaf = on.metin(t.muaf, yer + '.muaf');
    if (!has(NBC.MUAF, muaf)) { on.yanlis(yer + '.muaf'); muaf = ''; }
    return {
      ad: on.metin(t.ad, yer + '.ad'), brans: on.metin(t.brans, yer + '.brans'),
      ders: sayilarOnar(on, t.ders, yer + '.ders', 0),
      gunler: gunlerOnar(on, t.gunler, yer + '.gunler'), gelemez: gunlerOnar(on, t.gelemez, yer + '.gelemez'),
      sabahYok: on.mantik(t.sabahYok, yer + '.sabahYok', false), ogleYok: on.mantik(t.ogleYok, yer + '.ogleYok', false),
      muaf: muaf, istiyor: on.mantik(t.istiyor, yer + '.istiyor', false),
      maxNobet: on.sayi(t.maxNobet, yer + '.maxNobet', ''),
      tercihGun: gunlerOnar(on, t.tercihGun, yer + '.tercihGun'), tercihYer: on.metin(t.tercihYer, yer + '.tercihYer'),
    };
  }

  function yerOnar(on, p, yer) {
    var d = p.devre;
    if (d === undefined || d === null || d === '') d = 'tam';
    if (d !== 'tam' && d !== 'sabah' && d !== 'ogle') { on.yanlis(yer + '.devre'); d = 'tam'; }
    return {
      ad: on.metin(p.ad, yer + '.ad'), devre: d, adet: on.sayi(p.adet, yer + '.adet', 1),
      gunAdet: sayilarOnar(on, p.gunAdet, yer + '.gunAdet', ''), agirlik: on.sayi(p.agirlik, yer + '.agirlik', 1),
    };
  }

  var AYAR_TUR = {
    sabah: 'metin', bitis: 'metin', once: 'sayi', sonra: 'sayi', sadeceDersGunu: 'mantik', azDersGunu: 'mantik',
    maxGunluk: 'sayiBos', maxNobet: 'sayiBos', haftaSayisi: 'sayi', donem: 'metin', okul: 'metin', tries: 'sayiBos',
    kisaAd: 'mantik', mudur: 'metin', adil: 'mantik',
  };

  function ayarOnar(on, s) {
    var a = NBC.defaults();
    if (s === undefined || s === null) s = {};
    else if (!duzNesne(s)) { on.yanlis('settings'); s = {}; }
    Object.keys(AYAR_TUR).forEach(function (k) {
      if (!has(s, k) || s[k] === undefined || s[k] === null) return;
      var t = AYAR_TUR[k], y = 'settings.' + k;
      if (t === 'metin') a[k] = on.metin(s[k], y);
      else if (t === 'mantik') a[k] = on.mantik(s[k], y, a[k]);
      else a[k] = on.sayi(s[k], y, t === 'sayiBos' ? '' : a[k]);
    });
    if (has(s, 'days')) {
      var g = gunlerOnar(on, s.days, 'settings.days').filter(function (x) { return x.trim(); });
      if (g.length) a.days = g;
    }
    if (has(s, 'gorevler') && s.gorevler !== undefined && s.gorevler !== null) {
      var gl = on.liste(s.gorevler, 'settings.gorevler');
      if (Array.isArray(s.gorevler)) a.gorevler = gl.map(function (x, i) { return on.metin(x, 'settings.gorevler.' + i); });
    }
    var my = on.liste(s.myGun, 'settings.myGun');
    var ga = sayilarOnar(on, s.gunAgirlik, 'settings.gunAgirlik', '');
    a.myGun = a.days.map(function (_, i) { return on.metin(my[i], 'settings.myGun.' + i); });
    // Day weights for the current days: a stored value stays, else the day's default.
    a.gunAgirlik = a.days.map(function (g, i) { return ga[i] !== undefined && ga[i] !== '' ? ga[i] : NBC.varsayilanGunAgirlik(g); });
    return a;
  }

  function planOnar(on, p) {
    if (p === undefined || p === null) return null;
    if (!duzNesne(p)) { on.yanlis('plan'); return null; }
    var x = {};
    Object.keys(p).forEach(function (k) {
      if (k === '__proto__') return;
      if (typeof p[k] === 'string' && /^\d+\|\d+\|\d+$/.test(k)) x[k] = p[k];
      else on.yanlis('plan.' + k);
    });
    return x;
  }

  function onar(ham) {
    var on = new SY.Onarici();
    var x = ham;
    if (x === undefined || x === null) x = {};
    else if (!duzNesne(x)) { on.yanlis('kayıt'); x = {}; }
    var d = bosDurum();
    d.teachers = on.liste(x.teachers, 'teachers').map(function (t, i) {
      if (!duzNesne(t)) { on.yanlis('teachers.' + i); return null; }
      return ogretmenOnar(on, t, 'teachers.' + i);
    }).filter(Boolean);
    d.places = on.liste(x.places, 'places').map(function (p, i) {
      if (!duzNesne(p)) { on.yanlis('places.' + i); return null; }
      return yerOnar(on, p, 'places.' + i);
    }).filter(Boolean);
    d.settings = ayarOnar(on, x.settings);
    d.plan = planOnar(on, x.plan);
    d.bosNeden = on.liste(x.bosNeden, 'bosNeden').map(function (b, i) {
      if (!duzNesne(b)) { on.yanlis('bosNeden.' + i); return null; }
      return { id: on.metin(b.id, 'bosNeden.' + i), neden: on.metin(b.neden, 'bosNeden.' + i) };
    }).filter(Boolean);
    var tab = on.metin(x.tab, 'tab');
    d.tab = SEKMELER.indexOf(tab) >= 0 ? tab : 'ogretmen';
    return { durum: d, sorun: on.sorun };
  }

  // Stored text → state; unreadable text counts as absent, wrong types take their defaults.
  function yukle(m) {
    var v = null;
    if (m !== null && m !== undefined) {
      try { v = JSON.parse(m); } catch (e) { v = null; }
    }
    return onar(v).durum;
  }

  // Backup text → state, or null: a backup must be a roster record, every field of its type.
  function yedekOku(m) {
    var v;
    try { v = JSON.parse(String(m).replace(/^\uFEFF/, '')); } catch (e) { return null; }
    if (!duzNesne(v) || !['teachers', 'places', 'settings'].some(function (k) { return has(v, k); })) return null;
    var r = onar(v);
    return r.sorun.length ? null : r.durum;
  }

  // ---- Edits ------------------------------------------------------------------------------

  function planTemizle(st) { st.plan = null; st.bosNeden = []; }

  // A teacher renamed from `eski` to `yeni`: every assignment follows. Returns how many.
  function adDegisti(st, eski, yeni) {
    if (!st.plan || !eski || eski === yeni) return 0;
    var n = 0;
    Object.keys(st.plan).forEach(function (k) {
      if (st.plan[k] === eski) { st.plan[k] = yeni; n++; }
    });
    return n;
  }

  // Removes teacher i; the name's assignments go too unless another row carries the name.
  function ogretmenSil(st, i) {
    var t = st.teachers[i];
    if (!t) return;
    st.teachers.splice(i, 1);
    if (!st.plan) return;
    var kalan = st.teachers.some(function (x) { return x.ad === t.ad; });
    if (kalan) return;
    Object.keys(st.plan).forEach(function (k) { if (st.plan[k] === t.ad) delete st.plan[k]; });
  }

  function gunEkle(st, ad) {
    var g = metin(ad).trim();
    g = OGR.gunBul(g) || g;
    if (!g) return false;
    var a = st.settings;
    if (a.days.some(function (x) { return NBC.gunAnahtar(x) === NBC.gunAnahtar(g); })) return false;
    a.days.push(g); a.myGun.push(''); a.gunAgirlik.push(1);
    planTemizle(st);
    return true;
  }

  // Removes day di everywhere it has a position, so later days keep their values.
  function gunSil(st, di) {
    var a = st.settings;
    if (!(di >= 0 && di < a.days.length) || a.days.length < 2) return false;
    [a.days, a.myGun, a.gunAgirlik].forEach(function (l) { l.splice(di, 1); });
    st.teachers.forEach(function (t) { if (Array.isArray(t.ders) && t.ders.length > di) t.ders.splice(di, 1); });
    st.places.forEach(function (p) { if (Array.isArray(p.gunAdet) && p.gunAdet.length > di) p.gunAdet.splice(di, 1); });
    planTemizle(st);
    return true;
  }

  function yeniOgretmen(st) {
    var t = NBC.bosOgretmen('', '');
    t.ders = st.settings.days.map(function () { return 1; });
    return t;
  }

  function ornekYukle(st) {
    st.teachers = NBC.sampleTeachers(110, 7);
    if (!st.places.length) st.places = NBC.samplePlaces(8);
    if (!metin(st.settings.okul).trim()) st.settings.okul = ORNEK_OKUL;
    planTemizle(st);
    return 'Örnek (sahte) 110 öğretmen ve 8 nöbet yeri yüklendi.';
  }

  // Shared list records → duty teachers with their days at school and lessons per duty day.
  function ortaktanAl(st, liste) {
    var D = st.settings.days;
    var yeni = (liste || []).filter(function (r) { return r && metin(r.ad).trim(); }).map(function (r) {
      var gunler = OGR.parseGunler(Array.isArray(r.gunler) ? r.gunler.filter(function (g) { return typeof g === 'string'; }).join(',') : metin(r.gunler));
      var saatler = duzNesne(r.saatler) ? r.saatler : {};
      var t = NBC.bosOgretmen(metin(r.ad).trim(), metin(r.brans).trim());
      t.gunler = gunler;
      t.ders = D.map(function (g) {
        var gun = OGR.gunBul(g) || g;
        var h = has(saatler, gun) && Array.isArray(saatler[gun]) ? saatler[gun] : [];
        if (h.length) return h.length;
        return !gunler.length || NBC.gunIcinde(gunler, gun) ? 1 : 0;
      });
      return t;
    });
    var dizin = new Map();
    st.teachers.forEach(function (t) { dizin.set(norm(t.ad), t); });
    yeni.forEach(function (y) {
      var t = dizin.get(norm(y.ad));
      if (!t) { st.teachers.push(y); dizin.set(norm(y.ad), y); return; }
      if (!t.brans && y.brans) t.brans = y.brans;
      if (y.gunler.length) { t.gunler = y.gunler; t.ders = y.ders; }
    });
    planTemizle(st);
    return yeni.length + ' öğretmen ortak listeden alındı (okulda olduğu günler ve ders saati sayıları dahil).';
  }

  // Teacher sheet: name, branch and optional day columns (lesson periods).
  function ogretmenIceAl(st, satirlar) {
    satirlar = Array.isArray(satirlar) ? satirlar : [];
    var D = st.settings.days, bas = -1, adSut = -1, brSut = -1, gunSut = [];
    for (var r = 0; r < Math.min(20, satirlar.length) && bas < 0; r++) {
      var n = (Array.isArray(satirlar[r]) ? satirlar[r] : []).map(norm);
      for (var c = 0; c < n.length; c++) {
        if (n[c].indexOf('ad') === 0 || n[c].indexOf('adi soyadi') >= 0 || n[c].indexOf('ogretmen') >= 0) { adSut = c; break; }
      }
      if (adSut < 0) continue;
      bas = r;
      for (c = 0; c < n.length; c++) if (n[c].indexOf('brans') >= 0 || n[c].indexOf('alan') >= 0) { brSut = c; break; }
      gunSut = D.map(function (g) {
        for (var j = 0; j < n.length; j++) {
          if (j === adSut || j === brSut) continue;
          if (NBC.gunAnahtar(OGR.gunBul(n[j]) || '') === NBC.gunAnahtar(g) && OGR.gunBul(n[j])) return j;
          if (n[j] && n[j] === norm(g)) return j;
        }
        return -1;
      });
    }
    if (bas < 0) return { ok: false, hata: 'Başlık satırı bulunamadı: “Adı Soyadı” sütunu olmalı.' };
    var gunVar = gunSut.some(function (j) { return j >= 0; });
    var dizin = new Map();
    st.teachers.forEach(function (t) { dizin.set(norm(t.ad), t); });
    var eklenen = 0, guncel = 0;
    for (r = bas + 1; r < satirlar.length; r++) {
      var s = Array.isArray(satirlar[r]) ? satirlar[r] : [];
      var ad = metin(s[adSut]).trim();
      if (!ad) continue;
      var brans = brSut >= 0 ? metin(s[brSut]).trim() : '';
      var ders = gunSut.map(function (j) {
        if (j < 0) return 1;
        var v = sayiOku(s[j]);
        return v === '' ? 0 : v;
      });
      var t = dizin.get(norm(ad));
      if (t) {
        if (brans) t.brans = brans;
        if (gunVar) t.ders = ders;
        guncel++;
      } else {
        t = NBC.bosOgretmen(ad, brans);
        t.ders = ders;
        st.teachers.push(t);
        dizin.set(norm(ad), t);
        eklenen++;
      }
    }
    return { ok: true, mesaj: eklenen + ' öğretmen eklendi, ' + guncel + ' mevcut öğretmen güncellendi. Ders saatlerini kontrol edin.' };
  }

  function cizelgeIceAl(st, satirlar) {
    var c = NBC.cizelgeAl(satirlar, st.settings.days);
    if (!c) return { ok: false, hata: 'Çizelge tanınmadı: ilk sütunda gün adları, üst satırda yer adları olmalı.' };
    st.places = c.places;
    c.my.forEach(function (m, di) { if (m) st.settings.myGun[di] = m; });
    var varOlan = new Set(st.teachers.map(function (t) { return t.ad; }));
    var yeni = 0;
    c.adlar.forEach(function (ad) {
      if (varOlan.has(ad)) return;
      var t = NBC.bosOgretmen(ad, '');
      t.ders = st.settings.days.map(function () { return 1; });
      st.teachers.push(t);
      varOlan.add(ad);
      yeni++;
    });
    st.plan = c.plan;
    st.bosNeden = [];
    return { ok: true, mesaj: c.places.length + ' yer, ' + c.adlar.length + ' öğretmen (' + yeni + ' yeni) ve mevcut dağılım alındı. Ders günlerini Öğretmenler sekmesinde kontrol edin.' };
  }

  function sablonYerleri(st) {
    var var_ = new Set(st.places.map(function (p) { return norm(p.ad); }));
    NBC.OKULYER.forEach(function (ad) {
      if (var_.has(norm(ad))) return;
      st.places.push({ ad: ad, devre: 'tam', adet: 2, gunAdet: [], agirlik: 1 });
      var_.add(norm(ad));
    });
    planTemizle(st);
    return 'Şablon yerleri eklendi. Kişi sayılarını +/− ile düzeltin.';
  }

  // Minutes of "HH:MM" moved by `dk`, as "HH:MM"; empty when unreadable.
  function saatKaydir(s, dk) {
    var m = /^(\d{1,2})[:.](\d{2})$/.exec(metin(s).trim());
    if (!m) return '';
    var t = ((Number(m[1]) * 60 + Number(m[2]) + (Number(dk) || 0)) % 1440 + 1440) % 1440;
    return ('0' + Math.floor(t / 60)).slice(-2) + ':' + ('0' + (t % 60)).slice(-2);
  }

  function nobetSaati(a) {
    return 'Nöbet saati: ' + (saatKaydir(a.sabah, -(Number(a.once) || 0)) || '……') + ' – ' + (saatKaydir(a.bitis, Number(a.sonra) || 0) || '……');
  }

  function trSirala(l, f) {
    f = f || function (x) { return x; };
    return l.sort(function (x, y) { return metin(f(x)).localeCompare(metin(f(y)), 'tr'); });
  }

  return {
    KEY: KEY, SEKMELER: SEKMELER, ORNEK_OKUL: ORNEK_OKUL,
    sayiOku: sayiOku, gunlerOku: gunlerOku, bosDurum: bosDurum, onar: onar, yukle: yukle, yedekOku: yedekOku,
    planTemizle: planTemizle, adDegisti: adDegisti, ogretmenSil: ogretmenSil, gunEkle: gunEkle, gunSil: gunSil,
    yeniOgretmen: yeniOgretmen, ornekYukle: ornekYukle, ortaktanAl: ortaktanAl, ogretmenIceAl: ogretmenIceAl,
    cizelgeIceAl: cizelgeIceAl, sablonYerleri: sablonYerleri, saatKaydir: saatKaydir, nobetSaati: nobetSaati, trSirala: trSirala,
  };
})();
