// Built-in goal pools of the BEP / ZEP plan (TALA_BEP_HAVUZ): lines "[Alan] hedef", grouped by
// development or subject area. The goals are samples of the wording (abilities, "-abilme/-ebilme");
// the teacher completes and edits the pool on the screen, and the edited pool stays on the device.
var TALA_BEP_HAVUZ = (function () {
  'use strict';

  var ALANLAR = {
    BEP: [
      ['Okuma-yazma', ['Sesi verilen harfi gösterebilme', 'Kısa bir metni yüksek sesle okuyabilme']],
      ['Dinleme-konuşma', ['Dinlediği kısa yönergeyi yerine getirebilme', 'Duygu ve isteklerini cümleyle ifade edebilme']],
      ['Matematik', ['1’den 20’ye kadar ritmik sayabilme', 'Verilen iki sayıyı toplayabilme']],
      ['Hayat bilgisi / fen / sosyal', ['Mevsimleri sırasıyla söyleyebilme', 'Okulundaki görevlileri tanıyabilme']],
      ['Öz bakım ve günlük yaşam', ['Ellerini kurallara uygun yıkayabilme', 'Eşyalarını çantasına düzenli yerleştirebilme']],
      ['Sosyal beceriler', ['Oyunda sırasını bekleyebilme', 'Arkadaşından uygun biçimde yardım isteyebilme']],
      ['Dikkat ve davranış', ['Bir etkinliğe 10 dakika dikkatini verebilme', 'Sınıf kurallarına uyabilme']],
      ['İnce motor', ['Makasla çizgi üzerinden kesebilme', 'Kalemi doğru tutabilme']],
      ['Kaba motor', ['Topu iki eliyle yakalayabilme', 'Çizgi üzerinde dengeli yürüyebilme']],
      ['Çalışma becerisi', ['Verilen çalışmayı süresi içinde bitirebilme', 'Ödevini ödev defterine yazabilme']]
    ],
    ZEP: [
      ['Derinleştirme', ['Konuyu programın ötesinde bir kaynaktan inceleyebilme', 'Bir konudaki kavramlar arasında ilişki kurabilme']],
      ['Araştırma ve üretim', ['Bir araştırma sorusu oluşturabilme', 'Bulgularını bir ürünle sunabilme']],
      ['İletişim ve liderlik', ['Bir grup çalışmasını yönetebilme', 'Fikrini gerekçeleriyle savunabilme']],
      ['Yaratıcı düşünme', ['Bir soruna birden çok çözüm önerebilme', 'Özgün bir tasarım geliştirebilme']]
    ]
  };

  function duzle(liste) {
    var out = [];
    liste.forEach(function (a) { a[1].forEach(function (g) { out.push('[' + a[0] + '] ' + g); }); });
    return out;
  }

  return { BEP: duzle(ALANLAR.BEP), ZEP: duzle(ALANLAR.ZEP), ornek: true };
})();
