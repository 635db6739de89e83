// The "Proje Görevlendirme" section: which teacher does what in which school project per school
// year, with key figures, charts, a per-teacher view, the teacher list, the year-end report, the
// CSV and its own backup. State in D.pg (PG core); teachers from the central teacher list.

var PG_YAZI = 'http://www.w3.org/2000/svg';
// The state last made sound; a restored panel record brings a new one, repaired again.
var pgOnarilan = null;
var pgMesajSaat = null;
var pgAraSaat = null;

function pgDurum() {
  if (!D.pg || D.pg !== pgOnarilan) { D.pg = PG.duzelt(D.pg, PH.egitimYili()); pgOnarilan = D.pg; }
  return D.pg;
}
function pgAdlar() { return D.ogretmen.filter(Boolean).map(function (t) { return String(t.ad == null ? '' : t.ad).trim(); }).filter(Boolean); }
function pgOgretmenler(pg) { return PG.ogretmenler(pgAdlar(), pg, pg.yil); }

// The section's own message line, gone after 6 seconds.
function pgMsg(metin, hata) {
  var m = document.querySelector('#work .pg-mesaj');
  if (!m) { msg(metin, hata); return; }
  m.textContent = metin;
  m.className = 'pg-mesaj' + (hata ? ' err' : ' tamam');
  m.setAttribute('role', hata ? 'alert' : 'status');
  clearTimeout(pgMesajSaat);
  pgMesajSaat = setTimeout(function () { m.textContent = ''; m.className = 'pg-mesaj'; }, 6000);
}

// Saves, redraws the section, then shows the message.
function pgDegisti(metin, hata) {
  var ok = kaydet();
  if (cur === 'pgorev') go('pgorev');
  if (ok && metin) pgMsg(metin, hata);
  return ok;
}

function pgStil() {
  if (document.getElementById('pg-stil')) return;
  document.head.appendChild(h('style', { id: 'pg-stil', text: [
    '.pg-bolum .pg-kartlar{display:grid;grid-template-columns:repeat(auto-fill,minmax(150px,1fr));gap:8px;margin:8px 0}',
    '.pg-kart{border:1px solid #ddd;border-radius:10px;padding:8px;background:#fff}.pg-kart b{display:block;font-size:1.4em}',
    '.pg-grafikler{display:grid;grid-template-columns:repeat(auto-fill,minmax(300px,1fr));gap:10px}.pg-grafik svg{width:100%;height:auto}',
    '.pg-sekmeler button[aria-selected=true]{font-weight:bold;text-decoration:underline}',
    '.pg-mesaj.err{color:#b91c1c}.pg-mesaj.tamam{color:#166534}',
    '.pg-proje{border:1px solid #eee;border-radius:8px;padding:6px;margin:6px 0}.pg-imza{display:flex;justify-content:space-between;margin-top:40px}',
    '.pg-imza div{text-align:center;min-width:40%}.pg-rapor-bas{text-align:center;font-weight:bold}',
    '@media print{body.pg-yazdir *{visibility:hidden}body.pg-yazdir .pg-bolum,body.pg-yazdir .pg-bolum *{visibility:visible}',
    'body.pg-yazdir .pg-bolum{position:absolute;left:0;top:0;width:100%;font-size:11pt!important}',
    'body.pg-yazdir .pg-ust,body.pg-yazdir .pg-sekmeler,body.pg-yazdir .pg-mesaj,body.pg-yazdir .pg-baslik{display:none!important}',
    'body.pg-yazdir .pg-bolum table{border-collapse:collapse}body.pg-yazdir .pg-bolum th,body.pg-yazdir .pg-bolum td{border:1px solid #000;padding:2px 4px}',
    'body.pg-yazdir .pg-bolum *{-webkit-print-color-adjust:exact;print-color-adjust:exact}}'
  ].join('\n') }));
}

// ---- charts (inline vector graphics, text only through textContent) ----

function svg(ad, oz, metin) {
  var e = document.createElementNS(PG_YAZI, ad);
  Object.keys(oz || {}).forEach(function (k) { e.setAttribute(k, String(oz[k])); });
  if (metin != null) e.textContent = String(metin);
  return e;
}

