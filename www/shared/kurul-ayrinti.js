// Detailed meeting minutes of the teachers' board ("ok"), the class teachers' board ("sok") and the
// subject group ("zumre"): a ready agenda per meeting type from PD_GUNDEM, filtered by school type
// and branch, followed by the approval, the chair and the attending teachers' signature table.
// Every other board template gets the signature table when teachers are listed. Served the same
// in both apps; does nothing without the agenda data or the teacher core.
var KA = (function () {
  'use strict';

  var CIZGI = '……………………', NOKTA = '……';
  // Text of a value: strings and finite numbers only, so odd values never print as "NaN" or "[object Object]".
  function str(s) { return typeof s === 'string' ? s : typeof s === 'number' && isFinite(s) ? String(s) : ''; }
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
  function satirlar(v) { return (Array.isArray(v) ? v.map(str).join('\n') : str(v)).split(/\r\n?|\n/).map(function (x) { return x.trim(); }).filter(Boolean); }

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
        ' ZÜMRE ÖĞRETMENLERİ ' + T.U(h.tur.replace(/\s*\([^()]*\)\s*$/, '').replace(/\s+toplant[ıi]$/i, '')) + ' TOPLANTI TUTANAĞI';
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

  // ---- Editor "Ayrıntılı gündem ve imza" ----
  var KADEMELER = [['ilkokul', 'İlkokul'], ['ortaokul', 'Ortaokul'], ['lise', 'Lise'], ['mtal', 'MTAL']];
  var BRANS_UYARI = 'Branş boş. Zümre adını yazın veya branş grubunu seçin. Müdür ve müdür yardımcısı unvanı branş yerine yazılmaz.';
  var STIL = ['.ka-editor{border:1px solid #cbd5e1;border-radius:10px;padding:10px 14px;margin:10px 0;background:#f8fafc}',
    '.ka-editor h3{margin:0 0 8px}', '.ka-editor .bar{display:flex;flex-wrap:wrap;gap:6px;align-items:center;margin:6px 0}',
    '.ka-madde{border:1px solid #e2e8f0;border-radius:8px;margin:4px 0;padding:4px 8px;background:#fff}',
    '.ka-madde summary{cursor:pointer}', '.ka-madde label{display:block;margin:4px 0}',
    '.ka-madde input[type=text],.ka-madde textarea{width:100%;box-sizing:border-box}',
    '.ka-alt{display:flex;gap:4px;margin:4px 0}', '.ka-alt input{flex:1}', '.ka-uyari{color:#92400e}',
    '.ka-oneri{border-left:4px solid #0f766e;background:#f3faf8;padding:6px 10px;margin:6px 0;white-space:pre-wrap}',
    '.ka-ogr{display:flex;gap:4px;margin:3px 0}', '.ka-ogr input{flex:1}',
    '@media print{.ka-editor{display:none!important}}'].join('\n');

  function el(tag, attrs, kids) { return cekirdek().el(tag, attrs, kids); }
  function dugme(metin, f, cls, baslik) { return el('button', { type: 'button', class: cls || 'sec kucuk', title: baslik || null, on: { click: f } }, metin); }
  function secim(etiket, secenekler, deger, degisti) {
    var s = el('select', { 'aria-label': etiket, on: { change: function () { degisti(s.value); } } },
      secenekler.map(function (o) { return el('option', { value: o[0] }, o[1]); }));
    s.value = deger;
    return el('label', { class: 'alan' }, [etiket + ' ', s]);
  }
  function ortakOgretmenler() {
    var l = typeof PD_LISTE !== 'undefined' && PD_LISTE && typeof PD_LISTE.oku === 'function' ? PD_LISTE.oku() : null;
    return dizi(l && l.ogretmen).map(function (e) { return str(e && e.ad).trim(); }).filter(Boolean);
  }
  function dosyaOkuyucu() {
    return typeof EK20 !== 'undefined' && EK20 && typeof EK20.dosyaOku === 'function' ? EK20 : null;
  }
  // Names from a read file: the table through the shared-list rules, else its lines.
  function dosyadanAdlar(r) {
    var tablo = dizi(r && r.tablo).filter(Array.isArray);
    var pl = typeof PD_LISTE !== 'undefined' && PD_LISTE && typeof PD_LISTE.ayikla === 'function' ? PD_LISTE : null;
    if (!tablo.length) tablo = dizi(r && r.satirlar).map(function (x) { return [str(x)]; });
    var girdiler = pl ? dizi(pl.ayikla(tablo)) : tablo.map(function (x) { return { ad: str(x[0]) }; });
    return girdiler.filter(function (e) { return e && str(e.ad).trim(); }).map(function (e) {
      return { no: str(e.no), ad: str(e.ad).trim(), sinif: str(e.sinif), brans: str(e.brans) };
    });
  }

  // ctx: {g: 'ok' | 'sok' | 'zumre' | 'diger', f: the document's values, p: the profile,
  //       yaz(json): stores the state, turSec: the template's own type select or null, msg(text, error)}
  function editor(ctx) {
    var T = cekirdek();
    T.stilEkle('ka-stil', STIL);
    var g = ctx.g, tam = g !== 'diger', f = ctx.f || {};
    var bildir = typeof ctx.msg === 'function' ? ctx.msg : function () {};
    var st = durumOku(f.ka);
    if (!st) {
      st = { kademe: 'ortaokul', brans: '', maddeler: [], ogretmenler: satirlar(f.katilimcilar) };
      if (tam) { st.tur = turSec(g, f); st.maddeler = hazir(g, st.tur); }
    }
    if (!HARF[st.kademe]) st.kademe = 'ortaokul';
    st.brans = str(st.brans);
    st.maddeler = st.maddeler.map(kopya).filter(Boolean);
    st.ogretmenler = dizi(st.ogretmenler).map(str);
    if (tam && turler(g).indexOf(st.tur) < 0) st.tur = turSec(g, f);

    // At most one write every 200 ms; the last state wins.
    var saat = null;
    function degisti() {
      if (saat) return;
      saat = setTimeout(function () { saat = null; ctx.yaz(JSON.stringify(st)); }, 200);
    }

    var kutu = el('div', { class: 'ka-editor noprint' }, [el('h3', { text: 'Ayrıntılı gündem ve imza' })]);
    var maddeKutu = el('div', { class: 'ka-maddeler' }), sayac = el('p', { class: 'ka-sayi' });
    var uyari = el('p', { class: 'ka-uyari', role: 'status' });
    var acik = [];

    function bransKontrol() {
      if (g !== 'zumre') return;
      uyari.textContent = bransMetni(ctx.p || {}, f, st.brans) ? '' : BRANS_UYARI;
      uyari.hidden = !uyari.textContent;
    }
    function yukle(tur) {
      st.tur = tur;
      st.maddeler = hazir(g, tur);
      delete st._elle;
      acik = [];
      maddeleriCiz();
      degisti();
    }

    if (tam) {
      var seciciler = el('div', { class: 'bar' });
      seciciler.appendChild(secim('Okul türü', KADEMELER, st.kademe, function (v) { st.kademe = v; maddeleriCiz(); degisti(); }));
      if (g === 'zumre') {
        seciciler.appendChild(secim('Branş grubu', [['', 'Branş seçin']].concat(BRANSLAR), st.brans, function (v) {
          st.brans = v; bransKontrol(); maddeleriCiz(); degisti();
        }));
      }
      seciciler.appendChild(secim('Toplantı türü', turler(g).map(function (t) { return [t, t]; }), st.tur, function (v) {
        yukle(v);
        var s = ctx.turSec;
        if (s && s.value !== v) {
          s.value = v;
          s.dispatchEvent(new Event('input', { bubbles: true }));
          s.dispatchEvent(new Event('change', { bubbles: true }));
        }
      }));
      kutu.appendChild(seciciler);
      if (g === 'zumre') kutu.appendChild(uyari);
      kutu.appendChild(el('div', { class: 'bar' }, [dugme('Hazır gündemi yeniden yükle', function () {
        if (window.confirm('Bu toplantı türünün hazır gündemi geri gelsin mi? Yazdıklarınız silinir.')) yukle(st.tur);
      })]));
      kutu.appendChild(maddeKutu);
      kutu.appendChild(sayac);
      var oneriKutu = el('div');
      kutu.appendChild(el('div', { class: 'bar' }, [
        dugme('+ Madde ekle', function () {
          var m = { b: 'Yeni madde', g: '', k: '' };
          st.maddeler.push(m); st._elle = true; acik.push(m); maddeleriCiz(); degisti();
        }),
        dugme('Eksik madde öner', function () {
          var basliklar = st.maddeler.filter(function (m) { return uygun(m, st.kademe, st.brans); }).map(function (m) { return m.b; }).join('; ').slice(0, 1500);
          var istem = 'Bir okulun "' + st.tur + '" ' + grupAdi(g) + ' toplantısı için gündemde eksik kalmış olabilecek üç kısa gündem maddesi başlığı öner. ' +
            'Her satıra yalnız bir başlık yaz; kişi adı kullanma. Okul türü: ' + kademeAdi(st.kademe) + '. Mevcut maddeler: ' + basliklar;
          oneriGoster(oneriKutu, istem, function (metin) {
            metin.split(/\r?\n/).map(function (x) { return x.replace(/^\s*(\d+[.)-]?|[-*•])\s*/, '').trim(); }).filter(Boolean).forEach(function (b) {
              st.maddeler.push({ b: b, g: '', k: '' });
            });
            st._elle = true; maddeleriCiz(); degisti();
          });
        })]));
      kutu.appendChild(oneriKutu);
      bransKontrol();
      maddeleriCiz();
    }

    function grupAdi(x) { return x === 'ok' ? 'öğretmenler kurulu' : x === 'sok' ? 'şube öğretmenler kurulu' : 'zümre öğretmenleri'; }
    function kademeAdi(k) { for (var i = 0; i < KADEMELER.length; i++) if (KADEMELER[i][0] === k) return KADEMELER[i][1]; return k; }

    function tasi(i, d) {
      var j = i + d;
      if (j < 0 || j >= st.maddeler.length) return;
      var x = st.maddeler[i]; st.maddeler[i] = st.maddeler[j]; st.maddeler[j] = x;
      maddeleriCiz(); degisti();
    }
    function maddeleriCiz() {
      T.bosalt(maddeKutu);
      var n = 0, toplam = 0;
      st.maddeler.forEach(function (m, i) {
        var gorunur = uygun(m, st.kademe, st.brans);
        if (gorunur) { n++; toplam += 1 + dizi(m.a).length; }
        maddeKutu.appendChild(maddeKutusu(m, i, gorunur ? n : 0));
      });
      sayac.textContent = toplam + ' madde / alt madde';
    }
    function alan(etiket, deger, cok, yaz) {
      // data-la: the list import leaves these boxes alone (one text each, not a list).
    var x = el(cok ? 'textarea' : 'input', cok ? { rows: 3, 'data-la': 'yok' } : { type: 'text' });
      x.value = deger;
      x.addEventListener('input', function () { yaz(x.value); degisti(); });
      return el('label', {}, [etiket, x]);
    }
    function maddeKutusu(m, i, no) {
      var ozet = el('span', { text: no + '. ' + m.b });
      var d = el('details', { class: 'ka-madde', 'data-i': String(i) }, [el('summary', {}, [ozet, ' ',
        dugme('↑', function (e) { e.preventDefault(); tasi(i, -1); }, 'sec kucuk', 'Yukarı taşı'),
        dugme('↓', function (e) { e.preventDefault(); tasi(i, 1); }, 'sec kucuk', 'Aşağı taşı'),
        dugme('−', function (e) { e.preventDefault(); st.maddeler.splice(i, 1); maddeleriCiz(); degisti(); }, 'sec kucuk tehlike', 'Maddeyi sil')])]);
      if (!no) d.hidden = true;
      var ic = null;
      function icCiz() {
        if (ic) d.removeChild(ic);
        ic = el('div');
        ic.appendChild(alan('Madde', m.b, false, function (v) { m.b = v; ozet.textContent = no + '. ' + v; }));
        ic.appendChild(alan('Görüşme', m.g, true, function (v) { m.g = v; }));
        ic.appendChild(alan('Karar', m.k, true, function (v) { m.k = v; }));
        dizi(m.a).forEach(function (s, j) {
          var b = el('input', { type: 'text', 'aria-label': 'Alt madde' }), k = el('input', { type: 'text', 'aria-label': 'Alt madde kararı' });
          b.value = s.b; k.value = s.k;
          b.addEventListener('input', function () { s.b = b.value; degisti(); });
          k.addEventListener('input', function () { s.k = k.value; degisti(); });
          ic.appendChild(el('div', { class: 'ka-alt' }, [b, k, dugme('−', function () { m.a.splice(j, 1); icCiz(); sayacYenile(); degisti(); }, 'sec kucuk tehlike', 'Alt maddeyi sil')]));
        });
        var oneri = el('div');
        ic.appendChild(el('div', { class: 'bar' }, [
          dugme('+ Alt madde', function () { if (!Array.isArray(m.a)) m.a = []; m.a.push({ b: 'Yeni alt madde', k: '' }); icCiz(); sayacYenile(); degisti(); }),
          dugme('Yapay zekâ ile öner', function () {
            var istem = 'Resmî okul tutanağı dilinde, "' + m.b + '" gündem maddesi için 4-6 cümlelik bir görüşme paragrafı ve ayrı bir paragrafta "karar verilmiştir" ile biten bir karar cümlesi yaz. ' +
              'Metinde öğrenci adı, sayısal bilgi ya da başka kişisel bilgi bulunmasın. Okul türü: ' + kademeAdi(st.kademe) + '. Toplantı türü: ' + st.tur + '.';
            oneriGoster(oneri, istem, function (metin) {
              var p = metin.split(/\r?\n\s*\r?\n|\r?\n/).map(function (x) { return x.trim(); }).filter(Boolean);
              if (!p.length) return;
              m.g = p[0];
              if (p.length > 1) m.k = p.slice(1).join(' ');
              icCiz(); degisti();
            });
          })]));
        ic.appendChild(oneri);
        d.appendChild(ic);
      }
      d.addEventListener('toggle', function () {
        var x = acik.indexOf(m);
        if (d.open) { if (x < 0) acik.push(m); if (!ic) icCiz(); } else if (x >= 0) acik.splice(x, 1);
      });
      if (acik.indexOf(m) >= 0) { d.open = true; icCiz(); }
      return d;
    }
    function sayacYenile() {
      var toplam = 0;
      st.maddeler.forEach(function (m) { if (uygun(m, st.kademe, st.brans)) toplam += 1 + dizi(m.a).length; });
      sayac.textContent = toplam + ' madde / alt madde';
    }

    // Suggestion box: waiting line, then the answer as text with "Ekle" and "Vazgeç".
    function oneriGoster(yer, istem, ekle) {
      T.bosalt(yer);
      var kutu2 = el('div', { class: 'ka-oneri', role: 'status', text: 'Öneri hazırlanıyor…' });
      yer.appendChild(kutu2);
      oner(istem).then(function (r) {
        T.bosalt(kutu2);
        if (!r || !r.metin) { kutu2.textContent = (r && r.hata) || 'Öneri alınamadı.'; return; }
        kutu2.appendChild(el('div', { class: 'ka-yanit', text: r.metin }));
        kutu2.appendChild(el('div', { class: 'bar' }, [
          dugme('Ekle', function () { T.bosalt(yer); ekle(r.metin); }, 'kucuk'),
          dugme('Vazgeç', function () { T.bosalt(yer); })]));
      });
    }

    // Attending teachers.
    var ogrKutu = el('div', { class: 'ka-ogretmenler' });
    function ogretmenleriCiz() {
      T.bosalt(ogrKutu);
      if (!st.ogretmenler.length) st.ogretmenler.push('');
      st.ogretmenler.forEach(function (ad, i) {
        var x = el('input', { type: 'text', 'aria-label': 'Öğretmen adı', placeholder: 'Ad Soyad' });
        x.value = ad;
        x.addEventListener('input', function () { st.ogretmenler[i] = x.value; degisti(); });
        ogrKutu.appendChild(el('div', { class: 'ka-ogr' }, [x,
          dugme('↑', function () { if (i > 0) { var t = st.ogretmenler[i - 1]; st.ogretmenler[i - 1] = st.ogretmenler[i]; st.ogretmenler[i] = t; ogretmenleriCiz(); degisti(); } }, 'sec kucuk', 'Yukarı taşı'),
          dugme('↓', function () { if (i < st.ogretmenler.length - 1) { var t = st.ogretmenler[i + 1]; st.ogretmenler[i + 1] = st.ogretmenler[i]; st.ogretmenler[i] = t; ogretmenleriCiz(); degisti(); } }, 'sec kucuk', 'Aşağı taşı'),
          dugme('−', function () { st.ogretmenler.splice(i, 1); ogretmenleriCiz(); degisti(); }, 'sec kucuk tehlike', 'Sil')]));
      });
    }
    function adlariEkle(adlar) {
      st.ogretmenler = st.ogretmenler.filter(function (x) { return str(x).trim(); }).concat(adlar);
      ogretmenleriCiz(); degisti();
    }
    kutu.appendChild(el('h4', { text: 'Katılan öğretmenler' }));
    kutu.appendChild(el('p', { class: 'aciklama', text: 'Müdür onayı ve başkanın imzası tutanağın sonuna kendiliğinden eklenir; öğretmenler imza tablosuna iki ya da üç sütun halinde dizilir.' }));
    kutu.appendChild(ogrKutu);
    kutu.appendChild(el('div', { class: 'bar' }, [
      dugme('+ Öğretmen ekle', function () { st.ogretmenler.push(''); ogretmenleriCiz(); var l = ogrKutu.querySelectorAll('input'); if (l.length) l[l.length - 1].focus(); }),
      dugme('Ortak listeden doldur', function () {
        var l = ortakOgretmenler();
        if (!l.length) { bildir('Ortak öğretmen listesi boş.', true); return; }
        st.ogretmenler = l; ogretmenleriCiz(); degisti();
      }),
      dugme('Excel / Word\'den ekle', function () {
        var ok = dosyaOkuyucu();
        if (!ok) { bildir('Dosya okuyucu yok.', true); return; }
        var giris = el('input', { type: 'file', accept: '.xlsx,.xls,.ods,.csv,.docx,.pdf,.txt', hidden: '' });
        giris.addEventListener('change', function () {
          var d = giris.files && giris.files[0];
          if (giris.parentNode) giris.parentNode.removeChild(giris);
          if (!d) return;
          Promise.resolve(ok.dosyaOku(d)).then(function (r) {
            var girdiler = dosyadanAdlar(r);
            adlariEkle(girdiler.map(function (e) { return e.ad; }));
            var pl = typeof PD_LISTE !== 'undefined' && PD_LISTE && PD_LISTE.saf ? PD_LISTE : null;
            if (pl) {
              var liste = pl.oku();
              pl.saf.birlestir(liste.ogretmen, girdiler);
              pl.yaz(liste);
            }
            bildir(girdiler.length + ' satır okundu.');
          }, function (e) { bildir((e && e.message) || 'Dosya okunamadı.', true); });
        });
        document.body.appendChild(giris);
        giris.click();
      })]));
    ogretmenleriCiz();
    return kutu;
  }

  // The key box of the profile screens; the stored key is never put back into the input.
  function anahtarKutusu(bildir) {
    var T = cekirdek();
    var giris = el('input', { type: 'password', autocomplete: 'off', 'aria-label': 'Gemini API anahtarı', placeholder: anahtar() ? 'Kayıtlı anahtar var; değiştirmek için yenisini yazın' : 'Anahtarınızı yapıştırın' });
    return el('div', { class: 'ka-anahtar noprint', id: 'ka-anahtar' }, [
      el('h3', { text: 'Yapay zekâ (isteğe bağlı)' }),
      el('p', { class: 'aciklama', text: 'Tutanak önerileri için kendi ücretsiz Gemini anahtarınızı kullanabilirsiniz. Anahtar yalnız bu cihazda saklanır; tutanaklar anahtar olmadan da çalışır.' }),
      giris,
      el('div', { class: 'bar' }, [dugme('Anahtarı bu cihaza kaydet', function () {
        var ok = anahtarYaz(giris.value);
        giris.value = '';
        giris.placeholder = anahtar() ? 'Kayıtlı anahtar var; değiştirmek için yenisini yazın' : 'Anahtarınızı yapıştırın';
        if (typeof bildir === 'function') bildir(ok ? 'Anahtar yalnız bu cihazda güncellendi.' : 'Anahtar kaydedilemedi.', !ok);
      }, 'kucuk')])]);
  }

  // Which editor a template gets: the group for the minutes, 'diger' for other boards, else ''.
  function editorTuru(t) {
    if (!t || !t._ka) return '';
    return t._ka === 'tutanak' ? t.id : 'diger';
  }

  // Teacher's app: the template screen gets the editor and a hidden form value `ka`.
  function talaBagla() {
    if (typeof window === 'undefined' || typeof window.sel !== 'function' || typeof NAV !== 'undefined') return;
    var asil = window.sel;
    window.sel = function (id) {
      var r = asil.apply(this, arguments);
      var t = cekirdek().get(id);
      var g = editorTuru(t);
      if (g) requestAnimationFrame(function () { talaEditor(t, g); });
      return r;
    };
  }
  function talaEditor(t, g) {
    var form = document.getElementById('form'), doc = document.getElementById('doc');
    if (!form || !doc || document.querySelector('.ka-editor') || typeof cur === 'undefined' || !cur || cur.id !== t.id) return;
    var gizli = form.elements.ka;
    if (!gizli) { gizli = el('input', { type: 'hidden', name: 'ka' }); form.appendChild(gizli); }
    gizli.value = typeof F !== 'undefined' && F && typeof F.ka === 'string' ? F.ka : '';
    var turSec = tam(g) ? form.elements.tur || null : null;
    if (turSec && turSec.tagName === 'SELECT') {
      turler(g).forEach(function (x) {
        if (!Array.prototype.some.call(turSec.options, function (o) { return o.value === x; })) turSec.appendChild(el('option', { value: x }, x));
      });
    } else turSec = null;
    var kutu = editor({ g: g, f: typeof F !== 'undefined' ? F : {}, p: typeof P !== 'undefined' ? P : {}, turSec: turSec, msg: typeof msg === 'function' ? msg : null,
      yaz: function (json) { gizli.value = json; gizli.dispatchEvent(new Event('input', { bubbles: true })); } });
    doc.parentNode.insertBefore(kutu, doc);
  }
  function tam(g) { return g === 'ok' || g === 'sok' || g === 'zumre'; }

  // Panel: the document screen's extras list; the values live in memory, so each change redraws.
  function panelBagla() {
    if (typeof evrakEkleri === 'undefined' || !Array.isArray(evrakEkleri)) return;
    evrakEkleri.push(function (w, t, f, yenile, doc) {
      var g = editorTuru(t);
      if (!g || w.querySelector('.ka-editor')) return;
      var kutu = editor({ g: g, f: f, p: typeof evrakProfil === 'function' ? evrakProfil(true) : {}, turSec: null, msg: typeof msg === 'function' ? msg : null,
        yaz: function (json) { f.ka = json; yenile(); } });
      (doc && doc.parentNode === w ? w.insertBefore(kutu, doc) : w.appendChild(kutu));
    });
  }

  // Profile screens of both apps get the key box.
  function profilBagla() {
    if (typeof window === 'undefined') return;
    if (typeof NAV !== 'undefined' && typeof window.go === 'function') {
      var asilGo = window.go;
      window.go = function (k) {
        var r = asilGo.apply(this, arguments);
        if (k === 'profil' && r !== false) {
          var w = document.getElementById('work');
          if (w && !document.getElementById('ka-anahtar')) w.appendChild(anahtarKutusu(typeof msg === 'function' ? msg : null));
        }
        return r;
      };
    } else if (typeof window.profil === 'function') {
      var asilP = window.profil;
      window.profil = function () {
        var r = asilP.apply(this, arguments);
        var w = document.getElementById('work');
        if (w && !document.getElementById('ka-anahtar')) w.appendChild(anahtarKutusu(typeof msg === 'function' ? msg : null));
        return r;
      };
    }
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
  if (cekirdek() && veri() && typeof document !== 'undefined' && cekirdek().el) { talaBagla(); panelBagla(); profilBagla(); }

  var api = {
    SURE: 60000, MODELLER: MODELLER, ANAHTAR_YOK: ANAHTAR_YOK, istemDenetle: istemDenetle, oner: oner, anahtarYaz: anahtarYaz,
    BRANSLAR: BRANSLAR, bransAdi: bransAdi, durumOku: durumOku, turSec: turSec, turler: turler, hazir: hazir,
    uygun: uygun, hazirla: hazirla, tutanak: tutanak, imzaBolumu: imzaBolumu, say: say, kur: kur,
    editor: editor, anahtarKutusu: anahtarKutusu, dosyadanAdlar: dosyadanAdlar
  };
  return api;
})();
var PD_KURUL_SAY = KA.say;
