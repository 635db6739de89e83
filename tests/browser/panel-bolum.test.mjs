// The panel's record-list sections against the launcher: row colours, the pay estimate, the
// lower-secondary exam rule, the student and teacher list files, boards, and documents that
// LibreOffice opens with their prefilled lines.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const ac = (kayit) => sayfaAc(h, { vemo_v1: kayit }, 'vemo/');
const kayitli = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('vemo_v1')));
const mesaj = () => h.page.locator('#msg').textContent();
const git = (k) => h.page.click(`#nav button[data-m="${k}"]`);
// An ISO date n days from today (local), as the page counts.
const gun = (n) => { const d = new Date(); d.setDate(d.getDate() + n); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`; };
const satirSinifi = (kutu, metin) => h.page.locator(`[data-crud="${kutu}"] tbody tr`, { hasText: metin }).getAttribute('class');

function xlsxDosya(satirlar) {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), 'Sayfa1');
  return Buffer.from(XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' }));
}
const CP1254 = { 'ş': 0xFE, 'Ş': 0xDE, 'ğ': 0xF0, 'Ğ': 0xD0, 'ı': 0xFD, 'İ': 0xDD, 'ç': 0xE7, 'Ç': 0xC7, 'ö': 0xF6, 'Ö': 0xD6, 'ü': 0xFC, 'Ü': 0xDC };
const cp1254 = (s) => Buffer.from([...s].map((c) => CP1254[c] ?? c.charCodeAt(0)));
async function dosyaSec(kutu, ad, icerik) {
  await h.page.locator(`${kutu} input[type=file]`).setInputFiles({ name: ad, mimeType: 'application/octet-stream', buffer: icerik });
}

test('sections in the menu; row colours; pay estimate; the lower-secondary exam rule', async () => {
  const p = h.page;
  await ac({
    profil: { okul: 'Deneme Ortaokulu', tur: 'Ortaokul' }, asgari: '20000',
    gelen: [{ konu: 'Yarın cevaplanacak', son: gun(1), durum: 'Bekliyor' }, { konu: 'Cevaplandı yazısı', son: gun(-5), durum: 'Cevaplandı' }],
    isletme: [{ ad: 'Usta Oto', personel: '20\'den az', soz: gun(365), sgk: 'Yapılmadı', durum: 'Öğrenci başladı', koord: '',
      ogr: [{ no: '1', ad: 'A' }, { no: '2', ad: 'B' }, { no: '3', ad: 'C' }] }],
    ucretli: [{ ad: 'Ücretli Hoca', bas: gun(-60), bit: gun(-2), sgkGiris: 'Yapıldı', sgkCikis: '—' }],
  });
  const menu = await p.locator('#nav button[data-m]').evaluateAll((b) => b.map((x) => x.dataset.m));
  for (const k of ['profil', 'gelen', 'sinav', 'kurul', 'sosyal', 'proje', 'pgorev', 'bgh', 'dis', 'mali', 'tas', 'isg', 'oab', 'kantin',
    'servis', 'saglik', 'rehber', 'staj', 'ogretmen', 'ogrenci', 'sok']) assert.ok(menu.includes(k), k);
  assert.equal(menu.indexOf('pgorev'), menu.indexOf('proje') + 1);

  await git('gelen');
  assert.equal(await satirSinifi('gelen', 'Yarın cevaplanacak'), 'soon');
  assert.equal(await satirSinifi('gelen', 'Cevaplandı yazısı'), 'done');
  await p.locator('[data-crud="gelen"] tbody tr', { hasText: 'Yarın' }).locator('select').selectOption('Cevaplandı');
  await p.waitForFunction(() => JSON.parse(localStorage.getItem('vemo_v1')).gelen[0].durum === 'Cevaplandı');
  assert.equal(await satirSinifi('gelen', 'Yarın cevaplanacak'), 'done');

  await git('staj');
  assert.equal(await satirSinifi('isletme', 'Usta Oto'), 'late');
  const hesap = await p.locator('.staj-hesap').textContent();
  assert.match(hesap, /\(%30\): 6000 ₺.*üçte iki\): 4000 ₺.*üçte bir\): 2000 ₺/);
  assert.match(await p.locator('[data-crud="isletme"] .staj-sayi').textContent(), /^3 öğrenci · aylık katkı ≈ 12\.000 ₺$/);
  await p.fill('.staj-ucret input', '');
  await p.locator('.staj-ucret input').press('Tab');
  assert.equal(await p.locator('.staj-ucret .not').textContent(), 'Hesaplama için asgari ücreti yazın.');

  await git('ogretmen');
  assert.equal(await satirSinifi('ucretli', 'Ücretli Hoca'), 'late');

  await git('sinav');
  assert.match(await p.locator('p.kural').textContent(), /^Beceri ve ortak/);
  assert.equal(await p.locator('button', { hasText: 'Sorumluluk takvimi' }).count(), 0);
  assert.equal(await p.locator('.sor-ogr').count(), 0);
  assert.equal(await p.locator('[data-crud="sinav"] form [data-k="tur"] option', { hasText: /^Sorumluluk$/ }).count(), 0);
  assert.deepEqual(h.errors, []);
});

test('list files: e-Okul class from the title, a second import adds nobody, CSV quoting and Windows-1254, teachers', async () => {
  const p = h.page;
  await ac({ profil: { okul: 'Deneme Lisesi' } });
  await git('ogrenci');
  const eokul = xlsxDosya([['T.C.'], ['ATATÜRK LİSESİ'], ['9. Sınıf / A Şubesi Sınıf Listesi'], [],
    ['S.No', 'Öğrenci No', 'Adı', 'Soyadı', 'Cinsiyeti'], [1, 101, 'Ayşe', 'Yılmaz', 'Kız'], [2, 102, 'Mert', 'Öztürk', 'Erkek']]);
  await dosyaSec('.ice-aktar', 'liste.xlsx', eokul);
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '2 öğrenci içe aktarıldı.');
  assert.deepEqual((await kayitli()).ogrenci, [{ no: '101', ad: 'Ayşe Yılmaz', sinif: '9/A', tel: '' }, { no: '102', ad: 'Mert Öztürk', sinif: '9/A', tel: '' }]);
  await dosyaSec('.ice-aktar', 'liste.xlsx', eokul);
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '0 öğrenci içe aktarıldı.');

  await dosyaSec('.ice-aktar', 'noktali.csv', Buffer.from('No;Adı Soyadı;Sınıf\n7;Kaya, Ali;10-b\n'));
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '1 öğrenci içe aktarıldı.');
  await dosyaSec('.ice-aktar', 'virgul.csv', Buffer.from('No,Adı Soyadı,Sınıf\r\n8,"Demir, ""Ece""",10/B\r\n'));
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '1 öğrenci içe aktarıldı.');
  await dosyaSec('.ice-aktar', 'eski.csv', cp1254('No;Adı Soyadı;Sınıf\n9;Şükrü Işık Çağlar;10/B\n'));
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '1 öğrenci içe aktarıldı.');
  await dosyaSec('.ice-aktar', 'bos.csv', Buffer.from('Sıra;İsim\n1;x\n'));
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === 'Dosya okunamadı: "No" ve "Adı Soyadı" başlıkları bulunamadı');
  const ogr = (await kayitli()).ogrenci.slice(2).map((o) => [o.no, o.ad, o.sinif]);
  assert.deepEqual(ogr, [['7', 'Kaya, Ali', '10/B'], ['8', 'Demir, "Ece"', '10/B'], ['9', 'Şükrü Işık Çağlar', '10/B']]);
  // Groups in numeric Turkish order, the names as text.
  assert.deepEqual(await p.locator('[data-sinif]').evaluateAll((l) => l.map((x) => x.dataset.sinif)), ['9/A', '10/B']);
  assert.equal(await p.locator('[data-sinif="10/B"] input[data-k="ad"]').nth(1).inputValue(), 'Demir, "Ece"');

  // Two-press class deletion.
  const sil = p.locator('[data-sinif="9/A"] .bar button');
  await sil.click();
  assert.equal(await sil.textContent(), 'Silmek için tekrar bas');
  await sil.click();
  assert.equal((await kayitli()).ogrenci.length, 3);

  await git('ogretmen');
  await dosyaSec('.ice-aktar', 'ogretmen.xlsx', xlsxDosya([['Okul personel listesi'], ['Adı Soyadı', 'Branşı', 'Görev Türü'],
    ['Ali Kaya', 'Matematik', 'Ücretli öğretmen'], ['Ayşe Demir', 'Fizik', 'Kadrolu'], ['Ali Kaya', '', '']]));
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === '2 öğretmen içe aktarıldı.');
  assert.deepEqual((await kayitli()).ogretmen.map((t) => [t.ad, t.brans, t.statu]), [['Ali Kaya', 'Matematik', 'Ücretli'], ['Ayşe Demir', 'Fizik', 'Kadrolu']]);
  assert.match(await p.locator('p.sayilar').textContent(), /Toplam: 2 · Ücretli: 1 · Kadrolu: 1/);
  assert.equal(await p.locator('[data-crud="ogretmen"] tbody tr', { hasText: 'Ali Kaya' }).getByRole('button', { name: 'Görev onayı' }).count(), 1);
  assert.deepEqual(h.errors, []);
});

test('boards: a standard board hidden and restored, an own board deleted with its members', async () => {
  const p = h.page;
  await ac({ profil: { okul: 'Deneme Lisesi' } });
  await git('kurul');
  const ogk = p.locator('details:has([data-kurul="ogk"])');
  assert.equal(await ogk.getAttribute('open'), null);
  await ogk.locator('summary .gizle').click();
  assert.equal(await p.locator('[data-kurul="ogk"]').count(), 0);
  assert.deepEqual((await kayitli()).hide, { 'kur:ogk': 1 });
  await p.locator('details.kaldirilan > summary').click();
  await p.locator('details.kaldirilan li', { hasText: 'Öğretmenler Kurulu' }).getByRole('button', { name: '+' }).click();
  assert.equal(await p.locator('[data-kurul="ogk"]').count(), 1);

  await p.click('.yeni-kurul button[type=submit]');
  assert.equal(await mesaj(), 'Kurul adı yazın.');
  await p.fill('.yeni-kurul input[aria-label="Yeni kurul/komisyon"]', 'Bahçe Komisyonu');
  await p.click('.yeni-kurul button[type=submit]');
  assert.equal(await mesaj(), 'Kurul eklendi; şimdi üyeleri ekleyin.');
  const id = (await kayitli()).kurulX[0].id;
  assert.match(id, /^x[0-9a-z]{7}$/);
  const kutu = p.locator(`[data-kurul="${id}"]`);
  assert.ok(await kutu.isVisible());
  assert.match(await kutu.textContent(), /Dayanak: Okul kararı.*okul kaydı.*Toplantı: İhtiyaç hâlinde/);
  await kutu.locator('textarea.pm-yeni').fill('Ali Kaya - Başkan\nAyşe Demir - Üye');
  await kutu.locator('textarea.pm-yeni').press('Enter');
  assert.deepEqual((await kayitli()).kurul[id].uy, ['Ali Kaya - Başkan', 'Ayşe Demir - Üye']);
  const tutanak = JSON.parse(await p.locator(`[data-kurul="${id}"] [data-doc="tutanak"]`).getAttribute('data-f'));
  assert.equal(tutanak.uyeler, 'Ali Kaya\nAyşe Demir');
  const sil = p.locator(`details:has([data-kurul="${id}"]) summary .gizle`);
  await sil.click();
  await sil.click();
  const k = await kayitli();
  assert.deepEqual([k.kurulX, k.kurul[id]], [[], undefined]);
  assert.deepEqual(h.errors, []);
});

test('a row document and a section document open in LibreOffice with their prefilled lines', async () => {
  const p = h.page;
  await ac({
    profil: { okul: 'Deneme Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Deniz Ak' },
    proje: [{ ad: 'Sıfır Atık Okulu', tur: 'Okul projesi', ekip: 'Zeynep Koç, Murat Er', son: '', durum: 'Yürütülüyor' }],
    gelen: [{ konu: 'Yangın tatbikatı bilgisi', sayi: 'E-123', gelis: '2026-10-01', son: '2026-10-10', sorumlu: 'Deniz Ak', durum: 'Bekliyor' }],
  });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'panel-bolum-'));
  try {
    const indir = async (ad) => {
      const [d] = await Promise.all([p.waitForEvent('download'), p.locator('button', { hasText: 'Word (.docx) indir' }).click()]);
      const y = path.join(tmp, `${ad}.docx`);
      await d.saveAs(y);
      return y;
    };
    await git('proje');
    await p.locator('[data-crud="proje"] tbody tr').getByRole('button', { name: 'Olur' }).click();
    const olur = await indir('olur');
    await git('gelen');
    await p.getByRole('button', { name: 'Takip listesini yazdır' }).click();
    const liste = await indir('liste');
    const r = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, olur, liste], { encoding: 'utf8', timeout: 240_000 });
    assert.equal(r.status, 0, r.stderr);
    const metin = (ad) => spawnSync('pdftotext', ['-layout', path.join(tmp, `${ad}.pdf`), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
    assert.match(metin('olur'), /Sıfır Atık Okulu.*Zeynep Koç.*Murat Er/);
    assert.match(metin('liste'), /E-123 Yangın.*01\.10\.2026 10\.10\.2026 Deniz Ak Bekliyor.*tatbikatı bilgisi/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});
