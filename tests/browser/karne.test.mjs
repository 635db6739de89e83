// "Karne Görüşü" in Chromium against the launcher: a class imported from a file, rated in bulk and one
// by one, comments written locally and edited, the list imported again with two new students, the
// answer of an outside tool merged, the workbook read back (and opened by LibreOffice), and the CSV
// when the spreadsheet library cannot be loaded.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { useBrowser } from '../lib/browser.mjs';

const require = createRequire(import.meta.url);
const XLSX = require('@e965/xlsx');
const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'karne-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', okul: 'Deneme Ortaokulu', il: 'Bursa', ilce: 'Nilüfer' };
const SINIF = [[101, 'Zehra Yıldırım'], [102, 'Mert Can Öztürk'], [103, 'İpek Işık'], [104, 'Ali Er']];

async function ac(kayitlar = {}) {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, JSON.stringify(v));
  }, { tala_profil_v1: PROFIL, ...kayitlar });
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
}
const mesaj = () => h.page.locator('#msg').textContent();
const durum = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('tala_karne_gorus_v1')));

// A workbook with the list on its last sheet, after a cover sheet of one line when asked for.
function kitapDosyasi(ad, satirlar, kapak = true) {
  const wb = XLSX.utils.book_new();
  if (kapak) XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['Bilgi']]), 'Kapak');
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), 'Liste');
  const f = path.join(tmp, ad);
  XLSX.writeFile(wb, f);
  return f;
}

test('a teacher imports a class, rates it, generates, edits, re-imports and exports the comments', async () => {
  const p = h.page;
  await ac();
  // Through the strip, as a user finds it.
  await p.click('.kat-bas:has-text("Tirsa")');
  await p.click('#cats button:has-text("Karne Görüşü")');
  assert.equal(await p.locator('#work h2').textContent(), 'Karne Görüşü');
  assert.equal(await p.locator('#kgGovde .bos').count(), 1, 'no criteria before a list');

  const dosya = kitapDosyasi('7A.xlsx', [['Sınıf Listesi 7-A'], ['Öğrenci No', 'Adı Soyadı'], ...SINIF, ['Toplam', 4]]);
  await p.setInputFiles('#kgDosya', dosya);
  await p.waitForSelector('#kgOlcut');
  assert.equal(await mesaj(), '4 öğrenci alındı.');
  await p.fill('input[name=sinif]', '7-A');

  // Bulk: everybody "Yüksek" in participation, the two selected "Gelişmeli" in homework.
  await p.selectOption('select[aria-label="Katılım (toplu)"]', 'yuksek');
  await p.click('#kgUygula');
  assert.equal(await mesaj(), 'Tüm öğrenciye ölçüt uygulandı.');
  await p.selectOption('select[aria-label="Katılım (toplu)"]', '');
  await p.selectOption('select[aria-label="Ödev düzeni (toplu)"]', 'gelismeli');
  await p.check('input[aria-label="Mert Can Öztürk seç"]');
  await p.check('input[aria-label="Ali Er seç"]');
  await p.click('#kgUygula');
  assert.equal(await mesaj(), 'Seçilen 2 öğrenciye ölçüt uygulandı.');
  await p.selectOption('select[aria-label="İpek Işık: Davranış/Sorumluluk"]', 'orta');
  let st = await durum();
  assert.deepEqual(st.ogrenciler.map((o) => [o.katilim, o.odev, o.davranis]),
    [['yuksek', '', ''], ['yuksek', 'gelismeli', ''], ['yuksek', '', 'orta'], ['yuksek', 'gelismeli', '']]);

  const komut = await p.locator('#kgKomut').inputValue();
  assert.match(komut, /^Sıra 3: Katılım: Yüksek; Davranış\/Sorumluluk: Orta$/m);
  assert.match(komut, /^Sınıf düzeyi \(ad yok\): 7$/m);
  for (const [no, ad] of SINIF) for (const s of [String(no), ...ad.split(' ')]) assert.ok(!komut.includes(s), s);

  await p.click('#kgUret');
  assert.equal(await mesaj(), '4 öğrenci için yerel görüş yazıldı.');
  st = await durum();
  for (const o of st.ogrenciler) assert.ok(o.gorus.length > 30 && o.gorus.length <= 250, o.gorus);
  assert.equal(await p.locator('#kgGorusler .kg-sayac').first().textContent(), `${st.ogrenciler[0].gorus.length} / 250`);

  // Editing: the counter warns from 200 and marks more than 250 as an error; every keystroke saves.
  const ilk = p.locator('#kgGorusler textarea').first();
  await ilk.fill('Ç'.repeat(210));
  assert.match(await p.locator('#kgGorusler .kg-sayac').first().getAttribute('class'), /kg-uyari/);
  await ilk.fill('Zehra derslere istekle katılır. ' + 'a'.repeat(230));
  const sayac = p.locator('#kgGorusler .kg-sayac').first();
  assert.match(await sayac.getAttribute('class'), /kg-hata/);
  assert.equal(await sayac.getAttribute('title'), 'e-Okul karakter sınırını aşıyor olabilir');
  await ilk.fill('Zehra derslere istekle katılır.');
  const ipek = st.ogrenciler[2].gorus;

  // The same list again with two new students: everyone else keeps ratings and comments.
  await p.fill('#kgListe', 'No\tAdı Soyadı\n201\tYeni Öğrenci\n101\tZehra Yıldırım\n102\tMert Can Öztürk\n103\tİpek Işık\n104\tAli Er\n202\tBaşka Yeni');
  await p.click('#kgAl');
  assert.equal(await mesaj(), '6 öğrenci alındı.');
  st = await durum();
  assert.deepEqual(st.ogrenciler.map((o) => [o.sira, o.no, o.katilim]),
    [[1, '201', ''], [2, '101', 'yuksek'], [3, '102', 'yuksek'], [4, '103', 'yuksek'], [5, '104', 'yuksek'], [6, '202', '']]);
  assert.equal(st.ogrenciler[1].gorus, 'Zehra derslere istekle katılır.');
  assert.equal(st.ogrenciler[3].gorus, ipek);

  // An outside tool's answer, matched by row number.
  await p.fill('#kgYanit', 'İşte:\n```json\n[{"sira":1,"gorus":"Derslere merakla katılır."},{"sira":6,"gorus":"{ad} sorumluluk sahibidir."}]\n```');
  await p.click('#kgYanitEkle');
  assert.equal(await mesaj(), '2 görüş sıra numarasıyla eşleştirildi; ad yerelde eklendi.');
  st = await durum();
  assert.equal(st.ogrenciler[0].gorus, 'Yeni, derslere merakla katılır.');
  assert.equal(st.ogrenciler[5].gorus, 'Başka sorumluluk sahibidir.');

  // Nothing lost across a reload.
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => cagir('sel', 'kg_gorus'));
  assert.equal(await p.locator('#kgGorusler textarea').nth(1).inputValue(), 'Zehra derslere istekle katılır.');
  assert.equal(await p.locator('input[name=sinif]').inputValue(), '7-A');

  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('#kgExcel')]);
  assert.equal(indirilen.suggestedFilename(), 'Karne_Gorusu.xlsx');
  const xlsx = path.join(tmp, 'Karne_Gorusu.xlsx');
  await indirilen.saveAs(xlsx);
  const wb = XLSX.read(fs.readFileSync(xlsx));
  assert.deepEqual(wb.SheetNames, ['Karne Görüşü']);
  const rows = XLSX.utils.sheet_to_json(wb.Sheets['Karne Görüşü'], { header: 1, defval: '' });
  assert.deepEqual(rows[0], ['Sıra', 'No', 'Ad Soyad', 'Katılım', 'Ödev düzeni', 'Davranış/Sorumluluk', 'Gelişim alanı', 'Görüş', 'Karakter']);
  assert.deepEqual(rows[2], [2, '101', 'Zehra Yıldırım', 'Yüksek', '', '', '', 'Zehra derslere istekle katılır.', 31]);
  assert.equal(rows.length, 7);

  const r = spawnSync('libreoffice', ['--headless', '--convert-to', 'pdf', '--outdir', tmp, xlsx], { encoding: 'utf8', timeout: 240_000 });
  assert.equal(r.status, 0, r.stderr);
  const metin = spawnSync('pdftotext', [path.join(tmp, 'Karne_Gorusu.pdf'), '-'], { encoding: 'utf8' }).stdout;
  assert.match(metin, /Zehra Yıldırım/);
  assert.deepEqual(h.errors, []);
});

