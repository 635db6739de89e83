import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';
import { planDenetle } from '../lib/plan-denetci.mjs';

const { DPC } = loadScripts(DP_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));
const GUN = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];

function okul(ek = {}) {
  return {
    subeler: [{ ad: '9/A' }, { ad: '9/B' }],
    teachers: [{ ad: 'Ayşe Kara', brans: 'Matematik' }, { ad: 'Can Er', brans: 'Fizik' }, { ad: 'Ece Su', brans: 'Tarih' }],
    rooms: [{ ad: 'Lab 1', tip: 'lab' }],
    lessons: [], secmeli: [], settings: {}, kurallar: [], kilit: {},
    ...ek,
  };
}
const ders = (sube, ad, saat, ogretmen, ek = {}) => ({ sube, ders: ad, saat, brans: ad, ogretmen, ...ek });
const kural = (tur, ek = {}) => ({ ...duz(DPC.yeniKural(tur)), ...ek });
const blokAra = (pr, key) => pr.bloklar.findIndex((b) => b.key === key);

test('hard check reasons, in their order', () => {
  const g = okul({
    subeler: [{ ad: '9/A' }, { ad: '9/B', maxGunluk: 3 }, { ad: '9/C', devre: 'ogle' }],
    teachers: [
      { ad: 'Ayşe Kara' }, { ad: 'Can Er', gelemez: ['Salı'], kapali: { Perşembe: [1] } }, { ad: 'Ece Su' }, { ad: 'Ali Veli' },
    ],
    lessons: [
      ders('9/A', 'Matematik', 4, 'Ayşe Kara'), // 0.0 0.1
      ders('9/A', 'Fizik', 2, 'Can Er', { ogretmen2: 'Ece Su' }), // 1.0
      ders('9/B', 'Tarih', 4, 'Ece Su'), // 2.0 2.1
      ders('9/B', 'Kimya', 2, 'Ali Veli', { oda: 'lab' }), // 3.0
      ders('9/A', 'Biyoloji', 2, 'Ali Veli', { oda: 'lab' }), // 4.0
      ders('9/C', 'Coğrafya', 2, 'Ali Veli'), // 5.0
    ],
    settings: { ikili: true, sabahSaat: 6 },
    kurallar: [
      kural('tekGun', { sert: true }),
      kural('gunYok', { sert: true, kapsam: 'ders', deger: 'Matematik', gunler: ['Cuma'] }),
      kural('maxGunluk', { sert: true, kapsam: 'ogretmen', deger: 'Ece Su', n: 3 }),
      kural('maxArdisik', { sert: true, kapsam: 'ogretmen', deger: 'Ali Veli', n: 3 }),
    ],
  });
  const pr = DPC.derle(g);
  const st = new DPC.Durum(pr);
  const b = (key) => blokAra(pr, key);
  const ad = (i) => DPC.kuralAdi(g.kurallar[i], i);
  st.yerlestir(b('0.0'), 0, 0);
  st.yerlestir(b('2.0'), 2, 0);
  st.yerlestir(b('3.0'), 3, 2);
  const tablo = [
    [b('0.1'), 0, 7, 'gün sonu'],
    [b('0.1'), 4, 0, ad(1)],
    [b('0.1'), 0, 3, ad(0)],
    [b('1.0'), 0, 1, 'şubenin o saatte dersi var'],
    [b('1.0'), 3, 0, 'öğretmen kapalı/gelemez'],
    [b('1.0'), 1, 4, 'öğretmen kapalı/gelemez'],
    [b('1.0'), 2, 0, 'öğretmenin o saatte dersi var (Ece Su)'],
    [b('1.0'), 2, 2, ad(2)],
    [b('2.1'), 2, 4, ad(0)],
    [b('4.0'), 3, 3, 'öğretmenin o saatte dersi var'],
    [b('4.0'), 3, 0, ad(3)],
    [b('5.0'), 3, 0, 'şubenin devresi dışında'],
    [b('5.0'), 3, 6, ''],
    [b('1.0'), 4, 0, ''],
  ];
  for (const [blok, d, p, neden] of tablo) assert.equal(st.neden(blok, d, p), neden, `${pr.bloklar[blok].key} ${d}/${p}`);

  // Section daily maximum and room shortage.
  const g2 = okul({
    subeler: [{ ad: '9/A', maxGunluk: 3 }, { ad: '9/B' }],
    lessons: [ders('9/A', 'Kimya', 4, 'Ayşe Kara', { oda: 'lab', blok: '2+2' }), ders('9/B', 'Fizik', 2, 'Can Er', { oda: 'lab' })],
    kurallar: [kural('tekGun', { sert: false })],
  });
  const pr2 = DPC.derle(g2), st2 = new DPC.Durum(pr2);
  st2.yerlestir(0, 0, 0);
  assert.equal(st2.neden(1, 0, 4), 'şube günlük sınırı');
  assert.equal(st2.neden(2, 0, 1), 'uygun atölye/lab boş değil');
  assert.equal(st2.neden(2, 0, 2), '');
});

