// Timetable core: reading typed day lists and period lists as a vice-principal writes them
// ("Pzt Sal", "Pzt-Cum", "Cuma: 6–8", "Cuma: tüm gün"). Whatever is not understood is
// returned with the result, never dropped: the page marks it and the pre-check names it.
(function (DPC) {
  'use strict';

  var TIRE = /\s*[-–—]\s*/g;
  var TUM_GUN = ['tum gun', 'tumu', 'hepsi', 'tam gun', 'butun gun'];

  function metin(v) { return v === undefined || v === null ? '' : String(v); }

  // Day list → { gunler: day names in the order typed (ranges expanded), tanimsiz: words that are no day }.
  function gunCoz(v) {
    var O = DPC.OGR, gunler = [], tanimsiz = [];
    function ekle(g) { if (gunler.indexOf(g) < 0) gunler.push(g); }
    (Array.isArray(v) ? v.map(metin) : [metin(v)]).forEach(function (parca) {
      parca.replace(TIRE, '-').split(/[,;/\s]+/).forEach(function (tok) {
        if (!tok) return;
        var iki = tok.split('-');
        if (iki.length === 2 && iki[0] && iki[1]) {
          var a = O.GUN.indexOf(O.gunBul(iki[0])), b = O.GUN.indexOf(O.gunBul(iki[1]));
          if (a >= 0 && b >= a) { for (var i = a; i <= b; i++) ekle(O.GUN[i]); return; }
        }
        var g = O.gunBul(tok);
        if (g) ekle(g);
        else if (tanimsiz.indexOf(tok) < 0) tanimsiz.push(tok);
      });
    });
    return { gunler: gunler, tanimsiz: tanimsiz };
  }

  // Period list ("1-3, 7", "6–8", "tüm gün") → { saatler, hata }; P bounds the periods.
  function saatListesi(v, P) {
    var t = metin(v).trim(), out = [];
    P = Number(P) > 0 ? Number(P) : 24;
    if (TUM_GUN.indexOf(DPC.norm(t)) >= 0) {
      for (var h = 1; h <= P; h++) out.push(h);
      return { saatler: out, hata: '' };
    }
    var toks = t.replace(TIRE, '-').split(/[,\s]+/).filter(Boolean);
    for (var i = 0; i < toks.length; i++) {
      var m = /^(\d+)(?:-(\d+))?$/.exec(toks[i]);
      var a = m ? Number(m[1]) : 0, b = m ? Number(m[2] || m[1]) : 0;
      if (!m || a < 1 || b < a || b > P) return { saatler: [], hata: 'Anlaşılamayan ders saati: ' + toks[i] + ' (1–' + P + ' arası yazın, ör. 6-8)' };
      for (var x = a; x <= b; x++) if (out.indexOf(x) < 0) out.push(x);
    }
    if (!out.length) return { saatler: [], hata: 'Ders saati yazılmamış (ör. 6-8 ya da tüm gün)' };
    return { saatler: out, hata: '' };
  }

  // Closed periods ("Pzt:1-3; Cuma: tüm gün") → { saatler: { day: periods }, hata }.
  function kapaliCoz(v, P) {
    var sonuc = {}, t = metin(v).trim();
    if (!t) return { saatler: sonuc, hata: '' };
    var parcalar = t.split(/[;\n]+/).map(function (x) { return x.trim(); }).filter(Boolean);
    for (var i = 0; i < parcalar.length; i++) {
      var k = parcalar[i].indexOf(':');
      if (k < 0) return { saatler: {}, hata: 'Gün ile saatleri iki nokta ayırmalı: ' + parcalar[i] + ' (ör. Cuma: 6-8)' };
      var g = gunCoz(parcalar[i].slice(0, k));
      if (g.tanimsiz.length) return { saatler: {}, hata: 'Tanınmayan gün: ' + g.tanimsiz.join(', ') };
      if (!g.gunler.length) return { saatler: {}, hata: 'Gün yazılmamış: ' + parcalar[i] };
      var l = saatListesi(parcalar[i].slice(k + 1), P);
      if (l.hata) return { saatler: {}, hata: l.hata };
      g.gunler.forEach(function (gun) {
        var eski = sonuc[gun] || [];
        l.saatler.forEach(function (h) { if (eski.indexOf(h) < 0) eski.push(h); });
        sonuc[gun] = eski.sort(function (x, y) { return x - y; });
      });
    }
    return { saatler: sonuc, hata: '' };
  }

  DPC.gunCoz = gunCoz;
  DPC.saatListesi = saatListesi;
  DPC.kapaliCoz = kapaliCoz;
})(DPC);