// A stacked bar: segments [{ad, n, renk, yazi}]; a share shows inside from 11 % of the width.
function yiginCubuk(baslik, parcalar) {
  var top = parcalar.reduce(function (s, p) { return s + p.n; }, 0);
  var s = svg('svg', { viewBox: '0 0 400 30', role: 'img', 'aria-label': baslik });
  if (!top) {
    s.appendChild(svg('rect', { x: 0, y: 0, width: 400, height: 30, fill: '#e5e7eb' }));
    s.appendChild(svg('text', { x: 200, y: 20, 'text-anchor': 'middle', 'font-size': 13, fill: '#444' }, 'Kayıt yok'));
  } else {
    var x = 0;
    parcalar.forEach(function (p) {
      if (!p.n) return;
      var gen = p.n * 400 / top;
      s.appendChild(svg('rect', { x: x, y: 0, width: gen, height: 30, fill: p.renk }));
      if (p.n / top >= 0.11) s.appendChild(svg('text', { x: x + gen / 2, y: 20, 'text-anchor': 'middle', 'font-size': 13, fill: p.yazi || '#fff' }, PG.yuzdeMetni(p.n, top)));
      x += gen;
    });
  }
  return h('div', { class: 'pg-grafik' }, [h('strong', {}, baslik), s, h('ul', { class: 'pg-lejant' }, parcalar.map(function (p) {
    return h('li', {}, [h('span', { style: 'display:inline-block;width:10px;height:10px;background:' + p.renk }), ' ' + p.ad + ': ' + p.n + ' (' + PG.yuzdeMetni(p.n, top) + ')']);
  }))]);
}

// One bar per project: values [{ad, n, toplam}].
function projeCubuklari(baslik, satirlar, renk, bos) {
  var yuk = 22 * Math.max(1, satirlar.length) + 4;
  var s = svg('svg', { viewBox: '0 0 400 ' + yuk, role: 'img', 'aria-label': baslik });
  if (bos) {
    s.appendChild(svg('text', { x: 200, y: 16, 'text-anchor': 'middle', 'font-size': 13, fill: '#444' }, 'Kayıt yok'));
  } else {
    satirlar.forEach(function (r, i) {
      var y = 4 + i * 22, oran = r.toplam ? r.n / r.toplam : 0;
      s.appendChild(svg('text', { x: 0, y: y + 14, 'font-size': 11, fill: '#222' }, (i + 1) + '. ' + (r.ad.length > 26 ? r.ad.slice(0, 25) + '…' : r.ad)));
      s.appendChild(svg('rect', { x: 170, y: y, width: 190, height: 16, fill: '#f3f4f6' }));
      if (oran > 0) s.appendChild(svg('rect', { x: 170, y: y, width: 190 * oran, height: 16, fill: renk }));
      s.appendChild(svg('text', { x: 364, y: y + 13, 'font-size': 11, fill: '#222' }, PG.yuzdeMetni(r.n, r.toplam)));
    });
  }
  return h('div', { class: 'pg-grafik' }, [h('strong', {}, baslik), s]);
}

function pgGrafikler(st) {
  var g = st.genel;
  return h('div', { class: 'pg-grafikler' }, [
    yiginCubuk('Görev alan öğretmen oranı', [{ ad: 'Görevli', n: st.gorevli, renk: '#16a34a' }, { ad: 'Görevsiz', n: st.gorevsiz, renk: '#dc2626' }]),
    yiginCubuk('Durum dağılımı', [{ ad: 'Planlandı', n: g['Planlandı'], renk: '#2563eb' }, { ad: 'Devam Ediyor', n: g['Devam Ediyor'], renk: '#facc15', yazi: '#000' },
      { ad: 'Tamamlandı', n: g['Tamamlandı'], renk: '#16a34a' }]),
    projeCubuklari('Projelerin görevlerdeki payı', st.projeler.map(function (p) { return { ad: p.ad, n: p.s.n, toplam: g.n }; }), '#f97316', !g.n),
    projeCubuklari('Projelerin tamamlanma oranı', st.projeler.map(function (p) { return { ad: p.ad, n: p.s['Tamamlandı'], toplam: p.s.n }; }), '#16a34a', !g.n)
  ]);
}

