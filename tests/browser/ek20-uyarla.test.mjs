// The own-sample box against the launcher in both apps: a Word minutes made here is read, adapted
// to the profile, edited, deleted from and undone (61 changes keep 60 steps), downloaded as Word
// that LibreOffice opens, kept across a reload and removed again; a PDF without text stores nothing.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';
import { loadScripts } from '../lib/vm-load.mjs';

const h = useBrowser({ acceptDownloads: true });
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ek20-uyarla-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Matematik', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '7/B', zumre: ['Ali Veli'] };

// The sample: a minutes written with the app's own DOCX writer (stored ZIP entries).
const core = loadScripts(['www/inline/core/metin.js', 'www/inline/core/blok.js', 'www/inline/core/docx.js']);
const ORNEK = Buffer.from(core.TALA.toDocx([
  { t: 'h1', x: '2025-2026 EĞİTİM-ÖĞRETİM YILI ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI' },
  { t: 'kv', rows: [['Okul Adı:', 'Cumhuriyet Ortaokulu'], ['Toplantı Yeri:', '<img src=x onerror="window.__x=1">']] },
  { t: 'p', x: 'GÜNDEM' },
  { t: 'p', x: '1. Açılış ve yoklama' },
  { t: 'p', x: '2. Cumhuriyet Ortaokulu öğretim programlarının incelenmesi' },
  { t: 'p', x: '3. Dilek ve temenniler' },
  { t: 'table', head: ['S.No', 'Adı Soyadı', 'Branşı'], rows: [['1', 'Mehmet Öz', 'Türkçe'], ['2', 'Selin Ay', 'Matematik']] },
  { t: 'p', x: 'Mehmet Öz Türkçe Öğretmeni' },
  { t: 'p', x: 'Kemal Sunal Okul Müdürü' },
]));

// A one-page PDF with no text, as a scan without recognised text would be.
function metinsizPdf() {
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>', '<< /Type /Pages /Kids [3 0 R] /Count 1 >>', '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>'];
  let s = '%PDF-1.4\n';
  const yer = [];
  nesneler.forEach((n, i) => { yer.push(s.length); s += `${i + 1} 0 obj\n${n}\nendobj\n`; });
  const x = s.length;
  s += `xref\n0 ${nesneler.length + 1}\n0000000000 65535 f \n` + yer.map((o) => String(o).padStart(10, '0') + ' 00000 n \n').join('');
  s += `trailer\n<< /Size ${nesneler.length + 1} /Root 1 0 R >>\nstartxref\n${x}\n%%EOF\n`;
  return Buffer.from(s, 'latin1');
}

function pdfMetni(docx) {
  const r = spawnSync('libreoffice', ['--headless', '--convert-to', 'pdf', '--outdir', tmp, docx], { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.status, 0, r.stderr);
  const pdf = path.join(tmp, path.basename(docx).replace(/\.docx$/, '.pdf'));
  const t = spawnSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
  assert.equal(t.status, 0, t.stderr);
  return t.stdout.replace(/\s+/g, ' ');
}

async function yukle(ad, buffer, mimeType) {
  await h.page.locator('.uy-dosya').setInputFiles({ name: ad, mimeType, buffer });
}
const durum = () => h.page.locator('.uy-durum').textContent();
const kayit = (k) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a)), k);
const onizleme = async () => (await h.page.locator('.uy-onizleme').innerText()).replace(/\s+/g, ' ');

async function indirVeAc(secici) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), h.page.click(secici)]);
  const yol = path.join(tmp, d.suggestedFilename());
  await d.saveAs(yol);
  return { ad: d.suggestedFilename(), metin: pdfMetni(yol) };
}

async function ogretmenAc() {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-10-21T10:00:00'));
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((pr) => { localStorage.clear(); localStorage.setItem('tala_profil_v1', JSON.stringify(pr)); }, PROFIL);
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
  await p.evaluate(() => cagir('sel', 'zumre'));
  await p.waitForSelector('.uy-kutu');
}

