// The exam tools in Chromium against the launcher, tried as a new teacher would: a mixed exam with
// an outcome distribution and suggested drafts (stub service), every output to Word, the performance
// task, exam preparation from a pasted answer to its outputs, and the exam analysis of a workbook.
// Reloads keep everything; LibreOffice opens every file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const h = useBrowser();
let stub;
before(async () => { stub = await stubServis(); });
after(async () => { await stub?.kapat(); });
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'sinav-akis-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Matematik', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '5/A', zumre: ['Ali Veli'] };
const dosyalar = [];

async function temiz(kayitlar = {}) {
  const p = h.page;
  await p.addInitScript((oneri) => {
    window.SERVIS_AYAR = { oneri };
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => !window.__cevrimdisi });
    window.print = () => {};
  }, stub.url);
  await p.clock.setFixedTime(new Date('2026-10-21T10:00:00'));
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, { tala_profil_v1: PROFIL, ...kayitlar });
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
}
async function ac(ara, id) {
  await h.page.fill('#q', ara);
  await h.page.click(`#cats button[data-id=${id}]`);
}
const mesaj = () => h.page.locator('#msg').textContent();
const kayit = (k) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a)), k);
const onizleme = async () => (await h.page.locator('#doc').innerText()).replace(/\s+/g, ' ');
async function indir(secici, baslik, ad) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), h.page.click(secici)]);
  if (ad) assert.equal(d.suggestedFilename(), ad);
  const yol = path.join(tmp, dosyalar.length + '-' + d.suggestedFilename());
  await d.saveAs(yol);
  dosyalar.push([yol, baslik]);
  return yol;
}
function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  assert.equal(r.status, 0, r.stderr);
  return r.stdout;
}

test('mixed exam: distribution, suggestions in batches, error and offline, every output to Word, reload', async () => {
  const p = h.page;
  stub.yanit('/api/sinav/oner', (i) => ({ govde: { sorular: i.json.sorular.map((s, k) => ({ metin: 'Öneri ' + k + ' ' + s.kazanim, sec: ['bir', 'iki', 'üç', 'dört'], dogru: 'B', cevap: 'Beklenen' })) } }));
  await temiz();
  await ac('sınav kâğıdı', 'sv_kagitA');
  await p.selectOption('#svTur', 'karisik');
  await p.click('#svOlustur');
  assert.equal(await p.locator('.sv-soru').count(), 15);
  assert.equal(await p.locator('#svToplam').textContent(), 'Toplam puan: 100 / 100');
  const sinif = p.getByLabel('Sınıf/Şube');
  await sinif.fill('4-B');
  assert.ok(await p.locator('.sv-ilk').isVisible());
  assert.match(await onizleme(), /ÇALIŞMA VE DEĞERLENDİRME KÂĞIDI/);
  await sinif.fill('5-A');
  assert.ok(!(await p.locator('.sv-ilk').isVisible()));
  assert.equal(await p.locator('#svUyari').textContent(), 'Uyarı: MEB yönergesine göre okul genelindeki yazılılar açık uçlu ya da açık uçlu + kısa cevaplı olur. Çoktan seçmeli testi tarama/deneme amaçlı kullanın.');

  // Empty distribution: the term's units are added and shared, then 15 targets go in batches of 8.
  stub.sifirla();
  await p.click('#svTumOner');
  await p.waitForFunction(() => /taslak önerildi/.test(document.getElementById('msg').textContent));
  assert.deepEqual(stub.gercek('/api/sinav/oner').map((r) => r.json.sorular.length), [8, 7]);
  const s = await kayit('tala_sinav');
  assert.equal(s.dag.length, 3);
  assert.ok(s.sorular.every((q) => q.ai === 1 && q.metin.startsWith('Öneri')));
  const t = s.sorular.find((q) => q.tip === 'test');
  assert.equal(t.sec[' ABCD'.indexOf(t.dogru) - 1], 'iki', 'the correct letter follows its option');
  assert.ok(await p.getByText('Bu soru bir öneri taslağıdır', { exact: false }).first().isVisible());

  // All filled: the first press asks, an error answer and offline leave the exam as it was.
  await p.click('#svTumOner');
  assert.equal(await p.locator('#svTumOner').textContent(), 'Tüm sorular dolu – üzerine yazmak için tekrar basın');
  stub.yanit('/api/sinav/oner', { durum: 503, govde: {} });
  await p.click('#svTumOner');
  await p.waitForFunction(() => /hata 503/.test(document.getElementById('msg').textContent));
  assert.equal(await mesaj(), 'Öneri alınamadı (hata 503). Biraz sonra tekrar deneyin.');
  await p.evaluate(() => { window.__cevrimdisi = true; });
  await p.locator('.sv-soru').first().getByRole('button', { name: 'Soru öner' }).click();
  assert.equal(await mesaj(), 'İnternet bağlantısı yok. Soru önerisi için internet gerekir; kazanım seçimi internetsiz çalışır.');
  assert.deepEqual((await kayit('tala_sinav')).sorular.map((q) => q.metin), s.sorular.map((q) => q.metin));

  // Scores: a comma decimal is named, not read silently.
  await p.getByLabel('Puan satırları').fill('Ada Er;12;85,5\nCan Ak;7;70');
  assert.match(await p.locator('#svPuanUyari').textContent(), /^Uyarı: Ada Er satırında 2 puan var/);

  const basliklar = { kagitA: 'YAZILI SINAVI', kagitB: 'B KİTAPÇIĞI', anahtarA: 'CEVAP ANAHTARI', anahtarB: 'CEVAP ANAHTARI', optik: 'CEVAP KÂĞIDI',
    analiz: 'YAZILI ANALİZ FORMU', tutanak: 'ORTAK SINAV TUTANAĞI', sonuc: 'SONUÇ ÇİZELGESİ', kural: 'YAZILI SINAV KURALLARI' };
  for (const [k, b] of Object.entries(basliklar)) {
    await p.click(`#svSekme button[data-cikti=${k}]`);
    assert.ok((await onizleme()).includes(b), k);
    await indir('#bWord', b);
  }
  await p.click('#svSekme button[data-cikti=kural]');
  assert.deepEqual(await p.locator('#work a[href]').evaluateAll((l) => l.map((a) => [a.protocol, a.rel])), [['https:', 'noopener noreferrer'], ['https:', 'noopener noreferrer']]);

  await p.reload();
  await ac('sınav kâğıdı', 'sv_kagitB');
  assert.equal(await p.locator('.sv-soru').count(), 15);
  assert.equal(await p.getByLabel('1. soru metni', { exact: true }).inputValue(), s.sorular[0].metin);
  assert.deepEqual(h.errors, []);
});

