// The class-list parser TirsaIce, shared with the grade-entry extension: column kinds, class keys,
// school numbers, header detection and the students of e-Okul style tables.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { loadScripts } from '../lib/vm-load.mjs';

const require = createRequire(import.meta.url);
const T = require('../../www/tala/ng-cozumle.js');

test('loads as a plain module and as a classic script that touches no page', () => {
  assert.deepEqual(Object.keys(T).sort(), ['alanTuru', 'baslikBul', 'listeOku', 'noCoz', 'sade', 'sinifCoz']);
  // No document, no window APIs: only the global appears.
  const ctx = loadScripts(['www/tala/ng-cozumle.js'], { globals: { document: undefined } });
  assert.equal(ctx.TirsaIce.sinifCoz('9/b'), '9-B');
});

test('normalisation folds Turkish letters and marks', () => {
  const cases = [['IŞIK İlçe', 'isik ilce'], ['Öğrenci  Adı\tSoyadı', 'ogrenci adi soyadi'], ['Kâğıt Îmâ Ûfuk', 'kagit ima ufuk'],
    ['i\u0307l', 'il'], [null, '']];
  for (const [g, c] of cases) assert.equal(T.sade(g), c, String(g));
});

test('column kinds of header cells', () => {
  const cases = [
    ['S.No', null], ['Sıra No', null], ['#', null], ['', null], ['T.C. Kimlik No', null], ['Cinsiyeti', null],
    ['Öğrenci No', 'no'], ['Okul No:', 'no'], ['Okul Numarası', 'no'], ['NO', 'no'], ['Numara', 'no'],
    ['Soyadı', 'soyad'], ['SOYAD', 'soyad'], ['Adı Soyadı', 'ad'], ['Öğrenci Adı', 'ad'], ['İsim', 'ad'], ['Adı', 'ad'],
    ['Sınıfı', 'sinif'], ['Sınıf / Şube', 'sinif'], ['SINIF-ŞUBE', 'sinif'], ['Şubesi', 'sube'], ['Dersin Adı', 'ders'],
    ['S1', 'soru'], ['Soru 12', 'soru'], ['3.S', 'soru'], ['1. Yazılı', 'puan'], ['Sınav Puanı', 'puan'],
    ['Uyg.', 'puan'], ['Proje', 'puan'], ['Not', 'puan'],
  ];
  for (const [g, c] of cases) assert.equal(T.alanTuru(g), c, g);
});

test('class keys: e-Okul titles, short labels, separate section cells, pre-school and preparatory classes', () => {
  const cases = [
    [['11. Sınıf / F Şubesi'], '11-F'],
    [['ATATÜRK 75. YIL ANADOLU LİSESİ 11. SINIF / F ŞUBESİ SINIF LİSTESİ'], '11-F'],
    [['9-a'], '9-A'], [['9/A'], '9-A'], [['9 A'], '9-A'], [['9.A'], '9-A'], [['10. Sınıf C'], '10-C'],
    [['12-ç'], '12-Ç'], [['5 i'], '5-İ'],
    [['9', 'B Şubesi'], '9-B'], [['7. sınıf', 'd'], '7-D'], [[9, 'A'], '9-A'],
    [['HAZIRLIK SINIFI / B ŞUBESİ'], 'HAZ-B'], [['Anasınıfı / A Şubesi'], 'ANA-A'], [['Okul Öncesi - Anaokulu C'], 'ANA-C'],
    [['HAZ-B'], 'HAZ-B'], [['ANA-A'], 'ANA-A'],
    [['13-A'], ''], [['0-A'], ''], [['13', 'A'], ''], [['Atatürk Anadolu Lisesi'], ''], [['Matematik'], ''], [[''], ''], [[null], ''],
  ];
  for (const [a, c] of cases) assert.equal(T.sinifCoz(...a), c, JSON.stringify(a));
});

test('school numbers: whole numbers 1…999999 or 1–6 digits; report codes and identity numbers are rejected', () => {
  const cases = [[101, '101'], ['101', '101'], [' 2045 ', '2045'], ['101.0', '101'], [101.0, '101'], [999999, '999999'],
    [0, ''], [1234567, ''], [12.5, ''], ['12345678901', ''], ['OOK12001R012', ''], ['101-A', ''], ['', ''], [null, ''], [true, '']];
  for (const [g, c] of cases) assert.equal(T.noCoz(g), c, JSON.stringify(g));
});