test('costs: gaps, day preference as free days, balance and block placement', () => {
  const g = okul({
    teachers: [{ ad: 'Ayşe Kara', tercihGun: ['Salı'] }, { ad: 'Can Er', tercihGun: 'Salı', oncelikli: true }, { ad: 'Ece Su' }],
    lessons: [
      ders('9/A', 'Matematik', 4, 'Ayşe Kara', { zor: true }),
      ders('9/B', 'Fizik', 2, 'Can Er'),
      ders('9/A', 'Beden Eğitimi', 2, 'Ece Su'),
      ders('9/B', 'Atölye', 2, 'Ece Su', { oda: 'lab' }),
    ],
  });
  const pr = DPC.derle(g);
  const st = new DPC.Durum(pr);
  st.yerlestir(0, 0, 0); // Matematik Pazartesi 1-2
  st.yerlestir(1, 0, 4); // Matematik Pazartesi 5-6: a gap of 2, ends after period 4
  assert.equal(st.ogretmenMaliyet(0), 2 * 10);
  assert.equal(st.blokMaliyet(1), 3 * 2);
  st.kaldir(1);
  st.yerlestir(1, 1, 0); // on Salı, the day Ayşe asked to have free
  assert.equal(st.ogretmenMaliyet(0), 20);
  st.yerlestir(2, 1, 0); // Can Er (priority) teaches on Salı
  assert.equal(st.ogretmenMaliyet(1), 100);
  st.kaldir(2);
  st.yerlestir(2, 2, 0);
  assert.equal(st.ogretmenMaliyet(1), 0);
  st.yerlestir(3, 4, 3); // PE on the last day
  assert.equal(st.blokMaliyet(3), 2);
  st.yerlestir(4, 1, 1); // practical block starting in period 2
  assert.equal(st.blokMaliyet(4), 3);
  // 9/A: Pazartesi 2, Salı 2, Cuma 2 → mean 1.2, Σ(a-m)² = 3·0.64 + 2·1.44 = 4.8
  assert.ok(Math.abs(st.subeMaliyet(0) - 4.8 * 2 / 4) < 1e-9);
  const toplam = [0, 1, 2].reduce((s, t) => s + st.ogretmenMaliyet(t), 0) + [0, 1].reduce((s, x) => s + st.subeMaliyet(x), 0)
    + [0, 1, 2, 3, 4].reduce((s, b) => s + st.blokMaliyet(b), 0);
  assert.ok(Math.abs(st.toplamMaliyet() - toplam) < 1e-9);
});

test('free-day rules: soft weights add up, a hard one blocks the last free day', () => {
  const hafta = GUN.map((gn, i) => ders('9/A', `Ders ${i}`, 1, 'Ayşe Kara'));
  const yum = okul({ lessons: hafta, kurallar: [kural('bosGun', { w: 30 }), kural('bosGun', { w: 12 })] });
  const pr = DPC.derle(yum), st = new DPC.Durum(pr);
  for (let d = 0; d < 5; d++) st.yerlestir(d, d, 0);
  assert.equal(st.ogretmenMaliyet(0), 42);
  const sert = okul({ lessons: hafta, kurallar: [kural('bosGun', { w: 30 }), kural('bosGun', { sert: true, w: 7 })] });
  const pr2 = DPC.derle(sert), st2 = new DPC.Durum(pr2);
  for (let d = 0; d < 4; d++) st2.yerlestir(d, d, 0);
  assert.equal(st2.neden(4, 4, 0), DPC.kuralAdi(sert.kurallar[1], 1));
  assert.equal(st2.neden(4, 0, 3), '');
  st2.yerlestir(4, 4, 0); // unchecked placement: the soft penalty carries both weights
  assert.equal(st2.ogretmenMaliyet(0), 37);
  const r = DPC.coz(sert, { sure: 0.1 });
  assert.equal(r.yerlesmeyen.length, 0);
  assert.ok(new Set(r.plan.map((e) => e.d)).size <= 4);
});

