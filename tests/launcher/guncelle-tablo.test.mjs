// The update command ("guncelle") of both builds against a local update server: one row per case,
// each in a fresh data folder, checking the message, the exit code and what is left behind.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { targets } from '../lib/launcher.mjs';
import {
  zip, paketGirdileri, sha256, sunucu, manifest, durum, eskiKur, ayarYaz, geciciKlasor,
  YER_TUTUCU, BASARI, DOGRULANAMADI, KUTUSUZ,
} from '../lib/guncelle.mjs';

const ESKI = { www: 'eski tala', tirsa: 'eski tirsa', surum: null };
const YENI = (surum = '1.0.25') => ({ www: '<p>yeni tala</p>', tirsa: '{"isaret":"yeni"}', surum });

// Names that must never be written, aimed at a folder of their own so that a fault would show there.
const kacak = geciciKlasor('lavora-kacak-');
const kacakWin = kacak.replaceAll('/', '\\');
after(() => fs.rmSync(kacak, { recursive: true, force: true }));
// [name, also under Wine]: a Wine run costs seconds, so it takes the names whose danger is Windows'.
const KACAK_ADLARI = [
  ['www/../../kacak1.txt', true],
  ['www/a..b', false],
  [`${kacak}/kacak2.txt`, false],
  [`${kacakWin}\\kacak3.txt`, true],
  [`Z:${kacakWin}\\kacak4.txt`, true],
  [`Z:${kacak}/kacak5.txt`, false],
  ['//127.0.0.1/pay/kacak6.txt', true],
  ['www/tala/index.html:akis', true],
  ['www/con.txt', true],
  ['www/AUX', false],
];

function satirlar() {
  const paket = zip(paketGirdileri('yeni'));
  const ozet = sha256(paket);
  const tamam = { msg: BASARI('1.0.25'), code: 0, left: YENI() };
  const rows = [
    { ad: 'placeholder address', wine: true, url: YER_TUTUCU, msg: 'Güncelleme adresi ayarlanmamış (config.json → manifest_url).', code: 1, left: ESKI, istek: [] },
    { ad: 'equal version', wine: true, m: { surum: '1.0.24', sha256: ozet }, msg: 'Perdix Lavora güncel (1.0.24).', code: 2, left: ESKI, istek: ['/a/manifest.json'] },
    { ad: 'installed version newer than the offer', once: { surum: '1.0.26\n' }, m: { sha256: ozet }, msg: 'Perdix Lavora güncel (1.0.26).', code: 2, left: { ...ESKI, surum: '1.0.26\n' } },
    { ad: '63-character digest', m: { sha256: ozet.slice(1) }, msg: 'Güncelleme bilgisi geçersiz.', code: 1, left: ESKI, istek: ['/a/manifest.json'] },
    { ad: '65-character digest', m: { sha256: ozet + 'a' }, msg: 'Güncelleme bilgisi geçersiz.', code: 1, left: ESKI },
    { ad: 'digest as a number', raw: `{"surum":"1.0.25","paket":"paket.zip","sha256":${'1'.repeat(64)}}`, msg: 'Güncelleme bilgisi geçersiz.', code: 1, left: ESKI },
    { ad: 'manifest ending after the first MiB', raw: `{"surum":"1.0.25","paket":"paket.zip","not":"${'x'.repeat(1 << 20)}","sha256":"${ozet}"}`, msg: 'Güncelleme bilgisi geçersiz.', code: 1, left: ESKI },
    { ad: 'manifest with text after the object, mixed-case keys', raw: `{"Surum":"1.0.25","PAKET":"paket.zip","sha256":"${ozet}"}\nfazlalık`, ...tamam },
    { ad: 'upper-case digest', wine: true, m: { sha256: ozet.toUpperCase() }, ...tamam },
    { ad: 'digest mismatch', wine: true, m: { sha256: sha256(Buffer.from('başka')) }, msg: DOGRULANAMADI, code: 1, left: ESKI },
    { ad: 'manifest 404', url: '/yok/manifest.json', msg: 'Güncelleme bilgisi alınamadı: HTTP 404', code: 1, left: ESKI },
    { ad: 'package 404', m: { paket: 'yok.zip', sha256: ozet }, msg: 'Paket indirilemedi: HTTP 404', code: 1, left: ESKI },
    { ad: 'relative package address and a redirect', wine: true, m: { paket: '../b/tasindi.zip', sha256: ozet }, ...tamam, istek: ['/a/manifest.json', '/b/tasindi.zip', '/a/paket.zip'] },
    { ad: 'redirect to a local file', m: { paket: 'dosyaya.zip', sha256: ozet }, msg: 'Paket indirilemedi: geçersiz yönlendirme: file:///etc/passwd', code: 1, left: ESKI },
    { ad: 'no www/tala/index.html', paket: zip([{ name: 'www/vemo/index.html', data: 'v' }, { name: 'Tirsa/manifest.json', data: 'yeni' }]), msg: 'Pakette www/tala/index.html yok; hiçbir şey değiştirilmedi.', code: 1, left: ESKI },
    { ad: 'entry inflating to another size than declared', paket: zip([{ name: 'www/tala/index.html', data: 'x'.repeat(5000), deflate: true, claimSize: 4000 }]), msg: 'Paket açılamadı: boyut uyuşmuyor: www/tala/index.html', code: 1, left: ESKI },
    { ad: 'symbolic link entry', wine: true, paket: zip(paketGirdileri('yeni', { ekler: [{ name: 'www/bag', data: kacak, mode: 0o120777 }] })), msg: 'Paket açılamadı: geçersiz yol: www/bag', code: 1, left: ESKI },
    { ad: 'package without a Tirsa folder', paket: zip(paketGirdileri('yeni', { tirsa: false })), msg: BASARI('1.0.25'), code: 0, left: { ...YENI(), tirsa: 'eski tirsa' } },
    { ad: 'first update, no www yet', once: { www: false, tirsa: false }, ...tamam },
  ];
  for (const [ad, wine] of KACAK_ADLARI) {
    rows.push({
      ad: `entry ${JSON.stringify(ad)}`,
      wine,
      paket: zip(paketGirdileri('yeni', { ekler: [{ name: ad, data: 'kaçak' }] })),
      msg: `Paket açılamadı: geçersiz yol: ${ad}`, code: 1, left: ESKI,
    });
  }
  return { rows, paket };
}

