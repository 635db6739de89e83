// Turkish text, date and letterhead helpers of the document core (TALA).
// Pure: loads under Node unchanged; the yearly ministry data is looked up only when a helper runs.
var TALA = (function (T) {
  'use strict';

  function str(s) { return s == null ? '' : String(s); }

  // Turkish case rules first, so i/İ and ı/I never go through the locale-free mapping.
  function U(s) { return str(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase(); }
  function kucuk(s) { return str(s).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase(); }

  function titleTR(s) {
    return kucuk(s).split(/\s+/).filter(Boolean).map(function (w, i) {
      if (i > 0 && (w === 've' || w === 'ile')) return w;
      var ilk = String.fromCodePoint(w.codePointAt(0));
      return U(ilk) + w.slice(ilk.length);
    }).join(' ');
  }

  // Signer's name with the surname in capitals; dotted placeholders and name+title texts stay as typed.
  function SU(name) {
    var s = str(name);
    if (s.indexOf('…') >= 0 || s.indexOf('...') >= 0 || s.indexOf('\n') >= 0) return s;
    var t = s.trim();
    if (!/\s/.test(t)) return s;
    return t.replace(/\S+$/, function (w) { return U(w); });
  }

  var GUNLER = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];
  var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;

  function iki(n) { return (n < 10 ? '0' : '') + n; }

  // Calendar dates are counted in UTC days so that the weekday never depends on the time zone.
  function isoGun(iso) {
    var m = ISO.exec(str(iso));
    if (!m) return null;
    var y = +m[1], a = +m[2], g = +m[3];
    var t = Date.UTC(y, a - 1, g);
    var d = new Date(t);
    if (d.getUTCFullYear() !== y || d.getUTCMonth() !== a - 1 || d.getUTCDate() !== g) return null;
    return t;
  }
  function gunIso(t) {
    var d = new Date(t);
    return d.getUTCFullYear() + '-' + iki(d.getUTCMonth() + 1) + '-' + iki(d.getUTCDate());
  }
  function yerelIso(d) { return d.getFullYear() + '-' + iki(d.getMonth() + 1) + '-' + iki(d.getDate()); }

  function trDate(iso) {
    var s = str(iso);
    if (!s.trim()) return '…/…/20…';
    var m = ISO.exec(s);
    return m ? m[3] + '.' + m[2] + '.' + m[1] : s;
  }
  function trDateGun(iso) {
    var t = isoGun(iso);
    return t == null ? trDate(iso) : trDate(iso) + ' ' + GUNLER[new Date(t).getUTCDay()];
  }

  // A Date, a yyyy-mm-dd text or nothing (today) → local year and month index.
  function tarihMi(d) { return Object.prototype.toString.call(d) === '[object Date]' && !isNaN(d); }
  function tarihAy(date) {
    if (tarihMi(date)) return [date.getFullYear(), date.getMonth()];
    var t = isoGun(date);
    if (t != null) { var d = new Date(t); return [d.getUTCFullYear(), d.getUTCMonth()]; }
    var n = new Date();
    return [n.getFullYear(), n.getMonth()];
  }
  function egitimYili(date) {
    var ya = tarihAy(date), y = ya[0];
    return ya[1] >= 8 ? y + '-' + (y + 1) : (y - 1) + '-' + y;
  }
  function donem(date) {
    var a = tarihAy(date)[1];
    return (a >= 8 || a === 0) ? '1. Dönem' : '2. Dönem';
  }

  // Public holidays of the 2026-2027 school year; always skipped, also when the yearly data is present.
  var TATILLER = ['2026-08-30', '2026-10-29', '2027-01-01', '2027-03-09', '2027-03-10', '2027-03-11',
    '2027-04-23', '2027-05-01', '2027-05-17', '2027-05-18', '2027-05-19', '2027-07-15', '2027-08-30',
    '2027-10-29'];

  // Days off of the school calendar in the yearly ministry data: single days labelled as "tatil",
  // and Monday to Friday of every holiday week. A half day ("öğleden sonra tatil") is a working day.
  var YARIM_GUN = /öğleden (sonra|önce)|yarım gün/;
  function takvimTatilleri() {
    var set = {};
    var tk = (typeof MEB !== 'undefined' && MEB && typeof MEB === 'object') ? MEB.takvim : null;
    if (!tk || typeof tk !== 'object') return set;
    (Array.isArray(tk.gun) ? tk.gun : []).forEach(function (g) {
      if (!Array.isArray(g) || isoGun(g[0]) == null) return;
      var ad = kucuk(g[1]);
      if (ad.indexOf('tatil') >= 0 && !YARIM_GUN.test(ad)) set[g[0]] = 1;
    });
    (Array.isArray(tk.tatilHafta) ? tk.tatilHafta : []).forEach(function (h) {
      var t = Array.isArray(h) ? isoGun(h[0]) : null;
      if (t == null) return;
      for (var i = 0; i < 5; i++) set[gunIso(t + i * 864e5)] = 1;
    });
    return set;
  }

  function isGunu(iso) {
    var t = tarihMi(iso) ? isoGun(yerelIso(iso)) : isoGun(iso);
    if (t == null) return str(iso);
    var tk = takvimTatilleri();
    // A year has far fewer days off in a row; the bound only guards against a broken calendar.
    for (var n = 0; n < 400; n++) {
      var s = gunIso(t), wd = new Date(t).getUTCDay();
      if (wd !== 0 && wd !== 6 && TATILLER.indexOf(s) < 0 && !tk[s]) return s;
      t += 864e5;
    }
    return gunIso(t);
  }
  function isGunuBugun() { return isGunu(yerelIso(new Date())); }

  function resmiUst(p) {
    p = p || {};
    var il = str(p.il).trim(), ilce = str(p.ilce).trim(), okul = str(p.okul).trim();
    var b = [{ t: 'center', x: 'T.C.' }];
    if (ilce && kucuk(ilce) !== 'merkez') b.push({ t: 'center', x: U(ilce) + ' KAYMAKAMLIĞI' });
    else if (il) b.push({ t: 'center', x: U(il) + ' VALİLİĞİ' });
    if (okul) b.push({ t: 'center', x: (titleTR(okul.replace(/\s*müdürlüğü\s*$/i, '')) + ' Müdürlüğü').trim() });
    return b;
  }
  // A form field's hint: a short example that could pass for a typed value ("1", "14:30",
  // "Öğretmenler odası") is shown as "örn. …"; format hints with dots and longer texts stay as written.
  function ipucu(ph) {
    var x = str(ph).trim();
    if (!x) return '';
    return /^örn/i.test(x) || x.indexOf('…') >= 0 || x.length > 40 ? x : 'örn. ' + x;
  }
  function baslikBlok(p, title) { return resmiUst(p).concat([{ t: 'h1', x: str(title) }]); }

  T.U = U;
  T.kucuk = kucuk;
  T.titleTR = titleTR;
  T.SU = SU;
  T.isoGun = isoGun;
  T.gunIso = gunIso;
  T.yerelIso = yerelIso;
  T.trDate = trDate;
  T.trDateGun = trDateGun;
  T.egitimYili = egitimYili;
  T.donem = donem;
  T.TATILLER = TATILLER;
  T.isGunu = isGunu;
  T.isGunuBugun = isGunuBugun;
  T.resmiUst = resmiUst;
  T.baslikBlok = baslikBlok;
  T.ipucu = ipucu;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