test('performance task: a seventh outcome is refused; the Word name is made safe', async () => {
  const p = h.page;
  await temiz({ tala_sinav: { tur: 'klasik', ders: 'Müzik', sinif: '9/A', sorular: [] } });
  await ac('sınav kâğıdı', 'sv_kagitA');
  assert.ok(await p.locator('#pfKaz').isVisible(), 'a practical course shows the task');
  for (let i = 1; i <= 7; i++) {
    await p.getByLabel('Öğrenme çıktısı ekle').fill(`MÜ.9.${i} Çıktı ${i}`);
    await p.getByLabel('Öğrenme çıktısı ekle').press('Enter');
  }
  assert.equal(await mesaj(), 'En fazla 6 öğrenme çıktısı seçin.');
  assert.equal((await kayit('tala_perf')).kaz.length, 6);
  assert.ok((await onizleme()).includes('MÜZİK DERSİ PERFORMANS GÖREVİ'));
  await indir('#bWord', 'PERFORMANS GÖREVİ', 'Performans_gorevi_Müzik_9_A.docx');
  assert.deepEqual(h.errors, []);
});

test('exam preparation: pasted answer, approval, outputs; a reload keeps the step', async () => {
  const p = h.page;
  await temiz();
  await ac('sınav hazırlama', 'sv_hazirla');
  await p.getByLabel('Öğrenme çıktıları (her satıra bir tane)', { exact: true }).fill('M.5.1 Doğal sayılar\nM.5.2 Kesirler');
  await p.click('#shIleri1');
  assert.match(await p.inputValue('#shIstem'), /İstenen soru sayısı: 8 \(açık uçlu: 6, senaryolu: 2, çoktan seçmeli: 0\)\./);
  await p.getByLabel('Yapay zekâ yanıtını buraya yapıştırın').fill('```json\n[{"tip":"test","metin":"2+2?","sec":["A) 3","B) 4","C) 5","D) 6"],"dogru":"4","kazanim":"M.5.1"},' +
    '{"tip":"senaryo","senaryo":"Ali 3 elma aldı.","metin":"Kaç elma kaldı?","cevap":"1","kazanim":"M.5.2"}]\n```');
  await p.click('#shAyristir');
  assert.equal(await p.locator('.sh-soru').count(), 2);
  await p.click('#shSekme button[data-adim=cikti]');
  assert.equal(await mesaj(), 'Çıktı için bütün soruları onaylayın.');
  await p.click('#shTumOnay');
  await p.click('#shCiktiya');
  const s = await kayit('tala_sinav_hazirla_v1');
  assert.deepEqual([s.adim, s.sorular[0].sec, s.sorular[0].dogru, s.sorular.map((q) => q.puan)], ['cikti', ['3', '4', '5', '6'], 'B', [50, 50]]);
  const doc = await onizleme();
  assert.ok(doc.indexOf('Ali 3 elma aldı.') < doc.indexOf('Kaç elma kaldı?'));
  for (const [ad, b] of [['Sınav kâğıdı (B)', 'B KİTAPÇIĞI'], ['Cevap anahtarı (A)', 'CEVAP ANAHTARI'], ['100 puanlık rubrik', '100 PUANLIK DERECELİ PUANLAMA ANAHTARI']]) {
    await p.click(`#shCikti button:has-text("${ad}")`);
    await indir('#bWord', b);
  }
  await p.reload();
  await ac('sınav hazırlama', 'sv_hazirla');
  assert.equal(await p.locator('#shCikti button.on').textContent(), '100 puanlık rubrik');
  assert.deepEqual(h.errors, []);
});

