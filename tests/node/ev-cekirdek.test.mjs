// Document package, pure part: next occurrences, upcoming reminders, month tags, reminder →
// template, warnings and the next deadline, with an injected today and a small calendar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const c = loadScripts(['www/inline/core/metin.js', 'www/inline/sablon/kayit.js', 'www/inline/sablon/yardimci.js',
  'www/inline/ev/ev-cekirdek.js'], { globals: { EVP: JSON.parse((await import('node:fs')).readFileSync(new URL('../../www/inline/meb/evp.json', import.meta.url), 'utf8')) } });
const { EV } = c;
const js = (v) => JSON.parse(JSON.stringify(v));

test('next occurrence: once, weekly, monthly with the day clamped, invalid dates skipped', () => {
  const tablo = [
    [{ t: '2026-09-21', tek: 'h' }, '2026-10-08', '2026-10-12'],
    [{ t: '2026-09-21', tek: 'h' }, '2026-09-28', '2026-09-28'],
    [{ t: '2026-11-30', tek: 'a' }, '2027-02-10', '2027-02-28'],
    [{ t: '2026-11-30', tek: 'a' }, '2027-03-01', '2027-03-30'],
    [{ t: '2026-11-30', tek: 'a' }, '2026-12-31', '2027-01-30'],
    [{ t: '2027-01-31', tek: 'a' }, '2028-02-01', '2028-02-29'],
    [{ t: '2026-11-30', tek: 'a' }, '2026-10-01', '2026-11-30'],
    [{ t: '2027-01-15', tek: '' }, '2027-03-01', '2027-01-15'],
    [{ t: '', tek: 'h' }, '2026-10-08', null],
    [{ t: '2027-02-30', tek: 'a' }, '2026-10-08', null],
    [{ t: 'yarın', tek: '' }, '2026-10-08', null],
  ];
  for (const [h, bugun, beklenen] of tablo) assert.equal(EV.sonraki(h, bugun), beklenen, JSON.stringify([h, bugun]));
  // Day counts are whole days whatever the clock: across the October clock change too.
  assert.equal(EV.fark('2026-10-08', '2026-10-12'), 4);
  assert.equal(EV.fark('2027-03-27', '2027-03-29'), 2);
});

test('upcoming reminders: 3 days overdue still shown, 4 gone; inactive and dateless ones never', () => {
  const l = [
    { id: 'a', t: '2026-10-05', ad: 'üç gün geçti', on: true, tek: '' },
    { id: 'b', t: '2026-10-04', ad: 'dört gün geçti', on: true, tek: '' },
    { id: 'c', t: '2026-10-15', ad: 'yedi gün sonra', on: true, tek: '' },
    { id: 'd', t: '2026-10-16', ad: 'sekiz gün sonra', on: true, tek: '' },
    { id: 'e', t: '2026-10-09', ad: 'kapalı', on: false, tek: '' },
    { id: 'f', t: '', ad: 'tarihsiz', on: true, tek: 'a' },
    { id: 'g', t: '2026-09-21', ad: 'haftalık', on: true, tek: 'h' },
  ];
  assert.deepEqual(js(EV.yaklasanDe(l, 7, '2026-10-08')).map((x) => [x.h.id, x.d, x.gun]),
    [['a', '2026-10-05', -3], ['g', '2026-10-12', 4], ['c', '2026-10-15', 7]]);
});

