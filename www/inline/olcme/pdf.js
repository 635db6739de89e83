  // ---- Text of uploaded PDF books, read page by page in the browser ----

  function pdfHatasi(e) {
    var ad = e && e.name;
    if (ad === 'PasswordException') return 'parola korumalı PDF okunamadı';
    if (ad === 'InvalidPDFException') return 'geçerli bir PDF değil';
    return (e && e.message) || 'okunamadı';
  }

  // Page texts of one file: [{page, text}] for every page, the items joined by single spaces.
  function pdfSayfalari(dosya, ilerle) {
    if (typeof g.PD_PDF !== 'function') return Promise.reject(new Error('PDF.js bulunamadı.'));
    return Promise.all([g.PD_PDF(), dosya.arrayBuffer()]).then(function (r) {
      return r[0].getDocument({ data: new Uint8Array(r[1]), isEvalSupported: false }).promise;
    }).then(function (belge) {
      var n = belge.numPages, sonuc = [];
      var adim = Promise.resolve();
      for (var i = 1; i <= n; i++) {
        (function (no) {
          adim = adim.then(function () { return belge.getPage(no); }).then(function (sayfa) {
            return sayfa.getTextContent();
          }).then(function (icerik) {
            var t = (icerik.items || []).map(function (it) { return it && it.str != null ? it.str : ''; })
              .join(' ').replace(/\s+/g, ' ').trim();
            sonuc.push({ page: no, text: nfc(t) });
            if (ilerle) ilerle(no, n);
          });
        })(i);
      }
      return adim.then(function () { belge.destroy(); return { sayfaSayisi: n, sayfalar: sonuc }; }, function (e) {
        belge.destroy();
        throw e;
      });
    });
  }

  function kitapKimligi() {
    var r = '';
    while (r.length < 6) r += Math.random().toString(36).slice(2);
    return 'kitap_' + Date.now() + '_' + r.slice(0, 6);
  }

  function dosyaBasligi(ad) {
    return yazi(ad).replace(/\.pdf$/i, '').replace(/[_-]+/g, ' ').replace(/\s+/g, ' ').trim();
  }

  // Imports the chosen files one after another; returns {tamam, hatalar}.
  function pdfleriAktar(dosyalar, form, ilerleme) {
    var tamam = 0, hatalar = [];
    var adim = Promise.resolve();
    dosyalar.forEach(function (dosya, i) {
      adim = adim.then(function () {
        return pdfSayfalari(dosya, function (no, n) { if (ilerleme) ilerleme((i + no / n) / dosyalar.length * 100); })
          .then(function (okunan) {
            var id = kitapKimligi();
            var sayfalar = okunan.sayfalar.filter(function (s) { return s.text.length > 12; }).map(function (s) {
              return { id: id + ':' + s.page, bookId: id, page: s.page, text: s.text };
            });
            var baslik = dosyalar.length === 1 && yazi(form.baslik).trim() ? yazi(form.baslik).trim() : dosyaBasligi(dosya.name);
            var kitap = {
              id: id, title: baslik, fileName: yazi(dosya.name), grade: yazi(form.sinif), course: yazi(form.ders).trim(),
              pageCount: okunan.sayfaSayisi, indexedPages: sayfalar.length, addedAt: new Date().toISOString(),
              status: sayfalar.length ? 'indexed' : 'image_only', preload: false
            };
            return kitapEkle(kitap, sayfalar);
          }).then(function () { tamam++; }, function (e) { hatalar.push(dosya.name + ': ' + pdfHatasi(e)); });
      });
    });
    return adim.then(function () { return { tamam: tamam, hatalar: hatalar }; });
  }
