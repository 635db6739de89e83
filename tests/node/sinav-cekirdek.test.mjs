// Written exams (SV), outcome helper (KZ), performance task (PF), exam preparation (SH) and the
// exam analysis of the plan engine (TALAX.analizHesap), on the page's own scripts.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const ctx = loadPage('tala/index.html');
const { SV, KZ, PF, SH, TALAX, TALA } = ctx;
const js = (v) => JSON.parse(JSON.stringify(v));
const eq = (a, b, m) => assert.deepEqual(js(a), js(b), m);
const metinler = (bl) => bl.map((b) => [b.x, b.rows, b.head, b.items, b.names].flat(3).filter((x) => typeof x === 'string').join(' ')).join('\n');

describe('exam record', () => {
  test('equal points: 7 questions give 15, 15, 14, 14, 14, 14, 14; counts per type; the total line sum', () => {
    eq(SV.esitPuan(7), [15, 15, 14, 14, 14, 14, 14]);
    for (const [tur, t, a] of [['test', 20, 0], ['klasik', 0, 10], ['karisik', 10, 5]]) {
      const s = SV.yeni(tur);
      assert.equal(s.sorular.filter((q) => q.tip === 'test').length, t, tur);
      assert.equal(s.sorular.filter((q) => q.tip === 'klasik').length, a, tur);
      assert.equal(SV.toplam(s), 100, tur);
    }
    const s = SV.oku(null);
    eq([s.sorular.length, s.tur, s.sure, s.no], [10, 'klasik', '40 dakika', '1']);
  });

  test('primary rule', () => {
    const cases = [['4-B', true], ['3', true], ['okul öncesi', true], ['anasinifi', true], ['Anasınıfı', true], ['OKUL ÖNCESİ', true],
      ['10-A', false], ['12', false], ['', false], ['5/C', false]];
    for (const [sinif, beklenen] of cases) assert.equal(SV.ilkokulSinavYasak(sinif), beklenen, sinif);
    const s = SV.oku({ tur: 'klasik', sinif: '4-B', ders: 'Türkçe', sorular: [{ tip: 'klasik', metin: 'Bir', puan: 100 }] });
    const kagit = metinler(SV.build('kagitA', {}, s));
    assert.match(kagit, /ÇALIŞMA VE DEĞERLENDİRME KÂĞIDI/);
    assert.doesNotMatch(kagit, /Puan: /);
    assert.ok(!SV.build('kagitA', {}, s).some((b) => b.t === 'q' && b.puan !== undefined));
    s.sinif = '10-A';
    assert.doesNotMatch(metinler(SV.build('kagitA', {}, s)), /ÇALIŞMA VE DEĞERLENDİRME/);
  });

  test('option count: options cut, a correct letter beyond the count cleared', () => {
    const s = SV.oku({ tur: 'test', secenek: 5, sorular: [{ tip: 'test', sec: ['a', 'b', 'c', 'd', 'e'], dogru: 'E' }, { tip: 'test', sec: ['a', 'b', 'c', 'd', 'e'], dogru: 'B' }] });
    SV.secenekAyarla(s, 4);
    eq(s.sorular.map((q) => [q.sec.length, q.dogru]), [[4, ''], [4, 'B']]);
  });
});

