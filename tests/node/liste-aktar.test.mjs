// List import, pure part and the shared list in storage: column kinds, entries, lines, list types,
// a damaged store and a full one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, makeStorage } from '../lib/vm-load.mjs';
import { derle } from '../../tools/www-plan.mjs';

const kod = derle('tala/liste-aktar.js').toString('utf8');
const yukle = (storage) => loadScripts(['www/inline/core/metin.js', { name: 'liste-aktar.js', code: kod }], { storage });
const L = yukle().PD_LISTE;
const plain = (v) => JSON.parse(JSON.stringify(v));

test('hucre: header cells by the first rule that matches', () => {
  for (const [h, k] of [
    ['Okul No', 'no'], ['ÖĞRENCİ NO', 'no'], ['okulno', 'no'], ['Sıra No', 'no'], ['No', 'no'], ['Numarası', 'no'],
    ['Adı Soyadı', 'adsoyad'], ['Ad  Soyad', 'adsoyad'], ['İsim', 'adsoyad'], ['Öğrenci Adı Soyadı', 'adsoyad'],
    ['Adı', 'ad'], ['AD', 'ad'], ['Öğrenci Adı', 'ad'],
    ['Soyadı', 'soyad'], ['SOYAD', 'soyad'],
    ['Şube', 'sinif'], ['Sınıfı', 'sinif'], ['SUBE', 'sinif'],
    ['Branş', 'brans'], ['Alanı', 'brans'],
    ['Telefon', ''], ['', ''], ['Adres', ''],
  ]) assert.equal(L.hucre(h), k, h);
});

test('ayikla: chosen kinds, an automatic header, joined names, empty rows and rows without name or number', () => {
  const sayfa = [['Okul No', 'Adı', 'Soyadı', 'Şube'], ['12', ' Ali ', 'Yılmaz', '9/A'], ['', '', '', ''], ['13', 'Ayşe', '', '9/B'], ['', '', '', 'x']];
  const beklenen = [{ no: '12', ad: 'Ali Yılmaz', sinif: '9/A', brans: '' }, { no: '13', ad: 'Ayşe', sinif: '9/B', brans: '' }];
  assert.deepEqual(plain(L.ayikla(sayfa)), beklenen);
  assert.deepEqual(plain(L.ayikla(sayfa, ['no', 'ad', 'soyad', 'sinif'])), beklenen);
  assert.deepEqual(plain(L.ayikla([[], ['Adı Soyadı', 'Branş'], ['Can Demir', 'Fizik']])), [{ no: '', ad: 'Can Demir', sinif: '', brans: 'Fizik' }]);
  // No header recognised and no kind chosen: nothing can be taken.
  assert.deepEqual(plain(L.ayikla([['Ali'], ['Veli']])), []);
  // A one-column paragraph list whose first paragraph is the header row.
  assert.deepEqual(plain(L.ayikla([['Katılımcılar'], ['Ali Kaya'], ['Veli Tan']], ['adsoyad'])).map((e) => e.ad), ['Ali Kaya', 'Veli Tan']);
  assert.deepEqual(plain(L.ayikla(null)), []);
});

test('satirMetin: student and teacher lines join only what is there', () => {
  const e = [{ no: '12', ad: 'Ali Yılmaz', sinif: '9/A', brans: 'Fizik' }, { no: '', ad: 'Ayşe', sinif: '', brans: '' }];
  assert.deepEqual(plain(L.satirMetin(e, 'ogrenci')), ['12 | Ali Yılmaz | 9/A', 'Ayşe']);
  assert.deepEqual(plain(L.satirMetin(e, 'ogretmen')), ['Ali Yılmaz | Fizik', 'Ayşe']);
});

test('list type and list-box labels', () => {
  for (const [etiket, tur] of [['Katılımcı öğretmenler', 'ogretmen'], ['Öğretmen ve öğrenci listesi', 'ogrenci'],
    ['Kadrolu personel', 'ogretmen'], ['Katılımcılar (her satıra bir)', 'ogrenci']]) assert.equal(L.saf.listeTuru(etiket), tur, etiket);
  for (const [etiket, evet] of [['Katılımcılar (her satıra bir)', true], ['Gündem maddeleri', true], ['Yapılacak iş', true],
    ['İş birliği', true], ['Açıklama', false], ['Okul işleri', false], ['Kazanımlar', true]]) assert.equal(L.saf.listeEtiketiMi(etiket), evet, etiket);
  assert.equal(L.saf.metneEkle('a\nb  \n\n', ['c']), 'a\nb\nc');
  assert.equal(L.saf.metneEkle('', ['c', 'd']), 'c\nd');
});

test('shared list: one damaged list keeps the other, entries become four text fields, no repeats', () => {
  const st = makeStorage({ pd_ortak_liste_v1: JSON.stringify({ ogrenci: 'bozuk', ogretmen: [{ ad: 'Can', no: 7, x: 1 }, 5, null] }) });
  const P = yukle(st).PD_LISTE;
  assert.deepEqual(plain(P.oku()), { ogrenci: [], ogretmen: [{ no: '7', ad: 'Can', sinif: '', brans: '' }] });
  const l = P.oku();
  assert.equal(P.saf.birlestir(l.ogretmen, [{ no: '7', ad: 'Can', sinif: '', brans: 'Fizik' }, { no: '', ad: 'Ece', sinif: '', brans: '' }]), 1);
  assert.equal(P.yaz(l), true);
  assert.deepEqual(plain(P.oku().ogretmen.map((e) => e.ad)), ['Can', 'Ece']);
  assert.deepEqual(plain(yukle(makeStorage({ pd_ortak_liste_v1: '{bozuk' })).PD_LISTE.oku()), { ogrenci: [], ogretmen: [] });
});

test('a full store is reported by yaz', () => {
  const P = yukle(makeStorage({}, { quota: 30 })).PD_LISTE;
  assert.equal(P.yaz({ ogrenci: [{ no: '1', ad: 'Uzun bir ad soyad', sinif: '9/A', brans: '' }], ogretmen: [] }), false);
});
