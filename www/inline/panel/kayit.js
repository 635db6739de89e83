// The panel record (vemo_v1): a fresh record, the upgrade of a stored or restored one, the teacher
// names derived from the central teacher list, and identifiers. Pure: no page, no storage; the
// functions stay top-level so later layers can wrap them.

// The panel calendar and special days come from the active yearly data; rows that are not lists
// are left out, so a damaged copy of that data never breaks the calendar.
MD.TAKVIM = panelSatirlari('vemo_takvim');
MD.BGH = panelSatirlari('vemo_bgh');

function panelSatirlari(ad) {
  var meb = typeof MEB !== 'undefined' && MEB && typeof MEB === 'object' ? MEB : null;
  var l = meb && Array.isArray(meb[ad]) ? meb[ad] : [];
  return l.filter(Array.isArray).map(function (r) { return r.slice(); });
}

// Seven base-36 characters; the text of a random number can be shorter, so it is padded.
function uid() {
  return (Math.random().toString(36).slice(2) + '0000000').slice(0, 7);
}

// Prefixes of the ids of entries the user creates: tasks, checklist items, vice-principals, boards,
// own text templates.
var ID_ONEKI = { gorev: 'u', madde: 'c', my: 'm', kurul: 'x', sablon: 'c:' };
function yeniId(tur) { return ID_ONEKI[tur] + uid(); }

// Calendar rows without an id of their own are numbered by position: school events "o" + index into
// `ozel`, special days "b" + row index.
function satirId(tur, i) { return (tur === 'ozel' ? 'o' : 'b') + i; }

function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
function kendi(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

var PROFIL_ALANLARI = ['okul', 'il', 'ilce', 'mudur', 'my', 'tur', 'detsis'];
var ISG_ALANLARI = ['risk', 'acil', 'egitim', 'kurulSon'];
var NOBET_YERLER = ['Bahçe', 'Koridor (zemin)', 'Koridor (1. kat)', 'Kantin önü'];
var NOBET_GUNLER = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];

// The list fields that later sections added; each is a list of records.
var EK_LISTELER = ['ogretmen', 'oabKarar', 'oabGelir', 'oabBagis', 'oabUye', 'kantinDen', 'kantinFiyat', 'kantinSoz',
  'servis', 'servisDen', 'saglikKayit', 'saglikBelge', 'rehberGor', 'ram', 'bep', 'isletme', 'stajDevam', 'stajDen', 'ucretli'];

// Shape of every field with a default: 'obje' record, 'liste' list of records, 'metinler' list of
// texts, 'harita' map to plain values, 'haritaObje' map to records, 'metin' text.
var KAYIT_TURLERI = {
  profil: 'obje', tk: 'haritaObje', ozel: 'liste', ogr: 'metinler', evrak: 'metinler', teslim: 'harita',
  gelen: 'liste', nobet: 'obje', sinav: 'liste', kurul: 'haritaObje', kurulX: 'liste', gezi: 'liste', proje: 'liste',
  bgh: 'harita', dis: 'liste', mali: 'liste', tas: 'liste', isg: 'obje', tatbikat: 'liste', ck: 'harita',
  cl: 'obje', open: 'harita', hide: 'harita', myler: 'liste', ben: 'metin', ogrenci: 'liste', kulup: 'liste',
  gorev: 'liste', customT: 'liste', sorOgr: 'liste', mxOut: 'harita', clDel: 'harita', asgari: 'metin'
};
EK_LISTELER.forEach(function (k) { KAYIT_TURLERI[k] = 'liste'; });

// Fields created on first use: absent in a fresh record, dropped when of the wrong shape.
var SONRADAN_TURLERI = { rapor: 'haritaObje', sok: 'liste', oz: 'obje', pg: 'obje' };

function bosNesne(alanlar) {
  var o = {};
  alanlar.forEach(function (k) { o[k] = ''; });
  return o;
}

function nobetVarsayilan() {
  return { yerler: NOBET_YERLER.slice(), gunler: NOBET_GUNLER.slice(), kisit: {}, tablo: {}, idareci: '', ogrSinif: {} };
}

