// Timetable page: the data tab (backup, the shared teacher list file, deleting everything).
(function (U) {
  'use strict';

  var el = U.el;
  var YEDEK = 'ders-programi-yedek.json';
  var ortakSil = true;
  var silSoruyor = false;

  U.cizer.veri = function (kutu) {
    U.baslik(kutu, 'Veri ve KVKK', 'Veriler yalnızca bu tarayıcıda saklanır, hiçbir sunucuya gönderilmez. Öğretmenlerin öncelik durumu için yalnızca işaret saklanır, nedeni saklanmaz. '
      + 'Yedek dosyaları ve Excel çıktıları kişisel veri içerir; güvenli yerde saklayın, işiniz bitince silin.');
    kutu.appendChild(U.mesajKutusu('veri'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('Yedek indir', function () {
        U.indir(YEDEK, JSON.stringify(U.state, null, 1), 'application/json');
        U.mesaj('veri', 'Yedek indirildi: ' + YEDEK, 'basari');
      }, { 'data-yedek-indir': '1' }),
      U.dosyaGirdisi('.json', function (d) {
        d.text().then(function (t) {
          var yeni = DPV.yedekOku(t);
          if (!yeni) { U.mesaj('veri', 'Yedek okunamadı.', 'hata'); return; }
          U.yeniDurum(yeni);
          U.state.tab = 'veri';
          U.kaydet();
          U.mesaj('veri', 'Yedek yüklendi.', 'basari');
          U.ciz();
        }, function () { U.mesaj('veri', 'Yedek okunamadı.', 'hata'); });
      }, { ad: 'yedek', yazi: 'Yedekten yükle' }),
    ]));

    kutu.appendChild(el('h3', null, 'Ortak öğretmen listesi (Ders Programı ↔ Nöbet)'));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Farklı tarayıcı depolama alanlarından açılan sayfalar birbirinin listesini görmez; '
      + 'listeyi dosya ile taşıyın: burada indirin, öbür sayfada yükleyin.'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('Ortak listeyi indir', function () {
        U.indir(OGR.DOSYA, OGR.dosyaMetni(), 'application/json');
      }, { 'data-ortak-indir': '1' }),
      U.dosyaGirdisi('.json', function (d) {
        d.text().then(function (t) {
          var r = OGR.dosyaIceAl(t);
          U.mesaj('veri', r.mesaj, r.ok ? 'basari' : 'hata');
        }, function () { U.mesaj('veri', 'Dosya okunamadı: ortak liste biçiminde .json olmalı.', 'hata'); });
      }, { ad: 'ortak', yazi: 'Ortak listeyi yükle' }),
    ]));

    kutu.appendChild(el('h3', null, 'Tüm verileri sil'));
    kutu.appendChild(el('label', { class: 'kutu' }, [
      el('input', { type: 'checkbox', checked: ortakSil, 'data-ortak-sil': '1', onchange: function (e) { ortakSil = e.target.checked; } }),
      ' “Tüm verileri sil” ortak öğretmen listesini de silsin',
    ]));
    var arac = el('div', { class: 'arac' }, [U.dugme('Tüm verileri sil', function () { silSoruyor = true; U.ciz(); }, { class: 'tehlike', 'data-sil': '1' })]);
    if (silSoruyor) {
      arac.appendChild(el('span', { class: 'hata-yazi' }, 'Emin misiniz? Geri alınamaz.'));
      arac.appendChild(U.dugme('Evet, sil', function () {
        silSoruyor = false;
        try {
          localStorage.removeItem(DPV.KEY);
          if (ortakSil) localStorage.removeItem(OGR.KEY);
        } catch (e) { /* the state below is emptied all the same */ }
        U.yeniDurum(DPV.bosDurum());
        U.state.tab = 'veri';
        U.mesaj('veri', 'Silindi.', 'basari');
        U.ciz();
      }, { class: 'tehlike', 'data-evet-sil': '1' }));
      arac.appendChild(U.dugme('Vazgeç', function () { silSoruyor = false; U.ciz(); }));
    }
    kutu.appendChild(arac);
  };
})(DPUI);