describe('booklet B', () => {
  const s = SV.yeni('karisik', 4, 2);
  s.seed = 777;
  s.sorular.forEach((q, i) => { q.metin = 'S' + (i + 1); if (q.tip === 'test') { q.sec = ['a', 'b', 'c', 'd'].map((x) => x + (i + 1)); q.dogru = 'A'; } });
  test('a fixed seed gives the golden order, every render alike; open questions after the tests in A order', () => {
    const b = SV.kitapcik(s, 'B');
    eq(b.map((e) => e.aNo), [3, 2, 4, 1, 5, 6]);
    eq(b.map((e) => (e.q.sec || []).join(',') || '-'), ['b3,c3,a3,d3', 'a2,d2,c2,b2', 'a4,b4,d4,c4', 'a1,b1,c1,d1', '-', '-']);
    eq(js(SV.kitapcik(s, 'B')), js(b));
  });
  test('key B follows each correct option and maps back to A', () => {
    const b = SV.kitapcik(s, 'B');
    for (const e of b.filter((x) => x.q.tip === 'test')) {
      assert.equal(e.q.sec[SV.HARF.indexOf(e.q.dogru)], 'a' + e.aNo);
    }
    const t = SV.build('anahtarB', {}, s).find((x) => x.t === 'table');
    eq(t.rows.map((r) => r[4]), b.map((e) => String(e.aNo)));
    eq(t.rows.map((r) => r[1]).slice(0, 4), b.slice(0, 4).map((e) => e.q.dogru));
  });
  test('xorshift with the sign-propagating shift, seed 12345 by default', () => {
    const r = SV.rastgele(12345);
    // The second step shifts a value with its top bit set: a logical shift would give another number.
    eq([r(), r(), r()].map((x) => x * 2 ** 32), [3336926330, 1697253807, 2816511904]);
    assert.equal(SV.rastgele(0)(), SV.rastgele(1)());
  });
});

describe('scores and outputs', () => {
  test('lines in input order, warnings for odd counts, "—" for 0 points, five empty rows', () => {
    const s = SV.oku({ sorular: [{ tip: 'klasik', puan: 50, kazanim: 'K1' }, { tip: 'klasik', puan: 50, kazanim: 'K1' }, { tip: 'klasik', puan: 0, kazanim: 'K2' }],
      dagitim: 'ozel', ogrenciler: 'Zeynep;12;40 30 0\nAli;7;85,5\nCan;3;90' });
    const a = SV.analiz(s);
    eq(a.ogr.map((o) => o.ad), ['Zeynep', 'Ali', 'Can']);
    eq(a.uyari.length, 1);
    assert.match(a.uyari[0], /^Uyarı: Ali /);
    eq(a.soru.map((q) => q.basari), [80, 60, '—']);
    eq(a.kazanim.map((k) => [k.kazanim, k.basari, k.durum]), [['K1', 70, 'Kazanıldı'], ['K2', '—', '—']]);
    eq(a.bant.map((b) => b.n), [0, 0, 0, 1, 2]);
    const metin = metinler(SV.build('analiz', {}, s));
    assert.doesNotMatch(metin, /NaN|Infinity|undefined/);
    assert.match(metin, /sıralama, karşılaştırma/);
    const bos = SV.build('sonuc', {}, SV.oku({})).find((b) => b.t === 'table');
    assert.equal(bos.rows.length, 5);
  });
  test('every output builds to a DOCX without placeholders leaking', () => {
    const s = SV.yeni('karisik');
    for (const [k] of SV.CIKTILAR) {
      const b = SV.build(k, { ad: 'Ayşe Kaya' }, s);
      assert.ok(b.length, k);
      assert.doesNotMatch(metinler(b), /undefined|NaN/, k);
      assert.ok(TALA.toDocx(b).length > 1000, k);
    }
    assert.ok(SV.kaynaklar().every((x) => /^https?:/.test(x.u)));
  });
});

