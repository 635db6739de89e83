// Timetable page files in Chromium against the launcher: spreadsheet import (XLSX, XLS, CSV in
// either encoding), renames and lock renumbering, the blank template round trip, the workbook
// (re-read by the library and converted by LibreOffice), printed pages and backups.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const SAYFA = 'vemo/dersprogrami.html';
const TMP = fs.mkdtempSync(path.join(os.tmpdir(), 'dp-dosya-'));
process.on('exit', () => fs.rmSync(TMP, { recursive: true, force: true }));

const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(DPUI.state)));
async function yaz(page, odak, deger) {
  await page.fill(`[data-odak="${odak}"]`, deger);
  await page.press(`[data-odak="${odak}"]`, 'Tab');
  // Some edits redraw after their event (a zero timer): let it run first.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}

function kitap(sayfalar, bookType = 'xlsx') {
  const wb = XLSX.utils.book_new();
  for (const [ad, satirlar] of sayfalar) XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), ad);
  return XLSX.write(wb, { type: 'buffer', bookType });
}
// Windows-1254, the code page Excel uses for Turkish CSV files.
const CP1254 = { ç: 0xe7, ğ: 0xf0, ı: 0xfd, ö: 0xf6, ş: 0xfe, ü: 0xfc, â: 0xe2, Ç: 0xc7, Ğ: 0xd0, İ: 0xdd, Ö: 0xd6, Ş: 0xde, Ü: 0xdc };
const cp1254 = (s) => Buffer.from([...s].map((c) => CP1254[c] ?? c.charCodeAt(0)));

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
async function coz(page) {
  await page.evaluate(async () => { DPUI.state.settings.sure = 0.5; DPUI.kaydet(); await DPUI.coz(); });
}

const OGRETMENLER = [
  ['Adı Soyadı', 'Branş', 'Gelemediği günler', 'Kapalı saatler', 'Tercih ettiği boş gün', 'Öncelikli'],
  ['Ayşe Kara', 'Matematik', '', '', '', ''],
  ['Can Er', 'Fizik', 'Pzt', '', '', ''],
  ['Ece Su', 'Kimya', '', 'Cum:7,8', 'Cuma', 'evet'],
  ['Işıl Öztürk', 'Biyoloji', '', '', '', ''],
  ['Ümit Çelik', 'Tarih', '', '', '', 'x'],
];

