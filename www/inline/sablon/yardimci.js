// Builder helpers of the template core: form values, participants, signatures, approval, tables,
// agenda, discussion and decisions. Pure: they only read the data globals (DATA) when they run.
var TALA = (function (T) {
  'use strict';

  var NOKTA = '……';               // an empty value inside a line
  var CIZGI = '……………………';      // an empty name, or a line to fill in by hand

  function dizi(a) { return Array.isArray(a) ? a : []; }

  // Form values come from storage and from add-ons: text stays text, numbers print, lists join by
  // line, anything else (objects, NaN) reads as empty, so no builder ever prints "undefined".
  function deger(v) {
    if (v == null) return '';
    if (typeof v === 'string') return v;
    if (typeof v === 'number') return isFinite(v) ? String(v) : '';
    if (Array.isArray(v)) return v.map(deger).join('\n');
    return '';
  }
  function al(o, k) { return o && typeof o === 'object' ? deger(o[k]).trim() : ''; }
  function yoksa(v, bos) { v = deger(v).trim(); return v || (bos == null ? NOKTA : bos); }

  function lines(s) {
    return deger(s).split(/\r\n?|\n/).map(function (x) { return x.trim(); }).filter(Boolean);
  }

  // A list from the data as its non-empty texts.
  function metinler(a) { return dizi(a).map(deger).map(function (x) { return x.trim(); }).filter(Boolean); }

  // A count typed by the user: whole number clamped to 1…ust; empty, zero and non-numbers take
  // the default.
  function sayi(v, varsayilan, ust) {
    var s = deger(v).trim().replace(',', '.');
    var n = s === '' ? NaN : Number(s);
    if (!isFinite(n) || n === 0) n = varsayilan;
    n = Math.floor(n);
    return Math.max(1, Math.min(n, ust));
  }

  // Safe path into the meeting and form data: veri('a', 'b') is DATA.a.b or null.
  function veri() {
    var o = typeof DATA !== 'undefined' ? DATA : null;
    for (var i = 0; i < arguments.length && o != null; i++) o = typeof o === 'object' ? o[arguments[i]] : null;
    return o == null ? null : o;
  }
  // A regulation or source id of the data read as its name.
  function kaynakAdi(id) {
    var k = veri('kaynaklar', deger(id));
    return k && typeof k === 'object' && deger(k.ad) ? deger(k.ad) : deger(id);
  }

  function ayni(a, b) { return T.norm(a).replace(/\s+/g, ' ').trim() === T.norm(b).replace(/\s+/g, ' ').trim(); }
  function icinde(list, ad) { return list.some(function (x) { return ayni(x, ad); }); }

  // The school's name without a trailing "Müdürlüğü", for addressee lines.
  function okulAdi(p) { return al(p, 'okul').replace(/\s*müdürlüğü\s*$/i, '').trim(); }

  // Signature title of a teacher of a subject. A title already (a teacher's, or the
  // vice-principal's that the panel passes) signs unchanged.
  function ogrUnvan(ders) {
    ders = deger(ders).trim();
    if (!ders) return 'Öğretmen';
    return /öğretmen|müdür/.test(T.kucuk(ders)) ? ders : ders + ' Öğretmeni';
  }

  // Source status of a data item as its on-screen tag.
  function etiket(durum) {
    var s = T.norm(deger(durum));
    if (s.indexOf('dogrulanmadi') >= 0) return 'doğrulanmadı';
    if (s.indexOf('cikarim') >= 0) return 'uygulama örneği';
    if (s.indexOf('dogrulandi') >= 0) return 'resmî kaynak';
    return '';
  }
  // Agenda items of the data or the form as {madde, durum}; bare strings have no status.
  function maddeler(list) {
    var out = [];
    dizi(list).forEach(function (m) {
      if (typeof m === 'string' || typeof m === 'number') m = { madde: m, durum: '' };
      if (!m || typeof m !== 'object') return;
      var x = deger(m.madde).trim();
      if (x) out.push({ madde: x, durum: deger(m.durum) });
    });
    return out;
  }
  // The agenda typed in the form replaces the data agenda.
  function gOver(f, g) {
    var l = lines(f && f.gundem);
    return l.length ? maddeler(l) : maddeler(g);
  }

  function bilgi(rows) { return { t: 'kv', rows: dizi(rows) }; }

  function meta(p, f, extra) {
    var rows = [['Eğitim-Öğretim Yılı', al(f, 'egitim_yili') || T.egitimYili()], ['Tarih', T.trDate(al(f, 'tarih'))]];
    if (al(f, 'saat')) rows.push(['Saat', al(f, 'saat')]);
    if (al(f, 'yer')) rows.push(['Yer', al(f, 'yer')]);
    return bilgi(rows.concat(dizi(extra)));
  }

  // Participants: the typed list, else the profile's members; the teacher comes first.
  function uyeler(p, f) {
    var l = lines(f && f.katilimcilar);
    if (!l.length) l = dizi(p && p.zumre).map(function (x) { return deger(x).trim(); }).filter(Boolean);
    var ad = al(p, 'ad');
    if (ad && !icinde(l, ad)) l.unshift(ad);
    return l;
  }

  function imza(names) {
    var n = dizi(names).map(deger).filter(function (x) { return x.trim(); });
    return { t: 'sign', names: n.length ? n : [CIZGI] };
  }

  function mudurOnay(p, f) {
    return { t: 'onay', x: 'UYGUNDUR', tarih: T.trDate(al(f, 'tarih')), ad: al(p, 'mudur') || CIZGI, unvan: 'Okul Müdürü' };
  }

  // A grid table padded with empty rows up to n rows.
  function tablo(head, n, rows) {
    var h = dizi(head).map(deger);
    var r = dizi(rows).map(function (x) { return dizi(x).map(deger); });
    var w = Math.max(h.length, 1);
    while (r.length < n) r.push(new Array(w).fill(''));
    return { t: 'table', head: h, rows: r };
  }

  function gundemBlok(items, baslik) {
    var m = maddeler(items);
    if (!m.length) return [{ t: 'h2', x: baslik || 'GÜNDEM' }, { t: 'ol', items: [CIZGI] }];
    return [{ t: 'h2', x: baslik || 'GÜNDEM' }, {
      t: 'ol', items: m.map(function (x) { return x.madde; }), tags: m.map(function (x) { return etiket(x.durum); })
    }];
  }

  // One paragraph per agenda item: its number, the item and the discussion text.
  function gorusmeBlok(items, f, c) {
    var m = maddeler(items);
    var b = [{ t: 'h2', x: 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ' }];
    if (!m.length) return b.concat([{ t: 'p', x: CIZGI + CIZGI }]);
    return b.concat(m.map(function (x, i) {
      return { t: 'p', x: (i + 1) + '. ' + x.madde.replace(/[\s.,]+$/, '') + ': ' + T.gorusMetni(x.madde, c) };
    }));
  }

  function kararBlok(f, varsayilan) {
    var k = lines(f && f.kararlar);
    if (!k.length) k = dizi(varsayilan).map(deger).filter(Boolean);
    if (!k.length) k = [CIZGI];
    return [{ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ol', items: k }];
  }

  // The teacher's signature: name over subject title.
  function ogrImza(p, ders) {
    return imza([(al(p, 'ad') || CIZGI) + '\n' + ogrUnvan(ders == null ? al(p, 'brans') : ders)]);
  }

  T.NOKTA = NOKTA;
  T.CIZGI = CIZGI;
  T.deger = deger;
  T.al = al;
  T.yoksa = yoksa;
  T.lines = lines;
  T.metinler = metinler;
  T.sayi = sayi;
  T.veri = veri;
  T.kaynakAdi = kaynakAdi;
  T.ayni = ayni;
  T.icinde = icinde;
  T.okulAdi = okulAdi;
  T.ogrUnvan = ogrUnvan;
  T.etiket = etiket;
  T.maddeler = maddeler;
  T.gOver = gOver;
  T.bilgi = bilgi;
  T.meta = meta;
  T.uyeler = uyeler;
  T.imza = imza;
  T.ogrImza = ogrImza;
  T.mudurOnay = mudurOnay;
  T.tablo = tablo;
  T.gundemBlok = gundemBlok;
  T.gorusmeBlok = gorusmeBlok;
  T.kararBlok = kararBlok;
  return T;
})(typeof TALA !== 'undefined' && TALA ? TALA : {});