describe('outcome distribution', () => {
  const soru = (n) => SV.yeni('klasik', 0, n);
  test('3, blank, blank over 10 gives 3, 4, 3 and the outcome texts', () => {
    const s = soru(10);
    s.dag = [{ k: 'M.5.1', t: 'Bir', u: 'U1', n: 3 }, { k: '', t: 'İki', u: 'U1', n: '' }, { k: 'M.5.3', t: 'Üç', u: 'U2', n: '' }];
    const r = KZ.dagit(s);
    eq(r.sayilar, [3, 4, 3]);
    assert.equal(r.mesaj, '10 soru 3 öğrenme çıktısına dağıtıldı.');
    eq(s.sorular.map((q) => q.kazanim), [...Array(3).fill('M.5.1 Bir'), ...Array(4).fill('İki'), ...Array(3).fill('M.5.3 Üç')]);
  });
  test('error texts and the equal-share message', () => {
    const cases = [
      [[8, 5], 'Girilen soru sayıları toplamı (13) sınavdaki soru sayısından (10) fazla.'],
      [[3, 4], 'Girilen toplam 7, sınavda 10 soru var. Sayıları düzeltin ya da bir kutuyu boş bırakın.'],
      [[], 'Önce konu-soru dağılımına kazanım ekleyin.']
    ];
    for (const [n, hata] of cases) {
      const s = soru(10);
      s.dag = n.map((x, i) => ({ k: '', t: 'K' + i, u: '', n: x }));
      assert.equal(KZ.dagit(s).hata, hata);
    }
    const s = soru(4);
    s.dag = [{ k: '', t: 'A', u: '', n: '' }, { k: '', t: 'B', u: '', n: '' }];
    assert.equal(KZ.dagit(s).mesaj, '4 soru 2 öğrenme çıktısına dağıtıldı (eşit dağılım).');
  });
  test('a suggested correct letter beyond the option count is cleared; the right one follows its option', () => {
    const s = SV.yeni('test', 2, 0);
    KZ.uygula(s, 0, { metin: 'Soru', sec: ['x', 'y', 'z', 'w'], dogru: 'E' });
    KZ.uygula(s, 1, { metin: 'Soru', sec: ['x', 'y'], dogru: 'B' });
    eq([s.sorular[0].dogru, s.sorular[0].ai], ['', 1]);
    assert.equal(s.sorular[1].sec[SV.HARF.indexOf(s.sorular[1].dogru)], 'y');
    assert.equal(s.sorular[1].sec.length, 4);
  });
  test('profile pick', () => {
    eq(KZ.profilden({ brans: 'Matematik Öğretmeni', sinif: '5/A' }), { d: 'Matematik', s: '5' });
    eq(KZ.profilden({ brans: 'Sınıf Öğretmeni', sinif: '7' }), { d: 'Türkçe', s: '' });
    assert.equal(KZ.profilden({ brans: 'Kimya' }), null);
  });
});

describe('performance task', () => {
  test('practical courses, levels, a seventh outcome refused, criteria reset', () => {
    eq(['Beden Eğitimi ve Spor', 'Müzik', 'Görsel Sanatlar', 'Teknoloji ve Tasarım', 'Matematik'].map(PF.pratikMi), [true, true, true, true, false]);
    eq(['3', '6', '10-A'].map(PF.seviye), ['ilk', 'orta', 'lise']);
    const p = PF.oku({ ders: 'Müzik', sinif: '6/B', olc: [{ olcut: 'x' }] });
    for (let i = 1; i <= 6; i++) assert.equal(PF.sec(p, 'MÜ.6.' + i + ' Çıktı ' + i, true), '');
    assert.equal(PF.sec(p, 'MÜ.6.7 Yedinci', true), 'En fazla 6 öğrenme çıktısı seçin.');
    eq([p.kaz.length, p.olc.length], [6, 0]);
    const b = PF.build({}, p);
    assert.match(metinler(b), /MÜZİK DERSİ PERFORMANS GÖREVİ/);
    assert.match(metinler(b), /……… \/ 24/);
    eq(PF.olcutMetni('Ritim | a | b | c | d').map((o) => [o.olcut, o.d4, o.d1]), [['Ritim', 'a', 'd']]);
  });
});

