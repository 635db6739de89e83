// Document package in the teacher's app against the launcher: the home card and "Hazırla",
// reminders kept across reloads, one notification a day, "Tüm Evraklar" modes remembered, the
// hint box and "Doldur / Öner" through a local stub of the suggestion service.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const h = useBrowser();
let stub;
before(async () => { stub = await stubServis(); });
after(async () => { await stub?.kapat(); });

const PROFIL = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '9/A' };
const HAT = [
  { id: 'a', t: '2026-10-05', ad: 'Zümre toplantısı', tip: 'kurul', on: true, tek: '' },
  { id: 'b', t: '2026-10-04', ad: 'Dört gün geçen iş', tip: 'plan', on: true, tek: '' },
  { id: 'c', t: '2026-09-21', ad: 'Nöbet günüm', tip: 'nobet', on: true, tek: 'h' },
  { id: 'd', t: '2026-10-09', ad: 'Kapalı hatırlatma', tip: 'plan', on: false, tek: '' },
];

// Opens the teacher's app on 2026-10-08 with the given keys. Notifications are granted and
// recorded in the store; `cevrimdisi` makes navigator.onLine false until window.__cevrimdisi is cleared.
async function ac(kayitlar = {}, { cevrimdisi = false, izin = 'granted' } = {}) {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-10-08T10:00:00'));
  await p.addInitScript(([oneri, kapali, izin]) => {
    window.SERVIS_AYAR = { oneri, veri: oneri };
    window.__cevrimdisi = kapali;
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => !window.__cevrimdisi });
    window.Notification = class {
      constructor(baslik, o) {
        const l = JSON.parse(localStorage.getItem('__bildirimler') || '[]');
        l.push({ baslik, govde: o && o.body });
        localStorage.setItem('__bildirimler', JSON.stringify(l));
      }
      static get permission() { return localStorage.getItem('__izin') || izin; }
      static requestPermission() { localStorage.setItem('__izin', 'granted'); return Promise.resolve('granted'); }
    };
  }, [stub.url, cevrimdisi, izin]);
  await sayfaAc(h, { tala_profil_v1: PROFIL, ...kayitlar });
}
const kayit = (k) => h.page.evaluate((a) => JSON.parse(localStorage.getItem(a)), k);
const mesaj = () => h.page.locator('#msg').textContent();
const bildirimler = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('__bildirimler') || '[]'));

test('home card: this week’s jobs with their days, "Hazırla" opens the template, recent templates follow', async () => {
  const p = h.page;
  await ac({ ev_hat_tala: HAT });
  const kart = p.locator('#work > .ev-kart');
  // Second element of the home screen proper: right after its heading (the guide box and start panel sit above).
  assert.equal(await p.locator('#work > h2 + *').getAttribute('class'), 'ev-kart');
  assert.equal(await kart.locator('h3').textContent(), 'Bu hafta yapmanız gerekenler');
  const satirlar = kart.locator('li.ev-satir');
  assert.deepEqual(await satirlar.locator('.ev-tarih').allTextContents(), ['05.10.2026 (3 gün geçti)', '12.10.2026 (4 gün)']);
  assert.deepEqual(await satirlar.locator('.ev-ad').allTextContents(), ['Zümre toplantısı', 'Nöbet günüm']);
  assert.equal(await satirlar.first().getAttribute('class'), 'ev-satir gec');
  await satirlar.first().getByRole('button', { name: 'Hazırla' }).click();
  assert.equal(await p.locator('#work h2').first().textContent(), 'Zümre Öğretmenleri Toplantı Tutanağı');
  assert.deepEqual(await kayit('ev_son'), ['zumre']);
  await p.click('#bAna');
  assert.deepEqual(await p.locator('.ev-son button').allTextContents(), ['Zümre Öğretmenleri Toplantı Tutanağı']);
  // The package's templates take the last lesson and class typed anywhere.
  await p.evaluate(() => { localStorage.setItem('ev_last', JSON.stringify({ ders: 'Matematik', sinif: '10/C' })); cagir('sel', 'ev_telafi'); });
  assert.deepEqual([await p.inputValue('input[name=ders]'), await p.inputValue('input[name=sinif]')], ['Matematik', '10/C']);
  // Nothing within 7 days: the next three within 45 days.
  await ac({ ev_hat_tala: [{ id: 'x', t: '2026-11-01', ad: 'Uzak iş', tip: 'plan', on: true, tek: '' }] });
  assert.match(await p.locator('.ev-kart').textContent(), /Önümüzdeki 7 günde hazırlanacak evrak yok\. Yaklaşan evraklar:01\.11\.2026 \(24 gün\) Uzak iş/);
  assert.deepEqual(h.errors, []);
});

