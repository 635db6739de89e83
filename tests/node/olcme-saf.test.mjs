// Measurement library, pure part: normalisation, keywords, scores, excerpts, search order, outline,
// status line, seed records and the check of a downloaded set; and the shipped sample file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { ROOT, loadScripts } from '../lib/vm-load.mjs';
import { derle, agacPlani } from '../../tools/www-plan.mjs';

const plan = agacPlani();
const kod = derle('tala/olcme-kutuphanesi.js', plan).toString('utf8');
const ctx = loadScripts(['www/inline/core/metin.js', { name: 'olcme-kutuphanesi.js', code: kod }]);
const S = ctx.TALA_OLCME_KUTUPHANE.saf;
const plain = (v) => JSON.parse(JSON.stringify(v));

test('normalisation keeps the length of NFC Turkish text and folds case and marks', () => {
  for (const [girdi, beklenen] of [
    ['Işık ve Gölge', 'isik ve golge'],
    ['İSTANBUL ÇAĞRI ŞÜKRÜ', 'istanbul cagri sukru'],
    ['Işık'.normalize('NFD'), 'isik'],
    ['Âşık', 'asik'],
  ]) {
    assert.equal(S.norm(girdi), beklenen);
  }
  assert.equal(S.norm('Öğrenci Işığı').length, 'Öğrenci Işığı'.length);
});

test('keywords drop stop words, one-letter words and repeats', () => {
  for (const [q, k] of [
    ['ışık ve gölge', ['isik', 'golge']],
    ['ve ile bir bu da de için olan gibi ya veya ki a', []],
    ['Kesir kesir, KESİR-2', ['kesir']],
    ['x 5. sınıf', ['sinif']],
  ]) assert.deepEqual(plain(S.anahtarlar(q)), k, q);
});

test('scores count each keyword once, as a substring', () => {
  assert.equal(S.puan('isik isik ve golge', ['isik', 'golge']), 2);
  assert.equal(S.puan('isiklar', ['isik', 'golge']), 1);
  assert.equal(S.puan('yok', ['isik']), 0);
});

test('excerpts cut around the first keyword, also on a decomposed page', () => {
  const uzun = 'a'.repeat(100) + ' Işık ve Gölge ' + 'b'.repeat(300);
  const a = S.alinti(uzun, ['isik']);
  assert.ok(a.startsWith('…') && a.endsWith('…'));
  assert.equal(a.slice(1, -1), uzun.slice(21, 101 + 4 + 160));
  const nfd = S.alinti(uzun.normalize('NFD'), ['golge']);
  assert.ok(nfd.includes('Gölge'.normalize('NFC')), nfd);
  assert.equal(S.alinti('kısa metin', ['yok']), 'kısa metin');
  assert.equal(S.alinti('c'.repeat(300), ['yok']), 'c'.repeat(280) + '…');
  assert.equal(S.alinti('Işık burada', ['isik']), 'Işık burada');
});

const kitaplar = [
  { id: 'b9', title: 'Fizik 9', grade: '9', course: 'Fizik' },
  { id: 'b10', title: 'Fizik 10', grade: '10', course: 'Fizik' },
  { id: 'a9', title: 'Aynalar 9', grade: '9', course: 'Fizik' },
];
const sayfalar = [
  { bookId: 'b9', page: 2, text: 'Sadece ışık var' },
  { bookId: 'b10', page: 1, text: 'Işık ve Gölge' },
  { bookId: 'b9', page: 5, text: 'Işık ve Gölge deneyi' },
  { bookId: 'a9', page: 9, text: 'Gölge ve ışık' },
  { bookId: 'yok', page: 1, text: 'Işık ve Gölge' },
];

test('search orders by score, title and page, filters by exact class and skips unknown books', () => {
  const r = S.ara(kitaplar, sayfalar, 'ışık gölge', '');
  assert.deepEqual(plain(r.sonuclar.map((s) => `${s.kitap.id}:${s.sayfa.page}:${s.puan}`)), ['a9:9:2', 'b10:1:2', 'b9:5:2', 'b9:2:1']);
  const dokuz = S.ara(kitaplar, sayfalar, 'ışık gölge', '9');
  assert.ok(dokuz.sonuclar.every((s) => s.kitap.grade === '9'));
  assert.equal(S.ara(kitaplar, sayfalar, 've de', '').hata, 'Aramak için bir sözcük yazın.');
});

test('outline: class, course and topic required; one keyword vs three; no match sentence', () => {
  assert.equal(S.taslak({ sinif: '9', ders: '', konu: 'ışık' }, kitaplar, sayfalar).hata, 'Sınıf, ders ve konu alanlarını doldurun.');
  const bir = S.taslak({ sinif: '9', ders: 'fizik', konu: 'ışık', tur: 'Etkinlik' }, kitaplar, sayfalar);
  assert.equal(bir.eslesme, 3);
  assert.match(bir.metin, /^ÖĞRETMEN TASLAĞI · Etkinlik\n9\. sınıf · fizik\nKonu \/ öğrenme çıktısı: ışık\n\n1\. Amaç/);
  assert.match(bir.metin, /KAYNAK DURUMU\nKılavuzlarda eşleşen sayfalar:\n- Fizik 9 \(9\. sınıf, Fizik\), s\. 2: Sadece ışık var/);
  const uc = S.taslak({ sinif: '9', ders: 'Fizik', konu: 'ışık gölge deneyi' }, kitaplar, sayfalar);
  assert.equal(uc.eslesme, 2); // "Sadece ışık var" has only one of three
  const yok = S.taslak({ sinif: '3', ders: 'Fen', konu: 'ışık' }, kitaplar, sayfalar);
  assert.equal(yok.eslesme, 0);
  assert.match(yok.metin, /KAYNAK DURUMU\nKılavuzlarda doğrudan eşleşen bir sayfa bulunamadı/);
  for (const tur of S.TURLER) {
    assert.ok(S.taslak({ sinif: '9', ders: 'Fizik', konu: 'ışık', tur }, kitaplar, sayfalar).metin.includes('“ışık”') ||
      tur === 'Geri bildirim örneği', tur);
  }
  assert.match(S.taslak({ sinif: '9', ders: 'Fizik', konu: 'ışık', tur: 'Dereceli puanlama anahtarı' }, kitaplar, sayfalar).metin,
    /Toplam: … \/ 16 {2}\(100 üzerinden puana çevirmek için ×6,25\)/);
});

