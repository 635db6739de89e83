// "Evrak üretici": every template of the panel, the user's own text templates and the teacher's
// templates in collapsible groups, with search, hiding, the hidden entries box and the own-template
// panel. The generator's search text lives in memory only.

var uretAra = '';
var uretSilBekleyen = null;

// Make-up exam templates are for upper-secondary schools only.
function uretSorYok() {
  var tur = TALA.kucuk(String((D.profil && D.profil.tur) || ''));
  return /ortaokul|ilkokul/.test(tur) && tur.indexOf('lise') < 0;
}

// Every template of the generator in order: {id, kat, baslik, ozel, gizli}.
function uretSablonlari() {
  var out = [], gizli = D.hide || {};
  var sorYok = uretSorYok();
  var koy = function (id, kat, baslik, ozel) {
    if (sorYok && id.indexOf('sor_') === 0) return;
    out.push({ id: id, kat: kat, baslik: baslik, ozel: !!ozel, gizli: !ozel && kendi(gizli, 'tpl:' + id) && !!gizli['tpl:' + id] });
  };
  MT.T.forEach(function (t) { koy(t.id, t.kat, t.baslik); });
  // The document package's own templates of this app join the panel templates under their own id.
  TALA.T.forEach(function (t) { if (panelPaketSablonu(t)) koy(t.id, t.kat, t.baslik); });
  (Array.isArray(D.customT) ? D.customT : []).forEach(function (c) {
    if (c && typeof c.id === 'string') koy(c.id, String(c.kat || 'Özel şablonlar'), String(c.baslik || ''), true);
  });
  TALA.T.forEach(function (t) { if (!panelPaketSablonu(t) && !t.evgo) koy('tala:' + t.id, 'Kivra: ' + t.kat, t.baslik); });
  return out;
}

function uretGizle(id, ac) {
  if (!D.hide || typeof D.hide !== 'object') D.hide = {};
  if (ac) delete D.hide['tpl:' + id]; else D.hide['tpl:' + id] = 1;
  var ok = kaydet() !== false;
  // Redrawn first: a new screen clears the status line.
  uret();
  if (ok) msg(ac ? 'Listeye geri alındı.' : 'Listeden kaldırıldı. Geri almak için en alttaki «Kaldırılanlar» kutusunu açın.');
}

function uretSatir(s) {
  var eksi = h('button', { type: 'button', class: 'eksi', title: s.ozel ? 'Şablonu sil' : 'Listeden kaldır', text: '−' });
  eksi.addEventListener('click', function () {
    if (!s.ozel) { uretGizle(s.id, false); return; }
    if (uretSilBekleyen !== s.id) { uretSilBekleyen = s.id; eksi.textContent = 'Tekrar'; return; }
    uretSilBekleyen = null;
    D.customT = D.customT.filter(function (c) { return !c || c.id !== s.id; });
    var ok = kaydet() !== false;
    uret();
    if (ok) msg('Silindi.');
  });
  return h('li', { 'data-id': s.id }, [
    h('button', { type: 'button', class: 'sablon', text: s.baslik, on: { click: function () { evrakAc(s.id, {}, uret); } } }), eksi]);
}

function uretListeCiz(kutu, sayac) {
  while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
  var q = TALA.kucuk(uretAra.trim());
  var hepsi = uretSablonlari();
  var gorunen = hepsi.filter(function (s) { return !s.gizli && (!q || TALA.kucuk(s.baslik + ' ' + s.kat).indexOf(q) >= 0); });
  sayac.textContent = hepsi.filter(function (s) { return !s.gizli; }).length + ' şablon' + (q ? ' · ' + gorunen.length + ' sonuç' : '');
  var gruplar = [], harita = {};
  gorunen.forEach(function (s) {
    if (!kendi(harita, s.kat)) { harita[s.kat] = []; gruplar.push(s.kat); }
    harita[s.kat].push(s);
  });
  if (!D.open || typeof D.open !== 'object') D.open = {};
  gruplar.forEach(function (k) {
    var d = h('details', { class: 'grup', 'data-kat': k }, [h('summary', { text: k + ' (' + harita[k].length + ')' }),
      h('ul', { class: 'sablonlar' }, harita[k].map(uretSatir))]);
    d.open = !!q || !!D.open['u' + k];
    d.addEventListener('toggle', function () {
      if (q) return;
      if (d.open) D.open['u' + k] = 1; else delete D.open['u' + k];
      kaydet();
    });
    kutu.appendChild(d);
  });
  if (q && !gorunen.length) kutu.appendChild(h('p', { class: 'not', text: 'Aramaya uyan şablon yok.' }));
  var gizli = hepsi.filter(function (s) { return s.gizli; });
  if (gizli.length) {
    kutu.appendChild(h('details', { class: 'kaldirilanlar' }, [h('summary', { text: 'Kaldırılanlar (' + gizli.length + ')' }),
      h('ul', {}, gizli.map(function (s) {
        return h('li', {}, [h('span', { text: s.baslik + ' · ' + s.kat + ' ' }),
          h('button', { type: 'button', title: 'Listeye geri al', text: '+', on: { click: function () { uretGizle(s.id, true); } } })]);
      }))]));
  }
}