function pgKartlar(st) {
  var k = function (ad, deger) { return h('div', { class: 'pg-kart' }, [h('b', {}, deger), ad]); };
  var g = st.genel;
  return h('div', { class: 'pg-kartlar' }, [
    k('Toplam öğretmen', String(st.ogretmen)),
    k('En az 1 görevi olan', st.gorevli + ' (' + PG.yuzdeMetni(st.gorevli, st.ogretmen) + ')'),
    k('Henüz görev almayan', st.gorevsiz + ' (' + PG.yuzdeMetni(st.gorevsiz, st.ogretmen) + ')'),
    k('Proje / başlık', String(st.projeler.length)),
    k('Toplam görev', String(g.n)),
    k('Tamamlanan', g['Tamamlandı'] + ' (' + PG.yuzdeMetni(g['Tamamlandı'], g.n) + ')')
  ]);
}

// ---- top bar ----

function pgUst(pg) {
  var dug = function (yazi, f, oz) {
    var b = h('button', Object.assign({ type: 'button', class: 'sec' }, oz || {}), yazi);
    b.addEventListener('click', f);
    return b;
  };
  var yilSec = h('select', { 'aria-label': 'Eğitim-öğretim yılı' }, PG.yillar(pg, PH.egitimYili()).map(function (y) {
    return h('option', { value: y, selected: y === pg.yil ? '' : null }, y);
  }));
  yilSec.addEventListener('change', function () { pg.yil = yilSec.value; pgDegisti(); });
  var dosya = h('input', { type: 'file', accept: '.json', hidden: '', 'aria-label': 'Yedek dosyası' });
  dosya.addEventListener('change', function () {
    var f = dosya.files && dosya.files[0];
    dosya.value = '';
    if (f) f.text().then(pgGeriYukle);
  });
  return h('div', { class: 'bar pg-ust' }, [
    h('span', {}, 'Eğitim-öğretim yılı: '), dug('−', function () { pg.yil = PG.yilKaydir(pg.yil, -1); pgDegisti(); }, { 'aria-label': 'Önceki yıl' }),
    yilSec, dug('+', function () { pg.yil = PG.yilKaydir(pg.yil, 1); pgDegisti(); }, { 'aria-label': 'Sonraki yıl' }),
    h('span', {}, ' Yazı boyutu: '),
    dug('−', function () { pg.fs = Math.max(12, pg.fs - 2); pgDegisti(); }, { 'aria-label': 'Yazıyı küçült', disabled: pg.fs <= 12 ? '' : null }),
    h('span', { class: 'pg-fs' }, pg.fs + ' px'),
    dug('+', function () { pg.fs = Math.min(32, pg.fs + 2); pgDegisti(); }, { 'aria-label': 'Yazıyı büyüt', disabled: pg.fs >= 32 ? '' : null }),
    dug('Yazdır / PDF', pgYazdir), dug('Excel (CSV) indir', pgCsv), dug('Yedekle (JSON)', pgYedekle),
    dug('Geri yükle', function () { dosya.click(); }), dosya
  ]);
}

function pgYazdir() {
  var pg = pgDurum();
  pg.gor = 'rapor';
  pgDegisti();
  document.body.classList.add('pg-yazdir');
  var bitti = function () { document.body.classList.remove('pg-yazdir'); window.removeEventListener('afterprint', bitti); };
  window.addEventListener('afterprint', bitti);
  window.print();
}

function pgCsv() {
  var pg = pgDurum(), bugun = PH.bugunIso();
  indir(PG.csv(pg, pgOgretmenler(pg), pg.yil, D.profil.okul, bugun), 'proje-gorevlendirme-' + pg.yil + '-' + bugun + '.csv', 'text/csv;charset=utf-8');
  pgMsg('CSV dosyası indirildi.');
}

function pgYedekle() {
  var pg = pgDurum();
  indir(PG.yedekMetni(pg, MD.VER, new Date().toISOString()), 'proje-gorevlendirme-yedek-' + PH.bugunIso() + '.json', 'application/json');
  pgMsg('Yedek indirildi.');
}

function pgGeriYukle(metin) {
  var r = PG.yedekCoz(metin, PH.egitimYili());
  if (r.hata) { pgMsg(r.hata, true); return; }
  D.pg = r.pg;
  pgOnarilan = r.pg;
  pgDegisti('Yedek geri yüklendi.');
}

// ---- tabs ----

