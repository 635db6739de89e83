// Hand-in matrix: tracked teachers × required documents, cells cycling ✓ / ✗ / empty, totals,
// the missing list and its reminder text, left-out teachers and the document list.

var HUCRE = { ok: ['✓', 'Teslim edildi'], no: ['✗', 'Eksik/hatalı'] };

// Copies to the clipboard; success is told only once the browser took the text.
function panoyaKopyala(metin) {
  var basarisiz = function () { msg('Metin panoya kopyalanamadı; tarayıcı izin vermedi.', true); };
  try {
    if (!navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') { basarisiz(); return Promise.resolve(false); }
    return navigator.clipboard.writeText(metin).then(function () { msg('Metin kopyalandı.'); return true; },
      function () { basarisiz(); return false; });
  } catch (e) { basarisiz(); return Promise.resolve(false); }
}

function matrisHucre(ad, ev) {
  var k = ad + '|' + ev, s = kendi(D.teslim, k) ? D.teslim[k] : '';
  var b = h('button', { type: 'button', class: 'hucre ' + (s || 'bos'), title: ev + ': ' + (HUCRE[s] ? HUCRE[s][1] : 'İşaretlenmedi'),
    'data-k': k }, HUCRE[s] ? HUCRE[s][0] : '·');
  b.addEventListener('click', function () {
    var y = PH.sonrakiDurum(kendi(D.teslim, k) ? D.teslim[k] : '');
    if (y) D.teslim[k] = y; else delete D.teslim[k];
    degisti();
  });
  return h('td', {}, b);
}

function matrisCiz(w) {
  w.appendChild(h('h2', {}, 'Öğretmen evrak takibi'));
  var st = PH.matris(D.ogr, D.evrak, D.teslim, D.mxOut);
  w.appendChild(h('p', { class: 'ozet' }, 'Teslim: ' + st.ok + ' / ' + st.toplam + ' (%' + st.yuzde + ')'));
  if (!st.ogr.length) {
    w.appendChild(h('div', { class: 'kirmizi' }, 'Takip edilen öğretmen yok. Aşağıdan öğretmen ekleyin ya da Öğretmen listesini doldurun.'));
  } else {
    var ev = D.evrak;
    var toplam = ev.map(function () { return 0; });
    var govde = st.ogr.map(function (ad) {
      var n = 0;
      ev.forEach(function (e, j) { if (kendi(D.teslim, ad + '|' + e) && D.teslim[ad + '|' + e] === 'ok') { n++; toplam[j]++; } });
      return h('tr', {}, [h('th', {}, ad)].concat(ev.map(function (e) { return matrisHucre(ad, e); }), [h('td', { class: 'say' }, n + '/' + ev.length)]));
    });
    govde.push(h('tr', { class: 'toplam' }, [h('th', {}, 'Toplam')].concat(toplam.map(function (n) { return h('td', { class: 'say' }, n + '/' + st.ogr.length); }), [h('td', {}, st.ok + '/' + st.toplam)])));
    w.appendChild(h('table', { class: 'tablo matris' }, [
      h('thead', {}, h('tr', {}, [h('th', {}, 'Öğretmen')].concat(ev.map(function (e) { return h('th', {}, e); }), [h('th', {}, 'Teslim')]))),
      h('tbody', {}, govde)]));
  }
  if (st.eksik.length) {
    w.appendChild(h('h3', {}, 'Eksikler (' + st.eksik.length + ')'));
    w.appendChild(h('ul', { class: 'eksikler' }, st.eksik.map(function (e) { return h('li', {}, e.ad + ': ' + e.evrak); })));
    var kop = h('button', { type: 'button', class: 'sec' }, 'Hatırlatma metnini kopyala');
    kop.addEventListener('click', function () { panoyaKopyala(PH.hatirlatma(st.eksik)); });
    w.appendChild(h('div', { class: 'bar' }, [kop, belgeDugmesi('eksik_evrak', { liste: st.eksik.map(function (e) { return e.ad + ': ' + e.evrak; }).join('\n') }, 'Eksik evrak listesi')]));
  }

  // Teachers: tracked with "−", left out under "Takip dışı" with "+", and a new name.
  var takip = h('ul', { class: 'takip' }, st.ogr.map(function (ad) {
    var b = h('button', { type: 'button', class: 'sec eksi', title: 'Takip dışı bırak' }, '−');
    b.addEventListener('click', function () { D.mxOut[ad] = 1; degisti(); });
    return h('li', {}, [ad + ' ', b]);
  }));
  var disarda = D.ogr.filter(function (a) { return kendi(D.mxOut, a); });
  var yeni = h('input', { type: 'text', list: 'dl-ogretmen', 'aria-label': 'Öğretmen adı', placeholder: 'Öğretmen adı' });
  var ekle = h('button', { type: 'button' }, '+');
  ekle.addEventListener('click', function () {
    var ad = yeni.value.trim();
    if (!ad) { msg('Önce eklenecek değeri yazın.', true); return; }
    if (!D.ogretmen.some(function (t) { return t && String(t.ad || '').trim() === ad; })) {
      D.ogretmen.push({ ad: ad, brans: '', statu: 'Kadrolu', tel: '' });
    }
    delete D.mxOut[ad];
    degisti('Eklendi.');
  });
  yeni.addEventListener('keydown', function (e) { if (e.key === 'Enter') { e.preventDefault(); ekle.click(); } });
  w.appendChild(h('div', { class: 'form matris-form' }, [
    h('div', { class: 'alan' }, [h('strong', {}, 'Takip edilen öğretmenler'), takip, h('div', { class: 'liste-satir' }, [yeni, ekle])]),
    disarda.length ? h('div', { class: 'alan' }, [h('strong', {}, 'Takip dışı'), h('ul', {}, disarda.map(function (ad) {
      var b = h('button', { type: 'button', class: 'sec arti', title: 'Takibe al' }, '+');
      b.addEventListener('click', function () { delete D.mxOut[ad]; degisti(); });
      return h('li', {}, [ad + ' ', b]);
    }))]) : null,
    h('div', { class: 'alan' }, [h('strong', {}, 'Beklenen evrak'), pm('evrak', 'Evrak')])
  ]));
}

V.matris = matrisCiz;
