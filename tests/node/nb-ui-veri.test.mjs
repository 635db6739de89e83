// Duty roster page data: repair of stored states and backups by type, renames and removals
// followed into the plan, day removal, the sample, the shared list, the sheet and chart imports,
// the check tab's findings and the documents.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { NB_DOSYALAR } from '../../tools/nb-yukle.mjs';
import { nobetDenetle } from '../lib/nobet-denetci.mjs';

const UI = ['www/inline/sayfa/araclar.js', ...['veri', 'kontrol', 'cikti'].map((f) => `www/inline/nb-ui/${f}.js`)];
const { NBV, NBC, NBK, NBE } = loadScripts([...NB_DOSYALAR, ...UI]);
const duz = (v) => JSON.parse(JSON.stringify(v));
// Values made in the page's context compared as plain data.
const esit = (a, b, m) => assert.deepEqual(a === undefined ? a : duz(a), b, m);
const ogr = (ad, ek = {}) => ({ ...duz(NBC.bosOgretmen(ad, '')), ...ek });

test('stored states are repaired by type; a wrongly typed backup is refused', () => {
  const d = duz(NBV.yukle(JSON.stringify({
    teachers: [{ ad: 'Ali', ders: ['2', 3], gelemez: 'cuma, pzt', muaf: 'uydurma', maxNobet: 'x' }, 'bozuk'],
    places: [{ ad: 'Bahçe', devre: 'gece' }],
    settings: { days: ['Pazartesi', 'salı', 'Cuma'], gunAgirlik: [2], myGun: 'Ayla', once: 'kırk', okul: 5 },
    plan: { '0|0|0': 'Ali', '0|0|1': 7 }, bosNeden: [{ id: '0|0|1', neden: 'yok' }], tab: 'hiç',
  })));
  esit(d.teachers.map((t) => [t.ad, t.ders, t.gelemez, t.muaf, t.maxNobet]), [['Ali', [2, 3], ['Cuma', 'Pazartesi'], '', '']]);
  esit(d.places, [{ ad: 'Bahçe', devre: 'tam', adet: 1, gunAdet: [], agirlik: 1 }]);
  esit(d.settings.days, ['Pazartesi', 'Salı', 'Cuma']);
  esit(d.settings.gunAgirlik, [2, 1, 1.5]);
  esit(d.settings.myGun, ['', '', '']);
  assert.equal(d.settings.once, 30);
  assert.equal(d.settings.okul, '5');
  assert.equal(d.settings.gorevler.length, 7);
  esit(d.plan, { '0|0|0': 'Ali' });
  assert.equal(d.tab, 'ogretmen');
  for (const m of ['{bozuk', '[]', '{"a":1}', '{"teachers":{}}', '{"teachers":[{"ad":"A","sabahYok":"evet"}]}', '{"places":[],"plan":[1]}']) {
    assert.equal(NBV.yedekOku(m), null, m);
  }
  const tam = { teachers: [ogr('Ali')], places: [{ ad: 'Bahçe', devre: 'ogle', adet: 2, gunAdet: ['', 1], agirlik: 1.5 }],
    settings: duz(NBC.defaults()), plan: { '0|0|0': 'Ali' }, bosNeden: [], tab: 'cizelge' };
  esit(duz(NBV.yedekOku('\uFEFF' + JSON.stringify(tam))), tam);
  esit(duz(NBV.yukle(null)), duz(NBV.bosDurum()));
});

test('renames follow into the plan; removing one of two same-name rows keeps its duties', () => {
  const st = duz(NBV.bosDurum());
  st.teachers = [ogr('Ali'), ogr('Can'), ogr('Can')];
  st.plan = { '0|0|0': 'Ali', '1|0|0': 'Ali', '2|0|0': 'Ali', '3|0|0': 'Can' };
  assert.equal(NBV.adDegisti(st, 'Ali', 'Ali Kaya'), 3);
  esit(Object.values(st.plan), ['Ali Kaya', 'Ali Kaya', 'Ali Kaya', 'Can']);
  NBV.ogretmenSil(st, 2);
  assert.equal(st.plan['3|0|0'], 'Can');
  NBV.ogretmenSil(st, 1);
  assert.equal(st.plan['3|0|0'], undefined);
});

test('removing a day keeps the later days’ counts; adding one compares normalised', () => {
  const st = duz(NBV.bosDurum());
  st.teachers = [ogr('Ali', { ders: [1, 2, 3, 4, 5] })];
  st.places = [{ ad: 'Bahçe', devre: 'tam', adet: 1, gunAdet: ['', 2, 3, '', ''], agirlik: 1 }];
  st.settings.myGun = ['a', 'b', 'c', 'd', 'e'];
  st.plan = {};
  assert.equal(NBV.gunSil(st, 1), true);
  esit(st.settings.days, ['Pazartesi', 'Çarşamba', 'Perşembe', 'Cuma']);
  esit(st.teachers[0].ders, [1, 3, 4, 5]);
  esit(st.places[0].gunAdet, ['', 3, '', '']);
  esit(st.settings.myGun, ['a', 'c', 'd', 'e']);
  esit(st.settings.gunAgirlik, [1.5, 1, 1, 1.5]);
  assert.equal(st.plan, null);
  assert.equal(NBV.gunEkle(st, 'CUMA'), false);
  assert.equal(NBV.gunEkle(st, 'cmt'), true);
  esit(st.settings.days.at(-1), 'Cumartesi');
});

