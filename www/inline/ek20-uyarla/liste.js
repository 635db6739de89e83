// Editable list of the sample adaptation and the exam papers (DLS): one row per entry with an
// input per column, ↑ ↓ −, "+ " + entry name and "↶ Geri al". A snapshot of the whole list is
// kept before every structural change and whenever an input gains focus (at most 60).
var DLS = (function () {
  'use strict';

  var EN_FAZLA = 60;
  // Undo stacks by list key, so a redrawn list keeps its history.
  var yiginlar = {};

  function str(v) { return v == null ? '' : String(v); }
  function sayi(v) { var n = Number(str(v).replace(',', '.')); return str(v).trim() !== '' && isFinite(n) ? n : 0; }

  // Pure snapshot stack: push drops the oldest beyond the limit.
  function yigin(anahtar) {
    if (!Object.prototype.hasOwnProperty.call(yiginlar, anahtar)) yiginlar[anahtar] = [];
    return yiginlar[anahtar];
  }
  // A snapshot equal to the last one adds no step (focusing the same input twice).
  function it(y, v) {
    var s = JSON.stringify(v);
    if (y.length && JSON.stringify(y[y.length - 1]) === s) return;
    y.push(JSON.parse(s));
    while (y.length > EN_FAZLA) y.shift();
  }

  // o: {anahtar, baslik, ad (entry name), sutunlar [{k, l, tur: 'metin'|'alan'|'sayi', satir}],
  //     veri() → array, yaz(array) (save and redraw the preview), yeni() → a new entry, sinif}
  function ciz(o) {
    var el = TALA.el;
    var y = yigin(o.anahtar);
    var kutu = el('div', { class: 'dls ' + (o.sinif || ''), 'data-liste': o.anahtar });
    function liste() { var v = o.veri(); return Array.isArray(v) ? v : []; }
    function yapisal(f) {
      var l = liste();
      it(y, l);
      f(l);
      o.yaz(l);
      yenile();
    }
    function yenile() {
      TALA.bosalt(kutu);
      if (o.baslik) kutu.appendChild(el('h4', { text: o.baslik }));
      var l = liste();
      l.forEach(function (g, i) {
        var satir = el('div', { class: 'dls-satir', 'data-i': String(i) });
        (o.sutunlar || []).forEach(function (s) {
          var deger = g && typeof g === 'object' ? g[s.k] : '';
          var aria = s.l + ' ' + (i + 1);
          var giris = s.tur === 'alan'
            ? el('textarea', { rows: s.satir || 2, placeholder: s.l, 'aria-label': aria, 'data-k': s.k })
            : el('input', { type: s.tur === 'sayi' ? 'number' : 'text', placeholder: s.l, 'aria-label': aria, 'data-k': s.k });
          giris.value = str(deger);
          giris.addEventListener('focus', function () { it(y, liste()); });
          giris.addEventListener('input', function () {
            var v = liste();
            if (!v[i] || typeof v[i] !== 'object') return;
            v[i][s.k] = s.tur === 'sayi' ? sayi(giris.value) : giris.value;
            o.yaz(v);
          });
          satir.appendChild(giris);
        });
        satir.appendChild(el('button', { type: 'button', class: 'sec kucuk', title: 'Yukarı taşı', 'aria-label': 'Yukarı taşı',
          disabled: i === 0 ? '' : null, on: { click: function () { if (i > 0) yapisal(function (v) { var t = v[i - 1]; v[i - 1] = v[i]; v[i] = t; }); } } }, '↑'));
        satir.appendChild(el('button', { type: 'button', class: 'sec kucuk', title: 'Aşağı taşı', 'aria-label': 'Aşağı taşı',
          disabled: i === l.length - 1 ? '' : null, on: { click: function () { if (i < l.length - 1) yapisal(function (v) { var t = v[i + 1]; v[i + 1] = v[i]; v[i] = t; }); } } }, '↓'));
        satir.appendChild(el('button', { type: 'button', class: 'sec kucuk dls-sil', title: 'Sil', 'aria-label': (o.ad || 'Satır') + ' ' + (i + 1) + ' sil',
          on: { click: function () { yapisal(function (v) { v.splice(i, 1); }); } } }, '−'));
        kutu.appendChild(satir);
      });
      kutu.appendChild(el('div', { class: 'bar' }, [
        el('button', { type: 'button', class: 'sec kucuk dls-ekle', on: { click: function () {
          yapisal(function (v) { v.push(o.yeni()); });
        } } }, '+ ' + (o.ad || 'Satır')),
        el('button', { type: 'button', class: 'sec kucuk dls-geri', on: { click: function () {
          if (!y.length) return;
          o.yaz(y.pop());
          yenile();
        } } }, '↶ Geri al')
      ]));
    }
    yenile();
    return kutu;
  }

  return { ciz: ciz, sayi: sayi, EN_FAZLA: EN_FAZLA, _yigin: yigin, _it: it };
})();
