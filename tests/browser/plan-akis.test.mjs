// The plan screens in Chromium against the launcher, tried as a new teacher would: the annual plan
// from the curriculum, every course-plan wizard to Word, the rubric as Excel, the exercise file and
// the BEP / ZEP plan with its goal pool; reloads keep everything. LibreOffice opens every file.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'plan-akis-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Matematik', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '5/A', zumre: ['Ali Veli'] };
// Downloaded files and a title each must show once LibreOffice has opened them (last test).
const dosyalar = [];

async function temiz(kayitlar = {}) {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-10-21T10:00:00')); // a Wednesday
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
async function indir(secici, ad, baslik, kayitAdi = ad) {
  const [d] = await Promise.all([h.page.waitForEvent('download'), h.page.click(secici)]);
  assert.equal(d.suggestedFilename(), ad);
  const yol = path.join(tmp, kayitAdi);
  await d.saveAs(yol);
  if (baslik) dosyalar.push([yol, baslik]);
  return yol;
}
// Records the presses that reach the page's Word, PDF and print functions, as a wrapper of them would.
const basilanlar = () => h.page.evaluate(() => {
  window.__basilan = [];
  for (const ad of ['word', 'pdfKaydet', 'yazdir']) {
    const asil = window[ad];
    window[ad] = function () { window.__basilan.push(ad + ':' + cur.id); return asil.apply(this, arguments); };
  }
  window.print = () => {};
});
function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  assert.equal(r.status, 0, r.stderr);
  return r.stdout;
}

test('annual plan from the curriculum: preselection, two presses, totals, landscape Word, reload and reset', async () => {
  const p = h.page;
  await temiz();
  await ac('yıllık plan', 'yplan');
  assert.equal(await p.locator('#ypDers option:checked').textContent(), 'Matematik', 'the profile subject');
  assert.equal(await p.locator('#ypSinif option:checked').textContent(), '5. sınıf (5 ünite/tema)', 'the profile class');
  assert.ok((await p.locator('#ypDers option').allTextContents()).includes('Ortaokul Matematik'));
  assert.equal(await p.locator('#ypToplam').textContent(), 'Henüz ünite yok: yukarıda ders ve sınıfı seçip "Programdan planı hazırla"ya basın.');

  await p.click('#ypHazirla');
  assert.match(await mesaj(), /^Programdan 5 ünite\/tema ve 5 öğrenme çıktısı alındı; haftalar programdaki ünite sürelerine göre dağıtıldı\.$/);
  const plan = await kayit('tala_yplan');
  assert.deepEqual([plan.ders, plan.sinif, plan.uniteler.length], ['Matematik', '5', 5]);
  const toplam = await p.locator('#ypToplam').textContent();
  assert.match(toplam, /^Ünitelere ayrılan: (\d+) hafta \/ öğretim haftası: \1 ✔$/);
  assert.ok((await onizleme()).includes('2026-2027 EĞİTİM-ÖĞRETİM YILI 5. SINIF MATEMATİK DERSİ ÜNİTELENDİRİLMİŞ YILLIK PLANI'));

  // Units with content: the first press only asks.
  await p.click('#ypHazirla');
  assert.equal(await p.locator('#ypHazirla').textContent(), 'Mevcut üniteler değişecek – tekrar basın');
  await p.selectOption('#ypDers', 'Yaşayan Dil ve Lehçeler Dersi (Lazca)');
  await p.selectOption('#ypSinif', { label: 'Ortaokul seçmeli (1 ünite/tema)' });
  await p.click('#ypHazirla');
  assert.match(await mesaj(), /^Programdan 1 ünite\/tema/);
  assert.deepEqual(await kayit('tala_yplan').then((s) => [s.ders, s.sinif]), ['Yaşayan Dil ve Lehçeler', 'Ortaokul seçmeli']);
  assert.ok((await onizleme()).includes('YILI ORTAOKUL SEÇMELİ YAŞAYAN DİL VE LEHÇELER DERSİ'), 'no ". SINIF" after a label');

  // Back to Matematik 5; one more unit breaks the totals.
  await p.selectOption('#ypDers', 'Matematik Dersi');
  await p.selectOption('#ypSinif', { index: 1 });
  await p.click('#ypHazirla');
  await p.click('#ypHazirla');
  await p.click('button:has-text("+ Ünite ekle")');
  await p.locator('#ypUniteler tbody tr').last().locator('input').first().fill('Ek ünite');
  assert.match(await p.locator('#ypToplam').textContent(), / – eşit olmalı!$/);
  assert.equal(await p.locator('#ypToplam .pl-kirmizi').count(), 1);

  const ad = 'Yillik_Plan_Matematik_5.docx';
  const yol = await indir('#bWord', ad, '5. SINIF MATEMATİK DERSİ ÜNİTELENDİRİLMİŞ YILLIK PLANI');
  assert.equal(await mesaj(), `Word dosyası indirildi (yatay): ${ad}`);
  const xml = calistir('unzip', ['-p', yol, 'word/document.xml']);
  assert.match(xml, /w:orient="landscape"/);

  await p.reload();
  await p.waitForSelector('#work h2');
  await ac('yıllık plan', 'yplan');
  assert.equal(await p.locator('#ypUniteler tbody tr').count(), 6);
  assert.equal(await p.locator('#ypUniteler tbody tr').last().locator('input').first().inputValue(), 'Ek ünite');
  await p.click('#ypSifirla');
  assert.equal(await p.locator('#ypSifirla').textContent(), 'Emin misiniz? Tekrar basın');
  await p.click('#ypSifirla');
  assert.equal((await kayit('tala_yplan')).uniteler.length, 0);
  assert.equal(await p.locator('#ypUniteler tbody tr').count(), 0);
  assert.deepEqual(h.errors, []);
});

