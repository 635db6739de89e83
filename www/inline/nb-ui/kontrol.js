// Duty roster page: the check tab's findings (`NBK.kontrol`), in their fixed order. Pure:
// reads the state, never changes it. Days are compared by their normalised names.
var NBK = (function () {
  'use strict';

  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function liste(l, n, ayrac) { return l.slice(0, n).join(ayrac) + (l.length > n ? ' …' : ''); }

  // Exempt for the balance findings: kıdem without the wish counts as exempt here.
  function kontrol(st) {
    var b = [], T = st.teachers, P = st.places, a = st.settings, D = a.days;
    function hata(m) { b.push({ tur: 'hata', metin: m }); }
    function uyari(m) { b.push({ tur: 'uyari', metin: m }); }

    if (!T.length) hata('Öğretmen listesi boş.');
    if (!P.length) hata('Nöbet yeri girilmemiş.');
    var adsiz = T.filter(function (t) { return !metin(t.ad).trim(); }).length;
    if (adsiz) hata(adsiz + ' öğretmen satırında ad boş.');
    var adlar = new Map();
    T.forEach(function (t) {
      var n = NBC.norm(t.ad);
      if (!n) return;
      if (!adlar.has(n)) adlar.set(n, { ad: metin(t.ad).trim(), n: 0 });
      adlar.get(n).n++;
    });
    adlar.forEach(function (x) {
      if (x.n > 1) hata('Aynı ad birden fazla satırda: “' + x.ad + '” (' + x.n + ' kayıt). Çizelgede karışır; adları ayırın.');
    });
    P.forEach(function (p, i) { if (!metin(p.ad).trim()) hata((i + 1) + '. nöbet yerinin adı boş.'); });
    P.forEach(function (p) {
      if (!metin(p.ad).trim()) return;
      var var_ = D.some(function (_, di) { return NBC.adetGun(p, di) > 0; });
      if (!var_) uyari('“' + metin(p.ad).trim() + '” yerinde kişi sayısı 0; çizelgeye girmez.');
    });
    var yerAd = new Map();
    P.forEach(function (p) {
      var n = NBC.norm(p.ad);
      if (!n) return;
      if (yerAd.has(n)) { if (yerAd.get(n) === 1) uyari('Aynı nöbet yeri adı birden fazla: “' + metin(p.ad).trim() + '”.'); yerAd.set(n, 2); }
      else yerAd.set(n, 1);
    });
    var ornek = T.filter(function (t) { return metin(t.ad).indexOf('(örnek)') >= 0; }).length;
    if (ornek) uyari(ornek + ' öğretmen “(örnek)” verisi; yazdırmadan önce gerçek listeyi yükleyin.');
    var okul = metin(a.okul).trim();
    if (okul && NBC.norm(okul).indexOf('ornek') >= 0) uyari('Okul adı örnek veriden kalmış: “' + okul + '”.');
    if (!okul) uyari('Okul adı boş; evrak başlıklarında görünmez.');
    if (!metin(a.donem).trim()) uyari('Dönem boş (ör. 2026-2027 Güz).');
    if (!metin(a.mudur).trim()) uyari('Okul müdürü adı boş; okul formatındaki imza alanı adsız çıkar.');
    var myYok = D.filter(function (_, di) { return !metin(a.myGun[di]).trim(); });
    if (myYok.length) uyari('Nöbetçi müdür yardımcısı yazılmamış günler: ' + myYok.join(', ') + '.');
    var disGun = [];
    T.forEach(function (t) {
      (t.gelemez || []).concat(t.tercihGun || []).forEach(function (g) {
        if (!D.some(function (x) { return NBC.gunAnahtar(x) === NBC.gunAnahtar(g); })) disGun.push(metin(t.ad).trim() + ': ' + g);
      });
    });
    if (disGun.length) uyari('Nöbet günleri arasında olmayan gün adı yazılmış (yok sayılır): ' + liste(disGun, 6, '; ') + '.');
    var yerN = new Set(P.map(function (p) { return NBC.norm(p.ad); }));
    var tercih = T.filter(function (t) { return metin(t.tercihYer).trim() && !yerN.has(NBC.norm(t.tercihYer)); })
      .map(function (t) { return metin(t.ad).trim() + ' → ' + metin(t.tercihYer).trim(); });
    if (tercih.length) uyari(tercih.length + ' öğretmenin tercih ettiği yer listede yok: ' + liste(tercih, 4, '; ') + '.');

    var S = NBC.slots(st), maxG = NBC.enCokGunluk(st);
    var adli = T.filter(function (t) { return metin(t.ad).trim(); });
    D.forEach(function (g, di) {
      var n = S.filter(function (s) { return s.di === di; }).length;
      if (!n) return;
      var uygun = adli.filter(function (t) { return !NBC.why(t, g, di, NBC.TAM_GUN, st, 2); }).length;
      if (n > uygun * maxG) hata(g + ': ' + n + ' nöbet yeri için yalnızca ' + uygun + ' uygun öğretmen var (günde en çok ' + maxG + ' nöbet).');
      else if (uygun < 1.3 * n) uyari(g + ': ' + n + ' yer, ' + uygun + ' uygun öğretmen; çok dar, dağılım dengesiz olabilir.');
    });
    var hicGun = adli.filter(function (t) {
      if (NBC.muafMi(t) && !NBC.kidemMuaf(t)) return false;
      return !D.some(function (g, di) { return !NBC.why(t, g, di, NBC.TAM_GUN, st, 2); });
    }).map(function (t) { return metin(t.ad).trim(); });
    if (hicGun.length) uyari(hicGun.length + ' öğretmen hiçbir günde nöbete uygun değil (ders günü yok / gelemez): ' + liste(hicGun, 5, ', ') + '.');

    if (!st.plan) uyari('Çizelge henüz oluşturulmadı.');
    else {
      var bos = S.filter(function (s) { return !Object.prototype.hasOwnProperty.call(st.plan, s.id); }).length;
      if (bos) hata(bos + ' nöbet yeri boş.');
      var ihlal = NBC.validate(st);
      if (ihlal.length) hata(ihlal.length + ' kural ihlali: ' + liste(ihlal.map(function (x) { return x.m; }), 4, '; ') + '.');
      var yuk = NBC.loads(st);
      var sayilar = adli.filter(function (t) { return !NBC.muafMi(t); }).map(function (t) { return yuk[t.ad] || 0; });
      if (sayilar.length) {
        var en = Math.min.apply(null, sayilar), ek = Math.max.apply(null, sayilar);
        if (ek - en > 1) uyari('Nöbet dağılımı dengesiz: kişi başı ' + en + '–' + ek + '. Ayarlardan “Çözüm denemesi”ni artırıp yeniden oluşturun.');
        var sifir = sayilar.filter(function (x) { return !x; }).length;
        if (sifir && ek > 0) uyari(sifir + ' uygun öğretmen hiç nöbet tutmuyor (nöbet yeri sayısı öğretmen sayısından az olabilir).');
      }
      var asan = adli.filter(function (t) {
        var m = NBC.sayiAyar(t.maxNobet);
        return m !== null && (yuk[t.ad] || 0) > m;
      }).length;
      if (asan) hata(asan + ' öğretmen kendi en çok nöbet sınırını aşıyor.');
    }
    var say = { hata: 0, uyari: 0, ogretmen: T.length, yer: S.length };
    b.forEach(function (x) { say[x.tur]++; });
    return { bulgular: b, say: say };
  }

  return { kontrol: kontrol };
})();
