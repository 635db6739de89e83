// The Linux build with a real browser: Debian's Chromium on a virtual display (Xvfb) opens the
// application window through `lavora tala`, a second start hands its window over, and the launcher
// ends by itself once the window is closed.
//
// The "chromium" the launcher finds first on PATH is a wrapper that notes its arguments and adds
// what only the test needs: --no-sandbox (Chromium refuses to run as root without it), a DevTools
// port on 127.0.0.1 through which the test looks at and closes the windows, and a resolver that
// knows no host but 127.0.0.1, so no request leaves the machine.
import { test, describe, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { targets, occupy } from '../lib/launcher.mjs';
import { windowArgs, until, portsFree, start, ended, logMessages } from '../lib/pencere.mjs';

const t = targets()[0];

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Xvfb picks a free display number itself and writes it to the descriptor given.
function startXvfb() {
  const proc = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('Xvfb named no display')), 20000);
    proc.stdio[3].on('data', (d) => {
      out += d;
      if (!out.includes('\n')) return;
      clearTimeout(timer);
      resolve({ display: `:${out.trim()}`, stop: () => new Promise((r) => { proc.once('exit', r); proc.kill(); }) });
    });
    proc.once('exit', () => reject(new Error('Xvfb ended')));
  });
}

// The browser's windows as DevTools lists them: [{ id, url, title }].
async function windows(profile) {
  let port;
  try { port = fs.readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0]; } catch { return []; }
  try {
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    return list.filter((w) => w.type === 'page');
  } catch { return []; }
}

async function closeAll(profile) {
  const port = fs.readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0];
  for (const w of await windows(profile)) await fetch(`http://127.0.0.1:${port}/json/close/${w.id}`).catch(() => {});
}

// Chromium's SingletonLock: "host-pid" of the browser process that holds the profile.
function lockHolder(profile) {
  try {
    const m = /^(.*)-(\d+)$/.exec(fs.readlinkSync(path.join(profile, 'SingletonLock')));
    return m && m[1] === os.hostname() ? Number(m[2]) : null;
  } catch { return null; }
}

const alive = (pid) => { try { process.kill(pid, 0); return true; } catch { return false; } };

describe('application window in Chromium (linux)', () => {
  let x, bin, data, profile;
  const calls = () => fs.readdirSync(bin).filter((f) => f.startsWith('args-')).sort()
    .map((f) => fs.readFileSync(path.join(bin, f), 'utf8').split('\n').slice(0, -1));

  before(async () => {
    x = await startXvfb();
    bin = tempDir('lavora-chromium-bin-');
    // Numbered by start time, so that the calls list in order.
    fs.writeFileSync(path.join(bin, 'chromium'), [
      '#!/bin/sh',
      `printf '%s\\n' "$@" > "${bin}/args-$(date +%s%N)-$$"`,
      'exec /usr/bin/chromium --no-sandbox --remote-debugging-port=0 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1" "$@"',
      '',
    ].join('\n'), { mode: 0o755 });
  });
  after(async () => {
    await x?.stop();
    fs.rmSync(bin, { recursive: true, force: true });
  });
  beforeEach(async () => {
    await portsFree();
    for (const f of fs.readdirSync(bin)) if (f.startsWith('args-')) fs.rmSync(path.join(bin, f));
    data = t.freshData();
    profile = path.join(data, 'Profil');
  });
  // Without XDG_RUNTIME_DIR the single-instance lock lives in the data folder (the stand-in
  // browser tests give it a runtime folder).
  const env = (timings) => ({
    PATH: `${bin}:/usr/bin:/bin`, DISPLAY: x.display, XDG_RUNTIME_DIR: '', LAVORA_TEST_TIMINGS: timings,
  });

  test('`lavora tala` shows the teacher\'s app in an app window on its own profile and ends after the window closes', async () => {
    const first = start(t, ['tala'], env('500,10000,50'));
    let browserPid = null;
    try {
      const [w] = await until('the window', async () => {
        const ws = await windows(profile);
        return ws.length === 1 && ws[0].title === 'Kivra' && ws;
      });
      assert.equal(w.url, 'http://127.0.0.1:47421/tala/yukle.html');
      assert.deepEqual(calls(), [windowArgs(w.url, profile)]);
      assert.deepEqual(logMessages(data), ['sunucu: 47421 kaynak: gömülü']);
      // The browser runs on the launcher's profile, with the seeded download preference.
      browserPid = lockHolder(profile);
      assert.ok(browserPid && alive(browserPid), 'SingletonLock of a live browser');
      assert.match(fs.readFileSync(`/proc/${browserPid}/cmdline`, 'utf8'), new RegExp(`--user-data-dir=${profile}\0`));
      const prefs = JSON.parse(fs.readFileSync(path.join(profile, 'Default', 'Preferences'), 'utf8'));
      assert.equal(prefs.download.prompt_for_download, true);

      // A second start: its first ping is answered (a miss would cost it a minute), its window
      // joins the running browser, and it serves nothing itself.
      const second = await ended(start(t, [], env('500,10000,60000')), 30000);
      assert.equal(second.code, 0);
      const both = await until('the second window', async () => {
        const ws = await windows(profile);
        return ws.length === 2 && ws.some((v) => v.url === 'http://127.0.0.1:47421/') && ws;
      });
      assert.ok(both.some((v) => v.url === 'http://127.0.0.1:47421/tala/yukle.html'));
      assert.deepEqual(logMessages(data), ['sunucu: 47421 kaynak: gömülü']);
      assert.equal(lockHolder(profile), browserPid, 'the same browser process');

      // Past the never-seen limit (10 s) the first start still serves, since it has seen the browser.
      await until('the never-seen limit to pass', () => first.running && Date.now() - first.started > 11000, 30000);
      await closeAll(profile);
      const r = await ended(first, 30000);
      assert.equal(r.code, 0);
      // Chromium drops its profile lock before its process has finished shutting down; on a busy
      // machine that tail can outlast the launcher's last look by a moment.
      await until('the browser to end', () => !alive(browserPid), 10000);
    } finally {
      first.kill();
      if (browserPid && alive(browserPid)) process.kill(browserPid, 'SIGKILL');
    }
  });

  test('another program on 47421: the window is served from 47422, and a second start finds it there', async () => {
    const other = await occupy(47421);
    const first = start(t, ['vemo'], env('500,30000,50'));
    let browserPid = null;
    try {
      await until('the window', async () => {
        const ws = await windows(profile);
        return ws.length === 1 && ws[0].url === 'http://127.0.0.1:47422/vemo/yukle.html' && ws[0].title === 'Dorak Paneli';
      });
      browserPid = lockHolder(profile);
      // The lock is taken, so twenty pings of 47421 50 ms apart come first; then the scan finds
      // the launcher on 47422.
      const second = await ended(start(t, ['tala'], env('500,30000,50')), 60000);
      assert.equal(second.code, 0);
      assert.ok(second.ms >= 20 * 50, `${second.ms} ms`);
      await until('the second window', async () => (await windows(profile))
        .some((v) => v.url === 'http://127.0.0.1:47422/tala/yukle.html' && v.title === 'Kivra'));
      assert.deepEqual(logMessages(data), ['sunucu: 47422 kaynak: gömülü']);
      await closeAll(profile);
      assert.equal((await ended(first, 30000)).code, 0);
    } finally {
      first.kill();
      if (browserPid && alive(browserPid)) process.kill(browserPid, 'SIGKILL');
      await other.close();
    }
  });
});
