// The built-in templates and the interpreter of the data-driven templates: what each document
// holds for the cases that matter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { loadPage, pageScripts } from '../lib/page-load.mjs';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';

// The templates' own builders: without the agenda data the meeting details leave them in place.
const sayfa = loadPage('tala/index.html', { skip: (n) => n === 'gundem-veri.js' });
const T = sayfa.TALA;
T.evpKaydet('tala');
const duz = (x) => JSON.parse(JSON.stringify(x));
const DATA = duz(sayfa.DATA), MEB = duz(sayfa.MEB);
const ORNEK = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/fixtures/sablon/evp-ornek.json'), 'utf8'));

// The core and the template scripts alone, with the data globals given.
function cekirdek(globals) {
  const list = pageScripts('tala/index.html').filter((s) => /[/\\]inline[/\\](core|sablon)[/\\]/.test(s.name));
  return loadScripts(list, { globals: { MEB: sayfa.MEB, DATA: sayfa.DATA, EVP: sayfa.EVP, ...globals } }).TALA;
}

const P = {
  ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi Müdürlüğü', il: 'Bursa', ilce: 'İznik',
  mudur: 'Hüseyin Yıldız', sinif: '9-A', zumre_baskani: 'Mehmet Öz', zumre: ['Ali Veli', 'Can Er'],
};
const yap = (id, f = {}, p = P) => duz(T.get(id).build(p, { egitim_yili: '2026-2027', tarih: '2027-03-08', ...f }));
const bul = (b, t, i = 0) => b.filter((x) => x.t === t)[i];
const sonraki = (b, t, x) => b[b.findIndex((y) => y.t === t && y.x === x) + 1];
const metin = (b) => JSON.stringify(b);

test('zumre: title, chair first, titles of the signers, the year-end agenda and the project table', () => {
  const b = yap('zumre', { tur: 'Sene sonu', no: '3', mudur_yrd: 'Deniz Ak', danisman: 'Bilim Fuarı | Ali Veli, Can Er\nMünazara' });
  assert.deepEqual(b.slice(0, 4).map((x) => x.x), ['T.C.', 'İZNİK KAYMAKAMLIĞI', 'Atatürk Anadolu Lisesi Müdürlüğü',
    '2026-2027 EĞİTİM-ÖĞRETİM YILI TÜRKÇE ZÜMRE ÖĞRETMENLERİ 3. TOPLANTI TUTANAĞI']);
  assert.deepEqual(bul(b, 'kv').rows, [['Toplantı No', '3'], ['Toplantı Türü', 'Sene sonu'], ['Toplantı Tarihi', '08.03.2027 Pazartesi'],
    ['Toplantı Saati', '……'], ['Dersin / Alanın Adı', 'Türkçe'], ['Toplantı Yeri', '……'],
    ['Toplantıya Katılanlar', 'Mehmet Öz, Ayşe Kaya, Ali Veli, Can Er, Deniz Ak']]);
  const gundem = sonraki(b, 'h2', 'GÜNDEM MADDELERİ');
  assert.ok(gundem.items.includes('Yıllık planların uygulanma durumu ve gelecek yıl için öneriler'));
  assert.ok(!gundem.items.some((x) => /programları ve yıllık planların görüşülmesi/.test(x)));
  assert.equal(gundem.tags[0], 'uygulama örneği');
  assert.deepEqual(sonraki(b, 'h2', 'PROJE VE YARIŞMA DANIŞMANLARI').rows, [['Bilim Fuarı', 'Ali Veli, Can Er'], ['Münazara', '']]);
  assert.equal(sonraki(b, 'h2', 'ALINAN KARARLAR').t, 'ul');
  assert.equal(sonraki(b, 'h2', 'ALINAN KARARLAR').items.length, 5);
  assert.deepEqual(bul(b, 'sign').names, ['Mehmet Öz\nZümre Başkanı / Türkçe Öğretmeni', 'Ayşe Kaya\nTürkçe Öğretmeni',
    'Ali Veli\nTürkçe Öğretmeni', 'Can Er\nTürkçe Öğretmeni', 'Deniz Ak\nMüdür Yardımcısı']);
  assert.equal(b.at(-1).x, 'UYGUNDUR');
  assert.ok(!metin(b).includes('Dorak'));

  // Other types keep the plan item; a typed agenda replaces the data agenda, paragraph per line.
  assert.ok(sonraki(yap('zumre', { tur: 'Sene başı' }), 'h2', 'GÜNDEM MADDELERİ').items.some((x) => /yıllık planların görüşülmesi/.test(x)));
  const y = yap('zumre', { tur: 'Sene başı', gundem: 'Açılış\nYeni ders kitapları\nDilek' });
  assert.deepEqual(sonraki(y, 'h2', 'GÜNDEM MADDELERİ').items, ['Açılış', 'Yeni ders kitapları', 'Dilek']);
  const par = y.filter((x) => x.t === 'p');
  assert.equal(par.length, 3);
  assert.match(par[0].x, /^1\. Açılış: Toplantı, zümre başkanı Mehmet Öz tarafından açıldı/);
  assert.match(par[1].x, /^2\. Yeni ders kitapları: Konu üyelerce görüşüldü/);
  assert.ok(!y.some((x) => x.x === 'PROJE VE YARIŞMA DANIŞMANLARI'));

  // Nobody known: the chair's line with dots, the title from "Öğretmen".
  const bos = yap('zumre', { tur: '' }, {});
  assert.deepEqual(bul(bos, 'sign').names, ['……………………\nZümre Başkanı / Öğretmen']);
  assert.equal(bos[0].x, 'T.C.');
  assert.equal(bos[1].t, 'h1');
});

