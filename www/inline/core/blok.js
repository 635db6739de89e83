// Block model of the document core (TALA): the letter pre-pass and the HTML preview renderer.
// Pure: returns strings, never touches the page.
var TALA = (function (T) {
  'use strict';

  // Characters XML 1.0 forbids (C0 controls but tab and newline, U+FFFE/U+FFFF, unpaired
  // surrogates) come with text pasted from PDFs and make Word refuse the file; both renderers
  // drop them so the preview shows what the DOCX holds. Carriage returns count as line breaks.
  var YASAK = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
  // Cheap first look (no lookbehind): almost every text has none of these.
  var SUPHE = /[\u0000-\u0008\u000B-\u001F\uD800-\uDFFF\uFFFE\uFFFF]/;
  function temiz(s) {
    if (s == null) return '';
    s = String(s);
    if (!SUPHE.test(s)) return s;
    if (s.indexOf('\r') >= 0) s = s.replace(/\r\n?/g, '\n');
    return s.replace(YASAK, '');
  }

  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }

  // Letter pre-pass: a kv block holding "Sayı", "Tarih" and "Konu" becomes the number/date/subject
  // line, followed by a kv of the remaining rows.
  function onIsle(blocks) {
    var out = [];
    dizi(blocks).forEach(function (b) {
      if (!b || b.t !== 'kv') { out.push(b); return; }
      var rows = dizi(b.rows), yer = { 'Sayı': -1, 'Tarih': -1, 'Konu': -1 };
      rows.forEach(function (r, i) {
        var l = str(Array.isArray(r) ? r[0] : '').trim();
        if (yer.hasOwnProperty(l) && yer[l] < 0) yer[l] = i;
      });
      if (yer['Sayı'] < 0 || yer['Tarih'] < 0 || yer['Konu'] < 0) { out.push(b); return; }
      var deger = function (l) { return str(rows[yer[l]][1]); };
      out.push({ t: 'sayi', sayi: deger('Sayı'), tarih: deger('Tarih'), konu: deger('Konu').replace(/[\s.,;:]+$/, '') });
      var kalan = rows.filter(function (r, i) { return i !== yer['Sayı'] && i !== yer['Tarih'] && i !== yer['Konu']; });
      if (kalan.length) out.push({ t: 'kv', rows: kalan });
    });
    return out;
  }

  // What both renderers walk: the pre-passed list without empty entries, with two-column stretches
  // balanced (a stray colend or a nested colstart is ignored, an open stretch ends with the document).
  function hazirla(blocks) {
    var out = [], acik = false;
    onIsle(blocks).forEach(function (b) {
      if (!b || typeof b !== 'object') return;
      if (b.t === 'colstart') { if (acik) return; acik = true; }
      else if (b.t === 'colend') { if (!acik) return; acik = false; }
      out.push(b);
    });
    if (acik) out.push({ t: 'colend' });
    return out;
  }

  // Table rows padded to one width, so every row has as many cells as the widest one.
  function tabloSatirlari(head, rows) {
    var h = dizi(head), r = dizi(rows).map(function (x) { return dizi(x); });
    var n = r.reduce(function (m, x) { return Math.max(m, x.length); }, h.length);
    var pad = function (x) { var y = x.slice(); while (y.length < n) y.push(''); return y; };
    return { n: n, head: h.length ? pad(h) : null, rows: r.map(pad) };
  }

  // Column widths of a table block (widths: one positive number per column, any unit) as shares
  // of the whole, or null for equal columns (no widths, or none of them usable). A missing or bad
  // entry takes the mean of the good ones.
  function tabloOran(widths, n) {
    if (!Array.isArray(widths) || !n) return null;
    var v = [], iyi = [];
    for (var i = 0; i < n; i++) {
      var x = Number(widths[i]);
      v.push(isFinite(x) && x > 0 ? x : 0);
      if (v[i]) iyi.push(v[i]);
    }
    if (!iyi.length) return null;
    var ort = iyi.reduce(function (a, b) { return a + b; }, 0) / iyi.length;
    v = v.map(function (x) { return x || ort; });
    var top = v.reduce(function (a, b) { return a + b; }, 0);
    return v.map(function (x) { return x / top; });
  }
  // Minimum row height of a table block in millimetres (rowH), 0 for none; at most a page.
  function satirYuk(h) { h = Number(h); return isFinite(h) && h > 0 ? Math.min(h, 250) : 0; }

  function bosSatir(n) { n = Math.floor(Number(n) || 0); return Math.max(0, Math.min(n, 200)); }
  function varMi(v) { return v != null && String(v) !== ''; }
  function dogruMu(secenek, dogru) { return varMi(dogru) && str(secenek).charAt(0) === str(dogru); }

  function esc(s) {
    return temiz(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  }
  function escBr(s) { return esc(s).replace(/\n/g, '<br>'); }

  function htmlTablo(cls, head, rows, kv, widths, rowH) {
    var tb = tabloSatirlari(head, rows);
    if (!tb.n) return '';
    var oran = tabloOran(widths, tb.n), yuk = satirYuk(rowH);
    var s = '<table class="' + cls + '"' + (oran ? ' style="table-layout:fixed"' : '') + '>';
    if (oran) s += '<colgroup>' + oran.map(function (x) { return '<col style="width:' + (Math.round(x * 10000) / 100) + '%">'; }).join('') + '</colgroup>';
    var tr = yuk ? '<tr style="height:' + yuk + 'mm">' : '<tr>';
    if (tb.head) s += '<thead><tr>' + tb.head.map(function (c) { return '<th>' + escBr(c) + '</th>'; }).join('') + '</tr></thead>';
    s += '<tbody>' + tb.rows.map(function (r) {
      return tr + r.map(function (c, i) {
        return kv && i === 0 ? '<th>' + escBr(c) + '</th>' : '<td>' + escBr(c) + '</td>';
      }).join('') + '</tr>';
    }).join('') + '</tbody></table>';
    return s;
  }

  var HTML = {
    sayi: function (b) {
      return '<table class="sayi"><tr><td>Sayı : ' + escBr(b.sayi) + '</td><td class="r">' + escBr(b.tarih) +
        '</td></tr><tr><td colspan="2">Konu : ' + escBr(b.konu) + '</td></tr></table>';
    },
    center: function (b) { return '<p class="c b">' + escBr(b.x) + '</p>'; },
    h1: function (b) { return '<h1>' + escBr(b.x) + '</h1>'; },
    h2: function (b) { return '<h2>' + escBr(b.x) + '</h2>'; },
    p: function (b) { return '<p>' + escBr(b.x) + '</p>'; },
    note: function (b) { return '<p class="note">' + escBr(b.x) + '</p>'; },
    ol: function (b) { return liste('ol', b); },
    ul: function (b) { return liste('ul', b); },
    kv: function (b) {
      return htmlTablo('kv', null, dizi(b.rows).map(function (r) { r = dizi(r); return [r[0], r[1]]; }), true);
    },
    table: function (b) {
      var cls = 'grid' + (b.small ? ' small' : '') + (b.tall ? ' tall' : '') + (b.optik ? ' optik' : '');
      return htmlTablo(cls, b.head, b.rows, false, b.widths, b.rowH);
    },
    sign: function (b) {
      var n = dizi(b.names);
      if (!n.length) return '';
      // A blank name keeps its column empty: petitions sign in the right-hand column only.
      return '<div class="sign">' + n.map(function (x) {
        return String(x == null ? '' : x).trim() ? '<div><div class="line"></div>' + escBr(x) + '</div>' : '<div></div>';
      }).join('') + '</div>';
    },
    onay: function (b) {
      return '<div class="onay"><div class="b">' + escBr(b.x) + '</div><div>' + escBr(b.tarih) +
        '</div><div><br>' + escBr(T.SU ? T.SU(b.ad) : b.ad) + '</div><div>' + escBr(b.unvan) + '</div></div>';
    },
    colstart: function () { return '<div class="cols2">'; },
    colend: function () { return '</div>'; },
    ogr: function (b) {
      return '<div class="ogr">' + dizi(b.x).map(function (x) { return '<span>' + escBr(x) + '</span>'; }).join('') + '</div>';
    },
    q: function (b) {
      var s = '<div class="q"><p>' + (varMi(b.n) ? '<b>' + esc(b.n) + '.</b> ' : '') + escBr(b.x);
      if (varMi(b.puan)) s += ' <i>(' + esc(b.puan) + ' puan)</i>';
      s += '</p>';
      var sec = dizi(b.sec);
      if (sec.length) {
        s += '<div class="sec">' + sec.map(function (o) {
          return (dogruMu(o, b.dogru) ? '<div class="dogru">' : '<div>') + escBr(o) + '</div>';
        }).join('') + '</div>';
      }
      var bos = bosSatir(b.bos);
      if (bos) s += '<div class="bos" style="height:' + (Math.round(bos * 16) / 10) + 'em"></div>';
      if (varMi(b.cevap)) s += '<div class="cevap">Cevap: ' + escBr(b.cevap) + '</div>';
      return s + '</div>';
    }
  };

  function liste(tag, b) {
    var tags = dizi(b.tags);
    return '<' + tag + '>' + dizi(b.items).map(function (x, i) {
      var tg = str(tags[i]);
      return '<li>' + escBr(x) + (tg ? ' <span class="tag noprint">' + esc(tg) + '</span>' : '') + '</li>';
    }).join('') + '</' + tag + '>';
  }

  function toHtml(blocks) {
    var out = [];
    hazirla(blocks).forEach(function (b) {
      var f = HTML.hasOwnProperty(b.t) ? HTML[b.t] : null;
      var s = f ? f(b) : '';
      if (s) out.push(s);
    });
    return out.join('\n');
  }

  // Preview style of the #doc element; the frame is dropped when printing.
  var STIL = [
    '#doc{font-family:"Times New Roman",Times,serif;font-size:16px;line-height:1.35;color:#000;background:#fff;padding:28px 36px;max-width:900px;border:2px solid #000;box-sizing:border-box}',
    '#doc h1{font-size:17px;text-align:center;margin:10px 0 14px}',
    '#doc h2{font-size:16px;margin:14px 0 6px}',
    '#doc p{margin:0 0 8px;text-align:justify}',
    '#doc p.c{text-align:center;margin:0}',
    '#doc .b{font-weight:bold}',
    '#doc .note{font-style:italic;border-left:4px solid #888;padding-left:8px}',
    '#doc ol,#doc ul{margin:0 0 8px;padding-left:28px}',
    '#doc .tag{font-size:11px;color:#555;border:1px solid #bbb;border-radius:3px;padding:0 4px;font-style:normal}',
    '#doc table{width:100%;border-collapse:collapse;margin:6px 0 10px}',
    '#doc table.grid th,#doc table.grid td,#doc table.kv th,#doc table.kv td{border:1px solid #000;padding:3px 6px;text-align:left;vertical-align:top}',
    '#doc table.grid th{background:#ddd}',
    '#doc table.kv th{width:35%;background:#f2f2f2}',
    '#doc table.tall tbody tr{height:56px}',
    '#doc table.small{font-size:11px}',
    '#doc table.optik td,#doc table.optik th{font-size:18px;letter-spacing:2px;text-align:center}',
    '#doc table.sayi{margin:0 0 12px}',
    '#doc table.sayi td{border:0;padding:0 0 4px}',
    '#doc table.sayi td.r{text-align:right}',
    '#doc .sign{display:grid;grid-template-columns:repeat(3,1fr);gap:18px 24px;margin:24px 0 8px;text-align:center}',
    '#doc .sign .line{height:32px;border-bottom:1px dotted #000;margin:0 14px 4px}',
    '#doc .onay{text-align:center;margin-top:28px}',
    '#doc .cols2{column-count:2;column-gap:28px;column-rule:1px solid #000;margin:6px 0}',
    '#doc .ogr{display:flex;border:1px solid #000;margin:0 0 10px}',
    '#doc .ogr span{flex:1;padding:4px 8px;border-right:1px solid #000}',
    '#doc .ogr span:last-child{border-right:0}',
    '#doc .q{break-inside:avoid;page-break-inside:avoid;margin:0 0 12px}',
    '#doc .q p{margin:0 0 4px}',
    '#doc .sec div{margin:0 0 2px 14px}',
    '#doc .sec .dogru{font-weight:bold;text-decoration:underline}',
    '#doc .bos{border-bottom:1px dotted #000}',
    '#doc .cevap{font-style:italic;border-left:3px solid #888;padding-left:6px;margin-top:4px}',
    '@media print{#doc{border:0;padding:0;max-width:none}#doc .noprint{display:none}}'
  ].join('\n');

  T.temiz = temiz;
  T.onIsle = onIsle;
  T.hazirla = hazirla;
  T.tabloSatirlari = tabloSatirlari;
  T.bosSatir = bosSatir;
  T.tabloOran = tabloOran;
  T.satirYuk = satirYuk;
  T.dogruMu = dogruMu;
  T.esc = esc;
  T.toHtml = toHtml;
  T.stil = STIL;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
