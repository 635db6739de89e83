// Builds a duty chart from a stored roster state or a page backup ("nobet-yedek.json"): the
// result and the fairness report go to standard output as JSON.
// Usage: node tools/nobet-coz.mjs DURUM.json [--deneme N] [--tohum N] [--hafta N]
//   --deneme  tries of the solver (default: the state's setting, else 40)
//   --tohum   seed of the random ordering (default 11)
//   --hafta   also print the plan rotated for that week (from 1)
import fs from 'node:fs';
import { nbYukle } from './nb-yukle.mjs';

const KULLANIM = 'Kullanım: node tools/nobet-coz.mjs DURUM.json [--deneme N] [--tohum N] [--hafta N]\n';
function dur(mesaj) {
  process.stderr.write(mesaj + '\n' + KULLANIM);
  process.exit(2);
}

const args = process.argv.slice(2);
let dosya = null;
const sec = {};
const ALT = { '--deneme': 1, '--tohum': 0, '--hafta': 1 };
for (let i = 0; i < args.length; i++) {
  const a = args[i];
  if (a in ALT) {
    const v = Number(args[++i]);
    if (args[i] === undefined || !Number.isInteger(v) || v < ALT[a]) dur(`${a} için geçersiz değer: ${args[i] ?? ''}`);
    sec[a.slice(2)] = v;
  } else if (a.startsWith('--')) {
    dur(`Bilinmeyen seçenek: ${a}`);
  } else if (dosya === null) {
    dosya = a;
  } else {
    dur(`Fazla argüman: ${a}`);
  }
}
if (dosya === null) dur('Durum dosyası verilmedi.');

let durum;
try {
  durum = JSON.parse(fs.readFileSync(dosya === '-' ? 0 : dosya, 'utf8').replace(/^\uFEFF/, ''));
} catch (e) {
  dur(`Dosya okunamadı (${dosya}): ${e.message}`);
}
// A localStorage export carries the state as text under its key.
if (durum && typeof durum.nobet_v1 === 'string') {
  try { durum = JSON.parse(durum.nobet_v1); } catch (e) { dur(`nobet_v1 okunamadı: ${e.message}`); }
}
if (!durum || typeof durum !== 'object' || Array.isArray(durum) || !Array.isArray(durum.teachers) || !Array.isArray(durum.places)) {
  dur('Dosya bir nöbet durumu değil: teachers ve places listeleri olmalı.');
}

const { NBC } = nbYukle();
durum.settings = { ...NBC.defaults(), ...(durum.settings && typeof durum.settings === 'object' ? durum.settings : {}) };
const bas = Date.now();
const sonuc = NBC.solve(durum, { tries: sec.deneme, seed: sec.tohum });
durum.plan = sonuc.plan;
const cikti = {
  ...sonuc,
  slots: NBC.slots(durum).length,
  ihlal: NBC.validate(durum),
  adalet: NBC.adaletRapor(durum),
  sn: (Date.now() - bas) / 1000,
};
if (sec.hafta !== undefined) cikti.hafta = { no: sec.hafta, plan: NBC.week(durum, sec.hafta - 1) };
process.stderr.write(`bitti: ${cikti.slots} nöbet yeri, ${sonuc.unfilled.length} boş, fark ${sonuc.spread}, ${cikti.sn} sn\n`);
process.stdout.write(JSON.stringify(cikti) + '\n');
