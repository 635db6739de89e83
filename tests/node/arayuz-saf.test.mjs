// Pure parts of the interface layer and the guide boxes: the week box, the unit of the week, the
// month's and the document type's templates, screen ids, composed steps, inflected search words.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { loadPage } from '../lib/page-load.mjs';

const { PDA, NASIL, GS } = loadScripts(['www/inline/arayuz/pano.js', 'www/inline/nasil/adimlar.js', 'www/inline/ana/gs.js']);
const js = (v) => JSON.parse(JSON.stringify(v));

const TAKVIM = {
  yil: '2026-2027', bas: '2026-09-14', son: '2027-06-25',
  tatilHafta: [['2026-11-16', '1. Dönem Ara Tatili'], ['2027-01-25', 'Yarıyıl Tatili'], ['2027-02-01', '']],
};

describe('week box', () => {
  test('calendar week from the start Monday, at least 1; teaching week skips holiday weeks', () => {
    for (const [gun, no, ogretim, pzt, tatil] of [
      ['2026-09-14', 1, 1, '2026-09-14', ''],
      ['2026-09-20', 1, 1, '2026-09-14', ''],        // Sunday belongs to the week before
      ['2026-09-21', 2, 2, '2026-09-21', ''],
      ['2026-08-31', 1, 1, '2026-08-31', ''],        // before the start
      ['2026-11-13', 9, 9, '2026-11-09', ''],
      ['2026-11-18', 10, 0, '2026-11-16', '1. Dönem Ara Tatili'],
      ['2026-11-23', 11, 10, '2026-11-23', ''],
      ['2027-02-03', 21, 0, '2027-02-01', 'Tatil haftası'],
      ['2027-02-08', 22, 19, '2027-02-08', ''],
    ]) {
      const h = PDA.hafta(gun, TAKVIM);
      assert.deepEqual([h.no, h.ogretim, h.pzt, h.tatil], [no, ogretim, pzt, tatil], gun);
    }
    const h = PDA.hafta('2026-09-16', TAKVIM);
    assert.equal(h.cuma, '2026-09-18');
    assert.equal(h.aralik, '14 Eylül 2026 – 18 Eylül 2026');
  });
  test('no calendar, or one of another shape: the shipped school year', () => {
    for (const tk of [undefined, null, 'x', { bas: 'yok' }]) {
      const h = PDA.hafta('2026-09-21', tk);
      assert.deepEqual([h.no, h.yil], [2, '2026-2027']);
    }
  });
});

describe('unit of the week', () => {
  const plan = { uniteler: [{ ad: 'Sayılar', hafta: 9 }, { ad: 'Kesirler', hafta: '3' }, { ad: 'Geometri', hafta: 'çok' }, { ad: 'Ölçme', hafta: 4 }] };
  test('counted in teaching weeks, so the unit after the ara tatil does not drift', () => {
    const unite = (gun) => PDA.unite(plan, PDA.hafta(gun, TAKVIM).ogretim);
    assert.equal(unite('2026-11-09'), 'Sayılar');   // teaching week 9
    assert.equal(unite('2026-11-16'), '');          // holiday week names no unit
    assert.equal(unite('2026-11-23'), 'Kesirler');  // teaching week 10 (calendar week 11)
    assert.equal(unite('2026-12-07'), 'Kesirler');  // teaching week 12
    assert.equal(unite('2026-12-14'), 'Ölçme');     // "çok" weeks count 0
    assert.equal(unite('2027-06-07'), '');          // past the plan
  });
  test('a stored plan of the wrong shape counts as absent', () => {
    for (const bozuk of [null, 'x', [], { uniteler: 'x' }, { uniteler: [null, 5, { ad: 'A', hafta: 'x' }] }]) {
      assert.equal(PDA.unite(bozuk, 1), '');
    }
  });
});

