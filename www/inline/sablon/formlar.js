// The shared teacher forms of both apps: the monthly activity report, the boarding-house forms
// and the special-education forms. Signed by the teacher over the subject, approved "UYGUNDUR".
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA, CIZGI = T.CIZGI;
  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  var KAYNAK = 'Özgün metin';

  function al(f, k) { return T.al(f, k); }
  function madde(l, bos) { return l.length ? { t: 'ul', items: l } : { t: 'p', x: bos || CIZGI + CIZGI }; }
  // Rows of "a - b - c" lines, cut or padded to the head's width, at least n rows.
  function satirlar(f, k, head, n) {
    var rows = T.lines(f[k]).map(function (l) {
      var x = l.split(/\s+-\s+/).map(function (s) { return s.trim(); });
      if (x.length > head.length) x = x.slice(0, head.length - 1).concat([x.slice(head.length - 1).join(' - ')]);
      while (x.length < head.length) x.push('');
      return x;
    });
    return T.tablo(head, n, rows);
  }
  function dilekceUst(p) { var o = T.okulAdi(p); return { t: 'center', x: (o ? T.U(o) : '……………') + ' MÜDÜRLÜĞÜNE' }; }
  // Date and signature of a petition on the right.
  function sagImza(tarih, kim) { return { t: 'sign', names: ['', '', T.trDate(tarih) + '\n' + kim] }; }

  function aylik(p, f) {
    var ay = al(f, 'ay') || AYLAR[0];
    var b = T.baslikBlok(p, T.U(ay + ' AYI FAALİYET RAPORU'));
    b.push(T.bilgi([['Öğretmen', al(p, 'ad') || NOKTA], ['Branş', al(p, 'brans') || NOKTA],
      ['Sınıf/Şube', al(f, 'sinif') || al(p, 'sinif') || NOKTA], ['Eğitim-öğretim yılı', al(f, 'egitim_yili') || T.egitimYili()], ['Ay', ay]]));
    var gunler = T.lines(f.belirli);
    if (!gunler.length && T.belirliGunler) {
      gunler = T.belirliGunler().filter(function (g) { return T.kucuk(g[0]).indexOf(T.kucuk(ay)) >= 0; }).map(function (g) { return g[1]; });
    }
    [['1. Öğretim Çalışmaları', T.lines(f.konular)], ['2. Ölçme ve Değerlendirme', T.lines(f.olcme)],
      ['3. Beceri ve Değer Odaklı Etkinlikler', T.lines(f.beceri)], ['4. Belirli Gün ve Haftalar', gunler],
      ['5. Veli İletişimi', T.lines(f.veli)],
      ['6. Destek / Telafi Gereken Öğrenciler', T.lines(f.destek), 'Bu ay için destek gerektiren öğrenci belirlenmemiştir.'],
      ['7. Sorunlar ve Öneriler', T.lines(f.sorun), 'Belirtilecek sorun yoktur.']
    ].forEach(function (s) { b.push({ t: 'h2', x: s[0] }, madde(s[1], s[2])); });
    b.push({ t: 'p', x: 'Bilgilerinize arz ederim. ' + T.trDate(al(f, 'tarih')) });
    b.push(T.ogrImza(p));
    return b;
  }

  function belletmen(p, f) {
    var b = T.baslikBlok(p, 'BELLETMEN ÖĞRETMEN NÖBET RAPORU');
    b.push(T.bilgi([['Nöbet tarihi', T.trDate(al(f, 'nobet_tarihi') || al(f, 'tarih'))], ['Belletmen öğretmen', al(p, 'ad') || NOKTA],
      ['Pansiyon mevcudu', al(f, 'mevcut') || NOKTA], ['İzinli öğrenci sayısı', al(f, 'izinli') || '0'], ['Yoklamada bulunmayan', al(f, 'yok') || '0']]));
    [['Etüt Çalışmaları', 'etut', 'Etüt çalışmaları planlandığı şekilde yapılmıştır.'],
      ['Önemli Olaylar', 'olay', 'Nöbet süresince önemli bir olay yaşanmamıştır.'],
      ['Sağlık', 'saglik', 'Sağlık sorunu yaşayan öğrenci olmamıştır.'],
      ['Arıza / Eksik', 'ariza', 'Bildirilecek arıza veya eksik yoktur.']
    ].forEach(function (s) { b.push({ t: 'h2', x: s[0] }, madde(T.lines(f[s[1]]), s[2])); });
    b.push({ t: 'p', x: 'Nöbetimi teslim ettim.' });
    b.push(T.imza([(al(p, 'ad') || CIZGI) + '\nNöbetçi Belletmen', CIZGI + '\nNöbeti Devralan']));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  var IZINLER = ['Hafta sonu izni', 'Hafta içi gece izni', 'Resmî tatil izni', 'Sağlık izni'];
  function izin(p, f) {
    var b = [dilekceUst(p)];
    var tur = al(f, 'tur') || IZINLER[0];
    b.push({
      t: 'p', x: 'Okulunuz pansiyonunda kalan ' + (al(f, 'sinifno') || NOKTA) + ' sınıf/numaralı velisi bulunduğum ' +
        (al(f, 'ogrenci') || CIZGI) + ' adlı öğrencinin ' + T.trDate(al(f, 'cikis')) + ' – ' + T.trDate(al(f, 'donus')) +
        ' tarihleri arasında ' + T.kucuk(tur) + ' kullanmasına izin verilmesini arz ederim. İzin süresince öğrencinin ' +
        'sorumluluğu tarafıma aittir.'
    });
    b.push(sagImza(al(f, 'tarih'), 'Veli imzası'));
    b.push(T.bilgi([['İzinde kalacağı adres', al(f, 'adres') || NOKTA], ['Veli adı soyadı / telefonu', al(f, 'veli') || NOKTA],
      ['Tarih', T.trDate(al(f, 'tarih'))]]));
    b.push({ t: 'h2', x: 'Pansiyon kaydı' });
    b.push(T.tablo(['Çıkış saati', 'Dönüş saati', 'Belletmen', 'İmza'], 1));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function etut(p, f) {
    var b = T.baslikBlok(p, 'PANSİYON ETÜT YOKLAMA ÇİZELGESİ');
    b.push(T.bilgi([['Etüt salonu', al(f, 'salon') || NOKTA], ['Hafta başı', T.trDate(al(f, 'hafta'))]]));
    var ogr = T.lines(f.ogrenciler).slice(0, 200);
    var t = T.tablo(['S.No', 'Öğrenci', 'Pzt', 'Salı', 'Çrş', 'Prş', 'Cuma', 'Pazar'], 15,
      ogr.map(function (x, i) { return [String(i + 1), x, '', '', '', '', '', '']; }));
    t.widths = [1, 5, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2];
    b.push(t);
    b.push({ t: 'note', x: '+ var, − yok, İ izinli, R revir.' });
    b.push(T.imza([(al(p, 'ad') || CIZGI) + '\nBelletmen Öğretmen']));
    return b;
  }

  function evdeTakip(p, f) {
    var b = T.baslikBlok(p, 'EVDE EĞİTİM DERS TAKİP ÇİZELGESİ');
    b.push(T.bilgi([['Öğrenci', al(f, 'ogrenci') || NOKTA], ['Sınıf', al(f, 'sinif') || NOKTA], ['Kurul kararı tarih/sayı', al(f, 'karar') || NOKTA],
      ['Haftalık ders saati', al(f, 'saat_sayisi') || NOKTA], ['Öğretmen', al(p, 'ad') || NOKTA]]));
    var t = satirlar(f, 'dersler', ['Tarih', 'Ders', 'Konu / etkinlik', 'Süre', 'Veli imzası'], 10);
    b.push(t);
    b.push(T.imza([(al(p, 'ad') || CIZGI) + '\n' + T.ogrUnvan(al(p, 'brans')), CIZGI + '\nVeli']));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function evdeRapor(p, f) {
    var donem = al(f, 'donem') || T.donem();
    var b = T.baslikBlok(p, T.U('EVDE EĞİTİM ' + donem + ' DEĞERLENDİRME RAPORU'));
    b.push(T.bilgi([['Öğrenci', al(f, 'ogrenci') || NOKTA], ['Dönem', donem], ['Öğretmen', al(p, 'ad') || NOKTA],
      ['Tarih', T.trDate(al(f, 'tarih'))]]));
    [['1. Çalışılan Hedefler', 'hedefler'], ['2. Gerçekleşen Kazanımlar', 'kazanimlar'], ['3. Öneriler', 'oneriler']]
      .forEach(function (s) { b.push({ t: 'h2', x: s[0] }, madde(T.lines(f[s[1]]))); });
    b.push(T.ogrImza(p));
    return b;
  }

  function deoProgram(p, f) {
    var b = T.baslikBlok(p, 'DESTEK EĞİTİM ODASI HAFTALIK DERS PROGRAMI');
    b.push(T.bilgi([['Öğrenci', al(f, 'ogrenci') || NOKTA], ['Sınıf/Şube', al(f, 'sinif') || NOKTA]]));
    var t = satirlar(f, 'program', ['Gün', 'Saat', 'Ders', 'Öğretmen'], 5);
    t.rows.forEach(function (r) { if (r[0] && !r[3]) r[3] = al(p, 'ad'); });
    b.push(t);
    b.push({ t: 'note', x: 'Program öğrencinin BEP hedefleri doğrultusunda hazırlanmıştır.' });
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function deoIzleme(p, f) {
    var b = T.baslikBlok(p, 'DESTEK EĞİTİM ODASI ÖĞRENCİ İZLEME FORMU');
    b.push(T.bilgi([['Öğrenci', al(f, 'ogrenci') || NOKTA], ['Ders', al(f, 'ders') || NOKTA], ['Tarih', T.trDate(al(f, 'tarih'))]]));
    var hedef = T.lines(f.hedefler).map(function (l, i) {
      var x = l.split(/\s+-\s+/);
      return [String(i + 1), x[0].trim(), x.slice(1).join(' - ').trim()];
    });
    b.push(T.tablo(['No', 'Hedef', 'Durum (gerçekleşti / kısmen / çalışılıyor)'], 5, hedef));
    b.push({ t: 'h2', x: 'Gözlem' }, { t: 'p', x: al(f, 'gozlem') || CIZGI + CIZGI });
    b.push(T.ogrImza(p));
    return b;
  }

  function deoVeli(p, f) {
    var b = [dilekceUst(p)];
    b.push({
      t: 'p', x: 'Okulunuz ' + (al(f, 'sinifno') || NOKTA) + ' sınıf/numarasında kayıtlı velisi bulunduğum ' + (al(f, 'ogrenci') || CIZGI) +
        ' adlı öğrencinin, bireyselleştirilmiş eğitim programı (BEP) doğrultusunda destek eğitim odasında eğitim almasını kabul ediyorum.'
    });
    b.push({ t: 'p', x: 'Gereğini bilgilerinize arz ederim.' });
    b.push(sagImza(al(f, 'tarih'), 'Veli imzası'));
    b.push(T.bilgi([['Veli adı soyadı', ''], ['Telefon', ''], ['Adres', '']]));
    return b;
  }

  function kayit(id, kat, baslik, alan, build) {
    T.ekle({
      id: id, kat: kat, baslik: baslik, kaynak: KAYNAK, alan: alan,
      build: function (p, f) { return build(p || {}, f || {}); }
    });
  }
  var OGRENCI = { k: 'ogrenci', l: 'Öğrenci adı soyadı' };
  kayit('aylik_rapor', 'Raporlar', 'Aylık Faaliyet Raporu (Maarif Modeli – öğretmen)', [
    { k: 'ay', l: 'Ay', type: 'select', opts: AYLAR.slice() }, { k: 'sinif', l: 'Sınıf/Şube(ler)' },
    { k: 'konular', l: 'İşlenen konular', type: 'list', add: '+ Ekle' },
    { k: 'olcme', l: 'Ölçme ve değerlendirme çalışmaları', type: 'list', add: '+ Ekle' },
    { k: 'beceri', l: 'Beceri ve değer odaklı etkinlikler', type: 'list', add: '+ Ekle' },
    { k: 'belirli', l: 'Belirli gün ve haftalar (boşsa takvimden gelir)', type: 'list', add: '+ Ekle' },
    { k: 'veli', l: 'Veli iletişimi', type: 'list', add: '+ Ekle' },
    { k: 'destek', l: 'Destek / telafi gereken öğrenciler', type: 'list', add: '+ Ekle' },
    { k: 'sorun', l: 'Sorunlar ve öneriler', type: 'list', add: '+ Ekle' }, A.tarih], aylik);
  kayit('pan_belletmen', 'Pansiyon', 'Belletmen Öğretmen Nöbet Raporu', [
    { k: 'nobet_tarihi', l: 'Nöbet tarihi', type: 'date' }, { k: 'mevcut', l: 'Pansiyon mevcudu' },
    { k: 'izinli', l: 'İzinli öğrenci sayısı' }, { k: 'yok', l: 'Yoklamada bulunmayan' },
    { k: 'etut', l: 'Etüt çalışmaları', type: 'list', add: '+ Ekle' }, { k: 'olay', l: 'Önemli olaylar', type: 'list', add: '+ Ekle' },
    { k: 'saglik', l: 'Sağlık', type: 'list', add: '+ Ekle' }, { k: 'ariza', l: 'Arıza / eksik', type: 'list', add: '+ Ekle' }], belletmen);
  kayit('pan_izin', 'Pansiyon', 'Pansiyon Öğrenci İzin Dilekçesi (veli)', [
    OGRENCI, { k: 'sinifno', l: 'Sınıf/No' }, { k: 'tur', l: 'İzin türü', type: 'select', opts: IZINLER.slice() },
    { k: 'cikis', l: 'Çıkış tarihi', type: 'date' }, { k: 'donus', l: 'Dönüş tarihi', type: 'date' },
    { k: 'adres', l: 'İzinde kalacağı adres' }, { k: 'veli', l: 'Veli adı soyadı / telefonu' }, A.tarih], izin);
  kayit('pan_etut', 'Pansiyon', 'Pansiyon Etüt Yoklama Çizelgesi', [
    { k: 'salon', l: 'Etüt salonu' }, { k: 'ogrenciler', l: 'Öğrenciler', type: 'list', add: '+ Öğrenci ekle' },
    { k: 'hafta', l: 'Hafta başı', type: 'date' }], etut);
  kayit('evde_takip', 'Özel Eğitim', 'Evde Eğitim Ders Takip Çizelgesi', [
    OGRENCI, { k: 'sinif', l: 'Sınıf' }, { k: 'karar', l: 'Kurul kararı tarih/sayı' }, { k: 'saat_sayisi', l: 'Haftalık ders saati' },
    { k: 'dersler', l: 'Ders günleri ve konular (Tarih - ders - konu)', type: 'list', add: '+ Ekle' }, A.tarih], evdeTakip);
  kayit('evde_rapor', 'Özel Eğitim', 'Evde Eğitim Dönem Değerlendirme Raporu', [
    { k: 'ogrenci', l: 'Öğrenci' }, { k: 'donem', l: 'Dönem', type: 'select', opts: ['1. Dönem', '2. Dönem'] },
    { k: 'hedefler', l: 'Çalışılan hedefler', type: 'list', add: '+ Ekle' }, { k: 'kazanimlar', l: 'Gerçekleşen kazanımlar', type: 'list', add: '+ Ekle' },
    { k: 'oneriler', l: 'Öneriler', type: 'list', add: '+ Ekle' }, A.tarih], evdeRapor);
  kayit('deo_program', 'Özel Eğitim', 'Destek Eğitim Odası Haftalık Programı', [
    { k: 'ogrenci', l: 'Öğrenci' }, { k: 'sinif', l: 'Sınıf/Şube' },
    { k: 'program', l: 'Program (Gün - saat - ders - öğretmen)', type: 'list', add: '+ Ekle' }, A.tarih], deoProgram);
  kayit('deo_izleme', 'Özel Eğitim', 'Destek Eğitim Odası Öğrenci İzleme Formu', [
    { k: 'ogrenci', l: 'Öğrenci' }, { k: 'ders', l: 'Ders' },
    { k: 'hedefler', l: 'BEP hedefleri ve durum (Hedef - durum)', type: 'list', add: '+ Ekle' },
    { k: 'gozlem', l: 'Genel gözlem', type: 'area' }, A.tarih], deoIzleme);
  kayit('deo_veli', 'Özel Eğitim', 'Destek Eğitim Odası Veli İzin Dilekçesi', [
    { k: 'ogrenci', l: 'Öğrenci' }, { k: 'sinifno', l: 'Sınıf/No' }, A.tarih], deoVeli);
})(TALA);
