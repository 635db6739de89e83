// Measurement library at full size in Chromium: a synthetic set of 36 books, 5204 pages and about
// 9.6 million characters, offered by a local stub of the data service. Prints the time of the first
// seeding, the background work of a start with the current seed, a three-word search and an outline.
// Run by hand (launcher built, inside a private network namespace):
//   unshare -n sh -c 'ip link set lo up && node bench/olcme-hiz.mjs'
// Targets: seeding < 20 s, start < 1.5 s, search < 1 s, outline < 1 s.
import zlib from 'node:zlib';
import crypto from 'node:crypto';
import { startLauncher, startBrowser, startStubServer } from '../tests/lib/browser.mjs';

const SOZ = ('ölçme değerlendirme öğrenci öğretmen etkinlik kazanım gözlem ışık gölge kesir madde enerji harita ' +
  'tarih metin okuma yazma dinleme konuşma problem çözüm grafik tablo deney rapor sunum proje rubrik ölçüt').split(' ');
function sayfaMetni(tohum, uzunluk) {
  let s = '', x = tohum;
  while (s.length < uzunluk) {
    x = (x * 1103515245 + 12345) & 0x7fffffff;
    s += SOZ[x % SOZ.length] + ((x >> 8) % 11 === 0 ? '.\n' : ' ');
  }
  return s.slice(0, uzunluk);
}
const books = [];
let kalan = 5204;
for (let b = 0; b < 36; b++) {
  const n = b < 35 ? 145 : kalan;
  kalan -= n;
  const grade = ['5', '6', '7', '9', '10'][b % 5];
  books.push({
    id: `odsgm_k${b}_${grade}`, title: `Kılavuz ${b + 1}`, grade, course: ['Türkçe', 'Matematik', 'Fen Bilimleri', 'Fizik'][b % 4],
    fileName: `k${b}.pdf`, url: `https://ornek.invalid/k${b}.pdf`, pageCount: n + 1, indexedPages: n, status: 'indexed',
    summary: { kind: 'extractive', from: 'sentetik', items: [] },
    pages: Array.from({ length: n }, (_, i) => ({ p: i + 1, t: sayfaMetni(b * 10000 + i, 1845) })),
  });
}
const veri = { seedVersion: 'odsgm-bench-1', sourceList: '', bookCount: 36, pageCount: 5240, indexedPages: 5204, activityCount: 0, books };
const json = JSON.stringify(veri);
const gz = zlib.gzipSync(json);
const sha = crypto.createHash('sha256').update(gz).digest('hex');
console.log(`set: ${books.length} books, 5204 pages, ${(json.length / 1e6).toFixed(1)} M characters, ${(Buffer.byteLength(json) / 1e6).toFixed(1)} MB JSON, ${(gz.length / 1e6).toFixed(1)} MB gzip`);

const stub = await startStubServer({ '/data/olcme-kitaplar.json.gz': gz });
const s = await startLauncher();
const b = await startBrowser();
try {
  const page = await b.context.newPage();
  await page.addInitScript((u) => {
    window.SERVIS_AYAR = { veri: u, oneri: u };
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => true });
  }, stub.url);
  await page.goto(s.url + 'tala/');
  await page.waitForFunction(() => window.TALA_OLCME_KUTUPHANE);
  await page.evaluate(() => TALA_OLCME_KUTUPHANE.ensureSeed());
  const tohum = await page.evaluate((o) => {
    const t0 = performance.now();
    return TALA_OLCME_KUTUPHANE.yenile({ seedVersion: 'odsgm-bench-1', sha256: o }).then((r) => ({ r, ms: performance.now() - t0 }));
  }, sha);
  if (!tohum.r) throw new Error('the set was not written');
  console.log(`first seeding: ${(tohum.ms / 1000).toFixed(2)} s (target < 20 s)`);

  await page.reload();
  await page.waitForFunction(() => window.TALA_OLCME_KUTUPHANE);
  const basla = await page.evaluate(() => {
    const t0 = performance.now();
    return TALA_OLCME_KUTUPHANE.ensureSeed().then(() => performance.now() - t0);
  });
  const ilk = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd);
  console.log(`start with the current seed: ${((basla + 0) / 1000).toFixed(2)} s after the script asked (page ready at ${(ilk / 1000).toFixed(2)} s) (target < 1.5 s)`);

  await page.evaluate(() => sel('tala_olcme_kutuphanesi'));
  await page.waitForSelector('.olc-kitap');
  const sure = async (hazirla, dugme, bekle) => {
    await page.evaluate(hazirla);
    const t0 = Date.now();
    await page.click(dugme);
    await page.waitForFunction(bekle, null, { timeout: 60000 });
    return Date.now() - t0;
  };
  await page.click('.olc-sekmeler button:has-text("Kaynaklarda Ara")');
  await page.fill('.olc input[type=search]', 'ışık gölge rubrik');
  const ara = await sure(() => { document.querySelector('.olc-durum').textContent = ''; }, '.olc button:text-is("Ara")',
    () => /eşleşme/.test(document.querySelector('.olc-durum').textContent));
  console.log(`three-word search, first (pages read from IndexedDB): ${ara} ms (target < 1000 ms)`);
  await page.fill('.olc input[type=search]', 'kesir harita deney');
  const ara2 = await sure(() => { document.querySelector('.olc-durum').textContent = ''; }, '.olc button:text-is("Ara")',
    () => /eşleşme/.test(document.querySelector('.olc-durum').textContent));
  console.log(`three-word search, next: ${ara2} ms (target < 1000 ms)`);
  await page.click('.olc-sekmeler button:has-text("Etkinlik / Ölçme Aracı")');
  await page.selectOption('.olc select[aria-label="Sınıf"]', '9');
  await page.fill('.olc input[aria-label="Ders"]', 'Fizik');
  await page.fill('.olc input[aria-label="Konu veya öğrenme çıktısı"]', 'ışık gölge deney');
  const taslak = await sure(() => { document.querySelector('.olc-cikti').value = ''; }, '.olc button:text-is("Taslak oluştur")',
    () => document.querySelector('.olc-cikti').value.length > 0);
  console.log(`outline: ${taslak} ms (target < 1000 ms)`);
} finally {
  await b.close();
  await s.stop();
  await stub.close();
}
