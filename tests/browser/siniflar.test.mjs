// "Sınıf Listelerim" in Chromium against the launcher: two e-Okul files and the extension's hand-over
// file dropped at once, a pending list named, one class loaded again, deleting with a second press,
// the suggestions in a form's class and student fields, and everything kept across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { useBrowser } from '../lib/browser.mjs';

const require = createRequire(import.meta.url);
const XLSX = require('@e965/xlsx');
const h = useBrowser();

const PROFIL = { ad: 'Ayşe Kaya', okul: 'Deneme Ortaokulu' };
const b64 = (u8) => Buffer.from(u8).toString('base64');

function eOkul(baslik, ogrenciler, bookType = 'xls') {
  const wb = XLSX.utils.book_new();
  const satirlar = [['DENEME ORTAOKULU'], [baslik], [], ['S.No', 'Öğrenci No', 'T.C. Kimlik No', 'Adı Soyadı', 'Cinsiyeti'],
    ...ogrenciler.map(([no, ad], i) => [i + 1, no, '10000000146', ad, 'K']), ['OOK12001R012']];
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), 'Sayfa1');
  return new Uint8Array(XLSX.write(wb, { type: 'array', bookType }));
}
const TESLIM = new TextEncoder().encode(JSON.stringify({
  siniflar: {
    '10/B': [{ no: 301, ad: 'Deniz Ay' }, { no: 302, ad: 'Ece Gül' }],
    '11-C': { ogrenciler: [{ no: '401', ad: 'Mert Öz' }] },
    'Anasınıfı / A Şubesi': [{ no: 1, ad: 'Minik Kuş' }],
  },
}));

async function birak(dosyalar) {
  await h.page.evaluate((l) => {
    const dt = new DataTransfer();
    for (const [ad, veri] of l) dt.items.add(new File([Uint8Array.from(atob(veri), (c) => c.charCodeAt(0))], ad));
    document.getElementById('slBirak').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, dosyalar.map(([ad, u8]) => [ad, b64(u8)]));
}
const mesaj = () => h.page.locator('#msg').textContent();
const kayit = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('tala_siniflar')));
const siniflar = () => h.page.locator('.sl-tablo tbody tr[data-sinif]').evaluateAll((l) => l.map((e) => e.getAttribute('data-sinif')));

