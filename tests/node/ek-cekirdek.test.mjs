// The extra-lesson pay core: text formats, the school calendar's holidays, the role guess and
// the monthly calculation, every month judged by the independent checker.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from '../lib/vm-load.mjs';
import { ekYukle } from '../../tools/ek-yukle.mjs';
import { puantajDenetle } from '../lib/ekders-denetci.mjs';

const { EKD, TAKVIM } = ekYukle();
const duz = (x) => JSON.parse(JSON.stringify(x));
const NORMLAR = duz(EKD.NORM);
const AYLAR = ['2026-09', '2026-10', '2026-11', '2026-12', '2027-01', '2027-02', '2027-03', '2027-04', '2027-05', '2027-06'];
const HAFTA_24 = { 1: 5, 2: 5, 3: 5, 4: 5, 5: 4 };

// One teacher's month: prepared input with the defaults, the result and the checker's findings.
function ay(ay, t, { ayar = {}, ekTatil = [], takvim = TAKVIM } = {}) {
  const P = { ay, okul: 'Deneme Lisesi', normlar: NORMLAR, ayar, ekTatil,
    ogr: [{ ad: 'Ayşe Yılmaz', brans: 'Matematik', rol: 'brans', prog: {}, nobet: [], dyk: {}, gorev: 0, izin: [], ...t }] };
  const r = duz(EKD.hesapla(P, takvim));
  return { P, r: r[0], bulgu: puantajDenetle(P, takvim, r) };
}
const gunler = (r, bas, bit) => Object.keys(r.gun).filter((t) => t >= bas && t <= bit).map((t) => r.gun[t]);

test('day names, weekday hours, day lists, dates and ranges', () => {
  assert.equal(EKD.tr('  ÇARŞAMBA\t İğne  '), 'carsamba igne');
  for (const [g, n] of [['Pazartesi', 1], ['Paz', 0], ['Cumartesi', 6], ['pts', 1], ['Çrş', 3], ['PERŞEMBE', 4], ['Salı.', 2], ['Cumhuriyet', 5], ['x', -1], ['', -1]]) {
    assert.equal(EKD.gunNo(g), n, g);
  }
  assert.equal(EKD.GUNAD[3], 'Çar');
  for (const [m, b] of [
    ['Pzt:6, Sal:5, Çar:4', { 1: 6, 2: 5, 3: 4 }],
    ['Pzt:4,5, Sal:3', { 1: 4.5, 2: 3 }], // a decimal comma, not two entries
    ['Pzt:4,5,Sal:3;Cmt : 2\nPzt:1', { 1: 5.5, 2: 3, 6: 2 }],
    ['Pzt 6, Gün:3, Sal:x, Çar:-2, Per:0', {}],
  ]) assert.deepEqual(duz(EKD.gunSaat(m)), b, m);
  assert.deepEqual(duz(EKD.gunListe('Sal, per;Salı  cuma x')), [2, 4, 5]);
  for (const [m, t] of [['2026-9-4', '2026-09-04'], ['04.09.2026', '2026-09-04'], ['4/9/2026', '2026-09-04'], ['31.02.2026', ''], ['2026-13-01', ''], ['dün', '']]) {
    assert.equal(EKD.isoOf(m), t, m);
  }
  assert.equal(EKD.add('2026-12-30', 3), '2027-01-02');
  assert.equal(EKD.add('2027-03-01', -1), '2027-02-28');
  assert.deepEqual(duz(EKD.araliklar('2026-11-05..2026-11-03 rapor; 10.11.2026 izin\n1/12/2026 .. 2/12/2026 sevk zinciri; 2026-11-x..2026-11-09 bozuk; ;')), [
    { bas: '2026-11-03', bit: '2026-11-05', ad: 'rapor' },
    { bas: '2026-11-10', bit: '2026-11-10', ad: 'izin' },
    { bas: '2026-12-01', bit: '2026-12-02', ad: 'sevk zinciri' },
  ]);
});