test('without the spreadsheet library the export is a CSV with a byte-order mark; odd input gets clear messages', async () => {
  const p = h.page;
  await p.route('**/tala/xlsx.js', (r) => r.abort());
  await ac({
    tala_karne_gorus_v1: {
      ogrenciler: [{ sira: 1, no: '5', ad: '=Ali Ak', katilim: 'orta', gorus: '-iyi; "çok" iyi' }, { sira: 2, no: '6', ad: 'Can Er', katilim: 'bilinmez' }],
    },
  });
  await p.evaluate(() => cagir('sel', 'kg_gorus'));
  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('#kgExcel')]);
  assert.equal(indirilen.suggestedFilename(), 'Karne_Gorusu.csv');
  const bayt = fs.readFileSync(await indirilen.path());
  assert.deepEqual([...bayt.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
  assert.equal(bayt.toString('utf8').slice(1).split('\r\n')[1], `1;5;'=Ali Ak;Orta;;;;"'-iyi; ""çok"" iyi";15`);

  await p.click('#kgUret');
  assert.equal(await mesaj(), '1 öğrenci için yerel görüş yazıldı (1 öğrenci ölçütsüz atlandı).');
  await p.fill('#kgYanit', 'olmadı');
  await p.click('#kgYanitEkle');
  assert.equal(await mesaj(), 'Yanıt ayrıştırılamadı. JSON dizi veya “Sıra 1: …” satırları yapıştırın.');
  await p.click('#kgUygula');
  assert.equal(await mesaj(), 'Önce uygulanacak ölçüt düzeyini seçin.');

  // A spreadsheet without students, then the list cleared after the confirmation.
  await p.unroute('**/tala/xlsx.js');
  await p.setInputFiles('#kgDosya', kitapDosyasi('bos.xlsx', [['Okul No', 'Adı Soyadı'], ['Toplam', 0]], false));
  await p.waitForFunction(() => /okunamadı/.test(document.getElementById('msg').textContent));
  assert.equal(await mesaj(), 'Ad soyad okunamadı. İlk sütun No, sonraki sütun(lar) Ad Soyad olsun.');
  p.once('dialog', (d) => d.accept());
  await p.click('#kgTemizle');
  assert.equal(await mesaj(), 'Liste temizlendi.');
  assert.deepEqual((await durum()).ogrenciler, []);
  assert.deepEqual(h.errors, []);
});

test('an unreadable stored state starts empty', async () => {
  const p = h.page;
  await ac();
  await p.evaluate(() => { localStorage.setItem('tala_karne_gorus_v1', '{bozuk'); cagir('sel', 'kg_gorus'); });
  assert.equal(await p.locator('#work h2').textContent(), 'Karne Görüşü');
  assert.equal(await p.locator('#kgListe').inputValue(), '');
  assert.deepEqual(h.errors, []);
});
