// Side menu, interface layers and guide boxes in Chromium against the launcher: the teacher's app
// and the panel as they ship.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const PROFIL = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu' };
const kutuAdimlari = () => h.page.locator('#work > details.nasil-kutu li').allTextContents();

test('wide window: the template list floats in the side menu; collapsing leaves 76 px and survives a reload', async () => {
  const p = h.page;
  await p.setViewportSize({ width: 1280, height: 800 });
  await sayfaAc(h, { tala_profil_v1: PROFIL });
  assert.equal(await p.locator('.cam-menu .cam-nav > aside #cats').count(), 1);
  assert.equal(await p.locator('.cam-menu').getAttribute('aria-label'), 'Uygulama menüsü');
  assert.deepEqual(await p.locator('.cam-ad').evaluate((e) => [e.querySelector('strong').textContent, e.querySelector('small').textContent]), ['Kivra', 'v1.12.6']);
  const genislik = () => p.locator('.cam-menu').evaluate((e) => e.getBoundingClientRect().width);
  assert.equal(await genislik(), 288);
  await p.click('.cam-daralt');
  await p.waitForFunction(() => document.querySelector('.cam-menu').getBoundingClientRect().width === 76);
  assert.equal(await p.locator('.cam-daralt').getAttribute('aria-label'), 'Menüyü genişlet');
  assert.equal(await p.locator('.cam-bolumler').isVisible(), true);
  await p.reload();
  await p.waitForSelector('#work h2');
  assert.equal(await p.evaluate(() => document.documentElement.className), 'cam-uyg cam-masa-kapali');
  await p.waitForFunction(() => document.querySelector('.cam-menu').getBoundingClientRect().width === 76);
  await p.click('.cam-bolumler button');
  assert.equal(await p.evaluate(() => localStorage.getItem('pd-cam-uyg')), 'acik');
  // One privacy row (the page has bGizlilik), mirrored in the menu's fixed order.
  assert.deepEqual(await p.locator('.cam-alt .cam-ust .cam-etiket').allTextContents(), ['Geri', 'Profilim', 'Hesap', 'Gizlilik', 'Yedek', 'Genel arama']);
  assert.deepEqual(h.errors, []);
});

test('phone: opens at the top; the drawer opens, a template closes it 60 ms later, Escape closes it', async () => {
  const p = h.page;
  await p.setViewportSize({ width: 390, height: 800 });
  await sayfaAc(h, { tala_profil_v1: PROFIL });
  assert.equal(await p.evaluate(() => scrollY), 0);
  assert.equal(await p.locator('header h1').isVisible(), true);
  const acik = () => p.evaluate(() => document.documentElement.classList.contains('cam-cekmece-acik'));
  assert.equal(await p.locator('.cam-menu').isVisible(), false);
  await p.click('.cam-fab');
  assert.equal(await acik(), true);
  assert.equal(await p.locator('.cam-fab').getAttribute('aria-expanded'), 'true');
  assert.equal(await p.evaluate(() => document.activeElement.className), 'cam-kapat');
  await p.click('.cam-menu .kat-bas:has-text("Toplantı Tutanakları")');
  assert.equal(await acik(), true, 'a group header keeps the drawer open');
  await p.click('.cam-menu button[data-id=zumre]');
  await p.waitForFunction(() => !document.documentElement.classList.contains('cam-cekmece-acik'));
  assert.equal(await p.locator('#work h2').first().textContent(), 'Zümre Öğretmenleri Toplantı Tutanağı');
  await p.click('.cam-fab');
  await p.keyboard.press('Escape');
  assert.equal(await acik(), false);
  assert.equal(await p.locator('.cam-ortu').isHidden(), true);
  assert.equal(await p.locator('nav.pd-alt[aria-label="Hızlı menü"] button').evaluateAll((b) => b.map((x) => x.dataset.pd).join()), 'ana,liste,profil,hesap');
  assert.deepEqual(h.errors, []);
});

