// Which yearly data serves (embedded MEBDEF or stored meb_data), and the refresh against a local stub.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, makeStorage, ROOT } from '../lib/vm-load.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const MEB_DIR = 'www/inline/meb';
const gomulu = () => JSON.parse(fs.readFileSync(path.join(ROOT, MEB_DIR, 'mebdef.json'), 'utf8'));
const kopya = (ek) => ({ ...gomulu(), ...ek });

function yukle(saklanan, globals = {}) {
  const storage = makeStorage(saklanan === undefined ? {} : { meb_data: saklanan });
  const ctx = loadScripts([`${MEB_DIR}/meb-sekil.js`, `${MEB_DIR}/servis.js`, `${MEB_DIR}/meb.js`],
    { globals: { MEBDEF: gomulu(), navigator: { onLine: true }, fetch, ...globals }, storage });
  return { ctx, storage, MEB: ctx.MEB };
}

describe('active yearly data', () => {
  const durumlar = [
    ['same year, version "5" as text', JSON.stringify(kopya({ versiyon: '5', not: 'saklanan' })), 'saklanan'],
    ['same year, version 5', JSON.stringify(kopya({ versiyon: 5, not: 'saklanan' })), 'saklanan'],
    ['same year, version 3', JSON.stringify(kopya({ versiyon: 3, not: 'saklanan' })), 'gomulu'],
    ['same year, same version', JSON.stringify(kopya({ not: 'saklanan' })), 'gomulu'],
    ['same year, no version', JSON.stringify((({ versiyon, ...r }) => ({ ...r, not: 'saklanan' }))(kopya({}))), 'gomulu'],
    ['later year, version 1', JSON.stringify(kopya({ yil: '2027-2028', versiyon: 1, not: 'saklanan', takvim: { ...gomulu().takvim, yil: '2027-2028' } })), 'saklanan'],
    ['earlier year, version 99', JSON.stringify(kopya({ yil: '2025-2026', versiyon: 99, not: 'saklanan' })), 'gomulu'],
    ['nothing stored', undefined, 'gomulu'],
  ];
  for (const [ad, saklanan, beklenen] of durumlar) {
    test(ad, () => {
      const { MEB } = yukle(saklanan);
      if (beklenen === 'saklanan') {
        assert.equal(MEB.not, 'saklanan');
        assert.equal(MEB.__kaynak, 'sunucudan güncellendi');
      } else {
        assert.equal(MEB.versiyon, 4);
        assert.equal(MEB.__kaynak, 'uygulamaya gömülü');
      }
    });
  }

  test('junk and malformed copies are ignored and removed; an older valid copy is kept', () => {
    const bozuk = [
      '{yarım',
      '"metin"',
      'null',
      JSON.stringify({ yil: '2027-2028', versiyon: 9 }), // no calendar
      JSON.stringify(kopya({ yil: '2027-2028', takvim: { ...gomulu().takvim, tatilHafta: 'yok' } })),
      JSON.stringify(kopya({ yil: '2027-2030' })),
      JSON.stringify(kopya({ versiyon: 9, sinav_kurallari: [{ x: 1 }] })),
    ];
    for (const s of bozuk) {
      const { MEB, storage } = yukle(s);
      assert.equal(MEB.__kaynak, 'uygulamaya gömülü', s);
      assert.equal(storage.getItem('meb_data'), null, 'not kept: ' + s);
    }
    const eski = JSON.stringify(kopya({ versiyon: 2 }));
    const { storage } = yukle(eski);
    assert.equal(storage.getItem('meb_data'), eski);
  });

  test('a stored copy loses links that are not http(s) and gets empty lists where it has none', () => {
    const r = kopya({ versiyon: 7, kaynaklar: { takvim: 'javascript:alert(1)', dini_gunler: 'https://ornek.test/x' },
      sinav_kaynaklari: [{ t: 'a', u: 'data:text/html,x' }, { t: 'b', u: 'https://ornek.test/' }] });
    delete r.vemo_bgh;
    const { MEB } = yukle(JSON.stringify(r));
    assert.equal(MEB.kaynaklar.takvim, '');
    assert.equal(MEB.kaynaklar.dini_gunler, 'https://ornek.test/x');
    assert.deepEqual([...MEB.sinav_kaynaklari.map((x) => x.u)], ['', 'https://ornek.test/']);
    assert.equal(MEB.vemo_bgh.length, 0);
  });

  test('MEB stays plain data and the embedded record is left untouched', () => {
    const { MEB, ctx } = yukle();
    assert.equal(MEB.takvim, ctx.MEBDEF.takvim);
    assert.equal(ctx.MEBDEF.__kaynak, undefined);
    const json = JSON.parse(JSON.stringify(MEB));
    assert.deepEqual(Object.keys(json).filter((k) => k.startsWith('__')), ['__kaynak']);
    assert.equal(MEB.__durum(), 'MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 4 (uygulamaya gömülü).');
  });
});

