// Built-in template "rubrik": graded rubric of a project or performance task.
(function (T) {
  'use strict';

  var A = T.ALAN;
  var SEVIYE = ['Başlangıç (1)', 'Gelişen (2)', 'Yeterli (3)', 'İleri (4)'];
  var TANIM = ['Beklentinin çok azını karşılıyor', 'Beklentiyi kısmen karşılıyor', 'Beklentiyi büyük ölçüde karşılıyor',
    'Beklentiyi tam ve özgün biçimde karşılıyor'];
  // Rows left for the teacher when neither the form nor the data gives a criterion.
  var BOS_OLCUT = 5;

  function buyukHarf(s) {
    if (!s) return s;
    var ilk = String.fromCodePoint(s.codePointAt(0));
    return T.U(ilk) + s.slice(ilk.length);
  }

  function olcutler(f) {
    var l = T.lines(f.olcutler);
    if (l.length) return l;
    var d = T.veri('projeler', 'a_performans_proje', 'rubrik_olcutleri_ornek');
    return (Array.isArray(d) ? d : []).map(function (x) { return T.deger(x).trim(); }).filter(Boolean).map(buyukHarf);
  }

  function build(p, f) {
    p = p || {};
    f = f || {};
    var ol = olcutler(f);
    var n = ol.length || BOS_OLCUT;
    var puan = '/' + Math.floor(100 / n);
    var rows = ol.length ? ol.map(function (o) { return [o].concat(TANIM, [puan]); }) :
      Array.apply(null, new Array(n)).map(function () { return ['', '', '', '', '', puan]; });
    var ders = T.al(f, 'ders') || T.al(p, 'brans');

    var b = T.baslikBlok(p, 'PROJE / PERFORMANS GÖREVİ DERECELİ PUANLAMA ANAHTARI');
    b.push(T.meta(p, f, [
      ['Ders', ders || T.NOKTA],
      ['Sınıf/Şube', T.al(f, 'sinif') || T.al(p, 'sinif') || T.NOKTA],
      ['Görevin konusu', T.al(f, 'konu') || T.NOKTA],
      ['Öğrencinin adı soyadı', T.NOKTA]
    ]));
    b.push({ t: 'table', head: ['Ölçüt'].concat(SEVIYE, ['Puan']), rows: rows, small: true });
    b.push({
      t: 'note', x: 'Her ölçüt için öğrencinin ulaştığı seviye (1–4) işaretlenir. Puan = seviyelerin toplamı ÷ (4 × ' + n +
        ') × 100. Ölçütler görev verilirken öğrencilerle paylaşılır.'
    });
    b.push(T.ogrImza(p, ders));
    return b;
  }

  T.ekle({
    id: 'rubrik',
    kat: 'Proje Ödevi',
    baslik: 'Proje / Performans Görevi Dereceli Puanlama Anahtarı',
    kaynak: 'MEB Ölçme ve Değerlendirme Yönetmeliği (proje ve performans görevleri); örnek ölçütler okul uygulamasındandır',
    alan: [
      { k: 'ders', l: 'Ders', ph: '(boşsa branşınız)' },
      { k: 'sinif', l: 'Sınıf/Şube' },
      { k: 'konu', l: 'Görevin konusu' },
      { k: 'olcutler', l: 'Ölçütler (boşsa örnek ölçütler)', type: 'list', add: '+ Ölçüt ekle' },
      A.tarih
    ],
    build: build
  });
})(TALA);
