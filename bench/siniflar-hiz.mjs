// Class lists: 40 e-Okul class sheets of 40 students (one XLSX workbook and 40 single-sheet XLS
// files) read, parsed and merged into the stored lists, as the list screen does; and the comments
// of a class of 40 written locally. Run by hand: node bench/siniflar-hiz.mjs (target: < 1 s each).
import { createRequire } from 'node:module';
import { performance } from 'node:perf_hooks';
import { loadPage } from '../tests/lib/page-load.mjs';

const require = createRequire(import.meta.url);
const XLSX = require('@e965/xlsx');
const { SL, KG } = loadPage('tala/index.html');

const HARF = 'ABCDEFGH';
function sayfa(k) {
  const sinif = `${5 + (k % 8)}. Sınıf / ${HARF[k >> 3]} Şubesi`;
  return [['T.C.'], ['DENEME ORTAOKULU'], [sinif + ' Sınıf Listesi'], [], ['S.No', 'Öğrenci No', 'T.C. Kimlik No', 'Adı Soyadı', 'Cinsiyeti'],
    ...Array.from({ length: 40 }, (_, i) => [i + 1, 1000 + k * 40 + i, '10000000146', `Öğrenci${i} Soyadı${k}`, i % 2 ? 'Erkek' : 'Kız']),
    ['OOK12001R012']];
}
function kitap(sayfalar, bookType) {
  const wb = XLSX.utils.book_new();
  sayfalar.forEach((s, i) => XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(s), `Sayfa${i + 1}`));
  return new Uint8Array(XLSX.write(wb, { type: 'array', bookType }));
}
const tumu = Array.from({ length: 40 }, (_, k) => sayfa(k));
const tekKitap = kitap(tumu, 'xlsx');
const xlsler = tumu.map((s) => kitap([s], 'xls'));

function olc(ad, f, tekrar = 5) {
  let en = Infinity, sonuc;
  for (let i = 0; i < tekrar; i++) { const t0 = performance.now(); sonuc = f(); en = Math.min(en, performance.now() - t0); }
  console.log(`${ad}: best of ${tekrar} ${en.toFixed(0)} ms`);
  return sonuc;
}

const r1 = olc('one XLSX workbook, 40 sheets × 40 students: read + parse + merge', () => {
  const r = SL.birlestir({}, SL.dosyaOku('liste.xlsx', tekKitap, XLSX), Date.now());
  return r;
});
const r2 = olc('40 XLS files of 40 students: read + parse + merge', () => {
  let d = {}, n = 0;
  for (const b of xlsler) { const r = SL.birlestir(d, SL.dosyaOku('liste.xls', b, XLSX), Date.now()); d = r.durum; n += r.ogrenci; }
  return { sinif: Object.keys(d).length, ogrenci: n };
});
console.log(`  classes ${r1.sinif} / ${r2.sinif}, students ${r1.ogrenci} / ${r2.ogrenci}`);
olc('comments of 40 students rated on every criterion', () => {
  const l = Array.from({ length: 40 }, (_, i) => ({ sira: i + 1, ad: `Öğrenci${i} Soyadı`, katilim: 'yuksek', odev: 'orta', davranis: 'yuksek', gelisim: 'gelismeli' }));
  return KG.uret(l, KG.tohumlu(1));
});
