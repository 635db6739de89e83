// Pre-check of the timetable page: every finding on a small school, the capacity cases and the load table.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';

const ctx = loadScripts([...DP_DOSYALAR, 'www/inline/dp-ui/veri.js', 'www/inline/dp-ui/onkontrol.js']);
const { DPV, DPK, DPC } = ctx;
const duz = (v) => JSON.parse(JSON.stringify(v));

const ogretmen = (ad, ek = {}) => ({ ad, brans: '', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false, ...ek });
const ders = (sube, d, saat, ogr, ek = {}) => ({ sube, ders: d, saat, brans: '', ogretmen: ogr, ogretmen2: '', oda: '', blok: '', zor: false, ...ek });
const sube = (ad, ek = {}) => ({ ad, duzey: 9, alan: '', maxGunluk: 8, devre: 'sabah', ...ek });

// A small school without a single finding.
function okul() {
  const st = DPV.bosDurum();
  st.settings.okul = 'Atatürk MTAL';
  st.settings.donem = '2026-2027';
  st.subeler = [sube('9/A'), sube('9/B')];
  st.teachers = [ogretmen('Ayşe Kara', { brans: 'Matematik' }), ogretmen('Can Er', { brans: 'Fizik' })];
  st.lessons = [ders('9/A', 'Matematik', 4, 'Ayşe Kara', { brans: 'Matematik' }), ders('9/B', 'Fizik', 2, 'Can Er', { brans: 'Fizik' })];
  return st;
}

function bulgular(st, secim) {
  const k = DPK.kontrol(st);
  return duz(k.bulgular).filter((b) => !secim || secim.test(b.metin)).map((b) => `${b.tur}: ${b.metin}`);
}

test('a clean school has no finding; an empty one lists what is missing first', () => {
  assert.deepEqual(bulgular(okul()), []);
  const bos = DPV.bosDurum();
  assert.deepEqual(bulgular(bos).slice(0, 3), ['hata: Şube listesi boş.', 'hata: Öğretmen listesi boş.', 'hata: Ders/atama listesi boş.']);
  bos.secmeli = [{ ad: 'S', subeler: '', saat: 2, blok: '', dersler: [] }];
  assert.ok(!bulgular(bos).includes('hata: Ders/atama listesi boş.'), 'a group counts as something to place');
});