test('teacher: guide boxes on the profile and on a template without a row, one box after re-rendering, labels as text', async () => {
  const p = h.page;
  await p.setViewportSize({ width: 1280, height: 800 });
  await sayfaAc(h);
  const kutu = p.locator('#work > details.nasil-kutu');
  assert.equal(await kutu.getAttribute('data-nasil'), 'profil');
  assert.equal(await kutu.evaluate((d) => d.open || d !== d.parentNode.firstElementChild), false);
  assert.equal(await p.locator('#work > details.nasil-kutu > summary').textContent(), 'Nasıl çalışır?');
  const s = await kutuAdimlari();
  assert.equal(s.length, 5);
  assert.equal(s[0], 'Üstteki «Profilim» düğmesine tıkla.');
  await p.fill('input[name=ad]', PROFIL.ad);
  await p.fill('input[name=okul]', PROFIL.okul);
  await p.click('#profilKaydet');

  await p.evaluate(() => cagir('sel', 'zumre'));
  await p.waitForSelector('#work > details.nasil-kutu[data-nasil=zumre]');
  const z = await kutuAdimlari();
  assert.ok(z.length >= 3 && z.length <= 4, z.join(' | '));
  assert.equal(z[0], 'Soldan «Zümre Öğretmenleri Toplantı Tutanağı»e tıkla.');
  assert.match(z[1], /^«.+» alanlarını doldur\.$/);
  await p.evaluate(() => { cagir('sel', 'zumre'); cagir('sel', 'zumre'); });
  await p.waitForTimeout(450);
  assert.equal(await p.locator('#work details.nasil-kutu').count(), 1);
  assert.equal(await p.evaluate(() => document.getElementById('work').firstElementChild.className), 'nasil-kutu noprint');

  // A screen whose title and labels carry markup: the steps show it as text.
  await p.evaluate(() => {
    cur = null;
    const w = document.getElementById('work');
    w.replaceChildren();
    const b = document.createElement('h2'); b.textContent = 'Deneme <b>kalın</b>'; w.appendChild(b);
    const l = document.createElement('label'); l.textContent = '<img src=x onerror="window.__x=1">'; w.appendChild(l);
  });
  await p.waitForSelector('#work > details.nasil-kutu[data-nasil="Deneme <b>kalın</b>"]');
  const m = await kutuAdimlari();
  assert.equal(m[0], 'Soldan «Deneme <b>kalın</b>»e tıkla.');
  assert.equal(m[1], '«<img src=x onerror="window.__x=1">» alanını doldur.');
  assert.equal(await p.locator('#work details.nasil-kutu img, #work details.nasil-kutu b').count(), 0);
  assert.equal(await p.evaluate(() => window.__x), undefined);
  assert.deepEqual(h.errors, []);
});

test('teacher: start panel choices survive a reload; opening from the panel fills only empty fields', async () => {
  const p = h.page;
  await p.clock.setFixedTime(new Date('2026-11-24T10:00:00'));
  await sayfaAc(h, {
    tala_profil_v1: PROFIL,
    tala_yplan: { ders: '', sinif: '', uniteler: [{ ad: 'Sayılar', hafta: 9 }, { ad: 'Kesirler', hafta: 4 }] },
    tala_f_zumre: { sinif: '6/B', ders: '' },
  });
  assert.equal(await p.locator('#pdPanel .pd-merhaba').textContent(), 'Merhaba, bugün ne hazırlayalım?');
  assert.equal(await p.locator('#pdPanel .pd-rozet').textContent(), '11. hafta');
  assert.equal(await p.locator('#pdPanel .pd-unite').textContent(), 'Yıllık plandaki ünite: Kesirler');
  await p.click('#pdPanel .pd-secenek:has-text("Ortaokul")');
  await p.click('#pdPanel .pd-secenek:has-text("5. sınıf")');
  await p.selectOption('#pdPanel select', 'Matematik');
  await p.click('#pdPanel .pd-secenek:has-text("Zümre tutanağı")');
  await p.reload();
  await p.waitForSelector('#pdPanel .pd-secim .pd-kart');
  assert.deepEqual(await p.evaluate(() => JSON.parse(localStorage.getItem('tala_secim_v1'))), { kademe: 'orta', sinif: 5, ders: 'Matematik', tur: 'Zümre tutanağı' });
  await p.click('#pdPanel .pd-secim .pd-kart[data-id=zumre]');
  await p.waitForSelector('#work > details.nasil-kutu[data-nasil=zumre]');
  const f = await p.evaluate(() => JSON.parse(localStorage.getItem('tala_f_zumre')));
  assert.deepEqual([f.sinif, f.ders, f.hafta, f.baslangic, f.bitis, f.egitim_yili], ['6/B', 'Matematik', '10', '2026-11-23', '2026-11-27', '2026-2027']);
  assert.deepEqual(h.errors, []);
});

