// Yearly calendar: ministry rows, special days and school events in twelve months from September,
// with the school's own dates, done ticks, hiding, an area filter and new school events.

var AYLAR_EYLUL = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos'];
// Memory only: reset by a reload.
var takvimFiltre = '';

function takvimAlanAdi(k) {
  var a = MD.TAKVIM_ALANLAR.filter(function (x) { return x[0] === k; })[0];
  return a ? a[1] : alanAdi(k);
}

// The override entry of a ministry or special-day row, created on first change.
function tkGir(id) {
  if (!kendi(D.tk, id) || !D.tk[id] || typeof D.tk[id] !== 'object') D.tk[id] = {};
  return D.tk[id];
}

function takvimSatiri(r) {
  var ozel = r.tur === 'ozel', e = ozel ? D.ozel[r.index] : null;
  var tik = h('input', { type: 'checkbox', 'aria-label': 'Yapıldı', checked: r.done ? '' : null });
  tik.addEventListener('change', function () {
    if (ozel) e.done = tik.checked; else tkGir(r.id).done = tik.checked;
    degisti();
  });
  var bas = h('input', { type: 'date', class: 'bas', 'aria-label': 'Başlangıç' });
  bas.value = r.bas;
  bas.addEventListener('change', function () {
    if (ozel) e.bas = bas.value; else tkGir(r.id).bas = bas.value;
    degisti();
  });
  var bit = h('input', { type: 'date', class: 'bit', 'aria-label': 'Bitiş' });
  bit.value = r.bit;
  bit.addEventListener('change', function () {
    if (ozel) e.bit = bit.value; else tkGir(r.id).bit = bit.value;
    kaydet();
  });
  var ad = [h('span', { class: 'ad' }, r.ad)];
  if (r.tur === 'bgh' || (ozel && r.sorumlu)) ad.push(h('small', {}, ' Sorumlu: ' + (r.sorumlu || '—')));
  var islem = [];
  if (ozel) {
    islem.push(ikiBas('Sil', 'Silmek için tekrar bas', function () { D.ozel.splice(r.index, 1); degisti('Silindi.'); }));
  } else {
    if (r.degisti) {
      var geri = h('button', { type: 'button', class: 'sec' }, 'Asıl tarihe dön');
      geri.addEventListener('click', function () {
        var o = tkGir(r.id);
        delete o.bas; delete o.bit;
        degisti('Asıl tarih geri geldi.');
      });
      islem.push(geri);
    }
    islem.push(gizleDugmesi('tk:' + r.id, 'Takvimden kaldır'));
  }
  return h('tr', { 'data-id': r.id, class: r.done ? 'done' : null }, [
    h('td', {}, tik), h('td', {}, bas), h('td', {}, bit), h('td', {}, ad), h('td', {}, takvimAlanAdi(r.alan)),
    h('td', {}, [rozet(r.durum), h('small', { class: 'kaynak' }, r.kaynak)]), h('td', { class: 'islem' }, islem)]);
}

function yeniEtkinlikFormu() {
  // The calendar areas, then the areas of responsibility that have no calendar name.
  var secenek = MD.TAKVIM_ALANLAR.concat(MD.ALANLAR.filter(function (a) {
    return !MD.TAKVIM_ALANLAR.some(function (s) { return s[0] === a[0]; });
  }));
  var ad = h('input', { type: 'text', 'aria-label': 'Etkinlik adı', placeholder: 'Etkinlik adı' });
  var bas = h('input', { type: 'date', 'aria-label': 'Başlangıç' });
  var bit = h('input', { type: 'date', 'aria-label': 'Bitiş' });
  var alan = h('select', { 'aria-label': 'Alan' }, secenek.map(function (s) {
    return h('option', { value: s[0], selected: s[0] === 'ozel' ? '' : null }, s[1]);
  }));
  var f = h('form', { class: 'form yeni-etkinlik' }, [h('strong', { class: 'alan genis' }, 'Yeni okul etkinliği'),
    h('label', { class: 'alan' }, ['Ad', ad]), h('label', { class: 'alan' }, ['Başlangıç', bas]),
    h('label', { class: 'alan' }, ['Bitiş', bit]), h('label', { class: 'alan' }, ['Alan', alan]),
    h('div', { class: 'alan genis' }, h('button', { type: 'submit' }, '+ Takvime ekle'))]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim() || !bas.value) { msg('Etkinlik adı ve başlangıç tarihi gerekli.', true); return; }
    D.ozel.push({ ad: ad.value.trim(), bas: bas.value, bit: bit.value, alan: alan.value, sorumlu: '', done: false });
    degisti('Takvime eklendi.');
  });
  return f;
}

function takvimCiz(w) {
  w.appendChild(h('h2', {}, 'Yıllık takvim'));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  var filtre = h('select', { 'aria-label': 'Alan süzgeci', class: 'takvim-filtre' }, [h('option', { value: '' }, 'Tümü')].concat(
    MD.TAKVIM_ALANLAR.map(function (a) { return h('option', { value: a[0], selected: a[0] === takvimFiltre ? '' : null }, a[1]); })));
  filtre.addEventListener('change', function () { takvimFiltre = filtre.value; yenile(); });
  var yaz = h('button', { type: 'button', class: 'sec' }, 'Yazdır');
  yaz.addEventListener('click', function () { window.print(); });
  w.appendChild(h('div', { class: 'bar' }, [h('label', {}, ['Alan: ', filtre]), yaz]));
  w.appendChild(yeniEtkinlikFormu());

  var satirlar = PH.takvim(D, MD, PH.benAlanlari(D)).filter(function (r) { return !takvimFiltre || r.alan === takvimFiltre; });
  var aylar = AYLAR_EYLUL.map(function () { return []; });
  satirlar.forEach(function (r) {
    var t = TALA.isoGun(r.bas);
    if (t == null) return;
    aylar[(new Date(t).getUTCMonth() + 4) % 12].push(r);
  });
  aylar.forEach(function (l, i) {
    var tablo = l.length ? h('table', { class: 'tablo takvim' }, [
      h('thead', {}, h('tr', {}, ['✓', 'Başlangıç', 'Bitiş', 'Etkinlik', 'Alan', 'Durum ve kaynak', ''].map(function (t) { return h('th', {}, t); }))),
      h('tbody', {}, l.map(takvimSatiri))]) : h('p', { class: 'bos' }, 'Bu ayda kayıt yok.');
    w.appendChild(katlanir('tkay' + i, AYLAR_EYLUL[i] + ' (' + l.length + ')', tablo, 'blok ay'));
  });

  var gizli = MD.TAKVIM.map(function (r) { return { anahtar: 'tk:' + r[0], ad: String(r[1]) }; })
    .concat(MD.BGH.map(function (r, i) { return { anahtar: 'tk:b' + i, ad: String(r[0]) }; }))
    .filter(function (x) { return kendi(D.hide, x.anahtar); });
  var k = kaldirilanlar(gizli);
  if (k) w.appendChild(k);
  w.appendChild(h('div', { class: 'kaynaklar not' }, Object.keys(MD.KAYNAK).map(function (a) { return h('p', {}, String(MD.KAYNAK[a])); })
    .concat([h('p', {}, 'Hicri takvime bağlı günlerin (dinî bayramlar) tarihleri her yıl resmî duyurudan doğrulanmalıdır.')])));
}

V.takvim = takvimCiz;
