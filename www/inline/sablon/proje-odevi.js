// Built-in templates "proje_secim" and "proje_dagitim": the project assignment's choice form and
// its distribution list.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;

  function secim(p, f) {
    p = p || {};
    f = f || {};
    var b = T.baslikBlok(p, 'PROJE ÖDEVİ TERCİH FORMU');
    b.push(T.meta(p, f, [['Ders', T.al(f, 'ders') || NOKTA], ['Sınıf', T.al(f, 'sinif') || T.al(p, 'sinif') || NOKTA]]));
    b.push({ t: 'ogr', x: ['Öğrencinin adı soyadı: ……………………', 'Numarası: ……'] });
    b.push({ t: 'table', head: ['Tercih', 'Ders', 'Konu önerisi'], rows: [['1.', '', ''], ['2.', '', ''], ['3.', '', '']], widths: [1, 3, 6], rowH: 10 });
    b.push({ t: 'p', x: 'Tercihlerimi kendi isteğimle yaptım.' });
    b.push(T.imza(['Öğrenci', 'Veli']));
    return b;
  }

  // "Öğrenci;Konu;Teslim" lines; a line without ";" is the student alone.
  function dagitim(p, f) {
    p = p || {};
    f = f || {};
    var sinif = T.al(f, 'sinif') || T.al(p, 'sinif');
    var ders = T.al(f, 'ders') || T.al(p, 'brans');
    var rows = T.lines(f.liste).map(function (l, i) {
      var x = l.split(';').map(function (s) { return s.trim(); });
      return [String(i + 1), x[0] || '', ders, x[1] || '', x[2] || ''];
    });
    var b = T.baslikBlok(p, T.U((sinif || NOKTA) + ' SINIFI PROJE ÖDEVİ DAĞITIM LİSTESİ'));
    b.push(T.meta(p, f));
    b.push(T.tablo(['Sıra', 'Öğrenci', 'Ders', 'Proje konusu', 'Teslim tarihi'], 10, rows));
    b.push(T.ogrImza(p));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  var DERS = { k: 'ders', l: 'Ders (boşsa branş)' }, SINIF = { k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)' };
  T.ekle({
    id: 'proje_secim', kat: 'Proje Ödevi', baslik: 'Proje Ödevi Seçim Formu',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği (proje ödevi)',
    alan: [DERS, SINIF, A.tarih], build: secim
  });
  T.ekle({
    id: 'proje_dagitim', kat: 'Proje Ödevi', baslik: 'Proje Ödevi Dağıtım Listesi',
    kaynak: 'MEB Ortaöğretim Kurumları Yönetmeliği (proje ödevi)',
    alan: [DERS, SINIF, { k: 'liste', l: 'Öğrenci;Konu;Teslim (her satıra bir)', type: 'area' }, A.tarih], build: dagitim
  });
})(TALA);
