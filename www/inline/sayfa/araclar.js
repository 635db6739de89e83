// Helpers of the scheduling pages (`SY`): drawing elements whose texts are text nodes, buttons,
// file choosers and downloads, reading the first sheet of a spreadsheet, writing a workbook,
// and the type-checking repairer of stored records. Needs the page's document; the
// spreadsheet parts need the inlined spreadsheet library.
var SY = (function () {
  'use strict';

  // el('div', { class: 'x', onclick: f }, [children]): strings become text nodes, never markup.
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
          var m;
          // Excel writes CSV in the Turkish code page unless told otherwise.
          try { m = new TextDecoder('utf-8', { fatal: true }).decode(buf); } catch (e) { m = new TextDecoder('windows-1254').decode(buf); }
          wb = XLSX.read(m.replace(/^\uFEFF/, ''), { type: 'string', raw: true });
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

  // Sheets [{ ad, satirlar }] → an XLSX download; columns as wide as their longest line.
  function excelYaz(ad, sayfalar) {
    var wb = XLSX.utils.book_new();
    sayfalar.forEach(function (s) {
      var ws = XLSX.utils.aoa_to_sheet(s.satirlar);
      var gen = [];
      s.satirlar.forEach(function (r) {
        r.forEach(function (v, j) {
          var uz = Math.max.apply(null, String(v === undefined || v === null ? '' : v).split('\n').map(function (x) { return x.length; }));
          gen[j] = Math.min(50, Math.max(gen[j] || 6, uz + 2));
        });
      });
      ws['!cols'] = gen.map(function (w) { return { wch: w }; });
      XLSX.utils.book_append_sheet(wb, ws, s.ad);
    });
    XLSX.writeFile(wb, ad, { compression: true });
  }

  // ---- Repair by type ---------------------------------------------------------------------
  // Checks types, not only presence: a field of the wrong type is a problem (`sorun`) and takes
  // its default. Callers repair a stored record around problems and refuse a backup with any.

  function sayiOku(v) {
    if (typeof v === 'number') return isFinite(v) ? v : '';
    var s = v === undefined || v === null ? '' : String(v).trim();
    if (!s) return '';
    var n = Number(s.replace(',', '.'));
    return isFinite(n) ? n : '';
  }

  function Onarici() { this.sorun = []; }
  var On = Onarici.prototype;
  On.yanlis = function (yer) { if (this.sorun.length < 20) this.sorun.push(yer); };
  On.metin = function (v, yer) {
    if (v === undefined || v === null) return '';
    if (typeof v === 'string') return v;
    if (typeof v === 'number' && isFinite(v)) return String(v);
    this.yanlis(yer); return '';
  };
  On.sayi = function (v, yer, bos) {
    if (v === undefined || v === null || v === '') return bos;
    if (typeof v === 'number' && isFinite(v)) return v;
    if (typeof v === 'string' && sayiOku(v) !== '') return sayiOku(v);
    this.yanlis(yer); return bos;
  };
  On.mantik = function (v, yer, bos) {
    if (v === undefined || v === null) return bos;
    if (typeof v === 'boolean') return v;
    this.yanlis(yer); return bos;
  };
  On.liste = function (v, yer) {
    if (v === undefined || v === null) return [];
    if (Array.isArray(v)) return v;
    this.yanlis(yer); return [];
  };

  return {
    el: el, ekle: ekle, dugme: dugme, indir: indir, dosyaGirdisi: dosyaGirdisi,
    TurkceHata: TurkceHata, tabloOku: tabloOku, hataMetni: hataMetni, excelYaz: excelYaz,
    sayiOku: sayiOku, Onarici: Onarici,
  };
})();
