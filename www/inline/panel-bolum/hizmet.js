// Sections of the school's services: parent–school association, canteen, transport, school
// health, guidance and vocational training in workplaces.

V.oab = function (w) {
  bBas(w, 'Okul-Aile Birliği', 'Okul-aile birliğinin genel kurulu, yönetim ve denetleme kurulu kararları, gelir-gider kayıtları ve bağış makbuzları bu bölümde tutulur. Harcamalar yönetim kurulu kararıyla yapılır; bağışlar makbuz karşılığında alınır.');
  w.appendChild(bBelgeler([['Genel kurul çağrısı', 'oab_cagri'], ['Genel kurul tutanağı', 'oab_gktut'], ['Yönetim kurulu kararı', 'oab_yktut'],
    ['Gelir-gider tablosu', 'oab_gelir', {
      gelir: bSatirlar(D.oabGelir.filter(function (r) { return r && r.tur !== 'Gider'; }), ['aciklama', 'tutar']),
      gider: bSatirlar(D.oabGelir.filter(function (r) { return r && r.tur === 'Gider'; }), ['aciklama', 'tutar']) }],
    ['Denetleme raporu', 'oab_denetim'], ['Bağış belgesi', 'oab_bagis'], ['Genel kurul duyurusu (kısa)', 'oab_genel']]));
  var kl = bKontrol('OAB yıllık');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('oabUye', 'Kurul üyeleri', bAlanlar('ad:Ad Soyad|kurul:Kurul:select:Yönetim kurulu,Denetleme kurulu|gorev:Görev:select:Başkan,Başkan yardımcısı,Sayman,Sekreter,Üye,Yedek üye|tel:Telefon')));
  w.appendChild(crud('oabKarar', 'Karar defteri', bAlanlar('no:Karar no|tarih:Tarih:date|konu:Konu|tutar:Tutar (varsa)'), { act: function (r) {
    return [belgeDugmesi('oab_yktut', { karar_no: r.no, tarih: r.tarih, gundem: r.konu, kararlar: r.konu }, 'Tutanak')];
  } }));
  w.appendChild(crud('oabGelir', 'Gelir-gider kayıtları', bAlanlar('tarih:Tarih:date|tur:Tür:select:Gelir,Gider|aciklama:Açıklama|tutar:Tutar (₺)|belge:Belge no')));
  var t = PB.oabToplam(D.oabGelir);
  w.appendChild(h('p', { class: 'toplam' }, 'Toplam gelir: ' + bTutar(t.gelir) + ' · gider: ' + bTutar(t.gider) + ' · kalan: ' + bTutar(t.kalan)));
  w.appendChild(crud('oabBagis', 'Bağış makbuzları', bAlanlar('no:Makbuz no|tarih:Tarih:date|bagisci:Bağışçı|tutar:Tutar/ ayni|amac:Amaç'), { act: function (r) {
    return [belgeDugmesi('oab_bagis', { makbuz: r.no, tarih: r.tarih, bagisci: r.bagisci, tutar: r.tutar, amac: r.amac }, 'Makbuz')];
  } }));
};

V.kantin = function (w) {
  bBas(w, 'Kantin denetimi', 'Kantin kira sözleşmesi ve hijyen belgesi geçerlilik süreleriyle izlenir; denetim ekibi kantini her ay denetler, fiyat listesi onaylanarak görünür yere asılır.');
  w.appendChild(bBelgeler([['Aylık denetim tutanağı', 'kantin_den'], ['Fiyat listesi onayı', 'kantin_fiyat'],
    ['Denetim ekibi oluru', 'kurul_olur', bKurulOlur('kantin', 'Kantin Denetim Ekibi')]]));
  ['Kantin', 'Hijyen (kantin/yemekhane)'].forEach(function (ad) { var k = bKontrol(ad); if (k) w.appendChild(k); });
  w.appendChild(crud('kantinSoz', 'Kira sözleşmesi ve belgeler', bAlanlar('isletmeci:İşletmeci|bas:Sözleşme başlangıcı:date|bit:Sözleşme bitişi:date|kira:Aylık kira (₺)|hijyen:Hijyen belgesi bitişi:date'),
    { state: bDurum('kantinSoz'), act: function (r) { return [bKalan([['Sözleşme', r.bit], ['Hijyen', r.hijyen]])]; } }));
  w.appendChild(crud('kantinDen', 'Denetimler', bAlanlar('tarih:Tarih:date|sonuc:Sonuç:select:Uygun,Uygunsuzluk var,Giderildi|not:Not'),
    { inline: ['sonuc'], act: function (r) { return [belgeDugmesi('kantin_den', { tarih: r.tarih, aciklama: r.not }, 'Tutanak')]; } }));
  w.appendChild(crud('kantinFiyat', 'Fiyat listesi', bAlanlar('urun:Ürün|gram:Gramaj/adet|fiyat:Fiyat (₺)')));
  w.appendChild(h('div', { class: 'bar' }, belgeDugmesi('kantin_fiyat', { liste: bSatirlar(D.kantinFiyat, ['urun', 'gram', 'fiyat']) }, 'Listeyi onay evrakı yap')));
};

