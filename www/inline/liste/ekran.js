  // ---- List boxes of the work area: line editor, import buttons, column-mapping preview ----

  var STIL = '.la-editor{margin:4px 0}.la-satir{display:flex;gap:4px;align-items:center;margin:2px 0}' +
    '.la-satir input{flex:1}.la-dugmeler{display:flex;gap:6px;flex-wrap:wrap;margin:4px 0}' +
    '.la-onizleme{border:1px solid #e3d6cb;border-radius:8px;padding:8px;margin:6px 0;background:#fff;overflow:auto}' +
    '.la-onizleme table{border-collapse:collapse;margin:6px 0}.la-onizleme td,.la-onizleme th{border:1px solid #ddd;padding:2px 6px}' +
    '.la-msg{margin:4px 0}.la-msg.err{color:#b3261e}' +
    // The box stays in the page (forms read it, scripts may fill it) but out of sight and out of the tab order.
    'textarea.la-gizli{position:absolute!important;width:1px!important;height:1px!important;opacity:0!important;pointer-events:none;resize:none;overflow:hidden}' +
    '@media print{.la-editor,.la-dugmeler,.la-onizleme,.la-msg{display:none!important}}';
  var TURLER = [['', 'Yok say'], ['no', 'No'], ['adsoyad', 'Ad soyad'], ['ad', 'Ad'], ['soyad', 'Soyad'], ['sinif', 'Sınıf / şube'], ['brans', 'Branş']];
  var KABUL = '.xlsx,.xls,.csv,.txt,.docx';

  function el(t, a, c) { return TALA.el(t, a, c); }

  function depo() { try { return g.localStorage || null; } catch (e) { return null; } }
  function oku() {
    var d = depo(), m = null;
    try { m = d ? d.getItem(ANAHTAR) : null; } catch (e) { m = null; }
    return cozumle(m);
  }
  // Writes the shared list; false when the store refused it (full, or none).
  function yaz(liste) {
    var d = depo();
    if (!d) return false;
    try {
      d.setItem(ANAHTAR, JSON.stringify({ ogrenci: listeTemizle(liste && liste.ogrenci), ogretmen: listeTemizle(liste && liste.ogretmen) }));
      return true;
    } catch (e) { return false; }
  }

  // Message near the box: the page's own status line when it has one, else a line of ours.
  function bildir(kutu, metin, hata) {
    if (typeof g.msg === 'function') { try { g.msg(metin, !!hata); return; } catch (e) { /* our own line below */ } }
    var yer = kutu.__la && kutu.__la.dugmeler;
    if (!yer) return;
    var m = yer.parentNode.querySelector('.la-msg');
    if (!m) { m = el('div', { class: 'la-msg', role: 'status' }); yer.parentNode.insertBefore(m, yer.nextSibling); }
    m.textContent = metin;
    m.className = 'la-msg' + (hata ? ' err' : '');
  }

  function etiketMetni(kutu) {
    var l = kutu.closest && kutu.closest('label');
    if (l) return l.textContent;
    if (kutu.getAttribute('aria-label')) return kutu.getAttribute('aria-label');
    var ids = kutu.getAttribute('aria-labelledby');
    if (ids) return ids.split(/\s+/).map(function (id) { var e = g.document.getElementById(id); return e ? e.textContent : ''; }).join(' ');
    if (kutu.id) {
      var f = g.document.querySelector('label[for="' + kutu.id.replace(/["\\]/g, '\\$&') + '"]');
      if (f) return f.textContent;
    }
    // A field whose caption is the label just before it in the same field box.
    var p = kutu.parentNode && kutu.parentNode.firstElementChild;
    return p && p.tagName === 'LABEL' ? p.textContent : '';
  }

  // Writes lines back into the hidden box and tells the page, as if typed.
  function kutuYaz(kutu, metin) {
    kutu.value = metin;
    haber(kutu);
    if (kutu.__la) editorCiz(kutu);
  }
  function haber(kutu) {
    kutu.__laKendi = true;
    try { kutu.dispatchEvent(new Event('input', { bubbles: true })); } finally { kutu.__laKendi = false; }
  }

  function editorCiz(kutu) {
    var ed = kutu.__la.editor;
    TALA.bosalt(ed);
    var satirlar = yazi(kutu.value).split('\n');
    function geriYaz() { kutuYaz(kutu, satirlar.join('\n')); }
    satirlar.forEach(function (s, i) {
      var giris = el('input', { type: 'text', 'aria-label': 'Satır ' + (i + 1) });
      giris.value = s;
      giris.addEventListener('input', function () {
        satirlar[i] = giris.value;
        kutu.value = satirlar.join('\n');
        haber(kutu);
      });
      var takas = function (j) {
        if (j < 0 || j >= satirlar.length) return;
        var t = satirlar[i]; satirlar[i] = satirlar[j]; satirlar[j] = t;
        geriYaz();
      };
      ed.appendChild(el('div', { class: 'la-satir' }, [giris,
        el('button', { type: 'button', class: 'sec kucuk', title: 'Yukarı taşı', 'aria-label': 'Satır ' + (i + 1) + ' yukarı', on: { click: function () { takas(i - 1); } } }, '↑'),
        el('button', { type: 'button', class: 'sec kucuk', title: 'Aşağı taşı', 'aria-label': 'Satır ' + (i + 1) + ' aşağı', on: { click: function () { takas(i + 1); } } }, '↓'),
        el('button', { type: 'button', class: 'sec kucuk', title: 'Satırı sil', 'aria-label': 'Satır ' + (i + 1) + ' sil', on: { click: function () {
          satirlar.splice(i, 1);
          if (!satirlar.length) satirlar.push('');
          geriYaz();
        } } }, '−')
      ]));
    });
    ed.appendChild(el('button', { type: 'button', class: 'sec', on: { click: function () {
      satirlar.push('');
      geriYaz();
      var l = kutu.__la.editor.querySelectorAll('input');
      if (l.length) l[l.length - 1].focus();
    } } }, '+ Satır ekle'));
  }

  // ---- Reading a file ----

  function uzanti(ad) { var m = /\.([^.]+)$/.exec(yazi(ad).toLowerCase()); return m ? m[1] : ''; }

  // {tablo, satirlar} through the add-on's file reader, else through the app's own readers.
  function dosyaOku(dosya) {
    var ek = typeof EK20 !== 'undefined' && EK20 && typeof EK20.dosyaOku === 'function' ? EK20 : null;
    if (ek) return Promise.resolve(ek.dosyaOku(dosya));
    var u = uzanti(dosya.name);
    if (u === 'doc') return Promise.reject(new Error('Eski Word (.doc) biçimi okunamıyor: dosyayı Word’de açıp "Word Belgesi (.docx)" olarak kaydedin.'));
    if (['xlsx', 'xls', 'ods', 'csv', 'txt'].indexOf(u) >= 0 && typeof TALA.tabloOku === 'function' && typeof TALA.xlsxYukle === 'function') {
      return Promise.all([TALA.xlsxYukle(true), dosya.arrayBuffer()]).then(function (r) {
        var sayfa = TALA.tabloOku(r[0], new Uint8Array(r[1]), u === 'csv' || u === 'txt')[0];
        var tablo = (sayfa ? sayfa.satirlar : []).map(function (s) { return s.map(function (c) { return yazi(c).trim(); }); });
        return { tablo: tablo, satirlar: [] };
      });
    }
    if (u === 'docx' && typeof TALA.docxText === 'function') {
      return dosya.arrayBuffer().then(function (b) { return TALA.docxText(b); }).then(function (t) {
        return { tablo: [], satirlar: yazi(t).split('\n').map(function (s) { return s.replace(/\s+/g, ' ').trim(); }).filter(Boolean) };
      });
    }
    return Promise.reject(new Error('Dosya okuyucu kullanılamıyor; bu dosya bu sayfada okunamadı.'));
  }

  function tabloyaCevir(r) {
    if (r && Array.isArray(r.tablo) && r.tablo.length) return r.tablo;
    return (r && Array.isArray(r.satirlar) ? r.satirlar : []).map(function (s) { return [yazi(s)]; });
  }

  // ---- Column-mapping preview ----

  function onizlemeKapat() {
    var l = g.document.querySelectorAll('.la-onizleme');
    for (var i = 0; i < l.length; i++) l[i].parentNode.removeChild(l[i]);
  }

  function onizleme(kutu, tablo) {
    onizlemeKapat();
    var ilk = tablo[0] || [];
    var secimler = ilk.map(function (c, j) {
      var tur = hucre(c);
      return el('label', {}, [yazi(c).trim() || 'Sütun ' + (j + 1), ' ', el('select', { 'data-sutun': String(j) },
        TURLER.map(function (t) { return el('option', { value: t[0], selected: t[0] === tur ? '' : null }, t[1]); }))]);
    });
    var tbl = el('table', {}, tablo.slice(0, 6).map(function (r, i) {
      return el('tr', {}, r.map(function (c) { return el(i ? 'td' : 'th', { text: yazi(c) }); }));
    }));
    var kutuk = el('div', { class: 'la-onizleme' }, [
      el('div', {}, [el('strong', { text: 'Sütun eşleştirme' }), ' — dosya bu cihazda okundu, gönderilmedi.']),
      el('div', { class: 'la-dugmeler' }, secimler), tbl,
      el('div', { class: 'la-dugmeler' }, [
        el('button', { type: 'button', on: { click: function () {
          var turler = secimler.map(function (s) { return s.querySelector('select').value; });
          ekle(kutu, ayikla(tablo, turler));
          onizlemeKapat();
        } } }, 'Listeye ekle'),
        el('button', { type: 'button', class: 'sec', on: { click: onizlemeKapat } }, 'Vazgeç')
      ])
    ]);
    var sonra = kutu.__la ? kutu.__la.editor : kutu;
    sonra.parentNode.insertBefore(kutuk, sonra.nextSibling);
  }

  // Adds entries to the shared list of the box's type and to the box.
  function ekle(kutu, kayitlar) {
    var tur = kutu.__la.tur;
    var ortak = oku();
    birlestir(ortak[tur], kayitlar);
    var yazildi = yaz(ortak);
    kutuYaz(kutu, metneEkle(kutu.value, satirMetin(kayitlar, tur)));
    if (yazildi) bildir(kutu, kayitlar.length + ' satır ortak listeye eklendi.');
    else bildir(kutu, kayitlar.length + ' satır kutuya eklendi; ortak liste kaydedilemedi (tarayıcı deposu dolu olabilir).', true);
  }

  function dosyaSec(kutu) {
    var giris = el('input', { type: 'file', accept: KABUL, hidden: '' });
    giris.addEventListener('change', function () {
      var f = giris.files && giris.files[0];
      if (giris.parentNode) giris.parentNode.removeChild(giris);
      if (!f) return;
      dosyaOku(f).then(function (r) { onizleme(kutu, tabloyaCevir(r)); }, function (e) {
        bildir(kutu, (e && e.message) || 'Dosya okunamadı', true);
      });
    });
    g.document.body.appendChild(giris);
    giris.click();
  }

  function ortaktanDoldur(kutu) {
    var tur = kutu.__la.tur;
    var satirlar = satirMetin(oku()[tur], tur);
    if (!satirlar.length) { bildir(kutu, 'Ortak liste boş. Önce Excel veya Word yükleyin.', true); return; }
    kutuYaz(kutu, satirlar.join('\n'));
  }

  // Takes a list box once: buttons above, the box hidden, the line editor after it.
  function kutuAl(kutu) {
    kutu.setAttribute('data-la', '1');
    var dugmeler = el('div', { class: 'la-dugmeler' }, [
      el('button', { type: 'button', class: 'sec', on: { click: function () { dosyaSec(kutu); } } }, "Excel'den ekle"),
      el('button', { type: 'button', class: 'sec', on: { click: function () { dosyaSec(kutu); } } }, "Word'den ekle"),
      el('button', { type: 'button', class: 'sec', on: { click: function () { ortaktanDoldur(kutu); } } }, 'Ortak listeden doldur')
    ]);
    var editor = el('div', { class: 'la-editor' });
    kutu.parentNode.insertBefore(dugmeler, kutu);
    kutu.parentNode.insertBefore(editor, kutu.nextSibling);
    kutu.classList.add('la-gizli');
    kutu.setAttribute('tabindex', '-1');
    kutu.setAttribute('aria-hidden', 'true');
    kutu.__la = { tur: listeTuru(etiketMetni(kutu)), editor: editor, dugmeler: dugmeler };
    // Text put into the box by someone else (a script, a restored form) redraws the rows.
    kutu.addEventListener('input', function () { if (!kutu.__laKendi) editorCiz(kutu); });
    editorCiz(kutu);
  }

  function tara() {
    var kok = g.document.getElementById('work') || g.document.body;
    if (!kok) return;
    var l = kok.querySelectorAll('textarea:not([data-la])');
    for (var i = 0; i < l.length; i++) {
      var k = l[i];
      if (k.readOnly || k.closest('.la-editor') || !listeEtiketiMi(etiketMetni(k))) continue;
      try { kutuAl(k); } catch (e) { if (g.console) g.console.error(e); }
    }
  }

  var bekliyor = false;
  function taraSonra() {
    if (bekliyor) return;
    bekliyor = true;
    (g.requestAnimationFrame || function (f) { return setTimeout(f, 16); })(function () { bekliyor = false; tara(); });
  }

  function kur() {
    if (typeof g.document === 'undefined' || !g.document.body || typeof TALA === 'undefined' || typeof TALA.el !== 'function') return;
    TALA.stilEkle('la-stil', STIL);
    tara();
    if (typeof g.MutationObserver === 'function') new g.MutationObserver(taraSonra).observe(g.document.body, { childList: true, subtree: true });
  }
