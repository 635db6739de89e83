// Built-in template "nobet_defter": one page of the duty book.
(function (T) {
  'use strict';

  function build(p, f) {
    p = p || {};
    f = f || {};
    var b = T.baslikBlok(p, 'NÖBET DEFTERİ');
    b.push(T.bilgi([['Eğitim-Öğretim Yılı', T.al(f, 'egitim_yili') || T.egitimYili()]]));
    b.push(T.tablo(['Tarih', 'Nöbetçi öğretmen', 'Olaylar / gözlemler', 'Alınan önlem', 'İmza'], 12));
    var t = b[b.length - 1];
    t.widths = [2, 3, 5, 4, 2];
    t.rowH = 14;
    return b;
  }

  T.ekle({
    id: 'nobet_defter',
    kat: 'Nöbet',
    baslik: 'Nöbet Defteri Sayfası',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği ve MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği (öğretmenlerin nöbet görevi)',
    alan: [T.ALAN.tarih],
    build: build
  });
})(TALA);
