// Duty roster page: printed documents as page models and the workbook as sheets of rows
// (`NBE`). Pure: the page draws the models (every text as a text node) and writes the sheets.
// Page model: { yatay, parcalar: [{ t: 'orta' | 'baslik' | 'p' | 'kalin', m }, { t: 'tablo', bas, govde },
// { t: 'imza', sol, sag }] }; a table cell is text or { m, rs } (m: text or list of lines).
var NBE = (function () {
  'use strict';

  var NOKTA = '……';
  var ONAY_TARIH = '....../....../20....';

  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function haftaSayisi(st) { return Math.max(1, Math.floor(Number(st.settings.haftaSayisi)) || 1); }
  function donem(a) { return metin(a.donem).trim() || '20..-20.. Eğitim-Öğretim Yılı'; }
  function okul(a) { return metin(a.okul).trim(); }

  // Week w's slots grouped by day, each slot with its place and teacher.
  function gunlukler(st, w, kisaAd) {
    var plan = NBC.week(st, w), a = st.settings;
    var gunler = a.days.map(function (g, di) { return { gun: g, di: di, my: metin(a.myGun[di]).trim(), yerler: [] }; });
    NBC.slots(st).forEach(function (s) {
      var ad = Object.prototype.hasOwnProperty.call(plan, s.id) ? plan[s.id] : '';
      gunler[s.di].yerler.push({ s: s, yer: metin(st.places[s.pi].ad), ad: kisaAd && ad ? NBC.kisa(ad) : ad });
    });
    return gunler;
  }

  function haftaEki(st, w, bicim) {
    if (haftaSayisi(st) < 2) return '';
    return bicim === 'parantez' ? ' (' + (w + 1) + '. hafta)' : ' – ' + (w + 1) + '. hafta';
  }

  // Short names (when set) print in the two chart formats: the ministry's and the school's.
  function meb(st) {
    var a = st.settings, l = [];
    for (var w = 0; w < haftaSayisi(st); w++) {
      var govde = [];
      gunlukler(st, w, a.kisaAd).forEach(function (g) {
        g.yerler.forEach(function (y, i) {
          var r = i === 0 ? [{ m: g.gun, rs: g.yerler.length }, { m: g.my, rs: g.yerler.length }] : [];
          govde.push(r.concat([y.yer, y.ad, '']));
        });
      });
      l.push({ yatay: false, parcalar: [
        { t: 'orta', m: 'T.C.' },
        { t: 'orta', m: NBC.trBuyuk(okul(a) || NOKTA) + ' MÜDÜRLÜĞÜ' },
        { t: 'baslik', m: donem(a) + ' ÖĞRETMEN NÖBET ÇİZELGESİ' + haftaEki(st, w, 'parantez') },
        { t: 'p', m: NBV.nobetSaati(a) },
        { t: 'tablo', bas: ['Gün', 'Nöbetçi müdür yardımcısı', 'Nöbet yeri', 'Nöbetçi öğretmen', 'İmza'], govde: govde },
        { t: 'p', m: 'Ortaöğretim Kurumları Yönetmeliği Md. 91 uyarınca hazırlanmıştır.' },
        { t: 'imza', sol: ['Hazırlayan', 'Müdür Yardımcısı', 'İmza'], sag: ['UYGUNDUR', ONAY_TARIH, metin(a.mudur).trim() || NOKTA, 'Okul Müdürü', 'İmza – Mühür'] },
      ] });
    }
    return l;
  }

  function okulBicimi(st) {
    var a = st.settings, l = [];
    var gorevler = (a.gorevler || []).map(metin).filter(function (x) { return x.trim(); });
    for (var w = 0; w < haftaSayisi(st); w++) {
      var bas = ['Nöbet Yerleri →', 'NÖBETÇİ İDARECİ'].concat(st.places.map(function (p) { return NBC.trBuyuk(p.ad); }));
      var govde = gunlukler(st, w, a.kisaAd).map(function (g) {
        return [g.gun, g.my].concat(st.places.map(function (_, pi) {
          return { m: g.yerler.filter(function (y) { return y.s.pi === pi && y.ad; }).map(function (y) { return y.ad; }) };
        }));
      });
      l.push({ yatay: true, parcalar: [
        { t: 'orta', m: okul(a) },
        { t: 'baslik', m: donem(a) + ' HAFTALIK NÖBET ÇİZELGESİ' + haftaEki(st, w) },
        { t: 'p', m: NBV.nobetSaati(a) },
        { t: 'tablo', bas: bas, govde: govde },
        { t: 'kalin', m: 'NÖBETÇİ ÖĞRETMENLERİN GÖREVLERİ' },
      ].concat(gorevler.map(function (g, i) { return { t: 'p', m: (i + 1) + '- ' + g }; }))
        .concat([{ t: 'imza', sol: [], sag: [metin(a.mudur).trim() || NOKTA, 'Okul Müdürü', 'İmza'] }]) });
    }
    return l;
  }

  function duvar(st) {
    var a = st.settings, l = [];
    for (var w = 0; w < haftaSayisi(st); w++) {
      var g = gunlukler(st, w, false);
      var govde = st.places.map(function (p, pi) {
        return [metin(p.ad)].concat(g.map(function (x) {
          var adlar = x.yerler.filter(function (y) { return y.s.pi === pi; }).map(function (y) { return y.ad || '—'; });
          return { m: adlar.length ? adlar : ['—'] };
        }));
      });
      govde.push(['Nöbetçi müdür yrd.'].concat(g.map(function (x) { return x.my; })));
      l.push({ yatay: true, parcalar: [
        { t: 'orta', m: okul(a) },
        { t: 'baslik', m: donem(a) + ' Öğretmen Nöbet Çizelgesi' + haftaEki(st, w) },
        { t: 'p', m: NBV.nobetSaati(a) },
        { t: 'tablo', bas: ['Nöbet yeri'].concat(a.days), govde: govde },
        { t: 'imza', sol: [], sag: ['Okul Müdürü', 'İmza'] },
      ] });
    }
    return l;
  }

  // Each teacher's duties of week 1 as "day – place".
  function gorevleri(st) {
    var m = new Map();
    gunlukler(st, 0, false).forEach(function (g) {
      g.yerler.forEach(function (y) {
        if (!y.ad) return;
        if (!m.has(y.ad)) m.set(y.ad, []);
        m.get(y.ad).push(g.gun + ' – ' + y.yer);
      });
    });
    return m;
  }

  function teblig(st) {
    var m = gorevleri(st);
    var adlar = NBV.trSirala(Array.from(m.keys()));
    return [{ yatay: false, parcalar: [
      { t: 'orta', m: okul(st.settings) },
      { t: 'baslik', m: 'Nöbet Görevi Tebliğ-Tebellüğ Listesi' },
      { t: 'p', m: 'Nöbet çizelgesi ve öğretmenler kurulunca kararlaştırılan nöbet esasları tebliğ edilmiştir (Md. 91/2-e).' },
      { t: 'tablo', bas: ['#', 'Adı Soyadı', 'Nöbet günü ve yeri', 'Tarih', 'İmza'],
        govde: adlar.map(function (ad, i) { return [String(i + 1), ad, m.get(ad).join('; '), '', '']; }) },
    ] }];
  }

  function defter(st) {
    return gunlukler(st, 0, false).map(function (g) {
      var bos = [];
      for (var i = 0; i < 6; i++) bos.push(['', '']);
      return { yatay: false, parcalar: [
        { t: 'orta', m: okul(st.settings) },
        { t: 'baslik', m: 'Nöbet Defteri' },
        { t: 'p', m: 'Tarih: ....../....../20.... (' + g.gun + ')' },
        { t: 'p', m: 'Nöbetçi müdür yardımcısı: ' + (g.my || NOKTA) },
        { t: 'tablo', bas: ['Yer', 'Nöbetçi öğretmen', 'Geliş saati', 'İmza'], govde: g.yerler.map(function (y) { return [y.yer, y.ad, '', '']; }) },
        { t: 'kalin', m: 'Gün içinde olanlar' },
        { t: 'tablo', bas: ['Saat', 'Olay / yapılan iş'], govde: bos },
        { t: 'p', m: 'Öğretmeni gelmeyen dersler ve yerine görevlendirilenler: ' + '…'.repeat(40) },
        { t: 'imza', sol: [], sag: ['Nöbetçi müdür yardımcısı', 'İmza'] },
      ] };
    });
  }

  var TURLER = { meb: meb, okul: okulBicimi, duvar: duvar, teblig: teblig, defter: defter };
  function sayfalar(st, tur) { return TURLER[tur] ? TURLER[tur](st) : []; }

  function excel(st) {
    var a = st.settings, H = haftaSayisi(st), l = [];
    for (var w = 0; w < H; w++) {
      var satirlar = [['Gün', 'Nöbetçi idareci'].concat(st.places.map(function (p) { return metin(p.ad); }))];
      gunlukler(st, w, false).forEach(function (g) {
        satirlar.push([g.gun, g.my].concat(st.places.map(function (_, pi) {
          return g.yerler.filter(function (y) { return y.s.pi === pi && y.ad; }).map(function (y) { return y.ad; }).join('\n');
        })));
      });
      l.push({ ad: H > 1 ? (w + 1) + '. hafta' : 'Çizelge', satirlar: satirlar });
    }
    var liste = [['Hafta', 'Gün', 'Yer', 'Öğretmen']];
    for (w = 0; w < H; w++) {
      gunlukler(st, w, false).forEach(function (g) { g.yerler.forEach(function (y) { liste.push([w + 1, g.gun, y.yer, y.ad]); }); });
    }
    l.push({ ad: 'Liste', satirlar: liste });
    var mebS = [[okul(a)], [donem(a) + ' ÖĞRETMEN NÖBET ÇİZELGESİ'], [], ['Gün', 'Nöbetçi müdür yardımcısı', 'Nöbet yeri', 'Nöbetçi öğretmen', 'İmza']];
    gunlukler(st, 0, false).forEach(function (g) { g.yerler.forEach(function (y) { mebS.push([g.gun, g.my, y.yer, y.ad, '']); }); });
    mebS.push([]);
    ['UYGUNDUR', ONAY_TARIH, metin(a.mudur).trim(), 'Okul Müdürü'].forEach(function (x) { mebS.push(['', '', '', x]); });
    l.push({ ad: 'MEB çizelge', satirlar: mebS });
    var r = NBC.adaletRapor(st);
    var adalet = [['Öğretmen', 'Nöbet', 'Zor gün', 'Zor yer', 'Adalet puanı', 'Ortalamaya göre', 'Kısıt']];
    adaletSirali(r).forEach(function (x) { adalet.push([x.ad, x.n, x.zg, x.zy, x.p, x.fark, x.neden.join('; ')]); });
    adalet.push([], ['Ortalama', r.ort], ['Fark', r.fark]);
    r.aciklama.forEach(function (x) { adalet.push([x]); });
    l.push({ ad: 'Adalet puanı', satirlar: adalet });
    var m = gorevleri(st);
    var ozet = [['Öğretmen', 'Branş', 'Nöbet sayısı', 'Gün ve yer']];
    st.teachers.forEach(function (t) {
      if (!metin(t.ad).trim()) return;
      var g = m.get(t.ad) || [];
      ozet.push([t.ad, metin(t.brans), g.length, g.join('; ')]);
    });
    l.push({ ad: 'Öğretmen özeti', satirlar: ozet });
    return l;
  }

  // Report rows, highest points first, then by name in Turkish order.
  function adaletSirali(r) {
    return r.rows.slice().sort(function (x, y) { return y.p - x.p || x.ad.localeCompare(y.ad, 'tr'); });
  }

  return { sayfalar: sayfalar, excel: excel, adaletSirali: adaletSirali, haftaSayisi: haftaSayisi };
})();
