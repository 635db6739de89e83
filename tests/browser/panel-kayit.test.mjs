// The vice-principal's start page against the launcher: backup and restore (with a stand-in store of
// the own documents' sample files), a damaged stored record, a full storage and a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useBrowser } from '../lib/browser.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const h = useBrowser({ acceptDownloads: true });
const EN_ESKI = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/fixtures/panel/en-eski.json'), 'utf8'));
const b64 = (s) => Buffer.from(s).toString('base64');
const PDF = { ad: 'Nöbet çizelgesi.pdf', tur: 'application/pdf', veri: b64('%PDF-1.4 örnek') };
const PNG = { ad: 'imza.png', tur: 'image/png', veri: b64('\x89PNG örnek') };

// Stand-in for the own documents' sample-file store: files kept in the page as Base64.
function ozYedek(dosyalar) {
  window.__oz = dosyalar || {};
  window.__ozYazilan = [];
  window.OZ = {
    dosyalar: () => Promise.resolve(JSON.parse(JSON.stringify(window.__oz))),
    dosyaYaz: (id, blob, ad, tur) => new Promise((ok) => {
      const r = new FileReader();
      r.onload = () => { window.__oz[id] = { ad, tur, veri: String(r.result).split(',')[1] || '' }; window.__ozYazilan.push(id); ok(); };
      r.readAsDataURL(blob);
    }),
  };
}

