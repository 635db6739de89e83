// The device-to-device backup core: the keys a backup takes, its checks, the merge and import
// plans, undo, and the QR part texts with their assembly.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const EKY = loadScripts(['www/inline/ek20-yedek/cekirdek.js']).EKY;
const duz = (x) => JSON.parse(JSON.stringify(x));
const okuyucu = (m) => (k) => (Object.prototype.hasOwnProperty.call(m, k) ? m[k] : null);

const TUM = ['vemo_v1', 'tala_profil_v1', 'pd_ogretmenler', 'meb_data', 'mz_data', 'hs_acct', 'hs_meta_tala',
  'hs_last_vemo', 'pd_gemini_anahtar', 'tala_ek20yd_once', 'vemo_ek20yd_once', 'vemo_ek20_formlar', 'nb_durum'];

describe('keys taken', () => {
  const durumlar = [
    ['tala', false, ['meb_data', 'mz_data', 'nb_durum', 'pd_ogretmenler', 'tala_profil_v1']],
    ['tala', true, ['nb_durum', 'pd_ogretmenler', 'tala_profil_v1']],
    ['vemo', false, ['meb_data', 'mz_data', 'nb_durum', 'pd_ogretmenler', 'vemo_ek20_formlar', 'vemo_v1']],
    ['vemo', true, ['nb_durum', 'pd_ogretmenler', 'vemo_ek20_formlar', 'vemo_v1']],
  ];
  for (const [uyg, qr, beklenen] of durumlar) {
    test(`${uyg}${qr ? ' for QR codes' : ''}`, () => assert.deepEqual(duz(EKY.anahtarlar(TUM, uyg, qr)), beklenen));
  }
  test('the backup object carries text values of those keys only', () => {
    const m = Object.fromEntries(TUM.map((k) => [k, 'v:' + k]));
    const o = EKY.yedek(TUM, okuyucu(m), 'vemo', '2026-12-15T10:20:30.000Z', true);
    assert.deepEqual(duz(o), { tur: 'perdix-yedek', uyg: 'vemo', sema: 1, tarih: '2026-12-15T10:20:30.000Z', veri: {
      nb_durum: 'v:nb_durum', pd_ogretmenler: 'v:pd_ogretmenler', vemo_ek20_formlar: 'v:vemo_ek20_formlar', vemo_v1: 'v:vemo_v1' } });
  });
});

