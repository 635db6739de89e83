// Rules of the panel's record-list sections: row states, remaining days, the list files' text
// reading, header and class recognition, rows to import, the pay estimate and the totals.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const w = loadScripts(['www/inline/panel-evrak/tutar.js', 'www/inline/panel-bolum/cekirdek.js']);
const PB = w.PB;
const BUGUN = new Date(2026, 10, 10); // 10 November 2026, local
const J = (x) => JSON.parse(JSON.stringify(x));

test('row states by list, relative to today', () => {
  const cases = [
    ['gelen', { son: '2026-11-11', durum: 'Bekliyor' }, 'soon'],
    ['gelen', { son: '2026-11-14', durum: 'Bekliyor' }, ''],
    ['gelen', { son: '2026-11-09', durum: 'Hazırlanıyor' }, 'late'],
    ['gelen', { son: '2026-11-09', durum: 'Cevaplandı' }, 'done'],
    ['sinav', { tarih: '2026-11-09', durum: 'Planlandı' }, ''],
    ['sinav', { tarih: '2026-11-13', durum: 'Planlandı' }, 'soon'],
    ['sinav', { tarih: '2026-11-13', durum: 'Sonuç işlendi' }, 'done'],
    ['proje', { son: '2026-11-17' }, 'soon'],
    ['proje', { son: '2026-11-18' }, ''],
    ['dis', { asama: 'Savunma', savunma: '2026-11-09' }, 'late'],
    ['dis', { asama: 'Kurul', savunma: '2026-11-09' }, ''],
    ['kantinSoz', { bit: '2027-06-01', hijyen: '2026-12-10' }, 'soon'],
    ['kantinSoz', { bit: '2027-06-01', hijyen: '' }, ''],
    ['servis', { ruhsat: '2027-01-01', psiko: '2026-11-01' }, 'late'],
    ['rehberGor', { takip: '2026-11-09' }, 'late'],
    ['isletme', { sgk: 'Yapılmadı', durum: 'Öğrenci başladı', soz: '2027-11-10' }, 'late'],
    ['isletme', { sgk: 'Yapıldı', durum: 'Öğrenci başladı', soz: '2027-11-10' }, ''],
    ['ucretli', { sgkGiris: 'Yapıldı', bas: '2026-09-01', bit: '2026-11-01', sgkCikis: '—' }, 'late'],
    ['ucretli', { sgkGiris: 'Yapıldı', bas: '2026-09-01', bit: '2026-11-01', sgkCikis: 'Yapıldı' }, 'late'],
    ['ucretli', { sgkGiris: 'Yapılmadı', bas: '2026-11-11', bit: '2027-06-01', sgkCikis: '—' }, 'late'],
    ['ucretli', { sgkGiris: 'Yapıldı', bas: '2026-11-11', bit: '2027-06-01', sgkCikis: '—' }, ''],
    ['sok', { durum: 'Planlandı', tarih: '2026-11-09' }, 'late'],
    ['sok', { durum: 'Yapıldı', tarih: '2026-11-09' }, ''],
    ['yok', { durum: 'x' }, ''],
  ];
  for (const [l, r, s] of cases) assert.equal(PB.durum(l, r, BUGUN), s, `${l} ${JSON.stringify(r)}`);
});

test('remaining-days text: days, days passed, empty dates left out', () => {
  assert.deepEqual(J(PB.kalanlar([['Sözleşme', '2026-11-22'], ['Hijyen', '2026-11-07'], ['Ruhsat', ''], ['SRC', 'bozuk']], BUGUN)),
    ['Sözleşme: 12 gün', 'Hijyen: 3 gün geçti']);
  assert.equal(PB.kalanMetni('Kalan', '2026-11-10', BUGUN), 'Kalan: 0 gün');
});

test('header recognition and the class in the title rows', () => {
  const b = PB.ogrenciBaslik([['T.C.'], ['Öğrenci Listesi'], ['S.No', 'Öğrenci No', 'Adı', 'Soyadı', 'Cep Telefonu']]);
  assert.deepEqual(J(b), { satir: 2, no: 1, tam: -1, ad: 2, soyad: 3, sinif: -1, tel: 4 });
  assert.equal(PB.ogrenciBaslik([['Numarası', 'ADI SOYADI', 'Şubesi']]).sinif, 2);
  assert.equal(PB.ogrenciBaslik([['Sıra', 'İsim']]), null);
  assert.equal(PB.ogretmenBaslik([['Adı', 'Soyadı', 'Branşı', 'İstihdam Türü']]).statu, 3);
  assert.equal(PB.ogretmenBaslik([['Adı', 'Branş']]), null);
  const siniflar = [['9. Sınıf / A Şubesi Sınıf Listesi', '9/A'], ['10. SINIF B ŞUBESİ', '10/B'], ['Şube: 11-c', '11/C'],
    ['2026-2027 Öğretim Yılı', ''], ['12/D sınıfı', '12/D'], ['Liste', '']];
  for (const [s, c] of siniflar) assert.equal(PB.sinifBul(s), c, s);
});

