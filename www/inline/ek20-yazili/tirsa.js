// The grade-entry screen "Tirsa (e-Okul)" of both apps: what the extension does, how it is
// installed from the folder the update fills, its package page with the digest to check, and the
// CSV prepared on this machine from a grades sheet (TRS). Panel: section `notgir`; teacher's app:
// an entry of the template list. The app never fetches, unpacks or runs the package.
(function () {
  'use strict';
  if (typeof TRS === 'undefined' || typeof TALA === 'undefined' || !TALA.el) return;

  var el = TALA.el;
  var panel = typeof NAV !== 'undefined' && typeof V !== 'undefined';
  // Release settings of the extension package: the maker's fixed download page and the package's
  // SHA-256 (filled by the release; window.TIRSA_AYAR set before this script may replace them).
  var SURUM = { surum: '1.9.22', sayfa: 'https://eklenti.lavora.example/tirsa/', sha256: '' };
  var ayar = typeof window !== 'undefined' && window.TIRSA_AYAR && typeof window.TIRSA_AYAR === 'object' ? window.TIRSA_AYAR : {};
  if (typeof ayar.sayfa === 'string' && /^https:\/\/[^\s"'<>]+$/.test(ayar.sayfa)) SURUM.sayfa = ayar.sayfa;
  if (typeof ayar.sha256 === 'string' && /^[0-9a-f]{64}$/i.test(ayar.sha256)) SURUM.sha256 = ayar.sha256.toLowerCase();
  var KLASOR = '%LOCALAPPDATA%\\Perdix\\Tirsa';
  var KAYIT = { id: 'ek20_tirsa', kat: 'Tirsa', baslik: 'Tirsa (e-Okul) – tarama, Excel, şube şube', kaynak: '', alan: [], ek20tirsa: true };

  // Prepared rows survive a redraw of the screen while the page is open.
  var hazir = null;

  function ekran(w) {
    var sutun = TRS.SUTUNLAR[0];
    w.appendChild(el('h2', { text: 'Tirsa (e-Okul) – Perdix' }));
    if (!document.getElementById('msg') && typeof msgAlani === 'function') w.appendChild(msgAlani());
    w.appendChild(el('p', { text: 'Tirsa Zurevazı ' + SURUM.surum + ', e-Okul not giriş ekranında çalışan ayrı bir tarayıcı eklentisidir: sınav kâğıtlarını ya da ' +
      'PDF\'leri tarayarak okul numarası ve puanları okur, soru soru okuma ve madde analizi yapar, Excel/CSV dosyasından puan alır, ' +
      'sesle not girişi sunar ve notları şube şube e-Okul\'a kendisi yazar. Güvenlik kodunu her zaman siz yazarsınız ve «Kaydet»e siz basarsınız; ' +
      'eklenti hiçbir zaman kaydetmez.' }));
    w.appendChild(el('h3', { text: 'Kurulum ve kullanım' }));
    w.appendChild(el('ol', { class: 'tr-adimlar' }, [
      el('li', { text: 'Eklenti dosyaları bilgisayarınızda hazırdır: ' + KLASOR + ' (uygulamanın her güncellemesi bu klasörü yeniler).' }),
      el('li', { text: 'Chrome\'da chrome://extensions, Edge\'de edge://extensions adresini açın ve «Geliştirici modu»nu açık konuma getirin.' }),
      el('li', { text: '«Paketlenmemiş öğe yükle» düğmesine basıp ' + KLASOR + ' klasörünü seçin; Tirsa simgesi araç çubuğunda görünür.' }),
      el('li', { text: 'Bir güncellemeden sonra uzantılar sayfasında Tirsa\'nın ↻ (yeniden yükle) düğmesine basın.' }),
      el('li', { text: 'Aşağıda şube şube hazırladığınız CSV dosyasını e-Okul not giriş ekranında eklentiye verin; notları kontrol edin, güvenlik kodunu yazıp «Kaydet»e kendiniz basın.' })
    ]));
    w.appendChild(el('p', { class: 'tr-paket' }, [
      'Eklenti paketini ayrıca indirmek için: ',
      el('a', { href: SURUM.sayfa, target: '_blank', rel: 'noopener', class: 'tr-indir', text: 'Tirsa Zurevazı ' + SURUM.surum + ' indirme sayfası' }),
      '. İndirdiğiniz paketin SHA-256 özetini karşılaştırın: ',
      el('code', { class: 'tr-sha', text: SURUM.sha256 || 'özet indirme sayfasında yayımlanır' })
    ]));
    var secim = el('select', { id: 'trSutun', 'aria-label': "e-Okul'da yazılacak sütun" }, TRS.SUTUNLAR.map(function (s) { return el('option', { value: s }, s); }));
    secim.addEventListener('change', function () { sutun = secim.value; dugmeCiz(); });
    w.appendChild(el('label', { class: 'alan' }, ["e-Okul'da yazılacak sütun", secim]));

    w.appendChild(el('h3', { text: "Excel/CSV'den şube şube hazırlık (bu cihazda)" }));
    var dosya = el('input', { type: 'file', id: 'trDosya', accept: '.xlsx,.xls,.ods,.csv', 'aria-label': 'Not dosyası' });
    var durum = el('p', { class: 'tr-durum', role: 'status' });
    var puanKutu = el('div', { class: 'tr-puan' });
    var dugmeKutu = el('div', { class: 'bar' });
    var onizleme = el('div', { class: 'tr-onizleme' });
    w.appendChild(dosya);
    w.appendChild(durum);
    w.appendChild(puanKutu);
    w.appendChild(dugmeKutu);
    w.appendChild(onizleme);

    function yaz(m, hata) { durum.textContent = m; durum.className = 'tr-durum' + (hata ? ' tr-hata' : ''); }
    function dugmeCiz() {
      TALA.bosalt(dugmeKutu);
      if (!hazir) return;
      var n = hazir.liste.filter(TRS.tamMi).length;
      dugmeKutu.appendChild(el('button', { type: 'button', id: 'trIndir', disabled: n ? null : '', on: { click: function () {
        var metin = TRS.csv(hazir.liste, sutun);
        indir(new Blob([new TextEncoder().encode(metin)], { type: 'text/csv;charset=utf-8' }), TRS.dosyaAdi(sutun), 'text/csv;charset=utf-8');
        msg('Tirsa CSV dosyası indirildi: ' + TRS.dosyaAdi(sutun));
      } } }, 'Tirsa CSV indir (' + n + ')'));
    }
    function onizle() {
      TALA.bosalt(onizleme);
      if (!hazir) return;
      yaz(TRS.durumMetni(hazir.liste));
      TRS.grupla(hazir.liste).forEach(function (g) {
        onizleme.appendChild(el('h4', { text: (g.sinif || 'Şubesiz') + ' — ' + g.satirlar.length + ' öğrenci' }));
        var govde = el('tbody');
        g.satirlar.forEach(function (x) {
          var s = x.s;
          var tr = el('tr', { class: TRS.tamMi(s) ? null : 'tr-sari', 'data-no': s.no });
          [['sinif', 'Sınıf/Şube'], ['no', 'Okul No'], ['ders', 'Ders'], ['puan', 'Puan']].forEach(function (k) {
            var g2 = el('input', { type: 'text', 'aria-label': k[1] + ' ' + s.no });
            g2.value = s[k[0]];
            g2.addEventListener('change', function () {
              var v = g2.value;
              if (k[0] === 'sinif') v = TRS.sinifMetni(v, '') || v.trim();
              else if (k[0] === 'puan') v = TRS.puanMetni(v);
              else if (k[0] === 'no') v = TRS.numara(v);
              else v = v.trim();
              s[k[0]] = v;
              onizle();
              dugmeCiz();
            });
            tr.appendChild(el('td', {}, g2));
          });
          tr.appendChild(el('td', {}, el('button', { type: 'button', class: 'sec kucuk', 'aria-label': 'Satırı sil ' + s.no, on: { click: function () {
            hazir.liste.splice(hazir.liste.indexOf(s), 1);
            onizle();
            dugmeCiz();
          } } }, '−')));
          govde.appendChild(tr);
        });
        onizleme.appendChild(el('table', { class: 'tr-tablo' }, [
          el('thead', {}, el('tr', {}, ['Sınıf/Şube', 'Okul No', 'Ders', 'Puan', ''].map(function (b) { return el('th', { text: b }); }))),
          govde
        ]));
      });
    }
    function puanSecimi() {
      TALA.bosalt(puanKutu);
      if (!hazir) return;
      var s = el('select', { id: 'trPuan', 'aria-label': 'Puan sütunu' }, hazir.c.puanSutunlari.map(function (p) {
        return el('option', { value: String(p.i), selected: p.i === hazir.puan ? '' : null }, p.ad);
      }));
      s.addEventListener('change', function () {
        hazir.puan = Number(s.value);
        hazir.liste = TRS.satirlar(hazir.tablo, hazir.c, hazir.puan);
        onizle();
        dugmeCiz();
      });
      puanKutu.appendChild(el('label', { class: 'alan' }, ['Puan sütunu', s]));
    }
    dosya.addEventListener('change', function () {
      var f = dosya.files && dosya.files[0];
      if (!f) return;
      yaz('Okunuyor…');
      var okuyucu = window.EK20 && typeof window.EK20.dosyaOku === 'function' ? window.EK20.dosyaOku : null;
      var is = okuyucu ? Promise.resolve().then(function () { return okuyucu(f); }) : Promise.reject(new Error('dosya okuyucu yüklenemedi.'));
      is.then(function (r) {
        var tablo = r && Array.isArray(r.tablo) ? r.tablo : [];
        var sayfa = r && Array.isArray(r.sayfalar) && r.sayfalar.length ? String(r.sayfalar[0]) : '';
        var c = TRS.cozumle(tablo, sayfa);
        if (c.hata) { hazir = null; puanSecimi(); dugmeCiz(); onizle(); yaz(c.hata, true); return; }
        var puan = c.puanSutunlari.length ? c.puanSutunlari[0].i : -1;
        hazir = { tablo: tablo, c: c, puan: puan, liste: TRS.satirlar(tablo, c, puan) };
        puanSecimi();
        onizle();
        dugmeCiz();
      }, function (e) { yaz('Okunamadı: ' + ((e && e.message) || String(e || 'bilinmeyen hata')), true); });
      dosya.value = '';
    });
    puanSecimi();
    onizle();
    dugmeCiz();
  }

  TALA.stilEkle('tr-stil', '.tr-sari td{background:#fef08a}.tr-hata{color:#b91c1c;font-weight:600}.tr-tablo{border-collapse:collapse;margin:4px 0 12px}' +
    '.tr-tablo th,.tr-tablo td{border:1px solid #ddd;padding:2px 4px;text-align:left}.tr-tablo input{width:110px}.tr-sha{word-break:break-all}');

  if (panel) {
    V.notgir = function (w) { ekran(w); };
    var grup = NAV.filter(function (g) { return g && g.t === 'Eğitim-öğretim'; })[0];
    if (grup && Array.isArray(grup.m) && !grup.m.some(function (m) { return m[0] === 'notgir'; })) grup.m.push(['notgir', 'Tirsa (e-Okul)']);
    try { if (typeof nav === 'function' && document.getElementById('nav') && typeof D !== 'undefined') nav(); } catch (e) { if (window.console) console.error(e); }
    return;
  }
  if (typeof EKRAN === 'undefined') return;
  EKRAN.ek20tirsa = function (r, w) { ekran(w); };
  var kayitlar = window.kendiKayitlar;
  if (typeof kayitlar === 'function') {
    window.kendiKayitlar = function () {
      try { return kayitlar.apply(this, arguments); } finally { TALA.ekle(KAYIT); }
    };
  }
  var onceki = window.sel;
  window.sel = function (id) {
    var r = TALA.get(id);
    if (r && r.ek20tirsa) { ozelEkran('ek20tirsa', r); return; }
    return onceki.apply(this, arguments);
  };
})();
