// Guidance forms of the guidance tools: the individual interview record of the guidance service
// (rhb_bireysel) and the class's monthly guidance report (rhb_aylik).
(function (T) {
  'use strict';

  var GELIS = ['Kendi isteğiyle', 'Öğretmen yönlendirmesi', 'Veli talebi', 'Okul yönetimi', 'Rehber öğretmenin çağrısı'];
  var HIZMET = ['Eğitsel', 'Kişisel-sosyal', 'Mesleki', 'Aile ile ilgili', 'Diğer'];
  var YONLENDIRME = ['Gerekmedi', 'Sınıf rehber öğretmeniyle iş birliği yapılacak', 'Veli ile görüşme planlandı',
    'Rehberlik ve Araştırma Merkezine (RAM) yönlendirildi', 'Sağlık kuruluşuna başvurulması önerildi', 'Okul yönetimine bilgi verildi'];
  var AYLAR = ['', 'Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  var CIFT = T.CIZGI + T.CIZGI + '\n' + T.CIZGI + T.CIZGI;

  function bolum(baslik, v) {
    var l = T.lines(v);
    return [{ t: 'h2', x: baslik }, { t: 'p', x: l.length ? l.join('\n') : CIFT }];
  }
  function liste(baslik, v) {
    var l = T.lines(v);
    return [{ t: 'h2', x: baslik }, l.length ? { t: 'ul', items: l } : { t: 'p', x: CIFT }];
  }

  // Counsellors sign as such; any other teacher with the subject's title.
  function unvan(p) {
    var b = T.al(p, 'brans');
    if (/rehber|pdr|psikolojik/.test(T.norm(b))) return 'Rehber Öğretmen / Psikolojik Danışman';
    return b ? b + ' Öğretmeni' : 'Öğretmen';
  }

  function bireysel(p, f) {
    p = p || {};
    f = f || {};
    var b = T.baslikBlok(p, 'BİREYSEL GÖRÜŞME KAYIT FORMU');
    b.push(T.bilgi([
      ['Öğrenci', T.al(f, 'ogrenci') || T.NOKTA],
      ['Sınıf/Şube', T.al(f, 'sinif') || T.NOKTA],
      ['Görüşme tarihi / saati', (T.trDate(T.al(f, 'tarih')) || T.NOKTA) + (T.al(f, 'saat') ? ' ' + T.al(f, 'saat') : '')],
      ['Görüşme no', T.al(f, 'no') || T.NOKTA],
      ['Görüşmeye geliş şekli', T.al(f, 'gelis') || T.NOKTA],
      ['Hizmet alanı', T.al(f, 'alan') || T.NOKTA]
    ]));
    b = b.concat(bolum('GÖRÜŞME NEDENİ', f.neden), bolum('GÖRÜŞMENİN ÖZETİ', f.ozet), bolum('ALINAN KARARLAR VE ÜZERİNDE ANLAŞILAN ADIMLAR', f.adimlar));
    b.push(T.bilgi([
      ['Yönlendirme', T.al(f, 'yonlendirme') || T.NOKTA],
      ['Sonraki görüşme tarihi', T.trDate(T.al(f, 'sonraki')) || T.NOKTA]
    ]));
    b.push({ t: 'note', x: 'GİZLİDİR. Bu form psikolojik danışma sürecine ait bilgiler içerir; rehberlik servisinde saklanır, öğrencinin ve velinin izni ya da yasal bir zorunluluk olmadan başka kişilerle paylaşılmaz.' });
    b.push(T.imza([(T.al(p, 'ad') || T.CIZGI) + '\n' + unvan(p)]));
    return b;
  }

  function aylik(p, f) {
    p = p || {};
    f = f || {};
    var sinif = T.al(f, 'sinif') || T.al(p, 'sinif');
    var b = T.baslikBlok(p, T.U((sinif || T.NOKTA) + ' SINIFI ' + (T.al(f, 'ay') || T.NOKTA) + ' AYI REHBERLİK FAALİYET RAPORU'));
    b.push(T.bilgi([
      ['Eğitim-Öğretim Yılı', T.al(f, 'egitim_yili') || T.egitimYili()],
      ['Sınıf/Şube', sinif || T.NOKTA],
      ['Rapor tarihi', T.trDate(T.al(f, 'tarih')) || T.NOKTA],
      ['Sınıf mevcudu', T.al(f, 'mevcut') || T.NOKTA],
      ['Sınıf rehber öğretmeni', T.al(p, 'ad') || T.NOKTA]
    ]));
    b = b.concat(
      liste('YAPILAN REHBERLİK ÇALIŞMALARI', f.yapilan),
      bolum('BİREYSEL GÖRÜŞMELER VE YÖNLENDİRMELER', f.bireysel),
      liste('VELİ İLE YAPILAN ÇALIŞMALAR', f.veli),
      bolum('GÖZLEMLER', f.gozlem),
      bolum('REHBERLİK SERVİSİNDEN BEKLENEN DESTEK', f.destek));
    b.push(T.imza([(T.al(p, 'ad') || T.CIZGI) + '\n' + (sinif ? sinif + ' ' : '') + 'Sınıf Rehber Öğretmeni']));
    return b;
  }

  var KAYNAK = 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği';
  T.ekle({
    id: 'rhb_bireysel', kat: 'Rehberlik', baslik: 'Bireysel Görüşme Kayıt Formu (Rehberlik Servisi)', kaynak: KAYNAK,
    alan: [
      { k: 'ogrenci', l: 'Öğrenci (ad soyad / no)' }, { k: 'sinif', l: 'Sınıf/Şube' }, T.ALAN.tarih, T.ALAN.saat,
      { k: 'no', l: 'Görüşme no', ph: '1' },
      { k: 'gelis', l: 'Görüşmeye geliş şekli', type: 'select', opts: GELIS },
      { k: 'alan', l: 'Hizmet alanı', type: 'select', opts: HIZMET },
      { k: 'neden', l: 'Görüşme nedeni', type: 'area' }, { k: 'ozet', l: 'Görüşmenin özeti', type: 'area' },
      { k: 'adimlar', l: 'Alınan kararlar / üzerinde anlaşılan adımlar', type: 'area' },
      { k: 'yonlendirme', l: 'Yönlendirme', type: 'select', opts: YONLENDIRME },
      { k: 'sonraki', l: 'Sonraki görüşme tarihi', type: 'date' }
    ],
    build: bireysel
  });
  T.ekle({
    id: 'rhb_aylik', kat: 'Rehberlik', baslik: 'Sınıf Rehberlik Aylık Faaliyet Raporu', kaynak: KAYNAK,
    alan: [
      { k: 'sinif', l: 'Sınıf/Şube (boşsa profildeki sınıf)' }, { k: 'ay', l: 'Ay', type: 'select', opts: AYLAR },
      { k: 'tarih', l: 'Rapor tarihi', type: 'date' }, { k: 'mevcut', l: 'Sınıf mevcudu' },
      { k: 'yapilan', l: 'Yapılan rehberlik çalışmaları (her satır bir çalışma)', type: 'area' },
      { k: 'bireysel', l: 'Bireysel görüşmeler / yönlendirmeler (yalnızca sayı)' },
      { k: 'veli', l: 'Veli ile yapılan çalışmalar (her satır bir çalışma)', type: 'area' },
      { k: 'gozlem', l: 'Sınıfa ilişkin gözlemler', type: 'area' },
      { k: 'destek', l: 'Rehberlik servisinden beklenen destek', type: 'area' }
    ],
    build: aylik
  });
})(TALA);
