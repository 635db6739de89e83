// Template registry: duplicate ids, lookup and build, form defaults by month, data-driven
// defaults with the {sinif}/{ders} tokens, and search.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

function sayfa() {
  const ctx = loadPage('tala/index.html');
  ctx.TALA.evpKaydet('tala');
  return ctx.TALA;
}
const T = sayfa();
const yerel = (iso) => { const [y, a, g] = iso.split('-').map(Number); return new Date(y, a - 1, g, 12); };
const ids = (list) => [...list].map((r) => r.id);

test('the registry keeps the first record of an id, whichever way it is added', () => {
  const T2 = sayfa();
  const n = T2.T.length;
  const ilk = T2.get('zumre');
  const sahte = { id: 'zumre', kat: 'X', baslik: 'Sahte', alan: [], build: () => [] };
  assert.equal(T2.ekle(sahte), false);
  T2.T.push(sahte, { id: 'ek_bir', kat: 'Ek', baslik: 'Bir', alan: [], build: () => [] }, { id: 'ek_bir', baslik: 'İkinci' });
  T2.T.unshift({ id: 'nobet', baslik: 'Sahte nöbet' }, { id: 'ev_tum', kat: 'Tüm Evraklar', baslik: 'Tüm Evraklar', evgo: 'tum' });
  assert.equal(T2.T.length, n + 2);
  assert.equal(T2.get('zumre'), ilk);
  assert.equal(T2.get('ek_bir').baslik, 'Bir');
  assert.equal(T2.T[0].id, 'ev_tum');
  assert.equal(T2.get('nobet').baslik, 'Öğretmen Nöbet Çizelgesi');
  // Records without an id are refused; registering the package twice adds nothing.
  for (const bad of [null, 'zumre', {}, { id: '' }, { id: 3 }]) assert.equal(T2.ekle(bad), false);
  assert.equal(T2.evpKaydet('tala').length, 0);
  assert.equal(new Set(ids(T2.T)).size, T2.T.length);
});

test('the core registers its templates in sidebar order; build falls back to the defaults', () => {
  assert.deepEqual(ids(T.T).slice(0, 38), ['zumre', 'ok_cagri', 'ok_gundem', 'sok', 'ok', 'rpd_karar', 'komisyon', 'isg', 'omy', 'psiko', 'rpd',
    'gunluk_plan', 'veli_onam', 'veli', 'veli_davet', 'veli_imza', 'kulup', 'sek', 'belirli', 'rehber_ogrenci_gorusme',
    'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem', 'rehber_rpd_yonlendirme', 'sinif_rehberlik',
    'nobet', 'nobet_defter', 'proje_secim', 'proje_dagitim', 'rubrik', 'etw_rapor', 'bep', 'proj_p4006', 'proj_petw', 'proj_perasmus',
    'proj_podev', 'proj_pokul']);
  assert.equal(T.T.filter((r) => r.id.startsWith('ev_')).length, 17);
  assert.equal(T.get('yok'), null);
  assert.deepEqual(JSON.parse(JSON.stringify(T.build('yok', {}))), [{ t: 'note', x: 'Şablon bulunamadı.' }]);
  // Without form values the document carries the defaults: the next working day as its date.
  const b = T.build('nobet', { mudur: 'Ali Can' });
  const onay = b.find((x) => x.t === 'onay');
  assert.equal(onay.tarih, T.trDate(T.isGunuBugun()));
});

test('defaults: next working day, school year and the meeting of the month', () => {
  const zumre = T.get('zumre'), ok = { id: 'ok', alan: [{ k: 'tur', type: 'select', opts: ['Sene başı (Eylül)', 'x'] }] };
  const cagri = T.get('ok_cagri');
  // [day, zümre type, board meeting, school year, date]
  for (const [gun, zt, kt, yil, tarih] of [
    ['2026-09-12', 'Sene başı', 'Sene başı (Eylül)', '2026-2027', '2026-09-14'],
    ['2026-10-29', 'Dönem içi (ara) toplantı', 'Sene başı (Eylül)', '2026-2027', '2026-10-30'],
    ['2026-12-31', 'Dönem içi (ara) toplantı', 'Sene başı (Eylül)', '2026-2027', '2026-12-31'],
    ['2027-01-01', 'Dönem içi (ara) toplantı', '1. dönem sonu (Ocak)', '2026-2027', '2027-01-04'],
    ['2027-01-15', 'Dönem içi (ara) toplantı', '1. dönem sonu (Ocak)', '2026-2027', '2027-01-15'],
    ['2027-02-10', '2. dönem başı', '2. dönem başı (Şubat)', '2026-2027', '2027-02-10'],
    ['2027-05-19', 'Dönem içi (ara) toplantı', '2. dönem başı (Şubat)', '2026-2027', '2027-05-20'],
    ['2027-06-14', 'Sene sonu', 'Sene sonu (Haziran)', '2026-2027', '2027-06-14'],
    ['2027-08-02', 'Sene sonu', 'Sene sonu (Haziran)', '2026-2027', '2027-08-02'],
  ]) {
    const d = yerel(gun);
    const f = T.defaults(zumre, d);
    assert.equal(f.tur, zt, gun);
    assert.equal(f.tarih, tarih, gun);
    assert.equal(f.egitim_yili, yil, gun);
    assert.equal(T.defaults(ok, d).tur, kt, gun);
    assert.equal(T.defaults(cagri, d).tur, kt, gun);
  }
  // Other selects: the current term for "donem", else the first option; typed values are not defaults.
  const t = { id: 'x', alan: [{ k: 'donem', type: 'select', opts: ['a'] }, { k: 'odul', type: 'select', opts: ['Teşekkür', 'Takdir'] },
    { k: 'bos', type: 'select', opts: [] }, { k: 'metin' }] };
  assert.deepEqual({ ...T.defaults(t, yerel('2027-03-01')) }, { tarih: '2027-03-01', egitim_yili: '2026-2027', donem: '2. Dönem', odul: 'Teşekkür' });
  assert.equal(T.defaults(t, yerel('2026-11-02')).donem, '1. Dönem');
  assert.equal(T.defaults(T.get('komisyon'), yerel('2026-11-02')).tur, 'Kurul ve komisyonlar');
});

