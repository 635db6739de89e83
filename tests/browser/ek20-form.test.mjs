// Form tools on the real pages: the import window on a line list and on a text area (pasted text,
// a workbook whose second sheet holds the members, a Windows-1254 CSV), adding and undo; "← Geri";
// the theme select under a dark system preference and a printout in a dark theme.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import XLSX from '@e965/xlsx';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();

const satirlar = (k) => h.page.$$eval(`.alan[data-k="${k}"] .liste input`, (l) => l.map((i) => i.value));
const kayitli = (id) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a) || '{}'), 'tala_f_' + id);

async function sablon(id) {
  await h.page.evaluate((x) => sel(x), id);
  await h.page.waitForSelector(`#work .ek20-aktar-bar`);
}

async function pencereAc(kutu) {
  await h.page.locator(kutu).locator('button:text-is("📎 Excel\'den ekle")').click();
  await h.page.waitForSelector('.ek20-pencere');
}
const onizleme = () => h.page.textContent('.ek20-onizleme');

// Windows-1254 bytes of a text (the Turkish letters only; the rest is ASCII).
function cp1254(s) {
  const tr = { 'Ç': 0xC7, 'Ğ': 0xD0, 'İ': 0xDD, 'Ö': 0xD6, 'Ş': 0xDE, 'Ü': 0xDC, 'ç': 0xE7, 'ğ': 0xF0, 'ı': 0xFD, 'ö': 0xF6, 'ş': 0xFE, 'ü': 0xFC };
  return Buffer.from([...s].map((c) => tr[c] ?? c.charCodeAt(0)));
}

test('teacher: pasted names fill the empty row and add two, repeats are skipped, undo removes the three', async () => {
  await sayfaAc(h);
  const logo = await h.page.$eval('header h1 img.ek20-logo', (i) => ({ alt: i.alt, w: i.getBoundingClientRect().width, ok: i.complete && i.naturalWidth > 0 }));
  assert.deepEqual(logo, { alt: 'Perdix', w: 34, ok: true });
  assert.equal(await h.page.textContent('header .ek20-marka'), 'Perdix');

  await sablon('zumre');
  const kutu = '.alan[data-k="katilimcilar"]';
  await h.page.click(`${kutu} button:text-is("+ Katılımcı ekle")`);
  assert.deepEqual(await satirlar('katilimcilar'), ['']);

  await pencereAc(kutu);
  assert.match(await h.page.textContent('.ek20-pencere h3'), /^📎 Excel'den ekle — Katılımcılar/);
  await h.page.fill('.ek20-pencere textarea', 'Ali Kaya\tMatematik\nVeli Tan\tFizik\n\nEce <b>Su</b>\tKimya\n');
  assert.match(await onizleme(), /^3 kişi bulundu \(başlık yok: ilk metin sütunu Ad Soyad sayıldı\)/);
  await h.page.click('.ek20-pencere button:text-is("Seçilenleri ekle")');
  assert.deepEqual(await satirlar('katilimcilar'), ['Ali Kaya', 'Veli Tan', 'Ece <b>Su</b>']);
  assert.equal((await kayitli('zumre')).katilimcilar, 'Ali Kaya\nVeli Tan\nEce <b>Su</b>');
  assert.equal(await h.page.locator('#doc b').count(), 0, 'imported values are text');
  assert.match(await h.page.textContent('#msg'), /^3 satır eklendi\./);

  // A second import: a name already in the list is unticked and marked.
  await pencereAc(kutu);
  await h.page.fill('.ek20-pencere textarea', 'Ali Kaya\nCan Er');
  const isaret = await h.page.$$eval('.ek20-kayitlar label', (l) => l.map((x) => [x.textContent, x.querySelector('input').checked]));
  assert.deepEqual(isaret, [[' Ali Kaya  (zaten var, atlanır)', false], [' Can Er', true]]);
  await h.page.click('.ek20-pencere button:text-is("Vazgeç")');
  assert.equal(await h.page.locator('.ek20-pencere').count(), 0);

  await h.page.click(`${kutu} button:text-is("↶ İçe aktarmayı geri al")`);
  assert.deepEqual(await satirlar('katilimcilar'), []);
  assert.equal((await kayitli('zumre')).katilimcilar, '');
  assert.deepEqual(h.errors, []);
});

test('teacher: the members on the second sheet, boards filled downwards, lines in the label\'s pattern', async () => {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['KURUL VE KOMİSYONLAR'], ['2026-2027']]), 'Kapak');
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([
    ['Okul kurulları'], [],
    ['Kurul', 'Görevi', 'Adı Soyadı'],
    ['Zümre', 'Başkan', 'Ali Kaya'], ['', 'Üye', 'Veli Tan'],
    ['Rehberlik', 'Başkan', 'Ece Su'],
    ['Zümre', 'Üye', 'Can Er'], ['', 'Üye', 'Deniz Ay'],
    ['', 'İmza', ''],
  ]), 'Üyeler');
  await sayfaAc(h);
  await sablon('komisyon');
  const kutu = '.alan[data-k="satirlar"]';
  await pencereAc(kutu);
  assert.match(await h.page.textContent('.ek20-pencere'), /Satır biçimi: Kurul \| Görevi \| Adı Soyadı/);
  assert.equal(await h.page.locator('.ek20-pencere .ek20-tik').count(), 0, 'no extra columns with a pattern');
  await h.page.setInputFiles('.ek20-pencere input[type=file]', { name: 'kurullar.xlsx', mimeType: 'application/octet-stream', buffer: XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' }) });
  await h.page.waitForSelector('.ek20-ozet');
  assert.equal(await h.page.textContent('.ek20-ozet'), '5 kişi bulundu · sütunlar: Kurul, Görev, Ad Soyad · kurullara göre gruplandı');
  await h.page.click('.ek20-pencere button:text-is("Seçilenleri ekle")');
  assert.deepEqual(await satirlar('satirlar'), ['Zümre | Başkan | Ali Kaya', 'Zümre | Üye | Veli Tan', 'Zümre | Üye | Can Er', 'Zümre | Üye | Deniz Ay', 'Rehberlik | Başkan | Ece Su']);
  assert.deepEqual(h.errors, []);
});

