// Letter pre-pass and the HTML preview renderer of the block model.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { CEKIRDEK } from '../../tools/blok2docx.mjs';

const T = loadScripts(CEKIRDEK).TALA;
const duz = (x) => JSON.parse(JSON.stringify(x));

test('letter pre-pass turns Sayı/Tarih/Konu rows into the number line', () => {
  for (const [ad, rows, beklenen] of [
    ['any order, other rows kept in order',
      [['Konu', 'Toplantı hk.;: '], ['Ek', '1 liste'], [' Sayı ', 'E-1'], ['İlgi', 'a)'], ['Tarih', '08.03.2027']],
      [{ t: 'sayi', sayi: 'E-1', tarih: '08.03.2027', konu: 'Toplantı hk' }, { t: 'kv', rows: [['Ek', '1 liste'], ['İlgi', 'a)']] }]],
    ['only the three rows: no table left',
      [['Sayı', 'E-2'], ['Tarih', ''], ['Konu', 'İzin']],
      [{ t: 'sayi', sayi: 'E-2', tarih: '', konu: 'İzin' }]],
    ['the first row of each label counts, later ones stay',
      [['Sayı', 'E-3'], ['Tarih', '1'], ['Konu', 'A'], ['Sayı', 'E-4']],
      [{ t: 'sayi', sayi: 'E-3', tarih: '1', konu: 'A' }, { t: 'kv', rows: [['Sayı', 'E-4']] }]],
    ['two of the three: stays a table',
      [['Sayı', 'E-5'], ['Konu', 'B']],
      [{ t: 'kv', rows: [['Sayı', 'E-5'], ['Konu', 'B']] }]],
  ]) {
    const giris = [{ t: 'kv', rows }];
    const once = JSON.stringify(giris);
    assert.deepEqual(duz(T.onIsle(giris)), beklenen, ad);
    assert.equal(JSON.stringify(giris), once, 'the block list is not changed');
  }
  assert.deepEqual(duz(T.onIsle([{ t: 'p', x: 'a' }, { t: 'kv' }])), [{ t: 'p', x: 'a' }, { t: 'kv' }]);
});

