// The template catalogue in the teacher's app: the new categories in the strip, the search, and the
// parent-meeting invitation filled, downloaded as Word and kept across a reload.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { useBrowser } from '../lib/browser.mjs';

const h = useBrowser();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'sablon-katalog-'));
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const PROFIL = {
  ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız',
  sinif: '9/A', zumre_baskani: 'Mehmet Öz', zumre: ['Ali Veli'],
};
const KATLAR = {
  'Veli': ['Veli Onam / Açık Rıza Formu (KVKK)', 'Veli Toplantısı Tutanağı', 'Veli Toplantısı Davet Mektubu', 'Veli Toplantısı İmza Listesi'],
  'Pansiyon': ['Belletmen Öğretmen Nöbet Raporu', 'Pansiyon Öğrenci İzin Dilekçesi (veli)', 'Pansiyon Etüt Yoklama Çizelgesi'],
  'Özel Eğitim': ['Evde Eğitim Ders Takip Çizelgesi', 'Evde Eğitim Dönem Değerlendirme Raporu', 'Destek Eğitim Odası Haftalık Programı',
    'Destek Eğitim Odası Öğrenci İzleme Formu', 'Destek Eğitim Odası Veli İzin Dilekçesi'],
  'Maarif Modeli': ['Maarif Modeli Ünite / Tema Planı', 'Öğrenme Çıktısı İzleme Formu', 'Beceri Temelli Değerlendirme Formu',
    'Öğrenme Kanıtı Formu', 'Süreç Değerlendirme Formu'],
  'Alan Şefliği Dosyası': ['İşyeri devam cetveli', 'Koordinatör gün notu', 'Koordinatör ay özeti', 'Beceri dönemi değerlendirme fişi',
    'Eğitim sözleşmesi sonlandırma yazısı', 'Ücret dekont izleme listesi', 'İşyeri öğrenci dağılım tablosu', 'İşyeri izleme tutanağı',
    'Alan şefliği yıllık iş planı'],
  'Sınav Görev Yazışması': ['Merkezî sınav görev isteği', 'Görev isteği izleme listesi'],
};

test('the strip lists the new categories in order, the search finds them, and the invitation is downloaded and kept', async () => {
  const p = h.page;
  await p.goto(h.url + 'tala/gizlilik.html');
  await p.evaluate(([pr, acik]) => {
    localStorage.clear();
    localStorage.setItem('tala_profil_v1', JSON.stringify(pr));
    localStorage.setItem('tala_open', JSON.stringify(acik));
  }, [PROFIL, Object.fromEntries(Object.keys(KATLAR).map((k) => [k, true]))]);
  await p.goto(h.url + 'tala/');
  await p.waitForSelector('#work h2');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Hoş geldiniz');
  assert.equal(await p.locator('#work button:has-text("Profilimi gir")').count(), 0, 'the profile is complete');
  for (const [kat, basliklar] of Object.entries(KATLAR)) {
    const l = await p.locator(`#cats .kat[data-kat="${kat}"] li button`).allTextContents();
    assert.deepEqual(l, basliklar, kat);
  }

  await p.fill('#q', 'pansiyon');
  await p.waitForFunction(() => document.querySelectorAll('#cats li button').length <= 4);
  const bulunan = await p.locator('#cats li button').evaluateAll((l) => l.map((b) => b.getAttribute('data-id')));
  for (const id of ['pan_belletmen', 'pan_izin', 'pan_etut']) assert.ok(bulunan.includes(id), id);
  await p.fill('#q', '');

  await p.click('#cats button[data-id=veli_davet]');
  assert.equal(await p.locator('#work h2').first().textContent(), 'Veli Toplantısı Davet Mektubu');
  await p.fill('input[name=sinif]', '5-B');
  await p.fill('input[name=saat]', '15:00');
  await p.fill('input[name=tarih]', '2027-03-08');
  const onizleme = (await p.locator('#doc').innerText()).replace(/\s+/g, ' ');
  assert.ok(onizleme.includes("5-B sınıfı veli toplantımız 08.03.2027 Pazartesi günü saat 15:00'da sınıfımızda yapılacaktır"), onizleme.slice(0, 600));
  const [indirilen] = await Promise.all([p.waitForEvent('download'), p.click('button:has-text("Word (.docx) indir")')]);
  assert.match(indirilen.suggestedFilename(), /^Veli_Toplantısı_Davet_Mektubu_08\.03\.2027\.docx$/);
  const docx = path.join(tmp, 'davet.docx');
  await indirilen.saveAs(docx);
  const xml = spawnSync('unzip', ['-p', docx, 'word/document.xml'], { encoding: 'utf8' }).stdout;
  for (const s of ['VELİ TOPLANTISI DAVETİ', 'VELİ DÖNÜŞ BÖLÜMÜ', '5-B Sınıf Rehber Öğretmeni']) assert.ok(xml.includes(s), s);

  await p.reload();
  await p.waitForSelector('#work h2');
  await p.click('#cats button[data-id=veli_davet]');
  assert.equal(await p.locator('input[name=sinif]').inputValue(), '5-B');
  assert.equal(await p.locator('input[name=saat]').inputValue(), '15:00');
  assert.deepEqual(h.errors, []);
  assert.deepEqual(h.blocked, []);
});
