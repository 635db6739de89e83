// Values, documents and lists behind the plan screens: stored values over defaults, every wizard's
// document, the BEP / ZEP goal pool and the exercise file's weeks.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';
import { makeStorage } from '../lib/vm-load.mjs';

const js = (v) => JSON.parse(JSON.stringify(v));
const eq = (a, b, m) => assert.deepEqual(js(a), b, m);
const sayfa = (kayit = {}) => loadPage('tala/index.html', {
  storage: makeStorage(Object.fromEntries(Object.entries(kayit).map(([k, v]) => [k, JSON.stringify(v)]))),
});
const sihirbaz = (c, id) => c.TALAX.ui.sihirbazlar.find((o) => o.id === id);
const P = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', mudur: 'Hüseyin Yıldız', brans: 'Türkçe', sinif: '5/A' };

describe('stored wizard values', () => {
  test('the generic form\'s old ev_dyk value: a value of another type than its default is ignored, the rest kept', () => {
    const c = sayfa({ tala_f_ev_dyk: { ders: 'Fen Bilimleri', sinif: '6', hafta: '8', konular: '1;Giriş', ekstra: 'x' } });
    const F = c.TALAX.ui.degerler(sihirbaz(c, 'ev_dyk'));
    assert.equal(F.ders, 'Fen Bilimleri');
    assert.equal(F.hafta.length, 7);
    eq(F.konular, {});
    assert.equal(F.ekstra, 'x');
    assert.ok(Array.isArray(F.hafta) && F.hafta.some((g) => g.saat > 0));
    assert.ok(c.TALA.toDocx(sihirbaz(c, 'ev_dyk').build(P, F)).length > 1000);
  });
  test('a stored timetable with odd entries reads day by day', () => {
    const c = sayfa({ tala_f_ev_egzersiz: { hafta: [null, 'x', { gun: 'Salı', saat: 99, baslangic: '15:00', bitis: '' }, { gun: 'Cuma', saat: 0, baslangic: '9:00' }] } });
    const F = c.TALAX.ui.degerler(sihirbaz(c, 'ev_egzersiz'));
    eq(F.hafta.filter((g) => g.saat).map((g) => [g.gun, g.saat]), [['Salı', 10]]);
    assert.equal(F.hafta.find((g) => g.gun === 'Cuma').baslangic, '');
  });
  test('the teacher\'s name is prefilled, never the institution', () => {
    const c = sayfa({ tala_profil_v1: P });
    const F = c.TALAX.ui.degerler(sihirbaz(c, 'kulup_yillik'));
    assert.deepEqual([F.ogretmen, F.kurum], ['Ayşe Kaya', '']);
  });
});