var SERVIS_BELGE = [['ruhsat', 'Ruhsat'], ['muayene', 'Muayene'], ['sigorta', 'Sigorta'], ['src', 'SRC'], ['psiko', 'Psikoteknik'], ['rehberBelge', 'Rehber belgesi']];

V.servis = function (w) {
  bBas(w, 'Taşıma ve servis', 'Okul servis araçlarının ruhsat, muayene, sigorta ve şoför belgeleri geçerlilik süreleriyle izlenir; süresi 30 gün içinde dolan belgeler sarı, dolanlar kırmızı görünür. Araçlar dönem içinde denetlenir.');
  w.appendChild(bBelgeler([['Denetim tutanağı', 'servis_den'], ['Öğrenci listesi', 'servis_liste'],
    ['Servis denetim komisyonu oluru', 'kurul_olur', bKurulOlur('servis', 'Servis Denetim / Taşımacıyı Tespit Komisyonu')]]));
  var kl = bKontrol('Servis sene başı');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('servis', 'Araçlar', bAlanlar('plaka:Plaka|guzergah:Güzergâh|tur:Tür:select:Okul servisi,Taşımalı eğitim|sofor:Şoför|rehber:Rehber personel|ruhsat:Ruhsat/ izin bitişi:date|muayene:Muayene bitişi:date|sigorta:Sigorta bitişi:date|src:Şoför SRC bitişi:date|psiko:Psikoteknik bitişi:date|rehberBelge:Rehber belgesi bitişi:date'),
    { state: bDurum('servis'), act: function (r) {
      return [bKalan(SERVIS_BELGE.map(function (b) { return [b[1], r[b[0]]]; })), belgeDugmesi('servis_den', { plaka: r.plaka, sofor: r.sofor, rehber: r.rehber }, 'Denetim')];
    } }));
  w.appendChild(h('h3', {}, 'Araçlara öğrenci ataması'));
  if (!D.servis.length) w.appendChild(h('p', { class: 'bos' }, 'Önce araç ekleyin.'));
  D.servis.forEach(function (r, i) {
    if (!r) return;
    if (!Array.isArray(r.ogr)) r.ogr = [];
    w.appendChild(katlanir('servis:' + i, String(r.plaka || '') + ' — ' + String(r.guzergah || '') + ' (' + r.ogr.length + ' öğrenci)', h('div', { 'data-arac': String(r.plaka || '') }, [
      bOgrenciAtama(r, true),
      h('div', { class: 'bar' }, belgeDugmesi('servis_liste', { plaka: r.plaka, guzergah: r.guzergah, sofor: r.sofor, rehber: r.rehber, liste: bOgrenciSatirlari(r, true) }, 'Liste evrakı'))])));
  });
  w.appendChild(crud('servisDen', 'Denetim kayıtları', bAlanlar('plaka:Plaka|tarih:Tarih:date|sonuc:Sonuç:select:Uygun,Eksik var,Giderildi|not:Not'), { inline: ['sonuc'] }));
};