test('exam analysis: a workbook of two sheets, the warning line, the export in input order, reload', async () => {
  const p = h.page;
  await temiz();
  await ac('sınav analizi', 'sa_analiz');
  const bayt = await p.evaluate(async () => {
    const XL = await TALA.xlsxYukle();
    const wb = XL.utils.book_new();
    XL.utils.book_append_sheet(wb, XL.utils.aoa_to_sheet([['Kapak']]), 'Kapak');
    XL.utils.book_append_sheet(wb, XL.utils.aoa_to_sheet([['5/A Matematik 1. Yazılı'], ['Okul No', 'Adı Soyadı', 'Katılım', 'Soru 1 (10 puan)', 'Soru 2 (20 puan)'],
      [31, 'Zeki Su', 'Sınava Girdi', 5, 20], [4, 'Ali Ak', '', 10, 10], [17, 'Ece Gül', 'Girmedi', '', '']]), 'Matematik');
    return Array.from(new Uint8Array(XL.write(wb, { type: 'array', bookType: 'xlsx' })));
  });
  const girdi = path.join(tmp, 'puanlar.xlsx');
  fs.writeFileSync(girdi, Buffer.from(bayt));
  await p.click('.pl-adimlar button:has-text("Puanlar")');
  await p.setInputFiles('#saDosya', girdi);
  await p.waitForFunction(() => /yüklendi|okunamadı|tanınmadı/.test(document.getElementById('msg').textContent));
  assert.equal(await mesaj(), '3 öğrenci puanı yüklendi (Matematik).');
  assert.equal(await p.locator('#plUyari').textContent(), 'Katılan 2 · Sınıf ortalaması %75 · Eşik altı kazanım: 0');
  const x = await indir('#saExcel', 'Sınav Analizi', 'sinav-analizi.xlsx');
  const sayfa = await p.evaluate(async (b) => {
    const wb = XLSX.read(new Uint8Array(b), { type: 'array' });
    return { adlar: wb.SheetNames, ogr: XLSX.utils.sheet_to_json(wb.Sheets.Ogrenci, { header: 1 }) };
  }, Array.from(fs.readFileSync(x)));
  assert.deepEqual(sayfa.adlar, ['Not', 'Soru', 'Kazanım', 'Ogrenci', 'Telafi']);
  assert.deepEqual(sayfa.ogr, [['Okul no', 'Ad', 'Alınan', 'Tam', 'Yüzde'], ['31', 'Zeki Su', 25, 30, 83.3], ['4', 'Ali Ak', 20, 30, 66.7]]);
  dosyalar[dosyalar.length - 1][1] = 'Tam puan';
  await indir('#bWord', 'Sınav Analizi');
  await p.reload();
  await ac('sınav analizi', 'sa_analiz');
  assert.equal(await p.locator('#plUyari').textContent(), 'Katılan 2 · Sınıf ortalaması %75 · Eşik altı kazanım: 0');
  assert.deepEqual(h.errors, []);
});

test('LibreOffice opens every downloaded file and shows its title', () => {
  assert.ok(dosyalar.length >= 14, 'the earlier tests downloaded their files');
  const lo = `-env:UserInstallation=file://${path.join(tmp, 'lo')}`;
  calistir('libreoffice', [lo, '--headless', '--convert-to', 'pdf', '--outdir', path.join(tmp, 'pdf'), ...dosyalar.map((d) => d[0])]);
  for (const [yol, baslik] of dosyalar) {
    const pdf = path.join(tmp, 'pdf', path.basename(yol).replace(/\.[a-z]+$/, '.pdf'));
    const metin = calistir('pdftotext', ['-layout', pdf, '-']).replace(/\s+/g, ' ');
    assert.ok(metin.includes(baslik), `${path.basename(yol)}: ${baslik}`);
  }
});
