// Account synchronisation between two devices (two browser profiles) through a local stand-in of
// the account service.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser, startBrowser } from '../lib/browser.mjs';
import { stubServis, hesapServisi } from '../lib/stub-servis.mjs';

const hesap = hesapServisi();
let stub;
let cihazB;
const h = useBrowser({ setup: async () => { cihazB = await startBrowser(); } });
before(async () => { stub = await stubServis({ ...hesap.yanitlar }); });
after(async () => { await cihazB?.close(); await stub?.kapat(); });

const SIFRE = 'gizli-sifre-1';
const api = () => stub.gercek().filter((i) => i.yol.startsWith('/api/'));

// A page of the app on a device whose store holds only the given keys; the browser counts as online.
async function ac(page, app, kayitlar = {}, { saat = false } = {}) {
  await page.addInitScript((veri) => {
    window.SERVIS_AYAR = { veri, oneri: veri };
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => true });
  }, stub.url);
  await page.goto(`${h.url}${app}/gizlilik.html`);
  await page.evaluate((k) => { localStorage.clear(); for (const [a, v] of Object.entries(k)) localStorage.setItem(a, v); }, kayitlar);
  if (saat) await page.clock.install();
  await page.goto(`${h.url}${app}/`);
  await page.waitForSelector('#work h2');
  await page.waitForFunction(() => /^☁ /.test(document.getElementById('bHesap')?.textContent || ''));
  return page;
}
async function cihaz2() { return cihazB.context.newPage(); }

const ekranAc = (page) => page.click('#bHesap');
const durum = (page) => page.locator('.hs-durum').textContent();
const deger = (page, k) => page.evaluate((a) => localStorage.getItem(a), k);
// A pass started by hand; resolves once it has ended (no reload expected).
const esitle = (page) => page.evaluate(() => HS.sync());
// Runs f and waits for the page to load again.
async function yenilenir(page, f) {
  await Promise.all([page.waitForEvent('load'), f()]);
  await page.waitForSelector('#work h2');
}

async function girisYap(page, email, yeni, { yenilenirMi = false } = {}) {
  await ekranAc(page);
  await page.fill('.hs-ekran input[type=email]', email);
  await page.fill('.hs-ekran input[type=password]', SIFRE);
  const bas = () => page.click(`.hs-ekran button:text-is("${yeni ? 'Hesap oluştur' : 'Giriş yap'}")`);
  if (yenilenirMi) await yenilenir(page, bas);
  else {
    await bas();
    await page.waitForFunction(() => /^Son eşitleme: /.test(document.querySelector('.hs-durum')?.textContent || ''));
  }
}

test('without an account nothing reaches the service and the header says so', async () => {
  stub.sifirla();
  const page = await ac(h.page, 'tala', { tala_profil_v1: '{"ad":"Ayşe"}' }, { saat: true });
  await page.clock.runFor(125000);
  await page.evaluate(() => localStorage.setItem('tala_profil_v1', '{"ad":"Ayşe Kaya"}'));
  await page.clock.runFor(5000);
  assert.equal(await page.textContent('#bHesap'), '☁ Hesapsız (yalnız bu cihaz)');
  await ekranAc(page);
  assert.deepEqual(await page.locator('.hs-ekran input').evaluateAll((l) => l.map((i) => i.placeholder)), ['E-posta', 'Şifre (en az 8 karakter)']);
  assert.match(await page.locator('.hs-ekran').textContent(), /Hakkında: Kivra/);
  assert.deepEqual(api(), []);
  assert.deepEqual(h.errors, []);
});

