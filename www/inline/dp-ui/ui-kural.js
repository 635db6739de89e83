// Timetable page: the rules tab and the settings tab. Rule edits ask for an automatic re-solve.
(function (U) {
  'use strict';

  var el = U.el;
  var MOD = { s: 'Sert (kesin)', y: 'Yumuşak' };
  var MOD_ACIKLAMA = 'Sert (kesin): çözücü bu kuralı hiç bozmaz. Yumuşak: mümkün olduğunca uyulur; bozulursa ağırlığı kadar ceza puanı sayılır.';
  var BASLIK_ACIKLAMA = {
    'Tür': MOD_ACIKLAMA,
    'Ağırlık': 'Yumuşak kural her bozulduğunda sayılan ceza puanı; sayı büyüdükçe çözücü bu kurala daha çok uyar.',
    'Kapsam': 'Kuralın kime uygulanacağı: herkese ya da yalnızca yazılan öğretmen, şube, ders, branş, mekân veya sınıf düzeyine.',
    'İhlal': 'Son çözümde kuralın bozulduğu yer sayısı.',
  };

  function sablon(k) {
    return Object.prototype.hasOwnProperty.call(DPC.SABLON, k.tur) ? DPC.SABLON[k.tur] : null;
  }

  function degisti() {
    U.kaydet();
    U.cizSonra();
    U.otoIste();
  }

  function sayiAlani(k, alan, odak) {
    return U.sayiKutusu(k[alan], function (v) {
      var n = DPV.oku('sayi', v);
      if (n !== '') k[alan] = n;
      degisti();
    }, { odak: odak });
  }

  function ihlalHucresi(k) {
    var st = U.state;
    if (!st.sonuc) return { hucre: el('td', { class: 'ihlal' }), sertIhlal: false };
    var r = null;
    (st.sonuc.kural || []).forEach(function (x) { if (x.id === k.id) r = x; });
    if (!r || !r.ihlal) return { hucre: el('td', { class: 'ihlal' }, r ? el('span', { class: 'basari-yazi' }, '0') : ''), sertIhlal: false };
    return {
      hucre: el('td', { class: 'ihlal' }, [
        el('span', { class: r.sert ? 'hata-yazi' : 'uyari-yazi' }, String(r.ihlal)),
        el('div', { class: 'ornek' }, (r.ornek || []).join('; ')),
      ]),
      sertIhlal: !!r.sert,
    };
  }

  function parametre(k, i) {
    var s = sablon(k), par = s ? s.par : [], o = 'kural.' + i + '.';
    return par.map(function (p) {
      if (p === 'gunler') {
        return el('input', {
          type: 'text', placeholder: 'Pazartesi, Cuma', value: (Array.isArray(k.gunler) ? k.gunler : []).join(', '), 'data-odak': o + 'gunler',
          onchange: function (e) { k.gunler = DPV.oku('gunler', e.target.value); degisti(); },
        });
      }
      if (p === 'desen') {
        return el('input', {
          type: 'text', value: k.desen, class: 'kisa', 'data-odak': o + 'desen', placeholder: '2+2',
          onchange: function (e) { k.desen = e.target.value.trim(); degisti(); },
        });
      }
      if (p === 'ilkSaat') {
        return el('label', { class: 'param', title: 'Açıkken şubenin her günü ilk ders saatinde (ikili öğretimde devrenin ilk saatinde) başlar.' }, [
          el('input', { type: 'checkbox', checked: !!k.ilkSaat, 'data-odak': o + 'ilkSaat', onchange: function (e) { k.ilkSaat = e.target.checked; degisti(); } }),
          ' İlk saatten başlar',
        ]);
      }
      var ad = { ilk: 'İlk', son: 'Son', n: 'N' }[p] || p;
      return el('label', { class: 'param' }, [ad + ' ', sayiAlani(k, p, o + p)]);
    });
  }

  U.cizer.kural = function (kutu) {
    var st = U.state;
    U.baslik(kutu, 'Kurallar', 'Her kısıt bir satırdır. Her zaman geçerli kesin kurallar: öğretmen, şube ve mekân çakışmaz; '
      + 'atölye dersleri uygun mekâna konur ve blok saatleri ardışıktır (Md. 12/2-c).');
    var secim = el('select', { 'data-sablon': '1', title: 'Kural şablonu' }, Object.keys(DPC.SABLON).map(function (t) {
      return el('option', { value: t }, DPC.SABLON[t].ad);
    }));
    kutu.appendChild(el('div', { class: 'arac' }, [
      secim,
      U.dugme('+', function () {
        st.kurallar.push(DPC.yeniKural(secim.value));
        degisti();
      }, { class: 'ekle', title: 'Şablondan kural ekle', 'aria-label': 'Şablondan kural ekle', 'data-ekle': 'kural' }),
      el('label', { class: 'kutu' }, [
        el('input', { type: 'checkbox', checked: !st.otoKapali, 'data-oto': '1', onchange: function (e) { st.otoKapali = !e.target.checked; U.kaydet(); } }),
        ' Değişince yeniden çöz',
      ]),
    ]));
    kutu.appendChild(U.mesajKutusu('kural'));
    var govde = el('tbody');
    st.kurallar.forEach(function (k, i) {
      var s = sablon(k), o = 'kural.' + i + '.';
      var modlar = s ? s.ys : ['y'];
      var kapsamlar = s ? s.kap.slice() : [];
      if (kapsamlar.indexOf(k.kapsam) < 0) kapsamlar.push(k.kapsam);
      var sert = DPC.kuralSert(k);
      var ih = ihlalHucresi(k);
      var ref = s ? s.ref.split(':')[0] : '';
      govde.appendChild(el('tr', { class: ih.sertIhlal ? 'sert-ihlal' : null, 'data-kural': k.id }, [
        el('td', null, el('input', { type: 'checkbox', checked: DPC.acikMi(k), title: 'Açık', 'data-odak': o + 'acik', onchange: function (e) { k.acik = e.target.checked; degisti(); } })),
        el('td', { class: 'kural-adi' }, DPC.kuralAdi(k, i)),
        el('td', null, el('select', { 'data-odak': o + 'mod', title: MOD_ACIKLAMA, onchange: function (e) { k.sert = e.target.value === 's'; degisti(); } },
          modlar.map(function (m) { return el('option', { value: m, selected: (m === 's') === sert }, MOD[m]); }))),
        el('td', { title: BASLIK_ACIKLAMA['Ağırlık'] }, sert ? '—' : sayiAlani(k, 'w', o + 'w')),
        el('td', null, el('select', { 'data-odak': o + 'kapsam', onchange: function (e) { k.kapsam = e.target.value; degisti(); } },
          kapsamlar.map(function (x) { return el('option', { value: x, selected: x === k.kapsam }, DPC.KAPSAM[x] || x); }))),
        el('td', null, k.kapsam === 'hepsi' ? '' : el('input', {
          type: 'text', value: k.deger, 'data-odak': o + 'deger',
          onchange: function (e) { k.deger = e.target.value.trim(); degisti(); },
        })),
        el('td', { class: 'parametre' }, parametre(k, i)),
        el('td', { class: 'dayanak' }, ref),
        ih.hucre,
        el('td', null, U.dugme('−', function () {
          st.kurallar.splice(i, 1);
          degisti();
        }, { class: 'sil', title: 'Kuralı sil' })),
      ]));
    });
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor kurallar' }, [
      el('thead', null, el('tr', null, ['Açık', 'Kural', 'Tür', 'Ağırlık', 'Kapsam', 'Kime/neye (virgülle)', 'Parametre', 'Dayanak', 'İhlal', '']
        .map(function (h) { return el('th', { title: BASLIK_ACIKLAMA[h] || null }, h); }))),
      govde,
    ])));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Öğretmene haftada bir boş gün verilmesi yönetmelikte yer almaz, okul uygulamasıdır. '
      + 'Md. 12/2-a önceliği öğretmenin “Öncelikli” işaretiyle uygulanır.'));
  };

  // ---- Settings ------------------------------------------------------------------------

  var AYARLAR = [
    ['okul', 'Okul adı', 'metin', '—'],
    ['donem', 'Dönem / yürürlük tarihi', 'metin', '—'],
    ['saatSayisi', 'Günlük ders saati sayısı', 'sayi', 'Okul kararı / haftalık çizelge'],
    ['zil', 'Zil (ders başlangıç) saatleri, virgülle', 'liste', 'Okul kararı'],
    ['ikili', 'İkili öğretim (sabahçı/öğlenci)', 'kutu', 'Okul kararı'],
    ['sabahSaat', 'İkili öğretimde sabahçı devrenin saat sayısı', 'sayi', 'Okul kararı'],
    ['sure', 'Çözüm süresi (saniye)', 'sayi', 'Daha uzun = daha iyi'],
    ['tohum', 'Rastgele tohum (farklı çözüm için değiştirin)', 'sayi', '—'],
  ];
  var AYAR_ACIKLAMA = {
    tohum: 'Çözücünün denemelere başladığı sayı. Aynı sayı aynı veriyle aynı başlangıcı verir; başka bir program görmek için değiştirin.',
    sure: 'Çözücünün en çok çalışacağı süre. Program daha erken oturursa çözüm kendiliğinden biter.',
    ikili: 'Sabahçı şubeler günün ilk saatlerinde, öğlenci şubeler kalan saatlerde ders görür.',
    zil: 'Yalnızca çıktılarda saat başlıklarında kullanılır.',
  };
  var MEVZUAT = [
    'Md. 12/1: Haftalık ders programı öğretmenler kurulunun önerisi ve okul müdürünün onayıyla yürürlüğe girer; öğretmenlere imza karşılığında tebliğ edilir.',
    'Md. 12/2-a: Engelli, engelli yakını olan, 36 aydan küçük çocuğu bulunan ve süt izni kullanan öğretmenlerin istekleri öncelikle dikkate alınır.',
    'Md. 12/2-b: Dersler haftanın günlerine dengeli dağıtılır; beden eğitimi ve müzik dersleri haftanın ilk ve son gününe konmaz.',
    'Md. 12/2-c: Meslekî uygulamalı dersler ardışık saatlerde yapılır.',
    'Md. 12/2-ç: Önce kuramsal dersler, sonra uygulamalı dersler yer alır.',
    'Öğretmene haftada bir boş gün verilmesi yönetmelikte yer almaz; okul uygulamasıdır.',
  ];

  // What the solver would refuse is refused here, at entry.
  function tam(n) { return Math.floor(n) === n; }
  var AYAR_SINIR = {
    saatSayisi: function (n) { return tam(n) && n >= 1 && n <= 16 ? '' : 'Günlük ders saati sayısı 1 ile 16 arasında bir tam sayı olmalı.'; },
    sabahSaat: function (n, a) {
      var P = Number(a.saatSayisi);
      return tam(n) && n >= 1 && n <= P ? '' : 'Sabahçı devrenin saat sayısı 1 ile ' + P + ' arasında bir tam sayı olmalı.';
    },
    sure: function (n) { return n > 0 && n <= 3600 ? '' : 'Çözüm süresi 0’dan büyük ve en çok 3600 saniye olmalı.'; },
    tohum: function (n) { return tam(n) ? '' : 'Rastgele tohum bir tam sayı olmalı.'; },
  };

  function ayarYaz(k, tur, v) {
    var a = U.state.settings;
    if (tur === 'sayi') {
      var s = String(v).trim(), n = Number(s.replace(',', '.'));
      var red = s === '' || !isFinite(n) || n < 0 ? 'Geçersiz değer.' : AYAR_SINIR[k] ? AYAR_SINIR[k](n, a) : '';
      if (red) {
        U.mesaj('ayar', red, 'hata');
        U.cizSonra();
        return;
      }
      a[k] = n;
    } else if (tur === 'liste') {
      a[k] = String(v).split(',').map(function (x) { return x.trim(); }).filter(Boolean);
    } else if (tur === 'kutu') {
      a[k] = !!v;
    } else {
      a[k] = String(v).trim();
    }
    U.kaydet();
    if (k === 'saatSayisi' && a.zil.length < a.saatSayisi) {
      U.mesaj('ayar', 'Zil saatleri ders saati sayısından az; çıktılarda eksik saatler boş kalır.', 'uyari');
    } else {
      U.mesaj('ayar', 'Kaydedildi.', 'basari');
    }
    U.cizSonra();
  }

  function gunEkle(g) {
    var st = U.state, gun = OGR.gunBul(g) || String(g).trim();
    if (!gun) return;
    if (st.settings.days.some(function (x) { return OGR.norm(x) === OGR.norm(gun); })) {
      U.mesaj('ayar', 'Bu gün zaten listede: ' + gun + '.', 'uyari');
      return;
    }
    if (st.settings.days.length >= 7) {
      U.mesaj('ayar', 'Haftada en çok 7 ders günü olabilir.', 'uyari');
      return;
    }
    st.settings.days.push(gun);
    U.kaydet();
    U.mesaj('ayar', 'Kaydedildi.', 'basari');
    U.ciz();
  }

  U.cizer.ayar = function (kutu) {
    var st = U.state, a = st.settings;
    U.baslik(kutu, 'Ayarlar', 'Kısıtlar ve ağırlıkları Kurallar sekmesindedir.');
    kutu.appendChild(U.mesajKutusu('ayar'));
    kutu.appendChild(el('h3', null, 'Ders günleri (' + a.days.length + ')'));
    var gunGir = el('input', { type: 'text', placeholder: 'Gün adı (ör. Cumartesi)', 'data-gun-gir': '1' });
    gunGir.addEventListener('keydown', function (e) { if (e.key === 'Enter') gunEkle(gunGir.value); });
    kutu.appendChild(el('div', { class: 'arac gunler' }, a.days.map(function (g, i) {
      return el('span', { class: 'gun' }, [g, ' ', U.dugme('−', function () {
        if (a.days.length <= 1) return;
        a.days.splice(i, 1);
        st.sonuc = null;
        U.secili = null;
        U.kaydet();
        U.mesaj('ayar', 'Kaydedildi.', 'basari');
        U.ciz();
      }, { class: 'sil', title: g + ' gününü çıkar', disabled: a.days.length <= 1 })]);
    }).concat([gunGir, U.dugme('+', function () { gunEkle(gunGir.value); }, { class: 'ekle', title: 'Gün ekle', 'data-ekle': 'gun' })])));

    var govde = el('tbody');
    AYARLAR.forEach(function (x) {
      var k = x[0], tur = x[2], g;
      if (tur === 'sayi') g = U.sayiKutusu(a[k], function (v) { ayarYaz(k, tur, v); }, { odak: 'ayar.' + k });
      else if (tur === 'kutu') g = el('input', { type: 'checkbox', checked: !!a[k], 'data-odak': 'ayar.' + k, onchange: function (e) { ayarYaz(k, tur, e.target.checked); } });
      else {
        g = el('input', {
          type: 'text', value: tur === 'liste' ? a[k].join(', ') : a[k], 'data-odak': 'ayar.' + k, class: 'genis',
          onchange: function (e) { ayarYaz(k, tur, e.target.value); },
        });
      }
      var acik = AYAR_ACIKLAMA[k];
      govde.appendChild(el('tr', null, [
        el('td', { title: acik || null }, acik ? [x[1], el('div', { class: 'yardim' }, acik)] : x[1]),
        el('td', null, g), el('td', { class: 'dayanak' }, x[3]),
      ]));
    });
    kutu.appendChild(el('table', { class: 'editor ayarlar' }, [
      el('thead', null, el('tr', null, ['Ayar', 'Değer', 'Dayanak'].map(function (h) { return el('th', null, h); }))),
      govde,
    ]));
    kutu.appendChild(el('h3', null, 'Mevzuat notları'));
    kutu.appendChild(el('ul', { class: 'mevzuat' }, MEVZUAT.map(function (m) { return el('li', null, m); })));
    kutu.appendChild(el('p', { class: 'yardim' }, 'Kaynak: Ortaöğretim Kurumları Yönetmeliği (mevzuat no. 18812), madde 12.'));
  };
})(DPUI);