test('every course-plan wizard to Word; the presses go through the page\'s Word, PDF and print', async () => {
  const p = h.page;
  // The generic form's old DYK value: the timetable was the text "8".
  await temiz({ tala_f_ev_dyk: { ders: 'Türkçe', sinif: '5', hafta: '8', konular: '1;Giriş' } });
  await basilanlar();
  await ac('DYK', 'ev_dyk');
  assert.equal(await p.locator('.pl-adimlar button').count(), 4);
  assert.match(await p.locator('#plUyari').textContent(), /^Kütüphaneden 2 kazanım bulundu: Türkçe \/ 5/);
  assert.ok((await onizleme()).includes('2026-2027 EĞİTİM-ÖĞRETİM YILI DYK KURS PLANI'));
  await p.click('.pl-adimlar button:has-text("Tarih ve Saat")');
  assert.equal(await p.locator('#plHafta tbody tr').count(), 7);
  // Hours fill the default times; 0 clears them.
  const sali = p.locator('#plHafta tr[data-gun="Salı"]');
  await sali.locator('select').selectOption('2');
  assert.deepEqual(await sali.locator('input').evaluateAll((l) => l.map((i) => i.value)), ['15:00', '16:20']);
  await sali.locator('select').selectOption('0');
  assert.deepEqual(await sali.locator('input').evaluateAll((l) => l.map((i) => [i.value, i.disabled])), [['', true], ['', true]]);
  await p.fill('input[name=bas]', '0002-10-05');
  assert.match(await p.locator('#plUyari').textContent(), /Tarih aralığı 400 günü aşıyor/);
  await p.fill('input[name=bas]', '2026-10-05');
  await p.click('.pl-adimlar button:has-text("Kurum ve liste")');
  const konu = p.locator('#plKonular input').first();
  await konu.fill('Tanışma ve ön değerlendirme');
  await indir('#bWord', 'DYK_ve_İYEP_Kurs_Planı_21.10.2026.docx', 'DYK KURS PLANI', 'ev_dyk.docx');
  await p.click('#bPdf');
  await p.click('#bYazdir');
  assert.deepEqual(await p.evaluate(() => window.__basilan), ['word:ev_dyk', 'pdfKaydet:ev_dyk', 'yazdir:ev_dyk']);
  const dyk = await kayit('tala_f_ev_dyk');
  assert.equal(Object.values(dyk.konular)[0], 'Tanışma ve ön değerlendirme');
  assert.equal(dyk.hafta.length, 7);
  // After a reload the wizard comes back with the typed topic and the timetable.
  await p.reload();
  await p.waitForSelector('#work h2');
  await ac('DYK', 'ev_dyk');
  await p.click('.pl-adimlar button:has-text("Kurum ve liste")');
  assert.equal(await p.locator('#plKonular input').first().inputValue(), 'Tanışma ve ön değerlendirme');
  assert.ok((await onizleme()).includes('Tanışma ve ön değerlendirme'));
  await basilanlar();

  const sihirbazlar = [
    ['Egzersiz (Ders', 'ev_egzersiz', 'Egzersiz_Ders_Dışı_Eğitim_Çalışma_Planı_21.10.2026.docx', 'EGZERSİZ (DERS DIŞI EĞİTİM) ÇALIŞMA PLANI'],
    ['İYEP', 'ev_iyep', 'DYK_ve_İYEP_Kurs_Planı_21.10.2026.docx', 'İYEP KURS PLANI'],
    ['Çocuk Kulübü', 'cocuk_kulup', 'Çocuk_Kulübü_Yıllık_Planı_21.10.2026.docx', 'ÇOCUK KULÜBÜ YILLIK PLANI'],
    ['Sosyal Kulüp Yıllık', 'kulup_yillik', 'Sosyal_Kulüp_Yıllık_Çalışma_Planı_21.10.2026.docx', 'SOSYAL KULÜP YILLIK ÇALIŞMA PLANI'],
    ['Aylık Faaliyet', 'kulup_aylik', 'Sosyal_Kulüp_Aylık_Faaliyet_Raporu_21.10.2026.docx', 'SOSYAL KULÜP AYLIK FAALİYET RAPORU'],
  ];
  for (const [ara, id, ad, baslik] of sihirbazlar) {
    await ac(ara, id);
    assert.ok((await onizleme()).includes(`2026-2027 EĞİTİM-ÖĞRETİM YILI ${baslik}`), id);
    await indir('#bWord', ad, baslik, id + '.docx');
  }
  // The club plan's adviser and club reach the monthly report.
  await ac('Sosyal Kulüp Yıllık', 'kulup_yillik');
  await p.selectOption('select[name=kulup]', 'Satranç Kulübü');
  await p.click('.pl-adimlar button:has-text("Aylık dağılım")');
  await p.fill('textarea[name=Ekim]', 'Okul turnuvası');
  await ac('Aylık Faaliyet', 'kulup_aylik');
  await p.selectOption('select[name=ay]', 'Ekim');
  assert.ok((await onizleme()).includes('YILLIK PLANDAKİ ÇALIŞMA Okul turnuvası'));
  assert.equal(await p.inputValue('input[name=kulup]'), 'Satranç Kulübü');
  assert.equal(await p.inputValue('input[name=ogretmen]'), 'Ayşe Kaya');
  assert.deepEqual(await p.evaluate(() => window.__basilan.slice(0, 2)), ['word:ev_egzersiz', 'word:ev_iyep']);
  assert.deepEqual(h.errors, []);
});

