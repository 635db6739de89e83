// Device-to-device backup: file export and import in both apps, merge, replace and undo, a full
// store, and the QR codes read back through a camera stream fed from a canvas.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { useBrowser, startBrowser } from '../lib/browser.mjs';

let cihazB;
const h = useBrowser({ setup: async () => { cihazB = await startBrowser(); } });
after(async () => { await cihazB?.close(); });

// The store holds only the given keys (values that are not text stored as JSON).
async function ac(page, app, kayitlar = {}) {
  await page.goto(`${h.url}${app}/gizlilik.html`);
  await page.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, kayitlar);
  await page.goto(`${h.url}${app}/`);
  await page.waitForSelector('#work h2');
  await ekran(page, app);
  return page;
}
async function ekran(page, app) {
  if (app === 'tala') await page.click('#ek20YdAc');
  else await page.evaluate(() => go('ek20yedek'));
  await page.waitForSelector('.eky h2');
}
// The stored keys and values; the change times of the account module move with every write.
const depo = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort()
  .filter((k) => !k.startsWith('hs_meta_')).map((k) => [k, localStorage.getItem(k)])));
const alan = (page) => page.locator('.eky-on').textContent();
async function disaAktar(page) {
  const [d] = await Promise.all([page.waitForEvent('download'), page.click('button:text-is("⬇ Dosyaya aktar / paylaş")')]);
  return { ad: d.suggestedFilename(), metin: fs.readFileSync(await d.path(), 'utf8') };
}
async function dosyaVer(page, ad, nesne) {
  await page.setInputFiles('.eky-dosya', { name: ad, mimeType: 'application/json', buffer: Buffer.from(typeof nesne === 'string' ? nesne : JSON.stringify(nesne)) });
}
async function yenilenir(page, f) {
  await Promise.all([page.waitForEvent('load'), f()]);
  await page.waitForSelector('#work h2');
}
function bugun() {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

test('export leaves out credentials and the other app; the panel refuses a teacher backup and a newer version', async () => {
  const page = await ac(h.page, 'tala', {
    tala_profil_v1: { ad: 'Ayşe' }, pd_ogretmenler: [{ ad: 'Ali' }], vemo_v1: { okul: 'X' },
    hs_acct: { email: 'a@ornek.test', token: 'GIZLI-TOKEN', pushed: {} }, hs_meta_tala: { tala_profil_v1: 5 }, hs_last_tala: '9',
    pd_gemini_anahtar: 'GEMINI-ANAHTAR', vemo_ek20yd_once: '{}',
  });
  // A share sheet that fails falls back to a download.
  await page.evaluate(() => {
    navigator.canShare = () => true;
    navigator.share = (v) => { window.__paylas = v.title; return Promise.reject(new Error('iptal')); };
  });
  const f = await disaAktar(page);
  assert.equal(f.ad, `kivra-yedek-${bugun()}.json`);
  assert.equal(await page.evaluate(() => window.__paylas), 'Perdix yedeği');
  const o = JSON.parse(f.metin);
  assert.deepEqual([o.tur, o.uyg, o.sema], ['perdix-yedek', 'tala', 1]);
  assert.ok(o.veri.tala_profil_v1 && o.veri.pd_ogretmenler);
  for (const s of ['GIZLI-TOKEN', 'GEMINI-ANAHTAR', 'hs_acct', 'hs_meta_', 'hs_last_', 'vemo', '_ek20yd_']) assert.equal(f.metin.includes(s), false, s);

  const panel = await ac(await h.browser.context.newPage(), 'vemo', { vemo_v1: { okul: 'P' } });
  assert.ok(await panel.evaluate(() => NAV.find((g) => g.t === 'Eğitim-öğretim').m.some((m) => m[0] === 'ek20yedek')));
  await dosyaVer(panel, f.ad, f.metin);
  await panel.waitForSelector('.eky-on .err');
  assert.equal(await alan(panel), 'Bu yedek Kivra uygulamasına ait; Dorak uygulamasına içe alınamaz.');
  await dosyaVer(panel, 'x.json', { tur: 'perdix-yedek', uyg: 'vemo', sema: 2, tarih: '', veri: {} });
  await panel.waitForFunction(() => /şema 2/.test(document.querySelector('.eky-on').textContent));
  assert.equal(await alan(panel), 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.');
  await dosyaVer(panel, 'x.json', '{bozuk');
  await panel.waitForFunction(() => /^Okunamadı: /.test(document.querySelector('.eky-on').textContent));
  const p = await ac(panel, 'vemo', { vemo_v1: { okul: 'P' } });
  const d = await disaAktar(p);
  assert.equal(d.ad, `dorak-yedek-${bugun()}.json`);
  await panel.close();
  assert.deepEqual(h.errors, []);
});

test('merge appends what is missing, replace keeps the other app, undo restores exactly', async () => {
  const yerel = {
    vemo_v1: { okul: 'Yerel Lise', myler: [] }, pd_ogretmenler: [{ ad: 'Ali' }], vemo_yalniz: 'bende',
    tala_profil_v1: { ad: 'Öğretmen' }, hs_acct: { email: 'a@ornek.test', token: 't', pushed: {} },
  };
  const yedek = { tur: 'perdix-yedek', uyg: 'vemo', sema: 1, tarih: '2026-12-01T09:30:00.000Z', veri: {
    vemo_v1: JSON.stringify({ okul: 'Yedek Lise', gorev: [{ ad: 'G' }] }), pd_ogretmenler: JSON.stringify([{ ad: 'Ali' }, { ad: 'Veli' }]),
    pd_yeni: '"yeni"', tala_profil_v1: '{"ad":"başka"}', hs_acct: '{"token":"kotu"}', pd_gemini_anahtar: 'k', sayi: 5,
  } };
  const page = await ac(h.page, 'vemo', yerel);
  const once = await depo(page);
  await dosyaVer(page, 'dorak-yedek.json', yedek);
  await page.waitForSelector('.eky-ozet');
  assert.equal(await page.textContent('.eky-ozet'),
    'Yedek: 2026-12-01 09:30 · şema 1 · 7 kayıt grubu (vemo_v1, pd_ogretmenler, pd_yeni, tala_profil_v1, hs_acct, pd_gemini_anahtar, sayi)');
  await yenilenir(page, () => page.click('button:text-is("Birleştir (mevcutlar korunur)")'));
  let s = await depo(page);
  assert.deepEqual(JSON.parse(s.pd_ogretmenler), [{ ad: 'Ali' }, { ad: 'Veli' }]);
  const kayit = JSON.parse(s.vemo_v1);
  assert.equal(kayit.okul, 'Yerel Lise');
  assert.deepEqual(kayit.gorev, [{ ad: 'G' }]);
  assert.equal(s.pd_yeni, '"yeni"');
  assert.deepEqual([s.tala_profil_v1, s.hs_acct, s.pd_gemini_anahtar, s.sayi], [once.tala_profil_v1, once.hs_acct, undefined, undefined]);
  assert.ok(s.vemo_ek20yd_once, 'a snapshot was taken');
  const { vemo_ek20yd_once: _a, ...birlesik } = s;

  await ekran(page, 'vemo');
  await dosyaVer(page, 'dorak-yedek.json', yedek);
  await page.waitForSelector('.eky-ozet');
  const sorular = [];
  page.once('dialog', (d) => { sorular.push(d.message()); d.accept(); });
  await yenilenir(page, () => page.click('button:text-is("Tümünü değiştir")'));
  assert.deepEqual(sorular, ['Bu cihazdaki veriler yedekle değiştirilsin mi? (Önce otomatik yedek alınır.)']);
  const degismis = await depo(page);
  assert.equal(degismis.vemo_yalniz, undefined);
  assert.equal(degismis.vemo_v1, yedek.veri.vemo_v1);
  assert.equal(degismis.tala_profil_v1, once.tala_profil_v1);
  assert.equal(degismis.hs_acct, once.hs_acct);

  // Undo returns exactly to the state before the last import.
  await ekran(page, 'vemo');
  await page.click('button:text-is("↶ Son içe almayı geri al")');
  assert.equal(await alan(page), 'İçe alma geri alındı. Sayfa yenileniyor…');
  await page.waitForEvent('load');
  await page.waitForSelector('#work h2');
  assert.deepEqual(await depo(page), birlesik);
  await ekran(page, 'vemo');
  await page.click('button:text-is("↶ Son içe almayı geri al")');
  assert.equal(await alan(page), 'Geri alınacak içe alma yok.');
  await page.waitForEvent('load');
  assert.deepEqual(h.errors, []);
});

test('a full store: a snapshot that cannot be stored stops the import, failed keys are counted', async () => {
  const page = await ac(h.page, 'vemo', { vemo_v1: { okul: 'P' }, pd_a: '["x"]' });
  // The store refuses the keys named here, as a full one would.
  await page.evaluate(() => {
    const asil = Storage.prototype.setItem;
    window.__ret = /_ek20yd_/;
    Storage.prototype.setItem = function (k, v) {
      if (window.__ret.test(String(k))) throw new DOMException('dolu', 'QuotaExceededError');
      return asil.call(this, k, v);
    };
  });
  const yedek = { tur: 'perdix-yedek', uyg: 'vemo', sema: 1, tarih: '2026-12-01T09:30', veri: { pd_a: '["y"]', dolu_1: 'a', dolu_2: 'b', pd_b: '1' } };
  const once = await depo(page);
  await dosyaVer(page, 'y.json', yedek);
  await page.click('button:text-is("Birleştir (mevcutlar korunur)")');
  assert.equal(await alan(page), 'Otomatik yedek alınamadı; içe alma yapılmadı.');
  assert.deepEqual(await depo(page), once);

  await page.evaluate(() => { window.__ret = /^dolu_/; window.__kalmadi = 1; });
  await dosyaVer(page, 'y.json', yedek);
  await page.click('button:text-is("Birleştir (mevcutlar korunur)")');
  assert.match(await alan(page), /^2 kayıt grubu yazılamadı \(tarayıcı depolaması dolu olabilir\)\. /);
  const s = await depo(page);
  assert.deepEqual([s.pd_a, s.pd_b, s.dolu_1], ['["x","y"]', '1', undefined]);
  assert.equal(await page.evaluate(() => window.__kalmadi), 1, 'no reload over a partial import');
});

// A camera whose picture is a canvas showing, in turn, the images listed in window.__kareler.
function kamera() {
  navigator.mediaDevices.getUserMedia = async (istek) => {
    window.__istek = istek;
    const cv = document.createElement('canvas');
    cv.width = 640; cv.height = 640;
    const cx = cv.getContext('2d');
    cx.imageSmoothingEnabled = false;
    const resim = (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
    let sira = 0;
    const ciz = async () => {
      const l = window.__kareler || [];
      cx.fillStyle = '#fff';
      cx.fillRect(0, 0, 640, 640);
      if (l.length) cx.drawImage(await resim(l[sira++ % l.length]), 20, 20, 600, 600);
    };
    await ciz();
    setInterval(ciz, 300);
    const akis = cv.captureStream(15);
    window.__akis = akis;
    return akis;
  };
}

test('QR codes: 5000 base64 characters make 5 codes, read in any order from the camera, an older code ignored', async () => {
  const A = await ac(h.page, 'tala', { tala_profil_v1: { ad: 'Ayşe Kaya' }, meb_data: '{"yil":"x"}', hs_acct: '{"token":"t"}' });
  // Pads the store so that the QR payload is about 5000 base64 characters.
  const uzunluk = await A.evaluate(() => {
    const b64 = () => EKY.b64(JSON.stringify(EKY.yedek(Object.keys(localStorage), (k) => localStorage.getItem(k), 'tala', new Date().toISOString(), true))).length;
    localStorage.setItem('tala_not', '');
    localStorage.setItem('tala_not', 'ç'.repeat(Math.floor((5000 - b64()) * 3 / 8)));
    return b64();
  });
  assert.ok(uzunluk > 4800 && uzunluk <= 5000, String(uzunluk));
  await A.click('button:text-is("▦ QR kod(lar) göster")');
  await A.waitForSelector('.eky-qr figure');
  const kodlar = await A.$$eval('.eky-qr figure', (l) => l.map((f) => ({ src: f.querySelector('img').src, yazi: f.querySelector('figcaption').textContent })));
  assert.deepEqual(kodlar.map((k) => k.yazi), ['1 / 5', '2 / 5', '3 / 5', '4 / 5', '5 / 5']);
  assert.match(await alan(A), /^5 QR kod hazır\. .*Önbellekler/);
  // An older export of the same app, drawn the same way.
  const eski = await A.evaluate(() => {
    const p = EKY.qrParcalar({ tur: 'perdix-yedek', uyg: 'tala', sema: 1, tarih: '', veri: { tala_eski: 'e' } }, 'tala', Date.now() - 86400000);
    const q = qrcode(0, 'L');
    q.addData(p[0]);
    q.make();
    return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(q.createSvgTag(3, 8));
  });
  const gonderilen = await depo(A);

  const B = await cihazB.context.newPage();
  await B.addInitScript(kamera);
  await ac(B, 'tala', { tala_profil_v1: { ad: 'Başka' } });
  await B.evaluate((src) => { window.__kareler = [src]; }, kodlar[2].src);
  await B.click('button:text-is("📷 QR tara")');
  await B.waitForFunction(() => document.querySelector('.eky-on').textContent.includes('1 / 5 QR okundu. Eksik: 1, 2, 4, 5'));
  assert.equal(await B.evaluate(() => window.__istek.video.facingMode.ideal), 'environment');
  await B.click('button:text-is("Durdur")');
  await B.waitForFunction(() => !document.querySelector('.eky-kamera') && window.__akis.getTracks().every((t) => t.readyState === 'ended'));

  await B.evaluate(([k, e]) => { window.__kareler = [k[3], e, k[0], k[4], k[1], k[2]]; }, [kodlar.map((k) => k.src), eski]);
  await B.click('button:text-is("📷 QR tara")');
  await B.waitForSelector('.eky-ozet', { timeout: 60000 });
  assert.match(await B.textContent('.eky-ozet'), / · şema 1 · \d+ kayıt grubu \(.*tala_not/);
  B.once('dialog', (d) => d.accept());
  await yenilenir(B, () => B.click('button:text-is("Tümünü değiştir")'));
  const s = await depo(B);
  assert.equal(s.tala_not, gonderilen.tala_not);
  assert.equal(s.tala_profil_v1, gonderilen.tala_profil_v1);
  assert.equal(s.tala_eski, undefined);
  assert.equal(s.hs_acct, undefined);
  await B.close();
  assert.deepEqual(h.errors, []);
});
