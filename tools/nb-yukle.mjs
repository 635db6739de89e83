// Loads the shared teacher model and the duty roster core from their page sources, unchanged,
// into a vm context: the way the command-line tool, tests and benchmarks run them headless.
// The file order is that of "www/inline/nb/cekirdek.js" (its @ekle lines), after the model.
import vm from 'node:vm';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WWW = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../www');

export const NB_DOSYALAR = ['www/ortak/ogretmen.js'].concat(
  fs.readFileSync(path.join(WWW, 'inline/nb/cekirdek.js'), 'utf8')
    .split('\n')
    .map((l) => /^\s*\/\*\s*@ekle\s+(\S+)\s*\*\/\s*$/.exec(l))
    .filter(Boolean)
    .map((m) => 'www/' + m[1]),
);

export function nbYukle() {
  const ctx = { console };
  vm.createContext(ctx);
  for (const f of NB_DOSYALAR) {
    const abs = path.join(WWW, '..', f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  return { OGR: ctx.OGR, NBC: ctx.NBC };
}
