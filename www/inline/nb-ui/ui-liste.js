// Duty roster page: the teachers tab and the places tab (editable tables and their imports).
(function (U) {
  'use strict';

  var el = U.el;
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function kisaGun(g) { return metin(g).slice(0, 3); }
  function sayiHucre(deger, degisti, oz) {
    var o = { min: '0', step: '1' };
    Object.keys(oz || {}).forEach(function (k) { o[k] = oz[k]; });
    return U.girdi('number', deger, degisti, o);
  }

  // ---- Teachers ---------------------------------------------------------------------------

  U.cizer.ogretmen = function (kutu) {
    var st = U.state, D = st.settings.days;
    U.baslik(kutu, 'Öğretmenler ve mazeretler', 'Her gün için o günkü ders saati sayısını yazın (0 = boş gün). Gün listelerini virgülle ayırın, ör. Pazartesi, Cuma.');
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dosyaGirdisi('.xls,.xlsx,.csv', function (d) {
        U.tabloOku(d).then(function (satirlar) {
          var r = NBV.ogretmenIceAl(st, satirlar);
          if (!r.ok) { U.mesaj('ogretmen', r.hata, 'hata'); return; }
          U.kaydet(); U.ciz();
          U.mesaj('ogretmen', r.mesaj, 'basari');
        }, function (e) { U.mesaj('ogretmen', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
      }, { ad: 'ogretmen', yazi: 'Excel’den al (Adı Soyadı, Branş, isteğe bağlı gün sütunları)' }),
      U.dugme('Örnek veriyle dene', function () {
        var m = NBV.ornekYukle(st);
        U.kaydet(); U.ciz();
        U.mesaj('ogretmen', m, 'basari');
      }, { 'data-ornek': '1' }),
      U.dugme('Ortak öğretmen listesinden al', function () {
        var m = NBV.ortaktanAl(st, OGR.ortakOku());
        U.kaydet(); U.ciz();
        U.mesaj('ogretmen', m, 'basari');
      }, { 'data-ortak-al': '1' }),
    ]));
    kutu.appendChild(U.mesajKutusu('ogretmen'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('+', function () { st.teachers.push(NBV.yeniOgretmen(st)); U.degisti(); }, { 'data-ekle': 'ogretmen', title: 'Öğretmen ekle' }),
      el('span', { class: 'sayac', 'data-sayac': 'ogretmen' }, st.teachers.length + ' öğretmen'),
    ]));
    var bas = ['Adı Soyadı', 'Branş'].concat(D.map(kisaGun), ['Gelemez', 'Sabah erken gelemez', 'Öğleden sonra gelemez', 'Muafiyet',
      'Muaf ama istiyor', 'En çok nöbet', 'Tercih gün', 'Tercih yer', '−']);
    var govde = st.teachers.map(function (t, i) {
      var o = 't.' + i + '.';
      function metinH(k) {
        return U.girdi('text', t[k], function (v) {
          var eski = t[k];
          t[k] = v.trim();
          if (k === 'ad') NBV.adDegisti(st, eski, t[k]);
          U.degisti();
        }, { odak: o + k });
      }
      function gunH(k) {
        return U.girdi('text', (t[k] || []).join(', '), function (v) { t[k] = NBV.gunlerOku(v); U.degisti(); }, { odak: o + k });
      }
      function kutuH(k) { return U.girdi('checkbox', t[k], function (v) { t[k] = v; U.degisti(); }, { odak: o + k }); }
      var muaf = el('select', { 'data-odak': o + 'muaf', onchange: function (e) { t.muaf = e.target.value; U.degisti(); } },
        Object.keys(NBC.MUAF).map(function (k) { return el('option', { value: k, selected: t.muaf === k }, NBC.MUAF[k]); }));
      return el('tr', { 'data-ogretmen': String(i) }, [
        el('td', null, metinH('ad')), el('td', null, metinH('brans')),
      ].concat(D.map(function (_, di) {
        return el('td', null, sayiHucre(Array.isArray(t.ders) && t.ders[di] !== undefined ? t.ders[di] : '', function (v) {
          if (!Array.isArray(t.ders)) t.ders = [];
          while (t.ders.length < D.length) t.ders.push(0);
          var n = NBV.sayiOku(v);
          t.ders[di] = n === '' ? 0 : n;
          U.degisti();
        }, { odak: o + 'ders.' + di }));
      }), [
        el('td', null, gunH('gelemez')), el('td', null, kutuH('sabahYok')), el('td', null, kutuH('ogleYok')), el('td', null, muaf),
        el('td', null, kutuH('istiyor')),
        el('td', null, sayiHucre(t.maxNobet, function (v) { t.maxNobet = NBV.sayiOku(v); U.degisti(); }, { odak: o + 'maxNobet' })),
        el('td', null, gunH('tercihGun')), el('td', null, metinH('tercihYer')),
        el('td', null, U.dugme('−', function () { NBV.ogretmenSil(st, i); U.degisti(); }, { class: 'sil', title: 'Sil', 'data-sil-ogretmen': String(i) })),
      ]));
    });
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor ogretmenler' }, [
      el('thead', null, el('tr', null, bas.map(function (h) { return el('th', null, h); }))),
      el('tbody', null, govde),
    ])));
  };

  // ---- Places -----------------------------------------------------------------------------

  var DEVRE = [['tam', 'Tam gün'], ['sabah', 'Sabah (giriş)'], ['ogle', 'Öğle arası']];

  U.cizer.yer = function (kutu) {
    var st = U.state, D = st.settings.days;
    function yerDegisti() { NBV.planTemizle(st); U.degisti(); }
    U.baslik(kutu, 'Nöbet yerleri', 'Her yer için günde kaç öğretmen gerektiğini yazın. Bir gün farklı sayı gerekiyorsa o günün kutusuna yazın; boş = varsayılan.');
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dosyaGirdisi('.xls,.xlsx,.csv', function (d) {
        U.tabloOku(d).then(function (satirlar) {
          var r = NBV.cizelgeIceAl(st, satirlar);
          if (!r.ok) { U.mesaj('yer', r.hata, 'hata'); return; }
          U.kaydet(); U.ciz();
          U.mesaj('yer', r.mesaj, 'basari');
        }, function (e) { U.mesaj('yer', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
      }, { ad: 'cizelge', yazi: 'Okulun mevcut nöbet çizelgesini Excel’den al (satırlar gün, sütunlar yer)' }),
      U.dugme('Okul nöbet yerleri şablonu', function () {
        var m = NBV.sablonYerleri(st);
        U.kaydet(); U.ciz();
        U.mesaj('yer', m, 'basari');
      }, { 'data-sablon': '1' }),
    ]));
    kutu.appendChild(U.mesajKutusu('yer'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('+', function () { st.places.push({ ad: '', devre: 'tam', adet: 1, gunAdet: [], agirlik: 1 }); yerDegisti(); }, { 'data-ekle': 'yer', title: 'Yer ekle' }),
    ]));
    var govde = st.places.map(function (p, i) {
      var o = 'y.' + i + '.';
      return el('tr', { 'data-yer': String(i) }, [
        el('td', null, U.girdi('text', p.ad, function (v) { p.ad = v.trim(); yerDegisti(); }, { odak: o + 'ad' })),
        el('td', null, el('select', { 'data-odak': o + 'devre', onchange: function (e) { p.devre = e.target.value; yerDegisti(); } },
          DEVRE.map(function (d) { return el('option', { value: d[0], selected: (p.devre || 'tam') === d[0] }, d[1]); }))),
        el('td', null, sayiHucre(p.adet, function (v) { var n = NBV.sayiOku(v); p.adet = n === '' ? 0 : n; yerDegisti(); }, { odak: o + 'adet' })),
      ].concat(D.map(function (_, di) {
        var g = Array.isArray(p.gunAdet) ? p.gunAdet[di] : '';
        return el('td', null, U.girdi('text', g === undefined ? '' : g, function (v) {
          if (!Array.isArray(p.gunAdet)) p.gunAdet = [];
          while (p.gunAdet.length < D.length) p.gunAdet.push('');
          p.gunAdet[di] = NBV.sayiOku(v);
          yerDegisti();
        }, { odak: o + 'gun.' + di, class: 'kisa', placeholder: String(p.adet) }));
      }), [el('td', null, U.dugme('−', function () { st.places.splice(i, 1); yerDegisti(); }, { class: 'sil', title: 'Sil' }))]));
    });
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor yerler' }, [
      el('thead', null, el('tr', null, ['Yer', 'Devre', 'Kişi'].concat(D.map(kisaGun), ['−']).map(function (h) { return el('th', null, h); }))),
      el('tbody', null, govde),
    ])));
    kutu.appendChild(el('p', { 'data-toplam': '1' }, 'Günlük toplam nöbetçi: ' + NBC.slots(st).length + ' (haftalık)'));
  };
})(NBUI);
