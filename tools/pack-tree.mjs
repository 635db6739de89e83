// Packs a file tree into one blob that the launcher links in: "LVPK", u32 version 1, u32 count,
// then per file u32 name length, the name (slash-separated, relative), u64 offset, u64 size,
// then the contents; identical contents are stored once. All numbers little-endian.
// The output is rewritten only when it changes, so an unchanged tree triggers no relink.
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';

const [src, out] = process.argv.slice(2);
if (!src || !out) {
  console.error('kullanım: node tools/pack-tree.mjs KLASOR CIKTI');
  process.exit(2);
}

const files = [];
(function walk(dir, rel) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const r = rel ? rel + '/' + e.name : e.name;
    if (e.isDirectory()) walk(path.join(dir, e.name), r);
    else if (e.isFile()) files.push([r, fs.readFileSync(path.join(dir, e.name))]);
  }
})(src, '');

const names = files.map(([r]) => Buffer.from(r, 'utf8'));
let headerSize = 12 + names.reduce((n, b) => n + 4 + b.length + 16, 0);
const stored = new Map();
const blobs = [];
let offset = headerSize;
const places = files.map(([, data]) => {
  const key = crypto.createHash('sha256').update(data).digest('hex');
  if (!stored.has(key)) {
    stored.set(key, offset);
    blobs.push(data);
    offset += data.length;
  }
  return [stored.get(key), data.length];
});

const head = Buffer.alloc(headerSize);
head.write('LVPK', 0, 'latin1');
head.writeUInt32LE(1, 4);
head.writeUInt32LE(files.length, 8);
let p = 12;
names.forEach((b, i) => {
  head.writeUInt32LE(b.length, p); p += 4;
  b.copy(head, p); p += b.length;
  head.writeBigUInt64LE(BigInt(places[i][0]), p); p += 8;
  head.writeBigUInt64LE(BigInt(places[i][1]), p); p += 8;
});
const blob = Buffer.concat([head, ...blobs]);
let same = false;
try { same = fs.readFileSync(out).equals(blob); } catch {}
if (!same) {
  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out + '.tmp', blob);
  fs.renameSync(out + '.tmp', out);
}
