// Timetable pre-check (`DPK`): inspects the page's data before solving and lists every problem
// as an error or a warning, with each teacher's load against the periods they can come.
// Pure: never touches the page or storage (needs OGR, DPC and DPV).
var DPK = (function () {
  'use strict';

  function norm(v) { return OGR.norm(v); }
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function trKucuk(s) { return metin(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase(); }

  // Sample data is marked "(örnek)" in its names (either letter o, any case, spaces allowed).
  var ORNEK = /\(\s*[oöOÖ][rR][nN][eE][kK]\s*\)/;

  // "2+2", "4+4+4": whole positive pieces joined by +.
  function desenGecerli(d) {
    d = metin(d).replace(/\s+/g, '');
    return /^\d+(\+\d+)*$/.test(d) && d.split('+').every(function (x) { return Number(x) > 0; });
  }
  function desenToplam(d) {
    var t = 0;
    metin(d).replace(/\s+/g, '').split('+').forEach(function (x) { t += Number(x); });
    return t;
  }

  function bitSay(m) {
    var n = 0;
    while (m) { m &= m - 1; n++; }
    return n;
  }

  function kontrol(st) {
    var bul = [];
    function hata(m) { bul.push({ tur: 'hata', metin: m }); }
    function uyari(m) { bul.push({ tur: 'uyari', metin: m }); }
    var a = st.settings, P = Number(a.saatSayisi);
    var gunler = Array.isArray(a.days) ? a.days : [];

    if (!st.subeler.length) hata('Şube listesi boş.');
    if (!st.teachers.length) hata('Öğretmen listesi boş.');
    if (!st.lessons.length && !st.secmeli.length) hata('Ders/atama listesi boş.');

    [['subeler', 'Şube'], ['teachers', 'Öğretmen'], ['rooms', 'Mekân']].forEach(function (x) {
      var say = new Map();
      st[x[0]].forEach(function (r) {
        var n = norm(r.ad);
        if (n) say.set(n, (say.get(n) || 0) + 1);
      });
      say.forEach(function (k, n) {
        if (k > 1) hata(x[1] + ' adı birden fazla satırda: “' + n + '” (' + k + ' kayıt). Atamalar karışır.');
      });
    });

    var inp = DPV.girdi(st), pr = null, derleHata = '';
    try { pr = DPC.derle(inp); } catch (e) { derleHata = e.message; }
    if (pr) pr.hata.forEach(hata);

    if (!(P > 0)) hata('Günlük ders saati sayısı geçersiz.');
    if (!gunler.length) hata('Ders günü yok.');
    if (!pr && P > 0 && gunler.length) hata(derleHata);

    var zil = Array.isArray(a.zil) ? a.zil : [];
    if (P > 0 && zil.length < P) {
      uyari('Zil saatleri (' + zil.length + ') günlük ders saatinden (' + P + ') az; çıktılarda eksik saatlerin başlangıcı boş kalır.');
    }
    var sabah = Number(a.sabahSaat);
    if (a.ikili && !(sabah >= 1 && sabah < P)) {
      hata('İkili öğretimde sabahçı devre saati (' + metin(a.sabahSaat) + ') 1 ile ' + (P - 1) + ' arasında olmalı; aksi halde bir devre için saat kalmaz.');
    }

    var ornek = st.teachers.filter(function (t) { return ORNEK.test(metin(t.ad)); }).length;
    if (ornek) uyari(ornek + ' öğretmen “(örnek)” verisi; yazdırmadan önce gerçek listeyi yükleyin.');
    var okul = metin(a.okul).trim();
    if (trKucuk(okul).indexOf('örnek') >= 0) uyari('Okul adı örnek veriden kalmış: “' + okul + '”.');
    else if (!okul) uyari('Okul adı boş; evrak başlıklarında görünmez.');
    if (!metin(a.donem).trim()) uyari('Dönem / yürürlük tarihi boş.');

    function dersAdi(L) { return metin(L.sube) + ' ' + metin(L.ders); }
    st.lessons.forEach(function (L) {
      if (!(Number(L.saat) > 0)) uyari(dersAdi(L) + ': haftalık saat 0 veya boş; yerleşmez.');
    });
    st.lessons.forEach(function (L) {
      var d = metin(L.blok).trim();
      if (d && !desenGecerli(d)) hata(dersAdi(L) + ': blok yazımı geçersiz (“' + d + '”); 2+2 biçiminde yazın. Blok yok sayılır.');
    });
    st.lessons.forEach(function (L) {
      var d = metin(L.blok).trim(), h = Number(L.saat);
      if (d && desenGecerli(d) && h > 0 && desenToplam(d) !== h) {
        hata(dersAdi(L) + ': blok “' + d + '” toplamı haftalık saatle (' + metin(L.saat) + ') uyuşmuyor. Blok yok sayılır.');
      }
    });

    var tBul = new Map();
    st.teachers.forEach(function (t) { var n = norm(t.ad); if (n && !tBul.has(n)) tBul.set(n, t); });
    var farkli = [];
    st.lessons.forEach(function (L) {
      var t = tBul.get(norm(L.ogretmen));
      if (!t || !norm(L.brans) || !norm(t.brans) || norm(L.brans) === norm(t.brans)) return;
      farkli.push(dersAdi(L) + ' → ' + metin(L.ogretmen) + ' (' + metin(t.brans) + ')');
    });
    if (farkli.length) {
      uyari(farkli.length + ' derste dersin branşı ile öğretmenin branşı farklı (örn. ' + farkli.slice(0, 4).join('; ') + ').');
    }

    var tekrar = new Map();
    st.lessons.forEach(function (L) {
      var k = norm(L.sube) + '|' + norm(L.ders) + '|' + norm(L.ogretmen);
      tekrar.set(k, (tekrar.get(k) || 0) + 1);
    });
    var tekrarSay = 0;
    tekrar.forEach(function (n) { if (n > 1) tekrarSay++; });
    if (tekrarSay) uyari(tekrarSay + ' ders satırı aynı şube, ders ve öğretmenle birden fazla kez girilmiş; saatler iki kez sayılır.');

    var yuk = [];
    if (pr) {
      var D = pr.D, C = pr.C;
      var sSaat = new Int32Array(pr.S);
      pr.bloklar.forEach(function (b) { b.ss.forEach(function (s) { sSaat[s] += b.len; }); });
      pr.subeler.forEach(function (s, si) {
        var kap = 0;
        for (var d = 0; d < D; d++) kap += Math.min(bitSay(pr.sIzinM[si * D + d]), pr.sMax[si]);
        if (sSaat[si] > kap) {
          hata('Şube ' + s.ad + ': haftalık ' + sSaat[si] + ' saat ders var, günlük sınır ve devre içinde en çok ' + kap + ' saat sığar.');
        }
      });
      pr.ogretmenler.forEach(function (t, ti) {
        var kapali = 0;
        for (var c = 0; c < C; c++) kapali += pr.tKapali[ti * C + c];
        var acik = C - kapali, saat = pr.yuk[ti];
        yuk.push({ ad: t.ad, brans: t.brans, saat: saat, acik: acik, oran: acik ? saat / acik : (saat ? Infinity : 0), fazla: saat > acik });
        if (saat > acik) {
          hata('Öğretmen ' + t.ad + ': ' + saat + ' saat dersi var, gelebildiği saat sayısı ' + acik + ' (gelemez ve kapalı saatler düşüldü).');
        }
      });
      var derssiz = yuk.filter(function (y) { return !y.saat; }).length;
      if (derssiz) uyari(derssiz + ' öğretmenin hiç dersi yok (listede fazladan kalmış olabilir).');

      // Room groups: blocks whose requirement names the same list of rooms.
      var gruplar = new Map();
      pr.bloklar.forEach(function (b) {
        b.rq.forEach(function (l) {
          var k = l.join('.');
          if (!gruplar.has(k)) gruplar.set(k, { odalar: l, talep: 0 });
          gruplar.get(k).talep += b.len;
        });
      });
      gruplar.forEach(function (g) {
        var kap = g.odalar.length * D * pr.P;
        var adlar = g.odalar.slice(0, 3).map(function (r) { return pr.odalar[r].ad; }).join(', ') + (g.odalar.length > 3 ? ' …' : '');
        if (g.talep > kap) hata('Mekân grubu (' + adlar + '): ' + g.talep + ' saat talep var, kapasite ' + kap + ' saat.');
        else if (g.talep > 0.85 * kap) {
          uyari('Mekân grubu (' + adlar + '): kapasitenin %' + Math.round(100 * g.talep / kap) + ' kadarı dolu; yerleşim zorlaşır.');
        }
      });
    }

    if (pr) bosluksuzKontrol(pr, hata);
    kuralKontrol(st, P, gunler, hata, uyari);
    mazeretKontrol(st, P, gunler, uyari);

    var nB = pr ? pr.nB : 0, sure = Number(a.sure);
    if (nB > 200 && sure < 10) uyari('Çözüm süresi ' + metin(a.sure) + ' sn; ' + nB + ' blok için en az 20–30 sn önerilir (Ayarlar).');

    yuk.sort(function (x, y) { return y.saat - x.saat || y.oran - x.oran; });
    var say = { hata: 0, uyari: 0, sube: st.subeler.length, ogretmen: st.teachers.length, dersSaat: DPV.dersSaati(st), blok: nB };
    bul.forEach(function (b) { say[b.tur]++; });
    return { bulgular: bul, say: say, yuk: yuk };
  }

  // What the rule scopes can name: the values a rule of that scope may match.
  function sozluk(st) {
    var s = { ogretmen: new Set(), sube: new Set(), ders: new Set(), brans: new Set(), oda: new Set(), duzey: new Set() };
    function ekle(k, v) { v = norm(v); if (v) s[k].add(v); }
    st.teachers.forEach(function (t) { ekle('ogretmen', t.ad); ekle('brans', t.brans); });
    st.subeler.forEach(function (x) { ekle('sube', x.ad); ekle('duzey', x.duzey); });
    st.lessons.forEach(function (L) { ekle('ders', L.ders); ekle('brans', L.brans); });
    st.secmeli.forEach(function (g) {
      ekle('ders', g.ad);
      g.dersler.forEach(function (c) { ekle('ders', c.ders); });
    });
    st.rooms.forEach(function (r) { ekle('oda', r.ad); ekle('oda', r.tip); });
    return s;
  }

  // A section whose days must start at the first period cannot hold a lesson that the hard
  // rules keep later in every day, unless its other lessons can fill the periods before it.
  function bosluksuzKontrol(pr, hata) {
    var P = pr.P, D = pr.D, saat = new Int32Array(pr.S);
    pr.bloklar.forEach(function (b) { b.ss.forEach(function (s) { saat[s] += b.len; }); });
    pr.subeler.forEach(function (s, si) {
      if (pr.sBosRi[si] < 0 || !pr.sBosIlk[si]) return;
      var adlar = [];
      pr.bloklar.forEach(function (b) {
        if (b.ss.indexOf(si) < 0) return;
        var en = Infinity;
        for (var d = 0; d < D; d++) {
          var iz = pr.sIzinM[si * D + d];
          if (!iz) continue;
          var bas = 31 - Math.clz32(iz & -iz);
          for (var p = bas; p + b.len <= P; p++) {
            var serbest = true;
            for (var q = p; q < p + b.len; q++) if (pr.hm[b.id * pr.C + d * P + q] >= 0) serbest = false;
            if (serbest) { en = Math.min(en, p - bas); break; }
          }
        }
        if (en > 0 && en !== Infinity && saat[si] - b.len < en && adlar.indexOf(b.ad) < 0) adlar.push(b.ad);
      });
      if (adlar.length) {
        hata('Şube ' + s.ad + ': günü ilk saatten boşluksuz kurulamaz; ' + adlar.join(', ')
          + ' kurallar gereği geç saatte başlıyor, öncesini dolduracak ders yok (' + DPC.kuralAdi(pr.kurallar[pr.sBosRi[si]], pr.sBosRi[si]) + ').');
      }
    });
  }

  function kuralKontrol(st, P, gunler, hata, uyari) {
    var acik = [];
    st.kurallar.forEach(function (k, i) { if (DPC.acikMi(k)) acik.push({ k: k, ad: DPC.kuralAdi(k, i) }); });
    var soz = sozluk(st);
    function degerler(k) { return metin(k.deger).split(',').map(function (x) { return x.trim(); }).filter(Boolean); }
    function kapsamli(k) { return k.kapsam && k.kapsam !== 'hepsi'; }
    acik.forEach(function (x) {
      if (kapsamli(x.k) && !degerler(x.k).length) {
        uyari(x.ad + ': “' + (DPC.KAPSAM[x.k.kapsam] || x.k.kapsam) + '” kapsamı seçili ama değer boş; kural hiçbir şeye uygulanmaz.');
      }
    });
    acik.forEach(function (x) {
      if (!kapsamli(x.k) || !soz[x.k.kapsam]) return;
      var yok = degerler(x.k).filter(function (v) { return !soz[x.k.kapsam].has(norm(v)); });
      if (yok.length) uyari(x.ad + ': eşleşmeyen değer: ' + yok.join(', ') + ' (kural bunlara uygulanmaz).');
    });
    var gunN = gunler.map(function (g) { return norm(OGR.gunBul(g) || g); });
    acik.forEach(function (x) {
      if (x.k.tur !== 'gunYok') return;
      var g = Array.isArray(x.k.gunler) ? x.k.gunler : OGR.parseGunler(x.k.gunler);
      if (!g.length) { uyari(x.ad + ': gün yazılmamış.'); return; }
      var disari = g.filter(function (d) { return gunN.indexOf(norm(OGR.gunBul(d) || d)) < 0; });
      if (disari.length) uyari(x.ad + ': ders günleri arasında olmayan gün: ' + disari.join(', ') + '.');
    });
    acik.forEach(function (x) {
      if (x.k.tur !== 'saatAraligi') return;
      if (Number(x.k.ilk) > Number(x.k.son) || Number(x.k.son) > P) hata(x.ad + ': saat aralığı geçersiz (günlük saat ' + P + ').');
    });
    acik.forEach(function (x) {
      if (x.k.tur === 'blok' && !desenGecerli(x.k.desen)) hata(x.ad + ': desen geçersiz.');
    });
  }

  function mazeretKontrol(st, P, gunler, uyari) {
    var adlar = new Set(st.teachers.map(function (t) { return norm(t.ad); }));
    var gunN = gunler.map(function (g) { return norm(OGR.gunBul(g) || g); });
    st.mazeret.forEach(function (e, i) {
      var bos = ['ogretmen', 'gun', 'saatler', 'not'].every(function (k) { return !metin(e[k]).trim(); });
      if (bos) return;
      var no = 'Mazeret ' + (i + 1) + ': ';
      if (!adlar.has(norm(e.ogretmen)) || !norm(e.ogretmen)) uyari(no + 'öğretmen listede yok (' + metin(e.ogretmen).trim() + ').');
      if (gunN.indexOf(norm(OGR.gunBul(e.gun) || e.gun)) < 0) uyari(no + 'gün tanınmadı (' + metin(e.gun).trim() + ').');
      var yazi = metin(e.saatler).trim(), l = yazi ? DPC.saatListesi(yazi, 24) : { saatler: [], hata: '' };
      if (l.hata) uyari(no + l.hata + '; mazeret alınmadı.');
      else if (l.saatler.some(function (h) { return h > P; })) uyari(no + 'ders saati günlük saat sayısından (' + P + ') büyük.');
    });
  }

  return { kontrol: kontrol, desenGecerli: desenGecerli };
})();
