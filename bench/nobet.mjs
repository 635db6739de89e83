// Duty roster benchmark: the page's sample (110 teachers, 8 places) and a big school (150
// teachers, 12 places of 2 to 4, 180 weekly slots, 18 weeks), 10 seeds each, 40 tries per solve.
// Prints per seed: solve time, empty slots, the spread of fairness points in the week and over
// the rotated term, and the independent checker's findings over every rotated week; then
// medians and the targets. Wall time and the process's own processor time are both shown:
// on a busy machine the second tells what the solve itself costs. The term spread adds up the rotated weeks: rotation keeps each teacher's
// days, so heavy days add up over the term.
// Usage: node bench/nobet.mjs [seeds = 10]
import { nbYukle } from '../tools/nb-yukle.mjs';
import { sayfaOrnegi, buyukOkul } from '../tools/nb-ornek.mjs';
import { nobetDenetle, yerleriKur } from '../tests/lib/nobet-denetci.mjs';

const tohumSayisi = Number(process.argv[2] ?? 10);
const { NBC } = nbYukle();
const medyan = (l) => { const s = [...l].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const sutun = (v, n) => String(v).padStart(n);

function olc(ad, kur, hedefSn) {
  const ornek = kur(0);
  const S = yerleriKur(ornek).length, havuz = NBC.havuz(ornek).length;
  console.log(`\n${ad}: ${ornek.teachers.length} öğretmen, ${ornek.places.length} yer, ${S} haftalık nöbet yeri, havuz ${havuz}, ${ornek.settings.haftaSayisi} hafta`);
  // One solve first, uncounted: it pays for compiling the core.
  const sogukBas = performance.now();
  NBC.solve(kur(0), { tries: 40, seed: 99 });
  console.log(`ilk çözüm (soğuk, sayılmaz): ${((performance.now() - sogukBas) / 1000).toFixed(3)} sn`);
  console.log('seed     sn  cpu-sn   boş  hafta-fark  dönem-fark  en-büyük-ağırlık  denetçi');
  const satirlar = [];
  for (let seed = 0; seed < tohumSayisi; seed++) {
    const st = kur(seed);
    const bas = performance.now(), cpu = process.cpuUsage();
    const r = NBC.solve(st, { tries: 40, seed });
    const sn = (performance.now() - bas) / 1000;
    const cpuSn = process.cpuUsage(cpu).user / 1e6;
    st.plan = r.plan;
    const H = Math.max(1, st.settings.haftaSayisi);
    const donem = new Map(NBC.havuz(st).map((t) => [t.ad, 0]));
    let bulgu = 0;
    for (let w = 0; w < H; w++) {
      const p = NBC.week(st, w);
      bulgu += nobetDenetle(st, p).length;
      const pu = NBC.puanlar(st, p);
      for (const k of donem.keys()) donem.set(k, donem.get(k) + pu[k].p);
    }
    const dv = [...donem.values()];
    const donemFark = dv.length ? Math.max(...dv) - Math.min(...dv) : 0;
    const wmax = Math.max(0, ...NBC.slots(st).map((s) => NBC.slotW(st, s)));
    // An empty slot is acceptable only where the check tab reports a capacity error.
    const kapasite = r.unfilled.length ? NBC.gunler(st).some((g, di) => {
      const n = NBC.slots(st).filter((s) => s.di === di).length;
      const u = st.teachers.filter((t) => t.ad && !NBC.why(t, g, di, NBC.TAM_GUN, st, 2)).length;
      return n > u * NBC.enCokGunluk(st);
    }) : true;
    const s = { seed, sn, cpuSn, bos: r.unfilled.length, fark: r.spread, donemFark, wmax, bulgu, kapasite, dolu: S >= havuz };
    satirlar.push(s);
    console.log(`${sutun(seed, 4)} ${sutun(sn.toFixed(3), 6)} ${sutun(cpuSn.toFixed(3), 7)} ${sutun(s.bos, 5)} ${sutun(s.fark.toFixed(2), 11)} ${sutun(donemFark.toFixed(2), 11)} ${sutun(wmax.toFixed(2), 17)} ${sutun(bulgu, 8)}`);
  }
  const enUzun = Math.max(...satirlar.map((s) => s.sn));
  console.log(`medyan: ${medyan(satirlar.map((s) => s.sn)).toFixed(3)} sn (işlemci ${medyan(satirlar.map((s) => s.cpuSn)).toFixed(3)} sn), en uzun ${enUzun.toFixed(3)} sn; boş ${medyan(satirlar.map((s) => s.bos))}; `
    + `hafta farkı ${medyan(satirlar.map((s) => s.fark)).toFixed(2)}; dönem farkı ${medyan(satirlar.map((s) => s.donemFark)).toFixed(2)}`);
  const hedefler = [
    [`süre < ${hedefSn} sn (en uzun)`, enUzun < hedefSn],
    ['denetçi bulgusu yok (her döndürülmüş hafta)', satirlar.every((s) => s.bulgu === 0)],
    ['boş yer yalnızca kapasite hatasında', satirlar.every((s) => s.bos === 0 || s.kapasite)],
    ['yer ≥ havuz iken fark ≤ en büyük ağırlık', satirlar.every((s) => !s.dolu || s.fark <= s.wmax + 1e-9)],
  ];
  for (const [m, ok] of hedefler) console.log(`${ok ? '✓' : '✗'} ${m}`);
}

olc('Sayfa örneği', (seed) => sayfaOrnegi(NBC, 7 + seed), 0.5);
olc('Büyük okul', (seed) => buyukOkul(NBC, 1 + seed), 2);
