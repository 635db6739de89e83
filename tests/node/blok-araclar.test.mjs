// Real-tool checks of the DOCX writer on the block-list fixtures: unzip, xmllint, LibreOffice
// (PDF text and page size), and reading back a DOCX that LibreOffice has saved itself.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';
import { CEKIRDEK } from '../../tools/blok2docx.mjs';

const T = loadScripts(CEKIRDEK, { globals: { DecompressionStream } }).TALA;
const FIX = path.join(ROOT, 'tests/fixtures/blok');
const ARAC = path.join(ROOT, 'tools/blok2docx.mjs');

// Per fixture: orientation, page count when it matters, words the PDF must hold, words it must not.
const BEKLENEN = {
  hepsi: {
    yatay: false,
    var: ['T.C.', 'İZNİK KAYMAKAMLIĞI', 'Atatürk Anadolu Lisesi Müdürlüğü', 'Sayı : E-12345678-100-99 08.03.2027',
      'Konu : Zümre toplantısı hk', 'TÜRKÇE ZÜMRE ÖĞRETMENLERİ', 'Birinci satır ığüşöç', 'İkinci satır İĞÜŞÖÇ',
      'Dördüncü satır', 'a<b & c>d "tırnak" \'kesme\' sonu', '1. Açılış ve yoklama', '• Şenlik', 'Çağla Işık',
      'Adı Soyadı: ……', '1. Aşağıdakilerden hangisi doğrudur? (10 puan)', 'B) İkinci', 'Cevap: Beklenen yanıt',
      'Mehmet Şahin', 'İsmail Ünal', 'UYGUNDUR', 'Hüseyin YILDIZ', 'Okul Müdürü', 'Genişlikli tablo satırı'],
    // Lines of a justified paragraph keep their word spacing (a stretched line spreads them out).
    satir: ['Birinci satır ığüşöç', 'İkinci satır İĞÜŞÖÇ', 'Üçüncü satır'],
    yok: ['GÖRÜNMEMELİ', 'resmî kaynak'],
  },
  yatay: {
    yatay: true, sayfa: 1,
    var: ['ÜNİTELENDİRİLMİŞ YILLIK PLAN', 'Değerlendirme', 'Çalışma kâğıdı', 'Sütunlu bölümde birinci paragraf.',
      'Sütunlu bölümde ikinci paragraf.', 'Yatay sayfada tek sütunlu kapanış.'],
  },
  // One page: the text after the two-column stretch goes on on the same page.
  sinav: {
    yatay: false, sayfa: 1,
    var: ['TÜRKÇE DERSİ 1. DÖNEM 1. YAZILI SINAVI', 'Çiçeğin bölümlerini yazınız. (20 puan)', 'B) Şeftali',
      'Güneş hangi yönden doğar?', 'Başarılar dileriz. Süre 40 dakikadır.', 'Ders Öğretmeni'],
  },
  bos: { yatay: false, sayfa: 1, var: [] },
};
const ADLAR = Object.keys(BEKLENEN);

let tmp;
const yol = (...p) => path.join(tmp, ...p);
const bosluk = (s) => s.replace(/\s+/g, ' ').trim();

function calistir(cmd, args, opts = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 240_000, ...opts });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  return r;
}
// Each run has its own profile, so the two runs may go side by side.
function libreoffice(hedef, outdir, files) {
  return new Promise((resolve, reject) => {
    const p = spawn('libreoffice', [`-env:UserInstallation=file://${yol('lo-profil-' + hedef.split(':')[0])}`,
      '--headless', '--convert-to', hedef, '--outdir', outdir, ...files], { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    p.stderr.on('data', (d) => { err += d; });
    const sure = setTimeout(() => p.kill(), 240_000);
    p.on('error', (e) => { clearTimeout(sure); reject(new Error(`libreoffice must be installed (scripts/setup.sh --test): ${e.message}`)); });
    p.on('close', (code) => { clearTimeout(sure); code === 0 ? resolve() : reject(new Error(`libreoffice ${hedef}: ${code} ${err}`)); });
  });
}

before(async () => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'blok-arac-'));
  for (const ad of ADLAR) {
    for (const args of [[`${FIX}/${ad}.json`, yol(`${ad}.docx`)], ['--html', `${FIX}/${ad}.json`, yol(`${ad}.html`)]]) {
      const r = calistir(process.execPath, [ARAC, ...args]);
      assert.equal(r.status, 0, r.stderr);
    }
  }
  // One LibreOffice run per output format, each with its own profile.
  await Promise.all([
    libreoffice('pdf', yol('pdf'), ADLAR.map((ad) => yol(`${ad}.docx`))),
    libreoffice('docx:MS Word 2007 XML', yol('lo'), [yol('hepsi.docx')]),
  ]);
});
after(() => { if (tmp) fs.rmSync(tmp, { recursive: true, force: true }); });

