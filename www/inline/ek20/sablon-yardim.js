// Builder helpers of the add-on's templates (EK20.sb): the year heading, "|"-separated line lists
// as numbered tables padded to a row count, default lists for empty fields. Pure.
var EK20 = (function (E) {
  'use strict';

  var T = TALA;

  // The school year of the form, else of the ministry data, else of today.
  function yil(f) {
    var v = T.al(f, 'egitim_yili');
    if (/^\d{4}-\d{4}$/.test(v)) return v;
    var m = typeof MEB !== 'undefined' && MEB && typeof MEB.yil === 'string' ? MEB.yil.trim() : '';
    return m || T.egitimYili();
  }
  function baslik(f, konu) { return yil(f) + ' EĞİTİM-ÖĞRETİM YILI ' + konu; }

  // Lines of a list field split at "|", each cell trimmed.
  function hucreler(v) {
    return T.lines(v).map(function (s) { return s.split('|').map(function (x) { return x.trim(); }); });
  }

  // A numbered table: first column "S.No", then the line cells; padded with empty rows to n.
  function tablo(head, v, n, cevir) {
    var w = head.length - 1;
    var rows = hucreler(v).map(function (c, i) {
      var r = cevir ? cevir(c) : c;
      r = r.slice(0, w);
      while (r.length < w) r.push('');
      return [String(i + 1)].concat(r);
    });
    while (rows.length < n) {
      var bos = [String(rows.length + 1)];
      for (var i = 0; i < w; i++) bos.push('');
      rows.push(bos);
    }
    return { t: 'table', head: head, rows: rows, small: head.length > 5 };
  }

  // The typed lines, else the standard list.
  function liste(v, varsayilan) {
    var l = T.lines(v);
    return l.length ? l : varsayilan.slice();
  }

  function imzaAd(ad, unvan) { return (ad || T.CIZGI) + '\n' + unvan; }

  E.sb = { yil: yil, baslik: baslik, hucreler: hucreler, tablo: tablo, liste: liste, imzaAd: imzaAd };
  return E;
})(typeof EK20 !== 'undefined' && EK20 ? EK20 : {});
