// Project assignment (PG), pure: the section's state `pg` with its defaults and its repair, the
// teachers of a year, statistics and percentages, teacher renames, the CSV export and the JSON
// backup. Nothing here touches the page or storage.
var PG = (function () {
  'use strict';

  var PROJELER = ['Sosyal Sorumluluk ve Toplum Hizmeti Projeleri', 'Sosyal ve Kültürel Okul Etkinlikleri',
    'Bilimsel ve Teknik Projeler (TEKNOFEST / TÜBİTAK)', 'Mesleki Gelişim ve Sektör İş Birlikleri', 'Okul Tanıtım ve Kurumsal İletişim'];
  var DURUMLAR = ['Planlandı', 'Devam Ediyor', 'Tamamlandı'];
  var SEKMELER = ['proje', 'ogr', 'liste', 'rapor'];
  var UYGULAMA = 'vemo-proje-gorevlendirme';
  var GECERSIZ = 'Bu dosya geçerli bir Proje Görevlendirme yedeği değil.';

  function str(s) { return s == null ? '' : String(s); }
  function nesne(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function kendi(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  // Own keys of a map except "__proto__", which would change a rebuilt map's prototype.
  function anahtarlar(o) { return Object.keys(o).filter(function (k) { return k !== '__proto__'; }); }
  function uid() { return (Math.random().toString(36).slice(2) + '0000000').slice(0, 7); }

  function yilMi(y) {
    var m = /^(\d{4})-(\d{4})$/.exec(str(y));
    return !!m && +m[2] === +m[1] + 1;
  }
  function yilKaydir(y, n) {
    var a = +str(y).slice(0, 4) + n;
    return a + '-' + (a + 1);
  }

  function varsayilan(yil) {
    return {
      projeler: PROJELER.map(function (ad) { return { id: 'p' + uid(), ad: ad }; }),
      atama: {}, yil: yil, fs: 18, acik: {}, gor: 'proje', ara: ''
    };
  }

  function durumu(d) { return DURUMLAR.indexOf(d) >= 0 ? d : 'Planlandı'; }

  // An assignment: an object whose fields are texts; anything else counts as absent.
  function gorevDuzelt(a) {
    if (!nesne(a)) return null;
    var m = function (k) { return typeof a[k] === 'string' ? a[k] : ''; };
    return { gorev: m('gorev').trim(), durum: durumu(a.durum), atama: m('atama'), bitis: m('bitis') };
  }

  // year → project → "t:" + name → assignment, every level checked; wrong entries are dropped.
  function atamaDuzelt(x) {
    var o = {};
    if (!nesne(x)) return o;
    anahtarlar(x).forEach(function (y) {
      if (!yilMi(y) || !nesne(x[y])) return;
      var py = {};
      anahtarlar(x[y]).forEach(function (pid) {
        var p = x[y][pid];
        if (!nesne(p)) return;
        var po = {};
        anahtarlar(p).forEach(function (t) {
          if (t.indexOf('t:') !== 0 || !t.slice(2).trim()) return;
          var a = gorevDuzelt(p[t]);
          if (a) po[t] = a;
        });
        py[pid] = po;
      });
      o[y] = py;
    });
    return o;
  }

  // The state made sound: missing or malformed fields take their defaults; projects whose id or
  // title is not text are dropped (as are repeated ids).
  function duzelt(x, yil) {
    var v = varsayilan(yil);
    if (!nesne(x)) return v;
    var goruldu = {};
    var projeler = Array.isArray(x.projeler) ? x.projeler.filter(function (p) {
      if (!nesne(p) || typeof p.id !== 'string' || typeof p.ad !== 'string' || !p.id || kendi(goruldu, ' ' + p.id)) return false;
      goruldu[' ' + p.id] = 1;
      return true;
    }).map(function (p) { return { id: p.id, ad: p.ad }; }) : v.projeler;
    var acik = {};
    if (nesne(x.acik)) anahtarlar(x.acik).forEach(function (k) { if (typeof x.acik[k] === 'boolean') acik[k] = x.acik[k]; });
    var fs = typeof x.fs === 'number' && x.fs >= 12 && x.fs <= 32 ? x.fs : 18;
    return {
      projeler: projeler, atama: atamaDuzelt(x.atama), yil: yilMi(x.yil) ? x.yil : yil, fs: fs, acik: acik,
      gor: SEKMELER.indexOf(x.gor) >= 0 ? x.gor : 'proje', ara: typeof x.ara === 'string' ? x.ara : ''
    };
  }

  function yilAtama(pg, yil) { return kendi(pg.atama, yil) && nesne(pg.atama[yil]) ? pg.atama[yil] : {}; }
  function projeAtama(pg, yil, pid) { var y = yilAtama(pg, yil); return kendi(y, pid) && nesne(y[pid]) ? y[pid] : {}; }

  var siralayici = null;
  function trKarsilastir(a, b) {
    if (!siralayici) siralayici = new Intl.Collator('tr', { sensitivity: 'base' });
    return siralayici.compare(a, b);
  }

  // The teachers of the year: the listed names, plus names with an assignment that are no longer
  // listed ({ad, yok: true}), sorted the Turkish way.
  function ogretmenler(adlar, pg, yil) {
    var l = [], var_ = {};
    (Array.isArray(adlar) ? adlar : []).forEach(function (a) {
      a = str(a).trim();
      if (a && !var_[' ' + a]) { var_[' ' + a] = 1; l.push({ ad: a, yok: false }); }
    });
    pg.projeler.forEach(function (p) {
      anahtarlar(projeAtama(pg, yil, p.id)).forEach(function (t) {
        var a = t.slice(2);
        if (!var_[' ' + a]) { var_[' ' + a] = 1; l.push({ ad: a, yok: true }); }
      });
    });
    return l.sort(function (a, b) { return trKarsilastir(a.ad, b.ad); });
  }

  function yuzde(n, toplam) { return toplam ? Math.round(n * 100 / toplam) : 0; }
  function yuzdeMetni(n, toplam) { return '%' + yuzde(n, toplam); }

  function sayac() { return { n: 0, 'Planlandı': 0, 'Devam Ediyor': 0, 'Tamamlandı': 0 }; }

  // Statistics of the shown year over the section's teachers.
  function istatistik(pg, ogr, yil) {
    var genel = sayac(), kisi = {};
    ogr.forEach(function (o) { kisi[' ' + o.ad] = { ad: o.ad, yok: o.yok, s: sayac(), projeler: [] }; });
    var projeler = pg.projeler.map(function (p, i) {
      var s = sayac(), atamalar = [];
      var pa = projeAtama(pg, yil, p.id);
      anahtarlar(pa).forEach(function (t) {
        var a = pa[t], d = durumu(a.durum), ad = t.slice(2);
        s.n++; s[d]++; genel.n++; genel[d]++;
        atamalar.push({ ad: ad, a: a, durum: d });
        var k = kisi[' ' + ad];
        if (!k) k = kisi[' ' + ad] = { ad: ad, yok: true, s: sayac(), projeler: [] };
        k.s.n++; k.s[d]++;
        if (k.projeler.indexOf(p.ad) < 0) k.projeler.push(p.ad);
      });
      atamalar.sort(function (x, y) { return trKarsilastir(x.ad, y.ad); });
      return { id: p.id, ad: p.ad, no: i + 1, s: s, atamalar: atamalar };
    });
    var kisiler = Object.keys(kisi).map(function (k) { return kisi[k]; });
    var gorevli = kisiler.filter(function (k) { return k.s.n > 0; }).length;
    return {
      projeler: projeler, genel: genel, kisiler: kisiler, ogretmen: kisiler.length, gorevli: gorevli,
      gorevsiz: kisiler.length - gorevli
    };
  }

  // Most assignments first, then by name.
  function kisiSirasi(kisiler) {
    return kisiler.slice().sort(function (a, b) { return b.s.n - a.s.n || trKarsilastir(a.ad, b.ad); });
  }

  // Renames a teacher in every year and project, except where the new name has an assignment
  // already (the old one then stays under the old name).
  function adDegistir(pg, eski, yeni) {
    var ek = 't:' + eski, yk = 't:' + yeni;
    anahtarlar(pg.atama).forEach(function (y) {
      anahtarlar(pg.atama[y]).forEach(function (pid) {
        var p = pg.atama[y][pid];
        if (kendi(p, ek) && !kendi(p, yk)) { p[yk] = p[ek]; delete p[ek]; }
      });
    });
  }

  // Status change: "Tamamlandı" dates an empty completion today; any other status clears it.
  function durumDegistir(a, d, bugunIso) {
    a.durum = durumu(d);
    if (a.durum === 'Tamamlandı') { if (!a.bitis) a.bitis = bugunIso; } else a.bitis = '';
  }

  // Years offered: the current one, the two before and the one after, every year with
  // assignments and the shown one.
  function yillar(pg, buYil) {
    var l = [yilKaydir(buYil, -2), yilKaydir(buYil, -1), buYil, yilKaydir(buYil, 1)];
    anahtarlar(pg.atama).forEach(function (y) {
      var dolu = anahtarlar(pg.atama[y]).some(function (p) { return anahtarlar(pg.atama[y][p]).length > 0; });
      if (dolu) l.push(y);
    });
    l.push(pg.yil);
    return l.filter(function (y, i) { return yilMi(y) && l.indexOf(y) === i; }).sort();
  }

  // ---- CSV ----

  function hucre(v) {
    var s = str(v);
    if (/^[=+\-@\t\r]/.test(s)) s = "'" + s;
    return '"' + s.replace(/"/g, '""') + '"';
  }
  function trTarih(iso) {
    var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(str(iso));
    return m ? m[3] + '.' + m[2] + '.' + m[1] : str(iso);
  }

  function csv(pg, ogr, yil, okul, bugunIso) {
    var st = istatistik(pg, ogr, yil), sat = [];
    var ekle = function (r) { sat.push(r ? r.map(hucre).join(';') : ''); };
    ekle(['Proje Görevlendirme – ' + yil + ' Eğitim-Öğretim Yılı', 'Okul: ' + str(okul), 'Tarih: ' + trTarih(bugunIso)]);
    ekle(null);
    ekle(['GÖREVLER']);
    ekle(['Yıl', 'Sıra', 'Proje', 'Öğretmen', 'Görev', 'Durum', 'Atama tarihi', 'Tamamlanma tarihi']);
    st.projeler.forEach(function (p) {
      p.atamalar.forEach(function (x) {
        ekle([yil, String(p.no), p.ad, x.ad, x.a.gorev, x.durum, trTarih(x.a.atama), trTarih(x.a.bitis)]);
      });
    });
    ekle(null);
    ekle(['DURUM ÖZETİ']);
    ekle(['Durum', 'Sayı', 'Oran']);
    DURUMLAR.forEach(function (d) { ekle([d, String(st.genel[d]), yuzdeMetni(st.genel[d], st.genel.n)]); });
    ekle(['Toplam', String(st.genel.n), st.genel.n ? '%100' : '%0']);
    ekle(null);
    ekle(['PROJE ÖZETİ']);
    ekle(['Proje', 'Görevli', 'Pay', 'Tamamlandı', 'Tamamlanma oranı']);
    st.projeler.forEach(function (p) {
      ekle([p.ad, String(p.s.n), yuzdeMetni(p.s.n, st.genel.n), String(p.s['Tamamlandı']), yuzdeMetni(p.s['Tamamlandı'], p.s.n)]);
    });
    ekle(null);
    ekle(['ÖĞRETMEN BAZINDA']);
    ekle(['Öğretmen', 'Görev sayısı'].concat(DURUMLAR, ['Projeler']));
    kisiSirasi(st.kisiler).forEach(function (k) {
      ekle([k.ad, String(k.s.n)].concat(DURUMLAR.map(function (d) { return String(k.s[d]); }), [k.projeler.join(', ')]));
    });
    ekle(null);
    ekle(['GÖREV ORANI']);
    ekle(['Toplam öğretmen', 'Görevli', 'Görevli oranı', 'Görevsiz', 'Görevsiz oranı']);
    ekle([String(st.ogretmen), String(st.gorevli), yuzdeMetni(st.gorevli, st.ogretmen), String(st.gorevsiz), yuzdeMetni(st.gorevsiz, st.ogretmen)]);
    ekle(null);
    ekle(['GÖREV ALMAYAN ÖĞRETMENLER']);
    st.kisiler.filter(function (k) { return !k.s.n; }).forEach(function (k) { ekle([k.ad]); });
    return '\uFEFF' + sat.join('\r\n');
  }

  // ---- backup ----

  function yedekMetni(pg, surum, zaman) {
    return JSON.stringify({ uygulama: UYGULAMA, surum: str(surum), tarih: str(zaman), veri: pg }, null, 1);
  }
  // {pg} or {hata}: the file's `veri` (or the whole object) needs a list `projeler` and an object `atama`.
  function yedekCoz(metin, yil) {
    var o;
    try { o = JSON.parse(str(metin)); } catch (e) { return { hata: GECERSIZ }; }
    if (!nesne(o)) return { hata: GECERSIZ };
    var v = nesne(o.veri) ? o.veri : o;
    if (!Array.isArray(v.projeler) || !nesne(v.atama)) return { hata: GECERSIZ };
    return { pg: duzelt(v, yil) };
  }

  return {
    PROJELER: PROJELER, DURUMLAR: DURUMLAR, GECERSIZ: GECERSIZ, uid: uid, yilMi: yilMi, yilKaydir: yilKaydir,
    varsayilan: varsayilan, duzelt: duzelt, yilAtama: yilAtama, projeAtama: projeAtama, ogretmenler: ogretmenler,
    yuzde: yuzde, yuzdeMetni: yuzdeMetni, istatistik: istatistik, kisiSirasi: kisiSirasi, adDegistir: adDegistir,
    durumDegistir: durumDegistir, yillar: yillar, csv: csv, trTarih: trTarih, yedekMetni: yedekMetni, yedekCoz: yedekCoz,
    trKarsilastir: trKarsilastir
  };
})();
