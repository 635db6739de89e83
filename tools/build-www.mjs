// Assembles the served tree from www/ and the pinned npm packages into OUTDIR (default build/www).
// The rules live in tools/www-plan.mjs; www/README.md explains them for people.
import fs from 'node:fs';
import path from 'node:path';
import { KOK, agacPlani, derle, PlanHatasi } from './www-plan.mjs';

const out = path.resolve(KOK, process.argv[2] || 'build/www');

try {
  const plan = agacPlani();
  const eksik = new Set();
  const yazilacak = [];
  // Assemble everything first, so a fault leaves the previous tree in place.
  for (const hedef of [...plan.keys()].sort()) {
    const liste = [];
    yazilacak.push([hedef, derle(hedef, plan, { eksik: liste })]);
    for (const e of liste) eksik.add(`${hedef}: ${e}`);
  }
  fs.rmSync(out, { recursive: true, force: true });
  for (const [hedef, veri] of yazilacak) {
    const dosya = path.join(out, hedef);
    fs.mkdirSync(path.dirname(dosya), { recursive: true });
    fs.writeFileSync(dosya, veri);
  }
  if (eksik.size) console.error(`build-www: inline sources not written yet (skipped):\n  ${[...eksik].join('\n  ')}`);
} catch (e) {
  if (!(e instanceof PlanHatasi)) throw e;
  console.error(`build-www: ${e.message}`);
  process.exit(1);
}
