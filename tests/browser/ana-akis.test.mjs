// The teacher's app end to end in Chromium against the launcher: profile, home, the zümre minutes
// as Word (opened by LibreOffice) and as printed PDF, reloads, working-day dates, the profile reset,
// the header search and the narrow layout.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ana-akis-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const BASLIK = 'Zümre Öğretmenleri Toplantı Tutanağı';
const PROFIL = {
  ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız',
  sinif: '9/A', zumre_baskani: 'Mehmet Öz', zumre: ['Ali Veli', 'Can Er'],
};

// Opens the app on an empty store (optionally with the given keys) and waits for its first screen.
async function temiz(kayitlar = {}, yol = 'tala/') {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, kayitlar);
  await p.goto(h.url + yol);
  await p.waitForSelector('#work h2');
}
const baslik = () => h.page.locator('#work h2').first().textContent();
const mesaj = () => h.page.locator('#msg').textContent();
const kayit = (k) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a)), k);
const tekBosluk = (s) => s.replace(/\s+/g, ' ');

function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 240_000 });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  assert.equal(r.status, 0, r.stderr);
  return r.stdout;
}
function pdfMetni(pdf) { return tekBosluk(calistir('pdftotext', ['-layout', pdf, '-'])); }

test('a new teacher fills the profile, makes the zümre minutes as Word and PDF, and finds the form again after a reload', async () => {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2027-05-15T10:00:00')); // a Saturday
  await temiz();
  assert.equal(await p.locator('header h1 small').textContent(), 'v1.12.6');
  assert.equal(await baslik(), 'Profilim');
  assert.equal(await p.locator('.hosgeldin strong').textContent(), 'Hoş geldiniz! 1 dakikada başlayın.');
  assert.equal(await p.locator('#gs').getAttribute('placeholder'), 'Ara: şablon, yazı, bölüm, mevzuat… (Ctrl+K)');
  assert.equal(await p.locator('head link[rel=manifest]').getAttribute('href'), 'manifest.webmanifest');

  // A name alone leaves the profile incomplete: the app opens on the profile again.
  await p.fill('input[name=ad]', '  Ayşe Kaya ');
  await p.click('#profilKaydet');
  assert.equal(await mesaj(), 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.equal(await baslik(), 'Profilim');
  assert.equal(await p.locator('input[name=ad]').inputValue(), 'Ayşe Kaya');

  for (const [k, v] of Object.entries(PROFIL)) if (k !== 'zumre' && k !== 'ad') await p.fill(`input[name=${k}]`, v);
  await p.fill('input.uye', 'Ali Veli');
  await p.click('button:has-text("+ Üye ekle")');
  await p.click('button:has-text("+ Üye ekle")');
  await p.locator('input.uye').nth(2).fill(' Can Er ');
  await p.click('#profilKaydet');
  assert.deepEqual(await kayit('tala_profil_v1'), PROFIL, 'trimmed fields, blank member rows dropped');
  assert.equal(await p.locator('.hosgeldin').count(), 0);

  // The launcher opens the loading page; the complete profile now lands on the home screen.
  await p.goto(h.url + 'tala/yukle.html');
  await p.waitForSelector('#work h2');
  assert.equal(await baslik(), 'Hoş geldiniz');
  const n = await p.evaluate(() => TALA.T.length);
  assert.equal(await p.locator('#work p.ozet').textContent(), `${n} şablon hazır. 2026-2027 eğitim-öğretim yılı, 2. Dönem.`);
  await p.click('.bolumler button:has-text("Toplantı Tutanakları")');
  assert.deepEqual(await kayit('tala_open'), { 'Toplantı Tutanakları': true });
  await p.click('#cats button[data-id=zumre]');
  assert.equal(await baslik(), BASLIK);
  assert.match(await p.locator('#cats button[data-id=zumre]').getAttribute('class'), /\bon\b/);
  assert.equal(await p.locator('#form label').first().innerText().then((t) => t.split('\n')[0]), 'Eğitim-öğretim yılı');
  assert.equal(await p.locator('input[name=egitim_yili]').inputValue(), '2026-2027');
  assert.equal(await p.locator('input[name=tarih]').inputValue(), '2027-05-20', 'Saturday → after the 17–19 May holidays');

  // Fill the form; typed markup stays text in the preview and in the document.
  const isaret = '<img src=x onerror="window.__xss=1">Okuma <b>saati</b>';
  await p.fill('input[name=no]', '3');
  await p.fill('input[name=ders]', 'Türkçe');
  const gundem = p.locator('[data-k=gundem]');
  await gundem.locator('button:has-text("+ Madde ekle")').click();
  await p.keyboard.type(isaret);
  await gundem.locator('button:has-text("+ Madde ekle")').click();
  await p.keyboard.type('Dilek ve temenniler');
  await gundem.locator('button:has-text("+ Madde ekle")').click();
  await p.fill('input[name=tarih]', '2027-06-04');
  // The detailed minutes print the ready agenda; the time row carries the typed markup.
  await p.fill('input[name=saat]', isaret);
  const doc = p.locator('#doc');
  const onizleme = tekBosluk(await doc.innerText());
  assert.ok(onizleme.includes('2026-2027 EĞİTİM-ÖĞRETİM YILI TÜRKÇE ZÜMRE ÖĞRETMENLERİ DÖNEM İÇİ (ARA) TOPLANTI TUTANAĞI'), onizleme.slice(0, 300));
  assert.ok(onizleme.includes('04.06.2027'));
  assert.ok(onizleme.includes(isaret));
  assert.equal(await doc.locator('img, b:has-text("saati")').count(), 0);
  assert.equal(await p.evaluate(() => window.__xss), undefined);
  const form = await kayit('tala_f_zumre');
  assert.equal(form.gundem, `${isaret}\nDilek ve temenniler`, 'rows trimmed, the empty row left out');
  assert.equal(form.no, '3');

  // Word: named after the title and the chosen date; LibreOffice reads the heading and the date.
  const ad = 'Zümre_Öğretmenleri_Toplantı_Tutanağı_04.06.2027';
  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('button:has-text("Word (.docx) indir")')]);
  assert.equal(indirilen.suggestedFilename(), `${ad}.docx`);
  assert.equal(await mesaj(), `Word dosyası indirildi: ${ad}.docx`);
  const docx = path.join(tmp, 'zumre.docx');
  await indirilen.saveAs(docx);
  calistir('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo')}`, '--headless', '--convert-to', 'pdf', '--outdir', tmp, docx]);
  const word = pdfMetni(path.join(tmp, 'zumre.pdf'));
  for (const s of ['Atatürk Anadolu Lisesi Müdürlüğü', 'İZNİK KAYMAKAMLIĞI', '2026-2027 EĞİTİM-ÖĞRETİM YILI TÜRKÇE ZÜMRE ÖĞRETMENLERİ DÖNEM İÇİ (ARA) TOPLANTI TUTANAĞI',
    '04.06.2027', isaret, 'Dilek ve temenniler', 'ONAY VE İMZA', 'UYGUNDUR', 'Hüseyin YILDIZ', 'Zümre Başkanı',
    'KATILAN ÖĞRETMENLER']) assert.ok(word.includes(s), `DOCX: ${s}`);

  // PDF: the print dialog proposes the file name as title; the title comes back afterwards.
  await p.evaluate(() => { window.__baski = []; window.print = () => window.__baski.push(document.title); });
  await p.click('button:has-text("PDF olarak kaydet")');
  assert.equal(await mesaj(), 'Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçin.');
  await p.waitForFunction(() => window.__baski.length === 1);
  assert.deepEqual(await p.evaluate(() => [window.__baski[0], document.title]), [ad, 'Kivra']);
  await p.click('#bYazdir');
  assert.equal(await p.evaluate(() => window.__baski.length), 2);

  // The printed page holds the preview only.
  const baski = path.join(tmp, 'baski.pdf');
  await p.pdf({ path: baski, format: 'A4' });
  const yazili = pdfMetni(baski);
  assert.ok(yazili.includes('TÜRKÇE ZÜMRE ÖĞRETMENLERİ DÖNEM İÇİ (ARA) TOPLANTI TUTANAĞI'));
  assert.ok(!yazili.includes('Ayrıntılı gündem ve imza'), 'the agenda editor is not printed');
  for (const s of ['Profilim', 'Şablon ara', 'Toplantı Tutanakları (', 'Eğitim-öğretim yılı', 'Word (.docx) indir', 'Dayanak / durum',
    'Ara: şablon']) assert.ok(!yazili.includes(s), `printed: ${s}`);

  // After a reload the form is back, except the date, which restarts at the next working day.
  await p.reload();
  await p.waitForSelector('#work h2');
  await p.click('#cats button[data-id=zumre]');
  assert.equal(await p.locator('input[name=no]').inputValue(), '3');
  assert.equal(await p.locator('input[name=ders]').inputValue(), 'Türkçe');
  assert.deepEqual(await gundem.locator('.liste-satir input').evaluateAll((l) => l.map((i) => i.value)), [isaret, 'Dilek ve temenniler']);
  assert.equal(await p.locator('input[name=tarih]').inputValue(), '2027-05-20');
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});

test('the date starts at the next working day of the fixed clock; every other saved field comes back', async () => {
  const p = h.page;
  const cases = [
    ['2027-05-15T09:00:00', '2027-05-20'], // Saturday before the Kurban Bayramı days (17–19 May)
    ['2026-10-21T09:00:00', '2026-10-21'], // a working day is its own
    ['2026-10-29T09:00:00', '2026-10-30'], // Republic Day
    ['2026-11-14T09:00:00', '2026-11-23'], // Saturday before the mid-term break week
    ['2027-01-01T23:30:00', '2027-01-04'], // New Year's Day, late evening
  ];
  for (const [saat, beklenen] of cases) {
    await p.clock.setFixedTime(new Date(saat));
    await temiz({ tala_profil_v1: PROFIL, tala_f_zumre: { tarih: '2020-01-06', yer: 'Kütüphane', saat: '15:00' } });
    await p.click('.bolumler button:has-text("Toplantı Tutanakları")');
    await p.click('#cats button[data-id=zumre]');
    assert.equal(await p.locator('input[name=tarih]').inputValue(), beklenen, saat);
    assert.equal(await p.locator('input[name=yer]').inputValue(), 'Kütüphane', saat);
    assert.equal(await p.locator('input[name=saat]').inputValue(), '15:00', saat);
  }
  // The package's templates take their own defaults: the profile's subject, preset rows and values
  // (ev_dyk opens the course-plan wizard, which starts from the profile's subject and class too).
  await p.fill('#q', 'DYK kurs');
  await p.click('#cats button[data-id=ev_dyk]');
  assert.deepEqual([await p.inputValue('input[name=ders]'), await p.inputValue('input[name=sinif]')], ['Türkçe', '9/A']);
  await p.fill('#q', 'Okuma takip');
  await p.click('#cats button[data-id=ev_okuma]');
  // A primary-school chart leaves a secondary class of the profile out.
  assert.deepEqual([await p.inputValue('input[name=sinif]'), await p.inputValue('input[name=hafta]')], ['', '8']);
  await p.fill('#q', 'teslim');
  await p.click('#cats button[data-id=ev_yilsonu_evrak]');
  assert.equal(await p.locator('[data-k=evrak] .liste-satir input').first().inputValue(), 'Yıllık planlar');
});

test('"Bilgilerimi sıfırla" asks first; only a yes removes the profile and shows the empty form', async () => {
  const p = h.page;
  await temiz({ tala_profil_v1: PROFIL });
  await p.click('#bProfil');
  assert.equal(await baslik(), 'Profilim');
  const sorular = [];
  p.once('dialog', (d) => { sorular.push(d.message()); d.dismiss(); });
  await p.click('button:has-text("Bilgilerimi sıfırla")');
  assert.deepEqual(await kayit('tala_profil_v1'), PROFIL);
  assert.equal(await p.locator('input[name=ad]').inputValue(), 'Ayşe Kaya');
  p.once('dialog', (d) => { sorular.push(d.message()); d.accept(); });
  await p.click('button:has-text("Bilgilerimi sıfırla")');
  assert.deepEqual(sorular, ['Bu cihazdaki profil ve okul bilgisi silinsin mi?', 'Bu cihazdaki profil ve okul bilgisi silinsin mi?']);
  assert.equal(await p.evaluate(() => localStorage.getItem('tala_profil_v1')), null);
  assert.equal(await mesaj(), 'Profil sıfırlandı.');
  assert.equal(await p.locator('input[name=ad]').inputValue(), '');
  assert.equal(await p.locator('input.uye').count(), 1);
  assert.equal(await p.locator('.hosgeldin').count(), 1);
  // A template still opens with the profile missing: it asks for the profile and prints placeholders.
  await p.fill('#q', 'zümre');
  await p.click('#cats button[data-id=zumre]');
  assert.equal(await p.locator('#work p.err').textContent(),
    'Profiliniz eksik: önce üstteki "Profilim" bölümünden ad ve okul bilgisini girin.');
  assert.ok((await p.locator('#doc').innerText()).includes('……'));
  assert.deepEqual(h.errors, []);
});

test('header search: titles and ids, folded letters, all words, sections, regulation articles, keys, and at most 40 per group', async () => {
  const p = h.page;
  await temiz({ tala_profil_v1: PROFIL });
  // Sixty templates of one group, registered before the first search builds the index.
  await p.evaluate(() => {
    for (let i = 1; i <= 60; i++) TALA.T.push({ id: `deneme_${i}`, kat: 'Deneme', baslik: `Deneme belgesi ${i}`, kaynak: '', alan: [], build: () => [] });
    cats();
  });
  const gs = p.locator('#gs');
  const panel = p.locator('#gsPanel');
  const sonuclar = () => panel.locator('.gs-oge .gs-t').allTextContents();

  await gs.fill('zumre');
  assert.equal(await panel.isVisible(), true);
  assert.match(await panel.locator('.gs-sayi').textContent(), /^\d+ sonuç: "zumre"$/);
  assert.equal((await sonuclar())[0], BASLIK);
  await gs.press('Enter');
  assert.equal(await baslik(), BASLIK);
  assert.equal(await panel.isVisible(), false);
  assert.equal(await gs.inputValue(), '');

  await gs.fill('rehber_veli_gorusme');
  assert.deepEqual(await sonuclar(), ['Veli Görüşme Formu']);
  await gs.fill('OGRENCI görüşme');
  const iki = await sonuclar();
  assert.ok(iki.includes('Öğrenci Görüşme Formu') && !iki.includes('Veli Görüşme Formu'), iki.join(' | '));

  await gs.fill('deneme belgesi');
  assert.equal(await panel.locator('.gs-sayi').textContent(), '60 sonuç: "deneme belgesi"');
  assert.deepEqual(await panel.locator('.gs-grup-bas').allTextContents(), ['Şablonlar ve formlar (60)']);
  assert.equal(await panel.locator('.gs-oge').count(), 40);

  await gs.fill('qqqzzz');
  assert.equal(await panel.locator('.gs-yok').textContent(), 'Sonuç yok. Farklı bir kelime deneyin.');
  await gs.press('Escape');
  assert.equal(await gs.inputValue(), '');
  assert.equal(await panel.isVisible(), false);

  // Arrow-Down walks into the results; Enter on one opens it.
  await gs.fill('görüşme formu');
  await gs.press('ArrowDown');
  await p.keyboard.press('ArrowDown');
  const ikinci = (await sonuclar())[1];
  assert.equal(await p.evaluate(() => document.activeElement.querySelector('.gs-t')?.textContent), ikinci);
  await p.keyboard.press('Enter');
  assert.equal(await baslik(), ikinci);

  // Sections press their header button; an article opens the regulation screen with its title typed in.
  await gs.fill('profil');
  await panel.locator('.gs-grup:has(.gs-grup-bas:text("Bölümler (")) .gs-oge').first().click();
  assert.equal(await baslik(), 'Profilim');
  await gs.fill('devamsızlık sınırı');
  await panel.locator('.gs-oge:has-text("Devamsızlık sınırı")').first().click();
  assert.equal(await baslik(), 'Mevzuat Hızlı Başvuru');
  assert.equal(await p.locator('#work .mz-ara').inputValue(), 'Devamsızlık sınırı');
  assert.equal(await p.locator('#work .mz-kart .mz-baslik').first().textContent(), 'Devamsızlık sınırı');

  // "/" focuses the box unless the user types in a field; Ctrl+K always does and selects the text.
  await p.fill('#q', '');
  await p.locator('#work h2').click();
  await p.keyboard.press('/');
  assert.equal(await p.evaluate(() => document.activeElement.id), 'gs');
  await p.focus('#q');
  await p.keyboard.press('/');
  assert.deepEqual(await p.evaluate(() => [document.activeElement.id, document.getElementById('q').value]), ['q', '/']);
  await gs.fill('nöbet');
  await p.focus('#q');
  await p.keyboard.press('Control+K');
  assert.deepEqual(await p.evaluate(() => [document.activeElement.id, getSelection().toString() || document.activeElement.value.slice(
    document.activeElement.selectionStart, document.activeElement.selectionEnd)]), ['gs', 'nöbet']);

  // The strip's own search filters while typing and opens the groups it finds.
  await p.fill('#q', 'ZUMRE');
  const bulunan = await p.locator('#cats button[data-id]').allTextContents();
  assert.ok(bulunan.includes(BASLIK) && !bulunan.includes('Veli Görüşme Formu'), bulunan.join(' | '));
  await p.fill('#q', 'yokboyle');
  assert.equal(await p.locator('#cats p.bos').textContent(), 'Sonuç bulunamadı.');
  assert.deepEqual(h.errors, []);
});

test('narrow window: the strip starts closed in the side menu drawer, opens with its button and closes when a template opens; the search sits above the header', async () => {
  const p = h.page;
  const serit = () => p.locator('.cam-menu #yan').isVisible();
  await p.setViewportSize({ width: 390, height: 800 });
  await temiz();
  assert.equal(await serit(), false);
  assert.equal(await p.evaluate(() => {
    const c = document.getElementById('gsCubuk');
    return c.contains(document.getElementById('gsKutu')) && c.nextElementSibling.tagName === 'HEADER' && !c.hidden;
  }), true);
  await p.fill('input[name=ad]', 'Ayşe Kaya');
  await p.fill('input[name=okul]', 'Atatürk Anadolu Lisesi');
  // On a phone the user scrolls the button above the floating menu button and the quick menu.
  await p.locator('#profilKaydet').evaluate((b) => b.scrollIntoView({ block: 'center' }));
  await p.click('#profilKaydet');
  assert.equal(await mesaj(), 'Profil kaydedildi. Üstteki "☰ Şablonlar ve bölümler" düğmesine dokunup bir şablon seçin.');
  await p.click('.cam-fab');
  await p.waitForFunction(() => getComputedStyle(document.querySelector('.cam-menu')).visibility === 'visible');
  assert.equal(await serit(), true);
  await p.click('.kat-bas:has-text("Toplantı Tutanakları")');
  await p.click('#cats button[data-id=zumre]');
  assert.equal(await baslik(), BASLIK);
  await p.waitForFunction(() => getComputedStyle(document.querySelector('.cam-menu')).visibility === 'hidden');
  assert.equal(await serit(), false);
  await p.setViewportSize({ width: 1280, height: 800 });
  await p.waitForFunction(() => document.querySelector('header').contains(document.getElementById('gsKutu')));
  assert.equal(await serit(), true);
  assert.deepEqual(h.errors, []);
});
