// Letter collection of the official letters and petitions (YZ_DATA): four maps keyed by the letter's
// name. T body with placeholders, C category (missing: "Genel Yazışmalar"), D direction (missing:
// "ust"), H extra search words. Bodies are written in the app's own words; day counts, numbers and
// names the school must fill stay as dotted blanks.
var YZ_DATA = (function () {
  'use strict';

  var T = {}, C = {}, D = {}, H = {};
  var kat = 'Genel Yazışmalar';

  // One letter: name, paragraphs (joined by an empty line), direction, search words.
  function y(ad, paragraflar, yon, ara) {
    T[ad] = paragraflar.join('\n\n');
    if (kat !== 'Genel Yazışmalar') C[ad] = kat;
    if (yon && yon !== 'ust') D[ad] = yon;
    if (ara) H[ad] = ara;
  }

  var DIL = 'dilekce', ALT = 'alt';

  kat = 'Öğretmen Dilekçeleri';
  y('İzin Dilekçesi (Öğretmen)', [
    'Okulunuzda ........ öğretmeni olarak görev yapmaktayım. ........ nedeniyle ..../..../20.. tarihinden itibaren ........ gün izinli sayılmam hususunda,',
    '{kapanış:gerek}'
  ], DIL, 'mazeret izin rapor dilekçe');
  y('Görev Yeri Belgesi Talep Dilekçesi', [
    'Okulunuzda kadrolu öğretmen olarak görev yapmaktayım. ........ kurumuna verilmek üzere tarafıma görev yeri belgesi düzenlenmesi hususunda,',
    '{kapanış:gerek}'
  ], DIL, 'belge görev yeri');
  y('Ders Değişikliği / Ders Telafisi Dilekçesi', [
    '..../..../20.. tarihinde ........ nedeniyle okutamadığım ........ sınıfının ........ dersini ..../..../20.. tarihinde ........ ders saatinde telafi etmek istiyorum.',
    'Ders değişikliğinin / telafisinin uygun görülmesi hususunda {kapanış:gerek2}'
  ], DIL, 'telafi değişiklik ders saati');
  y('Hizmet İçi Eğitime Katılım İzni Dilekçesi', [
    '..../..../20.. – ..../..../20.. tarihleri arasında ........ tarafından düzenlenen "........" konulu hizmet içi eğitim faaliyetine katılmak istiyorum.',
    'Faaliyete katılmam için görevlendirmemin yapılması hususunda {kapanış:gerek2}'
  ], DIL, 'seminer kurs eğitim katılım');
  y('Sınıf / Kulüp Etkinliği İzin Dilekçesi', [
    'Danışmanı / rehber öğretmeni olduğum ........ kulübü / sınıfı öğrencileriyle ..../..../20.. tarihinde saat ........ – ........ arasında "........" etkinliğini düzenlemek istiyorum. Etkinlik planı ektedir.',
    'Etkinliğin yapılmasına izin verilmesi hususunda {kapanış:gerek2}',
    'Ek: Etkinlik planı'
  ], DIL, 'etkinlik kulüp izin');
  y('Malzeme / Araç-Gereç İhtiyacı Dilekçesi', [
    'Derslerimde kullanılmak üzere aşağıda belirtilen malzeme / araç-gerecin temin edilmesine ihtiyaç duyulmaktadır: ........',
    'İhtiyacın karşılanması hususunda {kapanış:gerek2}'
  ], DIL, 'malzeme araç gereç ihtiyaç');
  y('Tutanak / Bilgi Notu (Öğrenci Olayı)', [
    '..../..../20.. tarihinde saat ........ sıralarında ........ sınıfı öğrencisi ........ ile ilgili olarak ........ yerinde aşağıdaki olay yaşanmıştır:',
    '........',
    'Olaya ilişkin bilgi notu tarafımdan düzenlenmiştir. {kapanış:bilgi}'
  ], DIL, 'olay tutanak bilgi notu öğrenci');

  kat = 'Genel Yazışmalar';
  y('Standart Bilgi Verme', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile istenen bilgiler okulumuzca hazırlanmış olup ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Bilgi formu'
  ]);
  y('Uygun Görülmedi / Olumsuz', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile bildirilen talep okulumuzca incelenmiş; ........ nedeniyle uygun görülmemiştir.',
    '{kapanış:bilgi}'
  ], null, 'olumsuz ret');
  y('Komisyon / İnceleme Raporu', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı gereğince okulumuzda kurulan komisyon tarafından yapılan inceleme sonucunda düzenlenen rapor ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: İnceleme raporu'
  ], null, 'komisyon rapor inceleme');
  y('Süre Uzatımı Talebi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile istenen çalışma ........ nedeniyle belirtilen sürede tamamlanamamaktadır. Çalışmanın tamamlanabilmesi için ..../..../20.. tarihine kadar ek süre verilmesi hususunda,',
    '{kapanış:gereg}'
  ], null, 'süre uzatım ek süre');
  y('İstenen Bilgi ve Belgelerin Gönderilmesi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile istenen bilgi ve belgeler ekte gönderilmiştir.',
    '{kapanış:bilgi}',
    'Ekler: Belgeler (........ sayfa)'
  ], null, 'belge gönderme');
  y('Olumsuz Bildirim (Durum Bulunmamaktadır)', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı kapsamında okulumuzda bildirilecek herhangi bir durum bulunmamaktadır.',
    '{kapanış:bilgi}'
  ], null, 'olumsuz yok bulunmamaktadır');
  y('Eksik Evrakın Tamamlanması', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile eksikliği bildirilen evrak tamamlanarak ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Tamamlanan evrak'
  ], null, 'eksik evrak');
  y('Toplantı / Eğitime Katılım Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile duyurulan toplantıya / eğitime okulumuzu temsilen ........ katılacaktır.',
    '{kapanış:bilgi}'
  ], null, 'toplantı katılım');
  y('Ödenek Talebi', [
    'Okulumuzun ........ ihtiyacının karşılanabilmesi için ........ TL ödeneğe ihtiyaç duyulmaktadır. İhtiyaç listesi ekte sunulmuştur.',
    'Söz konusu ödeneğin gönderilmesi hususunda,',
    '{kapanış:gereg}',
    'Ek: İhtiyaç listesi'
  ], null, 'ödenek para bütçe');
  y('Bakım-Onarım İhtiyacı Bildirimi', [
    'Okulumuz binasında ........ bölümünde bakım ve onarım ihtiyacı doğmuştur. Yapılan tespitler ekte sunulmuştur.',
    'Gerekli bakım ve onarımın yapılması hususunda,',
    '{kapanış:gereg}',
    'Ek: Tespit tutanağı ve fotoğraflar'
  ], null, 'bakım onarım tamir');
  y('Bilgi / Belge İstenmesi (Eksik Bilgi)', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ekinde gönderilen bilgilerde ........ eksik görülmüştür. Eksik bilgi ve belgelerin ..../..../20.. tarihine kadar okulumuza ulaştırılması hususunda,',
    '{kapanış:gerek}'
  ], ALT, 'eksik bilgi isteme');
  y('Yazının İlgisi Olmadığı / İade', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazının okulumuzu ilgilendirmediği anlaşıldığından yazı ekleriyle birlikte iade edilmiştir.',
    '{kapanış:bilgi}',
    'Ek: İlgi yazı ve ekleri'
  ], null, 'iade ilgisiz');
  y('Web Sitesinde Yayımlandı / Panoda Duyuruldu', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı okulumuz internet sitesinde yayımlanmış ve okul duyuru panosunda ilan edilerek ilgililere duyurulmuştur.',
    '{kapanış:bilgi}'
  ], null, 'duyuru web pano ilan');
  y('Hizmet İçi Eğitim Katılım Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile duyurulan hizmet içi eğitim faaliyetine okulumuz öğretmenlerinden ........ katılacaktır. Katılımcı listesi ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Katılımcı listesi'
  ], null, 'hizmet içi seminer kurs');
  y('Olay Bildirimi (Tutanak ve Rapor)', [
    'Okulumuzda ..../..../20.. tarihinde saat ........ sıralarında ........ olayı meydana gelmiştir. Olaya ilişkin düzenlenen tutanak ve rapor ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Tutanak\nEk: Rapor'
  ], null, 'olay kaza tutanak');
  y('Denetim / Rehberlik Bulgularının Giderildiği', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile bildirilen denetim ve rehberlik bulgularına ilişkin eksiklikler giderilmiş; yapılan çalışmalar ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Yapılan çalışmalar'
  ], null, 'denetim rehberlik bulgu müfettiş');
  y('Aylıksız İzin Dilekçesi Gönderme', [
    'Okulumuz ........ öğretmeni ........ tarafından verilen aylıksız izin dilekçesi ve ekleri ekte gönderilmiştir.',
    '{kapanış:gereg}',
    'Ek: Dilekçe\nEk: Belgeler'
  ], null, 'aylıksız izin ücretsiz');
  y('Öğretmen İhtiyacı Bildirimi', [
    'Okulumuzda ........ alanında ........ saatlik ders boşta kalmakta olup bu alanda öğretmen ihtiyacı bulunmaktadır.',
    'İhtiyacın karşılanması hususunda,',
    '{kapanış:gereg}'
  ], null, 'norm kadro ihtiyaç öğretmen');
  y('Okul Sosyal Medya Hesabı Oluru', [
    'Okulumuzun eğitim-öğretim faaliyetlerinin kamuoyuyla paylaşılması amacıyla ........ adlı sosyal medya hesabının okul yönetiminin denetiminde kullanılması planlanmaktadır.',
    'Hesabın açılmasına ilişkin onayın verilmesini {kapanış:olurtalep}'
  ], null, 'sosyal medya hesap olur');
  y('Güvenli Okul Raporu Gönderme', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı gereğince okulumuzun güvenli okul değerlendirme raporu hazırlanmış olup ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Güvenli okul raporu'
  ], null, 'güvenlik rapor');
  y('Kurum Bilgileri Güncellendi (MEBBİS)', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı gereğince okulumuzun kurum bilgileri MEBBİS üzerinde güncellenmiştir.',
    '{kapanış:bilgi}'
  ], null, 'mebbis kurum bilgi güncelleme');
  y('Yeni Mühür Talep Yazısı', [
    'Okulumuzda kullanılan resmî mühür ........ nedeniyle kullanılamaz hâle gelmiştir.',
    'Okulumuz adına yeni mühür yaptırılması hususunda,',
    '{kapanış:gereg}'
  ], null, 'mühür');

  kat = 'Tebliğler ve Görevlendirmeler';
  y('Görevlendirme / Olur', [
    'İlgi: a) {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.\n       b) Okulumuz ........ tarihli görevlendirme teklifi.',
    'İlgi (a) yazı ve ilgi (b) teklif doğrultusunda okulumuz ........ öğretmeni ........ ın ..../..../20.. – ..../..../20.. tarihleri arasında ........ görevinde görevlendirilmesi hususunu',
    '{kapanış:olurtalep}'
  ], null, 'görevlendirme olur onay');
  y('Duyuru ve Tebliğ Yapıldı', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı okulumuz personeline duyurulmuş ve imza karşılığı tebliğ edilmiştir. Tebliğ listesi ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Tebliğ listesi'
  ], null, 'tebliğ duyuru imza');
  y('YEĞİTEK Okul Sorumlusu Görevlendirme', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı gereğince okulumuzda eğitim teknolojileri işlerini yürütmek üzere ........ öğretmeni ........ okul sorumlusu olarak görevlendirilmiştir.',
    '{kapanış:bilgi}'
  ], null, 'yeğitek bilişim sorumlu');
  y('Öğretmenlere Tebliğ Yazısı', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ve ekleri ekte gönderilmiştir. Yazıyı okuyup imzalamanızı ve yazıda belirtilen hususlara uymanızı {kapanış:rica}',
    'Ek: İlgi yazı'
  ], ALT, 'tebliğ öğretmen');
  y('Kurul ve Komisyonlar Tebliği', [
    '{okul} Müdürlüğünde 20..-20.. eğitim-öğretim yılında görev yapacak kurul ve komisyonlar ekteki listede gösterilmiştir.',
    'Görevlendirildiğiniz kurul ve komisyonlarda mevzuatın öngördüğü görevleri yerine getirmenizi {kapanış:rica}',
    'Ek: Kurul ve komisyon listesi'
  ], ALT, 'kurul komisyon üye');
  y('Sosyal Kulüpler Tebliği', [
    'Okulumuzda bu eğitim-öğretim yılında kurulan öğrenci kulüpleri ve danışman öğretmenleri ekteki listede gösterilmiştir.',
    'Kulüp çalışmalarının planlanması, yürütülmesi ve yıl sonu raporunun hazırlanması hususunda {kapanış:gerek2}',
    'Ek: Kulüp ve danışman öğretmen listesi'
  ], ALT, 'kulüp danışman sosyal etkinlik');
  y('Sınıf Rehber Öğretmenleri Tebliği', [
    'Okulumuzda bu eğitim-öğretim yılında sınıf rehber öğretmeni olarak görevlendirilen öğretmenler ekteki listede gösterilmiştir.',
    'Sınıf rehberlik planlarının hazırlanması ve yürütülmesi hususunda {kapanış:gerek2}',
    'Ek: Sınıf rehber öğretmenleri listesi'
  ], ALT, 'rehber öğretmen sınıf');
  y('Belirli Gün ve Haftalar Tebliği', [
    'Bu eğitim-öğretim yılında okulumuzda kutlanacak / anılacak belirli gün ve haftalar ile görevli öğretmenler ekteki çizelgede gösterilmiştir.',
    'Etkinliklerin çizelgede belirtilen tarihlerde yapılması hususunda {kapanış:gerek2}',
    'Ek: Belirli gün ve haftalar çizelgesi'
  ], ALT, 'belirli gün hafta tören');
  y('Belletici Öğretmen Görevlendirme Onayı', [
    'Okulumuz pansiyonunda öğrencilerin etüt ve gece nöbet hizmetlerinin yürütülmesi için ........ öğretmeni ........ ın ..../..../20.. tarihinden itibaren belletici öğretmen olarak görevlendirilmesi hususunu',
    '{kapanış:olurtalep}'
  ], null, 'belletici pansiyon');
  y('Doğrudan Temin Komisyonu Görevlendirme', [
    'Okulumuzun ........ ihtiyacının doğrudan temin usulüyle karşılanması için oluşturulan piyasa fiyat araştırması ve muayene kabul komisyonunda görevlendirildiniz.',
    'Komisyon görevinizi mevzuata uygun olarak yerine getirmenizi {kapanış:rica}'
  ], ALT, 'doğrudan temin komisyon');
  y('Nöbet Çizelgesi Tebliği', [
    'Okulumuzun bu dönem uygulanacak öğretmen nöbet çizelgesi hazırlanmış olup ekte gönderilmiştir.',
    'Nöbet görevinizi çizelgede belirtilen gün ve yerlerde, nöbet görevine ilişkin hükümlere uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Nöbet çizelgesi'
  ], ALT, 'nöbet çizelge nöbetçi');
  y('Sınav Görevlendirmesi Bildirimi', [
    '..../..../20.. tarihinde yapılacak ........ sınavında ekteki listede belirtilen salonlarda gözetmen olarak görevlendirildiniz.',
    'Sınav saatinden en az 30 dakika önce okulda bulunmanızı {kapanış:rica}',
    'Ek: Sınav görev listesi'
  ], ALT, 'sınav gözetmen');
  y('Dönem Sonu Evrak Teslimi Tebliği', [
    'Birinci dönem sonunda teslim edilmesi gereken evrak ekteki listede gösterilmiştir.',
    'Listedeki evrakın ..../..../20.. tarihine kadar okul müdürlüğüne teslim edilmesi hususunda {kapanış:gerek2}',
    'Ek: Teslim edilecek evrak listesi'
  ], ALT, 'evrak teslim dönem sonu');
  y('Sene Sonu Evrak Teslimi Tebliği', [
    'Ders yılı sonunda teslim edilmesi gereken evrak ekteki listede gösterilmiştir.',
    'Listedeki evrakın ..../..../20.. tarihine kadar okul müdürlüğüne teslim edilmesi hususunda {kapanış:gerek2}',
    'Ek: Teslim edilecek evrak listesi'
  ], ALT, 'evrak teslim yıl sonu');
  y('Sene Başı Görevlendirmeleri Toplu Tebliği', [
    'Bu eğitim-öğretim yılı başında öğretmenlerimize verilen görevler (kurul, komisyon, kulüp, sınıf rehberliği, nöbet) ekteki listede gösterilmiştir.',
    'Görevlerinizi listede belirtildiği şekilde yerine getirmenizi {kapanış:rica}',
    'Ek: Görevlendirme listesi'
  ], ALT, 'görevlendirme sene başı toplu');
  y('Ders Programı Tebliğ-Tebellüğ Tutanağı', [
    'Bu dönem uygulanacak haftalık ders programınız ve ders dağılımınız ekte gönderilmiştir.',
    'Programınızı inceleyerek imza altına almanızı {kapanış:rica}',
    'Ek: Haftalık ders programı'
  ], ALT, 'ders programı tebellüğ');
  y('Personele Toplantı Duyurusu (OAB ve Veli Toplantısı)', [
    '..../..../20.. tarihinde saat ........ da okulumuzda okul-aile birliği ve veli toplantısı yapılacaktır.',
    'Toplantıya katılmanızı ve sınıflarınızın veli toplantısını gündeme uygun olarak yürütmenizi {kapanış:rica}'
  ], ALT, 'toplantı veli oab duyuru');
  y('Ders Denetimi Tebliğ Yazısı', [
    'Okul müdürlüğünce yapılacak ders denetimleri kapsamında ..../..../20.. tarihinde ........ dersinize denetim amacıyla girilecektir.',
    'Plan, evrak ve kayıtlarınızın hazır bulundurulmasını {kapanış:rica}'
  ], ALT, 'denetim ders ziyaret');
  y('Destek Eğitim Odası Öğretmen Görevlendirme Onayı', [
    'İlgi: a) {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.\n       b) Okulumuz özel eğitim hizmetleri kurulunun ........ tarihli kararı.',
    'İlgi (a) yazı ve ilgi (b) karar doğrultusunda okulumuz destek eğitim odasında öğrenim gören öğrencilere ........ öğretmeni ........ tarafından haftada ........ saat destek eğitim verilmesi hususunu',
    '{kapanış:olurtalep}'
  ], null, 'destek eğitim odası özel eğitim');
  y('Hizmetli Görev Tebliği', [
    'Okulumuzda hizmetli olarak yürüteceğiniz temizlik, düzen ve genel hizmet görevleri ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'hizmetli görev tanımı');
  y('Güvenlik Görevlisi Görev Tebliği', [
    'Okulumuzda güvenlik görevlisi olarak yürüteceğiniz giriş-çıkış denetimi ve bina güvenliği görevleri ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'güvenlik görevli');
  y('Bahçe Görevlisi Görev Talimatnamesi Tebliği', [
    'Okul bahçesinin bakımı, temizliği ve güvenliğine ilişkin görev talimatnamesi ekte gönderilmiştir.',
    'Görevlerinizi talimatnameye uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev talimatnamesi'
  ], ALT, 'bahçe talimatname');
  y('Sürekli İşçi Görev Tebliği (696 KHK)', [
    'Okulumuzda sürekli işçi olarak yürüteceğiniz görevler ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'işçi sürekli khk');
  y('TYP Çalışanı Görev Tebliği', [
    'Toplum Yararına Program kapsamında okulumuzda yürüteceğiniz görevler ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'typ toplum yararına');
  y('İUP Personeli Görev Tebliği', [
    'İşgücü uyum programı kapsamında okulumuzda yürüteceğiniz görevler ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'iup işgücü uyum');
  y('Memur Görev Tebliği', [
    'Okulumuzda memur olarak yürüteceğiniz yazışma, kayıt ve arşiv görevleri ekteki görev tanımında gösterilmiştir.',
    'Görevlerinizi görev tanımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev tanımı'
  ], ALT, 'memur yazı işleri');
  y('Müdür Yardımcısı Görev Tebliği', [
    'Okulumuzda müdür yardımcısı olarak sorumlu olacağınız iş ve işlemler ekteki görev dağılımında gösterilmiştir.',
    'Görevlerinizi görev dağılımına uygun olarak yerine getirmenizi {kapanış:rica}',
    'Ek: Görev dağılımı'
  ], ALT, 'müdür yardımcısı görev dağılımı');

  kat = 'Personel ve İzin';
  y('Personel Bilgilerinin Bildirilmesi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı gereğince okulumuz personeline ait bilgiler ekteki çizelgede sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Personel bilgi çizelgesi'
  ], null, 'personel bilgi');
  y('Göreve Başlama Yazısı', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile okulumuza atanan ........ öğretmeni ........ ..../..../20.. tarihinde görevine başlamıştır.',
    '{kapanış:bilgi}'
  ], null, 'başlama atama');
  y('Görevden Ayrılma Yazısı', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulumuz ........ öğretmeni ........ ilgi yazı gereğince ..../..../20.. tarihi ders bitiminde görevinden ayrılmıştır.',
    '{kapanış:bilgi}'
  ], null, 'ayrılma');
  y('Ücretli Öğretmen Göreve Başlama', [
    'Okulumuzda boş bulunan ........ derslerine ek ders ücreti karşılığında görevlendirilen ........ ..../..../20.. tarihinde görevine başlamıştır.',
    '{kapanış:bilgi}'
  ], null, 'ücretli öğretmen başlama');
  y('Ücretli Öğretmen Görevden Ayrılma', [
    'Okulumuzda ek ders ücreti karşılığında görev yapan ........ ..../..../20.. tarihi ders bitiminde görevinden ayrılmıştır.',
    '{kapanış:bilgi}'
  ], null, 'ücretli öğretmen ayrılma');
  y('İUP / TYP Personeli Göreve Başlama', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile okulumuza yönlendirilen ........ ..../..../20.. tarihinde görevine başlamıştır.',
    '{kapanış:bilgi}'
  ], null, 'iup typ başlama');
  y('Personel İzin Onayı Bildirimi', [
    'Okulumuz ........ öğretmeni ........ ya ..../..../20.. – ..../..../20.. tarihleri arasında ........ gün ........ izni verilmiştir.',
    '{kapanış:bilgi}'
  ], null, 'izin onay personel');
  y('Derece-Kademe İlerlemesi (Terfi)', [
    'Okulumuz personelinden derece / kademe ilerlemesi hakkı doğanların listesi ekte sunulmuştur.',
    'Terfilerinin yapılması hususunda,',
    '{kapanış:gereg}',
    'Ek: Terfi listesi'
  ], null, 'terfi derece kademe');
  y('Ek Ders Puantajı Gönderme', [
    'Okulumuz öğretmenlerinin ........ ayına ait ek ders puantajı hazırlanmış olup ekte gönderilmiştir.',
    '{kapanış:bilgi}',
    'Ek: Ek ders puantajı'
  ], null, 'puantaj ek ders maaş');
  y('KBS Yetki Değişikliği', [
    'Okulumuzda KBS üzerinde yetkili olarak ........ görevlendirilmiş olup önceki yetkilinin yetkisinin kaldırılması ve yeni yetkinin tanımlanması hususunda,',
    '{kapanış:gereg}'
  ], null, 'kbs yetki');
  y('TKYS Yetki Değişikliği', [
    'Okulumuzda taşınır kayıt işlemlerini yürütmek üzere ........ görevlendirilmiş olup TKYS üzerinde yetkisinin tanımlanması hususunda,',
    '{kapanış:gereg}'
  ], null, 'tkys taşınır yetki');
  y('Sağlık Raporu Bildirimi', [
    'Okulumuz ........ öğretmeni ........ ya ........ tarafından ..../..../20.. – ..../..../20.. tarihleri arasında ........ gün istirahat raporu verilmiştir. Rapor ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Sağlık raporu'
  ], null, 'rapor hastalık istirahat');
  y('Emeklilik Talebi Gönderme', [
    'Okulumuz ........ öğretmeni ........ nın emeklilik talebine ilişkin dilekçesi ve ekleri ekte gönderilmiştir.',
    '{kapanış:gereg}',
    'Ek: Dilekçe\nEk: Belgeler'
  ], null, 'emeklilik emekli');
  y('Görevden Ayrılma Bilgi Tablosu', [
    'Okulumuzdan ayrılan personele ait görevden ayrılma bilgi tablosu ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Görevden ayrılma bilgi tablosu'
  ], null, 'ayrılma tablo');
  y('Görev Yeri Belgesi', [
    'Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........) ..../..../20.. tarihinden bu yana okulumuzda görev yapmaktadır.',
    'Bu belge ilgilinin isteği üzerine düzenlenmiştir.'
  ], null, 'görev yeri belge');
  y('Yönetici Göreve Başlama Yazısı', [
    'İlgi: a) {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.\n       b) ........ tarihli görevlendirme onayı.',
    'İlgi (a) yazı ve ilgi (b) onay ile okulumuza ........ olarak görevlendirilen ........ ..../..../20.. tarihinde görevine başlamıştır.',
    '{kapanış:bilgi}'
  ], null, 'yönetici müdür başlama');
  y('Mazeret İzni Onay Yazısı', [
    'MÜDÜRLÜK MAKAMINA',
    'Okulumuz ........ öğretmeni ........ nın dilekçesinde belirttiği mazereti nedeniyle ..../..../20.. – ..../..../20.. tarihleri arasında ........ gün mazeret izni kullanması hususunu',
    '{kapanış:olurtalep}'
  ], null, 'mazeret izin olur');
  y('Raporu Hastalık (Sıhhi) İznine Çevirme', [
    'MÜDÜRLÜK MAKAMINA',
    'Okulumuz ........ öğretmeni ........ ya ........ tarafından verilen ..../..../20.. – ..../..../20.. tarihleri arasındaki ........ günlük istirahat raporunun hastalık (sıhhi) iznine çevrilmesi hususunu',
    '{kapanış:olurtalep}'
  ], null, 'rapor sıhhi hastalık izin');
  y('Müdür İzin Yazısı', [
    'Okul müdürü olarak ..../..../20.. – ..../..../20.. tarihleri arasında ........ nedeniyle ........ gün izin kullanmak istiyorum. İznim süresince okulumuza müdür yardımcısı ........ vekâlet edecektir.',
    'İzin kullanmama izin verilmesi hususunda,',
    '{kapanış:gereg}'
  ], null, 'müdür izin vekâlet');
  y('Özlük Dosyası Gönderme Yazısı', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulumuzdan ayrılan ........ öğretmeni ........ ya ait özlük dosyası ekte gönderilmiştir.',
    '{kapanış:bilgi}',
    'Ek: Özlük dosyası'
  ], null, 'özlük dosya');
  y('Sendika Üyelik Bildirimi', [
    'Okulumuz personelinden ........ ..../..../20.. tarihinde ........ sendikasına üye olmuştur. Üyelik formu ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Üyelik formu'
  ], null, 'sendika üyelik');
  y('Sendika Üyeliğinden Çekilme (İstifa) Bildirimi', [
    'Okulumuz personelinden ........ ..../..../20.. tarihinde ........ sendikası üyeliğinden çekilmiştir. Çekilme bildirimi ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Çekilme bildirimi'
  ], null, 'sendika istifa çekilme');

  kat = 'Öğrenci İşleri';
  y('Faaliyet / Etkinlik Raporu', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı kapsamında okulumuzda yapılan faaliyetlere ilişkin rapor ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Faaliyet raporu'
  ], null, 'faaliyet etkinlik rapor');
  y('Öğrenci ve Velilere Duyuruldu', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı okulumuz öğrencilerine sınıf rehber öğretmenleri aracılığıyla, velilerine ise e-Okul ve okul internet sitesi üzerinden duyurulmuştur.',
    '{kapanış:bilgi}'
  ], null, 'duyuru veli öğrenci');
  y('Öğrenci Disiplin Kurulu Kararı Bildirimi', [
    'Okulumuz ........ sınıfı öğrencisi ........ hakkında okulumuz öğrenci disiplin kurulunca ..../..../20.. tarihinde verilen karar ve ekleri ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Disiplin kurulu kararı'
  ], null, 'disiplin ceza karar');
  y('Öğrenci Nakil / Kayıt Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulunuz öğrencisi ........ nın okulumuza nakil / kayıt işlemi ..../..../20.. tarihinde tamamlanmıştır.',
    '{kapanış:bilgi}'
  ], null, 'nakil kayıt');
  y('e-Okul Yeni Şube Açılması', [
    'Okulumuzda ........ sınıf düzeyinde öğrenci sayısının artması nedeniyle yeni şube açılmasına ihtiyaç duyulmaktadır.',
    'e-Okul sisteminde ........ şubesinin açılması hususunda,',
    '{kapanış:gereg}'
  ], null, 'şube eokul');
  y('Gezi / Sosyal Etkinlik İzin Talebi', [
    'Okulumuz ........ sınıfı öğrencileriyle ..../..../20.. tarihinde ........ ye eğitim amaçlı gezi düzenlenmesi planlanmaktadır. Gezi planı, veli izin belgeleri ve görevli öğretmen listesi ekte sunulmuştur.',
    'Gezinin yapılabilmesi için gerekli iznin verilmesi hususunda,',
    '{kapanış:gereg}',
    'Ek: Gezi planı\nEk: Veli izin belgeleri\nEk: Görevli öğretmen listesi'
  ], null, 'gezi izin');
  y('Veli Toplantısı Yapıldı Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulumuzda ..../..../20.. tarihinde veli toplantısı yapılmış olup toplantı tutanakları ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Toplantı tutanakları'
  ], null, 'veli toplantı');
  y('Taşımalı Eğitim Bilgileri Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulumuza taşımalı eğitim kapsamında gelen öğrencilere ait bilgiler ekteki çizelgede sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Taşımalı öğrenci çizelgesi'
  ], null, 'taşımalı servis');
  y('Sosyal Etkinlik Uygunluk Görüşü', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'İlgi yazı ile bildirilen sosyal etkinlik okulumuz öğrencilerinin yaş ve gelişim düzeyine uygun görülmüştür.',
    '{kapanış:bilgi}'
  ], null, 'uygunluk görüş etkinlik');
  y('Öğrenim Durum Belgesi', [
    '........ (T.C. Kimlik No: ........) okulumuzun ........ sınıfında ........ numaralı öğrenci olarak öğrenim görmektedir.',
    'Bu belge ilgilinin isteği üzerine düzenlenmiştir.'
  ], null, 'öğrenim belge');
  y('Diploma Kayıt Örneği', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okulumuzdan ..../..../20.. tarihinde mezun olan ........ ya ait diploma kayıt örneği ekte gönderilmiştir.',
    '{kapanış:bilgi}',
    'Ek: Diploma kayıt örneği'
  ], null, 'diploma mezun');
  y('Eğitsel Değerlendirme İsteği Gönderme', [
    'Okulumuz ........ sınıfı öğrencisi ........ nın eğitsel değerlendirme ve tanılamasının yapılması için düzenlenen istek formu ve ekleri ekte gönderilmiştir.',
    '{kapanış:gereg}',
    'Ek: Eğitsel değerlendirme istek formu\nEk: Veli izin belgesi'
  ], null, 'ram tanılama özel eğitim');
  y('Ders Dışı Eğitim (Egzersiz) Çalışması Oluru', [
    'Okulumuzda ..../..../20.. – ..../..../20.. tarihleri arasında ........ alanında ders dışı eğitim (egzersiz) çalışması yapılması planlanmaktadır. Çalışma planı ve öğrenci listesi ekte sunulmuştur.',
    'Çalışmanın ........ öğretmeni ........ tarafından yürütülmesi hususunu',
    '{kapanış:olurtalep}',
    'Ek: Çalışma planı\nEk: Öğrenci listesi'
  ], null, 'egzersiz ders dışı');
  y('Devamsızlık Mektubu (İlkokul ve Ortaokul)', [
    'DEVAMSIZLIK MEKTUBU',
    'Sayın Veli,',
    'Velisi bulunduğunuz {okul} ........ sınıfı ........ numaralı öğrencisi ........ ..../..../20.. tarihi itibarıyla ........ gün özürsüz, ........ gün özürlü olmak üzere toplam ........ gün devamsızlık yapmıştır.',
    'Zorunlu eğitim çağındaki çocuğunu okula göndermeyen velilere ilgili mevzuat gereğince idari para cezası uygulanabilmektedir.',
    'Öğrencinin okula devamının sağlanması hususunda {kapanış:gerek2}'
  ], ALT, 'devamsızlık veli mektup');
  y('Devamsızlık Mektubu (Ortaöğretim - Lise)', [
    'DEVAMSIZLIK MEKTUBU',
    'Sayın Veli',
    'Velisi bulunduğunuz {okul} ........ sınıfı ........ numaralı öğrencisi ........ ..../..../20.. tarihi itibarıyla ........ gün özürsüz, ........ gün özürlü olmak üzere toplam ........ gün devamsızlık yapmıştır.',
    'Özürsüz devamsızlığı ........ günü, toplam devamsızlığı ........ günü aşan öğrenciler sınıf tekrarı yapar.',
    'Öğrencinin okula devamının sağlanması hususunda {kapanış:gerek2}'
  ], ALT, 'devamsızlık veli mektup lise');
  y('Öğrenci Belgesi', [
    '........ (T.C. Kimlik No: ........) okulumuzun ........ sınıfı ........ numaralı öğrencisidir.',
    'Bu belge ilgilinin isteği üzerine düzenlenmiştir.'
  ], null, 'öğrenci belgesi');

  kat = 'Mali İşler ve Doğrudan Temin';
  y('Malzeme / Demirbaş Talep', [
    'Okulumuzun ........ ihtiyacı için aşağıdaki malzeme / demirbaşlara ihtiyaç duyulmaktadır. İhtiyaç listesi ekte sunulmuştur.',
    'İhtiyacın karşılanması hususunda,',
    '{kapanış:gereg}',
    'Ek: İhtiyaç listesi'
  ], null, 'demirbaş malzeme talep');
  y('Toplu Ücret Onayı (Ek Ders Olur)', [
    'Okulumuzda ..../..../20.. – ..../..../20.. tarihleri arasında ek ders ücreti karşılığında okutulacak derslere ilişkin toplu ücret onay çizelgesi hazırlanmıştır.',
    'Ek derslerin çizelgede gösterildiği şekilde ödenmesi hususunu',
    '{kapanış:olurtalep}',
    'Ek: Toplu ücret onay çizelgesi'
  ], null, 'ek ders ücret onay');
  y('Doğrudan Temin Onay Belgesi (Olur)', [
    'Okulumuzun ........ ihtiyacının doğrudan temin usulüyle karşılanması için yaklaşık maliyeti ........ TL olan alımın yapılması hususunu',
    '{kapanış:olurtalep}'
  ], null, 'doğrudan temin onay');
  y('Teklif İsteme Yazısı', [
    'Okulumuzun ekteki listede belirtilen ihtiyaçları doğrudan temin usulüyle satın alınacaktır.',
    'Birim fiyat teklifinizin ..../..../20.. tarihi saat ........ ya kadar okulumuza ulaştırılmasını {kapanış:rica}',
    'Ek: İhtiyaç listesi'
  ], ALT, 'teklif firma');
  y('Piyasa Fiyat Araştırması Bildirimi', [
    'Okulumuzun ........ ihtiyacı için yapılan piyasa fiyat araştırmasının sonuçları ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Piyasa fiyat araştırma tutanağı'
  ], null, 'piyasa fiyat');
  y('Muayene ve Kabul Tutanağı Gönderme', [
    'Okulumuzca doğrudan temin usulüyle alınan ........ muayene ve kabul komisyonunca incelenerek kabul edilmiştir. Muayene ve kabul tutanağı ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Muayene ve kabul tutanağı'
  ], null, 'muayene kabul');
  y('Fatura Ödeme Talebi', [
    'Okulumuzun ........ ihtiyacı için düzenlenen ........ tarihli ve ........ sayılı fatura ekte sunulmuştur.',
    'Faturanın ödenmesi hususunda,',
    '{kapanış:gereg}',
    'Ek: Fatura'
  ], null, 'fatura ödeme');
  y('OAB İhtiyaç ve Harcama Talebi', [
    'Okulumuzun ........ ihtiyacının okul-aile birliği bütçesinden karşılanması için ........ TL harcama yapılmasına ihtiyaç duyulmaktadır.',
    'Harcamanın yapılması hususunda,',
    '{kapanış:gereg}'
  ], null, 'oab okul aile birliği harcama');
  y('OAB Banka Yetkilisi / İmza Sirküleri', [
    'Okul-aile birliğimizin banka işlemlerinde yetkili kişiler ........ ve ........ olarak belirlenmiştir. İmza sirküleri ekte sunulmuştur.',
    '{kapanış:gereg}',
    'Ek: İmza sirküleri'
  ], null, 'oab banka imza');
  y('OAB Ödeme Talimatı', [
    'Okul-aile birliğimizin ........ numaralı hesabından ........ ya ........ TL ödeme yapılması hususunda,',
    '{kapanış:gereg}'
  ], null, 'oab ödeme talimat');
  y('OAB Genel Kurul Sonuç Bildirimi', [
    'İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazı.',
    'Okul-aile birliğimizin genel kurul toplantısı ..../..../20.. tarihinde yapılmış; seçilen yönetim ve denetim kurulu üyelerinin listesi ile toplantı tutanağı ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Toplantı tutanağı\nEk: Üye listesi'
  ], null, 'oab genel kurul');
  y('KDV İstisna Belgesi (Eğitime %100 Destek)', [
    'Okulumuza ........ tarafından bağışlanacak ........ için KDV istisna belgesinin düzenlenmesi hususunda,',
    '{kapanış:gereg}'
  ], null, 'kdv istisna bağış');
  y('Birleştirilmiş Sınıf Ek Ders Ücret Onayı', [
    'Okulumuzda birleştirilmiş sınıf uygulaması kapsamında görev yapan ........ öğretmenine ..../..../20.. – ..../..../20.. tarihleri arasında ek ders ücreti ödenmesi hususunu',
    '{kapanış:olurtalep}'
  ], null, 'birleştirilmiş sınıf ek ders');
  y('Anasınıfı Banka Ödeme Talimatı', [
    'Anasınıfımızın ........ ayına ait giderleri için ........ numaralı hesaptan ........ ya ........ TL ödeme yapılması hususunda,',
    '{kapanış:gereg}'
  ], null, 'anasınıfı ödeme');
  y('Lüzum Kâğıdı (Doğrudan Temin)', [
    'Okulumuzun ekteki listede belirtilen ihtiyaçlarının doğrudan temin usulüyle satın alınmasına lüzum görülmüştür.',
    'İhtiyacın karşılanması hususunu',
    '{kapanış:olurtalep}',
    'Ek: İhtiyaç listesi'
  ], null, 'lüzum ihtiyaç');
  y('Yaklaşık Maliyet İçin Fiyat İsteme', [
    'Okulumuzun ekteki listede belirtilen ihtiyaçları için yaklaşık maliyet hesaplanacaktır.',
    'Birim fiyatlarınızın KDV hariç olarak ..../..../20.. tarihine kadar okulumuza bildirilmesini {kapanış:rica}',
    'Ek: İhtiyaç listesi'
  ], ALT, 'yaklaşık maliyet fiyat');
  y('Birim Fiyat Teklif Mektubu', [
    'Okulunuzca doğrudan temin usulüyle satın alınacak ........ için birim fiyat teklifimiz ekteki cetvelde sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Birim fiyat teklif cetveli'
  ], null, 'teklif mektup');
  y('Yaklaşık Maliyet Hesaplama Cetveli', [
    'Okulumuzun ........ ihtiyacı için alınan fiyatlara göre hesaplanan yaklaşık maliyet cetveli ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Yaklaşık maliyet hesaplama cetveli'
  ], null, 'yaklaşık maliyet cetvel');
  y('Piyasa Fiyat Araştırma Tutanağı', [
    'Okulumuzun ........ ihtiyacı için komisyonumuzca yapılan piyasa fiyat araştırmasında en uygun teklifi ........ vermiştir. Araştırma tutanağı ekte sunulmuştur.',
    '{kapanış:bilgi}',
    'Ek: Piyasa fiyat araştırma tutanağı'
  ], null, 'piyasa araştırma tutanak');

  return { T: T, C: C, D: D, H: H };
})();
