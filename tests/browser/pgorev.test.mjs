// "Proje Görevlendirme" against the launcher: a new record, assigning and completing, removed and
// renamed teachers, other years, the CSV, the backup and the printed report.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const kayitli = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('vemo_v1')));
const pgMesaj = () => h.page.locator('.pg-mesaj').textContent();
const sekme = (k) => h.page.click(`[data-sekme="${k}"]`);
const kart = (ad) => h.page.locator('.pg-kart', { hasText: ad }).locator('b').textContent();
async function ac(kayit) {
  await sayfaAc(h, { vemo_v1: kayit }, 'vemo/');
  await h.page.click('#nav button[data-m="pgorev"]');
  await h.page.waitForSelector('.pg-bolum');
  return h.page.evaluate(() => [PH.egitimYili(), PH.bugunIso()]);
}
const ogretmen = (ad) => ({ ad, brans: '', statu: 'Kadrolu', tel: '' });

test('new record; assign, complete and reopen; a removed teacher stays counted; the previous year is empty', async () => {
  const p = h.page;
  const [yil, bugun] = await ac({ profil: { okul: 'Deneme Lisesi' }, ogretmen: [ogretmen('Ali Kaya'), ogretmen('Ayşe Demir')] });
  assert.equal(await p.locator('.pg-proje').count(), 5);
  assert.equal(await p.locator('.pg-proje-ad').first().inputValue(), 'Sosyal Sorumluluk ve Toplum Hizmeti Projeleri');
  assert.equal(await p.locator('.pg-ust select').inputValue(), yil);
  assert.deepEqual([await kart('Toplam öğretmen'), await kart('En az 1 görevi olan'), await kart('Tamamlanan')], ['2', '0 (%0)', '0 (%0)']);
  // Every bar but the teachers' (all without a task) reads "Kayıt yok".
  assert.equal(await p.locator('.pg-grafik svg text', { hasText: 'Kayıt yok' }).count(), 3);
  assert.equal(await p.locator('.pg-grafik svg[aria-label="Görev alan öğretmen oranı"] text').textContent(), '%100');

  const proje = p.locator('.pg-proje').first();
  await proje.getByRole('button', { name: /^Aç:/ }).click();
  await proje.getByRole('button', { name: 'Ali Kaya: görev ver' }).click();
  const satir = () => p.locator('.pg-proje').first().locator('tr[data-ogr="Ali Kaya"]');
  const atama = async () => Object.values((await kayitli()).pg.atama[yil])[0]['t:Ali Kaya'];
  assert.deepEqual(await atama(), { gorev: '', durum: 'Planlandı', atama: bugun, bitis: '' });
  await satir().locator('input[aria-label="Görev"]').fill('<b>Afiş</b> hazırlığı');
  await satir().locator('input[aria-label="Görev"]').press('Tab');
  await satir().locator('select').selectOption('Tamamlandı');
  assert.equal((await atama()).bitis, bugun);
  assert.equal(await satir().locator('input[aria-label="Tamamlanma tarihi"]').inputValue(), bugun);
  assert.equal(await proje.locator('.rozet').textContent(), '1 görevli · 1 tamam');
  await satir().locator('select').selectOption('Devam Ediyor');
  assert.deepEqual(await atama(), { gorev: '<b>Afiş</b> hazırlığı', durum: 'Devam Ediyor', atama: bugun, bitis: '' });
  assert.equal(await satir().locator('input[aria-label="Tamamlanma tarihi"]').count(), 0);
  // The chart's share label is text, in the stacked bar of teachers (1 of 2 = %50).
  assert.equal(await p.locator('.pg-grafik svg[aria-label="Görev alan öğretmen oranı"] text').first().textContent(), '%50');

  await sekme('liste');
  const cikar = p.locator('.pg-ogretmenler li').first().locator('button');
  await cikar.click();
  assert.equal(await cikar.textContent(), 'Çıkar?');
  await cikar.click();
  assert.match(await pgMesaj(), /^Öğretmen listeden çıkarıldı\. .*listede yok/);
  await sekme('proje');
  assert.match(await satir().textContent(), /Ali Kaya \(listede yok\)/);
  assert.equal(await kart('Toplam öğretmen'), '2');
  await sekme('ogr');
  assert.match(await p.locator('.pg-kisi tbody tr').first().textContent(), /^Ali Kaya \(listede yok\)1/);

  await p.getByRole('button', { name: 'Önceki yıl' }).click();
  assert.equal(await kart('Toplam görev'), '0');
  const secenekler = await p.locator('.pg-ust select option').allTextContents();
  assert.ok(secenekler.includes(yil));
  await h.page.reload();
  await h.page.click('#nav button[data-m="pgorev"]');
  assert.notEqual(await p.locator('.pg-ust select').inputValue(), yil);
  assert.deepEqual(h.errors, []);
});

