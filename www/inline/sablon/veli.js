// Built-in templates of parent paperwork: "veli_onam", "veli", "veli_davet", "veli_imza".
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var DONEMLER = ['1. Dönem', '2. Dönem'];
  var AMACLAR = ['Fotoğraf ve video (okul web sitesi / sosyal medya)', 'Gezi ve etkinliğe katılım',
    'Yarışma / proje başvurusu', 'Rehberlik çalışması (envanter, görüşme)'];

  function sinifi(p, f) { return T.al(f, 'sinif') || T.al(p, 'sinif'); }

  function onam(p, f) {
    p = p || {};
    f = f || {};
    var amac = T.al(f, 'amac') || AMACLAR[0], etk = T.al(f, 'etkinlik');
    var b = T.baslikBlok(p, 'VELİ ONAM VE AÇIK RIZA FORMU');
    b.push({ t: 'p', x: 'Sayın Velimiz,' });
    b.push({
      t: 'p', x: 'Okulumuz, "' + amac + '" amacıyla' + (etk ? ' (' + etk + ')' : '') + ' öğrencinizin adı soyadı, sınıfı ve bu çalışma için ' +
        'gerekli diğer bilgilerini' + (/fotoğraf/i.test(amac) ? ', fotoğraf ve görüntülerini' : '') + ' yalnızca bu amaçla işleyecek; ' +
        'bu bilgileri başka hiçbir kişi veya kurumla paylaşmayacaktır.'
    });
    b.push({
      t: 'p', x: '6698 sayılı Kişisel Verilerin Korunması Kanunu\'nun 11. maddesinde sayılan haklarınızı okul müdürlüğüne ' +
        'başvurarak kullanabilirsiniz. Onay vermemeniz öğrencinizin eğitim hakkını hiçbir biçimde etkilemez.'
    });
    b.push(T.bilgi([['Öğrencinin adı soyadı', ''], ['Sınıfı', sinifi(p, f)], ['Velinin adı soyadı', ''], ['Yakınlığı', '']]));
    b.push({ t: 'p', x: '☐ Yukarıdaki amaçla bilgilerin işlenmesine onay veriyorum.\n☐ Onay vermiyorum.' });
    b.push({ t: 'p', x: 'Tarih: ' + T.trDate(T.al(f, 'tarih')) + '\t\tVeli imzası: ………………' });
    return b;
  }

  var VELI_KARAR = [
    'Velilerle iletişimin e-Okul Veli Bilgilendirme Sistemi ve okul iletişim kanalları üzerinden düzenli sürdürülmesine,',
    'Öğrencilerin devam ve başarı durumlarının veli ile birlikte izlenmesine karar verildi.'
  ];
  function veli(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifi(p, f), donem = T.al(f, 'donem') || T.donem();
    var b = T.baslikBlok(p, T.U((sinif || NOKTA) + ' SINIFI ' + donem + ' VELİ TOPLANTISI TUTANAĞI'));
    b.push(T.meta(p, f, [['Sınıf/Şube', sinif || NOKTA], ['Sınıf Rehber Öğretmeni', T.al(p, 'ad') || NOKTA],
      ['Katılan veli sayısı', T.al(f, 'sayi') || NOKTA]]));
    var g = T.maddeler(T.veri('belgekaynak_tamamlama', 'veli_toplantisi', 'gundem') || T.veri('diger_toplantilar', 'veli'));
    b = b.concat(T.gundemBlok(g, 'GÜNDEM'), T.gorusmeBlok(g, f, { bas: T.al(p, 'ad') || NOKTA, kim: 'veli' }));
    var istek = T.lines(f.istek);
    if (istek.length) b.push({ t: 'h2', x: 'VELİ GÖRÜŞ VE TALEPLERİ' }, { t: 'ul', items: istek });
    b = b.concat(T.kararBlok(f, VELI_KARAR));
    b.push(T.ogrImza(p));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function davet(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifi(p, f);
    var b = T.baslikBlok(p, 'VELİ TOPLANTISI DAVETİ');
    b.push({ t: 'p', x: 'Sayın Veli,' });
    b.push({
      t: 'p', x: (sinif || NOKTA) + ' sınıfı veli toplantımız ' + T.trDateGun(T.al(f, 'tarih')) + ' günü saat ' +
        (T.al(f, 'saat') || NOKTA) + '\'da ' + (T.al(f, 'yer') || 'sınıfımızda') + ' yapılacaktır. Toplantıda öğrencilerimizin ' +
        'devam ve başarı durumları, okul kuralları, ölçme ve değerlendirme çalışmaları ile rehberlik hizmetleri konuşulacaktır. ' +
        'Katılımınız öğrencimizin gelişimi için önemlidir.'
    });
    b.push({ t: 'p', x: 'Aşağıdaki dönüş bölümünü doldurup öğrencimizle birlikte geri göndermenizi rica ederim.' });
    b.push(T.imza([(T.al(p, 'ad') || CIZGI) + '\n' + (sinif || NOKTA) + ' Sınıf Rehber Öğretmeni']));
    b.push(T.mudurOnay(p, f));
    b.push({ t: 'p', x: '✂ ' + new Array(60).join('-') });
    b.push({ t: 'h2', x: 'VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)' });
    b.push(T.bilgi([['Öğrencinin adı soyadı', ''], ['Katılım', '☐ Katılacağım     ☐ Katılamayacağım'],
      ['Görüşmek istediğim konu ve saat', ''], ['Velinin adı soyadı / imzası', '']]));
    return b;
  }

  function imzaListesi(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifi(p, f);
    // Empty or 0 takes 30 rows; at most 60, like the other lists built from a count.
    var n = T.sayi(f.satir, 30, 60), rows = [];
    for (var i = 1; i <= n; i++) rows.push([String(i), '', '', '']);
    var b = T.baslikBlok(p, T.U((sinif || NOKTA) + ' SINIFI VELİ TOPLANTISI İMZA LİSTESİ'));
    b.push(T.meta(p, f));
    b.push({ t: 'table', head: ['Sıra', 'Öğrencinin Adı Soyadı', 'Velinin Adı Soyadı', 'İmza'], rows: rows, widths: [1, 5, 5, 3] });
    return b;
  }

  var SINIF = { k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)' };
  T.ekle({
    id: 'veli_onam', kat: 'Veli', baslik: 'Veli Onam / Açık Rıza Formu (KVKK)',
    kaynak: '6698 sayılı Kişisel Verilerin Korunması Kanunu',
    alan: [{ k: 'amac', l: 'Amaç', type: 'select', opts: AMACLAR.slice() }, { k: 'etkinlik', l: 'Etkinlik / çalışma adı' }, SINIF, A.tarih],
    build: onam
  });
  T.ekle({
    id: 'veli', kat: 'Veli', baslik: 'Veli Toplantısı Tutanağı',
    kaynak: 'MEB Okul-Aile Birliği Yönetmeliği; okul uygulaması',
    alan: [{ k: 'donem', l: 'Dönem', type: 'select', opts: DONEMLER.slice() }, SINIF,
      { k: 'sayi', l: 'Katılan veli sayısı' },
      { k: 'istek', l: 'Veli görüş ve talepleri (her satıra bir)', type: 'area' }, A.tarih, A.saat, A.yer, A.kar],
    build: veli
  });
  T.ekle({
    id: 'veli_davet', kat: 'Veli', baslik: 'Veli Toplantısı Davet Mektubu', kaynak: 'Okul uygulaması',
    alan: [SINIF, A.tarih, A.saat, { k: 'yer', l: 'Yer (boşsa sınıfımızda)' }],
    build: davet
  });
  T.ekle({
    id: 'veli_imza', kat: 'Veli', baslik: 'Veli Toplantısı İmza Listesi', kaynak: 'Okul uygulaması',
    alan: [SINIF, { k: 'satir', l: 'Satır sayısı (boşsa 30, en çok 60)', ph: '30' }, A.tarih],
    build: imzaListesi
  });
})(TALA);
