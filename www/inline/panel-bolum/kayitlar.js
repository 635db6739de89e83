// Sections of the school's own records: profile, incoming letters, exams, projects, discipline,
// finance, movable property, safety drills and the class-teachers' boards.

var PROFIL_ETIKET = [['okul', 'Okul adı'], ['il', 'İl'], ['ilce', 'İlçe'], ['mudur', 'Okul müdürü'], ['my', 'Müdür yardımcısı (siz)'],
  ['tur', 'Okul türü'], ['detsis', 'Kurum DETSİS no (Sayı için)']];

V.profil = function (w) {
  w.appendChild(h('h2', {}, 'Okul profili'));
  w.appendChild(h('p', { class: 'aciklama' }, 'Merhaba, bugün ne hazırlayalım?'));
  var girdiler = {};
  var form = h('form', { class: 'form profil' }, PROFIL_ETIKET.map(function (p) {
    var g = h('input', { type: 'text', 'data-k': p[0], 'aria-label': p[1] });
    g.value = String(D.profil[p[0]] || '');
    girdiler[p[0]] = g;
    return h('label', { class: 'alan' }, [p[1], g]);
  }).concat([h('div', { class: 'alan genis bar' }, [h('button', { type: 'submit' }, 'Kaydet')])]));
  form.addEventListener('submit', function (e) {
    e.preventDefault();
    PROFIL_ETIKET.forEach(function (p) { D.profil[p[0]] = girdiler[p[0]].value.trim(); });
    degisti('Profil kaydedildi.');
  });
  var sifirla = h('button', { type: 'button', class: 'sec' }, 'Bilgilerimi sıfırla');
  sifirla.addEventListener('click', function () {
    if (!window.confirm('Bu cihazdaki profil ve okul bilgisi silinsin mi?')) return;
    PROFIL_ETIKET.forEach(function (p) { D.profil[p[0]] = ''; });
    degisti('Profil sıfırlandı.');
  });
  form.querySelector('.bar').appendChild(sifirla);
  w.appendChild(form);
};

V.gelen = function (w) {
  bBas(w, 'Gelen evrak / süreli yazı takibi', 'Süreli yazılar son cevap tarihine göre izlenir: son güne 3 gün ve daha az kalanlar sarı, süresi geçenler kırmızı, cevaplananlar gri görünür. Cevap yazısının sayısını ve tarihini not alanına yazın.');
  w.appendChild(bBelgeler([['Takip listesini yazdır', 'gelen_liste', { liste: bSatirlar(D.gelen, ['sayi', 'konu', 'gelis', 'son', 'sorumlu', 'durum'], ['gelis', 'son']) }]]));
  w.appendChild(crud('gelen', 'Süreli yazılar', bAlanlar('konu:Konu|sayi:Sayı|gelis:Geliş tarihi:date|son:Son cevap tarihi:date|sorumlu:Sorumlu:@dl-ogretmen|durum:Durum:select:Bekliyor,Hazırlanıyor,Cevaplandı|not:Not:area'),
    { inline: ['durum'], state: bDurum('gelen') }));
};

// Lower-secondary and primary schools hold no make-up exams.
function sorumlulukYok() {
  var t = PB.katla(D.profil.tur);
  return (t.indexOf('ortaokul') >= 0 || t.indexOf('ilkokul') >= 0) && t.indexOf('lise') < 0;
}

function sorOgrBlok() {
  var kutu = h('section', { class: 'sor-ogr' }, [h('h3', {}, 'Sorumluluk sınavına girecek öğrenciler')]);
  var ders = h('input', { type: 'text', 'aria-label': 'Ders', placeholder: 'Ders' });
  var ogr = h('input', { type: 'text', list: 'dl-ogrenci', 'aria-label': 'Öğrenci', placeholder: 'Öğrenci (listeden seçin)' });
  var f = h('form', { class: 'bar' }, [ders, ogr, h('button', { type: 'submit' }, '+ Ekle')]);
  f.addEventListener('submit', function (e) {
    e.preventDefault();
    var o = bOgrenciBul(ogr.value);
    if (!ders.value.trim() || !o) { msg('Ders yazın ve listeden öğrenci seçin.', true); return; }
    D.sorOgr.push({ ders: ders.value.trim(), no: String(o.no == null ? '' : o.no), ad: String(o.ad || ''), sinif: String(o.sinif || '') });
    degisti('Eklendi.');
  });
  kutu.appendChild(f);
  var dersler = [];
  D.sorOgr.forEach(function (s) { if (s && dersler.indexOf(s.ders) < 0) dersler.push(s.ders); });
  dersler.forEach(function (d) {
    var l = D.sorOgr.filter(function (s) { return s && s.ders === d; });
    var satir = l.map(function (s) { return s.ad + ' - ' + s.no + ' - '; }).join('\n');
    kutu.appendChild(h('div', { class: 'blok', 'data-ders': d }, [
      h('div', { class: 'bar' }, [h('strong', {}, d + ' (' + l.length + ' öğrenci)'), belgeDugmesi('sor_tutanak', { ders: d, ogr: satir }, 'Sonuç tutanağı')]),
      h('ul', {}, l.map(function (s) {
        var eksi = h('button', { type: 'button', class: 'sec eksi', title: 'Çıkar' }, '−');
        eksi.addEventListener('click', function () { D.sorOgr.splice(D.sorOgr.indexOf(s), 1); degisti(); });
        return h('li', {}, [[s.no, s.ad, s.sinif].filter(Boolean).join(' - ') + ' ', eksi]);
      }))]));
  });
  return kutu;
}