test('rename onto a name with an assignment keeps the old one there; text size bounds', async () => {
  const p = h.page;
  const Y = '2026-2027';
  await ac({ ogretmen: [ogretmen('Ali')], pg: {
    projeler: [{ id: 'p1', ad: 'Bir' }, { id: 'p2', ad: 'İki' }], yil: Y, fs: 30,
    atama: { [Y]: { p1: { 't:Ali': { gorev: 'A1', durum: 'Planlandı', atama: '', bitis: '' }, 't:Berk': { gorev: 'B1', durum: 'Planlandı', atama: '', bitis: '' } },
      p2: { 't:Ali': { gorev: 'A2', durum: 'Tamamlandı', atama: '', bitis: '2026-11-01' } } } } } });
  await sekme('liste');
  const ad = p.locator('.pg-ogretmenler input').first();
  await ad.fill('');
  await ad.press('Tab');
  assert.equal(await pgMesaj(), 'Ad boş olamaz.');
  assert.equal(await ad.inputValue(), 'Ali');
  await ad.fill('Berk');
  await ad.press('Tab');
  assert.equal(await pgMesaj(), 'Ad düzeltildi; görevler de güncellendi.');
  const a = (await kayitli()).pg.atama[Y];
  assert.deepEqual([a.p1['t:Ali'].gorev, a.p1['t:Berk'].gorev, a.p2['t:Berk'].gorev, a.p2['t:Ali']], ['A1', 'B1', 'A2', undefined]);
  await p.fill('.pg-bolum textarea', 'Berk\nCeren');
  await p.getByRole('button', { name: 'Ekle', exact: true }).click();
  assert.equal(await pgMesaj(), '1 öğretmen eklendi.');
  await sekme('proje');
  await p.locator('.pg-proje').first().getByRole('button', { name: /^Aç:/ }).click();
  await p.fill('input[aria-label="Öğretmen ara"]', 'CEREN');
  await p.waitForFunction(() => [...document.querySelectorAll('.pg-proje tr[data-ogr]')].map((t) => t.dataset.ogr).join() === 'Ceren');
  await p.fill('input[aria-label="Öğretmen ara"]', 'zz');
  await p.locator('.pg-proje p.bos', { hasText: 'Aramaya uyan öğretmen yok.' }).waitFor();

  await p.getByRole('button', { name: 'Yazıyı büyüt' }).click();
  assert.equal(await p.locator('.pg-fs').textContent(), '32 px');
  assert.ok(await p.getByRole('button', { name: 'Yazıyı büyüt' }).isDisabled());
  assert.equal(await p.locator('.pg-bolum').evaluate((e) => e.style.fontSize), '32px');
  assert.deepEqual(h.errors, []);
});

