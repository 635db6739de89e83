// Make-up exam page: the teachers tab (sheet, weekly grid, last year's program, the shared list,
// the editable table with days, lessons and unavailable slots) and the rooms tab.
(function (U) {
  'use strict';

  var el = U.el;

  function kisaGunler(l) {
    return (l || []).map(function (g) { var i = OGR.GUN.indexOf(g); return i >= 0 ? OGR.KISA[i] : g; }).join(', ');
  }
  function degisti() { U.state.plan = null; U.kaydet(); }
  function ekleOgretmenler(yeni) {
    OGR.birlestir(U.state.teachers, yeni.map(SSV.ogretmenOnar).filter(function (t) { return t && t.ad.trim(); }));
  }

  function listeAl(aoa) {
    var bas = -1, adC = 0, brC = 1;
    for (var r = 0; r < Math.min(20, aoa.length) && bas < 0; r++) {
      var n = (aoa[r] || []).map(SSC.norm);
      var a = -1, b = -1;
      n.forEach(function (h, c) {
        if (a < 0 && h.indexOf('ad') >= 0) a = c;
        if (b < 0 && (h.indexOf('brans') >= 0 || h.indexOf('alan') >= 0)) b = c;
      });
      if (a >= 0 && b >= 0) { bas = r; adC = a; brC = b; }
    }
    if (bas < 0) bas = 0;
    var l = [];
    for (r = bas + 1; r < aoa.length; r++) {
      var ad = String((aoa[r] || [])[adC] || '').trim();
      if (ad) l.push(SSV.ogretmenOnar({ ad: ad, brans: String((aoa[r] || [])[brC] || '').trim() }));
    }
    return l;
  }

  U.cizer.ogretmen = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Öğretmenler ve haftalık program', 'Görev yalnızca öğretmenin okulda olduğu günlerde ve dersi olmayan saatlerde verilir. Gün listesi boş bırakılırsa her gün müsait sayılır.');
    kutu.appendChild(U.mesajKutusu('ogretmen'));
    var ortakSayi = OGR.ortakOku().length;
    kutu.appendChild(el('div', { class: 'arac' }, [
      U.dosyaGirdisi('.pdf,.xls,.xlsx,.csv', function (d) {
        U.tabloOku(d).then(function (aoa) {
          var l = listeAl(aoa);
          l.forEach(function (t) { S.teachers.push(t); });
          degisti(); U.ciz();
          U.mesaj('ogretmen', l.length + ' öğretmen eklendi.', 'basari');
        }, function (e) { U.mesaj('ogretmen', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
      }, { ad: 'ogretmen-liste', yazi: 'Excel’den al (ilk satır başlık: Adı Soyadı, Branş)' }),
      U.dosyaGirdisi('.xls,.xlsx,.csv', function (d) {
        U.tabloOku(d).then(function (aoa) {
          var l = OGR.izgaraAl(aoa);
          ekleOgretmenler(l);
          degisti(); U.ciz();
          U.mesaj('ogretmen', l.length + ' öğretmenin haftalık günleri/saatleri alındı.', 'basari');
        }, function (e) { U.mesaj('ogretmen', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
      }, { ad: 'izgara', yazi: 'Haftalık program ızgarası (Adı Soyadı | Branş | Pazartesi … Cuma; hücre boş = okulda değil, x = okulda, 1-4,6 = ders saatleri)' }),
      U.dosyaGirdisi('.xls,.xlsx', function (d) {
        U.tabloOku(d).then(function (aoa) {
          var r = SSC.oncekiAl(aoa);
          if (!r) { U.mesaj('ogretmen', 'Bu dosyada “Dersin Adı” ve “Komisyon Üyeleri” sütunları bulunamadı.', 'hata'); return; }
          ekleOgretmenler(r.teachers);
          Object.keys(r.pairs).forEach(function (k) { S.pairs[k] = r.pairs[k]; });
          Object.keys(r.tur).forEach(function (k) { S.oncekiTur[k] = r.tur[k]; });
          Object.keys(r.brans).forEach(function (k) { S.oncekiBrans[k] = r.brans[k]; });
          SSV.yenidenKur(S);
          U.kaydet(); U.ciz();
          U.mesaj('ogretmen', r.teachers.length + ' öğretmen, ' + Object.keys(r.pairs).length + ' komisyon çifti alındı. Branşı boş kalanları (yalnız gözetmen olanlar) tamamlayın.', 'basari');
        }, function (e) { U.mesaj('ogretmen', 'Dosya okunamadı: ' + U.hataMetni(e), 'hata'); });
      }, { ad: 'onceki', yazi: 'Önceki dönemin sınav programı (öğretmen, branş ve komisyon çiftleri alınır)' }),
      U.dugme('Ortak öğretmen listesinden al (' + ortakSayi + ')', function () {
        var l = OGR.ortakOku();
        ekleOgretmenler(l);
        degisti(); U.ciz();
        U.mesaj('ogretmen', l.length + ' öğretmen ortak listeden alındı.', 'basari');
      }, { 'data-ortak-al': '1' }),
    ]));
    kutu.appendChild(el('h3', null, ['Öğretmenler (' + S.teachers.length + ') ', U.dugme('+', function () {
      S.teachers.push(SSV.ogretmenOnar({})); degisti(); U.ciz();
    }, { title: 'Öğretmen ekle', 'data-ogretmen-ekle': '1' })]));
    U.ekle(kutu, U.tablo(['Adı Soyadı', 'Branş', 'Okulda olduğu günler (ör. Pzt, Çar, Cum)', 'Ders saatleri (ör. Pzt:1-4; Çar:2,3)', 'Ayrıca müsait değil (oturum)', '−'],
      S.teachers.map(function (t, i) {
        return [
          U.girdi(t.ad, function (v) { t.ad = v; }, degisti, { odak: 't' + i + 'ad' }),
          U.girdi(t.brans, function (v) { t.brans = v; }, degisti, { odak: 't' + i + 'brans' }),
          U.girdi(kisaGunler(t.gunler), null, function (v) { t.gunler = OGR.parseGunler(v); degisti(); U.cizSonra(); }, { odak: 't' + i + 'gun' }),
          U.girdi(OGR.fmtSaatler(t.saatler), null, function (v) { t.saatler = SSV.ogretmenOnar({ saatler: OGR.parseSaatler(v) }).saatler; degisti(); U.cizSonra(); }, { odak: 't' + i + 'saat' }),
          U.girdi(t.mesgulT, null, function (v) { t.mesgulT = v; t.mesgul = SSV.mesgulOku(v); degisti(); }, { odak: 't' + i + 'mesgul', ph: '2027-02-01 09:00' }),
          U.dugme('−', function () { S.teachers.splice(i, 1); degisti(); U.ciz(); }, { class: 'sil', title: 'Öğretmeni sil' }),
        ];
      }), { ad: 'ogretmen' }));
  };

  U.cizer.salon = function (kutu) {
    var S = U.state;
    U.baslik(kutu, 'Salonlar', 'Uygulamalı sınavlar atölye işaretli salonlara konur.');
    kutu.appendChild(el('h3', null, ['Salonlar (' + S.rooms.length + ') ', U.dugme('+', function () {
      S.rooms.push({ ad: '', kapasite: 30, atolye: false }); degisti(); U.ciz();
    }, { title: 'Salon ekle', 'data-salon-ekle': '1' })]));
    U.ekle(kutu, U.tablo(['Salon adı', 'Kapasite', 'Atölye/Lab', '−'], S.rooms.map(function (o, i) {
      return [
        U.girdi(o.ad, function (v) { o.ad = v; }, degisti, { odak: 's' + i + 'ad' }),
        U.girdi(o.kapasite, function (v) { var n = Number(v); o.kapasite = isFinite(n) && n >= 0 ? n : 0; }, degisti, { odak: 's' + i + 'kap', tip: 'number' }),
        el('input', { type: 'checkbox', checked: o.atolye, 'data-odak': 's' + i + 'atolye', onchange: function (e) { o.atolye = e.target.checked; degisti(); } }),
        U.dugme('−', function () { S.rooms.splice(i, 1); degisti(); U.ciz(); }, { class: 'sil', title: 'Salonu sil' }),
      ];
    }), { ad: 'salon' }));
  };
})(SSUI);