function pgAtamaSatiri(pg, p, o) {
  var pa = PG.projeAtama(pg, pg.yil, p.id), k = 't:' + o.ad;
  var ad = h('td', {}, [o.ad, o.yok ? h('small', { class: 'pg-yok' }, ' (listede yok)') : null]);
  if (!kendi(pa, k)) {
    var arti = h('button', { type: 'button', class: 'arti', title: 'Görev ver', 'aria-label': o.ad + ': görev ver' }, '+');
    arti.addEventListener('click', function () {
      if (!kendi(pg.atama, pg.yil)) pg.atama[pg.yil] = {};
      if (!kendi(pg.atama[pg.yil], p.id)) pg.atama[pg.yil][p.id] = {};
      pg.atama[pg.yil][p.id][k] = { gorev: '', durum: 'Planlandı', atama: PH.bugunIso(), bitis: '' };
      pgDegisti();
    });
    return h('tr', { 'data-ogr': o.ad }, [h('td', {}, arti), ad, h('td', { colspan: 4 }, '')]);
  }
  var a = pa[k];
  var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Görevi kaldır', 'aria-label': o.ad + ': görevi kaldır' }, '−');
  eksi.addEventListener('click', function () { delete pa[k]; pgDegisti(); });
  var gorev = h('input', { type: 'text', 'aria-label': 'Görev', placeholder: 'Görev' });
  gorev.value = a.gorev;
  gorev.addEventListener('change', function () { a.gorev = gorev.value.trim(); kaydet(); });
  var durum = h('select', { 'aria-label': 'Durum' }, PG.DURUMLAR.map(function (d) { return h('option', { value: d, selected: d === a.durum ? '' : null }, d); }));
  durum.addEventListener('change', function () { PG.durumDegistir(a, durum.value, PH.bugunIso()); pgDegisti(); });
  var atama = h('input', { type: 'date', 'aria-label': 'Atama tarihi' });
  atama.value = a.atama;
  atama.addEventListener('change', function () { a.atama = atama.value; kaydet(); });
  var bitis = null;
  if (a.durum === 'Tamamlandı') {
    bitis = h('input', { type: 'date', 'aria-label': 'Tamamlanma tarihi' });
    bitis.value = a.bitis;
    bitis.addEventListener('change', function () { a.bitis = bitis.value; kaydet(); });
  }
  return h('tr', { 'data-ogr': o.ad, class: 'atandi' }, [h('td', {}, eksi), ad, h('td', {}, gorev), h('td', {}, durum), h('td', {}, atama), h('td', {}, bitis)]);
}

function pgProjeBlok(pg, st, p, i, ogr) {
  var acik = kendi(pg.acik, p.id) && pg.acik[p.id] === true;
  var ac = h('button', { type: 'button', class: 'sec', 'aria-expanded': acik ? 'true' : 'false', 'aria-label': (acik ? 'Kapat: ' : 'Aç: ') + p.ad }, acik ? '▾' : '▸');
  ac.addEventListener('click', function () { pg.acik[p.id] = !acik; pgDegisti(); });
  var baslik = h('input', { type: 'text', class: 'pg-proje-ad', 'aria-label': 'Proje başlığı ' + (i + 1) });
  baslik.value = p.ad;
  baslik.addEventListener('change', function () {
    var v = baslik.value.trim();
    if (!v) { baslik.value = p.ad; pgMsg('Başlık boş olamaz.', true); return; }
    p.ad = v;
    pgDegisti('Başlık kaydedildi.');
  });
  var s = st.projeler[i].s;
  var tasi = function (yazi, yon, kapali) {
    var b = h('button', { type: 'button', class: 'sec', disabled: kapali ? '' : null, 'aria-label': (yon < 0 ? 'Yukarı taşı: ' : 'Aşağı taşı: ') + p.ad }, yazi);
    b.addEventListener('click', function () {
      var l = pg.projeler, x = l[i];
      l[i] = l[i + yon]; l[i + yon] = x;
      pgDegisti();
    });
    return b;
  };
  var sil = ikiBas('−', 'Sil?', function () {
    pg.projeler.splice(i, 1);
    Object.keys(pg.atama).forEach(function (y) { delete pg.atama[y][p.id]; });
    delete pg.acik[p.id];
    pgDegisti('Proje silindi.');
  }, 'gizle');
  var kutu = h('div', { class: 'pg-proje', 'data-proje': p.id }, [h('div', { class: 'bar' }, [ac, h('span', {}, (i + 1) + '.'), baslik,
    h('span', { class: 'rozet' }, s.n + ' görevli · ' + s['Tamamlandı'] + ' tamam'), tasi('▲', -1, i === 0), tasi('▼', 1, i === pg.projeler.length - 1), sil])]);
  if (acik) {
    if (!ogr.length) { if (pgOgretmenler(pg).length) kutu.appendChild(h('p', { class: 'bos' }, 'Aramaya uyan öğretmen yok.')); }
    else kutu.appendChild(h('table', { class: 'tablo pg-atama' }, [
      h('thead', {}, h('tr', {}, ['', 'Öğretmen', 'Görev', 'Durum', 'Atama tarihi', 'Tamamlanma tarihi'].map(function (t) { return h('th', {}, t); }))),
      h('tbody', {}, ogr.map(function (o) { return pgAtamaSatiri(pg, p, o); }))]));
  }
  return kutu;
}

