// The teacher and student lists: hand entry, the list-file imports, the hourly-paid assignments and
// the student list grouped by class.

function ogretmenIceAktar(satirlar) {
  var r = PB.ogretmenAktar(satirlar, D.ogretmen.map(function (t) { return t && t.ad; }));
  if (r.hata) return r;
  r.yeni.forEach(function (t) { D.ogretmen.push(t); });
  return { mesaj: r.yeni.length + ' öğretmen içe aktarıldı.' };
}

V.ogretmen = function (w) {
  bBas(w, 'Öğretmen listesi', 'Okulun öğretmen listesi nöbet, evrak takibi, kurullar ve görevlendirmelerde kullanılır. Ücretli öğretmenlerin görevlendirme onayı, SGK girişi ve çıkışı tarihleriyle izlenir.');
  var ogr = D.ogretmen.filter(Boolean);
  w.appendChild(bBelgeler([['Öğretmen listesi evrakı', 'ogretmen_liste', { liste: bSatirlar(ogr, ['ad', 'brans', 'tel']) }],
    ['Görevlendirme onayı', 'ucretli_onay'], ['Göreve başlama', 'ucretli_bas'], ['Görevden ayrılış', 'ucretli_ayr'],
    ['Ek ders ön kontrol', 'ekders_puantaj', { liste: ogr.map(function (t) { return String(t.ad || ''); }).filter(Boolean).join('\n') }]]));
  var say = {};
  ogr.forEach(function (t) { var s = String(t.statu || 'Kadrolu'); say[s] = (say[s] || 0) + 1; });
  w.appendChild(h('p', { class: 'sayilar' }, 'Toplam: ' + ogr.length + (Object.keys(say).length ? ' · ' + Object.keys(say).map(function (s) { return s + ': ' + say[s]; }).join(' · ') : '')));
  w.appendChild(bIceAktar('Dosyadan içe aktar (Excel/CSV)', ogretmenIceAktar, { ogretmen: true }));
  w.appendChild(crud('ogretmen', 'Öğretmenler', bAlanlar('ad:Ad Soyad|brans:Branş|statu:Statü:select:Kadrolu,Sözleşmeli,Ücretli,Görevlendirme,Norm fazlası|tel:Telefon'),
    { inline: ['statu'], act: function (r) {
      return r.statu === 'Ücretli' ? [belgeDugmesi('ucretli_onay', { ad: r.ad, ders: r.brans }, 'Görev onayı')] : [];
    } }));
  var kl = bKontrol('Ücretli öğretmen');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('ucretli', 'Ücretli öğretmen görevlendirmeleri', bAlanlar('ad:Ad Soyad:@dl-ogretmen|brans:Branş|saat:Haftalık saat|onay:Onay tarihi:date|bas:Başlama:date|bit:Bitiş:date|sgkGiris:SGK giriş:select:Yapılmadı,Yapıldı|sgkCikis:SGK çıkış:select:—,Yapılmadı,Yapıldı'),
    { inline: ['sgkGiris', 'sgkCikis'], state: bDurum('ucretli'), act: function (r) {
      return [belgeDugmesi('ucretli_bas', { ad: r.ad, ders: r.brans, bas_tarih: r.bas }, 'Başlama'), belgeDugmesi('ucretli_ayr', { ad: r.ad, ders: r.brans, ayr_tarih: r.bit }, 'Ayrılış')];
    } }));
};

// ---- students ----

function ogrenciDegisti(metin) {
  oneriOgrenci();
  return degisti(metin);
}

var ogrenciSinifi = null;
function ogrenciIceAktar(satirlar) {
  var r = PB.ogrenciAktar(satirlar, D.ogrenci, ogrenciSinifi ? ogrenciSinifi.value : '');
  if (r.hata) return r;
  r.yeni.forEach(function (o) { D.ogrenci.push(o); });
  oneriOgrenci();
  return { mesaj: r.yeni.length + ' öğrenci içe aktarıldı.' };
}

function ogrenciGirdi(o, k, etiket) {
  var g = h('input', { type: 'text', 'aria-label': etiket, 'data-k': k });
  g.value = o[k] == null ? '' : String(o[k]);
  g.addEventListener('change', function () {
    o[k] = k === 'sinif' ? PB.sinifDuzelt(g.value) : g.value.trim();
    ogrenciDegisti();
  });
  return g;
}

