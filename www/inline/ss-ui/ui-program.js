// Make-up exam page: the program tab (building the shortest program, its figures, unplaced exams,
// and the table where a slot choice moves an exam and type or branch edits are stored).
(function (U) {
  'use strict';

  var el = U.el;

  function olustur() {
    var S = U.state;
    if (!S.settings.days.length || !S.settings.times.length) { U.mesaj('program', 'Önce 4. adımda gün ve oturum ekleyin.', 'hata'); return; }
    if (!S.teachers.length || !S.rooms.length) { U.mesaj('program', 'Öğretmen ve salon listesi boş.', 'hata'); return; }
    var r = SSC.schedule(S, { tries: Number(S.settings.tries) > 0 ? Number(S.settings.tries) : 60 });
    S.plan = r.plan;
    S.mesaj = {};
    r.unplaced.forEach(function (u) { S.mesaj[u.id] = u.neden; });
    U.kaydet();
    U.ciz();
    U.mesaj('program', 'Program oluşturuldu.', r.unplaced.length ? 'uyari' : 'basari');
  }

  // Month and day of the date, as in the stored date (MM-DD).
  function ayGunu(g) { return String(g).slice(5); }

  U.cizer.program = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Sınav programı');
    kutu.appendChild(U.mesajKutusu('program'));
    if (!S.exams.length) { kutu.appendChild(el('p', { class: 'kutu-hata' }, 'Önce 1. adımda öğrenci-ders listesini yükleyin.')); return; }
    var oturumlar = SSC.sessionsFrom(S.settings);
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dugme('Programı oluştur (en kısa)', olustur, { class: 'ana', 'data-olustur': '1' }),
      el('span', { class: 'sayac' }, S.exams.length + ' sınav, ' + oturumlar.length + ' oturum hazır'),
    ]));
    var sorunlar = S.plan ? SSC.validate(S) : [];
    var sinavSorun = {};
    sorunlar.forEach(function (p) { (sinavSorun[p.id] = sinavSorun[p.id] || []).push(p.m); });
    if (S.plan) {
      var alt = SSC.lowerBound(S), son = SSC.lastSession(S);
      var gunler = {};
      Object.keys(S.plan).forEach(function (id) { var o = oturumlar[S.plan[id].ses]; if (o) gunler[o.gun] = true; });
      var rakam = function (e, v, sinif) { return el('div', { class: 'rakam' + (sinif ? ' ' + sinif : ''), 'data-rakam': e }, [el('span', { class: 'r-etiket' }, e), el('b', null, String(v))]); };
      kutu.appendChild(el('div', { class: 'rakamlar' }, [
        rakam('En az gereken oturum', alt), rakam('Bulunan son oturum', son), rakam('Gün', Object.keys(gunler).length),
        rakam('Sorun', sorunlar.length, sorunlar.length ? 'hata' : null),
      ]));
      var yok = S.exams.filter(function (s) { return !S.plan[s.id]; });
      if (yok.length) {
        kutu.appendChild(el('p', { class: 'kutu-hata', 'data-yerlesmeyen': '1' }, yok.length + ' sınav yerleşmedi: ' + yok.map(function (s) {
          return s.ders + ' (' + (S.mesaj[s.id] || 'elle çıkarıldı') + ')';
        }).join('; ') + '. Gün/oturum ya da öğretmen ekleyin.'));
      }
      if (son > alt) kutu.appendChild(el('p', { class: 'yardim' }, 'Not: alt sınır kaba bir tahmindir; günlük sınav sınırı ve öğretmen/salon yetersizliği daha fazla oturum gerektirebilir.'));
    }
    var plan = S.plan || {};
    var sirali = S.exams.slice().sort(function (x, y) {
      var a = plan[x.id] ? plan[x.id].ses : Infinity, b = plan[y.id] ? plan[y.id].ses : Infinity;
      return a - b || SSC.trSirala(x.ders, y.ders);
    });
    var secenek = [['', '—']].concat(oturumlar.map(function (o, i) { return [String(i), ayGunu(o.gun) + ' ' + o.saat]; }));
    var kontrol = {};
    U.ekle(kutu, U.tablo(['Ders', 'Düzey', 'Öğr.', 'Tür', 'Branş', 'Oturum', 'Salon', 'Komisyon', 'Gözcü', 'Kontrol'], sirali.map(function (s) {
      var e = plan[s.id];
      var k = (sinavSorun[s.id] || []).join('; ') || (e ? 'Uygun' : '');
      kontrol[s.id] = k !== 'Uygun' && k !== '';
      return [
        [s.ders, s.birlesik ? el('span', { class: 'etiket' }, ' birleşik') : null],
        s.levels.join(', '), String(s.st.length),
        U.secim(SSV.TURLER, s.tur, function (v) { s.tur = v; U.kaydet(); U.cizSonra(); }, { odak: 'tur-' + s.id }),
        U.girdi(s.brans, function (v) { s.brans = v; }, function () { U.kaydet(); U.cizSonra(); }, { odak: 'brans-' + s.id }),
        (function () {
          var sel = U.secim(secenek, e ? String(e.ses) : '', function (v) {
            if (!S.plan) S.plan = {};
            var p = SSC.moveExam(S, s.id, v === '' ? -1 : Number(v));
            U.kaydet();
            U.ciz();
            if (v !== '' && p.length) U.mesaj('program', s.ders + ': ' + p.map(function (x) { return x.m; }).join('; '), 'hata');
          }, { odak: 'ses-' + s.id });
          sel.setAttribute('data-oturum', s.id);
          return sel;
        })(),
        e ? e.salonlar.join(', ') : '', e ? e.komisyon.join(', ') : '', e ? e.gozcu.join(', ') : '',
        el('span', { 'data-kontrol': s.id }, k),
      ];
    }), { ad: 'program', satirSinif: function (i) { return kontrol[sirali[i].id] ? 'sorunlu' : null; } }));
  };
})(SSUI);
