// Timetable page: solving (in a Web Worker made from the page's own "wsrc" text, else on the
// page's thread), automatic re-solving after rule changes, and the program tab with its grid,
// manual moves, locks and the export to the shared teacher list.
(function (U) {
  'use strict';

  var el = U.el;
  var OTO_GECIKME = 700;
  var isci = null, isciUrl = null, cozum = 0, otoZaman = null;
  var ilerleme = null; // { oran, metin } while a solve runs
  var bekleyen = null; // settles the promise of the running solve

  function isciBitir() {
    if (isci) { isci.terminate(); isci = null; }
    if (isciUrl) { URL.revokeObjectURL(isciUrl); isciUrl = null; }
  }

  function ilerlemeMetni(p) {
    var m = p.asama || 'iyileştirme';
    if (p.maliyet !== undefined && p.maliyet !== null) m += ' · maliyet ' + p.maliyet;
    if (p.kalan) m += ' · bekleyen ' + p.kalan;
    return m;
  }

  function ilerlemeCiz() {
    if (typeof document === 'undefined') return;
    var kutu = document.querySelector('[data-ilerleme]');
    if (!kutu) return;
    kutu.hidden = !ilerleme;
    if (!ilerleme) return;
    kutu.querySelector('.cubuk-ic').style.width = Math.min(100, Math.max(0, ilerleme.oran * 100)) + '%';
    kutu.querySelector('.cubuk-yazi').textContent = ilerleme.metin;
  }

  function ilerle(p) {
    if (!ilerleme || !p) return;
    ilerleme = { oran: Number(p.oran) || 0, metin: ilerlemeMetni(p) };
    ilerlemeCiz();
  }

  function sonucAlani() { return U.state.tab === 'kural' ? 'kural' : 'program'; }

  function bitti() {
    isciBitir();
    ilerleme = null;
  }

  function sonucAl(r, imza, oto) {
    bitti();
    var st = U.state;
    r.imza = imza;
    st.sonuc = r;
    U.secili = null;
    U.kaydet();
    U.ciz();
    var hatalar = DPC.dogrula(DPV.girdi(st), r.plan).length;
    var on = oto ? 'Kurallar değişti, program yeniden çözüldü. ' : '';
    if (r.yerlesmeyen.length) U.mesaj(sonucAlani(), on + r.yerlesmeyen.length + ' blok yerleşemedi; nedenleri Program sekmesinde.', 'hata');
    else U.mesaj(sonucAlani(), on + 'Program hazır: tüm dersler yerleşti, kesin kural ihlali ' + hatalar + '.', 'basari');
  }

  function cozucuHatasi(m) {
    bitti();
    U.ciz();
    m = String(m || 'bilinmeyen hata').replace(/^Uncaught\s+/, '').replace(/^(Error|TypeError|RangeError):\s*/, '');
    U.mesaj(sonucAlani(), 'Çözücü hatası: ' + m, 'hata');
  }

  function isciKaynagi() {
    var e = typeof document !== 'undefined' && document.getElementById('wsrc');
    return e ? e.textContent : '';
  }

  // Ends a running solve without its result: its promise settles with null, and whatever it
  // still sends is ignored. Deleting the data, loading a backup or the sample call this.
  function durdur() {
    isciBitir();
    if (otoZaman) { clearTimeout(otoZaman); otoZaman = null; }
    cozum++;
    var b = bekleyen;
    bekleyen = null;
    if (ilerleme) { ilerleme = null; ilerlemeCiz(); }
    if (b) b(null);
  }
  U.cozDurdur = durdur;

  // Starts a solve; resolves with the result (null when it failed or a newer solve took over).
  function coz(oto) {
    var st = U.state;
    durdur();
    var no = ++cozum;
    var inp = DPV.girdi(st);
    if (!st.lessons.length && !st.secmeli.length) {
      ilerleme = null;
      U.mesaj(sonucAlani(), 'Önce ders ve atamaları girin.', 'hata');
      U.ciz();
      return Promise.resolve(null);
    }
    var imza;
    try { DPC.derle(inp); imza = DPV.imza(inp); } catch (e) {
      cozucuHatasi(e.message);
      return Promise.resolve(null);
    }
    // The worker gets its own copy; the state is only ever changed on this thread.
    var kopya = JSON.parse(JSON.stringify(inp));
    ilerleme = { oran: 0, metin: 'başlıyor' };
    U.ciz();
    return new Promise(function (sonuclan) {
      function bitir(r) { if (bekleyen === bitir) bekleyen = null; sonuclan(r); }
      bekleyen = bitir;
      // The result is written only into the state the solve started from.
      function sonucYaz(r) {
        if (no !== cozum || U.state !== st) { bitir(null); return; }
        sonucAl(r, imza, oto);
        bitir(r);
      }
      var src = isciKaynagi(), w = null;
      if (typeof Worker === 'function' && src.trim()) {
        try {
          isciUrl = URL.createObjectURL(new Blob([src, DPC.ISCI], { type: 'text/javascript' }));
          w = new Worker(isciUrl);
        } catch (e) { w = null; isciBitir(); }
      }
      if (w) {
        isci = w;
        w.onmessage = function (ev) {
          if (no !== cozum) return;
          var m = ev.data || {};
          if (m.p) ilerle(m.p);
          else if (m.r) sonucYaz(m.r);
        };
        w.onerror = function (ev) {
          if (ev.preventDefault) ev.preventDefault();
          if (no !== cozum) return;
          cozucuHatasi(ev.message);
          bitir(null);
        };
        w.postMessage(kopya);
        return;
      }
      // No worker: solve here, after the progress bar has been painted.
      setTimeout(function () {
        if (no !== cozum) { bitir(null); return; }
        var r;
        try { r = DPC.coz(kopya, { progress: ilerle }); } catch (e) { cozucuHatasi(e.message); bitir(null); return; }
        sonucYaz(r);
      }, 50);
    });
  }

  // Rule changes re-solve on their own when a result exists; requests within 700 ms merge.
  U.otoIste = function () {
    var st = U.state;
    if (!st.sonuc || st.otoKapali) return;
    if (otoZaman) clearTimeout(otoZaman);
    otoZaman = setTimeout(function () { otoZaman = null; coz(true); }, OTO_GECIKME);
  };
  U.coz = function () { return coz(false); };
  U.cozuluyor = function () { return !!ilerleme; };

  // ---- Program tab ---------------------------------------------------------------------

  // Turkish decimal comma.
  function ondalik(x) { return String(x).replace('.', ','); }

  function rakam(etiket, deger, aciklama) {
    return el('div', { class: 'rakam', title: aciklama || null }, [el('span', { class: 'r-etiket' }, etiket), el('b', null, String(deger))]);
  }

  function yenidenHesapla(st, inp) {
    var plan = st.sonuc.plan;
    try {
      var pr = DPC.derle(inp);
      st.sonuc.kural = DPC.kuralRapor(inp, plan);
      st.sonuc.istat = DPC.istat(DPC.plandanDurum(pr, plan, -1));
    } catch (e) { /* the stale warning already says the data changed */ }
  }

  function hucreTikla(d, q, x) {
    var st = U.state;
    if (U.secili === null) {
      if (x) { U.secili = x.i; U.ciz(); }
      return;
    }
    if (x && x.i === U.secili) { U.secili = null; U.ciz(); return; }
    var inp = DPV.girdi(st);
    var r = DPC.tasi(inp, st.sonuc.plan, U.secili, d, q);
    if (r.ok) {
      var e = st.sonuc.plan[U.secili];
      if (Object.prototype.hasOwnProperty.call(st.kilit, e.key)) st.kilit[e.key] = { d: e.d, p: e.p };
      yenidenHesapla(st, inp);
      U.kaydet();
      U.mesaj('program', 'Taşındı.', 'basari');
      // The next tap starts a new selection.
      U.secili = null;
    } else {
      U.mesaj('program', 'Taşınamaz: ' + r.neden, 'hata');
    }
    U.ciz();
  }

  function izgaraCiz(h, gor, ad) {
    var st = U.state, pr = h.pr;
    var hucre = DPE.izgara(h, gor, ad);
    var zil = st.settings.zil || [];
    var govde = el('tbody');
    // A section's free period between two lessons of the day is marked.
    var ilk = [], son = [];
    for (var g = 0; g < pr.D; g++) {
      ilk[g] = -1; son[g] = -1;
      for (var h2 = 0; h2 < pr.P; h2++) if (hucre[g * pr.P + h2]) { if (ilk[g] < 0) ilk[g] = h2; son[g] = h2; }
    }
    for (var q = 0; q < pr.P; q++) {
      var tr = el('tr', null, el('th', { class: 'saat' }, DPE.saatBasligi(pr, zil, q)));
      for (var d = 0; d < pr.D; d++) {
        var x = hucre[d * pr.P + q];
        var sinif = 'hucre';
        var bosluk = !x && gor === 'sube' && q > ilk[d] && q < son[d];
        if (bosluk) sinif += ' bosluk';
        if (x) {
          sinif += ' dolu';
          var e = h.plan[x.i];
          if (Object.prototype.hasOwnProperty.call(st.kilit, e.key)) sinif += ' kilitli';
          if (x.i === U.secili) sinif += ' secili';
          if (!x.bas) sinif += ' devam';
        }
        tr.appendChild(el('td', {
          class: sinif, 'data-d': String(d), 'data-p': String(q), 'data-i': x ? String(x.i) : null,
          title: bosluk ? 'Şube boş saat: iki ders arasında sınıf boş kalıyor' : null,
          onclick: (function (d, q, x) { return function () { hucreTikla(d, q, x); }; })(d, q, x),
        }, x ? [el('div', { class: 'ust' }, x.ust), el('div', { class: 'alt' }, x.alt)] : bosluk ? 'boş saat' : ''));
      }
      govde.appendChild(tr);
    }
    return el('table', { class: 'izgara', 'data-gor': gor }, [
      el('thead', null, el('tr', null, [el('th', null, 'Saat')].concat(pr.gunler.map(function (g) { return el('th', null, g); })))),
      govde,
    ]);
  }

  function sonucBolumu(kutu) {
    var st = U.state, s = st.sonuc;
    var h = DPE.hazirla(st);
    if (!h.pr) {
      kutu.appendChild(el('div', { class: 'kutu-hata' }, 'Program gösterilemiyor: ' + h.hata));
      kutu.appendChild(U.mesajKutusu('program'));
      return;
    }
    if (DPV.eskiMi(st, h.pr)) {
      kutu.appendChild(el('div', { class: 'kutu-hata', 'data-eski': '1' }, 'Şube, ders, öğretmen, mekân veya mazeret verisi program oluşturulduktan sonra değişti; '
        + 'gösterilen yerleşim güncel olmayabilir. “Yeniden çöz” ile yenileyin.'));
    }
    var i = s.istat || {};
    kutu.appendChild(el('div', { class: 'rakamlar' }, [
      rakam('Yerleşmeyen', s.yerlesmeyen.length),
      rakam('Pencere ort.', ondalik(i.pencereOrt || 0) + ' sa/öğr.', 'Pencere: öğretmenin aynı gün iki dersi arasında boş geçen ders saati.'),
      rakam('En kötü gün', (i.pencereMax || 0) + ' sa', 'Bir öğretmenin bir gündeki en çok pencere saati.'),
      rakam('Şube boş saat', i.subeBosluk || 0, 'Şubelerin gün içinde iki ders arasında boş kalan saatlerinin toplamı.'),
      rakam('Boş günlü', (i.bosGunlu || 0) + '/' + (i.ogretmen || 0)),
      rakam('Süre', ondalik((Number(s.sn) || 0).toFixed(1)) + ' sn'),
    ]));
    if (s.hata.length) kutu.appendChild(el('div', { class: 'kutu-hata' }, 'Veri hataları: ' + s.hata.join('; ')));
    if (s.yerlesmeyen.length) {
      kutu.appendChild(el('h3', null, 'Yerleşemeyen dersler ve nedenleri'));
      kutu.appendChild(el('ul', { class: 'yerlesmeyen' }, s.yerlesmeyen.map(function (y) { return el('li', null, y.ders + ': ' + (y.neden || '')); })));
    }
    var ihlalli = (s.kural || []).filter(function (r) { return r.ihlal > 0; });
    kutu.appendChild(el('details', { class: 'ihlaller' }, [
      el('summary', null, 'Kural ihlalleri (' + ihlalli.length + ' kural)'),
      el('ul', null, ihlalli.map(function (r) {
        return el('li', { class: r.sert ? 'hata-yazi' : null }, r.ad + ' (' + (r.sert ? 'sert' : 'yumuşak') + '): ' + r.ihlal + ' — ' + (r.ornek || []).join('; '));
      })),
    ]));

    var gor = st.gor;
    var adlar = DPE.adListesi(st, gor);
    var ad = adlar.filter(function (x) { return OGR.norm(x) === OGR.norm(st.gorAd); })[0] || adlar[0] || '';
    var arac = el('div', { class: 'arac' }, [
      el('select', { 'data-gor-sec': '1', title: 'Görünüm', onchange: function (e) { st.gor = e.target.value; st.gorAd = ''; U.secili = null; U.kaydet(); U.ciz(); } },
        [['sube', 'Şube'], ['ogretmen', 'Öğretmen'], ['derslik', 'Derslik/atölye']].map(function (x) {
          return el('option', { value: x[0], selected: x[0] === gor }, x[1]);
        })),
      el('select', { 'data-ad-sec': '1', title: 'Ad', onchange: function (e) { st.gorAd = e.target.value; U.kaydet(); U.ciz(); } },
        adlar.map(function (x) { return el('option', { value: x, selected: x === ad }, x); })),
    ]);
    var sec = U.secili !== null ? s.plan[U.secili] : null;
    if (sec) {
      var kilitli = Object.prototype.hasOwnProperty.call(st.kilit, sec.key);
      arac.appendChild(U.dugme(kilitli ? 'Kilidi aç' : 'Kilitle', function () {
        if (kilitli) delete st.kilit[sec.key];
        else if (sec.d >= 0) st.kilit[sec.key] = { d: sec.d, p: sec.p };
        U.kaydet();
        U.ciz();
      }, { 'data-kilit': '1' }));
      arac.appendChild(U.dugme('Seçimi bırak', function () { U.secili = null; U.ciz(); }));
    }
    kutu.appendChild(arac);
    kutu.appendChild(el('p', { class: 'yardim' }, 'Taşımak için bir derse, sonra hedef hücreye dokunun. Bir kuralı bozan taşıma, kural adıyla birlikte reddedilir. '
      + 'Seçmeli grup bütün şubeleriyle birlikte taşınır. Kilitli dersler yeniden çözerken yerinde kalır.'));
    kutu.appendChild(U.mesajKutusu('program'));
    if (ad) kutu.appendChild(el('div', { class: 'tablo-kap' }, izgaraCiz(h, gor, ad)));
  }

  U.cizer.program = function (kutu) {
    var st = U.state;
    U.baslik(kutu, 'Program');
    var arac = el('div', { class: 'arac' }, [
      U.dugme(st.sonuc ? 'Yeniden çöz (kilitler korunur)' : 'Programı oluştur', function () { coz(false); },
        { class: 'ana', 'data-coz': '1', disabled: !!ilerleme }),
      el('span', { class: 'yardim' }, 'Süre: ' + st.settings.sure + ' sn (Ayarlar’dan)'),
    ]);
    if (st.sonuc) {
      arac.appendChild(U.dugme('Ortak modele aktar (Nöbet/Sorumluluk müsaitliği)', function () {
        var l;
        try { l = DPC.ortakaAktar(DPV.girdi(st), st.sonuc.plan); } catch (e) { U.mesaj('program', 'Aktarılamadı: ' + e.message, 'hata'); return; }
        var hedef = OGR.birlestir(OGR.ortakOku(), l);
        if (!OGR.ortakYaz(hedef)) {
          U.mesaj('program', 'Ortak öğretmen listesi kaydedilemedi: tarayıcı depolaması dolu ya da kapalı.', 'hata');
          return;
        }
        var n = l.filter(function (t) { return t.gunler.length; }).length;
        U.mesaj('program', n + ' öğretmenin okulda olduğu günler ve ders saatleri ortak modele yazıldı. Nöbet ve Sorumluluk bunları kullanır.', 'basari');
      }, { 'data-aktar': '1', title: 'Öğretmenlerin okulda olduğu gün ve saatleri, Nöbet ve Sorumluluk sayfalarının kullandığı ortak öğretmen listesine yazar.' }));
      arac.appendChild(U.dugme('Tüm kilitleri kaldır', function () {
        if (!Object.keys(st.kilit).length) { U.mesaj('program', 'Kilitli ders yok.', 'uyari'); return; }
        U.ikinciBasis('kilitler', 'Bütün kilitler kaldırılacak; onaylamak için düğmeye yeniden basın.', 'program', function () {
          st.kilit = {};
          U.kaydet();
          U.mesaj('program', 'Kilitler kaldırıldı.', 'basari');
          U.ciz();
        });
      }, { 'data-kilitler': '1' }));
    }
    kutu.appendChild(arac);
    kutu.appendChild(el('div', { class: 'ilerleme', 'data-ilerleme': '1', hidden: !ilerleme }, [
      el('div', { class: 'cubuk' }, el('div', { class: 'cubuk-ic' })),
      el('div', { class: 'cubuk-yazi' }),
    ]));
    if (!st.sonuc) kutu.appendChild(U.mesajKutusu('program'));
    else sonucBolumu(kutu);
    ilerlemeCiz();
  };
})(DPUI);
