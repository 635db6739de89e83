// Annual plan of a 4th, 8th or 12th grade (teacher's app): a box under the ready-made-programme form
// reads the previous curriculum's PDF and loads its units and outcomes into the plan (tala_yplan).
(function () {
  'use strict';
  if (typeof document === 'undefined' || typeof EK20 === 'undefined' || EK20.panel) return;

  var ANAHTAR = 'tala_yplan';
  var SINIFLAR = { '4': 1, '8': 1, '12': 1 };

  function secilenProgram() {
    var s = document.getElementById('ypSinif');
    var l = typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste) ? TYMMK.liste : [];
    var e = s && /^\d+$/.test(s.value) ? l[Number(s.value)] : null;
    if (!e || typeof e !== 'object') return null;
    var g = String(e.s == null ? '' : e.s).trim();
    return SINIFLAR[g] ? { e: e, g: g } : null;
  }

  // Text lines of every page of the PDF; the library's own (English) failures read as one Turkish line.
  function pdfSatirlari(dosya) {
    return dosya.arrayBuffer().then(function (b) {
      return PD_PDF().then(function (pdfjs) {
        return pdfjs.getDocument({ data: new Uint8Array(b), isEvalSupported: false }).promise.then(function (doc) {
          var satirlar = [], sira = Promise.resolve();
          for (var i = 1; i <= doc.numPages; i++) {
            sira = sira.then(function (no) {
              return doc.getPage(no).then(function (s) { return s.getTextContent(); }).then(function (c) {
                satirlar.push.apply(satirlar, ONCEKI.sayfaSatirlari(c.items));
              });
            }.bind(null, i));
          }
          return sira.then(function () { return satirlar; }).finally(function () { if (doc.destroy) doc.destroy(); });
        }).catch(function () { throw new Error('PDF dosyası okunamadı.'); });
      });
    });
  }

  function dersAdi(d) { return typeof MUF !== 'undefined' ? MUF.dersAdi(d) : String(d || ''); }

  function yukle(dosya, secim) {
    var g = secim.g;
    pdfSatirlari(dosya).then(function (satirlar) {
      var r = ONCEKI.coz(satirlar, g);
      if (!r.kazanim) {
        msg('Bu PDF\'te ' + g + '. sınıfa ait kazanım bulunamadı. Kazanımlar "F.' + g + '.1.1.1.", "' + g + '.1.1." ya da "E' + g +
          '.1.L1." biçiminde kodlu olmalıdır; seçtiğiniz dosyanın bu dersin ' + g + '. sınıf öğretim programı olduğunu kontrol edin.', true);
        return;
      }
      var S = durumOku(ANAHTAR, 'obje') || YP.yeni();
      var saat = Number(S.saat) > 0 ? Number(S.saat) : 2;
      var p;
      try {
        p = YP.programdan({ d: secim.e.d, s: g, un: r.uniteler.map(function (u) { return { a: u.a, o: u.o }; }) }, saat);
        if (!p) throw new Error('plan yok');
      } catch (e) {
        msg('Kazanımlar plana aktarılamadı.', true);
        return;
      }
      S.uniteler = p.uniteler;
      S.ders = dersAdi(secim.e.d);
      S.sinif = g;
      S.saat = p.saat;
      S.oncekiPdf = String(dosya.name || '');
      if (!durumYaz(ANAHTAR, S)) return;
      cagir('sel', 'yplan');
      msg('Önceki programdan ' + r.uniteler.length + ' ünite ve ' + r.kazanim + ' kazanım plana aktarıldı. ' +
        'Kazanım metinlerini PDF ile karşılaştırarak kontrol edin.');
    }).catch(function (e) {
      msg('Okunamadı: ' + (e && e.message ? e.message : String(e)), true);
    });
  }

  function kutu(secim) {
    var girdi = h('input', { type: 'file', accept: '.pdf,application/pdf', 'aria-label': 'Önceki öğretim programının PDF dosyası' });
    girdi.addEventListener('change', function () {
      var f = girdi.files && girdi.files[0];
      girdi.value = '';
      if (f) yukle(f, secim);
    });
    return h('div', { class: 'pl-kutu noprint ek22-onceki', 'data-sinif': secim.g, 'data-ders': secim.e.d }, [
      h('h3', { text: '📄 Önceki programdan plan (' + secim.g + '. sınıf, 2026-2027)' }),
      h('p', { class: 'not', text: 'Bu yıl ' + secim.g + '. sınıf önceki öğretim programını izler. Dersin önceki programını PDF olarak ' +
        'indirip seçin; kazanımlar ünitelere ayrılarak plana aktarılır.' }),
      h('p', {}, [h('a', { href: ONCEKI.programAdresi(dersAdi(secim.e.d), secim.g), target: '_blank', rel: 'noopener' }, 'Öğretim programının sayfası (MEB)')]),
      h('label', { class: 'alan' }, ['Programın PDF dosyası', girdi])
    ]);
  }

  function guncelle() {
    var hazirla = document.getElementById('ypHazirla');
    var var_ = document.querySelector('#work .ek22-onceki');
    var secim = hazirla ? secilenProgram() : null;
    if (var_ && (!secim || var_.getAttribute('data-sinif') !== secim.g || var_.getAttribute('data-ders') !== secim.e.d)) {
      var_.parentNode.removeChild(var_);
      var_ = null;
    }
    if (!secim || var_) return;
    var form = hazirla.closest('.pl-kutu') || hazirla.parentNode;
    form.parentNode.insertBefore(kutu(secim), form.nextSibling);
  }

  EK20.kaydet('onceki-plan', function () {
    EK20.gozle(guncelle);
    document.addEventListener('change', function (e) {
      if (e.target && (e.target.id === 'ypSinif' || e.target.id === 'ypDers')) guncelle();
    });
  });
})();
