// Timetable page: the four list editors (sections, teachers, lessons, rooms) with their
// spreadsheet import, the sample school, the shared-list import and the leave entries.
(function (U) {
  'use strict';

  var el = U.el;
  var BILGI = {
    subeler: {
      sekme: 'sube', baslik: 'Şubeler',
      yardim: 'Her satır bir şube. “Günde en çok saat” şubenin bir günde alabileceği ders sayısıdır; devre yalnızca ikili öğretimde okunur.',
    },
    teachers: {
      sekme: 'ogretmen', baslik: 'Öğretmenler',
      yardim: 'Öncelikli işareti (Md. 12/2-a): engelli öğretmen, engelli yakını olan, 36 aydan küçük çocuğu olan ya da süt izni kullanan öğretmen. '
        + 'Bu öğretmenlerin gün istekleri önce gözetilir. Yalnızca işaret saklanır, nedeni yazılmaz. Gün ve saatleri “Pzt:1-3; Cum:7,8” biçiminde yazın.',
    },
    lessons: {
      sekme: 'ders', baslik: 'Dersler ve öğretmen atamaları',
      yardim: 'Uygulamalı dersin mekân türünü (ör. atolye-elektrik) ya da mekân adını yazın; boş bırakılan ders sınıfın kendi dersliğinde yapılır. '
        + 'Blok boşsa atölye dersleri 4’erli, diğer dersler 2’şerli bloklara bölünür.',
    },
    rooms: {
      sekme: 'mekan', baslik: 'Derslik, atölye ve laboratuvarlar',
      yardim: 'Yalnızca atölye, laboratuvar gibi özel mekânları girin; sıradan dersliklere satır gerekmez. Aynı türdeki mekânlar birbirinin yerine kullanılır.',
    },
  };
  var VERI_LISTESI = { lessons: { sube: 'dl-sube', ogretmen: 'dl-ogretmen', ogretmen2: 'dl-ogretmen', oda: 'dl-oda' } };

  function S() { return U.state; }

  function veriListeleri() {
    function dl(id, l) {
      var g = new Set();
      return el('datalist', { id: id }, l.filter(function (v) {
        v = String(v || '').trim();
        if (!v || g.has(v)) return false;
        g.add(v); return true;
      }).map(function (v) { return el('option', { value: v }); }));
    }
    var st = S();
    return [
      dl('dl-sube', st.subeler.map(function (r) { return r.ad; })),
      dl('dl-ogretmen', st.teachers.map(function (r) { return r.ad; })),
      dl('dl-oda', st.rooms.map(function (r) { return r.tip; }).concat(st.rooms.map(function (r) { return r.ad; }))),
    ];
  }

  function sayiMetni(liste) {
    var st = S(), n = st[liste].length;
    return n + ' kayıt' + (liste === 'lessons' ? ' · toplam ' + DPV.dersSaati(st) + ' saat' : '');
  }

  function hucre(liste, i, c, sayac) {
    var st = S(), r = st[liste][i], odak = liste + '.' + i + '.' + c.k;
    function yaz(v) {
      var eski = r[c.k];
      r[c.k] = DPV.oku(c.tur, v);
      var n = c.k === 'ad' ? DPV.adDegisti(st, liste, eski, r.ad) : 0;
      U.kaydet();
      if (n) U.mesaj(liste, '“' + String(eski).trim() + '” adı ' + n + ' yerde “' + r.ad + '” olarak değiştirildi.', 'basari');
      sayac.textContent = sayiMetni(liste);
    }
    if (c.tur === 'sayi') {
      return U.sayiKutusu(r[c.k], function (v, g) {
        // Hours and daily maxima are whole numbers: a fraction is refused, never rounded.
        var n = DPV.oku('sayi', v);
        if ((c.k === 'saat' || c.k === 'maxGunluk' || c.k === 'duzey') && n !== '' && !(Math.floor(n) === n && n >= 0)) {
          U.mesaj(liste, c.l + ' tam sayı olmalı (girilen: ' + String(v).trim() + ').', 'hata');
          g.classList.add('hatali');
          g.title = 'Tam sayı yazın.';
          return;
        }
        g.classList.remove('hatali');
        yaz(v);
      }, { odak: odak });
    }
    if (c.tur === 'kutu') {
      return el('input', { type: 'checkbox', checked: !!r[c.k], 'data-odak': odak, title: c.l, onchange: function (e) { yaz(e.target.checked); } });
    }
    if (c.tur === 'devre') {
      return el('select', { 'data-odak': odak, onchange: function (e) { yaz(e.target.value); } }, [
        el('option', { value: 'sabah', selected: r[c.k] !== 'ogle' }, 'Sabahçı'),
        el('option', { value: 'ogle', selected: r[c.k] === 'ogle' }, 'Öğlenci'),
      ]);
    }
    var dl = VERI_LISTESI[liste] && VERI_LISTESI[liste][c.k];
    var g = el('input', { type: 'text', value: DPV.goster(c.tur, r[c.k]), 'data-odak': odak, list: dl, title: c.l });
    // A word that is no day stays in the field, marked; the pre-check names it too.
    function gunIsaretle() {
      var t = c.tur === 'gunler' ? DPV.tanimsizGunler(r[c.k]) : [];
      g.classList.toggle('hatali', t.length > 0);
      g.title = t.length ? 'Tanınmayan gün: ' + t.join(', ') : c.l;
    }
    g.addEventListener('change', function () {
      if (c.tur === 'saatler') {
        var h = DPV.saatlerHatasi(g.value, Number(st.settings.saatSayisi) || 24);
        if (h) {
          U.mesaj(liste, c.l.split(' (')[0] + ': ' + h + '. Değer kaydedilmedi.', 'hata');
          g.classList.add('hatali');
          g.title = h;
          return;
        }
        g.classList.remove('hatali');
      }
      yaz(g.value);
      if (c.tur === 'gunler' || c.tur === 'saatler') g.value = DPV.goster(c.tur, r[c.k]);
      if (c.tur === 'gunler') {
        gunIsaretle();
        var t = DPV.tanimsizGunler(r[c.k]);
        if (t.length) U.mesaj(liste, 'Tanınmayan gün: ' + t.join(', '), 'hata');
      }
    });
    gunIsaretle();
    return g;
  }

  function iceAlDosya(liste, dosya) {
    return U.tabloOku(dosya).then(function (satirlar) {
      U.iceAl(liste, satirlar);
    }, function (e) {
      U.mesaj(liste, 'Dosya okunamadı: ' + U.hataMetni(e), 'hata');
    });
  }

  function listeEditoru(kutu, liste, ek) {
    var st = S(), b = BILGI[liste], cols = DPV.SUTUNLAR[liste];
    U.baslik(kutu, b.baslik, b.yardim);
    var bas = cols.map(function (c) { return DPV.kisaBaslik(c.l); }).join(', ');
    var ust = el('div', { class: 'arac' }, [
      U.dosyaGirdisi('.xls,.xlsx,.csv', function (d) { iceAlDosya(liste, d); },
        { ad: liste, yazi: 'Excel’den al (başlık satırı: ' + bas + ')' }),
    ]);
    if (ek) ek(ust);
    kutu.appendChild(ust);
    kutu.appendChild(U.mesajKutusu(liste));
    var sayac = el('span', { class: 'sayac', 'data-sayac': liste }, sayiMetni(liste));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('+', function () {
        st[liste].push(DPV.bosSatir(liste, st));
        U.kaydet();
        U.ciz();
        var ilk = document.querySelector('[data-odak="' + liste + '.' + (st[liste].length - 1) + '.' + cols[0].k + '"]');
        if (ilk) ilk.focus();
      }, { class: 'ekle', title: 'Satır ekle', 'data-ekle': liste }),
      sayac,
    ]));
    var tablo = el('table', { class: 'editor', 'data-liste': liste }, [
      el('thead', null, el('tr', null, cols.map(function (c) { return el('th', null, c.l); }).concat([el('th', null, '')]))),
    ]);
    var govde = el('tbody');
    st[liste].forEach(function (r, i) {
      govde.appendChild(el('tr', null, cols.map(function (c) {
        return el('td', { class: 'k-' + c.tur }, hucre(liste, i, c, sayac));
      }).concat([el('td', null, U.dugme('−', function () {
        DPV.satirSil(st, liste, i);
        U.kaydet();
        U.ciz();
      }, { class: 'sil', title: 'Satırı sil' }))])));
    });
    tablo.appendChild(govde);
    kutu.appendChild(el('div', { class: 'tablo-kap' }, tablo));
    kutu.appendChild(el('div', { hidden: true }, veriListeleri()));
  }

  // Spreadsheet rows into a list; the list is redrawn with the message kept.
  U.iceAl = function (liste, satirlar) {
    var r = DPV.iceAl(S(), liste, satirlar);
    if (!r.ok) {
      U.mesaj(liste, 'Dosya okunamadı: ' + r.hata, 'hata');
      return r;
    }
    U.kaydet();
    U.mesaj(liste, r.mesaj, 'basari');
    U.ciz();
    return r;
  };

  function ornekDugmesi(ust) {
    ust.appendChild(U.dugme('Örnek okulla dene (sahte veri)', function () {
      var st = S();
      function uygula() {
        U.cozDurdur();
        var m = DPV.ornekYukle(st);
        U.secili = null;
        U.kaydet();
        U.mesaj('subeler', m, 'basari');
        U.ciz();
      }
      var dolu = ['subeler', 'teachers', 'lessons', 'rooms', 'secmeli'].some(function (k) { return st[k].length; });
      if (!dolu) uygula();
      else {
        U.ikinciBasis('ornek', 'Şubeler, öğretmenler, dersler, mekânlar ve seçmeli gruplar örnek okulla değiştirilecek; onaylamak için düğmeye yeniden basın.',
          'subeler', uygula);
      }
    }, { 'data-ornek': '1' }));
  }

  function ortakDugmesi(ust) {
    ust.appendChild(U.dugme('Ortak öğretmen listesinden al', function () {
      var n = DPV.ortaktanAl(S(), OGR.ortakOku());
      U.kaydet();
      U.mesaj('teachers', n + ' yeni öğretmen ortak listeden eklendi.', 'basari');
      U.ciz();
    }, { 'data-ortak': '1' }));
  }

  function mazeretler(kutu) {
    var st = S(), gunler = st.settings.days;
    kutu.appendChild(el('h3', null, 'Mazeretler (gelemediği gün / saat)'));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Saatler boş bırakılırsa öğretmen o gün hiç gelemez; yalnızca bazı saatler için 1-3 ya da 7,8 gibi yazın.'));
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('+', function () {
        st.mazeret.push({ ogretmen: '', gun: gunler[0] || '', saatler: '', not: '' });
        U.kaydet();
        U.ciz();
      }, { class: 'ekle', title: 'Mazeret ekle', 'data-ekle': 'mazeret' }),
      el('span', { class: 'sayac' }, st.mazeret.length + ' mazeret'),
    ]));
    var govde = el('tbody');
    st.mazeret.forEach(function (m, i) {
      function alan(k) {
        return el('input', {
          type: 'text', value: m[k], 'data-odak': 'mazeret.' + i + '.' + k, list: k === 'ogretmen' ? 'dl-ogretmen' : null,
          onchange: function (e) {
            var v = e.target.value.trim();
            // Periods that cannot be read are refused: never taken as a whole day away.
            var h = k === 'saatler' && v ? DPC.saatListesi(v, Number(st.settings.saatSayisi) || 24).hata : '';
            e.target.classList.toggle('hatali', !!h);
            if (h) { U.mesaj('teachers', 'Mazeret ' + (i + 1) + ': ' + h + '. Değer kaydedilmedi.', 'hata'); return; }
            m[k] = v; U.kaydet();
          },
        });
      }
      var secenek = gunler.slice();
      if (m.gun && secenek.indexOf(m.gun) < 0) secenek.push(m.gun);
      govde.appendChild(el('tr', null, [
        el('td', null, alan('ogretmen')),
        el('td', null, el('select', { 'data-odak': 'mazeret.' + i + '.gun', onchange: function (e) { m.gun = e.target.value; U.kaydet(); } },
          secenek.map(function (g) { return el('option', { value: g, selected: g === m.gun }, g); }))),
        el('td', null, alan('saatler')),
        el('td', null, alan('not')),
        el('td', null, U.dugme('−', function () {
          st.mazeret.splice(i, 1);
          U.kaydet();
          U.ciz();
        }, { class: 'sil', title: 'Mazereti sil' })),
      ]));
    });
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor', 'data-liste': 'mazeret' }, [
      el('thead', null, el('tr', null, ['Öğretmen', 'Gün', 'Saatler', 'Açıklama (sağlık vb. yazmayın)', ''].map(function (h) { return el('th', null, h); }))),
      govde,
    ])));
  }

  U.cizer.sube = function (kutu) { listeEditoru(kutu, 'subeler', ornekDugmesi); };
  U.cizer.ogretmen = function (kutu) { listeEditoru(kutu, 'teachers', ortakDugmesi); mazeretler(kutu); };
  U.cizer.ders = function (kutu) { listeEditoru(kutu, 'lessons'); };
  U.cizer.mekan = function (kutu) { listeEditoru(kutu, 'rooms'); };
})(DPUI);
