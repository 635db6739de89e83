// Built-in template "zumre": minutes of a subject-group (zümre) meeting.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var TURLER = ['Sene başı', 'Dönem içi (ara) toplantı', '2. dönem başı', 'Sene sonu'];

  function turler() {
    var t = (T.veri('belgekaynak_tamamlama', 'zumre_tutanaklari', 'turler') || []);
    t = Array.isArray(t) ? t.map(T.deger).filter(Boolean) : [];
    return t.length ? t : TURLER.slice();
  }

  function veriGundemi(tur) {
    var g = T.veri('belgekaynak_tamamlama', 'zumre_tutanaklari', 'gundem');
    if (!Array.isArray(g) || !g.length) g = T.veri('diger_toplantilar', 'zumre');
    var m = T.maddeler(g);
    // At the end of the year the plans are looked back on rather than examined.
    if (T.kucuk(tur).indexOf('sonu') >= 0) {
      m = m.map(function (x) {
        return T.kucuk(x.madde).indexOf('yıllık plan') >= 0 ?
          { madde: 'Yıllık planların uygulanma durumu ve gelecek yıl için öneriler', durum: x.durum } : x;
      });
    }
    return m;
  }

  var KARARLAR = [
    'Yıllık planların öğretim programındaki öğrenme çıktıları ve çalışma takvimi esas alınarak zümre öğretmenlerince birlikte hazırlanmasına ve uygulanmasına,',
    'Ortak yazılı sınavların zümre öğretmenlerince birlikte hazırlanmasına ve sınav tarihlerinin dönem başında öğrencilere duyurulmasına,',
    'Performans görevlerinin konularının ve değerlendirme ölçütlerinin (dereceli puanlama anahtarı) önceden öğrencilerle paylaşılmasına,',
    'BEP\'i bulunan öğrenciler için BEP geliştirme birimiyle iş birliği yapılmasına ve öğretim sürecinde gerekli uyarlamaların yapılmasına,',
    'Belirli gün ve haftalarla ilgili etkinliklerin zümrece planlanarak yürütülmesine karar verildi.'
  ];

  function build(p, f) {
    p = p || {};
    f = f || {};
    var ders = T.al(f, 'ders') || T.al(p, 'brans');
    var tur = T.al(f, 'tur') || T.zumreTuru(new Date().getMonth());
    var no = T.al(f, 'no');
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var myrd = T.al(f, 'mudur_yrd');
    var unvan = T.ogrUnvan(ders);

    var yazili = T.lines(f.gundem);
    var gundem = yazili.length ? T.maddeler(yazili) : veriGundemi(tur);

    var bas = T.al(p, 'zumre_baskani') || T.al(p, 'ad');
    var uy = T.uyeler(p, f);
    if (bas && !T.icinde(uy, bas)) uy.unshift(bas);
    var katilan = uy.concat(myrd ? [myrd] : []).join(', ');

    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + (ders || NOKTA) + ' ZÜMRE ÖĞRETMENLERİ ' + (no || NOKTA) +
      '. TOPLANTI TUTANAĞI'));
    b.push(T.bilgi([
      ['Toplantı No', no || NOKTA],
      ['Toplantı Türü', tur],
      ['Toplantı Tarihi', T.trDateGun(T.al(f, 'tarih'))],
      ['Toplantı Saati', T.al(f, 'saat') || NOKTA],
      ['Dersin / Alanın Adı', ders || NOKTA],
      ['Toplantı Yeri', T.al(f, 'yer') || NOKTA],
      ['Toplantıya Katılanlar', katilan || NOKTA]
    ]));
    b = b.concat(T.gundemBlok(gundem, 'GÜNDEM MADDELERİ'));
    b = b.concat(T.gorusmeBlok(gundem, f, { kim: 'zumre', bas: bas, ders: ders }));

    var projeler = T.lines(f.danisman).map(function (s) {
      var i = s.indexOf('|');
      return i < 0 ? [s, ''] : [s.slice(0, i).trim(), s.slice(i + 1).trim()];
    });
    if (projeler.length) {
      b.push({ t: 'h2', x: 'PROJE VE YARIŞMA DANIŞMANLARI' });
      b.push({ t: 'table', head: ['Proje / Yarışma', 'Danışman Öğretmenler'], rows: projeler });
    }

    var kararlar = T.lines(f.kararlar);
    b.push({ t: 'h2', x: 'ALINAN KARARLAR' });
    b.push({ t: 'ul', items: kararlar.length ? kararlar : KARARLAR.slice() });

    var imzalar = uy.map(function (ad) {
      return ad + '\n' + (bas && T.ayni(ad, bas) ? 'Zümre Başkanı / ' + unvan : unvan);
    });
    if (!uy.length) imzalar.push(CIZGI + '\nZümre Başkanı / ' + unvan);
    if (myrd) imzalar.push(myrd + '\nMüdür Yardımcısı');
    b.push(T.imza(imzalar));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'zumre',
    kat: 'Toplantı Tutanakları',
    baslik: 'Zümre Öğretmenleri Toplantı Tutanağı',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği ve MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği ' +
      '(zümre öğretmenler kurulu); gündem okul uygulamasından örnektir',
    alan: [
      { k: 'tur', l: 'Toplantı türü', type: 'select', opts: turler() },
      { k: 'no', l: 'Toplantı no', ph: '1' },
      { k: 'ders', l: 'Ders / alan adı', ph: '(boşsa branşınız)' },
      { k: 'mudur_yrd', l: 'Toplantıya katılan müdür yardımcısı' },
      A.tarih, A.saat, A.yer, A.kat, A.gun, A.kar,
      { k: 'danisman', l: 'Proje / yarışma danışmanları', type: 'list', ph: 'Proje | Danışman öğretmenler', add: '+ Satır ekle' }
    ],
    build: build
  });
})(TALA);
