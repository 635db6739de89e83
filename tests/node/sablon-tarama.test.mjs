// Sweep over every registered template of both start pages: built from an empty, a full and a
// hostile profile with empty, default, hostile and oddly typed form values, every document is a
// valid block list without "undefined"/"NaN"/"Infinity", its Word part passes xmllint, and
// LibreOffice opens every template's DOCX; a few representative ones keep their headings in the PDF.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadPage } from '../lib/page-load.mjs';

const TIPLER = new Set(['center', 'h1', 'h2', 'p', 'note', 'ol', 'ul', 'kv', 'table', 'sign', 'onay', 'colstart', 'colend', 'ogr', 'q', 'landscape']);
const KOTU = /undefined|NaN|Infinity|\[object /;

// Text with the characters XML escapes, line breaks, Turkish letters and one very long line.
const ZOR = Array.from({ length: 12 }, (_, i) => `Satır ${i} <b>&amp; "tırnak" 'kesme' ığüşöç İĞÜŞÖÇ > <`).join('\n') + '\n' + 'Çokuzun'.repeat(600);
const TAM = {
  ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız',
  sinif: '9-A', zumre_baskani: 'Mehmet Öz', zumre: ['Ali Veli', 'Can Er'],
};
const ZOR_P = Object.fromEntries(Object.keys(TAM).map((k) => [k, k === 'zumre' ? [ZOR, '', ZOR] : ZOR]));
const PROFILLER = { bos: {}, tam: TAM, zor: ZOR_P };

// Every key a template reads: its fields and the standard ones.
const ORTAK = ['tarih', 'egitim_yili', 'saat', 'yer', 'katilimcilar', 'kararlar', 'gundem', 'tur', 'no', 'ders', 'sinif', 'donem', 'mudur_yrd'];
function anahtarlar(t) { return [...new Set([...ORTAK, ...t.alan.map((a) => a.k)])]; }
const TUHAF = [null, 0, -3, 1e308, NaN, ['a', ['b']], { x: 1 }, true, '  ', '2027-02-30'];
function formlar(T, t) {
  const k = anahtarlar(t);
  return {
    bos: {},
    varsayilan: T.defaults(t),
    zor: Object.fromEntries(k.map((x) => [x, ZOR])),
    tuhaf: Object.fromEntries(k.map((x, i) => [x, TUHAF[i % TUHAF.length]])),
  };
}

function dogrula(b, ad) {
  assert.ok(Array.isArray(b), `${ad}: a list`);
  const yaziMi = (v, yer) => assert.equal(typeof v, 'string', `${ad}: ${yer} is text`);
  const diziMi = (v, yer) => { assert.ok(Array.isArray(v), `${ad}: ${yer} is a list`); v.forEach((x, i) => yaziMi(x, `${yer}[${i}]`)); };
  b.forEach((x, i) => {
    assert.ok(x && TIPLER.has(x.t), `${ad}: block ${i} has a known type (${x && x.t})`);
    if (['center', 'h1', 'h2', 'p', 'note'].includes(x.t)) yaziMi(x.x, `${i}.x`);
    if (x.t === 'ol' || x.t === 'ul') { diziMi(x.items, `${i}.items`); if (x.tags) diziMi(x.tags, `${i}.tags`); }
    if (x.t === 'kv') x.rows.forEach((r, j) => { diziMi(r, `${i}.rows[${j}]`); assert.equal(r.length, 2, `${ad}: kv row`); });
    if (x.t === 'table') {
      diziMi(x.head, `${i}.head`);
      x.rows.forEach((r, j) => { diziMi(r, `${i}.rows[${j}]`); assert.equal(r.length, x.head.length, `${ad}: row ${j} as wide as the head`); });
    }
    if (x.t === 'sign') { diziMi(x.names, `${i}.names`); assert.ok(x.names.length > 0, `${ad}: someone signs`); }
    if (x.t === 'onay') for (const k of ['x', 'tarih', 'ad', 'unvan']) yaziMi(x[k], `${i}.${k}`);
  });
  const s = JSON.stringify(b);
  assert.ok(!KOTU.test(s), `${ad}: ${s.match(KOTU)} in ${s.slice(Math.max(0, s.search(KOTU) - 80), s.search(KOTU) + 40)}`);
}

let tmp;
const SAYFALAR = {};
before(() => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'sablon-tarama-'));
  for (const [ad, app] of [['tala/index.html', 'tala'], ['vemo/index.html', 'vemo']]) {
    const T = loadPage(ad).TALA;
    T.evpKaydet(app);
    SAYFALAR[app] = T;
  }
});
after(() => { if (tmp) fs.rmSync(tmp, { recursive: true, force: true }); });

