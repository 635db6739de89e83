// Duty roster core (4/5): reading a school's existing duty chart (`cizelgeAl`): rows are
// days, columns are places; a cell may hold several names.
(function (NBC) {
  'use strict';

  function hucre(v) { return v === undefined || v === null ? '' : String(v); }
  function satir(rows, r) { return Array.isArray(rows[r]) ? rows[r] : []; }

  function cizelgeAl(rows, days) {
    if (!Array.isArray(rows)) return null;
    days = Array.isArray(days) && days.length ? days : NBC.defaults().days;
    var gunN = days.map(NBC.gunAnahtar);
    // The day a cell names among the duty days: -1 for none, -2 for a day that is not a duty day.
    function gunNo(v) {
      var s = hucre(v).trim();
      if (!s) return -1;
      var k = NBC.gunAnahtar(s);
      var i = gunN.indexOf(k);
      if (i >= 0) return i;
      return OGR.gunBul(s) ? -2 : -1;
    }

    var bas = -1, gunSut = -1, r, c, l;
    for (r = 0; r < Math.min(30, rows.length) && bas < 0; r++) {
      l = satir(rows, r);
      for (c = 0; c < l.length; c++) {
        var n = NBC.norm(l[c]);
        if (n.indexOf('nobet yer') >= 0 || n === 'gun' || n === 'gunler') { bas = r; gunSut = c; break; }
      }
    }
    for (r = 1; r < rows.length && bas < 0; r++) {
      l = satir(rows, r);
      for (c = 0; c < l.length; c++) {
        if (gunN.indexOf(NBC.norm(l[c])) >= 0) { bas = r - 1; gunSut = c; break; }
      }
    }
    if (bas < 0) return null;

    var baslik = satir(rows, bas), mySut = -1, yerSut = [], places = [];
    for (c = 0; c < baslik.length; c++) {
      if (c === gunSut) continue;
      var ad = hucre(baslik[c]).replace(/\s+/g, ' ').trim();
      if (!ad) continue;
      var hn = NBC.norm(ad);
      if (mySut < 0 && (hn.indexOf('idareci') >= 0 || hn.indexOf('mudur') >= 0)) { mySut = c; continue; }
      yerSut.push(c);
      places.push(ad);
    }
    if (!places.length) return null;

    var adlar = places.map(function () { return days.map(function () { return []; }); });
    var my = days.map(function () { return []; });
    var gun = -1;
    for (r = bas + 1; r < rows.length; r++) {
      l = satir(rows, r);
      var g = gunNo(l[gunSut]);
      if (g !== -1) gun = g;
      if (gun < 0) continue;
      if (mySut >= 0 && hucre(l[mySut]).trim()) my[gun].push(hucre(l[mySut]).trim());
      yerSut.forEach(function (sut, pi) {
        hucre(l[sut]).split(/[\r\n;,]+/).forEach(function (x) {
          x = x.replace(/\s+/g, ' ').trim();
          if (x) adlar[pi][gun].push(x);
        });
      });
    }

    var plan = {}, farkli = [], gorulen = new Set();
    var yerler = places.map(function (ad, pi) {
      var adet = 0;
      adlar[pi].forEach(function (x) { adet = Math.max(adet, x.length); });
      var gunAdet = adlar[pi].map(function (x) { return x.length === adet ? '' : x.length; });
      adlar[pi].forEach(function (x, di) {
        x.forEach(function (a, j) {
          plan[di + '|' + pi + '|' + j] = a;
          if (!gorulen.has(a)) { gorulen.add(a); farkli.push(a); }
        });
      });
      return { ad: ad, devre: 'tam', adet: adet, gunAdet: gunAdet, agirlik: 1 };
    });
    return { places: yerler, plan: plan, my: my.map(function (x) { return x.join(', '); }), adlar: farkli };
  }

  NBC.cizelgeAl = cizelgeAl;
})(NBC);
