// Built-in template "rpd_karar": the decisions of the school's guidance services commission.
(function (T) {
  'use strict';

  var A = T.ALAN;
  var TOPLANTILAR = ['Sene Başı', '1. Dönem Sonu', '2. Dönem Başı', 'Sene Sonu'];
  var KARARLAR = [
    'Okul rehberlik ve psikolojik danışma programının ihtiyaç analizi sonuçlarına göre hazırlanmasına,',
    'Sınıf rehberlik planlarının sınıf rehber öğretmenlerince hazırlanarak rehberlik servisine teslim edilmesine,',
    'Sınıf rehberlik dosyalarının düzenli tutulmasına,',
    'Öğrenci bilgi formları ve sınıf risk haritalarının zamanında tamamlanmasına,',
    'Rehberlik servisine yönlendirmelerin yönlendirme formuyla yapılmasına,',
    'Devamsızlık nedenlerinin araştırılarak velilerle iş birliği yapılmasına,',
    'Risk altındaki öğrenciler için eylem planları hazırlanmasına,',
    'Ekonomik desteğe ihtiyaç duyan öğrencilerin belirlenerek ilgili birimlere bildirilmesine,',
    'Kaynaştırma öğrencileri için BEP hazırlanmasına ve destek eğitim odası çalışmalarının planlanmasına,',
    'Yabancı uyruklu öğrencilerin uyum süreçlerinin izlenmesine,',
    'Mesleki rehberlik çalışmalarının yıl boyunca sürdürülmesine karar verildi.'
  ];

  function build(p, f) {
    p = p || {};
    f = f || {};
    var yil = (T.al(f, 'egitim_yili') || T.egitimYili()).replace(/-/g, '/');
    var okul = T.okulAdi(p) || '……………';
    var tur = T.al(f, 'tur') || TOPLANTILAR[0];
    var b = [{ t: 'h1', x: T.U(yil + ' Yılı ' + okul + ' ' + tur + ' Rehberlik Hizmetleri Yürütme Komisyonu Kararları') }];
    b.push(T.bilgi([['Tarih', T.trDate(T.al(f, 'tarih'))]]));
    var k = T.lines(f.kararlar);
    b.push({ t: 'ol', items: k.length ? k : KARARLAR.slice() });
    b.push({ t: 'h2', x: 'KOMİSYON ÜYELERİ' }, T.imza(T.uyeler(p, f)));
    b.push(T.mudurOnay(p, f));
    return b;
  }

  T.ekle({
    id: 'rpd_karar',
    kat: 'Kurul ve Komisyonlar',
    baslik: 'Rehberlik Hizmetleri Yürütme Komisyonu Kararları',
    kaynak: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği',
    alan: [{ k: 'tur', l: 'Toplantı', type: 'select', opts: TOPLANTILAR.slice() }, A.tarih, A.kat, A.kar],
    build: build
  });
})(TALA);
