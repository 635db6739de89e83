// The panel record of the vice-principal's start page: fresh record, upgrade of older and damaged
// records, saving, an unreadable stored record, identifiers and the backup file checks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { loadPage } from '../lib/page-load.mjs';
import { makeStorage, ROOT } from '../lib/vm-load.mjs';

const MD = JSON.parse(fs.readFileSync(path.join(ROOT, 'www/inline/panel/md.json'), 'utf8'));
const EN_ESKI = fs.readFileSync(path.join(ROOT, 'tests/fixtures/panel/en-eski.json'), 'utf8');
// The page's scripts without a document: the start sequence does not run; messages are collected.
function panel(kayitlar = {}, opts = {}) {
  const storage = makeStorage(kayitlar, opts);
  const ctx = loadPage('vemo/index.html', { storage });
  const mesajlar = [];
  ctx.msg = (metin, hata) => mesajlar.push([metin, !!hata]);
  return { ctx, storage, mesajlar, D: ctx.D, kayitli: () => JSON.parse(storage.getItem('vemo_v1')) };
}
const json = (x) => JSON.parse(JSON.stringify(x));
const CHECK_ADLARI = Object.keys(MD.CHECK);

test('reference data: version, boards, documents, checklists, tasks, areas and the calendar from the yearly data', () => {
  const { ctx } = panel();
  const md = ctx.MD;
  assert.equal(md.VER, '1.12.8');
  assert.equal(md.KURULLAR.length, 22);
  assert.deepEqual(json(md.KURULLAR.slice(0, 3).map((k) => k[0])), ['ogk', 'zumre', 'sinif']);
  assert.equal(md.KURULLAR[21][0], 'tören');
  assert.equal(md.EVRAK.length, 14);
  assert.deepEqual([md.EVRAK[0], md.EVRAK[13]], ['Yıllık plan', '2. dönem sınav evrakı']);
  assert.deepEqual(Object.entries(md.CHECK).map(([k, v]) => [k, v.length]), [
    ['Sene başı', 14], ['Dönem sonu', 7], ['Yıl sonu', 12], ['Mali yıl sonu', 7], ['İSG ve güvenlik', 9], ['OAB yıllık', 10],
    ['Kantin', 7], ['Hijyen (kantin/yemekhane)', 7], ['Servis sene başı', 7], ['Okul sağlığı', 8], ['Rehberlik', 7],
    ['İşletmede mesleki eğitim', 7], ['Ücretli öğretmen', 7]]);
  assert.equal(md.GOREV.length, 93);
  const alanlar = md.ALANLAR.map((a) => a[0]);
  assert.equal(alanlar.length, 21);
  assert.equal(new Set(md.GOREV.map((r) => r[1])).size, 93, 'task texts are what tells a default task apart');
  for (const r of md.GOREV) assert.ok(alanlar.includes(r[0]) && r.length === 4 && r.every((x) => typeof x === 'string' && x), r[1]);
  for (const a of md.ALANLAR) assert.match(a[2], /\.$/, a[0]);
  for (const [k, v] of [...Object.entries(md.TAKVIM_ESLE), ...Object.entries(md.BOLUM_ESLE)]) {
    assert.ok(v === '*' || alanlar.includes(v), k);
  }
  assert.equal(md.TAKVIM_ALANLAR.length, 21);
  const meb = ctx.MEB;
  assert.deepEqual(json(md.TAKVIM), json(meb.vemo_takvim));
  assert.deepEqual(json(md.BGH), json(meb.vemo_bgh));
});

