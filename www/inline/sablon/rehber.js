// Built-in guidance forms "rehber_" + form: one empty form per form of the data, to be filled in
// by hand or on screen.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;
  var FORMLAR = [
    ['ogrenci_gorusme', 'Öğrenci Görüşme Formu'],
    ['veli_gorusme', 'Veli Görüşme Formu'],
    ['ev_ziyareti', 'Ev Ziyareti Formu'],
    ['aile_bilgi', 'Aile Bilgi Formu'],
    ['gozlem', 'Öğrenci Gözlem Formu'],
    ['rpd_yonlendirme', 'Rehberlik Servisine Yönlendirme Formu']
  ];
  // Forms that hold what a teacher observed or reports about a student.
  var GIZLI = { gozlem: 1, rpd_yonlendirme: 1 };
  var BOS_SATIR = 5;

  function alanlar(form) {
    var l = T.veri('belgekaynak_tamamlama', 'rehberlik_formlari', 'formlar', form);
    return (Array.isArray(l) ? l : []).map(function (x) { return T.deger(x).trim(); }).filter(Boolean);
  }

  function yap(form, baslik) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      var rows = alanlar(form).map(function (a) { return [a, '']; });
      while (rows.length < BOS_SATIR) rows.push(['', '']);
      var b = T.baslikBlok(p, T.U(baslik));
      b.push(T.meta(p, f, [
        ['Sınıf/Şube', T.al(f, 'sinif') || T.al(p, 'sinif') || NOKTA],
        ['Öğretmen', T.al(p, 'ad') || NOKTA]
      ]));
      b.push({ t: 'table', head: ['Alan', 'Bilgi'], rows: rows, tall: true });
      if (GIZLI[form]) {
        b.push({
          t: 'note', x: 'Bu form öğrenciye ait özel bilgiler içerir; yalnızca okulun rehberlik servisiyle paylaşılır ve ' +
            'başka kişilere verilmez.'
        });
      }
      b.push(T.ogrImza(p));
      return b;
    };
  }

  FORMLAR.forEach(function (x) {
    T.ekle({
      id: 'rehber_' + x[0],
      kat: 'Rehberlik',
      baslik: x[1],
      kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği; form alanları okul uygulamasından örnektir',
      alan: [{ k: 'sinif', l: 'Sınıf/Şube' }, A.tarih],
      build: yap(x[0], x[1])
    });
  });
})(TALA);
