// Panel templates, second half: movable property, safety, letters, parents' association, boarding,
// home and support teaching, clean school, monthly report, canteen, transport, health, guidance,
// workplace training, staff.
(function (M) {
  'use strict';
  var S = M.S, H = M.H;
  var TAR = 'tarih:Tarih:date';

  var k = 'Taşınır';
  S(k, 'zimmet', 'Zimmet listesi (oda/ortak alan)', 'ZİMMET LİSTESİ',
    'oda:Oda/ortak alan|sorumlu:Zimmet sorumlusu|liste:Demirbaşlar (sicil no - cinsi - adet, her satıra bir):area|' + TAR,
    { kv: 'oda,sorumlu,tarih', tab: ['liste', 'S.No|Sicil no|Cinsi|Adet', 15], son: ['imza:sorumlu', 'my'] });
  S(k, 'sayim', 'Yıl sonu sayım tutanağı', 'YIL SONU SAYIM TUTANAĞI',
    'ambar:Ambar/oda|liste:Kalemler (malzeme - kayıtlı - sayılan, her satıra bir):area|uyeler:Sayım kurulu (her satıra bir):area|' + TAR,
    { kv: 'ambar,tarih', build: H.sayim });
  S(k, 'dusme', 'Kayıttan düşme teklif tutanağı', 'KAYITTAN DÜŞME TEKLİF TUTANAĞI',
    'liste:Malzemeler (sicil no - cinsi - adet - düşme nedeni, her satıra bir):area|uyeler:Komisyon üyeleri (her satıra bir):area|' + TAR,
    { kv: 'tarih', p: ['Aşağıda bilgileri yazılı taşınırların kullanılamaz hâle geldiği komisyonumuzca tespit edilmiş, kayıttan düşülmesi teklif edilmiştir.'],
      tab: ['liste', 'S.No|Sicil no|Cinsi|Adet|Düşme nedeni', 8], son: ['imza:uyeler', 'uygun'] });

  k = 'İSG ve Sivil Savunma';
  S(k, 'tatbikat', 'Tatbikat raporu', 'TATBİKAT RAPORU',
    'tur:Tatbikat türü|' + TAR + '|saat:Saat|sure:Tahliye süresi|katilan:Katılan kişi sayısı|gozlem:Gözlemler ve aksaklıklar:area|uyeler:Düzenleyenler (her satıra bir):area',
    { kv: 'tur,tarih,saat,sure,katilan', p: ['Gözlemler ve aksaklıklar: {gozlem}'], son: ['imza:uyeler', 'uygun'] });
  S(k, 'isg_kurul', 'İSG kurulu toplantı tutanağı', 'İŞ SAĞLIĞI VE GÜVENLİĞİ KURULU TOPLANTI TUTANAĞI',
    'kurul:Kurul|' + TAR + '|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Katılanlar (her satıra bir):area',
    { kv: 'tarih,saat,yer', build: H.tutanak });
  S(k, 'isg_egitim', 'Eğitim katılım listesi', 'EĞİTİM KATILIM LİSTESİ',
    'egitim:Eğitimin konusu|egitici:Eğitici|sure:Süre|liste:Katılanlar (Ad Soyad - unvan, her satıra bir):area|' + TAR,
    { kv: 'egitim,egitici,sure,tarih', tab: ['liste', 'S.No|Ad Soyad|Unvan|İmza', 20], son: 'imza:egitici' });
  S(k, 'sivil_servis', 'Sivil savunma servisleri listesi', 'SİVİL SAVUNMA SERVİSLERİ LİSTESİ',
    'liste:Servis görevlileri (servis - Ad Soyad - görevi, her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: ['liste', 'S.No|Servis|Ad Soyad|Görevi', 12], son: 'olur' });

  k = 'Evrak Takibi';
  S(k, 'teslim_teblig', 'Evrak teslim tebliği (öğretmenlere)', 'EVRAK TESLİM TEBLİĞİ',
    'evrak:Teslim edilecek evrak:area|son_gun:Son teslim günü:date|liste:Öğretmenler (her satıra bir):area|' + TAR,
    { p: ['Sayın Öğretmenlerimiz,', '{evrak} evrakının en geç {son_gun} tarihine kadar müdür yardımcılığına teslim edilmesi hususunda bilgilerinizi ve gereğini rica ederim.'],
      tab: ['liste', 'S.No|Ad Soyad|Tebellüğ imzası', 15] });
  S(k, 'eksik_liste', 'Eksik evrak listesi (takip tablosundan)', 'EKSİK EVRAK LİSTESİ',
    'liste:Eksikler (öğretmen - eksik evrak, her satıra bir):area|' + TAR,
    { dyn: 'eksik', kv: 'tarih', tab: ['liste', 'S.No|Öğretmen|Eksik evrak', 5], son: 'my' });
  S(k, 'gelen_liste', 'Süreli yazı takip listesi', 'SÜRELİ YAZI TAKİP LİSTESİ',
    'liste:Yazılar (sayı - konu - geliş - son gün - sorumlu - durum, her satıra bir):area|' + TAR,
    { dyn: 'gelen', kv: 'tarih', tab: ['liste', 'Sayı|Konu|Geliş|Son gün|Sorumlu|Durum', 5], son: 'my' });

  k = 'Veli ve OAB';
  S(k, 'veli_davet', 'Veli toplantısı duyurusu', 'VELİ TOPLANTISI DUYURUSU',
    'top_tarih:Toplantı tarihi:date|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|' + TAR,
    { p: ['Sayın Velimiz,', 'Okulumuz veli toplantısı {top_tarih} günü saat {saat} de {yer} yapılacaktır. Toplantıya katılımınızı rica ederim.'],
      ek: function (p, f) { return TALA.gundemBlok(TALA.lines(f.gundem)); } });
  S(k, 'oab_genel', 'OAB genel kurul duyurusu', 'OKUL-AİLE BİRLİĞİ GENEL KURUL DUYURUSU',
    'top_tarih:Toplantı tarihi:date|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|' + TAR,
    { kv: 'top_tarih,saat,yer', p: ['Okul-Aile Birliği genel kurul toplantısı aşağıdaki gündemle yapılacaktır. Çoğunluk sağlanamazsa ikinci toplantı bir hafta sonra aynı yer ve saatte yapılacaktır.'],
      ek: function (p, f) { return TALA.gundemBlok(TALA.lines(f.gundem)); }, son: 'mudur' });
  S(k, 'oab_cagri', 'OAB genel kurul çağrısı (velilere)', 'OKUL-AİLE BİRLİĞİ GENEL KURUL ÇAĞRISI',
    'top_tarih:Toplantı tarihi:date|saat:Saat|yer:Yer|' + TAR,
    { p: ['Sayın Velimiz,', 'Okul-Aile Birliği genel kurul toplantısı {top_tarih} günü saat {saat} de {yer} yapılacaktır. Okulumuzun gelişimine katkı sağlamak üzere katılımınızı rica ederim.'] });
  S(k, 'oab_gktut', 'OAB genel kurul toplantı tutanağı', 'OKUL-AİLE BİRLİĞİ GENEL KURUL TOPLANTI TUTANAĞI',
    TAR + '|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Divan (her satıra bir):area',
    { kv: 'tarih,saat,yer', build: H.tutanak });
  S(k, 'oab_yktut', 'OAB yönetim kurulu karar tutanağı', 'OKUL-AİLE BİRLİĞİ YÖNETİM KURULU KARAR TUTANAĞI',
    'karar_no:Karar no|' + TAR + '|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Yönetim kurulu üyeleri (her satıra bir):area',
    { kv: 'karar_no,tarih', build: H.tutanak });
  S(k, 'oab_bagis', 'Bağış alındı belgesi (makbuz)', 'BAĞIŞ ALINDI BELGESİ',
    'bagisci:Bağışçı|tutar:Tutar / bağışın cinsi|makbuz:Makbuz no|' + TAR,
    { kv: 'bagisci,tutar,makbuz,tarih', p: ['Yukarıda adı yazılı bağışçıdan belirtilen bağış Okul-Aile Birliği adına teslim alınmıştır.'], son: ['imza:bagisci', 'mudur'] });
  S(k, 'oab_gelir', 'Gelir-gider özet tablosu', 'OKUL-AİLE BİRLİĞİ GELİR-GİDER ÖZET TABLOSU',
    'donem:Dönem|gelir:Gelirler (açıklama - tutar, her satıra bir):area|gider:Giderler (açıklama - tutar, her satıra bir):area|' + TAR,
    { kv: 'donem,tarih', build: H.oabGelir });
  S(k, 'oab_denetim', 'Denetleme kurulu raporu', 'OKUL-AİLE BİRLİĞİ DENETLEME KURULU RAPORU',
    'donem:Denetlenen dönem|sonuc:Denetim sonucu:area|uyeler:Denetleme kurulu (her satıra bir):area|' + TAR,
    { kv: 'donem,tarih', p: ['Birliğin gelir-gider belgeleri, karar defteri ve banka kayıtları incelenmiştir.', 'Sonuç: {sonuc}'], son: 'imza:uyeler' });

  k = 'Pansiyon';
  S(k, 'pan_nobet', 'Belletmen nöbet çizelgesi (aylık)', 'BELLETMEN NÖBET ÇİZELGESİ',
    'ay:Ay|liste:Nöbetler (tarih - belletmen öğretmen, her satıra bir):area|' + TAR,
    { kv: 'ay,tarih', tab: ['liste', 'S.No|Tarih|Belletmen öğretmen|İmza', 31], son: 'olur' });
  S(k, 'pan_yoklama', 'Pansiyon gece yoklama ve mevcut çizelgesi', 'PANSİYON GECE YOKLAMA VE MEVCUT ÇİZELGESİ',
    'gece:Gece|liste:Yoklama (oda - mevcut - yok - izinli, her satıra bir):area|belletmen:Belletmen öğretmen|' + TAR,
    { kv: 'gece,tarih', tab: ['liste', 'Oda|Mevcut|Yok|İzinli', 10], son: 'imza:belletmen' });
  S(k, 'pan_kurul', 'Pansiyon öğrenci temsilcileri / pansiyon toplantı tutanağı', 'PANSİYON TOPLANTI TUTANAĞI',
    TAR + '|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Katılanlar (her satıra bir):area',
    { kv: 'tarih,saat,yer', build: H.tutanak });

  k = 'Evde Eğitim ve Destek Eğitim Odası';
  S(k, 'evde_gorev', 'Evde eğitim öğretmen görevlendirme oluru', 'EVDE EĞİTİM ÖĞRETMEN GÖREVLENDİRME',
    'ogr:Öğrenci|sure:Eğitim süresi|liste:Öğretmenler (Ad Soyad - ders - haftalık saat, her satıra bir):area|' + TAR,
    { kv: 'ogr,sure', p: ['Evde eğitim hizmetinden yararlanması uygun görülen öğrenci {ogr} için aşağıda adı geçen öğretmenlerin görevlendirilmesi hususunu olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Ad Soyad|Ders|Haftalık saat', 4] });
  S(k, 'deo_acilis', 'Destek eğitim odası açılış / ders dağılımı oluru', 'DESTEK EĞİTİM ODASI AÇILIŞ VE DERS DAĞILIMI',
    'liste:Ders dağılımı (öğrenci - ders - öğretmen - haftalık saat, her satıra bir):area|' + TAR,
    { p: ['Okulumuzda destek eğitim odası açılması ve ders dağılımının aşağıdaki gibi yapılması hususunu olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Öğrenci|Ders|Öğretmen|Haftalık saat', 6] });

  k = 'Okulum Temiz ve Sıfır Atık';
  S(k, 'ot_ekip', 'Okulum Temiz / Sıfır Atık ekibi görevlendirme', 'OKULUM TEMİZ / SIFIR ATIK EKİBİ',
    'liste:Ekip (Ad Soyad - görevi, her satıra bir):area|' + TAR,
    { p: ['Okulumuzda {yil} eğitim-öğretim yılında temizlik, hijyen ve sıfır atık çalışmalarını yürütmek üzere ekibin aşağıdaki gibi oluşturulması hususunu olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Ad Soyad|Görevi', 6] });
  S(k, 'ot_kontrol', 'Okulum Temiz – temizlik ve hijyen kontrol çizelgesi', 'TEMİZLİK VE HİJYEN KONTROL ÇİZELGESİ',
    'alan:Alan|ay:Ay|liste:Kontroller (tarih - saat - kontrol eden - açıklama, her satıra bir):area|' + TAR,
    { kv: 'alan,ay', tab: ['liste', 'S.No|Tarih|Saat|Kontrol eden|Açıklama|İmza', 15], son: 'my' });
  S(k, 'ot_eylem', 'Okulum Temiz – yıllık eylem planı', 'OKULUM TEMİZ YILLIK EYLEM PLANI',
    'liste:Eylemler (eylem - sorumlu - zaman, her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: ['liste', 'S.No|Eylem|Sorumlu|Zaman', 10], son: 'uygun' });
  S(k, 'sa_plan', 'Sıfır Atık – okul atık yönetim planı', 'SIFIR ATIK OKUL ATIK YÖNETİM PLANI',
    'liste:Atık türleri (atık türü - toplama yeri - teslim edilen kurum, her satıra bir):area|sorumlu:Sorumlu|' + TAR,
    { kv: 'sorumlu,tarih', tab: ['liste', 'S.No|Atık türü|Toplama yeri|Teslim edilen kurum', 6], son: 'uygun' });
  S(k, 'sa_kayit', 'Sıfır Atık – aylık atık miktar kayıt formu', 'SIFIR ATIK AYLIK ATIK MİKTAR KAYIT FORMU',
    'ay:Ay|liste:Atıklar (atık türü - miktar kg, her satıra bir):area|' + TAR,
    { kv: 'ay,tarih', build: H.saKayit });

  k = 'Aylık Raporlar';
  S(k, 'idare_aylik', 'İdare aylık faaliyet özeti (Maarif Modeli)', 'İDARE AYLIK FAALİYET ÖZETİ',
    'ay:Ay:select:Eylül,Ekim,Kasım,Aralık,Ocak,Şubat,Mart,Nisan,Mayıs,Haziran|egitim:Eğitim-öğretim çalışmaları (her satıra bir):area|diger:Diğer faaliyetler (her satıra bir):area|sorun:Sorunlar (her satıra bir):area|plan:Gelecek ay planı (her satıra bir):area|' + TAR,
    { dyn: 'aylik', build: H.idareAylik });

  k = 'Kantin';
  S(k, 'kantin_den', 'Kantin aylık denetim tutanağı', 'KANTİN AYLIK DENETİM TUTANAĞI',
    'isletmeci:İşletmeci|ay:Ay|uygun:Uygun bulunan maddeler (her satıra bir):area|aciklama:Açıklama:area|uyeler:Denetim ekibi (her satıra bir):area|' + TAR,
    { dyn: 'kantin', kv: 'isletmeci,ay,tarih', build: H.kantinDen });
  S(k, 'kantin_fiyat', 'Kantin fiyat listesi onayı', 'KANTİN FİYAT LİSTESİ',
    'liste:Ürünler (ürün - fiyat, her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: ['liste', 'S.No|Ürün|Fiyatı (₺)', 15], son: 'olur' });
  S(k, 'kantin_uyari', 'Kantin uygunsuzluk bildirimi', 'KANTİN UYGUNSUZLUK BİLDİRİMİ',
    'isletmeci:İşletmeci|uygunsuz:Tespit edilen uygunsuzluklar:area|sure:Giderme süresi|' + TAR,
    { p: ['Sayın {isletmeci},', 'Okulumuz kantininde yapılan denetimde "{uygunsuz}" tespit edilmiştir. Belirtilen uygunsuzlukların {sure} içinde giderilmesini rica ederim.'] });

  k = 'Taşıma ve Servis';
  S(k, 'servis_den', 'Servis aracı denetim tutanağı', 'SERVİS ARACI DENETİM TUTANAĞI',
    'plaka:Plaka|sofor:Şoför|rehber:Rehber personel|sonuc:Denetim sonucu:area|uyeler:Denetim ekibi (her satıra bir):area|' + TAR,
    { kv: 'plaka,sofor,rehber,tarih', p: ['Aracın belgeleri, donanımı ve güvenlik gereçleri kontrol edilmiştir.', 'Sonuç: {sonuc}'], son: 'imza:uyeler' });
  S(k, 'servis_liste', 'Servis öğrenci listesi', 'SERVİS ÖĞRENCİ LİSTESİ',
    'plaka:Plaka|guzergah:Güzergâh|liste:Öğrenciler (Ad Soyad - sınıf - adres, her satıra bir):area|' + TAR,
    { kv: 'plaka,guzergah,tarih', tab: ['liste', 'S.No|Ad Soyad|Sınıfı|Adres', 16], son: 'my' });

  k = 'Okul Sağlığı';
  S(k, 'saglik_tarama', 'Sağlık taraması/ aşı bilgilendirme ve veli onayı', 'SAĞLIK TARAMASI / AŞI BİLGİLENDİRME VE VELİ ONAYI',
    'konu:Tarama/aşı|uygulama_tarih:Uygulama tarihi:date|kurum:Uygulayan kurum|ogrenci:Öğrenci|' + TAR,
    { kv: 'konu,uygulama_tarih,kurum,ogrenci', p: ['Okulumuzda {uygulama_tarih} tarihinde {kurum} tarafından "{konu}" uygulaması yapılacaktır.', 'Velisi bulunduğum öğrencinin uygulamaya katılmasına  □ izin veriyorum  □ izin vermiyorum.'], son: 'veli' });
  S(k, 'ilac_kayit', 'Revir ilaç/ müdahale kayıt çizelgesi', 'REVİR İLAÇ / MÜDAHALE KAYIT ÇİZELGESİ',
    'ay:Ay|liste:Kayıtlar (tarih - öğrenci - yapılan müdahale - yapan, her satıra bir):area|' + TAR,
    { kv: 'ay,tarih', tab: ['liste', 'S.No|Tarih|Öğrenci|Yapılan müdahale|Yapan', 15], son: 'my' });
  S(k, 'ilkyardim', 'İlk yardım ekibi ve dolap kontrol listesi', 'İLK YARDIM EKİBİ VE DOLAP KONTROL LİSTESİ',
    'ekip:İlk yardım ekibi (her satıra bir):area|liste:Dolap malzemeleri (malzeme - adet - son kullanma, her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: [['ekip', 'S.No|Ad Soyad', 4, 'İLK YARDIM EKİBİ'], ['liste', 'S.No|Malzeme|Adet|Son kullanma', 12, 'DOLAP KONTROLÜ']], son: 'my' });

  k = 'Rehberlik';
  S(k, 'ram_sevk', "RAM'a yönlendirme üst yazısı", "RAM'A YÖNLENDİRME",
    'ogr:Öğrenci|sinif:Sınıfı|ram:Rehberlik ve Araştırma Merkezi|neden:Yönlendirme nedeni:area|' + TAR,
    { p: ['{ram} MÜDÜRLÜĞÜNE', 'Okulumuz {sinif} sınıfı öğrencisi {ogr}, "{neden}" nedeniyle eğitsel değerlendirme ve tanılama için merkezinize yönlendirilmiştir.', 'Gereğini rica ederim.'],
      ek: function () { return [{ t: 'h2', x: 'EKLER' }, { t: 'ol', items: ['Öğrenci gözlem formu', 'Veli başvuru formu'] }]; } });
  S(k, 'gorusme_kayit', 'Görüşme kayıt formu', 'GÖRÜŞME KAYIT FORMU',
    'gorusulen:Görüşülen|' + TAR + '|konu:Konu|ozet:Görüşme özeti:area|sonuc:Sonuç ve yapılacaklar:area|gorusen:Görüşmeyi yapan',
    { kv: 'gorusulen,tarih,konu', p: ['Görüşme özeti: {ozet}', 'Sonuç ve yapılacaklar: {sonuc}'], son: 'imza:gorusen' });
  S(k, 'bep_tutanak', 'BEP birimi toplantı tutanağı', 'BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI BİRİMİ TOPLANTI TUTANAĞI',
    TAR + '|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Birim üyeleri (her satıra bir):area',
    { kv: 'tarih,saat,yer', build: H.tutanak });
  S(k, 'rehber_rapor', 'Rehberlik dönem/ yıl sonu raporu', 'REHBERLİK DÖNEM / YIL SONU RAPORU',
    'donem:Dönem|calismalar:Yapılan çalışmalar (her satıra bir):area|oneriler:Öneriler (her satıra bir):area|hazirlayan:Hazırlayan|' + TAR,
    { kv: 'donem,tarih', ek: function (p, f) {
      var c = TALA.lines(f.calismalar), o = TALA.lines(f.oneriler);
      return [{ t: 'h2', x: 'YAPILAN ÇALIŞMALAR' }, { t: 'ol', items: c.length ? c : [TALA.CIZGI] }, { t: 'h2', x: 'ÖNERİLER' }, { t: 'ol', items: o.length ? o : [TALA.CIZGI] }];
    }, son: ['imza:hazirlayan', 'uygun'] });

  k = 'İşletmede Mesleki Eğitim';
  S(k, 'staj_denetim', 'İşletme denetim (koordinatör) formu', 'İŞLETME DENETİM FORMU',
    'isletme:İşletme|koord:Koordinatör öğretmen|liste:Öğrenciler (Ad Soyad - alan - devam durumu, her satıra bir):area|gozlem:Gözlemler:area|' + TAR,
    { kv: 'isletme,koord,tarih', p: ['Gözlemler: {gozlem}'], tab: ['liste', 'S.No|Ad Soyad|Alan/dal|Devam durumu', 6], son: ['imza:koord', 'my'] });
  S(k, 'staj_koord', 'Koordinatör öğretmen görevlendirmesi', 'KOORDİNATÖR ÖĞRETMEN GÖREVLENDİRMESİ',
    'liste:Görevlendirmeler (öğretmen - işletmeler - gün, her satıra bir):area|' + TAR,
    { p: ['İşletmelerde mesleki eğitim gören öğrencilerin izlenmesi için aşağıda adı geçen öğretmenlerin koordinatör olarak görevlendirilmesi hususunu olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Öğretmen|İşletmeler|Koordinatörlük günü', 5] });
  S(k, 'staj_devam', 'İşletme devam çizelgesi', 'İŞLETME DEVAM ÇİZELGESİ',
    'isletme:İşletme|ay:Ay|liste:Öğrenciler (her satıra bir):area|' + TAR,
    { kv: 'isletme,ay', build: H.stajDevam });
  S(k, 'staj_liste', 'İşletme öğrenci listesi', 'İŞLETME ÖĞRENCİ LİSTESİ',
    'liste:Öğrenciler (Ad Soyad - sınıf - işletme - usta öğretici, her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: ['liste', 'S.No|Ad Soyad|Sınıfı|İşletme|Usta öğretici', 15], son: 'my' });

  k = 'Personel ve Ücretli Öğretmen';
  S(k, 'ucretli_onay', 'Ücretli öğretmen görevlendirme onayı', 'ÜCRETLİ ÖĞRETMEN GÖREVLENDİRME',
    'ad:Ad Soyad|ders:Ders|saat:Haftalık ders saati|bas_tarih:Başlama tarihi:date|' + TAR,
    { kv: 'ad,ders,saat,bas_tarih', p: ['Okulumuzda boş bulunan {ders} dersi için yukarıda bilgileri yazılı kişinin {bas_tarih} tarihinden itibaren ek ders ücreti karşılığında görevlendirilmesi hususunu olurlarınıza arz ederim.'] });
  S(k, 'ucretli_bas', 'Göreve başlama yazısı', 'GÖREVE BAŞLAMA',
    'ad:Ad Soyad|ders:Ders|bas_tarih:Başlama tarihi:date|kurum:Gönderilen makam|' + TAR,
    { p: ['{kurum}', 'Okulumuzda ücretli öğretmen olarak görevlendirilen {ad}, {bas_tarih} tarihinde {ders} dersi öğretmeni olarak görevine başlamıştır.', 'Bilgilerinizi rica ederim.'] });
  S(k, 'ucretli_ayr', 'Görevden ayrılış yazısı', 'GÖREVDEN AYRILIŞ',
    'ad:Ad Soyad|ders:Ders|ayr_tarih:Ayrılış tarihi:date|kurum:Gönderilen makam|' + TAR,
    { p: ['{kurum}', 'Okulumuzda ücretli öğretmen olarak görev yapan {ad}, {ayr_tarih} tarihi itibarıyla görevinden ayrılmıştır.', 'Bilgilerinizi rica ederim.'] });
  S(k, 'ekders_puantaj', 'Ek ders puantaj çizelgesi (ön kontrol)', 'EK DERS PUANTAJ ÇİZELGESİ (ÖN KONTROL)',
    'ay:Ay|liste:Öğretmenler (Ad Soyad - maaş karşılığı - ek ders - toplam, her satıra bir):area|' + TAR,
    { kv: 'ay,tarih', tab: ['liste', 'S.No|Ad Soyad|Maaş karşılığı|Ek ders|Toplam', 10], son: ['my', 'uygun'] });
  S(k, 'ogretmen_liste', 'Öğretmen listesi', 'ÖĞRETMEN LİSTESİ',
    'liste:Öğretmenler (Ad Soyad - branş - telefon, her satıra bir):area|' + TAR,
    { dyn: 'ogretmen', kv: 'tarih', tab: ['liste', 'S.No|Ad Soyad|Branşı|Telefon', 20], son: 'my' });
})(MT);
