// Detailed meeting minutes of the teachers' board ("ok"), the class teachers' board ("sok") and the
// subject group ("zumre"): a ready agenda per meeting type from PD_GUNDEM, filtered by school type
// and branch, followed by the approval, the chair and the attending teachers' signature table.
// Every other board template gets the signature table when teachers are listed. Served the same
// in both apps; does nothing without the agenda data or the teacher core.
var KA = (function () {
  'use strict';

  var CIZGI = '……………………', NOKTA = '……';
  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function veri() { return typeof PD_GUNDEM !== 'undefined' && PD_GUNDEM && typeof PD_GUNDEM === 'object' ? PD_GUNDEM : null; }
  function cekirdek() { return typeof TALA !== 'undefined' && TALA && TALA.resmiUst ? TALA : null; }
  function kendi(o, k) { return !!o && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k); }

  var HARF = { ilkokul: 'i', ortaokul: 'o', lise: 'l', mtal: 'm' };
  var BRANSLAR = [['turkce', 'Türkçe'], ['mat', 'Matematik'], ['fen', 'Fen bilimleri'], ['sosyal', 'Sosyal bilgiler'],
    ['dil', 'Yabancı dil'], ['beden', 'Beden eğitimi'], ['muzik', 'Müzik'], ['gorsel', 'Görsel sanatlar'],
    ['dkab', 'Din kültürü ve ahlak bilgisi'], ['meslek', 'Meslek alanı']];
  function bransAdi(k) { for (var i = 0; i < BRANSLAR.length; i++) if (BRANSLAR[i][0] === k) return BRANSLAR[i][1]; return ''; }

  function grupVerisi(g) { var v = veri(); return v && kendi(v, g) && v[g] && typeof v[g] === 'object' ? v[g] : null; }
  function turler(g) { var v = grupVerisi(g); return v ? Object.keys(v) : []; }

  // The stored editor state, or null when it does not parse or has no items list.
  function durumOku(ka) {
    var s = ka;
    if (typeof ka === 'string') { try { s = JSON.parse(ka); } catch (e) { return null; } }
    return s && typeof s === 'object' && Array.isArray(s.maddeler) ? s : null;
  }

  // Meeting type when the state has none: the document's type or term when it is a key;
  // "1. Dönem" → "Sene başı", "2. Dönem" → "2. dönem başı" where those exist; else the first.
  function turSec(g, f) {
    var l = turler(g);
    var tur = str(f && f.tur).trim(), don = str(f && f.donem).trim();
    if (l.indexOf(tur) >= 0) return tur;
    if (l.indexOf(don) >= 0) return don;
    if (/^1\.\s*dönem$/i.test(don) && l.indexOf('Sene başı') >= 0) return 'Sene başı';
    if (/^2\.\s*dönem$/i.test(don) && l.indexOf('2. dönem başı') >= 0) return '2. dönem başı';
    return l[0] || '';
  }

  function kopya(m) {
    if (!m || typeof m !== 'object') return null;
    var x = { b: str(m.b), g: str(m.g), k: str(m.k) };
    if (m.d) x.d = str(m.d);
    if (m.r) x.r = str(m.r);
    if (Array.isArray(m.a)) x.a = m.a.filter(function (s) { return s && typeof s === 'object'; }).map(function (s) {
      var y = { b: str(s.b), k: str(s.k) };
      if (s.g) y.g = str(s.g);
      return y;
    });
    return x;
  }
  // Copies of the type's items; subject groups get every branch item after them.
  function hazir(g, tur) {
    var v = grupVerisi(g);
    var l = v && kendi(v, tur) ? dizi(v[tur]).map(kopya).filter(Boolean) : [];
    if (g === 'zumre') {
      var b = grupVerisi('brans') || {};
      Object.keys(b).forEach(function (k) { l = l.concat(dizi(b[k]).map(kopya).filter(Boolean)); });
    }
    return l;
  }
  function uygun(m, kademe, brans) {
    var h = HARF[kademe] || 'o';
    if (m.d && str(m.d).indexOf(h) < 0) return false;
    if (m.r && (!brans || m.r !== brans)) return false;
    return true;
  }

  // State, type and the applicable items of a document.
  function hazirla(g, f) {
    var st = durumOku(f && f.ka) || { kademe: 'ortaokul', brans: '', maddeler: [], ogretmenler: [] };
    var tur = st.tur && turler(g).indexOf(st.tur) >= 0 ? st.tur : turSec(g, f);
    var kademe = HARF[st.kademe] ? st.kademe : 'ortaokul';
    var brans = str(st.brans);
    var items = st.maddeler.length ? st.maddeler.map(kopya).filter(Boolean) : hazir(g, tur);
    return { st: st, tur: tur, kademe: kademe, brans: brans, maddeler: items.filter(function (m) { return uygun(m, kademe, brans); }) };
  }

  function al(o, k) { var v = o && typeof o === 'object' ? o[k] : ''; return typeof v === 'string' || typeof v === 'number' ? String(v).trim() : ''; }
  function satirlar(v) { return (Array.isArray(v) ? v.join('\n') : str(v)).split(/\r\n?|\n/).map(function (x) { return x.trim(); }).filter(Boolean); }

  // Branch of a subject group: the document's group name unless it names a principal's post,
  // the chosen branch, the profile's branch unless a principal's post; else empty.
  function bransMetni(p, f, brans) {
    var z = al(f, 'ders') || al(f, 'zumre');
    if (z && !/müdür/i.test(z)) return z;
    if (bransAdi(brans)) return bransAdi(brans);
    var pb = al(p, 'brans');
    return pb && !/müdür/i.test(pb) ? pb : '';
  }

  // Signature section: approval, chair, attending teachers in two or three columns.
  function imzaBolumu(T, p, f, g, ogretmenler) {
    var tarih = T.trDate(al(f, 'tarih'));
    var baskan = al(f, 'zumre_baskani') || al(f, 'baskan') || al(p, 'zumre_baskani') || al(p, 'mudur') || CIZGI;
    var b = [{ t: 'h2', x: 'ONAY VE İMZA' },
      { t: 'onay', x: 'UYGUNDUR', tarih: tarih, ad: al(p, 'mudur') || CIZGI, unvan: 'Okul Müdürü' },
      { t: 'sign', names: [baskan + '\n' + (g === 'zumre' ? 'Zümre Başkanı' : 'Kurul Başkanı')] },
      { t: 'h2', x: 'KATILAN ÖĞRETMENLER' }];
    var n = ogretmenler.length, sut = n >= 6 ? 3 : 2, rows = [];
    for (var i = 0; i < n; i += sut) {
      var r = [];
      for (var j = 0; j < sut; j++) r.push(i + j < n ? ogretmenler[i + j] + '\n' + CIZGI : '');
      rows.push(r);
    }
    var head = [];
    for (var c = 0; c < sut; c++) head.push('Öğretmen');
    b.push({ t: 'table', head: head, rows: rows, small: true });
    return b;
  }
  function ogretmenListesi(st, f) {
    var l = dizi(st && st.ogretmenler).map(function (x) { return str(x).trim(); }).filter(Boolean);
    return l.length ? l : satirlar(f && f.katilimcilar);
  }

  // Minutes of "ok", "sok" or "zumre".
  function tutanak(g, p, f) {
    var T = cekirdek();
    p = p && typeof p === 'object' ? p : {};
    f = f && typeof f === 'object' ? f : {};
    var h = hazirla(g, f);
    var yil = al(f, 'egitim_yili') || T.egitimYili();
    var baslik;
    if (g === 'ok') baslik = yil + ' EĞİTİM-ÖĞRETİM YILI ÖĞRETMENLER KURULU TUTANAĞI';
    else if (g === 'sok') baslik = (al(f, 'sinif') || al(p, 'sinif') || NOKTA) + ' ŞUBE ÖĞRETMENLER KURULU TUTANAĞI';
    else {
      baslik = (T.U(al(p, 'okul')) || NOKTA) + ' ' + yil + ' EĞİTİM-ÖĞRETİM YILI ' + (T.U(bransMetni(p, f, h.brans)) || NOKTA) +
        ' ZÜMRE ÖĞRETMENLERİ ' + T.U(h.tur.replace(/\s*\([^()]*\)\s*$/, '')) + ' TOPLANTI TUTANAĞI';
    }
    var b = T.resmiUst(p).concat([{ t: 'h1', x: baslik }, { t: 'kv', rows: [['Toplantı', h.tur || NOKTA], ['Tarih', T.trDate(al(f, 'tarih'))],
      ['Saat', al(f, 'saat') || NOKTA], ['Yer', al(f, 'yer') || NOKTA], ['Okul türü', h.kademe]] }]);
    var gundem = [], gorusme = [], kararlar = [];
    h.maddeler.forEach(function (m, i) {
      var n = i + 1;
      gundem.push(n + '. ' + m.b);
      if (m.g) gorusme.push({ t: 'p', x: n + '. ' + m.b + ': ' + m.g });
      if (m.k) kararlar.push(m.k);
      dizi(m.a).forEach(function (s, j) {
        var no = n + '.' + (j + 1) + '. ';
        gundem.push(no + s.b);
        if (s.g) gorusme.push({ t: 'p', x: no + s.b + ': ' + s.g });
        else if (s.k) gorusme.push({ t: 'p', x: no + s.b + ' görüşüldü.' });
        if (s.k) kararlar.push(s.k);
      });
    });
    b.push({ t: 'h2', x: 'GÜNDEM' }, { t: 'ul', items: gundem.length ? gundem : [CIZGI] });
    b.push({ t: 'h2', x: 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ' });
    b = b.concat(gorusme.length ? gorusme : [{ t: 'p', x: CIZGI }]);
    b.push({ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ul', items: kararlar.length ? kararlar : [CIZGI] });
    return b.concat(imzaBolumu(T, p, f, g, ogretmenListesi(h.st, f)));
  }

  // Items and sub-items that apply to an upper-secondary school with the mathematics branch.
  function say() {
    var out = {};
    ['ok', 'sok', 'zumre'].forEach(function (g) {
      out[g] = {};
      turler(g).forEach(function (tur) {
        out[g][tur] = hazir(g, tur).filter(function (m) { return uygun(m, 'lise', 'mat'); })
          .reduce(function (n, m) { return n + 1 + dizi(m.a).length; }, 0);
      });
    });
    return out;
  }


  // ---- Suggestions through the user's own Gemini key ----
  var ANAHTAR = 'pd_gemini_anahtar';
  var GEMINI = 'https://generativelanguage.googleapis.com/v1beta/models/';
  var MODELLER = ['gemini-2.5-flash', 'gemini-2.0-flash'];
  var ANAHTAR_YOK = 'Anahtar yok. Profilim > Yapay zekâ bölümünden ücretsiz anahtarınızı kaydedin. Anahtar olmadan tutanak çalışır.';

  // The fixed address; a local stand-in on 127.0.0.1 only, for tests.
  function taban() {
    var t = typeof PD_GEMINI_TABAN === 'string' ? PD_GEMINI_TABAN : '';
    return /^http:\/\/127\.0\.0\.1:\d{1,5}\/$/.test(t) ? t : GEMINI;
  }
  function anahtar() {
    try { return str(localStorage.getItem(ANAHTAR)).trim(); } catch (e) { return ''; }
  }
  function anahtarYaz(v) {
    v = str(v).trim();
    try { if (v) localStorage.setItem(ANAHTAR, v); else localStorage.removeItem(ANAHTAR); return true; } catch (e) { return false; }
  }

  // No identity numbers and no student data leave the machine: separators inside a number are
  // dropped before the 11-digit test, so "123 456 789 01" is caught too.
  function istemDenetle(s) {
    var bitisik = str(s).replace(/(\d)[ .\-]+(?=\d)/g, '$1');
    if (/(^|\D)[1-9]\d{10}(?!\d)/.test(bitisik)) return '11 haneli kimlik numarası gönderilmez.';
    var k = str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase();
    if (/kimlik\s*(no|numara)|t\.?\s*c\.?\s*kimlik|okul\s*(no\b|numara)|öğrenci\s*(no\b|numara)/.test(k)) return 'Öğrenci veya kimlik bilgisi gönderilmez.';
    return '';
  }

  function hataMetni(m, key) {
    m = str(m) || 'Öneri alınamadı.';
    return key ? m.split(key).join('…') : m;
  }
  // One generateContent call; the key travels only in the request header.
  function cagir(model, istem, key, sure) {
    var ac = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var zaman = ac ? setTimeout(function () { ac.abort(); }, sure) : null;
    return fetch(taban() + model + ':generateContent', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'x-goog-api-key': key },
      body: JSON.stringify({ contents: [{ parts: [{ text: istem }] }], generationConfig: { temperature: 0.4, maxOutputTokens: 700 } }),
      signal: ac ? ac.signal : undefined
    }).then(function (r) {
      return r.text().then(function (t) {
        var j = null;
        try { j = JSON.parse(t); } catch (e) { j = null; }
        if (!r.ok) {
          var m = j && j.error && typeof j.error.message === 'string' ? j.error.message : 'HTTP ' + r.status;
          throw new Error(m);
        }
        var c = j && Array.isArray(j.candidates) ? j.candidates[0] : null;
        var parts = c && c.content && Array.isArray(c.content.parts) ? c.content.parts : [];
        var x = parts[0] && typeof parts[0].text === 'string' ? parts[0].text.trim() : '';
        if (!x) throw new Error('Yanıt boş.');
        return x;
      });
    }, function (e) {
      throw new Error(e && e.name === 'AbortError' ? 'Öneri alınamadı: yanıt gelmedi.' : 'Öneri alınamadı.');
    }).then(function (x) { clearTimeout(zaman); return x; }, function (e) { clearTimeout(zaman); throw e; });
  }
  // → a promise of {metin} or {hata}; the second model is tried once after any failure.
  function oner(istem) {
    var key = anahtar();
    if (!key) return Promise.resolve({ hata: ANAHTAR_YOK });
    var red = istemDenetle(istem);
    if (red) return Promise.resolve({ hata: red });
    var sure = api.SURE;
    return cagir(MODELLER[0], istem, key, sure).catch(function () {
      return cagir(MODELLER[1], istem, key, sure);
    }).then(function (x) { return { metin: x }; }, function (e) { return { hata: hataMetni(e && e.message, key) }; });
  }

  var DIGER = /zümre|şube öğretmen|öğretmenler kurulu|komisyon|sosyal etkinlikler kurulu/;
  // Registers the new builders once: the three minutes templates get the detailed minutes, the
  // other board templates their own document plus the signature table when teachers are listed.
  function kur() {
    var T = cekirdek();
    if (!T || !veri() || !Array.isArray(T.T)) return;
    T.T.forEach(function (t) {
      if (!t || typeof t.build !== 'function' || t._ka) return;
      if (t.id === 'ok' || t.id === 'sok' || t.id === 'zumre') {
        var g = t.id;
        t.build = function (p, f) { return tutanak(g, p, f); };
        t._ka = 'tutanak';
      } else if (DIGER.test(T.kucuk(str(t.kat) + ' ' + str(t.baslik)))) {
        var asil = t.build;
        t.build = function (p, f) {
          var b = asil.apply(this, arguments);
          var st = durumOku(f && f.ka);
          var l = ogretmenListesi(st, {});
          return st && l.length ? dizi(b).concat(imzaBolumu(T, p || {}, f || {}, 'diger', l)) : b;
        };
        t._ka = 'imza';
      }
    });
  }
  kur();

  var api = {
    SURE: 60000, MODELLER: MODELLER, ANAHTAR_YOK: ANAHTAR_YOK, istemDenetle: istemDenetle, oner: oner, anahtarYaz: anahtarYaz,
    BRANSLAR: BRANSLAR, bransAdi: bransAdi, durumOku: durumOku, turSec: turSec, turler: turler, hazir: hazir,
    uygun: uygun, hazirla: hazirla, tutanak: tutanak, imzaBolumu: imzaBolumu, say: say, kur: kur
  };
  return api;
})();
var PD_KURUL_SAY = KA.say;
