// The duty roster tool on a page backup, and its refusals of bad arguments.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { ROOT } from '../lib/vm-load.mjs';
import { nbYukle } from '../../tools/nb-yukle.mjs';
import { sayfaOrnegi } from '../../tools/nb-ornek.mjs';
import { nobetDenetle } from '../lib/nobet-denetci.mjs';

const { NBC } = nbYukle();
const arac = (...args) => spawnSync(process.execPath, [path.join(ROOT, 'tools/nobet-coz.mjs'), ...args], { encoding: 'utf8' });

test('the tool solves a backup and prints the result, fairness report and a rotated week', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nobet-'));
  try {
    const st = JSON.parse(JSON.stringify(sayfaOrnegi(NBC)));
    st.settings.haftaSayisi = 3;
    st.bosNeden = []; st.tab = 'cizelge';
    const yedek = path.join(dir, 'nobet-yedek.json');
    fs.writeFileSync(yedek, '\uFEFF' + JSON.stringify(st));
    const r = arac(yedek, '--deneme', '4', '--tohum', '9', '--hafta', '2');
    assert.equal(r.status, 0, r.stderr);
    const c = JSON.parse(r.stdout);
    assert.equal(c.slots, 55);
    assert.deepEqual(c.unfilled, []);
    assert.deepEqual(c.ihlal, []);
    assert.deepEqual(nobetDenetle(st, c.plan), []);
    assert.equal(c.adalet.rows.length, NBC.havuz(st).length);
    assert.equal(c.hafta.no, 2);
    assert.deepEqual(nobetDenetle(st, c.hafta.plan), []);
    assert.notDeepEqual(c.hafta.plan, c.plan);
    // The same seed gives the same chart; the stored form under its key is read too.
    const saklanan = path.join(dir, 'depo.json');
    fs.writeFileSync(saklanan, JSON.stringify({ nobet_v1: JSON.stringify(st) }));
    const r2 = arac(saklanan, '--deneme', '4', '--tohum', '9');
    assert.equal(r2.status, 0, r2.stderr);
    assert.deepEqual(JSON.parse(r2.stdout).plan, c.plan);

    fs.writeFileSync(path.join(dir, 'bozuk.json'), '{"teachers": 3}');
    for (const args of [[], ['--tohum', 'x', yedek], ['--deneme', '0', yedek], ['--hafta', '1.5', yedek], ['--hiz', yedek],
      [yedek, 'fazla'], [path.join(dir, 'yok.json')], [path.join(dir, 'bozuk.json')]]) {
      const k = arac(...args);
      assert.equal(k.status, 2, args.join(' '));
      assert.match(k.stderr, /Kullanım: node tools\/nobet-coz\.mjs/);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
