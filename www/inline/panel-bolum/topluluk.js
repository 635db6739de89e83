// Sections of the school's groups: boards and commissions, social activities with trips and clubs,
// and the special days and weeks.

function kurulListesi() {
  var l = MD.KURULLAR.filter(function (k) { return !kendi(D.hide, 'kur:' + k[0]); }).map(function (k) {
    return { id: k[0], ad: k[1], dayanak: k[2], toplanti: k[3], std: true };
  });
  return l.concat(D.kurulX.filter(function (k) { return k && typeof k.id === 'string'; }).map(function (k) {
    return { id: k.id, ad: String(k.ad || ''), dayanak: String(k.dayanak || ''), toplanti: String(k.toplanti || ''), std: false };
  }));
}

function kurulBlok(k) {
  var uy = bUyeler(k.id);
  var eksi;
  if (k.std) eksi = gizleDugmesi('kur:' + k.id, 'Kurulu listeden kaldır');
  else {
    eksi = ikiBas('−', 'Silmek için tekrar bas', function () {
      D.kurulX = D.kurulX.filter(function (x) { return !x || x.id !== k.id; });
      delete D.kurul[k.id];
      delete D.open['k' + k.id];
      degisti('Silindi.');
    }, 'gizle');
  }
  var baslik = h('span', {}, [k.ad + ' (' + uy.length + ' üye) ', bOzetDugmesi(eksi)]);
  var uyeler = pm('kurul.' + k.id + '.uy', 'üye (Ad Soyad - görev)');
  var yeni = uyeler.querySelector('.pm-yeni');
  if (yeni) yeni.setAttribute('placeholder', 'Yeni üye (Ad Soyad - görev)');
  var oneri = h('input', { type: 'text', list: 'dl-ogretmen', 'aria-label': 'Öğretmen seç', placeholder: 'Öğretmen listesinden seç' });
  oneri.addEventListener('change', function () {
    if (yeni && oneri.value.trim()) { yeni.value = oneri.value.trim() + ' - Üye'; yeni.focus(); }
  });
  var son = h('input', { type: 'date', 'aria-label': 'Son toplantı tarihi' });
  var kayit = kendi(D.kurul, k.id) ? D.kurul[k.id] : null;
  son.value = kayit && typeof kayit.son === 'string' ? kayit.son : '';
  son.addEventListener('change', function () {
    if (!kendi(D.kurul, k.id)) D.kurul[k.id] = { uy: [] };
    D.kurul[k.id].son = son.value;
    kaydet();
  });
  var rozetEl = k.std ? rozet('u') : h('span', { class: 'rozet rozet-okul' }, 'okul kaydı');
  var icerik = h('div', { class: 'kurul', 'data-kurul': k.id }, [
    h('p', {}, ['Dayanak: ' + k.dayanak, rozetEl]),
    h('p', {}, 'Toplantı: ' + k.toplanti),
    h('strong', {}, 'Üyeler'), uyeler, h('div', { class: 'bar' }, [oneri]),
    h('label', { class: 'alan' }, ['Son toplantı', son]),
    bBelgeler([
      ['Oluşturma oluru', 'kurul_olur', { kurul: k.ad, dayanak: k.dayanak, uyeler: uy.join('\n') }],
      ['Toplantı tutanağı', 'tutanak', { kurul: k.ad, uyeler: bAdlar(uy).join('\n') }],
      ['Görev tebliği', 'gorev', { konu: k.ad + ' üyeliği', liste: uy.join('\n'), dayanak: k.dayanak }]])
  ]);
  return bKapali('k' + k.id, baslik, icerik);
}

V.kurul = function (w) {
  bBas(w, 'Kurullar ve komisyonlar', 'Okulda kurulması gereken kurul ve komisyonlar dayanakları ve toplantı zamanlarıyla listelenir. Üyeleri "Ad Soyad - görev" biçiminde yazın; oluru, toplantı tutanağını ve görev tebliğini üyelerle doldurulmuş olarak hazırlayın. Dayanaklar her yıl güncel mevzuattan doğrulanmalıdır.');
  var ad = h('input', { type: 'text', 'aria-label': 'Yeni kurul/komisyon', placeholder: 'Yeni kurul/komisyon' });
  var dayanak = h('input', { type: 'text', 'aria-label': 'Dayanak' });
  dayanak.value = 'Okul kararı';
  var siklik = h('input', { type: 'text', 'aria-label': 'Toplantı sıklığı' });
  siklik.value = 'İhtiyaç hâlinde';
  var f = h('form', { class: 'form yeni-kurul' }, [h('label', { class: 'alan' }, ['Yeni kurul/komisyon', ad]), h('label', { class: 'alan' }, ['Dayanak', dayanak]),
    h('label', { class: 'alan' }, ['Toplantı sıklığı', siklik]), h('div', { class: 'alan' }, h('button', { type: 'submit' }, '+ Ekle'))]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim()) { msg('Kurul adı yazın.', true); return; }
    var id = yeniId('kurul');
    D.kurulX.push({ id: id, ad: ad.value.trim(), dayanak: dayanak.value.trim(), toplanti: siklik.value.trim() });
    D.kurul[id] = { uy: [] };
    D.open['k' + id] = true;
    degisti('Kurul eklendi; şimdi üyeleri ekleyin.');
  });
  w.appendChild(f);
  kurulListesi().forEach(function (k) { w.appendChild(kurulBlok(k)); });
  var gizli = MD.KURULLAR.filter(function (k) { return kendi(D.hide, 'kur:' + k[0]); }).map(function (k) { return { anahtar: 'kur:' + k[0], ad: k[1] }; });
  var kl = kaldirilanlar(gizli);
  if (kl) w.appendChild(kl);
};

