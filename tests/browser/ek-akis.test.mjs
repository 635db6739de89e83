// Extra-lesson timesheet page in Chromium against the launcher, after a timetable and a duty
// chart made by the real cores: gathering on opening, a cap edit clearing its verified mark,
// leave and an extra holiday, the calculation (warnings, shaded cells), the workbook re-read and
// converted by LibreOffice, printing with sections hidden, a month outside the school year,
// everything kept across a reload, and a refusing storage reported once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';
import { dpYukle } from '../../tools/dp-yukle.mjs';
import { nbYukle } from '../../tools/nb-yukle.mjs';
import { ekYukle } from '../../tools/ek-yukle.mjs';
import { puantajDenetle } from '../lib/ekders-denetci.mjs';

const h = useBrowser();
const SAYFA = 'vemo/ekders.html';
const TMP = fs.mkdtempSync(path.join(os.tmpdir(), 'ek-akis-'));
process.on('exit', () => fs.rmSync(TMP, { recursive: true, force: true }));
const KOTU_AD = 'Ece <img src=x onerror="window.__xss=1">';

// A small school's solved timetable and a duty chart over its teachers.
const { DPC } = dpYukle();
const { NBC } = nbYukle();
const { EKD, TAKVIM } = ekYukle();
const okul = DPC.ornekOkul(4, 3, 20);
const DP = JSON.parse(JSON.stringify({ ...okul, sonuc: DPC.coz(okul, { sure: 0.2 }) }));
const NB = { teachers: okul.teachers.map((t) => ({ ad: t.ad, brans: t.brans, ders: [4, 4, 4, 4, 4] })), places: NBC.samplePlaces(2), settings: NBC.defaults() };
NB.plan = JSON.parse(JSON.stringify(NBC.solve(NB, { tries: 2, seed: 1 }).plan));
const ORTAK = [{ ad: 'Fatma Işık', brans: 'Rehberlik ve Psikolojik Danışmanlık', gunler: [], saatler: {} }, { ad: KOTU_AD, brans: 'Kimya', gunler: [], saatler: {} }];

const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(EKD_UI.S)));
async function yaz(page, secici, deger) {
  await page.fill(secici, deger);
  await page.press(secici, 'Tab');
}

