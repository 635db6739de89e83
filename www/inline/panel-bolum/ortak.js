// What the panel's record-list sections share: field lists written as one line, the section head
// (heading, person note, rule paragraph), document button bars, checklist blocks, row-state
// functions, collapsed groups, the list-file import and the student assignment of clubs, vehicles
// and workplaces. Page code over the panel frame (h, D, degisti, crud, katlanir, belgeDugmesi).

// "k:Etiket[:date|area|@datalist|select:a,b]" joined by "|".
function bAlanlar(s) {
  return s.split('|').map(function (x) {
    var p = x.split(':'), f = { k: p[0], l: p[1] || p[0] };
    if (p[2] === 'date' || p[2] === 'area') f.t = p[2];
    else if (p[2] === 'select') { f.t = 'select'; f.o = p.slice(3).join(':').split(','); }
    else if (p[2] && p[2].charAt(0) === '@') f.list = p[2].slice(1);
    return f;
  });
}

function bDurum(liste) { return function (r) { return PB.durum(liste, r); }; }

// Heading, person note and the rule paragraph of a section.
function bBas(w, baslik, kural) {
  w.appendChild(h('h2', {}, baslik));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  if (kural) w.appendChild(h('p', { class: 'aciklama kural' }, kural));
}

// Document buttons: [caption, template id, prefilled values].
function bBelgeler(l) {
  return h('div', { class: 'bar belgeler' }, l.map(function (b) { return belgeDugmesi(b[1], b[2] || {}, b[0]); }));
}

// Lines of a list for a document field: each record's fields joined by " - ".
function bSatirlar(l, alanlar, tarihler) {
  return (Array.isArray(l) ? l : []).filter(Boolean).map(function (r) {
    return alanlar.map(function (k) {
      var v = r[k] == null ? '' : String(r[k]);
      return tarihler && tarihler.indexOf(k) >= 0 ? trT(v) : v;
    }).join(' - ');
  }).join('\n');
}

// Members of a board as lines, and their names only (the part before " - ").
function bUyeler(id) { return kendi(D.kurul, id) && Array.isArray(D.kurul[id].uy) ? D.kurul[id].uy.slice() : []; }
function bAdlar(l) { return l.map(function (x) { return String(x).split(' - ')[0].trim(); }).filter(Boolean); }
function bKurulOlur(kurulId, ad) {
  return { kurul: ad, uyeler: bUyeler(kurulId).join('\n') };
}

function bKontrol(ad) {
  if (!kendi(D.cl, ad) || !Array.isArray(D.cl[ad])) return null;
  return h('section', { class: 'kontrol' }, [h('h3', {}, 'Kontrol listesi: ' + ad), kontrolListesiBlok(ad)]);
}

// A group closed until opened (its state under `open`).
function bKapali(k, baslik, icerik) {
  var d = h('details', { class: 'blok', open: kendi(D.open, k) && D.open[k] === true ? '' : null }, [h('summary', {}, baslik), icerik]);
  d.addEventListener('toggle', function () { if (d.open !== (kendi(D.open, k) && D.open[k] === true)) { D.open[k] = d.open; kaydet(); } });
  return d;
}

// A button inside a summary acts without folding the group.
function bOzetDugmesi(b) {
  b.addEventListener('click', function (e) { e.preventDefault(); });
  return b;
}

function bKalan(ciftler) {
  var l = PB.kalanlar(ciftler);
  return l.length ? h('small', { class: 'kalan' }, l.join(' · ')) : null;
}

function bTutar(n) { return MT.tutarYaz(n) + ' ₺'; }

// ---- list files ----

// Rows of a chosen list file: text files as strict UTF-8 else Windows-1254, spreadsheets through
// the spreadsheet library's first sheet.
function bDosyaSatirlari(dosya, ogretmen) {
  return dosya.arrayBuffer().then(function (b) {
    if (/\.(csv|txt)$/i.test(dosya.name)) return PB.metinTablo(TALA.metinCoz(new Uint8Array(b)), ogretmen);
    return TALA.xlsxYukle(true).then(function (X) {
      var s = TALA.tabloOku(X, new Uint8Array(b), false)[0];
      return s ? s.satirlar : [];
    });
  });
}

// File input and button; isle(rows) returns the message of a successful import.
function bIceAktar(baslik, isle, ek) {
  var g = h('input', { type: 'file', accept: '.xlsx,.xls,.csv,.txt', hidden: '', 'aria-label': baslik });
  var b = h('button', { type: 'button', class: 'sec' }, baslik);
  b.addEventListener('click', function () { g.click(); });
  g.addEventListener('change', function () {
    var f = g.files && g.files[0];
    g.value = '';
    if (!f) return;
    return bDosyaSatirlari(f, !!(ek && ek.ogretmen)).then(function (satirlar) {
      var r = isle(satirlar);
      if (r && r.hata) msg('Dosya okunamadı: ' + r.hata, true);
      else if (r) degisti(r.mesaj);
    }).catch(function (e) { msg('Dosya okunamadı: ' + (e && e.message ? e.message : String(e)), true); });
  });
  return h('div', { class: 'bar ice-aktar' }, [b, g].concat(ek && ek.alanlar ? ek.alanlar : []));
}

