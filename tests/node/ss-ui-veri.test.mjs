// Make-up exam page data: repair of the stored record and of backups by type, typed scores and
// times, rebuilding exams (types, branches and scores kept), the shared-list hand-over, and the
// command-line tool on a page backup, judged by the independent checker.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { loadScripts, ROOT } from '../lib/vm-load.mjs';
import { SS_DOSYALAR, SSV_DOSYASI } from '../../tools/ss-yukle.mjs';
import { sorumlulukDenetle } from '../lib/sorumluluk-denetci.mjs';

const { SSV, SSC } = loadScripts([...SS_DOSYALAR, SSV_DOSYASI]);
const duz = (v) => JSON.parse(JSON.stringify(v));
const satir = (okulNo, ders, dersSinif) => ({ okulNo, ad: 'Ad ' + okulNo, sinif: '11/A', alan: '', ders, dersSinif, sorun: '' });

test('stored record and backups are repaired by type; a wrongly typed backup is refused', () => {
  const bos = duz(SSV.bosDurum());
  for (const ham of [null, '', '{', '[]', '5', '"x"']) assert.deepEqual(duz(SSV.yukle(ham)), bos, String(ham));
  assert.equal(bos.settings.onaySolUnvan, 'Müdür Yardımcısı');
  const S = duz(SSV.yukle(JSON.stringify({
    rows: [{ okulNo: 12, ad: { x: 1 }, ders: 'Fizik', dersSinif: '9' }, 'bozuk'],
    teachers: [{ ad: 'Ali', brans: 5, gunler: ['pzt', 'bilinmez', 'Pazartesi'], saatler: { Salı: [1, 2.5, '3'], x: [1] }, mesgul: 'x' }],
    rooms: [{ ad: 'D1', kapasite: '30', atolye: 'evet' }],
    settings: { maxGunluk: '5', gecme: 45, days: ['2027-02-03', '2027-02-01', 'dün'], times: ['9:00', '10:00'], onaySolUnvan: 'Dorak', gozcuMod: 'x', haftaSonu: 1 },
    plan: { S1: { ses: 2, salonlar: ['D1', 3], komisyon: 'A' }, S2: { ses: '1' } },
    puan: { 'S1|12': '45', 'S1|13': '300', 'S1|14': 7 },
    tab: 'yok',
  })));
  assert.deepEqual(S.rows, [{ okulNo: '12', ad: '', sinif: '', alan: '', ders: 'Fizik', dersSinif: '9', sorun: '' }]);
  assert.deepEqual(S.teachers, [{ ad: 'Ali', brans: '5', gunler: ['Pazartesi'], saatler: { Salı: [1] }, mesgul: [], mesgulT: '' }]);
  assert.deepEqual(S.rooms, [{ ad: 'D1', kapasite: 30, atolye: false }]);
  assert.equal(S.settings.maxGunluk, 3);
  assert.equal(S.settings.gecme, 45);
  assert.equal(S.settings.onaySolUnvan, 'Dorak', 'a stored title stays');
  assert.equal(S.settings.gozcuMod, 'okul');
  assert.equal(S.settings.haftaSonu, false);
  assert.deepEqual(S.settings.days, ['2027-02-01', '2027-02-03']);
  assert.deepEqual(S.settings.times, ['10:00']);
  assert.deepEqual(S.plan, { S1: { ses: 2, salonlar: ['D1', '3'], komisyon: [], gozcu: [], tekAlan: false } });
  assert.deepEqual(S.puan, { 'S1|12': '45', 'S1|14': '7' });
  assert.equal(S.tab, 'yukle');

  for (const kotu of ['x', '[]', '{}', '{"rows":{}}', '{"teachers":"Ali"}', '{"settings":[]}', '{"rows":[],"plan":5}', '{"puan":[]}']) {
    assert.equal(SSV.yedekOku(kotu), null, kotu);
  }
  assert.deepEqual(duz(SSV.yedekOku('{"rooms":[{"ad":"D1","kapasite":20}]}').rooms), [{ ad: 'D1', kapasite: 20, atolye: false }]);
});

test('typed scores, times and unavailable slots', () => {
  const puanlar = [['101', ''], ['g', 'G'], [' 45 ', '45'], ['0', '0'], ['100', '100'], ['-1', ''], ['abc', ''], ['72,5', '72.5'], ['', '']];
  for (const [v, b] of puanlar) assert.equal(SSV.puanOku(v), b, v);
  assert.deepEqual(duz(SSV.saatSablonu('08:00', '12:00', 90)), ['08:00', '09:30', '11:00']);
  assert.deepEqual(duz(SSV.saatSablonu('08:00', '10:00', 0)), ['08:00', '09:00', '10:00']);
  assert.equal(SSV.saatSablonu('sekiz', '10:00', 60), null);
  assert.deepEqual(duz(SSV.mesgulOku(' 2027-02-01  09:00, ,2027-02-02 10:00')), ['2027-02-01 09:00', '2027-02-02 10:00']);
});

