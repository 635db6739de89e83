// Timetable page data: spreadsheet import, renames, removal with lock renumbering, leave entries
// folded into the solver input, the data signature, and the repair of stored states and backups.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';

const ctx = loadScripts([...DP_DOSYALAR, 'www/inline/dp-ui/veri.js']);
const { DPV, DPC } = ctx;
const duz = (v) => JSON.parse(JSON.stringify(v));
const FIX = path.join(ROOT, 'tests/fixtures/dp');
const fixture = (f) => fs.readFileSync(path.join(FIX, f), 'utf8');

const basliklar = (liste, kisa) => duz(DPV.SUTUNLAR[liste].map((c) => (kisa ? DPV.kisaBaslik(c.l) : c.l)));

test('header rows: the editor headers, the short template headers and everyday variants find every column', () => {
  for (const liste of DPV.LISTELER) {
    const tum = duz(DPV.SUTUNLAR[liste].map((c) => c.k));
    for (const kisa of [false, true]) {
      const b = duz(DPV.baslikBul(liste, [['Okul ders programı'], [], basliklar(liste, kisa)]));
      assert.equal(b.satir, 2, liste);
      assert.deepEqual(Object.keys(b.yer).sort(), tum.slice().sort(), `${liste} ${kisa ? 'template' : 'editor'} headers`);
      assert.deepEqual(tum.map((k) => b.yer[k]), tum.map((_, i) => i));
    }
  }
  const tablo = [
    ['lessons', ['Sınıf', 'Ders adı', 'Saat', 'Öğretmen 1', 'Öğretmen 2', 'Atölye'], { sube: 0, ders: 1, saat: 2, ogretmen: 3, ogretmen2: 4, oda: 5 }],
    ['lessons', ['ŞUBE', 'DERS', 'İkinci öğretmen', 'Öğretmen'], { sube: 0, ders: 1, ogretmen: 3, ogretmen2: 2 }],
    ['teachers', ['Sıra', 'Öğretmen', 'Branşı', 'Mazeret günleri'], { ad: 1, brans: 2, gelemez: 3 }],
    ['subeler', ['Sınıf/Şube', 'Seviye', 'Dal'], { ad: 0, duzey: 1, alan: 2 }],
    ['rooms', ['Mekan', 'Tip', 'Kapasite'], { ad: 0, tip: 1, kapasite: 2 }],
    ['rooms', ['MEKÂN ADI', 'TÜRÜ'], { ad: 0, tip: 1 }],
  ];
  for (const [liste, satir, yer] of tablo) assert.deepEqual(duz(DPV.baslikBul(liste, [satir]).yer), yer, satir.join('|'));
  // The name column alone is not a header; the header must lie in the first 25 rows.
  assert.equal(DPV.baslikBul('teachers', [['Adı Soyadı'], ['Ayşe']]), null);
  const uzak = Array.from({ length: 25 }, () => ['']).concat([['Adı Soyadı', 'Branş']]);
  assert.equal(DPV.baslikBul('teachers', uzak), null);
  assert.equal(DPV.baslikBul('teachers', uzak.slice(1)).satir, 24);
});

