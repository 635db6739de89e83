// Exam analysis of the plan engine (TALAX): score values, pasted lines, the results sheet reader,
// the analysis by question and outcome, the remedial draft, the document and the export sheets.
// Pure: the spreadsheet library is handed in by the screen. No output orders students.
var TALAX = (function (X) {
  'use strict';

  var KAZ = 'kazanım';
  var SIRALAMA = 'Sonuçlar öğrenciler, sınıflar, okullar veya iller arasında sıralama, karşılaştırma ya da kıyaslama yapmak amacıyla kullanılamaz (Ölçme ve Değerlendirme Yön. md.4/1-g, RG 14.11.2026). Bu form yalnızca şube bazında öğrenme eksiklerini görmek içindir.';
  var EN_COK_SORU = 100;

  function str(s) { return TALA.deger(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function katla(s) { return TALA.norm(str(s)).replace(/[^a-z0-9]+/g, ' ').trim(); }
  function yuvarla(n, h) { var k = Math.pow(10, h); return Math.round(n * k) / k; }

  // A score, or null: blanks, dashes, "x", "yok", "girmedi" and other words are no score.
  function puanDeger(v) {
    if (typeof v === 'number') return isFinite(v) ? v : null;
    var s = str(v).trim();
    if (!s || /^(-|—|x|yok|girmedi)$/i.test(TALA.norm(s)) || s === '—') return null;
    s = s.replace(',', '.');
    if (!/^[-+]?\d*\.?\d+$/.test(s)) return null;
    var n = Number(s);
    return isFinite(n) ? n : null;
  }

  function soruSayisi(F) {
    var n = Math.floor(Number(str(F.soruSay).replace(',', '.')));
    return isFinite(n) && n >= 1 ? Math.min(n, EN_COK_SORU) : (isFinite(n) && str(F.soruSay).trim() ? 1 : 5);
  }
  function varsayilanSoru(no, test) { var q = { no: no, max: test ? 1 : 10, kod: '' }; q[KAZ] = ''; return q; }

  function soruOku(q, i, test) {
    q = kayitMi(q) ? q : {};
    var m = puanDeger(q.max);
    var r = { no: i + 1, max: m == null ? (test ? 1 : 10) : m, kod: str(q.kod).trim() };
    r[KAZ] = str(q[KAZ]).trim();
    return r;
  }

  // Pasted lines: number; name; participation; scores (";", "|" or tab between fields).
  function yapistirilan(metin) {
    var l = [];
    TALA.lines(metin).forEach(function (satir) {
      var p = satir.split(/\s*[;|\t]\s*/);
      if (p.length < 2) return;
      l.push({ no: p[0].trim(), ad: str(p[1]).trim(), katilim: str(p[2]).trim() || 'Sınava Girdi', puanlar: p.slice(3) });
    });
    return l;
  }
  function ogrenciOku(o) {
    o = kayitMi(o) ? o : {};
    return { no: str(o.no), ad: str(o.ad), katilim: str(o.katilim) || 'Sınava Girdi', puanlar: dizi(o.puanlar).map(function (x) { return typeof x === 'number' ? x : str(x); }) };
  }

  function doluUzunluk(o) {
    for (var i = o.puanlar.length - 1; i >= 0; i--) if (puanDeger(o.puanlar[i]) != null) return i + 1;
    return 0;
  }

  // Questions, students and threshold ready for the analysis.
  function hazirla(F) {
    F = kayitMi(F) ? F : {};
    var test = F.tur === 'test', n = soruSayisi(F);
    var kayit = dizi(F.sorular);
    var sorular = [];
    for (var i = 0; i < n; i++) sorular.push(i < kayit.length ? soruOku(kayit[i], i, test) : varsayilanSoru(i + 1, test));
    var ogr = Array.isArray(F._ogrenciNesne) && F._ogrenciNesne.length ? F._ogrenciNesne.map(ogrenciOku) : yapistirilan(F.ogrenciler);
    var enUzun = ogr.reduce(function (m, o) { return Math.max(m, doluUzunluk(o)); }, 0);
    while (sorular.length > 1) {
      var son = sorular[sorular.length - 1], k = sorular.length - 1;
      if (son[KAZ] || son.kod || enUzun >= sorular.length) break;
      if (ogr.some(function (o) { return puanDeger(o.puanlar[k]) != null; })) break;
      sorular.pop();
    }
    sorular.forEach(function (q, j) { q.no = j + 1; });
    var e = puanDeger(F.esik);
    return { sorular: sorular, ogrenciler: ogr, esik: e == null ? 50 : e };
  }

  function katilimci(o) {
    var k = katla(o.katilim);
    if (/girmedi|yok|devamsiz/.test(k) || (/muaf/.test(k) && !/girdi/.test(k))) return false;
    if (/ozel egitim|kopya/.test(k)) return false;
    return o.puanlar.some(function (x) { return puanDeger(x) != null; });
  }

  function ort(l) { return l.length ? l.reduce(function (a, b) { return a + b; }, 0) / l.length : null; }

  function analizHesap(F) {
    var d = hazirla(F);
    var kat = d.ogrenciler.filter(katilimci);
    var soru = d.sorular.map(function (q, i) {
      var v = kat.map(function (o) { return puanDeger(o.puanlar[i]); }).filter(function (x) { return x != null; });
      var o = ort(v);
      // No full points gives no percent: nothing to divide by.
      var r = { no: q.no, max: q.max, kod: q.kod, n: v.length, ort: o == null ? null : yuvarla(o, 2), yuzde: o != null && q.max > 0 ? yuvarla(o / q.max * 100, 1) : null };
      r[KAZ] = q[KAZ];
      return r;
    });
    var maks = d.sorular.reduce(function (a, q) { return a + q.max; }, 0);
    var ogrenci = kat.map(function (o) {
      var al = d.sorular.reduce(function (a, q, i) { var x = puanDeger(o.puanlar[i]); return a + (x == null ? 0 : x); }, 0);
      return { no: o.no, ad: o.ad, alinan: yuvarla(al, 2), maks: maks, yuzde: maks > 0 ? yuvarla(al / maks * 100, 1) : null };
    });
    var yl = ogrenci.map(function (o) { return o.yuzde; }).filter(function (x) { return x != null; });
    var sinifOrt = ort(yl);
    var gruplar = [], bul = {};
    soru.forEach(function (q) {
      var anahtar = q.kod || q[KAZ] || 'Soru ' + q.no;
      if (!Object.prototype.hasOwnProperty.call(bul, anahtar)) {
        bul[anahtar] = { ad: q[KAZ] || anahtar, kod: q.kod, sorular: [], y: [] };
        gruplar.push(bul[anahtar]);
      }
      bul[anahtar].sorular.push(q.no);
      if (q.yuzde != null) bul[anahtar].y.push(q.yuzde);
    });
    var kazanim = gruplar.map(function (g) {
      var y = ort(g.y);
      return { ad: g.ad, kod: g.kod, nSoru: g.sorular.length, sorular: g.sorular, yuzde: y == null ? null : yuvarla(y, 1) };
    });
    var basarisiz = kazanim.filter(function (k) { return k.yuzde != null && k.yuzde < d.esik; })
      .slice().sort(function (a, b) { return a.yuzde - b.yuzde; });
    var r = {
      nOgrenci: d.ogrenciler.length, nKatilan: kat.length, ortalama: sinifOrt == null ? null : yuvarla(sinifOrt, 1), esik: d.esik,
      soru: soru, basarisiz: basarisiz, ogrenci: ogrenci
    };
    r[KAZ] = kazanim;
    r.telafi = telafi(r);
    return r;
  }

  function yuzdeYaz(v) { return v == null ? '—' : String(v); }

  function telafi(r) {
    var l = ['Bu metin pedagojik bir taslaktır; resmî telafi programı veya karar yerine geçmez.',
      'Sınıf ortalaması %' + yuzdeYaz(r.ortalama) + ' olarak hesaplanmıştır. Başarı eşiği %' + r.esik + ' alınmıştır (öğretmen değiştirebilir).'];
    if (!r.basarisiz.length) {
      l.push('Eşik altında kazanım görünmüyor. Mevcut kazanımları pekiştirici kısa alıştırmalar yeterli olabilir.');
    } else {
      l.push('Eşik altında kalan kazanımlar öncelik sırasıyla:');
      r.basarisiz.forEach(function (k, i) {
        l.push((i + 1) + ') ' + (k.kod ? k.kod + ' ' : '') + k.ad + ' (%' + k.yuzde + ', ' + k.nSoru + ' soru).');
      });
      l.push('Önerilen adımlar: 1. Kısa bir yeniden öğretim ile kazanımın temel kavramlarını örneklerle tekrar ediniz. 2. Rehberli alıştırmalarla öğrencilerin birlikte ve bireysel uygulama yapmasını sağlayınız. 3. Kısa bir izleme ölçümüyle ilerlemeyi kontrol ediniz.');
    }
    return l.join(' ');
  }

  // ---- results sheet ----

  var NO_AD = ['okul no', 'okulno', 'ogrenci no', 'numara', 'no', 'okul numarasi'];
  var AD_AD = ['ad', 'adi', 'ad soyad', 'ad soyadi', 'adi soyadi', 'ogrenci'];
  function noSutun(c) { return NO_AD.indexOf(c) >= 0 || c.indexOf('okul no') >= 0; }
  function adSutun(c) { return AD_AD.indexOf(c) >= 0 || c.indexOf('ad soyad') >= 0; }
  // "Soru 3 (15 puan)", "S3", "3": the question's number.
  function soruNo(c) {
    var m = /(?:^|\s)(?:soru|s)\s*(\d+)/.exec(c) || /^(\d+)(?:\s|$)/.exec(c);
    return m ? Number(m[1]) : null;
  }
  function soruBaslik(c) { return c.indexOf('soru') >= 0 || /^s\s*\d+/.test(c) || /^\d+$/.test(c); }

  // One sheet's rows (arrays of cells) as students and questions, or null.
  function tabloOku(satirlar) {
    satirlar = dizi(satirlar);
    var bas = -1, h = null;
    for (var i = 0; i < Math.min(30, satirlar.length); i++) {
      var c = dizi(satirlar[i]).map(katla);
      var kimlik = c.some(function (x) { return noSutun(x) || adSutun(x); });
      var soru = c.some(function (x) { return soruBaslik(x) || adSutun(x); });
      if (kimlik && soru) { bas = i; h = c; break; }
    }
    if (bas < 0) return null;
    var ham = dizi(satirlar[bas]).map(str);
    var noI = -1, soyI = -1, adI = -1, katI = -1, sorular = [];
    h.forEach(function (c, j) {
      if (noI < 0 && noSutun(c)) { noI = j; return; }
      // "Adı Soyadı" names the student, "Soyadı" alone is the surname.
      if (soyI < 0 && c.indexOf('soyad') >= 0 && c.indexOf('ad soyad') < 0 && AD_AD.indexOf(c) < 0) { soyI = j; return; }
      if (adI < 0 && adSutun(c)) { adI = j; return; }
      if (katI < 0 && c.indexOf('katilim') >= 0) { katI = j; return; }
      var n = soruNo(c);
      if (n == null) return;
      var pm = /(\d+(?:[.,]\d+)?)\s*puan/.exec(TALA.kucuk(ham[j]));
      sorular.push({ j: j, no: n, max: pm ? Number(pm[1].replace(',', '.')) : null });
    });
    if (!sorular.length) return null;
    sorular.sort(function (a, b) { return a.no - b.no; });
    var ogrenciler = [];
    satirlar.slice(bas + 1).forEach(function (r) {
      r = dizi(r);
      var ad = adI >= 0 ? str(r[adI]).trim() : '';
      if (soyI >= 0 && str(r[soyI]).trim()) ad = (ad + ' ' + str(r[soyI]).trim()).trim();
      var no = noI >= 0 ? str(r[noI]).trim() : '';
      var kat = katI >= 0 ? str(r[katI]).trim() : '';
      var puanlar = sorular.map(function (q) { var v = r[q.j]; return typeof v === 'number' ? v : str(v).trim(); });
      if (!ad && !no) return;
      var puanVar = puanlar.some(function (x) { return puanDeger(x) != null; });
      if (!puanVar && !kat && !ad) return;
      ogrenciler.push({ no: no, ad: ad, katilim: kat || 'Sınava Girdi', puanlar: puanlar });
    });
    if (!ogrenciler.length) return null;
    return { sorular: sorular.map(function (q) { return { no: q.no, max: q.max }; }), ogrenciler: ogrenciler };
  }

  // sayfalar: [{ad, satirlar}]; the first kept sheet, or the first whose name holds the lesson.
  function sayfaSec(sayfalar, ders) {
    var kept = dizi(sayfalar).map(function (s) { var t = tabloOku(s.satirlar); return t ? { ad: str(s.ad), t: t } : null; }).filter(Boolean);
    if (!kept.length) return null;
    var d = katla(ders);
    var s = (d && kept.filter(function (x) { return katla(x.ad).indexOf(d) >= 0; })[0]) || kept[0];
    return { ad: s.ad, sorular: s.t.sorular, ogrenciler: s.t.ogrenciler };
  }

  // A chosen sheet into the values: its students and question count; typed outcomes stay by position.
  function sayfaUygula(F, s) {
    var eski = dizi(F.sorular);
    var n = Math.min(s.sorular.length, EN_COK_SORU);
    F.soruSay = String(n);
    F.sorular = s.sorular.slice(0, n).map(function (q, i) {
      var e = kayitMi(eski[i]) ? eski[i] : {};
      var eMax = puanDeger(e.max);
      var r = { no: i + 1, max: q.max != null ? q.max : eMax != null ? eMax : 10, kod: str(e.kod) };
      r[KAZ] = str(e[KAZ]);
      return r;
    });
    F._ogrenciNesne = s.ogrenciler.map(function (o) { return { no: o.no, ad: o.ad, katilim: o.katilim, puanlar: o.puanlar.slice(0, n) }; });
    return s.ogrenciler.length + ' öğrenci puanı yüklendi' + ' (' + s.ad + ')' + '.';
  }

  function analizBelge(p, F) {
    var r = analizHesap(F);
    var b = TALA.resmiUst(p);
    b.push({ t: 'h1', x: 'Sınav Analizi' });
    b.push({ t: 'kv', rows: [
      ['Ders', str(F.ders).trim() || TALA.NOKTA], ['Sınıf', str(F.sinif).trim() || TALA.NOKTA], ['Sınav', str(F.sinavAd).trim() || TALA.NOKTA],
      ['Tarih', TALA.trDate(str(F.tarih))], ['Tür', F.tur === 'test' ? 'Test (çoktan seçmeli)' : 'Klasik / açık uçlu'],
      ['Katılan / kayıt', r.nKatilan + ' / ' + r.nOgrenci], ['Sınıf ortalaması', r.ortalama == null ? '—' : '%' + r.ortalama],
      ['Başarı eşiği', '%' + r.esik], ['Öğretmen', str(F.ogretmen).trim() || TALA.al(p, 'ad') || TALA.CIZGI]
    ] });
    b.push({ t: 'h2', x: 'SORU BAZLI BAŞARI' });
    b.push({ t: 'table', head: ['Soru', 'Kazanım', 'Tam puan', 'Ortalama', 'Başarı %'], rows: r.soru.map(function (q) {
      return [String(q.no), (q.kod ? q.kod + ' ' : '') + q[KAZ], String(q.max), q.ort == null ? '—' : String(q.ort), yuzdeYaz(q.yuzde)];
    }) });
    b.push({ t: 'h2', x: 'KAZANIM BAZLI BAŞARI' });
    b.push({ t: 'table', head: ['Kazanım', 'Soru sayısı', 'Başarı %'], rows: r[KAZ].map(function (k) {
      return [(k.kod && k.kod !== k.ad ? k.kod + ' ' : '') + k.ad, String(k.nSoru), yuzdeYaz(k.yuzde)];
    }) });
    b.push({ t: 'h2', x: 'EŞİK ALTINDAKİ KAZANIMLAR' });
    if (r.basarisiz.length) {
      b.push({ t: 'table', head: ['Kazanım', 'Başarı %', 'Sorular'], rows: r.basarisiz.map(function (k) {
        return [(k.kod && k.kod !== k.ad ? k.kod + ' ' : '') + k.ad, String(k.yuzde), k.sorular.join(', ')];
      }) });
    } else b.push({ t: 'p', x: 'Belirlenen eşiğin altında kazanım yok.' });
    b.push({ t: 'h2', x: 'TELAFİ PLANI ÖNERİSİ' });
    b.push({ t: 'p', x: r.telafi });
    b.push({ t: 'note', x: SIRALAMA + ' Öğrenci puanları adla veya sırayla yazdırılmaz; cihazda kalır.' });
    if (X.ui && X.ui.kapanis) b.push(X.ui.kapanis());
    b.push(TALA.imza([(str(F.ogretmen).trim() || TALA.al(p, 'ad') || TALA.CIZGI) + '\n' + TALA.ogrUnvan(str(F.ders).trim() || TALA.al(p, 'brans'))]));
    return b;
  }

  // Rows of the export sheets; students in input order, no rank column.
  function analizSayfalari(F) {
    var r = analizHesap(F);
    return [
      { ad: 'Not', satirlar: [[SIRALAMA], ['Öğrenci sayfası giriş sırasındadır; başarı sırası veya derece sütunu yoktur.']] },
      { ad: 'Soru', satirlar: [['Soru', 'Kazanım', 'Tam puan', 'Ortalama', 'Başarı %']].concat(r.soru.map(function (q) {
        return [q.no, (q.kod ? q.kod + ' ' : '') + q[KAZ], q.max, q.ort == null ? '—' : q.ort, q.yuzde == null ? '—' : q.yuzde];
      })) },
      { ad: 'Kazanım', satirlar: [['Kazanım', 'Soru sayısı', 'Başarı %']].concat(r[KAZ].map(function (k) {
        return [(k.kod && k.kod !== k.ad ? k.kod + ' ' : '') + k.ad, k.nSoru, k.yuzde == null ? '—' : k.yuzde];
      })) },
      { ad: 'Ogrenci', satirlar: [['Okul no', 'Ad', 'Alınan', 'Tam', 'Yüzde']].concat(r.ogrenci.map(function (o) {
        return [o.no, o.ad, o.alinan, o.maks, o.yuzde == null ? '—' : o.yuzde];
      })) },
      { ad: 'Telafi', satirlar: [[r.telafi]] }
    ];
  }

  X.analiz = {
    SIRALAMA: SIRALAMA, puanDeger: puanDeger, soruSayisi: soruSayisi, yapistirilan: yapistirilan, hazirla: hazirla,
    katilimci: katilimci, tabloOku: tabloOku, sayfaSec: sayfaSec, sayfaUygula: sayfaUygula, belge: analizBelge, sayfalar: analizSayfalari
  };
  X.analizHesap = analizHesap;
  return X;
})(typeof TALAX !== 'undefined' && TALAX ? TALAX : {});
