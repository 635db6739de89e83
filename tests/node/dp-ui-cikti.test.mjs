// Timetable outputs: short labels, the grid labels of the three views, printed page models and
// the workbook sheets, on a small school with a plan placed by hand.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';
import { DP_DOSYALAR } from '../../tools/dp-yukle.mjs';

const ctx = loadScripts([...DP_DOSYALAR, 'www/inline/dp-ui/veri.js', 'www/inline/dp-ui/cikti.js']);
const { DPV, DPE, DPC } = ctx;
const duz = (v) => JSON.parse(JSON.stringify(v));

// key → [day, start, rooms]; keys not listed stay unplaced.
const YER = { '0.0': [0, 0], '0.1': [1, 0], '2.0': [0, 4], '3.0': [2, 0, ['Lab 1']], 'g0.0': [3, 2, ['Lab 2']] };

function okul() {
  const st = DPV.onar(JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/fixtures/dp/okul-kucuk.json'), 'utf8'))).durum;
  st.teachers.push({ ad: 'Boş Hoca', brans: 'Müzik', gelemez: [], kapali: {}, tercihGun: [], oncelikli: false });
  const inp = DPV.girdi(st);
  const plan = DPC.derle(inp).bloklar.map((b) => {
    const y = YER[b.key];
    const rs = (y && y[2]) || [];
    return { li: b.li, g: b.g, k: b.k, key: b.key, len: b.len, d: y ? y[0] : -1, p: y ? y[1] : -1, rs, r: rs[0] || '' };
  });
  st.sonuc = { plan, yerlesmeyen: [], hata: [], kural: duz(DPC.kuralRapor(inp, plan)), istat: null, imza: DPV.imza(inp) };
  return st;
}

test('short labels of the full sheet', () => {
  const tablo = [
    ['Türk Dili ve Edebiyatı', 'Türk Dili ve'], ['Matematik', 'Mate.'], ['Beden Eğitimi', 'Bede. Eğit.'], ['Din', 'Din'],
    ['Seçmeli: Seçmeli 1', 'Seçm. Seçm.'], ['  İngilizce   ', 'İngi.'], ['Mesleki Gelişim Atölyesi', 'Mesl. Geli.'], ['', ''],
  ];
  for (const [ad, kisa] of tablo) assert.equal(DPE.kisa(ad), kisa, ad);
});

test('grid labels in the section, teacher and room views, groups included', () => {
  const h = DPE.hazirla(okul());
  const hucreler = (gor, ad) => {
    const g = duz(DPE.izgara(h, gor, ad));
    const out = {};
    g.forEach((x, c) => { if (x) out[`${Math.floor(c / 8)}.${c % 8}`] = `${x.ust} | ${x.alt}`; });
    return out;
  };
  assert.deepEqual(hucreler('sube', '9/A'), {
    '0.0': 'Matematik | Ayşe Kara', '0.1': 'Matematik | Ayşe Kara', '1.0': 'Matematik | Ayşe Kara', '1.1': 'Matematik | Ayşe Kara',
    '3.2': 'Seçmeli: Seçmeli 1 | Psikoloji / Sağlık Bilgisi', '3.3': 'Seçmeli: Seçmeli 1 | Psikoloji / Sağlık Bilgisi',
  });
  assert.deepEqual(hucreler('sube', '9/B'), {
    '0.4': 'Fizik | Can Er, Ayşe Kara', '0.5': 'Fizik | Can Er, Ayşe Kara', '2.0': 'Kimya | Ece Su · Lab 1', '2.1': 'Kimya | Ece Su · Lab 1',
    '3.2': 'Seçmeli: Seçmeli 1 | Psikoloji / Sağlık Bilgisi', '3.3': 'Seçmeli: Seçmeli 1 | Psikoloji / Sağlık Bilgisi',
  });
  const ayse = hucreler('ogretmen', 'AYSE KARA');
  assert.deepEqual([ayse['0.0'], ayse['0.4'], ayse['3.2']], ['9/A | Matematik', '9/B | Fizik', '9/A+9/B | Psikoloji']);
  assert.deepEqual(hucreler('ogretmen', 'Ece Su'), {
    '2.0': '9/B | Kimya · Lab 1', '2.1': '9/B | Kimya · Lab 1', '3.2': '9/A+9/B | Sağlık Bilgisi · Lab 2', '3.3': '9/A+9/B | Sağlık Bilgisi · Lab 2',
  });
  assert.deepEqual(hucreler('derslik', 'Lab 2'), { '3.2': '9/A+9/B | Sağlık Bilgisi', '3.3': '9/A+9/B | Sağlık Bilgisi' });
  assert.deepEqual(hucreler('derslik', 'Lab 1'), { '2.0': '9/B | Kimya', '2.1': '9/B | Kimya' });
  assert.deepEqual(hucreler('ogretmen', 'Boş Hoca'), {});

  // An entry whose key no longer matches its block is not shown.
  const st = okul();
  st.sonuc.plan[0].key = '5.0';
  assert.equal(hucrelerOf(st, 'sube', '9/A')['0.0'], undefined);
  function hucrelerOf(s, gor, ad) {
    const g = duz(DPE.izgara(DPE.hazirla(s), gor, ad));
    const out = {};
    g.forEach((x, c) => { if (x) out[`${Math.floor(c / 8)}.${c % 8}`] = x.ust; });
    return out;
  }
});

test('printed pages: one per section and room, teachers with lessons only, the full sheet in landscape', () => {
  const st = okul();
  const sube = duz(DPE.sayfalar(st, 'sube'));
  assert.deepEqual(sube.map((s) => [s.baslik, s.yatay, s.teblig]), [['Şube ders programı: 9/A', false, false], ['Şube ders programı: 9/B', false, false]]);
  assert.deepEqual(sube[0].tablo.bas[0].map((c) => c.m), ['Saat', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma']);
  assert.deepEqual(sube[0].tablo.govde.map((r) => r[0].m), ['1. 08:00', '2. 08:50', '3. 09:40', '4. 10:30', '5. 11:20', '6. 12:10', '7. 13:30', '8. 14:20']);
  assert.deepEqual(sube[0].tablo.govde[0][1], { ust: 'Matematik', alt: 'Ayşe Kara' });
  assert.deepEqual(duz(DPE.sayfalar(st, 'ogretmen')).map((s) => [s.baslik, s.teblig]),
    [['Öğretmen ders programı: Ayşe Kara', true], ['Öğretmen ders programı: Can Er', true], ['Öğretmen ders programı: Ece Su', true]]);
  assert.deepEqual(duz(DPE.sayfalar(st, 'derslik')).map((s) => s.baslik), ['Derslik/atölye programı: Lab 1', 'Derslik/atölye programı: Lab 2']);

  const [c] = duz(DPE.sayfalar(st, 'carsaf'));
  assert.equal(c.yatay, true);
  assert.equal(c.baslik, 'Çarşaf (genel) ders programı');
  assert.deepEqual(c.tablo.bas[0], [{ m: 'Şube', rs: 2 }, ...['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'].map((m) => ({ m, cs: 8 }))]);
  assert.deepEqual(c.tablo.bas[1].map((x) => x.m), Array.from({ length: 5 }, () => ['1', '2', '3', '4', '5', '6', '7', '8']).flat());
  const satir = c.tablo.govde[0].map((x) => x.m);
  assert.equal(satir.length, 41);
  assert.deepEqual([satir[0], satir[1], satir[9], satir[3], satir[3 * 8 + 3]], ['9/A', 'Mate.', 'Mate.', '', 'Seçm. Seçm.']);

  // A stored setting that cannot be compiled gives no pages instead of a broken print.
  st.settings.saatSayisi = 0;
  assert.deepEqual(duz(DPE.sayfalar(st, 'sube')), []);
});

test('workbook sheets: headers of every sheet and the rows they hold', () => {
  const st = okul();
  st.mazeret.push({ ogretmen: 'Ece Su', gun: 'Salı', saatler: '1-2', not: 'özel' });
  const s = duz(DPE.excel(st));
  const ad = (x) => s.find((y) => y.ad === x).satirlar;
  assert.deepEqual(s.map((x) => x.ad), ['Şubeler', 'Öğretmenler', 'Dersler', 'Mekânlar', 'Çarşaf', 'Öğretmen çarşaf', 'Yerleşim', 'Kurallar',
    'Seçmeli', 'Mazeretler', 'Ders yükü']);
  assert.deepEqual(ad('Öğretmenler').slice(0, 4), [
    ['Adı Soyadı', 'Branş', 'Gelemediği günler', 'Kapalı saatler', 'Tercih ettiği boş gün', 'Öncelikli'],
    ['Ayşe Kara', 'Matematik', '', '', '', ''],
    ['Can Er', 'Fizik', '', 'Pzt:8', '', ''],
    ['Ece Su', 'Kimya', '', '', 'Cuma', 'x'],
  ]);
  assert.deepEqual(ad('Dersler')[0], ['Şube', 'Ders', 'Haftalık saat', 'Branş', 'Öğretmen', '2. öğretmen', 'Mekân türü/adı', 'Blok', 'Zor ders']);
  assert.deepEqual(ad('Dersler')[1], ['9/A', 'Matematik', 4, 'Matematik', 'ayse kara', '', '', '', 'x']);
  assert.deepEqual(ad('Şubeler')[0], ['Şube', 'Düzey', 'Alan / dal', 'Günde en çok saat', 'Devre']);
  assert.deepEqual(ad('Mekânlar'), [['Mekân adı', 'Tür', 'Kapasite'], ['Lab 1', 'lab', 24], ['Lab 2', 'lab', 24]]);

  const carsaf = ad('Çarşaf');
  assert.deepEqual(carsaf[0].slice(0, 3).concat(carsaf[0].slice(-1)), ['Şube', 'Paz 1', 'Paz 2', 'Cum 8']);
  assert.equal(carsaf[0].length, 41);
  assert.deepEqual([carsaf[1][1], carsaf[1][3 * 8 + 3], carsaf[2][5]], ['Matematik / Ayşe Kara',
    'Seçmeli (Psikoloji – Ayşe Kara, Sağlık Bilgisi – Ece Su)', 'Fizik / Can Er, Ayşe Kara']);
  const oc = ad('Öğretmen çarşaf');
  assert.deepEqual(oc.map((r) => r[0]), ['Öğretmen', 'Ayşe Kara', 'Can Er', 'Ece Su', 'Boş Hoca']);
  assert.equal(oc[3][2 * 8 + 1], '9/B Kimya · Lab 1');

  assert.deepEqual(ad('Yerleşim'), [
    ['Şube', 'Ders', 'Öğretmen', 'Gün', 'Başlangıç saati', 'Süre', 'Mekân'],
    ['9/A', 'Matematik', 'Ayşe Kara', 'Pazartesi', 1, 2, ''],
    ['9/A', 'Matematik', 'Ayşe Kara', 'Salı', 1, 2, ''],
    ['9/A', 'Geometri', 'Ayşe Kara', 'YERLEŞMEDİ', '', 2, ''],
    ['9/B', 'Fizik', 'Can Er, Ayşe Kara', 'Pazartesi', 5, 2, ''],
    ['9/B', 'Kimya', 'Ece Su', 'Çarşamba', 1, 2, 'Lab 1'],
    ['9/A+9/B', 'Seçmeli: Seçmeli 1', 'Ayşe Kara, Ece Su', 'Perşembe', 3, 2, 'Lab 2'],
  ]);
  const kurallar = ad('Kurallar');
  assert.deepEqual(kurallar[0], ['Açık', 'Kural', 'Tür', 'Ağırlık', 'Kapsam', 'Değer', 'Günler', 'İlk', 'Son', 'N', 'Desen', 'İlk saatten başlar', 'İhlal']);
  assert.deepEqual(kurallar[1], ['x', 'Kural 1: Öğretmen pencereleri (boş saat) az olsun', 'yumuşak', 10, 'hepsi', '', '', 1, 4, 6, '2+2', '', 1]);
  assert.deepEqual(kurallar[3].slice(0, 7), ['x', 'Kural 3: Öğretmen Ayse Kara, Can Er · Cuma ders yok', 'yumuşak', 20, 'ogretmen', 'Ayse Kara, Can Er', 'Cuma']);
  assert.equal(kurallar[2][12], '', 'no violation leaves the cell empty');
  assert.deepEqual(ad('Seçmeli'), [
    ['Grup', 'Şubeler', 'Saat', 'Blok', 'Ders', 'Branş', 'Öğretmen', 'Mekân'],
    ['Seçmeli 1', '9/A, 9/B', 2, '', 'Psikoloji', 'Felsefe', 'Ayşe Kara', ''],
    ['Seçmeli 1', '9/A, 9/B', 2, '', 'Sağlık Bilgisi', 'Biyoloji', 'Ece Su', 'lab'],
  ]);
  assert.deepEqual(ad('Mazeretler'), [['Öğretmen', 'Gün', 'Saatler'], ['ayşe kara', 'Cuma', '8'], ['Can Er', 'Pazartesi', '7'], ['Ece Su', 'Salı', '1-2']]);
  assert.deepEqual(ad('Ders yükü'), [
    ['Öğretmen', 'Branş', 'Haftalık saat', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Pencere (boş saat)'],
    ['Ayşe Kara', 'Matematik', 8, 4, 2, 0, 2, 0, 2],
    ['Can Er', 'Fizik', 2, 2, 0, 0, 0, 0, 0],
    ['Ece Su', 'Kimya', 4, 0, 0, 2, 2, 0, 0],
    ['Boş Hoca', 'Müzik', 0, 0, 0, 0, 0, 0, 0],
  ]);

  const sablon = duz(DPE.sablon());
  assert.deepEqual(sablon.map((x) => [x.ad, x.satirlar.length]), [['Şubeler', 1], ['Öğretmenler', 1], ['Dersler', 1], ['Mekânlar', 1]]);
  assert.deepEqual(sablon.map((x) => x.satirlar[0]), s.slice(0, 4).map((x) => x.satirlar[0]));
});
