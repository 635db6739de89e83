// Timetable page (`DPUI`): the page object, its stored state, tabs, message areas and the small
// drawing helpers the tab scripts share. Later scripts register their tabs in `DPUI.cizer`.
// Every text from the data reaches the page as a text node, never as markup.
var DPUI = (function () {
  'use strict';

  var SEKMELER = [
    ['sube', '1 Şubeler'], ['ogretmen', '2 Öğretmenler'], ['ders', '3 Dersler / atamalar'], ['mekan', '4 Derslik / atölye'],
    ['secmeli', '5 Seçmeli gruplar'], ['kural', '6 Kurallar'], ['ayar', '7 Ayarlar'], ['kontrol', '8 Ön kontrol'],
    ['program', '9 Program'], ['evrak', '10 Evrak / Excel'], ['veri', 'Veri / KVKK'],
  ];
  var MESAJ_SURE = { basari: 7000, uyari: 10000, hata: 15000 };

  var S = DPV.bosDurum();
  var secili = null;
  var yazmaHatasi = false;
  var mesajlar = {};
  var cizer = {};
  var cizZamani = null;

  function depo() {
    try { return typeof localStorage !== 'undefined' ? localStorage : null; } catch (e) { return null; }
  }

  function yukle() {
    var ham = null;
    try { var d = depo(); ham = d ? d.getItem(DPV.KEY) : null; } catch (e) { ham = null; }
    S = DPV.yukle(ham);
    secili = null;
  }

  // Writes the whole state; a failing write is reported once until a write succeeds again.
  function kaydet() {
    try {
      var d = depo();
      if (!d) throw new Error('depo yok');
      d.setItem(DPV.KEY, JSON.stringify(S));
      yazmaHatasi = false;
      return true;
    } catch (e) {
      if (!yazmaHatasi) {
        yazmaHatasi = true;
        durum('Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.', 'hata');
      }
      return false;
    }
  }

  // ---- Drawing helpers -----------------------------------------------------------------

  // el('div', { class: 'x', onclick: f }, [children]): strings become text nodes.
  function el(ad, oz, cocuk) {
    var e = document.createElement(ad);
    if (oz) {
      Object.keys(oz).forEach(function (k) {
        var v = oz[k];
        if (v === undefined || v === null || v === false) return;
        if (k.indexOf('on') === 0 && typeof v === 'function') e.addEventListener(k.slice(2), v);
        else if (k === 'metin') e.textContent = v;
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

  // A number input with "−" and "+": a press moves the value by 1, never below the minimum,
  // and raises the input's change event.
  function sayiKutusu(deger, degisti, oz) {
    oz = oz || {};
    var min = oz.min === undefined ? 0 : oz.min;
    var g = el('input', { type: 'number', min: String(min), step: 'any', value: deger === '' || deger === undefined || deger === null ? '' : String(deger), class: 'sayi', 'data-odak': oz.odak, title: oz.title });
    g.addEventListener('change', function () { degisti(g.value, g); });
    function adim(k) {
      var v = Number(g.value);
      if (!isFinite(v) || g.value === '') v = min;
      else v = Math.max(min, v + k);
      g.value = String(v);
      g.dispatchEvent(new Event('change', { bubbles: true }));
    }
    return el('span', { class: 'adimli' }, [
      el('button', { type: 'button', class: 'adim', title: 'Azalt', onclick: function () { adim(-1); } }, '−'),
      g,
      el('button', { type: 'button', class: 'adim', title: 'Artır', onclick: function () { adim(1); } }, '+'),
    ]);
  }

  function dugme(yazi, f, oz) {
    var o = { type: 'button', onclick: f };
    Object.keys(oz || {}).forEach(function (k) { o[k] = oz[k]; });
    return el('button', o, yazi);
  }

  // Destructive buttons act on a second press within a few seconds.
  var onay = { anahtar: null, zaman: 0 };
  function ikinciBasis(anahtar, uyariMetni, alan, f) {
    var simdi = Date.now();
    if (onay.anahtar === anahtar && simdi - onay.zaman < 5000) {
      onay.anahtar = null;
      f();
      return;
    }
    onay.anahtar = anahtar; onay.zaman = simdi;
    mesaj(alan, uyariMetni, 'uyari');
  }

  // ---- Messages ------------------------------------------------------------------------
  // Each tab has message areas by name; a message outlives redraws and fades after a while.

  function mesaj(alan, metin, tur) {
    var m = { metin: metin, tur: tur || 'basari', zaman: Date.now() };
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

  // Redraw after the current event: focus has moved on to where the user went.
  function cizSonra() {
    if (cizZamani) return;
    cizZamani = setTimeout(function () { cizZamani = null; ciz(); }, 0);
  }

  function baslik(kutu, metin, yardim) {
    kutu.appendChild(el('h2', null, metin));
    if (yardim) kutu.appendChild(el('p', { class: 'yardim' }, yardim));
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
      return XLSX.utils.sheet_to_json(wb.Sheets[ad], { header: 1, defval: '', raw: false, blankrows: false });
    });
  }
  function hataMetni(e) { return e instanceof TurkceHata ? e.message : 'dosya okunamadı'; }

  // Sheets [{ ad, satirlar }] → an XLSX download.
  function excelYaz(ad, sayfalar) {
    var wb = XLSX.utils.book_new();
    sayfalar.forEach(function (s) {
      var ws = XLSX.utils.aoa_to_sheet(s.satirlar);
      var gen = [];
      s.satirlar.forEach(function (r) {
        r.forEach(function (v, j) { gen[j] = Math.min(40, Math.max(gen[j] || 6, String(v === undefined || v === null ? '' : v).length + 2)); });
      });
      ws['!cols'] = gen.map(function (w) { return { wch: w }; });
      XLSX.utils.book_append_sheet(wb, ws, s.ad);
    });
    XLSX.writeFile(wb, ad, { compression: true });
  }

  // ---- Start ---------------------------------------------------------------------------

  function baslat() {
    if (typeof document === 'undefined' || !document.getElementById('icerik')) return;
    yukle();
    var d = document.getElementById('durum');
    if (d) d.appendChild(mesajKutusu('durum'));
    ciz();
  }

  var DPUI = {
    SEKMELER: SEKMELER, cizer: cizer,
    el: el, ekle: ekle, sayiKutusu: sayiKutusu, dugme: dugme, ikinciBasis: ikinciBasis, baslik: baslik,
    mesaj: mesaj, mesajKutusu: mesajKutusu, durum: durum,
    kaydet: kaydet, yukle: yukle, ciz: ciz, cizSonra: cizSonra, sekmeSec: sekmeSec,
    indir: indir, dosyaGirdisi: dosyaGirdisi, tabloOku: tabloOku, hataMetni: hataMetni, TurkceHata: TurkceHata, excelYaz: excelYaz,
    baslat: baslat,
    cozuluyor: function () { return false; },
    // A new state ends a running solve first: its result belongs to the state it started from.
    yeniDurum: function (d) { if (DPUI.cozDurdur) DPUI.cozDurdur(); S = d; secili = null; },
  };
  Object.defineProperty(DPUI, 'state', { enumerable: true, get: function () { return S; } });
  Object.defineProperty(DPUI, 'secili', {
    enumerable: true,
    get: function () { return secili; },
    set: function (v) { secili = v === null || v === undefined ? null : v; },
  });
  return DPUI;
})();
