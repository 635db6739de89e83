import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';

const { DPC } = loadScripts(DP_DOSYALAR);
const duz = (v) => JSON.parse(JSON.stringify(v));

test('block splitting', () => {
  const tablo = [
    [{ saat: 5 }, [2, 2, 1]],
    [{ saat: 5, blok: '3+2' }, [3, 2]],
    [{ saat: 5, blok: '2+2' }, [2, 2, 1]],
    [{ saat: 4, blok: ' 1 + 3 ' }, [1, 3]],
    [{ saat: 4, blok: '2+0+2' }, [2, 2]],
    [{ saat: 4, blok: '2,2' }, [2, 2]],
    [{ saat: 3 }, [2, 1]],
    [{ saat: 12, oda: 'atolye-elektrik' }, [4, 4, 4]],
    [{ saat: 6, oda: 'lab' }, [4, 2]],
    [{ saat: 6, oda: 'Büyük DERSLİK' }, [2, 2, 2]],
    [{ saat: 0 }, []],
    [{ saat: 'x' }, []],
    [{ saat: '3' }, [2, 1]],
  ];
  for (const [x, beklenen] of tablo) assert.deepEqual(duz(DPC.blokParca(x)), beklenen, JSON.stringify(x));
});

test('rule records, default set and rule names', () => {
  const k = DPC.yeniKural('gunYok');
  assert.match(k.id, /^k[0-9a-z]{6}$/);
  assert.deepEqual({ ...duz(k), id: '' }, {
    id: '', tur: 'gunYok', acik: true, sert: true, w: 20, kapsam: 'ogretmen', deger: '', gunler: [], ilk: 1, son: 4, n: 6, desen: '2+2',
    ilkSaat: false,
  });
  assert.equal(DPC.yeniKural('pencere').sert, false);

  const v = DPC.varsayilanKurallar({ ...DPC.defaults(), wPencere: 7, bosGunSert: true, bosGun: false, ayniGunTek: false });
  assert.deepEqual(duz(v).map((r) => [r.id, r.tur, r.acik, r.sert, r.w]), [
    ['v0', 'pencere', true, false, 7], ['v1', 'bosGun', true, true, 30], ['v2', 'tercih', true, false, 20],
    ['v3', 'denge', true, false, 2], ['v4', 'sabah', true, false, 3], ['v5', 'beden', true, false, 2],
    ['v6', 'tekGun', true, false, 5], ['v7', 'subeBosluk', true, true, 20],
  ]);
  const d = DPC.varsayilanKurallar();
  assert.equal(d[1].acik, true); assert.equal(d[1].sert, false); assert.equal(d[6].sert, true);
  assert.deepEqual([d[7].kapsam, d[7].ilkSaat], ['hepsi', false]);

  const adlar = [
    [{ tur: 'pencere', kapsam: 'hepsi' }, 0, 'Kural 1: Öğretmen pencereleri (boş saat) az olsun'],
    [{ tur: 'gunYok', kapsam: 'ogretmen', deger: 'Ayşe Kara', gunler: ['Pazartesi', 'Cuma'] }, 1, 'Kural 2: Öğretmen Ayşe Kara · Pazartesi, Cuma ders yok'],
    [{ tur: 'saatAraligi', kapsam: 'ders', deger: 'Matematik', ilk: 1, son: 4 }, 2, 'Kural 3: Ders Matematik · Yalnızca 1–4. saatler'],
    [{ tur: 'maxGunluk', kapsam: 'sube', deger: '9/A', n: 6 }, 3, 'Kural 4: Şube 9/A · Günde en çok 6 saat'],
    [{ tur: 'maxArdisik', kapsam: 'hepsi', n: 4 }, 4, 'Kural 5: En çok 4 saat üst üste'],
    [{ tur: 'blok', kapsam: 'brans', deger: 'Bilişim', desen: '4+4' }, 5, 'Kural 6: Branş Bilişim · Blok 4+4'],
    [{ tur: 'uydurma' }, 6, 'Kural 7: uydurma'],
    [{ tur: 'subeBosluk', kapsam: 'hepsi' }, 7, 'Kural 8: Şube boş saat'],
    [{ tur: 'subeBosluk', kapsam: 'duzey', deger: '9', ilkSaat: true }, 7, 'Kural 8: Sınıf düzeyi 9 · Şube boş saat, ilk saatten başlar'],
  ];
  for (const [kural, i, ad] of adlar) assert.equal(DPC.kuralAdi(kural, i), ad);
});

