// Single instance, port choice and the window's lifetime, on both builds, with a stand-in browser
// at the place the launcher looks for one: "chromium" on PATH for the Linux build
// (tests/programs/sahte-tarayici.mjs), "msedge.exe" under Program Files (x86) in the Wine prefix
// for the Windows build (tests/programs/sahte_msedge.cpp). Both record their arguments in the
// profile, hold the profile's lock like the real browsers, and end when the test drops a "kapat"
// file into the profile (the user closing the window).
//
// Short timings come from the launcher's test-only setting LAVORA_TEST_TIMINGS="tick,neverSeen,handoverWait".
import { test, describe, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import { targets, occupy } from '../lib/launcher.mjs';
import { ROOT } from '../lib/vm-load.mjs';
import { windowArgs, sleep, until, portsFree, start, ended, records, logMessages, marked, PORTS } from '../lib/pencere.mjs';

const WINE_EDGE = path.join(ROOT, 'build/wine-prefix/drive_c/Program Files (x86)/Microsoft/Edge/Application');
const NO_PORT = 'Perdix başlatılamadı: yerel bağlantı noktası (47421-47425) kullanımda.';

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

function writeScript(file, text) {
  fs.writeFileSync(file, text, { mode: 0o755 });
}

// The stand-in browser of a target, and what the launcher's environment needs around it.
function standIn(t) {
  if (t.wine) {
    const install = (bytes) => {
      fs.mkdirSync(WINE_EDGE, { recursive: true });
      fs.writeFileSync(path.join(WINE_EDGE, 'msedge.exe'), bytes);
    };
    const real = fs.readFileSync(path.join(ROOT, 'build/windows/msedge.exe'));
    install(real);
    return {
      // No host browser from Wine's own fallback.
      env: { WINEDLLOVERRIDES: 'mscoree,mshtml=,winebrowser.exe=d' },
      // The profile as the Windows build names it.
      profileArg(profile) {
        const rel = path.relative(path.join(ROOT, 'build/wine-prefix/drive_c'), profile);
        return 'C:\\' + rel.split(path.sep).join('\\');
      },
      broken() { install('bir program değil\n'); return { restore: () => install(real), opened: () => null }; },
      remove() {
        fs.rmSync(path.join(WINE_EDGE, '..', '..'), { recursive: true, force: true });
      },
    };
  }
  const bin = tempDir('lavora-bin-');
  writeScript(path.join(bin, 'chromium'),
    `#!/bin/sh\nexec '${process.execPath}' '${path.join(ROOT, 'tests/programs/sahte-tarayici.mjs')}' "$@"\n`);
  const runtime = tempDir('lavora-run-');
  const env = { PATH: bin, XDG_RUNTIME_DIR: runtime, DISPLAY: '', WAYLAND_DISPLAY: '' };
  return {
    env,
    profileArg: (profile) => profile,
    // A "chromium" that cannot be executed, and an xdg-open that notes what it was asked to open.
    broken() {
      const other = tempDir('lavora-bin-');
      writeScript(path.join(other, 'chromium'), 'bozuk\0\x7f\n');
      writeScript(path.join(other, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$@" > '${other}/acilan.txt'\n`);
      const saved = env.PATH;
      env.PATH = other;
      return {
        restore: () => { env.PATH = saved; fs.rmSync(other, { recursive: true, force: true }); },
        opened: () => { try { return fs.readFileSync(path.join(other, 'acilan.txt'), 'utf8'); } catch { return ''; } },
      };
    },
    remove() {
      fs.rmSync(bin, { recursive: true, force: true });
      fs.rmSync(runtime, { recursive: true, force: true });
    },
  };
}

// The user closes the window, once the browser has taken its profile and a launcher ticking
// every 200 ms has had time to notice. The stand-in removes the file as it ends; waiting for that
// keeps a stand-in from lingering into the next case, which uses the same profile folder.
async function closeWindow(profile) {
  await until('browser on the profile', () => marked(profile));
  await sleep(600);
  const stop = path.join(profile, 'kapat');
  fs.writeFileSync(stop, '');
  await until('the browser to end', () => !fs.existsSync(stop));
}
// After a failure: a stand-in that may still run ends too.
function cleanUp(run, profile) {
  run.kill();
  try { fs.writeFileSync(path.join(profile, 'kapat'), ''); } catch {}
}

for (const t of targets()) {
  describe(`single instance and window (${t.name})`, () => {
    let browser;
    let data, profile;
    before(() => { browser = standIn(t); });
    after(() => browser.remove());
    beforeEach(async () => {
      await portsFree();
      data = t.freshData();
      profile = path.join(data, 'Profil');
    });
    const env = (timings) => ({ ...browser.env, LAVORA_TEST_TIMINGS: timings });

    test('a second start hands over within its first ping; the first ends after the window closes', async () => {
      const first = start(t, ['tala'], env('200,1500,50'));
      try {
        await until('window of the first start', () => records(profile).length === 1);
        // A miss of the first ping would cost the second start a minute.
        const second = await ended(start(t, [], env('200,1500,60000')), 30000);
        assert.equal(second.code, 0);
        const [a, b] = await until('window of the second start', () => records(profile).length === 2 && records(profile));
        const profileArg = browser.profileArg(profile);
        assert.deepEqual(a, windowArgs('http://127.0.0.1:47421/tala/yukle.html', profileArg));
        assert.deepEqual(b, windowArgs('http://127.0.0.1:47421/', profileArg));
        assert.deepEqual(logMessages(data), ['sunucu: 47421 kaynak: gömülü'], 'no second server');

        // The window has been seen, so the never-seen limit (1.5 s) no longer ends the first start.
        await sleep(3000);
        assert.equal(first.running, true);
        await closeWindow(profile);
        const r = await ended(first, 30000);
        assert.equal(r.code, 0);
      } finally {
        cleanUp(first, profile);
      }
    });

    test('another program on 47421: the launcher serves on 47422, and a second start finds it there', async () => {
      const other = await occupy(47421);
      const first = start(t, ['vemo'], env('200,30000,50'));
      try {
        await until('window of the first start', () => records(profile).length === 1);
        assert.deepEqual(logMessages(data), ['sunucu: 47422 kaynak: gömülü']);
        // The mutex is taken, so twenty pings of 47421 50 ms apart come first; then the scan finds 47422.
        const second = await ended(start(t, ['tala'], env('200,30000,50')), 60000);
        assert.equal(second.code, 0);
        assert.ok(second.ms >= 20 * 50, `${second.ms} ms`);
        const [a, b] = await until('window of the second start', () => records(profile).length === 2 && records(profile));
        assert.equal(a[0], '--app=http://127.0.0.1:47422/vemo/yukle.html');
        assert.equal(b[0], '--app=http://127.0.0.1:47422/tala/yukle.html');
        assert.equal(logMessages(data).length, 1);
        await closeWindow(profile);
        assert.equal((await ended(first, 30000)).code, 0);
      } finally {
        cleanUp(first, profile);
        await other.close();
      }
    });

    test('what answers on 47421 decides: a launcher of any version is handed over to, another program is not', async () => {
      for (const [body, want] of [['lavora-1.0.24', 47421], ['lavora-0.9.1\n', 47421], ['merhaba', 47422], ['', 47422]]) {
        await portsFree();
        data = t.freshData();
        profile = path.join(data, 'Profil');
        const srv = http.createServer((req, res) => { res.writeHead(200, { 'Content-Type': 'text/plain' }); res.end(body); });
        await new Promise((r) => srv.listen(47421, '127.0.0.1', r));
        // A server-only process holds no mutex either: the scan finds it.
        const run = start(t, [], env('200,30000,60000'));
        try {
          const [a] = await until('window', () => records(profile)[0] && records(profile));
          assert.equal(a[0], `--app=http://127.0.0.1:${want}/`, JSON.stringify(body));
          assert.deepEqual(logMessages(data), want === 47421 ? [] : ['sunucu: 47422 kaynak: gömülü']);
          await closeWindow(profile);
          assert.equal((await ended(run, 30000)).code, 0);
        } finally {
          cleanUp(run, profile);
          srv.closeAllConnections();
          await new Promise((r) => srv.close(r));
        }
      }
    });

    test('a server-only process on 47421 and no launcher: the normal start hands over to it', async () => {
      const s = await t.sunucu();
      const run = start(t, ['vemo'], env('200,30000,60000'));
      try {
        assert.equal(s.port, 47421);
        const [a] = await until('window', () => records(profile)[0] && records(profile));
        assert.equal(a[0], '--app=http://127.0.0.1:47421/vemo/yukle.html');
        assert.equal((await ended(run, 30000)).code, 0);
        assert.deepEqual(logMessages(data), []);
        await closeWindow(profile);
      } finally {
        cleanUp(run, profile);
        await s.stop();
      }
    });

    test('with all five ports held by other programs: the message, no window, exit 0', async () => {
      const held = await Promise.all(PORTS.map((p) => occupy(p)));
      try {
        const run = start(t, [], env('200,30000,50'));
        const r = await ended(run, 60000);
        assert.equal(r.code, 0);
        // Without a desktop the Linux build writes the message on standard error; under Wine the
        // message box has no display to wait on.
        if (!t.wine) assert.equal(run.stderr, `Perdix: ${NO_PORT}\n`);
        assert.deepEqual(records(profile), []);
        assert.deepEqual(logMessages(data), []);
      } finally {
        for (const h of held) await h.close();
      }
    });

    // A browser that outlives the launcher (here one that never takes the profile, so the launcher
    // gives up on it) must not keep the launcher's port: the next start would find it silent and
    // serve on another port, another origin, where the user's stored data is not.
    test('a browser that outlives the launcher keeps neither its port nor its log open', { skip: t.wine && 'a Windows child inherits no handles' }, async () => {
      const bin = fs.mkdtempSync(path.join(os.tmpdir(), 'lavora-bin-'));
      writeScript(path.join(bin, 'chromium'), `#!/bin/sh\necho $$ > '${bin}/pid'\nexec /bin/sleep 60\n`);
      const run = start(t, ['tala'], { ...env('200,1000,50'), PATH: bin });
      let pid = 0;
      try {
        assert.equal((await ended(run, 30000)).code, 0);
        pid = Number(fs.readFileSync(path.join(bin, 'pid'), 'utf8'));
        // Beyond standard input, output and error it has nothing of the launcher's.
        const fds = fs.readdirSync(`/proc/${pid}/fd`).map(Number).sort((x, y) => x - y);
        assert.deepEqual(fds, [0, 1, 2]);
      } finally {
        run.kill();
        try { if (pid) process.kill(pid); } catch {}
        fs.rmSync(bin, { recursive: true, force: true });
      }
      // The next start serves on 47421 again.
      data = t.freshData();
      const next = start(t, [], { ...env('200,500,50'), PATH: '/nonexistent' });
      assert.equal((await ended(next, 30000)).code, 0);
      assert.deepEqual(logMessages(data), ['sunucu: 47421 kaynak: gömülü']);
    });

    test('a browser that cannot be started is logged and the default browser gets the address', async () => {
      const broken = browser.broken();
      try {
        const r = await ended(start(t, ['tala'], env('200,1500,50')), 60000);
        assert.equal(r.code, 0);
        const lines = logMessages(data);
        assert.equal(lines.length, 2, lines.join('\n'));
        assert.equal(lines[0], 'sunucu: 47421 kaynak: gömülü');
        assert.match(lines[1], /^tarayıcı açılamadı: \S/);
        if (!t.wine) {
          assert.equal(lines[1], 'tarayıcı açılamadı: Exec format error');
          assert.equal(broken.opened(), 'http://127.0.0.1:47421/tala/yukle.html\n');
        }
        // Never seen in use: the server stops after the never-seen limit.
        assert.ok(r.ms >= 1500, `${r.ms} ms`);
      } finally {
        broken.restore();
      }
    });
  });
}
