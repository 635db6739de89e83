// Loads browser scripts from their source files into one vm context, in the given order,
// the way a page composes them. Top-level functions and vars become properties of the context.
import vm from 'node:vm';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// A Map-backed stand-in for window.localStorage; `quota` (characters) makes setItem throw like a full store.
export function makeStorage(initial = {}, { quota = Infinity } = {}) {
  const m = new Map(Object.entries(initial).map(([k, v]) => [k, String(v)]));
  const used = () => [...m].reduce((n, [k, v]) => n + k.length + v.length, 0);
  return {
    getItem: (k) => (m.has(String(k)) ? m.get(String(k)) : null),
    setItem(k, v) {
      k = String(k); v = String(v);
      const before = m.get(k);
      m.set(k, v);
      if (used() > quota) {
        if (before === undefined) m.delete(k); else m.set(k, before);
        const e = new Error('QuotaExceededError'); e.name = 'QuotaExceededError'; throw e;
      }
    },
    removeItem: (k) => { m.delete(String(k)); },
    clear: () => m.clear(),
    key: (i) => [...m.keys()][i] ?? null,
    get length() { return m.size; },
  };
}

// files: paths relative to the repository root, or { name, code } for assembled text.
// globals: extra names for the context.
export function loadScripts(files, { globals = {}, storage = makeStorage() } = {}) {
  const ctx = {
    console, setTimeout, clearTimeout, setInterval, clearInterval, queueMicrotask,
    TextEncoder, TextDecoder, URL, URLSearchParams, structuredClone, atob, btoa,
    localStorage: storage,
    ...globals,
  };
  ctx.window = ctx; ctx.self = ctx; ctx.globalThis = ctx;
  vm.createContext(ctx);
  for (const f of [].concat(files)) {
    if (typeof f === 'object') { vm.runInContext(f.code, ctx, { filename: f.name }); continue; }
    const abs = path.resolve(ROOT, f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  return ctx;
}
