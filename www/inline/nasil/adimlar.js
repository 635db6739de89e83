// Guide boxes of both apps, pure part (NASIL): the step table, the screen id of what the work area
// shows and the steps composed from a screen's labels and buttons. Pure: reads only its arguments.
var NASIL = (function () {
  'use strict';

  function str(s) { return s == null ? '' : String(s); }
  function tek(s) { return str(s).replace(/\s+/g, ' ').trim(); }
  function kucuk(s) { return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }

  var MENU = '(telefonda önce «☰ Şablonlar ve bölümler»e tıklayıp) ';

  var SINAV = [
    'Soldaki «Yazılı / Sınav» bölümünden istediğin çıktıyı seç; üstteki sekmeler de çıktıyı değiştirir.',
    'Ders, sınıf, sınav numarası ve tarih alanlarını doldur.',
    'Soruları ve puanları kontrol et; istersen «Doldur/Öner» ile öneri al (internet gerekir, öneriyi gözden geçir).',
    'Sekmelerle sınav kâğıdı, cevap anahtarı veya analiz arasında geçiş yap.',
    '«Word (.docx) indir» düğmesine tıkla veya yazdır.'
  ];

  var KAYIT_LISTESI = {
    gelen: 'Gelen evrak / süreli yazı', sinav: 'Sınav planlayıcı', kurul: 'Kurullar ve komisyonlar',
    sosyal: 'Sosyal etkinlik ve gezi', proje: 'Projeler', bgh: 'Belirli gün ve haftalar', dis: 'Disiplin',
    mali: 'Mali işler', tas: 'Taşınır', isg: 'İSG ve sivil savunma', oab: 'Okul-Aile Birliği',
    kantin: 'Kantin denetimi', servis: 'Taşıma ve servis', saglik: 'Okul sağlığı', rehber: 'Rehberlik işleri',
    staj: 'İşletmede mesleki eğitim', beceri: 'Beceri eğitimi dosyası', sgorev: 'Sınav görev yazışması'
  };
  function kayitListesi(ad) {
    return ['Soldan «' + ad + '» bölümüne tıkla.', 'Üstteki form alanlarını doldur.',
      '«+ Ekle» veya benzeri ekle düğmesine tıkla.', 'Tablodaki bir satırı düzenle veya sil düğmesiyle çıkar.',
      'Gerekirse üstteki «Yedekle» ile tüm paneli yedekle.'];
  }

  var YAZI = [
    'Soldaki menüden «Resmî yazı» bölümüne tıkla.',
    'Yazı türünü seç; «Sayı», «Konu» ve «İlgi» alanlarını doldur.',
    'Metni kontrol et, gerekirse düzelt.',
    '«Word (.docx) indir» veya «Yazdır» düğmesine tıkla.'
  ];
  var MEVZUAT = [
    'Soldaki menüden «Mevzuat» bölümüne tıkla.',
    'Arama kutusuna konuyu yaz (ör. «izin», «nöbet»).',
    'Açılan maddenin özetini oku; bağlantıdan güncel metni kontrol et.'
  ];

  var YAZI_MEVZUAT = [
    'Soldaki menüden «Resmî yazı» veya «Mevzuat» bölümüne tıkla.',
    'Yazı türünü seç ya da aradığın mevzuat konusunu arama kutusuna yaz.',
    'Metni kontrol et; «Word (.docx) indir» veya «Yazdır» düğmesine tıkla.'
  ];

  var TABLO = {
    home: [
      'İlk iş: üstteki «Profilim» düğmesine tıkla, bilgilerini girip «Kaydet»e bas.',
      'Telefonda üstteki «☰ Şablonlar ve bölümler» düğmesine tıkla; bilgisayarda sol listeden bir şablon seç.',
      'Açılan formda tarih ve gerekli alanları doldur.',
      'Alttaki «Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» düğmesine tıkla.'
    ],
    profil: [
      'Üstteki «Profilim» düğmesine tıkla.',
      '«Adınız», «Branşınız» ve «Okul» alanlarını doldur.',
      '«İl», «İlçe» ve «Okul müdürü» alanlarını yaz.',
      'Rehber öğretmeniysen «Sınıf/Şube» alanını, zümre başkanını ve üyeleri ekle.',
      '«Kaydet» düğmesine tıkla; bilgiler bu cihazda saklanır ve her belgeye yazılır.'
    ],
    gizlilik: [
      'Üstteki «Gizlilik» düğmesine tıkla.',
      'Açılan metni oku: hesap açmadan kullanım, isteğe bağlı eşitleme ve KVKK notları burada.',
      'Belgeye dönmek için soldaki (telefonda «☰ Şablonlar ve bölümler» içindeki) bir bölüme tıkla.'
    ],
    hesap: [
      'Üstteki «☁ Hesap» düğmesine tıkla.',
      'İsteğe bağlı bulut eşitleme için e-posta ve şifre ile giriş veya kayıt alanlarını doldur.',
      'Eşitlemeyi kullanmak istemezsen bu paneli kapatıp uygulamayı hesapsız kullanmaya devam edebilirsin.'
    ],
    yplan: [
      'Soldan «Ünitelendirilmiş Yıllık Plan» şablonuna tıkla.',
      '«Ders (öğretim programı)» ve «Sınıf» alanlarını seç.',
      '«Programdan planı hazırla» düğmesine tıkla; üniteler öğretim haftalarına dağıtılır.',
      'Her ünitenin «Hafta sayısı», «Konular» ve «Öğrenme çıktıları / kazanımlar» alanlarını kontrol et.',
      '«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.'
    ],
    mevzuat: MEVZUAT,
    yazi: YAZI,
    ev_tum: [
      'Soldan «Tüm evraklar» bölümüne tıkla.',
      'Listede dönem ve aya göre hazırlanacak evrakı incele.',
      'Bir evrakın adına tıklayarak şablonunu aç.',
      'Formu doldurup «Word (.docx) indir» düğmesine tıkla.'
    ],
    ev_hatir: [
      'Soldan «Hatırlatmalar» bölümüne tıkla.',
      'Bu ay ve yaklaşan haftalarda teslim edilecek evrakı incele.',
      'Hazırlamak istediğin evrakın düğmesine tıklayarak şablonunu aç.'
    ],
    belge_benzer: [
      'Soldan «Benzer belge taslağı» bölümüne tıkla.',
      'Örnek belgeyi seç veya metnini yapıştır.',
      'Kişisel bilgilerin maskelendiğini kontrol et.',
      'Taslağı düzeltip «Word (.docx) indir» düğmesine tıkla.'
    ],
    sv_perf: [
      'Soldaki «Yazılı / Sınav» bölümünden «Performans görevi» şablonunu seç.',
      'Ders, sınıf ve görev konusunu yaz.',
      'Ölçütleri ve puanlarını kontrol et.',
      '«Word (.docx) indir» düğmesine tıkla veya yazdır.'
    ],
    dash: [
      'Soldan «Gösterge paneli»ne tıkla.',
      'Özet kartlara bak: yaklaşan işler ve eksik bilgiler burada görünür.',
      'Bir karta veya «Okul profili» düğmesine tıklayarak ilgili bölüme geç.',
      'Ayrıntılı iş için soldaki diğer bölümleri (ör. «Görevler», «Yıllık takvim») aç.'
    ],
    vemo_profil: [
      'Soldaki menüden «Okul profili» bölümüne tıkla.',
      'Okul adı, il, ilçe ve müdür bilgilerini doldur.',
      'Müdür yardımcılarını ekle ve üstteki «Ben:» listesinden kendini seç.',
      'Bilgiler kendiliğinden kaydedilir; istersen üstteki «Yedekle» ile yedek al.'
    ],
    takvim: [
      'Soldaki menüden «Yıllık takvim» bölümüne tıkla.',
      'Haftaların tatil, belirli gün ve okul etkinliklerini incele.',
      'Okula özgü bir etkinlik eklemek için tarih ve adı yazıp ekle düğmesine tıkla.',
      'Çıktı için «Word (.docx) indir» veya «Yazdır» düğmesini kullan.'
    ],
    gorev: [
      'Soldaki menüden «Görevler» bölümüne tıkla.',
      'Görevin adını, son tarihini ve sorumlusunu yaz.',
      'Ekle düğmesine tıkla; görev listede tarih sırasıyla görünür.',
      'Biten görevi işaretle veya sil düğmesiyle çıkar.'
    ],
    myler: [
      'Soldaki menüden «Müdür yardımcıları» bölümüne tıkla.',
      'Ad soyad ve sorumluluk alanlarını doldur.',
      'Ekle düğmesine tıkla; kişi üstteki «Ben:» listesinde de görünür.'
    ],
    check: [
      'Soldaki menüden «Kontrol listesi» bölümüne tıkla.',
      'Dönem ve aya göre yapılacak işleri incele.',
      'Tamamlanan maddenin kutusunu işaretle.',
      'Okula özgü bir madde eklemek için metni yazıp ekle düğmesine tıkla.'
    ],
    matris: [
      'Soldaki menüden «Sorumluluk matrisi» bölümüne tıkla.',
      'Her iş alanı için sorumlu müdür yardımcısını seç.',
      'Dağılımı kontrol edip «Word (.docx) indir» veya «Yazdır» ile çıktı al.'
    ],
    nobet: [
      'Soldaki menüden «Nöbet planı» bölümüne tıkla.',
      'Nöbet yerlerini ve nöbetçi öğretmenleri gir.',
      'Dağıt düğmesine tıkla ve oluşan çizelgeyi kontrol et.',
      'Çizelgeyi «Word (.docx) indir» veya «Yazdır» ile çıktı al.'
    ],
    ek20nobet: [
      'Soldaki menüden nöbet çizelgesi sayfasını aç.',
      'Öğretmen listesini ve nöbet yerlerini yükle veya yaz.',
      'Dağıt düğmesine tıkla ve haftalık çizelgeyi kontrol et.',
      'Çizelgeyi indir veya yazdır.'
    ],
    ek20sor: [
      'Soldaki menüden sorumluluk sınavı sayfasını aç.',
      'Öğrencileri, dersleri ve sınav tarihlerini gir.',
      'Oluştur düğmesine tıkla ve programı kontrol et.',
      'Programı indir veya yazdır.'
    ],
    ek20ders: [
      'Soldaki menüden ders programı sayfasını aç.',
      'Sınıfları, öğretmenleri ve ders saatlerini gir.',
      'Oluştur düğmesine tıkla ve çakışma uyarılarını kontrol et.',
      'Programı indir veya yazdır.'
    ],
    ek20ekd: [
      'Soldaki menüden ek ders puantajı sayfasını aç.',
      'Ay, öğretmen ve ders saatlerini gir.',
      'Hesapla düğmesine tıkla ve toplamları kontrol et.',
      'Puantajı indir veya yazdır.'
    ],
    notgir: [
      'Soldaki menüden «Not girişi» bölümüne tıkla.',
      'Sınıf listesini ve not dosyasını seç.',
      'Notları kontrol edip aktarma adımlarını sırayla izle.'
    ],
    ek20yedek: [
      'Soldaki menüden «Yedek» bölümüne tıkla.',
      '«Yedekle» düğmesiyle tüm paneli dosya olarak indir.',
      'Başka bir cihazda «Geri yükle» ile yedek dosyasını seç.'
    ],
    ek20sef: [
      'Soldaki menüden «Alan şefliği» bölümüne tıkla.',
      'Alanı, dalı ve işletmeleri gir.',
      'İlgili evrak düğmesine tıklayarak formu aç ve doldur.',
      '«Word (.docx) indir» düğmesine tıkla.'
    ],
    uret: [
      'Soldaki menüden «Evrak üret» bölümüne tıkla.',
      'Listeden hazırlamak istediğin evrakı seç.',
      'Açılan formda tarih ve gerekli alanları doldur.',
      '«Word (.docx) indir» veya «Yazdır» düğmesine tıkla.'
    ],
    belge: [
      'Soldaki menüden «Benzer belge» bölümüne tıkla.',
      'Örnek belgeyi seç veya metnini yapıştır.',
      'Kişisel bilgilerin maskelendiğini kontrol et.',
      'Taslağı düzeltip «Word (.docx) indir» düğmesine tıkla.'
    ],
    ogrenci: [
      'Soldaki menüden «Öğrenciler» bölümüne tıkla.',
      'Öğrencinin adını, sınıfını ve numarasını yaz; kimlik numarası yazma.',
      'Ekle düğmesine tıkla veya listeyi dosyadan aktar.',
      'Tablodaki bir satırı düzenle veya sil düğmesiyle çıkar.'
    ],
    ogretmen: [
      'Soldaki menüden «Öğretmenler» bölümüne tıkla.',
      'Öğretmenin adını ve branşını yaz.',
      'Ekle düğmesine tıkla veya listeyi dosyadan aktar.',
      'Tablodaki bir satırı düzenle veya sil düğmesiyle çıkar.'
    ],
    tum: [
      'Soldaki menüden «Tüm evraklar» bölümüne tıkla.',
      'Listede dönem ve aya göre hazırlanacak evrakı incele.',
      'Bir evrakın adına tıklayarak formunu aç ve doldur.'
    ],
    hatir: [
      'Soldaki menüden «Hatırlatmalar» bölümüne tıkla.',
      'Bu ay ve yaklaşan haftalarda yapılacak işleri incele.',
      'Bir işin düğmesine tıklayarak ilgili evrakı aç.'
    ],
    pgorev: [
      'Soldaki menüden «Personel görevlendirme» bölümüne tıkla.',
      'Görevi, tarihi ve görevlendirilen personeli yaz.',
      'Ekle düğmesine tıkla ve listeyi kontrol et.',
      'Görevlendirme yazısını «Word (.docx) indir» ile al.'
    ],
    sok: [
      'Soldaki menüden «Şube öğretmenler kurulu» bölümüne tıkla.',
      'Sınıf, tarih ve gündem maddelerini doldur.',
      'Katılan öğretmenleri ekle ve kararları yaz.',
      'Tutanağı «Word (.docx) indir» ile al.'
    ],
    olcme_kutuphane: [
      'Soldaki menüden «Ölçme kütüphanesi» bölümüne tıkla.',
      'Ders ve sınıfı seç, aradığın konuyu yaz.',
      'Bulunan kaynağı aç veya sınav hazırlığına ekle.'
    ],
    yazi_vemo: YAZI_MEVZUAT,
    mevzuat_vemo: YAZI_MEVZUAT
  };
  Object.keys(KAYIT_LISTESI).forEach(function (k) { TABLO[k] = kayitListesi(KAYIT_LISTESI[k]); });

  // Screen id: app 'vemo' or 'tala'; baslik the first heading; cur the section key (vemo) or the
  // id of the open template (tala).
  function ekranId(o) {
    o = o || {};
    var b = tek(o.baslik), k = kucuk(b);
    if (k.indexOf('gizlilik') >= 0) return 'gizlilik';
    if (b === 'Profilim') return 'profil';
    if (b === 'Hoş geldiniz') return 'home';
    // Only account screens: "Ek Ders Puantajı (ön hesap)" is no account screen.
    if (/^(hesap|☁)/.test(k) || k.indexOf('bulut eşitleme') >= 0 || k.indexOf('giriş yap') >= 0) return 'hesap';
    if (o.app === 'vemo') {
      var c = typeof o.cur === 'string' ? o.cur : '';
      if (c) return { profil: 'vemo_profil', yazi: 'yazi_vemo', mevzuat: 'mevzuat_vemo' }[c] || c;
      return b || 'dash';
    }
    if (o.cur && typeof o.cur === 'string') return o.cur;
    return b || 'home';
  }

  var TERCIH = /indir|yazdır|kaydet|ekle|hesapla|dağıt|kopyala|oluştur|aç /;
  var ATLA = /nasıl çalışır|geri|✕|×/;
  var TEK = ['−', '+', '·', '✓', '✗'];

  function temizAlanlar(list) {
    var out = [];
    (list || []).forEach(function (t) {
      t = tek(t).replace(/\s*[:*]+\s*$/, '');
      if (t && t.length <= 80 && out.indexOf(t) < 0) out.push(t);
    });
    return out.slice(0, 5);
  }
  function temizDugmeler(list) {
    var out = [];
    (list || []).forEach(function (t) {
      t = tek(t);
      if (!t || t.length > 70 || ATLA.test(kucuk(t)) || TEK.indexOf(t) >= 0) return;
      if (out.indexOf(t) < 0) out.push(t);
    });
    return out;
  }

  // Steps from what a screen shows: o = {app, baslik (title), alanlar, dugmeler, dar (phone width)}.
  function olustur(o) {
    o = o || {};
    var ad = tek(o.baslik), alan = temizAlanlar(o.alanlar), dug = temizDugmeler(o.dugmeler), s = [];
    if (o.app === 'vemo') s.push('Soldaki menüden «' + (ad || 'bu bölüm') + '»e tıkla.');
    else s.push('Soldan ' + (o.dar ? MENU : '') + '«' + (ad || 'bu şablon') + '»e tıkla.');
    if (alan.length) {
      var a = alan.slice(0, 4);
      s.push(a.map(function (x) { return '«' + x + '»'; }).join(', ') + (a.length === 1 ? ' alanını doldur.' : ' alanlarını doldur.'));
    } else {
      s.push('Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.');
    }
    var tercih = dug.filter(function (t) { return TERCIH.test(kucuk(t)); });
    var ad3 = (tercih.length ? tercih : dug).slice(0, 3);
    s.push(ad3.length ? ad3.map(function (x) { return '«' + x + '»'; }).join(' veya ') + ' düğmesine tıkla.'
      : 'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.');
    if (dug.indexOf('Word (.docx) indir') >= 0 && !s.some(function (x) { return x.indexOf('Word') >= 0; })) {
      s.push('«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.');
    }
    return s;
  }

  // Steps of a screen id; ekran() composes them when the table has no row. At most 7 are shown.
  function adimlar(id, ekran) {
    var t = Object.prototype.hasOwnProperty.call(TABLO, id) ? TABLO[id] : null;
    var s = t && t.length >= 3 ? t : /^sv_/.test(id) && id !== 'sv_perf' ? SINAV : ekran ? olustur(ekran()) : [];
    return s.length >= 3 ? s.slice(0, 7) : [];
  }

  return { TABLO: TABLO, SINAV: SINAV, KAYIT_LISTESI: KAYIT_LISTESI, ekranId: ekranId, olustur: olustur, adimlar: adimlar, kucuk: kucuk };
})();
