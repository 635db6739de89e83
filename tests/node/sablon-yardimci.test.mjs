// Builder helpers: form values, participants and signatures, agenda and discussion, counts, and
// the discussion texts chosen by pattern.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPage } from '../lib/page-load.mjs';

const T = loadPage('tala/index.html').TALA;
const duz = (x) => JSON.parse(JSON.stringify(x));

test('form values of any type read as text; lines drop empty rows; counts are clamped', () => {
  for (const [v, s] of [[null, ''], [undefined, ''], [' a ', ' a '], [12, '12'], [NaN, ''], [Infinity, ''], [['a', 2, null], 'a\n2\n'],
    [{ a: 1 }, ''], [true, '']]) assert.equal(T.deger(v), s, String(v));
  assert.deepEqual(duz(T.lines(' bir \r\n\n  \niki\rüç ')), ['bir', 'iki', 'üç']);
  assert.deepEqual(duz(T.lines({ x: 1 })), []);
  // [typed, default, cap, result]
  for (const [v, d, ust, n] of [['', 20, 60, 20], ['100', 20, 60, 60], ['40', 8, 16, 16], ['12', 8, 16, 12], ['0', 20, 60, 20],
    ['-5', 20, 60, 1], ['abc', 8, 16, 8], ['7,9', 8, 16, 7], ['Infinity', 8, 16, 8], [3, 8, 16, 3], [null, 8, 16, 8], ['1e9', 20, 60, 60]]) {
    assert.equal(T.sayi(v, d, ust), n, `${v} → ${n}`);
  }
});

test('participants and signatures: typed list, profile members, the teacher first, dotted line when nobody', () => {
  // [profile, form, participants]
  for (const [p, f, l] of [
    [{ ad: 'Ayşe Kaya', zumre: ['Ali Veli', ' ', 'Can Er'] }, {}, ['Ayşe Kaya', 'Ali Veli', 'Can Er']],
    [{ ad: 'Ayşe Kaya', zumre: ['Ali Veli'] }, { katilimcilar: 'Deniz Ak\n\nAYŞE KAYA' }, ['Deniz Ak', 'AYŞE KAYA']],
    [{ ad: 'Ayşe Kaya' }, { katilimcilar: '' }, ['Ayşe Kaya']],
    [{ zumre: ['Ali Veli'] }, {}, ['Ali Veli']],
    [{}, {}, []],
    [{ ad: 'Ayşe', zumre: 'bozuk' }, {}, ['Ayşe']],
  ]) assert.deepEqual(duz(T.uyeler(p, f)), l, JSON.stringify([p, f]));
  assert.deepEqual(duz(T.imza([])), { t: 'sign', names: ['……………………'] });
  assert.deepEqual(duz(T.imza(['', ' ', 'Ali'])), { t: 'sign', names: ['Ali'] });
  assert.deepEqual(duz(T.ogrImza({}, '')), { t: 'sign', names: ['……………………\nÖğretmen'] });
  for (const [d, u] of [['Türkçe', 'Türkçe Öğretmeni'], ['Sınıf Öğretmeni', 'Sınıf Öğretmeni'], ['', 'Öğretmen'], ['BİLİŞİM ÖĞRETMENİ', 'BİLİŞİM ÖĞRETMENİ']]) {
    assert.equal(T.ogrUnvan(d), u);
  }
  assert.deepEqual(duz(T.mudurOnay({}, {})), { t: 'onay', x: 'UYGUNDUR', tarih: '…/…/20…', ad: '……………………', unvan: 'Okul Müdürü' });
  assert.deepEqual(duz(T.mudurOnay({ mudur: 'Ali Can' }, { tarih: '2027-03-08' })), { t: 'onay', x: 'UYGUNDUR', tarih: '08.03.2027', ad: 'Ali Can', unvan: 'Okul Müdürü' });
});

