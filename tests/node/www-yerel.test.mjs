// Local-library discovery of the head loader, run from its source with a stand-in fetch and OCR library.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const PAGE = 'http://127.0.0.1:47421/tala/';
const OCR_ERR = 'OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';

// files: address (relative to the page) -> body text; anything else answers 404.
function load(files, { recognize } = {}) {
  const asked = [];
  const calls = [];
  const fetch = async (url) => {
    const abs = new URL(url, PAGE).href;
    asked.push(abs);
    const body = files[abs];
    return { ok: body !== undefined, status: body === undefined ? 404 : 200, json: async () => JSON.parse(body) };
  };
  const Tesseract = {
    recognize: async (src, lang, opts) => { calls.push({ src, lang, opts }); if (recognize) return recognize(); return { data: { text: 'metin' } }; },
  };
  const ctx = loadScripts(['www/inline/bas/yerel.js'], { globals: { fetch, Tesseract, location: { href: PAGE } } });
  return { ctx, asked, calls };
}

const ORTAK = 'http://127.0.0.1:47421/ortak/';
const LIB = 'http://127.0.0.1:47421/tala/lib/';

test('the OCR folder is the first candidate whose descriptor says so; failures are passed over', async () => {
  const cases = [
    ['shared folder', { [`${ORTAK}yerel.json`]: '{"pdfjs":false,"tess":true}', [`${LIB}yerel.json`]: '{"pdfjs":true,"tess":false}' }, `${ORTAK}tess/`],
    ['both say yes: the first wins', { [`${ORTAK}yerel.json`]: '{"tess":true}', [`${LIB}yerel.json`]: '{"tess":true}' }, `${ORTAK}tess/`],
    ['broken first descriptor', { [`${ORTAK}yerel.json`]: '{tess:true', [`${LIB}yerel.json`]: '{"tess":true}' }, `${LIB}tess/`],
    ['missing first descriptor', { [`${LIB}yerel.json`]: '{"tess":true}' }, `${LIB}tess/`],
    ['"true" as text is not true', { [`${ORTAK}yerel.json`]: '{"tess":"true"}' }, null],
    ['null descriptor', { [`${ORTAK}yerel.json`]: 'null' }, null],
  ];
  for (const [name, files, folder] of cases) {
    const { ctx, calls } = load(files);
    const result = await ctx.PD_OCR('resim.png').then((r) => r, (e) => e.message);
    if (!folder) { assert.equal(result, OCR_ERR, name); assert.equal(calls.length, 0, name); continue; }
    assert.deepEqual(JSON.parse(JSON.stringify(calls)), [{ src: 'resim.png', lang: 'tur', opts: {
      workerPath: `${folder}worker.min.js`, corePath: `${folder}core/`, langPath: `${folder}lang`, workerBlobURL: false,
    } }], name);
  }
});

test('discovery runs once per page; recognition errors pass through unchanged', async () => {
  const { ctx, asked } = load({ [`${ORTAK}yerel.json`]: '{"tess":true}' }, { recognize: () => { throw new Error('bozuk resim'); } });
  for (let i = 0; i < 3; i++) {
    assert.equal(await ctx.PD_OCR('x').then(() => '', (e) => e.message), 'bozuk resim');
  }
  assert.deepEqual(asked, [`${ORTAK}yerel.json`, `${LIB}yerel.json`]);
});
