// Solves a timetable input: the result object goes to standard output as JSON, progress to
// standard error. Usage: node tools/dp-coz.mjs INPUT.json [--sure S] [--tohum N] [--seed M]
// Exit status: 0 solved, 1 solver error, 2 bad usage, 3 solved but some input was not used.
import fs from 'node:fs';
import { dpYukle } from './dp-yukle.mjs';

const KULLANIM = 'Kullanım: node tools/dp-coz.mjs GIRDI.json [--sure S] [--tohum N] [--seed M]\n';
function dur(mesaj) {
  process.stderr.write(mesaj + '\n' + KULLANIM);
  process.exit(2);
}

const args = process.argv.slice(2);
let dosya = null;
const sec = {};
for (let i = 0; i < args.length; i++) {
  const a = args[i];
  if (a === '--sure' || a === '--tohum' || a === '--seed') {
    const v = Number(args[++i]);
    if (args[i] === undefined || !Number.isFinite(v) || v < 0) dur(`${a} için geçersiz değer: ${args[i] ?? ''}`);
    sec[a.slice(2)] = v;
  } else if (a.startsWith('--')) {
    dur(`Bilinmeyen seçenek: ${a}`);
  } else if (dosya === null) {
    dosya = a;
  } else {
    dur(`Fazla argüman: ${a}`);
  }
}
if (dosya === null) dur('Girdi dosyası verilmedi.');

let girdi;
try {
  girdi = JSON.parse(fs.readFileSync(dosya === '-' ? 0 : dosya, 'utf8'));
} catch (e) {
  dur(`Girdi okunamadı (${dosya}): ${e.message}`);
}
if (!girdi || typeof girdi !== 'object' || Array.isArray(girdi)) dur('Girdi bir JSON nesnesi olmalı.');
if (sec.tohum !== undefined) girdi.settings = { ...(girdi.settings || {}), tohum: sec.tohum };

const { DPC } = dpYukle();
let sonuc;
try {
  sonuc = DPC.coz(girdi, {
    sure: sec.sure,
    seed: sec.seed,
    progress(p) {
      const parca = [p.asama || 'iyileştirme', `%${Math.round((p.oran || 0) * 100)}`];
      if (p.maliyet !== undefined) parca.push(`maliyet ${p.maliyet}`);
      if (p.kalan) parca.push(`bekleyen ${p.kalan}`);
      process.stderr.write(parca.join(' · ') + '\n');
    },
  });
} catch (e) {
  process.stderr.write(`Çözücü hatası: ${e.message}\n`);
  process.exit(1);
}
// Nothing is left out in silence: every input the solver could not use, and every block left
// unplaced, is listed; dropped input makes the exit status 3.
for (const h of sonuc.hata) process.stderr.write(`alınmadı: ${h}\n`);
for (const y of sonuc.yerlesmeyen) process.stderr.write(`yerleşmedi: ${y.ders}: ${y.neden}\n`);
process.stderr.write(`bitti: ${sonuc.yerlesmeyen.length} blok yerleşmedi, maliyet ${sonuc.baslangic} → ${sonuc.maliyet}, ` +
  `${sonuc.iter} adım, ${sonuc.deneme} yerleştirme, ${sonuc.sn} sn\n`);
process.stdout.write(JSON.stringify(sonuc) + '\n');
if (sonuc.hata.length) process.exitCode = 3;
