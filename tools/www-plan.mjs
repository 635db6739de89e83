// How the sources under www/ (and the pinned npm packages) become the served tree.
// Used by tools/build-www.mjs and by the tests, so both see the same assembled files.
//
//   www/index.html, www/tala/, www/vemo/, www/ortak/  -> the same paths in the tree
//   www/shared/                                       -> copied into tala/ and vemo/ (same bytes)
//   www/inline/, www/ortak/ogretmen.js, www/README.md -> sources only, never served
//   TEDARIK below                                     -> library files from node_modules
//
// Pages (.html) are assembled: an empty <script data-kaynak="PATH"> element is filled with
// the file PATH (relative to www/, or "npm:" + a path inside node_modules); with
// data-degisken="NAME" a JSON file becomes `var NAME = {...};`. Any text already inside the
// element is kept in front of the file. Scripts (.js, .mjs) may pull in a fragment with a
// line of its own: `/* @ekle PATH */`.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

export const KOK = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const WWW = path.join(KOK, 'www');
export const NPM = path.join(KOK, 'node_modules');
export const UYGULAMALAR = ['tala', 'vemo'];

// Library files taken from the pinned npm packages: served path(s) <- file in node_modules.
// "*/" stands for both application folders.
export const TEDARIK = [
  ['*/xlsx.js', '@e965/xlsx/dist/xlsx.full.min.js'],
  ['*/jsqr.js', 'jsqr/dist/jsQR.js'],
  ['*/qr.js', 'qrcode-generator/dist/qrcode.js'],
  ['*/lib/pdfjs/pdf.min.mjs', 'pdfjs-dist/build/pdf.min.mjs'],
  ['*/lib/pdfjs/pdf.worker.min.mjs', 'pdfjs-dist/build/pdf.worker.min.mjs'],
  ['ortak/tess/tesseract.min.js', 'tesseract.js/dist/tesseract.min.js'],
  ['ortak/tess/worker.min.js', 'tesseract.js/dist/worker.min.js'],
  ['ortak/tess/core/tesseract-core-lstm.wasm.js', 'tesseract.js-core/tesseract-core-lstm.wasm.js'],
  ['ortak/tess/core/tesseract-core-simd-lstm.wasm.js', 'tesseract.js-core/tesseract-core-simd-lstm.wasm.js'],
  // tesseract.js 5 runs LSTM only by default and then reads the "best_int" model.
  ['ortak/tess/lang/tur.traineddata.gz', '@tesseract.js-data/tur/4.0.0_best_int/tur.traineddata.gz'],
];

// Files the build makes from a committed source: served path(s) <- source in www/, and how.
// "gzip": the JSON is checked, written compact and compressed with a fixed header, so the
// same source always gives the same bytes.
export const URETIM = [
  ['*/olcme-kitaplar.json.gz', 'inline/olcme/ornek-kitaplar.json', 'gzip'],
];

