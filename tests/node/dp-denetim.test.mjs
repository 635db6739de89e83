import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, makeStorage } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';
import { planDenetle } from '../lib/plan-denetci.mjs';

const ctx = loadScripts(DP_DOSYALAR, { storage: makeStorage() });
const { DPC, OGR } = ctx;
const duz = (v) => JSON.parse(JSON.stringify(v));
const kural = (tur, ek = {}) => ({ ...duz(DPC.yeniKural(tur)), ...ek });

function okul(ek = {}) {
  return {
    subeler: [{ ad: '9/A' }, { ad: '9/B' }],
    teachers: [{ ad: 'Ayşe Kara', tercihGun: ['Cuma'] }, { ad: 'Can Er', kapali: { Pazartesi: [8] } }, { ad: 'Ece Su' }, { ad: 'Boş Hoca', brans: 'Müzik' }],
    rooms: [{ ad: 'Lab 1', tip: 'lab' }, { ad: 'Lab 2', tip: 'lab' }],
    lessons: [
      { sube: '9/A', ders: 'Matematik', saat: 4, ogretmen: 'Ayşe Kara', zor: true },
      { sube: '9/B', ders: 'Matematik', saat: 2, ogretmen: 'Ayşe Kara' },
      { sube: '9/A', ders: 'Fizik', saat: 2, ogretmen: 'Can Er', oda: 'lab' },
      { sube: '9/B', ders: 'Beden Eğitimi', saat: 2, ogretmen: 'Ece Su' },
      { sube: '9/B', ders: 'Kimya', saat: 2, ogretmen: 'Ece Su', oda: 'lab' },
    ],
    secmeli: [], settings: {}, kurallar: [], kilit: {},
    ...ek,
  };
}

// key → [day, start, rooms]; blocks not listed stay unplaced.
function planKur(g, yer) {
  return DPC.derle(g).bloklar.map((b) => {
    const y = yer[b.key];
    const rs = (y && y[2]) || [];
    return { li: b.li, g: b.g, k: b.k, key: b.key, len: b.len, d: y ? y[0] : -1, p: y ? y[1] : -1, rs, r: rs[0] || '' };
  });
}
const TABAN = {
  '0.0': [0, 0], '0.1': [1, 0], '1.0': [0, 2], '2.0': [2, 0, ['Lab 1']], '3.0': [2, 2], '4.0': [2, 0, ['Lab 2']],
};

