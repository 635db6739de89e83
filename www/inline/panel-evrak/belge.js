// The panel's document screen: template lookup, form values, form, live preview, Word download
// and printing. Opened by every document button through evrakAc(id, values, back); other modules
// add their boxes through evrakEkleri. The values live in memory only.

// Functions (screen, template, values, redraw) called when a document screen is drawn.
var evrakEkleri = [];
var evrakAcik = null;

function evrakProfil(ogretmen) {
  var p = (typeof D !== 'undefined' && D && D.profil) || {};
  var my = String(p.my || '');
  if (typeof D !== 'undefined' && D && D.ben && Array.isArray(D.myler)) {
    D.myler.forEach(function (m) { if (m && m.id === D.ben && m.ad) my = String(m.ad); });
  }
  if (ogretmen) return { ad: my, okul: p.okul || '', il: p.il || '', ilce: p.ilce || '', mudur: p.mudur || '', brans: 'Müdür Yardımcısı', zumre: [] };
  var out = {};
  Object.keys(p).forEach(function (k) { out[k] = p[k]; });
  out.my = my;
  out.egitimYili = TALA.egitimYili();
  return out;
}

// id → {t, tur: 'tala' | 'ozel' | 'panel'} or null.
function evrakBul(id) {
  id = String(id == null ? '' : id);
  if (id.indexOf('tala:') === 0) { var t = TALA.get(id.slice(5)); return t ? { t: t, tur: 'tala' } : null; }
  if (id.indexOf('c:') === 0) {
    var liste = (typeof D !== 'undefined' && D && Array.isArray(D.customT)) ? D.customT : [];
    for (var i = 0; i < liste.length; i++) if (liste[i] && liste[i].id === id) return { t: MT.ozelSablon(liste[i]), tur: 'ozel' };
    return null;
  }
  var m = MT.get(id);
  if (m) return { t: m, tur: 'panel' };
  var e = TALA.get(id);
  return panelPaketSablonu(e) ? { t: e, tur: 'tala' } : null;
}

// A template the document package registered for this app from its data ("ev_" ids).
function panelPaketSablonu(t) { return !!(t && t.ev && t.ev.app === 'vemo' && /^ev_/.test(String(t.id))); }

function evrakDosyaAdi(baslik) {
  return String(baslik || 'evrak').replace(/[^A-Za-z0-9_çğıöşüÇĞİÖŞÜ]+/g, '_').slice(0, 60) + '.docx';
}

function evrakBloklari(b, f) {
  if (b.tur === 'tala') return TALA.build(b.t.id, evrakProfil(true), f);
  return MT.build(b.t, evrakProfil(false), f);
}

function evrakDegerleri(b, on) {
  var f = {};
  var ekle = function (o) { if (o && typeof o === 'object') Object.keys(o).forEach(function (k) { f[k] = o[k]; }); };
  if (b.tur === 'tala') {
    ekle(TALA.defaults(b.t));
    ekle(on);
  } else {
    f.tarih = TALA.isGunuBugun ? TALA.isGunuBugun() : '';
    ekle(b.t.def);
    ekle(on);
    if (b.t.dyn && typeof evrakDyn === 'function') ekle(evrakDyn(b.t.dyn, f));
  }
  return f;
}

function evrakAlan(a, f, degisti) {
  var v = f[a.k] == null ? '' : (Array.isArray(f[a.k]) ? f[a.k].join('\n') : String(f[a.k]));
  var el;
  var yaz = function () { f[a.k] = el.value; degisti(); };
  if (a.type === 'select') {
    el = h('select', { on: { change: yaz } }, [h('option', { value: '', text: '—' })].concat((a.opts || []).map(function (o) {
      return h('option', { value: o, text: o });
    })));
    el.value = v;
  } else if (a.type === 'area' || a.type === 'list') {
    el = h('textarea', { rows: 4, placeholder: TALA.ipucu(a.ph), on: { input: yaz } });
    el.value = v;
  } else {
    el = h('input', { type: a.type === 'date' ? 'date' : 'text', placeholder: TALA.ipucu(a.ph), on: { input: yaz } });
    if (a.list) el.setAttribute('list', a.list);
    el.value = v;
  }
  el.setAttribute('data-k', a.k);
  return h('label', { class: 'alan' }, [h('span', { text: a.l || a.k }), el]);
}

