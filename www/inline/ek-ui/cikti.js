// Timesheet page: the workbook as sheets of rows with their column widths ("Puantaj",
// "Ayrıntı", "Kurallar") and the file name. Pure (needs EKD); the page writes the file.
var EKE = (function () {
  'use strict';

  var DURUM = { T: 'Tatil', 'İ': 'Rapor/izin', '-': 'Ders yılı dışı' };

  function dosyaAdi(ay) { return 'ek-ders-puantaj-' + ay + '.xlsx'; }

  function sayfalar(P, sonuc, normlar) {
    var rows = EKD.tablo(P, sonuc);
    var gunSayisi = EKD.gunleri(P).length;
    var puantaj = [5, 24, 16, 18];
    for (var i = 0; i < gunSayisi; i++) puantaj.push(6);
    puantaj.push(14, 8, 10, 10, 14, 10);

    var ayrinti = [['Adı Soyadı', 'Tarih', 'Gün', 'Durum', 'Ek ders', 'Nöbet', 'DYK/Kurs', 'Ek görev', 'Sabit']];
    (sonuc || []).forEach(function (r) {
      Object.keys(r.gun).sort().forEach(function (t) {
        var k = r.gun[t];
        ayrinti.push([r.ad, t, EKD.GUNAD[EKD.haftaGunu(t)], DURUM[k.dd] || '', k.ders, k.nobet, k.dyk, k.gorev, EKD.r2(k.sabit)]);
      });
    });

    var kurallar = [['Görev', 'Maaş karşılığı', 'Üst sınır', 'Sabit', 'Dayanak', 'Durum']];
    (normlar || []).forEach(function (n) {
      kurallar.push([n.ad, n.maas, n.ust, n.sabit, n.k, n.v ? 'doğrulandı' : 'DOĞRULANMADI']);
    });

    return [
      { ad: 'Puantaj', satirlar: rows, gen: puantaj },
      { ad: 'Ayrıntı', satirlar: ayrinti, gen: [24, 12, 6, 14, 8, 8, 9, 9, 8] },
      { ad: 'Kurallar', satirlar: kurallar, gen: [44, 14, 10, 8, 70, 14] },
    ];
  }

  return { dosyaAdi: dosyaAdi, sayfalar: sayfalar };
})();