test('import from XLSX, XLS and CSV; a second import skips every row; renames follow; lock keys renumber', async () => {
  const page = h.page;
  await temizAc(page);
  await yukle(page, 'subeler', 'subeler.xlsx', kitap([['Şubeler', [['Okulumuzun şubeleri'], [], ['Sınıf', 'Seviye', 'Alan', 'Günlük en çok', 'Devre'],
    ['9/A', 9, 'Bilişim', '', 'Sabahçı'], ['9/B', 9, 'Bilişim', 7, 'Öğlenci'], ['10/A', 10, 'Makine', '', ''], ['10/B', 10, 'Makine', '', '']]]]));
  await page.waitForFunction(() => DPUI.state.subeler.length === 4);
  assert.equal(await mesaj(page, 'subeler'), '4 satır eklendi. Kontrol edin.');
  assert.deepEqual((await durum(page)).subeler[1], { ad: '9/B', duzey: 9, alan: 'Bilişim', maxGunluk: 7, devre: 'ogle' });
  assert.equal(await page.locator('table[data-liste="subeler"] tbody tr').count(), 4);

  await sekme(page, 'ogretmen');
  const xls = kitap([['Öğretmenler', OGRETMENLER]], 'biff8');
  await yukle(page, 'teachers', 'ogretmenler.xls', xls);
  await page.waitForFunction(() => DPUI.state.teachers.length === 5);
  assert.equal(await mesaj(page, 'teachers'), '5 satır eklendi. Kontrol edin.');
  await yukle(page, 'teachers', 'ogretmenler.xls', xls);
  await page.waitForFunction(() => /atlandı/.test(document.querySelector('.mesaj[data-alan="teachers"]').textContent));
  assert.equal(await mesaj(page, 'teachers'), '0 satır eklendi, 5 satır listede zaten olduğu için atlandı. Kontrol edin.');
  const ece = (await durum(page)).teachers[2];
  assert.deepEqual(ece, { ad: 'Ece Su', brans: 'Kimya', gelemez: [], kapali: { Cuma: [7, 8] }, tercihGun: ['Cuma'], oncelikli: true });
  assert.equal(await page.inputValue('[data-odak="teachers.3.ad"]'), 'Işıl Öztürk');

  await sekme(page, 'ders');
  const dersler = [['Şube', 'Ders', 'Haftalık saat', 'Branş', 'Öğretmen', '2. öğretmen', 'Mekân türü/adı', 'Blok', 'Zor ders'],
    ['9/A', 'Matematik', 4, 'Matematik', 'ayse kara', '', '', '', 'x'],
    ['9/A', 'Fizik', 2, 'Fizik', 'Can Er', '', 'lab', '', ''],
    ['9/B', 'Matematik', 4, 'Matematik', 'AYŞE KARA', '', '', '2+2', 'x'],
    ['9/B', 'Kimya', 2, 'Kimya', 'Ece Su', '', 'lab', '', ''],
    ['10/A', 'Biyoloji', 2, 'Biyoloji', 'Isil Ozturk', '', '', '', ''],
    ['10/A', 'Tarih', 2, 'Tarih', 'Ümit Çelik', 'Ayşe Kara', '', '', ''],
    ['10/B', 'Matematik', 2, 'Matematik', 'Ayşe Kara', '', '', '', ''],
    ['10/B', 'Kimya', 2, 'Kimya', 'Ece Su', '', '', '', '']];
  await yukle(page, 'lessons', 'dersler.xlsx', kitap([['Dersler', dersler]]));
  await page.waitForFunction(() => DPUI.state.lessons.length === 8);
  assert.equal(await page.locator('.sayac[data-sayac="lessons"]').textContent(), '8 kayıt · toplam 20 saat');

  await sekme(page, 'mekan');
  await yukle(page, 'rooms', 'mekanlar.csv', cp1254('Mekân adı,Tür,Kapasite\r\nKimya Laboratuvarı,lab,24\r\nFizik Lab,lab,30\r\n'));
  await page.waitForFunction(() => DPUI.state.rooms.length === 2);
  assert.deepEqual((await durum(page)).rooms, [{ ad: 'Kimya Laboratuvarı', tip: 'lab', kapasite: 24 }, { ad: 'Fizik Lab', tip: 'lab', kapasite: 30 }]);
  await yukle(page, 'rooms', 'mekanlar2.csv', Buffer.from('\uFEFFMekân adı,Tür\nÇok Amaçlı Salon,salon\nFizik Lab,lab\n'));
  await page.waitForFunction(() => DPUI.state.rooms.length === 3);
  assert.equal(await mesaj(page, 'rooms'), '1 satır eklendi, 1 satır listede zaten olduğu için atlandı. Kontrol edin.');
  const once = await durum(page);
  await yukle(page, 'rooms', 'bos.xlsx', kitap([['x', [['Liste'], ['Fen Lab', 'lab']]]]));
  await page.waitForFunction(() => /Dosya okunamadı/.test(document.querySelector('.mesaj[data-alan="rooms"]').textContent));
  assert.equal(await mesaj(page, 'rooms'), 'Dosya okunamadı: başlık satırı bulunamadı');
  await yukle(page, 'rooms', 'bozuk.xlsx', Buffer.from('PK\u0003\u0004 bozuk arşiv'));
  await page.waitForFunction(() => document.querySelector('.mesaj[data-alan="rooms"]').textContent !== 'Dosya okunamadı: başlık satırı bulunamadı');
  assert.match(await mesaj(page, 'rooms'), /^Dosya okunamadı: [a-zçğıöşü ]+$/);
  assert.deepEqual(await durum(page), once, 'unreadable files leave the lists unchanged');

  // A leave entry and an elective group that name the teacher renamed below.
  await sekme(page, 'ogretmen');
  await page.click('[data-ekle="mazeret"]');
  await yaz(page, 'mazeret.0.ogretmen', 'ayşe kara');
  await sekme(page, 'secmeli');
  await page.click('[data-ekle="secmeli"]');
  await yaz(page, 'secmeli.0.subeler', '10/A, 10/B');
  await yaz(page, 'secmeli.0.d0.ders', 'Psikoloji');
  await yaz(page, 'secmeli.0.d0.ogretmen', 'AYSE KARA');

  await coz(page);
  await sekme(page, 'program');
  // Lock the first block of lessons 3 and 5 through the grid.
  for (const key of ['3.0', '5.0']) {
    const [sube, d, p] = await page.evaluate((k) => {
      const s = DPUI.state, e = s.sonuc.plan.find((x) => x.key === k);
      return [s.lessons[e.li].sube, e.d, e.p];
    }, key);
    await page.selectOption('[data-gor-sec]', 'sube');
    await page.selectOption('[data-ad-sec]', sube);
    await page.click(`td[data-d="${d}"][data-p="${p}"]`);
    await page.click('[data-kilit]');
    await page.click('text=Seçimi bırak');
  }
  assert.deepEqual(Object.keys((await durum(page)).kilit).sort(), ['3.0', '5.0']);

  await sekme(page, 'ogretmen');
  await yaz(page, 'teachers.0.ad', 'Ayşe Demir');
  assert.equal(await mesaj(page, 'teachers'), '“Ayşe Kara” adı 6 yerde “Ayşe Demir” olarak değiştirildi.');
  let st = await durum(page);
  assert.deepEqual(st.lessons.map((l) => [l.ogretmen, l.ogretmen2]).filter((x) => x.join().includes('Ayşe')),
    [['Ayşe Demir', ''], ['Ayşe Demir', ''], ['Ümit Çelik', 'Ayşe Demir'], ['Ayşe Demir', '']]);
  assert.equal(st.mazeret[0].ogretmen, 'Ayşe Demir');
  assert.equal(st.secmeli[0].dersler[0].ogretmen, 'Ayşe Demir');
  await sekme(page, 'ders');
  assert.equal(await page.inputValue('[data-odak="lessons.0.ogretmen"]'), 'Ayşe Demir');

  // Deleting lesson 3 drops its lock and moves lesson 5's down.
  await page.locator('table[data-liste="lessons"] tbody tr').nth(3).locator('button.sil').click();
  st = await durum(page);
  assert.equal(st.lessons.length, 7);
  assert.deepEqual(st.kilit, { '4.0': (await page.evaluate(() => JSON.parse(localStorage.getItem('dersprog_v1')).kilit['4.0'])) });
  assert.equal(st.lessons[4].ders, 'Tarih');
  await sekme(page, 'program');
  assert.equal(await page.locator('[data-eski]').count(), 1, 'the plan no longer fits the lessons');
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});

