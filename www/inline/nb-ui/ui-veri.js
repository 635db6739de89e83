// Duty roster page: the data tab (backup "nobet-yedek.json", the shared teacher list file,
// deleting everything), on the scheduling pages' shared data tab.
(function (U) {
  'use strict';

  U.cizer.veri = SY.veriSekmesi(U, {
    key: NBV.KEY, yedek: 'nobet-yedek.json', yedekOku: NBV.yedekOku, bosDurum: NBV.bosDurum,
    gizlilik: 'Veriler yalnızca bu tarayıcıda saklanır, hiçbir sunucuya gönderilmez. Mazeret nedenleri özel nitelikli kişisel veri olabilir; '
      + 'işiniz bitince silin. Yedek dosyaları ve Excel çıktıları kişisel veri içerir; güvenli yerde saklayın.',
  });
})(NBUI);