test('two devices: a newer service copy replaces local data at sign-in, removals travel, equal times do not reload', async () => {
  stub.sifirla();
  const A = await ac(h.page, 'tala', { tala_profil_v1: '{"ad":"A"}', tala_sil: 'x' });
  await girisYap(A, 'iki@ornek.test', true);
  assert.equal(await A.textContent('#bHesap'), '☁ iki@ornek.test');
  const ilk = api().find((i) => i.yol === '/api/sync');
  assert.deepEqual(ilk.json.changes.map((c) => [c.k, c.t]), [['tala_profil_v1', 1], ['tala_sil', 1]], 'local data goes with time 1');
  await A.evaluate(() => localStorage.setItem('tala_profil_v1', '{"ad":"A yeni"}'));
  assert.equal(await esitle(A), true);

  const B = await ac(await cihaz2(), 'tala', { tala_profil_v1: '{"ad":"B"}', tala_sil: 'x' });
  await girisYap(B, 'iki@ornek.test', false, { yenilenirMi: true });
  assert.equal(await deger(B, 'tala_profil_v1'), '{"ad":"A yeni"}');
  assert.equal(await B.textContent('#bHesap'), '☁ iki@ornek.test');
  // B's own old copy went up with time 1 and loses on A.
  assert.equal(await esitle(A), true);
  assert.equal(await deger(A, 'tala_profil_v1'), '{"ad":"A yeni"}');

  await A.evaluate(() => localStorage.removeItem('tala_sil'));
  assert.equal(await esitle(A), true);
  await yenilenir(B, () => B.evaluate(() => { HS.sync(); }));
  assert.equal(await deger(B, 'tala_sil'), null);

  // The same time as the local one: ignored, no reload.
  const t = await B.evaluate(() => JSON.parse(localStorage.getItem('hs_meta_tala')).tala_profil_v1);
  hesap.ekle('iki@ornek.test', 'tala', { k: 'tala_profil_v1', v: '{"ad":"eşit"}', t });
  await B.evaluate(() => { window.__ayni = 1; });
  assert.equal(await esitle(B), true);
  assert.equal(await B.evaluate(() => window.__ayni), 1);
  assert.equal(await deger(B, 'tala_profil_v1'), '{"ad":"A yeni"}');
  await B.close();
  assert.deepEqual(h.errors, []);
});

test('"Oturum" signs out keeping the data, another error keeps the account; a hung request ends', async () => {
  stub.sifirla();
  const page = await ac(h.page, 'tala', { tala_profil_v1: '{"ad":"C"}' }, { saat: true });
  await girisYap(page, 'oturum@ornek.test', true);
  const asil = hesap.yanitlar['/api/sync'];
  try {
    stub.yanit('/api/sync', { durum: 503, govde: { error: 'Bakım çalışması var.' } });
    await page.click('.hs-ekran button:text-is("Şimdi eşitle")');
    await page.waitForFunction(() => document.querySelector('.hs-durum').textContent === 'Eşitleme hatası: Bakım çalışması var.');
    assert.notEqual(await deger(page, 'hs_acct'), null);

    stub.yanit('/api/sync', { asili: true });
    await page.click('.hs-ekran button:text-is("Şimdi eşitle")');
    assert.equal(await durum(page), 'Eşitleniyor…');
    await page.clock.runFor(61000);
    await page.waitForFunction(() => document.querySelector('.hs-durum').textContent === 'Eşitleme hatası: Hizmet yanıt vermedi.');

    stub.yanit('/api/sync', { durum: 401, govde: { error: 'Oturum geçersiz.' } });
    assert.equal(await esitle(page), false, 'the running flag was cleared by the time-out');
    assert.equal(await deger(page, 'hs_acct'), null);
    assert.equal(await deger(page, 'tala_profil_v1'), '{"ad":"C"}');
    assert.equal(await page.textContent('#bHesap'), '☁ Hesapsız (yalnız bu cihaz)');
    assert.equal(await durum(page), 'Eşitleme hatası: Oturum geçersiz.');
  } finally {
    stub.yanit('/api/sync', asil);
  }
});

test('"Hesabı sil": a second press within 3 seconds deletes, after 3 seconds only the caption changes', async () => {
  stub.sifirla();
  const page = await ac(h.page, 'tala', {}, { saat: true });
  await girisYap(page, 'sil@ornek.test', true);
  const sil = () => page.locator('.hs-ekran button.tehlike');
  await sil().click();
  assert.equal(await sil().textContent(), 'Sunucudaki tüm verileriniz silinsin mi? Tekrar basın');
  await page.clock.runFor(3100);
  assert.equal(await sil().textContent(), 'Hesabı sil');
  await sil().click();
  await page.clock.runFor(3100);
  await sil().click();
  assert.equal(stub.gercek('/api/delete-account').length, 0);
  await page.clock.runFor(1500);
  await sil().click();
  await page.waitForFunction(() => document.querySelector('.hs-durum').textContent === 'Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.');
  assert.equal(stub.gercek('/api/delete-account').length, 1);
  assert.equal(hesap.hesaplar.has('sil@ornek.test'), false);
  assert.equal(await deger(page, 'hs_acct'), null);
});

