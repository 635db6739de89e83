// Loads the extra-lesson pay core and the school calendar from their page sources, unchanged,
// into a vm context: the way the command-line tool, tests and benchmarks run them headless.
// The file order is that of "www/inline/ek/cekirdek.js" (its @ekle lines).
import vm from 'node:vm';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WWW = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../www');

export const EK_DOSYALAR = fs.readFileSync(path.join(WWW, 'inline/ek/cekirdek.js'), 'utf8')
  .split('\n')
  .map((l) => /^\s*\/\*\s*@ekle\s+(\S+)\s*\*\/\s*$/.exec(l))
  .filter(Boolean)
  .map((m) => 'www/' + m[1]);

export const TAKVIM_DOSYASI = 'www/inline/ek/takvim.json';

export function ekYukle() {
  const ctx = { console };
  vm.createContext(ctx);
  for (const f of EK_DOSYALAR) {
    const abs = path.join(WWW, '..', f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  const TAKVIM = JSON.parse(fs.readFileSync(path.join(WWW, '..', TAKVIM_DOSYASI), 'utf8'));
  return { EKD: ctx.EKD, TAKVIM };
}