test('meta rows, padded tables and the decisions block', () => {
  assert.deepEqual(duz(T.meta({}, { egitim_yili: '2026-2027', tarih: '2027-03-08' }, [['Sınıf', '9-A']])).rows,
    [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '08.03.2027'], ['Sınıf', '9-A']]);
  assert.deepEqual(duz(T.meta({}, { egitim_yili: '2026-2027', tarih: '', saat: '14:30', yer: ' Kütüphane ' })).rows,
    [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '…/…/20…'], ['Saat', '14:30'], ['Yer', 'Kütüphane']]);
  const t = T.tablo(['A', 'B'], 3, [['x', 'y']]);
  assert.deepEqual(duz(t), { t: 'table', head: ['A', 'B'], rows: [['x', 'y'], ['', ''], ['', '']] });
  assert.equal(T.tablo(['A'], 2, [['1'], ['2'], ['3']]).rows.length, 3);
  assert.deepEqual(duz(T.kararBlok({ kararlar: 'Bir\n\nİki' }, ['V'])), [{ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ol', items: ['Bir', 'İki'] }]);
  assert.deepEqual(duz(T.kararBlok({}, ['V'])[1].items), ['V']);
  assert.deepEqual(duz(T.kararBlok({}, [])[1].items), ['……………………']);
});

test('agenda: status tags, typed agenda replacing the data, one discussion paragraph per item', () => {
  for (const [d, e] of [['dogrulandi', 'resmî kaynak'], ['DOGRULANMADI', 'doğrulanmadı'], ['cikarim: okul uygulaması', 'uygulama örneği'],
    ['', ''], [null, ''], ['başka', '']]) assert.equal(T.etiket(d), e, String(d));
  const veri = [{ madde: 'Açılış ve yoklama', durum: 'dogrulandi' }, 'Dilek ve temenniler.', { durum: 'x' }, 7];
  const g = T.gundemBlok(veri);
  assert.deepEqual(duz(g), [{ t: 'h2', x: 'GÜNDEM' }, { t: 'ol', items: ['Açılış ve yoklama', 'Dilek ve temenniler.', '7'], tags: ['resmî kaynak', '', ''] }]);
  assert.deepEqual(duz(T.gundemBlok([], 'GÜNDEM MADDELERİ')), [{ t: 'h2', x: 'GÜNDEM MADDELERİ' }, { t: 'ol', items: ['……………………'] }]);

  const yazili = T.gOver({ gundem: 'Açılış\nRobotik kulübü kuruluşu,\n\nKapanış.' }, veri);
  assert.deepEqual(duz(yazili), [{ madde: 'Açılış', durum: '' }, { madde: 'Robotik kulübü kuruluşu,', durum: '' }, { madde: 'Kapanış.', durum: '' }]);
  assert.equal(T.gOver({ gundem: ' \n ' }, veri).length, 3);
  const p = T.gorusmeBlok(yazili, {}, { kim: 'zumre', bas: 'Ayşe Kaya' });
  assert.equal(p[0].x, 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ');
  assert.equal(p.length, 4);
  assert.match(p[1].x, /^1\. Açılış: Toplantı, zümre başkanı Ayşe Kaya tarafından açıldı\./);
  assert.match(p[2].x, /^2\. Robotik kulübü kuruluşu: Konu üyelerce görüşüldü;/);
  assert.match(p[3].x, /^3\. Kapanış: Dilek ve temenniler bölümünde/);
});

test('discussion text: the first matching pattern of the meeting kind gives the paragraph', () => {
  const kurul = { kurul: true, bas: 'Hüseyin Yıldız' };
  // [item, context, words the text holds]
  for (const [m, c, w] of [
    ['AÇILIŞ ve Yoklama', kurul, 'kurul başkanı Hüseyin Yıldız tarafından açıldı'],
    ['Dilek ve temenniler, kapanış', kurul, 'Kurul başkanı Hüseyin Yıldız, çalışmaların'],
    ['Önceki yılın değerlendirilmesi', kurul, 'kurul toplantısında alınan kararların uygulama sonuçları'],
    ['Yazılı sınav sonuçlarının değerlendirilmesi', kurul, 'kurul üyelerine sunularak değerlendirildi'],
    ['Yazılı sınav takvimi', kurul, 'ortak sınavların zümrelerce'],
    ['Yönetmelik değişiklikleri', kurul, 'genelge ve yönetmelik hükümleri'],
    ['Nöbet esasları', kurul, 'nöbet çizelgesi'],
    ['TYMM uygulamaları', kurul, 'süreç değerlendirmesinin'],
    ['Zümre toplantıları', kurul, 'şube öğretmenler kurulu toplantılarının'],
    ['Komisyonların kurulması', kurul, 'kurul, komisyon ve ekipler'],
    ['Kulüp çalışmaları', kurul, 'öğrenci kulüpleri'],
    ['Okul güvenliği', kurul, 'şiddetin önlenmesi'],
    ['Sıfır atık', kurul, 'kaynağında ayrıştırılması'],
    ['Karne ve sınıf geçme', kurul, 'sınıf geçme ve sorumluluk'],
    ['Psikososyal destek', kurul, 'BEP geliştirme biriminde'],
    ['Rehberlik, psikososyal destek ve BEP çalışmaları', kurul, 'BEP geliştirme biriminde'],
    ['Bahçe düzenlemesi', kurul, 'Konu kurul üyelerince ayrıntılı olarak görüşüldü'],
    ['Güçlü yönler', { ilk: true }, 'okuma-yazma sürecinde'],
    ['Başarı durumu', { ilk: true }, 'puanla değil'],
    ['Başarı durumu', {}, 'analiz edildi'],
    ['Başarı durumu', { ilk: true, kurul: true }, 'başarısı düşen'],
    ['Açılış ve tanışma', { kim: 'veli', bas: 'Ayşe Kaya' }, 'Toplantı Ayşe Kaya tarafından açıldı'],
    ['Okul kuralları', { kim: 'veli' }, 'kılık-kıyafet'],
    ['E-Okul', { kim: 'veli' }, 'e-Okul Veli Bilgilendirme Sistemi'],
    ['Ödevler', { kim: 'veli' }, 'evde uygun bir çalışma ortamı'],
    ['Sağlık', { kim: 'veli' }, 'rehberlik servisine bildirmeleri'],
    ['Sınıf veli temsilcisi', { kim: 'veli' }, 'veli temsilcisinin'],
    ['Öneriler', { kim: 'veli' }, 'sorular yanıtlandı'],
    ['Kermes', { kim: 'veli' }, 'velilere bilgi verildi'],
    ['Açılış', { bas: 'Can Er' }, 'toplantı başkanı Can Er'],
    ['Açılış', {}, 'toplantı başkanı …… tarafından'],
    ['Önceki kurul kararları', {}, 'Bir önceki toplantıda'],
    ['Yıllık planlar', { ders: 'Fizik' }, 'Fizik öğretim programı'],
    ['Yıllık planlar', {}, 'dersin öğretim programı'],
    ['Ortak yazılı sınavlar', {}, 'ortak yazılı sınavların birlikte'],
    ['Risk değerlendirmesi', {}, 'eksik görülen hususların'],
    ['Laboratuvar ihtiyaçları', {}, 'araç-gereç, laboratuvar'],
    ['Proje ve yarışmalar', {}, 'proje ve yarışmalara katılımının'],
    ['Kaynaştırma öğrencileri', {}, 'bütünleştirme yoluyla'],
    ['Rehberlik çalışmaları', {}, 'rehberlik servisine yönlendirilmesi'],
    ['Temenniler', { bas: 'Can Er' }, 'Can Er tarafından başarılı'],
    ['Bahçe düzenlemesi', {}, 'Konu üyelerce görüşüldü'],
  ]) assert.ok(T.gorusMetni(m, c).includes(w), `${m} ${JSON.stringify(c)}: ${T.gorusMetni(m, c)}`);
  assert.ok(T.gorusMetni(null).length > 20);
});
