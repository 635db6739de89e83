// Duty roster core (3/5): the rotated weeks (`week`), the rule check of a plan (`validate`),
// fairness points (`puanlar`) and the fairness report with its explanations (`adaletRapor`).
(function (NBC) {
  'use strict';

  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var dizi = Array.isArray, sayi = Number, sonlu = isFinite, yazi = String;

  var EPS = NBC.EPS;
  function has(o, k) { return !!o && Object.prototype.hasOwnProperty.call(o, k); }

  // Week w: within each day and shift, the slots' teachers move w positions on.
  function week(st, w) {
    var plan = (st && st.plan) || {};
    var S = NBC.slots(st), P = (st && st.places) || [];
    var x = {};
    w = Math.floor(sayi(w)) || 0;
    if (w <= 0) {
      S.forEach(function (s) { if (has(plan, s.id)) x[s.id] = plan[s.id]; });
      return x;
    }
    var gruplar = new Map();
    S.forEach(function (s) {
      var k = s.di + '|' + NBC.devre(P[s.pi]);
      if (!gruplar.has(k)) gruplar.set(k, []);
      gruplar.get(k).push(s);
    });
    gruplar.forEach(function (l) {
      var n = l.length;
      l.forEach(function (s, i) {
        if (has(plan, s.id)) x[l[(i + w) % n].id] = plan[s.id];
      });
    });
    return x;
  }

  function ogretmenDizini(st) {
    var m = new Map();
    ((st && st.teachers) || []).forEach(function (t) {
      if (t && !m.has(NBC.metin(t.ad))) m.set(NBC.metin(t.ad), t);
    });
    return m;
  }

  function validate(st) {
    var plan = (st && st.plan) || {};
    var P = (st && st.places) || [];
    var dizin = ogretmenDizini(st), maxG = NBC.enCokGunluk(st);
    var gunSay = new Map(), toplam = new Map(), l = [];
    NBC.slots(st).forEach(function (s) {
      if (!has(plan, s.id)) return;
      var ad = NBC.metin(plan[s.id]);
      var t = dizin.get(ad);
      if (!t || !ad.trim()) { l.push({ id: s.id, m: ad + ' listede yok' }); return; }
      var r = NBC.why(t, s.day, s.di, P[s.pi], st, 2);
      if (r) l.push({ id: s.id, m: ad + ': ' + r });
      var k = ad + '\u0000' + s.di;
      gunSay.set(k, (gunSay.get(k) || 0) + 1);
      if (gunSay.get(k) > maxG) l.push({ id: s.id, m: ad + ' aynı gün birden çok nöbette' });
      toplam.set(ad, (toplam.get(ad) || 0) + 1);
      if (toplam.get(ad) > NBC.enCok(st, t, 99)) l.push({ id: s.id, m: ad + ' en çok nöbet sınırını aşıyor' });
    });
    return l;
  }

  function puanlar(st, plan) {
    plan = plan || (st && st.plan) || {};
    var m = Object.create(null);
    function kayit(ad) {
      if (!m[ad]) m[ad] = { n: 0, zg: 0, zy: 0, p: 0 };
      return m[ad];
    }
    ((st && st.teachers) || []).forEach(function (t) { if (t && NBC.metin(t.ad).trim()) kayit(NBC.metin(t.ad)); });
    NBC.slots(st).forEach(function (s) {
      if (!has(plan, s.id)) return;
      var r = kayit(NBC.metin(plan[s.id]));
      var g = NBC.gw(st, s.di), y = NBC.pw(st, s.pi);
      r.n++;
      if (g > 1 + EPS) r.zg++;
      if (y > 1 + EPS) r.zy++;
      r.p += g * y;
    });
    return m;
  }

  // The teacher's constraints, as the fairness table lists them.
  function kisitlar(st, t, n) {
    var l = [], D = NBC.gunler(st);
    var u = NBC.uygunGunSayisi(st, t);
    if (u < D.length) l.push('yalnızca ' + u + ' gün uygun');
    if (t.sabahYok) l.push('sabah erken gelemez');
    if (t.ogleYok) l.push('öğleden sonra gelemez');
    var m = NBC.enCok(st, t, 0);
    if (m && n >= m) l.push('en çok ' + m + ' nöbet sınırı');
    var g = dizi(t.gelemez) ? t.gelemez : NBC.metin(t.gelemez).split(',');
    g = g.map(function (x) { return NBC.metin(x).trim(); }).filter(Boolean);
    if (g.length) l.push('gelemez: ' + g.join(', '));
    return l;
  }

  function adaletRapor(st) {
    var plan = (st && st.plan) || {};
    var havuz = NBC.havuz(st), pu = puanlar(st, plan);
    // An empty pool has nothing to compare: an empty report, never NaN.
    if (!havuz.length) return { rows: [], ort: 0, min: 0, max: 0, fark: 0, aciklama: [] };
    var gorulen = new Set(), rows = [];
    havuz.forEach(function (t) {
      var ad = NBC.metin(t.ad);
      if (gorulen.has(ad)) return;
      gorulen.add(ad);
      var r = pu[ad];
      rows.push({ ad: ad, n: r.n, zg: r.zg, zy: r.zy, p: r.p, neden: kisitlar(st, t, r.n) });
    });
    var top = 0, en = Infinity, ek = -Infinity;
    rows.forEach(function (r) { top += r.p; en = Math.min(en, r.p); ek = Math.max(ek, r.p); });
    var ort = top / rows.length;
    rows.forEach(function (r) { r.fark = NBC.yuvarla(r.p - ort); });
    var S = NBC.slots(st), dolu = 0, wmax = 0;
    S.forEach(function (s) {
      if (has(plan, s.id)) dolu++;
      wmax = Math.max(wmax, NBC.slotW(st, s));
    });
    var fark = ek - en, aciklama = [];
    if (dolu < rows.length && en < EPS) {
      aciklama.push('Nöbet yeri sayısı (' + dolu + ') uygun öğretmen sayısından (' + rows.length + ') az; bazı öğretmenler bu hafta nöbet tutmuyor. '
        + 'Bu durumda fark kaçınılmazdır; dönem içinde sırayla değiştirerek dengeleyebilirsiniz.');
    } else if (fark > wmax + EPS) {
      rows.forEach(function (r) {
        if (r.p < ort - wmax / 2 - EPS && r.neden.length) aciklama.push(r.ad + ' ortalamanın altında kaldı: ' + r.neden.join('; ') + '.');
      });
      if (!aciklama.length) aciklama.push('Uygun öğretmen sayısı bazı gün ve yerlerde dar; kurallar bozulmadan daha dengeli dağıtılamadı.');
    } else if (fark > EPS) {
      aciklama.push('Fark en fazla bir nöbetin ağırlığı kadar (' + fark.toFixed(2) + '); toplam puan herkese tam bölünemediği için bu kadar fark kaçınılmaz.');
    }
    rows.forEach(function (r) { r.p = NBC.yuvarla(r.p); });
    return { rows: rows, ort: NBC.yuvarla(ort), min: NBC.yuvarla(en), max: NBC.yuvarla(ek), fark: NBC.yuvarla(fark), aciklama: aciklama };
  }

  NBC.week = week;
  NBC.validate = validate;
  NBC.puanlar = puanlar;
  NBC.kisitlar = kisitlar;
  NBC.adaletRapor = adaletRapor;
})(NBC);
