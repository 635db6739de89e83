// Guidance tools without the screen: the log's fingerprint, records, double-record check and cap,
// periods and report lines; sociometry, "Kimdir Bu?" and the risk map; the guidance forms, the
// class guidance plan and the new forms as documents.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const sayfa = loadPage('tala/index.html');
const { RHB, TALA: T } = sayfa;
const duz = (v) => JSON.parse(JSON.stringify(v));
const P = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Deneme Ortaokulu', il: 'Bursa', ilce: 'İznik', sinif: '7-B' };
const bul = (b, t, i = 0) => b.filter((x) => x.t === t)[i];
const sonraki = (b, t, x) => b[b.findIndex((y) => y.t === t && y.x === x) + 1];

test('fingerprint: empty stays empty, 33-multiplier hash in base 36, Turkish capitals fold like their small letters', () => {
  for (const [metin, iz] of [
    ['', ''], ['   ', ''], ['a', '3t3a'], ['ayşe yılmaz', '6saojl'], ['  AYŞE   YILMAZ ', '6saojl'],
    ['İSMAİL IRMAK', '1v318ow'], ['ismail ırmak', '1v318ow'],
  ]) assert.equal(RHB.parmakIzi(metin), iz, JSON.stringify(metin));
  assert.notEqual(RHB.parmakIzi('ISMAIL'), RHB.parmakIzi('ismail'), 'I is the capital of ı');
});

test('records: class key normalised, student from ogrenci or ogr, mode only for sociometry, no name kept', () => {
  const r = RHB.kayitYap('rehber_ogrenci_gorusme', { tarih: '2027-01-12', sinif: '7/b', ogrenci: 'Ayşe Yılmaz (123)' }, '2027-01-13', 5);
  assert.deepEqual(duz(r), { id: 'rehber_ogrenci_gorusme', t: '2027-01-12', s: '7-B', o: RHB.parmakIzi('Ayşe Yılmaz (123)'), z: 5 });
  assert.ok(!JSON.stringify(r).includes('Ayşe'));
  assert.equal(RHB.kayitYap('rehber_gozlem', { tarih: 'yok', ogr: 'Can' }, '2027-01-13', 1).t, '2027-01-13');
  assert.equal(RHB.kayitYap('rehber_gozlem', { ogr: 'Can' }, '2027-01-13', 1).o, RHB.parmakIzi('Can'));
  assert.equal(RHB.kayitYap('rhb_sosyometri', { mod: 'kimdir' }, '2027-01-13', 1).m, 'kimdir');
  assert.equal(RHB.kayitYap('rhb_sosyometri', {}, '2027-01-13', 1).m, 'sosyometri');
  assert.equal('m' in RHB.kayitYap('rhb_risk', { mod: 'kimdir' }, '2027-01-13', 1), false);
});

test('double records are not added, a different student or mode is; the newest 3,000 are kept; odd entries dropped', () => {
  const yap = (f, z) => RHB.kayitYap('rehber_ogrenci_gorusme', { tarih: '2027-01-12', sinif: '7-B', ...f }, '', z);
  let l = RHB.ekle([], yap({ ogrenci: 'Ali Can' }, 1)).liste;
  const ikinci = RHB.ekle(l, yap({ ogrenci: ' ali  can' }, 2));
  assert.equal(ikinci.eklendi, false);
  l = RHB.ekle(l, yap({ ogrenci: 'Veli Er' }, 3)).liste;
  assert.equal(l.length, 2);
  const s1 = RHB.kayitYap('rhb_sosyometri', { tarih: '2027-01-12', mod: 'sosyometri' }, '', 4);
  const s2 = RHB.kayitYap('rhb_sosyometri', { tarih: '2027-01-12', mod: 'kimdir' }, '', 5);
  l = RHB.ekle(RHB.ekle(l, s1).liste, s2).liste;
  assert.equal(l.length, 4);
  assert.equal(RHB.ekle(l, { id: 'bilinmeyen', t: '2027-01-12' }).eklendi, false);
  assert.equal(RHB.temizle([null, 'x', { id: 'rhb_risk', t: '12.01.2027' }, ...l]).length, 4);

  const cok = Array.from({ length: 3000 }, (_, i) => ({ id: 'rhb_risk', t: '2027-01-12', s: String(i), o: '', z: i + 10 }));
  const son = RHB.ekle(cok, { id: 'rhb_risk', t: '2027-01-12', s: 'yeni', o: '', z: 99999 });
  assert.equal(son.liste.length, RHB.SINIR);
  assert.equal(son.liste[0].s, '1', 'the oldest gives way');
  assert.equal(son.liste.at(-1).s, 'yeni');
});

