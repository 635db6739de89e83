// Backup and restore of the panel: "dorak-yedek-YYYY-MM-DD.json" with the whole record and the
// sample files of the user's own documents. A restore is checked whole before anything is written.

var YEDEK_UYGULAMA = 'dorak-paneli';
// The own documents take these sample files only (the same rule as their upload form).
var OZ_DOSYA_UZANTI = /\.(pdf|docx|jpe?g|png)$/i;
var OZ_DOSYA_SINIR = 15 * 1024 * 1024;

function yedekNesnesi(kayit, dosyalar, zaman) {
  return { uygulama: YEDEK_UYGULAMA, surum: MD.VER, tarih: zaman.toISOString(), veri: kayit, dosyalar: dosyalar };
}

function yedekAdi(zaman) {
  var iki = function (n) { return (n < 10 ? '0' : '') + n; };
  return 'dorak-yedek-' + zaman.getFullYear() + '-' + iki(zaman.getMonth() + 1) + '-' + iki(zaman.getDate()) + '.json';
}

// Checked in linear time: a file of several megabytes must not stall a pattern.
function base64Mu(s) {
  return s.length % 4 === 0 && !/[^A-Za-z0-9+/=]/.test(s) && !/=[^=]|={3}/.test(s);
}

// A backup (or a bare record) as {kayit, dosyalar}; null when it is not a panel record.
function yedekCoz(metin) {
  var v;
  try { v = JSON.parse(metin); } catch (e) { return null; }
  if (!kayitMi(v)) return null;
  var kayit = kendi(v, 'veri') ? v.veri : v;
  if (!kayitMi(kayit) || !kayitMi(kayit.profil)) return null;
  return { kayit: kayit, dosyalar: kendi(v, 'dosyalar') ? v.dosyalar : {} };
}

// One sample file of a backup, checked like an upload: {ad, tur, bayt} or {hata}.
function dosyaDenetle(f) {
  if (!kayitMi(f) || typeof f.ad !== 'string' || typeof f.veri !== 'string') return { hata: 'eksik bilgi' };
  if (!OZ_DOSYA_UZANTI.test(f.ad)) return { hata: 'desteklenmeyen dosya türü' };
  var b64 = f.veri.replace(/\s+/g, '');
  if (b64.length / 4 * 3 > OZ_DOSYA_SINIR + 3) return { hata: "15 MB'tan büyük" };
  if (!base64Mu(b64)) return { hata: 'bozuk içerik' };
  var s;
  try { s = atob(b64); } catch (e) { return { hata: 'bozuk içerik' }; }
  if (s.length > OZ_DOSYA_SINIR) return { hata: "15 MB'tan büyük" };
  var bayt = new Uint8Array(s.length);
  for (var i = 0; i < s.length; i++) bayt[i] = s.charCodeAt(i);
  return { ad: f.ad, tur: typeof f.tur === 'string' ? f.tur : '', bayt: bayt };
}

// The files of a backup sorted into those to write and the number refused.
function dosyaAyikla(dosyalar) {
  var yaz = [], red = 0;
  if (!kayitMi(dosyalar)) return { yaz: yaz, red: dosyalar == null ? 0 : 1 };
  Object.keys(dosyalar).forEach(function (id) {
    var f = dosyaDenetle(dosyalar[id]);
    if (f.hata || !id || id === '__proto__' || id.length > 100) red++;
    else yaz.push({ id: id, ad: f.ad, tur: f.tur, bayt: f.bayt });
  });
  return { yaz: yaz, red: red };
}

function ozDosyaModulu(islev) {
  return typeof OZ !== 'undefined' && OZ && typeof OZ[islev] === 'function' ? OZ : null;
}

// "Yedekle". Files the own documents cannot hand over are reported, never passed for included.
function yedekle() {
  var oz = ozDosyaModulu('dosyalar');
  var alinan = oz ? Promise.resolve().then(function () { return oz.dosyalar(); }) : Promise.resolve({});
  return alinan.then(function (d) { return { dosyalar: kayitMi(d) ? d : {} }; }, function (e) {
    if (window.console) console.error(e);
    return { dosyalar: {}, hata: true };
  }).then(function (r) {
    var zaman = new Date();
    indir(JSON.stringify(yedekNesnesi(D, r.dosyalar, zaman), null, 1), yedekAdi(zaman), 'application/json');
    if (r.hata) msg('Yedek indirildi; kendi belgelerinizin dosyaları okunamadığı için yedekte yok.', true);
    else msg('Yedek indirildi' + (Object.keys(r.dosyalar).length ? ' (kendi belgelerinizin dosyaları dahil).' : '.'));
  });
}

// Writes the checked files one by one; resolves to the number that could not be written.
function dosyalariYaz(liste) {
  var oz = ozDosyaModulu('dosyaYaz');
  if (!oz) return Promise.resolve(liste.length);
  var kalan = 0;
  return liste.reduce(function (p, f) {
    return p.then(function () {
      return Promise.resolve().then(function () { return oz.dosyaYaz(f.id, new Blob([f.bayt], { type: f.tur }), f.ad, f.tur); })
        .catch(function (e) { if (window.console) console.error(e); kalan++; });
    });
  }, Promise.resolve()).then(function () { return kalan; });
}

// "Geri yükle" with the chosen file: the whole record is checked and upgraded, then saved, and only
// then the files are written. An invalid file changes nothing.
function geriYukle(dosya) {
  return dosya.text().then(function (metin) {
    var y = yedekCoz(metin);
    if (!y) {
      msg('Bu dosya geçerli bir panel yedeği değil.', true);
      return;
    }
    var eski = D;
    D = yukselt(y.kayit);
    if (!kaydet()) {
      D = eski;
      return;
    }
    var d = dosyaAyikla(y.dosyalar);
    return dosyalariYaz(d.yaz).then(function (yazilamayan) {
      oneriOgrenci();
      benSecici();
      cagir('dash');
      var not = (d.red ? ' Yedekteki ' + d.red + ' dosya geçersiz olduğu için alınmadı.' : '') +
        (yazilamayan ? ' ' + yazilamayan + ' örnek dosya kaydedilemedi.' : '');
      msg('Yedek geri yüklendi.' + not, !!not);
    });
  }, function () {
    msg('Dosya okunamadı.', true);
  });
}
