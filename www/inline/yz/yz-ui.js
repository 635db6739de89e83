// Screen of the official letters (YZ.ui): the list of letters by category with its search, and the
// form of the one open letter with its live preview, Word download and printing. The screen state
// lives under "yz_state_v1"; the page passes its profile and its filter of letters.
(function (YZ) {
  'use strict';

  var ANAHTAR = 'yz_state_v1';
  var YON_SECENEK = [['ust', 'Üst makama (arz)'], ['alt', 'Alt birime / personele (rica)'], ['esit', 'Eşit birime (rica)'],
    ['dilekce', 'Dilekçe (kişiden müdürlüğe)']];
  var DOCX_TURU = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';

  function el(tag, attrs, kids) { return TALA.el(tag, attrs, kids); }
  function bosalt(e) { TALA.bosalt(e); }

  function oku() {
    var v = null;
    try { v = JSON.parse(window.localStorage.getItem(ANAHTAR)); } catch (e) { v = null; }
    return YZ.durumOnar(v);
  }

  var STIL = [
    '.yz-grup{margin:6px 0}',
    '.yz-kat{display:block}',
    '.yz-liste{display:flex;flex-direction:column;align-items:flex-start;gap:4px;margin:6px 0 6px 14px}',
    '.yz-form textarea{min-height:16em}',
    '.yz-kutu{flex-direction:row;align-items:center}'
  ].join('\n');

  function ui(box, profil, filter, openName) {
    TALA.stilEkle('yz-stil', STIL);
    var P = profil && typeof profil === 'object' ? profil : {};
    var suzgec = typeof filter === 'function' ? filter : null;
    var st = oku();
    var durumSaat = null;

    function durum(metin, hata) {
      var m = box.querySelector('.yz-msg');
      if (!m) return;
      m.textContent = metin;
      m.className = 'msg yz-msg noprint' + (hata ? ' err' : '');
      m.setAttribute('role', hata ? 'alert' : 'status');
      m.hidden = false;
      clearTimeout(durumSaat);
      durumSaat = setTimeout(function () { m.hidden = true; }, 6000);
    }
    function kaydet() {
      try {
        window.localStorage.setItem(ANAHTAR, JSON.stringify(st));
        return true;
      } catch (e) {
        durum('Kaydedilemedi: tarayıcı depolaması yazılamadı.', true);
        return false;
      }
    }
    function mesajAlani() { return el('div', { class: 'msg yz-msg noprint', 'aria-live': 'polite', hidden: '' }); }

    function ac(ad) {
      var f = YZ.yeni(ad, P);
      if (!f) { liste(); durum('Yazı şablonu bulunamadı.', true); return; }
      st.f = f;
      st.view = 'f';
      kaydet();
      form();
    }

    // ---- list ----

    function liste() {
      bosalt(box);
      box.appendChild(el('h2', { text: 'Yazı Şablonları' }));
      box.appendChild(mesajAlani());
      box.appendChild(el('p', { class: 'ozet', text: YZ.keys(suzgec).length + ' resmî yazı ve dilekçe şablonu. Profil bilgileri kendiliğinden yazılır; tüm alanlar düzenlenebilir.' }));
      if (st.f) {
        box.appendChild(el('div', { class: 'bar' }, el('button', {
          type: 'button', class: 'sec yz-son', on: { click: function () { st.view = 'f'; kaydet(); form(); } }
        }, 'Son yazıya dön: ' + st.f.sablon)));
      }
      var ara = el('input', { type: 'search', class: 'yz-ara', placeholder: 'Şablon ara (örn. izin, tebliğ, nakil)', 'aria-label': 'Şablon ara', value: st.q });
      var gruplar = el('div', { class: 'yz-gruplar' });
      ara.addEventListener('input', function () { st.q = ara.value; kaydet(); ciz(); });
      box.appendChild(ara);
      box.appendChild(gruplar);
      function ciz() {
        bosalt(gruplar);
        var g = YZ.gruplar(st.q, suzgec);
        if (!g.length) gruplar.appendChild(el('p', { class: 'not', text: 'Sonuç yok.' }));
        g.forEach(function (grup) {
          var acik = st.q.trim() ? true : st.open[grup.kat] === true;
          var kutu = el('div', { class: 'yz-grup', 'data-kat': grup.kat });
          kutu.appendChild(el('button', {
            type: 'button', class: 'yz-kat sec', 'aria-expanded': String(acik), on: {
              click: function () { st.open[grup.kat] = !acik; kaydet(); ciz(); }
            }
          }, grup.kat + ' (' + grup.list.length + ') ' + (acik ? '−' : '+')));
          if (acik) {
            kutu.appendChild(el('div', { class: 'yz-liste' }, grup.list.map(function (ad) {
              return el('button', { type: 'button', class: 'sec yz-ac', 'data-ad': ad, on: { click: function () { ac(ad); } } }, ad);
            })));
          }
          gruplar.appendChild(kutu);
        });
      }
      ciz();
    }

    // ---- form ----

    function onizle() {
      var d = box.querySelector('#doc');
      if (!d) return;
      try {
        // The renderer escapes every text it is given.
        d.innerHTML = TALA.toHtml(YZ.blocks(st.f, P));
      } catch (e) {
        if (window.console) console.error(e);
        bosalt(d);
        d.appendChild(el('p', { class: 'err', text: 'Önizleme hazırlanamadı. Alanları kontrol edin.' }));
      }
    }
    function degisti() { kaydet(); onizle(); }

    function alan(k, etiket, tur) {
      var f = st.f, g;
      if (tur === 'area') {
        g = el('textarea', { name: k, rows: 14 });
        g.value = f[k];
      } else if (tur === 'check') {
        g = el('input', { type: 'checkbox', name: k, checked: f[k] ? '' : null });
        g.addEventListener('change', function () { f[k] = g.checked; degisti(); });
        return el('label', { class: 'alan yz-kutu' }, [g, ' ' + etiket]);
      } else {
        g = el('input', { type: tur || 'text', name: k, value: tur === 'date' && !/^\d{4}-\d{2}-\d{2}$/.test(f[k]) ? '' : f[k] });
      }
      g.addEventListener('input', function () { f[k] = g.value; degisti(); });
      return el('label', { class: 'alan' + (tur === 'area' ? ' genis' : '') }, [etiket, g]);
    }

    function listeAlani(k, etiket, tekil) {
      var l = st.f[k];
      var satirlar = l.map(function (v, i) {
        var g = el('input', { type: 'text', value: v, 'aria-label': etiket + ' ' + (i + 1) });
        g.addEventListener('input', function () { l[i] = g.value; degisti(); });
        return el('div', { class: 'liste-satir' }, [g, el('button', {
          type: 'button', class: 'sec kucuk', title: 'Satırı sil', 'aria-label': 'Satırı sil',
          on: { click: function () { l.splice(i, 1); kaydet(); form(); } }
        }, '−')]);
      });
      return el('div', { class: 'alan genis yz-' + k }, [el('label', { text: etiket })].concat(satirlar, [el('button', {
        type: 'button', class: 'sec', on: { click: function () { l.push(''); kaydet(); form(k); } }
      }, '+ ' + tekil + ' ekle')]));
    }

    function form(odak) {
      var f = st.f, dilekce = f.yon === 'dilekce';
      bosalt(box);
      box.appendChild(el('div', { class: 'bar noprint' }, el('button', {
        type: 'button', class: 'sec yz-geri', on: { click: function () { st.view = ''; kaydet(); liste(); } }
      }, '← Şablon listesi')));
      box.appendChild(el('h2', { class: 'noprint', text: f.sablon }));
      box.appendChild(mesajAlani());
      var yon = el('select', { name: 'yon' }, YON_SECENEK.map(function (o) {
        return el('option', { value: o[0], selected: o[0] === f.yon ? '' : null }, o[1]);
      }));
      yon.addEventListener('change', function () { YZ.yonDegistir(f, yon.value); kaydet(); form(); });
      var kutu = el('div', { class: 'form yz-form noprint' }, [el('label', { class: 'alan' }, ['Yazı yönü / kapanış', yon])]);
      if (!dilekce) kutu.appendChild(alan('sayi', 'Sayı'));
      kutu.appendChild(alan('tarih', 'Tarih', 'date'));
      kutu.appendChild(alan('konu', 'Konu'));
      kutu.appendChild(alan('muhatap', 'Muhatap (hitap)'));
      if (!dilekce) {
        kutu.appendChild(alan('ilgi_var', 'İlgi satırı olsun', 'check'));
        kutu.appendChild(alan('ilgi_gonderen', 'İlgi: gönderen'));
        kutu.appendChild(alan('ilgi_tarih', 'İlgi: tarih', 'date'));
        kutu.appendChild(alan('ilgi_sayi', 'İlgi: sayı'));
      }
      kutu.appendChild(alan('metin', 'Yazı metni (paragrafları boş satırla ayırın)', 'area'));
      kutu.appendChild(alan('imza_ad', 'İmza: ad soyad'));
      kutu.appendChild(alan('imza_unvan', 'İmza: unvan'));
      kutu.appendChild(listeAlani('ek', 'Ekler', 'Ek'));
      if (!dilekce) kutu.appendChild(listeAlani('dagitim', 'Dağıtım', 'Dağıtım'));
      box.appendChild(kutu);
      box.appendChild(el('div', { class: 'bar noprint' }, [
        el('button', { type: 'button', class: 'yz-word', on: { click: word } }, 'Word (.docx) indir'),
        el('button', { type: 'button', class: 'sec yz-yazdir', on: { click: function () { window.print(); } } }, 'Yazdır / PDF'),
        el('button', {
          type: 'button', class: 'sec yz-sifirla', on: {
            click: function () {
              var y = YZ.yeni(f.sablon, P);
              if (!y) return;
              st.f = y;
              kaydet();
              form();
              durum('Şablon metni yeniden yüklendi.');
            }
          }
        }, 'Şablon metnine dön')
      ]));
      box.appendChild(el('div', { id: 'doc' }));
      onizle();
      if (odak) {
        var l = box.querySelectorAll('.yz-' + odak + ' input');
        if (l.length) l[l.length - 1].focus();
      }
    }

    function word() {
      var ad = YZ.dosyaAdi(st.f);
      try {
        var blob = new Blob([TALA.toDocx(YZ.blocks(st.f, P))], { type: DOCX_TURU });
        var url = URL.createObjectURL(blob);
        var a = el('a', { href: url, download: ad, hidden: '' });
        document.body.appendChild(a);
        a.click();
        a.parentNode.removeChild(a);
        setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
        durum('Word dosyası indirildi: ' + ad);
      } catch (e) {
        if (window.console) console.error(e);
        durum('Word dosyası hazırlanamadı. Alanları kontrol edip yeniden deneyin.', true);
      }
    }

    // A name from another screen opens a new letter; an unknown name falls back to the list.
    if (openName && YZ.yeni(openName, P)) ac(openName);
    else if (st.f && st.view === 'f') form();
    else liste();
  }

  YZ.ui = ui;
})(YZ);