test('lists of several classes loaded at once, a pending one named, one class loaded again, suggestions in forms', async () => {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((pr) => { localStorage.clear(); localStorage.setItem('tala_profil_v1', JSON.stringify(pr)); }, PROFIL);
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
  await p.click('.kat-bas:has-text("Sınıf Listeleri ve Kayıtlar")');
  await p.click('#cats button:has-text("Sınıf Listelerim (e-Okul / Tirsa Zurevazı)")');
  assert.equal(await p.locator('#slTablo .bos').textContent(), 'Henüz sınıf listesi yok.');

  await birak([
    ['OgrenciListesi.xls', eOkul('9. Sınıf / A Şubesi', [[101, 'Ayşe Yılmaz'], [102, 'Ali Can']])],
    ['liste (2).xlsx', eOkul('Sınıf listesi', [[201, 'Zeynep Kara']], 'xlsx')],
    ['sinif-listeleri.json', TESLIM],
    ['bozuk.json', new TextEncoder().encode('{"siniflar":')],
  ]);
  await p.waitForSelector('.sl-tablo');
  assert.equal(await mesaj(), '5 sınıf, 7 öğrenci kaydedildi. Okunamayan: bozuk.json: JSON okunamadı');
  assert.deepEqual(await siniflar(), ['ANA-A', '9-A', '10-B', '11-C', '?liste (2)']);
  const ilk = await kayit();
  assert.deepEqual(ilk['9-A'].ogrenciler, [{ no: '101', ad: 'Ayşe Yılmaz' }, { no: '102', ad: 'Ali Can' }]);
  assert.ok(!JSON.stringify(ilk).includes('10000000146'), 'identity numbers are never kept');

  await p.click('tr[data-sinif="9-A"] button:has-text("Göster")');
  assert.equal(await p.locator('.sl-ogrenciler:visible td').textContent(), '101 Ayşe Yılmaz · 102 Ali Can');

  // The pending list: a value that is no class is ignored, a class moves it.
  const ad = p.locator('.sl-bekleyen input.sl-ad');
  assert.equal(await p.locator('.sl-bekleyen td').first().textContent(), 'Sınıf bulunamadı: liste (2)');
  await ad.fill('matematik');
  await ad.press('Enter');
  await ad.dispatchEvent('change');
  assert.deepEqual(await siniflar(), ['ANA-A', '9-A', '10-B', '11-C', '?liste (2)']);
  await ad.fill('12/d');
  await ad.dispatchEvent('change');
  assert.equal(await mesaj(), '12-D olarak kaydedildi.');
  assert.deepEqual((await kayit())['12-D'].ogrenciler, [{ no: '201', ad: 'Zeynep Kara' }]);
  assert.deepEqual(await siniflar(), ['ANA-A', '9-A', '10-B', '11-C', '12-D']);

  // 9-A again through the picker: only it changes.
  await p.waitForTimeout(20);
  await p.setInputFiles('#slDosya', { name: '9_A.xls', mimeType: 'application/vnd.ms-excel', buffer: Buffer.from(eOkul('Liste', [[103, 'Yeni Gelen']])) });
  await p.waitForFunction(() => document.getElementById('msg').textContent.startsWith('1 sınıf'));
  assert.equal(await mesaj(), '1 sınıf, 1 öğrenci kaydedildi.');
  const ikinci = await kayit();
  assert.deepEqual(ikinci['9-A'].ogrenciler, [{ no: '103', ad: 'Yeni Gelen' }]);
  assert.ok(ikinci['9-A'].zaman > ilk['9-A'].zaman);
  for (const k of ['ANA-A', '10-B', '11-C']) assert.deepEqual(ikinci[k], ilk[k], k);

  // Deleting one class takes a second press.
  const sil = p.locator('tr[data-sinif="11-C"] button.tehlike');
  await sil.click();
  assert.equal(await sil.textContent(), 'Emin misiniz?');
  await sil.click();
  assert.deepEqual(await siniflar(), ['ANA-A', '9-A', '10-B', '12-D']);

  // A form with a class field and an initials student field.
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => cagir('sel', 'ev_kaynastirma'));
  await p.waitForSelector('input[name=sinif][list]');
  const secenekler = (id) => p.locator(`datalist#${id} option`).evaluateAll((l) => l.map((o) => o.value));
  assert.deepEqual(await secenekler(await p.locator('input[name=sinif]').getAttribute('list')), ['ANA-A', '9-A', '10-B', '12-D']);
  await p.fill('input[name=sinif]', '10-b');
  await p.focus('input[name=ogrenci]');
  const ogrListe = await p.locator('input[name=ogrenci]').getAttribute('list');
  assert.deepEqual(await secenekler(ogrListe), ['D.A. (301)', 'E.G. (302)']);
  await p.fill('input[name=sinif]', '');
  await p.focus('input[name=sinif]');
  await p.focus('input[name=ogrenci]');
  assert.deepEqual(await secenekler(ogrListe), ['M.K. (1)', 'Y.G. (103)', 'D.A. (301)', 'E.G. (302)', 'Z.K. (201)']);

  // Everything is kept across the reload; "Tüm listeleri sil" takes a second press.
  await p.evaluate(() => cagir('sel', 'tala_siniflar'));
  assert.deepEqual(await siniflar(), ['ANA-A', '9-A', '10-B', '12-D']);
  await p.click('button:has-text("Tüm listeleri sil")');
  assert.equal(await p.locator('button:has-text("Emin misiniz? Tekrar tıklayın")').count(), 1);
  await p.click('button:has-text("Emin misiniz? Tekrar tıklayın")');
  assert.equal(await mesaj(), 'Tüm sınıf listeleri bu cihazdan silindi.');
  assert.equal(await kayit(), null);
  assert.equal(await p.locator('#slTablo .bos').textContent(), 'Henüz sınıf listesi yok.');
  assert.deepEqual(h.errors, []);
});
