// Similar-document drafts (BG), the pure part: the answer of the suggestion service made safe and
// cleaned, profile placeholders, the blocks of a draft and a new exam from an exam answer.
// The screen (BG.ui) joins later; nothing here touches the page.
var BG = (function () {
  'use strict';

  var TURLER = {
    sinav: 'Sınav', yillik_plan: 'Yıllık plan', tutanak: 'Zümre / öğretmenler kurulu tutanağı', resmi_yazi: 'Resmî yazı',
    rubrik: 'Rubrik', veli_toplantisi: 'Veli toplantısı', diger: 'Diğer belge'
  };
  var NOT = 'Yapay zekâ önerisi, kontrol ediniz.';
  var BOS = '……';
  var HARF = 'ABCDE';

  function str(v) { return v == null ? '' : typeof v === 'object' ? '' : String(v); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function metinler(a) { return dizi(a).map(str); }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function kucuk(s) { return TALA.kucuk(s); }

  // A draft of the known fields only, every value plain text.
  function taslakOku(v) {
    v = kayitMi(v) ? v : {};
    var d = {
      tur: TURLER.hasOwnProperty(v.tur) ? v.tur : 'diger',
      baslik: str(v.baslik),
      bolumler: dizi(v.bolumler).filter(kayitMi).map(function (b) { return { baslik: str(b.baslik), maddeler: metinler(b.maddeler) }; })
    };
    var t = kayitMi(v.tablo) ? v.tablo : {};
    d.tablo = { basliklar: metinler(t.basliklar), satirlar: dizi(t.satirlar).map(metinler) };
    if (d.tur === 'resmi_yazi') {
      d.konu = str(v.konu);
      d.muhatap = str(v.muhatap);
      d.ilgi = metinler(v.ilgi);
      d.paragraflar = metinler(v.paragraflar);
      d.ek = metinler(v.ek);
      var g = kayitMi(v.dagitim) ? v.dagitim : {};
      d.dagitim = { geregi: metinler(g.hasOwnProperty('gereği') ? g['gereği'] : g.geregi), bilgi: metinler(g.bilgi) };
    }
    return d;
  }

  // Every text of a draft through one function (the order of the fields does not matter).
  function herMetin(d, f) {
    d.baslik = f(d.baslik);
    d.bolumler.forEach(function (b) { b.baslik = f(b.baslik); b.maddeler = b.maddeler.map(f); });
    d.tablo.satirlar = d.tablo.satirlar.map(function (r) { return r.map(f); });
    if (d.tur === 'resmi_yazi') {
      d.konu = f(d.konu);
      d.muhatap = f(d.muhatap);
      ['ilgi', 'paragraflar', 'ek'].forEach(function (k) { d[k] = d[k].map(f); });
      d.dagitim.geregi = d.dagitim.geregi.map(f);
      d.dagitim.bilgi = d.dagitim.bilgi.map(f);
    }
    return d;
  }

  // Replaces matches found in the lower-case copy (same length) in the original text.
  function degistir(s, re, f) {
    var k = kucuk(s);
    if (k.length !== s.length) return s;
    var out = '', i = 0, m;
    re.lastIndex = 0;
    while ((m = re.exec(k))) {
      out += s.slice(i, m.index) + f(m, s.slice(m.index, m.index + m[0].length));
      i = m.index + m[0].length;
      if (!m[0].length) re.lastIndex++;
    }
    return out + s.slice(i);
  }

  // ---- (a) invented numbers ----

  // A year of a school document: 1950 to 2039 (a larger four-digit number is a count).
  var YIL = '(?:19[5-9]\\d|20[0-3]\\d)';
  var KORU = new RegExp([
    '\\{[^{}\\n]*\\}', '\\[[^\\[\\]\\n]*\\]',
    '(?<!\\d)\\d{1,2}[./-]\\d{1,2}[./-]\\d{2,4}(?!\\d)',
    '(?<!\\d)' + YIL + '[ \\t]*[-–/][ \\t]*(?:' + YIL + '|\\d{2})(?!\\d)',
    '(?<![\\d.:])\\d{1,2}[:.]\\d{2}(?![\\d.:])',
    '(?<!\\d)\\d{1,2}[ \\t]*[/-][ \\t]*\\p{L}(?!\\p{L})',
    '(?<!\\d)\\d{1,3}[ \\t]*\\.?[ \\t]*(?=(?:sınıf|dönem|yazılı|hafta|ünite|tema|madde|toplantı|kat|derece))',
    '(?<!\\d)' + YIL + '(?!\\d)',
    '^[ \\t]*\\d{1,3}[.)-](?=[ \\t])'
  ].join('|'), 'gu');
  var PARCA = new RegExp('(' + KORU.source + ')|(\\d+)', 'gu');

  function sayiKumesi(metin) {
    var s = new Set();
    (str(metin).match(/\d+/g) || []).forEach(function (n) { s.add(n); s.add(String(+n)); });
    return s;
  }
  function sayiTemizle(s, kume) {
    return degistir(str(s), PARCA, function (m, asil) {
      if (m[1] !== undefined) return asil;
      return kume.has(asil) || kume.has(String(+asil)) ? asil : BOS;
    });
  }

  // ---- (b) dotted blanks to placeholders ----

  var NOKTA = '(?:\\.{3,}|…)[.…]*';
  var YER = [
    [new RegExp(NOKTA + '[ \\t]*okulu(?!\\p{L})', 'gu'), function () { return '{OKUL}'; }],
    [new RegExp('(zümre başkanı[ \\t]*:?[ \\t]*)' + NOKTA, 'gu'), function (m, a) { return a.slice(0, m[1].length) + '{ZUMRE_BASKANI}'; }],
    [new RegExp('((?:okul müdürü|müdür)[ \\t]*:?[ \\t]*)' + NOKTA, 'gu'), function (m, a) { return a.slice(0, m[1].length) + '{MUDUR}'; }],
    [new RegExp('((?:öğretmeni|öğretmen)[ \\t]*:[ \\t]*)' + NOKTA, 'gu'), function (m, a) { return a.slice(0, m[1].length) + '{OGRETMEN}'; }],
    [new RegExp(NOKTA + '([ \\t]*(?:alanı|dersi)(?!\\p{L}))', 'gu'), function (m, a) { return '{BRANS}' + a.slice(a.length - m[1].length); }]
  ];
  function yerTut(s) {
    s = str(s);
    YER.forEach(function (y) { s = degistir(s, y[0], y[1]); });
    return s.replace(/^[ \t]*\{OKUL\}[ \t]*/, '');
  }

  // ---- (c) signature and approval lines ----

  var IMZA_SATIRI = [
    /^(?:zümre başkanı|zümre öğretmenleri)[ \t]*:/u, /^uygundur/u, /^(?:imza|imzalar|onay|onaylayan)[ \t]*:/u,
    /^okul müdürü[ \t]*[:(]/u, /\|[ \t]*uygundur/u
  ];
  function imzaSatiri(m) {
    var k = kucuk(str(m)).replace(/^[ \t]*\d{1,3}[.)-]?[ \t]*/, '').trim();
    return IMZA_SATIRI.some(function (re) { return re.test(k); });
  }
  function imzaBolumu(b) { return /^(?:imza|onay)/u.test(kucuk(str(b.baslik)).trim()); }

  // The answer for a non-exam kind, cleaned against the text that was sent.
  function cevapTemizle(cevap, gonderilen) {
    var d = taslakOku(cevap), kume = sayiKumesi(gonderilen);
    herMetin(d, function (s) { return sayiTemizle(yerTut(s), kume); });
    d.bolumler = d.bolumler.filter(function (b) { return !imzaBolumu(b); }).map(function (b) {
      return { baslik: b.baslik, maddeler: b.maddeler.filter(function (m) { return !imzaSatiri(m); }) };
    });
    return d;
  }

  // ---- placeholders at rendering ----

  function al(P, k) { return str(P && P[k]).trim(); }
  function yerDoldur(s, P, tarihIso) {
    var okul = al(P, 'okul');
    var v = {
      OKUL: okul || '…………… Okulu', OGRETMEN: al(P, 'ad'), MUDUR: al(P, 'mudur'), ZUMRE_BASKANI: al(P, 'zumre_baskani') || al(P, 'ad'),
      TARIH: TALA.trDate(tarihIso), BRANS: al(P, 'brans'), SINIF: al(P, 'sinif'), IL: al(P, 'il'), ILCE: al(P, 'ilce')
    };
    return str(s).replace(/\{(OKUL|OGRETMEN|MUDUR|ZUMRE_BASKANI|TARIH|BRANS|SINIF|IL|ILCE)\}/g, function (x, k) { return v[k] || BOS; })
      .replace(/(\d{1,2}[ \t]*[/-][ \t]*\p{Lu})\. SINIF(?!\p{L})/gu, '$1 SINIFI')
      .replace(/(\d{1,2}[ \t]*[/-][ \t]*\p{Lu})\. Sınıf(?!\p{L})/gu, '$1 sınıfı');
  }

  // ---- rendering ----

  var KUCUK_KONU = ['ve', 'ile', 'veya', 'için', 'ya', 'da', 'de', 'ki'];
  function konuBas(s) {
    return str(s).trim().split(/\s+/).filter(Boolean).map(function (w, i) {
      var k = kucuk(w);
      if (i > 0 && KUCUK_KONU.indexOf(k) >= 0) return k;
      var ilk = String.fromCodePoint(w.codePointAt(0));
      return TALA.U(ilk) + w.slice(ilk.length);
    }).join(' ');
  }
  function dagitimAdi(s) {
    s = str(s).trim();
    if (s && s === TALA.U(s) && /(NE|NA)$/.test(s) && /\p{L}{4}$/u.test(s)) return TALA.titleTR(s.slice(0, -2));
    return s;
  }
  var KAPANIS = /(arz|rica) ederi[mz][.!]*$/u;
  var UST_MAKAM = /(MÜDÜRLÜĞÜNE|MAKAMINA|VALİLİĞİNE|KAYMAKAMLIĞINA|BAKANLIĞINA)[ .]*$/;

  function unvanAl(P) {
    var u = al(P, 'unvan');
    if (u) return u;
    var b = al(P, 'brans');
    if (!b) return 'Öğretmen';
    return b === 'Müdür Yardımcısı' ? b : b + ' Öğretmeni';
  }
  function imzaAdi(ad, unvan) { return (ad || BOS) + '\n' + unvan; }
  function onay(P, tarihIso) {
    return { t: 'onay', x: 'UYGUNDUR', tarih: TALA.trDate(tarihIso), ad: al(P, 'mudur') || BOS, unvan: 'Okul Müdürü' };
  }

  function yaziBloklari(d, P, tarihIso, f) {
    var b = TALA.resmiUst(P);
    var kod = al(P, 'detsis') || al(P, 'kurum_kodu');
    b.push({ t: 'kv', rows: [['Sayı', 'E-' + (kod || '……………') + '-……-……'], ['Konu', konuBas(f(d.konu))], ['Tarih', TALA.trDate(tarihIso)]] });
    var ilgi = d.ilgi.slice(), par = d.paragraflar.slice(), ek = d.ek.slice();
    var ger = d.dagitim.geregi.slice(), bil = d.dagitim.bilgi.slice();
    if (!par.length) {
      d.bolumler.forEach(function (s) {
        var k = kucuk(s.baslik);
        var hedef = /ilgi/.test(k) ? ilgi : /^ek/.test(k) ? ek : /bilgi/.test(k) && /dağıtım|bilgi/.test(k) && !/gereğ/.test(k) ? bil
          : /dağıtım|gereğ/.test(k) ? ger : par;
        s.maddeler.forEach(function (m) { if (str(m).trim()) hedef.push(m); });
      });
    }
    var muhatap = TALA.U(f(d.muhatap).trim());
    if (muhatap) b.push({ t: 'center', x: muhatap });
    ilgi.filter(function (x) { return str(x).trim(); }).forEach(function (x, i) {
      b.push({ t: 'p', x: (i ? new Array(11).join('\u00a0') : 'İlgi: ') + f(x) });
    });
    par = par.map(f).filter(function (x) { return x.trim(); });
    par.forEach(function (x) { b.push({ t: 'p', x: x }); });
    var son = par.length ? kucuk(par[par.length - 1]).trim() : '';
    if (!KAPANIS.test(son)) b.push({ t: 'p', x: UST_MAKAM.test(muhatap) ? 'Bilgilerinize arz ederim.' : 'Bilgilerinizi rica ederim.' });
    b.push({ t: 'sign', names: [imzaAdi(al(P, 'mudur'), 'Okul Müdürü')] });
    ek = ek.map(f).filter(function (x) { return x.trim(); });
    if (ek.length === 1) b.push({ t: 'p', x: 'Ek: ' + ek[0] });
    else if (ek.length > 1) b.push({ t: 'p', x: 'Ek:' }, { t: 'ol', items: ek });
    ger = ger.map(f).map(dagitimAdi).filter(Boolean);
    bil = bil.map(f).map(dagitimAdi).filter(Boolean);
    if (ger.length || bil.length) {
      b.push({ t: 'p', x: 'Dağıtım:' });
      if (ger.length && bil.length) b.push({ t: 'p', x: 'Gereği:' }, { t: 'ul', items: ger }, { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: bil });
      else b.push({ t: 'ul', items: ger.concat(bil) });
    }
    return b;
  }

  // Signatures by the title of the draft.
  function imzalar(d, P, tarihIso, baslik) {
    var k = kucuk(baslik), ad = al(P, 'ad'), b = [];
    if (/şube öğretmenler kurulu|sınıf öğretmenler kurulu|(?<!\p{L})şök(?!\p{L})/u.test(k)) {
      b.push({ t: 'sign', names: [imzaAdi(ad, 'Sınıf Rehber Öğretmeni'), imzaAdi('', 'Ders Öğretmeni'), imzaAdi('', 'Ders Öğretmeni'), imzaAdi('', 'Ders Öğretmeni')] });
      b.push(onay(P, tarihIso));
    } else if (/öğretmenler kurulu/.test(k)) {
      b.push({ t: 'sign', names: [imzaAdi(al(P, 'mudur'), 'Kurul Başkanı (Okul Müdürü)'), imzaAdi(ad, 'Yazman')] });
    } else if (/veli/.test(k) && /toplant/.test(k)) {
      b.push({ t: 'sign', names: [imzaAdi(ad, 'Sınıf Rehber Öğretmeni')] }, onay(P, tarihIso));
    } else if (d.tur === 'tutanak' && /zümre/.test(k)) {
      var uye = dizi(P && P.zumre).map(str).map(function (x) { return x.trim(); })
        .filter(function (x) { return x && x !== ad && x !== al(P, 'zumre_baskani'); });
      var n = [imzaAdi(al(P, 'zumre_baskani') || ad, 'Zümre Başkanı')];
      if (al(P, 'zumre_baskani') && al(P, 'zumre_baskani') !== ad) n.push(imzaAdi(ad, unvanAl(P)));
      uye.forEach(function (x) { n.push(imzaAdi(x, 'Üye')); });
      b.push({ t: 'sign', names: n }, onay(P, tarihIso));
    } else if (d.tur === 'tutanak') {
      b.push({ t: 'sign', names: [imzaAdi(ad, unvanAl(P)), imzaAdi('', 'Üye'), imzaAdi('', 'Üye')] }, onay(P, tarihIso));
    } else {
      b.push({ t: 'sign', names: [imzaAdi(ad, unvanAl(P))] }, onay(P, tarihIso));
    }
    return b;
  }

  // Blocks of a stored draft; placeholders are filled from the profile, the date is the letter's.
  function bloklar(v, P, tarihIso) {
    var d = taslakOku(v);
    var f = function (s) { return yerDoldur(s, P, tarihIso); };
    if (d.tur === 'resmi_yazi') return yaziBloklari(d, P, tarihIso, f);
    var baslik = f(d.baslik);
    var b = TALA.resmiUst(P);
    b.push({ t: 'h1', x: TALA.U(baslik) }, { t: 'note', x: NOT });
    d.bolumler.forEach(function (s) {
      if (s.baslik.trim()) b.push({ t: 'h2', x: f(s.baslik) });
      s.maddeler.forEach(function (m) { if (str(m).trim()) b.push({ t: 'p', x: f(m) }); });
    });
    if (d.tablo.satirlar.length) {
      b.push({ t: 'table', head: d.tablo.basliklar.map(f), rows: d.tablo.satirlar.map(function (r) { return r.map(f); }) });
    }
    return b.concat(imzalar(d, P, tarihIso, baslik));
  }

  // Download name: the filled title without unsafe characters, at most 80 characters, else "taslak".
  function dosyaAdi(baslik) {
    var s = str(baslik).replace(/[^\p{L}\p{N} ._-]+/gu, ' ').replace(/\s+/g, ' ').trim().slice(0, 80).trim();
    return s || 'taslak';
  }

  // ---- exams ----

  function secenekSok(x) { return str(x).replace(/^\s*[A-Ea-e]\s*[).:-]\s*/, ''); }
  function esitPuan(n) {
    var b = Math.floor(100 / n), fazla = 100 - b * n, out = [];
    for (var i = 0; i < n; i++) out.push(i < fazla ? b + 1 : b);
    return out;
  }

  // A new exam record for the exam editor. `rnd` (0 ≤ x < 1) shuffles the options; Math.random by default.
  function sinavYap(c, P, rnd) {
    c = kayitMi(c) ? c : {};
    rnd = typeof rnd === 'function' ? rnd : Math.random;
    var secenek = Number(c.secenek) === 5 ? 5 : 4;
    var sorular = dizi(c.sorular).filter(kayitMi).slice(0, 30).map(function (q) {
      if (q.tip === 'klasik') return { tip: 'klasik', metin: str(q.metin), cevap: str(q.cevap), puan: 0, kazanim: str(q.kazanim), satir: 6, ai: 1 };
      var sec = metinler(q.sec || q.secenekler).slice(0, secenek).map(secenekSok);
      while (sec.length < secenek) sec.push('');
      var d = str(q.dogru).trim().charAt(0).toUpperCase();
      var dogru = HARF.slice(0, secenek).indexOf(d);
      var sira = sec.map(function (x, i) { return i; });
      for (var i = sira.length - 1; i > 0; i--) {
        var j = Math.floor(rnd() * (i + 1)), t = sira[i];
        sira[i] = sira[j]; sira[j] = t;
      }
      return {
        tip: 'test', metin: str(q.metin), sec: sira.map(function (i) { return sec[i]; }),
        dogru: dogru >= 0 && d ? HARF.charAt(sira.indexOf(dogru)) : '', puan: 0, kazanim: str(q.kazanim), ai: 1
      };
    });
    var test = sorular.filter(function (q) { return q.tip === 'test'; }).length;
    var tur = !sorular.length || test === sorular.length ? 'test' : test ? 'karisik' : 'klasik';
    if (sorular.length && !test) tur = 'klasik';
    var p = esitPuan(sorular.length || 1);
    sorular.forEach(function (q, i) { q.puan = p[i]; });
    var ders = str(c.ders).trim() || al(P, 'brans');
    var sinif = str(c.sinif).trim();
    if (/^\d{1,2}$/.test(sinif)) sinif += '. sınıf';
    var s = {
      tur: tur, secenek: secenek, no: '1', ders: ders, sinif: sinif, donem: TALA.donem(), sure: '40 dakika', dagitim: 'esit',
      sorular: sorular, ogrenciler: '', prog: null, dag: []
    };
    var g = /\d{1,2}/.exec(sinif);
    if (typeof KZ !== 'undefined' && KZ && g && ders) {
      var dk = kucuk(ders).trim();
      var kurs = dizi(KZ.DERSLER).filter(function (x) { return kucuk(x) === dk; })[0];
      if (kurs && KZ.giris({ d: kurs, s: g[0] })) s.prog = { d: kurs, s: g[0] };
    }
    if (!s.prog) s.prog = { d: '', s: '' };
    return s;
  }
  function sinavMesaji(n) {
    return n + ' soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). ' + NOT;
  }

  // Without the exam editor: a document "<lesson> YAZILI SINAVI" listing the questions.
  function sinavBelgesi(c, P) {
    c = kayitMi(c) ? c : {};
    var ders = str(c.ders).trim() || al(P, 'brans');
    var maddeler = dizi(c.sorular).filter(kayitMi).map(function (q, i) {
      var sec = metinler(q.sec || q.secenekler).map(secenekSok).filter(function (x) { return x.trim(); });
      return (i + 1) + ') ' + str(q.metin) + (sec.length ? ' ' + sec.map(function (o, j) { return HARF.charAt(j) + ') ' + o; }).join(' ') : '');
    });
    return { tur: 'sinav', baslik: (ders ? ders + ' ' : '') + 'YAZILI SINAVI', bolumler: [{ baslik: 'SORULAR', maddeler: maddeler }],
      tablo: { basliklar: [], satirlar: [] } };
  }

  return {
    TURLER: TURLER, NOT: NOT, taslakOku: taslakOku, sayiTemizle: sayiTemizle, sayiKumesi: sayiKumesi, yerTut: yerTut,
    imzaSatiri: imzaSatiri, cevapTemizle: cevapTemizle, yerDoldur: yerDoldur, konuBas: konuBas, dagitimAdi: dagitimAdi,
    bloklar: bloklar, dosyaAdi: dosyaAdi, sinavYap: sinavYap, sinavMesaji: sinavMesaji, sinavBelgesi: sinavBelgesi
  };
})();
