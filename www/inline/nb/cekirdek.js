// Duty roster core as the duty roster page inlines it (defines NBC; needs OGR before it).
/* @ekle inline/nb/model.js */
/* @ekle inline/nb/coz.js */
/* @ekle inline/nb/rapor.js */
/* @ekle inline/nb/cizelge.js */
/* @ekle inline/nb/ornek.js */
