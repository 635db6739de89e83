// Adapting a school's own sample document (UY): structure recognition on the file reader's output,
// the user's profile applied to it, the document built from it and the shape check of the stored
// value. Pure: no page, no storage; TALA (text and date helpers) is read when a function runs.
var UY = (function () {
  'use strict';

  var NOKTA = '……', CIZGI = '……………………';
  var HARF = 'A-Za-zÇĞİÖŞÜçğıöşüÂÎÛâîû';
  var KUCUK_HARF = /[a-zçğıöşüâîû]/;
  var HARF_G = new RegExp('[' + HARF + ']', 'g');
  var MADDE = /^(\d{1,2})\s*[.)\-]\s*(\S.{2,})$/;
  var ALAN = new RegExp('^([' + HARF + '][' + HARF + ' ./()\'\\-]{1,40}?)\\s*:\\s*(.{0,120})$');
  var YIL = /20\d\d\s*[-–\/]\s*20\d\d/g;
  var BASLIK_SOZ = ['TUTANA', 'KARAR', 'RAPOR', 'TOPLANTI', 'PLAN', 'LİSTE', 'FORM', 'ÇİZELGE', 'YAZI', 'KURUL', 'ZÜMRE', 'DEĞERLENDİRME'];
  var IMZA_SOZ = ['müdür', 'öğretmen', 'başkan', 'üye', 'yardımcısı', 'rehber'];
  var UNVANLAR = ['zümre başkanı', 'kurul başkanı', 'komisyon başkanı', 'başkan yardımcısı', 'başkanı', 'başkan', 'üyesi', 'üye',
    'rehber öğretmeni', 'rehber öğretmen', 'sekreter', 'veli temsilcisi', 'öğrenci temsilcisi', 'raportör'];

  function str(v) { return v == null ? '' : (typeof v === 'string' ? v : (typeof v === 'number' && isFinite(v) ? String(v) : '')); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function tek(s) { return str(s).replace(/\s+/g, ' ').trim(); }
  function kucuk(s) { return TALA.kucuk(s); }
  function dolu(c) { return tek(c) !== ''; }

  function buyukSatir(s) {
    var harf = s.match(HARF_G);
    return !!harf && harf.length >= 6 && !KUCUK_HARF.test(s);
  }

  function baslikBul(satirlar) {
    var buyuk = satirlar.filter(buyukSatir);
    var b = buyuk.filter(function (s) { return BASLIK_SOZ.some(function (w) { return s.indexOf(w) >= 0; }); })[0] ||
      buyuk[0] || satirlar[0] || '';
    return b.slice(0, 160);
  }

  function etiketTemiz(s) { return tek(s).replace(/\s*:+\s*$/, ''); }

  // Table rows of the reader: header, fields before it, body rows joined by " | ".
  function tabloTani(rows, word, alanlar) {
    rows = dizi(rows).map(function (r) { return dizi(r).map(tek); });
    var bas = -1;
    for (var i = 0; i < rows.length; i++) if (rows[i].filter(dolu).length >= 3) { bas = i; break; }
    var ust = bas < 0 ? rows.length : bas;
    for (var j = 0; j < ust; j++) {
      var d = rows[j].filter(dolu);
      if (d.length !== 2) continue;
      var ilk = d[0];
      if (/:\s*$/.test(ilk) || (ilk.length < 40 && j < 25 && !/^\d+$/.test(ilk))) alanlar.push({ l: etiketTemiz(ilk), v: d[1] });
    }
    if (bas < 0) return { head: [], rows: [] };
    var hr = rows[bas], gen = 0;
    hr.forEach(function (c, k) { if (c) gen = k + 1; });
    var head = hr.slice(0, gen).map(function (c, k) { return c || 'Sütun ' + (k + 1); });
    var govde = [], son = Math.min(rows.length, bas + 61);
    for (var r = bas + 1; r < son; r++) {
      if (rows[r].some(dolu)) {
        var c = rows[r].slice(0, gen);
        while (c.length < gen) c.push('');
        govde.push({ h: c.join(' | ') });
        continue;
      }
      if (word) break;
      var sonraki = -1;
      for (var q = r + 1; q < rows.length; q++) if (rows[q].some(dolu)) { sonraki = q; break; }
      if (sonraki < 0 || rows[sonraki].filter(dolu).length < 2) break;
      r = sonraki - 1;
    }
    return { head: head, rows: govde };
  }

  // okunan: the file reader's result {satirlar, tablo, docx}; ad: the file name.
  // Returns the structure, or null when nothing readable was found.
  function tani(okunan, ad) {
    okunan = okunan && typeof okunan === 'object' ? okunan : {};
    var word = okunan.docx === true || /\.docx$/i.test(str(ad));
    var satirlar = dizi(okunan.satirlar).map(tek).filter(function (s) { return s.length > 1; });
    var alanlar = [], maddeler = [];
    var tablo = tabloTani(okunan.tablo, word, alanlar);
    var tabloVar = tablo.head.length > 0;
    var kullanilan = {};
    // Lines that repeat a table row are the table's, never signatures.
    var tabloSatiri = {};
    dizi(okunan.tablo).forEach(function (r) { tabloSatiri[dizi(r).map(tek).filter(Boolean).join(' ')] = 1; });
    var gorulen = {};
    alanlar.forEach(function (a) { gorulen[kucuk(a.l) + '\u0000' + kucuk(a.v)] = 1; });
    satirlar.forEach(function (s, i) {
      var m = MADDE.exec(s);
      // A date at the start ("12.10.2025 …") is not a numbered item.
      if (m && !/^\d{1,4}[.\/]\d/.test(m[2])) { maddeler.push({ x: m[2].trim(), karar: '' }); kullanilan[i] = 1; return; }
      if (tabloVar && !word) return;
      if (alanlar.length >= 20) return;
      var f = ALAN.exec(s);
      if (!f) return;
      var l = f[1].trim(), v = f[2].trim();
      if (/^(http|www)/i.test(l) || l.length < 2) return;
      var anahtar = kucuk(l) + '\u0000' + kucuk(v);
      kullanilan[i] = 1;
      if (gorulen[anahtar]) return;
      gorulen[anahtar] = 1;
      alanlar.push({ l: l, v: v });
    });
    var imza = [];
    for (var k = Math.max(0, satirlar.length - 12); k < satirlar.length && imza.length < 8; k++) {
      var s = satirlar[k], ks = kucuk(s);
      if (kullanilan[k] || tabloSatiri[s] || s.length >= 60 || s.indexOf(':') >= 0) continue;
      if (IMZA_SOZ.some(function (w) { return ks.indexOf(w) >= 0; })) { imza.push({ x: s }); kullanilan[k] = 1; }
    }
    if (!maddeler.length && !tabloVar) {
      for (var n = 1; n < Math.min(25, satirlar.length) && maddeler.length < 15; n++) {
        var x = satirlar[n];
        if (!kullanilan[n] && !buyukSatir(x) && x.length > 15 && x.indexOf(':') < 0) maddeler.push({ x: x, karar: '' });
      }
    }
    if (!alanlar.length && !maddeler.length && !tablo.head.length) return null;
    return { baslik: baslikBul(satirlar), alanlar: alanlar, maddeler: maddeler, tablo: tablo, imza: imza, kaynak: str(ad) };
  }

  // ---- literal replacement (never a pattern built from user text) ----

  // Lower case of each character on its own, keeping positions (a character whose lower case is
  // longer stays as it is), so an index found in the folded text is an index of the original.
  function katla(s) {
    var out = '';
    for (var i = 0; i < s.length; i++) { var c = s.charAt(i), k = kucuk(c); out += k.length === 1 ? k : c; }
    return out;
  }

  // One pass over the text: at each position the first matching pair wins (the upper-case forms
  // exactly first, then any case), and the inserted text is never looked at again.
  function degistir(metin, ciftler) {
    metin = str(metin);
    if (!ciftler.length || !metin) return metin;
    var adaylar = [];
    ciftler.forEach(function (c) { adaylar.push({ eski: TALA.U(c[0]), yeni: TALA.U(c[1]), tam: true }); });
    ciftler.forEach(function (c) { adaylar.push({ eski: katla(c[0]), yeni: c[1], tam: false }); });
    adaylar = adaylar.filter(function (a) { return a.eski.length > 0; });
    adaylar.sort(function (a, b) { return b.eski.length - a.eski.length || (a.tam === b.tam ? 0 : (a.tam ? -1 : 1)); });
    var kat = katla(metin), out = '', i = 0;
    while (i < metin.length) {
      var bulundu = null;
      for (var j = 0; j < adaylar.length; j++) {
        var a = adaylar[j];
        if ((a.tam ? metin : kat).substr(i, a.eski.length) === a.eski) { bulundu = a; break; }
      }
      if (bulundu) { out += bulundu.yeni; i += bulundu.eski.length; } else { out += metin.charAt(i); i++; }
    }
    return out;
  }

  // ---- profile ----

  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function bugunMetin(g) { return iki(g.getDate()) + '.' + iki(g.getMonth() + 1) + '.' + g.getFullYear(); }
  function al(p, k) { return p && typeof p === 'object' ? str(p[k]).trim() : ''; }

  function alanKurali(l, p, panel, yil, donem, tarih) {
    var ad = al(p, 'ad');
    if (/^müdür.*yard/.test(l)) return { v: panel ? ad : '', ad: 'Müdür Yardımcısı' };
    if (l.indexOf('müdür') >= 0) return { v: al(p, 'mudur'), ad: 'Okul Müdürü' };
    if (l.indexOf('okul') >= 0 || l.indexOf('kurum') >= 0) return { v: al(p, 'okul'), ad: 'Okul' };
    if (l.indexOf('eğitim-öğretim yılı') >= 0 || l.indexOf('öğretim yılı') >= 0 || l === 'yıl') return { v: yil, ad: 'Eğitim-öğretim yılı' };
    if (l.indexOf('dönem') >= 0) return { v: donem, ad: 'Dönem' };
    if (l.indexOf('tarih') >= 0) return { v: tarih, ad: 'Tarih' };
    if (l === 'il' || l === 'ili' || l.indexOf('il adı') === 0) return { v: al(p, 'il'), ad: 'İl' };
    if (l.indexOf('ilçe') >= 0) return { v: al(p, 'ilce'), ad: 'İlçe' };
    if (l.indexOf('branş') >= 0 || l === 'ders' || l === 'dersi' || l.indexOf('ders adı') === 0 || l === 'alan' || l === 'alanı') {
      return { v: panel ? '' : al(p, 'brans'), ad: 'Branş' };
    }
    if (l.indexOf('sınıf') >= 0 || l.indexOf('şube') >= 0) return { v: panel ? '' : al(p, 'sinif'), ad: 'Sınıf' };
    if (l.indexOf('öğrenci') >= 0 || l.indexOf('veli') >= 0) return { v: '', ad: '' };
    if (['öğretmen', 'hazırlayan', 'düzenleyen', 'danışman', 'sorumlu', 'adı soyadı', 'ad soyad', 'ad-soyad'].some(function (w) { return l.indexOf(w) >= 0; })) {
      var nokta = panel && (l.indexOf('öğretmen') >= 0 || l.indexOf('danışman') >= 0);
      return { v: nokta ? CIZGI : ad, ad: 'Ad Soyad' };
    }
    return null;
  }

  // A line already in the form "name – role" keeps its role, so applying twice changes nothing.
  function rol(satir) {
    var t = tek(satir), d = t.lastIndexOf(' – ');
    if (d >= 0 && t.slice(d + 3).trim()) return t.slice(d + 3).trim();
    var w = t.replace(/[–—-]/g, ' ').split(' ').filter(Boolean);
    if (w.length >= 3) return w.slice(2).join(' ');
    return w.length ? w[w.length - 1] : 'Üye';
  }
  function buyukIlk(s) { return s ? TALA.U(s.charAt(0)) + s.slice(1) : s; }

  function imzaKurali(x, p, panel, sira) {
    var l = kucuk(x), ad = al(p, 'ad');
    if (/müdür.*yard/.test(l)) return (panel && ad ? ad : CIZGI) + ' – Müdür Yardımcısı';
    if (l.indexOf('müdür') >= 0) return (al(p, 'mudur') || CIZGI) + ' – Okul Müdürü';
    if (!panel && l.indexOf('rehber öğretmen') >= 0 && l.indexOf('sınıf') >= 0 && ad) return ad + ' – Sınıf Rehber Öğretmeni';
    if (!panel && l.indexOf('zümre başkan') >= 0 && al(p, 'zumre_baskani')) return al(p, 'zumre_baskani') + ' – Zümre Başkanı';
    var unvan = UNVANLAR.filter(function (u) { return l.indexOf(u) >= 0; })[0];
    if (l.indexOf('öğretmen') >= 0 && !unvan) {
      if (panel) return CIZGI + ' – ' + rol(x);
      var kim = sira.liste[sira.i++] || CIZGI;
      return kim + ' – ' + TALA.ogrUnvan(al(p, 'brans'));
    }
    return CIZGI + ' – ' + (unvan ? buyukIlk(unvan) : rol(x));
  }

  function profilBos(p) { return !al(p, 'ad') && !al(p, 'okul'); }

  // Applies the profile to a copy of the structure. ortam: {panel, bugun (Date)}.
  // Returns {yapi, parcalar: changed parts, bos: profile without name and school}.
  function uygula(yapi, p, ortam) {
    ortam = ortam || {};
    var panel = !!ortam.panel;
    var g = Object.prototype.toString.call(ortam.bugun) === '[object Date]' && !isNaN(ortam.bugun) ? ortam.bugun : new Date();
    var y = JSON.parse(JSON.stringify(yapi));
    var yil = TALA.egitimYili(g), donem = TALA.donem(g), tarih = bugunMetin(g);
    var parcalar = [], ciftler = [], ayarlanan = {};
    function parca(ad) { if (ad && parcalar.indexOf(ad) < 0) parcalar.push(ad); }
    y.alanlar.forEach(function (a, i) {
      var k = alanKurali(kucuk(tek(a.l)), p, panel, yil, donem, tarih);
      if (!k || !k.v || k.v === a.v) return;
      var eski = a.v;
      a.v = k.v;
      ayarlanan[i] = 1;
      if (eski.replace(/[.…_\s]/g, '').length >= 3) ciftler.push([eski, k.v]);
      parca(k.ad);
    });
    var yilDegisti = false;
    function isle(s) {
      s = str(s);
      var t = s.replace(YIL, function (m) { if (m !== yil) yilDegisti = true; return yil; });
      return degistir(t, ciftler);
    }
    y.baslik = isle(y.baslik);
    y.maddeler.forEach(function (m) { m.x = isle(m.x); m.karar = isle(m.karar); });
    y.tablo.rows.forEach(function (r) { r.h = isle(r.h); });
    y.alanlar.forEach(function (a, i) { if (!ayarlanan[i]) a.v = isle(a.v); });
    var sira = { liste: [al(p, 'ad')].concat(panel ? [] : dizi(p && p.zumre).map(str)).filter(Boolean), i: 0 };
    var imzaDegisti = false;
    y.imza.forEach(function (s) {
      // A line the user added and left empty stays empty.
      if (!tek(s.x)) return;
      var yeni = imzaKurali(s.x, p, panel, sira);
      if (yeni !== s.x) { s.x = yeni; imzaDegisti = true; }
    });
    if (imzaDegisti) parca('İmzalar');
    if (yilDegisti && parcalar.indexOf('Eğitim-öğretim yılı') < 0) parca('Yıl');
    return { yapi: y, parcalar: parcalar, bos: profilBos(p) };
  }

  // ---- stored value ----

  function kayitMi(x) { return !!x && typeof x === 'object' && !Array.isArray(x); }
  // A stored structure of the expected shape (texts coerced), else null: counts as absent.
  function oku(v) {
    if (!kayitMi(v) || typeof v.baslik !== 'string' || !Array.isArray(v.alanlar) || !Array.isArray(v.maddeler) ||
      !Array.isArray(v.imza) || !kayitMi(v.tablo) || !Array.isArray(v.tablo.head) || !Array.isArray(v.tablo.rows)) return null;
    var y = {
      baslik: v.baslik,
      alanlar: v.alanlar.filter(kayitMi).map(function (a) { return { l: str(a.l), v: str(a.v) }; }),
      maddeler: v.maddeler.filter(kayitMi).map(function (m) { return { x: str(m.x), karar: str(m.karar) }; }),
      tablo: { head: v.tablo.head.map(str), rows: v.tablo.rows.filter(kayitMi).map(function (r) { return { h: str(r.h) }; }) },
      imza: v.imza.filter(kayitMi).map(function (s) { return { x: str(s.x) }; }),
      kaynak: str(v.kaynak)
    };
    if (typeof v.maddeBas === 'string' && v.maddeBas) y.maddeBas = v.maddeBas;
    return y;
  }

  function sutunlar(metin) { return str(metin).split('|').map(tek).filter(Boolean); }

  // ---- document ----

  function bloklar(y, p) {
    var b = TALA.resmiUst(p || {});
    b.push({ t: 'h1', x: y.baslik.trim() ? TALA.U(y.baslik) : NOKTA });
    if (y.alanlar.length) {
      b.push({ t: 'kv', rows: y.alanlar.map(function (a) { return [a.l.trim() || NOKTA, a.v.trim() || CIZGI]; }) });
    }
    var m = y.maddeler.filter(function (x) { return x.x.trim() || x.karar.trim(); });
    if (m.length) {
      b.push({ t: 'h2', x: y.maddeBas || 'GÜNDEM MADDELERİ' });
      b.push({ t: 'ol', items: m.map(function (x) { return x.x.trim() || NOKTA; }) });
      if (m.some(function (x) { return x.karar.trim(); })) {
        b.push({ t: 'h2', x: 'GÖRÜŞMELER VE KARARLAR' });
        m.forEach(function (x, i) { if (x.karar.trim()) b.push({ t: 'p', x: (i + 1) + '. ' + x.karar.trim() }); });
      }
    }
    var n = y.tablo.head.length;
    if (n) {
      var rows = y.tablo.rows.map(function (r) {
        var c = str(r.h).split('|').map(function (x) { return x.trim(); }).slice(0, n);
        while (c.length < n) c.push('');
        return c;
      });
      if (!rows.length) rows.push(new Array(n).fill(''));
      b.push({ t: 'table', head: y.tablo.head.slice(), rows: rows });
    }
    var imza = y.imza.map(function (s) { return s.x.trim(); }).filter(Boolean);
    b.push({ t: 'sign', names: imza.length ? imza : [al(p, 'ad') || CIZGI] });
    return b;
  }

  function dosyaAdi(baslik, yedek) {
    var s = tek(baslik) || tek(yedek) || 'belge';
    return s.replace(/[^\wçğıöşüÇĞİÖŞÜâîûÂÎÛ.\-]+/g, '_').slice(0, 70) + '.docx';
  }

  // Upload report line (without the profile part).
  function rapor(ad, y) {
    var s = '✓ ' + ad + ': ' + y.alanlar.length + ' alan, ' + y.maddeler.length + ' madde';
    if (y.tablo.head.length) s += ', ' + y.tablo.head.length + ' sütunlu tablo (' + y.tablo.rows.length + ' satır)';
    return s + ' uyarlandı.';
  }

  return {
    tani: tani, uygula: uygula, degistir: degistir, oku: oku, bloklar: bloklar, dosyaAdi: dosyaAdi,
    sutunlar: sutunlar, rapor: rapor, profilBos: profilBos, buyukSatir: buyukSatir,
    BOS: 'Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.'
  };
})();
