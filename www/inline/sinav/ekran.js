// Screen of the exam editor (SV.ekran): settings, the outcome panel, question boxes, the bank,
// scores, output tabs and Word / PDF / print. Also opens the performance task and the exam
// preparation screens, and lists "Sınav Hazırlama" in the strip.
(function () {
  'use strict';
  if (typeof EKRAN === 'undefined' || typeof SV === 'undefined') return;

  var ANAHTAR = 'tala_sinav', BANKA = 'tala_banka';
  var S = null, cikti = 'kagitA';

  function str(v) { return TALA.deger(v); }
  // Once per exam, the programme comes from the profile; lesson and class are filled when empty.
  function yukle() {
    S = SV.oku(durumOku(ANAHTAR, 'obje'));
    if (S.prog) return;
    S.prog = KZ.profilden(P) || { d: '', s: '' };
    if (S.prog.d && !S.ders.trim()) S.ders = S.prog.d;
    if (S.prog.s && !S.sinif.trim()) S.sinif = S.prog.s + '. sınıf';
    kaydet();
  }
  function kaydet() { return durumYaz(ANAHTAR, S); }
  function banka() { return (durumOku(BANKA, 'dizi') || []).filter(function (q) { return q && typeof q === 'object'; }).map(function (q) { return SV.soruOku(q, S.secenek); }); }

  function baslik(k) { var c = SV.CIKTILAR.filter(function (x) { return x[0] === k; })[0]; return c ? c[1] : ''; }

  // The open output as the page's current record, so its Word, PDF and print buttons serve it.
  function kayitAyarla(k, bloklar, ad) {
    cur = { id: 'sv_' + k, kat: 'Yazılı / Sınav', baslik: ad, alan: [], build: function (p) { return bloklar(p || P); } };
    F = { tarih: TALA.isGunuBugun() };
  }

  function alan(etiket, kontrol, genis) { return h('label', { class: 'alan' + (genis ? ' genis' : '') }, [etiket, kontrol]); }
  function girdi(deger, yaz, o) {
    o = o || {};
    var g = o.area ? h('textarea', { rows: o.rows || 3, placeholder: o.ph || null, 'aria-label': o.aria || null }) :
      h('input', { type: o.type || 'text', value: deger, min: o.min, max: o.max, placeholder: o.ph || null, list: o.list || null, 'aria-label': o.aria || null });
    if (o.area) g.value = deger;
    g.addEventListener('input', function () { yaz(g.value); });
    return g;
  }
  function secim(secenekler, deger, yaz, aria) {
    var s = h('select', { 'aria-label': aria || null }, secenekler.map(function (o) {
      return h('option', { value: o[0], selected: String(o[0]) === String(deger) ? '' : null }, o[1]);
    }));
    s.addEventListener('change', function () { yaz(s.value); });
    return s;
  }
  function dugme(yazi, is, o) {
    o = o || {};
    return h('button', { type: 'button', class: o.sinif || 'sec kucuk', id: o.id || null, title: o.title || null, 'aria-label': o.aria || null, on: { click: is } }, yazi);
  }

  function ilkUyari(sinif) {
    var d = h('p', { class: 'err sv-ilk', role: 'status', text: SV.UYARI });
    d.hidden = !SV.ilkokulSinavYasak(sinif);
    return d;
  }
  function kaynakBaglantilari() {
    var l = SV.kaynaklar();
    if (!l.length) return null;
    return h('p', { class: 'kaynak noprint' }, ['Sınav kaynakları: '].concat(l.map(function (x, i) {
      return [i ? ' · ' : '', h('a', { href: x.u, target: '_blank', rel: 'noopener noreferrer', text: x.t })];
    })));
  }

  var ekranKutu = null;
  function ciz() { if (ekranKutu) editor(ekranKutu); }

  function onizle() {
    var d = document.getElementById('doc');
    var u = document.getElementById('svUyari');
    var t = document.getElementById('svToplam');
    if (t) {
      var top = SV.toplam(S);
      while (t.firstChild) t.removeChild(t.firstChild);
      t.appendChild(document.createTextNode('Toplam puan: ' + top + ' / 100'));
      if (top !== 100) t.appendChild(h('span', { class: 'pl-kirmizi', text: ' – 100 olmalı!' }));
    }
    if (u) u.textContent = /^kagit/.test(cikti) && SV.testVar(S) ? SV.TEST_UYARI : '';
    var ps = SV.puanSatirlari(S);
    var pu = document.getElementById('svPuanUyari');
    if (pu) pu.textContent = ps.uyari.join('\n');
    if (!d) return;
    try { d.innerHTML = TALA.toHtml(SV.build(cikti, P, S)); } catch (e) {
      if (window.console) console.error(e);
      d.textContent = 'Önizleme hazırlanamadı. Alanları kontrol edin.';
    }
  }
  function degisti(yeniden) {
    SV.puanla(S);
    kaydet();
    if (yeniden) ciz(); else onizle();
  }

  // ---- settings ----

  function ayarlar() {
    var f = h('div', { class: 'form noprint', id: 'svAyar' });
    var nT = h('input', { type: 'number', min: 0, max: 100, value: S.sorular.filter(function (q) { return q.tip === 'test'; }).length, 'aria-label': 'Test sorusu sayısı' });
    var nA = h('input', { type: 'number', min: 0, max: 100, value: S.sorular.filter(function (q) { return q.tip !== 'test'; }).length, 'aria-label': 'Açık uçlu soru sayısı' });
    var tur = secim([['klasik', 'Açık uçlu / kısa cevaplı (okul geneli yazılı)'], ['test', 'Test (tarama / deneme amaçlı)'], ['karisik', 'Karışık']], S.tur, function (v) {
      var c = { klasik: [0, 10], test: [20, 0], karisik: [10, 5] }[v];
      nT.value = c[0]; nA.value = c[1];
    }, 'Sınav türü');
    tur.id = 'svTur';
    f.appendChild(alan('Sınav türü', tur));
    f.appendChild(alan('Test sorusu', nT));
    f.appendChild(alan('Açık uçlu soru', nA));
    f.appendChild(alan('Seçenek sayısı', secim([['4', '4 seçenek (A–D)'], ['5', '5 seçenek (A–E)']], S.secenek, function (v) { SV.secenekAyarla(S, v); degisti(true); })));
    f.appendChild(h('div', { class: 'alan' }, [' ', dugme('Oluştur', function () {
      S = SV.yeni(tur.value, nT.value, nA.value, S);
      S.dag = [];
      degisti(true);
      msg('Yeni sınav oluşturuldu: ' + S.sorular.length + ' soru.');
    }, { sinif: '', id: 'svOlustur' })]));
    var dl = h('datalist', { id: 'svDersler' }, KZ.DERSLER.map(function (d) { return h('option', { value: d }); }));
    f.appendChild(dl);
    f.appendChild(alan('Ders', girdi(S.ders, function (v) { var pr = PF.pratikMi(S.ders); S.ders = v; degisti(pr !== PF.pratikMi(v)); }, { list: 'svDersler', aria: 'Ders' })));
    var uy = ilkUyari(S.sinif);
    f.appendChild(h('label', { class: 'alan' }, ['Sınıf/Şube', girdi(S.sinif, function (v) { S.sinif = v; uy.hidden = !SV.ilkokulSinavYasak(v); degisti(); }, { aria: 'Sınıf/Şube', ph: 'Örn. 9/A' }), uy]));
    f.appendChild(alan('Dönem', secim([['1. Dönem', '1. Dönem'], ['2. Dönem', '2. Dönem']], S.donem, function (v) { S.donem = v; degisti(); })));
    f.appendChild(alan('Sınav no', girdi(S.no, function (v) { S.no = v; degisti(); })));
    f.appendChild(alan('Süre', girdi(S.sure, function (v) { S.sure = v; degisti(); })));
    f.appendChild(alan('Puan dağılımı', secim([['esit', 'Eşit (otomatik)'], ['ozel', 'Özel (elle)']], S.dagitim, function (v) { S.dagitim = v; degisti(true); })));
    return f;
  }

  // ---- questions ----

  function tasi(i, d) {
    var j = i + d;
    if (j < 0 || j >= S.sorular.length) return;
    var t = S.sorular[i]; S.sorular[i] = S.sorular[j]; S.sorular[j] = t;
    degisti(true);
  }

  function soruKutu(q, i) {
    var k = h('div', { class: 'pl-kutu sv-soru', 'data-i': String(i) });
    var ust = h('div', { class: 'pl-satir' });
    ust.appendChild(h('strong', { text: (i + 1) + '. ' + (q.tip === 'test' ? 'Test sorusu' : 'Açık uçlu soru') }));
    var puan = h('input', { type: 'number', min: 0, max: 100, value: q.puan, 'aria-label': (i + 1) + '. soru puanı', disabled: S.dagitim === 'esit' ? '' : null });
    puan.addEventListener('input', function () { q.puan = Number(puan.value) || 0; degisti(); });
    ust.appendChild(h('label', { class: 'alan' }, ['Puan', puan]));
    ust.appendChild(dugme('↑', function () { tasi(i, -1); }, { aria: 'Yukarı taşı' }));
    ust.appendChild(dugme('↓', function () { tasi(i, 1); }, { aria: 'Aşağı taşı' }));
    ust.appendChild(dugme('Bankaya kaydet', function () {
      var b = durumOku(BANKA, 'dizi') || [];
      b.push(JSON.parse(JSON.stringify(q)));
      if (durumYaz(BANKA, b)) msg('Soru bankaya kaydedildi.');
    }));
    ust.appendChild(dugme('Soru öner', function () { oner([i], this); }));
    ust.appendChild(dugme('Sil', function () { S.sorular.splice(i, 1); degisti(true); }, { aria: (i + 1) + '. soruyu sil' }));
    k.appendChild(ust);
    k.appendChild(alan('Öğrenme çıktısı', girdi(q.kazanim, function (v) { q.kazanim = v; degisti(); }, { aria: (i + 1) + '. soru öğrenme çıktısı' }), true));
    k.appendChild(alan('Soru metni', girdi(q.metin, function (v) { q.metin = v; degisti(); }, { area: true, aria: (i + 1) + '. soru metni' }), true));
    if (q.ai) k.appendChild(h('p', { class: 'err', text: KZ.TASLAK }));
    if (q.tip === 'test') {
      var ad = 'svDogru' + i;
      q.sec.forEach(function (o, j) {
        var l = SV.HARF.charAt(j);
        var r = h('input', { type: 'radio', name: ad, value: l, checked: q.dogru === l ? '' : null, 'aria-label': (i + 1) + '. soru doğru cevap ' + l });
        r.style.width = 'auto';
        r.addEventListener('change', function () { q.dogru = l; degisti(); });
        k.appendChild(h('div', { class: 'pl-satir' }, [h('span', { style: 'flex:0 0 auto' }, [r, ' ' + l + ')']),
          girdi(o, function (v) { q.sec[j] = v; degisti(); }, { aria: (i + 1) + '. soru ' + l + ' seçeneği' })]));
      });
    } else {
      k.appendChild(alan('Beklenen cevap / puanlama ölçütü', girdi(q.cevap, function (v) { q.cevap = v; degisti(); }, { area: true, rows: 2, aria: (i + 1) + '. soru beklenen cevap' }), true));
      k.appendChild(alan('Cevap satırı (0–30)', girdi(String(q.satir), function (v) { q.satir = Math.max(0, Math.min(30, Math.floor(Number(v) || 0))); degisti(); }, { type: 'number', min: 0, max: 30 })));
    }
    return k;
  }

  function soruEkle(tip) {
    S.sorular.push(tip === 'test' ? SV.testSoru(S.secenek) : SV.klasikSoru());
    var t = S.sorular.some(function (q) { return q.tip === 'test'; }), a = S.sorular.some(function (q) { return q.tip !== 'test'; });
    if (t && a) S.tur = 'karisik';
    degisti(true);
  }

  // ---- outcome panel ----

  function kazPanel() {
    var k = h('div', { class: 'pl-kutu noprint', id: 'svKaz' }, [h('h3', { text: 'Öğrenme çıktıları ve konu-soru dağılımı' })]);
    var satir = h('div', { class: 'pl-satir' });
    satir.appendChild(alan('Program dersi', secim([['', 'Ders seçin']].concat(KZ.DERSLER.map(function (d) { return [d, d]; })), S.prog.d, function (v) {
      S.prog = { d: v, s: KZ.siniflar(v)[0] || '' }; degisti(true);
    }, 'Program dersi')));
    satir.appendChild(alan('Sınıf düzeyi', secim(KZ.siniflar(S.prog.d).map(function (s) { return [s, s]; }), S.prog.s, function (v) { S.prog.s = v; degisti(true); }, 'Sınıf düzeyi')));
    k.appendChild(satir);
    var un = KZ.uniteler(S.prog);
    var ara = h('input', { type: 'search', placeholder: 'Kod veya sözcükle ara', 'aria-label': 'Öğrenme çıktısı ara' });
    var liste = h('select', { 'aria-label': 'Öğrenme çıktısı', id: 'svKazSec' });
    function doldur() {
      while (liste.firstChild) liste.removeChild(liste.firstChild);
      var q = TALA.norm(ara.value).trim();
      un.forEach(function (u, ui) {
        var g = h('optgroup', { label: u.a });
        u.o.forEach(function (o, oi) {
          if (q && TALA.norm(o[0] + ' ' + o[1]).indexOf(q) < 0) return;
          g.appendChild(h('option', { value: ui + ':' + oi }, (o[0] ? o[0] + ' ' : '') + o[1]));
        });
        if (g.children.length) liste.appendChild(g);
      });
    }
    ara.addEventListener('input', doldur);
    doldur();
    var uniteSec = secim(un.map(function (u, i) { return [i, u.a]; }), 0, function () {}, 'Ünite');
    k.appendChild(h('div', { class: 'pl-satir' }, [ara, liste, dugme('Ekle', function () {
      var p = String(liste.value).split(':');
      var u = un[+p[0]];
      if (!u) return;
      KZ.ekle(S, { k: u.o[+p[1]][0], t: u.o[+p[1]][1], u: u.a });
      degisti(true);
    }, { id: 'svKazEkle' })]));
    k.appendChild(h('div', { class: 'pl-satir' }, [uniteSec, dugme('Üniteyi ekle', function () {
      var u = un[+uniteSec.value];
      if (!u) return;
      u.o.forEach(function (o) { KZ.ekle(S, { k: o[0], t: o[1], u: u.a }); });
      degisti(true);
    })]));
    var tb = h('tbody');
    S.dag.forEach(function (x, i) {
      tb.appendChild(h('tr', {}, [h('td', { text: KZ.kazMetin(x) }), h('td', { text: x.u }),
        h('td', {}, girdi(x.n === '' ? '' : String(x.n), function (v) { x.n = v.trim() === '' ? '' : Math.max(0, Math.min(50, Math.floor(Number(v) || 0))); kaydet(); }, { type: 'number', min: 0, max: 50, aria: 'Soru sayısı ' + (i + 1) })),
        h('td', {}, dugme('Sil', function () { S.dag.splice(i, 1); degisti(true); }))]));
    });
    if (S.dag.length) k.appendChild(h('table', { class: 'pl-tablo' }, [h('thead', {}, h('tr', {}, ['Öğrenme çıktısı', 'Ünite', 'Soru (boş: eşit)', ''].map(function (x) { return h('th', { text: x }); }))), tb]));
    var tum = dugme('Tüm sınavı öner', function () { tumunuOner(tum); }, { id: 'svTumOner' });
    k.appendChild(h('div', { class: 'bar' }, [dugme('Dağıt', function () {
      var r = KZ.dagit(S);
      if (r.hata) { msg(r.hata, true); return; }
      degisti(true);
      msg(r.mesaj);
    }, { id: 'svDagit' }), tum]));
    return k;
  }

  // ---- suggestions ----

  var mesgul = false;
  var tumSaat = null;
  function oner(hedef, btn) {
    if (mesgul) return Promise.resolve();
    if (typeof navigator !== 'undefined' && navigator.onLine === false) { msg(KZ.CEVRIMDISI, true); return Promise.resolve(); }
    mesgul = true;
    var asil = btn ? btn.textContent : '';
    var toplamN = hedef.length, bitti = 0;
    var parcalar = [];
    for (var i = 0; i < hedef.length; i += 8) parcalar.push(hedef.slice(i, i + 8));
    function ilerle() { if (btn) btn.textContent = 'Hazırlanıyor… (' + bitti + '/' + toplamN + ')'; }
    ilerle();
    var zincir = Promise.resolve();
    parcalar.forEach(function (p) {
      zincir = zincir.then(function () {
        return SERVIS.sinavOner({ ders: S.ders, sinif: S.sinif, sorular: p.map(function (j) {
          var q = S.sorular[j];
          return { tip: q.tip, secenek: S.secenek, kazanim: q.kazanim, unite: q.unite || '' };
        }) }).then(function (c) {
          c.sorular.forEach(function (x, k) { KZ.uygula(S, p[k], x); });
          bitti += p.length;
          kaydet();
          ilerle();
        });
      });
    });
    return zincir.then(function () {
      mesgul = false;
      if (btn) btn.textContent = asil;
      degisti(true);
      msg(bitti + ' soru için taslak önerildi. ' + KZ.TASLAK);
    }, function (e) {
      mesgul = false;
      if (btn) btn.textContent = asil;
      if (bitti) degisti(true);
      msg(KZ.hataMetni(e), true);
    });
  }

  function tumunuOner(btn) {
    if (mesgul) return;
    if (!S.dag.length) {
      KZ.donemUniteleri(S.prog, S.donem).forEach(function (u) { u.o.forEach(function (o) { KZ.ekle(S, { k: o[0], t: o[1], u: u.a }); }); });
      var r = KZ.dagit(S);
      if (r.hata) { msg(r.hata, true); return; }
      kaydet();
    }
    var hedef = KZ.hedefler(S, false);
    if (!hedef.length && KZ.hedefler(S, true).length) {
      if (!tumSaat) {
        btn.textContent = 'Tüm sorular dolu – üzerine yazmak için tekrar basın';
        tumSaat = setTimeout(function () { tumSaat = null; btn.textContent = 'Tüm sınavı öner'; }, 4000);
        return;
      }
      clearTimeout(tumSaat);
      tumSaat = null;
      btn.textContent = 'Tüm sınavı öner';
      hedef = KZ.hedefler(S, true);
    }
    if (!hedef.length) { msg('Önce konu-soru dağılımına kazanım ekleyin.', true); return; }
    oner(hedef, btn);
  }

  // ---- bank ----

  function bankaKutu() {
    var k = h('details', { class: 'pl-kutu noprint', id: 'svBanka' }, [h('summary', { text: 'Soru bankası' })]);
    var ara = h('input', { type: 'search', placeholder: 'Metin veya öğrenme çıktısında ara', 'aria-label': 'Bankada ara' });
    var l = h('div');
    function doldur() {
      while (l.firstChild) l.removeChild(l.firstChild);
      var q = TALA.norm(ara.value).trim();
      banka().forEach(function (s) {
        if (q && TALA.norm(s.metin + ' ' + s.kazanim).indexOf(q) < 0) return;
        l.appendChild(h('div', { class: 'pl-hedef' }, [h('span', { text: (s.tip === 'test' ? '[Test] ' : '[Açık uçlu] ') + (s.metin || '(metinsiz)') }), h('small', { text: s.kazanim }),
          dugme('Ekle', function () { S.sorular.push(SV.soruOku(JSON.parse(JSON.stringify(s)), S.secenek)); soruEkleTur(); degisti(true); })]));
      });
      if (!l.firstChild) l.appendChild(h('p', { text: 'Bankada soru yok.' }));
    }
    ara.addEventListener('input', doldur);
    doldur();
    k.appendChild(ara);
    k.appendChild(l);
    return k;
  }
  function soruEkleTur() {
    var t = S.sorular.some(function (q) { return q.tip === 'test'; }), a = S.sorular.some(function (q) { return q.tip !== 'test'; });
    if (t && a) S.tur = 'karisik';
  }

  // ---- the screen ----

  function editor(w) {
    ekranKutu = w;
    var ac = document.activeElement && document.activeElement.id;
    while (w.firstChild) w.removeChild(w.firstChild);
    TALAX_STIL();
    w.appendChild(h('h2', { class: 'noprint', text: 'Yazılı Sınav' }));
    var kb = kaynakBaglantilari();
    if (kb) w.appendChild(kb);
    w.appendChild(msgAlani());
    if (PF.pratikMi(S.ders)) {
      w.appendChild(h('p', { class: 'kaynak noprint', text: S.ders + ' uygulamalı bir derstir: yazılı kâğıt yerine performans görevi hazırlanır. Başka bir ders için ders adını değiştirin.' }));
      var dk = h('div', { class: 'form noprint' });
      dk.appendChild(alan('Ders', girdi(S.ders, function (v) { S.ders = v; kaydet(); }, { list: 'svDersler', aria: 'Ders' })));
      dk.appendChild(h('datalist', { id: 'svDersler' }, KZ.DERSLER.map(function (d) { return h('option', { value: d }); })));
      dk.appendChild(h('div', { class: 'alan' }, [' ', dugme('Sınav ekranına dön', function () { ciz(); })]));
      w.appendChild(dk);
      PF.ekran(w, { ders: S.ders, sinif: S.sinif });
      return;
    }
    w.appendChild(ayarlar());
    w.appendChild(kazPanel());
    var sl = h('div', { class: 'noprint', id: 'svSorular' });
    S.sorular.forEach(function (q, i) { sl.appendChild(soruKutu(q, i)); });
    w.appendChild(sl);
    w.appendChild(h('p', { id: 'svToplam', class: 'noprint', role: 'status' }));
    w.appendChild(h('div', { class: 'bar noprint' }, [dugme('+ Test sorusu', function () { soruEkle('test'); }, { id: 'svTestEkle' }), dugme('+ Açık uçlu soru', function () { soruEkle('klasik'); }, { id: 'svAcikEkle' })]));
    w.appendChild(bankaKutu());
    var pk = h('div', { class: 'pl-kutu noprint' }, [h('h3', { text: 'Puanlar (her satır: Ad Soyad;No;puanlar)' })]);
    pk.appendChild(girdi(S.ogrenciler, function (v) { S.ogrenciler = v; degisti(); }, { area: true, rows: 5, aria: 'Puan satırları', ph: 'Ayşe Yılmaz;12;85\nMehmet Kaya;15;10 8 9 7 10 6 8 9 10 7' }));
    pk.appendChild(h('p', { id: 'svPuanUyari', class: 'err', role: 'status' }));
    w.appendChild(pk);
    var sekme = h('div', { class: 'pl-adimlar noprint', role: 'tablist', id: 'svSekme' });
    SV.CIKTILAR.forEach(function (c) {
      sekme.appendChild(h('button', { type: 'button', class: 'sec' + (c[0] === cikti ? ' on' : ''), role: 'tab', 'aria-selected': String(c[0] === cikti), 'data-cikti': c[0], on: { click: function () { cikti = c[0]; kayitAyarla(c[0], function (p) { return SV.build(c[0], p, S); }, c[1]); ciz(); } } }, c[1]));
    });
    w.appendChild(sekme);
    w.appendChild(h('p', { id: 'svUyari', class: 'err noprint', role: 'status' }));
    w.appendChild(h('div', { class: 'bar' }, [
      h('button', { type: 'button', id: 'bWord', on: { click: function () { cagir('word'); } } }, 'Word (.docx) indir'),
      h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: function () { cagir('pdfKaydet'); } } }, 'PDF olarak kaydet'),
      h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: function () { cagir('yazdir'); } } }, 'Yazdır')
    ]));
    w.appendChild(h('div', { id: 'doc' }));
    kayitAyarla(cikti, function (p) { return SV.build(cikti, p, S); }, baslik(cikti));
    onizle();
    if (ac) { var e = document.getElementById(ac); if (e) e.focus(); }
  }

  function TALAX_STIL() {
    if (window.TALAX && TALAX.ui && TALAX.ui.stil) { TALAX.ui.stil(); return true; }
    return false;
  }

  SV.ekran = function (w, k) {
    yukle();
    if (k && baslik(k)) cikti = k;
    editor(w);
  };
  SV.durum = function () { return S; };

  EKRAN.sinav = function (r, w) {
    if (r.sinav === 'hazirla') { TALAX_STIL(); SH.ekran(w); return; }
    if (r.sinav === 'perf') {
      TALAX_STIL();
      w.appendChild(h('h2', { class: 'noprint', text: r.baslik }));
      w.appendChild(msgAlani());
      yukle();
      PF.ekran(w, { ders: S.ders, sinif: S.sinif });
      return;
    }
    SV.ekran(w, r.sinav);
  };

  // "Sınav Hazırlama" joins the exam outputs the start sequence lists.
  var onceki = window.kendiKayitlar;
  if (typeof onceki === 'function') {
    window.kendiKayitlar = function () {
      var r = onceki.apply(this, arguments);
      TALA.ekle({ id: 'sv_hazirla', kat: 'Yazılı / Sınav', baslik: 'Sınav Hazırlama', kaynak: 'Ölçme ve Değerlendirme Yönetmeliği', alan: [], sinav: 'hazirla' });
      return r;
    };
  }
})();
