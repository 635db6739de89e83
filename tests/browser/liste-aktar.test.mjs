// List import against the launcher: list boxes get the line editor and the import buttons, an Excel
// sheet goes through the column mapping into the box and the shared list, which the other app reads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();

// Boxes a work area may hold: two list boxes of each type and a single-line field.
async function ac(uygulama) {
  await h.page.goto(h.url + 'tala/gizlilik.html');
  await h.page.evaluate(() => localStorage.clear());
  await h.page.goto(`${h.url}${uygulama}/`);
  await h.page.waitForFunction(() => document.readyState === 'complete' && window.PD_LISTE);
  await h.page.evaluate(() => {
    const yer = document.getElementById('work') || document.body;
    const alan = (etiket, ic) => {
      const d = document.createElement('div');
      d.className = 'alan';
      const l = document.createElement('label');
      l.textContent = etiket;
      d.append(l, ic);
      yer.appendChild(d);
      return ic;
    };
    alan('Katılımcılar (her satıra bir)', document.createElement('textarea')).id = 'ogr';
    alan('Katılımcı öğretmenler', document.createElement('textarea')).id = 'ogrt';
    alan('Öğretmen ve öğrenci listesi', document.createElement('textarea')).id = 'karma';
    const tek = document.createElement('input');
    tek.id = 'tek';
    alan('Katılımcılar', tek);
    window.__girdi = 0;
    document.getElementById('ogr').addEventListener('input', () => { window.__girdi++; });
  });
  await h.page.waitForSelector('#ogr + .la-editor input');
}

const satirlar = (id) => h.page.$$eval(`#${id} + .la-editor input`, (l) => l.map((i) => i.value));
const dugme = (id, ad) => h.page.locator(`.alan:has(#${id}) button:text-is("${ad}")`);
const ortak = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('pd_ortak_liste_v1') || 'null'));

function sayfa() {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([
    ['Okul No', 'Adı', 'Soyadı', 'Şube'], [12, 'Ali', 'Yılmaz', '9/A'], [15, 'Ece', 'Naz', '9/B'], ['', '', '', ''],
  ]), 'Liste');
  return XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' });
}

async function excelYukle(id, buffer, ad = 'liste.xlsx') {
  const [secici] = await Promise.all([h.page.waitForEvent('filechooser'), dugme(id, "Excel'den ekle").click()]);
  await secici.setFiles({ name: ad, mimeType: 'application/octet-stream', buffer });
  await h.page.waitForSelector('.la-onizleme');
}

