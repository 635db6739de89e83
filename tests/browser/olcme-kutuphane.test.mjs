// The measurement library in both apps against the launcher: the shipped sample, search, outline,
// PDF uploads, deletions across reloads, and a full set from a stub of the data service.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import crypto from 'node:crypto';
import { useBrowser, startStubServer } from '../lib/browser.mjs';

const h = useBrowser();
let stub;

// A full set made in the test: grades 5, 9 and 10, one page stored decomposed (NFD).
function testSeti(surum) {
  const kitap = (id, title, grade, course, pages) => ({
    id, title, grade, course, fileName: id + '.pdf', url: 'https://ornek.invalid/' + id + '.pdf', pageCount: pages.length + 1,
    indexedPages: pages.length, status: 'indexed', summary: { kind: 'extractive', from: 'test', items: [{ n: 1, name: 'Test etkinliği', page: 1, theme: 'Tema', outcomes: ['Çıktı'] }] },
    pages: pages.map((t, i) => ({ p: i + 1, t })),
  });
  const books = [
    kitap('odsgm_fen5', 'Fen 5', '5', 'Fen Bilimleri', ['Işık ve Gölge etkinliği', 'Yalnız ışık']),
    kitap('odsgm_mat5', 'Matematik 5', '5', 'Matematik', ['Kesirler ve gölge']),
    kitap('odsgm_fiz9', 'Fizik 9', '9', 'Fizik', ['x'.repeat(120) + ' Gölge oyunu ' + 'Işık'.normalize('NFD') + ' deneyi']),
    kitap('odsgm_fiz10', 'Fizik 10', '10', 'Fizik', ['Işık ve gölge onuncu sınıf']),
  ];
  return { seedVersion: surum, sourceList: 'https://ornek.invalid/', bookCount: 4, pageCount: 9, indexedPages: 5, activityCount: 4, books };
}
const SET = zlib.gzipSync(JSON.stringify(testSeti('odsgm-test-1')));
const OZET = crypto.createHash('sha256').update(SET).digest('hex');

before(async () => { stub = await startStubServer({ '/data/olcme-kitaplar.json.gz': SET }); });
after(async () => { await stub?.close(); });

async function ac(uygulama) {
  await h.page.addInitScript((veri) => {
    window.SERVIS_AYAR = { veri, oneri: veri };
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => true });
    // Counts the library's writes, to see that a start with the current seed writes nothing.
    const put = IDBObjectStore.prototype.put;
    window.__yazim = 0;
    IDBObjectStore.prototype.put = function (...a) { window.__yazim++; return put.apply(this, a); };
  }, stub.url);
  await h.page.goto(`${h.url}${uygulama}/`);
  await h.page.waitForFunction(() => document.readyState === 'complete' && window.TALA_OLCME_KUTUPHANE);
}

async function kutuphaneAc(uygulama) {
  await ac(uygulama);
  await h.page.evaluate(() => (typeof sel === 'function' ? sel('tala_olcme_kutuphanesi') : TALA_OLCME_KUTUPHANE.open()));
  await h.page.waitForSelector('.olc-kitap');
}
const durum = () => h.page.textContent('.olc-durum');
const sekme = (ad) => h.page.click(`.olc-sekmeler button:has-text("${ad}")`);

async function ara(sorgu, sinif = '') {
  await sekme('Kaynaklarda Ara');
  await h.page.fill('.olc input[type=search]', sorgu);
  await h.page.selectOption('.olc select[aria-label="Sınıf filtresi"]', sinif);
  await h.page.evaluate(() => { document.querySelector('.olc-durum').textContent = ''; });
  await h.page.click('.olc button:text-is("Ara")');
  await h.page.waitForFunction(() => /eşleşme|sözcük/i.test(document.querySelector('.olc-durum').textContent));
  return h.page.$$eval('.olc-sonuc', (l) => l.map((e) => ({ baslik: e.querySelector('strong').textContent, alinti: e.querySelector('.olc-alinti').textContent, kaynak: e.querySelector('.olc-kucuk').textContent })));
}

async function taslak(sinif, ders, konu) {
  await sekme('Etkinlik / Ölçme Aracı');
  await h.page.selectOption('.olc select[aria-label="Sınıf"]', sinif);
  await h.page.fill('.olc input[aria-label="Ders"]', ders);
  await h.page.fill('.olc input[aria-label="Konu veya öğrenme çıktısı"]', konu);
  await h.page.evaluate(() => { document.querySelector('.olc-cikti').value = ''; });
  await h.page.click('.olc button:text-is("Taslak oluştur")');
  await h.page.waitForFunction(() => document.querySelector('.olc-cikti').value.length > 0);
  return h.page.inputValue('.olc-cikti');
}

