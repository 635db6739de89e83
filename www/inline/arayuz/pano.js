// Start panel of the teacher's app, pure part (PDA): the week box, the unit of the week, the month's
// suggestions, the document types of the choice box, the course list and the pre-fill of a form.
// Pure: reads nothing but its arguments (and YP, when the plan engine is on the page).
var PDA = (function () {
  'use strict';

  var GUN = 864e5;
  var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;
  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  var VARSAYILAN_TAKVIM = { yil: '2026-2027', bas: '2026-09-14', son: '2027-06-25' };

  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function nesne(x) { return !!x && typeof x === 'object' && !Array.isArray(x); }
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function gun(iso) {
    var m = ISO.exec(str(iso));
    if (!m) return null;
    var t = Date.UTC(+m[1], +m[2] - 1, +m[3]), d = new Date(t);
    return d.getUTCMonth() === +m[2] - 1 && d.getUTCDate() === +m[3] ? t : null;
  }
  function iso(t) { var d = new Date(t); return d.getUTCFullYear() + '-' + iki(d.getUTCMonth() + 1) + '-' + iki(d.getUTCDate()); }
  function pazartesi(t) { return t - ((new Date(t).getUTCDay() + 6) % 7) * GUN; }
  function trTarih(t) { var d = new Date(t); return d.getUTCDate() + ' ' + AYLAR[d.getUTCMonth()] + ' ' + d.getUTCFullYear(); }

  // The yearly calendar when it has a readable start, else the school year this package ships for.
  function takvim(tk) {
    if (nesne(tk) && gun(tk.bas) != null) {
      return { yil: str(tk.yil) || VARSAYILAN_TAKVIM.yil, bas: tk.bas, son: gun(tk.son) != null ? tk.son : VARSAYILAN_TAKVIM.son,
        tatilHafta: dizi(tk.tatilHafta), gun: dizi(tk.gun), bgh: dizi(tk.bgh), yariyil_bas: tk.yariyil_bas };
    }
    return { yil: VARSAYILAN_TAKVIM.yil, bas: VARSAYILAN_TAKVIM.bas, son: VARSAYILAN_TAKVIM.son, tatilHafta: [] };
  }

  // Week box of a day (yyyy-mm-dd): the calendar week (at least 1, also before the start), the
  // teaching week of the annual plan (0 in a holiday week), Monday to Friday and the holiday's name.
  function hafta(bugunIso, tk) {
    var k = takvim(tk);
    var t = gun(bugunIso);
    if (t == null) t = gun(k.bas);
    var pzt = pazartesi(t), cuma = pzt + 4 * GUN, bas = pazartesi(gun(k.bas));
    var no = Math.max(1, Math.round((pzt - bas) / GUN / 7) + 1);
    var tatil = '';
    k.tatilHafta.forEach(function (h) {
      var ht = Array.isArray(h) ? gun(h[0]) : null;
      if (ht != null && ht >= pzt && ht <= cuma) tatil = str(h[1]).trim() || 'Tatil haftası';
    });
    // Teaching weeks leave out the holiday weeks before this one, the way the annual plan counts them.
    var tatilPzt = {};
    k.tatilHafta.forEach(function (h) {
      var ht = Array.isArray(h) ? gun(h[0]) : null;
      if (ht != null) tatilPzt[pazartesi(ht)] = 1;
    });
    var ogretim = 0;
    if (!tatilPzt[pzt]) {
      if (pzt <= bas) ogretim = 1;
      else for (var w = bas; w <= pzt; w += 7 * GUN) if (!tatilPzt[w]) ogretim++;
    }
    return { no: no, ogretim: ogretim, yil: k.yil, pzt: iso(pzt), cuma: iso(cuma), tatil: tatil,
      aralik: trTarih(pzt) + ' – ' + trTarih(cuma) };
  }

  // Unit weeks as the plan screen reads them: whole numbers, anything else 0.
  function haftaSayi(v) {
    var n = Math.floor(Number(v));
    return isFinite(n) && n > 0 ? n : 0;
  }
  // A stored annual plan of the wrong shape counts as absent.
  function plan(x) { return nesne(x) && (x.uniteler == null || Array.isArray(x.uniteler)) ? x : null; }

  // Name of the unit that holds teaching week `ogretim`; '' in a holiday week or past the plan.
  function unite(yplan, ogretim) {
    var p = plan(yplan);
    if (!p || !(ogretim > 0)) return '';
    var son = 0, ad = '';
    dizi(p.uniteler).some(function (u) {
      if (!nesne(u)) return false;
      son += haftaSayi(u.hafta);
      if (ogretim <= son) { ad = str(u.ad).trim(); return true; }
      return false;
    });
    return ad;
  }

  var AY_DESENI = {
    8: /yıllık plan|zümre öğretmen|kulüp yıllık|veli toplant/i,
    9: /şube öğretmen|günlük ders|yazılı/i,
    10: /yazılı|kulüp aylık|şube öğretmen/i,
    11: /zümre|kulüp/i,
    0: /dönem|karne|zümre/i,
    1: /zümre|şube öğretmen|günlük/i,
    2: /yazılı|kulüp|şube/i,
    3: /veli toplant|kulüp/i,
    4: /yıl sonu|kulüp|BEP/i,
    5: /yıl sonu|kulüp yıl/i
  };
  var AY_DIGER = /yıllık plan|günlük ders|kulüp/i;
  function ayDeseni(ay) { return AY_DESENI[ay] || AY_DIGER; }

  // Case-insensitive match with Turkish letters: both sides lower-cased by Turkish rules first.
  function kucuk(s) { return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }
  function eslesir(desen, s) {
    return desen.test(str(s)) || new RegExp(kucuk(desen.source), desen.flags).test(kucuk(s));
  }
  function uyan(T, desen, enCok) {
    var out = [];
    dizi(T).some(function (t) {
      if (nesne(t) && t.id && eslesir(desen, str(t.baslik) + ' ' + str(t.kat))) out.push(t);
      return out.length >= enCok;
    });
    return out;
  }
  function oneriler(T, ay) { return uyan(T, ayDeseni(ay), 4); }

  var TURLER = [
    ['Yıllık plan', /yıllık plan|ünitelendirilmiş/i],
    ['Günlük plan', /günlük ders planı/i],
    ['Maarif Modeli', /Maarif Modeli|öğrenme çıkt|beceri temelli|öğrenme kanıt|süreç değerlendirme/i],
    ['Zümre tutanağı', /zümre öğretmen/i],
    ['ŞÖK tutanağı', /şube öğretmenler|şök/i],
    // "BEP" only as a word of its own, so "BEPLER" or "KEBEP" do not count.
    ['BEP', /(^|[^0-9A-Za-zÇĞİÖŞÜçğıöşü])BEP(?![0-9A-Za-zÇĞİÖŞÜçğıöşü])|bireyselleştirilmiş|ZEP/i],
    ['Kulüp raporu', /kulüp|sosyal etkinlik|toplum hizmet/i],
    ['Veli toplantısı', /veli toplant/i],
    ['Rehberlik', /rehberlik|gözlem formu|görüşme formu/i],
    ['Egzersiz / DYK', /egzersiz|DYK|İYEP|haftalık çalışma/i],
    ['Yazılı', /yazılı|sınav|rubrik/i],
    ['Alan şefliği', /alan şef|işyeri|koordinatör|beceri dönemi|dekont|sözleşmesi sonlandırma/i],
    ['Sınav görev yazısı', /sınav görev|görev isteği/i]
  ];
  function turSablonlari(T, tur) {
    var r = TURLER.filter(function (x) { return x[0] === tur; })[0];
    return r ? uyan(T, r[1], 12) : [];
  }

  var KADEMELER = { ilk: [1, 2, 3, 4], orta: [5, 6, 7, 8], lise: [9, 10, 11, 12] };
  var YEDEK_DERSLER = ['Türkçe', 'Matematik', 'Fen Bilimleri', 'Sosyal Bilgiler', 'İngilizce', 'Din Kültürü ve Ahlak Bilgisi'];
  // Courses of a grade from the curriculum list: " Dersi…" cut, no repeats, Turkish order.
  function dersler(liste, sinif) {
    var g = {};
    dizi(liste).forEach(function (e) {
      if (!nesne(e) || String(e.s) !== String(sinif)) return;
      var ad = str(e.d).replace(/\s+Dersi\b.*$/, '').trim();
      if (ad) g[ad] = 1;
    });
    var out = Object.keys(g).sort(function (a, b) { return a.localeCompare(b, 'tr'); });
    return out.length ? out : YEDEK_DERSLER.slice();
  }

  // Stored choices of the wrong shape count as absent; a field of the wrong kind is dropped.
  function secim(x) {
    var s = {};
    if (!nesne(x)) return s;
    if (KADEMELER[x.kademe]) s.kademe = x.kademe;
    var n = Number(x.sinif);
    if (s.kademe && KADEMELER[s.kademe].indexOf(n) >= 0) s.sinif = n;
    if (s.sinif && typeof x.ders === 'string' && x.ders.trim()) s.ders = x.ders.trim();
    if (typeof x.tur === 'string' && TURLER.some(function (t) { return t[0] === x.tur; })) s.tur = x.tur;
    return s;
  }

  function bos(v) { return v == null || (typeof v === 'string' && !v.trim()); }

  // Pre-fill of a template's saved form: only empty fields take the choices and the week; null when
  // nothing is to be written (the annual plan without a stored plan).
  function onDoldur(id, kayitli, sec, hf) {
    sec = secim(sec);
    if (id === 'yplan') {
      var p = plan(kayitli);
      if (!p) return null;
      var y = Object.assign({}, p);
      if (bos(y.ders) && sec.ders) y.ders = sec.ders;
      if (bos(y.sinif) && sec.sinif) y.sinif = String(sec.sinif);
      return y;
    }
    var f = nesne(kayitli) ? Object.assign({}, kayitli) : {};
    var koy = function (k, v) { if (bos(f[k]) && !bos(v)) f[k] = v; };
    if (sec.sinif) koy('sinif', sec.sinif + '. sınıf');
    koy('ders', sec.ders);
    if (hf) {
      koy('egitim_yili', hf.yil);
      // In a holiday week the plan has no week to name.
      if (hf.ogretim > 0) koy('hafta', String(hf.ogretim));
      koy('baslangic', hf.pzt);
      koy('bitis', hf.cuma);
    }
    return f;
  }

  return {
    hafta: hafta, unite: unite, plan: plan, ayDeseni: ayDeseni, oneriler: oneriler, TURLER: TURLER,
    turSablonlari: turSablonlari, KADEMELER: KADEMELER, dersler: dersler, secim: secim, onDoldur: onDoldur,
    kucuk: kucuk
  };
})();
