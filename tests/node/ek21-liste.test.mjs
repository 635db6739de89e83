// One-per-line fields turned into line lists, and the branch suggestions built from the vocational data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

test('area fields asking for one entry per line become lists, frozen ones as copies; others stay', () => {
  const donmus = Object.freeze({ k: 'uyeler', l: 'Üyeler (HER SATIRA BİR)', type: 'textarea' });
  const TALA = { T: [
    { id: 'a', alan: [{ k: 'liste', l: 'Görevliler (Ad Soyad - görev, her satıra bir)', type: 'area' }, donmus,
      { k: 'not', l: 'Açıklama', type: 'area' }, { k: 'ad', l: 'Alt alta yazın', type: 'text' },
      { k: 'x', l: 'Maddeler alt alta', type: 'area', add: '+ Madde ekle' }, null] },
    { id: 'b' }, null,
  ] };
  const MT = { T: [{ id: 'm', alan: [{ k: 'y', l: 'Satır başına bir öğrenci', type: 'area' }] }] };
  const { EK21 } = loadScripts(['www/inline/ek21/satir-liste.js'], { globals: { TALA, MT } });
  const a = TALA.T[0].alan;
  assert.deepEqual([a[0].type, a[0].add], ['list', '+ Satır ekle']);
  assert.notEqual(a[1], donmus);
  assert.deepEqual([a[1].type, a[1].add, a[1].k], ['list', '+ Satır ekle', 'uyeler']);
  assert.equal(donmus.type, 'textarea');
  assert.equal(a[2].type, 'area');
  assert.equal(a[3].type, 'text');
  assert.deepEqual([a[4].type, a[4].add], ['list', '+ Madde ekle']);
  assert.equal(MT.T[0].alan[0].type, 'list');
  assert.equal(EK21.hepsi(), 0, 'a second pass finds nothing left');
});

test('branch suggestions: 28 general branches first, then vocational titles without " Öğretmeni", each once', () => {
  const { EK20 } = loadScripts(['www/inline/ek20/cerceve.js', 'www/inline/ek20/brans-oneri.js']);
  const l = JSON.parse(JSON.stringify(EK20.bransOnerileri([
    ['Bilişim Teknolojileri Öğretmeni', 'Bilişim Teknolojileri'], ['Elektrik-Elektronik Teknolojisi', 'Elektrik-Elektronik Teknolojisi'],
    ['Elektrik-Elektronik  Teknolojisi Öğretmeni', 'Elektrik-Elektronik Teknolojisi'], [5, 'x'], 'bozuk', ['Muhasebe ve Finansman', 7],
  ])));
  assert.equal(l.filter((x) => x[1] === 'Genel').length, 28);
  assert.deepEqual(l[0], ['Sınıf Öğretmenliği', 'Genel']);
  assert.deepEqual(l[27], ['Sağlık Bilgisi ve Trafik Kültürü', 'Genel']);
  assert.deepEqual(l.slice(28), [['Elektrik-Elektronik Teknolojisi', 'Elektrik-Elektronik Teknolojisi'], ['Muhasebe ve Finansman', '']]);
});
