// Own-sample adaptation core (UY): recognition of what the file reader returns, the profile put in
// (remembered values replaced as plain text), the document and the shape check of the stored value.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const ctx = loadScripts(['www/inline/core/metin.js', 'www/inline/sablon/kayit.js', 'www/inline/sablon/yardimci.js', 'www/inline/ek20-uyarla/cekirdek.js']);
const { UY } = ctx;
const plain = (x) => JSON.parse(JSON.stringify(x));
const EKIM = new Date(2026, 9, 21);
const OGR = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', brans: 'Matematik', sinif: '7/B', zumre: ['Ali Veli'], zumre_baskani: 'Ali Veli' };
const MY = { ad: 'Deniz Ak', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', brans: 'Müdür Yardımcısı', zumre: [] };

// A Word minutes as the reader gives it: paragraphs as lines, the tables' rows also as lines.
const tutanakTablo = [['Okul Adı:', 'Cumhuriyet Ortaokulu'], ['Toplantı Tarihi:', '12.09.2025'], ['Toplantı Yeri', 'Öğretmenler odası'],
  ['', ''], ['S.No', 'Adı Soyadı', 'Branşı', 'İmza'], ['1', 'Mehmet Öz', 'Türkçe', ''], ['2', 'Selin Ay', 'Matematik', '']];
const TUTANAK = {
  docx: true,
  satirlar: ['2025-2026 EĞİTİM-ÖĞRETİM YILI ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI', 'Okul Adı: Cumhuriyet Ortaokulu',
    'Toplantı Tarihi: 12.09.2025', 'Toplantı Yeri Öğretmenler odası', 'S.No Adı Soyadı Branşı İmza', '1 Mehmet Öz Türkçe', '2 Selin Ay Matematik',
    'GÜNDEM', '1. Açılış ve yoklama', '2) Cumhuriyet Ortaokulu öğretim programlarının incelenmesi', '3- Dilek ve temenniler',
    'Mehmet Öz Türkçe Öğretmeni', 'Selin Ay Zümre Başkanı', 'Kemal Sunal Okul Müdürü'],
  tablo: tutanakTablo,
};

test('recognition of reader output: fields, items, table, signatures, title; nothing readable gives null', () => {
  const y = plain(UY.tani(TUTANAK, 'tutanak.docx'));
  assert.equal(y.baslik, '2025-2026 EĞİTİM-ÖĞRETİM YILI ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI');
  assert.deepEqual(y.alanlar, [{ l: 'Okul Adı', v: 'Cumhuriyet Ortaokulu' }, { l: 'Toplantı Tarihi', v: '12.09.2025' }, { l: 'Toplantı Yeri', v: 'Öğretmenler odası' }]);
  assert.deepEqual(y.maddeler.map((m) => m.x), ['Açılış ve yoklama', 'Cumhuriyet Ortaokulu öğretim programlarının incelenmesi', 'Dilek ve temenniler']);
  assert.deepEqual(y.tablo, { head: ['S.No', 'Adı Soyadı', 'Branşı', 'İmza'], rows: [{ h: '1 | Mehmet Öz | Türkçe | ' }, { h: '2 | Selin Ay | Matematik | ' }] });
  assert.deepEqual(y.imza.map((s) => s.x), ['Mehmet Öz Türkçe Öğretmeni', 'Selin Ay Zümre Başkanı', 'Kemal Sunal Okul Müdürü']);
  assert.equal(y.kaynak, 'tutanak.docx');

  const cases = [
    // [reader output, name, expected: null or a check]
    [{ satirlar: [], tablo: [] }, 'tarama.pdf', null],
    [{ satirlar: ['ÖĞRENCİ', '…', '12'], tablo: [] }, 'tarama.pdf', null],
    // A PDF with prose only: lines 2–25 longer than 15 characters without a colon become items.
    [{ satirlar: ['VELİ TOPLANTISI TUTANAĞI', 'Veliler okul kurallarını dinlediler ve görüş bildirdiler.', 'Kısa satır', 'Karar: oy birliği'] }, 'a.pdf',
      (y) => assert.deepEqual(y.maddeler.map((m) => m.x), ['Veliler okul kurallarını dinlediler ve görüş bildirdiler.'])],
    // A spreadsheet: a field line is not taken once there is a table; a date is not an item.
    [{ satirlar: ['Tarih: 01.10.2025', '12.10.2025 tarihinde toplanıldı'], tablo: [['Ad', 'Soyad', 'Not'], ['Ali', 'Can', '80'], ['', '', ''], ['Veli', 'Er', '70']] }, 'a.xlsx',
      (y) => { assert.deepEqual(plain(y.alanlar), []); assert.deepEqual(plain(y.maddeler), []); assert.equal(y.tablo.rows.length, 2); }],
    // A Word table ends at its first empty row.
    [{ docx: true, satirlar: ['x'], tablo: [['Ad', 'Soyad', 'Not'], ['Ali', 'Can', '80'], ['', '', ''], ['Veli', 'Er', '70']] }, 'a.docx',
      (y) => assert.equal(y.tablo.rows.length, 1)],
  ];
  for (const [oku, ad, bek] of cases) {
    const y = UY.tani(oku, ad);
    if (bek === null) assert.equal(y, null, ad);
    else bek(plain(y));
  }
});

test('profile: fields by label, year spans, remembered values as plain text, signatures in both apps', () => {
  const y = UY.tani(TUTANAK, 'tutanak.docx');
  const u = plain(UY.uygula(y, OGR, { bugun: EKIM }));
  assert.equal(u.yapi.baslik, '2026-2027 EĞİTİM-ÖĞRETİM YILI ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI');
  assert.deepEqual(u.yapi.alanlar.map((a) => a.v), ['Atatürk Ortaokulu', '21.10.2026', 'Öğretmenler odası']);
  assert.equal(u.yapi.maddeler[1].x, 'Atatürk Ortaokulu öğretim programlarının incelenmesi');
  assert.deepEqual(u.yapi.imza.map((s) => s.x), ['Ayşe Kaya – Matematik Öğretmeni', 'Ali Veli – Zümre Başkanı', 'Hüseyin Yıldız – Okul Müdürü']);
  assert.deepEqual(u.parcalar, ['Okul', 'Tarih', 'İmzalar', 'Yıl']);
  assert.equal(u.bos, false);

  // Remembered values with ".", "(" and "+" are replaced as text only, upper-case form included.
  const ozel = { baslik: 'DR. (A) + OKULU TUTANAĞI', alanlar: [{ l: 'Okul', v: 'Dr. (A) + Okulu' }, { l: 'Müdür', v: 'A.B' }, { l: 'Öğretmen', v: 'x.y+z' }],
    maddeler: [{ x: 'dr. (a) + okulu ile DrX (A)+ ve AxB, xxy+z', karar: 'x.y+z sunum yaptı' }], tablo: { head: [], rows: [] }, imza: [] };
  const o = plain(UY.uygula(ozel, OGR, { bugun: EKIM }));
  assert.equal(o.yapi.baslik, 'ATATÜRK ORTAOKULU TUTANAĞI');
  assert.equal(o.yapi.maddeler[0].x, 'Atatürk Ortaokulu ile DrX (A)+ ve AxB, xxy+z');
  assert.equal(o.yapi.maddeler[0].karar, 'Ayşe Kaya sunum yaptı');
  assert.deepEqual(o.yapi.alanlar.map((a) => a.v), ['Atatürk Ortaokulu', 'Hüseyin Yıldız', 'Ayşe Kaya']);
  // A new value holding the old one is not replaced again.
  const ic = plain(UY.uygula({ baslik: 'Ali Okulu', alanlar: [{ l: 'Okul', v: 'Ali' }], maddeler: [], tablo: { head: [], rows: [] }, imza: [] }, { okul: 'Ali Veli' }, { bugun: EKIM }));
  assert.deepEqual([ic.yapi.baslik, ic.yapi.alanlar[0].v], ['Ali Veli Okulu', 'Ali Veli']);

  // The panel: vice-principal by name and title, teachers and members dotted, nothing from a teacher's profile.
  const p = { baslik: 'X', alanlar: [{ l: 'Müdür Yardımcısı', v: 'Eski Kişi' }, { l: 'Sınıf', v: '9/A' }, { l: 'Danışman Öğretmen', v: 'Can Er' }],
    maddeler: [], tablo: { head: [], rows: [] }, imza: [{ x: 'Eski Kişi Müdür Yardımcısı' }, { x: 'Ayşe Demir Komisyon Üyesi' }, { x: 'Can Er Fizik Öğretmeni' }, { x: 'Okul Müdürü' }, { x: ' ' }] };
  const pu = plain(UY.uygula(p, MY, { panel: true, bugun: EKIM }));
  assert.deepEqual(pu.yapi.alanlar.map((a) => a.v), ['Deniz Ak', '9/A', '……………………']);
  assert.deepEqual(pu.yapi.imza.map((s) => s.x), ['Deniz Ak – Müdür Yardımcısı', '…………………… – Üyesi', '…………………… – Fizik Öğretmeni', 'Hüseyin Yıldız – Okul Müdürü', ' ']);
  // Applied again, nothing changes.
  assert.deepEqual(plain(UY.uygula(pu.yapi, MY, { panel: true, bugun: EKIM }).parcalar), []);
  assert.deepEqual(pu.parcalar, ['Müdür Yardımcısı', 'Ad Soyad', 'İmzalar']);
  assert.equal(UY.uygula(p, {}, { panel: true, bugun: EKIM }).bos, true);
});

test('document blocks, file name and the stored value of the wrong shape', () => {
  const y = plain(UY.uygula(UY.tani(TUTANAK, 'tutanak.docx'), OGR, { bugun: EKIM }).yapi);
  y.maddeler[0].karar = 'Toplantı açıldı.';
  const b = plain(UY.bloklar(y, OGR));
  assert.deepEqual(b.map((x) => x.t), ['center', 'center', 'center', 'h1', 'kv', 'h2', 'ol', 'h2', 'p', 'table', 'sign']);
  assert.deepEqual(b[8], { t: 'p', x: '1. Toplantı açıldı.' });
  assert.deepEqual(b[9].rows[0], ['1', 'Mehmet Öz', 'Türkçe', '']);
  const bos = plain(UY.bloklar({ baslik: '', alanlar: [{ l: '', v: '' }], maddeler: [], tablo: { head: ['A', 'B'], rows: [] }, imza: [] }, OGR));
  assert.deepEqual([bos[3].x, bos[4].rows[0], bos[5].rows, bos[6].names], ['……', ['……', '……………………'], [['', '']], ['Ayşe Kaya']]);
  assert.equal(UY.dosyaAdi('ZÜMRE / KURUL: <TUTANAK>', 'x'), 'ZÜMRE_KURUL_TUTANAK_.docx');
  assert.equal(UY.dosyaAdi('', 'Zümre Toplantısı'), 'Zümre_Toplantısı.docx');
  assert.equal(UY.dosyaAdi('A'.repeat(90), '').length, 75);
  for (const v of [null, [], 'x', { baslik: 'x' }, { baslik: 1, alanlar: [], maddeler: [], imza: [], tablo: { head: [], rows: [] } }, { baslik: 'x', alanlar: [], maddeler: [], imza: [], tablo: [] }]) {
    assert.equal(UY.oku(v), null, JSON.stringify(v));
  }
  assert.deepEqual(plain(UY.oku({ baslik: 'x', alanlar: [{ l: 1, v: { a: 1 } }, 'y'], maddeler: [], imza: [], tablo: { head: [], rows: [] } })).alanlar, [{ l: '1', v: '' }]);
  assert.deepEqual(plain(UY.sutunlar(' A | | B |')), ['A', 'B']);
});
