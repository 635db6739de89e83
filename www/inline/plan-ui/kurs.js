// Course-plan wizards on dated sessions: exercise plan (ev_egzersiz), DYK and İYEP course plans
// (ev_dyk, ev_iyep) and the children's club plan (cocuk_kulup).
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var EN_COK_SAAT = 6;
  var EGZ_KONULAR = ['Isınma ve temel çalışma', 'Teknik beceri çalışması', 'Uygulama ve pekiştirme', 'Ölçme, değerlendirme ve geri bildirim'];
  var COCUK_KONULAR = ['Oyun ve hareket', 'Sanat ve ifade', 'Okuma ve dinleme', 'Açık hava / doğa'];

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }
  function nokta(v) { return str(v).trim() || TALA.NOKTA; }

  function tarihVars(gunler) {
    return { bas: '2026-10-05', bit: '2027-05-31', hafta: ui.haftaVarsayilan(gunler), ara1: true, ara2: true, yariyil: true, resmi: true, arefe: true, konular: {} };
  }
  function ortakVars() { return { yil: '2026-2027', kurum: '', mudur: '', ogretmen: '' }; }
  function ekle(a, b) { Object.keys(b).forEach(function (k) { a[k] = b[k]; }); return a; }
  function duzelt(F) {
    F.hafta = ui.haftaDuzelt(F.hafta);
    if (!F.konular || typeof F.konular !== 'object' || Array.isArray(F.konular)) F.konular = {};
  }
  function sureSatirlari(F, l) {
    return [['Tarih aralığı', TALA.trDate(F.bas) + ' – ' + TALA.trDate(F.bit)],
      ['Haftalık süre', X.haftalikSaat(F.hafta) + ' saat'], ['Toplam süre', X.toplamSaat(l) + ' saat (' + l.length + ' oturum)']];
  }
  function alanlar(form, F, upd, l) { l.forEach(function (a) { form.appendChild(ui.alan(F, a[0], a[1], upd, a[2])); }); }
  function parcala(s) { return str(s).split('|').map(function (x) { return x.trim(); }); }
  var ADIM_TARIH = { ad: 'Tarih ve Saat', render: ui.adimTarih };
  var ADIM_TATIL = { ad: 'Tatiller', render: ui.adimTatil };

  // Exercise plan.
  function egzAlan(F) {
    var a = str(F.alan);
    return a.indexOf('Diğer') === 0 ? str(F.alanDiger).trim() || TALA.NOKTA : a;
  }
  function egzSeanslar(F) { return X.konuDoldur(ui.seanslar(F), F.konular, EGZ_KONULAR); }
  function egzSaatNotu(hs) {
    return hs > EN_COK_SAAT
      ? 'Uyarı: Haftalık süre ' + hs + ' saattir. Ek ders kararının 17. maddesi uyarınca ders dışı eğitim çalışmalarında haftada azami ' + EN_COK_SAAT + ' saat uygulanır.'
      : 'Haftalık süre ' + hs + ' saattir; ders dışı eğitim çalışmalarında haftalık süre en çok ' + EN_COK_SAAT + ' saattir (Karar md. 17).';
  }
  var egzersiz = {
    id: 'ev_egzersiz', baslik: 'Egzersiz (Ders Dışı Eğitim) Çalışma Planı', kaynak: 'Ders dışı eğitim çalışmaları; ek ders kararı md. 17',
    defaults: function () {
      return ekle(ekle({ alan: X.ALANLAR[0], alanDiger: '', amac: '', yer: '', mdyrd: '', sinif: '', ogrenciler: '' }, tarihVars({ 'Salı': 2 })), ortakVars());
    },
    yukle: duzelt,
    steps: [
      { ad: 'Temel Bilgiler', render: function (form, F, upd) {
        alanlar(form, F, upd, [['alan', 'Çalışma alanı', { type: 'select', opts: X.ALANLAR }], ['alanDiger', 'Diğer ise alan adı']]);
      } },
      ADIM_TARIH, ADIM_TATIL,
      { ad: 'Çalışma Alanı', render: function (form, F, upd) {
        alanlar(form, F, upd, [['yer', 'Çalışma yeri', { ph: 'Spor salonu' }], ['amac', 'Çalışmanın amaçları (her satıra bir)', { type: 'area' }]]);
      } },
      { ad: 'Plan Bilgileri', render: function (form, F, upd) {
        alanlar(form, F, upd, [['yil', 'Eğitim-öğretim yılı'], ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['mudur', 'Okul müdürü'],
          ['mdyrd', 'Müdür yardımcısı'], ['ogretmen', 'Öğretmen'], ['sinif', 'Sınıf / grup'],
          ['ogrenciler', 'Öğrenciler (her satır: ad soyad | sınıf | okul no)', { type: 'area' }]]);
        ui.konuTablosu(form, F, upd, egzSeanslar(F));
      } }
    ],
    onUpd: function (F, kutu) {
      var l = egzSeanslar(F), hs = X.haftalikSaat(F.hafta);
      var u = ui.tarihUyarilari(F, l);
      u.unshift(hs > EN_COK_SAAT ? 'Haftalık süre ' + hs + ' saat. Karar md. 17 uyarınca ders dışı eğitimde haftada azami 6 saat uygulanır.'
        : 'Haftalık ' + hs + ' saat, toplam ' + X.toplamSaat(l) + ' saat (' + l.length + ' oturum).');
      kutu.textContent = u.join('\n');
    },
    build: function (p, F) {
      var l = egzSeanslar(F), alan = egzAlan(F), ogr = TALA.lines(F.ogrenciler).map(parcala);
      var b = ui.ust(p, F, 'Egzersiz (Ders Dışı Eğitim) Çalışma Planı');
      b.push({ t: 'kv', rows: [['Çalışma alanı', alan], ['Çalışma yeri', nokta(F.yer)], ['Öğretmen', nokta(F.ogretmen)], ['Sınıf / grup', nokta(F.sinif)]].concat(sureSatirlari(F, l)) });
      b.push({ t: 'note', x: egzSaatNotu(X.haftalikSaat(F.hafta)) });
      var amac = TALA.lines(F.amac);
      b.push({ t: 'h2', x: 'AMAÇLAR' }, { t: 'ul', items: amac.length ? amac : [TALA.CIZGI] });
      b.push({ t: 'h2', x: 'ÇALIŞMA TAKVİMİ' }, ui.seansTablosu(l));
      b.push({ t: 'h2', x: 'ÖĞRENCİ LİSTESİ' }, TALA.tablo(['Sıra', 'Adı Soyadı', 'Sınıf', 'Okul No'], 3, ogr.map(function (o, i) { return [String(i + 1), o[0], o[1] || '', o[2] || '']; })));
      b.push({ t: 'h2', x: 'VELİ İZİN BELGESİ' }, { t: 'p', x: 'Velisi bulunduğum ' + TALA.CIZGI + ' sınıfı ' + TALA.NOKTA + ' numaralı öğrenci ' + TALA.CIZGI + '’nin ' +
        (str(F.yil).trim() || '2026-2027') + ' eğitim-öğretim yılında okulunuzda yapılacak ' + alan + ' egzersiz çalışmasına katılmasına izin veriyorum.' },
      { t: 'p', x: 'Veli adı soyadı: ' + TALA.CIZGI + '   İmza: ' + TALA.CIZGI + '   Tarih: …/…/20…' });
      b.push({ t: 'h2', x: 'ÖĞRETMEN DİLEKÇESİ' }, { t: 'p', x: (str(F.kurum).trim() || str(p && p.okul).trim() || TALA.CIZGI) + ' Müdürlüğüne' },
        { t: 'p', x: (str(F.yil).trim() || '2026-2027') + ' eğitim-öğretim yılında ' + alan + ' alanında ders dışı eğitim (egzersiz) çalışması yapmak istiyorum. Çalışma planım ekte sunulmuştur.\nGereğini bilgilerinize arz ederim.' });
      b.push(ui.kapanis());
      b.push(TALA.imza([nokta(F.ogretmen) + '\nÖğretmen', (str(F.mdyrd).trim() || TALA.CIZGI) + '\nMüdür Yardımcısı']));
      b.push(ui.onay(p, F));
      return b;
    }
  };

  // DYK and İYEP course plans: curriculum outcomes placed on the sessions.
  function dykSeanslar(F) { return X.yerlestir(X.programCiktilar(F.ders, F.sinif), ui.seanslar(F), F.konular); }
  function dyk(id, tur) {
    return {
      id: id, baslik: 'DYK ve İYEP Kurs Planı', kaynak: 'Destekleme ve yetiştirme kursları; İlkokullarda Yetiştirme Programı (İYEP)',
      defaults: function () {
        return ekle(ekle({ tur: tur, ders: str(P.brans), sinif: str(P.sinif), modul: '', yer: '', yoklama: 12, ogrenciler: '' },
          tarihVars({ 'Cumartesi': 4 })), ortakVars());
      },
      yukle: duzelt,
      steps: [
        { ad: 'Program', render: function (form, F, upd) {
          alanlar(form, F, upd, [['tur', 'Kurs türü', { type: 'select', opts: ['DYK', 'İYEP'] }], ['ders', 'Ders'], ['sinif', 'Sınıf'],
            ['modul', 'Modül / kurs adı'], ['yil', 'Eğitim-öğretim yılı']]);
        } },
        ADIM_TARIH, ADIM_TATIL,
        { ad: 'Kurum ve liste', render: function (form, F, upd) {
          alanlar(form, F, upd, [['yer', 'Kurs yeri'], ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['mudur', 'Okul müdürü'], ['ogretmen', 'Öğretmen'],
            ['yoklama', 'Yoklama çizelgesi hafta sayısı', { type: 'number', min: 1, max: 24 }],
            ['ogrenciler', 'Öğrenciler (her satır: okul no | ad soyad)', { type: 'area' }]]);
          ui.konuTablosu(form, F, upd, dykSeanslar(F));
        } }
      ],
      onUpd: function (F, kutu) {
        var c = X.programCiktilar(F.ders, F.sinif);
        var u = [c.length ? 'Kütüphaneden ' + c.length + ' kazanım bulundu: ' + str(F.ders) + ' / ' + str(F.sinif)
          : 'Bu ders-sınıf için kazanım kütüphanesi boş; konuları elle yazınız.'];
        kutu.textContent = u.concat(ui.tarihUyarilari(F, dykSeanslar(F))).join('\n');
      },
      build: function (p, F) {
        var iyep = str(F.tur) === 'İYEP', l = dykSeanslar(F);
        var b = ui.ust(p, F, iyep ? 'İYEP Kurs Planı' : 'DYK Kurs Planı');
        b.push({ t: 'kv', rows: [['Kurs türü', iyep ? 'İYEP' : 'DYK'], ['Ders', nokta(F.ders)], ['Sınıf', nokta(F.sinif)], ['Modül', nokta(F.modul)],
          ['Kurs yeri', nokta(F.yer)], ['Öğretmen', nokta(F.ogretmen)]].concat(sureSatirlari(F, l)) });
        b.push({ t: 'h2', x: 'KURS PLANI' }, {
          t: 'table', head: ['Tarih', 'Gün', 'Saat', 'Süre', 'Kazanım / Konu'],
          rows: l.length ? l.map(function (s) { return [TALA.trDate(s.tarih), s.gun, s.saat, String(s.sure), s.konu]; }) : [['', '', '', '', '']]
        });
        var n = Math.min(Math.floor(Number(F.yoklama)) > 0 ? Math.floor(Number(F.yoklama)) : 8, 24);
        var ogr = TALA.lines(F.ogrenciler).map(parcala);
        var bos = []; for (var i = 0; i < n; i++) bos.push('');
        var y = TALA.tablo(['Okul No', 'Adı Soyadı'].concat(bos.map(function (x, j) { return String(j + 1); })), 5,
          ogr.map(function (o) { return [o[0], o[1] || ''].concat(bos); }));
        y.small = true;
        b.push({ t: 'h2', x: 'YOKLAMA ÇİZELGESİ' }, y);
        if (iyep) {
          b.push({ t: 'h2', x: 'ÖĞRENCİ İZLEME TABLOSU' }, TALA.tablo(['Öğrenci', 'Başlangıç düzeyi', 'Ara değerlendirme', 'Son değerlendirme', 'Açıklama'], 5,
            ogr.map(function (o) { return [o[1] || o[0], '', '', '', '']; })));
        }
        b.push(ui.kapanis());
        b.push(TALA.imza([nokta(F.ogretmen) + '\n' + TALA.ogrUnvan(F.ders)]));
        b.push(ui.onay(p, F));
        return b;
      }
    };
  }

  // Children's club: the typed themes first, then the fixed ones, over the sessions.
  function cocukSeanslar(F) { return X.konuDoldur(ui.seanslar(F), F.konular, TALA.lines(F.temalar).concat(COCUK_KONULAR)); }
  var cocuk = {
    id: 'cocuk_kulup', yeni: true, kat: 'Sosyal Etkinlik ve Kulüp', baslik: 'Çocuk Kulübü Yıllık Planı', kaynak: 'Sosyal etkinlikler; çocuk kulübü çalışmaları',
    defaults: function () { return ekle(ekle({ yas: '', etkinlik: '', temalar: '' }, tarihVars({ 'Çarşamba': 2 })), ortakVars()); },
    yukle: duzelt,
    steps: [
      { ad: 'Grup ve içerik', render: function (form, F, upd) {
        alanlar(form, F, upd, [['yas', 'Yaş grubu', { ph: '5-6 yaş' }], ['etkinlik', 'Etkinlik / kulüp adı'], ['temalar', 'Temalar (her satıra bir)', { type: 'area' }]]);
      } },
      ADIM_TARIH, ADIM_TATIL,
      { ad: 'Kurum', render: function (form, F, upd) {
        alanlar(form, F, upd, [['yil', 'Eğitim-öğretim yılı'], ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['mudur', 'Okul müdürü'], ['ogretmen', 'Öğretmen']]);
        ui.konuTablosu(form, F, upd, cocukSeanslar(F));
      } }
    ],
    onUpd: function (F, kutu) { kutu.textContent = ui.tarihUyarilari(F, cocukSeanslar(F)).join('\n'); },
    build: function (p, F) {
      var l = cocukSeanslar(F);
      var b = ui.ust(p, F, 'Çocuk Kulübü Yıllık Planı');
      b.push({ t: 'kv', rows: [['Yaş grubu', nokta(F.yas)], ['Etkinlik', nokta(F.etkinlik)], ['Öğretmen', nokta(F.ogretmen)]].concat(sureSatirlari(F, l)) });
      b.push({ t: 'h2', x: 'ETKİNLİK TAKVİMİ' }, ui.seansTablosu(l));
      b.push(ui.kapanis());
      b.push(TALA.imza([nokta(F.ogretmen) + '\nÖğretmen']));
      b.push(ui.onay(p, F));
      return b;
    }
  };

  ui.sihirbazlar = (ui.sihirbazlar || []).concat([egzersiz, dyk('ev_dyk', 'DYK'), dyk('ev_iyep', 'İYEP'), cocuk]);
  ui.egzSaatNotu = egzSaatNotu;
})(window.TALAX);
