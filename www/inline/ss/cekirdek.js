// Make-up exam core as the make-up exam page inlines it (defines SSC; needs OGR before it).
/* @ekle inline/ss/temel.js */
/* @ekle inline/ss/yerlesim.js */
/* @ekle inline/ss/cizelge.js */
/* @ekle inline/ss/r012.js */
/* @ekle inline/ss/ornek.js */