test('one notification a day across a reload; older day flags are dropped; permission asked from the card', async () => {
  const p = h.page;
  await ac({ ev_hat_tala: HAT, 'ev_bildi_2026-10-01': '1' });
  await p.waitForFunction(() => localStorage.getItem('ev_bildi_2026-10-08') !== null);
  assert.deepEqual(await bildirimler(), [{ baslik: 'Bu hafta 2 iş var', govde: '05.10.2026 Zümre toplantısı\n12.10.2026 Nöbet günüm' }]);
  assert.equal(await kayit('ev_bildi_2026-10-08'), '1');
  assert.equal(await p.evaluate(() => localStorage.getItem('ev_bildi_2026-10-01')), null);
  await p.reload();
  await p.waitForTimeout(2000);
  assert.equal((await bildirimler()).length, 1);
  // "Bildirimleri yenile" tells why nothing new shows.
  await p.evaluate(() => cagir('sel', 'ev_hatir'));
  await p.getByRole('button', { name: 'Bildirimleri yenile' }).click();
  assert.equal(await mesaj(), 'Bugünün bildirimi zaten gösterildi.');

  // Permission not asked yet: the card offers it, and granting notifies at once.
  await ac({ ev_hat_tala: HAT }, { izin: 'default' });
  await p.getByRole('button', { name: 'Bildirimlere izin ver' }).click();
  await p.waitForFunction(() => localStorage.getItem('ev_bildi_2026-10-08') !== null);
  assert.equal((await bildirimler()).length, 1);
  assert.equal(await p.getByRole('button', { name: 'Bildirimlere izin ver' }).count(), 0);
  assert.deepEqual(h.errors, []);
});

test('reminders: seeded on first use, every edit kept across a reload, a new one added, removal on a second press', async () => {
  const p = h.page;
  await ac();
  await p.evaluate(() => cagir('sel', 'ev_hatir'));
  assert.equal(await p.locator('#work h2').textContent(), 'Hatırlatıcılar');
  const seed = await kayit('ev_hat_tala');
  assert.equal(seed.length, 20);
  const satir = p.locator('.ev-hat');
  assert.equal(await satir.count(), 20);
  // Sorted by date: the start of the year first.
  assert.match(await satir.first().locator('input[type=text]').inputValue(), /^Ders yılının başlaması/);
  await p.getByRole('button', { name: '+ Hatırlatma ekle' }).click();
  const yeni = p.locator('.ev-hat', { has: p.locator('input[value="Yeni hatırlatma"]') });
  await yeni.locator('input[type=text]').fill('Veli toplantısı hazırlığı');
  await yeni.locator('select').selectOption('a');
  await p.reload();
  await p.evaluate(() => cagir('sel', 'ev_hatir'));
  const l = await kayit('ev_hat_tala');
  const u = l.find((x) => x.id.startsWith('u'));
  assert.deepEqual({ ...u, id: '' }, { id: '', t: '2026-10-08', ad: 'Veli toplantısı hazırlığı', tip: 'plan', on: true, tek: 'a' });
  const r = p.locator(`.ev-hat[data-id="${u.id}"]`);
  assert.equal(await r.locator('input[type=text]').inputValue(), 'Veli toplantısı hazırlığı');
  assert.equal(await r.locator('select').inputValue(), 'a');
  // A cleared date box keeps the row and never hangs the home card.
  await r.locator('input[type=date]').fill('');
  await p.locator('#work h2').click();
  assert.equal((await kayit('ev_hat_tala')).find((x) => x.id === u.id).t, '');
  await r.getByRole('button', { name: 'Hatırlatmayı sil' }).click();
  assert.equal((await kayit('ev_hat_tala')).length, 21);
  await r.getByRole('button', { name: 'Hatırlatmayı sil' }).click();
  assert.equal((await kayit('ev_hat_tala')).length, 20);
  await p.click('#bAna');
  assert.equal(await p.locator('.ev-kart h3').count(), 1);
  assert.deepEqual(h.errors, []);
});

