// Writes a few small, well-formed packages as the fuzzer's starting corpus.
import fs from 'node:fs';
import path from 'node:path';
import { zip, paketGirdileri } from '../lib/guncelle.mjs';

const dir = process.argv[2];
fs.mkdirSync(dir, { recursive: true });
const seeds = {
  paket: zip(paketGirdileri('yeni')),
  bos: zip([]),
  klasor: zip([{ name: 'www/' }, { name: 'www/tala/', mode: 0o40755 }]),
  sikistirilmis: zip([{ name: 'www/tala/index.html', data: 'abc'.repeat(200), deflate: true }]),
  bag: zip([{ name: 'www/bag', data: '../x', mode: 0o120777 }]),
  adlar: zip([{ name: 'www\\a\\b.txt', data: 'x' }, { name: 'C:x', data: 'y' }, { name: 'www/con.txt', data: 'z' }]),
};
for (const [name, bytes] of Object.entries(seeds)) fs.writeFileSync(path.join(dir, `tohum-${name}.zip`), bytes);
