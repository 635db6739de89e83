// Teacher names between the panel and the shared list, and the duty chart carried into the panel:
// pure functions over plain records, with stored values of the wrong type.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts } from '../lib/vm-load.mjs';

const { EK20 } = loadScripts(['www/inline/ek20/cerceve.js', 'www/inline/ek20/ogretmen-esle.js']);
const j = (x) => JSON.parse(JSON.stringify(x));

test('panel → shared list: Turkish case and spaces compared, blank branches filled, each name once', () => {
  const D = { ogretmen: [{ ad: 'İsmail  IŞIK', brans: 'Fizik' }, { ad: 'Ayşe Kaya', brans: 'Kimya' }, { ad: 'Yeni Kişi', brans: 'Tarih' }, { ad: 7 }], ogr: [] };
  const ortak = [{ ad: 'ismail ışık', brans: '', gunler: ['Pazartesi'], saatler: { Pazartesi: [1] } }, { ad: 'AYŞE KAYA', brans: 'Biyoloji' }, 'bozuk', { ad: 5 }];
  const r = j(EK20.paneldenOrtaga(D, ortak));
  assert.equal(r.eklenen, 1);
  assert.deepEqual(r.liste, [
    { ad: 'ismail ışık', brans: 'Fizik', gunler: ['Pazartesi'], saatler: { Pazartesi: [1] } },
    { ad: 'AYŞE KAYA', brans: 'Biyoloji' }, { ad: 5 },
    { ad: 'Yeni Kişi', brans: 'Tarih', gunler: [], saatler: {} },
  ]);
  assert.equal(j(EK20.paneldenOrtaga(D, r.liste)).eklenen, 0, 'a second opening adds nobody');
  assert.equal(ortak[0].brans, '', 'the stored list is not changed in place');
  // Plain names when the central list is empty.
  assert.deepEqual(j(EK20.paneldenOrtaga({ ogretmen: [], ogr: ['Can Ak', 3] }, null)).liste, [{ ad: 'Can Ak', brans: '', gunler: [], saatler: {} }]);
});

test('shared list → panel: new names only, branch kept, status "Kadrolu", non-text names skipped', () => {
  const D = { ogretmen: [{ ad: 'Ali Veli', brans: 'Fizik', statu: 'Kadrolu', tel: '1' }], ogr: ['Ali Veli'] };
  const n = EK20.ortaktanPanele(D, [{ ad: 'ALİ  VELİ' }, { ad: 'Zeynep Er', brans: 'Müzik' }, { ad: 'zeynep er' }, { ad: { x: 1 } }, null, { ad: '<b>x</b>', brans: 3 }]);
  assert.equal(n, 2);
  assert.deepEqual(j(D.ogretmen.slice(1)), [{ ad: 'Zeynep Er', brans: 'Müzik', statu: 'Kadrolu', tel: '' }, { ad: '<b>x</b>', brans: '', statu: 'Kadrolu', tel: '' }]);
  assert.deepEqual(j(D.ogr), ['Ali Veli', 'Zeynep Er', '<b>x</b>']);
});

test('duty chart → panel duty record: places with slot numbers, Turkish order, messages when missing', () => {
  const nobet = {
    places: [{ ad: 'Bahçe' }, { ad: '' }, { ad: 'Çay ocağı' }, { ad: 'Avlu' }],
    settings: { days: ['Pazartesi', 'Salı'] },
    plan: { '0|0|0': 'Ali', '0|0|1': 'Can', '1|1|0': 'Ece', '1|2|0': 'Fuat', '0|3|0': 'Gül', '5|0|0': 'Yok', '0|9|0': 'Yok', '1|0|0': 7, 'x': 'Yok' },
  };
  const r = j(EK20.nobetAktar(nobet, { gunler: ['Pazartesi'], yerler: [], tablo: {} }));
  assert.equal(r.sayi, 5);
  assert.deepEqual(r.gunler, ['Pazartesi', 'Salı']);
  assert.deepEqual(r.yerler, ['Avlu', 'Bahçe', 'Bahçe (2)', 'Çay ocağı', 'Yer 2']);
  assert.deepEqual(r.tablo, { 'Pazartesi|Bahçe': 'Ali', 'Pazartesi|Bahçe (2)': 'Can', 'Salı|Yer 2': 'Ece', 'Salı|Çay ocağı': 'Fuat', 'Pazartesi|Avlu': 'Gül' });
  const panelGunu = j(EK20.nobetAktar({ places: [{ ad: 'Bahçe' }], settings: {}, plan: { '0|0|0': 'Ali', '1|0|0': 'Can' } }, { gunler: ['Cuma'] }));
  assert.deepEqual(panelGunu.tablo, { 'Cuma|Bahçe': 'Ali' });
  for (const [durum, panel, mesaj] of [
    [null, {}, 'Önce programda dağıtım yapın.'],
    [{ places: [], plan: null }, {}, 'Önce programda dağıtım yapın.'],
    [{ plan: {} }, {}, 'Önce programda dağıtım yapın.'],
    [{ places: [], plan: {} }, undefined, 'VEMO nöbet verisi bulunamadı.'],
  ]) assert.equal(EK20.nobetAktar(durum, panel).hata, mesaj);
});
