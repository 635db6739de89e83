// Make-up exam core: reading rows, building exams, rooms, proctors, commissions, the scheduler
// and manual moves (judged by the independent checker), validation, last year's program, the
// approval chart, the e-Okul order and the R012 report reader.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { SS_DOSYALAR } from '../../tools/ss-yukle.mjs';
import { sorumlulukDenetle } from '../lib/sorumluluk-denetci.mjs';

const { SSC } = loadScripts(SS_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));
const satir = (okulNo, ders, dersSinif, ek = {}) => ({ okulNo, ad: 'Ad ' + okulNo, sinif: '11/A', alan: '', ders, dersSinif, sorun: '', ...ek });
const ogrenciler = (n, bas = 1) => Array.from({ length: n }, (_, i) => String(bas + i));
const sinav = (id, ders, st, ek = {}) => ({ id, ders, levels: ['9'], alan: '', st, birlesik: false, brans: ders, tur: 'Yazılı', aciklama: '', ...ek });
const ogretmen = (ad, brans, ek = {}) => ({ ad, brans, gunler: [], saatler: {}, mesgul: [], ...ek });

function ornekDurum() {
  const rows = SSC.realRows(150, 5);
  SSC.checkRows(rows);
  return {
    rows, exams: SSC.buildExams(rows, { mergeLimit: 0 }), teachers: SSC.realTeachersAvail(110, 3), rooms: SSC.sampleRooms(10),
    settings: { ...duz(SSC.sampleSettings(5)), times: ['08:00', '09:00', '10:00', '11:00', '12:00'], maxGunluk: 3, maxGorev: 4 },
    pairs: {}, plan: null, puan: {},
  };
}

test('sheets: header row and column mapping, names and sections joined, the row check', () => {
  assert.equal(SSC.norm('I\u0307NKILAP Tarihi'), 'inkilap tarihi');
  const a = [['Okulumuz'], ['Öğr. No', 'Adı', 'Soyadı', 'Sınıfı', 'Şubesi', 'Alanı', 'Dersin Adı', 'Dersin Sınıfı']];
  a.push(['12', 'Ali', 'Kaya', '11', 'B', 'Bilişim', 'Matematik', '9. Sınıf'], ['13', 'Can', '', '11/B', 'B', '', ' ', '10'],
    ['14', '', '', '10', '', '', 'Fizik', 'yok'], ['12', 'Ali', 'Kaya', '11', 'B', 'Bilişim', 'MATEMATİK', '9']);
  const h = SSC.findHeaderRow(a);
  assert.equal(h, 1);
  const m = duz(SSC.autoMap(a[h]));
  assert.deepEqual(m, { okulNo: 0, ad: 1, soyad: 2, sinif: 3, sube: 4, alan: 5, ders: 6, dersSinif: 7 });
  const rows = SSC.rowsFromAoa(a, h, m);
  assert.deepEqual(duz(rows.map((r) => [r.okulNo, r.ad, r.sinif, r.ders, r.dersSinif])),
    [['12', 'Ali Kaya', '11/B', 'Matematik', '9'], ['14', '', '10', 'Fizik', ''], ['12', 'Ali Kaya', '11/B', 'MATEMATİK', '9']]);
  assert.equal(SSC.checkRows(rows), 2);
  assert.deepEqual(duz(rows.map((r) => r.sorun)), ['', 'Ad boş, Dersin sınıf düzeyi yok', 'Aynı satır iki kez var']);
  // The page's own sample sheet reads back into the same rows.
  const ornek = SSC.realRows(20, 5);
  const aoa = SSC.sampleAoa(ornek);
  const hh = SSC.findHeaderRow(aoa);
  assert.equal(hh, 3);
  assert.deepEqual(duz(SSC.rowsFromAoa(aoa, hh, SSC.autoMap(aoa[hh]))), duz(ornek));
  // No header: row 0.
  assert.equal(SSC.findHeaderRow([['a', 'b'], ['c']]), 0);
});

