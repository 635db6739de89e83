// The similar-document tool in Chromium against the launcher, tried as a teacher would: a Word file
// from the app's own writer, a LibreOffice PDF, an image-only PDF page and a photo (OCR) are read on the
// device; marks are checked by keyboard, a word is hidden, only the masked text goes to a stub service,
// and the answers become drafts that go to Word and open in LibreOffice.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';
import { loadPage } from '../lib/page-load.mjs';

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'bg-benzer-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));
let stub;
before(async () => { stub = await stubServis(); });
after(async () => { await stub?.kapat(); });

const PROFIL = { ad: 'Elif Şahin', brans: 'Matematik', okul: 'Deneme Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', zumre_baskani: 'Can Ak' };
const SATIRLAR = [
  'ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI',
  'Toplantıya Deniz Yılmaz katıldı.',
  'Öğrencinin Adı Soyadı: Ayşe Kaya',
  'Veli telefonu: 0 (532) 123 45 67',
  'Okulumuzda 120 öğrenci bulunmaktadır ve kararlar oybirliğiyle alınmıştır.',
];
const docx = Buffer.from(loadPage('tala/index.html').TALA.toDocx(SATIRLAR.map((x) => ({ t: 'p', x }))));
const DOCX_TURU = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';

function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.error, undefined, `${cmd} must be installed: ${r.error}`);
  assert.equal(r.status, 0, r.stderr);
  return r.stdout;
}
function pdfYap(docxYol) {
  calistir('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, docxYol]);
  return docxYol.replace(/\.docx$/, '.pdf');
}
const pdfMetni = (yol) => calistir('pdftotext', ['-layout', yol, '-']).replace(/\s+/g, ' ');

let pngBuf, resimPdf, loPdf;
async function fixtures(h) {
  const yol = path.join(tmp, 'kaynak.docx');
  fs.writeFileSync(yol, docx);
  loPdf = fs.readFileSync(pdfYap(yol));
  const p = await h.browser.context.newPage();
  await p.setContent('<div id="m" style="display:inline-block;padding:24px;background:#fff;color:#000;font:36px \'DejaVu Sans\'">' +
    'Öğrenciler şiir okudu.<br>Sayın Mehmet Çelik geldi.</div>');
  pngBuf = await p.locator('#m').screenshot();
  await p.setContent(`<img style="width:600px" src="data:image/png;base64,${pngBuf.toString('base64')}">`);
  resimPdf = await p.pdf();
  await p.close();
}
const h = useBrowser({ setup: fixtures });

async function temiz(app = 'tala') {
  const p = h.page;
  stub.sifirla();
  await p.addInitScript((oneri) => {
    window.SERVIS_AYAR = { oneri };
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => !window.__cevrimdisi });
    window.print = () => { window.__yazdir = (window.__yazdir || 0) + 1; };
  }, stub.url);
  await p.goto(h.url + app + '/gizlilik.html');
  await p.evaluate((pr) => { localStorage.clear(); localStorage.setItem('tala_profil_v1', JSON.stringify(pr)); }, PROFIL);
  await p.goto(h.url + app + '/');
  await p.waitForSelector('#work h2');
}
async function benzerAc() {
  await h.page.fill('#q', 'benzerini');
  await h.page.click('#cats button[data-id=belge_benzer]');
  await h.page.waitForSelector('.bg-dosya');
}
const mesaj = () => h.page.locator('#msg').textContent();
async function yukle(ad, tur, buffer) {
  await h.page.evaluate(() => { const m = document.getElementById('msg'); if (m) m.textContent = ''; });
  await h.page.setInputFiles('.bg-dosya', { name: ad, mimeType: tur, buffer });
  await h.page.waitForFunction(() => /^Metin çıkarıldı|^Belge okunamadı/.test(document.getElementById('msg')?.textContent || ''), null, { timeout: 120_000 });
  return h.page.locator('.bg-metin').innerText();
}
async function indir(secici) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), h.page.click(secici)]);
  const yol = path.join(tmp, d.suggestedFilename());
  await d.saveAs(yol);
  return yol;
}

