// DOCX text reader: its own files, stored or deflated, and damaged input of every kind.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { loadScripts } from '../lib/vm-load.mjs';
import { CEKIRDEK } from '../../tools/blok2docx.mjs';

const T = loadScripts(CEKIRDEK, { globals: { DecompressionStream } }).TALA;
const OKUNAMADI = { message: 'Word dosyası okunamadı.' };

// A ZIP whose entries are deflated (method 8), as word processors write them.
function deflateZip(entries) {
  const yerel = [], merkez = [];
  let off = 0;
  for (const [ad, veri] of entries) {
    const name = Buffer.from(ad), raw = Buffer.from(veri), data = zlib.deflateRawSync(raw);
    const h = Buffer.alloc(30);
    h.writeUInt32LE(0x04034b50, 0); h.writeUInt16LE(20, 4); h.writeUInt16LE(8, 8);
    h.writeUInt32LE(zlib.crc32(raw), 14); h.writeUInt32LE(data.length, 18); h.writeUInt32LE(raw.length, 22);
    h.writeUInt16LE(name.length, 26);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0); c.writeUInt16LE(20, 4); c.writeUInt16LE(20, 6); c.writeUInt16LE(8, 10);
    c.writeUInt32LE(zlib.crc32(raw), 16); c.writeUInt32LE(data.length, 20); c.writeUInt32LE(raw.length, 24);
    c.writeUInt16LE(name.length, 28); c.writeUInt32LE(off, 42);
    yerel.push(h, name, data); merkez.push(c, name);
    off += 30 + name.length + data.length;
  }
  const dir = Buffer.concat(merkez), e = Buffer.alloc(22);
  e.writeUInt32LE(0x06054b50, 0); e.writeUInt16LE(entries.length, 8); e.writeUInt16LE(entries.length, 10);
  e.writeUInt32LE(dir.length, 12); e.writeUInt32LE(off, 16);
  return Buffer.concat([...yerel, dir, e]);
}
const belge = (xml) => `<?xml version="1.0"?><w:document xmlns:w="x"><w:body>${xml}</w:body></w:document>`;

test('reads back the text of its own DOCX, stored or deflated, from any byte container', async () => {
  const blocks = [
    { t: 'kv', rows: [['Sayı', 'E-1'], ['Tarih', '08.03.2027'], ['Konu', 'İzin']] },
    { t: 'p', x: 'Birinci satır ığüşöç\nİkinci: a < b & "c" \'d\' &amp;lt;' },
    { t: 'kv', rows: [['Yer', 'Oda\tköşe']] },
  ];
  const beklenen = 'Sayı : E-1\t08.03.2027\nKonu : İzin\n' +
    'Birinci satır ığüşöç\nİkinci: a < b & "c" \'d\' &amp;lt;\n' +
    'Yer\n\tOda\tköşe\n\t\n';
  const docx = T.toDocx(blocks);
  assert.equal(await T.docxText(docx), beklenen);
  assert.equal(await T.docxText(docx.buffer), beklenen);
  const kaymis = Buffer.concat([Buffer.alloc(7), Buffer.from(docx)]).subarray(7);
  assert.equal(await T.docxText(kaymis), beklenen, 'a view that starts inside its buffer');
  const xml = T.toDocXml(blocks);
  assert.equal(await T.docxText(deflateZip([['[Content_Types].xml', 'x'], ['word/document.xml', xml]])), beklenen);
});

test('word-processor markup: entities once, numeric references, empty paragraphs, breaks and cells', async () => {
  const xml = belge('<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr><w:r><w:t>&#231;&#x11F;&#38;lt; &amp;amp; &apos;</w:t><w:tab/><w:t>x</w:t><w:br w:type="page"/><w:cr/></w:r></w:p>' +
    '<w:p/><w:p w:rsidR="00AB"/><w:tbl><w:tr><w:tc><w:p><w:r><w:t>h</w:t></w:r></w:p></w:tc></w:tr></w:tbl>');
  assert.equal(await T.docxText(T.zip([['word/document.xml', xml]])), 'çğ&lt; &amp; \'\tx\n\n\n\n\nh\n\t');
});

test('damaged or foreign input answers with one Turkish message', async () => {
  const docx = Buffer.from(T.toDocx([{ t: 'p', x: 'metin' }]));
  const son = docx.length - 22;
  const degistir = (f) => { const b = Buffer.from(docx); f(b); return b; };
  const merkez = docx.readUInt32LE(son + 16);
  const docMerkez = docx.indexOf(Buffer.from('word/document.xml'), merkez) - 46;
  const deflated = deflateZip([['word/document.xml', belge('<w:p><w:r><w:t>metin</w:t></w:r></w:p>')]]);

  for (const [ad, girdi] of [
    ['nothing', new Uint8Array(0)],
    ['shorter than an end record', Buffer.alloc(21)],
    ['not a ZIP', Buffer.from('Bu bir Word dosyası değil, düz metin.'.repeat(20))],
    ['last byte cut', docx.subarray(0, docx.length - 1)],
    ['middle cut out', Buffer.concat([docx.subarray(0, 100), docx.subarray(400)])],
    ['directory offset past the end', degistir((b) => b.writeUInt32LE(0xfffffff0, son + 16))],
    ['directory offset inside the data', degistir((b) => b.writeUInt32LE(5, son + 16))],
    ['name length past the end', degistir((b) => b.writeUInt16LE(0xffff, docMerkez + 28))],
    ['local header offset past the end', degistir((b) => b.writeUInt32LE(docx.length - 2, docMerkez + 42))],
    ['entry size past the end', degistir((b) => b.writeUInt32LE(0x7fffffff, docMerkez + 20))],
    ['unknown compression', degistir((b) => b.writeUInt16LE(12, docMerkez + 10))],
    ['corrupt deflate data', (() => { const b = Buffer.from(deflated); b.fill(0xff, 40, 60); return b; })()],
    ['null', null],
    ['a string', 'PK'],
    ['a plain object', { length: 3 }],
  ]) await assert.rejects(T.docxText(girdi), OKUNAMADI, ad);

  await assert.rejects(T.docxText(T.zip([['word/styles.xml', '<x/>']])), { message: 'Word dosyasında metin bulunamadı.' });
});

test('inflating stops at a sane size', async () => {
  const bomba = deflateZip([['word/document.xml', Buffer.alloc(80 * 1024 * 1024, 0x20)]]);
  assert.ok(bomba.length < 200 * 1024);
  await assert.rejects(T.docxText(bomba), OKUNAMADI);
});