test('building exams: merging limit, order, ids, branch and type guesses', () => {
  const rows = [
    ...ogrenciler(15, 100).map((no) => satir(no, 'Matematik', '10')),
    ...ogrenciler(12, 200).map((no) => satir(no, 'matematik', '9')),
    ...ogrenciler(5, 300).map((no) => satir(no, 'Matematik', '11')),
    satir('1', 'Temel Elektrik Atölyesi', '9', { alan: 'Elektrik' }), satir('1', 'Temel Elektrik Atölyesi', '9'),
    satir('2', 'İnkılap Tarihi', '12'),
  ];
  const m = SSC.buildExams(rows, { mergeLimit: 30 });
  assert.deepEqual(duz(m.map((s) => [s.id, s.ders, s.levels, s.st.length, s.birlesik, s.brans, s.tur])), [
    ['S1', 'İnkılap Tarihi', ['12'], 1, false, 'Tarih', 'Yazılı'],
    ['S2', 'matematik', ['9', '10'], 27, true, 'Matematik', 'Yazılı'],
    ['S3', 'Matematik', ['11'], 5, false, 'Matematik', 'Yazılı'],
    ['S4', 'Temel Elektrik Atölyesi', ['9'], 1, false, 'Elektrik', 'Uygulamalı'],
  ]);
  assert.equal(SSC.buildExams(rows, { mergeLimit: 0 }).length, 5);
  assert.equal(SSC.buildExams(rows).length, 4);
  const tahmin = [['Türk Dili ve Edebiyatı', '', 'Türk Dili ve Edebiyatı'], ['T.C. İnkılap Tarihi ve Atatürkçülük', '', 'Tarih'],
    ['Seçmeli Sağlık Bilgisi', '', 'Sağlık Bilgisi'], ['Programlama Temelleri', 'Bilişim', 'Bilişim'], ['Programlama', '', 'Alan']];
  for (const [d, a, b] of tahmin) assert.equal(SSC.guessBrans(d, a), b, d);
  for (const d of ['Mesleki Gelişim', 'Kimya Laboratuvarı', 'Bilişim Atölyesi', 'Beceri Eğitimi']) assert.ok(SSC.isPractical(d), d);
  assert.ok(!SSC.isPractical('Matematik'));
});

test('rooms and proctors', () => {
  const oda = (ad, kapasite, atolye = false) => ({ ad, kapasite, atolye });
  const yazili = sinav('S1', 'Matematik', ogrenciler(40));
  const pratik = sinav('S2', 'Atölye', ogrenciler(10), { tur: 'Uygulamalı' });
  const tablo = [
    [yazili, [oda('A', 30), oda('B', 30), oda('C', 80)], [], ['C']],
    [yazili, [oda('A', 30), oda('B', 25)], [], ['A', 'B']],
    [yazili, [oda('A', 30), oda('B', 25), oda('C', 80)], ['C'], ['A', 'B']],
    [yazili, [oda('A', 30)], [], null],
    [yazili, [oda('A', 30), oda('W', 20, true)], [], ['A', 'W']],
    [pratik, [oda('A', 30), oda('B', 30)], [], null],
    [pratik, [oda('A', 30), oda('W', 20, true), oda('V', 12, true)], [], ['V']],
    [pratik, [oda('A', 30), oda('W', 20, true)], ['W'], null],
  ];
  for (const [s, odalar, dolu, beklenen] of tablo) assert.deepEqual(duz(SSC.pickRooms(s, odalar, dolu)), beklenen, `${s.id} ${odalar.map((o) => o.ad)} - ${dolu}`);

  const okul = SSC.baglam({ settings: { gozcuMod: 'okul', gozetmenKisi: 35, gozetmenMin: 1 } });
  const yon = SSC.baglam({ settings: { gozcuMod: 'yonetmelik', gozcuEsik: 30 } });
  const sayilar = [[okul, 71, 1, 3], [okul, 10, 1, 1], [okul, 10, 3, 3], [yon, 25, 1, 0], [yon, 25, 2, 2], [yon, 31, 1, 1],
    [SSC.baglam({ settings: { gozetmenKisi: 0, gozetmenMin: 0 } }), 36, 1, 2]];
  for (const [b, n, r, beklenen] of sayilar) assert.equal(SSC.needProctors({ st: ogrenciler(n) }, r, b), beklenen, `${b.ayar.gozcuMod} ${n}/${r}`);
});

