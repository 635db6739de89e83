// Shape checks and comparisons for the yearly ministry data and the regulation index.
// Pure: touches neither the page nor storage, so the validator tool and the tests load it unchanged.
// A copy that arrives from the data service or from storage is outside input: it is used only when
// these checks pass, and its links are neutralised unless they are http(s).
var MEBSEKIL = (function () {
  'use strict';

  var ISO = /^\d{4}-\d{2}-\d{2}$/;
  var YIL = /^(\d{4})-(\d{4})$/;

  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function metinMi(x) { return typeof x === 'string'; }

  function isoMu(s) {
    if (!metinMi(s) || !ISO.test(s)) return false;
    var d = new Date(s + 'T12:00:00Z');
    return !isNaN(d.getTime()) && d.toISOString().slice(0, 10) === s;
  }

  // "2026-2027": two consecutive years.
  function yilMi(s) {
    var m = metinMi(s) && YIL.exec(s);
    return !!m && Number(m[2]) === Number(m[1]) + 1;
  }

  // A version compares as a number; missing or non-numeric counts as 0.
  function surumSayi(v) {
    if (v === null || v === undefined || v === '') return 0;
    var n = Number(v);
    return isFinite(n) ? n : 0;
  }

  function surumMu(v) {
    return v === undefined || (typeof v === 'number' && isFinite(v)) ||
      (metinMi(v) && v.trim() !== '' && isFinite(Number(v)));
  }

  // [iso date, text] pairs.
  function tarihCiftleri(liste, ad, sorun) {
    if (!Array.isArray(liste)) { sorun.push(ad + ' bir liste olmalı'); return; }
    liste.forEach(function (c, i) {
      if (!Array.isArray(c) || !isoMu(c[0]) || !metinMi(c[1])) sorun.push(ad + '[' + i + '] [tarih, metin] olmalı');
    });
  }

  function satirlar(liste, ad, sorun, denetle) {
    if (liste === undefined) return;
    if (!Array.isArray(liste)) { sorun.push(ad + ' bir liste olmalı'); return; }
    liste.forEach(function (x, i) { if (!denetle(x)) sorun.push(ad + '[' + i + '] biçimi bozuk'); });
  }

  // Problems of a yearly ministry record, as texts; an empty list means the shape holds.
  function mebSorunlar(r) {
    var sorun = [];
    if (!kayitMi(r)) return ['kayıt bir nesne değil'];
    if (!yilMi(r.yil)) sorun.push('yil "YYYY-YYYY" biçiminde ardışık iki yıl olmalı');
    if (!surumMu(r.versiyon)) sorun.push('versiyon bir sayı olmalı');
    if (r.yayin !== undefined && !isoMu(r.yayin)) sorun.push('yayin bir tarih olmalı');
    if (r.kaynaklar !== undefined) {
      if (!kayitMi(r.kaynaklar)) sorun.push('kaynaklar bir nesne olmalı');
      else Object.keys(r.kaynaklar).forEach(function (k) {
        if (!metinMi(r.kaynaklar[k])) sorun.push('kaynaklar.' + k + ' bir metin olmalı');
      });
    }
    var t = r.takvim;
    if (!kayitMi(t)) sorun.push('takvim eksik');
    else {
      if (!metinMi(t.yil)) sorun.push('takvim.yil eksik');
      if (!isoMu(t.bas) || !isoMu(t.son)) sorun.push('takvim.bas ve takvim.son tarih olmalı');
      else if (t.bas >= t.son) sorun.push('takvim.bas takvim.son tarihinden önce olmalı');
      tarihCiftleri(t.tatilHafta, 'takvim.tatilHafta', sorun);
      tarihCiftleri(t.gun, 'takvim.gun', sorun);
      if (t.bgh !== undefined) tarihCiftleri(t.bgh, 'takvim.bgh', sorun);
      ['yariyil_bas', 'donem1_son', 'donem2_bas'].forEach(function (k) {
        if (t[k] !== undefined && !isoMu(t[k])) sorun.push('takvim.' + k + ' bir tarih olmalı');
      });
    }
    var ikiMetin = function (x) { return Array.isArray(x) && metinMi(x[0]) && metinMi(x[1]); };
    satirlar(r.belirli_aylik, 'belirli_aylik', sorun, ikiMetin);
    satirlar(r.tubitak_4006_takvim, 'tubitak_4006_takvim', sorun, ikiMetin);
    satirlar(r.sinav_kurallari, 'sinav_kurallari', sorun, function (x) { return kayitMi(x) && metinMi(x.x); });
    satirlar(r.sinav_kaynaklari, 'sinav_kaynaklari', sorun, function (x) { return kayitMi(x) && metinMi(x.t) && metinMi(x.u); });
    satirlar(r.vemo_takvim, 'vemo_takvim', sorun, function (x) {
      return Array.isArray(x) && x.length >= 7 && metinMi(x[0]) && metinMi(x[1]) &&
        (x[2] === '' || isoMu(x[2])) && (x[3] === '' || isoMu(x[3])) && metinMi(x[4]);
    });
    satirlar(r.vemo_bgh, 'vemo_bgh', sorun, function (x) {
      return Array.isArray(x) && x.length >= 5 && metinMi(x[0]) && (x[1] === '' || isoMu(x[1])) && (x[2] === '' || isoMu(x[2]));
    });
    return sorun;
  }

  // Problems of a regulation index; every entry must name one of its sources.
  function mzSorunlar(r) {
    var sorun = [];
    if (!kayitMi(r)) return ['kayıt bir nesne değil'];
    if (!metinMi(r.versiyon) || !r.versiyon) sorun.push('versiyon eksik');
    if (!kayitMi(r.kaynaklar)) sorun.push('kaynaklar bir nesne olmalı');
    else Object.keys(r.kaynaklar).forEach(function (k) {
      var s = r.kaynaklar[k];
      if (!kayitMi(s) || !metinMi(s.ad) || (s.url !== undefined && !metinMi(s.url))) sorun.push('kaynaklar.' + k + ' {ad, url} olmalı');
    });
    if (!Array.isArray(r.maddeler)) sorun.push('maddeler bir liste olmalı');
    else r.maddeler.forEach(function (m, i) {
      if (!kayitMi(m) || !metinMi(m.k) || !metinMi(m.m) || !metinMi(m.o) || (m.e !== undefined && !metinMi(m.e))) {
        sorun.push('maddeler[' + i + '] {k, m, o, e} olmalı');
      } else if (kayitMi(r.kaynaklar) && !Object.prototype.hasOwnProperty.call(r.kaynaklar, m.k)) {
        sorun.push('maddeler[' + i + '] bilinmeyen kaynak: ' + m.k);
      }
    });
    return sorun;
  }

  // Stored or fetched yearly data beats another copy when its year is later (years compare as text),
  // or the years are equal and its version is greater.
  function mebYeniMi(a, b) {
    if (!kayitMi(a) || !a.yil) return false;
    if (!kayitMi(b) || !b.yil) return true;
    var ay = String(a.yil), by = String(b.yil);
    if (ay !== by) return ay > by;
    return surumSayi(a.versiyon) > surumSayi(b.versiyon);
  }

  // Regulation index versions are dates, compared as text.
  function mzYeniMi(a, b) {
    if (!kayitMi(a) || !a.versiyon) return false;
    if (!kayitMi(b) || !b.versiyon) return true;
    return String(a.versiyon) > String(b.versiyon);
  }

  // The address when it is an absolute http(s) link, else "": data from the service may carry anything.
  function guvenliUrl(u) {
    if (!metinMi(u)) return '';
    var s = u.trim();
    if (!/^https?:\/\//i.test(s)) return '';
    try {
      var x = new URL(s);
      return (x.protocol === 'http:' || x.protocol === 'https:') ? x.href : '';
    } catch (e) { return ''; }
  }

  // Blanks every link of a yearly record that is not http(s); returns the same record.
  function temizleMeb(r) {
    if (kayitMi(r.kaynaklar)) {
      Object.keys(r.kaynaklar).forEach(function (k) { r.kaynaklar[k] = guvenliUrl(r.kaynaklar[k]); });
    }
    if (Array.isArray(r.sinav_kaynaklari)) r.sinav_kaynaklari.forEach(function (x) { x.u = guvenliUrl(x.u); });
    return r;
  }

  function temizleMz(r) {
    Object.keys(r.kaynaklar).forEach(function (k) {
      var s = r.kaynaklar[k];
      if (s.url !== undefined) s.url = guvenliUrl(s.url);
    });
    return r;
  }

  // Lower case with the Turkish rules for I and İ.
  function trKucuk(s) {
    return String(s === null || s === undefined ? '' : s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase();
  }

  return {
    isoMu: isoMu, yilMi: yilMi, surumSayi: surumSayi,
    mebSorunlar: mebSorunlar, mzSorunlar: mzSorunlar,
    mebYeniMi: mebYeniMi, mzYeniMi: mzYeniMi,
    guvenliUrl: guvenliUrl, temizleMeb: temizleMeb, temizleMz: temizleMz,
    trKucuk: trKucuk
  };
})();
