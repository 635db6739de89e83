// Editing machinery every panel section uses: two-press buttons, status badges, the person note,
// record lists (crud), plus-minus lists at dotted paths and the hiding of built-in entries.
// Every edit saves the record and redraws the current section.

function trT(iso) { return iso ? TALA.trDate(iso) : ''; }

// A destructive button: the first press changes its caption, the second acts.
function ikiBas(yazi, tekrar, f, sinif) {
  var b = h('button', { type: 'button', class: sinif || 'sec' }, yazi);
  var hazir = false;
  b.addEventListener('click', function () {
    if (!hazir) { hazir = true; b.textContent = tekrar; b.classList.add('uyari'); return; }
    f();
  });
  return b;
}

var ROZET = { v: 'doğrulandı', u: 'doğrulanmadı', okul: 'okul tarihi' };
function rozet(durum) {
  return kendi(ROZET, durum) ? h('span', { class: 'rozet rozet-' + durum }, ROZET[durum]) : null;
}

function alanAdi(k) {
  var a = MD.ALANLAR.filter(function (x) { return x[0] === k; })[0];
  return a ? a[1] : k;
}

// "Görünüm:" note while a person is chosen.
function benNotu() {
  var m = PH.benKisi(D);
  if (!m) return null;
  var al = (Array.isArray(m.alanlar) ? m.alanlar : []).map(alanAdi).join(', ') || 'alan seçilmemiş';
  return h('p', { class: 'ben-not' }, 'Görünüm: ' + String(m.ad || '') + ' (' + al +
    '). Herkesin işlerini görmek için üstteki "Ben:" seçiminde "Tümü"yü seçin.');
}

// Saves, redraws, then shows the message on the new screen (so a failed write's red line stays).
function degisti(metin) {
  var ok = kaydet();
  yenile();
  if (ok && metin) msg(metin);
  return ok;
}

function alanGirdisi(f, deger) {
  var ozn = { 'data-k': f.k, 'aria-label': f.l || f.k };
  if (f.t === 'select') {
    return h('select', ozn, (f.o || []).map(function (o) {
      return h('option', { value: o, selected: o === deger ? '' : null }, o);
    }));
  }
  if (f.t === 'area') return h('textarea', ozn, deger || '');
  ozn.type = f.t === 'date' ? 'date' : 'text';
  if (f.list) ozn.list = f.list;
  var i = h('input', ozn);
  i.value = deger || '';
  return i;
}

function satirDurumu(r, fn) {
  var s = fn ? fn(r) : '';
  return s === 'late' || s === 'soon' || s === 'done' ? s : '';
}

// Record list of D[k]: form, "+ Ekle", table with inline selects, row states, actions and "Sil".
// fields: [{k, l, t: text|date|select|area, o: options}]; opts: {inline: [keys], state(row), act(row, index)}.
function crud(k, baslik, alanlar, opts) {
  opts = opts || {};
  if (!Array.isArray(D[k])) D[k] = [];
  var kutu = h('section', { class: 'crud', 'data-crud': k });
  if (baslik) kutu.appendChild(h('h3', {}, baslik));
  var girdiler = alanlar.map(function (f) {
    return h('label', { class: 'alan' + (f.t === 'area' ? ' genis' : '') }, [f.l || f.k, alanGirdisi(f, '')]);
  });
  var form = h('form', { class: 'form' }, girdiler.concat([h('div', { class: 'alan genis' }, h('button', { type: 'submit' }, '+ Ekle'))]));
  form.addEventListener('submit', function (e) {
    e.preventDefault();
    var r = {};
    alanlar.forEach(function (f) { r[f.k] = String(form.querySelector('[data-k="' + f.k + '"]').value || '').trim(); });
    if (!r[alanlar[0].k]) { msg('Lütfen önce "' + alanlar[0].k + '" alanını doldurun.', true); return; }
    D[k].push(r);
    degisti('Eklendi.');
  });
  kutu.appendChild(form);
  var sutun = alanlar.filter(function (f) { return f.t !== 'area'; });
  if (!D[k].length) { kutu.appendChild(h('p', { class: 'bos' }, 'Henüz kayıt yok. Yukarıdaki formdan ekleyin.')); return kutu; }
  var inline = opts.inline || [];
  var tb = h('tbody');
  D[k].forEach(function (r, i) {
    if (!r || typeof r !== 'object') return;
    var hucre = sutun.map(function (f) {
      if (f.t === 'select' && inline.indexOf(f.k) >= 0) {
        var s = alanGirdisi(f, r[f.k]);
        s.addEventListener('change', function () { r[f.k] = s.value; degisti(); });
        return h('td', {}, s);
      }
      return h('td', {}, f.t === 'date' ? trT(r[f.k]) : String(r[f.k] == null ? '' : r[f.k]));
    });
    var dug = (opts.act ? opts.act(r, i) || [] : []).concat([ikiBas('Sil', 'Silmek için tekrar bas', function () {
      D[k].splice(i, 1);
      degisti('Silindi.');
    })]);
    hucre.push(h('td', { class: 'islem' }, dug));
    tb.appendChild(h('tr', { class: satirDurumu(r, opts.state) || null }, hucre));
  });
  kutu.appendChild(h('table', { class: 'tablo' }, [
    h('thead', {}, h('tr', {}, sutun.map(function (f) { return h('th', {}, f.l || f.k); }).concat([h('th', {}, '')]))), tb]));
  return kutu;
}

