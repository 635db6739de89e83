// Device-to-device backup screen: file export (share sheet or download), QR codes, file import,
// QR scanning with the rear camera, the preview with merge or replace, and the undo of the last
// import. The panel gets the section `ek20yedek`, the teacher's app the header button "⇄ Yedek".
(function (g) {
  'use strict';
  var d = g.document;
  if (!d || typeof EKY === 'undefined' || typeof TALA === 'undefined' || !TALA.el) return;
  var el = TALA.el;
  var PANEL = typeof g.NAV !== 'undefined' && typeof g.V !== 'undefined';
  var UYG = PANEL ? 'vemo' : 'tala';
  var BASLIK = 'Yedeği dışa aktar / içe al';

  function ls() { try { return g.localStorage || null; } catch (e) { return null; } }
  function tum() {
    var s = ls(), l = [];
    if (!s) return l;
    for (var i = 0; i < s.length; i++) { var k = s.key(i); if (k != null) l.push(k); }
    return l;
  }
  function oku(k) { var s = ls(); try { return s ? s.getItem(k) : null; } catch (e) { return null; } }
  function ikiHane(n) { return (n < 10 ? '0' : '') + n; }
  function yerelTarih(t) { return t.getFullYear() + '-' + ikiHane(t.getMonth() + 1) + '-' + ikiHane(t.getDate()); }
  function yenile() { setTimeout(function () { g.location.reload(); }, 600); }

  TALA.stilEkle('eky-stil',
    '.eky .bar{display:flex;flex-wrap:wrap;gap:8px;margin:12px 0}' +
    '.eky-dosya-et{display:inline-flex;align-items:center;gap:6px;cursor:pointer}' +
    '.eky-qr{display:flex;flex-wrap:wrap;gap:14px}.eky-qr figure{margin:0;text-align:center}' +
    '.eky-qr img{display:block;background:#fff}.eky video{max-width:100%;max-height:60vh}' +
    '.eky-on .err{color:#b91c1c;font-weight:600}');

  // Loads a library file of the app folder once, resolving to its global.
  var yuklenen = {};
  function yukle(dosya, ad) {
    if (g[ad]) return Promise.resolve(g[ad]);
    if (yuklenen[dosya]) return yuklenen[dosya];
    yuklenen[dosya] = new Promise(function (ok, red) {
      var s = el('script', { src: dosya });
      s.onload = function () { if (g[ad]) ok(g[ad]); else red(new Error(dosya + ' okunamadı.')); };
      s.onerror = function () { delete yuklenen[dosya]; red(new Error(dosya + ' yüklenemedi.')); };
      d.head.appendChild(s);
    });
    return yuklenen[dosya];
  }

  function ekran(w) {
    var kutu = el('div', { class: 'eky' });
    var qrAlan = el('div', { class: 'eky-qr' });
    var alan = el('div', { class: 'eky-on', 'aria-live': 'polite' });
    var tarama = null;

    function temizle() { TALA.bosalt(alan); }
    function mesaj(metin, hata) {
      temizle();
      alan.appendChild(el('p', { class: hata ? 'err' : 'msg', role: hata ? 'alert' : 'status', text: metin }));
    }

    function disaAktar() {
      var o = EKY.yedek(tum(), oku, UYG, new Date().toISOString(), false);
      var ad = (UYG === 'tala' ? 'kivra-yedek-' : 'dorak-yedek-') + yerelTarih(new Date()) + '.json';
      var blob = new Blob([JSON.stringify(o)], { type: 'application/json' });
      var indirildi = function () {
        if (typeof g.indir === 'function') g.indir(blob, ad, 'application/json');
        else {
          var u = URL.createObjectURL(blob), a = el('a', { href: u, download: ad, hidden: '' });
          d.body.appendChild(a); a.click(); a.parentNode.removeChild(a);
          setTimeout(function () { URL.revokeObjectURL(u); }, 60000);
        }
        mesaj('Yedek dosyası indirildi: ' + ad);
      };
      var n = g.navigator, dosya = null;
      try { dosya = new File([blob], ad, { type: 'application/json' }); } catch (e) { dosya = null; }
      if (dosya && n && typeof n.share === 'function' && typeof n.canShare === 'function' && n.canShare({ files: [dosya] })) {
        n.share({ files: [dosya], title: 'Perdix yedeği' }).then(function () { mesaj('Yedek paylaşıldı: ' + ad); }, indirildi);
      } else indirildi();
    }

    function qrGoster() {
      TALA.bosalt(qrAlan);
      var parcalar = EKY.qrParcalar(EKY.yedek(tum(), oku, UYG, new Date().toISOString(), true), UYG, Date.now());
      yukle('qr.js', 'qrcode').then(function (qrcode) {
        parcalar.forEach(function (p, i) {
          var q = qrcode(0, 'L');
          q.addData(p);
          q.make();
          // The library's own SVG text, shown as an image: it never becomes page markup.
          var svg = q.createSvgTag(3, 8);
          var img = el('img', { src: 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg), alt: 'QR ' + (i + 1) + ' / ' + parcalar.length });
          qrAlan.appendChild(el('figure', {}, [img, el('figcaption', { text: (i + 1) + ' / ' + parcalar.length })]));
        });
        mesaj(parcalar.length + ' QR kod hazır. Diğer cihazda «📷 QR tara» ile bunları sırayla okutun. ' +
          'Önbellekler (MEB verisi, mevzuat) QR kodlarına konmaz.');
      }, function (e) { mesaj('QR kodları çizilemedi: ' + e.message, true); });
    }

    function onizle(o, qr) {
      temizle();
      var m = EKY.dogrula(o, UYG);
      if (m) { mesaj(m, true); return; }
      alan.appendChild(el('p', { class: 'eky-ozet', text: EKY.onizleme(o) }));
      alan.appendChild(el('div', { class: 'bar' }, [
        el('button', { type: 'button', on: { click: function () { iceAl(o, 'birlestir', qr); } } }, 'Birleştir (mevcutlar korunur)'),
        el('button', { type: 'button', class: 'sec tehlike', on: { click: function () {
          if (g.confirm('Bu cihazdaki veriler yedekle değiştirilsin mi? (Önce otomatik yedek alınır.)')) iceAl(o, 'degistir', qr);
        } } }, 'Tümünü değiştir')
      ]));
    }

    // Writes a plan; the count of keys that could not be written or removed.
    function uygula(plan) {
      var s = ls(), hata = 0;
      plan.sil.forEach(function (k) { try { s.removeItem(k); } catch (e) { hata++; } });
      plan.yaz.forEach(function (p) { try { s.setItem(p[0], p[1]); } catch (e) { hata++; } });
      return hata;
    }
    function eksikMesaji(n) {
      return n + ' kayıt grubu yazılamadı (tarayıcı depolaması dolu olabilir). İşlem eksik kaldı; ' +
        'yer açıp yeniden deneyin ya da «↶ Son içe almayı geri al» ile önceki hâline dönün.';
    }

    function iceAl(o, mod, qr) {
      var m = EKY.dogrula(o, UYG);
      if (m) { mesaj(m, true); return; }
      var s = ls();
      try {
        s.setItem(EKY.snapAnahtar(UYG), JSON.stringify(EKY.yedek(tum(), oku, UYG, new Date().toISOString(), false)));
      } catch (e) {
        mesaj('Otomatik yedek alınamadı; içe alma yapılmadı.', true);
        return;
      }
      var hata = uygula(EKY.iceAlPlan(tum(), oku, o, UYG, mod, qr));
      if (hata) { mesaj(eksikMesaji(hata), true); return; }
      mesaj(mod === 'degistir' ? 'Değiştirildi. Yenileniyor…' : 'Birleştirildi. Yenileniyor…');
      yenile();
    }

    function geriAl() {
      var snap = null, k = EKY.snapAnahtar(UYG);
      try { snap = JSON.parse(oku(k)); } catch (e) { snap = null; }
      if (!snap || typeof snap !== 'object' || !snap.veri || typeof snap.veri !== 'object') {
        mesaj('Geri alınacak içe alma yok.');
      } else {
        var hata = uygula(EKY.geriAlPlan(tum(), snap, UYG));
        // The snapshot stays while the restore is incomplete, so it can be tried again.
        if (hata) { mesaj(eksikMesaji(hata), true); return; }
        try { ls().removeItem(k); } catch (e) { /* a leftover snapshot only allows another undo */ }
        mesaj('İçe alma geri alındı. Sayfa yenileniyor…');
      }
      yenile();
    }

    function dosyadan(e) {
      var f = e.target.files && e.target.files[0];
      e.target.value = '';
      if (!f) return;
      f.text().then(function (t) {
        var o;
        try { o = JSON.parse(t); } catch (x) { mesaj('Okunamadı: dosya geçerli bir JSON metni değil.', true); return; }
        onizle(o, false);
      }, function () { mesaj('Okunamadı: dosya açılamadı.', true); });
    }

    function durdurTarama() { if (tarama) tarama.dur = true; }

    function tara() {
      durdurTarama();
      yukle('jsqr.js', 'jsQR').then(function (jsQR) {
        var n = g.navigator;
        var ac = n && n.mediaDevices && typeof n.mediaDevices.getUserMedia === 'function'
          ? n.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false })
          : Promise.reject(new Error('bu tarayıcı kameraya erişemiyor'));
        return ac.then(function (akis) { basla(jsQR, akis); }, function (e) {
          mesaj('Kamera açılamadı: ' + (e && e.message ? e.message : String(e)) + ' (Dosyadan içe al kullanın.)', true);
        });
      }, function (e) { mesaj('QR okuyucu yüklenemedi: ' + e.message, true); });
    }

    function basla(jsQR, akis) {
      var t = { dur: false };
      tarama = t;
      var video = el('video', { playsinline: '', autoplay: '' });
      video.muted = true;
      video.srcObject = akis;
      var cv = el('canvas'), cx = cv.getContext('2d', { willReadFrequently: true });
      var okunan = [], gorulen = {};
      var kamera = el('div', { class: 'eky-kamera' }, [video, el('div', { class: 'bar' },
        el('button', { type: 'button', class: 'sec', on: { click: durdurTarama } }, 'Durdur'))]);
      temizle();
      alan.appendChild(kamera);
      var durum = el('p', { class: 'msg', role: 'status', text: 'QR kodlarını kameraya gösterin.' });
      alan.appendChild(durum);
      var p = video.play();
      if (p && p.catch) p.catch(function () { /* playback starts with the first frame */ });
      function kapat() {
        akis.getTracks().forEach(function (x) { x.stop(); });
        if (kamera.parentNode) kamera.parentNode.removeChild(kamera);
        if (tarama === t) tarama = null;
      }
      function kare() {
        if (t.dur || !kutu.isConnected) { kapat(); return; }
        if (video.readyState >= 2 && video.videoWidth) {
          cv.width = video.videoWidth;
          cv.height = video.videoHeight;
          cx.drawImage(video, 0, 0, cv.width, cv.height);
          var r = jsQR(cx.getImageData(0, 0, cv.width, cv.height).data, cv.width, cv.height, { inversionAttempts: 'dontInvert' });
          if (r && typeof r.data === 'string' && r.data.indexOf('PD1|') === 0 && !Object.prototype.hasOwnProperty.call(gorulen, r.data)) {
            gorulen[r.data] = 1;
            okunan.push(r.data);
            var s;
            try { s = EKY.qrBirlestir(okunan); } catch (e) { kapat(); mesaj('Okunamadı: QR kodlarındaki veri çözülemedi.', true); return; }
            if (s.tamam) {
              kapat();
              var o;
              try { o = JSON.parse(s.metin); } catch (e) { mesaj('Okunamadı: QR kodlarındaki veri çözülemedi.', true); return; }
              onizle(o, true);
              return;
            }
            durum.textContent = EKY.qrDurum(s);
          }
        }
        g.requestAnimationFrame(kare);
      }
      g.requestAnimationFrame(kare);
    }

    var dosya = el('input', { type: 'file', accept: '.json', class: 'eky-dosya', on: { change: dosyadan } });
    kutu.appendChild(el('h2', { text: BASLIK }));
    kutu.appendChild(el('p', { class: 'aciklama', text: 'Verileriniz hiçbir sunucu kullanılmadan, bir dosya ya da QR kodlarıyla başka bir cihaza ' +
      'veya tarayıcıya taşınır. Her içe almadan önce bu cihazdaki verilerin otomatik yedeği alınır; son içe almayı geri alabilirsiniz.' }));
    kutu.appendChild(el('div', { class: 'bar' }, [
      el('button', { type: 'button', on: { click: disaAktar } }, '⬇ Dosyaya aktar / paylaş'),
      el('button', { type: 'button', class: 'sec', on: { click: qrGoster } }, '▦ QR kod(lar) göster'),
      el('label', { class: 'eky-dosya-et' }, ['📂 Dosyadan içe al', dosya]),
      el('button', { type: 'button', class: 'sec', on: { click: tara } }, '📷 QR tara'),
      el('button', { type: 'button', class: 'sec', on: { click: geriAl } }, '↶ Son içe almayı geri al')
    ]));
    kutu.appendChild(qrAlan);
    kutu.appendChild(alan);
    w.appendChild(kutu);
  }

  if (PANEL) {
    if (!Object.prototype.hasOwnProperty.call(g.V, 'ek20yedek')) g.V.ek20yedek = ekran;
    var grup = g.NAV.filter(function (x) { return x && x.t === 'Eğitim-öğretim'; })[0];
    var var_ = g.NAV.some(function (x) { return x && Array.isArray(x.m) && x.m.some(function (m) { return m[0] === 'ek20yedek'; }); });
    if (grup && !var_) {
      // After "notgir", before the add-on sections that follow it.
      var sonra = ['ek20nobet', 'ek20sor', 'ek20ders', 'ek20ekd', 'ek20sef'], yer = grup.m.length;
      grup.m.forEach(function (m, j) {
        if (m[0] === 'notgir') yer = j + 1;
        else if (sonra.indexOf(m[0]) >= 0 && j < yer) yer = j;
      });
      grup.m.splice(yer, 0, ['ek20yedek', BASLIK]);
    }
    return;
  }

  // The teacher's app: a header button opening the screen in the work area.
  function dugme() {
    if (d.getElementById('ek20YdAc')) return;
    var nav = d.querySelector('header .ust-btn');
    if (!nav) return;
    nav.insertBefore(el('button', { type: 'button', id: 'ek20YdAc', class: 'sec', on: { click: function () {
      if ('cur' in g) g.cur = null;
      if (typeof g.land === 'function') g.land(false);
      var w = typeof g.isAlani === 'function' ? g.isAlani() : d.getElementById('work');
      if (!w) return;
      ekran(w);
      if (typeof g.ekranaGec === 'function') g.ekranaGec();
    } } }, '⇄ Yedek'), d.getElementById('bGizlilik'));
  }
  if (d.readyState === 'loading') d.addEventListener('DOMContentLoaded', dugme); else dugme();
})(typeof window !== 'undefined' ? window : this);
