// Timetable page data (`DPV`): the stored record `dersprog_v1` and its repair, the editor
// columns, reading typed and imported values, the solver input with leave entries folded in,
// the data signature, renames, row removal with lock renumbering, spreadsheet import and the
// sample school. Pure: never touches the page or storage (needs OGR and DPC).
var DPV = (function () {
  'use strict';

  var KEY = 'dersprog_v1';
  var LISTELER = ['subeler', 'teachers', 'lessons', 'rooms'];
  var SEKMELER = ['sube', 'ogretmen', 'ders', 'mekan', 'secmeli', 'kural', 'ayar', 'kontrol', 'program', 'evrak', 'veri'];
  var GORUNUM = ['sube', 'ogretmen', 'derslik'];
  var ORNEK_OKUL = 'Örnek Mesleki ve Teknik Anadolu Lisesi';

  function O() { return OGR; }
  function norm(v) { return OGR.norm(v); }
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function trKucuk(s) { return metin(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase(); }
  function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function duzNesne(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }

  // Header patterns work on the normalised header text: `bas` = starts with, `ic` = contains.
  function desen(bas, ic) {
    return function (n) {
      var i;
      for (i = 0; i < bas.length; i++) if (n.indexOf(bas[i]) === 0) return true;
      for (i = 0; i < ic.length; i++) if (n.indexOf(ic[i]) >= 0) return true;
      return false;
    };
  }

  // Editor columns: key, header, kind, import pattern. Kinds: metin, sayi, gunler, saatler, kutu, devre.
  var SUTUNLAR = {
    subeler: [
      { k: 'ad', l: 'Şube', tur: 'metin', d: desen(['sube'], ['sinif']) },
      { k: 'duzey', l: 'Düzey (9-12)', tur: 'sayi', d: desen([], ['duzey', 'seviye']) },
      { k: 'alan', l: 'Alan / dal', tur: 'metin', d: desen([], ['alan', 'dal']) },
      { k: 'maxGunluk', l: 'Günde en çok saat', tur: 'sayi', d: desen([], ['gunluk', 'en cok']) },
      { k: 'devre', l: 'Devre (ikili öğretim)', tur: 'devre', d: desen([], ['devre']) },
    ],
    teachers: [
      { k: 'ad', l: 'Adı Soyadı', tur: 'metin', d: desen(['ad'], ['ogretmen']) },
      { k: 'brans', l: 'Branş', tur: 'metin', d: desen([], ['brans']) },
      // "gelemedi" too: the column's own header "Gelemediği günler" must be found again.
      { k: 'gelemez', l: 'Gelemediği günler', tur: 'gunler', d: desen([], ['gelemez', 'gelemedi', 'mazeret']) },
      { k: 'kapali', l: 'Kapalı saatler (Pzt:1-3; Cum:7,8)', tur: 'saatler', d: desen([], ['kapali']) },
      { k: 'tercihGun', l: 'Tercih ettiği boş gün', tur: 'gunler', d: desen([], ['tercih']) },
      { k: 'oncelikli', l: 'Öncelikli (12/2-a)', tur: 'kutu', d: desen([], ['oncelik']) },
    ],
    lessons: [
      { k: 'sube', l: 'Şube', tur: 'metin', d: desen([], ['sube', 'sinif']) },
      { k: 'ders', l: 'Ders', tur: 'metin', d: desen(['ders'], []) },
      { k: 'saat', l: 'Haftalık saat', tur: 'sayi', d: desen([], ['saat']) },
      { k: 'brans', l: 'Branş', tur: 'metin', d: desen([], ['brans']) },
      { k: 'ogretmen', l: 'Öğretmen', tur: 'metin', d: desen(['ogretmen'], ['ogretmen 1']) },
      // "2 ogretmen" too: the column's own header "2. öğretmen" must be found again.
      { k: 'ogretmen2', l: '2. öğretmen', tur: 'metin', d: desen([], ['ogretmen 2', '2 ogretmen', 'ikinci']) },
      { k: 'oda', l: 'Mekân türü/adı (boş=derslik)', tur: 'metin', d: desen([], ['mekan', 'oda', 'atolye', 'lab']) },
      { k: 'blok', l: 'Blok (ör. 2+2)', tur: 'metin', d: desen([], ['blok']) },
      { k: 'zor', l: 'Zor ders (sabaha)', tur: 'kutu', d: desen([], ['zor']) },
    ],
    rooms: [
      { k: 'ad', l: 'Mekân adı', tur: 'metin', d: desen(['ad'], ['mekan']) },
      { k: 'tip', l: 'Tür (ör. atolye-elektrik)', tur: 'metin', d: desen([], ['tur', 'tip']) },
      { k: 'kapasite', l: 'Kapasite', tur: 'sayi', d: desen([], ['kapasite']) },
    ],
  };

  // Header as the spreadsheets write it: up to its first " (".
  function kisaBaslik(l) {
    var i = l.indexOf(' (');
    return i >= 0 ? l.slice(0, i) : l;
  }

  function bosDeger(tur) {
    if (tur === 'gunler') return [];
    if (tur === 'saatler') return {};
    if (tur === 'kutu') return false;
    if (tur === 'devre') return 'sabah';
    return '';
  }

  function sayiOku(v) {
    if (typeof v === 'number') return isFinite(v) ? v : '';
    var s = metin(v).trim();
    if (!s) return '';
    var n = Number(s.replace(',', '.'));
    return isFinite(n) ? n : '';
  }

  // Days as typed ("Pzt Sal", "Pzt-Cum"); a word that is no day is kept, so that the editor
  // can mark it and the pre-check can name it.
  function gunlerOku(v) {
    var g = DPC.gunCoz(v);
    return g.gunler.concat(g.tanimsiz);
  }

  // Message for typed text of a day-hours field that cannot be read; '' when it can.
  function saatlerHatasi(v, P) {
    return duzNesne(v) ? '' : DPC.kapaliCoz(v, P).hata;
  }

  // Day → whole periods, days through the day lookup; only what the solver can read survives.
  function saatlerOku(v) {
    var m = duzNesne(v) ? v : DPC.kapaliCoz(v, 24).saatler;
    var sonuc = {};
    Object.keys(m).forEach(function (g) {
      var gun = O().gunBul(g);
      if (!gun) return;
      var l = Array.isArray(m[g]) ? m[g] : O().parseList(metin(m[g]));
      l = l.map(Number).filter(function (h) { return Math.floor(h) === h && h >= 1 && h <= 24; });
      if (l.length) sonuc[gun] = l;
    });
    return sonuc;
  }

  var EVET = ['1', 'x', 'evet', 'e', 'true'];
  function kutuOku(v) {
    if (v === true) return true;
    if (v === false || v === undefined || v === null) return false;
    return EVET.indexOf(trKucuk(v).trim()) >= 0;
  }

  // A typed or imported value read by its column kind.
  function oku(tur, v) {
    switch (tur) {
      case 'sayi': return sayiOku(v);
      case 'gunler': return gunlerOku(v);
      case 'saatler': return saatlerOku(v);
      case 'kutu': return kutuOku(v);
      case 'devre': return norm(v).indexOf('ogle') >= 0 ? 'ogle' : 'sabah';
      default: return metin(v).trim();
    }
  }

  // The value as an editor cell or a spreadsheet shows it.
  function goster(tur, v) {
    if (tur === 'gunler') return Array.isArray(v) ? v.join(', ') : metin(v);
    if (tur === 'saatler') return duzNesne(v) ? O().fmtSaatler(v) : metin(v);
    if (tur === 'kutu') return !!v;
    if (tur === 'devre') return v === 'ogle' ? 'ogle' : 'sabah';
    return metin(v);
  }

  function gunSayisi(st) {
    var P = Number(st && st.settings && st.settings.saatSayisi);
    return P > 0 ? P : DPC.defaults().saatSayisi;
  }

  function bosSatir(liste, st) {
    var r = {};
    SUTUNLAR[liste].forEach(function (c) { r[c.k] = bosDeger(c.tur); });
    if (liste === 'subeler') { r.maxGunluk = gunSayisi(st); r.devre = 'sabah'; }
    if (liste === 'lessons') r.saat = 2;
    return r;
  }

  // Version of the rule set a state was made with. States before 2 never had the section-gap
  // rule: they get it once, on load; a rule the user removed afterwards stays removed.
  var KURAL_SURUM = 2;

  function bosDurum() {
    var a = DPC.defaults();
    return {
      subeler: [], teachers: [], lessons: [], rooms: [], secmeli: [],
      settings: a, kurallar: DPC.varsayilanKurallar(a), kilit: {}, mazeret: [], sonuc: null,
      tab: 'sube', gor: 'sube', gorAd: '', otoKapali: false, kuralSurum: KURAL_SURUM,
    };
  }

  // ---- Repair -------------------------------------------------------------------------
  // Checks types, not only presence: a field of the wrong type is a problem (`sorun`). The
  // repaired record keeps only what the page can use; a backup with problems is refused.

  function Onarici() { this.sorun = []; }
  var On = Onarici.prototype;
  On.yanlis = function (yer) { if (this.sorun.length < 20) this.sorun.push(yer); };
  On.metin = function (v, yer) {
    if (v === undefined || v === null) return '';
    if (typeof v === 'string') return v;
    if (typeof v === 'number' && isFinite(v)) return String(v);
    this.yanlis(yer); return '';
  };
  On.sayi = function (v, yer, bos) {
    if (v === undefined || v === null || v === '') return bos;
    if (typeof v === 'number' && isFinite(v)) return v;
    if (typeof v === 'string' && sayiOku(v) !== '') return sayiOku(v);
    this.yanlis(yer); return bos;
  };
  On.mantik = function (v, yer, bos) {
    if (v === undefined || v === null) return bos;
    if (typeof v === 'boolean') return v;
    this.yanlis(yer); return bos;
  };
  On.gunler = function (v, yer) {
    if (v === undefined || v === null || v === '') return [];
    if (typeof v === 'string') return gunlerOku(v);
    if (Array.isArray(v) && v.every(function (x) { return typeof x === 'string'; })) return gunlerOku(v);
    this.yanlis(yer); return [];
  };
  On.saatler = function (v, yer) {
    if (v === undefined || v === null || v === '') return {};
    if (typeof v === 'string') return saatlerOku(v);
    if (duzNesne(v) && Object.keys(v).every(function (g) {
      return Array.isArray(v[g]) && v[g].every(function (h) { return typeof h === 'number'; });
    })) return saatlerOku(v);
    this.yanlis(yer); return {};
  };
  On.liste = function (v, yer) {
    if (v === undefined || v === null) return [];
    if (Array.isArray(v)) return v;
    this.yanlis(yer); return [];
  };
  On.kayit = function (v, yer) {
    if (duzNesne(v)) return v;
    this.yanlis(yer); return null;
  };

  function satirOnar(on, liste, r, yer) {
    var x = {};
    SUTUNLAR[liste].forEach(function (c) {
      var v = r[c.k], y = yer + '.' + c.k;
      if (c.tur === 'metin') x[c.k] = on.metin(v, y);
      else if (c.tur === 'sayi') x[c.k] = on.sayi(v, y, '');
      else if (c.tur === 'gunler') x[c.k] = on.gunler(v, y);
      else if (c.tur === 'saatler') x[c.k] = on.saatler(v, y);
      else if (c.tur === 'kutu') x[c.k] = on.mantik(v, y, false);
      else if (c.tur === 'devre') {
        if (v === undefined || v === null || v === '' || v === 'sabah' || v === 'ogle') x[c.k] = v === 'ogle' ? 'ogle' : 'sabah';
        else { on.yanlis(y); x[c.k] = 'sabah'; }
      }
    });
    return x;
  }

  function grupOnar(on, g, yer) {
    var sl = g.subeler;
    var subeler;
    if (Array.isArray(sl) && sl.every(function (s) { return typeof s === 'string' || typeof s === 'number'; })) {
      subeler = sl.map(function (s) { return metin(s).trim(); }).filter(Boolean).join(', ');
    } else subeler = on.metin(sl, yer + '.subeler');
    var dersler = on.liste(g.dersler, yer + '.dersler').map(function (c, i) {
      c = on.kayit(c, yer + '.dersler.' + i);
      if (!c) return null;
      return {
        ders: on.metin(c.ders, yer + '.ders'), brans: on.metin(c.brans, yer + '.brans'),
        ogretmen: on.metin(c.ogretmen, yer + '.ogretmen'), oda: on.metin(c.oda, yer + '.oda'),
      };
    }).filter(Boolean);
    return {
      ad: on.metin(g.ad, yer + '.ad'), subeler: subeler, saat: on.sayi(g.saat, yer + '.saat', ''),
      blok: on.metin(g.blok, yer + '.blok'), dersler: dersler,
    };
  }

  var AYAR_TUR = {
    days: 'gunler', saatSayisi: 'sayi', zil: 'zil', ikili: 'mantik', sabahSaat: 'sayi',
    ayniGunTek: 'mantik', bosGun: 'mantik', bosGunSert: 'mantik',
    wPencere: 'sayi', wBosGun: 'sayi', wYayilim: 'sayi', wDenge: 'sayi', wSabah: 'sayi', wTercih: 'sayi', wBeden: 'sayi',
    sure: 'sayi', tohum: 'sayi', okul: 'metin', donem: 'metin',
  };

  function ayarOnar(on, s) {
    var a = DPC.defaults();
    if (s === undefined || s === null) return a;
    s = on.kayit(s, 'settings');
    if (!s) return a;
    Object.keys(AYAR_TUR).forEach(function (k) {
      if (!has(s, k) || s[k] === undefined || s[k] === null) return;
      var v = s[k], y = 'settings.' + k, t = AYAR_TUR[k];
      if (t === 'sayi') a[k] = on.sayi(v, y, a[k]);
      else if (t === 'mantik') a[k] = on.mantik(v, y, a[k]);
      else if (t === 'metin') a[k] = on.metin(v, y);
      else if (t === 'gunler') {
        var g = on.gunler(v, y);
        if (g.length) a[k] = g;
      } else if (t === 'zil') {
        if (typeof v === 'string') a[k] = v.split(',').map(function (x) { return x.trim(); }).filter(Boolean);
        else if (Array.isArray(v) && v.every(function (x) { return typeof x === 'string'; })) a[k] = v.slice();
        else on.yanlis(y);
      }
    });
    return a;
  }

  function kuralOnar(on, k, i) {
    var yer = 'kurallar.' + i;
    var tur = on.metin(k.tur, yer + '.tur');
    var v = DPC.yeniKural(tur);
    if (has(k, 'id')) v.id = on.metin(k.id, yer + '.id') || v.id;
    v.acik = on.mantik(k.acik, yer + '.acik', true);
    v.sert = on.mantik(k.sert, yer + '.sert', v.sert);
    v.w = on.sayi(k.w, yer + '.w', v.w);
    if (has(k, 'kapsam')) v.kapsam = on.metin(k.kapsam, yer + '.kapsam') || v.kapsam;
    v.deger = on.metin(k.deger, yer + '.deger');
    v.gunler = on.gunler(k.gunler, yer + '.gunler');
    v.ilk = on.sayi(k.ilk, yer + '.ilk', v.ilk);
    v.son = on.sayi(k.son, yer + '.son', v.son);
    v.n = on.sayi(k.n, yer + '.n', v.n);
    if (has(k, 'desen')) v.desen = on.metin(k.desen, yer + '.desen');
    v.ilkSaat = on.mantik(k.ilkSaat, yer + '.ilkSaat', false);
    return v;
  }

  function tamSayiMi(v) { return typeof v === 'number' && Math.floor(v) === v; }

  function kilitOnar(on, k) {
    var x = {};
    if (k === undefined || k === null) return x;
    k = on.kayit(k, 'kilit');
    if (!k) return x;
    Object.keys(k).forEach(function (key) {
      var v = k[key];
      if (key === '__proto__') return;
      if (duzNesne(v) && tamSayiMi(v.d) && tamSayiMi(v.p) && v.d >= 0 && v.p >= 0) x[key] = { d: v.d, p: v.p };
      else on.yanlis('kilit.' + key);
    });
    return x;
  }

  // A stored result is used as a whole by the program tab and the documents: any part of the
  // wrong type makes it unusable.
  function sonucOnar(on, s) {
    if (s === undefined || s === null) return null;
    function dizi(v, f) { return Array.isArray(v) && v.every(f); }
    function sayi(v) { return typeof v === 'number' && isFinite(v); }
    function tam(v) { return tamSayiMi(v); }
    var ok = duzNesne(s)
      && dizi(s.plan, function (e) {
        return duzNesne(e) && tam(e.d) && tam(e.p) && tam(e.len) && typeof e.key === 'string'
          && (e.li === undefined || tam(e.li)) && (e.g === undefined || tam(e.g)) && (e.k === undefined || tam(e.k))
          && (e.rs === undefined || dizi(e.rs, function (r) { return typeof r === 'string'; }))
          && (e.r === undefined || typeof e.r === 'string');
      })
      && (s.yerlesmeyen === undefined || dizi(s.yerlesmeyen, function (y) {
        return duzNesne(y) && typeof y.ders === 'string' && (y.neden === undefined || typeof y.neden === 'string');
      }))
      && (s.hata === undefined || dizi(s.hata, function (h) { return typeof h === 'string'; }))
      && (s.kural === undefined || dizi(s.kural, function (r) {
        return duzNesne(r) && tam(r.ihlal) && (r.ornek === undefined || dizi(r.ornek, function (x) { return typeof x === 'string'; }));
      }))
      && (s.istat === undefined || s.istat === null || duzNesne(s.istat))
      && ['maliyet', 'baslangic', 'iter', 'kurSn', 'deneme', 'sn'].every(function (k) { return s[k] === undefined || sayi(s[k]); })
      && (s.imza === undefined || s.imza === null || sayi(s.imza));
    if (!ok) { on.yanlis('sonuc'); return null; }
    var x = JSON.parse(JSON.stringify(s));
    x.plan.forEach(function (e) { e.rs = e.rs || []; e.r = e.r || (e.rs[0] || ''); });
    x.yerlesmeyen = x.yerlesmeyen || [];
    x.hata = x.hata || [];
    x.kural = x.kural || [];
    x.istat = x.istat || null;
    x.imza = x.imza === undefined ? null : x.imza;
    return x;
  }

  function onar(ham) {
    var on = new Onarici();
    var x = ham;
    if (x === undefined || x === null) x = {};
    else if (!duzNesne(x)) { on.yanlis('kayıt'); x = {}; }
    var d = bosDurum();
    LISTELER.forEach(function (l) {
      d[l] = on.liste(x[l], l).map(function (r, i) {
        r = on.kayit(r, l + '.' + i);
        return r ? satirOnar(on, l, r, l + '.' + i) : null;
      }).filter(Boolean);
    });
    d.secmeli = on.liste(x.secmeli, 'secmeli').map(function (g, i) {
      g = on.kayit(g, 'secmeli.' + i);
      return g ? grupOnar(on, g, 'secmeli.' + i) : null;
    }).filter(Boolean);
    d.settings = ayarOnar(on, x.settings);
    var kl = on.liste(x.kurallar, 'kurallar').map(function (k, i) {
      k = on.kayit(k, 'kurallar.' + i);
      return k ? kuralOnar(on, k, i) : null;
    }).filter(Boolean);
    d.kurallar = kl.length ? kl : DPC.varsayilanKurallar(d.settings);
    var surum = on.sayi(x.kuralSurum, 'kuralSurum', 1);
    if (kl.length && surum < 2 && !kl.some(function (k) { return k.tur === 'subeBosluk'; })) {
      var yeni = DPC.varsayilanKurallar(d.settings).filter(function (k) { return k.tur === 'subeBosluk'; })[0];
      if (kl.some(function (k) { return k.id === yeni.id; })) yeni.id = DPC.yeniKural('subeBosluk').id;
      d.kurallar.push(yeni);
    }
    d.kilit = kilitOnar(on, x.kilit);
    d.mazeret = on.liste(x.mazeret, 'mazeret').map(function (e, i) {
      e = on.kayit(e, 'mazeret.' + i);
      if (!e) return null;
      var y = 'mazeret.' + i;
      return { ogretmen: on.metin(e.ogretmen, y), gun: on.metin(e.gun, y), saatler: on.metin(e.saatler, y), not: on.metin(e.not, y) };
    }).filter(Boolean);
    d.sonuc = sonucOnar(on, x.sonuc);
    var tab = on.metin(x.tab, 'tab');
    d.tab = SEKMELER.indexOf(tab) >= 0 ? tab : 'sube';
    var gor = on.metin(x.gor, 'gor');
    d.gor = GORUNUM.indexOf(gor) >= 0 ? gor : 'sube';
    d.gorAd = on.metin(x.gorAd, 'gorAd');
    d.otoKapali = on.mantik(x.otoKapali, 'otoKapali', false);
    return { durum: d, sorun: on.sorun };
  }

  // Stored text → state; unreadable text counts as absent, wrong types take their defaults.
  function yukle(metinDeger) {
    var v = null;
    if (metinDeger !== null && metinDeger !== undefined) {
      try { v = JSON.parse(metinDeger); } catch (e) { v = null; }
    }
    return onar(v).durum;
  }

  // Backup text → state, or null: a backup must be a state record, every field of its type.
  function yedekOku(metinDeger) {
    var v;
    try { v = JSON.parse(String(metinDeger).replace(/^\uFEFF/, '')); } catch (e) { return null; }
    if (!duzNesne(v)) return null;
    var bilinen = LISTELER.concat(['secmeli', 'settings']).some(function (k) { return has(v, k); });
    if (!bilinen) return null;
    var r = onar(v);
    return r.sorun.length ? null : r.durum;
  }

  // ---- Solver input and signature ------------------------------------------------------

  function kopya(v) { return JSON.parse(JSON.stringify(v)); }

  // Solver input: the state's data with leave entries folded into copies of their teachers.
  function girdi(st) {
    var gruplar = new Map();
    (st.mazeret || []).forEach(function (e) {
      if (!metin(e.ogretmen).trim() || !metin(e.gun).trim()) return;
      var n = norm(e.ogretmen);
      if (!gruplar.has(n)) gruplar.set(n, []);
      gruplar.get(n).push(e);
    });
    var teachers = st.teachers.map(function (t) {
      var l = gruplar.get(norm(t.ad));
      if (!l) return t;
      var c = kopya(t);
      c.gelemez = Array.isArray(c.gelemez) ? c.gelemez : [];
      c.kapali = duzNesne(c.kapali) ? c.kapali : {};
      l.forEach(function (e) {
        var g = O().gunBul(e.gun) || metin(e.gun).trim();
        if (g === '__proto__') return;
        // Empty periods mean the whole day; text that cannot be read is left out (the
        // pre-check names it) rather than read as a whole day away.
        var yazi = metin(e.saatler).trim(), h = [];
        if (yazi) {
          var l = DPC.saatListesi(yazi, 24);
          if (l.hata) return;
          h = l.saatler;
        }
        if (!h.length) { if (c.gelemez.indexOf(g) < 0) c.gelemez.push(g); }
        else c.kapali[g] = (Array.isArray(c.kapali[g]) ? c.kapali[g] : []).concat(h);
      });
      return c;
    });
    return {
      subeler: st.subeler, teachers: teachers, lessons: st.lessons, rooms: st.rooms, secmeli: st.secmeli,
      settings: st.settings, kurallar: st.kurallar, kilit: st.kilit,
    };
  }

  // djb2 over UTF-16 code units, kept to a signed 32-bit integer after every step.
  function djb2(s) {
    var h = 5381;
    for (var i = 0; i < s.length; i++) h = (Math.imul(h, 33) + s.charCodeAt(i)) | 0;
    return h;
  }

  function imzaMetni(pr) {
    var p = [pr.P, pr.D, pr.nB], i, c, s;
    pr.bloklar.forEach(function (b) {
      p.push(b.key, b.len, b.ts.join(','), b.ss.join(','), b.rq.map(function (l) { return l.join('.'); }).join('|'));
    });
    for (i = 0; i < pr.T; i++) {
      s = '';
      for (c = 0; c < pr.C; c++) s += pr.tKapali[i * pr.C + c] ? '1' : '0';
      p.push(s);
    }
    for (i = 0; i < pr.S; i++) {
      s = '';
      for (c = 0; c < pr.C; c++) s += pr.sIzin[i * pr.C + c] ? '0' : '1';
      p.push(pr.sMaxTaban[i], s);
    }
    return p.join(';');
  }

  // Signature of the data a plan was solved from; null when the data cannot be compiled.
  function imza(inp, pr) {
    try { pr = pr || DPC.derle(inp); } catch (e) { return null; }
    return djb2(imzaMetni(pr));
  }

  // True when the stored result no longer fits the current data.
  function eskiMi(st, pr) {
    if (!st.sonuc) return false;
    var inp = girdi(st);
    try { pr = pr || DPC.derle(inp); } catch (e) { return true; }
    return st.sonuc.plan.length !== pr.nB || st.sonuc.imza !== imza(inp, pr);
  }

  // ---- Editing rules -------------------------------------------------------------------

  function listeDegistir(l, eskiN, yeni) {
    var n = 0;
    var parcalar = metin(l).split(',').map(function (x) {
      if (x.trim() && norm(x) === eskiN) { n++; return yeni; }
      return x.trim();
    });
    return { metin: parcalar.filter(Boolean).join(', '), n: n };
  }

  var KURAL_KAPSAM = { subeler: 'sube', teachers: 'ogretmen', rooms: 'oda' };
  var GOR_KAPSAM = { subeler: 'sube', teachers: 'ogretmen', rooms: 'derslik' };

  // A row's name changed from `eski` to `yeni`: every reference follows (compared normalised).
  // Returns the number of references changed.
  function adDegisti(st, liste, eski, yeni) {
    eski = metin(eski).trim(); yeni = metin(yeni).trim();
    if (!eski || !yeni || eski === yeni || !KURAL_KAPSAM[liste]) return 0;
    var en = norm(eski), n = 0;
    function alan(r, k) { if (r && norm(r[k]) === en && metin(r[k]).trim()) { r[k] = yeni; n++; } }
    if (liste === 'subeler') {
      st.lessons.forEach(function (L) { alan(L, 'sube'); });
      st.secmeli.forEach(function (g) {
        var x = listeDegistir(g.subeler, en, yeni);
        if (x.n) { g.subeler = x.metin; n += x.n; }
      });
    } else if (liste === 'teachers') {
      st.lessons.forEach(function (L) { alan(L, 'ogretmen'); alan(L, 'ogretmen2'); });
      st.secmeli.forEach(function (g) { g.dersler.forEach(function (c) { alan(c, 'ogretmen'); }); });
      st.mazeret.forEach(function (e) { alan(e, 'ogretmen'); });
    } else {
      st.lessons.forEach(function (L) { alan(L, 'oda'); });
      st.secmeli.forEach(function (g) { g.dersler.forEach(function (c) { alan(c, 'oda'); }); });
    }
    // Rules that name the row, and the timetable view showing it.
    st.kurallar.forEach(function (k) {
      if (k.kapsam !== KURAL_KAPSAM[liste]) return;
      var x = listeDegistir(k.deger, en, yeni);
      if (x.n) { k.deger = x.metin; n += x.n; }
    });
    if (st.gor === GOR_KAPSAM[liste] && norm(st.gorAd) === en) st.gorAd = yeni;
    return n;
  }

  // Lock keys "n.k" (lessons) or "gn.k" (groups) after removing item `i`: its own locks go,
  // later ones move down by one.
  function kilitKaydir(kilit, grup, i) {
    var re = grup ? /^g(\d+)\.(\d+)$/ : /^(\d+)\.(\d+)$/;
    var x = {};
    Object.keys(kilit).forEach(function (key) {
      var m = re.exec(key);
      if (!m) { x[key] = kilit[key]; return; }
      var n = Number(m[1]);
      if (n === i) return;
      x[(grup ? 'g' : '') + (n > i ? n - 1 : n) + '.' + m[2]] = kilit[key];
    });
    return x;
  }

  function satirSil(st, liste, i) {
    if (!(i >= 0 && i < st[liste].length)) return;
    st[liste].splice(i, 1);
    if (liste === 'lessons') st.kilit = kilitKaydir(st.kilit, false, i);
    if (liste === 'secmeli') st.kilit = kilitKaydir(st.kilit, true, i);
  }

  // ---- Spreadsheet import --------------------------------------------------------------

  // Headers are matched without circumflexes: the name normalisation drops "â", so "Mekân"
  // would never contain "mekan".
  function baslikNorm(v) {
    return norm(metin(v).replace(/[âÂ]/g, 'a').replace(/[îÎ]/g, 'i').replace(/[ûÛ]/g, 'u'));
  }

  // Header row among the first 25 rows: per row, each column takes the first cell that matches
  // its pattern and no earlier column took. null when no row holds the first column and one more.
  function baslikBul(liste, satirlar) {
    var cols = SUTUNLAR[liste];
    var sinir = Math.min(25, satirlar.length);
    for (var r = 0; r < sinir; r++) {
      var satir = Array.isArray(satirlar[r]) ? satirlar[r] : [];
      var n = satir.map(baslikNorm), alinan = {}, yer = {}, bulunan = 0;
      cols.forEach(function (c) {
        for (var j = 0; j < n.length; j++) {
          if (!n[j] || alinan[j] || !c.d(n[j])) continue;
          alinan[j] = true; yer[c.k] = j; bulunan++;
          return;
        }
      });
      if (has(yer, cols[0].k) && bulunan >= 2) return { satir: r, yer: yer };
    }
    return null;
  }

  // Adds the rows of a sheet to a list. Returns { ok, eklenen, atlanan, mesaj } or { ok: false, hata }.
  function iceAl(st, liste, satirlar) {
    if (!SUTUNLAR[liste]) return { ok: false, hata: 'bilinmeyen liste' };
    satirlar = Array.isArray(satirlar) ? satirlar : [];
    var b = baslikBul(liste, satirlar);
    if (!b) return { ok: false, hata: 'başlık satırı bulunamadı' };
    var cols = SUTUNLAR[liste], ilk = cols[0].k;
    var gorulen = new Set();
    if (liste !== 'lessons') st[liste].forEach(function (r) { gorulen.add(norm(r[ilk])); });
    var eklenen = 0, atlanan = 0;
    for (var r = b.satir + 1; r < satirlar.length; r++) {
      var s = Array.isArray(satirlar[r]) ? satirlar[r] : [];
      if (!metin(s[b.yer[ilk]]).trim()) continue;
      var x = {};
      cols.forEach(function (c) {
        x[c.k] = has(b.yer, c.k) ? oku(c.tur, s[b.yer[c.k]]) : bosDeger(c.tur);
      });
      if (liste !== 'lessons') {
        var n = norm(x[ilk]);
        if (gorulen.has(n)) { atlanan++; continue; }
        gorulen.add(n);
      }
      if (liste === 'subeler' && x.maxGunluk === '') x.maxGunluk = gunSayisi(st);
      st[liste].push(x);
      eklenen++;
    }
    return {
      ok: true, eklenen: eklenen, atlanan: atlanan,
      mesaj: eklenen + ' satır eklendi' + (atlanan ? ', ' + atlanan + ' satır listede zaten olduğu için atlandı' : '') + '. Kontrol edin.',
    };
  }

  // ---- Sample school and the shared teacher list ---------------------------------------

  function ornekYukle(st) {
    var o = onar(DPC.ornekOkul(40, 3, 110)).durum;
    ['subeler', 'teachers', 'lessons', 'rooms', 'secmeli'].forEach(function (k) { st[k] = o[k]; });
    st.mazeret = []; st.kilit = {}; st.sonuc = null;
    if (!metin(st.settings.okul).trim()) st.settings.okul = ORNEK_OKUL;
    var saat = 0;
    st.lessons.forEach(function (L) { saat += Number(L.saat) || 0; });
    return 'Örnek (sahte) okul: ' + st.subeler.length + ' şube, ' + st.teachers.length + ' öğretmen, '
      + saat + ' haftalık saat, ' + st.rooms.length + ' atölye/lab.';
  }

  // Shared list records become teachers (name and branch, no restrictions); returns how many were new.
  function ortaktanAl(st, liste) {
    var once = st.teachers.length;
    var yeni = (liste || []).filter(function (t) { return t && metin(t.ad).trim(); }).map(function (t) {
      var r = bosSatir('teachers', st);
      r.ad = metin(t.ad).trim();
      r.brans = metin(t.brans).trim();
      return r;
    });
    O().birlestir(st.teachers, yeni);
    return st.teachers.length - once;
  }

  function dersSaati(st) {
    var n = 0;
    st.lessons.forEach(function (L) { n += Number(L.saat) || 0; });
    return n;
  }

  return {
    KEY: KEY, SUTUNLAR: SUTUNLAR, LISTELER: LISTELER, SEKMELER: SEKMELER, ORNEK_OKUL: ORNEK_OKUL,
    kisaBaslik: kisaBaslik, bosDeger: bosDeger, oku: oku, goster: goster, bosSatir: bosSatir, bosDurum: bosDurum,
    onar: onar, yukle: yukle, yedekOku: yedekOku,
    girdi: girdi, djb2: djb2, imza: imza, eskiMi: eskiMi, saatlerHatasi: saatlerHatasi,
    tanimsizGunler: function (v) { return DPC.gunCoz(v).tanimsiz; },
    adDegisti: adDegisti, kilitKaydir: kilitKaydir, satirSil: satirSil,
    baslikBul: baslikBul, iceAl: iceAl, ornekYukle: ornekYukle, ortaktanAl: ortaktanAl, dersSaati: dersSaati,
  };
})();
