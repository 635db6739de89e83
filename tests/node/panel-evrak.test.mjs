// The panel's document core: amounts, subject case, distribution, the letter formatter and the
// computed templates, run in the vice-principal's page context.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const w = loadPage('vemo/index.html');
const M = w.MT, T = w.TALA;
const P = { okul: 'Atatürk Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Deniz Ak', detsis: '12345678', egitimYili: '2026-2027' };
const BAS = [{ t: 'center', x: 'T.C.' }, { t: 'center', x: 'İZNİK KAYMAKAMLIĞI' }, { t: 'center', x: 'Atatürk Lisesi Müdürlüğü' }];
// Values built in the page's context: compared as plain JSON.
const eq = (a, b, m) => assert.deepEqual(JSON.parse(JSON.stringify(a)), b, m);
const metin = (b) => JSON.stringify(b);
const tur = (b, t) => b.filter((x) => x.t === t);

test('amounts: Turkish and dotted decimals read the same; anything else is 0', () => {
  const cases = [['1.250,50', 1250.5], ['1250.50', 1250.5], ['1250,5', 1250.5], ['1.250', 1250], ['12', 12], ['1 250,50 ₺', 1250.5],
    ['-3,5', -3.5], ['0.5', 0.5], ['12.345', 12345], ['1250.500', 0], ['', 0], ['abc', 0], ['1,2,3', 0], ['1.25.0', 0], [null, 0], [7, 7], [NaN, 0]];
  for (const [v, n] of cases) assert.equal(M.tutarOku(v), n, String(v));
  assert.equal(M.tutarYaz(1250.5), '1.250,50');
  assert.equal(M.tutarYaz(-0.001), '0,00');
});

test('subject case', () => {
  const cases = [
    ['2026-2027 EĞİTİM-ÖĞRETİM YILI NÖBET ÇİZELGESİ HAKKINDA', '', 'Nöbet Çizelgesi'],
    ['veli toplantısı ve okul ile iş birliği hk.', '', 'Veli Toplantısı ve Okul ile İş Birliği'],
    ['2026-2027 eğitim-öğretim yılı ıslak imza listesi.', '', 'Islak İmza Listesi'],
    ['OAB genel kurul duyurusu', 'OAB genel kurul duyurusu', 'OAB Genel Kurul Duyurusu'],
    ['İZİN TALEBİ HK.', '', 'İzin Talebi'],
  ];
  for (const [s, b, beklenen] of cases) assert.equal(M.konuHali(s, b), beklenen, s);
});

test('distribution: markers make groups, no markers one list', () => {
  const d = (e) => M.dagitim(e).map((b) => (b.t === 'p' ? b.x : b.items));
  eq(d(['Gereği: E1', 'E2', 'Bilgi: E3']), ['Dağıtım:', 'Gereği:', ['E1', 'E2'], 'Bilgi:', ['E3']]);
  eq(d(['E1', 'E2']), ['Dağıtım:', ['E1', 'E2']]);
  eq(d(['Gereği: E1  Bilgi: E2']), ['Dağıtım:', 'Gereği:', ['E1'], 'Bilgi:', ['E2']]);
  eq(d(['Gereği: E1', 'E2']), ['Dağıtım:', ['E1', 'E2']]);
});