test('seeded reminders: the duties of the package, then the six fixed ones; stored lists repaired', () => {
  const s = js(EV.tohumla());
  assert.equal(s.length, 14 + 6);
  assert.deepEqual(s[0], { id: 's0', t: '2026-09-14', ad: 'Ders yılının başlaması: yıllık planlar ve sınıf rehberlik planı (ders yılının ilk haftası)', tip: 'plan', on: true, tek: '' });
  assert.equal(s[1].on, false); // a holiday is not a job
  assert.deepEqual(s.slice(14).map((h) => [h.ad.slice(0, 12), h.t, h.tip, h.on, h.tek]), [
    ['Nöbet günüm ', '2026-09-21', 'nobet', false, 'h'], ['Kulüp aylık ', '2026-11-30', 'plan', true, 'a'],
    ['BEP dönem de', '2027-01-15', 'plan', true, ''], ['Sorumluluk s', '2026-09-21', 'sinav', true, ''],
    ['1. dönem not', '2027-01-18', 'sinav', true, ''], ['2. dönem not', '2027-06-21', 'sinav', true, '']]);
  assert.equal(EV.hatOnar({}), null);
  assert.deepEqual(js(EV.hatOnar([null, { id: 5, t: 3, ad: 'x', tip: 'başka', on: 'evet', tek: 'y', tpl: 'zumre' }])),
    [{ id: 'r1', t: '', ad: 'x', tip: 'plan', on: false, tek: '', tpl: 'zumre' }]);
});

test('month tags: own list, title patterns, none', () => {
  const tablo = [
    [{ baslik: 'Zümre Öğretmenleri Toplantı Tutanağı' }, [9, 2, 6]],
    [{ baslik: 'ŞUBE ÖĞRETMENLER KURULU Tutanağı' }, [10, 11, 4, 5]],
    [{ baslik: 'Rehberlik Yıllık Planı' }, [9]],
    [{ baslik: 'Sınıf Rehberlik Planı' }, [9, 10]],
    [{ baslik: 'Kulüp aylık raporu' }, [9, 1, 6]],
    [{ baslik: 'Aylık faaliyet' }, [9, 10, 11, 12, 1, 2, 3, 4, 5, 6]],
    [{ baslik: 'Öğrenci Ödül Önerisi Formu', ev: { ay: [] } }, []],
    [{ baslik: 'Gezi Planı', ev: { ay: [10, 4] } }, [10, 4]],
    [{ baslik: 'Dilekçe' }, []],
    [{ baslik: 'ŞÖK Tutanağı' }, [10, 11, 4, 5]],
  ];
  for (const [t, beklenen] of tablo) assert.deepEqual(js(EV.aylar(t)), beklenen, t.baslik);
});