test('data-driven defaults: values, list rows and the {sinif}/{ders} tokens fill only empty keys', () => {
  const telafi = T.get('ev_telafi'), seminer = T.get('ev_seminer'), evrak = T.get('ev_yilsonu_evrak');
  assert.deepEqual({ ...telafi.def }, { ders: '{ders}', sinif: '{sinif}' });
  assert.equal(seminer.def.donem_adi, 'Eylül');
  assert.equal(seminer.alan.find((a) => a.k === 'donem_adi').ph, 'Eylül');
  assert.match(evrak.def.evrak, /^Yıllık planlar\nZümre toplantı tutanakları\n/);
  const p = { sinif: '9-A', brans: 'Türkçe' };
  // [last typed, form values before, expected ders, expected sinif]
  for (const [son, once, ders, sinif] of [
    [{}, {}, 'Türkçe', '9-A'],
    [{ ders: 'Matematik', sinif: '10-B' }, {}, 'Matematik', '10-B'],
    [{ ders: '  ', sinif: '' }, {}, 'Türkçe', '9-A'],
    [{ ders: 'Matematik' }, { ders: 'Fizik', sinif: '  ' }, 'Fizik', '9-A'],
  ]) {
    const f = T.defDoldur(telafi, { ...once }, son, p);
    assert.equal(f.ders, ders, JSON.stringify(son));
    assert.equal(f.sinif, sinif, JSON.stringify(son));
  }
  assert.deepEqual({ ...T.defDoldur(telafi, {}, {}, {}) }, { ders: '', sinif: '' });
  // A primary-school form takes only a class of grades 1-4.
  const okuma = { baslik: 'Okuma Takip Çizelgesi (ilkokul)', def: { sinif: '{sinif}' } };
  for (const [son, sinif] of [[{ sinif: '10/B' }, ''], [{ sinif: '3-A' }, '3-A'], [{ sinif: '1/C' }, '1/C'], [{}, '']]) {
    assert.equal(T.defDoldur(okuma, {}, son, { sinif: '12-C' }).sinif, sinif, JSON.stringify(son));
  }
  assert.equal(T.defDoldur(seminer, { donem_adi: 'Haziran' }).donem_adi, 'Haziran');
});

test('search: Turkish letters folded, every word must match, select options count', () => {
  const bul = (q) => ids(T.search(q));
  assert.deepEqual(bul('4006'), ['proj_p4006']);
  // The commission list offers "Zümre başkanları" in its select; the vocational field's minutes follow.
  assert.deepEqual(bul('zumre'), ['zumre', 'komisyon', 'sef_zumre']);
  assert.deepEqual(bul('ZÜMRE tutanak'), ['zumre']);
  assert.deepEqual(bul('  '), ids(T.T));
  const rehber = bul('rehber');
  for (const id of ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem',
    'rehber_rpd_yonlendirme', 'rpd', 'ev_rehber_yilsonu']) assert.ok(rehber.includes(id), id);
  assert.ok(!rehber.includes('nobet'));
  // "Takdir" is only an option of the award form's select; "İYEP" folds to "iyep" (also a plan
  // type of the weekly course plan).
  assert.deepEqual(bul('takdir'), ['ev_odul']);
  assert.deepEqual(bul('İYEP'), ['egz_haftalik', 'ev_iyep']);
  assert.deepEqual(bul('nöbet gezi'), []);
  assert.equal(T.norm('IĞDIR İçel Şüphe Çökük Millî'), 'igdir icel suphe cokuk milli');
});
