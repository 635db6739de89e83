// Yearly data in both start pages and its refresh from a local stub of the data service.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useBrowser } from '../lib/browser.mjs';
import { stubServis } from '../lib/stub-servis.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const h = useBrowser();
let stub;
before(async () => { stub = await stubServis(); });
after(async () => { await stub?.kapat(); });

const MEBDEF = JSON.parse(fs.readFileSync(path.join(ROOT, 'www/inline/meb/mebdef.json'), 'utf8'));

// The page talks to the stub; `cevrimdisi` makes navigator.onLine false until window.__cevrimdisi is cleared.
async function ac(uygulama, { cevrimdisi = false } = {}) {
  await h.page.addInitScript(([veri, kapali]) => {
    window.SERVIS_AYAR = { veri, oneri: veri };
    window.__cevrimdisi = kapali;
    Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => !window.__cevrimdisi });
  }, [stub.url, cevrimdisi]);
  await h.page.goto(`${h.url}${uygulama}/`);
  await h.page.waitForFunction(() => document.readyState === 'complete');
}

const panelMetni = () => h.page.evaluate(() => {
  const kutu = document.createElement('div');
  kutu.id = 'meb-kutu';
  document.body.appendChild(kutu);
  MEB.__panel(kutu);
  return kutu.textContent;
});

test('the data loads in both start pages, the vocational set after load', async () => {
  stub.sifirla();
  for (const app of ['tala', 'vemo']) {
    await ac(app);
    await h.page.waitForFunction(() => window.MESLEK20 !== undefined);
    const r = await h.page.evaluate(() => ({
      yil: MEB.yil, kaynak: MEB.__kaynak, tatil: MEB.takvim.tatilHafta.length,
      data: typeof DATA.ogretmenler_kurulu, evp: EVP.mevzuat.length, mz: MZ.data().maddeler.length,
      meslekListe: MESLEK20.liste.length, alanlar: MESLEK20.alanlar.length,
      dersler: typeof TYMMK === 'undefined' ? null : TYMMK.liste.map((e) => e.d),
      pd: document.getElementById('pd-meslek20').textContent.length,
    }));
    assert.equal(r.yil, '2026-2027');
    assert.equal(r.kaynak, 'uygulamaya gömülü');
    assert.equal(r.tatil, 4);
    assert.equal(r.data, 'object');
    assert.equal(r.evp, 16);
    assert.ok(r.mz > 0);
    assert.ok(r.alanlar > 0);
    assert.equal(r.pd, 0, 'the inert copy is released once parsed');
    if (app === 'tala') {
      assert.ok(r.meslekListe > 0);
      assert.ok(r.dersler.includes('Mesleki Klavye Uygulamaları'));
    } else {
      assert.equal(r.meslekListe, 0, 'the panel keeps fields and branches only');
    }
  }
  assert.deepEqual(h.errors, []);
});

test('refresh: newer data is stored, the status offers "Şimdi uygula", and after it the stored copy serves without its unsafe link', async () => {
  stub.sifirla();
  const yeni = { ...MEBDEF, versiyon: 6, kaynaklar: { takvim: 'javascript:alert(1)', dini_gunler: 'https://ornek.test/' } };
  stub.yanit('/data/meb-guncel.json', { govde: yeni });
  await ac('tala');
  await h.page.waitForFunction(() => MEB.__ek() !== '');
  assert.equal(stub.gercek('/data/meb-guncel.json').length, 1);
  assert.equal(await h.page.evaluate(() => JSON.parse(localStorage.getItem('meb_data')).versiyon), 6);

  const once = await panelMetni();
  assert.match(once, /^MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 4 \(uygulamaya gömülü\)\./);
  assert.match(once, /Yeni MEB verisi hazır: 2026-2027 eğitim-öğretim yılı, sürüm 6/);
  assert.equal(await h.page.evaluate(() => MEB.__ek()), ' • Yeni MEB verisi hazır');
  assert.ok(await h.page.locator('#meb-kutu a[href^="https://www.meb.gov.tr"]').count(), 'the embedded source link is shown');

  await Promise.all([h.page.waitForNavigation(), h.page.click('#meb-kutu button:has-text("Şimdi uygula")')]);
  await h.page.waitForFunction(() => document.readyState === 'complete');
  const sonra = await panelMetni();
  assert.match(sonra, /^MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 6 \(sunucudan güncellendi\)\./);
  assert.equal(await h.page.locator('#meb-kutu a').count(), 0, 'a javascript: source gives no link');
  assert.equal(await h.page.evaluate(() => MEB.kaynaklar.takvim), '');
  assert.deepEqual(h.errors, []);
  await h.page.evaluate(() => localStorage.removeItem('meb_data'));
});

test('offline nothing is sent; the "online" event starts the refresh', async () => {
  stub.sifirla();
  stub.yanit('/data/meb-guncel.json', { govde: { ...MEBDEF, versiyon: 3 } });
  await ac('vemo', { cevrimdisi: true });
  await h.page.waitForTimeout(1300);
  assert.equal(stub.istekler.length, 0);
  await h.page.evaluate(() => { window.__cevrimdisi = false; window.dispatchEvent(new Event('online')); });
  await h.page.waitForFunction(() => localStorage.getItem('meb_data') !== null);
  assert.equal(stub.gercek('/data/meb-guncel.json').length, 1);
  assert.equal(await h.page.evaluate(() => MEB.__ek()), '', 'an older version offers nothing');
  await h.page.evaluate(() => localStorage.removeItem('meb_data'));
  assert.deepEqual(h.blocked, []);
});
