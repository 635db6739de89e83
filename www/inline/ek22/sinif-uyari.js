// Grades 4, 8 and 12 still follow the previous curriculum in 2026-2027: their options in the work
// area's selects get a warning suffix (once), and a red note follows a select while one is chosen.
var SINIF_UYARI = (function () {
  'use strict';

  var EK = ' ⚠ bu yıl önceki program';
  var NOT = '4., 8. ve 12. sınıflar 2026-2027 eğitim-öğretim yılında önceki öğretim programını izler. Burada listelenen ' +
    'öğrenme çıktıları yeni programdandır: genel derslerde önceki programın kazanımlarını kullanın, meslek alan derslerini ' +
    'okulunuzun çerçeve öğretim programıyla doğrulayın.';
  var SINIFLAR = { '4': 1, '8': 1, '12': 1 };
  var ETIKET = /^\s*(4|8|12)\s*\.?\s*[sS]ınıf/;

  // The grade of the programme an option of the annual plan's course select points to.
  function programSinifi(deger) {
    var l = typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste) ? TYMMK.liste : [];
    var e = /^\d+$/.test(deger) ? l[Number(deger)] : null;
    return e && typeof e === 'object' ? String(e.s == null ? '' : e.s).trim() : '';
  }

  // Whether an option (value, text, the select's id) stands for grade 4, 8 or 12.
  function oncekiMi(deger, metin, secimId) {
    if (secimId === 'ypSinif') return SINIFLAR[programSinifi(deger)] === 1;
    var m = ETIKET.exec(String(metin || ''));
    return !!m && SINIFLAR[deger] === 1 && m[1] === deger;
  }

  function etiketle(o, id) {
    var t = o.textContent;
    if (t.indexOf(EK) >= 0) return;
    if (oncekiMi(o.value, t, id)) o.textContent = t + EK;
  }

  function notGuncelle(s) {
    var sonraki = s.nextElementSibling;
    var var_ = sonraki && sonraki.classList && sonraki.classList.contains('ek22-not') ? sonraki : null;
    var o = s.selectedIndex >= 0 ? s.options[s.selectedIndex] : null;
    var gerek = !!o && oncekiMi(o.value, o.textContent, s.id);
    if (gerek && !var_) {
      var p = document.createElement('p');
      p.className = 'ek22-not';
      p.setAttribute('role', 'note');
      p.style.color = '#b91c1c';
      p.style.fontWeight = '600';
      p.textContent = NOT;
      s.parentNode.insertBefore(p, s.nextSibling);
    } else if (!gerek && var_) var_.parentNode.removeChild(var_);
  }

  function tara() {
    var w = document.getElementById('work');
    if (!w) return;
    Array.prototype.forEach.call(w.querySelectorAll('select'), function (s) {
      Array.prototype.forEach.call(s.options, function (o) { etiketle(o, s.id); });
      if (s.parentNode) notGuncelle(s);
    });
  }

  if (typeof document !== 'undefined' && typeof EK20 !== 'undefined') {
    EK20.kaydet('sinif-uyari', function () {
      EK20.gozle(tara);
      document.addEventListener('change', function (e) {
        var s = e.target;
        if (s && s.tagName === 'SELECT' && s.parentNode && s.closest && s.closest('#work')) notGuncelle(s);
      }, true);
    });
  }

  return { EK: EK, NOT: NOT, oncekiMi: oncekiMi };
})();
