// Şeflik templates of vocational high schools: assignment letter, duty plan, inventory, supplies,
// workshop safety with risk scores, machine instructions, attendance, field meeting, workplace
// training follow-up and revolving-fund work. Added to the teacher template list (the panel shows them).
var EK20 = (function (E) {
  'use strict';

  var T = TALA, S = E.sb;
  var KAT = 'Şeflik (MTAL)';
  var KAYNAK = 'Mesleki ve Teknik Eğitim Yönetmeliği; İş Sağlığı ve Güvenliği Kanunu (6331); okul uygulaması örneği';
  var TURLER = ['Alan Şefi', 'Bölüm Şefi', 'Atölye Şefi', 'Laboratuvar Şefi', 'Atölye ve Laboratuvar Şefi'];
  var TAR = T.ALAN.tarih;

  var GOREVLER = [
    'Atölye / laboratuvarın eğitim-öğretime hazır tutulmasını sağlamak.',
    'Demirbaş ve sarf malzemelerinin kaydını tutmak, yıl sonunda sayımını yapmak.',
    'Makine ve teçhizatın bakım-onarım ihtiyaçlarını tespit edip idareye bildirmek.',
    'İş sağlığı ve güvenliği tedbirlerinin alınmasını ve talimatların asılmasını sağlamak.',
    'Alan zümre öğretmenler toplantısını düzenlemek ve kararları uygulamak.',
    'Sarf malzeme ihtiyacını belirleyip zamanında satın alma talebinde bulunmak.',
    'İşletmelerde mesleki eğitim ve staj çalışmalarında koordinasyona katkı sağlamak.',
    'Döner sermaye kapsamındaki üretim ve hizmet işlerini planlamak ve takip etmek.'
  ];
  var KURALLAR = [
    'Atölyeye öğretmen izni olmadan girilmez; makineler öğretmen gözetiminde çalıştırılır.',
    'Çalışma süresince iş önlüğü ve gerekli kişisel koruyucu donanım kullanılır.',
    'Makineler amacı dışında ve koruyucuları sökülmüş olarak kullanılmaz.',
    'Elektrik panolarına ve tesisata yetkisiz kişilerce müdahale edilmez.',
    'Acil çıkış yolları ve yangın söndürücülerin önü sürekli açık tutulur.',
    'Arızalı araç-gereç kullanılmaz, derhâl öğretmene bildirilir.',
    'Çalışma alanı temiz ve düzenli tutulur, yağ ve talaş birikmesine izin verilmez.',
    'Her kaza ve ramak kala olay atölye şefine ve okul idaresine bildirilir.'
  ];
  var GUNDEM = [
    'Açılış ve yoklama.',
    'Bir önceki toplantı kararlarının gözden geçirilmesi.',
    'Çerçeve öğretim programları ve ders bilgi materyallerinin incelenmesi.',
    'Atölye / laboratuvar donanımı, demirbaş ve sarf malzeme ihtiyaçları.',
    'İş sağlığı ve güvenliği tedbirleri.',
    'İşletmelerde mesleki eğitim ve staj uygulamaları.',
    'Ölçme ve değerlendirme (performansa dayalı değerlendirme) uygulamaları.',
    'Dilek ve temenniler.'
  ];
  var MAKINE = {
    once: ['Makinenin koruyucularının yerinde olduğunu kontrol edin.', 'Kişisel koruyucu donanımınızı kuşanın.',
      'Çalışma alanında gereksiz malzeme bulunmadığından emin olun.', 'Elektrik bağlantısını ve acil durdurma butonunu kontrol edin.'],
    sirasinda: ['Makine çalışırken ayar, ölçü ve temizlik yapmayın.', 'Dikkatinizi işinize verin, başkalarıyla konuşmayın.',
      'Olağan dışı ses veya titreşimde makineyi durdurup öğretmene haber verin.'],
    sonra: ['Makineyi kapatıp enerjisini kesin.', 'Talaş ve artıkları fırça ile temizleyin, elle temizlemeyin.',
      'Kullanılan araç-gereci yerine kaldırın.'],
    kkd: ['Koruyucu gözlük', 'İş önlüğü / iş elbisesi', 'İş ayakkabısı', 'Kulaklık (gürültülü işlerde)']
  };

  // Risk score of probability × severity (each 1–5) with its label; empty when either is missing.
  function riskPuani(o, s) {
    var a = Number(String(o == null ? '' : o).trim()), b = Number(String(s == null ? '' : s).trim());
    if (!(a >= 1 && a <= 5 && b >= 1 && b <= 5 && a % 1 === 0 && b % 1 === 0)) return '';
    var n = a * b;
    return n + (n >= 15 ? ' (Yüksek)' : n >= 8 ? ' (Orta)' : ' (Düşük)');
  }

  function tarihSatiri(f) { return ['Tarih', T.trDate(T.al(f, 'tarih'))]; }
  function mudur(p, f) { return T.mudurOnay(p, f); }
  function ogretmen(p, f) { return T.al(f, 'ogretmen') || T.al(p, 'ad'); }
  function alanAd(f) { return T.al(f, 'alan') || T.NOKTA; }

  function sabl(id, baslik, alan, build) {
    if (T.get(id)) return;
    T.ekle({ id: id, kat: KAT, baslik: baslik, kaynak: KAYNAK, alan: alan, build: function (p, f) { return build(p || {}, f || {}); } });
  }

  var ALAN_ALAN = { k: 'alan', l: 'Alan / atölye / laboratuvar', ph: 'Elektrik-Elektronik Teknolojisi Alanı' };
  var OGR_ALAN = { k: 'ogretmen', l: 'Şef öğretmen (boşsa profildeki ad)' };

  function kaydet() {
    sabl('sef_gorev', 'Alan / Atölye / Laboratuvar Şefi Görevlendirme Yazısı', [
      { k: 'tur', l: 'Görev türü', type: 'select', opts: TURLER },
      { k: 'ogretmen', l: 'Görevlendirilen öğretmen' }, { k: 'brans', l: 'Branşı' }, ALAN_ALAN,
      { k: 'sayi', l: 'Sayı', ph: 'E-12345678-…' }, { k: 'baslangic', l: 'Görev başlangıç tarihi', type: 'date' }, TAR
    ], function (p, f) {
      var tur = T.al(f, 'tur') || TURLER[0];
      var ad = T.al(f, 'ogretmen') || T.CIZGI;
      var b = T.resmiUst(p);
      b.push({ t: 'kv', rows: [['Sayı', T.al(f, 'sayi') || T.NOKTA], tarihSatiri(f), ['Konu', tur + ' Görevlendirmesi']] });
      b.push({ t: 'p', x: 'Sayın ' + ad + (T.al(f, 'brans') ? ' (' + T.al(f, 'brans') + ' Öğretmeni)' : '') });
      b.push({ t: 'p', x: 'Mesleki ve Teknik Eğitim Yönetmeliği hükümleri gereğince, ' + T.trDate(T.al(f, 'baslangic') || T.al(f, 'tarih')) +
        ' tarihinden geçerli olmak üzere okulumuz ' + alanAd(f) + ' ' + T.kucuk(tur) + ' olarak görevlendirilmeniz uygun görülmüştür. ' +
        S.yil(f) + ' eğitim-öğretim yılı boyunca görev tanımında belirtilen iş ve işlemleri yürütmenizi rica ederim.' });
      b.push({ t: 'sign', names: [S.imzaAd(T.al(p, 'mudur'), 'Okul Müdürü')] });
      b.push({ t: 'p', x: 'TEBELLÜĞ EDEN: Yukarıdaki görevlendirme yazısını okudum, bir örneğini aldım.' });
      b.push({ t: 'kv', rows: [['Adı Soyadı', ad], ['Tarih', '…/…/20…'], ['İmza', T.NOKTA]] });
      return b;
    });

    sabl('sef_tanim', 'Şef Görev Tanımı ve Yıllık Çalışma Planı', [
      { k: 'tur', l: 'Görev türü', type: 'select', opts: TURLER }, OGR_ALAN, ALAN_ALAN,
      { k: 'gorevler', l: 'Görevler (boşsa standart görevler)', type: 'list', add: '+ Görev ekle' },
      { k: 'plan', l: 'Yıllık plan (Ay | Yapılacak çalışma | Sorumlu; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var tur = T.al(f, 'tur') || TURLER[0];
      var b = T.baslikBlok(p, S.baslik(f, T.U(tur) + ' GÖREV TANIMI VE YILLIK ÇALIŞMA PLANI'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Şef öğretmen', ogretmen(p, f) || T.NOKTA], tarihSatiri(f)] });
      b.push({ t: 'h2', x: 'GÖREV TANIMI' }, { t: 'ol', items: S.liste(f.gorevler, GOREVLER) });
      b.push({ t: 'h2', x: 'YILLIK ÇALIŞMA PLANI' }, S.tablo(['S.No', 'Ay', 'Yapılacak çalışma', 'Sorumlu'], f.plan, 10));
      b.push(T.imza([S.imzaAd(ogretmen(p, f), tur)]), mudur(p, f));
      return b;
    });

    sabl('sef_demirbas', 'Atölye / Laboratuvar Demirbaş (Envanter) Listesi', [
      ALAN_ALAN, OGR_ALAN,
      { k: 'kalemler', l: 'Demirbaşlar (Adı | Marka / model | Sicil no | Adet | Durumu; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'ATÖLYE / LABORATUVAR DEMİRBAŞ (ENVANTER) LİSTESİ'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Sorumlu şef', ogretmen(p, f) || T.NOKTA], tarihSatiri(f)] });
      b.push(S.tablo(['S.No', 'Demirbaşın adı', 'Marka / model', 'Sicil / taşınır no', 'Adet', 'Durumu'], f.kalemler, 15));
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Atölye / Laboratuvar Şefi')]), mudur(p, f));
      return b;
    });

    sabl('sef_sarf', 'Sarf Malzeme İhtiyaç Listesi', [
      ALAN_ALAN, OGR_ALAN,
      { k: 'kalemler', l: 'Malzemeler (Adı | Birimi | Miktarı | Kullanılacağı ders / iş | Açıklama; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'SARF MALZEME İHTİYAÇ LİSTESİ'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Talep eden', ogretmen(p, f) || T.NOKTA], tarihSatiri(f)] });
      b.push(S.tablo(['S.No', 'Malzemenin adı', 'Birimi', 'Miktarı', 'Kullanılacağı ders / iş', 'Açıklama'], f.kalemler, 15));
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Atölye / Laboratuvar Şefi')]), mudur(p, f));
      return b;
    });

    sabl('sef_isg', 'Atölye İş Güvenliği Talimatı ve Risk Değerlendirme Formu', [
      ALAN_ALAN, OGR_ALAN,
      { k: 'kurallar', l: 'Güvenlik kuralları (boşsa standart kurallar)', type: 'list', add: '+ Kural ekle' },
      { k: 'riskler', l: 'Riskler (Tehlike | Olasılık 1-5 | Şiddet 1-5 | Alınacak önlem; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'ATÖLYE İŞ GÜVENLİĞİ TALİMATI VE RİSK DEĞERLENDİRME FORMU'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Atölye şefi', ogretmen(p, f) || T.NOKTA], tarihSatiri(f)] });
      b.push({ t: 'h2', x: 'İŞ GÜVENLİĞİ TALİMATI' }, { t: 'ol', items: S.liste(f.kurallar, KURALLAR) });
      b.push({ t: 'h2', x: 'RİSK DEĞERLENDİRMESİ' });
      b.push(S.tablo(['S.No', 'Tehlike / risk', 'Olasılık', 'Şiddet', 'Risk puanı', 'Alınacak önlem'], f.riskler, 8, function (c) {
        return [c[0] || '', c[1] || '', c[2] || '', riskPuani(c[1], c[2]), c[3] || ''];
      }));
      b.push({ t: 'note', x: 'Risk puanı = olasılık × şiddet (her biri 1–5). 15 ve üzeri yüksek, 8–14 orta, 8\'in altı düşük risktir; yüksek riskli işlere önlem alınmadan başlanmaz.' });
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Atölye Şefi')]), mudur(p, f));
      return b;
    });

    sabl('sef_makine', 'Makine Kullanım Talimatı', [
      { k: 'makine', l: 'Makinenin adı', ph: 'Sütunlu matkap' }, ALAN_ALAN, OGR_ALAN,
      { k: 'once', l: 'Çalışmaya başlamadan önce (boşsa standart maddeler)', type: 'list', add: '+ Madde ekle' },
      { k: 'sirasinda', l: 'Çalışma sırasında (boşsa standart maddeler)', type: 'list', add: '+ Madde ekle' },
      { k: 'sonra', l: 'Çalışma bittikten sonra (boşsa standart maddeler)', type: 'list', add: '+ Madde ekle' },
      { k: 'kkd', l: 'Kişisel koruyucu donanım (boşsa standart liste)', type: 'list', add: '+ Madde ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, T.U(T.al(f, 'makine') || 'MAKİNE') + ' KULLANIM TALİMATI'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Makine', T.al(f, 'makine') || T.NOKTA], tarihSatiri(f)] });
      [['once', 'ÇALIŞMAYA BAŞLAMADAN ÖNCE'], ['sirasinda', 'ÇALIŞMA SIRASINDA'], ['sonra', 'ÇALIŞMA BİTTİKTEN SONRA'],
        ['kkd', 'KULLANILACAK KİŞİSEL KORUYUCU DONANIM']].forEach(function (x) {
        b.push({ t: 'h2', x: x[1] }, { t: x[0] === 'kkd' ? 'ul' : 'ol', items: S.liste(f[x[0]], MAKINE[x[0]]) });
      });
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Atölye Şefi')]), mudur(p, f));
      return b;
    });

    sabl('sef_yoklama', 'Atölye Öğrenci Yoklama ve Grup/Tezgâh Dağılım Çizelgesi', [
      ALAN_ALAN, { k: 'sinif', l: 'Sınıf / şube' }, { k: 'ders', l: 'Ders / modül' }, { k: 'ay', l: 'Ay', ph: 'Ekim' }, OGR_ALAN,
      { k: 'ogrenciler', l: 'Öğrenciler (No | Ad Soyad | Grup / tezgâh; her satıra bir)', type: 'list', add: '+ Öğrenci ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'ATÖLYE ÖĞRENCİ YOKLAMA VE GRUP / TEZGÂH DAĞILIM ÇİZELGESİ'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Sınıf / şube', T.al(f, 'sinif') || T.NOKTA],
        ['Ders / modül', T.al(f, 'ders') || T.NOKTA], ['Ay', T.al(f, 'ay') || T.NOKTA]] });
      b.push(S.tablo(['S.No', 'No', 'Adı Soyadı', 'Grup / tezgâh', '1. hafta', '2. hafta', '3. hafta', '4. hafta'], f.ogrenciler, 20));
      b.push({ t: 'note', x: 'Yoklama sütunlarına gelen öğrenci için "+", gelmeyen için "−", izinli için "İ" yazılır.' });
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Ders Öğretmeni')]));
      return b;
    });

    sabl('sef_zumre', 'Alan Zümre Öğretmenler Toplantı Tutanağı (MTAL)', [
      ALAN_ALAN, TAR, T.ALAN.saat, T.ALAN.yer, T.ALAN.kat,
      { k: 'gundem', l: 'Gündem maddeleri (boşsa standart gündem)', type: 'list', add: '+ Madde ekle' }, T.ALAN.kar
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, T.U(T.al(f, 'alan') || 'ALAN') + ' ZÜMRE ÖĞRETMENLER TOPLANTI TUTANAĞI'));
      b.push(T.meta(p, f, [['Alan', alanAd(f)]]));
      b.push({ t: 'h2', x: 'GÜNDEM' }, { t: 'ol', items: S.liste(f.gundem, GUNDEM) });
      b = b.concat(T.kararBlok(f, ['Alan atölye ve laboratuvarlarının ihtiyaç listesi hazırlanarak okul idaresine sunulmasına,',
        'İş sağlığı ve güvenliği talimatlarının bütün atölyelerde görünür yerlere asılmasına,',
        'Performansa dayalı değerlendirmelerde ortak dereceli puanlama anahtarlarının kullanılmasına karar verildi.']));
      b.push(T.imza(T.uyeler(p, f)), mudur(p, f));
      return b;
    });

    sabl('sef_ime', 'İşletmelerde Mesleki Eğitim / Staj Takip Formu (Koordinatör Öğretmen)', [
      ALAN_ALAN, { k: 'ogretmen', l: 'Koordinatör öğretmen (boşsa profildeki ad)' }, { k: 'donem', l: 'Dönem', ph: '1. Dönem' },
      { k: 'kayitlar', l: 'Öğrenciler (Ad Soyad | Sınıf | İşletme | Usta öğretici | Ziyaret tarihi | Durum; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'İŞLETMELERDE MESLEKİ EĞİTİM / STAJ TAKİP FORMU'));
      b.push({ t: 'kv', rows: [['Alan', alanAd(f)], ['Koordinatör öğretmen', ogretmen(p, f) || T.NOKTA], ['Dönem', T.al(f, 'donem') || T.NOKTA], tarihSatiri(f)] });
      b.push(S.tablo(['S.No', 'Öğrenci', 'Sınıf', 'İşletme', 'Usta öğretici', 'Ziyaret tarihi', 'Durum / açıklama'], f.kayitlar, 15));
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Koordinatör Öğretmen')]), mudur(p, f));
      return b;
    });

    sabl('sef_doner', 'Döner Sermaye Üretim / İş Takip Formu', [
      ALAN_ALAN, OGR_ALAN,
      { k: 'isler', l: 'İşler (Tarih | İşin / ürünün adı | Talep eden | Miktar | Tutar | Sorumlu; her satıra bir)', type: 'list', add: '+ Satır ekle' }, TAR
    ], function (p, f) {
      var b = T.baslikBlok(p, S.baslik(f, 'DÖNER SERMAYE ÜRETİM / İŞ TAKİP FORMU'));
      b.push({ t: 'kv', rows: [['Alan / atölye', alanAd(f)], ['Sorumlu şef', ogretmen(p, f) || T.NOKTA], tarihSatiri(f)] });
      b.push(S.tablo(['S.No', 'Tarih', 'İşin / ürünün adı', 'Talep eden', 'Miktar', 'Tutar (TL)', 'Sorumlu'], f.isler, 15));
      b.push(T.imza([S.imzaAd(ogretmen(p, f), 'Atölye Şefi')]), mudur(p, f));
      return b;
    });
  }

  E.SEF_IDLER = ['sef_gorev', 'sef_tanim', 'sef_demirbas', 'sef_sarf', 'sef_isg', 'sef_makine', 'sef_yoklama', 'sef_zumre', 'sef_ime', 'sef_doner'];
  E.riskPuani = riskPuani;
  E.kaydet('sef-sablon', kaydet);
  return E;
})(EK20);