test('a room type without rooms is reported and the lesson still scheduled', () => {
  const g = okul({ lessons: [ders('9/A', 'Kimya', 3, 'Ayşe Kara', { oda: 'lab-kimya' }), ders('9/A', 'Fizik', 2, 'Can Er', { oda: 'lab' })] });
  const r = DPC.coz(g, { sure: 0.1 });
  assert.deepEqual(duz(r.hata), ['9/A Kimya: "lab-kimya" türünde mekân yok']);
  assert.deepEqual(duz(r.plan.map((e) => [e.key, e.len, e.d >= 0, e.rs, e.r])), [['0.0', 3, true, [], ''], ['1.0', 2, true, ['Lab 1'], 'Lab 1']]);
});

test('locks: kept when valid, dropped for the run when a hard rule now forbids them', () => {
  const g = okul({
    teachers: [{ ad: 'Ayşe Kara', gelemez: ['Pazartesi'] }, { ad: 'Can Er' }],
    lessons: [ders('9/A', 'Matematik', 2, 'Ayşe Kara'), ders('9/A', 'Fizik', 2, 'Can Er')],
    kilit: { '0.0': { d: 0, p: 0 }, '1.0': { d: 3, p: 5 } },
  });
  const r = DPC.coz(g, { sure: 0.3 });
  assert.equal(r.yerlesmeyen.length, 0);
  assert.notEqual(r.plan[0].d, 0);
  assert.deepEqual([r.plan[1].d, r.plan[1].p], [3, 5]);
  // Every lock that could not be kept is named, with what stood in its way.
  assert.deepEqual(duz(r.hata), ['Kilit tutulamadı: 9/A Matematik (Pazartesi 1. saat): öğretmen kapalı/gelemez; blok başka yere kondu']);
  g.kilit['0.0'] = { d: 3, p: 5 };
  assert.deepEqual(duz(DPC.coz(g, { sure: 0.1 }).hata), ['Kilit tutulamadı: 9/A Fizik (Perşembe 6. saat): şubenin o saatte dersi var; blok başka yere kondu']);
});

test('an unplaced block names what really stops it, not its section\'s other lessons', () => {
  // 44 lab hours for a lab of 40: whichever block stays out, the sections' full days are not the cause.
  const g = okul({
    subeler: [{ ad: '9/A' }, { ad: '9/B', maxGunluk: 4 }],
    lessons: [
      ders('9/A', 'Atölye', 40, 'Ayşe Kara', { oda: 'lab', blok: '4+4+4+4+4+4+4+4+4+4' }),
      ders('9/B', 'Türkçe', 16, 'Ece Su', { blok: '4+4+4+4' }),
      ders('9/B', 'Atölye', 4, 'Can Er', { oda: 'lab', blok: '4' }),
    ],
    kurallar: [kural('tekGun', { kapsam: 'ders', deger: 'Türkçe' })],
  });
  const r = DPC.coz(g, { sure: 0.2 });
  assert.deepEqual(duz(r.yerlesmeyen.map((y) => y.neden)), ['uygun atölye/lab boş değil (25 konum)']);
});

test('hard same-day rule: a 12-hour lesson on a five-day week leaves a block out, with its reason', () => {
  const g = okul({ lessons: [ders('9/A', 'Matematik', 12, 'Ayşe Kara')] });
  const r = DPC.coz(g, { sure: 0.2 });
  const yer = r.plan.filter((e) => e.d >= 0);
  assert.equal(yer.length, 5);
  assert.equal(new Set(yer.map((e) => e.d)).size, 5);
  assert.deepEqual(planDenetle(g, r.plan), []);
  assert.equal(r.yerlesmeyen.length, 1);
  const y = r.yerlesmeyen[0];
  assert.equal(y.ders, '9/A Matematik (2 saat)');
  assert.equal(y.neden, DPC.kuralAdi(DPC.varsayilanKurallar()[6], 6) + ' (35 konum)');
  assert.equal(y.neden, 'Kural 7: Aynı ders günde bir kez (35 konum)');
  assert.equal(r.plan.find((e) => e.key === y.key).d, -1);
});

