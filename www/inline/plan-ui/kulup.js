// Club plans (kulup_yillik, kulup_aylik) and the performance rubric with its Excel file (perf_excel).
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  var DUZEYLER = ['Okul öncesi', 'İlkokul', 'Ortaokul', 'Lise'];
  var KAT = 'Sosyal Etkinlik ve Kulüp';

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }
  function nokta(v) { return str(v).trim() || TALA.NOKTA; }
  function alanlar(form, F, upd, l) { l.forEach(function (a) { form.appendChild(ui.alan(F, a[0], a[1], upd, a[2])); }); }
  function obje(v) { return v && typeof v === 'object' && !Array.isArray(v) ? v : {}; }

  function kulupAdi(F) {
    var k = str(F.kulup);
    return k.indexOf('Diğer') === 0 ? str(F.kulupDiger).trim() : k.trim();
  }
  // A month's line of the yearly plan: the typed text, else the club's aims and the special days.
  function ayCalismasi(F, ay) {
    var t = str(obje(F.aylar)[ay]).trim();
    if (t) return t;
    var gunler = X.BELIRLI.filter(function (b) { return b[0] === ay; }).map(function (b) { return b[1]; });
    return (kulupAdi(F) || 'Kulüp') + ' amaçları doğrultusunda aylık çalışma' + (gunler.length ? '; ' + gunler.join('; ') : '');
  }

  var yillik = {
    id: 'kulup_yillik', yeni: true, kat: KAT, baslik: 'Sosyal Kulüp Yıllık Çalışma Planı', kaynak: 'Sosyal etkinlikler; öğrenci kulüpleri',
    defaults: function () {
      var aylar = {};
      AYLAR.forEach(function (a) { aylar[a] = ''; });
      return { kulup: X.KULUPLER[0], kulupDiger: '', duzey: 'Ortaokul', ogretmen: '', temsilci: '', yil: '2026-2027', kurum: '', mudur: '', aylar: aylar };
    },
    steps: [
      { ad: 'Kulüp bilgisi', render: function (form, F, upd) {
        alanlar(form, F, upd, [['kulup', 'Kulüp', { type: 'select', opts: X.KULUPLER }], ['kulupDiger', 'Diğer ise kulüp adı'],
          ['duzey', 'Okul düzeyi', { type: 'select', opts: DUZEYLER }], ['ogretmen', 'Danışman öğretmen'], ['temsilci', 'Öğrenci temsilcisi'],
          ['yil', 'Eğitim-öğretim yılı'], ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['mudur', 'Okul müdürü']]);
      } },
      { ad: 'Aylık dağılım', render: function (form, F, upd) {
        F.aylar = obje(F.aylar);
        AYLAR.forEach(function (a) {
          form.appendChild(ui.alan(F.aylar, a, a + ' (boşsa kulübün aylık çalışması ve belirli günler)', upd, { type: 'area', rows: 2 }));
        });
      } }
    ],
    build: function (p, F) {
      var b = ui.ust(p, F, 'Sosyal Kulüp Yıllık Çalışma Planı');
      b.push({ t: 'kv', rows: [['Kulüp', nokta(kulupAdi(F))], ['Okul düzeyi', nokta(F.duzey)], ['Danışman öğretmen', nokta(F.ogretmen)], ['Öğrenci temsilcisi', nokta(F.temsilci)]] });
      b.push({ t: 'table', head: ['Ay', 'Yapılacak Çalışmalar'], rows: AYLAR.map(function (a) { return [a, ayCalismasi(F, a)]; }) });
      b.push(ui.kapanis());
      b.push(TALA.imza([nokta(F.ogretmen) + '\nDanışman Öğretmen', nokta(F.temsilci) + '\nÖğrenci Temsilcisi']));
      b.push(ui.onay(p, F));
      return b;
    }
  };

  function kayitliYillik() { return durumOku('tala_f_kulup_yillik', 'obje'); }

  var aylik = {
    id: 'kulup_aylik', yeni: true, kat: KAT, baslik: 'Sosyal Kulüp Aylık Faaliyet Raporu', kaynak: 'Sosyal etkinlikler; öğrenci kulüpleri',
    defaults: function () {
      var ay = AYLAR[(new Date().getMonth() + 4) % 12] || 'Eylül';
      return { kulup: '', ay: ay, ogretmen: '', yil: '2026-2027', kurum: '', mudur: '', yapilan: '', katilim: '', kanit: '', sorun: '', oneri: '' };
    },
    // The club and the adviser come from the saved yearly plan while they are empty.
    yukle: function (F) {
      var y = kayitliYillik();
      if (!y) return;
      if (!str(F.kulup).trim()) F.kulup = kulupAdi(y);
      if (!str(F.ogretmen).trim() && typeof y.ogretmen === 'string') F.ogretmen = y.ogretmen;
    },
    steps: [
      { ad: 'Kulüp ve ay', render: function (form, F, upd) {
        alanlar(form, F, upd, [['kulup', 'Kulüp'], ['ay', 'Ay', { type: 'select', opts: AYLAR }], ['ogretmen', 'Danışman öğretmen'],
          ['yil', 'Eğitim-öğretim yılı'], ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['mudur', 'Okul müdürü']]);
      } },
      { ad: 'Rapor', render: function (form, F, upd) {
        alanlar(form, F, upd, [['yapilan', 'Yapılan çalışmalar', { type: 'area' }], ['katilim', 'Katılım', { type: 'area', rows: 2 }],
          ['kanit', 'Kanıtlar / belgeler', { type: 'area', rows: 2 }], ['sorun', 'Karşılaşılan sorunlar', { type: 'area', rows: 2 }],
          ['oneri', 'Öneriler', { type: 'area', rows: 2 }]]);
      } }
    ],
    build: function (p, F) {
      var y = kayitliYillik();
      var b = ui.ust(p, F, 'Sosyal Kulüp Aylık Faaliyet Raporu');
      b.push({ t: 'kv', rows: [['Kulüp', nokta(F.kulup)], ['Ay', nokta(F.ay)], ['Danışman öğretmen', nokta(F.ogretmen)]] });
      b.push({ t: 'h2', x: 'YILLIK PLANDAKİ ÇALIŞMA' }, { t: 'p', x: y ? ayCalismasi(y, str(F.ay)) : 'Bu ay için kayıtlı yıllık plan bulunamadı.' });
      b = b.concat(ui.bolum('YAPILAN ÇALIŞMALAR', F.yapilan), ui.bolum('KATILIM', F.katilim), ui.bolum('KANITLAR / BELGELER', F.kanit),
        ui.bolum('KARŞILAŞILAN SORUNLAR', F.sorun), ui.bolum('ÖNERİLER', F.oneri));
      b.push(ui.kapanis());
      b.push(TALA.imza([nokta(F.ogretmen) + '\nDanışman Öğretmen']));
      b.push(ui.onay(p, F));
      return b;
    }
  };

  // Performance rubric.
  function duzeyler(F) {
    var l = str(F.duzeyler).split(',').map(function (x) { return x.trim(); }).filter(Boolean);
    return l.length ? l : ['Başlangıç', 'Gelişen', 'Yeterli', 'İleri'];
  }
  function rubrikSatirlari(F) {
    var d = duzeyler(F), o = TALA.lines(F.ogrenciler);
    var ek = o.length ? o : ['Öğrenci 1', 'Öğrenci 2', 'Öğrenci 3', 'Puan'];
    var bos = function (n) { return new Array(n).fill(''); };
    return [['Ölçüt'].concat(d, ek)].concat(TALA.lines(F.olcutler).map(function (c) { return [c].concat(bos(d.length + ek.length)); }));
  }
  function excel(F) {
    if (!TALA.lines(F.olcutler).length) { msg('Önce en az bir ölçüt yazın.', true); return; }
    TALA.xlsxYukle().then(function (XL) {
      var wb = XL.utils.book_new();
      var r = XL.utils.aoa_to_sheet(rubrikSatirlari(F));
      r['!cols'] = [{ wch: 40 }];
      XL.utils.book_append_sheet(wb, r, 'Rubrik');
      XL.utils.book_append_sheet(wb, XL.utils.aoa_to_sheet([
        ['Görev', str(F.gorev)], ['Ders', str(F.ders)], ['Sınıf', str(F.sinif)], ['Öğretmen', str(F.ogretmen)],
        ['Eğitim-öğretim yılı', str(F.yil)], ['Düzeyler', duzeyler(F).map(function (d, i) { return d + ' = ' + (i + 1); }).join(', ')],
        ['Not', 'Puanlama anahtarı öğrencileri sıralamak için kullanılmaz; dosya bu cihazda hazırlanmıştır.']
      ]), 'Bilgi');
      var ad = 'performans-rubrik.xlsx';
      indir(new Uint8Array(XL.write(wb, { type: 'array', bookType: 'xlsx' })), ad, 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet');
      msg('Excel dosyası indirildi: ' + ad);
    }).catch(function (e) { msg((e && e.message) || 'Excel kütüphanesi yüklenemedi.', true); });
  }
  var rubrik = {
    id: 'perf_excel', yeni: true, kat: 'Yazılı / Sınav', baslik: 'Performans Rubriği (Excel)', kaynak: 'Ölçme ve değerlendirme; performans görevleri',
    defaults: function () {
      return { gorev: '', ders: str(P.brans), sinif: str(P.sinif), olcutler: '', duzeyler: 'Başlangıç,Gelişen,Yeterli,İleri', ogrenciler: '', yil: '2026-2027', kurum: '', mudur: '', ogretmen: '' };
    },
    steps: [
      { ad: 'Görev, Ölçütler ve Excel', render: function (form, F, upd) {
        alanlar(form, F, upd, [['gorev', 'Performans görevi'], ['ders', 'Ders'], ['sinif', 'Sınıf'], ['yil', 'Eğitim-öğretim yılı'], ['ogretmen', 'Öğretmen'],
          ['olcutler', 'Ölçütler (her satıra bir)', { type: 'area' }], ['duzeyler', 'Düzeyler (virgülle ayırın)', { genis: true }],
          ['ogrenciler', 'Öğrenciler (isteğe bağlı, her satıra bir)', { type: 'area' }]]);
      } }
    ],
    dugmeler: [{ id: 'bExcel', ad: 'Excel olarak indir', bas: excel }],
    build: function (p, F) {
      var d = duzeyler(F), olc = TALA.lines(F.olcutler);
      var b = ui.ust(p, F, 'Performans Görevi Dereceli Puanlama Anahtarı');
      b.push({ t: 'kv', rows: [['Görev', nokta(F.gorev)], ['Ders', nokta(F.ders)], ['Sınıf', nokta(F.sinif)], ['Öğretmen', nokta(F.ogretmen)]] });
      b.push(TALA.tablo(['Ölçüt'].concat(d.map(function (x, i) { return x + ' (' + (i + 1) + ')'; })), 3,
        olc.map(function (c) { return [c].concat(new Array(d.length).fill('')); })));
      b.push({ t: 'note', x: 'Her ölçüt için öğrencinin ulaştığı düzey işaretlenir; düzey puanları ayraç içinde verilmiştir.' });
      b.push(ui.kapanis());
      b.push(TALA.imza([nokta(F.ogretmen) + '\n' + TALA.ogrUnvan(F.ders)]));
      return b;
    }
  };

  ui.sihirbazlar = (ui.sihirbazlar || []).concat([yillik, aylik, rubrik]);
  ui.rubrikSatirlari = rubrikSatirlari;
})(window.TALAX);