describe('refresh of meb_data', () => {
  let stub;
  before(async () => { stub = await stubServis(); });
  after(async () => { await stub.kapat(); });

  const ile = (yanit, saklanan, globals) => {
    stub.sifirla();
    stub.yanit('/data/meb-guncel.json', yanit);
    return yukle(saklanan, { SERVIS_AYAR: { veri: stub.url }, ...globals });
  };

  test('a newer answer is stored and announced; the active data changes only at the next load', async () => {
    const yeni = kopya({ versiyon: 6 });
    const { MEB, storage } = ile({ govde: yeni });
    assert.equal(await MEB.__yenile(), true);
    assert.equal(JSON.parse(storage.getItem('meb_data')).versiyon, 6);
    assert.equal(MEB.__ek(), ' • Yeni MEB verisi hazır');
    assert.equal(MEB.versiyon, 4);
    assert.equal(stub.gercek('/data/meb-guncel.json')[0].method, 'GET');
    const sonraki = yukle(storage.getItem('meb_data'));
    assert.equal(sonraki.MEB.versiyon, 6);
    assert.equal(sonraki.MEB.__durum(), 'MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 6 (sunucudan güncellendi).');
  });

  test('an answer that is not newer is stored when it differs, but offers nothing', async () => {
    const { MEB, storage } = ile({ govde: kopya({ versiyon: 3 }) });
    assert.equal(await MEB.__yenile(), false);
    assert.equal(JSON.parse(storage.getItem('meb_data')).versiyon, 3);
    assert.equal(MEB.__ek(), '');
  });

  test('the same year and version as stored is not written again', async () => {
    const saklanan = JSON.stringify(kopya({ versiyon: 6, not: 'ilk' }));
    const { MEB, storage } = ile({ govde: kopya({ versiyon: '6', not: 'ikinci' }) }, saklanan);
    await MEB.__yenile();
    assert.equal(JSON.parse(storage.getItem('meb_data')).not, 'ilk');
  });

  test('failures, answers without yil and malformed answers change nothing', async () => {
    const yanitlar = [
      { durum: 500, govde: { message: 'x' } },
      { ham: '<html>' },
      { govde: { versiyon: 9 } },
      { govde: kopya({ versiyon: 9, takvim: null }) },
      { govde: [1, 2] },
    ];
    for (const y of yanitlar) {
      const { MEB, storage } = ile(y);
      assert.equal(await MEB.__yenile(), false, JSON.stringify(y));
      assert.equal(storage.getItem('meb_data'), null);
      assert.equal(MEB.__ek(), '');
    }
  });

  test('offline, nothing is sent', async () => {
    const { MEB } = ile({ govde: kopya({ versiyon: 9 }) }, undefined, { navigator: { onLine: false } });
    assert.equal(await MEB.__yenile(), false);
    assert.equal(stub.istekler.length, 0);
  });

  test('listeners hear about new data once it is ready', async () => {
    const { MEB } = ile({ govde: kopya({ versiyon: 8 }) });
    const duyulan = [];
    MEB.__dinle((r) => duyulan.push(r.versiyon));
    await MEB.__yenile();
    assert.deepEqual(duyulan, [8]);
    assert.equal(MEB.__yeni().versiyon, 8);
  });
});