// ---- social activities, trips and clubs ----

function kulupBlok(c, i) {
  if (!Array.isArray(c.ogr)) c.ogr = [];
  var sil = ikiBas('Kulübü sil', 'Silmek için tekrar bas', function () { D.kulup.splice(i, 1); degisti('Silindi.'); });
  var baslik = String(c.ad || '') + ' — ' + (String(c.danisman || '').trim() || 'danışman yok') + ' (' + c.ogr.length + ' öğrenci)';
  return katlanir('kulup:' + i, baslik, h('div', { class: 'kulup', 'data-kulup': String(c.ad || '') }, [
    bOgrenciAtama(c, false),
    h('div', { class: 'bar' }, [belgeDugmesi('kulup_liste', { kulup: c.ad, danisman: c.danisman, liste: bOgrenciSatirlari(c, false) }, 'Öğrenci listesi evrakı'), sil])]));
}

function kulupler() {
  var kutu = h('section', { class: 'kulupler' }, [h('h3', {}, 'Kulüpler ve öğrenci ataması')]);
  var ad = h('input', { type: 'text', 'aria-label': 'Kulüp adı', placeholder: 'Kulüp adı' });
  var dan = h('input', { type: 'text', list: 'dl-ogretmen', 'aria-label': 'Danışman öğretmen', placeholder: 'Danışman öğretmen' });
  var f = h('form', { class: 'bar' }, [ad, dan, h('button', { type: 'submit' }, '+ Ekle')]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim()) { msg('Kulüp adı yazın.', true); return; }
    D.kulup.push({ ad: ad.value.trim(), danisman: dan.value.trim(), ogr: [] });
    degisti('Eklendi.');
  });
  kutu.appendChild(f);
  D.kulup.forEach(function (c, i) { if (c) kutu.appendChild(kulupBlok(c, i)); });
  return kutu;
}

V.sosyal = function (w) {
  bBas(w, 'Sosyal etkinlik ve gezi', 'Sosyal etkinlikler kurulunun yıllık planı, kulüp danışmanlıkları ve geziler bu bölümde izlenir. Geziler plan, onay, veli izinleri ve liste aşamalarından geçer; yapılan geziler kapanır.');
  w.appendChild(bBelgeler([['SEK yıllık planı', 'sek_plan', { uyeler: bUyeler('sek').join('\n') }], ['Toplum hizmeti kaydı', 'toplum'],
    ['SEK oluru', 'kurul_olur', bKurulOlur('sek', 'Sosyal Etkinlikler Kurulu')],
    ['Danışman görev tebliği', 'gorev', { konu: 'Öğrenci kulübü danışmanlığı', liste: bSatirlar(D.kulup, ['danisman', 'ad']) }]]));
  w.appendChild(h('ol', { class: 'gezi-adim' }, ['Gezi planını hazırlayıp müdürlük onayına sunun.', 'Onaydan sonra velilere izin belgelerini dağıtın.',
    'İzin veren öğrencilerle gezi listesini ve sorumlu öğretmenleri kesinleştirin.', 'Gezi sonrası aşamayı "Yapıldı" olarak işaretleyin.'].map(function (x) { return h('li', {}, x); })));
  w.appendChild(crud('gezi', 'Geziler', bAlanlar('yer:Gezi yeri|tarih:Tarih:date|sorumlu:Sorumlu öğretmenler|sayi:Öğrenci sayısı|durum:Aşama:select:1-Plan,2-Onay bekliyor,3-Veli izinleri,4-Liste hazır,Yapıldı'),
    { inline: ['durum'], state: bDurum('gezi'), act: function (r) {
      var ogretmenler = String(r.sorumlu || '').split(',').map(function (x) { return x.trim(); }).filter(Boolean).join('\n');
      var f = { yer: r.yer, gezi_tarih: r.tarih, sorumlu: r.sorumlu, ogretmenler: ogretmenler, sayi: r.sayi };
      return [belgeDugmesi('gezi_plan', f, 'Plan'), belgeDugmesi('gezi_izin', f, 'Veli izni'), belgeDugmesi('gezi_liste', f, 'Liste')];
    } }));
  w.appendChild(kulupler());
};