test('gather, adjust, calculate, print and export a month, kept across a reload', async () => {
  const page = h.page;
  await page.addInitScript(() => { window.__yazdir = 0; window.print = () => { window.__yazdir++; }; });
  await page.goto(h.url + SAYFA);
  await page.evaluate(([dp, nb, ortak]) => {
    localStorage.setItem('dersprog_v1', dp); localStorage.setItem('nobet_v1', nb); localStorage.setItem('pd_ogretmenler', ortak);
  }, [JSON.stringify(DP), JSON.stringify(NB), JSON.stringify(ORTAK)]);
  await page.reload();
  assert.equal(await page.title(), 'Ek Ders Puantajı');
  assert.equal(await page.locator('header h1').textContent(), 'Ek Ders Puantajı (ön hesap)');
  assert.match(await page.locator('header p').textContent(), /Perdix · Dorak · veriler yalnızca bu cihazda/);

  // Opening gathers: 20 timetable teachers, the shared list's two.
  const n = Object.keys(EKD.programdan(DP)).length;
  assert.equal(await page.locator('[data-satir="kaynak"]').textContent(),
    `Ders programı: var (${n} öğretmen) · Nöbet programı: var · Ortak öğretmen listesi: 2 kişi · yeni eklenen: 22`);
  assert.equal(await page.locator('table.ogretmenler tbody tr').count(), 22);
  let st = await durum(page);
  assert.ok(st.ogr.filter((t) => t.nobetTxt).length >= 4);
  assert.equal(st.ogr.find((t) => t.ad === 'Fatma Işık').rol, 'rehber');
  assert.match(await page.locator('[data-takvim]').textContent(), /^Ders yılı: 2026-09-14 – 2027-06-25\. Tatiller: 2026-11-16\.\.2026-11-20 1\. Dönem Ara Tatili/);

  await yaz(page, 'input[data-alan="ay"]', '2026-11');
  await yaz(page, 'input[data-alan="okul"]', 'Deneme Lisesi');
  // A cap edit clears the verified mark of its role only.
  assert.match(await page.locator('[data-dayanak="brans"]').textContent(), /^✔ doğrulandı — Karar md\.5\/1-c/);
  assert.match(await page.locator('[data-dayanak="sinif"]').textContent(), /^✔ doğrulandı \(üst sınır ⚠ girilmeli\) — /);
  await yaz(page, '[data-norm="2.ust"]', '12');
  assert.match(await page.locator('[data-dayanak="brans"]').textContent(), /^⚠ doğrulanmadı — /);
  assert.match(await page.locator('[data-dayanak="atolye"]').textContent(), /^✔ doğrulandı/);
  await yaz(page, '[data-norm="3.sabit"]', '1');
  assert.match(await page.locator('[data-dayanak="atolye"]').textContent(), /^✔ doğrulandı/);

  // Leave for the first teacher, a heavy manual program for the second, an extra holiday.
  await yaz(page, '[data-ogr="0.izin"]', '10.11.2026 izin; bozuk..giriş');
  await yaz(page, '[data-ogr="1.elle"]', 'Pzt:8, Sal:8, Çar:8, Per:8, Cum:7,5');
  await page.fill('textarea[data-alan="ekTatil"]', '2026-11-27 okul tatili');
  await page.locator('textarea[data-alan="ekTatil"]').blur();

  await page.click('[data-hesapla]');
  assert.equal(await mesaj(page, 'puantaj'), '22 öğretmen hesaplandı.');
  assert.equal(await page.locator('[data-baslik]').textContent(), '5. Puantaj — Deneme Lisesi KASIM 2026 AYI EK DERS PUANTAJ ÇİZELGESİ (ön hesap)');
  assert.equal(await page.locator('table.puantaj tbody tr').count(), 22);
  assert.equal(await page.locator('table.puantaj thead th').nth(4).textContent(), '1 Paz');
  const satir0 = page.locator('table.puantaj tbody tr').nth(0).locator('td');
  assert.equal(await satir0.nth(4 + 9).textContent(), 'İ');
  assert.equal(await satir0.nth(4 + 26).textContent(), 'T');
  // Holiday week (5 days), the extra holiday, one leave day: shaded.
  assert.equal(await page.locator('table.puantaj tbody tr').nth(0).locator('td.isaret').count(), 7);
  assert.equal(await page.locator('table.puantaj tbody tr').nth(2).locator('td.isaret').count(), 6);
  const uyari = await page.locator('[data-uyarilar]').textContent();
  assert.match(uyari, /^Uyarılar: /);
  const ikinci = (await durum(page)).ogr[1].ad;
  assert.ok(uyari.includes(`${ikinci}: 2026-11-05: haftalık üst sınır (12) aşıldı, 5 saat yazılmadı`), uyari);
  assert.ok((await page.locator('table.puantaj').textContent()).includes(KOTU_AD));
  assert.equal(await page.evaluate(() => window.__xss), undefined);
  // The page's calculation keeps every rule.
  const son = await page.evaluate(() => JSON.parse(JSON.stringify({ P: EKD_UI.son.P, sonuc: EKD_UI.son.sonuc, normlar: EKD_UI.S.normlar })));
  assert.deepEqual(puantajDenetle({ ...son.P, normlar: son.normlar }, TAKVIM, son.sonuc), []);

  // The workbook: three sheets, the first four column widths, the rules with their marks.
  const [d] = await Promise.all([page.waitForEvent('download'), page.click('[data-excel]')]);
  assert.equal(d.suggestedFilename(), 'ek-ders-puantaj-2026-11.xlsx');
  assert.equal(await mesaj(page, 'puantaj'), 'Excel hazırlandı.');
  const yer = path.join(TMP, d.suggestedFilename());
  await d.saveAs(yer);
  const wb = XLSX.read(fs.readFileSync(yer), { cellStyles: true });
  assert.deepEqual(wb.SheetNames, ['Puantaj', 'Ayrıntı', 'Kurallar']);
  assert.deepEqual(wb.Sheets.Puantaj['!cols'].slice(0, 4).map((c) => c.wch), [5, 24, 16, 18]);
  const ilk = (ad) => XLSX.utils.sheet_to_json(wb.Sheets[ad], { header: 1, defval: '' });
  assert.equal(ilk('Puantaj')[0][0], 'Deneme Lisesi KASIM 2026 AYI EK DERS PUANTAJ ÇİZELGESİ (ön hesap)');
  assert.equal(ilk('Ayrıntı').length, 1 + 22 * 30);
  assert.deepEqual(ilk('Ayrıntı')[10].slice(0, 4), [(await durum(page)).ogr[0].ad, '2026-11-10', 'Sal', 'Rapor/izin']);
  assert.deepEqual(ilk('Kurallar').slice(1).map((r) => r[5]), ['doğrulandı', 'doğrulandı', 'DOĞRULANMADI', 'doğrulandı', 'DOĞRULANMADI']);
  const lo = spawnSync('libreoffice', [`-env:UserInstallation=file://${TMP}/lo-profil`, '--headless', '--convert-to', 'pdf', '--outdir', TMP, yer],
    { encoding: 'utf8', timeout: 180000 });
  assert.equal(lo.status, 0, lo.stderr);
  const pdf = spawnSync('pdftotext', [path.join(TMP, 'ek-ders-puantaj-2026-11.pdf'), '-'], { encoding: 'utf8' }).stdout;
  assert.ok(pdf.includes('KASIM 2026 AYI EK DERS PUANTAJ'), pdf.slice(0, 300));

  // Printing: header and sections 1 to 4 hidden, the table shown.
  await page.click('[data-yazdir]');
  assert.equal(await page.evaluate(() => window.__yazdir), 1);
  await page.emulateMedia({ media: 'print' });
  for (const s of ['header.bas', '#b1', '#b2', '#b3', '#b4', '[data-hesapla]']) assert.equal(await page.locator(s).isVisible(), false, s);
  assert.equal(await page.locator('table.puantaj').isVisible(), true);
  await page.emulateMedia({ media: 'screen' });

  // Reload: the edits stay, the gathered hours are fetched again.
  st = await durum(page);
  await page.reload();
  assert.deepEqual(await durum(page), st);
  assert.equal(st.ay, '2026-11');
  assert.equal(st.normlar[2].ust, 12);
  assert.equal(st.normlar[2].v, false);
  assert.equal(st.ogr[0].izin, '10.11.2026 izin; bozuk..giriş');
  assert.equal(st.ekTatil, '2026-11-27 okul tatili');
  assert.equal(await page.inputValue('[data-norm="2.ust"]'), '12');

  // A month outside the school year warns instead of counting teachers over empty cells.
  await yaz(page, 'input[data-alan="ay"]', '2027-08');
  await page.click('[data-hesapla]');
  assert.equal(await mesaj(page, 'puantaj'), 'Seçilen ay (2027-08) 2026-2027 ders yılının (2026-09-14 – 2027-06-25) dışında; bu ay için puantaj hesaplanmadı.');
  assert.equal(await page.locator('table.puantaj').count(), 0);
  assert.deepEqual(h.errors, []);
});

