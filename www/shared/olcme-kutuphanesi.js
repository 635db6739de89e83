// Measurement library of both apps: classroom assessment guide books kept in IndexedDB, searched
// offline, with the user's own PDF books and a plain-text outline writer. Publishes
// TALA_OLCME_KUTUPHANE {open, version, dbName, ensureSeed}. The parts come from www/inline/olcme/.
(function (g) {
  'use strict';
  if (g.TALA_OLCME_KUTUPHANE) return; // loaded twice: the first copy stays

  var TALA_ID = 'tala_olcme_kutuphanesi';
  var DOSYA = 'olcme-kitaplar.json.gz';

  function panelMi() { return typeof g.NAV !== 'undefined' && typeof g.V !== 'undefined' && !!g.NAV && !!g.V; }
  function uygulamaKodu() {
    if (panelMi()) return 'vemo';
    return g.location && /\/vemo\//.test(String(g.location.pathname)) ? 'vemo' : 'tala';
  }
  var DB_ADI = uygulamaKodu() + '_olcme_kutuphanesi_v1';

  /* @ekle inline/olcme/saf.js */
  /* @ekle inline/olcme/depo.js */
  /* @ekle inline/olcme/tohum.js */
  /* @ekle inline/olcme/pdf.js */
  /* @ekle inline/olcme/ekran.js */
  /* @ekle inline/olcme/kur.js */

  g.TALA_OLCME_KUTUPHANE = {
    open: ac,
    version: '1.0.2',
    dbName: DB_ADI,
    ensureSeed: ensureSeed,
    yenile: setYenile,
    saf: {
      norm: norm, anahtarlar: anahtarlar, puan: puan, alinti: alinti, ara: ara, taslak: taslak, durum: durum,
      kitapSatiri: kitapSatiri, kitapSirala: kitapSirala, tohumKayitlari: tohumKayitlari, setDogrula: setDogrula, TURLER: TURLER
    }
  };
  kur();
})(typeof window !== 'undefined' ? window : this);
