// Solving from the timetable page with a fake worker: a solve always settles, a newer solve or
// a new state (deleting everything, a backup, the sample) ends it, and a result never lands in
// a state it did not start from.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, makeStorage } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';

const isciler = [];
class SahteIsci {
  constructor(url) { this.url = url; this.gelen = []; this.bitti = false; isciler.push(this); }
  postMessage(m) { this.gelen.push(m); }
  terminate() { this.bitti = true; }
  // What the real worker would send back.
  gonder(m) { this.onmessage({ data: m }); }
}
const document = {
  getElementById: (id) => (id === 'wsrc' ? { textContent: '/* worker source */' } : null),
  querySelector: () => null,
  querySelectorAll: () => [],
};
const storage = makeStorage();
const ctx = loadScripts([...DP_DOSYALAR, 'www/inline/dp-ui/veri.js', 'www/inline/dp-ui/ui.js', 'www/inline/dp-ui/ui-program.js'],
  { globals: { Worker: SahteIsci, Blob, document, window: { scrollX: 0, scrollY: 0, scrollTo() {} } }, storage });
const { DPUI: U, DPV, DPC } = ctx;
U.ciz = () => {};

function okul() {
  const st = DPV.bosDurum();
  st.subeler = [{ ad: '9/A', duzey: 9, alan: '', maxGunluk: 8, devre: 'sabah' }];
  st.teachers = [{ ad: 'Ayşe Kara', brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false }];
  st.lessons = [{ sube: '9/A', ders: 'Matematik', saat: 4, brans: '', ogretmen: 'Ayşe Kara', ogretmen2: '', oda: '', blok: '', zor: false }];
  return st;
}
const sonucu = (st) => DPC.coz(DPV.girdi(st), { sure: 0.05 });

test('a finished solve writes its result into the state it started from', async () => {
  U.yeniDurum(okul());
  const p = U.coz();
  const w = isciler.at(-1);
  assert.equal(w.gelen.length, 1);
  w.gonder({ p: { oran: 0.5, maliyet: 3 } });
  assert.equal(U.cozuluyor(), true);
  w.gonder({ r: sonucu(U.state) });
  const r = await p;
  assert.ok(r && U.state.sonuc && U.state.sonuc.plan.length === 2);
  assert.equal(U.cozuluyor(), false);
});

test('a new state ends the running solve; its late result is dropped and the promise settles with null', async () => {
  U.yeniDurum(okul());
  const eski = U.state;
  const p = U.coz();
  const w = isciler.at(-1);
  // "Tüm verileri sil": the store is emptied, then the page starts from an empty state.
  storage.removeItem(DPV.KEY);
  U.yeniDurum(DPV.bosDurum());
  assert.equal(await p, null);
  assert.equal(w.bitti, true);
  w.gonder({ r: sonucu(eski) });
  assert.equal(U.state.sonuc, null);
  assert.equal(storage.getItem(DPV.KEY), null);
  assert.equal(U.cozuluyor(), false);
});

test('a newer solve settles the older one with null', async () => {
  U.yeniDurum(okul());
  const ilk = U.coz();
  const w1 = isciler.at(-1);
  const ikinci = U.coz();
  const w2 = isciler.at(-1);
  assert.equal(await ilk, null);
  assert.equal(w1.bitti, true);
  w1.gonder({ r: sonucu(U.state) });
  assert.equal(U.state.sonuc, null, 'the ended worker is not heard');
  w2.gonder({ r: sonucu(U.state) });
  assert.ok(await ikinci);
});
