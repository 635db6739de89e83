// Built-in templates "ok_gundem", "sok" and "ok": the board of teachers' agenda list, the class
// board's minutes and the board of teachers' minutes.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var DONEMLER = ['1. Dönem', '2. Dönem'];

  // The meeting's name without its month in brackets: "Sene başı (Eylül)" → "Sene başı".
  function toplantiAdi(tur) { return T.deger(tur).replace(/\s*\([^)]*\)\s*$/, '').trim(); }
  function turu(f) { return T.al(f, 'tur') || T.kurulTuru(new Date().getMonth()); }
  function yili(f) { return T.al(f, 'egitim_yili') || T.egitimYili(); }

  var MEVZUAT = [
    '1739 sayılı Millî Eğitim Temel Kanunu',
    'Okul türüne ilişkin yönetmelik (Ortaöğretim Kurumları Yönetmeliği / Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği)',
    'Millî Eğitim Bakanlığı Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği',
    'Okul Öğrencilerinin Kılık ve Kıyafetlerine Dair Yönetmelik',
    'Millî Eğitim Bakanlığı Öğretmenler Kurulu ve Zümre Öğretmenler Kurulu Toplantılarına İlişkin Yönerge',
    'Sosyal etkinlik izinlerine ilişkin yönerge'
  ];

  function okGundem(p, f) {
    p = p || {};
    f = f || {};
    var tur = turu(f), okul = T.okulAdi(p);
    var b = [{
      t: 'h1', x: (okul ? T.U(okul) : '……………') + ' ' + yili(f) + ' EĞİTİM-ÖĞRETİM YILI ' + T.U(toplantiAdi(tur)) +
        ' ÖĞRETMENLER KURULU TOPLANTISI GÜNDEM MADDELERİ'
    }];
    var g = T.gOver(f, T.kurulGundemi(tur));
    b.push({ t: 'ol', items: g.length ? g.map(function (x) { return x.madde; }) : [CIZGI] });
    var mevzuat = T.lines(f.mevzuat);
    if (!mevzuat.length && /sene başı/.test(T.kucuk(tur))) mevzuat = MEVZUAT.slice();
    if (mevzuat.length) b.push({ t: 'h2', x: 'Okunacak ve incelenecek mevzuat' }, { t: 'ul', items: mevzuat });
    b.push({ t: 'onay', x: '', tarih: '', ad: T.al(p, 'mudur') || CIZGI, unvan: 'Okul Müdürü' });
    return b;
  }

  // A class of the first four grades: its leading number is 1 to 4 ("10-A" is a high-school class).
  function ilkSinif(sinif) {
    var m = /^\s*(\d+)/.exec(T.deger(sinif));
    return !!m && +m[1] >= 1 && +m[1] <= 4;
  }

  function sok(p, f) {
    p = p || {};
    f = f || {};
    var sinif = T.al(f, 'sinif') || T.al(p, 'sinif');
    var rehber = T.al(f, 'rehber') || T.al(p, 'ad');
    var donem = T.al(f, 'donem') || T.donem();
    var ilk = ilkSinif(sinif) || T.kucuk(T.al(p, 'brans')).indexOf('sınıf öğretmen') >= 0;
    var b = T.baslikBlok(p, T.U((sinif || NOKTA) + ' SINIFI ' + donem + ' ŞUBE ÖĞRETMENLER KURULU TUTANAĞI'));
    // Primary schools form no class board; the note follows the title, wherever the letterhead ends.
    if (ilkSinif(sinif) || T.kucuk(T.al(p, 'okul')).indexOf('ilkokul') >= 0) {
      b.push({
        t: 'note', x: 'İlkokullarda şube öğretmenler kurulu oluşturulmaz (Okul Öncesi Eğitim ve İlköğretim Kurumları ' +
          'Yönetmeliği, madde 36/1). Bu belge yalnızca sınıf düzeyinde yapılan bilgilendirme toplantısının kaydı içindir.'
      });
    }
    b.push(T.meta(p, f, [['Sınıf/Şube', sinif || NOKTA], ['Sınıf Rehber Öğretmeni', rehber || NOKTA]]));
    var g = T.maddeler(T.veri('belgekaynak_tamamlama', 'sok_tutanagi', 'gundem') || T.veri('diger_toplantilar', 'sube_ogretmenler'));
    var c = { bas: rehber || NOKTA, kurul: true, ilk: ilk };
    b = b.concat(T.gundemBlok(g, 'GÜNDEM'), T.gorusmeBlok(g, f, c));
    var ozel = T.lines(f.ozel);
    if (ozel.length) {
      b.push({ t: 'h2', x: 'ÖZEL İLGİ GEREKTİREN ÖĞRENCİLER' });
      b.push(T.tablo(['Öğrenci', 'Durum', 'Önerilen çalışma'], 0, ozel.map(function (x) { return [x, '', '']; })));
    }
    b = b.concat(T.kararBlok(f, [
      'Şubede derse giren tüm öğretmenlerin sınıf içi davranış kurallarını ortak biçimde uygulamasına,',
      'Desteğe ihtiyaç duyan öğrencilerin yönlendirme formuyla okul rehberlik servisine yönlendirilmesine,',
      'Velilerle düzenli iletişim kurularak öğrencilerin devam ve başarı durumlarının birlikte izlenmesine karar verildi.'
    ]));
    b.push({ t: 'h2', x: 'KURUL ÜYELERİ' }, T.imza(T.uyeler(p, f)));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  // Agenda items that take no decision of their own.
  var KARARSIZ = /açılış|yoklama|dilek|temenni|kapanış/;

  function ok(p, f) {
    p = p || {};
    f = f || {};
    var tur = turu(f), mudur = T.al(p, 'mudur');
    var b = T.baslikBlok(p, T.U(yili(f) + ' EĞİTİM-ÖĞRETİM YILI ' + tur + ' ÖĞRETMENLER KURULU TUTANAĞI'));
    b.push(T.meta(p, f, [['Toplantı No', T.al(f, 'no') || NOKTA], ['Başkan', mudur || NOKTA]]));
    var g = T.gOver(f, T.kurulGundemi(tur));
    b = b.concat(T.gundemBlok(g, 'GÜNDEM'), T.gorusmeBlok(g, f, { bas: mudur || NOKTA, kurul: true }));
    var kararlar = g.filter(function (x) { return !KARARSIZ.test(T.kucuk(x.madde)); }).map(function (x) {
      return x.madde.replace(/[\s.,;:]+$/, '') + ' konusunda görüşülen hususların uygulanmasına,';
    });
    if (kararlar.length) kararlar[kararlar.length - 1] = kararlar[kararlar.length - 1].replace(/,$/, ' karar verildi.');
    b = b.concat(T.kararBlok(f, kararlar));
    b.push({ t: 'h2', x: 'KATILIMCILAR' });
    var kat = T.lines(f.katilimcilar);
    b.push(T.imza(kat.length ? kat : [
      (mudur || CIZGI) + '\nKurul Başkanı (Okul Müdürü)',
      (T.al(p, 'ad') || CIZGI) + '\n' + (T.al(p, 'brans') ? T.ogrUnvan(T.al(p, 'brans')) : 'Üye'),
      CIZGI + '\nÜye (Yazman)',
      CIZGI + '\nÜye'
    ]));
    return b;
  }

  T.ekle({
    id: 'ok_gundem',
    kat: 'Toplantı Tutanakları',
    baslik: 'Öğretmenler Kurulu Gündem Maddeleri (ek liste)',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği ve MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği (öğretmenler kurulu)',
    alan: [
      { k: 'tur', l: 'Toplantı', type: 'select', opts: T.KURUL_TURLERI.slice() },
      A.gun,
      { k: 'mevzuat', l: 'Okunacak mevzuat (gündemin altına alt madde olarak)', type: 'list', add: '+ Mevzuat ekle' }
    ],
    build: okGundem
  });
  T.ekle({
    id: 'sok',
    kat: 'Toplantı Tutanakları',
    baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği (şube öğretmenler kurulu)',
    alan: [
      { k: 'donem', l: 'Dönem', type: 'select', opts: DONEMLER.slice() },
      { k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)', ph: '9-A' },
      { k: 'rehber', l: 'Sınıf rehber öğretmeni (boşsa siz)' },
      { k: 'ozel', l: 'Özel ilgi gerektiren öğrenciler (her satıra bir)', type: 'area' },
      A.tarih, A.saat, A.yer, A.kat, A.kar
    ],
    build: sok
  });
  T.ekle({
    id: 'ok',
    kat: 'Toplantı Tutanakları',
    baslik: 'Öğretmenler Kurulu Gündemi ve Tutanağı',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği ve MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği (öğretmenler kurulu)',
    alan: [
      { k: 'tur', l: 'Toplantı', type: 'select', opts: T.KURUL_TURLERI.slice() },
      { k: 'no', l: 'Toplantı no', ph: '1' },
      A.tarih, A.saat, A.yer, A.kat, A.gun, A.kar
    ],
    build: ok
  });
  T.ilkSinif = ilkSinif;
})(TALA);
