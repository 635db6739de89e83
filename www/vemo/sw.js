// Stored service worker of the vice-principal's app: keeps the app usable offline on ordinary web hosting.
var AD = 'vemo';
var ONBELLEK = 'vemo-1.12.8-nasil';
var LISTE = ['sidebar.css', 'sidebar-app.js', './', 'nasil-calisir.js', 'gizlilik', 'gizlilik.html', 'lib/yerel.json',
  'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'qr.js', 'jsqr.js', 'nobet.html', 'sorumluluk.html', 'dersprogrami.html', 'ekders.html', 'xlsx.js', 'arayuz.js',
  'olcme-kutuphanesi.js', 'olcme-kitaplar.json.gz'];
/* @ekle inline/sw-govde.js */
