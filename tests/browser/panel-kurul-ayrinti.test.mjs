// Detailed minutes, suggestions, student pickers and term-end reports against the launcher: the
// agenda editor of the subject-group minutes in both apps, a Word file LibreOffice opens, the
// suggestion box against a local stand-in (key only in the header), and what survives a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useBrowser } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const h = useBrowser({ acceptDownloads: true });
const ANAHTAR = 'AIza-deneme-anahtari-42';

async function panel() {
  const p = h.page;
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate(() => localStorage.clear());
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  await p.evaluate(() => {
    Object.assign(D.profil, { okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Deniz Ak' });
    kaydet();
  });
}
const mesaj = () => h.page.locator('#msg').textContent();
const doc = () => h.page.locator('#doc').textContent();

// Word files → PDF text, one LibreOffice run.
function pdfMetinleri(dosyalar, tmp) {
  const r = spawnSync('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, ...dosyalar], { encoding: 'utf8', timeout: 240_000 });
  assert.equal(r.status, 0, r.stderr);
  return dosyalar.map((d) => spawnSync('pdftotext', ['-layout', d.replace(/\.docx$/, '.pdf'), '-'], { encoding: 'utf8' }).stdout.replace(/\s+/g, ' '));
}

test('panel: subject-group minutes in the generator; school type, branch, meeting type, items and teachers shape the Word file', async () => {
  const p = h.page;
  await panel();
  await p.evaluate(() => go('uret'));
  await p.locator('.uret-ara').fill('zümre öğretmenleri toplantı');
  await p.locator('button.sablon', { hasText: 'Zümre Öğretmenleri Toplantı Tutanağı' }).click();
  const ed = p.locator('.ka-editor');
  await ed.waitFor();
  assert.equal(await ed.locator('h3').textContent(), 'Ayrıntılı gündem ve imza');
  // The vice-principal's title is no branch: the warning stays until a branch is chosen.
  assert.match(await ed.locator('.ka-uyari').textContent(), /^Branş boş\./);
  await ed.locator('select[aria-label="Branş grubu"]').selectOption('mat');
  assert.ok(await ed.locator('.ka-uyari').isHidden());
  const sayi = async () => Number((await ed.locator('.ka-sayi').textContent()).split(' ')[0]);
  // The template's own default type is the mid-term meeting: its ready agenda plus the mathematics item.
  assert.equal(await ed.locator('select[aria-label="Toplantı türü"]').inputValue(), 'Dönem içi (ara) toplantı');
  assert.equal(await sayi(), 16);
  await ed.locator('select[aria-label="Toplantı türü"]').selectOption('Mesleki alan zümresi');
  await p.waitForFunction(() => /MESLEKİ ALAN ZÜMRESİ TOPLANTI TUTANAĞI/.test(document.getElementById('doc').textContent));
  // Editing an item: title and discussion reach the preview.
  const ilk = ed.locator('details.ka-madde').first();
  await ilk.locator('summary > span').click();
  await ilk.locator('label', { hasText: 'Madde' }).locator('input').fill('Açılış ve tanışma');
  await ilk.locator('label', { hasText: 'Görüşme' }).locator('textarea').fill('Yeni öğretmenler tanıtıldı.');
  assert.equal(await ilk.locator('summary > span').textContent(), '1. Açılış ve tanışma');
  await p.waitForFunction(() => document.getElementById('doc').textContent.includes('1. Açılış ve tanışma: Yeni öğretmenler tanıtıldı.'));
  // A new item, moved up, then deleted.
  const once = await sayi();
  await ed.locator('button', { hasText: '+ Madde ekle' }).click();
  assert.equal(await sayi(), once + 1);
  await ed.locator('details.ka-madde').last().locator('button[title="Maddeyi sil"]').click();
  assert.equal(await sayi(), once);
  // Teachers: the shared list is empty; six names make three columns.
  await ed.locator('button', { hasText: 'Ortak listeden doldur' }).click();
  assert.equal(await mesaj(), 'Ortak öğretmen listesi boş.');
  const adlar = ['Ayşe Kaya', 'Mehmet Demir', 'Elif Şahin', 'Can Yıldız', 'Zeynep Arslan', 'Ömer Çelik'];
  await p.evaluate((l) => localStorage.setItem('pd_ortak_liste_v1', JSON.stringify({ ogrenci: [], ogretmen: l.map((ad) => ({ no: '', ad, sinif: '', brans: '' })) })), adlar.slice(0, 2));
  await ed.locator('button', { hasText: 'Ortak listeden doldur' }).click();
  assert.deepEqual(await ed.locator('.ka-ogr input').evaluateAll((l) => l.map((x) => x.value)), adlar.slice(0, 2));
  for (let i = 2; i < adlar.length; i++) {
    await ed.locator('button', { hasText: '+ Öğretmen ekle' }).click();
    await ed.locator('.ka-ogr input').nth(i).fill(adlar[i]);
  }
  await p.waitForFunction(() => document.querySelectorAll('#doc table').length && document.getElementById('doc').textContent.includes('Ömer Çelik'));
  assert.ok((await doc()).includes('KATILAN ÖĞRETMENLER'));
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kurul-ayrinti-'));
  try {
    const [d] = await Promise.all([p.waitForEvent('download'), p.locator('button', { hasText: 'Word (.docx) indir' }).click()]);
    assert.equal(d.suggestedFilename(), 'Zümre_Öğretmenleri_Toplantı_Tutanağı.docx');
    const y = path.join(tmp, 'zumre.docx');
    await d.saveAs(y);
    const [t] = pdfMetinleri([y], tmp);
    assert.match(t, /ATATÜRK ORTAOKULU \d{4}-\d{4} EĞİTİM-ÖĞRETİM YILI MATEMATİK ZÜMRE ÖĞRETMENLERİ MESLEKİ ALAN ZÜMRESİ TOPLANTI TUTANAĞI/);
    assert.match(t, /GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ.*ALINAN KARARLAR.*UYGUNDUR.*Hüseyin (Yıldız|YILDIZ).*Zümre Başkanı.*KATILAN ÖĞRETMENLER.*Ayşe Kaya.*Ömer Çelik/);
    assert.doesNotMatch(t, /Müdür Yardımcısı ZÜMRE|MÜDÜR YARDIMCISI ZÜMRE/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});

test('teacher\'s app: the editor under the minutes form keeps its state in the saved form values', async () => {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate(() => localStorage.setItem('tala_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', brans: 'Türkçe', mudur: 'Hüseyin Yıldız' })));
  await p.goto(h.url + 'tala/');
  await p.evaluate(() => sel('sok'));
  const ed = p.locator('.ka-editor');
  await ed.waitFor();
  assert.equal(await p.evaluate(() => !!document.querySelector('#form input[type=hidden][name=ka]')), true);
  await ed.locator('select[aria-label="Okul türü"]').selectOption('ilkokul');
  await ed.locator('.ka-ogr input').first().fill('Mehmet Demir');
  await p.waitForFunction(() => /Mehmet Demir/.test(localStorage.getItem('tala_f_sok') || ''));
  const ka = JSON.parse(JSON.parse(await p.evaluate(() => localStorage.getItem('tala_f_sok'))).ka);
  assert.deepEqual([ka.kademe, ka.ogretmenler, ka.maddeler.length > 0], ['ilkokul', ['Mehmet Demir'], true]);
  await p.reload();
  await p.evaluate(() => sel('sok'));
  await ed.waitFor();
  assert.equal(await ed.locator('select[aria-label="Okul türü"]').inputValue(), 'ilkokul');
  assert.equal(await ed.locator('.ka-ogr input').first().inputValue(), 'Mehmet Demir');
  // The subject group: a type chosen in the editor is set in the template's own select; the ready
  // agenda comes back after a confirmation.
  await p.evaluate(() => sel('zumre'));
  await p.locator('.ka-editor select[aria-label="Toplantı türü"]').waitFor();
  await p.locator('.ka-editor select[aria-label="Toplantı türü"]').selectOption('Sene sonu');
  assert.equal(await p.locator('#form select[name="tur"]').inputValue(), 'Sene sonu');
  const sayi = () => p.locator('.ka-editor .ka-sayi').textContent();
  const hazir = await sayi();
  await p.locator('.ka-editor button', { hasText: '+ Madde ekle' }).click();
  assert.notEqual(await sayi(), hazir);
  p.once('dialog', (d) => { assert.equal(d.message(), 'Bu toplantı türünün hazır gündemi geri gelsin mi? Yazdıklarınız silinir.'); d.accept(); });
  await p.locator('.ka-editor button', { hasText: 'Hazır gündemi yeniden yükle' }).click();
  assert.equal(await sayi(), hazir);
  await p.waitForFunction(() => /"tur":"Sene sonu"/.test(JSON.parse(localStorage.getItem('tala_f_zumre') || '{}').ka || ''));
  assert.deepEqual(h.errors, []);
});

test('suggestions against a local stand-in: key box, key only in the header, fallback model, answer as text, refused prompt unsent', async () => {
  const p = h.page;
  let ilk = { durum: 500, govde: { error: { message: 'aşırı yük' } } };
  const s = await stubServis({
    '/gemini-2.5-flash:generateContent': () => ilk,
    '/gemini-2.0-flash:generateContent': () => ({ govde: { candidates: [{ content: { parts: [{ text: '<img src=x onerror="window.__x=1">Görüşme yapıldı.\n\nUygulanmasına karar verilmiştir.' }] } }] } }),
  });
  try {
    await p.addInitScript((u) => { window.PD_GEMINI_TABAN = u; }, s.url + '/');
    // The key is entered in the teacher's profile screen; the box is never refilled with it.
    await p.goto(h.url + 'tala/gizlilik.html');
    await p.evaluate(() => localStorage.clear());
    await p.goto(h.url + 'tala/');
    await p.evaluate(() => profil());
    const kutu = p.locator('#ka-anahtar');
    assert.equal(await kutu.locator('h3').textContent(), 'Yapay zekâ (isteğe bağlı)');
    assert.equal(await kutu.locator('input').getAttribute('type'), 'password');
    await kutu.locator('input').fill(ANAHTAR);
    await kutu.locator('button', { hasText: 'Anahtarı bu cihaza kaydet' }).click();
    assert.equal(await p.locator('#msg').textContent(), 'Anahtar yalnız bu cihazda güncellendi.');
    assert.equal(await kutu.locator('input').inputValue(), '');
    await p.evaluate(() => profil());
    assert.equal(await p.locator('#ka-anahtar input').inputValue(), '');

    await p.goto(h.url + 'vemo/');
    await p.waitForSelector('#work h2');
    // The panel's profile screen gets the same box.
    await p.evaluate(() => { if (!V.profil) V.profil = (w) => w.appendChild(document.createElement('h2')); go('profil'); });
    assert.equal(await p.locator('#ka-anahtar h3').count(), 1);
    await p.evaluate(() => evrakAc('tala:ok'));
    const ed = p.locator('.ka-editor');
    const madde = ed.locator('details.ka-madde').nth(3);
    await madde.locator('summary > span').click();
    await madde.locator('button', { hasText: 'Yapay zekâ ile öner' }).click();
    const oneri = madde.locator('.ka-oneri');
    await oneri.locator('button', { hasText: 'Ekle' }).waitFor();
    assert.equal(await oneri.locator('img').count(), 0, 'the answer is text, not markup');
    assert.match(await oneri.locator('.ka-yanit').textContent(), /^<img src=x/);
    await oneri.locator('button', { hasText: 'Ekle' }).click();
    assert.match(await madde.locator('label', { hasText: 'Görüşme' }).locator('textarea').inputValue(), /^<img src=x.*Görüşme yapıldı\.$/);
    assert.equal(await madde.locator('label', { hasText: 'Karar' }).locator('textarea').inputValue(), 'Uygulanmasına karar verilmiştir.');
    const istekler = s.gercek();
    assert.deepEqual(istekler.map((i) => i.yol), ['/gemini-2.5-flash:generateContent', '/gemini-2.0-flash:generateContent']);
    assert.ok(istekler.every((i) => i.headers['x-goog-api-key'] === ANAHTAR && !i.govde.includes(ANAHTAR)));
    assert.match(istekler[0].json.contents[0].parts[0].text, /karar verilmiştir/);
    // An identity-like number in the item title: nothing is sent.
    s.sifirla();
    await madde.locator('label', { hasText: 'Madde' }).locator('input').fill('Öğrenci 123 456 789 01 hakkında');
    await madde.locator('button', { hasText: 'Yapay zekâ ile öner' }).click();
    await p.waitForFunction(() => /11 haneli kimlik numarası gönderilmez\./.test(document.querySelector('.ka-oneri').textContent));
    assert.equal(s.gercek().length, 0);
    // Missing items: one new item per answer line, numbering removed.
    await madde.locator('label', { hasText: 'Madde' }).locator('input').fill('Okul güvenliği');
    ilk = { govde: { candidates: [{ content: { parts: [{ text: '1. Okul bahçesinin düzenlenmesi\n2) Kütüphane saati\n' }] } }] } };
    await ed.locator('button', { hasText: 'Eksik madde öner' }).click();
    await ed.locator('.ka-oneri button', { hasText: 'Ekle' }).last().click();
    assert.deepEqual((await ed.locator('details.ka-madde > summary > span').allTextContents()).slice(-2).map((x) => x.replace(/^\d+\. /, '')), ['Okul bahçesinin düzenlenmesi', 'Kütüphane saati']);
    // The key never enters the panel record nor its backup.
    await p.evaluate(() => kaydet());
    assert.ok(!(await p.evaluate(() => localStorage.getItem('vemo_v1'))).includes(ANAHTAR));
    assert.ok(!(await p.evaluate(() => JSON.stringify(yedekNesnesi(D, {}, new Date())))).includes(ANAHTAR));
    assert.deepEqual(h.errors, []);
  } finally { await s.kapat(); }
});

test('student pickers: a class, a student by number or folded name, the messages', async () => {
  const p = h.page;
  await panel();
  await p.evaluate(() => {
    D.ogrenci = [{ no: '12', ad: 'Şule Öztürk', sinif: '7/A', tel: '0555 111 22 33' }, { no: '15', ad: 'Ali Can', sinif: '7/A', tel: '' },
      { no: '31', ad: 'Işıl Güneş', sinif: '8/B', tel: '0555 000 00 00' }];
    kaydet(); oneriOgrenci();
    evrakAc('gezi_liste');
  });
  const bar = p.locator('.ogrenci-sec');
  await bar.locator('button', { hasText: '+ Sınıfı ekle' }).click();
  assert.equal(await mesaj(), 'Sınıf seçin.');
  await bar.locator('select').selectOption('7/A');
  await bar.locator('button', { hasText: '+ Sınıfı ekle' }).click();
  await bar.locator('input').fill('isil gunes');
  await bar.locator('button', { hasText: '+ Öğrenciyi ekle' }).click();
  assert.equal(await p.locator('[data-k="liste"]').inputValue(), 'Şule Öztürk - 7/A - 0555 111 22 33\nAli Can - 7/A - \nIşıl Güneş - 8/B - 0555 000 00 00');
  assert.match(await doc(), /Işıl Güneş/);
  await bar.locator('input').fill('Yok Böyle');
  await bar.locator('button', { hasText: '+ Öğrenciyi ekle' }).click();
  assert.equal(await mesaj(), 'Öğrenci bulunamadı.');
  await p.evaluate(() => evrakAc('kulup_liste'));
  await p.locator('.ogrenci-sec input').fill('12 Şule Öztürk (7/A)');
  await p.locator('.ogrenci-sec button', { hasText: '+ Öğrenciyi ekle' }).click();
  assert.equal(await p.locator('[data-k="liste"]').inputValue(), '12 - Şule Öztürk - 7/A');
  await p.evaluate(() => evrakAc('dis_olay'));
  assert.equal(await p.locator('[data-k="ogr"]').getAttribute('list'), 'dl-ogrenci');
  assert.deepEqual(h.errors, []);
});

test('term-end report: first-term records, typed text and lists kept across a reload, Word file LibreOffice opens', async () => {
  const p = h.page;
  await panel();
  await p.evaluate(() => {
    D.dis = [{ ogr: 'Ali Can', olay: 'Kavga', tarih: '2026-10-05', savunma: '', asama: 'Açıldı' }, { ogr: 'Şule Öztürk', olay: 'Devamsızlık', tarih: '2027-03-01', savunma: '', asama: '' }];
    kaydet();
    go('donemrapor');
  });
  assert.equal(await p.locator('#work h2').first().textContent(), 'Dönem sonu raporları');
  const satir = p.locator('.rapor-tablo tbody tr').nth(1);
  assert.deepEqual(await satir.locator('td').allTextContents().then((l) => l.slice(0, 2)), ['Devamsızlık ve disiplin', '1 kayıt: Ali Can – Kavga']);
  await p.locator('.rapor-tablo input[data-satir="0"]').fill('Nöbetler aksamadan tutuldu.');
  await p.locator('.rapor-liste[data-liste="yapilan"] button', { hasText: '+ Madde ekle' }).click();
  await p.locator('.rapor-liste[data-liste="yapilan"] input').fill('Veli toplantıları yapıldı.');
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.evaluate(() => go('donemrapor'));
  assert.equal(await p.locator('.rapor-tablo input[data-satir="0"]').inputValue(), 'Nöbetler aksamadan tutuldu.');
  assert.match(await doc(), /Nöbetler aksamadan tutuldu\..*Veli toplantıları yapıldı\./s);
  await p.locator('button[data-rapor="sene"]').click();
  assert.match(await p.locator('.rapor-tablo tbody tr').nth(1).locator('td').nth(1).textContent(), /^2 kayıt/);
  await p.locator('button[data-rapor="d1"]').click();
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'donem-rapor-'));
  try {
    const [d] = await Promise.all([p.waitForEvent('download'), p.locator('button', { hasText: 'Word (.docx) indir' }).click()]);
    assert.equal(d.suggestedFilename(), '1_Dönem_Sonu_Raporu_2026_2027.docx');
    const y = path.join(tmp, 'rapor.docx');
    await d.saveAs(y);
    const [t] = pdfMetinleri([y], tmp);
    assert.match(t, /2026-2027 EĞİTİM-ÖĞRETİM YILI 1\. DÖNEM SONU RAPORU/);
    assert.match(t, /Deniz Ak \(Müdür Yardımcısı\).*1\. ALANLARA GÖRE ÇALIŞMALAR.*Nöbetler aksamadan tutuldu.*UYGUNDUR.*Hüseyin (Yıldız|YILDIZ)/);
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
  assert.deepEqual(h.errors, []);
});
