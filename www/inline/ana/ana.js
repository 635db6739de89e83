// Home screen: what is ready, how to start, and the categories as buttons.

function home() {
  cur = null;
  land(false);
  var w = isAlani();
  w.appendChild(h('h2', { text: 'Hoş geldiniz' }));
  w.appendChild(msgAlani());
  w.appendChild(h('p', {
    class: 'ozet',
    text: TALA.T.length + ' şablon hazır. ' + TALA.egitimYili() + ' eğitim-öğretim yılı, ' + TALA.donem() + '.'
  }));
  w.appendChild(h('ol', { class: 'adimlar' }, [
    h('li', { text: 'Üstteki «Profilim» düğmesiyle adınızı, okulunuzu ve zümre üyelerinizi bir kez girin.' }),
    h('li', { text: 'Soldaki listeden (telefonda «☰ Şablonlar ve bölümler» içinden) bir şablon seçin ya da üstteki arama kutusuna yazın.' }),
    h('li', { text: 'Formu doldurun; alttaki önizleme siz yazdıkça güncellenir, yazdıklarınız bu cihazda saklanır.' }),
    h('li', { text: '«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile belgenizi alın.' })
  ]));
  w.appendChild(h('p', {
    class: 'not',
    text: 'Gündem maddelerinin yanındaki etiketler: «resmî kaynak» maddenin mevzuata dayandığını, «uygulama örneği» ' +
      'okullarda yaygın bir uygulama olduğunu, «doğrulanmadı» ise kullanmadan önce kontrol etmeniz gerektiğini gösterir.'
  }));
  // The call to enter the profile is only for a profile still missing its name or school.
  if (profilEksik()) {
    w.appendChild(h('div', { class: 'bar' }, [
      h('button', { type: 'button', on: { click: function () { cagir('profil'); } } }, 'Profilimi gir')
    ]));
  }
  w.appendChild(h('h3', { text: 'Bölümler' }));
  var bolumler = h('div', { class: 'bolumler' });
  sablonGruplari('').forEach(function (g) {
    bolumler.appendChild(h('button', {
      type: 'button', class: 'sec', on: { click: function () { bolumAc(g.kat); } }
    }, g.kat + ' (' + g.list.length + ')'));
  });
  w.appendChild(bolumler);

  var ev = modul('EV');
  if (ev && typeof ev.home === 'function') {
    try {
      var kart = h('div', { class: 'ev-kart' });
      ev.home(kart);
      w.insertBefore(kart, w.children[1] || null);
    } catch (e) { if (window.console) console.error(e); }
  }
  ekranaGec();
}

// Opens a category in the strip and brings it into view.
function bolumAc(kat) {
  var q = document.getElementById('q');
  if (q) q.value = '';
  katAc(kat, true);
  cagir('cats');
  if (dar()) {
    document.body.classList.remove('akapali');
    var t = document.getElementById('asideTg');
    if (t) t.setAttribute('aria-expanded', 'true');
  }
  var l = document.querySelectorAll('#cats .kat');
  for (var i = 0; i < l.length; i++) {
    if (l[i].getAttribute('data-kat') === kat) {
      if (l[i].scrollIntoView) l[i].scrollIntoView({ block: 'center' });
      var b = l[i].querySelector('button');
      if (b) b.focus({ preventScroll: true });
      break;
    }
  }
}
