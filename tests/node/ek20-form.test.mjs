// Form tools, pure parts: header roles, tables to records, pasted text, line patterns, lines a
// target already holds, and the course picker's search and lists.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const E = loadScripts(['www/inline/core/metin.js', 'www/inline/ek20-form/aktar-cekirdek.js', 'www/inline/ek20-form/ders-cekirdek.js']).EK20F;
const plain = (v) => JSON.parse(JSON.stringify(v));

test('sutunRolu: whole-cell names first, then the containing rules', () => {
  for (const [h, r] of [
    ['Adı Soyadı', 'adsoyad'], ['ADI VE SOYADI', 'adsoyad'], ['Öğretmen Adı Soyadı', 'adsoyad'], ['Üye', 'adsoyad'], ['İsim', 'adsoyad'],
    ['Katılımcı', 'adsoyad'], ['Öğrencinin Adı ve Soyadı', 'adsoyad'],
    ['Adı', 'ad'], ['Öğrenci Adı', 'ad'], ['Soyadı', 'soyad'], ['Baba soyadı', 'soyad'],
    ['Görevi', 'gorev'], ['Asil / Yedek', 'gorev'], ['Kurumdaki görevi', 'gorev'], ['Unvanı (varsa)', 'gorev'],
    ['Kurul', 'kurul'], ['Kulübü', 'kurul'], ['Komisyonun adı ve türü', 'kurul'],
    ['Branşı', 'brans'], ['Ders', 'brans'], ['Sınıf / Şube', 'sinif'], ['Şubesi', 'sinif'],
    ['S.No', 'no'], ['Okul Numarası', 'no'], ['GSM', 'tel'], ['Cep Telefonu', 'tel'], ['Proje Adı', 'proje'],
    ['Adres', ''], ['', ''], ['Açıklama', ''],
  ]) assert.equal(E.sutunRolu(h), r, h);
});

test('tabloKayitlar: header search, no header, joined names, dropped rows', () => {
  const cases = [
    {
      ad: 'header on the third row, first and last name joined, totals and signatures dropped',
      tablo: [['ZÜMRE ÖĞRETMENLERİ'], [], ['S.No', 'Adı', 'Soyadı', 'Branşı', 'Görevi'], ['1', ' Ali ', 'Yılmaz', 'Matematik', 'Başkan'],
        ['2', 'Ayşe', 'Kaya', 'Matematik', ''], ['', '', '', '', ''], ['', 'Toplam', '', '', ''], ['', 'İMZA', '', '', ''], ['', 'Adı Soyadı', '', '', '']],
      kayit: [{ no: '1', adsoyad: 'Ali Yılmaz', brans: 'Matematik', gorev: 'Başkan' }, { no: '2', adsoyad: 'Ayşe Kaya', brans: 'Matematik', gorev: '' }],
      baslik: true,
    },
    {
      ad: 'no header: the first text column is the name, a short number column the number',
      tablo: [['12', 'Can  Demir', '9/A'], ['13', 'Ece Tan', '9/B'], ['', '', '']],
      kayit: [{ adsoyad: 'Can Demir', no: '12' }, { adsoyad: 'Ece Tan', no: '13' }],
      baslik: false,
    },
    {
      ad: 'the header with the most roles wins over an earlier title row',
      tablo: [['Adı Soyadı'], ['Adı Soyadı', 'Görevi', 'Telefon'], ['Zeynep Ak', 'Üye', '555']],
      kayit: [{ adsoyad: 'Zeynep Ak', gorev: 'Üye', tel: '555' }],
      baslik: true,
    },
  ];
  for (const c of cases) {
    const r = E.tabloKayitlar(c.tablo);
    assert.deepEqual(plain(r.kayitlar), c.kayit, c.ad);
    assert.equal(r.baslik, c.baslik, c.ad);
  }
});

test('tabloKayitlar: a board named once is filled downwards and its members kept together', () => {
  const r = E.tabloKayitlar([
    ['Kurul', 'Ad Soyad', 'Görev'],
    ['Zümre', 'Ali Kaya', 'Başkan'], ['', 'Veli Tan', 'Üye'],
    ['Rehberlik', 'Ece Su', 'Başkan'],
    ['Zümre', 'Can Er', 'Üye'], ['', 'Deniz Ay', 'Üye'],
  ]);
  assert.deepEqual(plain(r.kayitlar.map((k) => `${k.kurul}/${k.adsoyad}`)), ['Zümre/Ali Kaya', 'Zümre/Veli Tan', 'Zümre/Can Er', 'Zümre/Deniz Ay', 'Rehberlik/Ece Su']);
  assert.deepEqual(plain(r.roller).sort(), ['adsoyad', 'gorev', 'kurul']);
});

