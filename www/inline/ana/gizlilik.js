// The app's copy of its privacy statement (the same text as gizlilik.html), shown by «Gizlilik».

var GIZLILIK = {
  surum: 'Son güncelleme: 16.11.2026 · Sürüm 2.3',
  bolumler: [
    ["Geliştirici ve veri sorumlusu:",
     "Kivra, Perdix tarafından geliştirilir ve yayımlanır. 6698 sayılı Kişisel Verilerin Korunması Kanunu kapsamında isteğe bağlı hesap ve bulut eşitleme hizmetinde işlenen veriler için veri sorumlusu Perdix'tir."],
    ["Hesapsız kullanım.",
     "Hesap açmadan uygulama internet bağlantısı olmadan çalışır; profil, form, plan ve liste verileriniz yalnızca cihazınızdaki uygulama ya da tarayıcı depolamasında tutulur ve hiçbir sunucuya gönderilmez."],
    ["İsteğe bağlı hesap ve bulut eşitleme.",
     "İsterseniz bir hesap açarak verilerinizi telefonunuz ile bilgisayarınız arasında bir bulut hizmeti üzerinden eşitleyebilirsiniz. Bu durumda e-posta adresiniz, parolanızın geri döndürülemeyen PBKDF2 özeti ve girdiğiniz veriler orada saklanır; aktarım HTTPS ile şifreli yapılır ve her kullanıcının verisi ayrı tutulur. Giriş denemelerinin IP adresleri en çok 24 saat saklanır."],
    ["Öğrenci bilgileri (KVKK).",
     "Öğrenci bilgileri cihazdan yalnızca eşitlemeyi siz açtığınızda ve yalnızca kendi hesabınıza gider. Bu bilgilerin 6698 sayılı Kanuna uygun işlenmesi kullanıcının sorumluluğundadır; ad ve soyad yerine baş harflerin kullanılmasını öneririz."],
    ["Yapay zekâ destekli öneriler (isteğe bağlı).",
     "Öneri özellikleri yalnızca ilgili düğmeye bastığınızda çalışır ve internet bağlantısı gerektirir. Bunun için ders, sınıf, kazanım ve form alanlarının adları ile durumları; PDF'ten benzer belge hazırlama özelliğinde ise kişisel bilgileri ayıklanmış belge metninin en çok 14.000 karakteri hizmetin sunucusuna ve bir yapay zekâ sağlayıcısına gönderilir. Öğrenci bilgisi gönderilmez. Sonuçlar öneridir; kullanmadan önce gözden geçirmeniz gerekir. PDF okuma ve metin tanıma (OCR) kitaplıkları uygulama paketinin içinden yüklenir; PDF okuyucu yalnızca paket içindeki kopyası bulunamazsa, bütünlüğü doğrulanarak herkese açık bir içerik dağıtım ağından (CDN) indirilebilir. Resmî sınav soruları hazırlanırken yalnızca Millî Eğitim Bakanlığının onayladığı yapay zekâ araçları kullanılabilir (Ölçme ve Değerlendirme Yönetmeliği, madde 4/1-h; Resmî Gazete, 14.11.2026)."],
    ["Yıllık MEB verisi.",
     "Uygulama, herkese açık yıllık bir veri dosyasını (çalışma takvimi, belirli gün ve haftalar) indirir; bu işlemde hiçbir kişisel veri gönderilmez."],
    ["Reklam ve ölçüm.",
     "İleride reklam ve anonim kullanım istatistikleri eklenebilir. Kişiselleştirilmiş reklamlar için ayrıca onayınız alınır. Belgeleriniz ve öğrenci içerikleri hiçbir zaman reklam amacıyla kullanılmaz."],
    ["Silme ve haklarınız.",
     "Hesabınızı ve sunucudaki tüm verilerinizi \"Hesap ve eşitleme\" ekranındaki \"Hesabı sil\" düğmesiyle tek seferde silebilirsiniz. Cihazdaki veriler, uygulamanın ya da tarayıcının verileri temizlendiğinde silinir. Kanunun 11. maddesindeki haklarınıza ilişkin başvurularınızı veri sorumlusu Perdix'e, uygulamanın yayımlandığı sayfada belirtilen iletişim adresinden yazılı olarak iletebilirsiniz."],
    ["Değişiklikler.",
     "Bu politika değiştiğinde yeni metin bu sayfada ve uygulamanın içinde yayımlanır."],
    ["Yasal not.",
     "Şablon metinleri yayıncının kendi yazımıdır; kullanmadan önce resmî kaynaklarla karşılaştırmanızı öneririz."]
  ],
  son: '© 2026 Perdix. Tüm hakları saklıdır.'
};

function gizlilik() {
  cur = null;
  land(false);
  var w = isAlani();
  w.appendChild(h('h2', { text: 'Gizlilik politikası' }));
  w.appendChild(msgAlani());
  w.appendChild(h('p', { class: 'aciklama', text: GIZLILIK.surum }));
  GIZLILIK.bolumler.forEach(function (b) {
    w.appendChild(h('p', null, [h('b', { text: b[0] }), ' ' + b[1]]));
  });
  w.appendChild(h('p', { class: 'aciklama', text: GIZLILIK.son }));
  ekranaGec();
}