function pgProjeListesi(pg, st, kap) {
  while (kap.firstChild) kap.removeChild(kap.firstChild);
  var tum = pgOgretmenler(pg);
  if (!tum.length) {
    kap.appendChild(h('div', { class: 'kirmizi' }, ['Öğretmen listesi boş. Önce "Öğretmenler" sekmesinden öğretmenleri ekleyin. ',
      pgSekmeDugmesi(pg, 'liste', 'Öğretmenler sekmesine git')]));
  }
  var q = PB.katla(pg.ara);
  var ogr = tum.filter(function (o) { return !q || PB.katla(o.ad).indexOf(q) >= 0; });
  pg.projeler.forEach(function (p, i) { kap.appendChild(pgProjeBlok(pg, st, p, i, ogr)); });
}

function pgProjeler(pg, st, w) {
  var yeni = h('input', { type: 'text', 'aria-label': 'Yeni proje / başlık', placeholder: 'Yeni proje / başlık' });
  var ekle = h('button', { type: 'button' }, '+');
  ekle.addEventListener('click', function () {
    var ad = yeni.value.trim();
    if (!ad) { pgMsg('Önce proje başlığını yazın.', true); return; }
    var id = 'p' + PG.uid();
    pg.projeler.push({ id: id, ad: ad });
    pg.acik[id] = true;
    pgDegisti('Proje eklendi.');
  });
  yeni.addEventListener('keydown', function (e) { if (e.key === 'Enter') { e.preventDefault(); ekle.click(); } });
  var ara = h('input', { type: 'search', 'aria-label': 'Öğretmen ara', placeholder: 'Öğretmen ara' });
  ara.value = pg.ara;
  var liste = h('div', { class: 'pg-projeler' });
  ara.addEventListener('input', function () {
    clearTimeout(pgAraSaat);
    pgAraSaat = setTimeout(function () { pg.ara = ara.value; kaydet(); pgProjeListesi(pg, st, liste); }, 250);
  });
  var hepsi = function (yazi, on) {
    var b = h('button', { type: 'button', class: 'sec' }, yazi);
    b.addEventListener('click', function () { pg.projeler.forEach(function (p) { pg.acik[p.id] = on; }); pgDegisti(); });
    return b;
  };
  w.appendChild(h('div', { class: 'blok pg-yeni' }, [h('strong', {}, 'Yeni proje / başlık'), h('div', { class: 'bar' }, [yeni, ekle])]));
  w.appendChild(h('div', { class: 'bar' }, [ara, hepsi('Tümünü aç (+)', true), hepsi('Tümünü kapat (−)', false)]));
  w.appendChild(liste);
  pgProjeListesi(pg, st, liste);
}

