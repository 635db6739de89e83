// Interpreter of the data-driven templates of the document package (EVP.sablonlar): each record
// of a small layout language becomes a template record of the registry. The document-package
// module registers them with evpKaydet(app) when the page starts.
var TALA = (function (T) {
  'use strict';

  var NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var ISO = /^\d{4}-\d{2}-\d{2}$/;
  var TURLER = { list: 1, area: 1, date: 1 };

  function dizi(a) { return Array.isArray(a) ? a : []; }
  function evp() { return typeof EVP !== 'undefined' && EVP && typeof EVP === 'object' ? EVP : {}; }

  // Field entries: [key, label], [key, label, kind], [key, label, "{sinif}"|"{ders}"],
  // [key, label, "", value], [key, label, "select", options], [key, label, "list", rows].
  function alanlar(r) {
    var alan = [], def = {};
    dizi(r.alan).forEach(function (a) {
      if (!Array.isArray(a)) return;
      var k = T.deger(a[0]).trim();
      if (!k) return;
      var d = { k: k, l: T.deger(a[1]) || k }, tur = T.deger(a[2]);
      if (tur === 'select') {
        d.type = 'select';
        d.opts = dizi(a[3]).map(T.deger);
      } else if (TURLER[tur]) {
        d.type = tur;
        if (tur === 'list' && Array.isArray(a[3])) def[k] = a[3].map(T.deger).join('\n');
      } else if (tur === '{sinif}' || tur === '{ders}') {
        def[k] = tur;
      } else if (tur === '' && a[3] != null) {
        d.ph = T.deger(a[3]);
        def[k] = d.ph;
      }
      alan.push(d);
    });
    return { alan: alan, def: def };
  }

  function mevzuatAdi(id) {
    if (!id) return '';
    var m = dizi(evp().mevzuat).filter(function (x) { return x && x.id === id; })[0];
    return m ? T.deger(m.k).trim() : '';
  }

  function yap(r, p, f) {
    p = p || {};
    f = f || {};
    var vemo = r.app === 'vemo';
    var yil = T.al(f, 'egitim_yili') || T.deger(evp().yil).trim() || T.egitimYili();
    var tarih = T.al(f, 'tarih') || T.isGunuBugun();
    var ogretmen = T.al(p, 'ad') || (vemo ? T.al(p, 'my') : '');

    // A value by key, '' when there is none.
    function ham(k) {
      if (k === 'ogretmen') return ogretmen;
      if (k === 'brans') return T.al(p, 'brans');
      if (k === 'donem') return T.al(f, 'donem') || T.donem();
      var v = T.al(f, k);
      return ISO.test(v) ? T.trDate(v) : v;
    }
    function deger(k) { return ham(T.deger(k)) || NOKTA; }
    function doldur(s) {
      // "{ad|k}" lower-cases a value that stands mid-sentence ("Mazeret izni" → "mazeret izni").
      return T.deger(s).replace(/\{([^{}|]*)(\|k)?\}/g, function (m, ad, kucuk) {
        if (ad === 'OKUL') return T.U(T.okulAdi(p)) || '……………';
        if (ad === 'yil') return yil;
        var v = ham(ad);
        return v ? (kucuk ? T.kucuk(v) : v) : NOKTA;
      });
    }
    function enAz(rows, n, bos) { while (rows.length < n) rows.push(bos.slice()); return rows; }

    var b = r.kat === 'Dilekçeler' ? [] : T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + T.deger(r.baslik)));
    dizi(r.y).forEach(function (y) {
      if (!Array.isArray(y)) return;
      var tur = y[0], k = T.deger(y[1]);
      if (tur === 'kv') {
        b.push(T.bilgi(dizi(y[1]).filter(Array.isArray).map(function (x) { return [T.deger(x[0]), deger(x[1])]; })));
      } else if (tur === 'h2') {
        b.push({ t: 'h2', x: k });
      } else if (tur === 'p') {
        b.push({ t: 'p', x: ham(k) || CIZGI + CIZGI });
      } else if (tur === 'txt') {
        b.push({ t: 'p', x: doldur(y[1]) });
      } else if (tur === 'muhatap') {
        b.push({ t: 'center', x: doldur(y[1]) });
      } else if (tur === 'list') {
        var l = T.lines(ham(k));
        b.push({ t: 'ul', items: l.length ? l : [CIZGI, CIZGI] });
      } else if (tur === 'checklist') {
        var c = T.lines(T.al(f, k)).map(function (x) { return [x, '☐', '']; });
        b.push({ t: 'table', head: ['Evrak / iş', 'Durum', 'Not'], rows: enAz(c, 3, ['', '☐', '']) });
      } else if (tur === 'tablo') {
        var head = dizi(y[2]).map(T.deger);
        if (!head.length) head = ['Bilgi'];
        var rows = T.lines(T.al(f, k)).map(function (x) {
          var h = x.split(';').map(function (s) { return s.trim(); }).slice(0, head.length);
          while (h.length < head.length) h.push('');
          return h;
        });
        b.push({ t: 'table', head: head, rows: enAz(rows, 3, head.map(function () { return ''; })) });
      } else if (tur === 'bostablo') {
        var bh = dizi(y[2]).map(T.deger);
        if (!bh.length) bh = ['Bilgi'];
        b.push(T.tablo(bh, T.sayi(T.al(f, k), 20, 60), []));
      } else if (tur === 'yoklama') {
        var w = T.sayi(T.al(f, k), 8, 16), yh = ['No', 'Öğrenci'];
        for (var i = 1; i <= w; i++) yh.push(i + '. hf');
        var yr = [];
        for (var j = 1; j <= 20; j++) yr.push([String(j)].concat(new Array(w + 1).fill('')));
        b.push({ t: 'table', head: yh, rows: yr, small: w > 8 });
      }
    });

    var dilekce = r.kat === 'Dilekçeler';
    if (!dilekce) b.push({ t: 'p', x: 'Tarih: ' + T.trDate(tarih) });
    var imzalar = dizi(r.imza).map(function (kod) {
      kod = T.deger(kod);
      if (kod === 'ogretmen') return (ogretmen || CIZGI) + ' – ' + T.ogrUnvan(T.al(p, 'brans'));
      if (kod === 'mudur') return T.al(p, 'mudur') ? T.al(p, 'mudur') + ' – Okul Müdürü' : 'Okul Müdürü';
      // The panel hands its user as the profile's "ad": there the vice-principal signs by name.
      if (kod === 'mudur_yrd') return (T.al(f, 'mudur_yrd') || T.al(p, 'my') || (vemo ? ogretmen : '') || CIZGI) + ' – Müdür Yardımcısı';
      return kod;
    }).filter(Boolean);
    // A petition carries its date and the petitioner's signature on the right.
    if (dilekce) b.push({ t: 'sign', names: ['', '', T.trDate(tarih) + '\n' + (imzalar.join('\n') || CIZGI)] });
    else if (imzalar.length) b.push(T.imza(imzalar));
    if (r.olur) b.push({ t: 'onay', x: 'OLUR', tarih: T.trDate(tarih), ad: T.al(p, 'mudur') || CIZGI, unvan: 'Okul Müdürü' });
    return b;
  }

  // Template record of one package record; null for a record without an id.
  function evpSablon(r) {
    if (!r || typeof r !== 'object' || typeof r.id !== 'string' || !r.id) return null;
    var a = alanlar(r), mz = mevzuatAdi(r.mz);
    return {
      id: r.id,
      kat: T.deger(r.kat) || 'Diğer',
      baslik: T.deger(r.baslik) || r.id,
      kaynak: 'Kendi ifademizle hazırlandı' + (mz ? '; dayanak: ' + mz : ''),
      alan: a.alan,
      def: a.def,
      ev: r,
      build: function (p, f) { return yap(r, p, f); }
    };
  }

  // Registers the package's templates of one app ("tala" or "vemo"); returns those added.
  function evpKaydet(app) {
    var eklenen = [];
    dizi(evp().sablonlar).forEach(function (r) {
      if (!r || r.app !== app) return;
      var s = evpSablon(r);
      if (s && T.ekle(s)) eklenen.push(s);
    });
    return eklenen;
  }

  T.evpSablon = evpSablon;
  T.evpKaydet = evpKaydet;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
