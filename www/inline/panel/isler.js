// Working screens: duty distribution, safety validity, checklists, tasks and vice-principals.

// ---- duty distribution ----

function nobetCiz(w) {
  var nb = D.nobet;
  w.appendChild(h('h2', {}, 'Nöbet planlayıcı'));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  if (!D.ogr.length) {
    w.appendChild(h('div', { class: 'kirmizi' }, ['Öğretmen listesi boş. ',
      h('button', { type: 'button', 'data-go': 'matris' }, 'Öğretmen evrak takibi')]));
  }
  var idareci = h('input', { type: 'text', 'aria-label': 'Nöbetçi müdür yardımcısı' });
  idareci.value = nb.idareci || '';
  var kay = h('button', { type: 'button', class: 'sec' }, 'Kaydet');
  kay.addEventListener('click', function () { nb.idareci = idareci.value.trim(); degisti('Kaydedildi.'); });
  var dagit = h('button', { type: 'button', class: 'dagit' }, 'Dağıt');
  dagit.addEventListener('click', function () {
    if (!D.ogr.length) { msg('Önce Öğretmen evrak takibinde öğretmen listesini girin.', true); return; }
    nb.tablo = PH.dagit(D.ogr, nb.yerler, nb.gunler, nb.kisit);
    degisti('Nöbetler dağıtıldı.');
  });
  w.appendChild(h('div', { class: 'form' }, [
    h('div', { class: 'alan' }, [h('strong', {}, 'Nöbet yerleri'), pm('nobet.yerler', 'Yer')]),
    h('div', { class: 'alan' }, [h('strong', {}, 'Günler'), pm('nobet.gunler', 'Gün')]),
    h('label', { class: 'alan' }, ['Nöbetçi müdür yardımcısı', idareci, kay])
  ]));

  // Barred days: one tick per teacher and day.
  if (D.ogr.length) {
    w.appendChild(h('h3', {}, 'Nöbet tutamayacağı günler'));
    w.appendChild(h('table', { class: 'tablo kisit' }, [
      h('thead', {}, h('tr', {}, [h('th', {}, 'Öğretmen')].concat(nb.gunler.map(function (g) { return h('th', {}, g); })))),
      h('tbody', {}, D.ogr.map(function (a) {
        return h('tr', {}, [h('th', {}, a)].concat(nb.gunler.map(function (g) {
          var l = kendi(nb.kisit, a) && Array.isArray(nb.kisit[a]) ? nb.kisit[a] : [];
          var c = h('input', { type: 'checkbox', 'aria-label': a + ' ' + g, checked: l.indexOf(g) >= 0 ? '' : null });
          c.addEventListener('change', function () {
            var k = kendi(nb.kisit, a) && Array.isArray(nb.kisit[a]) ? nb.kisit[a] : (nb.kisit[a] = []);
            var i = k.indexOf(g);
            if (c.checked && i < 0) k.push(g);
            if (!c.checked && i >= 0) k.splice(i, 1);
            kaydet();
          });
          return h('td', {}, c);
        })));
      }))]));
  }

  w.appendChild(h('div', { class: 'bar' }, [dagit]));
  var siniflar = [];
  D.ogrenci.forEach(function (o) { var s = String(o && o.sinif || ''); if (s && siniflar.indexOf(s) < 0) siniflar.push(s); });
  siniflar.sort();
  w.appendChild(h('table', { class: 'tablo nobet-tablo' }, [
    h('thead', {}, h('tr', {}, [h('th', {}, 'Yer')].concat(nb.gunler.map(function (g) { return h('th', {}, g); })))),
    h('tbody', {}, nb.yerler.map(function (y) {
      return h('tr', {}, [h('th', {}, y)].concat(nb.gunler.map(function (g) {
        var k = g + '|' + y, v = kendi(nb.tablo, k) ? nb.tablo[k] : '';
        var s = h('select', { 'aria-label': g + ' ' + y, 'data-k': k }, [h('option', { value: '' }, '')].concat(
          D.ogr.concat(v && D.ogr.indexOf(v) < 0 ? [v] : []).map(function (a) { return h('option', { value: a, selected: a === v ? '' : null }, a); })));
        s.addEventListener('change', function () { if (s.value) nb.tablo[k] = s.value; else delete nb.tablo[k]; degisti(); });
        return h('td', {}, s);
      })));
    }).concat([h('tr', {}, [h('th', {}, 'Nöbetçi sınıf')].concat(nb.gunler.map(function (g) {
      var v = kendi(nb.ogrSinif, g) ? nb.ogrSinif[g] : '';
      var s = h('select', { 'aria-label': g + ' nöbetçi sınıf' }, [h('option', { value: '' }, '')].concat(siniflar.map(function (c) {
        return h('option', { value: c, selected: c === v ? '' : null }, c);
      })));
      s.addEventListener('change', function () { if (s.value) nb.ogrSinif[g] = s.value; else delete nb.ogrSinif[g]; degisti(); });
      var n = v ? D.ogrenci.filter(function (o) { return o && o.sinif === v; }).length : 0;
      return h('td', {}, [s, v ? h('small', {}, ' ' + n + ' öğrenci') : null]);
    })))]))]));

  var say = {};
  Object.keys(nb.tablo).forEach(function (k) { say[nb.tablo[k]] = (say[nb.tablo[k]] || 0) + 1; });
  w.appendChild(h('h3', {}, 'Nöbet sayıları'));
  w.appendChild(h('ul', { class: 'nobet-sayi' }, D.ogr.map(function (a) { return h('li', {}, a + ': ' + (say[a] || 0)); })));
}

