// "Dönem sonu raporları": the three term-end reports with their automatic summary per area, the
// typed replacements and lists, kept in the record under `rapor`, with preview and Word download.

var raporKod = 'd1';

function raporKaydi(kod) {
  if (!D.rapor || typeof D.rapor !== 'object') D.rapor = {};
  var r = kendi(D.rapor, kod) && D.rapor[kod] && typeof D.rapor[kod] === 'object' ? D.rapor[kod] : null;
  if (!r) r = D.rapor[kod] = { ozel: {}, yapilan: [], sorun: [], oneri: [], tarih: TALA.isGunuBugun() };
  if (!r.ozel || typeof r.ozel !== 'object') r.ozel = {};
  ['yapilan', 'sorun', 'oneri'].forEach(function (k) { if (!Array.isArray(r[k])) r[k] = []; });
  if (typeof r.tarih !== 'string') r.tarih = '';
  return r;
}

function donemrapor(w) {
  var r = raporKaydi(raporKod);
  var p = evrakProfil(false);
  var doc = h('div', { id: 'doc' });
  var onizle = function () {
    try { doc.innerHTML = TALA.toHtml(MT.raporBelgesi(raporKod, D, r, p, MD)); } catch (e) { if (window.console) console.error(e); }
  };
  var sakla = function () { kaydet(); onizle(); };
  if (!document.getElementById('pd-doc-stil')) document.head.appendChild(h('style', { id: 'pd-doc-stil', text: TALA.stil }));

  w.appendChild(h('h2', { class: 'noprint', text: 'Dönem sonu raporları' }));
  w.appendChild(h('div', { class: 'bar noprint rapor-secim' }, MT.RAPORLAR.map(function (x) {
    return h('button', { type: 'button', class: x[0] === raporKod ? 'birincil' : 'sec', 'data-rapor': x[0], 'aria-pressed': x[0] === raporKod ? 'true' : 'false', text: x[1],
      on: { click: function () { raporKod = x[0]; go('donemrapor'); } } });
  })));
  var tarih = h('input', { type: 'date', 'aria-label': 'Rapor tarihi' });
  tarih.value = r.tarih;
  tarih.addEventListener('input', function () { r.tarih = tarih.value; sakla(); });
  w.appendChild(h('label', { class: 'alan noprint' }, [h('span', { text: 'Rapor tarihi' }), tarih]));

  var d = MT.raporDonemi(raporKod);
  w.appendChild(h('p', { class: 'aciklama noprint', text: 'Dönem: ' + TALA.trDate(d[0]) + ' – ' + TALA.trDate(d[1]) }));
  w.appendChild(h('table', { class: 'tablo rapor-tablo noprint' }, [
    h('thead', {}, h('tr', {}, [h('th', { text: 'Alan' }), h('th', { text: 'Otomatik özet' }), h('th', { text: 'Rapora yazılacak metin' })])),
    h('tbody', {}, MT.raporSatirlari(D, d, MD).map(function (x, i) {
      var g = h('input', { type: 'text', placeholder: 'Rapora yazılacak metin (boşsa otomatik)', 'data-satir': String(i) });
      g.value = kendi(r.ozel, String(i)) ? r.ozel[i] : '';
      g.addEventListener('input', function () { if (g.value.trim()) r.ozel[i] = g.value; else delete r.ozel[i]; sakla(); });
      return h('tr', {}, [h('td', { text: x[0] }), h('td', { text: x[1] }), h('td', {}, g)]);
    }))]));

  [['yapilan', 'Yapılan önemli çalışmalar'], ['sorun', 'Karşılaşılan sorunlar'], ['oneri', 'Öneriler']].forEach(function (a) {
    var kutu = h('div', { class: 'rapor-liste noprint', 'data-liste': a[0] });
    var ciz = function () {
      while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
      kutu.appendChild(h('h3', { text: a[1] }));
      r[a[0]].forEach(function (v, i) {
        var g = h('input', { type: 'text', 'aria-label': a[1] });
        g.value = v;
        g.addEventListener('input', function () { r[a[0]][i] = g.value; sakla(); });
        kutu.appendChild(h('div', { class: 'bar' }, [g, h('button', { type: 'button', class: 'eksi', title: 'Sil', text: '−', on: { click: function () {
          r[a[0]].splice(i, 1); sakla(); ciz();
        } } })]));
      });
      kutu.appendChild(h('button', { type: 'button', class: 'sec', text: '+ Madde ekle', on: { click: function () {
        r[a[0]].push(''); sakla(); ciz();
        var l = kutu.querySelectorAll('input');
        if (l.length) l[l.length - 1].focus();
      } } }));
    };
    ciz();
    w.appendChild(kutu);
  });

  w.appendChild(h('div', { class: 'bar noprint' }, [
    h('button', { type: 'button', class: 'birincil', text: 'Word (.docx) indir', on: { click: function () {
      try {
        indir(TALA.toDocx(MT.raporBelgesi(raporKod, D, r, p, MD)), MT.raporDosyaAdi(raporKod), DOCX_TURU);
        msg('Word dosyası indirildi.');
      } catch (e) { msg('Word dosyası oluşturulamadı.', true); }
    } } }),
    h('button', { type: 'button', text: 'Yazdır / PDF', on: { click: function () { window.print(); } } })]));
  w.appendChild(doc);
  onizle();
}