test('ok_cagri: letterhead by district or province, subject by meeting, letter date, agenda and contact note', () => {
  // [district, province, lines after "T.C."]
  for (const [ilce, il, satir] of [
    ['İznik', 'Bursa', ['İZNİK KAYMAKAMLIĞI', 'İlçe Millî Eğitim Müdürlüğü']],
    ['Merkez', 'Ankara', ['ANKARA VALİLİĞİ', 'İl Millî Eğitim Müdürlüğü']],
    ['  ', 'ankara', ['ANKARA VALİLİĞİ', 'İl Millî Eğitim Müdürlüğü']],
    ['MERKEZ', '', []],
  ]) {
    const b = yap('ok_cagri', {}, { ...P, ilce, il });
    const basliklar = b.slice(1, b.findIndex((x) => x.t === 'kv')).map((x) => x.x);
    assert.deepEqual(basliklar, [...satir, 'Atatürk Anadolu Lisesi Müdürlüğü'], `${ilce}/${il}`);
    assert.ok(!metin(b).includes(' KAYMAKAMLIĞI') || ilce === 'İznik');
  }
  // [meeting, typed number, subject]
  for (const [tur, no, konu] of [
    ['Sene başı (Eylül)', '', '2026-2027 Eğitim-Öğretim Yılı, 1. Dönem 1. Öğretmenler Kurulu Toplantısı'],
    ['1. dönem sonu (Ocak)', '', '2026-2027 Eğitim-Öğretim Yılı, 1. Dönem 2. Öğretmenler Kurulu Toplantısı'],
    ['2. dönem başı (Şubat)', '', '2026-2027 Eğitim-Öğretim Yılı, 2. Dönem 1. Öğretmenler Kurulu Toplantısı'],
    ['Sene sonu (Haziran)', '4', '2026-2027 Eğitim-Öğretim Yılı, 2. Dönem 4. Öğretmenler Kurulu Toplantısı'],
  ]) assert.equal(bul(yap('ok_cagri', { tur, no }), 'kv').rows[1][1], konu, tur);

  const b = yap('ok_cagri', { tur: '2. dönem başı (Şubat)', ytarih: '2027-02-01', tarih: '2027-02-10', saat: '15:00', yer: 'Konferans salonu', ek: 'Gündem' });
  assert.deepEqual(bul(b, 'kv').rows.map((r) => r[0]), ['Sayı', 'Konu', 'Tarih']);
  assert.equal(bul(b, 'kv').rows[0][1], 'E-……………-……-……');
  assert.equal(bul(b, 'kv').rows[2][1], '01.02.2027');
  assert.deepEqual(b.filter((x) => x.t === 'center').slice(-2).map((x) => x.x), ['ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE', '(Okulumuz İdareci ve Öğretmenlerine)']);
  assert.match(bul(b, 'p').x, /2\. dönem başı toplantısını .* 10\.02\.2027 Çarşamba günü yapacaktır\. Toplantı saati: 15:00; toplantı yeri: Konferans salonu\./);
  assert.equal(bul(b, 'p', 1).x, 'Gereğini rica ederim.');
  assert.deepEqual(bul(b, 'sign').names, ['Hüseyin YILDIZ\nOkul Müdürü']);
  assert.deepEqual(sonraki(b, 'h2', 'GÜNDEM').items, DATA.ogretmenler_kurulu.toplantilar.ikinci_donem_basi_subat.map((m) => m.madde));
  assert.equal(bul(b, 'p', 2).x, 'Ek: Gündem');
  assert.equal(b.at(-1).x, 'Adres: ……\nBilgi için: Ayşe Kaya');
  // The preview turns the three rows into the number/date/subject lines.
  assert.match(T.toHtml(b), /Sayı : E-……………-……-……<\/td><td class="r">01\.02\.2027/);
  assert.ok(!yap('ok_cagri').some((x) => /^Ek:/.test(x.x || '')));
});

