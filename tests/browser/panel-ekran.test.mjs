// The vice-principal's panel against the launcher: the menu and its groups, the calendar's own dates
// and school events, the hand-in matrix, the duty distribution, checklists, tasks, the "Ben:" view,
// the header search, the clipboard message and everything kept across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser, sayfaAc } from '../lib/browser.mjs';

const h = useBrowser();
const KAYIT = {
  profil: { okul: 'Deneme Anadolu Lisesi' },
  ogretmen: [{ ad: 'Ali Kaya' }, { ad: 'Ayşe Demir' }, { ad: 'Can Yıldız' }],
  evrak: ['Yıllık plan', 'Zümre tutanağı'],
  nobet: { yerler: ['Bahçe', 'Kantin önü'], gunler: ['Pazartesi', 'Salı'], kisit: {}, tablo: {}, idareci: '', ogrSinif: {} },
};
const ac = (kayit = KAYIT) => sayfaAc(h, { vemo_v1: kayit }, 'vemo/');
const kayitli = () => h.page.evaluate(() => JSON.parse(localStorage.getItem('vemo_v1')));
const mesaj = () => h.page.locator('#msg').textContent();
const git = (k) => h.page.click(`#nav button[data-m="${k}"]`);
async function yenidenYukle() {
  await h.page.reload();
  await h.page.waitForSelector('#work h2');
}

test('menu: groups with their sections, the state of a group kept, a stale data-go does nothing', async () => {
  const p = h.page;
  await ac();
  // Later scripts add their own groups (area chief's sections, the measurement library) and icons.
  const gruplar = (await p.locator('#nav .grp > summary').allTextContents()).map((x) => x.replace(/^[^\p{L}]+/u, '').trim());
  assert.deepEqual(gruplar.slice(0, 4), ['Genel', 'Evrak', 'Eğitim-öğretim', 'İdari ve mali']);
  assert.deepEqual(await p.locator('#nav .grp').first().locator('li > button[data-m]').evaluateAll((b) => b.map((x) => x.dataset.m)),
    ['dash', 'tum', 'hatir', 'gorev', 'myler', 'takvim', 'profil', 'check']);
  assert.equal(await p.locator('#nav button.on').getAttribute('data-m'), 'dash');
  await p.click('#nav .grp:nth-of-type(2) > summary');
  await p.waitForFunction(() => (JSON.parse(localStorage.getItem('vemo_v1')) || {}).open?.g1 === false);
  await git('takvim');
  assert.equal(await p.locator('#nav button.on').getAttribute('data-m'), 'takvim');
  await p.evaluate(() => { document.getElementById('work').appendChild(h('button', { id: 'eski', 'data-go': 'yok_boyle' }, 'x')); });
  await p.click('#eski');
  assert.equal(await p.locator('#work h2').textContent(), 'Yıllık takvim');
  assert.equal(await p.evaluate(() => cur), 'takvim');
  await yenidenYukle();
  assert.equal(await p.locator('#nav .grp:nth-of-type(2)').getAttribute('open'), null);
  assert.deepEqual(h.errors, []);
});

test('calendar: a moved date is a school date until "Asıl tarihe dön"; deleting a school event renumbers the later ones', async () => {
  const p = h.page;
  await ac();
  await git('takvim');
  const [id, , bas, , , durum] = await p.evaluate(() => MD.TAKVIM.find((r) => r[2]));
  const satir = () => p.locator(`tr[data-id="${id}"]`);
  await satir().locator('input.bas').fill('2027-05-05');
  await p.waitForFunction((i) => JSON.parse(localStorage.getItem('vemo_v1')).tk[i]?.bas === '2027-05-05', id);
  assert.equal(await satir().locator('.rozet').textContent(), 'okul tarihi');
  await satir().getByRole('button', { name: 'Asıl tarihe dön' }).click();
  assert.equal(await satir().locator('input.bas').inputValue(), bas);
  assert.equal(await satir().locator('.rozet').textContent(), durum === 'v' ? 'doğrulandı' : 'doğrulanmadı');
  assert.equal((await kayitli()).tk[id].bas, undefined);

  await p.click('.yeni-etkinlik button[type=submit]');
  assert.equal(await mesaj(), 'Etkinlik adı ve başlangıç tarihi gerekli.');
  for (const [ad, t] of [['Okul şenliği', '2026-10-01'], ['Mezuniyet töreni', '2027-06-20']]) {
    await p.fill('.yeni-etkinlik input[aria-label="Etkinlik adı"]', ad);
    await p.fill('.yeni-etkinlik input[aria-label="Başlangıç"]', t);
    await p.click('.yeni-etkinlik button[type=submit]');
    assert.equal(await mesaj(), 'Takvime eklendi.');
  }
  assert.match(await p.locator('tr[data-id="o1"]').textContent(), /Mezuniyet töreni.*okul tarihi.*Okul kaydı/);
  const sil = p.locator('tr[data-id="o0"]').getByRole('button', { name: 'Sil' });
  await sil.click();
  assert.equal(await sil.textContent(), 'Silmek için tekrar bas');
  await sil.click();
  assert.match(await p.locator('tr[data-id="o0"]').textContent(), /Mezuniyet töreni/);
  assert.equal(await p.locator('tr[data-id="o1"]').count(), 0);
  await yenidenYukle();
  await git('takvim');
  assert.match(await p.locator('tr[data-id="o0"]').textContent(), /Mezuniyet töreni/);
  assert.deepEqual(h.errors, []);
});

