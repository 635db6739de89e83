// Wizard "rhb_sosyometri": sociometry or "Kimdir Bu?" on a class list, with the sociogram drawn
// in the wizard's box and saved as a PNG image (never part of the Word output).
(function (X) {
  'use strict';
  if (typeof RHB === 'undefined' || !RHB.ui || !RHB.ui.ogrenciAdimi) return;
  var ui = X.ui;
  var SVG = 'http://www.w3.org/2000/svg';
  var CEVAP = ['sec', 'osec', 'kim'];

  function ogr(F) { return RHB.ogrenciler(F.liste); }
  function nesne(F, k) { if (!F[k] || typeof F[k] !== 'object' || Array.isArray(F[k])) F[k] = {}; return F[k]; }

  function adimOgrenci(form, F, upd) {
    function yeniden() { while (form.firstChild) form.removeChild(form.firstChild); adimOgrenci(form, F, upd); }
    form.appendChild(ui.alan(F, 'mod', 'Uygulama', function () { upd(); }, { type: 'select', opts: ['sosyometri', 'kimdir'] }));
    var m = form.querySelector('select[name=mod]');
    Array.prototype.forEach.call(m.options, function (o) { o.textContent = o.value === 'kimdir' ? '"Kimdir Bu?" tekniği' : 'Sosyometri'; });
    RHB.ui.ogrenciAdimi(form, F, upd, yeniden, CEVAP);
  }

  function adimSoru(form, F, upd) {
    if (F.mod === 'kimdir') {
      form.appendChild(ui.alan(F, 'oz', 'Özellikler (her satıra bir soru; olumsuz olanların başına "(-)" yazın)', upd, { type: 'area', rows: 12 }));
      return;
    }
    form.appendChild(ui.alan(F, 'soru', 'Sosyometrik soru', upd, { type: 'area', rows: 3 }));
    form.appendChild(ui.alan(F, 'osoru', 'Olumsuz soru (isteğe bağlı)', upd, { type: 'area', rows: 2 }));
    form.appendChild(ui.alan(F, 'k', 'Öğrenci başına seçim sayısı (1–5)', upd, { type: 'number', min: 1, max: 5 }));
  }

  function secimKutusu(l, i, deger, etiket, yaz) {
    var s = h('select', { 'aria-label': etiket }, [h('option', { value: '' }, '—')].concat(l.map(function (o, j) {
      return j === i ? null : h('option', { value: String(j), selected: String(deger) === String(j) ? '' : null }, RHB.goster(o, false));
    })));
    s.addEventListener('change', function () { yaz(s.value === '' ? '' : Number(s.value)); });
    return s;
  }

  function adimSecim(form, F, upd) {
    var l = ogr(F);
    if (!l.length) { form.appendChild(h('p', { class: 'bos', text: 'Önce öğrenci listesini girin.' })); return; }
    var govde = h('tbody');
    if (F.mod === 'kimdir') {
      var t = RHB.ozellikler(F.oz), kim = nesne(F, 'kim');
      l.forEach(function (o, i) {
        var satir = kim[String(i)] && typeof kim[String(i)] === 'object' ? kim[String(i)] : (kim[String(i)] = {});
        govde.appendChild(h('tr', {}, [h('th', { text: RHB.goster(o, false) })].concat(t.map(function (x, j) {
          var g = h('input', { type: 'number', min: 0, value: satir[String(j)] ? String(satir[String(j)]) : '', 'aria-label': o.ad + ' ' + (j + 1) });
          g.addEventListener('input', function () { satir[String(j)] = g.value === '' ? 0 : Number(g.value); upd(); });
          return h('td', {}, g);
        }))));
      });
      form.appendChild(h('div', { class: 'alan genis' }, ['Her öğrencinin her özellik için kaç kez adının geçtiği',
        h('table', { class: 'pl-tablo', id: 'rhbKim' }, [h('thead', {}, h('tr', {}, [h('th', { text: 'Öğrenci' })].concat(t.map(function (x, j) {
          return h('th', { title: x.ad, text: String(j + 1) + (x.olumsuz ? ' (−)' : '') });
        })))), govde])]));
      return;
    }
    var k = RHB.kSay(F.k), sec = nesne(F, 'sec'), osec = nesne(F, 'osec'), olm = !!String(F.osoru || '').trim();
    l.forEach(function (o, i) {
      var mevcut = Array.isArray(sec[String(i)]) ? sec[String(i)] : [];
      var hucre = [];
      for (var r = 0; r < k; r++) {
        hucre.push(h('td', {}, secimKutusu(l, i, mevcut[r], o.ad + ' ' + (r + 1) + '. seçim', (function (r) {
          return function (v) {
            var a = Array.isArray(sec[String(i)]) ? sec[String(i)].slice() : [];
            while (a.length <= r) a.push('');
            a[r] = v;
            sec[String(i)] = a;
            upd();
          };
        })(r))));
      }
      if (olm) hucre.push(h('td', {}, secimKutusu(l, i, osec[String(i)], o.ad + ' olumsuz seçim', function (v) { osec[String(i)] = v; upd(); })));
      govde.appendChild(h('tr', {}, [h('th', { text: RHB.goster(o, false) })].concat(hucre)));
    });
    var bas = [h('th', { text: 'Öğrenci' })];
    for (var r = 0; r < k; r++) bas.push(h('th', { text: (r + 1) + '. seçim' }));
    if (olm) bas.push(h('th', { text: 'Olumsuz seçim' }));
    form.appendChild(h('div', { class: 'alan genis' }, ['Öğrencilerin seçimleri',
      h('table', { class: 'pl-tablo', id: 'rhbSecim' }, [h('thead', {}, h('tr', {}, bas)), govde])]));
  }

  function adimSon(form, F, upd) {
    form.appendChild(ui.alan(F, 'yorum', 'Değerlendirme ve planlanan çalışmalar (boşsa hazır cümle)', upd, { type: 'area' }));
    form.appendChild(ui.alan(F, 'ogretmen', 'Sınıf rehber öğretmeni', upd));
    var k = h('input', { type: 'checkbox', name: 'tumOk', checked: F.tumOk ? '' : null });
    k.style.width = 'auto';
    k.addEventListener('change', function () { F.tumOk = k.checked; upd(); });
    form.appendChild(h('label', { class: 'alan genis' }, h('span', {}, [k, ' 2. ve sonraki seçimleri de çiz'])));
  }

  function el(ad, a, metin) {
    var e = document.createElementNS(SVG, ad);
    Object.keys(a || {}).forEach(function (k) { e.setAttribute(k, String(a[k])); });
    // Names become text content only; the serialiser escapes them in the PNG's source as well.
    if (metin != null) e.textContent = String(metin);
    return e;
  }
  function yuvarla(x) { return Math.round(x * 10) / 10; }

  function sosyogramSvg(F) {
    var l = ogr(F), s = RHB.hesapla(l.length, F.sec, F.osec, F.k), g = RHB.sosyogram(l.length, s, !!F.tumOk);
    if (!g) return null;
    var svg = el('svg', { xmlns: SVG, width: 900, height: 900, viewBox: '0 0 900 900', id: 'rhbSosyogram', role: 'img', 'aria-label': 'Sosyogram' });
    var defs = el('defs');
    var ok = el('marker', { id: 'rhbOk', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto' });
    ok.appendChild(el('path', { d: 'M0,0 L10,5 L0,10 z', fill: '#757575' }));
    defs.appendChild(ok);
    svg.appendChild(defs);
    svg.appendChild(el('rect', { x: 0, y: 0, width: 900, height: 900, fill: '#ffffff' }));
    g.halka.forEach(function (r) { svg.appendChild(el('circle', { cx: 450, cy: 450, r: r, fill: 'none', stroke: '#bdbdbd', 'stroke-dasharray': '6 6' })); });
    g.cizgi.forEach(function (c) {
      var a = { x1: yuvarla(c.x1), y1: yuvarla(c.y1), x2: yuvarla(c.x2), y2: yuvarla(c.y2), 'data-tur': c.tur };
      if (c.tur === 'karsilikli') { a.stroke = '#1565c0'; a['stroke-width'] = 3.5; } else {
        a.stroke = '#757575'; a['stroke-width'] = c.tur === 'ilk' ? 1.8 : 1; a['marker-end'] = 'url(#rhbOk)';
        if (c.tur === 'sonraki') a['stroke-dasharray'] = '5 4';
      }
      svg.appendChild(el('line', a));
    });
    var bas = F.basHarf !== false;
    g.dugum.forEach(function (d) {
      var o = l[d.i];
      svg.appendChild(el('circle', { cx: yuvarla(d.x), cy: yuvarla(d.y), r: 22, fill: d.renk, stroke: d.olumsuz ? '#8b0000' : '#424242', 'stroke-width': d.olumsuz ? 4 : 1.2, 'data-i': d.i }));
      svg.appendChild(el('text', { x: yuvarla(d.x), y: yuvarla(d.y + 5), 'text-anchor': 'middle', 'font-size': 14, 'font-family': 'Arial, sans-serif' }, o.no || String(d.i + 1)));
      var ad = bas ? RHB.basHarf(o.ad) : String(o.ad).split(/\s+/)[0];
      svg.appendChild(el('text', { x: yuvarla(d.x), y: yuvarla(d.y + 40), 'text-anchor': 'middle', 'font-size': 13, 'font-family': 'Arial, sans-serif' }, ad + ' (' + s.sayi[d.i] + ')'));
    });
    var y = 20, lej = el('g', { 'font-size': 13, 'font-family': 'Arial, sans-serif' });
    [['#ffd54f', 'Çok seçilen'], ['#ffe0b2', 'Az seçilen'], ['#ef9a9a', 'Hiç seçilmeyen'], ['#c8e6c9', 'Diğer']].forEach(function (x) {
      lej.appendChild(el('circle', { cx: 24, cy: y, r: 8, fill: x[0], stroke: '#424242' }));
      lej.appendChild(el('text', { x: 40, y: y + 4 }, x[1]));
      y += 22;
    });
    lej.appendChild(el('circle', { cx: 24, cy: y, r: 8, fill: '#ffffff', stroke: '#8b0000', 'stroke-width': 3 }));
    lej.appendChild(el('text', { x: 40, y: y + 4 }, 'Olumsuz tercihte öne çıkan'));
    y += 22;
    lej.appendChild(el('line', { x1: 14, y1: y, x2: 34, y2: y, stroke: '#1565c0', 'stroke-width': 3.5 }));
    lej.appendChild(el('text', { x: 40, y: y + 4 }, 'Karşılıklı seçim'));
    y += 22;
    lej.appendChild(el('line', { x1: 14, y1: y, x2: 34, y2: y, stroke: '#757575', 'stroke-width': 1.8, 'marker-end': 'url(#rhbOk)' }));
    lej.appendChild(el('text', { x: 40, y: y + 4 }, '1. seçim (tek yönlü)'));
    svg.appendChild(lej);
    return svg;
  }

  // The sociogram at 1800 × 1800 on white, as a PNG download.
  function pngIndir(svg, F) {
    var kaynak = new XMLSerializer().serializeToString(svg);
    var url = URL.createObjectURL(new Blob([kaynak], { type: 'image/svg+xml;charset=utf-8' }));
    var img = new Image();
    img.onload = function () {
      var c = document.createElement('canvas');
      c.width = 1800; c.height = 1800;
      var x = c.getContext('2d');
      x.fillStyle = '#ffffff';
      x.fillRect(0, 0, 1800, 1800);
      x.drawImage(img, 0, 0, 1800, 1800);
      URL.revokeObjectURL(url);
      c.toBlob(function (b) {
        if (!b) { msg('Resim hazırlanamadı.', true); return; }
        var ad = 'sosyogram-' + ui.guvenliAd(String(F.sinif || '').trim() || 'sinif') + '.png';
        indir(b, ad, 'image/png');
        msg('Sosyogram indirildi: ' + ad);
      }, 'image/png');
    };
    img.onerror = function () { URL.revokeObjectURL(url); msg('Resim hazırlanamadı.', true); };
    img.src = url;
  }

  function onUpd(F, kutu) {
    if (F.mod === 'kimdir') return;
    var svg = sosyogramSvg(F);
    if (!svg) return;
    kutu.appendChild(h('div', { class: 'rhb-sosyogram' }, [
      h('strong', { text: 'Sosyogram (Word çıktısına girmez)' }), h('br'), svg, h('br'),
      h('button', { type: 'button', id: 'rhbPng', class: 'sec', on: { click: function () { pngIndir(svg, F); } } }, 'Sosyogramı resim (PNG) olarak indir')
    ]));
  }

  if (typeof document !== 'undefined' && document.head) {
    document.head.appendChild(h('style', { text: '.rhb-sosyogram svg{width:100%;max-width:900px;height:auto;background:#fff;border:1px solid #f0d2c0}' }));
  }

  ui.kaydet({
    id: 'rhb_sosyometri', yeni: true, kat: 'Rehberlik', baslik: 'Sosyometri ve "Kimdir Bu?" Uygulaması',
    kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği; sınıf rehberlik programı', tarihAlani: true,
    defaults: RHB.sosyometriVarsayilan,
    build: function (p, F) { return RHB.sosyometriBelge(p, F); },
    onUpd: onUpd,
    steps: [
      { ad: 'Öğrenciler', render: adimOgrenci },
      { ad: 'Sorular', render: adimSoru },
      { ad: 'Seçimler', render: adimSecim },
      { ad: 'Değerlendirme', render: adimSon }
    ]
  });
})(window.TALAX);