V.sinav = function (w) {
  var yok = sorumlulukYok();
  bBas(w, 'Sınav planlayıcı', (yok ? 'Beceri' : 'Sorumluluk, beceri') + ' ve ortak yazılı sınavlarını, merkezî sınav görevlerini tarih, salon ve komisyonlarıyla planlayın. Tarihine 3 gün ve daha az kalan sınavlar sarı görünür; sonucu işlenen sınavlar kapanır.');
  if (yok) {
    w.appendChild(h('p', { class: 'not' }, 'Ortaokul ve ilkokullarda sorumluluk sınavı yapılmaz; öğrencinin sınıf geçmesine sınıf öğretmenler kurulu karar verir. Sorumluluk sınavı şablonları yalnız lise profillerinde gösterilir.'));
  }
  w.appendChild(bBelgeler((yok ? [] : [['Sorumluluk takvimi', 'sor_takvim', { liste: bSatirlar(D.sinav.filter(function (s) { return s && s.tur === 'Sorumluluk'; }), ['ad', 'tarih', 'saat', 'salon'], ['tarih']) }],
    ['Sorumluluk sonuç tutanağı', 'sor_tutanak', {}]]).concat([['Gözetmen çizelgesi', 'gozetmen', { liste: bSatirlar(D.sinav, ['ad', 'tarih', 'saat', 'salon', 'komisyon'], ['tarih']) }]])));
  var turler = ['Sorumluluk', 'Beceri', 'Ülke geneli ortak yazılı', 'Okul geneli ortak yazılı', 'Telafi/intibak', 'Merkezî sınav görevi'];
  var alanlar = bAlanlar('ad:Sınav / ders|tur:Tür:select:' + (yok ? turler.slice(1) : turler).join(',') +
    '|tarih:Tarih:date|saat:Saat|salon:Salon|komisyon:Komisyon / gözetmen:@dl-ogretmen|durum:Durum:select:Planlandı,Sorular hazır,Yapıldı,Sonuç işlendi');
  w.appendChild(crud('sinav', 'Sınavlar', alanlar, { inline: ['durum'], state: bDurum('sinav'), act: yok ? null : function (r) {
    return [belgeDugmesi('sor_tutanak', { ders: r.ad, sinav_tarih: r.tarih, uyeler: String(r.komisyon || '').split(',').map(function (x) { return x.trim(); }).filter(Boolean).join('\n') }, 'Tutanak')];
  } }));
  if (!yok) w.appendChild(sorOgrBlok());
};

V.proje = function (w) {
  bBas(w, 'Projeler', 'Okulun yürüttüğü ve başvurduğu projeleri sıradaki son tarihleriyle izleyin: son tarihe 7 gün ve daha az kalanlar sarı, geçenler kırmızı görünür. Öğretmen görevlerini "Proje Görevlendirme" bölümünde tutun.');
  w.appendChild(bBelgeler([['Görevlendirme oluru', 'proje_olur', {}], ['Bilim fuarı programı', 'fuar_prog', {}]]));
  if (kendi(V, 'pgorev')) w.appendChild(h('div', { class: 'bar' }, h('button', { type: 'button', class: 'sec', 'data-go': 'pgorev' }, 'Proje Görevlendirme')));
  w.appendChild(crud('proje', 'Projeler', bAlanlar('ad:Proje adı|tur:Tür:select:TÜBİTAK 4006,eTwinning,Erasmus+ KA1,Erasmus+ KA2,Okul projesi,Sıfır Atık / çevre,Diğer|ekip:Ekip|son:Sıradaki son tarih:date|durum:Durum:select:Fikir,Başvuru,Kabul,Yürütülüyor,Rapor,Tamamlandı'),
    { inline: ['durum'], state: bDurum('proje'), act: function (r) {
      return [belgeDugmesi('proje_olur', { proje: r.ad, program: r.tur, liste: String(r.ekip || '').split(',').map(function (x) { return x.trim(); }).filter(Boolean).join('\n') }, 'Olur')];
    } }));
};

