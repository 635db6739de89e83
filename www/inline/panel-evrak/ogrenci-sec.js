// Student pickers of the document screen: a class or a single student of the panel's student list
// appended to the template's list field, one line each in the template's own column order.

function ogrenciSiniflari() {
  var s = {};
  D.ogrenci.forEach(function (o) { var x = String((o && o.sinif) || '').trim(); if (x) s[' ' + x] = x; });
  return Object.keys(s).map(function (k) { return s[k]; }).sort(function (a, b) { return a.localeCompare(b, 'tr', { numeric: true }); });
}

function ogrenciSecici(w, t, f, yenile) {
  if (!t || MT.get(t.id) !== t || !kendi(MT.SECICI, t.id) || !Array.isArray(D.ogrenci) || !D.ogrenci.length) return;
  var alan = MT.SECICI[t.id][0], satir = MT.SECICI[t.id][1];
  var kutu = w.querySelector('[data-k="' + alan + '"]');
  if (!kutu) return;
  var ekle = function (l) {
    var v = String(kutu.value || '').replace(/\n+$/, '');
    kutu.value = (v ? v + '\n' : '') + l.map(satir).join('\n');
    f[alan] = kutu.value;
    yenile();
  };
  var sinif = h('select', { 'aria-label': 'Sınıf' }, [h('option', { value: '', text: 'Sınıf seçin' })].concat(ogrenciSiniflari().map(function (s) {
    return h('option', { value: s, text: s });
  })));
  var ara = h('input', { type: 'text', list: 'dl-ogrenci', placeholder: 'Öğrenci ara (no/ad)', 'aria-label': 'Öğrenci ara' });
  var bar = h('div', { class: 'bar ogrenci-sec noprint' }, [h('span', { text: 'Öğrenci listesinden:' }), sinif,
    h('button', { type: 'button', class: 'sec', text: '+ Sınıfı ekle', on: { click: function () {
      if (!sinif.value) { msg('Sınıf seçin.', true); return; }
      ekle(D.ogrenci.filter(function (o) { return o && String(o.sinif || '').trim() === sinif.value; }));
    } } }),
    ara,
    h('button', { type: 'button', class: 'sec', text: '+ Öğrenciyi ekle', on: { click: function () {
      var o = MT.ogrenciBul(D.ogrenci, ara.value);
      if (!o) { msg('Öğrenci bulunamadı.', true); return; }
      ekle([o]);
      ara.value = '';
    } } })]);
  var etiket = kutu.closest('label') || kutu;
  etiket.parentNode.insertBefore(bar, etiket);
}
evrakEkleri.push(ogrenciSecici);