// The list at a dotted path of the record, missing steps created as empty objects and the list itself as [].
function yolListe(yol) {
  var p = String(yol).split('.'), o = D;
  for (var i = 0; i < p.length - 1; i++) {
    if (!kendi(o, p[i]) || !o[p[i]] || typeof o[p[i]] !== 'object') o[p[i]] = {};
    o = o[p[i]];
  }
  var son = p[p.length - 1];
  if (!Array.isArray(o[son])) o[son] = [];
  return o[son];
}

// Plus-minus list of strings: one input per entry (saved on change), "−" per entry, "+" input
// (Enter presses "+"; several lines add one entry each).
function pm(yol, etiket) {
  var l = yolListe(yol);
  var kutu = h('div', { class: 'pm', 'data-pm': yol });
  l.forEach(function (v, i) {
    var g = h('input', { type: 'text', 'aria-label': (etiket || 'Değer') + ' ' + (i + 1) });
    g.value = v;
    g.addEventListener('change', function () { l[i] = g.value.trim(); degisti(); });
    var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Çıkar' }, '−');
    eksi.addEventListener('click', function () { l.splice(i, 1); degisti(); });
    kutu.appendChild(h('div', { class: 'liste-satir' }, [g, eksi]));
  });
  var yeni = h('textarea', { rows: '1', class: 'pm-yeni', 'aria-label': 'Yeni ' + (etiket || 'değer').toLocaleLowerCase('tr') });
  var arti = h('button', { type: 'button', class: 'arti' }, '+');
  arti.addEventListener('click', function () {
    var s = yeni.value.split(/\r?\n/).map(function (x) { return x.trim(); }).filter(Boolean);
    if (!s.length) { msg('Önce eklenecek değeri yazın.', true); return; }
    s.forEach(function (x) { l.push(x); });
    degisti();
  });
  yeni.addEventListener('keydown', function (e) { if (e.key === 'Enter' && !e.shiftKey) { e.preventDefault(); arti.click(); } });
  kutu.appendChild(h('div', { class: 'liste-satir' }, [yeni, arti]));
  return kutu;
}

// Red "−" hiding a built-in entry under hide[anahtar].
function gizleDugmesi(anahtar, title) {
  var b = h('button', { type: 'button', class: 'gizle', title: title || 'Listeden kaldır' }, '−');
  b.addEventListener('click', function () {
    D.hide[anahtar] = 1;
    degisti('Listeden kaldırıldı. Geri almak için aşağıdaki "Kaldırılanlar" kutusunu kullanın.');
  });
  return b;
}

// Collapsed box of the hidden entries [{anahtar, ad}] with "+" bringing each back.
function kaldirilanlar(l) {
  if (!l.length) return null;
  return h('details', { class: 'kaldirilan' }, [h('summary', {}, 'Kaldırılanlar (' + l.length + ')'),
    h('ul', {}, l.map(function (x) {
      var b = h('button', { type: 'button', class: 'sec arti', title: 'Listeye geri al' }, '+');
      b.addEventListener('click', function () { delete D.hide[x.anahtar]; degisti('Listeye geri alındı.'); });
      return h('li', {}, [x.ad + ' ', b]);
    }))]);
}

// Row state of a dated row: late (passed), soon (within 7 days), done.
function tarihDurumu(iso, bitti) {
  if (bitti) return 'done';
  var n = PH.gunKaldi(iso);
  return n === PH.YOK ? '' : n < 0 ? 'late' : n <= 7 ? 'soon' : '';
}
