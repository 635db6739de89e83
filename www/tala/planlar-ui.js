// Screens of the plan engine: the annual plan, the course-plan wizards, the BEP / ZEP plan and the exam analysis.
/* @ekle inline/plan-ui/ortak.js */
/* @ekle inline/plan-ui/yplan.js */
/* @ekle inline/plan-ui/sihirbaz.js */
/* @ekle inline/plan-ui/kurs.js */
/* @ekle inline/plan-ui/kulup.js */
/* @ekle inline/plan-ui/bep.js */
/* @ekle inline/plan-ui/ac.js */
/* @ekle inline/plan-ui/analiz.js */
