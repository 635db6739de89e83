// Annual plans and the course-plan engine (YP, TALAX).
/* @ekle inline/plan/yp.js */
/* @ekle inline/plan/talax.js */
