// Panel data a document draws from the record when it opens (the `dyn` of its template), the
// automatic list of the monthly summary, and the student finder of the document pickers.
// Pure: called with the record and the reference data; returns form values.
var MT = (function (M) {
  'use strict';

  var T = TALA;
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function obje(o) { return o && typeof o === 'object' && !Array.isArray(o) ? o : {}; }
  function kendi(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function m(v) { return v == null ? '' : typeof v === 'string' || typeof v === 'number' ? String(v).trim() : ''; }
  function tarih(v) { v = m(v); return /^\d{4}-\d{2}-\d{2}/.test(v) ? T.trDate(v.slice(0, 10)) : v; }
  function satir(h) { return h.map(function (x) { return m(x).replace(/\s+-\s+/g, ' – '); }).join(' - '); }

  // Vice-principal's name: the chosen one of the school's list, else the profile's.
  function benAdi(D) {
    var ad = m(obje(D.profil).my);
    dizi(D.myler).forEach(function (x) { if (x && x.id === D.ben && m(x.ad)) ad = m(x.ad); });
    return ad;
  }
  function alanAdlari(md) {
    var o = {};
    dizi(md && md.ALANLAR).forEach(function (a) { if (Array.isArray(a)) o[' ' + a[0]] = [m(a[1]), m(a[2])]; });
    return o;
  }

  var DOLDUR = {
    nobet: function (D) {
      var n = obje(D.nobet), tb = obje(n.tablo);
      var gunler = dizi(n.gunler);
      return {
        nobetci_my: m(n.idareci) || benAdi(D),
        liste: dizi(n.yerler).map(function (y) {
          return satir([y].concat(gunler.map(function (g) { return kendi(tb, g + '|' + y) ? tb[g + '|' + y] : ''; })));
        }).join('\n')
      };
    },
    eksik: function (D) {
      var disari = obje(D.mxOut), teslim = obje(D.teslim), l = [];
      dizi(D.ogr).forEach(function (ad) {
        if (!m(ad) || kendi(disari, ad)) return;
        var yok = dizi(D.evrak).filter(function (e) { return !(kendi(teslim, ad + '|' + e) && teslim[ad + '|' + e] === 'ok'); });
        if (yok.length) l.push(satir([ad, yok.join(', ')]));
      });
      return { liste: l.join('\n') };
    },
    gelen: function (D) {
      return { liste: dizi(D.gelen).map(function (g) {
        g = obje(g);
        return satir([g.sayi, g.konu, tarih(g.gelis), tarih(g.son), g.sorumlu, g.durum]);
      }).join('\n') };
    },
    bgh: function (D, f, md) {
      var tk = obje(D.tk), gizli = obje(D.hide), sorumlu = obje(D.bgh), l = [];
      dizi(md && md.BGH).forEach(function (r, i) {
        if (!Array.isArray(r) || kendi(gizli, 'tk:b' + i)) return;
        var o = kendi(tk, 'b' + i) ? obje(tk['b' + i]) : {};
        var bas = m(o.bas) || m(r[1]), bit = m(o.bit) || (m(o.bas) ? '' : m(r[2]));
        l.push([bas, bit, r[0], kendi(sorumlu, 'b' + i) ? sorumlu['b' + i] : '']);
      });
      dizi(D.ozel).forEach(function (o) { o = obje(o); if (o.alan === 'bgh') l.push([m(o.bas), m(o.bit), o.ad, o.sorumlu]); });
      l.sort(function (a, b) { return (a[0] || '9999') < (b[0] || '9999') ? -1 : (a[0] || '9999') > (b[0] || '9999') ? 1 : 0; });
      return { liste: l.map(function (x) {
        var t = x[0] ? T.trDate(x[0]) + (x[1] && x[1] > x[0] ? ' – ' + T.trDate(x[1]) : '') : 'Tarihi duyuruya göre';
        return satir([t, x[2], x[3]]);
      }).join('\n') };
    },
    gorevdag: function (D, f, md) {
      var ad = alanAdlari(md);
      return { liste: dizi(D.myler).filter(function (x) { return x && m(x.ad); }).map(function (x) {
        var alanlar = dizi(x.alanlar).map(function (a) { return (ad[' ' + a] || [a])[0]; }).join(', ');
        var isler = dizi(D.gorev).filter(function (g) { return g && g.kim === x.id; }).map(function (g) { return m(g.ad); }).join('; ');
        return satir([x.ad, alanlar, isler]);
      }).join('\n') };
    },
    gorevtanim: function (D, f, md) {
      var kisiler = dizi(D.myler).filter(function (x) { return x && m(x.ad); });
      var secili = kisiler.filter(function (x) { return m(x.ad) === m(f && f.kisi); })[0] || kisiler[0];
      if (!secili) return {};
      var ad = alanAdlari(md), alanlar = dizi(secili.alanlar);
      var isler = dizi(D.gorev).filter(function (g) { return g && g.kim === secili.id; });
      if (!isler.length) isler = dizi(D.gorev).filter(function (g) { return g && !g.kim && alanlar.indexOf(g.alan) >= 0; });
      return {
        kisi: m(secili.ad), unvan: m(secili.unvan) || 'Müdür Yardımcısı',
        alanlar: alanlar.map(function (a) { var x = ad[' ' + a] || [a, '']; return x[1] ? x[0] + ': ' + x[1] : x[0]; }).join('\n'),
        gorevler: isler.map(function (g) { return m(g.ad); }).filter(Boolean).join('\n')
      };
    },
    nobetogr: function (D) {
      var n = obje(D.nobet), sinif = obje(n.ogrSinif);
      return { liste: dizi(n.gunler).map(function (g) {
        var s = kendi(sinif, g) ? m(sinif[g]) : '';
        var ogr = s ? dizi(D.ogrenci).filter(function (o) { return o && T.kucuk(m(o.sinif)) === T.kucuk(s); })
          .map(function (o) { return [m(o.no), m(o.ad)].filter(Boolean).join(' '); }).join(', ') : '';
        return satir([g, s || '—', ogr]);
      }).join('\n') };
    },
    sok: function (D) {
      return { liste: dizi(D.sok).map(function (s) { s = obje(s); return satir([s.sube, s.rehber, s.donem, tarih(s.tarih), s.durum]); }).join('\n') };
    },
    ogretmen: function (D) {
      return { liste: dizi(D.ogretmen).filter(function (t) { return t && m(t.ad); }).map(function (t) { return satir([t.ad, t.brans, t.tel]); }).join('\n') };
    },
    kantin: function (D) {
      var ck = obje(D.ck);
      return { uygun: dizi(obje(D.cl)['Hijyen (kantin/yemekhane)']).filter(function (x) { return x && kendi(ck, x.id) && ck[x.id]; })
        .map(function (x) { return m(x.x); }).join('\n') };
    },
    aylik: function (D, f) {
      var ay = m(f && f.ay);
      if (AYLAR.indexOf(ay) < 0) ay = AYLAR[Math.max(0, AY_NO.indexOf(new Date().getMonth() + 1))];
      return { ay: ay, oto: aylik(D, ay, T.egitimYili()).join('\n') };
    }
  };

  // Months of the school year; September to December fall in the first year.
  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  var AY_NO = [9, 10, 11, 12, 1, 2, 3, 4, 5, 6];
  var AYLIK = [['dis', 'Disiplin kaydı'], ['sinav', 'Sınav'], ['gezi', 'Gezi / etkinlik'], ['proje', 'Proje'], ['rehberGor', 'Rehberlik görüşmesi'],
    ['tatbikat', 'Tatbikat'], ['tas', 'Taşınır işlemi'], ['mali', 'Mali işlem'], ['gelen', 'Gelen evrak'], ['oabKarar', 'OAB kararı']];
  // Non-zero counts of the records that mention the month (2026-10 or .10.2026) anywhere.
  function aylik(D, ay, egitimYili) {
    var i = AYLAR.indexOf(ay);
    if (i < 0) return [];
    var yillar = String(egitimYili || '').split('-').map(Number);
    var yil = i < 4 ? yillar[0] : yillar[1];
    if (!yil) return [];
    var a = (AY_NO[i] < 10 ? '0' : '') + AY_NO[i];
    var k1 = yil + '-' + a, k2 = '.' + a + '.' + yil;
    var out = [];
    AYLIK.forEach(function (x) {
      var n = dizi(D && D[x[0]]).filter(function (r) { var j = JSON.stringify(r) || ''; return j.indexOf(k1) >= 0 || j.indexOf(k2) >= 0; }).length;
      if (n) out.push(x[1] + ': ' + n);
    });
    return out;
  }

  // Values of a template's dynamic data; unknown names and failures give none.
  function dyn(ad, D, f, md) {
    if (!D || typeof D !== 'object' || !kendi(DOLDUR, ad)) return {};
    try { return DOLDUR[ad](D, f || {}, md || {}); } catch (e) { return {}; }
  }

  // Folding for name comparison: ASCII letters and digits only, lower case.
  function katla(s) {
    return T.kucuk(m(s)).replace(/[çğıöşü]/g, function (c) { return { 'ç': 'c', 'ğ': 'g', 'ı': 'i', 'ö': 'o', 'ş': 's', 'ü': 'u' }[c]; })
      .replace(/[^a-z0-9]/g, '');
  }
  function ogrenciEtiketi(o) {
    var s = [m(o.no), m(o.ad)].filter(Boolean).join(' ');
    return s + (m(o.sinif) ? ' (' + m(o.sinif) + ')' : '');
  }
  // The student a typed text names: the suggestion's exact text, else the number, else the folded name.
  function ogrenciBul(liste, metin) {
    var l = dizi(liste).filter(function (o) { return o && (m(o.ad) || m(o.no)); }), q = m(metin);
    if (!q) return null;
    var x = l.filter(function (o) { return ogrenciEtiketi(o) === q; })[0] || l.filter(function (o) { return m(o.no) && m(o.no) === q; })[0];
    if (x) return x;
    var k = katla(q);
    return k ? l.filter(function (o) { return katla(o.ad) === k; })[0] || null : null;
  }
  // The line a picker appends to its template's field.
  var SECICI = {
    gezi_liste: ['liste', function (o) { return [o.ad, o.sinif, o.tel].map(m).join(' - '); }],
    sor_tutanak: ['ogr', function (o) { return m(o.ad) + ' - ' + m(o.no) + ' - '; }],
    toplum: ['liste', function (o) { return m(o.ad) + ' - '; }],
    kulup_liste: ['liste', function (o) { return [o.no, o.ad, o.sinif].map(m).join(' - '); }]
  };

  M.dyn = dyn;
  M.aylik = aylik;
  M.AYLAR = AYLAR;
  M.ogrenciBul = ogrenciBul;
  M.ogrenciEtiketi = ogrenciEtiketi;
  M.SECICI = SECICI;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
