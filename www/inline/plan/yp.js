// Annual plan core (YP): the school year's weeks from the working calendar, the spread of the units
// over the teaching weeks, a plan drafted from a curriculum entry, and the landscape document.
// Pure: reads the yearly data (MEB, MEBDEF) and the curriculum only when a function runs.
var YP = (function () {
  'use strict';

  var GUN = 864e5;
  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;
  var VARSAYILAN = {
    ders: '', sinif: '', saat: 2,
    yontem: 'Anlatım, soru-cevap, tartışma, örnek olay, problem çözme',
    arac: 'Ders kitabı, akıllı tahta, EBA/MEBİ içerikleri',
    degerlendirme: 'Gözlem, soru-cevap, çalışma kâğıdı'
  };
  // A broken calendar never yields more rows than a school year can hold.
  var EN_COK_HAFTA = 60;

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }
  function dizi(a) { return Array.isArray(a) ? a : []; }
  function satirlar(s) {
    var v = Array.isArray(s) ? s.map(str).join('\n') : str(s);
    return v.split(/\r\n?|\n/).map(function (x) { return x.trim(); }).filter(Boolean);
  }

  function gunSayi(iso) {
    var m = ISO.exec(str(iso));
    if (!m) return null;
    var d = new Date(0);
    d.setUTCFullYear(+m[1], +m[2] - 1, +m[3]);
    if (d.getUTCFullYear() !== +m[1] || d.getUTCMonth() !== +m[2] - 1 || d.getUTCDate() !== +m[3]) return null;
    return d.getTime();
  }
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function isoYaz(t) {
    var d = new Date(t), y = String(d.getUTCFullYear());
    while (y.length < 4) y = '0' + y;
    return y + '-' + iki(d.getUTCMonth() + 1) + '-' + iki(d.getUTCDate());
  }
  function gunAy(t) { var d = new Date(t); return iki(d.getUTCDate()) + '.' + iki(d.getUTCMonth() + 1); }

  function yeni() {
    var p = {};
    Object.keys(VARSAYILAN).forEach(function (k) { p[k] = VARSAYILAN[k]; });
    p.uniteler = [];
    return p;
  }

  // The active yearly data: MEB (embedded or newer stored copy), else the embedded record.
  function meb() {
    if (typeof MEB !== 'undefined' && MEB && typeof MEB === 'object' && MEB.takvim) return MEB;
    if (typeof MEBDEF !== 'undefined' && MEBDEF && typeof MEBDEF === 'object') return MEBDEF;
    return {};
  }
  function takvim() { var t = meb().takvim; return t && typeof t === 'object' ? t : {}; }

  // Dated labels [yyyy-mm-dd, label] of a calendar list, as day numbers.
  function tarihli(list) {
    var out = [];
    dizi(list).forEach(function (x) {
      var t = Array.isArray(x) ? gunSayi(x[0]) : null;
      if (t != null && str(x[1]).trim()) out.push([t, str(x[1]).trim()]);
    });
    return out;
  }

  // Weeks of the school year on UTC days: holiday weeks carry their label and no number.
  function haftalar(tk) {
    tk = tk && typeof tk === 'object' ? tk : takvim();
    var bas = gunSayi(tk.bas), son = gunSayi(tk.son);
    if (bas == null || son == null || son < bas) return [];
    bas -= ((new Date(bas).getUTCDay() + 6) % 7) * GUN;
    var tatil = {};
    tarihli(tk.tatilHafta).forEach(function (x) { if (!tatil[x[0]]) tatil[x[0]] = x[1]; });
    var gunler = tarihli(tk.gun), bgh = tarihli(tk.bgh);
    var yariyil = gunSayi(tk.yariyil_bas);
    var out = [], no = 0;
    for (var t = bas; t <= son && out.length < EN_COK_HAFTA; t += 7 * GUN) {
      var icinde = function (x) { return x[0] >= t && x[0] < t + 7 * GUN; };
      var w = {
        bas: isoYaz(t),
        ay: AYLAR[new Date(t).getUTCMonth()],
        aralik: gunAy(t) + ' - ' + gunAy(t + 4 * GUN),
        tatil: tatil[t] || '',
        notlar: gunler.filter(icinde).map(function (x) { return x[1]; }),
        bgh: bgh.filter(icinde).map(function (x) { return x[1]; })
      };
      if (!w.tatil) {
        w.no = ++no;
        w.donem = yariyil != null && t >= yariyil ? 2 : 1;
      }
      out.push(w);
    }
    return out;
  }

  // Weeks of a unit as typed: whole numbers 0…37, anything else 0.
  function haftaSayi(v) {
    var n = Math.floor(Number(v));
    return isFinite(n) && n > 0 ? Math.min(n, 37) : 0;
  }

  function uniteler(S) {
    return dizi(S && S.uniteler).filter(function (u) { return u && typeof u === 'object' && !Array.isArray(u); });
  }

  // Units over the teaching weeks in order; each unit's outcome lines split across its weeks.
  function dagit(S, tk) {
    var hs = haftalar(tk);
    var ders = hs.filter(function (w) { return w.no; });
    var i = 0, planlanan = 0;
    uniteler(S).forEach(function (u) {
      var n = haftaSayi(u.hafta);
      planlanan += n;
      var konu = satirlar(u.konular), kaz = satirlar(u.kazanim), L = kaz.length;
      for (var j = 0; j < n && i < ders.length; j++, i++) {
        var w = ders[i];
        w.unite = str(u.ad).trim();
        w.konu = konu.length ? konu[Math.min(j, konu.length - 1)] : '';
        if (L > 1 && n > 1) {
          var a0 = Math.floor(j * L / n), a1 = Math.max(a0 + 1, Math.floor((j + 1) * L / n));
          w.kazanim = kaz.slice(a0, a1).join('\n');
        } else {
          w.kazanim = kaz.join('\n');
        }
      }
    });
    return { haftalar: hs, dersHafta: ders.length, planlanan: planlanan };
  }

  function ogretimHaftasi(tk) { return haftalar(tk).filter(function (w) { return w.no; }).length; }

  // A plan drafted from one curriculum entry: weeks in proportion to the official unit hours (or
  // the outcome counts), corrected one week at a time until they add up to the teaching weeks.
  // Nothing when the entry has no outcomes or the calendar no teaching week.
  function programdan(e, haftalikSaat, tk) {
    var T = ogretimHaftasi(tk);
    var un = dizi(e && e.un).filter(function (u) { return u && dizi(u.o).length; });
    if (!un.length || !T) return null;
    var saatli = un.every(function (u) { return Number(u.h) > 0 && isFinite(Number(u.h)); });
    var agirlik = un.map(function (u) { return saatli ? Number(u.h) : dizi(u.o).length; });
    var toplam = agirlik.reduce(function (a, b) { return a + b; }, 0);
    var hafta = agirlik.map(function (a) { return Math.max(1, Math.round(a * T / toplam)); });
    var topla = function () { return hafta.reduce(function (a, b) { return a + b; }, 0); };
    for (var adim = 0, s = topla(); s !== T && adim < 10000; adim++, s = topla()) {
      var enb = 0;
      for (var k = 1; k < hafta.length; k++) if (hafta[k] > hafta[enb]) enb = k;
      if (s < T) hafta[enb]++;
      else if (hafta[enb] > 1) hafta[enb]--;
      else break;
    }
    var saat, kaynak;
    if (saatli) { saat = Math.max(1, Math.round(toplam / T)); kaynak = 'program'; }
    else if (Number(haftalikSaat) > 0) { saat = Number(haftalikSaat); kaynak = 'form'; }
    else { saat = 2; kaynak = 'varsayilan'; }
    return {
      saat: saat,
      saatKaynak: kaynak,
      uniteler: un.map(function (u, i) {
        return {
          ad: str(u.a).trim(),
          hafta: hafta[i],
          konular: satirlar(u.k).join('\n'),
          kazanim: dizi(u.o).map(function (o) {
            o = dizi(o);
            return (str(o[0]).trim() + ' ' + str(o[1]).trim()).trim();
          }).filter(Boolean).join('\n')
        };
      })
    };
  }

  // "5" → "5. SINIF"; a label with "sınıf" or without digits stays as it is.
  function sinifBasligi(sinif) {
    var s = str(sinif).trim();
    if (!s) return TALA.NOKTA;
    return /^\d+$/.test(s) ? s + '. SINIF' : TALA.U(s);
  }

  function build(P, S) {
    P = P || {};
    S = S && typeof S === 'object' ? S : yeni();
    var d = dagit(S);
    var m = meb(), tk = takvim();
    var yil = str(tk.yil || m.yil).trim() || TALA.egitimYili();
    var ders = str(S.ders).trim(), saat = str(S.saat).trim();
    var ogretim = d.haftalar.filter(function (w) { return w.no; });
    var n1 = ogretim.filter(function (w) { return w.donem === 1; }).length;
    var b = [{ t: 'landscape' }].concat(TALA.resmiUst(P));
    b.push({ t: 'h1', x: yil + ' EĞİTİM-ÖĞRETİM YILI ' + sinifBasligi(S.sinif) + ' ' + (ders ? TALA.U(ders) : TALA.NOKTA) + ' DERSİ ÜNİTELENDİRİLMİŞ YILLIK PLANI' });
    b.push({ t: 'kv', rows: [
      ['Ders', ders || TALA.NOKTA], ['Sınıf', str(S.sinif).trim() || TALA.NOKTA], ['Haftalık Ders Saati', saat || TALA.NOKTA],
      ['Öğretim Haftası', d.dersHafta + ' hafta (1. dönem ' + n1 + ', 2. dönem ' + (d.dersHafta - n1) + ')']
    ] });
    var her = [str(S.yontem), str(S.arac), str(S.degerlendirme)];
    b.push({
      t: 'table', small: true,
      head: ['Ay', 'Hafta', 'Saat', 'Ünite / Tema', 'Konu', 'Öğrenme Çıktıları / Kazanımlar', 'Yöntem ve Teknikler', 'Araç-Gereç',
        'Ölçme ve Değerlendirme', 'Belirli Gün ve Haftalar / Notlar'],
      rows: d.haftalar.map(function (w) {
        if (!w.no) return [w.ay, w.aralik, '—', TALA.U(w.tatil), '', '', '', '', '', w.bgh.join('; ')];
        return [w.ay, w.no + '. Hafta\n' + w.aralik, saat, w.unite || '', w.konu || '', w.kazanim || '']
          .concat(her, [w.notlar.concat(w.bgh).join('; ')]);
      })
    });
    if (d.planlanan !== d.dersHafta) {
      b.push({ t: 'note', x: 'Not: Ünitelere ' + d.planlanan + ' hafta ayrıldı, öğretim haftası ' + d.dersHafta + '. Hafta sayılarını kontrol ediniz.' });
    }
    var prog = typeof TYMMK !== 'undefined' && TYMMK && TYMMK.program ? str(TYMMK.program) + ' ' : '';
    b.push({ t: 'note', x: 'Haftalar MEB çalışma takviminden, öğrenme çıktıları ' + prog + 'öğretim programlarından alınmıştır; belirli gün ve haftalar takvime göre eklenmiştir. Çalışma takvimi veri sürümü: ' + (m.versiyon == null ? TALA.NOKTA : str(m.versiyon)) });
    var unvan = TALA.ogrUnvan(ders);
    b.push(TALA.imza(TALA.uyeler(P, {}).map(function (ad) { return ad + '\n' + unvan; })));
    b.push({ t: 'onay', x: 'UYGUNDUR', tarih: '…/09/' + yil.slice(0, 4), ad: str(P.mudur).trim() || TALA.CIZGI, unvan: 'Okul Müdürü' });
    return b;
  }

  return {
    yeni: yeni, haftalar: haftalar, dagit: dagit, programdan: programdan, build: build,
    ogretimHaftasi: ogretimHaftasi, haftaSayi: haftaSayi, sinifBasligi: sinifBasligi, AYLAR: AYLAR,
    gunSayi: gunSayi, isoYaz: isoYaz
  };
})();
