// The solver as the page and people run it: the worker protocol over the page's own worker
// source text, and the command-line tools.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { Worker } from 'node:worker_threads';
import { ROOT, loadScripts } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';
import { ekleriCoz } from '../../tools/www-plan.mjs';
import { planDenetle } from '../lib/plan-denetci.mjs';

const { DPC } = loadScripts(DP_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));

// A dedicated-worker global in miniature: `self`, `postMessage` and `onmessage`.
const ISCI_KABUGU = `
const { parentPort, workerData } = require('node:worker_threads');
const vm = require('node:vm');
const ctx = vm.createContext({ console });
ctx.self = ctx;
ctx.postMessage = (m) => parentPort.postMessage(m);
vm.runInContext(workerData, ctx);
parentPort.on('message', (d) => ctx.onmessage({ data: d }));
`;

function isciyleCoz(girdi) {
  // The worker source exactly as the page carries it, followed by the message handler.
  const wsrc = ekleriCoz(fs.readFileSync(path.join(ROOT, 'www/inline/dp/wsrc.js'), 'utf8'), 'wsrc');
  const w = new Worker(ISCI_KABUGU, { eval: true, workerData: wsrc + DPC.ISCI });
  const mesajlar = [];
  return new Promise((coz, hata) => {
    w.on('message', (m) => {
      mesajlar.push(m);
      if (m.r) w.terminate().then(() => coz(mesajlar));
    });
    w.on('error', (e) => w.terminate().then(() => hata(e)));
    w.postMessage(JSON.parse(JSON.stringify(girdi)));
  });
}

test('worker protocol: progress records, then exactly one result', async () => {
  const g = DPC.ornekOkul(4, 3, 20);
  g.settings.sure = 0.8;
  const m = await isciyleCoz(g);
  const son = m.at(-1);
  assert.ok(son.r && m.slice(0, -1).every((x) => x.p && !x.r));
  assert.deepEqual(m[0], { p: { oran: 0, asama: 'yerleştirme 1', kalan: m[0].p.kalan } });
  assert.ok(m.some((x) => x.p && typeof x.p.maliyet === 'number' && x.p.oran > 0), 'annealing reports its cost');
  assert.equal(son.r.plan.length, DPC.derle(g).nB);
  assert.equal(son.r.yerlesmeyen.length, 0);
  assert.deepEqual(planDenetle(g, son.r.plan, { tamam: true }), []);

  g.settings.saatSayisi = 100000;
  await assert.rejects(isciyleCoz(g), /Günlük ders saati sayısı 1 ile 16/);
});

function calistir(arac, args, girdi) {
  return spawnSync(process.execPath, [path.join(ROOT, 'tools', arac), ...args], { encoding: 'utf8', input: girdi });
}

test('command-line tools: sample school in, checked plan out', () => {
  const ornek = calistir('dp-ornek.mjs', ['8', '3', '30']);
  assert.equal(ornek.status, 0, ornek.stderr);
  const g = JSON.parse(ornek.stdout);
  assert.deepEqual([g.subeler.length, g.teachers.length, g.secmeli.length], [8, 30, 2]);
  assert.deepEqual(duz(DPC.ornekOkul(8, 3, 30)), g);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dp-coz-'));
  const dosya = path.join(dir, 'girdi.json');
  fs.writeFileSync(dosya, ornek.stdout);
  const r = calistir('dp-coz.mjs', [dosya, '--sure', '0.8', '--seed', '2', '--tohum', '4']);
  assert.equal(r.status, 0, r.stderr);
  const sonuc = JSON.parse(r.stdout);
  assert.match(r.stderr, /^yerleştirme 1 · %0/m);
  assert.match(r.stderr, /bitti: 0 blok yerleşmedi/);
  assert.ok(sonuc.sn < 3, `budget kept: ${sonuc.sn}`);
  assert.deepEqual(planDenetle(g, sonuc.plan, { tamam: true }), []);
  assert.deepEqual(duz(DPC.dogrula(g, sonuc.plan)), []);

  // --tohum sets the settings' seed: the first construction equals that of the core.
  const ilk = JSON.parse(calistir('dp-coz.mjs', [dosya, '--sure', '0', '--tohum', '4']).stdout);
  const beklenen = DPC.coz({ ...g, settings: { ...g.settings, tohum: 4 } }, { sure: 0 });
  assert.deepEqual(ilk.plan, duz(beklenen.plan));

  // Input the solver cannot use is listed on standard error and turns the exit status to 3.
  const eksik = { ...g, lessons: [...g.lessons, { sube: '9/A', ders: 'Resim', saat: 'abc', ogretmen: g.teachers[0].ad }, { sube: '9/Z', ders: 'Resim', saat: 2, ogretmen: g.teachers[0].ad }] };
  fs.writeFileSync(dosya, JSON.stringify(eksik));
  const atlanan = calistir('dp-coz.mjs', [dosya, '--sure', '0.2']);
  assert.equal(atlanan.status, 3, atlanan.stderr);
  assert.match(atlanan.stderr, /^alınmadı: 9\/A Resim: haftalık saat tam sayı değil \(abc\)$/m);
  assert.match(atlanan.stderr, /^alınmadı: Resim: şube listede yok \(9\/Z\)$/m);
  assert.deepEqual(JSON.parse(atlanan.stdout).hata.length, 2);

  fs.writeFileSync(dosya, JSON.stringify({ ...g, settings: { ...g.settings, saatSayisi: 100000 } }));
  const kotu = calistir('dp-coz.mjs', [dosya]);
  assert.equal(kotu.status, 1);
  assert.match(kotu.stderr, /^Çözücü hatası: Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı \(girilen: 100000\)\./m);
  assert.equal(kotu.stdout, '');

  for (const args of [[], [path.join(dir, 'yok.json')], [dosya, '--sure', 'x'], [dosya, '--hizli']]) {
    const y = calistir('dp-coz.mjs', args);
    assert.equal(y.status, 2, args.join(' '));
    assert.match(y.stderr, /Kullanım: node tools\/dp-coz\.mjs/);
  }
  assert.equal(calistir('dp-ornek.mjs', ['on']).status, 2);
  fs.rmSync(dir, { recursive: true, force: true });
});
