// The teacher's app under stress: a nearly full storage, stored values of the wrong shape, add-ons
// that throw, and user text full of markup.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const PROFIL = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', zumre: ['Ali Veli'] };
const ZUMRE = 'Zümre Öğretmenleri Toplantı Tutanağı';

async function temiz(kayitlar = {}) {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate((k) => {
    localStorage.clear();
    for (const [a, v] of Object.entries(k)) localStorage.setItem(a, typeof v === 'string' ? v : JSON.stringify(v));
  }, kayitlar);
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
}
const baslik = () => h.page.locator('#work h2').first().textContent();
const kayitlar = () => h.page.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith('tala_'))
  .map((k) => [k, localStorage.getItem(k)])));
async function zumreAc() {
  await h.page.click('.bolumler button:has-text("Toplantı Tutanakları")');
  await h.page.click('#cats button[data-id=zumre]');
  assert.equal(await baslik(), ZUMRE);
}

test('a nearly full storage: every failed write shows "Kaydedilemedi", nothing passes for saved, nothing stored is lost', async () => {
  const p = h.page;
  await temiz({ tala_profil_v1: PROFIL, tala_f_zumre: { no: '2', yer: 'Kütüphane' } });
  await zumreAc();
  await p.fill('input[name=saat]', '14:00');
  const once = await kayitlar();
  assert.equal(JSON.parse(once.tala_f_zumre).saat, '14:00');

  // Fill the origin's store to the last character.
  await p.evaluate(() => {
    let n = 1 << 21, i = 0;
    while (n >= 1) {
      try { localStorage.setItem(`dolgu${i}`, 'x'.repeat(n)); i++; } catch { n >>= 1; }
    }
  });
  await p.fill('input[name=yer]', 'Konferans salonu');
  const m = p.locator('#msg');
  assert.equal(await m.getAttribute('class'), 'msg err');
  assert.equal(await m.textContent(), 'Kaydedilemedi: tarayıcının depolama alanı dolu. Kullanmadığınız kayıtları silip yeniden deneyin.');
  assert.ok((await p.locator('#doc').innerText()).includes('Konferans salonu'), 'the preview still follows the form');

  await p.click('#bProfil');
  await p.fill('input[name=ad]', 'Zeynep Ak');
  await p.click('#profilKaydet');
  assert.match(await m.textContent(), /^Kaydedilemedi: /);
  assert.equal(await p.locator('input[name=ad]').inputValue(), 'Zeynep Ak', 'the typed value stays for another try');
  await p.click('.kat-bas >> nth=0');
  assert.match(await m.textContent(), /^Kaydedilemedi: /);
  assert.deepEqual(await kayitlar(), once);

  // With room again, everything stored before the store filled up is there.
  await p.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dolgu')).forEach((k) => localStorage.removeItem(k)));
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.equal(await baslik(), 'Hoş geldiniz');
  await zumreAc();
  assert.deepEqual([await p.inputValue('input[name=no]'), await p.inputValue('input[name=yer]'), await p.inputValue('input[name=saat]')],
    ['2', 'Kütüphane', '14:00']);
  await p.click('#bProfil');
  assert.equal(await p.inputValue('input[name=ad]'), 'Ayşe Kaya');
  assert.deepEqual(h.errors, []);
});

test('stored values that parse with the wrong shape, or do not parse, count as absent', async () => {
  const p = h.page;
  const cases = [
    { tala_profil_v1: '[{"ad":"Ayşe","okul":"X"}]', tala_open: '["Toplantı Tutanakları"]', tala_f_zumre: '"metin"', tala_ozel: '[1]' },
    { tala_profil_v1: '"Ayşe Kaya"', tala_open: '{bozuk', tala_f_zumre: '[["no","5"]]', tala_ozel: '{"hide":"zumre"}' },
    { tala_profil_v1: '{bozuk', tala_open: '7', tala_f_zumre: 'null', tala_ozel: '{bozuk' },
  ];
  for (const k of cases) {
    const ad = JSON.stringify(k);
    await temiz(k);
    assert.equal(await baslik(), 'Profilim', ad);
    assert.equal(await p.inputValue('input[name=ad]'), '', ad);
    assert.deepEqual(await p.locator('#cats .kat-isaret').evaluateAll((l) => [...new Set(l.map((x) => x.textContent))]), ['+'], ad);
    await p.click('.kat-bas:has-text("Toplantı Tutanakları")');
    assert.deepEqual(JSON.parse(await p.evaluate(() => localStorage.getItem('tala_open'))), { 'Toplantı Tutanakları': true }, ad);
    await p.click('#cats button[data-id=zumre]');
    assert.equal(await p.inputValue('input[name=no]'), '', ad);
    assert.equal(await p.inputValue('input[name=egitim_yili]'), await p.evaluate(() => TALA.egitimYili()), ad);
  }
  assert.deepEqual(h.errors, []);
});