test('"Tüm Evraklar": search, the month modes, the first two remembered with their open groups', async () => {
  const p = h.page;
  // Stored values of the wrong shape count as absent.
  await ac({ ev_son: 'zumre', ev_open: ['Eylül'], ev_tummod: 5, ev_last: 'x', ev_hat_tala: { a: 1 } });
  assert.equal((await kayit('ev_hat_tala')).length, 20);
  assert.equal(await p.locator('.ev-son').count(), 0);
  await p.locator('.ev-kart').getByRole('button', { name: 'Tüm Evraklar' }).click();
  assert.match(await p.locator('#work h2').textContent(), /^Tüm Evraklar \(\d+\)$/);
  await p.getByRole('button', { name: 'Aya göre (Eylül–Haziran)' }).click();
  assert.equal(await kayit('ev_tummod'), 'ay');
  const bas = await p.locator('.ev-grup-bas').allTextContents();
  assert.match(bas[0], /^Eylül \(\d+\) \+$/);
  assert.match(bas.at(-1), /^Her zaman \/ gerektiğinde \(\d+\) \+$/);
  await p.locator('.ev-grup[data-grup="Şubat"] .ev-grup-bas').click();
  assert.deepEqual(await kayit('ev_open'), { 'Şubat': true });
  const subat = await p.locator('.ev-grup[data-grup="Şubat"] li span').allTextContents();
  assert.ok(subat.some((x) => x.startsWith('Zümre Öğretmenleri Toplantı Tutanağı — ')), subat.join('\n'));
  await p.reload();
  await p.evaluate(() => cagir('sel', 'ev_tum'));
  assert.equal(await p.locator('.ev-modlar button[aria-pressed=true]').textContent(), 'Aya göre (Eylül–Haziran)');
  assert.equal(await p.locator('.ev-grup[data-grup="Şubat"] li').count(), subat.length);
  for (const ay of ['Eylül', 'Haziran']) {
    assert.ok((await p.locator(`.ev-grup[data-grup="${ay}"] .ev-grup-bas`).count()) === 1, ay);
  }
  // The current month's view is not remembered and shows its one group open.
  await p.getByRole('button', { name: 'Bu ay gerekenler' }).click();
  assert.match(await p.locator('.ev-grup-bas').textContent(), /^Ekim ayında gerekenler \(\d+\) −$/);
  assert.equal(await kayit('ev_tummod'), 'ay');
  // Search opens every group; nothing found says so.
  await p.getByRole('button', { name: 'Kategoriye göre' }).click();
  await p.fill('.ev-ara', 'GEZİ');
  assert.ok((await p.locator('.ev-grup li').allTextContents()).every((x) => /gezi/i.test(x)));
  await p.fill('.ev-ara', 'qqqzzz');
  assert.equal(await p.locator('.ev-gruplar').textContent(), 'Sonuç yok.');
  assert.deepEqual(h.errors, []);
});

