// Curriculum helpers and the arrival of the vocational curriculum.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';

const MEB_DIR = 'www/inline/meb';
const json = (f) => JSON.parse(fs.readFileSync(path.join(ROOT, MEB_DIR, f), 'utf8'));
const { MUF } = loadScripts([`${MEB_DIR}/mufredat.js`]);

describe('course display name', () => {
  const durumlar = [
    ['Matematik Dersi', 'Matematik'],
    ['Ortaokul Matematik Dersi', 'Matematik'],
    ['İlkokul Hayat Bilgisi Dersi', 'Hayat Bilgisi'],
    ['Yaşayan Dil ve Lehçeler Dersi (Lazca)', 'Yaşayan Dil ve Lehçeler (Lazca)'],
    ['Oyun ve Oyun Etkinlikleri Dersi (Satranç)', 'Oyun ve Oyun Etkinlikleri (Satranç)'],
    ['Kur\'an-ı Kerim Dersi', 'Kur\'an-ı Kerim'],
    ['Dersim Tarihi Dersi', 'Dersim Tarihi'],
    ['Temel Dersinin Esasları', 'Temel Dersinin Esasları'],
    ['Fen  Bilimleri   Dersi ', 'Fen Bilimleri'],
    ['Mesleki Klavye Uygulamaları', 'Mesleki Klavye Uygulamaları'],
    ['Bilim Dersi Dersi', 'Bilim Dersi'],
    ['', ''],
  ];
  for (const [girdi, beklenen] of durumlar) test(JSON.stringify(girdi), () => assert.equal(MUF.dersAdi(girdi), beklenen));
});

describe('grades and entries', () => {
  test('grades follow school order, unknown labels last', () => {
    const s = ['Lise seçmeli', '12', '9', 'Hazırlık', 'Ortaokul seçmeli', '8', '10-12', '1', '10'];
    assert.deepEqual([...MUF.sinifSirala(s)], ['1', '8', 'Ortaokul seçmeli', 'Hazırlık', '9', '10', '12', 'Lise seçmeli', '10-12']);
  });

  const liste = [
    { d: 'Ortaokul Matematik Dersi', s: '6', saatlik: 4, n: 'dort' },
    { d: 'Ortaokul Matematik Dersi', s: '6', saatlik: 2, n: 'iki' },
    { d: 'Matematik Dersi', s: '5', n: 'bes' },
    { d: 'Çevre Dersi', s: '5', n: 'cevre' },
    { d: 'İlkokul Türkçe Dersi', s: '1', n: 'turkce' },
  ];
  const durumlar = [
    ['weekly hours pick the variant', ['Ortaokul Matematik Dersi', '6', 2], 'iki'],
    ['hours as text', ['Ortaokul Matematik Dersi', '6', '4'], 'dort'],
    ['no matching hours: the first', ['Ortaokul Matematik Dersi', '6', 3], 'dort'],
    ['display name finds the entry', ['Matematik', '6'], 'dort'],
    ['grade as a number', ['Matematik Dersi', 5], 'bes'],
    ['wrong grade', ['Matematik Dersi', '7'], null],
    ['unknown course', ['Kimya', '5'], null],
  ];
  for (const [ad, [ders, sinif, saat], beklenen] of durumlar) {
    test(ad, () => {
      const e = MUF.bul(liste, ders, sinif, saat);
      assert.equal(e ? e.n : null, beklenen);
    });
  }

  test('course names of a grade are distinct and in Turkish order', () => {
    assert.deepEqual([...MUF.dersler(liste, '5')], ['Çevre', 'Matematik']);
    assert.deepEqual([...MUF.siniflar(liste)], ['1', '5', '6']);
  });
});

describe('vocational curriculum', () => {
  const yukle = (globals) => loadScripts([`${MEB_DIR}/meslek.js`], { globals: { TYMMK: json('tymmk.json'), MESLEK20: json('meslek20.json'), ...globals } });

  test('joins the general list in a new array; an earlier reader keeps the general courses', () => {
    const TYMMK = json('tymmk.json');
    const onceki = TYMMK.liste;
    const ctx = yukle({ TYMMK });
    const adlar = ctx.TYMMK.liste.map((e) => e.d);
    assert.notEqual(ctx.TYMMK.liste, onceki);
    assert.equal(ctx.TYMMK.liste.length, onceki.length + json('meslek20.json').liste.length);
    assert.ok(adlar.includes('Mesleki Klavye Uygulamaları'));
    assert.ok(!onceki.some((e) => e.d === 'Mesleki Klavye Uygulamaları'));
    assert.deepEqual(adlar.slice(0, onceki.length), onceki.map((e) => e.d));
  });

  test('the panel keeps only fields of study and branches', () => {
    const ctx = yukle({ NAV: [], V: {} });
    assert.equal(ctx.MESLEK20.liste.length, 0);
    assert.ok(ctx.MESLEK20.alanlar.length > 0 && ctx.MESLEK20.brans.length > 0);
    assert.ok(!ctx.TYMMK.liste.some((e) => e.alan));
  });

  test('a malformed set is refused and the general list stays', () => {
    const ctx = yukle({ MESLEK20: { liste: 'x' } });
    assert.equal(ctx.TYMMK.liste.length, json('tymmk.json').liste.length);
  });
});
