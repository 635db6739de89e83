// Helpers of the window and hand-over tests: a normal start that is watched while it runs, the
// arguments a stand-in browser recorded, and the launcher's log lines.
import fs from 'node:fs';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { waitPortFree } from './launcher.mjs';

export const PORTS = [47421, 47422, 47423, 47424, 47425];

// The thirteen arguments of the application window.
export function windowArgs(url, profileArg) {
  return [
    `--app=${url}`, `--user-data-dir=${profileArg}`, '--no-first-run', '--no-default-browser-check',
    '--disable-sync', '--lang=tr', '--disable-extensions', '--disable-background-networking',
    '--disable-component-update', '--disable-default-apps', '--no-pings',
    '--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping', '--window-size=1300,880',
  ];
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function until(what, fn, ms = 60000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`no ${what} within ${ms} ms`);
    await sleep(50);
  }
}

// The table's ports, free once the previous test's launcher has gone. One still held after that
// belongs to a program outside the test (a Lavora left open, another test run): that is said at
// once, since every start would then hand over to it or serve on another port.
export async function portsFree(ms = 10000) {
  for (const p of PORTS) {
    await waitPortFree(p, ms).catch(() => {
      throw new Error(`port ${p} is held by another program (a running Lavora?): ` +
        "run the suite in a private network namespace, unshare -n sh -c 'ip link set lo up && node --test ...'");
    });
  }
}

// Starts the launcher and watches it: `running` until it exits, `exited` resolves to
// { code, ms } (ms since the start). The end of the process counts, not of its output, which the
// browser it started may still hold.
export function start(t, args, env) {
  const [cmd, a, e] = t.spawnArgs(args);
  const t0 = Date.now();
  const proc = spawn(cmd, a, { env: { ...e, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr += d; });
  proc.stdout.resume();
  const run = {
    running: true,
    started: t0,
    get stderr() { return stderr; },
    exited: new Promise((res) => proc.once('exit', (code) => { run.running = false; res({ code, ms: Date.now() - t0 }); })),
    kill() { if (run.running) proc.kill('SIGKILL'); },
  };
  return run;
}

// Ends the run within `ms` or fails (and kills it).
export async function ended(run, ms = 60000) {
  let timer;
  const r = await Promise.race([run.exited, new Promise((res) => { timer = setTimeout(() => res(null), ms); })]);
  clearTimeout(timer);
  if (!r) { run.kill(); throw new Error(`the launcher did not end within ${ms} ms`); }
  return r;
}

// The argument lists the stand-in browser recorded in the profile, one per start.
export function records(profile) {
  try {
    return fs.readFileSync(path.join(profile, 'argumanlar.txt'), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
  } catch { return []; }
}

// The messages of the log's lines, without the "[pid] date time " prefix.
export function logMessages(data) {
  let text = '';
  try { text = fs.readFileSync(path.join(data, 'baslatici.log'), 'utf8'); } catch {}
  return text.split('\n').filter(Boolean).map((l) => l.replace(/^\[\d+\] \S+ \S+ /, ''));
}

// Whether a browser has marked the profile as its own: Chromium's SingletonLock link on Linux,
// the lock file on Windows (the stand-ins make the same marks).
export function marked(profile) {
  return ['SingletonLock', 'lockfile'].some((f) => {
    try { fs.lstatSync(path.join(profile, f)); return true; } catch { return false; }
  });
}
