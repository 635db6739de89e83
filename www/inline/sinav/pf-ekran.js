// Screen of the performance task (PF.ekran): outcomes ticked from the course's units, criteria,
// the task texts, the service suggestion and the Word file.
(function () {
  'use strict';
  if (typeof PF === 'undefined' || typeof h === 'undefined') return;

  var ANAHTAR = 'tala_perf';

  function str(v) { return TALA.deger(v); }

  function ekran(w, o) {
    var p = PF.oku(durumOku(ANAHTAR, 'obje'));
    o = o || {};
    if (!p.ders && o.ders) p.ders = str(o.ders);
    if (!p.sinif && o.sinif) p.sinif = str(o.sinif);
    var kutu = h('div', { id: 'pfKutu' });
    w.appendChild(kutu);
    var doc = h('div', { id: 'doc' });

    function kaydet() { return durumYaz(ANAHTAR, p); }
    function kayit() {
      cur = { id: 'sv_perf', kat: 'Yazılı / Sınav', baslik: 'Performans görevi', alan: [], build: function (pr) { return PF.build(pr || P, p); } };
      F = { tarih: TALA.isGunuBugun() };
    }
    function onizle() {
      kayit();
      try { doc.innerHTML = TALA.toHtml(PF.build(P, p)); } catch (e) { doc.textContent = 'Önizleme hazırlanamadı.'; }
    }
    function degisti(yeniden) { kaydet(); if (yeniden) ciz(); else onizle(); }
    function alan(etiket, k, o2) {
      o2 = o2 || {};
      var g = o2.area ? h('textarea', { rows: 3, 'aria-label': etiket }) : h('input', { type: 'text', value: p[k], 'aria-label': etiket });
      if (o2.area) g.value = p[k];
      g.addEventListener('input', function () { p[k] = g.value; degisti(); });
      return h('label', { class: 'alan' + (o2.area ? ' genis' : '') }, [etiket, g]);
    }

    function ciz() {
      while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
      var f = h('div', { class: 'form noprint', id: 'pfForm' });
      f.appendChild(alan('Ders', 'ders'));
      f.appendChild(alan('Sınıf/Şube', 'sinif'));
      f.appendChild(alan('Görev başlığı', 'baslik'));
      f.appendChild(alan('Süre', 'sure'));
      f.appendChild(alan('Malzeme', 'malzeme'));
      f.appendChild(alan('Görevin amacı', 'amac', { area: true }));
      f.appendChild(alan('Yönerge (her satır bir adım)', 'yonerge', { area: true }));
      kutu.appendChild(f);
      kutu.appendChild(h('p', { class: 'kaynak noprint', text: PF.IPUCU[PF.seviye(p.sinif)] }));

      var kk = h('div', { class: 'pl-kutu noprint', id: 'pfKaz' }, [h('h3', { text: 'Öğrenme çıktıları (en fazla 6)' })]);
      var m = /\d+/.exec(p.sinif);
      var prog = { d: MUF.dersAdi(p.ders), s: m ? m[0] : '' };
      var un = KZ.uniteler(prog);
      var secilebilir = [];
      un.forEach(function (u) { u.o.forEach(function (x) { secilebilir.push({ u: u.a, k: (x[0] ? x[0] + ' ' : '') + x[1] }); }); });
      // Ticked outcomes that the curriculum no longer lists stay choosable.
      p.kaz.forEach(function (k) { if (!secilebilir.some(function (x) { return x.k === k; })) secilebilir.push({ u: '', k: k }); });
      if (!secilebilir.length) kk.appendChild(h('p', { text: 'Bu ders ve sınıf için programda öğrenme çıktısı bulunamadı; aşağıya elle yazabilirsiniz.' }));
      secilebilir.forEach(function (x, i) {
        var c = h('input', { type: 'checkbox', checked: p.kaz.indexOf(x.k) >= 0 ? '' : null, 'aria-label': x.k, 'data-i': String(i) });
        c.style.width = 'auto';
        c.addEventListener('change', function () {
          var hata = PF.sec(p, x.k, c.checked);
          if (hata) { c.checked = false; msg(hata, true); return; }
          degisti(true);
        });
        kk.appendChild(h('label', { class: 'pl-hedef' }, [c, h('span', { text: x.k }), h('small', { text: x.u })]));
      });
      var elle = h('input', { type: 'text', placeholder: 'Kod ve metin; Enter ile ekleyin', 'aria-label': 'Öğrenme çıktısı ekle' });
      elle.addEventListener('keydown', function (e) {
        if (e.key !== 'Enter' || !elle.value.trim()) return;
        var hata = PF.sec(p, elle.value.trim(), true);
        if (hata) { msg(hata, true); return; }
        degisti(true);
      });
      kk.appendChild(elle);
      kutu.appendChild(kk);

      var ok = h('div', { class: 'pl-kutu noprint' }, [h('h3', { text: 'Ölçütler (her satır: ölçüt | 4 | 3 | 2 | 1; boş: çıktılardan)' })]);
      var om = h('textarea', { rows: 4, 'aria-label': 'Ölçütler' });
      om.value = p.olc.map(function (x) { return [x.olcut, x.d4, x.d3, x.d2, x.d1].join(' | '); }).join('\n');
      om.addEventListener('input', function () { p.olc = PF.olcutMetni(om.value); degisti(); });
      ok.appendChild(om);
      kutu.appendChild(ok);

      var oner = h('button', { type: 'button', class: 'sec', id: 'pfOner' }, 'Yapay zekâ ile görev ve anahtar öner');
      oner.addEventListener('click', function () {
        if (!p.kaz.length) { msg('Önce en az bir öğrenme çıktısı seçin.', true); return; }
        if (navigator.onLine === false) { msg('Bağlantı hatası; öneri alınamadı. Anahtar seçtiğiniz çıktılardan hazırlandı.', true); return; }
        oner.disabled = true;
        SERVIS.sinavPerformans({ ders: p.ders, sinif: p.sinif, kazanimlar: p.kaz.slice() }).then(function (j) {
          oner.disabled = false;
          if (!j.olcutler) { msg('Öneri alınamadı.', true); return; }
          PF.oneriUygula(p, j);
          degisti(true);
          msg('Görev ve ölçütler önerildi. ' + KZ.TASLAK);
        }, function (e) {
          oner.disabled = false;
          msg(e && e.ag || e && e.cevrimdisi ? 'Bağlantı hatası; öneri alınamadı. Anahtar seçtiğiniz çıktılardan hazırlandı.' : (e && e.hizmetten ? e.message : 'Öneri alınamadı.'), true);
        });
      });
      kutu.appendChild(h('div', { class: 'bar' }, [
        h('button', { type: 'button', id: 'bWord', on: { click: function () { wordIndir(PF.build(P, p), TALAX.ui.guvenliAd('Performans_gorevi_' + p.ders + '_' + p.sinif) + '.docx'); } } }, 'Word (.docx) indir'),
        h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: function () { cagir('pdfKaydet'); } } }, 'PDF olarak kaydet'),
        h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: function () { cagir('yazdir'); } } }, 'Yazdır'),
        oner
      ]));
      kutu.appendChild(doc);
      onizle();
    }
    ciz();
  }

  PF.ekran = ekran;
})();