test('import reads every kind, skips names already listed, and fails without a header', () => {
  const st = DPV.bosDurum();
  st.settings.saatSayisi = 7;
  const satirlar = [
    ['Adı Soyadı', 'Branş', 'Gelemediği günler', 'Kapalı saatler', 'Tercih ettiği boş gün', 'Öncelikli'],
    ['  Ayşe Kara ', 'Matematik', 'pzt, Çarşamba, Bayram', 'Pzt:1-3; Cum:7,8', 'cuma', 'EVET'],
    ['Can Er', 'Fizik', '', '', '', 'x'],
    ['', 'boş satır', '', '', '', ''],
    ['AYŞE KARA', 'Kimya', '', '', '', ''],
    ['Ece Su', '', '', 'bozuk', '', 'hayır'],
  ];
  const r = duz(DPV.iceAl(st, 'teachers', satirlar));
  assert.deepEqual(r, { ok: true, eklenen: 3, atlanan: 1, mesaj: '3 satır eklendi, 1 satır listede zaten olduğu için atlandı. Kontrol edin.' });
  assert.deepEqual(duz(st.teachers), [
    { ad: 'Ayşe Kara', brans: 'Matematik', gelemez: ['Pazartesi', 'Çarşamba', 'Bayram'], kapali: { Pazartesi: [1, 2, 3], Cuma: [7, 8] }, tercihGun: ['Cuma'], oncelikli: true },
    { ad: 'Can Er', brans: 'Fizik', gelemez: [], kapali: {}, tercihGun: [], oncelikli: true },
    { ad: 'Ece Su', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false },
  ]);
  const ikinci = duz(DPV.iceAl(st, 'teachers', satirlar));
  assert.equal(ikinci.mesaj, '0 satır eklendi, 4 satır listede zaten olduğu için atlandı. Kontrol edin.');
  assert.equal(st.teachers.length, 3);

  const s = duz(DPV.iceAl(st, 'subeler', [['Şube', 'Devre', 'Günde en çok saat'], ['9/A', 'Öğlenci', ''], ['9/B', 'sabah', '6'], ['9/C']]));
  assert.equal(s.eklenen, 3);
  assert.deepEqual(duz(st.subeler), [
    { ad: '9/A', duzey: '', alan: '', maxGunluk: 7, devre: 'ogle' },
    { ad: '9/B', duzey: '', alan: '', maxGunluk: 6, devre: 'sabah' },
    { ad: '9/C', duzey: '', alan: '', maxGunluk: 7, devre: 'sabah' },
  ]);

  // Lessons have no duplicate check: a second import doubles them.
  const dersler = [['Şube', 'Ders', 'Haftalık saat', 'Öğretmen', 'Zor ders'], ['9/A', 'Matematik', '4', 'Ayşe Kara', 'e'], ['9/A', 'Fizik', 'iki', 'Can Er', '']];
  DPV.iceAl(st, 'lessons', dersler);
  assert.equal(DPV.iceAl(st, 'lessons', dersler).mesaj, '2 satır eklendi. Kontrol edin.');
  assert.deepEqual(duz(st.lessons.slice(0, 2)), [
    { sube: '9/A', ders: 'Matematik', saat: 4, brans: '', ogretmen: 'Ayşe Kara', ogretmen2: '', oda: '', blok: '', zor: true },
    { sube: '9/A', ders: 'Fizik', saat: '', brans: '', ogretmen: 'Can Er', ogretmen2: '', oda: '', blok: '', zor: false },
  ]);
  assert.equal(st.lessons.length, 4);

  const once = JSON.stringify(st);
  assert.deepEqual(duz(DPV.iceAl(st, 'rooms', [['Liste'], ['Lab 1', 'lab']])), { ok: false, hata: 'başlık satırı bulunamadı' });
  assert.equal(JSON.stringify(st), once, 'a failed import changes nothing');
});

