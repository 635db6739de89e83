// Loads the shared teacher model and the make-up exam core from their page sources, unchanged,
// into a vm context: the way the command-line tool, tests and benchmark run them headless.
// The file order is that of "www/inline/ss/cekirdek.js" (its @ekle lines).
import vm from 'node:vm';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WWW = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../www');

export const SS_DOSYALAR = ['www/ortak/ogretmen.js'].concat(
  fs.readFileSync(path.join(WWW, 'inline/ss/cekirdek.js'), 'utf8')
    .split('\n')
    .map((l) => /^\s*\/\*\s*@ekle\s+(\S+)\s*\*\/\s*$/.exec(l))
    .filter(Boolean)
    .map((m) => 'www/' + m[1]));

// The page's data module (pure, like the core), for what reads the page's backups.
export const SSV_DOSYASI = 'www/inline/ss-ui/veri.js';

function kaynak(dosyalar) {
  return dosyalar.map((f) => fs.readFileSync(path.join(WWW, '..', f), 'utf8')).join('\n');
}

// In a vm context by default (as the tests load page scripts); { hizli: true } runs the same
// text in this realm instead, where global lookups cost what they cost in a browser: for the
// tool and the benchmark. Neither way touches storage. { veri: true } adds the page's data module SSV.
export function ssYukle({ hizli = false, veri = false } = {}) {
  const dosyalar = veri ? [...SS_DOSYALAR, SSV_DOSYASI] : SS_DOSYALAR;
  if (hizli) {
    // eslint-disable-next-line no-new-func
    return new Function(kaynak(dosyalar) + `\nreturn { OGR: OGR, SSC: SSC, SSV: ${veri ? 'SSV' : 'undefined'} };`)();
  }
  const ctx = { console };
  vm.createContext(ctx);
  for (const f of dosyalar) {
    const abs = path.join(WWW, '..', f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  return { OGR: ctx.OGR, SSC: ctx.SSC, SSV: ctx.SSV };
}
