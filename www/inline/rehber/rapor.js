// Reports of the sociometry, "Kimdir Bu?" and the risk map (RHB) as document blocks, with the
// defaults of their values. Pure: builds from the profile p and the values F.
var RHB = (function (R) {
  'use strict';

  var SORU = 'Sınıfınızda birlikte ders çalışmak ve proje hazırlamak istediğiniz üç arkadaşınızın adını, en çok istediğinizden başlayarak yazınız.';
  var OZ = [
    'Arkadaşlarına en çok yardım eden kimdir?', 'Derslerine en düzenli çalışan kimdir?', 'En neşeli ve güler yüzlü olan kimdir?',
    'Grup çalışmalarında öncülük eden kimdir?', 'Arkadaşlarını en iyi dinleyen kimdir?', 'Sınıf kurallarına en çok uyan kimdir?',
    'Yeni ve farklı fikirler üreten kimdir?', 'Herkesle iyi geçinen kimdir?',
    '(-) Arkadaşlarıyla en sık tartışan kimdir?', '(-) Sınıfta çoğu zaman yalnız kalan kimdir?',
    '(-) Başkalarını sık sık rahatsız eden kimdir?', '(-) Derslerde en çok zorlanan kimdir?'
  ].join('\n');
  var GIZLI = 'GİZLİDİR. Bu rapor öğrencilere ait özel bilgiler içerir; yalnızca sınıf rehber öğretmeni ve okulun rehberlik servisi tarafından kullanılır, öğrencilere ve başka kişilere gösterilmez.';
  var DEGER = 'Sonuçlar okulun rehberlik servisiyle birlikte değerlendirilecek; hiç seçilmeyen ve az seçilen öğrencilerin sınıfa uyumunu destekleyen grup çalışmaları planlanacaktır.';

  function str(v) { return v == null || typeof v === 'object' ? '' : String(v); }
  function al(F, k) { return str(F && F[k]).trim(); }

  function sosyometriVarsayilan() {
    return { mod: 'sosyometri', sinif: '', liste: '', tarih: '', basHarf: true, soru: SORU, osoru: '', k: 3, sec: {}, osec: {}, oz: OZ, kim: {}, yorum: '', ogretmen: '', tumOk: false };
  }
  function riskVarsayilan() {
    return { sinif: '', liste: '', tarih: '', basHarf: true, risk: {}, notlar: {}, ogretmen: '' };
  }

  function adlar(F) {
    var bas = F.basHarf !== false;
    return R.ogrenciler(F.liste).map(function (o) { return R.goster(o, bas); });
  }

  function kapanis(p, F, sinif) {
    var l = TALA.lines(F.yorum);
    return [
      { t: 'h2', x: 'DEĞERLENDİRME VE PLANLANAN ÇALIŞMALAR' },
      { t: 'p', x: l.length ? l.join('\n') : DEGER },
      { t: 'note', x: GIZLI },
      TALA.imza([
        (al(F, 'ogretmen') || al(p, 'ad') || TALA.CIZGI) + '\n' + (sinif ? sinif + ' ' : '') + 'Sınıf Rehber Öğretmeni',
        TALA.CIZGI + '\nOkul Rehber Öğretmeni / Psikolojik Danışman'
      ])
    ];
  }

  function bilgi(F, ek) {
    return { t: 'kv', rows: [
      ['Eğitim-Öğretim Yılı', TALA.egitimYili(al(F, 'tarih') || undefined)],
      ['Sınıf/Şube', al(F, 'sinif') || TALA.NOKTA],
      ['Uygulama Tarihi', TALA.trDate(al(F, 'tarih')) || TALA.NOKTA]
    ].concat(ek) };
  }

  function sosyometriRaporu(p, F) {
    var ad = adlar(F), n = ad.length, s = R.hesapla(n, F.sec, F.osec, F.k), k = s.k;
    var b = TALA.baslikBlok(p, 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU');
    var ek = [['Öğrenci / Cevaplayan', n + ' / ' + s.secen], ['Soru', al(F, 'soru') || SORU],
      ['Seçim sayısı', k + ' (1. seçim ' + k + ' puan, son seçim 1 puan)']];
    if (al(F, 'osoru')) ek.push(['Olumsuz soru', al(F, 'osoru')]);
    b.push(bilgi(F, ek));
    b.push({ t: 'h2', x: 'SEÇİLME ÇİZELGESİ' });
    var sira = ad.map(function (x, i) { return i; }).sort(function (a, c) { return s.puan[c] - s.puan[a] || s.sayi[c] - s.sayi[a] || a - c; });
    var olm = s.olumsuzVar || !!al(F, 'osoru');
    var head = ['Sıra', 'Öğrenci', 'Seçilme', '1. seçim', 'Puan', 'Karşılıklı'].concat(olm ? ['Olumsuz'] : []).concat(['Durum']);
    b.push({ t: 'table', small: true, head: head, rows: n ? sira.map(function (i, j) {
      return [String(j + 1), ad[i], String(s.sayi[i]), String(s.ilk[i]), String(s.puan[i]), String(s.karsilikliSayi[i])]
        .concat(olm ? [String(s.olumsuz[i])] : []).concat([s.durum[i]]);
    }) : [head.map(function () { return ''; })] });
    function kim(d) {
      var l = ad.filter(function (x, i) { return s.durum[i].split('; ').indexOf(d) >= 0; });
      return l.length ? l.join(', ') : '—';
    }
    var oz = [
      'Çok seçilenler (' + s.esik + ' ve üzeri): ' + kim(R.DURUM.COK),
      'Hiç seçilmeyenler: ' + kim(R.DURUM.HIC),
      'Az seçilenler (1 seçim): ' + kim(R.DURUM.AZ)
    ];
    if (olm) oz.push('Olumsuz tercihte öne çıkanlar (3 ve üzeri): ' + kim(R.DURUM.OLUMSUZ));
    oz.push('Karşılıklı seçimler: ' + (s.karsilikli.length ? s.karsilikli.map(function (q) { return ad[q[0]] + ' ↔ ' + ad[q[1]]; }).join(', ') : '—'));
    b.push({ t: 'h2', x: 'ÖZET' });
    b.push({ t: 'ul', items: oz });
    return b.concat(kapanis(p, F, al(F, 'sinif')));
  }

  function kimdirRaporu(p, F) {
    var ad = adlar(F), n = ad.length, kd = R.kimdir(n, F.oz, F.kim), t = kd.ozellik;
    var b = TALA.baslikBlok(p, '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ');
    b.push(bilgi(F, [['Öğrenci sayısı', String(n)]]));
    b.push({ t: 'h2', x: 'ÖZELLİKLER' });
    b.push({ t: 'ol', items: t.length ? t.map(function (x) { return x.ad + (x.olumsuz ? ' (olumsuz)' : ''); }) : [TALA.CIZGI] });
    b.push({ t: 'h2', x: 'ADI GEÇME SAYILARI' });
    var head = ['Öğrenci'].concat(t.map(function (x, j) { return String(j + 1) + (x.olumsuz ? ' (−)' : ''); })).concat(['Olumlu', 'Olumsuz']);
    b.push({ t: 'table', small: true, head: head, rows: n ? ad.map(function (x, i) {
      return [x].concat(kd.sayi[i].map(String)).concat([String(kd.arti[i]), String(kd.eksi[i])]);
    }) : [head.map(function () { return ''; })] });
    var oc = R.oneCikanlar(kd), items = [];
    oc.ozellik.forEach(function (o, j) {
      var l = o.ogrenci.map(function (i) {
        return ad[i] + ' (' + kd.sayi[i][j] + (o.ozellik.olumsuz ? '' : '; olumlu toplam ' + kd.arti[i]) + ')';
      });
      items.push(o.ozellik.ad + (o.ozellik.olumsuz ? ' (olumsuz)' : '') + ': ' + (l.length ? l.join(', ') : '—'));
    });
    items.push('Hiç adı geçmeyenler: ' + (oc.hic.length ? oc.hic.map(function (i) { return ad[i]; }).join(', ') : '—'));
    b.push({ t: 'h2', x: 'ÖNE ÇIKANLAR' });
    b.push({ t: 'ul', items: items });
    return b.concat(kapanis(p, F, al(F, 'sinif')));
  }

  function sosyometriBelge(p, F) {
    F = F || {};
    return F.mod === 'kimdir' ? kimdirRaporu(p || {}, F) : sosyometriRaporu(p || {}, F);
  }

  function riskBelge(p, F) {
    p = p || {};
    F = F || {};
    var ad = adlar(F), n = ad.length, r = R.risk(n, F.risk), sinif = al(F, 'sinif');
    var b = TALA.baslikBlok(p, TALA.U((sinif || TALA.NOKTA) + ' SINIFI RİSK HARİTASI'));
    b.push(bilgi(F, [['Öğrenci sayısı', String(n)], ['İşaretlenen öğrenci', String(r.sira.length)]]));
    b.push({ t: 'h2', x: 'RİSK ALANLARINA GÖRE DAĞILIM' });
    b.push({ t: 'table', small: true, head: ['Risk alanı', 'Sayı', 'Öğrenciler'], widths: [30, 8, 62], rows: r.alan.map(function (a) {
      return [a.ad, String(a.ogrenci.length), a.ogrenci.map(function (i) { return ad[i]; }).join(', ')];
    }) });
    b.push({ t: 'h2', x: 'ÖĞRENCİ BAZINDA' });
    if (!r.sira.length) b.push({ t: 'p', x: 'İşaretlenen öğrenci yok.' });
    else {
      var AD = {};
      R.ALANLAR.forEach(function (a) { AD[a[0]] = a[1]; });
      b.push({ t: 'table', small: true, head: ['Öğrenci', 'Alan sayısı', 'Risk alanları', 'Planlanan çalışma'], widths: [22, 10, 38, 30], rows: r.sira.map(function (i) {
        var nt = F.notlar && typeof F.notlar === 'object' ? str(F.notlar[String(i)]).trim() : '';
        return [ad[i], String(r.ogrenci[i].length), r.ogrenci[i].map(function (k) { return AD[k]; }).join(', '), nt];
      }) });
    }
    var l = TALA.lines(F.yorum);
    if (l.length) b.push({ t: 'h2', x: 'DEĞERLENDİRME VE PLANLANAN ÇALIŞMALAR' }, { t: 'p', x: l.join('\n') });
    b.push({ t: 'note', x: 'GİZLİDİR. Risk haritası bir ön gözlemdir, tanı değildir; yalnızca okulun rehberlik servisiyle paylaşılır ve öğrencilere ya da başka kişilere gösterilmez.' });
    b.push(TALA.imza([
      (al(F, 'ogretmen') || al(p, 'ad') || TALA.CIZGI) + '\n' + (sinif ? sinif + ' ' : '') + 'Sınıf Rehber Öğretmeni',
      TALA.CIZGI + '\nOkul Rehber Öğretmeni / Psikolojik Danışman'
    ]));
    return b;
  }

  R.SORU = SORU;
  R.OZ = OZ;
  R.sosyometriVarsayilan = sosyometriVarsayilan;
  R.riskVarsayilan = riskVarsayilan;
  R.sosyometriBelge = sosyometriBelge;
  R.riskBelge = riskBelge;
  return R;
})(typeof RHB !== 'undefined' && RHB ? RHB : {});