test('nobet: days × places, the teachers take the rows in turn across the week', () => {
  const b = yap('nobet', { yerler: 'Bahçe\nKantin\nKoridor', ogretmenler: 'A\nB\nC\nD' });
  const rows = bul(b, 'table').rows;
  assert.equal(rows.length, 15);
  assert.deepEqual(rows.map((r) => r[2]).join(''), 'ABCDABCDABCDABC');
  assert.deepEqual(rows.slice(0, 4).map((r) => r.slice(0, 2)), [['Pazartesi', 'Bahçe'], ['Pazartesi', 'Kantin'], ['Pazartesi', 'Koridor'], ['Salı', 'Bahçe']]);
  assert.deepEqual(bul(b, 'table').head, ['Gün', 'Nöbet yeri', 'Öğretmen', 'İmza']);
  // Defaults: three places, the teacher and the members; nobody at all leaves dotted cells.
  assert.deepEqual(yap('nobet').find((x) => x.t === 'table').rows.slice(0, 4).map((r) => r[2]), ['Ayşe Kaya', 'Ali Veli', 'Can Er', 'Ayşe Kaya']);
  const bos = bul(yap('nobet', {}, {}), 'table').rows;
  assert.equal(bos.length, 15);
  assert.ok(bos.every((r) => r[2] === '……'));
});

test('komisyon: default seats, numbered lists of 20 and 12 rows, typed rows', () => {
  const k = bul(yap('komisyon'), 'table');
  assert.equal(k.rows.length, 22);
  assert.deepEqual(k.head, ['Kurul / Komisyon', 'Görevi', 'Adı Soyadı', 'İmza']);
  const z = bul(yap('komisyon', { tur: 'Zümre başkanları', satirlar: 'Türkçe | Ayşe Kaya\nMatematik' }), 'table');
  assert.equal(z.rows.length, 20);
  assert.deepEqual(z.rows.slice(0, 3), [['1', 'Türkçe', 'Ayşe Kaya', ''], ['2', 'Matematik', '', ''], ['3', '', '', '']]);
  assert.equal(z.rows[19][0], '20');
  assert.equal(bul(yap('komisyon', { tur: 'Proje ve yarışma koordinatörleri' }), 'table').rows.length, 12);
  const y = bul(yap('komisyon', { satirlar: 'Okul Gezi Kurulu | Başkan | Ali Veli | fazla' }), 'table');
  assert.deepEqual(y.rows, [['Okul Gezi Kurulu', 'Başkan', 'Ali Veli', '']]);
});

