// Regulation quick-reference search and the choice between the embedded and a stored index.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, makeStorage, ROOT } from '../lib/vm-load.mjs';

const MEB_DIR = 'www/inline/meb';
const MZDEF = () => JSON.parse(fs.readFileSync(path.join(ROOT, MEB_DIR, 'mzdef.json'), 'utf8'));

function yukle(saklanan) {
  const storage = makeStorage(saklanan === undefined ? {} : { mz_data: saklanan });
  const ctx = loadScripts([`${MEB_DIR}/meb-sekil.js`, `${MEB_DIR}/mz.js`], { globals: { MZDEF: MZDEF() }, storage });
  return { MZ: ctx.MZ, storage };
}

const KUCUK = {
  versiyon: '2030-01-01',
  kaynaklar: { a: { ad: 'Birinci Yönetmelik', url: '' }, b: { ad: 'İkinci Kanun', url: 'javascript:alert(1)' } },
  maddeler: [
    { k: 'a', m: 'Devam zorunluluğu', o: 'Öğrenci derse devam eder.', e: 'devamsızlık' },
    { k: 'a', m: 'Nöbet', o: 'Öğretmen nöbet tutar.', e: 'NÖBETÇİ' },
    { k: 'b', m: 'İzin', o: 'Memur izin kullanır.', e: 'mazeret' },
  ],
};

describe('MZ.ara', () => {
  const { MZ } = yukle();
  const dizin = MZ.data();

  test('"devamsızlık" within the secondary-school regulation returns only its entries', () => {
    const hepsi = MZ.ara('devamsızlık');
    const ooy = MZ.ara('devamsızlık', 'ooy');
    assert.ok(ooy.length >= 1);
    assert.ok(ooy.every((m) => m.k === 'ooy'));
    assert.ok(hepsi.some((m) => m.k !== 'ooy'), 'other regulations also speak of absence');
    assert.equal(dizin.kaynaklar.ooy.ad, 'MEB Ortaöğretim Kurumları Yönetmeliği');
  });

  const durumlar = [
    ['empty query, all sources', '', '', 3],
    ['whitespace only', '   ', '', 3],
    ['one word from keywords', 'devamsızlık', '', 1],
    ['upper case with Turkish I', 'DEVAMSIZLIK', '', 1],
    ['dotted capital İ', 'İZİN', '', 1],
    ['keyword written in capitals in the data', 'nöbetçi', '', 1],
    ['every word must match, in any field', 'öğretmen tutar', '', 1],
    ['words from title and source name', 'devam birinci', '', 1],
    ['source name alone', 'kanun', '', 1],
    ['a source filter', '', 'a', 2],
    ['a word outside the chosen source', 'izin', 'a', 0],
    ['no match', 'uzay', '', 0],
  ];
  for (const [ad, q, k, n] of durumlar) {
    test(ad, () => { assert.equal(MZ.ara(q, k, KUCUK).length, n); });
  }
});

describe('active regulation index', () => {
  const gomulu = MZDEF();
  const durumlar = [
    ['a newer stored index serves', JSON.stringify(KUCUK), '2030-01-01', true],
    ['an older stored index does not', JSON.stringify({ ...KUCUK, versiyon: '2020-01-01' }), gomulu.versiyon, true],
    ['an equal version does not', JSON.stringify({ ...KUCUK, versiyon: gomulu.versiyon }), gomulu.versiyon, true],
    ['junk is ignored and removed', '{bozuk', gomulu.versiyon, false],
    ['no version: removed', JSON.stringify({ ...KUCUK, versiyon: '' }), gomulu.versiyon, false],
    ['an entry of an unknown source: removed', JSON.stringify({ ...KUCUK, maddeler: [{ k: 'z', m: 'x', o: 'y' }] }), gomulu.versiyon, false],
    ['entries that are not records: removed', JSON.stringify({ ...KUCUK, maddeler: ['x'] }), gomulu.versiyon, false],
  ];
  for (const [ad, saklanan, surum, kalir] of durumlar) {
    test(ad, () => {
      const { MZ, storage } = yukle(saklanan);
      assert.equal(MZ.data().versiyon, surum);
      assert.equal(storage.getItem('mz_data') !== null, kalir);
    });
  }

  test('a stored index loses links that are not http(s)', () => {
    const { MZ } = yukle(JSON.stringify(KUCUK));
    assert.equal(MZ.data().kaynaklar.b.url, '');
  });
});
