// Timetable solver benchmark. Schools: generated ones of 12, 24, 40 (the sample school) and 60
// sections, and 3 and 5 copies of the sample school side by side. Each school and seed is solved
// with every budget; the plan is judged by the independent checker of the tests. Prints per run:
// seconds to the first complete placement, unplaced blocks, hard violations, free periods inside
// sections' days, teacher gaps, final cost and why the search stopped; then the targets.
// Usage: node bench/dp-cozucu.mjs [budgets = 5,20] [seeds = 1] [schools = all, e.g. ornek,x3]
import { dpYukle } from '../tools/dp-yukle.mjs';
import { planDenetle, subeBosluklari } from '../tests/lib/plan-denetci.mjs';

const butceler = String(process.argv[2] ?? '5,20').split(',').map(Number);
const tohumSayisi = Number(process.argv[3] ?? 1);
const secili = process.argv[4] ? process.argv[4].split(',') : null;
const { DPC } = dpYukle();

// k copies of a school: every name gets the copy's mark, so the copies share nothing.
function kopyala(g, k) {
  const out = { ...g, subeler: [], teachers: [], rooms: [], lessons: [], secmeli: [] };
  for (let i = 1; i <= k; i++) {
    const e = (ad) => `${ad} ~${i}`;
    out.subeler.push(...g.subeler.map((s) => ({ ...s, ad: e(s.ad) })));
    out.teachers.push(...g.teachers.map((t) => ({ ...t, ad: e(t.ad) })));
    out.rooms.push(...g.rooms.map((r) => ({ ...r, ad: e(r.ad) })));
    out.lessons.push(...g.lessons.map((l) => ({ ...l, sube: e(l.sube), ogretmen: e(l.ogretmen) })));
    out.secmeli.push(...g.secmeli.map((x) => ({
      ...x, ad: e(x.ad), subeler: x.subeler.map(e), dersler: x.dersler.map((c) => ({ ...c, ogretmen: e(c.ogretmen) })),
    })));
  }
  // Rooms are found by type: every copy's rooms serve every copy, as one school's would.
  return out;
}

const ornek = DPC.ornekOkul(40, 3, 110);
const OKULLAR = [
  ['s12', () => DPC.ornekOkul(12, 5, 34)],
  ['s24', () => DPC.ornekOkul(24, 7, 66)],
  ['ornek', () => ornek],
  ['s60', () => DPC.ornekOkul(60, 11, 165)],
  ['x3', () => kopyala(ornek, 3)],
  ['x5', () => kopyala(ornek, 5)],
].filter(([ad]) => !secili || secili.includes(ad));

const sutun = (v, n) => String(v).padStart(n);
console.log('okul    blok  bütçe seed  ilkTam(sn)  yerleşmeyen  sert  şubeBoşluk  pencere   maliyet  duruş');
const satirlar = [];
for (const [ad, yap] of OKULLAR) {
  const girdi = yap();
  const nB = DPC.derle(girdi).nB;
  for (let seed = 0; seed < tohumSayisi; seed++) {
    for (const sure of butceler) {
      let ilkTam = null;
      const bas = performance.now();
      const r = DPC.coz(girdi, {
        sure, seed,
        progress(p) { if (ilkTam === null && p.asama && p.kalan === 0) ilkTam = (performance.now() - bas) / 1000; },
      });
      const s = {
        ad, sure, seed, ilkTam, yer: r.yerlesmeyen.length, sert: planDenetle(girdi, r.plan).length,
        bos: subeBosluklari(girdi, r.plan), pencere: r.istat.pencereToplam, son: r.maliyet, durus: r.durus,
      };
      satirlar.push(s);
      console.log(`${ad.padEnd(6)} ${sutun(nB, 5)}  ${sutun(sure, 5)} ${sutun(seed, 4)}  ${sutun(ilkTam === null ? '—' : ilkTam.toFixed(2), 10)}  ` +
        `${sutun(s.yer, 11)}  ${sutun(s.sert, 4)}  ${sutun(s.bos, 10)}  ${sutun(s.pencere, 7)}  ${sutun(s.son.toFixed(0), 8)}  ${s.durus}`);
    }
  }
}

const enUzun = Math.max(...butceler), enKisa = Math.min(...butceler);
const uzun = satirlar.filter((s) => s.sure === enUzun);
const hedefler = [
  [`${enUzun} sn: her şey yerleşti`, uzun.every((s) => s.yer === 0)],
  [`${enUzun} sn: sert ihlal yok`, uzun.every((s) => s.sert === 0)],
  [`${enUzun} sn: şube boşluğu yok`, uzun.every((s) => s.bos === 0)],
  ['örnek okulda ilk tam yerleşim 3 sn altında', uzun.filter((s) => s.ad === 'ornek').every((s) => s.ilkTam !== null && s.ilkTam < 3)],
  ['5 kat örnekte ilk tam yerleşim 10 sn altında', uzun.filter((s) => s.ad === 'x5').every((s) => s.ilkTam !== null && s.ilkTam < 10)],
  // A search that stopped on convergence may end where the shorter one did.
  [`maliyet ${enUzun} sn'de ${enKisa} sn'dekinden düşük`, uzun.every((s) => {
    const k = satirlar.find((x) => x.ad === s.ad && x.seed === s.seed && x.sure === enKisa);
    return !k || k === s || s.son < k.son || s.son === 0 || (s.son === k.son && s.durus !== 'süre doldu');
  })],
];
for (const [ad, ok] of hedefler) console.log(`${ok ? 'TAMAM ' : 'OLMADI'}  ${ad}`);