test('formatter', async (t) => {
  const tpl = { baslik: 'Kurul oluşturma oluru', alan: [{ k: 'tarih', l: 'Tarih', type: 'date' }] };
  await t.test('an approval request gets the addressee, the number line and both closing blocks', () => {
    const b = M.bicimle(BAS.concat([{ t: 'h1', x: 'KURUL OLUŞTURMA' }, { t: 'p', x: 'Kurulun oluşturulmasını olurlarınıza arz ederim.' }]), P, { tarih: '2026-10-05' }, tpl);
    eq(b.slice(3, 5), [{ t: 'kv', rows: [['Sayı', 'E-12345678-……-……'], ['Konu', 'Kurul Oluşturma'], ['Tarih', '05.10.2026']] }, { t: 'center', x: 'MÜDÜRLÜK MAKAMINA' }]);
    eq(tur(b, 'sign')[0].names, ['Deniz Ak\nMüdür Yardımcısı']);
    eq(tur(b, 'onay'), [{ t: 'onay', x: 'OLUR', tarih: '05.10.2026', ad: 'Hüseyin Yıldız', unvan: 'Okul Müdürü' }]);
  });
  await t.test('minutes without letter phrases pass unchanged; fewer than three heading lines too', () => {
    const m = BAS.concat([{ t: 'h1', x: 'TUTANAK' }, { t: 'p', x: 'Toplantı yapıldı.' }, { t: 'table', head: ['A'], rows: [['1']] }]);
    eq(M.bicimle(m, P, {}, tpl), m);
    const kisa = [BAS[0], { t: 'p', x: 'olurlarınıza arz ederim.' }];
    eq(M.bicimle(kisa, P, {}, tpl), kisa);
  });
  await t.test('document number: "Z-" kept, a bare number replaced, no DETSİS dots', () => {
    const l = BAS.concat([{ t: 'p', x: 'Bilgilerinizi rica ederim.' }]);
    const sayi = (f, p = P) => M.bicimle(l, p, f, tpl)[3].rows[0][1];
    assert.equal(sayi({ sayi: 'Z-77-12' }), 'Z-77-12');
    assert.equal(sayi({ sayi: '123' }), 'E-12345678-……-……');
    assert.equal(sayi({}, { ...P, detsis: '' }), 'E-……………-……-……');
  });
  await t.test('a letter: "Sayın" addressee, attachments, distribution with groups, principal signs', () => {
    const b = M.bicimle(BAS.concat([{ t: 'h1', x: 'VELİ TOPLANTISI HAKKINDA' }, { t: 'p', x: 'Sayın Ahmet Yılmaz,' }, { t: 'p', x: 'Toplantıya katılmanızı rica ederim.' },
      { t: 'p', x: 'Tarih: 01.01.2027' }, { t: 'h2', x: 'EKLER' }, { t: 'ol', items: ['Gündem', '……'] }, { t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Gereği: Sınıf öğretmenleri', 'Bilgi: İlçe MEM'] }]), P, {}, tpl);
    const s = metin(b);
    assert.ok(b.some((x) => x.t === 'center' && x.x === 'Sayın Ahmet YILMAZ'));
    assert.equal(b[3].rows[1][1], 'Veli Toplantısı');
    assert.ok(!s.includes('Tarih: 01.01.2027'));
    assert.ok(b.some((x) => x.t === 'p' && x.x === 'Ek: Gündem'));
    eq(tur(b, 'sign')[0].names, ['Hüseyin Yıldız\nOkul Müdürü']);
    assert.ok(s.indexOf('"Gereği:"') > 0 && s.indexOf('"Bilgi:"') > s.indexOf('"Gereği:"'));
  });
  await t.test('an existing number line: only the subject and one principal signature change; an empty principal matches nobody', () => {
    const l = BAS.concat([{ t: 'kv', rows: [['Sayı', 'E-1'], ['Konu', 'NÖBET ÇİZELGESİ HAKKINDA']] }, { t: 'p', x: 'Bilgi rica ederim.' }, { t: 'sign', names: ['Hüseyin Yıldız\nOkul Müdürü'] }]);
    const b = M.bicimle(l, P, {}, tpl);
    assert.equal(b[3].rows[1][1], 'Nöbet Çizelgesi');
    assert.equal(b[5].t, 'onay');
    const bos = M.bicimle(BAS.concat([{ t: 'kv', rows: [['Sayı', 'E-1']] }, { t: 'sign', names: ['Ayşe Kaya\nÖğretmen'] }]), { ...P, mudur: '' }, {}, tpl);
    assert.equal(bos[4].t, 'sign');
  });
});

test('templates: the set, the line tables and the computed ones', async (t) => {
  await t.test('89 templates with unique ids, every one builds a valid document from empty and odd values', () => {
    assert.equal(M.T.length, 89);
    assert.equal(new Set(M.T.map((x) => x.id)).size, 89);
    for (const tp of M.T) {
      for (const f of [{}, { liste: 'a - b - c - d - e - f - g - h', tarih: '2027-02-30', ceza: 5, uyeler: ['x'] }]) {
        const s = metin(M.build(tp.id, P, f));
        assert.ok(!/undefined|NaN|Infinity|\[object /.test(s), `${tp.id}: ${s.slice(0, 200)}`);
      }
    }
  });
  await t.test('gorev: lines split at " - ", numbered, padded to 8 rows', () => {
    const tb = tur(M.build('gorev', P, { liste: 'Ali Can - Nöbet\nVeli Er - Kulüp - ek' }), 'table')[0];
    eq(tb.head, ['S.No', 'Ad Soyad', 'Görev', 'Tebliğ alan (imza)']);
    eq(tb.rows.slice(0, 2), [['1', 'Ali Can', 'Nöbet', ''], ['2', 'Veli Er', 'Kulüp', 'ek']]);
    assert.equal(tb.rows.length, 8);
  });
  await t.test('yaklasik reads "1.250,50" as 1250.5 and multiplies the lowest positive offer', () => {
    const b = M.build('yaklasik', P, { liste: 'Kâğıt - 2 - 1.250,50 - 0 - 1300\nToner - 1 - 99.9 - abc - 120' });
    assert.ok(metin(b).includes('"Yaklaşık maliyet (KDV hariç)","2.600,90 ₺"'), metin(b));
  });
  await t.test('oab_gelir totals and balance; sayim difference; sa_kayit kilograms', () => {
    const g = metin(M.build('oab_gelir', P, { gelir: 'Bağış - 1.250,50\nKermes - 300', gider: 'Boya - 200,25' }));
    for (const x of ['"Toplam gelir","1.550,50 ₺"', '"Toplam gider","200,25 ₺"', '"Fark (gelir − gider)","1.350,25 ₺"']) assert.ok(g.includes(x), x);
    eq(tur(M.build('sayim', P, { liste: 'Sıra - 10 - 8' }), 'table')[0].rows[0], ['1', 'Sıra', '10', '8', '-2']);
    assert.ok(metin(M.build('sa_kayit', P, { liste: 'Kâğıt - 12,5\nPlastik - 3.25' })).includes('"Toplam (kg)","15,75"'));
  });
  await t.test('dk_karar names the approving authority from the penalty', () => {
    const rows = (ceza) => tur(M.build('dk_karar', P, { ceza, gun: '3' }), 'kv').flatMap((x) => x.rows);
    assert.ok(rows('Okul değiştirme').some((r) => r[1] === 'İlçe öğrenci disiplin kurulu'));
    assert.ok(rows('Örgün eğitim dışına çıkarma').some((r) => r[1] === 'İl öğrenci disiplin kurulu'));
    assert.ok(rows('Okuldan kısa süreli uzaklaştırma').some((r) => r[0] === 'Uzaklaştırma süresi' && r[1] === '3 gün'));
  });
  await t.test('staj_devam splits the month; kantin_den ticks the checklist', () => {
    const tb = tur(M.build('staj_devam', P, { liste: 'Ali' }), 'table');
    eq([tb[0].head.at(-1), tb[1].head[1], tb[1].head.at(-1)], ['16', '17', '31']);
    const ilk = w.MD.CHECK['Hijyen (kantin/yemekhane)'][0];
    eq(tur(M.build('kantin_den', P, { uygun: ilk }), 'table')[0].rows[0], ['1', ilk, 'Uygun']);
  });
});

test('own text templates: fields from the placeholders, the closing sentence, import of outside JSON', () => {
  const t = M.ozelSablon({ id: 'c:1', baslik: 'Veli yazısı', govde: 'Sayın {ad},\n{konu} hakkında {kapanış}\nListe: {ek liste} {konu}' });
  eq(t.alan.map((a) => [a.k, a.l, a.type]), [['ad', 'Ad', 'text'], ['konu', 'Konu', 'text'], ['ek liste', 'Ek liste', 'area'], ['tarih', 'Evrak tarihi', 'date']]);
  const s = metin(M.build(t, P, { ad: 'Ali Can', konu: 'Gezi' }));
  assert.ok(s.includes('Gezi hakkında Bilgilerinizi ve gereğini rica ederim.'), s);
  assert.ok(s.includes('"Sayın Ali CAN"'), 'the addressee line of the letter');
  assert.ok(s.includes('"Liste: …… Gezi"'));
  const cases = [
    ['[{"baslik":"A","govde":"x"},{"baslik":"B","kat":"K","govde":"y"},{"baslik":1,"govde":"z"},{"baslik":"<b>C</b>","govde":{"x":1}},null]', [['A', 'Perdix'], ['B', 'K']]],
    ['{"Şablon":"metin","Sayı":5}', [['Şablon', 'Perdix']]],
    ['"metin"', []],
  ];
  for (const [j, r] of cases) eq(M.ozelIceAktar(j).liste.map((x) => [x.baslik, x.kat]), r, j);
  assert.match(M.ozelIceAktar('{bozuk').hata, /^JSON okunamadı: /);
});

test('term-end reports: the first term counts 2026-10-05, not 2027-03-01; undated records always count', () => {
  const d1 = M.raporDonemi('d1');
  eq(d1.slice(1), ['2027-01-22']);
  eq(M.raporDonemi('d2')[0], '2027-02-08');
  const kayitlar = [{ ogr: 'Ali Can', tarih: '2026-10-05', durum: 'ok' }, { ogr: 'Can Er', tarih: '01.03.2027' }, { ogr: 'Tarihsiz' }];
  eq(kayitlar.filter((r) => M.donemde(r, d1)).map((r) => r.ogr), ['Ali Can', 'Tarihsiz']);
  eq(kayitlar.filter((r) => M.donemde(r, M.raporDonemi('d2'))).map((r) => r.ogr), ['Can Er', 'Tarihsiz']);
  assert.equal(M.kayitTarihi({ a: 5, b: '05.10.2026' }), '2026-10-05');
  assert.equal(M.kayitEtiketi({ t: '2026-10-05', a: 'ok', b: 'Kavga', c: 'Ali', d: 'fazla' }), 'Kavga – Ali');
});
