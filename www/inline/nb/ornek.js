// Duty roster core (5/5): sample teachers and places for trying the roster out; the
// teachers are deterministic for a given seed.
(function (NBC) {
  'use strict';

  var BRANS = ['Türk Dili', 'Matematik', 'İngilizce', 'Fizik', 'Kimya', 'Tarih', 'Elektrik', 'Bilişim', 'Motor',
    'Din Kültürü', 'Beden Eğitimi', 'Coğrafya'];
  var HAFTA_ICI = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];
  // [name, shift, teachers per day]
  var YERLER = [['Okul girişi', 'sabah', 2], ['Bahçe', 'tam', 2], ['Zemin kat', 'tam', 1], ['1. kat', 'tam', 1],
    ['2. kat', 'tam', 1], ['3. kat', 'tam', 1], ['Kantin', 'ogle', 1], ['Atölye bloğu', 'tam', 2],
    ['Spor salonu', 'ogle', 1], ['Yemekhane', 'ogle', 1]];

  function bosOgretmen(ad, brans) {
    return {
      ad: ad, brans: brans, ders: [1, 1, 1, 1, 1], gunler: [], gelemez: [], sabahYok: false, ogleYok: false,
      muaf: '', istiyor: false, maxNobet: '', tercihGun: [], tercihYer: '',
    };
  }

  function sampleTeachers(n, seed) {
    n = Math.max(0, Math.floor(Number(n)) || 0);
    var rnd = NBC.rastgele(seed === undefined || seed === null ? 5 : seed);
    var l = [];
    for (var i = 1; i <= n; i++) {
      var t = bosOgretmen(BRANS[i % 12] + ' Öğr. ' + i + ' (örnek)', BRANS[i % 12]);
      t.ders = HAFTA_ICI.map(function () { return rnd() < 0.18 ? 0 : 1 + Math.floor(rnd() * 8); });
      if (t.ders.every(function (d) { return d === 0; })) t.ders[0] = 4;
      var q = rnd();
      if (q < 0.05) t.muaf = 'hamile';
      else if (q < 0.08) t.muaf = 'engelli';
      else if (q < 0.13) t.muaf = 'kidem';
      else if (q < 0.25) t.gelemez = [HAFTA_ICI[Math.floor(rnd() * 5)]];
      else if (q < 0.32) t.sabahYok = true;
      else if (q < 0.36) t.maxNobet = 1;
      l.push(t);
    }
    return l;
  }

  function samplePlaces(n) {
    n = n === undefined || n === null ? 8 : Math.max(0, Math.floor(Number(n)) || 0);
    return YERLER.slice(0, n).map(function (y) {
      return { ad: y[0], devre: y[1], adet: y[2], gunAdet: [], agirlik: 1 };
    });
  }

  NBC.bosOgretmen = bosOgretmen;
  NBC.sampleTeachers = sampleTeachers;
  NBC.samplePlaces = samplePlaces;
})(NBC);
