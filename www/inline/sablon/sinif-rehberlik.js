// Built-in template "sinif_rehberlik": a class's yearly guidance plan, as a skeleton of the ten
// months or filled with example themes.
(function (T) {
  'use strict';

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  // Example themes: month, area, theme, activity (two a month, one in January and one in June).
  var ORNEK = [
    ['Eylül', 'Sosyal-duygusal', 'Okula ve sınıfa uyum', 'Tanışma ve sınıf kuralları etkinliği'],
    ['Eylül', 'Akademik', 'Okulun olanaklarını tanıma', 'Okul birimlerini tanıtma gezisi'],
    ['Ekim', 'Akademik', 'Verimli ders çalışma', 'Haftalık çalışma planı hazırlama'],
    ['Ekim', 'Sosyal-duygusal', 'Arkadaşlık ilişkileri', 'Arkadaşlığın değeri üzerine grup paylaşımı'],
    ['Kasım', 'Sosyal-duygusal', 'Duyguları tanıma ve ifade etme', 'Duygu kartlarıyla canlandırma'],
    ['Kasım', 'Akademik', 'Zamanı yönetme', 'Günlük zaman çizelgesi çalışması'],
    ['Aralık', 'Kariyer', 'Meslekleri tanıma', 'Meslek tanıtım panosu'],
    ['Aralık', 'Sosyal-duygusal', 'Akran zorbalığına karşı durma', 'Örnek olaylar üzerine tartışma'],
    ['Ocak', 'Akademik', 'Birinci dönemi değerlendirme', 'Dönem başarısını değerlendirme formu'],
    ['Şubat', 'Akademik', 'Hedef belirleme', 'İkinci dönem için kişisel hedef kartı'],
    ['Şubat', 'Sosyal-duygusal', 'Etkili iletişim', 'Ben dili ile konuşma çalışması'],
    ['Mart', 'Sosyal-duygusal', 'Sorun çözme becerisi', 'Sorun çözme basamakları üzerine vaka çalışması'],
    ['Mart', 'Kariyer', 'İlgi ve yetenekleri tanıma', 'İlgi alanları listesi hazırlama'],
    ['Nisan', 'Akademik', 'Sınav kaygısıyla baş etme', 'Gevşeme ve nefes egzersizleri'],
    ['Nisan', 'Sosyal-duygusal', 'Güvenli teknoloji kullanımı', 'Ekran süresi günlüğü'],
    ['Mayıs', 'Kariyer', 'Eğitim ve meslek seçenekleri', 'Üst öğrenim kurumlarını tanıtma'],
    ['Mayıs', 'Sosyal-duygusal', 'Farklılıklara saygı', 'Empati kurma canlandırması'],
    ['Haziran', 'Akademik', 'Yılı değerlendirme ve yaz tatili', 'Yıl sonu değerlendirme ve yaz planı']
  ];

  function build(p, f) {
    p = p || {};
    f = f || {};
    var sinif = T.al(f, 'sinif') || T.al(p, 'sinif');
    var ornek = T.al(f, 'ornek') !== 'Hayır';
    var b = T.baslikBlok(p, T.U((sinif || T.NOKTA) + ' SINIFI REHBERLİK YILLIK PLANI'));
    b.push(T.meta(p, f));
    var bas = ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik'];
    if (ornek) {
      b.push({ t: 'note', x: 'Tablodaki temalar örnektir; uygulamadan önce Bakanlığın güncel sınıf rehberlik programıyla karşılaştırıp kazanım ve etkinlikleri programa göre düzenleyiniz.' });
      b.push({ t: 'table', small: true, head: bas, rows: ORNEK.map(function (r) { return [r[0], '', r[1], r[2], r[3]]; }) });
    } else {
      b.push({ t: 'note', x: 'Kazanım ve etkinlikleri Bakanlığın güncel sınıf rehberlik programından alınız.' });
      b.push({ t: 'table', head: bas, rows: AYLAR.map(function (a) { return [a, '', '', '', '']; }) });
    }
    b.push(T.imza([(T.al(p, 'ad') || T.CIZGI) + '\n' + (sinif || T.NOKTA) + ' Sınıf Rehber Öğretmeni']));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'sinif_rehberlik', kat: 'Rehberlik', baslik: 'Sınıf Rehberlik Yıllık Planı',
    kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği',
    alan: [{ k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)' }, T.ALAN.tarih,
      { k: 'ornek', l: 'Örnek temalarla doldur', type: 'select', opts: ['Evet', 'Hayır'] }],
    build: build
  });
})(TALA);
