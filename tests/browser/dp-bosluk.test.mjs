// Timetable page in Chromium: the section-gap rule of a fresh school, typed unavailable days
// respected or flagged, and deleting everything while a solve runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const SAYFA = 'vemo/dersprogrami.html';
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
async function yaz(page, odak, deger) {
  await page.fill(`[data-odak="${odak}"]`, deger);
  await page.press(`[data-odak="${odak}"]`, 'Tab');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}

async function temizAc(page) {
  await page.goto(h.url + SAYFA);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
}

test('a fresh school has the hard section-gap rule on its rules tab', async () => {
  const page = h.page;
  await temizAc(page);
  await sekme(page, 'kural');
  const satir = page.locator('tr[data-kural]').nth(7);
  assert.equal(await satir.locator('.kural-adi').textContent(), 'Kural 8: Şube boş saat');
  assert.equal(await page.inputValue('[data-odak="kural.7.mod"]'), 's');
  assert.equal(await page.isChecked('[data-odak="kural.7.ilkSaat"]'), false);
  await page.check('[data-odak="kural.7.ilkSaat"]');
  await page.waitForFunction(() => document.querySelectorAll('tr[data-kural] .kural-adi')[7]?.textContent === 'Kural 8: Şube boş saat, ilk saatten başlar');
  assert.equal(await page.evaluate(() => DPUI.state.kurallar[7].ilkSaat), true);
  assert.deepEqual(h.errors, []);
});

test('a teacher typed "Pzt Sal" is never placed on those days; a word that is no day is marked and named', async () => {
  const page = h.page;
  await temizAc(page);
  await page.evaluate(() => {
    const s = DPUI.state;
    s.subeler = [{ ad: '9/A', duzey: 9, alan: '', maxGunluk: 8, devre: 'sabah' }];
    s.teachers = [
      { ad: 'Ayşe Kara', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false },
      { ad: 'Can Er', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false },
    ];
    s.lessons = [
      { sube: '9/A', ders: 'Matematik', saat: 6, brans: '', ogretmen: 'Ayşe Kara', ogretmen2: '', oda: '', blok: '', zor: false },
      { sube: '9/A', ders: 'Fizik', saat: 4, brans: '', ogretmen: 'Can Er', ogretmen2: '', oda: '', blok: '', zor: false },
    ];
    s.settings.sure = 1;
    DPUI.kaydet();
  });
  await page.reload();
  await sekme(page, 'ogretmen');
  await yaz(page, 'teachers.0.gelemez', 'Pzt Sal');
  assert.equal(await page.inputValue('[data-odak="teachers.0.gelemez"]'), 'Pazartesi, Salı');
  await yaz(page, 'teachers.1.gelemez', 'Cuma Caramba');
  assert.equal(await page.getAttribute('[data-odak="teachers.1.gelemez"]', 'class'), 'hatali');
  assert.equal(await page.getAttribute('[data-odak="teachers.1.gelemez"]', 'title'), 'Tanınmayan gün: Caramba');
  // Closed periods that cannot be read are refused, the stored value unchanged.
  await yaz(page, 'teachers.1.kapali', 'Cuma 6-8');
  assert.match(await mesaj(page, 'teachers'), /Gün ile saatleri iki nokta ayırmalı: Cuma 6-8 .*Değer kaydedilmedi\./);
  assert.deepEqual(await page.evaluate(() => DPUI.state.teachers[1].kapali), {});

  // What the solver would refuse is refused at entry, never rounded.
  await sekme(page, 'ders');
  await yaz(page, 'lessons.1.saat', '2.5');
  assert.equal(await mesaj(page, 'lessons'), 'Haftalık saat tam sayı olmalı (girilen: 2.5).');
  assert.equal(await page.evaluate(() => DPUI.state.lessons[1].saat), 4);
  await sekme(page, 'ayar');
  await yaz(page, 'ayar.saatSayisi', '7.5');
  assert.equal(await mesaj(page, 'ayar'), 'Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı.');
  await yaz(page, 'ayar.saatSayisi', '20');
  assert.equal(await mesaj(page, 'ayar'), 'Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı.');
  assert.equal(await page.evaluate(() => DPUI.state.settings.saatSayisi), 8);

  await sekme(page, 'kontrol');
  assert.match(await page.locator('#icerik').innerText(), /Öğretmen Can Er: Tanınmayan gün: Caramba \(Gelemediği günler\)/);

  await sekme(page, 'program');
  await page.click('[data-coz]');
  await page.waitForFunction(() => !DPUI.cozuluyor() && DPUI.state.sonuc);
  const plan = await page.evaluate(() => DPUI.state.sonuc.plan);
  assert.ok(plan.every((e) => e.d >= 0));
  assert.deepEqual(plan.filter((e) => e.li === 0 && e.d <= 1), [], 'Ayşe Kara off Monday and Tuesday');
  assert.deepEqual(plan.filter((e) => e.li === 1 && e.d === 4), [], 'Can Er off Friday');
  assert.deepEqual(h.errors, []);
});

test('"Tüm verileri sil" during a solve ends it and leaves dersprog_v1 empty', async () => {
  const page = h.page;
  await temizAc(page);
  await page.evaluate(() => {
    DPV.ornekYukle(DPUI.state);
    DPUI.state.settings.sure = 3;
    DPUI.kaydet();
  });
  await page.reload();
  await sekme(page, 'program');
  await page.click('[data-coz]');
  assert.equal(await page.evaluate(() => DPUI.cozuluyor()), true);
  await sekme(page, 'veri');
  await page.click('[data-sil]');
  await page.click('[data-evet-sil]');
  assert.equal(await mesaj(page, 'veri'), 'Silindi.');
  assert.equal(await page.evaluate(() => DPUI.cozuluyor()), false);
  // Past the solve's whole budget nothing has come back into the store.
  await page.waitForTimeout(4000);
  assert.equal(await page.evaluate(() => localStorage.getItem('dersprog_v1')), null);
  assert.equal(await page.evaluate(() => DPUI.state.sonuc), null);
  assert.deepEqual(h.errors, []);
});
