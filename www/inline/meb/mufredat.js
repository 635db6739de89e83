// Curriculum lookups shared by the annual plan and the exam tools: course display names,
// the order of grades in lists, and the one entry of a course and grade.
var MUF = (function () {
  'use strict';

  var SIRA = ['1', '2', '3', '4', '5', '6', '7', '8', 'Ortaokul seçmeli', 'Hazırlık', '9', '10', '11', '12', 'Lise seçmeli'];
  var HARF = 'A-Za-z0-9ÇĞİÖŞÜçğıöşüÂÎÛâîû';
  var DERSI = new RegExp('\\sDersi(?![' + HARF + '])');

  // "Ortaokul Matematik Dersi" → "Matematik"; "Yaşayan Dil ve Lehçeler Dersi (Lazca)" keeps "(Lazca)".
  function dersAdi(d) {
    return String(d || '').replace(/^\s*(Ortaokul|İlkokul)\s+/, '').replace(DERSI, '').replace(/\s+/g, ' ').trim();
  }

  // Known grades in school order; other labels (vocational "10-12", "Seçmeli" …) after them.
  function sinifSira(s) {
    var i = SIRA.indexOf(String(s));
    return i < 0 ? SIRA.length : i;
  }

  function trKarsilastir(a, b) { return String(a).localeCompare(String(b), 'tr'); }

  function sinifSirala(liste) {
    return liste.slice().sort(function (a, b) { return sinifSira(a) - sinifSira(b) || trKarsilastir(a, b); });
  }

  function tekil(dizi) {
    var gorulen = {};
    return dizi.filter(function (x) {
      if (Object.prototype.hasOwnProperty.call(gorulen, x)) return false;
      gorulen[x] = true;
      return true;
    });
  }

  // Distinct grades of a course list, in school order.
  function siniflar(liste) {
    return sinifSirala(tekil((liste || []).map(function (e) { return String(e.s); })));
  }

  // Distinct display names, optionally of one grade, in Turkish order.
  function dersler(liste, sinif) {
    var secili = (liste || []).filter(function (e) { return sinif === undefined || sinif === null || sinif === '' || String(e.s) === String(sinif); });
    return tekil(secili.map(function (e) { return dersAdi(e.d); })).sort(trKarsilastir);
  }

  // The entry of a course (published or display name) and grade; among weekly-hours variants
  // the one matching the plan's hours wins, else the first.
  function bul(liste, ders, sinif, saat) {
    var ad = dersAdi(ders);
    var uyan = (liste || []).filter(function (e) {
      return String(e.s) === String(sinif) && (e.d === ders || dersAdi(e.d) === ad);
    });
    if (!uyan.length) return null;
    if (saat !== undefined && saat !== null && saat !== '') {
      var n = Number(saat);
      for (var i = 0; i < uyan.length; i++) if (Number(uyan[i].saatlik) === n) return uyan[i];
    }
    return uyan[0];
  }

  return { dersAdi: dersAdi, sinifSira: sinifSira, sinifSirala: sinifSirala, siniflar: siniflar, dersler: dersler, bul: bul };
})();
