// Timetable page in Chromium against the launcher: a small school typed by hand, solved in the
// worker with progress, moved and locked by hand, re-solved, and kept across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const SAYFA = 'vemo/dersprogrami.html';
const KOTU_AD = 'Ece <img src=x onerror="window.__xss=1">';

// Counts the workers the page makes and records every progress text and bar width it shows.
async function izle(page) {
  await page.addInitScript(() => {
    const W = window.Worker;
    window.__isci = 0;
    window.Worker = function (u, o) { window.__isci++; return new W(u, o); };
    window.__ilerleme = [];
    new MutationObserver(() => {
      const y = document.querySelector('.cubuk-yazi'), c = document.querySelector('.cubuk-ic');
      if (!y || !y.textContent) return;
      const son = window.__ilerleme.at(-1);
      const x = `${y.textContent}|${c.style.width}`;
      if (son !== x) window.__ilerleme.push(x);
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  });
}

const mesaj = (page, alan) => page.locator(`.mesaj[data-alan="${alan}"]`).textContent();
async function yaz(page, odak, deger) {
  await page.fill(`[data-odak="${odak}"]`, deger);
  await page.press(`[data-odak="${odak}"]`, 'Tab');
  // Some edits redraw after their event (a zero timer): let it run first.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
}
const sekme = (page, id) => page.click(`[data-sekme="${id}"]`);
const durum = (page) => page.evaluate(() => JSON.parse(JSON.stringify(DPUI.state)));

async function elleGir(page) {
  await sekme(page, 'sube');
  for (const [i, ad] of ['9/A', '9/B'].entries()) {
    await page.click('[data-ekle="subeler"]');
    await yaz(page, `subeler.${i}.ad`, ad);
  }
  await sekme(page, 'ogretmen');
  for (const [i, [ad, brans]] of [['Ayşe Kara', 'Matematik'], ['Can Er', 'Fizik'], [KOTU_AD, 'Kimya']].entries()) {
    await page.click('[data-ekle="teachers"]');
    await yaz(page, `teachers.${i}.ad`, ad);
    await yaz(page, `teachers.${i}.brans`, brans);
  }
  await sekme(page, 'ders');
  const dersler = [['9/A', 'Matematik', 'Ayşe Kara', 4], ['9/A', 'Fizik', 'Can Er', 2], ['9/B', 'Matematik', 'ayse kara', 2], ['9/B', 'Kimya', KOTU_AD, 3]];
  for (const [i, [s, d, o, saat]] of dersler.entries()) {
    await page.click('[data-ekle="lessons"]');
    await yaz(page, `lessons.${i}.sube`, s);
    await yaz(page, `lessons.${i}.ders`, d);
    await yaz(page, `lessons.${i}.ogretmen`, o);
    // A new lesson starts at 2 hours; the stepper buttons move it by one.
    const kutu = page.locator(`[data-odak="lessons.${i}.saat"]`).locator('..');
    for (let k = 2; k < saat; k++) await kutu.locator('button[title="Artır"]').click();
  }
  assert.equal(await page.locator('.sayac[data-sayac="lessons"]').textContent(), '4 kayıt · toplam 11 saat');
  await sekme(page, 'ayar');
  await yaz(page, 'ayar.sure', '1');
  assert.equal(await mesaj(page, 'ayar'), 'Kaydedildi.');
  await yaz(page, 'ayar.sure', '-1');
  assert.equal(await mesaj(page, 'ayar'), 'Geçersiz değer.');
  // A hard rule the moves below must respect: no lessons for 9/A on Friday.
  await sekme(page, 'kural');
  await page.selectOption('[data-sablon]', 'gunYok');
  await page.click('[data-ekle="kural"]');
  await page.selectOption('[data-odak="kural.8.kapsam"]', 'sube');
  await yaz(page, 'kural.8.deger', '9/A');
  await yaz(page, 'kural.8.gunler', 'cuma');
  // Rule rows redraw after the edit's event has finished.
  await page.waitForFunction(() => document.querySelectorAll('tr[data-kural] .kural-adi')[8]?.textContent === 'Kural 9: Şube 9/A · Cuma ders yok');
}

test('a school typed by hand is solved in a worker with progress, moved, locked, re-solved and kept', async () => {
  const page = h.page;
  await izle(page);
  await page.goto(h.url + SAYFA);
  assert.equal(await page.title(), 'Ders Programı');
  assert.equal(await page.locator('header h1').textContent(), 'Ders Programı Hazırlama');
  assert.equal(await page.locator('header p').textContent(), 'Perdix · v0.2.1 · veriler yalnızca bu cihazda');
  await elleGir(page);

  await sekme(page, 'program');
  await page.click('[data-coz]');
  assert.equal(await page.locator('[data-coz]').isDisabled(), true, 'the button waits for the result');
  await page.waitForSelector('table.izgara', { timeout: 15000 });
  assert.equal(await mesaj(page, 'program'), 'Program hazır: tüm dersler yerleşti, kesin kural ihlali 0.');
  assert.equal(await page.evaluate(() => window.__isci), 1, 'solved in one worker');
  const ilerleme = await page.evaluate(() => window.__ilerleme);
  assert.equal(ilerleme[0], 'başlıyor|0%');
  assert.ok(ilerleme.some((x) => /^yerleştirme 1\|0%$/.test(x)), ilerleme.join(' / '));
  assert.ok(ilerleme.some((x) => /^iyileştirme · maliyet \d+\|(\d+\.)?\d+%$/.test(x) && !x.endsWith('|0%')), ilerleme.join(' / '));
  assert.equal(await page.locator('[data-ilerleme]').isHidden(), true);
  assert.deepEqual(await page.locator('.rakam .r-etiket').allTextContents(), ['Yerleşmeyen', 'Pencere ort.', 'En kötü gün', 'Şube boş saat', 'Boş günlü', 'Süre']);
  assert.equal(await page.locator('.rakam b').first().textContent(), '0');

  // Imported and typed names are text, never markup.
  await page.selectOption('[data-ad-sec]', '9/B');
  assert.ok((await page.locator('table.izgara').innerText()).includes(KOTU_AD));
  assert.equal(await page.evaluate(() => window.__xss), undefined);
  await page.selectOption('[data-ad-sec]', '9/A');

  let st = await durum(page);
  const i = st.sonuc.plan.findIndex((e) => e.key === '0.0');
  const e = st.sonuc.plan[i];
  const cuma = st.sonuc.plan.filter((x) => x.d === 4 && x.li <= 1);
  assert.deepEqual(cuma, [], 'the hard rule kept 9/A off Friday');

  // Select, then try Friday: refused with the rule's name.
  await page.click(`td[data-d="${e.d}"][data-p="${e.p}"]`);
  assert.equal(await page.locator('td.secili').count(), 2, 'both periods of the block are outlined');
  await page.click('td[data-d="4"][data-p="0"]');
  assert.equal(await mesaj(page, 'program'), 'Taşınamaz: Kural 9: Şube 9/A · Cuma ders yok');
  // Onto a period 9/A already has: refused with the core's reason, the plan unchanged.
  const diger = st.sonuc.plan.find((x) => x.li === 1);
  const neden = await page.evaluate(([idx, d, p]) => {
    const kopya = JSON.parse(JSON.stringify(DPUI.state.sonuc.plan));
    return DPC.tasi(DPV.girdi(DPUI.state), kopya, idx, d, p).neden;
  }, [i, diger.d, diger.p]);
  assert.ok(neden);
  await page.click(`td[data-d="${diger.d}"][data-p="${diger.p}"]`);
  assert.equal(await mesaj(page, 'program'), 'Taşınamaz: ' + neden);
  assert.deepEqual((await durum(page)).sonuc.plan[i], e);

  // A free target on a day without the block's sibling.
  const hedef = await page.evaluate((idx) => {
    const s = DPUI.state;
    for (let d = 0; d < 4; d++) for (let p = 0; p < 7; p++) {
      const kopya = JSON.parse(JSON.stringify(s.sonuc.plan));
      const bos = !document.querySelector(`td[data-d="${d}"][data-p="${p}"][data-i]`) && !document.querySelector(`td[data-d="${d}"][data-p="${p + 1}"][data-i]`);
      if (bos && DPC.tasi(DPV.girdi(s), kopya, idx, d, p).ok) return [d, p];
    }
    return null;
  }, i);
  assert.ok(hedef);
  await page.click(`td[data-d="${hedef[0]}"][data-p="${hedef[1]}"]`);
  assert.equal(await mesaj(page, 'program'), 'Taşındı.');
  st = await durum(page);
  assert.deepEqual([st.sonuc.plan[i].d, st.sonuc.plan[i].p], hedef);
  // The next tap starts a new selection.
  assert.equal(await page.locator('td.secili').count(), 0);
  await page.click(`td[data-d="${hedef[0]}"][data-p="${hedef[1]}"]`);

  await page.click('[data-kilit]');
  assert.deepEqual((await durum(page)).kilit, { '0.0': { d: hedef[0], p: hedef[1] } });
  assert.equal(await page.locator('td.kilitli').count(), 2);
  assert.equal(await page.locator('[data-kilit]').textContent(), 'Kilidi aç');

  await page.click('[data-coz]');
  await page.waitForFunction(() => !DPUI.cozuluyor() && document.querySelector('.mesaj[data-alan="program"]').textContent.startsWith('Program hazır'));
  st = await durum(page);
  assert.deepEqual([st.sonuc.plan[i].d, st.sonuc.plan[i].p], hedef, 'the locked block stayed');
  assert.equal(await page.evaluate(() => window.__isci), 2);

  // Shared list: each teacher's days and periods.
  await page.click('[data-aktar]');
  assert.equal(await mesaj(page, 'program'), '3 öğretmenin okulda olduğu günler ve ders saatleri ortak modele yazıldı. Nöbet ve Sorumluluk bunları kullanır.');
  const ortak = await page.evaluate(() => JSON.parse(localStorage.getItem('pd_ogretmenler')));
  assert.deepEqual(ortak.map((t) => t.ad), ['Ayşe Kara', 'Can Er', KOTU_AD]);
  assert.ok(ortak[0].gunler.includes(st.settings.days[hedef[0]]));
  assert.deepEqual(ortak[0].saatler[st.settings.days[hedef[0]]].filter((x) => x === hedef[1] + 1 || x === hedef[1] + 2), [hedef[1] + 1, hedef[1] + 2]);

  // Everything survives a reload, on the same tab, without the stale warning.
  await page.reload();
  await page.waitForSelector('table.izgara');
  assert.deepEqual(await durum(page), st);
  assert.equal(await page.locator('[data-eski]').count(), 0);
  assert.equal(await page.locator('td.kilitli').count(), 2);

  // A new closed period of a teacher makes the plan stale until the next solve.
  await sekme(page, 'ogretmen');
  await yaz(page, 'teachers.0.kapali', 'pzt:1-2');
  assert.equal(await page.inputValue('[data-odak="teachers.0.kapali"]'), 'Pzt:1,2');
  await sekme(page, 'program');
  assert.match(await page.locator('[data-eski]').textContent(), /^Şube, ders, öğretmen, mekân veya mazeret verisi program oluşturulduktan sonra değişti/);
  await page.click('[data-coz]');
  await page.waitForFunction(() => !DPUI.cozuluyor() && !document.querySelector('[data-eski]') && document.querySelector('table.izgara'));
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});

test('rule changes re-solve on their own; an empty school asks for lessons; solver errors are shown', async () => {
  const page = h.page;
  await izle(page);
  await page.goto(h.url + SAYFA);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await sekme(page, 'program');
  await page.click('[data-coz]');
  assert.equal(await mesaj(page, 'program'), 'Önce ders ve atamaları girin.');

  await page.evaluate(() => {
    const s = DPUI.state;
    s.subeler = [{ ad: '9/A', duzey: 9, alan: '', maxGunluk: 8, devre: 'sabah' }];
    s.teachers = [{ ad: 'Ayşe Kara', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false }];
    s.lessons = [{ sube: '9/A', ders: 'Matematik', saat: 4, brans: '', ogretmen: 'Ayşe Kara', ogretmen2: '', oda: '', blok: '', zor: false }];
    s.settings.sure = 0.3;
    DPUI.kaydet();
  });
  await page.evaluate(() => DPUI.coz());
  assert.equal(await page.evaluate(() => window.__isci), 1);
  await sekme(page, 'kural');
  assert.equal(await page.locator('tr[data-kural="v0"] .ihlal').textContent(), '0');
  // Three quick edits make one solve, 700 ms after the last.
  for (const w of ['11', '12', '13']) await yaz(page, 'kural.0.w', w);
  await page.waitForFunction(() => /^Kurallar değişti, program yeniden çözüldü\. Program hazır/.test(document.querySelector('.mesaj[data-alan="kural"]').textContent));
  assert.equal(await page.evaluate(() => window.__isci), 2);
  // Switched off, edits only save.
  await page.uncheck('[data-oto]');
  await yaz(page, 'kural.0.w', '14');
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.__isci), 2);
  assert.equal((await durum(page)).otoKapali, true);

  // Invalid data reaches the worker as a Turkish error, and the button works again.
  await page.evaluate(() => { DPUI.state.settings.saatSayisi = 40; DPUI.kaydet(); });
  await sekme(page, 'program');
  await page.click('[data-coz]');
  assert.equal(await mesaj(page, 'program'), 'Çözücü hatası: Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı (girilen: 40).');
  assert.equal(await page.locator('[data-coz]').isDisabled(), false);
  // An error inside the worker ends it and is shown the same way.
  await page.evaluate(() => {
    DPUI.state.settings.saatSayisi = 8;
    document.getElementById('wsrc').textContent = 'throw new Error("çekirdek bozuk");';
  });
  await page.click('[data-coz]');
  await page.waitForFunction(() => document.querySelector('.mesaj[data-alan="program"]').textContent === 'Çözücü hatası: çekirdek bozuk');
  assert.equal(await page.locator('[data-coz]').isDisabled(), false);
  assert.equal(await page.evaluate(() => DPUI.cozuluyor()), false);
  assert.deepEqual(h.errors, []);
});

