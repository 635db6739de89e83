// Screen of the exam preparation (SH.ekran): four tabs, input, prompt and pasted answer, approval
// with per-question regeneration, and the approved outputs.
(function () {
  'use strict';
  if (typeof SH === 'undefined' || typeof h === 'undefined') return;

  var ANAHTAR = 'tala_sinav_hazirla_v1';
  var SEKMELER = [['girdi', '1) Girdi'], ['uretim', '2) Üretim'], ['onay', '3) Onay'], ['cikti', '4) Çıktı']];

  function str(v) { return TALA.deger(v); }

  function ekran(w) {
    var s = SH.oku(durumOku(ANAHTAR, 'obje'), P);
    function kaydet() { return durumYaz(ANAHTAR, s); }
    w.appendChild(h('h2', { class: 'noprint', text: 'Sınav Hazırlama' }));
    w.appendChild(h('p', { class: 'kaynak noprint', text: 'Resmî sınav sorularında yalnızca Bakanlıkça onaylanmış yapay zekâ araçları kullanılabilir (Ölçme ve Değerlendirme Yön. md.4/1-h, RG 14.11.2026); soruların sorumluluğu öğretmendedir.' }));
    w.appendChild(msgAlani());
    var cubuk = h('div', { class: 'pl-adimlar noprint', role: 'tablist', id: 'shSekme' });
    var govde = h('div', { id: 'shGovde' });
    w.appendChild(cubuk);
    w.appendChild(govde);

    function alan(etiket, k, o) {
      o = o || {};
      var g;
      if (o.opts) {
        g = h('select', { 'aria-label': etiket }, o.opts.map(function (x) { return h('option', { value: x, selected: String(s[k]) === String(x) ? '' : null }, x); }));
      } else if (o.area) {
        g = h('textarea', { rows: o.rows || 4, 'aria-label': etiket, placeholder: o.ph || null });
        g.value = str(s[k]);
      } else {
        g = h('input', { type: o.type || 'text', value: str(s[k]), min: o.min, max: o.max, list: o.list || null, 'aria-label': etiket });
      }
      g.addEventListener(o.opts ? 'change' : 'input', function () {
        s[k] = o.type === 'number' ? Math.max(o.min, Math.min(o.max, Math.floor(Number(g.value) || 0))) : o.opts && k === 'secenek' ? Number(g.value) : g.value;
        kaydet();
        if (o.sonra) o.sonra(g.value);
      });
      return h('label', { class: 'alan' + (o.area ? ' genis' : '') }, [etiket, g]);
    }

    function git(adim) {
      if (adim === 'cikti' && !SH.hepsiOnayli(s)) { msg('Çıktı için bütün soruları onaylayın.', true); adim = s.sorular.length ? 'onay' : s.adim; }
      if (s.adim === 'onay' && adim !== 'onay' && s.sorular.length && SH.toplam(s) !== 100) SH.esitle(s.sorular);
      s.adim = adim;
      kaydet();
      ciz();
    }

    function girdi(f) {
      f.appendChild(h('datalist', { id: 'shDersler' }, KZ.DERSLER.map(function (d) { return h('option', { value: d }); })));
      f.appendChild(h('datalist', { id: 'shSiniflar' }, KZ.siniflar(MUF.dersAdi(s.ders)).map(function (d) { return h('option', { value: d }); })));
      f.appendChild(alan('Ders', 'ders', { list: 'shDersler' }));
      var uy = h('p', { class: 'err', role: 'status', text: SV.UYARI });
      uy.hidden = !SV.ilkokulSinavYasak(s.sinif);
      f.appendChild(h('div', { class: 'alan' }, [alan('Sınıf', 'sinif', { list: 'shSiniflar', sonra: function (v) { uy.hidden = !SV.ilkokulSinavYasak(v); } }), uy]));
      f.appendChild(alan('Dönem', 'donem', { opts: ['1. Dönem', '2. Dönem'] }));
      f.appendChild(alan('Sınav no', 'no'));
      f.appendChild(alan('Süre', 'sure'));
      f.appendChild(alan('Öğrenme çıktıları (her satıra bir tane)', 'kazanimMetin', { area: true }));
      f.appendChild(alan('Eski sorular veya metin (isteğe bağlı)', 'eskiMetin', { area: true, rows: 6 }));
      f.appendChild(h('div', { class: 'alan' }, [' ', h('button', { type: 'button', id: 'shIleri1', on: { click: function () { git('uretim'); } } }, 'Üretime geç →')]));
    }

    function uygulaYapistir(metin, bitince) {
      var l = SH.ayristir(metin, s.secenek);
      if (!l) { msg(SH.AYRISMADI, true); return; }
      s.sorular = SH.esitle(l);
      bitince();
    }

    function uretim(f) {
      SH.BLOOM.forEach(function (b) {
        var g = h('input', { type: 'number', min: 0, max: 30, value: String(s.bloom[b]), 'aria-label': b });
        g.addEventListener('input', function () { s.bloom[b] = Math.max(0, Math.min(30, Math.floor(Number(g.value) || 0))); kaydet(); yenileIstem(); });
        f.appendChild(h('label', { class: 'alan' }, [b, g]));
      });
      [['nAcik', 'Açık uçlu'], ['nSenaryo', 'Senaryolu'], ['nTest', 'Çoktan seçmeli']].forEach(function (x) {
        f.appendChild(alan(x[1], x[0], { type: 'number', min: 0, max: 50, sonra: yenileIstem }));
      });
      f.appendChild(alan('Zorluk', 'zorluk', { opts: ['kolay', 'orta', 'zor', 'karışık'], sonra: yenileIstem }));
      f.appendChild(alan('Seçenek sayısı', 'secenek', { opts: [4, 5], sonra: yenileIstem }));
      var d = h('input', { type: 'checkbox', checked: s.donustur ? '' : null, 'aria-label': 'Eski testleri açık uçluya dönüştür' });
      d.style.width = 'auto';
      d.addEventListener('change', function () { s.donustur = d.checked; kaydet(); yenileIstem(); });
      f.appendChild(h('label', { class: 'alan' }, [h('span', {}, [d, ' Eski testleri açık uçluya dönüştür'])]));
      var istem = h('textarea', { rows: 10, id: 'shIstem', 'aria-label': 'İstem' });
      function yenileIstem() { istem.value = SH.istem(s); }
      yenileIstem();
      f.appendChild(h('label', { class: 'alan genis' }, ['İstem (düzenleyip kopyalayın)', istem]));
      f.appendChild(h('div', { class: 'bar genis' }, [
        h('button', { type: 'button', class: 'sec', on: { click: function () { kopyala(istem.value); } } }, 'İstemi kopyala'),
        h('button', { type: 'button', class: 'sec', id: 'shYerel', on: { click: function () {
          var r = SH.eskiAyristir(s);
          if (r.hata) { msg(r.hata, true); return; }
          s.sorular = r.sorular;
          git('onay');
        } } }, 'Eski soruları yerelde ayrıştır')
      ]));
      f.appendChild(alan('Yapay zekâ yanıtını buraya yapıştırın', 'yapistir', { area: true, rows: 8 }));
      f.appendChild(h('div', { class: 'alan' }, [' ', h('button', { type: 'button', id: 'shAyristir', on: { click: function () {
        uygulaYapistir(s.yapistir, function () { git('onay'); });
      } } }, 'Yanıtı ayrıştır ve onaya geç →')]));
    }

    function kopyala(metin) {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(metin).then(function () { msg('Kopyalandı.'); }, function () { msg('Kopyalanamadı; metni seçip kopyalayın.', true); });
      } else msg('Kopyalanamadı; metni seçip kopyalayın.', true);
    }

    function onay(f) {
      if (!s.sorular.length) { f.appendChild(h('p', { class: 'genis', text: 'Henüz soru yok. 2. adımda yanıt yapıştırın veya eski soruları ayrıştırın.' })); return; }
      var top = h('p', { class: 'genis', id: 'shToplam', role: 'status' });
      function toplamYaz() { top.textContent = 'Toplam puan: ' + SH.toplam(s) + ' / 100' + (SH.toplam(s) !== 100 ? ' – 100 olmalı!' : ''); }
      toplamYaz();
      s.sorular.forEach(function (q, i) {
        var k = h('div', { class: 'pl-kutu genis sh-soru', 'data-i': String(i) });
        var o = h('input', { type: 'checkbox', checked: q.onay ? '' : null, 'aria-label': (i + 1) + '. soru onay' });
        o.style.width = 'auto';
        o.addEventListener('change', function () { q.onay = o.checked; kaydet(); });
        var p = h('input', { type: 'number', min: 0, max: 100, value: String(q.puan), 'aria-label': (i + 1) + '. soru puanı' });
        p.addEventListener('input', function () { q.puan = Number(p.value) || 0; kaydet(); toplamYaz(); });
        k.appendChild(h('div', { class: 'pl-satir' }, [h('strong', { text: (i + 1) + '. ' + ({ test: 'Test', senaryo: 'Senaryolu', klasik: 'Açık uçlu' }[q.tip]) + (q.bloom ? ' · ' + q.bloom : '') }),
          h('label', { class: 'alan' }, ['Puan', p]), h('label', {}, [o, ' Onayladım']),
          h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { s.sorular.splice(i, 1); kaydet(); ciz(); } } }, 'Sil')]));
        function metinAlan(etiket, key, rows) {
          var t = h('textarea', { rows: rows, 'aria-label': (i + 1) + '. soru ' + etiket });
          t.value = str(q[key]);
          t.addEventListener('input', function () { q[key] = t.value; q.onay = false; o.checked = false; kaydet(); });
          return h('label', { class: 'alan genis' }, [etiket, t]);
        }
        k.appendChild(metinAlan('Öğrenme çıktısı', 'kazanim', 1));
        k.appendChild(metinAlan('Soru metni', 'metin', 3));
        if (q.tip === 'test') {
          k.appendChild(h('ol', { type: 'A' }, q.sec.map(function (x, j) { return h('li', { text: x + (SV.HARF.charAt(j) === q.dogru ? ' ✔' : '') }); })));
        } else k.appendChild(metinAlan('Beklenen cevap', 'cevap', 2));
        var yeniden = h('details', {}, [h('summary', { text: 'Bu soruyu yeniden ürettir' })]);
        var yap = h('textarea', { rows: 4, 'aria-label': (i + 1) + '. soru için yanıt' });
        yeniden.appendChild(h('div', { class: 'bar' }, [
          h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { kopyala(SH.tekIstem(s, q)); } } }, 'Tek soru istemini kopyala'),
          h('button', { type: 'button', class: 'sec kucuk', on: { click: function () {
            var l = SH.ayristir(yap.value, s.secenek);
            if (!l) { msg(SH.AYRISMADI, true); return; }
            l[0].puan = q.puan;
            l[0].onay = false;
            s.sorular[i] = l[0];
            kaydet();
            ciz();
            msg((i + 1) + '. soru yenilendi; yeniden onaylayın.');
          } } }, 'Yapıştırılanı uygula')
        ]));
        yeniden.appendChild(yap);
        k.appendChild(yeniden);
        f.appendChild(k);
      });
      f.appendChild(top);
      f.appendChild(h('div', { class: 'bar genis' }, [
        h('button', { type: 'button', class: 'sec', id: 'shTumOnay', on: { click: function () { s.sorular.forEach(function (q) { q.onay = true; }); kaydet(); ciz(); } } }, 'Tümünü onayla'),
        h('button', { type: 'button', id: 'shCiktiya', on: { click: function () { git('cikti'); } } }, 'Onaylı çıktılara geç →')
      ]));
    }

    function cikti(f) {
      if (!SH.hepsiOnayli(s)) { f.appendChild(h('p', { class: 'err genis', text: 'Onaysız çıktı yok.' })); return; }
      var l = SH.ciktilar(s);
      if (!l.some(function (c) { return c[0] === s.cikti; })) s.cikti = 'kagitA';
      var sek = h('div', { class: 'pl-adimlar genis', role: 'tablist', id: 'shCikti' }, l.map(function (c) {
        return h('button', { type: 'button', class: 'sec' + (c[0] === s.cikti ? ' on' : ''), role: 'tab', 'aria-selected': String(c[0] === s.cikti), on: { click: function () { s.cikti = c[0]; kaydet(); ciz(); } } }, c[1]);
      }));
      f.appendChild(sek);
      var ad = l.filter(function (c) { return c[0] === s.cikti; })[0][1];
      function bloklar(p) {
        if (!SH.hepsiOnayli(s)) throw new Error('Onaysız çıktı yok.');
        return SH.build(s.cikti, p || P, s);
      }
      cur = { id: 'sv_hazirla', kat: 'Yazılı / Sınav', baslik: ad + ' ' + s.ders + ' ' + s.no, alan: [], build: bloklar };
      F = { tarih: TALA.isGunuBugun() };
      f.appendChild(h('div', { class: 'bar genis' }, [
        h('button', { type: 'button', id: 'bWord', on: { click: function () {
          if (!SH.hepsiOnayli(s)) { msg('Onaysız çıktı yok.', true); return; }
          wordIndir(bloklar(P), TALAX.ui.guvenliAd(ad + '_' + s.ders + '_' + s.no) + '.docx');
        } } }, 'Word (.docx) indir'),
        h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: function () { cagir('pdfKaydet'); } } }, 'PDF olarak kaydet'),
        h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: function () { cagir('yazdir'); } } }, 'Yazdır')
      ]));
      var doc = h('div', { id: 'doc' });
      doc.innerHTML = TALA.toHtml(bloklar(P));
      govde.appendChild(doc);
    }

    function ciz() {
      while (cubuk.firstChild) cubuk.removeChild(cubuk.firstChild);
      SEKMELER.forEach(function (x) {
        cubuk.appendChild(h('button', { type: 'button', class: 'sec' + (x[0] === s.adim ? ' on' : ''), role: 'tab', 'aria-selected': String(x[0] === s.adim), 'data-adim': x[0], on: { click: function () { git(x[0]); } } }, x[1]));
      });
      while (govde.firstChild) govde.removeChild(govde.firstChild);
      var f = h('div', { class: 'form noprint' });
      govde.appendChild(f);
      ({ girdi: girdi, uretim: uretim, onay: onay, cikti: cikti })[s.adim](f);
    }
    ciz();
  }

  SH.ekran = ekran;
})();