test('validation texts of a broken plan', () => {
  const g = okul();
  assert.deepEqual(duz(DPC.dogrula(g, planKur(g, TABAN))), []);
  assert.deepEqual(planDenetle(g, planKur(g, TABAN), { tamam: true }), []);
  const tablo = [
    [{ '1.0': [0, 0] }, ['öğretmen çakışması: Ayşe Kara (9/B Matematik / 9/A Matematik)']],
    [{ '3.0': [2, 0] }, ['öğretmen çakışması: Ece Su (9/B Kimya / 9/B Beden Eğitimi)', 'şube çakışması: 9/B (9/B Kimya / 9/B Beden Eğitimi)']],
    [{ '2.0': [0, 6, ['Lab 1']] }, ['öğretmen kapalı saatte: Can Er 9/A Fizik', 'Kural 8: Şube boş saat: 9/A Pazartesi (4 boş saat)']],
    [{ '2.0': [1, 7, ['Lab 1']] }, ['gün sınırı aşıldı: 9/A Fizik', 'Kural 8: Şube boş saat: 9/A Salı (5 boş saat)']],
    [{ '2.0': [2, 0, ['Lab 9']] }, ['uygun mekânda değil: 9/A Fizik']],
    [{ '2.0': [2, 0, []] }, ['uygun mekânda değil: 9/A Fizik']],
    [{ '4.0': [2, 0, ['Lab 1']] }, ['mekân çakışması: Lab 1']],
    [{ '0.1': [0, 4] }, ['Kural 7: Aynı ders günde bir kez: 9/A Matematik Pazartesi', 'Kural 8: Şube boş saat: 9/A Pazartesi (2 boş saat)']],
  ];
  for (const [degisim, beklenen] of tablo) {
    const plan = planKur(g, { ...TABAN, ...degisim });
    assert.deepEqual(duz(DPC.dogrula(g, plan)), beklenen, JSON.stringify(degisim));
    assert.notDeepEqual(planDenetle(g, plan), [], `the independent checker must see ${JSON.stringify(degisim)}`);
  }
  const eksik = planKur(g, TABAN).slice(0, -1);
  assert.deepEqual(duz(DPC.dogrula(g, eksik)), ['plan ile veri uyuşmuyor; yeniden çözün']);
  assert.deepEqual(duz(DPC.dogrula(g, planKur(g, { ...TABAN, '2.0': undefined }))), [], 'an unplaced block is no error');

  const sinirli = okul({ subeler: [{ ad: '9/A' }, { ad: '9/B', maxGunluk: 3 }] });
  assert.deepEqual(duz(DPC.dogrula(sinirli, planKur(sinirli, TABAN))), ['şube günlük sınırı: 9/B']);
  const ikili = okul({ settings: { ikili: true, sabahSaat: 2 } });
  assert.ok(DPC.dogrula(ikili, planKur(ikili, TABAN)).includes('şube devresi dışında: 9/B'));

  const bloklu = okul({ kurallar: [...DPC.varsayilanKurallar(), kural('blok', { kapsam: 'ders', deger: 'Tarih', desen: '1+1' })] });
  const plan = planKur(bloklu, TABAN);
  assert.deepEqual(duz(DPC.dogrula(bloklu, plan)), []);
  const r = DPC.kuralRapor(bloklu, plan).at(-1);
  assert.deepEqual([r.sert, r.ihlal], [true, 0]);
});

