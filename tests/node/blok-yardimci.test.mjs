// Text, date and letterhead helpers of the document core, and the on-demand spreadsheet loader.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';
import { CEKIRDEK } from '../../tools/blok2docx.mjs';

const yukle = (globals = {}) => loadScripts(CEKIRDEK, { globals }).TALA;
const T = yukle();

test('Turkish upper case, title case and signer names', () => {
  for (const [girdi, beklenen] of [
    ['istanbul ılık çiğdem', 'İSTANBUL ILIK ÇİĞDEM'],
    ['Iğdır', 'IĞDIR'],
    [null, ''],
  ]) assert.equal(T.U(girdi), beklenen, String(girdi));

  for (const [girdi, beklenen] of [
    ['ATATÜRK ANADOLU LİSESİ', 'Atatürk Anadolu Lisesi'],
    ['IĞDIR İLİ', 'Iğdır İli'],
    ['  ÇOK   boşluklu\tad  ', 'Çok Boşluklu Ad'],
    ['VE bilim İLE sanat ve ADALET', 'Ve Bilim ile Sanat ve Adalet'],
    ['', ''],
  ]) assert.equal(T.titleTR(girdi), beklenen, girdi);

  for (const [girdi, beklenen] of [
    ['Ayşe Kaya', 'Ayşe KAYA'],
    ['  mehmet ali yıldız ', 'mehmet ali YILDIZ'],
    ['Ayşe', 'Ayşe'],
    ['……………', '……………'],
    ['Ali ...', 'Ali ...'],
    ['Ali Veli\nOkul Müdürü', 'Ali Veli\nOkul Müdürü'],
    ['', ''],
  ]) assert.equal(T.SU(girdi), beklenen, girdi);
});

test('dates: print forms, school year and term', () => {
  for (const [girdi, beklenen, gunlu] of [
    ['2027-03-08', '08.03.2027', '08.03.2027 Pazartesi'],
    ['2026-09-13', '13.09.2026', '13.09.2026 Pazar'],
    ['2027-02-30', '30.02.2027', '30.02.2027'],
    ['', '…/…/20…', '…/…/20…'],
    [undefined, '…/…/20…', '…/…/20…'],
    ['8 Mart', '8 Mart', '8 Mart'],
  ]) {
    assert.equal(T.trDate(girdi), beklenen, String(girdi));
    assert.equal(T.trDateGun(girdi), gunlu, String(girdi));
  }
  for (const [girdi, yil, donem] of [
    ['2026-08-31', '2025-2026', '2. Dönem'],
    ['2026-09-01', '2026-2027', '1. Dönem'],
    ['2027-01-31', '2026-2027', '1. Dönem'],
    ['2027-02-01', '2026-2027', '2. Dönem'],
    [new Date(2026, 11, 24), '2026-2027', '1. Dönem'],
  ]) {
    assert.equal(T.egitimYili(girdi), yil, String(girdi));
    assert.equal(T.donem(girdi), donem, String(girdi));
  }
  const n = new Date(), y = n.getFullYear();
  assert.equal(T.egitimYili(), n.getMonth() >= 8 ? `${y}-${y + 1}` : `${y - 1}-${y}`);
});

test('isGunu skips weekends and the fixed public holidays', () => {
  for (const [girdi, beklenen] of [
    ['2027-03-08', '2027-03-08'],
    ['2027-03-06', '2027-03-08'],
    ['2027-03-09', '2027-03-12'],
    ['2027-04-23', '2027-04-26'],
    ['2027-05-15', '2027-05-20'],
    ['2027-01-01', '2027-01-04'],
    ['', ''],
    ['yarın', 'yarın'],
  ]) assert.equal(T.isGunu(girdi), beklenen, girdi);
  const bugun = T.isGunuBugun();
  assert.match(bugun, /^\d{4}-\d{2}-\d{2}$/);
  assert.equal(T.isGunu(bugun), bugun);
});

