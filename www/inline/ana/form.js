// Template selection and the generic template screen: form, live preview, Word, PDF and print.

// Dedicated screens by record flag, in the order sel checks them. A module that brings its own
// screen sets its entry (EKRAN.sinav, EKRAN.yplan) or wraps sel.
var EKRAN = {
  evgo: function (r, w) {
    if (r.evgo === 'tum') EV.tum(w, {});
    else EV.hatUI(w);
  },
  ozel: function (r, w) { OZ.ui(w, r.ozel, { h: h, msg: msg, P: P, app: 'tala' }); },
  sinav: null,
  yplan: null,
  belge: function (r, w) {
    BG.ui(w, { h: h, msg: msg, P: P, key: 'tala_belge', docx: true, baslik: r.baslik, sinav: sinavEditoruVar() ? benzerSinav : null });
  },
  mevzuat: function (r, w) { MZ.ui(w); },
  yazi: function (r, w) {
    var ad = window.YZ_OPEN;
    window.YZ_OPEN = null;
    YZ.ui(w, P, yaziSuzgec, ad || undefined);
  }
};
var EKRAN_SIRA = ['evgo', 'ozel', 'sinav', 'yplan', 'belge', 'mevzuat', 'yazi'];

// Letters of the teacher's app: its categories, or a name that speaks of a teacher's work.
var YAZI_KATLAR = ['Öğretmen Dilekçeleri', 'Genel Yazışmalar', 'Öğrenci İşleri'];
var YAZI_SOZLER = ['Öğretmen', 'Rehber', 'Kulüp', 'Belirli', 'Nöbet', 'Sınav', 'Egzersiz', 'Gezi', 'Ders '];
function yaziSuzgec(ad, kat) {
  ad = String(ad == null ? '' : ad);
  return YAZI_KATLAR.indexOf(kat) >= 0 || YAZI_SOZLER.some(function (s) { return ad.indexOf(s) >= 0; });
}

// An exam answer of the similar-document tool replaces the current exam and opens booklet A.
function sinavEditoruVar() { return typeof SV !== 'undefined' && SV && typeof SV.ekran === 'function' && !!TALA.get('sv_kagitA'); }
function benzerSinav(cevap) {
  var s = BG.sinavYap(cevap, P);
  if (!durumYaz('tala_sinav', s)) return;
  cagir('sel', 'sv_kagitA');
  msg(BG.sinavMesaji(s.sorular.length));
}

function modul(ad) { return typeof window[ad] !== 'undefined' && window[ad] ? window[ad] : null; }

function sel(id) {
  var r = TALA.get(id);
  if (!r) {
    cagir('home');
    msg('Şablon bulunamadı.', true);
    return;
  }
  for (var i = 0; i < EKRAN_SIRA.length; i++) {
    var bayrak = EKRAN_SIRA[i];
    if (r[bayrak]) { ozelEkran(bayrak, r); return; }
  }
  sablonAc(r);
}

// A dedicated screen; a missing or failing module leaves a clear line instead of an empty page.
function ozelEkran(bayrak, r) {
  cur = r;
  land(false);
  yanIsaretle(r.id);
  var w = isAlani();
  if (bayrak === 'sinav') sonKullanilan(r.id);
  try {
    if (typeof EKRAN[bayrak] !== 'function') throw new Error('ekran yok');
    EKRAN[bayrak](r, w);
    if (bayrak === 'yplan') land(true);
  } catch (e) {
    if (window.console) console.error(e);
    isAlani();
    w.appendChild(h('h2', { text: r.baslik || '' }));
    w.appendChild(msgAlani());
    w.appendChild(h('p', { class: 'err', text: 'Bu bölüm şu anda açılamadı. Sayfayı yenileyip yeniden deneyin.' }));
  }
  ekranaGec();
}

function sonKullanilan(id) {
  var ev = modul('EV');
  if (ev && typeof ev.used === 'function') { try { ev.used(id); } catch (e) { if (window.console) console.error(e); } }
}

// The open template's button in the strip.
function yanIsaretle(id) {
  var l = document.querySelectorAll('#cats button[data-id]');
  for (var i = 0; i < l.length; i++) l[i].classList.toggle('on', l[i].getAttribute('data-id') === id);
}

function formAnahtari(id) { return 'tala_f_' + id; }

function metin(v) {
  if (v == null) return '';
  if (Array.isArray(v)) return v.map(metin).join('\n');
  return typeof v === 'object' ? '' : String(v);
}

// List field: one input per row; the hidden input named after the field carries the rows.
function listeAlani(a, deger) {
  var gizli = h('input', { type: 'hidden', name: a.k, value: '' });
  var satirlar = h('div', { class: 'liste' });
  function yenile() {
    gizli.value = Array.prototype.map.call(satirlar.querySelectorAll('input'), function (i) { return i.value.trim(); })
      .filter(Boolean).join('\n');
  }
  function satir(v) {
    var s = h('div', { class: 'liste-satir' });
    var giris = h('input', { type: 'text', value: v, placeholder: TALA.ipucu(a.ph) || null, 'aria-label': a.l || a.k, on: { input: yenile } });
    s.appendChild(giris);
    s.appendChild(h('button', {
      type: 'button', class: 'sec kucuk', title: 'Satırı sil', 'aria-label': 'Satırı sil', on: {
        click: function () {
          s.parentNode.removeChild(s);
          yenile();
          gizli.dispatchEvent(new Event('input', { bubbles: true }));
        }
      }
    }, '−'));
    return s;
  }
  metin(deger).split('\n').forEach(function (x) { if (x.trim()) satirlar.appendChild(satir(x)); });
  yenile();
  return h('div', { class: 'alan genis', 'data-k': a.k }, [
    h('label', { text: a.l || a.k }),
    gizli,
    satirlar,
    h('button', {
      type: 'button', class: 'sec', on: {
        click: function () { var s = satir(''); satirlar.appendChild(s); s.querySelector('input').focus(); }
      }
    }, a.add || '+ Ekle')
  ]);
}

