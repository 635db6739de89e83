// Exam papers, assessment forms and the grade-entry file against the launcher: a written paper and
// its answer key for a course and grade, Müzik with and without the subject group's decision (the
// exam screen's buttons follow), LibreOffice opening every file, and a grades workbook turned into
// the extension's CSV in both apps.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser({ acceptDownloads: true });
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ek20-yazili-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Müzik', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız' };
const SHA = 'ab'.repeat(32);

function pdfMetni(docx) {
  const r = spawnSync('libreoffice', ['--headless', '--convert-to', 'pdf', '--outdir', tmp, docx], { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.status, 0, r.stderr);
  const t = spawnSync('pdftotext', [docx.replace(/\.docx$/, '.pdf'), '-'], { encoding: 'utf8' });
  assert.equal(t.status, 0, t.stderr);
  return t.stdout.replace(/\s+/g, ' ');
}
async function indir(secici) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), h.page.click(secici)]);
  const yol = path.join(tmp, d.suggestedFilename());
  await d.saveAs(yol);
  return { ad: d.suggestedFilename(), yol };
}
const kayit = (k) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a)), k);

// The shipped curriculum is a small sample without Müzik: the test adds a Müzik entry as the page
// defines its curriculum, so the course can be chosen.
async function ac(kayitlar = {}, yol = 'tala/') {
  const p = h.page;
  await p.addInitScript((sha) => {
    window.TIRSA_AYAR = { sha256: sha };
    let t;
    Object.defineProperty(window, 'TYMMK', {
      configurable: true,
      get: () => t,
      set: (v) => {
        v.liste.push({ d: 'Müzik Dersi', s: '6', un: [{ a: '1. Tema', o: [['M.6.1.1.', 'Şarkıları doğru tonda söyler.'], ['M.6.1.2.', 'Çalgısıyla ezgi çalar.']] }] });
        t = v;
      },
    });
  }, SHA);
  await p.clock.setFixedTime(new Date('2026-10-21T10:00:00'));
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, JSON.stringify(v));
  }, { tala_profil_v1: PROFIL, ...kayitlar });
  await p.goto(h.url + yol);
  await p.waitForSelector('#work h2');
}
const yaziliAc = () => h.page.evaluate(() => cagir('sel', 'ek20_yazili'));

test('written paper and answer key for a course and grade: outline, editing, points, Word, reload', async () => {
  const p = h.page;
  await ac({ tala_ek20_yazili: 'bozuk', tala_ek20_formlar: [1] });
  await p.fill('#q', 'yazılı kâğıdı örnekleri');
  await p.click('#cats button[data-id=ek20_yazili]');
  assert.equal(await p.locator('#work h2').textContent(), 'Yazılı kâğıdı örnekleri (ders / sınıf, düzenlenebilir)');
  await p.getByLabel('Ders (öğretim programı)').selectOption('Matematik');
  assert.equal(await p.getByLabel('Sınıf').inputValue(), '5');
  await p.getByLabel('Soru sayısı').fill('7');
  await p.click('#ykTaslak');
  const s = await kayit('tala_ek20_yazili');
  assert.deepEqual([s.ders, s.sinif, s.kademe, s.uniteler, s.sorular.length], ['Matematik', '5', 'orta', [0, 1, 2], 7]);
  assert.deepEqual(s.sorular.map((q) => q.puan), [15, 15, 14, 14, 14, 14, 14]);
  assert.equal(await p.locator('#ykToplam').textContent(), 'Toplam puan: 100 / 100');
  await p.getByLabel('Puan 1', { exact: true }).fill('30');
  assert.equal(await p.locator('#ykToplam').textContent(), 'Toplam puan: 115 / 100 – 100 olmalı!');
  await p.getByLabel('Soru metni 2', { exact: true }).fill('Kendi sorum');
  await p.getByLabel('Cevap / ölçüt 2', { exact: true }).fill('Beklenen cevap');
  await p.locator('.yk-sorular .dls-ekle').click();
  await p.click('#ykEsit');
  assert.deepEqual((await kayit('tala_ek20_yazili')).sorular.map((q) => q.puan), [13, 13, 13, 13, 12, 12, 12, 12]);
  assert.match(await p.locator('#doc').innerText(), /2\) Kendi sorum\s+\(13 puan\)/);

  const k = await indir('#ykKagit');
  assert.equal(k.ad, 'Yazili_Matematik_5_1.docx');
  assert.ok(pdfMetni(k.yol).includes('2026-2027 EĞİTİM-ÖĞRETİM YILI 1. DÖNEM MATEMATİK DERSİ 5. SINIF 1. YAZILI SINAVI'));
  const a = await indir('#ykAnahtar');
  assert.equal(a.ad, 'Cevap_Anahtari_Matematik_5_1.docx');
  const am = pdfMetni(a.yol);
  assert.ok(am.includes('1. YAZILI SINAV CEVAP ANAHTARI'));
  assert.ok(am.includes('Beklenen cevap') && am.includes('Toplam: 100 puan'));

  await p.reload();
  await p.waitForSelector('#work h2');
  await yaziliAc();
  assert.equal(await p.getByLabel('Soru metni 2', { exact: true }).inputValue(), 'Kendi sorum');
  assert.equal(await p.locator('#ykTaslak').textContent(), 'Taslağı yeniden oluştur');
  assert.deepEqual(h.errors, []);
});

