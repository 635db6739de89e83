// Document package (EV), pure part: month tags of templates, day arithmetic, reminders and their
// next occurrence, the template of a reminder, regulation notes, rule warnings and the next
// deadline. "Today" is always passed in (yyyy-mm-dd); the package data (EVP) and the yearly
// calendar (MEB) are read when a function runs, or taken from `v` in tests.
var EV = (function (EV) {
  'use strict';

  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  var OKUL_AYLARI = [9, 10, 11, 12, 1, 2, 3, 4, 5, 6];
  var TIPLER = ['kurul', 'sinav', 'plan', 'veli', 'tatil', 'nobet'];
  var TEKRAR = ['', 'h', 'a'];
  var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;

  // Title patterns of the month tags, first match wins.
  // The class teachers' board is tried before the teachers' board, whose words its title contains.
  var DESENLER = [
    [/şube öğretmenler|şök/, [10, 11, 4, 5]],
    [/zümre|öğretmenler kurulu/, [9, 2, 6]],
    [/veli toplant|oab genel/, [9, 10, 2]],
    [/kulüp|sosyal etkinlik/, [9, 1, 6]],
    [/yıllık plan|nöbet çizelge|görev dağılım|görevlendirme/, [9]],
    [/sınav|yazılı|optik|cevap anahtar/, [11, 1, 4, 6]],
    [/rehberlik.*plan/, [9, 10]],
    [/yıl sonu|sayım|dönem sonu/, [1, 6]],
    [/proje ödevi|performans/, [10, 2, 5]],
    [/bep/, [10, 2, 6]],
    [/gezi/, [10, 4, 5]],
    [/aylık/, OKUL_AYLARI]
  ];

  var SABIT = [
    ['Nöbet günüm (her hafta) – günü düzenleyin', '2026-09-21', 'nobet', false, 'h'],
    ['Kulüp aylık raporu (her ay sonu)', '2026-11-30', 'plan', true, 'a'],
    ['BEP dönem değerlendirmesi', '2027-01-15', 'plan', true, ''],
    ['Sorumluluk sınavları (Eylül; tarihleri okul belirler – kontrol ediniz)', '2026-09-21', 'sinav', true, ''],
    ['1. dönem not girişlerinin tamamlanması (karne öncesi – kontrol ediniz)', '2027-01-18', 'sinav', true, ''],
    ['2. dönem not girişlerinin tamamlanması (kontrol ediniz)', '2027-06-21', 'sinav', true, '']
  ];

  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kucuk(s) { return TALA.kucuk(s); }
  function nesne(o) { return o && typeof o === 'object' && !Array.isArray(o) ? o : {}; }

  // Package data and school calendar; tests pass their own.
  function veri(v) {
    v = nesne(v);
    var evp = typeof EVP !== 'undefined' ? nesne(EVP) : {};
    var meb = typeof MEB !== 'undefined' ? nesne(nesne(MEB).takvim) : {};
    return {
      takvim: dizi(v.takvim || evp.takvim).filter(function (x) { return Array.isArray(x) && gunSayisi(x[0]) != null; }),
      mevzuat: dizi(v.mevzuat || evp.mevzuat).filter(function (x) { return x && typeof x === 'object'; }),
      gundem: dizi(v.gundem || evp.gundem_zorunlu).map(str).filter(Boolean),
      meb: v.meb ? nesne(v.meb) : meb
    };
  }

  // ---- days ----

  // Whole days since the epoch of a calendar date, taken at noon so that no clock change moves it.
  function gunSayisi(iso) {
    var m = ISO.exec(str(iso));
    if (!m) return null;
    var t = Date.UTC(+m[1], +m[2] - 1, +m[3], 12);
    var d = new Date(t);
    if (d.getUTCFullYear() !== +m[1] || d.getUTCMonth() !== +m[2] - 1 || d.getUTCDate() !== +m[3]) return null;
    return Math.round((t - 12 * 36e5) / 864e5);
  }
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function isoYap(y, a, g) { return y + '-' + iki(a) + '-' + iki(g); }
  function gundenIso(n) { var d = new Date(n * 864e5); return isoYap(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()); }
  function fark(a, b) { var x = gunSayisi(a), y = gunSayisi(b); return x == null || y == null ? null : y - x; }
  function bugunIso() { var d = new Date(); d.setHours(12, 0, 0, 0); return isoYap(d.getFullYear(), d.getMonth() + 1, d.getDate()); }
  function ayGunu(y, a) { return new Date(Date.UTC(y, a, 0)).getUTCDate(); }

  // Next occurrence of a reminder on or after today, computed directly: weekly as start + 7k days,
  // monthly as start + k months with the day clamped to the month's length (a reminder of the
  // 30th falls on the 28th in February and on the 30th again in March). No valid date: null.
  function sonraki(h, bugun) {
    h = nesne(h);
    var bas = gunSayisi(h.t), b = gunSayisi(bugun);
    if (bas == null || b == null) return null;
    if (h.tek === 'h') {
      return gundenIso(bas >= b ? bas : bas + Math.ceil((b - bas) / 7) * 7);
    }
    if (h.tek === 'a') {
      var m = ISO.exec(h.t), y = +m[1], a = +m[2] - 1, g = +m[3];
      var bm = ISO.exec(bugun);
      var k = Math.max(0, (+bm[1] - y) * 12 + (+bm[2] - 1 - a) - 1);
      for (; ; k++) {
        var yy = y + Math.floor((a + k) / 12), aa = (a + k) % 12;
        var s = isoYap(yy, aa + 1, Math.min(g, ayGunu(yy, aa + 1)));
        if (gunSayisi(s) >= b) return s;
      }
    }
    return h.t;
  }

  // ---- reminders ----

  function tohumla(v) {
    var l = veri(v).takvim.map(function (x, i) {
      var tip = TIPLER.indexOf(x[2]) >= 0 ? x[2] : 'plan';
      return { id: 's' + i, t: x[0], ad: str(x[1]) + (str(x[3]).trim() ? ' (' + str(x[3]).trim() + ')' : ''), tip: tip, on: tip !== 'tatil', tek: '' };
    });
    SABIT.forEach(function (s, i) { l.push({ id: 'f' + i, t: s[1], ad: s[0], tip: s[2], on: s[3], tek: s[4] }); });
    return l;
  }

  // A stored list with every reminder of the right shape; not a list: null (seeded anew).
  function hatOnar(l) {
    if (!Array.isArray(l)) return null;
    return l.map(function (h, i) {
      if (!h || typeof h !== 'object' || Array.isArray(h)) return null;
      var r = {
        id: typeof h.id === 'string' && h.id ? h.id : 'r' + i,
        t: typeof h.t === 'string' ? h.t : '',
        ad: typeof h.ad === 'string' ? h.ad : '',
        tip: TIPLER.indexOf(h.tip) >= 0 ? h.tip : 'plan',
        on: h.on === true,
        tek: TEKRAR.indexOf(h.tek) >= 0 ? h.tek : ''
      };
      if (typeof h.tpl === 'string' && h.tpl) r.tpl = h.tpl;
      return r;
    }).filter(Boolean);
  }

  // Active reminders due from 3 days ago to n days ahead, by date: {h, d (yyyy-mm-dd), gun (days left)}.
  function yaklasan(liste, n, bugun) {
    var out = [];
    dizi(liste).forEach(function (h) {
      if (!h || !h.on) return;
      var d = sonraki(h, bugun);
      var g = d == null ? null : fark(bugun, d);
      if (g != null && g >= -3 && g <= n) out.push({ h: h, d: d, gun: g });
    });
    return out.sort(function (a, b) { return a.d < b.d ? -1 : a.d > b.d ? 1 : 0; });
  }

  // Template of a reminder: its own, else by words of its text, else by its type.
  var SOZ_KURALI = [
    [['zümre'], ['zümre']],
    [['şube öğretmenler'], ['şube öğretmenler', 'şök']],
    [['öğretmenler kurulu'], ['öğretmenler kurulu']],
    [['rehberlik', 'yıl sonu'], ['yıl sonu', 'rehber']],
    [['kulüp'], ['kulüp']],
    [['bep'], ['bep']],
    [['nöbet'], ['nöbet']],
    [['sorumluluk'], ['sorumluluk', 'sınav']]
  ];
  var TIP_KURALI = { kurul: ['kurul', 'zümre'], sinav: ['sınav', 'yazılı'], veli: ['veli toplant'], plan: ['plan', 'evrak teslim'] };

  function sablonBul(h, liste) {
    h = nesne(h);
    liste = dizi(liste).filter(function (t) { return t && t.id; });
    if (h.tpl) {
      var kendi = liste.filter(function (t) { return t.id === h.tpl; })[0];
      if (kendi) return kendi;
    }
    // Words are matched where a word of the title begins: "plan" must not find "toplantı".
    function ilk(sozler) {
      return liste.filter(function (t) {
        var b = ' ' + kucuk(t.baslik).replace(/[^0-9a-zçğıöşüâîû]+/g, ' ');
        return sozler.some(function (s) { return b.indexOf(' ' + s) >= 0; });
      })[0] || null;
    }
    var ad = kucuk(h.ad);
    for (var i = 0; i < SOZ_KURALI.length; i++) {
      if (SOZ_KURALI[i][0].some(function (s) { return ad.indexOf(s) >= 0; })) return ilk(SOZ_KURALI[i][1]);
    }
    return TIP_KURALI[h.tip] ? ilk(TIP_KURALI[h.tip]) : null;
  }

  // ---- month tags ----

  function aylar(t) {
    t = nesne(t);
    if (t.ev && Array.isArray(t.ev.ay)) return t.ev.ay.filter(function (a) { return OKUL_AYLARI.indexOf(a) >= 0; });
    var b = kucuk(t.baslik);
    for (var i = 0; i < DESENLER.length; i++) if (DESENLER[i][0].test(b)) return DESENLER[i][1].slice();
    return [];
  }

  // ---- hints ----

  // Regulation notes of a template: its own first, then those whose trigger words occur in its
  // title and category; at most two.
  function notlar(t, v) {
    t = nesne(t);
    var m = veri(v).mevzuat, out = [];
    var kendi = t.ev && t.ev.mz ? t.ev.mz : t.mz;
    if (kendi) m.forEach(function (x) { if (x.id === kendi) out.push(x); });
    var metin = kucuk(str(t.baslik) + ' ' + str(t.kat));
    m.forEach(function (x) {
      if (out.indexOf(x) >= 0) return;
      if (dizi(x.a).some(function (s) { s = kucuk(s).trim(); return s && metin.indexOf(s) >= 0; })) out.push(x);
    });
    return out.slice(0, 2);
  }

  function formTarihi(f) {
    f = nesne(f);
    var s = ['tarih', 'ttarih', 'gtarih'].map(function (k) { return str(f[k]).trim(); }).filter(Boolean)[0] || '';
    return gunSayisi(s) != null ? s : '';
  }

  // Warnings about the form's date and agenda, each as "⚠ " + text.
  function uyar(t, f, v) {
    t = nesne(t);
    f = nesne(f);
    var d = veri(v), out = [], b = kucuk(t.baslik);
    var tarih = formTarihi(f);
    if (tarih) {
      var n = gunSayisi(tarih), hg = new Date(n * 864e5).getUTCDay();
      if (hg === 0 || hg === 6) out.push('Seçilen tarih hafta sonuna denk geliyor.');
      dizi(d.meb.tatilHafta).forEach(function (x) {
        var p = Array.isArray(x) ? gunSayisi(x[0]) : null;
        if (p != null && n - p >= 0 && n - p <= 4) out.push('Tarih tatil haftasında: ' + str(x[1]) + '.');
      });
      dizi(d.meb.gun).forEach(function (x) {
        if (Array.isArray(x) && x[0] === tarih && kucuk(x[1]).indexOf('tatil') >= 0) out.push('Tarih resmî tatil: ' + str(x[1]) + '.');
      });
      if (/sınav|yazılı/.test(b)) {
        d.takvim.forEach(function (x) {
          var g = fark(tarih, x[0]);
          if (x[2] === 'sinav' && Math.abs(g) <= 1) {
            out.push('Bu tarih ülke geneli ortak sınav günlerine çok yakın (' + TALA.trDate(x[0]) + '): öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.');
          }
        });
      }
    }
    if (/kurul|zümre|tutanak/.test(b)) {
      var yazi = kucuk(['gundem', 'kararlar', 'maddeler'].map(function (k) { return TALA.deger ? TALA.deger(f[k]) : str(f[k]); }).join('\n'));
      if (yazi.trim()) {
        var eksik = d.gundem.filter(function (m) { return yazi.indexOf(kucuk(m).trim().split(/\s+/)[0]) < 0; });
        if (eksik.length) out.push('Gündemde olağan maddeler eksik görünüyor: ' + eksik.join(', ') + ' (kontrol ediniz).');
      }
    }
    return out.map(function (x) { return '⚠ ' + x; });
  }

  // The next dated duty of the template's kind within 14 days, as a line; '' when there is none.
  function sonTarih(t, bugun, v) {
    var b = kucuk(nesne(t).baslik);
    var tip = /kurul|zümre/.test(b) ? 'kurul' : /sınav|yazılı/.test(b) ? 'sinav' : /veli/.test(b) ? 'veli' : '';
    if (!tip) return '';
    var x = veri(v).takvim.filter(function (y) { return y[2] === tip && fark(bugun, y[0]) >= 0; })
      .sort(function (p, q) { return p[0] < q[0] ? -1 : 1; })[0];
    if (!x) return '';
    var g = fark(bugun, x[0]);
    return g <= 14 ? 'Yaklaşan son tarih: ' + TALA.trDate(x[0]) + ' (' + g + ' gün) – ' + str(x[1]) + '.' : '';
  }

  // First exam-type duty from today on.
  function sinavDonemi(bugun, v) {
    return veri(v).takvim.filter(function (y) { return y[2] === 'sinav' && fark(bugun, y[0]) >= 0; })
      .sort(function (p, q) { return p[0] < q[0] ? -1 : 1; })[0] || null;
  }

  function ayAdi(a) { return AYLAR[a - 1] || ''; }
  function buAy(bugun) { var m = ISO.exec(str(bugun)); return m ? +m[2] : new Date().getMonth() + 1; }

  EV.AYLAR = AYLAR;
  EV.OKUL_AYLARI = OKUL_AYLARI;
  EV.gunSayisi = gunSayisi;
  EV.fark = fark;
  EV.bugunIso = bugunIso;
  EV.sonraki = sonraki;
  EV.tohumla = tohumla;
  EV.hatOnar = hatOnar;
  EV.yaklasanDe = yaklasan;
  EV.sablonBul = sablonBul;
  EV.aylar = aylar;
  EV.notlar = notlar;
  EV.uyarilar = uyar;
  EV.uyar = function (t, f) { return uyar(t, f); };
  EV.sonTarih = sonTarih;
  EV.sinavDonemi = sinavDonemi;
  EV.ayAdi = ayAdi;
  EV.buAy = buAy;
  EV.mzFor = function (t) { return notlar(t); };
  return EV;
})(typeof EV !== 'undefined' && EV ? EV : {});