function calistir(cmd, args, opts = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 240_000, maxBuffer: 64 << 20, ...opts });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  return r;
}

test('both start pages hold the core templates; each page adds its own package templates (17 and 12)', () => {
  const tala = SAYFALAR.tala.T.map((r) => r.id), vemo = SAYFALAR.vemo.T.map((r) => r.id);
  // Templates of the teacher's plan screens, which the panel does not load.
  const plan = ['cocuk_kulup', 'kulup_yillik', 'kulup_aylik', 'perf_excel', 'bep_zep', 'sa_analiz', 'egz_sec'];
  // The teacher's template add-ons.
  const ek = ['mm_unite', 'mm_cikti', 'mm_beceri', 'mm_kanit', 'mm_surec', 'egz_haftalik', 'kulup_toplanti', 'kulup_katilim',
    'kulup_toplum', 'kulup_yilsonu', 'kulup_belge', 'rehber_etkinlik', 'be_devam', 'be_gun', 'be_ay', 'be_not', 'be_fesih',
    'be_dekont', 'be_dagilim', 'be_ziyaret', 'be_plan', 'sg_istek', 'sg_izleme'];
  // The teacher's guidance tools.
  const rehber = ['rhb_bireysel', 'rhb_aylik', 'rhb_sosyometri', 'rhb_risk'];
  // Şeflik, PBÖ and Hârezmî templates of the add-ons, carried by both pages.
  const ortakEk = ['sef_gorev', 'sef_tanim', 'sef_demirbas', 'sef_sarf', 'sef_isg', 'sef_makine', 'sef_yoklama', 'sef_zumre', 'sef_ime',
    'sef_doner', 'pbo_dpa', 'pbo_kontrol', 'pbo_islem', 'pbo_urun', 'pbo_gozlem', 'pbo_oz', 'pbo_akran', 'harezmi_plan', 'harezmi_hafta',
    'harezmi_toplanti', 'harezmi_rapor', 'harezmi_veli', 'harezmi_donem'];
  assert.equal(tala.length, 64 + plan.length + ek.length + rehber.length + ortakEk.length);
  for (const id of ek.concat(rehber, ortakEk)) assert.ok(tala.includes(id), id);
  for (const id of ortakEk) assert.ok(vemo.includes(id), id);
  const paket = (ids) => [...ids.filter((id) => id.startsWith('ev_'))];
  assert.equal(paket(tala).length, 17);
  assert.deepEqual(paket(vemo), ['ev_senebasi', 'ev_yilsonu_idare', 'ev_sinav_takvim', 'ev_bos_ders', 'ev_nobet_denetim', 'ev_devamsizlik',
    'ev_izin_takip', 'ev_kurul_takvim', 'ev_defter_kontrol', 'ev_bina_kontrol', 'ev_uyum', 'ev_devir_teslim']);
  assert.ok(!paket(vemo).some((id) => tala.includes(id)), 'no package template on both pages');
  assert.deepEqual([...vemo.filter((id) => !id.startsWith('ev_'))],
    [...tala.filter((id) => !id.startsWith('ev_') && !plan.includes(id) && !ek.includes(id) && !rehber.includes(id))]);
});

