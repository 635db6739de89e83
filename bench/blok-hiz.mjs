// Time to build the HTML preview and the DOCX of a 5,000-block document (about 200 pages) in Node.
// Run by hand: node bench/blok-hiz.mjs [blocks]   Target: DOCX under 150 ms.
import { performance } from 'node:perf_hooks';
import { cekirdek } from '../tools/blok2docx.mjs';

const T = cekirdek();
const adet = Number(process.argv[2]) || 5000;

// A realistic mix: headings, justified paragraphs, lists, info and grid tables, questions, signatures.
const kalip = (i) => [
  { t: 'h2', x: `${i + 1}. GÜNDEM MADDESİNİN GÖRÜŞÜLMESİ` },
  { t: 'p', x: 'Zümre başkanı, öğretim programlarının uygulanmasında karşılaşılan güçlükleri ve ölçme-değerlendirme çalışmalarını üyelerin görüşüne sundu; alınacak önlemler tek tek değerlendirildi.' },
  { t: 'p', x: 'Öğretmenler, öğrencilerin okuma alışkanlığını geliştirmek için\nsınıf kitaplıklarının düzenli kullanılmasını önerdi.' },
  { t: 'ol', items: ['Açılış ve yoklama', 'Önceki toplantı kararlarının değerlendirilmesi', 'Dilek ve temenniler'], tags: ['resmî kaynak', '', ''] },
  { t: 'kv', rows: [['Toplantı Yeri', 'Öğretmenler odası'], ['Toplantı Saati', '14:30']] },
  { t: 'table', head: ['Sıra', 'Adı Soyadı', 'Görevi', 'İmza'], rows: [['1', 'Ayşe Kaya', 'Başkan', ''], ['2', 'Mehmet Şahin', 'Üye', ''], ['3', 'Zeynep Çelik', 'Üye', '']] },
  { t: 'note', x: 'Not: Kararlar okul müdürünün onayından sonra yürürlüğe girer.' },
  { t: 'q', n: i + 1, x: 'Aşağıdakilerden hangisi doğrudur?', puan: 5, sec: ['A) Birinci', 'B) İkinci', 'C) Üçüncü', 'D) Dördüncü'], dogru: 'B', bos: 2 },
  { t: 'sign', names: ['Ayşe Kaya\nTürkçe Öğretmeni', 'Mehmet Şahin\nTürkçe Öğretmeni', 'Zeynep Çelik\nTürkçe Öğretmeni'] },
  { t: 'ul', items: ['Yıllık planlar gözden geçirilecek.', 'Ortak sınavlar hazırlanacak.'] },
];
const blocks = [];
for (let i = 0; blocks.length < adet; i++) blocks.push(...kalip(i));
blocks.length = adet;

// Median wall time and median CPU time of the process (the latter moves less when other work
// shares the machine).
function olc(ad, f, tur = 15) {
  for (let i = 0; i < 3; i++) f();
  const duvar = [], cpu = [];
  let out;
  for (let i = 0; i < tur; i++) {
    const c0 = process.cpuUsage(), t0 = performance.now();
    out = f();
    duvar.push(performance.now() - t0);
    const c = process.cpuUsage(c0);
    cpu.push((c.user + c.system) / 1000);
  }
  const orta = (a) => a.sort((x, y) => x - y)[tur >> 1];
  const boy = typeof out === 'string' ? Buffer.byteLength(out) : out.length;
  const d = orta(duvar), c = orta(cpu);
  console.log(`${ad.padEnd(9)} süre ${d.toFixed(1).padStart(6)} ms (en iyi ${duvar[0].toFixed(1).padStart(6)} ms)   işlemci ${c.toFixed(1).padStart(6)} ms   ${(boy / 1048576).toFixed(2)} MB`);
  return duvar[0];
}

console.log(`${blocks.length} blok, Node ${process.version}`);
olc('toHtml', () => T.toHtml(blocks));
olc('toDocXml', () => T.toDocXml(blocks));
const docx = olc('toDocx', () => T.toDocx(blocks));
console.log(`hedef: toDocx < 150 ms (en iyi süre) → ${docx < 150 ? 'tutuyor' : 'TUTMUYOR'}`);
