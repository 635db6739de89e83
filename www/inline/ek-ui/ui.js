// Timesheet page (`EKD_UI`): the stored state, storage and messages, sections 1 to 3 (month,
// school and gathering; the editable norms and settings; the calendar and extra holidays).
// ui-puantaj.js adds sections 4 and 5. Every text from the data reaches the page as a text
// node (SY.el), never as markup.
var EKD_UI = (function () {
  'use strict';

  var el = SY.el;
  var MESAJ_SURE = { basari: 7000, uyari: 12000, hata: 15000 };
  var S = EKV.bosDurum();
  var yazmaHatasi = false;
  var kaynakSatiri = '';
  var cizer = {};

  function takvim() { return typeof TAKVIM !== 'undefined' && TAKVIM && typeof TAKVIM === 'object' ? TAKVIM : null; }

  function depo() {
    try { return typeof localStorage !== 'undefined' ? localStorage : null; } catch (e) { return null; }
  }
  function oku(k) {
    try { var d = depo(); return d ? d.getItem(k) : null; } catch (e) { return null; }
  }

  function yukle() {
    var o = EKV.onar(oku(EKV.KEY));
    S = o.S;
    return o.sorun;
  }

  // Writes the whole state; a failing write is reported once until a write succeeds again.
  function kaydet() {
    try {
      var d = depo();
      if (!d) throw new Error('depo yok');
      d.setItem(EKV.KEY, JSON.stringify(S));
      yazmaHatasi = false;
      return true;
    } catch (e) {
      if (!yazmaHatasi) {
        yazmaHatasi = true;
        mesaj('durum', 'Kaydedilemedi: tarayıcı depolaması dolu ya da kapalı; son değişiklikler sayfa yenilenince kaybolur.', 'hata');
      }
      return false;
    }
  }

  function mesaj(alan, metin, tur) {
    if (typeof document === 'undefined') return;
    var k = document.querySelector('.mesaj[data-alan="' + alan + '"]');
    if (!k) return;
    k.textContent = metin;
    k.className = 'mesaj ' + (tur || 'basari');
    var simdi = metin;
    setTimeout(function () { if (k.textContent === simdi) { k.textContent = ''; k.className = 'mesaj'; } }, MESAJ_SURE[tur || 'basari']);
  }

  // An input stored on change: `degisti(value)` updates S; the state is saved after it.
  function girdi(tur, deger, degisti, oz) {
    var o = { type: tur };
    Object.keys(oz || {}).forEach(function (k) { o[k] = oz[k]; });
    var g = el('input', o);
    if (tur === 'checkbox') g.checked = !!deger;
    else g.value = deger === undefined || deger === null ? '' : String(deger);
    g.addEventListener('change', function () {
      degisti(tur === 'checkbox' ? g.checked : g.value, g);
      kaydet();
    });
    return g;
  }

  function bolum(id) { return document.getElementById(id); }
  function ciz(id) {
    var k = typeof document !== 'undefined' && bolum(id);
    if (!k || !cizer[id]) return;
    k.textContent = '';
    cizer[id](k);
  }

  // ---- 1. Month and sources ------------------------------------------------------------------

  cizer.b1 = function (k) {
    k.appendChild(el('h2', null, '1. Ay ve kaynaklar'));
    k.appendChild(el('div', { class: 'arac' }, [
      el('label', null, ['Ay ', girdi('month', S.ay, function (v) { if (EKD.ayAraligi(v)) S.ay = v; }, { 'data-alan': 'ay' })]),
      el('label', null, ['Okul adı ', girdi('text', S.okul, function (v) { S.okul = v.trim(); }, { 'data-alan': 'okul', class: 'genis' })]),
    ]));
    k.appendChild(el('div', { class: 'arac' }, [SY.dugme('⟳ Ders programı, nöbet ve öğretmen listesini al', function () { yenile(); }, { 'data-topla': '' })]));
    k.appendChild(el('p', { class: 'kaynak', 'data-satir': 'kaynak' }, kaynakSatiri));
  };

  // Reads the other pages' records (unreadable → nothing) and folds them in.
  function yenile() {
    var t = EKV.topla(S, oku('dersprog_v1'), oku('nobet_v1'), oku('pd_ogretmenler'));
    kaynakSatiri = t.satir;
    kaydet();
    ciz('b1');
    ciz('b4');
    return t;
  }

  // ---- 2. Norms and settings -------------------------------------------------------------------

  function dayanak(n) {
    return (n.v ? '✔ doğrulandı' : '⚠ doğrulanmadı') + (n.uv ? ' (' + n.uv + ' ⚠ girilmeli)' : '') + ' — ' + n.k;
  }

  function sayiGirdi(deger, f, oz) {
    return girdi('number', deger, function (v) { f(SY.sayiOku(v)); }, Object.assign({ min: '0', step: 'any' }, oz));
  }

  cizer.b2 = function (k) {
    k.appendChild(el('h2', null, '2. Kurallar (düzenlenebilir)'));
    k.appendChild(el('p', { class: 'yardim' }, '“✔ doğrulandı”: değer yürürlükteki kararla karşılaştırıldı. “⚠ doğrulanmadı”: değer resmî metinde doğrulanmadı ya da sonradan değiştirildi; kullanmadan önce okulunuzun kayıtlarıyla karşılaştırın.'));
    var govde = el('tbody');
    S.normlar.forEach(function (n, i) {
      var kutu = el('td', { 'data-dayanak': n.id }, dayanak(n));
      // Changing salary hours or the cap makes the row the user's own: its verified mark goes.
      function dogrulamaDus() { n.v = false; kutu.textContent = dayanak(n); }
      govde.appendChild(el('tr', null, [
        el('td', null, n.ad),
        el('td', null, sayiGirdi(n.maas, function (v) { n.maas = v; dogrulamaDus(); }, { 'data-norm': i + '.maas' })),
        el('td', null, sayiGirdi(n.ust, function (v) { n.ust = v; dogrulamaDus(); }, { 'data-norm': i + '.ust' })),
        el('td', null, sayiGirdi(n.sabit, function (v) { n.sabit = v; }, { 'data-norm': i + '.sabit' })),
        kutu,
      ]));
    });
    k.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor normlar' }, [
      el('thead', null, el('tr', null, ['Görev', 'Maaş karşılığı (saat/hafta)', 'Ek ders üst sınırı (saat/hafta, boş=sınırsız)', 'Sabit ek ders (saat/hafta)', 'Dayanak']
        .map(function (b) { return el('th', null, b); }))),
      govde,
    ])));
    var a = S.ayar;
    k.appendChild(el('div', { class: 'secenekler' }, [
      el('label', { class: 'kutu' }, [girdi('checkbox', a.tatilM, function (v) { a.tatilM = v; }, { 'data-ayar': 'tatilM' }),
        'Resmî tatile denk gelen dersler maaş karşılığından düşülsün']),
      el('label', { class: 'kutu' }, [girdi('checkbox', a.izinM, function (v) { a.izinM = v; }, { 'data-ayar': 'izinM' }),
        'Rapor/izin günlerindeki dersler maaş karşılığından düşülsün']),
      el('label', null, ['Nöbet günü başına ek ders (saat) ', sayiGirdi(a.nobS, function (v) { a.nobS = v; }, { 'data-ayar': 'nobS' }), ' ⚠ doğrulanmadı']),
      el('label', null, ['Haftada en çok nöbet ek dersi (saat) ', sayiGirdi(a.nobU, function (v) { a.nobU = v; }, { 'data-ayar': 'nobU' }), ' ⚠ doğrulanmadı']),
    ]));
  };

  // ---- 3. Calendar -------------------------------------------------------------------------

  cizer.b3 = function (k) {
    k.appendChild(el('h2', null, '3. Takvim'));
    k.appendChild(el('p', { class: 'yardim' }, 'Tatiller, Millî Eğitim Bakanlığının bu ders yılı için yayımladığı çalışma takviminden gelir; okulunuza özgü tatilleri aşağıya ekleyin.'));
    var tk = takvim();
    if (!tk) {
      k.appendChild(el('p', { class: 'kutu-hata', 'data-takvim': '' }, 'Takvim yok'));
    } else {
      var t = EKD.tatilListesi(tk).map(function (r) { return r.bas + (r.bit !== r.bas ? '..' + r.bit : '') + ' ' + r.ad; });
      k.appendChild(el('p', { 'data-takvim': '' }, 'Ders yılı: ' + tk.bas + ' – ' + tk.son + '. Tatiller: ' + t.join(' · ')));
    }
    k.appendChild(el('label', { class: 'blok' }, ['Ek tatil günleri (her satıra: başlangıç..bitiş açıklama)',
      (function () {
        var a = el('textarea', { rows: 3, 'data-alan': 'ekTatil', placeholder: '2026-12-03..2026-12-04 yerel tatil' });
        a.value = S.ekTatil;
        a.addEventListener('change', function () { S.ekTatil = a.value; kaydet(); });
        return a;
      })()]));
  };

  function baslat() {
    if (typeof document === 'undefined' || !bolum('b1')) return;
    var sorun = yukle();
    ['b1', 'b2', 'b3', 'b4', 'b5'].forEach(ciz);
    var d = bolum('durum');
    if (d) d.appendChild(el('div', { class: 'mesaj', 'data-alan': 'durum', role: 'status', 'aria-live': 'polite' }));
    yenile();
    if (sorun.length) mesaj('durum', 'Kayıtlı verideki okunamayan alanlar varsayılana döndü: ' + sorun.join(', '), 'uyari');
  }

  var U = {
    cizer: cizer, el: el, girdi: girdi, sayiGirdi: sayiGirdi, mesaj: mesaj, kaydet: kaydet, ciz: ciz, takvim: takvim,
    yenile: yenile, baslat: baslat, yukle: yukle,
  };
  Object.defineProperty(U, 'S', { enumerable: true, get: function () { return S; } });
  return U;
})();
