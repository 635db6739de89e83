// The teacher's profile (tala_profil_v1): every document's name, school and signatures.

var PROFIL_ANAHTAR = 'tala_profil_v1';

// Form fields in screen order: key, label, placeholder.
var PROFIL_ALAN = [
  ['ad', 'Adınız', 'Adınız Soyadınız'],
  ['brans', 'Branşınız', 'Branşınız'],
  ['okul', 'Okul', 'Okul adınız'],
  ['il', 'İl', 'İl'],
  ['ilce', 'İlçe', 'İlçe'],
  ['mudur', 'Okul müdürü', 'Okul müdürünün adı'],
  ['sinif', 'Sınıf/Şube (rehber öğretmeni olduğunuz)', 'Örn. 9/A'],
  ['zumre_baskani', 'Zümre başkanı', 'Ad soyad']
];

// Stored profile with its fields as text and the members as a list of names; a stored value that
// is not an object reads as an empty profile. Fields other modules keep (detsis, unvan…) stay.
function profilOku() {
  var s = durumOku(PROFIL_ANAHTAR, 'obje') || {};
  var p = {};
  Object.keys(s).forEach(function (k) {
    var v = s[k];
    if (k === 'zumre') return;
    if (typeof v === 'string') p[k] = v;
    else if (typeof v === 'number' || typeof v === 'boolean') p[k] = String(v);
  });
  p.zumre = (Array.isArray(s.zumre) ? s.zumre : []).filter(function (x) {
    return typeof x === 'string' && x.trim() !== '';
  });
  if (!p.zumre.length) delete p.zumre;
  return p;
}

var P = profilOku();
var cur = null;
var F = {};

function profilEksik() {
  return !String(P.ad || '').trim() || !String(P.okul || '').trim();
}

function uyeSatiri(ad) {
  var satir = h('div', { class: 'liste-satir' });
  var giris = h('input', { type: 'text', class: 'uye', value: ad || '', placeholder: 'Ad Soyad', 'aria-label': 'Zümre üyesi' });
  satir.appendChild(giris);
  satir.appendChild(h('button', {
    type: 'button', class: 'sec kucuk', title: 'Üyeyi sil', 'aria-label': 'Üyeyi sil',
    on: { click: function () { satir.parentNode.removeChild(satir); } }
  }, '−'));
  return satir;
}

function profil() {
  cur = null;
  land(false);
  var w = isAlani();
  if (profilEksik()) {
    w.appendChild(h('div', { class: 'hosgeldin noprint' }, [
      h('strong', { text: 'Hoş geldiniz! 1 dakikada başlayın.' }),
      h('p', { text: 'Adınızı ve okulunuzu yazıp «Kaydet»e basın; bu bilgiler her belgenin başlığına ve imza yerine kendiliğinden yazılır.' })
    ]));
  }
  w.appendChild(h('h2', { text: 'Profilim' }));
  w.appendChild(h('p', { class: 'aciklama', text: 'Bilgileriniz yalnızca bu cihazda saklanır.' }));
  w.appendChild(msgAlani());

  var form = h('form', { class: 'form', id: 'profilForm', autocomplete: 'off' });
  PROFIL_ALAN.forEach(function (a) {
    form.appendChild(h('label', { class: 'alan' }, [
      a[1],
      h('input', { type: 'text', name: a[0], value: P[a[0]] || '', placeholder: a[2] })
    ]));
  });
  var uyeler = h('div', { class: 'uyeler' });
  var liste = Array.isArray(P.zumre) && P.zumre.length ? P.zumre : [''];
  liste.forEach(function (ad) { uyeler.appendChild(uyeSatiri(ad)); });
  form.appendChild(h('div', { class: 'alan genis' }, [
    h('label', { text: 'Zümre üyeleri (siz hariç)' }),
    uyeler,
    h('button', {
      type: 'button', class: 'sec', on: {
        click: function () { var s = uyeSatiri(''); uyeler.appendChild(s); s.querySelector('input').focus(); }
      }
    }, '+ Üye ekle')
  ]));
  form.addEventListener('submit', function (e) { e.preventDefault(); profilKaydet(form); });
  w.appendChild(form);

  w.appendChild(h('div', { class: 'bar' }, [
    h('button', { type: 'button', id: 'profilKaydet', on: { click: function () { profilKaydet(form); } } }, 'Kaydet'),
    h('button', { type: 'button', id: 'profilSifirla', class: 'sec tehlike', on: { click: profilSifirla } }, 'Bilgilerimi sıfırla')
  ]));
  ekranaGec();
}

function profilKaydet(form) {
  var yeni = {};
  Object.keys(P).forEach(function (k) { yeni[k] = P[k]; });
  PROFIL_ALAN.forEach(function (a) {
    var el = form.elements[a[0]];
    yeni[a[0]] = el ? String(el.value).trim() : '';
  });
  yeni.zumre = Array.prototype.map.call(form.querySelectorAll('input.uye'), function (i) { return i.value.trim(); })
    .filter(Boolean);
  // On a failed write the form keeps what was typed, and the profile in use stays the stored one.
  if (!durumYaz(PROFIL_ANAHTAR, yeni)) return;
  P = yeni;
  cagir('profil');
  msg(dar()
    ? 'Profil kaydedildi. Üstteki "☰ Şablonlar ve bölümler" düğmesine dokunup bir şablon seçin.'
    : 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
}

function profilSifirla() {
  if (!window.confirm('Bu cihazdaki profil ve okul bilgisi silinsin mi?')) return;
  if (!durumSil(PROFIL_ANAHTAR)) return;
  P = {};
  cagir('profil');
  msg('Profil sıfırlandı.');
}