// "12 Ali Kaya (9/A)" from the student suggestions → its parts for the documents.
function disOgrenci(s) {
  var m = /^(\d+)\s+(.+?)\s*\(([^)]*)\)\s*$/.exec(String(s || '').trim());
  return m ? { no: m[1], ogr: m[2], sinif: m[3] } : { ogr: String(s || '') };
}
function disDegerler(r, ek) {
  var o = disOgrenci(r.ogr);
  Object.keys(ek).forEach(function (k) { o[k] = ek[k]; });
  return o;
}

V.dis = function (w) {
  bBas(w, 'Disiplin', 'Disiplin dosyası olay tutanağı ile açılır; öğrencinin savunması yazılı olarak alınır ve savunma için verilen süre beklenir. Savunma aşamasında süresi geçen dosyalar kırmızı görünür.');
  w.appendChild(bBelgeler([['Olay tutanağı', 'dis_olay'], ['Savunma istemi', 'dis_savunma'], ['Veliye bildirim', 'dis_veli'], ['Dizi pusulası', 'dis_dizi'],
    ['Kurul tutanağı', 'tutanak', { kurul: 'Öğrenci Davranışlarını Değerlendirme Kurulu', uyeler: bAdlar(bUyeler('oddk')).join('\n') }]]));
  w.appendChild(crud('dis', 'Disiplin dosyaları', bAlanlar('ogr:Öğrenci (no/sınıf):@dl-ogrenci|olay:Olay|tarih:Olay tarihi:date|savunma:Savunma son tarihi:date|asama:Aşama:select:Tutanak,İfadeler,Savunma,Rehberlik görüşü,Kurul,Veliye bildirildi,Kapandı'),
    { inline: ['asama'], state: bDurum('dis'), act: function (r) {
      return [belgeDugmesi('dis_olay', disDegerler(r, { olay: r.olay, olay_tarih: r.tarih }), 'Tutanak'),
        belgeDugmesi('dis_savunma', disDegerler(r, { olay: r.olay, son_gun: r.savunma }), 'Savunma')];
    } }));
};

V.mali = function (w) {
  bBas(w, 'Mali işler', 'Her harcama ihtiyaç tespitinden ödeme emrine kadar bir dosya olarak izlenir; doğrudan temin alımlarında yaklaşık maliyet ve piyasa araştırması, teslimde muayene ve kabul tutanağı düzenlenir.');
  w.appendChild(bBelgeler([['İhtiyaç listesi', 'luzum'], ['Yaklaşık maliyet cetveli', 'yaklasik'], ['Piyasa araştırma tutanağı', 'piyasa'],
    ['Muayene ve kabul', 'muayene'], ['Ödeme emri kontrol listesi', 'odeme_kontrol']]));
  w.appendChild(crud('mali', 'Harcama dosyaları', bAlanlar('is:İşin adı|tutar:Tutar (₺)|tarih:Tarih:date|firma:Firma|asama:Aşama:select:İhtiyaç,Yaklaşık maliyet,Harcama talimatı,Muayene-kabul,TİF,Ödeme emri,EKAP bildirimi,Tamamlandı|tur:Tür:select:Doğrudan temin,Ek ders,OAB harcaması,Yolluk,Ödül,Diğer'),
    { inline: ['asama'], state: bDurum('mali'), act: function (r) {
      return [belgeDugmesi('piyasa', { is: r.is }, 'Piyasa'), belgeDugmesi('muayene', { is: r.is, firma: r.firma }, 'Muayene'), belgeDugmesi('odeme_kontrol', { is: r.is }, 'Kontrol')];
    } }));
  w.appendChild(h('p', { class: 'toplam' }, 'Toplam: ' + bTutar(PB.toplam(D.mali, 'tutar'))));
  w.appendChild(h('p', { class: 'not' }, 'Ek ders ücretleri harcama dosyası olarak da izlenebilir; aylık ek ders puantajı için "Öğretmen listesi" bölümündeki "Ek ders ön kontrol" evrakını kullanın.'));
};

