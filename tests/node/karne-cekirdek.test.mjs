// Report-card comments without the screen: list import and merge, the seeded generator and its
// no-repeat rule, the prompt, the answer reader and the CSV form of the export.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const { KG } = loadPage('tala/index.html');
const duz = (v) => JSON.parse(JSON.stringify(v));
const ice = (metin) => duz(KG.tabloCoz(KG.bol(metin)));

test('the bank: 12 body sentences per criterion and level, 12 long and 6 short closings per tone', () => {
  for (const [c] of KG.OLCUTLER) for (const [d] of KG.DUZEYLER) assert.equal(new Set(KG.GOVDE[c][d]).size, 12, `${c}/${d}`);
  for (const t of ['olumlu', 'dengeli', 'gelisim']) {
    assert.equal(KG.KAPANIS.uzun[t].length, 12);
    assert.equal(KG.KAPANIS.kisa[t].length, 6);
    assert.ok(KG.KAPANIS.uzun[t].every((s) => s.length <= 74) && KG.KAPANIS.kisa[t].every((s) => s.length <= 42), t);
  }
});

test('list import: pasted lines, separators, headers, title and total rows', () => {
  const cases = [
    ['101 Ayşe Yılmaz\n102 - Ali Can\n103) Efe Su', [['101', 'Ayşe Yılmaz'], ['102', 'Ali Can'], ['103', 'Efe Su']]],
    ['No\tAdı Soyadı\n7\tZeynep  Kara\n\n8\tCan Ak', [['7', 'Zeynep Kara'], ['8', 'Can Ak']]],
    ['\uFEFFOkul No;Adı;Soyadı\n5;Deniz;Ay\n6;İpek;Işık', [['5', 'Deniz Ay'], ['6', 'İpek Işık']]],
    ['Numara,Ad Soyad\n12, Ece Gül\n13,Mert Öz', [['12', 'Ece Gül'], ['13', 'Mert Öz']]],
    ['Ders: Türkçe\nSınıf Listesi\nÖğretmen: Ayten Er\nNo;Soyadı Adı\n44;Kaya Elif\nToplam;1', [['44', 'Kaya Elif']]],
    ['Ali Veli\n2045A\tMehmet Er', [['', 'Ali Veli'], ['2045A', 'Mehmet Er']]],
    ['Adı\tSoyadı\nAli\tAk', [['', 'Ali Ak']]],
    ['No;Sınıf;Ders\n9;9-A;Fizik', [['9', '9-A Fizik']]],
    ['31,Ada Nur\nA,B,C,D,E,F', [['31', 'Ada Nur'], ['', 'A,B,C,D,E,F']]],
  ];
  for (const [metin, beklenen] of cases) assert.deepEqual(ice(metin).map((o) => [o.no, o.ad]), beklenen, metin);
  assert.throws(() => KG.tabloCoz(KG.bol('\n  \n\t\n')), /^Error: Listede satır bulunamadı\.$/);
  assert.throws(() => KG.tabloCoz(KG.bol('No;Ad Soyad\n1;\n')), /^Error: Ad soyad okunamadı\. İlk sütun No, sonraki sütun\(lar\) Ad Soyad olsun\.$/);
  assert.deepEqual(duz(KG.sayfalardan([{ ad: 'A', satirlar: [['x']] }, { ad: 'B', satirlar: [['No', 'Ad'], [1, 'Ali'], [2, 'Can']] }]))
    .map((o) => o.ad), ['Ali', 'Can'], 'the sheet with most students wins; numbers become text');
});

test('list import: Windows-1254 bytes decode to Turkish letters', () => {
  const harita = { 'ş': 0xFE, 'ı': 0xFD, 'ğ': 0xF0, 'İ': 0xDD, 'Ş': 0xDE };
  const metin = '11;Şule Işığı\n12;İlker Ağ';
  const bayt = Uint8Array.from([...metin].map((c) => harita[c] ?? c.charCodeAt(0)));
  const { TALA } = loadPage('tala/index.html');
  assert.deepEqual(ice(TALA.metinCoz(bayt)).map((o) => o.ad), ['Şule Işığı', 'İlker Ağ']);
});

