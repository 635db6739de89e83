// Personal-data masking (KV) and the pure part of the similar-document drafts (BG), on the page's own scripts.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const ctx = loadPage('tala/index.html');
const { KV, BG } = ctx;
const js = (v) => JSON.parse(JSON.stringify(v));
const maskeli = (t, elle) => KV.birlestir(KV.maskele(t, elle || [], []), []);
const metinler = (bl) => bl.map((b) => [b.x, b.rows, b.head, b.items, b.names, b.ad, b.unvan].flat(3).filter((x) => typeof x === 'string').join(' ')).join('\n');

describe('masking', () => {
  test('cases: names with cues, titles, institutions, sentence starts, tables, numbers', () => {
    const cases = [
      ['Öğrencinin Adı Soyadı: Ayşe Kaya', 'Öğrencinin Adı Soyadı: [ÖĞRENCİ]'],
      ["Ayşe Hanım'a teşekkür edildi.", "[KİŞİ] Hanım'a teşekkür edildi."],
      ['Atatürk Anadolu Lisesi', 'Atatürk Anadolu Lisesi'],
      ['Deniz kenarında gezi yapıldı.', 'Deniz kenarında gezi yapıldı.'],
      ['Toplantıya Deniz Yılmaz katıldı.', 'Toplantıya [KİŞİ] katıldı.'],
      ['Sıra\tOkul No\tAdı Soyadı\tPuan\n1\t123\tMehmet Can\t5\n2\t4567\tSelin Er\t5',
        'Sıra\tOkul No\tAdı Soyadı\tPuan\n1\t[NO]\t[KİŞİ]\t5\n2\t[NO]\t[KİŞİ]\t5'],
      ['Veli tel: 0 (532) 123 45 67', 'Veli tel: [TEL]'],
      ['IBAN: TR12 0006 1005 1978 6457 8413 26', 'IBAN: [IBAN]'],
      ['2026 yılında 34 kişi katıldı.', '2026 yılında 34 kişi katıldı.'],
      ['TC: 12345678901, e-posta ali.kaya@ornek.com.tr', 'TC: [TC], e-posta [E-POSTA]'],
      ['Veli (Adres: Atatürk Cad. No: 5 Çankaya) geldi', 'Veli (Adres: [ADRES]) geldi'],
      ['Yeni Mahallesi Gül Sokak No 3 adresinde oturur', '[ADRES] adresinde oturur'],
      ['34 ABC 123 plakalı araç', '[PLAKA] plakalı araç'],
      ['Doğum Tarihi: 12.03.2010', 'Doğum Tarihi: [TARİH]'],
      ['Katılanlar: Hasan Çelik, Zeynep Er', 'Katılanlar: [KİŞİ], [KİŞİ]'],
      ['Okul No: 1234 olan öğrenci, 45 numaralı dolap', 'Okul No: [NO] olan öğrenci, [NO] numaralı dolap'],
      ['Sıra Okul No Adı\n1. 512 Kemal Sunal\n2. 7 Er\nSonuç: 2 kişi', 'Sıra Okul No Adı\n1. [NO] [KİŞİ]\n2. 7 Er\nSonuç: 2 kişi'],
    ];
    for (const [girdi, beklenen] of cases) assert.equal(maskeli(girdi), beklenen, girdi);
  });

  test('spans carry the original text, kind and replacement; manual phrases match literally', () => {
    const r = KV.maskele('Öğrencinin Adı Soyadı: Ayşe Kaya', [], []);
    assert.deepEqual(js(r.spans), [{ s: 23, e: 32, rep: '[ÖĞRENCİ]', tip: 'ogrenci', orig: 'Ayşe Kaya' }]);
    const t = 'Ali (Veli) geldi; ali (veli) gitti. a+b yazıldı.';
    assert.equal(maskeli(t, ['Ali (Veli)', 'a+b', 'x']), '[GİZLİ] geldi; [GİZLİ] gitti. [GİZLİ] yazıldı.');
    const hucre = KV.maskele('Zümre Öğretmenleri:\nAhmet YILMAZ    Selin KAYA\tMustafa ÇELİK', [], []);
    assert.deepEqual(js(hucre.spans.map((x) => x.orig)), ['Ahmet YILMAZ', 'Selin KAYA', 'Mustafa ÇELİK'], 'one mark per table cell');
    assert.equal(maskeli('Metin incelendi, emin olundu. Bayram tatili hava durumu nedeniyle yeter sayı sağlandı.'),
      'Metin incelendi, emin olundu. Bayram tatili hava durumu nedeniyle yeter sayı sağlandı.', 'names that are ordinary words');
  });

  test('opened marks: birlestir keeps an opened original, the open list drops spans of that text', () => {
    const r = KV.maskele('Sayın Murat Kurt ve Selin Er geldi.', [], []);
    assert.equal(r.spans.length, 2);
    assert.equal(KV.birlestir(r, [true, false]), 'Sayın Murat Kurt ve [KİŞİ] geldi.');
    const r2 = KV.maskele('Sayın Murat Kurt ve Selin Er geldi.', [], ['Murat Kurt']);
    assert.deepEqual(js(r2.spans.map((s) => s.orig)), ['Selin Er']);
    assert.equal(KV.temizle('Sayın Murat Kurt ve Selin Er geldi.', ['Selin Er']), 'Sayın [KİŞİ] ve Selin Er geldi.');
  });

  test('lexicon sizes', () => {
    const b = js(KV.boyutlar());
    assert.deepEqual([b.dur, b.ilk, b.yaygin, b.ilkTum, b.soyad, b.sozcuk, b.unvansiz], [269, 272, 403, 675, 346, 141, 71]);
  });
});