test('teacher: adapt a Word minutes, edit, delete, undo, Word, reload, remove', async () => {
  const p = h.page;
  await ogretmenAc();
  assert.ok(await p.evaluate(() => document.querySelector('.uy-kutu').nextElementSibling === document.getElementById('form')), 'the box stands before the form');
  assert.equal(await p.locator('.uy-yukle').textContent(), '+ Örnek dosya yükle');

  await yukle('tarama.pdf', metinsizPdf(), 'application/pdf');
  await p.waitForFunction(() => /bulunamadı/.test(document.querySelector('.uy-durum').textContent));
  assert.equal(await durum(), 'Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.');
  assert.equal(await kayit('tala_ek20_uy_tala_zumre'), null);

  await yukle('tutanak.docx', ORNEK, 'application/vnd.openxmlformats-officedocument.wordprocessingml.document');
  await p.waitForFunction(() => /uyarlandı/.test(document.querySelector('.uy-durum').textContent));
  assert.equal(await durum(), '✓ tutanak.docx: 2 alan, 3 madde, 3 sütunlu tablo (2 satır) uyarlandı. Kendi bilgilerinizle değiştirildi: Okul, İmzalar, Yıl — kontrol ediniz.');
  const y = await kayit('tala_ek20_uy_tala_zumre');
  assert.equal(y.baslik, '2026-2027 EĞİTİM-ÖĞRETİM YILI ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI');
  assert.deepEqual(y.maddeler.map((m) => m.x), ['Açılış ve yoklama', 'Atatürk Ortaokulu öğretim programlarının incelenmesi', 'Dilek ve temenniler']);
  assert.deepEqual(y.imza.map((s) => s.x), ['Ayşe Kaya – Matematik Öğretmeni', 'Hüseyin Yıldız – Okul Müdürü']);
  assert.equal(await p.locator('.uy-kaynak').textContent(), 'Kaynak örnek: tutanak.docx');
  assert.match(await onizleme(), /<img src=x onerror="window.__x=1">/);
  assert.equal(await p.evaluate(() => window.__x), undefined);

  // Edit, delete and undo.
  await p.getByLabel('Madde 1', { exact: true }).fill('Açılış, yoklama ve saygı duruşu');
  assert.match(await onizleme(), /Açılış, yoklama ve saygı duruşu/);
  await p.getByLabel('Karar / görüşme 1', { exact: true }).fill('Toplantı açıldı.');
  assert.match(await onizleme(), /GÖRÜŞMELER VE KARARLAR 1\. Toplantı açıldı\./);
  await p.getByRole('button', { name: 'Madde 2 sil' }).click();
  assert.equal((await kayit('tala_ek20_uy_tala_zumre')).maddeler.length, 2);
  await p.locator('.uy-maddeler .dls-geri').click();
  assert.equal((await kayit('tala_ek20_uy_tala_zumre')).maddeler[1].x, 'Atatürk Ortaokulu öğretim programlarının incelenmesi');
  // 61 additions: 60 undo steps are kept.
  const ekle = p.locator('.uy-imza .dls-ekle'), geri = p.locator('.uy-imza .dls-geri');
  for (let i = 0; i < 61; i++) await ekle.click();
  assert.equal((await kayit('tala_ek20_uy_tala_zumre')).imza.length, 63);
  for (let i = 0; i < 61; i++) await geri.click();
  assert.equal((await kayit('tala_ek20_uy_tala_zumre')).imza.length, 3);
  await p.getByLabel('Tablo sütunları (| ile)').fill('No | Ad Soyad | Branş | İmza');
  assert.deepEqual((await kayit('tala_ek20_uy_tala_zumre')).tablo.head, ['No', 'Ad Soyad', 'Branş', 'İmza']);

  const w = await indirVeAc('.uy-word');
  assert.equal(w.ad, '2026-2027_EĞİTİM-ÖĞRETİM_YILI_ZÜMRE_ÖĞRETMENLER_KURULU_TOPLANTI_TUTANA.docx', 'the title cut to 70 characters');
  for (const s of ['ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI', 'Atatürk Ortaokulu öğretim programlarının', 'Hüseyin Yıldız – Okul Müdürü']) assert.ok(w.metin.includes(s), s);

  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => cagir('sel', 'zumre'));
  assert.equal(await p.locator('.uy-kaynak').textContent(), 'Kaynak örnek: tutanak.docx');
  await p.click('.uy-profil');
  assert.equal(await durum(), '✓ Bilgileriniz zaten güncel.');
  await p.click('.uy-kaldir');
  assert.equal(await kayit('tala_ek20_uy_tala_zumre'), null);
  assert.equal(await p.locator('.uy-yukle').textContent(), '+ Örnek dosya yükle');
  assert.equal(await p.locator('.uy-onizleme').count(), 0);
  assert.ok(await p.locator('#form').isVisible());
  assert.match((await p.locator('#doc').innerText()), /ZÜMRE/);
  assert.deepEqual(h.errors, []);
});

test('panel: the box after the back bar, the panel profile, Word, removal', async () => {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-10-21T10:00:00'));
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate(() => localStorage.clear());
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  await p.evaluate(() => {
    Object.assign(D.profil, { okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Deniz Ak' });
    kaydet();
    evrakAc('tala:zumre', {});
  });
  await p.waitForSelector('.uy-kutu');
  assert.ok(await p.evaluate(() => document.querySelector('button[data-geri]').parentNode.nextElementSibling.classList.contains('uy-kutu')));
  await yukle('tutanak.docx', ORNEK, 'application/vnd.openxmlformats-officedocument.wordprocessingml.document');
  await p.waitForFunction(() => /uyarlandı/.test(document.querySelector('.uy-durum').textContent));
  const y = await kayit('vemo_ek20_uy_vemo_tala:zumre');
  assert.deepEqual(y.imza.map((s) => s.x), ['…………………… – Türkçe Öğretmeni', 'Hüseyin Yıldız – Okul Müdürü']);
  assert.deepEqual(y.alanlar[0], { l: 'Okul Adı', v: 'Atatürk Anadolu Lisesi' });
  const w = await indirVeAc('.uy-word');
  assert.ok(w.metin.includes('ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI'));
  assert.ok(w.metin.includes('Atatürk Anadolu Lisesi'));
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => evrakAc('tala:zumre', {}));
  assert.equal(await p.locator('.uy-kaynak').textContent(), 'Kaynak örnek: tutanak.docx');
  await p.click('.uy-kaldir');
  assert.equal(await kayit('vemo_ek20_uy_vemo_tala:zumre'), null);
  assert.deepEqual(h.errors, []);
});
