// Calculates a month of the extra-lesson timesheet from a stored timesheet state, optionally
// gathering a stored timetable, duty chart and shared teacher list first, the way the page's
// gather button does. Prints the results (or the sheet rows) as JSON.
// Usage: node tools/ekders-hesap.mjs DURUM.json [--ay YYYY-MM] [--program DP.json] [--nobet NB.json] [--ortak LISTE.json] [--tablo]
//   DURUM.json  an `ekders_v1` state, or a storage export holding the keys as texts (its
//               `dersprog_v1`, `nobet_v1` and `pd_ogretmenler` are gathered unless given)
//   --ay        the month (default: the state's)
//   --tablo     print the sheet rows instead of the results
import fs from 'node:fs';
import vm from 'node:vm';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { EK_DOSYALAR, TAKVIM_DOSYASI } from './ek-yukle.mjs';

const KULLANIM = 'Kullanım: node tools/ekders-hesap.mjs DURUM.json [--ay YYYY-MM] [--program DP.json] [--nobet NB.json] [--ortak LISTE.json] [--tablo]\n';
function dur(mesaj) {
  process.stderr.write(mesaj + '\n' + KULLANIM);
  process.exit(2);
}

const args = process.argv.slice(2);
const sec = {};
let dosya = null;
const DOSYALI = { '--program': 'dersprog_v1', '--nobet': 'nobet_v1', '--ortak': 'pd_ogretmenler' };
for (let i = 0; i < args.length; i++) {
  const a = args[i];
  if (a === '--tablo') sec.tablo = true;
  else if (a === '--ay') {
    sec.ay = args[++i];
    if (!/^\d{4}-(0[1-9]|1[0-2])$/.test(sec.ay ?? '')) dur(`--ay için geçersiz değer: ${sec.ay ?? ''} (YYYY-AA olmalı)`);
  } else if (a in DOSYALI) {
    if (args[i + 1] === undefined) dur(`${a} için dosya verilmedi.`);
    sec[DOSYALI[a]] = args[++i];
  } else if (a.startsWith('--')) dur(`Bilinmeyen seçenek: ${a}`);
  else if (dosya === null) dosya = a;
  else dur(`Fazla argüman: ${a}`);
}
if (dosya === null) dur('Durum dosyası verilmedi.');

function oku(f) {
  try {
    return JSON.parse(fs.readFileSync(f === '-' ? 0 : f, 'utf8').replace(/^\uFEFF/, ''));
  } catch (e) {
    return dur(`Dosya okunamadı (${f}): ${e.message}`);
  }
}

let durum = oku(dosya);
if (!durum || typeof durum !== 'object' || Array.isArray(durum)) dur('Dosya bir ek ders durumu değil.');
const disa = typeof durum.ekders_v1 === 'string' ? durum : null;
if (disa) {
  try { durum = JSON.parse(disa.ekders_v1); } catch (e) { dur(`ekders_v1 okunamadı: ${e.message}`); }
}

// The core, the page helpers' repairer and the page data, from their page sources.
const WWW = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const ctx = { console };
vm.createContext(ctx);
for (const f of [...EK_DOSYALAR, 'www/inline/sayfa/araclar.js', 'www/inline/ek-ui/veri.js']) {
  vm.runInContext(fs.readFileSync(path.join(WWW, f), 'utf8'), ctx, { filename: f });
}
const { EKD, EKV } = ctx;
const TAKVIM = JSON.parse(fs.readFileSync(path.join(WWW, TAKVIM_DOSYASI), 'utf8'));

const { S, sorun } = EKV.onar(durum);
if (sorun.length) process.stderr.write(`Onarılan alanlar: ${sorun.join(', ')}\n`);
if (sec.ay) S.ay = sec.ay;
const kaynak = (k) => (sec[k] !== undefined ? oku(sec[k]) : disa ? disa[k] : undefined);
if (EKV.OKUNAN.some((k) => sec[k] !== undefined || (disa && disa[k] !== undefined))) {
  const t = EKV.topla(S, kaynak('dersprog_v1'), kaynak('nobet_v1'), kaynak('pd_ogretmenler'));
  process.stderr.write(t.satir + '\n');
}
if (!EKD.donemde(S.ay, TAKVIM)) process.stderr.write(EKD.yilDisi(S.ay, TAKVIM) + '\n');
const P = EKD.hazirla(S);
const sonuc = EKD.hesapla(P, TAKVIM);
process.stdout.write(JSON.stringify(sec.tablo ? EKD.tablo(P, sonuc) : sonuc) + '\n');
