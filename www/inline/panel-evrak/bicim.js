// Official-correspondence formatter of the panel's documents: approval requests and letters are
// rebuilt with the number line, addressee, closing signatures, attachments and distribution;
// everything else (minutes, lists, tables) passes unchanged. Pure: reads only its arguments.
var MT = (function (M) {
  'use strict';

  var T = TALA;
  var NOKTA = '……';
  var BOS_NO = '……………';
  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function al(o, k) { return T.al(o, k); }

  var KUCUK_KELIME = ['ve', 'ile', 'veya', 'için', 'ya', 'da', 'de', 'ki'];
  var YIL_ONEK = /^\d{4}\s*-\s*\d{4}\s+eğitim[- ]öğretim yılı\s+/;

  function ilkBuyuk(w) {
    if (!w) return w;
    var ilk = String.fromCodePoint(w.codePointAt(0));
    return T.U(ilk) + w.slice(ilk.length);
  }
  function harfler(w) { return str(w).replace(/[^A-Za-zÇĞİÖŞÜçğıöşü]/g, ''); }
  function buyukMu(w) { var h = harfler(w); return h.length > 1 && h === T.U(h) && h !== T.kucuk(h); }

  // Subject case: a leading school year dropped, every word capitalised but the small joining words,
  // a trailing "hakkında"/"hk." and punctuation dropped. Words in capitals in the title keep them.
  function konuHali(s, baslik) {
    s = str(s).replace(/\s+/g, ' ').trim();
    var m = YIL_ONEK.exec(T.kucuk(s));
    if (m) s = s.slice(m[0].length);
    var hepBuyuk = s === T.U(s);
    var korunan = {};
    str(baslik).split(' ').forEach(function (w) { if (buyukMu(w)) korunan[harfler(w)] = 1; });
    var kelimeler = (hepBuyuk ? T.kucuk(s) : s).split(' ');
    s = kelimeler.map(function (w, i) {
      var lw = T.kucuk(w);
      if (korunan[T.U(harfler(w))]) return T.U(w);
      if (lw === 'hk.' || lw === 'hk') return lw;
      if (i > 0 && KUCUK_KELIME.indexOf(lw) >= 0) return lw;
      return ilkBuyuk(w);
    }).join(' ');
    for (var eski = ''; eski !== s;) {
      eski = s;
      s = s.replace(/[.,;:]+$/, '').trim();
      var k = T.kucuk(s);
      var son = /\s(hk|hakkında)\.?$/.exec(k);
      if (son) s = s.slice(0, son.index).trim();
    }
    return s;
  }

  // Distribution list: "Gereği:" / "Bilgi:" switch the group for the entry and the ones after it;
  // two or more spaces and "Bilgi:" inside an entry switch for the rest of it.
  function dagitim(entries) {
    var ger = [], bil = [], grup = 'g', isaret = false, hepsi = [];
    function koy(x, g) { x = str(x).trim(); if (!x) return; (g === 'b' ? bil : ger).push(x); hepsi.push(x); }
    dizi(entries).forEach(function (e) {
      e = str(e).trim();
      var m = /^(gereği|bilgi)\s*:\s*/.exec(T.kucuk(e));
      if (m) { grup = m[1] === 'bilgi' ? 'b' : 'g'; isaret = true; e = e.slice(m[0].length); }
      var ic = /\s{2,}bilgi\s*:\s*/.exec(T.kucuk(e));
      if (ic) {
        isaret = true;
        koy(e.slice(0, ic.index), grup);
        grup = 'b';
        koy(e.slice(ic.index + ic[0].length), grup);
      } else koy(e, grup);
    });
    if (!hepsi.length) return [];
    if (!isaret || !bil.length) return [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: hepsi }];
    var out = [{ t: 'p', x: 'Dağıtım:' }];
    if (ger.length) out.push({ t: 'p', x: 'Gereği:' }, { t: 'ul', items: ger });
    return out.concat([{ t: 'p', x: 'Bilgi:' }, { t: 'ul', items: bil }]);
  }

  function bosMu(b) {
    if (!b || typeof b !== 'object') return true;
    if (['center', 'h1', 'h2', 'p', 'note'].indexOf(b.t) >= 0) return !str(b.x).trim();
    if (b.t === 'ol' || b.t === 'ul') return !dizi(b.items).some(function (x) { return str(x).trim(); });
    return false;
  }
  function metinler(blocks) {
    var out = [];
    blocks.forEach(function (b) {
      if (b.t === 'p') out.push(str(b.x));
      if (b.t === 'ol' || b.t === 'ul') dizi(b.items).forEach(function (x) { out.push(str(x)); });
    });
    return out;
  }
  function yonelmeMi(x) { return /(NE|NA|YE|YA)$/.test(T.U(str(x).trim())); }

  // "Sayın Ad Soyad," alone on a line: the addressee, last word in capitals (not "veli…").
  function hitap(x) {
    var s = str(x).trim();
    if (!/^Sayın\s/.test(s) || s.length > 80 || /\./.test(s) || /\n/.test(s)) return null;
    s = s.replace(/,\s*$/, '').trim();
    var ek = /\s*\([^()]*\)$/.exec(s), kuyruk = '';
    if (ek) { kuyruk = ek[0]; s = s.slice(0, ek.index); }
    var w = s.split(' '), son = w[w.length - 1];
    if (w.length > 1 && T.kucuk(son).indexOf('veli') !== 0) w[w.length - 1] = T.U(son);
    return w.join(' ') + kuyruk;
  }

  function bugun() {
    var d = new Date(), iso = d.getFullYear() + '-' + ('0' + (d.getMonth() + 1)).slice(-2) + '-' + ('0' + d.getDate()).slice(-2);
    return iso;
  }
  // Today's working day, or the next one.
  function isGunuBugun() { return T.isGunuBugun ? T.isGunuBugun() : bugun(); }

  function sayiNo(p, f) {
    var s = al(f, 'sayi');
    if (/^[EZO]-/.test(s)) return s;
    return 'E-' + (al(p, 'detsis') || BOS_NO) + '-……-……';
  }
  function myAd(p) { return al(p, 'my') || al(p, 'ad') || T.CIZGI; }
  function myImza(p) { return { t: 'sign', names: [myAd(p) + '\nMüdür Yardımcısı'] }; }
  function mudurImza(p) { return { t: 'sign', names: [(al(p, 'mudur') || T.CIZGI) + '\nOkul Müdürü'] }; }

  // blocks: the template's output; t: the template record (title and fields).
  function bicimle(blocks, p, f, t) {
    var b = dizi(blocks).filter(function (x) { return !bosMu(x); });
    var bas = 0;
    while (bas < b.length && bas < 3 && b[bas].t === 'center') bas++;
    if (bas < 3) return b;
    var ust = b.slice(0, 3), kalan = b.slice(3);
    var yazi = metinler(kalan), kucukYazi = T.kucuk(yazi.join('\n'));
    var onayIstek = /olurlarınıza arz|onaylarınıza arz|olurlarına arz/.test(kucukYazi);
    var mektup = yazi.some(function (x) { return /^Sayın/m.test(x); }) ||
      kalan.some(function (x) { return x.t === 'center' && yonelmeMi(x.x); }) ||
      /rica ederiz|rica ederim|arz ederim|arz ederiz/.test(kucukYazi);
    var baslik = t && t.baslik;
    var mudur = al(p, 'mudur');

    var sayili = kalan.some(function (x) {
      return x.t === 'kv' && dizi(x.rows).some(function (r) { return str(dizi(r)[0]).trim() === 'Sayı'; });
    });
    if (sayili) {
      return ust.concat(kalan.map(function (x) {
        if (x.t === 'kv') {
          return { t: 'kv', rows: dizi(x.rows).map(function (r) {
            r = dizi(r);
            return str(r[0]).trim() === 'Konu' ? [str(r[0]), konuHali(r[1], baslik)] : r;
          }) };
        }
        if (x.t === 'p') { var h = hitap(x.x); return h ? { t: 'center', x: h } : x; }
        // A single signature of the principal becomes the approval; an empty principal's name
        // matches every name, so it takes a name to match.
        var n = dizi(x.names);
        if (x.t === 'sign' && n.length === 1 && mudur && str(n[0]).indexOf(mudur) === 0) {
          return { t: 'onay', x: '', tarih: '', ad: mudur, unvan: 'Okul Müdürü' };
        }
        return x;
      }));
    }
    if (!onayIstek && !mektup) return b;

    var hitapX = null, konu = null, tarih = null, govde = [], ekler = null, dag = null, oneri = false, olurVardi = false;
    for (var i = 0; i < kalan.length; i++) {
      var x = kalan[i], sonraki = kalan[i + 1];
      var listeSonra = sonraki && (sonraki.t === 'ul' || sonraki.t === 'ol');
      if (x.t === 'p') {
        var s = str(x.x).trim();
        var h = hitap(s);
        if (h && !/^Sayın Veli(miz|ler)?\s*,\s*\S/.test(s)) {
          if (hitapX == null) hitapX = h; else govde.push({ t: 'center', x: h });
          continue;
        }
        if (/^Dağıtım\s*:?$/.test(s) && listeSonra) { dag = dizi(sonraki.items); i++; continue; }
        if (/[-–—]\s*(Dorak|Müdür Yardımcısı)$/.test(s)) { oneri = true; continue; }
        if (/^Tarih: /.test(s)) continue;
        govde.push(x);
        continue;
      }
      if (x.t === 'sign') { oneri = true; continue; }
      if (x.t === 'onay') { if (/OLUR/.test(str(x.x))) olurVardi = true; continue; }
      if ((x.t === 'h1' || x.t === 'h2') && /^EK(LER)?:?$/.test(T.U(str(x.x).trim())) && listeSonra) {
        ekler = dizi(sonraki.items).map(function (e) { return str(e).trim(); })
          .filter(function (e) { return e && !/^[.…\s]+$/.test(e); });
        i++;
        continue;
      }
      if (x.t === 'h1') {
        if (hitapX == null && yonelmeMi(x.x)) { hitapX = str(x.x).trim(); continue; }
        if (konu == null) {
          konu = konuHali(str(x.x).replace(/\s+(Oluru|Onay Yazısı|Yazısı)\s*$/i, ''), baslik);
          continue;
        }
      }
      if (x.t === 'center' && hitapX == null) { hitapX = str(x.x).trim(); continue; }
      if (x.t === 'kv') {
        var kal = [];
        dizi(x.rows).forEach(function (r) {
          r = dizi(r);
          var l = str(r[0]).trim();
          if (l === 'Konu') { if (konu == null && str(r[1]).trim() && str(r[1]).trim() !== NOKTA) konu = konuHali(r[1], baslik); return; }
          if (l === 'Tarih') { if (str(r[1]).indexOf('…') < 0) tarih = str(r[1]).trim(); return; }
          kal.push(r);
        });
        if (kal.length) govde.push({ t: 'kv', rows: kal });
        continue;
      }
      govde.push(x);
    }

    var tAlan = dizi(t && t.alan).some(function (a) { return a && a.k === 'tarih' && a.l === 'Tarih'; });
    if (!tarih) tarih = T.trDate(tAlan && al(f, 'tarih') ? al(f, 'tarih') : isGunuBugun());
    if (konu == null || !konu) konu = konuHali(baslik || '', baslik);
    if (hitapX == null && onayIstek) hitapX = 'MÜDÜRLÜK MAKAMINA';

    var out = ust.concat([{ t: 'kv', rows: [['Sayı', sayiNo(p, f)], ['Konu', konu], ['Tarih', tarih]] }]);
    if (hitapX) out.push({ t: 'center', x: hitapX });
    out = out.concat(govde);
    if (onayIstek) {
      out.push(myImza(p), { t: 'onay', x: 'OLUR', tarih: tarih, ad: mudur || T.CIZGI, unvan: 'Okul Müdürü' });
    } else if (oneri && !olurVardi) out.push(myImza(p));
    else out.push(mudurImza(p));
    if (ekler && ekler.length === 1) out.push({ t: 'p', x: 'Ek: ' + ekler[0] });
    else if (ekler && ekler.length) out.push({ t: 'p', x: 'Ek:' }, { t: 'ol', items: ekler });
    if (dag) out = out.concat(dagitim(dag));
    return out;
  }

  M.konuHali = konuHali;
  M.dagitim = dagitim;
  M.bicimle = bicimle;
  M.hitap = hitap;
  return M;
})(typeof MT !== 'undefined' ? MT : {});
