// Guidance tools in Chromium against the launcher, tried as a class guidance teacher would: an
// interview form printed and downloaded, counted once per student in "Rehberlik Kayıtlarım", the
// monthly report filled from the records, sociometry on a stored class list with its sociogram and
// PNG, "Kimdir Bu?", the risk map; reloads keep everything. LibreOffice opens every document.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'rehber-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '7/B' };
const SINIFLAR = {
  '7-B': {
    zaman: 1, ogrenciler: [
      { no: '101', ad: 'Ayşe Yılmaz' }, { no: '102', ad: '<img src=x onerror="window.__xss=1"> Can' },
      { no: '103', ad: 'Cem Su' }, { no: '104', ad: 'Deniz Ak' },
    ],
  },
};
const dosyalar = [];

async function temiz(kayitlar = {}) {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2027-01-13T10:00:00')); // a Wednesday
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, { tala_profil_v1: PROFIL, tala_siniflar: SINIFLAR, ...kayitlar });
  await yenile();
}
async function yenile() {
  await h.page.goto(h.url + 'tala/');
  await h.page.waitForSelector('#work h2');
  await h.page.evaluate(() => { window.print = () => {}; });
}
async function ac(ara, id) {
  await h.page.fill('#q', ara);
  await h.page.click(`#cats button[data-id=${id}]`);
  await h.page.waitForSelector('#doc, #rhbKayitlar');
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
const adim = (ad) => h.page.click(`.pl-adimlar button:has-text("${ad}")`);
function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 300_000 });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  assert.equal(r.status, 0, r.stderr);
  return r.stdout;
}

test('an interview form counted once per student, the monthly report filled from the records, the log screen', async () => {
  const p = h.page;
  await temiz();
  await ac('Öğrenci Görüşme', 'rehber_ogrenci_gorusme');
  await p.fill('#form input[name=sinif]', '7/b');
  await p.fill('#form input[name=ogrenci]', 'Ayşe Yılmaz (101)');
  await p.fill('#form textarea[name=neden]', 'Derslere ilgisi azaldı');
  const doc = await onizleme();
  for (const s of ['Öğrenci Ayşe Yılmaz (101)', 'Tarih 13.01.2027', 'Görüşme nedeni Derslere ilgisi azaldı', 'Öğretmen Ayşe Kaya']) assert.ok(doc.includes(s), s);
  await p.click('#bYazdir');
  await p.click('#bYazdir');
  await p.click('#bPdf');
  let l = await kayit('tala_rehber_kayit');
  assert.equal(l.length, 1);
  assert.deepEqual([l[0].id, l[0].t, l[0].s, typeof l[0].o], ['rehber_ogrenci_gorusme', '2027-01-13', '7-B', 'string']);
  assert.ok(!JSON.stringify(l).includes('Ayşe'), 'no name in the log');
  await p.fill('#form input[name=ogrenci]', 'Cem Su (103)');
  await indir('#bWord', 'Öğrenci_Görüşme_Formu_13.01.2027.docx', 'ÖĞRENCİ GÖRÜŞME FORMU');
  assert.equal((await kayit('tala_rehber_kayit')).length, 2);
  // The printed answer rows keep room for handwriting.
  const yuk = await p.locator('#doc table.grid tbody tr').first().evaluate((tr) => tr.getBoundingClientRect().height);
  assert.ok(yuk > 80, `row height ${yuk}`);

  await ac('Aylık Faaliyet', 'rhb_aylik');
  await p.fill('#form input[name=sinif]', '7-B');
  // The one-per-line field is a line list: one row per activity.
  const liste = p.locator('#form .alan[data-k=yapilan]');
  for (const x of ['Tanışma etkinliği', 'Öğrenci görüşmesi: 9 (kayıtlardan)']) {
    await liste.locator('button:text-is("+ Satır ekle")').click();
    await liste.locator('.liste-satir input').last().fill(x);
  }
  await p.click('#rhbDoldur');
  assert.equal(await mesaj(), 'Önce ayı seçin.');
  await p.selectOption('#form select[name=ay]', 'Şubat');
  await p.click('#rhbDoldur');
  assert.equal(await mesaj(), 'Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.');
  await p.selectOption('#form select[name=ay]', 'Ocak');
  await p.click('#rhbDoldur');
  assert.match(await mesaj(), /^Sayılar kayıtlardan dolduruldu\./);
  assert.equal(await p.inputValue('#form input[name=yapilan]'), 'Tanışma etkinliği\nÖğrenci görüşmesi: 2 (kayıtlardan)');
  assert.equal(await p.inputValue('#form input[name=bireysel]'), 'Bireysel görüşme: 2, rehberlik servisine yönlendirme: 0');
  assert.equal(await p.inputValue('#form input[name=mevcut]'), '4');
  assert.ok((await onizleme()).includes('7-B SINIFI OCAK AYI REHBERLİK FAALİYET RAPORU'));
  await indir('#bWord', 'Sınıf_Rehberlik_Aylık_Faaliyet_Raporu_13.01.2027.docx', '7-B SINIFI OCAK AYI REHBERLİK FAALİYET RAPORU');

  // The year-end report counts the whole school year of the profile's class.
  await ac('Yıl Sonu Raporu', 'ev_rehber_yilsonu');
  await p.click('#rhbDoldur');
  assert.match(await mesaj(), /^Sayılar kayıtlardan dolduruldu\./);
  const ys = await kayit('tala_f_ev_rehber_yilsonu');
  assert.deepEqual([ys.calismalar, ys.gorusmeler, ys.mevcut], ['Öğrenci görüşmesi: 2 (kayıtlardan)',
    'Bireysel görüşme: 2, rehberlik servisine yönlendirme: 0 (kayıtlardan)', '4']);
  assert.ok((await onizleme()).includes('Öğrenci görüşmesi: 2 (kayıtlardan)'));

  await yenile();
  await ac('Rehberlik Kayıtlarım', 'tala_kayitlar');
  assert.match(await p.locator('#work p.aciklama').textContent(), /kısa bir kod da saklanır; öğrencinin adı/);
  assert.equal(await p.locator('#rhbKayitlar h3').first().textContent(), 'Özet (2 kayıt)');
  assert.deepEqual(await p.locator('#rhbKayitlar table').first().locator('tbody td').allTextContents(), ['Öğrenci görüşmesi', '2']);
  assert.deepEqual(await p.locator('tr[data-rhb]').first().locator('td').allTextContents(), ['13.01.2027', 'Öğrenci görüşmesi', '7-B', 'Sil']);
  await p.locator('tr[data-rhb] button').first().click();
  assert.equal(await p.locator('#rhbKayitlar h3').first().textContent(), 'Özet (1 kayıt)');
  await p.click('#rhbHepsiniSil');
  assert.equal(await p.locator('#rhbHepsiniSil').textContent(), 'Emin misiniz? Tekrar tıklayın');
  assert.equal((await kayit('tala_rehber_kayit')).length, 1);
  await p.click('#rhbHepsiniSil');
  assert.match(await p.locator('#rhbKayitlar p.bos').textContent(), /^Henüz kayıt yok\./);
  assert.deepEqual(h.errors, []);
});

