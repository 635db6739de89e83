// Own categories and documents (OZ), the pure part, on the page's own scripts: stored state, file
// checks, sizes, backups (checks, merging) and the blank document.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const { OZ } = loadPage('tala/index.html');
const js = (v) => JSON.parse(JSON.stringify(v));
const b64 = (s) => Buffer.from(s).toString('base64');
const belge = (id, o = {}) => ({ id, kat: 'Projeler', baslik: 'Belge ' + id, aciklama: '', dosya: null, t: 1, ...o });

describe('state and files', () => {
  test('stored state keeps known fields; wrong-shaped documents, duplicates and __proto__ go', () => {
    const st = OZ.durumOku({
      kats: ['  Yeni   proje ', 'Yeni proje', null, {}], hide: JSON.parse('{"__proto__": 1, "nobet_defter": 1, "x": 0}'),
      items: [belge('a1', { baslik: 'x'.repeat(200), dosya: { fid: 'fa1', ad: 'ornek.PDF', tur: 'text/html', boyut: 10 } }), belge('a1'), { id: '../x', kat: 'K', baslik: 'B' },
        { id: 'b2', kat: 'K', baslik: '' }, 'yazı', belge('c3', { dosya: { fid: 'fc3', ad: 'sayfa.html' } })],
    });
    assert.deepEqual(js(st.kats), ['Yeni proje']);
    assert.deepEqual(js(st.hide), { nobet_defter: 1 });
    assert.deepEqual(js(st.items.map((x) => x.id)), ['a1', 'c3']);
    assert.equal(st.items[0].baslik.length, 120);
    assert.deepEqual(js(st.items[0].dosya), { fid: 'fa1', ad: 'ornek.PDF', tur: 'application/pdf', boyut: 10 });
    assert.equal(st.items[1].dosya, null);
  });

  test('file checks, sizes and ids', () => {
    const cases = [['a.pdf', 1, ''], ['a.DOCX', 1, ''], ['a.jpeg', 1, ''], ['a.png', 15 * 1024 * 1024, ''], ['a.doc', 1, OZ.TUR_HATA],
      ['a.html', 1, OZ.TUR_HATA], ['a.pdf', 16 * 1024 * 1024, "Dosya 15 MB'tan büyük olamaz."]];
    for (const [ad, boyut, hata] of cases) assert.equal(OZ.dosyaHatasi(ad, boyut), hata, ad);
    assert.deepEqual([OZ.boyutMetni(100), OZ.boyutMetni(300 * 1024), OZ.boyutMetni(1024 * 1024), OZ.boyutMetni(2.5 * 1024 * 1024)], ['1 KB', '300 KB', '1024 KB', '2,5 MB']);
    assert.match(OZ.yeniId(1700000000000, () => 0.5), /^[a-z0-9]+iiii$/);
  });
});