// Opens the document screen; geri: the function the "← Geri" button calls.
function evrakAc(id, on, geri) {
  var b = evrakBul(id);
  if (!b) { msg('Şablon bulunamadı.', true); return false; }
  var f = evrakDegerleri(b, on);
  var w = isAlani();
  evrakAcik = { id: String(id), t: b.t, f: f };
  w.appendChild(msgAlani());
  if (!document.getElementById('pd-doc-stil')) document.head.appendChild(h('style', { id: 'pd-doc-stil', text: TALA.stil }));
  w.appendChild(h('h2', { class: 'evrak-baslik noprint', text: b.t.baslik }));
  w.appendChild(h('div', { class: 'bar noprint' }, [h('button', { type: 'button', 'data-geri': '1', text: '← Geri', on: { click: function () {
    if (typeof geri === 'function') geri();
    else if (typeof go === 'function' && typeof cur !== 'undefined' && cur) go(cur);
    else if (typeof uret === 'function') uret();
  } } })]));
  var doc = h('div', { id: 'doc' });
  var yenile = function () {
    // A template that throws leaves the preview as it was.
    try { var bl = evrakBloklari(b, f); doc.innerHTML = TALA.toHtml(bl); evrakAcik.bloklar = bl; } catch (e) { if (window.console) console.error(e); }
  };
  var form = h('div', { class: 'form noprint' });
  if (b.t.alan && b.t.alan.length) {
    b.t.alan.forEach(function (a) {
      var x = a;
      if (/^dis_(olay|savunma|veli|dizi)$/.test(b.t.id) && a.k === 'ogr') x = Object.assign({ list: 'dl-ogrenci' }, a);
      form.appendChild(evrakAlan(x, f, yenile));
    });
  } else form.appendChild(h('p', { class: 'not', text: 'Bu evrak paneldeki kayıtlardan otomatik oluşturulur.' }));
  w.appendChild(form);
  w.appendChild(h('div', { class: 'bar noprint' }, [
    h('button', { type: 'button', class: 'birincil', text: 'Word (.docx) indir', on: { click: function () {
      try {
        indir(TALA.toDocx(evrakBloklari(b, f)), evrakDosyaAdi(b.t.baslik), DOCX_TURU);
        msg('Word dosyası indirildi.');
      } catch (e) { msg('Word dosyası oluşturulamadı.', true); }
    } } }),
    h('button', { type: 'button', text: 'Yazdır / PDF', on: { click: function () { window.print(); } } })
  ]));
  w.appendChild(doc);
  evrakEkleri.forEach(function (fn) {
    try { fn(w, b.t, f, yenile, doc); } catch (e) { if (window.console) console.error(e); }
  });
  yenile();
  return true;
}

// The panel data a template draws from the record when its document opens.
function evrakDyn(ad, f) {
  return MT.dyn(ad, typeof D !== 'undefined' ? D : null, f, typeof MD !== 'undefined' ? MD : null);
}

// Document buttons of every section open here; "← Geri" returns to that section.
function belgeAc(id, degerler) { return evrakAc(id, degerler); }

// The monthly summary recounts the records when another month is chosen.
evrakEkleri.push(function (w, t, f, yenile) {
  if (!t || t.dyn !== 'aylik') return;
  var s = w.querySelector('select[data-k="ay"]');
  if (s) s.addEventListener('change', function () { f.oto = MT.dyn('aylik', D, f, MD).oto; yenile(); });
});
