// Course picker, pure part: course metadata from the curriculum lists, search, and the recent and
// favourite lists. No page, no storage.
var EK20F = (function (E) {
  'use strict';

  function str(v) { return v == null ? '' : String(v); }
  function katla(s) { return E.katla(s); }

  // "Ortaokul Matematik Dersi (Seçmeli)" → "matematik": the key the curriculum and the options share.
  function dersAnahtari(ad) {
    return katla(str(ad).replace(/^\s*(Ortaokul|İlkokul)\s+/, '').replace(/\sDersi(?![A-Za-zÇĞİÖŞÜçğıöşü])[\s\S]*$/, ''));
  }

  function ekle(dizi, x) { if (x && dizi.indexOf(x) < 0) dizi.push(x); }

  // Curriculum entries ({d, s, alan, ihl}) → key → { alanlar, siniflar }.
  function dersBilgi(listeler) {
    var m = {};
    (listeler || []).forEach(function (liste) {
      (Array.isArray(liste) ? liste : []).forEach(function (e) {
        if (!e || typeof e.d !== 'string') return;
        var k = dersAnahtari(e.d);
        if (!k) return;
        var b = Object.prototype.hasOwnProperty.call(m, k) ? m[k] : (m[k] = { alanlar: [], siniflar: [] });
        if (typeof e.alan === 'string') ekle(b.alanlar, e.alan.trim());
        if (e.ihl) ekle(b.alanlar, 'İHL');
        [].concat(e.s == null ? [] : e.s).forEach(function (s) { ekle(b.siniflar, str(s).trim()); });
      });
    });
    return m;
  }

  function bilgiAl(bilgi, metin) {
    var k = dersAnahtari(metin);
    return bilgi && Object.prototype.hasOwnProperty.call(bilgi, k) ? bilgi[k] : { alanlar: [], siniflar: [] };
  }

  // What an option shows beside its text: two field badges, four grades.
  function rozetler(bilgi, metin) {
    var b = bilgiAl(bilgi, metin);
    return {
      alanlar: b.alanlar.slice(0, 2),
      siniflar: b.siniflar.filter(function (s) { return /^\d+$/.test(s); }).slice(0, 4).map(function (s) { return s + '. sınıf'; })
    };
  }

  // Options (texts) matching the query: every word in the text, fields or grades ("9" also as "9 sinif");
  // names starting with the whole query first. → { toplam, liste (at most sinir) }.
  function dersAra(secenekler, q, bilgi, sinir) {
    var kq = katla(q), sozcukler = kq.split(' ').filter(Boolean);
    var bas = [], diger = [];
    (secenekler || []).forEach(function (t) {
      var b = bilgiAl(bilgi, t);
      var saman = ' ' + katla(t + ' ' + b.alanlar.join(' ') + ' ' + b.siniflar.map(function (s) { return s + ' sinif'; }).join(' ')) + ' ';
      if (!sozcukler.every(function (w) { return saman.indexOf(w) >= 0; })) return;
      (kq && katla(t).indexOf(kq) === 0 ? bas : diger).push(t);
    });
    var hepsi = bas.concat(diger);
    return { toplam: hepsi.length, liste: hepsi.slice(0, sinir || 80) };
  }

  // A text put first in a list kept at most en long.
  function oneAl(liste, metin, en) {
    var l = (Array.isArray(liste) ? liste : []).filter(function (x) { return typeof x === 'string' && x !== metin; });
    return [metin].concat(l).slice(0, en);
  }

  function favDegistir(liste, metin) {
    var l = Array.isArray(liste) ? liste.filter(function (x) { return typeof x === 'string'; }) : [];
    return l.indexOf(metin) >= 0 ? l.filter(function (x) { return x !== metin; }) : oneAl(l, metin, 30);
  }

  E.dersAnahtari = dersAnahtari;
  E.dersBilgi = dersBilgi;
  E.rozetler = rozetler;
  E.dersAra = dersAra;
  E.oneAl = oneAl;
  E.favDegistir = favDegistir;
  return E;
})(typeof EK20F !== 'undefined' && EK20F ? EK20F : {});