async function ac(kayitlar = {}, { oz = null } = {}) {
  const p = h.page;
  await p.goto(h.url + 'vemo/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, kayitlar);
  await p.goto(h.url + 'vemo/');
  await p.waitForSelector('#work h2');
  // The stand-in takes the own documents' place once the page has set up its own module.
  if (oz) await p.evaluate(ozYedek, oz);
}
const kayitli = () => h.page.evaluate(() => localStorage.getItem('vemo_v1'));
const bellek = () => h.page.evaluate(() => JSON.stringify(D));
const mesaj = async () => {
  const m = h.page.locator('#msg');
  return [await m.textContent(), await m.getAttribute('class')];
};
async function yukle(icerik, ad = 'yedek.json') {
  await h.page.evaluate(() => { const m = document.querySelector('#msg'); if (m) m.textContent = ''; });
  await h.page.setInputFiles('#yedekDosya', { name: ad, mimeType: 'application/json', buffer: Buffer.from(icerik) });
  await h.page.waitForFunction(() => {
    const m = document.querySelector('#msg');
    return m && !m.hidden && m.textContent;
  });
  assert.equal(await h.page.inputValue('#yedekDosya'), '', 'the input is cleared for the same file again');
}
const yedekMetni = (veri, dosyalar) => JSON.stringify({ uygulama: 'dorak-paneli', surum: '1.12.8', tarih: '2027-01-10T09:00:00.000Z', veri, ...(dosyalar ? { dosyalar } : {}) }, null, 1);

test('restoring the oldest layout with files: record upgraded and saved, valid files written, the others counted', async () => {
  const p = h.page;
  await ac({}, { oz: {} });
  assert.equal(await p.locator('header h1').textContent(), 'Dorak Paneli v1.12.8');
  const veri = { ...EN_ESKI, ogrenci: [{ no: '12', ad: 'Deniz Yılmaz', sinif: '9/A', tel: '' }], myler: [{ id: 'm1', ad: 'Elif Şahin', unvan: '', alanlar: ['nobet'] }], ben: 'm1' };
  await yukle(yedekMetni(veri, { f1: PDF, f2: PNG, f3: { ad: 'betik.exe', tur: '', veri: b64('MZ') }, f4: { ad: 'x.pdf', tur: 'application/pdf', veri: '%%' } }));
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi. Yedekteki 2 dosya geçersiz olduğu için alınmadı.', 'msg err']);
  assert.deepEqual(await p.evaluate(() => window.__oz), { f1: PDF, f2: PNG });

  const d = JSON.parse(await kayitli());
  assert.equal(await bellek(), await kayitli());
  assert.deepEqual(d.ogretmen.map((t) => t.ad), ['Ali Veli', 'Ayşe Kaya', 'Mehmet Öz']);
  assert.deepEqual(d.kurul.ogk.uy, ['Hasan Demir - Başkan', 'Elif Şahin - Üye', 'Ali Veli - Üye']);
  assert.equal(d.gorev.length, 93);
  assert.equal(Object.keys(d.cl).length, 13);
  assert.equal(await p.locator('#work h2').textContent(), 'Gösterge paneli');
  assert.equal(await p.inputValue('#ben'), 'm1');
  assert.deepEqual(await p.locator('#ben option').allTextContents(), ['Tümü', 'Elif Şahin']);
  assert.deepEqual(await p.locator('#dl-ogrenci option').evaluateAll((o) => o.map((x) => x.value)), ['12 Deniz Yılmaz (9/A)']);
  assert.deepEqual(await p.locator('#dl-ogretmen option').evaluateAll((o) => o.map((x) => x.value)), ['Ali Veli', 'Ayşe Kaya', 'Mehmet Öz']);

  // Kept across a reload.
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.equal(await bellek(), JSON.stringify(d));
  assert.deepEqual(h.errors, []);
});

test('files the store refuses, or that no own-documents module takes, are reported; the record is restored', async () => {
  const p = h.page;
  await ac({}, { oz: {} });
  await p.evaluate(() => {
    const yaz = OZ.dosyaYaz;
    OZ.dosyaYaz = (id, ...r) => (id === 'f2' ? Promise.reject(new Error('QuotaExceededError')) : yaz(id, ...r));
  });
  await yukle(yedekMetni({ profil: { okul: 'Cumhuriyet Ortaokulu' } }, { f1: PDF, f2: PNG }));
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi. 1 örnek dosya kaydedilemedi.', 'msg err']);
  assert.deepEqual(await p.evaluate(() => window.__oz), { f1: PDF });
  assert.equal(JSON.parse(await kayitli()).profil.okul, 'Cumhuriyet Ortaokulu');

  // A page without the own-documents module.
  await p.evaluate(() => { window.OZ = undefined; });
  await yukle(yedekMetni({ profil: { okul: 'Gazi İlkokulu' } }, { f1: PDF }));
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi. 1 örnek dosya kaydedilemedi.', 'msg err']);
  assert.equal(JSON.parse(await kayitli()).profil.okul, 'Gazi İlkokulu');
  assert.deepEqual(h.errors, []);
});

test('a backup without files and a bare record restore the record only', async () => {
  const p = h.page;
  await ac({}, { oz: {} });
  await yukle(yedekMetni({ profil: { okul: 'Cumhuriyet Ortaokulu' }, ogretmen: [{ ad: 'Zeynep Ak', brans: 'Türkçe', statu: 'Kadrolu', tel: '' }] }));
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi.', 'msg']);
  assert.equal(JSON.parse(await kayitli()).profil.okul, 'Cumhuriyet Ortaokulu');
  assert.deepEqual(await p.locator('#dl-ogretmen option').evaluateAll((o) => o.map((x) => [x.value, x.label])), [['Zeynep Ak', 'Türkçe']]);

  await yukle(JSON.stringify({ profil: { okul: 'Gazi İlkokulu' }, ogr: ['Can Er'] }), 'kayit.json');
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi.', 'msg']);
  const d = JSON.parse(await kayitli());
  assert.deepEqual([d.profil.okul, d.ogr, d.ogretmen.length, d.gorev.length], ['Gazi İlkokulu', ['Can Er'], 1, 93]);
  assert.deepEqual(await p.evaluate(() => window.__ozYazilan), []);
  assert.deepEqual(h.errors, []);
});

test('a file that is no panel backup changes neither the record nor the file store', async () => {
  const p = h.page;
  const kayit = { ...EN_ESKI, profil: { ...EN_ESKI.profil, okul: 'Önceki Okul' } };
  await ac({ vemo_v1: kayit }, { oz: { f9: PNG } });
  const once = [await kayitli(), await bellek()];
  const dosyalar = { f1: PDF };
  const cases = [
    ['{"uygulama":"dorak-paneli","veri":', 'bozuk.json'],
    ['PDF değil', 'yazi.txt'],
    [yedekMetni({ ogr: ['X'] }, dosyalar), 'profilsiz.json'],
    [JSON.stringify({ uygulama: 'dorak-paneli', veri: 'metin', profil: {}, dosyalar }), 'veri-metin.json'],
    [JSON.stringify([{ profil: {} }]), 'liste.json'],
  ];
  for (const [icerik, ad] of cases) {
    await yukle(icerik, ad);
    assert.deepEqual(await mesaj(), ['Bu dosya geçerli bir panel yedeği değil.', 'msg err'], ad);
    assert.deepEqual([await kayitli(), await bellek()], once, ad);
  }
  assert.deepEqual(await p.evaluate(() => window.__oz), { f9: PNG });
  assert.deepEqual(await p.evaluate(() => window.__ozYazilan), []);
  assert.deepEqual(h.errors, []);
});

test('the downloaded backup reads back and restores to an equal record', async () => {
  const p = h.page;
  await ac({ vemo_v1: { ...EN_ESKI, ogretmen: [{ ad: 'Ali Veli', brans: 'Fizik', statu: 'Kadrolu', tel: '' }] } }, { oz: { f1: PDF } });
  const kayit = await bellek();
  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('#bYedekle')]);
  const bugun = await p.evaluate(() => { const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map((n) => String(n).padStart(2, '0')).join('-'); });
  assert.equal(indirilen.suggestedFilename(), `dorak-yedek-${bugun}.json`);
  const metin = fs.readFileSync(await indirilen.path(), 'utf8');
  assert.ok(metin.startsWith('{\n "uygulama": "dorak-paneli",\n "surum": "1.12.8",\n "tarih": "'), 'indented by one space');
  const y = JSON.parse(metin);
  assert.deepEqual(Object.keys(y), ['uygulama', 'surum', 'tarih', 'veri', 'dosyalar']);
  assert.ok(Math.abs(Date.parse(y.tarih) - Date.now()) < 60000);
  assert.deepEqual(y.dosyalar, { f1: PDF });
  assert.deepEqual(await mesaj(), ['Yedek indirildi (kendi belgelerinizin dosyaları dahil).', 'msg']);

  // On a fresh profile of this origin (storage and file store empty) the file brings everything back.
  await p.evaluate(() => { localStorage.clear(); window.__oz = {}; });
  await yukle(metin);
  assert.deepEqual(await mesaj(), ['Yedek geri yüklendi.', 'msg']);
  assert.equal(await kayitli(), kayit);
  assert.deepEqual(await p.evaluate(() => window.__oz), { f1: PDF });
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.equal(await bellek(), kayit);

  // Without the own documents on the page the backup holds no files and says so.
  const p2 = await h.browser.context.newPage();
  await p2.goto(h.url + 'vemo/');
  await p2.waitForSelector('#work h2');
  const [ikinci] = await Promise.all([p2.waitForEvent('download'), p2.click('#bYedekle')]);
  assert.deepEqual(JSON.parse(fs.readFileSync(await ikinci.path(), 'utf8')).dosyalar, {});
  assert.equal(await p2.locator('#msg').textContent(), 'Yedek indirildi.');
  await p2.close();
  assert.deepEqual(h.errors, []);
});