test('holidays of the calendar, the inlined calendar as the yearly record has it, and the role guess', () => {
  const l = EKD.tatilListesi(TAKVIM);
  const tatil = (t) => EKD.tatilMi(t, l);
  for (const t of ['2026-11-16', '2026-11-20', '2026-10-29', '2027-01-01', '2027-04-23', '2027-05-17', '2027-05-18', '2027-05-19', '2027-02-05', '2027-03-12']) {
    assert.ok(tatil(t), t);
  }
  for (const t of ['2026-10-28', '2026-11-21', '2027-01-22', '2027-02-08', '2027-05-20', '2027-05-15']) assert.equal(tatil(t), '', t);
  assert.equal(tatil('2027-05-18'), 'Kurban Bayramı 17-19 Mayıs (tatil)');
  assert.equal(EKD.tatilMi('2026-12-01', [{ bas: '2026-12-01', bit: '2026-12-01', ad: '' }]), 'Tatil');
  // The calendar is the yearly ministry record's, word for word.
  const meb = JSON.parse(fs.readFileSync(path.join(ROOT, 'www/inline/meb/mebdef.json'), 'utf8')).takvim;
  assert.deepEqual(TAKVIM, meb);

  for (const [b, r] of [['Müdür Yardımcısı', 'idareci'], ['Rehberlik ve Psikolojik Danışmanlık', 'rehber'], ['Sınıf Öğretmenliği', 'sinif'],
    ['sınıf öğretmeni', 'sinif'], ['SINIF', 'sinif'], ['Okul Öncesi', 'sinif'], ['Atölye (Elektrik)', 'atolye'], ['Fizik Laboratuvarı', 'atolye'], ['Matematik', 'brans'], ['', 'brans']]) {
    assert.equal(EKD.rolTahmin(b), r, b);
  }
});

test('the branch teacher of 24 hours: three days of salary hours, 9 extra a week, duty 3 + 0', () => {
  const { r, bulgu } = ay('2026-12', { prog: HAFTA_24, nobet: [2, 4] });
  assert.deepEqual(bulgu, []);
  assert.deepEqual(gunler(r, '2026-12-07', '2026-12-11').map((k) => [k.ders, k.nobet]), [[0, 0], [0, 3], [0, 0], [5, 0], [4, 0]]);
  // December starts on a Tuesday: Monday 30 November already used 5 salary hours.
  assert.deepEqual(gunler(r, '2026-12-01', '2026-12-04').map((k) => k.ders), [0, 0, 5, 4]);
  assert.deepEqual(r.top, { ders: 41, nobet: 15, dyk: 0, gorev: 0, sabit: 0, toplam: 56 });
  assert.deepEqual(r.uyari, []);
});

test('a month from a Wednesday: Monday and Tuesday of the previous month use up salary hours first', () => {
  const yil = { bas: '2025-09-08', son: '2026-06-26', tatilHafta: [], gun: [] };
  const { r, bulgu } = ay('2025-10', { prog: { 1: 8, 2: 8, 3: 4, 4: 4 } }, { takvim: yil });
  assert.deepEqual(bulgu, []);
  assert.equal(EKD.haftaGunu('2025-10-01'), 3);
  assert.deepEqual(gunler(r, '2025-10-01', '2025-10-02').map((k) => k.ders), [4, 4]);
  assert.deepEqual(gunler(r, '2025-10-06', '2025-10-09').map((k) => k.ders), [0, 1, 4, 4]);
});

