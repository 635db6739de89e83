// The normal start's log "baslatici.log": size rule, line prefix and the start line.
// The normal start runs with short watch timings (a test-only setting) and no browser on hand,
// so it serves, logs, finds no window and ends on its own.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { targets } from '../lib/launcher.mjs';

// A normal start hands its window to any launcher that already answers; these tests need none.
async function noLauncherRunning() {
  for (const port of [47421, 47422, 47423, 47424, 47425]) {
    const answer = await fetch(`http://127.0.0.1:${port}/__ok_ping`).then((r) => r.text(), () => '');
    assert.ok(!answer.startsWith('lavora-'), `a launcher left running answers on ${port}`);
  }
}

const QUICK = {
  LAVORA_TEST_TIMINGS: '100,400,50',
  PATH: '/nonexistent',  // no browser and no xdg-open for the Linux build
  WINEDLLOVERRIDES: 'mscoree,mshtml=,winebrowser.exe=d',  // no host browser from Wine's fallback
};
const LINE = /^\[(\d+)\] (\d{4})\/(\d\d)\/(\d\d) (\d\d):(\d\d):(\d\d) (.*)$/;

for (const t of targets()) {
  describe(`baslatici.log (${t.name})`, () => {
    const start = async () => {
      await noLauncherRunning();
      const env = t.wine ? { ...QUICK, PATH: process.env.PATH } : QUICK;
      const r = await t.run([], { env, timeout: 60000 });
      assert.equal(r.code, 0);
    };

    test('each run appends its start line with its own process id', async () => {
      const data = t.freshData();
      await start();
      await start();
      const lines = fs.readFileSync(path.join(data, 'baslatici.log'), 'utf8').split('\n');
      assert.equal(lines.pop(), '');
      assert.equal(lines.length, 2);
      const [a, b] = lines.map((l) => LINE.exec(l));
      assert.ok(a && b, lines.join('\n'));
      // Wine hands the next process the id just freed, so only a native system shows two ids.
      if (!t.wine) assert.notEqual(a[1], b[1]);
      for (const m of [a, b]) {
        assert.match(m[8], /^sunucu: 4742[1-5] kaynak: gömülü$/);
        const when = new Date(+m[2], m[3] - 1, +m[4], +m[5], +m[6], +m[7]);
        assert.ok(Math.abs(Date.now() - when) < 5 * 60000, `local time: ${m[0]}`);
      }
    });

    test('a log of exactly 262144 bytes is appended to; one byte more starts it afresh', async () => {
      for (const [size, kept] of [[262144, true], [262145, false]]) {
        const data = t.freshData();
        const log = path.join(data, 'baslatici.log');
        fs.writeFileSync(log, 'x'.repeat(size));
        await start();
        const text = fs.readFileSync(log, 'latin1');
        assert.equal(text.startsWith('x'.repeat(size)), kept, String(size));
        assert.match(text.slice(kept ? size : 0), /^\[\d+\] .* sunucu: \d+ kaynak: .*\n$/);
      }
    });

    test('the start line names the folder of an installed newer tree', async () => {
      const data = t.freshData();
      for (const app of ['tala', 'vemo']) {
        fs.mkdirSync(path.join(data, 'www', app), { recursive: true });
        fs.writeFileSync(path.join(data, 'www', app, 'index.html'), 'disk');
      }
      fs.writeFileSync(path.join(data, 'surum.txt'), '1.0.25');
      await start();
      const line = fs.readFileSync(path.join(data, 'baslatici.log'), 'utf8');
      assert.match(line, t.wine ? /kaynak: C:\\.*\\Perdix\\Lavora\\www\n$/ : new RegExp(`kaynak: ${data}/www\\n$`));
    });

    test('server-only mode leaves the log untouched', async () => {
      const data = t.freshData();
      const s = await t.sunucu();
      await s.stop();
      assert.equal(fs.existsSync(path.join(data, 'baslatici.log')), false);
    });
  });
}
