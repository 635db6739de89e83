// Screen helpers of the plan screens (TALAX.ui): style, fields bound to a value record, the
// two-press confirmation, stored values merged over defaults, and safe download names.
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui = X.ui || {};

  var STIL = [
    '.pl-kutu{margin:10px 0;padding:12px 14px;background:#fff;border:1px solid #f0d2c0;border-radius:14px}',
    '.pl-kutu h3{margin:0 0 8px;font-size:16px}',
    '.pl-satir{display:flex;flex-wrap:wrap;gap:8px;align-items:flex-end}',
    '.pl-satir > *{flex:1 1 200px}',
    '.pl-satir > button{flex:0 0 auto}',
    '.pl-tablo{width:100%;border-collapse:collapse;font-size:14px}',
    '.pl-tablo th,.pl-tablo td{border:1px solid #f0d2c0;padding:4px;vertical-align:top;text-align:left}',
    '.pl-tablo textarea{min-height:64px}',
    '.pl-tablo input[type=number]{width:5em}',
    '.pl-adimlar{display:flex;flex-wrap:wrap;gap:6px;margin:8px 0}',
    '.pl-adimlar button.on{background:#c2410c;color:#fff}',
    '.pl-uyari{margin:8px 0;padding:8px 12px;border:1px solid #b45309;border-radius:10px;background:#fff7e6;white-space:pre-line}',
    '.pl-uyari:empty{display:none}',
    '.pl-kirmizi{color:#b91c1c;font-weight:600}',
    '.pl-izgara{display:grid;grid-template-columns:repeat(auto-fill,minmax(180px,1fr));gap:6px;margin:8px 0}',
    '.pl-izgara button{background:#fff7ef;color:#1c1915;border-color:#f0d2c0;font-weight:normal;text-align:left}',
    '.pl-hedef{display:flex;gap:6px;align-items:center;margin:0 0 4px}',
    '.pl-hedef span{flex:1}',
    '.pl-hedef small{color:#6b5e55}'
  ].join('\n');

  ui.stil = function () {
    if (document.getElementById('pl-stil')) return;
    document.head.appendChild(h('style', { id: 'pl-stil', text: STIL }));
  };

  function tur(v) { return v === null ? 'null' : Array.isArray(v) ? 'dizi' : typeof v; }

  // Stored values over the defaults: a value whose type differs from its default's (a text where a
  // timetable belongs, a list where a text does) is ignored; keys without a default are kept.
  ui.birlestir = function (vars, kayit) {
    var F = {};
    Object.keys(vars || {}).forEach(function (k) { F[k] = vars[k]; });
    if (!kayit || typeof kayit !== 'object' || Array.isArray(kayit)) return F;
    Object.keys(kayit).forEach(function (k) {
      if (!Object.prototype.hasOwnProperty.call(F, k) || tur(F[k]) === tur(kayit[k])) F[k] = kayit[k];
    });
    return F;
  };

  // Download name: runs of anything but word characters, Turkish letters, "." and "-" become "_".
  ui.guvenliAd = function (s) {
    return String(s == null ? '' : s).replace(/[^\wçğıöşüÇĞİÖŞÜâîûÂÎÛ.\-]+/g, '_');
  };

  // A destructive button acts on its second press within 3 seconds; the first changes its text.
  ui.ikiBasis = function (dugme, soru, is) {
    var asil = dugme.textContent, saat = null;
    dugme.addEventListener('click', function () {
      if (saat) {
        clearTimeout(saat);
        saat = null;
        dugme.textContent = asil;
        is();
        return;
      }
      // soru: the question text, or a function giving it (nothing: no question, act at once).
      var s = typeof soru === 'function' ? soru() : soru;
      if (!s) { is(); return; }
      dugme.textContent = s;
      saat = setTimeout(function () { saat = null; dugme.textContent = asil; }, 3000);
    });
    return dugme;
  };

  function metin(v) { return v == null || typeof v === 'object' ? '' : String(v); }

  // A labelled field bound to F[k]; every edit writes the value back and calls degisti.
  // o: {type: 'text'|'area'|'date'|'number'|'select'|'time', opts, ph, genis}
  ui.alan = function (F, k, etiket, degisti, o) {
    o = o || {};
    var v = metin(F[k]), kontrol;
    if (o.type === 'select') {
      var sec = (o.opts || []).map(String);
      if (v && sec.indexOf(v) < 0) sec.push(v);
      kontrol = h('select', { name: k }, sec.map(function (x) { return h('option', { value: x, selected: x === v ? '' : null }, x); }));
    } else if (o.type === 'area') {
      kontrol = h('textarea', { name: k, rows: o.rows || 4, placeholder: o.ph || null });
      kontrol.value = v;
    } else {
      kontrol = h('input', { type: o.type || 'text', name: k, value: v, placeholder: o.ph || null, min: o.min, max: o.max });
    }
    // A field in a table row has no visible label of its own.
    if (!etiket && o.aria) kontrol.setAttribute('aria-label', o.aria);
    function yaz() {
      F[k] = o.type === 'number' ? (kontrol.value === '' ? '' : Number(kontrol.value)) : kontrol.value;
      degisti(k);
    }
    kontrol.addEventListener(o.type === 'select' ? 'change' : 'input', yaz);
    return h('label', { class: 'alan' + (o.genis || o.type === 'area' ? ' genis' : '') }, [etiket, kontrol]);
  };
})(window.TALAX);
