// The stored service workers (for ordinary web hosting), run as assembled with a stand-in Cache Storage.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { derle } from '../../tools/www-plan.mjs';

const ORIGIN = 'https://okul.example';

// Keys are kept as absolute addresses, resolved against the worker's own address as a browser does.
function fakeCaches(initial = [], base = `${ORIGIN}/x/sw.js`) {
  const key = (req) => new URL(typeof req === 'string' ? req : req.url, api.base).href;
  const stores = new Map(initial.map((n) => [n, new Map()]));
  const api = {
    base,
    stores,
    deleted: [],
    async keys() { return [...stores.keys()]; },
    async open(n) {
      if (!stores.has(n)) stores.set(n, new Map());
      const m = stores.get(n);
      return {
        async put(req, res) { m.set(key(req), res); },
        async match(req) { return m.get(key(req)); },
      };
    },
    async delete(n) { api.deleted.push(n); return stores.delete(n); },
    async match(req, opts) {
      const want = new URL(req.url);
      for (const m of stores.values()) {
        for (const [k, v] of m) {
          const u = new URL(k);
          if (u.pathname === want.pathname && (opts?.ignoreSearch || u.search === want.search)) return v;
        }
      }
      return undefined;
    },
  };
  return api;
}

// Loads "<app>/sw.js" as served; `net(url, req)` answers its fetches (throw for a network failure).
function loadWorker(app, { caches = fakeCaches(), net } = {}) {
  const self = `${ORIGIN}/${app}/sw.js`;
  caches.base = self;
  const handlers = {};
  const log = [];
  const ctx = loadScripts([{ name: `${app}/sw.js`, code: derle(`${app}/sw.js`).toString() }], {
    globals: {
      caches, Response, Blob,
      Request: class extends Request { constructor(u, o) { super(new URL(u, self), o); } },
      location: new URL(self),
      addEventListener: (type, fn) => { handlers[type] = fn; },
      skipWaiting: async () => { log.push('skipWaiting'); },
      clients: { claim: async () => { log.push('claim'); } },
      fetch: async (req) => {
        const url = typeof req === 'string' ? req : req.url;
        log.push(`fetch ${url} ${req.cache || ''}`.trim());
        return net(url, req);
      },
    },
  });
  // Runs one event: resolves once everything it waits for has settled.
  async function fire(type, extra = {}) {
    const waits = [];
    let answer;
    handlers[type]({ waitUntil: (p) => waits.push(p), respondWith: (p) => { answer = p; }, ...extra });
    const res = await answer;
    for (let i = 0; i < waits.length; i++) await waits[i];
    return res;
  }
  return { ctx, fire, log, caches };
}

test('activation removes only the older caches of its own application', async () => {
  const names = ['tala-1.12.5-nasil', 'tala-1.12.6-nasil', 'vemo-1.12.7-nasil', 'vemo-1.12.8-nasil', 'talace-1', 'baska'];
  for (const [app, gone] of [['tala', ['tala-1.12.5-nasil']], ['vemo', ['vemo-1.12.7-nasil']]]) {
    const w = loadWorker(app, { caches: fakeCaches(names) });
    await w.fire('activate');
    assert.deepEqual(w.caches.deleted, gone, app);
    assert.deepEqual(w.log, ['claim'], app);
  }
});

test('install stores every entry that loads, cleans redirected answers and activates at once', async () => {
  const moved = { redirected: true, ok: true, status: 200, statusText: 'OK', headers: new Headers({ 'x-a': '1' }), blob: async () => new Blob(['sayfa']) };
  const w = loadWorker('vemo', {
    net: (url) => {
      const name = url.slice(`${ORIGIN}/vemo/`.length);
      if (name === '') return moved;
      if (name === 'xlsx.js') throw new TypeError('ağ yok');
      if (name === 'nobet.html') return new Response('yok', { status: 404 });
      return new Response(`içerik ${name}`);
    },
  });
  await w.fire('install');
  const store = w.caches.stores.get('vemo-1.12.8-nasil');
  const list = [...w.ctx.LISTE];
  assert.equal(list.length, 22);
  const want = list.filter((u) => u !== 'xlsx.js' && u !== 'nobet.html').map((u) => new URL(u, `${ORIGIN}/vemo/`).href);
  assert.deepEqual([...store.keys()].sort(), want.sort());
  const home = store.get(`${ORIGIN}/vemo/`);
  assert.equal(home.redirected, false);
  assert.equal(await home.text(), 'sayfa');
  assert.equal(home.headers.get('x-a'), '1');
  assert.ok(w.log.filter((l) => l.startsWith('fetch')).every((l) => l.endsWith(' reload')), 'precache bypasses the HTTP cache');
  assert.equal(w.log.at(-1), 'skipWaiting');
  assert.equal(loadWorker('tala').ctx.LISTE.length, 28);
});

test('fetch: network first with a stored copy; offline answers from the cache; other requests pass by', async () => {
  let online = true;
  const w = loadWorker('tala', {
    net: (url) => { if (!online) throw new TypeError('çevrimdışı'); return new Response(`ağ ${new URL(url).pathname}`); },
  });
  const get = (url, mode = 'no-cors', method = 'GET') => w.fire('fetch', { request: { url, mode, method } });

  assert.equal(await (await get(`${ORIGIN}/tala/planlar.js?v=2`)).text(), 'ağ /tala/planlar.js');
  assert.ok(w.caches.stores.get('tala-1.12.6-nasil').has(`${ORIGIN}/tala/planlar.js?v=2`));

  for (const [url, method] of [[`${ORIGIN}/api/giris`, 'GET'], [`${ORIGIN}/data/meb.json`, 'GET'],
    ['https://cdn.example/x.js', 'GET'], [`${ORIGIN}/tala/kaydet`, 'POST']]) {
    assert.equal(await get(url, 'cors', method), undefined, `${method} ${url} is left to the browser`);
  }

  online = false;
  assert.equal(await (await get(`${ORIGIN}/tala/planlar.js?v=3`)).text(), 'ağ /tala/planlar.js', 'query string ignored');
  await (await w.caches.open('tala-1.12.6-nasil')).put('./', new Response('başlangıç'));
  assert.equal(await (await get(`${ORIGIN}/tala/ekran?x=1`, 'navigate')).text(), 'başlangıç', 'pages fall back to the start page');
  const none = await get(`${ORIGIN}/tala/yok.js`);
  assert.equal(none.type, 'error');
});
