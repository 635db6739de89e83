// Built-in templates of social activities: "kulup" (the club file), "sek" (the social activities
// board's yearly plan) and "belirli" (the programme of a special day or week).
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  var BELGELER = ['Yıllık çalışma planı', 'Aylık faaliyet raporu', 'İç tüzük', 'Toplum hizmeti planı', 'Genel kurul tutanağı', 'Yıl sonu raporu'];

  var metinler = T.metinler;
  function kulupler() { return metinler(T.veri('belgekaynak_tamamlama', 'kulup_dosyasi', 'kulup_listesi_kaynakta')); }
  // Special days of the active yearly data as [month, name] pairs.
  function belirliGunler() {
    var l = typeof MEB !== 'undefined' && MEB && Array.isArray(MEB.belirli_aylik) ? MEB.belirli_aylik : [];
    return l.filter(function (x) { return Array.isArray(x) && T.deger(x[1]).trim(); })
      .map(function (x) { return [T.deger(x[0]).trim(), T.deger(x[1]).trim()]; });
  }
  // Lists that come from the data are read when the form is drawn, not when the script runs.
  function canliSecim(k, l, liste) {
    var a = { k: k, l: l, type: 'select' };
    Object.defineProperty(a, 'opts', { enumerable: true, get: liste });
    return a;
  }

  var YONETIM = ['Başkan', 'Başkan Yardımcısı', 'Sekreter', 'Sayman', 'Üye'];
  var MADDELER = [
    'Kulübün adı ve amacı: Kulüp, adını taşıdığı alanda öğrencilerin ilgi ve yeteneklerini geliştirmeyi amaçlar.',
    'Üyelik: Kulübe öğrenciler kendi istekleriyle, sosyal etkinlikler kurulunun belirlediği esaslara göre üye olur.',
    'Organlar: Kulübün organları genel kurul ve yönetim kuruludur.',
    'Toplantılar: Genel kurul yılda en az bir kez, yönetim kurulu ayda bir toplanır.',
    'Danışman öğretmen: Kulüp çalışmaları danışman öğretmenin rehberliğinde yürütülür.',
    'Yürürlük: Bu iç tüzük genel kurulda kabul edildiği tarihte yürürlüğe girer.'
  ];

  function kulupBelge(tur, f) {
    switch (tur) {
      case 'Aylık faaliyet raporu':
        return [T.bilgi([['Ay', T.al(f, 'ay') || NOKTA]]), T.tablo(['Yapılan etkinlik', 'Katılan öğrenci', 'Sonuç / gözlem'], 5)];
      case 'İç tüzük':
        return [{ t: 'ol', items: MADDELER.map(function (m, i) { return 'Madde ' + (i + 1) + ' – ' + m; }) }];
      case 'Toplum hizmeti planı':
        return [T.tablo(['Çalışma', 'Amaç', 'Tarih', 'Yer', 'Katılan öğrenciler', 'İş birliği yapılan kurum'], 4)];
      case 'Genel kurul tutanağı':
        return [{
          t: 'p', x: 'Kulüp genel kurulu ' + T.trDate(T.al(f, 'tarih')) + ' tarihinde danışman öğretmenin gözetiminde toplandı. ' +
            'Kulübün yıllık çalışmaları görüşüldü ve yapılan seçim sonucunda yönetim kurulu aşağıdaki öğrencilerden oluşturuldu.'
        }, { t: 'h2', x: 'SEÇİLEN YÖNETİM KURULU' }, T.tablo(['Görev', 'Adı soyadı', 'Sınıfı'], 0, YONETIM.map(function (g) { return [g, '', '']; }))];
      case 'Yıl sonu raporu':
        return [T.tablo(['Başlık', 'Açıklama'], 0, ['Yapılan çalışmalar', 'Katılım', 'Karşılaşılan güçlükler', 'Öneriler'].map(function (x) { return [x, '']; }))];
      default:
        return [T.tablo(['Ay', 'Hedef', 'Etkinlik', 'Yöntem', 'Değerlendirme'], 0, AYLAR.map(function (ay) {
          var h = ay === 'Eylül' ? 'Kulübün kurulması, üyelerin belirlenmesi' : ay === 'Ekim' ? 'Yıllık çalışma planının hazırlanması'
            : ay === 'Haziran' ? 'Yıl sonu değerlendirmesi ve raporun hazırlanması' : 'Kulübün amaçları doğrultusunda etkinlik yapılması';
          return [ay, h, '', '', ''];
        }))];
    }
  }

  function kulup(p, f) {
    p = p || {};
    f = f || {};
    var ad = T.al(f, 'kulup') || NOKTA, tur = T.al(f, 'belge') || BELGELER[0];
    if (BELGELER.indexOf(tur) < 0) tur = BELGELER[0];
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + ad + ' ' + tur));
    b.push(T.meta(p, f, [['Danışman Öğretmen', T.al(p, 'ad') || NOKTA]]));
    var zorunlu = metinler(T.veri('sosyal_etkinlik_kulupler', 'zorunlu_kulupler'));
    if (zorunlu.some(function (z) { return T.norm(ad).indexOf(T.norm(z)) === 0; })) {
      b.push({ t: 'note', x: 'Bu kulüp, her okulda kurulması zorunlu kulüplerdendir.' });
    }
    b = b.concat(kulupBelge(tur, f));
    var uye = T.lines(f.uyeler);
    if (uye.length) {
      b.push({ t: 'h2', x: 'ÜYE ÖĞRENCİLER' });
      b.push(T.tablo(['Sıra', 'Adı soyadı'], 0, uye.map(function (x, i) { return [String(i + 1), x]; })));
    }
    b.push(T.imza([(T.al(p, 'ad') || CIZGI) + ' – Danışman Öğretmen']));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function sek(p, f) {
    p = p || {};
    f = f || {};
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI SOSYAL ETKİNLİKLER KURULU YILLIK ÇALIŞMA PLANI'));
    b.push(T.meta(p, f));
    var tema = metinler(T.veri('sosyal_etkinlik_kulupler', 'temalar')).join(', ');
    b.push({ t: 'note', x: 'Yılın teması: ' + (tema || '……………') + '. Listeyi Bakanlığın güncel belirli gün ve haftalar listesiyle karşılaştırınız.' });
    var gunler = belirliGunler();
    b.push(T.tablo(['Ay', 'Etkinlik / Belirli gün', 'Sorumlu kulüp / öğretmen', 'Açıklama'], gunler.length ? 0 : 3,
      gunler.map(function (g) { return [g[0], g[1], '', '']; })));
    b.push({ t: 'h2', x: 'KURUL ÜYELERİ' }, T.imza(T.uyeler(p, f)));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function belirli(p, f) {
    p = p || {};
    f = f || {};
    var gun = T.al(f, 'gun');
    var b = T.baslikBlok(p, T.U((gun || NOKTA) + ' PROGRAMI'));
    b.push(T.meta(p, f, [['Sorumlu', T.al(f, 'sorumlu') || NOKTA], ['Sunucu', T.al(f, 'sunucu') || NOKTA]]));
    var akis = T.lines(f.akis);
    if (!akis.length) akis = metinler(T.veri('belgekaynak_tamamlama', 'belirli_gun_programi', 'varsayilan_akis'));
    b.push(T.tablo(['Sıra', 'Etkinlik', 'Görevli'], akis.length ? 0 : 3, akis.map(function (x, i) { return [String(i + 1), x, '']; })));
    b.push(T.ogrImza(p));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  var KAYNAK = 'MEB Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği';
  T.ekle({
    id: 'kulup', kat: 'Sosyal Etkinlik ve Kulüp', baslik: 'Kulüp Dosyası', kaynak: KAYNAK,
    alan: [canliSecim('kulup', 'Kulüp', kulupler), { k: 'belge', l: 'Belge', type: 'select', opts: BELGELER.slice() },
      { k: 'ay', l: 'Ay (aylık rapor için)' }, { k: 'uyeler', l: 'Öğrenci / yönetim kurulu (her satıra bir)', type: 'area' }, A.tarih],
    build: kulup
  });
  T.ekle({
    id: 'sek', kat: 'Sosyal Etkinlik ve Kulüp', baslik: 'Sosyal Etkinlikler Kurulu Yıllık Çalışma Planı', kaynak: KAYNAK,
    alan: [A.kat, A.tarih], build: sek
  });
  T.ekle({
    id: 'belirli', kat: 'Sosyal Etkinlik ve Kulüp', baslik: 'Belirli Gün ve Hafta Programı', kaynak: KAYNAK,
    alan: [canliSecim('gun', 'Gün/hafta', function () { return belirliGunler().map(function (g) { return g[1]; }); }),
      { k: 'sorumlu', l: 'Sorumlu kulüp' }, { k: 'sunucu', l: 'Sunucu' },
      { k: 'akis', l: 'Program akışı (boşsa varsayılan; her satıra bir)', type: 'area' }, A.tarih, A.saat, A.yer],
    build: belirli
  });
  T.belirliGunler = belirliGunler;
})(TALA);