test('double shift keeps each section inside its shift', () => {
  const g = okul({
    subeler: [{ ad: '9/A', devre: 'ogle' }, { ad: '9/B', devre: 'sabah' }],
    lessons: [ders('9/A', 'Matematik', 6, 'Ayşe Kara'), ders('9/A', 'Fizik', 4, 'Can Er'), ders('9/B', 'Tarih', 10, 'Ece Su')],
    settings: { ikili: true, sabahSaat: 6 },
  });
  const r = DPC.coz(g, { sure: 0.2 });
  assert.equal(r.yerlesmeyen.length, 0);
  for (const e of r.plan) {
    if (e.li < 2) assert.ok(e.p >= 6 && e.p + e.len <= 8, `${e.key} ${e.p}`);
    else assert.ok(e.p + e.len <= 6, `${e.key} ${e.p}`);
  }
  assert.deepEqual(planDenetle(g, r.plan), []);
});

test('the teacher\'s preferred free day stays free', () => {
  const g = okul({
    teachers: [{ ad: 'Ayşe Kara', tercihGun: ['Salı', 'Çarşamba'] }, { ad: 'Can Er' }],
    lessons: [ders('9/A', 'Matematik', 6, 'Ayşe Kara'), ders('9/B', 'Matematik', 4, 'Ayşe Kara'), ders('9/A', 'Fizik', 4, 'Can Er')],
  });
  const r = DPC.coz(g, { sure: 0.3 });
  assert.equal(r.yerlesmeyen.length, 0);
  const gunler = new Set(r.plan.filter((e) => e.li < 2).map((e) => e.d));
  assert.ok(!gunler.has(1) && !gunler.has(2), [...gunler].join(','));
  assert.equal(r.kural.find((k) => k.id === 'v2').ihlal, 0);
});

test('an input with no lessons and no groups gives an empty plan', () => {
  for (const g of [{}, okul()]) {
    const r = DPC.coz(g, { sure: 0.05 });
    assert.deepEqual(duz([r.plan, r.yerlesmeyen, r.hata, r.maliyet, r.iter]), [[], [], [], 0, 0]);
    assert.equal(r.istat.ogretmen, 0);
  }
});

test('the first construction is reproducible; another seed gives another timetable', () => {
  const g = DPC.ornekOkul(8, 3, 30);
  const ilerleme = [];
  const a = DPC.coz(g, { sure: 0, progress: (p) => ilerleme.push(duz(p)) });
  const b = DPC.coz(g, { sure: 0 });
  assert.deepEqual(duz(a.plan), duz(b.plan));
  assert.deepEqual(ilerleme[0], { oran: 0, asama: 'yerleştirme 1', kalan: a.yerlesmeyen.length });
  assert.deepEqual([ilerleme.length, ilerleme[1].asama, a.durus], [2, 'bitti: süre doldu', 'süre doldu']);
  const c = DPC.coz({ ...g, settings: { ...g.settings, tohum: 2 } }, { sure: 0 });
  const d = DPC.coz(g, { sure: 0, seed: 5 });
  assert.notDeepEqual(duz(c.plan), duz(a.plan));
  assert.notDeepEqual(duz(d.plan), duz(a.plan));
});

test('a small sample school is solved completely and the plan passes the independent checker', () => {
  const g = DPC.ornekOkul(8, 3, 30);
  g.kurallar.push(
    kural('gunYok', { sert: true, kapsam: 'ogretmen', deger: 'Matematik Öğr. 1 (örnek)', gunler: ['Cuma'] }),
    kural('saatAraligi', { sert: true, kapsam: 'brans', deger: 'Beden Eğitimi', ilk: 3, son: 8 }),
    kural('maxGunluk', { sert: true, kapsam: 'hepsi', n: 7 }),
    kural('maxArdisik', { sert: true, kapsam: 'hepsi', n: 6 }),
    kural('maxGunluk', { sert: false, kapsam: 'sube', deger: '9/A, 9/B', n: 7, w: 5 }),
  );
  const ilerleme = [];
  const r = DPC.coz(g, { sure: 1.5, progress: (p) => ilerleme.push(duz(p)) });
  assert.equal(r.yerlesmeyen.length, 0, JSON.stringify(r.yerlesmeyen));
  assert.deepEqual(duz(r.hata), []);
  assert.deepEqual(planDenetle(g, r.plan, { tamam: true }), []);
  assert.deepEqual(duz(DPC.dogrula(g, r.plan)), []);
  assert.ok(r.iter > 1000 && r.maliyet <= r.baslangic, `${r.iter} ${r.baslangic} → ${r.maliyet}`);
  // The incremental bookkeeping matches a fresh count on the plan.
  const st = DPC.plandanDurum(DPC.derle(g), r.plan, -1);
  assert.ok(Math.abs(st.toplamMaliyet() - r.maliyet) < 0.01);
  assert.deepEqual(duz(DPC.istat(st)), duz(r.istat));
  assert.ok(ilerleme.some((p) => p.maliyet !== undefined && p.oran > 0 && p.oran <= 1));
  assert.equal(r.kural.length, g.kurallar.length);
});

