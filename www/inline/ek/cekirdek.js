// Extra-lesson pay core as the timesheet page inlines it (defines EKD; needs nothing before it).
/* @ekle inline/ek/metin.js */
/* @ekle inline/ek/kaynak.js */
/* @ekle inline/ek/hesap.js */
