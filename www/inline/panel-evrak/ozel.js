// The user's own text templates: fields from the {placeholders} of the text, the document built
// from it, and the import of template collections. Pure.
var MT = (function (M) {
  'use strict';

  var T = TALA;
  var YER = /\{([^{}:]+)(?::([^{}]*))?\}/g;
  var KAPANIS = 'Bilgilerinizi ve gereğini rica ederim.';
  function str(s) { return s == null ? '' : String(s); }
  function kapanisMi(n) { n = T.kucuk(str(n).trim()); return n === 'kapanış' || n === 'kapanis'; }
  function ilkBuyuk(s) { s = str(s); return s ? T.U(s.charAt(0)) + s.slice(1) : s; }

  function ozelAlanlar(govde) {
    var gor = {}, out = [];
    str(govde).replace(YER, function (m, n) {
      n = n.trim();
      if (!n || kapanisMi(n) || gor[n]) return m;
      gor[n] = 1;
      var k = T.kucuk(n);
      var type = k.indexOf('tarih') >= 0 ? 'date' : /metin|liste|açıklama|aciklama/.test(k) ? 'area' : 'text';
      out.push({ k: n, l: ilkBuyuk(n), type: type });
      return m;
    });
    if (!gor.tarih) out.push({ k: 'tarih', l: 'Evrak tarihi', type: 'date' });
    return out;
  }

  // r: {id, kat, baslik, govde} → a template record of the generator.
  function ozelSablon(r) {
    var alan = ozelAlanlar(r.govde);
    var t = { id: str(r.id), kat: str(r.kat) || 'Özel şablonlar', baslik: str(r.baslik), alan: alan, ozel: true };
    t.build = function (p, f) {
      p = p && typeof p === 'object' ? p : {};
      f = f && typeof f === 'object' ? f : {};
      var metin = str(r.govde).replace(YER, function (m, n) {
        n = n.trim();
        if (kapanisMi(n)) return KAPANIS;
        var v = T.al(f, n);
        if (!v) return '……';
        return T.kucuk(n).indexOf('tarih') >= 0 ? T.trDate(v) : v;
      });
      var b = T.resmiUst(p).concat([{ t: 'h1', x: T.U(t.baslik) }]);
      metin.split(/\r\n?|\n/).forEach(function (l) { b.push({ t: 'p', x: l }); });
      b.push({ t: 'sign', names: [(T.al(p, 'my') || T.CIZGI) + ' — Müdür Yardımcısı'] });
      return b;
    };
    return t;
  }

  // Imported text is outside input: only string titles, categories and texts count.
  function ozelIceAktar(text) {
    var v;
    try { v = JSON.parse(str(text)); } catch (e) { return { hata: 'JSON okunamadı: ' + e.message, liste: [] }; }
    var out = [];
    function ekle(b, k, g) {
      if (typeof b !== 'string' || typeof g !== 'string' || !b.trim() || !g.trim()) return;
      out.push({ baslik: b.trim().slice(0, 200), kat: typeof k === 'string' && k.trim() ? k.trim().slice(0, 100) : 'Perdix', govde: g });
    }
    if (Array.isArray(v)) v.forEach(function (x) { if (x && typeof x === 'object') ekle(x.baslik, x.kat, x.govde); });
    else if (v && typeof v === 'object') Object.keys(v).forEach(function (k) { ekle(k, 'Perdix', v[k]); });
    return { liste: out };
  }

  M.KAPANIS = KAPANIS;
  M.ozelAlanlar = ozelAlanlar;
  M.ozelSablon = ozelSablon;
  M.ozelIceAktar = ozelIceAktar;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