test('renaming follows every reference, compared normalised; an emptied name changes nothing', () => {
  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  st.gor = 'ogretmen';
  st.gorAd = 'ayse kara';
  const n = DPV.adDegisti(st, 'teachers', 'Ayşe Kara', 'Ayşe Demir');
  assert.equal(n, 6);
  assert.deepEqual(duz(st.lessons.map((l) => [l.ogretmen, l.ogretmen2])), [
    ['Ayşe Demir', ''], ['Ayşe Demir', ''], ['Can Er', 'Ayşe Demir'], ['Ece Su', ''],
  ]);
  assert.deepEqual(duz(st.secmeli[0].dersler.map((c) => c.ogretmen)), ['Ayşe Demir', 'Ece Su']);
  assert.deepEqual(duz(st.mazeret.map((m) => m.ogretmen)), ['Ayşe Demir', 'Can Er']);
  assert.equal(st.kurallar.find((k) => k.kapsam === 'ogretmen').deger, 'Ayşe Demir, Can Er');
  assert.equal(st.gorAd, 'Ayşe Demir');

  assert.equal(DPV.adDegisti(st, 'subeler', '9/A', '9-A'), 4);
  assert.deepEqual(duz(st.lessons.map((l) => l.sube)), ['9-A', '9-A', '9/B', '9/B']);
  assert.equal(st.secmeli[0].subeler, '9-A, 9/B');
  assert.equal(DPV.adDegisti(st, 'rooms', 'Lab 1', 'Fen Lab'), 1);
  assert.equal(st.lessons[3].oda, 'Fen Lab');

  const once = JSON.stringify(st);
  assert.equal(DPV.adDegisti(st, 'teachers', 'Can Er', ''), 0);
  assert.equal(DPV.adDegisti(st, 'teachers', '', 'Can Er'), 0);
  assert.equal(JSON.stringify(st), once);
});

test('removing lesson 3 of 10 drops its locks and moves the later ones down; groups likewise', () => {
  const st = DPV.bosDurum();
  st.lessons = Array.from({ length: 10 }, (_, i) => ({ sube: '9/A', ders: `D${i}`, saat: 4 }));
  st.secmeli = [{ ad: 'A' }, { ad: 'B' }, { ad: 'C' }];
  st.kilit = {};
  for (let i = 0; i < 10; i++) for (const k of [0, 1]) st.kilit[`${i}.${k}`] = { d: i % 5, p: k };
  st.kilit['g0.0'] = { d: 1, p: 1 };
  st.kilit['g2.1'] = { d: 2, p: 2 };
  DPV.satirSil(st, 'lessons', 2);
  assert.deepEqual(duz(st.lessons.map((l) => l.ders)), ['D0', 'D1', 'D3', 'D4', 'D5', 'D6', 'D7', 'D8', 'D9']);
  const beklenen = { 'g0.0': { d: 1, p: 1 }, 'g2.1': { d: 2, p: 2 } };
  for (let i = 0; i < 10; i++) {
    if (i === 2) continue;
    for (const k of [0, 1]) beklenen[`${i > 2 ? i - 1 : i}.${k}`] = { d: i % 5, p: k };
  }
  assert.deepEqual(duz(st.kilit), beklenen);
  DPV.satirSil(st, 'secmeli', 1);
  assert.deepEqual(Object.keys(st.kilit).filter((k) => k[0] === 'g').sort(), ['g0.0', 'g1.1']);
  DPV.satirSil(st, 'subeler', 5);
  assert.equal(Object.keys(st.kilit).length, 20);
});

test('leave entries are folded into copies of their teachers', () => {
  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  st.mazeret = [
    { ogretmen: 'AYSE KARA', gun: 'sal', saatler: '', not: 'sağlık' },
    { ogretmen: 'Ayşe Kara', gun: 'Salı', saatler: '', not: '' },
    { ogretmen: 'Can Er', gun: 'Cuma', saatler: '7,8', not: '' },
    { ogretmen: 'Can Er', gun: 'Pazartesi', saatler: '1-2', not: '' },
    { ogretmen: '', gun: 'Cuma', saatler: '', not: '' },
    { ogretmen: 'Ece Su', gun: '', saatler: '3', not: '' },
  ];
  const once = JSON.stringify(st.teachers);
  const g = duz(DPV.girdi(st));
  assert.equal(JSON.stringify(st.teachers), once, 'the stored teachers stay as they are');
  const t = Object.fromEntries(g.teachers.map((x) => [x.ad, x]));
  assert.deepEqual(t['Ayşe Kara'].gelemez, ['Salı']);
  assert.deepEqual(t['Can Er'].kapali, { Pazartesi: [8, 1, 2], Cuma: [7, 8] });
  assert.deepEqual(t['Ece Su'], duz(st.teachers[2]));
  // The solver sees them: no block of Ayşe on Tuesday, none of Can in the closed periods.
  const r = DPC.coz(DPV.girdi(st), { sure: 0.3 });
  const pr = DPC.derle(DPV.girdi(st));
  for (const e of r.plan) {
    const b = pr.bloklar[pr.bloklar.findIndex((x) => x.key === e.key)];
    const adlar = b.ts.map((i) => pr.ogretmenler[i].ad);
    if (adlar.includes('Ayşe Kara')) assert.notEqual(e.d, 1, e.key);
    if (adlar.includes('Can Er') && e.d === 0) assert.ok(e.p >= 2, e.key);
  }
});

