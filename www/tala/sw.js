// Stored service worker of the teacher's app: keeps the app usable offline on ordinary web hosting.
var AD = 'tala';
var ONBELLEK = 'tala-1.12.6-nasil';
var LISTE = ['sidebar.css', 'sidebar-app.js', './', 'nasil-calisir.js', 'gizlilik', 'gizlilik.html', 'lib/yerel.json',
  'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'qr.js', 'jsqr.js', 'xlsx.js', 'planlar.js', 'planlar-ui.js', 'bep-havuz.js', 'ng-cozumle.js', 'ekler.js',
  'liste-aktar.js', 'egzersiz-sec.js', 'sablon-ek.js', 'gundem-veri.js', 'kurul-ayrinti.js', 'arayuz.js',
  'olcme-kutuphanesi.js', 'olcme-kitaplar.json.gz'];
/* @ekle inline/sw-govde.js */
