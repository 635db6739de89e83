// The box "📎 Kendi örneğimden uyarla" on the document forms of both apps: upload through the
// local file reader, recognition and profile (UY), the four editable lists (DLS), live preview
// and Word. Teacher's app: before the form of every ordinary template; panel: after the back bar
// of the document screen. Registers into the host page; the reader is looked up when used.
(function () {
  'use strict';
  if (typeof UY === 'undefined' || typeof DLS === 'undefined' || typeof TALA === 'undefined' || !TALA.el) return;

  var el = TALA.el;
  var panel = typeof NAV !== 'undefined' && typeof V !== 'undefined' && typeof evrakEkleri !== 'undefined';
  var APP = panel ? 'vemo' : 'tala';
  var KABUL = '.pdf,.docx,.doc,.xlsx,.xls,.ods,.csv';
  var DOCX = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';

  function anahtar(id) { return APP + '_ek20_uy_' + APP + '_' + id; }
  function profil() {
    if (panel) return typeof evrakProfil === 'function' ? evrakProfil(true) : {};
    return typeof P !== 'undefined' && P ? P : {};
  }

  // o: {id, baslik (the template's title)}
  function kutu(o) {
    var k = el('div', { class: 'uy-kutu noprint', 'data-uy': o.id });
    var durum = el('p', { class: 'uy-durum', role: 'status', 'aria-live': 'polite' });
    var saat = null;
    function yaz(metin, tur) {
      durum.textContent = metin;
      durum.className = 'uy-durum' + (tur ? ' uy-' + tur : '');
      clearTimeout(saat);
      if (tur !== 'kalici') saat = setTimeout(function () { durum.textContent = ''; }, 12000);
    }
    function oku() { return UY.oku(durumOku(anahtar(o.id), 'obje')); }
    var Y = oku();
    function kaydet() { return durumYaz(anahtar(o.id), Y); }

    var onizleme = el('div', { class: 'uy-onizleme' });
    function onizle() {
      if (!Y) return;
      // The renderer escapes every text it is given.
      try { onizleme.innerHTML = TALA.toHtml(UY.bloklar(Y, profil())); } catch (e) { onizleme.textContent = 'Önizleme hazırlanamadı.'; }
    }
    function degisti() { kaydet(); onizle(); }

    var dosya = el('input', { type: 'file', accept: KABUL, class: 'uy-dosya', hidden: '', 'aria-label': 'Örnek dosya' });
    dosya.addEventListener('change', function () {
      var f = dosya.files && dosya.files[0];
      dosya.value = '';
      if (f) yukle(f);
    });

    function yukle(f) {
      yaz('Okunuyor…', 'kalici');
      var okuyucu = window.EK20 && typeof window.EK20.dosyaOku === 'function' ? window.EK20.dosyaOku : null;
      var is = okuyucu ? Promise.resolve().then(function () { return okuyucu(f); })
        : Promise.reject(new Error('dosya okuyucu yüklenemedi.'));
      return is.then(function (r) {
        var y = UY.tani(r, f.name);
        if (!y) { yaz(UY.BOS, 'hata'); return; }
        var u = UY.uygula(y, profil(), { panel: panel });
        Y = u.yapi;
        if (!kaydet()) return;
        ciz();
        var m = UY.rapor(f.name, Y);
        if (u.bos) m += ' Uyarı: profilinizdeki ad ve okul bilgisi boş; profili doldurup «👤 Bilgilerimi uygula» düğmesine basın.';
        else if (u.parcalar.length) m += ' Kendi bilgilerinizle değiştirildi: ' + u.parcalar.join(', ') + ' — kontrol ediniz.';
        yaz(m, 'tamam');
      }, function (e) {
        yaz('Okunamadı: ' + ((e && e.message) || String(e || 'bilinmeyen hata')), 'hata');
      });
    }

    function liste(ad, baslik, tekil, sutunlar, alan, yeni) {
      return DLS.ciz({
        anahtar: anahtar(o.id) + ':' + alan, baslik: baslik, ad: tekil, sutunlar: sutunlar,
        veri: function () { return alan === 'tablo' ? Y.tablo.rows : Y[alan]; },
        yaz: function (v) { if (alan === 'tablo') Y.tablo.rows = v; else Y[alan] = v; degisti(); },
        yeni: yeni, sinif: 'uy-' + ad
      });
    }

    var govde = el('div', { class: 'uy-govde' });
    function ciz() {
      TALA.bosalt(govde);
      var dugmeler = el('div', { class: 'bar' }, [
        el('button', { type: 'button', class: 'sec uy-yukle', on: { click: function () { dosya.click(); } } }, Y ? 'Başka örnek yükle' : '+ Örnek dosya yükle')
      ]);
      if (Y) {
        var kaldir = el('button', { type: 'button', class: 'sec uy-kaldir', on: { click: function () {
          if (!durumSil(anahtar(o.id))) return;
          Y = null;
          ciz();
          yaz('Uyarlama kaldırıldı; standart şablon kullanılıyor.', 'tamam');
        } } }, 'Uyarlamayı kaldır (standart şablon)');
        dugmeler.appendChild(kaldir);
      }
      govde.appendChild(dugmeler);
      if (!Y) return;
      govde.appendChild(el('p', { class: 'uy-kaynak', text: 'Kaynak örnek: ' + Y.kaynak }));
      var bas = el('input', { type: 'text', class: 'uy-baslik', 'aria-label': 'Başlık' });
      bas.value = Y.baslik;
      bas.addEventListener('input', function () { Y.baslik = bas.value; degisti(); });
      govde.appendChild(el('label', { class: 'alan genis' }, ['Başlık', bas]));
      govde.appendChild(liste('alanlar', 'Alanlar (etiket / değer)', 'Alan',
        [{ k: 'l', l: 'Etiket' }, { k: 'v', l: 'Değer' }], 'alanlar', function () { return { l: '', v: '' }; }));
      govde.appendChild(liste('maddeler', 'Maddeler (gündem / karar)', 'Madde',
        [{ k: 'x', l: 'Madde' }, { k: 'karar', l: 'Karar / görüşme', tur: 'alan', satir: 2 }], 'maddeler', function () { return { x: '', karar: '' }; }));
      var sut = el('input', { type: 'text', class: 'uy-sutunlar', 'aria-label': 'Tablo sütunları (| ile)' });
      sut.value = Y.tablo.head.join(' | ');
      sut.addEventListener('input', function () { Y.tablo.head = UY.sutunlar(sut.value); degisti(); });
      govde.appendChild(el('label', { class: 'alan genis' }, ['Tablo sütunları (| ile)', sut]));
      govde.appendChild(liste('tablo', 'Tablo satırları (hücreleri | ile ayırın)', 'Satır',
        [{ k: 'h', l: 'Satır' }], 'tablo', function () { return { h: '' }; }));
      govde.appendChild(liste('imza', 'İmza / onay', 'İmza',
        [{ k: 'x', l: 'Ad Soyad / Unvan' }], 'imza', function () { return { x: '' }; }));
      govde.appendChild(el('div', { class: 'bar' }, [
        el('button', { type: 'button', class: 'uy-word', on: { click: function () {
          try {
            indir(TALA.toDocx(UY.bloklar(Y, profil())), UY.dosyaAdi(Y.baslik, o.baslik), DOCX);
            yaz('Word dosyası indirildi.', 'tamam');
          } catch (e) { yaz('Word dosyası hazırlanamadı.', 'hata'); }
        } } }, 'Uyarlanmış belgeyi Word (.docx) indir'),
        el('button', { type: 'button', class: 'sec uy-profil', on: { click: function () {
          var u = UY.uygula(Y, profil(), { panel: panel });
          if (u.bos) { yaz('Uyarı: profilinizdeki ad ve okul bilgisi boş; önce profili doldurun.', 'hata'); return; }
          Y = u.yapi;
          if (!kaydet()) return;
          ciz();
          yaz(u.parcalar.length ? '✓ Kendi bilgilerinizle değiştirildi: ' + u.parcalar.join(', ') : '✓ Bilgileriniz zaten güncel.', 'tamam');
        } } }, '👤 Bilgilerimi uygula')
      ]));
      govde.appendChild(onizleme);
      onizle();
    }

    k.appendChild(el('h3', { text: '📎 Kendi örneğimden uyarla (PDF / Word / Excel)' }));
    k.appendChild(el('p', { class: 'uy-aciklama', text: '«' + o.baslik + '» için okulunuzun kendi örneğini yükleyin. Dosya yalnız bu bilgisayarda okunur; ' +
      'başlık, alanlar, maddeler ve tablo sütunları alınır; okul, ad soyad, müdür, tarih, eğitim-öğretim yılı ve imzalar ' +
      'profilinizdeki bilgilerle değiştirilir. Her öğeyi +/− , ↑↓ ve «Geri al» ile düzenleyebilirsiniz.' }));
    k.appendChild(dosya);
    k.appendChild(govde);
    k.appendChild(durum);
    ciz();
    return k;
  }

  TALA.stilEkle('uy-stil', '.uy-kutu{border:1px dashed #c2410c;border-radius:10px;padding:8px 12px;margin:10px 0;background:#fffaf6}' +
    '.uy-kutu h3{margin:4px 0}.uy-kutu h4{margin:10px 0 4px}.dls-satir{display:flex;gap:6px;align-items:flex-start;margin:0 0 4px}' +
    '.dls-satir input,.dls-satir textarea{flex:1;min-width:0}.dls-satir input[type=number]{flex:0 0 80px}' +
    '.uy-durum.uy-hata{color:#b91c1c;font-weight:600}.uy-durum.uy-tamam{color:#166534}' +
    '.uy-onizleme{border:1px solid #999;background:#fff;padding:12px 18px;margin:8px 0;font-family:"Times New Roman",serif}' +
    '.uy-onizleme table{border-collapse:collapse;width:100%}.uy-onizleme td,.uy-onizleme th{border:1px solid #000;padding:2px 6px;text-align:left}' +
    '.uy-onizleme h1{font-size:16px;text-align:center}.uy-onizleme .sign{display:flex;flex-wrap:wrap;gap:18px;justify-content:space-around}');

  if (panel) {
    evrakEkleri.push(function (w, t) {
      var id = typeof evrakAcik !== 'undefined' && evrakAcik ? evrakAcik.id : (t && t.id);
      if (!id) return;
      var geri = w.querySelector('button[data-geri]');
      var bar = geri ? geri.parentNode : null;
      var k = kutu({ id: id, baslik: (t && t.baslik) || '' });
      if (bar && bar.parentNode === w) w.insertBefore(k, bar.nextSibling);
      else w.insertBefore(k, w.firstChild);
    });
    return;
  }
  if (typeof window.sablonAc !== 'function') return;
  var onceki = window.sablonAc;
  window.sablonAc = function (r) {
    var sonuc = onceki.apply(this, arguments);
    try {
      var form = document.getElementById('form');
      if (r && r.id && form && form.parentNode) form.parentNode.insertBefore(kutu({ id: r.id, baslik: r.baslik || '' }), form);
    } catch (e) { if (window.console) console.error(e); }
    return sonuc;
  };
})();
