// The "Mevzuat Hızlı Başvuru" screen, drawn into a plain element of the start page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const h = useBrowser();
let stub;
before(async () => { stub = await stubServis(); });
after(async () => { await stub?.kapat(); });

async function ekran(uygulama = 'tala') {
  await h.page.addInitScript((veri) => { window.SERVIS_AYAR = { veri }; }, stub.url);
  await h.page.goto(`${h.url}${uygulama}/`);
  await h.page.evaluate(() => {
    const kutu = document.createElement('div');
    kutu.id = 'mz-kutu';
    document.body.appendChild(kutu);
    MZ.ui(kutu);
  });
}
const sayi = () => h.page.locator('#mz-kutu .mz-sayi').textContent();

test('search box, source choice and cards follow every keystroke', async () => {
  stub.sifirla();
  await ekran();
  const k = h.page.locator('#mz-kutu');
  assert.equal(await k.locator('h2').textContent(), 'Mevzuat Hızlı Başvuru');
  assert.match(await k.locator('.mz-not').textContent(), /kendi ifadesidir.*Dizin sürümü: 2026-10-16$/);
  assert.equal(await k.locator('input.mz-ara').getAttribute('placeholder'), 'Ara…');
  const secenekler = await k.locator('select.mz-secim option').allTextContents();
  assert.equal(secenekler[0], 'Tüm mevzuat');
  assert.ok(secenekler.includes('MEB Ortaöğretim Kurumları Yönetmeliği'));
  const toplam = await h.page.evaluate(() => MZ.data().maddeler.length);
  assert.equal(await sayi(), `${toplam} sonuç`);

  await k.locator('input.mz-ara').pressSequentially('devamsızlık');
  const hepsi = await h.page.evaluate(() => MZ.ara('devamsızlık').length);
  assert.equal(await sayi(), `${hepsi} sonuç`);
  await k.locator('select.mz-secim').selectOption({ label: 'MEB Ortaöğretim Kurumları Yönetmeliği' });
  const kaynaklar = await k.locator('.mz-kart .mz-kaynak').allTextContents();
  assert.ok(kaynaklar.length > 0 && kaynaklar.length < hepsi);
  assert.ok(kaynaklar.every((x) => x === 'MEB Ortaöğretim Kurumları Yönetmeliği'));
  assert.equal(await sayi(), `${kaynaklar.length} sonuç`);

  for (const a of await k.locator('.mz-kart a').all()) {
    assert.match(await a.getAttribute('href'), /^https:\/\//);
    assert.match(await a.getAttribute('rel'), /noopener/);
  }
  await k.locator('input.mz-ara').fill('uzayda olmayan söz');
  assert.equal(await sayi(), '0 sonuç');
  assert.equal(await k.locator('.mz-kart').count(), 0);
  assert.deepEqual(h.errors, []);
});

test('opening the screen fetches a newer index, which serves from the next search on; its unsafe links become the portal', async () => {
  stub.sifirla();
  stub.yanit('/data/mevzuat.json', { govde: {
    versiyon: '2099-01-01', not: '',
    kaynaklar: { x: { ad: 'Deneme Yönetmeliği', url: 'javascript:alert(1)' } },
    maddeler: [{ k: 'x', m: 'Yeni madde', o: '<img src=x onerror="window.__xss=1">', e: 'yenilik' }],
  } });
  await ekran('vemo');
  await h.page.waitForFunction(() => localStorage.getItem('mz_data') !== null);
  assert.equal(stub.gercek('/data/mevzuat.json').length, 1);
  await h.page.locator('#mz-kutu input.mz-ara').fill('yenilik');
  assert.equal(await sayi(), '1 sonuç');
  const kart = h.page.locator('#mz-kutu .mz-kart');
  assert.equal(await kart.locator('.mz-ozet').textContent(), '<img src=x onerror="window.__xss=1">', 'summaries are text');
  assert.equal(await kart.locator('img').count(), 0);
  assert.equal(await kart.locator('a').getAttribute('href'), 'https://www.mevzuat.gov.tr/');
  assert.equal(await h.page.locator('a[href^="javascript:"]').count(), 0);
  assert.equal(await h.page.evaluate(() => window.__xss), undefined);
  await h.page.evaluate(() => localStorage.removeItem('mz_data'));
  assert.deepEqual(h.blocked, []);
});
