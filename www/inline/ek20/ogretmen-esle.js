// Teacher names between the panel record and the shared list of the scheduling pages
// (`pd_ogretmenler`), and the duty roster's chart carried into the panel's duty record. Pure: the
// callers read and write storage. Values from storage are type-checked; non-text names are skipped.
var EK20 = (function (E) {
  'use strict';

  function metinMi(v) { return typeof v === 'string'; }
  function kayitMi(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }
  function kucuk(s) { return String(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }

  // Comparison form of a name: Turkish lower case, white space collapsed.
  function adAnahtar(ad) { return metinMi(ad) ? kucuk(ad).replace(/\s+/g, ' ').trim() : ''; }
  function sade(ad) { return metinMi(ad) ? ad.replace(/\s+/g, ' ').trim() : ''; }

  // The panel's teachers as [{ad, brans}]: the central list, else the plain names.
  function panelOgretmenleri(D) {
    var merkez = D && Array.isArray(D.ogretmen) ? D.ogretmen.filter(function (t) { return kayitMi(t) && sade(t.ad); }) : [];
    if (merkez.length) return merkez.map(function (t) { return { ad: sade(t.ad), brans: metinMi(t.brans) ? t.brans.trim() : '' }; });
    var duz = D && Array.isArray(D.ogr) ? D.ogr : [];
    return duz.filter(function (a) { return sade(a); }).map(function (a) { return { ad: sade(a), brans: '' }; });
  }

  // The shared list as stored; entries that are not records are dropped, the others kept as they are.
  function ortakTemiz(liste) {
    return Array.isArray(liste) ? liste.filter(kayitMi) : [];
  }

  // Panel → shared list. Returns { liste (new array), eklenen }.
  function paneldenOrtaga(D, ortak) {
    var liste = ortakTemiz(ortak).slice();
    var dizin = {};
    liste.forEach(function (t) { var k = adAnahtar(t.ad); if (k && !dizin[' ' + k]) dizin[' ' + k] = t; });
    var eklenen = 0;
    panelOgretmenleri(D).forEach(function (p) {
      var k = ' ' + adAnahtar(p.ad);
      var t = dizin[k];
      if (!t) {
        t = { ad: p.ad, brans: p.brans, gunler: [], saatler: {} };
        liste.push(t);
        dizin[k] = t;
        eklenen++;
      } else if (!(metinMi(t.brans) && t.brans.trim()) && p.brans) {
        var kopya = {};
        Object.keys(t).forEach(function (x) { kopya[x] = t[x]; });
        kopya.brans = p.brans;
        liste[liste.indexOf(t)] = kopya;
        dizin[k] = kopya;
      }
    });
    return { liste: liste, eklenen: eklenen };
  }

  // Shared list → panel, in place on D: new names join the plain names and the central list.
  function ortaktanPanele(D, ortak) {
    if (!Array.isArray(D.ogr)) D.ogr = [];
    if (!Array.isArray(D.ogretmen)) D.ogretmen = [];
    var var_ = {};
    panelOgretmenleri(D).forEach(function (p) { var_[' ' + adAnahtar(p.ad)] = 1; });
    var n = 0;
    ortakTemiz(ortak).forEach(function (t) {
      var ad = sade(t.ad), k = ' ' + adAnahtar(ad);
      if (!ad || var_[k]) return;
      var_[k] = 1;
      D.ogr.push(ad);
      D.ogretmen.push({ ad: ad, brans: metinMi(t.brans) ? t.brans.trim() : '', statu: 'Kadrolu', tel: '' });
      n++;
    });
    return n;
  }

  // "nobet_v1" → the panel's duty record. Returns { hata } or { sayi, gunler, yerler, tablo }.
  function nobetAktar(durum, panelNobet) {
    var plan = kayitMi(durum) && kayitMi(durum.plan) ? durum.plan : null;
    var yerler = kayitMi(durum) && Array.isArray(durum.places) ? durum.places : null;
    if (!plan || !yerler) return { hata: 'Önce programda dağıtım yapın.' };
    if (!kayitMi(panelNobet)) return { hata: 'VEMO nöbet verisi bulunamadı.' };
    var ayar = kayitMi(durum.settings) ? durum.settings : {};
    var gunler = Array.isArray(ayar.days) ? ayar.days.filter(function (g) { return sade(g); }).map(sade) : [];
    if (!Array.isArray(ayar.days) || !gunler.length) gunler = (Array.isArray(panelNobet.gunler) ? panelNobet.gunler : []).filter(metinMi);
    var tablo = {}, yerAdlari = [], sayi = 0;
    Object.keys(plan).forEach(function (k) {
      var m = /^(\d+)\|(\d+)\|(\d+)$/.exec(k);
      var ogretmen = sade(plan[k]);
      if (!m || !ogretmen) return;
      var gi = +m[1], yi = +m[2], slot = +m[3];
      if (gi >= gunler.length || yi >= yerler.length) return;
      var yer = kayitMi(yerler[yi]) && sade(yerler[yi].ad) ? sade(yerler[yi].ad) : 'Yer ' + (yi + 1);
      if (slot > 0) yer += ' (' + (slot + 1) + ')';
      if (yerAdlari.indexOf(yer) < 0) yerAdlari.push(yer);
      tablo[gunler[gi] + '|' + yer] = ogretmen;
      sayi++;
    });
    yerAdlari.sort(function (a, b) { return a.localeCompare(b, 'tr'); });
    return { sayi: sayi, gunler: gunler.slice(), yerler: yerAdlari, tablo: tablo };
  }

  E.adAnahtar = adAnahtar;
  E.panelOgretmenleri = panelOgretmenleri;
  E.paneldenOrtaga = paneldenOrtaga;
  E.ortaktanPanele = ortaktanPanele;
  E.nobetAktar = nobetAktar;
  return E;
})(typeof EK20 !== 'undefined' && EK20 ? EK20 : {});