test('summary in the order of kinds, sociometry split by mode, kinds without records left out', () => {
  const l = [
    { id: 'veli', t: '2027-01-01' }, { id: 'rhb_sosyometri', t: '2027-01-01', m: 'kimdir' }, { id: 'rehber_ogrenci_gorusme', t: '2027-01-01' },
    { id: 'rhb_sosyometri', t: '2027-01-02', m: 'sosyometri' }, { id: 'rehber_ogrenci_gorusme', t: '2027-01-02', o: 'x' },
  ];
  assert.deepEqual(duz(RHB.ozet(l)), [['Öğrenci görüşmesi', 2], ['Sosyometri uygulaması', 1], ['Kimdir Bu? uygulaması', 1], ['Veli toplantısı', 1]]);
});

test('periods: a month of the school year, the whole school year, unknown month', () => {
  for (const [yil, bugun, ay, beklenen] of [
    ['2026-2027', '2026-10-01', 'Ocak', { bas: '2027-01-01', bit: '2027-01-31' }],
    ['2026-2027', '2026-10-01', 'Eylül', { bas: '2026-09-01', bit: '2026-09-30' }],
    ['2027-2028', '2026-10-01', 'Şubat', { bas: '2028-02-01', bit: '2028-02-29' }],
    ['', '2027-03-05', undefined, { bas: '2026-09-01', bit: '2027-08-31' }],
    ['', '2026-09-05', 'Haziran', { bas: '2027-06-01', bit: '2027-06-30' }],
    ['2026-2027', '2026-10-01', '', null],
  ]) assert.deepEqual(duz(RHB.donem(yil, bugun, ay)), beklenen, `${yil} ${ay}`);

  const l = [
    { id: 'rehber_ogrenci_gorusme', t: '2026-12-31', s: '7-B' }, { id: 'rehber_ogrenci_gorusme', t: '2027-01-01', s: '7-B' },
    { id: 'rehber_ogrenci_gorusme', t: '2027-01-31', s: '' }, { id: 'rehber_ogrenci_gorusme', t: '2027-02-01', s: '7-B' },
    { id: 'rehber_veli_gorusme', t: '2027-01-15', s: '8-A' },
  ];
  const ocak = RHB.donem('2026-2027', '', 'Ocak');
  assert.deepEqual(duz(RHB.donemSay(l, ocak, '7/b')), { rehber_ogrenci_gorusme: 2 });
  assert.deepEqual(duz(RHB.donemSay(l, ocak, '')), { rehber_ogrenci_gorusme: 2, rehber_veli_gorusme: 1 });
});

test('report lines: marked lines replaced, own lines kept, the interview line', () => {
  const s = RHB.raporSatirlari({ rehber_ogrenci_gorusme: 2, rhb_bireysel: 1, rehber_rpd_yonlendirme: 1, rhb_risk: 1, 'rhb_sosyometri:kimdir': 1, veli: 1, rehber_ev_ziyareti: 2 });
  assert.deepEqual(duz(s.yapilan), ['Öğrenci görüşmesi: 2 (kayıtlardan)', 'Bireysel görüşme (rehberlik servisi): 1 (kayıtlardan)',
    'Kimdir Bu? uygulaması: 1 (kayıtlardan)', 'Sınıf risk haritası çalışması: 1 (kayıtlardan)']);
  assert.deepEqual(duz(s.veli), ['Ev ziyareti: 2 (kayıtlardan)', 'Veli toplantısı: 1 (kayıtlardan)']);
  assert.equal(s.bireysel, 'Bireysel görüşme: 3, rehberlik servisine yönlendirme: 1');
  assert.equal(s.toplam, 9);
  const eski = 'Sınıf kuralları etkinliği\nÖğrenci görüşmesi: 7 (kayıtlardan)\n\nVeli toplantısı: 1 (kayıtlardan)';
  assert.equal(RHB.yerlestir(eski, ['Öğrenci görüşmesi: 2 (kayıtlardan)']), 'Sınıf kuralları etkinliği\nÖğrenci görüşmesi: 2 (kayıtlardan)');
  assert.equal(RHB.yerlestir(['Kendi satırım'], []), 'Kendi satırım');
});