test('section gaps: the cost of a day\'s pattern, hard check and the checker agree', () => {
  // [periods held on Monday (1-based), start-at-first option, double shift afternoon, free periods]
  const tablo = [
    [[1, 2, 3], false, false, 0],
    [[3, 4, 5], false, false, 0],
    [[1, 2, 4], false, false, 1],
    [[1, 3, 5], false, false, 2],
    [[3, 4, 5], true, false, 2],
    [[1, 2, 3], true, false, 0],
    [[7, 8], true, true, 0],
    [[8], true, true, 1],
    [[7, 8], false, true, 0],
  ];
  for (const [saatler, ilkSaat, ogle, beklenen] of tablo) {
    const g = okul({
      subeler: [{ ad: '9/A', devre: ogle ? 'ogle' : 'sabah' }],
      settings: { ikili: ogle, sabahSaat: 6 },
      lessons: saatler.map((h, i) => ders('9/A', `Ders ${i}`, 1, 'Ayşe Kara')),
      kurallar: [kural('subeBosluk', { sert: false, w: 1, ilkSaat })],
    });
    const st = new DPC.Durum(DPC.derle(g));
    saatler.forEach((h, i) => st.yerlestir(i, 0, h - 1));
    const ne = JSON.stringify([saatler, ilkSaat, ogle]);
    assert.equal(st.subeMaliyet(0), beklenen, ne);
    const plan = DPC.planYap(st);
    const rapor = DPC.kuralRapor(g, plan)[0];
    assert.equal(rapor.ihlal, beklenen ? 1 : 0, ne);
    const sert = { ...g, kurallar: [kural('subeBosluk', { ilkSaat })] };
    assert.equal(planDenetle(sert, plan).length, beklenen ? 1 : 0, ne);
  }
  // The hard rule: a placement may close a gap or extend the day, never open a new one.
  const g = okul({ lessons: [1, 2, 3].map((i) => ders('9/A', `Ders ${i}`, 1, 'Ayşe Kara')), kurallar: [kural('subeBosluk')] });
  const st = new DPC.Durum(DPC.derle(g));
  st.yerlestir(0, 0, 2);
  assert.deepEqual([st.neden(1, 0, 3), st.neden(1, 0, 1), st.neden(1, 0, 5)], ['', '', 'Kural 1: Şube boş saat']);
  st.yerlestir(1, 0, 4);
  assert.equal(st.neden(2, 0, 7), 'Kural 1: Şube boş saat');
  assert.equal(st.neden(2, 0, 3), '');
});

test('a small school stops when the search has converged, and says why', () => {
  const g = okul({
    lessons: [
      ders('9/A', 'Matematik', 5, 'Ayşe Kara'), ders('9/A', 'Fizik', 4, 'Can Er'), ders('9/A', 'Tarih', 4, 'Ece Su'),
      ders('9/B', 'Matematik', 5, 'Ayşe Kara'), ders('9/B', 'Fizik', 4, 'Can Er'), ders('9/B', 'Tarih', 4, 'Ece Su'),
    ],
  });
  const ilerleme = [];
  const r = DPC.coz(g, { sure: 30, progress: (p) => ilerleme.push(duz(p)) });
  assert.equal(r.yerlesmeyen.length, 0);
  assert.ok(['maliyet 0', 'iyileşme durdu'].includes(r.durus), r.durus);
  assert.ok(r.sn < 15, `stopped after ${r.sn} s of 30`);
  assert.equal(ilerleme.at(-1).asama, 'bitti: ' + r.durus);
  assert.deepEqual(planDenetle(g, r.plan, { tamam: true }), []);
});
