// Step-by-step wizard of the plan engine (TALAX.ui.wizard) and the steps the course plans share:
// timetable with dates, holiday choices and the editable topics of the sessions.
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var KAPANIS = 'Çıktıyı kullanmadan önce kurumunuzun ve ilçe millî eğitim müdürlüğünün güncel evrak formatını kontrol ediniz. Bu belge resmî onay yerine geçmez.';
  var HAFTA_SIRA = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi', 'Pazar'];

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }

  // Values of a wizard: stored values over its defaults, adjusted, the teacher's name prefilled.
  function degerler(o) {
    var F = ui.birlestir(o.defaults(), durumOku('tala_f_' + (o.anahtar || o.id), 'obje'));
    if (typeof o.yukle === 'function') o.yukle(F);
    if (o.prefill !== false && !str(F.ogretmen).trim() && str(P.ad).trim()) F.ogretmen = str(P.ad).trim();
    // The date names the download; a wizard without a date field starts at the next working day.
    if (!o.tarihAlani || !/^\d{4}-\d{2}-\d{2}$/.test(str(F.tarih))) F.tarih = TALA.isGunuBugun();
    return F;
  }

  // Letterhead, title and the closing parts every wizard document shares.
  function ust(p, F, baslik) {
    var kurum = str(F.kurum).trim() || str(p && p.okul).trim();
    var b = [{ t: 'center', x: 'T.C.' }];
    if (kurum) b.push({ t: 'center', x: kurum });
    b.push({ t: 'h1', x: (str(F.yil).trim() || '2026-2027') + ' EĞİTİM-ÖĞRETİM YILI ' + TALA.U(baslik) });
    return b;
  }
  function kapanis() { return { t: 'note', x: KAPANIS }; }
  function mudur(p, F) { return str(F.mudur).trim() || str(p && p.mudur).trim() || TALA.CIZGI; }
  function onay(p, F) {
    return { t: 'onay', x: 'UYGUNDUR', tarih: '…/…/' + (str(F.yil).trim() || '2026-2027').slice(0, 4), ad: mudur(p, F), unvan: 'Okul Müdürü' };
  }
  function bolum(baslik, metin) {
    var l = TALA.lines(metin);
    return [{ t: 'h2', x: baslik }, { t: 'p', x: l.length ? l.join('\n') : TALA.CIZGI + TALA.CIZGI + '\n' + TALA.CIZGI + TALA.CIZGI }];
  }

  // Timetable of Monday … Sunday; days: {Salı: 2} gives those days their hours and default times.
  function haftaVarsayilan(gunler) {
    return HAFTA_SIRA.map(function (g) {
      var s = gunler && gunler[g] ? gunler[g] : 0;
      var a = s ? X.varsayilanAralik(g, s) : { baslangic: '', bitis: '' };
      return { gun: g, saat: s, baslangic: a.baslangic, bitis: a.bitis };
    });
  }
  // A stored timetable read day by day; odd entries count as days without lessons.
  function haftaDuzelt(hafta) {
    var l = Array.isArray(hafta) ? hafta : [];
    return HAFTA_SIRA.map(function (g) {
      var e = l.filter(function (x) { return x && typeof x === 'object' && str(x.gun) === g; })[0] || {};
      var s = X.saatSayi(e.saat);
      return { gun: g, saat: s, baslangic: s ? str(e.baslangic) : '', bitis: s ? str(e.bitis) : '' };
    });
  }

  function seanslar(F) {
    return X.seanslar({ bas: F.bas, bit: F.bit, hafta: F.hafta, sec: F });
  }

  // Warnings of the dates and the timetable, one per line.
  function tarihUyarilari(F, l) {
    var u = [];
    var a = YP.gunSayi(F.bas), b = YP.gunSayi(F.bit);
    if (a == null || b == null || b < a) u.push('Başlangıç ve bitiş tarihlerini kontrol ediniz.');
    else if ((b - a) / 864e5 >= X.EN_UZUN) u.push('Tarih aralığı ' + X.EN_UZUN + ' günü aşıyor; oturum hesaplanmadı. Başlangıç ve bitiş tarihlerini kontrol ediniz.');
    else if (!X.haftalikSaat(F.hafta)) u.push('Haftalık çizelgede en az bir güne süre giriniz.');
    else if (!l.length) u.push('Seçilen tarihlerde oturum düşmüyor.');
    if (X.saatEksik(F.hafta)) u.push('Süre girilen günlerde başlangıç ve bitiş saatini yazınız. Saat sütunu bu aralığı gösterir; boşsa süre “Süre” sütununda kalır.');
    return u;
  }

  function adimTarih(form, F, upd) {
    form.appendChild(ui.alan(F, 'bas', 'Başlangıç tarihi', upd, { type: 'date' }));
    form.appendChild(ui.alan(F, 'bit', 'Bitiş tarihi', upd, { type: 'date' }));
    var govde = h('tbody');
    F.hafta.forEach(function (e) {
      var sure = h('select', { 'aria-label': e.gun + ' süre (ders saati)' }, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(function (n) {
        return h('option', { value: String(n), selected: n === e.saat ? '' : null }, String(n));
      }));
      var bas = h('input', { type: 'time', value: e.baslangic, 'aria-label': e.gun + ' başlangıç', disabled: e.saat ? null : '' });
      var bit = h('input', { type: 'time', value: e.bitis, 'aria-label': e.gun + ' bitiş', disabled: e.saat ? null : '' });
      function ciz() {
        bas.value = e.baslangic; bit.value = e.bitis;
        bas.disabled = bit.disabled = !e.saat;
        upd();
      }
      sure.addEventListener('change', function () {
        e.saat = Number(sure.value);
        if (!e.saat) { e.baslangic = ''; e.bitis = ''; ciz(); return; }
        var v = X.varsayilanAralik(e.gun, e.saat);
        if (!e.baslangic) e.baslangic = v.baslangic;
        e.bitis = X.bitisHesap(e.baslangic, e.saat) || v.bitis;
        ciz();
      });
      bas.addEventListener('change', function () {
        e.baslangic = bas.value;
        if (e.baslangic) e.bitis = X.bitisHesap(e.baslangic, e.saat);
        ciz();
      });
      bit.addEventListener('change', function () { e.bitis = bit.value; upd(); });
      govde.appendChild(h('tr', { 'data-gun': e.gun }, [h('th', { text: e.gun }), h('td', {}, sure), h('td', {}, bas), h('td', {}, bit)]));
    });
    form.appendChild(h('div', { class: 'alan genis' }, [
      'Haftalık çizelge (1 ders saati = 40 dakika)',
      h('table', { class: 'pl-tablo', id: 'plHafta' }, [
        h('thead', {}, h('tr', {}, ['Gün', 'Süre (saat)', 'Başlangıç', 'Bitiş'].map(function (x) { return h('th', { text: x }); }))),
        govde
      ])
    ]));
  }

  function adimTatil(form, F, upd) {
    form.appendChild(h('p', { class: 'aciklama genis', text: 'İşaretli tatillerdeki günler plandan çıkarılır; ara tatillere bitişik hafta sonları da çıkar. Arefe günleri yarım gün olarak işaretlenir.' }));
    X.TATIL.forEach(function (t) {
      var k = h('input', { type: 'checkbox', name: t.k, checked: F[t.k] !== false ? '' : null });
      k.style.width = 'auto';
      k.addEventListener('change', function () { F[t.k] = k.checked; upd(); });
      form.appendChild(h('label', { class: 'alan genis' }, h('span', {}, [k, ' ' + t.ad])));
    });
  }

  // Topics of the sessions, each editable; a typed topic is kept for its date.
  function konuTablosu(form, F, upd, liste) {
    var govde = h('tbody');
    liste.forEach(function (s) {
      var g = h('input', { type: 'text', value: s.konu, 'aria-label': TALA.trDate(s.tarih) + ' konusu', 'data-tarih': s.tarih });
      g.addEventListener('input', function () {
        if (!F.konular || typeof F.konular !== 'object' || Array.isArray(F.konular)) F.konular = {};
        if (g.value.trim()) F.konular[s.tarih] = g.value; else delete F.konular[s.tarih];
        upd();
      });
      govde.appendChild(h('tr', {}, [h('td', { text: TALA.trDate(s.tarih) + ' ' + s.gun }), h('td', {}, g)]));
    });
    form.appendChild(h('div', { class: 'alan genis' }, [
      'Oturumların konuları (değiştirdiğiniz konu o tarih için saklanır)',
      liste.length ? h('table', { class: 'pl-tablo', id: 'plKonular' }, [
        h('thead', {}, h('tr', {}, [h('th', { text: 'Tarih' }), h('th', { text: 'Konu' })])), govde
      ]) : h('p', { class: 'bos', text: 'Tarih ve saat adımında oturum oluşunca konular burada listelenir.' })
    ]));
  }

  function seansTablosu(l) {
    return {
      t: 'table', head: ['Tarih', 'Gün', 'Saat', 'Süre', 'Konu'],
      rows: l.length ? l.map(function (s) { return [TALA.trDate(s.tarih), s.gun, s.saat, String(s.sure), s.konu]; }) : [['', '', '', '', '']]
    };
  }

  // The open wizard's record, seen by the page's Word, PDF and print functions (and whatever wraps them).
  function kayit(o) {
    var r = TALA.get(o.id);
    return { id: o.id, kat: r ? r.kat : o.kat, baslik: o.baslik, kaynak: o.kaynak || '', alan: [], build: function (p, f) { return o.build(p, f); } };
  }

  function wizard(o) {
    ui.stil();
    var F = degerler(o);
    var anahtar = 'tala_f_' + (o.anahtar || o.id);
    cur = kayit(o);
    window.F = F;
    var w = o.kutu || isAlani();
    w.appendChild(h('h2', { class: 'noprint', text: o.baslik }));
    if (o.kaynak) w.appendChild(h('p', { class: 'kaynak noprint', text: 'Dayanak / durum: ' + o.kaynak }));
    if (typeof profilEksik === 'function' && profilEksik()) {
      w.appendChild(h('p', { class: 'err noprint', text: 'Profiliniz eksik: önce üstteki "Profilim" bölümünden ad ve okul bilgisini girin.' }));
    }
    w.appendChild(msgAlani());
    var cubuk = h('div', { class: 'pl-adimlar noprint', role: 'tablist' });
    var form = h('div', { class: 'form noprint', id: 'form' });
    var uyari = h('div', { class: 'pl-uyari noprint', id: 'plUyari', role: 'status' });
    var doc = h('div', { id: 'doc' });
    var adim = 0;

    function onizle() {
      try {
        doc.innerHTML = TALA.toHtml(o.build(P, F));
      } catch (e) {
        if (window.console) console.error(e);
        doc.textContent = 'Önizleme hatası: ' + (e && e.message || String(e));
      }
      uyari.textContent = '';
      if (typeof o.onUpd === 'function') {
        try { o.onUpd(F, uyari); } catch (e) { if (window.console) console.error(e); }
      }
    }
    function upd() {
      durumYaz(anahtar, F);
      onizle();
    }
    function ciz(i) {
      adim = i;
      while (form.firstChild) form.removeChild(form.firstChild);
      Array.prototype.forEach.call(cubuk.children, function (b, j) {
        b.classList.toggle('on', j === i);
        b.setAttribute('aria-selected', String(j === i));
      });
      o.steps[i].render(form, F, upd);
    }
    o.steps.forEach(function (s, i) {
      cubuk.appendChild(h('button', { type: 'button', class: 'sec', role: 'tab', on: { click: function () { ciz(i); } } }, (i + 1) + '. ' + s.ad));
    });
    w.appendChild(cubuk);
    w.appendChild(form);
    w.appendChild(uyari);
    var bar = h('div', { class: 'bar' }, [
      h('button', { type: 'button', id: 'bWord', on: { click: function () { cagir('word'); } } }, 'Word (.docx) indir'),
      h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: function () { cagir('pdfKaydet'); } } }, 'PDF olarak kaydet'),
      h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: function () { cagir('yazdir'); } } }, 'Yazdır')
    ]);
    (o.dugmeler || []).forEach(function (d) { bar.appendChild(h('button', { type: 'button', id: d.id, class: 'sec', on: { click: function () { d.bas(F); } } }, d.ad)); });
    w.appendChild(bar);
    w.appendChild(doc);
    ciz(0);
    onizle();
    return { F: F, adim: function () { return adim; }, upd: upd };
  }

  ui.wizard = wizard;
  ui.degerler = degerler;
  ui.ust = ust;
  ui.kapanis = kapanis;
  ui.onay = onay;
  ui.bolum = bolum;
  ui.mudur = mudur;
  ui.haftaVarsayilan = haftaVarsayilan;
  ui.haftaDuzelt = haftaDuzelt;
  ui.seanslar = seanslar;
  ui.tarihUyarilari = tarihUyarilari;
  ui.adimTarih = adimTarih;
  ui.adimTatil = adimTatil;
  ui.konuTablosu = konuTablosu;
  ui.seansTablosu = seansTablosu;
  ui.KAPANIS = KAPANIS;
})(window.TALAX);