test('metinTablo: the cell separator chosen from the text, quotes removed', () => {
  for (const [metin, beklenen] of [
    ['Ali Kaya\tMatematik\nVeli Tan\tFizik', [['Ali Kaya', 'Matematik'], ['Veli Tan', 'Fizik']]],
    ['Ali Kaya;"Müdür"\n', [['Ali Kaya', 'Müdür'], ['']]],
    ['Kaya, Ali\nTan, Veli\nEce Su', [['Kaya', 'Ali'], ['Tan', 'Veli'], ['Ece Su']]],
    ['Ali Kaya, Başkan\nVeli Tan\nEce Su', [['Ali Kaya, Başkan'], ['Veli Tan'], ['Ece Su']]],
    ['"Ali Kaya"\r\nVeli Tan', [['Ali Kaya'], ['Veli Tan']]],
  ]) assert.deepEqual(plain(E.metinTablo(metin)), beklenen, metin);
  // Pasted tab-separated lines without a header: one record per line, the first column as the name.
  assert.deepEqual(plain(E.tabloKayitlar(E.metinTablo('Ali Kaya\tMatematik\nVeli Tan\tFizik\n')).kayitlar.map((k) => k.adsoyad)), ['Ali Kaya', 'Veli Tan']);
});

test('enIyiSayfa: the sheet that yields the most records', () => {
  const r = E.enIyiSayfa([
    { ad: 'Kapak', satirlar: [['Zümre toplantısı'], ['2026']] },
    { ad: 'Üyeler', satirlar: [['Adı Soyadı', 'Branş'], ['Ali Kaya', 'Fizik'], ['Veli Tan', 'Kimya'], ['Ece Su', 'Biyoloji']] },
    { ad: 'Boş', satirlar: [] },
  ]);
  assert.equal(r.ad, 'Üyeler');
  assert.equal(r.sonuc.kayitlar.length, 3);
});

test('satirDeseni and kayitSatiri: pattern order, the name requirement, the optional columns', () => {
  const d = E.satirDeseni('Üyeler (Kurul | Görev | Ad Soyad)');
  assert.deepEqual(plain(d.anahtarlar), ['kurul', 'gorev', 'adsoyad']);
  assert.deepEqual(plain(E.satirDeseni('Katılanlar (Biçim: Öğretmen | Branş • isteğe bağlı)').anahtarlar), ['adsoyad', 'brans']);
  assert.deepEqual(plain(E.satirDeseni('Komisyon (Ad | İmza tarihi)').anahtarlar), ['adsoyad', 'imza tarihi']);
  assert.deepEqual(plain(E.satirDeseni('Satırlar (Kurul | Görevi | Adı Soyadı; zümre listelerinde Ad | Öğretmen)')), { anahtarlar: ['kurul', 'gorev', 'adsoyad'], metin: 'Kurul | Görevi | Adı Soyadı' });
  assert.equal(E.satirDeseni('Üyeler (Kurul | Görev)'), null);
  assert.equal(E.satirDeseni('Üyeler (her satıra bir kişi)'), null);
  const k = { adsoyad: 'Ali Kaya', kurul: 'Zümre', gorev: 'Başkan', brans: '', no: '7' };
  assert.equal(E.kayitSatiri(k, d), 'Zümre | Başkan | Ali Kaya');
  assert.equal(E.kayitSatiri(k, null, false), 'Ali Kaya');
  assert.equal(E.kayitSatiri(k, null, true), 'Ali Kaya – Başkan / 7');
  assert.equal(E.kayitSatiri({ adsoyad: 'Ece Su' }, null, true), 'Ece Su');
});

test('varOlanlar: lines already in the target, names inside target lines, repeats in the file', () => {
  const kayit = [{ adsoyad: 'Ali Kaya' }, { adsoyad: 'Veli Tan' }, { adsoyad: 'Ece Su' }, { adsoyad: 'Ece Su' }, { adsoyad: 'Can Er' }];
  const satir = ['Ali Kaya', 'Veli Tan', 'Ece Su', 'Ece Su', 'Can Er'];
  assert.deepEqual(plain(E.varOlanlar(kayit, satir, ['ALİ KAYA', 'Zümre | Üye | Veli  Tan', ''])), [true, true, false, true, false]);
});