V.nobet = nobetCiz;

// ---- safety validity ----

var ISG_DURUM = { yok: 'Tarih girilmedi', gecti: 'Süresi geçti' };

function isgGecerlilik() {
  var l = PH.isgSatirlar(D, new Date());
  return h('table', { class: 'tablo isg' }, [
    h('thead', {}, h('tr', {}, ['Yükümlülük', 'Son tarih', 'Geçerlilik sonu', 'Durum'].map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, l.map(function (r) {
      var tarih;
      if (r.salt) tarih = h('span', {}, [r.son ? TALA.trDate(r.son) : '—', h('small', {}, ' (tatbikat listesinden)')]);
      else {
        tarih = h('input', { type: 'date', 'aria-label': r.ad });
        tarih.value = r.son;
        tarih.addEventListener('change', function () { D.isg[r.k] = tarih.value; degisti(); });
      }
      return h('tr', { class: r.durum === 'gecti' ? 'late' : r.durum === 'yok' || r.durum === 'yakin' ? 'soon' : null, 'data-k': r.k }, [
        h('td', {}, r.ad), h('td', {}, tarih), h('td', {}, r.bitis ? TALA.trDate(r.bitis) : '—'),
        h('td', {}, kendi(ISG_DURUM, r.durum) ? ISG_DURUM[r.durum] : r.kalan + ' gün kaldı')]);
    }))]);
}

// ---- checklists ----

function kontrolListesiBlok(ad) {
  var l = D.cl[ad];
  var isaretli = l.filter(function (m) { return kendi(D.ck, m.id); }).length;
  var ul = h('ul', { class: 'cl' }, l.map(function (m, i) {
    var c = h('input', { type: 'checkbox', checked: kendi(D.ck, m.id) ? '' : null, 'aria-label': m.x });
    c.addEventListener('change', function () { if (c.checked) D.ck[m.id] = 1; else delete D.ck[m.id]; degisti(); });
    var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Maddeyi çıkar' }, '−');
    eksi.addEventListener('click', function () { l.splice(i, 1); delete D.ck[m.id]; degisti(); });
    return h('li', {}, [h('label', {}, [c, ' ' + m.x]), ' ', eksi]);
  }));
  var yeni = h('input', { type: 'text', 'aria-label': 'Yeni madde', placeholder: 'Yeni madde' });
  var arti = h('button', { type: 'button' }, '+');
  arti.addEventListener('click', function () {
    var x = yeni.value.trim();
    if (!x) { msg('Madde yazın.', true); return; }
    l.push({ id: yeniId('madde'), x: x });
    degisti();
  });
  yeni.addEventListener('keydown', function (e) { if (e.key === 'Enter') { e.preventDefault(); arti.click(); } });
  var sil = ikiBas('−', 'Silmek için tekrar bas', function () {
    if (kendi(MD.CHECK, ad)) D.clDel[ad] = 1;
    l.forEach(function (m) { delete D.ck[m.id]; });
    delete D.cl[ad];
    degisti('Silindi.');
  }, 'gizle');
  return katlanir('cl:' + ad, ad + ' (' + isaretli + '/' + l.length + ')', h('div', { 'data-cl': ad }, [ul, h('div', { class: 'liste-satir' }, [yeni, arti, sil])]));
}

function checkCiz(w) {
  w.appendChild(h('h2', {}, 'Kontrol listeleri'));
  var ad = h('input', { type: 'text', 'aria-label': 'Liste adı', placeholder: 'Yeni liste adı' });
  var ekle = h('button', { type: 'button' }, '+ Liste ekle');
  ekle.addEventListener('click', function () {
    var a = ad.value.trim();
    if (!a || kendi(D.cl, a)) { msg('Farklı bir liste adı yazın.', true); return; }
    D.cl[a] = [];
    degisti('Eklendi.');
  });
  var temizle = ikiBas('İşaretleri temizle', 'Emin misiniz? Tekrar basın', function () { D.ck = {}; degisti('İşaretler temizlendi.'); });
  w.appendChild(h('div', { class: 'bar' }, [ad, ekle, temizle]));
  Object.keys(D.cl).forEach(function (a) { if (Array.isArray(D.cl[a])) w.appendChild(kontrolListesiBlok(a)); });
}

V.check = checkCiz;

// ---- tasks ----

var gorevFiltre = '';

function myKisiSecici(g) {
  var s = h('select', { 'aria-label': 'Sorumlu' }, [h('option', { value: '' }, '(alan sorumlusu)')].concat(D.myler.map(function (m) {
    return h('option', { value: m.id, selected: m.id === g.kim ? '' : null }, String(m.ad || m.id));
  })));
  s.addEventListener('change', function () { g.kim = s.value; degisti(); });
  return s;
}

function gorevSatir(g) {
  var c = h('input', { type: 'checkbox', checked: g.done ? '' : null, 'aria-label': 'Yapıldı' });
  c.addEventListener('change', function () { g.done = c.checked; degisti(); });
  var ad = h('input', { type: 'text', class: 'gorev-ad', 'aria-label': 'Görev' });
  ad.value = g.ad || '';
  ad.addEventListener('change', function () { g.ad = ad.value.trim(); degisti(); });
  var son = h('input', { type: 'date', 'aria-label': 'Son tarih' });
  son.value = g.son || '';
  son.addEventListener('change', function () { g.son = son.value; degisti(); });
  var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Görevi çıkar' }, '−');
  eksi.addEventListener('click', function () {
    var i = D.gorev.indexOf(g);
    if (i >= 0) D.gorev.splice(i, 1);
    degisti('Görev çıkarıldı.');
  });
  return h('tr', { class: g.done ? 'done' : tarihDurumu(g.son) || null, 'data-id': g.id }, [
    h('td', {}, c), h('td', {}, [ad, h('small', { class: 'kaynak' }, String(g.mevzuat || ''))]), h('td', {}, String(g.donem || '')),
    h('td', {}, son), h('td', {}, myKisiSecici(g)), h('td', {}, eksi)]);
}

function gorevCiz(w) {
  w.appendChild(h('h2', {}, 'Görevler'));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  var filtre = h('select', { 'aria-label': 'Alan süzgeci' }, [h('option', { value: '' }, 'Tüm alanlar')].concat(MD.ALANLAR.map(function (a) {
    return h('option', { value: a[0], selected: a[0] === gorevFiltre ? '' : null }, a[1]);
  })));
  filtre.addEventListener('change', function () { gorevFiltre = filtre.value; yenile(); });
  var yAd = h('input', { type: 'text', 'aria-label': 'Görev adı', placeholder: 'Görev adı' });
  var yAlan = h('select', { 'aria-label': 'Alan' }, MD.ALANLAR.map(function (a) { return h('option', { value: a[0] }, a[1]); }));
  var yDonem = h('input', { type: 'text', 'aria-label': 'Dönem', placeholder: 'Dönem' });
  var yEkle = h('button', { type: 'submit' }, '+ Ekle');
  var f = h('form', { class: 'bar' }, [yAd, yAlan, yDonem, yEkle]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!yAd.value.trim()) { msg('Görev adını yazın.', true); return; }
    D.gorev.push({ id: yeniId('gorev'), alan: yAlan.value, ad: yAd.value.trim(), donem: yDonem.value.trim(), mevzuat: 'Okul kaydı', kim: '', son: '', done: false });
    degisti('Görev eklendi.');
  });
  w.appendChild(h('div', { class: 'bar' }, [h('label', {}, ['Alan: ', filtre])]));
  w.appendChild(f);
  var al = PH.benAlanlari(D);
  MD.ALANLAR.forEach(function (a) {
    if (gorevFiltre && gorevFiltre !== a[0]) return;
    var l = D.gorev.filter(function (g) { return g && g.alan === a[0] && PH.gorevBenim(g, D, al); });
    if (!l.length) return;
    var bitti = l.filter(function (g) { return g.done; }).length;
    w.appendChild(katlanir('gv:' + a[0], a[1] + ' (' + bitti + '/' + l.length + ')', h('table', { class: 'tablo gorevler', 'data-alan': a[0] }, [
      h('thead', {}, h('tr', {}, ['✓', 'Görev', 'Dönem', 'Son tarih', 'Sorumlu', ''].map(function (t) { return h('th', {}, t); }))),
      h('tbody', {}, l.map(gorevSatir))])));
  });
}