test('teachers: availability, commission of the branch, last year’s pairs, proctors', () => {
  const b = SSC.baglam({ settings: { days: ['2027-02-01'], times: ['09:00'], zil: ['08:00', '08:50', '09:40'] } });
  const [ses] = SSC.sessionsFrom(b.ayar);
  assert.deepEqual(duz(ses), { gun: '2027-02-01', saat: '09:00', id: '2027-02-01 09:00', gunAdi: 'Pazartesi' });
  const bs = SSC.slotta(b, ses);
  const tablo = [
    [ogretmen('A', 'x'), ''],
    [ogretmen('A', 'x', { gunler: ['Salı'] }), 'o gün okulda değil'],
    [ogretmen('A', 'x', { saatler: { Pazartesi: [2] } }), 'o saatte dersi var (2. ders)'],
    [ogretmen('A', 'x', { saatler: { Pazartesi: [3] } }), ''],
    [ogretmen('A', 'x', { mesgul: ['2027-02-01 09:00'] }), 'müsait değil olarak işaretli'],
  ];
  for (const [t, r] of tablo) assert.equal(SSC.musait(t, ses, b), r, JSON.stringify(t));

  const s = sinav('S1', 'Fizik', ogrenciler(5), { levels: ['10'] });
  const kadro = [ogretmen('Fiz Bir', 'Fizik'), ogretmen('Fiz İki', 'Fizik'), ogretmen('Fiz Üç', 'fizik'), ogretmen('Kim Bir', 'Kimya'),
    ogretmen('Mat Bir', 'Matematik', { gunler: ['Pazartesi'] })];
  // Mat Bir's days are known: the others carry 3 points more.
  let r = SSC.pickTeachers(s, kadro, [], {}, 1, null, bs);
  assert.deepEqual(duz(r), { komisyon: ['Fiz Bir', 'Fiz İki'], gozcu: ['Mat Bir'], tekAlan: false });
  r = SSC.pickTeachers(s, kadro, ['fiz bir'], { 'fiz iki': 3 }, 2, null, bs);
  assert.deepEqual(duz(r), { komisyon: ['Fiz Üç', 'Fiz İki'], gozcu: ['Mat Bir', 'Kim Bir'], tekAlan: false });
  // Last year's members are preferred, the grade-specific entry before the course-wide one.
  const cift = SSC.slotta(SSC.baglam({ settings: b.ayar, pairs: { 'fizik|10': ['Fiz Üç', 'Kim Bir'], fizik: ['Fiz İki'] } }), ses);
  assert.deepEqual(duz(SSC.pickTeachers(s, kadro, [], {}, 0, null, cift).komisyon), ['Fiz Üç', 'Fiz Bir']);
  // One branch teacher: a second member of any branch, and tekAlan.
  r = SSC.pickTeachers(s, kadro, ['fiz iki', 'fiz uc'], {}, 1, null, bs);
  assert.deepEqual(duz(r), { komisyon: ['Fiz Bir', 'Mat Bir'], gozcu: ['Kim Bir'], tekAlan: true });
  assert.equal(SSC.pickTeachers(s, kadro, ['fiz bir', 'fiz iki', 'fiz uc'], {}, 0, null, bs), null);
  assert.equal(SSC.pickTeachers(s, kadro, [], {}, 4, null, bs), null);
  // The duty limit of the context.
  const sinirli = SSC.slotta(SSC.baglam({ settings: { ...b.ayar, maxGorev: 1 } }), ses);
  assert.deepEqual(duz(SSC.pickTeachers(s, kadro, [], { 'fiz bir': 1 }, 0, null, sinirli).komisyon), ['Fiz İki', 'Fiz Üç']);
  assert.equal(SSC.neden(s, kadro, ses, ['fiz bir'], b), 'Fizik branşında 3 öğretmen; bu oturumda okulda ve dersi olmayan 3, başka görevi olmayan 2');
});