// ---- student assignment ----

function bSiniflar() {
  var l = [];
  D.ogrenci.forEach(function (o) { var s = o && String(o.sinif || ''); if (s && l.indexOf(s) < 0) l.push(s); });
  return l.sort(PB.sinifKarsilastir);
}

// A student from the search text: the suggestion itself ("no ad (sınıf)"), a number or a name.
function bOgrenciBul(q) {
  q = String(q || '').trim();
  if (!q) return null;
  var oneri = function (o) { return [o.no, o.ad].filter(function (x) { return x != null && String(x).trim(); }).join(' ') + (o.sinif ? ' (' + o.sinif + ')' : ''); };
  var l = D.ogrenci.filter(Boolean);
  return l.filter(function (o) { return oneri(o) === q; })[0] ||
    l.filter(function (o) { return String(o.no) === q; })[0] ||
    l.filter(function (o) { return PB.katla(o.ad) === PB.katla(q); })[0] || null;
}

// The students of an entry (club, vehicle, workplace): search and "+", class select and
// "+ Sınıfı ekle", the list with "−"; tel: whether the phone is kept too.
function bOgrenciAtama(e, tel) {
  if (!Array.isArray(e.ogr)) e.ogr = [];
  var kopya = function (o) {
    var x = { no: String(o.no == null ? '' : o.no), ad: String(o.ad || ''), sinif: String(o.sinif || '') };
    if (tel) x.tel = String(o.tel || '');
    return x;
  };
  var varMi = function (o) { return e.ogr.some(function (x) { return x && String(x.no) === String(o.no) && String(x.sinif) === String(o.sinif); }); };
  var kutu = h('div', { class: 'ogr-atama' });
  if (!D.ogrenci.length) {
    kutu.appendChild(h('p', { class: 'not' }, ['Öğrenci listesi boş. ', h('button', { type: 'button', 'data-go': 'ogrenci' }, 'Öğrenci listesine git')]));
  } else {
    var ara = h('input', { type: 'text', list: 'dl-ogrenci', 'aria-label': 'Öğrenci ara', placeholder: 'Öğrenci ara (no veya ad)' });
    var arti = h('button', { type: 'button' }, '+');
    arti.addEventListener('click', function () {
      var o = bOgrenciBul(ara.value);
      if (!o) { msg('Öğrenci bulunamadı.', true); return; }
      if (varMi(o)) { msg('Bu öğrenci zaten listede.', true); return; }
      e.ogr.push(kopya(o));
      degisti('Öğrenci eklendi.');
    });
    ara.addEventListener('keydown', function (ev) { if (ev.key === 'Enter') { ev.preventDefault(); arti.click(); } });
    var sinif = h('select', { 'aria-label': 'Sınıf' }, [h('option', { value: '' }, 'Sınıf seçin')].concat(bSiniflar().map(function (s) {
      return h('option', { value: s }, s);
    })));
    var sinifEkle = h('button', { type: 'button', class: 'sec' }, '+ Sınıfı ekle');
    sinifEkle.addEventListener('click', function () {
      if (!sinif.value) { msg('Sınıf seçin.', true); return; }
      var n = 0;
      D.ogrenci.forEach(function (o) { if (o && o.sinif === sinif.value && !varMi(o)) { e.ogr.push(kopya(o)); n++; } });
      degisti(n + ' öğrenci eklendi.');
    });
    kutu.appendChild(h('div', { class: 'bar' }, [ara, arti, sinif, sinifEkle]));
  }
  kutu.appendChild(h('ol', { class: 'ogr-liste' }, e.ogr.map(function (o, i) {
    var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Çıkar' }, '−');
    eksi.addEventListener('click', function () { e.ogr.splice(i, 1); degisti(); });
    return h('li', {}, [[o.no, o.ad, o.sinif].filter(Boolean).join(' - ') + ' ', eksi]);
  })));
  return kutu;
}

// Lines of an entry's students for a list document.
function bOgrenciSatirlari(e, tel) {
  return bSatirlar(e.ogr, tel ? ['no', 'ad', 'sinif', 'tel'] : ['no', 'ad', 'sinif']);
}

// The document screen for the panel's document buttons, unless the page already has an opener.
if (typeof window !== 'undefined' && typeof window.belgeAc !== 'function' && typeof evrakAc === 'function') {
  window.belgeAc = function (id, f) { return evrakAc(id, f); };
}
