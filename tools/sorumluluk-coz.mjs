// Builds a make-up exam program from the page's backup ("sorumluluk-yedek.json") and prints the
// plan, the unplaced exams with their reasons, the lower bound, the last used slot and the
// validation problems as JSON. Usage: node tools/sorumluluk-coz.mjs YEDEK.json [--tries N] [--seed N]
import fs from 'node:fs';
import { ssYukle } from './ss-yukle.mjs';

const KULLANIM = 'Kullanım: node tools/sorumluluk-coz.mjs sorumluluk-yedek.json [--tries N] [--seed N]\n';
function dur(mesaj) {
  process.stderr.write(mesaj + '\n' + KULLANIM);
  process.exit(2);
}

const args = process.argv.slice(2);
let dosya = null;
const sec = {};
for (let i = 0; i < args.length; i++) {
  const a = args[i];
  if (a === '--tries' || a === '--seed') {
    const v = Number(args[++i]);
    if (args[i] === undefined || !Number.isInteger(v) || v < (a === '--tries' ? 1 : 0)) dur(`${a} için geçersiz değer: ${args[i] ?? ''}`);
    sec[a.slice(2)] = v;
  } else if (a.startsWith('--')) {
    dur(`Bilinmeyen seçenek: ${a}`);
  } else if (dosya === null) {
    dosya = a;
  } else {
    dur(`Fazla argüman: ${a}`);
  }
}
if (dosya === null) dur('Yedek dosyası verilmedi.');

let metin;
try {
  metin = fs.readFileSync(dosya === '-' ? 0 : dosya, 'utf8');
} catch (e) {
  dur(`Yedek okunamadı (${dosya}): ${e.message}`);
}
// The page's own backup reader repairs the record by type and refuses anything else.
const { SSC, SSV } = ssYukle({ hizli: true, veri: true });
const S = SSV.yedekOku(metin);
if (!S) dur('Yedek okunamadı.');
if (!S.exams.length && S.rows.length) SSV.yenidenKur(S);

const r = SSC.schedule(S, { tries: sec.tries ?? (Number(S.settings.tries) || 60), seed: sec.seed });
S.plan = r.plan;
const sonuc = {
  plan: r.plan,
  unplaced: r.unplaced,
  lowerBound: SSC.lowerBound(S),
  lastSession: SSC.lastSession(S),
  problems: SSC.validate(S),
};
process.stderr.write(`${S.exams.length} sınav, ${Object.keys(r.plan).length} yerleşti, ${r.unplaced.length} yerleşmedi; ` +
  `alt sınır ${sonuc.lowerBound}, son oturum ${sonuc.lastSession}, ${sonuc.problems.length} sorun\n`);
process.stdout.write(JSON.stringify(sonuc) + '\n');
