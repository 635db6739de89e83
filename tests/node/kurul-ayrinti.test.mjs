// Detailed minutes from a small agenda fixture: school-type and branch filters, the meeting type
// chosen from the term, numbering of sub-items, the signature table and the board templates'
// signature section.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const m = (b, ek = {}) => ({ b, g: b + ' görüşüldü.', k: b + ' için karar verilmiştir.', ...ek });
const PD_GUNDEM = {
  ok: { 'Sene başı (Eylül)': [m('Açılış'), m('Staj işleri', { d: 'm' }), m('Lise işleri', { d: 'lm' }), m('Ortak işler', { d: 'olm' }),
    m('Sınavlar', { a: [{ b: 'Ortak sınavlar', k: 'Ortak sınavlar yapılmasına karar verilmiştir.' }, { b: 'Telafi', g: 'Telafi konuşuldu.', k: 'Telafiye karar verilmiştir.' }] })] },
  sok: { 'Sene başı': [m('Açılış')], '1. dönem sonu': [m('Başarı')], '2. dönem başı': [m('İkinci dönem')], 'Sene sonu': [m('Kapanış')] },
  zumre: { 'Sene başı': [m('Açılış')], 'Sene sonu': [m('Kapanış')], 'Dönem içi (ara) toplantı': [m('Ara')] },
  brans: { turkce: [m('Okuma', { r: 'turkce' })], mat: [m('Problem çözme', { r: 'mat' })] },
};
const w = loadPage('vemo/index.html', { globals: { PD_GUNDEM }, skip: (n) => n === 'gundem-veri.js' });
const { KA, TALA: T } = w;
const P = { okul: 'Atatürk Ortaokulu', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız' };
const ka = (st) => JSON.stringify({ kademe: 'ortaokul', brans: '', ogretmenler: [], maddeler: [], ...st });
const gundem = (b) => { const i = b.findIndex((x) => x.x === 'GÜNDEM'); return [...b[i + 1].items]; };
const basliklar = (b) => gundem(b).filter((x) => /^\d+\. /.test(x)).map((x) => x.replace(/^\d+\. /, ''));

test('school type filters the ready agenda: MTAL gets the "m", "lm", "olm" items, primary none', () => {
  assert.deepEqual(basliklar(KA.tutanak('ok', P, { ka: ka({ kademe: 'mtal' }) })), ['Açılış', 'Staj işleri', 'Lise işleri', 'Ortak işler', 'Sınavlar']);
  assert.deepEqual(basliklar(KA.tutanak('ok', P, { ka: ka({ kademe: 'ilkokul' }) })), ['Açılış', 'Sınavlar']);
  assert.deepEqual(basliklar(KA.tutanak('ok', P, {})), ['Açılış', 'Ortak işler', 'Sınavlar']);
});

test('subject group: the "mat" branch brings only its item; no branch none; title names the branch', () => {
  const b = KA.tutanak('zumre', P, { ka: ka({ brans: 'mat' }), tur: 'Sene başı' });
  assert.deepEqual(basliklar(b), ['Açılış', 'Problem çözme']);
  assert.equal(b.find((x) => x.t === 'h1').x, `ATATÜRK ORTAOKULU ${T.egitimYili()} EĞİTİM-ÖĞRETİM YILI MATEMATİK ZÜMRE ÖĞRETMENLERİ SENE BAŞI TOPLANTI TUTANAĞI`);
  assert.deepEqual(basliklar(KA.tutanak('zumre', P, { tur: 'Sene başı' })), ['Açılış']);
  // A type ending in "toplantı" is not said twice.
  const ara = KA.tutanak('zumre', { ...P, brans: 'Fen' }, { tur: 'Dönem içi (ara) toplantı', ka: ka({}) }).find((x) => x.t === 'h1').x;
  assert.match(ara, / FEN ZÜMRE ÖĞRETMENLERİ DÖNEM İÇİ \(ARA\) TOPLANTI TUTANAĞI$/);
  // A principal's post is no branch.
  const h = KA.tutanak('zumre', { ...P, brans: 'Müdür Yardımcısı' }, {}).find((x) => x.t === 'h1').x;
  assert.match(h, / …… ZÜMRE ÖĞRETMENLERİ /);
});

test('sub-items: numbered, a decision-only one is "görüşüldü." and its decision is listed', () => {
  const b = KA.tutanak('ok', P, {});
  assert.ok(gundem(b).includes('3.1. Ortak sınavlar'));
  const p = b.filter((x) => x.t === 'p').map((x) => x.x);
  assert.ok(p.includes('3.1. Ortak sınavlar görüşüldü.'));
  assert.ok(p.includes('3.2. Telafi: Telafi konuşuldu.'));
  const i = b.findIndex((x) => x.x === 'ALINAN KARARLAR');
  assert.deepEqual([...b[i + 1].items].slice(-3), ['Sınavlar için karar verilmiştir.', 'Ortak sınavlar yapılmasına karar verilmiştir.', 'Telafiye karar verilmiştir.']);
});

test('meeting type from the term: "2. Dönem" opens the class board with "2. dönem başı"; bad state counts as absent', () => {
  assert.equal(KA.turSec('sok', { donem: '2. Dönem' }), '2. dönem başı');
  assert.equal(KA.turSec('sok', { donem: '1. Dönem' }), 'Sene başı');
  assert.equal(KA.turSec('ok', { donem: '2. Dönem' }), 'Sene başı (Eylül)');
  assert.deepEqual(basliklar(KA.tutanak('sok', P, { donem: '2. Dönem', ka: '{bozuk' })), ['İkinci dönem']);
  assert.equal(KA.durumOku('{"maddeler":1}'), null);
});

test('teachers: six make three columns of two rows, five two columns with an empty cell', () => {
  const tablo = (n) => {
    const b = KA.tutanak('sok', P, { ka: ka({ ogretmenler: Array.from({ length: n }, (_, i) => `Öğretmen ${i + 1}`) }) });
    return b.filter((x) => x.t === 'table').at(-1);
  };
  const alti = tablo(6), bes = tablo(5);
  assert.deepEqual([alti.head.length, alti.rows.length, bes.head.length, bes.rows.length], [3, 2, 2, 3]);
  assert.equal(bes.rows[2][1], '');
  assert.equal(alti.rows[0][0], 'Öğretmen 1\n……………………');
});

test('the subject group template builds the detailed minutes; board templates add the table only with teachers', () => {
  const z = T.build('zumre', P, { ka: ka({ ogretmenler: ['Ali'] }), tur: 'Sene sonu' });
  assert.ok(z.some((x) => x.x === 'KATILAN ÖĞRETMENLER'));
  assert.equal(T.get('zumre')._ka, 'tutanak');
  const k = T.T.find((t) => t._ka === 'imza');
  assert.ok(k, 'a board template is wrapped');
  assert.ok(!T.build(k.id, P, {}).some((x) => x.x === 'KATILAN ÖĞRETMENLER'));
  assert.ok(T.build(k.id, P, { ka: ka({ ogretmenler: ['Ali'] }) }).some((x) => x.x === 'KATILAN ÖĞRETMENLER'));
  assert.deepEqual(JSON.parse(JSON.stringify(w.PD_KURUL_SAY())), { ok: { 'Sene başı (Eylül)': 6 }, sok: { 'Sene başı': 1, '1. dönem sonu': 1, '2. dönem başı': 1, 'Sene sonu': 1 }, zumre: { 'Sene başı': 2, 'Sene sonu': 2, 'Dönem içi (ara) toplantı': 2 } });
});

test('number gate: identity-like numbers, also with separators, and student data never leave', () => {
  const cases = [['12345678901 numaralı', '11 haneli kimlik numarası gönderilmez.'], ['123 456 789 01', '11 haneli kimlik numarası gönderilmez.'],
    ['123.456.789-01', '11 haneli kimlik numarası gönderilmez.'], ['T.C. Kimlik No yazın', 'Öğrenci veya kimlik bilgisi gönderilmez.'],
    ['Öğrenci numarası 12', 'Öğrenci veya kimlik bilgisi gönderilmez.'], ['01234567890', ''], ['123456789012', ''], ['2026-2027 yılı, 3. madde', '']];
  for (const [s, r] of cases) assert.equal(KA.istemDenetle(s), r, s);
});

test('suggestions against a local stand-in: key only in the header, fallback model, text parts only, refused prompts unsent', async () => {
  const { stubServis } = await import('../lib/stub-servis.mjs');
  const { makeStorage } = await import('../lib/vm-load.mjs');
  let ilk = 'hata';
  const s = await stubServis({
    '/gemini-2.5-flash:generateContent': () => (ilk === 'tamam' ? { govde: { candidates: [{ content: { parts: [{ text: '<b>Görüşüldü.</b>' }] } }] } }
      : ilk === 'asili' ? { asili: true } : { durum: 500, govde: { error: { message: 'aşırı yük ANAHTAR-123' } } }),
    '/gemini-2.0-flash:generateContent': () => (ilk === 'bos' ? { govde: { candidates: [{ content: { parts: [{ text: 5 }] } }] } }
      : ilk === 'ikisi' ? { durum: 403, govde: { error: { message: 'Geçersiz ANAHTAR-123' } } }
        : { govde: { candidates: [{ content: { parts: [{ text: 'Yedek model yanıtı.' }] } }] } }),
  });
  try {
    const storage = makeStorage({ pd_gemini_anahtar: 'ANAHTAR-123' });
    const g = loadPage('vemo/index.html', { storage, globals: { fetch, AbortController, PD_GEMINI_TABAN: s.url + '/' }, skip: (n) => n === 'gundem-veri.js' }).KA;
    assert.deepEqual({ ...(await g.oner('Madde: açılış')) }, { metin: 'Yedek model yanıtı.' });
    const [a, b] = s.gercek();
    assert.deepEqual([a.yol, b.yol], ['/gemini-2.5-flash:generateContent', '/gemini-2.0-flash:generateContent']);
    assert.equal(a.headers['x-goog-api-key'], 'ANAHTAR-123');
    assert.ok(!s.istekler.some((i) => /ANAHTAR/.test(i.yol) || /ANAHTAR/.test(i.govde)));
    assert.deepEqual({ ...a.json.generationConfig }, { temperature: 0.4, maxOutputTokens: 700 });
    ilk = 'tamam';
    assert.equal((await g.oner('x')).metin, '<b>Görüşüldü.</b>');
    ilk = 'bos';
    s.istekler.length = 0;
    assert.equal((await g.oner('x')).hata, 'Yanıt boş.');
    ilk = 'hata';
    assert.equal((await g.oner('x')).metin, 'Yedek model yanıtı.');
    ilk = 'ikisi';
    assert.equal((await g.oner('x')).hata, 'Geçersiz …');
    s.istekler.length = 0;
    assert.equal((await g.oner('Kimlik 123 456 789 01')).hata, '11 haneli kimlik numarası gönderilmez.');
    assert.equal(s.gercek().length, 0);
    ilk = 'asili';
    g.SURE = 300;
    const once = Date.now();
    assert.equal((await g.oner('x')).metin, 'Yedek model yanıtı.');
    assert.ok(Date.now() - once >= 300, 'the hung request was given up after the time limit');
    storage.removeItem('pd_gemini_anahtar');
    assert.equal((await g.oner('x')).hata, g.ANAHTAR_YOK);
  } finally { await s.kapat?.(); }
});

test('the shipped agenda: item counts per meeting type, sub-items of the teachers\' board, school-type letters', () => {
  const r = loadPage('tala/index.html');
  const G = r.PD_GUNDEM;
  const say = (g) => Object.fromEntries(Object.entries(G[g]).map(([t, l]) => [t, l.length]));
  assert.deepEqual(say('ok'), { 'Sene başı (Eylül)': 57, '1. dönem sonu (Ocak)': 26, '2. dönem başı (Şubat)': 25, 'Sene sonu (Haziran)': 25 });
  assert.deepEqual(say('sok'), { 'Sene başı': 19, '1. dönem sonu': 19, '2. dönem başı': 19, 'Sene sonu': 19 });
  assert.deepEqual(say('zumre'), { 'Sene başı': 16, 'Dönem içi (ara) toplantı': 15, '2. dönem başı': 15, 'Sene sonu': 15,
    'Zümre başkanları kurulu': 16, 'İlçe zümresi sene başı/sonu': 19, 'Mesleki alan zümresi': 19 });
  assert.deepEqual(Object.keys(G.brans), ['turkce', 'mat', 'fen', 'sosyal', 'dil', 'beden', 'muzik', 'gorsel', 'dkab', 'meslek']);
  const hepsi = ['ok', 'sok', 'zumre', 'brans'].flatMap((g) => Object.values(G[g]).flat());
  const ust = Object.values(G.ok).flat().filter((m) => m.a);
  assert.deepEqual([ust.length, ust.reduce((n, m) => n + m.a.length, 0)], [11, 41]);
  assert.ok(hepsi.every((m) => m.b && m.g && /karar verilmiştir\.$/.test(m.k) && (m.a || []).every((s) => s.b && /karar verilmiştir\.$/.test(s.k))));
  assert.deepEqual([...new Set(hepsi.filter((m) => m.d).map((m) => m.d))].sort(), ['lm', 'm', 'olm']);
  assert.ok(Object.entries(G.brans).every(([k, l]) => l.length === 1 && l[0].r === k));
  // Upper-secondary with mathematics: the sub-items count, the primary-only school sees fewer items.
  assert.equal(r.PD_KURUL_SAY().zumre['Sene başı'], 17);
  assert.ok(r.KA.hazir('ok', 'Sene başı (Eylül)').filter((m) => r.KA.uygun(m, 'ilkokul', '')).every((m) => !m.d));
});
