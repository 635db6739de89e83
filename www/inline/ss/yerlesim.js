// Make-up exam core (2/5): exam slots, rooms, proctors, teacher availability, commission
// choice, the scheduler with random restarts, its lower bound, validation and manual moves.
(function (SSC) {
  'use strict';

  var norm = SSC.norm, kirp = SSC.kirp;
  // Local aliases: global lookups are slow in some hosts (vm contexts) and these run hot.
  var Sayi = Number, sonlu = isFinite, M = Math, Kume = Set;

  // 32-bit xorshift; the middle shift is arithmetic on the signed value.
  function rastgele(tohum) {
    var x = (Number(tohum) >>> 0) | 0;
    if (x === 0) x = 1;
    return function () {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      return (x >>> 0) / 4294967296;
    };
  }

  function sessionsFrom(ayar) {
    var a = SSC.ayarlar(ayar);
    var l = [];
    a.days.forEach(function (g) {
      a.times.forEach(function (s) {
        l.push({ gun: g, saat: s, id: g + ' ' + s, gunAdi: SSC.ogr().gunAdi(g) });
      });
    });
    return l;
  }

  function kumeMi(x) { return x && typeof x.has === 'function'; }
  function icinde(kume, ad) {
    if (!kume) return false;
    return kumeMi(kume) ? kume.has(ad) : kume.indexOf(ad) >= 0;
  }
  function kapasite(o) { var n = Sayi(o && o.kapasite); return sonlu(n) && n > 0 ? n : 0; }

  function pickRooms(sinav, salonlar, dolu) {
    var n = (sinav.st || []).length;
    var bos = (salonlar || []).filter(function (o) { return o && kirp(o.ad) && !icinde(dolu, o.ad); });
    var havuz = sinav.tur === 'Uygulamalı'
      ? bos.filter(function (o) { return o.atolye; })
      : bos.filter(function (o) { return !o.atolye; }).concat(bos.filter(function (o) { return o.atolye; }));
    if (!havuz.length) return null;
    var sirali = havuz.map(function (o, i) { return { o: o, i: i }; }).sort(function (a, b) {
      return kapasite(b.o) - kapasite(a.o) || a.i - b.i;
    }).map(function (x) { return x.o; });
    var tek = null;
    sirali.forEach(function (o) { if (kapasite(o) >= n && (!tek || kapasite(o) < kapasite(tek))) tek = o; });
    if (tek) return [tek.ad];
    var secilen = [], top = 0;
    for (var i = 0; i < sirali.length && top < n; i++) {
      if (!kapasite(sirali[i])) break;
      secilen.push(sirali[i].ad);
      top += kapasite(sirali[i]);
    }
    return top >= n ? secilen : null;
  }

  function needProctors(sinav, r, b) {
    var a = (b || SSC.baglam()).ayar;
    var n = (sinav.st || []).length;
    if (a.gozcuMod === 'yonetmelik') return n > a.gozcuEsik || r > 1 ? r : 0;
    return M.max(a.gozetmenMin, M.ceil(n / a.gozetmenKisi), r > 1 ? r : 0);
  }

  function mesgulMu(t, ses) {
    var m = t && t.mesgul;
    if (!Array.isArray(m)) return false;
    for (var i = 0; i < m.length; i++) if (kirp(m[i]) === ses.id) return true;
    return false;
  }

  function musait(t, ses, b) {
    var a = (b || SSC.baglam()).ayar;
    var r = SSC.ogr().musait(t, ses.gunAdi, ses.saat, a.sinavSure, a.zil, a.dersDk);
    if (r) return r;
    return mesgulMu(t, ses) ? 'müsait değil olarak işaretli' : '';
  }

  // Availability through the context's table when the scheduler made one (teacher index × slot).
  function musaitMi(t, ti, b) {
    if (!b.ses) return true;
    if (b.musaitlik && b.ses && b.ses.no !== undefined && ti >= 0) {
      var satir = b.musaitlik[ti];
      if (satir && satir[b.ses.no] !== undefined) return satir[b.ses.no] === '';
    }
    return musait(t, b.ses, b) === '';
  }

  function neden(sinav, ogretmenler, ses, dolu, b) {
    b = SSC.slotta(b || SSC.baglam(), ses);
    var nb = norm(sinav.brans);
    var tanim = b.tanim || tanimla(ogretmenler);
    var brans = 0, uygun = 0, bos = 0;
    (ogretmenler || []).forEach(function (t, i) {
      var d = tanim[i];
      if (!d || d.nb !== nb) return;
      brans++;
      if (!musaitMi(t, i, b)) return;
      uygun++;
      if (!icinde(dolu, d.k)) bos++;
    });
    return sinav.brans + ' branşında ' + brans + ' öğretmen; bu oturumda okulda ve dersi olmayan ' + uygun + ', başka görevi olmayan ' + bos;
  }

  function oncekiKomisyon(sinav, b) {
    var p = b.pairs || {};
    var nd = norm(sinav.ders);
    var k1 = nd + '|' + (sinav.levels || []).join(',');
    var has = Object.prototype.hasOwnProperty;
    var l = has.call(p, k1) ? p[k1] : has.call(p, nd) ? p[nd] : null;
    return Array.isArray(l) ? l.map(norm) : [];
  }

  // Normalised name and branch of every teacher (null for a nameless row), made once per schedule.
  function tanimla(ogretmenler) {
    return (ogretmenler || []).map(function (t) {
      return t && kirp(t.ad) ? { k: norm(t.ad), nb: norm(t.brans), bilinen: SSC.ogr().bilinen(t) } : null;
    });
  }

  // What a commission choice needs of an exam: its normalised branch and last year's members.
  function sinavOn(sinav, b) {
    return { nb: norm(sinav.brans), onceki: oncekiKomisyon(sinav, b) };
  }

  // The n lowest-scoring entries (score, then order of arrival) not in `haric`, best first:
  // a partial selection, since a call needs only a handful out of the whole staff.
  function enIyiler(l, n, haric) {
    var sec = [];
    for (var i = 0; i < l.length; i++) {
      var x = l[i];
      if (haric && haric.indexOf(x) >= 0) continue;
      if (sec.length === n && !(x.p < sec[n - 1].p)) continue;
      var j = sec.length < n ? sec.length : n - 1;
      while (j > 0 && x.p < sec[j - 1].p) { sec[j] = sec[j - 1]; j--; }
      sec[j] = x;
    }
    return sec;
  }

  // dolu: normalised names busy in the slot; yuk: normalised name → duties so far.
  // The exam slot comes with the context (`SSC.slotta`).
  function pickTeachers(sinav, ogretmenler, dolu, yuk, gerek, rnd, b) {
    b = b || SSC.baglam();
    yuk = yuk || {};
    var on = (b.sinavOn && b.sinavOn[sinav.id]) || sinavOn(sinav, b);
    var onceki = on.onceki, nb = on.nb;
    var tanim = b.tanim || tanimla(ogretmenler);
    var serbest = [], bransli = [];
    var l = ogretmenler || [];
    for (var i = 0; i < l.length; i++) {
      var d = tanim[i];
      if (!d) continue;
      var k = d.k;
      if (icinde(dolu, k)) continue;
      var y = yuk[k] || 0;
      if (y >= b.gorevSiniri) continue;
      if (!musaitMi(l[i], i, b)) continue;
      var x = { t: l[i], p: y + (rnd ? rnd() * 0.5 : 0) + (onceki.length && onceki.indexOf(k) >= 0 ? -50 : 0) + (d.bilinen ? 0 : 3) };
      serbest.push(x);
      if (d.nb === nb) bransli.push(x);
    }
    if (!bransli.length) return null;
    var ikiAlan = enIyiler(bransli, 2);
    var kom = ikiAlan.slice();
    var tekAlan = kom.length < 2;
    if (tekAlan) {
      var diger = enIyiler(serbest, 1, kom)[0];
      if (!diger) return null;
      kom.push(diger);
    }
    if (serbest.length - 2 < gerek) return null;
    var gozcu = gerek > 0 ? enIyiler(serbest, gerek, kom) : [];
    return {
      komisyon: kom.map(function (x) { return x.t.ad; }),
      gozcu: gozcu.map(function (x) { return x.t.ad; }),
      tekAlan: tekAlan,
    };
  }

  // Students → exams, and every exam's neighbours (exams sharing a student), by index.
  function komsular(sinavlar) {
    var ogr = {};
    sinavlar.forEach(function (s, i) {
      (s.st || []).forEach(function (no) { (ogr[no] = ogr[no] || []).push(i); });
    });
    var kom = sinavlar.map(function () { return new Kume(); });
    var enCok = 0;
    Object.keys(ogr).forEach(function (no) {
      var l = ogr[no];
      if (l.length > enCok) enCok = l.length;
      for (var a = 0; a < l.length; a++) for (var c = 0; c < l.length; c++) if (l[a] !== l[c]) kom[l[a]].add(l[c]);
    });
    return { ogr: ogr, kom: kom, enCok: enCok };
  }

  function lowerBoundK(sinavlar, k) {
    var sira = sinavlar.map(function (_, i) { return i; }).sort(function (a, b) { return k.kom[b].size - k.kom[a].size || a - b; });
    var enIyi = k.enCok;
    for (var e = 0; e < sinavlar.length; e++) {
      var grup = [e];
      for (var j = 0; j < sira.length; j++) {
        var c = sira[j];
        if (c === e || !k.kom[e].has(c)) continue;
        var hepsi = true;
        for (var g = 1; g < grup.length; g++) if (!k.kom[grup[g]].has(c)) { hepsi = false; break; }
        if (hepsi) grup.push(c);
      }
      if (grup.length > enIyi) enIyi = grup.length;
    }
    return enIyi;
  }

  function lowerBound(durum) {
    var s = (durum && durum.exams) || [];
    return lowerBoundK(s, komsular(s));
  }

  function lastSession(durum) {
    var p = (durum && durum.plan) || {};
    var son = 0;
    Object.keys(p).forEach(function (id) {
      var e = p[id];
      if (e && typeof e.ses === 'number' && e.ses + 1 > son) son = e.ses + 1;
    });
    return son;
  }

  function musaitlikTablosu(ogretmenler, oturumlar, b) {
    return ogretmenler.map(function (t) {
      return oturumlar.map(function (ses) { return t && kirp(t.ad) ? musait(t, ses, b) : 'adsız'; });
    });
  }

  function numarali(oturumlar) {
    return oturumlar.map(function (o, i) { return { gun: o.gun, saat: o.saat, id: o.id, gunAdi: o.gunAdi, no: i }; });
  }

  function schedule(durum, sec) {
    sec = sec || {};
    var sinavlar = (durum && durum.exams) || [];
    var ogretmenler = (durum && durum.teachers) || [];
    var salonlar = (durum && durum.rooms) || [];
    var b = SSC.baglam(durum);
    var a = b.ayar;
    var oturumlar = numarali(sessionsFrom(a));
    var tries = Number(sec.tries) > 0 ? Math.floor(Number(sec.tries)) : 40;
    var seed = sec.seed !== undefined && isFinite(Number(sec.seed)) ? Number(sec.seed) : 7;
    var k = komsular(sinavlar);
    var alt = lowerBoundK(sinavlar, k);
    b.musaitlik = musaitlikTablosu(ogretmenler, oturumlar, b);
    b.tanim = tanimla(ogretmenler);
    b.sinavOn = {};
    sinavlar.forEach(function (s) { b.sinavOn[s.id] = sinavOn(s, b); });
    var gunNo = {};
    oturumlar.forEach(function (o) { if (gunNo[o.gun] === undefined) gunNo[o.gun] = Object.keys(gunNo).length; });
    var enIyi = null;

    for (var t = 0; t < tries; t++) {
      var rnd = rastgele(seed * 7919 + t * 104729 + 1);
      var anahtar = sinavlar.map(function () { return t > 0 ? rnd() : 0; });
      var sira = sinavlar.map(function (_, i) { return i; }).sort(function (x, y) {
        return k.kom[y].size - k.kom[x].size || sinavlar[y].st.length - sinavlar[x].st.length || anahtar[x] - anahtar[y] || x - y;
      });
      var yer = sinavlar.map(function () { return -1; });
      var plan = {}, yuk = {};
      var salonDolu = oturumlar.map(function () { return new Kume(); });
      var ogrDolu = oturumlar.map(function () { return new Kume(); });
      var gunSayisi = {}; // school number + "|" + date index → exams that day
      var yerlesmedi = [];
      for (var q = 0; q < sira.length; q++) {
        var i = sira[q], s = sinavlar[i];
        var sebep = 'Uygun oturum yok';
        var oldu = false;
        for (var o = 0; o < oturumlar.length && !oldu; o++) {
          var ses = oturumlar[o];
          var cakisma = false;
          k.kom[i].forEach(function (j) { if (yer[j] === o) cakisma = true; });
          if (cakisma) { sebep = 'Öğrenci çakışması'; continue; }
          var gn = gunNo[ses.gun];
          if (s.st.some(function (no) { return (gunSayisi[no + '|' + gn] || 0) >= a.maxGunluk; })) { sebep = 'Günlük sınav sınırı'; continue; }
          var oda = pickRooms(s, salonlar, salonDolu[o]);
          if (!oda) { sebep = s.tur === 'Uygulamalı' ? 'Boş atölye/salon yok' : 'Salon kapasitesi yetmiyor'; continue; }
          var bs = SSC.slotta(b, ses);
          var secim = pickTeachers(s, ogretmenler, ogrDolu[o], yuk, needProctors(s, oda.length, bs), rnd, bs);
          if (!secim) { sebep = neden(s, ogretmenler, ses, ogrDolu[o], bs) + ' (ya da gözetmen yetmiyor)'; continue; }
          oldu = true;
          yer[i] = o;
          oda.forEach(function (ad) { salonDolu[o].add(ad); });
          secim.komisyon.concat(secim.gozcu).forEach(function (ad) {
            var n = norm(ad);
            ogrDolu[o].add(n);
            yuk[n] = (yuk[n] || 0) + 1;
          });
          s.st.forEach(function (no) { var kk = no + '|' + gn; gunSayisi[kk] = (gunSayisi[kk] || 0) + 1; });
          plan[s.id] = { ses: o, salonlar: oda, komisyon: secim.komisyon, gozcu: secim.gozcu, tekAlan: secim.tekAlan };
        }
        if (!oldu) yerlesmedi.push({ id: s.id, neden: sebep });
      }
      var gunler = {}, son = 0;
      yer.forEach(function (o) {
        if (o < 0) return;
        gunler[oturumlar[o].gun] = true;
        if (o + 1 > son) son = o + 1;
      });
      var puan = yerlesmedi.length * 1000000 + Object.keys(gunler).length * 10000 + son * 10;
      if (!enIyi || puan < enIyi.score) enIyi = { plan: plan, unplaced: yerlesmedi, score: puan, tries: t + 1 };
      if (!yerlesmedi.length && son <= alt) break;
    }
    if (!enIyi) enIyi = { plan: {}, unplaced: [], score: 0, tries: 0 };
    return enIyi;
  }

  function salonHaritasi(salonlar) {
    var m = {};
    (salonlar || []).forEach(function (o) { if (o && kirp(o.ad)) m[kirp(o.ad)] = o; });
    return m;
  }
  function ogretmenHaritasi(ogretmenler) {
    var m = {};
    (ogretmenler || []).forEach(function (t) { if (t && kirp(t.ad)) m[norm(t.ad)] = t; });
    return m;
  }

  function validate(durum) {
    var sinavlar = (durum && durum.exams) || [];
    var plan = (durum && durum.plan) || {};
    var b = SSC.baglam(durum);
    var oturumlar = sessionsFrom(b.ayar);
    var salon = salonHaritasi(durum && durum.rooms);
    var ogr = ogretmenHaritasi(durum && durum.teachers);
    var sorunlar = [];
    function ekle(id, m) { sorunlar.push({ id: id, m: m }); }
    var slotta = oturumlar.map(function () { return []; });
    var yok = [];
    sinavlar.forEach(function (s) {
      var e = plan[s.id];
      if (e && typeof e.ses === 'number' && e.ses >= 0 && e.ses < oturumlar.length) slotta[e.ses].push(s);
      else yok.push(s);
    });
    // Students' exams per date, for the daily limit.
    var gunluk = {};
    slotta.forEach(function (l, o) {
      l.forEach(function (s) {
        s.st.forEach(function (no) {
          var kk = no + '|' + oturumlar[o].gun;
          (gunluk[kk] = gunluk[kk] || []).push(s.id);
        });
      });
    });
    slotta.forEach(function (l, o) {
      var ses = oturumlar[o];
      var bs = SSC.slotta(b, ses);
      var gorev = {};
      l.forEach(function (s) {
        var e = plan[s.id];
        (e.komisyon || []).concat(e.gozcu || []).forEach(function (ad) { var n = norm(ad); gorev[n] = (gorev[n] || 0) + 1; });
      });
      l.forEach(function (s) {
        var e = plan[s.id];
        l.forEach(function (x) {
          if (x === s) return;
          s.st.forEach(function (no) {
            if (x.st.indexOf(no) >= 0) ekle(s.id, 'Öğrenci ' + no + ' aynı oturumda ' + x.ders + ' sınavında da var');
          });
          (e.salonlar || []).forEach(function (ad) {
            if ((plan[x.id].salonlar || []).indexOf(ad) >= 0) ekle(s.id, ad + ' salonu ' + x.ders + ' ile çakışıyor');
          });
        });
        var gorulen = {};
        (e.komisyon || []).concat(e.gozcu || []).forEach(function (ad) {
          var n = norm(ad);
          if (gorulen[n]) return;
          gorulen[n] = true;
          var t = ogr[n];
          var r = t ? musait(t, ses, bs) : '';
          if (r) ekle(s.id, ad + ': ' + r);
          if (gorev[n] > 1) ekle(s.id, ad + ' aynı oturumda iki görevde');
        });
        var kap = 0;
        (e.salonlar || []).forEach(function (ad) { kap += kapasite(salon[ad]); });
        if (kap < s.st.length) ekle(s.id, 'Salon kapasitesi yetersiz (' + kap + '<' + s.st.length + ')');
        if (s.tur === 'Uygulamalı') {
          (e.salonlar || []).forEach(function (ad) {
            if (!(salon[ad] && salon[ad].atolye)) ekle(s.id, ad + ' atölye değil; uygulamalı sınav atölyede yapılır');
          });
        }
        var kom = {};
        (e.komisyon || []).forEach(function (ad) { if (norm(ad)) kom[norm(ad)] = true; });
        var uyeler = Object.keys(kom);
        if (uyeler.length < 2) ekle(s.id, 'Komisyon 2 kişi değil');
        var nb = norm(s.brans);
        if (!uyeler.some(function (n) { return ogr[n] && norm(ogr[n].brans) === nb; })) ekle(s.id, 'Komisyonda ' + s.brans + ' öğretmeni yok');
        if ((e.gozcu || []).length < needProctors(s, (e.salonlar || []).length, bs)) ekle(s.id, 'Gözcü sayısı eksik');
        var fazla = {};
        s.st.forEach(function (no) {
          var g = gunluk[no + '|' + ses.gun];
          if (g && g.length > b.ayar.maxGunluk && !fazla[no]) {
            fazla[no] = true;
            ekle(s.id, 'Öğrenci ' + no + ' aynı gün ' + g.length + ' sınavda (günlük sınır ' + b.ayar.maxGunluk + ')');
          }
        });
      });
    });
    yok.forEach(function (s) { ekle(s.id, 'Programa yerleşmedi'); });
    return sorunlar;
  }

  // Puts one exam into a slot by hand (a negative or missing position takes it out of the plan):
  // rooms and teachers are chosen anew around the other exams there; never refused.
  function moveExam(durum, id, o) {
    var sinavlar = (durum && durum.exams) || [];
    var s = sinavlar.filter(function (x) { return x.id === id; })[0];
    if (!s) return [];
    if (!durum.plan || typeof durum.plan !== 'object') durum.plan = {};
    var plan = durum.plan;
    if (typeof o !== 'number' || o < 0) {
      delete plan[id];
      return validate(durum).filter(function (p) { return p.id === id; });
    }
    var b = SSC.baglam(durum, { gorevSiniri: 99 });
    var oturumlar = sessionsFrom(b.ayar);
    var ses = oturumlar[o] || { gun: '', saat: '', id: '', gunAdi: '' };
    var yuk = {}, odaDolu = new Set(), ogrDolu = new Set();
    Object.keys(plan).forEach(function (x) {
      var e = plan[x];
      if (!e) return;
      (e.komisyon || []).concat(e.gozcu || []).forEach(function (ad) {
        var n = norm(ad);
        yuk[n] = (yuk[n] || 0) + 1;
        if (x !== id && e.ses === o) ogrDolu.add(n);
      });
      if (x !== id && e.ses === o) (e.salonlar || []).forEach(function (ad) { odaDolu.add(ad); });
    });
    var oda = pickRooms(s, durum.rooms, odaDolu) || [];
    var bs = SSC.slotta(b, ses);
    var secim = pickTeachers(s, durum.teachers, ogrDolu, yuk, needProctors(s, oda.length, bs), null, bs)
      || { komisyon: [], gozcu: [], tekAlan: false };
    plan[id] = { ses: o, salonlar: oda, komisyon: secim.komisyon, gozcu: secim.gozcu, tekAlan: secim.tekAlan };
    return validate(durum).filter(function (p) { return p.id === id; });
  }

  SSC.rastgele = rastgele;
  SSC.sessionsFrom = sessionsFrom;
  SSC.pickRooms = pickRooms;
  SSC.needProctors = needProctors;
  SSC.musait = musait;
  SSC.neden = neden;
  SSC.pickTeachers = pickTeachers;
  SSC.schedule = schedule;
  SSC.lowerBound = lowerBound;
  SSC.lastSession = lastSession;
  SSC.validate = validate;
  SSC.moveExam = moveExam;
})(SSC);