test('rubrik: points per criterion, the example criteria, and no criterion at all', () => {
  const b = yap('rubrik', { olcutler: 'Sunum\nİçerik\nÖzgünlük' });
  const t = bul(b, 'table');
  assert.deepEqual(t.head, ['Ölçüt', 'Başlangıç (1)', 'Gelişen (2)', 'Yeterli (3)', 'İleri (4)', 'Puan']);
  assert.deepEqual(t.rows.map((r) => [r[0], r[5]]), [['Sunum', '/33'], ['İçerik', '/33'], ['Özgünlük', '/33']]);
  assert.match(bul(b, 'note').x, /÷ \(4 × 3\) × 100/);
  assert.deepEqual(bul(yap('rubrik'), 'table').rows.map((r) => r[0]), ['Konuyu anlama', 'Araştırma ve kaynak kullanımı', 'Özgünlük',
    'Düzen ve sunum', 'Zamanında teslim']);
  const T2 = cekirdek({ DATA: { projeler: {} } });
  const bos = duz(T2.build('rubrik', {}, {}));
  assert.equal(bul(bos, 'table').rows.length, 5);
  assert.ok(bul(bos, 'table').rows.every((r) => r[0] === '' && r[5] === '/20'));
  assert.ok(!/NaN|Infinity|undefined/.test(metin(bos)));
});

test('guidance forms, committee minutes and project guides follow their data', () => {
  const formlar = DATA.belgekaynak_tamamlama.rehberlik_formlari.formlar;
  for (const form of Object.keys(formlar)) {
    const b = yap('rehber_' + form, { sinif: '' });
    assert.deepEqual(bul(b, 'table').rows.map((r) => r[0]), formlar[form], form);
    assert.equal(bul(b, 'table').tall, true);
    assert.equal(b.some((x) => x.t === 'note'), form === 'gozlem' || form === 'rpd_yonlendirme', form);
    assert.deepEqual(bul(b, 'kv').rows.slice(-2), [['Sınıf/Şube', '9-A'], ['Öğretmen', 'Ayşe Kaya']]);
    assert.deepEqual(bul(b, 'sign').names, ['Ayşe Kaya\nTürkçe Öğretmeni']);
  }

  const psiko = T.get('psiko');
  assert.deepEqual(duz(psiko.alan.map((a) => a.k)), ['toplanti', 'tarih', 'saat', 'yer', 'katilimcilar', 'kararlar']);
  assert.deepEqual(duz(psiko.alan[0].opts), ['1. dönem başı', '2. dönem başı', '2. dönem sonu']);
  const sonu = yap('psiko', { toplanti: '2. dönem sonu' });
  assert.deepEqual(sonraki(sonu, 'h2', 'GÜNDEM').items, DATA.psikososyal_ekip.gundem.donem2_sonu.map((m) => m.madde));
  assert.deepEqual(sonraki(yap('psiko', { toplanti: 'bilinmeyen' }), 'h2', 'GÜNDEM').items,
    DATA.psikososyal_ekip.gundem.donem1_basi.map((m) => m.madde));
  const isg = yap('isg');
  assert.equal(T.get('isg').kaynak, '6331 sayılı İş Sağlığı ve Güvenliği Kanunu');
  assert.equal(T.get('omy').kaynak, DATA.omy_okul_guvenligi.siklik);
  assert.equal(T.get('isg').alan[0].k, 'tarih');
  assert.match(bul(isg, 'note').x, /^Toplanma sıklığı: Az tehlikeli/);
  assert.deepEqual(sonraki(isg, 'h2', 'ALINAN KARARLAR').items, ['……………………']);
  assert.deepEqual(sonraki(isg, 'h2', 'ÜYELER').names, ['Ayşe Kaya', 'Ali Veli', 'Can Er']);

  const p4006 = yap('proj_p4006', { proje: 'Suyun arıtılması', ekip: 'Ali Veli\n\nCan Er' });
  assert.equal(bul(p4006, 'h1').x, 'TÜBİTAK 4006 BİLİM FUARI PROJE TASLAĞI');
  assert.deepEqual(sonraki(p4006, 'h2', 'TAKVİM').rows, MEB.tubitak_4006_takvim);
  assert.ok(p4006.some((x) => x.x === 'SONUÇ RAPORU'));
  assert.deepEqual(sonraki(p4006, 'h2', 'EKİP').names, ['Ali Veli', 'Can Er']);
  assert.match(bul(p4006, 'note').x, /^Durum: doğrulanmadı – /);
  const etw = yap('proj_petw');
  assert.equal(bul(etw, 'h1').x, 'eTWINNING PROJE TASLAĞI');
  assert.deepEqual(sonraki(etw, 'h2', 'TASLAK').rows.map((r) => r[0]), DATA.projeler.c_etwinning.plan_alanlari);
  assert.ok(!etw.some((x) => x.x === 'SONUÇ RAPORU'));
  assert.deepEqual(sonraki(etw, 'h2', 'EKİP').names, ['……………………']);
});

