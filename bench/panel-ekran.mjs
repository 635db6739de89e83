// Panel screens of a large school in Chromium against the launcher: 150 teachers × 20 documents,
// 300 school events, 500 tasks. Targets: dashboard, calendar and matrix each drawn in < 150 ms;
// one matrix click (save and redraw) < 100 ms.
// Run by hand: unshare -n sh -c 'ip link set lo up && node bench/panel-ekran.mjs'
import fs from 'node:fs';
import { LAUNCHER, startLauncher, startBrowser } from '../tests/lib/browser.mjs';

function kayit() {
  const ogretmen = Array.from({ length: 150 }, (_, i) => ({ ad: `Öğretmen ${i + 1}`, brans: '', statu: 'Kadrolu', tel: '' }));
  const evrak = Array.from({ length: 20 }, (_, i) => `Evrak ${i + 1}`);
  const teslim = {};
  ogretmen.forEach((t, i) => evrak.forEach((e, j) => { if ((i + j) % 3) teslim[`${t.ad}|${e}`] = (i + j) % 5 ? 'ok' : 'no'; }));
  const gun = (i) => `2026-${String(9 + (i % 4)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`;
  const ozel = Array.from({ length: 300 }, (_, i) => ({ ad: `Okul etkinliği ${i}`, bas: gun(i), bit: '', alan: 'ozel', sorumlu: '', done: false }));
  const gorev = Array.from({ length: 500 }, (_, i) => ({ id: `u${i}`, alan: ['sinav', 'evrak', 'nobet', 'isg'][i % 4], ad: `Görev ${i}`, donem: 'Eylül', mevzuat: 'Okul kaydı', kim: '', son: gun(i), done: i % 7 === 0 }));
  return { profil: { okul: 'Büyük Anadolu Lisesi' }, ogretmen, evrak, teslim, ozel, gorev };
}

if (!fs.existsSync(LAUNCHER)) { console.log('launcher not built: run bash scripts/build.sh'); process.exit(0); }
const s = await startLauncher();
const b = await startBrowser();
try {
  const page = await b.context.newPage();
  await page.goto(s.url + 'vemo/gizlilik.html');
  await page.evaluate((v) => { localStorage.clear(); localStorage.setItem('vemo_v1', v); }, JSON.stringify(kayit()));
  await page.goto(s.url + 'vemo/');
  await page.waitForSelector('#work h2');
  const sonuc = await page.evaluate(() => {
    const olc = (n, f) => {
      const t = [];
      for (let i = 0; i < n; i++) { const t0 = performance.now(); f(); document.body.offsetHeight; t.push(performance.now() - t0); }
      t.sort((a, b) => a - b);
      // Best and median: on a shared machine the worst run mostly measures the neighbours.
      return `best ${t[0].toFixed(1)} ms, median ${t[n >> 1].toFixed(1)} ms`;
    };
    const r = {};
    for (const k of ['dash', 'takvim', 'matris']) r[`${k} drawn (target < 150 ms)`] = olc(9, () => go(k));
    go('matris');
    r['one matrix click, save and redraw (target < 100 ms)'] = olc(9, () => document.querySelector('button[data-k="Öğretmen 1|Evrak 1"]').click());
    return r;
  });
  for (const [k, v] of Object.entries(sonuc)) console.log(`${k}: ${v}`);
} finally {
  await b.close();
  await s.stop();
}
