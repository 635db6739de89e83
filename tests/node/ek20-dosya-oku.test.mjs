// Local file reader: Word containers made here (stored, deflated, damaged, really old .doc), text
// files in either Turkish encoding, the first sheet of a workbook and the first ten pages of a PDF.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { loadScripts } from '../lib/vm-load.mjs';

const require = createRequire(import.meta.url);
const XLSX = require('@e965/xlsx');
const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');

const ctx = loadScripts([
  'www/inline/core/metin.js', 'www/inline/core/blok.js', 'www/inline/core/docx.js', 'www/inline/core/docx-oku.js',
  'www/inline/core/xlsx-yukle.js', 'www/inline/core/tablo-oku.js',
  'www/inline/ek20/cerceve.js', 'www/inline/ek20/dosya-oku.js',
], { globals: { DecompressionStream, XLSX, PD_PDF: () => Promise.resolve(pdfjs) } });
const { EK20, TALA } = ctx;
const M = EK20.OKU_MESAJ;

// A file as the picker hands it: a name and its bytes.
const dosya = (name, bytes) => ({ name, arrayBuffer: async () => Uint8Array.from(bytes).buffer });
const oku = async (name, bytes) => JSON.parse(JSON.stringify(await EK20.dosyaOku(dosya(name, bytes))));

function zipYaz(entries, deflate) {
  const yerel = [], merkez = [];
  let off = 0;
  for (const [ad, veri] of entries) {
    const name = Buffer.from(ad), raw = Buffer.from(veri), data = deflate ? zlib.deflateRawSync(raw) : raw;
    const h = Buffer.alloc(30);
    h.writeUInt32LE(0x04034b50, 0); h.writeUInt16LE(20, 4); h.writeUInt16LE(deflate ? 8 : 0, 8);
    h.writeUInt32LE(zlib.crc32(raw), 14); h.writeUInt32LE(data.length, 18); h.writeUInt32LE(raw.length, 22);
    h.writeUInt16LE(name.length, 26);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0); c.writeUInt16LE(20, 4); c.writeUInt16LE(20, 6); c.writeUInt16LE(deflate ? 8 : 0, 10);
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

const r = (t) => `<w:r><w:t xml:space="preserve">${t}</w:t></w:r>`;
const p = (...t) => `<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr>${t.join('')}</w:p>`;
const tc = (...ps) => `<w:tc><w:tcPr/>${ps.join('')}</w:tc>`;
const tbl = (...rows) => `<w:tbl>${rows.map((cells) => `<w:tr>${cells.join('')}</w:tr>`).join('')}</w:tbl>`;
const XML = '<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="x"><w:body>' +
  p(r('Zümre  '), r('Öğretmenler'), '<w:r><w:tab/></w:r>', r('Kurulu &amp; Tutanağı')) + '<w:p/>' + p('<w:r><w:delText>silinen</w:delText></w:r>') +
  tbl([tc(p(r('Ad'))), tc(p(r('Branş')))], [tc(p(r(''))), tc('<w:p/>')], [tc(p(r('Ayşe')), p(r('Yılmaz'))), tc(p(r('Fizik')))]) +
  p(r('Ara'), '<w:r><w:br/></w:r>', r('satır')) +
  tbl([tc(p(r('İç'))), tc(tbl([tc(p(r('içteki')))]))]) +
  '<w:sectPr/></w:body></w:document>';
const BEKLENEN = {
  satirlar: ['Zümre Öğretmenler Kurulu & Tutanağı', 'Ad Branş', 'Ayşe Yılmaz Fizik', 'Ara satır', 'İç içteki'],
  tablo: [['Ad', 'Branş'], ['Ayşe Yılmaz', 'Fizik'], [], ['İç', 'içteki']],
  docx: true,
};

test('Word files: stored and deflated parts give paragraphs and tables in body order', async () => {
  for (const deflate of [false, true]) {
    const z = zipYaz([['[Content_Types].xml', '<x/>'], ['word/document.xml', XML]], deflate);
    assert.deepEqual(await oku('Tutanak.DOCX', z), BEKLENEN, deflate ? 'deflated' : 'stored');
  }
  // The core's own writer reads back through the same road.
  const own = TALA.toDocx([{ t: 'p', x: 'Kendi belgemiz' }, { t: 'table', head: ['A', 'B'], rows: [['1', '2']] }]);
  const sonuc = await EK20.docxOku(own);
  assert.ok(sonuc.satirlar.includes('Kendi belgemiz'));
});

test('Word files that cannot be read answer with the message that fits', async () => {
  const iyi = zipYaz([['word/document.xml', XML]], true);
  const ole = Buffer.concat([Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]), Buffer.alloc(3000, 7)]);
  const yontem = Buffer.from(zipYaz([['word/document.xml', XML]], false));
  yontem.writeUInt16LE(12, yontem.length - 22 - 46 - 'word/document.xml'.length + 10);
  for (const [ad, name, bytes, mesaj] of [
    ['renamed old Word file', 'eski.docx', ole, M.kap],
    ['cut short', 'yarim.docx', iyi.subarray(0, iyi.length - 30), M.kap],
    ['cut inside the data', 'yarim.docx', Buffer.concat([iyi.subarray(0, 40), iyi.subarray(iyi.length - 100)]), M.kap],
    ['unknown compression', 'x.docx', yontem, M.yontem],
    ['no document part', 'x.docx', zipYaz([['word/styles.xml', '<x/>']], false), 'Word belgesinde metin bulunamadı (word/document.xml).'],
    ['no body', 'x.docx', zipYaz([['word/document.xml', '<w:document/>']], true), M.govde],
    ['old Word by name', 'Dilekçe.doc', ole, M.doc],
    ['other kind', 'resim.png', Buffer.alloc(10), M.tur],
    ['no extension', 'README', Buffer.alloc(10), M.tur],
  ]) {
    await assert.rejects(EK20.dosyaOku(dosya(name, bytes)), { message: mesaj }, ad);
  }
});

