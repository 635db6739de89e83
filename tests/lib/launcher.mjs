// Runs the built launchers for the server and command tests: the Linux build natively and the
// Windows build under Wine, with the same test code for both.
//
//   for (const t of targets()) { const dir = t.freshData(); const s = await t.sunucu(); ... await s.stop(); }
import fs from 'node:fs';
import os from 'node:os';
import net from 'node:net';
import path from 'node:path';
import { spawn, spawnSync } from 'node:child_process';
import { ROOT } from './vm-load.mjs';

const hasWine = spawnSync('sh', ['-c', 'command -v wine'], { stdio: 'ignore' }).status === 0;

// One private Wine prefix for the test run, kept under build/ so that later runs skip its slow set-up.
const WINEPREFIX = path.join(ROOT, 'build', 'wine-prefix');
const wineEnv = { WINEPREFIX, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=' };

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Wine sets LOCALAPPDATA from its own profile, so the Windows build's data folder lives in the prefix.
function wineLocalAppData() {
  const users = path.join(WINEPREFIX, 'drive_c', 'users');
  const name = fs.readdirSync(users).find((u) => u !== 'Public' && fs.existsSync(path.join(users, u, 'AppData', 'Local')));
  return path.join(users, name, 'AppData', 'Local');
}

function ensurePrefix() {
  if (fs.existsSync(path.join(WINEPREFIX, 'system.reg'))) return;
  fs.mkdirSync(WINEPREFIX, { recursive: true });
  spawnSync('wineboot', ['-i'], { env: { ...process.env, ...wineEnv }, stdio: 'ignore', timeout: 180000 });
  spawnSync('wineserver', ['-w'], { env: { ...process.env, ...wineEnv }, stdio: 'ignore', timeout: 60000 });
}

class Target {
  constructor(name, exe, wine) {
    this.name = name;
    this.exe = exe;
    this.wine = wine;
    this.localAppData = wine ? null : tempDir('lavora-data-');
  }
  // The data folder (LOCALAPPDATA/Perdix/Lavora), emptied.
  freshData() {
    const base = this.wine ? wineLocalAppData() : this.localAppData;
    const dir = path.join(base, 'Perdix', 'Lavora');
    fs.rmSync(path.join(base, 'Perdix'), { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
    return dir;
  }
  spawnArgs(args) {
    if (this.wine) return ['wine', [this.exe, ...args], { ...process.env, ...wineEnv }];
    return [this.exe, args, { ...process.env, LOCALAPPDATA: this.localAppData }];
  }
  // Runs a command to its end: { code, stdout, stderr }.
  run(args, { env = {}, timeout = 60000 } = {}) {
    const [cmd, a, e] = this.spawnArgs(args);
    return new Promise((resolve, reject) => {
      const p = spawn(cmd, a, { env: { ...e, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
      let stdout = '', stderr = '';
      p.stdout.on('data', (d) => { stdout += d; });
      p.stderr.on('data', (d) => { stderr += d; });
      const timer = setTimeout(() => { p.kill('SIGKILL'); reject(new Error(`${this.name} ${args.join(' ')}: no end within ${timeout} ms`)); }, timeout);
      p.on('close', (code) => { clearTimeout(timer); resolve({ code, stdout, stderr }); });
    });
  }
  // Starts "sunucu" and resolves once the address line is out.
  sunucu({ env = {} } = {}) {
    const [cmd, a, e] = this.spawnArgs(['sunucu']);
    const proc = spawn(cmd, a, { env: { ...e, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
    const exited = new Promise((res) => proc.once('exit', (code) => res(code)));
    return new Promise((resolve, reject) => {
      let out = '';
      const timer = setTimeout(() => { proc.kill('SIGKILL'); reject(new Error(`${this.name} sunucu printed no address`)); }, 60000);
      proc.stdout.on('data', (d) => {
        out += d;
        const m = /^http:\/\/127\.0\.0\.1:(\d+)\/\n/.exec(out);
        if (!m) return;
        clearTimeout(timer);
        resolve({
          port: Number(m[1]),
          base: `http://127.0.0.1:${m[1]}`,
          line: out,
          proc,
          exited,
          async stop() {
            if (proc.exitCode === null && proc.signalCode === null) proc.kill('SIGKILL');
            await exited;
            // Under Wine the server is a child of the wine loader: make sure the port is free again.
            await waitPortFree(Number(m[1]));
          },
        });
      });
      exited.then((code) => { clearTimeout(timer); reject(new Error(`${this.name} sunucu ended (${code}) without an address`)); });
    });
  }
}

export async function waitPortFree(port, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const busy = await new Promise((res) => {
      const s = net.connect(port, '127.0.0.1');
      s.once('connect', () => { s.destroy(); res(true); });
      s.once('error', () => res(false));
    });
    if (!busy) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`port ${port} still busy`);
}

// The launchers to test: the Linux build, and the Windows build when Wine is installed.
// fixture: the launchers whose embedded tree is tests/fixtures/selftest-www; damaged: the launchers
// whose embedded pack cannot be read.
export function targets({ fixture = false, damaged = false } = {}) {
  const name = damaged ? 'lavora-bozuk' : fixture ? 'lavora-fixture' : null;
  const out = [new Target('linux', path.join(ROOT, 'build/linux', name ?? 'lavora'), false)];
  const winExe = path.join(ROOT, 'build/windows', name ? `${name}.exe` : 'Lavora.exe');
  if (hasWine && fs.existsSync(winExe)) {
    ensurePrefix();
    out.push(new Target('wine', winExe, true));
  }
  return out;
}

// Sends raw bytes and collects whatever comes back until the server closes or `ms` pass.
export function rawRequest(port, bytes, ms = 3000) {
  return new Promise((resolve) => {
    const s = net.connect(port, '127.0.0.1');
    const chunks = [];
    const done = () => { clearTimeout(timer); s.destroy(); resolve(Buffer.concat(chunks).toString('latin1')); };
    const timer = setTimeout(done, ms);
    s.on('connect', () => s.write(bytes));
    s.on('data', (d) => chunks.push(d));
    s.on('close', done);
    s.on('error', done);
  });
}

// Holds a loopback port the way another program would.
export function occupy(port) {
  return new Promise((resolve, reject) => {
    const srv = net.createServer((c) => c.destroy());
    srv.once('error', reject);
    srv.listen(port, '127.0.0.1', () => resolve({ close: () => new Promise((r) => srv.close(r)) }));
  });
}
