// Project assignment's core: defaults and repair, teachers of a year, statistics and percentages,
// renames, the CSV and the backup.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const PG = loadScripts(['www/inline/pgorev/cekirdek.js']).PG;
const J = (x) => JSON.parse(JSON.stringify(x));
const Y = '2026-2027';
const a = (gorev, durum = 'Planlandı', bitis = '') => ({ gorev, durum, atama: '2026-10-01', bitis });
function ornek() {
  return {
    projeler: [{ id: 'p1', ad: 'Sıfır Atık' }, { id: 'p2', ad: 'Bilim Fuarı' }, { id: 'p3', ad: 'Tanıtım' }],
    atama: { [Y]: { p1: { 't:Ali': a('Afiş', 'Tamamlandı', '2026-11-01'), 't:Zehra': a('=1+1') }, p2: { 't:Ali': a('Jüri', 'Devam Ediyor') } } },
    yil: Y, fs: 18, acik: {}, gor: 'proje', ara: '',
  };
}

test('a new state: five headings, no assignments, all figures 0', () => {
  const pg = PG.duzelt(null, Y);
  assert.equal(pg.projeler.length, 5);
  assert.ok(pg.projeler.every((p) => /^p[0-9a-z]{7}$/.test(p.id)));
  const st = PG.istatistik(pg, PG.ogretmenler(['Ali', 'Can'], pg, Y), Y);
  assert.deepEqual([st.ogretmen, st.gorevli, st.gorevsiz, st.genel.n], [2, 0, 2, 0]);
  assert.deepEqual([PG.yuzdeMetni(0, 0), PG.yuzdeMetni(1, 3), PG.yuzdeMetni(2, 3)], ['%0', '%33', '%67']);
});

test('repair checks every level; __proto__ keys are ignored', () => {
  const bozuk = JSON.parse(`{"projeler":[{"id":"p1","ad":"A"},{"id":2,"ad":"B"},{"id":"p1","ad":"tekrar"},"x",{"id":"p3","ad":null}],
    "atama":{"2026-2027":{"p1":{"t:Ali":{"gorev":" Afiş ","durum":"Bitti","atama":5,"bitis":"x"},"t:Can":"metin","Ece":{},"__proto__":{"gorev":"k"}},"p9":[]},
      "2026":{"p1":{}},"2025-2027":{},"__proto__":{"p1":{}}},
    "yil":"26-27","fs":40,"acik":{"p1":true,"p2":"evet"},"gor":"baska","ara":7}`);
  const pg = PG.duzelt(bozuk, Y);
  assert.deepEqual(J(pg), { projeler: [{ id: 'p1', ad: 'A' }],
    atama: { [Y]: { p1: { 't:Ali': { gorev: 'Afiş', durum: 'Planlandı', atama: '', bitis: 'x' } } } },
    yil: Y, fs: 18, acik: { p1: true }, gor: 'proje', ara: '' });
  // Still plain maps: the prototype is the realm's Object.prototype.
  for (const m of [pg.atama, pg.atama[Y].p1]) assert.equal(Object.getPrototypeOf(Object.getPrototypeOf(m)), null);
});

test('statistics: removed teachers stay counted; per-project and per-teacher figures', () => {
  const pg = ornek();
  const ogr = PG.ogretmenler(['Ali', 'Can', 'Ali', ' '], pg, Y);
  assert.deepEqual(J(ogr), [{ ad: 'Ali', yok: false }, { ad: 'Can', yok: false }, { ad: 'Zehra', yok: true }]);
  const st = PG.istatistik(pg, ogr, Y);
  assert.deepEqual([st.genel.n, st.genel['Tamamlandı'], st.gorevli, st.gorevsiz], [3, 1, 2, 1]);
  assert.deepEqual(J(st.projeler.map((p) => [p.s.n, p.s['Tamamlandı']])), [[2, 1], [1, 0], [0, 0]]);
  assert.deepEqual(J(PG.kisiSirasi(st.kisiler).map((k) => [k.ad, k.s.n, k.projeler.join('; ')])),
    [['Ali', 2, 'Sıfır Atık; Bilim Fuarı'], ['Zehra', 1, 'Sıfır Atık'], ['Can', 0, '']]);
  assert.equal(PG.istatistik(pg, PG.ogretmenler(['Ali'], pg, '2025-2026'), '2025-2026').genel.n, 0);
  assert.deepEqual(J(PG.yillar(pg, '2027-2028')), ['2025-2026', '2026-2027', '2027-2028', '2028-2029']);
});

test('rename moves assignments except where the new name has one; status change dates', () => {
  const pg = ornek();
  pg.atama[Y].p2['t:Zehra'] = a('Sunum');
  PG.adDegistir(pg, 'Ali', 'Zehra');
  assert.equal(pg.atama[Y].p1['t:Ali'].gorev, 'Afiş');
  assert.equal(pg.atama[Y].p1['t:Zehra'].gorev, '=1+1');
  PG.adDegistir(pg, 'Zehra', 'Ece');
  assert.deepEqual(J(Object.keys(pg.atama[Y].p2).sort()), ['t:Ali', 't:Ece']);
  const x = a('x');
  PG.durumDegistir(x, 'Tamamlandı', '2026-11-10');
  assert.equal(x.bitis, '2026-11-10');
  PG.durumDegistir(x, 'Tamamlandı', '2026-12-01');
  assert.equal(x.bitis, '2026-11-10');
  PG.durumDegistir(x, 'Devam Ediyor', '2026-12-01');
  assert.equal(x.bitis, '');
});

test('CSV: BOM, CRLF, every cell quoted, formula cells prefixed', () => {
  const pg = ornek();
  const t = PG.csv(pg, PG.ogretmenler(['Ali', 'Can "K"'], pg, Y), Y, 'Deneme Lisesi', '2026-11-10');
  assert.ok(t.startsWith('\uFEFF"Proje Görevlendirme – 2026-2027 Eğitim-Öğretim Yılı";"Okul: Deneme Lisesi";"Tarih: 10.11.2026"\r\n\r\n"GÖREVLER"\r\n'));
  assert.ok(!/[^\r]\n/.test(t));
  assert.match(t, /"2026-2027";"1";"Sıfır Atık";"Zehra";"'=1\+1";"Planlandı";"01\.10\.2026";""/);
  assert.match(t, /"Toplam";"3";"%100"/);
  assert.match(t, /"GÖREV ORANI"\r\n.*\r\n"3";"2";"%67";"1";"%33"/);
  assert.match(t, /"GÖREV ALMAYAN ÖĞRETMENLER"\r\n"Can ""K"""$/);
});

test('backup round trip; malformed files refused', () => {
  const pg = ornek();
  const metin = PG.yedekMetni(pg, '1.12.8', '2026-11-10T10:00:00.000Z');
  assert.equal(JSON.parse(metin).uygulama, 'vemo-proje-gorevlendirme');
  assert.ok(metin.includes('\n "veri": {'));
  assert.deepEqual(J(PG.yedekCoz(metin, Y).pg), J(pg));
  assert.deepEqual(J(PG.yedekCoz(JSON.stringify(pg), Y).pg), J(pg));
  for (const kotu of ['{', '[]', '{"veri":{"projeler":{},"atama":{}}}', '{"projeler":[]}', '{"projeler":[],"atama":[]}']) {
    assert.equal(PG.yedekCoz(kotu, Y).hata, 'Bu dosya geçerli bir Proje Görevlendirme yedeği değil.', kotu);
  }
});
