// Screen of the similar-document tool (BG.ui): reads a Word file, a PDF or a photo on the device,
// shows every mask for checking, sends only the masked text, and edits the answer as a draft.
// Text from files and answers reaches the page only as text nodes (the preview escapes it).
(function () {
  'use strict';
  if (typeof BG === 'undefined') return;

  var SAYFA_SINIR = 15;
  var BOS_SAYFA = 40;
  var CEVRIMDISI = 'İnternet bağlantısı yok. Bu özellik yalnızca internetle çalışır.';

  BG.docxText = function (buffer) { return TALA.docxText(buffer); };

  function cevrimdisi() { return typeof navigator !== 'undefined' && navigator.onLine === false; }
  function boslukSiz(s) { return String(s || '').replace(/\s+/g, '').length; }

  // Text of one PDF page: items joined by a space, or a newline after an item that ends a line.
  function sayfaMetni(icerik) {
    return (icerik.items || []).map(function (it) { return (it.str || '') + (it.hasEOL ? '\n' : ' '); }).join('');
  }
  function sayfaOcr(sayfa) {
    var vp = sayfa.getViewport({ scale: 2 });
    var tuval = document.createElement('canvas');
    tuval.width = Math.ceil(vp.width);
    tuval.height = Math.ceil(vp.height);
    var ctx = tuval.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, tuval.width, tuval.height);
    return sayfa.render({ canvasContext: ctx, viewport: vp }).promise.then(function () {
      return window.PD_OCR(tuval.toDataURL('image/png'));
    }).then(function (r) { return r && r.data ? String(r.data.text || '') : ''; });
  }
  // The first pages of a PDF; a page with (almost) no text layer is read by OCR.
  function pdfMetni(buffer) {
    return window.PD_PDF().then(function (pdfjs) {
      return pdfjs.getDocument({ data: new Uint8Array(buffer), isEvalSupported: false }).promise;
    }).then(function (doc) {
      var n = Math.min(doc.numPages, SAYFA_SINIR), parcalar = [], zincir = Promise.resolve();
      for (var i = 1; i <= n; i++) {
        (function (no) {
          zincir = zincir.then(function () { return doc.getPage(no); }).then(function (sayfa) {
            return sayfa.getTextContent().then(function (ic) {
              var t = sayfaMetni(ic);
              return boslukSiz(t) > BOS_SAYFA ? t : sayfaOcr(sayfa);
            });
          }).then(function (t) { parcalar.push(t.replace(/[ \t]+\n/g, '\n').trim()); });
        })(i);
      }
      return zincir.then(function () { return parcalar.join('\n\n'); });
    });
  }

  function tur(dosya) {
    var ad = String(dosya && dosya.name || '').toLowerCase(), t = String(dosya && dosya.type || '');
    if (/\.docx$/.test(ad)) return 'docx';
    if (/\.pdf$/.test(ad) || t === 'application/pdf') return 'pdf';
    if (/\.(png|jpe?g)$/.test(ad) || /^image\/(png|jpeg)$/.test(t)) return 'resim';
    return '';
  }

  var STIL = '.bg-metin{white-space:pre-wrap;border:1px solid #ccc;padding:10px;max-height:420px;overflow:auto;background:#fff;color:#000}' +
    'mark.bg-m{background:#ffe066;color:#000;cursor:pointer;border-radius:2px;padding:0 1px}' +
    'mark.bg-m.acik{background:transparent;text-decoration:underline;text-decoration-color:#c00;text-decoration-thickness:2px}' +
    'mark.bg-m:focus{outline:2px solid #1a5fb4}.bg-elle{width:100%;box-sizing:border-box}' +
    '.bg-bolum{border:1px solid #ddd;margin:8px 0;padding:8px}';

  BG.ui = function (box, o) {
    o = o || {};
    TALA.stilEkle('bg-stil', STIL);
    var h = o.h || window.h, msg = o.msg || window.msg, P = o.P || {}, key = o.key || 'tala_belge';
    var sinavIsleyici = typeof o.sinav === 'function' ? o.sinav : null;
    var st = { kaynak: '', elle: [], acik: new Set(), sonuc: null, bayrak: [], duzenle: false, gonderiliyor: false };
    var secim = '';

    function oku() { return typeof durumOku === 'function' ? durumOku(key, 'obje') : null; }
    function yaz(d) { return typeof durumYaz === 'function' ? durumYaz(key, d) : false; }

    if (o.baslik) box.appendChild(h('h2', { class: 'noprint', text: o.baslik }));
    var arac = h('div', { class: 'bg-arac noprint' });
    box.appendChild(arac);
    var durum = h('p', { class: 'bg-durum', role: 'status', 'aria-live': 'polite' });
    var taslakKutu = h('div', { class: 'bg-taslak' });

    var kabul = '.pdf,.png,.jpg,.jpeg' + (o.docx ? ',.docx' : '');
    var girdi = h('input', { type: 'file', accept: kabul, 'aria-label': 'Belge dosyası', class: 'bg-dosya' });
    var metinKutu = h('div', { class: 'bg-metin', tabindex: '-1' });
    var bilgi = h('p', { class: 'bg-bilgi' });
    var elleKutu = h('textarea', { class: 'bg-elle', rows: 14, 'aria-label': 'Gönderilecek metin', hidden: '' });
    var gizleB = h('button', { type: 'button', class: 'sec', on: { mousedown: secimAl, click: gizle } }, 'Seçimi gizle');
    var duzenB = h('button', { type: 'button', class: 'sec', on: { click: duzenleGecis } }, 'Metni elle düzenle');
    var gonderB = h('button', { type: 'button', class: 'bg-gonder', on: { click: gonder } }, 'Benzerini oluştur');
    var inceleme = h('div', { class: 'bg-inceleme', hidden: '' }, [bilgi, metinKutu, elleKutu, h('div', { class: 'bar' }, [gizleB, duzenB, gonderB])]);

    if (cevrimdisi()) {
      arac.appendChild(h('p', { class: 'err', text: CEVRIMDISI }));
    } else {
      arac.appendChild(h('p', { text: 'Belgenizi (PDF, fotoğraf' + (o.docx ? ' ya da Word' : '') + ') seçin. Metin bu cihazda okunur; kişisel bilgiler işaretlenir ve yalnızca işaretlenmiş metin "Benzerini oluştur" ile gönderilir.' }));
      arac.appendChild(girdi);
      arac.appendChild(durum);
      arac.appendChild(inceleme);
    }
    box.appendChild(taslakKutu);
    girdi.addEventListener('change', function () { if (girdi.files && girdi.files[0]) baslat(girdi.files[0]); });
    document.addEventListener('selectionchange', secimAl);

    function baslat(dosya) {
      var t = tur(dosya);
      if (!t) { msg('Belge okunamadı: desteklenmeyen dosya türü.', true); return; }
      inceleme.hidden = true;
      durum.textContent = t === 'docx' ? 'Word dosyası okunuyor…' : t === 'pdf' ? 'PDF okunuyor…' : 'Fotoğraftaki yazı okunuyor (OCR)…';
      var is = t === 'resim' ? window.PD_OCR(dosya).then(function (r) { return r && r.data ? String(r.data.text || '') : ''; })
        : dosya.arrayBuffer().then(function (b) { return t === 'docx' ? BG.docxText(b) : pdfMetni(b); });
      return is.then(function (metin) {
        st.kaynak = String(metin || '').replace(/\r\n?/g, '\n');
        st.elle = [];
        st.acik = new Set();
        st.duzenle = false;
        maskele();
        inceleme.hidden = false;
        durum.textContent = '';
        msg('Metin çıkarıldı; ' + st.sonuc.spans.length + ' kişisel bilgi işaretlendi. Sarı işaretleri kontrol edip "Benzerini oluştur"a basın.');
      }).catch(function (e) {
        durum.textContent = '';
        msg('Belge okunamadı: ' + (e && e.message ? e.message : String(e)), true);
      });
    }

    function maskele() {
      st.sonuc = KV.maskele(st.kaynak, st.elle, []);
      st.bayrak = st.sonuc.spans.map(function (sp) { return st.acik.has(sp.orig); });
      ciz();
    }
    function gonderilecek() { return KV.birlestir(st.sonuc, st.bayrak); }

    function ciz() {
      while (metinKutu.firstChild) metinKutu.removeChild(metinKutu.firstChild);
      var m = st.sonuc.orig, i = 0, acilan = 0;
      st.sonuc.spans.forEach(function (sp, n) {
        if (sp.s > i) metinKutu.appendChild(document.createTextNode(m.slice(i, sp.s)));
        var acik = !!st.bayrak[n];
        if (acik) acilan++;
        var isaret = h('mark', {
          class: 'bg-m' + (acik ? ' acik' : ''), tabindex: '0', role: 'button', 'aria-pressed': String(acik),
          title: acik ? 'Açık: gönderilirken olduğu gibi kalır. Kapatmak için tıklayın.' : 'Gizli: "' + sp.orig + '" yerine ' + sp.rep + ' gönderilir. Açmak için tıklayın.',
          'data-i': String(n), text: acik ? sp.orig : sp.rep
        });
        metinKutu.appendChild(isaret);
        i = sp.e;
      });
      metinKutu.appendChild(document.createTextNode(m.slice(i)));
      bilgi.textContent = st.sonuc.spans.length + ' kişisel bilgi işaretli' + (acilan ? ', ' + acilan + ' işaret açıldı' : '') +
        '. İşaretlere tıklayarak (ya da Enter / boşluk tuşuyla) açıp kapatabilirsiniz.';
    }
    function degistirIsaret(el) {
      var n = +el.getAttribute('data-i');
      if (!(n >= 0) || n >= st.bayrak.length) return;
      st.bayrak[n] = !st.bayrak[n];
      var orig = st.sonuc.spans[n].orig;
      if (st.bayrak[n]) st.acik.add(orig); else st.acik.delete(orig);
      ciz();
      var yeni = metinKutu.querySelector('mark[data-i="' + n + '"]');
      if (yeni) yeni.focus();
    }
    metinKutu.addEventListener('click', function (e) {
      var el = e.target && e.target.closest ? e.target.closest('mark.bg-m') : null;
      if (el) degistirIsaret(el);
    });
    metinKutu.addEventListener('keydown', function (e) {
      var el = e.target && e.target.closest ? e.target.closest('mark.bg-m') : null;
      if (el && (e.key === 'Enter' || e.key === ' ')) { e.preventDefault(); degistirIsaret(el); }
    });

    function secimAl() {
      if (!box.isConnected) { document.removeEventListener('selectionchange', secimAl); return; }
      var s = window.getSelection ? window.getSelection() : null;
      if (!s || !s.rangeCount || s.isCollapsed) return;
      if (metinKutu.contains(s.anchorNode) || metinKutu.contains(s.focusNode)) secim = s.toString();
    }
    function gizle() {
      secimAl();
      var ifade = String(secim || '').replace(/\s+/g, ' ').trim();
      secim = '';
      if (ifade.length < 2 || !st.sonuc) { msg('Önce gizlenecek kelimeyi metinde seçin.', true); return; }
      if (st.elle.indexOf(ifade) < 0) st.elle.push(ifade);
      maskele();
      if (window.getSelection) window.getSelection().removeAllRanges();
      msg('"' + ifade + '" metnin tamamında gizlendi.');
    }

    function duzenleGecis() {
      if (!st.sonuc) return;
      if (!st.duzenle) {
        elleKutu.value = gonderilecek();
        st.duzenle = true;
        elleKutu.hidden = false;
        metinKutu.hidden = true;
        duzenB.textContent = 'Düzenlemeyi bitir';
        elleKutu.focus();
      } else {
        duzenlemeBitir();
      }
    }
    function duzenlemeBitir() {
      st.kaynak = elleKutu.value;
      st.elle = [];
      st.duzenle = false;
      elleKutu.hidden = true;
      metinKutu.hidden = false;
      duzenB.textContent = 'Metni elle düzenle';
      maskele();
    }

    function gonder() {
      if (st.gonderiliyor) return;
      if (st.duzenle) duzenlemeBitir();
      var metin = st.sonuc ? gonderilecek() : '';
      if (boslukSiz(metin) < 40) { msg('Önce belge seçin; yeterli metin yok.', true); return; }
      if (cevrimdisi()) { msg('İnternet bağlantısı yok.', true); return; }
      var acik = [];
      st.sonuc.spans.forEach(function (sp, n) { if (st.bayrak[n] && acik.indexOf(sp.orig) < 0) acik.push(sp.orig); });
      st.gonderiliyor = true;
      gonderB.disabled = true;
      gonderB.textContent = 'Hazırlanıyor… (30-60 sn)';
      var bitir = function () { st.gonderiliyor = false; gonderB.disabled = false; gonderB.textContent = 'Benzerini oluştur'; };
      var gonderilen = metin.slice(0, 14000);
      SERVIS.belgeBenzer({ metin: gonderilen, acik: acik.slice(0, 30) }).then(function (c) {
        bitir();
        cevapAl(c, gonderilen);
      }, function (e) {
        bitir();
        msg(e && e.message ? e.message : 'Bağlantı kurulamadı.', true);
      });
    }

    function cevapAl(c, gonderilen) {
      if (c && c.tur === 'sinav' && Array.isArray(c.sorular) && c.sorular.length) {
        if (sinavIsleyici) { sinavIsleyici(c); return; }
        taslakKaydet(BG.sinavBelgesi(c, P), 'sinav');
        return;
      }
      var d = BG.cevapTemizle(c, gonderilen);
      taslakKaydet(d, d.tur);
    }
    function taslakKaydet(d, t) {
      if (!yaz(d)) return;
      taslakCiz();
      msg(BG.TURLER[t] + ' olarak tanındı; yeni taslak hazır. ' + BG.NOT);
    }

    // ---- the draft: editor, preview, Word and print ----

    function bugun() { return TALA.isGunuBugun(); }
    function taslakCiz() {
      while (taslakKutu.firstChild) taslakKutu.removeChild(taslakKutu.firstChild);
      var v = oku();
      if (!v) return;
      var d = BG.taslakOku(v);
      var on = h('div', { id: 'doc', class: 'bg-onizleme' });
      function kaydet() { yaz(d); onizle(); }
      function onizle() {
        try { on.innerHTML = TALA.toHtml(BG.bloklar(d, P, bugun())); } catch (e) { on.textContent = 'Önizleme hazırlanamadı.'; }
      }
      function alan(etiket, deger, yazf, area) {
        var g = area ? h('textarea', { rows: 4, 'aria-label': etiket }) : h('input', { type: 'text', 'aria-label': etiket });
        g.value = deger;
        g.addEventListener('input', function () { yazf(g.value); kaydet(); });
        return h('label', { class: 'alan genis' }, [etiket, g]);
      }
      var ed = h('div', { class: 'bg-duzen noprint' });
      ed.appendChild(h('p', { class: 'bg-tur', text: 'Tanınan tür: ' + BG.TURLER[d.tur] + ' – taslağı düzenleyin' }));
      ed.appendChild(alan('Başlık', d.baslik, function (x) { d.baslik = x; }));
      if (d.tur === 'resmi_yazi') {
        ed.appendChild(alan('Konu', d.konu, function (x) { d.konu = x; }));
        ed.appendChild(alan('Muhatap', d.muhatap, function (x) { d.muhatap = x; }));
        ed.appendChild(alan('Paragraflar (her satır bir paragraf)', d.paragraflar.join('\n'), function (x) {
          d.paragraflar = x.split('\n').filter(function (s) { return s.trim(); });
        }, true));
      }
      var bolumler = h('div', { class: 'bg-bolumler' });
      ed.appendChild(bolumler);
      function bolumCiz() {
        while (bolumler.firstChild) bolumler.removeChild(bolumler.firstChild);
        d.bolumler.forEach(function (b, bi) {
          var k = h('fieldset', { class: 'bg-bolum' });
          k.appendChild(alan('Bölüm başlığı', b.baslik, function (x) { b.baslik = x; }));
          b.maddeler.forEach(function (m, mi) {
            var g = h('input', { type: 'text', 'aria-label': 'Madde ' + (mi + 1) });
            g.value = m;
            g.addEventListener('input', function () { b.maddeler[mi] = g.value; kaydet(); });
            k.appendChild(h('div', { class: 'liste-satir' }, [g, h('button', {
              type: 'button', class: 'sec kucuk', title: 'Maddeyi sil', 'aria-label': 'Maddeyi sil',
              on: { click: function () { b.maddeler.splice(mi, 1); kaydet(); bolumCiz(); } }
            }, '−')]));
          });
          k.appendChild(h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { b.maddeler.push(''); kaydet(); bolumCiz(); } } }, '+ Madde ekle'));
          k.setAttribute('data-i', String(bi));
          bolumler.appendChild(k);
        });
      }
      bolumCiz();
      ed.appendChild(h('button', { type: 'button', class: 'sec', on: { click: function () { d.bolumler.push({ baslik: '', maddeler: [''] }); kaydet(); bolumCiz(); } } }, '+ Bölüm ekle'));
      ed.appendChild(h('div', { class: 'bar' }, [
        h('button', { type: 'button', class: 'bg-word', on: { click: function () {
          var ad = BG.dosyaAdi(BG.yerDoldur(d.baslik || d.konu, P, bugun())) + '.docx';
          wordIndir(BG.bloklar(d, P, bugun()), ad);
        } } }, 'Word (.docx) indir'),
        h('button', { type: 'button', class: 'sec', on: { click: function () { window.print(); } } }, 'Yazdır / PDF')
      ]));
      taslakKutu.appendChild(ed);
      taslakKutu.appendChild(on);
      onizle();
    }
    taslakCiz();
    if (o.dosya && !cevrimdisi()) baslat(o.dosya);
  };
})();