test('data-driven templates: fields, defaults, layout items, counts clamped, signatures and approval', () => {
  const T2 = cekirdek({ EVP: ORNEK });
  assert.deepEqual(duz(T2.evpKaydet('tala').map((r) => r.id)), ['ev_deneme', 'ev_bos']);
  const r = T2.get('ev_deneme');
  assert.equal(r.kaynak, 'Kendi ifademizle hazırlandı; dayanak: MEB Ortaöğretim Kurumları Yönetmeliği');
  assert.equal(r.ev, ORNEK.sablonlar[0]);
  assert.deepEqual(duz(r.alan), [{ k: 'satir', l: 'Satır sayısı', ph: '20' }, { k: 'hafta', l: 'Hafta sayısı', ph: '8' },
    { k: 'plan', l: 'Plan (Tarih;İş)', type: 'area' }, { k: 'isler', l: 'İşler', type: 'list' }, { k: 'sinif', l: 'Sınıf/Şube' },
    { k: 'tur', l: 'Tür', type: 'select', opts: ['Birinci', 'İkinci'] }, { k: 'gtarih', l: 'Gün', type: 'date' }, { k: 'aciklama', l: 'Açıklama' }]);
  assert.deepEqual({ ...r.def }, { satir: '20', hafta: '8', isler: 'Birinci iş\nİkinci iş', sinif: '{sinif}' });

  const p = { ...P, okul: '' };
  const f = { egitim_yili: '2026-2027', tarih: '2027-03-08', sinif: '9-A', gtarih: '2027-03-10', tur: 'İkinci', isler: 'Bir\nİki',
    plan: '01.03;Başla;fazla\nsadece tarih', satir: '100', hafta: '40', donem: '' };
  const b = duz(r.build(p, f));
  assert.deepEqual(b.slice(0, 4).map((x) => x.x), ['T.C.', 'İZNİK KAYMAKAMLIĞI', '2026-2027 EĞİTİM-ÖĞRETİM YILI DENEME ÇİZELGESİ',
    '…………… MÜDÜRLÜĞÜNE']);
  assert.equal(b[4].x, '2026-2027 yılında 9-A için 10.03.2027 günü İkinci …… Ayşe Kaya.');
  assert.deepEqual(bul(b, 'kv').rows, [['Sınıf/Şube', '9-A'], ['Öğretmen', 'Ayşe Kaya'], ['Branş', 'Türkçe'], ['Dönem', T.donem()]]);
  assert.equal(b[6].x, '…………………………………………');
  assert.deepEqual(bul(b, 'ul').items, ['Bir', 'İki']);
  const [check, plan, bos, yok] = b.filter((x) => x.t === 'table');
  assert.deepEqual(check.rows, [['Bir', '☐', ''], ['İki', '☐', ''], ['', '☐', '']]);
  assert.deepEqual(plan.rows, [['01.03', 'Başla'], ['sadece tarih', ''], ['', '']]);
  assert.equal(bos.rows.length, 60);
  assert.deepEqual(bos.head, ['Sıra', 'Ad', 'İmza']);
  assert.equal(yok.head.length, 18);
  assert.deepEqual(yok.head.slice(0, 3).concat(yok.head.at(-1)), ['No', 'Öğrenci', '1. hf', '16. hf']);
  assert.equal(yok.rows.length, 20);
  assert.deepEqual(yok.rows[19].slice(0, 2), ['20', '']);
  assert.equal(yok.rows[0].length, 18);
  const sonP = b.filter((x) => x.t === 'p').at(-1);
  assert.equal(sonP.x, 'Tarih: 08.03.2027');
  assert.deepEqual(bul(b, 'sign').names, ['Ayşe Kaya – Türkçe Öğretmeni', 'Hüseyin Yıldız – Okul Müdürü', '…………………… – Müdür Yardımcısı',
    'Kulüp Danışmanı']);
  assert.deepEqual(b.at(-1), { t: 'onay', x: 'OLUR', tarih: '08.03.2027', ad: 'Hüseyin Yıldız', unvan: 'Okul Müdürü' });
  assert.ok(!metin(b).includes('Dorak'));

  // [typed rows, typed weeks, rows of the empty table, week columns]
  for (const [satir, hafta, n, w] of [['', '', 20, 8], ['5', '12', 5, 12], ['abc', 'x', 20, 8], ['0', '0', 20, 8], ['-3', '-1', 1, 1],
    ['60', '16', 60, 16], ['61', '17', 60, 16]]) {
    const t = duz(r.build({}, { satir, hafta })).filter((x) => x.t === 'table');
    assert.equal(t[2].rows.length, n, `rows ${satir}`);
    assert.equal(t[3].head.length, w + 2, `weeks ${hafta}`);
  }

  // Empty profile, empty form: dotted values, and no "undefined" anywhere.
  const e = duz(r.build({}, {}));
  assert.equal(bul(e, 'sign').names[0], '…………………… – Öğretmen');
  assert.equal(bul(e, 'sign').names[1], 'Okul Müdürü');
  assert.ok(!/undefined|NaN|Infinity/.test(metin(e)));
  assert.deepEqual(duz(T2.get('ev_bos').build({}, {})).map((x) => x.t), ['center', 'h1', 'p']);
  assert.equal(T2.get('ev_bos').kat, 'Diğer');

  // The panel's petitions: no letterhead, the vice-principal's name when the profile has no teacher.
  assert.deepEqual(duz(T2.evpKaydet('vemo').map((x) => x.id)), ['ev_panel']);
  const v = duz(T2.get('ev_panel').build({ my: 'Deniz Ak', okul: 'Cumhuriyet İlkokulu' }, { konu: 'Bahçe' }));
  assert.deepEqual(v.map((x) => x.t), ['center', 'p', 'sign']);
  assert.equal(v[0].x, 'CUMHURİYET İLKOKULU MÜDÜRLÜĞÜNE');
  assert.deepEqual(v[2].names.slice(0, 2), ['', '']);
  assert.match(v[2].names[2], /^\d\d\.\d\d\.\d{4}\nDeniz Ak – Öğretmen$/);
  assert.equal(T2.get('ev_panel').kaynak, 'Kendi ifademizle hazırlandı');
  assert.equal(duz(T2.evpSablon({ ...ORNEK.sablonlar[0], app: 'tala' }).build({ my: 'Deniz Ak' }, {})).find((x) => x.t === 'sign').names[0],
    '…………………… – Öğretmen');
});