// Sources that exist only to be inlined or read by people working on the tree.
const YALNIZ_KAYNAK = [/^README\.md$/, /^inline\//, /^ortak\/ogretmen\.js$/, /(^|\/)\.[^/]*$/, /~$|\.swp$/];

export class PlanHatasi extends Error {}

function dosyalar(kok, alt = '') {
  const liste = [];
  const klasor = path.join(kok, alt);
  if (!fs.existsSync(klasor)) return liste;
  for (const e of fs.readdirSync(klasor, { withFileTypes: true })) {
    const ad = alt ? `${alt}/${e.name}` : e.name;
    if (e.isDirectory()) liste.push(...dosyalar(kok, ad));
    else if (e.isFile()) liste.push(ad);
  }
  return liste;
}

// Served path -> { kaynak: absolute source path, tedarik: true for npm files }.
export function agacPlani() {
  const plan = new Map();
  const ekle = (hedef, kaynak, tedarik = false) => {
    const once = plan.get(hedef);
    if (once) throw new PlanHatasi(`${hedef}: two sources (${path.relative(KOK, once.kaynak)}, ${path.relative(KOK, kaynak)})`);
    plan.set(hedef, { kaynak, tedarik });
  };
  for (const ad of dosyalar(WWW)) {
    if (YALNIZ_KAYNAK.some((r) => r.test(ad))) continue;
    const abs = path.join(WWW, ad);
    if (ad.startsWith('shared/')) for (const u of UYGULAMALAR) ekle(`${u}/${ad.slice(7)}`, abs);
    else ekle(ad, abs);
  }
  for (const [hedef, kaynak, nasil] of URETIM) {
    const abs = kaynakYolu(kaynak);
    if (!fs.existsSync(abs)) throw new PlanHatasi(`${kaynak} is missing`);
    for (const h of hedef.startsWith('*/') ? UYGULAMALAR.map((u) => u + hedef.slice(1)) : [hedef]) {
      ekle(h, abs);
      plan.get(h).uretim = nasil;
    }
  }
  for (const [hedef, npm] of TEDARIK) {
    const abs = path.join(NPM, npm);
    if (!fs.existsSync(abs)) throw new PlanHatasi(`node_modules/${npm} is missing: run "npm ci" first`);
    for (const h of hedef.startsWith('*/') ? UYGULAMALAR.map((u) => u + hedef.slice(1)) : [hedef]) ekle(h, abs, true);
  }
  return plan;
}

// "inline/x.js" is relative to www/; "npm:pkg/file.js" lies in node_modules.
export function kaynakYolu(ad) {
  if (ad.startsWith('npm:')) return path.join(NPM, ad.slice(4));
  const abs = path.resolve(WWW, ad);
  if (!abs.startsWith(WWW + path.sep)) throw new PlanHatasi(`${ad}: outside www/`);
  return abs;
}

const DEGISKEN = /^[A-Za-z_$][\w$]*$/;

// Text of a script ready to sit between <script> and </script>.
export function betikGovdesi(kod, ad) {
  // Inside a script element only "</script" ends it; "<\/" means the same in strings and patterns.
  let k = kod.replace(/<\/(script)/gi, '<\\/$1');
  // "<!--" followed by "<script" would put the HTML parser into a state where "</script>" no longer ends the element.
  const yorum = k.indexOf('<!--');
  if (yorum >= 0 && /<script/i.test(k.slice(yorum))) throw new PlanHatasi(`${ad}: holds "<!--" followed by "<script"; cannot be inlined`);
  return k;
}

// `var NAME = <json>;` with "<" escaped, so the data can never close the script element.
export function jsonGlobali(ad, metin, dosya) {
  if (!DEGISKEN.test(ad)) throw new PlanHatasi(`${dosya}: "${ad}" is not a variable name`);
  let veri;
  try { veri = JSON.parse(metin.replace(/^\uFEFF/, '')); } catch (e) { throw new PlanHatasi(`${dosya}: not valid JSON (${e.message})`); }
  return `var ${ad} = ${JSON.stringify(veri).replace(/</g, '\\u003c').replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029')};`;
}

function nitelikler(metin) {
  const liste = [];
  const re = /([^\s"'=<>\/]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;
  let m;
  while ((m = re.exec(metin))) liste.push([m[1], m[2] ?? m[3] ?? m[4] ?? null]);
  return liste;
}

function niteliklerMetni(liste) {
  return liste.map(([a, d]) => (d === null ? ` ${a}` : ` ${a}="${d}"`)).join('');
}

const SAYFA_OGESI = /<!--[\s\S]*?-->|<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;

// Script elements of a page source in page order: { kaynak, degisken, on, nit } for inlined
// ones (kaynak = the data-kaynak value), { src, nit } for loaded ones, { kod, nit } for others.
export function sayfaBetikleri(html) {
  const liste = [];
  for (const m of html.matchAll(SAYFA_OGESI)) {
    if (m[1] === undefined) continue; // a comment
    const nit = nitelikler(m[1]);
    const al = (ad) => { const n = nit.find(([a]) => a.toLowerCase() === ad); return n ? n[1] : undefined; };
    const kaynak = al('data-kaynak');
    if (kaynak) liste.push({ kaynak, degisken: al('data-degisken'), on: m[2].trim(), nit });
    else if (al('src')) liste.push({ src: al('src'), nit });
    else liste.push({ kod: m[2], nit });
  }
  return liste;
}

// Assembles a page source. `eksik` collects data-kaynak paths that do not exist yet.
export function sayfaDerle(html, { eksik = [], dosya = 'page' } = {}) {
  return html.replace(SAYFA_OGESI, (butun, nitMetni, ic) => {
    if (nitMetni === undefined) return butun;
    const nit = nitelikler(nitMetni);
    const kaynakNit = nit.find(([a]) => a.toLowerCase() === 'data-kaynak');
    if (!kaynakNit) return butun;
    const ad = kaynakNit[1];
    const degNit = nit.find(([a]) => a.toLowerCase() === 'data-degisken');
    const abs = kaynakYolu(ad);
    if (!fs.existsSync(abs)) {
      if (ad.startsWith('npm:')) throw new PlanHatasi(`${dosya}: node_modules/${ad.slice(4)} is missing: run "npm ci" first`);
      eksik.push(ad);
      return ''; // written by a later step; the page works without it until then
    }
    const metin = fs.readFileSync(abs, 'utf8');
    const kod = degNit ? jsonGlobali(degNit[1], metin, ad) : betikGovdesi(ekleriCoz(metin, ad), ad);
    const kalan = nit.filter(([a]) => !['data-kaynak', 'data-degisken'].includes(a.toLowerCase()));
    const on = ic.trim();
    return `<script${niteliklerMetni(kalan)}>${on ? on + '\n' : ''}${kod}</script>`;
  });
}

const EKLE = /^[ \t]*\/\*\s*@ekle\s+(\S+)\s*\*\/[ \t]*$/gm;

// Resolves `/* @ekle PATH */` lines of a script (one level is enough; nesting is refused).
export function ekleriCoz(kod, dosya = 'script') {
  return kod.replace(EKLE, (_, ad) => {
    const abs = kaynakYolu(ad);
    if (!fs.existsSync(abs)) throw new PlanHatasi(`${dosya}: @ekle ${ad}: no such file`);
    const parca = fs.readFileSync(abs, 'utf8');
    if (new RegExp(EKLE.source, 'm').test(parca)) throw new PlanHatasi(`${ad}: nested @ekle`);
    return parca.replace(/\n$/, '');
  });
}

// Compact JSON, gzip at level 9; the header's time stays 0 and its system byte is pinned to Unix.
export function gzipJson(metin, dosya = 'data') {
  let veri;
  try { veri = JSON.parse(metin.replace(/^\uFEFF/, '')); } catch (e) { throw new PlanHatasi(`${dosya}: not valid JSON (${e.message})`); }
  const gz = zlib.gzipSync(Buffer.from(JSON.stringify(veri), 'utf8'), { level: 9 });
  gz[9] = 3;
  return gz;
}

// Bytes of one served file, assembled from its source.
export function derle(hedef, plan = agacPlani(), secenek = {}) {
  const p = plan.get(hedef);
  if (!p) throw new PlanHatasi(`${hedef}: not in the tree`);
  if (p.tedarik) return fs.readFileSync(p.kaynak);
  if (p.uretim === 'gzip') return gzipJson(fs.readFileSync(p.kaynak, 'utf8'), hedef);
  if (hedef.endsWith('.html')) return Buffer.from(sayfaDerle(fs.readFileSync(p.kaynak, 'utf8'), { ...secenek, dosya: hedef }));
  if (/\.m?js$/.test(hedef)) return Buffer.from(ekleriCoz(fs.readFileSync(p.kaynak, 'utf8'), hedef));
  return fs.readFileSync(p.kaynak);
}