describe('backup', () => {
  const yedek = {
    uygulama: 'tala-kendi-belgelerim', tarih: '2026-12-15T10:00:00.000Z',
    oz: {
      kats: ['Projeler'], hide: { nobet_defter: 1 },
      items: [belge('a1', { dosya: { fid: 'fa1', ad: 'plan.pdf', tur: 'application/pdf', boyut: 3 } }),
        belge('b2', { dosya: { fid: 'fb2', ad: 'zararli.html', tur: 'text/html', boyut: 3 } }),
        belge('c3', { baslik: 'B'.repeat(300), dosya: { fid: 'fc3', ad: 'foto.png', boyut: 3 } }), { id: 'bozuk' }],
    },
    dosyalar: { fa1: { ad: 'plan.pdf', tur: 'text/html', veri: b64('%PDF') }, fb2: { ad: 'zararli.html', tur: 'text/html', veri: b64('<script>') },
      fc3: { ad: 'foto.png', veri: 'bozuk!!' }, fz9: { ad: 'baska.pdf', veri: b64('x') } },
  };
  test('files: allowed extension, type from the extension, only of restored documents; the rest counted', () => {
    const y = OZ.yedekCoz(JSON.stringify(yedek));
    assert.equal(y.belge, 3);
    assert.deepEqual(js(y.dosyalar.map((f) => [f.fid, f.ad, f.tur, Buffer.from(f.bayt).toString()])), [['fa1', 'plan.pdf', 'application/pdf', '%PDF']]);
    assert.equal(y.atlanan, 3);
    assert.deepEqual(js(y.oz.items.map((x) => x.dosya && x.dosya.fid)), ['fa1', null, null]);
    assert.equal(y.oz.items[2].baslik.length, 120);
    for (const kotu of ['{', '[]', JSON.stringify({ oz: { items: {} } }), JSON.stringify({ kats: [] })]) assert.equal(OZ.yedekCoz(kotu), null, kotu);
  });

  test('a file over 15 MB decoded is refused', () => {
    assert.equal(OZ.base64Coz(b64('abc')).length, 3);
    assert.equal(OZ.base64Coz('A'.repeat(16 * 1024 * 1024 / 3 * 4)), null);
    assert.equal(OZ.base64Coz('ab$c'), null);
  });

  test('merging twice adds nothing the second time', () => {
    const y = OZ.yedekCoz(yedek);
    const once = OZ.yedekEkle({ kats: ['Eski'], items: [belge('z9', { kat: 'Eski' })], hide: {} }, y.oz);
    assert.deepEqual(js(once.kats), ['Eski', 'Projeler']);
    assert.deepEqual(js(once.items.map((x) => x.id)), ['z9', 'a1', 'b2', 'c3']);
    assert.deepEqual(js(once.hide), { nobet_defter: 1 });
    assert.deepEqual(js(OZ.yedekEkle(once, y.oz)), js(once));
    assert.deepEqual(js(OZ.kullanilanlar(once)), { fa1: 1 });
  });
});

describe('blank document', () => {
  const metin = (bl) => bl.map((b) => [b.x, b.names, b.ad, b.unvan, b.tarih].flat().filter((x) => typeof x === 'string').join(' ')).join('\n');
  test('title, date, lines or dotted lines, the signer\'s title and the approval', () => {
    const P = { ad: 'Elif Şahin', brans: 'Matematik', mudur: 'Hüseyin Yıldız', okul: 'Deneme Ortaokulu', il: 'Bursa', ilce: 'İznik' };
    const t = metin(OZ.bosBelge({ baslik: 'proje teslim tutanağı', aciklama: 'Birinci satır\nİkinci satır', bos: { tarih: '2026-12-01', icerik: '' } }, P, '2026-12-15'));
    for (const x of ['PROJE TESLİM TUTANAĞI', 'Tarih: 01.12.2026', 'Elif Şahin\nMatematik Öğretmeni', 'UYGUNDUR', 'Hüseyin Yıldız', 'Okul Müdürü', 'İZNİK KAYMAKAMLIĞI']) assert.ok(t.includes(x), x);
    assert.equal((t.match(/^\.{90}$/gm) || []).length, 8, 'empty text: eight dotted lines');
    const d = metin(OZ.bosBelge({ baslik: 'X', aciklama: '', bos: { tarih: '', icerik: 'Tek satır' } }, { ad: 'A', brans: 'Müdür Yardımcısı' }, '2026-12-15'));
    assert.ok(d.includes('Tarih: 15.12.2026') && d.includes('Tek satır') && d.includes('A\nMüdür Yardımcısı'));
    assert.ok(metin(OZ.bosBelge({ baslik: 'X', bos: {} }, { ad: 'A', brans: 'Fizik', unvan: 'Rehber Öğretmen' }, '')).includes('A\nRehber Öğretmen'));
    const ad = OZ.dosyaAdi('a/b:c*'.repeat(30));
    assert.match(ad, /^(a b c )+a\.docx$/);
    assert.ok(ad.length <= 80 + 5);
  });
});