test('signature: djb2 over UTF-16 units, changed by the data a plan depends on, not by rules', () => {
  assert.equal(DPV.djb2(''), 5381);
  assert.equal(DPV.djb2('a'), 5381 * 33 + 97);
  assert.equal(DPV.djb2('Şube'), DPV.djb2('Şube'));
  const uzun = DPV.djb2('x'.repeat(10000));
  assert.ok(Number.isInteger(uzun) && uzun >= -(2 ** 31) && uzun < 2 ** 31);
  // 'ab' by hand: ((5381 * 33 + 97) * 33 + 98) | 0
  assert.equal(DPV.djb2('ab'), ((5381 * 33 + 97) * 33 + 98) | 0);

  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  const imza = () => DPV.imza(DPV.girdi(st));
  const ilk = imza();
  st.kurallar[0].w = 99;
  st.settings.okul = 'Başka Lise';
  assert.equal(imza(), ilk);
  const degisimler = [
    (s) => { s.teachers[1].kapali = { Cuma: [8] }; },
    (s) => { s.mazeret.push({ ogretmen: 'Ece Su', gun: 'Cuma', saatler: '', not: '' }); },
    (s) => { s.subeler[0].maxGunluk = 6; },
    (s) => { s.lessons[0].saat = 3; },
    (s) => { s.lessons[0].ogretmen = 'Ece Su'; },
    (s) => { s.settings.ikili = true; s.subeler[1].devre = 'ogle'; },
  ];
  for (const f of degisimler) {
    const s = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
    f(s);
    assert.notEqual(DPV.imza(DPV.girdi(s)), ilk, f.toString());
  }
  st.settings.saatSayisi = 0;
  assert.equal(imza(), null);
});

test('after a solve, a teacher’s new closed period makes the plan stale until the next solve', () => {
  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  assert.equal(DPV.eskiMi(st), false);
  const inp = DPV.girdi(st);
  st.sonuc = duz(DPC.coz(inp, { sure: 0.2 }));
  st.sonuc.imza = DPV.imza(inp);
  assert.equal(DPV.eskiMi(st), false);
  st.teachers[0].kapali = { Pazartesi: [1] };
  assert.equal(DPV.eskiMi(st), true);
  st.teachers[0].kapali = {};
  assert.equal(DPV.eskiMi(st), false);
  st.lessons.push({ sube: '9/A', ders: 'Kimya', saat: 2, ogretmen: 'Ece Su' });
  assert.equal(DPV.eskiMi(st), true, 'one block more than the plan');
});