test('blank template round trip, the workbook re-read and converted, printed pages, backups', async () => {
  const page = h.page;
  await temizAc(page);
  await sekme(page, 'evrak');
  await page.click('[data-yazdir="sube"]');
  assert.equal(await mesaj(page, 'evrak'), 'Önce Program sekmesinde programı oluşturun.');
  await page.click('[data-excel]');
  assert.equal(await mesaj(page, 'evrak'), 'Önce programı oluşturun.');

  const sablon = await indir(page, '[data-sablon-excel]');
  assert.equal(sablon.ad, 'ders-programi-sablon.xlsx');
  const wb = XLSX.read(sablon.veri);
  assert.deepEqual(wb.SheetNames, ['Şubeler', 'Öğretmenler', 'Dersler', 'Mekânlar']);
  const satirlar = Object.fromEntries(wb.SheetNames.map((n) => [n, XLSX.utils.sheet_to_json(wb.Sheets[n], { header: 1 })]));
  assert.deepEqual(Object.values(satirlar).map((r) => r.length), [1, 1, 1, 1]);
  assert.deepEqual(satirlar.Dersler[0], ['Şube', 'Ders', 'Haftalık saat', 'Branş', 'Öğretmen', '2. öğretmen', 'Mekân türü/adı', 'Blok', 'Zor ders']);

  // Each sheet filled with one row where every column holds something, imported back.
  const doldur = {
    Şubeler: ['subeler', 'sube', ['10/A', 10, 'Bilişim', 6, 'öğlenci'], { ad: '10/A', duzey: 10, alan: 'Bilişim', maxGunluk: 6, devre: 'ogle' }],
    Öğretmenler: ['teachers', 'ogretmen', ['Deniz Ak', 'Tarih', 'Salı', 'Pzt:1-2', 'Cuma', 'x'],
      { ad: 'Deniz Ak', brans: 'Tarih', gelemez: ['Salı'], kapali: { Pazartesi: [1, 2] }, tercihGun: ['Cuma'], oncelikli: true }],
    Dersler: ['lessons', 'ders', ['10/A', 'Tarih', 4, 'Tarih', 'Deniz Ak', 'Deniz Ak', 'lab', '2+2', 'evet'],
      { sube: '10/A', ders: 'Tarih', saat: 4, brans: 'Tarih', ogretmen: 'Deniz Ak', ogretmen2: 'Deniz Ak', oda: 'lab', blok: '2+2', zor: true }],
    Mekânlar: ['rooms', 'mekan', ['Bilgisayar Lab', 'lab', 20], { ad: 'Bilgisayar Lab', tip: 'lab', kapasite: 20 }],
  };
  for (const [ad, [liste, tab, satir, beklenen]] of Object.entries(doldur)) {
    await sekme(page, tab);
    await yukle(page, liste, `${liste}.xlsx`, kitap([[ad, [satirlar[ad][0], satir]]]));
    await page.waitForFunction((l) => DPUI.state[l].length === 1, liste);
    assert.equal(await mesaj(page, liste), '1 satır eklendi. Kontrol edin.');
    assert.deepEqual((await durum(page))[liste][0], beklenen, ad);
  }

  await page.evaluate(() => {
    DPUI.state.lessons[0].ogretmen2 = '';
    DPUI.state.lessons.push({ sube: '10/A', ders: 'Türk Dili ve Edebiyatı', saat: 2, brans: '', ogretmen: 'Deniz Ak', ogretmen2: '', oda: '', blok: '', zor: false });
    DPUI.state.teachers.push({ ad: 'Boş Öğretmen', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false });
    DPUI.state.settings.okul = 'Atatürk Mesleki ve Teknik Anadolu Lisesi';
    DPUI.state.settings.donem = '2026-2027';
  });
  await coz(page);
  await sekme(page, 'evrak');
  const x = await indir(page, '[data-excel]');
  assert.equal(x.ad, 'ders-programi.xlsx');
  const SAYFALAR = ['Şubeler', 'Öğretmenler', 'Dersler', 'Mekânlar', 'Çarşaf', 'Öğretmen çarşaf', 'Yerleşim', 'Kurallar', 'Seçmeli', 'Mazeretler', 'Ders yükü'];
  assert.equal(await mesaj(page, 'evrak'), 'Excel hazırlandı: ' + SAYFALAR.join(', '));
  const k = XLSX.read(x.veri);
  assert.deepEqual(k.SheetNames, SAYFALAR);
  const ilk = (n) => XLSX.utils.sheet_to_json(k.Sheets[n], { header: 1 });
  const gunSaat = ['Paz', 'Sal', 'Çar', 'Per', 'Cum'].flatMap((g) => [1, 2, 3, 4, 5, 6, 7, 8].map((p) => `${g} ${p}`));
  assert.deepEqual(ilk('Çarşaf')[0], ['Şube', ...gunSaat]);
  assert.deepEqual(ilk('Öğretmen çarşaf')[0], ['Öğretmen', ...gunSaat]);
  assert.deepEqual(ilk('Yerleşim')[0], ['Şube', 'Ders', 'Öğretmen', 'Gün', 'Başlangıç saati', 'Süre', 'Mekân']);
  assert.deepEqual(ilk('Kurallar')[0], ['Açık', 'Kural', 'Tür', 'Ağırlık', 'Kapsam', 'Değer', 'Günler', 'İlk', 'Son', 'N', 'Desen', 'İlk saatten başlar', 'İhlal']);
  assert.deepEqual(ilk('Seçmeli')[0], ['Grup', 'Şubeler', 'Saat', 'Blok', 'Ders', 'Branş', 'Öğretmen', 'Mekân']);
  assert.deepEqual(ilk('Mazeretler')[0], ['Öğretmen', 'Gün', 'Saatler']);
  assert.deepEqual(ilk('Ders yükü')[0], ['Öğretmen', 'Branş', 'Haftalık saat', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Pencere (boş saat)']);
  assert.deepEqual(ilk('Ders yükü').slice(1).map((r) => [r[0], r[2]]), [['Deniz Ak', 6], ['Boş Öğretmen', 0]]);
  assert.deepEqual(ilk('Yerleşim').slice(1).map((r) => r.slice(0, 2)), [['10/A', 'Tarih'], ['10/A', 'Tarih'], ['10/A', 'Türk Dili ve Edebiyatı']]);
  assert.ok(ilk('Yerleşim').slice(1).every((r) => r[3] !== 'YERLEŞMEDİ'));
  for (const n of ['Şubeler', 'Öğretmenler', 'Dersler', 'Mekânlar']) assert.deepEqual(ilk(n)[0], satirlar[n][0], n);

  // LibreOffice opens the workbook and prints every sheet.
  const lo = spawnSync('libreoffice', [`-env:UserInstallation=file://${TMP}/lo-profil`, '--headless', '--convert-to', 'pdf', '--outdir', TMP, x.yer],
    { encoding: 'utf8', timeout: 120000 });
  assert.equal(lo.status, 0, lo.stderr);
  const metin = spawnSync('pdftotext', [path.join(TMP, 'ders-programi.pdf'), '-'], { encoding: 'utf8' }).stdout;
  for (const s of ['Haftalık saat', 'Başlangıç saati', 'Pencere (boş saat)', 'Türk Dili ve Edebiyatı / Deniz Ak']) assert.ok(metin.includes(s), s);

  // Printed pages: section pages portrait, the full sheet landscape, only the print area printed.
  await page.click('[data-yazdir="sube"]');
  assert.equal(await page.evaluate(() => window.__yazdir), 1);
  assert.equal(await mesaj(page, 'evrak'), '1 sayfa hazırlandı.');
  const sayfa = page.locator('#baski .sayfa');
  assert.equal(await sayfa.count(), 1);
  assert.equal(await page.locator('[data-onizleme] .sayfa').count(), 1, 'the preview shows the same pages');
  const yazi = await page.evaluate(() => document.getElementById('baski').textContent);
  for (const s of ['Atatürk Mesleki ve Teknik Anadolu Lisesi', '2026-2027', 'Şube ders programı: 10/A', 'Müdür Yardımcısı', 'UYGUNDUR', '…/…/20…',
    'Okul Müdürü', 'Ortaöğretim Kurumları Yönetmeliği Md. 12/1 uyarınca öğretmenler kurulu önerisi ve müdür onayıyla yürürlüğe girer.']) {
    assert.ok(yazi.includes(s), s);
  }
  assert.ok(!yazi.includes('Dorak'));
  const boyutlar = async () => [...(await page.pdf({ preferCSSPageSize: true })).toString('latin1')
    .matchAll(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/g)].map((m) => (Number(m[1]) > Number(m[2]) ? 'yatay' : 'dikey'));
  assert.deepEqual(await boyutlar(), ['dikey']);

  await page.click('[data-yazdir="ogretmen"]');
  assert.deepEqual(await page.locator('#baski .sayfa h2').allTextContents(), ['Öğretmen ders programı: Deniz Ak']);
  assert.ok((await page.locator('#baski .teblig').textContent()).startsWith('Tebliğ: ……/……/20…'));
  await page.click('[data-yazdir="derslik"]');
  assert.deepEqual(await page.locator('#baski .sayfa h2').allTextContents(), ['Derslik/atölye programı: Bilgisayar Lab']);
  await page.click('[data-yazdir="carsaf"]');
  assert.equal(await page.locator('#baski .sayfa.yatay').count(), 1);
  assert.equal(await page.locator('#baski .sayfa h2').textContent(), 'Çarşaf (genel) ders programı');
  assert.equal(await page.locator('#baski thead tr').first().locator('th').count(), 6);
  assert.equal(await page.locator('#baski thead tr').nth(1).locator('th').count(), 40);
  assert.ok((await page.locator('#baski tbody').textContent()).includes('Türk Dili ve'));
  assert.deepEqual(await boyutlar(), ['yatay']);
  await page.emulateMedia({ media: 'print' });
  assert.deepEqual(await page.evaluate(() => ['main', '#baski', 'header'].map((s) => getComputedStyle(document.querySelector(s)).display)),
    ['none', 'block', 'none']);
  await page.emulateMedia({ media: 'screen' });

  // Backup out, a broken backup refused, everything deleted, the backup read back.
  await sekme(page, 'veri');
  const yedek = await indir(page, '[data-yedek-indir]');
  assert.equal(yedek.ad, 'ders-programi-yedek.json');
  const kayit = JSON.parse(yedek.veri.toString('utf8'));
  assert.deepEqual(kayit, await durum(page));
  const once = await durum(page);
  for (const [ad, icerik] of [['bozuk.json', '{"lessons": {"0": 1}}'], ['liste.json', '{"tur":"pd_ogretmenler","liste":[]}'], ['yarim.json', '{"subeler": [']]) {
    await page.evaluate(() => { document.querySelector('.mesaj[data-alan="veri"]').textContent = ''; });
    await yukle(page, 'yedek', ad, Buffer.from(icerik));
    await page.waitForFunction(() => document.querySelector('.mesaj[data-alan="veri"]').textContent);
    assert.equal(await mesaj(page, 'veri'), 'Yedek okunamadı.', ad);
  }
  assert.deepEqual(await durum(page), once);

  await page.evaluate(() => localStorage.setItem('pd_ogretmenler', '[{"ad":"Deniz Ak","brans":"Tarih","gunler":[],"saatler":{}}]'));
  const ortak = await indir(page, '[data-ortak-indir]');
  assert.equal(ortak.ad, 'ortak-ogretmen-listesi.json');
  assert.equal(JSON.parse(ortak.veri.toString('utf8')).tur, 'pd_ogretmenler');
  await page.click('[data-sil]');
  assert.equal(await page.locator('text=Emin misiniz? Geri alınamaz.').count(), 1);
  await page.click('[data-evet-sil]');
  assert.equal(await mesaj(page, 'veri'), 'Silindi.');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('dersprog_v1'), localStorage.getItem('pd_ogretmenler')]), [null, null]);
  assert.equal((await durum(page)).lessons.length, 0);

  await yukle(page, 'ortak', 'ortak.json', ortak.veri);
  await page.waitForFunction(() => /ortak listeye alındı/.test(document.querySelector('.mesaj[data-alan="veri"]').textContent));
  assert.equal(await mesaj(page, 'veri'), '1 öğretmen ortak listeye alındı. Öğretmenler sekmesindeki “Ortak öğretmen listesinden al” düğmesini kullanın.');
  await yukle(page, 'yedek', 'ders-programi-yedek.json', yedek.veri);
  await page.waitForFunction(() => DPUI.state.lessons.length > 0);
  assert.equal(await mesaj(page, 'veri'), 'Yedek yüklendi.');
  assert.deepEqual({ ...(await durum(page)), tab: kayit.tab }, kayit);
  await page.reload();
  assert.deepEqual({ ...(await durum(page)), tab: kayit.tab }, kayit, 'the loaded backup was stored');
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});
