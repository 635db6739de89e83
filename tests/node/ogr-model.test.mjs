import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, makeStorage } from '../lib/vm-load.mjs';

const yukle = (storage) => loadScripts(['www/ortak/ogretmen.js'], { storage }).OGR;
const OGR = yukle();
// Values from the vm context carry its own prototypes; compare them as plain JSON.
const duz = (v) => JSON.parse(JSON.stringify(v));

test('day lookup', () => {
  const tablo = [
    ['Pazar', 'Pazar'], ['Paz', 'Pazar'], ['Pazartesi', 'Pazartesi'], ['pzt', 'Pazartesi'], ['pts', 'Pazartesi'],
    ['pt', 'Pazartesi'], ['Cumartesi', 'Cumartesi'], ['Cmt', 'Cumartesi'], ['cts', 'Cumartesi'], ['ct', 'Cumartesi'],
    ['ÇARŞAMBA', 'Çarşamba'], ['carsa', 'Çarşamba'], ['cumar', 'Cumartesi'], ['cum', 'Cuma'], ['prs', 'Perşembe'],
    ['cm', 'Cuma'], ['SALI', 'Salı'], ['  salı ', 'Salı'],
    ['pa', ''], ['cu', ''], ['', ''], ['paza', ''], [null, ''], ['xyz', ''],
  ];
  for (const [x, beklenen] of tablo) assert.equal(OGR.gunBul(x), beklenen, `gunBul(${x})`);
  assert.equal(OGR.norm('Beden  EĞİTİMİ'), OGR.norm('beden egitimi'));
  assert.equal(OGR.norm('Çarşamba'), 'carsamba');
  assert.equal(OGR.norm('IŞIK'), 'isik');
  assert.equal(OGR.gunAdi('2024-09-09'), 'Pazartesi');
  assert.equal(OGR.gunAdi('2024-09-15'), 'Pazar');
  assert.equal(OGR.gunAdi('bozuk'), '');
});

test('lists and ranges', () => {
  const tablo = [
    ['1-4,6 8', [1, 2, 3, 4, 6, 8]], ['4-2', []], ['0, x', []], ['', []], ['3,3', [3, 3]],
    // A typo never expands past the periods of a day.
    ['1-999999999', Array.from({ length: 24 }, (_, i) => i + 1)],
    ['22-1e9', [22, 23, 24]],
  ];
  for (const [x, beklenen] of tablo) assert.deepEqual(duz(OGR.parseList(x)), beklenen, `parseList(${x})`);
  assert.deepEqual(duz(OGR.parseGunler('Pzt, sal; xx / Cuma, pzt')), ['Pazartesi', 'Salı', 'Cuma', 'Pazartesi']);
  const l = ['herhangi'];
  assert.equal(OGR.parseGunler(l), l);
  assert.deepEqual(duz(OGR.parseSaatler('Pzt:1-4,6; Çar:2,3; bilinmez:1; Pzt:7')), { Pazartesi: [7], Çarşamba: [2, 3] });
});

test('formatting round trip over the whole week', () => {
  const m = {};
  OGR.GUN.forEach((g, i) => { m[g] = [i + 1, i + 3]; });
  const metin = OGR.fmtSaatler(m);
  assert.match(metin, /^Pzt:1,3; Sal:2,4; Çar:3,5; Per:4,6; Cum:5,7; Cmt:6,8; Paz:7,9$/);
  assert.deepEqual(duz(OGR.parseSaatler(metin)), m);
  assert.equal(OGR.fmtSaatler(duz(OGR.parseSaatler('Pzt:1-4,6; Çar:2,3'))), 'Pzt:1,2,3,4,6; Çar:2,3');
  assert.equal(OGR.fmtSaatler({ Pazartesi: [], Tatil: [1] }), 'Tat:1');
});

test('availability against bell times', () => {
  const zil = ['08:00', '08:50', '09:40'];
  const t = { gunler: ['Pazartesi'], saatler: { Pazartesi: [2] } };
  const tablo = [
    [t, 'Salı', '08:00', 40, 'o gün okulda değil'],
    [t, 'Pazartesi', '09:20', 40, 'o saatte dersi var (2. ders)'],
    [t, 'Pazartesi', '09:30', 40, ''],
    [t, 'Pazartesi', '9.30', 40, ''],
    [t, 'Pazartesi', '08:15', 0, 'o saatte dersi var (2. ders)'], // 0 minutes means the 40-minute default
    [t, 'Pazartesi', '08:00', 40, ''],
    [{ gunler: [], saatler: {} }, 'Pazar', '08:00', 40, ''],
    [{ gunler: [], saatler: { Salı: [1] } }, 'Salı', '08:10', 30, 'o saatte dersi var (1. ders)'],
  ];
  for (const [kayit, gun, saat, sure, beklenen] of tablo) {
    assert.equal(OGR.musait(kayit, gun, saat, sure, zil, 40), beklenen, `${gun} ${saat}`);
  }
  assert.equal(OGR.musait(t, 'Pazartesi', '09:20', 40, [], 40), '');
  assert.equal(OGR.bilinen(t), true);
  assert.equal(OGR.bilinen({ gunler: [] }), false);
});