test('Word file: marks by keyboard, hidden selection, offline, masked request, drafts of two kinds to Word', async () => {
  const p = h.page;
  await temiz();
  await benzerAc();
  await yukle('tutanak.docx', DOCX_TURU, docx);
  assert.equal(await mesaj(), 'Metin çıkarıldı; 3 kişisel bilgi işaretlendi. Sarı işaretleri kontrol edip "Benzerini oluştur"a basın.');
  assert.deepEqual(await p.locator('mark.bg-m').allTextContents(), ['[KİŞİ]', '[ÖĞRENCİ]', '[TEL]']);

  // Enter opens the first mark; Space opens and closes the second.
  await p.locator('mark.bg-m').first().focus();
  await p.keyboard.press('Enter');
  assert.equal(await p.locator('mark.bg-m').first().textContent(), 'Deniz Yılmaz');
  assert.equal(await p.locator('mark.bg-m').first().getAttribute('aria-pressed'), 'true');
  await p.locator('mark.bg-m').nth(1).focus();
  await p.keyboard.press('Space');
  assert.equal(await p.locator('mark.bg-m').nth(1).textContent(), 'Ayşe Kaya');
  await p.keyboard.press('Space');
  assert.equal(await p.locator('mark.bg-m').nth(1).textContent(), '[ÖĞRENCİ]');
  assert.match(await p.locator('.bg-bilgi').textContent(), /^3 kişisel bilgi işaretli, 1 işaret açıldı/);

  // No selection, then a selected word hidden everywhere.
  await p.click('text=Seçimi gizle');
  assert.equal(await mesaj(), 'Önce gizlenecek kelimeyi metinde seçin.');
  await p.evaluate(() => {
    const kutu = document.querySelector('.bg-metin');
    const w = document.createTreeWalker(kutu, NodeFilter.SHOW_TEXT);
    let n;
    while ((n = w.nextNode())) {
      const i = n.data.indexOf('oybirliğiyle');
      if (i >= 0) { const r = document.createRange(); r.setStart(n, i); r.setEnd(n, i + 12); getSelection().removeAllRanges(); getSelection().addRange(r); return; }
    }
  });
  await p.click('text=Seçimi gizle');
  assert.equal(await mesaj(), '"oybirliğiyle" metnin tamamında gizlendi.');
  assert.match(await p.locator('.bg-metin').innerText(), /kararlar \[GİZLİ\] alınmıştır/);
  assert.equal(await p.locator('mark.bg-m').first().textContent(), 'Deniz Yılmaz', 'an opened mark stays open after masking again');

  // Nothing has left the machine; offline refuses.
  assert.equal(stub.gercek().length, 0);
  await p.evaluate(() => { window.__cevrimdisi = true; });
  await p.click('.bg-gonder');
  assert.equal(await mesaj(), 'İnternet bağlantısı yok.');
  await p.evaluate(() => { window.__cevrimdisi = false; });
  assert.equal(stub.gercek().length, 0);

  stub.yanit('/api/belge/benzer', { govde: {
    tur: 'tutanak', baslik: '……………… OKULU ZÜMRE TOPLANTI TUTANAĞI',
    bolumler: [
      { baslik: 'Gündem', maddeler: ['1. Okulumuzda 2048 öğrenci var; 120 öğrenci kulüplere katıldı.', '2. <b>kalın</b> yazı', '3. Zümre Başkanı: ……', 'Uygundur'] },
      { baslik: 'İmzalar', maddeler: ['Ali'] },
    ],
  } });
  await p.click('.bg-gonder');
  await p.waitForSelector('.bg-tur');
  const istek = stub.gercek('/api/belge/benzer');
  assert.equal(istek.length, 1);
  assert.deepEqual(istek[0].json.acik, ['Deniz Yılmaz']);
  const giden = istek[0].json.metin;
  for (const x of ['Deniz Yılmaz', '[ÖĞRENCİ]', '[TEL]', '[GİZLİ]', '120 öğrenci']) assert.ok(giden.includes(x), x);
  for (const x of ['Ayşe', 'Kaya', '532', 'oybirliğiyle']) assert.ok(!giden.includes(x), x);
  assert.equal(await mesaj(), 'Zümre / öğretmenler kurulu tutanağı olarak tanındı; yeni taslak hazır. Yapay zekâ önerisi, kontrol ediniz.');
  assert.equal(await p.locator('.bg-tur').textContent(), 'Tanınan tür: Zümre / öğretmenler kurulu tutanağı – taslağı düzenleyin');
  const on = (await p.locator('#doc').innerText()).replace(/\s+/g, ' ');
  for (const x of ['ZÜMRE TOPLANTI TUTANAĞI', '…… öğrenci', '120 öğrenci', '<b>kalın</b> yazı', 'Can Ak', 'Yapay zekâ önerisi, kontrol ediniz.']) assert.ok(on.includes(x), x);
  assert.ok(!on.includes('2048') && !on.includes('Uygundur') && !on.includes('İmzalar'));
  assert.equal(await p.locator('#doc b').count(), 0, 'markup of an answer shows as text');

  // Editing: an item added, a section added; each change is kept.
  await p.locator('.bg-bolum').first().locator('text=+ Madde ekle').click();
  await p.locator('.bg-bolum').first().locator('input[aria-label="Madde 3"]').fill('Yeni madde eklendi.');
  await p.click('text=+ Bölüm ekle');
  assert.equal(await p.locator('.bg-bolum').count(), 2);
  assert.match(await p.locator('#doc').innerText(), /Yeni madde eklendi\./);
  await p.click('text=Yazdır / PDF');
  assert.equal(await p.evaluate(() => window.__yazdir), 1);
  const tutanak = await indir('.bg-word');
  assert.equal(path.basename(tutanak), 'ZÜMRE TOPLANTI TUTANAĞI.docx');
  assert.match(pdfMetni(pdfYap(tutanak)), /ZÜMRE TOPLANTI TUTANAĞI.*Yeni madde eklendi\./);

  // The draft stays across a reload; a letter answer replaces it.
  await p.reload();
  await p.waitForSelector('#work h2');
  await benzerAc();
  assert.equal(await p.locator('.bg-tur').count(), 1);
  await yukle('tutanak.docx', DOCX_TURU, docx);
  stub.yanit('/api/belge/benzer', { govde: {
    tur: 'resmi_yazi', konu: 'zümre toplantısı hakkında', muhatap: 'İlçe Millî Eğitim Müdürlüğüne',
    paragraflar: ['Okulumuzda zümre toplantısı yapılmıştır.'], ek: ['Tutanak'], dagitim: { gereği: ['İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE'] },
  } });
  await p.click('.bg-gonder');
  await p.waitForFunction(() => /^Resmî yazı olarak tanındı/.test(document.getElementById('msg')?.textContent || ''));
  const yazi = await indir('.bg-word');
  assert.equal(path.basename(yazi), 'zümre toplantısı hakkında.docx');
  assert.match(pdfMetni(pdfYap(yazi)), /Konu : Zümre Toplantısı Hakkında.*İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE.*Bilgilerinize arz ederim\..*Ek: Tutanak/);
});