describe('answer cleaning', () => {
  const gonderilen = 'Toplantıda 12 madde görüşüldü; [KİŞİ] 9/A sınıfı.';
  test('invented numbers become dots; dates, years, classes, ordinals, list numbers, tags stay', () => {
    const k = BG.sayiKumesi(gonderilen);
    const cases = [
      ['2048 öğrenci', '…… öğrenci'], ['9/A ve 2026-2027', '9/A ve 2026-2027'], ['12 madde ve 13 karar', '12 madde ve …… karar'],
      ['1. dönem 2. yazılı 3. hafta', '1. dönem 2. yazılı 3. hafta'], ['1. Açılış', '1. Açılış'], ['saat 14:30', 'saat 14:30'],
      ['10.11.2026 tarihinde', '10.11.2026 tarihinde'], ['{OKUL} [NO] 345', '{OKUL} [NO] ……'], ['9. SINIF', '9. SINIF'],
    ];
    for (const [g, b] of cases) assert.equal(BG.sayiTemizle(g, k), b, g);
  });

  test('placeholders from dotted blanks, and at rendering', () => {
    const cases = [
      ['……………… OKULU 2026-2027 ZÜMRE TUTANAĞI', '2026-2027 ZÜMRE TUTANAĞI'], ['Zümre Başkanı: ……………', 'Zümre Başkanı: {ZUMRE_BASKANI}'],
      ['Okul Müdürü ………', 'Okul Müdürü {MUDUR}'], ['Öğretmen: ……', 'Öğretmen: {OGRETMEN}'], ['……… dersi', '{BRANS} dersi'],
    ];
    for (const [g, b] of cases) assert.equal(BG.yerTut(g), b, g);
    assert.equal(BG.yerDoldur('{OKUL} {MUDUR} {TARIH} 9/A. SINIF, 9/A. Sınıf', { okul: 'Deneme Lisesi' }, '2026-12-16'),
      'Deneme Lisesi …… 16.12.2026 9/A SINIFI, 9/A sınıfı');
    assert.equal(BG.yerDoldur('{OKUL}', {}, '2026-12-16'), '…………… Okulu');
  });

  test('signature sections and lines are dropped; the rest stays', () => {
    const d = BG.cevapTemizle({
      tur: 'tutanak', baslik: 'Zümre Toplantı Tutanağı',
      bolumler: [
        { baslik: 'Kararlar', maddeler: ['1. Okulda 2048 öğrenci var.', '2. Zümre Başkanı: Ali', 'Uygundur', 'İmza: ', 'Okul Müdürü (imza)', 'x | Uygundur', 'Kitaplar seçildi.'] },
        { baslik: 'İmzalar', maddeler: ['Ali'] },
      ],
      __proto__: { kirli: 1 },
    }, gonderilen);
    assert.deepEqual(js(d.bolumler), [{ baslik: 'Kararlar', maddeler: ['1. Okulda …… öğrenci var.', 'Kitaplar seçildi.'] }]);
  });
});