// [what, change to the clean school, filter, expected findings after the filter]
const DURUMLAR = [
  ['repeated names, compared normalised', (s) => { s.subeler.push(sube(' 9/a')); s.rooms = [{ ad: 'Lab', tip: 'x', kapasite: '' }, { ad: 'LAB', tip: 'x', kapasite: '' }]; },
    /adı birden fazla/, ['hata: Şube adı birden fazla satırda: “9 a” (2 kayıt). Atamalar karışır.',
      'hata: Mekân adı birden fazla satırda: “lab” (2 kayıt). Atamalar karışır.']],
  ['compile errors', (s) => { s.lessons.push(ders('9/A', 'Kimya', 2, 'Ece Su')); }, /listede yok/, ['hata: 9/A Kimya: öğretmen listede yok (Ece Su)']],
  ['no periods', (s) => { s.settings.saatSayisi = 0; }, /saati sayısı/, ['hata: Günlük ders saati sayısı geçersiz.']],
  ['more periods than the solver takes', (s) => { s.settings.saatSayisi = 20; s.settings.zil = Array(20).fill('08:00'); }, /saati sayısı/,
    ['hata: Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı (girilen: 20).']],
  ['no teaching day', (s) => { s.settings.days = []; }, /gün/i, ['hata: Ders günü yok.']],
  ['fewer bells than periods', (s) => { s.settings.zil = ['08:00', '08:50']; }, /Zil/,
    ['uyari: Zil saatleri (2) günlük ders saatinden (8) az; çıktılarda eksik saatlerin başlangıcı boş kalır.']],
  ['double shift without periods for the afternoon', (s) => { s.settings.ikili = true; s.settings.sabahSaat = 8; }, /İkili/,
    ['hata: İkili öğretimde sabahçı devre saati (8) 1 ile 7 arasında olmalı; aksi halde bir devre için saat kalmaz.']],
  ['double shift within the day', (s) => { s.settings.ikili = true; s.settings.sabahSaat = 5; }, /İkili/, []],
  ['sample teachers, spaces and capitals inside the parentheses', (s) => {
    s.teachers.push(ogretmen('Ali ( Örnek )'), ogretmen('Veli (ORNEK)'), ogretmen('Can (örnekler)'));
  }, /örnek\)/, ['uyari: 2 öğretmen “(örnek)” verisi; yazdırmadan önce gerçek listeyi yükleyin.']],
  ['school name left from the sample, no term', (s) => { s.settings.okul = 'ÖRNEK Mesleki Lise'; s.settings.donem = ' '; }, /Okul adı|Dönem/,
    ['uyari: Okul adı örnek veriden kalmış: “ÖRNEK Mesleki Lise”.', 'uyari: Dönem / yürürlük tarihi boş.']],
  ['empty school name', (s) => { s.settings.okul = ''; }, /Okul adı/, ['uyari: Okul adı boş; evrak başlıklarında görünmez.']],
  ['weekly hours missing', (s) => { s.lessons[1].saat = ''; }, /haftalık saat 0/, ['uyari: 9/B Fizik: haftalık saat 0 veya boş; yerleşmez.']],
  ['block patterns', (s) => {
    s.lessons[0].blok = 'iki'; s.lessons.push(ders('9/B', 'Kimya', 4, 'Can Er', { blok: '3+2' }), ders('9/B', 'Tarih', 2, 'Can Er', { blok: '2+0' }),
      ders('9/A', 'Biyoloji', 4, 'Can Er', { blok: ' 2 + 2 ' }));
  }, /blok/, ['hata: 9/A Matematik: blok yazımı geçersiz (“iki”); 2+2 biçiminde yazın. Blok yok sayılır.',
    'hata: 9/B Tarih: blok yazımı geçersiz (“2+0”); 2+2 biçiminde yazın. Blok yok sayılır.',
    'hata: 9/B Kimya: blok “3+2” toplamı haftalık saatle (4) uyuşmuyor. Blok yok sayılır.']],
  ['branch of the lesson and of its teacher differ', (s) => {
    s.lessons.push(ders('9/A', 'Fizik', 2, 'ayşe kara', { brans: 'Fizik' }), ders('9/B', 'Kimya', 2, 'Can Er', { brans: '' }));
  }, /branşı farklı/, ['uyari: 1 derste dersin branşı ile öğretmenin branşı farklı (örn. 9/A Fizik → ayşe kara (Matematik)).']],
  ['lesson rows entered twice', (s) => { s.lessons.push(ders('9/a', 'MATEMATİK', 2, 'Ayşe Kara')); }, /birden fazla kez/,
    ['uyari: 1 ders satırı aynı şube, ders ve öğretmenle birden fazla kez girilmiş; saatler iki kez sayılır.']],
  ['a teacher without lessons', (s) => { s.teachers.push(ogretmen('Boş Hoca')); }, /hiç dersi yok/,
    ['uyari: 1 öğretmenin hiç dersi yok (listede fazladan kalmış olabilir).']],
  ['teacher load above the periods left by days off, closed periods and leave', (s) => {
    s.teachers[0].gelemez = ['Pazartesi', 'Salı'];
    s.teachers[0].kapali = { Çarşamba: [1, 2, 3, 4, 5, 6, 7, 8] };
    s.mazeret = [{ ogretmen: 'AYŞE KARA', gun: 'Perşembe', saatler: '5-8', not: '' }];
    s.lessons[0].saat = 13;
  }, /^Öğretmen /, ['hata: Öğretmen Ayşe Kara: 13 saat dersi var, gelebildiği saat sayısı 12 (gelemez ve kapalı saatler düşüldü).']],
  ['rules: empty and unmatched values, days, periods, patterns; rules that are off say nothing', (s) => {
    const k = (tur, ek) => ({ ...duz(DPC.yeniKural(tur)), ...ek });
    s.kurallar = [
      k('gunYok', { kapsam: 'ogretmen', deger: '', gunler: ['Cuma'] }),
      k('gunYok', { kapsam: 'ogretmen', deger: 'ayse kara, Ece Su', gunler: [] }),
      k('gunYok', { kapsam: 'oda', deger: 'lab-x', gunler: ['Cumartesi', 'Pazartesi'] }),
      k('saatAraligi', { kapsam: 'ders', deger: 'Matematik', ilk: 5, son: 3 }),
      k('saatAraligi', { kapsam: 'brans', deger: 'fizik', ilk: 1, son: 9 }),
      k('blok', { kapsam: 'ders', deger: 'Fizik', desen: '2+x' }),
      k('blok', { acik: false, kapsam: 'ders', deger: 'Yok', desen: '' }),
    ];
    s.rooms = [{ ad: 'Lab 1', tip: 'lab-x', kapasite: '' }];
  }, /^Kural/, [
    'uyari: Kural 1: Öğretmen  · Cuma ders yok: “Öğretmen” kapsamı seçili ama değer boş; kural hiçbir şeye uygulanmaz.',
    'uyari: Kural 2: Öğretmen ayse kara, Ece Su ·  ders yok: eşleşmeyen değer: Ece Su (kural bunlara uygulanmaz).',
    'uyari: Kural 2: Öğretmen ayse kara, Ece Su ·  ders yok: gün yazılmamış.',
    'uyari: Kural 3: Mekân lab-x · Cumartesi, Pazartesi ders yok: ders günleri arasında olmayan gün: Cumartesi.',
    'hata: Kural 4: Ders Matematik · Yalnızca 5–3. saatler: saat aralığı geçersiz (günlük saat 8).',
    'hata: Kural 5: Branş fizik · Yalnızca 1–9. saatler: saat aralığı geçersiz (günlük saat 8).',
    'hata: Kural 6: Ders Fizik · Blok 2+x: desen geçersiz.',
  ]],
  ['leave entries', (s) => {
    s.mazeret = [
      { ogretmen: 'Ece Su', gun: 'Pazartesi', saatler: '', not: '' },
      { ogretmen: 'Can Er', gun: 'Pazar', saatler: '2, 9', not: '' },
      { ogretmen: '', gun: '', saatler: '', not: '' },
      { ogretmen: 'can er', gun: 'carsa', saatler: '1-8', not: 'rapor' },
    ];
  }, /^Mazeret/, ['uyari: Mazeret 1: öğretmen listede yok (Ece Su).', 'uyari: Mazeret 2: gün tanınmadı (Pazar).',
    'uyari: Mazeret 2: ders saati günlük saat sayısından (8) büyük.']],
];

