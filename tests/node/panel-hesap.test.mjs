// Calculations of the panel screens: duty distribution, hand-in statistics, safety validity ends,
// the deadline list under the person view, the school year and day counts.
// A zone with a daylight-saving change, so a count across it shows a wrong rounding.
process.env.TZ = 'Europe/Berlin';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';
import { makeStorage } from '../lib/vm-load.mjs';

const ctx = loadPage('vemo/index.html', { storage: makeStorage() });
ctx.msg = () => {};
const PH = ctx.PH;
const json = (x) => JSON.parse(JSON.stringify(x));

test('duty distribution: fewest duties first, ties to the earlier teacher, barred days and too few teachers', () => {
  const cases = [
    ['three teachers, two places, two days', ['A', 'B', 'C'], ['P1', 'P2'], ['Pzt', 'Sal'], {},
      { 'Pzt|P1': 'A', 'Pzt|P2': 'B', 'Sal|P1': 'C', 'Sal|P2': 'A' }],
    ['a teacher barred every day is never placed', ['A', 'B', 'C'], ['P1'], ['Pzt', 'Sal', 'Çar'], { A: ['Pzt', 'Sal', 'Çar'] },
      { 'Pzt|P1': 'B', 'Sal|P1': 'C', 'Çar|P1': 'B' }],
    ['too few teachers leave the last places empty', ['A', 'B'], ['P1', 'P2', 'P3'], ['Pzt'], { B: ['Pzt'] },
      { 'Pzt|P1': 'A' }],
    ['no teachers', [], ['P1'], ['Pzt'], {}, {}],
  ];
  for (const [ad, ogr, yer, gun, kisit, bek] of cases) {
    assert.deepEqual(json(PH.dagit(ogr, yer, gun, kisit)), bek, ad);
  }
});

test('hand-in matrix: totals, percentage, missing list and reminder text; left-out teachers do not count', () => {
  const bos = PH.matris([], ['Yıllık plan'], {}, {});
  assert.deepEqual([bos.toplam, bos.ok, bos.yuzde, bos.eksik.length], [0, 0, 0, 0]);
  const m = PH.matris(['Ali', 'Ayşe', 'Can'], ['Plan', 'Dosya', 'Rapor'],
    { 'Ali|Plan': 'ok', 'Ali|Dosya': 'ok', 'Ali|Rapor': 'ok', 'Ayşe|Plan': 'ok', 'Ayşe|Dosya': 'no', 'Can|Plan': 'ok' }, { Can: 1 });
  assert.deepEqual([m.toplam, m.ok, m.yuzde], [6, 4, 67]);
  assert.deepEqual(json(m.eksik), [{ ad: 'Ayşe', evrak: 'Dosya, Rapor' }]);
  assert.equal(PH.hatirlatma(m.eksik), 'Sayın Ayşe, teslim edilmesi beklenen evrak: Dosya, Rapor.');
  assert.deepEqual(['', 'ok', 'no'].map(PH.sonrakiDurum), ['ok', 'no', '']);
});

test('safety validity: years keep month and day, three months roll over, drills from the latest date', () => {
  for (const [son, bek] of [['2026-11-30', '2027-03-02'], ['2026-10-15', '2027-01-15'], ['2026-05-31', '2026-08-31']]) {
    assert.equal(PH.ayEkle(son, 3), bek, son);
  }
  assert.equal(PH.yilEkle('2024-02-29', 6), '2030-03-01');
  const bugun = new Date(2027, 0, 1, 12);
  const l = PH.isgSatirlar({ isg: { risk: '2020-01-01', acil: '2026-03-01', egitim: '', kurulSon: '2026-11-30' },
    tatbikat: [{ tarih: '2026-02-01' }, { tarih: '2026-10-10' }, { tarih: 'bozuk' }] }, bugun);
  assert.deepEqual(json(l.map((r) => [r.k, r.bitis, r.durum])), [
    ['risk', '2026-01-01', 'gecti'], ['acil', '2032-03-01', 'ok'], ['egitim', '', 'yok'],
    ['kurulSon', '2027-03-02', 'ok'], ['tatbikat', '2027-10-10', 'ok']]);
  assert.equal(l[3].kalan, 60);
  assert.ok(l[4].salt);
});