test('hint box: notes with safe links, warnings; "Doldur / Öner" fills only empty asked fields, restores the button on an error, says offline', async () => {
  const p = h.page;
  stub.sifirla();
  stub.yanit('/api/evrak/oner', { govde: { degerler: { kazanimlar: ['Üstüne yazılmamalı'], etkinlikler: ['Okuma etkinliği', 'Yazma etkinliği'], takvim: 'Hafta 1;Okuma;40 dk', ders: 'Sorulmadı', tarih: '2030-01-01' } } });
  await ac({ tala_f_ev_telafi: { kazanimlar: 'Benim satırım', ders: 'Türkçe', sinif: '9/B' }, 'ev_last': { ders: 'Eski', sinif: 'Eski' } });
  await p.evaluate(() => cagir('sel', 'ev_telafi'));
  const kutu = p.locator('.ev-ipucu');
  assert.match(await kutu.locator('.ev-not').first().textContent(), /^MEB Ölçme ve Değerlendirme Yönetmeliği – md\. 4: /);
  assert.deepEqual(await kayit('ev_last'), { ders: 'Türkçe', sinif: '9/B' });

  await kutu.getByRole('button', { name: 'Doldur / Öner' }).click();
  await p.waitForFunction(() => /alan dolduruldu/.test(document.getElementById('msg')?.textContent || ''));
  assert.equal(await mesaj(), '2 alan dolduruldu. Yapay zekâ önerisi, kontrol ediniz.');
  const [istek] = stub.gercek('/api/evrak/oner');
  assert.deepEqual(istek.json.alanlar.map((a) => [a.k, a.type, a.dolu]), [['kazanimlar', 'list', true], ['etkinlikler', 'list', false], ['takvim', 'area', false]]);
  assert.deepEqual(istek.json.baglam, { ders: 'Türkçe', sinif: '9/B', donem: '1. Dönem', tur: '', ay: 'Ekim' });
  const f = await kayit('tala_f_ev_telafi');
  assert.deepEqual([f.kazanimlar, f.etkinlikler, f.takvim, f.ders], ['Benim satırım', 'Okuma etkinliği\nYazma etkinliği', 'Hafta 1;Okuma;40 dk', 'Türkçe']);
  assert.notEqual(f.tarih, '2030-01-01');
  assert.equal(await p.locator('#doc').textContent().then((t) => t.includes('Yazma etkinliği')), true);

  stub.yanit('/api/evrak/oner', { durum: 503, govde: { message: 'Hizmet şu an meşgul.' } });
  await p.getByRole('button', { name: 'Doldur / Öner' }).click();
  await p.waitForFunction(() => /meşgul/.test(document.getElementById('msg')?.textContent || ''));
  const b = p.locator('.ev-oner');
  assert.deepEqual([await b.textContent(), await b.isEnabled()], ['Doldur / Öner', true]);

  // An answer that comes after the teacher moved on is dropped: no other form takes its values.
  stub.yanit('/api/evrak/oner', { govde: { degerler: { etkinlikler: 'Geç gelen', gundem: ['Geç gelen'] } } });
  await p.route(`${stub.url}/api/evrak/oner`, async (r) => { await new Promise((ok) => setTimeout(ok, 1500)); await r.continue(); });
  const onceki = await kayit('tala_f_ev_telafi');
  await b.click();
  await p.evaluate(() => cagir('sel', 'zumre'));
  await p.waitForTimeout(2500);
  assert.equal(stub.gercek('/api/evrak/oner').length, 3);
  assert.deepEqual(await kayit('tala_f_ev_telafi'), onceki);
  assert.ok(!JSON.stringify(await kayit('tala_f_zumre')).includes('Geç gelen'));
  await p.unroute(`${stub.url}/api/evrak/oner`);

  await p.evaluate(() => cagir('sel', 'ev_telafi'));
  await p.evaluate(() => { window.__cevrimdisi = true; });
  await p.locator('.ev-oner').click();
  assert.equal(await mesaj(), 'İnternet yok; Doldur/Öner internet gerektirir.');
  assert.equal(stub.gercek('/api/evrak/oner').length, 3);

  // The minutes: regulation links open safely, the agenda without its closing item is flagged.
  await p.evaluate(() => {
    localStorage.setItem('tala_f_zumre', JSON.stringify({ gundem: 'Açılış ve yoklama\nÖnceki toplantı kararları\nYıllık planlar' }));
    cagir('sel', 'zumre');
  });
  const link = p.locator('.ev-ipucu a', { hasText: 'Kaynak' }).first();
  assert.match(await link.getAttribute('href'), /^https:\/\//);
  assert.match(await link.getAttribute('rel'), /noopener/);
  // A link of refreshed data that is not http(s) is never offered.
  await p.evaluate(() => { EVP.mevzuat.forEach((m) => { m.u = 'javascript:alert(1)'; }); cagir('sel', 'zumre'); });
  assert.equal(await p.locator('.ev-ipucu a').count(), 0);
  assert.match(await p.locator('.ev-not').first().textContent(), /Zümre öğretmenleri/);
  assert.deepEqual(await p.locator('.ev-uyari').allTextContents(), ['⚠ Gündemde olağan maddeler eksik görünüyor: dilek ve temenniler (kontrol ediniz).']);
  assert.deepEqual(h.errors, []);
});