function kontrolListesi(ad, ayrac) {
  return MD.CHECK[ad].map(function (x, i) { return { id: ad.slice(0, 3) + ayrac + i, x: x }; });
}

function gorevSatiri(r, id) {
  return { id: id, alan: r[0], ad: r[1], donem: r[2], mevzuat: r[3], kim: '', son: '', done: false };
}

function yeniKayit() {
  var d = {};
  Object.keys(KAYIT_TURLERI).forEach(function (k) {
    var t = KAYIT_TURLERI[k];
    d[k] = t === 'metin' ? '' : (t === 'liste' || t === 'metinler') ? [] : {};
  });
  d.profil = bosNesne(PROFIL_ALANLARI);
  d.isg = bosNesne(ISG_ALANLARI);
  d.nobet = nobetVarsayilan();
  d.evrak = MD.EVRAK.slice();
  Object.keys(MD.CHECK).forEach(function (ad) { d.cl[ad] = kontrolListesi(ad, ''); });
  d.gorev = MD.GOREV.map(function (r, i) { return gorevSatiri(r, 'g' + i); });
  return d;
}

// Whether a value has the given shape.
function turUygun(v, tur) {
  if (tur === 'metin') return typeof v === 'string';
  if (tur === 'liste' || tur === 'metinler') return Array.isArray(v);
  return kayitMi(v);
}

function duzDeger(v) { return typeof v === 'string' || typeof v === 'number' || typeof v === 'boolean'; }

// A map rebuilt from its own keys, keeping the values `uygun` accepts. "__proto__" is never copied:
// assigning it would change the map's prototype instead of adding a key.
function haritaSuz(m, uygun) {
  var o = {};
  Object.keys(m).forEach(function (k) {
    if (k !== '__proto__' && uygun(m[k])) o[k] = m[k];
  });
  return o;
}

function metinler(l) { return l.filter(function (x) { return typeof x === 'string'; }); }
function kayitlar(l) { return l.filter(kayitMi); }

// Brings the shape of one field in line: entries of the wrong type are dropped.
function alanSuz(v, tur) {
  if (tur === 'liste') return kayitlar(v);
  if (tur === 'metinler') return metinler(v);
  if (tur === 'harita') return haritaSuz(v, duzDeger);
  if (tur === 'haritaObje') return haritaSuz(v, kayitMi);
  return v;
}

// Texts of a record: a number becomes its text, anything else of the wrong type an empty text.
function metinAlanlari(o, alanlar) {
  alanlar.forEach(function (k) {
    if (typeof o[k] === 'number') o[k] = String(o[k]);
    else if (typeof o[k] !== 'string') o[k] = '';
  });
}

// A list of records inside a record (a club's students, a bus's pupils...).
function icListe(l, k, suz) {
  l.forEach(function (e) { e[k] = Array.isArray(e[k]) ? suz(e[k]) : []; });
}

function nobetDuzelt(n) {
  var v = nobetVarsayilan();
  ['yerler', 'gunler'].forEach(function (k) { n[k] = Array.isArray(n[k]) ? metinler(n[k]) : v[k]; });
  n.kisit = kayitMi(n.kisit) ? haritaSuz(n.kisit, Array.isArray) : {};
  Object.keys(n.kisit).forEach(function (k) { n.kisit[k] = metinler(n.kisit[k]); });
  ['tablo', 'ogrSinif'].forEach(function (k) {
    n[k] = kayitMi(n[k]) ? haritaSuz(n[k], function (x) { return typeof x === 'string'; }) : {};
  });
  if (typeof n.idareci !== 'string') n.idareci = '';
}

