// Template registry of the document core: TALA.T with lookup, build, form defaults and search,
// and the standard field definitions the templates share. Pure: no page, no storage.
var TALA = (function (T) {
  'use strict';

  function str(s) { return s == null ? '' : String(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }

  var kayitlar = Array.isArray(T.T) ? T.T : [];

  function bul(id) {
    for (var i = 0; i < kayitlar.length; i++) if (kayitlar[i] && kayitlar[i].id === id) return kayitlar[i];
    return null;
  }
  function uygun(r) { return !!r && typeof r === 'object' && typeof r.id === 'string' && r.id !== '' && !bul(r.id); }

  // The registry keeps the first record of an id: add-on scripts push their records without
  // looking, and a script that runs twice must not shadow or double a template.
  function tekil(yontem) {
    var asil = Array.prototype[yontem];
    Object.defineProperty(kayitlar, yontem, {
      configurable: true, writable: true, enumerable: false,
      value: function () {
        var yeni = [];
        for (var i = 0; i < arguments.length; i++) {
          var r = arguments[i];
          if (uygun(r) && yeni.every(function (y) { return y.id !== r.id; })) yeni.push(r);
        }
        return asil.apply(kayitlar, yeni);
      }
    });
  }
  tekil('push');
  tekil('unshift');

  function ekle(r) { var n = kayitlar.length; kayitlar.push(r); return kayitlar.length > n; }

  // Meeting type of a month (0 = January). Subject groups: September opens the year, February the
  // second term, June to August close it; every other month is a meeting within the term.
  function zumreTuru(ay) {
    if (ay === 8) return 'Sene başı';
    if (ay === 1) return '2. dönem başı';
    if (ay >= 5 && ay <= 7) return 'Sene sonu';
    return 'Dönem içi (ara) toplantı';
  }
  // The four board-of-teachers meetings of a school year.
  var KURUL_TURLERI = ['Sene başı (Eylül)', '1. dönem sonu (Ocak)', '2. dönem başı (Şubat)', 'Sene sonu (Haziran)'];
  function kurulTuru(ay) {
    if (ay >= 8) return KURUL_TURLERI[0];
    if (ay === 0) return KURUL_TURLERI[1];
    if (ay <= 4) return KURUL_TURLERI[2];
    return KURUL_TURLERI[3];
  }
  // Templates whose "tur" is the board meeting of the month.
  var KURUL_TUR_SABLON = { ok: 1, ok_cagri: 1, ok_gundem: 1 };

  function tarihMi(d) { return Object.prototype.toString.call(d) === '[object Date]' && !isNaN(d); }

  // Initial form values. bugun: the day to count from (a Date, default now).
  function defaults(t, bugun) {
    t = t || {};
    var g = tarihMi(bugun) ? bugun : new Date();
    var ay = g.getMonth();
    var f = { tarih: T.isGunu(g), egitim_yili: T.egitimYili(g) };
    if (t.id === 'zumre') f.tur = zumreTuru(ay);
    dizi(t.alan).forEach(function (a) {
      if (!a || a.type !== 'select' || !a.k || str(f[a.k]) !== '') return;
      if (a.k === 'tur' && KURUL_TUR_SABLON[t.id]) f.tur = kurulTuru(ay);
      else if (a.k === 'donem') f.donem = T.donem(g);
      else { var o = dizi(a.opts); if (o.length) f[a.k] = str(o[0]); }
    });
    return f;
  }

  // Defaults of a data-driven template (its `def`) for keys still empty; "{sinif}" and "{ders}"
  // become the given last class and lesson, else the profile's class and subject.
  function defDoldur(t, f, son, p) {
    f = f || {};
    son = son || {};
    p = p || {};
    var def = t && t.def && typeof t.def === 'object' ? t.def : {};
    var sinif = str(son.sinif).trim() || str(p.sinif).trim();
    // A primary-school form never takes a secondary class ("10/B") as its default.
    if (/\(ilkokul\)/i.test(str(t && t.baslik)) && !/^([1-4])(?!\d)/.test(sinif)) sinif = '';
    var jeton = {
      '{sinif}': sinif,
      '{ders}': str(son.ders).trim() || str(p.brans).trim()
    };
    Object.keys(def).forEach(function (k) {
      if (str(f[k]).trim() !== '') return;
      f[k] = str(def[k]).replace(/\{sinif\}|\{ders\}/g, function (m) { return jeton[m]; });
    });
    return f;
  }

  function build(id, p, f) {
    var r = bul(id);
    if (!r) return [{ t: 'note', x: 'Şablon bulunamadı.' }];
    if (typeof r.build !== 'function') return [{ t: 'note', x: '"' + str(r.baslik) + '" kendi ekranında hazırlanır.' }];
    var b = r.build(p || {}, f || defaults(r));
    return Array.isArray(b) ? b : [];
  }

  // Search form: Turkish lower case without diacritics, so "zumre" finds "Zümre".
  function norm(s) {
    return T.kucuk(s).replace(/i̇/g, 'i').replace(/ı/g, 'i').replace(/ğ/g, 'g').replace(/ü/g, 'u')
      .replace(/ş/g, 's').replace(/ö/g, 'o').replace(/ç/g, 'c').replace(/[âà]/g, 'a').replace(/[îì]/g, 'i')
      .replace(/[ûù]/g, 'u');
  }
  // A record matches when every word of the query occurs in its title, category, source note or
  // select options; the source note lets a regulation's name find the minutes it governs.
  function search(q) {
    var w = norm(q).split(/\s+/).filter(Boolean);
    if (!w.length) return kayitlar.slice();
    return kayitlar.filter(function (r) {
      if (!r) return false;
      var parca = [r.baslik, r.kat, r.kaynak];
      dizi(r.alan).forEach(function (a) { if (a && a.type === 'select') parca = parca.concat(dizi(a.opts)); });
      var s = norm(parca.map(str).join(' '));
      return w.every(function (x) { return s.indexOf(x) >= 0; });
    });
  }

  // Standard fields; frozen because many templates share the same objects.
  var ALAN = {
    tarih: { k: 'tarih', l: 'Tarih', type: 'date' },
    saat: { k: 'saat', l: 'Saat', ph: '14:30' },
    yer: { k: 'yer', l: 'Yer', ph: 'Öğretmenler odası' },
    kat: { k: 'katilimcilar', l: 'Katılımcılar (boşsa profildeki zümre üyeleri)', type: 'list', add: '+ Katılımcı ekle' },
    kar: { k: 'kararlar', l: 'Kararlar (boşsa taslak kararlar)', type: 'list', add: '+ Karar ekle' },
    gun: { k: 'gundem', l: 'Gündem maddeleri (boşsa hazır gündem; ekleyip silebilirsiniz)', type: 'list', add: '+ Madde ekle' }
  };
  Object.keys(ALAN).forEach(function (k) { Object.freeze(ALAN[k]); });
  Object.freeze(ALAN);

  T.T = kayitlar;
  T.get = bul;
  T.ekle = ekle;
  T.build = build;
  T.defaults = defaults;
  T.defDoldur = defDoldur;
  T.search = search;
  T.norm = norm;
  T.ALAN = ALAN;
  T.zumreTuru = zumreTuru;
  T.kurulTuru = kurulTuru;
  T.KURUL_TURLERI = KURUL_TURLERI;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