test('deadline list for a person holding only "sinav": exams, own tasks, calendar rows of "sinav" and "*"', () => {
  const MD = {
    TAKVIM: [['t1', 'Sınav haftası', '2026-11-02', '', 'sinav', 'v', 'takvim'], ['t2', 'Ara tatil', '2026-11-09', '', 'tatil', 'v', 'takvim'],
      ['t3', 'Veli toplantısı', '2026-10-01', '', 'veli', 'u', 'takvim']],
    BGH: [], KAYNAK: { takvim: 'MEB' }, TAKVIM_ESLE: json(ctx.MD.TAKVIM_ESLE)
  };
  const D = {
    ben: 'm1', myler: [{ id: 'm1', ad: 'Ece', alanlar: ['sinav'] }, { id: 'm2', ad: 'Oya', alanlar: ['evrak'] }],
    tk: {}, hide: {}, ozel: [{ ad: 'Okul şenliği', bas: '2026-12-01', alan: 'ozel' }], bgh: {},
    gelen: [{ konu: 'Yazı', son: '2026-10-05', durum: 'Bekliyor' }], sinav: [{ ad: 'Matematik', tarih: '2026-10-20' }],
    gezi: [{ yer: 'Müze', tarih: '2026-10-10' }], proje: [{ ad: 'Proje', son: '2026-10-11', durum: 'Sürüyor' }],
    isg: { risk: '2026-01-01' }, tatbikat: [], dis: [{ ogr: 'X', savunma: '2026-10-12', asama: 'Açık' }],
    gorev: [{ alan: 'sinav', ad: 'Sınav takvimi', son: '2026-10-03', kim: '' }, { alan: 'sinav', ad: 'Başkasının', son: '2026-10-04', kim: 'm2' },
      { alan: 'evrak', ad: 'Bana verilen', son: '2026-10-06', kim: 'm1' }, { alan: 'sinav', ad: 'Bitti', son: '2026-10-07', done: true }]
  };
  assert.deepEqual(json(PH.sonTarihler(D, MD).map((r) => r.metin)),
    ['Görev: Sınav takvimi', 'Görev: Bana verilen', 'Sınav: Matematik', 'Sınav haftası', 'Ara tatil', 'Okul şenliği']);
  // A removed person acts as everybody.
  const hepsi = PH.sonTarihler({ ...D, ben: 'm9' }, MD).map((r) => r.metin);
  for (const m of ['Süreli yazı: Yazı', 'Gezi: Müze', 'Proje: Proje', 'Savunma son günü: X', 'Veli toplantısı', 'Görev: Başkasının']) {
    assert.ok(hepsi.includes(m), m);
  }
});

test('school year from September, day counts across a daylight-saving change, missing dates 9999', () => {
  assert.equal(PH.egitimYili(new Date(2026, 8, 1)), '2026-2027');
  assert.equal(PH.egitimYili(new Date(2027, 7, 31)), '2026-2027');
  assert.equal(PH.egitimYili(new Date(2026, 7, 31, 23)), '2025-2026');
  const cases = [
    [new Date(2026, 2, 28, 23, 30), '2026-03-30', 2],
    [new Date(2026, 9, 24, 0, 5), '2026-10-26', 2],
    [new Date(2026, 9, 26, 23, 59), '2026-10-24', -2],
    [new Date(2026, 9, 26, 10), '2026-10-26', 0],
    [new Date(2026, 9, 26, 10), '', 9999],
    [new Date(2026, 9, 26, 10), '2026-02-30', 9999],
  ];
  for (const [bugun, tarih, bek] of cases) assert.equal(PH.gunKaldi(tarih, bugun), bek, `${bugun} → ${tarih}`);
  assert.deepEqual([-3, 0, 4].map(PH.kalanMetni), ['3 gün geçti', 'bugün', '4 gün']);
});

test('search feed: registered sections in menu order, then the header actions; Turkish letters folded', () => {
  const feed = ctx.panelAramaDizini();
  const bul = (q) => json(ctx.GS.ara(feed, q).map((o) => o.t));
  assert.deepEqual(bul('genel'), ['Gösterge paneli', 'Tüm Evraklar', 'Hatırlatıcılar', 'Görevler', 'Müdür yardımcıları', 'Yıllık takvim', 'Okul profili', 'Kontrol listeleri']);
  assert.deepEqual(bul('ISG'), ['İSG ve sivil savunma']);
  assert.deepEqual(bul('yillik TAKV'), ['Yıllık takvim']);
  // Titles that begin with the first word come first.
  assert.deepEqual(bul('g').slice(0, 5), ['Gösterge paneli', 'Görevler', 'Gelen evrak / süreli yazı', 'Geri yükle', 'Gizlilik politikası']);
  assert.equal(bul('g')[5], 'Tüm Evraklar', 'then the feed order');
  assert.deepEqual(json(feed.slice(-4).map((o) => [o.g, o.t])), [['Bölümler / modüller', 'Yedekle'], ['Bölümler / modüller', 'Geri yükle'],
    ['Bölümler / modüller', 'Hesap ve eşitleme'], ['Bölümler / modüller', 'Gizlilik politikası']]);
  assert.ok(!feed.some((o) => o.k === 'uret'), 'a section without a view is left out');
});
