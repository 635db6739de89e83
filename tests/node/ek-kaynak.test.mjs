// Weekly hours and duty days gathered from states made by the real timetable and duty cores,
// and from stored states of other pages that are damaged or out of date.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ekYukle } from '../../tools/ek-yukle.mjs';
import { dpYukle } from '../../tools/dp-yukle.mjs';
import { nbYukle } from '../../tools/nb-yukle.mjs';
import { sayfaOrnegi } from '../../tools/nb-ornek.mjs';

const { EKD } = ekYukle();
const { DPC } = dpYukle();
const { NBC } = nbYukle();
const duz = (x) => JSON.parse(JSON.stringify(x));

test('timetable hours: every placed block on its weekday, for every teacher of the lesson or group', () => {
  const g = DPC.ornekOkul(4, 3, 20);
  const st = duz({ ...g, sonuc: DPC.coz(g, { sure: 0.2 }) });
  const m = duz(EKD.programdan(st));
  // Each teacher's hours add up to their placed blocks.
  const beklenen = {};
  for (const e of st.sonuc.plan) {
    if (e.d < 0) continue;
    const ad = st.lessons[e.li].ogretmen;
    beklenen[ad] = (beklenen[ad] || 0) + e.len;
  }
  assert.ok(Object.keys(beklenen).length > 5);
  for (const [ad, n] of Object.entries(beklenen)) assert.equal(Object.values(m[ad]).reduce((a, b) => a + b, 0), n, ad);
  assert.deepEqual(Object.keys(m).sort(), Object.keys(beklenen).sort());
  // Stored as text, the same; no result, nothing.
  assert.deepEqual(duz(EKD.programdan(JSON.stringify(st))), m);
  assert.deepEqual(duz(EKD.programdan({ ...st, sonuc: null })), {});

  // Elective groups, "+" and "," teacher texts, the second teacher, a Saturday school.
  const el = {
    settings: { days: ['Pazartesi', 'Salı', 'Cumartesi'] },
    lessons: [{ ogretmen: 'Ali Kaya + Veli Su', ogretmen2: 'Can Er' }, { ogretmen: 'Ali Kaya, , Deniz Ak', ogretmen2: 'ali kaya' }],
    secmeli: [{ dersler: [{ ogretmen: 'Ece Nur' }, { ogretmen: 'Veli Su' }, null] }],
    sonuc: { plan: [
      { li: 0, g: -1, len: 2, d: 0 }, { li: 1, g: -1, len: 1, d: 2 }, { li: -1, g: 0, len: 2, d: 1 }, { li: 0, g: -1, len: 3, d: -1 },
      // Gone since the solve, or not a stored day: skipped.
      { li: 7, g: -1, len: 2, d: 0 }, { li: -1, g: 4, len: 2, d: 0 }, { li: 0, g: -1, len: 2, d: 3 }, { li: 0, g: -1, len: '2', d: '0' }, null,
    ] },
  };
  assert.deepEqual(duz(EKD.programdan(el)), {
    'Ali Kaya': { 1: 2, 6: 1 }, 'Veli Su': { 1: 2, 2: 2 }, 'Can Er': { 1: 2 }, 'Deniz Ak': { 6: 1 }, 'Ece Nur': { 2: 2 },
  });
  for (const bozuk of ['{', 3, [], { sonuc: { plan: 'x' } }, { sonuc: { plan: [{ li: 0, d: 0, len: 2 }] }, lessons: 'x' }, { settings: { days: 7 }, lessons: [{ ogretmen: 5 }], sonuc: { plan: [{ li: 0, g: -1, d: 0, len: 2 }] } }]) {
    assert.doesNotThrow(() => EKD.programdan(bozuk), JSON.stringify(bozuk));
  }
  assert.deepEqual(duz(EKD.programdan({ lessons: [{ ogretmen: '__proto__' }], sonuc: { plan: [{ li: 0, g: -1, d: 0, len: 2 }] } })), { ['__proto__']: { 1: 2 } });
});

test('duty days: each assigned slot gives its teacher the weekday once', () => {
  const st = duz(sayfaOrnegi(NBC));
  st.plan = duz(NBC.solve(st, { tries: 2, seed: 3 }).plan);
  const m = duz(EKD.nobettenGun(st));
  const beklenen = {};
  for (const [id, ad] of Object.entries(st.plan)) {
    const wd = [1, 2, 3, 4, 5][Number(id.split('|')[0])];
    beklenen[ad] = [...new Set([...(beklenen[ad] || []), wd])].sort();
  }
  assert.ok(Object.keys(beklenen).length > 20);
  assert.deepEqual(m, beklenen);
  assert.deepEqual(duz(EKD.nobettenGun({ ...st, plan: null })), {});

  const el = {
    settings: { days: ['Salı', 'Perşembe'] },
    plan: { '0|0|0': 'Ali', '0|1|0': { ad: 'Ali' }, '1|0|0': ['Ali', { ad: 'Can' }, 7, null], '2|0|0': 'Ece', 'x|0|0': 'Ece', '1|1|0': '' },
  };
  assert.deepEqual(duz(EKD.nobettenGun(el)), { Ali: [2, 4], Can: [4], 7: [4] });
  assert.deepEqual(duz(EKD.nobettenGun({ plan: { '4|0|0': 'Ece', '5|0|0': 'Ece' } })), { Ece: [5] });
  for (const bozuk of ['x', null, { plan: [] }, { plan: 'x' }, { settings: 'x', plan: { '0|0|0': {} } }]) {
    assert.doesNotThrow(() => EKD.nobettenGun(bozuk), JSON.stringify(bozuk));
  }
});
