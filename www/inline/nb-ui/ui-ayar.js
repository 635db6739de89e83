// Duty roster page: the settings tab (school, days with their vice-principals, print
// options, duty tasks, rules with their references, fairness weights).
(function (U) {
  'use strict';

  var el = U.el;
  function metin(v) { return v === undefined || v === null ? '' : String(v); }

  var KURALLAR = [
    ['sadeceDersGunu', 'Nöbet yalnızca dersi olan günlerde', 'kutu', 'Okul kararı (yaygın uygulama)'],
    ['azDersGunu', 'Dersi en az olan güne öncelik', 'kutu', 'Md. 91/2-a'],
    ['maxGunluk', 'Aynı gün en çok nöbet', 'sayi', 'Okul kararı'],
    ['maxNobet', 'Haftada en çok nöbet (boş = sınırsız)', 'sayi', 'Okul kararı (öğretmen bazında da girilebilir)'],
    ['once', 'İlk dersten önce (dk)', 'sayi', 'Md. 91/2-c: 30 dk; kurul kararıyla en az 15'],
    ['sonra', 'Son dersten sonra (dk)', 'sayi', 'Md. 91/2-c: 30 dk; kurul kararıyla en az 15'],
    ['haftaSayisi', 'Dönem kaç hafta (yer döndürme)', 'sayi', 'Okul kararı: her hafta yerler kayar'],
    ['tries', 'Çözüm denemesi', 'sayi', 'Daha fazla = daha dengeli'],
  ];
  var ILKELER = [
    ['Hamilelik', '24. haftadan doğumdan sonraki iki yıla kadar, isteği olmadıkça nöbet verilmez.', 'Md. 91/2-ç'],
    ['Engelli öğretmen ve engelli yakını', 'Nöbet verilmez; nöbet isteyenlere gün tercihi sağlanır.', 'Md. 91/2-g'],
    ['Kıdem', 'Hizmeti 20 yılı (kadın) veya 25 yılı (erkek) aşanlar isteklerine bağlı olarak muaf tutulur; nöbet başka türlü karşılanamıyorsa görevlendirilir.', 'Md. 91/2-d'],
    ['Nöbet esasları', 'Öğretmenler kurulunca belirlenir ve yazılı olarak duyurulur.', 'Md. 91/2-e'],
    ['İkili öğretim', 'İkili öğretim yapılan okullarda nöbet bir devrede tutulur.', 'Md. 91/2-c'],
  ];

  U.cizer.ayar = function (kutu) {
    var st = U.state, a = st.settings;
    function planli() { NBV.planTemizle(st); U.degisti(); }
    U.baslik(kutu, 'Ayarlar ve kurallar');
    kutu.appendChild(U.mesajKutusu('ayar'));
    function alan(etiket, k, tur) {
      return el('label', null, [etiket, U.girdi(tur || 'text', a[k], function (v) { a[k] = v.trim(); U.degisti(); }, { odak: 'ayar.' + k })]);
    }
    kutu.appendChild(el('div', { class: 'grup-ust' }, [alan('Okul', 'okul'), alan('Dönem', 'donem'), alan('İlk ders', 'sabah', 'time'), alan('Son ders biter', 'bitis', 'time')]));

    kutu.appendChild(el('h3', null, 'Nöbet günleri ve nöbetçi müdür yardımcısı'));
    var yeniGun = el('input', { type: 'text', placeholder: 'Gün adı (ör. Cumartesi)', 'data-yeni-gun': '1' });
    kutu.appendChild(el('div', { class: 'arac' }, [yeniGun, U.dugme('+', function () {
      if (!NBV.gunEkle(st, yeniGun.value)) { U.mesaj('ayar', 'Gün adı boş ya da zaten listede.', 'hata'); return; }
      U.degisti();
    }, { 'data-gun-ekle': '1', title: 'Gün ekle' })]));
    kutu.appendChild(el('table', { class: 'editor gunler' }, el('tbody', null, a.days.map(function (g, di) {
      return el('tr', { 'data-gun': g }, [
        el('td', null, g),
        el('td', null, U.girdi('text', a.myGun[di], function (v) { a.myGun[di] = v.trim(); U.degisti(); }, { odak: 'my.' + di, placeholder: 'Nöbetçi müdür yardımcısı' })),
        el('td', null, U.dugme('−', function () {
          if (!NBV.gunSil(st, di)) { U.mesaj('ayar', 'En az bir nöbet günü kalmalı.', 'hata'); return; }
          U.degisti();
        }, { class: 'sil', title: 'Günü sil', 'data-gun-sil': g })),
      ]);
    }))));

    kutu.appendChild(el('h3', null, 'Okul çizelgesi çıktısı'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      el('label', { class: 'kutu' }, [U.girdi('checkbox', a.kisaAd, function (v) { a.kisaAd = v; U.degisti(); }, { odak: 'ayar.kisaAd' }), 'İsimleri kısa yaz (ör. A.YILMAZ)']),
      alan('Okul müdürü', 'mudur'),
    ]));

    kutu.appendChild(el('h3', null, 'Nöbetçi öğretmenin görevleri (çıktının altına)'));
    kutu.appendChild(el('ol', { class: 'gorevler' }, (a.gorevler || []).map(function (g, i) {
      return el('li', null, [U.girdi('text', g, function (v) { a.gorevler[i] = v; U.degisti(); }, { odak: 'gorev.' + i, class: 'genis' }),
        U.dugme('−', function () { a.gorevler.splice(i, 1); U.degisti(); }, { class: 'sil', title: 'Görevi sil' })]);
    })));
    kutu.appendChild(U.dugme('+', function () { a.gorevler.push(''); U.degisti(); }, { title: 'Görev ekle', 'data-gorev-ekle': '1' }));

    kutu.appendChild(el('h3', null, 'Kurallar'));
    var satirlar = KURALLAR.map(function (k) {
      var g;
      if (k[2] === 'kutu') g = U.girdi('checkbox', a[k[0]], function (v) { a[k[0]] = v; planli(); }, { odak: 'kural.' + k[0] });
      else {
        g = U.girdi('number', a[k[0]], function (v) {
          var n = NBV.sayiOku(v);
          if ((k[0] === 'once' || k[0] === 'sonra') && n !== '' && n < 15) {
            U.mesaj('ayar', 'En az 15 dakika olabilir (Md. 91/2-c).', 'hata');
            return false;
          }
          a[k[0]] = n;
          planli();
        }, { odak: 'kural.' + k[0], min: '0', step: '1' });
      }
      return el('tr', { 'data-kural': k[0] }, [el('td', null, k[1]), el('td', null, g), el('td', null, k[3])]);
    }).concat(ILKELER.map(function (x) {
      return el('tr', { class: 'ilke' }, [el('td', null, x[0]), el('td', null, x[1]), el('td', null, x[2])]);
    }));
    kutu.appendChild(el('table', { class: 'editor kurallar' }, [
      el('thead', null, el('tr', null, ['Kural', 'Değer', 'Dayanak'].map(function (h) { return el('th', null, h); }))),
      el('tbody', null, satirlar),
    ]));
    kutu.appendChild(el('p', { class: 'uyari-yazi' }, 'Madde metinleri ikincil kaynaklardan özetlenmiştir; uygulamadan önce yürürlükteki yönetmelikten doğrulayın.'));

    kutu.appendChild(el('h3', null, 'Adil nöbet (adalet puanı)'));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Bir nöbetin puanı gün ağırlığı × yer ağırlığıdır (1 = normal). Program öğretmenlerin toplam puanını olabildiğince yakın tutar; gelemez, sabah erken ve muafiyet kuralları her zaman korunur.'));
    kutu.appendChild(el('label', { class: 'kutu' }, [U.girdi('checkbox', a.adil !== false, function (v) { a.adil = v; planli(); }, { odak: 'ayar.adil' }), 'Adil dağıtım açık']));
    function agirlik(deger, kaydet, odak) {
      return U.girdi('number', deger, function (v) {
        if (!String(v).trim()) { kaydet(1); } else {
          var n = NBV.sayiOku(v);
          if (n === '' || n < 0) { U.mesaj('ayar', 'Ağırlık 0 veya daha büyük bir sayı olmalı.', 'hata'); return false; }
          kaydet(n);
        }
        NBV.planTemizle(st);
        U.kaydet();
        U.mesaj('ayar', 'Kaydedildi. Çizelgeyi yeniden oluşturun.', 'basari');
        U.cizSonra();
      }, { odak: odak, min: '0', max: '5', step: '0.5' });
    }
    var kap = el('div', { class: 'arac agirliklar' });
    kap.appendChild(el('table', { class: 'editor' }, [
      el('thead', null, el('tr', null, [el('th', null, 'Gün'), el('th', null, 'Gün ağırlığı')])),
      el('tbody', null, a.days.map(function (g, di) {
        return el('tr', null, [el('td', null, g), el('td', null, agirlik(a.gunAgirlik[di], function (n) { a.gunAgirlik[di] = n; }, 'gw.' + di))]);
      })),
    ]));
    if (!st.places.length) kap.appendChild(el('p', null, 'Önce nöbet yerlerini girin.'));
    else {
      kap.appendChild(el('table', { class: 'editor' }, [
        el('thead', null, el('tr', null, [el('th', null, 'Nöbet yeri'), el('th', null, 'Yer ağırlığı')])),
        el('tbody', null, st.places.map(function (p, pi) {
          return el('tr', null, [el('td', null, metin(p.ad)), el('td', null, agirlik(p.agirlik, function (n) { p.agirlik = n; }, 'pw.' + pi))]);
        })),
      ]));
    }
    kutu.appendChild(kap);
  };
})(NBUI);
