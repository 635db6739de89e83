// Duty roster page files in Chromium against the launcher: a teacher sheet and a duty chart
// made with the spreadsheet library, the printed documents (three rotated weeks), the workbook
// (re-read by the library and converted by LibreOffice) and the backup round trip.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';
import { nobetDenetle } from '../lib/nobet-denetci.mjs';

const h = useBrowser();
const SAYFA = 'vemo/nobet.html';
const TMP = fs.mkdtempSync(path.join(os.tmpdir(), 'nb-dosya-'));
process.on('exit', () => fs.rmSync(TMP, { recursive: true, force: true }));

// Windows-1254, the code page Excel uses for Turkish CSV files.
const CP1254 = { ç: 0xe7, ğ: 0xf0, ı: 0xfd, ö: 0xf6, ş: 0xfe, ü: 0xfc, Ç: 0xc7, Ğ: 0xd0, İ: 0xdd, Ö: 0xd6, Ş: 0xde, Ü: 0xdc };
const cp1254 = (s) => Buffer.from([...s].map((c) => CP1254[c] ?? c.charCodeAt(0)));
const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
// File reads finish after the upload call: wait for the area's message to change to the expected one.
async function mesajBekle(page, alan, beklenen) {
  const sec = `.mesaj[data-alan="${alan}"]`;
  const ok = (m) => (beklenen instanceof RegExp ? beklenen.test(m) : m === beklenen);
  for (let i = 0; i < 100 && !ok(await page.locator(sec).textContent()); i++) await page.waitForTimeout(100);
  const m = await page.locator(sec).textContent();
  assert.ok(ok(m), `${alan}: ${m}`);
}
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(NBUI.state)));
async function yaz(page, odak, deger) {
  await page.fill(`[data-odak="${odak}"]`, deger);
  await page.press(`[data-odak="${odak}"]`, 'Tab');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}
function kitap(satirlar, bookType = 'xlsx') {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), 'Sayfa1');
  return XLSX.write(wb, { type: 'buffer', bookType });
}
async function yukle(page, girdi, name, buffer) {
  await page.setInputFiles(`input[data-dosya="${girdi}"]`, { name, mimeType: 'application/octet-stream', buffer });
}
async function indir(page, secici) {
  const [d] = await Promise.all([page.waitForEvent('download'), page.click(secici)]);
  const yer = path.join(TMP, d.suggestedFilename());
  await d.saveAs(yer);
  return { ad: d.suggestedFilename(), yer, veri: fs.readFileSync(yer) };
}

