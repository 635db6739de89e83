// Interface layer of the teacher's app (PDT): warm palette, quick menu for phones, the start panel
// with the week box and the step-by-step template choice, category badges, the "#sablon=" link and
// the light-theme lock. Works only by wrapping the page's own functions; stores only the choices.
var PDT = (function () {
  'use strict';

  if (typeof document === 'undefined') return {};

  var SECIM = 'tala_secim_v1';
  var MERHABA = 'Merhaba, bugün ne hazırlayalım?';

  var STIL = [
    ':root{--pd-k:#c2410c;--pd-k2:#0f766e;--pd-z:#fff4ec;--pd-c:#fff;--pd-ciz:#f0d2c0;--pd-y:#b45309}',
    'body{font-size:18px;background:var(--pd-z)}',
    'header{background:#fffaf6}',
    'button{min-height:48px;border-radius:14px;background:var(--pd-k);border-color:var(--pd-k);color:#fff;font-weight:700;transition:transform .12s}',
    'button:hover{transform:translateY(-1px)}',
    '@media (prefers-reduced-motion: reduce){button{transition:none}button:hover{transform:none}}',
    'button.sec{background:#fff;color:var(--pd-k2);border-color:var(--pd-k2)}',
    '#cats .kat{background:var(--pd-c);border-radius:14px}',
    '#cats .kat-bas .kat-ad{flex:1;text-align:left}',
    '#pdTema,label.pd-tema,.pd-tema{display:none!important}',
    '.pd-panel{display:grid;gap:12px;margin:0 0 14px}',
    '.pd-kutu{padding:14px 16px;background:var(--pd-c);border:1px solid var(--pd-ciz);border-radius:16px}',
    '.pd-merhaba{margin:0;font-size:22px;font-weight:700}',
    '.pd-cap{display:block;margin-bottom:6px;font-size:13px;font-weight:700;letter-spacing:.06em;color:var(--pd-y)}',
    '.pd-rozet{display:inline-block;margin-right:8px;padding:2px 10px;border-radius:999px;background:var(--pd-k);color:#fff;font-weight:700}',
    '.pd-kartlar{display:grid;grid-template-columns:repeat(auto-fill,minmax(190px,1fr));gap:8px;margin-top:8px}',
    '.pd-kart{display:flex;flex-direction:column;align-items:flex-start;text-align:left;background:#fff7ef;color:#1c1915;border:1px solid var(--pd-ciz)}',
    '.pd-kart small,.pd-secenek small{font-weight:normal;color:#6b5e55}',
    '.pd-secenekler{display:flex;flex-wrap:wrap;gap:8px;margin:6px 0 10px}',
    '.pd-secenek{background:#fff;color:#1c1915;border:1px solid var(--pd-ciz)}',
    '.pd-secenek[aria-pressed=true]{background:var(--pd-k);color:#fff;border-color:var(--pd-k)}',
    '.pd-secenek[aria-pressed=true] small{color:#fff}',
    '.pd-sss details{margin:6px 0}',
    '.pd-alt{display:none}',
    '@media (max-width:800px){.pd-alt{display:grid;grid-template-columns:repeat(4,1fr);gap:4px;position:fixed;left:0;right:0;bottom:0;z-index:40;padding:6px;background:#fffaf6;border-top:1px solid var(--pd-ciz)}body{padding-bottom:70px}}',
    '@media print{.pd-panel,.pd-alt,header,main>aside,.bar,.form,form{display:none!important}}'
  ].join('\n');

  function el(id) { return document.getElementById(id); }
  function bas(id) { var b = el(id); if (b) b.click(); }
  function iso(d) { var p = function (n) { return (n < 10 ? '0' : '') + n; }; return d.getFullYear() + '-' + p(d.getMonth() + 1) + '-' + p(d.getDate()); }
  function tk() { return typeof MEBDEF !== 'undefined' && MEBDEF ? MEBDEF.takvim : null; }
  function sablonlar() { return typeof TALA !== 'undefined' && TALA && Array.isArray(TALA.T) ? TALA.T : []; }
  function bilinir(id) {
    try { return !!(typeof TALA !== 'undefined' && TALA && typeof TALA.get === 'function' && TALA.get(id)); } catch (e) { return false; }
  }
  function oku(k) { return typeof durumOku === 'function' ? durumOku(k, 'obje') : null; }
  function yaz(k, v) { return typeof durumYaz === 'function' ? durumYaz(k, v) : false; }
  function secim() { return PDA.secim(oku(SECIM)); }
  function e(tag, attrs, kids) { return h(tag, attrs, kids); }

  // Pre-fill the saved form of a template from the choices and the week, then open it.
  function ac(id) {
    var hf = PDA.hafta(iso(new Date()), tk());
    var anahtar = id === 'yplan' ? 'tala_yplan' : 'tala_f_' + id;
    var yeni = PDA.onDoldur(id, oku(anahtar), secim(), hf);
    if (yeni) yaz(anahtar, yeni);
    cagir('sel', id);
  }
  function kart(t, alt) {
    return e('button', { type: 'button', class: 'pd-kart', 'data-id': t.id, on: { click: function () { ac(t.id); } } },
      [e('span', { text: t.baslik }), e('small', { text: alt })]);
  }
  function sec(degisim) {
    var s = Object.assign(secim(), degisim);
    yaz(SECIM, s);
    ciz();
  }
  function secenek(ad, alt, secili, fn) {
    return e('button', { type: 'button', class: 'pd-secenek', 'aria-pressed': String(!!secili), on: { click: fn } },
      alt ? [e('span', { text: ad + ' ' }), e('small', { text: alt })] : [e('span', { text: ad })]);
  }

  function haftaKutusu() {
    var hf = PDA.hafta(iso(new Date()), tk());
    var plan = PDA.plan(oku('tala_yplan'));
    var unite = PDA.unite(plan, hf.ogretim);
    var oneri = e('div', { class: 'pd-kartlar' });
    PDA.oneriler(sablonlar(), new Date().getMonth()).forEach(function (t) { oneri.appendChild(kart(t, t.kat)); });
    oneri.appendChild(e('button', { type: 'button', class: 'pd-kart', 'data-id': 'egz_haftalik', on: { click: function () { ac('egz_haftalik'); } } },
      [e('span', { text: 'Bu haftanın egzersiz / DYK planı' }), e('small', { text: 'Konu sizde, hafta dolu gelir' })]));
    return e('div', { class: 'pd-kutu pd-hafta' }, [
      e('span', { class: 'pd-cap', text: 'BU HAFTA' }),
      e('p', { class: 'pd-hafta-bas' }, [e('span', { class: 'pd-rozet', text: hf.no + '. hafta' }), e('span', { text: hf.yil })]),
      e('p', { text: hf.aralik + (hf.tatil ? ' · ' + hf.tatil : '') + '. Bu haftanın evrakı seçime ve yıllık plana göre listelenir; kazanım kodu uydurulmaz.' }),
      e('p', { class: 'pd-unite', text: unite ? 'Yıllık plandaki ünite: ' + unite : 'Yıllık planı dersinizle hazırladığınızda bu haftanın ünitesi burada görünür.' }),
      oneri
    ]);
  }

  function secimKutusu() {
    var s = secim(), kutu = e('div', { class: 'pd-kutu pd-secim' }, [e('span', { class: 'pd-cap', text: 'Evrak seç' })]);
    var kad = e('div', { class: 'pd-secenekler' });
    [['ilk', 'İlkokul', '1–4'], ['orta', 'Ortaokul', '5–8'], ['lise', 'Lise', '9–12']].forEach(function (k) {
      kad.appendChild(secenek(k[1], k[2], s.kademe === k[0], function () { sec({ kademe: k[0], sinif: null, ders: null }); }));
    });
    kutu.appendChild(e('span', { class: 'pd-cap', text: '1 · KADEME' }));
    kutu.appendChild(kad);
    if (s.kademe) {
      var sn = e('div', { class: 'pd-secenekler' });
      PDA.KADEMELER[s.kademe].forEach(function (n) {
        sn.appendChild(secenek(n + '. sınıf', '', s.sinif === n, function () { sec({ sinif: n, ders: null }); }));
      });
      kutu.appendChild(e('span', { class: 'pd-cap', text: '2 · SINIF' }));
      kutu.appendChild(sn);
    }
    if (s.sinif) {
      var liste = typeof TYMMK !== 'undefined' && TYMMK ? TYMMK.liste : null;
      var ds = e('select', { 'aria-label': 'Ders', on: { change: function () { sec({ ders: ds.value || null }); } } }, [e('option', { value: '', text: 'Ders seçin' })]);
      PDA.dersler(liste, s.sinif).forEach(function (d) {
        var o = e('option', { value: d, text: d });
        if (d === s.ders) o.selected = true;
        ds.appendChild(o);
      });
      kutu.appendChild(e('span', { class: 'pd-cap', text: '3 · DERS' }));
      kutu.appendChild(ds);
    }
    if (s.ders) {
      var tr = e('div', { class: 'pd-secenekler' });
      PDA.TURLER.forEach(function (t) { tr.appendChild(secenek(t[0], '', s.tur === t[0], function () { sec({ tur: t[0] }); })); });
      kutu.appendChild(e('span', { class: 'pd-cap', text: '4 · EVRAK TÜRÜ' }));
      kutu.appendChild(tr);
      if (s.tur) {
        var bul = PDA.turSablonlari(sablonlar(), s.tur);
        if (bul.length) {
          var kk = e('div', { class: 'pd-kartlar' });
          bul.forEach(function (t) { kk.appendChild(kart(t, 'Aç · indir · yazdır')); });
          kutu.appendChild(kk);
        } else {
          kutu.appendChild(e('p', { class: 'bos', text: 'Bu türde şablon bulunamadı. Soldaki listeden de arayabilirsiniz.' }));
        }
      }
    }
    return kutu;
  }

  function egzersizKutusu() {
    var kk = e('div', { class: 'pd-kartlar' });
    [['egz_sec', 'Egzersiz seçimi', 'Liste'], ['egz_haftalik', 'Bu haftanın planı', 'Tek hafta'],
      ['ev_egzersiz', 'Egzersiz çalışma planı', 'Dönem'], ['ev_dyk', 'DYK ve İYEP kurs planı', 'Dönem'],
      ['ev_iyep', 'İYEP izleme formu', 'İzleme']].forEach(function (x) {
      if (x[0] === 'egz_haftalik' || bilinir(x[0])) kk.appendChild(kart({ id: x[0], baslik: x[1] }, x[2]));
    });
    return e('div', { class: 'pd-kutu pd-egz' }, [
      e('span', { class: 'pd-cap', text: 'EGZERSİZ PLANLARI' }),
      e('p', { class: 'pd-alt-bas', text: 'DYK, egzersiz, haftalık çalışma' }),
      e('p', { class: 'aciklama', text: 'Planı seçin; hafta ve tarihler dolu gelir, konuyu siz yazarsınız.' }),
      kk
    ]);
  }

  function sssKutusu() {
    var s = [
      ['Belgeyi nasıl alırım?', 'Şablonu doldurun, sonra «Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» düğmesine basın. Her şey bu cihazda olur.'],
      ['Öğrenci bilgisi nereye gider?', 'Form bu cihazda kalır; hiçbir öğrenci listesi bir sunucuya ya da yapay zekâya gönderilmez. Kimlik numarası yazmayın.'],
      ['Kazanım kodu neden boş?', 'Kodlar asla uydurulmaz. Güncel öğrenme çıktısını Bakanlığın öğretim programları sitesinden kopyalayın; yıllık planda «Programdan planı hazırla» resmî program metnini getirir.']
    ];
    return e('div', { class: 'pd-kutu pd-sss' }, [e('span', { class: 'pd-cap', text: 'Sık sorulanlar' })].concat(s.map(function (x) {
      return e('details', {}, [e('summary', { text: x[0] }), e('p', { text: x[1] })]);
    })));
  }

  // The panel is drawn into #pdPanel, the first child of the work area, after home and profil.
  function ciz() {
    var w = el('work');
    if (!w) return;
    var p = el('pdPanel');
    if (!p) {
      p = e('div', { id: 'pdPanel', class: 'pd-panel noprint' });
      w.insertBefore(p, w.firstChild);
    }
    while (p.firstChild) p.removeChild(p.firstChild);
    p.appendChild(e('p', { class: 'pd-merhaba', text: MERHABA }));
    [haftaKutusu, secimKutusu, egzersizKutusu, sssKutusu].forEach(function (f) {
      try { p.appendChild(f()); } catch (x) { if (window.console) console.error(x); }
    });
  }

  var ROZET = [
    [/plan|yıllık|günlük|maarif/, '📅', '#fff4d6'], [/tutanak|zümre|şök|kurul/, '📋', '#e7f8f2'],
    [/kulüp|sosyal/, '🎨', '#fde8f3'], [/bep|özel/, '🤝', '#e7f1ff'], [/sınav|yazılı/, '✏️', '#fff6cc'],
    [/rehber/, '💬', '#e6fbf6'], [/veli/, '👪', '#fff0e6'], [/egzersiz|kurs|dyk/, '🏃', '#e8f8ee'],
    [/şef|alan/, '🏫', '#fff1e4']
  ];
  function rozetle() {
    var k = el('cats');
    if (!k) return;
    Array.prototype.forEach.call(k.querySelectorAll('.kat'), function (kat) {
      var bas = kat.querySelector('.kat-bas');
      if (!bas || bas.querySelector('.pd-rozet-kat')) return;
      var t = PDA.kucuk(bas.textContent), r = ROZET.filter(function (x) { return x[0].test(t); })[0] || [null, '📄', '#fff7ef'];
      bas.insertBefore(e('span', { class: 'pd-rozet-kat', 'aria-hidden': 'true', text: r[1] + ' ' }), bas.firstChild);
      bas.style.background = r[2];
    });
  }

  function sar(ad, sonra) {
    var asil = window[ad];
    if (typeof asil !== 'function' || asil.__pd) return;
    var y = function () {
      var r = asil.apply(this, arguments);
      try { sonra(); } catch (x) { if (window.console) console.error(x); }
      return r;
    };
    y.__pd = true;
    window[ad] = y;
  }

  function temaKilidi() {
    try { localStorage.setItem('pd_tema', 'acik'); } catch (x) { /* storage off: the light theme still shows */ }
    document.documentElement.removeAttribute('data-tema');
    if (!el('pd-tema-gizle')) {
      document.head.appendChild(e('style', { id: 'pd-tema-gizle', text: '#pdTema,label.pd-tema,.pd-tema,label[for=pdTema]{display:none!important}' }));
    }
    var t = el('pdTema');
    if (t) { t.hidden = true; if (t.labels) Array.prototype.forEach.call(t.labels, function (l) { l.hidden = true; }); }
    var ek = window.EK && window.EK.tema;
    if (ek && typeof ek === 'object' && !ek.__pd) {
      if (typeof ek.uygula === 'function') ek.uygula = function () { return 'acik'; };
      if (typeof ek.ayarla === 'function') ek.ayarla = function () { return 'acik'; };
      ek.__pd = true;
    }
  }

  // "#sablon=ID" opens a template the registry knows; a malformed link is ignored.
  function baglanti() {
    var hs = String(location.hash || ''), i = hs.indexOf('sablon=');
    if (i < 0) return;
    var ham = hs.slice(i + 7).split('&')[0], id;
    try { id = decodeURIComponent(ham); } catch (x) { return; }
    if (id && bilinir(id)) cagir('sel', id);
  }

  function hizliMenu() {
    if (document.querySelector('nav.pd-alt')) return;
    var b = function (k, ad, fn) { return e('button', { type: 'button', 'data-pd': k, on: { click: fn } }, ad); };
    document.body.appendChild(e('nav', { class: 'pd-alt', 'aria-label': 'Hızlı menü' }, [
      b('ana', 'Ana sayfa', function () { cagir('home'); }),
      // With the side menu on the page the strip lives in its drawer.
      b('liste', 'Şablonlar', function () { var f = document.querySelector('.cam-fab'); if (f && getComputedStyle(f).display !== 'none') f.click(); else bas('asideTg'); }),
      b('profil', 'Profil', function () { bas('bProfil'); }),
      b('hesap', 'Hesap', function () { bas('bHesap'); })
    ]));
  }

  function kur() {
    if (!el('pd-tala-arayuz')) document.head.appendChild(e('style', { id: 'pd-tala-arayuz', text: STIL }));
    sar('home', ciz);
    sar('profil', ciz);
    sar('cats', rozetle);
  }

  temaKilidi();
  setTimeout(temaKilidi, 0);
  kur();
  var basla = function () {
    temaKilidi();
    hizliMenu();
    rozetle();
    // The start sequence drew the home screen before the wrappers could see it.
    var w = el('work');
    if (w && !el('pdPanel') && (typeof cur === 'undefined' || !cur)) ciz();
    baglanti();
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', basla);
  else basla();

  return { ciz: ciz, ac: ac };
})();