test('a refusing storage is reported once; a damaged record and other pages\' records open without loss', async () => {
  const page = h.page;
  await page.goto(h.url + SAYFA);
  await page.evaluate(() => {
    localStorage.setItem('ekders_v1', JSON.stringify({ ay: 5, okul: 'Okul', ogr: [{ ad: 'Ali', izin: 3, dpProg: 'x' }, 7] }));
    localStorage.setItem('dersprog_v1', '{bozuk');
    localStorage.setItem('nobet_v1', JSON.stringify({ plan: { '9|0|0': 'Ali', '1|0|0': 'Ali' } }));
    localStorage.setItem('pd_ogretmenler', '"metin"');
  });
  await page.reload();
  assert.equal(await page.locator('[data-satir="kaynak"]').textContent(),
    'Ders programı: oluşturulmamış · Nöbet programı: var · Ortak öğretmen listesi: 0 kişi · yeni eklenen: 0');
  assert.match(await mesaj(page, 'durum'), /^Kayıtlı verideki okunamayan alanlar varsayılana döndü: ay, ogr\.0\.dpProg, ogr\.1/);
  const st = await durum(page);
  assert.deepEqual(st.ogr.map((t) => [t.ad, t.izin, t.nobetTxt]), [['Ali', '3', 'Sal']]);

  // A teacher added and removed; a missing spreadsheet library or calendar is said, not thrown.
  await page.click('[data-ekle]');
  await yaz(page, '[data-ogr="1.ad"]', 'Yeni Öğretmen');
  assert.equal(await page.locator('table.ogretmenler tbody tr').count(), 2);
  await page.click('[data-sil="0"]');
  assert.deepEqual((await durum(page)).ogr.map((t) => t.ad), ['Yeni Öğretmen']);
  await page.evaluate(() => { window.XLSX = undefined; });
  await page.click('[data-excel]');
  assert.equal(await mesaj(page, 'puantaj'), 'Excel kitaplığı yüklenemedi.');
  await page.evaluate(() => { window.TAKVIM = undefined; });
  await page.click('[data-hesapla]');
  assert.equal(await mesaj(page, 'puantaj'), 'Takvim verisi yok.');

  await page.evaluate(() => { Storage.prototype.setItem = () => { throw new Error('QuotaExceededError'); }; });
  await yaz(page, 'input[data-alan="okul"]', 'Başka');
  const m = await mesaj(page, 'durum');
  assert.match(m, /^Kaydedilemedi: /);
  await page.evaluate(() => { document.querySelector('.mesaj[data-alan="durum"]').textContent = ''; });
  await yaz(page, '[data-ogr="0.brans"]', 'Fizik');
  assert.equal(await mesaj(page, 'durum'), '');

  // Inside the panel's frame the page works the same.
  const cerceve = await h.browser.context.newPage();
  try {
    await cerceve.goto(h.url + 'vemo/gizlilik.html');
    await cerceve.evaluate((u) => new Promise((r) => {
      const f = document.createElement('iframe');
      f.id = 'f'; f.src = u; f.style.cssText = 'width:1200px;height:800px';
      f.onload = r;
      document.body.appendChild(f);
    }), h.url + SAYFA);
    const f = cerceve.frameLocator('#f');
    await f.locator('[data-hesapla]').click();
    assert.match(await f.locator('.mesaj[data-alan="puantaj"]').textContent(), /^1 öğretmen hesaplandı\.$|ders yılının/);
    assert.equal(await f.locator('[data-satir="kaynak"]').textContent(),
      'Ders programı: oluşturulmamış · Nöbet programı: var · Ortak öğretmen listesi: 0 kişi · yeni eklenen: 0');
  } finally {
    await cerceve.close();
  }
  assert.deepEqual(h.errors, []);
});
