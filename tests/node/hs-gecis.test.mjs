// The account synchronisation core: tracked keys, pending changes and one pass over a fake
// storage, clock and service.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, makeStorage } from '../lib/vm-load.mjs';

const HSC = loadScripts(['www/inline/hs/cekirdek.js']).HSC;
const tala = (k) => k.indexOf('tala_') === 0 && k !== 'tala_open';
const vemo = (k) => k === 'vemo_v1';
const duz = (x) => JSON.parse(JSON.stringify(x));

describe('tracked keys', () => {
  const durumlar = [
    ['tala_profil_v1', tala, true],
    ['tala_open', tala, false],
    ['tala_ek20yd_once', tala, false],
    ['vemo_v1', tala, false],
    ['vemo_v1', vemo, true],
    ['vemo_ek20_formlar', vemo, false],
    ['pd_ogretmenler', vemo, false],
    ['hs_acct', () => true, false],
    ['hs_meta_tala', () => true, false],
    ['meb_data', () => true, false],
    ['meb_data_x', () => true, false],
    ['vemo_ek20yd_once', () => true, false],
    ['__proto__', () => true, false],
  ];
  for (const [k, izle, beklenen] of durumlar) {
    test(`${k} ${beklenen ? 'tracked' : 'not tracked'}`, () => assert.equal(HSC.izlenir(k, izle), beklenen));
  }
});

// A storage with an account, change times and values, and a service that records its calls.
function ortam({ degerler = {}, meta = {}, pushed = {}, son = 0, cevap = { changes: [], now: 50 }, hesapYok = false } = {}) {
  const depo = makeStorage(degerler);
  if (!hesapYok) depo.setItem('hs_acct', JSON.stringify({ email: 'a@ornek.test', token: 'GIZLI', pushed }));
  depo.setItem('hs_meta_tala', JSON.stringify(meta));
  depo.setItem('hs_last_tala', String(son));
  const cagrilar = [];
  const esitle = (token, istek) => {
    cagrilar.push({ token, istek: duz(istek) });
    return typeof cevap === 'function' ? cevap(depo) : Promise.resolve(cevap);
  };
  return { depo, cagrilar, o: { depo, app: 'tala', izle: tala, esitle } };
}
const js = (depo, k) => JSON.parse(depo.getItem(k));

