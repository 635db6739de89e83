// Branch suggestions: once the vocational data is on the page, every branch input without a
// suggestion list gets one: the general teaching branches, then the vocational ones by field.
var EK20 = (function (E) {
  'use strict';

  var LISTE_ID = 'ek20-brans';
  var GENEL = ['Sınıf Öğretmenliği', 'Okul Öncesi Öğretmenliği', 'Türkçe', 'Türk Dili ve Edebiyatı', 'Matematik', 'Fen Bilimleri',
    'Fizik', 'Kimya', 'Biyoloji', 'Sosyal Bilgiler', 'Tarih', 'Coğrafya', 'Felsefe', 'Din Kültürü ve Ahlak Bilgisi', 'İngilizce',
    'Almanca', 'Fransızca', 'Arapça', 'Bilişim Teknolojileri', 'Teknoloji ve Tasarım', 'Görsel Sanatlar', 'Müzik', 'Beden Eğitimi',
    'Rehberlik ve Psikolojik Danışmanlık', 'Özel Eğitim', 'İmam-Hatip Meslek Dersleri', 'Kütüphanecilik', 'Sağlık Bilgisi ve Trafik Kültürü'];

  // [branch, label] pairs: the general ones, then each vocational branch (title without
  // " Öğretmeni") not listed yet, labelled with its field. brans: MESLEK20.brans.
  function oneriler(brans) {
    var out = GENEL.map(function (b) { return [b, 'Genel']; });
    var var_ = {};
    GENEL.forEach(function (b) { var_[' ' + b] = 1; });
    (Array.isArray(brans) ? brans : []).forEach(function (x) {
      if (!Array.isArray(x) || typeof x[0] !== 'string') return;
      var b = x[0].replace(/\s+Öğretmeni\s*$/, '').replace(/\s+/g, ' ').trim();
      if (!b || var_[' ' + b]) return;
      var_[' ' + b] = 1;
      out.push([b, typeof x[1] === 'string' ? x[1] : '']);
    });
    return out;
  }

  function bransGirdisi(i) {
    if (i.hasAttribute('list') || (i.type && i.type !== 'text')) return false;
    var ad = [i.name, i.getAttribute('data-k'), i.id].join(' ');
    if (/(^|\s)brans/i.test(ad)) return true;
    return /branş/i.test((i.getAttribute('aria-label') || '') + ' ' + (i.getAttribute('placeholder') || ''));
  }

  function kur() {
    var m = typeof MESLEK20 !== 'undefined' && MESLEK20 && typeof MESLEK20 === 'object' ? MESLEK20 : null;
    if (!m || document.getElementById(LISTE_ID)) return;
    var dl = document.createElement('datalist');
    dl.id = LISTE_ID;
    oneriler(m.brans).forEach(function (x) {
      var o = document.createElement('option');
      o.value = x[0];
      if (x[1]) o.label = x[1];
      dl.appendChild(o);
    });
    document.body.appendChild(dl);
    E.gozle(function () {
      Array.prototype.forEach.call(document.querySelectorAll('input'), function (i) {
        if (bransGirdisi(i)) i.setAttribute('list', LISTE_ID);
      });
    });
  }

  if (typeof document !== 'undefined') {
    E.kaydet('brans-oneri', function () {
      if (typeof MESLEK20 !== 'undefined' && MESLEK20) kur();
      else window.addEventListener('meslek20', kur);
    });
  }

  E.bransOnerileri = oneriler;
  return E;
})(EK20);
