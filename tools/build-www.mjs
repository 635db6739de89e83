// Assembles the served tree from www/ into the given folder (default build/www).
// www/shared/ is copied into both application folders; www/inline/ holds scripts that pages inline.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const src = path.join(root, 'www');
const out = path.resolve(root, process.argv[2] || 'build/www');

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

function copyTree(from, to, skipTop = []) {
  for (const e of fs.readdirSync(from, { withFileTypes: true })) {
    if (skipTop.includes(e.name)) continue;
    const a = path.join(from, e.name), b = path.join(to, e.name);
    if (e.isDirectory()) { fs.mkdirSync(b, { recursive: true }); copyTree(a, b); }
    else if (e.isFile()) fs.copyFileSync(a, b);
  }
}
copyTree(src, out, ['shared', 'inline', 'README.md']);
for (const app of ['tala', 'vemo']) {
  fs.mkdirSync(path.join(out, app), { recursive: true });
  copyTree(path.join(src, 'shared'), path.join(out, app));
}
