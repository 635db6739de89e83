// The panel's template registry MT.T with its category list MT.K, and the common builder that
// turns a template's data (heading, fields, paragraphs, line tables, closing) into blocks. Pure.
var MT = (function (M) {
  'use strict';

  var T = TALA;
  var NOKTA = '……';
  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }

  var K = Array.isArray(M.K) ? M.K : [];
  var kayit = Array.isArray(M.T) ? M.T : [];

  function bul(id) {
    for (var i = 0; i < kayit.length; i++) if (kayit[i].id === id) return kayit[i];
    return null;
  }

  // "k:Etiket[:type[:a,b,c]]" separated by "|".
  function alanlar(spec) {
    return str(spec).split('|').filter(Boolean).map(function (x) {
      var p = x.split(':');
      var a = { k: p[0], l: p[1], type: p[2] || 'text' };
      if (a.type === 'select') a.opts = str(p[3]).split(',');
      if (a.type === 'list' && p[3]) a.add = p[3];
      return a;
    });
  }

  function tarihMi(t, k) {
    return dizi(t.alan).some(function (a) { return a.k === k && a.type === 'date'; }) || k === 'tarih';
  }
  // A field's printed value: dates DD.MM.YYYY, empty "……".
  function yaz(t, p, f, k) {
    if (k === 'yil') return T.al(f, 'egitim_yili') || T.al(p, 'egitimYili') || T.egitimYili();
    if (k === 'okul') return T.al(p, 'okul') || NOKTA;
    if (k === 'mudur') return T.al(p, 'mudur') || NOKTA;
    if (k === 'my') return T.al(p, 'my') || NOKTA;
    var v = T.al(f, k);
    if (tarihMi(t, k)) return v ? T.trDate(v) : (k === 'tarih' ? T.trDate(belgeTarihi(f)) : '…/…/20…');
    return v || NOKTA;
  }
  function belgeTarihi(f) { return T.al(f, 'tarih') || (T.isGunuBugun ? T.isGunuBugun() : ''); }
  function doldur(t, p, f, metin) {
    return str(metin).replace(/\{([a-z_0-9]+)\}/g, function (m, k) { return yaz(t, p, f, k); });
  }

  // A line field as table rows: split at " - ", numbered when the first column is "S.No",
  // padded with empty rows up to the minimum.
  function satirTablo(f, k, head, min) {
    var h = str(head).split('|');
    var no = h[0] === 'S.No';
    var genis = h.length - (no ? 1 : 0);
    var rows = T.lines(f && f[k]).map(function (l, i) {
      var c = l.split(' - ').map(function (x) { return x.trim(); });
      if (c.length > genis) c = c.slice(0, genis - 1).concat([c.slice(genis - 1).join(' - ')]);
      while (c.length < genis) c.push('');
      return no ? [String(i + 1)].concat(c) : c;
    });
    return T.tablo(h, min || 0, rows);
  }
  function ilkSutun(f, k) {
    return T.lines(f && f[k]).map(function (l) { return l.split(' - ')[0].trim(); }).filter(Boolean);
  }

  function kapanis(kod, t, p, f) {
    var tarih = T.trDate(belgeTarihi(f));
    var mudur = T.al(p, 'mudur') || T.CIZGI, my = T.al(p, 'my') || T.CIZGI;
    var m = /^(\w+)(?::(\w+))?$/.exec(str(kod)) || [];
    switch (m[1]) {
      case 'olur': return [{ t: 'onay', x: 'OLUR', tarih: tarih, ad: mudur, unvan: 'Okul Müdürü' }];
      case 'uygun': return [{ t: 'onay', x: 'UYGUNDUR', tarih: tarih, ad: mudur, unvan: 'Okul Müdürü' }];
      case 'mudur': return [{ t: 'sign', names: [mudur + '\nOkul Müdürü'] }];
      case 'my': return [{ t: 'sign', names: [my + '\nMüdür Yardımcısı'] }];
      case 'myolur': return [{ t: 'sign', names: [my + '\nMüdür Yardımcısı'] }].concat(kapanis('olur', t, p, f));
      case 'imza': return [T.imza(ilkSutun(f, m[2]))];
      case 'veli': return [{ t: 'sign', names: ['Veli\n' + T.CIZGI, 'Öğrenci\n' + T.CIZGI] }];
      default: return [];
    }
  }

  // The official heading, the title and the key-value rows of d.kv.
  function bas(t, d, p, f) {
    var b = T.resmiUst(p).concat([{ t: 'h1', x: d.h }]);
    if (d.kv) {
      b.push(T.bilgi(str(d.kv).split(',').map(function (k) {
        var a = dizi(t.alan).filter(function (x) { return x.k === k; })[0];
        return [a ? a.l : k, yaz(t, p, f, k)];
      })));
    }
    return b;
  }

  // d: {kv: 'k,k', p: [paragraphs], tab: [field, 'head|…', min] or a list of them, ek(p, f): blocks,
  // son: closing code or a list of them, alt: paragraphs after the tables}.
  function ortak(t, d) {
    return function (p, f) {
      f = f && typeof f === 'object' ? f : {};
      var b = bas(t, d, p, f);
      dizi(d.p).forEach(function (x) { b.push({ t: 'p', x: doldur(t, p, f, x) }); });
      if (d.ek) b = b.concat(dizi(d.ek(p, f, t)));
      var tablar = d.tab && Array.isArray(d.tab[0]) ? d.tab : (d.tab ? [d.tab] : []);
      tablar.forEach(function (x) {
        if (x[3]) b.push({ t: 'h2', x: x[3] });
        b.push(satirTablo(f, x[0], x[1], x[2]));
      });
      dizi(d.alt).forEach(function (x) { b.push({ t: 'p', x: doldur(t, p, f, x) }); });
      (Array.isArray(d.son) ? d.son : [d.son]).forEach(function (k) { b = b.concat(kapanis(k, t, p, f)); });
      return b;
    };
  }

  // kat, id, baslik, heading, fields, d
  function S(kat, id, baslik, h, alan, d) {
    if (bul(id)) return;
    if (K.indexOf(kat) < 0) K.push(kat);
    var t = { id: id, kat: kat, baslik: baslik, alan: alanlar(alan) };
    d = d || {};
    d.h = h;
    if (d.dyn) t.dyn = d.dyn;
    t.build = d.build ? function (p, f) {
      p = p && typeof p === 'object' ? p : {};
      f = f && typeof f === 'object' ? f : {};
      return d.build(p, f, t, d);
    } : ortak(t, d);
    t.veri = d;
    kayit.push(t);
  }

  // A panel template's document: its builder, then the official-correspondence formatter.
  function build(id, p, f) {
    var t = typeof id === 'object' ? id : bul(id);
    if (!t) return [];
    return M.bicimle(t.build(p || {}, f || {}), p || {}, f || {}, t);
  }

  M.K = K;
  M.T = kayit;
  M.get = bul;
  M.S = S;
  M.bas = bas;
  M.build = build;
  M.alanlar = alanlar;
  M.satirTablo = satirTablo;
  M.ilkSutun = ilkSutun;
  M.kapanis = kapanis;
  M.yaz = yaz;
  M.belgeTarihi = belgeTarihi;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
