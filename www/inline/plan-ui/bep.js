// BEP / ZEP plan wizard (ev_bep and bep_zep share tala_f_ev_bep): student and programme, goals
// from an editable pool, methods and four signatures. The teacher's pool: tala_bep_havuz.
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var HAVUZ = 'tala_bep_havuz';
  // When no pool is at hand at all.
  var YEDEK = {
    BEP: ['Yönergeyi dinleyip yerine getirebilme', 'Kısa bir metni okuyabilme', 'Basit toplama işlemi yapabilme',
      'Oyunda sırasını bekleyebilme', 'Verilen çalışmayı tamamlayabilme'],
    ZEP: ['Bir konuyu derinlemesine araştırabilme', 'Özgün bir ürün tasarlayabilme', 'Bulgularını sunabilme', 'Bir soruna farklı çözümler önerebilme']
  };
  var BASLIK = { BEP: 'Bireyselleştirilmiş Eğitim Programı (BEP)', ZEP: 'Zenginleştirilmiş Eğitim Programı (ZEP)' };

  // Values may come from storage or other modules: objects and NaN read as empty.
  function str(s) { return TALA.deger(s); }
  function nokta(v) { return str(v).trim() || TALA.NOKTA; }
  function tur(F) { return str(F.tur) === 'ZEP' ? 'ZEP' : 'BEP'; }
  function temizSatirlar(l) {
    return (Array.isArray(l) ? l : []).filter(function (x) { return typeof x === 'string'; }).map(function (x) { return x.trim(); }).filter(Boolean);
  }

  function kullanici() { return durumOku(HAVUZ, 'obje') || {}; }
  // The teacher's pool of the type, else the built-in one, else the short fallback.
  function havuz(t) {
    var k = temizSatirlar(kullanici()[t]);
    if (k.length) return k;
    var hazir = typeof TALA_BEP_HAVUZ !== 'undefined' && TALA_BEP_HAVUZ ? temizSatirlar(TALA_BEP_HAVUZ[t]) : [];
    return hazir.length ? hazir : YEDEK[t].slice();
  }
  function coz(satir) {
    var m = /^\[([^\]]*)\]\s*(.*)$/.exec(str(satir).trim());
    if (m && m[2].trim()) return { alan: m[1].trim() || 'Diğer', hedef: m[2].trim(), satir: satir };
    return { alan: 'Diğer', hedef: str(satir).trim(), satir: satir };
  }
  function hedefEkle(F, k, hedef) {
    var l = TALA.lines(F[k]);
    if (l.indexOf(hedef) >= 0) return false;
    F[k] = l.concat([hedef]).join('\n');
    return true;
  }

  function hedeflerAdimi(form, F, upd) {
    function yeniden() { while (form.firstChild) form.removeChild(form.firstChild); hedeflerAdimi(form, F, upd); }
    var t = tur(F);
    form.appendChild(ui.alan(F, 'uzun', 'Uzun dönemli amaçlar (her satıra bir)', upd, { type: 'area' }));
    form.appendChild(ui.alan(F, 'kisa', 'Kısa dönemli amaçlar (her satıra bir)', upd, { type: 'area' }));

    var liste = h('div', { id: 'bepListe' });
    var alanSec = h('select', { id: 'bepAlan', 'aria-label': 'Alan' });
    var ara = h('input', { type: 'search', id: 'bepAra', value: str(F._ara), placeholder: 'Hedeflerde ara', 'aria-label': 'Hedeflerde ara' });
    function listele() {
      var hs = havuz(t).map(coz), sira = [], say = {};
      hs.forEach(function (x) { if (!say[x.alan]) { say[x.alan] = 0; sira.push(x.alan); } say[x.alan]++; });
      while (alanSec.firstChild) alanSec.removeChild(alanSec.firstChild);
      alanSec.appendChild(h('option', { value: '' }, 'Tüm alanlar (' + hs.length + ' hedef)'));
      sira.forEach(function (a) { alanSec.appendChild(h('option', { value: a }, a + ' (' + say[a] + ')')); });
      alanSec.value = sira.indexOf(str(F._alan)) >= 0 ? str(F._alan) : '';
      var q = TALA.kucuk(str(F._ara).trim());
      var uyan = hs.filter(function (x) {
        return (!alanSec.value || x.alan === alanSec.value) && (!q || TALA.kucuk(x.satir).indexOf(q) >= 0);
      });
      while (liste.firstChild) liste.removeChild(liste.firstChild);
      if (!uyan.length) { liste.appendChild(h('p', { class: 'bos', text: 'Bu seçimde hedef yok.' })); return; }
      uyan.forEach(function (x) {
        liste.appendChild(h('div', { class: 'pl-hedef' }, [
          h('span', {}, [x.hedef, alanSec.value ? null : h('small', { text: ' — ' + x.alan })]),
          h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { ekle('uzun', x.hedef); } } }, '+ Uzun'),
          h('button', { type: 'button', class: 'sec kucuk', on: { click: function () { ekle('kisa', x.hedef); } } }, '+ Kısa')
        ]));
      });
    }
    function ekle(k, hedef) {
      if (!hedefEkle(F, k, hedef)) { msg('Bu hedef listede zaten var.'); return; }
      upd();
      yeniden();
    }
    alanSec.addEventListener('change', function () { F._alan = alanSec.value; upd(); listele(); });
    ara.addEventListener('input', function () { F._ara = ara.value; upd(); listele(); });

    var duzen = h('textarea', { id: 'bepHavuz', rows: 8 });
    duzen.value = havuz(t).join('\n');
    duzen.addEventListener('input', function () {
      var st = kullanici();
      st[t] = TALA.lines(duzen.value);
      durumYaz(HAVUZ, st);
      listele();
    });
    var geri = h('button', {
      type: 'button', class: 'sec', id: 'bepHazir', on: {
        click: function () {
          var st = kullanici();
          delete st[t];
          durumYaz(HAVUZ, st);
          duzen.value = havuz(t).join('\n');
          listele();
          msg('Hazır ' + t + ' havuzu yüklendi.');
        }
      }
    }, 'Hazır havuza dön');

    form.appendChild(h('div', { class: 'alan genis' }, [
      (t === 'ZEP' ? 'ZEP' : 'BEP') + ' hedef havuzu (hazır hedefler örnektir; programınıza göre düzenleyiniz)',
      h('div', { class: 'pl-satir' }, [alanSec, ara]),
      liste
    ]));
    form.appendChild(h('label', { class: 'alan genis' }, ['Havuzu düzenle (her satıra bir hedef; "[Alan] hedef" biçimi; cihazda saklanır)', duzen]));
    form.appendChild(h('div', { class: 'alan genis' }, geri));
    listele();
  }

  function liste(baslik, metin) {
    var l = TALA.lines(metin);
    return l.length ? [{ t: 'h2', x: baslik }, { t: 'ul', items: l }] : ui.bolum(baslik, '');
  }

  function bep(id) {
    return {
      id: id, yeni: id === 'bep_zep', anahtar: 'ev_bep', tarihAlani: true, kat: 'BEP', baslik: 'BEP / ZEP Planı', kaynak: 'Özel Eğitim Hizmetleri Yönetmeliği; BEP geliştirme birimi',
      defaults: function () {
        return { tur: 'BEP', ogr: '', sinif: '', ders: '', program: '', tarih: '', yil: '2026-2027', kurum: '', performans: '', uzun: '', kisa: '',
          yontem: '', arac: '', degerlendirme: '', ogretmen: '', rehber: '', birim: '', veli: '', _alan: '', _ara: '' };
      },
      // Values the earlier form kept under the same key.
      yukle: function (F) { if (!str(F.ogr).trim() && typeof F.ogrenci === 'string') F.ogr = F.ogrenci; },
      steps: [
        { ad: 'Öğrenci ve program', render: function (form, F, upd) {
          [['tur', 'Program türü', { type: 'select', opts: ['BEP', 'ZEP'] }], ['ogr', 'Öğrenci (baş harfler önerilir)'], ['sinif', 'Sınıf'],
            ['ders', 'Ders / alan'], ['program', 'İzlenen eğitim programı'], ['tarih', 'Tarih', { type: 'date' }], ['yil', 'Eğitim-öğretim yılı'],
            ['kurum', 'Kurum adı (boşsa profildeki okul)'], ['performans', 'Mevcut performans düzeyi', { type: 'area' }]
          ].forEach(function (a) { form.appendChild(ui.alan(F, a[0], a[1], upd, a[2])); });
        } },
        { ad: 'Hedefler', render: hedeflerAdimi },
        { ad: 'Yöntem ve imza', render: function (form, F, upd) {
          [['yontem', 'Yöntem ve teknikler', { type: 'area', rows: 3 }], ['arac', 'Araç-gereç ve uyarlamalar', { type: 'area', rows: 3 }],
            ['degerlendirme', 'Değerlendirme ve izleme', { type: 'area', rows: 3 }], ['ogretmen', 'Öğretmen'], ['rehber', 'Rehber öğretmen'],
            ['birim', 'BEP geliştirme birimi başkanı'], ['veli', 'Veli']
          ].forEach(function (a) { form.appendChild(ui.alan(F, a[0], a[1], upd, a[2])); });
        } }
      ],
      build: function (p, F) {
        var t = tur(F);
        var b = ui.ust(p, F, BASLIK[t]);
        b.push({ t: 'note', x: 'Öğrencinin adı yerine baş harflerinin yazılması önerilir. Bu belge, BEP geliştirme biriminin resmî planını destekleyen bir taslaktır.' });
        b.push({ t: 'kv', rows: [['Program türü', t], ['Öğrenci', nokta(F.ogr)], ['Sınıf', nokta(F.sinif)], ['Ders / alan', nokta(F.ders)],
          ['Eğitim programı', nokta(F.program)], ['Tarih', TALA.trDate(str(F.tarih))]] });
        b = b.concat(ui.bolum('MEVCUT PERFORMANS DÜZEYİ', F.performans), liste('UZUN DÖNEMLİ AMAÇLAR', F.uzun), liste('KISA DÖNEMLİ AMAÇLAR', F.kisa));
        var ya = [];
        if (str(F.yontem).trim()) ya.push('Yöntem ve teknikler: ' + str(F.yontem).trim());
        if (str(F.arac).trim()) ya.push('Araç-gereç ve uyarlamalar: ' + str(F.arac).trim());
        b = b.concat(ui.bolum('YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR', ya.join('\n')), ui.bolum('DEĞERLENDİRME VE İZLEME', F.degerlendirme));
        b.push(ui.kapanis());
        b.push(TALA.imza([nokta(F.ogretmen) + '\nÖğretmen', nokta(F.rehber) + '\nRehber öğretmen', nokta(F.birim) + '\nBEP geliştirme birimi başkanı', nokta(F.veli) + '\nVeli']));
        return b;
      }
    };
  }

  ui.sihirbazlar = (ui.sihirbazlar || []).concat([bep('ev_bep'), bep('bep_zep')]);
  ui.bepHavuz = havuz;
  ui.bepCoz = coz;
  ui.bepHedefEkle = hedefEkle;
})(window.TALAX);