test('schedule: the sample is placed completely, the checker finds nothing, results repeat in any call order', () => {
  const d = ornekDurum();
  const alt = SSC.lowerBound(d);
  const r = SSC.schedule(d, { tries: 60 });
  assert.deepEqual(duz(r.unplaced), []);
  assert.deepEqual(sorumlulukDenetle(d, r.plan), []);
  d.plan = r.plan;
  assert.ok(SSC.lastSession(d) >= alt);
  assert.deepEqual(duz(SSC.validate(d)), []);
  // No state is kept between calls: other work in between changes nothing.
  const baska = ornekDurum();
  baska.settings.maxGorev = 1;
  baska.pairs = { matematik: ['Matematik Öğr. 1 (örnek)'] };
  SSC.schedule(baska, { tries: 2 });
  SSC.validate(baska);
  const tekrar = SSC.schedule({ ...d, plan: null }, { tries: 60 });
  assert.deepEqual(duz(tekrar), duz(r));
});

test('schedule: limits, unavailable slots and the reasons of what stays out', () => {
  const settings = { days: ['2027-02-01', '2027-02-02'], times: ['09:00', '10:00'], maxGunluk: 1, maxGorev: 2 };
  const kadro = [ogretmen('Mat A', 'Matematik', { mesgul: ['2027-02-01 09:00'] }), ogretmen('Mat B', 'Matematik'),
    ogretmen('Fiz A', 'Fizik'), ogretmen('Fiz B', 'Fizik'), ogretmen('Kim A', 'Kimya')];
  const d = {
    exams: [sinav('S1', 'Matematik', ['1', '2']), sinav('S2', 'Fizik', ['2', '3']), sinav('S3', 'Kimya', ['3']),
      sinav('S4', 'Atölye', ['9'], { tur: 'Uygulamalı', brans: 'Fizik' })],
    teachers: kadro, rooms: [{ ad: 'D1', kapasite: 30, atolye: false }, { ad: 'D2', kapasite: 30, atolye: false }],
    settings, pairs: {},
  };
  const r = SSC.schedule(d, { tries: 10 });
  assert.deepEqual(duz(r.unplaced), [{ id: 'S4', neden: 'Boş atölye/salon yok' }]);
  assert.deepEqual(sorumlulukDenetle(d, r.plan), []);
  assert.notEqual(r.plan.S1.ses, 0, 'Mat A is marked unavailable at 2027-02-01 09:00');
  const gun = (id) => settings.days[Math.floor(r.plan[id].ses / 2)];
  assert.notEqual(gun('S1'), gun('S2'));
  assert.deepEqual(duz(SSC.validate({ ...d, plan: r.plan })), [{ id: 'S4', m: 'Programa yerleşmedi' }]);
  // No second teacher for a commission anywhere: the explanation with the proctor hint.
  const az = SSC.schedule({ ...d, exams: [sinav('S1', 'Biyoloji', ['1'])], teachers: [ogretmen('Bio', 'Biyoloji')] }, { tries: 1 });
  assert.equal(az.unplaced[0].neden, 'Biyoloji branşında 1 öğretmen; bu oturumda okulda ve dersi olmayan 1, başka görevi olmayan 1 (ya da gözetmen yetmiyor)');
  assert.equal(SSC.lowerBound({ exams: [sinav('A', 'a', ['1', '2']), sinav('B', 'b', ['2', '3']), sinav('C', 'c', ['1', '3']), sinav('D', 'd', ['1'])] }), 3);
});

