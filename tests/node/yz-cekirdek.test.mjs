// Official letters: the collection, closings, new-letter rules, the letter's blocks and the repair
// of a stored letter, on the real collection.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const c = loadScripts(['www/inline/core/metin.js', 'www/inline/sablon/kayit.js', 'www/inline/sablon/yardimci.js',
  'www/inline/yz/yz-data.js', 'www/inline/yz/yz.js']);
const { YZ, YZ_DATA } = c;
const js = (v) => JSON.parse(JSON.stringify(v));
// The teacher's filter as the page defines it.
const sayfa = loadScripts(['www/inline/ana/form.js'], { globals: { document: {} } });
const P = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi Müdürlüğü', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Can Er' };
const yeni = (ad, p = P) => YZ.yeni(ad, p, '2026-10-08');
const metinler = (b) => js(b).map((x) => (x.t === 'onay' ? `✍[${x.x}|${x.tarih}|${x.ad}|${x.unvan}]` : x.items ? x.items.join(' | ') : x.x ?? JSON.stringify(x.rows)));

test('the collection: 113 letters, counts per direction and category, the teacher’s 60', () => {
  assert.equal(YZ.count(), 113);
  const yon = {}, kat = {};
  for (const ad of YZ.keys()) {
    const d = YZ_DATA.D[ad] || 'ust';
    yon[d] = (yon[d] || 0) + 1;
    kat[YZ.kat(ad)] = (kat[YZ.kat(ad)] || 0) + 1;
  }
  assert.deepEqual(js(yon), { dilekce: 7, ust: 79, alt: 27 });
  assert.deepEqual(js(YZ.gruplar('')).map((g) => [g.kat, g.list.length]), [
    ['Öğretmen Dilekçeleri', 7], ['Genel Yazışmalar', 22], ['Tebliğler ve Görevlendirmeler', 27],
    ['Personel ve İzin', 22], ['Öğrenci İşleri', 16], ['Mali İşler ve Doğrudan Temin', 19]]);
  assert.equal(YZ.keys(sayfa.yaziSuzgec).length, 60);
  assert.ok(YZ.keys().includes('Müdür Yardımcısı Görev Tebliği'));
  // The search takes name, category and search words with the Turkish rules.
  assert.deepEqual(js(YZ.gruplar('İZİN DİLEKÇESİ').flatMap((g) => g.list)), ['İzin Dilekçesi (Öğretmen)', 'Sınıf / Kulüp Etkinliği İzin Dilekçesi', 'Aylıksız İzin Dilekçesi Gönderme']);
  assert.ok(YZ.gruplar('mühür').flatMap((g) => g.list).includes('Yeni Mühür Talep Yazısı'));
  // Every body fills without a placeholder left over.
  for (const ad of YZ.keys()) assert.doesNotMatch(yeni(ad).metin, /[{}]|undefined/, ad);
});

test('closings by kind and direction', () => {
  const tablo = [
    ['bilgi', 'Bilgilerinize arz ederim.', 'Bilgilerinizi rica ederim.'],
    ['gereg', 'Bilgilerinizi ve gereğini arz ederim.', 'Bilgilerinizi ve gereğini rica ederim.'],
    ['gerek', 'Gereğini arz ederim.', 'Gereğini rica ederim.'],
    ['gerek2', 'gereğini arz ederim.', 'gereğini rica ederim.'],
    ['rica', 'arz ederim.', 'rica ederim.'],
    ['olurtalep', 'olurlarınıza arz ederim.', 'olurlarınıza arz ederim.'],
    ['baska', 'arz ederim.', 'rica ederim.'],
  ];
  for (const [tur, ust, alt] of tablo) {
    assert.equal(YZ.kapanis(tur, 'ust'), ust);
    assert.equal(YZ.kapanis(tur, 'dilekce'), ust);
    assert.equal(YZ.kapanis(tur, 'alt'), alt);
    assert.equal(YZ.kapanis(tur, 'esit'), alt);
  }
  // The same letter follows its direction; the body's other edits are dropped, the addressee stays.
  const f = yeni('Standart Bilgi Verme');
  assert.match(f.metin, /Bilgilerinize arz ederim\.$/);
  f.muhatap = 'KENDİ MUHATABIM';
  f.metin = 'elle yazılmış';
  YZ.yonDegistir(f, 'esit');
  assert.match(f.metin, /^İlgi yazı ile .*Bilgilerinizi rica ederim\.$/s);
  assert.equal(f.muhatap, 'KENDİ MUHATABIM');
  // Spelling variants of the placeholders.
  assert.equal(YZ.doldur('{gonderen}/{sayi}/{bugün}', { ilgi_gonderen: 'Valilik', ilgi_sayi: '12', tarih: '2026-10-08' }, 'ust').metin, 'Valilik/12/08.10.2026');
});