test('the rubric as Excel: two sheets, re-read by the spreadsheet library', async () => {
  const p = h.page;
  await temiz();
  await ac('Rubriği', 'perf_excel');
  await p.click('#bExcel');
  assert.equal(await mesaj(), 'Önce en az bir ölçüt yazın.');
  await p.fill('input[name=gorev]', 'Deney raporu');
  await p.fill('textarea[name=olcutler]', 'Planlama\nUygulama\nSunum');
  await p.fill('textarea[name=ogrenciler]', 'Ali Can\nEce Naz');
  const yol = await indir('#bExcel', 'performans-rubrik.xlsx', 'Planlama');
  assert.equal(await mesaj(), 'Excel dosyası indirildi: performans-rubrik.xlsx');
  const okunan = await p.evaluate((b) => {
    const wb = XLSX.read(new Uint8Array(b), { type: 'array' });
    return { adlar: wb.SheetNames, rubrik: XLSX.utils.sheet_to_json(wb.Sheets.Rubrik, { header: 1 }), bilgi: XLSX.utils.sheet_to_json(wb.Sheets.Bilgi, { header: 1 }) };
  }, [...fs.readFileSync(yol)]);
  assert.deepEqual(okunan.adlar, ['Rubrik', 'Bilgi']);
  assert.deepEqual(okunan.rubrik[0], ['Ölçüt', 'Başlangıç', 'Gelişen', 'Yeterli', 'İleri', 'Ali Can', 'Ece Naz']);
  assert.deepEqual(okunan.rubrik.map((r) => r[0]), ['Ölçüt', 'Planlama', 'Uygulama', 'Sunum']);
  assert.deepEqual(okunan.bilgi[0], ['Görev', 'Deney raporu']);
  await indir('#bWord', 'Performans_Rubriği_Excel_21.10.2026.docx', 'PERFORMANS GÖREVİ DERECELİ PUANLAMA ANAHTARI', 'rubrik.docx');
  assert.deepEqual(h.errors, []);
});

