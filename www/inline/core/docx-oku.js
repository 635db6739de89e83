// Plain text of an uploaded Word file (TALA.docxText): finds word/document.xml in the ZIP and
// turns its XML into lines. Every offset is checked, so a damaged file gives one clear message.
var TALA = (function (T) {
  'use strict';

  var OKUNAMADI = 'Word dosyası okunamadı.';
  var METIN_YOK = 'Word dosyasında metin bulunamadı.';
  // The document part of even a very long Word file is a few MB; past this it is not a document.
  var SINIR = 64 * 1024 * 1024;
  var AD = 'word/document.xml';

  function hata(m, kod) { var e = new Error(m); e.kod = kod || 'kap'; return e; }

  function bayt(buffer) {
    if (buffer instanceof Uint8Array) return buffer;
    if (buffer && typeof buffer.byteLength === 'number') {
      if (ArrayBuffer.isView(buffer)) return new Uint8Array(buffer.buffer, buffer.byteOffset, buffer.byteLength);
      return new Uint8Array(buffer);
    }
    throw hata(OKUNAMADI);
  }

  // Finds the stored or compressed bytes of the document part; throws the Turkish message.
  function bul(d) {
    var n = d.length;
    var v = new DataView(d.buffer, d.byteOffset, d.byteLength);
    var u16 = function (o) { if (o < 0 || o + 2 > n) throw hata(OKUNAMADI); return v.getUint16(o, true); };
    var u32 = function (o) { if (o < 0 || o + 4 > n) throw hata(OKUNAMADI); return v.getUint32(o, true); };
    if (n < 22) throw hata(OKUNAMADI);
    var son = -1;
    for (var i = n - 22; i >= 0 && i >= n - 22 - 65535; i--) {
      if (d[i] === 0x50 && d[i + 1] === 0x4b && d[i + 2] === 5 && d[i + 3] === 6) { son = i; break; }
    }
    if (son < 0) throw hata(OKUNAMADI);
    var adet = u16(son + 10), p = u32(son + 16);
    for (var e = 0; e < adet; e++) {
      if (u32(p) !== 0x02014b50) throw hata(OKUNAMADI);
      var yontem = u16(p + 10), boy = u32(p + 20);
      var adBoy = u16(p + 28), ekBoy = u16(p + 30), notBoy = u16(p + 32), yerel = u32(p + 42);
      if (p + 46 + adBoy > n) throw hata(OKUNAMADI);
      if (adEsit(d, p + 46, adBoy)) {
        if (u32(yerel) !== 0x04034b50) throw hata(OKUNAMADI);
        var bas = yerel + 30 + u16(yerel + 26) + u16(yerel + 28);
        if (bas + boy > n) throw hata(OKUNAMADI);
        if (yontem !== 0 && yontem !== 8) throw hata(OKUNAMADI, 'yontem');
        return { yontem: yontem, veri: d.subarray(bas, bas + boy) };
      }
      p += 46 + adBoy + ekBoy + notBoy;
    }
    return null;
  }
  function adEsit(d, o, boy) {
    if (boy !== AD.length) return false;
    for (var i = 0; i < boy; i++) if (d[o + i] !== AD.charCodeAt(i)) return false;
    return true;
  }

  // Raw inflate through the browser's decompression stream, stopped once the output passes SINIR.
  function ac(veri) {
    if (typeof DecompressionStream === 'undefined') return Promise.reject(hata(OKUNAMADI, 'yontem'));
    var ds = new DecompressionStream('deflate-raw');
    var w = ds.writable.getWriter();
    w.write(veri).catch(function () {});
    w.close().catch(function () {});
    var r = ds.readable.getReader(), parcalar = [], toplam = 0;
    function oku() {
      return r.read().then(function (x) {
        if (x.done) return;
        toplam += x.value.length;
        if (toplam > SINIR) { r.cancel().catch(function () {}); throw hata(OKUNAMADI); }
        parcalar.push(x.value);
        return oku();
      });
    }
    return oku().then(function () {
      var out = new Uint8Array(toplam), o = 0;
      parcalar.forEach(function (c) { out.set(c, o); o += c.length; });
      return out;
    });
  }

  function metin(b) {
    if (typeof TextDecoder !== 'undefined') return new TextDecoder('utf-8').decode(b);
    var s = '';
    for (var i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
    return decodeURIComponent(escape(s));
  }

  function xmlMetin(xml) {
    // The declaration and its line break are no part of the text.
    var govde = xml.indexOf('<w:body');
    return (govde > 0 ? xml.slice(govde) : xml)
      // Tab-stop definitions are also w:tab elements; they are layout, not text.
      .replace(/<w:tabs>[\s\S]*?<\/w:tabs>/g, '')
      .replace(/<[^>]*>/g, function (t) {
        if (t === '</w:p>' || /^<w:(?:p|br|cr)(?:\s[^>]*)?\/>$/.test(t)) return '\n';
        if (t === '</w:tc>' || /^<w:tab\s*\/>$/.test(t)) return '\t';
        return '';
      })
      // One pass over the entities, so an escaped "&amp;lt;" stays the text "&lt;".
      .replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g, function (m, e) {
        if (e.charAt(0) !== '#') return VARLIK[e];
        var c = e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
        return c > 0 && c <= 0x10ffff ? String.fromCodePoint(c) : '';
      });
  }
  var VARLIK = { lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' };

  // The XML of the document part, read in one checked walk. A failure carries `kod`: 'kap' (no
  // readable container), 'yontem' (compression this browser cannot undo), 'yok' (no document part).
  function docxXml(buffer) {
    return Promise.resolve().then(function () {
      var e = bul(bayt(buffer));
      if (!e) throw hata(METIN_YOK, 'yok');
      return e.yontem === 0 ? e.veri : ac(e.veri);
    }).then(metin).catch(function (e) { throw e && e.kod ? e : hata(OKUNAMADI); });
  }

  function docxText(buffer) {
    return docxXml(buffer).then(xmlMetin).catch(function (e) {
      // Whatever went wrong inside a damaged file, the user gets one of the two messages.
      throw hata(e && e.message === METIN_YOK ? METIN_YOK : OKUNAMADI);
    });
  }

  T.docxText = docxText;
  T.docxXml = docxXml;
  T.DOCX_ADI = AD;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
