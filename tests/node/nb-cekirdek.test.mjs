// Duty roster core: eligibility, slots and weights, rotation, rule check, fairness report,
// chart import, short names and samples.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { NB_DOSYALAR } from '../../tools/nb-yukle.mjs';

const { NBC } = loadScripts(NB_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));
const ogr = (ad, ek = {}) => ({ ...duz(NBC.bosOgretmen(ad, '')), ...ek });
const yer = (ad, ek = {}) => ({ ad, devre: 'tam', adet: 1, gunAdet: [], agirlik: 1, ...ek });
const durum = (ek = {}) => ({ teachers: [], places: [], settings: { ...duz(NBC.defaults()), ...(ek.settings || {}) }, plan: null, ...ek, settings: { ...duz(NBC.defaults()), ...(ek.settings || {}) } });

test('why: every reason in its order, pass 2 for kıdem, days compared normalised', () => {
  const st = durum();
  const tam = yer('Bahçe'), sabah = yer('Giriş', { devre: 'sabah' }), ogle = yer('Kantin', { devre: 'ogle' });
  const tablo = [
    ['hamile', ogr('A', { muaf: 'hamile' }), tam, 1, 'muaf'],
    ['hamile, wants duty', ogr('A', { muaf: 'hamile', istiyor: true }), tam, 1, ''],
    ['engelli', ogr('A', { muaf: 'engelli' }), tam, 1, 'muaf'],
    ['engelli, wants duty', ogr('A', { muaf: 'engelli', istiyor: true }), tam, 1, ''],
    ['diğer, even when wanting', ogr('A', { muaf: 'diger', istiyor: true }), tam, 2, 'muaf'],
    ['kıdem in pass 1', ogr('A', { muaf: 'kidem' }), tam, 1, 'kıdem muafiyeti'],
    ['kıdem in pass 2', ogr('A', { muaf: 'kidem' }), tam, 2, ''],
    ['cannot come (lower case)', ogr('A', { gelemez: ['cuma'] }), tam, 1, 'o gün gelemez'],
    ['not at school', ogr('A', { gunler: ['Pazartesi'] }), tam, 1, 'o gün okulda değil'],
    ['at school (short name)', ogr('A', { gunler: ['Cum'] }), tam, 1, ''],
    ['no lessons', ogr('A', { ders: [1, 1, 1, 1, 0] }), tam, 1, 'o gün dersi yok'],
    ['no early morning', ogr('A', { sabahYok: true }), sabah, 1, 'sabah erken gelemez'],
    ['early morning at a full-day place', ogr('A', { sabahYok: true }), tam, 1, ''],
    ['no lunch', ogr('A', { ogleYok: true }), ogle, 1, 'öğleden sonra gelemez'],
    ['eligible', ogr('A'), tam, 1, ''],
  ];
  for (const [ad, t, y, pass, beklenen] of tablo) assert.equal(NBC.why(t, 'Cuma', 4, y, st, pass), beklenen, ad);
  // A day typed in lower case in the settings still meets the teacher's "Cuma".
  assert.equal(NBC.why(ogr('A', { gelemez: ['Cuma'] }), 'cuma', 4, tam, st, 1), 'o gün gelemez');
  // Without the lessons rule a free day is a duty day.
  const serbest = durum({ settings: { sadeceDersGunu: false } });
  assert.equal(NBC.why(ogr('A', { ders: [0, 0, 0, 0, 0] }), 'Çarşamba', 2, tam, serbest, 1), '');
});

test('slots follow days, places and per-day counts; weights default and override', () => {
  const st = durum({ places: [yer('Bahçe', { adet: 2, gunAdet: ['', 0, '3'] }), yer('Kantin', { devre: 'ogle', agirlik: '' })],
    settings: { days: ['Pazartesi', 'Salı', 'Çarşamba'], gunAgirlik: [2, '', 'x'] } });
  const ids = duz(NBC.slots(st).map((s) => s.id));
  assert.deepEqual(ids, ['0|0|0', '0|0|1', '0|1|0', '1|1|0', '2|0|0', '2|0|1', '2|0|2', '2|1|0']);
  assert.deepEqual([0, 1, 2].map((d) => NBC.gw(st, d)), [2, 1, 1]);
  assert.equal(NBC.pw(st, 1), 1);
  assert.deepEqual(duz(NBC.defaults().gunAgirlik), [1.5, 1, 1, 1, 1.5]);
  assert.equal(NBC.slotW({ ...st, places: [yer('X', { agirlik: 2 })] }, { di: 0, pi: 0 }), 4);
});

