// Faults of the update command: cut and stalled downloads, certificates, proxies, renames that fail,
// local manifests and the configuration beside the executable.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import http from 'node:http';
import { spawn, spawnSync } from 'node:child_process';
import { targets } from '../lib/launcher.mjs';
import {
  zip, paketGirdileri, sha256, sunucu, manifest, durum, eskiKur, ayarYaz, geciciKlasor, testSertifikalari,
  BASARI, DOGRULANAMADI, KUTUSUZ,
} from '../lib/guncelle.mjs';

const PAKET = zip(paketGirdileri('yeni', { ekler: [{ name: 'www/dolgu.bin', data: Buffer.alloc(300000, 7) }] }));
const OZET = sha256(PAKET);
const ESKI = { www: 'eski tala', tirsa: 'eski tirsa', surum: null };
const YENI = { www: '<p>yeni tala</p>', tirsa: '{"isaret":"yeni"}', surum: '1.0.25' };
const halleri = (d) => { const { artik, ...rest } = durum(d); return { rest, artik }; };

// Sends the head and the first part of the package, then either closes the connection or holds it.
const yarim = (kapat) => (req, res) => {
  res.writeHead(200, { 'content-length': PAKET.length });
  res.write(PAKET.subarray(0, 1000));
  if (kapat) setTimeout(() => res.socket.destroy(), 50);
};

const [linux, ...others] = targets();
const wine = others.find((t) => t.wine);

