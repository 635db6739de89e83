// Make-up exam page in Chromium against the launcher: the e-Okul report as a PDF printed here by
// Chromium, a sheet with its column mapping, settings (weekend rule, hourly template), the
// sample built and a move into a clash, merging with typed types and scores kept, score entry
// and the e-Okul order, both workbooks (re-read by the library, converted by LibreOffice),
// printed documents, backup, restore and reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';
import { sorumlulukDenetle } from '../lib/sorumluluk-denetci.mjs';

const h = useBrowser();
const SAYFA = 'vemo/sorumluluk.html';
const TMP = fs.mkdtempSync(path.join(os.tmpdir(), 'ss-sayfa-'));
process.on('exit', () => fs.rmSync(TMP, { recursive: true, force: true }));

const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`);
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(SSUI.state)));
async function yaz(page, secici, deger) {
  await page.fill(secici, deger);
  await page.press(secici, 'Tab');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}
async function yukle(page, girdi, name, buffer) {
  await page.setInputFiles(`input[data-dosya="${girdi}"]`, { name, mimeType: 'application/octet-stream', buffer });
}
async function indir(page, secici) {
  const [d] = await Promise.all([page.waitForEvent('download'), page.click(secici)]);
  const yer = path.join(TMP, d.suggestedFilename());
  await d.saveAs(yer);
  return { ad: d.suggestedFilename(), yer, veri: fs.readFileSync(yer) };
}
async function temizAc(page) {
  await page.addInitScript(() => { window.__yazdir = 0; window.print = () => { window.__yazdir++; }; });
  await page.goto(h.url + SAYFA);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
}
function libreoffice(dosya) {
  const r = spawnSync('libreoffice', ['--headless', '--convert-to', 'pdf', '--outdir', TMP, dosya], { encoding: 'utf8', timeout: 180000 });
  assert.equal(r.status, 0, r.stderr);
  const pdf = dosya.replace(/\.xlsx$/, '.pdf');
  return spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).stdout;
}

// A report laid out like e-Okul's OOK12001R012: columns at fixed places, one line per record.
function raporHtml(kayitlar, toplam, baslik = 'SORUMLU OLDUĞU DERSLER') {
  let y = 20;
  const s = [];
  const yazi = (x, t) => s.push(`<div style="position:absolute;left:${x}px;top:${y}px">${t}</div>`);
  yazi(20, 'T.C. MİLLİ EĞİTİM BAKANLIĞI'); y += 20;
  yazi(20, baslik); y += 30;
  let sinif = null;
  for (const [no, okulNo, ad, sn, alan, dersler] of kayitlar) {
    if (sn !== sinif) { yazi(20, `${sn}. Sınıf / A Şubesi (${alan})`); y += 20; sinif = sn; }
    yazi(20, no); yazi(60, okulNo); yazi(120, ad); yazi(400, dersler[0][0]); yazi(440, dersler[0][1]); y += 18;
    for (const [d, ders] of dersler.slice(1)) { yazi(400, d); yazi(440, ders); y += 18; }
  }
  if (toplam) { y += 10; yazi(20, toplam); }
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>body{font:11px Arial,sans-serif;margin:0}</style></head><body>${s.join('')}</body></html>`;
}
async function pdfYap(html) {
  const p = await h.browser.context.newPage();
  await p.setContent(html);
  const b = await p.pdf({ format: 'A4' });
  await p.close();
  return b;
}

