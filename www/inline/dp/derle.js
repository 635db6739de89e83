// Timetable core (1/5): settings, rule templates and the compiler that turns the
// page's data into blocks and flat per-cell tables. Never touches the page or storage;
// later core files (durum.js, coz.js, denetim.js, ornek.js) extend `DPC`.
var DPC = (function () {
  'use strict';

  var M = typeof OGR !== 'undefined' ? OGR : null;
  function ogr() {
    if (!M) throw new Error('Ortak öğretmen modeli (OGR) yüklenmemiş.');
    return M;
  }
  function norm(v) { return ogr().norm(v); }

  var EN_COK_SAAT = 16, EN_COK_GUN = 7;

  function defaults() {
    return {
      days: ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'],
      saatSayisi: 8,
      zil: ['08:00', '08:50', '09:40', '10:30', '11:20', '12:10', '13:30', '14:20', '15:10', '16:00'],
      ikili: false,
      sabahSaat: 6,
      ayniGunTek: true,
      bosGun: true,
      bosGunSert: false,
      wPencere: 10,
      wBosGun: 30,
      wYayilim: 5,
      wDenge: 2,
      wSabah: 3,
      wTercih: 20,
      wBeden: 2,
      sure: 20,
      tohum: 1,
      okul: '',
      donem: '',
    };
  }

  var SABLON = {
    pencere: { ad: 'Öğretmen pencereleri (boş saat) az olsun', ys: ['y'], kap: ['hepsi'], par: [], w: 10, ref: 'Okul tercihi' },
    bosGun: { ad: 'Öğretmene haftada bir boş gün', ys: ['y', 's'], kap: ['hepsi'], par: [], w: 30, ref: 'Okul uygulaması: mevzuatta yok' },
    tercih: { ad: 'Öğretmen gün tercihi (öncelikliler ×5)', ys: ['y'], kap: ['hepsi'], par: [], w: 20, ref: 'Md. 12/2-a' },
    denge: { ad: 'Şubenin günlük yükü dengeli', ys: ['y'], kap: ['hepsi'], par: [], w: 2, ref: 'Md. 12/2-b' },
    sabah: { ad: 'Zor/kuramsal dersler sabah, uygulama öğleden sonra', ys: ['y'], kap: ['hepsi'], par: [], w: 3, ref: 'Md. 12/2-ç' },
    beden: { ad: 'Beden eğitimi/müzik haftanın ilk ve son günü olmasın', ys: ['y'], kap: ['hepsi'], par: [], w: 2, ref: 'Md. 12/2-b' },
    tekGun: { ad: 'Aynı ders günde bir kez', ys: ['s', 'y'], kap: ['hepsi', 'sube', 'ders', 'brans'], par: [], w: 5, ref: 'Md. 12/2-b' },
    gunYok: { ad: 'Şu günlerde ders yok', ys: ['s', 'y'], kap: ['ogretmen', 'sube', 'ders', 'brans', 'oda'], par: ['gunler'], w: 20, ref: 'Okul kararı / mazeret' },
    saatAraligi: { ad: 'Yalnızca şu saatler arasında', ys: ['s', 'y'], kap: ['ders', 'brans', 'ogretmen', 'sube', 'oda'], par: ['ilk', 'son'], w: 10, ref: 'Okul kararı (ör. Md. 12/2-ç)' },
    maxGunluk: { ad: 'Günde en çok N saat', ys: ['s', 'y'], kap: ['ogretmen', 'sube', 'hepsi'], par: ['n'], w: 10, ref: 'Okul kararı' },
    maxArdisik: { ad: 'Öğretmen en çok N saat üst üste', ys: ['s', 'y'], kap: ['hepsi', 'ogretmen'], par: ['n'], w: 10, ref: 'Okul kararı' },
    blok: { ad: 'Ders blok düzeni (ör. 2+2)', ys: ['s'], kap: ['ders', 'brans', 'sube'], par: ['desen'], w: 0, ref: 'Md. 12/2-c: uygulamalı dersler ardışık' },
    subeBosluk: { ad: 'Şube boş saat', ys: ['s', 'y'], kap: ['hepsi', 'sube', 'duzey'], par: ['ilkSaat'], w: 20, ref: 'Okul uygulaması: sınıf boş bırakılmaz' },
  };

  var KAPSAM = { hepsi: 'Tümü', ogretmen: 'Öğretmen', sube: 'Şube', ders: 'Ders', brans: 'Branş', oda: 'Mekân', duzey: 'Sınıf düzeyi' };

  function sablon(tur) {
    return Object.prototype.hasOwnProperty.call(SABLON, tur) ? SABLON[tur] : null;
  }

  function yeniKural(tur) {
    var s = sablon(tur) || { ys: ['y'], kap: ['hepsi'], w: 0 };
    var id = 'k';
    for (var i = 0; i < 6; i++) id += Math.floor(Math.random() * 36).toString(36);
    return {
      id: id, tur: tur, acik: true, sert: s.ys[0] === 's', w: s.w, kapsam: s.kap[0],
      deger: '', gunler: [], ilk: 1, son: 4, n: 6, desen: '2+2', ilkSaat: false,
    };
  }

  function varsayilanKurallar(s) {
    s = ayarlarBirlestir(s);
    var sira = [
      ['pencere', s.wPencere], ['bosGun', s.wBosGun], ['tercih', s.wTercih], ['denge', s.wDenge],
      ['sabah', s.wSabah], ['beden', s.wBeden], ['tekGun', s.wYayilim], ['subeBosluk', SABLON.subeBosluk.w],
    ];
    return sira.map(function (x, i) {
      var k = yeniKural(x[0]);
      k.id = 'v' + i;
      k.w = x[1];
      if (x[0] === 'bosGun') { k.acik = !!(s.bosGun || s.bosGunSert); k.sert = !!s.bosGunSert; }
      if (x[0] === 'tekGun') k.sert = s.ayniGunTek !== false;
      return k;
    });
  }

  function kuralAdi(k, i) {
    k = k || {};
    var s = sablon(k.tur);
    var taban = s ? s.ad : String(k.tur);
    if (k.tur === 'gunYok') taban = ogr().parseGunler(k.gunler).join(', ') + ' ders yok';
    else if (k.tur === 'saatAraligi') taban = 'Yalnızca ' + k.ilk + '–' + k.son + '. saatler';
    else if (k.tur === 'maxGunluk') taban = 'Günde en çok ' + k.n + ' saat';
    else if (k.tur === 'maxArdisik') taban = 'En çok ' + k.n + ' saat üst üste';
    else if (k.tur === 'blok') taban = 'Blok ' + k.desen;
    else if (k.tur === 'subeBosluk' && k.ilkSaat) taban += ', ilk saatten başlar';
    var kap = k.kapsam || 'hepsi';
    var on = kap === 'hepsi' ? '' : (KAPSAM[kap] || kap) + ' ' + (k.deger || '') + ' · ';
    return 'Kural ' + (i + 1) + ': ' + on + taban;
  }

  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function trKucuk(s) { return metin(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase(); }
  function ozelOda(oda) {
    var o = metin(oda).trim();
    return o !== '' && trKucuk(o) !== 'derslik';
  }

  function blokParca(x) {
    x = x || {};
    var h = Math.floor(Number(x.saat));
    if (!(h > 0)) return [];
    var desen = metin(x.blok).replace(/\s+/g, '');
    if (/^\d+(\+\d+)*$/.test(desen)) {
      var l = desen.split('+').map(Number);
      var top = 0, sifir = false;
      l.forEach(function (n) { top += n; if (n < 1) sifir = true; });
      // A zero-length piece would be a block that covers nothing.
      if (top === h && !sifir) return l;
    }
    var o = metin(x.oda).trim();
    var m = o !== '' && trKucuk(o).indexOf('derslik') < 0 ? 4 : 2;
    var sonuc = [];
    for (var kalan = h; kalan > 0; kalan -= m) sonuc.push(Math.min(m, kalan));
    return sonuc;
  }

  function ayarlarBirlestir(s) {
    var a = defaults();
    if (s && typeof s === 'object') {
      Object.keys(s).forEach(function (k) {
        if (k !== '__proto__' && s[k] !== undefined && s[k] !== null) a[k] = s[k];
      });
    }
    return a;
  }

  // Grids are sized by these two numbers: a typo such as 100000 periods must not build them.
  function boyutlar(a) {
    var P = Number(a.saatSayisi);
    if (!(Math.floor(P) === P && P >= 1 && P <= EN_COK_SAAT)) {
      throw new Error('Günlük ders saati sayısı 1 ile ' + EN_COK_SAAT + ' arasında bir tam sayı olmalı (girilen: ' + metin(a.saatSayisi) + ').');
    }
    var gunler = typeof a.days === 'string' ? ogr().parseGunler(a.days) : a.days;
    if (!Array.isArray(gunler) || gunler.length < 1 || gunler.length > EN_COK_GUN) {
      throw new Error('Haftalık ders günü sayısı 1 ile ' + EN_COK_GUN + ' arasında olmalı (girilen: ' + (Array.isArray(gunler) ? gunler.length : 0) + ').');
    }
    return { P: P, gunler: gunler.map(metin) };
  }

  // Free periods inside a section's day given as a bit mask of its periods; with `ilk` the
  // periods before the first lesson count too, from `bas` (the shift's first period).
  function bosluk(mk, ilk, bas) {
    if (!mk) return 0;
    var lo = 31 - Math.clz32(mk & -mk), hi = 31 - Math.clz32(mk), n = 0;
    for (var x = mk; x; x &= x - 1) n++;
    return hi - lo + 1 - n + (ilk ? Math.max(0, lo - bas) : 0);
  }

  function acikMi(k) { return !!k && typeof k === 'object' && k.acik !== false; }
  function kuralSert(k) {
    var s = sablon(k && k.tur);
    return !!(k && k.sert) && !!s && s.ys.indexOf('s') >= 0;
  }
  function degerler(k) {
    return metin(k.deger).split(',').map(norm).filter(Boolean);
  }

  // Scope test of rule k against a compiled block.
  function eslesir(k, b, dv) {
    var kap = k.kapsam || 'hepsi';
    if (kap === 'hepsi') return true;
    var v = dv || degerler(k);
    if (!v.length) return false;
    var bv = kap === 'ogretmen' ? b.tAd : kap === 'sube' ? b.sAd : kap === 'ders' ? b.dersler
      : kap === 'brans' ? b.branslar : kap === 'oda' ? b.odaAd : kap === 'duzey' ? b.dAd : null;
    if (!bv) return false;
    for (var i = 0; i < bv.length; i++) if (v.indexOf(bv[i]) >= 0) return true;
    return false;
  }

  function derle(inp) {
    inp = inp || {};
    var O = ogr();
    var a = ayarlarBirlestir(inp.settings);
    var bo = boyutlar(a);
    var P = bo.P, D = bo.gunler.length, C = D * P;
    var hata = [];
    var K = Array.isArray(inp.kurallar) && inp.kurallar.length ? inp.kurallar : varsayilanKurallar(a);

    var gunDizin = new Map();
    bo.gunler.forEach(function (g, i) {
      var n = norm(O.gunBul(g) || g);
      if (!gunDizin.has(n)) gunDizin.set(n, i);
    });
    function gunNo(g) {
      var n = norm(O.gunBul(g) || g);
      return gunDizin.has(n) ? gunDizin.get(n) : -1;
    }

    // Effective weights: every weight and switch comes from the rules that are on.
    var w = { pencere: 0, bosGun: 0, tercih: 0, denge: 0, sabah: 0, beden: 0 };
    var bosGunYum = false, bosGunSert = false, bosGunRi = -1;
    K.forEach(function (k, ri) {
      if (!acikMi(k) || !Object.prototype.hasOwnProperty.call(w, k.tur)) return;
      w[k.tur] += Number(k.w) || 0;
      if (k.tur === 'bosGun') {
        if (kuralSert(k)) { bosGunSert = true; bosGunRi = ri; } else bosGunYum = true;
      }
    });

    var teachers = Array.isArray(inp.teachers) ? inp.teachers : [];
    var ogretmenler = [], tDizin = new Map();
    teachers.forEach(function (t) {
      if (!t || typeof t !== 'object') return;
      var n = norm(t.ad);
      if (!n || tDizin.has(n)) return;
      tDizin.set(n, ogretmenler.length);
      ogretmenler.push({ ad: metin(t.ad), brans: metin(t.brans), n: n, kayit: t });
    });
    var subeler = [], sDizin = new Map();
    (Array.isArray(inp.subeler) ? inp.subeler : []).forEach(function (s) {
      if (!s || typeof s !== 'object') return;
      var n = norm(s.ad);
      if (n) sDizin.set(n, subeler.length);
      subeler.push({ ad: metin(s.ad), n: n, kayit: s });
    });
    var odalar = [];
    (Array.isArray(inp.rooms) ? inp.rooms : []).forEach(function (r) {
      if (!r || typeof r !== 'object') return;
      odalar.push({ ad: metin(r.ad), tip: metin(r.tip), n: norm(r.ad), nt: norm(r.tip) });
    });
    var T = ogretmenler.length, S = subeler.length, R = odalar.length;

    function odaBul(oda) {
      var n = norm(oda), l = [];
      odalar.forEach(function (r, i) { if (n && (r.nt === n || r.n === n)) l.push(i); });
      return l;
    }

    var bloklar = [], gruplar = [];
    function blokEkle(o, parcalar) {
      var gi = gruplar.length, ids = [];
      gruplar.push({ key: o.gkey, bloklar: ids });
      parcalar.forEach(function (len, k) {
        var id = bloklar.length;
        ids.push(id);
        var oa = [];
        o.rq.forEach(function (l) { l.forEach(function (r) { oa.push(odalar[r].n, odalar[r].nt); }); });
        bloklar.push({
          id: id, li: o.li, g: o.g, key: o.gkey + '.' + k, k: k, len: len,
          ts: o.ts.slice(), ss: o.ss.slice(), rq: o.rq.map(function (l) { return l.slice(); }),
          ad: o.ad, dersler: o.dersler, branslar: o.branslar,
          zor: !!o.zor, uyg: o.rq.length > 0, beden: o.beden,
          kardes: null, hm: null, sp: null, tek: null,
          grup: gi,
          tAd: o.ts.map(function (t) { return ogretmenler[t].n; }),
          sAd: o.ss.map(function (s) { return subeler[s].n; }),
          dAd: o.ss.map(function (s) { return norm(subeler[s].kayit.duzey); }),
          odaAd: oa,
        });
      });
    }

    // Periods a section can hold in a day and in the week, before any rule: a lesson or a block
    // beyond them can never be placed and is refused here instead of being searched for.
    var sabahSaat0 = Math.floor(Number(a.sabahSaat));
    if (!(sabahSaat0 >= 0)) sabahSaat0 = 6;
    function subeGunu(si) {
      var r = subeler[si].kayit, mg = Math.floor(Number(r.maxGunluk));
      var g = mg > 0 ? Math.min(mg, P) : P;
      if (a.ikili) g = Math.min(g, norm(r.devre) === 'ogle' ? Math.max(0, P - sabahSaat0) : Math.min(P, sabahSaat0));
      return g;
    }
    // Weekly hours as a whole number, or the error text when they are not one.
    function saatDenetle(v, ad) {
      var s = metin(v).trim();
      if (s === '') return ad + ': haftalık saat girilmemiş';
      var h = Number(s);
      if (!(/^\d+$/.test(s) && h >= 0)) return ad + ': haftalık saat tam sayı değil (' + s + ')';
      return '';
    }
    function sigmaz(ad, h, parcalar, ssi) {
      var gun = P, hafta = Infinity;
      ssi.forEach(function (si) { gun = Math.min(gun, subeGunu(si)); hafta = Math.min(hafta, subeGunu(si) * D); });
      if (h > hafta) return ad + ': haftalık ' + h + ' saat şubenin haftasına (' + hafta + ' saat) sığmaz; ders alınmadı';
      for (var i = 0; i < parcalar.length; i++) {
        if (parcalar[i] > gun) return ad + ': ' + parcalar[i] + ' saatlik blok bir güne (' + gun + ' saat) sığmaz; ders alınmadı';
      }
      return '';
    }

    function blokKurali(L, sAdi) {
      for (var i = 0; i < K.length; i++) {
        var k = K[i];
        if (!acikMi(k) || k.tur !== 'blok') continue;
        var v = degerler(k);
        var x = k.kapsam === 'ders' ? norm(L.ders) : k.kapsam === 'brans' ? norm(L.brans) : norm(sAdi);
        if (x && v.indexOf(x) >= 0) return metin(k.desen);
      }
      return '';
    }

    (Array.isArray(inp.lessons) ? inp.lessons : []).forEach(function (L, li) {
      if (!L || typeof L !== 'object') return;
      var sube = metin(L.sube), ders = metin(L.ders);
      var ti = tDizin.get(norm(L.ogretmen));
      if (ti === undefined) { hata.push(sube + ' ' + ders + ': öğretmen listede yok (' + metin(L.ogretmen) + ')'); return; }
      var si = sDizin.get(norm(L.sube));
      if (si === undefined) { hata.push(ders + ': şube listede yok (' + sube + ')'); return; }
      var ad = subeler[si].ad + ' ' + ders;
      var sh = saatDenetle(L.saat, ad);
      if (sh) { hata.push(sh); return; }
      var desen = metin(L.blok).trim() ? L.blok : blokKurali(L, subeler[si].ad);
      var parcalar = blokParca({ saat: L.saat, blok: desen, oda: L.oda });
      var sg = sigmaz(ad, Number(L.saat), parcalar, [si]);
      if (sg) { hata.push(sg); return; }
      var rq = [];
      if (ozelOda(L.oda)) {
        var l = odaBul(L.oda);
        if (l.length) rq.push(l);
        else hata.push(ad + ': "' + metin(L.oda).trim() + '" türünde mekân yok');
      }
      var ts = [ti];
      if (metin(L.ogretmen2).trim()) {
        var t2 = tDizin.get(norm(L.ogretmen2));
        if (t2 === undefined) hata.push(sube + ' ' + ders + ': 2. öğretmen listede yok');
        else if (t2 !== ti) ts.push(t2);
      }
      var nd = norm(ders);
      blokEkle({
        li: li, g: -1, gkey: String(li), ts: ts, ss: [si], rq: rq, ad: ad,
        dersler: [nd], branslar: [norm(L.brans)], zor: L.zor,
        beden: nd.indexOf('beden') >= 0 || nd.indexOf('muzik') >= 0,
      }, parcalar);
    });

    (Array.isArray(inp.secmeli) ? inp.secmeli : []).forEach(function (G, gi) {
      if (!G || typeof G !== 'object') return;
      var gad = metin(G.ad).trim() || String(gi + 1);
      var ad = 'Seçmeli ' + gad;
      var tamam = true, ss = [], ts = [], rq = [], dersler = [norm(gad)], branslar = [];
      var sl = Array.isArray(G.subeler) ? G.subeler : metin(G.subeler).split(',').filter(function (x) { return x.trim(); });
      sl.forEach(function (sAdi) {
        var si = sDizin.get(norm(sAdi));
        if (si === undefined) { hata.push(ad + ': şube listede yok (' + metin(sAdi).trim() + ')'); tamam = false; }
        else if (ss.indexOf(si) < 0) ss.push(si);
      });
      (Array.isArray(G.dersler) ? G.dersler : []).forEach(function (c) {
        if (!c || typeof c !== 'object') return;
        var ti = tDizin.get(norm(c.ogretmen));
        if (ti === undefined) { hata.push(ad + ' ' + metin(c.ders) + ': öğretmen listede yok (' + metin(c.ogretmen) + ')'); tamam = false; }
        else if (ts.indexOf(ti) >= 0) { hata.push(ad + ': ' + metin(c.ogretmen) + ' aynı anda iki derse giremez'); tamam = false; }
        else ts.push(ti);
        dersler.push(norm(c.ders));
        branslar.push(norm(c.brans));
        if (ozelOda(c.oda)) {
          var l = odaBul(c.oda);
          if (l.length) rq.push(l);
          else hata.push(ad + ' ' + metin(c.ders) + ': "' + metin(c.oda).trim() + '" türünde mekân yok');
        }
      });
      if (!tamam || !ss.length || !ts.length) return;
      var sh = saatDenetle(G.saat, ad);
      if (sh) { hata.push(sh); return; }
      var parcalar = blokParca({ saat: G.saat, blok: G.blok });
      var sg = sigmaz(ad, Number(G.saat), parcalar, ss);
      if (sg) { hata.push(sg); return; }
      blokEkle({
        li: -1, g: gi, gkey: 'g' + gi, ts: ts, ss: ss, rq: rq, ad: ad,
        dersler: dersler, branslar: branslar, zor: false, beden: false,
      }, parcalar);
    });

    var nB = bloklar.length;
    gruplar.forEach(function (g) {
      g.bloklar.forEach(function (b) {
        bloklar[b].kardes = g.bloklar.filter(function (x) { return x !== b; });
      });
    });

    // Teacher closed cells and day preferences.
    var tKapali = new Uint8Array(T * C), tKapaliM = new Int32Array(T * D);
    var tTercih = new Int32Array(T), tOncelikli = new Uint8Array(T);
    ogretmenler.forEach(function (t, ti) {
      var r = t.kayit;
      function kapat(d, q) {
        if (d < 0 || q < 0 || q >= P) return;
        tKapali[ti * C + d * P + q] = 1;
        tKapaliM[ti * D + d] |= 1 << q;
      }
      // Words that are no day are reported; a day outside the school's week is simply not taught.
      function gunler(v, alan) {
        var g = DPC.gunCoz(v);
        if (g.tanimsiz.length) hata.push('Öğretmen ' + t.ad + ': Tanınmayan gün: ' + g.tanimsiz.join(', ') + ' (' + alan + ')');
        return g.gunler;
      }
      gunler(r.gelemez, 'Gelemediği günler').forEach(function (g) {
        var d = gunNo(g);
        for (var q = 0; q < P && d >= 0; q++) kapat(d, q);
      });
      var kp = r.kapali;
      if (typeof kp === 'string') {
        var kc = DPC.kapaliCoz(kp, P);
        if (kc.hata) hata.push('Öğretmen ' + t.ad + ': kapalı saatler okunamadı: ' + kc.hata);
        kp = kc.saatler;
      }
      if (kp && typeof kp === 'object') {
        Object.keys(kp).forEach(function (g) {
          if (g === '__proto__') return;
          var d = gunNo(g);
          var l = Array.isArray(kp[g]) ? kp[g] : O.parseList(kp[g]);
          l.forEach(function (h) {
            h = Number(h);
            if (Math.floor(h) === h) kapat(d, h - 1);
          });
        });
      }
      gunler(r.tercihGun, 'Tercih ettiği boş gün').forEach(function (g) {
        var d = gunNo(g);
        if (d >= 0) tTercih[ti] |= 1 << d;
      });
      tOncelikli[ti] = r.oncelikli ? 1 : 0;
    });

    // Section shifts and daily maxima.
    var sIzin = new Uint8Array(S * C), sIzinM = new Int32Array(S * D);
    var sMax = new Int16Array(S), sMaxTaban = new Int16Array(S), sMaxRi = new Int16Array(S).fill(-1);
    var sTavan = subeler.map(function () { return []; });
    var sabahSaat = sabahSaat0;
    subeler.forEach(function (s, si) {
      var ogle = norm(s.kayit.devre) === 'ogle';
      for (var d = 0; d < D; d++) {
        for (var q = 0; q < P; q++) {
          var ok = !a.ikili || (ogle ? q >= sabahSaat : q < sabahSaat);
          if (ok) { sIzin[si * C + d * P + q] = 1; sIzinM[si * D + d] |= 1 << q; }
        }
      }
      var mg = Math.floor(Number(s.kayit.maxGunluk));
      var mx = mg > 0 ? Math.min(mg, P) : P;
      sMax[si] = mx; sMaxTaban[si] = mx;
    });

    // Section gaps: per section the hard rule (its index, or -1), the summed soft weight, and
    // whether the day must start at the first period of the section's shift.
    var sBosRi = new Int16Array(S).fill(-1), sBosW = new Float64Array(S), sBosIlk = new Uint8Array(S);

    var hm = new Int16Array(nB * C).fill(-1), hmM = new Int32Array(nB * D);
    var sp = new Float32Array(nB * C), spVar = new Uint8Array(nB);
    bloklar.forEach(function (b, i) {
      b.hm = hm.subarray(i * C, (i + 1) * C);
      b.sp = sp.subarray(i * C, (i + 1) * C);
    });
    var tKural = ogretmenler.map(function () { return []; });

    K.forEach(function (k, ri) {
      if (!acikMi(k)) return;
      var sert = kuralSert(k), kw = Number(k.w) || 0, v = degerler(k);
      if (k.tur === 'gunYok' || k.tur === 'saatAraligi') {
        var yasak = new Uint8Array(C);
        if (k.tur === 'gunYok') {
          O.parseGunler(k.gunler).forEach(function (g) {
            var d = gunNo(g);
            for (var q = 0; q < P && d >= 0; q++) yasak[d * P + q] = 1;
          });
        } else {
          var ilk = Number(k.ilk), son = Number(k.son);
          for (var c = 0; c < C; c++) {
            var h = (c % P) + 1;
            if (h < ilk || h > son) yasak[c] = 1;
          }
        }
        bloklar.forEach(function (b, bi) {
          if (!eslesir(k, b, v)) return;
          for (var c = 0; c < C; c++) {
            if (!yasak[c]) continue;
            if (sert) {
              if (b.hm[c] < 0) { b.hm[c] = ri; hmM[bi * D + Math.floor(c / P)] |= 1 << (c % P); }
            } else if (kw) {
              b.sp[c] += kw; spVar[bi] = 1;
            }
          }
        });
      } else if (k.tur === 'tekGun') {
        bloklar.forEach(function (b) {
          if (eslesir(k, b, v) && (!b.tek || sert)) b.tek = { sert: sert, w: kw, ri: ri };
        });
      } else if (k.tur === 'subeBosluk') {
        subeler.forEach(function (s, si) {
          var kap = k.kapsam || 'hepsi';
          if (kap !== 'hepsi') {
            var x = kap === 'sube' ? s.n : kap === 'duzey' ? norm(s.kayit.duzey) : '';
            if (!x || v.indexOf(x) < 0) return;
          }
          if (sert) { if (sBosRi[si] < 0) sBosRi[si] = ri; } else sBosW[si] += kw;
          if (k.ilkSaat) sBosIlk[si] = 1;
        });
      } else if (k.tur === 'maxGunluk' && k.kapsam === 'sube') {
        var n = Number(k.n);
        subeler.forEach(function (s, si) {
          if (!s.n || v.indexOf(s.n) < 0) return;
          if (sert) { if (n < sMax[si]) { sMax[si] = Math.max(0, n); sMaxRi[si] = ri; } }
          else sTavan[si].push({ n: n, w: kw, ri: ri });
        });
      } else if ((k.tur === 'maxGunluk' || k.tur === 'maxArdisik') && (!k.kapsam || k.kapsam === 'hepsi' || k.kapsam === 'ogretmen')) {
        var kr = { tur: k.tur, n: Number(k.n), sert: sert, w: kw, ri: ri };
        ogretmenler.forEach(function (t, ti) {
          if (k.kapsam === 'ogretmen' && v.indexOf(t.n) < 0) return;
          tKural[ti].push(kr);
        });
      }
    });

    var yuk = new Int32Array(T);
    bloklar.forEach(function (b) { b.ts.forEach(function (t) { yuk[t] += b.len; }); });

    return {
      P: P, D: D, C: C, gunler: bo.gunler, ayar: a, kurallar: K, hata: hata,
      ogretmenler: ogretmenler, subeler: subeler, odalar: odalar, bloklar: bloklar, gruplar: gruplar,
      T: T, S: S, R: R, nB: nB,
      tKapali: tKapali, tKapaliM: tKapaliM, tTercih: tTercih, tOncelikli: tOncelikli, tKural: tKural,
      sIzin: sIzin, sIzinM: sIzinM, sMax: sMax, sMaxTaban: sMaxTaban, sMaxRi: sMaxRi, sTavan: sTavan,
      sBosRi: sBosRi, sBosW: sBosW, sBosIlk: sBosIlk,
      hm: hm, hmM: hmM, sp: sp, spVar: spVar, yuk: yuk,
      w: w, bosGunYum: bosGunYum, bosGunSert: bosGunSert, bosGunRi: bosGunRi,
      gunNo: gunNo,
    };
  }

  return {
    defaults: defaults, yeniKural: yeniKural, varsayilanKurallar: varsayilanKurallar,
    kuralAdi: kuralAdi, blokParca: blokParca, derle: derle,
    SABLON: SABLON, KAPSAM: KAPSAM, norm: norm, OGR: M,
    eslesir: eslesir, kuralSert: kuralSert, acikMi: acikMi, bosluk: bosluk,
  };
})();
