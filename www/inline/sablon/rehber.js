// Built-in guidance forms "rehber_" + form: one form per form of the data, filled on screen or left
// with room for handwriting.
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
  // Rows of the data that have a field: label → key; one-line fields are marked.
  var ANAHTAR = [
    ['Görüşme nedeni', 'neden'], ['Görüşme özeti', 'ozet'], ['Yönlendirme', 'yonlendirme'], ['Veli', 'veli_ad', 1],
    ['Konu', 'konu'], ['Alınan karar', 'karar'], ['Adres', 'adres', 1], ['Ziyaret eden', 'ziyaret', 1],
    ['Gözlemler', 'gozlem'], ['Öneriler', 'oneri'], ['Anne/baba bilgileri', 'aile'], ['Kardeş sayısı', 'kardes', 1],
    ['Sağlık/özel durum', 'saglik'], ['İletişim', 'iletisim', 1], ['Gözlem tarihi/ortamı', 'ortam'],
    ['Gözlenen davranış', 'davranis'], ['Sıklık', 'siklik', 1], ['Yorum', 'yorum'], ['Yönlendirme nedeni', 'yneden'],
    ['Yapılan çalışmalar', 'calisma']
  ];
  // A handwritten answer needs room: a narrow label column and rows of about three written lines.
  var GENISLIK = [30, 70], SATIR_MM = 24;
  var IKI_BOS = '\n';

  function anahtar(etiket) {
    for (var i = 0; i < ANAHTAR.length; i++) if (T.ayni(ANAHTAR[i][0], etiket)) return ANAHTAR[i];
    return null;
  }

  function alanlar(form) {
    var l = T.veri('belgekaynak_tamamlama', 'rehberlik_formlari', 'formlar', form);
    return (Array.isArray(l) ? l : []).map(function (x) { return T.deger(x).trim(); }).filter(Boolean);
  }

  // Value of a row: the student, the date, the teacher, else the row's own field; two empty lines
  // for handwriting when there is none.
  function deger(a, p, f) {
    var v = '';
    if (T.ayni(a, 'Öğrenci')) v = T.al(f, 'ogrenci');
    else if (T.ayni(a, 'Tarih')) v = T.trDate(T.al(f, 'tarih'));
    else if (T.ayni(a, 'Öğretmen')) v = T.al(p, 'ad');
    else {
      var k = anahtar(a);
      v = k ? T.lines(f[k[1]]).join('\n') : '';
    }
    return v || IKI_BOS;
  }

  // Form fields: the student and one per keyed row of the data, in the order of the rows.
  function formAlanlari(form) {
    var l = [{ k: 'sinif', l: 'Sınıf/Şube' }, { k: 'ogrenci', l: 'Öğrenci (ad soyad / no)' }];
    alanlar(form).forEach(function (a) {
      var k = anahtar(a);
      if (k && !l.some(function (x) { return x.k === k[1]; })) l.push(k[2] ? { k: k[1], l: k[0] } : { k: k[1], l: k[0], type: 'area' });
    });
    l.push(A.tarih);
    return l;
  }

  function yap(form, baslik) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      var rows = alanlar(form).map(function (a) { return [a, deger(a, p, f)]; });
      while (rows.length < BOS_SATIR) rows.push(['', IKI_BOS]);
      var b = T.baslikBlok(p, T.U(baslik));
      b.push(T.meta(p, f, [
        ['Sınıf/Şube', T.al(f, 'sinif') || T.al(p, 'sinif') || NOKTA],
        ['Öğretmen', T.al(p, 'ad') || NOKTA]
      ]));
      b.push({ t: 'table', head: ['Alan', 'Bilgi'], rows: rows, tall: true, widths: GENISLIK, rowH: SATIR_MM });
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
      alan: formAlanlari(x[0]),
      build: yap(x[0], x[1])
    });
  });
})(TALA);
