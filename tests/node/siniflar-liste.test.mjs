// The teacher's class lists without the screen: files of every kind read into classes (workbooks made
// here by the spreadsheet library, Windows-1254 text, the extension's hand-over file), the class of a
// file or sheet name, the merge, the order of classes and the suggestions of student fields.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { loadPage } from '../lib/page-load.mjs';

const require = createRequire(import.meta.url);
const XLSX = require('@e965/xlsx');
const sayfa = loadPage('tala/index.html');
const { SL } = sayfa;
const duz = (v) => JSON.parse(JSON.stringify(v));

function kitap(sayfalar, bookType) {
  const wb = XLSX.utils.book_new();
  for (const [ad, satirlar] of sayfalar) XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(satirlar), ad);
  return new Uint8Array(XLSX.write(wb, { type: 'array', bookType }));
}
const EOKUL = (baslik, ...ogr) => [['T.C.'], ['DENEME LİSESİ'], [baslik], [], ['S.No', 'Öğrenci No', 'T.C. Kimlik No', 'Adı Soyadı'],
  ...ogr.map(([no, ad], i) => [i + 1, no, '10000000146', ad]), ['OOK12001R012']];

test('workbooks: XLS and XLSX, the title row gives the class, "Dersler" is skipped, sheets of one class are joined', () => {
  for (const tur of ['xls', 'xlsx']) {
    const bayt = kitap([
      ['Sayfa1', EOKUL('11. Sınıf / F Şubesi', [412, 'Şule Çağlar'], [508, 'İlker Öz'])],
      ['Dersler', [['Okul No', 'Ders'], [999, 'Matematik']]],
      ['Sayfa2', EOKUL('11. SINIF / F ŞUBESİ', [611, 'Ilgın Işık'])],
      ['Sayfa3', EOKUL('9. Sınıf / A Şubesi', [101, 'Ayşe Yılmaz'])],
    ], tur);
    assert.deepEqual(duz(SL.dosyaOku(`liste.${tur}`, bayt, XLSX)), {
      '11-F': [{ no: '412', ad: 'Şule Çağlar' }, { no: '508', ad: 'İlker Öz' }, { no: '611', ad: 'Ilgın Işık' }],
      '9-A': [{ no: '101', ad: 'Ayşe Yılmaz' }],
    }, tur);
  }
});

test('blank rows of a sheet are kept, so the header keeps its row number', () => {
  const [s] = sayfa.TALA.tabloOku(XLSX, kitap([['S', [['Okul'], ['Fizik'], [], [], ['Okul No', 'Adı Soyadı'], [7, 'Ece Su']]]], 'xls'), false);
  assert.equal(s.satirlar.length, 6);
  assert.equal(sayfa.TirsaIce.baslikBul(s.satirlar, 'S').varsayilanDers, 'Fizik');
});

test('a workbook of several sheets without class titles takes each class from its sheet name', () => {
  const liste = (no) => [['Okul No', 'Adı Soyadı'], [no, 'Ad Soyad']];
  const bayt = kitap([['9-A', liste(1)], ['9_B', liste(2)], ['Notlar', liste(3)]], 'xlsx');
  assert.deepEqual(Object.keys(SL.dosyaOku('sinif listeleri.xlsx', bayt, XLSX)), ['9-A', '9-B', '?sinif listeleri']);
  // A sheet named as a class gives its class; a plain sheet name leaves it to the file name.
  assert.deepEqual(Object.keys(SL.dosyaOku('10-C.xlsx', kitap([['9-A', liste(1)]], 'xlsx'), XLSX)), ['9-A']);
  assert.deepEqual(Object.keys(SL.dosyaOku('10-C.xlsx', kitap([['Sayfa1', liste(1)]], 'xlsx'), XLSX)), ['10-C']);
});

test('text files: Windows-1254 bytes, the class from a damaged file name, else pending under the file name', () => {
  const csv = 'Okul No;Adı;Soyadı\r\n17;Gülşen;Işıkçı\r\n18;Çağrı;Ünal\r\n';
  // Encode the Turkish letters as Windows-1254 by hand: ğ=F0 ş=FE ı=FD Ç=C7 Ü=DC.
  const harita = { 'ğ': 0xF0, 'ş': 0xFE, 'ı': 0xFD, 'Ç': 0xC7, 'Ü': 0xDC, 'ü': 0xFC, 'I': 0x49 };
  const bayt = Uint8Array.from([...csv].map((c) => harita[c] ?? c.charCodeAt(0)));
  assert.deepEqual(duz(SL.dosyaOku('9._S_n_f_A.csv', bayt, XLSX)),
    { '9-A': [{ no: '17', ad: 'Gülşen Işıkçı' }, { no: '18', ad: 'Çağrı Ünal' }] });
  const utf8 = new TextEncoder().encode('\uFEFFNo\tAd Soyad\n5\tEce Su\n');
  assert.deepEqual(duz(SL.dosyaOku('liste (3).txt', utf8, XLSX)), { '?liste (3)': [{ no: '5', ad: 'Ece Su' }] });
  assert.throws(() => SL.dosyaOku('bos.csv', new TextEncoder().encode('Ad\nAli\n'), XLSX), /Okul No sütunu bulunamadı/);
});