describe('suggestions and document types', () => {
  const T = [
    { id: 'a', baslik: 'Zümre Öğretmenler Kurulu Tutanağı', kat: 'Tutanaklar' },
    { id: 'b', baslik: 'Ünitelendirilmiş Yıllık Plan', kat: 'Planlar' },
    { id: 'c', baslik: 'Kulüp Yıllık Çalışma Planı', kat: 'Kulüp' },
    { id: 'd', baslik: 'Veli Toplantısı Tutanağı', kat: 'Veli' },
    { id: 'e', baslik: 'BEP Geliştirme Birimi', kat: 'ÖZEL EĞİTİM' },
    { id: 'f', baslik: 'Yıl Sonu Raporu', kat: 'Raporlar' },
    { id: 'g', baslik: 'KEBEPLER listesi', kat: 'Diğer' },
    { id: 'h', baslik: 'Şube Öğretmenler Kurulu', kat: 'ŞÖK' },
  ];
  test('month patterns pick the first four in registry order', () => {
    assert.deepEqual(js(PDA.oneriler(T, 8).map((t) => t.id)), ['a', 'b', 'c', 'd']);
    assert.deepEqual(js(PDA.oneriler(T, 4).map((t) => t.id)), ['c', 'e', 'f', 'g']);
    assert.deepEqual(js(PDA.oneriler(T, 7).map((t) => t.id)), ['b', 'c']);   // August: the other months' pattern
  });
  test('the thirteen types; "BEP" only as a word; Turkish capitals ignore case', () => {
    assert.equal(PDA.TURLER.length, 13);
    assert.deepEqual(js(PDA.turSablonlari(T, 'BEP').map((t) => t.id)), ['e']);
    assert.deepEqual(js(PDA.turSablonlari(T, 'ŞÖK tutanağı').map((t) => t.id)), ['h']);
    assert.deepEqual(js(PDA.turSablonlari(T, 'Zümre tutanağı').map((t) => t.id)), ['a']);
    assert.deepEqual(js(PDA.turSablonlari(T, "yok")), []);
    const cok = Array.from({ length: 20 }, (_, i) => ({ id: 's' + i, baslik: 'Yazılı ' + i }));
    assert.equal(PDA.turSablonlari(cok, 'Yazılı').length, 12);
  });
  test('courses of a grade from the curriculum list, or the fallback list', () => {
    const L = [{ d: 'Matematik Dersi Öğretim Programı', s: 5 }, { d: 'Türkçe Dersi', s: 5 }, { d: 'Matematik Dersi', s: 5 }, { d: 'Çevre', s: 6 }];
    assert.deepEqual(js(PDA.dersler(L, 5)), ['Matematik', 'Türkçe']);
    assert.equal(PDA.dersler(L, 9)[0], 'Türkçe');
    assert.equal(PDA.dersler(null, 9).length, 6);
  });
});

describe('choices and pre-fill', () => {
  const hf = PDA.hafta('2026-11-24', TAKVIM);
  const sec = { kademe: 'orta', sinif: 6, ders: 'Matematik', tur: 'Yazılı' };
  test('only empty fields take the choices; the week is the teaching week', () => {
    const f = PDA.onDoldur('yazili', { sinif: '6/B', ders: '', hafta: 'x', notu: 1 }, sec, hf);
    assert.deepEqual(js(f), { sinif: '6/B', ders: 'Matematik', hafta: 'x', notu: 1, egitim_yili: '2026-2027', baslangic: '2026-11-23', bitis: '2026-11-27' });
    assert.equal(PDA.onDoldur('x', null, sec, hf).hafta, '10');
    assert.equal(PDA.onDoldur('x', null, sec, PDA.hafta('2026-11-17', TAKVIM)).hafta, undefined);
    assert.equal(PDA.onDoldur('x', [], {}, null).sinif, undefined);
  });
  test('annual plan: ders and sinif only, and nothing without a stored plan', () => {
    assert.equal(PDA.onDoldur('yplan', null, sec, hf), null);
    assert.equal(PDA.onDoldur('yplan', 'bozuk', sec, hf), null);
    assert.deepEqual(js(PDA.onDoldur('yplan', { ders: '', sinif: '7', uniteler: [] }, sec, hf)), { ders: 'Matematik', sinif: '7', uniteler: [] });
  });
  test('stored choices of the wrong shape count as absent', () => {
    for (const [girdi, beklenen] of [
      [null, {}], ['x', {}], [[], {}],
      [{ kademe: 'ilk', sinif: 6, ders: 'A' }, { kademe: 'ilk' }],
      [{ kademe: 'lise', sinif: '10', ders: ' Fizik ', tur: 'BEP' }, { kademe: 'lise', sinif: 10, ders: 'Fizik', tur: 'BEP' }],
      [{ tur: 'Uydurma' }, {}],
    ]) assert.deepEqual(js(PDA.secim(girdi)), beklenen, JSON.stringify(girdi));
  });
});

describe('screen ids', () => {
  test('headings first, then the section key (panel) or the open template (teacher)', () => {
    for (const [o, id] of [
      [{ app: 'tala', baslik: '  Gizlilik   bildirimi ' }, 'gizlilik'],
      [{ app: 'tala', baslik: 'Profilim', cur: 'x' }, 'profil'],
      [{ app: 'tala', baslik: 'Hoş geldiniz' }, 'home'],
      [{ app: 'tala', baslik: '☁ Hesap' }, 'hesap'],
      [{ app: 'tala', baslik: 'Bulut eşitleme' }, 'hesap'],
      [{ app: 'vemo', baslik: 'Ek Ders Puantajı (ön hesap)', cur: 'ek20ekd' }, 'ek20ekd'],
      [{ app: 'tala', baslik: 'Ek Ders Puantajı (ön hesap)' }, 'Ek Ders Puantajı (ön hesap)'],
      [{ app: 'tala', baslik: 'X', cur: 'yplan' }, 'yplan'],
      [{ app: 'tala' }, 'home'],
      [{ app: 'vemo', cur: 'profil' }, 'vemo_profil'],
      [{ app: 'vemo', cur: 'yazi' }, 'yazi_vemo'],
      [{ app: 'vemo', cur: 'mevzuat' }, 'mevzuat_vemo'],
      [{ app: 'vemo', cur: 'kantin' }, 'kantin'],
      [{ app: 'vemo', baslik: 'Bir başlık' }, 'Bir başlık'],
      [{ app: 'vemo' }, 'dash'],
    ]) assert.equal(NASIL.ekranId(o), id, JSON.stringify(o));
  });
});