describe('exam preparation parser', () => {
  const cases = [
    ['fenced JSON with labels and the full correct text',
      'Şöyle:\n```json\n[{"tip":"çoktan seçmeli","soru":"Başkent?","secenekler":["A) Ankara","B) İzmir","C) Bursa","D) Van"],"dogru":"Ankara","kazanim":"K1"},' +
      '{"type":"senaryo","durum":"Bir köyde…","metin":"Ne olur?","anahtar":"Şu"}]\n```',
      [['test', 'Başkent?', 'Ankara,İzmir,Bursa,Van', 'A', ''], ['senaryo', 'Bir köyde…\nNe olur?', '', '', 'Şu']]],
    ['object with sorular and a letter',
      '{"sorular":[{"tur":"test","text":"2+2?","options":["3","4"],"correct":"B"}]}',
      [['test', '2+2?', '3,4,,', 'B', '']]],
    ['a one-character option text as the correct answer',
      '[{"tip":"test","metin":"2+2?","sec":["A) 3","B) 4","C) 5","D) 6"],"dogru":"4"}]',
      [['test', '2+2?', '3,4,5,6', 'B', '']]],
    ['numbered plain text',
      'Soru 1: Hangisi?\nA) bir\nB) iki\nC) üç\nD) dört\nDoğru cevap: C\n2) Açıklayınız.\nCevap: Gerekçeli yanıt',
      [['test', 'Hangisi?', 'bir,iki,üç,dört', 'C', ''], ['klasik', 'Açıklayınız.', '', '', 'Gerekçeli yanıt']]]
  ];
  for (const [ad, girdi, beklenen] of cases) {
    test(ad, () => {
      eq(SH.ayristir(girdi, 4).map((q) => [q.tip, q.metin, q.sec.join(','), q.dogru, q.cevap]), beklenen);
    });
  }
  test('nothing found; old tests converted on the device with equal points', () => {
    assert.equal(SH.ayristir('merhaba', 4), null);
    const s = SH.oku({ eskiMetin: '1) Başkent hangisidir\nA) Ankara\nB) İzmir\nCevap: A\n2. Neden?' }, {});
    const r = SH.eskiAyristir(s);
    eq(r.sorular.map((q) => [q.tip, q.metin, q.cevap, q.puan]), [
      ['klasik', 'Başkent hangisidir. Cevabınızı gerekçesiyle açıklayınız.', 'Ankara', 50], ['klasik', 'Neden?', '', 50]]);
    assert.match(SH.eskiAyristir(SH.oku({}, {})).hata, /^Önce 1\. adımda/);
  });
  test('the exam handed to the outputs prints the scenario above the question and the rubric', () => {
    const s = SH.oku({ ders: 'Coğrafya', no: '2', sorular: SH.esitle(SH.ayristir(cases[0][1], 4)) }, {});
    const k = SV.build('kagitA', {}, SH.sinav(s)).filter((b) => b.t === 'q');
    assert.equal(k[1].x, 'Bir köyde…\nNe olur?');
    assert.match(metinler(SH.build('rubrik', {}, s)), /Coğrafya 2\. YAZILI – 100 PUANLIK DERECELİ PUANLAMA ANAHTARI/);
    assert.match(SH.istem(s), /İstenen soru sayısı: 8 \(açık uçlu: 6, senaryolu: 2, çoktan seçmeli: 0\)\./);
  });
});