test('exercise file: search, switch and return, weeks, four downloads, reload', async () => {
  const p = h.page;
  await temiz();
  await ac('Egzersiz seçimi', 'egz_sec');
  assert.equal(await p.locator('#egzSayi').textContent(), '100 egzersiz');
  await p.fill('#egzAra', 'HALK');
  assert.equal(await p.locator('#egzIzgara button').count(), 35);
  await p.fill('#egzAra', 'satranç');
  await p.click('#egzIzgara button:has-text("Satranç")');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Egzersiz dosyası — Satranç');
  await p.fill('input[name=yer]', 'Kütüphane');
  await p.fill('textarea[name=ogr]', '12 | Ali Can | 5/A\n15 | Ece Naz | 5/B');
  const satir = p.locator('#egzHaftalar tbody tr');
  assert.equal(await satir.count(), 8);
  await satir.nth(2).locator('button[aria-label="Haftayı sil"]').click();
  await p.click('button:has-text("+ Hafta ekle")');
  assert.deepEqual(await satir.locator('td:first-child').allTextContents(), ['1', '2', '3', '4', '5', '6', '7', '8']);
  await satir.nth(1).locator('button:has-text("↑")').click();
  assert.deepEqual((await satir.locator('td:first-child').allTextContents()).slice(0, 2), ['2', '1']);

  const belgeler = [['plan', 'EGZERSİZ ÇALIŞMA PLANI — SATRANÇ'], ['liste', 'EGZERSİZ ÖĞRENCİ LİSTESİ — SATRANÇ'],
    ['yoklama', 'EGZERSİZ YOKLAMA ÇİZELGESİ — SATRANÇ'], ['rapor', 'EGZERSİZ DÖNEM SONU RAPORU — SATRANÇ']];
  for (const [tur, baslik] of belgeler) await indir(`button[data-belge=${tur}]`, `Satranç-${tur}.docx`, baslik);

  // Back to the list and to the same activity: the edits stay; after a reload too.
  await p.click('#egzDon');
  await p.fill('#egzAra', 'satranç');
  await p.click('#egzIzgara button:has-text("Satranç")');
  assert.equal(await p.inputValue('input[name=yer]'), 'Kütüphane');
  await p.reload();
  await p.waitForSelector('#work h2');
  await ac('Egzersiz seçimi', 'egz_sec');
  await p.fill('#egzAra', 'satranç');
  await p.click('#egzIzgara button:has-text("Satranç")');
  assert.equal(await satir.count(), 8);
  assert.equal(await p.inputValue('input[name=yer]'), 'Kütüphane');
  // Another activity starts from its defaults.
  await p.click('#egzDon');
  await p.fill('#egzAra', 'judo');
  await p.click('#egzIzgara button:has-text("Judo")');
  assert.equal(await p.inputValue('input[name=yer]'), '');
  assert.equal(await p.inputValue('textarea[name=amac]'), 'Judo alanında temel duruş ve güvenli çalışma\nDüzenli katılım ve iş birliği\nÖğrenilenin küçük bir gösteriyle paylaşılması');
  assert.deepEqual(h.errors, []);
});