test('rebuilding exams keeps typed types and branches; scores follow their rows to the renumbered exams', () => {
  const S = SSV.bosDurum();
  S.rows = [satir('1', 'Matematik', '9'), satir('2', 'Matematik', '10'), satir('3', 'Atölye Çalışması', '10'), satir('4', 'Biyoloji', '9'),
    satir('5', 'Matematik', '10')];
  S.oncekiTur = { biyoloji: 'Uygulamalı' };
  S.oncekiBrans = { biyoloji: 'Fen' };
  SSV.yenidenKur(S);
  assert.deepEqual(duz(S.exams.map((s) => [s.id, s.ders, s.levels, s.tur, s.brans])), [
    ['S1', 'Atölye Çalışması', ['10'], 'Uygulamalı', 'Alan'], ['S2', 'Biyoloji', ['9'], 'Uygulamalı', 'Fen'],
    ['S3', 'Matematik', ['9'], 'Yazılı', 'Matematik'], ['S4', 'Matematik', ['10'], 'Yazılı', 'Matematik'],
  ]);
  S.exams[2].tur = 'Uygulamalı';
  S.exams[3].brans = 'Sayısal';
  S.puan = { 'S3|1': '80', 'S4|2': 'G', 'S4|5': '30', 'S2|4': '55' };
  S.plan = {};
  S.settings.birlestir = true;
  S.rows = S.rows.filter((r) => r.okulNo !== '5');
  SSV.yenidenKur(S);
  assert.deepEqual(duz(S.exams.map((s) => [s.id, s.ders, s.levels, s.tur, s.brans])), [
    ['S1', 'Atölye Çalışması', ['10'], 'Uygulamalı', 'Alan'], ['S2', 'Biyoloji', ['9'], 'Uygulamalı', 'Fen'],
    ['S3', 'Matematik', ['9', '10'], 'Uygulamalı', 'Sayısal'],
  ]);
  assert.deepEqual(duz(S.puan), { 'S3|1': '80', 'S3|2': 'G', 'S2|4': '55' });
  assert.equal(S.plan, null);
  // Merging the other way: the merged exam splits and each score finds its grade's exam.
  S.settings.birlestir = false;
  SSV.yenidenKur(S);
  assert.deepEqual(duz(S.puan), { 'S3|1': '80', 'S4|2': 'G', 'S2|4': '55' });
  assert.deepEqual(duz(S.exams.slice(2).map((s) => [s.tur, s.brans])), [['Uygulamalı', 'Sayısal'], ['Uygulamalı', 'Sayısal']]);
});

test('the sample fills what is empty; sample teachers never go to the shared list', () => {
  const S = SSV.bosDurum();
  S.teachers = [SSV.ogretmenOnar({ ad: 'Gerçek Öğretmen', brans: 'Fizik', gunler: ['Pazartesi'] })];
  SSV.ornekYukle(S);
  assert.equal(new Set(S.rows.map((r) => r.okulNo)).size, 150);
  assert.equal(S.teachers.length, 1, 'teachers kept');
  assert.equal(S.rooms.length, 14);
  assert.deepEqual(duz(S.settings.days), ['2027-02-01', '2027-02-02', '2027-02-03', '2027-02-04', '2027-02-05']);
  assert.equal(S.settings.okul, 'Örnek Mesleki ve Teknik Anadolu Lisesi');
  assert.ok(S.exams.length > 20);
  S.teachers.push(...SSC.realTeachersAvail(3, 3));
  assert.deepEqual(duz(SSV.ortakIcin(S)), [{ ad: 'Gerçek Öğretmen', brans: 'Fizik', gunler: ['Pazartesi'], saatler: {} }]);
});

test('tool: a page backup in, the plan out (checked independently); bad arguments exit 2', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ss-arac-'));
  try {
    const S = SSV.bosDurum();
    SSV.ornekYukle(S);
    const yedek = path.join(dir, 'sorumluluk-yedek.json');
    fs.writeFileSync(yedek, JSON.stringify(S));
    const arac = (...a) => spawnSync(process.execPath, [path.join(ROOT, 'tools/sorumluluk-coz.mjs'), ...a], { encoding: 'utf8' });
    const r = arac(yedek, '--tries', '20');
    assert.equal(r.status, 0, r.stderr);
    const o = JSON.parse(r.stdout);
    assert.deepEqual(o.unplaced, []);
    assert.deepEqual(o.problems, []);
    assert.ok(o.lastSession >= o.lowerBound && o.lowerBound > 0);
    assert.deepEqual(sorumlulukDenetle(duz(S), o.plan), []);
    fs.writeFileSync(path.join(dir, 'kotu.json'), '{"rows":"x"}');
    for (const a of [[], [yedek, '--tries', '0'], [yedek, '--kac'], [yedek, yedek], [path.join(dir, 'yok.json')], [path.join(dir, 'kotu.json')]]) {
      assert.equal(arac(...a).status, 2, a.join(' '));
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
