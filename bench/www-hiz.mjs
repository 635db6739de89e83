// Served-tree build time and size, and (with the launcher built) how long the local libraries take
// to become usable in Chromium. Run by hand: node bench/www-hiz.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { ROOT } from '../tests/lib/vm-load.mjs';
import { LAUNCHER, startLauncher, startBrowser } from '../tests/lib/browser.mjs';

const out = fs.mkdtempSync(path.join(os.tmpdir(), 'www-hiz-'));
const times = [];
for (let i = 0; i < 3; i++) {
  const t0 = performance.now();
  const r = spawnSync(process.execPath, ['tools/build-www.mjs', out], { cwd: ROOT, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
  times.push(performance.now() - t0);
}
let files = 0, bytes = 0;
const unique = new Map();
(function walk(d) {
  for (const e of fs.readdirSync(d, { withFileTypes: true })) {
    const p = path.join(d, e.name);
    if (e.isDirectory()) { walk(p); continue; }
    const b = fs.readFileSync(p);
    files++; bytes += b.length;
    unique.set(crypto.createHash('sha256').update(b).digest('hex'), b.length);
  }
})(out);
fs.rmSync(out, { recursive: true, force: true });
const mb = (n) => (n / 1048576).toFixed(1) + ' MB';
console.log(`build-www: best of 3 ${Math.min(...times).toFixed(0)} ms; ${files} files, ${mb(bytes)} (${mb([...unique.values()].reduce((a, b) => a + b, 0))} distinct)`);

if (!fs.existsSync(LAUNCHER)) { console.log('launcher not built: browser figures skipped'); process.exit(0); }
const s = await startLauncher();
const b = await startBrowser();
try {
  const page = await b.context.newPage();
  await page.setContent('<div id="m" style="display:inline-block;padding:24px;background:#fff;font:36px \'DejaVu Sans\'">Öğrenciler şiir okudu.</div>');
  const png = 'data:image/png;base64,' + (await page.locator('#m').screenshot()).toString('base64');
  for (const app of ['tala', 'vemo']) {
    const t0 = performance.now();
    await page.goto(`${s.url}${app}/yukle.html`);
    await page.waitForFunction(() => typeof window.PD_PDF === 'function');
    console.log(`${app}/yukle.html to start page: ${(performance.now() - t0).toFixed(0)} ms`);
  }
  const pdf = await page.evaluate(async () => { const t = performance.now(); await window.PD_PDF(); return performance.now() - t; });
  console.log(`PD_PDF() first call: ${pdf.toFixed(0)} ms`);
  const ocr = await page.evaluate(async (src) => {
    const t = performance.now(); await window.PD_OCR(src); const a = performance.now() - t;
    const t2 = performance.now(); await window.PD_OCR(src); return [a, performance.now() - t2];
  }, png);
  console.log(`PD_OCR one line: first ${ocr[0].toFixed(0)} ms, again ${ocr[1].toFixed(0)} ms`);
} finally {
  await b.close();
  await s.stop();
}