test('rule report counts every rule type', () => {
  const g = okul({
    lessons: [
      { sube: '9/A', ders: 'Matematik', saat: 10, ogretmen: 'Ayşe Kara', zor: true },
      { sube: '9/B', ders: 'Beden Eğitimi', saat: 2, ogretmen: 'Ece Su' },
      { sube: '9/B', ders: 'Fizik', saat: 4, ogretmen: 'Can Er' },
    ],
    kurallar: [
      ...DPC.varsayilanKurallar().slice(0, 7),
      kural('maxGunluk', { kapsam: 'sube', deger: '9/B', n: 5 }),
      kural('maxGunluk', { kapsam: 'ogretmen', deger: 'Can Er', n: 3 }),
      kural('maxArdisik', { kapsam: 'hepsi', n: 1 }),
      kural('gunYok', { sert: false, kapsam: 'sube', deger: '9/A', gunler: ['Salı'] }),
      kural('saatAraligi', { kapsam: 'ders', deger: 'Fizik', ilk: 1, son: 4 }),
      kural('pencere', { acik: false }),
      kural('maxArdisik', { kapsam: 'sube', deger: '9/B', n: 1 }),
    ],
  });
  const plan = planKur(g, {
    '0.0': [0, 0], '0.1': [1, 4], '0.2': [2, 0], '0.3': [3, 0], '0.4': [4, 0],
    '1.0': [0, 0], '2.0': [0, 2], '2.1': [0, 6],
  });
  const rapor = duz(DPC.kuralRapor(g, plan));
  assert.deepEqual(rapor.map((r) => [r.ri, r.ihlal, r.ornek]), [
    [0, 1, ['Can Er Pazartesi (2 boş saat)']],
    [1, 1, ['Ayşe Kara']],
    [2, 1, ['Ayşe Kara Cuma']],
    [3, 0, []],
    [4, 1, ['9/A Matematik Salı 5. saat']],
    [5, 1, ['9/B Beden Eğitimi Pazartesi']],
    [6, 1, ['9/B Fizik Pazartesi']],
    [7, 1, ['9/B Pazartesi']],
    [8, 1, ['Can Er Pazartesi (4 saat)']],
    [9, 7, ['Ayşe Kara Pazartesi (2 saat)', 'Ayşe Kara Salı (2 saat)', 'Ayşe Kara Çarşamba (2 saat)', 'Ayşe Kara Perşembe (2 saat)']],
    [10, 1, ['9/A Matematik Salı 5. saat']],
    [11, 1, ['9/B Fizik Pazartesi 7. saat']],
    [13, 0, []],
  ]);
  assert.deepEqual(rapor[6].ad, 'Kural 7: Aynı ders günde bir kez');
  assert.deepEqual(rapor.map((r) => r.sert), [false, false, false, false, false, false, true, true, true, true, false, true, true]);
  assert.deepEqual(duz(DPC.dogrula(g, plan)), [
    'öğretmen kapalı saatte: Can Er 9/B Fizik',
    'Kural 7: Aynı ders günde bir kez: 9/B Fizik Pazartesi',
    'Kural 8: Şube 9/B · Günde en çok 5 saat: 9/B Pazartesi',
    'Kural 9: Öğretmen Can Er · Günde en çok 3 saat: Can Er Pazartesi (4 saat)',
    'Kural 10: En çok 1 saat üst üste: Ayşe Kara Pazartesi (2 saat); Ayşe Kara Salı (2 saat); Ayşe Kara Çarşamba (2 saat); Ayşe Kara Perşembe (2 saat)',
    'Kural 12: Ders Fizik · Yalnızca 1–4. saatler: 9/B Fizik Pazartesi 7. saat',
  ]);
  const st = DPC.plandanDurum(DPC.derle(g), plan, -1);
  assert.deepEqual(duz(DPC.istat(st)), { pencereToplam: 2, pencereOrt: 0.67, pencereMax: 2, bosGunlu: 2, ogretmen: 3, subeBosluk: 2 });
});

test('manual move: refused with the reason, applied in place otherwise', () => {
  const g = okul({ kilit: { '2.0': { d: 2, p: 0 } } });
  const plan = planKur(g, TABAN);
  const once = duz(plan);
  const tablo = [
    [2, 0, 0, 'öğretmenin o saatte dersi var'],
    [2, 0, 7, 'gün sonu'],
    [1, 0, 4, 'Kural 7: Aynı ders günde bir kez'],
    [3, 0, 0, 'şubenin o saatte dersi var'],
    [99, 0, 0, 'blok bulunamadı'],
    [-1, 0, 0, 'blok bulunamadı'],
    [3, 9, 0, 'geçersiz konum'],
  ];
  for (const [idx, d, p, neden] of tablo) {
    assert.deepEqual(duz(DPC.tasi(g, plan, idx, d, p)), { ok: false, neden }, `${idx} ${d}/${p}`);
    assert.deepEqual(duz(plan), once);
  }
  // Locks do not stop a manual move; the room is chosen afresh.
  assert.deepEqual(duz(DPC.tasi(g, plan, 3, 4, 2)), { ok: true });
  assert.deepEqual(duz(plan[3]), { ...once[3], d: 4, p: 2, rs: ['Lab 1'], r: 'Lab 1' });
  assert.deepEqual(duz(DPC.tasi(g, plan, 5, 4, 2)), { ok: true });
  assert.deepEqual(duz([plan[5].rs, plan[5].r]), [['Lab 2'], 'Lab 2']);
  const degisik = planKur(g, TABAN);
  degisik[3].key = '9.9';
  assert.equal(DPC.tasi(g, degisik, 3, 4, 2).neden, 'blok bulunamadı');
});

