// Make-up exam core (4/5): the e-Okul report OOK12001R012 ("Sorumlu Olduğu Dersler") read from
// the text items of its PDF pages: items → lines → student-course rows and the report's totals.
(function (SSC) {
  'use strict';

  var metin = SSC.metin;

  // Items { text (or str), x, y, width } of one page → lines; a wide gap becomes a tab.
  function pdfLines(ogeler) {
    var l = (ogeler || []).map(function (o) {
      return { t: metin(o && (o.text !== undefined ? o.text : o.str)), x: Number(o && o.x) || 0, y: Number(o && o.y) || 0, w: Number(o && o.width) || 0 };
    }).filter(function (o) { return o.t.trim() !== ''; });
    l.sort(function (a, b) { return b.y - a.y || a.x - b.x; });
    var satirlar = [];
    var cari = null;
    l.forEach(function (o) {
      if (!cari || Math.abs(o.y - cari[0].y) > 2) { cari = [o]; satirlar.push(cari); } else cari.push(o);
    });
    return satirlar.map(function (s) {
      s.sort(function (a, b) { return a.x - b.x; });
      var yazi = '';
      s.forEach(function (o, i) {
        if (i) {
          var p = s[i - 1];
          var bosluk = o.x - p.x - p.w;
          if (bosluk > 6) yazi += '\t';
          else if (bosluk > 0.5) yazi += ' ';
        }
        yazi += o.t;
      });
      return yazi.replace(/ {2,}/g, ' ').trim();
    });
  }

  function isR012(satirlar) {
    return (satirlar || []).some(function (s) { return /SORUMLU\s+OLDU[ĞG]U\s+DERSLER/i.test(metin(s)); });
  }

  var DUZEY = /^(9|10|11|12)$/;
  var SINIF = /(\d+)\.\s*S[ıiIİ]n[ıiIİ]f\s*\/\s*([^\s(]+)\s*[ŞşSs]ubesi\s*(?:\(([^)]*)\))?/i;

  function rowsFromR012(satirlar) {
    var rows = [], toplam = null, ogrenci = 0;
    var grup = { sinif: '', alan: '', uzun: '' };
    var son = null;
    (satirlar || []).forEach(function (satir) {
      satir = metin(satir);
      var alanlar = satir.split('\t').map(function (x) { return x.trim(); }).filter(Boolean);
      var n = SSC.norm(satir);
      var t = /(\d+) ?ogrenciye ?ait ?toplam ?(\d+) ?kayit/.exec(n);
      if (t) { toplam = { ogrenci: Number(t[1]), kayit: Number(t[2]) }; son = null; return; }
      var g = SINIF.exec(satir);
      if (g && !/^\d+\t/.test(satir)) {
        var ac = satir.indexOf('(');
        grup = { sinif: g[1] + '/' + g[2], alan: metin(g[3]).trim(), uzun: (ac >= 0 ? satir.slice(0, ac) : satir).replace(/\s+/g, ' ').trim() };
        son = null;
        return;
      }
      if (alanlar.length >= 5 && /^\d+$/.test(alanlar[0]) && /^\d+$/.test(alanlar[1]) && DUZEY.test(alanlar[alanlar.length - 2])) {
        son = { okulNo: alanlar[1], ad: alanlar.slice(2, alanlar.length - 2).join(' '), sinif: grup.sinif, sinifUzun: grup.uzun, alan: grup.alan };
        ogrenci++;
        rows.push(satirYap(son, alanlar[alanlar.length - 1], alanlar[alanlar.length - 2]));
        return;
      }
      if (alanlar.length === 2 && DUZEY.test(alanlar[0]) && son) {
        rows.push(satirYap(son, alanlar[1], alanlar[0]));
      }
    });
    return { rows: rows, toplam: toplam, ogrenci: ogrenci };
  }

  function satirYap(o, ders, duzey) {
    return { okulNo: o.okulNo, ad: o.ad, sinif: o.sinif, sinifUzun: o.sinifUzun, alan: o.alan, ders: ders, dersSinif: duzey, sorun: '' };
  }

  SSC.pdfLines = pdfLines;
  SSC.isR012 = isR012;
  SSC.rowsFromR012 = rowsFromR012;
})(SSC);
