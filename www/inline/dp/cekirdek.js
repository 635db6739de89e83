/* @ekle inline/dp/derle.js */
/* @ekle inline/dp/durum.js */
/* @ekle inline/dp/coz.js */
/* @ekle inline/dp/denetim.js */
/* @ekle inline/dp/ornek.js */
