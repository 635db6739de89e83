// Built-in template "ok_cagri": the official letter that calls the board of teachers together.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;

  // Agenda of a board meeting in the data, by the meeting's name.
  var GUNDEM_ANAHTAR = [
    [/eylül|sene başı/, 'sene_basi_eylul'],
    [/ocak|1\. dönem sonu/, 'birinci_donem_sonu_ocak'],
    [/şubat|2\. dönem başı/, 'ikinci_donem_basi_subat'],
    [/haziran|sene sonu/, 'sene_sonu_haziran']
  ];
  function kurulGundemi(tur) {
    var s = T.kucuk(tur);
    for (var i = 0; i < GUNDEM_ANAHTAR.length; i++) {
      if (GUNDEM_ANAHTAR[i][0].test(s)) return T.maddeler(T.veri('ogretmenler_kurulu', 'toplantilar', GUNDEM_ANAHTAR[i][1]));
    }
    return [];
  }
  T.kurulGundemi = kurulGundemi;

  // Letterhead of a letter: the governorship line is followed by the education directorate it
  // belongs to. An empty or "Merkez" district takes the province, as the document letterhead does.
  function ust(p) {
    var b = T.resmiUst(p);
    var ilce = T.al(p, 'ilce'), il = T.al(p, 'il');
    if (ilce && T.kucuk(ilce) !== 'merkez') b.splice(2, 0, { t: 'center', x: 'İlçe Millî Eğitim Müdürlüğü' });
    else if (il) b.splice(2, 0, { t: 'center', x: 'İl Millî Eğitim Müdürlüğü' });
    return b;
  }

  function build(p, f) {
    p = p || {};
    f = f || {};
    var tur = T.al(f, 'tur') || T.kurulTuru(new Date().getMonth());
    var ts = T.kucuk(tur);
    var donem = /şubat|haziran/.test(ts) ? '2. Dönem' : '1. Dönem';
    // Each term has two meetings: the one that opens it and the one that closes it.
    var no = T.al(f, 'no') || (/ocak|haziran/.test(ts) ? '2' : /eylül|şubat/.test(ts) ? '1' : NOKTA);
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var tarih = T.al(f, 'tarih');
    var okul = T.okulAdi(p);
    var gundem = T.gOver(f, kurulGundemi(tur));
    var adi = T.kucuk(tur.replace(/\s*\([^)]*\)\s*$/, ''));

    var b = ust(p);
    b.push(T.bilgi([
      ['Sayı', T.al(f, 'sayi') || 'E-……………-……-……'],
      ['Konu', yil + ' Eğitim-Öğretim Yılı, ' + donem + ' ' + no + '. Öğretmenler Kurulu Toplantısı'],
      ['Tarih', T.trDate(T.al(f, 'ytarih') || tarih)]
    ]));
    b.push({ t: 'center', x: (okul ? T.U(okul) : '……………') + ' MÜDÜRLÜĞÜNE' });
    b.push({ t: 'center', x: '(Okulumuz İdareci ve Öğretmenlerine)' });
    b.push({
      t: 'p', x: 'Okulumuz öğretmenler kurulu, ' + yil + ' eğitim-öğretim yılı ' + (adi || NOKTA) + ' toplantısını aşağıdaki ' +
        'gündem maddelerini görüşmek üzere ' + T.trDateGun(tarih) + ' günü yapacaktır. Toplantı saati: ' + (T.al(f, 'saat') || NOKTA) +
        '; toplantı yeri: ' + (T.al(f, 'yer') || NOKTA) + '. Kurul üyesi tüm idareci ve öğretmenlerimizin toplantıya katılmaları gerekmektedir.'
    });
    b.push({ t: 'p', x: 'Gereğini rica ederim.' });
    b.push(T.imza([(T.al(p, 'mudur') ? T.SU(T.al(p, 'mudur')) : CIZGI) + '\nOkul Müdürü']));
    b = b.concat(T.gundemBlok(gundem, 'GÜNDEM'));
    if (T.al(f, 'ek')) b.push({ t: 'p', x: 'Ek: ' + T.al(f, 'ek') });
    b.push({ t: 'note', x: 'Adres: ' + (T.al(f, 'adres') || NOKTA) + '\nBilgi için: ' + (T.al(f, 'bilgi') || T.al(p, 'ad') || NOKTA) });
    return b;
  }

  T.ekle({
    id: 'ok_cagri',
    kat: 'Toplantı Tutanakları',
    baslik: 'Öğretmenler Kurulu Toplantı Çağrı Yazısı (resmî yazı)',
    kaynak: 'Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik; öğretmenler kurulu: MEB Ortaöğretim Kurumları Yönetmeliği',
    alan: [
      { k: 'tur', l: 'Toplantı', type: 'select', opts: T.KURUL_TURLERI.slice() },
      { k: 'no', l: 'Toplantı no (boşsa toplantıya göre)', ph: '1' },
      { k: 'sayi', l: 'Sayı', ph: 'E-……………-……-……' },
      { k: 'ytarih', l: 'Yazı tarihi (boşsa toplantı tarihi)', type: 'date' },
      { k: 'tarih', l: 'Toplantı tarihi', type: 'date' },
      A.saat, A.yer, A.gun,
      { k: 'ek', l: 'Ek (varsa)', ph: 'Gündem maddeleri listesi' },
      { k: 'adres', l: 'Adres' },
      { k: 'bilgi', l: 'Bilgi için (boşsa siz)' }
    ],
    build: build
  });
})(TALA);