const temel = () => ({
  subeler: [{ ad: '9/A' }, { ad: '9/B' }, { ad: '9/a', maxGunluk: 5 }],
  teachers: [{ ad: 'Ayşe Kara', brans: 'Matematik' }, { ad: 'AYŞE  KARA', brans: 'Fizik' }, { ad: 'Can Er', brans: 'Fizik' }],
  rooms: [{ ad: 'Lab 1', tip: 'lab-fen' }, { ad: 'Lab 2', tip: 'lab-fen' }],
  lessons: [], secmeli: [], settings: {}, kurallar: [], kilit: {},
});

test('data errors while compiling', () => {
  const g = temel();
  g.lessons = [
    { sube: '9/A', ders: 'Matematik', saat: 4, ogretmen: 'Yok Biri' },
    { sube: '10/C', ders: 'Matematik', saat: 4, ogretmen: 'Ayşe Kara' },
    { sube: '9/B', ders: 'Kimya', saat: 3, ogretmen: 'Can Er', oda: 'lab-kimya' },
    { sube: '9/B', ders: 'Fizik', saat: 2, ogretmen: 'Can Er', ogretmen2: 'Kayıp', oda: 'Lab 2' },
    { sube: '9/B', ders: 'Beden Eğitimi', saat: 2, ogretmen: 'can er', ogretmen2: 'Ayşe Kara', oda: 'DERSLİK' },
  ];
  g.secmeli = [
    { ad: '11 seçmeli', subeler: ['9/A', '12/Z'], saat: 2, dersler: [{ ders: 'Psikoloji', ogretmen: 'Can Er' }] },
    { ad: '', subeler: ['9/A'], saat: 2, dersler: [{ ders: 'Sağlık', ogretmen: 'Nobody' }] },
    { ad: 'ikili', subeler: ['9/A'], saat: 2, dersler: [{ ders: 'A', ogretmen: 'Can Er' }, { ders: 'B', ogretmen: 'can er' }] },
    { ad: 'tam', subeler: ['9/A', '9/B', '9/A'], saat: 4, blok: '', dersler: [
      { ders: 'Psikoloji', brans: 'Felsefe', ogretmen: 'Can Er', oda: 'lab-fen' },
      { ders: 'Coğrafya', brans: 'Coğrafya', ogretmen: 'Ayşe Kara', oda: 'atolye' },
    ] },
  ];
  const pr = DPC.derle(g);
  assert.deepEqual(duz(pr.hata), [
    '9/A Matematik: öğretmen listede yok (Yok Biri)',
    'Matematik: şube listede yok (10/C)',
    '9/B Kimya: "lab-kimya" türünde mekân yok',
    '9/B Fizik: 2. öğretmen listede yok',
    'Seçmeli 11 seçmeli: şube listede yok (12/Z)',
    'Seçmeli 2 Sağlık: öğretmen listede yok (Nobody)',
    'Seçmeli ikili: can er aynı anda iki derse giremez',
    'Seçmeli tam Coğrafya: "atolye" türünde mekân yok',
  ]);
  assert.equal(pr.ogretmenler.length, 2, 'a repeated teacher name is ignored');
  const ozet = pr.bloklar.map((b) => [b.key, b.len, b.ad, b.ts.length, b.ss.length, b.rq.length, b.beden]);
  assert.deepEqual(duz(ozet), [
    ['2.0', 3, '9/B Kimya', 1, 1, 0, false],
    ['3.0', 2, '9/B Fizik', 1, 1, 1, false],
    ['4.0', 2, '9/B Beden Eğitimi', 2, 1, 0, true],
    ['g3.0', 2, 'Seçmeli tam', 2, 2, 1, false], ['g3.1', 2, 'Seçmeli tam', 2, 2, 1, false],
  ]);
  // Kimya keeps the special-room split although no room exists.
  assert.deepEqual(duz(pr.bloklar[3].kardes), [4]);
  assert.deepEqual(duz(pr.bloklar[3].ss), [2, 1], '9/A resolves to the later "9/a"; repeats are dropped');
  assert.deepEqual(duz(pr.bloklar[1].rq), [[1]], 'a room named in oda is found by its name');
});

