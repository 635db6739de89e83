// Report-card comments (KG): the student list from pasted text or a table, and its merge with the
// list already rated (levels and comments stay with number + name).
var KG = (function (K) {
  'use strict';

  function yazi(v) { return v == null ? '' : String(v); }
  function tek(s) { return yazi(s).replace(/\s+/g, ' ').trim(); }
  // Turkish lower case folded to plain letters, anything else a space.
  function norm(s) { return GS.norm(s).replace(/[^a-z0-9]+/g, ' ').trim(); }

  // Pasted text → rows of cells: tabs, else ";", else "," for 2–5 parts with text after a comma.
  function bol(metin) {
    return yazi(metin).replace(/^\uFEFF/, '').split(/\r\n|\r|\n/).map(function (satir) {
      if (satir.indexOf('\t') >= 0) return satir.split('\t');
      if (satir.indexOf(';') >= 0) return satir.split(';');
      var v = satir.split(',');
      if (v.length >= 2 && v.length <= 5 && /,\s*\S/.test(satir)) return v;
      return [satir];
    });
  }

  var TURLER = {
    no: ['okul no', 'ogrenci no', 'no', 'nr', 'numara', 'numarasi', 'okul numarasi', 'ogrenci numarasi'],
    tam: ['adi soyadi', 'soyadi adi', 'ogrenci adi', 'ad ve soyad', 'ad soyad', 'ogrenci adi soyadi'],
    ad: ['ad', 'adi', 'ismi'],
    soyad: ['soyad', 'soyadi', 'soy ismi']
  };
  function tur(hucre) {
    var s = norm(hucre);
    for (var t in TURLER) if (TURLER[t].indexOf(s) >= 0) return t;
    return '';
  }

  var BASLIK_SOZ = /^(sinif|ders|sube|ogretmen|okul|liste|e okul)/;
  var TOPLAM = /^(toplam|genel toplam|bos satir)/;

  function dolu(satir) { return satir.map(tek).filter(Boolean); }

  // Title rows above a list ("7-A Sınıfı Listesi" aside, which starts with a digit) and total rows.
  function baslikSatiri(satir) {
    var d = dolu(satir);
    var ilk = norm(d[0]);
    if (TOPLAM.test(ilk)) return true;
    return d.length <= 2 && BASLIK_SOZ.test(ilk) && !tur(d[0]) && !/^\d/.test(d[0]) && d[0].length < 60;
  }

  // Rows of text cells → [{no, ad}]; throws with the message for the user.
  function tabloCoz(satirlar) {
    var rows = (Array.isArray(satirlar) ? satirlar : []).map(function (r) { return (Array.isArray(r) ? r : [r]).map(yazi); })
      .filter(function (r) { return dolu(r).length > 0; });
    if (!rows.length) throw new Error('Listede satır bulunamadı.');
    rows = rows.filter(function (r) { return !baslikSatiri(r); });
    var sutun = { no: -1, tam: -1, ad: -1, soyad: -1 };
    var bas = rows[0] || [];
    bas.forEach(function (c, i) { var t = tur(c); if (t && sutun[t] < 0) sutun[t] = i; });
    var baslikli = sutun.no >= 0 || sutun.tam >= 0 || sutun.ad >= 0;
    if (baslikli) rows = rows.slice(1);
    var sonuc = [];
    rows.forEach(function (r) {
      var no = '', ad = '', m;
      var h = r.map(tek);
      if (baslikli) {
        no = sutun.no >= 0 ? h[sutun.no] || '' : '';
        ad = sutun.ad >= 0 ? h[sutun.ad] || '' : (sutun.tam >= 0 ? h[sutun.tam] || '' : '');
        if (sutun.tam < 0 && sutun.ad < 0) ad = h.filter(function (c, i) { return i !== sutun.no && i !== sutun.soyad; }).join(' ');
        if (sutun.soyad >= 0 && h[sutun.soyad]) ad = ad + ' ' + h[sutun.soyad];
      } else {
        var d = h.filter(Boolean);
        if (d.length === 1 && (m = /^(\d{1,6})(?:\s*[-.)])?\s+(\S.*)$/.exec(d[0]))) { no = m[1]; ad = m[2]; }
        else if (d.length > 1 && /^\d{1,6}[A-Za-zÇĞİÖŞÜçğıöşü]?$/.test(d[0])) { no = d[0]; ad = d.slice(1).join(' '); }
        else ad = d.join(' ');
      }
      no = tek(no); ad = tek(ad);
      if (!ad || tur(ad) || (no && tur(no))) return;
      sonuc.push({ no: no, ad: ad });
    });
    if (!sonuc.length) throw new Error('Ad soyad okunamadı. İlk sütun No, sonraki sütun(lar) Ad Soyad olsun.');
    return sonuc;
  }

  // Sheets [{ad, satirlar}] → the students of the sheet that yields the most.
  function sayfalardan(sayfalar) {
    var en = null, hata = null;
    (sayfalar || []).forEach(function (s) {
      try {
        var l = tabloCoz(s.satirlar);
        if (!en || l.length > en.length) en = l;
      } catch (e) { hata = hata || e; }
    });
    if (en) return en;
    throw new Error(hata && hata.message || 'Excel’den öğrenci okunamadı.');
  }

  function anahtar(o) { return tek(o.no) + '|' + norm(o.ad); }

  // The new list in its order, rows from 1; a student already rated keeps levels and comment.
  function birlestir(eski, yeni) {
    var harita = Object.create(null);
    (eski || []).forEach(function (o) { if (o && typeof o === 'object') harita[anahtar(o)] = o; });
    return yeni.map(function (o, i) {
      var e = harita[anahtar(o)] || {};
      var s = { sira: i + 1, no: o.no, ad: o.ad, gorus: typeof e.gorus === 'string' ? e.gorus : '', sec: false };
      K.OLCUTLER.forEach(function (c) { s[c[0]] = K.duzeyMi(e[c[0]]) ? e[c[0]] : ''; });
      return s;
    });
  }

  K.tek = tek;
  K.bol = bol;
  K.tabloCoz = tabloCoz;
  K.sayfalardan = sayfalardan;
  K.birlestir = birlestir;
  return K;
})(typeof KG !== 'undefined' && KG ? KG : {});