test('isGunu also skips the days off of the school calendar when the yearly data is there', () => {
  const MEB = {
    takvim: {
      tatilHafta: [['2026-11-09', '1. dönem ara tatili'], ['2027-01-25', 'Yarıyıl tatili 1. hafta'], ['2027-02-01', 'Yarıyıl tatili 2. hafta']],
      gun: [['2026-12-31', 'Yılbaşı arifesi'], ['2027-06-04', 'Ek TATİL günü'], ['2027-03-08', 'Dünya Kadınlar Günü']],
    },
  };
  const M = yukle({ MEB });
  for (const [girdi, veriyle, veriyok] of [
    ['2026-11-07', '2026-11-16', '2026-11-09'],
    ['2027-01-22', '2027-01-22', '2027-01-22'],
    ['2027-01-23', '2027-02-08', '2027-01-25'],
    ['2027-06-04', '2027-06-07', '2027-06-04'],
    ['2026-12-31', '2026-12-31', '2026-12-31'],
    ['2027-03-08', '2027-03-08', '2027-03-08'],
  ]) {
    assert.equal(M.isGunu(girdi), veriyle, girdi);
    assert.equal(T.isGunu(girdi), veriyok, girdi);
  }
  // A calendar of another shape never breaks the helper; the fixed set still holds.
  for (const bozuk of [null, {}, { takvim: null }, { takvim: { gun: 'x', tatilHafta: [null, ['x']] } }]) {
    assert.equal(yukle({ MEB: bozuk }).isGunu('2027-03-09'), '2027-03-12');
  }
});

test('letterhead lines from the profile', () => {
  const x = (p) => Array.from(T.resmiUst(p), (b) => { assert.equal(b.t, 'center'); return b.x; });
  for (const [p, beklenen] of [
    [{ ilce: 'Merkez', il: 'Ankara', okul: 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜ' }, ['T.C.', 'ANKARA VALİLİĞİ', 'Atatürk Anadolu Lisesi Müdürlüğü']],
    [{ ilce: 'iznik', il: 'Bursa', okul: 'Cumhuriyet İlkokulu' }, ['T.C.', 'İZNİK KAYMAKAMLIĞI', 'Cumhuriyet İlkokulu Müdürlüğü']],
    [{ ilce: ' MERKEZ ', il: ' ığdır ' }, ['T.C.', 'IĞDIR VALİLİĞİ']],
    [{ okul: 'fatih ortaokulu   müdürlüğü ' }, ['T.C.', 'Fatih Ortaokulu Müdürlüğü']],
    [{}, ['T.C.']],
    [null, ['T.C.']],
  ]) assert.deepEqual(x(p), beklenen, JSON.stringify(p));

  const b = T.baslikBlok({ il: 'Bursa' }, 'ZÜMRE TUTANAĞI');
  assert.deepEqual(JSON.parse(JSON.stringify(b)), [{ t: 'center', x: 'T.C.' }, { t: 'center', x: 'BURSA VALİLİĞİ' }, { t: 'h1', x: 'ZÜMRE TUTANAĞI' }]);
});

// A stand-in document whose script elements report a load or an error on the next turn.
function sahteSayfa(sonuc) {
  const eklenen = [];
  const document = {
    head: {
      appendChild(s) {
        eklenen.push(s); s.parentNode = document.head;
        setTimeout(() => { const r = sonuc(); if (r) { ctx.XLSX = r; s.onload(); } else s.onerror(); });
      },
      removeChild(s) { s.parentNode = null; },
    },
    createElement: (tag) => ({ tag }),
  };
  const ctx = loadScripts(CEKIRDEK, { globals: { document } });
  return { T: ctx.TALA, eklenen, ctx };
}

test('xlsx.js is loaded once on demand; a failure says which use failed and may be retried', async () => {
  let basar = false;
  const { T: S, eklenen } = sahteSayfa(() => basar && { read() {} });
  await assert.rejects(S.xlsxYukle(), { message: 'Excel kütüphanesi yüklenemedi.' });
  await assert.rejects(S.xlsxYukle(true), { message: 'Excel okuyucu yüklenemedi.' });
  assert.equal(eklenen.length, 2);
  assert.equal(eklenen[0].src, 'xlsx.js');
  assert.equal(eklenen[0].parentNode, null, 'a failed script element is removed');

  basar = true;
  const [a, b] = await Promise.all([S.xlsxYukle(), S.xlsxYukle(true)]);
  assert.equal(a, b);
  assert.equal(typeof a.read, 'function');
  assert.equal(eklenen.length, 3, 'two waiting callers share one script element');
  assert.equal(await S.xlsxYukle(), a);
  assert.equal(eklenen.length, 3, 'a loaded library is not fetched again');

  await assert.rejects(T.xlsxYukle(true), { message: 'Excel okuyucu yüklenemedi.' }, 'no page: clear message');
});