test('CSV, backup round trip, a malformed backup refused, the printed report', async () => {
  const p = h.page;
  const Y = '2026-2027';
  const pg = { projeler: [{ id: 'p1', ad: 'Sıfır Atık' }, { id: 'p2', ad: 'Bilim "Fuarı"' }], yil: Y, fs: 18, acik: {}, gor: 'proje', ara: '',
    atama: { [Y]: { p1: { 't:Ali Kaya': { gorev: '=HYPERLINK("x")', durum: 'Tamamlandı', atama: '2026-10-01', bitis: '2026-11-01' } } } } };
  const [, bugun] = await ac({ profil: { okul: 'Deneme Lisesi', my: 'Deniz Ak', mudur: 'Hüseyin Yıldız' },
    ogretmen: [ogretmen('Ali Kaya'), ogretmen('Ayşe Demir')], pg });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pgorev-'));
  try {
    const [c] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Excel (CSV) indir' }).click()]);
    assert.equal(c.suggestedFilename(), `proje-gorevlendirme-${Y}-${bugun}.csv`);
    const csv = fs.readFileSync(await c.path(), 'utf8');
    assert.equal(await pgMesaj(), 'CSV dosyası indirildi.');
    assert.ok(csv.startsWith('\uFEFF"Proje Görevlendirme – 2026-2027 Eğitim-Öğretim Yılı";"Okul: Deneme Lisesi";'));
    assert.ok(csv.includes(`"${Y}";"1";"Sıfır Atık";"Ali Kaya";"'=HYPERLINK(""x"")";"Tamamlandı";"01.10.2026";"01.11.2026"\r\n`));
    assert.ok(csv.includes('"Bilim ""Fuarı""";"0";"%0";"0";"%0"\r\n'));
    assert.ok(csv.endsWith('"GÖREV ALMAYAN ÖĞRETMENLER"\r\n"Ayşe Demir"'));

    const [y] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Yedekle (JSON)' }).click()]);
    const yedek = path.join(tmp, y.suggestedFilename());
    await y.saveAs(yedek);
    assert.equal(y.suggestedFilename(), `proje-gorevlendirme-yedek-${bugun}.json`);
    const once = (await kayitli()).pg;
    await p.locator('.pg-proje').nth(1).locator('button.gizle').click();
    await p.locator('.pg-proje').nth(1).locator('button.gizle').click();
    assert.equal(await pgMesaj(), 'Proje silindi.');
    await p.locator('.pg-ust input[type=file]').setInputFiles(yedek);
    await p.waitForFunction(() => document.querySelector('.pg-mesaj')?.textContent === 'Yedek geri yüklendi.');
    assert.deepEqual((await kayitli()).pg, once);
    await p.locator('.pg-ust input[type=file]').setInputFiles({ name: 'bozuk.json', mimeType: 'application/json',
      buffer: Buffer.from('{"veri":{"projeler":{"p1":1},"atama":{}}}') });
    await p.waitForFunction(() => document.querySelector('.pg-mesaj')?.textContent === 'Bu dosya geçerli bir Proje Görevlendirme yedeği değil.');
    assert.deepEqual((await kayitli()).pg, once);

    await p.evaluate(() => { window.print = () => {}; });
    await p.getByRole('button', { name: 'Yazdır / PDF' }).click();
    assert.equal(await p.locator('[data-sekme="rapor"]').getAttribute('aria-selected'), 'true');
    const pdf = path.join(tmp, 'rapor.pdf');
    await p.pdf({ path: pdf });
    const metin = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
    assert.match(metin, /T\.C\. DENEME LİSESİ 2026-2027 EĞİTİM-ÖĞRETİM YILI PROJE GÖREVLENDİRMELERİ GENEL RAPORU \/ SENE SONU ÖZETİ/);
    assert.match(metin, /Durum özeti.*Proje bazında görevliler.*1\. Sıfır Atık — 1 görevli, 1 tamamlandı \(%100\).*Bu projede görevli yok\./);
    assert.match(metin, /Görev almayan öğretmenler \(1\) Ayşe Demir/);
    // Two signature blocks side by side: the lines of both columns interleave.
    assert.match(metin, /UYGUNDUR Deniz Ak .* Müdür Yardımcısı Hüseyin Yıldız Okul Müdürü $/);
    assert.doesNotMatch(metin, /Excel \(CSV\) indir|Gösterge paneli/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});