test('lessons that cannot be used or cannot fit are refused before any search', () => {
  const tablo = [
    [{ saat: 'abc' }, '9/B Matematik: haftalık saat tam sayı değil (abc)'],
    [{ saat: 2.5 }, '9/B Matematik: haftalık saat tam sayı değil (2.5)'],
    [{ saat: -2 }, '9/B Matematik: haftalık saat tam sayı değil (-2)'],
    [{ saat: '' }, '9/B Matematik: haftalık saat girilmemiş'],
    [{ saat: 100000 }, '9/B Matematik: haftalık 100000 saat şubenin haftasına (40 saat) sığmaz; ders alınmadı'],
    [{ saat: 9, blok: '9' }, '9/B Matematik: 9 saatlik blok bir güne (8 saat) sığmaz; ders alınmadı'],
    [{ saat: 6, blok: '6', sube: '9/a' }, '9/a Matematik: 6 saatlik blok bir güne (5 saat) sığmaz; ders alınmadı'],
    [{ saat: '4' }, null],
  ];
  for (const [ek, hata] of tablo) {
    const g = temel();
    g.lessons = [{ sube: '9/B', ders: 'Matematik', ogretmen: 'Can Er', ...ek }];
    const bas = Date.now();
    const pr = DPC.derle(g);
    assert.ok(Date.now() - bas < 1000);
    assert.deepEqual(duz(pr.hata), hata ? [hata] : [], JSON.stringify(ek));
    assert.equal(pr.nB, hata ? 0 : 2);
  }
  const g = temel();
  g.secmeli = [{ ad: 'S', subeler: ['9/A'], saat: 'iki', dersler: [{ ders: 'Psikoloji', ogretmen: 'Can Er' }] }];
  assert.deepEqual(duz(DPC.derle(g).hata), ['Seçmeli S: haftalık saat tam sayı değil (iki)']);
});

test('grids of absurd size are refused with a clear error', () => {
  const tablo = [
    [{ saatSayisi: 100000 }, /Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı \(girilen: 100000\)/],
    [{ saatSayisi: 0 }, /Günlük ders saati/],
    [{ saatSayisi: 2.5 }, /Günlük ders saati/],
    [{ saatSayisi: 'sekiz' }, /Günlük ders saati/],
    [{ days: [] }, /Haftalık ders günü sayısı 1 ile 7 arasında olmalı \(girilen: 0\)/],
    [{ days: Array(8).fill('Pazartesi') }, /Haftalık ders günü/],
  ];
  for (const [ayar, hata] of tablo) {
    const g = { ...temel(), settings: ayar };
    assert.throws(() => DPC.derle(g), hata);
    assert.throws(() => DPC.coz(g, { sure: 0 }), hata);
    const v = DPC.dogrula(g, []);
    assert.equal(v.length, 1); assert.match(v[0], hata);
    assert.match(DPC.tasi(g, [], 0, 0, 0).neden, hata);
  }
  assert.equal(DPC.derle({ ...temel(), settings: { saatSayisi: '16', days: ['Pzt'] } }).C, 16);
});