test('unzip verifies the CRCs and lists the three entries in order; xmllint accepts the document part', () => {
  for (const ad of ADLAR) {
    const t = calistir('unzip', ['-t', yol(`${ad}.docx`)]);
    assert.equal(t.status, 0, t.stdout);
    assert.match(t.stdout, /No errors detected/);
    const liste = calistir('unzip', ['-Z1', yol(`${ad}.docx`)]).stdout.trim().split('\n');
    assert.deepEqual(liste, ['[Content_Types].xml', '_rels/.rels', 'word/document.xml'], ad);
    const xml = calistir('unzip', ['-p', yol(`${ad}.docx`), 'word/document.xml']).stdout;
    const lint = calistir('xmllint', ['--noout', '-'], { input: xml });
    assert.equal(lint.status, 0, `${ad}: ${lint.stderr}`);
  }
});

test('LibreOffice turns every fixture into an A4 PDF of the asked orientation with its Turkish text', () => {
  for (const ad of ADLAR) {
    const b = BEKLENEN[ad], pdf = yol('pdf', `${ad}.pdf`);
    assert.ok(fs.existsSync(pdf), `${ad}.pdf was written`);
    const info = calistir('pdfinfo', ['-f', '1', '-l', '999', pdf]).stdout;
    const sayfalar = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)].map((m) => [+m[1], +m[2]]);
    assert.ok(sayfalar.length >= 1, ad);
    if (b.sayfa) assert.equal(sayfalar.length, b.sayfa, `${ad}: pages`);
    for (const [w, h] of sayfalar) {
      const [kisa, uzun] = b.yatay ? [h, w] : [w, h];
      assert.ok(Math.abs(kisa - 595.3) < 1 && Math.abs(uzun - 841.9) < 1, `${ad}: A4 ${b.yatay ? 'landscape' : 'portrait'}, got ${w} x ${h}`);
    }
    const ham = calistir('pdftotext', ['-layout', pdf, '-']).stdout;
    for (const w of b.satir || []) assert.ok(ham.includes(w), `${ad}: "${w}" is not stretched\n${ham}`);
    const text = bosluk(ham);
    for (const w of b.var) assert.ok(text.includes(w), `${ad}: PDF text holds "${w}"\n${text}`);
    for (const w of b.yok || []) assert.ok(!text.includes(w), `${ad}: PDF text lacks "${w}"`);
  }
});

test('the preview page of the tool holds the style and the rendered blocks', () => {
  const html = fs.readFileSync(yol('hepsi.html'), 'utf8');
  const blocks = JSON.parse(fs.readFileSync(`${FIX}/hepsi.json`, 'utf8'));
  assert.match(html, /^<!DOCTYPE html>\n<html lang="tr"><head><meta charset="utf-8">/);
  assert.ok(html.includes(T.stil));
  assert.ok(html.includes(`<div id="doc">\n${T.toHtml(blocks)}\n</div>`));
  const bad = calistir(process.execPath, [ARAC, yol('yok.json'), yol('x.docx')]);
  assert.equal(bad.status, 1);
  assert.match(bad.stderr, /^Girdi okunamadı/);
});

test('docxText reads the DOCX that LibreOffice saved again (deflated entries) like its own', async () => {
  const lo = yol('lo', 'hepsi.docx');
  const v = calistir('unzip', ['-v', lo]).stdout;
  assert.match(v, /Defl:\S*\s.*word\/document\.xml/, 'LibreOffice deflates the document part');
  const kendi = await T.docxText(fs.readFileSync(yol('hepsi.docx')));
  const yeni = bosluk(await T.docxText(fs.readFileSync(lo)));
  const satirlar = kendi.split(/[\n\t]/).map(bosluk).filter(Boolean);
  assert.ok(satirlar.length > 30);
  for (const s of satirlar) assert.ok(yeni.includes(s), `re-saved text holds "${s}"`);
});
