// Written exam papers, assessment forms (YK) and the grade-entry file (TRS): outline, points,
// documents, stored states of the wrong shape, column kinds, class and score texts, CSV.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const ctx = loadScripts(['www/inline/core/metin.js', 'www/inline/ek20-yazili/cekirdek.js', 'www/inline/ek20-yazili/not-cekirdek.js', 'www/inline/ek20-uyarla/liste.js'],
  { globals: { TALA: undefined } });
const { YK, TRS, DLS } = ctx;
const plain = (x) => JSON.parse(JSON.stringify(x));
const EKIM = new Date(2026, 9, 21);

test('outline: outcomes by position, type cycle by level, equal points, units and count bounds', () => {
  const un = [{ a: 'Ü1', o: [['F.8.1.1.', 'Birinci çıktı']] }, { a: 'Ü2', o: [['', 'İkinci çıktı'], ['', 'Üçüncü çıktı']] }, { a: 'Ü3', o: [['', 'Dördüncü çıktı']] }];
  const t = plain(YK.taslak({ n: 10, uniteler: [0, 1, 2], sinif: '8' }, un));
  assert.deepEqual(t.sorular.map((q) => ['F.8.1.1. Birinci çıktı', 'İkinci çıktı', 'Üçüncü çıktı', 'Dördüncü çıktı'].indexOf(q.cikti)), [0, 0, 0, 1, 1, 2, 2, 2, 3, 3]);
  assert.deepEqual(t.sorular.map((q) => q.tur).slice(0, 8), ['Açık uçlu (bağlam temelli)', 'Kısa cevaplı', 'Tablo / grafik / görsel yorumlama', 'Doğru-yanlış (gerekçeli)',
    'Çoktan seçmeli', 'Eşleştirme', 'Ürün / çözüm üretme', 'Açık uçlu (bağlam temelli)']);
  assert.ok(t.sorular[0].metin.includes('«Birinci çıktı»'), 'the code is dropped from the question');
  assert.ok(t.sorular.every((q) => q.puan === 10));
  const ilk = plain(YK.taslak({ n: 7, uniteler: [], sinif: '3' }, un));
  assert.deepEqual(ilk.uniteler, [0, 1], 'no unit chosen: the larger half');
  assert.deepEqual(ilk.sorular.map((q) => q.puan), [15, 15, 14, 14, 14, 14, 14]);
  assert.equal(ilk.sorular[0].tur, 'Kısa cevaplı');
  const bos = plain(YK.taslak({ n: 99, uniteler: [], sinif: '9' }, []));
  assert.equal(bos.sorular.length, 25);
  assert.ok(bos.sorular[0].metin.includes('[öğrenme çıktısı]'));
  for (const [n, bek] of [[0, 10], ['x', 10], [-3, 1], [25.9, 25], [26, 25], [1, 1]]) assert.equal(YK.soruSayisi(n), bek, String(n));
  assert.equal(YK.kisalt('8.1.1. ' + 'a'.repeat(120)), 'a'.repeat(107) + '…');
});