V.saglik = function (w) {
  bBas(w, 'Okul sağlığı', 'Sağlık taramaları, aşı ve sağlık programları veli onayıyla yürütülür; revirde yapılan uygulamalar kayda alınır, hijyen ve sağlık belgeleri geçerlilik süreleriyle izlenir.');
  w.appendChild(bBelgeler([['Tarama/ aşı veli onayı', 'saglik_tarama'], ['Revir kayıt çizelgesi', 'ilac_kayit'], ['İlk yardım ekibi ve dolap', 'ilkyardim'],
    ['Okul sağlığı ekibi oluru', 'kurul_olur', bKurulOlur('saglik', 'Okul Sağlığı Yönetim Ekibi')]]));
  var kl = bKontrol('Okul sağlığı');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('saglikKayit', 'Tarama, aşı ve programlar', bAlanlar('konu:Çalışma|tur:Tür:select:Sağlık taraması,Aşı,Beslenme Dostu Okul,Ağız-diş,Göz,Eğitim/ seminer,Diğer|tarih:Tarih:date|kurum:Kurum|durum:Durum:select:Planlandı,Veli onayları alınıyor,Yapıldı'),
    { inline: ['durum'], act: function (r) { return [belgeDugmesi('saglik_tarama', { konu: r.konu, uygulama_tarih: r.tarih, kurum: r.kurum }, 'Veli onayı')]; } }));
  w.appendChild(crud('saglikBelge', 'Hijyen ve sağlık belgeleri (geçerlilik)', bAlanlar('belge:Belge|kisi:Kişi/ yer|bitis:Geçerlilik sonu:date'),
    { state: bDurum('saglikBelge'), act: function (r) { return [bKalan([['Kalan', r.bitis]])]; } }));
};

V.rehber = function (w) {
  bBas(w, 'Rehberlik işleri', 'Rehberlik ve araştırma merkezine yönlendirmeler veli onayıyla yapılır; kaynaştırma öğrencilerinin raporları geçerlilik süreleriyle izlenir ve BEP birimi her öğrenci için plan hazırlar. Görüşmeler gizlilik içinde kayda alınır.');
  w.appendChild(bBelgeler([['RAM yönlendirme yazısı', 'ram_sevk'], ['BEP birimi tutanağı', 'bep_tutanak', { uyeler: bAdlar(bUyeler('bep')).join('\n') }],
    ['Görüşme kayıt formu', 'gorusme_kayit'], ['Dönem/ yıl sonu raporu', 'rehber_rapor'],
    ['Rehberlik komisyonu oluru', 'kurul_olur', bKurulOlur('rpd', 'Rehberlik ve Psikolojik Danışma Hizmetleri Yürütme Komisyonu')]]));
  var kl = bKontrol('Rehberlik');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('ram', 'RAM yönlendirmeleri', bAlanlar('ogr:Öğrenci:@dl-ogrenci|tarih:Gönderim tarihi:date|neden:Neden|durum:Durum:select:Veli onayı bekleniyor,Gönderildi,Rapor geldi,Kurul kararı alındı'),
    { inline: ['durum'], act: function (r) { var o = disOgrenci(r.ogr); return [belgeDugmesi('ram_sevk', { ogr: o.ogr, sinif: o.sinif || '', neden: r.neden }, 'Yazı')]; } }));
  w.appendChild(crud('bep', 'BEP ve kaynaştırma öğrencileri', bAlanlar('ogr:Öğrenci:@dl-ogrenci|tani:Rapor/ karar|bitis:Rapor geçerlilik sonu:date|bepTarih:BEP tarihi:date|sorumlu:Sınıf/ ders öğretmeni:@dl-ogretmen'),
    { state: bDurum('bep'), act: function (r) { return [bKalan([['Kalan', r.bitis]]), belgeDugmesi('bep_tutanak', { tarih: r.bepTarih, gundem: String(r.ogr || '') + ' için bireyselleştirilmiş eğitim programı' }, 'BEP tutanağı')]; } }));
  w.appendChild(crud('rehberGor', 'Görüşme ve psikososyal çalışma kayıtları', bAlanlar('tarih:Tarih:date|kim:Öğrenci/ veli/ sınıf:@dl-ogrenci|tur:Tür:select:Bireysel görüşme,Veli görüşmesi,Sınıf etkinliği,Psikososyal destek,Grup çalışması,Müşavirlik|konu:Konu|takip:Sonraki görüşme:date'),
    { state: bDurum('rehberGor') }));
};