test('Müzik: the decision opens the two forms, unticked the paper; the exam screen follows', async () => {
  const p = h.page;
  await ac({ tala_sinav: { ders: 'Müzik', sinif: '6. sınıf', prog: { d: '', s: '' } } });
  await yaziliAc();
  const ders = p.getByLabel('Ders (öğretim programı)');
  assert.ok((await ders.locator('option').allTextContents()).includes('Müzik (uygulamalı sınav zümre kararıyla)'));
  await ders.selectOption('Müzik');
  assert.equal(await p.locator('.yk-formkutu').count(), 0);
  assert.ok(await p.locator('#ykTaslak').isVisible());
  await p.locator('#ykKarar').check();
  assert.deepEqual(await kayit('tala_zumre_uygulamali'), { 'Müzik': true });
  assert.equal(await p.locator('.yk-formkutu').count(), 2);
  assert.equal(await p.locator('#ykTaslak').count(), 0);
  const f = await kayit('tala_ek20_formlar');
  assert.deepEqual([f.uyg.ders, f.uyg.olcutler.length, f.uyg.olcutler[6].x], ['Müzik 6', 8, 'Şarkıları doğru tonda söyler.']);
  await p.getByLabel('Uygulamanın adı').fill('Koro çalışması');
  const u = await indir('.yk-formkutu[data-form=uyg] .yk-form-word');
  assert.equal(u.ad, 'Uygulama_Degerlendirme_Müzik_6.docx');
  const um = pdfMetni(u.yol);
  assert.ok(um.includes('MÜZİK DERSİ 6. SINIF UYGULAMA / PERFORMANS DEĞERLENDİRME FORMU') && um.includes('Koro çalışması'));
  const pr = await indir('.yk-formkutu[data-form=proje] .yk-form-word');
  assert.equal(pr.ad, 'Proje_Degerlendirme_Müzik_6.docx');
  assert.ok(pdfMetni(pr.yol).includes('MÜZİK DERSİ 6. SINIF PROJE ÖDEVİ DEĞERLENDİRME FORMU'));

  // The exam screen: buttons off and the red note while the decision stands.
  await p.evaluate(() => cagir('sel', 'sv_kagitA'));
  await p.waitForSelector('#ykSinavNot');
  assert.deepEqual(await p.locator('#bWord, #bPdf, #bYazdir').evaluateAll((l) => l.map((b) => b.disabled)), [true, true, true]);
  await p.getByRole('button', { name: 'Değerlendirme formlarına git' }).click();
  assert.equal(await p.locator('.yk-formkutu').count(), 2);
  await p.locator('#ykKarar').uncheck();
  assert.deepEqual(await kayit('tala_zumre_uygulamali'), { 'Müzik': false });
  assert.equal(await p.locator('.yk-formkutu').count(), 0);
  assert.ok(await p.locator('#ykTaslak').isVisible());
  await p.evaluate(() => cagir('sel', 'sv_kagitA'));
  await p.waitForSelector('#bWord');
  assert.equal(await p.locator('#ykSinavNot').count(), 0);
  assert.deepEqual(await p.locator('#bWord, #bPdf, #bYazdir').evaluateAll((l) => l.map((b) => b.disabled)), [false, false, false]);
  assert.deepEqual(h.errors, []);
});

