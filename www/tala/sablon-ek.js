// Template add-ons of the teacher's app: curriculum-model forms, the weekly course plan, club
// paperwork, the class guidance activity form, the field chief's workplace-training file and the
// central exam duty letters. Registered through TALA.ekle (a taken id is kept), then the strip is
// redrawn. No curriculum codes are generated: the teacher copies outcomes from the programme.
(function (T) {
  'use strict';
  if (!T || typeof T.ekle !== 'function') return;

  var BOS = '…………';
  var UZUN = '……………………………………………………';
  var NOT = {
    gizlilik: 'Öğrenci bilgileri yalnızca bu cihazda tutulur, hiçbir yere gönderilmez; forma T.C. kimlik numarası yazılmaz.',
    maarif: 'Başlıklar ulusal öğretim programlarının ortak çerçevesini izler; öğrenme çıktısı kodları üretilmez, programdan aynen alınız.',
    kulup: 'Kulüp çalışmaları danışman öğretmenin gözetiminde yürütülür; okulunuzda kullanılan biçimi ayrıca kontrol ediniz.',
    isletme: 'İşletmelerde mesleki eğitim kayıtları okulun ve işletmenin belgeleriyle birlikte saklanır. ' +
      'Öğrenci bilgileri yalnızca bu cihazda tutulur, hiçbir yere gönderilmez; forma T.C. kimlik numarası yazılmaz.'
  };
  var DIGER = 'Diğer (yazınız)';

  function al(f, k) { return T.al(f, k); }
  function deg(f, k) { return al(f, k) || BOS; }
  function ogretmen(p, f) { return al(f, 'ogretmen') || al(f, 'danisman') || al(p, 'ad'); }
  function kulupAdi(f) {
    var k = al(f, 'kulup');
    return (!k || k === DIGER ? al(f, 'kulup_diger') : k) || BOS;
  }
  function kulupler() {
    var l = typeof TALAX !== 'undefined' && TALAX && Array.isArray(TALAX.KULUPLER) ? TALAX.KULUPLER.slice() : [];
    if (l.indexOf(DIGER) < 0) l.push(DIGER);
    return l;
  }
  // "|" rows, trimmed and cut or padded to the head's width; three empty rows when none.
  function tablo(head, metin) {
    var rows = T.lines(metin).map(function (l) {
      var x = l.split('|').map(function (s) { return s.trim(); }).slice(0, head.length);
      while (x.length < head.length) x.push('');
      return x;
    });
    return T.tablo(head, rows.length ? 0 : 3, rows);
  }
  function liste(f, k) { var l = T.lines(f[k]); return l.length ? { t: 'ul', items: l } : { t: 'p', x: UZUN }; }
  function bolum(b, baslik, f, k) { b.push({ t: 'h2', x: baslik }, liste(f, k)); }
  function paragraf(f, k) { return { t: 'p', x: al(f, k) || UZUN }; }
  function basla(p, f, baslik, bilgi) {
    var yil = al(f, 'egitim_yili') || T.egitimYili();
    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + baslik));
    b.push(T.bilgi(bilgi.map(function (r) { return [r[0], r[1] || BOS]; })));
    return b;
  }
  function imzaOgr(p, f, unvan) { return T.imza([(ogretmen(p, f) || T.CIZGI) + '\n' + unvan]); }

  // Field shorthands.
  function a(k, l, type, opts) { var x = { k: k, l: l }; if (type) x.type = type; if (opts) x.opts = opts; return x; }
  var TARIH = a('tarih', 'Tarih', 'date'), DERS = a('ders', 'Ders'), SINIF = a('sinif', 'Sınıf/Şube'), UNITE = a('unite', 'Ünite / tema');
  var ALAN = a('alan', 'Alan'), ISYERI = a('isyeri', 'İşyeri');
  var KULUP = { k: 'kulup', l: 'Kulüp', type: 'select' };
  Object.defineProperty(KULUP, 'opts', { enumerable: true, get: kulupler });
  var KULUP_DIGER = a('kulup_diger', 'Diğer kulüp adı');
  function area(k, l) { return a(k, l, 'area'); }

  var MM = [['ciktilar', 'ÖĞRENME ÇIKTILARI'], ['surec', 'SÜREÇ BİLEŞENLERİ'], ['alan_beceri', 'ALAN BECERİLERİ'],
    ['kavramsal', 'KAVRAMSAL BECERİLER'], ['egilim', 'EĞİLİMLER'], ['sosyal', 'SOSYAL-DUYGUSAL ÖĞRENME BECERİLERİ'],
    ['degerler', 'DEĞERLER'], ['okuryazarlik', 'OKURYAZARLIK BECERİLERİ'], ['icerik', 'İÇERİK ÇERÇEVESİ'],
    ['varsayim', 'TEMEL KABULLER'], ['on_degerlendirme', 'ÖN DEĞERLENDİRME SÜRECİ'], ['kopru', 'KÖPRÜ KURMA'],
    ['uygulama', 'ÖĞRENME-ÖĞRETME UYGULAMALARI'], ['farklilastirma', 'FARKLILAŞTIRMA'], ['kanitlar', 'ÖĞRENME KANITLARI']];
  var ADIMLAR = ['Isınma ve hatırlatma', 'Çalışma', 'Pekiştirme', 'Kısa değerlendirme'];

  var K = [];
  function kayit(id, kat, baslik, alan, build) { K.push({ id: id, kat: kat, baslik: baslik, kaynak: 'Özgün metin', alan: alan, build: build }); }
  var KAT_MM = 'Maarif Modeli', KAT_KULUP = 'Sosyal Etkinlik ve Kulüp', KAT_BE = 'Alan Şefliği Dosyası', KAT_SG = 'Sınav Görev Yazışması';

  kayit('mm_unite', KAT_MM, 'Maarif Modeli Ünite / Tema Planı',
    [DERS, SINIF, UNITE, a('sure', 'Planlanan ders saati')].concat(MM.map(function (m) { return area(m[0], T.titleTR ? T.titleTR(T.kucuk(m[1])) : m[1]); })),
    function (p, f) {
      var b = basla(p, f, 'Maarif Modeli Ünite / Tema Planı', [['Ders', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')],
        ['Ünite / Tema', al(f, 'unite')], ['Planlanan ders saati', al(f, 'sure')], ['Öğretmen', ogretmen(p, f)]]);
      MM.forEach(function (m) { bolum(b, m[1], f, m[0]); });
      b.push({ t: 'note', x: NOT.maarif });
      b.push(T.imza([(ogretmen(p, f) || T.CIZGI) + '\nÖğretmen', (al(p, 'mudur') || T.CIZGI) + '\nOkul müdürü']));
      return b;
    });
  kayit('mm_cikti', KAT_MM, 'Öğrenme Çıktısı İzleme Formu', [DERS, SINIF, UNITE, area('ciktilar', 'İzlenecek öğrenme çıktıları (her satıra bir)'), area('gozlem', 'Gözlem notu')],
    function (p, f) {
      var b = basla(p, f, 'Öğrenme Çıktısı İzleme Formu', [['Ders', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')], ['Ünite / Tema', al(f, 'unite')], ['Öğretmen', ogretmen(p, f)]]);
      var c = T.lines(f.ciktilar);
      b.push(T.tablo(['Öğrenme çıktısı (programdan)', 'Gözlem', 'Kanıt', 'Durum'], c.length ? 0 : 3, c.map(function (x) { return [x, '', '', '']; })));
      b.push({ t: 'h2', x: 'GÖZLEM NOTU' }, paragraf(f, 'gozlem'));
      b.push({ t: 'note', x: NOT.maarif }, { t: 'note', x: NOT.gizlilik }, imzaOgr(p, f, 'Öğretmen'));
      return b;
    });
  kayit('mm_beceri', KAT_MM, 'Beceri Temelli Değerlendirme Formu', [DERS, SINIF, a('beceri', 'Beceri'), a('cikti', 'İlgili öğrenme çıktısı'),
    area('kanit', 'Beklenen kanıt'), a('duzeyler', 'Düzeyler (virgülle)', null), area('ogrenciler', 'Öğrenciler (her satıra bir)')],
    function (p, f) {
      var b = basla(p, f, 'Beceri Temelli Değerlendirme Formu', [['Ders', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')], ['Beceri', al(f, 'beceri')], ['Öğretmen', ogretmen(p, f)]]);
      b.push({ t: 'h2', x: 'ÖĞRENME ÇIKTISI' }, paragraf(f, 'cikti'), { t: 'h2', x: 'BEKLENEN KANIT' }, paragraf(f, 'kanit'));
      var d = al(f, 'duzeyler').split(',').map(function (x) { return x.trim(); }).filter(Boolean).slice(0, 8);
      if (!d.length) d = ['Başlangıç', 'Gelişmekte', 'Yeterli', 'İleri'];
      var o = T.lines(f.ogrenciler);
      b.push(T.tablo(['Öğrenci'].concat(d), o.length ? 0 : 3, o.map(function (x) { return [x].concat(d.map(function () { return ''; })); })));
      b.push({ t: 'note', x: NOT.maarif }, { t: 'note', x: NOT.gizlilik }, imzaOgr(p, f, 'Öğretmen'));
      return b;
    });
  kayit('mm_kanit', KAT_MM, 'Öğrenme Kanıtı Formu', [DERS, SINIF, UNITE, a('cikti', 'Öğrenme çıktısı'),
    a('tur', 'Kanıt türü', 'select', ['Ürün dosyası', 'Performans görevi', 'Gözlem', 'Sunum', 'Çalışma kâğıdı', 'Diğer']), area('aciklama', 'Açıklama'), area('sonuc', 'Değerlendirme')],
    function (p, f) {
      var b = basla(p, f, 'Öğrenme Kanıtı Formu', [['Ders', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')], ['Ünite / Tema', al(f, 'unite')], ['Kanıt türü', al(f, 'tur')], ['Öğretmen', ogretmen(p, f)]]);
      b.push({ t: 'h2', x: 'ÖĞRENME ÇIKTISI' }, paragraf(f, 'cikti'), { t: 'h2', x: 'KANIT' }, paragraf(f, 'aciklama'), { t: 'h2', x: 'DEĞERLENDİRME' }, paragraf(f, 'sonuc'));
      b.push({ t: 'note', x: NOT.maarif }, imzaOgr(p, f, 'Öğretmen'));
      return b;
    });
  kayit('mm_surec', KAT_MM, 'Süreç Değerlendirme Formu', [DERS, SINIF, UNITE, area('bilesenler', 'Süreç bileşenleri (her satıra bir)'), area('gozlem', 'Gözlem'), area('destek', 'Destek / zenginleştirme')],
    function (p, f) {
      var b = basla(p, f, 'Süreç Değerlendirme Formu', [['Ders', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')], ['Ünite / Tema', al(f, 'unite')], ['Öğretmen', ogretmen(p, f)]]);
      var s = T.lines(f.bilesenler);
      b.push(T.tablo(['Süreç bileşeni', 'Gözlendi', 'Not'], s.length ? 0 : 3, s.map(function (x) { return [x, '☐', '']; })));
      b.push({ t: 'h2', x: 'GÖZLEM' }, paragraf(f, 'gozlem'), { t: 'h2', x: 'DESTEK / ZENGİNLEŞTİRME' }, paragraf(f, 'destek'));
      b.push({ t: 'note', x: NOT.maarif }, imzaOgr(p, f, 'Öğretmen'));
      return b;
    });
  var PLANLAR = ['Egzersiz (ders dışı eğitim)', 'DYK', 'İYEP', 'Haftalık çalışma'];
  kayit('egz_haftalik', 'Kurs ve Egzersiz', 'Haftalık Egzersiz / DYK Çalışma Planı', [a('tur', 'Plan türü', 'select', PLANLAR), DERS, SINIF,
    a('hafta', 'Hafta no'), a('bas', 'Hafta başı', 'date'), a('bit', 'Hafta sonu', 'date'), a('konu', 'Konu'), a('cikti', 'Öğrenme çıktısı'),
    a('adimlar', 'Çalışma adımları', 'list'), a('saat', 'Ders saati'), area('degerlendirme', 'Değerlendirme')],
    function (p, f) {
      var tur = al(f, 'tur') || PLANLAR[0];
      var b = basla(p, f, tur + ' Planı', [['Ders / etkinlik', al(f, 'ders')], ['Sınıf/Şube', al(f, 'sinif')], ['Hafta', al(f, 'hafta')],
        ['Tarih aralığı', al(f, 'bas') || al(f, 'bit') ? deg(f, 'bas') + ' / ' + deg(f, 'bit') : ''], ['Ders saati', al(f, 'saat')], ['Öğretmen', ogretmen(p, f)]]);
      var adim = T.lines(f.adimlar);
      b.push({ t: 'h2', x: 'KONU' }, paragraf(f, 'konu'), { t: 'h2', x: 'ÖĞRENME ÇIKTISI' }, paragraf(f, 'cikti'));
      b.push({ t: 'h2', x: 'ÇALIŞMA ADIMLARI' }, { t: 'ol', items: adim.length ? adim : ADIMLAR.slice() });
      b.push({ t: 'h2', x: 'DEĞERLENDİRME' }, paragraf(f, 'degerlendirme'), imzaOgr(p, f, 'Öğretmen'));
      return b;
    });

  function kulupKayit(id, baslik, alan, govde) {
    kayit(id, KAT_KULUP, baslik, [KULUP, KULUP_DIGER].concat(alan), function (p, f) {
      var b = basla(p, f, baslik, [['Kulüp', kulupAdi(f)], ['Danışman öğretmen', ogretmen(p, f)]].concat(govde.bilgi(f)));
      govde.yap(b, p, f);
      b.push({ t: 'note', x: NOT.kulup });
      if (!govde.imzaYok) b.push(imzaOgr(p, f, 'Danışman Öğretmen'));
      return b;
    });
  }
  kulupKayit('kulup_toplanti', 'Kulüp Toplantı Tutanağı', [TARIH, a('saat', 'Saat'), a('yer', 'Yer'), a('gundem', 'Gündem', 'list'),
    area('gorusulen', 'Görüşülenler'), a('kararlar', 'Kararlar', 'list'), a('katilimcilar', 'Katılımcılar', 'list')], {
    bilgi: function (f) { return [['Tarih', al(f, 'tarih')], ['Saat', al(f, 'saat')], ['Yer', al(f, 'yer')]]; },
    yap: function (b, p, f) {
      bolum(b, 'GÜNDEM', f, 'gundem'); b.push({ t: 'h2', x: 'GÖRÜŞÜLENLER' }, paragraf(f, 'gorusulen'));
      bolum(b, 'KARARLAR', f, 'kararlar'); bolum(b, 'KATILIMCILAR', f, 'katilimcilar');
    }
  });
  kulupKayit('kulup_katilim', 'Öğrenci Kulüp Katılım Listesi', [a('etkinlik', 'Etkinlik'), TARIH, area('liste', 'Öğrenciler (her satıra bir; ad veya numara)')], {
    bilgi: function (f) { return [['Etkinlik', al(f, 'etkinlik')], ['Tarih', al(f, 'tarih')]]; },
    yap: function (b, p, f) {
      var l = T.lines(f.liste);
      b.push(T.tablo(['Sıra', 'Ad veya numara', 'İmza'], l.length ? 0 : 3, l.map(function (x, i) { return [String(i + 1), x, '']; })));
      b.push({ t: 'note', x: NOT.gizlilik });
    }
  });
  kulupKayit('kulup_toplum', 'Toplum Hizmeti Çalışması Formu', [a('calisma', 'Çalışma'), TARIH, a('yer', 'Yer'), area('amac', 'Amaç'),
    area('yapilan', 'Yapılan çalışma'), a('sayi', 'Öğrenci sayısı'), a('paydas', 'İş birliği yapılan kurum'), area('sonuc', 'Sonuç')], {
    bilgi: function (f) { return [['Çalışma', al(f, 'calisma')], ['Tarih', al(f, 'tarih')], ['Yer', al(f, 'yer')], ['Öğrenci sayısı', al(f, 'sayi')], ['İş birliği', al(f, 'paydas')]]; },
    yap: function (b, p, f) { b.push({ t: 'h2', x: 'AMAÇ' }, paragraf(f, 'amac'), { t: 'h2', x: 'YAPILAN ÇALIŞMA' }, paragraf(f, 'yapilan'), { t: 'h2', x: 'SONUÇ' }, paragraf(f, 'sonuc')); }
  });
  var YILSONU = [['amaclar', 'AMAÇLAR'], ['calismalar', 'YAPILAN ÇALIŞMALAR'], ['toplum', 'TOPLUM HİZMETİ'], ['katilim', 'KATILIM'], ['sorunlar', 'SORUNLAR'], ['oneriler', 'ÖNERİLER']];
  kulupKayit('kulup_yilsonu', 'Kulüp Yıl Sonu Raporu', YILSONU.map(function (y) { return area(y[0], T.titleTR ? T.titleTR(T.kucuk(y[1])) : y[1]); }), {
    bilgi: function () { return []; },
    yap: function (b, p, f) { YILSONU.forEach(function (y) { b.push({ t: 'h2', x: y[1] }, paragraf(f, y[0])); }); }
  });
  var BELGE = ['Katılım belgesi', 'Teşekkür belgesi'];
  kayit('kulup_belge', KAT_KULUP, 'Kulüp Katılım / Teşekkür Belgesi', [KULUP, KULUP_DIGER, a('tur', 'Belge türü', 'select', BELGE),
    a('ogrenci', 'Öğrenci (isteğe bağlı)'), a('etkinlik', 'Etkinlik'), TARIH], function (p, f) {
    var tur = al(f, 'tur') || BELGE[0], yil = al(f, 'egitim_yili') || T.egitimYili();
    var b = basla(p, f, tur, [['Kulüp', kulupAdi(f)], ['Öğrenci', al(f, 'ogrenci')], ['Tarih', al(f, 'tarih')]]);
    b.push({ t: 'p', x: (al(f, 'ogrenci') || BOS) + ', ' + yil + ' eğitim-öğretim yılında ' + kulupAdi(f) + ' çalışmalarına (' +
      (al(f, 'etkinlik') || 'yıl içi etkinlikler') + ') katılmıştır.' });
    b.push({ t: 'p', x: 'Bu belge, kulüp danışman öğretmeninin beyanına dayanılarak düzenlenmiştir.' });
    b.push({ t: 'note', x: NOT.kulup });
    b.push(T.imza([(ogretmen(p, f) || T.CIZGI) + '\nDanışman Öğretmen', (al(p, 'mudur') || T.CIZGI) + '\nOkul Müdürü']));
    return b;
  });
  kayit('rehber_etkinlik', 'Rehberlik', 'Sınıf Rehberlik Etkinlik Formu', [SINIF, TARIH, a('sure', 'Süre (dakika)'), a('etkinlik', 'Etkinlik'),
    area('amac', 'Amaç'), area('akis', 'Akış'), area('degerlendirme', 'Değerlendirme')], function (p, f) {
    var b = basla(p, f, 'Sınıf Rehberlik Etkinlik Formu', [['Sınıf/Şube', al(f, 'sinif')], ['Tarih', al(f, 'tarih')], ['Süre', al(f, 'sure')], ['Etkinlik', al(f, 'etkinlik')]]);
    b.push({ t: 'h2', x: 'AMAÇ' }, paragraf(f, 'amac'), { t: 'h2', x: 'AKIŞ' }, paragraf(f, 'akis'), { t: 'h2', x: 'DEĞERLENDİRME' }, paragraf(f, 'degerlendirme'));
    b.push({ t: 'note', x: NOT.gizlilik }, imzaOgr(p, f, 'Sınıf Rehber Öğretmeni'));
    return b;
  });

  // The field chief's file: information rows, optional sections and a "|" table.
  function be(id, baslik, alan, bilgi, bolumler, tb) {
    kayit(id, KAT_BE, baslik, alan, function (p, f) {
      var b = basla(p, f, baslik, bilgi.map(function (x) { return [x[0], al(f, x[1])]; }).concat([['Alan şefi / koordinatör', ogretmen(p, f)]]));
      bolumler.forEach(function (x) { b.push({ t: 'h2', x: x[0] }, paragraf(f, x[1])); });
      if (tb) b.push(tablo(tb.head, f[tb.k]));
      if (id === 'be_not') b.push({ t: 'note', x: 'Not, öğretmen tarafından e-Okul’a elle işlenir.' });
      b.push({ t: 'note', x: NOT.isletme }, imzaOgr(p, f, 'Alan Şefi'));
      return b;
    });
  }
  var SATIR = function (l) { return area('satirlar', l + ' (her satıra bir; sütunları | ile ayırın)'); };
  be('be_devam', 'İşyeri devam cetveli', [ALAN, ISYERI, a('ay', 'Ay'), SATIR('Öğrenci | devam günü | özür | not')],
    [['Alan', 'alan'], ['İşyeri', 'isyeri'], ['Ay', 'ay']], [], { k: 'satirlar', head: ['Sıra', 'Öğrenci (no veya ad)', 'Devam günü', 'Özür', 'Not'] });
  be('be_gun', 'Koordinatör gün notu', [TARIH, ALAN, ISYERI, a('yetkili', 'Görüşülen yetkili'), a('sayi', 'Öğrenci sayısı'), area('gozlem', 'Gözlem'), area('eksik', 'Eksikler ve öneriler')],
    [['Tarih', 'tarih'], ['Alan', 'alan'], ['İşyeri', 'isyeri'], ['Görüşülen yetkili', 'yetkili'], ['Öğrenci sayısı', 'sayi']],
    [['GÖZLEM', 'gozlem'], ['EKSİKLER VE ÖNERİLER', 'eksik']]);
  be('be_ay', 'Koordinatör ay özeti', [a('ay', 'Ay'), ALAN, a('isyeri_sayisi', 'İşyeri sayısı'), a('ziyaret', 'Ziyaret sayısı'),
    area('devam', 'Devam durumu'), area('dekont', 'Ücret dekontları'), area('sonuc', 'Değerlendirme')],
    [['Ay', 'ay'], ['Alan', 'alan'], ['İşyeri sayısı', 'isyeri_sayisi'], ['Ziyaret sayısı', 'ziyaret']],
    [['DEVAM DURUMU', 'devam'], ['ÜCRET DEKONTU', 'dekont'], ['DEĞERLENDİRME', 'sonuc']]);
  be('be_not', 'Beceri dönemi değerlendirme fişi', [a('donem', 'Dönem'), ALAN, ISYERI, a('ogrenci', 'Öğrenci (no veya ad)'),
    area('usta', 'Usta öğretici görüşü'), area('koordinator', 'Koordinatör görüşü'), SATIR('Başlık | not')],
    [['Dönem', 'donem'], ['Alan', 'alan'], ['İşyeri', 'isyeri'], ['Öğrenci', 'ogrenci']],
    [['USTA ÖĞRETİCİ GÖRÜŞÜ', 'usta'], ['KOORDİNATÖR GÖRÜŞÜ', 'koordinator']], { k: 'satirlar', head: ['Başlık', 'Not (e-Okul’a elle işlenir)'] });
  be('be_fesih', 'Eğitim sözleşmesi sonlandırma yazısı', [TARIH, ALAN, ISYERI, a('ogrenci', 'Öğrenci (no veya ad)'), area('neden', 'Gerekçe'),
    a('yon', 'Yazının yönü', 'select', ['İşletmeye', 'Okul müdürlüğüne', 'Veliye'])],
    [['Tarih', 'tarih'], ['Alan', 'alan'], ['İşyeri', 'isyeri'], ['Öğrenci', 'ogrenci'], ['Yazının yönü', 'yon']], [['GEREKÇE', 'neden']]);
  be('be_dekont', 'Ücret dekont izleme listesi', [a('ay', 'Ay'), ALAN, SATIR('Öğrenci no | işyeri | dekont tarihi | durum')],
    [['Ay', 'ay'], ['Alan', 'alan']], [], { k: 'satirlar', head: ['Sıra', 'Öğrenci no', 'İşyeri', 'Dekont tarihi', 'Durum'] });
  be('be_dagilim', 'İşyeri öğrenci dağılım tablosu', [ALAN, a('donem', 'Dönem'), SATIR('İşyeri | kontenjan | kayıtlı öğrenci | koordinatör')],
    [['Alan', 'alan'], ['Dönem', 'donem']], [], { k: 'satirlar', head: ['İşyeri', 'Kontenjan', 'Kayıtlı öğrenci', 'Koordinatör'] });
  be('be_ziyaret', 'İşyeri izleme tutanağı', [TARIH, ALAN, ISYERI, a('yetkili', 'Görüşülen yetkili'), a('ogrenciler', 'Öğrenciler'),
    area('bulgular', 'Bulgular'), area('oneriler', 'Öneriler')],
    [['Tarih', 'tarih'], ['Alan', 'alan'], ['İşyeri', 'isyeri'], ['Görüşülen yetkili', 'yetkili'], ['Öğrenciler', 'ogrenciler']],
    [['BULGULAR', 'bulgular'], ['ÖNERİLER', 'oneriler']]);
  be('be_plan', 'Alan şefliği yıllık iş planı', [ALAN, a('donem', 'Dönem'), SATIR('Ay | iş')],
    [['Alan', 'alan'], ['Dönem', 'donem']], [], { k: 'satirlar', head: ['Ay', 'İş'] });

  var GOREVLER = ['Gözetmen', 'Yedek gözetmen', 'Bina görevi', 'Sınav koordinasyonu'];
  kayit('sg_istek', KAT_SG, 'Merkezî sınav görev isteği', [TARIH, a('sinav', 'Sınav'), a('aralik', 'Tarih aralığı'),
    a('gorev', 'Görev', 'select', GOREVLER), area('aciklama', 'Açıklama')], function (p, f) {
    var okul = T.okulAdi(p);
    var b = T.resmiUst(p);
    b.push({ t: 'center', x: okul ? okul + ' Müdürlüğüne' : 'Okul Müdürlüğüne' });
    b.push(T.bilgi([['Öğretmen', ogretmen(p, f) || BOS], ['Branş', al(p, 'brans') || BOS], ['Sınav', deg(f, 'sinav')],
      ['Tarih aralığı', deg(f, 'aralik')], ['İstenen görev', al(f, 'gorev') || GOREVLER[0]], ['Yazı tarihi', deg(f, 'tarih')]]));
    b.push({ t: 'p', x: 'Yukarıda belirtilen merkezî sınavda görev almak istediğimi bildiririm. Bu yazı yalnızca görev isteğimi bildirir; görevlendirme ilgili birimce yapılır.' });
    b.push({ t: 'h2', x: 'AÇIKLAMA' }, paragraf(f, 'aciklama'));
    b.push(imzaOgr(p, f, T.ogrUnvan(al(p, 'brans'))));
    return b;
  });
  kayit('sg_izleme', KAT_SG, 'Görev isteği izleme listesi', [a('sinav', 'Sınav'), area('satirlar', 'Öğretmen | istenen görev | durum (her satıra bir)')],
    function (p, f) {
      var b = basla(p, f, 'Görev isteği izleme listesi', [['Sınav', al(f, 'sinav')], ['Hazırlayan', ogretmen(p, f)]]);
      b.push(tablo(['Öğretmen', 'İstenen görev', 'Durum'], f.satirlar));
      b.push({ t: 'note', x: 'Liste yalnızca bu cihazda tutulur, hiçbir yere gönderilmez.' });
      return b;
    });

  K.forEach(function (r) {
    var asil = r.build;
    r.build = function (p, f) { return asil(p || {}, f || {}); };
    T.ekle(r);
  });
  // Redraw the strip when the page has one (not in a page without a document or before its start).
  if (typeof document !== 'undefined' && typeof cats === 'function') {
    try { cats(); } catch (e) { if (typeof console !== 'undefined') console.error(e); }
  }
})(typeof TALA !== 'undefined' ? TALA : null);
