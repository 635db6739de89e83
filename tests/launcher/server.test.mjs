// The loopback server of both builds ("sunucu"), route by route, with a real HTTP client.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { targets, rawRequest, occupy } from '../lib/launcher.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const FIXTURE = path.join(ROOT, 'tests/fixtures/selftest-www');
const CLEANER =
  "self.addEventListener('install',e=>self.skipWaiting());\n" +
  "self.addEventListener('activate',e=>{e.waitUntil(caches.keys().then(ks=>Promise.all(ks.map(k=>caches.delete(k)))).then(()=>self.clients.claim()));});\n";

const get = (base, p, init = {}) => fetch(base + p, { redirect: 'manual', ...init });

// Follows redirects by hand and returns every status on the way.
async function chain(base, p) {
  const seen = [];
  for (let i = 0; i < 5; i++) {
    const r = await get(base, p);
    seen.push(r.status);
    await r.arrayBuffer();
    if (r.status !== 301) break;
    p = r.headers.get('location');
  }
  return seen;
}

for (const t of targets({ fixture: true })) {
  describe(`sunucu (${t.name})`, () => {
    let s;
    before(async () => { t.freshData(); s = await t.sunucu(); });
    after(async () => { await s?.stop(); });

    test('prints the address line with a port of the table', () => {
      // 47421 unless another test run holds it.
      assert.match(s.line, /^http:\/\/127\.0\.0\.1:4742[1-5]\/\n$/);
    });

    test('ping answers every method, without the file headers', async () => {
      for (const method of ['GET', 'POST', 'HEAD']) {
        const r = await get(s.base, '/__ok_ping', { method });
        assert.equal(r.status, 200);
        assert.equal(await r.text(), method === 'HEAD' ? '' : 'lavora-1.0.24');
        assert.equal(r.headers.get('content-type'), 'text/plain; charset=utf-8');
        assert.equal(r.headers.get('cache-control'), null);
        assert.equal(r.headers.get('x-content-type-options'), null);
      }
      const r = await get(s.base, '/__ok_ping/');
      assert.equal(r.status, 404);
      assert.equal(await r.text(), '404 page not found\n');
      assert.equal(r.headers.get('cache-control'), 'no-store');
      assert.equal(r.headers.get('x-content-type-options'), 'nosniff');
    });

    test('every path ending in /sw.js gets the 206-byte cleaner', async () => {
      for (const p of ['/tala/sw.js', '/vemo/sw.js', '/nothing/sw.js']) {
        const r = await get(s.base, p);
        const body = await r.text();
        assert.equal(r.status, 200, p);
        assert.equal(body, CLEANER);
        assert.equal(Buffer.byteLength(body), 206);
        assert.equal(r.headers.get('content-type'), 'text/javascript; charset=utf-8');
      }
      assert.equal((await get(s.base, '/tala/SW.JS')).status, 404);
    });

    test('folders, index pages and files', async () => {
      const cases = [
        ['/tala', 301, '/tala/'],
        ['/tala/index.html', 301, '/tala/'],
        ['/vemo?x=1', 301, '/vemo/?x=1'],
        ['/tala/yukle.html', 200, null],
        ['/tala/', 200, null],
        ['/', 200, null],
      ];
      for (const [p, status, location] of cases) {
        const r = await get(s.base, p);
        await r.arrayBuffer();
        assert.equal(r.status, status, p);
        assert.equal(r.headers.get('location'), location, p);
        assert.equal(r.headers.get('cache-control'), 'no-store', p);
        assert.equal(r.headers.get('x-content-type-options'), 'nosniff', p);
      }
      const page = await get(s.base, '/tala/yukle.html');
      assert.equal(page.headers.get('content-type'), 'text/html; charset=utf-8');
      assert.equal(await page.text(), fs.readFileSync(path.join(FIXTURE, 'tala/yukle.html'), 'utf8'));
      assert.equal(page.headers.get('last-modified'), null);
      const list = await (await get(s.base, '/ortak/')).text();
      assert.match(list, /<a href="alt\/">alt\/<\/a>\n<a href="yerel.json">yerel.json<\/a>/);
      assert.match(await (await get(s.base, '/ortak/alt/')).text(), /<a href="b%20c.txt">b c.txt<\/a>/);
    });

    test('compressed data arrives byte for byte, without Content-Encoding', async () => {
      const want = fs.readFileSync(path.join(FIXTURE, 'tala/olcme-kitaplar.json.gz'));
      const r = await get(s.base, '/tala/olcme-kitaplar.json.gz', { headers: { 'accept-encoding': 'gzip' } });
      const got = Buffer.from(await r.arrayBuffer());
      assert.ok(got.length > 1000);
      assert.ok(got.equals(want));
      assert.equal(r.headers.get('content-encoding'), null);
      assert.equal(r.headers.get('content-type'), 'application/x-gzip');
      const part = await get(s.base, '/tala/olcme-kitaplar.json.gz', { headers: { range: 'bytes=10-19' } });
      assert.equal(part.status, 206);
      assert.equal(part.headers.get('content-range'), `bytes 10-19/${want.length}`);
      assert.ok(Buffer.from(await part.arrayBuffer()).equals(want.subarray(10, 20)));
    });

    test('no path that climbs out of the tree ever answers 200', async () => {
      const paths = [
        '/../../../../etc/passwd', '/tala/../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/tala/%2E%2E/%2E%2E/x',
        '/..%2f..%2fetc%2fpasswd', '/tala/..%5c..%5cwindows%5cwin.ini', '/tala\\..\\..\\x', '/%00', '/tala/%00../x',
        '/CON', '/tala/NUL.txt', '/C:/Windows/win.ini', '/tala//..//..//etc/passwd', '/./../.%2e/x',
        '/tala/yukle.html/../../../x',
      ];
      for (const p of paths) {
        const statuses = await chain(s.base, p);
        assert.ok(!statuses.includes(200), `${p}: ${statuses}`);
      }
    });

    test('malformed and oversized requests get 400 and the server keeps serving', async () => {
      const bad = [
        'GARBAGE\r\n\r\n',
        'GET\r\n\r\n',
        'GET /tala/ HTTP/9.9\r\n\r\n',
        'GET /a b HTTP/1.1\r\nHost: x\r\n\r\n',
        `GET /${'a'.repeat(100000)} HTTP/1.1\r\nHost: x\r\n\r\n`,
        `GET / HTTP/1.1\r\nHost: x\r\nX-Long: ${'b'.repeat(100000)}\r\n\r\n`,
        'GET /%zz HTTP/1.1\r\nHost: x\r\n\r\n',
        'GET nopath HTTP/1.1\r\nHost: x\r\n\r\n',
        'GET /\0 HTTP/1.1\r\nHost: x\r\n\r\n',
      ];
      for (const req of bad) {
        const answer = await rawRequest(s.port, req);
        const status = Number(/^HTTP\/1\.1 (\d{3})/.exec(answer)?.[1] ?? 0);
        assert.ok([400, 404].includes(status), `${JSON.stringify(req.slice(0, 40))} -> ${answer.slice(0, 60)}`);
      }
      const long = await get(s.base, '/' + 'x'.repeat(6000));
      assert.equal(long.status, 404);
      const r = await get(s.base, '/__ok_ping');
      assert.equal(await r.text(), 'lavora-1.0.24');
    });

    test('keeps a connection alive across requests', async () => {
      const answer = await rawRequest(s.port, 'GET /__ok_ping HTTP/1.1\r\nHost: x\r\n\r\nGET /__ok_ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
      assert.equal(answer.match(/lavora-1\.0\.24/g)?.length, 2);
    });
  });

  describe(`content source (${t.name})`, () => {
    let s, data;
    before(async () => { data = t.freshData(); s = await t.sunucu(); });
    after(async () => { await s?.stop(); });

    const install = (version, pages = ['tala/index.html', 'vemo/index.html']) => {
      fs.rmSync(path.join(data, 'www'), { recursive: true, force: true });
      for (const p of pages) {
        fs.mkdirSync(path.dirname(path.join(data, 'www', p)), { recursive: true });
        fs.writeFileSync(path.join(data, 'www', p), `disk ${p}`);
      }
      if (version === null) fs.rmSync(path.join(data, 'surum.txt'), { force: true });
      else fs.writeFileSync(path.join(data, 'surum.txt'), version);
    };
    const talaPage = async () => (await (await get(s.base, '/tala/')).text()).startsWith('disk') ? 'disk' : 'gömülü';

    test('an installed newer tree is served from the next request on, and only when complete', async () => {
      const cases = [
        [null, undefined, 'gömülü'],
        ['1.0.25', undefined, 'disk'],
        ['\n 1.0.24 \n', undefined, 'gömülü'],
        ['1.1', undefined, 'disk'],
        ['1.0.25', ['tala/index.html'], 'gömülü'],
        ['1.0.23', undefined, 'gömülü'],
        ['sürüm', undefined, 'gömülü'],
        ['', undefined, 'gömülü'],
      ];
      for (const [version, pages, want] of cases) {
        install(version, pages);
        assert.equal(await talaPage(), want, JSON.stringify(version) + ' ' + pages);
      }
    });

    test('the two trees are never merged; disk files carry their time', async () => {
      install('1.0.25');
      assert.equal((await get(s.base, '/tala/yukle.html')).status, 404);
      const r = await get(s.base, '/vemo/');
      assert.equal(await r.text(), 'disk vemo/index.html');
      const lm = r.headers.get('last-modified');
      assert.match(lm, /GMT$/);
      assert.equal((await get(s.base, '/vemo/', { headers: { 'if-modified-since': lm } })).status, 304);
      install(null);
      assert.equal((await get(s.base, '/tala/yukle.html')).status, 200);
    });
  });

  test(`sunucu with every port of the table taken ends at once and prints nothing (${t.name})`, async () => {
    const held = [];
    try {
      for (const port of [47421, 47422, 47423, 47424, 47425]) {
        // A port some other process already holds is just as taken.
        held.push(await occupy(port).catch(() => ({ close: async () => {} })));
      }
      const r = await t.run(['sunucu']);
      assert.equal(r.code, 0);
      assert.equal(r.stdout, '');
    } finally {
      for (const h of held) await h.close();
    }
  });
}
