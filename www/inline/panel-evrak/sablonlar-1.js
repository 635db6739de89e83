// Panel templates, first half: staff duties, boards, duty rota, exams, trips, special days,
// projects, discipline, finance. Data for MT.S; the computed ones take their builder from MT.H.
(function (M) {
  'use strict';
  var S = M.S, H = M.H;
  var TAR = 'tarih:Tarih:date';
  var BILGI = 'Bilgilerinizi ve gereğini rica ederim.';

  var k = 'Görevlendirme';
  S(k, 'gorev', 'Görev tebliğ yazısı (toplu)', 'GÖREV TEBLİĞİ',
    'konu:Görev|liste:Görevliler (Ad Soyad - görev, her satıra bir):area|dayanak:Dayanak|' + TAR,
    { kv: 'konu,dayanak,tarih', p: ['Aşağıda adı geçen personel {yil} eğitim-öğretim yılında "{konu}" görevinde görevlendirilmiştir.', 'Görevin mevzuata uygun olarak yürütülmesi hususunda bilgilerinizi ve gereğini rica ederim.'],
      tab: ['liste', 'S.No|Ad Soyad|Görev|Tebliğ alan (imza)', 8], son: 'mudur' });
  S(k, 'tebellug', 'Tebliğ-tebellüğ çizelgesi', 'TEBLİĞ-TEBELLÜĞ ÇİZELGESİ',
    'konu:Tebliğ edilen yazı/konu|liste:Personel (Ad Soyad - unvan, her satıra bir):area|' + TAR,
    { kv: 'konu,tarih', p: ['Yukarıda konusu yazılı evrak aşağıda adı geçen personele tebliğ edilmiştir.'],
      tab: ['liste', 'S.No|Ad Soyad|Unvan|Tebellüğ tarihi|İmza', 15], son: 'my' });
  S(k, 'gorev_dag', 'Müdür yardımcıları görev dağılımı', 'MÜDÜR YARDIMCILARI GÖREV DAĞILIMI',
    'liste:Görev dağılımı (Ad Soyad - alanlar - görevler, her satıra bir):area|' + TAR,
    { dyn: 'gorevdag', kv: 'tarih', p: ['{yil} eğitim-öğretim yılında okulumuz müdür yardımcılarının görev alanları ve görevleri aşağıda gösterilmiştir.'],
      tab: ['liste', 'S.No|Ad Soyad|Görev alanları|Görevler', 3], son: ['imza:liste', 'olur'] });
  S(k, 'gorev_tanim', 'Müdür yardımcısı görev tanımı', 'MÜDÜR YARDIMCISI GÖREV TANIMI',
    'kisi:Ad Soyad|unvan:Unvan|alanlar:Görev alanları (her satıra bir):area|gorevler:Görevler (her satıra bir):area|' + TAR,
    { dyn: 'gorevtanim', kv: 'kisi,unvan,tarih', build: H.gorevTanim });

  k = 'Kurul ve Komisyon';
  S(k, 'kurul_olur', 'Kurul/komisyon oluşturma oluru', 'KURUL / KOMİSYON OLUŞTURMA',
    'kurul:Kurul/komisyon adı|dayanak:Dayanak|uyeler:Üyeler (Ad Soyad - görev, her satıra bir):area|' + TAR,
    { kv: 'kurul,dayanak', p: ['{dayanak} gereğince okulumuzda {yil} eğitim-öğretim yılında görev yapmak üzere "{kurul}" aşağıda adı geçen personelden oluşturulması hususunu olurlarınıza arz ederim.'],
      tab: ['uyeler', 'S.No|Ad Soyad|Kuruldaki görevi', 5] });
  S(k, 'tutanak', 'Kurul toplantı tutanağı', 'KURUL TOPLANTI TUTANAĞI',
    'kurul:Kurul/komisyon|' + TAR + '|saat:Saat|yer:Yer|gundem:Gündem (her satıra bir):area|kararlar:Kararlar (her satıra bir):area|uyeler:Katılanlar (her satıra bir):area',
    { kv: 'kurul,tarih,saat,yer', build: H.tutanak });
  S(k, 'sok_takip', 'Şube öğretmenler kurulu takip çizelgesi', 'ŞUBE ÖĞRETMENLER KURULU TAKİP ÇİZELGESİ',
    'liste:Kurullar (sınıf - rehber öğretmen - dönem - tarih - durum, her satıra bir):area|' + TAR,
    { dyn: 'sok', kv: 'tarih', tab: ['liste', 'S.No|Sınıf|Sınıf rehber öğretmeni|Dönem|Toplantı tarihi|Durum', 10], son: 'my' });

  k = 'Nöbet';
  S(k, 'nobet', 'Haftalık nöbet çizelgesi', 'HAFTALIK NÖBET ÇİZELGESİ',
    'hafta:Hafta|nobetci_my:Nöbetçi müdür yardımcısı|liste:Nöbet yerleri (yer - Pazartesi - Salı - Çarşamba - Perşembe - Cuma, her satıra bir):area|' + TAR,
    { dyn: 'nobet', kv: 'hafta,tarih', p: ['Nöbetçi müdür yardımcısı: {nobetci_my}'],
      tab: ['liste', 'Nöbet yeri|Pazartesi|Salı|Çarşamba|Perşembe|Cuma', 6], son: 'olur' });
  S(k, 'nobet_degis', 'Nöbet değişim dilekçesi', 'NÖBET DEĞİŞİM DİLEKÇESİ',
    'ad:Dilekçe sahibi|nobet_tarih:Nöbet günü:date|yer:Nöbet yeri|yerine:Yerine nöbet tutacak öğretmen|gerekce:Gerekçe:area|' + TAR,
    { p: ['{okul} MÜDÜRLÜĞÜNE', '{nobet_tarih} tarihindeki {yer} nöbetimi "{gerekce}" nedeniyle tutamayacağımdan, bu nöbetin {yerine} tarafından tutulması hususunda gereğini arz ederim.', 'Tarih: {tarih}', 'Dilekçe sahibi: {ad}', 'Nöbeti devralan: {yerine}'] });
  S(k, 'nobetci_ogr', 'Nöbetçi öğrenci çizelgesi', 'NÖBETÇİ ÖĞRENCİ ÇİZELGESİ',
    'hafta:Hafta|liste:Nöbetçi öğrenciler (gün - sınıf - öğrenciler, her satıra bir):area|' + TAR,
    { dyn: 'nobetogr', kv: 'hafta,tarih', tab: ['liste', 'Gün|Sınıf|Öğrenciler', 5], son: 'my' });

  k = 'Sınavlar';
  S(k, 'sor_takvim', 'Sorumluluk sınavı takvimi ve komisyonlar', 'SORUMLULUK SINAVI TAKVİMİ VE KOMİSYONLAR',
    'donem:Sınav dönemi|liste:Sınavlar (ders - tarih - saat - yer - komisyon üyeleri, her satıra bir):area|' + TAR,
    { kv: 'donem,tarih', p: ['Okulumuzda yapılacak sorumluluk sınavlarının takvimi ve sınav komisyonları aşağıda gösterilmiştir.'],
      tab: ['liste', 'S.No|Ders|Tarih|Saat|Yer|Komisyon üyeleri', 8], son: 'olur' });
  S(k, 'sor_tutanak', 'Sorumluluk sınavı sonuç tutanağı', 'SORUMLULUK SINAVI SONUÇ TUTANAĞI',
    'ders:Ders|sinav_tarih:Sınav tarihi:date|ogr:Öğrenciler (Ad Soyad - no - puan, her satıra bir):area|uyeler:Komisyon üyeleri (her satıra bir):area|' + TAR,
    { kv: 'ders,sinav_tarih', p: ['{sinav_tarih} tarihinde yapılan {ders} dersi sorumluluk sınavının sonuçları aşağıda gösterilmiştir.'],
      tab: ['ogr', 'S.No|Ad Soyad|Okul no|Puan', 10], son: 'imza:uyeler' });
  S(k, 'gozetmen', 'Ortak yazılı gözetmen çizelgesi', 'ORTAK YAZILI SINAV GÖZETMEN ÇİZELGESİ',
    'sinav:Sınav|liste:Gözetmenler (tarih - saat - salon - gözetmen, her satıra bir):area|' + TAR,
    { kv: 'sinav,tarih', tab: ['liste', 'S.No|Tarih|Saat|Salon|Gözetmen|İmza', 10], son: 'olur' });

  k = 'Sosyal Etkinlik ve Gezi';
  S(k, 'gezi_plan', 'Gezi planı', 'GEZİ PLANI',
    'yer:Gezi yeri|amac:Amaç:area|gezi_tarih:Gezi tarihi:date|sorumlu:Sorumlu öğretmen(ler)|arac:Ulaşım|sinif:Katılan sınıflar|' + TAR,
    { kv: 'yer,gezi_tarih,sinif,sorumlu,arac', p: ['Amaç: {amac}', 'Gezi; okul dışı etkinlik mevzuatına uygun olarak, velilerin yazılı izni alınmış öğrencilerle ve görevli öğretmenlerin gözetiminde yapılacaktır.'],
      son: ['imza:sorumlu', 'olur'] });
  S(k, 'gezi_izin', 'Veli izin (muvafakat) belgesi', 'VELİ İZİN (MUVAFAKAT) BELGESİ',
    'yer:Gezi yeri|gezi_tarih:Gezi tarihi:date|ogrenci:Öğrenci adı soyadı|sinif:Sınıfı|' + TAR,
    { kv: 'yer,gezi_tarih,ogrenci,sinif', p: ['Velisi bulunduğum yukarıda bilgileri yazılı öğrencinin {gezi_tarih} tarihinde {yer} gezisine katılmasına izin veriyorum.'],
      son: 'veli' });
  S(k, 'gezi_liste', 'Gezi öğrenci listesi', 'GEZİ ÖĞRENCİ LİSTESİ',
    'yer:Gezi yeri|gezi_tarih:Gezi tarihi:date|liste:Öğrenciler (Ad Soyad - sınıf - veli telefonu, her satıra bir):area|' + TAR,
    { kv: 'yer,gezi_tarih', tab: ['liste', 'S.No|Ad Soyad|Sınıfı|Veli telefonu', 20], son: ['my', 'olur'] });
  S(k, 'sek_plan', 'Sosyal Etkinlikler Kurulu yıllık planı', 'SOSYAL ETKİNLİKLER KURULU YILLIK ÇALIŞMA PLANI',
    'liste:Etkinlikler (ay - etkinlik - sorumlu, her satıra bir):area|uyeler:Kurul üyeleri (her satıra bir):area|' + TAR,
    { kv: 'tarih', tab: ['liste', 'S.No|Ay|Etkinlik|Sorumlu', 10], son: ['imza:uyeler', 'uygun'] });
  S(k, 'toplum', 'Toplum hizmeti çalışma kaydı', 'TOPLUM HİZMETİ ÇALIŞMA KAYDI',
    'calisma:Çalışmanın adı|sorumlu:Sorumlu öğretmen|liste:Katılan öğrenciler (her satıra bir):area|saat:Süre (saat)|' + TAR,
    { kv: 'calisma,sorumlu,saat,tarih', tab: ['liste', 'S.No|Ad Soyad|Çalışma süresi|İmza', 10], son: 'imza:sorumlu' });
  S(k, 'kulup_liste', 'Kulüp öğrenci listesi', 'KULÜP ÖĞRENCİ LİSTESİ',
    'kulup:Kulüp|danisman:Danışman öğretmen|liste:Öğrenciler (no - Ad Soyad - sınıf, her satıra bir):area|' + TAR,
    { kv: 'kulup,danisman,tarih', tab: ['liste', 'S.No|Okul no|Ad Soyad|Sınıfı', 20], son: 'imza:danisman' });

  k = 'Belirli Gün ve Haftalar';
  S(k, 'bgh_prog', 'Belirli gün/hafta kutlama programı', 'BELİRLİ GÜN VE HAFTA KUTLAMA PROGRAMI',
    'gun:Belirli gün/hafta|' + TAR + '|yer:Yer|liste:Program akışı (her satıra bir):area|sorumlu:Sorumlu öğretmen(ler)',
    { kv: 'gun,tarih,yer,sorumlu', tab: ['liste', 'S.No|Program akışı', 8, 'PROGRAM'], son: 'uygun' });
  S(k, 'toren_tut', 'Belirli gün etkinlik raporu (tutanak)', 'BELİRLİ GÜN ETKİNLİK RAPORU',
    'gun:Belirli gün/hafta|' + TAR + '|etkinlik:Yapılan etkinlikler:area|katilim:Katılım|sorumlu:Sorumlu öğretmen(ler) (her satıra bir):area',
    { kv: 'gun,tarih,katilim', p: ['{gun} kapsamında okulumuzda yapılan etkinlikler: {etkinlik}', 'İşbu rapor tarafımızca düzenlenmiştir.'], son: 'imza:sorumlu' });
  S(k, 'bgh_yillik', 'Belirli gün ve haftalar yıllık görev dağılımı', 'BELİRLİ GÜN VE HAFTALAR YILLIK GÖREV DAĞILIMI',
    'liste:Günler (tarih - belirli gün - sorumlu, her satıra bir):area|' + TAR,
    { dyn: 'bgh', kv: 'tarih', tab: ['liste', 'S.No|Tarihi|Belirli gün/hafta|Sorumlu', 20], son: 'olur' });

  k = 'Projeler';
  S(k, 'proje_olur', 'Proje görevlendirme oluru (4006/eTwinning/Erasmus+)', 'PROJE GÖREVLENDİRME',
    'proje:Proje adı|program:Program|liste:Görevliler (Ad Soyad - projedeki görevi, her satıra bir):area|sure:Proje süresi|' + TAR,
    { kv: 'proje,program,sure', p: ['Okulumuzda {yil} eğitim-öğretim yılında yürütülecek "{proje}" projesinde aşağıda adı geçen öğretmenlerin görevlendirilmesi hususunu olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Ad Soyad|Projedeki görevi', 5] });
  S(k, 'fuar_prog', 'Bilim fuarı programı', 'BİLİM FUARI PROGRAMI',
    'fuar:Fuar adı|' + TAR + '|yer:Yer|liste:Sergilenecek projeler (proje - öğrenciler - danışman, her satıra bir):area',
    { kv: 'fuar,tarih,yer', tab: ['liste', 'S.No|Proje|Öğrenciler|Danışman öğretmen', 10], son: 'uygun' });

  k = 'Disiplin';
  var OGR = 'ogr:Öğrenci (ad soyad)|sinif:Sınıfı|no:Okul no|';
  S(k, 'dis_olay', 'Olay tespit tutanağı', 'OLAY TESPİT TUTANAĞI',
    OGR + 'olay_tarih:Olay tarihi:date|saat:Saat|yer:Yer|olay:Olayın anlatımı:area|tanik:Tanıklar (her satıra bir):area|' + TAR,
    { kv: 'ogr,sinif,no,olay_tarih,saat,yer', p: ['Olayın anlatımı: {olay}', 'İşbu tutanak olay yerinde birlikte düzenlenerek imza altına alınmıştır.'], son: 'imza:tanik' });
  S(k, 'dis_savunma', 'Savunmaya çağrı yazısı', 'SAVUNMAYA ÇAĞRI',
    OGR + 'olay:Davranış:area|son_gun:Savunma son günü:date|' + TAR,
    { p: ['Sayın {ogr},', 'Okulumuzda {sinif} sınıfında {no} numarada kayıtlı öğrencisiniz. "{olay}" davranışınız hakkında disiplin soruşturması başlatılmıştır.', 'Savunmanızı {son_gun} tarihine kadar yazılı olarak okul müdürlüğüne vermeniz, aksi hâlde savunma hakkınızdan vazgeçmiş sayılacağınız hususunda bilgilerinizi rica ederim.'] });
  S(k, 'dis_veli', 'Veliye karar bildirimi', 'DİSİPLİN KARARI BİLDİRİMİ',
    OGR + 'veli:Veli adı soyadı|karar:Verilen karar|karar_tarih:Karar tarihi:date|' + TAR,
    { p: ['Sayın {veli},', 'Velisi bulunduğunuz {sinif} sınıfı {no} numaralı öğrenci {ogr} hakkında okulumuz öğrenci davranışlarını değerlendirme kurulunca {karar_tarih} tarihinde "{karar}" kararı verilmiştir.', 'Karara tebliğ tarihinden itibaren mevzuatta belirtilen süre içinde itiraz edilebilir. Bilgilerinizi rica ederim.'] });
  S(k, 'dis_dizi', 'Disiplin dosyası dizi pusulası', 'DİSİPLİN DOSYASI DİZİ PUSULASI',
    OGR + 'liste:Dosyadaki belgeler (belge - tarih - sayfa, her satıra bir):area|' + TAR,
    { kv: 'ogr,sinif,no,tarih', tab: ['liste', 'S.No|Belgenin adı|Tarihi|Sayfa', 12], son: 'my' });
  S(k, 'dk_toplanti', 'Disiplin seti 1 – Kurul toplantı çağrısı (üyelere)', 'ÖĞRENCİ DAVRANIŞLARINI DEĞERLENDİRME KURULU TOPLANTI ÇAĞRISI',
    'uyeler:Kurul üyeleri (her satıra bir):area|top_tarih:Toplantı tarihi:date|saat:Saat|yer:Yer|ogr:Öğrenci|' + TAR,
    { p: ['Sayın Kurul Üyesi,', 'Öğrenci {ogr} hakkındaki disiplin dosyasının görüşülmesi için kurul {top_tarih} günü saat {saat} de {yer} toplanacaktır.', 'Toplantıya katılmanızı rica ederim.'], tab: ['uyeler', 'S.No|Ad Soyad|Tebellüğ imzası', 5] });
  S(k, 'dk_cagri', 'Disiplin seti 2 – Öğrenciye kurula çağrı ve savunma isteği', 'KURULA ÇAĞRI VE SAVUNMA İSTEĞİ',
    OGR + 'olay:Davranış:area|top_tarih:Kurul tarihi:date|saat:Saat|' + TAR,
    { p: ['Sayın {ogr},', 'Hakkınızdaki "{olay}" davranışı öğrenci davranışlarını değerlendirme kurulunca {top_tarih} günü saat {saat} de görüşülecektir. Sözlü savunmanızı vermek üzere velinizle birlikte kurulda bulunmanız, yazılı savunmanızı bu tarihe kadar vermeniz gerekmektedir.', 'Bilgilerinizi rica ederim.'], son: 'veli' });
  S(k, 'dk_savunma_tut', 'Disiplin seti 3 – Sözlü savunma tutanağı', 'SÖZLÜ SAVUNMA TUTANAĞI',
    OGR + 'savunma:Savunma metni:area|uyeler:Kurul üyeleri (her satıra bir):area|' + TAR,
    { kv: 'ogr,sinif,no,tarih', p: ['Öğrencinin kurul önünde verdiği sözlü savunma: {savunma}', 'İşbu tutanak öğrenciye okunmuş ve birlikte imza altına alınmıştır.'], son: ['veli', 'imza:uyeler'] });
  S(k, 'dk_karar', 'Disiplin seti 4 – Kurul karar tutanağı', 'ÖĞRENCİ DAVRANIŞLARINI DEĞERLENDİRME KURULU KARAR TUTANAĞI',
    OGR + 'olay:Davranış:area|ceza:Verilen ceza:select:Kınama,Okuldan kısa süreli uzaklaştırma,Okul değiştirme,Örgün eğitim dışına çıkarma|gun:Uzaklaştırma (gün)|gerekce:Gerekçe:area|uyeler:Kurul üyeleri (her satıra bir):area|' + TAR,
    { kv: 'ogr,sinif,no,tarih', build: H.dkKarar });
  S(k, 'dk_teblig', 'Disiplin seti 5 – Cezanın veliye/öğrenciye tebliği ve itiraz bilgisi', 'DİSİPLİN CEZASI TEBLİĞİ',
    OGR + 'veli:Veli adı soyadı|ceza:Verilen ceza|karar_tarih:Karar tarihi:date|' + TAR,
    { p: ['Sayın {veli},', 'Velisi bulunduğunuz öğrenci {ogr} hakkında kurulca {karar_tarih} tarihinde "{ceza}" cezası verilmiştir.', 'Bu karara tebliğ tarihinden itibaren mevzuatta belirtilen süre içinde yazılı olarak itiraz edilebilir. Bilgilerinizi rica ederim.'], son: 'veli' });
  S(k, 'dk_itiraz', 'Disiplin seti 6 – İtirazın üst kurula gönderilmesi', 'İTİRAZIN ÜST KURULA GÖNDERİLMESİ',
    OGR + 'kurum:Gönderilen makam|itiraz_tarih:İtiraz tarihi:date|ek:Ekler (her satıra bir):area|' + TAR,
    { p: ['{kurum} MÜDÜRLÜĞÜNE', 'Okulumuz öğrencisi {ogr} ({sinif}, no {no}) hakkında verilen disiplin cezasına velisince {itiraz_tarih} tarihinde itiraz edilmiştir. Disiplin dosyası ve itiraz dilekçesi ekte gönderilmiştir.', 'Gereğini arz ederim.'],
      ek: function (p, f) { var l = M.ilkSutun(f, 'ek'); return [{ t: 'h2', x: 'EKLER' }, { t: 'ol', items: l.length ? l : ['Disiplin dosyası', 'İtiraz dilekçesi'] }]; } });

  k = 'Mali İşler';
  S(k, 'luzum', 'İhtiyaç (lüzum) müzekkeresi', 'İHTİYAÇ (LÜZUM) MÜZEKKERESİ',
    'birim:İhtiyacı olan birim|liste:Malzemeler (malzeme - miktar - birim - açıklama, her satıra bir):area|' + TAR,
    { kv: 'birim,tarih', p: ['Aşağıda cinsi ve miktarı yazılı malzemelere ihtiyaç duyulmaktadır. Temini hususunda gereğini olurlarınıza arz ederim.'],
      tab: ['liste', 'S.No|Malzemenin cinsi|Miktarı|Birimi|Açıklama', 8] });
  S(k, 'yaklasik', 'Yaklaşık maliyet hesap cetveli', 'YAKLAŞIK MALİYET HESAP CETVELİ',
    'is:İşin adı|liste:Kalemler (malzeme - miktar - teklif 1 - teklif 2 - teklif 3, her satıra bir):area|uyeler:Komisyon üyeleri (her satıra bir):area|' + TAR,
    { kv: 'is,tarih', build: H.yaklasik });
  S(k, 'piyasa', 'Piyasa fiyat araştırma tutanağı', 'PİYASA FİYAT ARAŞTIRMA TUTANAĞI',
    'is:İşin adı|liste:Teklifler (firma - teklif tutarı, her satıra bir):area|uyeler:Komisyon üyeleri (her satıra bir):area|' + TAR,
    { kv: 'is,tarih', p: ['İdaremizce alınacak mal/hizmet için yapılan piyasa araştırmasında aşağıdaki teklifler alınmıştır.'],
      tab: ['liste', 'S.No|Firma|Teklif tutarı (₺)', 3], son: 'imza:uyeler' });
  S(k, 'muayene', 'Muayene ve kabul tutanağı', 'MUAYENE VE KABUL TUTANAĞI',
    'is:Alınan mal/hizmet|firma:Yüklenici|fatura:Fatura tarih/no|liste:Kalemler (malzeme - miktar, her satıra bir):area|uyeler:Komisyon üyeleri (her satıra bir):area|' + TAR,
    { kv: 'is,firma,fatura,tarih', p: ['Yukarıda bilgileri yazılı mal/hizmet komisyonumuzca muayene edilmiş, şartlara uygun olduğu görülerek kabul edilmiştir.'],
      tab: ['liste', 'S.No|Malzeme/hizmet|Miktarı', 5], son: ['imza:uyeler', 'uygun'] });
  S(k, 'odeme_kontrol', 'Ödeme emri belge kontrol listesi', 'ÖDEME EMRİ BELGE KONTROL LİSTESİ',
    'is:İşin adı|liste:Belgeler (belge - var/yok, her satıra bir):area|' + TAR,
    { kv: 'is,tarih', tab: ['liste', 'S.No|Belge|Durumu', 10], son: 'my' });
})(MT);