test('PDFs and a photo are read on the device; the PDF opens without eval; an exam answer opens the exam editor', async () => {
  const p = h.page;
  await temiz();
  await benzerAc();
  await p.evaluate(() => {
    const asil = window.PD_PDF;
    window.PD_PDF = () => asil().then((m) => new Proxy(m, {
      get: (t, k) => (k === 'getDocument' ? (a) => { window.__pdfSec = { eval: a.isEvalSupported }; return t.getDocument(a); } : t[k]),
    }));
  });
  const lo = await yukle('tutanak.pdf', 'application/pdf', loPdf);
  assert.match(lo, /Toplantıya \[KİŞİ\] katıldı\./);
  assert.match(lo, /Adı Soyadı: \[ÖĞRENCİ\]/);
  assert.deepEqual(await p.evaluate(() => window.__pdfSec), { eval: false });

  const taranmis = (await yukle('taranmis.pdf', 'application/pdf', resimPdf)).replace(/\s+/g, ' ');
  assert.match(taranmis, /Öğrenciler şiir okudu\. Sayın \[KİŞİ\] geldi\./);
  const foto = (await yukle('foto.png', 'image/png', pngBuf)).replace(/\s+/g, ' ');
  assert.match(foto, /Öğrenciler şiir okudu\. Sayın \[KİŞİ\] geldi\./);
  assert.equal(stub.gercek('/api/belge/benzer').length, 0);

  // Too little text to send.
  await yukle('bos.docx', DOCX_TURU, Buffer.from(loadPage('tala/index.html').TALA.toDocx([{ t: 'p', x: 'Kısa metin.' }])));
  await p.click('.bg-gonder');
  assert.equal(await mesaj(), 'Önce belge seçin; yeterli metin yok.');

  // An exam answer: the exam editor opens with the new exam.
  await yukle('foto.png', 'image/png', pngBuf);
  await p.click('text=Metni elle düzenle');
  await p.fill('.bg-elle', '7. sınıf Matematik yazılı sınavı: kesirler, ondalık gösterim ve oran orantı soruları, toplam on soru.');
  await p.click('text=Düzenlemeyi bitir');
  stub.yanit('/api/belge/benzer', { govde: {
    tur: 'sinav', ders: 'Matematik', sinif: '7', secenek: 4,
    sorular: [{ tip: 'test', metin: '1/2 + 1/4 kaçtır?', sec: ['A) 3/4', 'B) 1/2', 'C) 1', 'D) 2'], dogru: 'A' }, { tip: 'klasik', metin: 'Oranı açıklayınız.', cevap: 'Oran' }],
  } });
  await p.click('.bg-gonder');
  await p.waitForFunction(() => /soruluk yeni sınav/.test(document.getElementById('msg')?.textContent || ''));
  assert.equal(await mesaj(), '2 soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). Yapay zekâ önerisi, kontrol ediniz.');
  assert.match(stub.gercek('/api/belge/benzer')[0].json.metin, /^7\. sınıf Matematik yazılı sınavı/);
  const s = await p.evaluate(() => JSON.parse(localStorage.getItem('tala_sinav')));
  assert.deepEqual([s.tur, s.sinif, s.ders, s.sorular.length, s.sorular[0].sec[s.sorular[0].sec.length > 0 ? 'ABCD'.indexOf(s.sorular[0].dogru) : 0]], ['karisik', '7. sınıf', 'Matematik', 2, '3/4']);
  assert.match(await p.locator('#doc').innerText(), /1\/2 \+ 1\/4 kaçtır\?/);
});

