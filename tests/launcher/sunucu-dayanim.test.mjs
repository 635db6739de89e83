// The loopback server under faults: byte ranges that select nothing, a large file fetched by slow
// clients while pings must still be answered, descriptors run out, and a damaged embedded pack.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { targets, rawRequest } from '../lib/launcher.mjs';

const BIG = 100 * 1024 * 1024;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// An installed newer tree holding the files of the cases.
function installTree(data) {
  const www = path.join(data, 'www');
  for (const app of ['tala', 'vemo']) {
    fs.mkdirSync(path.join(www, app), { recursive: true });
    fs.writeFileSync(path.join(www, app, 'index.html'), `disk ${app}`);
  }
  fs.writeFileSync(path.join(www, 'bos.txt'), '');
  fs.writeFileSync(path.join(www, 'veri.txt'), 'abcdef');
  // Sparse: a hundred megabytes without writing them.
  const fd = fs.openSync(path.join(www, 'buyuk.bin'), 'w');
  fs.ftruncateSync(fd, BIG);
  fs.closeSync(fd);
  fs.writeFileSync(path.join(data, 'surum.txt'), '1.0.25');
}

// The time one ping takes, in ms (Infinity when it gets no answer within `limit`).
async function pingMs(port, limit = 5000) {
  const t0 = performance.now();
  const answer = await rawRequest(port, 'GET /__ok_ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n', limit);
  return answer.endsWith('lavora-1.0.24') ? performance.now() - t0 : Infinity;
}

// A client that asks for the file and then reads nothing: the server is left with a full socket.
function stalledDownload(port) {
  return new Promise((resolve) => {
    const s = net.connect(port, '127.0.0.1', () => {
      s.write('GET /buyuk.bin HTTP/1.1\r\nHost: x\r\n\r\n');
      s.once('data', () => { s.pause(); resolve(s); });
    });
    s.on('error', () => {});
  });
}

function residentKiB(pid) {
  try {
    return Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
  } catch { return NaN; }
}

