// Local file reader (EK20.dosyaOku, EK20.docxOku): a PDF, Word, spreadsheet or text file chosen by
// the user becomes { satirlar, tablo } plus `sayfalar` (sheet names) or `docx: true`. Nothing leaves
// the browser; the Word container is walked by the core's bounded reader (TALA.docxXml).
var EK20 = (function (E) {
  'use strict';

  var g = typeof window !== 'undefined' ? window : globalThis;
  var T = typeof TALA !== 'undefined' ? TALA : {};

  var M = {
    kap: 'Word dosyası açılamadı: dosya bozuk ya da eski bir Word (.doc) dosyası olabilir. ' +
      'Dosyayı Word\'de açıp "Farklı Kaydet → Word Belgesi (.docx)" ile yeniden kaydedin.',
    yontem: 'Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.',
    govde: 'Word belgesi okunamadı.',
    doc: 'Eski Word (.doc) biçimi okunamıyor: dosyayı Word\'de açıp "Farklı Kaydet → Word Belgesi (.docx)" ' +
      'olarak kaydedin ve yeniden seçin.',
    pdf: 'PDF dosyası okunamadı.',
    tur: 'PDF, Word (.docx) ya da Excel/CSV dosyası seçin.'
  };
  var PDF_SAYFA = 10;

  function str(s) { return s == null ? '' : String(s); }
  function sade(s) { return str(s).replace(/\s+/g, ' ').trim(); }
  function hata(m) { return new Error(m); }

  var VARLIK = { lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' };
  function varlikCoz(s) {
    return s.replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g, function (m, e) {
      if (e.charAt(0) !== '#') return VARLIK[e];
      var c = e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      return c > 0 && c <= 0x10ffff ? String.fromCodePoint(c) : '';
    });
  }

  // The body of document.xml in order: a paragraph is a line; a table gives its rows (one cell text
  // per cell, empty rows dropped), each kept row also a line; later tables follow an empty row.
  function docxCoz(xml) {
    xml = str(xml);
    var bas = xml.search(/<w:body[\s>]/);
    if (bas < 0) throw hata(M.govde);
    var satirlar = [], tablo = [];
    var derin = 0, par = null, satir = null, hucre = null, metinde = false;
    var re = /<(\/?)([A-Za-z_][\w.\-]*:?[\w.\-]*)([^>]*)>|([^<]+)/g, m;
    re.lastIndex = bas;
    function ekle(s) { if (hucre !== null) hucre += s; else if (par !== null) par += s; }
    while ((m = re.exec(xml))) {
      if (m[4] !== undefined) { if (metinde) ekle(varlikCoz(m[4])); continue; }
      var kapa = m[1] === '/', ad = m[2], tek = /\/\s*$/.test(m[3]);
      if (ad === 'w:t') { metinde = !kapa && !tek; continue; }
      if (ad === 'w:tab' || ad === 'w:br' || ad === 'w:cr') { ekle(' '); continue; }
      if (ad === 'w:tbl') {
        if (tek) continue;
        if (!kapa) { derin++; if (derin === 1 && tablo.length) tablo.push([]); } else if (derin > 0) derin--;
      } else if (ad === 'w:tr' && derin === 1 && !tek) {
        if (!kapa) satir = [];
        else if (satir) {
          var dolu = satir.filter(function (c) { return c !== ''; });
          if (dolu.length) { tablo.push(satir); satirlar.push(dolu.join(' ')); }
          satir = null;
        }
      } else if (ad === 'w:tc' && derin === 1 && !tek) {
        if (!kapa) hucre = '';
        else if (hucre !== null) { if (satir) satir.push(sade(hucre)); hucre = null; }
      } else if (ad === 'w:p' && !tek) {
        if (derin > 0) { if (kapa) ekle(' '); } else if (!kapa) par = '';
        else if (par !== null) { var x = sade(par); if (x) satirlar.push(x); par = null; }
      }
    }
    return { satirlar: satirlar, tablo: tablo, docx: true };
  }

  function bayt(girdi) {
    if (girdi instanceof Uint8Array) return Promise.resolve(girdi);
    if (girdi && typeof girdi.byteLength === 'number') return Promise.resolve(new Uint8Array(girdi.buffer || girdi, girdi.byteOffset || 0, girdi.byteLength));
    if (girdi && typeof girdi.arrayBuffer === 'function') return girdi.arrayBuffer().then(function (b) { return new Uint8Array(b); });
    return Promise.reject(hata(M.tur));
  }

  // A Word file (File, Blob or bytes) → { satirlar, tablo, docx: true }.
  function docxOku(girdi) {
    return bayt(girdi).then(function (b) {
      return T.docxXml(b).catch(function (e) {
        if (e && e.kod === 'yontem') throw hata(M.yontem);
        if (e && e.kod === 'yok') throw hata('Word belgesinde metin bulunamadı (' + (T.DOCX_ADI || 'word/document.xml') + ').');
        throw hata(M.kap);
      });
    }).then(docxCoz);
  }

  // Text items of a page (str, transform) → lines: rows by y / 3 to the nearest whole number, top
  // to bottom, items left to right.
  function pdfSatirlar(ogeler) {
    var gruplar = {};
    (Array.isArray(ogeler) ? ogeler : []).forEach(function (o) {
      if (!o || typeof o.str !== 'string' || !Array.isArray(o.transform)) return;
      var y = Number(o.transform[5]), x = Number(o.transform[4]);
      if (!isFinite(y) || !isFinite(x)) return;
      var k = Math.round(y / 3);
      (gruplar[k] = gruplar[k] || []).push({ x: x, s: o.str });
    });
    return Object.keys(gruplar).map(Number).sort(function (a, b) { return b - a; }).map(function (k) {
      return sade(gruplar[k].sort(function (a, b) { return a.x - b.x; }).map(function (o) { return o.s; }).join(' '));
    }).filter(Boolean);
  }

  function pdfOku(b) {
    if (typeof g.PD_PDF !== 'function') return Promise.reject(hata(M.pdf));
    return g.PD_PDF().then(function (pdfjs) {
      return pdfjs.getDocument({ data: b, isEvalSupported: false }).promise.then(function (doc) {
        var n = Math.min(doc.numPages, PDF_SAYFA), satirlar = [];
        var sira = Promise.resolve();
        for (var i = 1; i <= n; i++) {
          sira = sira.then(function (no) {
            return doc.getPage(no).then(function (s) { return s.getTextContent(); }).then(function (icerik) {
              satirlar.push.apply(satirlar, pdfSatirlar(icerik.items));
            });
          }.bind(null, i));
        }
        return sira.then(function () {
          if (typeof doc.destroy === 'function') doc.destroy();
          return { satirlar: satirlar, tablo: [] };
        }, function (e) {
          if (typeof doc.destroy === 'function') doc.destroy();
          throw e;
        });
      }, function () { throw hata(M.pdf); });
    });
  }

  // The first sheet as trimmed cell texts; every row with a filled cell is also a line.
  function sayfaCoz(XLSX, kitap) {
    var adlar = Array.isArray(kitap.SheetNames) ? kitap.SheetNames.slice() : [];
    var sayfa = adlar.length ? kitap.Sheets[adlar[0]] : null;
    var satirlar = [], tablo = [];
    var ham = sayfa ? XLSX.utils.sheet_to_json(sayfa, { header: 1, raw: false, defval: '' }) : [];
    ham.forEach(function (r) {
      var hucreler = (Array.isArray(r) ? r : []).map(function (c) { return str(c).trim(); });
      tablo.push(hucreler);
      var dolu = hucreler.filter(Boolean);
      if (dolu.length) satirlar.push(dolu.join(' '));
    });
    return { satirlar: satirlar, tablo: tablo, sayfalar: adlar };
  }

  function tabloOku(b, metinMi) {
    return T.xlsxYukle(true).then(function (XLSX) {
      var kitap = metinMi
        ? XLSX.read(T.metinCoz(b), { type: 'string', raw: true })
        : XLSX.read(b, { type: 'array', codepage: 1254 });
      return sayfaCoz(XLSX, kitap);
    });
  }

  function uzanti(ad) { var m = /\.([a-z0-9]+)$/.exec(str(ad).toLowerCase()); return m ? m[1] : ''; }

  // A chosen file → its lines and table, or a rejection with the Turkish message.
  function dosyaOku(dosya) {
    var u = uzanti(dosya && dosya.name);
    if (u === 'docx') return docxOku(dosya);
    if (u === 'doc') return Promise.reject(hata(M.doc));
    if (u === 'pdf') return bayt(dosya).then(pdfOku);
    if (u === 'xlsx' || u === 'xls' || u === 'ods') return bayt(dosya).then(function (b) { return tabloOku(b, false); });
    if (u === 'csv' || u === 'txt') return bayt(dosya).then(function (b) { return tabloOku(b, true); });
    return Promise.reject(hata(M.tur));
  }

  E.dosyaOku = dosyaOku;
  E.docxOku = docxOku;
  E.docxCoz = docxCoz;
  E.pdfSatirlar = pdfSatirlar;
  E.OKU_MESAJ = M;
  return E;
})(typeof EK20 !== 'undefined' && EK20 ? EK20 : {});
