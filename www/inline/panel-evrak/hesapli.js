// Builders of the panel templates whose content is computed from the values: cost estimate,
// stock count, income and expense, waste amounts, workplace attendance, discipline decision,
// canteen check, minutes of a board, job description, monthly summary. Pure; they are called
// as build(p, f, t, d) with the template record and its data.
var MT = (function (M) {
  'use strict';

  var T = TALA;
  var NOKTA = '……';
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function hucre(l) { return String(l).split(' - ').map(function (x) { return x.trim(); }); }
  function satirlar(f, k) { return T.lines(f && f[k]).map(hucre); }
  function kapat(t, p, f, kodlar) {
    var b = [];
    kodlar.forEach(function (k) { b = b.concat(M.kapanis(k, t, p, f)); });
    return b;
  }
  function doldur(rows, n, w) { while (rows.length < n) rows.push(new Array(w).fill('')); return rows; }

  var H = M.H = M.H || {};

  // Lowest positive offer times the quantity per row; the sum is the estimate.
  H.yaklasik = function (p, f, t, d) {
    var toplam = 0;
    var rows = satirlar(f, 'liste').map(function (c, i) {
      var miktar = M.tutarOku(c[1]);
      var teklifler = [c[2], c[3], c[4]].map(M.tutarOku).filter(function (x) { return x > 0; });
      var en = teklifler.length ? Math.min.apply(null, teklifler) : 0;
      var tutar = en * miktar;
      toplam += tutar;
      return [String(i + 1), c[0] || '', c[1] || '', c[2] || '', c[3] || '', c[4] || '', en ? M.tutarYaz(en) : '', tutar ? M.tutarYaz(tutar) : ''];
    });
    var b = M.bas(t, d, p, f);
    b.push(T.tablo(['S.No', 'Malzeme/hizmet', 'Miktar', '1. teklif', '2. teklif', '3. teklif', 'En düşük birim fiyat', 'Tutar (₺)'], 0, doldur(rows, 6, 8)));
    b.push(T.bilgi([['Yaklaşık maliyet (KDV hariç)', M.tutarYaz(toplam) + ' ₺']]));
    return b.concat(kapat(t, p, f, ['imza:uyeler', 'uygun']));
  };

  // Difference = counted − recorded per row.
  H.sayim = function (p, f, t, d) {
    var rows = satirlar(f, 'liste').map(function (c, i) {
      var kayitli = M.tutarOku(c[1]), sayilan = M.tutarOku(c[2]);
      var fark = (c[1] || c[2]) ? String(Math.round((sayilan - kayitli) * 1000) / 1000) : '';
      return [String(i + 1), c[0] || '', c[1] || '', c[2] || '', fark];
    });
    var b = M.bas(t, d, p, f);
    b.push({ t: 'p', x: 'Taşınırların sayımı kurulumuzca yapılmış, kayıtlı ve sayılan miktarlar aşağıda gösterilmiştir.' });
    b.push(T.tablo(['S.No', 'Taşınırın cinsi', 'Kayıtlı miktar', 'Sayılan miktar', 'Fark'], 0, doldur(rows, 10, 5)));
    return b.concat(kapat(t, p, f, ['imza:uyeler', 'uygun']));
  };

  // Income and expense lines "açıklama - tutar" in Turkish notation; totals and the balance.
  H.oabGelir = function (p, f, t, d) {
    function tablo(k) {
      var top = 0;
      var rows = satirlar(f, k).map(function (c, i) {
        var ad = c.length > 1 ? c.slice(0, -1).join(' - ') : c[0];
        var n = c.length > 1 ? M.tutarOku(c[c.length - 1]) : 0;
        top += n;
        return [String(i + 1), ad, M.tutarYaz(n)];
      });
      return { rows: doldur(rows, 3, 3), top: top };
    }
    var g = tablo('gelir'), c = tablo('gider');
    var b = M.bas(t, d, p, f);
    b.push({ t: 'h2', x: 'GELİRLER' }, T.tablo(['S.No', 'Açıklama', 'Tutar (₺)'], 0, g.rows));
    b.push({ t: 'h2', x: 'GİDERLER' }, T.tablo(['S.No', 'Açıklama', 'Tutar (₺)'], 0, c.rows));
    b.push(T.bilgi([['Toplam gelir', M.tutarYaz(g.top) + ' ₺'], ['Toplam gider', M.tutarYaz(c.top) + ' ₺'], ['Fark (gelir − gider)', M.tutarYaz(g.top - c.top) + ' ₺']]));
    return b.concat(kapat(t, p, f, ['mudur']));
  };

  H.saKayit = function (p, f, t, d) {
    var top = 0;
    var rows = satirlar(f, 'liste').map(function (c, i) {
      var n = M.tutarOku(c[1]);
      top += n;
      return [String(i + 1), c[0] || '', c[1] || ''];
    });
    var b = M.bas(t, d, p, f);
    b.push(T.tablo(['S.No', 'Atık türü', 'Miktar (kg)'], 0, doldur(rows, 8, 3)));
    b.push(T.bilgi([['Toplam (kg)', top.toFixed(2).replace('.', ',')]]));
    return b.concat(kapat(t, p, f, ['my']));
  };

  // Days 1–16 and 17–31 in two tables, one row per student.
  H.stajDevam = function (p, f, t, d) {
    var ogr = M.ilkSutun(f, 'liste');
    function tablo(bas, son) {
      var head = ['Öğrenci'];
      for (var g = bas; g <= son; g++) head.push(String(g));
      var rows = ogr.map(function (o) { return [o].concat(new Array(son - bas + 1).fill('')); });
      return T.tablo(head, 8, rows);
    }
    var b = M.bas(t, d, p, f);
    b.push({ t: 'h2', x: '1–16' }, tablo(1, 16), { t: 'h2', x: '17–31' }, tablo(17, 31));
    b.push({ t: 'note', x: 'Devam edilen günler "+", devamsızlık "D", izinli günler "İ" ile işaretlenir.' });
    return b.concat(kapat(t, p, f, ['my']));
  };

  // The approving authority follows the penalty.
  function makam(ceza) {
    var c = T.kucuk(ceza);
    if (c.indexOf('okul değiştirme') >= 0) return 'İlçe öğrenci disiplin kurulu';
    if (c.indexOf('örgün eğitim dışına') >= 0) return 'İl öğrenci disiplin kurulu';
    return 'Okul müdürü';
  }
  H.makam = makam;
  H.dkKarar = function (p, f, t, d) {
    var ceza = T.al(f, 'ceza');
    var gun = T.al(f, 'gun');
    var rows = [['Davranış', T.al(f, 'olay') || NOKTA], ['Verilen ceza', ceza || NOKTA]];
    if (T.kucuk(ceza).indexOf('uzaklaştırma') >= 0) rows.push(['Uzaklaştırma süresi', (gun || NOKTA) + ' gün']);
    rows.push(['Onaylayacak makam', makam(ceza)]);
    var b = M.bas(t, d, p, f);
    b.push({ t: 'p', x: 'Kurul, öğrencinin yazılı ve sözlü savunmasını, tanık ifadelerini ve dosyadaki belgeleri inceleyerek aşağıdaki kararı oy birliği/oy çokluğu ile almıştır.' });
    b.push(T.bilgi(rows));
    b.push({ t: 'p', x: 'Gerekçe: ' + (T.al(f, 'gerekce') || NOKTA) });
    b = b.concat(kapat(t, p, f, ['imza:uyeler']));
    if (makam(ceza) === 'Okul müdürü') b = b.concat(kapat(t, p, f, ['uygun']));
    return b;
  };

  // The checklist of the canteen and dining hall, ticked items "Uygun".
  H.kantinDen = function (p, f, t, d) {
    var liste = (typeof MD !== 'undefined' && MD && MD.CHECK && dizi(MD.CHECK['Hijyen (kantin/yemekhane)'])) || [];
    var uygun = T.lines(f.uygun).map(T.kucuk);
    var rows = liste.map(function (x, i) {
      x = T.deger(x);
      return [String(i + 1), x, uygun.indexOf(T.kucuk(x).trim()) >= 0 ? 'Uygun' : ''];
    });
    var b = M.bas(t, d, p, f);
    b.push(T.tablo(['S.No', 'Kontrol maddesi', 'Durum'], 5, rows));
    b.push({ t: 'p', x: 'Açıklama: ' + (T.al(f, 'aciklama') || NOKTA) });
    return b.concat(kapat(t, p, f, ['imza:uyeler', 'uygun']));
  };

  // Minutes of a board: agenda, decisions, attending members.
  H.tutanak = function (p, f, t, d) {
    var b = M.bas(t, d, p, f);
    b = b.concat(T.gundemBlok(T.lines(f.gundem)));
    var k = T.lines(f.kararlar);
    b.push({ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ol', items: k.length ? k : [T.CIZGI] });
    return b.concat(kapat(t, p, f, ['imza:uyeler', 'uygun']));
  };

  H.gorevTanim = function (p, f, t, d) {
    var b = M.bas(t, d, p, f);
    var a = T.lines(f.alanlar), g = T.lines(f.gorevler);
    b.push({ t: 'h2', x: 'GÖREV ALANLARI' }, { t: 'ul', items: a.length ? a : [T.CIZGI] });
    b.push({ t: 'h2', x: 'GÖREVLERİ' }, { t: 'ol', items: g.length ? g : [T.CIZGI] });
    b.push({ t: 'p', x: 'Yukarıda belirtilen görevler, mevzuat ve okul müdürünün vereceği diğer görevlerle birlikte yürütülür.' });
    b.push({ t: 'sign', names: [(T.al(f, 'kisi') || T.CIZGI) + '\n' + (T.al(f, 'unvan') || 'Müdür Yardımcısı')] });
    return b.concat(kapat(t, p, f, ['olur']));
  };

  // The monthly summary: the automatic counts (filled by the panel as "oto" lines) and four lists.
  H.idareAylik = function (p, f, t, d) {
    var b = M.bas(t, d, p, f);
    var ay = T.al(f, 'ay') || NOKTA;
    b.push(T.bilgi([['Ay', ay], ['Eğitim-öğretim yılı', T.al(p, 'egitimYili') || T.egitimYili()], ['Hazırlayan', (T.al(p, 'my') || T.CIZGI) + ' (Müdür Yardımcısı)']]));
    var oto = T.lines(f.oto);
    b.push({ t: 'h2', x: 'PANEL KAYITLARINA GÖRE' }, { t: 'ul', items: oto.length ? oto : ['Bu ay için panelde tarihli kayıt bulunmuyor.'] });
    [['egitim', 'EĞİTİM-ÖĞRETİM ÇALIŞMALARI'], ['diger', 'DİĞER FAALİYETLER'], ['sorun', 'SORUNLAR'], ['plan', 'GELECEK AY PLANI']].forEach(function (x) {
      var l = T.lines(f[x[0]]);
      b.push({ t: 'h2', x: x[1] }, { t: 'ol', items: l.length ? l : [T.CIZGI] });
    });
    return b.concat(kapat(t, p, f, ['my', 'uygun']));
  };

  return M;
})(typeof MT !== 'undefined' ? MT : {});