test('new letters: addressees, distribution, absence letters, approval requests, signer', () => {
  const ust = yeni('Standart Bilgi Verme');
  assert.equal(ust.muhatap, 'İZNİK İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE');
  assert.equal(ust.tarih, '2026-10-08');
  assert.equal(ust.ilgi_var, true);
  assert.deepEqual([ust.imza_ad, ust.imza_unvan], ['Hüseyin Yıldız', 'Okul Müdürü']);
  assert.equal(YZ.yeni('Standart Bilgi Verme', { ...P, detsis: '123456' }, '2026-10-08').sayi, 'E-123456-........-........');

  const nobet = yeni('Nöbet Çizelgesi Tebliği');
  assert.deepEqual([nobet.muhatap, js(nobet.dagitim)], ['DAĞITIM YERLERİNE', ['Okul öğretmenleri']]);
  assert.equal(yeni('Hizmetli Görev Tebliği').muhatap, 'Sayın ........');

  const dil = yeni('İzin Dilekçesi (Öğretmen)');
  assert.deepEqual([dil.konu, dil.muhatap, dil.imza_ad, dil.imza_unvan], ['İzin Dilekçesi', 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE', 'Ayşe Kaya', 'Türkçe Öğretmeni']);
  assert.equal(YZ.yeni('İzin Dilekçesi (Öğretmen)', { okul: '' }, '2026-10-08').muhatap, '........ MÜDÜRLÜĞÜNE');
  assert.equal(YZ.yeni('İzin Dilekçesi (Öğretmen)', {}, '2026-10-08').imza_unvan, 'Öğretmen');

  for (const ad of ['Devamsızlık Mektubu (İlkokul ve Ortaokul)', 'Devamsızlık Mektubu (Ortaöğretim - Lise)']) {
    const f = yeni(ad);
    assert.deepEqual([f.muhatap, f.konu, js(f.dagitim)], ['Sayın ........ (Öğrenci Velisi)', 'Öğrenci Devamsızlığı', []]);
    assert.match(f.metin, /^Velisi bulunduğunuz okulumuz \.{8} sınıfı/);
    assert.doesNotMatch(f.metin, /DEVAMSIZLIK MEKTUBU|Sayın Veli|Atatürk/);
  }
  const lise = yeni('Devamsızlık Mektubu (Ortaöğretim - Lise)').metin;
  assert.match(lise, /10 günü veya toplam devamsızlığı 30 günü aşan .*md\. 36\/5-a.*5, 15 ve 25 .*md\. 36\/4/);
  assert.doesNotMatch(lise, /sınıf tekrarı|md\. 18/);
  assert.match(yeni('Devamsızlık Mektubu (İlkokul ve Ortaokul)').metin, /idari para cezası[^\n]*\. [^\n]*5, 10 ve 15 güne .*md\. 18/);

  for (const ad of ['Mazeret İzni Onay Yazısı', 'Raporu Hastalık (Sıhhi) İznine Çevirme']) {
    const f = yeni(ad);
    assert.deepEqual([f.muhatap, f.olur], ['MÜDÜRLÜK MAKAMINA', true]);
    assert.doesNotMatch(f.metin, /MÜDÜRLÜK MAKAMINA/);
    assert.match(f.metin, /Olurlarınıza arz ederim\.$/);
  }
});

test('a central or empty district: the governorship of the province and its directorate', () => {
  for (const ilce of ['Merkez', 'MERKEZ', ' ']) {
    const p = { ...P, ilce };
    const f = YZ.yeni('Standart Bilgi Verme', p, '2026-10-08');
    assert.equal(f.muhatap, 'BURSA İL MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE');
    assert.equal(YZ.blocks(f, p)[1].x, 'BURSA VALİLİĞİ');
  }
  const hic = YZ.yeni('Standart Bilgi Verme', {}, '2026-10-08');
  assert.equal(hic.muhatap, '........ İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE');
  assert.deepEqual(metinler(YZ.blocks(hic, {})).slice(0, 3), ['T.C.', '........ KAYMAKAMLIĞI', '........ Müdürlüğü']);
});

test('letter blocks: heading, references, approval, attachments, petition layout', () => {
  const f = yeni('Standart Bilgi Verme');
  const b = YZ.blocks(f, P);
  assert.deepEqual(metinler(b.slice(0, 4)), ['T.C.', 'İZNİK KAYMAKAMLIĞI', 'Atatürk Anadolu Lisesi Müdürlüğü',
    JSON.stringify([['Sayı', 'E-........-........-........'], ['Konu', 'Standart Bilgi Verme'], ['Tarih', '08.10.2026']])]);
  // Empty reference fields still print the line with blanks; with the box off it goes.
  assert.equal(b[5].x, 'İlgi: ........ ..../..../20.. tarihli ve ........ sayılı yazısı.');
  assert.ok(!metinler(YZ.blocks({ ...f, ilgi_var: false }, P)).some((x) => /^İlgi:/.test(x)));
  Object.assign(f, { ilgi_gonderen: 'Bursa Valiliği', ilgi_tarih: '2026-09-30', ilgi_sayi: 'E-1-2-3' });
  assert.equal(YZ.blocks(f, P)[5].x, 'İlgi: Bursa Valiliği 30.09.2026 tarihli ve E-1-2-3 sayılı yazısı.');

  // Lettered references stay in the body; no reference line is drawn.
  const harf = yeni('Görevlendirme / Olur');
  assert.equal(harf.ilgiMetinde, true);
  const hb = metinler(YZ.blocks(harf, P));
  assert.equal(hb.filter((x) => /^İlgi:/.test(x)).length, 1);
  assert.match(hb.find((x) => /^İlgi:/.test(x)), /^İlgi: a\) .*\n\s+b\) /);

  // Approval request: the vice-principal's initials first, titled as such, then the principal's OLUR.
  const olur = metinler(YZ.blocks(yeni('Mazeret İzni Onay Yazısı'), P));
  assert.deepEqual(olur.filter((x) => x.startsWith('✍')), ['✍[||Can Er|Müdür Yardımcısı]', '✍[OLUR|08.10.2026|Hüseyin Yıldız|Okul Müdürü]']);
  assert.ok(!olur.join().includes('Dorak'));

  const ek = (l) => metinler(YZ.blocks({ ...f, ek: l, dagitim: [] }, P)).slice(-2);
  assert.deepEqual(ek(['Liste', ' ']), ['Ek:', 'Liste']);
  assert.deepEqual(ek(['Liste', 'Tutanak']), ['Ekler:', 'Liste | Tutanak']);
  assert.equal(YZ.blocks({ ...f, ek: ['A', 'B'], dagitim: [] }, P).at(-1).t, 'ol');

  const dil = YZ.blocks(yeni('İzin Dilekçesi (Öğretmen)'), P);
  assert.deepEqual(metinler(dil.slice(0, 2)), ['Tarih: 08.10.2026', 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE']);
  assert.ok(!dil.some((x) => x.t === 'kv' || x.x === 'Dağıtım:'));
  assert.equal(dil.at(-1).x, 'Adres / Telefon: ........');
  assert.deepEqual(metinler(dil).filter((x) => x.startsWith('✍')), ['✍[|08.10.2026|Ayşe Kaya|Türkçe Öğretmeni]']);
  // A petition never prints a distribution, even one left in its state.
  assert.ok(!metinler(YZ.blocks({ ...yeni('İzin Dilekçesi (Öğretmen)'), dagitim: ['X'] }, P)).includes('Dağıtım:'));
});

test('distribution groups', () => {
  const tablo = [
    [['Okul öğretmenleri', 'Bilgi: İlçe MEM'], ['Dağıtım:', 'Gereği:', 'Okul öğretmenleri', 'Bilgi:', 'İlçe MEM']],
    [['A', 'B'], ['Dağıtım:', 'A | B']],
    [['A  Bilgi: B'], ['Dağıtım:', 'Gereği:', 'A', 'Bilgi:', 'B']],
    [['GEREĞİ : A', 'bilgi:B', 'C'], ['Dağıtım:', 'Gereği:', 'A', 'Bilgi:', 'B | C']],
    [['Gereği: A', 'B'], ['Dağıtım:', 'A | B']],
    [['Bilgi: A'], ['Dağıtım:', 'Bilgi:', 'A']],
    [[' ', ''], []],
  ];
  const f = { ...yeni('Nöbet Çizelgesi Tebliği'), ek: [] };
  for (const [d, beklenen] of tablo) {
    const m = metinler(YZ.blocks({ ...f, dagitim: d }, P));
    assert.deepEqual(m.slice(m.findIndex((x) => x.startsWith('✍')) + 1), beklenen, JSON.stringify(d));
  }
});

test('a stored letter is repaired field by field; an unknown name is no letter', () => {
  const f = yeni('Standart Bilgi Verme');
  const r = YZ.onar({ ...f, konu: 7, ek: 'tek', dagitim: ['a', 3, null], olur: 'evet', yon: 'yukari', metin: { x: 1 } });
  assert.deepEqual([r.konu, js(r.ek), js(r.dagitim), r.olur, r.yon, r.metin, r.muhatap],
    ['7', [], ['a'], false, 'ust', '', f.muhatap]);
  assert.equal(YZ.onar({ ...f, sablon: 'Olmayan Yazı' }), null);
  assert.equal(YZ.onar('x'), null);
  assert.equal(YZ.yeni('Olmayan Yazı', P), null);
  const s = YZ.durumOnar({ q: 5, open: { 'Genel Yazışmalar': true, x: 'evet' }, f: { sablon: 'Olmayan Yazı' }, view: 'f' });
  assert.deepEqual(js(s), { q: '', open: { 'Genel Yazışmalar': true }, f: null, view: '' });
  // Blocks of any stored value print placeholders, never "undefined".
  assert.doesNotMatch(JSON.stringify(YZ.blocks({ sablon: 'Standart Bilgi Verme', ek: [1] }, null)), /undefined|null/);
});

test('download name', () => {
  assert.equal(YZ.dosyaAdi({ sablon: 'Görevlendirme / Olur', tarih: '2026-10-08' }), 'Görevlendirme_Olur_08.10.2026.docx');
  assert.equal(YZ.dosyaAdi({ sablon: 'KDV İstisna Belgesi (Eğitime %100 Destek)', tarih: '' }), 'KDV_İstisna_Belgesi_Eğitime_100_Destek_...._...._20...docx');
});