test('course picker: metadata, "mat 9", grade words, badges, favourites and recents', () => {
  const bilgi = E.dersBilgi([[
    { d: 'Matematik Dersi', s: '5' }, { d: 'Ortaokul Matematik Dersi', s: '6' },
    { d: 'Matematik Dersi', s: '9' }, { d: 'Seçmeli Matematik Dersi (Temel)', s: '11' },
    { d: 'Türk Dili ve Edebiyatı Dersi', s: '9' }, { d: 'Temel Dinî Bilgiler', s: '9', ihl: 1 },
    { d: 'Programlama Temelleri', s: '10', alan: 'Bilişim Teknolojileri' },
  ], null]);
  const secenek = ['Türk Dili ve Edebiyatı', 'Seçmeli Matematik', 'Matematik', 'Programlama Temelleri', 'Temel Dinî Bilgiler', 'Almanca'];
  assert.deepEqual(plain(E.dersAra(secenek, 'mat 9', bilgi).liste), ['Matematik']);
  assert.deepEqual(plain(E.dersAra(secenek, 'mat', bilgi).liste), ['Matematik', 'Seçmeli Matematik']);
  assert.deepEqual(plain(E.dersAra(secenek, '9. sınıf', bilgi).liste), ['Türk Dili ve Edebiyatı', 'Matematik', 'Temel Dinî Bilgiler']);
  assert.deepEqual(plain(E.dersAra(secenek, 'bilişim', bilgi).liste), ['Programlama Temelleri']);
  assert.deepEqual(plain(E.dersAra(secenek, 'ihl', bilgi).liste), ['Temel Dinî Bilgiler']);
  assert.equal(E.dersAra(secenek, '', bilgi).toplam, secenek.length);
  assert.equal(E.dersAra(Array.from({ length: 120 }, (_, i) => 'Ders ' + i), 'ders', bilgi).liste.length, 80);
  assert.deepEqual(plain(E.rozetler(bilgi, 'Matematik')), { alanlar: [], siniflar: ['5. sınıf', '6. sınıf', '9. sınıf'] });
  assert.deepEqual(plain(E.rozetler(bilgi, 'Programlama Temelleri')), { alanlar: ['Bilişim Teknolojileri'], siniflar: ['10. sınıf'] });

  let son = [];
  for (let i = 0; i < 10; i++) son = E.oneAl(son, 'D' + i, 8);
  son = E.oneAl(son, 'D5', 8);
  assert.deepEqual(plain(son), ['D5', 'D9', 'D8', 'D7', 'D6', 'D4', 'D3', 'D2']);
  let fav = [];
  for (let i = 0; i < 35; i++) fav = E.favDegistir(fav, 'F' + i);
  assert.equal(fav.length, 30);
  assert.equal(fav[0], 'F34');
  assert.deepEqual(plain(E.favDegistir(['A', 'B', 3], 'A')), ['B']);
});

test('theme: the choice drawn and the luminance of computed colours', () => {
  const T = loadScripts(['www/inline/ek20-form/tema-hesap.js']).EK20F;
  for (const [secim, karanlik, tema] of [['oto', true, 'koyu'], ['oto', false, 'acik'], ['yk', true, 'yk'], ['eokul', false, 'eokul'], ['mor', true, 'acik'], [null, false, 'acik']]) {
    assert.equal(T.temaCoz(secim, karanlik), tema, `${secim}/${karanlik}`);
  }
  for (const [renk, ust] of [['rgb(255, 255, 255)', 1], ['rgb(255, 244, 236)', 0.9], ['rgb(0, 0, 0)', 0], ['rgba(255, 255, 255, 0)', null], ['transparent', null], ['rgb(194, 65, 12)', 0.2]]) {
    const l = T.parlaklik(renk);
    if (ust === null) assert.equal(l, null, renk); else assert.ok(Math.abs(l - ust) < 0.1, `${renk}: ${l}`);
  }
  assert.ok(T.parlaklik('rgb(255, 244, 236)') > 0.45 && T.parlaklik('rgb(31, 36, 44)') < 0.45);
});
