// Written exam core (SV): the exam record, equal points, booklet B, score lines and their analysis,
// and the block lists of the nine outputs. Pure: reads the profile it is given and, when an output
// is built, the yearly data (MEB) for the rules table.
var SV = (function () {
  'use strict';

  var HARF = 'ABCDE';
  var UYARI = 'Yönetmelik gereği okul öncesi ve ilkokulda sınav yapılmaz (Ölçme ve Değerlendirme Yön. md.4/1-b, RG 14.11.2026). Öğrenme etkinliği ve gözlem formları kullanılabilir.';
  var SIRALAMA = 'Sonuçlar öğrenciler, sınıflar, okullar veya iller arasında sıralama, karşılaştırma ya da kıyaslama yapmak amacıyla kullanılamaz (Ölçme ve Değerlendirme Yön. md.4/1-g, RG 14.11.2026). Bu form yalnızca şube bazında öğrenme eksiklerini görmek içindir.';
  var TEST_UYARI = 'Uyarı: MEB yönergesine göre okul genelindeki yazılılar açık uçlu ya da açık uçlu + kısa cevaplı olur. Çoktan seçmeli testi tarama/deneme amaçlı kullanın.';
  var CIKTILAR = [
    ['kagitA', 'Sınav kâğıdı (A)'], ['kagitB', 'Sınav kâğıdı (B)'], ['anahtarA', 'Cevap anahtarı (A)'],
    ['anahtarB', 'Cevap anahtarı (B)'], ['optik', 'Optik cevap kâğıdı'], ['analiz', 'Yazılı analiz formu'],
    ['tutanak', 'Ortak sınav tutanağı'], ['sonuc', 'Sınav sonuç çizelgesi'], ['kural', 'MEB kuralları ve kaynaklar']
  ];
  var BANTLAR = [[0, 44], [45, 54], [55, 69], [70, 84], [85, 100]];

  function str(v) { return TALA.deger(v); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function sayi(v) { var n = Number(v); return isFinite(n) ? n : 0; }

  // Pre-school or grades 1–4: "4-A", "3", "okul öncesi", "anasinifi"; "10", "12" are not.
  function ilkokulSinavYasak(sinif) {
    var s = TALA.kucuk(str(sinif)).trim();
    if (!s) return false;
    var d = TALA.norm(s).replace(/\s+/g, '');
    if (/okuloncesi|anaokul|anasinif/.test(d)) return true;
    return /^[0-4](?!\d)/.test(s);
  }
  function ilkM(s, p) {
    var sinif = str(s && s.sinif).trim() || str(p && p.sinif);
    return ilkokulSinavYasak(sinif) || TALA.kucuk(str(p && p.brans)).indexOf('sınıf öğretmen') >= 0;
  }

  // Equal points: the first 100 − b·n questions get one point more than the rest.
  function esitPuan(n) {
    n = Math.max(0, Math.floor(sayi(n)));
    if (!n) return [];
    var b = Math.floor(100 / n), fazla = 100 - b * n, out = [];
    for (var i = 0; i < n; i++) out.push(i < fazla ? b + 1 : b);
    return out;
  }
  function puanla(s) {
    if (s.dagitim !== 'esit') return s;
    var p = esitPuan(s.sorular.length);
    s.sorular.forEach(function (q, i) { q.puan = p[i]; });
    return s;
  }
  function toplam(s) { return dizi(s.sorular).reduce(function (a, q) { return a + sayi(q.puan); }, 0); }

  function testSoru(secenek) {
    return { tip: 'test', metin: '', sec: new Array(secenek === 5 ? 5 : 4).fill(''), dogru: '', puan: 0, kazanim: '' };
  }
  function klasikSoru() { return { tip: 'klasik', metin: '', cevap: '', puan: 0, kazanim: '', satir: 6 }; }

  var SAYILAR = { test: [20, 0], klasik: [0, 10], karisik: [10, 5] };

  // A new exam of a type; number, lesson, class, term and duration of the old one stay.
  function yeni(tur, nTest, nAcik, eski) {
    tur = SAYILAR.hasOwnProperty(tur) ? tur : 'klasik';
    var o = kayitMi(eski) ? eski : {};
    var t = nTest === undefined || nTest === '' ? SAYILAR[tur][0] : Math.max(0, Math.min(100, Math.floor(sayi(nTest))));
    var a = nAcik === undefined || nAcik === '' ? SAYILAR[tur][1] : Math.max(0, Math.min(100, Math.floor(sayi(nAcik))));
    var secenek = sayi(o.secenek) === 5 ? 5 : 4;
    var s = {
      tur: tur, secenek: secenek, no: str(o.no) || '1', ders: str(o.ders), sinif: str(o.sinif), donem: str(o.donem) || '1. Dönem',
      sure: str(o.sure) || '40 dakika', dagitim: 'esit', sorular: [], ogrenciler: str(o.ogrenciler),
      prog: kayitMi(o.prog) ? { d: str(o.prog.d), s: str(o.prog.s) } : null, dag: []
    };
    if (o.seed !== undefined && o.seed !== '') s.seed = sayi(o.seed);
    for (var i = 0; i < t; i++) s.sorular.push(testSoru(secenek));
    for (var j = 0; j < a; j++) s.sorular.push(klasikSoru());
    return puanla(s);
  }

  function soruOku(q, secenek) {
    q = kayitMi(q) ? q : {};
    var r;
    if (q.tip === 'test') {
      r = testSoru(secenek);
      dizi(q.sec).slice(0, secenek).forEach(function (x, i) { r.sec[i] = str(x); });
      var d = str(q.dogru).toUpperCase();
      r.dogru = HARF.slice(0, secenek).indexOf(d) >= 0 && d ? d : '';
    } else {
      r = klasikSoru();
      r.cevap = str(q.cevap);
      var sat = Math.floor(sayi(q.satir === undefined ? 6 : q.satir));
      r.satir = Math.max(0, Math.min(30, sat));
    }
    r.metin = str(q.metin);
    r.puan = sayi(q.puan);
    r.kazanim = str(q.kazanim);
    if (q.unite !== undefined) r.unite = str(q.unite);
    if (q.ai) r.ai = 1;
    return r;
  }

  // A stored exam as a fresh record of the known fields; anything else starts as a new exam.
  function oku(v) {
    if (!kayitMi(v)) return yeni('klasik');
    var secenek = sayi(v.secenek) === 5 ? 5 : 4;
    var s = yeni(SAYILAR.hasOwnProperty(v.tur) ? v.tur : 'klasik', 0, 0, v);
    s.secenek = secenek;
    s.dagitim = v.dagitim === 'ozel' ? 'ozel' : 'esit';
    s.sorular = dizi(v.sorular).slice(0, 200).map(function (q) { return soruOku(q, secenek); });
    s.dag = dizi(v.dag).filter(kayitMi).map(function (x) {
      return { k: str(x.k), t: str(x.t), u: str(x.u), n: x.n === '' || x.n == null ? '' : Math.max(0, Math.min(50, Math.floor(sayi(x.n)))) };
    });
    return s;
  }

  // Option count 4 or 5: options padded or cut, a correct letter beyond the count cleared.
  function secenekAyarla(s, n) {
    n = sayi(n) === 5 ? 5 : 4;
    s.secenek = n;
    s.sorular.forEach(function (q) {
      if (q.tip !== 'test') return;
      q.sec = dizi(q.sec).slice(0, n);
      while (q.sec.length < n) q.sec.push('');
      if (q.dogru && HARF.indexOf(q.dogru) >= n) q.dogru = '';
    });
    return s;
  }

  // xorshift32 with the arithmetic right shift; values in [0, 1).
  function rastgele(seed) {
    var x = sayi(seed) >>> 0;
    if (!x) x = 1;
    return function () {
      x = (x ^ (x << 13)) >>> 0;
      x = x ^ ((x | 0) >> 17);
      x = (x ^ (x << 5)) >>> 0;
      return x / 4294967296;
    };
  }
  function karistir(a, r) {
    for (var i = a.length - 1; i >= 1; i--) {
      var j = Math.floor(r() * (i + 1));
      var t = a[i]; a[i] = a[j]; a[j] = t;
    }
    return a;
  }
  function kopya(q) { return JSON.parse(JSON.stringify(q)); }

  // Booklet A: tests, then open questions, in their order. Booklet B: tests shuffled, then each
  // test's options, the correct letter following its option; open questions after, in A's order.
  function kitapcik(s, kit) {
    var A = [];
    s.sorular.forEach(function (q) { if (q.tip === 'test') A.push(q); });
    s.sorular.forEach(function (q) { if (q.tip !== 'test') A.push(q); });
    var l = A.map(function (q, i) { return { q: kopya(q), aNo: i + 1 }; });
    if (kit !== 'B') return l;
    var tests = l.filter(function (e) { return e.q.tip === 'test'; });
    var acik = l.filter(function (e) { return e.q.tip !== 'test'; });
    var r = rastgele(s.seed ? s.seed : 12345);
    karistir(tests, r);
    tests.forEach(function (e) {
      var sira = karistir(e.q.sec.map(function (_, i) { return i; }), r);
      var eskiDogru = e.q.dogru ? HARF.indexOf(e.q.dogru) : -1;
      e.q.sec = sira.map(function (i) { return e.q.sec[i]; });
      if (eskiDogru >= 0) e.q.dogru = HARF.charAt(sira.indexOf(eskiDogru));
    });
    return tests.concat(acik);
  }

  // ---- scores ----

  function degerler(parca) {
    return str(parca).split(/[,\s]+/).filter(Boolean).map(Number).filter(function (n) { return isFinite(n); });
  }

  // Score lines "Ad Soyad;No;puanlar" in input order; a line that is neither one total nor one
  // score per question keeps the sum as its total and is named in a warning.
  function puanSatirlari(s) {
    var n = dizi(s.sorular).length, uyari = [];
    var ogr = TALA.lines(s.ogrenciler).map(function (satir) {
      var p = satir.split(';');
      var ad = str(p[0]).trim(), no = str(p[1]).trim();
      var v = degerler(p.slice(2).join(' '));
      var o = { ad: ad, no: no, toplam: null, puanlar: null };
      if (!v.length) return o;
      o.toplam = v.reduce(function (a, b) { return a + b; }, 0);
      if (v.length > 1 && v.length === n) o.puanlar = v;
      else if (v.length > 1) uyari.push('Uyarı: ' + (ad || no || satir) + ' satırında ' + v.length + ' puan var; tek toplam puan ya da her soru için bir puan (' + n + ') yazın. Ondalık puanda virgül yerine nokta kullanın.');
      return o;
    });
    return { ogr: ogr, uyari: uyari };
  }

  function yuvarla(n, h) { var k = Math.pow(10, h); return Math.round(n * k) / k; }
  // Success of a question or an outcome; "—" when there is nothing to divide by.
  function basari(ort, tam) {
    if (ort == null || !(tam > 0)) return '—';
    return Math.round(ort / tam * 100);
  }
  function durum(b) {
    if (typeof b !== 'number') return '—';
    return b < 50 ? 'Telafi gerekli' : b < 70 ? 'Pekiştirilmeli' : 'Kazanıldı';
  }

  function analiz(s) {
    var ps = puanSatirlari(s);
    var top = ps.ogr.filter(function (o) { return o.toplam != null; }).map(function (o) { return o.toplam; });
    var sorular = dizi(s.sorular);
    var soru = sorular.map(function (q, i) {
      var v = ps.ogr.filter(function (o) { return o.puanlar; }).map(function (o) { return o.puanlar[i]; });
      var ort = v.length ? v.reduce(function (a, b) { return a + b; }, 0) / v.length : null;
      return { n: i + 1, puan: sayi(q.puan), kazanim: str(q.kazanim).trim(), ort: ort, basari: basari(ort, sayi(q.puan)) };
    });
    var gruplar = [], bul = {};
    soru.forEach(function (q) {
      var k = q.kazanim || 'Belirtilmedi';
      if (!bul.hasOwnProperty(k)) { bul[k] = { kazanim: k, sorular: [], ort: 0, puan: 0, veri: false }; gruplar.push(bul[k]); }
      var g = bul[k];
      g.sorular.push(q.n);
      g.puan += q.puan;
      if (q.ort != null) { g.ort += q.ort; g.veri = true; }
    });
    var kazanim = gruplar.map(function (g) {
      var b = basari(g.veri ? g.ort : null, g.puan);
      return { kazanim: g.kazanim, sorular: g.sorular, basari: b, durum: durum(b) };
    });
    var bant = BANTLAR.map(function (b) {
      return { ad: b[0] + '-' + b[1], n: top.filter(function (t) { return t >= b[0] && (b[1] === 100 ? t <= 100 : t < b[1] + 1); }).length };
    });
    return {
      ogr: ps.ogr, uyari: ps.uyari, n: top.length,
      ort: top.length ? yuvarla(top.reduce(function (a, b) { return a + b; }, 0) / top.length, 2) : '—',
      enYuksek: top.length ? Math.max.apply(null, top) : '—', enDusuk: top.length ? Math.min.apply(null, top) : '—',
      soru: soru, kazanim: kazanim, bant: bant
    };
  }

  // ---- outputs ----

  function yil() { return TALA.egitimYili(); }
  function ders(s) { return str(s.ders).trim() || TALA.NOKTA; }
  function testVar(s) { return s.sorular.some(function (q) { return q.tip === 'test'; }); }
  function ogretmen(p) { return TALA.al(p, 'ad') || TALA.CIZGI; }
  function noktaSatir() { return '……………………………………………………'; }

  function soruBlok(e, n, ilk) {
    var q = e.q, b = { t: 'q', n: n, x: str(q.metin).trim() || noktaSatir() };
    if (!ilk) b.puan = sayi(q.puan);
    if (q.tip === 'test') {
      b.sec = q.sec.map(function (o, i) { return HARF.charAt(i) + ') ' + (str(o).trim() || '……………'); });
    } else {
      b.bos = q.satir === undefined ? 6 : q.satir;
    }
    return b;
  }

  function kagit(p, s, kit) {
    var ilk = ilkM(s, p);
    if (ilk) kit = 'A';
    var l = kitapcik(s, kit), tv = testVar(s);
    var b = TALA.resmiUst(p);
    if (ilk) {
      b.push({ t: 'h1', x: TALA.U(yil() + ' EĞİTİM-ÖĞRETİM YILI ' + str(s.donem) + ' ' + ders(s) + ' ÇALIŞMA VE DEĞERLENDİRME KÂĞIDI') });
    } else {
      b.push({ t: 'h1', x: TALA.U(yil() + ' EĞİTİM-ÖĞRETİM YILI ' + str(s.donem) + ' ' + ders(s) + ' DERSİ ' + str(s.no) + '. YAZILI SINAVI') + (tv ? ' – ' + kit + ' KİTAPÇIĞI' : '') });
    }
    b.push({ t: 'kv', rows: [['Ders', ders(s)], ['Sınıf/Şube', str(s.sinif).trim() || TALA.NOKTA], ['Öğretmen', ogretmen(p)]] });
    if (ilk) {
      b.push({ t: 'ogr', x: ['Adı Soyadı: ……………………………………', 'Tarih: ……/……/20……'] });
      b.push({ t: 'note', x: UYARI + ' Bu kâğıt puan taşımaz; ilkokulda gelişim gözlem, ürün dosyası ve gelişim raporu ile izlenir.' });
    } else {
      b.push({ t: 'ogr', x: ['Adı Soyadı: ……………………………………', 'Numarası: ……………', 'Puan: ……… / 100'] });
      b.push({ t: 'note', x: 'Süre: ' + str(s.sure) + '. Her sorunun puanı yanında yazılıdır. Toplam 100 puan.' });
    }
    var tests = l.filter(function (e) { return e.q.tip === 'test'; });
    var acik = l.filter(function (e) { return e.q.tip !== 'test'; });
    var n = 0;
    if (tests.length) {
      b.push({ t: 'h2', x: 'A. ÇOKTAN SEÇMELİ SORULAR' }, { t: 'colstart' });
      tests.forEach(function (e) { b.push(soruBlok(e, ++n, ilk)); });
      b.push({ t: 'colend' });
    }
    if (acik.length) {
      b.push({ t: 'h2', x: (tests.length ? 'B. ' : '') + 'AÇIK UÇLU SORULAR' });
      acik.forEach(function (e) { b.push(soruBlok(e, ++n, ilk)); });
    }
    b.push({ t: 'p', x: 'Başarılar dilerim.' });
    b.push(TALA.imza([ogretmen(p) + '\n' + (ilk ? (str(s.sinif).trim() || str(p && p.sinif).trim() || TALA.NOKTA) + ' Sınıf Öğretmeni' : ders(s) + ' Öğretmeni')]));
    return b;
  }

  function anahtar(p, s, kit) {
    var l = kitapcik(s, kit), tv = testVar(s);
    var b = TALA.resmiUst(p);
    b.push({ t: 'h1', x: ders(s) + ' ' + str(s.no) + '. YAZILI CEVAP ANAHTARI' + (tv ? ' – ' + kit + ' KİTAPÇIĞI' : '') });
    b.push({
      t: 'table', head: ['Soru', 'Cevap / puanlama ölçütü', 'Puan', 'Öğrenme çıktısı', 'A kitapçığındaki no'],
      rows: l.map(function (e, i) {
        var q = e.q;
        return [String(i + 1), q.tip === 'test' ? (q.dogru || '?') : (str(q.cevap).trim() || '—'), String(sayi(q.puan)), str(q.kazanim), String(e.aNo)];
      })
    });
    return b;
  }

  function optik(p, s) {
    var harf = HARF.slice(0, s.secenek).split('');
    var tests = kitapcik(s, 'A').filter(function (e) { return e.q.tip === 'test'; });
    return [
      { t: 'h1', x: 'CEVAP KÂĞIDI – ' + ders(s) + ' ' + str(s.no) + '. SINAV' },
      { t: 'kv', rows: [['Adı Soyadı', TALA.CIZGI], ['Numarası', TALA.NOKTA], ['Sınıf/Şube', str(s.sinif).trim() || TALA.NOKTA], ['Kitapçık', '○A   ○B']] },
      { t: 'note', x: 'Cevabınızı yumuşak kurşun kalemle, yuvarlağı taşırmadan ve tamamen doldurarak işaretleyiniz. Her soru için yalnızca bir seçenek işaretleyiniz.' },
      { t: 'colstart' },
      { t: 'table', optik: true, head: ['No', 'Cevap'], rows: tests.map(function (e, i) { return [String(i + 1), harf.map(function (x) { return '○' + x; }).join('  ')]; }) },
      { t: 'colend' }
    ];
  }

  function analizFormu(p, s) {
    var a = analiz(s);
    var b = TALA.resmiUst(p).concat([
      { t: 'h1', x: ders(s) + ' ' + str(s.no) + '. YAZILI ANALİZ FORMU' },
      { t: 'kv', rows: [['Ders', ders(s)], ['Sınıf/Şube', str(s.sinif).trim() || TALA.NOKTA], ['Dönem', str(s.donem)], ['Puanı girilen öğrenci', String(a.n)], ['Sınıf ortalaması', String(a.ort)], ['En yüksek puan', String(a.enYuksek)], ['En düşük puan', String(a.enDusuk)]] }
    ]);
    a.uyari.forEach(function (u) { b.push({ t: 'note', x: u }); });
    b.push({ t: 'h2', x: 'SORU BAZLI BAŞARI' });
    b.push({ t: 'table', head: ['Soru', 'Puan', 'Ortalama', 'Başarı %', 'Öğrenme çıktısı'], rows: a.soru.map(function (q) {
      return [String(q.n), String(q.puan), q.ort == null ? '—' : String(yuvarla(q.ort, 2)), String(q.basari), q.kazanim];
    }) });
    b.push({ t: 'h2', x: 'ÖĞRENME ÇIKTISI BAZLI BAŞARI' });
    b.push({ t: 'table', head: ['Öğrenme çıktısı', 'Sorular', 'Başarı %', 'Durum'], rows: a.kazanim.map(function (k) {
      return [k.kazanim, k.sorular.join(', '), String(k.basari), k.durum];
    }) });
    b.push({ t: 'h2', x: 'PUAN DAĞILIMI' });
    b.push({ t: 'table', head: ['Puan aralığı', 'Öğrenci sayısı'], rows: a.bant.map(function (x) { return [x.ad, String(x.n)]; }) });
    b.push({ t: 'note', x: SIRALAMA });
    b.push(TALA.ogrImza(p, str(s.ders).trim() || undefined));
    return b;
  }

  function sonuc(p, s) {
    var a = analiz(s);
    var rows = a.ogr.map(function (o, i) { return [String(i + 1), o.no, o.ad, o.toplam == null ? '' : String(o.toplam)]; });
    var b = TALA.resmiUst(p).concat([{ t: 'h1', x: ders(s) + ' ' + str(s.no) + '. YAZILI SINAV SONUÇ ÇİZELGESİ' }]);
    b.push(TALA.tablo(['S. No', 'Okul No', 'Adı Soyadı', 'Puan'], rows.length ? 0 : 5, rows));
    a.uyari.forEach(function (u) { b.push({ t: 'note', x: u }); });
    b.push({ t: 'note', x: SIRALAMA + ' Liste giriş sırasındadır.' });
    b.push(TALA.ogrImza(p, str(s.ders).trim() || undefined));
    return b;
  }

  var TUR_AD = { test: 'çoktan seçmeli', klasik: 'açık uçlu', karisik: 'karışık' };
  function turAdi(s) {
    var t = testVar(s), k = s.sorular.some(function (q) { return q.tip !== 'test'; });
    return TUR_AD[t && k ? 'karisik' : t ? 'test' : 'klasik'];
  }

  function tutanak(p, s) {
    var l = kitapcik(s, 'A');
    var b = TALA.resmiUst(p).concat([
      { t: 'h1', x: TALA.U(str(s.donem) + ' ' + ders(s) + ' DERSİ ' + str(s.no) + '. ORTAK SINAV TUTANAĞI') },
      { t: 'kv', rows: [['Eğitim-öğretim yılı', yil()], ['Sınıf düzeyi', str(s.sinif).trim() || TALA.NOKTA], ['Sınav tarihi / saati', '……/……/20……  ……:……'], ['Süre', str(s.sure)], ['Soru sayısı ve türü', l.length + ' soru (' + turAdi(s) + ')']] },
      { t: 'p', x: 'Zümre öğretmenlerince ortak olarak hazırlanan sınav soruları, öğretim programındaki öğrenme çıktıları ve yıllık plandaki konular esas alınarak birlikte incelenmiş; soruların puanları ve ilişkili öğrenme çıktıları aşağıdaki tabloda gösterilmiştir. Sınavın aynı gün ve saatte, aynı sorularla uygulanmasına karar verilmiştir.' },
      { t: 'table', head: ['Soru', 'Puan', 'Öğrenme çıktısı'], rows: l.map(function (e, i) { return [String(i + 1), String(sayi(e.q.puan)), str(e.q.kazanim)]; }) }
    ]);
    b.push(TALA.imza(TALA.uyeler(p, {})));
    b.push({ t: 'onay', x: 'UYGUNDUR', tarih: '……/……/20……', ad: TALA.al(p, 'mudur') || TALA.CIZGI, unvan: 'Okul Müdürü' });
    return b;
  }

  function yillikVeri(k) {
    var m = typeof MEB !== 'undefined' && MEB && typeof MEB === 'object' ? MEB : (typeof MEBDEF !== 'undefined' ? MEBDEF : {});
    return dizi(m && m[k]);
  }

  function kural() {
    var rows = yillikVeri('sinav_kurallari').filter(kayitMi).map(function (x) { return [str(x.x), TALA.etiket(x.d), str(x.k)]; });
    return [{ t: 'h1', x: 'YAZILI SINAV KURALLARI (ÖZET)' }, TALA.tablo(['Kural', 'Durum', 'Kaynak'], rows.length ? 0 : 1, rows)];
  }

  // Exam-source links of the yearly data: http(s) only.
  function kaynaklar() {
    return yillikVeri('sinav_kaynaklari').filter(kayitMi).map(function (x) {
      return { t: str(x.t), u: typeof MEBSEKIL !== 'undefined' ? MEBSEKIL.guvenliUrl(x.u) : '' };
    }).filter(function (x) { return x.t && x.u; });
  }

  function build(cikti, p, s) {
    s = kayitMi(s) && Array.isArray(s.sorular) ? s : oku(s);
    switch (cikti) {
      case 'kagitA': return kagit(p, s, 'A');
      case 'kagitB': return kagit(p, s, 'B');
      case 'anahtarA': return anahtar(p, s, 'A');
      case 'anahtarB': return anahtar(p, s, 'B');
      case 'optik': return optik(p, s);
      case 'analiz': return analizFormu(p, s);
      case 'tutanak': return tutanak(p, s);
      case 'sonuc': return sonuc(p, s);
      case 'kural': return kural();
      default: return [];
    }
  }

  return {
    HARF: HARF, UYARI: UYARI, SIRALAMA: SIRALAMA, TEST_UYARI: TEST_UYARI, CIKTILAR: CIKTILAR,
    ilkokulSinavYasak: ilkokulSinavYasak, ilkM: ilkM, esitPuan: esitPuan, puanla: puanla, toplam: toplam,
    testSoru: testSoru, klasikSoru: klasikSoru, yeni: yeni, oku: oku, soruOku: soruOku, secenekAyarla: secenekAyarla,
    rastgele: rastgele, karistir: karistir, kitapcik: kitapcik, puanSatirlari: puanSatirlari, analiz: analiz,
    basari: basari, durum: durum, kaynaklar: kaynaklar, build: build, testVar: testVar
  };
})();