test('teacher: the sample opens, is searched and outlined; a reload writes nothing', async () => {
  await kutuphaneAc('tala');
  assert.equal(await durum(), 'Örnek içerik yüklü; ODSGM kılavuzları yıllık veri güncellemesiyle gelir.');
  assert.equal(await h.page.locator('.olc-kitap').count(), 4);
  assert.equal(await h.page.locator('.olc-kitap .olc-etiket:text-is("Örnek içerik")').count(), 4);
  assert.equal(await h.page.locator('.olc-kitap a').count(), 0, 'no link without an https address');
  const r = await ara('ışık gölge');
  assert.equal(r[0].baslik, 'Örnek Kitap: Fen Bilimleri 5. Sınıf Ölçme Etkinlikleri');
  assert.match(r[0].alinti, /Işık ve Gölge/);
  assert.equal(r[0].kaynak, 'Kaynak: Örnek Kitap: Fen Bilimleri 5. Sınıf Ölçme Etkinlikleri, s. 1');
  assert.deepEqual((await ara('ışık gölge', '9')).map((x) => x.baslik), ['Örnek Kitap: Fizik 9. Sınıf Ölçme Etkinlikleri']);
  await ara('ve ile da');
  assert.equal(await durum(), 'Aramak için bir sözcük yazın.');
  const t = await taslak('3', 'Fen Bilimleri', 'ışık');
  assert.match(t, /Kılavuzlarda doğrudan eşleşen bir sayfa bulunamadı/);
  assert.match(await taslak('5', 'Fen', 'ışık gölge'), /- Örnek Kitap: Fen Bilimleri 5\. Sınıf Ölçme Etkinlikleri \(5\. sınıf, Fen Bilimleri\), s\. 1:/);

  await h.page.reload();
  await h.page.waitForFunction(() => window.TALA_OLCME_KUTUPHANE);
  await h.page.evaluate(() => TALA_OLCME_KUTUPHANE.ensureSeed());
  assert.equal(await h.page.evaluate(() => window.__yazim), 0);
  assert.deepEqual(h.errors, []);
});