test('findings, one change at a time', () => {
  for (const [ne, degis, secim, beklenen] of DURUMLAR) {
    const st = okul();
    degis(st);
    assert.deepEqual(bulgular(st, secim), beklenen, ne);
  }
});

test('capacity: 40 hours fit a daily maximum of 8 but not of 7', () => {
  for (const [max, beklenen] of [[7, ['hata: Şube 9/A: haftalık 40 saat ders var, günlük sınır ve devre içinde en çok 35 saat sığar.']], [8, []]]) {
    const st = okul();
    st.subeler[0].maxGunluk = max;
    st.lessons[0].saat = 20;
    st.lessons.push(ders('9/A', 'Fizik', 20, 'Can Er'));
    assert.deepEqual(bulgular(st, /^Şube 9/), beklenen, `maxGunluk ${max}`);
  }
  // A double shift leaves an afternoon section only its own periods.
  const st = okul();
  Object.assign(st.settings, { ikili: true, sabahSaat: 6 });
  st.subeler[1].devre = 'ogle';
  st.lessons[1].saat = 6;
  st.lessons.push(ders('9/B', 'Kimya', 5, 'Can Er'));
  assert.deepEqual(bulgular(st, /^Şube 9/), ['hata: Şube 9/B: haftalık 11 saat ders var, günlük sınır ve devre içinde en çok 10 saat sığar.']);
  // One lesson beyond its section's week is refused by the compiler, never searched for.
  st.lessons.push(ders('9/B', 'Tarih', 11, 'Can Er'));
  assert.deepEqual(bulgular(st, /Tarih/), ['hata: 9/B Tarih: haftalık 11 saat şubenin haftasına (10 saat) sığmaz; ders alınmadı']);
});

