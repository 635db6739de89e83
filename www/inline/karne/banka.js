// Report-card comments (KG): criteria, levels and the app's own sentence bank. Body sentences
// speak of the student without a subject, so the first name can go in front; "{ad}" marks where
// a sentence names the student itself.
var KG = (function (K) {
  'use strict';

  K.OLCUTLER = [['katilim', 'Katılım'], ['odev', 'Ödev düzeni'], ['davranis', 'Davranış/Sorumluluk'], ['gelisim', 'Gelişim alanı']];
  K.DUZEYLER = [['yuksek', 'Yüksek', 2], ['orta', 'Orta', 1], ['gelismeli', 'Gelişmeli', 0]];
  K.SINIR = 250;

  function duzey(k) { for (var i = 0; i < K.DUZEYLER.length; i++) if (K.DUZEYLER[i][0] === k) return K.DUZEYLER[i]; return null; }
  K.duzeyMi = function (k) { return !!duzey(k); };
  K.duzeyAdi = function (k) { var d = duzey(k); return d ? d[1] : ''; };
  K.duzeyPuani = function (k) { var d = duzey(k); return d ? d[2] : 0; };

  K.GOVDE = {
    katilim: {
      yuksek: [
        'Derslere istekle katılır ve görüşlerini açıkça paylaşır',
        'Sınıf içi etkinliklerde gönüllü olarak görev alır',
        '{ad} derse etkin katılımıyla arkadaşlarına örnek olur',
        'Sorulara düşünerek yanıt verir ve tartışmalara katkı sunar',
        'Grup çalışmalarında sorumluluk alır ve fikir üretir',
        'Merak ettiklerini sorar, öğrenmeye açık bir tutum sergiler',
        'Derse hazırlıklı gelir ve etkinliklere katılmaktan keyif alır',
        '{ad} sınıf içi paylaşımlarıyla derse canlılık katar',
        'Söz alarak düşüncelerini düzenli ve anlaşılır biçimde ifade eder',
        'Etkinliklerde dikkatini uzun süre korur ve süreci sonuna dek izler',
        'Yeni konulara ilgi gösterir, derse yerinde sorularla katılır',
        'Arkadaşlarının görüşlerini dinler ve tartışmayı zenginleştirir'
      ],
      orta: [
        'Derslere çoğunlukla katılır, zaman zaman daha çekingen kalır',
        'İlgisini çeken konularda derse etkin biçimde katılır',
        '{ad} bildiği sorularda söz alır, daha sık katılım gösterebilir',
        'Grup çalışmalarında görev alır, fikirlerini daha çok paylaşabilir',
        'Etkinliklere katılır, dikkatini sürdürmek için desteğe ihtiyaç duyar',
        'Derse katılımı düzenlidir, soru sormaya daha çok cesaret edebilir',
        'Sınıf tartışmalarını izler, görüşlerini dile getirmesi teşvik edilir',
        'Hazırlıklı geldiği derslerde katılımı belirgin biçimde artar',
        '{ad} söz aldığında yerinde yorumlar yapar',
        'Uygulamalı etkinliklerde daha istekli bir katılım gösterir',
        'Derse katkısı olumludur, bu katkıyı daha sürekli kılabilir',
        'Öğretmeninin yönlendirmesiyle etkinliklere katılımını artırır'
      ],
      gelismeli: [
        'Derse katılımını artırması için cesaretlendirilmektedir',
        'Sınıf içi etkinliklerde daha fazla yer alması beklenmektedir',
        '{ad} düşüncelerini paylaşma konusunda desteklenmektedir',
        'Dikkatini derse yöneltmesi için birlikte çalışılmaktadır',
        'Soru sormaya ve söz almaya özendirilmektedir',
        'Grup çalışmalarında daha etkin rol alması hedeflenmektedir',
        'Derse hazırlıklı gelmesi katılımını kolaylaştıracaktır',
        'Etkinliklere katılımı için küçük ve ulaşılabilir hedefler belirlenmiştir',
        '{ad} kendini ifade etme konusunda adım adım gelişmektedir',
        'Ders sürecini takip etmesi için yakından desteklenmektedir',
        'İlgi duyduğu konulardan başlayarak katılımı artırılmaktadır',
        'Sınıf içi paylaşımlara katılması için uygun ortam sağlanmaktadır'
      ]
    },
    odev: {
      yuksek: [
        'Ödevlerini zamanında ve özenle tamamlar',
        'Verilen görevleri düzenli ve eksiksiz biçimde yerine getirir',
        '{ad} ödevlerinde araştırmacı ve titiz bir yaklaşım sergiler',
        'Çalışmalarını planlı yürütür ve teslim tarihlerine uyar',
        'Ödevlerini kendi emeğiyle, dikkatle hazırlar',
        'Defterini ve çalışma dosyasını düzenli tutar',
        'Ek çalışmalara gönüllü olarak katılır ve bunları özenle sunar',
        'Ödevlerinde öğrendiklerini yaratıcı biçimde kullanır',
        '{ad} çalışmalarını temiz ve okunaklı bir düzenle hazırlar',
        'Tekrar çalışmalarını düzenli yapar ve eksiklerini kendisi fark eder',
        'Proje ve performans görevlerini istekle ve zamanında tamamlar',
        'Ödevlerini yaparken kaynakları bilinçli kullanır'
      ],
      orta: [
        'Ödevlerini çoğunlukla zamanında teslim eder',
        'Verilen görevleri yapar, ayrıntılara daha çok özen gösterebilir',
        '{ad} ödevlerinde düzenli bir çaba gösterir',
        'Çalışmalarını tamamlar, zaman planlamasını geliştirebilir',
        'Defter düzeni genel olarak iyidir, daha titiz olabilir',
        'Ödevlerini yapar, bazen eksik bölümler bırakabilir',
        'İlgi duyduğu konulardaki ödevleri daha özenli hazırlar',
        'Tekrar çalışmalarını düzenli yaparsa başarısı artacaktır',
        '{ad} hatırlatmalarla ödevlerini zamanında tamamlar',
        'Proje görevlerinde iyi bir başlangıç yapar, bitirişini güçlendirebilir',
        'Çalışmalarında özen gösterir, süreyi daha verimli kullanabilir',
        'Ödevlerini kendi yapar, kontrol alışkanlığı kazanması yararlı olacaktır'
      ],
      gelismeli: [
        'Ödevlerini zamanında tamamlaması için desteklenmektedir',
        'Düzenli çalışma alışkanlığı kazanması hedeflenmektedir',
        '{ad} ödev takibinde aile desteğinden yararlanabilir',
        'Verilen görevleri eksiksiz yapması için birlikte planlama yapılmaktadır',
        'Defter düzenini geliştirmesi için yönlendirilmektedir',
        'Kısa ve düzenli tekrarlarla çalışma alışkanlığı güçlenecektir',
        'Ödevlerini teslim etme konusunda daha kararlı olması beklenmektedir',
        'Günlük çalışma planı yapması başarısını artıracaktır',
        '{ad} küçük adımlarla ödev sorumluluğunu geliştirmektedir',
        'Eksik kalan çalışmalarını tamamlaması için destek verilmektedir',
        'Ödevlerine ayırdığı süreyi artırması önerilmektedir',
        'Proje görevlerini adım adım tamamlaması için yönlendirilmektedir'
      ]
    },
    davranis: {
      yuksek: [
        'Sınıf kurallarına özenle uyar ve arkadaşlarına saygı gösterir',
        'Sorumluluk almaktan çekinmez, üstlendiği işleri özenle yapar',
        '{ad} nazik ve yardımsever tutumuyla sınıfta sevilir',
        'Arkadaşlarıyla uyumlu çalışır ve iş birliğine açıktır',
        'Okul eşyalarını ve ortak alanları özenle kullanır',
        'Davranışlarıyla sınıfta olumlu bir hava oluşturur',
        'Söz hakkına ve farklı görüşlere saygı gösterir',
        'Verdiği sözü tutar ve güven veren bir tutum sergiler',
        '{ad} sorunları sakin ve anlayışlı bir biçimde çözer',
        'Kendi davranışlarının sorumluluğunu olgunlukla üstlenir',
        'Yardıma ihtiyaç duyan arkadaşlarına destek olur',
        'Okul kurallarına uyumu ve saygılı tavrıyla örnek olur'
      ],
      orta: [
        'Sınıf kurallarına genellikle uyar',
        'Arkadaşlarıyla iyi ilişkiler kurar, bazen dikkatini dağıtabilir',
        '{ad} sorumluluklarını çoğunlukla yerine getirir',
        'Grup çalışmalarında uyumludur, görev paylaşımında daha etkin olabilir',
        'Hatırlatıldığında kurallara uyma konusunda özen gösterir',
        'Saygılı bir tutum sergiler, söz hakkına daha çok dikkat edebilir',
        'Üstlendiği görevleri yapar, süreyi daha iyi kullanabilir',
        'Okul eşyalarını kullanırken daha özenli olabilir',
        '{ad} olumlu davranışlarını daha sürekli kılabilir',
        'Arkadaşlarına yardım eder, sabırlı olma konusunda gelişmektedir',
        'Sınıf düzenine katkı sağlar, dikkatini sürdürmesi yararlı olacaktır',
        'Sorumluluk bilinci gelişmektedir, bu yolda desteklenmektedir'
      ],
      gelismeli: [
        'Sınıf kurallarına uyma konusunda desteklenmektedir',
        'Sorumluluk alma becerisini geliştirmesi hedeflenmektedir',
        '{ad} arkadaşlarıyla iş birliği yapma konusunda yönlendirilmektedir',
        'Söz hakkına saygı göstermesi için birlikte çalışılmaktadır',
        'Davranışlarının sonuçlarını düşünmesi için rehberlik edilmektedir',
        'Üstlendiği görevleri tamamlaması için cesaretlendirilmektedir',
        'Okul eşyalarını özenli kullanması beklenmektedir',
        'Duygularını uygun biçimde ifade etmesi için desteklenmektedir',
        '{ad} olumlu davranışlarını artırmak için çaba göstermektedir',
        'Ders sırasında dikkatini toplaması için yönlendirilmektedir',
        'Arkadaşlarıyla uyumlu ilişkiler kurması için destek verilmektedir',
        'Kurallara uyma konusunda küçük ama kararlı adımlar atmaktadır'
      ]
    },
    gelisim: {
      yuksek: [
        'Kazanımları hızla öğrenir ve yeni durumlara uygular',
        'Dönem boyunca akademik gelişimini istikrarla sürdürmüştür',
        '{ad} öğrendiklerini günlük yaşamla ilişkilendirebilir',
        'Problem çözme ve akıl yürütme becerileri güçlüdür',
        'Okuduğunu anlama ve yorumlama becerisi gelişmiştir',
        'Eleştirel düşünür ve farklı çözüm yolları önerir',
        'Öğrenmeye karşı merakı ve istekliliği dikkat çekicidir',
        'Kendini ifade etme becerisi belirgin biçimde gelişmiştir',
        '{ad} kendi öğrenmesini izler ve eksiklerini giderir',
        'Yaratıcı düşüncesini çalışmalarına başarıyla yansıtır',
        'Konuları kalıcı biçimde öğrenir ve ilişkilendirir',
        'Dönem başına göre bilgi ve becerilerinde açık bir ilerleme vardır'
      ],
      orta: [
        'Temel kazanımları edinmiştir, pekiştirme çalışmaları yararlı olacaktır',
        'Dönem içinde istikrarlı bir ilerleme göstermektedir',
        '{ad} düzenli tekrarla başarısını artırabilir',
        'Konuları anlamaktadır, uygulamaya dökmede gelişmektedir',
        'Okuma alışkanlığını güçlendirmesi gelişimine katkı sağlayacaktır',
        'Güçlü olduğu konularda başarılıdır, diğer konulara da zaman ayırabilir',
        'Problem çözme becerisi gelişmektedir, daha çok alıştırma yapabilir',
        'Öğrendiklerini kalıcı kılmak için tekrar yapması önerilir',
        '{ad} çabasını sürdürdükçe gelişimi hızlanacaktır',
        'Kendini ifade etme becerisi gelişmekte olup desteklenmektedir',
        'Dikkatini yoğunlaştırdığında konuları kolaylıkla kavrar',
        'Potansiyelini ortaya koyması için düzenli çalışma önemlidir'
      ],
      gelismeli: [
        'Temel kazanımları pekiştirmesi için desteklenmektedir',
        'Eksik kalan konuları tamamlaması için planlı çalışma önerilmektedir',
        '{ad} bireysel destekle ilerleme kaydetmektedir',
        'Okuma ve anlama çalışmalarıyla gelişimi desteklenmektedir',
        'Konuları adım adım tekrar ederek öğrenmesi hedeflenmektedir',
        'Öğrenme sürecinde aile ve öğretmen iş birliği önem taşımaktadır',
        'Kendine güvenerek çalıştıkça başarısı artacaktır',
        'Temel becerilerini güçlendirmek için ek çalışmalar yapmaktadır',
        '{ad} küçük başarılarla öğrenme isteğini artırmaktadır',
        'Düzenli çalışma alışkanlığı gelişimine önemli katkı sağlayacaktır',
        'Zorlandığı konularda yardım istemesi teşvik edilmektedir',
        'Çabasını sürdürmesi hâlinde gelişim göstereceğine inanıyoruz'
      ]
    }
  };

  // Closings by tone: a long set and a short one for comments that would pass the limit.
  K.KAPANIS = {
    uzun: {
      olumlu: [
        'Bu güzel gelişimini sürdürmesini dileriz',
        'Başarılarının artarak devam edeceğine inanıyoruz',
        '{ad}, çalışkanlığınla bizi gururlandırıyorsun',
        'Emeği ve çabası için kendisini içtenlikle kutluyoruz',
        'Yeni dönemde de aynı istekle çalışmasını bekliyoruz',
        'Sınıfımıza kattığı olumlu enerji için teşekkür ederiz',
        'Merakını ve öğrenme sevgisini hep korumasını dileriz',
        '{ad}, başarılarının devamını diliyoruz',
        'Azmi ve kararlılığıyla daha nice başarıya ulaşacaktır',
        'Gösterdiği özen ve sorumluluk takdire değerdir',
        'Gelecek dönemde de bu başarısını sürdüreceğine eminiz',
        'Kendisini gönülden tebrik eder, başarılar dileriz'
      ],
      dengeli: [
        'Düzenli çalışmayla daha da başarılı olacağına inanıyoruz',
        'Güçlü yönlerini geliştirmeye devam etmesini bekliyoruz',
        '{ad}, biraz daha çabayla hedeflerine ulaşabilirsin',
        'Gelecek dönemde gelişimini sürdürmesini dileriz',
        'Aile desteğiyle başarısının artacağına inanıyoruz',
        'Kendine güvenerek çalışmaya devam etmesini öneririz',
        'Olumlu yönlerini pekiştirmesini ve istikrarlı olmasını dileriz',
        '{ad}, çabalarının karşılığını alacağına inanıyoruz',
        'Yeni dönemde daha planlı çalışmasını öneririz',
        'Potansiyelini tam olarak ortaya koyacağına inanıyoruz',
        'Gelişimini yakından izlemeye ve desteklemeye devam edeceğiz',
        'Hedeflerini belirleyerek çalışmasını tavsiye ederiz'
      ],
      gelisim: [
        'Düzenli destekle gelişim göstereceğine inanıyoruz',
        'Aile ve okul iş birliğiyle başarısının artacağına inanıyoruz',
        '{ad}, küçük adımlarla büyük ilerlemeler kaydedebilirsin',
        'Gelecek dönemde daha istekli çalışmasını bekliyoruz',
        'Kendisine inanıyor, çabalarını desteklemeye devam ediyoruz',
        'Planlı çalışmayla eksiklerini tamamlayabileceğine inanıyoruz',
        'Her gün biraz daha ilerlemesi için yanında olacağız',
        '{ad}, yapabileceğine inanıyoruz, çalışmaya devam et',
        'Ailesiyle birlikte düzenli bir çalışma planı yapması önerilir',
        'Yeni dönemde daha kararlı olacağına güveniyoruz',
        'Desteğimizle kendini geliştireceğine inancımız tamdır',
        'Sabırla ve düzenli çalışarak başaracağına inanıyoruz'
      ]
    },
    kisa: {
      olumlu: ['Başarılarının devamını dileriz', 'Kendisini tebrik ederiz', '{ad}, seni kutluyoruz',
        'Gelişimini sürdürmesini dileriz', 'Emeği için teşekkür ederiz', 'Başarılar dileriz'],
      dengeli: ['Daha da başaracağına inanıyoruz', 'Gelişimini sürdürmesini dileriz', '{ad}, çabanı sürdür',
        'Düzenli çalışması önerilir', 'Başarılar dileriz', 'Desteğimiz seninle'],
      gelisim: ['Başaracağına inanıyoruz', 'Düzenli çalışması önerilir', '{ad}, sana güveniyoruz',
        'Desteğimizle ilerleyecektir', 'Aile desteği önem taşır', 'Çalışmaya devam etmelidir']
    }
  };

  return K;
})(typeof KG !== 'undefined' && KG ? KG : {});
