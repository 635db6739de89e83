// Panel sections of the add-on: the four scheduling pages embedded in the work area (teachers handed
// to the shared list first), and the Şeflik / PBÖ document buttons. Panel only.
(function () {
  'use strict';
  if (typeof EK20 === 'undefined' || !EK20.panel) return;

  var ORTAK = 'pd_ogretmenler';
  var GRUP = 'Eğitim-öğretim';
  var SAYFALAR = [
    ['ek20nobet', 'Nöbet Programı (adil)', 'nobet.html', 'Nöbet Programı (adil nöbet)'],
    ['ek20sor', 'Sorumluluk Sınavı Programı', 'sorumluluk.html', 'Sorumluluk Sınavı Programı'],
    ['ek20ders', 'Ders Programı (otomatik)', 'dersprogrami.html', 'Ders Programı (otomatik hazırlama)'],
    ['ek20ekd', 'Ek Ders Puantajı', 'ekders.html', 'Ek Ders Puantajı (ön hesap)']
  ];

  function ortakOku() { var v = EK20.oku(ORTAK); return Array.isArray(v) ? v : []; }

  // Adds [key, caption] to the menu group once.
  function menuyeEkle(anahtar, baslik) {
    var g = NAV.filter(function (x) { return x && x.t === GRUP; })[0];
    if (!g) { g = { t: GRUP, m: [] }; NAV.push(g); }
    if (!g.m.some(function (m) { return m[0] === anahtar; })) g.m.push([anahtar, baslik]);
  }

  function ortagaAktar() {
    var once = ortakOku();
    var r = EK20.paneldenOrtaga(D, once);
    if (JSON.stringify(r.liste) !== JSON.stringify(once) && !EK20.yaz(ORTAK, r.liste)) return -1;
    return r.eklenen;
  }

  function kadroyaAl() {
    var n = EK20.ortaktanPanele(D, ortakOku());
    if (!kaydet()) return;
    if (typeof oneriOgretmen === 'function') { try { oneriOgretmen(); } catch (e) { /* suggestions only */ } }
    msg(n + ' yeni öğretmen VEMO kadrosuna alındı.');
  }

  function nobeteAktar() {
    var r = EK20.nobetAktar(EK20.oku('nobet_v1'), D && D.nobet);
    if (r.hata) { msg(r.hata, true); return; }
    D.nobet.gunler = r.gunler;
    D.nobet.yerler = r.yerler;
    D.nobet.tablo = r.tablo;
    if (!kaydet()) return;
    msg(r.sayi + ' nöbet ataması VEMO nöbet çizelgesine aktarıldı; nöbet çizelgesi tebliğ yazısı ve çizelge evrakları bu veriyi kullanır.');
  }

  function sayfaCiz(s) {
    return function (w) {
      var n = ortagaAktar();
      w.appendChild(h('h2', {}, s[3]));
      var not = 'Bu araç internet olmadan çalışır; verilerini bu bilgisayarda saklar, cihazlar arası yedekle birlikte ' +
        'taşınır ve öğretmen listesini panelle paylaşır. ';
      not += n < 0 ? 'Ortak öğretmen listesi kaydedilemedi: tarayıcı depolaması dolu ya da kapalı.'
        : 'Ortak listeye ' + n + ' yeni öğretmen eklendi; sayfadaki "Ortak öğretmen listesinden al" düğmesiyle alabilirsiniz.';
      w.appendChild(h('p', { class: 'not ek20-not' }, not));
      var bar = [
        h('button', { type: 'button', class: 'sec', on: { click: kadroyaAl } }, '⇦ Ortak listedeki öğretmenleri VEMO kadrosuna al'),
        h('a', { href: s[2], target: '_blank', rel: 'noopener' }, '↗ Yeni pencerede aç')
      ];
      if (s[0] === 'ek20nobet') bar.push(h('button', { type: 'button', class: 'sec', on: { click: nobeteAktar } }, '⇨ Çizelgeyi VEMO nöbet evraklarına aktar'));
      w.appendChild(h('div', { class: 'bar noprint' }, bar));
      w.appendChild(h('iframe', { src: s[2], title: s[3], class: 'ek20-cerceve', style: 'width:100%;height:80vh;border:1px solid #ccc;border-radius:8px' }));
    };
  }

  EK20.kaydet('sayfalar', function () {
    SAYFALAR.forEach(function (s) {
      if (!Object.prototype.hasOwnProperty.call(V, s[0])) V[s[0]] = sayfaCiz(s);
      menuyeEkle(s[0], s[1]);
    });
  });

  // One button per template, each opening the teacher template in the panel's document screen.
  function sefCiz(w) {
    w.appendChild(h('h2', {}, 'Şeflik (MTAL) ve PBÖ evrakları'));
    [['Şeflik (MTAL)', EK20.SEF_IDLER || []], ['PBÖ (Performansa Dayalı Ölçme)', EK20.PBO_IDLER || []]].forEach(function (grup) {
      w.appendChild(h('h3', {}, grup[0]));
      w.appendChild(h('div', { class: 'bar' }, grup[1].map(function (id) {
        var t = TALA.get(id);
        if (!t) return null;
        return h('button', { type: 'button', class: 'sec', 'data-sablon': id, on: { click: function () {
          evrakAc('tala:' + id, {}, function () { go('ek20sef'); });
        } } }, t.baslik);
      })));
    });
  }

  EK20.kaydet('sef', function () {
    if (!Object.prototype.hasOwnProperty.call(V, 'ek20sef')) V.ek20sef = sefCiz;
    menuyeEkle('ek20sef', 'Şeflik ve PBÖ evrakları');
  });
})();
