// The "test" command of both builds: its lines, its end line and its exit code.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { targets } from '../lib/launcher.mjs';
import { ROOT } from '../lib/vm-load.mjs';

const FILES = [
  'index.html', 'tala/index.html', 'vemo/index.html', 'tala/yukle.html', 'vemo/yukle.html', 'vemo/nobet.html',
  'vemo/sorumluluk.html', 'vemo/dersprogrami.html', 'vemo/ekders.html', 'vemo/xlsx.js', 'ortak/yerel.json',
  'tala/xlsx.js', 'tala/sw.js', 'vemo/sw.js', 'tala/nasil-calisir.js', 'vemo/nasil-calisir.js', 'tala/arayuz.js',
  'vemo/arayuz.js', 'tala/olcme-kutuphanesi.js', 'vemo/olcme-kutuphanesi.js', 'tala/olcme-kitaplar.json.gz',
  'vemo/olcme-kitaplar.json.gz',
];
const CHECKS = [
  ...FILES.map((f) => `gömülü ${f}`),
  'gömülü tala sw önbellek 1.12.6',
  'gömülü vemo sw önbellek 1.12.8',
  'ping lavora-1.0.24',
  '/tala/ 200 (1.12.6)',
  '/tala/olcme-kitaplar.json.gz 200',
  '/tala/ yeni tasarım + sıfırla',
  '/tala/arayuz.js selamlama',
  '/vemo/ 200 (1.12.8)',
  '/vemo/olcme-kitaplar.json.gz 200',
  '/vemo/ yeni tasarım',
  'sw temizleyici',
  '/ seçim sayfası 200',
  '/vemo/yukle.html 200',
  '/tala/yukle.html 200',
  'yol kaçışı yok',
];

function copyTree(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const e of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, e.name), b = path.join(to, e.name);
    if (e.isDirectory()) copyTree(a, b); else fs.copyFileSync(a, b);
  }
}

for (const t of targets({ fixture: true })) {
  describe(`self-test (${t.name})`, () => {
    test('against an intact embedded tree: every check passes, TAMAM, exit 0, no log', async () => {
      const data = t.freshData();
      const r = await t.run(['--TEST']);
      assert.equal(r.stdout, [...CHECKS.map((c) => `✓ ${c}`), 'kaynak: gömülü', 'TAMAM', ''].join('\n'));
      assert.equal(r.code, 0);
      assert.equal(fs.existsSync(path.join(data, 'baslatici.log')), false);
    });

    test('a newer update on disk with other versions fails the version checks and names its folder', async () => {
      const data = t.freshData();
      copyTree(path.join(ROOT, 'tests/fixtures/selftest-www'), path.join(data, 'www'));
      for (const f of ['index.html', 'tala/index.html', 'vemo/index.html']) {
        const p = path.join(data, 'www', f);
        fs.writeFileSync(p, fs.readFileSync(p, 'utf8').replaceAll('1.12.6', '1.12.9').replaceAll('1.12.8', '1.12.9'));
      }
      fs.writeFileSync(path.join(data, 'surum.txt'), '1.0.25');
      const r = await t.run(['test']);
      const lines = r.stdout.trimEnd().split('\n');
      const failed = lines.filter((l) => l.startsWith('✗ '));
      assert.deepEqual(failed, ['✗ /tala/ 200 (1.12.6)', '✗ /vemo/ 200 (1.12.8)', '✗ / seçim sayfası 200']);
      assert.match(lines.at(-2), t.wine ? /^kaynak: C:\\.*\\Perdix\\Lavora\\www$/ : new RegExp(`^kaynak: ${data}/www$`));
      assert.equal(lines.at(-1), 'HATA: 3');
      assert.equal(r.code, 1);
    });
  });
}

for (const t of targets()) {
  test(`the real launcher prints one well-formed line per check (${t.name})`, async () => {
    t.freshData();
    const r = await t.run(['test']);
    const lines = r.stdout.trimEnd().split('\n');
    assert.equal(lines.length, CHECKS.length + 2);
    lines.slice(0, CHECKS.length).forEach((l, i) => {
      // Labels that carry a status or a body differ while content is missing; the rest are fixed.
      const want = CHECKS[i];
      assert.match(l, /^[✓✗] /);
      if (!/\d{3}|ping/.test(want)) assert.equal(l.slice(2), want);
    });
    const failures = lines.filter((l) => l.startsWith('✗ ')).length;
    assert.equal(lines.at(-2), 'kaynak: gömülü');
    assert.equal(lines.at(-1), failures ? `HATA: ${failures}` : 'TAMAM');
    assert.equal(r.code, failures ? 1 : 0);
  });
}
