// Document package (EV), the page part: set-up with the host page, stored state ("ev_" keys),
// recently used templates, the home card, "Tüm Evraklar", "Hatırlatıcılar" and the daily
// notification. The hint box is in ev-ipucu.js.
var EV = (function (EV) {
  'use strict';

  var cfg = { app: 'tala', P: function () { return {}; }, list: function () { return []; }, open: function () {}, go: function () {}, msg: function () {} };
  var TEKRAR_AD = [['', 'Tek sefer'], ['h', 'Her hafta'], ['a', 'Her ay']];

  // ---- storage: one JSON value per key; a value of the wrong shape counts as absent ----

  function depo() { try { return window.localStorage || null; } catch (e) { return null; } }
  function oku(k) {
    var d = depo();
    if (!d) return null;
    try { var s = d.getItem(k); return s == null ? null : JSON.parse(s); } catch (e) { return null; }
  }
  function yaz(k, v) {
    var d = depo();
    try {
      if (!d) throw new Error('depo yok');
      d.setItem(k, JSON.stringify(v));
      return true;
    } catch (e) {
      mesaj('Kaydedilemedi: tarayıcı depolaması yazılamadı.', true);
      return false;
    }
  }
  function obje(v) { return v && typeof v === 'object' && !Array.isArray(v) ? v : null; }
  function mesaj(t, hata) { try { cfg.msg(t, hata); } catch (e) { /* the page has no status line */ } }

  function bugun() { return EV.bugunIso(); }
  function liste() { try { var l = cfg.list(); return Array.isArray(l) ? l.filter(function (t) { return t && t.id; }) : []; } catch (e) { return []; } }
  function sablon(id) { return liste().filter(function (t) { return t.id === id; })[0] || null; }

  function el(tag, attrs, kids) { return TALA.el(tag, attrs, kids); }
  function bosalt(e) { TALA.bosalt(e); }
  function dugme(metin, f, cls) { return el('button', { type: 'button', class: cls || 'sec', on: { click: f } }, metin); }

  // ---- recently used, last lesson and class ----

  function sonlar() {
    var v = oku('ev_son');
    return Array.isArray(v) ? v.filter(function (x) { return typeof x === 'string' && x; }) : [];
  }
  function used(id) {
    if (typeof id !== 'string' || !id) return;
    var l = sonlar().filter(function (x) { return x !== id; });
    l.unshift(id);
    yaz('ev_son', l.slice(0, 8));
  }
  function sonDegerler() {
    var v = obje(oku('ev_last')) || {};
    return { ders: typeof v.ders === 'string' ? v.ders : '', sinif: typeof v.sinif === 'string' ? v.sinif : '' };
  }
  function hatirla(f) {
    f = obje(f) || {};
    var s = sonDegerler(), yeni = false;
    ['ders', 'sinif'].forEach(function (k) {
      var v = typeof f[k] === 'string' ? f[k].trim() : '';
      if (v && v !== s[k]) { s[k] = v; yeni = true; }
    });
    if (yeni) yaz('ev_last', s);
  }

  // ---- reminders ----

  function hatAnahtar() { return 'ev_hat_' + cfg.app; }
  function hatirlaticilar() {
    var l = EV.hatOnar(oku(hatAnahtar()));
    if (!l) { l = EV.tohumla(); yaz(hatAnahtar(), l); }
    return l;
  }
  function yaklasan(n) { return EV.yaklasanDe(hatirlaticilar(), n, bugun()); }

  function gunMetni(g) { return g < 0 ? -g + ' gün geçti' : g === 0 ? 'bugün' : g + ' gün'; }

  // ---- notifications ----

  function izin() { return typeof Notification === 'function' ? Notification.permission : 'yok'; }

  // Today's key is written and every older day's key is removed, so the store keeps one.
  function bildirildi(gun) {
    var d = depo();
    if (!d) return;
    var eski = [];
    for (var i = 0; i < d.length; i++) {
      var k = d.key(i);
      if (k && k.indexOf('ev_bildi_') === 0 && k !== 'ev_bildi_' + gun) eski.push(k);
    }
    eski.forEach(function (k) { try { d.removeItem(k); } catch (e) { /* nothing to keep */ } });
    yaz('ev_bildi_' + gun, '1');
  }

  // One notification a day for the jobs of the coming 7 days; returns what happened.
  function bildir() {
    if (izin() !== 'granted') return 'izin';
    var gun = bugun();
    if (String(oku('ev_bildi_' + gun)) === '1') return 'gosterildi';
    var l = yaklasan(7);
    if (!l.length) return 'bos';
    try {
      new Notification('Bu hafta ' + l.length + ' iş var', {
        body: l.slice(0, 3).map(function (x) { return TALA.trDate(x.d) + ' ' + x.h.ad; }).join('\n'),
        tag: 'ev-' + gun
      });
    } catch (e) {
      return 'hata';
    }
    bildirildi(gun);
    return 'tamam';
  }

  // ---- home card ----

  function hazirla(h) {
    var t = EV.sablonBul(h, liste());
    return t ? dugme('Hazırla', function () { cfg.open(t.id); }, 'kucuk') : null;
  }

  function satir(x) {
    var cls = 'ev-satir' + (x.gun < 0 ? ' gec' : x.gun <= 2 ? ' yakin' : '');
    return el('li', { class: cls }, [
      el('span', { class: 'ev-tarih', text: TALA.trDate(x.d) + ' (' + gunMetni(x.gun) + ')' }), ' ',
      el('span', { class: 'ev-ad', text: x.h.ad }), ' ', hazirla(x.h)
    ]);
  }

  function home(box) {
    bosalt(box);
    box.appendChild(el('h3', { text: 'Bu hafta yapmanız gerekenler' }));
    var l = yaklasan(7);
    if (!l.length) {
      box.appendChild(el('p', { class: 'not', text: 'Önümüzdeki 7 günde hazırlanacak evrak yok. Yaklaşan evraklar:' }));
      l = yaklasan(45).filter(function (x) { return x.gun >= 0; }).slice(0, 3);
    }
    if (l.length) box.appendChild(el('ul', { class: 'ev-liste' }, l.map(satir)));
    var s = EV.sinavDonemi(bugun());
    if (s) box.appendChild(el('p', { class: 'ev-sinav', text: 'Sıradaki sınav dönemi: ' + TALA.trDate(s[0]) + ' – ' + s[1] }));
    var bar = el('div', { class: 'bar' }, [
      dugme('Bu ay gerekenler', function () { cfg.go('tum', { ay: EV.buAy(bugun()) }); }),
      dugme('Tüm Evraklar', function () { cfg.go('tum', {}); }),
      dugme('Hatırlatıcılar', function () { cfg.go('hatir', {}); })
    ]);
    if (izin() === 'default') {
      bar.appendChild(dugme('Bildirimlere izin ver', function () {
        var b = this;
        Promise.resolve(Notification.requestPermission()).then(function (p) {
          if (p === 'granted') { bildir(); b.parentNode && b.parentNode.removeChild(b); mesaj('Bildirimler açıldı.'); }
          else mesaj('Bildirim izni verilmedi.', true);
        }, function () { mesaj('Bildirim izni istenemedi.', true); });
      }));
    }
    box.appendChild(bar);
    var son = sonlar().map(sablon).filter(Boolean);
    if (son.length) {
      box.appendChild(el('div', { class: 'bar ev-son' }, [el('span', { text: 'Son kullanılanlar: ' })].concat(son.map(function (t) {
        return dugme(t.baslik, function () { cfg.open(t.id); }, 'sec kucuk');
      }))));
    }
  }

  // ---- all documents ----

  function tum(box, o) {
    o = obje(o) || {};
    var mod = oku('ev_tummod');
    mod = mod === 'ay' ? 'ay' : 'kat';
    var ay = typeof o.ay === 'number' && o.ay >= 1 && o.ay <= 12 ? o.ay : null;
    if (ay) mod = 'buay';
    var q = typeof o.q === 'string' ? o.q : '';
    bosalt(box);
    var hepsi = liste();
    box.appendChild(el('h2', { text: 'Tüm Evraklar (' + hepsi.length + ')' }));
    var ara = el('input', { type: 'search', class: 'ev-ara', placeholder: 'Evrak ara (ör. zümre, gezi, BEP, nöbet)', 'aria-label': 'Evrak ara', value: q });
    var modlar = el('div', { class: 'bar ev-modlar' });
    var gruplar = el('div', { class: 'ev-gruplar' });
    box.appendChild(ara);
    box.appendChild(modlar);
    box.appendChild(gruplar);
    ara.addEventListener('input', function () { q = ara.value; ciz(); });

    function modSec(m) {
      if (m !== 'buay') { yaz('ev_tummod', m); ay = null; } else ay = EV.buAy(bugun());
      mod = m;
      ciz();
    }
    function ciz() {
      bosalt(modlar);
      [['kat', 'Kategoriye göre'], ['ay', 'Aya göre (Eylül–Haziran)'], ['buay', 'Bu ay gerekenler']].forEach(function (m) {
        modlar.appendChild(el('button', { type: 'button', class: mod === m[0] ? 'on' : 'sec', 'aria-pressed': String(mod === m[0]), 'data-mod': m[0], on: { click: function () { modSec(m[0]); } } }, m[1]));
      });
      bosalt(gruplar);
      var aranan = TALA.kucuk(q.trim());
      var l = hepsi.filter(function (t) { return !aranan || TALA.kucuk(t.baslik + ' ' + t.kat).indexOf(aranan) >= 0; });
      var g = [];
      if (mod === 'kat') {
        l.forEach(function (t) {
          var x = g.filter(function (y) { return y.ad === t.kat; })[0];
          if (!x) g.push(x = { ad: String(t.kat || ''), l: [] });
          x.l.push(t);
        });
      } else if (mod === 'ay') {
        EV.OKUL_AYLARI.forEach(function (a) {
          g.push({ ad: EV.ayAdi(a), l: l.filter(function (t) { return EV.aylar(t).indexOf(a) >= 0; }) });
        });
        g.push({ ad: 'Her zaman / gerektiğinde', l: l.filter(function (t) { return !EV.aylar(t).length; }) });
      } else {
        g.push({ ad: EV.ayAdi(ay) + ' ayında gerekenler', l: l.filter(function (t) { return EV.aylar(t).indexOf(ay) >= 0; }) });
      }
      g = g.filter(function (x) { return x.l.length; });
      if (!g.length) { gruplar.appendChild(el('p', { class: 'not', text: 'Sonuç yok.' })); return; }
      var acikKayit = obje(oku('ev_open')) || {};
      g.forEach(function (x) {
        var acik = !!aranan || mod === 'buay' || acikKayit[x.ad] === true;
        var kutu = el('div', { class: 'ev-grup', 'data-grup': x.ad });
        kutu.appendChild(el('button', {
          type: 'button', class: 'sec ev-grup-bas', 'aria-expanded': String(acik), on: {
            click: function () {
              var k = obje(oku('ev_open')) || {};
              k[x.ad] = !acik;
              yaz('ev_open', k);
              ciz();
            }
          }
        }, x.ad + ' (' + x.l.length + ') ' + (acik ? '−' : '+')));
        if (acik) {
          kutu.appendChild(el('ul', { class: 'ev-liste' }, x.l.map(function (t) {
            return el('li', { 'data-id': t.id }, [
              el('span', { text: t.baslik + (mod === 'kat' ? '' : ' — ' + t.kat) }), ' ',
              dugme('Hazırla', function () { cfg.open(t.id); }, 'kucuk')
            ]);
          })));
        }
        gruplar.appendChild(kutu);
      });
    }
    ciz();
  }

  // ---- reminders screen ----

  function hatUI(box) {
    var l = hatirlaticilar();
    function kaydet() { return yaz(hatAnahtar(), l); }
    function ciz() {
      bosalt(box);
      box.appendChild(el('h2', { text: 'Hatırlatıcılar' }));
      box.appendChild(el('p', { class: 'not', text: 'Liste Millî Eğitim Bakanlığının çalışma takvimi ve sınav takviminden hazırlanmıştır; yalnızca bu cihazda saklanır. Tarihleri okulunuza göre düzenleyebilirsiniz.' }));
      var sirali = l.slice().sort(function (a, b) { return a.t < b.t ? -1 : a.t > b.t ? 1 : 0; });
      var tablo = el('div', { class: 'ev-hatlar' });
      sirali.forEach(function (h) {
        var on = el('input', { type: 'checkbox', 'aria-label': 'Etkin', checked: h.on ? '' : null });
        on.addEventListener('change', function () { h.on = on.checked; kaydet(); });
        var t = el('input', { type: 'date', 'aria-label': 'Tarih', value: EV.gunSayisi(h.t) != null ? h.t : '' });
        t.addEventListener('change', function () { h.t = t.value; kaydet(); ciz(); });
        var tek = el('select', { 'aria-label': 'Tekrar' }, TEKRAR_AD.map(function (o) {
          return el('option', { value: o[0], selected: o[0] === h.tek ? '' : null }, o[1]);
        }));
        tek.addEventListener('change', function () { h.tek = tek.value; kaydet(); });
        var ad = el('input', { type: 'text', 'aria-label': 'Hatırlatma', value: h.ad });
        ad.addEventListener('input', function () { h.ad = ad.value; kaydet(); });
        var sil = el('button', { type: 'button', class: 'sec kucuk', title: 'Sil', 'aria-label': 'Hatırlatmayı sil' }, '−');
        var sure = null;
        // A second press within a few seconds deletes.
        sil.addEventListener('click', function () {
          if (!sure) {
            sil.textContent = 'Silinsin mi?';
            sure = setTimeout(function () { sure = null; sil.textContent = '−'; }, 3000);
            return;
          }
          clearTimeout(sure);
          l.splice(l.indexOf(h), 1);
          kaydet();
          ciz();
        });
        tablo.appendChild(el('div', { class: 'ev-hat liste-satir', 'data-id': h.id }, [on, t, tek, ad, hazirla(h), sil]));
      });
      box.appendChild(tablo);
      box.appendChild(el('div', { class: 'bar' }, [
        dugme('+ Hatırlatma ekle', function () {
          l.push({ id: 'u' + Date.now(), t: bugun(), ad: 'Yeni hatırlatma', tip: 'plan', on: true, tek: '' });
          kaydet();
          ciz();
        }),
        dugme('Bildirimleri yenile', function () {
          var s = bildir();
          mesaj(s === 'tamam' ? 'Bildirim gösterildi.' : s === 'gosterildi' ? 'Bugünün bildirimi zaten gösterildi.'
            : s === 'bos' ? 'Önümüzdeki 7 günde hatırlatılacak iş yok.' : s === 'izin' ? 'Bildirim izni verilmedi; tarayıcı ayarlarından izin verebilirsiniz.'
              : 'Bildirim gösterilemedi.', s !== 'tamam' && s !== 'gosterildi' && s !== 'bos');
        })
      ]));
    }
    ciz();
  }

  // ---- set-up ----

  var STIL = [
    '.ev-kart{border:1px solid #d6c8bd;border-radius:12px;padding:10px 14px;margin:10px 0}',
    '.ev-kart h3{margin:0 0 6px}',
    '.ev-liste{margin:4px 0 8px;padding-left:20px}',
    '.ev-liste li{margin:0 0 4px}',
    '.ev-satir.gec .ev-tarih{color:#b91c1c;font-weight:600}',
    '.ev-satir.yakin .ev-tarih{color:#b45309;font-weight:600}',
    '.ev-grup-bas{display:block;margin:6px 0}',
    '.ev-hat{flex-wrap:wrap;align-items:center}',
    '.ev-hat input[type=text]{flex:1;min-width:12em}',
    '.ev-ipucu{border-left:4px solid #0f766e;background:#f3faf8;padding:8px 12px;margin:8px 0;font-size:14px}',
    '.ev-ipucu p{margin:4px 0}',
    '.ev-uyari{color:#92400e}'
  ].join('\n');

  function init(c) {
    if (typeof document !== 'undefined' && document.head) TALA.stilEkle('ev-stil', STIL);
    c = obje(c) || {};
    Object.keys(cfg).forEach(function (k) { if (typeof c[k] === typeof cfg[k]) cfg[k] = c[k]; });
    var T = c.TALA || (typeof TALA !== 'undefined' ? TALA : null);
    if (T && typeof T.evpKaydet === 'function') T.evpKaydet(cfg.app);
    if (T && typeof T.defaults === 'function' && !T.defaults.__ev) {
      // Data-driven templates take the last lesson and class typed, else the profile's.
      var asil = T.defaults;
      T.defaults = function (t) {
        var f = asil.apply(T, arguments);
        return t && t.def && typeof T.defDoldur === 'function' ? T.defDoldur(t, f, sonDegerler(), cfg.P() || {}) : f;
      };
      T.defaults.__ev = true;
    }
    setTimeout(function () { try { bildir(); } catch (e) { if (window.console) console.error(e); } }, 1500);
  }

  EV.init = init;
  EV.home = home;
  EV.tum = tum;
  EV.hatUI = hatUI;
  EV.used = used;
  EV.yaklasan = yaklasan;
  EV.bildir = bildir;
  EV.hatirla = hatirla;
  EV.cfg = function () { return cfg; };
  EV.build = function (r) { return typeof TALA !== 'undefined' && TALA.evpSablon ? TALA.evpSablon(r) : null; };
  Object.defineProperty(EV, 'defs', {
    enumerable: true,
    get: function () {
      var s = typeof EVP !== 'undefined' && EVP && Array.isArray(EVP.sablonlar) ? EVP.sablonlar : [];
      return s.filter(function (r) { return r && r.app === cfg.app; });
    }
  });
  return EV;
})(typeof EV !== 'undefined' && EV ? EV : {});