function sinifGrubu(ad, l) {
  var sil = ikiBas('Bu sınıfı sil', 'Silmek için tekrar bas', function () {
    D.ogrenci = D.ogrenci.filter(function (o) { return l.indexOf(o) < 0; });
    ogrenciDegisti('Silindi.');
  });
  var tablo = h('table', { class: 'tablo ogrenciler' }, [
    h('thead', {}, h('tr', {}, ['No', 'Ad Soyad', 'Sınıf', 'Telefon', ''].map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, l.map(function (o) {
      var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Öğrenciyi çıkar' }, '−');
      eksi.addEventListener('click', function () { D.ogrenci.splice(D.ogrenci.indexOf(o), 1); ogrenciDegisti(); });
      return h('tr', {}, [h('td', {}, ogrenciGirdi(o, 'no', 'No')), h('td', {}, ogrenciGirdi(o, 'ad', 'Ad Soyad')),
        h('td', {}, ogrenciGirdi(o, 'sinif', 'Sınıf')), h('td', {}, ogrenciGirdi(o, 'tel', 'Telefon')), h('td', {}, eksi)]);
    }))]);
  return katlanir('sinif:' + ad, ad + ' (' + l.length + ' öğrenci)', h('div', { 'data-sinif': ad }, [tablo, h('div', { class: 'bar' }, sil)]));
}

V.ogrenci = function (w) {
  w.appendChild(h('h2', {}, 'Öğrenci listesi'));
  w.appendChild(h('p', { class: 'not' }, 'Öğrenci bilgileri yalnız bu cihazda, tarayıcının kaydında tutulur; hiçbir yere gönderilmez. Kişisel verileri yalnız görevinizin gerektirdiği ölçüde girin.'));
  var no = h('input', { type: 'text', 'aria-label': 'No', placeholder: 'No' });
  var ad = h('input', { type: 'text', 'aria-label': 'Ad soyad', placeholder: 'Ad soyad' });
  var sinif = h('input', { type: 'text', 'aria-label': 'Sınıf', placeholder: 'Sınıf (9/A)' });
  var tel = h('input', { type: 'text', 'aria-label': 'Telefon', placeholder: 'Veli telefonu' });
  var f = h('form', { class: 'bar yeni-ogrenci' }, [no, ad, sinif, tel, h('button', { type: 'submit' }, '+ Ekle')]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim()) { msg('Ad soyad gerekli.', true); return; }
    D.ogrenci.push({ no: no.value.trim(), ad: ad.value.trim(), sinif: PB.sinifDuzelt(sinif.value), tel: tel.value.trim() });
    ogrenciDegisti('Öğrenci eklendi.');
  });
  w.appendChild(f);
  ogrenciSinifi = h('input', { type: 'text', 'aria-label': 'Sınıf (dosyada yoksa)', placeholder: 'Sınıf (dosyada yoksa)' });
  w.appendChild(bIceAktar('Dosyadan içe aktar (e-Okul listesi)', ogrenciIceAktar, { alanlar: [ogrenciSinifi] }));
  var gruplar = {};
  D.ogrenci.forEach(function (o) {
    if (!o) return;
    var s = String(o.sinif || '') || '(sınıfsız)';
    (gruplar[' ' + s] = gruplar[' ' + s] || []).push(o);
  });
  var adlar = Object.keys(gruplar).map(function (k) { return k.slice(1); }).sort(function (a, b) {
    if (a === '(sınıfsız)') return 1;
    if (b === '(sınıfsız)') return -1;
    return PB.sinifKarsilastir(a, b);
  });
  if (!adlar.length) w.appendChild(h('p', { class: 'bos' }, 'Henüz öğrenci yok. Yukarıdaki formdan ekleyin ya da bir liste dosyası seçin.'));
  adlar.forEach(function (s) {
    var l = gruplar[' ' + s].slice().sort(function (a, b) { return PB.sinifKarsilastir(String(a.no || ''), String(b.no || '')); });
    w.appendChild(sinifGrubu(s, l));
  });
  if (D.ogrenci.length) {
    w.appendChild(h('div', { class: 'bar' }, ikiBas('Tüm listeyi sil', 'Tüm öğrenciler silinecek. Emin misiniz? Tekrar basın', function () {
      D.ogrenci = [];
      ogrenciDegisti('Silindi.');
    })));
  }
};
