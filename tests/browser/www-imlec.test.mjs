// Pointer-cursor script on a start page: which elements get the pointer, which do not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useBrowser } from '../lib/browser.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const h = useBrowser();

// Each case builds one element (id "hedef") in the page; the cursor is read after hovering it.
const CASES = [
  ['div with a click listener', 'pointer', () => { const d = document.createElement('div'); d.addEventListener('click', () => {}); return d; }],
  ['div with a dblclick listener', 'pointer', () => { const d = document.createElement('div'); d.addEventListener('dblclick', () => {}); return d; }],
  ['div with an onclick property', 'pointer', () => { const d = document.createElement('div'); d.onclick = () => {}; return d; }],
  ['div with a click listener holding a button', 'auto', () => {
    const d = document.createElement('div'); d.addEventListener('click', () => {});
    d.append(Object.assign(document.createElement('button'), { textContent: 'iç' })); d.style.padding = '30px'; return d;
  }],
  // What the browser itself gives text fields ("text", or "auto" that shows the text cursor).
  ['text input with a click listener', 'text', () => { const i = document.createElement('input'); i.addEventListener('click', () => {}); return i; }],
  ['editable div with a click listener', 'auto', () => {
    const d = document.createElement('div'); d.contentEditable = 'true'; d.addEventListener('click', () => {}); return d;
  }],
  ['plain div', 'auto', () => document.createElement('div')],
  ['disabled button', 'not-allowed', () => { const b = document.createElement('button'); b.disabled = true; return b; }],
  ['aria-disabled link', 'not-allowed', () => {
    const a = document.createElement('a'); a.href = '#'; a.setAttribute('aria-disabled', 'true'); return a;
  }],
  ['summary', 'pointer', () => { const d = document.createElement('details'); d.innerHTML = '<summary>özet</summary>'; return d; }],
  ['checkbox', 'pointer', () => Object.assign(document.createElement('input'), { type: 'checkbox' })],
];

test('clickable elements get the pointer, containers and text fields do not, disabled ones get not-allowed', async () => {
  const page = h.page;
  await page.goto(h.url + 'tala/');
  for (const [name, want, build] of CASES) {
    await page.evaluate((src) => {
      document.getElementById('hedef')?.remove();
      const el = new Function(`return (${src})()`)();
      el.id = 'hedef';
      if (!el.textContent) el.textContent = 'hedef';
      el.style.display = 'block'; el.style.width = '200px'; el.style.height = '60px';
      document.body.append(el);
    }, build.toString());
    const target = name === 'summary' ? '#hedef summary' : '#hedef';
    await page.mouse.move(0, 0);
    await page.hover(target, { position: { x: 5, y: 5 } });
    const cursor = await page.$eval(target, (el) => getComputedStyle(el).cursor);
    assert.equal(cursor, want, name);
  }
});

test('a real button gets the pointer; the style is added once and shadow roots get the rule', async () => {
  const page = h.page;
  await page.goto(h.url + 'vemo/');
  const got = await page.evaluate(() => {
    const b = document.createElement('button'); b.textContent = 'düğme'; document.body.append(b);
    const host = document.createElement('div'); document.body.append(host);
    const root = host.attachShadow({ mode: 'open' });
    root.innerHTML = '<button>iç düğme</button><span role="tab">sekme</span>';
    return {
      button: getComputedStyle(b).cursor,
      shadowButton: getComputedStyle(root.querySelector('button')).cursor,
      shadowTab: getComputedStyle(root.querySelector('span')).cursor,
      styles: document.querySelectorAll('style[data-pd-imlec-css]').length,
      flag: typeof window.__pdImlec, whole: window.__pdImlecGenel,
    };
  });
  assert.deepEqual(got, { button: 'pointer', shadowButton: 'pointer', shadowTab: 'pointer', styles: 1, flag: 'object', whole: 1 });
});

test('a click listener inside a shadow root shows the pointer on hover', async () => {
  const page = h.page;
  await page.goto(h.url + 'tala/');
  // The side menu and the start panel settle the layout first (their redraws run up to 400 ms after start).
  await page.waitForSelector('.cam-menu');
  await page.waitForTimeout(500);
  await page.evaluate(() => {
    const host = document.createElement('div'); document.body.append(host);
    const root = host.attachShadow({ mode: 'closed' });
    const d = document.createElement('div'); d.id = 'ic'; d.textContent = 'gölge içi'; d.style.height = '40px';
    d.addEventListener('click', () => {});
    root.append(d);
    window.__ic = d;
  });
  const box = await page.evaluate(() => {
    window.__ic.scrollIntoView({ block: 'center' });
    // The middle of the element: the side menu floats over the left edge of a wide window.
    const r = window.__ic.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.mouse.move(box.x, box.y);
  assert.equal(await page.evaluate(() => getComputedStyle(window.__ic).cursor), 'pointer');
});

test('without the page-wide flag only elements that the scripts create are touched', async () => {
  const page = h.page;
  await page.goto(h.url + 'tala/gizlilik.html');
  await page.evaluate(() => { document.body.insertAdjacentHTML('beforeend', '<button id="ev">ev sahibi</button>'); });
  await page.addScriptTag({ content: fs.readFileSync(path.join(ROOT, 'www/inline/bas/imlec.js'), 'utf8') });
  const got = await page.evaluate(() => {
    const b = document.createElement('button'); b.textContent = 'bizim'; document.body.append(b);
    return { host: getComputedStyle(document.getElementById('ev')).cursor, ours: getComputedStyle(b).cursor };
  });
  assert.deepEqual(got, { host: 'default', ours: 'pointer' });
});
