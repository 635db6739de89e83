// Writes the solver input of the sample school to standard output.
// Usage: node tools/dp-ornek.mjs [sections] [seed] [teachers]
import { dpYukle } from './dp-yukle.mjs';

const [subeler, tohum, hedef] = process.argv.slice(2);
const sayi = (v, yedek) => {
  if (v === undefined) return yedek;
  const n = Number(v);
  if (!Number.isInteger(n) || n < 0) {
    process.stderr.write(`Geçersiz sayı: ${v}\nKullanım: node tools/dp-ornek.mjs [şube sayısı] [tohum] [öğretmen sayısı]\n`);
    process.exit(2);
  }
  return n;
};
const { DPC } = dpYukle();
const girdi = DPC.ornekOkul(sayi(subeler, 40), sayi(tohum, 3), sayi(hedef, 110));
process.stdout.write(JSON.stringify(girdi, null, 1) + '\n');
