// Own categories and documents (OZ), the pure part: the stored state read into known fields, new
// ids, file checks and sizes, the blank document and the reading and merging of a backup.
// The file store and the screens join later; nothing here touches the page or storage.
var OZ = (function () {
  'use strict';

  var SINIR = 15 * 1024 * 1024;
  var TURLER = {
    pdf: 'application/pdf', docx: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    jpg: 'image/jpeg', jpeg: 'image/jpeg', png: 'image/png'
  };
  var TUR_HATA = 'Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.';
  var BOYUT_HATA = "Dosya 15 MB'tan büyük olamaz.";
  var KIMLIK = /^[a-z0-9]{1,40}$/;
  var DOSYA_KIMLIK = /^f[a-z0-9]{1,40}$/;

  function str(v) { return v == null || typeof v === 'object' ? '' : String(v); }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }
  function sahip(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

  function uzanti(ad) { var m = /\.([a-z0-9]+)$/.exec(str(ad).toLowerCase()); return m ? m[1] : ''; }
  // The MIME type of an allowed file name, else ''.
  function turBul(ad) { var u = uzanti(ad); return sahip(TURLER, u) ? TURLER[u] : ''; }
  // The message that refuses a file, or '' when it may be kept.
  function dosyaHatasi(ad, boyut) {
    if (!turBul(ad)) return TUR_HATA;
    if (!(boyut <= SINIR)) return BOYUT_HATA;
    return '';
  }
  function boyutMetni(n) {
    n = Number(n) || 0;
    if (n > 1024 * 1024) return (Math.round(n / 1024 / 1024 * 10) / 10).toFixed(1).replace('.', ',') + ' MB';
    return Math.max(1, Math.round(n / 1024)) + ' KB';
  }

  function yeniId(zaman, rnd) {
    rnd = typeof rnd === 'function' ? rnd : Math.random;
    var s = (typeof zaman === 'number' ? zaman : Date.now()).toString(36);
    for (var i = 0; i < 4; i++) s += Math.floor(rnd() * 36).toString(36);
    return s;
  }

  function dosyaOku(d) {
    if (!kayitMi(d) || !DOSYA_KIMLIK.test(str(d.fid))) return null;
    var ad = str(d.ad).slice(0, 120);
    if (!turBul(ad)) return null;
    return { fid: str(d.fid), ad: ad, tur: turBul(ad), boyut: Math.max(0, Math.floor(Number(d.boyut) || 0)) };
  }
  // One own document of the known fields, or null when its shape is wrong.
  function belgeOku(x) {
    if (!kayitMi(x) || !KIMLIK.test(str(x.id))) return null;
    var baslik = str(x.baslik).trim().slice(0, 120), kat = str(x.kat).trim().slice(0, 80);
    if (!baslik || !kat) return null;
    var bos = kayitMi(x.bos) ? x.bos : {};
    return {
      id: str(x.id), kat: kat, baslik: baslik, aciklama: str(x.aciklama).slice(0, 2000), dosya: dosyaOku(x.dosya),
      t: Number(x.t) || 0, bos: { tarih: str(bos.tarih), icerik: str(bos.icerik) }, sekme: x.sekme === 'benzer' ? 'benzer' : x.sekme === 'bos' ? 'bos' : ''
    };
  }
  function durumOku(v) {
    v = kayitMi(v) ? v : {};
    var kats = [], items = [], hide = {}, gorulen = {};
    (Array.isArray(v.kats) ? v.kats : []).forEach(function (k) {
      k = str(k).replace(/\s+/g, ' ').trim().slice(0, 80);
      if (k && kats.indexOf(k) < 0) kats.push(k);
    });
    (Array.isArray(v.items) ? v.items : []).forEach(function (x) {
      var b = belgeOku(x);
      if (b && !sahip(gorulen, b.id)) { gorulen[b.id] = 1; items.push(b); }
    });
    if (kayitMi(v.hide)) Object.keys(v.hide).forEach(function (k) { if (k !== '__proto__' && v.hide[k]) hide[k] = 1; });
    return { kats: kats, items: items, hide: hide };
  }

  // ---- backup ----

  function yedekAdi(app, zaman) {
    var iki = function (n) { return (n < 10 ? '0' : '') + n; };
    return app + '-kendi-belgelerim-' + zaman.getFullYear() + '-' + iki(zaman.getMonth() + 1) + '-' + iki(zaman.getDate()) + '.json';
  }

  // Base64 of a file checked in linear time and decoded; null when it is not plain Base64 or too large.
  function base64Coz(s) {
    if (typeof s !== 'string') return null;
    s = s.replace(/\s+/g, '');
    if (s.length % 4 !== 0 || /[^A-Za-z0-9+/=]/.test(s) || /=[^=]|={3}/.test(s)) return null;
    if (s.length / 4 * 3 > SINIR + 3) return null;
    var ikili;
    try { ikili = atob(s); } catch (e) { return null; }
    if (ikili.length > SINIR) return null;
    var b = new Uint8Array(ikili.length);
    for (var i = 0; i < ikili.length; i++) b[i] = ikili.charCodeAt(i);
    return b;
  }

  // A backup (text or value) → {oz, dosyalar: [{fid, ad, tur, bayt}], atlanan, belge} or null.
  // Only files of the backup's own documents that pass the add checks are kept; the rest are counted.
  function yedekCoz(v) {
    if (typeof v === 'string') { try { v = JSON.parse(v); } catch (e) { return null; } }
    if (!kayitMi(v) || !kayitMi(v.oz) || !Array.isArray(v.oz.items)) return null;
    var oz = durumOku(v.oz), ham = kayitMi(v.dosyalar) ? v.dosyalar : {}, dosyalar = [], atlanan = 0, yazilan = {};
    oz.items.forEach(function (it) {
      var d = it.dosya;
      if (!d) return;
      var f = sahip(ham, d.fid) ? ham[d.fid] : null;
      var bayt = kayitMi(f) && turBul(f.ad) ? base64Coz(f.veri) : null;
      if (!bayt) { it.dosya = null; return; }
      var ad = str(f.ad).slice(0, 120);
      if (!sahip(yazilan, d.fid)) dosyalar.push({ fid: d.fid, ad: ad, tur: turBul(ad), bayt: bayt });
      yazilan[d.fid] = 1;
      it.dosya = { fid: d.fid, ad: ad, tur: turBul(ad), boyut: bayt.length };
    });
    Object.keys(ham).forEach(function (k) { if (!sahip(yazilan, k)) atlanan++; });
    return { oz: oz, dosyalar: dosyalar, atlanan: atlanan, belge: oz.items.length };
  }

  // The state with the backup's documents, categories and hidden ids that it lacks.
  function yedekEkle(st, oz) {
    st = durumOku(st);
    var var_ = {};
    st.items.forEach(function (it) { var_[it.id] = 1; });
    oz.kats.forEach(function (k) { if (st.kats.indexOf(k) < 0) st.kats.push(k); });
    oz.items.forEach(function (it) {
      if (sahip(var_, it.id)) return;
      var_[it.id] = 1;
      st.items.push(it);
      if (st.kats.indexOf(it.kat) < 0 && it.kat) st.kats.push(it.kat);
    });
    Object.keys(oz.hide).forEach(function (k) { st.hide[k] = 1; });
    return st;
  }

  // File ids the state refers to.
  function kullanilanlar(st) {
    var s = {};
    durumOku(st).items.forEach(function (it) { if (it.dosya) s[it.dosya.fid] = 1; });
    return s;
  }

  // ---- the blank document ----

  function unvan(P) {
    var u = str(P && P.unvan).trim();
    if (u) return u;
    var b = str(P && P.brans).trim();
    if (!b) return 'Öğretmen';
    return b === 'Müdür Yardımcısı' ? b : b + ' Öğretmeni';
  }
  function bosBelge(it, P, bugunIso) {
    var tarih = TALA.trDate(it.bos && it.bos.tarih ? it.bos.tarih : bugunIso);
    var b = TALA.resmiUst(P);
    b.push({ t: 'h1', x: TALA.U(it.baslik) }, { t: 'p', x: 'Tarih: ' + tarih });
    var icerik = it.bos && it.bos.icerik != null ? it.bos.icerik : it.aciklama;
    var satirlar = str(icerik).split('\n').filter(function (x) { return x.trim(); });
    if (!satirlar.length) for (var i = 0; i < 8; i++) satirlar.push(new Array(91).join('.'));
    satirlar.forEach(function (x) { b.push({ t: 'p', x: x }); });
    b.push({ t: 'sign', names: [(str(P && P.ad).trim() || '……') + '\n' + unvan(P)] });
    b.push({ t: 'onay', x: 'UYGUNDUR', tarih: tarih, ad: str(P && P.mudur).trim() || '……', unvan: 'Okul Müdürü' });
    return b;
  }
  function dosyaAdi(ad) {
    var s = str(ad).replace(/[^\p{L}\p{N} ._-]+/gu, ' ').replace(/\s+/g, ' ').trim().slice(0, 80).trim();
    return (s || 'belge') + '.docx';
  }

  return {
    SINIR: SINIR, TUR_HATA: TUR_HATA, BOYUT_HATA: BOYUT_HATA, turBul: turBul, dosyaHatasi: dosyaHatasi, boyutMetni: boyutMetni,
    yeniId: yeniId, belgeOku: belgeOku, durumOku: durumOku, yedekAdi: yedekAdi, base64Coz: base64Coz, yedekCoz: yedekCoz,
    yedekEkle: yedekEkle, kullanilanlar: kullanilanlar, unvan: unvan, bosBelge: bosBelge, dosyaAdi: dosyaAdi
  };
})();