test('sociometry on a stored class list: choices, sociogram as text only, PNG 1800 × 1800, "Kimdir Bu?", reload', async () => {
  const p = h.page;
  await temiz();
  await ac('Sosyometri', 'rhb_sosyometri');
  assert.deepEqual(await p.locator('#rhbSinifSec option').allTextContents(), ['— Sınıf listelerimden seç —', '7-B (4)']);
  await p.selectOption('#rhbSinifSec', '7-B');
  assert.equal(await p.inputValue('textarea[name=liste]'), '101 Ayşe Yılmaz\n102 <img src=x onerror="window.__xss=1"> Can\n103 Cem Su\n104 Deniz Ak');
  await p.selectOption('select[name=basHarf]', '0');
  await adim('Seçimler');
  // Ayşe ↔ Cem mutual; Can and Deniz choose Ayşe first.
  const sec = (ad, r, v) => p.getByLabel(`${ad} ${r}. seçim`, { exact: true }).selectOption(String(v));
  await sec('Ayşe Yılmaz', 1, 2);
  await sec('Cem Su', 1, 0);
  await sec('<img src=x onerror="window.__xss=1"> Can', 1, 0);
  await sec('Deniz Ak', 1, 0);
  await sec('Deniz Ak', 2, 1);
  const svg = p.locator('#rhbSosyogram');
  assert.deepEqual(await svg.evaluate((s) => [s.getAttribute('width'), s.getAttribute('height')]), ['900', '900']);
  assert.equal(await svg.locator('circle[data-i]').count(), 4);
  assert.equal(await svg.locator('line[data-tur=karsilikli]').count(), 1);
  assert.equal(await svg.locator('line[data-tur=ilk]').count(), 2);
  assert.equal(await svg.locator('line[data-tur=sonraki]').count(), 0);
  assert.equal(await p.locator('#plUyari img').count(), 0);
  assert.ok((await svg.locator('text').allTextContents()).includes('<img (1)'), 'the name as text');
  await adim('Değerlendirme');
  await p.check('input[name=tumOk]');
  assert.equal(await p.locator('#rhbSosyogram line[data-tur=sonraki]').count(), 1);
  const doc = await onizleme();
  for (const s of ['SOSYOMETRİ UYGULAMASI SONUÇ RAPORU', 'Ayşe Yılmaz (101) ↔ Cem Su (103)', 'SEÇİLME ÇİZELGESİ']) assert.ok(doc.includes(s), s);

  const png = fs.readFileSync(await indir('#rhbPng', 'sosyogram-7-B.png'));
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1800, 1800]);
  await indir('#bWord', 'Sosyometri_ve_Kimdir_Bu_Uygulaması_13.01.2027.docx', 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU');
  assert.deepEqual((await kayit('tala_rehber_kayit')).map((r) => [r.id, r.m, r.s]), [['rhb_sosyometri', 'sosyometri', '7-B']]);

  await yenile();
  await ac('Sosyometri', 'rhb_sosyometri');
  assert.equal(await p.locator('#rhbSosyogram line[data-tur=sonraki]').count(), 1, 'choices kept across a reload');
  await p.selectOption('select[name=mod]', 'kimdir');
  assert.equal(await p.locator('#rhbSosyogram').count(), 0);
  await adim('Seçimler');
  await p.fill('#rhbKim tbody tr:first-child input >> nth=0', '3');
  assert.ok((await onizleme()).includes('Ayşe Yılmaz (101) (3; olumlu toplam 3)'));
  await indir('#bWord', 'Sosyometri_ve_Kimdir_Bu_Uygulaması_13.01.2027.docx', 'TEKNİĞİ SONUÇ ÇİZELGESİ', 'kimdir.docx');
  assert.deepEqual((await kayit('tala_rehber_kayit')).map((r) => r.m), ['sosyometri', 'kimdir']);

  await adim('Öğrenciler');
  await p.selectOption('select[name=mod]', 'sosyometri');
  await p.fill('textarea[name=liste]', '101 Ayşe Yılmaz\n103 Cem Su');
  assert.equal(await p.locator('#rhbSosyogram circle[data-i]').count(), 2, 'two students draw a sociogram');
  await p.fill('textarea[name=liste]', '101 Ayşe Yılmaz');
  assert.equal(await p.locator('#rhbSosyogram').count(), 0, 'one student draws none');
  assert.equal(await p.evaluate(() => window.__xss), undefined);
  assert.deepEqual(h.errors, []);
});