test('manual moves are kept; validation reports what they break, the daily limit and workshops included', () => {
  const d = ornekDurum();
  d.plan = SSC.schedule(d, { tries: 5 }).plan;
  // Two exams that share a student.
  const ogr = new Map();
  let ikili = null;
  for (const s of d.exams) for (const no of s.st) {
    if (ogr.has(no) && !ikili) ikili = [ogr.get(no), s, no];
    ogr.set(no, s);
  }
  const [a, b, no] = ikili;
  const sorun = SSC.moveExam(d, b.id, d.plan[a.id].ses);
  assert.equal(d.plan[b.id].ses, d.plan[a.id].ses);
  assert.ok(sorun.some((p) => p.m === `Öğrenci ${no} aynı oturumda ${a.ders} sınavında da var`), JSON.stringify(sorun));
  const bulgu = sorumlulukDenetle(d, d.plan, { gorevSiniri: 99 });
  assert.ok(bulgu.some((f) => f.kural === 'öğrenci çakışması'));
  // Only the moved exam and those sharing its slot are affected.
  const ayniSlot = new Set(d.exams.filter((s) => d.plan[s.id] && d.plan[s.id].ses === d.plan[b.id].ses).map((s) => s.id));
  assert.ok(bulgu.every((f) => ayniSlot.has(f.id) || f.kural === 'günlük sınır'), JSON.stringify(bulgu));
  // Teachers and rooms of the move never clash with the other exams of its slot.
  assert.ok(!bulgu.some((f) => ['iki görev', 'salon çakışması', 'gün', 'ders', 'müsait değil'].includes(f.kural)), JSON.stringify(bulgu));
  SSC.moveExam(d, b.id, -1);
  assert.equal(d.plan[b.id], undefined);

  // Daily limit and a practical exam typed in afterwards.
  const k = {
    exams: [sinav('S1', 'Fizik', ['1']), sinav('S2', 'Kimya', ['1']), sinav('S3', 'Atölye', ['2'], { brans: 'Fizik' })],
    teachers: [ogretmen('F1', 'Fizik'), ogretmen('F2', 'Fizik'), ogretmen('K1', 'Kimya'), ogretmen('K2', 'Kimya'), ogretmen('G', 'Tarih'), ogretmen('H', 'Tarih')],
    rooms: [{ ad: 'D1', kapasite: 30 }, { ad: 'D2', kapasite: 30 }],
    settings: { days: ['2027-02-01'], times: ['09:00', '10:00'], maxGunluk: 1 }, pairs: {}, plan: {},
  };
  SSC.moveExam(k, 'S1', 0);
  const iki = SSC.moveExam(k, 'S2', 1);
  assert.deepEqual(duz(iki.map((p) => p.m)), ['Öğrenci 1 aynı gün 2 sınavda (günlük sınır 1)']);
  SSC.moveExam(k, 'S3', 1);
  k.exams[2].tur = 'Uygulamalı';
  const v = duz(SSC.validate(k)).filter((p) => p.id === 'S3');
  assert.deepEqual(v.map((p) => p.m), [`${k.plan.S3.salonlar[0]} atölye değil; uygulamalı sınav atölyede yapılır`]);
  assert.ok(sorumlulukDenetle(k, k.plan).some((f) => f.kural === 'atölye'));
});

test('last year’s program: teachers, pairs, practical types and branches', () => {
  assert.deepEqual(duz(SSC.adlar('Ali Kaya - Ayşe Su/Can Er,\n  Ece   Tan ')), ['Ali Kaya', 'Ayşe Su', 'Can Er', 'Ece Tan']);
  const r = SSC.oncekiAl([
    ['2025/2026 ... SORUMLULUK SINAV PROGRAMI'],
    ['', 'SIRA NO', 'SINAV TARİHİ', 'DERSİN ADI', 'SINIFI', 'BRANŞI / ALANI', 'SINAV ŞEKLİ', 'KOMİSYON ÜYELERİ', 'GÖZETMENLER'],
    ['', 1, '', 'MATEMATİK', '9, 10', 'MATEMATİK', 'YAZILI', 'Ali Kaya-Ayşe Su', 'Can Er'],
    ['', 2, '', 'Matematik', 11, 'Matematik', 'YAZILI', 'Ayşe Su - Veli Ak', ''],
    ['', 3, '', 'Temel  Elektrik Atölyesi', 9, 'ELEKTRİK', 'UYGULAMA + YAZILI', '', 'ali kaya'],
  ]);
  assert.deepEqual(duz(r.teachers.map((t) => [t.ad, t.brans])), [['Ali Kaya', 'MATEMATİK'], ['Ayşe Su', 'MATEMATİK'], ['Can Er', ''], ['Veli Ak', 'Matematik']]);
  assert.deepEqual(duz(r.pairs), { 'matematik|9,10': ['Ali Kaya', 'Ayşe Su'], matematik: ['Ali Kaya', 'Ayşe Su'], 'matematik|11': ['Ayşe Su', 'Veli Ak'] });
  assert.deepEqual(duz(r.tur), { 'temel elektrik atolyesi': 'Uygulamalı' });
  assert.deepEqual(duz(r.brans), { matematik: 'Matematik', 'temel elektrik atolyesi': 'ELEKTRİK' });
  assert.equal(SSC.oncekiAl([['Ders', 'Öğretmen'], ['Matematik', 'Ali']]), null);
});