// Boards in the older form keep their members as one text of lines.
function kurulDuzelt(kurul) {
  Object.keys(kurul).forEach(function (id) {
    var b = kurul[id];
    if (kendi(b, 'uyeler')) {
      if (!Array.isArray(b.uy) && typeof b.uyeler === 'string') {
        b.uy = b.uyeler.split(/\r?\n/).map(function (s) { return s.trim(); }).filter(Boolean);
      }
      delete b.uyeler;
    }
    b.uy = Array.isArray(b.uy) ? metinler(b.uy) : [];
    if (kendi(b, 'son') && typeof b.son !== 'string') b.son = '';
  });
}

function sonradanDuzelt(d) {
  Object.keys(SONRADAN_TURLERI).forEach(function (k) {
    if (!kendi(d, k) || d[k] == null) return;
    var tur = SONRADAN_TURLERI[k];
    if (!turUygun(d[k], tur)) { delete d[k]; return; }
    d[k] = alanSuz(d[k], tur);
  });
  if (d.rapor) {
    Object.keys(d.rapor).forEach(function (k) {
      var r = d.rapor[k];
      r.ozel = kayitMi(r.ozel) ? haritaSuz(r.ozel, function (x) { return typeof x === 'string'; }) : {};
      ['yapilan', 'sorun', 'oneri'].forEach(function (a) { r[a] = Array.isArray(r[a]) ? metinler(r[a]) : []; });
    });
  }
  if (d.oz) {
    d.oz.kats = Array.isArray(d.oz.kats) ? metinler(d.oz.kats) : [];
    d.oz.items = Array.isArray(d.oz.items) ? kayitlar(d.oz.items) : [];
    d.oz.hide = kayitMi(d.oz.hide) ? haritaSuz(d.oz.hide, duzDeger) : {};
  }
}

// Teacher names: the central teacher list is their only source once it has an entry.
function ogrTuret(d) {
  if (d.ogretmen.length || !d.ogr.length) {
    d.ogr = d.ogretmen.map(function (t) { return String(t.ad == null ? '' : t.ad).trim(); }).filter(Boolean);
  }
  return d;
}

// Upgrade of a stored or restored record, in place: fields missing or of the wrong shape take their
// defaults, older layouts are converted, default checklists and tasks are added. Returns the record.
function yukselt(d) {
  var y = yeniKayit();
  var clYok = !kayitMi(d.cl);
  Object.keys(KAYIT_TURLERI).forEach(function (k) {
    var tur = KAYIT_TURLERI[k];
    d[k] = turUygun(d[k], tur) ? alanSuz(d[k], tur) : y[k];
  });
  metinAlanlari(d.profil, PROFIL_ALANLARI);
  metinAlanlari(d.isg, ISG_ALANLARI);
  nobetDuzelt(d.nobet);
  kurulDuzelt(d.kurul);
  d.cl = haritaSuz(d.cl, Array.isArray);
  // Default lists put in for a missing field still honour the lists the user deleted.
  if (clYok) Object.keys(d.clDel).forEach(function (ad) { if (kendi(d.cl, ad)) delete d.cl[ad]; });
  Object.keys(d.cl).forEach(function (ad) { d.cl[ad] = kayitlar(d.cl[ad]); });
  ['kulup', 'servis', 'isletme'].forEach(function (k) { icListe(d[k], 'ogr', kayitlar); });
  icListe(d.myler, 'alanlar', metinler);
  sonradanDuzelt(d);

  if (!d.ogretmen.length && d.ogr.length) {
    d.ogretmen = d.ogr.map(function (ad) { return ad.trim(); }).filter(Boolean)
      .map(function (ad) { return { ad: ad, brans: '', statu: 'Kadrolu', tel: '' }; });
  }
  Object.keys(MD.CHECK).forEach(function (ad) {
    if (!kendi(d.cl, ad) && !kendi(d.clDel, ad)) d.cl[ad] = kontrolListesi(ad, '_');
  });
  ogrTuret(d);
  var adlar = {};
  d.gorev.forEach(function (g) { if (typeof g.ad === 'string') adlar[' ' + g.ad] = 1; });
  MD.GOREV.forEach(function (r, i) {
    if (!adlar[' ' + r[1]]) d.gorev.push(gorevSatiri(r, 'g2_' + i));
  });
  return d;
}