test('an unreadable stored record is kept aside and named in a red message; the panel opens fresh', async () => {
  const p = h.page;
  const ham = '{"profil":{"okul":"Atatürk Lisesi"},"ogr":["Ali Veli"';
  await ac({ vemo_v1: ham });
  assert.equal(await p.evaluate(() => localStorage.getItem('vemo_v1_bozuk')), ham);
  assert.equal(await kayitli(), ham);
  const uyari = p.locator('#work [role=alert]');
  assert.equal(await uyari.count(), 1);
  assert.match(await uyari.textContent(), /okunamadı.*"vemo_v1_bozuk"/);
  assert.equal(await uyari.evaluate((e) => getComputedStyle(e).color), 'rgb(185, 28, 28)');
  // A start screen without the warning (a later layer's) gets it in the status line.
  await p.evaluate(() => { window.dash = function () { const w = isAlani(); w.appendChild(h('h2', { text: 'Başka' })); }; panelBasla(); });
  assert.deepEqual([await mesaj(), await uyari.count()], [[await p.evaluate(() => panelUyari), 'msg err'], 1]);
  assert.equal(await p.evaluate(() => D.gorev.length), 93);
  // The first save writes the fresh record; the kept copy stays.
  await yukle(JSON.stringify({ profil: { okul: 'Yeni Okul' } }));
  assert.equal(JSON.parse(await kayitli()).profil.okul, 'Yeni Okul');
  assert.equal(await p.evaluate(() => localStorage.getItem('vemo_v1_bozuk')), ham);
  assert.deepEqual(h.errors, []);
});

test('a full storage: "Kaydedilemedi" in red, the stored record and the file store untouched, nothing reported as done', async () => {
  const p = h.page;
  const kayit = { ...EN_ESKI, myler: [{ id: 'm1', ad: 'Elif Şahin', unvan: '', alanlar: [] }] };
  await ac({ vemo_v1: kayit }, { oz: {} });
  const once = await kayitli();
  await p.evaluate(() => {
    let n = 1 << 21, i = 0;
    while (n >= 1) {
      try { localStorage.setItem(`dolgu${i}`, 'x'.repeat(n)); i++; } catch { n >>= 1; }
    }
  });
  await p.selectOption('#ben', 'm1');
  assert.deepEqual(await mesaj(), ['Kaydedilemedi: tarayıcının depolama alanı dolu. Kullanmadığınız kayıtları silip yeniden deneyin.', 'msg err']);
  assert.equal(await kayitli(), once);
  assert.equal(await p.evaluate(() => D.ben), 'm1', 'the change stays in memory for the next save');

  const onceBellek = await bellek();
  await yukle(yedekMetni({ profil: { okul: 'Başka Okul' }, ogr: ['X'.repeat(4000)] }, { f1: PDF }));
  assert.match((await mesaj())[0], /^Kaydedilemedi: /);
  assert.equal(await kayitli(), once);
  assert.equal(await bellek(), onceBellek, 'a restore that could not be saved leaves the record in use as it was');
  assert.deepEqual(await p.evaluate(() => window.__ozYazilan), []);
  await p.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dolgu')).forEach((k) => localStorage.removeItem(k)));
  assert.deepEqual(h.errors, []);
});
