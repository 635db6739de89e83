// Wizard of the exam analysis (sa_analiz): exam details, questions and outcomes, scores from a
// spreadsheet or pasted lines, the document and the "sinav-analizi.xlsx" export.
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar || !X.analiz) return;

  var ui = X.ui, A = X.analiz;
  var KAZ = 'kazanım';
  var XLSX_TURU = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

  function str(s) { return TALA.deger(s); }

  function defaults() {
    return { tur: 'klasik', ders: str(P.brans).replace(/\s*öğretmeni\s*$/i, ''), sinif: str(P.sinif), sinavAd: '1. Yazılı', tarih: '', esik: '50', yil: '2026-2027',
      soruSay: '5', sorular: [], ogrenciler: '', ogretmen: '', kurum: '', _ogrenciNesne: [] };
  }

  // The question rows as many as the count says; rows beyond it are kept until the count grows back.
  function satirlar(F) {
    var n = A.soruSayisi(F), test = F.tur === 'test';
    if (!Array.isArray(F.sorular)) F.sorular = [];
    for (var i = 0; i < n; i++) {
      if (!F.sorular[i] || typeof F.sorular[i] !== 'object') { var q = { no: i + 1, max: test ? 1 : 10, kod: '' }; q[KAZ] = ''; F.sorular[i] = q; }
      F.sorular[i].no = i + 1;
    }
    return F.sorular.slice(0, n);
  }

  function adimBilgi(form, F, upd) {
    var tur = h('select', { name: 'tur', 'aria-label': 'Tür' }, [['klasik', 'Klasik / açık uçlu'], ['test', 'Test (çoktan seçmeli)']].map(function (x) {
      return h('option', { value: x[0], selected: F.tur === x[0] ? '' : null }, x[1]);
    }));
    tur.addEventListener('change', function () { F.tur = tur.value; upd(); });
    form.appendChild(h('label', { class: 'alan' }, ['Tür', tur]));
    form.appendChild(ui.alan(F, 'ders', 'Ders', upd));
    var uy = h('p', { class: 'err', role: 'status', text: SV.UYARI });
    uy.hidden = !SV.ilkokulSinavYasak(F.sinif);
    form.appendChild(h('div', { class: 'alan' }, [ui.alan(F, 'sinif', 'Sınıf', function () { uy.hidden = !SV.ilkokulSinavYasak(F.sinif); upd(); }), uy]));
    form.appendChild(ui.alan(F, 'sinavAd', 'Sınav adı', upd));
    form.appendChild(ui.alan(F, 'tarih', 'Tarih', upd, { type: 'date' }));
    form.appendChild(ui.alan(F, 'esik', 'Başarı eşiği (%)', upd, { type: 'number', min: 0, max: 100 }));
    form.appendChild(ui.alan(F, 'ogretmen', 'Öğretmen', upd));
    form.appendChild(ui.alan(F, 'kurum', 'Kurum', upd));
  }

  function adimSorular(form, F, upd) {
    var tablo = h('tbody');
    function ciz() {
      while (tablo.firstChild) tablo.removeChild(tablo.firstChild);
      satirlar(F).forEach(function (q, i) {
        var hucre = function (k, aria, o) {
          return h('td', {}, ui.alan(q, k, '', function () { upd(); }, Object.assign({ aria: (i + 1) + '. soru ' + aria }, o || {})));
        };
        tablo.appendChild(h('tr', {}, [h('td', { text: String(i + 1) }), hucre('max', 'tam puan', { type: 'number', min: 0 }), hucre('kod', 'kazanım kodu'), hucre(KAZ, 'kazanım')]));
      });
    }
    form.appendChild(ui.alan(F, 'soruSay', 'Soru sayısı (1–100)', function () { ciz(); upd(); }, { type: 'number', min: 1, max: 100 }));
    form.appendChild(h('div', { class: 'alan genis' }, [h('table', { class: 'pl-tablo', id: 'saSorular' }, [
      h('thead', {}, h('tr', {}, ['No', 'Tam puan', 'Kazanım kodu', 'Kazanım'].map(function (x) { return h('th', { text: x }); }))), tablo
    ])]));
    form.appendChild(h('p', { class: 'aciklama genis', text: 'Aynı kazanım kodunu taşıyan sorular kazanım tablosunda birleştirilir.' }));
    ciz();
  }

  function dosyaOku(dosya, F, upd, ciz) {
    TALA.xlsxYukle(true).then(function (XL) {
      return dosya.arrayBuffer().then(function (b) {
        var wb = XL.read(new Uint8Array(b), { type: 'array', codepage: 1254 });
        var sayfalar = wb.SheetNames.map(function (ad) {
          return { ad: ad, satirlar: XL.utils.sheet_to_json(wb.Sheets[ad], { header: 1, defval: '', raw: true }) };
        });
        var s = A.sayfaSec(sayfalar, F.ders);
        if (!s) { msg('Puan tablosu tanınmadı. Başlıkta okul no / ad ve soru sütunları olmalı.', true); return; }
        var m = A.sayfaUygula(F, s);
        upd();
        ciz();
        msg(m);
      });
    }).catch(function (e) { msg('Dosya okunamadı: ' + ((e && e.message) || 'bilinmeyen hata'), true); });
  }

  function excel(F) {
    TALA.xlsxYukle().then(function (XL) {
      var wb = XL.utils.book_new();
      A.sayfalar(F).forEach(function (s) {
        var ws = XL.utils.aoa_to_sheet(s.satirlar);
        ws['!cols'] = s.ad === 'Not' || s.ad === 'Telafi' ? [{ wch: 100 }] : [{ wch: 12 }, { wch: 40 }, { wch: 12 }, { wch: 12 }, { wch: 12 }];
        XL.utils.book_append_sheet(wb, ws, s.ad);
      });
      var ad = 'sinav-analizi.xlsx';
      indir(new Uint8Array(XL.write(wb, { type: 'array', bookType: 'xlsx' })), ad, XLSX_TURU);
      msg('Excel dosyası indirildi: ' + ad);
    }).catch(function (e) { msg((e && e.message) || 'Excel kütüphanesi yüklenemedi.', true); });
  }

  function adimPuanlar(form, F, upd) {
    var bilgi = h('p', { class: 'aciklama genis', id: 'saDosyaBilgi' });
    function ciz() {
      var n = Array.isArray(F._ogrenciNesne) ? F._ogrenciNesne.length : 0;
      bilgi.textContent = n ? 'Dosyadan ' + n + ' öğrenci okundu; yapıştırılan satırlar yerine bunlar kullanılır.' : '';
    }
    var dosya = h('input', { type: 'file', accept: '.xlsx,.xls,.csv,.ods', id: 'saDosya', 'aria-label': 'Puan dosyası' });
    dosya.addEventListener('change', function () { if (dosya.files && dosya.files[0]) dosyaOku(dosya.files[0], F, upd, ciz); dosya.value = ''; });
    form.appendChild(h('label', { class: 'alan genis' }, ['Puan tablosu (.xlsx, .xls, .csv, .ods)', dosya]));
    form.appendChild(bilgi);
    form.appendChild(h('div', { class: 'alan' }, [' ', h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { F._ogrenciNesne = []; upd(); ciz(); } } }, 'Dosyadan okunanları bırak')]));
    form.appendChild(ui.alan(F, 'ogrenciler', 'Yapıştırılan satırlar (okul no | ad | katılım | puanlar)', upd, { type: 'area', ph: '12 | Ayşe Yılmaz | Sınava Girdi | 8 | 10 | 7\n15 | Mehmet Kaya | Girmedi' }));
    form.appendChild(h('div', { class: 'alan' }, [' ', h('button', { type: 'button', id: 'saExcel', on: { click: function () { excel(F); } } }, 'Analizi Excel olarak indir')]));
    ciz();
  }

  ui.kaydet({
    id: 'sa_analiz', yeni: true, kat: 'Yazılı / Sınav', baslik: 'Sınav Analizi', kaynak: 'Ölçme ve Değerlendirme Yönetmeliği; sıralama yapılmaz',
    defaults: defaults,
    tarihAlani: true,
    build: function (p, F) { return A.belge(p, F); },
    onUpd: function (F, kutu) {
      var r = X.analizHesap(F);
      kutu.textContent = 'Katılan ' + r.nKatilan + ' · Sınıf ortalaması %' + (r.ortalama == null ? '—' : r.ortalama) + ' · Eşik altı kazanım: ' + r.basarisiz.length;
    },
    steps: [
      { ad: 'Sınav bilgisi', render: adimBilgi },
      { ad: 'Sorular ve kazanımlar', render: adimSorular },
      { ad: 'Puanlar (Excel)', render: adimPuanlar }
    ]
  });
})(window.TALAX);