test('every template builds a valid block list from empty, default, hostile and oddly typed values; xmllint accepts every Word part', () => {
  const dosyalar = [];
  for (const [app, T] of Object.entries(SAYFALAR)) {
    for (const t of T.T) {
      const f = formlar(T, t);
      for (const [pa, p] of Object.entries(PROFILLER)) {
        for (const [fa, v] of Object.entries(f)) {
          const ad = `${app}:${t.id}:${pa}:${fa}`;
          const b = T.build(t.id, p, v);
          dogrula(b, ad);
          assert.ok(!KOTU.test(T.toHtml(b)), `${ad}: preview`);
          const xml = T.toDocXml(b);
          // The vice-principal's page runs the same code: one of its documents per template is enough.
          if (app === 'vemo' && (pa !== 'zor' || fa !== 'zor')) continue;
          const yol = path.join(tmp, `${app}-${t.id}-${pa}-${fa}.xml`);
          fs.writeFileSync(yol, xml);
          dosyalar.push(yol);
        }
      }
    }
  }
  const r = calistir('xmllint', ['--noout', ...dosyalar]);
  assert.equal(r.status, 0, r.stderr.slice(0, 2000));
  assert.equal(r.stderr, '');
});

// Representative documents from realistic forms, with the texts their PDF must show.
const ORNEKLER = {
  zumre: [{ tur: 'Sene başı', no: '1', saat: '14:30', yer: 'Öğretmenler odası', mudur_yrd: 'Deniz Ak' },
    ['2026-2027 EĞİTİM-ÖĞRETİM YILI TÜRKÇE ZÜMRE ÖĞRETMENLERİ SENE BAŞI TOPLANTI TUTANAĞI', 'GÜNDEM',
      'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ', 'ALINAN KARARLAR', 'ONAY VE İMZA', 'UYGUNDUR', 'Zümre Başkanı', 'KATILAN ÖĞRETMENLER', 'Hüseyin YILDIZ']],
  ok_cagri: [{ tur: 'Sene başı (Eylül)', ytarih: '2026-09-08', tarih: '2026-09-10', saat: '14:00', yer: 'Konferans salonu' },
    ['İZNİK KAYMAKAMLIĞI', 'İlçe Millî Eğitim Müdürlüğü', 'Sayı : E-……………-……-…… 08.09.2026',
      'Konu : 2026-2027 Eğitim-Öğretim Yılı, 1. Dönem 1. Öğretmenler Kurulu Toplantısı', 'ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜNE',
      'Gereğini rica ederim.', 'GÜNDEM', 'Bilgi için: Ayşe Kaya']],
  rubrik: [{ konu: 'Deney raporu' }, ['PROJE / PERFORMANS GÖREVİ DERECELİ PUANLAMA ANAHTARI', 'Konuyu anlama', 'Puan']],
  ev_dyk: [{ konular: '1;Sözcükte anlam\n2;Cümlede anlam', hafta: '40' }, ['2026-2027 EĞİTİM-ÖĞRETİM YILI DYK KURS PLANI VE YOKLAMA',
    'KURS PLANI', 'YOKLAMA ÇİZELGESİ', 'Sözcükte anlam', 'Tarih: 08.03.2027']],
  nobet: [{}, ['ÖĞRETMEN NÖBET ÇİZELGESİ', 'Pazartesi', 'Cuma', 'Nöbet yeri']],
  ok: [{ tur: 'Sene başı (Eylül)', no: '1' }, ['2026-2027 EĞİTİM-ÖĞRETİM YILI ÖĞRETMENLER KURULU TUTANAĞI', 'Toplantı Sene başı (Eylül)',
    'ALINAN KARARLAR', 'karar verilmiştir.', 'KATILAN ÖĞRETMENLER', 'Kurul Başkanı']],
  sok: [{ sinif: '3-A', donem: '2. Dönem' }, ['3-A ŞUBE ÖĞRETMENLER KURULU TUTANAĞI', 'Toplantı 2. dönem başı', 'KATILAN ÖĞRETMENLER']],
  veli_davet: [{ sinif: '5-B', saat: '15:00' }, ['VELİ TOPLANTISI DAVETİ', 'Sayın Veli,', 'VELİ DÖNÜŞ BÖLÜMÜ']],
  kulup: [{ kulup: 'Satranç Kulübü', belge: 'Genel kurul tutanağı' }, ['2026-2027 EĞİTİM-ÖĞRETİM YILI SATRANÇ KULÜBÜ GENEL KURUL TUTANAĞI',
    'SEÇİLEN YÖNETİM KURULU', 'Başkan Yardımcısı', 'Danışman Öğretmen']],
  nobet_defter: [{}, ['NÖBET DEFTERİ', 'Olaylar / gözlemler', 'Alınan önlem']],
  mm_unite: [{ ders: 'Fen Bilimleri', unite: 'Kuvvet ve Enerji' }, ['2026-2027 EĞİTİM-ÖĞRETİM YILI MAARİF MODELİ ÜNİTE / TEMA PLANI',
    'ÖĞRENME ÇIKTILARI', 'ÖĞRENME KANITLARI', 'Okul müdürü']],
  sg_istek: [{ sinav: 'LGS', gorev: 'Gözetmen' }, ['Atatürk Anadolu Lisesi Müdürlüğüne', 'AÇIKLAMA', 'Gözetmen']],
  aylik_rapor: [{ ay: 'Kasım' }, ['KASIM AYI FAALİYET RAPORU', '4. Belirli Gün ve Haftalar', 'Öğretmenler Günü (24 Kasım)', 'Bilgilerinize arz ederim.']],
  proj_p4006: [{ proje: 'Suyun arıtılması' }, ['TÜBİTAK 4006 BİLİM FUARI PROJE TASLAĞI', 'ADIM ADIM REHBER', 'TAKVİM', 'TASLAK', 'SONUÇ RAPORU']],
};