test('holidays, extra holidays and leave mark the days; tatilM and izinM decide what they use up', () => {
  const prog = { 1: 4, 2: 4, 3: 4, 4: 4, 5: 4 };
  const ekim = (ayar) => ay('2026-10', { prog }, { ayar });
  const acik = ekim({});
  assert.deepEqual(acik.bulgu, []);
  assert.deepEqual(gunler(acik.r, '2026-10-26', '2026-10-30').map((k) => k.dd + k.ders), ['0', '0', '0', 'T0', '4']);
  const kapali = ekim({ tatilM: false });
  assert.deepEqual(kapali.bulgu, []);
  assert.deepEqual(gunler(kapali.r, '2026-10-26', '2026-10-30').map((k) => k.dd + k.ders), ['0', '0', '0', 'T0', '1']);

  const kasim = ay('2026-11', { prog, izin: EKD.araliklar('10.11.2026 izin') }, { ekTatil: EKD.araliklar('2026-11-27 okul tatili') });
  assert.deepEqual(kasim.bulgu, []);
  assert.deepEqual(gunler(kasim.r, '2026-11-16', '2026-11-20').map((k) => k.dd), ['T', 'T', 'T', 'T', 'T']);
  assert.equal(kasim.r.gun['2026-11-10'].dd, 'İ');
  assert.equal(kasim.r.gun['2026-11-27'].dd, 'T');
  // The leave day used 4 salary hours: Friday is extra.
  assert.deepEqual(gunler(kasim.r, '2026-11-09', '2026-11-13').map((k) => k.ders), [0, 0, 0, 1, 4]);
  const izinsiz = ay('2026-11', { prog, izin: EKD.araliklar('10.11.2026 izin') }, { ayar: { izinM: false } });
  assert.deepEqual(gunler(izinsiz.r, '2026-11-09', '2026-11-13').map((k) => k.ders), [0, 0, 0, 0, 1]);

  const mayis = ay('2027-05', { prog });
  assert.deepEqual(gunler(mayis.r, '2027-05-17', '2027-05-19').map((k) => k.dd), ['T', 'T', 'T']);
  const eylul = ay('2026-09', { prog });
  assert.equal(eylul.r.gun['2026-09-11'].dd, '-');
  assert.equal(eylul.r.gun['2026-09-14'].dd, '');
  assert.equal(ay('2026-10', { prog }).r.gun['2026-10-28'].dd, '');
});

test('the counsellor gets 3 fixed hours every working weekday; caps and missing salary hours warn', () => {
  const rehber = ay('2026-11', { rol: 'rehber' });
  assert.deepEqual(rehber.bulgu, []);
  assert.equal(rehber.r.gun['2026-11-02'].sabit, 3);
  assert.equal(rehber.r.gun['2026-11-17'].sabit, 0);
  assert.equal(rehber.r.gun['2026-11-07'].sabit, 0);
  assert.deepEqual(rehber.r.top, { ders: 0, nobet: 0, dyk: 0, gorev: 0, sabit: 48, toplam: 48 });
  assert.deepEqual(rehber.r.uyari, []);
  assert.equal(rehber.r.rol, 'Rehber öğretmen (psikolojik danışman)');

  const fazla = ay('2026-12', { prog: { 1: 7, 2: 7, 3: 6, 4: 6, 5: 6 }, gorev: 2, dyk: { 6: 4 } });
  assert.deepEqual(fazla.bulgu, []);
  assert.ok(fazla.r.uyari.includes('2026-12-11: haftalık üst sınır (15) aşıldı, 2 saat yazılmadı'), fazla.r.uyari.join('\n'));
  assert.equal(fazla.r.gun['2026-12-07'].gorev, 2);
  assert.equal(fazla.r.gun['2026-12-12'].dyk, 4);
  const az = ay('2026-12', { prog: { 1: 5, 2: 5 } });
  assert.deepEqual(az.bulgu, []);
  assert.ok(az.r.uyari.includes('2026-12-07 haftası: maaş karşılığı 5 saat eksik kaldı (ek ders yazılmadı)'), az.r.uyari.join('\n'));
  // The last week of the year has school days only up to Friday 25 June; the weeks after it none.
  assert.equal(ay('2027-06', { prog: { 1: 5, 2: 5 } }).r.uyari.filter((u) => u.includes('2027-06-28')).length, 0);
});