test('export to the shared teacher list', () => {
  const g = okul({ settings: { days: ['Pzt', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'] } });
  const plan = planKur(g, { ...TABAN, '0.1': [4, 6], '1.0': [1, 3] });
  const l = duz(DPC.ortakaAktar(g, plan));
  assert.deepEqual(l, [
    { ad: 'Ayşe Kara', brans: '', gunler: ['Pazartesi', 'Salı', 'Cuma'], saatler: { Pazartesi: [1, 2], Salı: [4, 5], Cuma: [7, 8] } },
    { ad: 'Can Er', brans: '', gunler: ['Çarşamba'], saatler: { Çarşamba: [1, 2] } },
    { ad: 'Ece Su', brans: '', gunler: ['Çarşamba'], saatler: { Çarşamba: [1, 2, 3, 4] } },
    { ad: 'Boş Hoca', brans: 'Müzik', gunler: [], saatler: {} },
  ]);
  const ortak = [{ ad: 'boş hoca', brans: 'Müzik', gunler: ['Salı'], saatler: { Salı: [1] } }];
  OGR.birlestir(ortak, l);
  assert.deepEqual(duz(ortak[0]), { ad: 'boş hoca', brans: 'Müzik', gunler: ['Salı'], saatler: { Salı: [1] } });
  assert.equal(ortak.length, 4);
});

test('sample school', () => {
  const g = DPC.ornekOkul(40, 3, 110);
  const sinif = (d) => g.subeler.filter((s) => s.duzey === d).map((s) => s.ad);
  assert.deepEqual(duz(sinif(9)), ['9/A', '9/B', '9/C', '9/D', '9/E', '9/F', '9/G', '9/H', '9/I', '9/J']);
  assert.equal(g.subeler.length, 40);
  assert.equal(g.rooms.length, 16);
  assert.deepEqual(duz(g.rooms.slice(0, 5).map((r) => [r.ad, r.tip])), [
    ['Elektrik Atölye 1', 'atolye-elektrik'], ['Elektrik Atölye 2', 'atolye-elektrik'], ['Elektrik Atölye 3', 'atolye-elektrik'],
    ['Elektrik Atölye 4', 'atolye-elektrik'], ['Bilişim Atölye 1', 'lab-bilisim'],
  ]);
  assert.equal(g.secmeli.length, 10);
  assert.deepEqual(duz(g.secmeli[5]).subeler, ['12/A', '12/B']);
  assert.equal(g.secmeli[5].ad, '12. sınıf seçmeli 1');
  assert.equal(g.teachers.length, 113, 'branch need alone yields 113 teachers');
  assert.equal(g.teachers[0].ad, 'Türk Öğr. 1 (örnek)');
  const dal = g.lessons.find((l) => l.sube === '11/B' && l.ders === 'Dal Atölyesi');
  assert.deepEqual(duz([dal.oda, dal.blok, dal.brans]), ['lab-bilisim', '4+4+4', 'Bilişim']);
  const ink = g.lessons.find((l) => l.ders === 'İnkılap Tarihi');
  assert.equal(ink.brans, 'Tarih');
  assert.ok(g.lessons.every((l) => g.teachers.some((t) => t.ad === l.ogretmen && t.brans === l.brans)));
  assert.deepEqual(duz(DPC.derle(g).hata), []);
  assert.deepEqual(duz(g), duz(DPC.ornekOkul(40, 3, 110)), 'same seed, same school');

  const kucuk = DPC.ornekOkul(8, 3, 60, { secmeliYok: true });
  assert.equal(kucuk.secmeli.length, 0);
  assert.equal(kucuk.teachers.length, 60);
  const ekler = kucuk.teachers.slice(kucuk.teachers.length - 10);
  assert.ok(ekler.every((t) => !t.gelemez.length && !Object.keys(t.kapali).length));
  const kisitli = g.teachers.filter((t) => t.gelemez.length || Object.keys(t.kapali).length);
  assert.ok(kisitli.length > 10 && kisitli.length < 50, String(kisitli.length));
});
