// DOCX writer: document part per block type, sections, and the stored ZIP container.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import zlib from 'node:zlib';
import { loadScripts } from '../lib/vm-load.mjs';
import { CEKIRDEK } from '../../tools/blok2docx.mjs';

const T = loadScripts(CEKIRDEK).TALA;
const govde = (blocks) => /<w:body>([\s\S]*)<\/w:body>/.exec(T.toDocXml(blocks))[1];
const paragraflar = (xml) => xml.match(/<w:p>[\s\S]*?<\/w:p>/g) || [];
const metin = (p) => (p.match(/<w:t xml:space="preserve">[^<]*<\/w:t>|<w:br\/>|<w:tab\/>/g) || [])
  .map((x) => (x === '<w:br/>' ? '\n' : x === '<w:tab/>' ? '\t' : x.slice(26, -6))).join('');
const sectPrs = (xml) => xml.match(/<w:sectPr>[\s\S]*?<\/w:sectPr>/g) || [];

function xmllint(xml) {
  const r = spawnSync('xmllint', ['--noout', '-'], { input: xml });
  assert.equal(r.error, undefined, 'xmllint must be installed (scripts/setup.sh --test)');
  return r.status === 0 ? '' : String(r.stderr);
}

test('paragraph blocks: spacing, alignment, weight, size and line breaks', () => {
  for (const [b, { al, after, sz = 24, bold = false, ital = false, text }] of [
    [{ t: 'center', x: 'T.C.' }, { al: 'center', after: 0, bold: true, text: 'T.C.' }],
    [{ t: 'h1', x: 'BAŞLIK' }, { al: 'center', after: 200, sz: 26, bold: true, text: 'BAŞLIK' }],
    [{ t: 'h2', x: 'GÜNDEM' }, { after: 80, bold: true, text: 'GÜNDEM' }],
    [{ t: 'p', x: 'ab' }, { al: 'both', after: 120, text: 'ab' }],
    [{ t: 'note', x: 'Not' }, { after: 120, sz: 20, ital: true, text: 'Not' }],
  ]) {
    const ps = paragraflar(govde([b]));
    assert.equal(ps.length, 1, b.t);
    const p = ps[0];
    assert.match(p, new RegExp(`<w:spacing w:after="${after}"/>`), b.t);
    assert.equal(/<w:jc w:val="([a-z]+)"\/>/.exec(p)?.[1], al, b.t);
    assert.equal(/<w:b\/>/.test(p), bold, b.t);
    assert.equal(/<w:i\/>/.test(p), ital, b.t);
    assert.equal(metin(p), text, b.t);
    for (const r of p.match(/<w:r>[\s\S]*?<\/w:r>/g)) {
      assert.match(r, /<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"\/>/);
      assert.match(r, new RegExp(`<w:sz w:val="${sz}"/>`));
    }
  }
  // A left-aligned "a\nb": one paragraph, two runs, the second starting with a break.
  const runs = paragraflar(govde([{ t: 'note', x: 'a\nb' }]))[0].match(/<w:r>[\s\S]*?<\/w:r>/g);
  assert.equal(runs.length, 2);
  assert.doesNotMatch(runs[0], /<w:br\/>/);
  assert.match(runs[1], /<\/w:rPr><w:br\/><w:t xml:space="preserve">b<\/w:t>/);
});

test('justified text: one paragraph per line, spacing after the last only, no breaks', () => {
  for (const [b, lines, after] of [
    [{ t: 'p', x: 'Birinci satır <kalın> & uzun\nkısa\r\n\nson' }, ['Birinci satır &lt;kalın&gt; &amp; uzun', 'kısa', '', 'son'], 120],
    [{ t: 'q', n: 3, x: 'Soru\nikinci satır', puan: 5 }, ['3. Soru', 'ikinci satır (5 puan)'], 60],
  ]) {
    const ps = paragraflar(govde([b])).slice(0, lines.length);
    assert.deepEqual(ps.map(metin), lines, b.t);
    ps.forEach((p, i) => {
      assert.match(p, /<w:jc w:val="both"\/>/, b.t);
      assert.doesNotMatch(p, /<w:br\/>/, b.t);
      assert.match(p, new RegExp(`<w:spacing w:after="${i === lines.length - 1 ? after : 0}"/>`), `${b.t} line ${i}`);
    });
  }
  assert.equal(xmllint(T.toDocXml([{ t: 'p', x: 'a\n\tb\nc' }])), '');
});

test('table widths and row heights: fixed grid in shares of the width, rows at least that tall', () => {
  const tb = govde([{ t: 'table', head: ['A', 'B', 'C'], rows: [['1', '2', '3'], ['4']], widths: [1, 2, 1], rowH: 10 }]);
  assert.match(tb, /<w:tblLayout w:type="fixed"\/>/);
  assert.deepEqual(tb.match(/<w:gridCol w:w="\d+"\/>/g).map((x) => +/\d+/.exec(x)[0]), [2409, 4819, 2409]);
  const rows = tb.match(/<w:tr>[\s\S]*?<\/w:tr>/g);
  assert.doesNotMatch(rows[0], /trHeight/, 'the head row keeps its height');
  for (const r of rows.slice(1)) {
    assert.match(r, /^<w:tr><w:trPr><w:trHeight w:val="567" w:hRule="atLeast"\/><\/w:trPr><w:tc>/);
    assert.deepEqual(r.match(/<w:tcW w:w="\d+" w:type="dxa"\/>/g).map((x) => +/\d+/.exec(x)[0]), [2409, 4819, 2409]);
  }
  assert.match(rows[0], /<w:tcPr><w:tcW w:w="2409" w:type="dxa"\/><w:shd /);
  // Bad entries take the mean of the good ones; nothing usable keeps today's equal autofit columns.
  const ort = govde([{ t: 'table', head: ['A', 'B'], rows: [['1', '2']], widths: [3, 'x'] }]);
  assert.deepEqual(ort.match(/<w:gridCol w:w="\d+"\/>/g), Array(2).fill('<w:gridCol w:w="4819"/>'));
  for (const widths of [undefined, [], [0, -1, 'a'], 'genis']) {
    const x = govde([{ t: 'table', head: ['A', 'B'], rows: [['1', '2']], widths, rowH: 'yok' }]);
    assert.match(x, /<w:tblLayout w:type="autofit"\/>/, String(widths));
    assert.doesNotMatch(x, /tcW|trHeight/, String(widths));
  }
  assert.equal(xmllint(T.toDocXml([{ t: 'table', head: ['A', 'B'], rows: [['1', '2']], widths: [1, 3], rowH: 9999 }])), '');
  assert.match(govde([{ t: 'table', rows: [['1']], rowH: 9999 }]), /w:val="14175"/, 'at most a page tall');
});

test('escaping and characters XML forbids: the part stays well-formed', () => {
  const x = 'a<b & c>d "t" \'k\'\u0000\u0001\u0008\u000b\u000c\u000e\u001f\ufffe\uffff\ud800|\udc00|😀\tson\r\nbir\riki';
  const xml = T.toDocXml([{ t: 'p', x }, { t: 'table', head: [x], rows: [[x]] }, { t: 'q', n: 1, x, sec: [x], cevap: x }]);
  assert.equal(xmllint(xml), '');
  assert.deepEqual(paragraflar(xml).slice(0, 3).map(metin), ['a&lt;b &amp; c&gt;d &quot;t&quot; \'k\'||😀\tson', 'bir', 'iki']);
  assert.doesNotMatch(xml, /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/);
  assert.doesNotMatch(xml.replace(/[\ud800-\udbff][\udc00-\udfff]/g, ''), /[\ud800-\udfff]/);
  assert.match(xml, /^<\?xml version="1\.0" encoding="UTF-8" standalone="yes"\?>\n<w:document xmlns:w="http:\/\/schemas\.openxmlformats\.org\/wordprocessingml\/2006\/main"><w:body>/);
});

test('lists, number line, questions and approval', () => {
  assert.deepEqual(paragraflar(govde([{ t: 'ol', items: ['Bir', 'İki'], tags: ['etiket', 'x'] }])).map(metin), ['1. Bir', '2. İki']);
  assert.deepEqual(paragraflar(govde([{ t: 'ul', items: ['a'] }])).map(metin), ['• a']);
  assert.match(govde([{ t: 'ol', items: ['a'] }]), /<w:spacing w:after="60"\/>/);
  assert.doesNotMatch(govde([{ t: 'ol', items: ['a'], tags: ['etiket'] }]), /etiket|w:numPr/);

  const s = paragraflar(govde([{ t: 'kv', rows: [['Tarih', '08.03.2027'], ['Konu', 'İzin.'], ['Sayı', 'E-1']] }]));
  assert.equal(metin(s[0]), 'Sayı : E-1\t08.03.2027');
  assert.match(s[0], /<w:tabs><w:tab w:val="right" w:pos="9600"\/><\/w:tabs><w:spacing w:after="0"\/>/);
  assert.equal(metin(s[1]), 'Konu : İzin');
  assert.match(s[1], /<w:spacing w:after="240"\/>/);

  const q = paragraflar(govde([{ t: 'q', n: 2, x: 'Soru', puan: 5, sec: ['A) x', 'B) y'], dogru: 'B', bos: 3, cevap: 'Yanıt' }]));
  assert.deepEqual(q.map(metin), ['2. Soru (5 puan)', 'A) x', '✔ B) y', '\n\n', 'Cevap: Yanıt', '']);
  assert.match(q[0], /<w:spacing w:after="60"\/><w:jc w:val="both"\/>[\s\S]*<w:b\/>/);
  assert.match(q[1], /<w:spacing w:after="20"\/>/);
  assert.match(q[4], /<w:i\/>/);
  assert.match(q[5], /<w:spacing w:after="60"\/>/);
  assert.deepEqual(paragraflar(govde([{ t: 'q', n: 1, x: 'Kısa' }])).map(metin), ['1. Kısa', '']);

  const o = paragraflar(govde([{ t: 'onay', x: 'OLUR', tarih: '08.03.2027', ad: 'Ali Veli', unvan: 'Okul Müdürü' }]));
  assert.deepEqual(o.map(metin), ['', 'OLUR', '08.03.2027', '\nAli VELİ', 'Okul Müdürü']);
  for (const p of o.slice(1)) assert.match(p, /<w:spacing w:after="0"\/><w:jc w:val="center"\/>/);
  assert.match(o[1], /<w:b\/>/);

  assert.equal(govde([{ t: 'bilinmeyen', x: 'a' }, null]), govde([]));
  assert.deepEqual(sectPrs(govde([{ t: 'landscape' }])), [govde([{ t: 'landscape' }])], 'the marker writes nothing itself');
});

test('tables: borders, equal grid, header shading, sizes and the paragraph after', () => {
  const tb = govde([{ t: 'table', head: ['A', 'B', 'C'], rows: [['1', '2'], ['3', '4', '5', '6']], small: true }]);
  assert.match(tb, /<w:tblPr><w:tblW w:w="5000" w:type="pct"\/><w:tblBorders>(<w:(top|left|bottom|right|insideH|insideV) w:val="single" w:sz="6" w:space="0" w:color="000000"\/>){6}<\/w:tblBorders><w:tblLayout w:type="autofit"\/><\/w:tblPr>/);
  assert.deepEqual(tb.match(/<w:gridCol w:w="\d+"\/>/g), Array(4).fill('<w:gridCol w:w="2409"/>'), 'widest row decides; 9638 / 4');
  const rows = tb.match(/<w:tr>[\s\S]*?<\/w:tr>/g);
  assert.deepEqual(rows.map((r) => r.match(/<w:tc>/g).length), [4, 4, 4], 'short rows padded');
  assert.equal(rows[0].match(/<w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"\/>/g).length, 4);
  assert.match(rows[0], /<w:b\/>/);
  assert.doesNotMatch(rows[1], /<w:b\/>|w:shd/);
  assert.deepEqual([...new Set(tb.match(/<w:sz w:val="\d+"\/>/g))], ['<w:sz w:val="16"/>']);
  assert.match(tb, /<\/w:tbl><w:p><w:pPr><w:spacing w:after="0"\/><\/w:pPr><\/w:p>/);

  const kv = govde([{ t: 'kv', rows: [['Yer', 'Oda'], ['Saat', '14:30']] }, { t: 'kv', rows: [['x', 'y']] }]);
  assert.equal(kv.match(/<w:tbl>/g).length, 2, 'two tables stay apart');
  assert.match(kv, /<\/w:tbl><w:p><w:pPr><w:spacing w:after="0"\/><\/w:pPr><\/w:p><w:tbl>/);
  const kvRow = kv.match(/<w:tr>[\s\S]*?<\/w:tr>/)[0].match(/<w:tc>[\s\S]*?<\/w:tc>/g);
  assert.match(kvRow[0], /<w:b\/>/);
  assert.doesNotMatch(kvRow[1], /<w:b\/>/);
  assert.match(kv, /<w:sz w:val="22"\/>/);
  assert.doesNotMatch(kv, /w:shd/);

  const ogr = govde([{ t: 'ogr', x: ['Adı: ……', 'No: ……', 'Sınıf: ……'] }]);
  assert.equal(ogr.match(/<w:tr>/g).length, 1);
  assert.equal(ogr.match(/<w:tc>/g).length, 3);
  assert.doesNotMatch(ogr, /<w:b\/>|w:shd/);

  // No rows at all: no table (Word refuses a table without rows).
  for (const b of [{ t: 'table', head: [], rows: [] }, { t: 'kv', rows: [] }, { t: 'ogr', x: [] }, { t: 'sign', names: [] }]) {
    assert.doesNotMatch(govde([b]), /<w:tbl>/, b.t);
  }
});

test('signatures: rows of three in a borderless table, missing cells empty', () => {
  const s = govde([{ t: 'sign', names: ['Ayşe Kaya\nTürkçe Öğretmeni', 'B', 'C', 'D'] }]);
  assert.doesNotMatch(s, /w:val="single"/);
  assert.match(s, /<w:tblBorders>(<w:\w+ w:val="none" w:sz="0" w:space="0" w:color="auto"\/>){6}<\/w:tblBorders>/);
  const rows = s.match(/<w:tr>[\s\S]*?<\/w:tr>/g);
  assert.equal(rows.length, 2);
  const cells = rows.map((r) => r.match(/<w:tc>[\s\S]*?<\/w:tc>/g).map((c) => metin(c)));
  assert.deepEqual(cells, [
    ['\n\n……………………\nAyşe Kaya\nTürkçe Öğretmeni', '\n\n……………………\nB', '\n\n……………………\nC'],
    ['\n\n……………………\nD', '', ''],
  ]);
  assert.match(rows[0], /<w:jc w:val="center"\/>/);
  assert.equal(rows[1].match(/<w:tc><w:p><w:pPr><w:spacing w:after="0"\/><\/w:pPr><\/w:p><\/w:tc>/g).length, 2);
  // Blank names leave their cells empty: a petition signs in the right-hand cell only.
  const sag = govde([{ t: 'sign', names: ['', ' ', '08.03.2027\nAyşe Kaya'] }]);
  assert.deepEqual(sag.match(/<w:tc>[\s\S]*?<\/w:tc>/g).map((c) => metin(c)), ['', '', '\n\n……………………\n08.03.2027\nAyşe Kaya']);
});

test('sections: portrait or landscape page, two-column stretch, continuous final section', () => {
  const dikey = '<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="567" w:footer="567" w:gutter="0"/>';
  const yatay = '<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="567" w:right="567" w:bottom="567" w:left="567" w:header="567" w:footer="567" w:gutter="0"/>';
  const bos = govde([]);
  assert.equal(bos, `<w:sectPr><w:type w:val="continuous"/>${dikey}<w:cols w:space="567"/></w:sectPr>`);

  for (const [ad, list, sayfa, genis] of [
    // A two-column table inside a column: (text width - gap) / 2 / 2.
    ['portrait', [{ t: 'p', x: 'a' }], dikey, 2267],
    ['landscape marker at the end', [{ t: 'p', x: 'a' }, { t: 'landscape' }], yatay, 3784],
  ]) {
    const xml = govde([...list, { t: 'colstart' }, { t: 'kv', rows: [['a', 'b']] }, { t: 'colend' }, { t: 'p', x: 'sonra' }]);
    const s = sectPrs(xml);
    assert.equal(s.length, 3, ad);
    for (const x of s) {
      assert.ok(x.includes(sayfa), `${ad}: every section uses the document's page`);
      assert.ok(x.startsWith('<w:sectPr><w:type w:val="continuous"/>'), ad);
    }
    assert.match(s[0], /<w:cols w:space="567"\/>/);
    assert.match(s[1], /<w:cols w:num="2" w:space="567" w:sep="1"\/>/);
    assert.match(s[2], /<w:cols w:space="567"\/>/);
    assert.match(xml, new RegExp(`<w:gridCol w:w="${genis}"/>`), `${ad}: table in a column is a column wide`);
    assert.ok(xml.endsWith(s[2]), 'final section properties close the body');
    assert.ok(xml.indexOf('sonra') > xml.indexOf(s[1]), 'text after colend is in the final section');
  }
  // An unclosed stretch ends with the document; a stray colend does nothing.
  assert.equal(sectPrs(govde([{ t: 'colstart' }, { t: 'p', x: 'a' }])).length, 3);
  assert.equal(sectPrs(govde([{ t: 'colend' }, { t: 'p', x: 'a' }])).length, 1);
});

// Reads a stored ZIP the plain way: local headers in order, then the central directory.
function zipOku(buf) {
  const b = Buffer.from(buf), e = b.length - 22;
  assert.equal(b.readUInt32LE(e), 0x06054b50);
  const n = b.readUInt16LE(e + 10), dirSize = b.readUInt32LE(e + 12), dirOff = b.readUInt32LE(e + 16);
  assert.equal(b.readUInt16LE(e + 8), n);
  assert.equal(dirOff + dirSize, e);
  const girdiler = [];
  let p = 0, d = dirOff;
  for (let i = 0; i < n; i++) {
    assert.equal(b.readUInt32LE(p), 0x04034b50);
    assert.deepEqual([b.readUInt16LE(p + 4), b.readUInt16LE(p + 6), b.readUInt16LE(p + 8), b.readUInt16LE(p + 10), b.readUInt16LE(p + 12)], [20, 0x0800, 0, 0, 0x0021]);
    const crc = b.readUInt32LE(p + 14), size = b.readUInt32LE(p + 18), nl = b.readUInt16LE(p + 26);
    assert.equal(b.readUInt32LE(p + 22), size);
    assert.equal(b.readUInt16LE(p + 28), 0);
    const name = b.subarray(p + 30, p + 30 + nl).toString('utf8');
    const data = b.subarray(p + 30 + nl, p + 30 + nl + size);
    assert.equal(zlib.crc32(data), crc, name);
    // Central entry repeats the header and points back at it.
    assert.equal(b.readUInt32LE(d), 0x02014b50);
    assert.deepEqual([b.readUInt16LE(d + 4), b.readUInt16LE(d + 6), b.readUInt16LE(d + 8), b.readUInt16LE(d + 10), b.readUInt16LE(d + 14)], [20, 20, 0x0800, 0, 0x0021]);
    assert.deepEqual([b.readUInt32LE(d + 16), b.readUInt32LE(d + 20), b.readUInt32LE(d + 24), b.readUInt16LE(d + 28)], [crc, size, size, nl]);
    assert.equal(b.readUInt32LE(d + 42), p);
    assert.equal(b.subarray(d + 46, d + 46 + nl).toString('utf8'), name);
    girdiler.push({ name, text: data.toString('utf8') });
    p += 30 + nl + size;
    d += 46 + nl;
  }
  assert.equal(p, dirOff);
  return girdiler;
}

test('DOCX package: three stored entries in order, UTF-8 names, CRCs that verify', () => {
  const blocks = [{ t: 'h1', x: 'ÇAĞRI ığüşöç' }, { t: 'p', x: 'Ünlü' }];
  const g = zipOku(T.toDocx(blocks));
  assert.deepEqual(g.map((x) => x.name), ['[Content_Types].xml', '_rels/.rels', 'word/document.xml']);
  assert.equal(g[2].text, T.toDocXml(blocks));
  assert.match(g[0].text, /<Default Extension="rels" ContentType="application\/vnd\.openxmlformats-package\.relationships\+xml"\/><Default Extension="xml" ContentType="application\/xml"\/><Override PartName="\/word\/document\.xml" ContentType="application\/vnd\.openxmlformats-officedocument\.wordprocessingml\.document\.main\+xml"\/>/);
  assert.match(g[1].text, /<Relationship Id="rId1" Type="http:\/\/schemas\.openxmlformats\.org\/officeDocument\/2006\/relationships\/officeDocument" Target="word\/document\.xml"\/>/);
  for (const x of g) assert.equal(xmllint(x.text), '', x.name);
  assert.equal(Object.prototype.toString.call(T.toDocx([])), '[object Uint8Array]');

  const tr = zipOku(T.zip([['belgeler/Öğrenci listesi ığüşçö.xml', 'içerik ĞÜŞ'], ['b', new Uint8Array([1, 2, 3])]]));
  assert.deepEqual(tr.map((x) => x.name), ['belgeler/Öğrenci listesi ığüşçö.xml', 'b']);
  assert.equal(tr[0].text, 'içerik ĞÜŞ');
  assert.equal(T.crc32(new TextEncoder().encode('123456789')), 0xCBF43926);
});