// A grades workbook of one section: the sheet name gives the class.
function notKitabi() {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([
    ['S.No', 'Okul No', 'Adı Soyadı', 'Ders', '1. Yazılı', '2. Yazılı'],
    [1, 101, 'Ali Can', 'Fizik', '85,5', 60],
    [2, 102, 'Ayşe Er', 'Fizik', 'g', 70],
    [3, 103, 'Can Ak', 'Fizik', 105, 80],
    [4, '', 'Numarasız', 'Fizik', 50, 50],
    [5, 104, 'Deniz Ay', 'Fizik', 40, ''],
  ]), '11-C');
  return XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' });
}
async function csvAl() {
  const d = await indir('#trIndir');
  return { ad: d.ad, metin: fs.readFileSync(d.yol) };
}

test('grade entry in both apps: the extension page, a workbook to the CSV', async () => {
  const p = h.page;
  await ac();
  await p.evaluate(() => cagir('sel', 'ek20_tirsa'));
  assert.equal(await p.locator('#work h2').textContent(), 'Tirsa (e-Okul) – Perdix');
  assert.deepEqual(await p.locator('a.tr-indir').evaluate((a) => [a.protocol, a.target, a.rel]), ['https:', '_blank', 'noopener']);
  assert.equal(await p.locator('.tr-sha').textContent(), SHA);
  await p.locator('#trDosya').setInputFiles({ name: 'notlar.xlsx', mimeType: 'application/octet-stream', buffer: notKitabi() });
  await p.waitForSelector('#trIndir');
  assert.equal(await p.locator('.tr-durum').textContent(), '4 satır, 1 şube; 1 sarı satır (şube/puan eksik) dosyaya yazılmaz.');
  assert.equal(await p.locator('.tr-onizleme h4').textContent(), '11-C — 4 öğrenci');
  assert.equal(await p.locator('tr.tr-sari').getAttribute('data-no'), '103');
  assert.equal(await p.locator('#trIndir').textContent(), 'Tirsa CSV indir (3)');
  let c = await csvAl();
  assert.equal(c.ad, 'tirsa-1-sınav.csv');
  assert.deepEqual([...c.metin.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.equal(c.metin.toString('utf8'), '\uFEFFSınıf/Şube;Okul No;Ders;1. Sınav\r\n11-C;101;Fizik;86\r\n11-C;102;Fizik;G\r\n11-C;104;Fizik;40\r\n');

  // Fixing the yellow row's score counts it; another column and score column.
  await p.getByLabel('Puan 103').fill('95');
  await p.getByLabel('Puan 103').blur();
  assert.equal(await p.locator('#trIndir').textContent(), 'Tirsa CSV indir (4)');
  await p.getByLabel("e-Okul'da yazılacak sütun").selectOption('2. Performans');
  await p.getByLabel('Puan sütunu').selectOption({ label: '2. Yazılı' });
  assert.equal(await p.locator('#trIndir').textContent(), 'Tirsa CSV indir (3)');
  c = await csvAl();
  assert.equal(c.ad, 'tirsa-2-performans.csv');
  assert.equal(c.metin.toString('utf8').split('\r\n').length, 5);

  // The panel's section in the group "Eğitim-öğretim".
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  assert.equal(await p.evaluate(() => NAV.find((g) => g.m.some((m) => m[0] === 'notgir')).t), 'Eğitim-öğretim');
  assert.equal(await p.locator('#nav button[data-m=notgir]').count(), 1);
  await p.evaluate(() => go('notgir'));
  assert.equal(await p.locator('#work h2').textContent(), 'Tirsa (e-Okul) – Perdix');
  await p.locator('#trDosya').setInputFiles({ name: 'notlar.xlsx', mimeType: 'application/octet-stream', buffer: notKitabi() });
  await p.waitForSelector('#trIndir');
  assert.equal(await p.locator('#trIndir').textContent(), 'Tirsa CSV indir (3)');
  c = await csvAl();
  assert.equal(c.metin.toString('utf8').split('\r\n').filter(Boolean).length, 4);
  assert.deepEqual(h.errors, []);
});
