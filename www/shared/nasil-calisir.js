// Screen guide boxes of both apps: the step table and screen ids, then the box in the work area.
/* @ekle inline/nasil/adimlar.js */
/* @ekle inline/nasil/kutu.js */
