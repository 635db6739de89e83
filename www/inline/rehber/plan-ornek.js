// The class guidance annual plan (sinif_rehberlik) of the teacher's app: no longer a bare skeleton,
// its table can hold example themes ("Örnek temalarla doldur").
(function (T) {
  'use strict';

  // Month, area, theme, activity: two a month, one in January and one in June.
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
  var NOT = 'Tablodaki temalar örnektir; uygulamadan önce Bakanlığın güncel sınıf rehberlik programıyla karşılaştırıp kazanım ve etkinlikleri programa göre düzenleyiniz.';

  var r = T.get('sinif_rehberlik');
  if (!r || typeof r.build !== 'function' || r.ornekli) return;
  var asil = r.build;
  r.ornekli = true;
  r.baslik = String(r.baslik || '').replace(/\s*\(iskelet\)\s*$/, '');
  r.alan = (Array.isArray(r.alan) ? r.alan : []).concat([{ k: 'ornek', l: 'Örnek temalarla doldur', type: 'select', opts: ['Evet', 'Hayır'] }]);
  r.build = function (p, f) {
    var b = asil.apply(this, arguments);
    if (T.al(f, 'ornek') === 'Hayır' || !Array.isArray(b)) return b;
    return b.map(function (x) {
      if (x && x.t === 'note') return { t: 'note', x: NOT };
      if (x && x.t === 'table') return { t: 'table', small: true, head: x.head, rows: ORNEK.map(function (o) { return [o[0], '', o[1], o[2], o[3]]; }) };
      return x;
    });
  };
})(TALA);
