// Teacher's app: the screen "Yazılı kâğıdı örnekleri" (written paper and answer key from the
// curriculum, or the two assessment forms of a practical course) and the guard of the exam screen
// for courses the subject group assesses by practical work. Registers into the host page.
(function () {
  'use strict';
  if (typeof EKRAN === 'undefined' || typeof YK === 'undefined' || typeof DLS === 'undefined' || typeof MUF === 'undefined') return;

  var el = TALA.el;
  var ANAHTAR = 'tala_ek20_yazili', FORMLAR = 'tala_ek20_formlar', KARAR = 'tala_zumre_uygulamali';
  var KAYIT = { id: 'ek20_yazili', kat: 'Yazılı / Sınav', baslik: 'Yazılı kâğıdı örnekleri (ders/sınıf, düzenlenebilir)', kaynak: 'Ölçme ve Değerlendirme Yönetmeliği', alan: [], ek20yazili: true };
  var S = null, FS = null;

  function str(v) { return v == null ? '' : String(v); }
  function liste() { return typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste) ? TYMMK.liste : []; }
  function meslekAlanlari() {
    var m = typeof MESLEK20 !== 'undefined' && MESLEK20 && Array.isArray(MESLEK20.alanlar) ? MESLEK20.alanlar : [];
    return m.map(function (a) { return a && str(a.alan); }).filter(Boolean);
  }
  function alanDersleri(alan) {
    return liste().filter(function (e) { return e && (alan ? e.alan === alan : !e.alan); });
  }
  function dersler(alan) { return MUF.dersler(alanDersleri(alan)); }
  function giris() { return S.ders && S.sinif ? MUF.bul(alanDersleri(S.alan), S.ders, S.sinif) : null; }
  function uniteler() {
    var e = giris();
    return (e && Array.isArray(e.un) ? e.un : []).map(function (u) {
      return { a: str(u && u.a), o: (u && Array.isArray(u.o) ? u.o : []) };
    });
  }
  function ciktilar() {
    var out = [];
    uniteler().forEach(function (u) { u.o.forEach(function (o) { out.push(Array.isArray(o) ? (str(o[0]) + ' ' + str(o[1])).trim() : str(o)); }); });
    return out;
  }
  function meslekUyg(ders, alan) {
    return alanDersleri(alan).some(function (e) { return e.uyg && MUF.dersAdi(e.d) === ders; });
  }

  function kararlar() { return durumOku(KARAR, 'obje') || {}; }
  function kararVar(ders) {
    var k = kararlar(), n = TALA.norm(ders).trim();
    return YK.uygulamaliMi(ders) && Object.keys(k).some(function (x) { return k[x] === true && TALA.norm(x).trim() === n; });
  }
  function kararYaz(ders, on) { var k = kararlar(); k[ders] = !!on; return durumYaz(KARAR, k); }

  function yukle() {
    S = YK.oku(durumOku(ANAHTAR, 'obje'));
    FS = YK.formlarOku(durumOku(FORMLAR, 'obje'));
  }
  function kaydet() { S.kademe = S.sinif ? YK.kademe(S.sinif) : ''; return durumYaz(ANAHTAR, S); }
  function formKipi() {
    if (!S.ders || S.yaziliMod === 1) return false;
    return kararVar(S.ders) || meslekUyg(S.ders, S.alan);
  }

  function alan(etiket, kontrol, genis) { return el('label', { class: 'alan' + (genis ? ' genis' : '') }, [etiket, kontrol]); }
  function secim(secenekler, deger, aria, yaz) {
    var s = el('select', { 'aria-label': aria }, secenekler.map(function (o) {
      return el('option', { value: o[0], selected: String(o[0]) === String(deger) ? '' : null }, o[1]);
    }));
    s.addEventListener('change', function () { yaz(s.value); });
    return s;
  }

  var kutu = null;
  function ciz() { if (kutu) ekran(kutu); }

  function secimDegisti() {
    S.uniteler = [];
    S.sorular = [];
    S.yaziliMod = 0;
    kaydet();
    ciz();
  }

  function dersIsareti(d, alanAdi) {
    if (YK.uygulamaliMi(d)) return d + (kararVar(d) ? ' (zümre: uygulamalı sınav)' : ' (uygulamalı sınav zümre kararıyla)');
    if (alanAdi && meslekUyg(d, alanAdi)) return d + ' (uygulamalı)';
    return d;
  }

  function secimFormu() {
    var f = el('div', { class: 'form noprint', id: 'ykForm' });
    var ma = meslekAlanlari();
    if (ma.length) {
      f.appendChild(alan('Alan (MTAL meslek / İmam Hatip)', secim([['', 'Genel dersler (TYMM)']].concat(ma.map(function (a) {
        return [a, a + ' (' + dersler(a).length + ' ders)'];
      })), S.alan, 'Alan (MTAL meslek / İmam Hatip)', function (v) { S.alan = v; S.ders = ''; S.sinif = ''; secimDegisti(); })));
    }
    f.appendChild(alan('Ders (öğretim programı)', secim([['', '— Ders seçin —']].concat(dersler(S.alan).map(function (d) {
      return [d, dersIsareti(d, S.alan)];
    })), S.ders, 'Ders (öğretim programı)', function (v) {
      S.ders = v;
      var s = MUF.siniflar(alanDersleri(S.alan).filter(function (e) { return MUF.dersAdi(e.d) === v; }));
      S.sinif = s[0] || '';
      secimDegisti();
    })));
    var sn = MUF.siniflar(alanDersleri(S.alan).filter(function (e) { return MUF.dersAdi(e.d) === S.ders; }));
    f.appendChild(alan('Sınıf', secim(sn.map(function (s) { return [s, /^\d+$/.test(s) ? s + '. sınıf' : s]; }), S.sinif, 'Sınıf', function (v) { S.sinif = v; secimDegisti(); })));
    if (YK.uygulamaliMi(S.ders)) {
      var t = el('input', { type: 'checkbox', id: 'ykKarar', checked: kararVar(S.ders) ? '' : null });
      t.addEventListener('change', function () {
        if (!kararYaz(S.ders, t.checked)) return;
        S.yaziliMod = 0;
        kaydet();
        ciz();
      });
      f.appendChild(el('label', { class: 'alan genis yk-karar' }, [t, ' Zümre kararıyla uygulamalı sınav (OOY md. 45/f)']));
    }
    return f;
  }

  function onizle(bloklar) {
    var d = document.getElementById('doc');
    if (!d) return;
    try { d.innerHTML = TALA.toHtml(bloklar()); } catch (e) { d.textContent = 'Önizleme hazırlanamadı. Alanları kontrol edin.'; }
  }
  function toplamCiz() {
    var t = document.getElementById('ykToplam');
    if (!t) return;
    var top = YK.toplam(S.sorular);
    TALA.bosalt(t);
    t.appendChild(document.createTextNode('Toplam puan: ' + top + ' / 100'));
    if (top !== 100) t.appendChild(el('span', { class: 'yk-kirmizi', text: ' – 100 olmalı!' }));
  }
  function kagitBloklari() { return YK.kagit(S, P); }

  function yaziliKismi(w) {
    var f = el('div', { class: 'form noprint' });
    f.appendChild(alan('Yazılı no', secim([[1, '1. yazılı'], [2, '2. yazılı'], [3, '3. yazılı']], S.no, 'Yazılı no', function (v) { S.no = Number(v); kaydet(); onizle(kagitBloklari); })));
    var n = el('input', { type: 'number', min: 1, max: 25, value: S.n, 'aria-label': 'Soru sayısı' });
    n.addEventListener('input', function () { S.n = YK.soruSayisi(n.value); kaydet(); });
    n.addEventListener('change', function () { n.value = S.n; });
    f.appendChild(alan('Soru sayısı (1–25)', n));
    var sure = el('input', { type: 'text', value: S.sure, 'aria-label': 'Süre' });
    sure.addEventListener('input', function () { S.sure = sure.value; kaydet(); onizle(kagitBloklari); });
    f.appendChild(alan('Süre', sure));
    var yon = el('textarea', { rows: 2, placeholder: YK.YONERGE, 'aria-label': 'Yönerge' });
    yon.value = S.yonerge;
    yon.addEventListener('input', function () { S.yonerge = yon.value; kaydet(); onizle(kagitBloklari); });
    f.appendChild(alan('Yönerge (boşsa standart)', yon, true));
    var un = uniteler();
    if (un.length) {
      var fs = el('fieldset', { class: 'alan genis yk-uniteler' }, [el('legend', { text: 'Üniteler / temalar (seçilmezse ilk yarısı)' })]);
      un.forEach(function (u, i) {
        var c = el('input', { type: 'checkbox', value: String(i), checked: S.uniteler.indexOf(i) >= 0 ? '' : null, 'aria-label': u.a });
        c.addEventListener('change', function () {
          S.uniteler = S.uniteler.filter(function (x) { return x !== i; });
          if (c.checked) S.uniteler.push(i);
          S.uniteler.sort(function (a, b) { return a - b; });
          kaydet();
        });
        fs.appendChild(el('label', { class: 'yk-unite' }, [c, ' ' + u.a]));
      });
      f.appendChild(fs);
    }
    f.appendChild(el('div', { class: 'alan' }, [' ', el('button', { type: 'button', id: 'ykTaslak', on: { click: function () {
      if (!S.ders || !S.sinif) { msg('Önce ders ve sınıfı seçin.', true); return; }
      var t = YK.taslak(S, un);
      S.uniteler = t.uniteler;
      S.sorular = t.sorular;
      kaydet();
      ciz();
      msg(S.sorular.length + ' soruluk taslak oluşturuldu; köşeli ayraçlı yerleri doldurun.');
    } } }, S.sorular.length ? 'Taslağı yeniden oluştur' : 'Taslak oluştur')]));
    w.appendChild(f);

    w.appendChild(DLS.ciz({
      anahtar: ANAHTAR + ':sorular', baslik: 'Sorular (düzenleyin: +/−, ↑↓, Geri al)', ad: 'Soru', sinif: 'yk-sorular noprint',
      sutunlar: [{ k: 'metin', l: 'Soru metni', tur: 'alan', satir: 3 }, { k: 'puan', l: 'Puan', tur: 'sayi' }, { k: 'cevap', l: 'Cevap / ölçüt', tur: 'alan', satir: 2 }],
      veri: function () { return S.sorular; },
      yaz: function (v) { S.sorular = v; kaydet(); toplamCiz(); onizle(kagitBloklari); },
      yeni: YK.yeniSoru
    }));
    w.appendChild(el('p', { id: 'ykToplam', class: 'noprint', role: 'status' }));
    w.appendChild(el('div', { class: 'bar noprint' }, [
      el('button', { type: 'button', class: 'sec', id: 'ykEsit', on: { click: function () { YK.esitDagit(S.sorular); kaydet(); ciz(); } } }, 'Puanları eşit dağıt (100)'),
      el('button', { type: 'button', id: 'ykKagit', on: { click: function () { wordIndir(YK.kagit(S, P), YK.kagitAdi(S)); } } }, 'Yazılı kâğıdı Word (.docx)'),
      el('button', { type: 'button', class: 'sec', id: 'ykAnahtar', on: { click: function () { wordIndir(YK.anahtar(S, P), YK.anahtarAdi(S)); } } }, 'Cevap anahtarı + belirtke (.docx)')
    ]));
    w.appendChild(el('div', { id: 'doc' }));
    toplamCiz();
    onizle(kagitBloklari);
  }

  function formKismi(w) {
    var meslek = meslekUyg(S.ders, S.alan);
    FS = YK.formlarHazirla(FS, S.ders, S.sinif, meslek, ciktilar());
    durumYaz(FORMLAR, FS);
    function bloklar() {
      return YK.form('uyg', FS.uyg, S, P, undefined, meslek).concat([{ t: 'p', x: '' }], YK.form('proje', FS.proje, S, P, undefined, meslek));
    }
    function formYaz() { durumYaz(FORMLAR, FS); onizle(bloklar); }
    [['uyg', 'Uygulamanın adı'], ['proje', 'Projenin konusu']].forEach(function (x) {
      var tur = x[0], f = FS[tur];
      var k = el('div', { class: 'pl-kutu noprint yk-formkutu', 'data-form': tur }, [el('h3', { text: tur === 'proje' ? 'Proje ödevi değerlendirme formu' : (meslek ? f.baslik : 'Uygulama / performans değerlendirme formu') })]);
      var konu = el('input', { type: 'text', 'aria-label': x[1] });
      konu.value = f.konu;
      konu.addEventListener('input', function () { FS[tur].konu = konu.value; formYaz(); });
      k.appendChild(alan(x[1], konu, true));
      k.appendChild(DLS.ciz({
        anahtar: FORMLAR + ':' + tur, ad: 'Ölçüt', sutunlar: [{ k: 'x', l: 'Ölçüt' }, { k: 'puan', l: 'Puan', tur: 'sayi' }],
        veri: function () { return FS[tur].olcutler; }, yaz: function (v) { FS[tur].olcutler = v; formYaz(); },
        yeni: function () { return { x: '', puan: 0 }; }
      }));
      k.appendChild(el('div', { class: 'bar' }, [el('button', { type: 'button', class: 'yk-form-word', on: { click: function () {
        wordIndir(YK.form(tur, FS[tur], S, P, undefined, meslek), YK.formAdi(tur, S));
      } } }, 'Word (.docx) indir')]));
      w.appendChild(k);
    });
    w.appendChild(el('div', { id: 'doc' }));
    onizle(bloklar);
  }

  function ekran(w) {
    kutu = w;
    TALA.bosalt(w);
    w.appendChild(el('h2', { class: 'noprint', text: 'Yazılı kâğıdı örnekleri (ders / sınıf, düzenlenebilir)' }));
    w.appendChild(el('p', { class: 'kaynak noprint', text: 'Öğrenme çıktıları seçtiğiniz dersin öğretim programından alınır; soru kalıpları bu uygulama için yazılmıştır, ' +
      'hazır sınav kopyalanmaz. Köşeli ayraçlı yerleri kendi sorunuzla doldurun. Beden Eğitimi, Müzik ve Görsel Sanatlar derslerinde zümre ' +
      'uygulamalı sınav kararı aldıysa yazılı kâğıdı yerine uygulama ve proje değerlendirme formları hazırlanır.' }));
    w.appendChild(msgAlani());
    w.appendChild(secimFormu());
    if (!S.ders) return;
    var meslek = meslekUyg(S.ders, S.alan);
    if (formKipi()) {
      w.appendChild(el('p', { class: 'not noprint yk-not', text: meslek
        ? '«' + S.ders + '» uygulamalı bir meslek dersidir: değerlendirme aşağıdaki formlarla yapılır.'
        : '«' + S.ders + '» dersi için zümre uygulamalı sınav kararı aldı: yazılı kâğıdı yerine aşağıdaki değerlendirme formları kullanılır.' }));
      w.appendChild(el('div', { class: 'bar noprint' }, [el('button', { type: 'button', class: 'sec', id: 'ykYaziliya', on: { click: function () {
        S.yaziliMod = 1; kaydet(); ciz();
      } } }, '📝 Yazılı taslağına geç')]));
      formKismi(w);
      return;
    }
    if (S.yaziliMod === 1 && (meslek || kararVar(S.ders))) {
      var ad = !meslek ? '📋 Değerlendirme formlarına geç' : (YK.dinMi(S.ders) ? '🎙 Uygulama / sözlü değerlendirme formuna geç' : '🛠 Atölye uygulama değerlendirme ölçeğine geç');
      w.appendChild(el('div', { class: 'bar noprint' }, [el('button', { type: 'button', class: 'sec', id: 'ykFormlara', on: { click: function () {
        S.yaziliMod = 0; kaydet(); ciz();
      } } }, ad)]));
    }
    yaziliKismi(w);
  }

  // Opens the screen on a course and grade in form mode (from the exam screen's note).
  function formlaraGit(ders, sinif) {
    yukle();
    var alanAdi = '';
    if (dersler('').indexOf(ders) < 0) {
      meslekAlanlari().forEach(function (a) { if (!alanAdi && dersler(a).indexOf(ders) >= 0) alanAdi = a; });
    }
    S.alan = alanAdi;
    if (S.ders !== ders || S.sinif !== sinif) { S.uniteler = []; S.sorular = []; }
    S.ders = ders;
    S.sinif = sinif;
    S.yaziliMod = 0;
    kaydet();
    cagir('sel', KAYIT.id);
  }

  EKRAN.ek20yazili = function (r, w) { yukle(); ekran(w); };

  // ---- the exam screen's guard ----

  var sinavAcik = false;
  function sinavDurumu() { return typeof SV !== 'undefined' && SV && typeof SV.durum === 'function' ? SV.durum() : null; }
  function bekci() {
    if (!sinavAcik) return;
    var s = sinavDurumu(), w = document.getElementById('work');
    if (!s || !w) return;
    var ders = MUF.dersAdi(str(s.ders).trim());
    var kapali = !!ders && kararVar(ders);
    ['bWord', 'bPdf', 'bYazdir'].forEach(function (id) {
      var b = document.getElementById(id);
      if (b) b.disabled = kapali;
    });
    var not = document.getElementById('ykSinavNot');
    if (!kapali) { if (not) not.parentNode.removeChild(not); return; }
    if (not) return;
    var m = /\d{1,2}/.exec(str(s.sinif)) || /\d{1,2}/.exec(str(s.prog && s.prog.s));
    var sinif = m ? String(Number(m[0])) : '';
    not = el('p', { id: 'ykSinavNot', class: 'err noprint', role: 'note' }, [
      ders + ' dersi için zümre öğretmenler kurulu uygulamalı sınav kararı aldı; bu ders için yazılı kâğıdı hazırlanmaz. ',
      el('button', { type: 'button', class: 'sec kucuk', on: { click: function () { formlaraGit(ders, sinif); } } }, 'Değerlendirme formlarına git')
    ]);
    var h2 = w.querySelector('h2');
    if (h2 && h2.parentNode === w) w.insertBefore(not, h2.nextSibling); else w.insertBefore(not, w.firstChild);
  }
  function bekciSonra() { bekci(); setTimeout(bekci, 0); }

  var oncekiEkran = window.ozelEkran;
  if (typeof oncekiEkran === 'function') {
    window.ozelEkran = function (bayrak, r) {
      var sonuc = oncekiEkran.apply(this, arguments);
      sinavAcik = bayrak === 'sinav' && !!r && r.sinav !== 'hazirla' && r.sinav !== 'perf';
      try { bekci(); } catch (e) { if (window.console) console.error(e); }
      return sonuc;
    };
  }
  var oncekiAlan = window.isAlani;
  if (typeof oncekiAlan === 'function') {
    window.isAlani = function () { sinavAcik = false; return oncekiAlan.apply(this, arguments); };
  }
  if (typeof document !== 'undefined') {
    ['input', 'change', 'click'].forEach(function (t) {
      document.addEventListener(t, function (e) {
        var w = document.getElementById('work');
        if (sinavAcik && w && e.target && w.contains(e.target)) bekciSonra();
      });
    });
  }

  TALA.stilEkle('yk-stil', '.yk-kirmizi{color:#b91c1c;font-weight:700}.yk-uniteler{border:1px solid #f0d2c0;padding:6px 10px}' +
    '.yk-unite{display:block;font-weight:400}.yk-karar input{width:auto;margin-right:6px}.yk-sorular textarea{min-height:3em}');

  var kayitlar = window.kendiKayitlar;
  if (typeof kayitlar === 'function') {
    window.kendiKayitlar = function () {
      try { return kayitlar.apply(this, arguments); } finally { TALA.ekle(KAYIT); }
    };
  }
  var onceki = window.sel;
  window.sel = function (id) {
    var r = TALA.get(id);
    if (r && r.ek20yazili) { ozelEkran('ek20yazili', r); return; }
    return onceki.apply(this, arguments);
  };
})();