test('approval chart and e-Okul order', () => {
  const d = {
    exams: [sinav('S1', 'Fizik', ['5', '3'], { levels: ['10'] }), sinav('S2', 'Kimya', ['3'], { levels: ['9', '10'], aciklama: 'Not' }),
      sinav('S3', 'ingilizce', ['4'], { levels: ['9'] }), sinav('S4', 'Tarih', ['3'])],
    settings: { days: ['2027-02-01', '2027-02-02'], times: ['09:00', '13:30'], ogretimYili: '2026/2027', donem: 'şubat', onaySol: 'Ali Kaya', onaySag: 'Can Er', gecme: 45 },
    plan: {
      S1: { ses: 2, salonlar: ['D1'], komisyon: ['A', 'B'], gozcu: ['C'] },
      S2: { ses: 0, salonlar: ['D1'], komisyon: ['A', 'B'], gozcu: [] },
      S3: { ses: 0, salonlar: ['D2'], komisyon: ['C', 'D'], gozcu: ['E', 'F'] },
    },
    rows: [satir('5', 'Fizik', '10', { sinif: '11/B' }), satir('3', 'Fizik', '10', { sinif: '10/A' }), satir('3', 'Kimya', '10', { sinif: '10/A' }),
      satir('4', 'İngilizce', '9', { sinif: '9/C' }), satir('3', 'Tarih', '9', { sinif: '10/A' })],
    puan: { 'S1|5': '49', 'S1|3': 'G', 'S2|3': '44' },
  };
  assert.equal(SSC.onayBaslik(d), '2026/2027 EĞİTİM - ÖĞRETİM YILI ŞUBAT DÖNEMİ SORUMLULUK SINAV PROGRAMI');
  assert.deepEqual(duz(SSC.onayRows(d).map((r) => [r.sira, r.ders, r.sinif, r.sekli, r.komisyon, r.gozcu, r.sayi])), [
    [1, 'İNGİLİZCE', '9', 'YAZILI', 'C-D', 'E-F', 1], [2, 'KİMYA', '9, 10', 'YAZILI', 'A-B', '', 1], [3, 'FİZİK', '10', 'YAZILI', 'A-B', 'C', 2],
  ]);
  const aoa = duz(SSC.onayAoa(d));
  assert.deepEqual(aoa[0], ['', SSC.onayBaslik(d)]);
  assert.deepEqual(aoa[1], ['', ...SSC.ONAY_COLS]);
  assert.equal(SSC.ONAY_WCH.length, 13);
  assert.deepEqual(aoa[2].slice(0, 6), ['', 1, { t: 'n', v: 46419, z: 'dddd, mmmm dd, yyyy' }, { t: 'n', v: 0.375, z: 'h:mm' }, 'İNGİLİZCE', 9]);
  assert.deepEqual(aoa[4].slice(2, 4), [{ t: 'n', v: 46420, z: 'dddd, mmmm dd, yyyy' }, { t: 'n', v: 0.375, z: 'h:mm' }]);
  assert.equal(aoa[3][5], '9, 10');
  assert.deepEqual(aoa[5], []);
  assert.deepEqual([aoa[6][6], aoa[6][9], aoa[7][6], aoa[7][9]], ['Ali Kaya', 'Can Er', 'Müdür Yardımcısı', 'Okul Müdürü']);
  d.settings.onaySolUnvan = 'Dorak';
  assert.equal(duz(SSC.onayAoa(d)).at(-1)[6], 'Dorak', 'a stored title stays');

  assert.deepEqual(duz(SSC.eokulList(d).map((r) => [r.sinif, r.okulNo, r.ders, r.duzey, r.puan, r.durum])), [
    ['9/C', '4', 'ingilizce', '9', '', ''],
    ['10/A', '3', 'Fizik', '10', 'G', 'Girmedi'],
    ['10/A', '3', 'Kimya', '10', '44', 'Başarısız'],
    ['10/A', '3', 'Tarih', '9', '', ''],
    ['11/B', '5', 'Fizik', '10', '49', 'Başarılı'],
  ]);
});

