// Hârezmî model templates: team and yearly plan with the calendar of application weeks, weekly plan,
// evaluation minutes, the students' scientific report, parent information and consent, term report.
// Added to the teacher template list (the panel shows them); self-contained over TALA.
var HRZ = (function () {
  'use strict';

  var T = TALA;
  var KAT = 'Hârezmî Eğitim Modeli';
  var KAYNAK = 'Hârezmî Eğitim Modeli: dört disiplinden dört öğretmenle yürütülen disiplinler arası ders dışı uygulama; okul uygulaması örneği';
  var DISIPLIN = ['Bilgisayar Bilimleri', 'Fen ve Matematik Bilimleri', 'Dil ve Sosyal Bilimler', 'Sanat, Tasarım ve Spor Bilimleri'];
  var ARACLAR = ['Bilgisayarsız (unplugged) etkinlik', 'Blok tabanlı programlama', 'Metin tabanlı programlama', 'Robotik kodlama',
    'Oyun programlama', 'Yapay zekâ programlama'];
  var GUNLER = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];
  var BECERI = ['Problem çözme', 'Bilgi işlemsel düşünme', 'Eleştirel düşünme', 'Yaratıcı düşünme', 'İş birliği', 'İletişim'];
  var BAS = '2026-11-16', SON = '2027-06-25', EN_COK = 40;
  var GUN_MS = 864e5;

  function meb() { return typeof MEB !== 'undefined' && MEB && typeof MEB === 'object' ? MEB : {}; }
  function yil(f) {
    var m = meb();
    var v = T.al(f, 'egitim_yili');
    if (/^\d{4}-\d{4}$/.test(v)) return v;
    return (typeof m.yil === 'string' && m.yil.trim()) || T.egitimYili();
  }
  function baslik(f, ad) { return yil(f) + ' EĞİTİM-ÖĞRETİM YILI HÂREZMÎ EĞİTİM MODELİ ' + ad; }

  // Application weeks: from the Monday of the start's week to the end of the school year, holiday
  // weeks skipped, the row date the Monday plus the weekday and never before the start; at most 40.
  // takvim: { son, tatilHafta: [[Monday, name], …] } (the ministry data's calendar).
  function uygulamaHaftalari(baslangic, gun, takvim) {
    takvim = takvim && typeof takvim === 'object' ? takvim : {};
    var bas = T.isoGun(baslangic);
    if (bas == null) bas = T.isoGun(BAS);
    var son = T.isoGun(takvim.son);
    if (son == null) son = T.isoGun(SON);
    var tatil = {};
    (Array.isArray(takvim.tatilHafta) ? takvim.tatilHafta : []).forEach(function (h) {
      var t = Array.isArray(h) ? T.isoGun(h[0]) : null;
      if (t != null) tatil[T.gunIso(t - ((new Date(t).getUTCDay() + 6) % 7) * GUN_MS)] = 1;
    });
    var ek = GUNLER.indexOf(String(gun));
    if (ek < 0) ek = 0;
    var pazartesi = bas - ((new Date(bas).getUTCDay() + 6) % 7) * GUN_MS;
    var satirlar = [];
    for (var t = pazartesi; t <= son && satirlar.length < EN_COK; t += 7 * GUN_MS) {
      if (tatil[T.gunIso(t)]) continue;
      var g = t + ek * GUN_MS;
      if (g < bas || g > son) continue;
      satirlar.push({ no: satirlar.length + 1, tarih: T.gunIso(g) });
    }
    return satirlar;
  }

  // The four teachers "Ad Soyad | Branş | Disiplin"; four rows, the user in the first when none typed.
  function ekip(p, f) {
    var l = T.lines(f.ekip).map(function (s) { var c = s.split('|').map(function (x) { return x.trim(); }); return { ad: c[0] || '', brans: c[1] || '', disiplin: c[2] || '' }; });
    if (!l.length) l = [{ ad: T.al(p, 'ad'), brans: T.al(p, 'brans'), disiplin: '' }];
    while (l.length < 4) l.push({ ad: '', brans: '', disiplin: '' });
    return l;
  }
  function ekipTablo(e) {
    return { t: 'table', head: ['S.No', 'Adı Soyadı', 'Branşı', 'Disiplin'], rows: e.map(function (x, i) {
      return [String(i + 1), x.ad, x.brans, x.disiplin];
    }) };
  }
  function imzalar(p, f) {
    return [T.imza(ekip(p, f).map(function (x) { return (x.ad || T.CIZGI) + '\n' + T.ogrUnvan(x.brans); })), T.mudurOnay(p, f)];
  }
  function ust(p, f, ad, satir) {
    var b = T.baslikBlok(p, baslik(f, ad));
    b.push({ t: 'kv', rows: [['Okul', T.al(p, 'okul') || T.NOKTA]].concat(satir || []) });
    return b;
  }
  function metinYa(v) { return T.al({ v: v }, 'v') || T.CIZGI + T.CIZGI; }
  function liste(v, bos) { var l = T.lines(v); return l.length ? l : bos; }
  function kaynakNotu() { return { t: 'note', x: 'Dayanak / durum: ' + KAYNAK + '.' }; }

  var EKIP_ALAN = { k: 'ekip', l: 'Hârezmî ekibi (Ad Soyad | Branş | Disiplin; her satıra bir, dört öğretmen)', type: 'list', add: '+ Öğretmen ekle' };
  var HAFTA_ALAN = { k: 'hafta', l: 'Uygulama haftası', ph: '5. hafta' };

  var SABLONLAR = [
    { id: 'harezmi_plan', baslik: 'Hârezmî – Ekip ve Yıllık Uygulama Planı', alan: [
      EKIP_ALAN, { k: 'baslangic', l: 'Uygulamaların başlangıç tarihi', type: 'date' },
      { k: 'gun', l: 'Uygulama günü', type: 'select', opts: GUNLER }, { k: 'saat', l: 'Uygulama saati', ph: '14.40-16.00' },
      { k: 'hedefler', l: 'Hedefler (boşsa standart hedefler; her satıra bir)', type: 'list', add: '+ Hedef ekle' }, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'EKİP VE YILLIK UYGULAMA PLANI', [['Uygulama günü ve saati', (T.al(f, 'gun') || GUNLER[0]) + (T.al(f, 'saat') ? ', ' + T.al(f, 'saat') : '')]]);
      b.push({ t: 'h2', x: 'HÂREZMÎ EKİBİ' }, ekipTablo(ekip(p, f)));
      b.push({ t: 'h2', x: 'HAFTALIK UYGULAMA DÜZENİ' }, { t: 'table', head: ['Aşama', 'Süre', 'İçerik'], rows: [
        ['Ön toplantı', '1 ders saati', 'Öğretmenler haftanın gerçek yaşam problemini, verileri ve her disiplinin katkısını planlar.'],
        ['Uygulama', '2 ders saati', 'Öğrenciler gruplar hâlinde problemi araştırır, çözümü tasarlar ve ürünü geliştirir.'],
        ['Değerlendirme', '1 ders saati', 'Öğretmenler uygulamayı, öğrenci gözlemlerini ve sonraki haftayı değerlendirir.']] });
      b.push({ t: 'h2', x: 'HEDEFLER' }, { t: 'ol', items: liste(f.hedefler, [
        'Öğrencilerin gerçek yaşam problemlerini disiplinler arası bir bakışla çözmelerini sağlamak.',
        'Bilgi işlemsel düşünme ve programlama becerilerini geliştirmek.',
        'Bilimsel süreç becerilerini ve araştırma kültürünü güçlendirmek.',
        'Üretilen ürünleri okul ve çevreyle paylaşmak.'] ) });
      b.push({ t: 'h2', x: 'HEDEF BECERİLER' }, { t: 'ul', items: BECERI });
      var hafta = uygulamaHaftalari(T.al(f, 'baslangic') || BAS, T.al(f, 'gun') || GUNLER[0], meb().takvim);
      b.push({ t: 'h2', x: 'UYGULAMA TAKVİMİ' }, { t: 'table', head: ['Hafta', 'Tarih', 'Problem / konu', 'Araç', 'Açıklama'], rows: hafta.map(function (h) {
        return [String(h.no), T.trDate(h.tarih), '', '', ''];
      }), small: true });
      b.push({ t: 'note', x: 'Tatil haftaları takvime alınmamıştır. ' + KAYNAK + '.' });
      return b.concat(imzalar(p, f));
    } },
    { id: 'harezmi_hafta', baslik: 'Hârezmî – Haftalık Uygulama Planı (ön toplantı)', alan: [
      HAFTA_ALAN, { k: 'problem', l: 'Gerçek yaşam problemi', type: 'area' }, { k: 'veri', l: 'Kullanılacak veriler / kaynaklar', type: 'area' },
      { k: 'katki_bb', l: 'Bilgisayar Bilimleri katkısı' }, { k: 'katki_fm', l: 'Fen ve Matematik Bilimleri katkısı' },
      { k: 'katki_ds', l: 'Dil ve Sosyal Bilimler katkısı' }, { k: 'katki_st', l: 'Sanat, Tasarım ve Spor Bilimleri katkısı' },
      { k: 'arac', l: 'Araç', type: 'select', opts: ARACLAR },
      { k: 'akis', l: 'Uygulamanın akışı (2 ders saati; boşsa standart akış)', type: 'list', add: '+ Adım ekle' }, EKIP_ALAN, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'HAFTALIK UYGULAMA PLANI (ÖN TOPLANTI)', [['Hafta', T.al(f, 'hafta') || T.NOKTA], ['Tarih', T.trDate(T.al(f, 'tarih'))],
        ['Araç', T.al(f, 'arac') || ARACLAR[0]]]);
      b.push({ t: 'h2', x: 'GERÇEK YAŞAM PROBLEMİ' }, { t: 'p', x: metinYa(f.problem) });
      b.push({ t: 'h2', x: 'VERİLER VE KAYNAKLAR' }, { t: 'p', x: metinYa(f.veri) });
      b.push({ t: 'h2', x: 'DİSİPLİNLERİN KATKISI' }, { t: 'table', head: ['Disiplin', 'Katkısı'], rows: [
        [DISIPLIN[0], T.al(f, 'katki_bb')], [DISIPLIN[1], T.al(f, 'katki_fm')], [DISIPLIN[2], T.al(f, 'katki_ds')], [DISIPLIN[3], T.al(f, 'katki_st')]] });
      b.push({ t: 'h2', x: 'UYGULAMANIN AKIŞI (2 DERS SAATİ)' }, { t: 'ol', items: liste(f.akis, [
        'Problemin sunulması ve grupların oluşturulması (10 dk.).', 'Verilerin incelenmesi ve çözüm fikirlerinin tartışılması (20 dk.).',
        'Çözümün seçilen araçla tasarlanması ve geliştirilmesi (40 dk.).', 'Ürünlerin sunulması ve akran geri bildirimi (10 dk.).'] ) });
      b.push(kaynakNotu());
      return b.concat(imzalar(p, f));
    } },
    { id: 'harezmi_toplanti', baslik: 'Hârezmî – Uygulama Sonrası Değerlendirme Tutanağı', alan: [
      HAFTA_ALAN, { k: 'iyi', l: 'İyi giden yönler', type: 'area' }, { k: 'zorluk', l: 'Karşılaşılan güçlükler', type: 'area' },
      { k: 'gozlem', l: 'Öğrenci gözlemleri', type: 'area' }, T.ALAN.kar, EKIP_ALAN, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'UYGULAMA SONRASI DEĞERLENDİRME TUTANAĞI', [['Hafta', T.al(f, 'hafta') || T.NOKTA], ['Tarih', T.trDate(T.al(f, 'tarih'))]]);
      [['iyi', 'İYİ GİDEN YÖNLER'], ['zorluk', 'KARŞILAŞILAN GÜÇLÜKLER'], ['gozlem', 'ÖĞRENCİ GÖZLEMLERİ']].forEach(function (x) {
        b.push({ t: 'h2', x: x[1] }, { t: 'p', x: metinYa(f[x[0]]) });
      });
      b.push({ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ol', items: liste(f.kararlar, [T.CIZGI]) });
      b.push(kaynakNotu());
      return b.concat(imzalar(p, f));
    } },
    { id: 'harezmi_rapor', baslik: 'Hârezmî – Bilimsel Çalışma Raporu (öğrenci grubu)', alan: [
      { k: 'grup', l: 'Grubun adı' }, { k: 'uyeler', l: 'Grup üyeleri (her satıra bir)', type: 'list', add: '+ Üye ekle' },
      { k: 'problem', l: 'Problem', type: 'area' }, { k: 'soru', l: 'Araştırma sorusu', type: 'area' }, { k: 'yontem', l: 'Yöntem', type: 'area' },
      { k: 'bulgular', l: 'Bulgular', type: 'area' }, { k: 'urun', l: 'Ürün', type: 'area' }, { k: 'sonuc', l: 'Sonuç', type: 'area' },
      { k: 'kaynaklar', l: 'Kaynaklar (her satıra bir)', type: 'list', add: '+ Kaynak ekle' }, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'BİLİMSEL ÇALIŞMA RAPORU', [['Grup', T.al(f, 'grup') || T.NOKTA], ['Tarih', T.trDate(T.al(f, 'tarih'))]]);
      b.push({ t: 'h2', x: 'GRUP ÜYELERİ' }, { t: 'ol', items: liste(f.uyeler, [T.CIZGI, T.CIZGI, T.CIZGI]) });
      [['problem', 'PROBLEM'], ['soru', 'ARAŞTIRMA SORUSU'], ['yontem', 'YÖNTEM'], ['bulgular', 'BULGULAR'], ['urun', 'ÜRÜN'], ['sonuc', 'SONUÇ']].forEach(function (x) {
        b.push({ t: 'h2', x: x[1] }, { t: 'p', x: metinYa(f[x[0]]) });
      });
      b.push({ t: 'h2', x: 'KAYNAKLAR' }, { t: 'ol', items: liste(f.kaynaklar, [T.CIZGI]) });
      b.push(kaynakNotu());
      b.push(T.imza(liste(f.uyeler, [T.CIZGI])));
      return b;
    } },
    { id: 'harezmi_veli', baslik: 'Hârezmî – Veli Bilgilendirme ve İzin Belgesi', alan: [
      { k: 'gun', l: 'Uygulama günü', type: 'select', opts: GUNLER }, { k: 'saat', l: 'Uygulama saati', ph: '14.40-16.00' }, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'VELİ BİLGİLENDİRME VE İZİN BELGESİ');
      b.push({ t: 'p', x: 'Sayın Veli,' });
      b.push({ t: 'p', x: 'Okulumuzda ' + yil(f) + ' eğitim-öğretim yılında Hârezmî Eğitim Modeli uygulanmaktadır. Bu modelde ' +
        DISIPLIN.map(T.kucuk).join(', ').replace(/, ([^,]*)$/, ' ve $1') + ' alanlarından dört öğretmen birlikte çalışır; öğrenciler ders saatleri dışında, ' +
        'her hafta ' + (T.al(f, 'gun') || GUNLER[0]) + ' günü' + (T.al(f, 'saat') ? ' ' + T.al(f, 'saat') + ' saatlerinde' : '') +
        ' gerçek yaşam problemleri üzerinde gruplar hâlinde araştırma yapar, programlama ve tasarım araçlarıyla çözümler üretir.' });
      b.push({ t: 'p', x: 'Uygulamalar ücretsizdir, okul içinde ve öğretmen gözetiminde yürütülür. Öğrencinin ürünleri okul sergilerinde paylaşılabilir.' });
      b.push({ t: 'sign', names: [(T.al(p, 'mudur') || T.CIZGI) + '\nOkul Müdürü'] });
      b.push({ t: 'h2', x: 'VELİ İZİN BEYANI' });
      b.push({ t: 'p', x: '………… sınıfı ………… numaralı öğrencisi ……………………………………\'in Hârezmî Eğitim Modeli uygulamalarına katılmasına izin veriyorum / vermiyorum.' });
      b.push({ t: 'kv', rows: [['Velinin adı soyadı', T.CIZGI], ['Telefon', T.CIZGI], ['Tarih', '…/…/20…'], ['İmza', T.CIZGI]] });
      b.push(kaynakNotu());
      return b;
    } },
    { id: 'harezmi_donem', baslik: 'Hârezmî – Dönem Sonu Durum Değerlendirme Raporu', alan: [
      { k: 'donem', l: 'Dönem', type: 'select', opts: ['1. Dönem', '2. Dönem'] },
      { k: 'urunler', l: 'Ortaya çıkan ürünler (her satıra bir)', type: 'list', add: '+ Ürün ekle' },
      { k: 'sergiler', l: 'Sergi ve paylaşımlar (her satıra bir)', type: 'list', add: '+ Satır ekle' },
      { k: 'zorluk', l: 'Karşılaşılan güçlükler', type: 'area' }, { k: 'oneri', l: 'Öneriler', type: 'area' }, EKIP_ALAN, T.ALAN.tarih
    ], build: function (p, f) {
      var b = ust(p, f, 'DÖNEM SONU DURUM DEĞERLENDİRME RAPORU', [['Dönem', T.al(f, 'donem') || '1. Dönem'], ['Tarih', T.trDate(T.al(f, 'tarih'))]]);
      b.push({ t: 'h2', x: 'ORTAYA ÇIKAN ÜRÜNLER' }, { t: 'ol', items: liste(f.urunler, [T.CIZGI]) });
      b.push({ t: 'h2', x: 'SERGİ VE PAYLAŞIMLAR' }, { t: 'ol', items: liste(f.sergiler, [T.CIZGI]) });
      b.push({ t: 'h2', x: 'BECERİ GÖZLEM TABLOSU' }, { t: 'table', head: ['Beceri', 'Çok iyi', 'İyi', 'Geliştirilmeli', 'Açıklama'],
        rows: BECERI.map(function (x) { return [x, '', '', '', '']; }) });
      b.push({ t: 'h2', x: 'KARŞILAŞILAN GÜÇLÜKLER' }, { t: 'p', x: metinYa(f.zorluk) });
      b.push({ t: 'h2', x: 'ÖNERİLER' }, { t: 'p', x: metinYa(f.oneri) });
      b.push(kaynakNotu());
      return b.concat(imzalar(p, f));
    } }
  ];

  function kaydet() {
    SABLONLAR.forEach(function (s) {
      if (T.get(s.id)) return;
      T.ekle({ id: s.id, kat: KAT, baslik: s.baslik, kaynak: KAYNAK, alan: s.alan, build: function (p, f) { return s.build(p || {}, f || {}); } });
    });
  }

  EK20.kaydet('harezmi', kaydet);

  return { IDLER: SABLONLAR.map(function (s) { return s.id; }), uygulamaHaftalari: uygulamaHaftalari, ekip: ekip, DISIPLIN: DISIPLIN, ARACLAR: ARACLAR };
})();
