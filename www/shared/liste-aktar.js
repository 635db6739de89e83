// List import of both apps: every list box of the work area (a textarea whose label names a list)
// gets a line editor and the buttons "Excel'den ekle", "Word'den ekle", "Ortak listeden doldur".
// Files are read on this machine; names are shared between the apps through localStorage
// "pd_ortak_liste_v1". Publishes PD_LISTE {oku, yaz, ayikla, satirMetin, hucre}. The parts come
// from www/inline/liste/.
(function (g) {
  'use strict';
  if (g.PD_LISTE) return; // loaded twice: the first copy stays

  /* @ekle inline/liste/saf.js */
  /* @ekle inline/liste/ekran.js */

  g.PD_LISTE = {
    oku: oku, yaz: yaz, ayikla: ayikla, satirMetin: satirMetin, hucre: hucre,
    saf: { cozumle: cozumle, birlestir: birlestir, listeTuru: listeTuru, listeEtiketiMi: listeEtiketiMi, metneEkle: metneEkle }
  };
  kur();
})(typeof window !== 'undefined' ? window : this);