function stajHesap() {
  var g = h('input', { type: 'text', inputmode: 'decimal', 'aria-label': 'Net asgari ücret (₺)' });
  g.value = D.asgari || '';
  g.addEventListener('change', function () { D.asgari = g.value.trim(); degisti(); });
  var u = PB.stajUcret(D.asgari);
  var sonuc = u
    ? h('ul', { class: 'staj-hesap' }, [h('li', {}, 'Öğrenciye ödenecek en az ücret (%30): ' + u.metin.ucret + ' ₺'),
      h('li', {}, 'Devlet katkısı (20\'den az personel, üçte iki): ' + u.metin.az + ' ₺'),
      h('li', {}, 'Devlet katkısı (20 ve üzeri personel, üçte bir): ' + u.metin.cok + ' ₺')])
    : h('p', { class: 'not' }, 'Hesaplama için asgari ücreti yazın.');
  return h('section', { class: 'staj-ucret' }, [h('label', { class: 'alan' }, ['Net asgari ücret (₺)', g]), sonuc]);
}

V.staj = function (w) {
  bBas(w, 'İşletmede mesleki eğitim ve staj', 'İşletmelerle sözleşme imzalanır, öğrencilerin SGK girişleri eğitime başlamadan yapılır ve koordinatör öğretmenler işletmeleri düzenli olarak denetler. SGK girişi yapılmadan öğrencisi başlayan işletmeler kırmızı görünür.');
  w.appendChild(bBelgeler([['Koordinatör görevlendirmesi', 'staj_koord', { liste: bSatirlar(D.isletme, ['koord', 'ad']) }], ['İşletme denetim formu', 'staj_denetim'],
    ['Devam çizelgesi', 'staj_devam'], ['İşletme öğrenci listesi', 'staj_liste']]));
  w.appendChild(stajHesap());
  var kl = bKontrol('İşletmede mesleki eğitim');
  if (kl) w.appendChild(kl);
  w.appendChild(crud('isletme', 'İşletmeler', bAlanlar('ad:İşletme adı|alan:Alan/ dal|yetkili:Yetkili/ usta öğretici|tel:Telefon|personel:Personel sayısı:select:20\'den az,20 ve üzeri|soz:Sözleşme bitişi:date|sgk:SGK girişleri:select:Yapılmadı,Yapıldı|koord:Koordinatör öğretmen:@dl-ogretmen|durum:Durum:select:Görüşülüyor,Sözleşme imzalandı,Öğrenci başladı,Sorunlu,Sona erdi'),
    { inline: ['durum', 'sgk'], state: bDurum('isletme'), act: function (r) {
      var n = Array.isArray(r.ogr) ? r.ogr.length : 0, k = PB.stajKatki(D.asgari, r.personel, n);
      return [h('small', { class: 'staj-sayi' }, n + ' öğrenci' + (k ? ' · aylık katkı ' + k : '')), bKalan([['Sözleşme', r.soz]]),
        belgeDugmesi('staj_denetim', { isletme: r.ad, koord: r.koord }, 'Denetim')];
    } }));
  w.appendChild(h('h3', {}, 'İşletmelere öğrenci ataması'));
  if (!D.isletme.length) w.appendChild(h('p', { class: 'bos' }, 'Önce işletme ekleyin.'));
  D.isletme.forEach(function (r, i) {
    if (!r) return;
    if (!Array.isArray(r.ogr)) r.ogr = [];
    var koord = String(r.koord || '').trim();
    w.appendChild(katlanir('isletme:' + i, String(r.ad || '') + ' — ' + (koord || 'koordinatör yok') + ' (' + r.ogr.length + ' öğrenci)', h('div', { 'data-isletme': String(r.ad || '') }, [
      bOgrenciAtama(r, true),
      h('div', { class: 'bar' }, belgeDugmesi('staj_liste', { isletme: r.ad, koord: koord, liste: bOgrenciSatirlari(r, true) }, 'Liste evrakı'))])));
  });
  w.appendChild(crud('stajDevam', 'Devamsızlık kayıtları', bAlanlar('ogr:Öğrenci:@dl-ogrenci|tarih:Tarih:date|durum:Durum:select:Devamsız,Raporlu,İzinli,Geç geldi|isletme:İşletme:@dl-isletme')));
  w.appendChild(crud('stajDen', 'İşletme denetimleri', bAlanlar('isletme:İşletme:@dl-isletme|tarih:Tarih:date|koord:Koordinatör:@dl-ogretmen|sonuc:Sonuç:select:Uygun,Sorun var,Giderildi|not:Not'), { inline: ['sonuc'] }));
  w.appendChild(h('datalist', { id: 'dl-isletme' }, D.isletme.filter(Boolean).map(function (r) { return h('option', { value: String(r.ad || '') }); })));
};