test('the panel: an exam answer becomes a "YAZILI SINAVI" document', async () => {
  const p = h.page;
  await temiz('vemo');
  await p.evaluate(() => cagir('go', 'belge'));
  await p.waitForSelector('.bg-dosya');
  await yukle('tutanak.docx', DOCX_TURU, docx);
  stub.yanit('/api/belge/benzer', { govde: { tur: 'sinav', ders: 'Fizik', sorular: [{ metin: 'Birimi nedir?', sec: ['m', 'kg'] }] } });
  await p.click('.bg-gonder');
  await p.waitForSelector('.bg-tur');
  assert.equal(await mesaj(), 'Sınav olarak tanındı; yeni taslak hazır. Yapay zekâ önerisi, kontrol ediniz.');
  assert.match((await p.locator('#doc').innerText()).replace(/\s+/g, ' '), /FİZİK YAZILI SINAVI.*SORULAR 1\) Birimi nedir\? A\) m B\) kg/);
  assert.ok(await p.evaluate(() => localStorage.getItem('vemo_belge')));
});

test('LibreOffice opens a draft of every kind; pdftotext finds the titles', () => {
  const { TALA, BG } = loadPage('tala/index.html');
  const bolum = [{ baslik: 'Gündem', maddeler: ['1. Açılış ve yoklama.', '2. Değerlendirme.'] }];
  const taslaklar = {
    tutanak: { tur: 'tutanak', baslik: 'Şube Öğretmenler Kurulu Tutanağı', bolumler: bolum },
    yillik_plan: { tur: 'yillik_plan', baslik: 'Matematik Yıllık Planı', bolumler: bolum, tablo: { basliklar: ['Hafta', 'Konu'], satirlar: [['1', 'Kümeler']] } },
    rubrik: { tur: 'rubrik', baslik: 'Sunum Rubriği', tablo: { basliklar: ['Ölçüt', 'Puan'], satirlar: [['Akıcılık', '4']] } },
    veli_toplantisi: { tur: 'veli_toplantisi', baslik: 'Veli Toplantısı Tutanağı', bolumler: bolum },
    diger: { tur: 'diger', baslik: 'Gezi Bilgilendirme Notu', bolumler: bolum },
    sinav: BG.sinavBelgesi({ ders: 'Fizik', sorular: [{ metin: 'Birimi nedir?', sec: ['m', 'kg'] }] }, PROFIL),
    resmi_yazi: { tur: 'resmi_yazi', konu: 'gezi izni', muhatap: 'İlçe Millî Eğitim Müdürlüğüne', paragraflar: ['Gezi yapılacaktır.'] },
  };
  const basliklar = { tutanak: 'ŞUBE ÖĞRETMENLER KURULU TUTANAĞI', yillik_plan: 'MATEMATİK YILLIK PLANI', rubrik: 'SUNUM RUBRİĞİ',
    veli_toplantisi: 'VELİ TOPLANTISI TUTANAĞI', diger: 'GEZİ BİLGİLENDİRME NOTU', sinav: 'FİZİK YAZILI SINAVI', resmi_yazi: 'Konu : Gezi İzni' };
  const yollar = Object.entries(taslaklar).map(([tur, d]) => {
    const yol = path.join(tmp, 'tur-' + tur + '.docx');
    fs.writeFileSync(yol, Buffer.from(TALA.toDocx(BG.bloklar(d, PROFIL, '2026-12-16'))));
    return [tur, yol];
  });
  calistir('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, ...yollar.map((y) => y[1])]);
  for (const [tur, yol] of yollar) assert.ok(pdfMetni(yol.replace(/\.docx$/, '.pdf')).includes(basliklar[tur]), tur);
});
