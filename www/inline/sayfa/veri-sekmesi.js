// The data tab of a scheduling page (`SY.veriSekmesi`): backup download and restore, the
// shared teacher list file, and deleting the page's data (optionally the shared list too).
// U: the page object (state, mesaj, mesajKutusu, baslik, ciz, kaydet, yeniDurum).
// o: { key, yedek (file name), yedekOku (text → state or null), bosDurum, gizlilik (help text) }.
(function (SY) {
  'use strict';

  SY.veriSekmesi = function (U, o) {
    var el = SY.el;
    var ortakSil = true, silSoruyor = false;
    return function (kutu) {
      U.baslik(kutu, 'Veri ve KVKK', o.gizlilik);
      kutu.appendChild(U.mesajKutusu('veri'));
      kutu.appendChild(el('div', { class: 'arac' }, [
        SY.dugme('Yedek indir', function () {
          SY.indir(o.yedek, JSON.stringify(U.state, null, 1), 'application/json');
          U.mesaj('veri', 'Yedek indirildi: ' + o.yedek, 'basari');
        }, { 'data-yedek-indir': '1' }),
        SY.dosyaGirdisi('.json', function (d) {
          d.text().then(function (t) {
            var yeni = o.yedekOku(t);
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
        SY.dugme('Ortak listeyi indir', function () { SY.indir(OGR.DOSYA, OGR.dosyaMetni(), 'application/json'); }, { 'data-ortak-indir': '1' }),
        SY.dosyaGirdisi('.json', function (d) {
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
      var arac = el('div', { class: 'arac' }, [SY.dugme('Tüm verileri sil', function () { silSoruyor = true; U.ciz(); }, { class: 'tehlike', 'data-sil': '1' })]);
      if (silSoruyor) {
        arac.appendChild(el('span', { class: 'hata-yazi' }, 'Emin misiniz? Geri alınamaz.'));
        arac.appendChild(SY.dugme('Evet, sil', function () {
          silSoruyor = false;
          try {
            localStorage.removeItem(o.key);
            if (ortakSil) localStorage.removeItem(OGR.KEY);
          } catch (e) { /* the state below is emptied all the same */ }
          U.yeniDurum(o.bosDurum());
          U.state.tab = 'veri';
          U.mesaj('veri', 'Silindi.', 'basari');
          U.ciz();
        }, { class: 'tehlike', 'data-evet-sil': '1' }));
        arac.appendChild(SY.dugme('Vazgeç', function () { silSoruyor = false; U.ciz(); }));
      }
      kutu.appendChild(arac);
    };
  };
})(SY);