test('every month of the year, every role and setting, passes the checker; the checker catches a planted fault', () => {
  const ogr = [
    { ad: 'A', rol: 'brans', prog: HAFTA_24, nobet: [1, 3], dyk: { 6: 4 }, gorev: 2, izin: EKD.araliklar('2026-12-02..2026-12-09; 03.05.2027') },
    { ad: 'B', rol: 'atolye', prog: { 1: 8, 2: 8, 3: 8, 4: 8, 5: 8 }, nobet: [5], dyk: {}, gorev: 0, izin: [] },
    { ad: 'C', rol: 'idareci', prog: { 2: 4, 4: 6 }, nobet: [], dyk: {}, gorev: 0, izin: [] },
    { ad: 'D', rol: 'sinif', prog: { 1: 6, 2: 6, 3: 6, 4: 6, 5: 6 }, nobet: [1, 2, 3], dyk: {}, gorev: 1, izin: [] },
    { ad: 'E', rol: 'rehber', prog: { 1: 2 }, nobet: [2], dyk: {}, gorev: 0, izin: [] },
    { ad: ' ', rol: 'brans', prog: HAFTA_24, nobet: [], dyk: {}, gorev: 0, izin: [] },
  ];
  const normlar = duz(NORMLAR);
  normlar.find((n) => n.id === 'sinif').ust = 10;
  for (const ayar of [{}, { tatilM: false, izinM: false, nobS: 2, nobU: 5 }]) {
    for (const a of AYLAR.concat('2026-08', '2027-07')) {
      const P = { ay: a, okul: '', normlar, ayar, ekTatil: EKD.araliklar('2027-04-22 yerel tatil'), ogr };
      const r = duz(EKD.hesapla(P, TAKVIM));
      assert.equal(r.length, 5);
      assert.deepEqual(puantajDenetle(P, TAKVIM, r), [], `${a} ${JSON.stringify(ayar)}`);
      if (a === '2026-12') {
        r[0].gun['2026-12-14'].ders += 1;
        r[1].gun['2026-12-24'].nobet = 3;
        r[4].gun['2026-12-05'].sabit = 3;
        const b = puantajDenetle(P, TAKVIM, r);
        assert.ok(b.some((x) => x.startsWith('A 2026-12-14: maaş karşılığı bitmeden')), b.join('\n'));
        assert.ok(b.some((x) => x.startsWith('A: ders toplamı')), b.join('\n'));
        assert.ok(b.some((x) => x.startsWith('B 2026-12-24: nöbet günü olmayan')), b.join('\n'));
        assert.ok(b.some((x) => x.startsWith('E 2026-12-05: sabit')), b.join('\n'));
      }
    }
  }
});

test('months outside the school year; sheet rows', () => {
  for (const [a, v] of [['2026-08', false], ['2026-09', true], ['2027-06', true], ['2027-07', false], ['2026-13', false], ['dün', false]]) {
    assert.equal(EKD.donemde(a, TAKVIM), v, a);
  }
  const { P, r } = ay('2026-11', { prog: HAFTA_24, izin: EKD.araliklar('10.11.2026 izin'), gorev: 1 });
  P.ogr[0].rol = 'brans';
  const rows = duz(EKD.tablo(P, [r]));
  assert.deepEqual(rows[0], ['Deneme Lisesi KASIM 2026 AYI EK DERS PUANTAJ ÇİZELGESİ (ön hesap)']);
  assert.deepEqual(rows[1], []);
  assert.deepEqual(rows[2].slice(0, 6), ['S.No', 'Adı Soyadı', 'Branş', 'Görev', '1 Paz', '2 Pzt']);
  assert.deepEqual(rows[2].slice(-6), ['Ek ders (ders)', 'Nöbet', 'DYK/Kurs', 'Ek görev', 'Sabit (rehber)', 'TOPLAM']);
  assert.equal(rows[2].length, 4 + 30 + 6);
  const s = rows[3];
  assert.deepEqual(s.slice(0, 4), [1, 'Ayşe Yılmaz', 'Matematik', 'Genel bilgi ve meslek dersleri öğretmeni']);
  // 2 November: 1 extra duty hour on the first day with lessons; 10 November on leave; 16 to 20 November a holiday week.
  assert.deepEqual(s.slice(4, 4 + 7), ['', 1, '', '', 5, 4, '']);
  assert.equal(s[4 + 9], 'İ');
  assert.deepEqual(s.slice(4 + 15, 4 + 20), ['T', 'T', 'T', 'T', 'T']);
  assert.deepEqual(s.slice(-6), [r.top.ders, 0, 0, r.top.gorev, 0, r.top.toplam]);
  assert.deepEqual(rows.slice(-2), [[], ['T: tatil, İ: rapor/izin. Ön hesaptır; MEBBİS/KBS kayıtları esastır. Hazırlayan: ........  Onay: Okul Müdürü ........']]);
});