test('the e-Okul report PDF: read with totals, another PDF refused, a totals mismatch warned as an error', async () => {
  const page = h.page;
  await temizAc(page);
  const kayitlar = [
    ['1', '512', 'Ali Kaya', '11', 'Bilişim Teknolojileri', [['10', 'Fizik'], ['9', 'Kimya']]],
    ['2', '520', 'Ece Nur Su', '11', 'Bilişim Teknolojileri', [['9', 'Matematik']]],
    ['3', '600', 'Can Er', '12', 'Elektrik-Elektronik Teknolojisi', [['10', 'Tarih']]],
  ];
  await yukle(page, 'liste', 'rapor.pdf', await pdfYap(raporHtml(kayitlar, '3 Öğrenciye Ait Toplam 4 Kayıt')));
  await page.waitForFunction(() => SSUI.state.rows.length === 4);
  await assert.doesNotReject(page.waitForFunction(() => /tutuyor/.test(document.querySelector('.mesaj[data-alan="liste"]').textContent)));
  assert.equal(await mesaj(page, 'liste').textContent(), 'PDF’ten 4 kayıt, 3 öğrenci okundu. e-Okul toplamıyla tutuyor.');
  assert.match(await mesaj(page, 'liste').getAttribute('class'), /basari/);
  const S = await durum(page);
  assert.deepEqual(S.rows.map((r) => [r.okulNo, r.ad, r.sinif, r.ders, r.dersSinif, r.sinifUzun]), [
    ['512', 'Ali Kaya', '11/A', 'Fizik', '10', '11. Sınıf / A Şubesi'], ['512', 'Ali Kaya', '11/A', 'Kimya', '9', '11. Sınıf / A Şubesi'],
    ['520', 'Ece Nur Su', '11/A', 'Matematik', '9', '11. Sınıf / A Şubesi'], ['600', 'Can Er', '12/A', 'Tarih', '10', '12. Sınıf / A Şubesi'],
  ]);
  assert.equal(S.exams.length, 4);

  await yukle(page, 'liste', 'baska.pdf', await pdfYap(raporHtml(kayitlar, '', 'SINIF ŞUBE LİSTESİ')));
  await page.waitForFunction(() => /raporu değil/.test(document.querySelector('.mesaj[data-alan="liste"]').textContent));
  assert.equal(await mesaj(page, 'liste').textContent(), 'Bu PDF OOK12001R012 (Sorumlu Olduğu Dersler) raporu değil.');
  assert.equal((await durum(page)).rows.length, 4, 'nothing lost');

  await yukle(page, 'liste', 'rapor2.pdf', await pdfYap(raporHtml(kayitlar, '120 Öğrenciye Ait Toplam 300 Kayıt')));
  await page.waitForFunction(() => /DİKKAT/.test(document.querySelector('.mesaj[data-alan="liste"]').textContent));
  assert.equal(await mesaj(page, 'liste').textContent(), 'PDF’ten 4 kayıt, 3 öğrenci okundu. DİKKAT: e-Okul toplamı 120 öğrenci / 300 kayıt, kontrol edin.');
  assert.match(await mesaj(page, 'liste').getAttribute('class'), /hata/);

  await yukle(page, 'liste', 'bozuk.pdf', Buffer.from('%PDF-1.4 bozuk'));
  await page.waitForFunction(() => /PDF okunamadı/.test(document.querySelector('.mesaj[data-alan="liste"]').textContent));
  assert.equal((await durum(page)).rows.length, 4);
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});

test('a sheet: the guessed mapping is shown, can be changed, survives a redraw, and imports', async () => {
  const page = h.page;
  await temizAc(page);
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([
    ['Okulumuz sorumlu listesi'], [],
    ['Sıra', 'Numara', 'Adı Soyadı', 'Sınıfı', 'Şubesi', 'Ders', 'Düzey', 'Not'],
    [1, 101, 'Ayşe Kara', '10', 'B', 'Matematik', '9. Sınıf', 'x'],
    [2, 102, 'Mert Can', '11', 'A', 'Fizik', '10', ''],
  ]), 'Liste');
  await yukle(page, 'liste', 'liste.xlsx', XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' }));
  await page.waitForSelector('[data-esleme]');
  assert.equal(await mesaj(page, 'liste').textContent(), 'Sütunlar otomatik eşlendi (başlık satırı: 3). Yanlışsa değiştirin, sonra “Listeye aktar”a basın.');
  assert.equal(await page.inputValue('[data-odak="esle-okulNo"]'), '1');
  assert.equal(await page.inputValue('[data-odak="esle-dersSinif"]'), '6');
  // Wrong on purpose: the section column off; a tab change keeps the pending mapping.
  await page.selectOption('[data-odak="esle-sube"]', '');
  await sekme(page, 'salon');
  await sekme(page, 'yukle');
  assert.equal(await page.inputValue('[data-odak="esle-sube"]'), '');
  await page.click('[data-aktar]');
  assert.equal(await mesaj(page, 'liste').textContent(), '2 satır aktarıldı.');
  const S = await durum(page);
  assert.deepEqual(S.rows.map((r) => [r.okulNo, r.ad, r.sinif, r.ders, r.dersSinif, r.sorun]),
    [['101', 'Ayşe Kara', '10', 'Matematik', '9', ''], ['102', 'Mert Can', '11', 'Fizik', '10', '']]);
  assert.equal(await page.locator('[data-esleme]').count(), 0);
  // The sample workbook goes back in through the same mapping.
  const ornek = await indir(page, '[data-ornek-excel]');
  assert.equal(ornek.ad, 'ornek-OOK12001R012.xlsx');
  assert.equal(XLSX.read(ornek.veri).SheetNames[0], 'Rapor');
  await yukle(page, 'liste', ornek.ad, ornek.veri);
  await page.waitForSelector('[data-esleme]');
  assert.match(await mesaj(page, 'liste').textContent(), /başlık satırı: 4\)/);
  await page.click('[data-aktar]');
  const beklenen = await page.evaluate(() => SSC.realRows(150, 5).length);
  assert.equal(await mesaj(page, 'liste').textContent(), `${beklenen} satır aktarıldı.`);
  assert.match(await page.textContent('h3'), /150 öğrenci/);
  await yukle(page, 'liste', 'bozuk.xlsx', Buffer.concat([Buffer.from('PK\x03\x04'), Buffer.alloc(64, 7)]));
  await page.waitForFunction(() => /Dosya okunamadı/.test(document.querySelector('.mesaj[data-alan="liste"]').textContent));
  assert.equal((await durum(page)).rows.length, beklenen);
});

