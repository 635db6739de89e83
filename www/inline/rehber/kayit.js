// Guidance log core (RHB): records of guidance forms produced, their fingerprint of the student
// text, the double-record check and the cap, the summary by kind, and the counts of a period that
// fill the monthly and year-end reports. Pure: no page, no storage.
var RHB = (function (R) {
  'use strict';

  var SINIR = 3000;
  var IS = ' (kayıtlardan)';
  var ISO = /^\d{4}-\d{2}-\d{2}$/;

  // Logged templates in the order of the summary; sociometry is split by mode.
  var TURLER = [
    ['rehber_ogrenci_gorusme', 'Öğrenci görüşmesi'],
    ['rhb_bireysel', 'Bireysel görüşme (rehberlik servisi)'],
    ['rehber_veli_gorusme', 'Veli görüşmesi'],
    ['rehber_ev_ziyareti', 'Ev ziyareti'],
    ['rehber_aile_bilgi', 'Aile bilgi formu'],
    ['rehber_gozlem', 'Öğrenci gözlem formu'],
    ['rehber_rpd_yonlendirme', 'Rehberlik servisine yönlendirme'],
    ['rhb_sosyometri:sosyometri', 'Sosyometri uygulaması'],
    ['rhb_sosyometri:kimdir', 'Kimdir Bu? uygulaması'],
    ['rhb_risk', 'Sınıf risk haritası'],
    ['ev_bep', 'BEP'],
    ['bep_zep', 'BEP / ZEP planı'],
    ['ev_kaynastirma', 'Kaynaştırma dönem değerlendirmesi'],
    ['veli', 'Veli toplantısı'],
    ['bep', 'BEP geliştirme birimi toplantısı'],
    ['deo_izleme', 'Destek eğitim odası izleme'],
    ['evde_rapor', 'Evde eğitim dönem raporu']
  ];
  var AD = {};
  TURLER.forEach(function (t) { AD[t[0]] = t[1]; });
  var IDLER = {};
  TURLER.forEach(function (t) { IDLER[t[0].split(':')[0]] = 1; });

  // Lines of the reports: kinds of activities and of parent work, with their wording there.
  var YAPILAN = [
    ['rehber_ogrenci_gorusme', 'Öğrenci görüşmesi'],
    ['rhb_bireysel', 'Bireysel görüşme (rehberlik servisi)'],
    ['rehber_gozlem', 'Öğrenci gözlem formu'],
    ['rhb_sosyometri:sosyometri', 'Sosyometri uygulaması'],
    ['rhb_sosyometri:kimdir', 'Kimdir Bu? uygulaması'],
    ['rhb_risk', 'Sınıf risk haritası çalışması'],
    ['ev_bep', 'BEP hazırlanan öğrenci'],
    ['bep_zep', 'BEP / ZEP planı'],
    ['ev_kaynastirma', 'Kaynaştırma dönem değerlendirmesi']
  ];
  var VELI = [
    ['rehber_veli_gorusme', 'Veli görüşmesi'],
    ['rehber_ev_ziyareti', 'Ev ziyareti'],
    ['rehber_aile_bilgi', 'Aile bilgi formu'],
    ['veli', 'Veli toplantısı']
  ];

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos'];

  function str(v) { return v == null || typeof v === 'object' ? '' : String(v); }
  function iki(n) { return (n < 10 ? '0' : '') + n; }

  function kayitli(id) { return Object.prototype.hasOwnProperty.call(IDLER, str(id)); }

  // Short code of the student text: the same typing gives the same code, the code gives no name.
  function parmakIzi(metin) {
    var s = TALA.kucuk(str(metin)).replace(/\s+/g, ' ').trim();
    if (!s) return '';
    var h = 5381;
    for (var i = 0; i < s.length; i++) h = (Math.imul(h, 33) + s.charCodeAt(i)) | 0;
    return (h >>> 0).toString(36);
  }

  function sinifAnahtari(v) {
    var s = str(v).replace(/\s+/g, ' ').trim();
    if (!s) return '';
    return typeof SL !== 'undefined' && SL && typeof SL.anahtar === 'function' ? SL.anahtar(s) : TALA.U(s).replace(/\s+/g, '');
  }

  // A record of form values F of template id; bugun: the date used when the form has none.
  function kayitYap(id, F, bugun, zaman) {
    F = F && typeof F === 'object' ? F : {};
    var t = str(F.tarih).trim();
    var r = {
      id: str(id), t: ISO.test(t) ? t : str(bugun), s: sinifAnahtari(F.sinif),
      o: parmakIzi(str(F.ogrenci).trim() ? F.ogrenci : F.ogr), z: Number(zaman) || 0
    };
    if (r.id === 'rhb_sosyometri') r.m = str(F.mod) === 'kimdir' ? 'kimdir' : 'sosyometri';
    return r;
  }

  function gecerli(r) {
    return !!r && typeof r === 'object' && kayitli(r.id) && ISO.test(str(r.t));
  }
  function ayni(a, b) {
    return a.id === b.id && a.t === b.t && str(a.s) === str(b.s) && str(a.o) === str(b.o) && str(a.m) === str(b.m);
  }

  // Stored list → records of a known shape (anything else is dropped).
  function temizle(liste) {
    return (Array.isArray(liste) ? liste : []).filter(gecerli).map(function (r) {
      var y = { id: r.id, t: r.t, s: str(r.s), o: str(r.o), z: Number(r.z) || 0 };
      if (r.id === 'rhb_sosyometri') y.m = str(r.m) === 'kimdir' ? 'kimdir' : 'sosyometri';
      return y;
    });
  }

  // Adds r unless an identical record exists; keeps the newest SINIR records.
  function ekle(liste, r) {
    var l = temizle(liste);
    if (!gecerli(r) || l.some(function (x) { return ayni(x, r); })) return { liste: l, eklendi: false };
    l.push(r);
    l.sort(function (a, b) { return a.z - b.z; });
    if (l.length > SINIR) l = l.slice(l.length - SINIR);
    return { liste: l, eklendi: true };
  }

  function tur(r) { return r.id === 'rhb_sosyometri' ? r.id + ':' + (r.m === 'kimdir' ? 'kimdir' : 'sosyometri') : r.id; }
  function turAdi(r) { return AD[tur(r)] || r.id; }

  function say(liste) {
    var n = {};
    temizle(liste).forEach(function (r) { var k = tur(r); n[k] = (n[k] || 0) + 1; });
    return n;
  }

  // Summary rows [name, count] in the order of the kinds; kinds without records left out.
  function ozet(liste) {
    var n = say(liste);
    return TURLER.filter(function (t) { return n[t[0]]; }).map(function (t) { return [t[1], n[t[0]]]; });
  }

  // First year of a school year "2026-2027", else of the school year of bugun (ISO date).
  function yilBasi(egitimYili, bugun) {
    var m = /^\s*(\d{4})\s*[-/]\s*\d{4}\s*$/.exec(str(egitimYili));
    if (m) return +m[1];
    var b = /^(\d{4})-(\d{2})/.exec(str(bugun));
    if (!b) return null;
    return +b[2] >= 9 ? +b[1] : +b[1] - 1;
  }

  // Period {bas, bit} of a school year, or of one of its months (a name of AYLAR); null when the
  // month is unknown.
  function donem(egitimYili, bugun, ay) {
    var y = yilBasi(egitimYili, bugun);
    if (y == null) return null;
    if (ay == null) return { bas: y + '-09-01', bit: (y + 1) + '-08-31' };
    var i = AYLAR.indexOf(str(ay).trim());
    if (i < 0) return null;
    var yil = i < 4 ? y : y + 1, a = (i + 8) % 12 + 1;
    var son = new Date(Date.UTC(yil, a, 0)).getUTCDate();
    return { bas: yil + '-' + iki(a) + '-01', bit: yil + '-' + iki(a) + '-' + iki(son) };
  }

  // Counts by kind of the records of a period: the class's own, those without a class, or all
  // when no class is given.
  function donemSay(liste, d, sinif) {
    var k = sinifAnahtari(sinif);
    return say(temizle(liste).filter(function (r) {
      return r.t >= d.bas && r.t <= d.bit && (!k || !r.s || r.s === k);
    }));
  }

  function satirlar(n, liste) {
    return liste.filter(function (t) { return n[t[0]]; }).map(function (t) { return t[1] + ': ' + n[t[0]] + IS; });
  }

  // Lines of a field: the earlier marked lines give way to the new ones, the teacher's own stay.
  function yerlestir(eski, yeni) {
    var l = (Array.isArray(eski) ? eski.map(str).join('\n') : str(eski)).split(/\r\n?|\n/)
      .filter(function (x) { return x.trim() && !/ \(kayıtlardan\)\s*$/.test(x); });
    return l.concat(yeni).join('\n');
  }

  // What the counts n put into a report: activity lines, parent-work lines, the interview line.
  function raporSatirlari(n) {
    var gor = (n.rehber_ogrenci_gorusme || 0) + (n.rhb_bireysel || 0);
    return {
      yapilan: satirlar(n, YAPILAN),
      veli: satirlar(n, VELI),
      bireysel: 'Bireysel görüşme: ' + gor + ', rehberlik servisine yönlendirme: ' + (n.rehber_rpd_yonlendirme || 0),
      toplam: Object.keys(n).reduce(function (a, k) { return a + n[k]; }, 0)
    };
  }

  R.SINIR = SINIR;
  R.TURLER = TURLER;
  R.AYLAR = AYLAR;
  R.kayitli = kayitli;
  R.parmakIzi = parmakIzi;
  R.sinifAnahtari = sinifAnahtari;
  R.kayitYap = kayitYap;
  R.temizle = temizle;
  R.ekle = ekle;
  R.turAdi = turAdi;
  R.ozet = ozet;
  R.donem = donem;
  R.donemSay = donemSay;
  R.yerlestir = yerlestir;
  R.raporSatirlari = raporSatirlari;
  return R;
})(typeof RHB !== 'undefined' && RHB ? RHB : {});
