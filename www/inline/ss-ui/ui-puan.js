// Make-up exam page: the scores tab (entry per exam, the e-Okul entry order with the additional
// exam list, the scores workbook) and the data tab (backup, restore, deleting everything).
(function (U) {
  'use strict';

  var el = U.el;
  var eokulAcik = false;
  var silSoruyor = false;
  var BASLIK = ['Sınıf', 'Okul No', 'Adı Soyadı', 'Ders', 'Düzey', 'Puan', 'Durum'];

  function eokulSatirlari(S) {
    return SSC.eokulList(S).map(function (r) { return [r.sinif, r.okulNo, r.ad, r.ders, r.duzey, r.puan, r.durum]; });
  }

  U.cizer.puan = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Puan girişi', 'Puanı yazın; sınava girmeyen öğrenci için G yazın. Geçme puanının altı kırmızı gösterilir (Md. 58/4).');
    kutu.appendChild(U.mesajKutusu('puan'));
    if (!S.exams.length) { kutu.appendChild(el('p', { class: 'kutu-hata' }, 'Liste boş.')); return; }
    var s = S.exams.filter(function (x) { return x.id === S.ptab; })[0] || S.exams[0];
    var gecme = SSC.ayarlar(S.settings).gecme;
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.secim(S.exams.map(function (x) { return [x.id, x.ders + ' (' + x.levels.join(',') + ')']; }), s.id, function (v) { S.ptab = v; U.kaydet(); U.ciz(); }, { odak: 'ptab' }),
      U.dugme('e-Okul sırasıyla liste', function () { eokulAcik = !eokulAcik; U.ciz(); }, { 'data-eokul': '1' }),
      U.dugme('Excel’e aktar', function () {
        U.excelYaz('sorumluluk-puanlar.xlsx', [{ ad: 'Puanlar', satirlar: [BASLIK].concat(eokulSatirlari(S)) }]);
      }, { 'data-puan-excel': '1' }),
    ]));
    var ogr = {};
    S.rows.forEach(function (r) { if (!ogr[r.okulNo]) ogr[r.okulNo] = r; });
    var durumlar = [];
    U.ekle(kutu, U.tablo(['Okul No', 'Adı Soyadı', 'Sınıf', 'Puan', 'Durum'], s.st.map(function (no, i) {
      var k = s.id + '|' + no;
      var p = S.puan[k] || '';
      var d = SSC.durumu(p, gecme);
      durumlar.push(d);
      var g = U.girdi(p, null, function (v) {
        var x = SSV.puanOku(v);
        if (x) S.puan[k] = x; else delete S.puan[k];
        U.kaydet();
        U.cizSonra();
      }, { odak: 'puan-' + k, sinif: 'kisa' });
      g.setAttribute('data-puan', no);
      return [no, (ogr[no] || {}).ad || '', (ogr[no] || {}).sinif || '', g, el('span', { 'data-durum': no }, d)];
    }), { ad: 'puan', satirSinif: function (i) { return durumlar[i] === 'Girmedi' || durumlar[i] === 'Başarısız' ? 'sorunlu' : null; } }));

    if (!eokulAcik) return;
    kutu.appendChild(el('h3', null, 'e-Okul’a giriş sırası (sınıf → okul no)'));
    var liste = SSC.eokulList(S);
    U.ekle(kutu, U.tablo(BASLIK, eokulSatirlari(S), { ad: 'eokul', satirSinif: function (i) { return liste[i].durum !== 'Başarılı' ? 'sorunlu' : null; } }));
    if (S.settings.ekSinav) {
      kutu.appendChild(el('h3', null, 'Ek sınav: tek dersten kalan 12. sınıflar (Md. 58/6)'));
      var kisi = {};
      liste.forEach(function (r) { if (/^12/.test(String(r.sinif).trim())) (kisi[r.okulNo] = kisi[r.okulNo] || []).push(r); });
      var ek = Object.keys(kisi).filter(function (no) { return kisi[no].length === 1 && kisi[no][0].durum && kisi[no][0].durum !== 'Başarılı'; });
      kutu.appendChild(el('div', { 'data-ek-sinav': '1' }, ek.length ? ek.map(function (no) {
        var r = kisi[no][0];
        return el('div', null, r.okulNo + ' ' + r.ad + ' – ' + r.ders);
      }) : 'Yok.'));
    }
  };

  var YEDEK = 'sorumluluk-yedek.json';

  U.cizer.veri = function (kutu) {
    U.baslik(kutu, 'Veri ve KVKK', 'Veriler yalnızca bu tarayıcıda saklanır, hiçbir sunucuya gönderilmez. Dönem bitince verileri silin; yedek dosyaları kişisel veri içerir, güvenli yerde saklayın.');
    kutu.appendChild(U.mesajKutusu('veri'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('Yedek dosyası indir', function () {
        U.indir(YEDEK, JSON.stringify(U.state, null, 1), 'application/json');
      }, { 'data-yedek-indir': '1' }),
      U.dosyaGirdisi('.json', function (d) {
        d.text().then(function (t) {
          var yeni = SSV.yedekOku(t);
          if (!yeni) { U.mesaj('veri', 'Yedek okunamadı.', 'hata'); return; }
          U.yeniDurum(yeni);
          U.state.tab = 'veri';
          U.kaydet();
          U.ciz();
          U.mesaj('veri', 'Yedek yüklendi.', 'basari');
        }, function () { U.mesaj('veri', 'Yedek okunamadı.', 'hata'); });
      }, { ad: 'yedek', yazi: 'Yedekten geri yükle' }),
    ]));
    var arac = el('div', { class: 'arac' }, [U.dugme('Tüm verileri sil', function () { silSoruyor = true; U.ciz(); }, { class: 'tehlike', 'data-sil': '1' })]);
    if (silSoruyor) {
      arac.appendChild(el('span', { class: 'hata-yazi' }, 'Emin misiniz? Geri alınamaz.'));
      arac.appendChild(U.dugme('Evet, sil', function () {
        silSoruyor = false;
        try { localStorage.removeItem(SSV.KEY); } catch (e) { /* the state below is emptied all the same */ }
        U.yeniDurum(SSV.bosDurum());
        U.state.tab = 'veri';
        U.ciz();
        U.mesaj('veri', 'Tüm veriler silindi.', 'basari');
      }, { class: 'tehlike', 'data-evet-sil': '1' }));
      arac.appendChild(U.dugme('Vazgeç', function () { silSoruyor = false; U.ciz(); }));
    }
    kutu.appendChild(arac);
  };
})(SSUI);