test('re-import keeps levels and comments by number and name, new order, rows from 1', () => {
  const eski = KG.birlestir([], ice('1 Ali Ak\n2 Can Er\n3 Efe Su'));
  eski[1].katilim = 'yuksek'; eski[1].gorus = 'Can, iyi.'; eski[2].odev = 'orta'; eski[0].davranis = 'kotu';
  const yeni = duz(KG.birlestir(eski, ice('9 Yeni Bir\n2 CAN ER\n3 Efe Su\n1 Ali Başka\n8 Yeni İki')));
  assert.deepEqual(yeni.map((o) => [o.sira, o.no, o.katilim, o.odev, o.davranis, o.gorus]), [
    [1, '9', '', '', '', ''], [2, '2', 'yuksek', '', '', 'Can, iyi.'], [3, '3', '', 'orta', '', ''], [4, '1', '', '', '', ''], [5, '8', '', '', '', ''],
  ]);
});

const ogrenciler = (n, d) => Array.from({ length: n }, (_, i) => ({ sira: i + 1, no: String(100 + i), ad: `Öğr${i} Soyad`, gorus: '', ...d }));
const HEPSI = { katilim: 'yuksek', odev: 'yuksek', davranis: 'yuksek', gelisim: 'yuksek' };

test('generation: 30 students rated "Yüksek" on everything, no shared body sentence among the first 12, all within 250', () => {
  for (const tohum of [1, 7, 2027]) {
    const l = ogrenciler(30, HEPSI);
    assert.deepEqual(duz(KG.uret(l, KG.tohumlu(tohum))), { yazilan: 30, atlanan: 0 });
    assert.equal(new Set(l.map((o) => o.gorus)).size, 30, 'no two comments alike');
    for (const o of l) assert.ok(o.gorus.length <= 250 && o.gorus.length > 40, o.gorus);
    for (const [c] of KG.OLCUTLER) {
      const cumleler = KG.GOVDE[c].yuksek.map((s) => s.replace(/\{ad\}\s*/, '').slice(0, 25).toLocaleLowerCase('tr'));
      const kim = cumleler.map((s) => l.slice(0, 12).filter((o) => o.gorus.toLocaleLowerCase('tr').includes(s)).length);
      assert.ok(kim.every((n) => n <= 1), `${c}: a body sentence twice among the first 12 (seed ${tohum})`);
    }
  }
  // The same seed gives the same comments.
  const a = ogrenciler(5, HEPSI), b = ogrenciler(5, HEPSI);
  KG.uret(a, KG.tohumlu(3)); KG.uret(b, KG.tohumlu(3));
  assert.deepEqual(a.map((o) => o.gorus), b.map((o) => o.gorus));
});

test('generation: a single criterion starts with the first name and a comma and closes in the tone of its level', () => {
  const ton = { yuksek: 'olumlu', orta: 'dengeli', gelismeli: 'gelisim' };
  for (const [d] of KG.DUZEYLER) {
    for (let tohum = 1; tohum <= 12; tohum++) {
      const l = [{ sira: 1, no: '5', ad: 'Ayşe Nur Kaya', odev: d }, { sira: 2, no: '6', ad: 'Can Er' }];
      assert.deepEqual(duz(KG.uret(l, KG.tohumlu(tohum))), { yazilan: 1, atlanan: 1 });
      const g = l[0].gorus;
      assert.ok(g.startsWith('Ayşe, ') || g.startsWith('Ayşe '), g);
      assert.ok(!g.includes('{ad}') && !g.includes('  '), g);
      const kapanislar = [...KG.KAPANIS.uzun[ton[d]], ...KG.KAPANIS.kisa[ton[d]]].map((s) => s.replace('{ad}', 'Ayşe'));
      assert.ok(kapanislar.some((k) => g.endsWith(k + '.')), `${d}: ${g}`);
      assert.equal(l[1].gorus, undefined);
    }
  }
  assert.deepEqual(duz(KG.uret([{ sira: 1, ad: 'X' }], Math.random)), { yazilan: 0, atlanan: 1 });
});

test('generation: when no attempt fits, the shortest is taken', () => {
  const uzun = 'Ç'.repeat(120);
  const l = [{ sira: 1, no: '1', ad: uzun, ...HEPSI }];
  KG.uret(l, KG.tohumlu(5));
  assert.ok(l[0].gorus.length > 250);
  // The shortest possible: two criteria with a short closing, the name once in front.
  assert.ok(l[0].gorus.length < uzun.length + 2 + 2 * 75 + 45, l[0].gorus);
});

