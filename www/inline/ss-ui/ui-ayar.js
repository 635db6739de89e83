// Make-up exam page: the settings tab (school, approval block, proctor rule, bells, exam dates
// with the weekend rule, slot times with the hourly template, and the rules table).
(function (U) {
  'use strict';

  var el = U.el;
  var sablon = { bas: '08:00', son: '12:00', adim: '60' };

  var KURALLAR = [
    ['birlestir', 'Aynı dersi farklı sınıf düzeylerinde birleştir', 'kutu', 'Md. 58/2-c: birleştirme isteğe bağlıdır (“yapılabilir”); okulda her sınıf ayrı yapılıyor'],
    ['gozetmenKisi', 'Her kaç öğrenciye 1 gözetmen', 'sayi', 'Okul uygulaması: kalabalık sınavda gözetmen artar'],
    ['gozetmenMin', 'Her sınavda en az gözetmen', 'sayi', 'Okul uygulaması (genelde 1)'],
    ['sinavSure', 'Sınav süresi (dk)', 'sayi', 'Okul kararı'],
    ['dersDk', 'Ders süresi (dk)', 'sayi', 'Öğretmenin ders saatiyle çakışma kontrolü için'],
    ['birlesme', 'Birleştirme üst sınırı (öğrenci)', 'sayi', 'Md. 58/2-c: farklı sınıflardaki aynı dersin toplamı bu sayıyı aşmazsa tek komisyonla birleştirilir.'],
    ['gozcuEsik', 'Yönetmelik modu: gözcü eşiği', 'sayi', 'Md. 58/2-b: sayı bunu aşarsa ve/veya birden çok salon varsa her salona bir gözcü.'],
    ['minAlan', 'Komisyonda en az alan öğretmeni', 'sayi', 'Md. 58/2-a: iki alan öğretmeni; yoksa biri alan öğretmeni olmak üzere iki öğretmen.'],
    ['gecme', 'Geçme puanı', 'sayi', 'Md. 58/4: sorumluluk en az bu puanla kalkar.'],
    ['haftaSonu', 'Hafta sonu günleri kullanılabilir', 'kutu', 'Md. 58/2-ç: hafta içi esas; gerekirse cumartesi-pazar.'],
    ['ekSinav', 'Tek dersten kalan son sınıflar için ek sınav listesi', 'kutu', 'Md. 58/6: takip eden hafta içinde bir sınav daha.'],
    ['maxGunluk', 'Öğrenci başına günlük en çok sınav', 'sayi', 'Okul kararı (yönetmelikte sayı yok).'],
    ['maxGorev', 'Öğretmen başına en çok görev', 'sayi', 'Okul kararı: yük dengeleme.'],
    ['ilanGun', 'İlan için en az kaç gün önce', 'sayi', 'Okul uygulaması (genelde 1 hafta).'],
    ['tries', 'Çözüm denemesi sayısı', 'sayi', 'Fazlası daha kısa program bulabilir, biraz yavaşlar.'],
  ];

  function planSil() { U.state.plan = null; U.kaydet(); }
  function yaziAlani(etiket, k, ph) {
    var a = U.state.settings;
    return el('label', { class: 'alan-kutu' }, [etiket, U.girdi(a[k], function (v) { a[k] = v; U.kaydet(); }, null, { odak: 'ayar-' + k, ph: ph })]);
  }

  U.cizer.ayar = function (kutu) {
    var S = U.state, a = S.settings;
    U.baslik(kutu, 'Ayarlar ve kurallar');
    kutu.appendChild(U.mesajKutusu('ayar'));
    kutu.appendChild(el('div', { class: 'grup-ust' }, [yaziAlani('Okul adı', 'okul'), yaziAlani('Öğretim yılı', 'ogretimYili', '2026/2027'), yaziAlani('Dönem', 'donem', 'Haziran')]));
    kutu.appendChild(el('h3', null, 'Onay bölümü'));
    kutu.appendChild(el('div', { class: 'grup-ust' }, [yaziAlani('Sol ad', 'onaySol'), yaziAlani('Sol unvan', 'onaySolUnvan'), yaziAlani('Sağ ad', 'onaySag'), yaziAlani('Sağ unvan', 'onaySagUnvan')]));

    kutu.appendChild(el('h3', null, 'Gözetmen hesabı'));
    kutu.appendChild(U.secim([['okul', 'Okul uygulaması: her N öğrenciye 1 (en az M)'], ['yonetmelik', 'Yalnız Md. 58/2-b: 30+ ya da çok salonda salon başına 1']],
      a.gozcuMod, function (v) { a.gozcuMod = v; planSil(); }, { odak: 'gozcuMod' }));

    kutu.appendChild(el('h3', null, 'Zil saatleri (ders başlangıçları)'));
    kutu.appendChild(U.girdi(a.zil.join(', '), null, function (v) {
      a.zil = v.split(',').map(function (x) { return x.trim(); }).filter(Boolean);
      planSil();
    }, { odak: 'zil', sinif: 'genis' }));

    kutu.appendChild(el('h3', null, 'Sınav günleri'));
    var tarih = el('input', { type: 'date', 'data-odak': 'yeni-gun' });
    kutu.appendChild(el('div', { class: 'arac' }, [tarih, U.dugme('+', function () {
      var g = tarih.value;
      if (!SSV.tarihMi(g)) { U.mesaj('ayar', 'Geçerli bir tarih seçin.', 'hata'); return; }
      var gun = OGR.gunAdi(g);
      if (!a.haftaSonu && (gun === 'Cumartesi' || gun === 'Pazar')) { U.mesaj('ayar', 'Hafta sonu kapalı (Md. 58/2-ç). Kurallardan açabilirsiniz.', 'hata'); return; }
      if (a.days.indexOf(g) < 0) { a.days.push(g); a.days.sort(); }
      planSil(); U.ciz();
    }, { 'data-gun-ekle': '1', title: 'Gün ekle' })]));
    kutu.appendChild(el('div', { class: 'arac', 'data-gunler': '1' }, a.days.map(function (g, i) {
      return el('span', { class: 'gun' }, [SSC.tarihYaz(g) + ' ' + OGR.gunAdi(g), U.dugme('−', function () { a.days.splice(i, 1); planSil(); U.ciz(); }, { class: 'sil', title: 'Günü sil' })]);
    })));

    kutu.appendChild(el('h3', null, 'Oturum saatleri (her gün)'));
    kutu.appendChild(el('div', { class: 'arac' }, ['Saatlik şablon:',
      U.girdi(sablon.bas, function (v) { sablon.bas = v; }, null, { tip: 'time', odak: 'sablon-bas' }), '–',
      U.girdi(sablon.son, function (v) { sablon.son = v; }, null, { tip: 'time', odak: 'sablon-son' }), 'her',
      U.girdi(sablon.adim, function (v) { sablon.adim = v; }, null, { tip: 'number', odak: 'sablon-adim' }), 'dk',
      U.dugme('Uygula', function () {
        var l = SSV.saatSablonu(sablon.bas, sablon.son, sablon.adim);
        if (!l) { U.mesaj('ayar', 'Başlangıç ve bitiş saatini SS:DD biçiminde girin.', 'hata'); return; }
        a.times = l;
        planSil(); U.ciz();
      }, { 'data-sablon': '1' }),
    ]));
    var saat = el('input', { type: 'time', 'data-odak': 'yeni-saat' });
    kutu.appendChild(el('div', { class: 'arac' }, [saat, U.dugme('+', function () {
      var s = saat.value;
      if (!SSV.saatMi(s)) { U.mesaj('ayar', 'Geçerli bir saat girin.', 'hata'); return; }
      if (a.times.indexOf(s) < 0) { a.times.push(s); a.times.sort(); }
      planSil(); U.ciz();
    }, { 'data-saat-ekle': '1', title: 'Saat ekle' })]));
    kutu.appendChild(el('div', { class: 'arac', 'data-saatler': '1' }, a.times.map(function (s, i) {
      return el('span', { class: 'gun' }, [s, U.dugme('−', function () { a.times.splice(i, 1); planSil(); U.ciz(); }, { class: 'sil', title: 'Saati sil' })]);
    })));
    kutu.appendChild(el('p', { 'data-toplam-oturum': '1' }, 'Toplam oturum: ' + a.days.length * a.times.length));

    kutu.appendChild(el('h3', null, 'Kurallar'));
    var satirlar = KURALLAR.map(function (k) {
      var deger;
      if (k[2] === 'kutu') {
        deger = el('input', { type: 'checkbox', checked: !!a[k[0]], 'data-kural': k[0], onchange: function (e) { kuralYaz(k[0], e.target.checked); } });
      } else {
        deger = U.girdi(a[k[0]], null, function (v) {
          var n = v.trim() === '' ? '' : Number(v);
          kuralYaz(k[0], n === '' || isFinite(n) ? n : a[k[0]]);
        }, { tip: 'number', odak: 'kural-' + k[0] });
        deger.setAttribute('data-kural', k[0]);
      }
      return [k[1], deger, k[3].split(':')[0]];
    });
    satirlar.push(['Komisyon üye sayısı', '2', 'Md. 58/2-a (sabit)']);
    satirlar.push(['Puana itiraz', 'Yazılı sınav hükümleri', 'Md. 58/5 → Md. 49']);
    satirlar.push(['Beceri ve kalfalık sınavları', 'Uygulamalı tür', 'Md. 58/3']);
    U.ekle(kutu, U.tablo(['Kural', 'Değer', 'Dayanak'], satirlar, { ad: 'kurallar' }));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Kural metinleri özet niteliğindedir; uygulamadan önce yönetmeliğin güncel resmî metniyle karşılaştırın.'));
  };

  function kuralYaz(k, v) {
    var S = U.state;
    S.settings[k] = v;
    S.plan = null;
    if (k === 'birlestir' || k === 'birlesme') SSV.yenidenKur(S);
    U.kaydet();
    U.cizSonra();
  }
})(SSUI);
