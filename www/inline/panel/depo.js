// The panel record in storage: read and upgraded once per page load into D, written whole by
// kaydet after every change. A stored record that cannot be read is never overwritten before a
// copy of it is kept.

var PANEL_ANAHTAR = 'vemo_v1';
var PANEL_BOZUK = 'vemo_v1_bozuk';

// Red warning for the first screen; set when the stored record could not be read.
var panelUyari = '';
// Reason every save is refused: the unreadable record could not be kept aside.
var panelKilit = '';

// Keeps the unreadable text under vemo_v1_bozuk; an earlier, different copy there is kept as well.
function bozukSakla(ham) {
  var d = depo(), ad = PANEL_BOZUK;
  try {
    if (!d) throw { name: 'SecurityError' };
    var once = d.getItem(ad);
    if (once !== ham) {
      if (once != null) ad = PANEL_BOZUK + '_' + Date.now();
      d.setItem(ad, ham);
    }
    panelUyari = 'Kayıtlı panel verisi okunamadı; panel boş bir kayıtla açıldı. Okunamayan kayıt silinmedi, tarayıcıda "' +
      ad + '" adıyla saklandı.';
  } catch (e) {
    panelKilit = 'kayıtlı panel verisi okunamadı ve kopyası saklanamadı (' + depoHatasi(e) +
      ') Eski kayıt silinmesin diye değişiklikler kaydedilmiyor.';
    panelUyari = 'Kayıtlı panel verisi okunamadı ve kopyası saklanamadı: ' + depoHatasi(e) +
      ' Eski kayıt korunuyor; yer açıp sayfayı yenileyene kadar değişiklikler kaydedilmez.';
  }
}

// Step one of the start: the stored record upgraded, or a fresh one when there is none.
function panelOku() {
  var d = depo(), ham = null;
  try { ham = d ? d.getItem(PANEL_ANAHTAR) : null; } catch (e) { ham = null; }
  if (ham == null) return yeniKayit();
  var v = null;
  try { v = JSON.parse(ham); } catch (e) { v = null; }
  if (kayitMi(v)) return yukselt(v);
  bozukSakla(ham);
  return yeniKayit();
}

var D = panelOku();

// Writes the whole record; false (with the red "Kaydedilemedi: …" line) when the browser refused,
// the in-memory record staying as it is.
function kaydet() {
  if (panelKilit) {
    msg('Kaydedilemedi: ' + panelKilit, true);
    return false;
  }
  ogrTuret(D);
  if (!durumYaz(PANEL_ANAHTAR, D)) return false;
  oneriOgretmen();
  return true;
}

function dlDoldur(id, secenekler) {
  var dl = typeof document !== 'undefined' ? document.getElementById(id) : null;
  if (!dl) return;
  while (dl.firstChild) dl.removeChild(dl.firstChild);
  secenekler.forEach(function (s) { dl.appendChild(h('option', { value: s[0], label: s[1] || null })); });
}

// Suggestion list of students: number, name and the class in parentheses.
function oneriOgrenci() {
  dlDoldur('dl-ogrenci', D.ogrenci.map(function (o) {
    var s = [o.no, o.ad].filter(function (x) { return x != null && String(x).trim(); }).join(' ');
    return [s + (o.sinif ? ' (' + o.sinif + ')' : '')];
  }).filter(function (s) { return s[0].trim(); }));
}

// Suggestion list of teachers: the name, the branch as its label.
function oneriOgretmen() {
  dlDoldur('dl-ogretmen', D.ogretmen.filter(function (t) { return t.ad != null && String(t.ad).trim(); })
    .map(function (t) { return [String(t.ad).trim(), t.brans ? String(t.brans) : '']; }));
}

// "Ben:" select: everybody, or one vice-principal of the school.
function benSecici() {
  var s = document.getElementById('ben');
  if (!s) return;
  while (s.firstChild) s.removeChild(s.firstChild);
  s.appendChild(h('option', { value: '' }, 'Tümü'));
  D.myler.forEach(function (m) {
    if (typeof m.id === 'string' && m.id) s.appendChild(h('option', { value: m.id }, String(m.ad || m.id)));
  });
  s.value = D.ben;
  if (s.value !== D.ben) s.value = '';
}
