// Make-up exam core (5/5): sample data for the page's sample buttons, the tool and the
// benchmark. Every sample person is marked "(örnek)"; nothing here is real.
(function (SSC) {
  'use strict';

  var ADLAR = ['Ahmet', 'Mehmet', 'Mustafa', 'Ali', 'Hüseyin', 'Hasan', 'İbrahim', 'Yusuf', 'Emre', 'Burak',
    'Ayşe', 'Fatma', 'Zeynep', 'Elif', 'Emine', 'Hatice', 'Merve', 'Esra', 'Büşra', 'Özlem', 'Can', 'Deniz'];
  var SOYADLAR = ['Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik', 'Yıldız', 'Yıldırım', 'Öztürk', 'Aydın', 'Özdemir',
    'Arslan', 'Doğan', 'Kılıç', 'Aslan', 'Çetin', 'Kara', 'Koç', 'Kurt', 'Özkan', 'Şimşek', 'Polat', 'Korkmaz'];
  var GENEL = ['Türk Dili ve Edebiyatı', 'Matematik', 'Fizik', 'Kimya', 'Biyoloji', 'Tarih', 'Coğrafya', 'İngilizce',
    'Din Kültürü ve Ahlak Bilgisi', 'Felsefe'];
  var ALANLAR = ['Elektrik-Elektronik Teknolojisi', 'Bilişim Teknolojileri'];
  var MESLEK = [
    ['Elektrik-Elektronik Esasları', 0], ['Temel Elektrik Atölyesi', 0], ['Programlama Temelleri', 1], ['Bilişim Atölyesi', 1],
  ];
  var SUBE = ['A', 'B', 'C', 'D'];

  function sec(rnd, l) { return l[Math.floor(rnd() * l.length)]; }

  function realRows(n, tohum) {
    var rnd = SSC.rastgele(tohum);
    var rows = [];
    var no = 200;
    for (var i = 0; i < n; i++) {
      var sinif = 10 + Math.floor(rnd() * 3);
      var ai = rnd() < 0.5 ? 0 : 1;
      var sube = sec(rnd, SUBE);
      var x = rnd();
      var kac = x < 0.4 ? 1 : x < 0.65 ? 2 : x < 0.85 ? 3 : 4;
      no += 1 + Math.floor(rnd() * 5);
      var ad = sec(rnd, ADLAR) + ' ' + sec(rnd, SOYADLAR) + ' (örnek)';
      var dersler = GENEL.concat(MESLEK.filter(function (m) { return m[1] === ai; }).map(function (m) { return m[0]; }));
      var alinan = {};
      var sayi = 0;
      for (var d = 0; d < 40 && sayi < kac; d++) {
        var ders = sec(rnd, dersler);
        if (alinan[ders]) continue;
        alinan[ders] = true;
        sayi++;
        var duzey = 9 + Math.floor(rnd() * (sinif - 9));
        rows.push({ okulNo: String(no), ad: ad, sinif: sinif + '/' + sube, alan: ALANLAR[ai], ders: ders, dersSinif: String(duzey), sorun: '' });
      }
    }
    return rows;
  }

  var BRANSLAR = [
    ['Türk Dili ve Edebiyatı', 12], ['Matematik', 12], ['Fizik', 4], ['Kimya', 4], ['Biyoloji', 3], ['Tarih', 5], ['Coğrafya', 4],
    ['İngilizce', 9], ['Din Kültürü ve Ahlak Bilgisi', 5], ['Felsefe', 2], ['Elektrik-Elektronik Teknolojisi', 18],
    ['Bilişim Teknolojileri', 14], ['Beden Eğitimi', 5], ['Rehberlik', 3], ['Motorlu Araçlar Teknolojisi', 10],
  ];

  function realTeachersAvail(n, tohum) {
    var rnd = SSC.rastgele(tohum);
    var GUN = SSC.ogr().GUN.slice(0, 5);
    var l = [];
    for (var b = 0; b < BRANSLAR.length && l.length < n; b++) {
      var ilk = BRANSLAR[b][0].split(/[\s-]/)[0];
      for (var k = 1; k <= BRANSLAR[b][1] && l.length < n; k++) {
        var gunSayi = 2 + Math.floor(rnd() * 4);
        // A shuffle by swaps: the same draws give the same days in every engine.
        var karisik = GUN.slice();
        for (var j = karisik.length - 1; j > 0; j--) {
          var r = Math.floor(rnd() * (j + 1));
          var x = karisik[j]; karisik[j] = karisik[r]; karisik[r] = x;
        }
        var gunler = karisik.slice(0, gunSayi);
        gunler.sort(function (x, y) { return GUN.indexOf(x) - GUN.indexOf(y); });
        var saatler = {};
        gunler.forEach(function (g) {
          var h = [];
          for (var p = 1; p <= 8; p++) if (rnd() < 0.6) h.push(p);
          if (h.length) saatler[g] = h;
        });
        l.push({ ad: ilk + ' Öğr. ' + k + ' (örnek)', brans: BRANSLAR[b][0], gunler: gunler, saatler: saatler, mesgul: [], mesgulT: '' });
      }
    }
    return l;
  }

  function sampleRooms(n) {
    var l = [];
    for (var i = 1; i <= n; i++) l.push({ ad: 'Derslik ' + i, kapasite: 30, atolye: false });
    l.push({ ad: 'Elektrik Atölyesi', kapasite: 20, atolye: true });
    l.push({ ad: 'Bilişim Lab.', kapasite: 24, atolye: true });
    l.push({ ad: 'Motor Atölyesi', kapasite: 16, atolye: true });
    l.push({ ad: 'Konferans Salonu', kapasite: 80, atolye: false });
    return l;
  }

  // That many weekdays from 2027-02-01 (a Monday).
  function sampleSettings(gun) {
    var days = [];
    var t = new Date(Date.UTC(2027, 1, 1));
    while (days.length < gun) {
      var w = t.getUTCDay();
      if (w !== 0 && w !== 6) days.push(t.toISOString().slice(0, 10));
      t = new Date(t.getTime() + 86400000);
    }
    return { days: days };
  }

  function sampleAoa(rows) {
    var aoa = [['ÖRNEK VERİ – GERÇEK DEĞİLDİR'], ['Sorumlu Dersi Olan Öğrenciler ve Dersleri (Önceki Sınıflar) – OOK12001R012 benzeri'], [],
      ['S.No', 'Öğrenci No', 'Adı Soyadı', 'Sınıfı/Şubesi', 'Alan Adı', 'Sorumlu Olduğu Ders', 'Dersin Sınıfı']];
    (rows || []).forEach(function (r, i) {
      aoa.push([i + 1, r.okulNo, r.ad, r.sinif, r.alan, r.ders, r.dersSinif + '. Sınıf']);
    });
    return aoa;
  }

  SSC.realRows = realRows;
  SSC.realTeachersAvail = realTeachersAvail;
  SSC.sampleRooms = sampleRooms;
  SSC.sampleSettings = sampleSettings;
  SSC.sampleAoa = sampleAoa;
})(SSC);