test('the package\'s own templates: petitions without letterhead, subject titles, checklists from defaults', () => {
  const izin = yap('ev_izin', { tur: 'Mazeret izni', bas: '2027-03-10', bit: '2027-03-12' }, { ...P, brans: 'Sınıf Öğretmeni' });
  assert.equal(izin[0].x, 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE');
  assert.equal(izin[1].x, '10.03.2027 - 12.03.2027 tarihleri arasında mazeret izni kullanmak istiyorum. Gereğini bilgilerinize arz ederim.');
  assert.ok(!izin.some((x) => x.t === 'h1'));
  // Date and signature on the right, no separate date line.
  assert.ok(!izin.some((x) => x.t === 'p' && /^Tarih:/.test(x.x)));
  assert.deepEqual(bul(izin, 'sign').names, ['', '', '08.03.2027\nAyşe Kaya – Sınıf Öğretmeni']);
  // The value stays as chosen in the form; a missing one prints dots.
  assert.match(yap('ev_izin', { tur: '' })[1].x, /arasında …/);
  assert.equal(izin.at(-1).x, 'OLUR');
  const telafi = T.get('ev_telafi');
  assert.equal(telafi.kaynak, 'Kendi ifademizle hazırlandı; dayanak: MEB Ölçme ve Değerlendirme Yönetmeliği');
  assert.equal(bul(yap('ev_telafi'), 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI TELAFİ EĞİTİMİ PLANI');
  const evrak = T.get('ev_yilsonu_evrak');
  const b = duz(evrak.build(P, T.defDoldur(evrak, T.defaults(evrak), {}, P)));
  assert.equal(bul(b, 'table').rows.length, 6);
  assert.deepEqual(bul(b, 'sign').names.at(-1), '…………………… – Müdür Yardımcısı');
});
