// The timesheet page's stored record and its gathering of the other pages' records.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { EK_DOSYALAR } from '../../tools/ek-yukle.mjs';

const ctx = loadScripts([...EK_DOSYALAR, 'www/inline/sayfa/araclar.js', 'www/inline/ek-ui/veri.js']);
const { EKV } = ctx;
const duz = (x) => JSON.parse(JSON.stringify(x));
const SIMDI = new Date(2026, 10, 5);

test('the stored record is repaired by type; unreadable or missing gives the first-start state', () => {
  const bos = duz(EKV.bosDurum(SIMDI));
  assert.equal(bos.ay, '2026-11');
  assert.deepEqual(bos.ayar, { tatilM: true, izinM: true, nobS: 3, nobU: 3 });
  assert.equal(bos.normlar.length, 5);
  for (const ham of [null, '{', '[]', '3']) assert.deepEqual(duz(EKV.onar(ham, SIMDI).S), bos, String(ham));

  const { S, sorun } = EKV.onar(JSON.stringify({
    ay: '2026-13', okul: 5, ekTatil: ['x'], ayar: { tatilM: 'evet', izinM: false, nobS: '2,5', nobU: {} },
    normlar: [{ id: 'brans', maas: '14', ust: '', v: false, ad: 'başka', k: 'başka' }, { id: 'yok', maas: 1 }, 'x', { id: 'rehber', sabit: 'çok' }],
    ogr: [
      { ad: 'Ali', brans: 'Müdür Yardımcısı', rol: 'uydurma', elle: 'Pzt:6', gorev: '2', dpProg: { 1: 4, 9: 2, 2: 'x', 3: -1 }, izin: 7 },
      'Veli', null, { ad: { x: 1 }, rol: 'rehber', nobetTxt: ['Sal'] },
    ],
  }), SIMDI);
  assert.equal(S.ay, '2026-11');
  assert.equal(S.okul, '5');
  assert.equal(S.ekTatil, '');
  assert.deepEqual(duz(S.ayar), { tatilM: true, izinM: false, nobS: 2.5, nobU: 3 });
  const brans = S.normlar.find((n) => n.id === 'brans');
  assert.deepEqual([brans.maas, brans.ust, brans.v, brans.ad], [14, '', false, 'Genel bilgi ve meslek dersleri öğretmeni']);
  assert.equal(S.normlar.find((n) => n.id === 'rehber').sabit, '');
  assert.equal(S.ogr.length, 2);
  assert.deepEqual(duz(S.ogr[0]), { ad: 'Ali', brans: 'Müdür Yardımcısı', rol: 'idareci', elle: 'Pzt:6', nobetTxt: '', dykTxt: '', gorev: 2, izin: '7', dpProg: { 1: 4 } });
  assert.deepEqual([S.ogr[1].ad, S.ogr[1].rol, S.ogr[1].nobetTxt], ['', 'rehber', '']);
  for (const y of ['ay', 'ekTatil', 'ayar.tatilM', 'ayar.nobU', 'normlar.rehber.sabit', 'ogr.0.rol', 'ogr.0.dpProg.9', 'ogr.1', 'ogr.3.ad', 'ogr.3.nobetTxt']) {
    assert.ok(sorun.includes(y), `${y} in ${sorun}`);
  }
});

test('gathering adds timetable, shared-list and hour-only teachers once, refreshes hours, fills only empty duty texts', () => {
  const S = EKV.onar(JSON.stringify({ ogr: [
    { ad: 'ALİ KAYA', brans: '', elle: 'Pzt:1', nobetTxt: '', dpProg: { 5: 9 } },
    { ad: 'Ece Nur', brans: 'Kimya', nobetTxt: 'Cum', dpProg: { 5: 9 } },
  ] }), SIMDI).S;
  const dp = {
    teachers: [{ ad: 'Ali Kaya', brans: 'Matematik' }, { ad: 'Can Er', brans: 'Rehberlik' }, { ad: { x: 1 } }, 'Deniz'],
    lessons: [{ ogretmen: 'ali kaya+Zeki Su' }, { ogretmen: 'Ece Nur' }],
    sonuc: { plan: [{ li: 0, g: -1, len: 2, d: 0 }, { li: 1, g: -1, len: 3, d: 4 }, { li: 9, g: -1, len: 3, d: 4 }] },
  };
  const nb = { plan: { '1|0|0': 'Ali Kaya', '3|0|0': 'ali kaya', '0|0|0': 'Ece Nur', '9|0|0': 'Ece Nur' } };
  const ortak = [{ ad: 'Fatma Işık', brans: 'Atölye' }, { ad: 'can er', brans: 'Fizik' }, { ad: 3 }, { brans: 'x' }, 'y'];
  const t = EKV.topla(S, JSON.stringify(dp), nb, JSON.stringify(ortak));
  assert.equal(t.satir, 'Ders programı: var (3 öğretmen) · Nöbet programı: var · Ortak öğretmen listesi: 3 kişi · yeni eklenen: 4');
  const x = duz(S.ogr);
  assert.deepEqual(x.map((o) => [o.ad, o.brans, o.rol]), [
    ['ALİ KAYA', 'Matematik', 'brans'], ['Ece Nur', 'Kimya', 'brans'], ['Can Er', 'Rehberlik', 'rehber'],
    ['Fatma Işık', 'Atölye', 'atolye'], ['3', '', 'brans'], ['Zeki Su', '', 'brans'],
  ]);
  assert.deepEqual(x.map((o) => o.dpProg), [{ 1: 2 }, { 5: 3 }, {}, {}, {}, { 1: 2 }]);
  assert.deepEqual(x.map((o) => o.nobetTxt), ['Sal, Per', 'Cum', '', '', '', '']);
  assert.equal(x[0].elle, 'Pzt:1');
  assert.equal(EKV.saatMetni({ 1: 4.5, 6: 2, 0: 1 }), 'Pzt:4,5, Cmt:2, Paz:1');
  assert.equal(EKV.saatMetni({}), '—');

  // Twice: nothing new; missing or damaged sources give no data.
  assert.equal(EKV.topla(S, JSON.stringify(dp), nb, ortak).eklenen, 0);
  assert.equal(EKV.topla(S, null, '{', 7).satir, 'Ders programı: oluşturulmamış · Nöbet programı: yok · Ortak öğretmen listesi: 0 kişi · yeni eklenen: 0');
  assert.deepEqual(duz(S.ogr[0].dpProg), {});
  assert.equal(EKV.topla(S, { sonuc: null, teachers: 'x' }, { plan: [] }, { ad: 'x' }).satir.slice(0, 40), 'Ders programı: oluşturulmamış · Nöbet pr');
});
