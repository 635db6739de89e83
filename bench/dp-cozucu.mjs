// Timetable solver benchmark: the sample school ornekOkul(40, 3, 110) solved with a 20 s budget
// over 10 seeds. Prints per seed and as medians: unplaced blocks, seconds to the first complete
// placement, annealing iterations, starting and final cost, teacher gaps per week, teachers with a
// free day (among those whose load allows one) and section gaps per week; then the targets.
// Usage: node bench/dp-cozucu.mjs [budget seconds = 20] [seeds = 10]
import { dpYukle } from '../tools/dp-yukle.mjs';

const sure = Number(process.argv[2] ?? 20);
const tohumSayisi = Number(process.argv[3] ?? 10);
const { DPC } = dpYukle();
const girdi = DPC.ornekOkul(40, 3, 110);
const pr = DPC.derle(girdi);
const { P, D } = pr;

function subeBosluklari(plan) {
  const dolu = pr.subeler.map(() => Array.from({ length: D }, () => new Uint8Array(P)));
  plan.forEach((e, i) => {
    if (e.d < 0) return;
    for (const s of pr.bloklar[i].ss) for (let q = e.p; q < e.p + e.len; q++) dolu[s][e.d][q] = 1;
  });
  let bos = 0;
  for (const gunler of dolu) {
    for (const g of gunler) {
      const ilk = g.indexOf(1), son = g.lastIndexOf(1);
      if (ilk < 0) continue;
      for (let q = ilk; q <= son; q++) if (!g[q]) bos++;
    }
  }
  return bos;
}

function bosGunluler(plan) {
  const gunler = pr.ogretmenler.map(() => new Set());
  plan.forEach((e, i) => { if (e.d >= 0) for (const t of pr.bloklar[i].ts) gunler[t].add(e.d); });
  let uygun = 0, bos = 0;
  pr.ogretmenler.forEach((_, t) => {
    if (!(pr.yuk[t] > 0) || pr.yuk[t] > (D - 1) * P) return;
    uygun++;
    if (gunler[t].size < D) bos++;
  });
  return [bos, uygun];
}

const medyan = (l) => { const s = [...l].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const sutun = (v, n) => String(v).padStart(n);

console.log(`ornekOkul(40, 3, 110): ${pr.subeler.length} şube, ${pr.T} öğretmen, ${pr.nB} blok; bütçe ${sure} sn, ${tohumSayisi} tohum`);
console.log('seed  yerleşmeyen  ilkTam(sn)  deneme        iter  başlangıç     son   pencere  boşGün      şubeBoşluk');
const satirlar = [];
for (let seed = 0; seed < tohumSayisi; seed++) {
  let ilkTam = null;
  const bas = performance.now();
  const r = DPC.coz(girdi, {
    sure, seed,
    progress(p) { if (ilkTam === null && p.asama && p.kalan === 0) ilkTam = (performance.now() - bas) / 1000; },
  });
  const [bos, uygun] = bosGunluler(r.plan);
  const s = {
    seed, yer: r.yerlesmeyen.length, ilkTam, deneme: r.deneme, iter: r.iter, bas: r.baslangic, son: r.maliyet,
    pencere: r.istat.pencereToplam, bos, uygun, subeBos: subeBosluklari(r.plan),
  };
  satirlar.push(s);
  console.log(`${sutun(seed, 4)}  ${sutun(s.yer, 11)}  ${sutun(ilkTam === null ? '—' : ilkTam.toFixed(2), 10)}  ${sutun(s.deneme, 6)}  ${sutun(s.iter, 10)}  ` +
    `${sutun(s.bas.toFixed(0), 9)}  ${sutun(s.son.toFixed(0), 6)}  ${sutun(s.pencere, 8)}  ${sutun(`${bos}/${uygun}`, 7)}  ${sutun(s.subeBos, 14)}`);
}
const m = (k) => medyan(satirlar.map((s) => s[k]));
const ilkler = satirlar.map((s) => s.ilkTam).filter((x) => x !== null);
console.log(`medyan ${sutun(m('yer'), 11)}  ${sutun(ilkler.length ? medyan(ilkler).toFixed(2) : '—', 10)}  ${sutun(m('deneme'), 6)}  ${sutun(m('iter'), 10)}  ` +
  `${sutun(m('bas').toFixed(0), 9)}  ${sutun(m('son').toFixed(0), 6)}  ${sutun(m('pencere'), 8)}  ${sutun(`${m('bos')}/${m('uygun')}`, 7)}  ${sutun(m('subeBos'), 14)}`);

const hedefler = [
  ['her çalıştırmada yerleşmeyen blok yok', satirlar.every((s) => s.yer === 0)],
  ['ilk tam yerleşim 3 sn altında', satirlar.every((s) => s.ilkTam !== null && s.ilkTam < 3)],
  ['son maliyet başlangıcın en çok yarısı', satirlar.every((s) => s.son <= s.bas / 2)],
];
for (const [ad, ok] of hedefler) console.log(`${ok ? 'TAMAM ' : 'OLMADI'}  ${ad}`);
