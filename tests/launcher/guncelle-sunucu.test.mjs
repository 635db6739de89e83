// A running server-only launcher serves the tree that "guncelle" installs from its next request.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { targets } from '../lib/launcher.mjs';
import { zip, paketGirdileri, sha256, sunucu, manifest, ayarYaz, BASARI, KUTUSUZ } from '../lib/guncelle.mjs';

for (const t of targets()) {
  test(`sunucu picks up the update without a restart (${t.name})`, async () => {
    const data = t.freshData();
    const paket = zip(paketGirdileri('yeni'));
    const srv = await sunucu({ '/manifest.json': manifest({ sha256: sha256(paket) }), '/paket.zip': paket });
    const s = await t.sunucu();
    try {
      const get = async (p) => { const r = await fetch(s.base + p); return [r.status, await r.text()]; };
      const [, before] = await get('/tala/index.html');
      assert.doesNotMatch(before, /yeni tala/);
      assert.equal((await get('/tala/xlsx.js'))[0], 200);

      ayarYaz(data, `${srv.base}/manifest.json`);
      const r = await t.run(['guncelle'], { env: KUTUSUZ });
      assert.deepEqual([r.stdout, r.code], [BASARI('1.0.25') + '\n', 0]);

      assert.deepEqual(await get('/tala/index.html'), [200, '<p>yeni tala</p>']);
      assert.deepEqual(await get('/vemo/index.html'), [200, '<p>yeni vemo</p>']);
      // The installed tree replaces the built-in one whole; the two are never merged.
      assert.equal((await get('/tala/xlsx.js'))[0], 404);
    } finally {
      await s.stop();
      await srv.close();
    }
  });
}
