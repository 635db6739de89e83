// The panel's add-on sections against the launcher: the embedded scheduling pages handing the staff
// to the shared list once, the shared list taken back, the duty chart carried into the panel's
// duty record, and the Şeflik / PBÖ buttons opening their documents.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();

async function ac(kayitlar = {}) {
  const p = h.page;
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, JSON.stringify(v));
  }, kayitlar);
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  await p.evaluate(() => {
    D.ogretmen = [{ ad: 'Ali  Veli', brans: 'Fizik', statu: 'Kadrolu', tel: '' }, { ad: 'İpek Işık', brans: 'Kimya', statu: 'Kadrolu', tel: '' }];
    kaydet();
  });
}
const ortak = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('pd_ogretmenler')));
const menuden = (ad) => h.page.locator('#nav button', { hasText: ad }).click();

test('the four pages sit in the menu; opening the duty roster twice adds the staff once', async () => {
  const p = h.page;
  await ac({ pd_ogretmenler: [{ ad: 'ali veli', brans: '', gunler: ['Salı'], saatler: {} }, { ad: 3 }] });
  const grup = await p.evaluate(() => NAV.find((g) => g.t === 'Eğitim-öğretim').m.map((m) => m[0]));
  for (const k of ['ek20nobet', 'ek20sor', 'ek20ders', 'ek20ekd', 'ek20sef']) assert.ok(grup.includes(k), k);
  await menuden('Nöbet Programı (adil)');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Nöbet Programı (adil nöbet)');
  assert.match(await p.locator('.ek20-not').textContent(), /Ortak listeye 1 yeni öğretmen eklendi/);
  const cerceve = p.locator('iframe.ek20-cerceve');
  assert.equal(await cerceve.getAttribute('src'), 'nobet.html');
  assert.equal(await cerceve.getAttribute('title'), 'Nöbet Programı (adil nöbet)');
  assert.equal(await p.locator('a', { hasText: '↗ Yeni pencerede aç' }).getAttribute('target'), '_blank');
  await menuden('Ders Programı (otomatik)');
  assert.match(await p.locator('.ek20-not').textContent(), /Ortak listeye 0 yeni öğretmen eklendi/);
  assert.equal(await p.locator('button', { hasText: '⇨ Çizelgeyi VEMO nöbet evraklarına aktar' }).count(), 0);
  await menuden('Nöbet Programı (adil)');
  assert.deepEqual(await ortak(), [
    { ad: 'ali veli', brans: 'Fizik', gunler: ['Salı'], saatler: {} }, { ad: 3 },
    { ad: 'İpek Işık', brans: 'Kimya', gunler: [], saatler: {} },
  ]);
  assert.deepEqual(h.errors, []);
});

test('shared names join the staff; the duty chart becomes the panel duty record, across a reload', async () => {
  const p = h.page;
  await ac({ pd_ogretmenler: [{ ad: 'Zeynep Er', brans: 'Müzik' }, { ad: '<img src=x onerror=alert(1)>', brans: 'x' }, { ad: ['dizi'] }] });
  await menuden('Sorumluluk Sınavı Programı');
  await p.locator('button', { hasText: '⇦ Ortak listedeki öğretmenleri VEMO kadrosuna al' }).click();
  assert.equal(await p.locator('#msg').textContent(), '2 yeni öğretmen VEMO kadrosuna alındı.');
  assert.deepEqual(await p.evaluate(() => D.ogr), ['Ali  Veli', 'İpek Işık', 'Zeynep Er', '<img src=x onerror=alert(1)>']);

  await menuden('Nöbet Programı (adil)');
  const aktar = p.locator('button', { hasText: '⇨ Çizelgeyi VEMO nöbet evraklarına aktar' });
  await p.evaluate(() => localStorage.removeItem('nobet_v1'));
  await aktar.click();
  assert.equal(await p.locator('#msg').textContent(), 'Önce programda dağıtım yapın.');
  await p.evaluate(() => localStorage.setItem('nobet_v1', JSON.stringify({
    places: [{ ad: 'Kantin' }, { ad: 'Bahçe' }], settings: { days: ['Pazartesi', 'Çarşamba'] },
    plan: { '0|1|0': 'Ali Veli', '0|1|1': 'İpek Işık', '1|0|0': 'Zeynep Er' },
  })));
  await aktar.click();
  assert.match(await p.locator('#msg').textContent(), /^3 nöbet ataması VEMO nöbet çizelgesine aktarıldı;/);
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.deepEqual(await p.evaluate(() => [D.nobet.gunler, D.nobet.yerler, D.nobet.tablo]), [
    ['Pazartesi', 'Çarşamba'], ['Bahçe', 'Bahçe (2)', 'Kantin'],
    { 'Pazartesi|Bahçe': 'Ali Veli', 'Pazartesi|Bahçe (2)': 'İpek Işık', 'Çarşamba|Kantin': 'Zeynep Er' },
  ]);
  await menuden('Nöbet planlayıcı');
  assert.deepEqual(await p.locator('table.nobet-tablo tbody th').allTextContents(), ['Bahçe', 'Bahçe (2)', 'Kantin', 'Nöbetçi sınıf']);
  assert.deepEqual(h.errors, []);
});

test('"Şeflik ve PBÖ evrakları" opens a teacher template in the document screen and comes back', async () => {
  const p = h.page;
  await ac();
  await menuden('Şeflik ve PBÖ evrakları');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Şeflik (MTAL) ve PBÖ evrakları');
  assert.deepEqual(await p.locator('#work h3').allTextContents(), ['Şeflik (MTAL)', 'PBÖ (Performansa Dayalı Ölçme)']);
  assert.equal(await p.locator('button[data-sablon]').count(), 17);
  await p.locator('button', { hasText: 'Atölye İş Güvenliği Talimatı ve Risk Değerlendirme Formu' }).click();
  await p.waitForSelector('#doc h1');
  assert.match(await p.locator('#doc h1').textContent(), /EĞİTİM-ÖĞRETİM YILI ATÖLYE İŞ GÜVENLİĞİ TALİMATI/);
  await p.locator('button[data-geri]').click();
  assert.equal(await p.locator('#work h2').first().textContent(), 'Şeflik (MTAL) ve PBÖ evrakları');
  assert.deepEqual(h.errors, []);
});
