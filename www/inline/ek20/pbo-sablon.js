// Performance-based assessment (PBÖ) forms: rubric, checklist, process steps, product, observation,
// self and peer assessment. Criteria typed in the form, else the first outcomes of the course and
// class in the curriculum data, else a short list per form. Added to the teacher template list.
var EK20 = (function (E) {
  'use strict';

  var T = TALA, S = E.sb;
  var KAT = 'PBÖ (Performansa Dayalı Ölçme)';
  var KAYNAK = 'MEB Ortaöğretim Kurumları Yönetmeliği (ölçme ve değerlendirme); performansa dayalı değerlendirme örneği';
  var SEVIYE = 'Çok iyi (4), İyi (3), Orta (2), Geliştirilmeli (1)';
  var IS_BASI = 'İş sağlığı ve güvenliği önlemlerini aldı';
  var IS_SONU = ['İşi süresinde tamamladı', 'Çalışma alanını temizledi'];
  var URUN = ['Ürün işlevini eksiksiz yerine getiriyor', 'Ölçü ve toleranslara uygun', 'Yüzey kalitesi ve işçilik özenli',
    'Görünüş ve estetik uygun', 'Ürün süresinde teslim edildi'];
  var VARSAYILAN = {
    pbo_dpa: ['Konuya ve amaca uygunluk', 'Bilgilerin doğruluğu', 'Planlama ve düzen', 'Sunum ve anlatım', 'Zamanı etkili kullanma'],
    pbo_kontrol: ['Gerekli araç-gereci hazırladı', 'İşlem sırasına uydu', 'Araç-gereci doğru kullandı', 'Ölçü ve kontrolleri yaptı', 'İşi istenen niteliğe ulaştırdı'],
    pbo_islem: ['Çalışma planını hazırladı', 'Araç-gereci seçip hazırladı', 'İşlem basamaklarını sırasıyla uyguladı', 'Ölçü ve kontrolleri yaptı'],
    pbo_urun: ['Tasarıma / plana uygunluk', 'Malzemenin doğru seçimi', 'Uygulanan teknik'],
    pbo_gozlem: ['Çalışmaya istekle katıldı', 'Araç-gereci özenle kullandı', 'Arkadaşlarıyla iş birliği yaptı', 'Güvenlik kurallarına uydu', 'Sorumluluğunu zamanında yerine getirdi'],
    pbo_oz: ['Çalışmamı planlayarak başladım', 'Gerekli bilgiyi araştırdım', 'Zamanımı iyi kullandım', 'Güçlükle karşılaşınca çözüm aradım', 'Ortaya çıkan üründen memnunum'],
    pbo_akran: ['Göreve katkı sağladı', 'Fikirlerini paylaştı', 'Arkadaşlarını dinledi', 'Sorumluluğunu zamanında yerine getirdi']
  };

  function str(v) { return T.deger(v).trim(); }

  // Outcomes of the course and class in the curriculum list, first 8; units whose title holds the
  // typed unit text are preferred when any does.
  function mufredatOlcutleri(liste, ders, sinif, unite) {
    if (!Array.isArray(liste) || !ders || typeof MUF === 'undefined') return [];
    var s = (/\d+/.exec(sinif) || [''])[0];
    var e = MUF.bul(liste, ders, s);
    var un = e && Array.isArray(e.un) ? e.un.filter(function (u) { return u && typeof u === 'object'; }) : [];
    var u = T.norm(unite).trim();
    if (u) {
      var uyan = un.filter(function (x) { return T.norm(T.deger(x.a)).indexOf(u) >= 0; });
      if (uyan.length) un = uyan;
    }
    var out = [];
    un.forEach(function (x) {
      (Array.isArray(x.o) ? x.o : []).forEach(function (o) {
        var m = Array.isArray(o) ? str(o[1]) : str(o);
        if (m && out.length < 8) out.push(m);
      });
    });
    return out;
  }

  function olcutler(id, f, mufredat) {
    var l = T.lines(f.olcutler);
    if (l.length) return l;
    var liste = mufredat !== undefined ? mufredat : (typeof TYMMK !== 'undefined' && TYMMK ? TYMMK.liste : null);
    l = mufredatOlcutleri(liste, T.al(f, 'ders'), T.al(f, 'sinif'), T.al(f, 'unite'));
    return l.length ? l : VARSAYILAN[id].slice();
  }

  // Points of the process steps: ⌊100 / n⌋ each, the last step the remainder to 100.
  function islemPuanlari(n) {
    if (!(n > 0)) return [];
    var p = Math.floor(100 / n), out = [];
    for (var i = 0; i < n; i++) out.push(i === n - 1 ? 100 - p * (n - 1) : p);
    return out;
  }
  function islemAdimlari(ol) { return [IS_BASI].concat(ol, IS_SONU); }
  function urunOlcutleri(ol) { return ol.concat(URUN); }

  function seviyeler(f) {
    var l = (T.al(f, 'seviyeler') || SEVIYE).split(',').map(function (x) { return x.trim(); }).filter(Boolean);
    return l.length ? l : SEVIYE.split(', ');
  }

  function ust(p, f, ad) {
    var b = T.baslikBlok(p, S.baslik(f, ad));
    b.push({ t: 'kv', rows: [['Ders', T.al(f, 'ders') || T.al(p, 'brans') || T.NOKTA], ['Sınıf / şube', T.al(f, 'sinif') || T.NOKTA],
      ['Öğrenme birimi / ünite', T.al(f, 'unite') || T.NOKTA], ['Etkinlik / görev', T.al(f, 'etkinlik') || T.NOKTA],
      ['Öğrencinin adı soyadı, no', T.CIZGI], ['Tarih', T.trDate(T.al(f, 'tarih'))]] });
    return b;
  }
  function son(p, f, b) {
    b.push(T.ogrImza(p, T.al(f, 'ders') || undefined));
    return b;
  }
  function bosSutun(n) { var a = []; for (var i = 0; i < n; i++) a.push(''); return a; }

  var ORTAK = [
    { k: 'ders', l: 'Ders', ph: '(boşsa branşınız)' }, { k: 'sinif', l: 'Sınıf / şube', ph: '10/A' },
    { k: 'unite', l: 'Öğrenme birimi / ünite' }, { k: 'etkinlik', l: 'Etkinlik / görev' },
    { k: 'olcutler', l: 'Ölçütler (boşsa programdaki ilk kazanımlar)', type: 'list', add: '+ Ölçüt ekle' }
  ];
  function alanlar(ek) { return ORTAK.concat(ek || [], [T.ALAN.tarih]); }

  var BUILD = {
    pbo_dpa: function (p, f) {
      var ol = olcutler('pbo_dpa', f), sv = seviyeler(f);
      var b = ust(p, f, 'PBÖ DERECELİ PUANLAMA ANAHTARI (RUBRİK)');
      b.push({ t: 'table', head: ['Ölçüt'].concat(sv, ['Puan']), rows: ol.map(function (o) { return [o].concat(bosSutun(sv.length + 1)); }), small: true });
      b.push({ t: 'kv', rows: [['Toplam puan', '……… / ' + ol.length * 4]] });
      b.push({ t: 'note', x: 'Her ölçüt için öğrencinin ulaştığı düzey işaretlenir; düzey puanları toplanır.' });
      return son(p, f, b);
    },
    pbo_kontrol: function (p, f) {
      var ol = olcutler('pbo_kontrol', f);
      var b = ust(p, f, 'PBÖ KONTROL LİSTESİ');
      b.push({ t: 'table', head: ['S.No', 'Davranış / ölçüt', 'Evet', 'Hayır'], rows: ol.map(function (o, i) { return [String(i + 1), o, '', '']; }) });
      b.push({ t: 'note', x: 'Gözlenen her davranış için "Evet" ya da "Hayır" sütunu işaretlenir.' });
      return son(p, f, b);
    },
    pbo_islem: function (p, f) {
      var adim = islemAdimlari(olcutler('pbo_islem', f)), puan = islemPuanlari(adim.length);
      var b = ust(p, f, 'PBÖ İŞLEM BASAMAKLARI DEĞERLENDİRME FORMU');
      b.push({ t: 'table', head: ['S.No', 'İşlem basamağı', 'Puan', 'Aldığı puan'], rows: adim.map(function (a, i) { return [String(i + 1), a, String(puan[i]), '']; }) });
      b.push({ t: 'kv', rows: [['Toplam', '……… / 100']] });
      return son(p, f, b);
    },
    pbo_urun: function (p, f) {
      var ol = urunOlcutleri(olcutler('pbo_urun', f)), puan = Math.round(100 / ol.length);
      var b = ust(p, f, 'PBÖ ÜRÜN DEĞERLENDİRME FORMU');
      b.push({ t: 'table', head: ['S.No', 'Ölçüt', 'Puan', 'Aldığı puan'], rows: ol.map(function (o, i) { return [String(i + 1), o, String(puan), '']; }) });
      b.push({ t: 'kv', rows: [['Toplam', '……… / ' + puan * ol.length]] });
      return son(p, f, b);
    },
    pbo_gozlem: function (p, f) {
      var ol = olcutler('pbo_gozlem', f);
      var b = ust(p, f, 'PBÖ GÖZLEM FORMU');
      b.push({ t: 'table', head: ['S.No', 'Gözlenecek davranış', 'Her zaman', 'Bazen', 'Hiçbir zaman'], rows: ol.map(function (o, i) { return [String(i + 1), o, '', '', '']; }) });
      b.push({ t: 'p', x: 'Öğretmenin notları: ' + T.CIZGI + T.CIZGI });
      return son(p, f, b);
    },
    pbo_oz: function (p, f) {
      var ol = olcutler('pbo_oz', f);
      var b = ust(p, f, 'PBÖ ÖZ DEĞERLENDİRME FORMU');
      b.push({ t: 'table', head: ['S.No', 'İfade', 'Katılıyorum', 'Kısmen', 'Katılmıyorum'], rows: ol.map(function (o, i) { return [String(i + 1), o, '', '', '']; }) });
      b.push({ t: 'p', x: 'Bu çalışmada en çok öğrendiğim: ' + T.CIZGI + T.CIZGI });
      b.push({ t: 'p', x: 'Bir dahaki çalışmada daha iyi yapabileceğim: ' + T.CIZGI + T.CIZGI });
      return b;
    },
    pbo_akran: function (p, f) {
      var ol = olcutler('pbo_akran', f).slice(0, 6);
      var uye = T.lines(f.uyeler);
      if (!uye.length) uye = ['', '', '', ''];
      var b = ust(p, f, 'PBÖ AKRAN (GRUP) DEĞERLENDİRME FORMU');
      b.push({ t: 'kv', rows: [['Grup', T.al(f, 'grup') || T.NOKTA]] });
      b.push({ t: 'table', head: ['Grup üyesi'].concat(ol, ['Toplam']), rows: uye.map(function (u) { return [u].concat(bosSutun(ol.length + 1)); }), small: true });
      b.push({ t: 'note', x: 'Her ölçüt 1 (geliştirilmeli) ile 4 (çok iyi) arasında puanlanır; kendinizi değerlendirmeyin.' });
      return b;
    }
  };

  var BASLIK = {
    pbo_dpa: ['PBÖ – Dereceli Puanlama Anahtarı (rubrik)', [{ k: 'seviyeler', l: 'Düzeyler (virgülle)', ph: SEVIYE }]],
    pbo_kontrol: ['PBÖ – Kontrol Listesi (Evet/Hayır)'],
    pbo_islem: ['PBÖ – İşlem Basamakları Değerlendirme Formu'],
    pbo_urun: ['PBÖ – Ürün Değerlendirme Formu'],
    pbo_gozlem: ['PBÖ – Gözlem Formu'],
    pbo_oz: ['PBÖ – Öz Değerlendirme Formu'],
    pbo_akran: ['PBÖ – Akran (Grup) Değerlendirme Formu', [{ k: 'grup', l: 'Grup adı' },
      { k: 'uyeler', l: 'Grup üyeleri (her satıra bir)', type: 'list', add: '+ Üye ekle' }]]
  };

  function kaydet() {
    Object.keys(BASLIK).forEach(function (id) {
      if (T.get(id)) return;
      T.ekle({ id: id, kat: KAT, baslik: BASLIK[id][0], kaynak: KAYNAK, alan: alanlar(BASLIK[id][1]), build: function (p, f) {
        return BUILD[id](p || {}, f || {});
      } });
    });
  }

  E.PBO_IDLER = Object.keys(BASLIK);
  E.pbo = { olcutler: olcutler, mufredatOlcutleri: mufredatOlcutleri, islemPuanlari: islemPuanlari, islemAdimlari: islemAdimlari,
    urunOlcutleri: urunOlcutleri, seviyeler: seviyeler };
  E.kaydet('pbo-sablon', kaydet);
  return E;
})(EK20);