for (const t of targets()) {
  describe(`guncelle (${t.name})`, () => {
    let srv;
    const { rows, paket } = satirlar();
    before(async () => { srv = await sunucu(); });
    after(async () => { await srv.close(); });

    for (const row of rows.filter((r) => !t.wine || r.wine)) {
      test(row.ad, async () => {
        const data = t.freshData();
        eskiKur(data, row.once ?? {});
        const pkt = row.paket ?? paket;
        for (const k of Object.keys(srv.routes)) delete srv.routes[k];
        srv.routes['/a/manifest.json'] = row.raw ?? manifest({ sha256: sha256(pkt), ...row.m });
        srv.routes['/a/paket.zip'] = pkt;
        srv.routes['/b/tasindi.zip'] = (req, res) => res.writeHead(302, { location: '/a/paket.zip' }).end();
        srv.routes['/a/dosyaya.zip'] = (req, res) => res.writeHead(301, { location: 'file:///etc/passwd' }).end();
        srv.istekler.length = 0;
        const url = row.url === undefined ? `${srv.base}/a/manifest.json` : row.url.startsWith('/') ? srv.base + row.url : row.url;
        ayarYaz(data, url);

        const r = await t.run(['guncelle'], { env: KUTUSUZ });
        assert.equal(r.stdout, row.msg + '\n');
        assert.equal(r.code, row.code);
        // Without a display the Linux build's message box falls back to standard error.
        if (!t.wine) assert.equal(r.stderr, `Perdix: ${row.msg}\n`);
        const left = durum(data);
        assert.deepEqual({ www: left.www, tirsa: left.tirsa, surum: left.surum }, row.left);
        assert.deepEqual(left.artik, []);
        if (row.istek) assert.deepEqual(srv.istekler, row.istek);
        assert.deepEqual(fs.readdirSync(kacak), []);
      });
    }

    test('two runs in a row: updated, then current', async () => {
      const data = t.freshData();
      srv.routes['/a/manifest.json'] = manifest({ sha256: sha256(paket) });
      srv.routes['/a/paket.zip'] = paket;
      ayarYaz(data, `${srv.base}/a/manifest.json`);
      const first = await t.run(['guncelle'], { env: KUTUSUZ });
      assert.deepEqual([first.code, first.stdout], [0, BASARI('1.0.25') + '\n']);
      const second = await t.run(['guncelle'], { env: KUTUSUZ });
      assert.deepEqual([second.code, second.stdout], [2, 'Perdix Lavora güncel (1.0.25).\n']);
      assert.deepEqual(durum(data), { ...YENI(), artik: [] });
      // Only the normal start keeps a log.
      assert.equal(fs.existsSync(path.join(data, 'baslatici.log')), false);
    });
  });
}