test('the template of a reminder', () => {
  const liste = [
    { id: 'zumre', baslik: 'Zümre Öğretmenleri Toplantı Tutanağı' }, { id: 'ok', baslik: 'Öğretmenler Kurulu Tutanağı' },
    { id: 'sok', baslik: 'Şube Öğretmenler Kurulu Tutanağı' }, { id: 'rehber', baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu' },
    { id: 'kulup', baslik: 'Kulüp Yıllık Çalışma Raporu' }, { id: 'nobet', baslik: 'Nöbet Çizelgesi' },
    { id: 'sinav', baslik: 'Yazılı Sınav Analizi' }, { id: 'yplan', baslik: 'Yıllık Plan' }, { id: 'veli', baslik: 'Veli Toplantısı Tutanağı' },
  ];
  const tablo = [
    [{ ad: '1. dönem sonu öğretmenler kurulu ve zümre toplantıları', tip: 'kurul' }, 'zumre'],
    [{ ad: 'Şube öğretmenler kurulu', tip: 'plan' }, 'sok'],
    [{ ad: 'Öğretmenler kurulu', tip: 'plan' }, 'ok'],
    [{ ad: 'Yıl sonu evrak teslimi', tip: 'plan' }, 'rehber'],
    [{ ad: 'Kulüp aylık raporu', tip: 'plan' }, 'kulup'],
    [{ ad: 'Nöbet günüm', tip: 'nobet' }, 'nobet'],
    [{ ad: 'Sorumluluk sınavları', tip: 'sinav' }, 'sinav'],
    [{ ad: 'Not girişleri', tip: 'sinav' }, 'sinav'],
    [{ ad: 'Veliler', tip: 'veli' }, 'veli'],
    // "plan" is a word of the annual plan's title, not a part of "Toplantı".
    [{ ad: 'Ders yılının başlaması', tip: 'plan' }, 'yplan'],
    [{ ad: 'Bayram', tip: 'tatil' }, null],
    [{ ad: 'BEP dönem değerlendirmesi', tip: 'plan' }, null],
    [{ ad: 'x', tip: 'tatil', tpl: 'veli' }, 'veli'],
  ];
  for (const [h, id] of tablo) assert.equal(EV.sablonBul(h, liste)?.id ?? null, id, h.ad);
});

test('warnings: weekend, holiday week, holiday, exam days, missing agenda items; the 14-day deadline', () => {
  const v = {
    takvim: [['2027-01-18', 'Dönem sonu kurulu', 'kurul', ''], ['2026-11-25', 'Ortak sınav', 'sinav', '']],
    meb: { tatilHafta: [['2026-11-16', '1. Dönem Ara Tatili']], gun: [['2026-10-29', '29 Ekim Cumhuriyet Bayramı (tatil)']] },
    gundem: ['açılış ve yoklama', 'önceki toplantı kararları', 'dilek ve temenniler'],
  };
  const u = (baslik, f) => js(EV.uyarilar({ baslik }, f, v));
  assert.deepEqual(u('Yazılı Sınav Tutanağı', { tarih: '2026-11-21' }), ['⚠ Seçilen tarih hafta sonuna denk geliyor.']);
  assert.deepEqual(u('Tutanak', { tarih: '2026-11-20' }), ['⚠ Tarih tatil haftasında: 1. Dönem Ara Tatili.']);
  assert.deepEqual(u('Tutanak', { ttarih: '2026-10-29' }), ['⚠ Tarih resmî tatil: 29 Ekim Cumhuriyet Bayramı (tatil).']);
  assert.deepEqual(u('Yazılı Sınav Analizi', { gtarih: '2026-11-26' }), ['⚠ Bu tarih ülke geneli ortak sınav günlerine çok yakın (25.11.2026): öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.']);
  assert.deepEqual(u('Gezi Planı', { gtarih: '2026-11-26' }), []);
  assert.deepEqual(u('Tutanak', { tarih: '2026-13-01' }), []);
  assert.deepEqual(u('Zümre Öğretmenleri Toplantı Tutanağı', { tarih: '2026-10-08', gundem: 'Açılış ve yoklama\nÖnceki kararlar\nYıllık planlar' }),
    ['⚠ Gündemde olağan maddeler eksik görünüyor: dilek ve temenniler (kontrol ediniz).']);
  assert.deepEqual(u('Zümre Öğretmenleri Toplantı Tutanağı', { kararlar: ['AÇILIŞ', 'önceki', 'Dilekler'] }), []);
  assert.deepEqual(u('Zümre Öğretmenleri Toplantı Tutanağı', { gundem: '' }), []);

  assert.equal(EV.sonTarih({ baslik: 'Zümre Tutanağı' }, '2027-01-04', v), 'Yaklaşan son tarih: 18.01.2027 (14 gün) – Dönem sonu kurulu.');
  assert.equal(EV.sonTarih({ baslik: 'Zümre Tutanağı' }, '2027-01-03', v), '');
  assert.equal(EV.sonTarih({ baslik: 'Gezi Planı' }, '2027-01-10', v), '');
  assert.equal(EV.sonTarih({ baslik: 'Yazılı Sınav' }, '2026-11-25', v), 'Yaklaşan son tarih: 25.11.2026 (0 gün) – Ortak sınav.');
});

test('regulation notes: the template’s own first, then by trigger words, at most two', () => {
  const ids = (t) => js(EV.notlar(t)).map((m) => m.id);
  assert.deepEqual(ids({ baslik: 'Telafi Eğitimi Planı', kat: 'Plan', ev: { mz: 'sinav' } }), ['sinav']);
  assert.deepEqual(ids({ baslik: 'Zümre Öğretmenleri Toplantı Tutanağı', kat: 'Kurullar' }), ['kurul', 'zumre']);
  assert.deepEqual(ids({ baslik: 'Gezi Planı ve Veli İzin Belgesi', kat: 'Sosyal', ev: { mz: 'gezi' } }), ['gezi', 'veli']);
  assert.deepEqual(ids({ baslik: 'Boş', kat: '' }), []);
});
