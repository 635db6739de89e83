// Şeflik, PBÖ and Hârezmî templates: registration once, the rules (padding, risk labels, points,
// criteria from the curriculum, application weeks) and builders that never print "undefined".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';

const TYMMK = { liste: [
  { d: 'Fizik Dersi', s: '10', un: [
    { a: '1. Ünite: Basınç', o: [['FİZ.10.1.1', 'Katı basıncını açıklar.'], ['FİZ.10.1.2', 'Sıvı basıncını hesaplar.']] },
    { a: '2. Ünite: Elektrik', o: Array.from({ length: 9 }, (_, i) => ['FİZ.10.2.' + (i + 1), 'Elektrik kazanımı ' + (i + 1) + '.']) },
  ] },
] };
const MEB = { yil: '2026-2027', takvim: { son: '2027-06-25', tatilHafta: [['2026-11-16', 'Ara tatil'], ['2027-01-25', 'Yarıyıl'], ['2027-02-01', 'Yarıyıl']] } };
const DOSYALAR = ['www/inline/core/metin.js', 'www/inline/core/blok.js', 'www/inline/sablon/kayit.js', 'www/inline/sablon/yardimci.js',
  'www/inline/meb/mufredat.js', 'www/inline/ek20/cerceve.js', 'www/inline/ek20/sablon-yardim.js', 'www/inline/ek20/sef-sablon.js',
  'www/inline/ek20/pbo-sablon.js', 'www/inline/ek22/harezmi.js'];
const yukle = () => loadScripts(DOSYALAR, { globals: { MEB, TYMMK } });
const ctx = yukle();
const { EK20, HRZ } = ctx;
// Results of the vm realm as plain values of this one.
const j = (x) => JSON.parse(JSON.stringify(x));
const T = { ...ctx.TALA, build: (...a) => j(ctx.TALA.build(...a)) };
const P = { ad: 'Ayşe Demir', brans: 'Fizik', okul: 'Deneme MTAL', il: 'Ankara', ilce: 'Çankaya', mudur: 'Ali Veli' };
const duz = (b) => JSON.stringify(b);
const tablolar = (b) => b.filter((x) => x.t === 'table');

test('23 templates register once, also when their scripts run a second time', () => {
  const idler = [...EK20.SEF_IDLER, ...EK20.PBO_IDLER, ...HRZ.IDLER];
  assert.equal(new Set(idler).size, 23);
  for (const id of idler) assert.ok(T.get(id), id);
  const n = ctx.TALA.T.length;
  loadScripts(DOSYALAR.slice(-3).map((f) => ({ name: f, code: fs.readFileSync(`${ROOT}/${f}`, 'utf8') })), { globals: ctx });
  assert.equal(ctx.TALA.T.length, n);
  // An id taken by the host keeps the host's record.
  const c2 = loadScripts([...DOSYALAR.slice(0, 4), { name: 'host', code: "TALA.ekle({id:'pbo_oz',kat:'X',baslik:'Ev sahibi',alan:[],build:function(){return []}});" }, ...DOSYALAR.slice(4)], { globals: { MEB, TYMMK } });
  assert.equal(c2.TALA.get('pbo_oz').baslik, 'Ev sahibi');
});

