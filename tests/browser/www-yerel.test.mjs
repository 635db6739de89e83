// PD_PDF and PD_OCR in Chromium: the package's own pdf.js and Tesseract.js with every outside
// request blocked, and what happens when the local copies are missing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useBrowser, startLauncher, startStubServer } from '../lib/browser.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const h = useBrowser({ setup: makeFixtures });
const PDF_ERR = 'PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
const OCR_ERR = 'OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
const CDN = 'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/';
const TEXT = 'Öğretmenler Günü: Çalışkan ışık, İzmir şöleni';

let pdfBase64 = '';
let pngDataUrl = '';
// Fixtures made by Chromium itself: a PDF with embedded fonts, and a picture of Turkish text.
async function makeFixtures() {
  const p = await h.browser.context.newPage();
  await p.setContent(`<p style="font:28px 'DejaVu Sans'">${TEXT}</p>`);
  pdfBase64 = (await p.pdf()).toString('base64');
  await p.setContent('<div id="m" style="display:inline-block;padding:24px;background:#fff;color:#000;' +
    'font:36px \'DejaVu Sans\'">Öğrenciler şiir okudu.<br>Çalışkan ılık güneş İzmir</div>');
  pngDataUrl = 'data:image/png;base64,' + (await p.locator('#m').screenshot()).toString('base64');
  await p.close();
}

// Loads the library through PD_PDF and reads page 1 of the fixture.
function readPdf(page) {
  return page.evaluate(async (b64) => {
    const pdfjs = await window.PD_PDF();
    const doc = await pdfjs.getDocument({ data: Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)) }).promise;
    const content = await (await doc.getPage(1)).getTextContent();
    return { version: pdfjs.version, worker: pdfjs.GlobalWorkerOptions.workerSrc, text: content.items.map((i) => i.str).join('') };
  }, pdfBase64);
}

const rejection = (page, fn, arg) => page.evaluate(([f, a]) => window[f](a).then(() => 'resolved', (e) => e.message), [fn, arg]);

test('PD_PDF loads pdf.js 4.10.38 from the application folder and reads Turkish text', async () => {
  for (const app of ['tala', 'vemo']) {
    await h.page.goto(`${h.url}${app}/`);
    assert.deepEqual(await readPdf(h.page), { version: '4.10.38', worker: `${h.url}${app}/lib/pdfjs/pdf.worker.min.mjs`, text: TEXT });
    assert.ok(await h.page.evaluate(() => window.PD_PDF() === window.PD_PDF()), 'one promise, reused');
  }
  assert.deepEqual(h.blocked, []);
});

test('PD_OCR reads Turkish text with the library under /ortak/tess/', async () => {
  const requests = [];
  h.page.on('request', (r) => requests.push(r.url()));
  await h.page.goto(`${h.url}tala/yukle.html`);
  await h.page.waitForFunction(() => typeof window.PD_OCR === 'function');
  const text = await h.page.evaluate(async (src) => (await window.PD_OCR(src)).data.text, pngDataUrl);
  assert.equal(text.replace(/\s+/g, ' ').trim(), 'Öğrenciler şiir okudu. Çalışkan ılık güneş İzmir');
  const ocr = requests.filter((u) => u.includes('/tess/'));
  assert.deepEqual(ocr.map((u) => u.slice(h.url.length)).sort(), [
    'ortak/tess/core/tesseract-core-simd-lstm.wasm.js', 'ortak/tess/lang/tur.traineddata.gz',
    'ortak/tess/tesseract.min.js', 'ortak/tess/worker.min.js']);
  assert.deepEqual(h.blocked, []);
});

// The launcher serving an installed update (data folder "www", newer "surum.txt") that lacks the libraries.
test('without the local libraries', async (t) => {
  const srv = await startLauncher();
  const www = path.join(srv.dataDir, 'www');
  fs.cpSync(path.join(ROOT, 'build/www'), www, { recursive: true });
  for (const d of ['tala/lib/pdfjs', 'vemo/lib/pdfjs', 'ortak']) fs.rmSync(path.join(www, d), { recursive: true });
  fs.writeFileSync(path.join(srv.dataDir, 'surum.txt'), '1.0.25');
  const nm = (f) => fs.readFileSync(path.join(ROOT, 'node_modules/pdfjs-dist/build', f));
  t.after(() => srv.stop());

  await t.test('PD_PDF rejects with its message, and a second call tries again', async () => {
    const page = h.page;
    const tries = [];
    page.on('request', (r) => { if (r.url().endsWith('pdf.min.mjs')) tries.push(r.url()); });
    await page.goto(`${srv.url}tala/`);
    assert.equal(await rejection(page, 'PD_PDF'), PDF_ERR);
    const first = tries.length;
    assert.deepEqual(tries, [`${srv.url}tala/lib/pdfjs/pdf.min.mjs`, `${CDN}pdf.min.mjs`]);
    assert.equal(await rejection(page, 'PD_PDF'), PDF_ERR);
    assert.equal(tries.length, 2 * first, 'the second call went through both steps again');
    assert.ok(h.blocked.includes(`${CDN}pdf.min.mjs`), 'the CDN request never left the machine');
    h.blocked.length = 0;
  });

  await t.test('the CDN copy is used only when its digest matches', async () => {
    const cases = [
      ['genuine', nm('pdf.worker.min.mjs'), 'resolved'],
      ['altered worker', Buffer.concat([nm('pdf.worker.min.mjs'), Buffer.from('\n;globalThis.x=1;')]), PDF_ERR],
    ];
    for (const [name, worker, want] of cases) {
      const stub = await startStubServer({ '/npm/pdfjs-dist@4.10.38/build/pdf.min.mjs': nm('pdf.min.mjs'),
        '/npm/pdfjs-dist@4.10.38/build/pdf.worker.min.mjs': worker });
      const page = await h.browser.context.newPage();
      // The stand-in CDN answers on 127.0.0.1; the page still asks for the public address.
      await page.route(`${CDN}*`, async (r) => r.fulfill({ response: await r.fetch({ url: stub.url + new URL(r.request().url()).pathname }) }));
      await page.goto(`${srv.url}vemo/`);
      if (want === 'resolved') {
        const got = await readPdf(page);
        assert.equal(got.text, TEXT, name);
        assert.match(got.worker, /^blob:/, name);
      } else {
        assert.equal(await rejection(page, 'PD_PDF'), want, name);
      }
      assert.equal(stub.requests.length, 2, name);
      await page.close();
      await stub.close();
    }
    assert.deepEqual(h.blocked, []);
  });

  await t.test('PD_OCR rejects with its message and never fetches the library from outside', async () => {
    await h.page.goto(`${srv.url}tala/`);
    assert.equal(await rejection(h.page, 'PD_OCR', pngDataUrl), OCR_ERR);
    assert.equal(await h.page.evaluate(() => typeof window.Tesseract), 'undefined');
    assert.deepEqual(h.blocked, []);
  });
});
