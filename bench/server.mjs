// Benchmark of the loopback server: requests per second of "lavora sunucu" serving a 2 KB and a
// 1 MB file of an installed tree and the embedded home page to 50 concurrent connections (wrk),
// next to nginx serving the same bytes in the same run; peak memory and ping times while 50
// connections download a 100 MB file; and the time from process start to the first ping answer.
//   node bench/server.mjs [seconds per run, default 8]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import net from 'node:net';
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const LAVORA = path.join(ROOT, 'build/linux/lavora');
const SECONDS = Number(process.argv[2] || 8);
for (const tool of ['wrk', 'nginx']) {
  if (spawnSync('sh', ['-c', `command -v ${tool} || test -x /usr/sbin/${tool}`]).status !== 0) {
    console.error(`${tool} eksik: apt-get install wrk nginx-light`);
    process.exit(2);
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lavora-bench-'));
const data = path.join(work, 'Perdix', 'Lavora');
const www = path.join(data, 'www');
fs.mkdirSync(path.join(www, 'tala'), { recursive: true });
fs.mkdirSync(path.join(www, 'vemo'), { recursive: true });
fs.writeFileSync(path.join(www, 'tala/index.html'), '<!doctype html>tala');
fs.writeFileSync(path.join(www, 'vemo/index.html'), '<!doctype html>vemo');
fs.writeFileSync(path.join(www, 'kucuk.html'), '<!doctype html>' + 'x'.repeat(2048 - 15));
fs.writeFileSync(path.join(www, 'buyuk.bin'), Buffer.alloc(1024 * 1024, 7));
fs.writeFileSync(path.join(www, 'dev.bin'), Buffer.alloc(100 * 1024 * 1024, 3));
// nginx's workers run as another user: they must be able to read the tree.
for (let d = www; d !== os.tmpdir(); d = path.dirname(d)) fs.chmodSync(d, 0o755);
// A newer version makes the launcher serve this folder, the same files nginx serves.
fs.writeFileSync(path.join(data, 'surum.txt'), '9.9.9');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const connectable = (port) => new Promise((res) => {
  const s = net.connect(port, '127.0.0.1');
  s.once('connect', () => { s.destroy(); res(true); });
  s.once('error', () => res(false));
});

function peakKiB(pid) {
  try {
    return Number(/VmHWM:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
  } catch { return NaN; }
}

function wrkResult(stdout) {
  const rps = /Requests\/sec:\s+([\d.]+)/.exec(stdout);
  const errors = /Non-2xx or 3xx responses: (\d+)|Socket errors: (.*)/.exec(stdout);
  return { rps: rps ? Number(rps[1]) : NaN, note: errors ? errors[0] : '' };
}

function wrk(url) {
  return wrkResult(spawnSync('wrk', ['-t2', '-c50', `-d${SECONDS}s`, url], { encoding: 'utf8' }).stdout);
}

// One ping's time in ms over a fresh connection, as a second launcher would send it.
function pingOnce(port) {
  return new Promise((resolve) => {
    const t0 = process.hrtime.bigint();
    const s = net.connect(port, '127.0.0.1', () => s.write('GET /__ok_ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n'));
    let got = '';
    s.on('data', (d) => { got += d; });
    s.on('close', () => resolve(got.includes('lavora-') ? Number(process.hrtime.bigint() - t0) / 1e6 : Infinity));
    s.on('error', () => {});
  });
}

// 50 connections downloading a 100 MB file for a while; meanwhile pings every 20 ms (lavora only).
// Returns the server's peak resident memory in KiB over that time and the ping times' 99th percentile.
async function download50(port, pids, withPings) {
  const w = spawn('wrk', ['-t2', '-c50', `-d${SECONDS}s`, '--timeout', '60s', `http://127.0.0.1:${port}/dev.bin`], { stdio: 'ignore' });
  const done = once(w, 'exit');
  let running = true;
  done.then(() => { running = false; });
  const times = [];
  let peak = 0;
  while (running) {
    if (withPings) times.push(await pingOnce(port));
    peak = Math.max(peak, pids().reduce((n, p) => n + (rssKiB(p) || 0), 0));
    await sleep(20);
  }
  times.sort((a, b) => a - b);
  return { peak, p99: times.length ? times[Math.min(times.length - 1, Math.floor(times.length * 0.99))] : NaN, pings: times.length };
}

function rssKiB(pid) {
  try {
    return Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
  } catch { return NaN; }
}

// Time from spawn to the first answer of the ping route, over a few starts.
async function startupMs() {
  const times = [];
  for (let i = 0; i < 5; i++) {
    const t0 = process.hrtime.bigint();
    const p = spawn(LAVORA, ['sunucu'], { env: { ...process.env, LOCALAPPDATA: work }, stdio: 'ignore' });
    let port = 0;
    while (!port) {
      for (const cand of [47421, 47422, 47423, 47424, 47425]) {
        try {
          const r = await fetch(`http://127.0.0.1:${cand}/__ok_ping`);
          if ((await r.text()).startsWith('lavora-')) { port = cand; break; }
        } catch {}
      }
    }
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
    p.kill('SIGKILL');
    await new Promise((r) => p.once('exit', r));
    await sleep(200);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const results = [];
const lavora = spawn(LAVORA, ['sunucu'], { env: { ...process.env, LOCALAPPDATA: work }, stdio: ['ignore', 'pipe', 'inherit'] });
const line = await new Promise((res) => lavora.stdout.once('data', (d) => res(String(d))));
const lport = Number(/:(\d+)\//.exec(line)[1]);

const nport = 18089;
const conf = path.join(work, 'nginx.conf');
fs.writeFileSync(conf, `worker_processes auto; daemon off; pid ${work}/nginx.pid; error_log ${work}/nginx.err;
events { worker_connections 1024; }
http { access_log off; sendfile on; tcp_nopush on; keepalive_requests 1000000;
  types { text/html html; application/octet-stream bin; text/javascript mjs; }
  server { listen 127.0.0.1:${nport}; root ${www}; } }
`);
const nginx = spawn(fs.existsSync('/usr/sbin/nginx') ? '/usr/sbin/nginx' : 'nginx', ['-c', conf, '-p', work], { stdio: 'inherit' });
while (!(await connectable(nport))) await sleep(50);

for (const [label, file] of [['2 KB', 'kucuk.html'], ['1 MB', 'buyuk.bin']]) {
  const l = wrk(`http://127.0.0.1:${lport}/${file}`);
  const n = wrk(`http://127.0.0.1:${nport}/${file}`);
  results.push({ label, l, n });
}
const lavoraPeak = peakKiB(lavora.pid);
const nginxPids = () => spawnSync('pgrep', ['-f', conf], { encoding: 'utf8' }).stdout.trim().split('\n').filter(Boolean);
const lavoraDownloads = await download50(lport, () => [lavora.pid], true);
const nginxDownloads = await download50(nport, nginxPids, false);

// The same launcher serving from its embedded tree (the state before any update is installed).
const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'lavora-bench-gomulu-'));
lavora.kill('SIGKILL');
await new Promise((r) => lavora.once('exit', r));
const embedded = spawn(LAVORA, ['sunucu'], { env: { ...process.env, LOCALAPPDATA: bare }, stdio: ['ignore', 'pipe', 'inherit'] });
const eport = Number(/:(\d+)\//.exec(String(await new Promise((res) => embedded.stdout.once('data', res))))[1]);
const embeddedRows = [];
for (const [label, p, copy] of [['gömülü index.html', '/', 'ana.html'], ['gömülü pdf.worker', '/tala/lib/pdfjs/pdf.worker.min.mjs', 'worker.mjs']]) {
  const bytes = Buffer.from(await (await fetch(`http://127.0.0.1:${eport}${p}`)).arrayBuffer());
  // nginx serves the same bytes from its folder.
  fs.writeFileSync(path.join(www, copy), bytes);
  embeddedRows.push({
    label: `${label} (${(bytes.length / 1024).toFixed(0)} KB)`,
    r: wrk(`http://127.0.0.1:${eport}${p}`),
    n: wrk(`http://127.0.0.1:${nport}/${copy}`),
  });
}
const embeddedPeak = peakKiB(embedded.pid);
embedded.kill('SIGKILL');
fs.rmSync(bare, { recursive: true, force: true });
const nginxPeak = nginxPids().reduce((s, p) => s + (peakKiB(p) || 0), 0);
nginx.kill('SIGQUIT');
await sleep(300);
const start = await startupMs();

console.log(`lavora sunucu vs nginx, 50 bağlantı, ${SECONDS} s, ${os.cpus().length} çekirdek`);
console.log('dosya    lavora istek/s   nginx istek/s');
for (const r of results) {
  console.log(`${r.label.padEnd(8)} ${r.l.rps.toFixed(0).padStart(14)} ${r.n.rps.toFixed(0).padStart(15)}  ${r.l.note} ${r.n.note}`.trimEnd());
}
for (const e of embeddedRows) {
  console.log(`${e.label}: lavora ${e.r.rps.toFixed(0)} istek/s, nginx ${e.n.rps.toFixed(0)} istek/s ${e.r.note} ${e.n.note}`.trimEnd());
}
console.log(`50 bağlantı 100 MB indirirken en yüksek bellek: lavora ${(lavoraDownloads.peak / 1024).toFixed(1)} MiB, ` +
  `nginx (tüm süreçler) ${(nginxDownloads.peak / 1024).toFixed(1)} MiB`);
console.log(`bu sırada ping (p99): lavora ${lavoraDownloads.p99.toFixed(1)} ms (${lavoraDownloads.pings} ping)`);
console.log(`en yüksek bellek (gömülü ağaç): lavora ${(embeddedPeak / 1024).toFixed(1)} MiB`);
console.log(`en yüksek bellek (disk ağacı): lavora ${(lavoraPeak / 1024).toFixed(1)} MiB, nginx (tüm süreçler) ${(nginxPeak / 1024).toFixed(1)} MiB`);
console.log(`başlangıçtan ilk ping yanıtına: ${start.toFixed(1)} ms (5 başlangıcın ortancası)`);
fs.rmSync(work, { recursive: true, force: true });