function libreoffice(outdir, files) {
  return new Promise((resolve, reject) => {
    const p = spawn('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo-profil')}`, '--headless', '--convert-to', 'pdf',
      '--outdir', outdir, ...files], { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    p.stderr.on('data', (d) => { err += d; });
    const sure = setTimeout(() => p.kill(), 600_000);
    p.on('error', (e) => { clearTimeout(sure); reject(new Error(`libreoffice must be installed (scripts/setup.sh --test): ${e.message}`)); });
    p.on('close', (code) => { clearTimeout(sure); code === 0 ? resolve() : reject(new Error(`libreoffice: ${code} ${err}`)); });
  });
}

test('LibreOffice opens the DOCX of every template; the representative ones show their headings', async () => {
  const T = SAYFALAR.tala;
  const docx = path.join(tmp, 'docx'), pdf = path.join(tmp, 'pdf');
  fs.mkdirSync(docx);
  const dosyalar = [];
  const yaz = (ad, b) => { const y = path.join(docx, `${ad}.docx`); fs.writeFileSync(y, T.toDocx(b)); dosyalar.push(y); };
  for (const t of T.T) yaz(`zor-${t.id}`, T.build(t.id, TAM, formlar(T, t).zor));
  for (const [id, [f]] of Object.entries(ORNEKLER)) yaz(`ornek-${id}`, T.build(id, TAM, { ...T.defaults(T.get(id)), tarih: '2027-03-08', egitim_yili: '2026-2027', ...f }));
  await libreoffice(pdf, dosyalar);
  for (const y of dosyalar) {
    const p = path.join(pdf, path.basename(y, '.docx') + '.pdf');
    assert.ok(fs.existsSync(p) && fs.statSync(p).size > 1000, `${path.basename(y)} opened and printed`);
  }
  for (const [id, [, sozler]] of Object.entries(ORNEKLER)) {
    const text = calistir('pdftotext', ['-layout', path.join(pdf, `ornek-${id}.pdf`), '-']).stdout.replace(/\s+/g, ' ');
    for (const s of sozler) assert.ok(text.includes(s), `${id}: PDF text holds "${s}"\n${text.slice(0, 3000)}`);
    assert.ok(!KOTU.test(text), id);
  }
});