test('hand-in matrix cycles with totals; duty distribution fills the table; the copy message follows the clipboard', async () => {
  const p = h.page;
  await ac();
  await git('matris');
  const hucre = p.locator('button[data-k="Ali Kaya|Yıllık plan"]');
  for (const [beklenen, kayit] of [['✓', 'ok'], ['✗', 'no'], ['·', undefined], ['✓', 'ok']]) {
    await hucre.click();
    assert.equal(await hucre.textContent(), beklenen);
    assert.equal((await kayitli()).teslim['Ali Kaya|Yıllık plan'], kayit);
  }
  assert.equal(await p.locator('.ozet').textContent(), 'Teslim: 1 / 6 (%17)');
  assert.deepEqual(await p.locator('tr.toplam td').allTextContents(), ['1/3', '0/3', '1/6']);
  assert.equal(await p.locator('#work h3').first().textContent(), 'Eksikler (3)');
  await p.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('izin yok')); });
  await p.getByRole('button', { name: 'Hatırlatma metnini kopyala' }).click();
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent);
  assert.equal(await p.locator('#msg').getAttribute('class'), 'msg err');
  await p.evaluate(() => { navigator.clipboard.writeText = (t) => { window.__kopya = t; return Promise.resolve(); }; });
  await p.getByRole('button', { name: 'Hatırlatma metnini kopyala' }).click();
  await p.waitForFunction(() => document.querySelector('#msg')?.textContent === 'Metin kopyalandı.');
  assert.match(await p.evaluate(() => window.__kopya), /^Sayın Ali Kaya, teslim edilmesi beklenen evrak: Zümre tutanağı\.\n/);

  await git('nobet');
  await p.click('button.dagit');
  assert.equal(await mesaj(), 'Nöbetler dağıtıldı.');
  const tablo = await p.locator('.nobet-tablo select[data-k]').evaluateAll((s) => s.map((x) => [x.dataset.k, x.value]));
  assert.deepEqual(tablo.sort(), [['Pazartesi|Bahçe', 'Ali Kaya'], ['Pazartesi|Kantin önü', 'Ayşe Demir'],
    ['Salı|Bahçe', 'Can Yıldız'], ['Salı|Kantin önü', 'Ali Kaya']].sort());
  await yenidenYukle();
  assert.equal((await kayitli()).nobet.tablo['Salı|Kantin önü'], 'Ali Kaya');
  assert.deepEqual(h.errors, []);
});

