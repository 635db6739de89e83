// The panel record of a large school (150 teachers, 2,000 students, 3,000 list entries, the full
// hand-in matrix): load and upgrade, one save, the backup file. Targets: < 50 ms, < 20 ms, < 200 ms.
// Under Node in a vm context, then in Chromium when the launcher is built.
// Run by hand: unshare -n sh -c 'ip link set lo up && node bench/panel-kayit.mjs'
import fs from 'node:fs';
import vm from 'node:vm';
import { performance } from 'node:perf_hooks';
import { loadPage } from '../tests/lib/page-load.mjs';
import { makeStorage } from '../tests/lib/vm-load.mjs';
import { LAUNCHER, startLauncher, startBrowser } from '../tests/lib/browser.mjs';

function buyukOkul(md) {
  const ogretmen = Array.from({ length: 150 }, (_, i) => ({ ad: `Öğretmen ${i + 1} Soyadı`, brans: ['Türkçe', 'Matematik', 'Fizik', 'Tarih'][i % 4], statu: 'Kadrolu', tel: '0555 000 00 00' }));
  const sinif = (i) => `${9 + (i % 4)}/${'ABCDEFGH'[i % 8]}`;
  const ogrenci = Array.from({ length: 2000 }, (_, i) => ({ no: String(100 + i), ad: `Öğrenci ${i + 1} Soyadı`, sinif: sinif(i), tel: '' }));
  const listeler = ['gelen', 'sinav', 'gezi', 'proje', 'dis', 'mali', 'tas', 'tatbikat', 'oabGelir', 'oabKarar', 'kantinDen', 'servisDen', 'rehberGor', 'stajDevam', 'ucretli'];
  const d = { profil: { okul: 'Büyük Anadolu Lisesi', il: 'Ankara', ilce: 'Çankaya', mudur: 'Müdür Adı', my: 'Müdür Yardımcısı Adı', tur: 'Anadolu Lisesi', detsis: '12345678' }, ogretmen, ogrenci };
  listeler.forEach((k) => { d[k] = []; });
  for (let i = 0; i < 3000; i++) {
    d[listeler[i % listeler.length]].push({ konu: `Kayıt ${i}`, tarih: '2026-10-01', son: '2026-10-15', durum: 'Bekliyor', not: 'Açıklama metni '.repeat(3) });
  }
  d.teslim = {};
  for (const t of ogretmen) for (const e of md.EVRAK) d.teslim[`${t.ad}|${e}`] = 'ok';
  d.kulup = Array.from({ length: 20 }, (_, i) => ({ ad: `Kulüp ${i}`, danisman: ogretmen[i].ad, ogr: ogrenci.slice(i * 30, i * 30 + 30).map(({ no, ad, sinif: s }) => ({ no, ad, sinif: s })) }));
  d.kurul = Object.fromEntries(md.KURULLAR.map((k) => [k[0], { uyeler: ogretmen.slice(0, 8).map((t) => `${t.ad} - Üye`).join('\n'), son: '' }]));
  return JSON.stringify(d);
}

function olc(ad, n, f) {
  const t = [];
  for (let i = 0; i < n; i++) { const t0 = performance.now(); f(); t.push(performance.now() - t0); }
  t.sort((a, b) => a - b);
  // Best and median: on a shared machine the worst run mostly measures the neighbours.
  return `${ad}: best ${t[0].toFixed(1)} ms, median ${t[n >> 1].toFixed(1)} ms`;
}

const storage = makeStorage();
const ctx = loadPage('vemo/index.html', { storage });
ctx.msg = () => {};
const metin = buyukOkul(ctx.MD);
storage.setItem('vemo_v1', metin);
const calis = (kod) => vm.runInContext(kod, ctx);

console.log(`record: ${(metin.length / 1024).toFixed(0)} KB stored`);
console.log(olc('load and upgrade (target < 50 ms)', 15, () => calis('D = panelOku()')));
const kayitli = storage.getItem('vemo_v1');
console.log(olc('one save (target < 20 ms)', 15, () => { if (!calis('kaydet()')) throw new Error('save failed'); }));
console.log(`saved record: ${(storage.getItem('vemo_v1').length / 1024).toFixed(0)} KB (was ${(kayitli.length / 1024).toFixed(0)} KB before the upgrade)`);
console.log(olc('backup file (target < 200 ms)', 15, () => calis('JSON.stringify(yedekNesnesi(D, {}, new Date()), null, 1)')));
// Five sample files of 1 MB each, as the own documents hand them over.
ctx.__dosyalar = Object.fromEntries(Array.from({ length: 5 }, (_, i) => [`f${i}`, { ad: `ornek${i}.pdf`, tur: 'application/pdf', veri: Buffer.alloc(1 << 20, i).toString('base64') }]));
console.log(olc('backup file with 5 MB of sample files', 15, () => calis('JSON.stringify(yedekNesnesi(D, __dosyalar, new Date()), null, 1)')));

// The same in Chromium against the launcher, with the browser's own storage.
if (!fs.existsSync(LAUNCHER)) { console.log('launcher not built: browser figures skipped'); process.exit(0); }
const s = await startLauncher();
const b = await startBrowser();
try {
  const page = await b.context.newPage();
  await page.goto(s.url + 'vemo/gizlilik.html');
  await page.evaluate((m) => localStorage.setItem('vemo_v1', m), metin);
  await page.goto(s.url + 'vemo/');
  await page.waitForSelector('#work h2');
  const r = await page.evaluate(() => {
    const olc = (n, f) => {
      const t = [];
      for (let i = 0; i < n; i++) { const t0 = performance.now(); f(); t.push(performance.now() - t0); }
      t.sort((a, c) => a - c);
      return [t[0], t[n >> 1]];
    };
    return {
      yukle: olc(15, () => { D = panelOku(); }),
      kaydet: olc(15, () => { if (!kaydet()) throw new Error('save failed'); }),
      yedek: olc(15, () => JSON.stringify(yedekNesnesi(D, {}, new Date()), null, 1)),
    };
  });
  const f = ([best, med]) => `best ${best.toFixed(1)} ms, median ${med.toFixed(1)} ms`;
  console.log(`Chromium: load and upgrade ${f(r.yukle)}; one save ${f(r.kaydet)}; backup file ${f(r.yedek)}`);
} finally {
  await b.close();
  await s.stop();
}