test('a fresh record: every default, checklist ids from the list name and tasks "g" + index', () => {
  const { D, storage } = panel();
  assert.equal(storage.getItem('vemo_v1'), null, 'loading alone writes nothing');
  assert.deepEqual(json(D.profil), { okul: '', il: '', ilce: '', mudur: '', my: '', tur: '', detsis: '' });
  assert.deepEqual(json(D.nobet), { yerler: ['Bahçe', 'Koridor (zemin)', 'Koridor (1. kat)', 'Kantin önü'],
    gunler: ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'], kisit: {}, tablo: {}, idareci: '', ogrSinif: {} });
  assert.deepEqual(json(D.isg), { risk: '', acil: '', egitim: '', kurulSon: '' });
  assert.deepEqual(json(D.evrak), MD.EVRAK);
  assert.deepEqual(json(Object.keys(D.cl)), CHECK_ADLARI);
  assert.deepEqual(json(D.cl['Sene başı'].slice(0, 2)), [{ id: 'Sen0', x: MD.CHECK['Sene başı'][0] }, { id: 'Sen1', x: MD.CHECK['Sene başı'][1] }]);
  assert.equal(D.cl['İSG ve güvenlik'][8].id, 'İSG8');
  assert.deepEqual(json(D.gorev[92]), { id: 'g92', alan: 'staj', ad: MD.GOREV[92][1], donem: MD.GOREV[92][2], mevzuat: MD.GOREV[92][3], kim: '', son: '', done: false });
  for (const k of ['ozel', 'ogr', 'gelen', 'sinav', 'kurulX', 'myler', 'ogrenci', 'ogretmen', 'oabUye', 'ucretli', 'stajDen']) assert.deepEqual(json(D[k]), [], k);
  for (const k of ['tk', 'teslim', 'kurul', 'bgh', 'ck', 'open', 'hide', 'mxOut', 'clDel']) assert.deepEqual(json(D[k]), {}, k);
  assert.deepEqual([D.ben, D.asgari], ['', '']);
  for (const k of ['rapor', 'sok', 'oz', 'pg']) assert.equal(k in D, false, `${k} is created on first use`);
});

test('the oldest layout loads upgraded: teachers built from names, board lines, every checklist, all 93 tasks', () => {
  const { D } = panel({ vemo_v1: EN_ESKI });
  const eski = JSON.parse(EN_ESKI);
  assert.deepEqual(json(D.ogretmen), ['Ali Veli', 'Ayşe Kaya', 'Mehmet Öz'].map((ad) => ({ ad, brans: '', statu: 'Kadrolu', tel: '' })));
  assert.deepEqual(json(D.ogr), ['Ali Veli', 'Ayşe Kaya', 'Mehmet Öz']);
  assert.deepEqual(json(D.kurul), {
    ogk: { uy: ['Hasan Demir - Başkan', 'Elif Şahin - Üye', 'Ali Veli - Üye'], son: '2026-09-08' }, zumre: { uy: [], son: '' } });
  assert.deepEqual(json(Object.keys(D.cl)), CHECK_ADLARI);
  assert.equal(D.cl['Sene başı'][0].id, 'Sen0', 'without any checklist the fresh lists come, so ticked items keep their ids');
  assert.deepEqual(json(D.gorev.map((g) => g.ad)), MD.GOREV.map((r) => r[1]));
  assert.deepEqual(json(D.gorev.slice(0, 6).map((g) => [g.id, g.done])), [['g0', true], ['g1', true], ['g2', true], ['g3', false], ['g4', false], ['g2_5', false]]);
  assert.deepEqual(json(D.nobet), { ...eski.nobet, ogrSinif: {} });
  assert.equal(D.profil.detsis, '');
  for (const k of ['profil', 'tk', 'ozel', 'teslim', 'bgh', 'ck', 'hide', 'evrak']) {
    assert.deepEqual(json(D[k]), k === 'profil' ? { ...eski.profil, detsis: '' } : eski[k], k);
  }
});

test('a deleted checklist stays away, a deleted default task returns; a user task stays', () => {
  const a = panel();
  delete a.D.cl.Kantin;
  a.D.clDel.Kantin = 1;
  delete a.D.cl['Ücretli öğretmen'];
  const silinen = a.D.gorev.splice(10, 1)[0];
  a.D.gorev.push({ id: 'uabc1234', alan: 'mali', ad: 'Kendi görevim', donem: '', mevzuat: '', kim: '', son: '', done: false });
  assert.equal(a.ctx.kaydet(), true);

  const b = panel({ vemo_v1: a.storage.getItem('vemo_v1') });
  assert.equal('Kantin' in b.D.cl, false);
  assert.deepEqual(json(b.D.cl['Ücretli öğretmen']).map((x) => x.id), ['Ücr_0', 'Ücr_1', 'Ücr_2', 'Ücr_3', 'Ücr_4', 'Ücr_5', 'Ücr_6'],
    'a list removed without the deleted mark comes back');
  const geri = b.D.gorev.filter((g) => g.ad === silinen.ad);
  assert.deepEqual(json(geri.map((g) => g.id)), ['g2_10']);
  assert.equal(b.D.gorev.length, 94);
  assert.ok(b.D.gorev.some((g) => g.ad === 'Kendi görevim'));

  // Also when the checklists field itself is missing.
  const c = panel({ vemo_v1: JSON.stringify({ profil: {}, clDel: { Kantin: 1 } }) });
  assert.deepEqual(json(Object.keys(c.D.cl)), CHECK_ADLARI.filter((ad) => ad !== 'Kantin'));
});

test('saving derives the teacher names from the central list whenever it has entries', () => {
  const cases = [
    // ogretmen, ogr before, ogr saved
    [[{ ad: 'A' }, { ad: 'B' }], ['X'], ['A', 'B']],
    [[{ ad: ' A ' }, { ad: '' }, { ad: null }, { ad: 'B' }], [], ['A', 'B']],
    [[], ['X', 'Y'], ['X', 'Y']],
    [[], [], []],
  ];
  for (const [ogretmen, ogr, beklenen] of cases) {
    const p = panel();
    p.D.ogretmen = ogretmen;
    p.D.ogr = ogr;
    assert.equal(p.ctx.kaydet(), true);
    assert.deepEqual(p.kayitli().ogr, beklenen, JSON.stringify(ogretmen));
  }
});

test('fields of the wrong type take their defaults, entries of the wrong type are dropped', () => {
  const { ctx, D: bos } = panel();
  const cases = [
    // field, stored value, loaded value
    ['ozel', 'Okul şenliği', []],
    ['gelen', [1, { konu: 'Yazı' }, 'x', [], null], [{ konu: 'Yazı' }]],
    ['tk', [{ bas: '2026-09-15' }], {}],
    ['tk', { t1: { bas: '2026-09-15' }, t2: '2026-09-16', t3: null }, { t1: { bas: '2026-09-15' } }],
    ['teslim', { 'Ali|Yıllık plan': 'ok', 'Ali|Zümre': { x: 1 }, 'Ali|Kulüp': ['ok'] }, { 'Ali|Yıllık plan': 'ok' }],
    ['evrak', 'Yıllık plan', MD.EVRAK],
    ['evrak', ['Yıllık plan', 7, null, { ad: 'x' }], ['Yıllık plan']],
    ['profil', 'Atatürk Lisesi', json(bos.profil)],
    ['profil', { okul: 'Atatürk Lisesi', detsis: 12345678, il: ['Bursa'], unvan: 'Müdür Yardımcısı' },
      { okul: 'Atatürk Lisesi', detsis: '12345678', il: '', ilce: '', mudur: '', my: '', tur: '', unvan: 'Müdür Yardımcısı' }],
    ['nobet', ['Bahçe'], json(bos.nobet)],
    ['nobet', { yerler: 'Bahçe', gunler: ['Pazartesi', 3], kisit: { Ali: 'Cuma', Ayşe: ['Salı', 2] }, tablo: [], idareci: 5 },
      { yerler: json(bos.nobet.yerler), gunler: ['Pazartesi'], kisit: { Ayşe: ['Salı'] }, tablo: {}, idareci: '', ogrSinif: {} }],
    ['kurul', { ogk: 'Öğretmenler', zumre: { uy: 'Ali' }, sinif: { uy: ['Ali', 4], son: 3 } }, { zumre: { uy: [] }, sinif: { uy: ['Ali'], son: '' } }],
    ['isg', { risk: '2026-01-01', acil: null }, { risk: '2026-01-01', acil: '', egitim: '', kurulSon: '' }],
    ['ben', 5, ''],
    ['asgari', null, ''],
    ['kulup', [{ ad: 'Satranç', ogr: 'Ali' }, 'Münazara'], [{ ad: 'Satranç', ogr: [] }]],
    ['myler', [{ id: 'm1', ad: 'Elif', alanlar: ['nobet', 2] }, { id: 'm2', alanlar: 'dis' }],
      [{ id: 'm1', ad: 'Elif', alanlar: ['nobet'] }, { id: 'm2', alanlar: [] }]],
    ['rapor', 'Dönem sonu', undefined],
    ['rapor', { d1: { yapilan: 'x', ozel: [], tarih: '2027-01-22' }, d2: 'x' }, { d1: { yapilan: [], ozel: {}, tarih: '2027-01-22', sorun: [], oneri: [] } }],
    ['sok', { sube: '9/A' }, undefined],
    ['oz', { items: 'x', kats: ['Projeler', 1] }, { items: [], kats: ['Projeler'], hide: {} }],
  ];
  for (const [alan, deger, beklenen] of cases) {
    ctx.__kayit = JSON.parse(JSON.stringify({ profil: { okul: 'Deneme' }, [alan]: deger }));
    const D = vm.runInContext('yukselt(__kayit)', ctx);
    assert.deepEqual(D[alan] === undefined ? undefined : json(D[alan]), beklenen, `${alan}: ${JSON.stringify(deger)}`);
  }
});

test('any value in any field: the upgrade never throws and every field ends in its shape', () => {
  const { ctx } = panel();
  const turler = JSON.parse(JSON.stringify(ctx.KAYIT_TURLERI));
  const degerler = [null, 0, 7, true, '', 'metin', [], {}, [1, 'a', null, {}, []], { a: 1, b: 'x', c: {}, d: [], e: null }];
  const uygun = {
    obje: (v) => v && typeof v === 'object' && !Array.isArray(v),
    liste: (v) => Array.isArray(v) && v.every((e) => e && typeof e === 'object' && !Array.isArray(e)),
    metinler: (v) => Array.isArray(v) && v.every((e) => typeof e === 'string'),
    harita: (v) => v && typeof v === 'object' && !Array.isArray(v) && Object.values(v).every((e) => ['string', 'number', 'boolean'].includes(typeof e)),
    haritaObje: (v) => v && typeof v === 'object' && !Array.isArray(v) && Object.values(v).every((e) => e && typeof e === 'object' && !Array.isArray(e)),
    metin: (v) => typeof v === 'string',
  };
  const alanlar = [...Object.keys(turler), 'rapor', 'sok', 'oz', 'pg'];
  for (const deger of degerler) {
    const kayit = Object.fromEntries(alanlar.map((k) => [k, deger]));
    ctx.__kayit = JSON.parse(JSON.stringify(kayit));
    const d = vm.runInContext('yukselt(__kayit)', ctx);
    for (const [k, tur] of Object.entries(turler)) assert.ok(uygun[tur](d[k]), `${k} = ${JSON.stringify(deger)}`);
    assert.ok(d.nobet.yerler.length && d.nobet.gunler.length, JSON.stringify(deger));
    assert.ok(MD.GOREV.every((r) => d.gorev.some((g) => g.ad === r[1])), JSON.stringify(deger));
    for (const k of ['kulup', 'servis', 'isletme']) assert.ok(d[k].every((e) => Array.isArray(e.ogr)), k);
    assert.ok(Object.values(d.kurul).every((b) => Array.isArray(b.uy)));
    assert.ok(Object.values(d.cl).every(Array.isArray));
    JSON.stringify(d);
  }
});

test('checklists of the wrong type come back as defaults; "__proto__" in a stored map changes nothing', () => {
  const metin = '{"profil":{},"cl":{"Sene başı":"x","Kantin":[{"id":"c1","x":"Kendi maddem"},"y"]},' +
    '"tk":{"__proto__":{"bas":"2000-01-01"},"t1":{"bas":"2026-09-15"}},"clDel":{"__proto__":{"Kantin":1}},"kurul":{"__proto__":{"uy":["X"]}}}';
  const { D, ctx } = panel({ vemo_v1: metin });
  assert.equal(D.cl['Sene başı'][0].id, 'Sen_0');
  assert.deepEqual(json(D.cl.Kantin), [{ id: 'c1', x: 'Kendi maddem' }]);
  assert.deepEqual(json(Object.keys(D.tk)), ['t1']);
  const nesne = vm.runInContext('Object.prototype', ctx);
  for (const m of [D.tk, D.clDel, D.kurul]) assert.equal(Object.getPrototypeOf(m), nesne);
  assert.equal(D.tk.bas, undefined);
  assert.equal(nesne.bas, undefined);
  assert.deepEqual(json(Object.keys(D.kurul)), []);
  assert.deepEqual(json(Object.keys(D.cl)).sort(), [...CHECK_ADLARI].sort(), 'a deleted mark under "__proto__" deletes nothing');
});

test('an unreadable stored record is kept aside before anything is saved; saving stops when it cannot be', () => {
  for (const ham of ['{"profil":{"okul":"Atatürk Lisesi"', '[{"profil":{}}]', 'null', '"metin"']) {
    const { D, ctx, storage } = panel({ vemo_v1: ham });
    assert.equal(storage.getItem('vemo_v1_bozuk'), ham);
    assert.equal(storage.getItem('vemo_v1'), ham, 'loading writes nothing over it');
    assert.equal(D.gorev.length, 93);
    assert.match(ctx.panelUyari, /okunamadı.*"vemo_v1_bozuk"/);
  }
  // An earlier, different copy stays; the same text is not stored twice.
  const b = panel({ vemo_v1: '{yeni', vemo_v1_bozuk: '{eski' });
  const anahtarlar = (st) => Array.from({ length: st.length }, (_, i) => st.key(i)).filter((k) => k.startsWith('vemo_'));
  const keys = anahtarlar(b.storage).filter((k) => k.startsWith('vemo_v1_bozuk'));
  assert.equal(keys.length, 2);
  assert.equal(b.storage.getItem('vemo_v1_bozuk'), '{eski');
  assert.equal(b.storage.getItem(keys.find((k) => k !== 'vemo_v1_bozuk')), '{yeni');
  const c = panel({ vemo_v1: '{ayni', vemo_v1_bozuk: '{ayni' });
  assert.equal(anahtarlar(c.storage).length, 2);

  // No room for the copy: the unreadable record is never overwritten.
  const ham = '{' + 'x'.repeat(500);
  const d = panel({ vemo_v1: ham }, { quota: 600 });
  assert.equal(d.storage.getItem('vemo_v1_bozuk'), null);
  assert.match(d.ctx.panelUyari, /kopyası saklanamadı: tarayıcının depolama alanı dolu/);
  d.D.profil.okul = 'Yeni';
  assert.equal(d.ctx.kaydet(), false);
  assert.deepEqual(d.mesajlar.map(([m, e]) => [m.slice(0, 14), e]), [['Kaydedilemedi:', true]]);
  assert.equal(d.storage.getItem('vemo_v1'), ham);
});

test('ids: uid is seven base-36 characters, also when the random number has a short text; prefixes by kind', () => {
  const { ctx } = panel();
  const math = vm.runInContext('Math', ctx);
  const asil = math.random;
  try {
    for (const r of [0, 0.5, 0.125, 1e-9, 0.999999999999]) {
      math.random = () => r;
      assert.match(ctx.uid(), /^[0-9a-z]{7}$/, String(r));
    }
  } finally { math.random = asil; }
  for (const [tur, onek] of [['gorev', 'u'], ['madde', 'c'], ['my', 'm'], ['kurul', 'x'], ['sablon', 'c:']]) {
    assert.match(ctx.yeniId(tur), new RegExp(`^${onek}[0-9a-z]{7}$`), tur);
  }
  assert.deepEqual([ctx.satirId('ozel', 0), ctx.satirId('bgh', 12)], ['o0', 'b12']);
  const ids = Array.from({ length: 500 }, () => ctx.uid());
  assert.ok(ids.every((s) => /^[0-9a-z]{7}$/.test(s)));
  assert.ok(new Set(ids).size > 490);
});

test('backup files: the record under "veri" or bare, with "profil"; sample files checked like an upload', () => {
  const { ctx } = panel();
  const kayit = { profil: { okul: 'X' }, ogr: [] };
  const cases = [
    ['{bozuk', null],
    ['[]', null],
    ['"metin"', null],
    ['{"uygulama":"dorak-paneli","veri":{"ogr":[]}}', null],
    ['{"veri":"x","profil":{}}', null],
    ['{"profil":"Atatürk Lisesi"}', null],
    [JSON.stringify({ uygulama: 'dorak-paneli', veri: kayit, dosyalar: { f1: {} } }), { kayit, dosyalar: { f1: {} } }],
    [JSON.stringify(kayit), { kayit, dosyalar: {} }],
  ];
  for (const [metin, beklenen] of cases) {
    const y = ctx.yedekCoz(metin);
    assert.deepEqual(y && json(y), beklenen, metin);
  }

  const b64 = (s) => Buffer.from(s).toString('base64');
  const dosyalar = {
    f1: { ad: 'örnek.pdf', tur: 'application/pdf', veri: b64('%PDF-1.4') },
    f2: { ad: 'Foto.JPEG', tur: 'image/jpeg', veri: b64('\xff\xd8\xff') + '\n' },
    f3: { ad: 'betik.exe', tur: 'application/octet-stream', veri: b64('MZ') },
    f4: { ad: 'yazi.docx', tur: '', veri: '%%%bozuk%%%' },
    f5: { ad: 'buyuk.png', tur: 'image/png', veri: 'A'.repeat(Math.ceil((15 * 1024 * 1024 + 1) / 3) * 4) },
    f6: 'dosya',
    f7: { ad: 'adsiz.pdf', tur: 'application/pdf' },
  };
  const a = ctx.dosyaAyikla(dosyalar);
  assert.equal(a.red, 5);
  assert.deepEqual(json(a.yaz.map((f) => [f.id, f.ad, f.tur, Buffer.from(f.bayt).toString('latin1')])),
    [['f1', 'örnek.pdf', 'application/pdf', '%PDF-1.4'], ['f2', 'Foto.JPEG', 'image/jpeg', Buffer.from('\xff\xd8\xff').toString('latin1')]]);
  assert.deepEqual(json(ctx.dosyaAyikla(undefined)), { yaz: [], red: 0 });
  assert.equal(ctx.dosyaAyikla([dosyalar.f1]).red, 1, 'files given as a list are refused');
});
