// The assembled tree against the served-tree table, the vendored libraries and the page assembly rules.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { ROOT, makeStorage, loadScripts } from '../lib/vm-load.mjs';
import { loadPage } from '../lib/page-load.mjs';
import { sayfaDerle, betikGovdesi, jsonGlobali, ekleriCoz, agacPlani, PlanHatasi } from '../../tools/www-plan.mjs';

const APP_FILES = {
  tala: ['index.html', 'yukle.html', 'gizlilik.html', 'manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png',
    'OKU.txt', 'OLCME-KUTUPHANESI-KURULUM.md', 'arayuz.js', 'bep-havuz.js', 'egzersiz-sec.js', 'ekler.js',
    'gundem-veri.js', 'jsqr.js', 'kurul-ayrinti.js', 'liste-aktar.js', 'nasil-calisir.js', 'ng-cozumle.js',
    'olcme-kitaplar.json.gz', 'olcme-kutuphanesi.js', 'planlar-ui.js', 'planlar.js', 'qr.js', 'sablon-ek.js',
    'sidebar-app.js', 'sidebar.css', 'xlsx.js', 'lib/yerel.json', 'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs'],
  vemo: ['index.html', 'yukle.html', 'gizlilik.html', 'manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png',
    'OLCME-KUTUPHANESI-KURULUM.md', 'arayuz.js', 'dersprogrami.html', 'ekders.html', 'nobet.html', 'sorumluluk.html',
    'gundem-veri.js', 'jsqr.js', 'kurul-ayrinti.js', 'liste-aktar.js', 'nasil-calisir.js', 'olcme-kitaplar.json.gz',
    'olcme-kutuphanesi.js', 'qr.js', 'sidebar-app.js', 'sidebar.css', 'xlsx.js', 'lib/yerel.json',
    'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs'],
  ortak: ['yerel.json', 'tess/tesseract.min.js', 'tess/worker.min.js', 'tess/core/tesseract-core-lstm.wasm.js',
    'tess/core/tesseract-core-simd-lstm.wasm.js', 'tess/lang/tur.traineddata.gz'],
};
const TABLE = ['index.html', ...Object.entries(APP_FILES).flatMap(([d, fs_]) => fs_.map((f) => `${d}/${f}`))];
const SAME_BYTES = ['gundem-veri.js', 'jsqr.js', 'kurul-ayrinti.js', 'liste-aktar.js', 'nasil-calisir.js',
  'olcme-kitaplar.json.gz', 'olcme-kutuphanesi.js', 'qr.js', 'sidebar-app.js', 'sidebar.css', 'xlsx.js',
  'lib/yerel.json', 'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs'];
// Home, loading, privacy, installable-app files and the local libraries: present from this step on.
const FOUNDATION = ['index.html', 'ortak/yerel.json', ...APP_FILES.ortak.map((f) => `ortak/${f}`),
  ...['tala', 'vemo'].flatMap((a) => ['index.html', 'yukle.html', 'gizlilik.html', 'manifest.webmanifest', 'sw.js',
    'icon-192.png', 'icon-512.png', 'xlsx.js', 'jsqr.js', 'qr.js', 'lib/yerel.json', 'lib/pdfjs/pdf.min.mjs',
    'lib/pdfjs/pdf.worker.min.mjs'].map((f) => `${a}/${f}`))];

function listTree(dir, rel = '') {
  return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
    const r = rel ? `${rel}/${e.name}` : e.name;
    return e.isDirectory() ? listTree(dir, r) : [r];
  });
}

const out = fs.mkdtempSync(path.join(os.tmpdir(), 'www-agac-'));
process.on('exit', () => fs.rmSync(out, { recursive: true, force: true }));
const built = spawnSync(process.execPath, ['tools/build-www.mjs', out], { cwd: ROOT, encoding: 'utf8' });
const tree = built.status === 0 ? listTree(out).sort() : [];
const read = (f) => fs.readFileSync(path.join(out, f));

