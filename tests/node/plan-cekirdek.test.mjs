// Annual plan core (YP) and course-plan engine (TALAX) on the embedded calendar and curriculum.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const ctx = loadPage('tala/index.html');
const { YP, TALAX, TALA } = ctx;
const js = (v) => JSON.parse(JSON.stringify(v));
const eq = (a, b, m) => assert.deepEqual(js(a), b, m);

describe('weeks of the school year', () => {
  const hs = YP.haftalar();
  test('holiday weeks carry their label and no number; the others are numbered in a row', () => {
    const tatil = hs.filter((w) => !w.no).map((w) => w.bas);
    eq(tatil, ['2026-11-16', '2027-01-25', '2027-02-01', '2027-03-08']);
    const no = js(hs.filter((w) => w.no).map((w) => w.no));
    eq(no, no.map((_, i) => i + 1));
    assert.equal(hs[0].bas, '2026-09-14');
    assert.equal(hs.at(-1).bas, '2027-06-21');
    const w = hs.find((x) => x.bas === '2026-11-16');
    assert.equal(w.tatil, '1. Dönem Ara Tatili (16-20 Kasım 2026)');
    eq([w.ay, w.aralik], ['Kasım', '16.11 - 20.11']);
  });
  test('terms, single days and special days per week', () => {
    const w = hs.find((x) => x.bas === '2026-10-26');
    assert.equal(w.donem, 1);
    eq(w.notlar, ['28 Ekim Cumhuriyet Bayramı arifesi (öğleden sonra tatil)', '29 Ekim Cumhuriyet Bayramı (tatil)']);
    eq(w.bgh, ['Kızılay Haftası (29 Ekim - 4 Kasım)']);
    assert.equal(hs.find((x) => x.bas === '2027-02-08').donem, 2);
    assert.equal(YP.ogretimHaftasi(), hs.length - 4);
  });
});

describe('spread of the units', () => {
  test('10 outcome lines over 4 weeks give 2, 3, 2, 3 lines; topics repeat their last line', () => {
    const kaz = Array.from({ length: 10 }, (_, i) => `K${i}`).join('\n');
    const d = YP.dagit({ uniteler: [{ ad: 'Birinci', hafta: 4, konular: 'a\nb', kazanim: kaz }] });
    const w = d.haftalar.filter((x) => x.unite);
    eq(w.map((x) => x.kazanim.split('\n').length), [2, 3, 2, 3]);
    eq(w.map((x) => x.kazanim.split('\n')[0]), ['K0', 'K2', 'K5', 'K7']);
    eq(w.map((x) => x.konu), ['a', 'b', 'b', 'b']);
    assert.equal(d.planlanan, 4);
  });
  test('units beyond the teaching weeks stop at the last one and the plan carries the over-run note', () => {
    const T = YP.ogretimHaftasi();
    const S = { ...YP.yeni(), ders: 'Matematik', sinif: '5', uniteler: [{ ad: 'A', hafta: 30 }, { ad: 'B', hafta: 30 }, { ad: 'C', hafta: -3 }] };
    const d = YP.dagit(S);
    assert.equal(d.haftalar.filter((x) => x.unite === 'B').length, T - 30);
    assert.equal(d.planlanan, 60);
    const notlar = YP.build({}, S).filter((b) => b.t === 'note').map((b) => b.x);
    assert.ok(notlar.includes(`Not: Ünitelere 60 hafta ayrıldı, öğretim haftası ${T}. Hafta sayılarını kontrol ediniz.`));
  });
});

describe('plan from the curriculum', () => {
  const T = YP.ogretimHaftasi();
  const un = (h, n = 1) => ({ a: `Ünite ${h}`, h, o: Array.from({ length: n }, (_, i) => ['K.' + i, 'çıktı ' + i]) });
  test('weeks follow the unit hours and add up to the teaching weeks; hours per week from the programme', () => {
    const r = YP.programdan({ un: [un(40), un(40), un(40), un(40), un(20)] });
    assert.equal(r.uniteler.reduce((a, u) => a + u.hafta, 0), T);
    eq([r.saat, r.saatKaynak], [Math.max(1, Math.round(180 / T)), 'program']);
    assert.equal(r.uniteler[0].kazanim, 'K.0 çıktı 0');
  });
  test('without hours the outcome counts weigh; the typed hours stay', () => {
    const r = YP.programdan({ un: [{ a: 'A', o: [['', 'x'], ['', 'y'], ['', 'z']] }, { a: 'B', o: [['', 'w']] }, { a: 'Boş', o: [] }] }, 3);
    eq(r.uniteler.map((u) => u.ad), ['A', 'B']);
    assert.equal(r.uniteler[0].hafta + r.uniteler[1].hafta, T);
    assert.ok(r.uniteler[0].hafta > r.uniteler[1].hafta);
    eq([r.saat, r.saatKaynak, r.uniteler[0].kazanim], [3, 'form', 'x\ny\nz']);
  });
  test('tiny weights still give each unit a week; more units than weeks stay above the teaching weeks', () => {
    const r = YP.programdan({ un: [un(1000), un(0.001), un(0.001)] });
    eq(r.uniteler.slice(1).map((u) => u.hafta), [1, 1]);
    assert.equal(r.uniteler.reduce((a, u) => a + u.hafta, 0), T);
    const cok = YP.programdan({ un: Array.from({ length: T + 5 }, () => un(2)) });
    assert.ok(cok.uniteler.every((u) => u.hafta === 1));
  });
  test('no outcomes, or a calendar without a teaching week, give nothing (no division by zero)', () => {
    assert.equal(YP.programdan({ un: [{ a: 'A', h: 10, o: [] }] }), null);
    const tk = { bas: '2026-11-16', son: '2026-11-20', tatilHafta: [['2026-11-16', 'Ara tatil']] };
    assert.equal(YP.ogretimHaftasi(tk), 0);
    assert.equal(YP.programdan({ un: [un(10)] }, 2, tk), null);
  });
});

