// Wizard "rhb_risk": the class risk map, students × the twelve areas with the planned work.
(function (X) {
  'use strict';
  if (typeof RHB === 'undefined' || !RHB.ui || !RHB.ui.ogrenciAdimi) return;
  var ui = X.ui;

  function nesne(o, k) { if (!o[k] || typeof o[k] !== 'object' || Array.isArray(o[k])) o[k] = {}; return o[k]; }

  function adimOgrenci(form, F, upd) {
    function yeniden() { while (form.firstChild) form.removeChild(form.firstChild); adimOgrenci(form, F, upd); }
    RHB.ui.ogrenciAdimi(form, F, upd, yeniden, ['risk', 'notlar']);
  }

  function adimHarita(form, F, upd) {
    var l = RHB.ogrenciler(F.liste);
    if (!l.length) { form.appendChild(h('p', { class: 'bos', text: 'Önce öğrenci listesini girin.' })); return; }
    var risk = nesne(F, 'risk'), notlar = nesne(F, 'notlar');
    var govde = h('tbody');
    l.forEach(function (o, i) {
      var m = nesne(risk, String(i));
      var not = h('input', { type: 'text', value: String(notlar[String(i)] || ''), 'aria-label': o.ad + ' planlanan çalışma' });
      not.addEventListener('input', function () { notlar[String(i)] = not.value; upd(); });
      govde.appendChild(h('tr', {}, [h('th', { text: RHB.goster(o, false) })].concat(RHB.ALANLAR.map(function (a) {
        var k = h('input', { type: 'checkbox', checked: m[a[0]] === true ? '' : null, 'aria-label': o.ad + ' ' + a[1], 'data-alan': a[0] });
        k.style.width = 'auto';
        k.addEventListener('change', function () { if (k.checked) m[a[0]] = true; else delete m[a[0]]; upd(); });
        return h('td', {}, k);
      })).concat([h('td', {}, not)])));
    });
    var bas = [h('th', { text: 'Öğrenci' })].concat(RHB.ALANLAR.map(function (a, j) { return h('th', { title: a[1], text: String(j + 1) }); }))
      .concat([h('th', { text: 'Planlanan çalışma' })]);
    form.appendChild(h('div', { class: 'alan genis' }, [
      'Risk alanları: ' + RHB.ALANLAR.map(function (a, j) { return (j + 1) + '. ' + a[1]; }).join(' · '),
      h('table', { class: 'pl-tablo', id: 'rhbRisk' }, [h('thead', {}, h('tr', {}, bas)), govde])
    ]));
  }

  function adimSon(form, F, upd) {
    form.appendChild(ui.alan(F, 'ogretmen', 'Sınıf rehber öğretmeni', upd));
  }

  ui.kaydet({
    id: 'rhb_risk', yeni: true, kat: 'Rehberlik', baslik: 'Sınıf Risk Haritası',
    kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği', tarihAlani: true,
    defaults: RHB.riskVarsayilan,
    build: function (p, F) { return RHB.riskBelge(p, F); },
    steps: [
      { ad: 'Öğrenciler', render: adimOgrenci },
      { ad: 'Risk haritası', render: adimHarita },
      { ad: 'İmza', render: adimSon }
    ]
  });
})(window.TALAX);