test('the prompt carries no name or school number; the class level drops its section', () => {
  const d = {
    sinif: '7-A', ders: 'Türkçe', donem: '2. Dönem',
    ogrenciler: [
      { sira: 1, no: '4512', ad: 'Zehra Yıldırım', katilim: 'yuksek', odev: 'gelismeli', gorus: '' },
      { sira: 2, no: '4513', ad: 'Mert Can', gorus: '' },
      { sira: 3, no: '4514', ad: 'Elif Su', davranis: 'orta', gorus: '' },
    ],
  };
  const k = KG.komut(d);
  for (const s of ['Zehra', 'Yıldırım', 'Mert', 'Elif', '4512', '4513', '4514']) assert.ok(!k.includes(s), s);
  assert.match(k, /^Sıra 1: Katılım: Yüksek; Ödev düzeni: Gelişmeli$/m);
  assert.match(k, /^Sıra 3: Davranış\/Sorumluluk: Orta$/m);
  assert.doesNotMatch(k, /Sıra 2/);
  assert.match(k, /^Sınıf düzeyi \(ad yok\): 7$/m);
  assert.match(k, /^Ders: Türkçe$/m);
  assert.match(k, /^\[\{"sira":1,"gorus":"\.\.\."\},\{"sira":2,"gorus":"\.\.\."\}\]$/m);
  assert.match(KG.komut({ ogrenciler: [] }), /\(ölçüt seçilmiş öğrenci yok\)/);
  const cases = [['7-A', '7'], ['11/FE', '11'], ['9. Sınıf B', '9. Sınıf'], ['5', '5'], ['Hazırlık', 'Hazırlık'], ['', '']];
  for (const [g, c] of cases) assert.equal(KG.duzey(g), c, g);
});

test('answer reader: fenced JSON, aliases, an object with gorusler, "Sıra" lines; merge by row number with the name added', () => {
  const cases = [
    ['```json\n[{"sira":1,"gorus":"Derse  katılır."},{"sira":2,"gorus":""}]\n```', [[1, 'Derse katılır.']]],
    ['Tabii! [{"no":"2","metin":"{ad} çok çalışkan."}] Umarım beğenirsiniz.', [[2, '{ad} çok çalışkan.']]],
    ['{"gorusler":[{"siraNo":3,"yazi":"İyi."},{"sira":1,"text":"Güzel."}]}', [[3, 'İyi.'], [1, 'Güzel.']]],
    ['{"sira": 2, "gorus": "Tek."}', [[2, 'Tek.']]],
    ['Sıra 3: Ödevlerini özenle yapar.\nsira 1 - Derse katılır.\n2) Sorumluluk sahibidir.\nboş satır', [[3, 'Ödevlerini özenle yapar.'], [1, 'Derse katılır.'], [2, 'Sorumluluk sahibidir.']]],
  ];
  for (const [m, b] of cases) assert.deepEqual(duz(KG.yanitOku(m)).map((y) => [y.sira, y.gorus]), b, m);
  assert.throws(() => KG.yanitOku('  '), /^Error: Yapıştırılacak metin yok\.$/);
  assert.throws(() => KG.yanitOku('Bir şey yazamadım.'), /^Error: Yanıt ayrıştırılamadı\. JSON dizi veya “Sıra 1: …” satırları yapıştırın\.$/);

  const l = [{ sira: 1, ad: 'Ali Ak' }, { sira: 2, ad: 'Ece Gül' }, { sira: 3, ad: 'İpek Işık' }];
  const n = KG.yanitUygula(l, [{ sira: 1, gorus: 'Derse katılır.' }, { sira: 2, gorus: '{ad} çalışkandır.' }, { sira: 3, gorus: 'İpek Işık örnek olur.' }, { sira: 9, gorus: 'x' }]);
  assert.equal(n, 3);
  assert.deepEqual(l.map((o) => o.gorus), ['Ali, derse katılır.', 'Ece çalışkandır.', 'İpek Işık örnek olur.']);
});

test('CSV: byte-order mark, ";" and CRLF, quoting, and formula-looking text cells made inert', () => {
  const rows = KG.satirlar([{ sira: 1, no: '7', ad: '=HYPERLINK("x")', katilim: 'yuksek', gorus: 'İyi; "çok" iyi,\nderim' }, { sira: 2, no: '8', ad: '@Can', gorus: '-eksi +artı' }]);
  assert.deepEqual(duz(rows[0]), ['Sıra', 'No', 'Ad Soyad', 'Katılım', 'Ödev düzeni', 'Davranış/Sorumluluk', 'Gelişim alanı', 'Görüş', 'Karakter']);
  assert.equal(KG.csv(rows),
    '\uFEFFSıra;No;Ad Soyad;Katılım;Ödev düzeni;Davranış/Sorumluluk;Gelişim alanı;Görüş;Karakter\r\n' +
    '1;7;"\'=HYPERLINK(""x"")";Yüksek;;;;"İyi; ""çok"" iyi,\nderim";21\r\n' +
    "2;8;'@Can;;;;;'-eksi +artı;11\r\n");
});
