// Make-up exam page (`SSUI`): the page object, its stored state (saved with the page's teachers
// merged into the shared teacher list), tabs, message areas, file helpers and the print area.
// Later scripts register their tabs in `SSUI.cizer`. Text from data reaches the page as text nodes.
var SSUI = (function () {
  'use strict';

  var SEKMELER = [
    ['yukle', '1 Öğrenci-Ders'], ['ogretmen', '2 Öğretmenler'], ['salon', '3 Salonlar'], ['ayar', '4 Ayarlar ve Kurallar'],
    ['program', '5 Program'], ['evrak', '6 Evrak'], ['puan', '7 Puanlar'], ['veri', 'Veri / KVKK'],
  ];
  var MESAJ_SURE = { basari: 7000, uyari: 10000, hata: 15000 };

  var S = SSV.bosDurum();
  var yazmaHatasi = false;
  var mesajlar = {};
  var cizer = {};
  var cizZamani = null;

  function depo() {
    try { return typeof localStorage !== 'undefined' ? localStorage : null; } catch (e) { return null; }
  }

  function yukle() {
    var ham = null;
    try { var d = depo(); ham = d ? d.getItem(SSV.KEY) : null; } catch (e) { ham = null; }
    S = SSV.yukle(ham);
  }

  // Writes the whole state, then hands the page's teachers to the shared list. A failing write
  // is reported once until a write succeeds again.
  function kaydet() {
    try {
      var d = depo();
      if (!d) throw new Error('depo yok');
      d.setItem(SSV.KEY, JSON.stringify(S));
      yazmaHatasi = false;
    } catch (e) {
      if (!yazmaHatasi) {
        yazmaHatasi = true;
        durum('Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.', 'hata');
      }
      return false;
    }
    if (S.teachers.length) {
      var ortak = SSV.ortakIcin(S);
      if (ortak.length) OGR.ortakYaz(OGR.birlestir(OGR.ortakOku(), ortak));
    }
    return true;
  }

  // ---- Drawing helpers -----------------------------------------------------------------

  function el(ad, oz, cocuk) {
    var e = document.createElement(ad);
    if (oz) {
      Object.keys(oz).forEach(function (k) {
        var v = oz[k];
        if (v === undefined || v === null || v === false) return;
        if (k.indexOf('on') === 0 && typeof v === 'function') e.addEventListener(k.slice(2), v);
        else if (k in e && k !== 'list' && k !== 'type') e[k] = v;
        else e.setAttribute(k, v === true ? '' : v);
      });
    }
    ekle(e, cocuk);
    return e;
  }
  function ekle(e, cocuk) {
    if (cocuk === undefined || cocuk === null || cocuk === false) return e;
    if (Array.isArray(cocuk)) cocuk.forEach(function (c) { ekle(e, c); });
    else e.appendChild(typeof cocuk === 'object' ? cocuk : document.createTextNode(String(cocuk)));
    return e;
  }
  function dugme(yazi, f, oz) {
    var o = { type: 'button', onclick: f };
    Object.keys(oz || {}).forEach(function (k) { o[k] = oz[k]; });
    return el('button', o, yazi);
  }
  function baslik(kutu, metin, yardim) {
    kutu.appendChild(el('h2', null, metin));
    if (yardim) kutu.appendChild(el('p', { class: 'yardim' }, yardim));
  }
  // A table: headers, then rows of cells (text or elements); opts.satirSinif(i) marks a row.
  function tablo(basliklar, satirlar, oz) {
    oz = oz || {};
    return el('div', { class: 'tablo-kap' }, el('table', { class: 'editor', 'data-tablo': oz.ad }, [
      el('thead', null, el('tr', null, basliklar.map(function (b) { return el('th', null, b); }))),
      el('tbody', null, satirlar.map(function (r, i) {
        return el('tr', { class: oz.satirSinif ? oz.satirSinif(i) : null }, r.map(function (c) { return el('td', null, c); }));
      })),
    ]));
  }
  // A text input that stores at once on typing and calls `bitti` on leaving.
  function girdi(deger, yaz, bitti, oz) {
    oz = oz || {};
    var g = el('input', { type: oz.tip || 'text', value: deger === undefined || deger === null ? '' : String(deger), 'data-odak': oz.odak, placeholder: oz.ph, class: oz.sinif });
    g.addEventListener('input', function () { if (yaz) yaz(g.value); });
    g.addEventListener('change', function () { if (bitti) bitti(g.value); });
    return g;
  }
  function secim(secenekler, deger, f, oz) {
    oz = oz || {};
    var s = el('select', { 'data-odak': oz.odak }, secenekler.map(function (o) {
      var d = Array.isArray(o) ? o[0] : o, y = Array.isArray(o) ? o[1] : o;
      return el('option', { value: d, selected: d === deger }, y);
    }));
    s.addEventListener('change', function () { f(s.value); });
    return s;
  }

  // Destructive buttons act on a second press within a few seconds.
  var onay = { anahtar: null, zaman: 0 };
  function ikinciBasis(anahtar, uyariMetni, alan, f) {
    var simdi = Date.now();
    if (onay.anahtar === anahtar && simdi - onay.zaman < 5000) { onay.anahtar = null; f(); return; }
    onay.anahtar = anahtar; onay.zaman = simdi;
    mesaj(alan, uyariMetni, 'uyari');
  }

  // ---- Messages ------------------------------------------------------------------------

  function mesaj(alan, metin, tur) {
    var m = { metin: metin, tur: tur || 'basari' };
    mesajlar[alan] = m;
    mesajGoster(alan);
    setTimeout(function () {
      if (mesajlar[alan] === m) { delete mesajlar[alan]; mesajGoster(alan); }
    }, MESAJ_SURE[m.tur] || 8000);
  }
  function mesajKutusu(alan) {
    var k = el('div', { class: 'mesaj', 'data-alan': alan, role: 'status', 'aria-live': 'polite' });
    doldur(k, mesajlar[alan]);
    return k;
  }
  function doldur(k, m) {
    k.textContent = m ? m.metin : '';
    k.className = 'mesaj' + (m ? ' ' + m.tur : '');
  }
  function mesajGoster(alan) {
    if (typeof document === 'undefined') return;
    var l = document.querySelectorAll('.mesaj[data-alan="' + alan + '"]');
    for (var i = 0; i < l.length; i++) doldur(l[i], mesajlar[alan]);
  }
  function durum(metin, tur) { mesaj('durum', metin, tur); }

  // ---- Tabs and redraw -----------------------------------------------------------------

  function sekmeSec(id) {
    if (!SEKMELER.some(function (s) { return s[0] === id; })) return;
    S.tab = id;
    kaydet();
    ciz();
  }

  function ciz() {
    if (typeof document === 'undefined') return;
    if (cizZamani) { clearTimeout(cizZamani); cizZamani = null; }
    var odak = document.activeElement && document.activeElement.getAttribute ? document.activeElement.getAttribute('data-odak') : null;
    var nav = document.getElementById('sekmeler');
    nav.textContent = '';
    SEKMELER.forEach(function (s) {
      nav.appendChild(el('button', {
        type: 'button', role: 'tab', class: 'sekme' + (S.tab === s[0] ? ' acik' : ''), 'aria-selected': S.tab === s[0] ? 'true' : 'false',
        'data-sekme': s[0], onclick: function () { sekmeSec(s[0]); },
      }, s[1]));
    });
    var kutu = document.getElementById('icerik');
    var kaydirma = window.scrollY;
    kutu.textContent = '';
    var f = cizer[S.tab];
    if (f) f(kutu);
    if (odak) {
      var yeni = kutu.querySelector('[data-odak="' + String(odak).replace(/["\\]/g, '\\$&') + '"]');
      if (yeni) yeni.focus();
    }
    window.scrollTo(window.scrollX, kaydirma);
  }
  // Redraw after the current event, so focus has moved on to where the user went.
  function cizSonra() {
    if (cizZamani) return;
    cizZamani = setTimeout(function () { cizZamani = null; ciz(); }, 0);
  }

  // ---- Files ---------------------------------------------------------------------------

  function indir(ad, icerik, tip) {
    var blob = icerik instanceof Blob ? icerik : new Blob([icerik], { type: tip || 'application/octet-stream' });
    var url = URL.createObjectURL(blob);
    var a = el('a', { href: url, download: ad, style: 'display:none' });
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(url); a.remove(); }, 1000);
  }

  function dosyaGirdisi(kabul, f, oz) {
    oz = oz || {};
    var g = el('input', { type: 'file', accept: kabul, class: 'gizli-dosya', 'data-dosya': oz.ad });
    g.addEventListener('change', function () {
      var d = g.files && g.files[0];
      g.value = '';
      if (d) f(d);
    });
    return el('label', { class: 'dosya-sec' }, [oz.yazi || 'Dosya seç', g]);
  }

  // A Turkish reason for a failed read: library errors stay out of the page.
  function TurkceHata(m) { this.message = m; }
  TurkceHata.prototype = Object.create(Error.prototype);
  function hataMetni(e) { return e instanceof TurkceHata ? e.message : 'dosya biçimi tanınmadı'; }

  // First sheet of a spreadsheet file as rows of cells (empty cells as empty text).
  function tabloOku(dosya) {
    return dosya.arrayBuffer().then(function (buf) {
      if (typeof XLSX === 'undefined') throw new TurkceHata('Excel kitaplığı yüklenmemiş');
      var wb;
      try {
        if (/\.csv$/i.test(dosya.name)) {
          var metin;
          // Excel writes CSV in the Turkish code page unless told otherwise.
          try { metin = new TextDecoder('utf-8', { fatal: true }).decode(buf); } catch (e) { metin = new TextDecoder('windows-1254').decode(buf); }
          wb = XLSX.read(metin.replace(/^\uFEFF/, ''), { type: 'string', raw: true });
        } else {
          wb = XLSX.read(new Uint8Array(buf), { type: 'array', codepage: 1254 });
        }
      } catch (e) {
        throw new TurkceHata('dosya biçimi tanınmadı');
      }
      var ad = wb.SheetNames[0];
      if (!ad) throw new TurkceHata('dosyada sayfa yok');
      // Empty rows stay, so row numbers in messages are those of the sheet.
      return XLSX.utils.sheet_to_json(wb.Sheets[ad], { header: 1, defval: '', raw: false, blankrows: true });
    });
  }

  // Text items of every page of a PDF, through the app's own pdf.js (no code from fonts runs).
  function pdfSatirlari(dosya) {
    return dosya.arrayBuffer().then(function (buf) {
      if (typeof PD_PDF !== 'function') throw new TurkceHata('PDF okuyucu yüklenemedi');
      return PD_PDF().then(function (pdfjs) {
        return pdfjs.getDocument({ data: new Uint8Array(buf), isEvalSupported: false }).promise;
      }, function (e) { throw new TurkceHata(e && e.message ? e.message : 'PDF okuyucu yüklenemedi'); });
    }).then(function (pdf) {
      var satirlar = [];
      var sira = Promise.resolve();
      for (var p = 1; p <= pdf.numPages; p++) {
        (function (no) {
          sira = sira.then(function () { return pdf.getPage(no); }).then(function (sayfa) { return sayfa.getTextContent(); }).then(function (tc) {
            var ogeler = tc.items.filter(function (o) { return typeof o.str === 'string'; }).map(function (o) {
              return { text: o.str, x: o.transform[4], y: o.transform[5], width: o.width };
            });
            satirlar = satirlar.concat(SSC.pdfLines(ogeler));
          });
        })(p);
      }
      return sira.then(function () { pdf.destroy(); return satirlar; });
    });
  }

  // Sheets [{ ad, satirlar, cols, merges, rows }] → an XLSX download.
  function excelYaz(ad, sayfalar) {
    var wb = XLSX.utils.book_new();
    sayfalar.forEach(function (s) {
      var ws = XLSX.utils.aoa_to_sheet(s.satirlar);
      if (s.cols) ws['!cols'] = s.cols;
      else {
        var gen = [];
        s.satirlar.forEach(function (r) {
          r.forEach(function (v, j) { gen[j] = Math.min(40, Math.max(gen[j] || 6, String(v === undefined || v === null ? '' : v).length + 2)); });
        });
        ws['!cols'] = gen.map(function (w) { return { wch: w }; });
      }
      if (s.merges) ws['!merges'] = s.merges;
      if (s.rows) ws['!rows'] = s.rows;
      XLSX.utils.book_append_sheet(wb, ws, s.ad);
    });
    XLSX.writeFile(wb, ad, { compression: true });
  }

  // ---- Start ---------------------------------------------------------------------------

  function init() {
    if (typeof document === 'undefined' || !document.getElementById('icerik')) return;
    yukle();
    var d = document.getElementById('durum');
    if (d) d.appendChild(mesajKutusu('durum'));
    ciz();
    // The app's service worker empties stale caches; only when served by the local server.
    try {
      if (navigator.serviceWorker && /^https?:$/.test(location.protocol)) navigator.serviceWorker.register('sw.js').catch(function () {});
    } catch (e) { /* not available here */ }
  }

  var SSUI = {
    SEKMELER: SEKMELER, cizer: cizer,
    el: el, ekle: ekle, dugme: dugme, baslik: baslik, tablo: tablo, girdi: girdi, secim: secim, ikinciBasis: ikinciBasis,
    mesaj: mesaj, mesajKutusu: mesajKutusu, durum: durum,
    kaydet: kaydet, yukle: yukle, ciz: ciz, cizSonra: cizSonra, sekmeSec: sekmeSec,
    indir: indir, dosyaGirdisi: dosyaGirdisi, tabloOku: tabloOku, pdfSatirlari: pdfSatirlari, hataMetni: hataMetni, TurkceHata: TurkceHata,
    excelYaz: excelYaz, init: init,
    yeniDurum: function (d) { S = d; },
  };
  Object.defineProperty(SSUI, 'state', { enumerable: true, get: function () { return S; } });
  return SSUI;
})();
