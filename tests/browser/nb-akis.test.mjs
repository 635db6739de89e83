// Duty roster page in Chromium against the launcher: the sample, a built chart changed by hand
// (a rule-breaking pick shown red), renames and removals followed into the plan, rule refusals,
// the +/− buttons, removing a day, the check tab, everything kept across a reload, and a
// refusing storage reported once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';
import { nobetDenetle } from '../lib/nobet-denetci.mjs';

const h = useBrowser();
const SAYFA = 'vemo/nobet.html';
const KOTU_AD = 'Ece <img src=x onerror="window.__xss=1">';

const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(NBUI.state)));
async function yaz(page, odak, deger) {
  await page.fill(`[data-odak="${odak}"]`, deger);
  await page.press(`[data-odak="${odak}"]`, 'Tab');
  // Edits redraw after their event (a zero timer): let it run first.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}

test('sample, build, hand edits, renames, removals and refusals, kept across a reload', async () => {
  const page = h.page;
  await page.goto(h.url + SAYFA);
  assert.equal(await page.title(), 'Nöbet Programı v0.4.1');
  assert.equal(await page.locator('[data-sekme].acik').textContent(), '1 Öğretmenler');

  await page.click('[data-ornek]');
  assert.equal(await mesaj(page, 'ogretmen'), 'Örnek (sahte) 110 öğretmen ve 8 nöbet yeri yüklendi.');
  assert.equal(await page.locator('[data-sayac="ogretmen"]').textContent(), '110 öğretmen');

  // An unknown name typed in: reaches the grid only as text.
  await page.click('[data-ekle="ogretmen"]');
  await yaz(page, 't.110.ad', KOTU_AD);

  await sekme(page, 'cizelge');
  await page.click('[data-olustur]');
  let st = await durum(page);
  assert.deepEqual(nobetDenetle(st, st.plan), []);
  assert.equal(Object.keys(st.plan).length, 55);
  assert.equal(await page.locator('select[data-slot]').count(), 55);
  assert.equal(await page.locator('.slot.kirmizi').count(), 0);
  assert.ok(await page.locator('table.adalet tbody tr').count() > 50);

  // A hamile-exempt teacher picked by hand: red, with its message.
  const muaf = st.teachers.find((t) => t.muaf === 'hamile').ad;
  await page.selectOption('select[data-slot="0|1|0"]', muaf);
  await page.waitForFunction(() => document.querySelector('select[data-slot="0|1|0"]').closest('.slot').classList.contains('kirmizi'));
  assert.equal(await page.locator('select[data-slot="0|1|0"] ~ .ihlal-yazi').first().textContent(), `${muaf}: muaf`);
  await page.selectOption('select[data-slot="0|1|1"]', KOTU_AD);
  await page.selectOption('select[data-slot="0|2|0"]', '');
  await page.waitForFunction(() => document.querySelector('select[data-slot="0|2|0"]').value === '');
  assert.equal(await page.evaluate(() => window.__xss), undefined);

  // Rename a teacher who holds three duties: all three follow.
  st = await durum(page);
  const ad = st.plan['1|1|0'];
  const i = st.teachers.findIndex((t) => t.ad === ad);
  await page.evaluate(([a, ids]) => { ids.forEach((id) => { NBUI.state.plan[id] = a; }); NBUI.kaydet(); }, [ad, ['2|2|0', '3|3|0']]);
  await sekme(page, 'ogretmen');
  await yaz(page, `t.${i}.ad`, 'Yeni Ad Soyad');
  st = await durum(page);
  assert.deepEqual(Object.entries(st.plan).filter(([, v]) => v === 'Yeni Ad Soyad').map(([k]) => k).sort(), ['1|1|0', '2|2|0', '3|3|0']);

  // Two rows with the same name: deleting one keeps the name's duties, deleting both removes them.
  await page.click('[data-ekle="ogretmen"]');
  await yaz(page, 't.111.ad', 'Yeni Ad Soyad');
  await page.click('[data-sil-ogretmen="111"]');
  assert.equal((await durum(page)).plan['1|1|0'], 'Yeni Ad Soyad');
  await page.click(`[data-sil-ogretmen="${i}"]`);
  st = await durum(page);
  assert.ok(!Object.values(st.plan).includes('Yeni Ad Soyad'));

  // + on an empty "En çok nöbet" sets 0 first; teacher edits keep the plan.
  const kutu = page.locator('[data-odak="t.0.maxNobet"]');
  await kutu.locator('xpath=following-sibling::button[1]').click();
  assert.equal((await durum(page)).teachers[0].maxNobet, 0);
  assert.equal(await kutu.locator('xpath=following-sibling::button[1]').getAttribute('title'), 'Artır');
  await kutu.locator('xpath=following-sibling::button[1]').click();
  assert.equal((await durum(page)).teachers[0].maxNobet, 1);
  assert.ok((await durum(page)).plan);

  // The check tab lists what the hand edits broke.
  await sekme(page, 'kontrol');
  const bulgular = await page.locator('ul.bulgular li').allTextContents();
  assert.ok(bulgular.includes('Hata: 1 nöbet yeri boş.') || bulgular.some((b) => /nöbet yeri boş\.$/.test(b)), bulgular.join('\n'));
  assert.ok(bulgular.some((b) => b.startsWith('Hata: ') && b.includes(' kural ihlali: ') && b.includes(`${muaf}: muaf`)), bulgular.join('\n'));

  // Rules: 10 minutes refused and the field shows the stored value again; an accepted rule clears the plan.
  await sekme(page, 'ayar');
  await yaz(page, 'kural.once', '10');
  assert.equal(await mesaj(page, 'ayar'), 'En az 15 dakika olabilir (Md. 91/2-c).');
  assert.equal(await page.inputValue('[data-odak="kural.once"]'), '30');
  assert.equal((await durum(page)).settings.once, 30);
  assert.ok((await durum(page)).plan);
  await yaz(page, 'gw.0', '-1');
  assert.equal(await mesaj(page, 'ayar'), 'Ağırlık 0 veya daha büyük bir sayı olmalı.');
  await yaz(page, 'gw.0', '2');
  assert.equal(await mesaj(page, 'ayar'), 'Kaydedildi. Çizelgeyi yeniden oluşturun.');
  assert.equal((await durum(page)).plan, null);

  // Removing Salı leaves every teacher's Çarşamba count on Çarşamba.
  const once = (await durum(page)).teachers.map((t) => t.ders[2]);
  await page.click('[data-gun-sil="Salı"]');
  st = await durum(page);
  assert.deepEqual(st.settings.days, ['Pazartesi', 'Çarşamba', 'Perşembe', 'Cuma']);
  assert.deepEqual(st.teachers.map((t) => t.ders[1]), once);
  await sekme(page, 'ogretmen');
  assert.deepEqual(await page.locator('table.ogretmenler thead th').evaluateAll((l) => l.slice(2, 6).map((x) => x.textContent)), ['Paz', 'Çar', 'Per', 'Cum']);

  // A new build, a reload: everything is where it was, the tab too.
  await sekme(page, 'cizelge');
  await page.click('[data-olustur]');
  const son = await durum(page);
  assert.deepEqual(nobetDenetle(son, son.plan), []);
  await page.reload();
  assert.deepEqual(await durum(page), son);
  assert.equal(await page.locator('[data-sekme].acik').textContent(), '4 Çizelge');
  assert.equal(await page.locator('select[data-slot]').count(), 44);

  // A storage that refuses writes: said once in the status line, the edit stays on screen.
  await page.evaluate(() => { Storage.prototype.setItem = () => { throw new Error('QuotaExceededError'); }; });
  await page.selectOption('select[data-slot="0|0|0"]', '');
  const uyari = 'Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.';
  assert.equal(await mesaj(page, 'durum'), uyari);
  await page.evaluate(() => { document.querySelector('.mesaj[data-alan="durum"]').textContent = ''; });
  await page.selectOption('select[data-slot="0|0|1"]', '');
  assert.equal(await mesaj(page, 'durum'), '');
  assert.equal(await page.inputValue('select[data-slot="0|0|1"]'), '');
  assert.deepEqual(h.blocked, []);
  assert.deepEqual(h.errors, []);
});
