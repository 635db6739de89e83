// Exercise picker and exercise file (EGZ, template egz_sec): a searchable grid of activities, then
// one activity's file (aims, numbered weeks, students) with its plan, student list, attendance
// sheet and end-of-term report as Word. State: tala_f_egz_sec.
var EGZ = (function () {
  'use strict';

  var ANAHTAR = 'tala_f_egz_sec';
  var SPOR = ['Atletizm', 'Futbol', 'Futsal', 'Voleybol', 'Plaj Voleybolu', 'Basketbol', 'Hentbol', 'Güreş', 'Judo', 'Karate',
    'Taekwondo', 'Yüzme', 'Kros', 'Oryantiring', 'Okçuluk', 'Kürek', 'Binicilik', 'Masa Tenisi', 'Badminton', 'Tenis',
    'Cimnastik', 'Bocce', 'Dart', 'Eskrim', 'Boks', 'Bisiklet', 'Kayak', 'Dağcılık', 'Halter'];
  var OLIMPIYAT = ['Bilgisayar', 'Biyoloji', 'Fizik', 'Matematik', 'Kimya'].map(function (d) { return d + ' Olimpiyatı'; });
  var SANAT = ['Drama', 'Ebru', 'Hat (Kaligrafi)', 'Tezhip', 'Seramik', 'Resim', 'Heykel', 'Sinema', 'Fotoğrafçılık', 'Grafik Tasarım'];
  var MUZIK = ['Bağlama', 'Gitar', 'Keman', 'Ney', 'Piyano', 'Flüt', 'Ud', 'Kanun', 'Koro', 'Bando', 'Müzik Topluluğu'];
  var YORE = ['Adana', 'Afyonkarahisar', 'Ankara', 'Artvin', 'Aydın', 'Balıkesir', 'Bingöl', 'Bitlis', 'Bolu', 'Burdur', 'Bursa',
    'Çanakkale', 'Denizli', 'Diyarbakır', 'Edirne', 'Elazığ', 'Erzincan', 'Erzurum', 'Gaziantep', 'Giresun', 'Hakkâri', 'Isparta',
    'Kars', 'Kastamonu', 'Kırklareli', 'Konya', 'Malatya', 'Muğla', 'Rize', 'Silifke', 'Sivas', 'Şanlıurfa', 'Trabzon', 'Van', 'Yozgat'];
  var DIGER = ['İzcilik', 'Kodlama', 'Arduino', 'Robotik', 'Model Uçak', 'Model Roket', 'Satranç', 'Mangala', 'Go', 'Akıl ve Zekâ Oyunları'];
  var ETKINLIKLER = SPOR.concat(OLIMPIYAT, SANAT, MUZIK, YORE.map(function (y) { return 'Halk Oyunları (' + y + ')'; }), DIGER);
  var KONULAR = ['Isınma ve temel duruş', 'Teknik çalışma', 'Eşli veya grup uygulaması', 'Küçük gösteri ve geri bildirim'];
  var BELGELER = [
    ['plan', 'Egzersiz Çalışma Planı', 'Çalışma planını indir'],
    ['liste', 'Egzersiz Öğrenci Listesi', 'Öğrenci listesini indir'],
    ['yoklama', 'Egzersiz Yoklama Çizelgesi', 'Yoklama çizelgesini indir'],
    ['rapor', 'Egzersiz Dönem Sonu Raporu', 'Dönem sonu raporunu indir']
  ];

  function str(s) { return s == null ? '' : String(s); }

  function ara(q) {
    var k = TALA.kucuk(str(q).trim());
    return ETKINLIKLER.filter(function (a) { return !k || TALA.kucuk(a).indexOf(k) >= 0; });
  }

  function hafta(n, konu, ad) { return { n: n, konu: konu, etkinlik: ad + ' — ' + TALA.kucuk(konu), deger: 'Gözlem' }; }
  function yeni(ad) {
    var h8 = [];
    for (var i = 0; i < 8; i++) h8.push(hafta(i + 1, KONULAR[i % KONULAR.length], ad));
    return {
      ad: ad, sure: '', yer: '', ogr: '', hafta: h8,
      amac: [ad + ' alanında temel duruş ve güvenli çalışma', 'Düzenli katılım ve iş birliği', 'Öğrenilenin küçük bir gösteriyle paylaşılması']
    };
  }

  // The stored file read field by field; anything of the wrong shape reads as empty.
  function oku() {
    var s = durumOku(ANAHTAR, 'obje');
    if (!s || typeof s.ad !== 'string' || !s.ad) return null;
    return {
      ad: s.ad, sure: typeof s.sure === 'string' ? s.sure : '', yer: typeof s.yer === 'string' ? s.yer : '',
      ogr: typeof s.ogr === 'string' ? s.ogr : '',
      amac: Array.isArray(s.amac) ? s.amac.filter(function (x) { return typeof x === 'string'; }) : TALA.lines(s.amac),
      hafta: (Array.isArray(s.hafta) ? s.hafta : []).filter(function (w) { return w && typeof w === 'object' && !Array.isArray(w); }).map(function (w, i) {
        return { n: Number(w.n) > 0 ? Math.floor(Number(w.n)) : i + 1, konu: str(w.konu), etkinlik: str(w.etkinlik), deger: str(w.deger) };
      })
    };
  }
  // The same activity keeps its edits; another one starts from its defaults.
  function dosya(ad) {
    var s = oku();
    return s && s.ad === ad ? s : yeni(ad);
  }

  // Week rows: "↑" swaps with the row above (numbers travel with the rows); a delete numbers the
  // rows 1…n again, so a week added afterwards never repeats a number.
  function yukari(S, i) {
    if (i <= 0 || i >= S.hafta.length) return;
    var t = S.hafta[i - 1]; S.hafta[i - 1] = S.hafta[i]; S.hafta[i] = t;
  }
  function sil(S, i) {
    S.hafta.splice(i, 1);
    S.hafta.forEach(function (w, j) { w.n = j + 1; });
  }
  function haftaEkle(S) { S.hafta.push({ n: S.hafta.length + 1, konu: '', etkinlik: '', deger: 'Gözlem' }); }

  function ogrenciler(S) { return TALA.lines(S.ogr).map(function (l) { return l.split('|').map(function (x) { return x.trim(); }); }); }

  function belge(tur, S, p) {
    p = p || {};
    var b0 = BELGELER.filter(function (b) { return b[0] === tur; })[0] || BELGELER[0];
    var sure = str(S.sure).trim() || 'Okul duyurusuna göre';
    var b = TALA.resmiUst(p).concat([{ t: 'h1', x: TALA.U('2026-2027 EĞİTİM-ÖĞRETİM YILI ' + b0[1] + ' — ' + S.ad) }]);
    b.push({ t: 'kv', rows: [['Egzersiz', S.ad], ['Yer', str(S.yer).trim() || TALA.NOKTA], ['Haftalık süre', sure], ['Öğretmen', str(p.ad).trim() || TALA.CIZGI]] });
    var o = ogrenciler(S);
    if (tur === 'plan') {
      b.push({ t: 'h2', x: 'AMAÇLAR' }, { t: 'ul', items: S.amac.length ? S.amac : [TALA.CIZGI] });
      b.push({ t: 'h2', x: 'HAFTALIK ÇALIŞMA' }, {
        t: 'table', head: ['Hafta', 'Konu', 'Etkinlik', 'Süre', 'Değerlendirme'],
        rows: S.hafta.map(function (w) { return [String(w.n), w.konu, w.etkinlik, sure, w.deger]; })
      });
    } else if (tur === 'liste') {
      b.push(TALA.tablo(['Sıra', 'Öğrenci (no veya ad)', 'Sınıf', 'İmza'], 3, o.map(function (x, i) { return [String(i + 1), x[1] || x[0], x[2] || '', '']; })));
    } else if (tur === 'yoklama') {
      var bos = ['', '', '', '', '', '', '', ''];
      var y = TALA.tablo(['Sıra', 'Öğrenci', '1', '2', '3', '4', '5', '6', '7', '8'], 3, o.map(function (x, i) { return [String(i + 1), x[1] || x[0]].concat(bos); }));
      y.small = true;
      b.push(y);
    } else {
      b.push({ t: 'h2', x: 'YAPILAN ÇALIŞMALAR' }, { t: 'ul', items: S.hafta.length ? S.hafta.map(function (w) { return w.n + '. hafta: ' + w.konu; }) : [TALA.CIZGI] });
      b.push({ t: 'h2', x: 'KATILIM' }, { t: 'p', x: o.length + ' öğrenci kaydı bu cihazda tutulur.' });
      b.push({ t: 'h2', x: 'DEĞERLENDİRME' }, { t: 'p', x: 'Çalışmalar katılım ve gözlemle değerlendirilmiştir; bu rapor öğrenciler için not veya sıralama üretmez.' });
    }
    b.push({ t: 'note', x: 'Haftalık süre okulun duyurusuna göre uygulanır. Öğrenci bilgileri yalnızca bu cihazda tutulur.' });
    b.push(TALA.imza([(str(p.ad).trim() || TALA.CIZGI) + '\nEgzersiz Öğretmeni']));
    return b;
  }

  function dosyaAdi(S, tur) { return TALAX.ui.guvenliAd(S.ad + '-' + tur) + '.docx'; }

  function izgara(w, q) {
    TALAX.ui.stil();
    w.appendChild(h('h2', { text: 'Egzersiz seçimi' }));
    w.appendChild(msgAlani());
    var sayi = h('p', { class: 'ozet', id: 'egzSayi' });
    var kutu = h('div', { class: 'pl-izgara', id: 'egzIzgara' });
    var g = h('input', { type: 'search', id: 'egzAra', value: q || '', placeholder: 'Egzersiz ara', 'aria-label': 'Egzersiz ara' });
    function ciz() {
      var l = ara(g.value);
      sayi.textContent = l.length + ' egzersiz';
      while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
      l.forEach(function (a) { kutu.appendChild(h('button', { type: 'button', on: { click: function () { ac(a); } } }, a)); });
    }
    g.addEventListener('input', ciz);
    w.appendChild(g);
    w.appendChild(sayi);
    w.appendChild(kutu);
    ciz();
  }

  function ac(ad) {
    var S = dosya(ad);
    durumYaz(ANAHTAR, S);
    var w = isAlani();
    var ui = TALAX.ui;
    w.appendChild(h('h2', { class: 'noprint', text: 'Egzersiz dosyası — ' + S.ad }));
    w.appendChild(msgAlani());
    w.appendChild(h('div', { class: 'bar noprint' }, h('button', { type: 'button', class: 'sec', id: 'egzDon', on: { click: function () { isAlani(); izgara(w, ''); } } }, 'Egzersiz listesine dön')));
    var doc = h('div', { id: 'doc' });
    function kaydet() {
      durumYaz(ANAHTAR, S);
      doc.innerHTML = TALA.toHtml(belge('plan', S, P));
    }
    var amac = { amac: S.amac.join('\n') };
    var form = h('div', { class: 'form noprint', id: 'egzForm' }, [
      ui.alan(S, 'sure', 'Haftalık süre (duyuruya göre)', kaydet),
      ui.alan(S, 'yer', 'Çalışma yeri', kaydet),
      ui.alan(amac, 'amac', 'Amaçlar (her satıra bir)', function () { S.amac = TALA.lines(amac.amac); kaydet(); }, { type: 'area' }),
      ui.alan(S, 'ogr', 'Öğrenci listesi (her satır: no | ad | sınıf)', kaydet, { type: 'area' })
    ]);
    w.appendChild(form);
    var govde = h('tbody');
    function satirlar() {
      while (govde.firstChild) govde.removeChild(govde.firstChild);
      S.hafta.forEach(function (x, i) {
        govde.appendChild(h('tr', {}, [
          h('td', { text: String(x.n) }),
          h('td', {}, ui.alan(x, 'konu', '', kaydet, { aria: x.n + '. hafta konusu' })),
          h('td', {}, ui.alan(x, 'etkinlik', '', kaydet, { aria: x.n + '. hafta etkinliği' })),
          h('td', {}, ui.alan(x, 'deger', '', kaydet, { aria: x.n + '. hafta değerlendirmesi' })),
          h('td', {}, [
            h('button', { type: 'button', class: 'sec kucuk', title: 'Yukarı taşı', 'aria-label': 'Yukarı taşı', disabled: i ? null : '', on: { click: function () { yukari(S, i); satirlar(); kaydet(); } } }, '↑'),
            h('button', { type: 'button', class: 'sec kucuk', title: 'Haftayı sil', 'aria-label': 'Haftayı sil', on: { click: function () { sil(S, i); satirlar(); kaydet(); } } }, '−')
          ])
        ]));
      });
    }
    satirlar();
    w.appendChild(h('div', { class: 'pl-kutu noprint' }, [
      h('table', { class: 'pl-tablo', id: 'egzHaftalar' }, [
        h('thead', {}, h('tr', {}, ['Hafta', 'Konu', 'Etkinlik', 'Değerlendirme', ''].map(function (x) { return h('th', { text: x }); }))), govde
      ]),
      h('div', { class: 'bar' }, h('button', { type: 'button', class: 'sec', on: { click: function () { haftaEkle(S); satirlar(); kaydet(); } } }, '+ Hafta ekle'))
    ]));
    w.appendChild(h('div', { class: 'bar' }, BELGELER.map(function (b) {
      return h('button', {
        type: 'button', 'data-belge': b[0], on: {
          click: function () {
            try {
              wordIndir(belge(b[0], S, P), dosyaAdi(S, b[0]));
            } catch (e) {
              if (window.console) console.error(e);
              msg('Word dosyası hazırlanamadı. Alanları kontrol edip yeniden deneyin.', true);
            }
          }
        }
      }, b[2]);
    })));
    w.appendChild(doc);
    kaydet();
    ekranaGec();
  }

  var KAYIT = { id: 'egz_sec', kat: 'Kurs ve Egzersiz', baslik: 'Egzersiz seçimi', kaynak: 'Ders dışı eğitim çalışmaları', alan: [], egz: true,
    build: function (p) { var s = oku(); return s ? belge('plan', s, p) : [{ t: 'note', x: '"Egzersiz seçimi" kendi ekranında hazırlanır.' }]; } };
  // The file screen is drawn with the plan screens' helpers; without them the entry stays away.
  var hazir = typeof TALAX !== 'undefined' && TALAX && TALAX.ui && typeof window !== 'undefined' && typeof window.sel === 'function';
  if (hazir) {
    TALA.T.push(KAYIT);
    var onceki = window.sel;
    window.sel = function (id) {
      if (id !== 'egz_sec') return onceki.apply(this, arguments);
      cur = TALA.get('egz_sec') || KAYIT;
      land(false);
      yanIsaretle(id);
      izgara(isAlani(), '');
      sonKullanilan(id);
      ekranaGec();
    };
  }

  return { ETKINLIKLER: ETKINLIKLER, ara: ara, yeni: yeni, dosya: dosya, yukari: yukari, sil: sil, haftaEkle: haftaEkle, belge: belge, dosyaAdi: dosyaAdi };
})();
