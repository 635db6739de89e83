// Report-card comments (KG): local generation from the sentence bank, for the whole class with one
// set of used sentences, so that no two students share a sentence while the bank lasts. The random
// source is handed in (Math.random on the page, a seeded one in tests).
var KG = (function (K) {
  'use strict';

  // Closing set and how many criteria the body keeps, tried in this order.
  var PLAN = [];
  [['uzun', 4, 6], ['kisa', 4, 6], ['kisa', 3, 4], ['kisa', 2, 4]].forEach(function (p) {
    for (var i = 0; i < p[2]; i++) PLAN.push([p[0], p[1]]);
  });

  function ilkKucuk(s) {
    if (!s) return s;
    var ilk = String.fromCodePoint(s.codePointAt(0));
    return TALA.kucuk(ilk) + s.slice(ilk.length);
  }
  function noktali(s) { s = s.trim(); return /[.!?…]$/.test(s) ? s : s + '.'; }
  function noktasiz(s) { return s.trim().replace(/\.$/, ''); }

  function ilkAd(ad) { return K.tek(ad).split(' ')[0] || 'Öğrenci'; }

  function geciyor(metin, ad) {
    return !!ad && new RegExp('(^|[^\\p{L}])' + ad.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '(?!\\p{L})', 'u').test(metin);
  }

  // Puts the first name in front of a text that names the student nowhere.
  function adli(metin, ad) {
    var ilk = ilkAd(ad);
    metin = metin.replace(/\{ad\}/g, ilk);
    if (!geciyor(metin, ilk) && !geciyor(metin, K.tek(ad))) metin = ilk + ', ' + ilkKucuk(metin);
    return metin;
  }

  function govdeBirlestir(cumleler) {
    if (cumleler.length <= 2) return cumleler.map(noktali).join(' ');
    var cift = function (a, b) { return noktasiz(a) + ', ' + noktali(ilkKucuk(b)); };
    if (cumleler.length === 3) return cift(cumleler[0], cumleler[1]) + ' ' + noktali(cumleler[2]);
    return cift(cumleler[0], cumleler[1]) + ' ' + cift(cumleler[2], cumleler[3]);
  }

  function ton(ort) { return ort >= 1.5 ? 'olumlu' : ort <= 0.6 ? 'gelisim' : 'dengeli'; }

  // A random index of the list whose id is neither used in the class nor picked in this attempt.
  function sec(liste, onek, kullanilan, secilen, rnd) {
    var bos = [], serbest = [];
    for (var i = 0; i < liste.length; i++) {
      var id = onek + i;
      if (secilen[id]) continue;
      serbest.push(i);
      if (!kullanilan[id]) bos.push(i);
    }
    var l = bos.length ? bos : serbest;
    return l[Math.min(l.length - 1, Math.floor(rnd() * l.length))];
  }

  function deneme(ogr, olcutler, plan, kullanilan, rnd) {
    var secilen = {}, cumleler = [], toplam = 0;
    var kullan = olcutler.slice(0, plan[1]);
    kullan.forEach(function (c) {
      var liste = K.GOVDE[c][ogr[c]], onek = c + '.' + ogr[c] + '.';
      var i = sec(liste, onek, kullanilan, secilen, rnd);
      secilen[onek + i] = 1;
      cumleler.push(liste[i]);
      toplam += K.duzeyPuani(ogr[c]);
    });
    var govde = adli(govdeBirlestir(cumleler), ogr.ad);
    var t = ton(toplam / kullan.length);
    var kliste = K.KAPANIS[plan[0]][t], konek = (plan[0] === 'uzun' ? 'k.' : 'kk.') + t + '.';
    var k = sec(kliste, konek, kullanilan, secilen, rnd);
    secilen[konek + k] = 1;
    var metin = (govde + ' ' + noktali(kliste[k].replace(/\{ad\}/g, ilkAd(ogr.ad)))).replace(/\s+/g, ' ').trim();
    return { metin: metin, idler: Object.keys(secilen) };
  }

  // One comment: the first attempt within the limit, else the shortest of all.
  function yorum(ogr, olcutler, kullanilan, rnd) {
    var en = null;
    for (var i = 0; i < PLAN.length; i++) {
      var d = deneme(ogr, olcutler, PLAN[i], kullanilan, rnd);
      if (d.metin.length <= K.SINIR) return d;
      if (!en || d.metin.length < en.metin.length) en = d;
    }
    return en;
  }

  // Writes the comments of every rated student; returns { yazilan, atlanan }.
  function uret(ogrenciler, rnd) {
    rnd = rnd || Math.random;
    var kullanilan = {}, verilen = {}, yazilan = 0, atlanan = 0;
    ogrenciler.forEach(function (o) {
      var olcutler = K.OLCUTLER.map(function (c) { return c[0]; }).filter(function (c) { return K.duzeyMi(o[c]); });
      if (!olcutler.length) { atlanan++; return; }
      var d = yorum(o, olcutler, kullanilan, rnd);
      for (var n = 0; n < 8 && Object.prototype.hasOwnProperty.call(verilen, d.metin); n++) d = yorum(o, olcutler, kullanilan, rnd);
      d.idler.forEach(function (id) { kullanilan[id] = 1; });
      verilen[d.metin] = 1;
      o.gorus = d.metin;
      yazilan++;
    });
    return { yazilan: yazilan, atlanan: atlanan };
  }

  // A seeded random source (mulberry32), for repeatable runs.
  function tohumlu(tohum) {
    var a = tohum >>> 0;
    return function () {
      a = (a + 0x6D2B79F5) >>> 0;
      var t = a;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }

  K.ilkKucuk = ilkKucuk;
  K.adli = adli;
  K.uret = uret;
  K.tohumlu = tohumlu;
  return K;
})(typeof KG !== 'undefined' && KG ? KG : {});