test('repair checks types: a stored state keeps what is sound, a backup of the wrong types is refused', () => {
  const iyi = JSON.parse(fixture('okul-kucuk.json'));
  const r = DPV.onar(iyi);
  assert.deepEqual(duz(r.sorun), []);
  assert.deepEqual(duz(DPV.yedekOku(JSON.stringify(r.durum))), duz(r.durum), 'a backup of a state reads back unchanged');
  assert.deepEqual(duz(DPV.yukle(JSON.stringify(r.durum))), duz(r.durum));

  const kotu = [
    ['lists of the wrong type', (x) => { x.lessons = { 0: x.lessons[0] }; }],
    ['a lesson that is not a record', (x) => { x.lessons[1] = 'Matematik'; }],
    ['hours as an object', (x) => { x.lessons[0].saat = { n: 4 }; }],
    ['a name as a list', (x) => { x.teachers[0].ad = ['Ayşe']; }],
    ['closed periods as text inside the map', (x) => { x.teachers[1].kapali = { Pazartesi: '1-3' }; }],
    ['settings days as a number', (x) => { x.settings.days = 5; }],
    ['periods as text', (x) => { x.settings.saatSayisi = 'sekiz'; }],
    ['a switch as text', (x) => { x.settings.ikili = 'evet'; }],
    ['a lock without numbers', (x) => { x.kilit = { '0.0': { d: '1', p: 0 } }; }],
    ['rules as a record', (x) => { x.kurallar = { pencere: true }; }],
    ['a result whose plan is not a list', (x) => { x.sonuc = { plan: 'yok' }; }],
    ['a result entry without a day', (x) => { x.sonuc = { plan: [{ key: '0.0', len: 2, p: 0 }] }; }],
    ['leave entries as text', (x) => { x.mazeret = 'Ayşe Salı'; }],
  ];
  for (const [ne, boz] of kotu) {
    const x = JSON.parse(fixture('okul-kucuk.json'));
    boz(x);
    assert.equal(DPV.yedekOku(JSON.stringify(x)), null, ne);
    const y = DPV.onar(x);
    assert.ok(y.sorun.length > 0, ne);
    // The repaired state has every field of its type: it compiles and round-trips.
    const d = duz(y.durum);
    assert.doesNotThrow(() => DPC.derle(DPV.girdi(d)), ne);
    assert.deepEqual(duz(DPV.onar(d).sorun), [], ne);
  }
  for (const metin of ['{yarım', '[]', '"metin"', 'null', '{}', JSON.stringify({ tur: 'pd_ogretmenler', liste: [] })]) {
    assert.equal(DPV.yedekOku(metin), null, metin);
  }
  // Stored text that does not parse counts as absent; missing fields take their defaults.
  const bos = duz(DPV.yukle('{yarım'));
  assert.equal(bos.tab, 'sube');
  assert.equal(bos.kurallar.length, 8);
  const eksik = duz(DPV.yukle(JSON.stringify({ subeler: [{ ad: '9/A' }], settings: { saatSayisi: 6 }, kurallar: [] })));
  assert.deepEqual(eksik.subeler, [{ ad: '9/A', duzey: '', alan: '', maxGunluk: '', devre: 'sabah' }]);
  assert.equal(eksik.settings.saatSayisi, 6);
  assert.equal(eksik.settings.sure, 20);
  assert.deepEqual(eksik.kurallar.map((k) => k.id), ['v0', 'v1', 'v2', 'v3', 'v4', 'v5', 'v6', 'v7']);
  assert.equal(eksik.sonuc, null);
});

test('the sample school replaces the data and keeps settings and rules', () => {
  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  st.settings.okul = '';
  st.settings.sure = 7;
  st.kurallar = st.kurallar.slice(0, 3);
  const m = DPV.ornekYukle(st);
  assert.equal(m, 'Örnek (sahte) okul: 40 şube, 113 öğretmen, 1420 haftalık saat, 16 atölye/lab.');
  assert.deepEqual([st.subeler.length, st.secmeli.length, st.mazeret.length, st.sonuc, Object.keys(st.kilit).length], [40, 10, 0, null, 0]);
  assert.equal(st.secmeli[0].subeler, '11/A, 11/B');
  assert.deepEqual([st.settings.okul, st.settings.sure, st.kurallar.length], ['Örnek Mesleki ve Teknik Anadolu Lisesi', 7, 3]);
  assert.deepEqual(duz(DPV.onar(duz(st)).sorun), []);
  st.settings.okul = 'Atatürk MTAL';
  DPV.ornekYukle(st);
  assert.equal(st.settings.okul, 'Atatürk MTAL');
});

