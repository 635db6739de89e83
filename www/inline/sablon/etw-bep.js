// Built-in templates "etw_rapor" (an eTwinning project's year-end report) and "bep" (the minutes
// of the BEP development unit).
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;

  var metinler = T.metinler;

  function etw(p, f) {
    p = p || {};
    f = f || {};
    var b = T.baslikBlok(p, 'eTWINNING PROJESİ YIL SONU RAPORU');
    b.push(T.meta(p, f, [['Proje', T.al(f, 'proje') || NOKTA], ['Yürütücü', T.al(p, 'ad') || NOKTA],
      ['Yaş grubu', T.al(f, 'yas') || NOKTA], ['Dersler', T.al(f, 'dersler') || NOKTA]]));
    // "Okul – Ülke" lines: split at the first hyphen or en dash.
    var ortak = T.lines(f.ortaklar).map(function (l) {
      var m = /^(.*?)\s*[-–]\s*(.*)$/.exec(l);
      return m ? [m[1], m[2]] : [l, ''];
    });
    b.push({ t: 'h2', x: 'ORTAK OKULLAR' }, T.tablo(['Okul', 'Ülke'], 3, ortak));
    var bolum = metinler(T.veri('belgekaynak_tamamlama', 'etwinning_kulubu_raporu', 'bolumler'));
    var t = T.tablo(['Bölüm', 'Açıklama'], bolum.length ? 0 : 3, bolum.map(function (x) { return [x, '']; }));
    t.tall = true;
    b.push(t);
    var kriter = metinler(T.veri('projeler', 'c_etwinning', 'kalite_etiketi_kriterleri'));
    b.push({ t: 'h2', x: 'KALİTE ETİKETİ ÖZ KONTROL (doğrulanmadı)' });
    b.push({ t: 'ul', items: kriter.length ? kriter.map(function (x) { return '☐ ' + x; }) : [T.CIZGI] });
    b.push(T.ogrImza(p));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  function toplantilar() {
    var l = metinler(T.veri('belgekaynak_tamamlama', 'bep', 'toplantilar'));
    return l.length ? l : ['Yıl başı'];
  }

  function bep(p, f) {
    p = p || {};
    f = f || {};
    var tur = T.al(f, 'tur') || toplantilar()[0];
    var b = T.baslikBlok(p, T.U('BEP GELİŞTİRME BİRİMİ ' + tur + ' TOPLANTI TUTANAĞI'));
    b.push(T.meta(p, f, [['Öğrenci', T.al(f, 'ogrenci') || NOKTA], ['Sınıf', T.al(p, 'sinif') || NOKTA]]));
    var g = T.gOver(f, T.veri('belgekaynak_tamamlama', 'bep', 'gundem'));
    b = b.concat(T.gundemBlok(g, 'GÜNDEM'), T.gorusmeBlok(g, f, { bas: T.al(p, 'mudur') || NOKTA }));
    b = b.concat(T.kararBlok(f, [
      'Öğrencinin eğitsel performansına göre BEP hedeflerinin belirlenmesine,',
      'Hedeflerin dönem içinde izlenerek gerektiğinde güncellenmesine,',
      'Velinin süreç hakkında düzenli bilgilendirilmesine karar verildi.'
    ]));
    b.push({ t: 'note', x: 'Bu tutanak öğrenciye ait özel bilgiler içerir; yalnızca BEP geliştirme birimi üyeleri ve ilgililerle paylaşılır.' });
    b.push({ t: 'h2', x: 'BİRİM ÜYELERİ' }, T.imza(T.uyeler(p, f)));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  var tur = { k: 'tur', l: 'Toplantı', type: 'select' };
  Object.defineProperty(tur, 'opts', { enumerable: true, get: toplantilar });
  T.ekle({
    id: 'etw_rapor', kat: 'Projeler', baslik: 'eTwinning Proje Yıl Sonu Raporu', kaynak: 'eTwinning',
    alan: [{ k: 'proje', l: 'Proje adı' }, { k: 'ortaklar', l: 'Ortak okullar (okul – ülke, her satıra bir)', type: 'area' },
      { k: 'yas', l: 'Yaş grubu' }, { k: 'dersler', l: 'Ders alanları' }, A.tarih],
    build: etw
  });
  T.ekle({
    id: 'bep', kat: 'BEP', baslik: 'BEP Geliştirme Birimi Toplantı Tutanağı', kaynak: 'MEB Özel Eğitim Hizmetleri Yönetmeliği',
    alan: [tur, { k: 'ogrenci', l: 'Öğrenci (gizlilik için baş harfler önerilir)' }, A.tarih, A.saat, A.yer, A.kat, A.kar],
    build: bep
  });
})(TALA);
