// Annual plan screen (EKRAN.yplan): plan fields, the curriculum picker, the units table, totals,
// landscape Word download and preview. State: tala_yplan.
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var ANAHTAR = 'tala_yplan';
  var HARF = 'A-Za-z0-9ÇĞİÖŞÜçğıöşüÂÎÛâîû';
  var DERSI = new RegExp('\\s+Dersi(?![' + HARF + ']).*$');

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }

  // Drop-down name of a course: "Dersi" and what follows it go, "Ortaokul "/"İlkokul " stay.
  function kisaAd(d) { return str(d).replace(DERSI, '').replace(/\s+/g, ' ').trim(); }
  function dersAnahtar(s) { return TALA.kucuk(str(s)).replace(/\s+dersi(\s.*)?$/, '').replace(/\s+/g, ' ').trim(); }

  function unite(u) {
    u = u && typeof u === 'object' && !Array.isArray(u) ? u : {};
    return { ad: str(u.ad), hafta: YP.haftaSayi(u.hafta), konular: str(u.konular), kazanim: str(u.kazanim) };
  }
  function oku() {
    var S = ui.birlestir(YP.yeni(), durumOku(ANAHTAR, 'obje'));
    S.uniteler = S.uniteler.filter(function (u) { return u && typeof u === 'object' && !Array.isArray(u); }).map(unite);
    return S;
  }

  function liste() { return typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste) ? TYMMK.liste : []; }
  function dersler() {
    var gor = {};
    return liste().map(function (e) { return str(e && e.d); }).filter(function (d) {
      if (!d || gor[d]) return false;
      gor[d] = 1;
      return true;
    }).sort(function (a, b) { return a.localeCompare(b, 'tr'); });
  }
  function sinifEtiketi(e) {
    var s = str(e.s);
    return s + (/^\d+$/.test(s) ? '. sınıf' : '') + (Number(e.saatlik) > 0 ? ' — ' + e.saatlik + ' saatlik' : '') +
      ' (' + (Array.isArray(e.un) ? e.un.length : 0) + ' ünite/tema)';
  }
  function rakam(s) { return (/\d+/.exec(str(s)) || [''])[0]; }

  function icerikVar(S) {
    return S.uniteler.some(function (u) { return (u.ad + u.konular + u.kazanim).trim(); });
  }

  function ekran(r, w) {
    ui.stil();
    var S = oku();
    // The print dialog's file name takes the date of the page's form values.
    F = { tarih: TALA.isGunuBugun() };
    w.appendChild(h('h2', { class: 'noprint', text: r.baslik || 'Ünitelendirilmiş Yıllık Plan' }));
    if (r.kaynak) w.appendChild(h('p', { class: 'kaynak noprint', text: 'Dayanak / durum: ' + r.kaynak }));
    w.appendChild(msgAlani());

    var doc = h('div', { id: 'doc' });
    var toplam = h('p', { id: 'ypToplam', class: 'noprint' });
    function kaydet() {
      durumYaz(ANAHTAR, S);
      try {
        doc.innerHTML = TALA.toHtml(YP.build(P, S));
      } catch (e) {
        if (window.console) console.error(e);
        doc.textContent = 'Önizleme hatası: ' + (e && e.message || e);
      }
      var d = YP.dagit(S);
      while (toplam.firstChild) toplam.removeChild(toplam.firstChild);
      if (!S.uniteler.some(function (u) { return u.ad.trim(); })) {
        toplam.textContent = 'Henüz ünite yok: yukarıda ders ve sınıfı seçip "Programdan planı hazırla"ya basın.';
      } else {
        toplam.appendChild(document.createTextNode('Ünitelere ayrılan: ' + d.planlanan + ' hafta / öğretim haftası: ' + d.dersHafta));
        var esit = d.planlanan === d.dersHafta;
        toplam.appendChild(h('span', { class: esit ? null : 'pl-kirmizi', text: esit ? ' ✔' : ' – eşit olmalı!' }));
      }
    }

    var form = h('div', { class: 'form noprint', id: 'ypForm' });
    [['ders', 'Ders'], ['sinif', 'Sınıf'], ['saat', 'Haftalık ders saati', { type: 'number', min: 1, max: 40 }],
      ['yontem', 'Yöntem ve teknikler (her haftaya yazılır)', { type: 'area', rows: 2 }],
      ['arac', 'Araç-gereç (her haftaya yazılır)', { type: 'area', rows: 2 }],
      ['degerlendirme', 'Ölçme ve değerlendirme (her haftaya yazılır)', { type: 'area', rows: 2 }]
    ].forEach(function (a) { form.appendChild(ui.alan(S, a[0], a[1], kaydet, a[2])); });
    w.appendChild(form);

    // Curriculum picker.
    var dSec = h('select', { id: 'ypDers', 'aria-label': 'Ders (öğretim programı)' });
    var sSec = h('select', { id: 'ypSinif', 'aria-label': 'Sınıf' });
    dSec.appendChild(h('option', { value: '' }, 'Ders seçin'));
    var istenen = [dersAnahtar(S.ders), dersAnahtar(P.brans)].filter(Boolean);
    var secili = '';
    dersler().forEach(function (d) {
      dSec.appendChild(h('option', { value: d }, kisaAd(d)));
      var k = dersAnahtar(kisaAd(d));
      if (!secili && istenen.indexOf(k) >= 0) secili = d;
    });
    // A course of the plan beats one of the profile.
    if (istenen.length > 1) {
      var plan = dersler().filter(function (d) { return dersAnahtar(kisaAd(d)) === istenen[0]; })[0];
      if (plan) secili = plan;
    }
    dSec.value = secili;
    function siniflar() {
      while (sSec.firstChild) sSec.removeChild(sSec.firstChild);
      sSec.appendChild(h('option', { value: '' }, 'Sınıf seçin'));
      var l = liste();
      var girdi = l.map(function (e, i) { return [e, i]; }).filter(function (x) { return x[0] && x[0].d === dSec.value; });
      girdi.sort(function (a, b) { return MUF.sinifSira(a[0].s) - MUF.sinifSira(b[0].s); });
      var no = rakam(S.sinif) || rakam(P.sinif), sec = '';
      girdi.forEach(function (x) {
        sSec.appendChild(h('option', { value: String(x[1]) }, sinifEtiketi(x[0])));
        if (no && rakam(x[0].s) === no && str(x[0].s).replace(/\d+/, '') === '') {
          if (!sec || Number(x[0].saatlik) === Number(S.saat)) sec = String(x[1]);
        }
      });
      sSec.value = sec;
    }
    siniflar();
    dSec.addEventListener('change', siniflar);

    var hazirla = h('button', { type: 'button', id: 'ypHazirla' }, 'Programdan planı hazırla');
    ui.ikiBasis(hazirla, function () {
      if (dSec.value === '' || sSec.value === '') return false;
      return icerikVar(S) ? 'Mevcut üniteler değişecek – tekrar basın' : false;
    }, function () {
      var e = dSec.value !== '' && sSec.value !== '' ? liste()[Number(sSec.value)] : null;
      if (!e) { msg('Önce ders ve sınıf seçin.', true); return; }
      if (!YP.ogretimHaftasi()) { msg('Çalışma takviminde öğretim haftası bulunamadı.', true); return; }
      var p = YP.programdan(e, S.saat);
      if (!p) { msg('Bu programda öğrenme çıktısı bulunamadı.', true); return; }
      S.uniteler = p.uniteler;
      S.ders = kisaAd(e.d);
      // A grade label without digits ("Ortaokul seçmeli") is kept as it stands.
      S.sinif = str(e.s);
      S.saat = p.saat;
      var cikti = p.uniteler.reduce(function (a, u) { return a + (u.kazanim ? u.kazanim.split('\n').length : 0); }, 0);
      durumYaz(ANAHTAR, S);
      cagir('sel', 'yplan');
      msg('Programdan ' + p.uniteler.length + ' ünite/tema ve ' + cikti + ' öğrenme çıktısı alındı; haftalar ' +
        (p.saatKaynak === 'program' ? 'programdaki ünite sürelerine' : 'öğrenme çıktısı sayılarına') + ' göre dağıtıldı.');
    });
    w.appendChild(h('div', { class: 'pl-kutu noprint' }, [
      h('h3', { text: 'Öğretim programından hazırla' }),
      h('div', { class: 'pl-satir' }, [
        h('label', { class: 'alan' }, ['Ders', dSec]),
        h('label', { class: 'alan' }, ['Sınıf', sSec]),
        hazirla
      ])
    ]));

    // Units.
    var govde = h('tbody');
    function satirlar() {
      while (govde.firstChild) govde.removeChild(govde.firstChild);
      S.uniteler.forEach(function (u, i) {
        govde.appendChild(h('tr', {}, [
          h('td', {}, ui.alan(u, 'ad', '', kaydet, { aria: 'Ünite / tema adı' })),
          h('td', {}, ui.alan(u, 'hafta', '', function () { u.hafta = YP.haftaSayi(u.hafta); kaydet(); }, { type: 'number', min: 0, max: 37, aria: 'Hafta sayısı' })),
          h('td', {}, ui.alan(u, 'konular', '', kaydet, { type: 'area', rows: 3, aria: 'Konular' })),
          h('td', {}, ui.alan(u, 'kazanim', '', kaydet, { type: 'area', rows: 3, aria: 'Öğrenme çıktıları / kazanımlar' })),
          h('td', {}, h('button', {
            type: 'button', class: 'sec kucuk', title: 'Üniteyi sil', 'aria-label': 'Üniteyi sil',
            on: { click: function () { S.uniteler.splice(i, 1); satirlar(); kaydet(); } }
          }, '−'))
        ]));
      });
    }
    satirlar();
    var sifirla = ui.ikiBasis(h('button', { type: 'button', id: 'ypSifirla', class: 'sec tehlike' }, 'Planı sıfırla'), 'Emin misiniz? Tekrar basın', function () {
      S = YP.yeni();
      durumYaz(ANAHTAR, S);
      cagir('sel', 'yplan');
      msg('Plan sıfırlandı.');
    });
    w.appendChild(h('div', { class: 'pl-kutu noprint' }, [
      h('h3', { text: 'Üniteler / temalar' }),
      h('table', { class: 'pl-tablo', id: 'ypUniteler' }, [
        h('thead', {}, h('tr', {}, ['Ünite / tema adı', 'Hafta', 'Konular (her satır bir hafta)', 'Öğrenme çıktıları / kazanımlar (programdan)', ''].map(function (x) {
          return h('th', { text: x });
        }))),
        govde
      ]),
      h('div', { class: 'bar' }, [
        h('button', {
          type: 'button', class: 'sec', on: {
            click: function () { S.uniteler.push({ ad: '', hafta: 4, konular: '', kazanim: '' }); satirlar(); kaydet(); }
          }
        }, '+ Ünite ekle'),
        sifirla
      ]),
      toplam
    ]));

    w.appendChild(h('div', { class: 'bar' }, [
      h('button', {
        type: 'button', id: 'bWord', on: {
          click: function () {
            var ad = ui.guvenliAd('Yillik_Plan_' + str(S.ders).trim() + '_' + str(S.sinif).trim()) + '.docx';
            try {
              indir(TALA.toDocx(YP.build(P, S)), ad, DOCX_TURU);
              msg('Word dosyası indirildi (yatay): ' + ad);
            } catch (e) {
              if (window.console) console.error(e);
              msg('Word dosyası hazırlanamadı. Alanları kontrol edip yeniden deneyin.', true);
            }
          }
        }
      }, 'Word (.docx) indir – yatay'),
      h('button', { type: 'button', id: 'bPdf', class: 'sec', on: { click: function () { cagir('pdfKaydet'); } } }, 'PDF olarak kaydet'),
      h('button', { type: 'button', id: 'bYazdir', class: 'sec', on: { click: function () { cagir('yazdir'); } } }, 'Yazdır')
    ]));
    w.appendChild(doc);
    kaydet();
  }

  EKRAN.yplan = ekran;
  X.ui.kisaAd = kisaAd;
})(window.TALAX);
