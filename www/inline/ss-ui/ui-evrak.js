// Make-up exam page: the documents tab: the approval chart as a workbook in the school's layout,
// and eight printed documents (preview, then the print dialog; A4 pages, one break per page).
(function (U) {
  'use strict';

  var el = U.el;
  var onizleme = null; // { tur, sayfalar } of the last document

  function yer(S) {
    var plan = S.plan || {};
    var oturumlar = SSC.sessionsFrom(S.settings);
    return SSC.yerlesenler(S).sort(function (x, y) { return x.e.ses - y.e.ses || SSC.trSirala(x.s.ders, y.s.ders); }).map(function (x) {
      return { s: x.s, e: plan[x.s.id], o: oturumlar[x.e.ses] };
    });
  }
  function saatYaz(s) { return String(s).replace(/^0(\d)/, '$1'); }
  function ayGunu(g) { var p = String(g).split('-'); return p.length === 3 ? Number(p[2]) + ' ' + SSC.AYLAR[Number(p[1]) - 1] : g; }
  function tarihGun(g) { var p = String(g).split('-'); return p.length === 3 ? OGR.gunAdi(g) + ', ' + Number(p[2]) + ' ' + SSC.AYLAR[Number(p[1]) - 1] + ' ' + p[0] : '……'; }
  function ogrenciler(S) {
    var m = {};
    S.rows.forEach(function (r) { if (r.okulNo && !m[r.okulNo]) m[r.okulNo] = r; });
    return m;
  }
  function tbl(basliklar, satirlar, oz) {
    oz = oz || {};
    var t = el('table', { class: 'baski-tablo' + (oz.sinif ? ' ' + oz.sinif : '') });
    if (oz.genislik) t.appendChild(el('colgroup', null, oz.genislik.map(function (w) { return el('col', { style: 'width:' + w + '%' }); })));
    if (basliklar) t.appendChild(el('thead', null, el('tr', null, basliklar.map(function (b) { return el('th', null, b); }))));
    t.appendChild(el('tbody', null, satirlar.map(function (r) {
      return el('tr', null, r.map(function (c) { return el('td', null, c); }));
    })));
    return t;
  }
  function sayfa(S, baslik, icerik, oz) {
    oz = oz || {};
    var a = S.settings;
    return el('div', { class: 'sayfa' + (oz.yatay ? ' yatay' : '') }, [
      el('div', { class: 'sayfa-bas' }, [el('div', null, a.okul || '……'), el('h2', null, oz.tamBaslik ? baslik : (a.donem || '……') + ' Sorumluluk Sınavları – ' + baslik)]),
      icerik,
    ]);
  }

  // ---- The eight documents ------------------------------------------------------------

  function onayBelgesi(S) {
    var a = S.settings;
    var w = SSC.ONAY_WCH.slice(1);
    var top = w.reduce(function (x, y) { return x + y; }, 0);
    var satirlar = SSC.onayRows(S).map(function (r) {
      return [String(r.sira), tarihGun(r.tarih), saatYaz(r.saat), r.ders, r.sinif, r.brans, r.sekli, r.tur, r.komisyon, r.gozcu, String(r.sayi), r.aciklama];
    });
    return [sayfa(S, SSC.onayBaslik(S), [
      tbl(SSC.ONAY_COLS, satirlar, { sinif: 'onay-tablo', genislik: w.map(function (x) { return Math.round(x / top * 1000) / 10; }) }),
      el('div', { class: 'onay' }, [
        el('div', { class: 'onay-sol' }, [el('div', null, a.onaySol || '……'), el('div', null, a.onaySolUnvan || 'Müdür Yardımcısı')]),
        el('div', { class: 'onay-sag' }, [el('div', null, 'UYGUNDUR'), el('div', null, '…/…/20…'), el('div', null, a.onaySag || '……'), el('div', null, a.onaySagUnvan || 'Okul Müdürü')]),
      ]),
    ], { yatay: true, tamBaslik: true })];
  }

  function genelProgram(S) {
    return [sayfa(S, 'Genel Program', tbl(['Tarih', 'Saat', 'Ders', 'Düzey', 'Öğr.', 'Salon', 'Komisyon', 'Gözcü'], yer(S).map(function (x) {
      return [tarihGun(x.o.gun), x.o.saat, x.s.ders + ' (' + x.s.tur + ')', x.s.levels.join(', '), String(x.s.st.length), x.e.salonlar.join(', '), x.e.komisyon.join(', '), x.e.gozcu.join(', ')];
    })))];
  }

  function ogrenciProgramlari(S) {
    var ogr = ogrenciler(S);
    var l = yer(S);
    return Object.keys(ogr).sort(function (a, b) { return SSC.trSirala(ogr[a].sinif, ogr[b].sinif) || Number(a) - Number(b); }).map(function (no) {
      var r = ogr[no];
      var sinavlar = l.filter(function (x) { return x.s.st.indexOf(no) >= 0; });
      return sayfa(S, 'Öğrenci Programı', [
        el('p', null, el('b', null, no + ' – ' + r.ad + ' – ' + r.sinif)),
        tbl(['Tarih', 'Saat', 'Ders', 'Salon'], sinavlar.map(function (x) { return [tarihGun(x.o.gun), x.o.saat, x.s.ders, x.e.salonlar.join(', ')]; })),
        el('p', null, 'Sınavdan 30 dakika önce okulda olunuz. Kimlik kartınızı getiriniz.'),
      ]);
    });
  }

  function tebligListesi(S) {
    var gorev = {};
    yer(S).forEach(function (x) {
      function ekle(ad, tur) { (gorev[ad] = gorev[ad] || []).push(ayGunu(x.o.gun) + ' ' + x.o.saat + ' ' + x.s.ders + ' (' + tur + ')'); }
      x.e.komisyon.forEach(function (ad) { ekle(ad, 'Komisyon'); });
      x.e.gozcu.forEach(function (ad) { ekle(ad, 'Gözcü'); });
    });
    return [sayfa(S, 'Öğretmen Görev ve Tebliğ Listesi', tbl(['Öğretmen', 'Görevler', 'Sayı', 'Tebliğ imzası'], Object.keys(gorev).sort(SSC.trSirala).map(function (ad) {
      return [ad, el('div', { class: 'satirli' }, gorev[ad].map(function (g) { return el('div', null, g); })), String(gorev[ad].length), ''];
    })))];
  }

  function yoklamaListeleri(S) {
    var ogr = ogrenciler(S);
    var oda = {};
    S.rooms.forEach(function (o) { oda[o.ad] = o; });
    var sayfalar = [];
    yer(S).forEach(function (x) {
      var st = x.s.st.slice().sort(function (a, b) { return Number(a) - Number(b) || SSC.trSirala(a, b); });
      var k = 0;
      x.e.salonlar.forEach(function (ad, i) {
        var son = i === x.e.salonlar.length - 1 || !oda[ad] ? st.length : Math.min(st.length, k + (Number(oda[ad].kapasite) || 0));
        var pay = st.slice(k, son);
        k = son;
        sayfalar.push(sayfa(S, 'Salon Yoklama Listesi', [
          el('p', null, tarihGun(x.o.gun) + ' · ' + x.o.saat + ' · ' + x.s.ders + ' · ' + ad),
          tbl(['#', 'Okul No', 'Adı Soyadı', 'Sınıf', 'İmza'], pay.map(function (no, j) {
            var r = ogr[no] || {};
            return [String(j + 1), no, r.ad || '', r.sinif || '', ''];
          })),
          el('p', null, 'Komisyon: ' + x.e.komisyon.join(', ') + (x.e.gozcu.length ? ' — Gözcü: ' + x.e.gozcu.join(', ') : '')),
        ]));
      });
    });
    return sayfalar;
  }

  function tutanaklar(S) {
    return yer(S).map(function (x) {
      var gorevliler = x.e.komisyon.map(function (ad) { return ['Komisyon üyesi', ad, '']; })
        .concat(x.e.gozcu.map(function (ad) { return ['Gözcü', ad, '']; }));
      return sayfa(S, 'Sınav Tutanağı', [
        tbl(null, [
          ['Ders', x.s.ders + ' (' + x.s.levels.join(', ') + '. sınıf) – ' + x.s.tur],
          ['Tarih / saat', tarihGun(x.o.gun) + ' ' + x.o.saat], ['Salon', x.e.salonlar.join(', ')], ['Sınava kayıtlı', String(x.s.st.length)],
          ['Giren / girmeyen', '…… / ……'], ['Kullanılan / artan kâğıt', '…… / ……'], ['Açıklama', x.s.aciklama || ''],
        ]),
        el('p', null, 'Sınav yukarıdaki bilgilere uygun yapılmıştır.'),
        tbl(['Görev', 'Adı Soyadı', 'İmza'], gorevliler),
      ]);
    });
  }

  // Pages of the e-Okul layout: one per exam (courses in Turkish order) and grade with students.
  function uzunSinif(r) {
    if (r.sinifUzun) return r.sinifUzun;
    var m = /^(\d+)\s*[\/\-. ]?\s*([A-Za-zÇĞİÖŞÜçğıöşü])?/.exec(String(r.sinif || '').trim());
    if (!m) return r.sinif || '';
    return m[1] + '. Sınıf' + (m[2] ? ' / ' + SSC.trBuyuk(m[2]) + ' Şubesi' : '');
  }
  function eokulSayfalari(S, baslik, govde) {
    var a = S.settings;
    var plan = S.plan || {};
    var oturumlar = SSC.sessionsFrom(a);
    var boslukla = function (v) { return SSC.trBuyuk(v).replace(/\s+/g, ' ').trim(); };
    var sayfalar = [];
    S.exams.slice().sort(function (x, y) { return SSC.trSirala(x.ders, y.ders); }).forEach(function (s) {
      s.levels.forEach(function (d) {
        var rows = S.rows.filter(function (r) { return boslukla(r.ders) === boslukla(s.ders) && String(r.dersSinif) === d && s.st.indexOf(r.okulNo) >= 0; });
        if (!rows.length) return;
        rows.sort(function (x, y) { return SSC.trSirala(uzunSinif(x), uzunSinif(y)) || Number(x.okulNo) - Number(y.okulNo); });
        var e = plan[s.id];
        var o = e && oturumlar[e.ses];
        sayfalar.push(el('div', { class: 'sayfa eokul' }, [
          el('h2', { class: 'eokul-baslik' }, baslik),
          tbl(null, [
            ['Okul Adı', a.okul || ''], ['Öğretim Yılı', a.ogretimYili || ''], ['Dersin Adı', s.ders + ' (' + d + '. Sınıf)'],
            ['Sınav Tarihi', [o ? SSC.tarihYaz(o.gun) : '____/____/________', el('span', { class: 'sag' }, 'Sayfa: 1')]],
          ], { sinif: 'eokul-bas' }),
          govde(s, e, rows),
          el('p', { class: 'alt-not' }, 'Sorumluluk Sınavı Programı · Perdix'),
        ]));
      });
    });
    return sayfalar;
  }
  function imzaAlti(e) {
    return el('div', { class: 'onay' }, [el('div', null, '…/…/……'), el('div', null, [el('div', null, (e && e.komisyon[0]) || '……'), el('div', null, 'Sınav Komisyonu Başkanı')])]);
  }
  function notCizelgesi(S) {
    return eokulSayfalari(S, 'SORUMLULUK SINAVI NOT ÇİZELGESİ', function (s, e, rows) {
      var kom = (e && e.komisyon) || [];
      return el('div', null, [
        tbl(['Sıra', 'Sınıf / Şube', 'Öğr. No', 'Adı Soyadı', 'Puanı', 'Notu', 'Yazıyla', 'Açıklama'], rows.map(function (r, i) {
          return [String(i + 1), uzunSinif(r), r.okulNo, r.ad, '', '', '', ''];
        })),
        tbl(null, [['Komisyon Üyeleri:'].concat([0, 1, 2, 3].map(function (i) { return 'Üye: ' + (kom[i] || ''); }))]),
        imzaAlti(e),
      ]);
    });
  }
  function kagitSarf(S) {
    return eokulSayfalari(S, 'SORUMLULUK SINAVI KÂĞIT SARF TUTANAĞI', function (s, e, rows) {
      var t = el('table', { class: 'baski-tablo' }, [
        el('thead', null, [
          el('tr', null, [el('th', { rowSpan: 2 }, 'Sıra'), el('th', { rowSpan: 2 }, 'Sınıf / Şube'), el('th', { rowSpan: 2 }, 'Öğr. No'),
            el('th', { rowSpan: 2 }, 'Adı Soyadı'), el('th', { colSpan: 2 }, 'Kâğıt Sayısı'), el('th', { rowSpan: 2 }, 'İMZA')]),
          el('tr', null, [el('th', null, 'Rakamla'), el('th', null, 'Yazıyla')]),
        ]),
        el('tbody', null, rows.map(function (r, i) {
          return el('tr', null, [String(i + 1), uzunSinif(r), r.okulNo, r.ad, '', '', ''].map(function (c) { return el('td', null, c); }));
        })),
      ]);
      return el('div', null, [t,
        el('p', null, 'Yapılan sınava …(…………………) öğrenci katılmış ve …(…………………) adet kâğıt teslim alınmıştır.'),
        el('p', null, 'GÖZETMENLER: ' + ((e && e.gozcu.join(', ')) || '')),
        imzaAlti(e)]);
    });
  }

  var BELGELER = [
    ['onay', 'Genel program / Onay (okul düzeni)', onayBelgesi],
    ['genel', 'Genel sınav programı (ilan)', genelProgram],
    ['ogrenci', 'Öğrenci programları', ogrenciProgramlari],
    ['teblig', 'Öğretmen görev ve tebliğ listesi', tebligListesi],
    ['yoklama', 'Salon yoklama listeleri', yoklamaListeleri],
    ['tutanak', 'Sınav tutanakları', tutanaklar],
    ['not', 'Not çizelgesi (e-Okul düzeni)', notCizelgesi],
    ['kagit', 'Kâğıt sarf tutanağı (e-Okul düzeni)', kagitSarf],
  ];

  function yazdir(b) {
    var S = U.state;
    var sayfalar = b[2](S);
    onizleme = { tur: b[0], sayfalar: sayfalar };
    var baski = document.getElementById('baski');
    baski.textContent = '';
    sayfalar.forEach(function (s) { baski.appendChild(s.cloneNode(true)); });
    U.ciz();
    setTimeout(function () { window.print(); }, 50);
  }

  function onayExcel(S) {
    var aoa = SSC.onayAoa(S);
    U.excelYaz('sorumluluk-sinav-programi-onay.xlsx', [{
      ad: 'Onay', satirlar: aoa,
      cols: SSC.ONAY_WCH.map(function (w) { return { wch: w }; }),
      merges: [{ s: { r: 0, c: 1 }, e: { r: 0, c: 12 } }],
      rows: [{ hpt: 15.75 }, { hpt: 24 }],
    }]);
  }

  U.cizer.evrak = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Evrak');
    kutu.appendChild(U.mesajKutusu('evrak'));
    if (!S.plan) { kutu.appendChild(el('p', { class: 'kutu-hata' }, 'Önce programı oluşturun.')); return; }
    var ilk = yer(S)[0];
    if (ilk) {
      var p = ilk.o.gun.split('-');
      var gun = Math.round((new Date(+p[0], +p[1] - 1, +p[2]).getTime() - Date.now()) / 86400000);
      var ilan = Number(S.settings.ilanGun) || 0;
      if (gun < ilan) kutu.appendChild(el('p', { class: 'mesaj hata', 'data-ilan': '1' }, 'İlk sınava ' + gun + ' gün var; ilan için en az ' + ilan + ' gün öngörülüyor.'));
    }
    kutu.appendChild(el('div', { class: 'arac' }, [U.dugme('Onay çizelgesini Excel’e aktar (okul düzeni)', function () { onayExcel(S); }, { class: 'ana', 'data-onay-excel': '1' })]));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Belgeyi seçin; yazdırma ekranı açılır (A4). Öğrenci listelerinde TC kimlik numarası yer almaz.'));
    kutu.appendChild(el('div', { class: 'arac' }, BELGELER.map(function (b) {
      return U.dugme(b[1], function () { yazdir(b); }, { 'data-belge': b[0] });
    })));
    if (onizleme) {
      kutu.appendChild(el('h3', null, 'Önizleme'));
      var o = el('div', { class: 'onizleme', 'data-onizleme': onizleme.tur });
      onizleme.sayfalar.forEach(function (s) { o.appendChild(s); });
      kutu.appendChild(o);
    }
  };
})(SSUI);