function alanCiz(a, deger) {
  var v = metin(deger);
  if (a.type === 'list') return listeAlani(a, deger);
  var kontrol;
  if (a.type === 'select') {
    var secenek = (Array.isArray(a.opts) ? a.opts : []).map(metin);
    // A stored value that is no longer an option stays choosable instead of being replaced.
    if (v && secenek.indexOf(v) < 0) secenek.push(v);
    kontrol = h('select', { name: a.k }, secenek.map(function (o) {
      return h('option', { value: o, selected: o === v ? '' : null }, o);
    }));
  } else if (a.type === 'area') {
    kontrol = h('textarea', { name: a.k, rows: 4, placeholder: TALA.ipucu(a.ph) || null });
    kontrol.value = v;
  } else if (a.type === 'date') {
    kontrol = h('input', { type: 'date', name: a.k, value: /^\d{4}-\d{2}-\d{2}$/.test(v) ? v : '' });
  } else {
    kontrol = h('input', { type: 'text', name: a.k, value: v, placeholder: TALA.ipucu(a.ph) || null });
  }
  return h('label', { class: 'alan' + (a.type === 'area' ? ' genis' : '') }, [a.l || a.k, kontrol]);
}

function bloklar() {
  var b = cur && typeof cur.build === 'function' ? cur.build(P, F) : [];
  return Array.isArray(b) ? b : [];
}

function onizle() {
  var d = document.getElementById('doc');
  if (!d) return;
  try {
    // The renderer escapes every text it is given.
    d.innerHTML = TALA.toHtml(bloklar());
  } catch (e) {
    if (window.console) console.error(e);
    while (d.firstChild) d.removeChild(d.firstChild);
    d.appendChild(h('p', { class: 'err', text: 'Önizleme hazırlanamadı. Alanları kontrol edin.' }));
  }
}

function sablonAc(r) {
  cur = r;
  land(false);
  try { F = TALA.defaults(r) || {}; } catch (e) { F = {}; }
  var kayit = durumOku(formAnahtari(r.id), 'obje');
  // The date always starts at the next working day.
  if (kayit) Object.keys(kayit).forEach(function (k) { if (k !== 'tarih') F[k] = kayit[k]; });

  var w = isAlani();
  yanIsaretle(r.id);
  w.appendChild(h('h2', { class: 'noprint', text: r.baslik || '' }));
  if (r.kaynak) w.appendChild(h('p', { class: 'kaynak noprint', text: 'Dayanak / durum: ' + r.kaynak }));
  if (profilEksik()) {
    w.appendChild(h('p', { class: 'err noprint', text: 'Profiliniz eksik: önce üstteki "Profilim" bölümünden ad ve okul bilgisini girin.' }));
  }
  w.appendChild(msgAlani());

  var form = h('form', { class: 'form', id: 'form', autocomplete: 'off' });
  var alanlar = [{ k: 'egitim_yili', l: 'Eğitim-öğretim yılı', ph: '2026-2027' }];
  (Array.isArray(r.alan) ? r.alan : []).forEach(function (a) {
    if (a && a.k && a.k !== 'egitim_yili') alanlar.push(a);
  });
  alanlar.forEach(function (a) { form.appendChild(alanCiz(a, F[a.k])); });
  function degisti() {
    Array.prototype.forEach.call(form.elements, function (el) { if (el.name) F[el.name] = el.value; });
    durumYaz(formAnahtari(r.id), F);
    onizle();
  }
  form.addEventListener('input', degisti);
  form.addEventListener('change', degisti);
  form.addEventListener('submit', function (e) { e.preventDefault(); });
  w.appendChild(form);

  w.appendChild(h('div', { class: 'bar' }, [
    h('button', { type: 'button', id: 'bWord', on: { click: word } }, 'Word (.docx) indir'),
    h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: pdfKaydet } }, 'PDF olarak kaydet'),
    h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: yazdir } }, 'Yazdır')
  ]));
  w.appendChild(h('div', { id: 'doc' }));
  onizle();

  sonKullanilan(r.id);
  var ev = modul('EV');
  if (ev && typeof ev.ipucu === 'function') {
    try {
      var kutu = ev.ipucu(r, F, function (yeni) {
        if (yeni && typeof yeni === 'object') Object.keys(yeni).forEach(function (k) { F[k] = yeni[k]; });
        if (durumYaz(formAnahtari(r.id), F)) cagir('sel', r.id);
      });
      if (kutu && kutu.nodeType) w.insertBefore(kutu, form);
    } catch (e) { if (window.console) console.error(e); }
  }
  ekranaGec();
}

function word() {
  if (!cur) return;
  var ad = dosyaAdi(cur.baslik, F.tarih, 'docx');
  try {
    wordIndir(bloklar(), ad);
  } catch (e) {
    if (window.console) console.error(e);
    msg('Word dosyası hazırlanamadı. Alanları kontrol edip yeniden deneyin.', true);
  }
}

// There is no PDF writer: the browser's print dialog saves the preview, named after the file.
function pdfKaydet() {
  if (!cur) return;
  msg('Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçin.');
  var ad = dosyaAdi(cur.baslik, F.tarih, '');
  document.title = ad;
  setTimeout(function () {
    try { window.print(); } finally { document.title = 'Kivra'; }
  }, 300);
}

function yazdir() { window.print(); }