test('room groups: 83 % is quiet, 86 % warns, over 100 % is an error', () => {
  const tablo = [
    [100, []],
    [103, ['uyari: Mekân grubu (Lab 1, Lab 2, Lab 3): kapasitenin %86 kadarı dolu; yerleşim zorlaşır.']],
    [121, ['hata: Mekân grubu (Lab 1, Lab 2, Lab 3): 121 saat talep var, kapasite 120 saat.']],
  ];
  for (const [talep, beklenen] of tablo) {
    const st = okul();
    st.rooms = [1, 2, 3].map((i) => ({ ad: `Lab ${i}`, tip: 'lab', kapasite: '' }));
    st.lessons = [];
    for (let i = 0, kalan = talep; kalan > 0; i++, kalan -= 4) st.lessons.push(ders('9/A', `Deney ${i}`, Math.min(4, kalan), 'Can Er', { oda: 'lab' }));
    assert.deepEqual(bulgular(st, /^Mekân grubu/), beklenen, `${talep} hours`);
  }
  const st = okul();
  st.rooms = [1, 2, 3, 4].map((i) => ({ ad: `Atölye ${i}`, tip: 'atolye', kapasite: '' }));
  st.subeler = ['9/A', '9/B', '9/C', '9/D', '9/E'].map((ad) => sube(ad));
  st.lessons = [40, 40, 40, 40, 1].map((h, i) => ders(st.subeler[i].ad, 'Atölye', h, 'Can Er', { oda: 'atolye' }));
  assert.deepEqual(bulgular(st, /^Mekân grubu/), ['hata: Mekân grubu (Atölye 1, Atölye 2, Atölye 3 …): 161 saat talep var, kapasite 160 saat.']);
});

test('a large school with a short budget is warned; findings keep their order', () => {
  const st = okul();
  DPV.ornekYukle(st);
  st.settings.sure = 5;
  const l = bulgular(st);
  const nB = DPC.derle(DPV.girdi(st)).nB;
  assert.ok(nB > 200);
  assert.equal(l.at(-1), `uyari: Çözüm süresi 5 sn; ${nB} blok için en az 20–30 sn önerilir (Ayarlar).`);
  assert.equal(l[0], 'uyari: 113 öğretmen “(örnek)” verisi; yazdırmadan önce gerçek listeyi yükleyin.');
  st.settings.sure = 20;
  assert.ok(!bulgular(st).some((b) => /Çözüm süresi/.test(b)));

  const s2 = okul();
  s2.settings.zil = [];
  s2.lessons.push(ders('9/A', 'Kimya', 0, 'Yok Hoca'));
  s2.teachers.push(ogretmen('Boş Hoca'));
  assert.deepEqual(bulgular(s2).map((b) => b.slice(0, 30)), [
    'hata: 9/A Kimya: öğretmen list', 'uyari: Zil saatleri (0) günlük', 'uyari: 9/A Kimya: haftalık saa', 'uyari: 1 öğretmenin hiç dersi ',
  ]);
});

test('figures and the load table, heaviest first, overloaded marked', () => {
  const st = okul();
  st.teachers.push(ogretmen('Ece Su', { gelemez: ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe'] }));
  st.lessons.push(ders('9/A', 'Kimya', 10, 'Ece Su'), ders('9/B', 'Müzik', 3, 'Can Er', { blok: '2+1' }));
  const k = duz(DPK.kontrol(st));
  assert.deepEqual(k.say, { hata: 1, uyari: 0, sube: 2, ogretmen: 3, dersSaat: 19, blok: 10 });
  assert.deepEqual(k.yuk.map((y) => [y.ad, y.saat, y.acik, Math.round(y.oran * 100), y.fazla]), [
    ['Ece Su', 10, 8, 125, true], ['Can Er', 5, 40, 13, false], ['Ayşe Kara', 4, 40, 10, false],
  ]);
});

test('a section that cannot start its days at the first period is named', () => {
  const st = okul();
  st.kurallar[7].ilkSaat = true;
  st.kurallar.push({ ...duz(DPC.yeniKural('saatAraligi')), kapsam: 'ders', deger: 'Fizik', ilk: 5, son: 8 });
  assert.deepEqual(bulgular(st, /boşluksuz/), [
    'hata: Şube 9/B: günü ilk saatten boşluksuz kurulamaz; 9/B Fizik kurallar gereği geç saatte başlıyor, öncesini dolduracak ders yok (Kural 8: Şube boş saat, ilk saatten başlar).',
  ]);
  st.lessons.push(ders('9/B', 'Tarih', 4, 'Ayşe Kara'));
  assert.deepEqual(bulgular(st, /boşluksuz/), [], 'four periods before it can be filled');
  st.kurallar[7].ilkSaat = false;
  st.lessons.pop();
  assert.deepEqual(bulgular(st, /boşluksuz/), [], 'a day may begin later without the option');
});
