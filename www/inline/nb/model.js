// Duty roster core (1/5): constants, settings, weights, duty slots, exemptions and the
// eligibility of a teacher for a slot (`why`). Pure: works on the page's state object and
// never touches the page or storage; later core files (coz.js, rapor.js, cizelge.js,
// ornek.js) extend `NBC`.
var NBC = (function () {
  'use strict';

  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var dizi = Array.isArray, sayi = Number, sonlu = isFinite, yazi = String;

  var M = typeof OGR !== 'undefined' ? OGR : null;
  function ogr() {
    if (!M) throw new Error('Ortak öğretmen modeli (OGR) yüklenmemiş.');
    return M;
  }
  function norm(v) { return ogr().norm(v); }

  // Fairness points are compared with this tolerance: weights may be fractional.
  var EPS = 1e-9;
  var HAFTA_ICI = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];

  var MUAF = {
    '': 'Yok',
    hamile: 'Hamilelik / doğum sonrası (Md. 91/2-ç)',
    engelli: 'Engelli / engelli yakını / özel eğitim çocuğu (Md. 91/2-g)',
    kidem: 'Kıdem 20/25 yıl, isteğiyle (Md. 91/2-d)',
    diger: 'Diğer (okul kararı)',
  };

  var GOREV = [
    'Günlük ders ve teneffüs saatlerinin düzenli uygulanmasını sağlamak.',
    'Derse girmeyen öğretmen olursa idareye bildirmek, o sınıfa göz kulak olmak.',
    'Isınma, elektrik, su ve tuvaletlerin çalıştığını, temizliği ve yangın önlemlerini kontrol etmek; giderebildiği eksikleri gidermek, diğerlerini bildirmek.',
    'Bahçe, koridor ve sınıflardaki öğrencileri gözetmek.',
    'Beklenmedik bir olayda gerekli önlemi alıp ilgililere haber vermek.',
    'Nöbet boyunca okulun eğitim ve disiplin işlerini izlemek, gereken günlük önlemleri almak.',
    'Nöbet bitince önemli olayları ve alınan önlemleri nöbet defterine yazmak.',
  ];

  var OKULYER = ['1. Kat', '2. Kat', 'Zemin Kat', '3. Kat', 'Mimari', 'Çamlık Çevresi', 'Motor Hangar', 'Eski Kapı',
    'Ön Bahçe', 'Kantin ve Çevresi', 'Okul Nizamiye Kapısı'];

  // Default day weight: the first and last school days of the week weigh more.
  function varsayilanGunAgirlik(gun) {
    var n = gunAnahtar(gun);
    return n === 'pazartesi' || n === 'cuma' ? 1.5 : 1;
  }

  function defaults() {
    return {
      days: HAFTA_ICI.slice(),
      sabah: '07:45',
      bitis: '15:40',
      once: 30,
      sonra: 30,
      sadeceDersGunu: true,
      azDersGunu: true,
      maxGunluk: 1,
      maxNobet: '',
      haftaSayisi: 1,
      donem: '',
      okul: '',
      myGun: ['', '', '', '', ''],
      tries: 40,
      kisaAd: false,
      mudur: '',
      gorevler: GOREV.slice(),
      adil: true,
      gunAgirlik: HAFTA_ICI.map(varsayilanGunAgirlik),
    };
  }

  function metin(v) { return v === undefined || v === null ? '' : yazi(v); }

  // A number the user set: empty text, absent and non-numbers are "not set".
  function sayiAyar(v) {
    if (v === undefined || v === null || (typeof v === 'string' && !v.trim()) || typeof v === 'boolean') return null;
    var n = sayi(v);
    return sonlu(n) ? n : null;
  }

  // Days are compared by their normalised full name: "cuma", "CUMA" and "Cum" meet "Cuma".
  function gunAnahtar(g) {
    var s = metin(g);
    return norm(ogr().gunBul(s) || s);
  }

  function gunListesi(v) {
    if (dizi(v)) return v;
    if (v === undefined || v === null || v === '') return [];
    return metin(v).split(',');
  }

  function gunIcinde(liste, gun) {
    var k = gunAnahtar(gun);
    if (!k) return false;
    var l = gunListesi(liste);
    for (var i = 0; i < l.length; i++) if (gunAnahtar(l[i]) === k) return true;
    return false;
  }

  function ayar(st) { return (st && st.settings) || {}; }
  function gunler(st) {
    var d = ayar(st).days;
    return dizi(d) && d.length ? d : HAFTA_ICI;
  }
  function yerler(st) { return (st && dizi(st.places)) ? st.places : []; }
  function ogretmenler(st) { return (st && dizi(st.teachers)) ? st.teachers : []; }

  function devre(p) {
    var d = p && p.devre;
    return d === 'sabah' || d === 'ogle' ? d : 'tam';
  }

  function gw(st, di) {
    var l = ayar(st).gunAgirlik;
    var v = dizi(l) ? sayiAyar(l[di]) : null;
    if (v !== null && v >= 0) return v;
    return varsayilanGunAgirlik(gunler(st)[di]);
  }
  function pw(st, pi) {
    var p = yerler(st)[pi];
    var v = p ? sayiAyar(p.agirlik) : null;
    return v !== null && v >= 0 ? v : 1;
  }
  function slotW(st, s) { return gw(st, s.di) * pw(st, s.pi); }

  // Positions of a place on day di: that day's override when given, else the place's count.
  function adetGun(p, di) {
    var g = p && dizi(p.gunAdet) ? sayiAyar(p.gunAdet[di]) : null;
    var n = g !== null ? g : sayiAyar(p && p.adet);
    n = n === null ? 0 : Math.floor(n);
    return n > 0 ? Math.min(n, 99) : 0;
  }

  function slots(st) {
    var l = [], D = gunler(st), P = yerler(st);
    D.forEach(function (day, di) {
      P.forEach(function (p, pi) {
        var n = adetGun(p, di);
        for (var k = 0; k < n; k++) l.push({ day: metin(day), di: di, pi: pi, k: k, id: di + '|' + pi + '|' + k });
      });
    });
    return l;
  }

  function muafMi(t) {
    var m = t && t.muaf;
    if (m === 'diger') return true;
    return (m === 'hamile' || m === 'engelli' || m === 'kidem') && !t.istiyor;
  }
  function kidemMuaf(t) { return !!t && t.muaf === 'kidem' && !t.istiyor; }

  function dersSayisi(t, di) {
    var n = t && dizi(t.ders) ? sayi(t.ders[di]) : NaN;
    return sonlu(n) ? n : 0;
  }

  function why(t, day, di, place, st, pass) {
    t = t || {};
    var m = t.muaf;
    if ((m === 'hamile' || m === 'engelli') && !t.istiyor) return 'muaf';
    if (m === 'diger') return 'muaf';
    if (m === 'kidem' && !t.istiyor && pass !== 2) return 'kıdem muafiyeti';
    if (gunIcinde(t.gelemez, day)) return 'o gün gelemez';
    if (gunListesi(t.gunler).length && !gunIcinde(t.gunler, day)) return 'o gün okulda değil';
    if (ayar(st).sadeceDersGunu !== false && !(dersSayisi(t, di) > 0)) return 'o gün dersi yok';
    var d = devre(place);
    if (t.sabahYok && d === 'sabah') return 'sabah erken gelemez';
    if (t.ogleYok && d === 'ogle') return 'öğleden sonra gelemez';
    return '';
  }

  var TAM_GUN = { ad: '', devre: 'tam' };

  // Days on which the teacher may take a full-day place in the first pass.
  function uygunGunSayisi(st, t) {
    var n = 0;
    gunler(st).forEach(function (g, di) { if (!why(t, g, di, TAM_GUN, st, 1)) n++; });
    return n;
  }

  function havuz(st) {
    return ogretmenler(st).filter(function (t) {
      return t && metin(t.ad).trim() && !muafMi(t) && uygunGunSayisi(st, t) > 0;
    });
  }

  function enCokGunluk(st) {
    var v = sayiAyar(ayar(st).maxGunluk);
    return v === null || v <= 0 ? 1 : v;
  }
  // The teacher's own weekly maximum, else the setting's, else `yok`.
  function enCok(st, t, yok) {
    var v = sayiAyar(t && t.maxNobet);
    if (v === null) v = sayiAyar(ayar(st).maxNobet);
    return v === null ? yok : v;
  }

  function trBuyuk(s) { return metin(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase(); }

  function kisa(ad) {
    var p = metin(ad).trim().split(/\s+/).filter(Boolean);
    if (p.length < 2) return p.length ? p[0] : '';
    return trBuyuk(p[0].charAt(0)) + '.' + trBuyuk(p[p.length - 1]);
  }

  function yuvarla(x) { return Math.round(x * 100) / 100; }

  return {
    MUAF: MUAF, GOREV: GOREV, OKULYER: OKULYER, EPS: EPS,
    defaults: defaults, norm: norm, gunAnahtar: gunAnahtar, gunIcinde: gunIcinde, varsayilanGunAgirlik: varsayilanGunAgirlik,
    gunler: gunler, devre: devre, adetGun: adetGun, slots: slots, gw: gw, pw: pw, slotW: slotW,
    muafMi: muafMi, kidemMuaf: kidemMuaf, dersSayisi: dersSayisi, why: why, TAM_GUN: TAM_GUN,
    uygunGunSayisi: uygunGunSayisi, havuz: havuz, enCokGunluk: enCokGunluk, enCok: enCok, sayiAyar: sayiAyar,
    kisa: kisa, trBuyuk: trBuyuk, yuvarla: yuvarla, metin: metin,
  };
})();
