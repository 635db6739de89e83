// Make-up exam core (3/5): last year's program (teachers, commission pairs, practical types and
// branches), the approval chart in the school's layout and the e-Okul entry order of scores.
(function (SSC) {
  'use strict';

  var norm = SSC.norm, kirp = SSC.kirp, metin = SSC.metin;

  var ONAY_COLS = ['SIRA NO', 'SINAV TARİHİ', 'SINAV SAATİ', 'DERSİN ADI', 'SINIFI', 'BRANŞI / ALANI', 'SINAV ŞEKLİ',
    'SINAV TÜRÜ', 'KOMİSYON ÜYELERİ', 'GÖZETMENLER', 'ÖĞRENCİ SAYISI', 'AÇIKLAMA'];
  // The first width is that of the empty leading column.
  var ONAY_WCH = [3.17, 4.5, 20.67, 9.17, 25, 6.67, 10.33, 13.67, 13.83, 24.5, 24.5, 8.17, 12.17];

  function bosluk(s) { return metin(s).replace(/\s+/g, ' ').trim(); }

  function adlar(h) {
    return metin(h).split(/\s*-\s*|\r?\n|\r|\/|,/).map(bosluk).filter(Boolean);
  }

  function oncekiAl(satirlar) {
    var l = Array.isArray(satirlar) ? satirlar : [];
    var bas = -1, dersC = -1, komC = -1;
    for (var r = 0; r < Math.min(15, l.length) && bas < 0; r++) {
      var n = (Array.isArray(l[r]) ? l[r] : []).map(norm);
      var d = -1, k = -1;
      n.forEach(function (h, c) {
        if (d < 0 && (h.indexOf('dersin adi') >= 0 || h.indexOf('ders adi') >= 0)) d = c;
        if (k < 0 && h.indexOf('komisyon') >= 0) k = c;
      });
      if (d >= 0 && k >= 0) { bas = r; dersC = d; komC = k; }
    }
    if (bas < 0) return null;
    var hn = l[bas].map(norm);
    function sutun(f) { for (var c = 0; c < hn.length; c++) if (f(hn[c])) return c; return -1; }
    var sinifC = sutun(function (h) { return h === 'sinif' || h === 'sinifi'; });
    var bransC = sutun(function (h) { return h.indexOf('brans') >= 0 || h.indexOf('alan') >= 0; });
    var gozC = sutun(function (h) { return h.indexOf('gozetmen') >= 0 || h.indexOf('gozcu') >= 0; });
    var sekilC = sutun(function (h) { return h.indexOf('sekli') >= 0; });
    var teachers = [], bilinen = {}, pairs = {}, tur = {}, brans = {};
    function ogretmen(ad, br) {
      var n = norm(ad);
      if (!n || bilinen[n]) return;
      bilinen[n] = true;
      teachers.push({ ad: ad, brans: br, gunler: [], saatler: {} });
    }
    for (r = bas + 1; r < l.length; r++) {
      var s = Array.isArray(l[r]) ? l[r] : [];
      var ders = bosluk(s[dersC]);
      if (!ders) continue;
      var nd = norm(ders);
      var br = bransC >= 0 ? bosluk(s[bransC]) : '';
      var kom = adlar(s[komC]);
      kom.forEach(function (ad) { ogretmen(ad, br); });
      if (gozC >= 0) adlar(s[gozC]).forEach(function (ad) { ogretmen(ad, ''); });
      if (kom.length) {
        // "9, 10" on the chart and "9,10" in an exam's grades are the same grades.
        var duzey = sinifC >= 0 ? metin(s[sinifC]).replace(/\s+/g, '') : '';
        pairs[nd + '|' + duzey] = kom;
        if (!Object.prototype.hasOwnProperty.call(pairs, nd)) pairs[nd] = kom;
      }
      if (sekilC >= 0 && /uygula/i.test(metin(s[sekilC]))) tur[nd] = 'Uygulamalı';
      if (br) brans[nd] = br;
    }
    return { teachers: teachers, pairs: pairs, tur: tur, brans: brans };
  }

  // ---- Approval chart ------------------------------------------------------------------

  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];

  function tarihParca(g) {
    var m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(kirp(g));
    return m ? { y: +m[1], a: +m[2], g: +m[3] } : null;
  }
  // Spreadsheet day number: days since 1899-12-30.
  function tarihSeri(g) {
    var p = tarihParca(g);
    return p ? Math.round(Date.UTC(p.y, p.a - 1, p.g) / 86400000) + 25569 : null;
  }
  function saatKesir(s) {
    var m = /^(\d{1,2})[:.](\d{2})$/.exec(kirp(s));
    return m ? (Number(m[1]) * 60 + Number(m[2])) / 1440 : null;
  }
  function tarihYaz(g) {
    var p = tarihParca(g);
    return p ? String(p.g).padStart(2, '0') + '.' + String(p.a).padStart(2, '0') + '.' + p.y : '……';
  }
  // "1 Şubat 2027 Pazartesi"
  function tarihUzun(g) {
    var p = tarihParca(g);
    return p ? p.g + ' ' + AYLAR[p.a - 1] + ' ' + p.y + ' ' + SSC.ogr().gunAdi(g) : '……';
  }

  function onayBaslik(durum) {
    var a = (durum && durum.settings) || {};
    return kirp(a.ogretimYili) + ' EĞİTİM - ÖĞRETİM YILI ' + SSC.trBuyuk(kirp(a.donem)) + ' DÖNEMİ SORUMLULUK SINAV PROGRAMI';
  }

  function yerlesenler(durum) {
    var plan = (durum && durum.plan) || {};
    var oturumlar = SSC.sessionsFrom(durum && durum.settings);
    return ((durum && durum.exams) || []).filter(function (s) {
      var e = plan[s.id];
      return e && typeof e.ses === 'number' && oturumlar[e.ses];
    }).map(function (s) { return { s: s, e: plan[s.id], o: oturumlar[plan[s.id].ses] }; });
  }

  function ilkDuzey(s) { var n = parseInt((s.levels || [])[0], 10); return isNaN(n) ? Infinity : n; }

  function onayRows(durum) {
    return yerlesenler(durum).sort(function (x, y) {
      return x.e.ses - y.e.ses || ilkDuzey(x.s) - ilkDuzey(y.s) || SSC.trSirala(x.s.ders, y.s.ders);
    }).map(function (x, i) {
      return {
        sira: i + 1, id: x.s.id, tarih: x.o.gun, saat: x.o.saat, ders: SSC.trBuyuk(x.s.ders), sinif: (x.s.levels || []).join(', '),
        brans: SSC.trBuyuk(x.s.brans), sekli: x.s.tur === 'Uygulamalı' ? 'UYGULAMA + YAZILI' : 'YAZILI', tur: 'SORUMLULUK',
        komisyon: (x.e.komisyon || []).join('-'), gozcu: (x.e.gozcu || []).join('-'), sayi: (x.s.st || []).length,
        aciklama: metin(x.s.aciklama),
      };
    });
  }

  function onayAoa(durum) {
    var a = (durum && durum.settings) || {};
    var aoa = [['', onayBaslik(durum)], [''].concat(ONAY_COLS)];
    onayRows(durum).forEach(function (r) {
      var seri = tarihSeri(r.tarih), kesir = saatKesir(r.saat);
      var sinif = /^\d+$/.test(r.sinif) ? Number(r.sinif) : r.sinif;
      aoa.push(['', r.sira,
        seri === null ? r.tarih : { t: 'n', v: seri, z: 'dddd, mmmm dd, yyyy' },
        kesir === null ? r.saat : { t: 'n', v: kesir, z: 'h:mm' },
        r.ders, sinif, r.brans, r.sekli, r.tur, r.komisyon, r.gozcu, r.sayi, r.aciklama]);
    });
    aoa.push([]);
    function imza(sol, sag) {
      var r = ['', '', '', '', '', '', '', '', '', ''];
      r[6] = sol; r[9] = sag;
      return r;
    }
    aoa.push(imza(kirp(a.onaySol), kirp(a.onaySag)));
    aoa.push(imza(kirp(a.onaySolUnvan) || 'Müdür Yardımcısı', kirp(a.onaySagUnvan) || 'Okul Müdürü'));
    return aoa;
  }

  // ---- e-Okul entry order ----------------------------------------------------------------

  function durumu(p, gecme) {
    if (p === '' || p === undefined || p === null) return '';
    if (String(p).toUpperCase() === 'G') return 'Girmedi';
    return Number(p) >= gecme ? 'Başarılı' : 'Başarısız';
  }

  function eokulList(durum) {
    var ayar = SSC.ayarlar(durum && durum.settings);
    var puan = (durum && durum.puan) || {};
    var satirlar = (durum && durum.rows) || [];
    var ogr = {};
    satirlar.forEach(function (r) { var no = kirp(r.okulNo); (ogr['#' + no] = ogr['#' + no] || []).push(r); });
    var liste = [];
    ((durum && durum.exams) || []).forEach(function (s) {
      var nd = norm(s.ders);
      (s.st || []).forEach(function (no) {
        var kendi = ogr['#' + no] || [];
        var es = kendi.filter(function (r) {
          return norm(r.ders) === nd && (s.levels || []).indexOf(kirp(r.dersSinif)) >= 0;
        })[0];
        var o = es || kendi[0] || {};
        var p = Object.prototype.hasOwnProperty.call(puan, s.id + '|' + no) ? metin(puan[s.id + '|' + no]) : '';
        liste.push({
          id: s.id, okulNo: no, ad: metin(o.ad), sinif: metin(o.sinif), ders: s.ders,
          duzey: es ? kirp(es.dersSinif) : metin((s.levels || [])[0]), puan: p, durum: durumu(p, ayar.gecme),
        });
      });
    });
    return liste.sort(function (x, y) {
      return SSC.trSirala(x.sinif, y.sinif) || (Number(x.okulNo) - Number(y.okulNo)) || SSC.trSirala(x.okulNo, y.okulNo) || SSC.trSirala(x.ders, y.ders);
    });
  }

  SSC.ONAY_COLS = ONAY_COLS;
  SSC.ONAY_WCH = ONAY_WCH;
  SSC.AYLAR = AYLAR;
  SSC.adlar = adlar;
  SSC.oncekiAl = oncekiAl;
  SSC.tarihSeri = tarihSeri;
  SSC.saatKesir = saatKesir;
  SSC.tarihYaz = tarihYaz;
  SSC.tarihUzun = tarihUzun;
  SSC.onayBaslik = onayBaslik;
  SSC.onayRows = onayRows;
  SSC.onayAoa = onayAoa;
  SSC.yerlesenler = yerlesenler;
  SSC.durumu = durumu;
  SSC.eokulList = eokulList;
})(SSC);