test('the build succeeds and the tree matches the served-tree table', (t) => {
  assert.equal(built.status, 0, built.stderr);
  const extra = tree.filter((f) => !TABLE.includes(f));
  assert.deepEqual(extra, [], `files outside the table: ${extra.join(', ')}`);
  const missing = TABLE.filter((f) => !tree.includes(f));
  if (missing.length) t.diagnostic(`not written yet (${missing.length}): ${missing.join(', ')}`);
  assert.deepEqual(FOUNDATION.filter((f) => !tree.includes(f)), []);
  for (const f of SAME_BYTES.filter((f) => tree.includes(`tala/${f}`))) {
    assert.ok(read(`tala/${f}`).equals(read(`vemo/${f}`)), `${f} differs between tala and vemo`);
  }
});

test('vendored libraries are the pinned releases, byte for byte', () => {
  const pkg = JSON.parse(fs.readFileSync(path.join(ROOT, 'package.json'), 'utf8')).dependencies;
  assert.deepEqual(pkg, {
    '@e965/xlsx': '0.20.3', '@tesseract.js-data/tur': '1.0.0', jsqr: '1.4.0', 'pdfjs-dist': '4.10.38',
    'qrcode-generator': '2.0.4', 'tesseract.js': '5.1.1', 'tesseract.js-core': '5.1.1',
  });
  for (const [name, version] of Object.entries(pkg)) {
    const v = JSON.parse(fs.readFileSync(path.join(ROOT, 'node_modules', name, 'package.json'), 'utf8')).version;
    assert.equal(v, version, `node_modules/${name} is ${v}; run npm ci`);
  }
  assert.match(read('tala/xlsx.js').toString(), /version\s*=\s*"0\.20\.3"|"0\.20\.3"/);
  assert.match(read('tala/lib/pdfjs/pdf.min.mjs').toString(), /"4\.10\.38"/);
  const nm = (p) => fs.readFileSync(path.join(ROOT, 'node_modules', p));
  assert.ok(read('ortak/tess/lang/tur.traineddata.gz').equals(nm('@tesseract.js-data/tur/4.0.0_best_int/tur.traineddata.gz')));
  assert.ok(read('vemo/lib/pdfjs/pdf.worker.min.mjs').equals(nm('pdfjs-dist/build/pdf.worker.min.mjs')));
});

test('the CDN fallback digests in the loader match the pinned pdf.js files', () => {
  const loader = fs.readFileSync(path.join(ROOT, 'www/inline/bas/yerel.js'), 'utf8');
  for (const f of ['pdf.min.mjs', 'pdf.worker.min.mjs']) {
    const digest = 'sha384-' + crypto.createHash('sha384').update(read(`tala/lib/pdfjs/${f}`)).digest('base64');
    assert.ok(loader.includes(`'${f}': '${digest}'`), `${f}: ${digest} not in the loader`);
  }
  assert.ok(loader.includes("'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/'"));
});

