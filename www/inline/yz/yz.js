// Official letters and petitions (YZ): closings, filling a body, a new letter from the collection,
// the letter as a block list, and the repair of a stored letter. Pure: the screen is in yz-ui.js.
// The document core (TALA) is looked up only when a function runs, because the panel's page
// loads this script before the core.
var YZ = (function () {
  'use strict';

  var BOS = '........';
  var BOS_TARIH = '..../..../20..';
  var YONLER = ['ust', 'alt', 'esit', 'dilekce'];
  var KATLAR = ['Öğretmen Dilekçeleri', 'Genel Yazışmalar', 'Tebliğler ve Görevlendirmeler', 'Personel ve İzin',
    'Öğrenci İşleri', 'Mali İşler ve Doğrudan Temin'];
  // Downward letters to the whole staff: addressed to the distribution, sent to the teachers.
  var DAGITIMLI = ['Öğretmenlere', 'Kurul ve Komisyon', 'Kulüpler', 'Rehber Öğretmenleri', 'Belirli Gün',
    'Nöbet Çizelgesi', 'Ders Programı', 'Evrak Teslimi', 'Toplantı Duyurusu', 'Toplu Tebliği', 'Ders Denetimi'];
  var MAKAM = 'MÜDÜRLÜK MAKAMINA';

  function tala() { return TALA; }
  function str(s) { return typeof s === 'string' ? s : s == null ? '' : String(s); }
  function veri() { return typeof YZ_DATA !== 'undefined' && YZ_DATA ? YZ_DATA : { T: {} }; }
  function sahip(o, k) { return !!o && Object.prototype.hasOwnProperty.call(o, k); }
  function var_(ad) { return sahip(veri().T, ad) && typeof veri().T[ad] === 'string'; }
  function kat(ad) { var c = veri().C; return sahip(c, ad) && c[ad] ? c[ad] : 'Genel Yazışmalar'; }
  function yonu(ad) { var d = veri().D; return sahip(d, ad) && YONLER.indexOf(d[ad]) >= 0 ? d[ad] : 'ust'; }
  function sozler(ad) { var h = veri().H; return sahip(h, ad) ? str(h[ad]) : ''; }
  function ustMu(yon) { return yon === 'ust' || yon === 'dilekce'; }
  function yoksa(v) { v = str(v).trim(); return v || BOS; }
  function tarihYaz(iso) { return str(iso).trim() ? tala().trDate(iso) : BOS_TARIH; }

  function kapanis(tur, yon) {
    var v = ustMu(yon) ? 'arz' : 'rica';
    switch (tur) {
      case 'bilgi': return ustMu(yon) ? 'Bilgilerinize arz ederim.' : 'Bilgilerinizi rica ederim.';
      case 'gereg': return 'Bilgilerinizi ve gereğini ' + v + ' ederim.';
      case 'gerek': return 'Gereğini ' + v + ' ederim.';
      case 'gerek2': return 'gereğini ' + v + ' ederim.';
      case 'olurtalep': return 'olurlarınıza arz ederim.';
      default: return v + ' ederim.';
    }
  }
  function buyukHarfle(s) { return s.charAt(0).toLocaleUpperCase('tr') + s.slice(1); }

  // Placeholders, attachment lines and (reference line off) "İlgi:" lines of a body.
  function doldur(metin, f, yon) {
    f = f || {};
    var s = str(metin).replace(/\{kapanış:([^{}]*)\}/g, function (m, tur) { return kapanis(tur, yon); });
    var alan = {
      'gönderen': yoksa(f.ilgi_gonderen), gonderen: yoksa(f.ilgi_gonderen),
      tarih: tarihYaz(f.ilgi_tarih),
      'sayı': yoksa(f.ilgi_sayi), sayi: yoksa(f.ilgi_sayi),
      konu: yoksa(f.konu), okul: yoksa(f.okul), il: yoksa(f.il), 'ilçe': yoksa(f.ilce), 'müdür': yoksa(f.mudur),
      tarih_bugun: tarihYaz(f.tarih), 'bugün': tarihYaz(f.tarih)
    };
    s = s.replace(/\{(gönderen|gonderen|tarih_bugun|bugün|tarih|sayı|sayi|konu|okul|il|ilçe|müdür)\}/g, function (m, k) { return alan[k]; });
    // A closing that opens its own paragraph starts with a capital letter.
    s = s.replace(/(^|\n\n)(rica|arz|gereğini|olurlarınıza)\b/g, function (m, a, b) { return a + buyukHarfle(b); });
    var ek = [];
    var satirlar = s.replace(/\r\n?/g, '\n').split('\n').filter(function (l) {
      var m = /^(Ek|Ekler):(.*)$/.exec(l.trim());
      if (m) { if (m[2].trim()) ek.push(m[2].trim()); return false; }
      return !(f.ilgi_var === false && /^İlgi:/.test(l.trim()));
    });
    return { metin: satirlar.join('\n').replace(/\n{3,}/g, '\n\n').trim(), ek: ek };
  }

  function okulAdi(okul) { return str(okul).trim().replace(/\s*müdürlüğü\s*$/i, '').trim(); }
  function merkezMi(ilce) { var s = tala().kucuk(str(ilce).trim()); return !s || s === 'merkez'; }

  var DEVAM_LISE = 'Ortaöğretim Kurumları Yönetmeliği gereğince özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci, puanları ne olursa olsun başarısız sayılır (md. 36/5-a). Özürsüz devamsızlık 5, 15 ve 25 güne ulaştığında veliye bildirilir (md. 36/4).';
  var DEVAM_ILK = 'Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği gereğince özürsüz devamsızlığı 5, 10 ve 15 güne ulaşan öğrenciler veliye bildirilir (md. 18).';

  // The body of a letter for the given state and direction, with the letter's own special lines.
  function govde(ad, f, yon) {
    var ham = str(veri().T[ad]);
    var d = doldur(ham, f, yon);
    var satir = d.metin.split('\n');
    var makam = satir.some(function (l) { return l.trim() === MAKAM; });
    var ilgiMetinde = /^İlgi:[ \t]*a\)/m.test(ham);
    satir = satir.filter(function (l) {
      if (l.trim() === MAKAM) return false;
      return ilgiMetinde || !/^İlgi:/.test(l.trim());
    });
    var m = satir.join('\n');
    if (ad.indexOf('Devamsızlık Mektubu') === 0) {
      m = m.split('\n').filter(function (l) {
        var t = l.trim();
        return t.indexOf('DEVAMSIZLIK MEKTUBU') !== 0 && !/^Sayın Veli,?$/.test(t);
      }).join('\n');
      m = m.replace(/Velisi bulunduğunuz [^\n]*?(\.{8} sınıfı)/, 'Velisi bulunduğunuz okulumuz $1');
      if (ad.indexOf('Lise') >= 0) m = m.replace(/^[^\n]*sınıf tekrarı[^\n]*$/m, DEVAM_LISE);
      else m = m.replace(/([^.\n]*idari para cezası[^.\n]*\.)/, '$1 ' + DEVAM_ILK);
    }
    return { metin: m.replace(/\n{3,}/g, '\n\n').replace(/^\n+/, '').trim(), ek: d.ek, makam: makam, ilgiMetinde: ilgiMetinde };
  }

  function bugunIso() { var d = new Date(); return d.getFullYear() + '-' + ('0' + (d.getMonth() + 1)).slice(-2) + '-' + ('0' + d.getDate()).slice(-2); }

  // A new letter state from a name of the collection; null for an unknown name.
  // bugun (yyyy-mm-dd) only fixes "today" for tests.
  function yeni(ad, p, bugun) {
    ad = str(ad);
    if (!var_(ad)) return null;
    p = p && typeof p === 'object' ? p : {};
    var T = tala(), yon = yonu(ad), ham = veri().T[ad];
    var f = {
      sablon: ad, yon: yon, tarih: T.isGunu(bugun || bugunIso()), sayi: '',
      konu: ad.replace(/\s*\([^()]*\)\s*$/, '').trim(), muhatap: '',
      ilgi_var: ham.indexOf('İlgi:') >= 0, ilgi_gonderen: '', ilgi_tarih: '', ilgi_sayi: '',
      ilgiMetinde: false, metin: '', ek: [], dagitim: [], imza_ad: '', imza_unvan: '', olur: false,
      okul: str(p.okul).trim(), il: str(p.il).trim(), ilce: str(p.ilce).trim(), mudur: str(p.mudur).trim()
    };
    if (yon === 'dilekce') {
      f.muhatap = T.U(okulAdi(f.okul) || BOS) + ' MÜDÜRLÜĞÜNE';
    } else if (yon === 'ust') {
      // A central district names no office: the province's directorate takes the letter.
      f.muhatap = merkezMi(f.ilce) && f.il ? T.U(f.il) + ' İL MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE'
        : T.U(merkezMi(f.ilce) ? BOS : f.ilce) + ' İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE';
    }
    var detsis = str(p.detsis).trim();
    if (detsis) f.sayi = 'E-' + detsis + '-' + BOS + '-' + BOS;
    if (yon === 'alt') {
      if (DAGITIMLI.some(function (s) { return ad.indexOf(s) >= 0; })) {
        f.muhatap = 'DAĞITIM YERLERİNE';
        f.dagitim = ['Okul öğretmenleri'];
      } else {
        f.muhatap = 'Sayın ' + BOS;
      }
    }
    if (ad.indexOf('Devamsızlık Mektubu') === 0) {
      f.muhatap = 'Sayın ' + BOS + ' (Öğrenci Velisi)';
      f.konu = 'Öğrenci Devamsızlığı';
      f.dagitim = [];
    }
    var g = govde(ad, f, yon);
    f.metin = g.metin;
    f.ek = g.ek;
    f.ilgiMetinde = g.ilgiMetinde;
    if (g.makam) { f.muhatap = MAKAM; f.olur = true; }
    if (yon === 'dilekce') {
      f.imza_ad = str(p.ad).trim();
      f.imza_unvan = T.ogrUnvan(p.brans);
    } else {
      f.imza_ad = f.mudur;
      f.imza_unvan = 'Okul Müdürü';
    }
    return f;
  }

  // Direction change: the body is refilled from the collection so that its closing follows;
  // every other field stays as the user left it.
  function yonDegistir(f, yon) {
    if (YONLER.indexOf(yon) < 0 || !f || !var_(f.sablon)) return f;
    f.yon = yon;
    f.metin = govde(f.sablon, f, yon).metin;
    return f;
  }

  // ---- blocks ----

  function dagitimGruplari(satirlar) {
    var g = { g: [], b: [] }, cur = 'g', isaret = false;
    (Array.isArray(satirlar) ? satirlar : []).forEach(function (ham) {
      var s = str(ham).trim();
      if (!s) return;
      var k = tala().kucuk(s);
      var m = /^(gereği|bilgi)\s*:\s*/.exec(k);
      if (m) { cur = m[1] === 'bilgi' ? 'b' : 'g'; isaret = true; s = s.slice(m[0].length).trim(); k = k.slice(m[0].length).trim(); }
      var i = /\s{2,}bilgi\s*:/.exec(k);
      if (i) {
        var once = s.slice(0, i.index).trim();
        if (once) g[cur].push(once);
        cur = 'b';
        isaret = true;
        s = s.slice(i.index + i[0].length).trim();
      }
      if (s) g[cur].push(s);
    });
    return { gerek: g.g, bilgi: g.b, isaret: isaret };
  }

  function dolu(a) { return (Array.isArray(a) ? a : []).map(str).map(function (x) { return x.trim(); }).filter(Boolean); }

  function blocks(f, p) {
    var T = tala();
    f = onar(f) || onar({ sablon: '' }, true);
    p = p && typeof p === 'object' ? p : {};
    var dilekce = f.yon === 'dilekce', b = [];
    if (!dilekce) {
      b.push({ t: 'center', x: 'T.C.' });
      // As on every other document: a central district gives the governorship of the province.
      if (!merkezMi(f.ilce)) b.push({ t: 'center', x: T.U(f.ilce) + ' KAYMAKAMLIĞI' });
      else if (f.il.trim()) b.push({ t: 'center', x: T.U(f.il) + ' VALİLİĞİ' });
      else b.push({ t: 'center', x: BOS + ' KAYMAKAMLIĞI' });
      var okul = okulAdi(f.okul);
      b.push({ t: 'center', x: okul ? T.titleTR(okul) + ' Müdürlüğü' : BOS + ' Müdürlüğü' });
      b.push({ t: 'kv', rows: [['Sayı', f.sayi.trim() || 'E-' + BOS + '-' + BOS + '-' + BOS], ['Konu', f.konu], ['Tarih', tarihYaz(f.tarih)]] });
    } else {
      b.push({ t: 'p', x: 'Tarih: ' + tarihYaz(f.tarih) });
    }
    b.push({ t: 'center', x: f.muhatap });
    if (f.ilgi_var && !dilekce && !f.ilgiMetinde) {
      b.push({ t: 'p', x: 'İlgi: ' + yoksa(f.ilgi_gonderen) + ' ' + tarihYaz(f.ilgi_tarih) + ' tarihli ve ' + yoksa(f.ilgi_sayi) + ' sayılı yazısı.' });
    }
    f.metin.replace(/\r\n?/g, '\n').split(/\n[ \t]*\n/).forEach(function (x) {
      x = x.trim();
      if (x) b.push({ t: 'p', x: x });
    });
    var imza = yoksa(f.imza_ad);
    if (f.olur && !dilekce) {
      b.push({ t: 'onay', x: '', tarih: '', ad: yoksa(p.my), unvan: 'Müdür Yardımcısı' });
      b.push({ t: 'onay', x: 'OLUR', tarih: tarihYaz(f.tarih), ad: imza, unvan: f.imza_unvan.trim() || 'Okul Müdürü' });
    } else {
      b.push({ t: 'onay', x: '', tarih: dilekce ? tarihYaz(f.tarih) : '', ad: imza, unvan: f.imza_unvan });
    }
    var ek = dolu(f.ek);
    if (ek.length === 1) b.push({ t: 'p', x: 'Ek:' }, { t: 'ul', items: ek });
    else if (ek.length > 1) b.push({ t: 'p', x: 'Ekler:' }, { t: 'ol', items: ek });
    if (!dilekce) {
      var d = dagitimGruplari(f.dagitim);
      if (d.gerek.length || d.bilgi.length) {
        b.push({ t: 'p', x: 'Dağıtım:' });
        if (!d.isaret || !d.bilgi.length) {
          b.push({ t: 'ul', items: d.gerek.concat(d.bilgi) });
        } else {
          if (d.gerek.length) b.push({ t: 'p', x: 'Gereği:' }, { t: 'ul', items: d.gerek });
          b.push({ t: 'p', x: 'Bilgi:' }, { t: 'ul', items: d.bilgi });
        }
      }
    } else {
      b.push({ t: 'note', x: 'Adres / Telefon: ' + BOS });
    }
    return b;
  }

  // ---- stored state ----

  var METINLER = ['sablon', 'tarih', 'sayi', 'konu', 'muhatap', 'ilgi_gonderen', 'ilgi_tarih', 'ilgi_sayi', 'metin',
    'imza_ad', 'imza_unvan', 'okul', 'il', 'ilce', 'mudur'];
  var BAYRAKLAR = ['ilgi_var', 'ilgiMetinde', 'olur'];

  // A stored letter with every field of its type (a wrong-typed field alone is reset); null when
  // it is not a record or names no letter of the collection. bos: accept an empty name (blocks).
  function onar(f, bos) {
    if (!f || typeof f !== 'object' || Array.isArray(f)) return null;
    var r = {};
    METINLER.forEach(function (k) { r[k] = typeof f[k] === 'string' ? f[k] : typeof f[k] === 'number' && isFinite(f[k]) ? String(f[k]) : ''; });
    if (!bos && !var_(r.sablon)) return null;
    r.yon = YONLER.indexOf(f.yon) >= 0 ? f.yon : yonu(r.sablon);
    BAYRAKLAR.forEach(function (k) { r[k] = f[k] === true; });
    ['ek', 'dagitim'].forEach(function (k) {
      r[k] = Array.isArray(f[k]) ? f[k].filter(function (x) { return typeof x === 'string'; }) : [];
    });
    return r;
  }

  function durumOnar(s) {
    s = s && typeof s === 'object' && !Array.isArray(s) ? s : {};
    var acik = {};
    if (s.open && typeof s.open === 'object' && !Array.isArray(s.open)) {
      Object.keys(s.open).forEach(function (k) { if (typeof s.open[k] === 'boolean') acik[k] = s.open[k]; });
    }
    var f = onar(s.f);
    return { q: typeof s.q === 'string' ? s.q : '', open: acik, f: f, view: f && s.view === 'f' ? 'f' : '' };
  }

  // ---- collection ----

  function keys(filter) {
    return Object.keys(veri().T).filter(function (ad) {
      return var_(ad) && (typeof filter !== 'function' || filter(ad, kat(ad)));
    });
  }
  function count() { return keys().length; }

  // Letters passing the filter and the query, by category in the fixed order (others after).
  function gruplar(q, filter) {
    var T = tala(), aranan = T.kucuk(str(q).trim()), g = {}, sira = KATLAR.slice();
    keys(filter).forEach(function (ad) {
      var c = kat(ad);
      if (aranan && T.kucuk([ad, c, sozler(ad)].join(' ')).indexOf(aranan) < 0) return;
      if (sira.indexOf(c) < 0) sira.push(c);
      (g[c] = g[c] || []).push(ad);
    });
    return sira.filter(function (c) { return g[c]; }).map(function (c) { return { kat: c, list: g[c] }; });
  }

  // Download name: name + date, every run of other characters as "_".
  function dosyaAdi(f) {
    return (str(f.sablon) + ' ' + tarihYaz(f.tarih)).replace(/[^\wçğıöşüÇĞİÖŞÜ.\-]+/g, '_') + '.docx';
  }

  return {
    kapanis: kapanis, doldur: doldur, govde: govde, yeni: yeni, yonDegistir: yonDegistir, blocks: blocks,
    dagitimGruplari: dagitimGruplari, onar: onar, durumOnar: durumOnar, keys: keys, count: count,
    gruplar: gruplar, kat: kat, dosyaAdi: dosyaAdi, KATLAR: KATLAR, YONLER: YONLER
  };
})();
