// "Karne Görüşü": the screen of the report-card comments, its stored state (tala_karne_gorus_v1)
// and its record in the strip. Nothing leaves the machine: the outside tool gets only the prompt the
// teacher copies, without names or numbers.
(function () {
  'use strict';

  var ANAHTAR = 'tala_karne_gorus_v1';
  var KAYIT = { id: 'kg_gorus', kat: 'Tirsa', baslik: 'Karne Görüşü', kaynak: '', alan: [], karne: true };
  var XLSX_TURU = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

  function yazi(v) { return typeof v === 'string' ? v : (typeof v === 'number' ? String(v) : ''); }

  // Stored state with every field in its shape; anything unreadable starts empty.
  function durum() {
    var d = durumOku(ANAHTAR, 'obje') || {};
    var toplu = d.seciliToplu && typeof d.seciliToplu === 'object' ? d.seciliToplu : {};
    var st = {
      sinif: yazi(d.sinif), ders: yazi(d.ders), donem: yazi(d.donem) || TALA.donem(),
      listeMetin: yazi(d.listeMetin), yapistirAI: yazi(d.yapistirAI), seciliToplu: {}, ogrenciler: []
    };
    KG.OLCUTLER.forEach(function (c) { st.seciliToplu[c[0]] = KG.duzeyMi(toplu[c[0]]) ? toplu[c[0]] : ''; });
    (Array.isArray(d.ogrenciler) ? d.ogrenciler : []).forEach(function (o) {
      if (!o || typeof o !== 'object') return;
      var s = { sira: st.ogrenciler.length + 1, no: yazi(o.no), ad: yazi(o.ad), gorus: yazi(o.gorus), sec: o.sec === true };
      KG.OLCUTLER.forEach(function (c) { s[c[0]] = KG.duzeyMi(o[c[0]]) ? o[c[0]] : ''; });
      st.ogrenciler.push(s);
    });
    return st;
  }

  // Messages of this screen stay 7 seconds.
  function mesaj(metin, hata) {
    msg(metin, hata);
    var m = document.getElementById('msg');
    clearTimeout(msgSaat);
    if (m) msgSaat = setTimeout(function () { m.hidden = true; }, 7000);
  }

  function kopyala(metin, tamam) {
    function eski() {
      var t = h('textarea', { class: 'kg-gizli', 'aria-hidden': 'true' });
      t.value = metin;
      document.body.appendChild(t);
      t.select();
      var ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      t.parentNode.removeChild(t);
      if (ok) mesaj(tamam); else mesaj('Kopyalanamadı.', true);
    }
    if (navigator.clipboard && typeof navigator.clipboard.writeText === 'function') {
      navigator.clipboard.writeText(metin).then(function () { mesaj(tamam); }, eski);
    } else eski();
  }

  function sayac(el, n) {
    el.textContent = n + ' / ' + KG.SINIR;
    el.className = 'kg-sayac' + (n > KG.SINIR ? ' kg-hata' : n >= 200 ? ' kg-uyari' : '');
    if (n > KG.SINIR) el.title = 'e-Okul karakter sınırını aşıyor olabilir'; else el.removeAttribute('title');
  }

  function duzeySec(deger, bos, etiket, degisti) {
    var s = h('select', { 'aria-label': etiket }, [h('option', { value: '' }, bos)].concat(KG.DUZEYLER.map(function (d) {
      return h('option', { value: d[0] }, d[1]);
    })));
    s.value = deger || '';
    s.addEventListener('change', function () { degisti(s.value); });
    return s;
  }

  function dosyaBayt(f) { return f.arrayBuffer().then(function (b) { return new Uint8Array(b); }); }

  function ekran(r, w) {
    var st = durum();
    function kaydet() { return durumYaz(ANAHTAR, st); }

    w.appendChild(h('h2', { text: 'Karne Görüşü' }));
    w.appendChild(h('p', {
      class: 'aciklama',
      text: 'Sınıf listenizi alın, her öğrenciyi dört ölçütte değerlendirin; görüşler bu bilgisayarda yazılır ya da adsız bir komutla dilediğiniz araca yazdırılır. e-Okul görüş alanı yaklaşık 250 karakter alır.'
    }));
    w.appendChild(msgAlani());

    // 1. The list.
    var dosya = h('input', { type: 'file', id: 'kgDosya', accept: '.xlsx,.xls,.ods,.csv,.txt', 'aria-label': 'Liste dosyası' });
    function alan(ad, etiket, ph) {
      var i = h('input', { type: 'text', name: ad, value: st[ad], placeholder: ph || null });
      i.addEventListener('input', function () { st[ad] = i.value; kaydet(); komutYenile(); });
      return h('label', { class: 'alan' }, [etiket, i]);
    }
    var liste = h('textarea', { id: 'kgListe', rows: 6, placeholder: 'Her satıra bir öğrenci: 101 Ayşe Yılmaz ya da e-Okul’dan kopyalanan tablo' });
    liste.value = st.listeMetin;
    liste.addEventListener('input', function () { st.listeMetin = liste.value; kaydet(); });

    function al(yeni) {
      st.ogrenciler = KG.birlestir(st.ogrenciler, yeni);
      if (kaydet()) { ciz(); mesaj(yeni.length + ' öğrenci alındı.'); }
    }
    dosya.addEventListener('change', function () {
      var f = dosya.files && dosya.files[0];
      if (!f) return;
      var metinMi = /\.(csv|txt)$/i.test(f.name);
      dosyaBayt(f).then(function (bayt) {
        if (metinMi) {
          try { al(KG.tabloCoz(KG.bol(TALA.metinCoz(bayt)))); } catch (e) { mesaj(e.message, true); }
          return;
        }
        return TALA.xlsxYukle(true).then(function (X) {
          var sayfalar;
          try { sayfalar = TALA.tabloOku(X, bayt, false); } catch (e) { throw new Error('Dosya okunamadı: ' + (e && e.message || 'biçim tanınmadı')); }
          try { al(KG.sayfalardan(sayfalar)); } catch (e) { mesaj(e.message, true); }
        });
      }).catch(function (e) {
        var m = (e && e.message) || '';
        mesaj(m.indexOf('Dosya okunamadı') === 0 ? m : 'Dosya okunamadı: ' + (m || 'bilinmeyen hata'), true);
      }).then(function () { dosya.value = ''; });
    });

    w.appendChild(h('section', { class: 'kg-bolum' }, [
      h('h3', { text: '1. Öğrenci listesi' }),
      h('div', { class: 'form' }, [
        h('label', { class: 'alan' }, ['Dosyadan al (.xlsx, .xls, .ods, .csv, .txt)', dosya]),
        alan('sinif', 'Sınıf (isteğe bağlı)', 'ör. 7-A'),
        alan('ders', 'Ders (isteğe bağlı)', 'ör. Türkçe'),
        alan('donem', 'Dönem', ''),
        h('label', { class: 'alan genis' }, ['Listeyi yapıştırın', liste])
      ]),
      h('div', { class: 'bar' }, [
        h('button', {
          type: 'button', id: 'kgAl', on: {
            click: function () {
              try { al(KG.tabloCoz(KG.bol(liste.value))); } catch (e) { mesaj(e.message, true); }
            }
          }
        }, 'Listeyi al'),
        h('button', {
          type: 'button', id: 'kgTemizle', class: 'sec tehlike', on: {
            click: function () {
              if (!window.confirm('Öğrenci listesi ve görüşler bu cihazdan silinsin mi?')) return;
              st.ogrenciler = [];
              st.listeMetin = '';
              liste.value = '';
              if (kaydet()) { ciz(); mesaj('Liste temizlendi.'); }
            }
          }
        }, 'Listeyi temizle')
      ])
    ]));

    var govde = h('div', { id: 'kgGovde' });
    w.appendChild(govde);
    var komutAlani = null;
    function komutYenile() { if (komutAlani) komutAlani.value = KG.komut(st); }

    // Sections 2 to 4, redrawn from the state.
    function ciz() {
      while (govde.firstChild) govde.removeChild(govde.firstChild);
      komutAlani = null;
      if (!st.ogrenciler.length) {
        govde.appendChild(h('p', { class: 'bos', text: 'Ölçütler, görüş üretimi ve aktarma, liste alındıktan sonra görünür.' }));
        return;
      }
      govde.appendChild(olcutler());
      govde.appendChild(uretim());
      govde.appendChild(duzenle());
    }

    function olcutler() {
      var kutular = [];
      var toplu = KG.OLCUTLER.map(function (c) {
        return h('label', { class: 'kg-toplu' }, [c[1], duzeySec(st.seciliToplu[c[0]], '— değiştirme —', c[1] + ' (toplu)', function (v) {
          st.seciliToplu[c[0]] = v; kaydet();
        })]);
      });
      function hepsi(v) { st.ogrenciler.forEach(function (o) { o.sec = v; }); kutular.forEach(function (k) { k.checked = v; }); kaydet(); }
      var satirlar = st.ogrenciler.map(function (o) {
        var k = h('input', { type: 'checkbox', 'aria-label': o.ad + ' seç' });
        k.checked = o.sec;
        k.addEventListener('change', function () { o.sec = k.checked; kaydet(); });
        kutular.push(k);
        return h('tr', {}, [h('td', {}, k), h('td', { text: String(o.sira) }), h('td', { text: o.no }), h('td', { text: o.ad })]
          .concat(KG.OLCUTLER.map(function (c) {
            return h('td', {}, duzeySec(o[c[0]], '—', o.ad + ': ' + c[1], function (v) { o[c[0]] = v; kaydet(); komutYenile(); }));
          })));
      });
      return h('section', { class: 'kg-bolum' }, [
        h('h3', { text: '2. Ölçütler' }),
        h('div', { class: 'bar kg-toplu-bar' }, [
          h('button', { type: 'button', class: 'sec', on: { click: function () { hepsi(true); } } }, 'Tümünü seç'),
          h('button', { type: 'button', class: 'sec', on: { click: function () { hepsi(false); } } }, 'Seçimi kaldır')
        ].concat(toplu, [
          h('button', {
            type: 'button', id: 'kgUygula', on: {
              click: function () {
                var secili = st.ogrenciler.filter(function (o) { return o.sec; });
                var hedef = secili.length ? secili : st.ogrenciler;
                var ol = KG.OLCUTLER.filter(function (c) { return st.seciliToplu[c[0]]; });
                if (!ol.length) { mesaj('Önce uygulanacak ölçüt düzeyini seçin.', true); return; }
                hedef.forEach(function (o) { ol.forEach(function (c) { o[c[0]] = st.seciliToplu[c[0]]; }); });
                if (kaydet()) {
                  ciz();
                  mesaj(secili.length ? 'Seçilen ' + secili.length + ' öğrenciye ölçüt uygulandı.' : 'Tüm' + ' öğrenciye ölçüt uygulandı.');
                }
              }
            }
          }, 'Tümüne / seçilenlere uygula')
        ])),
        h('div', { class: 'kg-kaydir' }, h('table', { class: 'kg-tablo', id: 'kgOlcut' }, [
          h('thead', {}, h('tr', {}, ['', 'Sıra', 'No', 'Ad Soyad'].concat(KG.OLCUTLER.map(function (c) { return c[1]; }))
            .map(function (b) { return h('th', { text: b }); }))),
          h('tbody', {}, satirlar)
        ]))
      ]);
    }

    function uretim() {
      komutAlani = h('textarea', { id: 'kgKomut', readonly: '', rows: 8, 'aria-label': 'Komut' });
      komutYenile();
      var yanit = h('textarea', { id: 'kgYanit', rows: 6, placeholder: 'Aracın yanıtını buraya yapıştırın (JSON ya da “Sıra 1: …” satırları)', 'aria-label': 'Yanıt' });
      yanit.value = st.yapistirAI;
      yanit.addEventListener('input', function () { st.yapistirAI = yanit.value; kaydet(); });
      return h('section', { class: 'kg-bolum' }, [
        h('h3', { text: '3. Görüş üret' }),
        h('div', { class: 'bar' }, [h('button', {
          type: 'button', id: 'kgUret', on: {
            click: function () {
              var r = KG.uret(st.ogrenciler, Math.random);
              if (!r.yazilan) { mesaj('Üretim için en az bir öğrencide ölçüt seçin.', true); return; }
              if (kaydet()) {
                ciz();
                mesaj(r.yazilan + ' öğrenci için yerel görüş yazıldı' + (r.atlanan ? ' (' + r.atlanan + ' öğrenci ölçütsüz atlandı)' : '') + '.');
              }
            }
          }
        }, 'Yerelde üret')]),
        h('p', { class: 'not', text: 'Dilerseniz aşağıdaki komutu kendi seçtiğiniz bir metin aracına verin; komutta ad ve okul numarası yoktur.' }),
        komutAlani,
        h('div', { class: 'bar' }, [h('button', {
          type: 'button', id: 'kgKomutKopyala', class: 'sec', on: {
            click: function () { kopyala(komutAlani.value, 'Komut kopyalandı. Ad ve numara komutta yoktur.'); }
          }
        }, 'Komutu kopyala')]),
        yanit,
        h('div', { class: 'bar' }, [h('button', {
          type: 'button', id: 'kgYanitEkle', on: {
            click: function () {
              var n;
              try { n = KG.yanitUygula(st.ogrenciler, KG.yanitOku(yanit.value)); } catch (e) { mesaj(e.message, true); return; }
              if (kaydet()) { ciz(); mesaj(n + ' görüş sıra numarasıyla eşleştirildi; ad yerelde eklendi.'); }
            }
          }
        }, 'Yanıtı ayır ve ekle')])
      ]);
    }

    function duzenle() {
      var satirlar = st.ogrenciler.map(function (o) {
        var s = h('span', { class: 'kg-sayac' });
        var t = h('textarea', { rows: 3, 'aria-label': o.ad + ' görüşü' });
        t.value = o.gorus;
        sayac(s, o.gorus.length);
        t.addEventListener('input', function () { o.gorus = t.value; sayac(s, t.value.length); kaydet(); });
        return h('tr', {}, [
          h('td', { text: o.no }), h('td', { text: o.ad }), h('td', { class: 'kg-gorus' }, t), h('td', {}, s),
          h('td', {}, h('button', {
            type: 'button', class: 'sec kucuk', on: { click: function () { kopyala(o.gorus, o.ad + ' görüşü kopyalandı.'); } }
          }, 'Kopyala'))
        ]);
      });
      return h('section', { class: 'kg-bolum' }, [
        h('h3', { text: '4. Düzenle ve aktar' }),
        h('div', { class: 'kg-kaydir' }, h('table', { class: 'kg-tablo', id: 'kgGorusler' }, [
          h('thead', {}, h('tr', {}, ['No', 'Ad Soyad', 'Görüş', 'Karakter', ''].map(function (b) { return h('th', { text: b }); }))),
          h('tbody', {}, satirlar)
        ])),
        h('div', { class: 'bar' }, [h('button', { type: 'button', id: 'kgExcel', on: { click: disaAktar } }, 'Tümünü Excel’e indir')])
      ]);
    }

    function disaAktar() {
      if (!st.ogrenciler.length) { mesaj('Liste boş.', true); return; }
      var rows = KG.satirlar(st.ogrenciler);
      TALA.xlsxYukle(false).then(function (X) {
        try {
          var ws = X.utils.aoa_to_sheet(rows);
          ws['!cols'] = [6, 10, 26, 12, 14, 20, 14, 90, 10].map(function (n) { return { wch: n }; });
          var wb = X.utils.book_new();
          X.utils.book_append_sheet(wb, ws, 'Karne Görüşü');
          indir(new Uint8Array(X.write(wb, { type: 'array', bookType: 'xlsx' })), 'Karne_Gorusu.xlsx', XLSX_TURU);
          mesaj('Excel dosyası indirildi: Karne_Gorusu.xlsx');
        } catch (e) { mesaj('İndirilemedi: ' + ((e && e.message) || 'bilinmeyen hata'), true); }
      }, function () {
        try {
          indir(KG.csv(rows), 'Karne_Gorusu.csv', 'text/csv;charset=utf-8');
          mesaj('Excel kütüphanesi yüklenemedi; liste Karne_Gorusu.csv olarak indirildi.');
        } catch (e) { mesaj('İndirilemedi: ' + ((e && e.message) || 'bilinmeyen hata'), true); }
      });
    }

    ciz();
  }

  var STIL = '.kg-bolum{margin:14px 0}.kg-bolum h3{margin:12px 0 6px}.kg-kaydir{overflow-x:auto}' +
    '.kg-tablo{border-collapse:collapse;width:100%;background:#fff}' +
    '.kg-tablo th,.kg-tablo td{border:1px solid #f0d2c0;padding:4px 6px;text-align:left;vertical-align:top}' +
    '.kg-tablo select{min-width:110px}.kg-gorus{min-width:320px}.kg-gorus textarea{min-height:64px}' +
    '.kg-toplu{display:flex;flex-direction:column;font-size:13px;font-weight:600}.kg-toplu-bar{align-items:flex-end}' +
    '.kg-sayac{white-space:nowrap;font-variant-numeric:tabular-nums}.kg-uyari{color:#b45309;font-weight:600}' +
    '.kg-hata{color:#b91c1c;font-weight:700}.kg-gizli{position:fixed;left:-9999px;top:0;opacity:0}' +
    '#kgKomut{background:#fffaf6;font-size:14px}';

  if (typeof document !== 'undefined' && document.head) document.head.appendChild(h('style', { id: 'kg-stil', text: STIL }));

  EKRAN.karne = ekran;
  // Listed with the page's own screens, at start: before the first record of its category.
  var kayitlar = window.kendiKayitlar;
  window.kendiKayitlar = function () {
    try { return kayitlar.apply(this, arguments); } finally {
      var T = TALA.T, yer = -1;
      for (var i = 0; i < T.length; i++) if (T[i] && T[i].kat === 'Tirsa') { yer = i; break; }
      if (!TALA.get(KAYIT.id)) { if (yer < 0) T.push(KAYIT); else T.splice(yer, 0, KAYIT); }
    }
  };
  var onceki = window.sel;
  window.sel = function (id) {
    var r = TALA.get(id);
    if (r && r.karne) { ozelEkran('karne', r); return; }
    return onceki.apply(this, arguments);
  };
})();
