// Header search (GS) of both apps: one box in the page header, results in a panel right under it.
// The app gives the entries through GS.kur({kaynak}); they are read once, at the first search.
// Entry: {g: group, t: title, s: subtitle, k: keywords, git: action}.
var GS = (function () {
  'use strict';

  var EN_COK = 40;

  function str(s) { return s == null ? '' : String(s); }

  // Turkish letters folded to plain ones, so "zumre" finds "Zümre" and "ISIK" finds "ışık".
  function norm(s) {
    return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase()
      .replace(/i\u0307/g, 'i').replace(/ı/g, 'i').replace(/ş/g, 's').replace(/ç/g, 'c').replace(/ğ/g, 'g')
      .replace(/ö/g, 'o').replace(/ü/g, 'u').replace(/[âà]/g, 'a').replace(/[îì]/g, 'i').replace(/[ûù]/g, 'u')
      .replace(/\s+/g, ' ').trim();
  }

  // A folded query word occurs in a folded text, or starts one of its words with the final consonant
  // softened the way a suffix softens it (p→b, t→d, k→g; ç→c and ğ→g are folded already), so
  // "tutanak" finds "Tutanağı" and "kitap" finds "Kitabı".
  var YUMUSAK = { p: 'b', t: 'd', k: 'g' };
  function uyar(m, w) {
    if (!w) return true;
    if (m.indexOf(w) >= 0) return true;
    var y = w.length >= 3 && YUMUSAK[w.charAt(w.length - 1)];
    if (!y) return false;
    var kok = w.slice(0, -1) + y, i = m.indexOf(kok);
    for (; i >= 0; i = m.indexOf(kok, i + 1)) if (i === 0 || !/[0-9a-z]/.test(m.charAt(i - 1))) return true;
    return false;
  }

  // Every query word must occur in title, subtitle, keywords or group; titles that begin with the
  // first word come first, otherwise the order of the entries stays.
  function ara(ogeler, q) {
    var w = norm(q).split(' ').filter(Boolean);
    if (!w.length) return [];
    var once = [], sonra = [];
    (ogeler || []).forEach(function (o) {
      if (!o) return;
      var m = norm([o.t, o.s, o.k, o.g].map(str).join(' '));
      for (var i = 0; i < w.length; i++) if (!uyar(m, w[i])) return;
      (norm(o.t).indexOf(w[0]) === 0 ? once : sonra).push(o);
    });
    return once.concat(sonra);
  }

  // Results by group in order of first appearance: {g, n (all), ogeler (the first `enCok`)}.
  function grupla(sonuc, enCok) {
    var sinir = enCok == null ? EN_COK : enCok, sira = [], harita = {};
    (sonuc || []).forEach(function (o) {
      var g = str(o.g);
      if (!Object.prototype.hasOwnProperty.call(harita, g)) { harita[g] = { g: g, n: 0, ogeler: [] }; sira.push(harita[g]); }
      harita[g].n++;
      if (harita[g].ogeler.length < sinir) harita[g].ogeler.push(o);
    });
    return sira;
  }

  var ayar = null, dizin = null, kutu = null, giris = null, panel = null, cubuk = null, son = [];

  function el(tag, sinif, metin) {
    var e = document.createElement(tag);
    if (sinif) e.className = sinif;
    if (metin != null) e.textContent = metin;
    return e;
  }

  function ogeler() {
    if (dizin) return dizin;
    try {
      var d = ayar && typeof ayar.kaynak === 'function' ? ayar.kaynak() : [];
      dizin = Array.isArray(d) ? d : [];
    } catch (e) {
      if (window.console) console.error(e);
      return [];
    }
    return dizin;
  }

  function kapat() {
    if (!panel) return;
    panel.hidden = true;
    while (panel.firstChild) panel.removeChild(panel.firstChild);
    son = [];
  }

  function sec(o) {
    giris.value = '';
    kapat();
    try { if (typeof o.git === 'function') o.git(); } catch (e) { if (window.console) console.error(e); }
    window.scrollTo(0, 0);
  }

  function sonucDugmeleri() { return panel ? panel.querySelectorAll('button.gs-oge') : []; }

  function goster(q) {
    if (!panel) return;
    var metin = str(q).trim();
    if (!metin) { kapat(); return; }
    son = ara(ogeler(), metin);
    while (panel.firstChild) panel.removeChild(panel.firstChild);
    var bas = el('div', 'gs-bas');
    bas.appendChild(el('span', 'gs-sayi', son.length + ' sonuç: "' + metin + '"'));
    var x = el('button', 'sec gs-kapat', '✕ Kapat');
    x.type = 'button';
    x.addEventListener('click', function () { kapat(); giris.focus(); });
    bas.appendChild(x);
    panel.appendChild(bas);
    if (!son.length) panel.appendChild(el('p', 'gs-yok', 'Sonuç yok. Farklı bir kelime deneyin.'));
    grupla(son).forEach(function (g) {
      var kisim = el('section', 'gs-grup');
      kisim.appendChild(el('h3', 'gs-grup-bas', g.g + ' (' + g.n + ')'));
      var ul = el('ul');
      g.ogeler.forEach(function (o) {
        var li = el('li');
        var b = el('button', 'gs-oge');
        b.type = 'button';
        b.appendChild(el('span', 'gs-t', str(o.t)));
        if (o.s) b.appendChild(el('small', 'gs-s', str(o.s)));
        b.addEventListener('click', function () { sec(o); });
        li.appendChild(b);
        ul.appendChild(li);
      });
      kisim.appendChild(ul);
      if (g.n > g.ogeler.length) kisim.appendChild(el('p', 'gs-not', 'İlk ' + g.ogeler.length + ' sonuç gösteriliyor; aramayı daraltın.'));
      panel.appendChild(kisim);
    });
    panel.hidden = false;
  }

  function yaziyorMu(t) {
    if (!t || !t.tagName) return false;
    var ad = t.tagName.toLowerCase();
    return ad === 'input' || ad === 'textarea' || ad === 'select' || t.isContentEditable;
  }

  function odakla() { giris.focus(); giris.select(); }

  // Narrow windows: box and panel in a sticky bar above the header.
  function yerlestir(ust) {
    var darMi = window.matchMedia && window.matchMedia('(max-width: 699px)').matches;
    if (darMi) {
      cubuk.appendChild(kutu);
      cubuk.appendChild(panel);
      cubuk.hidden = false;
    } else {
      ust.appendChild(kutu);
      ust.parentNode.insertBefore(panel, ust.nextSibling);
      cubuk.hidden = true;
    }
  }

  function kur(a) {
    if (kutu) return;
    ayar = a || {};
    var ust = ayar.ust || document.querySelector('header');
    if (!ust || !ust.parentNode) return;
    kutu = el('div', 'gs-kutu');
    kutu.id = 'gsKutu';
    kutu.setAttribute('role', 'search');
    giris = el('input', 'gs-giris');
    giris.id = 'gs';
    giris.type = 'search';
    giris.autocomplete = 'off';
    giris.placeholder = 'Ara: şablon, yazı, bölüm, mevzuat… (Ctrl+K)';
    giris.setAttribute('aria-label', 'Genel arama');
    var dugme = el('button', 'gs-btn', '🔍 Ara');
    dugme.type = 'button';
    dugme.id = 'gsBtn';
    kutu.appendChild(giris);
    kutu.appendChild(dugme);
    panel = el('div', 'gs-panel noprint');
    panel.id = 'gsPanel';
    panel.hidden = true;
    panel.setAttribute('aria-label', 'Arama sonuçları');
    cubuk = el('div', 'gs-cubuk noprint');
    cubuk.id = 'gsCubuk';
    ust.parentNode.insertBefore(cubuk, ust);
    yerlestir(ust);
    if (window.matchMedia) {
      var mq = window.matchMedia('(max-width: 699px)');
      var degisti = function () { yerlestir(ust); };
      if (mq.addEventListener) mq.addEventListener('change', degisti); else if (mq.addListener) mq.addListener(degisti);
    }

    giris.addEventListener('input', function () { goster(giris.value); });
    dugme.addEventListener('click', function () {
      if (!giris.value.trim()) { odakla(); return; }
      goster(giris.value);
    });
    giris.addEventListener('keydown', function (e) {
      if (e.key === 'Enter') {
        e.preventDefault();
        if (!son.length && giris.value.trim()) goster(giris.value);
        if (son.length) sec(son[0]);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        giris.value = '';
        kapat();
      } else if (e.key === 'ArrowDown') {
        var l = sonucDugmeleri();
        if (l.length) { e.preventDefault(); l[0].focus(); }
      }
    });
    panel.addEventListener('keydown', function (e) {
      var l = Array.prototype.slice.call(sonucDugmeleri());
      var i = l.indexOf(document.activeElement);
      if (e.key === 'ArrowDown' && i >= 0 && i < l.length - 1) { e.preventDefault(); l[i + 1].focus(); }
      else if (e.key === 'ArrowUp' && i >= 0) { e.preventDefault(); if (i === 0) giris.focus(); else l[i - 1].focus(); }
      else if (e.key === 'Escape') { e.preventDefault(); giris.value = ''; kapat(); giris.focus(); }
    });
    document.addEventListener('keydown', function (e) {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && String(e.key).toLowerCase() === 'k') {
        e.preventDefault();
        odakla();
      } else if (e.key === '/' && !e.ctrlKey && !e.metaKey && !e.altKey && !yaziyorMu(e.target)) {
        e.preventDefault();
        odakla();
      }
    });
  }

  return { norm: norm, uyar: uyar, ara: ara, grupla: grupla, kur: kur, goster: function (q) { if (giris) { giris.value = str(q); goster(q); } }, kapat: kapat };
})();
