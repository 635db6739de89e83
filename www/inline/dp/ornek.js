// Timetable core (5/5): a sample vocational school (`DPC.ornekOkul`) for trying the
// timetable out; deterministic for a given seed.
(function (DPC) {
  'use strict';

  var ALANLAR = [
    { ad: 'Elektrik-Elektronik', tip: 'atolye-elektrik' },
    { ad: 'Bilişim', tip: 'lab-bilisim' },
    { ad: 'Motorlu Araçlar', tip: 'atolye-motor' },
    { ad: 'Makine', tip: 'atolye-makine' },
  ];

  // [course, weekly periods, morning course]
  var GENEL = {
    9: [['Türk Dili ve Edebiyatı', 5, 1], ['Matematik', 4, 1], ['Fizik', 2], ['Kimya', 2], ['Biyoloji', 2], ['Tarih', 2],
      ['Coğrafya', 2], ['İngilizce', 4], ['Din Kültürü', 2], ['Beden Eğitimi', 2], ['Rehberlik', 1]],
    10: [['Türk Dili ve Edebiyatı', 3, 1], ['Matematik', 2, 1], ['Tarih', 2], ['İngilizce', 2], ['Din Kültürü', 1],
      ['Beden Eğitimi', 2], ['Rehberlik', 1], ['Fizik', 2], ['Kimya', 1]],
    11: [['Türk Dili ve Edebiyatı', 3, 1], ['Matematik', 2, 1], ['Tarih', 2], ['İngilizce', 2], ['Din Kültürü', 1],
      ['Beden Eğitimi', 2], ['Rehberlik', 1]],
    12: [['Türk Dili ve Edebiyatı', 3, 1], ['Matematik', 2, 1], ['İnkılap Tarihi', 2], ['İngilizce', 2], ['Din Kültürü', 1],
      ['Beden Eğitimi', 2], ['Rehberlik', 1]],
  };

  // [course, weekly periods, block size]
  var MESLEK = {
    9: [['Mesleki Gelişim Atölyesi', 8, 4], ['Temel Meslek Dersi', 4, 2]],
    10: [['Alan Atölyesi', 8, 4], ['Alan Esasları', 6, 2], ['Teknik Resim', 4, 2]],
    11: [['Dal Atölyesi', 12, 4], ['Dal Teknolojisi', 6, 2], ['Ölçme ve Kontrol', 2, 2]],
    12: [['Dal Atölyesi', 12, 4], ['Dal Teknolojisi', 8, 2], ['Girişimcilik', 2, 2]],
  };

  var SECMELI = [['Seçmeli Psikoloji', 'Felsefe'], ['Seçmeli Coğrafya', 'Coğrafya'], ['Seçmeli Sağlık Bilgisi', 'Biyoloji']];
  var HAFTA_ICI = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];

  function ilkKelime(s) { return String(s).split(/[\s-]+/)[0]; }

  function harf(i) {
    return i < 26 ? String.fromCharCode(65 + i) : String.fromCharCode(65 + (i % 26)) + Math.floor(i / 26);
  }

  function ornekOkul(subeSayisi, tohum, hedef, ops) {
    ops = ops || {};
    var n = Math.floor(Number(subeSayisi));
    if (!(n >= 0)) n = 40;
    var h = Math.floor(Number(hedef));
    if (!(h >= 0) || hedef === undefined || hedef === null) h = 110;
    var rnd = DPC.rastgele(tohum === undefined || tohum === null ? 3 : tohum);

    var subeler = [], lessons = [], rooms = [], teachers = [], secmeli = [];
    var sinifSube = {};
    [9, 10, 11, 12].forEach(function (duzey) {
      var k = Math.round(n / 4);
      sinifSube[duzey] = [];
      for (var i = 0; i < k; i++) {
        var alan = ALANLAR[i % 4];
        var s = { ad: duzey + '/' + harf(i), duzey: duzey, alan: alan.ad, maxGunluk: 8, devre: 'sabah' };
        subeler.push(s);
        sinifSube[duzey].push(s);
        GENEL[duzey].forEach(function (g) {
          lessons.push({
            sube: s.ad, ders: g[0], saat: g[1], brans: g[0] === 'İnkılap Tarihi' ? 'Tarih' : g[0],
            ogretmen: '', ogretmen2: '', oda: '', blok: '', zor: !!g[2],
          });
        });
        MESLEK[duzey].forEach(function (m) {
          var atolye = m[0].indexOf('Atölye') >= 0;
          var desen = [];
          for (var x = 0; atolye && x < m[1] / m[2]; x++) desen.push(m[2]);
          lessons.push({
            sube: s.ad, ders: m[0], saat: m[1], brans: alan.ad,
            ogretmen: '', ogretmen2: '', oda: atolye ? alan.tip : '', blok: desen.join('+'), zor: false,
          });
        });
      }
    });

    ALANLAR.forEach(function (alan) {
      for (var i = 1; i <= 4; i++) rooms.push({ ad: ilkKelime(alan.ad) + ' Atölye ' + i, tip: alan.tip, kapasite: 24 });
    });

    if (!ops.secmeliYok) {
      [11, 12].forEach(function (duzey) {
        var l = sinifSube[duzey];
        for (var i = 0; i + 1 < l.length; i += 2) {
          secmeli.push({
            ad: duzey + '. sınıf seçmeli ' + (i / 2 + 1),
            subeler: [l[i].ad, l[i + 1].ad],
            saat: 2, blok: '2',
            dersler: SECMELI.map(function (c) { return { ders: c[0], brans: c[1], ogretmen: '', oda: '' }; }),
          });
        }
      });
    }

    // Need per branch, in order of first appearance.
    var branslar = [], ihtiyac = {};
    function ekle(brans, saat) {
      if (!Object.prototype.hasOwnProperty.call(ihtiyac, brans)) { ihtiyac[brans] = 0; branslar.push(brans); }
      ihtiyac[brans] += saat;
    }
    lessons.forEach(function (l) { ekle(l.brans, l.saat); });
    secmeli.forEach(function (g) { g.dersler.forEach(function (c) { ekle(c.brans, g.saat); }); });

    var kadro = {};
    function ogretmenEkle(brans, kisitli) {
      var l = kadro[brans] || (kadro[brans] = []);
      var t = {
        ad: ilkKelime(brans) + ' Öğr. ' + (l.length + 1) + ' (örnek)', brans: brans,
        gelemez: [], kapali: {}, tercihGun: [], oncelikli: false,
      };
      if (kisitli) {
        var q = rnd();
        if (q < 0.15) t.gelemez = [HAFTA_ICI[Math.floor(rnd() * 5)]];
        else if (q < 0.25) t.kapali = { Cuma: [6, 7, 8] };
      }
      l.push({ t: t, yuk: 0 });
      teachers.push(t);
    }
    branslar.forEach(function (b) {
      var k = Math.max(1, Math.ceil(ihtiyac[b] / 14));
      for (var i = 0; i < k; i++) ogretmenEkle(b, true);
    });
    var sirali = branslar.slice().sort(function (x, y) { return ihtiyac[y] - ihtiyac[x]; });
    for (var s = 0; teachers.length < h && sirali.length; s++) ogretmenEkle(sirali[s % sirali.length], false);

    function ata(brans, saat) {
      var l = kadro[brans], en = l[0];
      for (var i = 1; i < l.length; i++) if (l[i].yuk < en.yuk) en = l[i];
      en.yuk += saat;
      return en.t.ad;
    }
    lessons.forEach(function (l) { l.ogretmen = ata(l.brans, l.saat); });
    secmeli.forEach(function (g) { g.dersler.forEach(function (c) { c.ogretmen = ata(c.brans, g.saat); }); });

    var ayar = DPC.defaults();
    return {
      subeler: subeler, teachers: teachers, rooms: rooms, lessons: lessons, secmeli: secmeli,
      settings: ayar, kurallar: DPC.varsayilanKurallar(ayar), kilit: {},
    };
  }

  DPC.ornekOkul = ornekOkul;
})(DPC);