describe('rendering', () => {
  const P = { ad: 'Elif Kaya', brans: 'Matematik', okul: 'Deneme Lisesi', il: 'Ankara', ilce: 'Çankaya', mudur: 'Ali Demir', zumre_baskani: 'Can Ak', zumre: ['Elif Kaya', 'Su Er'] };
  test('a letter: number, subject case, addressee, references, closing, attachments, distribution', () => {
    const b = BG.bloklar({
      tur: 'resmi_yazi', konu: 'öğrenci gezisi ve izin', muhatap: 'İlçe Millî Eğitim Müdürlüğüne', ilgi: ['a) yazı', 'b) yazı'],
      paragraflar: ['Gezi yapılacaktır.'], ek: ['Liste', 'Plan'], dagitim: { 'gereği': ['İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE'], bilgi: ['Okul'] },
    }, P, '2026-12-16');
    const t = metinler(b);
    for (const x of ['E-……………-……-……', 'Öğrenci Gezisi ve İzin', '16.12.2026', 'İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', 'İlgi: a) yazı',
      '\u00a0'.repeat(10) + 'b) yazı', 'Bilgilerinize arz ederim.', 'Ali Demir\nOkul Müdürü', 'Ek:', 'Gereği:', 'İlçe Millî Eğitim Müdürlüğü', 'Bilgi:']) {
      assert.ok(t.includes(x), x);
    }
    const r = metinler(BG.bloklar({ tur: 'resmi_yazi', muhatap: 'Sayın Veli', paragraflar: ['Gereğini rica ederim.'] }, P, '2026-12-16'));
    assert.ok(!r.includes('Bilgilerinizi rica ederim.') && !r.includes('arz ederim'));
    assert.ok(metinler(BG.bloklar({ tur: 'resmi_yazi', muhatap: 'Sayın Veli', paragraflar: ['Gezi yapılacak.'] }, P, '')).includes('Bilgilerinizi rica ederim.'));
  });

  test('signatures follow the title', () => {
    const imza = (baslik, tur) => BG.bloklar({ tur, baslik }, P, '2026-12-16').filter((x) => x.t === 'sign' || x.t === 'onay')
      .map((x) => (x.t === 'onay' ? 'ONAY' : x.names.join('|'))).join(' / ');
    assert.equal(imza('9/A Şube Öğretmenler Kurulu', 'tutanak'), 'Elif Kaya\nSınıf Rehber Öğretmeni|……\nDers Öğretmeni|……\nDers Öğretmeni|……\nDers Öğretmeni / ONAY');
    assert.equal(imza('Öğretmenler Kurulu Tutanağı', 'tutanak'), 'Ali Demir\nKurul Başkanı (Okul Müdürü)|Elif Kaya\nYazman');
    assert.equal(imza('Veli Toplantısı', 'veli_toplantisi'), 'Elif Kaya\nSınıf Rehber Öğretmeni / ONAY');
    assert.equal(imza('Matematik Zümre Tutanağı', 'tutanak'), 'Can Ak\nZümre Başkanı|Elif Kaya\nMatematik Öğretmeni|Su Er\nÜye / ONAY');
    assert.equal(imza('Gezi Tutanağı', 'tutanak'), 'Elif Kaya\nMatematik Öğretmeni|……\nÜye|……\nÜye / ONAY');
    assert.equal(imza('Yıllık Plan', 'yillik_plan'), 'Elif Kaya\nMatematik Öğretmeni / ONAY');
    assert.equal(BG.dosyaAdi('<a>/'.repeat(40) + 'x'), 'a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a x'.slice(0, 80).trim());
    assert.equal(BG.dosyaAdi('///'), 'taslak');
  });
});

describe('exam from an answer', () => {
  test('5 options, at most 30 questions, the correct letter follows the shuffle, "7" → "7. sınıf", equal points', () => {
    let i = 0;
    const rnd = () => [0.9, 0.1, 0.5, 0.3, 0.7][i++ % 5];
    const sorular = Array.from({ length: 35 }, (_, n) => ({ tip: 'test', metin: 'S' + n, sec: ['A) bir', 'B) iki', 'C) üç', 'D) dört', 'E) beş'], dogru: 'C' }));
    sorular[1] = { tip: 'klasik', metin: 'Açıklayınız', cevap: 'Cevap' };
    sorular[2] = { tip: 'test', metin: 'Kısa', sec: ['a) x', 'y'], dogru: 'b' };
    const s = BG.sinavYap({ secenek: 5, sinif: '7', sorular }, { brans: 'Matematik' }, rnd);
    assert.equal(s.sorular.length, 30);
    assert.equal(s.secenek, 5);
    assert.equal(s.sinif, '7. sınıf');
    assert.equal(s.ders, 'Matematik');
    assert.equal(s.tur, 'karisik');
    for (const q of s.sorular.filter((x) => x.tip === 'test')) {
      assert.equal(q.sec.length, 5);
      assert.equal(q.sec['ABCDE'.indexOf(q.dogru)], q.metin === 'Kısa' ? 'y' : 'üç', q.metin);
    }
    assert.deepEqual(js(s.sorular[1]), { tip: 'klasik', metin: 'Açıklayınız', cevap: 'Cevap', puan: 4, kazanim: '', satir: 6, ai: 1 });
    assert.ok(s.sorular.every((q) => q.ai === 1));
    assert.equal(s.sorular.reduce((a, q) => a + q.puan, 0), 100);
    assert.equal(BG.sinavYap({ sorular: [{ metin: 'x', sec: ['1', '2', '3', '4', '5'], dogru: 'E' }] }, {}).sorular[0].sec.length, 4);
  });

  test('the exam links the curriculum when the lesson and grade match a course', () => {
    const ders = ctx.KZ.DERSLER[0];
    const sinif = ctx.KZ.siniflar(ders)[0];
    const s = BG.sinavYap({ ders: ctx.TALA.U(ders), sinif: String(sinif), sorular: [{ tip: 'klasik', metin: 'x' }] }, {});
    assert.deepEqual(js(s.prog), { d: ders, s: String(sinif) });
    assert.equal(s.tur, 'klasik');
  });

  test('without the exam editor: "<lesson> YAZILI SINAVI" with lettered options', () => {
    const d = BG.sinavBelgesi({ ders: 'Fizik', sorular: [{ metin: 'Birim?', sec: ['A) m', 'B) kg'] }, { metin: 'Açıklayın.' }] }, {});
    assert.equal(d.baslik, 'Fizik YAZILI SINAVI');
    assert.deepEqual(js(d.bolumler), [{ baslik: 'SORULAR', maddeler: ['1) Birim? A) m B) kg', '2) Açıklayın.'] }]);
  });
});
