// Built-in template "nobet": weekly duty roster of the teachers.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;
  var GUNLER = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];
  var YERLER = ['Bahçe', 'Zemin kat', '1. kat'];

  // Monday to Friday × every place; the teachers take the rows in turn, going on across the days.
  function satirlar(yerler, ogretmenler) {
    var rows = [], i = 0;
    GUNLER.forEach(function (gun) {
      yerler.forEach(function (yer) {
        rows.push([gun, yer, ogretmenler.length ? ogretmenler[i % ogretmenler.length] : NOKTA, '']);
        i++;
      });
    });
    return rows;
  }

  function build(p, f) {
    p = p || {};
    f = f || {};
    var yerler = T.lines(f.yerler);
    if (!yerler.length) yerler = YERLER.slice();
    var ogretmenler = T.lines(f.ogretmenler);
    if (!ogretmenler.length) ogretmenler = T.uyeler(p, f);
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();

    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ÖĞRETMEN NÖBET ÇİZELGESİ'));
    b.push(T.meta(p, f));
    b.push({ t: 'table', head: ['Gün', 'Nöbet yeri', 'Öğretmen', 'İmza'], rows: satirlar(yerler, ogretmenler) });
    b.push({
      t: 'note', x: 'Nöbetçi öğretmenler, okul yönetimince belirlenen saatlerde görev yerlerinde bulunur; nöbet sırasında ' +
        'karşılaşılan olaylar ve alınan önlemler nöbet defterine yazılır.'
    });
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'nobet',
    kat: 'Nöbet',
    baslik: 'Öğretmen Nöbet Çizelgesi',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği ve MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği (öğretmenlerin nöbet görevi)',
    alan: [
      { k: 'yerler', l: 'Nöbet yerleri (boşsa Bahçe, Zemin kat, 1. kat)', type: 'list', add: '+ Yer ekle' },
      { k: 'ogretmenler', l: 'Nöbetçi öğretmenler (boşsa siz ve zümre üyeleri)', type: 'list', add: '+ Öğretmen ekle' },
      A.tarih
    ],
    build: build
  });
  T.nobetSatirlari = satirlar;
})(TALA);