test('panel: a Windows-1254 CSV into a members list keeps its Turkish letters; undo takes the rows away again', async () => {
  await sayfaAc(h, {}, 'vemo/');
  await h.page.evaluate(() => evrakAc('kurul_olur', {}));
  // The one-per-line members field is drawn as a line list.
  const kutu = '#work .alan:has(input[data-k="uyeler"])';
  await h.page.waitForSelector(`${kutu} .ek20-aktar-bar`);
  const satirlar = () => h.page.$$eval(`${kutu} .liste input:not([type=hidden])`, (l) => l.map((i) => i.value));
  await pencereAc(kutu);
  await h.page.setInputFiles('.ek20-pencere input[type=file]', { name: 'uyeler.csv', mimeType: 'text/csv', buffer: cp1254('Adı Soyadı;Görevi\nŞükrü Öğüt;Başkan\nIşıl Çağlar;Üye\n') });
  await h.page.waitForSelector('.ek20-ozet');
  await h.page.check('.ek20-pencere .ek20-tik input');
  assert.deepEqual(await h.page.$$eval('.ek20-kayitlar label', (l) => l.map((x) => x.textContent.trim())), ['Şükrü Öğüt – Başkan', 'Işıl Çağlar – Üye']);
  await h.page.click('.ek20-pencere button:text-is("Seçilenleri ekle")');
  assert.deepEqual(await satirlar(), ['Şükrü Öğüt – Başkan', 'Işıl Çağlar – Üye']);
  await h.page.waitForFunction(() => /Şükrü Öğüt/.test(document.querySelector('#doc').textContent));
  await h.page.locator(kutu).locator('button:text-is("↶ İçe aktarmayı geri al")').click();
  assert.deepEqual(await satirlar(), []);
  assert.deepEqual(h.errors, []);
});

