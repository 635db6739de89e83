// Client of the maker's optional online services: suggestions, yearly data, accounts.
// Every answer is outside input: callers get plain text values and only the fields they asked for.
var SERVIS = (function (g) {
  'use strict';

  var SURE_MS = 60000; // a suggestion may take half a minute; a hung service must not freeze a button
  var ayar = { oneri: '', veri: '' };

  function hata(metin, ek) {
    var e = new Error(metin);
    if (ek) Object.keys(ek).forEach(function (k) { e[k] = ek[k]; });
    return e;
  }

  // A login carries a password, so only https is accepted; 127.0.0.1 stays open for local test services.
  function adresSorunu(u) {
    if (u === '') return '';
    var x;
    try { x = new URL(u); } catch (e) { return 'Geçersiz hizmet adresi: ' + u; }
    if (x.username || x.password) return 'Hizmet adresi kullanıcı adı ya da şifre içeremez.';
    if (x.protocol === 'https:') return '';
    if (x.protocol === 'http:' && x.hostname === '127.0.0.1') return '';
    return 'Hizmet adresi https:// ile başlamalı: ' + u;
  }

  function ayarla(yeni) {
    yeni = yeni || {};
    var aday = { oneri: ayar.oneri, veri: ayar.veri };
    ['oneri', 'veri'].forEach(function (k) {
      if (yeni[k] === undefined) return;
      var u = String(yeni[k] || '').trim().replace(/\/+$/, '');
      var s = adresSorunu(u);
      if (s) throw hata(s);
      aday[k] = u;
    });
    ayar = aday;
    return oku();
  }

  function oku() { return { oneri: ayar.oneri, veri: ayar.veri }; }

  function cevrimici() {
    var n = g.navigator;
    return !(n && n.onLine === false);
  }

  // Paths are relative to the page when the page itself comes from the service's host.
  function adres(tur, yol) {
    var b = ayar[tur];
    if (!b) throw hata('Çevrimiçi hizmet adresi tanımlı değil.', { ayarsiz: true });
    try {
      if (g.location && g.location.origin && g.location.origin === new URL(b).origin) return yol;
    } catch (e) { /* the base was checked when it was set */ }
    return b + yol;
  }

  function zamanli(url, sec) {
    if (typeof g.fetch !== 'function') return Promise.reject(hata('Bağlantı kurulamadı.'));
    var iptal = typeof g.AbortController === 'function' ? new g.AbortController() : null;
    var sayac = iptal ? setTimeout(function () { iptal.abort(); }, SURE_MS) : null;
    if (iptal) sec.signal = iptal.signal;
    return g.fetch(url, sec).then(function (y) {
      return y.text().then(function (t) { if (sayac) clearTimeout(sayac); return { y: y, t: t }; });
    }, function () {
      if (sayac) clearTimeout(sayac);
      throw hata(iptal && iptal.signal.aborted ? 'Hizmet yanıt vermedi.' : 'Bağlantı kurulamadı.', { ag: true });
    });
  }

  function kisa(s) { s = String(s); return s.length > 300 ? s.slice(0, 300) + '…' : s; }

  // POST of JSON. A non-success status fails with the answer's own text (field `hataAlani`),
  // else with `onek` + status; an answer that is not JSON fails as unreadable.
  function gonder(tur, yol, govde, sec) {
    sec = sec || {};
    if (!cevrimici()) return Promise.reject(hata('İnternet bağlantısı yok.', { cevrimdisi: true }));
    var url;
    try { url = adres(tur, yol); } catch (e) { return Promise.reject(e); }
    var bas = { 'Content-Type': 'application/json' };
    if (sec.token) bas.Authorization = 'Bearer ' + sec.token;
    return zamanli(url, {
      method: 'POST', headers: bas, body: JSON.stringify(govde || {}),
      cache: 'no-store', credentials: 'omit', referrerPolicy: 'no-referrer'
    }).then(function (r) {
      var j, okumaHatasi = null;
      try { j = JSON.parse(r.t); } catch (e) { okumaHatasi = e; }
      if (!r.y.ok) {
        var alan = sec.hataAlani || 'message';
        var m = j && typeof j === 'object' && typeof j[alan] === 'string' && j[alan].trim() ? j[alan] : '';
        throw hata(m ? kisa(m) : (sec.onek || 'hata ') + r.y.status, { durum: r.y.status, hizmetten: !!m });
      }
      // The reader's own text is in the browser's language; the page shows a Turkish one and keeps that aside.
      if (okumaHatasi) throw hata('Hizmetin yanıtı okunamadı.', { durum: r.y.status, okuma: kisa(okumaHatasi.message) });
      if (!j || typeof j !== 'object' || Array.isArray(j)) throw hata('Hizmetin yanıtı okunamadı.', { durum: r.y.status });
      return j;
    });
  }

  // GET of a data file, past the browser cache.
  function veriAl(yol) {
    if (!cevrimici()) return Promise.reject(hata('İnternet bağlantısı yok.', { cevrimdisi: true }));
    var url;
    try { url = adres('veri', yol); } catch (e) { return Promise.reject(e); }
    return zamanli(url, { method: 'GET', cache: 'no-store', credentials: 'omit', referrerPolicy: 'no-referrer' }).then(function (r) {
      if (!r.y.ok) throw hata('hata ' + r.y.status, { durum: r.y.status });
      var j = JSON.parse(r.t);
      if (!j || typeof j !== 'object' || Array.isArray(j)) throw hata('Hizmetin yanıtı okunamadı.');
      return j;
    });
  }

  // ---- plain values out of an answer ----

  function metin(v, sinir) {
    if (typeof v === 'string') return v.length > sinir ? v.slice(0, sinir) : v;
    if (typeof v === 'number' && isFinite(v)) return String(v);
    return '';
  }
  function metinler(v, sinir, adet) {
    if (!Array.isArray(v)) return [];
    return v.slice(0, adet || 200).map(function (x) { return metin(x, sinir); });
  }
  function sahip(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
  function kayitMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }

  // POST /api/evrak/oner: `degerler` filtered to the fields that were asked for and are still empty.
  function evrakOner(istek) {
    istek = istek || {};
    var alanlar = Array.isArray(istek.alanlar) ? istek.alanlar : [];
    return gonder('oneri', '/api/evrak/oner', {
      baslik: istek.baslik || '', kat: istek.kat || '',
      alanlar: alanlar.map(function (a) { return { k: a.k, l: a.l, type: a.type || '', dolu: !!a.dolu }; }),
      baglam: istek.baglam || {}
    }).then(function (j) {
      var d = kayitMi(j.degerler) ? j.degerler : {};
      var sonuc = {};
      alanlar.forEach(function (a) {
        if (a.dolu || typeof a.k !== 'string' || !sahip(d, a.k)) return;
        var v = d[a.k];
        if (Array.isArray(v)) sonuc[a.k] = metinler(v, 2000);
        else if (typeof v === 'string') sonuc[a.k] = metin(v, 20000);
      });
      return { degerler: sonuc };
    });
  }

  // POST /api/sinav/oner: at most as many questions as asked, each {metin, sec, dogru, cevap}.
  function sinavOner(istek) {
    istek = istek || {};
    var sorular = Array.isArray(istek.sorular) ? istek.sorular : [];
    return gonder('oneri', '/api/sinav/oner', {
      ders: istek.ders || '', sinif: istek.sinif || '',
      sorular: sorular.map(function (s) { return { tip: s.tip, secenek: s.secenek, kazanim: s.kazanim || '', unite: s.unite || '' }; })
    }).then(function (j) {
      var gelen = Array.isArray(j.sorular) ? j.sorular.slice(0, sorular.length) : [];
      return {
        sorular: gelen.map(function (s) {
          s = kayitMi(s) ? s : {};
          var dogru = metin(s.dogru, 5).trim().toUpperCase().charAt(0);
          return {
            metin: metin(s.metin, 5000), sec: metinler(s.sec, 1000, 5),
            dogru: /^[A-E]$/.test(dogru) ? dogru : '', cevap: metin(s.cevap, 5000)
          };
        })
      };
    });
  }

  // POST /api/sinav/performans: the task texts and criteria, nothing else.
  function sinavPerformans(istek) {
    istek = istek || {};
    return gonder('oneri', '/api/sinav/performans', {
      ders: istek.ders || '', sinif: istek.sinif || '', kazanimlar: istek.kazanimlar || []
    }).then(function (j) {
      var s = {};
      ['baslik', 'amac', 'sure', 'malzeme'].forEach(function (k) { if (sahip(j, k)) s[k] = metin(j[k], 5000); });
      if (sahip(j, 'yonerge')) s.yonerge = Array.isArray(j.yonerge) ? metinler(j.yonerge, 2000) : metin(j.yonerge, 10000);
      if (Array.isArray(j.olcutler)) {
        s.olcutler = j.olcutler.slice(0, 20).map(function (o) {
          if (!kayitMi(o)) return metin(o, 1000);
          var r = {};
          ['olcut', 'kazanim_no', 'no', 'd4', 'd3', 'd2', 'd1'].forEach(function (k) { if (sahip(o, k)) r[k] = metin(o[k], 2000); });
          return r;
        });
      }
      return s;
    });
  }

  // Plain copy of nested answer data: strings, numbers and booleans in arrays and records;
  // keys that could reach an object's prototype are dropped.
  function sade(v, derinlik) {
    if (typeof v === 'string') return metin(v, 20000);
    if (typeof v === 'number') return isFinite(v) ? v : 0;
    if (typeof v === 'boolean') return v;
    if (derinlik > 4 || v === null || typeof v !== 'object') return '';
    if (Array.isArray(v)) return v.slice(0, 500).map(function (x) { return sade(x, derinlik + 1); });
    var r = {};
    Object.keys(v).forEach(function (k) {
      if (k === '__proto__' || k === 'constructor' || k === 'prototype') return;
      r[k] = sade(v[k], derinlik + 1);
    });
    return r;
  }

  var BELGE_TURLERI = ['sinav', 'yillik_plan', 'tutanak', 'resmi_yazi', 'rubrik', 'veli_toplantisi', 'diger'];
  var BELGE_ALANLARI = ['baslik', 'bolumler', 'tablo', 'konu', 'muhatap', 'ilgi', 'paragraflar', 'ek', 'dagitim',
    'sorular', 'secenek', 'ders', 'sinif'];

  // POST /api/belge/benzer with the masked text (at most 14,000 characters) and at most 30 opened marks.
  function belgeBenzer(istek) {
    istek = istek || {};
    return gonder('oneri', '/api/belge/benzer', {
      metin: String(istek.metin || '').slice(0, 14000),
      acik: (Array.isArray(istek.acik) ? istek.acik : []).slice(0, 30).map(String)
    }).then(function (j) {
      var s = { tur: BELGE_TURLERI.indexOf(j.tur) >= 0 ? j.tur : 'diger' };
      BELGE_ALANLARI.forEach(function (k) { if (sahip(j, k)) s[k] = sade(j[k], 0); });
      return s;
    });
  }

  function mebGuncel() { return veriAl('/data/meb-guncel.json'); }
  function mevzuat() { return veriAl('/data/mevzuat.json'); }

  // ---- accounts ----

  function hesapGonder(yol, govde, token) {
    return gonder('veri', yol, govde, { token: token, hataAlani: 'error', onek: 'HTTP ' });
  }

  function oturumAc(yol, eposta, sifre) {
    return hesapGonder(yol, { email: eposta, password: sifre }).then(function (j) {
      if (typeof j.token !== 'string' || !j.token) throw hata('Hizmetin yanıtı okunamadı.');
      return { email: metin(j.email, 320), token: j.token };
    });
  }
  function kayit(eposta, sifre) { return oturumAc('/api/register', eposta, sifre); }
  function giris(eposta, sifre) { return oturumAc('/api/login', eposta, sifre); }

  // POST /api/sync: received changes keep only {k, v, t} of the right types.
  function esitle(token, istek) {
    istek = istek || {};
    return hesapGonder('/api/sync', { app: istek.app, since: istek.since || 0, changes: istek.changes || [] }, token).then(function (j) {
      var degisim = (Array.isArray(j.changes) ? j.changes : []).filter(function (c) {
        return kayitMi(c) && typeof c.k === 'string' && c.k !== '' &&
          (c.v === null || typeof c.v === 'string') && typeof c.t === 'number' && isFinite(c.t);
      }).map(function (c) { return { k: c.k, v: c.v, t: c.t }; });
      var simdi = Number(j.now);
      return { changes: degisim, now: isFinite(simdi) ? simdi : 0 };
    });
  }

  // Sign-out: the outcome does not matter, the local account goes either way.
  function cikis(token) {
    return hesapGonder('/api/logout', {}, token).then(function () { return true; }, function () { return false; });
  }
  function hesapSil(token) { return hesapGonder('/api/delete-account', {}, token).then(function () { return true; }); }

  if (g.SERVIS_AYAR) {
    try { ayarla(g.SERVIS_AYAR); } catch (e) { if (g.console) g.console.warn(e.message); }
  }

  return {
    ayarla: ayarla, ayar: oku, cevrimici: cevrimici, adres: adres,
    gonder: gonder, veriAl: veriAl,
    evrakOner: evrakOner, sinavOner: sinavOner, sinavPerformans: sinavPerformans, belgeBenzer: belgeBenzer,
    mebGuncel: mebGuncel, mevzuat: mevzuat,
    kayit: kayit, giris: giris, esitle: esitle, cikis: cikis, hesapSil: hesapSil
  };
})(typeof window !== 'undefined' ? window : this);