test('status line: full, missing, uploads and sample', () => {
  const hazir = (n) => Array.from({ length: n }, (_, i) => ({ id: 'odsgm_x' + i, preload: true }));
  assert.equal(S.durum(hazir(36), 36).metin, '36 / 36 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.');
  assert.equal(S.durum(hazir(35), 36).metin, '35 / 36 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.');
  assert.equal(S.durum([...hazir(35), { id: 'kitap_1' }], 0).metin, '36 kitap kayıtlı: 35 / 36 ODSGM kılavuzu + 1 ek yükleme');
  assert.equal(S.durum(hazir(4), 4, true).metin, 'Örnek içerik yüklü; ODSGM kılavuzları yıllık veri güncellemesiyle gelir.');
  assert.equal(Math.round(S.durum(hazir(18), 36).yuzde), 50);
  assert.equal(S.kitapSatiri({ grade: '', course: '', pageCount: 3, indexedPages: 0 }), 'Ders belirtilmedi · 3 sayfa · 0 metin sayfası');
  assert.deepEqual(plain(S.kitapSirala([{ grade: '10', title: 'a' }, { grade: '9', title: 'b' }, { grade: '9', course: 'Çevre', title: 'c' }, { grade: '9', course: 'Coğrafya', title: 'd' }]).map((b) => b.title)),
    ['b', 'd', 'c', 'a']);
});

test('seed records skip removed books and empty pages and store text NFC', () => {
  const r = S.tohumKayitlari({ seedVersion: 'v2', books: [
    { id: 'odsgm_a', title: 'A', pages: [{ p: 1, t: 'Gölge'.normalize('NFD') }, { p: 2, t: '' }, { t: 'numarasız' }] },
    { id: 'odsgm_b', title: 'B', pages: [{ p: 1, t: 'x' }] },
  ] }, ['odsgm_b']);
  assert.equal(r.surum, 'v2');
  assert.deepEqual(plain(r.kitaplar.map((b) => [b.id, b.preload, b.source])), [['odsgm_a', true, 'odsgm-preload']]);
  assert.deepEqual(plain(r.sayfalar), [{ id: 'odsgm_a:1', bookId: 'odsgm_a', page: 1, text: 'Gölge' }]);
  assert.equal(S.tohumKayitlari({ books: [] }).surum, 'odsgm-2026-11-v1');
});

test('a downloaded set must hold the counts it declares', () => {
  const iyi = { seedVersion: 'odsgm-2027', bookCount: 1, indexedPages: 1, books: [{ id: 'odsgm_mat5', indexedPages: 1, pages: [{ p: 1, t: 'x' }] }] };
  assert.equal(S.setDogrula(iyi), '');
  for (const [ad, boz] of [
    ['count', (v) => { v.bookCount = 2; }],
    ['pages', (v) => { v.books[0].indexedPages = 3; }],
    ['id', (v) => { v.books[0].id = '../x'; }],
    ['page shape', (v) => { v.books[0].pages[0].t = 5; }],
    ['version', (v) => { delete v.seedVersion; }],
  ]) {
    const v = structuredClone(iyi); boz(v);
    assert.notEqual(S.setDogrula(v), '', ad);
  }
});

test('the shipped sample set is marked, holds what it declares and builds reproducibly', () => {
  const kaynak = JSON.parse(fs.readFileSync(path.join(ROOT, 'www/inline/olcme/ornek-kitaplar.json'), 'utf8'));
  const gz = derle('tala/olcme-kitaplar.json.gz', plan);
  assert.ok(gz.length > 1000);
  assert.ok(gz.equals(derle('vemo/olcme-kitaplar.json.gz', plan)));
  assert.deepEqual(JSON.parse(zlib.gunzipSync(gz).toString('utf8')), kaynak);
  assert.equal(kaynak.ornek, true);
  assert.match(kaynak.seedVersion, /^ornek-/);
  assert.equal(kaynak.bookCount, kaynak.books.length);
  assert.equal(kaynak.pageCount, kaynak.books.reduce((n, b) => n + b.pageCount, 0));
  assert.equal(kaynak.indexedPages, kaynak.books.reduce((n, b) => n + b.pages.length, 0));
  assert.equal(kaynak.activityCount, kaynak.books.reduce((n, b) => n + b.summary.items.length, 0));
  for (const b of kaynak.books) {
    assert.match(b.id, /^ornek_/);
    assert.equal(b.ornek, true);
    assert.equal(b.url, undefined);
    assert.equal(b.indexedPages, b.pages.length);
    assert.match(b.title, /^Örnek/);
  }
});
