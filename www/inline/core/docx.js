// DOCX writer of the document core (TALA): the block list as WordprocessingML, packed in a stored
// ZIP with its own CRC-32. Pure: returns bytes, never touches the page.
var TALA = (function (T) {
  'use strict';

  var W_NS = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main';
  var A4 = { w: 11906, h: 16838, kenar: 1134 };
  var A4Y = { w: 16838, h: 11906, kenar: 567 };
  var KOLON_ARA = 567;

  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  var OZEL = /[&<>"]/;
  function xesc(s) {
    s = T.temiz(s);
    return OZEL.test(s) ? s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;') : s;
  }

  // The writers append pieces to one growing text (w.push). A 200-page document has hundreds of
  // thousands of paragraphs; the fixed markup around a paragraph's text is cached as one piece,
  // because every piece costs more when the text is finally laid out flat than its length does.
  function Yazici(s) { this.s = s; }
  Yazici.prototype.push = function (a, b, c) {
    this.s += a;
    if (b !== undefined) this.s += b;
    if (c !== undefined) this.s += c;
  };

  var RUN_T = '<w:t xml:space="preserve">';
  function rPr(o) {
    return '<w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>' +
      (o.b ? '<w:b/>' : '') + (o.i ? '<w:i/>' : '') + '<w:sz w:val="' + (o.sz || 24) + '"/></w:rPr>';
  }

  // o: al (left/center/right/both), after, b, i, sz, tab (right tab stop position).
  // on: markup written right before the paragraph (table row/cell tags); son: the paragraph closes a cell.
  // One run per line, each line after the first starting with a break; tabs become tab elements.
  // A justified paragraph is written one paragraph per line instead (spacing after the last only):
  // word processors stretch the line before a break across the whole width.
  var basOnbellek = {};
  function para(w, text, o, on, son) {
    if (o.al === 'both') {
      var x0 = xesc(text);
      if (x0.indexOf('\n') >= 0) {
        var satirlar = x0.split('\n'), son0 = satirlar.length - 1, ara = {};
        for (var k in o) if (o.hasOwnProperty(k)) ara[k] = o[k];
        ara.after = 0;
        satirlar.forEach(function (l, i) { satirYaz(w, l, i < son0 ? ara : o, i ? '' : on, i === son0 && son); });
        return;
      }
    }
    satirYaz(w, xesc(text), o, on, son);
  }
  // x: the escaped text of one paragraph.
  function satirYaz(w, x, o, on, son) {
    var after = o.after == null ? 120 : o.after;
    var k = (on || '') + '|' + after + '|' + (o.al || '') + '|' + (o.tab || '') + '|' + (o.b ? 'b' : '') + (o.i ? 'i' : '') + (o.sz || 24);
    var bas = basOnbellek[k];
    if (!bas) {
      var p = (on || '') + '<w:p><w:pPr>' +
        (o.tab ? '<w:tabs><w:tab w:val="right" w:pos="' + o.tab + '"/></w:tabs>' : '') +
        '<w:spacing w:after="' + after + '"/>' + (o.al ? '<w:jc w:val="' + o.al + '"/>' : '') + '</w:pPr>';
      var r = '<w:r>' + rPr(o);
      bas = basOnbellek[k] = { p: p + r + RUN_T, r: r };
    }
    if (x.indexOf('\n') < 0 && x.indexOf('\t') < 0) {
      w.push(bas.p, x, son ? SON_HUCRE : '</w:t></w:r></w:p>');
      return;
    }
    x.split('\n').forEach(function (line, i) {
      w.push(i ? bas.r + '<w:br/>' + RUN_T : bas.p, line.split('\t').join('</w:t><w:tab/>' + RUN_T), '</w:t></w:r>');
    });
    w.push(son ? '</w:p></w:tc>' : '</w:p>');
  }
  var SON_HUCRE = '</w:t></w:r></w:p></w:tc>';
  var BOS_PARA = '<w:p><w:pPr><w:spacing w:after="0"/></w:pPr></w:p>';

  function kenarlar(tur) {
    return '<w:tblBorders>' + ['top', 'left', 'bottom', 'right', 'insideH', 'insideV'].map(function (k) {
      return tur === 'none' ? '<w:' + k + ' w:val="none" w:sz="0" w:space="0" w:color="auto"/>'
        : '<w:' + k + ' w:val="single" w:sz="6" w:space="0" w:color="000000"/>';
    }).join('') + '</w:tblBorders>';
  }
  var TBL_PR = {
    cizgili: '<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/>' + kenarlar() + '<w:tblLayout w:type="autofit"/></w:tblPr><w:tblGrid>',
    none: '<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/>' + kenarlar('none') + '<w:tblLayout w:type="autofit"/></w:tblPr><w:tblGrid>'
  };
  var BASLIK_TC = '<w:tc><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/></w:tcPr>';

  // Full-width table. Without widths: autofit layout, the grid of equal columns is only what the
  // schema asks for and the word processor sizes the columns itself. With widths (o.oran, shares
  // of the width): fixed layout, each cell as wide as its grid column. o.yuk: minimum row height of
  // the body rows in twips.
  function tablo(w, o, ctx) {
    var n = o.n;
    if (!n || !o.rows.length && !o.head) return;
    var gen = [], i;
    for (i = 0; i < n; i++) gen.push(o.oran ? Math.floor(ctx.genislik * o.oran[i]) : Math.floor(ctx.genislik / n));
    w.push(o.oran ? TBL_PR[o.kenar || 'cizgili'].replace('autofit', 'fixed') : TBL_PR[o.kenar || 'cizgili']);
    for (i = 0; i < n; i++) w.push('<w:gridCol w:w="' + gen[i] + '"/>');
    w.push('</w:tblGrid>');
    var tcW = function (i) { return o.oran ? '<w:tcW w:w="' + gen[i] + '" w:type="dxa"/>' : ''; };
    var tc = [], th = [];
    for (i = 0; i < n; i++) {
      tc.push(o.oran ? '<w:tc><w:tcPr>' + tcW(i) + '</w:tcPr>' : '<w:tc>');
      th.push(o.oran ? BASLIK_TC.replace('<w:tcPr>', '<w:tcPr>' + tcW(i)) : BASLIK_TC);
    }
    var tr = o.yuk ? '<w:tr><w:trPr><w:trHeight w:val="' + o.yuk + '" w:hRule="atLeast"/></w:trPr>' : '<w:tr>';
    var sz = o.sz || 22;
    var hucre = { after: 0, sz: sz }, kalin = { after: 0, sz: sz, b: true };
    if (o.head) {
      o.head.forEach(function (c, i) { para(w, c, kalin, i ? th[i] : '<w:tr>' + th[i], true); });
      w.push('</w:tr>');
    }
    o.rows.forEach(function (r) {
      r.forEach(function (c, i) {
        var on = i ? tc[i] : tr + tc[i];
        if (o.hucre) { w.push(on); o.hucre(w, c, i); w.push('</w:tc>'); }
        else para(w, c, o.kv && i === 0 ? kalin : hucre, on, true);
      });
      w.push('</w:tr>');
    });
    // The empty paragraph keeps two tables in a row from merging into one.
    w.push('</w:tbl>', BOS_PARA);
  }

  function sectPr(ctx, kolon) {
    var g = ctx.sayfa;
    return '<w:sectPr><w:type w:val="continuous"/>' +
      '<w:pgSz w:w="' + g.w + '" w:h="' + g.h + '"' + (g === A4Y ? ' w:orient="landscape"' : '') + '/>' +
      '<w:pgMar w:top="' + g.kenar + '" w:right="' + g.kenar + '" w:bottom="' + g.kenar + '" w:left="' + g.kenar +
      '" w:header="567" w:footer="567" w:gutter="0"/>' +
      (kolon ? '<w:cols w:num="2" w:space="' + KOLON_ARA + '" w:sep="1"/>' : '<w:cols w:space="' + KOLON_ARA + '"/>') +
      '</w:sectPr>';
  }
  function bolumSonu(w, ctx, kolon) {
    w.push('<w:p><w:pPr><w:spacing w:after="0"/>', sectPr(ctx, kolon), '</w:pPr></w:p>');
  }

  var ORTA0 = { al: 'center', after: 0 };
  var DOCX = {
    sayi: function (w, b) {
      para(w, 'Sayı : ' + str(b.sayi) + '\t' + str(b.tarih), { after: 0, tab: 9600 });
      para(w, 'Konu : ' + str(b.konu), { after: 240 });
    },
    center: function (w, b) { para(w, b.x, { al: 'center', b: true, after: 0 }); },
    h1: function (w, b) { para(w, b.x, { al: 'center', b: true, sz: 26, after: 200 }); },
    h2: function (w, b) { para(w, b.x, { b: true, after: 80 }); },
    p: function (w, b) { para(w, b.x, { al: 'both', after: 120 }); },
    note: function (w, b) { para(w, b.x, { i: true, sz: 20, after: 120 }); },
    ol: function (w, b) { dizi(b.items).forEach(function (x, i) { para(w, (i + 1) + '. ' + str(x), { after: 60 }); }); },
    ul: function (w, b) { dizi(b.items).forEach(function (x) { para(w, '• ' + str(x), { after: 60 }); }); },
    kv: function (w, b, ctx) {
      var rows = dizi(b.rows).map(function (r) { r = dizi(r); return [r[0], r[1]]; });
      var tb = T.tabloSatirlari(null, rows);
      tablo(w, { n: tb.n, rows: tb.rows, kv: true }, ctx);
    },
    table: function (w, b, ctx) {
      var tb = T.tabloSatirlari(b.head, b.rows);
      var oran = T.tabloOran(b.widths, tb.n), yuk = T.satirYuk(b.rowH);
      tablo(w, { n: tb.n, head: tb.head, rows: tb.rows, sz: b.small ? 16 : 22, oran: oran, yuk: yuk ? Math.round(yuk * 56.7) : 0 }, ctx);
    },
    ogr: function (w, b, ctx) {
      var x = dizi(b.x);
      if (x.length) tablo(w, { n: x.length, rows: [x] }, ctx);
    },
    sign: function (w, b, ctx) {
      var names = dizi(b.names), rows = [];
      for (var i = 0; i < names.length; i += 3) {
        var r = names.slice(i, i + 3);
        while (r.length < 3) r.push(null);
        rows.push(r);
      }
      if (!rows.length) return;
      tablo(w, {
        n: 3, rows: rows, kenar: 'none',
        hucre: function (w, c) {
          if (c === null || !str(c).trim()) w.push(BOS_PARA);
          else para(w, '\n\n……………………\n' + str(c), { al: 'center', after: 0, sz: 22 });
        }
      }, ctx);
    },
    onay: function (w, b) {
      para(w, '', {});
      para(w, b.x, { al: 'center', after: 0, b: true });
      para(w, b.tarih, ORTA0);
      para(w, '\n' + T.SU(b.ad), ORTA0);
      para(w, b.unvan, ORTA0);
    },
    q: function (w, b) {
      var has = function (v) { return v != null && String(v) !== ''; };
      para(w, (has(b.n) ? str(b.n) + '. ' : '') + str(b.x) + (has(b.puan) ? ' (' + str(b.puan) + ' puan)' : ''),
        { b: true, al: 'both', after: 60 });
      dizi(b.sec).forEach(function (o) {
        para(w, (T.dogruMu(o, b.dogru) ? '✔ ' : '') + str(o), { after: 20 });
      });
      var bos = T.bosSatir(b.bos);
      if (bos) para(w, new Array(bos).join('\n'), {});
      if (has(b.cevap)) para(w, 'Cevap: ' + str(b.cevap), { i: true });
      para(w, '', { after: 60 });
    }
  };

  function toDocXml(blocks) {
    var list = T.hazirla(blocks);
    var yatay = list.some(function (b) { return b.t === 'landscape'; });
    var sayfa = yatay ? A4Y : A4;
    var tam = sayfa.w - 2 * sayfa.kenar;
    var ctx = { sayfa: sayfa, genislik: tam };
    var w = new Yazici('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="' + W_NS + '"><w:body>');
    list.forEach(function (b) {
      if (b.t === 'colstart') {
        bolumSonu(w, ctx, false);
        ctx.genislik = Math.floor((tam - KOLON_ARA) / 2);
      } else if (b.t === 'colend') {
        bolumSonu(w, ctx, true);
        ctx.genislik = tam;
      } else if (DOCX.hasOwnProperty(b.t)) {
        DOCX[b.t](w, b, ctx);
      }
    });
    // Continuous, so that text after a two-column stretch goes on on the same page.
    w.push(sectPr(ctx, false), '</w:body></w:document>');
    return w.s;
  }

  // UTF-8 through the platform's encoder where there is one.
  function utf8(s) {
    if (typeof TextEncoder !== 'undefined') return new TextEncoder().encode(s);
    var out = [], i = 0;
    for (; i < s.length; i++) {
      var c = s.codePointAt(i);
      if (c > 0xffff) i++;
      if (c < 0x80) out.push(c);
      else if (c < 0x800) out.push(0xc0 | c >> 6, 0x80 | c & 63);
      else if (c < 0x10000) out.push(0xe0 | c >> 12, 0x80 | c >> 6 & 63, 0x80 | c & 63);
      else out.push(0xf0 | c >> 18, 0x80 | c >> 12 & 63, 0x80 | c >> 6 & 63, 0x80 | c & 63);
    }
    return new Uint8Array(out);
  }

  var CRC_TABLO = null;
  function crc32(d) {
    if (!CRC_TABLO) {
      // Int32Array keeps every value of the loop a small integer (no heap numbers).
      CRC_TABLO = new Int32Array(256);
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        CRC_TABLO[n] = c;
      }
    }
    var t = CRC_TABLO, crc = -1;
    for (var i = 0, n = d.length; i < n; i++) crc = t[(crc ^ d[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ -1) >>> 0;
  }

  // Stored ZIP of [name, text or bytes] pairs in the given order; names are UTF-8 (flag 0x0800).
  // Texts are encoded straight into the archive, so a long document is never copied twice.
  function zip(entries) {
    var enc = typeof TextEncoder !== 'undefined' ? new TextEncoder() : null;
    var parts = entries.map(function (e) { return { name: utf8(e[0]), src: e[1] }; });
    var en = 22;
    parts.forEach(function (p) {
      en += 76 + 2 * p.name.length + (typeof p.src === 'string' ? 3 * p.src.length : p.src.length);
    });
    var out = new Uint8Array(en), v = new DataView(out.buffer), o = 0;
    function u16(x) { v.setUint16(o, x, true); o += 2; }
    function u32(x) { v.setUint32(o, x >>> 0, true); o += 4; }
    function ortak(p) { u16(20); u16(0x0800); u16(0); u16(0); u16(0x0021); u32(p.crc); u32(p.size); u32(p.size); u16(p.name.length); u16(0); }
    parts.forEach(function (p) {
      var bas = o + 30 + p.name.length;
      if (typeof p.src !== 'string') { out.set(p.src, bas); p.size = p.src.length; }
      else if (enc && enc.encodeInto) p.size = enc.encodeInto(p.src, out.subarray(bas)).written;
      else { var b = utf8(p.src); out.set(b, bas); p.size = b.length; }
      p.crc = crc32(out.subarray(bas, bas + p.size));
      p.off = o;
      u32(0x04034b50); ortak(p);
      out.set(p.name, o);
      o = bas + p.size;
    });
    var dirOff = o;
    parts.forEach(function (p) {
      u32(0x02014b50); u16(20); ortak(p); u16(0); u16(0); u16(0); u32(0); u32(p.off);
      out.set(p.name, o); o += p.name.length;
    });
    var dirSize = o - dirOff;
    u32(0x06054b50); u16(0); u16(0); u16(parts.length); u16(parts.length); u32(dirSize); u32(dirOff); u16(0);
    return out.slice(0, o);
  }

  var CONTENT_TYPES = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>' +
    '</Types>';
  var RELS = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>' +
    '</Relationships>';

  function toDocx(blocks) {
    return zip([['[Content_Types].xml', CONTENT_TYPES], ['_rels/.rels', RELS], ['word/document.xml', toDocXml(blocks)]]);
  }

  T.toDocXml = toDocXml;
  T.toDocx = toDocx;
  T.zip = zip;
  T.crc32 = crc32;
  T.utf8 = utf8;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
