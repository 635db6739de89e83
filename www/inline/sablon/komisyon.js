// Built-in template "komisyon": list of the school's boards and commissions with their members.
(function (T) {
  'use strict';

  var A = T.ALAN;
  var TURLER = ['Kurul ve komisyonlar', 'Zümre başkanları', 'Proje ve yarışma koordinatörleri'];

  // The commissions a school sets up every year, one row per seat to fill.
  var VARSAYILAN = [
    ['Okul-Aile Birliği Denetim Kurulu', 'Başkan'],
    ['Okul-Aile Birliği Denetim Kurulu', 'Üye'],
    ['Okul-Aile Birliği Denetim Kurulu', 'Üye'],
    ['Tören ve Kutlama Komisyonu', 'Başkan'],
    ['Tören ve Kutlama Komisyonu', 'Üye'],
    ['Tören ve Kutlama Komisyonu', 'Üye'],
    ['Sosyal Etkinlikler Kurulu', 'Başkan'],
    ['Sosyal Etkinlikler Kurulu', 'Üye'],
    ['Sosyal Etkinlikler Kurulu', 'Üye'],
    ['Öğrenci Ödül ve Disiplin Kurulu', 'Üye (öğretmen)'],
    ['Öğrenci Ödül ve Disiplin Kurulu', 'Üye (öğretmen)'],
    ['Onur Kurulu', 'Üye (öğretmen)'],
    ['Onur Kurulu', 'Üye (öğretmen)'],
    ['Satın Alma Komisyonu', 'Üye'],
    ['Satın Alma Komisyonu', 'Üye'],
    ['Muayene ve Kabul Komisyonu', 'Başkan'],
    ['Muayene ve Kabul Komisyonu', 'Üye'],
    ['Muayene ve Kabul Komisyonu', 'Üye'],
    ['Rehberlik Hizmetleri Yürütme Komisyonu', 'Üye (sınıf rehber öğretmeni)'],
    ['Rehberlik Hizmetleri Yürütme Komisyonu', 'Üye (sınıf rehber öğretmeni)'],
    ['İş Sağlığı ve Güvenliği Kurulu', 'Öğretmen temsilcisi'],
    ['İş Sağlığı ve Güvenliği Kurulu', 'Üye']
  ];

  function parcala(s, n) {
    var c = s.split('|').map(function (x) { return x.trim(); });
    while (c.length < n) c.push('');
    return c.slice(0, n);
  }

  function build(p, f) {
    p = p || {};
    f = f || {};
    var tur = T.al(f, 'tur') || TURLER[0];
    var yazili = T.lines(f.satirlar);
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var s = T.kucuk(tur), baslik, tablo;

    if (s.indexOf('zümre') >= 0) {
      baslik = 'ZÜMRE BAŞKANLARI LİSTESİ';
      tablo = T.tablo(['Sıra', 'Zümre / Ders', 'Zümre Başkanı', 'İmza'], 20,
        yazili.map(function (x) { return [''].concat(parcala(x, 2), ['']); }));
      tablo.rows.forEach(function (r, i) { r[0] = String(i + 1); });
    } else if (s.indexOf('koordinatör') >= 0) {
      baslik = 'PROJE VE YARIŞMA KOORDİNATÖRLERİ LİSTESİ';
      tablo = T.tablo(['Sıra', 'Proje / Yarışma', 'Koordinatör Öğretmen', 'İmza'], 12,
        yazili.map(function (x) { return [''].concat(parcala(x, 2), ['']); }));
      tablo.rows.forEach(function (r, i) { r[0] = String(i + 1); });
    } else {
      baslik = 'KURUL VE KOMİSYON GÖREVLENDİRME LİSTESİ';
      var rows = yazili.length ? yazili.map(function (x) { return parcala(x, 3).concat(['']); }) :
        VARSAYILAN.map(function (r) { return r.concat(['', '']); });
      tablo = { t: 'table', head: ['Kurul / Komisyon', 'Görevi', 'Adı Soyadı', 'İmza'], rows: rows };
    }

    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + baslik));
    b.push(T.meta(p, f));
    b.push(tablo);
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'komisyon',
    kat: 'Kurul ve Komisyonlar',
    baslik: 'Kurul ve Komisyon Görevlendirme Listesi',
    kaynak: 'Okulun kurul ve komisyon görevlendirmeleri; okul müdürünün onayıyla yürürlüğe girer',
    alan: [
      { k: 'tur', l: 'Liste', type: 'select', opts: TURLER.slice() },
      { k: 'satirlar', l: 'Satırlar (Kurul | Görevi | Adı Soyadı; zümre ve proje listelerinde Ad | Öğretmen)', type: 'list',
        ph: 'Sosyal Etkinlikler Kurulu | Üye | Ayşe Kaya', add: '+ Satır ekle' },
      A.tarih
    ],
    build: build
  });
})(TALA);