test('sample, shared list and sheet imports', () => {
  const st = duz(NBV.bosDurum());
  assert.equal(NBV.ornekYukle(st), 'Örnek (sahte) 110 öğretmen ve 8 nöbet yeri yüklendi.');
  assert.equal(st.teachers.length, 110);
  assert.equal(st.places.length, 8);
  assert.equal(st.settings.okul, 'Örnek Mesleki ve Teknik Anadolu Lisesi');

  const b = duz(NBV.bosDurum());
  b.teachers = [ogr('Ayşe Kara')];
  const m = NBV.ortaktanAl(b, [
    { ad: 'AYŞE KARA', brans: 'Matematik', gunler: ['Pazartesi', 'Çarşamba'], saatler: { Pazartesi: [1, 2, 3] } },
    { ad: 'Can Er', brans: 'Fizik', gunler: [], saatler: {} }, { ad: '' },
  ]);
  assert.equal(m, '2 öğretmen ortak listeden alındı (okulda olduğu günler ve ders saati sayıları dahil).');
  esit(b.teachers.map((t) => [t.ad, t.brans, t.ders]), [['Ayşe Kara', 'Matematik', [3, 0, 1, 0, 0]], ['Can Er', 'Fizik', [1, 1, 1, 1, 1]]]);

  const r = NBV.ogretmenIceAl(b, [['Liste'], ['Adı Soyadı', 'Branşı', 'Pzt', 'Salı'], ['Can Er', '', '3', 'x'], ['Ece Su', 'Tarih', '', '2'], ['', 'boş']]);
  assert.equal(r.mesaj, '1 öğretmen eklendi, 1 mevcut öğretmen güncellendi. Ders saatlerini kontrol edin.');
  esit(b.teachers.slice(1).map((t) => [t.ad, t.brans, t.ders]), [['Can Er', 'Fizik', [3, 0, 1, 1, 1]], ['Ece Su', 'Tarih', [0, 2, 1, 1, 1]]]);
  assert.equal(NBV.ogretmenIceAl(b, [['Sınıf', 'No']]).hata, 'Başlık satırı bulunamadı: “Adı Soyadı” sütunu olmalı.');

  const c = duz(NBV.bosDurum());
  c.teachers = [ogr('Ali Kaya')];
  const k = NBV.cizelgeIceAl(c, [['Gün', 'Nöbetçi Müdür Yrd.', 'Bahçe'], ['Pazartesi', 'Ayla', 'Ali Kaya\n<b>Veli</b>']]);
  assert.equal(k.mesaj, '1 yer, 2 öğretmen (1 yeni) ve mevcut dağılım alındı. Ders günlerini Öğretmenler sekmesinde kontrol edin.');
  esit(c.plan, { '0|0|0': 'Ali Kaya', '0|0|1': '<b>Veli</b>' });
  assert.equal(c.settings.myGun[0], 'Ayla');
  esit(nobetDenetle(c, c.plan), []);
  assert.equal(NBV.cizelgeIceAl(c, [['a', 'b']]).hata, 'Çizelge tanınmadı: ilk sütunda gün adları, üst satırda yer adları olmalı.');
  assert.equal(c.places.length, 1);
});