function uretOzelEkle(r) {
  if (!Array.isArray(D.customT)) D.customT = [];
  D.customT.push({ id: yeniId('sablon'), kat: r.kat || 'Özel şablonlar', baslik: r.baslik, govde: r.govde });
}

function uretOzelPanel() {
  var ad = h('input', { type: 'text', placeholder: 'Şablon adı', 'data-k': 'ozel-ad' });
  var kat = h('input', { type: 'text', placeholder: 'Kategori', 'data-k': 'ozel-kat' });
  kat.value = 'Özel şablonlar';
  var metin = h('textarea', { rows: 6, 'data-k': 'ozel-metin', placeholder: 'Metin: yer tutucular süslü parantezle, örn. {konu}, {tarih}, {öğretmen adı}' });
  var json = h('textarea', { rows: 4, 'data-k': 'ozel-json', placeholder: 'Perdix şablonları (JSON: {"Şablon adı":"metin…"} ya da [{baslik,kat,govde}])' });
  return h('details', { class: 'ozel-panel noprint' }, [h('summary', { text: '+ Yeni şablon ekle / Perdix şablonlarını içe aktar' }),
    h('div', { class: 'form' }, [ad, kat, metin,
      h('button', { type: 'button', text: '+ Şablonu ekle', on: { click: function () {
        if (!ad.value.trim() || !metin.value.trim()) { msg('Şablon adı ve metin gerekli.', true); return; }
        uretOzelEkle({ baslik: ad.value.trim(), kat: kat.value.trim(), govde: metin.value });
        if (kaydet() !== false) { uret(); msg('Şablon eklendi.'); }
      } } }),
      json,
      h('button', { type: 'button', text: 'İçe aktar', on: { click: function () {
        var r = MT.ozelIceAktar(json.value);
        if (r.hata) { msg(r.hata, true); return; }
        r.liste.forEach(uretOzelEkle);
        if (kaydet() !== false) { uret(); msg(r.liste.length + ' şablon içe aktarıldı.'); }
      } } })])]);
}

// The generator section.
function uret() {
  var w = isAlani();
  w.appendChild(msgAlani());
  w.appendChild(h('h2', { text: 'Evrak üretici' }));
  var sayac = h('p', { class: 'aciklama uret-sayi' });
  var kutu = h('div', { class: 'uret-liste' });
  var ara = h('input', { type: 'search', class: 'uret-ara', placeholder: 'Şablon ara (ör. gezi, tutanak, sayım)' });
  ara.value = uretAra;
  // Only the list redraws, so the box keeps its focus and caret.
  ara.addEventListener('input', function () { uretAra = ara.value; uretListeCiz(kutu, sayac); });
  w.appendChild(sayac);
  w.appendChild(ara);
  w.appendChild(kutu);
  w.appendChild(uretOzelPanel());
  uretListeCiz(kutu, sayac);
}

// Sections of the panel frame, once it is on the page.
function evrakBolumleri() {
  if (typeof V === 'undefined' || !V || typeof NAV === 'undefined' || !NAV) return false;
  if (!V.uret) V.uret = uret;
  if (!V.donemrapor && typeof donemrapor === 'function') V.donemrapor = donemrapor;
  return true;
}
if (!evrakBolumleri() && typeof document !== 'undefined') document.addEventListener('DOMContentLoaded', evrakBolumleri);

// The generator's templates for the document package's list (hidden ones left out).
function uretListesi() {
  return uretSablonlari().filter(function (s) { return !s.gizli; }).map(function (s) { return { id: s.id, kat: s.kat, baslik: s.baslik }; });
}
