// Official letters in the teacher's app against the launcher: the list and its search, a letter
// opened, its direction switched, edited, kept across a reload and downloaded as Word (LibreOffice
// prints it beside an upward, a downward and an approval letter); the header search opens a
// letter; an unknown stored letter falls back to the list.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'yz-yazi-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız' };

async function ac(kayitlar = {}) {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-10-08T10:00:00'));
  await sayfaAc(h, { tala_profil_v1: PROFIL, ...kayitlar });
}
// The letters' entry of the strip, through the page's own selection.
const yaziAc = () => h.page.evaluate(() => cagir('sel', 'yazi'));
const durum = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('yz_state_v1')));
const onizleme = () => h.page.locator('#doc').innerText();

test('a petition: search, open, switch direction, edit, reload, download; LibreOffice prints it', async () => {
  const p = h.page;
  await ac();
  await yaziAc();
  assert.equal(await p.locator('#work h2').textContent(), 'Yazı Şablonları');
  assert.equal(await p.locator('#work .ozet').textContent(), '60 resmî yazı ve dilekçe şablonu. Profil bilgileri kendiliğinden yazılır; tüm alanlar düzenlenebilir.');
  assert.equal(await p.locator('.yz-ac').count(), 0, 'groups start closed');
  await p.fill('.yz-ara', 'izin');
  const adlar = await p.locator('.yz-ac').allTextContents();
  assert.ok(adlar.includes('İzin Dilekçesi (Öğretmen)') && adlar.every((a) => !a.includes('Müdür İzin')), adlar.join('\n'));
  await p.locator('.yz-ac', { hasText: 'İzin Dilekçesi (Öğretmen)' }).click();
  assert.equal(await p.locator('#work h2').textContent(), 'İzin Dilekçesi (Öğretmen)');
  assert.equal(await p.locator('input[name=muhatap]').inputValue(), 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE');
  assert.equal(await p.locator('input[name=sayi]').count(), 0, 'a petition has no number');
  assert.match(await onizleme(), /^Tarih: 08\.10\.2026\s+ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE[\s\S]*Gereğini arz ederim\.[\s\S]*Türkçe Öğretmeni/);

  // Another direction: the closing follows, the addressee stays; edits of the body are dropped.
  await p.fill('input[name=muhatap]', 'KENDİ HİTABIM');
  await p.fill('textarea[name=metin]', 'Elle yazılmış metin.');
  await p.selectOption('select[name=yon]', 'alt');
  assert.equal(await p.locator('input[name=muhatap]').inputValue(), 'KENDİ HİTABIM');
  assert.match(await p.locator('textarea[name=metin]').inputValue(), /Gereğini rica ederim\.$/);
  assert.ok(await p.locator('input[name=sayi]').count() === 1);
  await p.fill('input[name=konu]', 'Yıllık izin talebi');
  await p.locator('.yz-ek button', { hasText: '+ Ek ekle' }).click();
  await p.locator('.yz-ek input').first().fill('Rapor');
  await p.locator('.yz-dagitim button', { hasText: '+ Dağıtım ekle' }).click();
  await p.locator('.yz-dagitim input').first().fill('Bilgi: İlçe MEM');
  await p.reload();
  await yaziAc();
  assert.equal(await p.locator('input[name=konu]').inputValue(), 'Yıllık izin talebi');
  assert.equal(await p.locator('select[name=yon]').inputValue(), 'alt');
  const metin = await onizleme();
  assert.match(metin, /İZNİK KAYMAKAMLIĞI[\s\S]*Konu : Yıllık izin talebi[\s\S]*KENDİ HİTABIM[\s\S]*Gereğini rica ederim\.[\s\S]*Ek:\s+Rapor\s+Dağıtım:\s+Bilgi:\s+İlçe MEM/);

  const [indirme] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Word (.docx) indir' }).click()]);
  assert.equal(indirme.suggestedFilename(), 'İzin_Dilekçesi_Öğretmen_08.10.2026.docx');
  await indirme.saveAs(path.join(tmp, 'izin.docx'));
  // An upward, a downward and an approval letter from the same page, fresh from the collection.
  const diger = await p.evaluate((ornek) => Object.fromEntries(Object.entries(ornek).map(([k, ad]) => {
    const f = YZ.yeni(ad, P);
    if (k === 'ust') Object.assign(f, { ilgi_gonderen: 'Bursa Valiliği', ilgi_tarih: '2026-09-30', ilgi_sayi: 'E-1' });
    return [k, Array.from(TALA.toDocx(YZ.blocks(f, P)))];
  })), { ust: 'Standart Bilgi Verme', alt: 'Nöbet Çizelgesi Tebliği', olur: 'Mazeret İzni Onay Yazısı' });
  for (const [k, bayt] of Object.entries(diger)) fs.writeFileSync(path.join(tmp, `${k}.docx`), Buffer.from(bayt));
  const adlar4 = ['izin', ...Object.keys(diger)];
  const lo = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp,
    ...adlar4.map((a) => path.join(tmp, `${a}.docx`))], { encoding: 'utf8', timeout: 240_000 });
  assert.equal(lo.status, 0, lo.stderr);
  const BEKLENEN = {
    izin: ['KENDİ HİTABIM', 'Gereğini rica ederim.', 'Yıllık izin talebi', 'Rapor'],
    ust: ['İZNİK KAYMAKAMLIĞI', 'İZNİK İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', 'İlgi: Bursa Valiliği 30.09.2026 tarihli', 'Bilgilerinize arz ederim.', 'Ek:'],
    alt: ['DAĞITIM YERLERİNE', 'getirmenizi rica ederim.', 'Dağıtım:', 'Okul öğretmenleri'],
    olur: ['MÜDÜRLÜK MAKAMINA', 'Olurlarınıza arz ederim.', 'Müdür Yardımcısı', 'OLUR', 'Hüseyin YILDIZ', 'Okul Müdürü'],
  };
  for (const a of adlar4) {
    const pdf = spawnSync('pdftotext', ['-layout', path.join(tmp, `${a}.pdf`), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
    for (const s of BEKLENEN[a]) assert.ok(pdf.includes(s), `${a}: ${s}\n${pdf}`);
    assert.doesNotMatch(pdf, /undefined|Dorak/);
  }

  // "Şablon metnine dön" starts the letter over from the collection.
  await p.getByRole('button', { name: 'Şablon metnine dön' }).click();
  assert.equal(await p.locator('input[name=muhatap]').inputValue(), 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE');
  assert.equal((await durum()).f.yon, 'dilekce');
  // Back to the list: the letter can be reopened from there.
  await p.getByRole('button', { name: '← Şablon listesi' }).click();
  assert.equal(await p.locator('.yz-son').textContent(), 'Son yazıya dön: İzin Dilekçesi (Öğretmen)');
  assert.deepEqual(h.errors, []);
});

test('the header search opens a letter; an unknown or broken stored letter opens the list', async () => {
  const p = h.page;
  await ac();
  await p.fill('#gs', 'Nöbet Çizelgesi Tebliği');
  await p.locator('#gsPanel .gs-oge', { hasText: 'Nöbet Çizelgesi Tebliği' }).first().click();
  assert.equal(await p.locator('#work h2').textContent(), 'Nöbet Çizelgesi Tebliği');
  assert.equal(await p.locator('input[name=muhatap]').inputValue(), 'DAĞITIM YERLERİNE');
  assert.equal(await p.locator('.yz-dagitim input').inputValue(), 'Okul öğretmenleri');
  assert.equal((await durum()).view, 'f');

  for (const bozuk of [{ f: { sablon: 'Olmayan Yazı', metin: 'x' }, view: 'f' }, '{bozuk', { f: 'yazı', view: 'f', open: [] }]) {
    await ac({ yz_state_v1: bozuk });
    await yaziAc();
    assert.equal(await p.locator('#work h2').textContent(), 'Yazı Şablonları');
    assert.equal(await p.locator('.yz-son').count(), 0);
  }
  // A field of the wrong type is repaired alone: the rest of the letter stays.
  await ac({ yz_state_v1: { f: { sablon: 'Standart Bilgi Verme', konu: 'Benim konum', ek: 'tek', dagitim: [1, 'A'] }, view: 'f' } });
  await yaziAc();
  assert.equal(await p.locator('input[name=konu]').inputValue(), 'Benim konum');
  assert.equal(await p.locator('.yz-ek input').count(), 0);
  assert.deepEqual(await p.locator('.yz-dagitim input').evaluateAll((l) => l.map((i) => i.value)), ['A']);

  // The panel's page carries the whole collection and the document package.
  await p.goto(h.url + 'vemo/');
  await p.waitForFunction(() => document.readyState === 'complete');
  assert.deepEqual(await p.evaluate(() => [YZ.keys().length, typeof YZ.ui, typeof EV.init, typeof EV.ipucu]), [113, 'function', 'function', 'function']);
  assert.deepEqual(h.errors, []);
});
