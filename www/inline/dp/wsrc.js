// Worker source "wsrc" of the timetable page (a text/plain script element): the shared teacher
// model, then the core. The page builds the worker from this text + DPC.ISCI.
/* @ekle ortak/ogretmen.js */
/* @ekle inline/dp/derle.js */
/* @ekle inline/dp/metin.js */
/* @ekle inline/dp/durum.js */
/* @ekle inline/dp/coz.js */
/* @ekle inline/dp/denetim.js */
/* @ekle inline/dp/ornek.js */
