// The family logo at the start of the title and a small brand label after it; both hidden in print.
(function (E) {
  'use strict';
  if (typeof document === 'undefined') return;

  function kur() {
    var baslik = document.querySelector('header h1');
    if (!baslik || baslik.querySelector('.ek20-logo')) return;
    var logo = TALA.el('img', { class: 'ek20-logo noprint', src: 'icon-192.png', alt: 'Perdix', width: 34, height: 34 });
    baslik.insertBefore(logo, baslik.firstChild);
    if (!baslik.parentNode.querySelector('.ek20-marka')) {
      baslik.parentNode.insertBefore(TALA.el('span', { class: 'ek20-marka noprint', text: 'Perdix' }), baslik.nextSibling);
    }
  }
  kur();
  if (E.izle) E.izle(kur);
})(EK20F);