test('panel: only the record travels; a change arriving while typing reloads after the field is left', async () => {
  stub.sifirla();
  const A = await ac(h.page, 'vemo', { vemo_v1: '{"okulAdi":"İlk Lise"}' });
  await girisYap(A, 'panel@ornek.test', true);
  await A.evaluate(() => {
    localStorage.setItem('pd_ogretmenler', '[{"ad":"Ali"}]');
    localStorage.setItem('nb_durum', '{"x":1}');
    localStorage.setItem('vemo_ek20_formlar', '{}');
  });
  await esitle(A);
  const kayit = JSON.parse(await deger(A, 'vemo_v1'));
  kayit.okulAdi = 'Deneme Lisesi';
  await A.evaluate((s) => localStorage.setItem('vemo_v1', s), JSON.stringify(kayit));
  await esitle(A);
  const gonderilen = stub.gercek('/api/sync').flatMap((i) => i.json.changes.map((c) => c.k));
  assert.ok(gonderilen.includes('vemo_v1'));
  assert.deepEqual([...new Set(gonderilen)], ['vemo_v1']);

  const B = await ac(await cihaz2(), 'vemo');
  await girisYap(B, 'panel@ornek.test', false, { yenilenirMi: true });
  assert.equal(JSON.parse(await deger(B, 'vemo_v1')).okulAdi, 'Deneme Lisesi');

  kayit.okulAdi = 'Yeni Ad Lisesi';
  await A.evaluate((s) => localStorage.setItem('vemo_v1', s), JSON.stringify(kayit));
  await esitle(A);
  await B.focus('#ben');
  await B.evaluate(() => { window.__yaziyor = document.activeElement.id; });
  await esitle(B);
  assert.equal(await B.evaluate(() => window.__yaziyor), 'ben', 'no reload while the field has the focus');
  assert.equal(JSON.parse(await deger(B, 'vemo_v1')).okulAdi, 'Yeni Ad Lisesi');
  await yenilenir(B, () => B.evaluate(() => document.activeElement.blur()));
  await B.close();
  assert.deepEqual(h.errors, []);
});

test('mends: untracked keys from the service are ignored, same-value writes are not sent, the token never shows', async () => {
  stub.sifirla();
  const page = await ac(h.page, 'tala', { tala_profil_v1: '{"ad":"D"}', pd_gemini_anahtar: 'yerel' });
  await girisYap(page, 'mend@ornek.test', true);
  const token = JSON.parse(await deger(page, 'hs_acct')).token;
  const ileri = Date.now() + 1e9;
  for (const [k, v] of [['meb_data', '{"yil":"uzak"}'], ['hs_acct', '{"email":"x","token":"baska"}'], ['pd_gemini_anahtar', 'k'],
    ['vemo_v1', '{}'], ['tala_open', '{}'], ['tala_ek20yd_once', '{}']]) hesap.ekle('mend@ornek.test', 'tala', { k, v, t: ileri });
  await page.evaluate(() => { window.__yok = 1; });
  await esitle(page);
  assert.equal(await page.evaluate(() => window.__yok), 1, 'nothing applied, no reload');
  assert.deepEqual(await page.evaluate(() => ['meb_data', 'pd_gemini_anahtar', 'vemo_v1', 'tala_open', 'tala_ek20yd_once'].map((k) => localStorage.getItem(k))),
    [null, 'yerel', null, null, null]);
  assert.equal(JSON.parse(await deger(page, 'hs_acct')).token, token);

  stub.sifirla();
  await page.evaluate(() => localStorage.setItem('tala_profil_v1', localStorage.getItem('tala_profil_v1')));
  await page.evaluate(() => localStorage.setItem('tala_ek20yd_once', '{"veri":{}}'));
  await esitle(page);
  assert.deepEqual(stub.gercek('/api/sync').map((i) => i.json.changes), [[]]);

  const sayfa = await page.evaluate(() => document.documentElement.outerHTML + document.body.innerText);
  assert.equal(sayfa.includes(token), false);
  assert.ok(stub.gercek('/api/sync').every((i) => i.headers.authorization === `Bearer ${token}` && !i.govde.includes(token)));
});