test('settings: weekend dates refused until allowed; the hourly template; rules clear the plan', async () => {
  const page = h.page;
  await temizAc(page);
  await sekme(page, 'ayar');
  await page.fill('[data-odak="yeni-gun"]', '2027-02-06');
  await page.click('[data-gun-ekle]');
  assert.equal(await mesaj(page, 'ayar').textContent(), 'Hafta sonu kapalı (Md. 58/2-ç). Kurallardan açabilirsiniz.');
  assert.deepEqual((await durum(page)).settings.days, []);
  await page.check('[data-kural="haftaSonu"]');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
  await page.fill('[data-odak="yeni-gun"]', '2027-02-06');
  await page.click('[data-gun-ekle]');
  await page.fill('[data-odak="yeni-gun"]', '2027-02-01');
  await page.click('[data-gun-ekle]');
  assert.deepEqual((await durum(page)).settings.days, ['2027-02-01', '2027-02-06']);
  await yaz(page, '[data-odak="sablon-adim"]', '90');
  await page.click('[data-sablon]');
  const S = await durum(page);
  assert.deepEqual(S.settings.times, ['08:00', '09:30', '11:00']);
  assert.equal(await page.textContent('[data-toplam-oturum]'), 'Toplam oturum: 6');
  assert.equal(S.settings.haftaSonu, true);
  assert.equal(S.settings.onaySolUnvan, 'Müdür Yardımcısı');
});