test('text files: strict UTF-8, else Windows-1254; the byte-order mark goes; cells stay raw text', async () => {
  const tr1254 = Buffer.from([0x41, 0x64, 0x3b, 0x42, 0x72, 0x61, 0x6e, 0xfe, 0x0a, // Ad;Branş
    0xdd, 0x70, 0x65, 0x6b, 0x3b, 0xc7, 0x61, 0x6c, 0xfd, 0xfe, 0x6b, 0x61, 0x6e, 0x0a]); // İpek;Çalışkan
  const bom = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from('Ad,No\nŞule Öz,0012\n , \n')]);
  for (const [name, bytes, tablo, satirlar] of [
    ['liste.csv', tr1254, [['Ad', 'Branş'], ['İpek', 'Çalışkan']], ['Ad Branş', 'İpek Çalışkan']],
    ['liste.CSV', bom, [['Ad', 'No'], ['Şule Öz', '0012'], ['', '']], ['Ad No', 'Şule Öz 0012']],
    ['not.txt', Buffer.from('Birinci satır\tA\nİkinci\tB\n'), [['Birinci satır', 'A'], ['İkinci', 'B']], ['Birinci satır A', 'İkinci B']],
  ]) {
    const s = await oku(name, bytes);
    assert.deepEqual(s.tablo, tablo, name);
    assert.deepEqual(s.satirlar, satirlar, name);
    assert.equal(s.sayfalar.length, 1);
  }
});

test('workbooks: the first sheet as trimmed texts, sheet names returned', async () => {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['  Ad Soyad ', 'Yaş'], ['Ömer Işık', 15], [null, null], ['Gül', '']]), 'Öğrenciler');
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['başka']]), 'İkinci');
  const bytes = XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' });
  const s = await oku('sinif.xlsx', bytes);
  assert.deepEqual(s.sayfalar, ['Öğrenciler', 'İkinci']);
  assert.deepEqual(s.tablo, [['Ad Soyad', 'Yaş'], ['Ömer Işık', '15'], ['', ''], ['Gül', '']]);
  assert.deepEqual(s.satirlar, ['Ad Soyad Yaş', 'Ömer Işık 15', 'Gül']);
});

// A PDF of n pages with Helvetica text: per page a heading, and one line written as two pieces
// right-to-left at y 699 and 700 (the same row after y / 3).
function pdfYaz(n) {
  const nesne = [];
  const ekle = (s) => { nesne.push(s); return nesne.length; };
  ekle('<< /Type /Catalog /Pages 2 0 R >>');
  ekle('');
  const font = ekle('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  const sayfalar = [];
  for (let i = 1; i <= n; i++) {
    const akis = `BT /F1 12 Tf 1 0 0 1 72 770 Tm (Sayfa ${i} baslik) Tj 1 0 0 1 300 699 Tm (sag) Tj 1 0 0 1 72 700 Tm (sol ${i}) Tj ET`;
    const c = ekle(`<< /Length ${akis.length} >>\nstream\n${akis}\nendstream`);
    sayfalar.push(ekle(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 ${font} 0 R >> >> /Contents ${c} 0 R >>`));
  }
  nesne[1] = `<< /Type /Pages /Kids [${sayfalar.map((s) => s + ' 0 R').join(' ')}] /Count ${n} >>`;
  let out = '%PDF-1.4\n';
  const yer = [];
  nesne.forEach((s, i) => { yer.push(out.length); out += `${i + 1} 0 obj\n${s}\nendobj\n`; });
  const xref = out.length;
  out += `xref\n0 ${nesne.length + 1}\n0000000000 65535 f \n` + yer.map((o) => String(o).padStart(10, '0') + ' 00000 n \n').join('');
  out += `trailer\n<< /Size ${nesne.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

test('PDF: the lines of the first ten pages, top to bottom and left to right; no table', async () => {
  const s = await oku('Program.pdf', pdfYaz(12));
  const beklenen = [];
  for (let i = 1; i <= 10; i++) beklenen.push(`Sayfa ${i} baslik`, `sol ${i} sag`);
  assert.deepEqual(s, { satirlar: beklenen, tablo: [] });
  await assert.rejects(EK20.dosyaOku(dosya('bozuk.pdf', Buffer.from('%PDF-1.4 bozuk'))), { message: M.pdf });
});
