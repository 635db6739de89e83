// Interface layer of the teacher's app: the start panel's pure part, then its screen part.
/* @ekle inline/arayuz/pano.js */
/* @ekle inline/arayuz/tala.js */