test('validate lists unknown names, reasons and both limits, and leaves kıdem alone', () => {
  const st = durum({
    teachers: [ogr('Ali', { muaf: 'kidem' }), ogr('Can', { gelemez: ['Pazartesi'] }), ogr('Ece', { maxNobet: 1 })],
    places: [yer('Bahçe', { adet: 2 })],
    plan: { '0|0|0': 'Ali', '0|0|1': 'Can', '1|0|0': 'Ece', '1|0|1': 'Ece', '2|0|0': 'Yok Böyle' },
  });
  assert.deepEqual(duz(NBC.validate(st)), [
    { id: '0|0|1', m: 'Can: o gün gelemez' },
    { id: '1|0|1', m: 'Ece aynı gün birden çok nöbette' },
    { id: '1|0|1', m: 'Ece en çok nöbet sınırını aşıyor' },
    { id: '2|0|0', m: 'Yok Böyle listede yok' },
  ]);
  assert.deepEqual({ ...NBC.loads(st) }, { Ali: 1, Can: 1, Ece: 2, 'Yok Böyle': 1 });
});

test('rotation moves teachers within a day and shift only', () => {
  const st = durum({
    places: [yer('Giriş', { devre: 'sabah' }), yer('Bahçe'), yer('Koridor')],
    settings: { days: ['Pazartesi'], haftaSayisi: 2 },
    plan: { '0|0|0': 'Sabahçı', '0|1|0': 'Ayşe', '0|2|0': 'Berk' },
  });
  assert.deepEqual(duz(NBC.week(st, 0)), st.plan);
  assert.deepEqual(duz(NBC.week(st, 1)), { '0|0|0': 'Sabahçı', '0|2|0': 'Ayşe', '0|1|0': 'Berk' });
  assert.deepEqual(duz(NBC.week(st, 2)), st.plan);
});

test('fairness report: explanations, and an empty pool gives an empty report', () => {
  const ikiGun = { days: ['Pazartesi', 'Salı'], gunAgirlik: [1, 1] };
  // Three slots of weight 1 for two teachers: one duty's difference, and the one explanation.
  const st = durum({ teachers: [ogr('Ali'), ogr('Can')], places: [yer('Bahçe', { gunAdet: [2, 1] })], settings: ikiGun,
    plan: { '0|0|0': 'Ali', '0|0|1': 'Can', '1|0|0': 'Ali' } });
  const r = NBC.adaletRapor(st);
  assert.deepEqual(duz(r.aciklama), ['Fark en fazla bir nöbetin ağırlığı kadar (1.00); toplam puan herkese tam bölünemediği için bu kadar fark kaçınılmaz.']);
  assert.deepEqual([r.ort, r.min, r.max, r.fark], [1.5, 1, 2, 1]);
  assert.deepEqual(duz(r.rows.map((x) => [x.ad, x.n, x.p, x.fark])), [['Ali', 2, 2, 0.5], ['Can', 1, 1, -0.5]]);
  // Fewer filled slots than teachers.
  const az = NBC.adaletRapor({ ...st, teachers: [ogr('Ali'), ogr('Can'), ogr('Ece'), ogr('Fer')], plan: { '0|0|0': 'Ali' } });
  assert.match(az.aciklama[0], /^Nöbet yeri sayısı \(1\) uygun öğretmen sayısından \(4\) az;/);
  // A wide gap explained by the low teacher's constraints.
  const dar = NBC.adaletRapor({ ...st, teachers: [ogr('Ali'), ogr('Can', { gelemez: ['Salı'], ders: [1, 1, 1, 1, 1] })],
    places: [yer('Bahçe', { adet: 3 })], plan: { '0|0|0': 'Ali', '0|0|1': 'Can', '1|0|0': 'Ali', '1|0|1': 'Ali', '0|0|2': 'Ali' } });
  assert.deepEqual(duz(dar.aciklama), ['Can ortalamanın altında kaldı: yalnızca 1 gün uygun; gelemez: Salı.']);
  // Everyone exempt: nothing to compare, and no NaN anywhere.
  const bos = NBC.adaletRapor({ ...st, teachers: [ogr('Ali', { muaf: 'diger' })] });
  assert.deepEqual(duz(bos), { rows: [], ort: 0, min: 0, max: 0, fark: 0, aciklama: [] });
});

