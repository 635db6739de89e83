  // ---- Pure part of the list import: column kinds, entries, lines, the shared list's shape ----

  var ANAHTAR = 'pd_ortak_liste_v1';
  var ALANLAR = ['no', 'ad', 'sinif', 'brans'];

  function yazi(v) { return v == null ? '' : String(v); }
  function kucukTR(s) {
    return typeof TALA !== 'undefined' && TALA && typeof TALA.kucuk === 'function'
      ? TALA.kucuk(s) : yazi(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase();
  }
  function icerir(s, liste) { return liste.some(function (x) { return s.indexOf(x) >= 0; }); }

  // Kind of a header cell: 'no', 'adsoyad', 'ad', 'soyad', 'sinif', 'brans' or '' (ignored).
  function hucre(metin) {
    var s = kucukTR(metin).replace(/\s+/g, ' ').trim();
    if (!s) return '';
    if (s === 'no' || icerir(s, ['öğrenci no', 'öğrencino', 'okul no', 'okulno', 'numara', 'sıra'])) return 'no';
    if (icerir(s, ['adı soyadı', 'ad soyad', 'isim', 'adı ve soyadı'])) return 'adsoyad';
    if (s === 'adı' || s === 'ad' || s.indexOf('öğrenci adı') >= 0) return 'ad';
    if (s.indexOf('soyad') >= 0) return 'soyad';
    if (icerir(s, ['sınıf', 'şube', 'sube'])) return 'sinif';
    if (icerir(s, ['branş', 'brans', 'alan'])) return 'brans';
    return '';
  }

  function bosSatir(r) { return !Array.isArray(r) || r.every(function (c) { return !yazi(c).trim(); }); }

  // Rows of cell texts → entries {no, ad, sinif, brans}. `turler`: kind per column; when none is
  // chosen, the first non-empty row is read as the header.
  function ayikla(satirlar, turler) {
    satirlar = Array.isArray(satirlar) ? satirlar : [];
    var k = Array.isArray(turler) ? turler : [];
    var veri;
    if (k.some(Boolean)) {
      veri = satirlar.slice(1);
    } else {
      var i = 0;
      while (i < satirlar.length && bosSatir(satirlar[i])) i++;
      k = i < satirlar.length ? satirlar[i].map(hucre) : [];
      veri = k.some(Boolean) ? satirlar.slice(i + 1) : satirlar;
    }
    var sonuc = [];
    veri.forEach(function (r) {
      if (bosSatir(r)) return;
      var d = { no: '', adsoyad: '', ad: '', soyad: '', sinif: '', brans: '' };
      k.forEach(function (tur, j) {
        var c = yazi(r[j]).trim();
        if (tur && c && !d[tur]) d[tur] = c;
      });
      var ad = d.adsoyad || [d.ad, d.soyad].filter(Boolean).join(' ');
      if (!ad && !d.no) return;
      sonuc.push({ no: d.no, ad: ad, sinif: d.sinif, brans: d.brans });
    });
    return sonuc;
  }

  // Entries as text lines: a teacher line is name | branch, a student line no | name | class.
  function satirMetin(liste, tur) {
    return (Array.isArray(liste) ? liste : []).map(function (e) {
      var p = tur === 'ogretmen' ? [e.ad, e.brans] : [e.no, e.ad, e.sinif];
      return p.map(function (x) { return yazi(x).trim(); }).filter(Boolean).join(' | ');
    }).filter(Boolean);
  }

  // One list of a stored value: entries become the four text fields; a list that is missing or
  // malformed is empty, without costing the other list.
  function listeTemizle(l) {
    if (!Array.isArray(l)) return [];
    return l.filter(function (e) { return e && typeof e === 'object' && !Array.isArray(e); }).map(function (e) {
      var r = {};
      ALANLAR.forEach(function (a) { r[a] = typeof e[a] === 'string' || typeof e[a] === 'number' ? String(e[a]) : ''; });
      return r;
    });
  }

  function cozumle(metin) {
    var v = null;
    try { v = JSON.parse(metin); } catch (e) { v = null; }
    if (!v || typeof v !== 'object' || Array.isArray(v)) v = {};
    return { ogrenci: listeTemizle(v.ogrenci), ogretmen: listeTemizle(v.ogretmen) };
  }

  // Appends entries not already there (same name and number); returns how many were new.
  function birlestir(liste, yeni) {
    var n = 0;
    yeni.forEach(function (e) {
      if (liste.some(function (x) { return x.ad === e.ad && x.no === e.no; })) return;
      liste.push({ no: e.no, ad: e.ad, sinif: e.sinif, brans: e.brans });
      n++;
    });
    return n;
  }

  // List type of a box from its label.
  function listeTuru(etiket) {
    var s = kucukTR(etiket);
    return s.indexOf('öğrenci') < 0 && icerir(s, ['öğretmen', 'kadrolu', 'branş']) ? 'ogretmen' : 'ogrenci';
  }

  var LISTE_SOZLERI = ['öğrenci', 'öğretmen', 'katıl', 'gündem', 'karar', 'üye', 'liste', 'satır', 'madde', 'başlık',
    'etkinlik', 'amaç', 'konu', 'kazanım', 'çıktı'];

  function listeEtiketiMi(etiket) {
    var s = kucukTR(etiket);
    return icerir(s, LISTE_SOZLERI) || /(^|[^a-zçğıöşü])iş($|[^a-zçğıöşü])/.test(s);
  }

  // Lines appended to a box's text: old text without trailing blanks, then the new lines.
  function metneEkle(eski, satirlar) {
    var e = yazi(eski).replace(/\s+$/, '');
    if (!satirlar.length) return yazi(eski);
    return (e ? e + '\n' : '') + satirlar.join('\n');
  }
