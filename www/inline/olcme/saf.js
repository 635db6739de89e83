  // ---- Pure part of the measurement library: text matching, results, outline, status line. ----
  // Never touches the page or storage; published as TALA_OLCME_KUTUPHANE.saf for the tests.

  var DUR = ['ve', 'ile', 'bir', 'bu', 'da', 'de', 'icin', 'olan', 'gibi', 'ya', 'veya', 'ki'];
  var VARSAYILAN_SURUM = 'odsgm-2026-11-v1';
  var HEDEF_KITAP = 36;
  var ORNEK_DURUM = 'Örnek içerik yüklü; ODSGM kılavuzları yıllık veri güncellemesiyle gelir.';

  function yazi(v) { return v == null ? '' : String(v); }
  function nfc(s) { s = yazi(s); return typeof s.normalize === 'function' ? s.normalize('NFC') : s; }
  function kucukTR(s) {
    var T = typeof TALA !== 'undefined' ? TALA : null;
    return T && typeof T.kucuk === 'function' ? T.kucuk(s) : yazi(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase();
  }

  // Turkish lower case, marks dropped, "ı" → "i". Text is taken NFC first, so a position in the
  // result is the same position in the NFC text (a decomposed page would otherwise drift).
  function norm(s) {
    return kucukTR(nfc(s)).normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ı/g, 'i');
  }

  // Words of a query: longer than one letter, no stop words, each once.
  function anahtarlar(q) {
    var gorulen = {};
    return norm(q).split(/[^a-z0-9]+/).filter(function (w) {
      if (w.length < 2 || DUR.indexOf(w) >= 0 || gorulen[w]) return false;
      gorulen[w] = 1;
      return true;
    });
  }

  // How many of the keywords occur in an already normalised text.
  function puan(normMetin, kelimeler) {
    var n = 0;
    for (var i = 0; i < kelimeler.length; i++) if (normMetin.indexOf(kelimeler[i]) >= 0) n++;
    return n;
  }

  // Excerpt around the first keyword's first occurrence, else the start of the page.
  function alinti(metin, kelimeler) {
    var t = nfc(metin);
    var k = kelimeler && kelimeler[0];
    var i = k ? norm(t).indexOf(k) : -1;
    if (i < 0) return t.length > 280 ? t.slice(0, 280) + '…' : t;
    var bas = Math.max(0, i - 80), son = Math.min(t.length, i + k.length + 160);
    return (bas > 0 ? '…' : '') + t.slice(bas, son) + (son < t.length ? '…' : '');
  }

  // One collator for all comparisons: localeCompare with a locale builds one per call.
  var TR_SIRA = typeof Intl !== 'undefined' ? new Intl.Collator('tr') : null;
  function trKarsilastir(a, b) { return TR_SIRA ? TR_SIRA.compare(yazi(a), yazi(b)) : yazi(a).localeCompare(yazi(b), 'tr'); }

  // Search over stored books and pages: {hata} or {sonuclar: [{kitap, sayfa, puan}], kelimeler}.
  function ara(kitaplar, sayfalar, sorgu, sinif) {
    var kel = anahtarlar(sorgu);
    if (!kel.length) return { hata: 'Aramak için bir sözcük yazın.' };
    var kitapMap = {};
    (kitaplar || []).forEach(function (b) { if (b && b.id != null) kitapMap[b.id] = b; });
    var sonuc = [];
    (sayfalar || []).forEach(function (s) {
      var b = s && kitapMap[s.bookId];
      if (!b) return;
      if (sinif && yazi(b.grade) !== yazi(sinif)) return;
      var p = puan(s.norm || norm(s.text), kel);
      if (p > 0) sonuc.push({ kitap: b, sayfa: s, puan: p });
    });
    sonuc.sort(function (a, b) {
      return b.puan - a.puan || trKarsilastir(a.kitap.title, b.kitap.title) || (a.sayfa.page - b.sayfa.page);
    });
    return { sonuclar: sonuc, kelimeler: kel };
  }

  function kitapSatiri(b) {
    var ders = yazi(b.course).trim() || 'Ders belirtilmedi';
    var on = yazi(b.grade).trim() ? b.grade + '. sınıf · ' : '';
    return on + ders + ' · ' + (b.pageCount || 0) + ' sayfa · ' + (b.indexedPages || 0) + ' metin sayfası';
  }

  function hazirMi(b) { return !!b && (b.preload === true || yazi(b.id).indexOf('odsgm_') === 0); }
  function ornekMi(b) { return !!b && (b.ornek === true || yazi(b.id).indexOf('ornek_') === 0); }

  function kitapSirala(kitaplar) {
    return (kitaplar || []).slice().sort(function (a, b) {
      return yazi(a.grade).localeCompare(yazi(b.grade), 'tr', { numeric: true }) ||
        trKarsilastir(a.course, b.course) || trKarsilastir(a.title, b.title);
    });
  }

  // Status line of the library and the fill of its bar (per cent).
  function durum(kitaplar, hedef, ornek) {
    var T = hedef > 0 ? hedef : HEDEF_KITAP;
    var hazir = 0, ek = 0;
    (kitaplar || []).forEach(function (b) { if (hazirMi(b)) hazir++; else ek++; });
    var yuzde = Math.min(100, hazir / T * 100);
    if (ornek) {
      return { metin: (ek ? (hazir + ek) + ' kitap kayıtlı: ' + ek + ' ek yükleme. ' : '') + ORNEK_DURUM, yuzde: yuzde };
    }
    if (ek) return { metin: (hazir + ek) + ' kitap kayıtlı: ' + hazir + ' / ' + T + ' ODSGM kılavuzu + ' + ek + ' ek yükleme', yuzde: yuzde };
    var m = hazir + ' / ' + T + ' ODSGM kılavuzu hazır yüklü';
    m += hazir < T ? ' (' + (T - hazir) + ' eksik veya silindi). Ek PDF isteğe bağlı.' : '. Ek PDF isteğe bağlı.';
    return { metin: m, yuzde: yuzde };
  }

  // Records of a shipped set: books not removed by the user, pages with a number and text (NFC).
  function tohumKayitlari(veri, kaldirilan) {
    var surum = yazi(veri && veri.seedVersion) || VARSAYILAN_SURUM;
    var ornek = !!(veri && veri.ornek);
    var at = {};
    (kaldirilan || []).forEach(function (id) { at[id] = 1; });
    var kitaplar = [], sayfalar = [];
    ((veri && veri.books) || []).forEach(function (b) {
      if (!b || typeof b.id !== 'string' || at[b.id]) return;
      var k = {
        id: b.id, title: yazi(b.title), fileName: yazi(b.fileName), grade: yazi(b.grade), course: yazi(b.course),
        pageCount: +b.pageCount || 0, indexedPages: +b.indexedPages || 0, addedAt: '2026-11-24T00:00:00.000Z',
        status: yazi(b.status) || 'indexed', url: yazi(b.url), source: ornek ? 'ornek' : 'odsgm-preload',
        seedVersion: surum, preload: true, summary: b.summary && typeof b.summary === 'object' ? b.summary : null
      };
      if (ornek || b.ornek === true) k.ornek = true;
      kitaplar.push(k);
      (Array.isArray(b.pages) ? b.pages : []).forEach(function (p) {
        var t = p && nfc(p.t);
        if (!p || !(p.p > 0) || !t) return;
        sayfalar.push({ id: b.id + ':' + p.p, bookId: b.id, page: p.p, text: t });
      });
    });
    return { surum: surum, ornek: ornek, kitaplar: kitaplar, sayfalar: sayfalar };
  }

  // A set from the data service: its shape and the counts it declares must hold.
  function setDogrula(veri) {
    if (!veri || typeof veri !== 'object' || !Array.isArray(veri.books) || !veri.books.length) return 'biçim';
    if (typeof veri.seedVersion !== 'string' || !veri.seedVersion) return 'sürüm';
    var sayfa = 0, kimlik = {};
    for (var i = 0; i < veri.books.length; i++) {
      var b = veri.books[i];
      if (!b || typeof b.id !== 'string' || !/^odsgm_[a-z0-9_]+$/.test(b.id) || kimlik[b.id]) return 'kitap';
      kimlik[b.id] = 1;
      if (!Array.isArray(b.pages) || b.pages.length !== b.indexedPages) return 'sayfa sayısı';
      for (var j = 0; j < b.pages.length; j++) {
        var p = b.pages[j];
        if (!p || typeof p.p !== 'number' || typeof p.t !== 'string') return 'sayfa';
      }
      sayfa += b.pages.length;
    }
    if (veri.bookCount !== veri.books.length || veri.indexedPages !== sayfa) return 'sayılar';
    return '';
  }

  // ---- Outline ----

  var TURLER = ['Etkinlik', 'Açık uçlu ölçme aracı', 'Dereceli puanlama anahtarı', 'Öz değerlendirme formu',
    'Akran değerlendirme formu', 'Geri bildirim örneği', 'Destekleme ve zenginleştirme'];

  function govde(tur, konu) {
    var k = '“' + konu + '”';
    switch (tur) {
      case 'Etkinlik': return [
        '1. Amaç', 'Öğrenciler ' + k + ' konusunda öğrendiklerini bir görev içinde kullanır ve düşüncelerini görünür kılar.',
        '2. Süre ve materyal', 'Süre: … ders saati. Materyal: …',
        '3. Uygulama adımları',
        'a) Giriş: ' + k + ' ile ilgili günlük hayattan bir soru sorulur, ön bilgiler not edilir.',
        'b) Keşif: Öğrenciler küçük gruplarda gözlem veya deneme yapar, bulgularını kaydeder.',
        'c) Açıklama: Gruplar bulgularını paylaşır; öğretmen kavramları netleştirir.',
        'ç) Transfer: Öğrenciler öğrendiklerini yeni bir duruma uygular.',
        '4. Değerlendirme', 'Ürün veya sunum kısa bir dereceli puanlama anahtarıyla değerlendirilir; her öğrenciye yazılı geri bildirim verilir.',
        '5. Uyarlama', 'Destek: Adımlar parçalara bölünür, örnek çözüm gösterilir. Zenginleştirme: Öğrenciden kendi sorusunu kurması istenir.'
      ];
      case 'Açık uçlu ölçme aracı': return [
        'Yönerge: Soruları kendi cümlelerinizle, gerekçeleriyle cevaplayınız.',
        '1. ' + k + ' kavramını bir örnekle açıklayınız. (… puan)',
        '2. ' + k + ' ile ilgili verilen durumu inceleyiniz ve öğrendiklerinizi bu duruma uygulayınız. (… puan)',
        '3. ' + k + ' hakkında ileri sürülen bir iddiayı değerlendiriniz; katılıp katılmadığınızı gerekçelendiriniz. (… puan)',
        'CEVAP ANAHTARI ÖLÇÜTLERİ',
        'Tam puan: Kavram doğru, örnek uygun, gerekçe açık ve tutarlı.',
        'Kısmi puan: Kavram büyük ölçüde doğru, gerekçe eksik veya örnek yetersiz.',
        'Puan verilmez: Cevap yok veya konuyla ilgisiz.',
        'Not: Her sorunun yanına ölçtüğü öğrenme çıktısını yazınız.'
      ];
      case 'Dereceli puanlama anahtarı': return [
        'Görev: ' + k + ' konusunda hazırlanan ürün veya performans.',
        'Düzeyler: Başlangıç (1) · Gelişmekte (2) · Yeterli (3) · İleri (4)',
        'Kavramsal doğruluk: (1) kavramlar hatalı · (2) kısmen doğru · (3) doğru · (4) doğru ve ilişkilendirilmiş',
        'Süreç / yöntem: (1) adımlar izlenmemiş · (2) adımların bir kısmı izlenmiş · (3) adımlar izlenmiş · (4) adımlar gerekçeleriyle izlenmiş',
        'Gerekçelendirme / kanıt: (1) gerekçe yok · (2) zayıf gerekçe · (3) uygun kanıt · (4) çok yönlü kanıt',
        'İletişim / sunum: (1) anlaşılmıyor · (2) kısmen anlaşılır · (3) açık · (4) açık, düzenli ve etkili',
        'Toplam: … / 16  (100 üzerinden puana çevirmek için ×6,25)'
      ];
      case 'Öz değerlendirme formu':
      case 'Akran değerlendirme formu':
        var oz = tur === 'Öz değerlendirme formu';
        var c = oz ? ['Kavramı açıklayabiliyorum.', 'Öğrendiklerimi yeni bir duruma uygulayabiliyorum.',
          'Düşüncelerimi gerekçeleriyle destekliyorum.', 'Çalışmamı zamanında bitirdim.', 'Aldığım geri bildirimi kullandım.']
          : ['Arkadaşım kavramı açıklayabiliyor.', 'Arkadaşım öğrendiklerini yeni bir duruma uygulayabiliyor.',
            'Arkadaşım düşüncelerini gerekçeleriyle destekliyor.', 'Arkadaşım çalışmasını zamanında bitirdi.', 'Arkadaşım aldığı geri bildirimi kullandı.'];
        return [oz ? 'Öğrencinin adı soyadı: …' : 'Değerlendiren: …   Değerlendirilen: …',
          'Konu: ' + k, 'Cevaplar: Evet / Kısmen / Henüz değil']
          .concat(c.map(function (x, i) { return (i + 1) + '. ' + x + '  ( ) Evet  ( ) Kısmen  ( ) Henüz değil'; }))
          .concat([oz ? 'En iyi yaptığım: …' : 'Arkadaşımın en iyi yaptığı: …', oz ? 'Bir sonraki adımım: …' : 'Arkadaşıma önerim: …']);
      case 'Geri bildirim örneği': return [
        'Kural: 1) Neyi iyi yaptı? 2) Neyi geliştirmeli? 3) Bir sonraki adım ne?',
        'Yeterli düzey: “' + konu + ' konusunu doğru açıkladın. Örneğini biraz daha ayrıntılandırırsan açıklaman güçlenir.”',
        'Gelişmekte düzey: “Kavramın bir kısmını doğru kullandın. Tanımı yeniden okuyup bir örnekle eşleştirmeyi dene.”',
        'İleri düzey: “Gerekçelerin güçlü. Şimdi bu bilgiyi farklı bir durumda nasıl kullanacağını göster.”',
        'İpucu: Geri bildirimi çalışmadan hemen sonra, kısa ve öğrencinin anlayacağı dille verin.'
      ];
      case 'Destekleme ve zenginleştirme': return [
        'DESTEKLEME',
        '- ' + k + ' için temel kavramları somut örneklerle yeniden ele alın.',
        '- Görevi küçük adımlara bölün ve her adımı kontrol edin.',
        '- Akran eşleştirmesiyle birlikte çalışma fırsatı verin.',
        '- Kısa tekrar soruları ile ilerlemeyi izleyin.',
        'ZENGİNLEŞTİRME',
        '- Öğrenciden ' + k + ' ile ilgili kendi problemini kurmasını isteyin.',
        '- Konuyu başka bir dersle ilişkilendiren küçük bir araştırma verin.',
        '- Öğrencinin çalışmasını sınıfa sunmasını sağlayın.',
        'İzleme: Her öğrencinin ilerlemesini kısa notlarla kaydedin.'
      ];
      default: return ['Öğrencilerin ' + k + ' konusundaki öğrenmesini görünür kılacak bir çalışma planlayın.'];
    }
  }

  // Outline text for class, course, topic and type; sources are the best 8 matching pages.
  function taslak(girdi, kitaplar, sayfalar) {
    var sinif = yazi(girdi.sinif).trim(), ders = yazi(girdi.ders).trim(), konu = yazi(girdi.konu).trim();
    if (!sinif || !ders || !konu) return { hata: 'Sınıf, ders ve konu alanlarını doldurun.' };
    var tur = yazi(girdi.tur) || TURLER[0];
    var kel = anahtarlar(konu), esik = Math.min(2, kel.length), nd = norm(ders);
    var kitapMap = {};
    (kitaplar || []).forEach(function (b) {
      if (!b || yazi(b.grade) !== sinif) return;
      var bd = norm(b.course);
      if (bd && bd.indexOf(nd) < 0 && nd.indexOf(bd) < 0) return;
      kitapMap[b.id] = b;
    });
    var aday = [];
    (sayfalar || []).forEach(function (s, i) {
      var b = s && kitapMap[s.bookId];
      if (!b) return;
      var p = puan(s.norm || norm(s.text), kel);
      if (p > 0 && p >= esik) aday.push({ kitap: b, sayfa: s, puan: p, i: i });
    });
    aday.sort(function (a, b) { return b.puan - a.puan || a.i - b.i; });
    aday = aday.slice(0, 8);
    var satir = ['ÖĞRETMEN TASLAĞI · ' + tur, sinif + '. sınıf · ' + ders, 'Konu / öğrenme çıktısı: ' + konu, '']
      .concat(govde(tur, konu)).concat(['', 'KAYNAK DURUMU']);
    if (aday.length) {
      satir.push('Kılavuzlarda eşleşen sayfalar:');
      aday.forEach(function (a) {
        var t = nfc(a.sayfa.text);
        satir.push('- ' + a.kitap.title + ' (' + a.kitap.grade + '. sınıf, ' + (yazi(a.kitap.course) || 'ders belirtilmedi') +
          '), s. ' + a.sayfa.page + ': ' + (t.length > 360 ? t.slice(0, 360) + '…' : t));
      });
    } else {
      satir.push('Kılavuzlarda doğrudan eşleşen bir sayfa bulunamadı; yukarıdaki metin genel bir öğretmen taslağıdır, kılavuz içeriği değildir.');
    }
    satir.push('', 'Not: Bu taslağı öğretmen gözden geçirmelidir; öğrenme çıktılarını, ölçütleri ve puanlamayı güncel öğretim programına göre doğrulayın.');
    return { metin: satir.join('\n'), eslesme: aday.length };
  }
