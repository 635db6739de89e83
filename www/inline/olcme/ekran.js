  // ---- The library screen: three tabs drawn into the host's work area ----

  var BASLIK = 'Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi';
  var STIL = '.olc{max-width:980px}.olc .olc-sekmeler{display:flex;gap:6px;flex-wrap:wrap;margin:10px 0}' +
    '.olc .olc-sekmeler button[aria-selected="true"]{font-weight:700;text-decoration:underline}' +
    '.olc .olc-durum{color:#1b5e20;margin:6px 0;min-height:1.2em}.olc .olc-durum.err{color:#b3261e}' +
    '.olc .olc-kart{border:1px solid #e3d6cb;border-radius:10px;padding:10px 12px;margin:10px 0;background:#fff}' +
    '.olc .olc-cubuk{height:8px;background:#eee;border-radius:4px;overflow:hidden}.olc .olc-cubuk>div{height:100%;background:#2e7d32}' +
    '.olc .olc-etiket{display:inline-block;font-size:12px;border:1px solid #ccc;border-radius:10px;padding:0 8px;margin:2px 4px 2px 0}' +
    '.olc .olc-kucuk{font-size:12px;color:#555}.olc .olc-alinti{white-space:pre-wrap;margin:6px 0}' +
    '.olc textarea.olc-cikti{width:100%;min-height:340px;white-space:pre-wrap}.olc .olc-satir{display:flex;gap:8px;flex-wrap:wrap;align-items:center;margin:6px 0}';

  var ekran = null;

  function el(t, a, c) { return TALA.el(t, a, c); }
  function siniflar(bos) {
    var l = [el('option', { value: '' }, bos)];
    for (var i = 1; i <= 12; i++) l.push(el('option', { value: String(i) }, bos === 'Tüm sınıflar' ? i + '. sınıf' : String(i)));
    return l;
  }

  function durumGoster(metin, hata) {
    if (!ekran) return;
    ekran.durum.textContent = yazi(metin);
    ekran.durum.className = 'olc-durum' + (hata ? ' err' : '');
    ekran.durum.setAttribute('role', hata ? 'alert' : 'status');
  }

  function etiket(t) { return el('span', { class: 'olc-etiket' }, t); }

  function pdfBaglantisi(url) {
    // Only the official https address is offered; anything else in a stored record is not a link.
    if (!/^https:\/\/[^\s]+$/i.test(yazi(url))) return null;
    return el('a', { href: url, target: '_blank', rel: 'noopener noreferrer', class: 'btn sec' }, 'PDF’yi aç');
  }

  function silDugmesi(b) {
    return el('button', {
      type: 'button', class: 'sec', on: {
        click: function () {
          if (!g.confirm('Bu kitabı ve indeksini silmek istiyor musunuz?')) return;
          kitapSil(b).then(function () { return sekme('kitap'); }, function (e) { durumGoster(e.message, true); });
        }
      }
    }, 'Sil');
  }

  function hazirEtiketi(b) { return ornekMi(b) ? 'Örnek içerik' : hazirMi(b) ? 'Hazır yüklü' : 'Ek yükleme'; }

  // ---- Library tab ----

  function yuklemeKarti() {
    var baslik = el('input', { type: 'text', placeholder: 'Kitap adı (dosya adından otomatik doldurulur)', 'aria-label': 'Kitap adı' });
    var sinif = el('select', { 'aria-label': 'Sınıf' }, siniflar('Sınıf seçin'));
    var ders = el('input', { type: 'text', placeholder: 'Ders', 'aria-label': 'Ders' });
    var dosya = el('input', { type: 'file', accept: '.pdf,application/pdf', multiple: '', 'aria-label': 'PDF dosyaları' });
    var ilerleme = el('progress', { max: '100', value: '0', 'aria-label': 'Aktarım ilerlemesi' });
    var dugme = el('button', {
      type: 'button', on: {
        click: function () {
          var liste = Array.prototype.slice.call(dosya.files || []);
          if (!liste.length) { durumGoster('En az bir PDF seçin.', true); return; }
          dugme.disabled = true;
          ilerleme.value = 0;
          pdfleriAktar(liste, { baslik: baslik.value, sinif: sinif.value, ders: ders.value }, function (y) { ilerleme.value = y; })
            .then(function (r) {
              dugme.disabled = false;
              ilerleme.value = 100;
              var m = r.tamam + ' kitap aktarıldı.' + (r.hatalar.length ? ' Aktarılamayan: ' + r.hatalar.join('; ') : '');
              return sekme('kitap').then(function () { durumGoster(m, r.tamam === 0); });
            });
        }
      }
    }, 'PDF’leri aktar');
    return el('div', { class: 'olc-kart' }, [
      el('h3', { text: 'Ek kılavuz PDF’si ekle (isteğe bağlı)' }),
      el('div', { class: 'olc-satir' }, [baslik, sinif, ders]),
      el('div', { class: 'olc-satir' }, [dosya, dugme]),
      ilerleme
    ]);
  }

  function kitapKarti(b) {
    var eylem = el('div', { class: 'olc-satir' }, [
      el('button', { type: 'button', class: 'sec', on: { click: function () { ozetCiz(b); } } }, 'Özet'),
      pdfBaglantisi(b.url), silDugmesi(b)
    ]);
    return el('div', { class: 'olc-kart olc-kitap', 'data-id': b.id }, [
      el('strong', { text: b.title }), el('div', { class: 'olc-kucuk', text: kitapSatiri(b) }),
      el('div', {}, [etiket(hazirEtiketi(b)), etiket(b.status === 'image_only' ? 'Metin çıkarılamadı / tarama olabilir' : 'Metin indekslendi')]),
      eylem
    ]);
  }

  function kitaplikCiz(panel) {
    return hepsi('books').then(function (kitaplar) {
      var d = durum(kitaplar, hedefKitap, ornekYuklu);
      TALA.bosalt(panel);
      panel.appendChild(yuklemeKarti());
      panel.appendChild(el('div', { class: 'olc-kart' }, [
        el('h3', { text: 'Kütüphane durumu' }), el('p', { class: 'olc-ozet-durum', text: d.metin }),
        el('div', { class: 'olc-cubuk' }, el('div', { style: 'width:' + d.yuzde.toFixed(1) + '%' }))
      ]));
      panel.appendChild(el('h3', { text: 'Kitaplar' }));
      if (!kitaplar.length) {
        panel.appendChild(el('p', { text: 'Henüz kitap yok. Hazır indeks yüklenemediyse ODSGM PDF’lerini aşağıdan ekleyebilirsiniz.' }));
      }
      kitapSirala(kitaplar).forEach(function (b) { panel.appendChild(kitapKarti(b)); });
      return d.metin;
    });
  }

  function ozetCiz(b) {
    var panel = ekran.panel;
    TALA.bosalt(panel);
    panel.appendChild(el('button', { type: 'button', class: 'sec', on: { click: function () { sekme('kitap'); } } }, '← Kitaplar'));
    panel.appendChild(el('div', { class: 'olc-kart' }, [
      el('h3', { text: b.title }), el('div', { class: 'olc-kucuk', text: kitapSatiri(b) }),
      etiket(hazirMi(b) ? (ornekMi(b) ? 'Örnek içerik' : 'Hazır yüklü · ODSGM') : 'Ek yükleme'),
      el('div', { class: 'olc-satir' }, [pdfBaglantisi(b.url), silDugmesi(b)])
    ]));
    var kart = el('div', { class: 'olc-kart' }, el('h3', { text: 'Özet' }));
    var ogeler = b.summary && Array.isArray(b.summary.items) ? b.summary.items : [];
    if (!hazirMi(b)) {
      kart.appendChild(el('p', { text: 'Elle yüklenen kitaplarda özet çıkarılmadı. Arama sekmesinden sayfa metinlerinde arama yapabilirsiniz.' }));
    } else if (!ogeler.length) {
      kart.appendChild(el('p', { text: 'Bu kılavuz için çıkarılmış etkinlik özeti yok.' }));
    } else {
      kart.appendChild(el('p', { class: 'olc-kucuk', text: 'Özet, kitabın kendi metninden alınmıştır: ' + ogeler.length + ' etkinlik.' }));
      ogeler.forEach(function (o) {
        kart.appendChild(el('div', { class: 'olc-oge' }, [
          el('strong', { text: yazi(o.n) + '. ' + yazi(o.name) }), ' ', etiket('Sayfa ' + yazi(o.page)),
          o.theme ? etiket(yazi(o.theme)) : null,
          (Array.isArray(o.outcomes) ? o.outcomes : []).map(function (k) { return el('div', { class: 'olc-kucuk', text: yazi(k) }); })
        ]));
      });
    }
    panel.appendChild(kart);
  }

  // ---- Search tab ----

  function aramaCiz(panel) {
    var sorgu = el('input', { type: 'search', placeholder: 'Örn. biçimlendirici değerlendirme, ışık ve gölge', 'aria-label': 'Aranacak sözcükler' });
    var sinif = el('select', { 'aria-label': 'Sınıf filtresi' }, siniflar('Tüm sınıflar'));
    var sonuc = el('div', { class: 'olc-sonuclar' });
    function calistir() {
      var r = null;
      return icerik().then(function (v) {
        r = ara(v.kitaplar, v.sayfalar, sorgu.value, sinif.value);
        TALA.bosalt(sonuc);
        if (r.hata) { durumGoster(r.hata, true); return; }
        durumGoster(r.sonuclar.length + ' sayfada eşleşme bulundu.');
        if (!r.sonuclar.length) { sonuc.appendChild(el('p', { text: 'Eşleşme bulunamadı.' })); return; }
        r.sonuclar.slice(0, 40).forEach(function (s) {
          var b = s.kitap;
          sonuc.appendChild(el('div', { class: 'olc-kart olc-sonuc' }, [
            el('strong', { text: b.title }),
            el('div', {}, [etiket(yazi(b.grade) ? b.grade + '. sınıf' : 'Sınıf belirtilmedi'),
              etiket(yazi(b.course) || 'Ders belirtilmedi'), etiket('Sayfa ' + s.sayfa.page)]),
            el('div', { class: 'olc-alinti', text: alinti(s.sayfa.text, r.kelimeler) }),
            el('div', { class: 'olc-kucuk', text: 'Kaynak: ' + b.title + ', s. ' + s.sayfa.page })
          ]));
        });
      }).catch(function (e) { durumGoster(e.message, true); });
    }
    icerik().catch(function () {});
    sorgu.addEventListener('keydown', function (e) { if (e.key === 'Enter') { e.preventDefault(); calistir(); } });
    TALA.bosalt(panel);
    panel.appendChild(el('h3', { text: 'Kılavuzlarda ara' }));
    panel.appendChild(el('div', { class: 'olc-satir' }, [sorgu, sinif, el('button', { type: 'button', on: { click: calistir } }, 'Ara')]));
    panel.appendChild(sonuc);
    return Promise.resolve();
  }

  // ---- Outline tab ----

  function taslakCiz(panel) {
    var sinif = el('select', { 'aria-label': 'Sınıf' }, siniflar('Sınıf seçin'));
    var ders = el('input', { type: 'text', placeholder: 'Ders', 'aria-label': 'Ders' });
    var konu = el('input', { type: 'text', placeholder: 'Konu veya öğrenme çıktısı', 'aria-label': 'Konu veya öğrenme çıktısı' });
    var tur = el('select', { 'aria-label': 'İçerik türü' }, TURLER.map(function (t) { return el('option', { value: t }, t); }));
    var cikti = el('textarea', { class: 'olc-cikti', readonly: '', 'aria-label': 'Taslak metni' });
    function olustur() {
      return icerik().then(function (v) {
        var r = taslak({ sinif: sinif.value, ders: ders.value, konu: konu.value, tur: tur.value }, v.kitaplar, v.sayfalar);
        if (r.hata) { durumGoster(r.hata, true); cikti.value = ''; return; }
        cikti.value = r.metin;
        durumGoster(r.eslesme ? r.eslesme + ' kaynak sayfa eşleşti.' : 'Kılavuzlarda eşleşen sayfa bulunamadı.');
      }).catch(function (e) { cikti.value = 'Taslak oluşturulamadı: ' + e.message; });
    }
    TALA.bosalt(panel);
    panel.appendChild(el('h3', { text: 'Etkinlik / ölçme aracı taslağı' }));
    panel.appendChild(el('div', { class: 'olc-satir' }, [sinif, ders, konu, tur,
      el('button', { type: 'button', on: { click: olustur } }, 'Taslak oluştur')]));
    panel.appendChild(cikti);
    return Promise.resolve();
  }

  var SEKMELER = [['kitap', 'Kitaplarım', kitaplikCiz], ['ara', 'Kaynaklarda Ara', aramaCiz], ['taslak', 'Etkinlik / Ölçme Aracı', taslakCiz]];

  // Opens a tab; the library tab's status line goes to the status line.
  function sekme(ad) {
    if (!ekran) return Promise.resolve();
    var s = SEKMELER.filter(function (x) { return x[0] === ad; })[0] || SEKMELER[0];
    ekran.dugmeler.forEach(function (d) { d.setAttribute('aria-selected', String(d.getAttribute('data-sekme') === s[0])); });
    return s[2](ekran.panel).then(function (m) {
      if (s[0] === 'kitap' && m) durumGoster(m);
    }, function (e) { durumGoster(e.message, true); });
  }

  function ekranKur(alan) {
    TALA.stilEkle('olc-stil', STIL);
    var durumSatiri = el('div', { class: 'olc-durum', role: 'status', 'aria-live': 'polite' });
    var panel = el('div', { class: 'olc-panel' });
    var dugmeler = SEKMELER.map(function (s) {
      return el('button', { type: 'button', class: 'sec', role: 'tab', 'data-sekme': s[0], on: { click: function () { sekme(s[0]); } } }, s[1]);
    });
    TALA.bosalt(alan);
    alan.appendChild(el('div', { class: 'olc' }, [
      el('h2', { text: BASLIK }),
      el('p', { text: 'Sınıf içi ölçme kılavuzları çevrimdışı olarak bu bilgisayarda açılır; kendi PDF kılavuzlarınızı da ekleyebilirsiniz.' }),
      el('p', { class: 'olc-kucuk', text: 'Metinler yalnızca bu tarayıcının IndexedDB deposunda tutulur, hiçbir dış hizmete gönderilmez. Özetler kitapların kendi metnidir; “PDF’yi aç” resmî adresi yeni sekmede açar.' }),
      durumSatiri, el('div', { class: 'olc-sekmeler', role: 'tablist' }, dugmeler), panel
    ]));
    ekran = { durum: durumSatiri, panel: panel, dugmeler: dugmeler };
  }

  // The host's work area, with the host's current selection set to the library.
  function hostAlani() {
    if (panelMi()) {
      try { g.cur = 'olcme_kutuphane'; } catch (e) { /* the panel keeps its own */ }
      var pw = g.document.getElementById('work') || g.document.querySelector('main');
      if (pw) return pw;
    } else if (typeof g.isAlani === 'function' && g.document.getElementById('work')) {
      g.cur = { id: TALA_ID, baslik: 'Ölçme ve Değerlendirme Kütüphanesi', kat: 'Ölçme ve Değerlendirme', alan: [], olcmeKutuphane: true };
      if (typeof g.land === 'function') g.land(false);
      if (typeof g.yanIsaretle === 'function') g.yanIsaretle(TALA_ID);
      var w = g.isAlani();
      if (typeof g.ekranaGec === 'function') g.ekranaGec();
      return w;
    }
    var kendi = g.document.getElementById('olcme-alan');
    if (!kendi) { kendi = el('main', { id: 'olcme-alan' }); g.document.body.appendChild(kendi); }
    return kendi;
  }

  function ac(alan) {
    ekranKur(alan && alan.nodeType === 1 ? alan : hostAlani());
    var benim = ekran;
    durumGoster('ODSGM kılavuzları yükleniyor…');
    return ensureSeed(function () { if (ekran === benim) durumGoster('ODSGM kılavuzları kaydediliyor…'); }).then(function () {
      if (ekran === benim) return sekme('kitap');
    }, function (e) {
      if (ekran !== benim) return;
      return sekme('kitap').then(function () {
        durumGoster('Hazır kılavuzlar yüklenemedi: ' + e.message + ' Elle PDF ekleyebilirsiniz.', true);
      });
    });
  }
