// Hint box of a template screen (EV.ipucu): regulation notes, warnings about the date and the
// agenda, the next deadline, and "Doldur / Öner", which asks the suggestion service to fill the
// empty list and multi-line fields. Answers are outside input: only the fields that were sent and
// are still empty take a value, and only as text.
var EV = (function (EV) {
  'use strict';

  var DOLDURULUR = { list: 1, area: 1 };

  function el(tag, attrs, kids) { return TALA.el(tag, attrs, kids); }
  function str(v) { return typeof v === 'string' ? v : ''; }
  function bosMu(v) {
    if (Array.isArray(v)) return !v.some(function (x) { return typeof x === 'string' && x.trim(); });
    return v == null || String(v).trim() === '';
  }
  function mesaj(t, hata) { try { EV.cfg().msg(t, hata); } catch (e) { /* no status line */ } }

  // A suggested value as text: a string, or lines of text joined by newlines; anything else: ''.
  function metne(v) {
    if (typeof v === 'string') return v.trim();
    if (Array.isArray(v)) return v.filter(function (x) { return typeof x === 'string' && x.trim(); }).map(function (x) { return x.trim(); }).join('\n');
    return '';
  }

  // Values of a suggestion answer for the asked fields that are still empty in f.
  function oneriDegerleri(alanlar, f, degerler) {
    var d = degerler && typeof degerler === 'object' && !Array.isArray(degerler) ? degerler : {};
    var out = {};
    alanlar.forEach(function (a) {
      if (!Object.prototype.hasOwnProperty.call(d, a.k) || !bosMu(f[a.k])) return;
      var v = metne(d[a.k]);
      if (v) out[a.k] = v;
    });
    return out;
  }

  function istek(t, f, P, bugun) {
    var ay = EV.buAy(bugun);
    var alanlar = (Array.isArray(t.alan) ? t.alan : []).filter(function (a) { return a && a.k && DOLDURULUR[a.type]; });
    return {
      alanlar: alanlar,
      govde: {
        baslik: str(t.baslik), kat: str(t.kat),
        alanlar: alanlar.map(function (a) { return { k: a.k, l: str(a.l), type: a.type, dolu: !bosMu(f[a.k]) }; }),
        baglam: {
          ders: str(f.ders).trim() || str(P.brans).trim(),
          sinif: str(f.sinif).trim() || str(P.sinif).trim(),
          donem: TALA.donem(bugun),
          tur: str(f.tur).trim() || str(f.kurul).trim(),
          ay: EV.OKUL_AYLARI.indexOf(ay) >= 0 ? EV.ayAdi(ay) : ''
        }
      }
    };
  }

  function notKutusu(m) {
    var url = typeof MEBSEKIL !== 'undefined' ? MEBSEKIL.guvenliUrl(m.u) : '';
    var d = str(m.d);
    return el('div', { class: 'ev-not' }, [
      el('span', { text: str(m.k) + ' – ' + str(m.m) + ': ' + str(m.o) }),
      url ? [' ', el('a', { href: url, target: '_blank', rel: 'noopener noreferrer' }, 'Kaynak')] : null,
      d.indexOf('kontrol') >= 0 ? [' ', el('span', { class: 'tag', text: d })] : null
    ]);
  }

  function ipucu(t, f, onFill) {
    t = t && typeof t === 'object' ? t : {};
    f = f && typeof f === 'object' ? f : {};
    var bugun = EV.bugunIso();
    var kutu = el('div', { class: 'ev-ipucu noprint' });
    EV.notlar(t).forEach(function (m) { kutu.appendChild(notKutusu(m)); });
    EV.uyar(t, f).forEach(function (u) { kutu.appendChild(el('p', { class: 'ev-uyari', text: u })); });
    var son = EV.sonTarih(t, bugun);
    if (son) kutu.appendChild(el('p', { class: 'ev-son-tarih', text: son }));

    var P = {};
    try { P = EV.cfg().P() || {}; } catch (e) { P = {}; }
    var is = istek(t, f, P, bugun);
    if (is.alanlar.length) {
      var b = el('button', { type: 'button', class: 'sec ev-oner' }, 'Doldur / Öner');
      b.addEventListener('click', function () {
        if (typeof SERVIS === 'undefined' || !SERVIS.cevrimici()) { mesaj('İnternet yok; Doldur/Öner internet gerektirir.', true); return; }
        b.disabled = true;
        b.textContent = 'Hazırlanıyor…';
        // The request is made from the values as they are now; the answer fills what is still empty then.
        var simdi = istek(t, f, P, bugun);
        SERVIS.evrakOner(simdi.govde).then(function (cevap) {
          var yeni = oneriDegerleri(simdi.alanlar, f, cevap && cevap.degerler);
          var n = Object.keys(yeni).length;
          b.disabled = false;
          b.textContent = 'Doldur / Öner';
          // The user has moved to another screen meanwhile: its form must not take these values.
          if (!kutu.isConnected) return;
          if (typeof onFill === 'function') onFill(yeni);
          mesaj(n + ' alan dolduruldu. Yapay zekâ önerisi, kontrol ediniz.');
        }, function (e) {
          b.disabled = false;
          b.textContent = 'Doldur / Öner';
          mesaj(e && e.cevrimdisi ? 'İnternet yok; Doldur/Öner internet gerektirir.' : (e && e.message) || 'Öneri alınamadı.', true);
        });
      });
      kutu.appendChild(el('div', { class: 'bar ev-oner-bar' }, [b, el('span', { class: 'not', text: 'Boş liste/metin alanlarını yapay zekâ doldurur. Yapay zekâ önerisi, kontrol ediniz. Kişisel veri gönderilmez.' })]));
    }
    EV.hatirla(f);
    return kutu;
  }

  EV.ipucu = ipucu;
  EV.oneriDegerleri = oneriDegerleri;
  EV.oneriIstegi = function (t, f, P, bugun) { return istek(t, f, P || {}, bugun || EV.bugunIso()).govde; };
  return EV;
})(typeof EV !== 'undefined' && EV ? EV : {});