describe('a pass', () => {
  test('without an account nothing is sent', async () => {
    const e = ortam({ hesapYok: true, meta: { tala_a: 5 } });
    assert.deepEqual(duz(await HSC.gecis(e.o)), { atlandi: true });
    assert.equal(e.cagrilar.length, 0);
  });

  test('sends keys newer than their pushed time, with since, and records them as pushed', async () => {
    const e = ortam({
      degerler: { tala_a: 'A', tala_b: 'B' },
      meta: { tala_a: 10, tala_b: 7, tala_c: 9, hs_acct: 99, tala_open: 4 },
      pushed: { tala_b: 7, tala_c: 3 },
      son: 40,
    });
    const r = await HSC.gecis(e.o);
    assert.deepEqual(e.cagrilar, [{ token: 'GIZLI', istek: { app: 'tala', since: 40, changes: [
      { k: 'tala_a', v: 'A', t: 10 }, { k: 'tala_c', v: null, t: 9 }] } }]);
    assert.equal(r.uygulanan, 0);
    assert.deepEqual(js(e.depo, 'hs_acct').pushed, { tala_b: 7, tala_c: 9, tala_a: 10 });
    assert.equal(e.depo.getItem('hs_last_tala'), '50');
  });

  test('received changes: newer applied (v null removes), equal or older ignored, untracked ignored', async () => {
    const e = ortam({
      degerler: { tala_a: 'eski', tala_b: 'yerel', tala_c: 'yerel', tala_d: 'sil', meb_data: 'M', pd_x: 'P' },
      meta: { tala_a: 10, tala_b: 20, tala_c: 30, tala_d: 5 },
      pushed: { tala_a: 10, tala_b: 20, tala_c: 30, tala_d: 5 },
      cevap: { now: 77, changes: [
        { k: 'tala_a', v: 'yeni', t: 11 },
        { k: 'tala_b', v: 'uzak', t: 20 },
        { k: 'tala_c', v: 'uzak', t: 29 },
        { k: 'tala_d', v: null, t: 6 },
        { k: 'tala_e', v: 'ilk', t: 1 },
        { k: 'meb_data', v: 'X', t: 99 },
        { k: 'hs_acct', v: '{"token":"baska"}', t: 99 },
        { k: 'pd_x', v: 'X', t: 99 },
        { k: 'tala_open', v: 'X', t: 99 },
      ] },
    });
    const r = await HSC.gecis(e.o);
    assert.equal(r.uygulanan, 3);
    const d = e.depo;
    assert.deepEqual([d.getItem('tala_a'), d.getItem('tala_b'), d.getItem('tala_c'), d.getItem('tala_d'), d.getItem('tala_e')],
      ['yeni', 'yerel', 'yerel', null, 'ilk']);
    assert.deepEqual([d.getItem('meb_data'), d.getItem('pd_x'), d.getItem('tala_open')], ['M', 'P', null]);
    assert.equal(js(d, 'hs_acct').token, 'GIZLI');
    assert.deepEqual(js(d, 'hs_meta_tala'), { tala_a: 11, tala_b: 20, tala_c: 30, tala_d: 6, tala_e: 1 });
    assert.deepEqual(js(d, 'hs_acct').pushed, { tala_a: 11, tala_b: 20, tala_c: 30, tala_d: 6, tala_e: 1 });
  });

  test('a write during the request survives and stays pending', async () => {
    const e = ortam({
      degerler: { tala_a: 'A1' }, meta: { tala_a: 10 },
      cevap: (depo) => {
        depo.setItem('tala_a', 'A2');
        HSC.damgala(depo, 'tala', 'tala_a', 12);
        return Promise.resolve({ changes: [{ k: 'tala_a', v: 'uzak', t: 11 }], now: 60 });
      },
    });
    await HSC.gecis(e.o);
    assert.equal(e.depo.getItem('tala_a'), 'A2');
    assert.deepEqual(duz(HSC.bekleyenler(e.depo, 'tala', tala, HSC.hesap(e.depo))), [{ k: 'tala_a', v: 'A2', t: 12 }]);
  });

  test('a failed call changes nothing; a sign-out during the request drops the answer', async () => {
    const e = ortam({ degerler: { tala_a: 'A' }, meta: { tala_a: 10 }, cevap: () => Promise.reject(new Error('HTTP 500')) });
    const once = JSON.stringify([e.depo.getItem('hs_acct'), e.depo.getItem('hs_meta_tala'), e.depo.getItem('hs_last_tala')]);
    await assert.rejects(HSC.gecis(e.o), /HTTP 500/);
    assert.equal(JSON.stringify([e.depo.getItem('hs_acct'), e.depo.getItem('hs_meta_tala'), e.depo.getItem('hs_last_tala')]), once);

    const f = ortam({ cevap: (depo) => { depo.removeItem('hs_acct'); return Promise.resolve({ changes: [{ k: 'tala_z', v: 'Z', t: 5 }], now: 9 }); } });
    const r = await HSC.gecis(f.o);
    assert.equal(r.birakildi, true);
    assert.equal(f.depo.getItem('hs_acct'), null, 'no account is written back');
    assert.equal(f.depo.getItem('tala_z'), null);
  });

  test('a received value that cannot be stored keeps since, so it comes again', async () => {
    const e = ortam({ son: 30, cevap: { changes: [{ k: 'tala_buyuk', v: 'x'.repeat(500), t: 8 }], now: 90 } });
    const dolu = makeStorage({}, { quota: 300 });
    for (let i = 0; i < e.depo.length; i++) dolu.setItem(e.depo.key(i), e.depo.getItem(e.depo.key(i)));
    const r = await HSC.gecis({ ...e.o, depo: dolu });
    assert.equal(r.uygulanan, 0);
    assert.equal(r.yazilamayan, 1);
    assert.equal(dolu.getItem('hs_last_tala'), '30');
  });
});

test('after sign-in, tracked keys without a change time get 1; stamped ones keep theirs', () => {
  const depo = makeStorage({ tala_a: '1', tala_b: '2', tala_open: '{}', pd_x: '[]', hs_meta_tala: JSON.stringify({ tala_b: 500 }) });
  HSC.ilkDamga(depo, 'tala', tala);
  assert.deepEqual(JSON.parse(depo.getItem('hs_meta_tala')), { tala_b: 500, tala_a: 1 });
});
