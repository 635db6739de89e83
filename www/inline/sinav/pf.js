// Performance task of the practical courses (PF): level of school, outcomes, graded criteria and
// the task document. Pure.
var PF = (function () {
  'use strict';

  var DERSLER = ['Beden Eğitimi', 'Müzik', 'Görsel Sanatlar', 'Teknoloji ve Tasarım'];
  var EN_FAZLA = 6;
  var FAZLA = 'En fazla 6 öğrenme çıktısı seçin.';
  var IPUCU = {
    ilk: 'İlkokulda performans puanı verilmez; gözlem, ürün dosyası ve gelişim raporu esas alınır (Ölçme ve Değerlendirme Yön. md.4/1-b).',
    orta: 'Ortaokulda performans görevi dereceli puanlama anahtarıyla değerlendirilir; ölçütler görev verilirken öğrencilere duyurulur (Ölçme ve Değerlendirme Yön. ilgili maddeleri).',
    lise: 'Ortaöğretimde performans görevi dereceli puanlama anahtarıyla değerlendirilir; görev ve ölçütler önceden öğrencilere duyurulur (Ortaöğretim Kurumları Yön. ilgili maddeleri).'
  };
  var DUZEY = [
    'Ölçütü eksiksiz ve özgün biçimde karşılar.',
    'Ölçütü büyük ölçüde karşılar.',
    'Ölçütü kısmen karşılar; desteğe ihtiyaç duyar.',
    'Ölçütü karşılamaya yeni başlamıştır.'
  ];

  function str(v) { return TALA.deger(v); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }

  function pratikMi(ders) {
    var d = MUF.dersAdi(str(ders).trim());
    return DERSLER.some(function (x) { return d.indexOf(x) === 0; });
  }
  // 1–4 primary, 5–8 lower secondary, else upper secondary.
  function seviye(sinif) {
    var m = /\d+/.exec(str(sinif));
    var n = m ? Number(m[0]) : NaN;
    if (SV.ilkokulSinavYasak(sinif) || (n >= 1 && n <= 4)) return 'ilk';
    if (n >= 5 && n <= 8) return 'orta';
    return 'lise';
  }

  function yeni() {
    return { ders: '', sinif: '', kaz: [], baslik: '', amac: '', yonerge: '', sure: '2 ders saati', malzeme: '', olc: [] };
  }
  function olcutOku(o) {
    o = kayitMi(o) ? o : {};
    return { olcut: str(o.olcut), no: str(o.no || o.kazanim_no), d4: str(o.d4), d3: str(o.d3), d2: str(o.d2), d1: str(o.d1) };
  }
  function oku(v) {
    var p = yeni();
    if (!kayitMi(v)) return p;
    ['ders', 'sinif', 'baslik', 'amac', 'yonerge', 'sure', 'malzeme'].forEach(function (k) { if (v[k] !== undefined) p[k] = str(v[k]); });
    if (!p.sure) p.sure = '2 ders saati';
    p.kaz = dizi(v.kaz).map(str).filter(Boolean).slice(0, EN_FAZLA);
    p.olc = dizi(v.olc).map(olcutOku);
    return p;
  }

  // Ticking an outcome: refused beyond six; any change resets the criteria.
  function sec(p, kaz, acik) {
    var i = p.kaz.indexOf(kaz);
    if (acik && i < 0) {
      if (p.kaz.length >= EN_FAZLA) return FAZLA;
      p.kaz.push(kaz);
    } else if (!acik && i >= 0) p.kaz.splice(i, 1);
    p.olc = [];
    return '';
  }

  function kodsuz(k) { return str(k).replace(/^\S*\d\S*\s+/, '').trim() || str(k); }
  function varsayilan(p) {
    return p.kaz.map(function (k, i) { return { olcut: kodsuz(k), no: String(i + 1), d4: DUZEY[0], d3: DUZEY[1], d2: DUZEY[2], d1: DUZEY[3] }; });
  }
  function olcutler(p) { return p.olc.length ? p.olc : varsayilan(p); }

  // Typed criteria: "criterion | top | … | lowest", one per line.
  function olcutMetni(metin) {
    return TALA.lines(metin).map(function (l, i) {
      var x = l.split('|').map(function (s) { return s.trim(); });
      return { olcut: x[0], no: String(i + 1), d4: x[1] || '', d3: x[2] || '', d2: x[3] || '', d1: x[4] || '' };
    });
  }

  // A service answer with criteria into the task: known fields only, as text.
  function oneriUygula(p, j) {
    ['baslik', 'amac', 'sure', 'malzeme'].forEach(function (k) { if (j[k] !== undefined) p[k] = str(j[k]); });
    if (j.yonerge !== undefined) p.yonerge = Array.isArray(j.yonerge) ? j.yonerge.map(str).join('\n') : str(j.yonerge);
    p.olc = dizi(j.olcutler).map(olcutOku);
  }

  function build(pr, p) {
    p = oku(p);
    var sv = seviye(p.sinif), ilk = sv === 'ilk';
    var o = olcutler(p), n = o.length;
    var ders = p.ders.trim() || TALA.NOKTA;
    var b = TALA.resmiUst(pr).concat([
      { t: 'h1', x: TALA.U(TALA.egitimYili() + ' EĞİTİM-ÖĞRETİM YILI ' + TALA.donem() + ' ' + ders + ' DERSİ PERFORMANS GÖREVİ') },
      { t: 'kv', rows: [['Ders', ders], ['Sınıf/Şube', p.sinif.trim() || TALA.NOKTA], ['Öğretmen', TALA.al(pr, 'ad') || TALA.CIZGI],
        ['Görev', p.baslik.trim() || TALA.NOKTA], ['Süre', p.sure], ['Malzeme', p.malzeme.trim() || TALA.NOKTA],
        ['Veriliş tarihi', TALA.trDate(TALA.isGunuBugun())], ['Teslim tarihi', '……/……/20……']] },
      { t: 'h2', x: 'ÖĞRENME ÇIKTILARI' }, { t: 'ol', items: p.kaz.length ? p.kaz : [TALA.CIZGI] },
      { t: 'h2', x: 'GÖREVİN AMACI' }, { t: 'p', x: p.amac.trim() || TALA.CIZGI + TALA.CIZGI },
      { t: 'h2', x: 'YÖNERGE' }, { t: 'ol', items: TALA.lines(p.yonerge).length ? TALA.lines(p.yonerge) : [TALA.CIZGI] },
      { t: 'h2', x: 'DERECELİ PUANLAMA ANAHTARI' },
      TALA.tablo(['Ölçüt', 'Çıktı'].concat(ilk ? ['Çok iyi', 'İyi', 'Yeterli', 'Geliştirilmeli'] : ['Çok iyi (4)', 'İyi (3)', 'Geliştirilmeli (2)', 'Başlangıç (1)']),
        n ? 0 : 1, o.map(function (x) { return [x.olcut, x.no, x.d4, x.d3, x.d2, x.d1]; }))
    ]);
    b.push({ t: 'kv', rows: ilk ? [['Öğrenci', TALA.CIZGI], ['Genel gözlem', TALA.CIZGI + TALA.CIZGI]]
      : [['Öğrenci', TALA.CIZGI], ['Ölçüt puanları toplamı', '……… / ' + 4 * n], ['Performans puanı (toplam ÷ ' + 4 * n + ' × 100)', '……… / 100']] });
    b.push({ t: 'note', x: IPUCU[sv] });
    b.push(TALA.ogrImza(pr, p.ders.trim() || undefined));
    return b;
  }

  return {
    DERSLER: DERSLER, FAZLA: FAZLA, IPUCU: IPUCU, pratikMi: pratikMi, seviye: seviye, yeni: yeni, oku: oku,
    sec: sec, olcutler: olcutler, olcutMetni: olcutMetni, oneriUygula: oneriUygula, build: build
  };
})();