test('back: from a document to the generator and home; never a work-area press again, so never a second download', async () => {
  await sayfaAc(h, {}, 'vemo/');
  const baslik = () => h.page.textContent('#work h2');
  const geri = h.page.locator('#pdGeri');
  assert.equal(await geri.isVisible(), false);
  const ilk = await baslik();

  await h.page.evaluate(() => document.querySelector('button[data-m="uret"]').click());
  await h.page.waitForFunction(() => /Evrak üretici/.test(document.querySelector('#work h2').textContent));
  await h.page.fill('.uret-ara', 'oluşturma oluru');
  await h.page.click('button.sablon:text-is("Kurul/komisyon oluşturma oluru")');
  await h.page.waitForSelector('h2.evrak-baslik');
  await h.page.waitForFunction(() => /#\/kurul-komisyon-olusturma/.test(location.hash));
  let indirme = 0;
  h.page.on('download', () => { indirme++; });
  await Promise.all([h.page.waitForEvent('download'), h.page.click('button:text-is("Word (.docx) indir")')]);

  await geri.click();
  await h.page.waitForFunction(() => /Evrak üretici/.test(document.querySelector('#work h2').textContent));
  assert.ok(await geri.isVisible());

  // A work-area button that downloads and draws a screen of its own, then another section.
  await h.page.evaluate(() => {
    const b = document.createElement('button');
    b.type = 'button'; b.id = 'indirCiz'; b.textContent = 'Listeyi indir';
    b.addEventListener('click', () => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob(['x'], { type: 'text/plain' }));
      a.download = 'liste.txt';
      document.body.appendChild(a); a.click(); a.remove();
      const w = document.getElementById('work');
      w.replaceChildren(Object.assign(document.createElement('h2'), { textContent: 'İndirilen liste' }));
    });
    document.getElementById('work').appendChild(b);
  });
  await Promise.all([h.page.waitForEvent('download'), h.page.click('#indirCiz')]);
  await h.page.waitForFunction(() => /#\/indirilen-liste/.test(location.hash));
  await h.page.evaluate(() => document.querySelector('button[data-m="takvim"]').click());
  await h.page.waitForFunction(() => /^#\/(?!indirilen)/.test(location.hash));
  assert.equal(indirme, 2);

  // Back to the downloaded screen: the generator, the nearest navigation screen before it, stands in.
  await h.page.goBack();
  await h.page.waitForFunction(() => /Evrak üretici/.test(document.querySelector('#work h2').textContent));
  await geri.click();
  await h.page.waitForFunction(() => /Evrak üretici/.test(document.querySelector('#work h2').textContent) && location.hash === '#/evrak-uretici');
  await geri.click();
  await h.page.waitForFunction((t) => document.querySelector('#work h2').textContent === t && !location.hash, ilk);
  assert.equal(await geri.isVisible(), false);
  assert.equal(indirme, 2, 'no download repeated');
  assert.deepEqual(h.errors, []);
});

// The interface layer pins the light theme in the shipped pages; without it the select shows.
async function temasiz(uyg = 'tala/') {
  await h.page.route('**/arayuz.js', (r) => r.fulfill({ contentType: 'text/javascript', body: '' }));
  await sayfaAc(h, {}, uyg);
}

test('theme: "Otomatik" follows a dark system preference; fixed light boxes get dark text', async () => {
  await h.page.emulateMedia({ colorScheme: 'dark' });
  await temasiz();
  assert.equal(await h.page.evaluate(() => localStorage.getItem('pd_tema')), 'acik');
  assert.equal(await h.page.evaluate(() => document.documentElement.getAttribute('data-tema')), null);
  await h.page.evaluate(() => {
    const d = Object.assign(document.createElement('div'), { id: 'acikKutu', textContent: 'Sabit renkli kutu' });
    d.style.background = '#fff4ec';
    document.getElementById('work').appendChild(d);
  });
  await h.page.selectOption('#pdTema', 'oto');
  assert.equal(await h.page.evaluate(() => document.documentElement.getAttribute('data-tema')), 'koyu');
  assert.equal(await h.page.evaluate(() => localStorage.getItem('pd_tema')), 'oto');
  assert.equal(await h.page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(20, 23, 28)');
  assert.equal(await h.page.$eval('#acikKutu', (d) => getComputedStyle(d).color), 'rgb(17, 17, 17)');

  await h.page.emulateMedia({ colorScheme: 'light' });
  await h.page.waitForFunction(() => !document.documentElement.hasAttribute('data-tema'));
  assert.equal(await h.page.$eval('#acikKutu', (d) => d.style.color), '');
  await h.page.selectOption('#pdTema', 'yk');
  await h.page.waitForFunction(() => getComputedStyle(document.getElementById('acikKutu')).backgroundColor === 'rgb(0, 0, 0)');
  // The shipped page: the light theme stays whatever was stored.
  await h.page.unroute('**/arayuz.js');
  await h.page.reload();
  await h.page.waitForSelector('#work h2');
  assert.equal(await h.page.evaluate(() => document.documentElement.getAttribute('data-tema')), null);
  assert.deepEqual(h.errors, []);
});

test('theme: a document printed in the dark theme comes out black on white', async () => {
  await temasiz();
  await h.page.selectOption('#pdTema', 'koyu');
  await sablon('zumre');
  await h.page.waitForSelector('#doc h1');
  const dizin = fs.mkdtempSync(path.join(os.tmpdir(), 'ek20-baski-'));
  try {
    const pdf = path.join(dizin, 'belge.pdf');
    fs.writeFileSync(pdf, await h.page.pdf({ preferCSSPageSize: true }));
    assert.match(execFileSync('pdftotext', ['-l', '1', pdf, '-'], { encoding: 'utf8' }), /ZÜMRE/);
    execFileSync('pdftoppm', ['-r', '20', '-f', '1', '-l', '1', '-gray', pdf, path.join(dizin, 's')]);
    const pgm = fs.readFileSync(path.join(dizin, fs.readdirSync(dizin).find((f) => f.endsWith('.pgm'))));
    // P5 header: magic, width height, max value; then one byte per pixel.
    const m = /^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(pgm.toString('latin1', 0, 40));
    const px = pgm.subarray(m[0].length);
    const ortalama = px.reduce((a, b) => a + b, 0) / px.length;
    assert.ok(ortalama > 235, `mostly white page (${ortalama})`);
    assert.ok(Math.min(...px) < 100, 'dark text on it');
  } finally { fs.rmSync(dizin, { recursive: true, force: true }); }
});

test('course picker: a long course select gets a search box; keys choose, the choice is remembered, print hides it', async () => {
  await sayfaAc(h);
  await h.page.evaluate(() => {
    const ders = ['Türk Dili ve Edebiyatı', 'Matematik', 'Seçmeli Matematik'].concat(Array.from({ length: 30 }, (_, i) => 'Seçmeli ders ' + (i + 1)));
    const s = document.createElement('select');
    s.name = 'ders';
    s.append(...ders.map((d) => new Option(d, d)));
    const l = document.createElement('label');
    l.className = 'alan';
    l.id = 'dersKutusu';
    l.append('Ders', s);
    document.getElementById('work').appendChild(l);
    window.__degisti = [];
    s.addEventListener('change', () => window.__degisti.push(s.value));
  });
  const ara = h.page.locator('#dersKutusu input.ek20-ders-ara');
  await ara.focus();
  assert.match(await h.page.textContent('#dersKutusu .ek20-secici'), /Tüm dersler \(33\) — yazarak daraltın veya listede yoksa kendiniz yazın/);
  await ara.fill('mat');
  assert.deepEqual(await h.page.$$eval('#dersKutusu .ek20-secici .ek20-ad', (l) => l.map((x) => x.textContent)), ['Matematik', 'Seçmeli Matematik']);
  assert.match(await h.page.textContent('#dersKutusu .ek20-secici .ek20-secenek'), /5\. sınıf, 6\. sınıf/);
  await ara.press('ArrowDown');
  await ara.press('ArrowDown');
  await ara.press('ArrowDown');
  await ara.press('Enter');
  assert.deepEqual(await h.page.evaluate(() => window.__degisti), ['Matematik']);
  assert.equal(await h.page.inputValue('#dersKutusu select'), 'Matematik');
  assert.deepEqual(await h.page.evaluate(() => JSON.parse(localStorage.getItem('pd_ders_son'))), ['Matematik']);

  await ara.blur();
  await ara.focus();
  await h.page.click('#dersKutusu .ek20-secici .ek20-secenek:has(.ek20-ad:text-is("Seçmeli ders 2")) .ek20-yildiz');
  assert.deepEqual(await h.page.evaluate(() => JSON.parse(localStorage.getItem('pd_ders_fav'))), ['Seçmeli ders 2']);
  assert.deepEqual(await h.page.$$eval('#dersKutusu .ek20-secici .ek20-grup', (l) => l.map((x) => x.textContent.replace(/\(.*$/, ''))), ['★ Favoriler', '🕘 Son seçilenler', 'Tüm dersler ']);
  await ara.press('Escape');
  assert.ok(await h.page.locator('#dersKutusu .ek20-secici').isHidden());
  await h.page.emulateMedia({ media: 'print' });
  assert.equal(await h.page.$eval('#dersKutusu .ek20-secici-sar', (e) => getComputedStyle(e).display), 'none');
});
