// The data validator passes on the shipped data and names what is wrong in broken copies.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { ROOT } from '../lib/vm-load.mjs';
import { dogrula, yukle } from '../../tools/meb-dogrula.mjs';

test('the shipped data passes, also from the command line', () => {
  assert.deepEqual(dogrula(yukle()), []);
  const cikti = execFileSync(process.execPath, [path.join(ROOT, 'tools/meb-dogrula.mjs')], { encoding: 'utf8' });
  assert.match(cikti, /sorun yok/);
});

test('the shipped calendar is the 2026-2027 one', () => {
  const t = yukle().MEBDEF.takvim;
  assert.equal(t.bas, '2026-09-14');
  assert.equal(t.son, '2027-06-25');
  assert.deepEqual(t.tatilHafta.map((x) => x[0]), ['2026-11-16', '2027-01-25', '2027-02-01', '2027-03-08']);
  assert.deepEqual([t.yariyil_bas, t.donem1_son, t.donem2_bas], ['2027-01-25', '2027-01-22', '2027-02-08']);
  assert.ok(t.gun.some(([d, l]) => d === '2026-10-29' && /tatil/.test(l)));
});

describe('broken copies', () => {
  // Each case breaks one thing and names a word the problem text must contain.
  const durumlar = [
    ['holiday week on a Tuesday', (v) => { v.MEBDEF.takvim.tatilHafta[0][0] = '2026-11-17'; }, 'pazartesi değil'],
    ['holiday week after the year', (v) => { v.MEBDEF.takvim.tatilHafta.push(['2027-07-05', 'Yaz']); }, 'ders yılı dışında'],
    ['impossible date', (v) => { v.MEBDEF.takvim.gun[0][0] = '2027-02-30'; }, '[tarih, metin]'],
    ['semester break not a holiday week', (v) => { v.MEBDEF.takvim.yariyil_bas = '2027-01-18'; }, 'yariyil_bas'],
    ['terms out of order', (v) => { v.MEBDEF.takvim.donem2_bas = '2027-01-11'; }, 'donem1_son'],
    ['not consecutive years', (v) => { v.MEBDEF.yil = '2026-2028'; }, 'ardışık'],
    ['unknown month', (v) => { v.MEBDEF.belirli_aylik.push(['Temmuz', 'x']); }, 'Temmuz'],
    ['unsafe link', (v) => { v.MEBDEF.kaynaklar.takvim = 'javascript:alert(1)'; }, 'http(s)'],
    ['duplicate calendar id', (v) => { v.MEBDEF.vemo_takvim.push([...v.MEBDEF.vemo_takvim[0]]); }, 'iki kez'],
    ['unknown calendar area', (v) => { v.MEBDEF.vemo_takvim[0][4] = 'uzay'; }, 'uzay'],
    ['sample marker to a missing field', (v) => { v.MEBDEF.ornek.push('yok_boyle'); }, 'yok_boyle'],
    ['regulation entry of unknown source', (v) => { v.MZDEF.maddeler[0].k = 'xyz'; }, 'bilinmeyen kaynak'],
    ['a source id missing', (v) => { delete v.MZDEF.kaynaklar.syy; v.MZDEF.maddeler = v.MZDEF.maddeler.filter((m) => m.k !== 'syy'); }, '15 kimlik'],
    ['board record on an unknown source', (v) => { v.DATA.isg_kurulu.dayanak = 'k9999'; }, 'k9999'],
    ['empty agenda', (v) => { v.DATA.ogretmenler_kurulu.toplantilar.sene_sonu_haziran = []; }, 'sene_sonu_haziran'],
    ['unknown agenda status', (v) => { v.DATA.rehberlik_komisyonu.gundem[0].durum = 'belki'; }, 'belki'],
    ['guidance form missing', (v) => { delete v.DATA.belgekaynak_tamamlama.rehberlik_formlari.formlar.gozlem; }, 'gozlem'],
    ['template on unknown regulation note', (v) => { v.EVP.sablonlar[0].mz = 'uzay'; }, 'uzay'],
    ['layout naming a missing field', (v) => { v.EVP.sablonlar[0].y.push(['list', 'olmayan']); }, 'olmayan'],
    ['placeholder naming a missing field', (v) => { v.EVP.sablonlar[0].y.push(['txt', '{hayali} tarihinde']); }, '{hayali}'],
    ['template month outside the school year', (v) => { v.EVP.sablonlar[0].ay = [7]; }, 'ay listesi'],
    ['holiday duty not in the calendar', (v) => { v.EVP.takvim.push(['2026-12-01', 'Tatil', 'tatil', '']); }, '2026-12-01'],
    ['regulation notes incomplete', (v) => { v.EVP.mevzuat.pop(); }, '16 kimlik'],
    ['invented-looking outcome code', (v) => { v.TYMMK.liste[0].un[0].o[0][0] = 'mat 5 1'; }, 'yayımlanan biçim'],
    ['codeless outcome outside a sample entry', (v) => { delete v.TYMMK.liste[0].ornek; }, 'kodsuz'],
    ['unknown grade', (v) => { v.TYMMK.liste[0].s = '13'; }, '13'],
    ['vocational course of unknown field', (v) => { v.MESLEK20.liste[0].alan = 'Uzay'; }, 'Uzay'],
    ['branch of unknown field', (v) => { v.MESLEK20.brans.push(['X', 'Yok Alanı']); }, 'Yok Alanı'],
  ];
  for (const [ad, boz, ipucu] of durumlar) {
    test(ad, () => {
      const v = yukle();
      boz(v);
      const s = dogrula(v);
      assert.ok(s.some((x) => x.includes(ipucu)), `expected a problem with "${ipucu}", got: ${s.join(' | ') || 'none'}`);
    });
  }
});
