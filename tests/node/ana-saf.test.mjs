// Pure pieces of the teacher's main screen: download names, the header search's folding, matching,
// order and cap, stored values of the wrong shape, and the app's copy of its privacy statement.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadPage } from '../lib/page-load.mjs';
import { makeStorage, ROOT } from '../lib/vm-load.mjs';

const sayfa = loadPage('tala/index.html');

test('download names: title and date, unsafe runs become one "_", never two in a row', () => {
  const cases = [
    ['Zümre Öğretmenleri Toplantı Tutanağı', '2027-05-20', 'docx', 'Zümre_Öğretmenleri_Toplantı_Tutanağı_20.05.2027.docx'],
    ['Kurs / Seminer Görevlendirme İzin Dilekçesi (mazeret)', '2026-10-26', 'docx',
      'Kurs_Seminer_Görevlendirme_İzin_Dilekçesi_mazeret_26.10.2026.docx'],
    ['Veli Onam / Açık Rıza Formu (KVKK)', '2026-09-14', '', 'Veli_Onam_Açık_Rıza_Formu_KVKK_14.09.2026'],
    ['Sınav: 1. Dönem – A/B', '2027-01-04', 'docx', 'Sınav_1._Dönem_A_B_04.01.2027.docx'],
    ['<script>"x"</script> İYEP Çizelgesi', '2026-12-01', 'docx', '_script_x_script_İYEP_Çizelgesi_01.12.2026.docx'],
    ['Öğretmen Nöbet Çizelgesi', '', 'docx', 'Öğretmen_Nöbet_Çizelgesi_20_.docx'],
    ['Âdâb-ı Muâşeret  \t Kılavuzu', '2026-09-14', 'docx', 'Âdâb-ı_Muâşeret_Kılavuzu_14.09.2026.docx'],
  ];
  for (const [baslik, tarih, uzanti, beklenen] of cases) {
    const ad = sayfa.dosyaAdi(baslik, tarih, uzanti);
    assert.equal(ad, beklenen, baslik);
    assert.match(ad, /^[\wçğıöşüâîûÇĞİÖŞÜÂÎÛ.\-]+$/, baslik);
    assert.doesNotMatch(ad, /__/, baslik);
  }
});

test('search folding: Turkish capitals and letters with marks fold to plain lower case', () => {
  const { norm } = sayfa.GS;
  const cases = [
    ['ZÜMRE Öğretmenleri', 'zumre ogretmenleri'],
    ['İSTANBUL IŞIK', 'istanbul isik'],
    ['Kâğıt Şûrâ Îmâ Çiğ', 'kagit sura ima cig'],
    ['i\u0307lk', 'ilk'],
    ['  Ders \t\n  Planı ', 'ders plani'],
    [null, ''],
  ];
  for (const [girdi, cikti] of cases) assert.equal(norm(girdi), cikti, String(girdi));
});

const OGELER = [
  { g: 'Şablonlar ve formlar', t: 'Öğrenci Görüşme Formu', s: 'Rehberlik', k: 'rehber_ogrenci_gorusme' },
  { g: 'Şablonlar ve formlar', t: 'Veli Görüşme Formu', s: 'Rehberlik', k: 'rehber_veli_gorusme' },
  { g: 'Şablonlar ve formlar', t: 'Zümre Öğretmenleri Toplantı Tutanağı', s: 'Toplantı Tutanakları', k: 'zumre' },
  { g: 'Mevzuat', t: 'Devamsızlık sınırı', s: 'MEB Ortaöğretim Kurumları Yönetmeliği', k: 'devam özürsüz' },
  { g: 'Bölümler', t: 'Profilim', s: '', k: '' },
  { g: 'Raporlar', t: 'Görüşme Raporu', s: 'Raporlar', k: 'x' },
];
const basliklar = (l) => Array.from(l, (o) => o.t);

