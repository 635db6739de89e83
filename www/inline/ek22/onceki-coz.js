// Outcomes of a previous-curriculum PDF for one grade: the text lines of its pages become units
// with coded outcomes (F.8.1.1.1., 8.1.1., E8.1.L1.), ready for the annual plan's builder. Pure.
var ONCEKI = (function () {
  'use strict';

  var ON = '(?:[A-ZÇĞİÖŞÜ]{1,4}\\.?)?';

  function str(s) { return s == null ? '' : String(s); }
  function kucuk(s) { return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }

  // Text items of one page (str, transform) → lines by y / 3 to the nearest whole number, × 3.
  function sayfaSatirlari(ogeler) {
    var gruplar = {};
    (Array.isArray(ogeler) ? ogeler : []).forEach(function (o) {
      if (!o || typeof o.str !== 'string' || !Array.isArray(o.transform)) return;
      var x = Number(o.transform[4]), y = Number(o.transform[5]);
      if (!isFinite(x) || !isFinite(y)) return;
      var k = Math.round(y / 3) * 3;
      (gruplar[k] = gruplar[k] || []).push({ x: x, s: o.str });
    });
    return Object.keys(gruplar).map(Number).sort(function (a, b) { return b - a; }).map(function (k) {
      return gruplar[k].sort(function (a, b) { return a.x - b.x; }).map(function (o) { return o.s; }).join(' ').replace(/\s+/g, ' ').trim();
    }).filter(Boolean);
  }

  function desenler(g) {
    return {
      kazanim: new RegExp('^(' + ON + g + '((?:\\.\\d+){2,3})\\.?)(?![\\d.])\\s*(.*)$'),
      ingilizce: new RegExp('^(E' + g + '\\.(\\d+)\\.[A-Z]{1,2}\\d{1,2}\\.?)(?![\\d.])\\s*(.*)$'),
      unite: new RegExp('^' + ON + g + '\\.(\\d+)\\.?\\s+([A-ZÇĞİÖŞÜ][^:]{1,79})$')
    };
  }

  function ekMi(satir) {
    return /^[a-zçğıöşü]\)/i.test(satir) || /^(açıklama|not|örnek)/.test(kucuk(satir));
  }

  // lines: the document's text lines; g: the grade. → { uniteler: [{no, a, o: [[code, text]]}], kazanim }.
  function coz(satirlar, g) {
    g = String(g);
    var d = desenler(g);
    var en = 0;
    satirlar.forEach(function (s) {
      var m = d.kazanim.exec(s);
      if (m) en = Math.max(en, m[2].split('.').length);
    });
    var uniteler = {}, basliklar = {}, gorulen = {}, cari = null, sayi = 0;
    function unite(no) { return uniteler[no] || (uniteler[no] = []); }
    function yeni(no, kod, metin) {
      var k = kod.replace(/\.$/, '');
      if (gorulen[' ' + k]) { cari = null; return; }
      gorulen[' ' + k] = 1;
      cari = [kod, metin];
      unite(no).push(cari);
      sayi++;
    }
    satirlar.forEach(function (s) {
      s = str(s).replace(/\s+/g, ' ').trim();
      if (!s) return;
      var m = d.ingilizce.exec(s);
      if (m) { yeni(Number(m[2]), m[1], m[3]); return; }
      m = d.kazanim.exec(s);
      if (m) {
        var parca = m[2].split('.');
        // Depth: numeric parts after the grade plus one; only the deepest are outcomes.
        if (parca.length === en) yeni(Number(parca[1]), m[1], m[3]);
        else cari = null;
        return;
      }
      m = d.unite.exec(s);
      if (m) {
        if (!basliklar[m[1]]) basliklar[m[1]] = m[2].trim();
        cari = null;
        return;
      }
      if (!cari || s.length <= 2 || s.length >= 200 || ekMi(s)) return;
      if (/[.!?]$/.test(cari[1])) return;
      cari[1] = (cari[1] + ' ' + s).trim();
    });
    var liste = Object.keys(uniteler).map(Number).sort(function (a, b) { return a - b; }).map(function (no) {
      return {
        no: no,
        a: basliklar[no] ? no + '. ' + basliklar[no] : g + '. sınıf, ' + no + '. ünite / öğrenme alanı',
        o: uniteler[no]
      };
    }).filter(function (u) { return u.o.length; });
    return { uniteler: liste, kazanim: sayi };
  }

  // Course page of the ministry's curriculum site; a course not listed links to the programme list.
  var LISTE = 'https://mufredat.meb.gov.tr/Programlar.aspx';
  var SAYFA = [
    ['fen bilimleri', 325], ['temel matematik', 329, 343], ['matematik uygulamaları', 329, 343], ['matematik', 329, 343],
    ['fizik', 351], ['kimya', 350], ['biyoloji', 361], ['coğrafya', 336], ['felsefe', 338], ['türk dili ve edebiyatı', 353],
    ['din kültürü', 318, 319], ['ingilizce', 327, 342], ['insan hakları', 328], ['görsel sanatlar', 358, 339], ['müzik', 357, 359],
    ['beden eğitimi ve oyun', 443], ['beden eğitimi ve spor', 324, 334], ['inkılap tarihi', null, 346]
  ];
  function programAdresi(ders, sinif) {
    var ad = kucuk(ders).replace(/\s+/g, ' ');
    var n = Number(sinif);
    for (var i = 0; i < SAYFA.length; i++) {
      if (ad.indexOf(SAYFA[i][0]) < 0) continue;
      var id = SAYFA[i].length > 2 && n >= 9 ? SAYFA[i][2] : SAYFA[i][1];
      return id ? 'https://mufredat.meb.gov.tr/ProgramDetay.aspx?PID=' + id : LISTE;
    }
    return LISTE;
  }

  return { sayfaSatirlari: sayfaSatirlari, coz: coz, programAdresi: programAdresi };
})();