test('puanlar counts heavy days and places', () => {
  const st = durum({ teachers: [ogr('Ali')], places: [yer('Bahçe', { agirlik: 2 }), yer('Koridor')],
    plan: { '0|0|0': 'Ali', '1|1|0': 'Ali' } });
  assert.deepEqual({ ...NBC.puanlar(st, st.plan).Ali }, { n: 2, zg: 1, zy: 1, p: 4 });
});

test('chart import: header, vice-principal column, several names in a cell', () => {
  const G = ['Pazartesi', 'Salı'];
  const satirlar = [
    ['Okul nöbet çizelgesi'],
    ['Günler', 'Nöbetçi İdareci', 'Bahçe', '1.  Kat'],
    ['Pazartesi', 'Ayla Şen', 'Ali Kaya\nCan Er', 'Ece Su'],
    ['', 'Veli Tan', 'Fer Ak', ''],
    ['salı', '', 'Ali Kaya; Ece Su', 'Can Er'],
    ['Cumartesi', '', 'Hiç', ''],
  ];
  const c = NBC.cizelgeAl(satirlar, G);
  assert.deepEqual(duz(c.places), [
    { ad: 'Bahçe', devre: 'tam', adet: 3, gunAdet: ['', 2], agirlik: 1 },
    { ad: '1. Kat', devre: 'tam', adet: 1, gunAdet: ['', ''], agirlik: 1 },
  ]);
  assert.deepEqual(duz(c.my), ['Ayla Şen, Veli Tan', '']);
  assert.deepEqual(duz(c.plan), { '0|0|0': 'Ali Kaya', '0|0|1': 'Can Er', '0|0|2': 'Fer Ak', '1|0|0': 'Ali Kaya', '1|0|1': 'Ece Su', '0|1|0': 'Ece Su', '1|1|0': 'Can Er' });
  assert.deepEqual(duz(c.adlar), ['Ali Kaya', 'Can Er', 'Fer Ak', 'Ece Su']);
  // No header word: the first day name below the first row finds the day column.
  const d = NBC.cizelgeAl([['', 'Bahçe'], ['Pazartesi', 'Ali\nCan']], G);
  assert.equal(d.places[0].adet, 2);
  assert.equal(NBC.cizelgeAl([['Ad', 'Soyad'], ['Ali', 'Kaya']], G), null);
  assert.equal(NBC.cizelgeAl('değil', G), null);
});

test('short names, samples', () => {
  for (const [ad, k] of [['Ayşe', 'Ayşe'], ['ayşe nur yılmaz', 'A.YILMAZ'], ['  İsmail   Işık ', 'İ.IŞIK'], ['', '']]) assert.equal(NBC.kisa(ad), k);
  const t = NBC.sampleTeachers(110, 7);
  assert.equal(t.length, 110);
  assert.equal(t[0].ad, 'Matematik Öğr. 1 (örnek)');
  assert.equal(t[11].ad, 'Türk Dili Öğr. 12 (örnek)');
  assert.deepEqual(duz(t), duz(NBC.sampleTeachers(110, 7)));
  assert.notDeepEqual(duz(t), duz(NBC.sampleTeachers(110, 5)));
  assert.ok(t.every((x) => x.ders.length === 5 && x.ders.some((d) => d > 0)));
  assert.ok(t.some((x) => x.muaf === 'kidem') && t.some((x) => x.sabahYok) && t.some((x) => x.maxNobet === 1));
  assert.deepEqual(duz(NBC.samplePlaces().map((p) => p.ad)), ['Okul girişi', 'Bahçe', 'Zemin kat', '1. kat', '2. kat', '3. kat', 'Kantin', 'Atölye bloğu']);
  assert.equal(NBC.samplePlaces(10)[9].devre, 'ogle');
});
