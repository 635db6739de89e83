// "Sınıf Listelerim": loading e-Okul lists and the extension's hand-over file into the stored class
// lists (tala_siniflar), the table of classes, naming pending lists, deleting.
(function () {
  'use strict';

  var ANAHTAR = 'tala_siniflar';
  var KAYIT = { id: 'tala_siniflar', kat: 'Sınıf Listeleri ve Kayıtlar', baslik: 'Sınıf Listelerim (e-Okul / Tirsa Zurevazı)', kaynak: '', alan: [], siniflar: true };

  function durum() {
    var d = durumOku(ANAHTAR, 'obje') || {};
    var temiz = {};
    Object.keys(d).forEach(function (k) { if (d[k] && typeof d[k] === 'object' && Array.isArray(d[k].ogrenciler)) temiz[k] = d[k]; });
    return temiz;
  }
  SL.durum = durum;

  function tarih(ms) {
    var d = new Date(+ms);
    if (!ms || isNaN(d)) return '';
    var iki = function (n) { return (n < 10 ? '0' : '') + n; };
    return iki(d.getDate()) + '.' + iki(d.getMonth() + 1) + '.' + d.getFullYear() + ' ' + iki(d.getHours()) + ':' + iki(d.getMinutes());
  }

  // A button that acts on its second press within a few seconds.
  function ikiBasis(metin, soru, sinif, is) {
    var b, saat = null;
    b = h('button', {
      type: 'button', class: sinif, on: {
        click: function () {
          if (saat) { clearTimeout(saat); saat = null; is(); return; }
          b.textContent = soru;
          saat = setTimeout(function () { saat = null; b.textContent = metin; }, 4000);
        }
      }
    }, metin);
    return b;
  }

  function dosyaBayt(f) {
    return typeof f.arrayBuffer === 'function' ? f.arrayBuffer().then(function (b) { return new Uint8Array(b); })
      : new Promise(function (tamam, olmadi) {
        var r = new FileReader();
        r.onload = function () { tamam(new Uint8Array(r.result)); };
        r.onerror = function () { olmadi(r.error || new Error('okunamadı')); };
        r.readAsArrayBuffer(f);
      });
  }

  // Files one after another; the stored lists are written once, after the last file.
  function dosyalariOku(dosyalar, bitti) {
    var hatalar = [], okunan = [];
    var liste = Array.prototype.slice.call(dosyalar || []);
    function sonraki(i) {
      if (i >= liste.length) return sonuc();
      var f = liste[i];
      var json = /\.json$/i.test(f.name);
      var p = dosyaBayt(f).then(function (bayt) {
        return json ? SL.dosyaOku(f.name, bayt, null)
          : TALA.xlsxYukle(true).then(function (X) { return SL.dosyaOku(f.name, bayt, X); });
      });
      return p.then(function (s) { okunan.push(s); }, function (e) {
        hatalar.push(f.name + ': ' + ((e && e.message) || 'okunamadı'));
      }).then(function () { return sonraki(i + 1); });
    }
    function sonuc() {
      var d = durum(), n = 0, m = 0, zaman = Date.now();
      okunan.forEach(function (s) {
        var r = SL.birlestir(d, s, zaman);
        d = r.durum; n += r.sinif; m += r.ogrenci;
      });
      if (!n) { msg('Liste bulunamadı. ' + hatalar.join(' · '), true); bitti(); return; }
      if (durumYaz(ANAHTAR, d)) {
        msg(n + ' sınıf, ' + m + ' öğrenci kaydedildi.' + (hatalar.length ? ' Okunamayan: ' + hatalar.join(' · ') : ''));
      }
      bitti();
    }
    return sonraki(0);
  }

  var YARDIM = [
    'e-Okul not girişi sayfasında Tirsa Zurevazı’nı açın ve sınıf listelerini kaydetme seçeneğini kullanın.',
    'Tarayıcı “sinif-listeleri.json” dosyasını İndirilenler klasörüne kaydeder.',
    'Bu dosyayı yukarıdaki alana sürükleyin ya da “Dosya seç” ile seçin; bütün sınıflar bir adımda yüklenir.'
  ];

  function ekran(r, w) {
    w.appendChild(h('h2', { text: 'Sınıf Listelerim' }));
    w.appendChild(h('p', {
      class: 'aciklama',
      text: 'e-Okul’dan indirdiğiniz sınıf listelerini bir kez yükleyin; formlardaki sınıf ve öğrenci alanları bu listelerden öneri getirir. Yalnızca okul numarası ve ad soyad saklanır, T.C. kimlik numarası ve diğer sütunlar okunmaz.'
    }));
    w.appendChild(msgAlani());
    var secici = h('input', { type: 'file', id: 'slDosya', multiple: '', accept: '.xls,.xlsx,.csv,.txt,.json', class: 'sl-gizli', 'aria-label': 'Sınıf listesi dosyaları' });
    var alan = h('div', { class: 'sl-birak', id: 'slBirak', tabindex: '0', role: 'button' }, [
      h('strong', { text: 'Dosyaları buraya sürükleyin' }),
      h('span', { text: ' ya da tıklayıp seçin (.xls, .xlsx, .csv, .txt, .json; birden çok dosya olabilir)' })
    ]);
    var tablo = h('div', { id: 'slTablo' });
    function yukle(dosyalar) {
      if (!dosyalar || !dosyalar.length) return;
      alan.classList.add('sl-mesgul');
      dosyalariOku(dosyalar, function () { alan.classList.remove('sl-mesgul'); ciz(); secici.value = ''; });
    }
    alan.addEventListener('click', function () { secici.click(); });
    alan.addEventListener('keydown', function (e) { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); secici.click(); } });
    alan.addEventListener('dragover', function (e) { e.preventDefault(); alan.classList.add('sl-ustunde'); });
    alan.addEventListener('dragleave', function () { alan.classList.remove('sl-ustunde'); });
    alan.addEventListener('drop', function (e) {
      e.preventDefault();
      alan.classList.remove('sl-ustunde');
      yukle(e.dataTransfer && e.dataTransfer.files);
    });
    secici.addEventListener('change', function () { yukle(secici.files); });
    w.appendChild(alan);
    w.appendChild(secici);
    w.appendChild(h('details', { class: 'sl-yardim' }, [
      h('summary', { text: 'Tirsa Zurevazı’ndan listeleri aktarma (3 adım)' }),
      h('ol', {}, YARDIM.map(function (s) { return h('li', { text: s }); }))
    ]));
    w.appendChild(tablo);

    function ciz() {
      while (tablo.firstChild) tablo.removeChild(tablo.firstChild);
      var d = durum(), anahtarlar = SL.siraliAnahtarlar(d);
      if (!anahtarlar.length) { tablo.appendChild(h('p', { class: 'bos', text: 'Henüz sınıf listesi yok.' })); return; }
      var govde = h('tbody');
      anahtarlar.forEach(function (k) {
        var ogr = SL.ogrencileri(d, k);
        var bekleyen = !SL.taninan(k);
        var goster = h('tr', { class: 'sl-ogrenciler', hidden: '' }, [h('td', { colspan: '4', text: ogr.map(function (o) { return (o.no + ' ' + o.ad).trim(); }).join(' · ') })]);
        var sinifHucre = [k];
        if (bekleyen) {
          var ad = h('input', { type: 'text', class: 'sl-ad', placeholder: 'ör. 9-A', 'aria-label': 'Sınıf adı' });
          ad.addEventListener('change', function () {
            var yeni = TirsaIce.sinifCoz(ad.value);
            if (!yeni) return;
            var s = durum();
            // The list may have moved already (a second change event as the field leaves the page).
            if (!Object.prototype.hasOwnProperty.call(s, k)) return;
            s[yeni] = { zaman: Date.now(), ogrenciler: SL.ogrencileri(s, k) };
            delete s[k];
            if (durumYaz(ANAHTAR, s)) { ciz(); msg(yeni + ' olarak kaydedildi.'); }
          });
          sinifHucre = [h('span', { text: 'Sınıf bulunamadı: ' + k.slice(1) }), ad];
        }
        govde.appendChild(h('tr', { class: bekleyen ? 'sl-bekleyen' : null, 'data-sinif': k }, [
          h('td', {}, sinifHucre),
          h('td', { text: String(ogr.length) }),
          h('td', { text: tarih(d[k].zaman) }),
          h('td', { class: 'sl-islem' }, [
            h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { goster.hidden = !goster.hidden; } } }, 'Göster'),
            ikiBasis('Sil', 'Emin misiniz?', 'sec tehlike kucuk', function () {
              var s = durum();
              delete s[k];
              if (durumYaz(ANAHTAR, s)) { ciz(); msg(k + ' listesi silindi.'); }
            })
          ])
        ]));
        govde.appendChild(goster);
      });
      tablo.appendChild(h('table', { class: 'sl-tablo' }, [
        h('thead', {}, h('tr', {}, ['Sınıf', 'Öğrenci', 'Güncelleme', ''].map(function (b) { return h('th', { text: b }); }))),
        govde
      ]));
      tablo.appendChild(h('div', { class: 'bar' }, [
        ikiBasis('Tüm listeleri sil', 'Emin misiniz? Tekrar tıklayın', 'sec tehlike', function () {
          if (durumSil(ANAHTAR)) { ciz(); msg('Tüm sınıf listeleri bu cihazdan silindi.'); }
        })
      ]));
    }
    ciz();
  }

  var STIL = '.sl-birak{display:block;padding:22px;margin:8px 0;text-align:center;border:2px dashed #c2410c;border-radius:14px;background:#fff;cursor:pointer}' +
    '.sl-birak.sl-ustunde{background:#fde3d3}.sl-birak.sl-mesgul{opacity:.6}.sl-gizli{display:none}' +
    '.sl-yardim{margin:8px 0}.sl-tablo{border-collapse:collapse;width:100%;background:#fff}' +
    '.sl-tablo th,.sl-tablo td{border:1px solid #f0d2c0;padding:6px 8px;text-align:left;vertical-align:top}' +
    '.sl-bekleyen td{background:#fff6e4}.sl-ad{max-width:120px;margin-left:8px}.sl-islem{white-space:nowrap}.sl-islem button{margin-right:6px}';

  if (typeof document !== 'undefined' && document.head) document.head.appendChild(h('style', { id: 'sl-stil', text: STIL }));

  EKRAN.siniflar = ekran;
  // Listed with the page's own screens, at start.
  var kayitlar = window.kendiKayitlar;
  window.kendiKayitlar = function () {
    try { return kayitlar.apply(this, arguments); } finally { TALA.ekle(KAYIT); }
  };
  var onceki = window.sel;
  window.sel = function (id) {
    var r = TALA.get(id);
    if (r && r.siniflar) { ozelEkran('siniflar', r); return; }
    return onceki.apply(this, arguments);
  };
})();
