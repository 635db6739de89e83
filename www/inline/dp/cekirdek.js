// Timetable core as the timetable page inlines it (defines DPC; needs OGR before it).
/* @ekle inline/dp/derle.js */
/* @ekle inline/dp/metin.js */
/* @ekle inline/dp/durum.js */
/* @ekle inline/dp/coz.js */
/* @ekle inline/dp/denetim.js */
/* @ekle inline/dp/ornek.js */
