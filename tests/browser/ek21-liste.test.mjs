// Line lists against the launcher: ↑ ↓ on the teacher's list fields and the panel's plus-minus
// lists (the moved order saved and kept across a reload, the buttons hidden in print), one-per-line
// panel fields drawn as rows, and branch suggestions on the profile.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const PROFIL = { ad: 'Ayşe Demir', brans: 'Fizik', okul: 'Deneme MTAL', il: 'Ankara', ilce: 'Çankaya', mudur: 'Ali Veli' };

test('teacher list field: rows move up and down, the order is saved, print hides the arrows', async () => {
  const p = h.page;
  await sayfaAc(h, { tala_profil_v1: PROFIL, tala_f_sef_zumre: { gundem: 'Birinci\nİkinci\nÜçüncü' } });
  await p.evaluate(() => cagir('sel', 'sef_zumre'));
  const satir = p.locator('[data-k="gundem"] .liste-satir');
  await p.waitForSelector('[data-k="gundem"] .liste-satir button[title="Aşağı taşı"]');
  assert.deepEqual(await satir.first().locator('button').allTextContents(), ['↑', '↓', '−']);
  await satir.nth(0).locator('button[title="Aşağı taşı"]').click();
  assert.equal(await p.evaluate(() => document.activeElement.value), 'Birinci');
  await satir.nth(0).locator('button[title="Yukarı taşı"]').click();   // nothing above the first row
  await satir.nth(2).locator('button[title="Yukarı taşı"]').click();
  const kayit = () => p.evaluate(() => JSON.parse(localStorage.getItem('tala_f_sef_zumre')).gundem);
  assert.equal(await kayit(), 'İkinci\nÜçüncü\nBirinci');
  assert.match(await p.locator('#doc').textContent(), /İkinci.*Üçüncü.*Birinci/);
  await p.emulateMedia({ media: 'print' });
  assert.equal(await p.locator('.ek21-ok').first().evaluate((b) => getComputedStyle(b).display), 'none');
  await p.emulateMedia({ media: 'screen' });
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => cagir('sel', 'sef_zumre'));
  assert.deepEqual(await satir.locator('input').evaluateAll((l) => l.map((i) => i.value)), ['İkinci', 'Üçüncü', 'Birinci']);
  assert.deepEqual(h.errors, []);
});

test('panel: plus-minus lists move and save; a one-per-line field of a panel template is drawn as rows', async () => {
  const p = h.page;
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate(() => localStorage.clear());
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  await p.locator('#nav button', { hasText: 'Nöbet planlayıcı' }).click();
  const ilk = p.locator('[data-pm="nobet.yerler"] .liste-satir').first();
  await ilk.locator('button[title="Aşağı taşı"]').waitFor();
  await ilk.locator('button[title="Aşağı taşı"]').click();
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.deepEqual(await p.evaluate(() => D.nobet.yerler.slice(0, 2)), ['Koridor (zemin)', 'Bahçe']);
  assert.equal(await p.locator('[data-pm="nobet.yerler"] .liste-satir:last-child .ek21-ok').count(), 0, 'the entry row has no arrows');

  assert.equal(await p.evaluate(() => MT.get('gorev').alan.find((a) => a.k === 'liste').type), 'list');
  await p.evaluate(() => evrakAc('gorev', { liste: 'Ali Veli - nöbet\nCan Ak - kulüp' }));
  const satirlar = p.locator('.ek21-liste .liste-satir input');
  assert.deepEqual(await satirlar.evaluateAll((l) => l.map((i) => i.value)), ['Ali Veli - nöbet', 'Can Ak - kulüp']);
  await p.locator('.ek21-liste button', { hasText: '+ Satır ekle' }).click();
  await satirlar.nth(2).fill('Ece Er - rehberlik');
  await p.locator('.ek21-liste .liste-satir').nth(2).locator('button[title="Yukarı taşı"]').click();
  assert.equal(await p.evaluate(() => evrakAcik.f.liste), 'Ali Veli - nöbet\nEce Er - rehberlik\nCan Ak - kulüp');
  assert.match(await p.locator('#doc').textContent(), /Ece Er.*Can Ak/);
  assert.deepEqual(h.errors, []);
});

test('branch inputs get the branch suggestions once the vocational data has loaded', async () => {
  const p = h.page;
  await sayfaAc(h, {});
  await p.waitForFunction(() => document.querySelector('input[name="brans"]')?.getAttribute('list') === 'ek20-brans');
  const ilk = await p.locator('#ek20-brans option').evaluateAll((l) => l.slice(0, 1).concat(l.slice(27, 29)).map((o) => [o.value, o.label]));
  assert.deepEqual(ilk[0], ['Sınıf Öğretmenliği', 'Genel']);
  assert.deepEqual(ilk[1], ['Sağlık Bilgisi ve Trafik Kültürü', 'Genel']);
  assert.notEqual(ilk[2][1], 'Genel');
  assert.deepEqual(h.errors, []);
});
