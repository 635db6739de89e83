// The online-services client against a local stub on 127.0.0.1.
import { test, describe, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { stubServis } from '../lib/stub-servis.mjs';

const yukle = (globals = {}) => loadScripts(['www/inline/meb/servis.js'], { globals: { fetch, navigator: { onLine: true }, ...globals } }).SERVIS;
const duz = (x) => JSON.parse(JSON.stringify(x));

describe('base addresses', () => {
  const durumlar = [
    ['https://hizmet.ornek.test', true],
    ['https://hizmet.ornek.test/yol/', true],
    ['http://127.0.0.1:8080', true],
    ['', true],
    ['http://hizmet.ornek.test', false],
    ['http://localhost:8080', false],
    ['http://127.0.0.2', false],
    ['ftp://hizmet.ornek.test', false],
    ['javascript:alert(1)', false],
    ['https://ad:sifre@hizmet.ornek.test', false],
    ['hizmet.ornek.test', false],
  ];
  for (const [u, kabul] of durumlar) {
    test(`${JSON.stringify(u)} ${kabul ? 'accepted' : 'refused'}`, () => {
      const S = yukle();
      S.ayarla({ veri: 'https://once.ornek.test' });
      if (kabul) {
        S.ayarla({ veri: u });
        assert.equal(S.ayar().veri, u.replace(/\/+$/, ''));
      } else {
        assert.throws(() => S.ayarla({ veri: u }), /adres|https/i);
        assert.equal(S.ayar().veri, 'https://once.ornek.test', 'a refused address leaves the old one');
      }
    });
  }

  test('a refused address in the page setting leaves the service unset', () => {
    const S = yukle({ SERVIS_AYAR: { oneri: 'http://hizmet.ornek.test' }, console: { warn() {} } });
    assert.equal(S.ayar().oneri, '');
  });

  test('paths are relative when the page comes from the service host', () => {
    const S = yukle({ SERVIS_AYAR: { veri: 'https://hizmet.ornek.test' }, location: { origin: 'https://hizmet.ornek.test' } });
    assert.equal(S.adres('veri', '/api/login'), '/api/login');
    const T = yukle({ SERVIS_AYAR: { veri: 'https://hizmet.ornek.test' }, location: { origin: 'http://127.0.0.1:47421' } });
    assert.equal(T.adres('veri', '/api/login'), 'https://hizmet.ornek.test/api/login');
  });

  test('without an address a call fails with a Turkish text and sends nothing', async () => {
    await assert.rejects(yukle().mebGuncel(), /adresi tanımlı değil/);
  });
});

describe('requests and answers', () => {
  let stub, S;
  before(async () => { stub = await stubServis(); });
  after(async () => { await stub.kapat(); });
  beforeEach(() => {
    stub.sifirla();
    S = yukle({ SERVIS_AYAR: { oneri: stub.url, veri: stub.url } });
  });

  test('offline: nothing is sent and the error says so', async () => {
    const K = yukle({ SERVIS_AYAR: { oneri: stub.url, veri: stub.url }, navigator: { onLine: false } });
    for (const f of [() => K.evrakOner({}), () => K.giris('a', 'b'), () => K.mevzuat(), () => K.belgeBenzer({ metin: 'x' })]) {
      await assert.rejects(f(), (e) => e.cevrimdisi === true && /İnternet/.test(e.message));
    }
    assert.equal(stub.istekler.length, 0);
  });

  test('POST carries JSON, the token only when given, and each endpoint its path', async () => {
    const cagrilar = [
      ['/api/evrak/oner', () => S.evrakOner({ baslik: 'B', kat: 'K', alanlar: [{ k: 'a', l: 'A', type: 'list', dolu: false }], baglam: { ders: 'Fizik' } })],
      ['/api/sinav/oner', () => S.sinavOner({ ders: 'Fizik', sinif: '9', sorular: [{ tip: 'test', secenek: 4 }] })],
      ['/api/sinav/performans', () => S.sinavPerformans({ ders: 'Fizik', sinif: '9', kazanimlar: ['x'] })],
      ['/api/belge/benzer', () => S.belgeBenzer({ metin: 'm', acik: [] })],
      ['/api/register', () => S.kayit('a@ornek.test', 'sifre123')],
      ['/api/login', () => S.giris('a@ornek.test', 'sifre123')],
      ['/api/sync', () => S.esitle('T1', { app: 'tala', since: 5, changes: [] })],
      ['/api/logout', () => S.cikis('T1')],
      ['/api/delete-account', () => S.hesapSil('T1')],
    ];
    for (const [yol] of cagrilar) stub.yanit(yol, { govde: { token: 'T2', email: 'a@ornek.test' } });
    for (const [, f] of cagrilar) await f();
    const gelen = stub.gercek();
    assert.deepEqual(gelen.map((i) => i.yol), cagrilar.map((c) => c[0]));
    for (const i of gelen) {
      assert.equal(i.method, 'POST');
      assert.match(i.headers['content-type'], /^application\/json/);
      const tokenli = ['/api/sync', '/api/logout', '/api/delete-account'].includes(i.yol);
      assert.equal(i.headers.authorization, tokenli ? 'Bearer T1' : undefined, i.yol);
    }
    assert.deepEqual(gelen[0].json, { baslik: 'B', kat: 'K', alanlar: [{ k: 'a', l: 'A', type: 'list', dolu: false }], baglam: { ders: 'Fizik' } });
    assert.deepEqual(gelen[4].json, { email: 'a@ornek.test', password: 'sifre123' });
    assert.deepEqual(gelen[6].json, { app: 'tala', since: 5, changes: [] });
  });

  test('the similar-document request is cut to 14,000 characters and 30 opened marks', async () => {
    stub.yanit('/api/belge/benzer', { govde: { tur: 'tutanak' } });
    await S.belgeBenzer({ metin: 'x'.repeat(20000), acik: Array.from({ length: 40 }, (_, i) => 'a' + i) });
    const j = stub.gercek('/api/belge/benzer')[0].json;
    assert.equal(j.metin.length, 14000);
    assert.equal(j.acik.length, 30);
  });

  test('data files are plain GETs without credentials', async () => {
    stub.yanit('/data/mevzuat.json', { govde: { versiyon: 'v', maddeler: [] } });
    assert.equal((await S.mevzuat()).versiyon, 'v');
    const i = stub.gercek('/data/mevzuat.json')[0];
    assert.equal(i.method, 'GET');
    assert.equal(i.headers.authorization, undefined);
    assert.equal(i.headers.cookie, undefined);
  });

  describe('error texts', () => {
    const durumlar = [
      ['suggestion with message', () => S.evrakOner({}), '/api/evrak/oner', { durum: 429, govde: { message: 'Kota doldu' } }, 'Kota doldu'],
      ['suggestion without message', () => S.sinavOner({}), '/api/sinav/oner', { durum: 500, govde: {} }, 'hata 500'],
      ['suggestion with a non-text message', () => S.sinavPerformans({}), '/api/sinav/performans', { durum: 400, govde: { message: { html: '<b>' } } }, 'hata 400'],
      ['account with error', () => S.giris('a', 'b'), '/api/login', { durum: 401, govde: { error: 'Oturum süresi doldu' } }, 'Oturum süresi doldu'],
      ['account with message only', () => S.giris('a', 'b'), '/api/login', { durum: 403, govde: { message: 'x' } }, 'HTTP 403'],
      ['account answer not JSON', () => S.esitle('T', {}), '/api/sync', { durum: 200, ham: '<html>' }, 'Hizmetin yanıtı okunamadı.'],
      ['account failure not JSON', () => S.hesapSil('T'), '/api/delete-account', { durum: 502, ham: 'Bad gateway' }, 'HTTP 502'],
      ['sign-in answer without token', () => S.giris('a', 'b'), '/api/login', { govde: { email: 'a' } }, /okunamadı/],
      ['data file missing', () => S.mebGuncel(), '/data/meb-guncel.json', { durum: 404, govde: {} }, 'hata 404'],
    ];
    for (const [ad, f, yol, yanit, beklenen] of durumlar) {
      test(ad, async () => {
        stub.yanit(yol, yanit);
        await assert.rejects(f(), (e) => (beklenen instanceof RegExp ? beklenen.test(e.message) : e.message === beklenen));
      });
    }

    test('a long service text is shortened', async () => {
      stub.yanit('/api/evrak/oner', { durum: 500, govde: { message: 'ç'.repeat(1000) } });
      await assert.rejects(S.evrakOner({}), (e) => e.message.length <= 301);
    });

    test('sign-out succeeds locally whatever the service says', async () => {
      stub.yanit('/api/logout', { durum: 500, govde: {} });
      assert.equal(await S.cikis('T'), false);
    });

    test('an unreachable service gives a Turkish text', async () => {
      const K = yukle({ SERVIS_AYAR: { veri: 'http://127.0.0.1:9' } });
      await assert.rejects(K.giris('a', 'b'), /Bağlantı kurulamadı/);
    });
  });

  describe('answers reach the caller as plain values of the asked fields', () => {
    test('suggested field values: only asked-for, still empty fields; text or lines only', async () => {
      stub.yanit('/api/evrak/oner', { ham: JSON.stringify({ degerler: {
        gundem: ['a', 'b', { x: 1 }], kararlar: 'k', dolu: 'üzerine yazma', baska: 'istenmedi',
        sayi: 5, '__proto__': { ele: 1 }, html: '<img src=x onerror=alert(1)>',
      } }) });
      const r = await S.evrakOner({ alanlar: [
        { k: 'gundem', type: 'list' }, { k: 'kararlar', type: 'area' }, { k: 'dolu', type: 'area', dolu: true },
        { k: 'sayi' }, { k: '__proto__' }, { k: 'html' },
      ] });
      assert.deepEqual(duz(r), { degerler: { gundem: ['a', 'b', ''], kararlar: 'k', html: '<img src=x onerror=alert(1)>' } });
      assert.equal(Object.getPrototypeOf(r.degerler).ele, undefined);
    });

    test('suggested questions: as many as asked, letters A–E only', async () => {
      stub.yanit('/api/sinav/oner', { govde: { sorular: [
        { metin: 'S1', sec: ['a', 'b', 7, null, 'e', 'f'], dogru: 'b) ikinci', cevap: '' , ekstra: 'x' },
        { metin: { a: 1 }, dogru: 'Z' },
        { metin: 'fazla' },
      ] } });
      const r = await S.sinavOner({ sorular: [{ tip: 'test', secenek: 5 }, { tip: 'klasik' }] });
      assert.deepEqual(duz(r), { sorular: [
        { metin: 'S1', sec: ['a', 'b', '7', '', 'e'], dogru: 'B', cevap: '' },
        { metin: '', sec: [], dogru: '', cevap: '' },
      ] });
    });

    test('performance task: its own fields only', async () => {
      stub.yanit('/api/sinav/performans', { govde: { baslik: 'G', yonerge: ['1', '2'], olcutler: [{ olcut: 'O', d4: 'x', onclick: 'y' }, 'düz'], token: 's' } });
      const r = await S.sinavPerformans({});
      assert.deepEqual(duz(r), { baslik: 'G', yonerge: ['1', '2'], olcutler: [{ olcut: 'O', d4: 'x' }, 'düz'] });
    });

    test('similar document: a known kind, draft fields only, no prototype keys', async () => {
      stub.yanit('/api/belge/benzer', { ham: '{"tur":"kötü","baslik":"B","bolumler":[{"baslik":"S","maddeler":["m"],"__proto__":{"x":1}}],"betik":"alert(1)"}' });
      const r = await S.belgeBenzer({ metin: 'x' });
      assert.deepEqual(duz(r), { tur: 'diger', baslik: 'B', bolumler: [{ baslik: 'S', maddeler: ['m'] }] });
      assert.equal(r.bolumler[0].x, undefined);
    });

    test('synchronisation: only well-formed changes and a numeric time', async () => {
      stub.yanit('/api/sync', { govde: { changes: [
        { k: 'tala_a', v: '1', t: 5 }, { k: 'tala_b', v: null, t: 6 }, { k: '', v: '1', t: 1 },
        { k: 'tala_c', v: { x: 1 }, t: 1 }, { k: 'tala_d', v: '1', t: '7' }, 'x',
      ], now: 'yarın' } });
      const r = await S.esitle('T', {});
      assert.deepEqual(duz(r), { changes: [{ k: 'tala_a', v: '1', t: 5 }, { k: 'tala_b', v: null, t: 6 }], now: 0 });
    });
  });
});