describe('steps', () => {
  test('table rows, the exam list and the record lists', () => {
    assert.equal(NASIL.adimlar('profil').length, 5);
    assert.equal(NASIL.adimlar('profil')[0], 'Üstteki «Profilim» düğmesine tıkla.');
    assert.deepEqual(NASIL.adimlar('sv_kagitB'), NASIL.adimlar('sv_bilinmeyen'));
    assert.equal(NASIL.adimlar('sv_yoklama').length, 5);
    assert.notDeepEqual(NASIL.adimlar('sv_perf'), NASIL.adimlar('sv_kagitA'));
    assert.equal(NASIL.adimlar('kantin')[0], 'Soldan «Kantin denetimi» bölümüne tıkla.');
    assert.deepEqual(NASIL.adimlar('yazi_vemo'), NASIL.adimlar('mevzuat_vemo'));
    for (const [id, s] of Object.entries(NASIL.TABLO)) {
      assert.ok(s.length >= 3 && s.length <= 7, id);
      for (const x of s) assert.match(x, /\.$/, id);
    }
  });
  test('composed steps from labels and buttons', () => {
    for (const [o, beklenen] of [
      [{ app: 'tala', baslik: 'Gezi İzin Dilekçesi', alanlar: ['Tarih:', 'Sınıf *', 'Tarih', '', 'x'.repeat(81), 'Yer', 'Saat', 'Not'], dugmeler: ['Word (.docx) indir', 'Nasıl çalışır?', '+', '← Geri', 'Satır ekle', 'Temizle'] },
        ['Soldan «Gezi İzin Dilekçesi»e tıkla.', '«Tarih», «Sınıf», «Yer», «Saat» alanlarını doldur.', '«Word (.docx) indir» veya «Satır ekle» düğmesine tıkla.']],
      [{ app: 'tala', dar: true, alanlar: ['Ad'], dugmeler: ['Temizle', 'Önizle'] },
        ['Soldan (telefonda önce «☰ Şablonlar ve bölümler»e tıklayıp) «bu şablon»e tıkla.', '«Ad» alanını doldur.', '«Temizle» veya «Önizle» düğmesine tıkla.']],
      [{ app: 'vemo', baslik: 'Nöbet' },
        ['Soldaki menüden «Nöbet»e tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', 'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.']],
      [{ app: 'vemo', dugmeler: ['Yazdır', 'Word (.docx) indir', 'Kopyala', 'Ekle'] },
        ['Soldaki menüden «bu bölüm»e tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', '«Yazdır» veya «Word (.docx) indir» veya «Kopyala» düğmesine tıkla.']],
      [{ app: 'vemo', dugmeler: ['Kaydet', 'Yazdır', 'Satır ekle', 'Word (.docx) indir'] }, null],
    ]) {
      const s = NASIL.olustur(o);
      if (beklenen) assert.deepEqual(js(s), beklenen);
      else assert.equal(s[3], '«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.');
    }
    assert.deepEqual(js(NASIL.adimlar("bilinmeyen")), []);
    assert.equal(NASIL.adimlar('bilinmeyen', () => ({ app: 'vemo' })).length, 3);
  });
});

test('search words match inflected title words (final consonant softened)', () => {
  const T = [{ t: 'Zümre Tutanağı' }, { t: 'Ders Kitabı Listesi' }, { t: 'Sepet' }, { t: 'Kitap' }, { t: 'Ağaç dikimi' }, { t: 'Gidiş' }];
  const ara = (q) => js(GS.ara(T, q).map((o) => o.t));
  assert.deepEqual(ara('tutanak'), ['Zümre Tutanağı']);
  assert.deepEqual(ara('kitap'), ['Kitap', 'Ders Kitabı Listesi']);
  assert.deepEqual(ara('ağaç'), ['Ağaç dikimi']);
  assert.deepEqual(ara('git'), ['Gidiş']);
  assert.deepEqual(ara('pet'), ['Sepet']);   // softened only at the start of a word: "ped" is no match
});

test('isGunu with the shipped yearly data: a half day is a working day, a public holiday is not', () => {
  const { TALA } = loadPage('tala/index.html');
  assert.equal(TALA.isGunu('2026-10-28'), '2026-10-28');
  assert.equal(TALA.isGunu('2026-10-29'), '2026-10-30');
  assert.equal(TALA.isGunu('2026-11-18'), '2026-11-23');
});
