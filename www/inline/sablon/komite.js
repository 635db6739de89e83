// Built-in committee minutes built from the committee records of the data: occupational safety
// board, school safety, psychosocial team and the guidance commission.
(function (T) {
  'use strict';

  var A = T.ALAN, NOKTA = T.NOKTA;
  var KOMITELER = [
    ['isg', 'isg_kurulu', 'İSG Kurulu Toplantı Tutanağı'],
    ['omy', 'omy_okul_guvenligi', 'Okul Güvenliği Toplantı Tutanağı'],
    ['psiko', 'psikososyal_ekip', 'Psikososyal Ekip Toplantı Tutanağı'],
    ['rpd', 'rehberlik_komisyonu', 'RPD Yürütme Komisyonu Toplantı Tutanağı']
  ];
  // Meetings of an agenda kept by meeting, as shown in the form.
  var TOPLANTI_ADI = { donem1_basi: '1. dönem başı', donem2_basi: '2. dönem başı', donem2_sonu: '2. dönem sonu' };

  function kayit(anahtar) { var r = T.veri(anahtar); return r && typeof r === 'object' ? r : {}; }
  function haritaMi(g) { return !!g && typeof g === 'object' && !Array.isArray(g); }
  function toplantiAdi(k) { return TOPLANTI_ADI[k] || k.replace(/_/g, ' '); }

  function gundem(r, secilen) {
    var g = r.gundem;
    if (!haritaMi(g)) return T.maddeler(g);
    var anahtarlar = Object.keys(g);
    for (var i = 0; i < anahtarlar.length; i++) {
      if (toplantiAdi(anahtarlar[i]) === secilen) return T.maddeler(g[anahtarlar[i]]);
    }
    return anahtarlar.length ? T.maddeler(g[anahtarlar[0]]) : [];
  }

  function yap(anahtar, baslik) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      var r = kayit(anahtar);
      var g = T.gOver(f, gundem(r, T.al(f, 'toplanti')));
      var b = T.baslikBlok(p, T.U(baslik));
      b.push(T.meta(p, f, haritaMi(r.gundem) ? [['Toplantı', T.al(f, 'toplanti') || NOKTA]] : []));
      if (T.deger(r.siklik).trim()) b.push({ t: 'note', x: 'Toplanma sıklığı: ' + T.deger(r.siklik).trim() });
      b = b.concat(T.gundemBlok(g));
      b = b.concat(T.gorusmeBlok(g, f, { bas: T.al(p, 'mudur') }));
      b = b.concat(T.kararBlok(f, []));
      b.push({ t: 'h2', x: 'ÜYELER' });
      b.push(T.imza(T.uyeler(p, f)));
      b.push(T.mudurOnay(p, f));
      return b;
    };
  }

  KOMITELER.forEach(function (x) {
    var r = kayit(x[1]);
    var alan = [A.tarih, A.saat, A.yer, A.kat, A.kar];
    if (haritaMi(r.gundem)) {
      alan.unshift({ k: 'toplanti', l: 'Toplantı', type: 'select', opts: Object.keys(r.gundem).map(toplantiAdi) });
    }
    var dayanak = T.deger(r.dayanak).trim();
    T.ekle({
      id: x[0],
      kat: 'Kurul ve Komisyonlar',
      baslik: x[2],
      kaynak: dayanak ? T.kaynakAdi(dayanak) : (T.deger(r.siklik).trim() || 'MEB'),
      alan: alan,
      build: yap(x[1], x[2])
    });
  });
})(TALA);