test('assembled pages and scripts keep no build markers and carry the self-test markers', () => {
  for (const f of tree.filter((f) => f.endsWith('.html'))) {
    assert.doesNotMatch(read(f).toString(), /data-kaynak|data-degisken/, f);
  }
  for (const a of ['tala', 'vemo']) {
    assert.doesNotMatch(read(`${a}/sw.js`).toString(), /@ekle/);
    const head = read(`${a}/index.html`).toString();
    const ids = [...head.matchAll(/<script\b[^>]*>/g)].slice(0, 3).map((m) => m[0]);
    assert.deepEqual(ids, ['<script id="pd-tema-kilit">', '<script id="pd-yerel">', '<script id="pd-imlec">']);
    assert.match(read(`${a}/yukle.html`).toString(), /Perdix – Yükleniyor[\s\S]*index\.html/);
  }
  assert.match(read('tala/sw.js').toString(), /tala-1\.12\.6-nasil/);
  assert.match(read('vemo/sw.js').toString(), /vemo-1\.12\.8-nasil/);
  const home = read('index.html').toString();
  for (const s of ['1.12.6', '1.12.8', '1.9.22', '1.0.24', 'Tirsa Zurevazı']) assert.ok(home.includes(s), s);
  for (const s of ['e-Okul Tirsa', '1.0.20', '1.0.19', '1.0.18', '1.0.17', '1.9.21', '1.0.16', '1.9.12', '1.0.15',
    '1.9.11', '1.0.14', '1.0.13', '1.12.3', '1.12.4', '1.12.5', '1.12.7', '1.0.23', '1.0.22', '1.0.21', '1.12.1',
    '1.12.2', '1.12.0', '1.9.2:', '1.9.2 ']) assert.ok(!home.includes(s), `home page holds retired "${s}"`);
  for (const f of tree.filter((f) => /\.(json|webmanifest)$/.test(f))) JSON.parse(read(f).toString());
  // Relative links only, so the home page works under any base folder; no outside resources anywhere.
  assert.deepEqual([...home.matchAll(/href="([^"]*)"/g)].map((m) => m[1]), ['tala/', 'vemo/']);
  for (const f of ['index.html', 'tala/yukle.html', 'vemo/yukle.html', 'tala/gizlilik.html', 'vemo/gizlilik.html']) {
    assert.doesNotMatch(read(f).toString(), /(src|href)\s*=\s*["']?(https?:)?\/\//i, f);
  }
});

test('manifests and icons', () => {
  for (const [a, name, color, size] of [['tala', 'Kivra – Perdix', '#0d47a1', 192], ['tala', 'Kivra – Perdix', '#0d47a1', 512],
    ['vemo', 'Dorak Paneli – Perdix', '#1b5e20', 192], ['vemo', 'Dorak Paneli – Perdix', '#1b5e20', 512]]) {
    const m = JSON.parse(read(`${a}/manifest.webmanifest`));
    assert.equal(m.name, name);
    assert.equal(m.theme_color, color);
    assert.deepEqual([m.start_url, m.scope, m.id, m.display, m.lang], ['./', './', './', 'standalone', 'tr']);
    const icon = m.icons.find((i) => i.src === `icon-${size}.png`);
    assert.deepEqual(icon, { src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any maskable' });
    const png = read(`${a}/icon-${size}.png`);
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size]);
  }
});

test('page assembly: inlining, data globals, attributes and comments', () => {
  const missing = [];
  const html = [
    '<script id="x" data-kaynak="inline/bas/tema-kilit.js">var ON = 1;</script>',
    '<script data-kaynak="ortak/yerel.json" data-degisken="YEREL"></script>',
    '<!-- <script data-kaynak="inline/bas/tema-kilit.js"></script> -->',
    '<script data-kaynak="inline/yok/henuz.js"></script>',
    '<script src="a.js"></script>',
  ].join('\n');
  const outHtml = sayfaDerle(html, { eksik: missing });
  assert.match(outHtml, /^<script id="x">var ON = 1;\n\/\/ Both applications/);
  assert.ok(outHtml.includes(`try { localStorage.setItem('pd_tema', 'acik'); }`));
  assert.ok(outHtml.includes('<script>var YEREL = {"pdfjs":false,"tess":true,"tess_surum":"5.1.1","dil":"tur"};</script>'));
  assert.ok(outHtml.includes('<!-- <script data-kaynak="inline/bas/tema-kilit.js"></script> -->'), 'comments stay as they are');
  assert.ok(!outHtml.includes('henuz'));
  assert.ok(outHtml.endsWith('<script src="a.js"></script>'));
  assert.deepEqual(missing, ['inline/yok/henuz.js']);
});

test('page assembly refuses what would break a page or leave the tree', () => {
  const cases = [
    ['<script data-kaynak="../tools/www-plan.mjs"></script>', /outside www/],
    ['<script data-kaynak="/etc/passwd"></script>', /outside www/],
    ['<script data-kaynak="npm:yok-paket/x.js"></script>', /npm ci/],
    ['<script data-kaynak="inline/bas/tema-kilit.js" data-degisken="X"></script>', /not valid JSON/],
    ['<script data-kaynak="ortak/yerel.json" data-degisken="a-b"></script>', /not a variable name/],
  ];
  for (const [html, re] of cases) assert.throws(() => sayfaDerle(html), (e) => e instanceof PlanHatasi && re.test(e.message), html);
  // Text that would end or confuse the script element is neutralised or refused.
  assert.equal(betikGovdesi('s = "</script>"; r = /<\\/SCRIPT>/;', 'a.js'), 's = "<\\/script>"; r = /<\\/SCRIPT>/;');
  assert.equal(betikGovdesi('x = "</Script >"', 'a.js'), 'x = "<\\/Script >"');
  assert.throws(() => betikGovdesi('a = "<!--"; b = "<script>";', 'a.js'), PlanHatasi);
  const data = jsonGlobali('D', '{"a":"</script><!--","b":"\u2028"}', 'd.json');
  assert.equal(data, 'var D = {"a":"\\u003c/script>\\u003c!--","b":"\\u2028"};');
  assert.throws(() => ekleriCoz('/* @ekle inline/yok.js */', 'x.js'), /no such file/);
});

test('every served path has one source; source-only files stay out', () => {
  const plan = agacPlani();
  assert.ok(!plan.has('ortak/ogretmen.js'));
  assert.ok(![...plan.keys()].some((k) => k.startsWith('inline/') || k.startsWith('shared/') || k === 'README.md'));
  assert.equal(plan.get('tala/lib/yerel.json').kaynak, plan.get('vemo/lib/yerel.json').kaynak);
});

test('start pages run their scripts in page order under Node, from the sources', () => {
  for (const page of ['tala/index.html', 'vemo/index.html']) {
    const storage = makeStorage({ pd_tema: 'koyu' });
    const ctx = loadPage(page, { storage });
    assert.equal(storage.getItem('pd_tema'), 'acik', page);
    assert.equal(typeof ctx.PD_PDF, 'function', page);
    assert.equal(ctx.__pdImlecGenel, 1, page);
    if (page.startsWith('vemo')) assert.equal(ctx.XLSX.version, '0.20.3');
  }
});

test('vendored scripts work as plain page scripts: QR written by qr.js reads back with jsqr.js, XLSX round trip', () => {
  const ctx = loadScripts([{ name: 'qr.js', code: read('tala/qr.js').toString() }, { name: 'jsqr.js', code: read('tala/jsqr.js').toString() },
    { name: 'xlsx.js', code: read('vemo/xlsx.js').toString() }], { globals: { Uint8ClampedArray, Uint8Array, ArrayBuffer } });
  const text = 'PD1|1/1|Öğretmen şube ığdır';
  const qr = ctx.qrcode(0, 'M');
  qr.addData(unescape(encodeURIComponent(text)), 'Byte');
  qr.make();
  assert.match(qr.createSvgTag(4), /^<svg/);
  const n = qr.getModuleCount(), scale = 4, quiet = 4, size = (n + 2 * quiet) * scale;
  const px = new Uint8ClampedArray(size * size * 4).fill(255);
  for (let r = 0; r < n; r++) for (let c = 0; c < n; c++) {
    if (!qr.isDark(r, c)) continue;
    for (let y = 0; y < scale; y++) for (let x = 0; x < scale; x++) {
      const i = (((r + quiet) * scale + y) * size + (c + quiet) * scale + x) * 4;
      px[i] = px[i + 1] = px[i + 2] = 0;
    }
  }
  assert.equal(ctx.jsQR(px, size, size).data, text);
  const wb = ctx.XLSX.utils.book_new();
  ctx.XLSX.utils.book_append_sheet(wb, ctx.XLSX.utils.aoa_to_sheet([['Ad', 'Şube'], ['Çağla', '9-İ']]), 'Liste');
  const back = ctx.XLSX.read(ctx.XLSX.write(wb, { type: 'array', bookType: 'xlsx' }), { type: 'array' });
  assert.deepEqual(JSON.parse(JSON.stringify(ctx.XLSX.utils.sheet_to_json(back.Sheets.Liste, { header: 1 }))), [['Ad', 'Şube'], ['Çağla', '9-İ']]);
});
