// Home, loading and privacy pages, the theme lock and the cleaner worker, in Chromium against the launcher.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const APPS = [['tala', 'Kivra'], ['vemo', 'Dorak Paneli']];

test('the loading page shows the start page and keeps its own address', async () => {
  for (const [app, title] of APPS) {
    const page = h.page;
    await page.goto(`${h.url}${app}/yukle.html`);
    await page.waitForFunction((t) => document.title === t && typeof window.PD_PDF === 'function', title);
    assert.equal(page.url(), `${h.url}${app}/yukle.html`);
    assert.equal(await page.locator('#s').count(), 0, 'the notice is gone');
    assert.equal(await page.locator('script#pd-tema-kilit').count(), 1);
  }
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});

test('when the fetch fails the loading page navigates to the start page without a history entry', async () => {
  const page = h.page;
  await page.goto(h.url);
  await page.route('**/tala/index.html', (r) => (r.request().resourceType() === 'fetch' ? r.abort() : r.fallback()));
  await page.goto(`${h.url}tala/yukle.html`);
  await page.waitForURL(`${h.url}tala/`);
  await page.waitForFunction(() => typeof window.PD_PDF === 'function');
  await page.goBack();
  assert.equal(page.url(), h.url, 'Back leads past the loading page');
});

test('the start pages store the light theme over an earlier choice', async () => {
  const page = h.page;
  for (const path of ['tala/', 'vemo/', 'tala/yukle.html', 'vemo/yukle.html']) {
    await page.goto(h.url + 'tala/gizlilik.html');
    await page.evaluate(() => localStorage.setItem('pd_tema', 'koyu'));
    await page.goto(h.url + path);
    await page.waitForFunction(() => typeof window.PD_PDF === 'function');
    assert.equal(await page.evaluate(() => localStorage.getItem('pd_tema')), 'acik', path);
  }
});

test('home page: colours in both schemes, and its links open both applications', async () => {
  const page = h.page;
  const look = () => page.evaluate(() => {
    const s = (el) => getComputedStyle(el);
    const a = document.querySelector('a[href="tala/"]');
    return { bg: s(document.body).backgroundColor, fg: s(document.body).color, btn: s(a).backgroundColor, btnFg: s(a).color };
  });
  await page.goto(h.url);
  assert.equal(await page.title(), 'Perdix Lavora');
  assert.deepEqual(await look(), { bg: 'rgb(255, 244, 236)', fg: 'rgb(28, 25, 21)', btn: 'rgb(194, 65, 12)', btnFg: 'rgb(255, 255, 255)' });
  await page.emulateMedia({ colorScheme: 'dark' });
  assert.deepEqual(await look(), { bg: 'rgb(28, 25, 21)', fg: 'rgb(255, 244, 236)', btn: 'rgb(138, 180, 248)', btnFg: 'rgb(11, 18, 32)' });
  await page.emulateMedia({ colorScheme: 'light' });
  for (const [app, title] of APPS) {
    await page.goto(h.url);
    await page.click(`a[href="${app}/"]`);
    await page.waitForFunction((t) => document.title === t, title);
    assert.equal(page.url(), `${h.url}${app}/`);
  }
  assert.deepEqual(h.blocked, []);
});

test('privacy pages: heading, version line and every section', async () => {
  const headings = ['Geliştirici ve veri sorumlusu:', 'Hesapsız kullanım.', 'İsteğe bağlı hesap ve bulut eşitleme.',
    'Öğrenci bilgileri (KVKK).', 'Yapay zekâ destekli öneriler (isteğe bağlı).', 'Yıllık MEB verisi.',
    'Reklam ve ölçüm.', 'Silme ve haklarınız.', 'Değişiklikler.', 'Yasal not.'];
  const cases = [
    ['tala', 'Gizlilik – Kivra', 'Gizlilik Politikası – Kivra', 'Son güncelleme: 16.11.2026 · Sürüm 2.3'],
    ['vemo', 'Gizlilik – Dorak Paneli', 'Gizlilik Politikası – Dorak Paneli', 'Son güncelleme: 20.10.2026 · Sürüm 2.2'],
  ];
  for (const [app, title, h1, line] of cases) {
    await h.page.goto(`${h.url}${app}/gizlilik.html`);
    const got = await h.page.evaluate(() => ({
      title: document.title, h1: document.querySelector('h1').textContent,
      text: document.body.innerText, bold: [...document.querySelectorAll('p > b:first-child')].map((b) => b.textContent),
      scripts: document.scripts.length, width: getComputedStyle(document.querySelector('main')).maxWidth,
    }));
    assert.deepEqual([got.title, got.h1, got.scripts, got.width], [title, h1, 0, '800px']);
    assert.ok(got.text.includes(line));
    assert.deepEqual(got.bold, headings);
  }
});

test('sw.js is the cleaner: registering it empties the caches of the origin', async () => {
  const page = h.page;
  await page.goto(h.url + 'tala/gizlilik.html');
  // The start pages register the worker too: start again without a registration.
  await page.evaluate(async () => { for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister(); });
  await page.goto('about:blank');
  await page.goto(h.url + 'tala/gizlilik.html');
  const keys = await page.evaluate(async () => {
    await (await caches.open('tala-1.12.6-nasil')).put('x', new Response('eski'));
    await (await caches.open('vemo-1.12.8-nasil')).put('y', new Response('eski'));
    const reg = await navigator.serviceWorker.register('sw.js');
    await new Promise((r) => {
      const w = reg.installing || reg.waiting || reg.active;
      if (w.state === 'activated') r();
      else w.addEventListener('statechange', () => w.state === 'activated' && r());
    });
    for (let i = 0; i < 50 && (await caches.keys()).length; i++) await new Promise((r) => setTimeout(r, 100));
    const k = await caches.keys();
    await reg.unregister();
    return k;
  });
  assert.deepEqual(keys, []);
});