function pgOgretmenBazinda(pg, st, w) {
  w.appendChild(h('table', { class: 'tablo pg-kisi' }, [
    h('thead', {}, h('tr', {}, ['Öğretmen', 'Görev', 'Planlandı', 'Devam Ediyor', 'Tamamlandı', 'Projeler'].map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, PG.kisiSirasi(st.kisiler).map(function (k) {
      return h('tr', { class: k.s.n ? null : 'pg-gorevsiz' }, [h('td', {}, [k.ad, k.yok ? h('small', {}, ' (listede yok)') : null, k.s.n ? null : h('small', {}, ' — görev yok')]),
        h('td', {}, String(k.s.n))].concat(PG.DURUMLAR.map(function (d) { return h('td', {}, String(k.s[d])); }), [h('td', {}, k.projeler.join('; '))]));
    }))]));
}

function pgOgretmenListesi(pg, w) {
  var yeni = h('textarea', { rows: '3', 'aria-label': 'Yeni öğretmen adları', placeholder: 'Her satıra bir ad soyad' });
  var ekle = h('button', { type: 'button' }, 'Ekle');
  ekle.addEventListener('click', function () {
    var var_ = pgAdlar(), n = 0;
    yeni.value.split(/\r?\n/).map(function (x) { return x.trim(); }).filter(Boolean).forEach(function (ad) {
      if (var_.indexOf(ad) >= 0) return;
      var_.push(ad);
      D.ogretmen.push({ ad: ad, brans: '', statu: 'Kadrolu', tel: '' });
      n++;
    });
    if (!n) { pgMsg('Eklenecek yeni ad yazın.', true); return; }
    pgDegisti(n + ' öğretmen eklendi.');
  });
  w.appendChild(h('div', { class: 'blok' }, [yeni, h('div', { class: 'bar' }, [ekle])]));
  w.appendChild(bIceAktar('Dosyadan içe aktar (Excel/CSV)', ogretmenIceAktar, { ogretmen: true }));
  w.appendChild(h('ol', { class: 'pg-ogretmenler' }, D.ogretmen.map(function (t, i) {
    if (!t) return null;
    var eski = String(t.ad == null ? '' : t.ad).trim();
    var g = h('input', { type: 'text', 'aria-label': 'Öğretmen ' + (i + 1) });
    g.value = eski;
    g.addEventListener('change', function () {
      var v = g.value.trim();
      if (!v) { g.value = eski; pgMsg('Ad boş olamaz.', true); return; }
      if (v === eski) return;
      if (pgAdlar().indexOf(v) >= 0) { g.value = eski; pgMsg('Bu ad listede zaten var.', true); return; }
      t.ad = v;
      PG.adDegistir(pg, eski, v);
      pgDegisti('Ad düzeltildi; görevler de güncellendi.');
    });
    var sil = ikiBas('−', 'Çıkar?', function () {
      D.ogretmen.splice(i, 1);
      pgDegisti('Öğretmen listeden çıkarıldı. Görevleri raporda "listede yok" işaretiyle görünmeye devam eder.');
    }, 'gizle');
    return h('li', {}, [g, sil]);
  })));
}

function pgRapor(pg, st, w) {
  var bugun = trT(PH.bugunIso());
  var okul = String(D.profil.okul || '').trim();
  w.appendChild(h('div', { class: 'pg-rapor-bas' }, [h('div', {}, 'T.C.'),
    okul ? h('div', {}, PB.buyuk(okul)) : h('div', { class: 'not noprint' }, 'Okul adını "Okul profili" bölümünden girin.'),
    h('div', {}, pg.yil + ' EĞİTİM-ÖĞRETİM YILI'), h('div', {}, 'PROJE GÖREVLENDİRMELERİ GENEL RAPORU / SENE SONU ÖZETİ')]));
  w.appendChild(h('p', {}, 'Rapor tarihi: ' + bugun));
  w.appendChild(pgKartlar(st));
  w.appendChild(pgGrafikler(st));
  var g = st.genel;
  w.appendChild(h('h3', {}, 'Durum özeti'));
  w.appendChild(h('table', { class: 'tablo pg-durum' }, [h('thead', {}, h('tr', {}, ['Durum', 'Sayı', 'Oran'].map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, PG.DURUMLAR.map(function (d) { return h('tr', {}, [h('td', {}, d), h('td', {}, String(g[d])), h('td', {}, PG.yuzdeMetni(g[d], g.n))]); })
      .concat([h('tr', {}, [h('th', {}, 'Toplam'), h('th', {}, String(g.n)), h('th', {}, '%100')])]))]));
  w.appendChild(h('h3', {}, 'Proje bazında görevliler'));
  st.projeler.forEach(function (p) {
    w.appendChild(h('h4', {}, p.no + '. ' + p.ad + ' — ' + p.s.n + ' görevli, ' + p.s['Tamamlandı'] + ' tamamlandı (' + PG.yuzdeMetni(p.s['Tamamlandı'], p.s.n) + ')'));
    if (!p.atamalar.length) { w.appendChild(h('p', {}, 'Bu projede görevli yok.')); return; }
    w.appendChild(h('table', { class: 'tablo' }, [h('thead', {}, h('tr', {}, ['Öğretmen', 'Görev', 'Durum', 'Atama tarihi', 'Tamamlanma tarihi'].map(function (t) { return h('th', {}, t); }))),
      h('tbody', {}, p.atamalar.map(function (x) {
        return h('tr', {}, [h('td', {}, x.ad), h('td', {}, x.a.gorev), h('td', {}, x.durum), h('td', {}, trT(x.a.atama)), h('td', {}, trT(x.a.bitis))]);
      }))]));
  });
  var gorevli = PG.kisiSirasi(st.kisiler).filter(function (k) { return k.s.n; });
  w.appendChild(h('h3', {}, 'Öğretmen bazında görev sayıları'));
  w.appendChild(h('table', { class: 'tablo' }, [h('thead', {}, h('tr', {}, ['Öğretmen', 'Görev sayısı'].concat(PG.DURUMLAR).map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, gorevli.map(function (k) {
      return h('tr', {}, [h('td', {}, k.ad), h('td', {}, String(k.s.n))].concat(PG.DURUMLAR.map(function (d) { return h('td', {}, String(k.s[d])); })));
    }))]));
  var gorevsiz = st.kisiler.filter(function (k) { return !k.s.n; });
  w.appendChild(h('h3', {}, 'Görev almayan öğretmenler (' + gorevsiz.length + ')'));
  w.appendChild(h('p', {}, gorevsiz.length ? gorevsiz.map(function (k) { return k.ad; }).join(', ') : 'Tüm öğretmenlerin en az bir görevi var.'));
  w.appendChild(h('div', { class: 'pg-imza' }, [
    h('div', {}, [h('div', {}, bugun), h('div', {}, String(D.profil.my || '')), h('div', {}, 'Müdür Yardımcısı')]),
    h('div', {}, [h('div', {}, 'UYGUNDUR'), h('div', {}, bugun), h('div', {}, String(D.profil.mudur || '')), h('div', {}, 'Okul Müdürü')])]));
}

var PG_SEKMELER = [['proje', 'Projeler'], ['ogr', 'Öğretmen bazında'], ['liste', 'Öğretmenler'], ['rapor', 'Genel rapor / Sene sonu özeti']];

function pgSekmeDugmesi(pg, k, yazi) {
  var b = h('button', { type: 'button', role: 'tab', 'aria-selected': pg.gor === k ? 'true' : 'false', 'data-sekme': k }, yazi);
  b.addEventListener('click', function () { pg.gor = k; pgDegisti(); });
  return b;
}

V.pgorev = function (w) {
  pgStil();
  var pg = pgDurum();
  var bolum = h('section', { class: 'pg-bolum', style: 'font-size:' + pg.fs + 'px' });
  w.appendChild(bolum);
  bolum.appendChild(h('h2', { class: 'pg-baslik' }, 'Proje Görevlendirme'));
  var bn = benNotu();
  if (bn) bolum.appendChild(bn);
  bolum.appendChild(pgUst(pg));
  bolum.appendChild(h('div', { class: 'bar pg-sekmeler', role: 'tablist' }, PG_SEKMELER.map(function (s) { return pgSekmeDugmesi(pg, s[0], s[1]); })));
  bolum.appendChild(h('div', { class: 'pg-mesaj', role: 'status', 'aria-live': 'polite' }));
  var st = PG.istatistik(pg, pgOgretmenler(pg), pg.yil);
  if (pg.gor === 'rapor') { pgRapor(pg, st, bolum); return; }
  bolum.appendChild(pgKartlar(st));
  bolum.appendChild(pgGrafikler(st));
  if (pg.gor === 'ogr') pgOgretmenBazinda(pg, st, bolum);
  else if (pg.gor === 'liste') pgOgretmenListesi(pg, bolum);
  else pgProjeler(pg, st, bolum);
};