test('BEP to ZEP: goal picker, no double lines, the user pool per type, "Hazır havuza dön", reload', async () => {
  const p = h.page;
  await temiz();
  await ac('BEP / ZEP', 'bep_zep');
  await p.fill('input[name=ogr]', 'A. K.');
  await p.click('.pl-adimlar button:has-text("Hedefler")');
  const secenek = await p.locator('#bepAlan option').allTextContents();
  assert.match(secenek[0], /^Tüm alanlar \(\d+ hedef\)$/);
  assert.ok(secenek.includes('Matematik (2)'));
  await p.selectOption('#bepAlan', 'Matematik');
  const ilk = p.locator('#bepListe .pl-hedef').first();
  const hedef = await ilk.locator('span').textContent();
  await ilk.locator('button:has-text("+ Uzun")').click();
  await p.locator('#bepListe .pl-hedef').first().locator('button:has-text("+ Uzun")').click();
  assert.equal(await p.inputValue('textarea[name=uzun]'), hedef);
  await p.fill('#bepAra', 'zzz');
  assert.equal(await p.locator('#bepListe').textContent(), 'Bu seçimde hedef yok.');

  // ZEP: its own pool; the user's ZEP pool leaves BEP alone.
  await p.click('.pl-adimlar button:has-text("Öğrenci ve program")');
  await p.selectOption('select[name=tur]', 'ZEP');
  await p.click('.pl-adimlar button:has-text("Hedefler")');
  await p.fill('#bepAra', '');
  assert.ok((await p.locator('#bepAlan option').allTextContents()).includes('Yaratıcı düşünme (2)'));
  await p.fill('#bepHavuz', 'Proje yönetebilme\nMakale okuyabilme\n\n');
  assert.deepEqual(await p.locator('#bepAlan option').allTextContents(), ['Tüm alanlar (2 hedef)', 'Diğer (2)']);
  assert.deepEqual(await kayit('tala_bep_havuz'), { ZEP: ['Proje yönetebilme', 'Makale okuyabilme'] });
  assert.ok((await onizleme()).includes('2026-2027 EĞİTİM-ÖĞRETİM YILI ZENGİNLEŞTİRİLMİŞ EĞİTİM PROGRAMI (ZEP)'));
  await indir('#bWord', 'BEP_ZEP_Planı_21.10.2026.docx', 'ZENGİNLEŞTİRİLMİŞ EĞİTİM PROGRAMI (ZEP)');

  await p.reload();
  await p.waitForSelector('#work h2');
  await ac('BEP', 'ev_bep');
  assert.equal(await p.inputValue('input[name=ogr]'), 'A. K.');
  await p.click('.pl-adimlar button:has-text("Hedefler")');
  assert.equal(await p.inputValue('textarea[name=uzun]'), hedef);
  assert.equal(await p.inputValue('#bepHavuz'), 'Proje yönetebilme\nMakale okuyabilme');
  await p.click('#bepHazir');
  assert.deepEqual(await kayit('tala_bep_havuz'), {});
  assert.ok((await p.locator('#bepAlan option').allTextContents()).includes('Yaratıcı düşünme (2)'));
  const doc = await onizleme();
  for (const s of ['Öğretmen', 'Rehber öğretmen', 'BEP geliştirme birimi başkanı', 'Veli', 'KISA DÖNEMLİ AMAÇLAR ……………………']) assert.ok(doc.includes(s), s);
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
