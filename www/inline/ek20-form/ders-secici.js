// Course picker: long course and branch selects get a search box before them; text inputs with a long
// suggestion list become the search box themselves. Favourites ("pd_ders_fav", 30) and recent
// choices ("pd_ders_son", 8) are shared by both apps.
(function (E) {
  'use strict';
  if (typeof document === 'undefined' || !E.izle) return;

  var el = TALA.el;
  var bilgi = null;

  function oku(k) {
    try { var v = JSON.parse(localStorage.getItem(k)); return Array.isArray(v) ? v.filter(function (x) { return typeof x === 'string'; }) : []; } catch (e) { return []; }
  }
  function yaz(k, v) { try { localStorage.setItem(k, JSON.stringify(v)); } catch (e) { /* storage off: lists last this visit */ } }

  function dersBilgisi() {
    if (!bilgi) {
      var l = [];
      if (typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste)) l.push(TYMMK.liste);
      if (typeof MESLEK20 !== 'undefined' && MESLEK20 && Array.isArray(MESLEK20.alanlar)) {
        l.push([].concat.apply([], MESLEK20.alanlar.map(function (a) {
          return (a && Array.isArray(a.dersler) ? a.dersler : []).map(function (d) { return { d: d && d.d, s: d && d.s, alan: a.alan }; });
        })));
      }
      bilgi = E.dersBilgi(l);
    }
    return bilgi;
  }
  // The vocational set arrives after load.
  window.addEventListener('meslek20', function () { bilgi = null; });

  function katla(s) { return E.katla(s); }

  function adlari(c) {
    var lab = c.closest('label'), kutu = c.closest('[data-k]');
    var parca = [c.getAttribute('aria-label'), c.name, c.id, c.getAttribute('data-k'), kutu && kutu.getAttribute('data-k')];
    if (lab) {
      // The label's own words, not the option texts inside it.
      var kopya = lab.cloneNode(true);
      Array.prototype.forEach.call(kopya.querySelectorAll('select, datalist, .ek20-secici-sar'), function (x) { x.parentNode.removeChild(x); });
      parca.push(kopya.textContent.slice(0, 120));
    }
    return katla(parca.filter(Boolean).join(' '));
  }

  function hedefMi(c) {
    if (c.hasAttribute('data-ek20-secici') || c.closest('#doc, .ek20-ortu, .ek20-secici, header') || c.hasAttribute('data-ek20-tema')) return false;
    if (c.tagName === 'SELECT') {
      if (c.multiple) return false;
      var n = c.options.length;
      // Counts and hours ("süre (ders saati)": 0–10) are no courses: most options must have letters.
      var harfli = Array.prototype.filter.call(c.options, function (o) { return /[A-Za-zÇĞİÖŞÜçğıöşü]/.test(o.textContent); }).length;
      if (harfli * 2 < n) return false;
      return n >= 30 || (n >= 8 && /ders|alan|brans/.test(adlari(c)));
    }
    var dl = c.list;
    return !!dl && dl.options.length >= 20;
  }

  function secenekler(c, liste) {
    var kaynak = c.tagName === 'SELECT' ? c.options : liste;
    var gorulen = {}, out = [];
    Array.prototype.forEach.call(kaynak, function (o) {
      var t = (o.value || o.textContent || '').trim(), g = (o.textContent || o.value || '').trim();
      if (!t || gorulen[t]) return;
      gorulen[t] = 1;
      out.push({ deger: c.tagName === 'SELECT' ? o.value : t, metin: g || t });
    });
    return out;
  }

  function kur(c) {
    c.setAttribute('data-ek20-secici', '1');
    var secimKutusu = c.tagName === 'SELECT';
    var liste = secimKutusu ? null : Array.prototype.slice.call(c.list.options);
    var brans = /brans/.test(katla((c.name || '') + ' ' + (c.placeholder || '')));
    if (!secimKutusu) c.removeAttribute('list');
    var giris = secimKutusu ? el('input', { type: 'search', class: 'ek20-ders-ara', placeholder: '🔎 Ders ara (ad, alan, sınıf)…', 'aria-label': 'Ders ara', autocomplete: 'off' }) : c;
    if (!secimKutusu) { giris.setAttribute('autocomplete', 'off'); if (!giris.placeholder) giris.placeholder = '🔎 Ders ara (ad, alan, sınıf)…'; }
    var kutu = el('div', { class: 'ek20-secici noprint', role: 'listbox', hidden: '' });
    var sarici = el('span', { class: 'ek20-secici-sar noprint' });
    var vurgu = -1, gorunen = [], yazildi = false, kapatSaat = 0;

    if (secimKutusu) { c.parentNode.insertBefore(sarici, c); sarici.appendChild(giris); sarici.appendChild(kutu); }
    else { c.parentNode.insertBefore(sarici, c.nextSibling); sarici.appendChild(kutu); }

    function sec(o) {
      if (secimKutusu) c.value = o.deger; else c.value = o.metin;
      if (secimKutusu) giris.value = '';
      c.dispatchEvent(new Event('input', { bubbles: true }));
      c.dispatchEvent(new Event('change', { bubbles: true }));
      yaz('pd_ders_son', E.oneAl(oku('pd_ders_son'), o.metin, 8));
      kapat();
    }
    function kapat() { kutu.hidden = true; vurgu = -1; }
    function satir(o) {
      var fav = oku('pd_ders_fav').indexOf(o.metin) >= 0;
      var r = E.rozetler(dersBilgisi(), o.metin);
      var li = el('div', { class: 'ek20-secenek', role: 'option' }, [
        el('button', { type: 'button', class: 'ek20-yildiz', title: fav ? 'Favorilerden çıkar' : 'Favorilere ekle', text: fav ? '★' : '☆', on: {
          mousedown: function (e) { e.preventDefault(); },
          click: function (e) { e.stopPropagation(); yaz('pd_ders_fav', E.favDegistir(oku('pd_ders_fav'), o.metin)); ciz(); }
        } }),
        el('span', { class: 'ek20-ad', text: o.metin })
      ].concat(r.alanlar.map(function (a) { return el('span', { class: 'ek20-rozet', text: a }); }),
        r.siniflar.length ? [el('span', { class: 'ek20-sinif', text: r.siniflar.join(', ') })] : []));
      li.addEventListener('mousedown', function (e) { e.preventDefault(); });
      li.addEventListener('click', function () { sec(o); });
      gorunen.push({ o: o, li: li });
      return li;
    }
    function ciz() {
      TALA.bosalt(kutu);
      gorunen = [];
      var hepsi = secenekler(c, liste), q = giris.value.trim();
      var bul = function (t) { for (var i = 0; i < hepsi.length; i++) if (hepsi[i].metin === t) return hepsi[i]; return null; };
      if (!q || !yazildi) {
        var fav = oku('pd_ders_fav').map(bul).filter(Boolean);
        var son = oku('pd_ders_son').filter(function (t) { return oku('pd_ders_fav').indexOf(t) < 0; }).map(bul).filter(Boolean);
        if (fav.length) { kutu.appendChild(el('div', { class: 'ek20-grup', text: '★ Favoriler' })); fav.forEach(function (o) { kutu.appendChild(satir(o)); }); }
        if (son.length) { kutu.appendChild(el('div', { class: 'ek20-grup', text: '🕘 Son seçilenler' })); son.forEach(function (o) { kutu.appendChild(satir(o)); }); }
        kutu.appendChild(el('div', { class: 'ek20-grup', text: (brans ? 'Tüm branşlar (' : 'Tüm dersler (') + hepsi.length + ') — yazarak daraltın veya listede yoksa kendiniz yazın' }));
        hepsi.slice(0, 40).forEach(function (o) { kutu.appendChild(satir(o)); });
      } else {
        var metinler = hepsi.map(function (o) { return o.metin; });
        var r = E.dersAra(metinler, q, dersBilgisi(), 80);
        kutu.appendChild(el('div', { class: 'ek20-grup', text: r.toplam + ' sonuç' }));
        r.liste.forEach(function (t) { kutu.appendChild(satir(bul(t))); });
      }
      vurgu = -1;
      kutu.hidden = false;
    }
    function isaretle(i) {
      if (!gorunen.length) return;
      vurgu = (i + gorunen.length) % gorunen.length;
      gorunen.forEach(function (g, j) { g.li.classList.toggle('on', j === vurgu); g.li.setAttribute('aria-selected', j === vurgu ? 'true' : 'false'); });
      if (gorunen[vurgu].li.scrollIntoView) gorunen[vurgu].li.scrollIntoView({ block: 'nearest' });
    }

    giris.addEventListener('focus', function () { clearTimeout(kapatSaat); yazildi = false; ciz(); });
    giris.addEventListener('input', function (e) { if (e.isTrusted === false && !secimKutusu) return; yazildi = true; ciz(); });
    giris.addEventListener('blur', function () { kapatSaat = setTimeout(kapat, 150); });
    giris.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        if (kutu.hidden) ciz();
        isaretle(vurgu < 0 ? (e.key === 'ArrowDown' ? 0 : -1) : vurgu + (e.key === 'ArrowDown' ? 1 : -1));
      } else if (e.key === 'Enter') {
        if (kutu.hidden) return;
        var g = vurgu >= 0 ? gorunen[vurgu] : (yazildi && giris.value.trim() ? gorunen[0] : null);
        if (g) { e.preventDefault(); sec(g.o); }
      } else if (e.key === 'Escape') { kapat(); }
    });
  }

  function gecis() {
    Array.prototype.forEach.call(document.querySelectorAll('select, input[list]'), function (c) {
      if (hedefMi(c)) kur(c);
    });
  }

  E.izle(gecis);
})(EK20F);
