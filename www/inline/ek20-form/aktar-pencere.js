// Import window: every people-list field (a line list with a "+" button, or a text area labelled for
// names) gets "📎 Excel'den ekle" and "↶ İçe aktarmayı geri al". The file is read on this machine;
// values reach the page as text only.
(function (E) {
  'use strict';
  if (typeof document === 'undefined' || !E.izle) return;

  var el = TALA.el;
  var ANAHTAR = ['öğrenciler', 'öğrenci listesi', 'üyeler', 'üyesi', 'katılımcı', 'isim listesi', 'ad soyad', 'adı soyadı',
    'öğretmenler', 'personel listesi', 'veliler', 'nöbetçi', 'kadro', 'her satıra bir', 'katılanlar', 'hazır bulunan'];
  var DISARI = 'header, #doc, .ek20-ortu, .ek20-secici, [role="dialog"], dialog';

  function bildir(bar, metin, hata) {
    if (typeof window.msg === 'function' && document.getElementById('work')) { try { window.msg(metin, hata); return; } catch (e) { /* own line below */ } }
    var d = bar.querySelector('.ek20-durum');
    d.textContent = metin;
  }

  // Visible text of a label without the controls inside it.
  function yazisi(e) {
    if (!e) return '';
    var c = e.cloneNode(true);
    Array.prototype.forEach.call(c.querySelectorAll('textarea, input, select, button, option, .ek20-aktar-bar'), function (x) { x.parentNode.removeChild(x); });
    return c.textContent.replace(/\s+/g, ' ').trim();
  }

  function alanEtiketi(t) {
    if (t.tur === 'liste') {
      var l = t.kutu.querySelector('label') || t.kutu.querySelector('span, strong, b');
      return yazisi(l) || yazisi(t.kutu.parentNode && t.kutu.previousElementSibling);
    }
    var a = t.alan, lab = a.closest('label');
    if (!lab && a.id) lab = document.querySelector('label[for="' + (window.CSS && CSS.escape ? CSS.escape(a.id) : a.id) + '"]');
    if (!lab && a.previousElementSibling && /^(LABEL|SPAN|STRONG|B|H3|H4)$/.test(a.previousElementSibling.tagName)) lab = a.previousElementSibling;
    return yazisi(lab);
  }

  // Lines the target holds now.
  function mevcut(t) {
    if (t.tur === 'metin') return t.alan.value.split(/\r\n|\r|\n/).map(function (s) { return s.trim(); }).filter(Boolean);
    return girisler(t).map(function (i) { return i.value.trim(); }).filter(Boolean);
  }

  function girisler(t) {
    return Array.prototype.filter.call(t.kutu.querySelectorAll('input, textarea'), function (i) {
      return i.type !== 'hidden' && i.type !== 'file' && i.type !== 'checkbox' && !i.closest('.ek20-aktar-bar');
    });
  }

  function girdiOlayi(i) { i.dispatchEvent(new Event('input', { bubbles: true })); }

  function ekle(t, satirlar) {
    if (t.tur === 'metin') {
      var a = t.alan;
      t.geri = { metin: a.value };
      var once = a.value.replace(/\s+$/, '');
      a.value = (once ? once + '\n' : '') + satirlar.join('\n');
      girdiOlayi(a);
      return satirlar.length;
    }
    var n = 0;
    girisler(t).forEach(function (i) {
      if (n < satirlar.length && !i.value.trim()) { i.value = satirlar[n++]; girdiOlayi(i); }
    });
    var eklenen = 0;
    while (n < satirlar.length) {
      var once2 = girisler(t).length;
      t.ekle.click();
      var l = girisler(t);
      if (l.length <= once2) break;
      l[l.length - 1].value = satirlar[n++];
      girdiOlayi(l[l.length - 1]);
      eklenen++;
    }
    t.geri = { sayi: n };
    return n;
  }

  function geriAl(t) {
    var g = t.geri;
    t.geri = null;
    if (!g) return false;
    if (t.tur === 'metin') { t.alan.value = g.metin; girdiOlayi(t.alan); return true; }
    for (var k = 0; k < g.sayi; k++) {
      var eksiler = Array.prototype.filter.call(t.kutu.querySelectorAll('button'), function (b) {
        return b.textContent.trim() === '−' && !b.closest('.ek20-aktar-bar');
      });
      if (!eksiler.length) break;
      eksiler[eksiler.length - 1].click();
    }
    return true;
  }

  function pencereAc(t, bar) {
    var etiket = alanEtiketi(t);
    var desen = E.satirDeseni(etiket);
    var sonuc = null, ekleKutu = null;
    var onizleme = el('div', { class: 'ek20-onizleme', 'aria-live': 'polite' });
    var dosya = el('input', { type: 'file', accept: '.xlsx,.xls,.ods,.csv,.txt,.tsv', 'aria-label': 'Dosya seç' });
    var yapistir = el('textarea', { rows: 5, placeholder: 'veya buraya yapıştırın', 'aria-label': 'Yapıştırılan liste' });
    var ortu = el('div', { class: 'ek20-ortu noprint' });

    function satirlar() {
      return sonuc ? sonuc.kayitlar.map(function (k) { return E.kayitSatiri(k, desen, ekleKutu && ekleKutu.checked); }) : [];
    }
    function ciz() {
      TALA.bosalt(onizleme);
      if (!sonuc) return;
      if (!sonuc.kayitlar.length) {
        onizleme.appendChild(el('p', { class: 'err', text: 'Ad Soyad bulunamadı.' }));
        onizleme.appendChild(el('p', { class: 'not', text: 'İlk satırda "Ad Soyad" (ya da "Adı" ve "Soyadı") başlıklı bir sütun bulunmalı ya da liste yalnızca isimlerden oluşmalıdır (her satıra bir kişi).' }));
        return;
      }
      var adlar = { adsoyad: 'Ad Soyad', gorev: 'Görev', kurul: 'Kurul', brans: 'Branş', sinif: 'Sınıf', no: 'No', tel: 'Telefon', proje: 'Proje' };
      var ozet = sonuc.kayitlar.length + ' kişi bulundu' + (sonuc.baslik
        ? ' · sütunlar: ' + sonuc.roller.map(function (r) { return adlar[r] || r; }).join(', ')
        : ' (başlık yok: ilk metin sütunu Ad Soyad sayıldı)') +
        (sonuc.roller.indexOf('kurul') >= 0 ? ' · kurullara göre gruplandı' : '');
      onizleme.appendChild(el('p', { class: 'ek20-ozet', text: ozet }));
      var s = satirlar(), var_ = E.varOlanlar(sonuc.kayitlar, s, mevcut(t));
      var ul = el('ul', { class: 'ek20-kayitlar' });
      s.forEach(function (x, i) {
        ul.appendChild(el('li', {}, el('label', {}, [
          el('input', { type: 'checkbox', 'data-satir': String(i), checked: var_[i] ? null : '' }),
          ' ' + x + (var_[i] ? '  (zaten var, atlanır)' : '')])));
      });
      onizleme.appendChild(ul);
    }
    function tablodan(tablo) { sonuc = E.tabloKayitlar(tablo); ciz(); }

    dosya.addEventListener('change', function () {
      var f = dosya.files && dosya.files[0];
      if (!f) return;
      var ad = f.name.toLowerCase();
      f.arrayBuffer().then(function (ab) {
        var bayt = new Uint8Array(ab);
        if (/\.(csv|txt|tsv)$/.test(ad)) return tablodan(E.metinTablo(TALA.metinCoz(bayt)));
        return TALA.xlsxYukle(true).then(function (X) {
          var en = E.enIyiSayfa(TALA.tabloOku(X, bayt, false));
          sonuc = en ? en.sonuc : E.tabloKayitlar([]);
          ciz();
        });
      }).catch(function (e) {
        TALA.bosalt(onizleme);
        onizleme.appendChild(el('p', { class: 'err', text: (e && e.message) || 'Dosya okunamadı.' }));
      });
    });
    yapistir.addEventListener('input', function () { tablodan(E.metinTablo(yapistir.value)); });

    function kapat() { if (ortu.parentNode) ortu.parentNode.removeChild(ortu); document.removeEventListener('keydown', tus); }
    function tus(e) { if (e.key === 'Escape') kapat(); }
    var govde = [
      el('h3', { text: "📎 Excel'den ekle — " + etiket.slice(0, 80) }),
      el('p', { class: 'not', text: 'Dosya bu bilgisayarda okunur, hiçbir yere gönderilmez. Excel (.xlsx, .xls), .ods, .csv, .txt veya .tsv dosyası seçebilir ya da listeyi yapıştırabilirsiniz.' +
        (desen ? ' Satır biçimi: ' + desen.metin : '') }),
      dosya, yapistir,
      el('p', { class: 'not', text: "Excel'den satırları kopyalayıp yapıştırabilirsiniz; her satıra bir kişi." })
    ];
    if (!desen) {
      ekleKutu = el('input', { type: 'checkbox', on: { change: ciz } });
      govde.push(el('label', { class: 'ek20-tik' }, [ekleKutu, ' Görev/branş/sınıf/no sütunlarını da isme ekle']));
    }
    govde.push(onizleme);
    govde.push(el('div', { class: 'bar' }, [
      el('button', { type: 'button', text: 'Seçilenleri ekle', on: { click: function () {
        var s = satirlar();
        var secilen = Array.prototype.filter.call(onizleme.querySelectorAll('input[data-satir]'), function (c) { return c.checked; })
          .map(function (c) { return s[Number(c.getAttribute('data-satir'))]; });
        kapat();
        if (!secilen.length) { bildir(bar, 'Eklenecek satır seçilmedi.', true); return; }
        var n = ekle(t, secilen);
        bildir(bar, n + ' satır eklendi. Geri almak için "↶ İçe aktarmayı geri al" düğmesini kullanın.');
      } } }),
      el('button', { type: 'button', class: 'sec', text: 'Vazgeç', on: { click: kapat } })
    ]));
    var pencere = el('div', { class: 'ek20-pencere', role: 'dialog', 'aria-modal': 'true', 'aria-label': "Excel'den ekle" }, govde);
    ortu.appendChild(pencere);
    ortu.addEventListener('mousedown', function (e) { if (e.target === ortu) kapat(); });
    document.addEventListener('keydown', tus);
    document.body.appendChild(ortu);
    yapistir.focus();
  }

  function kur(t) {
    var bar = el('div', { class: 'ek20-aktar-bar noprint' });
    bar.appendChild(el('button', { type: 'button', class: 'sec kucuk', text: "📎 Excel'den ekle", on: { click: function () { pencereAc(t, bar); } } }));
    bar.appendChild(el('button', { type: 'button', class: 'sec kucuk', text: '↶ İçe aktarmayı geri al', on: { click: function () {
      bildir(bar, geriAl(t) ? 'İçe aktarma geri alındı.' : 'Geri alınacak içe aktarma yok.');
    } } }));
    bar.appendChild(el('span', { class: 'ek20-durum', role: 'status' }));
    if (t.tur === 'liste') t.kutu.appendChild(bar);
    else {
      // After the line editor the list import may have put right after the box.
      var yer = t.alan;
      while (yer.nextElementSibling && yer.nextElementSibling.classList.contains('la-editor')) yer = yer.nextElementSibling;
      yer.parentNode.insertBefore(bar, yer.nextSibling);
    }
  }

  function gecis() {
    Array.prototype.forEach.call(document.querySelectorAll('button'), function (b) {
      var p = b.parentElement;
      if (!p || p.hasAttribute('data-ek20-aktar') || !/^\s*\+/.test(b.textContent) || b.closest(DISARI)) return;
      if (!p.querySelector('.liste, .liste-satir')) return;
      p.setAttribute('data-ek20-aktar', '1');
      kur({ tur: 'liste', kutu: p, ekle: b });
    });
    Array.prototype.forEach.call(document.querySelectorAll('textarea'), function (a) {
      if (a.hasAttribute('data-ek20-aktar') || a.closest(DISARI) || a.closest('[data-ek20-aktar]')) return;
      var t = { tur: 'metin', alan: a };
      var metin = TALA.kucuk(alanEtiketi(t) + ' ' + (a.placeholder || '') + ' ' + (a.getAttribute('aria-label') || ''));
      if (!ANAHTAR.some(function (k) { return metin.indexOf(k) >= 0; })) return;
      a.setAttribute('data-ek20-aktar', '1');
      kur(t);
    });
  }

  E.izle(gecis);
})(EK20F);
