// Discussion paragraphs of the minutes: an agenda item becomes a plausible paragraph of what was
// said, chosen by the first matching pattern of the meeting's kind. The texts are drafts the
// teacher edits; they name no regulation articles.
var TALA = (function (T) {
  'use strict';

  // Each entry: [pattern on the Turkish lower-cased item, text or function of the context and the item].
  var KURUL = [
    [/açılış|yoklama/, function (c) {
      return 'Toplantı, kurul başkanı ' + c.bas + ' tarafından açıldı. Yapılan yoklamada kurul üyelerinin hazır bulunduğu görüldü; ' +
        'mazeretli üyeler tutanağa işlendi ve gündem maddeleri okunarak kabul edildi.';
    }],
    [/dilek|kapanış/, function (c) {
      return 'Dilek ve temenniler bölümünde söz alan üyeler görüş ve önerilerini paylaştı. Kurul başkanı ' + c.bas +
        ', çalışmaların öğrencilerimiz için verimli geçmesi dileğiyle toplantıyı kapattı.';
    }],
    // The trigger also catches any item that evaluates something ("başarı durumunun değerlendirilmesi").
    [/önceki yıl|değerlendiril/, function (c, s) {
      if (/önceki|geçen yıl/.test(s)) {
        return 'Önceki dönemin ve bir önceki kurul toplantısında alınan kararların uygulama sonuçları değerlendirildi; ' +
          'yerine getirilen kararlar ile aksayan hususlar tek tek ele alındı ve aksayan konuların bu dönem yeniden takip edilmesi istendi.';
      }
      return 'Konuyla ilgili sonuçlar ve yapılan çalışmalar kurul üyelerine sunularak değerlendirildi; olumlu görülen uygulamaların ' +
        'sürdürülmesi, aksayan hususlar için ise gerekli önlemlerin alınması istendi.';
    }],
    [/yazılı sınav/, 'Yazılı sınavların planlanması görüşüldü; ortak sınavların zümrelerce birlikte hazırlanması, sınav tarihlerinin ' +
      'dönem başında öğrencilere duyurulması ve öğrencilerin aynı gün içinde çok sayıda sınava girmemesine dikkat edilmesi gerektiği vurgulandı.'],
    [/genelge|mevzuat|yönetmelik/, 'Eğitim-öğretim yılına ilişkin genelge ve yönetmelik hükümleri üyelere okundu, değişen hususlar açıklandı. ' +
      'Mevzuatın tüm öğretmenlerce incelenmesi ve uygulamanın buna göre yürütülmesi istendi.'],
    [/ders dağılım|haftalık program|nöbet|rehber öğretmen/, 'Ders dağılımı, haftalık ders programı, nöbet çizelgesi ve sınıf rehber öğretmenliği ' +
      'görevlendirmeleri hakkında bilgi verildi; nöbetçi öğretmenlerin görev yerlerinde zamanında bulunmaları ve nöbet defterini düzenli tutmaları hatırlatıldı.'],
    [/tymm|program|ölçme/, 'Öğretim programlarının uygulanması ile ölçme ve değerlendirme çalışmaları görüşüldü; yıllık planların programlardaki ' +
      'öğrenme çıktılarına göre hazırlanması, süreç değerlendirmesinin düzenli yapılması ve öğrenci gelişiminin kayıt altına alınması istendi.'],
    [/zümre|şube öğretmenler/, 'Zümre öğretmenler kurulu ile şube öğretmenler kurulu toplantılarının zamanında yapılması, tutanakların okul ' +
      'yönetimine teslim edilmesi ve alınan kararların öğretmenler kuruluna yansıtılması gerektiği belirtildi.'],
    [/kurul|komisyon|ekip/, 'Okulda oluşturulacak kurul, komisyon ve ekipler görüşüldü; görevlendirmelerin üyelerin görüşü alınarak yapılması ' +
      've görev listesinin okul yönetimince duyurulması kararlaştırıldı.'],
    // "psikososyal" holds "sosyal": it belongs to the guidance pattern further down.
    [/(?<!psiko)sosyal|kulüp|tema|oyun|etkinlik/, 'Sosyal etkinlikler, öğrenci kulüpleri ve belirli gün ve haftalar kapsamındaki çalışmalar görüşüldü; ' +
      'danışman öğretmenlerin yıllık çalışma planlarını hazırlaması ve etkinliklerin okul takvimine işlenmesi kararlaştırıldı.'],
    [/güvenli|şiddet/, 'Okul güvenliği ve şiddetin önlenmesi için alınacak tedbirler görüşüldü; giriş ve çıkışların denetimi, nöbet ' +
      'hizmetlerinin etkinliği ve risk taşıyan durumların vakit geçirmeden okul yönetimine bildirilmesi gerektiği vurgulandı.'],
    [/sıfır atık|enerji|sürdürülebilir/, 'Sıfır atık, enerji tasarrufu ve sürdürülebilirlik çalışmaları görüşüldü; atıkların kaynağında ' +
      'ayrıştırılması ve tasarruf bilincinin geliştirilmesi için sınıflarda öğrencilerle birlikte çalışmalar yapılması kararlaştırıldı.'],
    [/başarı|devamsızlık|karne|sınıf geçme|sorumluluk/, 'Öğrenci başarısı, devam durumu, sınıf geçme ve sorumluluk hükümleri değerlendirildi; ' +
      'başarısı düşen ve devamsızlığı artan öğrenciler için velilerle iş birliği yapılması ve rehberlik servisinin bilgilendirilmesi istendi.'],
    [/rehberlik|psikososyal|bep|kaynaştırma/, 'Rehberlik ve psikososyal destek çalışmaları ile özel eğitim ihtiyacı olan ve kaynaştırma yoluyla ' +
      'eğitim alan öğrenciler için yapılacak çalışmalar görüşüldü; BEP\'lerin BEP geliştirme biriminde zamanında hazırlanması ve uygulanması istendi.']
  ];
  var KURUL_GENEL = 'Konu kurul üyelerince ayrıntılı olarak görüşüldü; üyelerin görüş ve önerileri alındı. Konuya ilişkin karar ' +
    '"Alınan Kararlar" bölümünde yazılıdır.';

  var ILK = [
    [/güçlü/, 'Öğrencilerin güçlü ve gelişmeye açık yönleri sınıf içi gözlemlerle belirlendi; okuma-yazma sürecinde desteğe ihtiyaç ' +
      'duyan öğrenciler için sınıf içinde destek çalışmaları yapılması ve velilerle iş birliği kurulması kararlaştırıldı.'],
    [/başarı|devamsızlık/, 'İlkokulda öğrenci başarısının puanla değil, gözlem ve gelişim raporlarıyla izlendiği hatırlatıldı; öğrencilerin ' +
      'gelişimi ve devam durumu değerlendirilerek devamsızlığı artan öğrencilerin velileriyle görüşülmesine karar verildi.']
  ];

  var VELI = [
    [/açılış|tanışma/, function (c) {
      return 'Toplantı ' + c.bas + ' tarafından açıldı; velilerle tanışıldı ve toplantının amacı açıklandı.';
    }],
    [/takvim|okul kural/, 'Eğitim-öğretim yılının çalışma takvimi, tatiller ve okul kuralları velilere anlatıldı; okula geliş ve gidiş ' +
      'saatleri, kılık-kıyafet ve okul içi davranış kuralları konusunda velilerin desteği istendi.'],
    [/devam|devamsızlık|e-okul/, 'Devam ve devamsızlık kuralları açıklandı; velilerin e-Okul Veli Bilgilendirme Sistemi üzerinden devam ' +
      'durumunu ve notları düzenli izlemeleri, devamsızlık mazeretlerini zamanında bildirmeleri gerektiği hatırlatıldı.'],
    [/ölçme|ödev|proje|sınav/, 'Sınavlar, performans görevleri, proje ve ödevler hakkında bilgi verildi; ödevlerin öğrencinin kendisi ' +
      'tarafından yapılmasının önemi vurgulandı ve velilerden evde uygun bir çalışma ortamı sağlamaları istendi.'],
    [/rehberlik|güvenlik|sağlık/, 'Rehberlik çalışmaları, okul güvenliği ve öğrenci sağlığı konusunda bilgi verildi; velilerin çocuklarıyla ' +
      'ilgili önemli gelişmeleri sınıf rehber öğretmenine ve rehberlik servisine bildirmeleri istendi.'],
    [/aile birliği|temsilci/, 'Okul-aile birliğinin çalışmaları hakkında bilgi verildi; sınıf veli temsilcisinin belirlenmesi için ' +
      'velilerin görüşü alındı.'],
    [/görüş|öneri|dilek/, 'Velilerin görüş, öneri ve soruları dinlendi, sorular yanıtlandı; toplantı iyi dileklerle sona erdi.']
  ];
  var VELI_GENEL = 'Konu hakkında velilere bilgi verildi ve velilerin soruları yanıtlandı.';

  var DIGER = [
    [/açılış|yoklama/, function (c) {
      return 'Toplantı, ' + (c.kim === 'zumre' ? 'zümre başkanı ' : 'toplantı başkanı ') + c.bas + ' tarafından açıldı. ' +
        'Yapılan yoklamada üyelerin hazır bulunduğu görüldü; gündem maddeleri okunarak kabul edildi.';
    }],
    [/önceki toplantı|önceki kurul|kararlarının değerlendirilmesi/, 'Bir önceki toplantıda alınan kararlar okundu; kararların uygulanma ' +
      'durumu değerlendirildi ve yerine getirilemeyen hususların bu dönem takip edilmesi kararlaştırıldı.'],
    [/öğretim program|yıllık plan|tymm/, function (c) {
      return c.ders + ' öğretim programı ve yıllık planlar incelendi; planların programdaki öğrenme çıktıları, çalışma takvimi ve ' +
        'belirli gün ve haftalar dikkate alınarak hazırlanması ve şubeler arasında uyumlu yürütülmesi kararlaştırıldı.';
    }],
    // "değerlendirme" also names a risk or year-end evaluation: only items about assessment get the exam text.
    [/ölçme|değerlendirme|yazılı|sınav/, function (c, s) {
      if (/ölçme|yazılı|sınav|performans/.test(s)) {
        return 'Ölçme ve değerlendirme çalışmaları görüşüldü; ortak yazılı sınavların birlikte hazırlanması, soruların programdaki ' +
          'öğrenme çıktılarına göre belirlenmesi ve performans görevlerinin ölçütleriyle birlikte önceden duyurulması kararlaştırıldı.';
      }
      return 'Konuyla ilgili mevcut durum ve yapılan çalışmalar değerlendirildi; eksik görülen hususların giderilmesi için gerekli ' +
        'önlemlerin alınması ve sonuçların bir sonraki toplantıda izlenmesi kararlaştırıldı.';
    }],
    [/araç|gereç|laboratuvar|kaynak ihtiyaç|materyal/, 'Derslerde kullanılacak araç-gereç, laboratuvar, materyal ve kaynak ihtiyaçları ' +
      'belirlendi; eksiklerin listelenerek okul yönetimine bildirilmesi ve mevcut imkânların ortak kullanılması kararlaştırıldı.'],
    [/başarı|analiz|iyileştirme/, 'Öğrenci başarısı sınav ve performans sonuçlarına göre analiz edildi; başarının düşük kaldığı konular ' +
      'belirlenerek bu konularda tekrar ve destek çalışmaları yapılmasına karar verildi.'],
    [/belirli gün|sosyal etkinlik|proje|yarışma/, 'Belirli gün ve haftalar, sosyal etkinlikler, proje ve yarışmalar görüşüldü; görev ' +
      'alınacak etkinlikler belirlendi ve öğrencilerin proje ve yarışmalara katılımının özendirilmesi kararlaştırıldı.'],
    [/bep|özel eğitim|kaynaştırma|bütünleştirme/, 'Özel eğitim ihtiyacı olan ve bütünleştirme yoluyla eğitim alan öğrenciler görüşüldü; ' +
      'bu öğrenciler için BEP\'lerin hazırlanması, öğretim ortamında gerekli uyarlamaların yapılması ve gelişimlerinin düzenli izlenmesi kararlaştırıldı.'],
    [/rehberlik/, 'Rehberlik çalışmaları görüşüldü; desteğe ihtiyaç duyan öğrencilerin rehberlik servisine yönlendirilmesi ve sınıf ' +
      'rehber öğretmenleriyle iş birliği yapılması kararlaştırıldı.'],
    [/dilek|temenni|kapanış/, function (c) {
      return 'Dilek ve temenniler bölümünde üyeler görüşlerini paylaştı; ' + c.bas + ' tarafından başarılı bir çalışma dönemi ' +
        'dilenerek toplantı sona erdirildi.';
    }]
  ];
  var DIGER_GENEL = 'Konu üyelerce görüşüldü; görüş ve öneriler alındı. Konuya ilişkin karar "Alınan Kararlar" bölümünde yazılıdır.';

  function sec(liste, s, c) {
    for (var i = 0; i < liste.length; i++) {
      if (liste[i][0].test(s)) return typeof liste[i][1] === 'function' ? liste[i][1](c, s) : liste[i][1];
    }
    return null;
  }

  // c: bas (chair), ders (lesson), kim ("veli" / "zumre"), kurul (board of teachers), ilk (primary).
  function gorusMetni(item, c) {
    c = c || {};
    var k = {
      bas: T.deger(c.bas).trim() || '……',
      ders: T.deger(c.ders).trim() || 'dersin',
      kim: T.deger(c.kim),
      kurul: !!c.kurul,
      ilk: !!c.ilk
    };
    var s = T.kucuk(T.deger(item));
    if (k.kurul) return sec(KURUL, s, k) || KURUL_GENEL;
    var x = k.ilk ? sec(ILK, s, k) : null;
    if (x) return x;
    if (k.kim === 'veli') return sec(VELI, s, k) || VELI_GENEL;
    return sec(DIGER, s, k) || DIGER_GENEL;
  }

  T.gorusMetni = gorusMetni;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