describe('validation and preview', () => {
  const iyi = { tur: 'perdix-yedek', uyg: 'vemo', sema: 1, tarih: '2026-12-15T10:20:30Z', veri: {} };
  const durumlar = [
    [null, 'Bu dosya bir Perdix yedeği değil.'],
    [{ ...iyi, tur: 'baska' }, 'Bu dosya bir Perdix yedeği değil.'],
    [{ ...iyi, veri: [] }, 'Bu dosya bir Perdix yedeği değil.'],
    [{ ...iyi, uyg: 'tala' }, 'Bu yedek Kivra uygulamasına ait; Dorak uygulamasına içe alınamaz.'],
    [{ ...iyi, sema: '1' }, 'Yedek şema sürümü okunamadı.'],
    [{ ...iyi, sema: 0 }, 'Yedek şema sürümü okunamadı.'],
    [{ ...iyi, sema: 2 }, 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.'],
    [iyi, ''],
  ];
  durumlar.forEach(([o, m], i) => test(`case ${i + 1}: ${m || 'accepted'}`, () => assert.equal(EKY.dogrula(o, 'vemo'), m)));
  test('preview names the date, the version and the first eight keys', () => {
    const veri = Object.fromEntries('abcdefghi'.split('').map((k) => [k, '1']));
    assert.equal(EKY.onizleme({ ...iyi, veri }), 'Yedek: 2026-12-15 10:20 · şema 1 · 9 kayıt grubu (a, b, c, d, e, f, g, h…)');
  });
});

describe('merge of one value', () => {
  const durumlar = [
    ['list gains missing entries', '[{"ad":"A"},"x"]', '["x",{"ad":"B"},{"ad":"A"}]', '[{"ad":"A"},"x",{"ad":"B"}]'],
    ['object gains missing top-level fields only', '{"a":1,"o":{"x":1}}', '{"a":2,"b":3,"o":{"y":2}}', '{"a":1,"o":{"x":1},"b":3}'],
    ['prototype fields are skipped', '{"a":1}', '{"__proto__":{"p":1},"constructor":2}', '{"a":1}'],
    ['list against object keeps current', '[1]', '{"a":1}', '[1]'],
    ['unreadable keeps current', 'düz metin', '["a"]', 'düz metin'],
    ['numbers keep current', '5', '6', '5'],
  ];
  for (const [ad, a, b, beklenen] of durumlar) test(ad, () => assert.equal(EKY.birlestir(a, b), beklenen));
});

describe('import plans', () => {
  const mevcut = { vemo_v1: '{"a":1}', pd_liste: '["x"]', vemo_yalniz: '1', tala_profil_v1: '{"ad":"T"}', meb_data: '{}', hs_acct: '{"token":"t"}' };
  const yedek = { tur: 'perdix-yedek', uyg: 'vemo', sema: 1, tarih: '', veri: {
    vemo_v1: '{"a":2,"b":3}', pd_liste: '["x","y"]', yeni: 'Y', tala_profil_v1: '{"ad":"BASKA"}',
    hs_acct: '{"token":"kotu"}', hs_meta_vemo: '{}', pd_gemini_anahtar: 'k', vemo_ek20yd_once: '{}', sayi: 5, __proto__x: 'z',
  } };
  const tum = Object.keys(mevcut);
  test('merge: missing keys written, lists and objects merged, skipped keys never written', () => {
    const p = EKY.iceAlPlan(tum, okuyucu(mevcut), yedek, 'vemo', 'birlestir', false);
    assert.deepEqual(duz(p), { sil: [], yaz: [['__proto__x', 'z'], ['pd_liste', '["x","y"]'], ['vemo_v1', '{"a":1,"b":3}'], ['yeni', 'Y']] });
  });
  test('replace: removes this app\'s keys the backup lacks, never the other app\'s', () => {
    const p = EKY.iceAlPlan(tum, okuyucu(mevcut), yedek, 'vemo', 'degistir', false);
    assert.deepEqual(duz(p.sil), ['meb_data', 'vemo_yalniz']);
    assert.deepEqual(duz(p.yaz).map((x) => x[0]), ['__proto__x', 'pd_liste', 'vemo_v1', 'yeni']);
  });
  test('replace from QR codes keeps the caches', () => {
    const p = EKY.iceAlPlan(tum, okuyucu(mevcut), yedek, 'vemo', 'degistir', true);
    assert.deepEqual(duz(p.sil), ['vemo_yalniz']);
  });
  test('undo removes this app\'s current keys and writes the snapshot back', () => {
    const snap = { veri: { vemo_v1: '{"a":1}', eski: 'E' } };
    const p = EKY.geriAlPlan(['vemo_v1', 'yeni', 'tala_x', 'hs_acct', 'vemo_ek20yd_once'], snap, 'vemo');
    assert.deepEqual(duz(p), { sil: ['vemo_v1', 'yeni'], yaz: [['eski', 'E'], ['vemo_v1', '{"a":1}']] });
  });
});

describe('QR parts', () => {
  const o = { tur: 'perdix-yedek', uyg: 'tala', sema: 1, tarih: 't', veri: { tala_not: 'Öğretmen çalışması ğüşıöç '.repeat(160) } };
  const parcalar = EKY.qrParcalar(o, 'tala', 1765800000000);
  const eski = EKY.qrParcalar({ ...o, veri: {} }, 'tala', 1765700000000);

  test('parts: marker, app, export id, number, count, 1200-character chunks of base64 of UTF-8 JSON', () => {
    const f = parcalar.map((p) => p.split('|'));
    assert.ok(f.every((x) => x[0] === 'PD1' && x[1] === 'tala' && x[2] === (1765800000000).toString(36) && x[4] === String(parcalar.length)));
    assert.deepEqual(f.map((x) => x[3]), parcalar.map((_, i) => String(i + 1)));
    assert.ok(f.slice(0, -1).every((x) => x[5].length === 1200));
    const b64 = f.map((x) => x[5]).join('');
    assert.equal(Buffer.from(b64, 'base64').toString('utf8'), JSON.stringify(o));
    assert.equal(EKY.b64('Ğ€😀'), Buffer.from('Ğ€😀').toString('base64'));
  });

  test('5000 base64 characters make 5 parts', () => {
    let s = 'x';
    const boyut = () => EKY.b64(JSON.stringify({ tur: 'perdix-yedek', uyg: 'tala', sema: 1, tarih: 't', veri: { a: s } })).length;
    while (boyut() < 5000) s += 'x';
    assert.equal(boyut() >= 5000 && boyut() <= 5004, true);
    assert.equal(EKY.qrParcalar({ tur: 'perdix-yedek', uyg: 'tala', sema: 1, tarih: 't', veri: { a: s } }, 'tala', 1).length, 5);
  });

  const n = parcalar.length;
  const durumlar = [
    ['in order', parcalar, true],
    ['shuffled, with repeats', [parcalar[2], parcalar[0], parcalar[2], ...parcalar.slice(1).reverse()], true],
    ['an older export after the first part is ignored', [parcalar[1], eski[0], ...parcalar], true],
    ['foreign texts are ignored', ['PD1|tala|x|1', 'QR1|tala|x|1|1|abc', 'merhaba', ...parcalar], true],
    ['missing parts are listed', [parcalar[n - 1], parcalar[0]], false],
  ];
  for (const [ad, metinler, tamam] of durumlar) {
    test(ad, () => {
      const r = EKY.qrBirlestir(metinler);
      assert.equal(r.tamam, tamam);
      if (tamam) assert.deepEqual(JSON.parse(r.metin), o);
      else {
        assert.deepEqual(duz(r.eksik), Array.from({ length: n - 2 }, (_, i) => i + 2));
        assert.equal(EKY.qrDurum(r), `2 / ${n} QR okundu. Eksik: ${r.eksik.join(', ')}`);
      }
    });
  }
});