test('checklists, tasks, vice-principals and the "Ben:" view, kept across a reload', async () => {
  const p = h.page;
  await ac();
  await git('check');
  const blok = p.locator('[data-cl="Sene başı"]');
  await blok.locator('input[type=checkbox]').first().check();
  await blok.locator('input[aria-label="Yeni madde"]').fill('Zil saatlerini ayarla');
  await blok.locator('input[aria-label="Yeni madde"]').press('Enter');
  assert.match(await p.locator('details:has([data-cl="Sene başı"]) > summary').textContent(), /Sene başı \(1\/15\)/);
  const temizle = p.getByRole('button', { name: 'İşaretleri temizle' });
  await temizle.click();
  assert.equal(Object.keys((await kayitli()).ck).length, 1, 'the first press only asks');
  await blok.locator('input[type=checkbox]').nth(1).check();

  await git('myler');
  await p.click('#work button:has-text("+ Ekle")');
  assert.equal(await mesaj(), 'Ad soyad yazın.');
  for (const ad of ['Ece Aydın', 'Oya Şen']) {
    await p.fill('#work input[placeholder="Ad soyad"]', ad);
    await p.click('#work button:has-text("+ Ekle")');
  }
  assert.equal(await mesaj(), 'Eklendi. Şimdi sorumlu olduğu alanları işaretleyin.');
  await p.locator('.my').first().locator('label:has-text("Sınavlar") input').check();
  await p.locator('.my').nth(1).locator('label:has-text("Öğretmen evrakı ve gelen evrak") input').check();
  assert.match(await p.locator('.kirmizi').textContent(), /^Sorumlusu atanmamış alanlar: Hazırlık/);
  await p.locator('.my').first().getByRole('button', { name: 'Ben buyum' }).click();
  assert.equal(await p.locator('#work h2').textContent(), 'Gösterge paneli');
  assert.match(await p.locator('.ben-not').textContent(), /^Görünüm: Ece Aydın \(Sınavlar\)/);
  assert.equal(await p.locator('#nav button[data-m="matris"]').getAttribute('title'), 'Bu alan sizin görev alanınızda değil');

  await git('gorev');
  const alanlar = await p.locator('table.gorevler').evaluateAll((t) => t.map((x) => x.dataset.alan));
  assert.deepEqual(alanlar, ['sinav']);
  const ilk = p.locator('table.gorevler tbody tr').first();
  await ilk.locator('input[type=checkbox]').check();
  await p.fill('#work input[placeholder="Görev adı"]', 'Sınav salonlarını hazırla');
  await p.selectOption('#work form select[aria-label="Alan"]', 'sinav');
  await p.click('#work form button:has-text("+ Ekle")');
  assert.equal(await mesaj(), 'Görev eklendi.');

  await p.selectOption('#ben', '');
  assert.ok((await p.locator('table.gorevler').count()) > 1, '"Tümü" shows every area');
  await yenidenYukle();
  const d = await kayitli();
  assert.equal(Object.keys(d.ck).length, 2);
  assert.ok(d.cl['Sene başı'].some((m) => m.x === 'Zil saatlerini ayarla' && /^c/.test(m.id)));
  assert.deepEqual(d.myler.map((m) => [m.ad, m.unvan, m.alanlar]), [['Ece Aydın', 'Müdür Yardımcısı', ['sinav']], ['Oya Şen', 'Müdür Yardımcısı', ['evrak']]]);
  assert.ok(d.gorev.some((g) => g.ad === 'Sınav salonlarını hazırla' && g.mevzuat === 'Okul kaydı'));
  assert.equal(d.gorev.filter((g) => g.alan === 'sinav' && g.done).length, 1);
  // A removed person's id left in "ben" acts as everybody.
  await p.evaluate(() => { D.ben = 'myok'; kaydet(); });
  await yenidenYukle();
  assert.equal(await p.locator('.ben-not').count(), 0);
  assert.deepEqual(h.errors, []);
});

test('record lists and plus-minus lists: required first field, add, two-press delete, multi-line adds', async () => {
  const p = h.page;
  await ac();
  await git('gelen');
  await p.locator('[data-crud="gelen"]').getByRole('button', { name: '+ Ekle' }).click();
  assert.equal(await mesaj(), 'Lütfen önce "konu" alanını doldurun.');
  await git('isg');
  const liste = p.locator('[data-crud="tatbikat"]');
  assert.equal(await liste.locator('p.bos').textContent(), 'Henüz kayıt yok. Yukarıdaki formdan ekleyin.');
  await liste.locator('[data-k="tur"]').selectOption('Deprem');
  await liste.locator('[data-k="tarih"]').fill('2026-10-12');
  await liste.getByRole('button', { name: '+ Ekle' }).click();
  assert.equal(await mesaj(), 'Eklendi.');
  assert.match(await liste.locator('tbody tr').textContent(), /Deprem12\.10\.2026/);
  assert.match(await p.locator('tr[data-k="tatbikat"]').textContent(), /12\.10\.2026.*12\.10\.2027/);
  const sil = liste.getByRole('button', { name: 'Sil' });
  await sil.click();
  await sil.click();
  assert.equal(await mesaj(), 'Silindi.');
  assert.equal(await liste.locator('p.bos').count(), 1);

  await git('nobet');
  const yerler = p.locator('[data-pm="nobet.yerler"]');
  await yerler.getByRole('button', { name: '+' }).click();
  assert.equal(await mesaj(), 'Önce eklenecek değeri yazın.');
  await yerler.locator('textarea').fill('Spor salonu\n\n  Yemekhane  ');
  await yerler.getByRole('button', { name: '+' }).click();
  await yerler.locator('input').first().fill(' Ön bahçe ');
  await yerler.locator('input').first().press('Tab');
  await p.locator('[data-pm="nobet.yerler"] button[title="Çıkar"]').nth(1).click();
  assert.deepEqual((await kayitli()).nobet.yerler, ['Ön bahçe', 'Spor salonu', 'Yemekhane']);
  assert.deepEqual(h.errors, []);
});

test('header search: Ctrl+K focuses the box, Enter opens the first result, Escape clears', async () => {
  const p = h.page;
  await ac();
  await p.click('#work h2');
  await p.keyboard.press('Control+k');
  assert.equal(await p.evaluate(() => document.activeElement.id), 'gs');
  await p.keyboard.type('yillik takv');
  assert.match(await p.locator('#gsPanel').textContent(), /Yıllık takvim/);
  await p.keyboard.press('Enter');
  assert.equal(await p.locator('#work h2').textContent(), 'Yıllık takvim');
  await p.fill('#gs', 'gizlilik');
  assert.match(await p.locator('#gsPanel').textContent(), /Gizlilik politikası/);
  await p.locator('#gs').press('Escape');
  assert.equal(await p.inputValue('#gs'), '');
  assert.deepEqual(h.errors, []);
});
