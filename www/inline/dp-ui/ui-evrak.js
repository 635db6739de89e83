// Timetable page: the pre-check tab and the documents tab (printed pages and workbooks).
(function (U) {
  'use strict';

  var el = U.el;
  var ONAY_NOTU = 'Ortaöğretim Kurumları Yönetmeliği Md. 12/1 uyarınca öğretmenler kurulu önerisi ve müdür onayıyla yürürlüğe girer.';

  // ---- Pre-check -----------------------------------------------------------------------

  U.cizer.kontrol = function (kutu) {
    var k = DPK.kontrol(U.state);
    U.baslik(kutu, 'Ön kontrol', 'Çözmeden önce veri, kapasite ve kural denetimi. Bulgular çözümü engellemez; hataları gidermek yerleşimi kolaylaştırır.');
    function rakam(e, v, s) { return el('div', { class: 'rakam' + (s ? ' ' + s : '') }, [el('span', { class: 'r-etiket' }, e), el('b', null, String(v))]); }
    kutu.appendChild(el('div', { class: 'rakamlar' }, [
      rakam('Hata', k.say.hata, k.say.hata ? 'hata' : null), rakam('Uyarı', k.say.uyari, k.say.uyari ? 'uyari' : null),
      rakam('Şube', k.say.sube), rakam('Öğretmen', k.say.ogretmen), rakam('Ders saati', k.say.dersSaat), rakam('Blok', k.say.blok),
    ]));
    if (!k.bulgular.length) kutu.appendChild(el('p', { class: 'basari-yazi', 'data-bulgu-yok': '1' }, 'Sorun bulunmadı.'));
    else {
      kutu.appendChild(el('ul', { class: 'bulgular' }, k.bulgular.map(function (b) {
        return el('li', { class: b.tur === 'hata' ? 'hata-yazi' : 'uyari-yazi' }, (b.tur === 'hata' ? 'Hata: ' : 'Uyarı: ') + b.metin);
      })));
    }
    kutu.appendChild(el('h3', null, 'Öğretmen ders yükü'));
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor yuk' }, [
      el('thead', null, el('tr', null, ['Öğretmen', 'Branş', 'Haftalık saat', 'Gelebildiği saat', 'Doluluk'].map(function (h) { return el('th', null, h); }))),
      el('tbody', null, k.yuk.map(function (y) {
        var oran = isFinite(y.oran) ? '%' + Math.round(y.oran * 100) : '—';
        return el('tr', { class: y.fazla ? 'fazla' : null }, [el('td', null, y.ad), el('td', null, y.brans), el('td', null, String(y.saat)),
          el('td', null, String(y.acik)), el('td', null, oran)]);
      })),
    ])));
  };

  // ---- Printed pages -------------------------------------------------------------------

  function tabloCiz(t) {
    function satir(l, bas) {
      return el('tr', null, l.map(function (c) {
        var ic = c.ust !== undefined ? [el('div', { class: 'ust' }, c.ust), el('div', { class: 'alt' }, c.alt)] : c.m;
        return el(bas || c.baslik ? 'th' : 'td', { rowspan: c.rs ? String(c.rs) : null, colspan: c.cs ? String(c.cs) : null }, ic);
      }));
    }
    return el('table', { class: 'baski-tablo' }, [
      el('thead', null, t.bas.map(function (l) { return satir(l, true); })),
      el('tbody', null, t.govde.map(function (l) { return satir(l, false); })),
    ]);
  }

  function sayfaCiz(s, a) {
    return el('section', { class: 'sayfa' + (s.yatay ? ' yatay' : '') }, [
      el('div', { class: 'sayfa-bas' }, [
        el('div', { class: 'okul' }, el('b', null, a.okul || '')),
        el('div', { class: 'donem' }, a.donem || ''),
        el('h2', null, s.baslik),
      ]),
      tabloCiz(s.tablo),
      s.teblig ? el('p', { class: 'teblig' }, 'Tebliğ: ……/……/20…  İmza: ………………') : null,
      el('div', { class: 'onay' }, [
        el('div', { class: 'onay-sol' }, [el('div', null, 'Müdür Yardımcısı')]),
        el('div', { class: 'onay-sag' }, [el('div', null, 'UYGUNDUR'), el('div', null, '…/…/20…'), el('div', null, 'Okul Müdürü')]),
      ]),
      el('p', { class: 'onay-not' }, ONAY_NOTU),
    ]);
  }

  function yazdir(tur) {
    var st = U.state;
    if (!st.sonuc) { U.mesaj('evrak', 'Önce Program sekmesinde programı oluşturun.', 'hata'); return; }
    var sayfalar = DPE.sayfalar(st, tur);
    if (!sayfalar.length) { U.mesaj('evrak', 'Yazdırılacak sayfa yok.', 'uyari'); return; }
    var alan = document.getElementById('baski'), on = document.querySelector('[data-onizleme]');
    alan.textContent = '';
    if (on) on.textContent = '';
    sayfalar.forEach(function (s) {
      alan.appendChild(sayfaCiz(s, st.settings));
      if (on) on.appendChild(sayfaCiz(s, st.settings));
    });
    if (DPV.eskiMi(st)) U.mesaj('evrak', 'Veri program oluşturulduktan sonra değişti; çıktı güncel olmayabilir. “Yeniden çöz” ile yenileyin.', 'uyari');
    else U.mesaj('evrak', sayfalar.length + ' sayfa hazırlandı.', 'basari');
    window.print();
  }

  U.cizer.evrak = function (kutu) {
    var st = U.state;
    U.baslik(kutu, 'Evrak ve Excel', 'Çıktılar A4 boyutundadır; tarayıcının yazdırma penceresinde “PDF olarak kaydet” seçilerek PDF de alınabilir.');
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('Şube programları', function () { yazdir('sube'); }, { 'data-yazdir': 'sube' }),
      U.dugme('Öğretmen programları (tebliğ)', function () { yazdir('ogretmen'); }, { 'data-yazdir': 'ogretmen' }),
      U.dugme('Çarşaf program (yatay)', function () { yazdir('carsaf'); }, { 'data-yazdir': 'carsaf' }),
      U.dugme('Derslik/atölye programları', function () { yazdir('derslik'); }, { 'data-yazdir': 'derslik' }),
      U.dugme('Excel’e aktar', function () {
        if (!st.sonuc) { U.mesaj('evrak', 'Önce programı oluşturun.', 'hata'); return; }
        var sayfalar = DPE.excel(st);
        U.excelYaz('ders-programi.xlsx', sayfalar);
        U.mesaj('evrak', 'Excel hazırlandı: ' + sayfalar.map(function (s) { return s.ad; }).join(', '), 'basari');
      }, { 'data-excel': '1' }),
      U.dugme('Boş Excel şablonu', function () {
        var sayfalar = DPE.sablon();
        U.excelYaz('ders-programi-sablon.xlsx', sayfalar);
        U.mesaj('evrak', 'Boş şablon hazırlandı: ' + sayfalar.map(function (s) { return s.ad; }).join(', '), 'basari');
      }, { 'data-sablon-excel': '1' }),
    ]));
    kutu.appendChild(U.mesajKutusu('evrak'));
    kutu.appendChild(el('h3', null, 'Önizleme'));
    var on = el('div', { class: 'onizleme', 'data-onizleme': '1' });
    var alan = document.getElementById('baski');
    if (alan) for (var i = 0; i < alan.children.length; i++) on.appendChild(alan.children[i].cloneNode(true));
    kutu.appendChild(on);
  };
})(DPUI);
