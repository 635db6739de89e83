// Written exam papers from the curriculum and the assessment forms of practical courses (YK):
// question patterns, the outline, points, the paper, its answer key, the two forms and the shape
// checks of the stored states. Pure: TALA and MUF are read when a function runs.
var YK = (function () {
  'use strict';

  var NOKTA = '……', CIZGI = '……………………';
  var TURLER = {
    acik: ['Açık uçlu (bağlam temelli)', 'Günlük hayattan şu durumu okuyunuz: [durumu yazınız]. Bu durumu «{c}» açısından değerlendiriniz; görüşünüzü en az iki gerekçeyle açıklayınız.'],
    kisa: ['Kısa cevaplı', '«{c}» ile ilgili [soru kökünü yazınız] sorusunu bir ya da iki cümleyle cevaplayınız.'],
    dy: ['Doğru-yanlış (gerekçeli)', '«{c}» ile ilgili aşağıdaki ifadelerin başına doğruysa D, yanlışsa Y yazınız; yanlış olanların doğrusunu yazınız.\n( ) [1. ifade]\n( ) [2. ifade]\n( ) [3. ifade]'],
    esle: ['Eşleştirme', '«{c}» ile ilgili aşağıdaki üç kavramı açıklamalarıyla eşleştiriniz.\n1. [kavram]  2. [kavram]  3. [kavram]\na) [açıklama]  b) [açıklama]  c) [açıklama]'],
    coktan: ['Çoktan seçmeli', '«{c}» ile ilgili [soru kökünü yazınız]\nA) [seçenek]  B) [seçenek]  C) [seçenek]  D) [seçenek]'],
    yorum: ['Tablo / grafik / görsel yorumlama', 'Aşağıda verilen [tablo / grafik / görsel] verilerinden «{c}» ile ilgili hangi sonuca ulaşırsınız? Çıkarımınızı verilerle gerekçelendiriniz.'],
    uret: ['Ürün / çözüm üretme', '«{c}» kazanımını kullanarak [problem durumunu yazınız] için yeni bir çözüm geliştiriniz ve çözümünüzün adımlarını yazınız.']
  };
  var DONGU_ILK = ['kisa', 'dy', 'esle', 'acik', 'coktan'];
  var DONGU = ['acik', 'kisa', 'yorum', 'dy', 'coktan', 'esle', 'uret'];
  var UYGULAMALI = ['Beden Eğitimi', 'Müzik', 'Görsel Sanatlar'];
  var YONERGE = 'Soruları dikkatlice okuyunuz. Cevaplarınızı gerekçeleriyle, okunaklı biçimde yazınız. Her sorunun puanı yanında belirtilmiştir.';

  function str(v) { return v == null ? '' : (typeof v === 'string' ? v : (typeof v === 'number' && isFinite(v) ? String(v) : '')); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kayitMi(x) { return !!x && typeof x === 'object' && !Array.isArray(x); }
  function sayi(v, d) { var n = Number(v); return isFinite(n) ? n : d; }

  function soruSayisi(n) {
    n = Math.floor(sayi(n, 10));
    if (!n) n = 10;
    return Math.max(1, Math.min(25, n));
  }

  // Grade number of a grade text ("9", "9. Sınıf"), NaN for "Hazırlık" and the like.
  function sinifNo(s) { var m = /^\s*(\d{1,2})/.exec(str(s)); return m ? Number(m[1]) : NaN; }
  function kademe(s) {
    var n = sinifNo(s);
    if (n >= 1 && n <= 4) return 'ilk';
    if (n >= 5 && n <= 8) return 'orta';
    return 'lise';
  }
  function sinifYazi(s) { return /^\d{1,2}$/.test(str(s).trim()) ? str(s).trim() + '. Sınıf' : str(s).trim(); }

  // The outcome without a leading code ("F.8.1.1." …), at most 110 characters.
  function kisalt(c) {
    var s = str(c).replace(/\s+/g, ' ').trim().replace(/^[A-ZÇĞİÖŞÜ]{0,4}\.?\d+(?:\.[A-Z]{0,2}\d+)*\.?\s+/, '');
    return s.length > 110 ? s.slice(0, 107) + '…' : s;
  }
  function soruMetni(tur, cikti) {
    var k = kisalt(cikti);
    return TURLER[tur][1].replace('«{c}»', k ? '«' + k + '»' : '[öğrenme çıktısı]');
  }

  // Points ⌊100 / n⌋, the first remainder questions one more.
  function puanlar(n) {
    var t = Math.floor(100 / n), r = 100 - n * t, out = [];
    for (var i = 0; i < n; i++) out.push(t + (i < r ? 1 : 0));
    return out;
  }
  function esitDagit(sorular) {
    var p = sorular.length ? puanlar(sorular.length) : [];
    sorular.forEach(function (q, i) { q.puan = p[i]; });
    return sorular;
  }
  function toplam(liste) { return dizi(liste).reduce(function (a, q) { return a + (q && isFinite(Number(q.puan)) ? Number(q.puan) : 0); }, 0); }

  // units: [{a, o: [[code, text]]}] of the course; st: the state (uniteler, n, sinif).
  // Returns {uniteler, sorular}.
  function taslak(st, units) {
    units = dizi(units);
    var sec = dizi(st.uniteler).filter(function (i) { return Number.isInteger(i) && i >= 0 && i < units.length; });
    if (!sec.length && units.length) {
      var yari = Math.max(1, Math.ceil(units.length / 2));
      for (var k = 0; k < yari; k++) sec.push(k);
    }
    sec = sec.slice().sort(function (a, b) { return a - b; });
    var havuz = [];
    sec.forEach(function (i) {
      dizi(units[i] && units[i].o).forEach(function (o) {
        var x = Array.isArray(o) ? (str(o[0]) + ' ' + str(o[1])).trim() : str(o).trim();
        if (x) havuz.push(x);
      });
    });
    var n = soruSayisi(st.n);
    var dongu = kademe(st.sinif) === 'ilk' ? DONGU_ILK : DONGU;
    var p = puanlar(n), sorular = [];
    for (var i = 0; i < n; i++) {
      var cikti = havuz.length ? havuz[Math.floor(i * havuz.length / n)] : '';
      var tur = dongu[i % dongu.length];
      sorular.push({ tur: TURLER[tur][0], cikti: cikti, metin: soruMetni(tur, cikti), cevap: '', puan: p[i] });
    }
    return { uniteler: sec, sorular: sorular };
  }

  function yeniSoru() { return { tur: TURLER.acik[0], cikti: '', metin: '', cevap: '', puan: 0 }; }

  function varsayilan() {
    return { ders: '', sinif: '', no: 1, n: 10, uniteler: [], sorular: [], sure: '40 dakika', yonerge: '', alan: '', yaziliMod: 0, kademe: '' };
  }
  // A stored exam state, or the default when the value has the wrong shape; fields are coerced.
  function oku(v) {
    var d = varsayilan();
    if (!kayitMi(v)) return d;
    if (typeof v.ders === 'string') d.ders = v.ders;
    if (typeof v.sinif === 'string') d.sinif = v.sinif;
    var no = Math.floor(sayi(v.no, 1));
    d.no = no >= 1 && no <= 3 ? no : 1;
    d.n = soruSayisi(v.n);
    d.uniteler = dizi(v.uniteler).filter(function (i) { return Number.isInteger(i) && i >= 0; });
    d.sorular = dizi(v.sorular).filter(kayitMi).map(function (q) {
      return { tur: str(q.tur), cikti: str(q.cikti), metin: str(q.metin), cevap: str(q.cevap), puan: sayi(q.puan, 0) };
    });
    if (typeof v.sure === 'string') d.sure = v.sure;
    if (typeof v.yonerge === 'string') d.yonerge = v.yonerge;
    if (typeof v.alan === 'string') d.alan = v.alan;
    d.yaziliMod = v.yaziliMod === 1 ? 1 : 0;
    if (v.kademe === 'ilk' || v.kademe === 'orta' || v.kademe === 'lise') d.kademe = v.kademe;
    return d;
  }

  function ust(p) { return TALA.resmiUst(p || {}); }
  function al(p, k) { return p && typeof p === 'object' ? str(p[k]).trim() : ''; }
  function donem(g) { return TALA.donem(g); }

  function baslik(st, son, g) {
    return TALA.U(TALA.egitimYili(g) + ' EĞİTİM-ÖĞRETİM YILI ' + donem(g) + ' ' + st.ders + ' DERSİ ' + sinifYazi(st.sinif) + ' ' + son);
  }

  function kagit(st, p, g) {
    var b = ust(p);
    b.push({ t: 'h1', x: baslik(st, st.no + '. YAZILI SINAVI', g) });
    b.push({ t: 'kv', rows: [['Adı Soyadı', ''], ['Sınıf / No', ''], ['Süre', st.sure || NOKTA], ['Tarih', '……/……/20……']] });
    b.push({ t: 'note', x: st.yonerge.trim() || YONERGE });
    st.sorular.forEach(function (q, i) {
      b.push({ t: 'p', x: (i + 1) + ') ' + q.metin + '   (' + q.puan + ' puan)' });
      b.push({ t: 'p', x: '' });
    });
    b.push({ t: 'sign', names: [(al(p, 'ad') || CIZGI) + '\n' + (st.ders ? st.ders + ' Öğretmeni' : 'Öğretmen')] });
    return b;
  }

  function anahtar(st, p, g) {
    var b = ust(p);
    b.push({ t: 'h1', x: baslik(st, st.no + '. YAZILI SINAV CEVAP ANAHTARI', g) });
    b.push({ t: 'table', head: ['Soru', 'Öğrenme çıktısı', 'Ölçme aracı', 'Puan', 'Cevap / ölçüt'], rows: st.sorular.map(function (q, i) {
      return [String(i + 1), q.cikti || NOKTA, q.tur || NOKTA, String(q.puan), q.cevap.trim() || NOKTA];
    }) });
    b.push({ t: 'p', x: 'Toplam: ' + toplam(st.sorular) + ' puan' });
    b.push({ t: 'sign', names: [(al(p, 'ad') || CIZGI) + '\n' + (st.ders ? st.ders + ' Öğretmeni' : 'Öğretmen')] });
    return b;
  }

  function guvenliAd(s) { return str(s).replace(/[^\wçğıöşüÇĞİÖŞÜâîûÂÎÛ.\-]+/g, '_').slice(0, 70) + '.docx'; }
  function kagitAdi(st) { return guvenliAd('Yazili_' + st.ders + '_' + st.sinif + '_' + st.no); }
  function anahtarAdi(st) { return guvenliAd('Cevap_Anahtari_' + st.ders + '_' + st.sinif + '_' + st.no); }

  // ---- practical courses and the assessment forms ----

  function uygulamaliMi(ders) {
    var d = str(ders).trim();
    return UYGULAMALI.some(function (x) { return d.indexOf(x) === 0; });
  }
  function dinMi(ders) { var d = TALA.kucuk(ders); return /kur.?an/.test(d) || d.indexOf('hitabet') >= 0; }

  var GENEL_UYG = ['Hazırlık ve güvenlik kurallarına uyma', 'Temel beceriyi doğru uygulama', 'Tekniği/yöntemi yerinde kullanma',
    'Yaratıcılık ve özgün ifade', 'İş birliği ve sorumluluk', 'Öz değerlendirme ve gelişim'];
  var KURAN = ['Harfleri mahrecine uygun okuma', 'Tecvid kurallarını uygulama', 'Akıcı ve doğru okuma', 'Ezber sureleri eksiksiz okuma',
    'Ses, vurgu ve tonlamayı yerinde kullanma', 'Okuma adabına uyma'];
  var HITABET = ['Konuyu ve amacı açıkça ortaya koyma', 'Metni plana uygun düzenleme', 'Türkçeyi doğru ve etkili kullanma',
    'Ses tonu, vurgu ve diksiyon', 'Beden dili ve göz teması', 'Süreyi etkili kullanma'];
  var PROJE = ['Konuyu ve amacı belirleme', 'Planlama ve zaman yönetimi', 'Araştırma ve kaynak kullanımı', 'Özgünlük ve yaratıcılık',
    'Ürünün niteliği', 'Sunum ve iletişim', 'Zamanında teslim'];

  function uygBaslik(ders, meslek) {
    if (!meslek) return 'Uygulama / performans değerlendirme formu';
    return dinMi(ders) ? 'Uygulama / sözlü değerlendirme formu' : 'Atölye uygulama değerlendirme ölçeği (işlem basamakları)';
  }

  // Criteria of a form; ciktilar: outcome texts of the course and grade; meslek: practical vocational course.
  function olcutler(tur, ders, meslek, ciktilar) {
    var c = dizi(ciktilar).slice(0, 4).map(kisalt);
    var l;
    if (tur === 'proje') l = PROJE.slice();
    else if (!meslek) l = GENEL_UYG.concat(c);
    else if (/kur.?an/.test(TALA.kucuk(ders))) l = KURAN.slice();
    else if (TALA.kucuk(ders).indexOf('hitabet') >= 0) l = HITABET.slice();
    else {
      l = ['İş sağlığı ve güvenliği önlemlerini alma', 'Araç, gereç ve malzemeyi hazırlama'];
      c.forEach(function (x, k) { l.push('İşlem basamağı ' + (k + 1) + ': ' + x); });
      l = l.concat(['İşin niteliği ve ölçülere uygunluğu', 'İşi süresinde tamamlama', 'Çalışma alanının düzeni ve temizliği']);
    }
    var p = puanlar(l.length);
    return l.map(function (x, i) { return { x: x, puan: p[i] }; });
  }

  function formOku(v) {
    if (!kayitMi(v)) return null;
    return {
      ders: str(v.ders), konu: str(v.konu), baslik: str(v.baslik),
      olcutler: dizi(v.olcutler).filter(kayitMi).map(function (o) { return { x: str(o.x), puan: sayi(o.puan, 0) }; })
    };
  }
  // Stored forms state: {uyg, proje}, each absent (null) when of the wrong shape.
  function formlarOku(v) {
    if (!kayitMi(v)) return { uyg: null, proje: null };
    return { uyg: formOku(v.uyg), proje: formOku(v.proje) };
  }
  // The forms for a course and grade: kept when they belong to it, else made anew.
  function formlarHazirla(fs, ders, sinif, meslek, ciktilar) {
    var kim = ders + ' ' + sinif;
    var out = { uyg: fs.uyg, proje: fs.proje };
    if (!out.uyg || out.uyg.ders !== kim) out.uyg = { ders: kim, konu: '', baslik: uygBaslik(ders, meslek), olcutler: olcutler('uyg', ders, meslek, ciktilar) };
    if (!out.proje || out.proje.ders !== kim) out.proje = { ders: kim, konu: '', baslik: 'Proje ödevi değerlendirme formu', olcutler: olcutler('proje', ders, meslek, ciktilar) };
    return out;
  }

  function form(tur, f, st, p, g, meslek) {
    var son = tur === 'proje' ? 'PROJE ÖDEVİ DEĞERLENDİRME FORMU' : (meslek ? f.baslik : 'UYGULAMA / PERFORMANS DEĞERLENDİRME FORMU');
    var b = ust(p);
    b.push({ t: 'h1', x: TALA.U(TALA.egitimYili(g) + ' EĞİTİM-ÖĞRETİM YILI ' + donem(g) + ' ' + st.ders + ' DERSİ ' + sinifYazi(st.sinif) + ' ' + son) });
    b.push({ t: 'kv', rows: [['Öğrencinin Adı Soyadı', ''], ['Sınıfı / Numarası', ''],
      [tur === 'proje' ? 'Projenin konusu' : 'Uygulamanın adı', f.konu.trim() || NOKTA], ['Tarih', '……/……/20……']] });
    b.push({ t: 'table', head: ['Ölçüt', 'Puan', 'Çok iyi', 'İyi', 'Yeterli', 'Geliştirilmeli', 'Alınan'],
      rows: f.olcutler.map(function (o) { return [o.x, String(o.puan), '', '', '', '', '']; }) });
    var top = toplam(f.olcutler);
    b.push({ t: 'p', x: 'Toplam: ……… / ' + top + (top !== 100 ? '   (Ölçüt puanlarının toplamı 100 olmalıdır.)' : '') });
    b.push({ t: 'note', x: 'Bu dersin değerlendirmesi zümre öğretmenler kurulu kararıyla uygulamalı yapılır; ölçütleri ve takvimi zümre belirler, okul müdürü onaylar.' });
    b.push({ t: 'sign', names: [(al(p, 'ad') || CIZGI) + '\n' + (st.ders ? st.ders + ' Öğretmeni' : 'Öğretmen')] });
    return b;
  }
  function formAdi(tur, st) {
    return guvenliAd((tur === 'proje' ? 'Proje_Degerlendirme_' : 'Uygulama_Degerlendirme_') + st.ders + '_' + st.sinif);
  }

  return {
    TURLER: TURLER, UYGULAMALI: UYGULAMALI, YONERGE: YONERGE,
    soruSayisi: soruSayisi, kademe: kademe, sinifYazi: sinifYazi, kisalt: kisalt, soruMetni: soruMetni, puanlar: puanlar,
    esitDagit: esitDagit, toplam: toplam, taslak: taslak, yeniSoru: yeniSoru, varsayilan: varsayilan, oku: oku,
    kagit: kagit, anahtar: anahtar, kagitAdi: kagitAdi, anahtarAdi: anahtarAdi,
    uygulamaliMi: uygulamaliMi, dinMi: dinMi, uygBaslik: uygBaslik, olcutler: olcutler, formlarOku: formlarOku,
    formlarHazirla: formlarHazirla, form: form, formAdi: formAdi
  };
})();
