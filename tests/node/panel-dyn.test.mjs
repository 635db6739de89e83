// Panel data of the documents, the monthly summary's automatic list, the student finder and the
// term-end summary rows, run in the vice-principal's page context on small records.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const w = loadPage('vemo/index.html');
const M = w.MT;
const js = (x) => JSON.parse(JSON.stringify(x));

const D = {
  profil: { my: 'Deniz Ak' }, ben: '', myler: [{ id: 'm1', ad: 'Deniz Ak', unvan: '', alanlar: ['evrak'] }, { id: 'm2', ad: 'Can Er', unvan: 'Müdür Başyardımcısı', alanlar: [] }],
  gorev: [{ id: 'g1', alan: 'evrak', ad: 'Evrak arşivi', kim: '' }, { id: 'g2', alan: 'nobet', ad: 'Nöbet çizelgesi', kim: 'm2' }],
  nobet: { yerler: ['Bahçe', 'Kantin önü'], gunler: ['Pazartesi', 'Salı'], tablo: { 'Pazartesi|Bahçe': 'Ali Can', 'Salı|Kantin önü': 'Ece Su' }, idareci: '', ogrSinif: { Salı: '7/A' } },
  ogr: ['Ali Can', 'Ece Su', 'Veli Gün'], evrak: ['Yıllık plan', 'Zümre tutanağı'], teslim: { 'Ali Can|Yıllık plan': 'ok', 'Ali Can|Zümre tutanağı': 'ok', 'Ece Su|Yıllık plan': 'no' }, mxOut: { 'Veli Gün': 1 },
  gelen: [{ sayi: 'E-12', konu: 'Nöbet - görev', gelis: '2026-10-02', son: '2026-10-09', sorumlu: 'Deniz Ak', durum: 'Bekliyor' }],
  ogrenci: [{ no: '12', ad: 'Şule Öztürk', sinif: '7/A', tel: '' }, { no: '15', ad: 'Ali Can', sinif: '7/a', tel: '' }, { no: '31', ad: 'Işıl Güneş', sinif: '8/B', tel: '' }],
  sok: [{ sube: '7/A', rehber: 'Ece Su', donem: '1. Dönem', tarih: '2026-11-20', durum: 'Yapıldı' }],
  ogretmen: [{ ad: 'Ali Can', brans: 'Matematik', tel: '0555' }, { ad: '', brans: 'x' }],
  tk: { b1: { bas: '2026-10-06' } }, hide: { 'tk:b2': 1 }, bgh: { b0: 'Ece Su' }, ozel: [{ ad: 'Okul şenliği', bas: '', alan: 'bgh', sorumlu: 'Ali Can' }],
  ck: { h1: 1 }, cl: { 'Hijyen (kantin/yemekhane)': [{ id: 'h1', x: 'Ellerin yıkanması' }, { id: 'h2', x: 'Son kullanma tarihleri' }] },
};
const MD = { BGH: [['Gaziler Günü', '2026-09-19', '2026-09-19'], ['Hayvanları Koruma Günü', '2026-10-04', '2026-10-04'], ['Dünya Çocuk Günü', '2026-10-05', '2026-10-05']],
  ALANLAR: [['evrak', 'Öğretmen evrakı', 'Evrakı izler.'], ['nobet', 'Nöbet', 'Nöbeti düzenler.']] };