test('rules compile into cells, same-day rules, caps and effective weights', () => {
  const g = temel();
  g.teachers.push({ ad: 'Ece Su', brans: 'Tarih' });
  g.lessons = [
    { sube: '9/B', ders: 'Matematik', saat: 4, ogretmen: 'Ayşe Kara' },
    { sube: '9/B', ders: 'Tarih', saat: 4, ogretmen: 'Ece Su', blok: '5' },
    { sube: '9/B', ders: 'Fizik', saat: 4, ogretmen: 'Can Er', oda: 'lab-fen' },
  ];
  g.kurallar = [
    { tur: 'gunYok', acik: true, sert: true, kapsam: 'ogretmen', deger: 'ayse kara', gunler: ['Cuma'], w: 20 },
    { tur: 'saatAraligi', acik: true, sert: false, kapsam: 'oda', deger: 'lab-fen', ilk: 2, son: 3, w: 10 },
    { tur: 'saatAraligi', acik: false, sert: true, kapsam: 'hepsi', ilk: 1, son: 1 },
    { tur: 'blok', acik: true, sert: true, kapsam: 'brans', deger: ',tarih,', desen: '1+3' },
    { tur: 'blok', acik: true, sert: true, kapsam: 'ders', deger: 'matematik', desen: '3+1' },
    { tur: 'tekGun', acik: true, sert: false, kapsam: 'hepsi', w: 5 },
    { tur: 'tekGun', acik: true, sert: true, kapsam: 'ders', deger: 'Fizik', w: 9 },
    { tur: 'tekGun', acik: true, sert: false, kapsam: 'ders', deger: 'Fizik', w: 4 },
    { tur: 'maxGunluk', acik: true, sert: true, kapsam: 'sube', deger: '9/B', n: 5 },
    { tur: 'maxGunluk', acik: true, sert: false, kapsam: 'sube', deger: '9/B', n: 4, w: 3 },
    { tur: 'maxArdisik', acik: true, sert: true, kapsam: 'ogretmen', deger: 'Can Er', n: 3 },
    { tur: 'maxArdisik', acik: true, sert: true, kapsam: 'sube', deger: '9/B', n: 1 },
    { tur: 'bosGun', acik: true, sert: false, w: 30 }, { tur: 'bosGun', acik: true, sert: false, w: 12 },
    { tur: 'pencere', acik: true, w: 10 }, { tur: 'pencere', acik: false, w: 99 },
  ];
  const pr = DPC.derle(g);
  const P = pr.P;
  assert.deepEqual(duz(pr.bloklar.map((b) => b.len)), [3, 1, 2, 2, 4], 'rule pattern for Matematik; own invalid pattern of Tarih splits by default');
  const mat = pr.bloklar[0], fiz = pr.bloklar[4];
  for (let c = 0; c < pr.C; c++) {
    assert.equal(mat.hm[c], Math.floor(c / P) === 4 ? 0 : -1);
    assert.equal(fiz.sp[c], c % P + 1 >= 2 && c % P + 1 <= 3 ? 0 : 10);
  }
  assert.equal(pr.bloklar[2].hm.some((x) => x >= 0), false);
  assert.deepEqual(duz(mat.tek), { sert: false, w: 5, ri: 5 });
  assert.deepEqual(duz(fiz.tek), { sert: true, w: 9, ri: 6 }, 'a later soft rule never replaces a hard one');
  assert.equal(pr.sMax[1], 5); assert.equal(pr.sMaxRi[1], 8); assert.equal(pr.sMaxTaban[1], P);
  assert.deepEqual(duz(pr.sTavan[1]), [{ n: 4, w: 3, ri: 9 }]);
  assert.deepEqual(duz(pr.tKural.map((l) => l.map((r) => r.ri))), [[], [10], []]);
  assert.equal(pr.w.bosGun, 42); assert.equal(pr.bosGunYum, true); assert.equal(pr.bosGunSert, false);
  assert.equal(pr.w.pencere, 10); assert.equal(pr.w.tercih, 0);

  g.kurallar.push({ tur: 'bosGun', acik: true, sert: true, w: 5 });
  const pr2 = DPC.derle(g);
  assert.equal(pr2.w.bosGun, 47); assert.equal(pr2.bosGunYum, true); assert.equal(pr2.bosGunSert, true);
  assert.equal(pr2.bosGunRi, g.kurallar.length - 1);
});