test('class of a file or sheet name', () => {
  const cases = [['9._S_n_f_A.xls', '9-A'], ['10_Sınıf_B.xlsx', '10-B'], ['sinif_listesi_12-C.csv', '12-C'],
    ['11. Sınıf - F Şubesi.xls', '11-F'], ['Hazırlık Sınıfı A.xls', 'HAZ-A'], ['13-A.xls', ''], ['liste.xls', ''], ['2026_liste.xls', '']];
  for (const [ad, k] of cases) assert.equal(SL.adSinifi(ad), k, ad);
});

test('hand-over file: three classes at once; labels never reach a prototype; no and ad only as text or number', () => {
  const metin = JSON.stringify({
    siniflar: {
      '9-A': [{ no: 101, ad: 'Ayşe Yılmaz' }, { no: '102', ad: ' Ali  Can ' }],
      '9/B': { ogrenciler: [{ no: { x: 1 }, ad: ['Veli'] }, { no: '201', ad: 'Deniz Kaya', tc: '10000000146' }] },
      'HAZIRLIK SINIFI / C ŞUBESİ': [{ no: 7, ad: 'Efe' }],
    },
  }).replace('"9-A"', '"__proto__":[{"no":1,"ad":"X"}],"9-A"');
  const s = SL.tesellum(metin);
  assert.equal(Object.getPrototypeOf(s), null);
  assert.equal(({}).no, undefined);
  const r = SL.birlestir({}, s, 5);
  assert.deepEqual(Object.keys(r.durum).filter((k) => k !== '__PROTO__'), ['9-A', '9-B', 'HAZ-C']);
  assert.deepEqual(duz(r.durum['9-A'].ogrenciler), [{ no: '101', ad: 'Ayşe Yılmaz' }, { no: '102', ad: 'Ali Can' }]);
  assert.deepEqual(duz(r.durum['9-B'].ogrenciler), [{ no: '201', ad: 'Deniz Kaya' }], 'a student with neither field is dropped');
  assert.equal(Object.getPrototypeOf(r.durum), null);
  assert.throws(() => SL.tesellum('{"siniflar":{}}'), /dosyada sınıf listesi yok/);
  assert.throws(() => SL.dosyaOku('x.json', new TextEncoder().encode('{bozuk'), null), /JSON okunamadı/);
});

test('merge replaces only the classes loaded; class order; student suggestions', () => {
  const eski = { '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'Eski' }] }, '10-B': { zaman: 1, ogrenciler: [{ no: '2', ad: 'Kalır Öz' }] } };
  const r = SL.birlestir(eski, { '9-a': [{ no: '3', ad: 'Yeni Bir' }], '?liste': [{ no: '4', ad: 'Bekleyen' }] }, 9);
  assert.deepEqual(duz(r.durum), {
    '9-A': { zaman: 9, ogrenciler: [{ no: '3', ad: 'Yeni Bir' }] }, '10-B': eski['10-B'], '?liste': { zaman: 9, ogrenciler: [{ no: '4', ad: 'Bekleyen' }] },
  });
  assert.deepEqual([r.sinif, r.ogrenci], [2, 2]);

  assert.deepEqual(['?x', '10-B', 'HAZ-A', '9-Ç', '9-C', 'ANA-A', '2-A', 'ÖZEL', '12-A', '9-D'].sort(SL.sira),
    ['ANA-A', '2-A', 'HAZ-A', '9-C', '9-Ç', '9-D', '10-B', '12-A', '?x', 'ÖZEL']);

  const d = { '10-B': { ogrenciler: [{ no: '2', ad: 'Kalır Öz' }] }, '9-A': { ogrenciler: [{ no: '3', ad: 'ayşe nur yılmaz' }] } };
  assert.deepEqual(duz(SL.ogrenciOnerileri(d, '10/b', false)), ['Kalır Öz (2)']);
  assert.deepEqual(duz(SL.ogrenciOnerileri(d, '', false)), ['ayşe nur yılmaz (3)', 'Kalır Öz (2)']);
  assert.deepEqual(duz(SL.ogrenciOnerileri(d, '7-C', true)), ['A.N.Y. (3)', 'K.Ö. (2)']);
  const buyuk = Object.fromEntries(Array.from({ length: 20 }, (_, i) => [`${i % 12 + 1}-${'ABCDEFGH'[i >> 3]}`, { ogrenciler: Array.from({ length: 40 }, (_, j) => ({ no: String(j), ad: 'Ö' })) }]));
  assert.equal(SL.ogrenciOnerileri(buyuk, '', false).length, 600, 'whole classes while fewer than 600');
});
