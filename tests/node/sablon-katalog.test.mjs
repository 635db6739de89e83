// The catalogue templates: board minutes and agenda, class board, parent paperwork, for the cases
// that matter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

// The templates' own builders: without the agenda data the meeting details leave them in place.
const T = loadPage('tala/index.html', { skip: (n) => n === 'gundem-veri.js' }).TALA;
const duz = (x) => JSON.parse(JSON.stringify(x));
const P = { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', sinif: '9-A' };
const yap = (id, f = {}, p = P) => duz(T.get(id).build(p, { egitim_yili: '2026-2027', tarih: '2027-03-08', ...f }));
const h2ardi = (b, x) => b[b.findIndex((y) => y.t === 'h2' && y.x === x) + 1];
const NOT = /İlkokullarda şube öğretmenler kurulu oluşturulmaz/;

test('the catalogue templates are registered in both pages in their categories', () => {
  const vemo = loadPage('vemo/index.html').TALA;
  for (const [id, kat] of [['ok_gundem', 'Toplantı Tutanakları'], ['sok', 'Toplantı Tutanakları'], ['ok', 'Toplantı Tutanakları'],
    ['veli_onam', 'Veli'], ['veli', 'Veli'], ['veli_davet', 'Veli'], ['veli_imza', 'Veli']]) {
    assert.equal(T.get(id)?.kat, kat, id);
    assert.equal(vemo.get(id)?.kat, kat, `vemo ${id}`);
  }
  const ids = T.T.map((r) => r.id);
  assert.ok(ids.indexOf('ok_cagri') < ids.indexOf('ok_gundem') && ids.indexOf('ok') < ids.indexOf('komisyon'));
});

test('ok: with no typed decisions one decision per working agenda item, the last one closing the sentence', () => {
  const b = yap('ok', { tur: 'Sene başı (Eylül)' });
  assert.equal(b.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI SENE BAŞI (EYLÜL) ÖĞRETMENLER KURULU TUTANAĞI');
  const gundem = h2ardi(b, 'GÜNDEM').items;
  const kararlar = h2ardi(b, 'ALINAN KARARLAR').items;
  const beklenen = gundem.filter((m) => !/açılış|yoklama|dilek|temenni|kapanış/i.test(m));
  assert.ok(beklenen.length >= 2);
  assert.equal(kararlar.length, beklenen.length);
  kararlar.forEach((k, i) => assert.ok(k.startsWith(beklenen[i].replace(/[\s.,;:]+$/, '') + ' konusunda görüşülen hususların uygulanmasına')));
  assert.ok(kararlar.at(-1).endsWith(' karar verildi.'));
  assert.ok(kararlar.slice(0, -1).every((k) => k.endsWith(',')));
  assert.deepEqual(h2ardi(b, 'KATILIMCILAR').names, ['Hüseyin Yıldız\nKurul Başkanı (Okul Müdürü)', 'Ayşe Kaya\nTürkçe Öğretmeni', '……………………\nÜye (Yazman)', '……………………\nÜye']);
  assert.deepEqual(h2ardi(yap('ok', { kararlar: 'Tek karar' }), 'ALINAN KARARLAR').items, ['Tek karar']);
});

test('sok: the primary-school note right after the title, by the class\'s leading number or the school\'s name', () => {
  for (const [sinif, okul, il, notVar] of [
    ['3-A', 'Atatürk Ortaokulu', 'Bursa', true],
    ['7-B', 'Cumhuriyet İlkokulu', '', true],
    ['7-B', 'Atatürk Ortaokulu', 'Bursa', false],
    ['10-A', 'Atatürk Anadolu Lisesi', 'Bursa', false],
    ['12-C', 'Atatürk Anadolu Lisesi', '', false],
  ]) {
    const b = yap('sok', { sinif }, { ...P, okul, il, ilce: '' });
    const h1 = b.findIndex((x) => x.t === 'h1');
    assert.equal(NOT.test(b[h1 + 1].x || ''), notVar, `${sinif} ${okul}`);
    assert.equal(b.filter((x) => NOT.test(x.x || '')).length, notVar ? 1 : 0);
    assert.ok(b[h1].x.startsWith(sinif.toLocaleUpperCase('tr') + ' SINIFI '), sinif);
  }
  const b = yap('sok', { sinif: '9-A', ozel: 'Öğrenci 1\n\nÖğrenci 2' });
  assert.deepEqual(h2ardi(b, 'ÖZEL İLGİ GEREKTİREN ÖĞRENCİLER').rows, [['Öğrenci 1', '', ''], ['Öğrenci 2', '', '']]);
  assert.equal(h2ardi(b, 'ALINAN KARARLAR').items.length, 3);
  assert.equal(T.ilkSinif('1'), true);
  assert.equal(T.ilkSinif('A-3'), false);
});

test('ok_gundem: a "Sene başı" meeting lists the six default regulations, other meetings none', () => {
  const bas = yap('ok_gundem', { tur: 'Sene başı (Eylül)' });
  assert.equal(bas[0].x, 'ATATÜRK ANADOLU LİSESİ 2026-2027 EĞİTİM-ÖĞRETİM YILI SENE BAŞI ÖĞRETMENLER KURULU TOPLANTISI GÜNDEM MADDELERİ');
  assert.equal(h2ardi(bas, 'Okunacak ve incelenecek mevzuat').items.length, 6);
  const ocak = yap('ok_gundem', { tur: '1. dönem sonu (Ocak)' });
  assert.ok(!ocak.some((x) => x.t === 'h2'));
  assert.deepEqual(h2ardi(yap('ok_gundem', { tur: '1. dönem sonu (Ocak)', mevzuat: 'Genelge' }), 'Okunacak ve incelenecek mevzuat').items, ['Genelge']);
  assert.ok(ocak[1].items.length > 1, 'the data agenda of the meeting');
  assert.equal(ocak.at(-1).t, 'onay');
});

test('veli_imza: the row count goes through the count guard', () => {
  for (const [satir, n] of [['', 30], ['0', 30], ['12', 12], [' 7 ', 7], ['1e9', 60], ['abc', 30], [-5, 1]]) {
    const t = yap('veli_imza', { satir }).find((x) => x.t === 'table');
    assert.equal(t.rows.length, n, String(satir));
    assert.deepEqual(t.rows.map((r) => r[0]), Array.from({ length: n }, (_, i) => String(i + 1)));
  }
});

test('veli_davet: the invitation with the place default, the teacher as class guide and the tear-off part', () => {
  const b = yap('veli_davet', { sinif: '5-B', saat: '15:00' });
  const s = JSON.stringify(b);
  assert.match(s, /5-B sınıfı veli toplantımız 08\.03\.2027 Pazartesi günü saat 15:00'da sınıfımızda yapılacaktır/);
  assert.ok(b.some((x) => x.t === 'sign' && x.names[0] === 'Ayşe Kaya\n5-B Sınıf Rehber Öğretmeni'));
  const kes = b.findIndex((x) => x.t === 'p' && x.x.startsWith('✂'));
  assert.deepEqual([b[kes + 1].x, b[kes + 2].rows[1][1]], ['VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)', '☐ Katılacağım     ☐ Katılamayacağım']);
  assert.match(JSON.stringify(yap('veli_onam', { amac: 'Gezi ve etkinliğe katılım' })), /^(?!.*görüntülerini)/);
  assert.match(JSON.stringify(yap('veli_onam')), /fotoğraf ve görüntülerini/);
});

test('proje_dagitim: typed lines fill rows, padded to ten; a line without ";" leaves topic and date empty', () => {
  const t = yap('proje_dagitim', { liste: 'Ali Can;Su döngüsü;2027-04-01\nAyşe Er\n\n Can Öz ; Enerji ' }).find((x) => x.t === 'table');
  assert.deepEqual(t.head, ['Sıra', 'Öğrenci', 'Ders', 'Proje konusu', 'Teslim tarihi']);
  assert.equal(t.rows.length, 10);
  assert.deepEqual(t.rows.slice(0, 3), [['1', 'Ali Can', 'Türkçe', 'Su döngüsü', '2027-04-01'], ['2', 'Ayşe Er', 'Türkçe', '', ''], ['3', 'Can Öz', 'Türkçe', 'Enerji', '']]);
  assert.ok(t.rows.slice(3).every((r) => r.join('') === ''));
});

test('kulup: the document kinds, and the compulsory-club note from the data', () => {
  const sayfa = loadPage('tala/index.html');
  const K = sayfa.TALA;
  const kur = (f) => duz(K.get('kulup').build(P, { egitim_yili: '2026-2027', kulup: 'Yeşilay Kulübü', ...f }));
  const genel = kur({ belge: 'Genel kurul tutanağı' });
  assert.equal(genel.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI YEŞİLAY KULÜBÜ GENEL KURUL TUTANAĞI');
  assert.deepEqual(h2ardi(genel, 'SEÇİLEN YÖNETİM KURULU').rows.map((r) => r[0]), ['Başkan', 'Başkan Yardımcısı', 'Sekreter', 'Sayman', 'Üye']);
  assert.ok(!genel.some((x) => x.t === 'note'), 'the sample data names no compulsory club');
  sayfa.DATA.sosyal_etkinlik_kulupler.zorunlu_kulupler = ['Yeşilay'];
  assert.ok(kur({}).some((x) => x.t === 'note' && /zorunlu/.test(x.x)));
  assert.ok(!kur({ kulup: 'Satranç Kulübü' }).some((x) => x.t === 'note'));
  assert.equal(kur({}).find((x) => x.t === 'table').rows.length, 10, 'annual plan: Eylül to Haziran');
  assert.deepEqual(kur({ belge: 'İç tüzük' }).find((x) => x.t === 'ol').items.map((x) => x.split(' – ')[0]), ['Madde 1', 'Madde 2', 'Madde 3', 'Madde 4', 'Madde 5', 'Madde 6']);
  assert.equal(kur({ belge: 'Toplum hizmeti planı' }).find((x) => x.t === 'table').head.length, 6);
  assert.deepEqual(h2ardi(kur({ uyeler: 'A\nB' }), 'ÜYE ÖĞRENCİLER').rows, [['1', 'A'], ['2', 'B']]);
  assert.ok(K.get('kulup').alan[0].opts.includes('Satranç Kulübü'), 'the club list of the data');
});

test('data-fed lists: special days, default flow, guidance decisions, lesson plan steps', () => {
  const gunler = T.belirliGunler();
  assert.ok(gunler.length > 5);
  assert.equal(yap('sek').find((x) => x.t === 'table').rows.length, gunler.length);
  assert.deepEqual(T.get('belirli').alan[0].opts, gunler.map((g) => g[1]));
  const bel = yap('belirli', { gun: 'Öğretmenler Günü (24 Kasım)' });
  assert.equal(bel.find((x) => x.t === 'h1').x, 'ÖĞRETMENLER GÜNÜ (24 KASIM) PROGRAMI');
  assert.equal(bel.find((x) => x.t === 'table').rows[0][1], 'Saygı duruşu ve İstiklal Marşı');
  const rpd = yap('rpd_karar', { tur: '1. Dönem Sonu' });
  assert.equal(rpd[0].x, '2026/2027 YILI ATATÜRK ANADOLU LİSESİ 1. DÖNEM SONU REHBERLİK HİZMETLERİ YÜRÜTME KOMİSYONU KARARLARI');
  assert.equal(rpd.find((x) => x.t === 'ol').items.length, 11);
  const gp = yap('gunluk_plan');
  assert.deepEqual(h2ardi(gp, 'ÖĞRENME-ÖĞRETME UYGULAMALARI').items, ['Giriş', 'Keşfetme', 'Açıklama', 'Uygulama', 'Kapanış']);
  assert.ok(!gp.some((x) => x.x === 'FARKLILAŞTIRMA'));
  assert.deepEqual(gp.find((x) => x.t === 'sign').names, ['Ayşe Kaya\nTürkçe Öğretmeni']);
  const etw = yap('etw_rapor', { ortaklar: 'Liceo Roma – İtalya\nEscola-Portekiz' });
  assert.deepEqual(h2ardi(etw, 'ORTAK OKULLAR').rows, [['Liceo Roma', 'İtalya'], ['Escola', 'Portekiz'], ['', '']]);
  assert.equal(yap('bep').find((x) => x.t === 'h1').x, 'BEP GELİŞTİRME BİRİMİ YIL BAŞI TOPLANTI TUTANAĞI');
});

test('shared forms: study roll, monthly report, petitions and signatures', () => {
  const rows = (f) => yap('pan_etut', f).find((x) => x.t === 'table').rows;
  const yirmi = rows({ ogrenciler: Array.from({ length: 20 }, (_, i) => `Öğrenci ${i + 1}`).join('\n') });
  assert.deepEqual([yirmi.length, yirmi[19][0], yirmi[19][1]], [20, '20', 'Öğrenci 20']);
  const bos = rows({});
  assert.equal(bos.length, 15);
  assert.ok(bos.every((r) => r.length === 8 && r.join('') === ''), 'padding rows carry no number');

  const kasim = yap('aylik_rapor', { ay: 'Kasım' });
  assert.equal(kasim.find((x) => x.t === 'h1').x, 'KASIM AYI FAALİYET RAPORU');
  const gunler = h2ardi(kasim, '4. Belirli Gün ve Haftalar').items;
  assert.deepEqual(gunler, duz(T.belirliGunler()).filter((g) => g[0] === 'Kasım').map((g) => g[1]));
  assert.ok(gunler.length > 0);
  assert.equal(h2ardi(kasim, '6. Destek / Telafi Gereken Öğrenciler').x, 'Bu ay için destek gerektiren öğrenci belirlenmemiştir.');
  assert.deepEqual(kasim.find((x) => x.t === 'sign').names, ['Ayşe Kaya\nTürkçe Öğretmeni']);

  // The panel passes the vice-principal's title as the subject: it signs unchanged.
  const my = yap('aylik_rapor', {}, { ...P, brans: 'Müdür Yardımcısı' });
  assert.deepEqual(my.find((x) => x.t === 'sign').names, ['Ayşe Kaya\nMüdür Yardımcısı']);

  const izin = yap('pan_izin', { tur: 'Resmî tatil izni', cikis: '2027-04-22', donus: '2027-04-25' });
  assert.equal(izin[0].x, 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE');
  assert.match(izin[1].x, /22\.04\.2027 – 25\.04\.2027 tarihleri arasında resmî tatil izni kullanmasına/);
  assert.deepEqual(izin.find((x) => x.t === 'sign').names, ['', '', '08.03.2027\nVeli imzası'], 'date and signature on the right');
  const deo = yap('deo_program', { program: 'Pazartesi - 09:00 - Türkçe\nSalı - 10:00 - Matematik - Can Er - fazla' }).find((x) => x.t === 'table');
  assert.deepEqual(deo.rows.slice(0, 2), [['Pazartesi', '09:00', 'Türkçe', 'Ayşe Kaya'], ['Salı', '10:00', 'Matematik', 'Can Er - fazla']]);
  assert.equal(deo.rows.length, 5);
  for (const id of ['aylik_rapor', 'pan_belletmen', 'pan_izin', 'pan_etut', 'evde_takip', 'evde_rapor', 'deo_program', 'deo_izleme', 'deo_veli']) {
    assert.equal(T.get(id).kaynak, 'Özgün metin', id);
  }
});

test('template add-ons: loaded twice without doubles, club name, default steps, principal, "|" rows', async () => {
  const fs = await import('node:fs');
  const vm = await import('node:vm');
  const sayfa = loadPage('tala/index.html');
  const K = sayfa.TALA;
  const n = K.T.length;
  vm.runInContext(fs.readFileSync(new URL('../../www/tala/sablon-ek.js', import.meta.url), 'utf8'), sayfa);
  assert.equal(K.T.length, n, 'a second load adds nothing');
  const kur = (id, f = {}, p = P) => duz(K.get(id).build(p, { egitim_yili: '2026-2027', ...f }));
  const kv = (b) => Object.fromEntries(b.find((x) => x.t === 'kv').rows);
  assert.equal(kv(kur('kulup_toplanti', { kulup: 'Diğer (yazınız)' })).Kulüp, '…………');
  assert.equal(kv(kur('kulup_toplanti', { kulup: 'Diğer (yazınız)', kulup_diger: 'Ebru Kulübü' })).Kulüp, 'Ebru Kulübü');
  assert.equal(kv(kur('kulup_toplanti', { kulup: 'Satranç Kulübü' })).Kulüp, 'Satranç Kulübü');
  assert.ok(K.get('kulup_toplanti').alan[0].opts.includes('Sivil Savunma Kulübü'), 'the plan data\'s club list');
  const egz = kur('egz_haftalik');
  assert.equal(egz.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI EGZERSİZ (DERS DIŞI EĞİTİM) PLANI');
  assert.deepEqual(egz.find((x) => x.t === 'ol').items, ['Isınma ve hatırlatma', 'Çalışma', 'Pekiştirme', 'Kısa değerlendirme']);
  assert.deepEqual(kur('mm_unite').find((x) => x.t === 'sign').names, ['Ayşe Kaya\nÖğretmen', 'Hüseyin Yıldız\nOkul müdürü']);
  assert.equal(kur('mm_unite').filter((x) => x.t === 'h2').length, 15);
  const t = (f) => kur('be_dagilim', f).find((x) => x.t === 'table').rows;
  assert.deepEqual(t({ satirlar: ' A Ltd. | 5 |3| Ali | fazla | daha\nB A.Ş.' }), [['A Ltd.', '5', '3', 'Ali'], ['B A.Ş.', '', '', '']]);
  assert.deepEqual(t({}), [['', '', '', ''], ['', '', '', ''], ['', '', '', '']]);
  assert.equal(kv(kur('be_gun', { tarih: '2027-03-08' })).Tarih, '2027-03-08', 'dates as stored');
  assert.equal(kur('sg_istek', {}, { ...P, okul: '' }).find((x) => x.t === 'center' && /Müdürlüğüne$/.test(x.x)).x, 'Okul Müdürlüğüne');
});
