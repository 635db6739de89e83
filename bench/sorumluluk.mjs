// Make-up exam scheduler benchmark: the page's sample and a big school, each scheduled as the page
// does (its tries setting, 60). Prints per size: exams, lower bound, last used slot, dates used,
// unplaced exams, findings of the independent checker, seconds for the schedule and for the lower
// bound (wall clock, and this process's CPU time, which a busy machine disturbs less); then the
// targets, judged on CPU time. Usage: node bench/sorumluluk.mjs [tries = 60]
import { ssYukle } from '../tools/ss-yukle.mjs';
import { sorumlulukDenetle } from '../tests/lib/sorumluluk-denetci.mjs';

const tries = Number(process.argv[2] ?? 60);
const { SSC, SSV } = ssYukle({ hizli: true, veri: true });
const SAATLER = ['08:00', '09:00', '10:00', '11:00', '12:00'];

function ornek() {
  const S = SSV.bosDurum();
  SSV.ornekYukle(S);
  return { ad: 'sayfa örneği', S, hedef: 1 };
}

function buyukOkul() {
  const S = SSV.bosDurum();
  S.rows = SSC.realRows(1200, 11).slice(0, 2000);
  // The sample staff holds 110; 40 more from a second draw, renamed.
  S.teachers = SSC.realTeachersAvail(110, 3).concat(SSC.realTeachersAvail(40, 4).map((t, i) => ({ ...t, ad: `Ek Öğr. ${i + 1} (örnek)` })));
  S.rooms = SSC.sampleRooms(21);
  S.settings.days = SSC.sampleSettings(10).days;
  S.settings.times = SAATLER;
  SSV.yenidenKur(S);
  return { ad: 'büyük okul', S, hedef: 5 };
}

const sn = (t0) => (performance.now() - t0) / 1000;
const cpu = (c0) => { const c = process.cpuUsage(c0); return (c.user + c.system) / 1e6; };
const satirlar = [];
for (const { ad, S, hedef } of [ornek(), buyukOkul()]) {
  let c0 = process.cpuUsage();
  const alt = SSC.lowerBound(S);
  const altSn = cpu(c0);
  const t0 = performance.now();
  c0 = process.cpuUsage();
  const r = SSC.schedule(S, { tries });
  const sure = cpu(c0);
  const duvar = sn(t0);
  S.plan = r.plan;
  const gunler = new Set(Object.values(r.plan).map((e) => S.settings.days[Math.floor(e.ses / S.settings.times.length)]));
  const bulgu = sorumlulukDenetle(S, r.plan);
  satirlar.push({ ad, hedef, sure, altSn, yer: r.unplaced.length, bulgu: bulgu.length });
  console.log(`${ad}: ${new Set(S.rows.map((x) => x.okulNo)).size} öğrenci, ${S.rows.length} satır, ${S.teachers.length} öğretmen, ` +
    `${S.rooms.length} salon, ${S.settings.days.length} × ${S.settings.times.length} oturum, ${tries} deneme`);
  console.log(`  sınav ${S.exams.length} · alt sınır ${alt} · son oturum ${SSC.lastSession(S)} · gün ${gunler.size} · ` +
    `yerleşmeyen ${r.unplaced.length} · denetçi bulgusu ${bulgu.length} · ${sure.toFixed(2)} sn işlemci (${duvar.toFixed(2)} sn duvar; alt sınır ${altSn.toFixed(3)} sn)`);
}
console.log('hedefler:');
for (const s of satirlar) {
  const tamam = s.sure < s.hedef && s.yer === 0 && s.bulgu === 0 && (s.hedef < 5 || s.altSn < 0.2);
  console.log(`  ${s.ad}: < ${s.hedef} sn${s.hedef === 5 ? ', alt sınır < 0,2 sn' : ''}, hepsi yerleşik, bulgu yok → ${tamam ? 'tutuyor' : 'TUTMUYOR'}`);
}
