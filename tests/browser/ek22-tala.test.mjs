// Teacher's app against the launcher: the grade warning on selects, a previous-curriculum PDF made
// here loaded into the annual plan, the file reader on real files, and the Şeflik, PBÖ and Hârezmî
// documents as Word files that LibreOffice opens.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';
import { satirPdf } from '../lib/pdf-yaz.mjs';

const h = useBrowser({ acceptDownloads: true });
const PROFIL = { ad: 'Ayşe Demir', brans: 'Fen Bilimleri', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız' };
const EK = ' ⚠ bu yıl önceki program';

test('grades 4, 8 and 12 carry the warning once after redraws; the red note follows the choice', async () => {
  const p = h.page;
  await sayfaAc(h, { tala_profil_v1: PROFIL });
  const ciz = () => p.evaluate(() => {
    const w = document.getElementById('work');
    w.querySelector('#dene')?.remove();
    const s = document.createElement('select');
    s.id = 'dene';
    for (let i = 1; i <= 12; i++) s.appendChild(new Option(i + '. sınıf', String(i)));
    s.appendChild(new Option('4. şube', '4b'));
    w.appendChild(s);
  });
  await ciz();
  await p.waitForFunction(() => document.querySelector('#dene option[value="12"]').textContent.includes('⚠'));
  // The same select drawn again, and changes elsewhere on the page, several frames apart.
  for (let i = 0; i < 3; i++) {
    await p.evaluate(() => { const s = document.getElementById('dene'); s.parentNode.appendChild(s); });
    await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  const metinler = await p.locator('#dene option').allTextContents();
  assert.deepEqual(metinler.filter((t) => t.includes('⚠')), ['4. sınıf' + EK, '8. sınıf' + EK, '12. sınıf' + EK]);
  assert.equal(metinler.at(-1), '4. şube');
  await p.selectOption('#dene', '8');
  assert.match(await p.locator('#dene + p.ek22-not[role="note"]').textContent(), /önceki öğretim programını izler/);
  await p.selectOption('#dene', '5');
  assert.equal(await p.locator('.ek22-not').count(), 0);
  await ciz();
  await p.waitForFunction(() => document.querySelector('#dene option[value="4"]').textContent.includes('⚠'));
  assert.equal((await p.locator('#dene option[value="4"]').textContent()).split('⚠').length, 2);
  assert.deepEqual(h.errors, []);
});

test('a previous-curriculum PDF loads its units and outcomes into the annual plan, kept across a reload', async () => {
  const p = h.page;
  await sayfaAc(h, { tala_profil_v1: PROFIL, tala_yplan: { ders: '', sinif: '', saat: 3, uniteler: [] } });
  const programAc = () => p.evaluate(() => {
    TYMMK.liste.push({ d: 'Fen Bilimleri Dersi', s: '8', un: [{ a: 'Yeni program ünitesi', o: [['FB.8.1.1', 'Yeni çıktı']] }] });
    cagir('sel', 'yplan');
  });
  await programAc();
  await p.selectOption('#ypDers', 'Fen Bilimleri Dersi');
  const no = await p.evaluate(() => String(TYMMK.liste.length - 1));
  await p.selectOption('#ypSinif', no);
  const kutu = p.locator('.ek22-onceki');
  assert.equal(await kutu.locator('h3').textContent(), '📄 Önceki programdan plan (8. sınıf, 2026-2027)');
  assert.equal(await kutu.locator('a').getAttribute('href'), 'https://mufredat.meb.gov.tr/ProgramDetay.aspx?PID=325');
  assert.match(await p.locator(`#ypSinif option[value="${no}"]`).textContent(), /⚠ bu yıl önceki program$/);

  await kutu.locator('input[type=file]').setInputFiles({ name: 'bos.pdf', mimeType: 'application/pdf', buffer: satirPdf([['Sadece metin']]) });
  await p.waitForFunction(() => /kazanım bulunamadı/.test(document.getElementById('msg')?.textContent || ''));
  await kutu.locator('input[type=file]').setInputFiles({ name: 'bozuk.pdf', mimeType: 'application/pdf', buffer: Buffer.from('%PDF-1.4 bozuk') });
  await p.waitForFunction(() => document.getElementById('msg')?.textContent === 'Okunamadı: PDF dosyası okunamadı.');

  const pdf = satirPdf([
    ['FEN BILIMLERI DERSI', 'F.8.1. Mevsimler ve Iklim', 'F.8.1.1. Mevsimlerin Olusumu', 'F.8.1.1.1. Mevsimlerin olusumuna yonelik', 'tahminlerde bulunur.',
      'F.8.1.1.2. Iklim ve hava olaylari arasindaki farki aciklar.'],
    ['F.8.2. DNA ve Genetik Kod', 'F.8.2.1.1. Nukleotit, gen, DNA ve kromozom kavramlarini aciklar.', 'a) Ornek verilir.',
      'F.8.3.1.1. Basinci aciklar.'],
  ]);
  await p.locator('.ek22-onceki input[type=file]').setInputFiles({ name: 'fen8.pdf', mimeType: 'application/pdf', buffer: pdf });
  await p.waitForFunction(() => /plana aktarıldı/.test(document.getElementById('msg')?.textContent || ''));
  assert.equal(await p.locator('#msg').textContent(), 'Önceki programdan 3 ünite ve 4 kazanım plana aktarıldı. Kazanım metinlerini PDF ile karşılaştırarak kontrol edin.');
  await p.reload();
  await p.waitForSelector('#work h2');
  const S = await p.evaluate(() => JSON.parse(localStorage.getItem('tala_yplan')));
  assert.equal(S.ders, 'Fen Bilimleri');
  assert.equal(S.sinif, '8');
  assert.equal(S.saat, 3);
  assert.equal(S.oncekiPdf, 'fen8.pdf');
  assert.deepEqual(S.uniteler.map((u) => u.ad), ['1. Mevsimler ve Iklim', '2. DNA ve Genetik Kod', '8. sınıf, 3. ünite / öğrenme alanı']);
  assert.equal(S.uniteler[0].kazanim, 'F.8.1.1.1. Mevsimlerin olusumuna yonelik tahminlerde bulunur.\nF.8.1.1.2. Iklim ve hava olaylari arasindaki farki aciklar.');
  assert.ok(S.uniteler.every((u) => u.hafta >= 1));
  await p.evaluate(() => cagir('sel', 'yplan'));
  assert.equal(await p.locator('#ypUniteler tbody tr').count(), 3);
  assert.deepEqual(h.errors, []);
});

test('the file reader in the page: a Word file of the app, a workbook through xlsx.js, the first pages of a PDF', async () => {
  const p = h.page;
  await sayfaAc(h, { tala_profil_v1: PROFIL });
  const pdf = [...satirPdf(Array.from({ length: 12 }, (_, i) => [`Sayfa ${i + 1}`]))];
  const r = await p.evaluate(async (pdfBayt) => {
    const docx = TALA.toDocx([{ t: 'p', x: 'Zümre tutanağı' }, { t: 'table', head: ['Ad', 'Branş'], rows: [['Ayşe', 'Fen']] }]);
    const w = await EK20.dosyaOku(new File([docx], 'a.docx'));
    const x = await EK20.dosyaOku(new File(['Ad;Soyad\nİpek;Işık\n'], 'l.csv'));
    const f = await EK20.dosyaOku(new File([new Uint8Array(pdfBayt)], 'p.PDF'));
    let hata = '';
    try { await EK20.dosyaOku(new File([docx.slice(0, 200)], 'bozuk.docx')); } catch (e) { hata = e.message; }
    return { w, x, f: f.satirlar, xlsx: typeof XLSX, hata };
  }, pdf);
  assert.ok(r.w.satirlar.includes('Zümre tutanağı') && r.w.docx === true);
  assert.deepEqual(r.w.tablo, [['Ad', 'Branş'], ['Ayşe', 'Fen']]);
  assert.deepEqual(r.x.tablo, [['Ad', 'Soyad'], ['İpek', 'Işık']]);
  assert.equal(r.xlsx, 'object', 'xlsx.js loaded on demand');
  assert.deepEqual(r.f, Array.from({ length: 10 }, (_, i) => `Sayfa ${i + 1}`));
  assert.match(r.hata, /^Word dosyası açılamadı/);
  assert.deepEqual(h.errors, []);
});

test('Şeflik, PBÖ and Hârezmî documents download as Word files that LibreOffice converts', async () => {
  const p = h.page;
  await sayfaAc(h, { tala_profil_v1: PROFIL });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ek20-docx-'));
  try {
    const ornekler = [
      ['sef_isg', { riskler: 'Elektrik çarpması | 3 | 5 | Topraklama' }],
      ['pbo_islem', { ders: 'Fen Bilimleri', olcutler: 'Düzeneği kurdu\nÖlçüm aldı' }],
      ['harezmi_plan', { baslangic: '2026-12-02', gun: 'Pazartesi' }],
    ];
    for (const [id, f] of ornekler) {
      await p.evaluate(([i, v]) => { localStorage.setItem('tala_f_' + i, JSON.stringify(v)); cagir('sel', i); }, [id, f]);
      await p.waitForSelector('#doc h1');
      const [d] = await Promise.all([p.waitForEvent('download'), p.locator('#bWord').click()]);
      await d.saveAs(path.join(tmp, id + '.docx'));
    }
    const r = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp,
      ...ornekler.map(([id]) => path.join(tmp, id + '.docx'))], { encoding: 'utf8', timeout: 240_000 });
    assert.equal(r.status, 0, r.stderr);
    const metin = (id) => spawnSync('pdftotext', ['-layout', path.join(tmp, id + '.pdf'), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' ');
    assert.match(metin('sef_isg'), /2026-2027 EĞİTİM-ÖĞRETİM YILI ATÖLYE İŞ GÜVENLİĞİ TALİMATI VE RİSK DEĞERLENDİRME FORMU.*15 \(Yüksek\)/);
    assert.match(metin('pbo_islem'), /PBÖ İŞLEM BASAMAKLARI DEĞERLENDİRME FORMU.*İş sağlığı ve güvenliği.*Toplam ……… \/ 100/);
    assert.match(metin('harezmi_plan'), /HÂREZMÎ EĞİTİM MODELİ EKİP VE YILLIK UYGULAMA PLANI.*07\.12\.2026/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});
