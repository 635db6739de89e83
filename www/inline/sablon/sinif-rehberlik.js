// Built-in template "sinif_rehberlik": the skeleton of a class's yearly guidance plan.
(function (T) {
  'use strict';

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];

  function build(p, f) {
    p = p || {};
    f = f || {};
    var sinif = T.al(f, 'sinif') || T.al(p, 'sinif');
    var b = T.baslikBlok(p, T.U((sinif || T.NOKTA) + ' SINIFI REHBERLİK YILLIK PLANI'));
    b.push(T.meta(p, f));
    b.push({ t: 'note', x: 'Kazanım ve etkinlikleri Bakanlığın güncel sınıf rehberlik programından alınız.' });
    b.push({ t: 'table', head: ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik'], rows: AYLAR.map(function (a) { return [a, '', '', '', '']; }) });
    b.push(T.imza([(T.al(p, 'ad') || T.CIZGI) + '\n' + (sinif || T.NOKTA) + ' Sınıf Rehber Öğretmeni']));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'sinif_rehberlik', kat: 'Rehberlik', baslik: 'Sınıf Rehberlik Yıllık Planı (iskelet)',
    kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği',
    alan: [{ k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)' }, T.ALAN.tarih], build: build
  });
})(TALA);
