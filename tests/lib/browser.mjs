// Browser harness for page tests: the real launcher ("lavora sunucu", with LOCALAPPDATA in a
// temporary folder) serves the embedded tree, and Debian's Chromium shows it through playwright-core.
// Every request that is not for 127.0.0.1 is refused twice over: the browser resolves no other
// host name, and the context aborts (and records) any such request.
//
//   const s = await startLauncher();           // s.url = "http://127.0.0.1:PORT/"
//   const b = await startBrowser();            // b.context, b.blocked (refused addresses)
//   const page = await b.context.newPage(); await page.goto(s.url + 'tala/');
//   await b.close(); await s.stop();
//
// Or, per test file: const h = useBrowser(); ... h.page, h.url (a fresh page for every test).
// Put further one-time set-up in useBrowser({ setup: async (h) => ... }): under Node 20 several
// top-level before() hooks of one file do not wait for each other.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import { spawn } from 'node:child_process';
import { before, after, beforeEach, afterEach } from 'node:test';
import { chromium } from 'playwright-core';
import { ROOT } from './vm-load.mjs';

export const LAUNCHER = path.join(ROOT, 'build/linux/lavora');
export const CHROMIUM = '/usr/bin/chromium';

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Starts "lavora sunucu"; resolves once it has printed its address.
export async function startLauncher({ home = tempDir('lavora-home-') } = {}) {
  if (!fs.existsSync(LAUNCHER)) throw new Error(`${LAUNCHER} is missing: run bash scripts/build.sh`);
  const proc = spawn(LAUNCHER, ['sunucu'], {
    env: { ...process.env, LOCALAPPDATA: home },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((res) => proc.once('exit', res));
  const url = await new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('lavora sunucu printed no address within 15 s')), 15000);
    proc.stdout.on('data', (d) => {
      out += d;
      const m = /^(http:\/\/127\.0\.0\.1:\d+\/)\n/.exec(out);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    exited.then((code) => { clearTimeout(timer); reject(new Error(`lavora sunucu ended (${code}) without an address: ${err}`)); });
  });
  return {
    url,
    home,
    // The launcher's data folder: an update's "www" and "surum.txt" go here.
    dataDir: path.join(home, 'Perdix', 'Lavora'),
    async stop() {
      if (proc.exitCode === null && proc.signalCode === null) proc.kill('SIGTERM');
      await exited;
      fs.rmSync(home, { recursive: true, force: true });
    },
  };
}

const isLocal = (u) => u.protocol === 'data:' || u.protocol === 'blob:' || u.hostname === '127.0.0.1';

// Launches Chromium headless with a fresh profile. Options go to launchPersistentContext (colorScheme, viewport...).
export async function startBrowser(options = {}) {
  const profile = tempDir('lavora-chromium-');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ],
    ...options,
  });
  // The pages' data and account base is a fixed outside address; in tests it points at a closed
  // local port unless the test's own SERVIS_AYAR names a base (its other settings are kept).
  await context.addInitScript(() => {
    let ayar = { veri: 'http://127.0.0.1:9' };
    Object.defineProperty(window, 'SERVIS_AYAR', {
      configurable: true,
      get: () => ayar,
      set: (v) => { ayar = { veri: 'http://127.0.0.1:9', ...v }; },
    });
  });
  const blocked = [];
  await context.route((u) => !isLocal(u), (route) => {
    blocked.push(route.request().url());
    return route.abort('blockedbyclient');
  });
  return {
    context,
    blocked,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One launcher and one browser per test file, a fresh page for every test. h.errors collects
// uncaught page errors of the current test. Options other than setup go to startBrowser.
export function useBrowser({ setup, ...browserOptions } = {}) {
  const h = { url: '', server: null, browser: null, page: null, blocked: null, errors: [] };
  before(async () => {
    h.server = await startLauncher();
    h.url = h.server.url;
    h.browser = await startBrowser(browserOptions);
    h.blocked = h.browser.blocked;
    if (setup) await setup(h);
  });
  beforeEach(async () => {
    h.page = await h.browser.context.newPage();
    h.errors = [];
    h.page.on('pageerror', (e) => h.errors.push(e.message));
  });
  afterEach(async () => { await h.page?.close(); });
  after(async () => {
    await h.browser?.close();
    await h.server?.stop();
  });
  return h;
}

// A small static server on 127.0.0.1 that stands in for an online service in a test.
// files: { "/path": Buffer|string }. Resolves to { url, requests, close() }.
export async function startStubServer(files) {
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    const body = files[new URL(req.url, 'http://x').pathname];
    if (body === undefined) { res.writeHead(404); res.end('yok'); return; }
    res.writeHead(200, { 'Content-Type': 'text/javascript', 'Access-Control-Allow-Origin': '*' });
    res.end(body);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    requests,
    close: () => new Promise((r) => server.close(r)),
  };
}

// Opens an app page (default the teacher's) on a store holding only the given keys (values that
// are not text are stored as JSON) and waits for its first screen.
export async function sayfaAc(h, kayitlar = {}, yol = 'tala/') {
  await h.page.goto(h.url + 'tala/gizlilik.html');
  await h.page.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, kayitlar);
  await h.page.goto(h.url + yol);
  await h.page.waitForSelector('#work h2');
}
