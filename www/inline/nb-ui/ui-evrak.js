// Duty roster page: the check tab and the documents tab (printed pages and the workbook).
(function (U) {
  'use strict';

  var el = U.el;

  U.cizer.kontrol = function (kutu) {
    var k = NBK.kontrol(U.state);
    U.baslik(kutu, 'Kontrol', 'Çizelgeyi oluşturmadan ve yazdırmadan önce veri ve kural denetimi.');
    kutu.appendChild(el('div', { class: 'rakamlar' }, [
      U.rakam('Hata', k.say.hata, k.say.hata ? 'hata' : null), U.rakam('Uyarı', k.say.uyari, k.say.uyari ? 'uyari' : null),
      U.rakam('Öğretmen', k.say.ogretmen), U.rakam('Haftalık nöbet yeri', k.say.yer),
    ]));
    if (!k.bulgular.length) kutu.appendChild(el('p', { class: 'basari-yazi', 'data-bulgu-yok': '1' }, 'Sorun bulunmadı.'));
    else {
      kutu.appendChild(el('ul', { class: 'bulgular' }, k.bulgular.map(function (b) {
        return el('li', { class: b.tur === 'hata' ? 'hata-yazi' : 'uyari-yazi' }, (b.tur === 'hata' ? 'Hata: ' : 'Uyarı: ') + b.metin);
      })));
    }
  };

  function hucre(c, bas) {
    var m = c && typeof c === 'object' ? c.m : c;
    var ic = Array.isArray(m) ? m.map(function (x, i) { return i ? [el('br'), x] : x; }) : (m === undefined || m === null ? '' : String(m));
    return el(bas ? 'th' : 'td', { rowspan: c && c.rs > 1 ? String(c.rs) : null }, ic);
  }

  function sayfaCiz(s) {
    return el('section', { class: 'sayfa' + (s.yatay ? ' yatay' : '') }, s.parcalar.map(function (p) {
      if (p.t === 'orta') return el('div', { class: 'orta' }, el('b', null, p.m));
      if (p.t === 'baslik') return el('h2', { class: 'orta' }, p.m);
      if (p.t === 'kalin') return el('p', null, el('b', null, p.m));
      if (p.t === 'p') return el('p', null, p.m);
      if (p.t === 'tablo') {
        return el('table', { class: 'baski-tablo' }, [
          el('thead', null, el('tr', null, p.bas.map(function (h) { return hucre(h, true); }))),
          el('tbody', null, p.govde.map(function (r) { return el('tr', null, r.map(function (c) { return hucre(c, false); })); })),
        ]);
      }
      if (p.t === 'imza') {
        return el('div', { class: 'onay' }, [
          el('div', { class: 'onay-sol' }, p.sol.map(function (x) { return el('div', null, x); })),
          el('div', { class: 'onay-sag' }, p.sag.map(function (x) { return el('div', null, x); })),
        ]);
      }
      return null;
    }));
  }

  function yazdir(tur) {
    var st = U.state;
    var sayfalar = NBE.sayfalar(st, tur);
    var alan = document.getElementById('baski'), on = document.querySelector('[data-onizleme]');
    alan.textContent = '';
    if (on) on.textContent = '';
    sayfalar.forEach(function (s) {
      alan.appendChild(sayfaCiz(s));
      if (on) on.appendChild(sayfaCiz(s));
    });
    U.mesaj('evrak', sayfalar.length + ' sayfa hazırlandı.', 'basari');
    window.print();
  }

  U.cizer.evrak = function (kutu) {
    var st = U.state;
    U.baslik(kutu, 'Evrak', 'Çıktılar A4 boyutundadır; yazdırma penceresinde “PDF olarak kaydet” seçilerek PDF de alınabilir.');
    if (!st.plan) { kutu.appendChild(el('p', { class: 'kutu-hata' }, 'Önce çizelgeyi oluşturun.')); return; }
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('MEB formatında nöbet çizelgesi', function () { yazdir('meb'); }, { 'data-yazdir': 'meb' }),
      U.dugme('Okul formatında haftalık çizelge (yatay)', function () { yazdir('okul'); }, { 'data-yazdir': 'okul' }),
      U.dugme('Duvar çizelgesi', function () { yazdir('duvar'); }, { 'data-yazdir': 'duvar' }),
      U.dugme('Tebliğ-tebellüğ imza listesi', function () { yazdir('teblig'); }, { 'data-yazdir': 'teblig' }),
      U.dugme('Nöbet defteri sayfaları', function () { yazdir('defter'); }, { 'data-yazdir': 'defter' }),
      U.dugme('Excel’e aktar', function () {
        try {
          var sayfalar = NBE.excel(st);
          U.excelYaz('nobet-cizelgesi.xlsx', sayfalar);
          U.mesaj('evrak', 'Excel hazırlandı: ' + sayfalar.map(function (s) { return s.ad; }).join(', '), 'basari');
        } catch (e) {
          U.mesaj('evrak', 'Excel oluşturulamadı: ' + (e && e.message ? e.message : 'bilinmeyen hata'), 'hata');
        }
      }, { 'data-excel': '1' }),
    ]));
    kutu.appendChild(U.mesajKutusu('evrak'));
    kutu.appendChild(el('h3', null, 'Önizleme'));
    var on = el('div', { class: 'onizleme', 'data-onizleme': '1' });
    var alan = document.getElementById('baski');
    if (alan) for (var i = 0; i < alan.children.length; i++) on.appendChild(alan.children[i].cloneNode(true));
    kutu.appendChild(on);
  };
})(NBUI);