test('panel data of the documents: every dyn name from a small record', () => {
  const cases = [
    ['nobet', {}, { nobetci_my: 'Deniz Ak', liste: 'Bahçe - Ali Can - \nKantin önü -  - Ece Su' }],
    ['eksik', {}, { liste: 'Ece Su - Yıllık plan, Zümre tutanağı' }],
    // A " - " inside a value would split a column: it becomes a dash.
    ['gelen', {}, { liste: 'E-12 - Nöbet – görev - 02.10.2026 - 09.10.2026 - Deniz Ak - Bekliyor' }],
    ['bgh', {}, { liste: '19.09.2026 - Gaziler Günü - Ece Su\n06.10.2026 - Hayvanları Koruma Günü - \nTarihi duyuruya göre - Okul şenliği - Ali Can' }],
    ['gorevdag', {}, { liste: 'Deniz Ak - Öğretmen evrakı - \nCan Er -  - Nöbet çizelgesi' }],
    ['gorevtanim', {}, { kisi: 'Deniz Ak', unvan: 'Müdür Yardımcısı', alanlar: 'Öğretmen evrakı: Evrakı izler.', gorevler: 'Evrak arşivi' }],
    ['gorevtanim', { kisi: 'Can Er' }, { kisi: 'Can Er', unvan: 'Müdür Başyardımcısı', alanlar: '', gorevler: 'Nöbet çizelgesi' }],
    ['nobetogr', {}, { liste: 'Pazartesi - — - \nSalı - 7/A - 12 Şule Öztürk, 15 Ali Can' }],
    ['sok', {}, { liste: '7/A - Ece Su - 1. Dönem - 20.11.2026 - Yapıldı' }],
    ['ogretmen', {}, { liste: 'Ali Can - Matematik - 0555' }],
    ['kantin', {}, { uygun: 'Ellerin yıkanması' }],
    ['yok_boyle', {}, {}],
  ];
  for (const [ad, f, beklenen] of cases) assert.deepEqual(js(M.dyn(ad, D, f, MD)), beklenen, ad);
  assert.deepEqual(js(M.dyn('nobet', { nobet: 5 }, {}, MD)), { nobetci_my: '', liste: '' });
});

test('monthly summary: records mentioning the month in either form, the year from the school year', () => {
  const K = { dis: [{ tarih: '2026-10-05' }, { tarih: '2027-10-05' }], gezi: [{ not: '12.10.2026 gezisi' }], gelen: [{ gelis: '2027-03-01' }], oabKarar: [{ tarih: '2026-11-01' }] };
  assert.deepEqual(js(M.aylik(K, 'Ekim', '2026-2027')), ['Disiplin kaydı: 1', 'Gezi / etkinlik: 1']);
  assert.deepEqual(js(M.aylik(K, 'Mart', '2026-2027')), ['Gelen evrak: 1']);
  assert.deepEqual(js(M.aylik(K, 'Temmuz', '2026-2027')), []);
  assert.deepEqual(js(M.dyn('aylik', K, { ay: 'Haziran' }, MD)).oto, '');
});

test('student finder: suggestion text, number, then the name folded to ASCII', () => {
  const cases = [['12 Şule Öztürk (7/A)', '12'], ['31', '31'], ['isil gunes', '31'], ['ŞULE  ÖZTÜRK', '12'], ['Işıl-Güneş', '31'], ['Yok Böyle', null], ['', null]];
  for (const [q, no] of cases) assert.equal(M.ogrenciBul(D.ogrenci, q)?.no ?? null, no, q);
  assert.equal(M.SECICI.sor_tutanak[1](D.ogrenci[0]), 'Şule Öztürk - 12 - ');
});

test('term-end summary: eighteen rows, the period decides, typed text replaces the automatic one', () => {
  const K = { ...D, dis: [{ ogr: 'Ali Can', olay: 'Kavga', tarih: '2026-10-05' }, { ogr: 'Şule', olay: 'Geç kalma', tarih: '2027-03-01' }, { ogr: 'Ece', olay: 'Tarihsiz' }] };
  const rows = M.raporSatirlari(K, M.raporDonemi('d1'), MD);
  assert.equal(rows.length, 18);
  const ozet = Object.fromEntries(js(rows));
  assert.equal(ozet['Devamsızlık ve disiplin'], '2 kayıt: Ali Can – Kavga; Ece – Tarihsiz');
  assert.equal(ozet['Nöbet'], '2 dolu nöbet hücresi; yerler: Bahçe, Kantin önü');
  assert.equal(ozet['Öğretmen evrak teslim durumu'], '%50 teslim (2/4)');
  assert.equal(ozet['Gelen / giden evrak'], '1 evrak; 1 açık');
  assert.equal(ozet['Projeler'], '—');
  const b = M.raporBelgesi('d1', K, { ozel: { 1: 'Elle yazılan' }, yapilan: ['Bir'], tarih: '2027-01-22' }, { my: 'Deniz Ak', mudur: 'Hüseyin Yıldız' }, MD);
  assert.equal(b.find((x) => x.t === 'table').rows[1][2], 'Elle yazılan');
  assert.deepEqual(js(b.find((x) => x.t === 'kv').rows)[1], ['Hazırlayan', 'Deniz Ak (Müdür Yardımcısı)']);
  assert.equal(M.raporDosyaAdi('sene'), 'Sene_Sonu_Özet_Raporu_2026_2027.docx');
});