test('sample: build, the checker agrees, a move into a clash is kept with its problems; merging keeps typed types and scores; scores in e-Okul order; reload', async () => {
  const page = h.page;
  await temizAc(page);
  await page.click('[data-ornek]');
  assert.equal(await mesaj(page, 'liste').textContent(), 'Örnek (sahte) veri yüklendi: 150 öğrenci, öğretmen ve salon listesi.');
  await sekme(page, 'program');
  await page.click('[data-olustur]');
  let S = await durum(page);
  assert.ok(S.plan && S.exams.every((s) => S.plan[s.id]), 'everything placed');
  assert.deepEqual(sorumlulukDenetle(S, S.plan), []);
  assert.equal(await page.textContent('[data-rakam="Sorun"] b'), '0');
  // Sample teachers never enter the shared list.
  assert.equal(await page.evaluate(() => localStorage.getItem('pd_ogretmenler')), null);

  // Move an exam into the slot of another that shares a student.
  const ortak = S.exams.flatMap((a) => S.exams.filter((b) => b !== a && b.st.some((no) => a.st.includes(no))).map((b) => [a, b]))[0];
  const [a, b] = ortak;
  await page.selectOption(`[data-oturum="${b.id}"]`, String(S.plan[a.id].ses));
  S = await durum(page);
  assert.equal(S.plan[b.id].ses, S.plan[a.id].ses, 'the move is kept');
  assert.match(await page.textContent(`[data-kontrol="${b.id}"]`), /aynı oturumda/);
  assert.match(await mesaj(page, 'program').textContent(), /aynı oturumda/);
  assert.ok(sorumlulukDenetle(S, S.plan, { gorevSiniri: 99 }).some((f) => f.kural === 'öğrenci çakışması'));
  assert.equal(await page.locator(`tr.sorunlu [data-kontrol="${b.id}"]`).count(), 1);

  // Type a practical type and scores; turn merging on.
  const mat = S.exams.filter((s) => s.ders === 'Matematik');
  assert.ok(mat.length >= 2);
  await page.selectOption(`[data-odak="tur-${mat[0].id}"]`, 'Uygulamalı');
  await sekme(page, 'puan');
  await page.selectOption('[data-odak="ptab"]', mat[1].id);
  const [n1, n2] = mat[1].st;
  await yaz(page, `[data-puan="${n1}"]`, '101');
  assert.equal(await page.inputValue(`[data-puan="${n1}"]`), '');
  await yaz(page, `[data-puan="${n1}"]`, 'g');
  assert.equal(await page.inputValue(`[data-puan="${n1}"]`), 'G');
  assert.equal(await page.textContent(`[data-durum="${n1}"]`), 'Girmedi');
  await yaz(page, `[data-puan="${n2}"]`, '49');
  assert.equal(await page.textContent(`[data-durum="${n2}"]`), 'Başarısız');
  await sekme(page, 'ayar');
  await page.check('[data-kural="birlestir"]');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
  S = await durum(page);
  assert.equal(S.plan, null);
  const yeni = S.exams.filter((s) => s.ders === 'Matematik');
  assert.ok(yeni.length < mat.length, 'merged');
  const birlesik = yeni.find((s) => s.levels.includes(mat[0].levels[0]));
  assert.ok(birlesik.birlesik && birlesik.tur === 'Uygulamalı', 'typed type kept');
  const hedef = yeni.find((s) => s.st.includes(n1) && s.levels.includes(mat[1].levels[0]));
  assert.equal(S.puan[`${hedef.id}|${n1}`], 'G');
  assert.equal(S.puan[`${hedef.id}|${n2}`], '49');

  // e-Okul order and the scores workbook.
  await sekme(page, 'puan');
  await page.click('[data-eokul]');
  const siniflar = await page.locator('table[data-tablo="eokul"] tbody tr td:first-child').allTextContents();
  const sirali = [...siniflar].sort((x, y) => x.localeCompare(y, 'tr', { numeric: true }));
  assert.deepEqual(siniflar, sirali);
  assert.ok(await page.locator('[data-ek-sinav]').count());
  const x = await indir(page, '[data-puan-excel]');
  assert.equal(x.ad, 'sorumluluk-puanlar.xlsx');
  const puanlar = XLSX.utils.sheet_to_json(XLSX.read(x.veri).Sheets.Puanlar, { header: 1 });
  assert.deepEqual(puanlar[0], ['Sınıf', 'Okul No', 'Adı Soyadı', 'Ders', 'Düzey', 'Puan', 'Durum']);
  assert.ok(puanlar.some((r) => r[1] === n1 && r[5] === 'G' && r[6] === 'Girmedi'));
  const metin = libreoffice(x.yer);
  assert.match(metin, /Matematik/);

  await page.reload();
  const sonra = await durum(page);
  assert.equal(sonra.tab, 'puan');
  assert.deepEqual(sonra.puan, S.puan);
  assert.equal(sonra.exams.length, S.exams.length);
  assert.deepEqual(h.errors, []);
});