for (const t of targets({ fixture: true })) {
  describe(`server under faults (${t.name})`, () => {
    let s;
    before(async () => { installTree(t.freshData()); s = await t.sunucu(); });
    after(async () => { await s?.stop(); });

    test('ranges that select nothing are 416 with the size; others only their bytes', async () => {
      const cases = [
        ['/veri.txt', 'bytes=-0', 416, 'bytes */6', null],
        ['/veri.txt', 'bytes=-0,-0', 416, 'bytes */6', null],
        ['/bos.txt', 'bytes=0-', 416, 'bytes */0', null],
        ['/bos.txt', 'bytes=-1', 416, 'bytes */0', null],
        ['/bos.txt', 'bytes=-0', 416, 'bytes */0', null],
        ['/veri.txt', 'bytes=-2', 206, 'bytes 4-5/6', 'ef'],
        ['/veri.txt', 'bytes=6-', 416, 'bytes */6', null],
        ['/buyuk.bin', `bytes=${BIG - 1}-`, 206, `bytes ${BIG - 1}-${BIG - 1}/${BIG}`, '\0'],
      ];
      for (const [p, range, status, contentRange, body] of cases) {
        const r = await fetch(s.base + p, { headers: { range } });
        const got = await r.text();
        assert.equal(r.status, status, `${p} ${range}`);
        assert.equal(r.headers.get('content-range'), contentRange, `${p} ${range}`);
        if (body !== null) assert.equal(got, body, `${p} ${range}`);
      }
      const two = await fetch(s.base + '/veri.txt', { headers: { range: 'bytes=0-0,-1' } });
      const text = await two.text();
      assert.match(text, /Content-Range: bytes 0-0\/6\r\nContent-Type: text\/plain; charset=utf-8\r\n\r\na\r\n/);
      assert.match(text, /Content-Range: bytes 5-5\/6\r\nContent-Type: text\/plain; charset=utf-8\r\n\r\nf\r\n/);
      assert.equal(Number(two.headers.get('content-length')), Buffer.byteLength(text));
    });

    test('HEAD and 304 of a large file answer with its headers only', async () => {
      const head = await rawRequest(s.port, 'HEAD /buyuk.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
      assert.match(head, new RegExp(`^HTTP/1\\.1 200 OK\r\n[^]*Content-Length: ${BIG}\r\n[^]*\r\n\r\n$`));
      const lm = (await fetch(s.base + '/buyuk.bin', { method: 'HEAD' })).headers.get('last-modified');
      const again = await rawRequest(s.port,
        `GET /buyuk.bin HTTP/1.1\r\nHost: x\r\nIf-Modified-Since: ${lm}\r\nConnection: close\r\n\r\n`);
      assert.match(again, /^HTTP\/1\.1 304 Not Modified\r\n[^]*\r\n\r\n$/);
    });

    test('six stalled downloads of a 100 MB file: pings are still answered, memory stays small', async () => {
      const clients = [];
      try {
        for (let i = 0; i < 6; i++) clients.push(await stalledDownload(s.port));
        const times = [];
        for (let i = 0; i < 10; i++) times.push(await pingMs(s.port));
        // A second start waits 800 ms for a ping before it starts a server of its own.
        assert.ok(Math.max(...times) < 800, times.map((x) => x.toFixed(0)).join(' '));
        if (!t.wine) {
          const kib = residentKiB(s.proc.pid);
          assert.ok(kib < 64 * 1024, `${kib} KiB resident`);
        }
        // A whole download still arrives complete.
        const r = await fetch(s.base + '/buyuk.bin');
        assert.equal((await r.arrayBuffer()).byteLength, BIG);
      } finally {
        for (const c of clients) c.destroy();
      }
    });
  });

  test(`a file that shrinks while it is sent ends the connection short, never padded (${t.name})`, async () => {
    const data = t.freshData();
    installTree(data);
    const s = await t.sunucu();
    try {
      const c = await stalledDownload(s.port);
      fs.truncateSync(path.join(data, 'www', 'buyuk.bin'), 1024);
      c.resume();
      let got = 0;
      c.on('data', (d) => { got += d.length; });
      await new Promise((r) => c.once('close', r));
      assert.ok(got < BIG, String(got));
      assert.ok(await pingMs(s.port) < 800);
    } finally {
      await s.stop();
    }
  });
}

// Descriptors cannot be limited for a process under Wine this way: the Linux build only.
test('descriptors run out with clients waiting: a few log lines, and the server recovers when they leave', async () => {
  const t = targets({ fixture: true })[0];
  t.freshData();
  const [cmd, args, env] = t.spawnArgs(['sunucu']);
  const proc = spawn('sh', ['-c', 'ulimit -n 24 && exec "$0" "$@"', cmd, ...args], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr += d; });
  const exited = new Promise((r) => proc.once('exit', r));
  try {
    const line = await new Promise((res) => proc.stdout.once('data', (d) => res(String(d))));
    const port = Number(/:(\d+)\//.exec(line)[1]);
    const clients = [];
    for (let i = 0; i < 40; i++) {
      const c = net.connect(port, '127.0.0.1');
      c.on('error', () => {});
      clients.push(c);
    }
    await sleep(2000);
    const during = stderr.split('\n').filter(Boolean);
    assert.ok(during.length >= 1 && during.length <= 3, during.join('\n'));
    assert.match(during[0], /^http: Accept error: .*; retrying with pauses$/);
    for (const c of clients) c.destroy();
    let ms = Infinity;
    for (let i = 0; i < 20 && ms === Infinity; i++) ms = await pingMs(port, 1000);
    assert.ok(ms < Infinity, 'no ping answer after the clients left');
    const after = stderr.split('\n').filter(Boolean);
    assert.ok(after.length <= 4, after.join('\n'));
    assert.match(after.at(-1), /^http: Accept error ended after \d+ tries; last: /);
  } finally {
    proc.kill('SIGKILL');
    await exited;
  }
});

for (const t of targets({ damaged: true })) {
  describe(`damaged embedded pack (${t.name})`, () => {
    test('the self-test fails on it by name', async () => {
      t.freshData();
      const r = await t.run(['test']);
      const lines = r.stdout.trimEnd().split('\n');
      assert.equal(lines[0], '✗ gömülü paket bozuk');
      assert.equal(r.code, 1);
      assert.match(lines.at(-1), /^HATA: \d+$/);
    });

    test('the normal start says so in its log', async () => {
      const data = t.freshData();
      const env = {
        LAVORA_TEST_TIMINGS: '100,400,50',
        PATH: t.wine ? process.env.PATH : '/nonexistent',
        WINEDLLOVERRIDES: 'mscoree,mshtml=,winebrowser.exe=d',
      };
      const r = await t.run([], { env });
      assert.equal(r.code, 0);
      const log = fs.readFileSync(path.join(data, 'baslatici.log'), 'utf8');
      assert.match(log, /sunucu: 4742[1-5] kaynak: gömülü\n.*gömülü paket bozuk: yerleşik uygulama dosyaları okunamadı\n$/);
    });
  });
}
