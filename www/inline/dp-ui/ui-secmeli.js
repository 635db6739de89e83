// Timetable page: the elective groups tab. Every change asks for an automatic re-solve.
(function (U) {
  'use strict';

  var el = U.el;

  function degisti() {
    U.kaydet();
    U.otoIste();
  }

  function metinAlani(nesne, k, odak, oz) {
    return el('input', {
      type: 'text', value: nesne[k], 'data-odak': odak, placeholder: oz && oz.ph, list: oz && oz.list, title: oz && oz.title,
      onchange: function (e) { nesne[k] = e.target.value.trim(); degisti(); },
    });
  }

  U.cizer.secmeli = function (kutu) {
    var st = U.state;
    U.baslik(kutu, 'Seçmeli ders grupları',
      'Birkaç şubenin öğrencileri aynı saatte farklı seçmeli derslere ayrılıyorsa bir grup kurun: gruptaki bütün şubeler ve öğretmenler o saatlerde birlikte dolu sayılır, '
      + 'özel mekân isteyen her ders kendi mekânını alır.');
    kutu.appendChild(U.mesajKutusu('secmeli'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('+', function () {
        st.secmeli.push({ ad: 'Seçmeli ' + (st.secmeli.length + 1), subeler: '', saat: 2, blok: '', dersler: [{ ders: '', brans: '', ogretmen: '', oda: '' }] });
        U.kaydet();
        U.otoIste();
        U.ciz();
      }, { class: 'ekle', title: 'Grup ekle', 'data-ekle': 'secmeli' }),
      el('span', { class: 'sayac' }, st.secmeli.length + ' grup'),
    ]));
    st.secmeli.forEach(function (g, gi) {
      var on = 'secmeli.' + gi + '.';
      var kart = el('fieldset', { class: 'grup', 'data-grup': String(gi) });
      kart.appendChild(el('div', { class: 'grup-ust' }, [
        el('label', null, ['Grup adı', metinAlani(g, 'ad', on + 'ad')]),
        el('label', null, ['Şubeler (virgülle)', metinAlani(g, 'subeler', on + 'subeler', { ph: '11/A, 11/B' })]),
        el('label', null, ['Haftalık saat', U.sayiKutusu(g.saat, function (v) {
          g.saat = DPV.oku('sayi', v);
          degisti();
        }, { odak: on + 'saat' })]),
        el('label', null, ['Blok', metinAlani(g, 'blok', on + 'blok', { ph: '2' })]),
        U.dugme('−', function () {
          DPV.satirSil(st, 'secmeli', gi);
          U.kaydet();
          U.otoIste();
          U.ciz();
        }, { class: 'sil', title: 'Grubu sil' }),
      ]));
      var govde = el('tbody');
      g.dersler.forEach(function (c, ci) {
        var o = on + 'd' + ci + '.';
        govde.appendChild(el('tr', null, [
          el('td', null, metinAlani(c, 'ders', o + 'ders')),
          el('td', null, metinAlani(c, 'brans', o + 'brans')),
          el('td', null, metinAlani(c, 'ogretmen', o + 'ogretmen', { list: 'dl-secmeli-ogretmen' })),
          el('td', null, metinAlani(c, 'oda', o + 'oda')),
          el('td', null, U.dugme('−', function () {
            g.dersler.splice(ci, 1);
            degisti();
            U.ciz();
          }, { class: 'sil', title: 'Dersi sil' })),
        ]));
      });
      kart.appendChild(el('table', { class: 'editor' }, [
        el('thead', null, el('tr', null, ['Seçmeli ders', 'Branş', 'Öğretmen', 'Mekân türü/adı', ''].map(function (h) { return el('th', null, h); }))),
        govde,
      ]));
      kart.appendChild(U.dugme('+ ders ekle', function () {
        g.dersler.push({ ders: '', brans: '', ogretmen: '', oda: '' });
        degisti();
        U.ciz();
      }, { class: 'ekle' }));
      kutu.appendChild(kart);
    });
    kutu.appendChild(el('datalist', { id: 'dl-secmeli-ogretmen' }, st.teachers.map(function (t) { return el('option', { value: t.ad }); })));
  };
})(DPUI);