test('documents: the approval workbook re-read and converted, printed pages; backup and restore', async () => {
  const page = h.page;
  await temizAc(page);
  await page.click('[data-ornek]');
  await sekme(page, 'ayar');
  await yaz(page, '[data-odak="ayar-onaySol"]', 'Ali Kaya');
  await sekme(page, 'program');
  await page.click('[data-olustur]');
  await sekme(page, 'evrak');
  assert.equal(await page.locator('[data-ilan]').count(), 0, 'first exam is far away');
  const x = await indir(page, '[data-onay-excel]');
  assert.equal(x.ad, 'sorumluluk-sinav-programi-onay.xlsx');
  const ws = XLSX.read(x.veri, { cellStyles: true, cellNF: true }).Sheets.Onay;
  assert.deepEqual(ws['!merges'], [{ s: { r: 0, c: 1 }, e: { r: 0, c: 12 } }]);
  assert.deepEqual(ws['!cols'].map((c) => c.wch), [3.17, 4.5, 20.67, 9.17, 25, 6.67, 10.33, 13.67, 13.83, 24.5, 24.5, 8.17, 12.17]);
  assert.deepEqual(ws['!rows'].slice(0, 2).map((r) => r.hpt), [15.75, 24]);
  assert.equal(ws.B1.v, '2026/2027 EĞİTİM - ÖĞRETİM YILI ŞUBAT DÖNEMİ SORUMLULUK SINAV PROGRAMI');
  assert.equal(ws.C3.t, 'n');
  assert.equal(ws.C3.z, 'dddd, mmmm dd, yyyy');
  assert.equal(ws.C3.v, 46419, '2027-02-01');
  assert.equal(ws.D3.z, 'h:mm');
  assert.equal(ws.D3.v, 8 / 24);
  const S = await durum(page);
  const metin = libreoffice(x.yer);
  for (const d of ['FİZİK', 'KİMYA', 'MATEMATİK']) assert.ok(metin.includes(d), d);
  assert.match(metin, /Ali Kaya/);
  assert.match(metin, /Müdür Yardımcısı/);

  for (const [tur, parca] of [['genel', 'Genel Program'], ['onay', 'UYGUNDUR'], ['yoklama', 'İmza'], ['not', 'SORUMLULUK SINAVI NOT ÇİZELGESİ'], ['kagit', 'KÂĞIT SARF'],
    ['ogrenci', 'Kimlik kartınızı getiriniz.'], ['teblig', 'Tebliğ imzası'], ['tutanak', 'Sınav yukarıdaki bilgilere uygun yapılmıştır.']]) {
    await page.click(`[data-belge="${tur}"]`);
    await page.waitForFunction(() => window.__yazdir > 0);
    assert.match(await page.textContent(`[data-onizleme="${tur}"]`), new RegExp(parca), tur);
    await page.evaluate(() => { window.__yazdir = 0; });
  }
  assert.ok(await page.locator('#baski .sayfa').count() > 1);

  await sekme(page, 'veri');
  const y = await indir(page, '[data-yedek-indir]');
  assert.equal(y.ad, 'sorumluluk-yedek.json');
  await page.evaluate(() => { localStorage.clear(); });
  await yukle(page, 'yedek', 'yanlis.json', Buffer.from('{"rows":"yok"}'));
  await page.waitForFunction(() => /okunamadı/.test(document.querySelector('.mesaj[data-alan="veri"]').textContent));
  assert.equal(await mesaj(page, 'veri').textContent(), 'Yedek okunamadı.');
  assert.ok((await durum(page)).exams.length, 'nothing lost');
  await page.click('[data-sil]');
  await page.click('[data-evet-sil]');
  assert.equal(await mesaj(page, 'veri').textContent(), 'Tüm veriler silindi.');
  assert.equal((await durum(page)).exams.length, 0);
  await yukle(page, 'yedek', y.ad, y.veri);
  await page.waitForFunction(() => /yüklendi/.test(document.querySelector('.mesaj[data-alan="veri"]').textContent));
  await page.reload();
  const geri = await durum(page);
  assert.deepEqual(geri.plan, S.plan);
  assert.equal(geri.settings.onaySol, 'Ali Kaya');
  assert.deepEqual(h.errors, []);
});