V.tas = function (w) {
  bBas(w, 'Taşınır işleri', 'Taşınır giriş ve çıkışları taşınır işlem fişiyle kayda alınır; zimmetler, sayım ve kayıttan düşme işlemleri kurul ve komisyon kararlarıyla yapılır.');
  w.appendChild(bBelgeler([['Zimmet listesi', 'zimmet'], ['Sayım tutanağı', 'sayim', { uyeler: bUyeler('sayim').join('\n') }],
    ['Kayıttan düşme', 'dusme', { uyeler: bUyeler('dusme').join('\n') }], ['Sayım kurulu oluru', 'kurul_olur', bKurulOlur('sayim', 'Taşınır Sayım Kurulu')]]));
  w.appendChild(crud('tas', 'Taşınır işlemleri', bAlanlar('is:İşlem / malzeme|tur:Tür:select:Satın alma TİF,Bağış/devir alma,Devretme,Tüketime verme,Zimmet,Kayıttan düşme,Sayım|tarih:Tarih:date|belge:TİF/belge no|durum:Durum:select:Bekliyor,TKYS\'ye işlendi,Onaylandı'),
    { inline: ['durum'], state: bDurum('tas') }));
};

V.isg = function (w) {
  bBas(w, 'İSG ve sivil savunma', 'Risk değerlendirmesi, acil durum planı ve çalışan eğitimleri geçerlilik süreleriyle izlenir; tatbikatlar en az yılda bir yapılır ve raporlanır.');
  w.appendChild(bBelgeler([['Tatbikat raporu', 'tatbikat'], ['İSG kurul tutanağı', 'isg_kurul', { kurul: 'İSG Kurulu', uyeler: bAdlar(bUyeler('isg')).join('\n') }],
    ['Eğitim katılım listesi', 'isg_egitim', { egitim: 'Temel iş sağlığı ve güvenliği eğitimi', sure: '8 saat' }], ['Sivil savunma servisleri', 'sivil_servis'],
    ['Güvenlik ekibi oluru', 'kurul_olur', bKurulOlur('guv', 'Okul Güvenliği Yönetim Ekibi')]]));
  w.appendChild(h('h3', {}, 'Geçerlilik süreleri'));
  w.appendChild(isgGecerlilik());
  w.appendChild(crud('tatbikat', 'Tatbikatlar', bAlanlar('tur:Tür:select:Deprem,Yangın,Tahliye,Diğer|tarih:Tarih:date|sure:Tahliye süresi (dk)|not:Not'),
    { act: function (r) { return [belgeDugmesi('tatbikat', { tur: r.tur, tarih: r.tarih, sure: r.sure, gozlem: r.not }, 'Rapor')]; } }));
  if (kendi(MD.KAYNAK, 'isg')) w.appendChild(h('p', { class: 'not' }, String(MD.KAYNAK.isg)));
};

V.sok = function (w) {
  if (!Array.isArray(D.sok)) D.sok = [];
  bBas(w, 'Şube öğretmenler kurulu takibi', 'Şube öğretmenler kurulları her şube için dönem başında, dönem sonunda ve ders yılı sonunda toplanır; tutanaklar sınıf rehber öğretmenlerinden teslim alınır. Tarihi geçtiği hâlde "Planlandı" durumunda kalan toplantılar kırmızı görünür.');
  var t = PB.katla(D.profil.tur);
  if (t.indexOf('ilkokul') >= 0 && t.indexOf('ortaokul') < 0) {
    w.appendChild(h('div', { class: 'kirmizi' }, 'İlkokullarda şube öğretmenler kurulu oluşturulmaz (m.36/1).'));
  }
  w.appendChild(bBelgeler([['Takip çizelgesini yazdır', 'sok_takip', { liste: bSatirlar(D.sok, ['sube', 'rehber', 'donem', 'tarih', 'durum'], ['tarih']) }],
    ['ŞÖK tutanağı hazırla', 'tala:sok']]));
  w.appendChild(crud('sok', 'Şube kurulları', bAlanlar('sube:Şube|rehber:Sınıf rehber öğretmeni:@dl-ogretmen|donem:Dönem:select:1. Dönem,2. Dönem,Ders yılı sonu|tarih:Toplantı tarihi:date|durum:Durum:select:Planlandı,Yapıldı,Tutanak teslim edildi'),
    { inline: ['durum'], state: bDurum('sok') }));
};