test('every builder gives a year heading and no "undefined", with empty and with odd values', () => {
  for (const r of ctx.TALA.T.filter((x) => /^(sef_|pbo_|harezmi_)/.test(x.id))) {
    for (const f of [{}, { egitim_yili: 5, olcutler: ['a', 3], ekip: null, gun: {}, riskler: 'x|y' }]) {
      const b = r.build(P, f);
      const s = duz(b);
      assert.doesNotMatch(s, /undefined|NaN|\[object/, r.id);
      if (r.id !== 'sef_gorev') assert.match(s, /2026-2027 EĞİTİM-ÖĞRETİM YILI /, r.id);
      if (r.id.startsWith('harezmi_')) assert.match(s, /HÂREZMÎ EĞİTİM MODELİ/);
    }
  }
});

test('Şeflik tables are padded, standard lists fill empty fields, risk scores carry their label', () => {
  for (const [id, n] of [['sef_tanim', 10], ['sef_demirbas', 15], ['sef_sarf', 15], ['sef_isg', 8], ['sef_yoklama', 20], ['sef_ime', 15], ['sef_doner', 15]]) {
    const t = tablolar(T.build(id, P, {})).at(-1);
    assert.equal(t.rows.length, n, id);
    assert.deepEqual(t.rows.map((r) => r[0]), Array.from({ length: n }, (_, i) => String(i + 1)));
  }
  assert.equal(tablolar(T.build('sef_yoklama', P, {}))[0].head.filter((h) => /hafta/.test(h)).length, 4);
  for (const id of ['sef_tanim', 'sef_isg', 'sef_zumre']) {
    assert.equal(T.build(id, P, {}).find((x) => x.t === 'ol').items.length, 8, id);
  }
  const makine = T.build('sef_makine', P, {}).filter((x) => x.t === 'ol' || x.t === 'ul');
  assert.equal(makine.length, 4);
  for (const l of makine) assert.ok(l.items.length >= 3 && l.items.length <= 4);

  for (const [o, s, beklenen] of [[3, 5, '15 (Yüksek)'], [2, 4, '8 (Orta)'], [5, 5, '25 (Yüksek)'], [1, 7, ''], [2, 3, '6 (Düşük)'],
    ['', 4, ''], ['2.5', 2, ''], [' 4 ', '2', '8 (Orta)']]) {
    assert.equal(EK20.riskPuani(o, s), beklenen, `${o} × ${s}`);
  }
  const risk = tablolar(T.build('sef_isg', P, { riskler: 'Elektrik çarpması | 3 | 5 | Topraklama\nKesik | 2 | 4 | Eldiven' }))[0];
  assert.deepEqual(risk.rows.slice(0, 2), [['1', 'Elektrik çarpması', '3', '5', '15 (Yüksek)', 'Topraklama'], ['2', 'Kesik', '2', '4', '8 (Orta)', 'Eldiven']]);
  assert.equal(risk.rows.length, 8);
});

test('PBÖ: levels and total, process-step points to 100, product points, criteria from the curriculum', () => {
  const dpa = T.build('pbo_dpa', P, { olcutler: 'A\nB\nC' });
  assert.deepEqual(tablolar(dpa)[0].head, ['Ölçüt', 'Çok iyi (4)', 'İyi (3)', 'Orta (2)', 'Geliştirilmeli (1)', 'Puan']);
  assert.match(duz(dpa), /"……… \/ 12"/);

  for (const [n, beklenen] of [[3, [33, 33, 34]], [6, [16, 16, 16, 16, 16, 20]], [7, [14, 14, 14, 14, 14, 14, 16]], [1, [100]], [0, []]]) {
    assert.deepEqual(j(EK20.pbo.islemPuanlari(n)), beklenen);
  }
  const islem = tablolar(T.build('pbo_islem', P, { olcutler: 'Ölçtü\nKesti\nBirleştirdi' }))[0].rows;
  assert.deepEqual(islem.map((r) => r[1]), ['İş sağlığı ve güvenliği önlemlerini aldı', 'Ölçtü', 'Kesti', 'Birleştirdi', 'İşi süresinde tamamladı', 'Çalışma alanını temizledi']);
  assert.deepEqual(islem.map((r) => r[2]), ['16', '16', '16', '16', '16', '20']);

  const urun = tablolar(T.build('pbo_urun', P, { olcutler: 'Tasarım\nMalzeme' }))[0].rows;
  assert.equal(urun.length, 7);
  assert.ok(urun.every((r) => r[2] === '14'));

  const akran = tablolar(T.build('pbo_akran', P, { olcutler: 'a\nb\nc\nd\ne\nf\ng\nh', uyeler: 'Can\nEce' }))[0];
  assert.deepEqual(akran.head, ['Grup üyesi', 'a', 'b', 'c', 'd', 'e', 'f', 'Toplam']);
  assert.deepEqual(akran.rows.map((r) => r[0]), ['Can', 'Ece']);
  const oz = T.build('pbo_oz', P, {});
  assert.equal(oz.filter((x) => x.t === 'p').length, 2);

  const ol = (f) => tablolar(T.build('pbo_kontrol', P, f))[0].rows.map((r) => r[1]);
  assert.deepEqual(ol({ ders: 'Fizik', sinif: '10/A', unite: 'basınç' }), ['Katı basıncını açıklar.', 'Sıvı basıncını hesaplar.']);
  assert.equal(ol({ ders: 'Fizik', sinif: '10' }).length, 8, 'first 8 outcomes of the course');
  assert.deepEqual(ol({ ders: 'Fizik', sinif: '10', unite: 'optik' }).slice(0, 2), ['Katı basıncını açıklar.', 'Sıvı basıncını hesaplar.'], 'no unit matches: all units');
  assert.deepEqual(ol({ ders: 'Kimya', sinif: '10' }), ['Gerekli araç-gereci hazırladı', 'İşlem sırasına uydu', 'Araç-gereci doğru kullandı', 'Ölçü ve kontrolleri yaptı', 'İşi istenen niteliğe ulaştırdı']);
  assert.deepEqual(ol({ ders: 'Fizik', sinif: '10', olcutler: 'Kendi ölçütüm' }), ['Kendi ölçütüm']);
});

test('Hârezmî calendar: Monday of the start week, holiday weeks skipped, never before the start, at most 40 rows', () => {
  const hafta = (bas, gun, takvim = MEB.takvim) => j(HRZ.uygulamaHaftalari(bas, gun, takvim));
  // Wednesday 2 December 2026: its Monday is the first week, but a Monday row would fall before the start.
  const pzt = hafta('2026-12-02', 'Pazartesi');
  assert.deepEqual(pzt.slice(0, 2), [{ no: 1, tarih: '2026-12-07' }, { no: 2, tarih: '2026-12-14' }]);
  const cum = hafta('2026-12-02', 'Cuma');
  assert.deepEqual(cum[0], { no: 1, tarih: '2026-12-04' });
  const car = hafta('2026-12-02', 'Çarşamba');
  assert.equal(car[0].tarih, '2026-12-02');
  // The default start falls in a holiday week; the yearly break is two weeks.
  const varsayilan = hafta('', 'Salı');
  assert.equal(varsayilan[0].tarih, '2026-11-24');
  const tarihler = hafta('2027-01-04', 'Pazartesi').map((r) => r.tarih);
  assert.deepEqual(tarihler.slice(0, 5), ['2027-01-04', '2027-01-11', '2027-01-18', '2027-02-08', '2027-02-15']);
  assert.equal(tarihler.at(-1), '2027-06-21');
  const uzun = hafta('2026-09-14', 'Perşembe', { son: '2027-12-31', tatilHafta: [] });
  assert.equal(uzun.length, 40);
  assert.deepEqual(uzun.map((r) => r.no), Array.from({ length: 40 }, (_, i) => i + 1));
  const plan = T.build('harezmi_plan', P, { baslangic: '2026-12-02', gun: 'Pazartesi', ekip: 'Can Ak | Bilişim Teknolojileri | Bilgisayar Bilimleri' });
  const t = tablolar(plan);
  assert.equal(t[0].rows.length, 4, 'four teachers');
  assert.equal(t.at(-1).rows[0][1], '07.12.2026');
  assert.equal(plan.filter((x) => x.t === 'sign')[0].names.length, 4);
  assert.ok(plan.some((x) => x.t === 'onay'));
  assert.deepEqual(T.build('harezmi_plan', P, {}).find((x) => x.t === 'table').rows[0].slice(1, 3), ['Ayşe Demir', 'Fizik']);
});
