// Previous-curriculum outcomes read from the text lines of a PDF, the curriculum page link, and the
// grade rule's option test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const TYMMK = { liste: [{ d: 'Fen Bilimleri Dersi', s: '8' }, { d: 'Matematik Dersi', s: '5' }, { d: 'Fizik Dersi', s: '12' }] };
const ctx = loadScripts(['www/inline/ek22/onceki-coz.js', 'www/inline/ek22/sinif-uyari.js'], { globals: { TYMMK } });
const { ONCEKI, SINIF_UYARI } = ctx;
const j = (x) => JSON.parse(JSON.stringify(x));

test('lines become units of the deepest coded outcomes, with headings and continuation lines', () => {
  const satirlar = [
    'FEN BİLİMLERİ DERSİ ÖĞRETİM PROGRAMI', '8. Sınıf',
    'F.8.1. Mevsimler ve İklim',
    'F.8.1.1. Mevsimlerin Oluşumu',                         // shallower code: a topic heading
    'F.8.1.1.1. Mevsimlerin oluşumuna yönelik tahminlerde',
    'bulunur.',
    'Bu satır eklenmez çünkü önceki tamamlandı',
    'F.8.1.1.2. Dünya\'nın hareketlerini açıklar',
    'a) Günlük hareket vurgulanır.',
    'Açıklama: bu da eklenmez',
    've sonuçlarını tartışır',
    'F.8.1.2. Mevsimler ve İklim',
    'devamı olmayan satır',
    'F.8.3.1.1. Basıncı açıklar.',
    'F.8.1.1.1. Tekrar eden kod atlanır.',
    'x',
    'F.8.2.1.1. Yeni ünite başlıksız.',
  ];
  const r = j(ONCEKI.coz(satirlar, 8));
  assert.equal(r.kazanim, 4);
  assert.deepEqual(r.uniteler, [
    { no: 1, a: '1. Mevsimler ve İklim', o: [
      ['F.8.1.1.1.', 'Mevsimlerin oluşumuna yönelik tahminlerde bulunur.'],
      ['F.8.1.1.2.', 'Dünya\'nın hareketlerini açıklar ve sonuçlarını tartışır'],
    ] },
    { no: 2, a: '8. sınıf, 2. ünite / öğrenme alanı', o: [['F.8.2.1.1.', 'Yeni ünite başlıksız.']] },
    { no: 3, a: '8. sınıf, 3. ünite / öğrenme alanı', o: [['F.8.3.1.1.', 'Basıncı açıklar.']] },
  ]);
});

test('other code forms, other grades and PDF text items', () => {
  assert.deepEqual(j(ONCEKI.coz(['12.1.1. Vektörleri toplar.', '12.1.2 Kuvveti açıklar.', '2.1.1. Başka sınıf.', '112.1.1. Yok.'], '12')).uniteler,
    [{ no: 1, a: '12. sınıf, 1. ünite / öğrenme alanı', o: [['12.1.1.', 'Vektörleri toplar.'], ['12.1.2', 'Kuvveti açıklar.']] }]);
  const ing = j(ONCEKI.coz(['E8.1. Friendship', 'E8.1.L1. Students will be able to', 'follow a discussion.', 'E8.2.S1. Talk about plans.'], '8'));
  assert.deepEqual(ing.uniteler.map((u) => [u.a, u.o.length]), [['1. Friendship', 1], ['8. sınıf, 2. ünite / öğrenme alanı', 1]]);
  assert.equal(ing.uniteler[0].o[0][1], 'Students will be able to follow a discussion.');
  assert.equal(ONCEKI.coz(['Metin', '4.1 Başlık'], '4').kazanim, 0);
  const oge = (s, x, y) => ({ str: s, transform: [1, 0, 0, 1, x, y] });
  assert.deepEqual(j(ONCEKI.sayfaSatirlari([oge('sonra', 200, 700.4), oge('önce', 50, 699.8), oge('alt', 50, 650), { str: 3 }, oge('  ', 9, 600)])), ['önce sonra', 'alt']);
});

test('curriculum page by course and grade', () => {
  for (const [ders, sinif, id] of [['Fen Bilimleri', 8, 325], ['Matematik', 8, 329], ['Matematik', 12, 343], ['Temel Matematik', 12, 343],
    ['Din Kültürü ve Ahlak Bilgisi', 12, 319], ['T.C. İnkılap Tarihi ve Atatürkçülük', 12, 346], ['Beden Eğitimi ve Spor', 8, 324],
    ['İngilizce', 4, 327]]) {
    assert.equal(ONCEKI.programAdresi(ders, sinif), 'https://mufredat.meb.gov.tr/ProgramDetay.aspx?PID=' + id, ders);
  }
  for (const [ders, sinif] of [['T.C. İnkılap Tarihi ve Atatürkçülük', 8], ['Türkçe', 4]]) {
    assert.equal(ONCEKI.programAdresi(ders, sinif), 'https://mufredat.meb.gov.tr/Programlar.aspx');
  }
});

test('grade rule: 4, 8 and 12 by value and text, or by the programme of the plan select', () => {
  for (const [deger, metin, id, beklenen] of [
    ['4', '4. sınıf', '', true], ['8', '8 Sınıf', '', true], ['12', '12.sınıf', '', true], ['12', '12. sınıf ⚠', '', true],
    ['4', '4. şube', '', false], ['5', '5. sınıf', '', false], ['8', '4. sınıf', '', false], ['', '8. sınıf', '', false], ['1', '12. sınıf', '', false],
    ['0', 'Fen (program)', 'ypSinif', true], ['2', 'x', 'ypSinif', true], ['1', '5. sınıf', 'ypSinif', false], ['9', '4. sınıf', 'ypSinif', false],
  ]) assert.equal(SINIF_UYARI.oncekiMi(deger, metin, id), beklenen, `${deger} ${metin} ${id}`);
});