test('student box: a leading number of 1–6 digits is the school number; names as initials or in full', () => {
  assert.deepEqual(duz(RHB.ogrenciler('101 Ayşe Yılmaz\n\n  2. İsmail Işık \n1234567 Uzun Numara\nZeynep\n45-Can Er')), [
    { no: '101', ad: 'Ayşe Yılmaz' }, { no: '2', ad: 'İsmail Işık' }, { no: '', ad: '1234567 Uzun Numara' },
    { no: '', ad: 'Zeynep' }, { no: '45', ad: 'Can Er' }]);
  assert.equal(RHB.goster({ no: '2', ad: 'ismail ışık' }, true), 'İ.I. (2)');
  assert.equal(RHB.goster({ no: '', ad: 'Zeynep  Su' }, false), 'Zeynep Su');
});

test('sociometry: threshold, points, first choices, self and out-of-range choices ignored, mutual pairs, statuses', () => {
  for (const [k, esik, kk] of [[3, 6, 3], [1, 3, 1], [5, 9, 5], [9, 9, 5], [0, 3, 1], ['x', 6, 3]]) {
    assert.equal(RHB.esik(k), esik, `k=${k}`);
    assert.equal(RHB.kSay(k), kk, `k=${k}`);
  }
  // 0 chooses 1 then 2; 1 chooses 0, itself, 9; 2 chooses 1; 3 chooses nothing; negative choices of 3 students at 3.
  const s = RHB.hesapla(5, { 0: [1, 2], 1: [0, 1, 9], 2: [1, '', 0], 3: [] }, { 0: 3, 1: 3, 2: 3, 3: 3, 4: 4 }, 3);
  assert.deepEqual(duz(s.sayi), [2, 2, 1, 0, 0]);
  assert.deepEqual(duz(s.puan), [3 + 1, 3 + 3, 2, 0, 0]);
  assert.deepEqual(duz(s.ilk), [1, 2, 0, 0, 0]);
  assert.equal(s.secen, 3);
  assert.deepEqual(duz(s.karsilikli), [[0, 1], [0, 2]], 'a second or third choice counts, a one-way choice does not');
  assert.deepEqual(duz(s.olumsuz), [0, 0, 0, 3, 0]);
  assert.deepEqual(duz(s.durum), ['', '', 'Az seçilen', 'Hiç seçilmeyen; Olumsuz tercihte öne çıkan', 'Hiç seçilmeyen']);
  // Choices beyond k do not count; six choosers make a frequently chosen student at k = 3.
  const sec = {};
  for (let i = 1; i <= 6; i++) sec[i] = [0];
  sec[1] = [2, 3, 4, 0];
  assert.equal(RHB.hesapla(7, sec, {}, 3).sayi[0], 5);
  sec[1] = [0];
  assert.equal(RHB.hesapla(7, sec, {}, 3).durum[0], 'Çok seçilen');
});

test('"Kimdir Bu?": counts, sums and highlights; risk map by area and by student', () => {
  const kd = RHB.kimdir(3, 'Yardımsever\n(-) Kavgacı', { 0: { 0: 2, 1: 1 }, 1: { 0: 5, 1: 3 }, 2: { 0: 'x' } });
  assert.deepEqual(duz(kd.ozellik), [{ ad: 'Yardımsever', olumsuz: false }, { ad: 'Kavgacı', olumsuz: true }]);
  assert.deepEqual([duz(kd.arti), duz(kd.eksi)], [[2, 5, 0], [1, 3, 0]]);
  const oc = RHB.oneCikanlar(kd);
  assert.deepEqual(duz(oc.ozellik.map((o) => o.ogrenci)), [[1, 0], [1]]);
  assert.deepEqual(duz(oc.hic), [2]);

  const r = RHB.risk(3, { 0: { dev: true, eko: true }, 1: { izo: true, dev: 'true' }, 2: {} });
  assert.equal(r.alan.length, 12);
  assert.deepEqual(duz(r.alan[0]), { k: 'dev', ad: 'Devamsızlık', ogrenci: [0] });
  assert.deepEqual(duz(r.sira), [0, 1]);
});

