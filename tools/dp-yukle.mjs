// Loads the shared teacher model and the timetable core from their page sources, unchanged,
// into a vm context: the way the command-line tools, tests and benchmarks run them headless.
// The file order is that of the worker source "www/inline/dp/wsrc.js" (its @ekle lines).
import vm from 'node:vm';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WWW = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../www');

export const DP_DOSYALAR = fs.readFileSync(path.join(WWW, 'inline/dp/wsrc.js'), 'utf8')
  .split('\n')
  .map((l) => /^\s*\/\*\s*@ekle\s+(\S+)\s*\*\/\s*$/.exec(l))
  .filter(Boolean)
  .map((m) => 'www/' + m[1]);

// The worker source text as the page carries it: the files joined by newlines.
export function isciKaynagi() {
  return DP_DOSYALAR.map((f) => fs.readFileSync(path.join(WWW, '..', f), 'utf8').replace(/\n$/, '')).join('\n');
}

export function dpYukle() {
  const ctx = { console };
  vm.createContext(ctx);
  for (const f of DP_DOSYALAR) {
    const abs = path.join(WWW, '..', f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  return { OGR: ctx.OGR, DPC: ctx.DPC };
}