test('grid import', () => {
  const satirlar = [
    ['Okul öğretmen çizelgesi'],
    [],
    ['Sıra', 'Adı Soyadı', 'Branşı', 'Pzt', 'Salı', 'Çarşamba', 'Per', 'Cuma', 'Not'],
    [1, 'Ayşe Kara', 'Matematik', 1, '2', '1-4,6', 'Boş', '-', 'x'],
    [2, '  ', 'Fizik', 'x', 'x', 'x', 'x', 'x'],
    [3, 'Ali Veli', '', 'x', 0, 'yok', 'VAR', 'evet'],
  ];
  const l = duz(OGR.izgaraAl(satirlar));
  assert.deepEqual(l, [
    { ad: 'Ayşe Kara', brans: 'Matematik', gunler: ['Pazartesi', 'Salı', 'Çarşamba'], saatler: { Salı: [2], Çarşamba: [1, 2, 3, 4, 6] } },
    { ad: 'Ali Veli', brans: '', gunler: ['Pazartesi', 'Perşembe', 'Cuma'], saatler: {} },
  ]);
  assert.deepEqual(duz(OGR.izgaraAl([['Ad', 'Not'], ['Ayşe', 'x']])), []);
  assert.deepEqual(duz(OGR.izgaraAl('bozuk')), []);
});

test('merge keeps what the list knows', () => {
  const hedef = [
    { ad: 'Ayşe Kara', brans: '', gunler: ['Salı'], saatler: { Salı: [1] } },
    { ad: 'Can Er', brans: 'Fizik', gunler: [], saatler: {} },
  ];
  const sonuc = OGR.birlestir(hedef, [
    { ad: 'AYŞE  kara', brans: 'Matematik', gunler: [], saatler: {} },
    { ad: 'can er', brans: 'Kimya', gunler: ['Cuma'] },
    { ad: 'Yeni Kişi', brans: 'Tarih', gunler: [], saatler: {} },
  ]);
  assert.equal(sonuc, hedef);
  assert.deepEqual(duz(hedef), [
    { ad: 'Ayşe Kara', brans: 'Matematik', gunler: ['Salı'], saatler: { Salı: [1] } },
    { ad: 'Can Er', brans: 'Fizik', gunler: ['Cuma'], saatler: {} },
    { ad: 'Yeni Kişi', brans: 'Tarih', gunler: [], saatler: {} },
  ]);
});

test('shared list storage reports failures', () => {
  const depo = makeStorage({ pd_ogretmenler: '{bozuk' });
  const O = yukle(depo);
  assert.deepEqual(duz(O.ortakOku()), []);
  assert.equal(O.ortakYaz([{ ad: 'Ayşe', brans: 'Fizik', ek: 1 }]), true);
  assert.deepEqual(JSON.parse(depo.getItem('pd_ogretmenler')), [{ ad: 'Ayşe', brans: 'Fizik', gunler: [], saatler: {} }]);
  assert.deepEqual(duz(O.ortakOku()), [{ ad: 'Ayşe', brans: 'Fizik', gunler: [], saatler: {} }]);

  const dolu = yukle(makeStorage({}, { quota: 20 }));
  assert.equal(dolu.ortakYaz([{ ad: 'Uzun bir öğretmen adı', brans: 'Matematik' }]), false);
  const r = dolu.dosyaIceAl(JSON.stringify([{ ad: 'Ayşe' }]));
  assert.equal(r.ok, false);
  assert.match(r.mesaj, /kaydedilemedi/);
});

test('exchange file entries are checked, never trusted', () => {
  const depo = makeStorage({ pd_ogretmenler: JSON.stringify([{ ad: 'Ayşe Kara', brans: '', gunler: ['Salı'], saatler: {} }]) });
  const O = yukle(depo);
  const dosya = JSON.stringify({
    tur: 'pd_ogretmenler',
    liste: [
      { ad: 'ayşe kara', brans: 'Fizik', gunler: 'Pzt, Cuma', saatler: { Pzt: [1, '2', 2.5, 99, 'x'], Tatil: [1], PROTO: [3] } },
      { ad: { kötü: 1 } },
      null,
      { ad: '' },
      { ad: 'Can Er', brans: 7, gunler: ['Sal', 5, { a: 1 }, 'sal'], saatler: 'Sal:3-4' },
    ],
  }).replace('"PROTO"', '"__proto__"');
  const r = O.dosyaIceAl(dosya);
  assert.equal(r.ok, true);
  assert.equal(r.mesaj, '2 öğretmen ortak listeye alındı. Öğretmenler sekmesindeki “Ortak öğretmen listesinden al” düğmesini kullanın.');
  const liste = JSON.parse(depo.getItem('pd_ogretmenler'));
  assert.deepEqual(liste, [
    { ad: 'Ayşe Kara', brans: 'Fizik', gunler: ['Pazartesi', 'Cuma'], saatler: { Pazartesi: [1, 2] } },
    { ad: 'Can Er', brans: '', gunler: ['Salı'], saatler: { Salı: [3, 4] } },
  ]);

  const proto = O.dosyaOku('[{"ad":"X","saatler":{"__proto__":{"Pazartesi":[1]}}}]');
  assert.deepEqual(duz(proto), [{ ad: 'X', brans: '', gunler: [], saatler: {} }]);
  assert.equal(proto[0].saatler.Pazartesi, undefined);

  for (const bozuk of ['{', '{"liste": 3}', '"metin"', 'null']) {
    const s = O.dosyaIceAl(bozuk);
    assert.equal(s.ok, false);
    assert.equal(s.mesaj, 'Dosya okunamadı: ortak liste biçiminde .json olmalı.');
  }
  assert.equal(JSON.parse(depo.getItem('pd_ogretmenler')).length, 2);
  assert.deepEqual(JSON.parse(O.dosyaMetni()).tur, 'pd_ogretmenler');
});