test('sociogram: none for one student; rings, radii by count, mutual lines and shortened arrows', () => {
  assert.equal(RHB.sosyogram(1, RHB.hesapla(1, {}, {}, 3), false), null);
  const s = RHB.hesapla(3, { 0: [1, 2], 1: [0], 2: [0] }, {}, 3);
  const g = RHB.sosyogram(3, s, false);
  assert.deepEqual(duz(g.halka), [90, 240, 390]);
  assert.deepEqual([Math.round(g.dugum[0].x), Math.round(g.dugum[0].y)], [450, 360], 'the most chosen near the centre, at the top');
  assert.equal(Math.round(Math.hypot(g.dugum[1].x - 450, g.dugum[1].y - 450)), 240);
  assert.deepEqual(duz(g.cizgi.map((c) => c.tur)), ['karsilikli', 'karsilikli']);
  const t = RHB.sosyogram(3, s, true);
  assert.deepEqual(duz(t.cizgi.map((c) => c.tur)), ['karsilikli', 'karsilikli']);
  const tek = RHB.sosyogram(3, RHB.hesapla(3, { 0: [1, 2] }, {}, 3), true);
  assert.deepEqual(duz(tek.cizgi.map((c) => c.tur)), ['ilk', 'sonraki']);
  const c = tek.cizgi[0], p = tek.dugum[0], q = tek.dugum[1];
  assert.equal(Math.round(Math.hypot(c.x1 - p.x, c.y1 - p.y)), 24);
  assert.equal(Math.round(Math.hypot(q.x - c.x2, q.y - c.y2)), 24);
  assert.equal(tek.dugum[1].renk, '#ffe0b2');
  assert.equal(tek.dugum[0].renk, '#ef9a9a');
});

test('documents: guidance forms with the student and their fields, the plan with example themes, the new forms', () => {
  const yap = (id, f = {}, p = P) => duz(T.get(id).build(p, { egitim_yili: '2026-2027', tarih: '2027-01-12', ...f }));
  assert.deepEqual(duz(T.get('rehber_ogrenci_gorusme').alan.map((a) => a.k)), ['sinif', 'ogrenci', 'neden', 'ozet', 'yonlendirme', 'tarih']);
  assert.equal(T.get('rehber_aile_bilgi').alan.find((a) => a.k === 'kardes').type, undefined);
  assert.equal(T.get('rehber_aile_bilgi').alan.find((a) => a.k === 'aile').type, 'area');
  const anahtarlar = new Set(['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem', 'rehber_rpd_yonlendirme']
    .flatMap((id) => T.get(id).alan.map((a) => a.k)));
  for (const k of ['neden', 'ozet', 'yonlendirme', 'veli_ad', 'konu', 'karar', 'adres', 'ziyaret', 'gozlem', 'oneri', 'aile', 'kardes',
    'saglik', 'iletisim', 'ortam', 'davranis', 'siklik', 'yorum', 'yneden', 'calisma']) assert.ok(anahtarlar.has(k), k);

  const g = yap('rehber_ogrenci_gorusme', { ogrenci: 'Ayşe Yılmaz (123)', neden: 'Derslere ilgisizlik' });
  const tb = bul(g, 'table');
  assert.deepEqual(tb.rows, [['Öğrenci', 'Ayşe Yılmaz (123)'], ['Tarih', '12.01.2027'], ['Görüşme nedeni', 'Derslere ilgisizlik'],
    ['Görüşme özeti', '\n'], ['Yönlendirme', '\n'], ['Öğretmen', 'Ayşe Kaya']]);
  assert.deepEqual([tb.widths, tb.rowH], [[30, 70], 24]);

  const plan = yap('sinif_rehberlik');
  assert.equal(T.get('sinif_rehberlik').baslik, 'Sınıf Rehberlik Yıllık Planı');
  const rows = bul(plan, 'table').rows;
  assert.equal(rows.length, 18);
  assert.deepEqual(['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'].map((a) => rows.filter((r) => r[0] === a).length),
    [2, 2, 2, 2, 1, 2, 2, 2, 2, 1]);
  assert.ok(rows.every((r) => r[1] === '' && ['Akademik', 'Sosyal-duygusal', 'Kariyer'].includes(r[2])));
  assert.match(bul(plan, 'note').x, /örnektir/);
  assert.equal(bul(yap('sinif_rehberlik', { ornek: 'Hayır' }), 'table').rows.length, 10);
  // The panel, without the guidance tools, keeps the skeleton.
  const panel = loadPage('vemo/index.html').TALA.get('sinif_rehberlik');
  assert.equal(panel.baslik, 'Sınıf Rehberlik Yıllık Planı (iskelet)');
  assert.equal(duz(panel.build(P, {})).filter((x) => x.t === 'table')[0].rows.length, 10);

  const bir = yap('rhb_bireysel', { ogrenci: 'A.Y.' });
  assert.equal(bul(bir, 'h1').x, 'BİREYSEL GÖRÜŞME KAYIT FORMU');
  assert.match(bul(bir, 'note').x, /^GİZLİDİR\./);
  assert.deepEqual(bul(bir, 'sign').names, ['Ayşe Kaya\nTürkçe Öğretmeni']);
  assert.deepEqual(bul(yap('rhb_bireysel', {}, { ...P, brans: 'Rehberlik ve Psikolojik Danışmanlık' }), 'sign').names,
    ['Ayşe Kaya\nRehber Öğretmen / Psikolojik Danışman']);
  const ay = yap('rhb_aylik', { sinif: '7-b', ay: 'Ocak', yapilan: 'Tanışma etkinliği\nÖğrenci görüşmesi: 2 (kayıtlardan)' });
  assert.equal(bul(ay, 'h1').x, '7-B SINIFI OCAK AYI REHBERLİK FAALİYET RAPORU');
  assert.deepEqual(sonraki(ay, 'h2', 'YAPILAN REHBERLİK ÇALIŞMALARI').items, ['Tanışma etkinliği', 'Öğrenci görüşmesi: 2 (kayıtlardan)']);
  assert.deepEqual(bul(ay, 'sign').names, ['Ayşe Kaya\n7-b Sınıf Rehber Öğretmeni']);
});

