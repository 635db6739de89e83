// Project guides "proj_" + id: a step-by-step guide, a calendar and an outline to fill in for the
// projects a teacher runs most often. The records below are this app's own guidance; statuses,
// calendars and outline sections come from the data where it has them.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;

  var metinler = T.metinler;
  function satirlar(l) {
    return (Array.isArray(l) ? l : []).filter(Array.isArray).map(function (r) { return [T.deger(r[0]), T.deger(r[1])]; })
      .filter(function (r) { return r[0] || r[1]; });
  }
  function durum(d, varsayilan) {
    if (!d || typeof d !== 'object') return varsayilan;
    var e = T.etiket(d.durum), n = T.deger(d.not).trim();
    return [e, n].filter(Boolean).join(' – ') || varsayilan;
  }
  function meb(k) { return typeof MEB !== 'undefined' && MEB && Array.isArray(MEB[k]) ? MEB[k] : []; }

  var OKUL = 'Okul uygulaması; okulun koşullarına göre düzenleyiniz';

  // Each project: id, name (buyuk: its upper-case form when not the Turkish one), source id, status,
  // steps, calendar rows, outline sections, report sections.
  function projeler() {
    var P = T.veri('projeler') || {};
    var tb = P.b_tubitak_4006 || {}, etw = P.c_etwinning || {}, era = P.d_erasmus_okul || {}, okul = P.e_okul_ici_proje || {};
    var okulPlan = okul.plan_alanlari && typeof okul.plan_alanlari === 'object' ? okul.plan_alanlari.ogretmen : null;
    var odevKural = T.maddeler(P.a_performans_proje && P.a_performans_proje.kurallar).map(function (m) { return m.madde; });
    return [
      {
        id: 'p4006', ad: 'TÜBİTAK 4006 Bilim Fuarı', kaynak: 'tubitak',
        durum: durum(tb, 'duyuruya göre kontrol ediniz'),
        adimlar: [
          'Okul yönetimiyle birlikte fuar yürütücüsünü ve danışman öğretmenleri belirleyin.',
          'Öğrencilerle proje konularını seçin; her proje için araştırma sorusunu ve yöntemini yazın.',
          'Başvuruyu TÜBİTAK duyurusundaki takvime göre hazırlayın; başvuru okul yönetimince sisteme girilir.',
          'Destek kararından sonra proje ekiplerinin çalışmalarını haftalık olarak izleyin ve kayıt altına alın.',
          'Fuar gününün programını, yerleşim planını ve davetlileri belirleyin.',
          'Fuardan sonra sonuç raporunu ve harcama belgelerini duyurudaki süre içinde hazırlayın.'
        ],
        takvim: satirlar(meb('tubitak_4006_takvim')),
        taslak: ['proje adı', 'araştırma sorusu / problem', 'amaç', 'yöntem ve malzemeler', 'beklenen sonuçlar',
          'proje ekibi ve danışman öğretmen', 'çalışma takvimi', 'kaynaklar'],
        rapor: ['fuarın yapıldığı tarih ve yer', 'sergilenen proje sayısı', 'katılan öğrenci ve ziyaretçi sayısı',
          'sonuçlar ve değerlendirme', 'harcamalar']
      },
      {
        id: 'petw', ad: 'eTwinning', buyuk: 'eTWINNING', kaynak: 'etwinning',
        durum: durum(etw, 'uygulama örneği – eTwinning Türkiye duyurularını izleyiniz'),
        adimlar: [
          'eTwinning platformunda profilinizi güncelleyin ve okulunuzu doğrulatın.',
          'Ortak okul bulun; proje fikrini, yaş grubunu ve ders alanlarını ortaklarla birlikte belirleyin.',
          'Projeyi platformda kurun; ortak çalışma alanını ve etkinlik takvimini hazırlayın.',
          'Öğrenci etkinliklerini ortak okullarla birlikte yürütün ve ürünleri çalışma alanında paylaşın.',
          'Veli izinlerini alın; öğrencilerin kişisel verilerini paylaşmayın.',
          'Projeyi değerlendirin, sonuçları yaygınlaştırın ve kalite etiketi başvurusunu duyuruya göre yapın.'
        ],
        takvim: [['Eylül – Ekim', 'Ortak bulma ve projenin platformda kurulması'], ['Kasım – Nisan', 'Ortak etkinliklerin yürütülmesi'],
          ['Mayıs', 'Değerlendirme ve yaygınlaştırma'], ['Haziran', 'Kalite etiketi başvurusu (duyuruya göre)']],
        taslak: metinler(etw.plan_alanlari).length ? metinler(etw.plan_alanlari) :
          ['proje adı', 'ortak okullar', 'yaş grubu', 'ders alanları', 'amaçlar', 'etkinlik takvimi', 'beklenen sonuçlar'],
        rapor: []
      },
      {
        id: 'perasmus', ad: 'Erasmus+ Okul Eğitimi', kaynak: 'erasmus',
        durum: durum(era, 'Ulusal Ajans duyurusuna göre kontrol ediniz'),
        adimlar: [
          'Okulun gelişim ihtiyaçlarını öğretmen ve öğrencilerle birlikte belirleyin.',
          'İhtiyaçlara göre hedefleri ve bu hedeflere hizmet edecek faaliyetleri yazın.',
          'Başvuru türünü ve dönemini Ulusal Ajans duyurusuna göre seçin.',
          'Katılımcıların seçim ölçütlerini açık ve herkese eşit biçimde belirleyin.',
          'Hareketliliklerin hazırlığını, yürütülmesini ve güvenliğini planlayın.',
          'Sonuçları okulda ve çevrede yaygınlaştırın; raporu süresinde hazırlayın.'
        ],
        takvim: [['Ulusal Ajans duyurusuna göre', 'Başvuru'], ['Sonuçların açıklanmasından sonra', 'Sözleşme ve hazırlık'],
          ['Proje süresince', 'Hareketlilikler ve izleme'], ['Proje sonunda', 'Nihai rapor ve yaygınlaştırma']],
        taslak: ['ihtiyaç analizi', 'hedefler', 'faaliyetler ve hareketlilikler', 'katılımcıların seçimi', 'bütçe ve yönetim',
          'etki ve yaygınlaştırma'],
        rapor: ['gerçekleşen hareketlilikler', 'kazanımlar', 'yaygınlaştırma faaliyetleri']
      },
      {
        id: 'podev', ad: 'Proje Ödevleri ve Performans Görevleri', kaynak: '',
        durum: 'uygulama örneği – ölçme ve değerlendirme mevzuatıyla kontrol ediniz',
        adimlar: odevKural.concat([
          'Görev konularını dersin öğrenme çıktılarına göre belirleyin ve öğrencilere seçenek sunun.',
          'Her görev için dereceli puanlama anahtarını hazırlayıp görev verilirken paylaşın.',
          'Teslim tarihlerini duyurun; süreç içinde ara kontrollerle geri bildirim verin.',
          'Görevleri ölçütlere göre değerlendirin ve sonuçları öğrencilerle konuşun.'
        ]),
        takvim: [['Dönem başı', 'Konuların duyurulması ve seçim'], ['Dönem içi', 'Ara kontroller ve geri bildirim'],
          ['Dönem sonu', 'Teslim ve değerlendirme']],
        taslak: ['görevin konusu', 'amaç ve ilgili öğrenme çıktıları', 'süre ve teslim tarihi', 'öğrencinin yapacakları',
          'değerlendirme ölçütleri (dereceli puanlama anahtarı)', 'kaynaklar'],
        rapor: []
      },
      {
        id: 'pokul', ad: 'Okul Projeleri', kaynak: '',
        durum: durum(okul, 'uygulama örneği – okul yönetimiyle birlikte planlayınız'),
        adimlar: [
          'Okulun ihtiyacına göre projenin amacını ve hedef kitlesini belirleyin.',
          'Proje ekibini kurun ve görevleri paylaştırın.',
          'Etkinlikleri ve takvimi yazın; okul yönetiminin onayını alın.',
          'Etkinlikleri uygulayın, katılımı ve ürünleri kayıt altına alın.',
          'Sonuçları değerlendirin ve raporu hazırlayın.'
        ],
        takvim: [['Eylül – Ekim', 'Planlama ve onay'], ['Kasım – Mayıs', 'Uygulama'], ['Haziran', 'Değerlendirme ve rapor']],
        taslak: metinler(okulPlan).length ? metinler(okulPlan) : ['proje adı', 'amaç', 'hedef kitle', 'etkinlikler', 'takvim', 'ekip'],
        rapor: metinler(okul.rapor_alanlari)
      }
    ];
  }

  function buyukHarf(s) {
    var ilk = String.fromCodePoint(s.codePointAt(0));
    return T.U(ilk) + s.slice(ilk.length);
  }

  function yap(pr) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      // A brand written in Latin capitals keeps them: Turkish upper case would dot its i.
      var b = T.baslikBlok(p, (pr.buyuk || T.U(pr.ad)) + ' PROJE TASLAĞI');
      b.push(T.meta(p, f, [['Proje adı', T.al(f, 'proje') || NOKTA], ['Yürütücü', T.al(p, 'ad') || NOKTA]]));
      b.push({ t: 'note', x: 'Durum: ' + pr.durum });
      b.push({ t: 'h2', x: 'ADIM ADIM REHBER' });
      b.push({ t: 'ol', items: pr.adimlar.slice() });
      b.push({ t: 'h2', x: 'TAKVİM' });
      b.push(T.tablo(['Tarih', 'İş'], 3, pr.takvim));
      b.push({ t: 'h2', x: 'TASLAK' });
      b.push({ t: 'table', head: ['Bölüm', 'İçerik'], rows: pr.taslak.map(function (x) { return [buyukHarf(x), '']; }), tall: true });
      if (pr.rapor.length) {
        b.push({ t: 'h2', x: 'SONUÇ RAPORU' });
        b.push({ t: 'table', head: ['Bölüm', 'İçerik'], rows: pr.rapor.map(function (x) { return [buyukHarf(x), '']; }), tall: true });
      }
      b.push({ t: 'h2', x: 'EKİP' });
      b.push(T.imza(T.lines(f.ekip)));
      b.push(T.mudurOnay(p, f));
      return b;
    };
  }

  var liste = projeler();
  liste.forEach(function (pr) {
    T.ekle({
      id: 'proj_' + pr.id,
      kat: 'Projeler',
      baslik: pr.ad + ' – Rehber ve Taslak',
      kaynak: pr.kaynak ? T.kaynakAdi(pr.kaynak) : OKUL,
      alan: [
        { k: 'proje', l: 'Proje adı' },
        { k: 'ekip', l: 'Ekip / danışmanlar (her satıra bir)', type: 'area' },
        A.tarih
      ],
      proje: pr,
      build: yap(pr)
    });
  });
  T.projeler = liste;
})(TALA);
