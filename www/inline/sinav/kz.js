// Outcome helper of the exam editor (KZ): the curriculum courses, the programme from the profile,
// the topic-question distribution and the use of suggested drafts. Pure: the screen comes later.
var KZ = (function () {
  'use strict';

  function str(v) { return TALA.deger(v); }
  function dizi(a) { return Array.isArray(a) ? a : []; }

  // The general curriculum as it stands when the core loads; vocational courses join later.
  var LISTE = typeof TYMMK !== 'undefined' && TYMMK && Array.isArray(TYMMK.liste) ? TYMMK.liste.slice() : [];
  var DERSLER = MUF.dersler(LISTE);

  function siniflar(ders) {
    return MUF.siniflar(LISTE.filter(function (e) { return MUF.dersAdi(e.d) === ders; }));
  }
  function giris(prog) { return prog && prog.d ? MUF.bul(LISTE, prog.d, prog.s) : null; }

  // Units of the programme: [{a, o: [[code, text]]}].
  function uniteler(prog) {
    var e = giris(prog);
    return dizi(e && e.un).map(function (u) {
      return { a: str(u && u.a), o: dizi(u && u.o).map(function (x) { return [str(dizi(x)[0]), str(dizi(x)[1])]; }) };
    });
  }
  // Term 1: the first half of the units (rounded up); term 2 the rest.
  function donemUniteleri(prog, donem) {
    var u = uniteler(prog), yari = Math.ceil(u.length / 2);
    return /2/.test(str(donem)) ? u.slice(yari) : u.slice(0, yari);
  }

  // Course and grade from the profile: a class teacher gets Türkçe; otherwise the subject without
  // " öğretmeni", equal or as a prefix; the grade only when the course has it.
  function profilden(p) {
    var brans = TALA.kucuk(TALA.al(p, 'brans'));
    var d = '';
    if (brans.indexOf('sınıf öğretmen') >= 0) d = DERSLER.indexOf('Türkçe') >= 0 ? 'Türkçe' : '';
    else if (brans) {
      var b = brans.replace(/\s*öğretmeni\s*$/, '').trim();
      d = DERSLER.filter(function (x) { return TALA.kucuk(x) === b; })[0] ||
        DERSLER.filter(function (x) { return b && TALA.kucuk(x).indexOf(b) === 0; })[0] || '';
    }
    if (!d) return null;
    var m = /\d+/.exec(TALA.al(p, 'sinif'));
    var s = m && siniflar(d).indexOf(m[0]) >= 0 ? m[0] : '';
    return { d: d, s: s };
  }

  function kazMetin(x) { return (x.k ? x.k + ' ' : '') + x.t; }

  // Questions shared over the chosen outcomes in order; blank counts share what is left.
  function dagit(s) {
    var d = dizi(s.dag), Q = dizi(s.sorular).length;
    if (!d.length) return { hata: 'Önce konu-soru dağılımına kazanım ekleyin.' };
    if (!Q) return { hata: 'Sınavda soru yok.' };
    var F = 0, bos = 0;
    d.forEach(function (x) { if (x.n === '' || x.n == null) bos++; else F += Number(x.n) || 0; });
    var R = Q - F;
    if (R < 0) return { hata: 'Girilen soru sayıları toplamı (' + F + ') sınavdaki soru sayısından (' + Q + ') fazla.' };
    if (!bos && R > 0) return { hata: 'Girilen toplam ' + F + ', sınavda ' + Q + ' soru var. Sayıları düzeltin ya da bir kutuyu boş bırakın.' };
    var k = 0;
    var sayilar = d.map(function (x) {
      if (x.n !== '' && x.n != null) return Number(x.n) || 0;
      var c = Math.floor(R / bos) + (k < R % bos ? 1 : 0);
      k++;
      return c;
    });
    var i = 0;
    d.forEach(function (x, j) {
      for (var c = 0; c < sayilar[j] && i < Q; c++, i++) {
        s.sorular[i].kazanim = kazMetin(x);
        s.sorular[i].unite = x.u;
      }
    });
    return { sayilar: sayilar, mesaj: Q + ' soru ' + d.length + ' öğrenme çıktısına dağıtıldı' + (bos === d.length ? ' (eşit dağılım).' : '.') };
  }

  // An outcome joins the list once; the same wording under another unit is another outcome.
  function ekle(s, x) {
    if (s.dag.some(function (y) { return y.k === x.k && y.t === x.t && y.u === x.u; })) return false;
    s.dag.push({ k: str(x.k), t: str(x.t), u: str(x.u), n: '' });
    return true;
  }

  // Indices of the questions a whole-exam suggestion fills: outcome set, no text (or all with force).
  function hedefler(s, hepsi) {
    var l = [];
    s.sorular.forEach(function (q, i) { if (str(q.kazanim).trim() && (hepsi || !str(q.metin).trim())) l.push(i); });
    return l;
  }

  // One suggested draft into its question. Tests: options padded to the count, a correct letter
  // beyond the count cleared, options shuffled with the correct letter following.
  function uygula(s, i, cevap, rnd) {
    var q = s.sorular[i];
    if (!q || !cevap) return;
    q.metin = str(cevap.metin);
    q.ai = 1;
    if (q.tip === 'test') {
      var n = s.secenek;
      var sec = dizi(cevap.sec).slice(0, n).map(str);
      while (sec.length < n) sec.push('');
      var d = SV.HARF.indexOf(str(cevap.dogru));
      var sira = SV.karistir(sec.map(function (_, j) { return j; }), rnd || Math.random);
      q.sec = sira.map(function (j) { return sec[j]; });
      q.dogru = d >= 0 && d < n ? SV.HARF.charAt(sira.indexOf(d)) : '';
    } else {
      q.cevap = str(cevap.cevap);
    }
  }

  var TASLAK = 'Bu soru bir öneri taslağıdır. Resmî sınav sorularında yalnızca Bakanlıkça onaylanmış yapay zekâ araçları kullanılabilir (Ölçme ve Değerlendirme Yön. md.4/1-h, RG 14.11.2026); sorunun doğruluğundan ve uygunluğundan öğretmen sorumludur.';
  var CEVRIMDISI = 'İnternet bağlantısı yok. Soru önerisi için internet gerekir; kazanım seçimi internetsiz çalışır.';

  function hataMetni(e) {
    if (e && e.hizmetten) return e.message;
    if (e && e.durum) return 'Öneri alınamadı (hata ' + e.durum + '). Biraz sonra tekrar deneyin.';
    if (e && e.cevrimdisi) return CEVRIMDISI;
    return e && e.message ? e.message : 'Öneri alınamadı.';
  }

  return {
    DERSLER: DERSLER, siniflar: siniflar, giris: giris, uniteler: uniteler, donemUniteleri: donemUniteleri,
    profilden: profilden, dagit: dagit, ekle: ekle, hedefler: hedefler, uygula: uygula, kazMetin: kazMetin,
    TASLAK: TASLAK, CEVRIMDISI: CEVRIMDISI, hataMetni: hataMetni
  };
})();
