// Built-in template "gunluk_plan": the daily lesson plan.
(function (T) {
  'use strict';

  var NOKTA = T.NOKTA;
  var ADIMLAR = ['Giriş', 'Keşfetme', 'Açıklama', 'Uygulama', 'Kapanış'];
  var OLCME = ['Gözlem ve soru-cevap', 'Çıkış kartı'];

  function liste(tag, items) { return { t: tag, items: items.length ? items : [T.CIZGI] }; }

  function build(p, f) {
    p = p || {};
    f = f || {};
    var ders = T.al(f, 'ders') || T.al(p, 'brans');
    var yil = T.al(f, 'egitim_yili') || T.egitimYili();
    var b = T.baslikBlok(p, T.U(yil + ' EĞİTİM-ÖĞRETİM YILI GÜNLÜK DERS PLANI'));
    b.push(T.bilgi([['Ders', ders || NOKTA], ['Sınıf/Şube', T.al(f, 'sinif') || T.al(p, 'sinif') || NOKTA],
      ['Tarih', T.trDateGun(T.al(f, 'tarih'))], ['Süre', T.al(f, 'sure') || '40 dk'], ['Ünite / Tema', T.al(f, 'unite') || NOKTA],
      ['Konu', T.al(f, 'konu') || NOKTA], ['Araç-gereç', T.al(f, 'arac') || NOKTA]]));
    var adim = T.lines(f.adimlar), olcme = T.lines(f.olcme);
    b.push({ t: 'h2', x: 'ÖĞRENME ÇIKTILARI' }, liste('ol', T.lines(f.ciktilar)));
    b.push({ t: 'h2', x: 'BECERİLER, EĞİLİMLER VE DEĞERLER' }, liste('ul', T.lines(f.beceriler)));
    b.push({ t: 'h2', x: 'ÖĞRENME-ÖĞRETME UYGULAMALARI' }, liste('ol', adim.length ? adim : ADIMLAR.slice()));
    b.push({ t: 'h2', x: 'ÖLÇME VE DEĞERLENDİRME' }, liste('ul', olcme.length ? olcme : OLCME.slice()));
    if (T.al(f, 'farklilastirma')) b.push({ t: 'h2', x: 'FARKLILAŞTIRMA' }, { t: 'p', x: T.al(f, 'farklilastirma') });
    b.push(T.ogrImza(p, ders));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'gunluk_plan', kat: 'Plan', baslik: 'Günlük Ders Planı',
    kaynak: 'MEB öğretim programları (Türkiye Yüzyılı Maarif Modeli)',
    alan: [
      { k: 'ders', l: 'Ders', ph: '(boşsa branş)' }, { k: 'sinif', l: 'Sınıf/Şube' }, T.ALAN.tarih,
      { k: 'sure', l: 'Süre', ph: '40 dk + 40 dk' }, { k: 'unite', l: 'Ünite / tema' }, { k: 'konu', l: 'Konu' },
      { k: 'ciktilar', l: 'Öğrenme çıktıları (programdaki kod ve ifadeyle)', type: 'list', add: '+ Çıktı ekle' },
      { k: 'beceriler', l: 'Beceriler / eğilimler / değerler', type: 'list', add: '+ Ekle' },
      { k: 'arac', l: 'Araç-gereç ve kaynaklar' },
      { k: 'adimlar', l: 'Öğrenme-öğretme uygulamaları (adım adım)', type: 'list', add: '+ Adım ekle' },
      { k: 'olcme', l: 'Ölçme ve değerlendirme', type: 'list', add: '+ Ekle' },
      { k: 'farklilastirma', l: 'Farklılaştırma (destek / zenginleştirme)', type: 'area' }
    ],
    build: build
  });
})(TALA);
