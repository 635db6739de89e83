// Guidance tools on the page: the log of guidance forms and its screen, the reports filled from it,
// the student-list step, the sociometry with its sociogram and the risk map.
/* @ekle inline/rehber/kayit-ekran.js */
/* @ekle inline/rehber/ogrenci-adim.js */
/* @ekle inline/rehber/sosyometri-ekran.js */
/* @ekle inline/rehber/risk-ekran.js */