test('teachers from the shared list: name and branch, merged by name', () => {
  const st = DPV.onar(JSON.parse(fixture('okul-kucuk.json'))).durum;
  st.teachers[2].brans = '';
  const ece = duz(st.teachers[2]);
  const n = DPV.ortaktanAl(st, [
    { ad: 'ECE SU', brans: 'Kimya', gunler: ['Pazartesi'], saatler: { Pazartesi: [1] } },
    { ad: 'Deniz Ak', brans: 'Tarih', gunler: [], saatler: {} },
    { ad: ' ', brans: 'x' },
  ]);
  assert.equal(n, 1);
  assert.deepEqual(duz(st.teachers.slice(2)), [
    { ...ece, brans: 'Kimya' },
    { ad: 'Deniz Ak', brans: 'Tarih', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false },
  ]);
});

test('typed days and periods are read as meant; what is not understood is kept and named', () => {
  const gunler = [
    ['Pzt Sal', ['Pazartesi', 'Salı'], []],
    ['Pzt-Cum', ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'], []],
    ['Salı – Perşembe, cuma', ['Salı', 'Çarşamba', 'Perşembe', 'Cuma'], []],
    ['Pazartesi; Caramba', ['Pazartesi'], ['Caramba']],
    [['Pzt Sal', 'Cuma'], ['Pazartesi', 'Salı', 'Cuma'], []],
  ];
  for (const [v, g, t] of gunler) assert.deepEqual(duz(DPC.gunCoz(v)), { gunler: g, tanimsiz: t }, JSON.stringify(v));
  assert.deepEqual(duz(DPV.oku('gunler', 'Pzt Caramba')), ['Pazartesi', 'Caramba']);

  const kapali = [
    ['Pzt:1-3; Cum:7,8', { Pazartesi: [1, 2, 3], Cuma: [7, 8] }, ''],
    ['Cuma: 6–8', { Cuma: [6, 7, 8] }, ''],
    ['Cuma: 6—8', { Cuma: [6, 7, 8] }, ''],
    ['Cuma: tüm gün', { Cuma: [1, 2, 3, 4, 5, 6, 7, 8] }, ''],
    ['Pzt-Sal: 1', { Pazartesi: [1], Salı: [1] }, ''],
    ['Cuma 6-8', {}, 'Gün ile saatleri iki nokta ayırmalı: Cuma 6-8 (ör. Cuma: 6-8)'],
    ['Cuam: 6', {}, 'Tanınmayan gün: Cuam'],
    ['Cuma: altı', {}, 'Anlaşılamayan ders saati: altı (1–8 arası yazın, ör. 6-8)'],
    ['Cuma: 9', {}, 'Anlaşılamayan ders saati: 9 (1–8 arası yazın, ör. 6-8)'],
  ];
  for (const [v, s, h] of kapali) assert.deepEqual(duz(DPC.kapaliCoz(v, 8)), { saatler: s, hata: h }, v);

  // Leave periods that cannot be read are left out of the solver input, not taken as a whole day.
  const st = DPV.bosDurum();
  st.teachers = [{ ad: 'Ayşe Kara', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false }];
  st.mazeret = [
    { ogretmen: 'Ayşe Kara', gun: 'Salı', saatler: 'öğleden sonra', not: '' },
    { ogretmen: 'Ayşe Kara', gun: 'Cuma', saatler: '6–8', not: '' },
    { ogretmen: 'Ayşe Kara', gun: 'Pazartesi', saatler: '', not: '' },
  ];
  const t = duz(DPV.girdi(st).teachers[0]);
  assert.deepEqual([t.gelemez, t.kapali], [['Pazartesi'], { Cuma: [6, 7, 8] }]);

  // The solver names a teacher's unknown day words.
  st.teachers[0].gelemez = ['Pazartesi', 'Caramba'];
  assert.deepEqual(duz(DPC.derle(DPV.girdi(st)).hata), ['Öğretmen Ayşe Kara: Tanınmayan gün: Caramba (Gelemediği günler)']);
});
