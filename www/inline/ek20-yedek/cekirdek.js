// Device-to-device backup core (EKY): the keys a backup takes, the backup object and its checks,
// the merge of one stored value, the import and undo plans, and the QR part texts with their
// assembly. Pure: storage comes in as a list of keys and a reader, plans go out as lists.
var EKY = (function () {
  'use strict';

  var TUR = 'perdix-yedek';
  var SEMA = 1;
  var PARCA = 1200;
  var AD = { tala: 'Kivra', vemo: 'Dorak' };

  function own(o, k) { return o != null && Object.prototype.hasOwnProperty.call(o, k); }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }

  function digerUygulamanin(k, uyg) {
    return uyg === 'vemo' ? k.indexOf('tala_') === 0 : k.indexOf('vemo') === 0;
  }
  // Never in a backup and never taken from one: snapshots, the account module's keys, the Gemini key.
  function gizli(k) {
    return k.indexOf('_ek20yd_') >= 0 || k === 'hs_acct' || k.indexOf('hs_meta_') === 0 ||
      k.indexOf('hs_last_') === 0 || k === 'pd_gemini_anahtar' || k === '__proto__' || k === 'constructor';
  }
  function onbellek(k) { return k === 'meb_data' || k === 'mz_data'; }

  // The keys of this app's backup, sorted; `qr` also leaves out the caches.
  function anahtarlar(tum, uyg, qr) {
    return (tum || []).map(String).filter(function (k) {
      return !digerUygulamanin(k, uyg) && !gizli(k) && !(qr && onbellek(k));
    }).sort();
  }

  function yedek(tum, oku, uyg, tarih, qr) {
    var veri = {};
    anahtarlar(tum, uyg, qr).forEach(function (k) {
      var v = oku(k);
      if (typeof v === 'string') veri[k] = v;
    });
    return { tur: TUR, uyg: uyg, sema: SEMA, tarih: tarih, veri: veri };
  }

  // '' when the object may be imported here, else the message.
  function dogrula(o, uyg) {
    if (!kayitMi(o) || o.tur !== TUR || !kayitMi(o.veri)) return 'Bu dosya bir Perdix yedeği değil.';
    if (o.uyg !== uyg) {
      return own(AD, o.uyg) ? 'Bu yedek ' + AD[o.uyg] + ' uygulamasına ait; ' + AD[uyg] + ' uygulamasına içe alınamaz.'
        : 'Bu yedek başka bir uygulamaya ait; ' + AD[uyg] + ' uygulamasına içe alınamaz.';
    }
    if (typeof o.sema !== 'number' || !(o.sema >= 1)) return 'Yedek şema sürümü okunamadı.';
    if (o.sema > SEMA) return 'Yedek daha yeni bir sürümden (şema ' + o.sema + '). Önce uygulamayı güncelleyin.';
    return '';
  }

  function onizleme(o) {
    var k = Object.keys(o.veri);
    return 'Yedek: ' + String(o.tarih == null ? '' : o.tarih).slice(0, 16).replace('T', ' ') + ' · şema ' + o.sema +
      ' · ' + k.length + ' kayıt grubu (' + k.slice(0, 8).join(', ') + (k.length > 8 ? '…' : '') + ')';
  }

  function coz(s) { try { return { v: JSON.parse(s) }; } catch (e) { return null; } }

  // Merge of one key: lists gain the entries they lack, objects the top-level fields they lack;
  // anything else keeps the current value.
  function birlestir(mevcut, gelen) {
    var a = coz(mevcut), b = coz(gelen);
    if (!a || !b) return mevcut;
    if (Array.isArray(a.v) && Array.isArray(b.v)) {
      var var_ = {};
      a.v.forEach(function (x) { var_[JSON.stringify(x)] = 1; });
      var eklendi = false;
      b.v.forEach(function (x) {
        var j = JSON.stringify(x);
        if (own(var_, j)) return;
        var_[j] = 1;
        a.v.push(x);
        eklendi = true;
      });
      return eklendi ? JSON.stringify(a.v) : mevcut;
    }
    if (kayitMi(a.v) && kayitMi(b.v)) {
      var ek = false;
      Object.keys(b.v).forEach(function (k) {
        if (k === '__proto__' || k === 'constructor' || own(a.v, k)) return;
        a.v[k] = b.v[k];
        ek = true;
      });
      return ek ? JSON.stringify(a.v) : mevcut;
    }
    return mevcut;
  }

  // What an import does: keys to remove, then [key, value] pairs to write. `qr`: the backup came
  // from QR codes and so lacks the caches, which a replace leaves in place.
  function iceAlPlan(tum, oku, o, uyg, mod, qr) {
    var sil = [], yaz = [];
    if (mod === 'degistir') {
      anahtarlar(tum, uyg, qr).forEach(function (k) { if (!own(o.veri, k)) sil.push(k); });
    }
    Object.keys(o.veri).sort().forEach(function (k) {
      var v = o.veri[k];
      if (typeof v !== 'string' || gizli(k) || digerUygulamanin(k, uyg)) return;
      var m = mod === 'degistir' ? null : oku(k);
      if (m == null) yaz.push([k, v]);
      else {
        var r = birlestir(m, v);
        if (r !== m) yaz.push([k, r]);
      }
    });
    return { sil: sil, yaz: yaz };
  }

  // Undo: this app's current keys go, the snapshot's keys come back.
  function geriAlPlan(tum, snap, uyg) {
    var yaz = [];
    Object.keys(snap && kayitMi(snap.veri) ? snap.veri : {}).sort().forEach(function (k) {
      var v = snap.veri[k];
      if (typeof v === 'string' && !gizli(k) && !digerUygulamanin(k, uyg)) yaz.push([k, v]);
    });
    return { sil: anahtarlar(tum, uyg, false), yaz: yaz };
  }

  function snapAnahtar(uyg) { return uyg + '_ek20yd_once'; }

  // ---- base64 of UTF-8 text ----

  var B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';

  function utf8(s) { return unescape(encodeURIComponent(s)); }
  function utf8Coz(b) { return decodeURIComponent(escape(b)); }

  function b64(s) {
    var b = utf8(s), r = '';
    for (var i = 0; i < b.length; i += 3) {
      var x = b.charCodeAt(i), y = b.charCodeAt(i + 1), z = b.charCodeAt(i + 2);
      var n = (x << 16) | ((y || 0) << 8) | (z || 0);
      r += B64.charAt(n >> 18) + B64.charAt((n >> 12) & 63) +
        (i + 1 < b.length ? B64.charAt((n >> 6) & 63) : '=') + (i + 2 < b.length ? B64.charAt(n & 63) : '=');
    }
    return r;
  }
  function b64Coz(t) {
    t = String(t).replace(/=+$/, '');
    if (/[^A-Za-z0-9+/]/.test(t) || t.length % 4 === 1) throw new Error('Geçersiz base64 metni.');
    var b = '';
    for (var i = 0; i < t.length; i += 4) {
      var n = 0, k = Math.min(4, t.length - i);
      for (var j = 0; j < 4; j++) n = (n << 6) | (j < k ? B64.indexOf(t.charAt(i + j)) : 0);
      b += String.fromCharCode((n >> 16) & 255);
      if (k > 2) b += String.fromCharCode((n >> 8) & 255);
      if (k > 3) b += String.fromCharCode(n & 255);
    }
    return utf8Coz(b);
  }

  // ---- QR parts ----

  function qrParcalar(o, uyg, zamanMs) {
    var t = b64(JSON.stringify(o)), id = Math.floor(zamanMs).toString(36), l = [];
    var n = Math.max(1, Math.ceil(t.length / PARCA));
    for (var i = 0; i < n; i++) {
      l.push('PD1|' + uyg + '|' + id + '|' + (i + 1) + '|' + n + '|' + t.slice(i * PARCA, (i + 1) * PARCA));
    }
    return l;
  }

  // Assembly of the texts read so far (in reading order). Parts with fewer than six fields or
  // another marker are ignored; the first accepted part fixes the export. Result: {tamam, metin}
  // once every part is there, else {alinan, n, eksik}.
  function qrBirlestir(metinler) {
    var id = null, n = 0, parca = {};
    (metinler || []).forEach(function (m) {
      var f = String(m).split('|');
      if (f.length < 6 || f[0] !== 'PD1') return;
      var no = parseInt(f[3], 10), top = parseInt(f[4], 10);
      if (!(no >= 1) || !(top >= 1) || no > top) return;
      if (id === null) { id = f[2]; n = top; }
      if (f[2] !== id || top !== n) return;
      parca[no] = f.slice(5).join('|');
    });
    var eksik = [], alinan = 0;
    for (var i = 1; i <= n; i++) { if (own(parca, i)) alinan++; else eksik.push(i); }
    if (n && !eksik.length) {
      var t = '';
      for (var j = 1; j <= n; j++) t += parca[j];
      return { tamam: true, metin: b64Coz(t), n: n, alinan: alinan, eksik: [] };
    }
    return { tamam: false, n: n, alinan: alinan, eksik: eksik };
  }

  function qrDurum(r) { return r.alinan + ' / ' + r.n + ' QR okundu. Eksik: ' + r.eksik.join(', '); }

  return {
    TUR: TUR, SEMA: SEMA, PARCA: PARCA, AD: AD, anahtarlar: anahtarlar, yedek: yedek, dogrula: dogrula,
    onizleme: onizleme, birlestir: birlestir, iceAlPlan: iceAlPlan, geriAlPlan: geriAlPlan,
    snapAnahtar: snapAnahtar, b64: b64, b64Coz: b64Coz, qrParcalar: qrParcalar, qrBirlestir: qrBirlestir,
    qrDurum: qrDurum
  };
})();