test('sheets in, documents and the workbook out, backups round trip', async () => {
  const page = h.page;
  await page.addInitScript(() => { window.__yazdir = 0; window.print = () => { window.__yazdir++; }; });
  await page.goto(h.url + SAYFA);

  // Teacher sheet: a bad file first, then names, branches and lessons of two days.
  await yukle(page, 'ogretmen', 'bozuk.xlsx', Buffer.from('PK\u0003\u0004 bozuk'));
  await mesajBekle(page, 'ogretmen', /^Dosya okunamadı: /);
  await yukle(page, 'ogretmen', 'liste.xlsx', kitap([['Sınıf'], ['No', 'Numara']]));
  await mesajBekle(page, 'ogretmen', 'Başlık satırı bulunamadı: “Adı Soyadı” sütunu olmalı.');
  const adlar = ['Ayşe Kara', 'Can Er', 'Ece Su', 'Fer Ak', 'Gül Tan', 'Halil İnce'];
  await yukle(page, 'ogretmen', 'liste.xls', kitap([['Okul listesi 2026'], ['Adı Soyadı', 'Branş', 'Pazartesi', 'Salı'],
    ...adlar.map((a, i) => [a, i % 2 ? 'Fizik' : 'Tarih', 3, i === 0 ? 0 : 2])], 'biff8'));
  await mesajBekle(page, 'ogretmen', '6 öğretmen eklendi, 0 mevcut öğretmen güncellendi. Ders saatlerini kontrol edin.');
  let st = await durum(page);
  assert.deepEqual(st.teachers[0].ders, [3, 0, 1, 1, 1]);
  // A CSV in the Turkish code page updates a known teacher by normalised name.
  await yukle(page, 'ogretmen', 'liste.csv', cp1254('Adı Soyadı;Branşı;Çarşamba\r\nHALİL İNCE;Beden Eğitimi;4\r\n'));
  await mesajBekle(page, 'ogretmen', '0 öğretmen eklendi, 1 mevcut öğretmen güncellendi. Ders saatlerini kontrol edin.');
  st = await durum(page);
  assert.deepEqual([st.teachers[5].brans, st.teachers[5].ders], ['Beden Eğitimi', [1, 1, 4, 1, 1]]);
  // The shared teacher list: days at school and lesson counts come with the names.
  await page.evaluate(() => localStorage.setItem('pd_ogretmenler', JSON.stringify([
    { ad: 'Fer AK', brans: '', gunler: ['Pazartesi', 'Cuma'], saatler: { Cuma: [1, 2] } }, { ad: 'İpek Yıldız', brans: 'Kimya', gunler: [], saatler: {} }])));
  await page.click('[data-ortak-al]');
  assert.equal(await mesaj(page, 'ogretmen'), '2 öğretmen ortak listeden alındı (okulda olduğu günler ve ders saati sayıları dahil).');
  st = await durum(page);
  assert.deepEqual(st.teachers.map((t) => [t.ad, t.ders.join(',')]).slice(3), [['Fer Ak', '1,0,0,0,2'], ['Gül Tan', '3,2,1,1,1'], ['Halil İnce', '1,1,4,1,1'], ['İpek Yıldız', '1,1,1,1,1']]);
  await page.click('[data-sil-ogretmen="6"]');
  await page.evaluate(() => { NBUI.state.teachers[3].gunler = []; NBUI.state.teachers[3].ders = [3, 2, 1, 1, 1]; NBUI.kaydet(); });

  // The school's chart: two names in one cell, a vice-principal column; a bad chart changes nothing.
  await sekme(page, 'yer');
  await yukle(page, 'cizelge', 'yok.csv', Buffer.from('a;b\n1;2\n'));
  await mesajBekle(page, 'yer', 'Çizelge tanınmadı: ilk sütunda gün adları, üst satırda yer adları olmalı.');
  await yukle(page, 'cizelge', 'cizelge.xlsx', kitap([
    ['GÜN', 'Nöbetçi İdareci', 'Bahçe', 'Koridor'],
    ['Pazartesi', 'Ayla Müdür Yrd.', 'Ayşe Kara\nCan Er', 'Ece Su'],
    ['Salı', '', 'Fer Ak', 'Yeni Kişi'],
    ['Çarşamba', '', 'Gül Tan', 'Halil İnce'], ['Perşembe', '', 'Can Er', 'Ece Su'], ['Cuma', '', 'Fer Ak', 'Gül Tan'],
  ]));
  await mesajBekle(page, 'yer', '2 yer, 7 öğretmen (1 yeni) ve mevcut dağılım alındı. Ders günlerini Öğretmenler sekmesinde kontrol edin.');
  st = await durum(page);
  assert.deepEqual(st.places.map((p) => [p.ad, p.adet, p.gunAdet]), [['Bahçe', 2, ['', 1, 1, 1, 1]], ['Koridor', 1, ['', '', '', '', '']]]);
  assert.equal(st.settings.myGun[0], 'Ayla Müdür Yrd.');
  assert.equal(await page.locator('[data-toplam]').textContent(), 'Günlük toplam nöbetçi: 11 (haftalık)');

  // Settings for the documents, three rotation weeks; a new build keeps every rule.
  await sekme(page, 'ayar');
  await yaz(page, 'ayar.okul', 'Atatürk Mesleki ve Teknik Anadolu Lisesi');
  await yaz(page, 'ayar.donem', '2026-2027');
  await yaz(page, 'ayar.mudur', 'Mehmet Demir');
  await yaz(page, 'kural.haftaSayisi', '3');
  await sekme(page, 'cizelge');
  await page.click('[data-olustur]');
  st = await durum(page);
  assert.deepEqual(nobetDenetle(st, st.plan), []);
  await page.selectOption('[data-hafta]', '2');
  assert.equal(await page.locator('select[data-slot][disabled]').count(), 11);

  await sekme(page, 'evrak');
  await page.click('[data-yazdir="meb"]');
  assert.equal(await page.evaluate(() => window.__yazdir), 1);
  assert.equal(await mesaj(page, 'evrak'), '3 sayfa hazırlandı.');
  const basliklar = await page.locator('#baski .sayfa h2').allTextContents();
  assert.deepEqual(basliklar, [1, 2, 3].map((w) => `2026-2027 ÖĞRETMEN NÖBET ÇİZELGESİ (${w}. hafta)`));
  assert.equal(await page.locator('[data-onizleme] .sayfa').count(), 3);
  const yazi = await page.evaluate(() => document.getElementById('baski').textContent);
  for (const s of ['T.C.', 'ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ MÜDÜRLÜĞÜ', 'Nöbet saati: 07:15 – 16:10', 'Hazırlayan', 'Müdür Yardımcısı',
    'UYGUNDUR', 'Mehmet Demir', 'İmza – Mühür', 'Ortaöğretim Kurumları Yönetmeliği Md. 91 uyarınca hazırlanmıştır.']) assert.ok(yazi.includes(s), s);
  assert.ok(!yazi.includes('Dorak'));
  for (const [tur, n] of [['okul', 3], ['duvar', 3], ['teblig', 1], ['defter', 5]]) {
    await page.click(`[data-yazdir="${tur}"]`);
    assert.equal(await page.locator('#baski .sayfa').count(), n, tur);
  }
  assert.equal(await page.locator('#baski .sayfa.yatay').count(), 0);

  // The workbook: its sheets and headers read back, and LibreOffice prints the places.
  const x = await indir(page, '[data-excel]');
  assert.equal(x.ad, 'nobet-cizelgesi.xlsx');
  assert.equal(await mesaj(page, 'evrak'), 'Excel hazırlandı: 1. hafta, 2. hafta, 3. hafta, Liste, MEB çizelge, Adalet puanı, Öğretmen özeti');
  const wb = XLSX.read(x.veri);
  const ilk = (ad) => XLSX.utils.sheet_to_json(wb.Sheets[ad], { header: 1, defval: '' });
  assert.deepEqual(wb.SheetNames, ['1. hafta', '2. hafta', '3. hafta', 'Liste', 'MEB çizelge', 'Adalet puanı', 'Öğretmen özeti']);
  assert.deepEqual(ilk('1. hafta')[0], ['Gün', 'Nöbetçi idareci', 'Bahçe', 'Koridor']);
  assert.deepEqual(ilk('Liste')[0], ['Hafta', 'Gün', 'Yer', 'Öğretmen']);
  assert.equal(ilk('Liste').length, 1 + 3 * 11);
  assert.deepEqual(ilk('MEB çizelge')[3], ['Gün', 'Nöbetçi müdür yardımcısı', 'Nöbet yeri', 'Nöbetçi öğretmen', 'İmza']);
  assert.deepEqual(ilk('Adalet puanı')[0], ['Öğretmen', 'Nöbet', 'Zor gün', 'Zor yer', 'Adalet puanı', 'Ortalamaya göre', 'Kısıt']);
  assert.deepEqual(ilk('Öğretmen özeti')[0], ['Öğretmen', 'Branş', 'Nöbet sayısı', 'Gün ve yer']);
  const lo = spawnSync('libreoffice', [`-env:UserInstallation=file://${TMP}/lo-profil`, '--headless', '--convert-to', 'pdf', '--outdir', TMP, x.yer],
    { encoding: 'utf8', timeout: 180000 });
  assert.equal(lo.status, 0, lo.stderr);
  const pdf = spawnSync('pdftotext', [path.join(TMP, 'nobet-cizelgesi.pdf'), '-'], { encoding: 'utf8' }).stdout;
  for (const s of ['Bahçe', 'Koridor', 'Nöbetçi idareci', 'Ayla Müdür Yrd.']) assert.ok(pdf.includes(s), s);

  // Backup round trip; a wrongly typed backup is refused and changes nothing.
  await sekme(page, 'veri');
  const y = await indir(page, '[data-yedek-indir]');
  assert.equal(y.ad, 'nobet-yedek.json');
  const once = await durum(page);
  const bozuk = JSON.parse(y.veri);
  bozuk.teachers[0].sabahYok = 'evet';
  await yukle(page, 'yedek', 'bozuk.json', Buffer.from(JSON.stringify(bozuk)));
  await mesajBekle(page, 'veri', 'Yedek okunamadı.');
  assert.deepEqual(await durum(page), once);
  await page.click('[data-sil]');
  await page.click('[data-evet-sil]');
  assert.equal(await mesaj(page, 'veri'), 'Silindi.');
  assert.equal((await durum(page)).teachers.length, 0);
  await yukle(page, 'yedek', 'nobet-yedek.json', y.veri);
  await mesajBekle(page, 'veri', 'Yedek yüklendi.');
  await page.reload();
  assert.deepEqual(await durum(page), { ...once, tab: 'veri' });
  assert.deepEqual(h.blocked, []);
  assert.deepEqual(h.errors, []);
});