describe('annual plan document', () => {
  const S = { ...YP.yeni(), ders: 'Matematik', sinif: '5', uniteler: [{ ad: 'Sayılar', hafta: YP.ogretimHaftasi() }] };
  const P = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', il: 'Bursa', mudur: 'Hüseyin Yıldız', zumre: ['Ali Veli'] };
  test('landscape, title, ten columns, holiday rows, signatures of the subject group, approval', () => {
    const b = YP.build(P, S);
    assert.equal(b[0].t, 'landscape');
    assert.equal(b.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI 5. SINIF MATEMATİK DERSİ ÜNİTELENDİRİLMİŞ YILLIK PLANI');
    const t = b.find((x) => x.t === 'table');
    assert.equal(t.small, true);
    assert.equal(t.head.length, 10);
    const tatil = t.rows.find((r) => r[3].startsWith('1. DÖNEM ARA TATİLİ'));
    eq(tatil.slice(0, 3), ['Kasım', '16.11 - 20.11', '—']);
    assert.equal(t.rows[0][1], '1. Hafta\n14.09 - 18.09');
    assert.ok(!b.some((x) => x.t === 'note' && x.x.startsWith('Not: Ünitelere')));
    assert.match(b.filter((x) => x.t === 'note').at(-1).x, /veri sürümü: \S+$/);
    eq(b.find((x) => x.t === 'sign').names, ['Ayşe Kaya\nMatematik Öğretmeni', 'Ali Veli\nMatematik Öğretmeni']);
    eq([b.at(-1).tarih, b.at(-1).ad], ['…/09/2026', 'Hüseyin Yıldız']);
  });
  test('the grade label prints ". SINIF" only after digits', () => {
    for (const [sinif, bas] of [['7', '7. SINIF'], ['5. sınıf', '5. SINIF'], ['Ortaokul seçmeli', 'ORTAOKUL SEÇMELİ'], ['', '……']]) {
      const h1 = YP.build({}, { ...S, sinif }).find((x) => x.t === 'h1').x;
      assert.ok(h1.startsWith(`2026-2027 EĞİTİM-ÖĞRETİM YILI ${bas} MATEMATİK`), h1);
    }
  });
});

describe('course-plan holidays and sessions', () => {
  const salı = [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }];
  const cases = [
    ['Tuesday 10–24 Nov with every holiday on', { bas: '2026-11-10', bit: '2026-11-24', hafta: salı }, ['2026-11-10', '2026-11-24']],
    ['the same with the mid-term break off', { bas: '2026-11-10', bit: '2026-11-24', hafta: salı, sec: { ara1: false } }, ['2026-11-10', '2026-11-17', '2026-11-24']],
    ['days given as numbers (0 = Sunday)', { bas: '2026-11-01', bit: '2026-11-08', hafta: [{ gun: 0, saat: 1 }] }, ['2026-11-01', '2026-11-08']],
    ['start after end', { bas: '2026-11-24', bit: '2026-11-10', hafta: salı }, []],
    ['an invalid date', { bas: '2026-02-30', bit: '2026-11-10', hafta: salı }, []],
    ['a start year typed half-way (0002)', { bas: '0002-10-05', bit: '2027-05-31', hafta: salı }, []],
    ['a range of 401 days', { bas: '2026-01-01', bit: '2027-02-05', hafta: salı }, []],
  ];
  for (const [ad, girdi, beklenen] of cases) {
    test(ad, () => eq(TALAX.seanslar(girdi).map((s) => s.tarih), beklenen));
  }
  test('the half day of 28 October ends its time text with "yarım gün"', () => {
    const l = TALAX.seanslar({ bas: '2026-10-01', bit: '2026-10-31', hafta: [{ gun: 'Çarşamba', saat: 2, baslangic: '15:00', bitis: '16:20' }] });
    const y = l.filter((s) => s.yarim);
    eq(y.map((s) => [s.tarih, s.saat]), [['2026-10-28', '15:00–16:20 · yarım gün']]);
    assert.equal(y[0].yarimAd, 'Arefe (yarım gün)');
    assert.equal(TALAX.saatYazi({ yarim: true }), 'yarım gün');
  });
  test('breaks take their weekends; 8 March is excluded, not a half day', () => {
    const d = TALAX.tatilDurum({});
    for (const g of ['2026-11-14', '2026-11-15', '2026-11-21', '2026-11-22', '2027-03-08', '2027-03-14', '2026-10-29']) assert.ok(d.haric[g], g);
    assert.equal(d.yarim['2027-03-08'], undefined);
    eq(Object.keys(d.yarim).sort(), ['2026-10-28', '2027-05-15']);
    eq(Object.keys(TALAX.tatilDurum({ ara1: false, ara2: false, yariyil: false, resmi: false, arefe: false }).haric), []);
  });
  test('clock times of 40-minute lessons', () => {
    assert.equal(TALAX.bitisHesap('23:30', 2), '00:50');
    assert.equal(TALAX.bitisHesap('15:00', 1.5), '16:00');
    assert.equal(TALAX.bitisHesap('25:00', 1), '');
    eq(TALAX.varsayilanAralik('Cumartesi', 2), { baslangic: '10:00', bitis: '11:20' });
    eq(TALAX.varsayilanAralik(2, 1), { baslangic: '15:00', bitis: '15:40' });
    assert.equal(TALAX.saatEksik([{ gun: 'Salı', saat: 2, baslangic: '15:00' }]), true);
    assert.equal(TALAX.haftalikSaat([{ gun: 'Salı', saat: 2 }, { gun: 'Cuma', saat: '3' }, null]), 5);
  });
});