test('check findings in their order, with days compared normalised', () => {
  const st = duz(NBV.bosDurum());
  esit(NBK.kontrol(st).bulgular.slice(0, 2).map((b) => b.metin), ['Öğretmen listesi boş.', 'Nöbet yeri girilmemiş.']);
  st.settings.days = ['Pazartesi', 'cuma'];
  st.settings.myGun = ['Ayla', ''];
  st.settings.gunAgirlik = [1, 1];
  st.teachers = [ogr('Ali', { gelemez: ['Cuma'], ders: [1, 1] }), ogr('ali'), ogr(''), ogr('Ece', { tercihGun: ['Salı'], tercihYer: 'Kantin' }),
    ogr('Hiç', { ders: [0, 0] }), ogr('Ömer (örnek)', { muaf: 'hamile' })];
  st.places = [{ ad: 'Bahçe', devre: 'tam', adet: 2, gunAdet: [], agirlik: 1 }, { ad: '', devre: 'tam', adet: 0, gunAdet: [], agirlik: 1 }];
  const k = NBK.kontrol(st);
  esit(k.bulgular.map((b) => (b.tur === 'hata' ? 'Hata: ' : 'Uyarı: ') + b.metin), [
    'Hata: 1 öğretmen satırında ad boş.',
    'Hata: Aynı ad birden fazla satırda: “Ali” (2 kayıt). Çizelgede karışır; adları ayırın.',
    'Hata: 2. nöbet yerinin adı boş.',
    'Uyarı: 1 öğretmen “(örnek)” verisi; yazdırmadan önce gerçek listeyi yükleyin.',
    'Uyarı: Okul adı boş; evrak başlıklarında görünmez.',
    'Uyarı: Dönem boş (ör. 2026-2027 Güz).',
    'Uyarı: Okul müdürü adı boş; okul formatındaki imza alanı adsız çıkar.',
    'Uyarı: Nöbetçi müdür yardımcısı yazılmamış günler: cuma.',
    'Uyarı: Nöbet günleri arasında olmayan gün adı yazılmış (yok sayılır): Ece: Salı.',
    'Uyarı: 1 öğretmenin tercih ettiği yer listede yok: Ece → Kantin.',
    'Uyarı: cuma: 2 yer, 2 uygun öğretmen; çok dar, dağılım dengesiz olabilir.',
    'Uyarı: 1 öğretmen hiçbir günde nöbete uygun değil (ders günü yok / gelemez): Hiç.',
    'Uyarı: Çizelge henüz oluşturulmadı.',
  ]);
  esit(duz(k.say), { hata: 3, uyari: 10, ogretmen: 6, yer: 4 });
  st.plan = { '0|0|0': 'Ali', '0|0|1': 'Ece', '1|0|0': 'Ali' };
  st.teachers[0].maxNobet = 1;
  st.teachers.push(ogr('Fer', { ders: [1, 0] }));
  st.places[0].adet = 3;
  const son = NBK.kontrol(st).bulgular.map((b) => b.metin).slice(-5);
  esit(son, [
    '3 nöbet yeri boş.',
    '2 kural ihlali: Ali: o gün gelemez; Ali en çok nöbet sınırını aşıyor.',
    'Nöbet dağılımı dengesiz: kişi başı 0–2. Ayarlardan “Çözüm denemesi”ni artırıp yeniden oluşturun.',
    '3 uygun öğretmen hiç nöbet tutmuyor (nöbet yeri sayısı öğretmen sayısından az olabilir).',
    '1 öğretmen kendi en çok nöbet sınırını aşıyor.',
  ]);
});

test('documents: one ministry page per week with its rotated plan, the preparer printed as Müdür Yardımcısı', () => {
  const st = duz(NBV.bosDurum());
  st.teachers = [ogr('Ayşe Nur Kara'), ogr('Can Er'), ogr('Ece Su')];
  st.places = [{ ad: 'Bahçe', devre: 'tam', adet: 1, gunAdet: [], agirlik: 1 }, { ad: 'Koridor', devre: 'tam', adet: 1, gunAdet: [], agirlik: 1 }];
  st.settings.days = ['Pazartesi'];
  st.settings.myGun = ['Ayla'];
  st.settings.haftaSayisi = 3;
  st.settings.kisaAd = true;
  st.settings.sabah = '07:45'; st.settings.once = 20;
  st.plan = { '0|0|0': 'Ayşe Nur Kara', '0|1|0': 'Can Er' };
  const s = NBE.sayfalar(st, 'meb');
  assert.equal(s.length, 3);
  esit(s.map((x) => x.parcalar[2].m), [1, 2, 3].map((w) => `20..-20.. Eğitim-Öğretim Yılı ÖĞRETMEN NÖBET ÇİZELGESİ (${w}. hafta)`));
  esit(s.map((x) => x.parcalar[4].govde.map((r) => r.at(-2))), [['A.KARA', 'C.ER'], ['C.ER', 'A.KARA'], ['A.KARA', 'C.ER']]);
  assert.equal(s[0].parcalar[1].m, '…… MÜDÜRLÜĞÜ');
  assert.equal(s[0].parcalar[3].m, 'Nöbet saati: 07:25 – 16:10');
  esit(duz(s[0].parcalar.at(-1).sol), ['Hazırlayan', 'Müdür Yardımcısı', 'İmza']);
  assert.equal(NBE.sayfalar(st, 'defter').length, 1);
  assert.equal(NBE.sayfalar(st, 'okul')[1].parcalar[1].m, '20..-20.. Eğitim-Öğretim Yılı HAFTALIK NÖBET ÇİZELGESİ – 2. hafta');
  esit(duz(NBE.sayfalar(st, 'teblig')[0].parcalar[3].govde), [['1', 'Ayşe Nur Kara', 'Pazartesi – Bahçe', '', ''], ['2', 'Can Er', 'Pazartesi – Koridor', '', '']]);
  const x = NBE.excel(st);
  esit(x.map((y) => y.ad), ['1. hafta', '2. hafta', '3. hafta', 'Liste', 'MEB çizelge', 'Adalet puanı', 'Öğretmen özeti']);
  esit(duz(x[1].satirlar), [['Gün', 'Nöbetçi idareci', 'Bahçe', 'Koridor'], ['Pazartesi', 'Ayla', 'Can Er', 'Ayşe Nur Kara']]);
  assert.equal(x[3].satirlar.length, 1 + 3 * 2);
});