test('teacher: list boxes get the editor; an Excel sheet fills the box and the shared list', async () => {
  await ac('tala');
  assert.equal(await h.page.locator('.alan:has(#tek) .la-dugmeler').count(), 0, 'a single-line input gets nothing');
  assert.equal(await h.page.locator('.alan:has(#ogr) .la-dugmeler button').count(), 3);
  assert.deepEqual(await satirlar('ogr'), ['']);

  // Editor: add, move at the ends (nothing), delete the only line.
  await h.page.fill('#ogr + .la-editor input[aria-label="Satır 1"]', 'Bir');
  await h.page.click('#ogr + .la-editor button:text-is("+ Satır ekle")');
  await h.page.fill('#ogr + .la-editor input[aria-label="Satır 2"]', 'İki');
  await h.page.click('#ogr + .la-editor button[aria-label="Satır 1 yukarı"]');
  await h.page.click('#ogr + .la-editor button[aria-label="Satır 2 aşağı"]');
  assert.equal(await h.page.inputValue('#ogr'), 'Bir\nİki');
  await h.page.click('#ogr + .la-editor button[aria-label="Satır 1 aşağı"]');
  assert.equal(await h.page.inputValue('#ogr'), 'İki\nBir');
  assert.ok(await h.page.evaluate(() => window.__girdi) >= 3, 'the page hears every change');
  await h.page.click('#ogr + .la-editor button[aria-label="Satır 2 sil"]');
  await h.page.click('#ogr + .la-editor button[aria-label="Satır 1 sil"]');
  assert.deepEqual(await satirlar('ogr'), ['']);
  assert.equal(await h.page.inputValue('#ogr'), '');

  // The sheet: headers mapped, added as no | name | class.
  await excelYukle('ogr', sayfa());
  assert.match(await h.page.textContent('.la-onizleme'), /Sütun eşleştirme — dosya bu cihazda okundu, gönderilmedi\./);
  assert.deepEqual(await h.page.$$eval('.la-onizleme select', (l) => l.map((s) => s.value)), ['no', 'ad', 'soyad', 'sinif']);
  await h.page.click('.la-onizleme button:text-is("Listeye ekle")');
  assert.equal(await h.page.inputValue('#ogr'), '12 | Ali Yılmaz | 9/A\n15 | Ece Naz | 9/B');
  assert.equal(await h.page.textContent('#msg'), '2 satır ortak listeye eklendi.');
  assert.deepEqual((await ortak()).ogrenci.map((e) => e.ad), ['Ali Yılmaz', 'Ece Naz']);
  assert.equal(await h.page.locator('.la-onizleme').count(), 0);

  // The same sheet again: the box gets the lines again, the shared list nothing new.
  await excelYukle('ogr', sayfa());
  await h.page.click('.la-onizleme button:text-is("Listeye ekle")');
  assert.equal((await h.page.inputValue('#ogr')).split('\n').length, 4);
  assert.equal((await ortak()).ogrenci.length, 2);

  // Teacher list empty: a red message; the mixed label is a student list and fills.
  await dugme('ogrt', 'Ortak listeden doldur').click();
  assert.equal(await h.page.textContent('#msg'), 'Ortak liste boş. Önce Excel veya Word yükleyin.');
  assert.match(await h.page.getAttribute('#msg', 'class'), /err/);
  await dugme('karma', 'Ortak listeden doldur').click();
  assert.equal(await h.page.inputValue('#karma'), '12 | Ali Yılmaz | 9/A\n15 | Ece Naz | 9/B');
  assert.deepEqual(await satirlar('karma'), ['12 | Ali Yılmaz | 9/A', '15 | Ece Naz | 9/B']);

  // A full store: the box is filled, the failure is said.
  await h.page.evaluate(() => {
    const parca = 'x'.repeat(1 << 20);
    for (let i = 0; i < 64; i++) { try { localStorage.setItem('dolgu' + i, parca); } catch { break; } }
    for (let n = 1 << 19; n > 16; n >>= 1) { try { localStorage.setItem('dolgu-son' + n, 'x'.repeat(n)); } catch { /* smaller */ } }
  });
  const yeni = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(yeni, XLSX.utils.aoa_to_sheet([['Adı Soyadı', 'Sınıf'], ['Zeynep Ak', '10/C']]), 'A');
  await excelYukle('ogrt', XLSX.write(yeni, { type: 'buffer', bookType: 'xlsx' }));
  await h.page.click('.la-onizleme button:text-is("Listeye ekle")');
  assert.equal(await h.page.inputValue('#ogrt'), 'Zeynep Ak');
  assert.match(await h.page.textContent('#msg'), /^1 satır kutuya eklendi; ortak liste kaydedilemedi/);
  await h.page.evaluate(() => { for (const k of Object.keys(localStorage)) if (k.startsWith('dolgu')) localStorage.removeItem(k); });
  assert.deepEqual(h.errors, []);
});

test('vice-principal: the shared list written by the teacher\'s app fills a box', async () => {
  await ac('vemo');
  await h.page.evaluate(() => PD_LISTE.yaz({ ogrenci: [{ no: '3', ad: 'Can Er', sinif: '5/A', brans: '' }], ogretmen: [] }));
  await dugme('ogr', 'Ortak listeden doldur').click();
  assert.equal(await h.page.inputValue('#ogr'), '3 | Can Er | 5/A');
  assert.deepEqual(await satirlar('ogr'), ['3 | Can Er | 5/A']);
  assert.deepEqual(h.errors, []);
});
