// Local-library loader: PDF reading (pdf.js) and text recognition (Tesseract.js) from the
// package's own copies, so both work offline. Publishes PD_PDF and PD_OCR on the window.
(function (w) {
  'use strict';
  var ADAYLAR = ['../ortak/', './lib/'];
  var PDF_CDN = 'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/';
  // Digests of the pinned pdfjs-dist 4.10.38 files: code from outside runs only when it is byte-identical.
  var PDF_OZET = {
    'pdf.min.mjs': 'sha384-+0ti2moQlmLN7WZHE2RHIf5lV8hHxhxEalN0il3YZceG26fUPyOkR0hp9daxk1i7',
    'pdf.worker.min.mjs': 'sha384-ToeVvShCxKc6CEvhHeMt0Q8A06pSPDbAlngO9nokrDmh914gk/pYd0N7D0a4Lz2o'
  };
  var PDF_HATA = 'PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
  var OCR_HATA = 'OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';

  var kesif = null;
  var pdfSozu = null;

  function mutlak(adres) {
    return new URL(adres, w.document ? w.document.baseURI : w.location.href).href;
  }

  // Which candidate folder carries which library, asked once per page.
  function kesfet() {
    if (kesif) return kesif;
    var bulunan = { pdf: '', ocr: '' };
    kesif = ADAYLAR.reduce(function (onceki, aday) {
      return onceki.then(function () {
        return w.fetch(aday + 'yerel.json').then(function (yanit) {
          if (!yanit.ok) throw new Error('yok');
          return yanit.json();
        }).then(function (y) {
          if (!y || typeof y !== 'object') return;
          if (y.pdfjs === true && !bulunan.pdf) bulunan.pdf = mutlak(aday + 'pdfjs/');
          if (y.tess === true && !bulunan.ocr) bulunan.ocr = mutlak(aday + 'tess/');
        }, function () { /* this candidate is absent or unreadable */ });
      });
    }, Promise.resolve()).then(function () { return bulunan; });
    return kesif;
  }

  function modulAl(adres) {
    return import(adres);
  }

  // Fetches one pdf.js file from the CDN, lets the browser check its digest, and hands out a blob address.
  function dogrulanmisAl(ad) {
    return w.fetch(PDF_CDN + ad, {
      integrity: PDF_OZET[ad], mode: 'cors', credentials: 'omit', referrerPolicy: 'no-referrer', cache: 'no-store'
    }).then(function (yanit) {
      if (!yanit.ok) throw new Error('indirilemedi');
      return yanit.blob();
    }).then(function (b) {
      return URL.createObjectURL(new Blob([b], { type: 'text/javascript' }));
    });
  }

  function cdndenAl() {
    return Promise.all([dogrulanmisAl('pdf.min.mjs'), dogrulanmisAl('pdf.worker.min.mjs')]).then(function (adres) {
      return modulAl(adres[0]).then(function (m) {
        URL.revokeObjectURL(adres[0]);
        return { modul: m, isci: adres[1] };
      }, function (h) {
        URL.revokeObjectURL(adres[0]);
        URL.revokeObjectURL(adres[1]);
        throw h;
      });
    });
  }

  w.PD_PDF = function () {
    if (pdfSozu) return pdfSozu;
    var soz = kesfet().then(function (k) {
      var yerel = k.pdf
        ? modulAl(k.pdf + 'pdf.min.mjs').then(function (m) { return { modul: m, isci: k.pdf + 'pdf.worker.min.mjs' }; })
        : Promise.reject(new Error('yerel yok'));
      return yerel.catch(cdndenAl);
    }).then(function (r) {
      r.modul.GlobalWorkerOptions.workerSrc = r.isci;
      return r.modul;
    }).catch(function () {
      // Forget the failure, so the next call tries again from the start.
      if (pdfSozu === soz) pdfSozu = null;
      throw new Error(PDF_HATA);
    });
    pdfSozu = soz;
    return soz;
  };

  function betikYukle(adres) {
    return new Promise(function (tamam, hata) {
      var d = w.document;
      var s = d.createElement('script');
      s.src = adres;
      s.onload = function () { tamam(); };
      s.onerror = function () {
        if (s.parentNode) s.parentNode.removeChild(s);
        hata(new Error('yüklenemedi'));
      };
      (d.head || d.documentElement).appendChild(s);
    });
  }

  // Recognises Turkish text in an image. The OCR library, its worker, core and language data
  // are taken from the package only: fetched from outside they would run unchecked.
  w.PD_OCR = function (kaynak) {
    return kesfet().then(function (k) {
      if (!k.ocr) throw new Error('yüklenemedi');
      return (w.Tesseract ? Promise.resolve() : betikYukle(k.ocr + 'tesseract.min.js')).then(function () {
        return w.Tesseract.recognize(kaynak, 'tur', {
          workerPath: k.ocr + 'worker.min.js',
          corePath: k.ocr + 'core/',
          langPath: k.ocr + 'lang',
          workerBlobURL: false
        });
      });
    }).catch(function (h) {
      if (h && h.message === 'yüklenemedi') throw new Error(OCR_HATA);
      throw h;
    });
  };
})(window);
