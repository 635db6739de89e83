// Duty roster page (`NBUI`): the page object, its stored state, tabs, message areas and the
// drawing and file helpers the tab scripts share. Later scripts register their tabs in
// `NBUI.cizer`. Every text from the data reaches the page as a text node (SY.el), never as markup.
var NBUI = (function () {
  'use strict';

  var SEKMELER = [['ogretmen', '1 Öğretmenler'], ['yer', '2 Nöbet yerleri'], ['ayar', '3 Ayarlar ve Kurallar'],
    ['cizelge', '4 Çizelge'], ['kontrol', '5 Kontrol'], ['evrak', '6 Evrak'], ['veri', 'Veri / KVKK']];
  var MESAJ_SURE = { basari: 7000, uyari: 10000, hata: 15000 };

  var S = NBV.bosDurum();
  var yazmaHatasi = false;
  var mesajlar = {};
  var cizer = {};
  var cizZamani = null;

  function depo() {
    try { return typeof localStorage !== 'undefined' ? localStorage : null; } catch (e) { return null; }
  }

  function yukle() {
    var ham = null;
    try { var d = depo(); ham = d ? d.getItem(NBV.KEY) : null; } catch (e) { ham = null; }
    S = NBV.yukle(ham);
  }

  // Writes the whole state; a failing write is reported once until a write succeeds again.
  function kaydet() {
    try {
      var d = depo();
      if (!d) throw new Error('depo yok');
      d.setItem(NBV.KEY, JSON.stringify(S));
      yazmaHatasi = false;
      return true;
    } catch (e) {
      if (!yazmaHatasi) {
        yazmaHatasi = true;
        durum('Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.', 'hata');
      }
      return false;
    }
  }

  var el = SY.el;

  // An input stored on change; `degisti(value, input)` returns false to refuse (the input then
  // shows the stored value again).
  function girdi(tur, deger, degisti, oz) {
    var o = { type: tur, 'data-odak': oz && oz.odak };
    Object.keys(oz || {}).forEach(function (k) { if (k !== 'odak') o[k] = oz[k]; });
    var g = el('input', o);
    if (tur === 'checkbox') g.checked = !!deger;
    else g.value = deger === undefined || deger === null ? '' : String(deger);
    g.addEventListener('change', function () {
      var v = tur === 'checkbox' ? g.checked : g.value;
      if (degisti(v, g) === false) { if (tur === 'checkbox') g.checked = !!deger; else g.value = deger === undefined || deger === null ? '' : String(deger); return; }
      deger = v;
    });
    return g;
  }

  function mesaj(alan, metin, tur) {
    var m = { metin: metin, tur: tur || 'basari' };
    mesajlar[alan] = m;
    mesajGoster(alan);
    setTimeout(function () {
      if (mesajlar[alan] === m) { delete mesajlar[alan]; mesajGoster(alan); }
    }, MESAJ_SURE[m.tur] || 8000);
  }
  function mesajKutusu(alan) {
    var k = el('div', { class: 'mesaj', 'data-alan': alan, role: 'status', 'aria-live': 'polite' });
    doldur(k, mesajlar[alan]);
    return k;
  }
  function doldur(k, m) {
    k.textContent = m ? m.metin : '';
    k.className = 'mesaj' + (m ? ' ' + m.tur : '');
  }
  function mesajGoster(alan) {
    if (typeof document === 'undefined') return;
    var l = document.querySelectorAll('.mesaj[data-alan="' + alan + '"]');
    for (var i = 0; i < l.length; i++) doldur(l[i], mesajlar[alan]);
  }
  function durum(metin, tur) { mesaj('durum', metin, tur); }

  function sekmeSec(id) {
    if (NBV.SEKMELER.indexOf(id) < 0) return;
    S.tab = id;
    kaydet();
    ciz();
  }

  function ciz() {
    if (typeof document === 'undefined') return;
    if (cizZamani) { clearTimeout(cizZamani); cizZamani = null; }
    var odak = document.activeElement && document.activeElement.getAttribute ? document.activeElement.getAttribute('data-odak') : null;
    var nav = document.getElementById('sekmeler');
    nav.textContent = '';
    SEKMELER.forEach(function (s) {
      nav.appendChild(el('button', {
        type: 'button', role: 'tab', class: 'sekme' + (S.tab === s[0] ? ' acik' : ''), 'aria-selected': S.tab === s[0] ? 'true' : 'false',
        'data-sekme': s[0], onclick: function () { sekmeSec(s[0]); },
      }, s[1]));
    });
    var kutu = document.getElementById('icerik');
    var kaydirma = window.scrollY;
    kutu.textContent = '';
    if (cizer[S.tab]) cizer[S.tab](kutu);
    if (odak) {
      var yeni = kutu.querySelector('[data-odak="' + String(odak).replace(/["\\]/g, '\\$&') + '"]');
      if (yeni) yeni.focus();
    }
    window.scrollTo(window.scrollX, kaydirma);
  }

  // Redraw after the current event: focus has moved on to where the user went.
  function cizSonra() {
    if (cizZamani) return;
    cizZamani = setTimeout(function () { cizZamani = null; ciz(); }, 0);
  }

  // Stores the state and redraws after the event.
  function degisti() { kaydet(); cizSonra(); }

  function baslik(kutu, metin, yardim) {
    kutu.appendChild(el('h2', null, metin));
    if (yardim) kutu.appendChild(el('p', { class: 'yardim' }, yardim));
  }

  function rakam(etiket, deger, sinif) {
    return el('div', { class: 'rakam' + (sinif ? ' ' + sinif : '') }, [el('span', { class: 'r-etiket' }, etiket), el('b', null, String(deger))]);
  }

  function baslat() {
    if (typeof document === 'undefined' || !document.getElementById('icerik')) return;
    yukle();
    var d = document.getElementById('durum');
    if (d) d.appendChild(mesajKutusu('durum'));
    ciz();
  }

  var NBUI = {
    SEKMELER: SEKMELER, cizer: cizer,
    el: el, ekle: SY.ekle, dugme: SY.dugme, girdi: girdi, baslik: baslik, rakam: rakam,
    mesaj: mesaj, mesajKutusu: mesajKutusu, durum: durum,
    kaydet: kaydet, yukle: yukle, ciz: ciz, cizSonra: cizSonra, degisti: degisti, sekmeSec: sekmeSec,
    indir: SY.indir, dosyaGirdisi: SY.dosyaGirdisi, tabloOku: SY.tabloOku, hataMetni: SY.hataMetni, excelYaz: SY.excelYaz,
    baslat: baslat,
    yeniDurum: function (d) { S = d; },
    hafta: 0,
  };
  Object.defineProperty(NBUI, 'state', { enumerable: true, get: function () { return S; } });
  return NBUI;
})();