describe('guncelle faults', () => {
  let srv;
  before(async () => { srv = await sunucu(); });
  after(async () => { await srv.close(); });

  // A fresh data folder with the old state, the server's routes, a configuration pointing at it;
  // hazirla(data) may spoil the folder before the run.
  async function calistir(t, routes, { env = {}, once = {}, url, hazirla } = {}) {
    const data = t.freshData();
    eskiKur(data, once);
    for (const k of Object.keys(srv.routes)) delete srv.routes[k];
    Object.assign(srv.routes, { '/manifest.json': manifest({ sha256: OZET }), '/paket.zip': PAKET }, routes);
    ayarYaz(data, url ?? `${srv.base}/manifest.json`);
    await hazirla?.(data);
    const r = await t.run(['guncelle'], { env: { ...KUTUSUZ, ...env } });
    return { ...r, data };
  }

  for (const t of [linux, wine].filter(Boolean)) {
    test(`a download cut off mid-body fails the verification (${t.name})`, async () => {
      const r = await calistir(t, { '/paket.zip': yarim(true) });
      assert.deepEqual([r.stdout, r.code], [DOGRULANAMADI + '\n', 1]);
      assert.deepEqual(halleri(r.data), { rest: ESKI, artik: [] });
    });

    test(`a package server that stalls runs into the time-out (${t.name})`, async () => {
      const r = await calistir(t, { '/paket.zip': yarim(false) }, { env: { LAVORA_TEST_FETCH_TIMEOUT_MS: '3000' } });
      assert.deepEqual([r.stdout, r.code], [DOGRULANAMADI + '\n', 1]);
      assert.deepEqual(halleri(r.data), { rest: ESKI, artik: [] });
    });

    test(`the proxy comes from HTTP_PROXY (${t.name})`, async () => {
      // A proxy that answers for a host name which is never looked up: the launcher must ask the proxy.
      const seen = [];
      const proxy = http.createServer((req, res) => {
        // Absolute form, the default port written out or not.
        const url = new URL(req.url).href;
        seen.push(url);
        const body = { 'http://guncelleme.test/a/manifest.json': manifest({ sha256: OZET }), 'http://guncelleme.test/a/paket.zip': PAKET }[url];
        if (body === undefined) return res.writeHead(404).end();
        res.writeHead(200, { 'content-length': Buffer.byteLength(body) }).end(body);
      });
      await new Promise((r) => proxy.listen(0, '127.0.0.1', r));
      try {
        const r = await calistir(t, {}, {
          url: 'http://guncelleme.test/a/manifest.json',
          env: { HTTP_PROXY: `http://127.0.0.1:${proxy.address().port}`, NO_PROXY: 'baska.test' },
        });
        assert.deepEqual([r.stdout, r.code], [BASARI('1.0.25') + '\n', 0]);
        assert.deepEqual(seen, ['http://guncelleme.test/a/manifest.json', 'http://guncelleme.test/a/paket.zip']);
      } finally {
        await new Promise((r) => proxy.close(r));
      }
    });
  }

  test('a stalled manifest server is reported with the time-out', async () => {
    const r = await calistir(linux, { '/manifest.json': () => {} }, { env: { LAVORA_TEST_FETCH_TIMEOUT_MS: '1000' } });
    assert.match(r.stdout, /^Güncelleme bilgisi alınamadı: zaman aşımı \(.+\)\n$/);
    assert.equal(r.code, 1);
  });

  test('loopback addresses never go through the proxy', async () => {
    const r = await calistir(linux, {}, { env: { HTTP_PROXY: 'http://127.0.0.1:1', http_proxy: 'http://127.0.0.1:1' } });
    assert.deepEqual([r.stdout, r.code], [BASARI('1.0.25') + '\n', 0]);
  });

  test('an "indirilen.zip" that cannot be created fails the verification and is cleared', async () => {
    const r = await calistir(linux, {}, {
      hazirla: (data) => fs.mkdirSync(path.join(data, 'indirilen.zip', 'icinde'), { recursive: true }),
    });
    assert.deepEqual([r.stdout, r.code], [DOGRULANAMADI + '\n', 1]);
    assert.deepEqual(halleri(r.data), { rest: ESKI, artik: [] });
  });

  test('a local manifest (file://) with a package beside it', async () => {
    const dir = geciciKlasor('lavora-yerel-');
    try {
      fs.mkdirSync(path.join(dir, 'paketler'));
      fs.writeFileSync(path.join(dir, 'paketler', 'p.zip'), PAKET);
      fs.mkdirSync(path.join(dir, 'bildirim'));
      fs.writeFileSync(path.join(dir, 'bildirim', 'manifest.json'), manifest({ paket: '../paketler/p.zip', sha256: OZET }));
      const r = await calistir(linux, {}, { url: `file://${dir}/bildirim/manifest.json` });
      assert.deepEqual([r.stdout, r.code], [BASARI('1.0.25') + '\n', 0]);
      assert.deepEqual(halleri(r.data), { rest: YENI, artik: [] });
      const missing = await calistir(linux, {}, { url: `${dir}/yok.json` });
      assert.deepEqual([missing.stdout, missing.code], [`Güncelleme bilgisi alınamadı: ${dir}/yok.json: dosya bulunamadı\n`, 1]);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test('config.json beside the executable, and the data folder\'s copy winning over it', async () => {
    const dir = geciciKlasor('lavora-exe-');
    try {
      const exe = path.join(dir, 'lavora');
      fs.copyFileSync(linux.exe, exe);
      fs.chmodSync(exe, 0o755);
      const kopya = Object.assign(Object.create(Object.getPrototypeOf(linux)), linux, { exe });
      fs.writeFileSync(path.join(dir, 'config.json'), JSON.stringify({ manifest_url: `${srv.base}/yandaki.json` }));
      const routes = { '/yandaki.json': manifest({ surum: '1.0.26', sha256: OZET }), '/veri.json': manifest({ surum: '1.0.27', sha256: OZET }) };
      const bos = (data) => fs.writeFileSync(path.join(data, 'config.json'), '{"manifest_url":""}');
      const beside = await calistir(kopya, routes, { hazirla: bos });
      assert.equal(beside.stdout, BASARI('1.0.26') + '\n');
      const both = await calistir(kopya, routes, { url: `${srv.base}/veri.json` });
      assert.equal(both.stdout, BASARI('1.0.27') + '\n');
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  describe('HTTPS', () => {
    let dir, certs, tls;
    before(async () => {
      dir = geciciKlasor('lavora-tls-');
      certs = testSertifikalari(dir);
      tls = await sunucu({ '/manifest.json': manifest({ sha256: OZET }), '/paket.zip': PAKET }, { tls: certs.tls });
    });
    after(async () => { await tls?.close(); fs.rmSync(dir, { recursive: true, force: true }); });

    test('a certificate from an untrusted root is refused', async () => {
      const r = await calistir(linux, {}, { url: `${tls.base}/manifest.json`, env: { SSL_CERT_FILE: '', SSL_CERT_DIR: '' } });
      assert.match(r.stdout, /^Güncelleme bilgisi alınamadı: sunucu sertifikası doğrulanamadı \(.+\)\n$/);
      assert.equal(r.code, 1);
      assert.deepEqual(halleri(r.data), { rest: ESKI, artik: [] });
    });

    test('with the root trusted through SSL_CERT_FILE the update goes through', async () => {
      const r = await calistir(linux, {}, { url: `${tls.base}/manifest.json`, env: { SSL_CERT_FILE: certs.ca } });
      assert.deepEqual([r.stdout, r.code], [BASARI('1.0.25') + '\n', 0]);
      assert.deepEqual(halleri(r.data), { rest: YENI, artik: [] });
    });
  });

  describe('renames that fail', () => {
    // Root passes every permission check, so an immutable folder (ext4 and the like) is what cannot
    // move, and a folder on another file system what cannot be moved into place.
    const pin = (p, on) => spawnSync('chattr', [on ? '+i' : '-i', p]).status === 0;
    const probe = geciciKlasor('lavora-chattr-');
    const canPin = pin(probe, true) && pin(probe, false);
    fs.rmSync(probe, { recursive: true, force: true });
    const canMount = spawnSync('unshare', ['-m', 'sh', '-c', 'mount -t tmpfs tmpfs /mnt']).status === 0;

    test('"www" that cannot be moved: nothing changes', { skip: !canPin && 'chattr +i is not available' }, async () => {
      let www;
      try {
        const r = await calistir(linux, {}, { hazirla: (data) => { www = path.join(data, 'www'); pin(www, true); } });
        const d = r.data;
        assert.equal(r.stdout, `Uygulama dosyaları değiştirilemedi: ${d}/www → ${d}/www.eski: Operation not permitted\n`);
        assert.equal(r.code, 1);
        assert.deepEqual(halleri(d), { rest: ESKI, artik: [] });
      } finally {
        if (www) pin(www, false);
      }
    });

    test('an extension folder that cannot be moved: the new "www" stays, the version does not change', { skip: !canPin && 'chattr +i is not available' }, async () => {
      let tirsa;
      try {
        const r = await calistir(linux, {}, { hazirla: (data) => { tirsa = path.join(path.dirname(data), 'Tirsa'); pin(tirsa, true); } });
        assert.equal(r.stdout, `Tirsa klasörü değiştirilemedi: ${tirsa} → ${tirsa}.eski: Operation not permitted\n`);
        assert.equal(r.code, 1);
        assert.deepEqual(halleri(r.data), { rest: { ...YENI, tirsa: 'eski tirsa', surum: null }, artik: [] });
      } finally {
        if (tirsa) pin(tirsa, false);
      }
    });

    test('the new "www" that cannot be moved into place: the old one comes back', { skip: !canMount && 'no private mounts here' }, async () => {
      // The staging folder on a tmpfs of a private mount namespace: its "www" cannot be renamed
      // across to the data folder, after the old "www" has already gone to the backup.
      const data = linux.freshData();
      eskiKur(data);
      for (const k of Object.keys(srv.routes)) delete srv.routes[k];
      Object.assign(srv.routes, { '/manifest.json': manifest({ sha256: OZET }), '/paket.zip': PAKET });
      ayarYaz(data, `${srv.base}/manifest.json`);
      const staging = path.join(data, '.yeni');
      fs.mkdirSync(staging);
      const r = await new Promise((resolve) => {
        const p = spawn('unshare', ['-m', 'sh', '-c', 'mount -t tmpfs tmpfs "$0" && exec "$1" guncelle', staging, linux.exe], {
          env: { ...process.env, ...KUTUSUZ, LOCALAPPDATA: linux.localAppData }, stdio: ['ignore', 'pipe', 'pipe'],
        });
        let stdout = '';
        p.stdout.on('data', (d) => { stdout += d; });
        p.on('close', (status) => resolve({ stdout, status }));
      });
      assert.equal(r.stdout, `Uygulama dosyaları değiştirilemedi: ${staging}/www → ${data}/www: Invalid cross-device link\n`);
      assert.equal(r.status, 1);
      const { rest, artik } = halleri(data);
      assert.deepEqual(rest, ESKI);
      // Only the mount point itself is left, empty, once its namespace has gone.
      assert.deepEqual(artik, ['.yeni']);
      assert.deepEqual(fs.readdirSync(staging), []);
    });
  });
});