V.gorev = gorevCiz;

// ---- vice-principals ----

function mylerCiz(w) {
  w.appendChild(h('h2', {}, 'Müdür yardımcıları'));
  var ad = h('input', { type: 'text', 'aria-label': 'Ad soyad', placeholder: 'Ad soyad' });
  var f = h('form', { class: 'bar' }, [ad, h('button', { type: 'submit' }, '+ Ekle')]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim()) { msg('Ad soyad yazın.', true); return; }
    D.myler.push({ id: yeniId('my'), ad: ad.value.trim(), unvan: 'Müdür Yardımcısı', alanlar: [] });
    benSecici();
    degisti('Eklendi. Şimdi sorumlu olduğu alanları işaretleyin.');
  });
  w.appendChild(f);
  D.myler.forEach(function (m, i) {
    if (!Array.isArray(m.alanlar)) m.alanlar = [];
    var adG = h('input', { type: 'text', 'aria-label': 'Ad soyad' });
    adG.value = m.ad || '';
    adG.addEventListener('change', function () { m.ad = adG.value.trim(); benSecici(); degisti(); });
    var benim = h('button', { type: 'button', class: 'sec' }, 'Ben buyum');
    benim.addEventListener('click', function () { D.ben = m.id; benSecici(); kaydet(); go('dash'); });
    var sil = ikiBas('−', 'Çıkarmak için tekrar bas', function () {
      D.myler.splice(i, 1);
      if (D.ben === m.id) D.ben = '';
      D.gorev.forEach(function (g) { if (g && g.kim === m.id) g.kim = ''; });
      benSecici();
      degisti('Silindi.');
    }, 'gizle');
    var kutular = MD.ALANLAR.map(function (a) {
      var c = h('input', { type: 'checkbox', checked: m.alanlar.indexOf(a[0]) >= 0 ? '' : null });
      c.addEventListener('change', function () {
        var j = m.alanlar.indexOf(a[0]);
        if (c.checked && j < 0) m.alanlar.push(a[0]);
        if (!c.checked && j >= 0) m.alanlar.splice(j, 1);
        degisti();
      });
      var diger = D.myler.filter(function (x) { return x !== m && Array.isArray(x.alanlar) && x.alanlar.indexOf(a[0]) >= 0; })
        .map(function (x) { return x.ad; });
      return h('label', { class: 'alan-kutu' }, [c, ' ' + a[1], diger.length ? h('small', {}, ' (' + diger.join(', ') + ')') : null]);
    });
    w.appendChild(h('section', { class: 'blok my', 'data-id': m.id }, [
      h('div', { class: 'bar' }, [adG, benim, belgeDugmesi('gorev_tanimi', { my: m.id }, 'Görev tanımı'), sil]),
      h('div', { class: 'alanlar' }, kutular)]));
  });
  if (D.myler.length) {
    var bos = MD.ALANLAR.filter(function (a) {
      return !D.myler.some(function (m) { return Array.isArray(m.alanlar) && m.alanlar.indexOf(a[0]) >= 0; });
    });
    if (bos.length) w.appendChild(h('div', { class: 'kirmizi' }, 'Sorumlusu atanmamış alanlar: ' + bos.map(function (a) { return a[1]; }).join(', ')));
  }
}

V.myler = mylerCiz;

// ---- occupational safety (the validity table; the add-on lists come with their section) ----

function isgCiz(w) {
  w.appendChild(h('h2', {}, 'İSG ve sivil savunma'));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  w.appendChild(h('h3', {}, 'Geçerlilik süreleri'));
  w.appendChild(isgGecerlilik());
  w.appendChild(crud('tatbikat', 'Tatbikatlar', [{ k: 'tur', l: 'Tür' }, { k: 'tarih', l: 'Tarih', t: 'date' }, { k: 'sure', l: 'Süre' }, { k: 'not', l: 'Not', t: 'area' }]));
  if (kendi(MD.KAYNAK, 'isg')) w.appendChild(h('p', { class: 'not' }, String(MD.KAYNAK.isg)));
}

V.isg = isgCiz;
