// Theme choice and colour arithmetic of the theme select. Pure: no page, no storage.
var EK20F = (function (E) {
  'use strict';

  E.TEMALAR = [['oto', 'Otomatik'], ['acik', 'Açık'], ['koyu', 'Koyu'], ['yk', 'Yüksek karşıtlık'], ['eokul', 'e-Okul renkleri']];

  // A stored choice → the theme drawn ("oto" follows the system's dark-mode preference).
  E.temaCoz = function (secim, karanlik) {
    if (secim === 'oto') return karanlik ? 'koyu' : 'acik';
    return ['acik', 'koyu', 'yk', 'eokul'].indexOf(secim) >= 0 ? secim : 'acik';
  };

  // Relative luminance of a computed "rgb(a)(…)" colour (sRGB formula); null when transparent or unreadable.
  E.parlaklik = function (renk) {
    var m = /^rgba?\(\s*([\d.]+)[,\s]+([\d.]+)[,\s]+([\d.]+)(?:\s*[,/]\s*([\d.]+%?))?\s*\)$/.exec(String(renk || '').trim());
    if (!m) return null;
    if (m[4] !== undefined && parseFloat(m[4]) === 0) return null;
    var k = [m[1], m[2], m[3]].map(function (v) {
      var c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2];
  };
  return E;
})(typeof EK20F !== 'undefined' && EK20F ? EK20F : {});
