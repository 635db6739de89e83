// Screens of the own documents (OZ): the +/− bar under a sidebar category with its add panel and
// removal mode, the undo notice, new categories, hidden templates, backup and restore, and the
// document screen (sample file, blank document, similar document). Texts reach the page as text nodes.
(function () {
  'use strict';
  if (typeof OZ === 'undefined') return;

  var cfg = null;
  var acikEkle = '';   // category whose add panel is open
  var silKat = '';     // category in removal mode
  var gizliAcik = false;
  var yeniKatAcik = false;
  var bildirim = null; // the undo notice on screen: {el, saat, son}

  var STIL = '.oz-bar{display:flex;gap:6px;flex-wrap:wrap;margin:4px 0 8px}.oz-bar button,.oz-sil{font-size:.85em}' +
    '.oz-panel{border:1px solid #ccc;padding:8px;margin:6px 0;background:#fafafa;color:#000}.oz-panel label{display:block;margin:4px 0}' +
    '.oz-panel input[type=text],.oz-panel textarea{width:100%;box-sizing:border-box}.oz-etiket{font-size:.75em;background:#e7f0ff;color:#123;border-radius:8px;padding:0 6px;margin-left:4px}' +
    '#oz-snack{position:fixed;left:50%;bottom:16px;transform:translateX(-50%);background:#222;color:#fff;padding:8px 14px;border-radius:6px;z-index:50;display:flex;gap:12px;align-items:center}' +
    '#oz-snack button{background:#fff;color:#000}.oz-sekmeler{display:flex;gap:4px;margin:10px 0}.oz-sekmeler button[aria-selected=true]{font-weight:bold;text-decoration:underline}' +
    '.oz-not{font-size:.85em;color:#555}';

  function el(tag, attrs, kids) { return TALA.el(tag, attrs, kids); }
  function mesaj(t, hata) { if (cfg && typeof cfg.msg === 'function') cfg.msg(t, hata); }
  function tirnak(s) { return '“' + s + '”'; }
  function durum() { return OZ.durumOku(cfg ? cfg.get() : null); }
  function kaydet(st) { return cfg ? cfg.set(st) !== false : false; }
  function yenile() { if (cfg && typeof cfg.refresh === 'function') cfg.refresh(); }
  function taslakAnahtari(id) { return (OZ.app || 'tala') + '_ozb_' + id; }
  function taslakSil(id) { if (typeof durumSil === 'function') durumSil(taslakAnahtari(id)); }
  function belgeyiAc(id) {
    if (cfg && typeof cfg.open === 'function') cfg.open(id);
    else if (typeof cagir === 'function' && typeof TALA.get === 'function' && TALA.get('oz_' + id)) cagir('sel', 'oz_' + id);
  }
  function kayitBasligi(id) {
    var r = typeof TALA.get === 'function' ? TALA.get(id) : null;
    return r && r.baslik ? r.baslik : id;
  }

  OZ.init = function (c) {
    cfg = c || {};
    OZ.app = String(cfg.app || 'tala');
    TALA.stilEkle('oz-stil', STIL);
    if (typeof OZ.supur === 'function' && typeof indexedDB !== 'undefined') OZ.supur().catch(function (e) { if (window.console) console.warn(e); });
  };
  OZ.st = function () { return durum(); };
  OZ.katlar = function () { return durum().kats; };
  OZ.liste = function () { return durum().items; };
  OZ.item = function (id) { return durum().items.filter(function (x) { return x.id === id; })[0] || null; };

  // ---- undo notice ----

  function bildirimBitir(calistir) {
    var b = bildirim;
    if (!b) return;
    bildirim = null;
    clearTimeout(b.saat);
    if (b.el.parentNode) b.el.parentNode.removeChild(b.el);
    if (calistir && typeof b.son === 'function') {
      try { b.son(); } catch (e) { if (window.console) console.error(e); }
    }
  }
  OZ.snack = function (metin, geriAl, son) {
    bildirimBitir(true);
    var kutu = el('div', { id: 'oz-snack', role: 'status', class: 'noprint' }, [el('span', { text: metin })]);
    var b = { el: kutu, son: son, saat: null };
    if (typeof geriAl === 'function') {
      kutu.appendChild(el('button', { type: 'button', on: { click: function () {
        if (bildirim !== b) return;
        bildirimBitir(false);
        geriAl();
      } } }, 'Geri al'));
    }
    b.saat = setTimeout(function () { if (bildirim === b) bildirimBitir(true); }, 7000);
    bildirim = b;
    document.body.appendChild(kutu);
  };

  // ---- removals ----

  function sonSil(liste) {
    liste.forEach(function (it) {
      if (it.dosya && typeof OZ.dosyaSil === 'function') OZ.dosyaSil(it.dosya.fid).catch(function () {});
      taslakSil(it.id);
      if (cfg && typeof cfg.onDelete === 'function') cfg.onDelete(it);
    });
  }
  function belgeSil(id) {
    var st = durum(), i = -1;
    st.items.forEach(function (x, n) { if (x.id === id) i = n; });
    if (i < 0) return;
    var it = st.items.splice(i, 1)[0];
    if (!kaydet(st)) return;
    yenile();
    OZ.snack(tirnak(it.baslik) + ' silindi.', function () {
      var s = durum();
      if (!s.items.some(function (x) { return x.id === it.id; })) s.items.splice(Math.min(i, s.items.length), 0, it);
      kaydet(s);
      yenile();
    }, function () { sonSil([it]); });
  }
  function sablonGizle(id) {
    if (!cfg || typeof cfg.hide !== 'function') return;
    if (cfg.hide(id, true) === false) return;
    yenile();
    var ad = kayitBasligi(id);
    OZ.snack(tirnak(ad) + ' gizlendi.', function () { cfg.hide(id, false); yenile(); });
  }
  function katSil(kat) {
    var st = durum(), i = st.kats.indexOf(kat);
    if (i < 0) return;
    var yerler = [];
    st.items.forEach(function (x, n) { if (x.kat === kat) yerler.push([n, x]); });
    st.kats.splice(i, 1);
    st.items = st.items.filter(function (x) { return x.kat !== kat; });
    if (!kaydet(st)) return;
    if (silKat === kat) silKat = '';
    yenile();
    var n = yerler.length;
    OZ.snack(tirnak(kat) + ' başlığı' + (n ? ' ve içindeki ' + n + ' belge' : '') + ' silindi.', function () {
      var s = durum();
      if (s.kats.indexOf(kat) < 0) s.kats.splice(Math.min(i, s.kats.length), 0, kat);
      yerler.forEach(function (y) {
        if (!s.items.some(function (x) { return x.id === y[1].id; })) s.items.splice(Math.min(y[0], s.items.length), 0, y[1]);
      });
      kaydet(s);
      yenile();
    }, function () { sonSil(yerler.map(function (y) { return y[1]; })); });
  }

  // ---- add panel ----

  function dosyaSakla(dosya) {
    var fid = 'f' + OZ.yeniId();
    var tur = OZ.turBul(dosya.name);
    return OZ.dosyaYaz(fid, dosya, dosya.name, tur).then(function () {
      return { fid: fid, ad: String(dosya.name).slice(0, 120), tur: tur, boyut: dosya.size };
    });
  }
  function eklePaneli(kat) {
    var ad = el('input', { type: 'text', maxlength: '120', class: 'oz-ad' });
    var aciklama = el('input', { type: 'text', class: 'oz-aciklama' });
    var dosya = el('input', { type: 'file', accept: '.pdf,.docx,.jpg,.jpeg,.png', class: 'oz-dosya' });
    var kaydetB = el('button', { type: 'button', class: 'oz-kaydet' }, 'Kaydet');
    var mesgul = false;
    kaydetB.addEventListener('click', function () {
      if (mesgul) return;
      var baslik = ad.value.trim().slice(0, 120);
      if (!baslik) { mesaj('Belgenin adını yazın.', true); ad.focus(); return; }
      var f = dosya.files && dosya.files[0];
      if (f) {
        var hata = OZ.dosyaHatasi(f.name, f.size);
        if (hata) { mesaj(hata, true); return; }
      }
      mesgul = true;
      // A pending removal becomes final now, as when a new notice is shown.
      bildirimBitir(true);
      (f ? dosyaSakla(f) : Promise.resolve(null)).then(function (d) {
        var it = OZ.belgeOku({ id: OZ.yeniId(), kat: kat, baslik: baslik, aciklama: aciklama.value.trim(), dosya: d, t: Date.now() });
        var st = durum();
        st.items.push(it);
        if (!kaydet(st)) {
          if (d) OZ.dosyaSil(d.fid).catch(function () {});
          mesgul = false;
          return;
        }
        acikEkle = '';
        yenile();
        mesaj(tirnak(baslik) + ' eklendi.');
        belgeyiAc(it.id);
        mesaj(tirnak(baslik) + ' eklendi.');
      }, function (e) {
        mesgul = false;
        mesaj('Dosya kaydedilemedi: ' + (e && e.message ? e.message : String(e)), true);
      });
    });
    return el('div', { class: 'oz-panel', 'data-kat': kat }, [
      el('label', null, ['Belgenin adı', ad]),
      el('label', null, ['Kısa açıklama (isteğe bağlı)', aciklama]),
      el('label', null, ['Örnek dosya (isteğe bağlı: PDF, Word, JPG, PNG)', dosya]),
      el('p', { class: 'oz-not', text: 'Dosya yalnızca bu cihazda saklanır; hiçbir yere gönderilmez.' }),
      kaydetB
    ]);
  }

  // The bar under a category of the sidebar; `ul` holds the category's entries.
  OZ.bas = function (ul, kat, o) {
    o = o || {};
    if (!ul || kat === 'Tüm Evraklar') return;
    var st = durum(), kendi = st.kats.indexOf(kat) >= 0, sil = silKat === kat;
    Array.prototype.forEach.call(ul.querySelectorAll('li > button[data-id]'), function (b) {
      var id = b.getAttribute('data-id'), li = b.parentNode;
      var oz = id.indexOf('oz_') === 0;
      if (oz) li.appendChild(el('span', { class: 'oz-etiket', text: 'sizin' }));
      if (!sil) return;
      li.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-sil', on: { click: function () {
        if (oz) belgeSil(id.slice(3)); else sablonGizle(id);
      } } }, oz ? 'Sil' : 'Gizle'));
    });
    if (o.ara) return;
    var bar = el('div', { class: 'oz-bar noprint' });
    bar.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-ekle', on: { click: function () {
      acikEkle = acikEkle === kat ? '' : kat;
      yenile();
    } } }, acikEkle === kat ? '× Kapat' : '+ Ekle'));
    bar.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-cikar', on: { click: function () {
      silKat = sil ? '' : kat;
      yenile();
    } } }, sil ? '✓ Bitti' : '− Çıkar'));
    if (sil && kendi) bar.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-katsil', on: { click: function () { katSil(kat); } } }, 'Başlığı sil'));
    var yer = ul.parentNode;
    var sonra = ul.nextSibling;
    yer.insertBefore(bar, sonra);
    if (sil) yer.insertBefore(el('p', { class: 'oz-not', text: 'Kendi belgeleriniz silinir (7 saniye içinde geri alınabilir); hazır şablonlar yalnızca gizlenir ve "Gizlenenler" bölümünden geri getirilir.' }), sonra);
    if (acikEkle === kat) yer.insertBefore(eklePaneli(kat), sonra);
  };

  // ---- below the category list ----

  function yeniKat(girdi) {
    var ad = girdi.value.replace(/\s+/g, ' ').trim().slice(0, 80);
    if (!ad) { mesaj('Başlık adını yazın.', true); return; }
    var st = durum();
    var k = TALA.kucuk(ad);
    if (st.kats.some(function (x) { return TALA.kucuk(x) === k; }) || (cfg && typeof cfg.mevcut === 'function' && cfg.mevcut(ad))) {
      mesaj('Bu adla bir başlık zaten var.', true);
      return;
    }
    st.kats.push(ad);
    if (!kaydet(st)) return;
    yeniKatAcik = false;
    acikEkle = ad;
    if (cfg && typeof cfg.openKat === 'function') cfg.openKat(ad);
    yenile();
    mesaj(tirnak(ad) + ' başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.');
  }

  OZ.alt = function (box, o) {
    o = o || {};
    if (!box || o.yer === 'ust') return;
    var kutu = el('div', { class: 'oz-altbolum noprint' });
    kutu.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-yenikat', on: { click: function () { yeniKatAcik = !yeniKatAcik; yenile(); } } },
      '+ Yeni başlık ekle (ör. yeni proje)'));
    if (yeniKatAcik) {
      var g = el('input', { type: 'text', maxlength: '80', 'aria-label': 'Yeni başlığın adı', class: 'oz-katad' });
      g.addEventListener('keydown', function (e) { if (e.key === 'Enter') yeniKat(g); });
      kutu.appendChild(el('div', { class: 'oz-panel' }, [g, el('button', { type: 'button', class: 'oz-katekle', on: { click: function () { yeniKat(g); } } }, 'Başlığı ekle')]));
    }
    var gizli = cfg && typeof cfg.hiddenList === 'function' ? cfg.hiddenList() || [] : [];
    kutu.appendChild(el('button', { type: 'button', class: 'sec kucuk oz-gizliler', 'aria-expanded': String(gizliAcik), on: { click: function () { gizliAcik = !gizliAcik; yenile(); } } },
      'Gizlenenler (' + gizli.length + ') ' + (gizliAcik ? '−' : '+')));
    if (gizliAcik) {
      var ul = el('ul', { class: 'oz-gizli' });
      if (!gizli.length) ul.appendChild(el('li', { text: 'Gizlenen şablon yok.' }));
      gizli.forEach(function (g2) {
        ul.appendChild(el('li', null, [g2.ad + ' ', el('button', { type: 'button', class: 'sec kucuk', on: { click: function () {
          cfg.hide(g2.id, false);
          yenile();
          mesaj(tirnak(kayitBasligi(g2.id)) + ' listeye geri geldi.');
        } } }, '+ Geri getir')]));
      });
      kutu.appendChild(ul);
    }
    var yedekGirdi = el('input', { type: 'file', accept: '.json,application/json', hidden: '', class: 'oz-yedekdosya' });
    yedekGirdi.addEventListener('change', function () {
      var f = yedekGirdi.files && yedekGirdi.files[0];
      if (!f) return;
      f.text().then(function (t) { return OZ.geriYukle(t); }, function () { mesaj('Bu dosya geçerli bir yedek değil.', true); });
      yedekGirdi.value = '';
    });
    kutu.appendChild(el('div', { class: 'oz-bar' }, [
      el('button', { type: 'button', class: 'sec kucuk oz-yedekle', on: { click: function () { OZ.yedek(); } } }, 'Kendi belgelerimi yedekle'),
      el('button', { type: 'button', class: 'sec kucuk oz-geriyukle', on: { click: function () { yedekGirdi.click(); } } }, 'Yedekten geri yükle'),
      yedekGirdi
    ]));
    box.appendChild(kutu);
  };

  // ---- backup and restore ----

  OZ.yedek = function () {
    var st = durum(), zaman = new Date();
    return OZ.dosyalar().then(function (d) {
      var json = JSON.stringify({ uygulama: OZ.app + '-kendi-belgelerim', tarih: zaman.toISOString(), oz: st, dosyalar: d });
      indir(json, OZ.yedekAdi(OZ.app, zaman), 'application/json');
      mesaj('Yedek indirildi (dosyalar dahil).');
    }, function (e) {
      mesaj('Yedek alınamadı: ' + (e && e.message ? e.message : String(e)), true);
    });
  };

  // The backup's files are written first (one by one), then the documents, categories and hidden ids join.
  OZ.geriYukle = function (json) {
    var y = OZ.yedekCoz(json);
    if (!y) { mesaj('Bu dosya geçerli bir yedek değil.', true); return Promise.resolve(false); }
    var yazilamayan = {};
    return y.dosyalar.reduce(function (p, f) {
      return p.then(function () {
        return OZ.dosyaYaz(f.fid, new Blob([f.bayt], { type: f.tur }), f.ad, f.tur).catch(function () { yazilamayan[f.fid] = 1; });
      });
    }, Promise.resolve()).then(function () {
      y.oz.items.forEach(function (it) { if (it.dosya && yazilamayan[it.dosya.fid]) it.dosya = null; });
      var st = OZ.yedekEkle(durum(), y.oz);
      if (!kaydet(st)) return false;
      yenile();
      var atlanan = y.atlanan + Object.keys(yazilamayan).length;
      mesaj('Yedek geri yüklendi: ' + y.belge + ' belge' + (atlanan ? ' (' + atlanan + ' dosya atlandı)' : '') + '.');
      return true;
    });
  };

  // ---- the document screen ----

  function bugun() { return TALA.yerelIso(new Date()); }

  OZ.ui = function (box, id, ctx) {
    ctx = ctx || {};
    var P = ctx.P || {};
    var it = OZ.item(id);
    if (!it) {
      box.appendChild(el('p', { class: 'err', text: 'Bu belge bulunamadı (silinmiş olabilir).' }));
      return;
    }
    function guncelle(f) {
      var st = durum();
      var x = st.items.filter(function (y) { return y.id === id; })[0];
      if (!x) return false;
      f(x);
      if (!kaydet(st)) return false;
      it = x;
      return true;
    }
    var baslik = el('h2', { class: 'noprint', text: it.baslik });
    var alt = el('p', { class: 'oz-not noprint' });
    function ust() {
      baslik.textContent = it.baslik;
      alt.textContent = 'Başlık: ' + it.kat + ' · Sizin eklediğiniz belge' + (it.aciklama ? ' · ' + it.aciklama : '');
    }
    ust();
    box.appendChild(baslik);
    box.appendChild(alt);

    // Sample file box.
    var dosyaKutu = el('div', { class: 'oz-dosyakutu noprint' });
    box.appendChild(dosyaKutu);
    var degistirGirdi = el('input', { type: 'file', accept: '.pdf,.docx,.jpg,.jpeg,.png', hidden: '', class: 'oz-degistir' });
    degistirGirdi.addEventListener('change', function () {
      var f = degistirGirdi.files && degistirGirdi.files[0];
      degistirGirdi.value = '';
      if (!f) return;
      var hata = OZ.dosyaHatasi(f.name, f.size);
      if (hata) { mesaj(hata, true); return; }
      var eski = it.dosya;
      dosyaSakla(f).then(function (d) {
        if (!guncelle(function (x) { x.dosya = d; })) { OZ.dosyaSil(d.fid).catch(function () {}); return; }
        if (eski) OZ.dosyaSil(eski.fid).catch(function () {});
        taslakSil(id);
        dosyaCiz();
        sekmeCiz();
        mesaj('Dosya kaydedildi: ' + d.ad);
      }, function (e) { mesaj('Dosya kaydedilemedi: ' + (e && e.message ? e.message : String(e)), true); });
    });
    var duzenKutu = el('div', { class: 'oz-duzen noprint' });
    function dosyaCiz() {
      TALA.bosalt(dosyaKutu);
      var d = it.dosya;
      dosyaKutu.appendChild(el('p', { class: 'oz-dosyabilgi', text: d ? 'Örnek dosya: ' + d.ad + ' (' + OZ.boyutMetni(d.boyut) + ')' : 'Örnek dosya eklenmedi.' }));
      var bar = el('div', { class: 'oz-bar' });
      if (d) bar.appendChild(el('button', { type: 'button', class: 'sec oz-ac', on: { click: dosyaAc } }, 'Dosyayı aç'));
      bar.appendChild(el('button', { type: 'button', class: 'sec oz-dosyadegistir', on: { click: function () { degistirGirdi.click(); } } }, d ? 'Dosyayı değiştir' : '+ Dosya ekle'));
      bar.appendChild(el('button', { type: 'button', class: 'sec oz-adduzenle', on: { click: adDuzenle } }, 'Adı / açıklamayı düzenle'));
      bar.appendChild(degistirGirdi);
      dosyaKutu.appendChild(bar);
      dosyaKutu.appendChild(duzenKutu);
    }
    // Always a download: a stored file is never opened in the app's own origin.
    function dosyaAc() {
      var d = it.dosya;
      if (!d) return;
      OZ.dosyaAl(d.fid).then(function (v) {
        if (!v) { mesaj('Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.', true); return; }
        indir(new Blob([v.blob], { type: 'application/octet-stream' }), d.ad);
      }, function () { mesaj('Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.', true); });
    }
    function adDuzenle() {
      TALA.bosalt(duzenKutu);
      var ad = el('input', { type: 'text', maxlength: '120', class: 'oz-yeniad' });
      ad.value = it.baslik;
      var ac = el('input', { type: 'text', class: 'oz-yeniaciklama' });
      ac.value = it.aciklama;
      duzenKutu.appendChild(el('div', { class: 'oz-panel' }, [
        el('label', null, ['Belgenin adı', ad]), el('label', null, ['Kısa açıklama (isteğe bağlı)', ac]),
        el('button', { type: 'button', class: 'oz-adkaydet', on: { click: function () {
          var b = ad.value.trim().slice(0, 120);
          if (!b) { mesaj('Belgenin adını yazın.', true); return; }
          if (!guncelle(function (x) { x.baslik = b; x.aciklama = ac.value.trim(); })) return;
          TALA.bosalt(duzenKutu);
          ust();
          yenile();
          mesaj('Kaydedildi.');
        } } }, 'Kaydet')
      ]));
    }
    dosyaCiz();

    // Tabs.
    var sekmeler = el('div', { class: 'oz-sekmeler noprint', role: 'tablist' });
    var govde = el('div', { class: 'oz-govde' });
    box.appendChild(sekmeler);
    box.appendChild(govde);
    var sekme = it.sekme || (it.dosya ? 'benzer' : 'bos');
    function sekmeCiz() {
      TALA.bosalt(sekmeler);
      [['bos', 'Boş belge (profil başlıklı)'], ['benzer', 'Dosyadan benzerini oluştur']].forEach(function (s) {
        sekmeler.appendChild(el('button', { type: 'button', role: 'tab', class: 'sec', 'aria-selected': String(sekme === s[0]), 'data-sekme': s[0], on: { click: function () {
          sekme = s[0];
          guncelle(function (x) { x.sekme = sekme; });
          sekmeCiz();
        } } }, s[1]));
      });
      TALA.bosalt(govde);
      if (sekme === 'bos') bosCiz(); else benzerCiz();
    }
    function bosCiz() {
      var tarih = el('input', { type: 'date', 'aria-label': 'Tarih', class: 'oz-tarih' });
      tarih.value = it.bos.tarih;
      var metin = el('textarea', { rows: 8, 'aria-label': 'Metin', class: 'oz-metin' });
      metin.value = it.bos.icerik || (it.bos.icerik === '' && it.bos.tarih ? '' : it.aciklama);
      var on = el('div', { id: 'doc' });
      function ciz() {
        on.innerHTML = TALA.toHtml(OZ.bosBelge(it, P, bugun()));
      }
      function degisti() {
        guncelle(function (x) { x.bos = { tarih: tarih.value, icerik: metin.value }; });
        ciz();
      }
      tarih.addEventListener('input', degisti);
      metin.addEventListener('input', degisti);
      if (!it.bos.icerik && metin.value) it.bos.icerik = metin.value;
      govde.appendChild(el('div', { class: 'noprint' }, [
        el('label', { class: 'alan' }, ['Tarih', tarih]), el('label', { class: 'alan genis' }, ['Metin', metin]),
        el('div', { class: 'oz-bar' }, [
          el('button', { type: 'button', class: 'oz-word', on: { click: function () { wordIndir(OZ.bosBelge(it, P, bugun()), OZ.dosyaAdi(it.baslik)); } } }, 'Word (.docx) indir'),
          el('button', { type: 'button', class: 'sec', on: { click: function () { window.print(); } } }, 'Yazdır / PDF')
        ])
      ]));
      govde.appendChild(on);
      ciz();
    }
    function benzerCiz() {
      if (typeof BG === 'undefined' || !BG || typeof BG.ui !== 'function') {
        govde.appendChild(el('p', { class: 'err', text: 'Bu bölüm şu anda açılamadı. Sayfayı yenileyip yeniden deneyin.' }));
        return;
      }
      var anahtar = taslakAnahtari(id);
      var taslakVar = typeof durumOku === 'function' && !!durumOku(anahtar, 'obje');
      if (taslakVar) {
        govde.appendChild(el('div', { class: 'oz-bar noprint' }, [el('button', { type: 'button', class: 'sec oz-bastan', on: { click: function () {
          taslakSil(id);
          TALA.bosalt(govde);
          benzerCiz();
        } } }, 'Dosyadan baştan oluştur')]));
      }
      var kutu = el('div');
      govde.appendChild(kutu);
      var secenek = { h: ctx.h || window.h, msg: ctx.msg || mesaj, P: P, key: anahtar, docx: true, baslik: 'Örnek dosyaya benzer yeni belge', sinav: ctx.sinav || null };
      if (taslakVar || !it.dosya) { BG.ui(kutu, secenek); return; }
      var d = it.dosya;
      OZ.dosyaAl(d.fid).then(function (v) {
        if (v) secenek.dosya = new File([v.blob], d.ad, { type: d.tur });
        else mesaj('Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.', true);
      }, function () {}).then(function () { BG.ui(kutu, secenek); });
    }
    sekmeCiz();
  };
})();
