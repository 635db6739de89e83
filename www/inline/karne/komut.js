// Report-card comments (KG): the prompt for an outside text tool, which carries no name and no
// school number, and the reader of its answer, matched back by row number.
var KG = (function (K) {
  'use strict';

  function yazi(v) { return v == null ? '' : String(v); }

  // Class level only: "7-A" → "7", "9. Sınıf B" → "9. Sınıf".
  function duzey(sinif) {
    return K.tek(sinif).replace(/[\s\-/.]*(?<![A-Za-zÇĞİÖŞÜçğıöşâîû])[A-Za-zÇĞİÖŞÜçğıöşü]{1,2}$/u, '').trim();
  }

  function komut(d) {
    var satirlar = [
      'Sen ilkokul ve ortaokulda görev yapan bir sınıf öğretmenisin ve karne için öğrenci görüşleri yazıyorsun.',
      'Üslup: cesaretlendirici, 2–3 cümle; yargılayıcı olmayan, abartılı övgü ve kırıcı ifade içermeyen bir dil kullan. Her görüş en fazla 250 karakter olsun.',
      'Öğrencilerin adı, soyadı ve okul numarası bu metinde verilmemiştir; yanıtında da ad, soyad veya numara yazma.',
      'Her satır bir öğrencidir:'
    ];
    var var_ = false;
    (d.ogrenciler || []).forEach(function (o) {
      var l = K.OLCUTLER.filter(function (c) { return K.duzeyMi(o[c[0]]); }).map(function (c) { return c[1] + ': ' + K.duzeyAdi(o[c[0]]); });
      if (!l.length) return;
      var_ = true;
      satirlar.push('Sıra ' + o.sira + ': ' + l.join('; '));
    });
    if (!var_) satirlar.push('(ölçüt seçilmiş öğrenci yok)');
    var s = duzey(d.sinif);
    if (s) satirlar.push('Sınıf düzeyi (ad yok): ' + s);
    if (K.tek(d.ders)) satirlar.push('Ders: ' + K.tek(d.ders));
    if (K.tek(d.donem)) satirlar.push('Dönem: ' + K.tek(d.donem));
    satirlar.push('Yanıtı yalnızca JSON dizisi olarak ver, başka açıklama ekleme. Örnek:');
    satirlar.push('[{"sira":1,"gorus":"..."},{"sira":2,"gorus":"..."}]');
    return satirlar.join('\n');
  }

  function ilk(o, adlar) {
    for (var i = 0; i < adlar.length; i++) if (Object.prototype.hasOwnProperty.call(o, adlar[i]) && o[adlar[i]] != null) return o[adlar[i]];
    return null;
  }

  function jsonOku(s) {
    var a = s.indexOf('['), b = s.lastIndexOf(']');
    if (a < 0 || b < a) { a = s.indexOf('{'); b = s.lastIndexOf('}'); }
    if (a < 0 || b < a) return null;
    var v;
    try { v = JSON.parse(s.slice(a, b + 1)); } catch (e) { return null; }
    if (v && !Array.isArray(v) && typeof v === 'object') v = Array.isArray(v.gorusler) ? v.gorusler : [v];
    if (!Array.isArray(v)) return null;
    var l = [];
    v.forEach(function (o) {
      if (!o || typeof o !== 'object') return;
      var n = parseInt(yazi(ilk(o, ['sira', 'no', 'siraNo'])), 10);
      var t = ilk(o, ['gorus', 'metin', 'yazi', 'text']);
      t = typeof t === 'string' || typeof t === 'number' ? K.tek(t) : '';
      if (t && n > 0) l.push({ sira: n, gorus: t });
    });
    return l;
  }

  // Answer text → [{sira, gorus}]; throws with the message for the user.
  function yanitOku(metin) {
    var s = yazi(metin).trim();
    if (!s) throw new Error('Yapıştırılacak metin yok.');
    var f = /```[^\n`]*\n?([\s\S]*?)```/.exec(s);
    if (f) s = f[1].trim();
    var l = jsonOku(s);
    if (!l || !l.length) {
      l = [];
      s.split(/\r?\n/).forEach(function (satir) {
        var m = /^\s*(?:[sS][ıiIİ]ra\s*)?(\d{1,3})\s*[-.:)]\s*(\S.*)$/u.exec(satir);
        if (m) l.push({ sira: +m[1], gorus: K.tek(m[2]) });
      });
    }
    if (!l.length) throw new Error('Yanıt ayrıştırılamadı. JSON dizi veya “Sıra 1: …” satırları yapıştırın.');
    return l;
  }

  // Answers go to the students of the same row number, with the name added here.
  function yanitUygula(ogrenciler, l) {
    var n = 0;
    l.forEach(function (y) {
      var o = ogrenciler.filter(function (x) { return x.sira === y.sira; })[0];
      if (!o) return;
      o.gorus = K.adli(y.gorus, o.ad);
      n++;
    });
    return n;
  }

  K.duzey = duzey;
  K.komut = komut;
  K.yanitOku = yanitOku;
  K.yanitUygula = yanitUygula;
  return K;
})(typeof KG !== 'undefined' && KG ? KG : {});