describe('exam analysis', () => {
  const A = TALAX.analiz;
  test('score values', () => {
    eq(['', '-', '—', 'x', 'YOK', 'Girmedi', '4,5', ' 7 ', 'abc', 3].map(A.puanDeger), [null, null, null, null, null, null, 4.5, 7, null, 3]);
  });
  test('participation: Girmedi and Muaf out, Sınava Girdi in; the 75/75/75 example', () => {
    const F = { soruSay: '2', sorular: [{ max: 10 }, { max: 20 }],
      ogrenciler: '1;Ada;Sınava Girdi;5;20\n2;Bora;;10;10\n3;Cem;Girmedi;9;9\n4;Deniz;Muaf;8;8\n5;Ece|Özel eğitim|5|5' };
    const r = TALAX.analizHesap(F);
    eq([r.nOgrenci, r.nKatilan, r.ortalama], [5, 2, 75]);
    eq(r.soru.map((q) => q.yuzde), [75, 75]);
    eq(r.ogrenci.map((o) => [o.ad, o.yuzde]), [['Ada', 83.3], ['Bora', 66.7]]);
  });
  test('one code merged, no participant, 0 full points, the question count clamped, trailing questions dropped', () => {
    const F = { soruSay: '3', sorular: [{ max: 10, kod: 'K1', 'kazanım': 'Bir' }, { max: 10, kod: 'K1' }, { max: 0, kod: 'K2' }], ogrenciler: '1;Ada;;10;5;3', esik: '80' };
    const r = TALAX.analizHesap(F);
    eq(r['kazanım'].map((k) => [k.ad, k.nSoru, k.yuzde]), [['Bir', 2, 75], ['K2', 1, null]]);
    eq(r.basarisiz.map((k) => k.ad), ['Bir']);
    const bos = TALAX.analizHesap({ soruSay: '2', sorular: [{ max: 0 }, { max: 0 }], ogrenciler: '' });
    assert.equal(bos.ortalama, null);
    assert.doesNotMatch(metinler(A.belge({}, { soruSay: '2', sorular: [{ max: 0 }, { max: 0 }], ogrenciler: '1;A;;3;4' })), /NaN|Infinity|undefined/);
    eq(['50000', '0', '', 'abc', '7'].map((n) => A.soruSayisi({ soruSay: n })), [100, 1, 5, 5, 7]);
    assert.equal(A.hazirla({ soruSay: '5', ogrenciler: '1;A;;3;4' }).sorular.length, 2);
    assert.equal(A.hazirla({ soruSay: '5', sorular: [{}, {}, {}, { kod: 'K' }], ogrenciler: '1;A;;3;4' }).sorular.length, 4);
  });
  test('results sheet: header found below a title, surname joined, "Soru 3 (15 puan)" gives 15; choice by lesson', () => {
    const satirlar = [['Sınav sonuçları'], [], ['Okul No', 'Adı', 'Soyadı', 'Katılım', 'S1', 'Soru 2', 'Soru 3 (15 puan)'],
      [12, 'Ada', 'Kaya', '', 5, '4,5', 15], [], ['', '', '', '', '', '', ''], [7, 'Bora', 'Er', 'Girmedi', '', '', '']];
    const t = A.tabloOku(satirlar);
    eq(t.sorular, [{ no: 1, max: null }, { no: 2, max: null }, { no: 3, max: 15 }]);
    eq(t.ogrenciler.map((o) => [o.no, o.ad, o.katilim]), [['12', 'Ada Kaya', 'Sınava Girdi'], ['7', 'Bora Er', 'Girmedi']]);
    assert.equal(A.tabloOku([['a', 'b'], [1, 2]]), null);
    const s = A.sayfaSec([{ ad: 'Kapak', satirlar: [['x']] }, { ad: 'Matematik 5A', satirlar }, { ad: 'Fen', satirlar }], 'matematik');
    assert.equal(s.ad, 'Matematik 5A');
    const F = { sorular: [{ 'kazanım': 'Toplama', kod: 'M1', max: 20 }] };
    assert.equal(A.sayfaUygula(F, s), '2 öğrenci puanı yüklendi (Matematik 5A).');
    eq(F.sorular.map((q) => [q.max, q['kazanım']]), [[20, 'Toplama'], [10, ''], [15, '']]);
    eq(TALAX.analizHesap(F).soru.map((q) => q.ort), [5, 4.5, 15]);
  });
  test('export sheets keep input order and carry no rank', () => {
    const F = { soruSay: '1', sorular: [{ max: 10 }], ogrenciler: '9;Zeki;;2\n1;Ali;;9\n5;Mert;;5' };
    const sh = A.sayfalar(F);
    eq(sh.map((s) => s.ad), ['Not', 'Soru', 'Kazanım', 'Ogrenci', 'Telafi']);
    eq(sh[3].satirlar.map((r) => r[1]), ['Ad', 'Zeki', 'Ali', 'Mert']);
  });
});
