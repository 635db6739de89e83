// Make-up exam page: the student-course list tab (the e-Okul report as PDF, a sheet with a
// confirmable column mapping, the sample and its workbook, the editable list).
(function (U) {
  'use strict';

  var el = U.el;
  var bekleyen = null; // { aoa, bas, harita } while a sheet's mapping waits for confirmation

  function yeniden(S) {
    SSC.checkRows(S.rows);
    SSV.yenidenKur(S);
  }

  function pdfOku(d) {
    U.mesaj('liste', 'PDF okunuyor…', 'uyari');
    U.pdfSatirlari(d).then(function (satirlar) {
      if (!SSC.isR012(satirlar)) { U.mesaj('liste', 'Bu PDF OOK12001R012 (Sorumlu Olduğu Dersler) raporu değil.', 'hata'); return; }
      var r = SSC.rowsFromR012(satirlar);
      var S = U.state;
      S.rows = r.rows;
      yeniden(S);
      bekleyen = null;
      U.kaydet();
      var m = 'PDF’ten ' + r.rows.length + ' kayıt, ' + r.ogrenci + ' öğrenci okundu.';
      var tur = 'hata';
      if (r.toplam) {
        if (r.toplam.ogrenci === r.ogrenci && r.toplam.kayit === r.rows.length) { m += ' e-Okul toplamıyla tutuyor.'; tur = 'basari'; }
        else m += ' DİKKAT: e-Okul toplamı ' + r.toplam.ogrenci + ' öğrenci / ' + r.toplam.kayit + ' kayıt, kontrol edin.';
      }
      U.ciz();
      U.mesaj('liste', m, tur);
    }).catch(function (e) {
      U.mesaj('liste', 'PDF okunamadı: ' + (e instanceof U.TurkceHata ? e.message : 'dosya bozuk ya da şifreli'), 'hata');
    });
  }

  function dosyaSec(d) {
    if (/\.pdf$/i.test(d.name)) { pdfOku(d); return; }
    U.tabloOku(d).then(function (aoa) {
      var bas = SSC.findHeaderRow(aoa);
      bekleyen = { aoa: aoa, bas: bas, harita: SSC.autoMap(aoa[bas] || []) };
      U.ciz();
      U.mesaj('liste', 'Sütunlar otomatik eşlendi (başlık satırı: ' + (bas + 1) + '). Yanlışsa değiştirin, sonra “Listeye aktar”a basın.', 'uyari');
    }, function (e) { U.mesaj('liste', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
  }

  function eslemeAlani() {
    var b = bekleyen;
    var basliklar = (b.aoa[b.bas] || []).map(function (h, i) { return [String(i), String(h === undefined || h === null || h === '' ? (i + 1) + '. sütun' : h)]; });
    var satirlar = SSC.FIELDS.map(function (f) {
      var v = b.harita[f.k];
      return [f.l, U.secim([['', '— yok —']].concat(basliklar), v === undefined ? '' : String(v), function (x) {
        if (x === '') delete b.harita[f.k]; else b.harita[f.k] = Number(x);
      }, { odak: 'esle-' + f.k })];
    });
    return el('div', { class: 'esleme', 'data-esleme': '1' }, [
      U.tablo(['Alan', 'Excel sütunu'], satirlar, { ad: 'esleme' }),
      el('div', { class: 'arac' }, [
        U.dugme('Listeye aktar', function () {
          var S = U.state;
          S.rows = SSC.rowsFromAoa(b.aoa, b.bas, b.harita);
          yeniden(S);
          bekleyen = null;
          U.kaydet();
          U.ciz();
          U.mesaj('liste', S.rows.length + ' satır aktarıldı.', 'basari');
        }, { class: 'ana', 'data-aktar': '1' }),
        U.dugme('Vazgeç', function () { bekleyen = null; U.ciz(); }),
      ]),
    ]);
  }

  U.cizer.yukle = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Sorumlu öğrenci ve dersleri', 'e-Okul’dan OOK12001R012 (Sorumlu Olduğu Dersler) raporunu PDF ya da “Excel (Sadece Veri)” olarak indirip burada seçin. Dosya bu cihazdan çıkmaz.');
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dosyaGirdisi('.pdf,.xls,.xlsx,.csv', dosyaSec, { ad: 'liste', yazi: 'Rapor dosyası seç (PDF / Excel)' }),
      U.dugme('Örnek veriyle dene', function () {
        SSV.ornekYukle(S);
        bekleyen = null;
        U.kaydet();
        U.ciz();
        U.mesaj('liste', 'Örnek (sahte) veri yüklendi: 150 öğrenci, öğretmen ve salon listesi.', 'basari');
      }, { 'data-ornek': '1' }),
      U.dugme('Örnek Excel indir', function () {
        U.excelYaz('ornek-OOK12001R012.xlsx', [{ ad: 'Rapor', satirlar: SSC.sampleAoa(SSC.realRows(150, 5)) }]);
      }, { 'data-ornek-excel': '1' }),
    ]));
    kutu.appendChild(U.mesajKutusu('liste'));
    if (bekleyen) kutu.appendChild(eslemeAlani());
    var ogr = {};
    S.rows.forEach(function (r) { if (r.okulNo) ogr[r.okulNo] = true; });
    kutu.appendChild(el('h3', null, ['Liste (' + S.rows.length + ' satır, ' + Object.keys(ogr).length + ' öğrenci) ',
      U.dugme('+', function () {
        S.rows.push({ okulNo: '', ad: '', sinif: '', alan: '', ders: '', dersSinif: '', sorun: '' });
        yeniden(S); U.kaydet(); U.ciz();
      }, { title: 'Satır ekle', 'data-satir-ekle': '1' })]));
    var alanlar = ['okulNo', 'ad', 'sinif', 'alan', 'ders', 'dersSinif'];
    U.ekle(kutu, U.tablo(['Okul No', 'Adı Soyadı', 'Sınıf', 'Alan', 'Sorumlu Ders', 'Düzey', 'Durum', '−'], S.rows.map(function (r, i) {
      return alanlar.map(function (k) {
        return U.girdi(r[k], function (v) { r[k] = v.trim(); }, function () { yeniden(S); U.kaydet(); U.cizSonra(); }, { odak: 'r' + i + k, sinif: k === 'dersSinif' ? 'kisa' : null });
      }).concat([r.sorun || 'Tamam', U.dugme('−', function () { S.rows.splice(i, 1); yeniden(S); U.kaydet(); U.ciz(); }, { class: 'sil', title: 'Satırı sil' })]);
    }), { ad: 'liste', satirSinif: function (i) { return S.rows[i].sorun ? 'sorunlu' : null; } }));
  };
})(SSUI);
