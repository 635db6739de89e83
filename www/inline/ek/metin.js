// Extra-lesson pay core (1/3): normalised texts, day names, the typed text formats (weekday
// hours, day lists, date ranges), calendar dates, holidays of the school calendar, role norms
// and the role guess. Pure: never touches the page or storage; kaynak.js and hesap.js extend `EKD`.
var EKD = (function () {
  'use strict';

  var TR_HARF = { 'ç': 'c', 'ğ': 'g', 'ı': 'i', 'ö': 'o', 'ş': 's', 'ü': 'u' };

  function metin(v) { return v === undefined || v === null ? '' : String(v); }

  function tr(v) {
    return metin(v).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase()
      .replace(/[çğıöşü]/g, function (c) { return TR_HARF[c]; })
      .replace(/\s+/g, ' ').trim();
  }

  // Weekday numbers, Sunday = 0.
  var GUN = {
    pazartesi: 1, pzt: 1, pts: 1, sali: 2, sal: 2, carsamba: 3, car: 3, crs: 3,
    persembe: 4, per: 4, prs: 4, cuma: 5, cum: 5, cumartesi: 6, cmt: 6, pazar: 0, paz: 0,
  };
  var GUNAD = ['Paz', 'Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt'];
  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  var AY_TR = AYLAR.map(tr);

  function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

  function gunNo(v) {
    var x = tr(v).replace(/[^a-z]/g, '');
    if (!x) return -1;
    if (has(GUN, x)) return GUN[x];
    if (has(GUN, x.slice(0, 3))) return GUN[x.slice(0, 3)];
    return -1;
  }

  // "4,5" and "4.5" are numbers; anything else is not.
  function saatSayi(v) {
    var s = metin(v).trim().replace(',', '.');
    if (!/^\d+(\.\d+)?$/.test(s)) return NaN;
    return Number(s);
  }

  // A comma ends an entry only when a day name and ":" follow it: "Pzt:4,5, Sal:3" is
  // 4.5 hours on Monday and 3 on Tuesday.
  var GIRDI_AYIR = /[;\n\r]|,(?=\s*[A-Za-zÇĞİÖŞÜçğıöşü.]+\s*:)/;

  function gunSaat(v) {
    var m = {};
    metin(v).split(GIRDI_AYIR).forEach(function (p) {
      var i = p.indexOf(':');
      if (i < 0) return;
      var g = gunNo(p.slice(0, i));
      var h = saatSayi(p.slice(i + 1));
      if (g < 0 || !(h > 0)) return;
      m[g] = (m[g] || 0) + h;
    });
    return m;
  }

  function gunListe(v) {
    var l = [];
    metin(v).split(/[,;\s]+/).forEach(function (p) {
      var g = gunNo(p);
      if (g >= 0 && l.indexOf(g) < 0) l.push(g);
    });
    return l;
  }

  // ---- Dates (YYYY-MM-DD texts; arithmetic in UTC so no clock change moves a day) ----------

  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function yaz(t) { return t.getUTCFullYear() + '-' + iki(t.getUTCMonth() + 1) + '-' + iki(t.getUTCDate()); }
  function tarihOf(y, a, g) {
    y = Number(y); a = Number(a); g = Number(g);
    if (!(y >= 1000 && y <= 9999) || !(a >= 1 && a <= 12) || !(g >= 1 && g <= 31)) return '';
    var t = new Date(Date.UTC(y, a - 1, g));
    return t.getUTCMonth() === a - 1 && t.getUTCDate() === g ? yaz(t) : '';
  }

  function isoOf(v) {
    var s = metin(v).trim(), m;
    if ((m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(s))) return tarihOf(m[1], m[2], m[3]);
    if ((m = /^(\d{1,2})[./](\d{1,2})[./](\d{4})$/.exec(s))) return tarihOf(m[3], m[2], m[1]);
    return '';
  }

  function gunu(iso) { return Date.UTC(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10)); }
  function add(iso, n) { return yaz(new Date(gunu(iso) + n * 86400000)); }
  function haftaGunu(iso) { return new Date(gunu(iso)).getUTCDay(); }

  function araliklar(v) {
    var l = [];
    metin(v).split(/[;\n\r]/).forEach(function (p) {
      p = p.trim().replace(/\s*\.\.\s*/, '..');
      if (!p) return;
      var bosluk = p.search(/\s/);
      var uc = bosluk < 0 ? p : p.slice(0, bosluk);
      var ad = bosluk < 0 ? '' : p.slice(bosluk + 1).trim();
      var i = uc.indexOf('..');
      var bas = isoOf(i < 0 ? uc : uc.slice(0, i));
      var bit = i < 0 ? bas : isoOf(uc.slice(i + 2));
      if (!bas || !bit) return;
      if (bit < bas) { var x = bas; bas = bit; bit = x; }
      l.push({ bas: bas, bit: bit, ad: ad });
    });
    return l;
  }

  // Calendar entries are [date, name] pairs; { tarih, ad } records are read as well.
  function kayit(e) {
    if (Array.isArray(e)) return { tarih: metin(e[0]), ad: metin(e[1]) };
    if (e && typeof e === 'object') return { tarih: metin(e.tarih), ad: metin(e.ad) };
    return { tarih: '', ad: '' };
  }

  var GUN_ARALIGI = new RegExp('(\\d{1,2})\\s*-\\s*(\\d{1,2})\\s+(' + AY_TR.join('|') + ')');

  function tatilListesi(tk) {
    var l = [];
    if (!tk || typeof tk !== 'object') return l;
    (Array.isArray(tk.tatilHafta) ? tk.tatilHafta : []).forEach(function (e) {
      var k = kayit(e), t = isoOf(k.tarih);
      if (t) l.push({ bas: t, bit: add(t, 4), ad: k.ad });
    });
    (Array.isArray(tk.gun) ? tk.gun : []).forEach(function (e) {
      var k = kayit(e), t = isoOf(k.tarih), ad = tr(k.ad);
      if (!t || ad.indexOf('ogleden sonra') >= 0) return;
      if (ad.indexOf('(tatil)') < 0 && ad.indexOf('19 mayis') < 0) return;
      var m = GUN_ARALIGI.exec(ad);
      var n = m && ad.indexOf('tatil') >= 0 ? Math.max(0, Number(m[2]) - Number(m[1])) : 0;
      l.push({ bas: t, bit: add(t, n), ad: k.ad });
    });
    return l;
  }

  function tatilMi(t, l) {
    for (var i = 0; i < (l || []).length; i++) {
      if (l[i].bas <= t && t <= l[i].bit) return l[i].ad || 'Tatil';
    }
    return '';
  }

  var NORM = [
    { id: 'idareci', ad: 'Müdür / müdür başyardımcısı / müdür yardımcısı', maas: 6, ust: 6, sabit: 0, k: 'Karar md.5/1-a, md.6/1-a', v: true },
    { id: 'sinif', ad: 'Okul öncesi ve sınıf öğretmeni', maas: 18, ust: '', sabit: 0, uv: 'üst sınır',
      k: 'Karar md.5/1-b (ek ders üst sınırı md.6/2: sınıf/şubeye göre değişir, girin)', v: true },
    { id: 'brans', ad: 'Genel bilgi ve meslek dersleri öğretmeni', maas: 15, ust: 15, sabit: 0,
      k: 'Karar md.5/1-c, md.6/1-b (6 saati zorunlu, haftada 15 saate kadar)', v: true },
    { id: 'atolye', ad: 'Atölye ve laboratuvar öğretmeni', maas: 20, ust: 24, sabit: 0,
      k: 'Karar md.5/1-ç, md.6/1-c (20 saati zorunlu, haftada 24 saate kadar)', v: true },
    { id: 'rehber', ad: 'Rehber öğretmen (psikolojik danışman)', maas: 0, ust: '', sabit: 15,
      k: 'Fiilen görev karşılığı haftada 15 saat ek ders (il müdürlüğü bilgilendirme metni; resmî metinde doğrulanmadı)', v: false },
  ];

  function rolTahmin(brans) {
    var b = tr(brans);
    if (b.indexOf('mudur') >= 0) return 'idareci';
    if (b.indexOf('rehber') >= 0 || b.indexOf('psikolojik') >= 0) return 'rehber';
    if (b.indexOf('sinif ogretmen') >= 0 || b.indexOf('okul oncesi') >= 0 || b === 'sinif') return 'sinif';
    if (b.indexOf('atolye') >= 0 || b.indexOf('laboratuvar') >= 0) return 'atolye';
    return 'brans';
  }

  return {
    tr: tr, GUN: GUN, GUNAD: GUNAD, AYLAR: AYLAR, NORM: NORM,
    gunNo: gunNo, gunSaat: gunSaat, gunListe: gunListe, isoOf: isoOf, add: add, haftaGunu: haftaGunu,
    araliklar: araliklar, tatilListesi: tatilListesi, tatilMi: tatilMi, rolTahmin: rolTahmin,
    metin: metin, has: has,
  };
})();