// Minimal PDFs: pages with text are printed by Chromium; an encrypted one carries an /Encrypt
// dictionary whose user key does not match the empty password.
async function pdfYap(html) {
  const p = await h.browser.context.newPage();
  await p.setContent(html);
  const b = await p.pdf({ format: 'A5' });
  await p.close();
  return b;
}
function sifreliPdf() {
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>', '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>',
    `<< /Filter /Standard /V 1 /R 2 /O <${'ab'.repeat(32)}> /U <${'cd'.repeat(32)}> /P -4 >>`];
  let s = '%PDF-1.4\n';
  const yer = [];
  nesneler.forEach((n, i) => { yer.push(s.length); s += `${i + 1} 0 obj\n${n}\nendobj\n`; });
  const xref = s.length;
  s += `xref\n0 ${nesneler.length + 1}\n0000000000 65535 f \n` + yer.map((y) => String(y).padStart(10, '0') + ' 00000 n \n').join('');
  s += `trailer\n<< /Size ${nesneler.length + 1} /Root 1 0 R /Encrypt 4 0 R /ID [<${'01'.repeat(16)}> <${'01'.repeat(16)}>] >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(s, 'latin1');
}

test('vice-principal: PDFs of one\'s own, an encrypted and a scanned one, searched and deleted', async () => {
  await kutuphaneAc('vemo');
  assert.equal(await h.page.evaluate(() => TALA_OLCME_KUTUPHANE.dbName), 'vemo_olcme_kutuphanesi_v1');
  const bir = await pdfYap('<p>Akran değerlendirme rubriği ve öz değerlendirme çalışması sayfası</p>');
  const uc = await pdfYap('<p>Proje tabanlı öğrenme ölçütleri üzerine notlar</p>');
  const tarama = await pdfYap('<div style="width:300px;height:300px;background:#333"></div>');
  await h.page.setInputFiles('.olc input[type=file]', [
    { name: 'benim_kilavuz-1.pdf', mimeType: 'application/pdf', buffer: bir },
    { name: 'sifreli.pdf', mimeType: 'application/pdf', buffer: sifreliPdf() },
    { name: 'ucuncu.pdf', mimeType: 'application/pdf', buffer: uc },
  ]);
  await h.page.selectOption('.olc-kart select[aria-label="Sınıf"]', '7');
  await h.page.click('.olc button:text-is("PDF’leri aktar")');
  await h.page.waitForFunction(() => /aktarıldı/.test(document.querySelector('.olc-durum').textContent), null, { timeout: 30000 });
  assert.equal(await durum(), '2 kitap aktarıldı. Aktarılamayan: sifreli.pdf: parola korumalı PDF okunamadı');
  assert.equal(await h.page.locator('.olc-kitap strong:text-is("benim kilavuz 1")').count(), 1);

  await h.page.setInputFiles('.olc input[type=file]', [{ name: 'tarama.pdf', mimeType: 'application/pdf', buffer: tarama }]);
  await h.page.fill('.olc input[aria-label="Kitap adı"]', 'Taranmış kılavuz');
  await h.page.selectOption('.olc-kart select[aria-label="Sınıf"]', '7');
  await h.page.click('.olc button:text-is("PDF’leri aktar")');
  await h.page.waitForFunction(() => /1 kitap aktarıldı/.test(document.querySelector('.olc-durum').textContent), null, { timeout: 30000 });
  const kart = h.page.locator('.olc-kitap', { hasText: 'Taranmış kılavuz' });
  assert.equal(await kart.locator('.olc-etiket:text-is("Metin çıkarılamadı / tarama olabilir")').count(), 1);
  assert.match(await kart.locator('.olc-kucuk').textContent(), /^7\. sınıf · Ders belirtilmedi · 1 sayfa · 0 metin sayfası$/);

  const r = await ara('akran rubriği');
  assert.equal(r[0].baslik, 'benim kilavuz 1');
  assert.match(r[0].alinti, /Akran değerlendirme rubriği/);

  await sekme('Kitaplarım');
  await h.page.waitForSelector('.olc-kitap');
  h.page.once('dialog', (d) => d.accept());
  await h.page.locator('.olc-kitap', { hasText: 'ucuncu' }).locator('button:text-is("Sil")').click();
  await h.page.waitForFunction(() => ![...document.querySelectorAll('.olc-kitap strong')].some((e) => e.textContent === 'ucuncu'));
  assert.deepEqual(await ara('tabanlı öğrenme'), []);
  assert.deepEqual(h.errors, []);
});

test('the set from the refresh replaces the sample; a wrong digest changes nothing; deletions stay', async () => {
  await kutuphaneAc('tala');
  const yanlis = await h.page.evaluate(() => TALA_OLCME_KUTUPHANE.yenile({ seedVersion: 'odsgm-test-1', sha256: '0'.repeat(64) }));
  assert.equal(yanlis, false);
  assert.equal(await h.page.evaluate(() => TALA_OLCME_KUTUPHANE.ensureSeed().then(() => 1)), 1);
  assert.equal(await h.page.locator('.olc-kitap').count(), 4);
  assert.equal(await h.page.evaluate((o) => TALA_OLCME_KUTUPHANE.yenile({ seedVersion: 'odsgm-test-1', sha256: o }), OZET), true);
  await h.page.waitForFunction(() => document.querySelectorAll('.olc-kitap[data-id^="odsgm_"]').length === 4);
  assert.equal(await h.page.locator('.olc-kitap[data-id^="ornek_"]').count(), 0);
  assert.equal(await durum(), '4 / 4 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.');
  assert.equal(await h.page.locator('.olc-kitap[data-id="odsgm_fen5"] a[rel="noopener noreferrer"][target=_blank]').count(), 1);

  h.page.once('dialog', (d) => d.accept());
  await h.page.locator('.olc-kitap[data-id="odsgm_mat5"] button:text-is("Sil")').click();
  await h.page.waitForFunction(() => !document.querySelector('.olc-kitap[data-id="odsgm_mat5"]'));
  // The NFD page gives its excerpt at the right place.
  const r = await ara('ışık deneyi', '9');
  assert.equal(r.length, 1);
  assert.match(r[0].alinti, /Gölge oyunu Işık deneyi$/);
  assert.ok(r[0].alinti.startsWith('…'));

  await h.page.reload();
  await h.page.waitForFunction(() => window.TALA_OLCME_KUTUPHANE);
  await h.page.evaluate(() => sel('tala_olcme_kutuphanesi'));
  await h.page.waitForSelector('.olc-kitap');
  assert.equal(await h.page.locator('.olc-kitap').count(), 3, 'neither the sample nor the deleted book comes back');
  assert.equal(await durum(), '3 / 4 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.');
  assert.deepEqual(h.errors, []);
});
