// Student-list step of the sociometry and the risk map (RHB.ui.ogrenciAdimi): a stored class list
// fills the class and the student box; class, date, how names appear in reports.
(function (X) {
  'use strict';
  if (typeof RHB === 'undefined' || !X || !X.ui || !X.ui.wizard) return;
  var ui = X.ui;
  RHB.ui = RHB.ui || {};

  function durum() { return typeof SL !== 'undefined' && typeof SL.durum === 'function' ? SL.durum() : {}; }

  // sifirla: keys of the answers given per student index; a new list makes them meaningless.
  RHB.ui.ogrenciAdimi = function (form, F, upd, yeniden, sifirla) {
    var d = durum();
    var anahtarlar = typeof SL !== 'undefined' && SL.siraliAnahtarlar ? SL.siraliAnahtarlar(d).filter(SL.taninan) : [];
    var sec = h('select', { id: 'rhbSinifSec', 'aria-label': 'Sınıf listelerim' }, [
      h('option', { value: '' }, anahtarlar.length ? '— Sınıf listelerimden seç —' : 'Sınıf listesi yok (Sınıf Listelerim)')
    ].concat(anahtarlar.map(function (k) {
      return h('option', { value: k }, k + ' (' + SL.ogrencileri(d, k).length + ')');
    })));
    if (!anahtarlar.length) sec.disabled = true;
    sec.addEventListener('change', function () {
      var k = sec.value;
      if (!k) return;
      var yeni = SL.ogrencileri(d, k).map(function (o) { return (o.no ? o.no + ' ' : '') + o.ad; }).join('\n');
      if (yeni !== String(F.liste || '')) (sifirla || []).forEach(function (a) { F[a] = {}; });
      F.sinif = k;
      F.liste = yeni;
      upd();
      yeniden();
    });
    form.appendChild(h('label', { class: 'alan' }, ['Sınıf listesi', sec]));
    form.appendChild(ui.alan(F, 'sinif', 'Sınıf/Şube', upd));
    form.appendChild(ui.alan(F, 'tarih', 'Uygulama tarihi', upd, { type: 'date' }));
    var ad = h('select', { name: 'basHarf', 'aria-label': 'Raporda öğrenci adı' }, [
      h('option', { value: '1', selected: F.basHarf !== false ? '' : null }, 'Raporda baş harfler (önerilir)'),
      h('option', { value: '0', selected: F.basHarf === false ? '' : null }, 'Raporda tam ad')
    ]);
    ad.addEventListener('change', function () { F.basHarf = ad.value === '1'; upd(); });
    form.appendChild(h('label', { class: 'alan' }, ['Raporda öğrenci adı', ad]));
    form.appendChild(ui.alan(F, 'liste', 'Öğrenciler (her satıra bir öğrenci; baştaki numara okul numarasıdır)', upd, { type: 'area', rows: 10 }));
  };
})(window.TALAX);