test('CSV reader: quotes, doubled quotes, line breaks in quotes, the separator rule', () => {
  assert.deepEqual(J(PB.csvOku('\uFEFFNo;Adı Soyadı\r\n1;"Kaya; Ali"\r\n2;"Su ""Nehir"" Ak"\n3;"İki\nsatır"', ';')),
    [['No', 'Adı Soyadı'], ['1', 'Kaya; Ali'], ['2', 'Su "Nehir" Ak'], ['3', 'İki\nsatır']]);
  const cases = [
    ['No;Ad, Soyad;Sınıf\n1;x', false, ';'], ['No,Ad\n1,"a;b"', false, ','], ['No\tAd\n1\tx', false, '\t'],
    ['No\tAd\n1\t"a, b"', false, ','], ['No\tAd\n1\t"a, b"', true, '\t'], ['Ad Soyad', true, ','],
  ];
  for (const [m, o, a] of cases) assert.equal(PB.ayracSec(m, o), a, JSON.stringify(m));
});

test('student rows: class from the title, duplicates by number and class, skipped rows', () => {
  const satirlar = [['9. Sınıf / A Şubesi'], [], ['Okul No', 'Adı Soyadı', 'Tel'], ['12', 'Ayşe Şahin', '555'],
    ['', 'Numarasız'], ['13', ''], ['14', 'Ali Işık', ''], [15, 'Can Öz', '']];
  const r = PB.ogrenciAktar(satirlar, [{ no: '14', ad: 'Ali Işık', sinif: '9/A' }], '');
  assert.deepEqual(J(r.yeni), [{ no: '12', ad: 'Ayşe Şahin', sinif: '9/A', tel: '555' }, { no: '15', ad: 'Can Öz', sinif: '9/A', tel: '' }]);
  const ikinci = PB.ogrenciAktar(satirlar, [...r.yeni, { no: '14', sinif: '9/A' }], '');
  assert.deepEqual(J(ikinci.yeni), []);
  const sutunlu = PB.ogrenciAktar([['No', 'Ad', 'Soyad', 'Sınıf'], ['1', 'Ece', 'İnce', '10 - b'], ['1', 'Ece', 'İnce', '10-B']], [], '');
  assert.deepEqual(J(sutunlu.yeni), [{ no: '1', ad: 'Ece İnce', sinif: '10/B', tel: '' }]);
  assert.equal(PB.ogrenciAktar([['Ad']], [], '').hata, '"No" ve "Adı Soyadı" başlıkları bulunamadı');
  assert.equal(PB.ogrenciAktar([['No', 'Ad'], ['5', 'Deniz']], [], '11/c').yeni[0].sinif, '11/C');
});

test('teacher rows: status words, listed names skipped', () => {
  const r = PB.ogretmenAktar([['Adı Soyadı', 'Branşı', 'Görev Türü'], ['Ali Kaya', 'Matematik', 'ÜCRETLİ ÖĞRETMEN'],
    ['Ayşe Demir', 'Fizik', 'sözleşmeli'], ['Can Su', '', 'Aylıksız görevlendirme'], ['Efe Ak', 'Tarih', ''], ['Ali Kaya', '', '']], ['Efe Ak']);
  assert.deepEqual(J(r.yeni).map((t) => [t.ad, t.statu]), [['Ali Kaya', 'Ücretli'], ['Ayşe Demir', 'Sözleşmeli'], ['Can Su', 'Görevlendirme']]);
  assert.equal(PB.ogretmenAktar([['No']], []).hata, '"Adı Soyadı" başlığı bulunamadı');
});

test('pay estimate and totals read amounts in both notations', () => {
  assert.deepEqual(J(PB.stajUcret('20000').metin), { ucret: '6000', az: '4000', cok: '2000' });
  assert.equal(PB.stajUcret(''), null);
  assert.equal(PB.stajKatki('20.000', '20\'den az', 3), '≈ 12.000 ₺');
  assert.equal(PB.stajKatki('20000', '20 ve üzeri', 3), '≈ 6.000 ₺');
  assert.equal(PB.stajKatki('', '20 ve üzeri', 3), '');
  assert.equal(PB.toplam([{ tutar: '1.250,50' }, { tutar: '1250.50' }, { tutar: 'abc' }, null], 'tutar'), 2501);
  assert.deepEqual(J(PB.oabToplam([{ tur: 'Gelir', tutar: '1.000' }, { tur: 'Gider', tutar: '250,5' }, { tur: '', tutar: '10' }])),
    { gelir: 1010, gider: 250.5, kalan: 759.5 });
});