test('add-ons that throw while loading, in their wrappers, at start and in their screens leave the main screen working', async () => {
  const p = h.page;
  const betik = (govde) => (r) => r.fulfill({ contentType: 'text/javascript; charset=utf-8', body: govde });
  await p.route('**/tala/planlar.js', betik(`
    window.cats = function () { throw new Error('bozuk cats'); };
    var eskiSel = window.sel;
    window.sel = function (id) { if (id === 'zumre') throw new Error('bozuk sel'); return eskiSel(id); };
    window.home = function () { throw new Error('bozuk home'); };
    throw new Error('bozuk eklenti');`));
  await p.route('**/tala/ekler.js', betik(`
    window.EV = {
      init: function () { throw new Error('bozuk init'); }, home: function () { throw new Error('bozuk kart'); },
      ipucu: function () { throw new Error('bozuk ipucu'); }, used: function () { throw new Error('bozuk used'); }
    };
    EKRAN.yplan = function () { throw new Error('bozuk plan'); };
    document.addEventListener('DOMContentLoaded', function () { throw new Error('bozuk başlangıç'); });`));
  await temiz({ tala_profil_v1: PROFIL });
  assert.equal(await baslik(), 'Hoş geldiniz');
  assert.ok(await p.locator('#cats .kat').count() > 5);

  await zumreAc();
  await p.fill('input[name=yer]', 'Kütüphane');
  await p.waitForFunction(() => document.getElementById('doc').innerText.includes('Kütüphane'));
  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('button:has-text("Word (.docx) indir")')]);
  assert.match(indirilen.suggestedFilename(), /^Zümre_Öğretmenleri_Toplantı_Tutanağı_\d\d\.\d\d\.\d{4}\.docx$/);

  // A screen whose module fails says so instead of leaving the work area empty.
  await p.fill('#q', 'yıllık plan');
  await p.click('#cats button[data-id=yplan]');
  assert.equal(await baslik(), 'Ünitelendirilmiş Yıllık Plan (2026-2027)');
  assert.equal(await p.locator('#work p.err').textContent(), 'Bu bölüm şu anda açılamadı. Sayfayı yenileyip yeniden deneyin.');

  await p.fill('#gs', 'zumre');
  await p.press('#gs', 'Enter');
  assert.equal(await baslik(), ZUMRE);
  assert.equal(await p.inputValue('input[name=yer]'), 'Kütüphane');
  assert.deepEqual([...h.errors].sort(), ['bozuk başlangıç', 'bozuk eklenti']);
});

test('user text reaches the page as text: profile, template titles, form values and search results', async () => {
  const p = h.page;
  const isaret = '<img src=x onerror="window.__xss=1"><b>kalın</b>';
  await temiz({ tala_profil_v1: { ...PROFIL, okul: isaret, brans: isaret }, tala_f_zumre: { yer: isaret, gundem: `${isaret}\nİkinci` } });
  await p.evaluate((x) => {
    TALA.T.push({ id: 'isaretli', kat: x, baslik: x, kaynak: x, alan: [{ k: 'a', l: x, ph: x, type: 'select', opts: [x, 'düz'] }],
      build: (pr, f) => [{ t: 'p', x: f.a }] });
    cats();
  }, isaret);
  await p.click('#bProfil');
  assert.equal(await p.inputValue('input[name=okul]'), isaret);
  await p.click('#bAna');
  await p.click(`.bolumler button:has-text("${'kalın'}")`);
  const dugme = p.locator('#cats button[data-id=isaretli]');
  assert.equal(await dugme.textContent(), isaret);
  await dugme.click();
  assert.equal(await baslik(), isaret);
  assert.equal(await p.locator('#work p.kaynak').textContent(), `Dayanak / durum: ${isaret}`);
  assert.equal(await p.locator('#doc').innerText(), isaret);
  await p.click('#bAna');
  await zumreAc();
  assert.ok((await p.locator('#doc').innerText()).includes(isaret));
  await p.fill('#gs', 'kalın');
  assert.ok((await p.locator('#gsPanel .gs-t').allTextContents()).includes(isaret));
  assert.equal(await p.locator('img:not(.ek20-logo), #work b:text("kalın"), #cats b, #gsPanel b').count(), 0);
  assert.equal(await p.evaluate(() => window.__xss), undefined);

  // The element factory itself: text and children as text nodes, null and false attributes left out.
  const sonuc = await p.evaluate(() => {
    let tik = 0;
    const e = h('button', { class: 'sec', title: null, disabled: false, 'data-x': 0, text: '<i>a</i>', on: { click: () => { tik++; } } });
    e.click();
    const d = h('div', null, ['<b>1</b>', null, false, h('span', { text: 'iç' }), ['<u>2</u>']]);
    return [e.outerHTML, tik, d.innerHTML, d.childNodes.length];
  });
  assert.deepEqual(sonuc, ['<button class="sec" data-x="0">&lt;i&gt;a&lt;/i&gt;</button>', 1,
    '&lt;b&gt;1&lt;/b&gt;<span>iç</span>&lt;u&gt;2&lt;/u&gt;', 3]);
  assert.deepEqual(h.errors, []);
});
