// The timesheet tool on a stored state with the other pages' records, and its refusals.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { ROOT } from '../lib/vm-load.mjs';
import { ekYukle } from '../../tools/ek-yukle.mjs';
import { puantajDenetle } from '../lib/ekders-denetci.mjs';

const { EKD, TAKVIM } = ekYukle();
const arac = (...args) => spawnSync(process.execPath, [path.join(ROOT, 'tools/ekders-hesap.mjs'), ...args], { encoding: 'utf8' });

test('the tool gathers, calculates and prints results or sheet rows; bad arguments exit 2', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ekders-'));
  try {
    const yaz = (ad, v) => { const f = path.join(dir, ad); fs.writeFileSync(f, typeof v === 'string' ? v : JSON.stringify(v)); return f; };
    const durum = yaz('ekders.json', { ay: '2026-10', okul: 'Deneme Lisesi', ogr: [{ ad: 'Ece Nur', brans: 'Kimya', elle: 'Pzt:5, Sal:5, Çar:5, Per:5, Cum:4' }] });
    const dp = yaz('dp.json', { teachers: [{ ad: 'Ali Kaya', brans: 'Matematik' }], lessons: [{ ogretmen: 'Ali Kaya' }],
      sonuc: { plan: [0, 1, 2, 3, 4].map((d) => ({ li: 0, g: -1, len: 4, d })) } });
    const nb = yaz('nb.json', { plan: { '1|0|0': 'Ali Kaya', '3|0|0': 'Ali Kaya' } });

    const r = arac(durum, '--program', dp, '--nobet', nb, '--ay', '2026-11');
    assert.equal(r.status, 0, r.stderr);
    assert.match(r.stderr, /Ders programı: var \(1 öğretmen\) · Nöbet programı: var · Ortak öğretmen listesi: 0 kişi · yeni eklenen: 1/);
    const s = JSON.parse(r.stdout);
    assert.deepEqual(s.map((x) => [x.ad, x.top.ders, x.top.nobet]), [['Ece Nur', 27, 0], ['Ali Kaya', 15, 9]]);
    const P = EKD.hazirla({ ay: '2026-11', ogr: [{ ad: 'Ece Nur', elle: 'Pzt:5, Sal:5, Çar:5, Per:5, Cum:4', rol: 'brans' },
      { ad: 'Ali Kaya', rol: 'brans', dpProg: { 1: 4, 2: 4, 3: 4, 4: 4, 5: 4 }, nobetTxt: 'Sal, Per' }] });
    P.normlar = JSON.parse(JSON.stringify(EKD.NORM));
    assert.deepEqual(puantajDenetle(JSON.parse(JSON.stringify(P)), TAKVIM, s), []);

    // A storage export carries the other records as texts; the sheet rows on request.
    const disa = yaz('depo.json', { ekders_v1: fs.readFileSync(durum, 'utf8'), nobet_v1: fs.readFileSync(nb, 'utf8'), pd_ogretmenler: '[{"ad":"Can Er"}]' });
    const t = arac(disa, '--tablo');
    assert.equal(t.status, 0, t.stderr);
    const rows = JSON.parse(t.stdout);
    assert.equal(rows[0][0], 'Deneme Lisesi EKİM 2026 AYI EK DERS PUANTAJ ÇİZELGESİ (ön hesap)');
    assert.deepEqual(rows.slice(3, -2).map((x) => x[1]), ['Ece Nur', 'Can Er']);

    const yaz2 = arac(durum, '--ay', '2027-08');
    assert.equal(yaz2.status, 0);
    assert.match(yaz2.stderr, /Seçilen ay \(2027-08\) 2026-2027 ders yılının \(2026-09-14 – 2027-06-25\) dışında/);

    const bozuk = yaz('bozuk.json', '{');
    for (const a of [[], ['--ay', '2026-13', durum], ['--ay', durum], ['--program'], ['--hiz', durum], [durum, 'fazla'],
      [path.join(dir, 'yok.json')], [bozuk], [yaz('dizi.json', [])], [durum, '--nobet', bozuk]]) {
      const k = arac(...a);
      assert.equal(k.status, 2, a.join(' '));
      assert.match(k.stderr, /Kullanım: node tools\/ekders-hesap\.mjs/);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