test('reports of the sociometry, "Kimdir Bu?" and the risk map', () => {
  const F = { ...duz(RHB.sosyometriVarsayilan()), sinif: '7-B', tarih: '2027-01-12', liste: '1 Ali Can\n2 Bora Er\n3 Cem Su', sec: { 0: [1], 1: [0], 2: [0] } };
  const b = duz(RHB.sosyometriBelge(P, F));
  assert.equal(bul(b, 'h1').x, 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU');
  assert.deepEqual(bul(b, 'kv').rows.find((r) => r[0] === 'Seçim sayısı'), ['Seçim sayısı', '3 (1. seçim 3 puan, son seçim 1 puan)']);
  const tb = sonraki(b, 'h2', 'SEÇİLME ÇİZELGESİ');
  assert.deepEqual(tb.head, ['Sıra', 'Öğrenci', 'Seçilme', '1. seçim', 'Puan', 'Karşılıklı', 'Durum']);
  assert.deepEqual(tb.rows[0], ['1', 'A.C. (1)', '2', '2', '6', '1', '']);
  assert.ok(sonraki(b, 'h2', 'ÖZET').items.includes('Karşılıklı seçimler: A.C. (1) ↔ B.E. (2)'));
  assert.ok(b.some((x) => x.t === 'h2' && x.x === 'DEĞERLENDİRME VE PLANLANAN ÇALIŞMALAR'));
  assert.equal(bul(b, 'sign').names.length, 2);

  const k = duz(RHB.sosyometriBelge(P, { ...F, mod: 'kimdir', basHarf: false, kim: { 0: { 0: 3 } } }));
  assert.equal(bul(k, 'h1').x, '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ');
  assert.equal(sonraki(k, 'h2', 'ÖZELLİKLER').items.filter((x) => x.endsWith('(olumsuz)')).length, 4);
  assert.match(sonraki(k, 'h2', 'ÖNE ÇIKANLAR').items[0], /: Ali Can \(1\) \(3; olumlu toplam 3\)$/);

  const r = duz(RHB.riskBelge(P, { ...duz(RHB.riskVarsayilan()), sinif: '7-b', liste: '1 Ali Can\n2 Bora Er', risk: { 1: { dev: true, izo: true } }, notlar: { 1: 'Veli görüşmesi' } }));
  assert.equal(bul(r, 'h1').x, '7-B SINIFI RİSK HARİTASI');
  assert.deepEqual(sonraki(r, 'h2', 'ÖĞRENCİ BAZINDA').rows, [['B.E. (2)', '2', 'Devamsızlık, Sosyal yalnızlık', 'Veli görüşmesi']]);
  assert.deepEqual(sonraki(duz(RHB.riskBelge(P, RHB.riskVarsayilan())), 'h2', 'ÖĞRENCİ BAZINDA'), { t: 'p', x: 'İşaretlenen öğrenci yok.' });
});
