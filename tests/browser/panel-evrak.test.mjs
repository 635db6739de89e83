// "Evrak üretici" and the document screen against the launcher: search keeping focus, hiding and
// restoring, own templates added and imported, the make-up exam templates of a lower-secondary
// school, and Word files that LibreOffice opens, all kept across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser({ acceptDownloads: true });

async function ac() {
  const p = h.page;
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate(() => localStorage.clear());
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  await p.evaluate(() => { D.profil.okul = 'Atatürk Anadolu Lisesi'; D.profil.il = 'Bursa'; D.profil.ilce = 'İznik'; D.profil.mudur = 'Hüseyin Yıldız'; D.profil.my = 'Deniz Ak'; kaydet(); uret(); });
}
async function yeniden() {
  await h.page.reload();
  await h.page.waitForSelector('#work h2');
  await h.page.evaluate(() => uret());
}
const basliklar = () => h.page.locator('.uret-liste button.sablon').allTextContents();
const mesaj = () => h.page.locator('#msg').textContent();

test('search keeps focus and caret; hiding and restoring survive a reload', async () => {
  const p = h.page;
  await ac();
  assert.match(await p.locator('.uret-sayi').textContent(), /^\d+ şablon$/);
  await p.locator('.uret-ara').pressSequentially('sayı');
  assert.deepEqual(await p.evaluate(() => [document.activeElement.className, document.activeElement.selectionStart]), ['uret-ara', 4]);
  assert.ok((await basliklar()).includes('Yıl sonu sayım tutanağı'));
  await p.locator('.uret-ara').fill('');
  await p.locator('details.grup[data-kat="Görevlendirme"] > summary').click();
  await p.locator('li[data-id="gorev"] button.eksi').click();
  assert.match(await mesaj(), /Listeden kaldırıldı/);
  await yeniden();
  assert.ok(await p.locator('details.grup[data-kat="Görevlendirme"]').evaluate((d) => d.open), 'the group stays open');
  assert.ok(!(await basliklar()).includes('Görev tebliğ yazısı (toplu)'));
  await p.locator('details.kaldirilanlar > summary').click();
  assert.match(await p.locator('details.kaldirilanlar > summary').textContent(), /Kaldırılanlar \(1\)/);
  await p.locator('details.kaldirilanlar button').click();
  await yeniden();
  assert.ok((await basliklar()).includes('Görev tebliğ yazısı (toplu)'));
});

test('own templates: added, imported (outside JSON as text only), kept, deleted with a second press', async () => {
  const p = h.page;
  await ac();
  await p.locator('.ozel-panel > summary').click();
  await p.locator('button', { hasText: '+ Şablonu ekle' }).click();
  assert.equal(await mesaj(), 'Şablon adı ve metin gerekli.');
  await p.fill('[data-k="ozel-ad"]', 'Veli çağrısı');
  await p.fill('[data-k="ozel-metin"]', 'Sayın {ad},\n{konu} hakkında {kapanış}');
  await p.locator('button', { hasText: '+ Şablonu ekle' }).click();
  assert.equal(await mesaj(), 'Şablon eklendi.');
  await p.locator('.ozel-panel > summary').click();
  await p.fill('[data-k="ozel-json"]', '[{"baslik":"<img src=x onerror=alert(1)>","govde":"metin"},{"baslik":3,"govde":"x"}]');
  await p.locator('button', { hasText: 'İçe aktar' }).click();
  assert.equal(await mesaj(), '1 şablon içe aktarıldı.');
  await yeniden();
  await p.locator('.uret-ara').fill('veli çağrısı');
  await p.locator('button.sablon', { hasText: 'Veli çağrısı' }).click();
  assert.deepEqual(await p.locator('label.alan > span').allTextContents(), ['Ad', 'Konu', 'Evrak tarihi']);
  await p.fill('[data-k="ad"]', 'Ali Can');
  assert.match(await p.locator('#doc').textContent(), /Sayın Ali CAN/);
  await p.locator('button[data-geri]').click();
  await p.locator('.uret-ara').fill('img');
  assert.deepEqual(await basliklar(), ['<img src=x onerror=alert(1)>']);
  const eksi = p.locator('.uret-liste button.eksi');
  await eksi.click();
  assert.equal(await eksi.textContent(), 'Tekrar');
  await eksi.click();
  await yeniden();
  assert.equal(await p.evaluate(() => D.customT.length), 1);
  assert.deepEqual(h.errors, []);
});

