// The side strip: template categories with their templates, filtered by the search box #q.

function acikKatlar() { return durumOku('tala_open', 'obje') || {}; }

// Ids hidden by the user (own-documents state).
function gizliler() {
  var oz = modul('OZ'), st = null;
  try { st = oz && typeof oz.st === 'function' ? oz.st() : durumOku('tala_ozel', 'obje'); } catch (e) { st = null; }
  var g = st && st.hide;
  return g && typeof g === 'object' ? g : {};
}

// The user's own documents as records oz_ + id, rebuilt on every draw.
function ozelEsitle() {
  var oz = modul('OZ');
  if (!oz || typeof oz.liste !== 'function') return;
  var T = TALA.T;
  for (var i = T.length - 1; i >= 0; i--) if (T[i] && T[i].ozel) T.splice(i, 1);
  (oz.liste() || []).forEach(function (it) {
    if (!it || !it.id) return;
    T.push({ id: 'oz_' + it.id, kat: it.kat, baslik: it.baslik, kaynak: 'Sizin eklediğiniz belge', alan: [], ozel: it.id });
  });
}

// Groups [{kat, list}] in order of first appearance; without a query also the empty user categories.
function sablonGruplari(q) {
  var gizli = gizliler(), sira = [], harita = {};
  TALA.search(q || '').forEach(function (r) {
    if (!r || Object.prototype.hasOwnProperty.call(gizli, r.id)) return;
    var k = r.kat == null ? '' : String(r.kat);
    if (!Object.prototype.hasOwnProperty.call(harita, k)) { harita[k] = { kat: k, list: [] }; sira.push(harita[k]); }
    harita[k].list.push(r);
  });
  var oz = modul('OZ');
  if (!String(q || '').trim() && oz && typeof oz.katlar === 'function') {
    (oz.katlar() || []).forEach(function (k) {
      k = String(k);
      if (!Object.prototype.hasOwnProperty.call(harita, k)) { harita[k] = { kat: k, list: [] }; sira.push(harita[k]); }
    });
  }
  return sira;
}

function katAc(kat, ac) {
  var acik = acikKatlar();
  acik[kat] = ac;
  durumYaz('tala_open', acik);
}

function cats() {
  var kutu = document.getElementById('cats');
  if (!kutu) return;
  try { ozelEsitle(); } catch (e) { if (window.console) console.error(e); }
  var qEl = document.getElementById('q');
  var q = qEl ? qEl.value : '';
  var ara = q.trim() !== '';
  var gruplar = sablonGruplari(q);
  var acik = acikKatlar();
  var oz = modul('OZ');
  while (kutu.firstChild) kutu.removeChild(kutu.firstChild);

  function ozParca(ad, args) {
    if (!oz || typeof oz[ad] !== 'function') return;
    try { oz[ad].apply(oz, args); } catch (e) { if (window.console) console.error(e); }
  }
  if (!ara) {
    var ust = h('div', { class: 'oz-ust' });
    kutu.appendChild(ust);
    ozParca('alt', [ust, { yer: 'ust' }]);
  }
  gruplar.forEach(function (g) {
    var ac = ara || acik[g.kat] === true;
    var div = h('div', { class: 'kat' + (ac ? ' acik' : '') });
    div.setAttribute('data-kat', g.kat);
    div.appendChild(h('button', {
      type: 'button', class: 'kat-bas', 'aria-expanded': String(ac),
      on: { click: function () { katAc(g.kat, !(acikKatlar()[g.kat] === true)); cagir('cats'); } }
    }, [
      h('span', { class: 'kat-ad', text: g.kat + ' (' + g.list.length + ')' }),
      h('span', { class: 'kat-isaret', 'aria-hidden': 'true', text: ac ? '−' : '+' })
    ]));
    if (ac) {
      var ul = h('ul');
      g.list.forEach(function (r) {
        ul.appendChild(h('li', null, h('button', {
          type: 'button', 'data-id': r.id, class: cur && cur.id === r.id ? 'on' : null,
          on: { click: function () { cagir('sel', r.id); } }
        }, r.baslik || r.id)));
      });
      div.appendChild(ul);
      if (g.kat !== 'Tüm Evraklar') ozParca('bas', [ul, g.kat, { ara: ara }]);
    }
    kutu.appendChild(div);
  });
  if (!gruplar.length) kutu.appendChild(h('p', { class: 'bos', text: 'Sonuç bulunamadı.' }));
  if (!ara) {
    var alt = h('div', { class: 'oz-alt' });
    kutu.appendChild(alt);
    ozParca('alt', [alt, { yer: 'alt' }]);
  }
}