describe('wizard documents', () => {
  const c = sayfa({ tala_profil_v1: P });
  const basliklar = {
    ev_egzersiz: 'EGZERSİZ (DERS DIŞI EĞİTİM) ÇALIŞMA PLANI', ev_dyk: 'DYK KURS PLANI', ev_iyep: 'İYEP KURS PLANI',
    cocuk_kulup: 'ÇOCUK KULÜBÜ YILLIK PLANI', kulup_yillik: 'SOSYAL KULÜP YILLIK ÇALIŞMA PLANI', kulup_aylik: 'SOSYAL KULÜP AYLIK FAALİYET RAPORU',
    perf_excel: 'PERFORMANS GÖREVİ DERECELİ PUANLAMA ANAHTARI', ev_bep: 'BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI (BEP)',
  };
  for (const [id, baslik] of Object.entries(basliklar)) {
    test(id, () => {
      const o = sihirbaz(c, id);
      const b = o.build(c.P, c.TALAX.ui.degerler(o));
      assert.equal(b.find((x) => x.t === 'h1').x, `2026-2027 EĞİTİM-ÖĞRETİM YILI ${baslik}`);
      eq(b.slice(0, 2), [{ t: 'center', x: 'T.C.' }, { t: 'center', x: 'Atatürk Ortaokulu' }]);
      assert.ok(b.some((x) => x.t === 'note' && x.x.startsWith('Çıktıyı kullanmadan önce')));
      assert.ok(!c.TALA.toHtml(b).includes('undefined'));
      assert.ok(c.TALA.toDocx(b).length > 1000);
    });
  }
  test('exercise plan: the 6-hour rule, the vice-principal\'s title', () => {
    const o = sihirbaz(c, 'ev_egzersiz');
    const F = c.TALAX.ui.degerler(o);
    const not = (F) => o.build(c.P, F).filter((x) => x.t === 'note').map((x) => x.x).join('\n');
    assert.match(not(F), /Haftalık süre 2 saattir; .* en çok 6 saattir/);
    F.hafta.find((g) => g.gun === 'Cumartesi').saat = 5;
    assert.match(not(F), /Uyarı: Haftalık süre 7 saattir\. Ek ders kararının 17\. maddesi/);
    const kutu = { textContent: '' };
    o.onUpd(F, kutu);
    assert.ok(kutu.textContent.startsWith('Haftalık süre 7 saat. Karar md. 17 uyarınca ders dışı eğitimde haftada azami 6 saat uygulanır.'));
    assert.ok(o.build(c.P, F).find((x) => x.t === 'sign').names[1].endsWith('\nMüdür Yardımcısı'));
    F.bas = '0002-10-05';
    o.onUpd(F, kutu);
    assert.match(kutu.textContent, /Tarih aralığı 400 günü aşıyor/);
  });
  test('the monthly club report reads the yearly plan\'s month; without one it says so', () => {
    const yil = { kulup: 'Satranç Kulübü', ogretmen: 'Can Er', aylar: { Ekim: 'Turnuva hazırlığı' } };
    const c2 = sayfa({ tala_f_kulup_yillik: yil });
    const o = sihirbaz(c2, 'kulup_aylik');
    const F = c2.TALAX.ui.degerler(o);
    assert.deepEqual([F.kulup, F.ogretmen], ['Satranç Kulübü', 'Can Er']);
    const satir = (F) => { const b = o.build({}, F); return b[b.findIndex((x) => x.x === 'YILLIK PLANDAKİ ÇALIŞMA') + 1].x; };
    assert.equal(satir({ ...F, ay: 'Ekim' }), 'Turnuva hazırlığı');
    assert.equal(satir({ ...F, ay: 'Kasım' }), 'Satranç Kulübü amaçları doğrultusunda aylık çalışma; Atatürk Haftası (10-16 Kasım); Ağız ve Diş Sağlığı Haftası (21-27 Kasım); Öğretmenler Günü (24 Kasım)');
    const c3 = sayfa();
    assert.equal(sihirbaz(c3, 'kulup_aylik').build({}, { ay: 'Ekim' }).find((x) => x.t === 'p').x, 'Bu ay için kayıtlı yıllık plan bulunamadı.');
  });
  test('rubric rows: criteria × levels and students, else three student columns and a score', () => {
    const r = c.TALAX.ui.rubrikSatirlari({ olcutler: 'Planlama\nSunum', duzeyler: 'Az, Orta ,İyi' });
    eq(r[0], ['Ölçüt', 'Az', 'Orta', 'İyi', 'Öğrenci 1', 'Öğrenci 2', 'Öğrenci 3', 'Puan']);
    assert.equal(r.length, 3);
    eq(c.TALAX.ui.rubrikSatirlari({ olcutler: 'A', duzeyler: '', ogrenciler: 'Ali\nVeli' })[0], ['Ölçüt', 'Başlangıç', 'Gelişen', 'Yeterli', 'İleri', 'Ali', 'Veli']);
  });
});