test('teacher: "#sablon=" opens a known template; a malformed or unknown one leaves the start screen', async () => {
  const p = h.page;
  for (const [yol, baslik] of [['tala/#sablon=zumre', 'Zümre Öğretmenleri Toplantı Tutanağı'], ['tala/#sablon=%E0%A4%A', 'Hoş geldiniz'], ['tala/#sablon=yok&x=1', 'Hoş geldiniz']]) {
    await sayfaAc(h, { tala_profil_v1: PROFIL }, yol);
    await p.waitForTimeout(100);
    assert.equal(await p.locator('#work h2').first().textContent(), baslik, yol);
  }
  assert.deepEqual(h.errors, []);
});

// The panel with its own frame: the interface layer, the guides and the side menu on top of it.
async function panel() {
  await sayfaAc(h, {}, 'vemo/');
  await h.page.waitForSelector('#work .pd-hizli');
}
const gruplar = () => h.page.locator('#nav .grp > summary').allTextContents().then((t) => t.map((x) => x.replace(/^[^\p{L}]+/u, '').trim()));

test('panel: greeting, shortcuts, Alan şefliği, badges, menu search, guides', async () => {
  const p = h.page;
  await p.setViewportSize({ width: 1280, height: 800 });
  await panel();
  assert.equal(await p.locator('#work .pd-merhaba').textContent(), 'Merhaba, bugün ne hazırlayalım?');
  assert.equal(await p.locator('#work .pd-hizli button').evaluateAll((b) => b.map((x) => x.dataset.go).join()), 'nobet,uret,beceri,sgorev,takvim,check');
  const g = await gruplar();
  assert.deepEqual(g.slice(0, 2), ['Genel', 'Evrak']);
  assert.ok(g.includes('Alan şefliği'), g.join());
  assert.ok(await p.locator('#nav .grp .pd-rozet-grp').count() > 0);
  assert.equal(await p.locator('nav.pd-alt button').count(), 4);
  // The panel has one privacy button: one privacy row.
  assert.equal(await p.locator('.cam-alt .cam-etiket:text-is("Gizlilik")').count(), 1);

  // Menu search: Turkish lower-casing ("İ" → "i"), empty groups hidden.
  await p.fill('.cam-ara input', 'YILLIK TAKVİM');
  assert.deepEqual(await p.locator('#nav li:visible').allTextContents().then((t) => t.map((x) => x.trim())), ['Yıllık takvim']);
  assert.equal(await p.locator('#nav .grp:visible').count(), 1);
  assert.equal(await p.evaluate(() => document.getElementById('nav').classList.contains('cam-filtre')), true);
  await p.click('.cam-ara-temizle');
  assert.ok(await p.locator('#nav li:visible').count() > 9);

  await p.click('#nav button[data-m=takvim]');
  await p.waitForSelector('#work > details.nasil-kutu[data-nasil=takvim]');
  await p.click('#nav button[data-m=beceri]');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Beceri eğitimi dosyası');
  assert.equal(await p.locator('#work p.not').textContent(), 'Çıktı bu cihazda oluşur. Öğrenci kimlik numarası yazmayın.');
  const bilinen = await p.evaluate(() => ['be_dagilim', 'be_dekont', 'be_plan', 'be_devam', 'be_gun', 'be_ay', 'be_not', 'be_ziyaret', 'be_fesih'].filter((id) => TALA.get(id)));
  assert.deepEqual(await p.locator('#work [data-doc]').evaluateAll((b) => b.map((x) => x.dataset.doc.slice(5))), bilinen);
  assert.equal(await p.evaluate(() => localStorage.getItem('pd_tema')), 'acik');
  assert.deepEqual(h.errors, []);
});