test('every block type renders its HTML', () => {
  for (const [b, beklenen] of [
    [{ t: 'center', x: 'T.C.' }, '<p class="c b">T.C.</p>'],
    [{ t: 'h1', x: 'BAŞLIK' }, '<h1>BAŞLIK</h1>'],
    [{ t: 'h2', x: 'GÜNDEM' }, '<h2>GÜNDEM</h2>'],
    [{ t: 'p', x: 'a\nb' }, '<p>a<br>b</p>'],
    [{ t: 'p' }, '<p></p>'],
    [{ t: 'note', x: 'Not' }, '<p class="note">Not</p>'],
    [{ t: 'ol', items: ['Bir', 'İki'], tags: ['resmî kaynak'] }, '<ol><li>Bir <span class="tag noprint">resmî kaynak</span></li><li>İki</li></ol>'],
    [{ t: 'ul', items: ['x'], tags: [''] }, '<ul><li>x</li></ul>'],
    [{ t: 'kv', rows: [['Yer', 'Oda'], ['Saat']] }, '<table class="kv"><tbody><tr><th>Yer</th><td>Oda</td></tr><tr><th>Saat</th><td></td></tr></tbody></table>'],
    [{ t: 'table', head: ['A', 'B'], rows: [['1', 'x\ny'], ['2']], small: true, tall: true, optik: true },
      '<table class="grid small tall optik"><thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr><td>1</td><td>x<br>y</td></tr><tr><td>2</td><td></td></tr></tbody></table>'],
    [{ t: 'table', rows: [['1']] }, '<table class="grid"><tbody><tr><td>1</td></tr></tbody></table>'],
    [{ t: 'table', head: ['A', 'B'], rows: [['1', '2']], widths: [1, 3], rowH: 12 },
      '<table class="grid" style="table-layout:fixed"><colgroup><col style="width:25%"><col style="width:75%"></colgroup>' +
      '<thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr style="height:12mm"><td>1</td><td>2</td></tr></tbody></table>'],
    [{ t: 'table', rows: [['1']], widths: ['x'], rowH: -3 }, '<table class="grid"><tbody><tr><td>1</td></tr></tbody></table>'],
    [{ t: 'table', head: [], rows: [] }, ''],
    [{ t: 'sign', names: ['Ali Can\nÖğretmen', 'Ayşe'] }, '<div class="sign"><div><div class="line"></div>Ali Can<br>Öğretmen</div><div><div class="line"></div>Ayşe</div></div>'],
    [{ t: 'sign', names: ['', ' ', 'Ayşe'] }, '<div class="sign"><div></div><div></div><div><div class="line"></div>Ayşe</div></div>'],
    [{ t: 'onay', x: 'UYGUNDUR', tarih: '08.03.2027', ad: 'Hüseyin Yıldız', unvan: 'Okul Müdürü' },
      '<div class="onay"><div class="b">UYGUNDUR</div><div>08.03.2027</div><div><br>Hüseyin YILDIZ</div><div>Okul Müdürü</div></div>'],
    [{ t: 'ogr', x: ['Adı Soyadı: ……', 'No: ……'] }, '<div class="ogr"><span>Adı Soyadı: ……</span><span>No: ……</span></div>'],
    [{ t: 'q', n: 3, x: 'Soru\nikinci satır', puan: 10, sec: ['A) x', 'B) y'], dogru: 'B', bos: 2, cevap: 'Yanıt' },
      '<div class="q"><p><b>3.</b> Soru<br>ikinci satır <i>(10 puan)</i></p><div class="sec"><div>A) x</div><div class="dogru">B) y</div></div>' +
      '<div class="bos" style="height:3.2em"></div><div class="cevap">Cevap: Yanıt</div></div>'],
    [{ t: 'q', n: 1, x: 'Kısa', puan: 0 }, '<div class="q"><p><b>1.</b> Kısa <i>(0 puan)</i></p></div>'],
    [{ t: 'sayi', sayi: 'E-1', tarih: '08.03.2027', konu: 'İzin' },
      '<table class="sayi"><tr><td>Sayı : E-1</td><td class="r">08.03.2027</td></tr><tr><td colspan="2">Konu : İzin</td></tr></table>'],
    [{ t: 'landscape' }, ''],
    [{ t: 'yok', x: 'görünmez' }, ''],
  ]) assert.equal(T.toHtml([b]), beklenen, b.t);
});

test('text is escaped, control characters dropped and carriage returns read as line breaks', () => {
  const x = 'a<b & c>d "t" \'k\'\u0000\u0008\u000b\u000c\u001f\ufffe\uffff\ud800|\udc00|😀\tson\r\nbir\riki';
  assert.equal(T.toHtml([{ t: 'p', x }]), '<p>a&lt;b &amp; c&gt;d &quot;t&quot; \'k\'||😀\tson<br>bir<br>iki</p>');
  assert.equal(T.toHtml([{ t: 'ol', items: ['<x>'], tags: ['<&>'] }]), '<ol><li>&lt;x&gt; <span class="tag noprint">&lt;&amp;&gt;</span></li></ol>');
  assert.equal(T.toHtml([{ t: 'q', n: '<1>', x: '', puan: '"5"' }]), '<div class="q"><p><b>&lt;1&gt;.</b>  <i>(&quot;5&quot; puan)</i></p></div>');
});

test('whole lists: blocks joined by newlines, two-column stretches always balanced', () => {
  assert.equal(T.toHtml([]), '');
  assert.equal(T.toHtml(null), '');
  assert.equal(T.toHtml([null, { t: 'p', x: 'a' }, 7, { t: 'landscape' }, { t: 'p', x: 'b' }]), '<p>a</p>\n<p>b</p>');
  const kolon = (list) => T.toHtml(list.map((t) => ({ t, x: t })));
  for (const [list, beklenen] of [
    [['colstart', 'p', 'colend', 'p'], '<div class="cols2">\n<p>p</p>\n</div>\n<p>p</p>'],
    [['colend', 'p'], '<p>p</p>'],
    [['colstart', 'colstart', 'p'], '<div class="cols2">\n<p>p</p>\n</div>'],
    [['colstart', 'p', 'colend', 'colend'], '<div class="cols2">\n<p>p</p>\n</div>'],
  ]) assert.equal(kolon(list), beklenen, list.join(','));
  assert.match(T.stil, /#doc\{[^}]*Times New Roman[^}]*16px/);
  assert.match(T.stil, /@media print\{#doc\{border:0/);
});