// An e-Okul class list as its spreadsheet export lays it out.
const EOKUL = [
  ['T.C.'],
  ['GÜNEŞ MAHALLESİ 100. YIL ANADOLU LİSESİ'],
  ['11. Sınıf / F Şubesi Sınıf Listesi'],
  [],
  ['S.No', 'Öğrenci No', 'T.C. Kimlik No', 'Adı Soyadı', 'Cinsiyeti'],
  [1, 412, '12345678901', 'Ayşe Yılmaz', 'Kız'],
  [2, '508', '12345678902', 'Mehmet  Can Öztürk', 'Erkek'],
  [3, 611.0, '', 'İpek Işık', 'Kız'],
  ['', 'Toplam: 3 öğrenci'],
  ['OOK12001R012', '', '', '15.01.2027'],
];

test('an e-Okul list: class from the title row, students only from rows with a school number', () => {
  const r = T.listeOku(EOKUL, 'Sayfa1');
  assert.equal(r.b.baslikSatir, 4);
  assert.equal(r.b.varsayilanSinif, '11-F');
  assert.equal(r.b.emin, true);
  assert.deepEqual(r.b.esle, { no: 1, ad: 3, soyad: -1, sinif: -1, sube: -1, ders: -1, puan: [], soru: [] });
  assert.deepEqual(r.ogrenciler, [
    { no: '412', ad: 'Ayşe Yılmaz', sinif: '11-F' },
    { no: '508', ad: 'Mehmet Can Öztürk', sinif: '11-F' },
    { no: '611', ad: 'İpek Işık', sinif: '11-F' },
  ]);
  assert.ok(!JSON.stringify(r.ogrenciler).includes('12345678901'), 'identity numbers are never read');
});

test('header analysis: separate name columns, class columns, lesson and class labels above, sheet name, no header', () => {
  const adSoyad = T.listeOku([['Okul No', 'Adı', 'Soyadı'], [17, 'Zeynep', 'Kara'], [18, 'Ali', '']], '');
  assert.deepEqual(adSoyad.ogrenciler.map((o) => o.ad), ['Zeynep Kara', 'Ali']);
  assert.equal(adSoyad.b.emin, false, 'no class anywhere');

  const siniflar = T.listeOku([['No', 'Ad Soyad', 'Sınıf', 'Şube'], ['7', 'Can Ak', '9', 'A'], ['8', 'Efe Su', '10', 'B Şubesi']], '');
  assert.deepEqual(siniflar.ogrenciler.map((o) => o.sinif), ['9-A', '10-B']);
  assert.equal(siniflar.b.emin, true);

  const ust = T.baslikBul([
    ['Okul', 'Deneme Ortaokulu'], ['Ders Adı:', '', 'Matematik'], ['Sınıf :', '7-C'], ['Okul No', 'Adı Soyadı', '1. Yazılı', 'S1', 'S2'],
  ], '');
  assert.equal(ust.varsayilanSinif, '7-C');
  assert.equal(ust.varsayilanDers, 'Matematik');
  assert.deepEqual([ust.esle.puan, ust.esle.soru], [[2], [3, 4]]);
  assert.equal(ust.sutunlar[4].ad, 'S2');

  const tekHucre = T.baslikBul([['Ders: Fizik'], ['Okul No', 'Adı Soyadı']], '10-D');
  assert.deepEqual([tekHucre.varsayilanDers, tekHucre.varsayilanSinif], ['Fizik', '10-D']);

  // Header on the fifth row: the lesson is the first plain value of the second row.
  const besinci = T.baslikBul([['Okul'], ['', 'Türk Dili ve Edebiyatı'], [], [], ['Okul No', 'Adı Soyadı']], '');
  assert.equal(besinci.varsayilanDers, 'Türk Dili ve Edebiyatı');

  const bassiz = T.listeOku([['Liste'], ['1', '1021', 'Deniz Ay'], ['2', '1022', 'Ece Gül'], ['3', 'x', 'y']], '');
  assert.equal(bassiz.b.baslikSatir, -1);
  assert.equal(bassiz.b.esle.no, 1);
  assert.deepEqual(bassiz.ogrenciler.map((o) => o.no), ['1021', '1022']);
  assert.equal(bassiz.b.sutunlar[2].ad, 'Sütun 3');

  assert.equal(T.listeOku([['Ad'], ['Ali'], ['Veli']], ''), null, 'no number column: nothing');
});
