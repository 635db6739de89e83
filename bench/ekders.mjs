// Extra-lesson timesheet benchmark: the sample school (40 sections, 110 teachers) and a big one
// (55 sections, 150 teachers), their hours from a timetable solved by the timetable core and
// their duty days from a chart built by the duty core over the same teachers. For every month
// of the school year prints the time to gather the three records, to calculate and to build
// the sheet rows, and the independent checker's findings; then the slowest month against the
// target (50 ms per month, no finding). With --sayfa, also the page in Chromium against the
// launcher: the time to calculate and draw the big school's month (target < 1 s); run it in a
// private network namespace (unshare -n) like the browser tests.
// Usage: node bench/ekders.mjs [solve seconds = 3] [--sayfa]
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, ROOT } from '../tests/lib/vm-load.mjs';
import { dpYukle } from '../tools/dp-yukle.mjs';
import { nbYukle } from '../tools/nb-yukle.mjs';
import { EK_DOSYALAR, TAKVIM_DOSYASI } from '../tools/ek-yukle.mjs';
import { puantajDenetle } from '../tests/lib/ekders-denetci.mjs';

const argv = process.argv.slice(2);
const sayfaDa = argv.includes('--sayfa');
const sure = Number(argv.find((a) => !a.startsWith('--')) ?? 3);
const { DPC } = dpYukle();
const { NBC } = nbYukle();
const { EKD, EKV } = loadScripts([...EK_DOSYALAR, 'www/inline/sayfa/araclar.js', 'www/inline/ek-ui/veri.js']);
const TAKVIM = JSON.parse(fs.readFileSync(path.join(ROOT, TAKVIM_DOSYASI), 'utf8'));
const AYLAR = ['2026-09', '2026-10', '2026-11', '2026-12', '2027-01', '2027-02', '2027-03', '2027-04', '2027-05', '2027-06'];
// Wall time and the process's own processor time: on a busy machine the second tells what the work costs.
let cpuTop = 0;
const ms = (f) => {
  const b = performance.now(), c = process.cpuUsage();
  const v = f();
  const u = process.cpuUsage(c);
  cpuTop += (u.user + u.system) / 1000;
  return [v, performance.now() - b];
};

function olc(ad, subeler, ogretmen) {
  const girdi = DPC.ornekOkul(subeler, 3, ogretmen);
  const [cozum, cozSure] = ms(() => DPC.coz(girdi, { sure }));
  const dp = JSON.stringify({ ...girdi, sonuc: cozum });
  const nb = { teachers: girdi.teachers.map((t) => ({ ad: t.ad, brans: t.brans, ders: [4, 4, 4, 4, 4] })), places: NBC.samplePlaces(8), settings: NBC.defaults() };
  nb.plan = NBC.solve(nb, { tries: 10, seed: 1 }).plan;
  const nbMetin = JSON.stringify(nb);
  const ortak = JSON.stringify(girdi.teachers.map((t) => ({ ad: t.ad, brans: t.brans, gunler: [], saatler: {} })));
  console.log(`\n${ad}: ${girdi.teachers.length} öğretmen, ${cozum.plan.length} blok (${cozum.plan.filter((e) => e.d < 0).length} yerleşmeyen, çözüm ${(cozSure / 1000).toFixed(1)} sn), ${Object.keys(nb.plan).length} nöbet yeri`);
  // One month first, uncounted: it pays for compiling the core.
  const isit = EKV.bosDurum();
  isit.ay = AYLAR[0];
  EKV.topla(isit, dp, nbMetin, ortak);
  EKD.tablo(EKD.hazirla(isit), EKD.hesapla(EKD.hazirla(isit), TAKVIM));
  console.log('ay        toplama-ms  hesap-ms  satır-ms  toplam-ms  cpu-ms  öğretmen  uyarı  denetçi');
  let enKotu = 0, enKotuCpu = 0, bulguTop = 0;
  for (const ay of AYLAR) {
    cpuTop = 0;
    const S = EKV.bosDurum();
    S.ay = ay;
    S.ogr.push({ ...EKV.yeniOgretmen('Rehber Öğretmen (örnek)', 'Rehberlik'), izin: `${ay}-10 izin` });
    const [, t1] = ms(() => EKV.topla(S, dp, nbMetin, ortak));
    const P = EKD.hazirla(S);
    const [sonuc, t2] = ms(() => EKD.hesapla(P, TAKVIM));
    const [, t3] = ms(() => EKD.tablo(P, sonuc));
    const bulgu = puantajDenetle(JSON.parse(JSON.stringify({ ...P, normlar: EKD.NORM })), TAKVIM, JSON.parse(JSON.stringify(sonuc)));
    const uyari = sonuc.reduce((n, r) => n + r.uyari.length, 0);
    const cpu = cpuTop;
    enKotu = Math.max(enKotu, t1 + t2 + t3);
    enKotuCpu = Math.max(enKotuCpu, cpu);
    bulguTop += bulgu.length;
    console.log(`${ay}  ${t1.toFixed(2).padStart(10)}  ${t2.toFixed(2).padStart(8)}  ${t3.toFixed(2).padStart(8)}  ${(t1 + t2 + t3).toFixed(2).padStart(9)}  ${cpu.toFixed(1).padStart(6)}  ${String(sonuc.length).padStart(8)}  ${String(uyari).padStart(5)}  ${bulgu.length}`);
    if (bulgu.length) console.log('  ' + bulgu.slice(0, 3).join('\n  '));
  }
  console.log(`en yavaş ay: ${enKotu.toFixed(2)} ms, işlemci ${enKotuCpu.toFixed(1)} ms (hedef < 50 ms), denetçi bulgusu: ${bulguTop} (hedef 0)`);
  return { dp, nb: nbMetin, ortak };
}

// The page with the big school's records: "Hesapla" of each month, calculation and drawing.
async function sayfa(kayit) {
  const { startLauncher, startBrowser } = await import('../tests/lib/browser.mjs');
  const sunucu = await startLauncher();
  const tarayici = await startBrowser();
  try {
    const page = await tarayici.context.newPage();
    await page.goto(sunucu.url + 'vemo/ekders.html');
    await page.evaluate((k) => { Object.entries(k).forEach(([a, v]) => localStorage.setItem(a, v)); }, { dersprog_v1: kayit.dp, nobet_v1: kayit.nb, pd_ogretmenler: kayit.ortak });
    await page.reload();
    console.log(`\nSayfa (büyük okul): ${await page.locator('[data-satir="kaynak"]').textContent()}`);
    let enKotu = 0;
    for (const ay of AYLAR) {
      const r = await page.evaluate((a) => {
        EKD_UI.S.ay = a;
        const b = performance.now();
        EKD_UI.hesap();
        // Reading a layout value makes the browser lay the table out before the clock stops.
        const h = document.querySelector('table.puantaj').offsetHeight;
        return { ms: performance.now() - b, satir: document.querySelectorAll('table.puantaj tbody tr').length, h };
      }, ay);
      enKotu = Math.max(enKotu, r.ms);
      console.log(`${ay}  hesapla ve çiz: ${r.ms.toFixed(1).padStart(7)} ms, ${r.satir} satır`);
    }
    console.log(`en yavaş ay (sayfa): ${enKotu.toFixed(1)} ms (hedef < 1000 ms)`);
  } finally {
    await tarayici.close();
    await sunucu.stop();
  }
}

olc('Örnek okul', 40, 110);
const buyuk = olc('Büyük okul', 55, 150);
if (sayfaDa) await sayfa(buyuk);
