// Sociometry, "Kimdir Bu?" and the risk map (RHB): the student box, names in reports, choices
// counted and weighed, mutual pairs, statuses, trait counts, risk areas and the sociogram's
// geometry. Pure: no page, no storage.
var RHB = (function (R) {
  'use strict';

  var ALANLAR = [
    ['dev', 'Devamsızlık'], ['bas', 'Akademik güçlük'], ['uyum', 'Uyum / davranış güçlüğü'],
    ['akm', 'Akran zorbalığına maruz kalma'], ['aku', 'Akran zorbalığı uygulama'], ['aile', 'Aile içi güçlük'],
    ['eko', 'Ekonomik güçlük'], ['sag', 'Süreğen sağlık sorunu'], ['izo', 'Sosyal yalnızlık'],
    ['terk', 'Okulu bırakma riski'], ['tek', 'Teknoloji / ekran bağımlılığı belirtisi'], ['dig', 'Diğer']
  ];
  var COK = 'Çok seçilen', HIC = 'Hiç seçilmeyen', AZ = 'Az seçilen', OLUMSUZ = 'Olumsuz tercihte öne çıkan';

  function str(v) { return v == null || typeof v === 'object' ? '' : String(v); }
  function tek(s) { return str(s).replace(/\s+/g, ' ').trim(); }
  function uye(o, k) { return o && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k) ? o[k] : undefined; }

  // Student box: one per line; a leading number of 1–6 digits before a separator is the school number.
  function ogrenciler(liste) {
    return str(liste).split(/\r\n?|\n/).map(tek).filter(Boolean).map(function (s) {
      var m = /^(\d{1,6})(?:[.):;,\-–]\s*|\s+)(\S.*)$/.exec(s);
      return m ? { no: m[1], ad: m[2].trim() } : { no: '', ad: s };
    });
  }

  function basHarf(ad) {
    return tek(ad).split(' ').filter(Boolean).map(function (w) { return TALA.U(String.fromCodePoint(w.codePointAt(0))) + '.'; }).join('');
  }
  // A student in a report: initials or the full name, with the school number when known.
  function goster(o, bas) {
    var ad = bas ? basHarf(o.ad) : tek(o.ad);
    return o.no ? ad + ' (' + o.no + ')' : ad;
  }

  function kSay(k) {
    var n = Math.round(Number(k));
    if (!isFinite(n)) n = 3;
    return Math.max(1, Math.min(5, n));
  }
  function esik(k) { return Math.max(3, Math.ceil(1.7 * kSay(k))); }

  function gecerli(j, i, n) {
    if (j === '' || j == null || typeof j === 'boolean') return false;
    j = Number(j);
    return Math.floor(j) === j && j >= 0 && j < n && j !== i;
  }

  // The valid choices of student i, at most k, each chosen student once.
  function secimleri(sec, i, n, k) {
    var l = uye(sec, String(i)), out = [];
    if (!Array.isArray(l)) return out;
    for (var r = 0; r < l.length && r < k; r++) {
      if (gecerli(l[r], i, n) && out.indexOf(Number(l[r])) < 0) out.push(Number(l[r]));
    }
    return out;
  }
  // Positions kept: the r-th entry keeps its weight k − r even after an empty or invalid one.
  function konumlar(sec, i, n, k) {
    var l = uye(sec, String(i)), out = [], gor = [];
    if (!Array.isArray(l)) return out;
    for (var r = 0; r < l.length && r < k; r++) {
      if (!gecerli(l[r], i, n)) continue;
      var j = Number(l[r]);
      if (gor.indexOf(j) >= 0) continue;
      gor.push(j);
      out.push([j, r]);
    }
    return out;
  }

  // Sociometry of n students: counts, points, first choices, negative counts, mutual pairs, statuses.
  function hesapla(n, sec, osec, k) {
    k = kSay(k);
    var s = { k: k, esik: esik(k), sayi: [], puan: [], ilk: [], olumsuz: [], secen: 0, karsilikli: [], durum: [], olumsuzVar: false };
    for (var i = 0; i < n; i++) { s.sayi.push(0); s.puan.push(0); s.ilk.push(0); s.olumsuz.push(0); }
    var liste = [];
    for (i = 0; i < n; i++) {
      var kl = konumlar(sec, i, n, k);
      liste.push(kl.map(function (x) { return x[0]; }));
      if (kl.length) s.secen++;
      kl.forEach(function (x) {
        s.sayi[x[0]]++;
        s.puan[x[0]] += k - x[1];
        if (x[1] === 0) s.ilk[x[0]]++;
      });
      var o = uye(osec, String(i));
      if (gecerli(o, i, n)) { s.olumsuz[Number(o)]++; s.olumsuzVar = true; }
    }
    for (var a = 0; a < n; a++) {
      for (var b = a + 1; b < n; b++) if (liste[a].indexOf(b) >= 0 && liste[b].indexOf(a) >= 0) s.karsilikli.push([a, b]);
    }
    s.secimler = liste;
    for (i = 0; i < n; i++) {
      var d = [];
      if (s.sayi[i] >= s.esik) d.push(COK);
      else if (s.sayi[i] === 0) d.push(HIC);
      else if (s.sayi[i] === 1) d.push(AZ);
      if (s.olumsuz[i] >= 3) d.push(OLUMSUZ);
      s.durum.push(d.join('; '));
    }
    s.karsilikliSayi = s.sayi.map(function (x, i) {
      return s.karsilikli.filter(function (p) { return p[0] === i || p[1] === i; }).length;
    });
    return s;
  }

  // Traits, one per line; "(-)" in front marks a negative one.
  function ozellikler(oz) {
    return str(oz).split(/\r\n?|\n/).map(tek).filter(Boolean).map(function (s) {
      var m = /^\(-\)\s*(.*)$/.exec(s);
      return m ? { ad: m[1].trim(), olumsuz: true } : { ad: s, olumsuz: false };
    }).filter(function (t) { return t.ad; });
  }

  function adet(v) { var x = Math.floor(Number(v)); return isFinite(x) && x > 0 ? Math.min(x, 999) : 0; }

  // "Kimdir Bu?": per student and trait the count, the positive and the negative sums.
  function kimdir(n, oz, kim) {
    var t = ozellikler(oz), sonuc = { ozellik: t, sayi: [], arti: [], eksi: [] };
    for (var i = 0; i < n; i++) {
      var satir = uye(kim, String(i)), a = 0, e = 0;
      var say = t.map(function (x, j) {
        var v = adet(uye(satir, String(j)));
        if (x.olumsuz) e += v; else a += v;
        return v;
      });
      sonuc.sayi.push(say);
      sonuc.arti.push(a);
      sonuc.eksi.push(e);
    }
    return sonuc;
  }

  // Highlights: the five most named for each positive trait, those named twice or more for each
  // negative trait (highest first), and the students nobody named.
  function oneCikanlar(kd) {
    var n = kd.sayi.length;
    var ozellik = kd.ozellik.map(function (t, j) {
      var l = [];
      for (var i = 0; i < n; i++) if (kd.sayi[i][j] >= (t.olumsuz ? 2 : 1)) l.push(i);
      l.sort(function (a, b) { return kd.sayi[b][j] - kd.sayi[a][j] || a - b; });
      return { ozellik: t, ogrenci: t.olumsuz ? l : l.slice(0, 5) };
    });
    var hic = [];
    for (var i = 0; i < n; i++) if (!kd.arti[i] && !kd.eksi[i]) hic.push(i);
    return { ozellik: ozellik, hic: hic };
  }

  // Risk map: per area the students marked, per student the areas (only true marks count).
  function risk(n, r) {
    var alan = ALANLAR.map(function (a) { return { k: a[0], ad: a[1], ogrenci: [] }; });
    var ogr = [];
    for (var i = 0; i < n; i++) {
      var m = uye(r, String(i)), l = [];
      alan.forEach(function (a) { if (uye(m, a.k) === true) { a.ogrenci.push(i); l.push(a.k); } });
      ogr.push(l);
    }
    var sira = [];
    for (i = 0; i < n; i++) if (ogr[i].length) sira.push(i);
    sira.sort(function (a, b) { return ogr[b].length - ogr[a].length || a - b; });
    return { alan: alan, ogrenci: ogr, sira: sira };
  }

  var RENK = {};
  RENK[COK] = '#ffd54f';
  RENK[HIC] = '#ef9a9a';
  RENK[AZ] = '#ffe0b2';

  // Sociogram of 900 × 900: nodes on rings (most chosen near the centre) and the lines between them.
  // Null for fewer than two students.
  function sosyogram(n, s, tumu) {
    if (n < 2) return null;
    var enCok = Math.max(1, Math.max.apply(null, s.sayi));
    var dugum = [];
    for (var i = 0; i < n; i++) {
      var aci = i / n * 2 * Math.PI, r = 90 + (1 - s.sayi[i] / enCok) * 300;
      var d = s.durum[i].split('; ')[0];
      dugum.push({
        i: i, x: 450 + r * Math.sin(aci), y: 450 - r * Math.cos(aci),
        renk: RENK[d] || '#c8e6c9', olumsuz: s.durum[i].indexOf(OLUMSUZ) >= 0
      });
    }
    var cizgi = [];
    s.karsilikli.forEach(function (p) { cizgi.push({ tur: 'karsilikli', a: p[0], b: p[1] }); });
    function karsi(a, b) { return s.karsilikli.some(function (p) { return (p[0] === a && p[1] === b) || (p[0] === b && p[1] === a); }); }
    s.secimler.forEach(function (l, a) {
      l.forEach(function (b, r) {
        if (karsi(a, b)) return;
        if (r === 0) cizgi.push({ tur: 'ilk', a: a, b: b });
        else if (tumu) cizgi.push({ tur: 'sonraki', a: a, b: b });
      });
    });
    cizgi.forEach(function (c) {
      var p = dugum[c.a], q = dugum[c.b], dx = q.x - p.x, dy = q.y - p.y, u = Math.sqrt(dx * dx + dy * dy) || 1;
      var kis = c.tur === 'karsilikli' ? 0 : Math.min(24, u / 2 - 1);
      c.x1 = p.x + dx / u * kis; c.y1 = p.y + dy / u * kis;
      c.x2 = q.x - dx / u * kis; c.y2 = q.y - dy / u * kis;
    });
    return { dugum: dugum, cizgi: cizgi, halka: [90, 240, 390] };
  }

  R.ALANLAR = ALANLAR;
  R.DURUM = { COK: COK, HIC: HIC, AZ: AZ, OLUMSUZ: OLUMSUZ };
  R.ogrenciler = ogrenciler;
  R.basHarf = basHarf;
  R.goster = goster;
  R.kSay = kSay;
  R.esik = esik;
  R.secimleri = secimleri;
  R.hesapla = hesapla;
  R.ozellikler = ozellikler;
  R.kimdir = kimdir;
  R.oneCikanlar = oneCikanlar;
  R.risk = risk;
  R.sosyogram = sosyogram;
  return R;
})(typeof RHB !== 'undefined' && RHB ? RHB : {});