test('teachers: sheet, weekly grid, last year’s program, days typed and shown; saves hand real teachers to the shared list', async () => {
  const page = h.page;
  await temizAc(page);
  await page.evaluate(() => localStorage.setItem('pd_ogretmenler', JSON.stringify([{ ad: 'Ortak Öğretmen', brans: 'Kimya', gunler: ['Salı'], saatler: {} }])));
  await page.reload();
  await sekme(page, 'ogretmen');
  const kitap = (aoa) => { const wb = XLSX.utils.book_new(); XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(aoa), 'S'); return XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' }); };
  await yukle(page, 'ogretmen-liste', 'ogretmen.xlsx', kitap([['Öğretmenler'], ['Adı Soyadı', 'Branşı'], ['Ayşe Kara', 'Matematik'], ['Can Er', 'Fizik']]));
  await page.waitForFunction(() => SSUI.state.teachers.length === 2);
  assert.equal(await mesaj(page, 'ogretmen').textContent(), '2 öğretmen eklendi.');
  await yukle(page, 'izgara', 'izgara.xlsx', kitap([['Adı Soyadı', 'Branş', 'Pazartesi', 'Salı', 'Cumartesi'], ['Ayşe Kara', '', 'x', '', '1-4,6'], ['Yeni Kişi', 'Tarih', '', 'x', '']]));
  await page.waitForFunction(() => SSUI.state.teachers.length === 3);
  assert.equal(await mesaj(page, 'ogretmen').textContent(), '2 öğretmenin haftalık günleri/saatleri alındı.');
  assert.equal(await page.inputValue('[data-odak="t0gun"]'), 'Pzt, Cmt');
  assert.equal(await page.inputValue('[data-odak="t0saat"]'), 'Cmt:1,2,3,4,6');
  await yaz(page, '[data-odak="t1gun"]', 'Pazartesi, Cumartesi');
  assert.equal(await page.inputValue('[data-odak="t1gun"]'), 'Pzt, Cmt');
  await yaz(page, '[data-odak="t1mesgul"]', '2027-02-01 09:00, 2027-02-02  10:00');
  let S = await durum(page);
  assert.deepEqual(S.teachers[1].gunler, ['Pazartesi', 'Cumartesi']);
  assert.deepEqual(S.teachers[1].mesgul, ['2027-02-01 09:00', '2027-02-02 10:00']);

  await yukle(page, 'onceki', 'onceki.xlsx', kitap([['', 'SIRA NO', 'DERSİN ADI', 'SINIFI', 'BRANŞI / ALANI', 'SINAV ŞEKLİ', 'KOMİSYON ÜYELERİ', 'GÖZETMENLER'],
    ['', 1, 'Matematik', 9, 'Matematik', 'YAZILI', 'Ayşe Kara-Eski Üye', 'Gözcü Kişi']]));
  await page.waitForFunction(() => SSUI.state.teachers.length === 5);
  assert.equal(await mesaj(page, 'ogretmen').textContent(), '3 öğretmen, 2 komisyon çifti alındı. Branşı boş kalanları (yalnız gözetmen olanlar) tamamlayın.');
  await yukle(page, 'onceki', 'baska.xlsx', kitap([['Ad', 'Soyad'], ['a', 'b']]));
  await page.waitForFunction(() => /bulunamadı/.test(document.querySelector('.mesaj[data-alan="ogretmen"]').textContent));
  await page.click('[data-ortak-al]');
  S = await durum(page);
  assert.deepEqual(S.teachers.map((t) => t.ad), ['Ayşe Kara', 'Can Er', 'Yeni Kişi', 'Eski Üye', 'Gözcü Kişi', 'Ortak Öğretmen']);
  assert.deepEqual(S.pairs, { 'matematik|9': ['Ayşe Kara', 'Eski Üye'], matematik: ['Ayşe Kara', 'Eski Üye'] });
  const ortak = await page.evaluate(() => JSON.parse(localStorage.getItem('pd_ogretmenler')));
  assert.deepEqual(ortak.map((t) => t.ad), ['Ortak Öğretmen', 'Ayşe Kara', 'Can Er', 'Yeni Kişi', 'Eski Üye', 'Gözcü Kişi']);
  assert.deepEqual(ortak[2].gunler, ['Pazartesi', 'Cumartesi']);

  await sekme(page, 'salon');
  await page.click('[data-salon-ekle]');
  await yaz(page, '[data-odak="s0ad"]', 'Atölye 1');
  await page.check('[data-odak="s0atolye"]');
  assert.deepEqual((await durum(page)).rooms, [{ ad: 'Atölye 1', kapasite: 30, atolye: true }]);
  // A failing storage write is reported, and what was typed stays on the page.
  await page.evaluate(() => { Storage.prototype.setItem = () => { throw new Error('dolu'); }; });
  await yaz(page, '[data-odak="s0ad"]', 'Atölye 2');
  assert.match(await mesaj(page, 'durum').textContent(), /^Kaydedilemedi/);
  assert.equal((await durum(page)).rooms[0].ad, 'Atölye 2');
  assert.deepEqual(h.errors, []);
});

test('inside a frame of another page of the app the page works the same', async () => {
  const page = h.page;
  await page.goto(h.url + 'vemo/gizlilik.html');
  await page.evaluate(() => localStorage.clear());
  await page.evaluate(() => new Promise((r) => {
    const f = document.createElement('iframe');
    f.style.cssText = 'width:1200px;height:800px';
    f.onload = r;
    f.src = 'sorumluluk.html';
    document.body.appendChild(f);
  }));
  const cerceve = page.frame({ url: /sorumluluk\.html$/ });
  await cerceve.click('[data-ornek]');
  await cerceve.click('[data-sekme="program"]');
  await cerceve.click('[data-olustur]');
  assert.equal(await cerceve.textContent('[data-rakam="Sorun"] b'), '0');
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('sorumluluk_v1')));
  assert.ok(kayit.plan && Object.keys(kayit.plan).length === kayit.exams.length);
  assert.deepEqual(h.errors, []);
});
