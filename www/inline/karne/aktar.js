// Report-card comments (KG): the rows of the exported sheet and their CSV form for when the
// spreadsheet library cannot be loaded.
var KG = (function (K) {
  'use strict';

  function satirlar(ogrenciler) {
    var bas = ['Sıra', 'No', 'Ad Soyad'].concat(K.OLCUTLER.map(function (c) { return c[1]; }), ['Görüş', 'Karakter']);
    return [bas].concat((ogrenciler || []).map(function (o) {
      var g = o.gorus || '';
      return [o.sira, o.no || '', o.ad || ''].concat(K.OLCUTLER.map(function (c) { return K.duzeyAdi(o[c[0]]); }), [g, g.length]);
    }));
  }

  // UTF-8 with a byte-order mark, ";" and CRLF. A text cell that a spreadsheet program would take
  // for a formula ("=", "+", "-", "@" first) gets a leading "'".
  function csv(rows) {
    return '\uFEFF' + rows.map(function (r) {
      return r.map(function (v) {
        var s = v == null ? '' : String(v);
        if (typeof v === 'string' && /^[=+\-@]/.test(s)) s = "'" + s;
        return /[";,\r\n]/.test(s) ? '"' + s.replace(/"/g, '""') + '"' : s;
      }).join(';');
    }).join('\r\n') + '\r\n';
  }

  K.satirlar = satirlar;
  K.csv = csv;
  return K;
})(typeof KG !== 'undefined' && KG ? KG : {});