test('without workers the page solves on its own thread; a failing storage write is reported once', async () => {
  const page = h.page;
  await page.addInitScript(() => { delete window.Worker; });
  await page.goto(h.url + SAYFA);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await sekme(page, 'sube');
  await page.click('[data-ornek]');
  assert.equal(await mesaj(page, 'subeler'), 'Örnek (sahte) okul: 40 şube, 113 öğretmen, 1420 haftalık saat, 16 atölye/lab.');
  assert.equal(await page.locator('table[data-liste="subeler"] tbody tr').count(), 40);
  // With data present, the sample asks for a second press.
  await page.click('[data-ornek]');
  assert.match(await mesaj(page, 'subeler'), /onaylamak için düğmeye yeniden basın/);
  await page.evaluate(() => { DPUI.state.settings.sure = 1; DPUI.kaydet(); });
  await sekme(page, 'program');
  await page.click('[data-coz]');
  await page.waitForSelector('table.izgara', { timeout: 20000 });
  assert.match(await mesaj(page, 'program'), /^(Program hazır: tüm dersler yerleşti|\d+ blok yerleşemedi; nedenleri Program sekmesinde\.)/);

  await page.evaluate(() => { window.__yaz = Storage.prototype.setItem; Storage.prototype.setItem = () => { throw new DOMException('dolu', 'QuotaExceededError'); }; });
  await sekme(page, 'ayar');
  const hata = 'Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.';
  assert.equal(await mesaj(page, 'durum'), hata);
  await page.evaluate(() => { document.querySelector('.mesaj[data-alan="durum"]').textContent = ''; });
  await yaz(page, 'ayar.okul', 'Atatürk MTAL');
  assert.equal(await mesaj(page, 'durum'), '', 'not reported a second time');
  await page.evaluate(() => { Storage.prototype.setItem = window.__yaz; });
  await yaz(page, 'ayar.donem', '2026-2027');
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('dersprog_v1'))).settings.okul, 'Atatürk MTAL');
  await page.evaluate(() => { Storage.prototype.setItem = () => { throw new Error('x'); }; });
  await yaz(page, 'ayar.donem', '2027');
  assert.equal(await mesaj(page, 'durum'), hata, 'a new failure after a good write is reported again');
  assert.deepEqual(h.errors, []);
});

test('inside a frame of the application the page solves in its worker and downloads its workbook', async () => {
  const page = h.page;
  await page.goto(h.url + 'vemo/gizlilik.html');
  await page.evaluate(() => localStorage.clear());
  await page.evaluate(() => {
    const f = document.createElement('iframe');
    f.src = 'dersprogrami.html';
    f.style.cssText = 'width:100%;height:80vh';
    document.body.prepend(f);
  });
  const cerceve = page.frameLocator('iframe');
  await cerceve.locator('[data-ornek]').click();
  const frame = page.frames().find((f) => f.url().endsWith('/vemo/dersprogrami.html'));
  await frame.evaluate(() => { DPUI.state.settings.sure = 0.5; DPUI.kaydet(); });
  await cerceve.locator('[data-sekme="program"]').click();
  await cerceve.locator('[data-coz]').click();
  await cerceve.locator('table.izgara').waitFor({ timeout: 20000 });
  await cerceve.locator('[data-sekme="evrak"]').click();
  const [d] = await Promise.all([page.waitForEvent('download'), cerceve.locator('[data-excel]').click()]);
  assert.equal(d.suggestedFilename(), 'ders-programi.xlsx');
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('dersprog_v1'))).subeler.length, 40);
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});
