// Annual plans, the course-plan engine and the exam analysis (YP, TALAX).
/* @ekle inline/plan/yp.js */
/* @ekle inline/plan/talax.js */
/* @ekle inline/plan/analiz.js */