test('a lower-secondary school sees no make-up exam templates, neither in the list nor in the search', async () => {
  const p = h.page;
  await ac();
  await p.locator('.uret-ara').fill('sorumluluk');
  assert.ok((await basliklar()).includes('Sorumluluk sınavı takvimi ve komisyonlar'));
  await p.evaluate(() => { D.profil.tur = 'Ortaokul'; kaydet(); });
  await yeniden();
  await p.locator('.uret-ara').fill('sorumluluk');
  assert.deepEqual(await basliklar(), []);
  await p.locator('.uret-ara').fill('');
  assert.ok(!(await p.evaluate(() => uretSablonlari().some((s) => s.id.startsWith('sor_')))));
});

test('document screen: unknown template, form, preview, Word files that LibreOffice opens', async () => {
  const p = h.page;
  await ac();
  // The document package's twelve templates of the panel are listed under their own ids.
  const paket = await p.evaluate(() => [[...document.querySelectorAll('.uret-liste li[data-id^="ev_"]')].map((l) => l.dataset.id),
    EVP.sablonlar.filter((r) => r.app === 'vemo').map((r) => r.id)]);
  assert.equal(paket[1].length, 12);
  assert.deepEqual(paket[0].sort(), paket[1].sort());
  await p.evaluate(() => evrakAc('yok_boyle'));
  assert.equal(await mesaj(), 'Şablon bulunamadı.');
  await p.evaluate(() => evrakAc('yaklasik'));
  // A one-per-line field is a line list: one row per entry.
  await p.locator('.alan', { has: p.locator('[data-k="liste"]') }).locator('button', { hasText: '+ Satır ekle' }).click();
  await p.locator('.alan', { has: p.locator('[data-k="liste"]') }).locator('.liste-satir input').fill('Kâğıt - 2 - 1.250,50 - 0 - 1300');
  assert.match(await p.locator('#doc').textContent(), /2\.501,00 ₺/);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'panel-evrak-'));
  try {
    const dosyalar = [];
    for (const id of ['yaklasik', 'kurul_olur', 'ev_sinav_takvim']) {
      if (id !== 'yaklasik') await p.evaluate((x) => evrakAc(x), id);
      const [d] = await Promise.all([p.waitForEvent('download'), p.locator('button', { hasText: 'Word (.docx) indir' }).click()]);
      const y = path.join(tmp, `${id}.docx`);
      await d.saveAs(y);
      dosyalar.push([y, d.suggestedFilename()]);
      assert.equal(await mesaj(), 'Word dosyası indirildi.');
    }
    assert.deepEqual(dosyalar.map((x) => x[1]), ['Yaklaşık_maliyet_hesap_cetveli.docx', 'Kurul_komisyon_oluşturma_oluru.docx',
      'Dönem_Yazılı_Sınav_Takvimi.docx']);
    const r = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, ...dosyalar.map((x) => x[0])], { encoding: 'utf8', timeout: 240_000 });
    assert.equal(r.status, 0, r.stderr);
    const metin = (id) => spawnSync('pdftotext', ['-layout', path.join(tmp, `${id}.pdf`), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
    assert.match(metin('yaklasik'), /YAKLAŞIK MALİYET HESAP CETVELİ/);
    assert.match(metin('kurul_olur'), /MÜDÜRLÜK MAKAMINA.*OLUR/);
    assert.match(metin('ev_sinav_takvim'), /DÖNEM YAZILI SINAV TAKVİMİ.*Deniz Ak – Müdür Yardımcısı.*OLUR/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});
