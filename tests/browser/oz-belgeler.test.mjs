// Own categories and documents in Chromium against the launcher, with the real IndexedDB: a category,
// a document with a sample file (a 16 MB file refused first), removals with undo, backup and restore,
// a sweep of files left behind, hidden templates, and the blank document to Word and LibreOffice.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'oz-belgeler-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));
const PROFIL = { ad: 'Elif Şahin', brans: 'Matematik', okul: 'Deneme Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız' };

let pdf;
const h = useBrowser({ setup: async (x) => {
  const p = await x.browser.context.newPage();
  await p.setContent('<p style="font:20px \'DejaVu Sans\'">Proje planı: öğrenciler üç hafta boyunca çalışacak ve sonunda sunum yapacaktır.</p>');
  pdf = await p.pdf();
  await p.close();
} });

async function temiz() {
  const p = h.page;
  await p.addInitScript(() => {
    window.print = () => {};
    // The test machine has no network; the similar-document tool starts only when the browser says it is online.
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => true });
  });
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((pr) => { localStorage.clear(); localStorage.setItem('tala_profil_v1', JSON.stringify(pr)); }, PROFIL);
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
}
const mesaj = () => h.page.locator('#msg').textContent();
const durum = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('tala_ozel')));
const anahtarlar = () => h.page.evaluate(() => new Promise((tamam) => {
  const r = indexedDB.open('ozel_dosya_tala', 1);
  r.onsuccess = () => { const q = r.result.transaction('f').objectStore('f').getAllKeys(); q.onsuccess = () => { r.result.close(); tamam(q.result.sort()); }; };
}));
const idbYaz = (k, icerik) => h.page.evaluate(([a, v]) => new Promise((tamam) => {
  const r = indexedDB.open('ozel_dosya_tala', 1);
  r.onsuccess = () => { const tx = r.result.transaction('f', 'readwrite'); tx.objectStore('f').put({ blob: new Blob([v]), ad: 'x.pdf', tur: 'application/pdf' }, a); tx.oncomplete = () => { r.result.close(); tamam(); }; };
}), [k, icerik]);
const kat = (ad) => h.page.locator(`.kat[data-kat="${ad}"]`);
async function indir(tikla) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), tikla()]);
  const yol = path.join(tmp, d.suggestedFilename());
  await d.saveAs(yol);
  return yol;
}
async function belgeEkle(katAd, ad, dosya) {
  const k = kat(katAd);
  if (!(await k.locator('.oz-panel').count())) await k.locator('.oz-ekle').click();
  await k.locator('.oz-ad').fill(ad);
  if (dosya) await k.locator('.oz-dosya').setInputFiles(dosya);
  await k.locator('.oz-kaydet').click();
  await h.page.waitForFunction((a) => document.querySelector('#work h2')?.textContent === a, ad);
}

