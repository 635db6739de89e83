// Exam preparation (SH): the state of the four steps, the prompt for an external text tool, the
// parser of its pasted answer, the local conversion of old questions, the exam handed to the exam
// editor's outputs and the 100-point rubric. Pure.
var SH = (function () {
  'use strict';

  var ADIMLAR = ['girdi', 'uretim', 'onay', 'cikti'];
  var BLOOM = ['Hatırlama', 'Kavrama', 'Uygulama', 'Analiz', 'Değerlendirme', 'Yaratma'];
  var BLOOM_VAR = [2, 2, 2, 2, 1, 1];
  var CIKTILAR = [['kagitA', 'Sınav kâğıdı (A)'], ['kagitB', 'Sınav kâğıdı (B)'], ['anahtarA', 'Cevap anahtarı (A)'],
    ['anahtarB', 'Cevap anahtarı (B)'], ['rubrik', '100 puanlık rubrik'], ['pratik', 'Uygulama / performans formu']];
  var AYRISMADI = 'Yanıt ayrıştırılamadı. JSON dizi veya numaralı soru metni yapıştırın.';

  function str(v) { return TALA.deger(v); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function sinirli(v, alt, ust, vars) {
    var n = Math.floor(Number(v));
    return isFinite(n) ? Math.max(alt, Math.min(ust, n)) : vars;
  }

  function yeni(p, simdi) {
    var b = {};
    BLOOM.forEach(function (x, i) { b[x] = BLOOM_VAR[i]; });
    return {
      adim: 'girdi', ders: TALA.al(p, 'brans').replace(/\s*öğretmeni\s*$/i, ''), sinif: TALA.al(p, 'sinif'), donem: '1. Dönem', no: '1',
      sure: '40 dakika', kazanimMetin: '', eskiMetin: '', donustur: true, bloom: b, nAcik: 6, nSenaryo: 2, nTest: 0,
      zorluk: 'orta', secenek: 4, yapistir: '', sorular: [], seed: ((simdi == null ? Date.now() : simdi) % 90000) + 10000, cikti: 'kagitA'
    };
  }

  function soruOku(q, secenek) {
    q = kayitMi(q) ? q : {};
    var tip = q.tip === 'test' || q.tip === 'senaryo' ? q.tip : 'klasik';
    var r = { tip: tip, bloom: str(q.bloom), zorluk: str(q.zorluk), kazanim: str(q.kazanim), metin: str(q.metin),
      sec: [], dogru: '', cevap: str(q.cevap), puan: Number(q.puan) || 0, satir: 6, onay: q.onay === true };
    if (tip === 'test') {
      r.sec = dizi(q.sec).slice(0, secenek).map(str);
      while (r.sec.length < secenek) r.sec.push('');
      var d = str(q.dogru).toUpperCase();
      r.dogru = d && SV.HARF.slice(0, secenek).indexOf(d) >= 0 ? d : '';
    }
    return r;
  }

  // A stored state as a fresh record of the known fields; unreadable parts take their defaults.
  function oku(v, p) {
    var s = yeni(p);
    if (!kayitMi(v)) return s;
    if (ADIMLAR.indexOf(v.adim) >= 0) s.adim = v.adim;
    ['ders', 'sinif', 'donem', 'no', 'sure', 'kazanimMetin', 'eskiMetin', 'yapistir'].forEach(function (k) { if (v[k] !== undefined) s[k] = str(v[k]); });
    if (typeof v.donustur === 'boolean') s.donustur = v.donustur;
    if (kayitMi(v.bloom)) BLOOM.forEach(function (x) { if (v.bloom[x] !== undefined) s.bloom[x] = sinirli(v.bloom[x], 0, 30, s.bloom[x]); });
    s.nAcik = sinirli(v.nAcik, 0, 50, 6);
    s.nSenaryo = sinirli(v.nSenaryo, 0, 50, 2);
    s.nTest = sinirli(v.nTest, 0, 50, 0);
    if (['kolay', 'orta', 'zor', 'karışık'].indexOf(v.zorluk) >= 0) s.zorluk = v.zorluk;
    s.secenek = Number(v.secenek) === 5 ? 5 : 4;
    s.sorular = dizi(v.sorular).slice(0, 200).map(function (q) { return soruOku(q, s.secenek); });
    if (isFinite(Number(v.seed)) && v.seed !== '' && v.seed !== null) s.seed = Number(v.seed);
    if (CIKTILAR.some(function (c) { return c[0] === v.cikti; })) s.cikti = v.cikti;
    return s;
  }

  function kazanimlar(s) { return TALA.lines(s.kazanimMetin); }

  // ---- prompts ----

  function istem(s) {
    var k = kazanimlar(s);
    var n = s.nAcik + s.nSenaryo + s.nTest;
    var l = [
      'Sen, Türkiye Yüzyılı Maarif Modeli öğretim programlarına ve Bloom taksonomisine göre soru yazan bir ölçme ve değerlendirme uzmanısın.',
      'Yalnızca ders içeriğini kullan; hiçbir kişisel veri yazma ve isteme.',
      'Ders: ' + (s.ders.trim() || '(belirtilmedi)') + '. Sınıf: ' + (s.sinif.trim() || '(belirtilmedi)') + '. Zorluk: ' + s.zorluk + '.',
      'Öğrenme çıktıları:'
    ];
    if (k.length) k.forEach(function (x, i) { l.push((i + 1) + '. ' + x); });
    else l.push('(kazanım belirtilmedi)');
    l.push('İstenen soru sayısı: ' + n + ' (açık uçlu: ' + s.nAcik + ', senaryolu: ' + s.nSenaryo + ', çoktan seçmeli: ' + s.nTest + ').');
    l.push('Yaklaşık Bloom dağılımı: ' + BLOOM.map(function (x) { return x + ' ' + s.bloom[x]; }).join(', ') + '.');
    if (s.eskiMetin.trim()) {
      l.push(s.donustur
        ? 'Aşağıdaki eski soruları veya metni senaryolu ya da açık uçlu sorulara dönüştür:'
        : 'Aşağıdaki eski soruları veya metni yeniden kullan ve eksiklerini tamamla:');
      l.push(s.eskiMetin.trim());
    }
    l.push('Puanların toplamı 100 olsun.');
    if (s.nTest) l.push('Çoktan seçmeli sorularda ' + s.secenek + ' seçenek yaz ve doğru seçeneğin harfini "dogru" alanına koy.');
    l.push('Yanıtın yalnızca bir JSON dizisi olsun; her öğe: {"tip": "klasik" | "senaryo" | "test", "bloom", "zorluk", "kazanim", "metin", "senaryo", "sec", "dogru", "cevap", "puan"}.');
    return l.join('\n');
  }

  function tekIstem(s, q) {
    return [
      'Sen, Türkiye Yüzyılı Maarif Modeli öğretim programlarına ve Bloom taksonomisine göre soru yazan bir ölçme ve değerlendirme uzmanısın.',
      'Yalnızca ders içeriğini kullan; hiçbir kişisel veri yazma ve isteme.',
      'Aşağıdaki soruyu aynı öğrenme çıktısını, soru türünü ve Bloom basamağını koruyarak yeniden yaz.',
      'Ders: ' + (s.ders.trim() || '(belirtilmedi)') + '. Sınıf: ' + (s.sinif.trim() || '(belirtilmedi)') + '.',
      'Öğrenme çıktısı: ' + (q.kazanim || '(kazanım belirtilmedi)') + '. Tür: ' + q.tip + '. Basamak: ' + (q.bloom || '-') + '.',
      'Soru: ' + q.metin,
      'Yanıtın yalnızca tek öğeli bir JSON dizisi olsun: [{"tip", "bloom", "zorluk", "kazanim", "metin", "senaryo", "sec", "dogru", "cevap", "puan"}].'
    ].join('\n');
  }

  // ---- parser ----

  function ilk(o, adlar) {
    for (var i = 0; i < adlar.length; i++) if (o[adlar[i]] != null && typeof o[adlar[i]] !== 'object') return str(o[adlar[i]]).trim();
    return '';
  }
  function etiketsiz(x) { return str(x).replace(/^\s*[A-Ea-e]\s*[).:\-]\s*/, '').trim(); }
  function harfMi(x) { var m = /^\s*([A-Ea-e])(?![A-Za-zÇĞİÖŞÜçğıöşü])/.exec(x); return m ? m[1].toUpperCase() : ''; }

  // Correct letter: a letter ("B", "b)", "B) 4"), or the full text of an option ("4", "Ankara").
  function dogruHarf(ham, sec) {
    var t = str(ham).trim();
    if (!t) return '';
    var m = /^([A-Ea-e])\s*(?:[).:\-]|$)/.exec(t);
    if (m) return m[1].toUpperCase();
    var i = sec.map(function (x) { return TALA.kucuk(x); }).indexOf(TALA.kucuk(etiketsiz(t)));
    if (i >= 0) return SV.HARF.charAt(i);
    return harfMi(t);
  }

  function normal(o, secenek) {
    o = kayitMi(o) ? o : {};
    var tt = TALA.kucuk(ilk(o, ['tip', 'tur', 'type']));
    var tip = tt.indexOf('senaryo') >= 0 ? 'senaryo' : /test|çoktan|coktan|seçmeli|secmeli/.test(tt) ? 'test' : 'klasik';
    var metin = ilk(o, ['metin', 'soru', 'soru_metni', 'text']);
    var sen = ilk(o, ['senaryo', 'durum']);
    if (sen) metin = sen + '\n' + metin;
    var ham = ['sec', 'secenekler', 'siklar', 'options'].map(function (k) { return o[k]; }).filter(Array.isArray)[0] || [];
    var sec = ham.map(function (x) { return etiketsiz(typeof x === 'object' ? '' : x); });
    var q = { tip: tip, bloom: ilk(o, ['bloom', 'basamak']), zorluk: ilk(o, ['zorluk']), kazanim: ilk(o, ['kazanim', 'cikti', 'ogrenme']),
      metin: metin.trim(), sec: [], dogru: '', cevap: ilk(o, ['cevap', 'anahtar', 'cozum', 'rubrik']), puan: Number(o.puan) || 0, satir: 6, onay: false };
    if (tip === 'test') {
      q.sec = sec.slice(0, secenek);
      while (q.sec.length < secenek) q.sec.push('');
      var d = dogruHarf(ilk(o, ['dogru', 'cevap_sik', 'correct']), sec);
      q.dogru = d && SV.HARF.indexOf(d) < secenek ? d : '';
    }
    return q;
  }

  function jsonListe(t) {
    var a = t.indexOf('['), b = t.lastIndexOf(']');
    if (a >= 0 && b > a) { try { var v = JSON.parse(t.slice(a, b + 1)); if (Array.isArray(v)) return v; } catch (e) { /* try an object */ } }
    a = t.indexOf('{'); b = t.lastIndexOf('}');
    if (a >= 0 && b > a) { try { var o = JSON.parse(t.slice(a, b + 1)); if (kayitMi(o) && Array.isArray(o.sorular)) return o.sorular; } catch (e) { /* plain text */ } }
    return null;
  }

  var SORU = /^\s*(?:soru\s*(\d+)\s*[.):\-]?|(\d+)\s*[.)])\s*(.*)$/i;
  var SECENEK = /^\s*([A-Ea-e])\s*[).\-]\s*(.*)$/;
  var CEVAP = /^\s*(doğru cevap|doğru|cevap|anahtar)\s*:\s*(.*)$/;

  function duzMetin(t, secenek) {
    var l = [], q = null;
    t.split(/\r\n?|\n/).forEach(function (satir) {
      var m;
      if ((m = SORU.exec(satir))) { q = { metin: m[3].trim(), sec: [], cevap: '' }; l.push(q); return; }
      if (!q) return;
      if ((m = SECENEK.exec(satir))) { q.sec.push(m[2].trim()); return; }
      if ((m = CEVAP.exec(TALA.kucuk(satir)))) {
        var asil = satir.slice(satir.indexOf(':') + 1).trim();
        q.cevap = asil;
        return;
      }
      if (satir.trim()) {
        if (q.sec.length) q.sec[q.sec.length - 1] += ' ' + satir.trim();
        else q.metin += (q.metin ? '\n' : '') + satir.trim();
      }
    });
    return l.map(function (x) {
      if (x.sec.length >= 2) return normal({ tip: 'test', metin: x.metin, sec: x.sec, dogru: x.cevap, cevap: '' }, secenek);
      return normal({ tip: 'klasik', metin: x.metin, cevap: x.cevap }, secenek);
    });
  }

  // Questions of a pasted answer, or null when nothing was found.
  function ayristir(metin, secenek) {
    secenek = Number(secenek) === 5 ? 5 : 4;
    var t = str(metin);
    var f = /```[a-zA-Z]*\s*([\s\S]*?)```/.exec(t);
    if (f) t = f[1];
    var j = jsonListe(t);
    var l = j ? j.filter(kayitMi).map(function (o) { return normal(o, secenek); }) : duzMetin(t, secenek);
    l = l.filter(function (q) { return q.metin; });
    return l.length ? l : null;
  }

  // Old questions parsed on the device; with conversion on, tests become open questions whose
  // expected answer is the correct option's text.
  function eskiAyristir(s) {
    if (!s.eskiMetin.trim()) return { hata: 'Önce 1. adımda eski soru yapıştırın veya aşağıya yapay zekâ yanıtı yapıştırın.' };
    var l = ayristir(s.eskiMetin, s.secenek);
    if (!l) return { hata: AYRISMADI };
    if (s.donustur) {
      l = l.map(function (q) {
        if (q.tip !== 'test') return q;
        var m = q.metin.trim();
        if (!/\?$/.test(m) && !/\.$/.test(m)) m += '.';
        var i = SV.HARF.indexOf(q.dogru);
        return { tip: 'klasik', bloom: q.bloom, zorluk: q.zorluk, kazanim: q.kazanim, metin: m + ' Cevabınızı gerekçesiyle açıklayınız.',
          sec: [], dogru: '', cevap: i >= 0 ? str(q.sec[i]) : '', puan: 0, satir: 6, onay: false };
      });
    }
    return { sorular: esitle(l) };
  }

  function esitle(l) {
    var p = SV.esitPuan(l.length);
    l.forEach(function (q, i) { q.puan = p[i]; });
    return l;
  }
  function toplam(s) { return s.sorular.reduce(function (a, q) { return a + (Number(q.puan) || 0); }, 0); }
  function hepsiOnayli(s) { return s.sorular.length > 0 && s.sorular.every(function (q) { return q.onay; }); }

  // The exam the editor's outputs print: scenario questions as open ones, points as typed.
  function sinav(s) {
    var t = s.sorular.some(function (q) { return q.tip === 'test'; }), a = s.sorular.some(function (q) { return q.tip !== 'test'; });
    return SV.oku({
      tur: t && a ? 'karisik' : t ? 'test' : 'klasik', secenek: s.secenek, no: s.no, ders: s.ders, sinif: s.sinif,
      donem: s.donem, sure: s.sure, dagitim: 'ozel', seed: s.seed,
      sorular: s.sorular.map(function (q) {
        return q.tip === 'test' ? { tip: 'test', metin: q.metin, sec: q.sec, dogru: q.dogru, puan: q.puan, kazanim: q.kazanim }
          : { tip: 'klasik', metin: q.metin, cevap: q.cevap, puan: q.puan, kazanim: q.kazanim, satir: q.satir };
      })
    });
  }

  function rubrik(p, s) {
    var acik = s.sorular.map(function (q, i) { return { q: q, n: i + 1 }; }).filter(function (e) { return e.q.tip !== 'test'; });
    if (!acik.length) acik = s.sorular.map(function (q, i) { return { q: q, n: i + 1 }; });
    var pay = function (p, k) { return Math.round(p * k); };
    return TALA.resmiUst(p).concat([
      { t: 'h1', x: (s.ders.trim() || TALA.NOKTA) + ' ' + s.no + '. YAZILI – 100 PUANLIK DERECELİ PUANLAMA ANAHTARI' },
      TALA.tablo(['Soru', 'Çok iyi (4)', 'İyi (3)', 'Geliştirilmeli (2)', 'Başlangıç (1)', 'Puan'], acik.length ? 0 : 1, acik.map(function (e) {
        var q = e.q, pu = Number(q.puan) || 0;
        return [e.n + '. [' + (q.bloom || '-') + '] ' + (q.kazanim || '(kazanım belirtilmedi)').slice(0, 80),
          'Tam ve gerekçeli yanıt (' + pu + ')', 'Büyük ölçüde doğru (' + pay(pu, 0.75) + ')', 'Kısmen doğru (' + pay(pu, 0.5) + ')', 'Eksik ya da hatalı (' + pay(pu, 0.25) + ')', String(pu)];
      })),
      { t: 'note', x: 'Her soru, öğrencinin yanıtının ulaştığı düzeye karşılık gelen puanla değerlendirilir; toplam 100 puandır.' },
      TALA.ogrImza(p, s.ders.trim() || undefined)
    ]);
  }

  function pratikGorev(s) {
    return PF.oku({ ders: s.ders, sinif: s.sinif, kaz: kazanimlar(s).slice(0, 6), baslik: s.ders.trim() ? s.ders.trim() + ' uygulama görevi' : '' });
  }

  function build(cikti, p, s) {
    if (cikti === 'rubrik') return rubrik(p, s);
    if (cikti === 'pratik') return PF.build(p, pratikGorev(s));
    return SV.build(cikti, p, sinav(s));
  }
  function ciktilar(s) { return CIKTILAR.filter(function (c) { return c[0] !== 'pratik' || PF.pratikMi(s.ders); }); }

  return {
    ADIMLAR: ADIMLAR, BLOOM: BLOOM, CIKTILAR: CIKTILAR, AYRISMADI: AYRISMADI, yeni: yeni, oku: oku, soruOku: soruOku,
    istem: istem, tekIstem: tekIstem, ayristir: ayristir, eskiAyristir: eskiAyristir, esitle: esitle, toplam: toplam,
    hepsiOnayli: hepsiOnayli, sinav: sinav, rubrik: rubrik, build: build, ciktilar: ciktilar
  };
})();