// ---- special days and weeks ----

V.bgh = function (w) {
  bBas(w, 'Belirli gün ve haftalar', 'Belirli gün ve haftalar yıllık çalışma takvimine göre sorumlu öğretmenlere dağıtılır; her etkinlik için program hazırlanır, tören ve kutlamalardan sonra rapor düzenlenir.');
  var satirlar = PH.takvim(D, MD, null).filter(function (r) { return r.tur === 'bgh'; });
  var tarih = function (r) { return [trT(r.bas), trT(r.bit)].filter(Boolean).join(' – '); };
  var okulun = PH.takvim(D, MD, null).filter(function (r) { return r.tur === 'ozel' && r.alan === 'bgh'; });
  w.appendChild(bBelgeler([['Yıllık görev dağılımı evrakı', 'bgh_yillik', { liste: satirlar.concat(okulun).map(function (r) {
    return [tarih(r), r.ad, r.sorumlu].join(' - ');
  }).join('\n') }]]));
  var ad = h('input', { type: 'text', 'aria-label': 'Yeni gün/hafta' });
  var bas = h('input', { type: 'date', 'aria-label': 'Başlangıç' });
  var bit = h('input', { type: 'date', 'aria-label': 'Bitiş' });
  var sor = h('input', { type: 'text', list: 'dl-ogretmen', 'aria-label': 'Sorumlu' });
  var f = h('form', { class: 'form yeni-bgh' }, [h('label', { class: 'alan' }, ['Yeni gün/hafta', ad]), h('label', { class: 'alan' }, ['Başlangıç', bas]),
    h('label', { class: 'alan' }, ['Bitiş', bit]), h('label', { class: 'alan' }, ['Sorumlu', sor]), h('div', { class: 'alan' }, h('button', { type: 'submit' }, '+ Ekle'))]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    if (!ad.value.trim() || !bas.value) { msg('Ad ve başlangıç tarihi gerekli.', true); return; }
    D.ozel.push({ ad: ad.value.trim(), bas: bas.value, bit: bit.value, alan: 'bgh', sorumlu: sor.value.trim(), done: false });
    degisti('Eklendi; yıllık takvimde de görünür.');
  });
  w.appendChild(f);
  w.appendChild(h('table', { class: 'tablo bgh' }, [
    h('thead', {}, h('tr', {}, ['Tarih', 'Belirli gün/hafta', 'Sorumlu', '', ''].map(function (t) { return h('th', {}, t); }))),
    h('tbody', {}, satirlar.map(function (r) {
      var s = h('input', { type: 'text', list: 'dl-ogretmen', 'aria-label': 'Sorumlu: ' + r.ad });
      s.value = r.sorumlu || '';
      s.addEventListener('change', function () { D.bgh[r.id] = s.value.trim(); kaydet(); });
      var f2 = { gun: r.ad, tarih: r.bas, sorumlu: r.sorumlu };
      return h('tr', { 'data-id': r.id }, [h('td', {}, tarih(r)), h('td', {}, r.ad), h('td', {}, s), h('td', {}, rozet(r.durum)),
        h('td', { class: 'islem' }, [belgeDugmesi('bgh_prog', f2, 'Program'), belgeDugmesi('toren_tut', f2, 'Rapor'), gizleDugmesi('tk:' + r.id, 'Listeden kaldır')])]);
    }))]));
  var gizli = MD.BGH.map(function (r, i) { return { anahtar: 'tk:b' + i, ad: String(r[0]) }; }).filter(function (x) { return kendi(D.hide, x.anahtar); });
  var kl = kaldirilanlar(gizli);
  if (kl) w.appendChild(kl);
  w.appendChild(h('h3', {}, 'Okulun eklediği günler'));
  if (!okulun.length) w.appendChild(h('p', { class: 'bos' }, 'Henüz kayıt yok.'));
  else w.appendChild(h('ul', { class: 'okul-bgh' }, okulun.map(function (r) {
    var sil = h('button', { type: 'button', class: 'sec eksi', title: 'Sil' }, '−');
    sil.addEventListener('click', function () { D.ozel.splice(r.index, 1); degisti('Silindi.'); });
    return h('li', {}, [tarih(r) + ' ' + r.ad + (r.sorumlu ? ' (' + r.sorumlu + ')' : '') + ' ',
      belgeDugmesi('bgh_prog', { gun: r.ad, tarih: r.bas, sorumlu: r.sorumlu }, 'Program'), sil]);
  })));
  if (kendi(MD.KAYNAK, 'bgh')) w.appendChild(h('p', { class: 'not' }, String(MD.KAYNAK.bgh)));
};