test('category, document with a sample file, undo, backup and restore, sweep, hidden template, blank document', async () => {
  const p = h.page;
  await temiz();

  // A new category: a built-in name is refused.
  await p.click('.oz-yenikat');
  await p.fill('.oz-katad', 'Veli');
  await p.click('.oz-katekle');
  assert.equal(await mesaj(), 'Bu adla bir başlık zaten var.');
  await p.fill('.oz-katad', '  Bilim   Şenliği ');
  await p.click('.oz-katekle');
  assert.equal(await mesaj(), '“Bilim Şenliği” başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.');
  assert.equal(await kat('Bilim Şenliği').locator('.oz-panel').count(), 1);

  // A 16 MB file is refused and the form keeps its values; then a small PDF is kept.
  const k = kat('Bilim Şenliği');
  await k.locator('.oz-ad').fill('Proje Planı');
  await k.locator('.oz-aciklama').fill('Şenlik için proje planı');
  const buyuk = path.join(tmp, 'buyuk.pdf');
  fs.writeFileSync(buyuk, Buffer.alloc(16 * 1024 * 1024));
  await k.locator('.oz-dosya').setInputFiles(buyuk);
  await k.locator('.oz-kaydet').click();
  assert.equal(await mesaj(), "Dosya 15 MB'tan büyük olamaz.");
  assert.deepEqual([await k.locator('.oz-ad').inputValue(), await k.locator('.oz-aciklama').inputValue()], ['Proje Planı', 'Şenlik için proje planı']);
  await k.locator('.oz-dosya').setInputFiles({ name: 'plan.pdf', mimeType: 'application/pdf', buffer: pdf });
  await k.locator('.oz-kaydet').click();
  await p.waitForFunction(() => document.querySelector('#work h2')?.textContent === 'Proje Planı');
  assert.equal(await mesaj(), '“Proje Planı” eklendi.');
  assert.equal(await p.locator('.oz-not').first().textContent(), 'Başlık: Bilim Şenliği · Sizin eklediğiniz belge · Şenlik için proje planı');
  assert.match(await p.locator('.oz-dosyabilgi').textContent(), /^Örnek dosya: plan\.pdf \(\d+ KB\)$/);
  // The similar tab is the default with a file, and the file is read at once.
  assert.equal(await p.locator('[data-sekme=benzer]').getAttribute('aria-selected'), 'true');
  await p.waitForFunction(() => /^Metin çıkarıldı|^Belge okunamadı/.test(document.getElementById('msg')?.textContent || ''), null, { timeout: 60_000 });
  assert.match(await mesaj(), /^Metin çıkarıldı/);
  assert.match(await p.locator('.bg-metin').innerText(), /Proje planı: öğrenciler üç hafta/);
  assert.equal(await kat('Bilim Şenliği').locator('.oz-etiket').textContent(), 'sizin');

  // "Dosyayı aç" is a download of the same bytes; the page stays where it is.
  const adres = p.url();
  const sekmeler = h.browser.context.pages().length;
  const acilan = await indir(() => p.click('.oz-ac'));
  assert.equal(path.basename(acilan), 'plan.pdf');
  assert.deepEqual(fs.readFileSync(acilan), pdf);
  assert.equal(p.url(), adres);
  assert.equal(h.browser.context.pages().length, sekmeler);
  const ilkDosya = (await durum()).items[0].dosya.fid;

  // Delete, then add within 7 seconds: the first file is gone at once. Undo brings a document back.
  await k.locator('.oz-cikar').click();
  await kat('Bilim Şenliği').locator('.oz-sil').click();
  assert.equal(await p.locator('#oz-snack span').textContent(), '“Proje Planı” silindi.');
  assert.deepEqual(await anahtarlar(), [ilkDosya]);
  await belgeEkle('Bilim Şenliği', 'Afiş', { name: 'afis.png', mimeType: 'image/png', buffer: Buffer.from('89504e470d0a1a0a', 'hex') });
  assert.equal(await p.locator('#oz-snack').count(), 0);
  const afis = (await durum()).items[0];
  assert.deepEqual(await anahtarlar(), [afis.dosya.fid]);
  assert.equal(await kat('Bilim Şenliği').locator('.oz-cikar').textContent(), '✓ Bitti');
  await kat('Bilim Şenliği').locator('.oz-sil').click();
  assert.deepEqual((await durum()).items, []);
  await p.click('#oz-snack button');
  assert.deepEqual((await durum()).items.map((x) => x.baslik), ['Afiş']);
  assert.deepEqual(await anahtarlar(), [afis.dosya.fid]);
  await kat('Bilim Şenliği').locator('.oz-cikar').click();

  // Backup, clear everything, restore twice; a backup's .html file is skipped.
  const yedekYol = await indir(() => p.click('.oz-yedekle'));
  assert.match(path.basename(yedekYol), /^tala-kendi-belgelerim-\d{4}-\d{2}-\d{2}\.json$/);
  assert.equal(await mesaj(), 'Yedek indirildi (dosyalar dahil).');
  const yedek = JSON.parse(fs.readFileSync(yedekYol, 'utf8'));
  assert.equal(yedek.uygulama, 'tala-kendi-belgelerim');
  assert.equal(Buffer.from(yedek.dosyalar[afis.dosya.fid].veri, 'base64').toString('hex'), '89504e470d0a1a0a');
  await p.evaluate(() => new Promise((tamam) => {
    localStorage.removeItem('tala_ozel');
    const r = indexedDB.open('ozel_dosya_tala', 1);
    r.onsuccess = () => { const tx = r.result.transaction('f', 'readwrite'); tx.objectStore('f').clear(); tx.oncomplete = () => { r.result.close(); tamam(); }; };
  }));
  await p.reload();
  await p.waitForSelector('.oz-geriyukle');
  assert.equal(await kat('Bilim Şenliği').count(), 0);
  for (let i = 0; i < 2; i++) {
    await p.locator('.oz-yedekdosya').setInputFiles(yedekYol);
    await p.waitForFunction(() => /^Yedek geri yüklendi/.test(document.getElementById('msg')?.textContent || ''));
    assert.equal(await mesaj(), 'Yedek geri yüklendi: 1 belge.');
    await p.evaluate(() => { document.getElementById('msg').textContent = ''; });
  }
  assert.deepEqual((await durum()).items.map((x) => x.baslik), ['Afiş']);
  assert.deepEqual((await durum()).kats, ['Bilim Şenliği']);
  assert.deepEqual(await anahtarlar(), [afis.dosya.fid]);
  const kotu = structuredClone(yedek);
  kotu.oz.items.push({ id: 'kotu1', kat: 'Bilim Şenliği', baslik: 'Sayfa', dosya: { fid: 'fkotu1', ad: 'sayfa.html', tur: 'text/html', boyut: 20 } });
  kotu.dosyalar.fkotu1 = { ad: 'sayfa.html', tur: 'text/html', veri: Buffer.from('<script>alert(1)</script>').toString('base64') };
  const kotuYol = path.join(tmp, 'kotu.json');
  fs.writeFileSync(kotuYol, JSON.stringify(kotu));
  await p.locator('.oz-yedekdosya').setInputFiles(kotuYol);
  await p.waitForFunction(() => /^Yedek geri yüklendi/.test(document.getElementById('msg')?.textContent || ''));
  assert.equal(await mesaj(), 'Yedek geri yüklendi: 2 belge (1 dosya atlandı).');
  assert.deepEqual(await anahtarlar(), [afis.dosya.fid]);
  assert.equal((await durum()).items[1].dosya, null);
  const bozukYol = path.join(tmp, 'bozuk.json');
  fs.writeFileSync(bozukYol, '{"oz": {}}');
  await p.locator('.oz-yedekdosya').setInputFiles(bozukYol);
  await p.waitForFunction(() => document.getElementById('msg')?.textContent === 'Bu dosya geçerli bir yedek değil.');

  // A file no document refers to (a page closed within the 7 seconds) is swept at the next start.
  await idbYaz('fyetim1', 'eski');
  await p.reload();
  await p.waitForFunction(() => new Promise((tamam) => {
    const r = indexedDB.open('ozel_dosya_tala', 1);
    r.onsuccess = () => { const q = r.result.transaction('f').objectStore('f').getAllKeys(); q.onsuccess = () => { r.result.close(); tamam(!q.result.includes('fyetim1')); }; };
  }));
  assert.deepEqual(await anahtarlar(), [afis.dosya.fid]);

  // "Nöbet Defteri Sayfası" hidden from the sidebar and the search, then brought back.
  await p.evaluate(() => { localStorage.setItem('tala_open', JSON.stringify({ 'Nöbet': true })); cagir('cats'); });
  await kat('Nöbet').locator('.oz-cikar').click();
  await kat('Nöbet').locator('li:has(button[data-id=nobet_defter]) .oz-sil').click();
  assert.equal(await p.locator('#oz-snack span').textContent(), '“Nöbet Defteri Sayfası” gizlendi.');
  assert.equal(await p.locator('#cats button[data-id=nobet_defter]').count(), 0);
  await p.fill('#q', 'nöbet defteri');
  assert.equal(await p.locator('#cats button[data-id=nobet_defter]').count(), 0);
  await p.fill('#q', '');
  await p.click('.oz-gizliler');
  assert.match(await p.locator('.oz-gizli').innerText(), /Nöbet Defteri Sayfası \(Nöbet\)/);
  await p.click('.oz-gizli button');
  assert.equal(await mesaj(), '“Nöbet Defteri Sayfası” listeye geri geldi.');
  await p.fill('#q', 'nöbet defteri');
  assert.equal(await p.locator('#cats button[data-id=nobet_defter]').count(), 1);
  await p.fill('#q', '');

  // The blank document of the restored "Afiş" (tab remembered) to Word and LibreOffice.
  await p.fill('#q', 'Afiş');
  await p.click(`#cats button[data-id=oz_${afis.id}]`);
  await p.click('[data-sekme=bos]');
  await p.fill('.oz-tarih', '2026-12-01');
  await p.fill('.oz-metin', 'Afiş bilim şenliği için hazırlanacaktır.');
  assert.match((await p.locator('#doc').innerText()).replace(/\s+/g, ' '), /AFİŞ Tarih: 01\.12\.2026 Afiş bilim şenliği için hazırlanacaktır\..*Elif Şahin.*Matematik Öğretmeni.*UYGUNDUR/);
  const word = await indir(() => p.click('.oz-word'));
  assert.equal(path.basename(word), 'Afiş.docx');
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.fill('#q', 'Afiş');
  await p.click(`#cats button[data-id=oz_${afis.id}]`);
  assert.equal(await p.locator('[data-sekme=bos]').getAttribute('aria-selected'), 'true');
  assert.equal(await p.locator('.oz-metin').inputValue(), 'Afiş bilim şenliği için hazırlanacaktır.');
  const r = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, word], { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.status, 0, r.stderr);
  const metin = spawnSync('pdftotext', ['-layout', word.replace(/\.docx$/, '.pdf'), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
  assert.match(metin, /AFİŞ.*Tarih: 01\.12\.2026.*Afiş bilim şenliği için hazırlanacaktır\./);
});