describe('BEP / ZEP goal pool', () => {
  test('lines with and without brackets: area and goal', () => {
    const c = sayfa();
    const cases = [
      ['[Matematik] Sayabilme', ['Matematik', 'Sayabilme']],
      ['Sayabilme', ['Diğer', 'Sayabilme']],
      ['[] Sayabilme', ['Diğer', 'Sayabilme']],
      ['  [İnce motor]   Kesebilme ', ['İnce motor', 'Kesebilme']],
    ];
    for (const [satir, [alan, hedef]] of cases) {
      const r = c.TALAX.ui.bepCoz(satir);
      assert.deepEqual([r.alan, r.hedef], [alan, hedef], satir);
    }
  });
  test('a user pool replaces the built-in one of its type only; an empty one falls back', () => {
    const c = sayfa({ tala_bep_havuz: { BEP: ['Kendi hedefim', '  '], ZEP: [] } });
    eq(c.TALAX.ui.bepHavuz('BEP'), ['Kendi hedefim']);
    eq(c.TALAX.ui.bepHavuz('ZEP'), js(c.TALA_BEP_HAVUZ.ZEP));
    assert.ok(c.TALA_BEP_HAVUZ.BEP.every((x) => /^\[[^\]]+\] .+(abilme|ebilme)$/.test(x)));
    c.TALA_BEP_HAVUZ = null;
    assert.equal(c.TALAX.ui.bepHavuz('ZEP').length, 4);
  });
  test('adding the same goal twice keeps one line', () => {
    const c = sayfa();
    const F = { uzun: 'Sayabilme' };
    assert.equal(c.TALAX.ui.bepHedefEkle(F, 'uzun', 'Sayabilme'), false);
    assert.equal(c.TALAX.ui.bepHedefEkle(F, 'uzun', 'Okuyabilme'), true);
    assert.equal(F.uzun, 'Sayabilme\nOkuyabilme');
  });
});

describe('exercise file', () => {
  const c = sayfa();
  const E = c.EGZ;
  test('100 activities; "halk" finds the 35 folk dances, in any case', () => {
    assert.equal(E.ETKINLIKLER.length, 100);
    assert.equal(new Set(E.ETKINLIKLER).size, 100);
    for (const q of ['halk', 'HALK', 'Halk Oyunları']) assert.equal(E.ara(q).length, 35, q);
    eq(E.ara('izci'), ['İzcilik']);
  });
  test('deleting week 3 of 8 and adding a week: the last row is 8 again and no number repeats', () => {
    const S = E.yeni('Satranç');
    E.sil(S, 2);
    E.haftaEkle(S);
    eq(S.hafta.map((w) => w.n), [1, 2, 3, 4, 5, 6, 7, 8]);
    assert.equal(S.hafta[7].deger, 'Gözlem');
    E.yukari(S, 1);
    eq(S.hafta.map((w) => w.n).slice(0, 2), [2, 1], '"↑" moves the numbers with the rows');
  });
  test('defaults of a new activity; the same activity keeps its edits, another resets', () => {
    const S = E.yeni('Judo');
    assert.equal(S.amac[0], 'Judo alanında temel duruş ve güvenli çalışma');
    assert.deepEqual([S.hafta[1].konu, S.hafta[1].etkinlik, S.hafta[4].konu], ['Teknik çalışma', 'Judo — teknik çalışma', 'Isınma ve temel duruş']);
    const c2 = sayfa({ tala_f_egz_sec: { ...js(S), yer: 'Salon', hafta: [{ n: 1, konu: 'Kendi' }], amac: 'tek satır' } });
    assert.equal(c2.EGZ.dosya('Judo').yer, 'Salon');
    eq(c2.EGZ.dosya('Judo').amac, ['tek satır']);
    assert.equal(c2.EGZ.dosya('Karate').yer, '');
    assert.equal(c2.EGZ.dosya('Karate').hafta.length, 8);
  });
  test('documents and names', () => {
    const S = { ...E.yeni('Hat (Kaligrafi)'), ogr: '12 | Ali Can | 5/A\nVeli' };
    const b = E.belge('liste', S, P);
    assert.equal(b.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI EGZERSİZ ÖĞRENCİ LİSTESİ — HAT (KALİGRAFİ)');
    eq(b.find((x) => x.t === 'table').rows, [['1', 'Ali Can', '5/A', ''], ['2', 'Veli', '', ''], ['', '', '', '']]);
    assert.equal(E.belge('yoklama', { ...S, ogr: '' }, P).find((x) => x.t === 'table').rows.length, 3);
    assert.equal(E.dosyaAdi(S, 'plan'), 'Hat_Kaligrafi_-plan.docx');
    const r = E.belge('rapor', S, P);
    assert.ok(r.some((x) => x.t === 'p' && x.x === '2 öğrenci kaydı bu cihazda tutulur.'));
  });
});
