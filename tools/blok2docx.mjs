#!/usr/bin/env node
// Writes the DOCX (or, with --html, the preview page) of a block list stored as JSON:
//   node tools/blok2docx.mjs IN.json OUT.docx
//   node tools/blok2docx.mjs --html IN.json OUT.html
// A thin wrapper: the document core is loaded from its browser source files unchanged.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// The core's source files in page order.
export const CEKIRDEK = [
  'www/inline/core/metin.js',
  'www/inline/core/blok.js',
  'www/inline/core/docx.js',
  'www/inline/core/docx-oku.js',
  'www/inline/core/xlsx-yukle.js',
];

export function cekirdek() {
  const ctx = { TextEncoder, TextDecoder, DecompressionStream };
  ctx.window = ctx;
  vm.createContext(ctx);
  for (const f of CEKIRDEK) {
    const abs = path.join(ROOT, f);
    vm.runInContext(fs.readFileSync(abs, 'utf8'), ctx, { filename: abs });
  }
  return ctx.TALA;
}

export function sayfa(T, blocks, baslik = 'Önizleme') {
  return '<!DOCTYPE html>\n<html lang="tr"><head><meta charset="utf-8"><title>' + T.esc(baslik) + '</title>\n' +
    '<style>body{margin:16px;background:#eee}\n' + T.stil + '</style></head>\n<body><div id="doc">\n' +
    T.toHtml(blocks) + '\n</div></body></html>\n';
}

function main(argv) {
  const html = argv[0] === '--html';
  const [giris, cikis] = html ? argv.slice(1) : argv;
  if (!giris || !cikis) {
    console.error('Kullanım: node tools/blok2docx.mjs [--html] GİRDİ.json ÇIKTI.' + (html ? 'html' : 'docx'));
    return 2;
  }
  let blocks;
  try {
    blocks = JSON.parse(fs.readFileSync(giris, 'utf8'));
  } catch (e) {
    console.error('Girdi okunamadı (' + giris + '): ' + e.message);
    return 1;
  }
  if (!Array.isArray(blocks)) {
    console.error('Girdi bir blok listesi (JSON dizisi) olmalı: ' + giris);
    return 1;
  }
  const T = cekirdek();
  const out = html ? sayfa(T, blocks, path.basename(giris, '.json')) : T.toDocx(blocks);
  try {
    fs.writeFileSync(cikis, out);
  } catch (e) {
    console.error('Çıktı yazılamadı (' + cikis + '): ' + e.message);
    return 1;
  }
  return 0;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  process.exitCode = main(process.argv.slice(2));
}
