// Duty roster solve and balancing, judged by the independent checker (never by the core's own
// validation): the page's sample, a big school over its rotated term, and small fixtures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { NB_DOSYALAR } from '../../tools/nb-yukle.mjs';
import { sayfaOrnegi, buyukOkul } from '../../tools/nb-ornek.mjs';
import { nobetDenetle, yerleriKur } from '../lib/nobet-denetci.mjs';

const { NBC } = loadScripts(NB_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));
const ogr = (ad, ek = {}) => ({ ...duz(NBC.bosOgretmen(ad, '')), ...ek });
const yer = (ad, ek = {}) => ({ ad, devre: 'tam', adet: 1, gunAdet: [], agirlik: 1, ...ek });
const durum = (ek = {}) => ({ teachers: [], places: [], plan: null, ...ek, settings: { ...duz(NBC.defaults()), ...(ek.settings || {}) } });

function agirliklar(st) {
  const gw = (di) => NBC.gw(st, di);
  return yerleriKur(st).map((y) => gw(y.di) * (Number(y.yer.agirlik) || 1));
}

// Points of the pool teachers under a plan, by the checker's own slot list.
function puanlar(st, plan) {
  const p = new Map(NBC.havuz(st).map((t) => [t.ad, 0]));
  const w = agirliklar(st);
  yerleriKur(st).forEach((y, i) => { if (p.has(plan[y.id])) p.set(plan[y.id], p.get(plan[y.id]) + w[i]); });
  return [...p.values()];
}
const fark = (l) => (l.length ? Math.max(...l) - Math.min(...l) : 0);

test('the page sample: every slot filled, no broken rule, reproducible', () => {
  const st = duz(sayfaOrnegi(NBC));
  const r = NBC.solve(st, { tries: 10, seed: 3 });
  assert.equal(r.unfilled.length, 0);
  assert.deepEqual(nobetDenetle(st, r.plan), []);
  assert.equal(Object.keys(r.plan).length, yerleriKur(st).length);
  assert.deepEqual(duz(NBC.solve(st, { tries: 10, seed: 3 }).plan), duz(r.plan));
  // Slots fewer than the pool: nobody holds two duties while an eligible teacher has none on that day.
  assert.ok(Math.max(...Object.values(NBC.loads({ ...st, plan: r.plan }))) <= 1);
});

test('a big school: full, fair within one duty, no broken rule in any rotated week', () => {
  const st = duz(buyukOkul(NBC, 2));
  const r = NBC.solve(st, { tries: 8 });
  assert.equal(r.unfilled.length, 0);
  st.plan = r.plan;
  const wmax = Math.max(...agirliklar(st));
  assert.ok(yerleriKur(st).length >= NBC.havuz(st).length);
  assert.ok(fark(puanlar(st, r.plan)) <= wmax + 1e-9, `spread ${fark(puanlar(st, r.plan))}`);
  assert.equal(r.spread, Math.round(fark(puanlar(st, r.plan)) * 100) / 100);
  for (let w = 0; w < st.settings.haftaSayisi; w++) assert.deepEqual(nobetDenetle(st, duz(NBC.week(st, w))), [], `week ${w + 1}`);
});

test('a tight fixture leaves slots empty with their reasons', () => {
  const st = durum({
    teachers: [ogr('Ali'), ogr('Can'), ogr('Ece', { muaf: 'hamile' }), ogr('Fer', { gelemez: ['Salı'] })],
    places: [yer('Bahçe', { adet: 3, gunAdet: ['', 1] })],
    settings: { days: ['Pazartesi', 'Salı'] },
  });
  const r = NBC.solve(st, { tries: 5 });
  assert.deepEqual(nobetDenetle(st, r.plan), []);
  assert.deepEqual(duz(r.unfilled), []);
  st.places[0].adet = 4;
  const r2 = NBC.solve(st, { tries: 5 });
  assert.deepEqual(nobetDenetle(st, r2.plan), []);
  assert.deepEqual(duz(r2.unfilled), [{ id: '0|0|3', neden: '3 öğretmen: o gün zaten nöbetçi, 1 öğretmen: muaf' }]);
  assert.ok(r2.score >= 10000);
  const hic = NBC.solve(durum({ places: [yer('Bahçe')], settings: { days: ['Pazartesi'] } }));
  assert.deepEqual(duz(hic.unfilled), [{ id: '0|0|0', neden: 'öğretmen yok' }]);
});

test('a kıdem-exempt teacher is used only when nobody else can come', () => {
  const st = durum({
    teachers: [ogr('Kıdemli', { muaf: 'kidem' }), ogr('Genç', { gelemez: ['Pazartesi'] })],
    places: [yer('Bahçe')], settings: { days: ['Pazartesi', 'Salı'] },
  });
  const r = NBC.solve(st, { tries: 3 });
  assert.deepEqual(duz(r.plan), { '0|0|0': 'Kıdemli', '1|0|0': 'Genç' });
  assert.deepEqual(nobetDenetle(st, r.plan), []);
  assert.deepEqual(duz(NBC.validate({ ...st, plan: r.plan })), []);
  st.teachers[1].gelemez = [];
  assert.deepEqual(duz(NBC.solve(st, { tries: 3 }).plan), { '0|0|0': 'Genç', '1|0|0': 'Genç' });
});

test('balancing moves and swaps within the rules, and leaves weight-0 duties where they are', () => {
  // Everything on Ali; Can cannot come on Monday (the heavy day), Ece has no limits.
  const st = durum({
    teachers: [ogr('Ali'), ogr('Can', { gelemez: ['Pazartesi'] }), ogr('Ece')],
    places: [yer('Bahçe', { agirlik: 2 }), yer('Koridor')],
    settings: { days: ['Pazartesi', 'Salı', 'Çarşamba'], gunAgirlik: [2, 1, 1], maxGunluk: 2 },
  });
  const plan = { '0|0|0': 'Ali', '0|1|0': 'Ali', '1|0|0': 'Ali', '1|1|0': 'Ali', '2|0|0': 'Ali', '2|1|0': 'Ali' };
  NBC.dengele(st, plan);
  assert.deepEqual(nobetDenetle(st, plan), []);
  assert.ok(fark(puanlar(st, plan)) <= 4, JSON.stringify(plan));
  assert.equal(Object.keys(plan).length, 6);

  // Weight-0 duties narrow no gap: they must not pile onto the lowest teacher.
  const sifir = durum({
    teachers: [ogr('Ali'), ogr('Can'), ogr('Ece')],
    places: [yer('Bekleme', { adet: 3, agirlik: 0 }), yer('Bahçe')],
    settings: { days: ['Pazartesi'], gunAgirlik: [1], maxGunluk: 5 },
  });
  const p0 = { '0|0|0': 'Ali', '0|0|1': 'Ali', '0|0|2': 'Ali', '0|1|0': 'Ali' };
  NBC.dengele(sifir, p0);
  assert.deepEqual(duz(p0), { '0|0|0': 'Ali', '0|0|1': 'Ali', '0|0|2': 'Ali', '0|1|0': 'Ali' });
});

test('without fair mode the duty counts differ by at most one', () => {
  const st = duz(sayfaOrnegi(NBC));
  st.settings.adil = false;
  st.places = st.places.map((p) => ({ ...p, adet: p.adet * 2 }));
  const r = NBC.solve(st, { tries: 5 });
  assert.deepEqual(nobetDenetle(st, r.plan), []);
  assert.ok(r.spread <= 1, `spread ${r.spread}`);
});
