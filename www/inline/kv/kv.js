// Personal-data masking (KV): finds names, numbers and addresses in a text and replaces each by a
// bracketed tag. Pure: the lexicons come from KV_SOZ (sozluk.json), the Turkish lower case from TALA.
var KV = (function () {
  'use strict';

  var SOZ = typeof KV_SOZ !== 'undefined' && KV_SOZ ? KV_SOZ : {};
  function kume(ad) {
    var s = new Set();
    String(SOZ[ad] || '').split(/\s+/).forEach(function (w) { if (w) s.add(w); });
    return s;
  }
  var DUR = kume('dur'), YAYGIN = kume('yaygin'), ILK = kume('ilk'), AD = kume('ad'), SOYAD = kume('soyad');
  var SOZCUK = kume('sozcuk'), UNVANSIZ = kume('unvansiz'), UNVAN = kume('unvan'), KURUM = kume('kurum');
  var ILK_KENDI = ILK.size;
  // The first-pass list holds its own names and the common ones; every list of first names is "known".
  YAYGIN.forEach(function (w) { ILK.add(w); });
  var BILINEN = new Set();
  [ILK, AD, SOZCUK].forEach(function (s) { s.forEach(function (w) { BILINEN.add(w); }); });

  function str(v) { return v == null ? '' : String(v); }

  // Lower case of the same length, so offsets found in it hold for the original text.
  function kucuk(s) {
    var k = TALA.kucuk(s);
    if (k.length === s.length) return k;
    var out = '';
    for (var i = 0; i < s.length; i++) {
      var c = TALA.kucuk(s.charAt(i));
      out += c.length === 1 ? c : s.charAt(i);
    }
    return out;
  }
  function kacir(s) { return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'); }

  var ETIKET = {
    iban: '[IBAN]', adres: '[ADRES]', dogum: '[TARİH]', plaka: '[PLAKA]', tc: '[TC]', tel: '[TEL]',
    eposta: '[E-POSTA]', no: '[NO]', elle: '[GİZLİ]', ogrenci: '[ÖĞRENCİ]', kisi: '[KİŞİ]'
  };

  // Pattern rules in their order. `k`: run on the lower-case copy; `g`: the group that is masked.
  var KURALLAR = [
    { tip: 'iban', re: /(?<![\p{L}\d])TR\d{2}(?: {0,4}\d{4}){5} {0,4}\d{2}(?!\d)/gu },
    { tip: 'adres', k: 1, g: 1, re: /(?<!\p{L})adres(?:i)?[ \t]*:[ \t]*([^)\n]*[^)\s])/gu },
    { tip: 'adres', sokak: 1, re: /(?<!\p{L})\p{Lu}\p{Ll}*\.?[ \t]+(?:Mah\.|Mahallesi|Mh\.)[^)\n]{0,80}/gu },
    { tip: 'dogum', k: 1, g: 1, re: /doğum[ \t]+tarihi[ \t]*:?[ \t]*(\d{1,2}([./-])\d{1,2}\2\d{4})(?!\d)/gu },
    { tip: 'plaka', re: /(?<![\p{L}\d])(?:0[1-9]|[1-7]\d|8[01]) ?[A-Z]{1,3} ?\d{2,4}(?=[ \t]*plakal?ı?(?!\p{L})|[ \t]*[.,;:!?)]|[ \t]*$)/gmu },
    { tip: 'tc', re: /(?<![\p{L}\d])[1-9]\d{10}(?![\p{L}\d])/gu },
    { tip: 'tel', re: /(?<![\d+])(?:\+90[ -]?)?(?:0[ -]?)?(?:\(5\d{2}\)|5\d{2})[ -]?\d{3}[ -]?\d{2}[ -]?\d{2}(?!\d)/g },
    { tip: 'tel', re: /(?<![\d+])0[ -]?(?:\([2-4]\d{2}\)|[2-4]\d{2})[ -]?\d{3}[ -]?\d{2}[ -]?\d{2}(?!\d)/g },
    { tip: 'eposta', re: /[\p{L}\d._%+-]+@[\p{L}\d-]+(?:\.[\p{L}\d-]+)+/gu },
    { tip: 'no', k: 1, g: 1, re: /(?<!\p{L})(?:(?:okul|öğrenci)[ \t]+)?(?:no|numara|numarası|nosu)[ \t]*[:.]?[ \t]*(\d{1,6})(?![\d\p{L}])/gu },
    { tip: 'no', k: 1, g: 1, re: /(?<![\d\p{L}])(\d{1,6})[ \t]*(?:numaralı|numarası|nolu|no'lu|no’lu|numarada)(?!\p{L})/gu }
  ];
  var SOKAK_SON = /[ \t]+(?:tarafından|adresinde|adresine)(?!\p{L})/u;

  function ekle(spans, metin, s, e, tip) {
    if (e <= s) return;
    spans.push({ s: s, e: e, rep: ETIKET[tip], tip: tip, orig: metin.slice(s, e) });
  }

  function desenler(metin, kck, spans) {
    KURALLAR.forEach(function (k) {
      var re = k.re, kaynak = k.k ? kck : metin, m;
      re.lastIndex = 0;
      while ((m = re.exec(kaynak))) {
        var s = m.index, e = s + m[0].length;
        if (k.g) { s = m.index + m[0].indexOf(m[k.g]); e = s + m[k.g].length; }
        if (k.sokak) {
          var p = SOKAK_SON.exec(metin.slice(s, e));
          if (p) e = s + p.index;
          while (e > s && /[\s,;]/.test(metin.charAt(e - 1))) e--;
        }
        ekle(spans, metin, s, e, k.tip);
        if (m[0].length === 0) re.lastIndex++;
      }
    });
  }

  function elle(metin, kck, liste, spans) {
    (Array.isArray(liste) ? liste : []).forEach(function (p) {
      p = str(p).trim();
      if (p.length < 2) return;
      var re = new RegExp(kacir(kucuk(p)), 'g'), m;
      while ((m = re.exec(kck))) ekle(spans, metin, m.index, m.index + m[0].length, 'elle');
    });
  }

  // ---- capitalised runs, line by line ----

  var HUCRE = /\t| {2,}|\|/;
  var NUMARALI = /^[ \t]*\d{1,3}[.)\-]?[ \t]+/;
  var LISTE_IPUCU = /(?:toplantıya katılanlar|zümre üyeleri|katılanlar|katılımcılar|üyeler|öğrenciler|imzalar|imza)[ \t]*:/gu;
  var KISI_IPUCU = /(?<!\p{L})(öğrenci\p{L}*|ad[ıi]?[ \t]*(?:ve[ \t]+|[\/-][ \t]*)?soyad[ıi]?|veli(?:si)?|öğretmen(?:i|imiz)?|öğr\.|sayın|müdür yardımcısı|müdür(?:ü)?|başkan(?:ı)?|rehber öğretmen(?:i)?|hazırlayan|onaylayan|danışman(?:ı)?|nöbetçi)[ \t]*:?[ \t]*$/u;
  var SONRA_GOREV = /^[^\n]{0,50}?[(\-–—]?[^\n]{0,40}?(?:öğr|başkan|müdür|üye|veli|rehber)/u;
  // Words of a run are separated by one space; a tab, two spaces or "|" end it, as they end a table cell.
  var KOSU = /(?:\p{Lu}\p{Ll}+|\p{Lu}{2,})(?![\p{L}\d])(?: (?:\p{Lu}\p{Ll}+|\p{Lu}{2,})(?![\p{L}\d]))*/gu;
  var KELIME = /\S+/g;

  // Cells of a line with their offsets in the line.
  function hucreler(satir) {
    var out = [], re = /\t| {2,}|\|/g, bas = 0, m;
    function al(s, e) {
      var t = satir.slice(s, e), l = t.length - t.replace(/^\s+/, '').length;
      var v = t.trim();
      if (v) out.push({ s: s + l, e: s + l + v.length, v: v });
    }
    while ((m = re.exec(satir))) { al(bas, m.index); bas = m.index + m[0].length; }
    al(bas, satir.length);
    return out;
  }

  function kosular(metin, kck, spans) {
    var satirBas = 0;
    metin.split('\n').forEach(function (satir) {
      var ks = kck.substr(satirBas, satir.length);
      var cells = HUCRE.test(satir) ? hucreler(satir) : [];
      var tablolu = cells.length >= 2;
      var num = NUMARALI.exec(satir);
      var listeSon = -1, m;
      LISTE_IPUCU.lastIndex = 0;
      if ((m = LISTE_IPUCU.exec(ks))) listeSon = m.index + m[0].length;
      KOSU.lastIndex = 0;
      while ((m = KOSU.exec(satir))) {
        var kelimeler = [], w;
        KELIME.lastIndex = 0;
        while ((w = KELIME.exec(m[0]))) kelimeler.push({ s: m.index + w.index, e: m.index + w.index + w[0].length, k: kucuk(w[0]) });
        // A title word (Hanım, Bey) ends a name like a stop word does.
        kelimeler.forEach(function (x) { x.dur = DUR.has(x.k) || UNVAN.has(x.k); });
        kelimeler.forEach(function (x, i) {
          if (!x.dur || !BILINEN.has(x.k)) return;
          var once = kelimeler[i - 1], sonra = kelimeler[i + 1];
          if ((once && !DUR.has(once.k)) || (sonra && !DUR.has(sonra.k))) x.ad = true;
        });
        var parca = [];
        for (var i = 0; i <= kelimeler.length; i++) {
          var x = kelimeler[i];
          if (x && (!x.dur || x.ad)) { parca.push(x); continue; }
          if (parca.length) degerlendir(parca.slice(0, 4));
          parca = [];
        }
      }
      function degerlendir(p) {
        var s = p[0].s, e = p[p.length - 1].e, n = p.length, ilkAd = BILINEN.has(p[0].k);
        var gs = satirBas + s, ge = satirBas + e;
        var once = kck.slice(Math.max(0, gs - 28), gs);
        var ip = KISI_IPUCU.exec(once);
        if (ip && (n >= 2 || ilkAd)) {
          ekle(spans, metin, gs, ge, /^(öğrenci|ad)/.test(ip[1]) ? 'ogrenci' : 'kisi');
          return;
        }
        var tablo = n >= 2 && n <= 3 && (
          (tablolu && cells.some(function (c) { return c.s === s && c.e === e; })) ||
          (num && s === num[0].length && satir.slice(e).trim() === ''));
        if ((listeSon >= 0 && s >= listeSon && (n >= 2 || ilkAd)) || (ilkAd && n >= 2) || tablo ||
            (n >= 2 && SONRA_GOREV.test(kck.slice(ge, ge + 90)))) {
          ekle(spans, metin, gs, ge, 'kisi');
        }
      }
      satirBas += satir.length + 1;
    });
  }

  // ---- numbers in tables and numbered blocks ----

  var NO_BASLIK = /^(?:okul no|öğrenci no|no|numara|numarası|okul numarası|öğr\. ?no)\.?:?$/u;
  var NO_ANILIR = /(?<!\p{L})(?:okul no|öğrenci no|no|numara|numarası|okul numarası|öğr\. ?no)(?!\p{L})/u;

  function tabloNumaralari(metin, kck, spans) {
    var kolon = -1, adet = 0, blok = false, satirBas = 0;
    metin.split('\n').forEach(function (satir) {
      var ks = kck.substr(satirBas, satir.length);
      var cells = HUCRE.test(satir) ? hucreler(satir) : [];
      var baslik = -1;
      if (cells.length >= 2) {
        cells.forEach(function (c, i) { if (baslik < 0 && NO_BASLIK.test(kucuk(c.v))) baslik = i; });
      }
      var tutuldu = false;
      if (baslik >= 0) { kolon = baslik; adet = cells.length; }
      else if (kolon >= 0 && cells.length >= 2 && Math.abs(cells.length - adet) <= 1) {
        var c = cells[cells.length < adet ? kolon - 1 : kolon];
        if (c && /^\d{1,6}$/.test(c.v)) { ekle(spans, metin, satirBas + c.s, satirBas + c.e, 'no'); tutuldu = true; }
      }
      var num = NUMARALI.exec(satir);
      if (NO_ANILIR.test(ks) && !/\d{2,}/.test(satir)) blok = true;
      else if (blok && num) {
        if (!tutuldu) {
          var r = /(?<!\d)\d{2,6}(?!\d)/.exec(satir.slice(num[0].length));
          if (r) { var s = satirBas + num[0].length + r.index; ekle(spans, metin, s, s + r[0].length, 'no'); }
        }
      } else if (blok && satir.trim() && !/^[ \t]*\d/.test(satir)) blok = false;
      satirBas += satir.length + 1;
    });
  }

  // ---- lexicon pass ----

  var JETON = /\p{L}+(?:['’]\p{L}+)?/gu;

  function sozlukGecisi(metin, kck, spans) {
    var j = [], m;
    JETON.lastIndex = 0;
    while ((m = JETON.exec(metin))) {
      var ap = m[0].search(/['’]/);
      var taban = ap < 0 ? m[0] : m[0].slice(0, ap);
      j.push({ s: m.index, e: m.index + m[0].length, be: m.index + taban.length, k: kck.substr(m.index, taban.length), ek: ap >= 0,
        buyuk: /^\p{Lu}/u.test(taban) });
    }
    // Adjacent: one space between; a tab or two spaces part table cells.
    function bitisik(a, b) { return b && b.s === a.e + 1 && metin.charAt(a.e) === ' '; }
    function cumleBasi(t) {
      var satirBas = metin.lastIndexOf('\n', t.s - 1) + 1;
      var once = metin.slice(satirBas, t.s).replace(/[ \t]+$/, '');
      return once === '' || /[.!?:;]$/.test(once) || /^[ \t]*\d{1,3}[.)\-]?$/.test(once);
    }
    function adMi(k) { return BILINEN.has(k) || SOYAD.has(k); }
    for (var i = 0; i < j.length; i++) {
      var t = j[i], k = t.k, sonraki = bitisik(t, j[i + 1]) ? j[i + 1] : null;
      if (DUR.has(k) && !BILINEN.has(k)) continue;
      var bilinen = BILINEN.has(k), sozcuk = SOZCUK.has(k);
      var unvanGelir = !!(sonraki && UNVAN.has(sonraki.k));
      var aday = (YAYGIN.has(k) && !sozcuk) ||
        (bilinen && t.ek) ||
        (bilinen && t.buyuk && !sozcuk) ||
        (bilinen && sozcuk && ((sonraki && adMi(sonraki.k)) || unvanGelir || (t.buyuk && t.ek && !cumleBasi(t)))) ||
        (unvanGelir && !DUR.has(k) && !UNVANSIZ.has(k) && k.length >= 3);
      if (!aday) continue;
      var kurumVar = false;
      for (var x = 1; x <= 4 && j[i + x]; x++) if (KURUM.has(j[i + x].k)) { kurumVar = true; break; }
      if (kurumVar) continue;
      var son = i;
      while (son - i < 3 && !j[son].ek) {
        var n = bitisik(j[son], j[son + 1]) ? j[son + 1] : null;
        if (!n || UNVAN.has(n.k) || (DUR.has(n.k) && !BILINEN.has(n.k))) break;
        if (!(BILINEN.has(n.k) || SOYAD.has(n.k) || /oğlu$/.test(n.k) || (n.buyuk && !DUR.has(n.k)))) break;
        son++;
      }
      ekle(spans, metin, t.s, j[son].be, 'kisi');
      i = son;
    }
  }

  function maskele(metin, elleListe, acikListe) {
    metin = str(metin);
    var kck = kucuk(metin), spans = [];
    desenler(metin, kck, spans);
    elle(metin, kck, elleListe, spans);
    kosular(metin, kck, spans);
    tabloNumaralari(metin, kck, spans);
    sozlukGecisi(metin, kck, spans);
    spans.sort(function (a, b) { return a.s - b.s || (b.e - b.s) - (a.e - a.s); });
    var kalan = [], son = 0;
    spans.forEach(function (sp) { if (sp.s >= son) { kalan.push(sp); son = sp.e; } });
    var acik = new Set((Array.isArray(acikListe) ? acikListe : []).map(str));
    return { orig: metin, spans: kalan.filter(function (sp) { return !acik.has(sp.orig); }) };
  }

  function birlestir(sonuc, acik) {
    var m = sonuc && typeof sonuc.orig === 'string' ? sonuc.orig : '', out = '', i = 0;
    acik = acik || [];
    (sonuc && Array.isArray(sonuc.spans) ? sonuc.spans : []).forEach(function (sp, n) {
      out += m.slice(i, sp.s) + (acik[n] ? m.slice(sp.s, sp.e) : sp.rep);
      i = sp.e;
    });
    return out + m.slice(i);
  }

  // The text with every finding masked, except the texts the user opened before.
  function temizle(metin, acikListe) { return birlestir(maskele(metin, [], acikListe), []); }

  function boyutlar() {
    return { dur: DUR.size, ilk: ILK_KENDI, ilkTum: ILK.size, yaygin: YAYGIN.size, ad: AD.size, soyad: SOYAD.size, sozcuk: SOZCUK.size,
      unvansiz: UNVANSIZ.size };
  }

  return { maskele: maskele, birlestir: birlestir, temizle: temizle, boyutlar: boyutlar, ETIKET: ETIKET };
})();
