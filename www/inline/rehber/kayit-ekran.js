// Guidance log on the page: a record whenever a logged form is downloaded, saved as PDF or printed,
// the screen "Rehberlik Kayıtlarım" (tala_kayitlar) and the box "Kayıtlardan doldur" above the
// monthly and year-end reports.
(function () {
  'use strict';
  if (typeof RHB === 'undefined' || !RHB.kayitYap) return;

  var ANAHTAR = 'tala_rehber_kayit';
  var KAYIT = { id: 'tala_kayitlar', kat: 'Sınıf Listeleri ve Kayıtlar', baslik: 'Rehberlik Kayıtlarım', kaynak: '', alan: [], rhbKayit: true };
  var GOSTER = 300;
  var IS = ' (kayıtlardan)';

  function liste() { return RHB.temizle(durumOku(ANAHTAR, 'dizi')); }

  // A record of the open form (generic screen or wizard); an identical one is not added again.
  function kaydet() {
    if (!cur || !RHB.kayitli(cur.id)) return;
    var r = RHB.kayitYap(cur.id, window.F, TALA.isGunuBugun(), Date.now());
    var e = RHB.ekle(durumOku(ANAHTAR, 'dizi'), r);
    if (e.eklendi) durumYaz(ANAHTAR, e.liste);
  }
  ['word', 'pdfKaydet', 'yazdir'].forEach(function (ad) {
    var onceki = window[ad];
    if (typeof onceki !== 'function') return;
    window[ad] = function () {
      try { kaydet(); } catch (e) { if (window.console) console.error(e); }
      return onceki.apply(this, arguments);
    };
  });

  function ekran(r, w) {
    w.appendChild(h('h2', { text: 'Rehberlik Kayıtlarım' }));
    w.appendChild(msgAlani());
    w.appendChild(h('p', {
      class: 'aciklama',
      text: 'Rehberlik formlarından Word, PDF ya da yazdırma ile çıktı aldığınızda burada formun türü, tarihi ve sınıfı tutulur. ' +
        'Aynı çıktının iki kez sayılmaması için öğrenci alanına yazdığınız metinden türetilen kısa bir kod da saklanır; öğrencinin adı ' +
        've formun içeriği hiçbir zaman kaydedilmez. Kayıtlar yalnızca bu tarayıcıda kalır ve aylık ile yıl sonu raporlarındaki ' +
        '“Kayıtlardan doldur” sayımlarına kaynak olur.'
    }));
    var kutu = h('div', { id: 'rhbKayitlar' });
    w.appendChild(kutu);
    ciz(kutu);
  }

  function tablo(head, rows) {
    return h('table', { class: 'rhb-tablo' }, [
      h('thead', {}, h('tr', {}, head.map(function (x) { return h('th', { text: x }); }))),
      h('tbody', {}, rows)
    ]);
  }

  function ciz(kutu) {
    while (kutu.firstChild) kutu.removeChild(kutu.firstChild);
    var l = liste();
    if (!l.length) {
      kutu.appendChild(h('p', { class: 'bos', text: 'Henüz kayıt yok. Rehberlik formlarından Word, PDF ya da yazdırma ile çıktı aldıkça kayıt oluşur.' }));
      return;
    }
    kutu.appendChild(h('h3', { text: 'Özet (' + l.length + ' kayıt)' }));
    kutu.appendChild(tablo(['Kayıt türü', 'Sayı'], RHB.ozet(l).map(function (x) {
      return h('tr', {}, [h('td', { text: x[0] }), h('td', { text: String(x[1]) })]);
    })));
    var yeni = l.slice().sort(function (a, b) { return b.z - a.z; }).slice(0, GOSTER);
    kutu.appendChild(h('h3', { text: 'Kayıtlar' + (l.length > GOSTER ? ' (en yeni ' + GOSTER + ')' : '') }));
    kutu.appendChild(tablo(['Tarih', 'Kayıt', 'Sınıf', ''], yeni.map(function (x) {
      return h('tr', { 'data-rhb': '' }, [
        h('td', { text: TALA.trDate(x.t) }), h('td', { text: RHB.turAdi(x) }), h('td', { text: x.s || '—' }),
        h('td', {}, h('button', {
          type: 'button', class: 'sec kucuk', on: {
            click: function () {
              var kalan = liste().filter(function (y) { return !(y.z === x.z && y.id === x.id && y.t === x.t && y.s === x.s && y.o === x.o && y.m === x.m); });
              if (durumYaz(ANAHTAR, kalan)) { ciz(kutu); msg('Kayıt silindi.'); }
            }
          }
        }, 'Sil'))
      ]);
    })));
    var sil = h('button', { type: 'button', id: 'rhbHepsiniSil', class: 'sec' }, 'Tüm kayıtları sil');
    TALAX.ui.ikiBasis(sil, 'Emin misiniz? Tekrar tıklayın', function () {
      if (durumSil(ANAHTAR)) { ciz(kutu); msg('Tüm rehberlik kayıtları silindi.'); }
    });
    kutu.appendChild(h('div', { class: 'bar' }, sil));
  }

  // Reports filled from the log: the field that takes each kind of line, per template.
  var RAPOR = {
    rhb_aylik: { yapilan: 'yapilan', veli: 'veli', bireysel: 'bireysel', ay: true },
    ev_rehber_yilsonu: { yapilan: 'calismalar', veli: 'gorusmeler', bireysel: null, ay: false }
  };

  function sinifMevcudu(sinif) {
    if (typeof SL === 'undefined' || typeof SL.durum !== 'function' || !String(sinif || '').trim()) return 0;
    return SL.ogrencileri(SL.durum(), SL.anahtar(sinif)).length;
  }

  function doldur(id) {
    var o = RAPOR[id];
    if (o.ay && !String(F.ay || '').trim()) { msg('Önce ayı seçin.', true); return; }
    var sinif = String(F.sinif || '').trim() || String((P && P.sinif) || '').trim();
    var d = RHB.donem(F.egitim_yili, TALA.yerelIso(new Date()), o.ay ? F.ay : null);
    var n = d ? RHB.donemSay(durumOku(ANAHTAR, 'dizi'), d, sinif) : {};
    var s = RHB.raporSatirlari(n);
    if (!s.toplam) { msg('Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.', true); return; }
    F[o.yapilan] = RHB.yerlestir(F[o.yapilan], s.yapilan);
    if (o.bireysel) {
      F[o.veli] = RHB.yerlestir(F[o.veli], s.veli);
      F[o.bireysel] = s.bireysel;
    } else {
      // The year-end report has no field of its own for the interview count: it joins the interviews.
      F[o.veli] = RHB.yerlestir(F[o.veli], s.veli.concat([s.bireysel + IS]));
    }
    if (!String(F.mevcut || '').trim()) {
      var m = sinifMevcudu(sinif);
      if (m) F.mevcut = String(m);
    }
    if (!durumYaz('tala_f_' + id, F)) return;
    cagir('sel', id);
    msg('Sayılar kayıtlardan dolduruldu. Sonu “(kayıtlardan)” ile biten satırlar her doldurmada yenilenir; kendi yazdığınız satırlar korunur.');
  }

  function kutu(id) {
    return h('div', { class: 'rhb-doldur noprint' }, [
      h('p', { text: 'Rehberlik Kayıtlarım’daki kayıtlar bu raporun ' + (RAPOR[id].ay ? 'ayına' : 'eğitim-öğretim yılına') + ' ve sınıfına göre sayılır; sayılar ilgili bölümlere “(kayıtlardan)” işaretiyle yazılır.' }),
      h('button', { type: 'button', id: 'rhbDoldur', on: { click: function () { doldur(id); } } }, 'Kayıtlardan doldur')
    ]);
  }

  var oncekiAc = window.sablonAc;
  if (typeof oncekiAc === 'function') {
    window.sablonAc = function (r) {
      var sonuc = oncekiAc.apply(this, arguments);
      try {
        var form = document.getElementById('form');
        if (r && Object.prototype.hasOwnProperty.call(RAPOR, r.id) && form && form.parentNode) form.parentNode.insertBefore(kutu(r.id), form);
      } catch (e) { if (window.console) console.error(e); }
      return sonuc;
    };
  }

  var STIL = '.rhb-tablo{border-collapse:collapse;width:100%;background:#fff;margin:6px 0}' +
    '.rhb-tablo th,.rhb-tablo td{border:1px solid #f0d2c0;padding:5px 8px;text-align:left;vertical-align:top}' +
    '.rhb-doldur{margin:8px 0;padding:10px 14px;border:1px solid #f0d2c0;border-radius:14px;background:#fff}.rhb-doldur p{margin:0 0 8px}';
  if (typeof document !== 'undefined' && document.head) document.head.appendChild(h('style', { id: 'rhb-stil', text: STIL }));

  EKRAN.rhbKayit = ekran;
  var kayitlar = window.kendiKayitlar;
  window.kendiKayitlar = function () {
    try { return kayitlar.apply(this, arguments); } finally { TALA.ekle(KAYIT); }
  };
  var onceki = window.sel;
  window.sel = function (id) {
    var r = TALA.get(id);
    if (r && r.rhbKayit) { ozelEkran('rhbKayit', r); return; }
    return onceki.apply(this, arguments);
  };
})();