describe('topics and outcomes on sessions', () => {
  const seans = (n) => Array.from({ length: n }, (_, i) => ({ tarih: TALAX.addDays('2026-10-05', 7 * i), konu: '' }));
  const cikti = (n) => Array.from({ length: n }, (_, i) => ({ kod: `K${i}`, metin: `m${i}`, unite: 'U' }));
  test('10 sessions and 3 outcomes: 4, 3 and 3 sessions, the later ones as practice', () => {
    const l = TALAX.yerlestir(cikti(3), seans(10));
    eq(['K0', 'K1', 'K2'].map((k) => l.filter((s) => s.kod === k).length), [4, 3, 3]);
    eq([l[0].konu, l[1].konu], ['K0 m0', 'Pekiştirme: K0 m0']);
  });
  test('3 sessions and 10 outcomes: 4, 4 and 2 outcomes per session', () => {
    const l = TALAX.yerlestir(cikti(10), seans(3));
    eq(l.map((s) => s.konu.split(' / ').length), [4, 4, 2]);
    assert.equal(l[2].kod, 'K8, K9');
  });
  test('a session left without outcomes repeats the last one; overrides win; no outcomes say so', () => {
    const l = TALAX.yerlestir(cikti(5), seans(4), { '2026-10-05': 'Tanışma' });
    eq(l.map((s) => s.konu), ['Tanışma', 'K2 m2 / K3 m3', 'K4 m4', 'K4 m4']);
    eq(TALAX.yerlestir([], [{ konu: 'Kendi' }, { konu: '' }]).map((s) => s.konu), ['Kendi', 'Kazanım girilmedi']);
    eq(TALAX.yerlestir(cikti(2), []), []);
  });
  test('topics cycle the suggestions unless a date has its own', () => {
    const l = TALAX.konuDoldur(seans(3), { '2026-10-12': 'Kendi konum' }, ['a', 'b']);
    eq(l.map((s) => s.konu), ['a', 'Kendi konum', 'a']);
  });
  test('outcome lookup by course and grade', () => {
    const liste = [
      { d: 'Matematik Dersi', s: '5', un: [{ a: 'U1', o: [['M.5.1', 'Sayılar'], ['', '']] }] },
      { d: 'İYEP Türkçe Yetiştirme Programı', s: '3', un: [{ a: 'U', o: [['T.1', 'Okuma']] }] },
    ];
    const c = loadPage('tala/index.html');
    c.TYMMK = { liste };
    eq(c.TALAX.programCiktilar('matematik dersi', '5/A'), [{ kod: 'M.5.1', metin: 'Sayılar', unite: 'U1' }]);
    assert.equal(c.TALAX.programCiktilar('Mat', '7').length, 1, 'either name containing the other');
    assert.equal(c.TALAX.programCiktilar('Hayat Bilgisi', '3')[0].kod, 'T.1', 'the grade\'s İYEP programme');
    eq(c.TALAX.programCiktilar('Hayat Bilgisi', '4'), []);
  });
  test('fixed lists', () => {
    eq([TALAX.ALANLAR.length, TALAX.KULUPLER.length, TALAX.BELIRLI.length], [41, 31, 20]);
    assert.equal(TALAX.ALANLAR.at(-1), 'Diğer (aşağıya yazınız)');
    assert.equal(TALAX.KULUPLER.at(-1), 'Diğer (yazınız)');
  });
});
