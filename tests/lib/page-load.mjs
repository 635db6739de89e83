// Runs a page's scripts in page order in one vm context, from their sources: the inlined ones
// (data-kaynak, JSON data as globals), the page's own inline code and the scripts it loads by src.
// Sources that do not exist yet are skipped, like the build does.
import fs from 'node:fs';
import path from 'node:path';
import { agacPlani, sayfaBetikleri, kaynakYolu, jsonGlobali, ekleriCoz } from '../../tools/www-plan.mjs';
import { loadScripts } from './vm-load.mjs';

// page: served path such as "tala/index.html". skip(name) leaves a script out (name = data-kaynak or src).
export function pageScripts(page, { skip = () => false } = {}) {
  const plan = agacPlani();
  const src = plan.get(page);
  if (!src) throw new Error(`${page}: not in the tree`);
  const dir = path.posix.dirname(page);
  const list = [];
  for (const b of sayfaBetikleri(fs.readFileSync(src.kaynak, 'utf8'))) {
    const name = b.kaynak || b.src || `${page} (inline)`;
    if (skip(name)) continue;
    // Modules and data blocks do not run as classic scripts.
    const type = (b.nit.find(([a]) => a.toLowerCase() === 'type') || [])[1];
    if (type && !/^(text|application)\/(java|ecma)script$/i.test(type)) continue;
    if (b.kaynak) {
      const abs = kaynakYolu(b.kaynak);
      if (!fs.existsSync(abs)) continue;
      const text = fs.readFileSync(abs, 'utf8');
      const code = b.degisken ? jsonGlobali(b.degisken, text, b.kaynak) : ekleriCoz(text, b.kaynak);
      list.push({ name: abs, code: (b.on ? b.on + '\n' : '') + code });
    } else if (b.src) {
      if (/^[a-z]+:|^\//i.test(b.src)) continue;
      const target = path.posix.normalize(`${dir}/${b.src}`);
      const p = plan.get(target);
      if (!p) continue;
      const text = fs.readFileSync(p.kaynak, 'utf8');
      list.push({ name: p.kaynak, code: p.tedarik ? text : ekleriCoz(text, target) });
    } else if (b.kod.trim()) {
      list.push({ name, code: b.kod });
    }
  }
  return list;
}

// Same options as loadScripts, plus skip.
export function loadPage(page, { skip, ...opts } = {}) {
  return loadScripts(pageScripts(page, { skip }), opts);
}
