// Stands in for Chromium in the Linux window tests, as tests/programs/sahte_msedge.cpp does for
// Edge under Wine. Appends its arguments, as one JSON array per start, to "argumanlar.txt" in its
// --user-data-dir folder. Like Chromium it marks the profile with the SingletonLock link
// "host-pid"; a start that finds a live lock has handed its window over and ends. The running one
// ends when a file named "kapat" appears in the profile, leaving the link behind as a crashed
// browser would (the launcher must see that its process is gone).
//
//   node sahte-tarayici.mjs --app=URL --user-data-dir=PROFILE ...
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const args = process.argv.slice(2);
const profile = args.find((a) => a.startsWith('--user-data-dir='))?.slice('--user-data-dir='.length);
if (!profile) process.exit(2);
fs.mkdirSync(profile, { recursive: true });
fs.appendFileSync(path.join(profile, 'argumanlar.txt'), JSON.stringify(args) + '\n');

const lock = path.join(profile, 'SingletonLock');
const alive = (pid) => { try { process.kill(pid, 0); return true; } catch (e) { return e.code === 'EPERM'; } };
let target = null;
try { target = fs.readlinkSync(lock); } catch {}
const m = target && /^(.*)-(\d+)$/.exec(target);
if (m && m[1] === os.hostname() && alive(Number(m[2]))) process.exit(0);

fs.rmSync(lock, { force: true });
fs.symlinkSync(`${os.hostname()}-${process.pid}`, lock);
const stop = path.join(profile, 'kapat');
const end = Date.now() + 120000;  // never outlives a test run by much
const timer = setInterval(() => {
  if (!fs.existsSync(stop) && Date.now() < end) return;
  clearInterval(timer);
  fs.rmSync(stop, { force: true });
}, 20);