test('paper, answer key, forms; stored states of the wrong shape count as absent', () => {
  const st = plain(YK.oku({ ders: 'Fen Bilimleri', sinif: '8', no: 2, n: 30, sorular: [{ tur: 'Kısa cevaplı', cikti: 'Ç', metin: 'Soru?', cevap: '', puan: 60 }, 'x', { metin: 'İki', puan: 'a' }] }));
  assert.equal(st.n, 25);
  assert.deepEqual(st.sorular.map((q) => q.puan), [60, 0]);
  const p = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', il: 'Bursa' };
  const k = plain(YK.kagit(st, p, EKIM));
  assert.equal(k.find((b) => b.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI 1. DÖNEM FEN BİLİMLERİ DERSİ 8. SINIF 2. YAZILI SINAVI');
  assert.deepEqual(k.filter((b) => b.t === 'p').map((b) => b.x), ['1) Soru?   (60 puan)', '', '2) İki   (0 puan)', '']);
  assert.deepEqual(k.at(-1).names, ['Ayşe Kaya\nFen Bilimleri Öğretmeni']);
  const a = plain(YK.anahtar(st, p, EKIM));
  assert.match(a.find((b) => b.t === 'h1').x, /2\. YAZILI SINAV CEVAP ANAHTARI$/);
  assert.deepEqual(a.find((b) => b.t === 'table').rows[0], ['1', 'Ç', 'Kısa cevaplı', '60', '……']);
  assert.equal(a.find((b) => b.t === 'p').x, 'Toplam: 60 puan');
  assert.deepEqual([YK.kagitAdi(st), YK.anahtarAdi(st)], ['Yazili_Fen_Bilimleri_8_2.docx', 'Cevap_Anahtari_Fen_Bilimleri_8_2.docx']);
  for (const v of [null, [], 'x', 5]) assert.deepEqual(plain(YK.oku(v)), plain(YK.varsayilan()));

  assert.deepEqual(plain(YK.formlarOku({ uyg: [], proje: 'x' })), { uyg: null, proje: null });
  const f = plain(YK.formlarHazirla(YK.formlarOku(null), 'Müzik', '6', false, ['M.6.1.1. Şarkı söyler', 'Çalar']));
  assert.equal(f.uyg.olcutler.length, 8);
  assert.deepEqual(f.uyg.olcutler.slice(6).map((o) => o.x), ['Şarkı söyler', 'Çalar']);
  assert.deepEqual(f.uyg.olcutler.map((o) => o.puan), [13, 13, 13, 13, 12, 12, 12, 12]);
  assert.deepEqual(f.proje.olcutler.map((o) => o.puan), [15, 15, 14, 14, 14, 14, 14]);
  const ayni = plain(YK.formlarHazirla(f, 'Müzik', '6', false, []));
  assert.deepEqual(ayni, f, 'kept for the same course and grade');
  const m = plain(YK.formlarHazirla(f, 'Mesleki Klavye Uygulamaları', '10', true, ['A', 'B']));
  assert.deepEqual(m.uyg.olcutler.map((o) => o.x).slice(2, 4), ['İşlem basamağı 1: A', 'İşlem basamağı 2: B']);
  assert.equal(m.uyg.baslik, 'Atölye uygulama değerlendirme ölçeği (işlem basamakları)');
  assert.equal(YK.formlarHazirla(f, "Kur'an-ı Kerim", '9', true, []).uyg.olcutler.length, 6);
  const fd = plain(YK.form('uyg', { ...m.uyg, olcutler: [{ x: 'A', puan: 40 }] }, { ders: 'Mesleki Klavye Uygulamaları', sinif: '10' }, p, EKIM, true));
  assert.match(fd.find((b) => b.t === 'h1').x, /10\. SINIF ATÖLYE UYGULAMA DEĞERLENDİRME ÖLÇEĞİ \(İŞLEM BASAMAKLARI\)$/);
  assert.equal(fd.find((b) => b.t === 'p').x, 'Toplam: ……… / 40   (Ölçüt puanlarının toplamı 100 olmalıdır.)');
  assert.equal(YK.formAdi('proje', { ders: 'Müzik', sinif: '6' }), 'Proje_Degerlendirme_Müzik_6.docx');
});

test('grade sheet: column kinds, header row, class and score texts, rows and the CSV', () => {
  const turler = [['Okul No', 'no'], ['ÖĞRENCİ NO:', 'no'], ['Numarası', 'no'], ['S.No', ''], ['Sıra No', ''], ['Adı Soyadı', 'ad'], ['Ad-Soyad', 'ad'],
    ['Sınıf/Şube', 'sinif'], ['SINIFI', 'sinif'], ['Şubesi', 'sube'], ['Ders Adı', 'ders'], ['1. Yazılı', 'puan'], ['Öğrenci Notu', 'puan'], ['Not', 'puan'], ['Proje', 'puan'], ['Açıklama', '']];
  for (const [h, t] of turler) assert.equal(TRS.tur(h), t, h);
  const siniflar = [[['9', 'A'], '9-A'], [['9. sınıf', 'b şubesi'], '9-B'], [['10/b', ''], '10-B'], [['11.C', ''], '11-C'], [['9. Sınıf D Şubesi', ''], '9-D'],
    [['13-A', ''], ''], [['0-A', ''], ''], [['9A', ''], ''], [['Sayfa1', ''], '']];
  for (const [[s, b], bek] of siniflar) assert.equal(TRS.sinifMetni(s, b), bek, s + '/' + b);
  const puanlar = [['85,5', '86'], ['g', 'G'], ['Girmedi', 'G'], ['105', '?'], ['', ''], [70, '70'], [99.5, '100'], ['-1', '?'], ['yok', '?']];
  for (const [v, bek] of puanlar) assert.equal(TRS.puanMetni(v), bek, String(v));

  const tablo = [['11-C SINIFI NOT LİSTESİ'], [], ['S.No', 'Okul No', 'Adı Soyadı', 'Ders', '1. Yazılı', '2. Yazılı'],
    [1, 101, 'Ali', 'Fizik', '85,5', 'g'], [2, '102.0', 'Ayşe', 'Fizik', 105, 70], [3, '', 'Boş', 'Fizik', 50, 50], [4, 103, 'Can;\nEr', 'Fizik', 'g', '']];
  const c = plain(TRS.cozumle(tablo, 'Sayfa1'));
  assert.deepEqual([c.bas, c.varsayilanSinif, c.puanSutunlari], [2, '11-C', [{ i: 4, ad: '1. Yazılı' }, { i: 5, ad: '2. Yazılı' }]]);
  const s = plain(TRS.satirlar(tablo, c));
  assert.deepEqual(s, [{ sinif: '11-C', no: '101', ders: 'Fizik', puan: '86' }, { sinif: '11-C', no: '102', ders: 'Fizik', puan: '?' }, { sinif: '11-C', no: '103', ders: 'Fizik', puan: 'G' }]);
  assert.equal(TRS.durumMetni(s), '3 satır, 1 şube; 1 sarı satır (şube/puan eksik) dosyaya yazılmaz.');
  assert.equal(TRS.csv(TRS.satirlar(tablo, c, 5), '2. Sınav'), '\uFEFFSınıf/Şube;Okul No;Ders;2. Sınav\r\n11-C;101;Fizik;G\r\n11-C;102;Fizik;70\r\n');
  assert.equal(TRS.csv([{ sinif: '9-A', no: '1', ders: 'A;B\nC', puan: '5' }], 'Proje'), '\uFEFFSınıf/Şube;Okul No;Ders;Proje\r\n9-A;1;A B C;5\r\n');
  assert.equal(TRS.dosyaAdi('1. Performans'), 'tirsa-1-performans.csv');
  assert.match(TRS.cozumle([['Ad', 'Puan']], '').hata, /^Okul No sütunu bulunamadı\./);
  // Class and section columns; no score column recognised: every column may be chosen.
  const t2 = [['No', 'Sınıf', 'Şube', 'X'], ['5', '9', 'a', '40']];
  const c2 = plain(TRS.cozumle(t2, ''));
  assert.equal(c2.puanSutunlari.length, 4);
  assert.deepEqual(plain(TRS.satirlar(t2, c2, 3)), [{ sinif: '9-A', no: '5', ders: '', puan: '40' }]);
});

test('editable list snapshots: at most 60, equal ones add no step', () => {
  const y = DLS._yigin('t');
  for (let i = 0; i < 61; i++) DLS._it(y, [i]);
  assert.equal(y.length, 60);
  assert.deepEqual(plain(y[0]), [1]);
  DLS._it(y, [60]);
  assert.equal(y.length, 60);
  assert.deepEqual([DLS.sayi('12,5'), DLS.sayi('x'), DLS.sayi('')], [12.5, 0, 0]);
});