test('search matching: every word somewhere in title, subtitle, keywords or group; titles starting with the first word first', () => {
  const { ara } = sayfa.GS;
  const cases = [
    ['zumre', ['Zümre Öğretmenleri Toplantı Tutanağı']],
    ['ZUMRE', ['Zümre Öğretmenleri Toplantı Tutanağı']],
    ['öğrenci görüşme', ['Öğrenci Görüşme Formu']],
    ['veli gorusme formu', ['Veli Görüşme Formu']],
    // The id is a keyword; the group name matches too.
    ['rehber_veli', ['Veli Görüşme Formu']],
    ['bolumler', ['Profilim']],
    ['özürsüz', ['Devamsızlık sınırı']],
    // "görüşme" starts one title: it comes first, the rest keep their order.
    ['görüşme', ['Görüşme Raporu', 'Öğrenci Görüşme Formu', 'Veli Görüşme Formu']],
    ['görüşme rehberlik', ['Öğrenci Görüşme Formu', 'Veli Görüşme Formu']],
    ['olmayan kelime', []],
    ['   ', []],
  ];
  for (const [q, beklenen] of cases) assert.deepEqual(basliklar(ara(OGELER, q)), beklenen, q);
});

test('results grouped in order of first appearance, at most 40 shown per group with the full count kept', () => {
  const { ara, grupla } = sayfa.GS;
  const cok = Array.from({ length: 60 }, (_, i) => ({ g: 'Şablonlar ve formlar', t: `Deneme belgesi ${i + 1}`, s: 'Deneme', k: '' }));
  const l = [{ g: 'Mevzuat', t: 'Deneme maddesi', s: '', k: '' }, ...cok, { g: 'Bölümler', t: 'Deneme bölümü', s: '', k: '' }];
  const g = grupla(ara(l, 'deneme'));
  assert.deepEqual(Array.from(g, (x) => [x.g, x.n, x.ogeler.length]), [['Mevzuat', 1, 1], ['Şablonlar ve formlar', 60, 40], ['Bölümler', 1, 1]]);
  assert.deepEqual(basliklar(g[1].ogeler), cok.slice(0, 40).map((o) => o.t));
});

test('stored values of the wrong shape count as absent; the profile keeps text fields and member names only', () => {
  const cases = [
    ['[1,2]', {}],
    ['"Ayşe"', {}],
    ['null', {}],
    ['{bozuk', {}],
    [JSON.stringify({ ad: ' Ayşe ', okul: 'Atatürk', no: 7, x: { y: 1 }, zumre: ['Ali', '', 3, ' ', 'Can'] }),
      { ad: ' Ayşe ', okul: 'Atatürk', no: '7', zumre: ['Ali', 'Can'] }],
    [JSON.stringify({ ad: 'Ayşe', zumre: 'Ali, Can' }), { ad: 'Ayşe' }],
  ];
  for (const [deger, beklenen] of cases) {
    const ctx = loadPage('tala/index.html', { storage: makeStorage({ tala_profil_v1: deger }) });
    assert.deepEqual(JSON.parse(JSON.stringify(ctx.P)), beklenen, deger);
  }
  const ctx = loadPage('tala/index.html', {
    storage: makeStorage({ a: '[1]', b: '{"x":1}', c: '{', d: '7', e: 'null' }),
  });
  const tablo = [['a', 'obje', null], ['a', 'dizi', [1]], ['b', 'obje', { x: 1 }], ['b', 'dizi', null], ['c', 'obje', null],
    ['d', 'obje', null], ['e', 'obje', null], ['yok', 'obje', null]];
  for (const [k, tur, beklenen] of tablo) {
    assert.deepEqual(JSON.parse(JSON.stringify(ctx.durumOku(k, tur))), beklenen, `${k} ${tur}`);
  }
});

test('the app\'s privacy screen carries the same statement as gizlilik.html', () => {
  const html = fs.readFileSync(path.join(ROOT, 'www/tala/gizlilik.html'), 'utf8');
  const paragraflar = [...html.matchAll(/<p><b>(.*?)<\/b> (.*?)<\/p>/g)].map((m) => [m[1], m[2]]);
  assert.ok(paragraflar.length >= 10);
  assert.deepEqual(JSON.parse(JSON.stringify(sayfa.GIZLILIK.bolumler)), paragraflar);
  assert.ok(html.includes(sayfa.GIZLILIK.surum));
  assert.ok(html.includes(sayfa.GIZLILIK.son));
});