test('risk map on a class list: areas ticked, the report, kept across a reload', async () => {
  const p = h.page;
  await temiz();
  await ac('Risk Haritası', 'rhb_risk');
  await p.selectOption('#rhbSinifSec', '7-B');
  await adim('Risk haritası');
  assert.equal(await p.locator('#rhbRisk thead th[title="Okulu bırakma riski"]').textContent(), '10');
  await p.check('input[aria-label="Cem Su Devamsızlık"]');
  await p.check('input[aria-label="Cem Su Ekonomik güçlük"]');
  await p.check('input[aria-label="Deniz Ak Sosyal yalnızlık"]');
  await p.fill('input[aria-label="Cem Su planlanan çalışma"]', 'Veli ile görüşülecek');
  const doc = await onizleme();
  for (const s of ['7-B SINIFI RİSK HARİTASI', 'C.S. (103) 2 Devamsızlık, Ekonomik güçlük Veli ile görüşülecek', 'Devamsızlık 1 C.S. (103)', 'tanı değildir']) {
    assert.ok(doc.includes(s), s);
  }
  await indir('#bWord', 'Sınıf_Risk_Haritası_13.01.2027.docx', '7-B SINIFI RİSK HARİTASI');
  await yenile();
  await ac('Risk Haritası', 'rhb_risk');
  assert.ok((await onizleme()).includes('C.S. (103) 2 Devamsızlık, Ekonomik güçlük'));
  assert.deepEqual((await kayit('tala_rehber_kayit')).map((r) => r.id), ['rhb_risk']);
  assert.deepEqual(h.errors, []);
});

test('the other guidance documents as Word files', async () => {
  const p = h.page;
  await temiz();
  const belgeler = [
    ['rehber_veli_gorusme', 'VELİ GÖRÜŞME FORMU'], ['rehber_ev_ziyareti', 'EV ZİYARETİ FORMU'], ['rehber_aile_bilgi', 'AİLE BİLGİ FORMU'],
    ['rehber_gozlem', 'ÖĞRENCİ GÖZLEM FORMU'], ['rehber_rpd_yonlendirme', 'REHBERLİK SERVİSİNE YÖNLENDİRME FORMU'],
    ['rhb_bireysel', 'BİREYSEL GÖRÜŞME KAYIT FORMU'], ['sinif_rehberlik', '7/B SINIFI REHBERLİK YILLIK PLANI'],
  ];
  for (const [id, baslik] of belgeler) {
    const b64 = await p.evaluate((i) => {
      const u8 = TALA.toDocx(TALA.build(i, P, TALA.defaults(TALA.get(i))));
      let s = '';
      for (const x of u8) s += String.fromCharCode(x);
      return btoa(s);
    }, id);
    const yol = path.join(tmp, id + '.docx');
    fs.writeFileSync(yol, Buffer.from(b64, 'base64'));
    dosyalar.push([yol, baslik]);
  }
});

test('LibreOffice opens every document and shows its title', () => {
  assert.ok(dosyalar.length >= 12, 'the earlier tests made their files');
  const lo = `-env:UserInstallation=file://${path.join(tmp, 'lo')}`;
  calistir('libreoffice', [lo, '--headless', '--convert-to', 'pdf', '--outdir', path.join(tmp, 'pdf'), ...dosyalar.map((d) => d[0])]);
  for (const [yol, baslik] of dosyalar) {
    const pdf = path.join(tmp, 'pdf', path.basename(yol).replace(/\.[a-z]+$/, '.pdf'));
    const metin = calistir('pdftotext', ['-layout', pdf, '-']).replace(/\s+/g, ' ');
    assert.ok(metin.includes(baslik), `${path.basename(yol)}: ${baslik}`);
  }
});