test('the R012 report: lines from text items, the report test, rows and totals', () => {
  const oge = (text, x, y, width = text.length * 5) => ({ text, x, y, width });
  const satirlar = SSC.pdfLines([
    oge('T.C.', 10, 800), oge('SORUMLU OLDUĞU', 100, 780, 70), oge('DERSLER', 171, 780.5),
    oge('11. Sınıf / B Şubesi (Bilişim Teknolojileri)', 10, 760),
    oge('1', 10, 740, 5), oge('512', 30, 740, 15), oge('Ali', 60, 741, 15), oge('Kaya', 76, 740, 20), oge('10', 200, 740, 10), oge('Fizik', 220, 740, 25),
    oge('9', 200, 730, 5), oge('Kimya', 220, 730), oge('   ', 300, 730),
    oge('2', 10, 720, 5), oge('520', 30, 720, 15), oge('Ece', 60, 720, 15), oge('Nur', 85, 720, 15), oge('Su', 108, 720, 10), oge('9', 200, 720, 5), oge('Matematik', 220, 720),
    oge('10. Sınıf / A Şubesi', 10, 700),
    oge('3', 10, 690, 5), oge('600', 30, 690, 15), oge('Can Er', 60, 690, 30), oge('9', 200, 690, 5), oge('Tarih', 220, 690),
    oge('3 Öğrenciye Ait Toplam 5 Kayıt', 10, 600),
  ]);
  assert.deepEqual(duz(satirlar.slice(0, 5)), ['T.C.', 'SORUMLU OLDUĞU DERSLER', '11. Sınıf / B Şubesi (Bilişim Teknolojileri)', '1\t512\tAli Kaya\t10\tFizik', '9\tKimya']);
  assert.equal(satirlar[5], '2\t520\tEce\tNur\tSu\t9\tMatematik');
  assert.ok(SSC.isR012(satirlar));
  assert.ok(SSC.isR012(['Sorumlu Oldugu Dersler']));
  assert.ok(!SSC.isR012(['SINIF LİSTESİ']));
  const r = duz(SSC.rowsFromR012(satirlar));
  assert.deepEqual(r.toplam, { ogrenci: 3, kayit: 5 });
  assert.equal(r.ogrenci, 3);
  assert.deepEqual(r.rows.map((x) => [x.okulNo, x.ad, x.sinif, x.alan, x.sinifUzun, x.ders, x.dersSinif]), [
    ['512', 'Ali Kaya', '11/B', 'Bilişim Teknolojileri', '11. Sınıf / B Şubesi', 'Fizik', '10'],
    ['512', 'Ali Kaya', '11/B', 'Bilişim Teknolojileri', '11. Sınıf / B Şubesi', 'Kimya', '9'],
    ['520', 'Ece Nur Su', '11/B', 'Bilişim Teknolojileri', '11. Sınıf / B Şubesi', 'Matematik', '9'],
    ['600', 'Can Er', '10/A', '', '10. Sınıf / A Şubesi', 'Tarih', '9'],
  ]);
  assert.deepEqual(duz(SSC.rowsFromR012(['3 ÖĞRENCİYE AİT TOPLAM 5 KAYIT']).toplam), { ogrenci: 3, kayit: 5 });
  assert.deepEqual(duz(SSC.rowsFromR012(['3Öğrenciye Ait Toplam5Kayıt']).toplam), { ogrenci: 3, kayit: 5 });
});
