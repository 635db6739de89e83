// Dashboard: profile warning, four cards, the next 30 days, today's duty, open tasks and the
// document package's weekly card with the panel's own timed items.

var GUN_ADLARI = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];

function kart(sayi, baslik, alt) {
  return h('div', { class: 'kart' }, [h('strong', {}, String(sayi)), h('span', {}, baslik), alt ? h('small', {}, alt) : null]);
}

function satirSinifi(n) { return n < 0 ? 'late' : n <= 7 ? 'soon' : null; }

// The chosen person's open tasks (everybody's when nobody is chosen).
function acikGorevler() {
  var al = PH.benAlanlari(D);
  return D.gorev.filter(function (g) { return g && !g.done && PH.gorevBenim(g, D, al); });
}

// Panel items of the weekly card: due within 7 days or overdue, sorted by date.
function haftalikPanel() {
  var l = [];
  var ekle = function (t, metin, k) { if (t && PH.gunKaldi(t) <= 7) l.push({ tarih: t, metin: metin, k: k }); };
  D.gelen.forEach(function (g) { if (g && g.durum !== 'Cevaplandı') ekle(g.son, 'Süreli yazı: ' + (g.konu || ''), 'gelen'); });
  D.sinav.forEach(function (s) { if (s && s.durum !== 'Yapıldı' && s.durum !== 'Sonuç işlendi') ekle(s.tarih, 'Sınav: ' + (s.ad || ''), 'sinav'); });
  (Array.isArray(D.sok) ? D.sok : []).forEach(function (s) { if (s && s.durum === 'Planlandı') ekle(s.tarih, 'Şube öğretmenler kurulu: ' + (s.sube || ''), 'sok'); });
  return PH.sirala(l, 'tarih');
}

function haftalikKart(w) {
  if (typeof EV === 'undefined' || !EV || typeof EV.home !== 'function') return;
  var kutu = h('section', { class: 'ev-kart' });
  try { EV.home(kutu); } catch (e) { if (window.console) console.error(e); return; }
  var l = haftalikPanel(), bas = kutu.querySelector('h3');
  if (l.length) {
    var not = kutu.querySelector('p.not');
    if (not && /hazırlanacak evrak yok/.test(not.textContent)) not.textContent = 'Hatırlatıcı evrak yok; süreli işler aşağıda. Yaklaşan evraklar en altta.';
    var n = PH.gunKaldi;
    var ul = h('ul', { class: 'panel-hafta' }, l.map(function (x) {
      var g = n(x.tarih);
      return h('li', {}, [TALA.trDate(x.tarih) + ' · ' + (g < 0 ? (-g) + ' gün gecikti' : g === 0 ? 'bugün' : g + ' gün') + ' · ' + x.metin + ' ',
        h('button', { type: 'button', class: 'sec kucuk', 'data-go': x.k }, 'Aç')]);
    }));
    if (bas && bas.nextSibling) kutu.insertBefore(ul, bas.nextSibling); else kutu.appendChild(ul);
  }
  w.appendChild(kutu);
}

function panoCiz(w) {
  w.appendChild(h('h2', {}, 'Gösterge paneli'));
  var bn = benNotu();
  if (bn) w.appendChild(bn);
  if (panelUyari) w.appendChild(h('p', { class: 'err panel-uyari', role: 'alert' }, panelUyari));
  if (!String(D.profil.okul || '').trim()) {
    w.appendChild(h('div', { class: 'kirmizi' }, ['Önce okul profili bilgilerini girin; evraklar bu bilgilerle dolar. ',
      h('button', { type: 'button', 'data-go': 'profil' }, 'Okul profili')]));
  }
  var st = PH.sonTarihler(D, MD).map(function (x) { x.n = PH.gunKaldi(x.tarih); return x; });
  var mx = PH.matris(D.ogr, D.evrak, D.teslim, D.mxOut);
  w.appendChild(h('div', { class: 'kartlar' }, [
    kart(st.filter(function (x) { return x.n >= 0 && x.n <= 7; }).length, 'Önümüzdeki 7 gün (tüm işler)'),
    kart(st.filter(function (x) { return x.n <= -1 && x.n >= -7; }).length, 'Gecikmiş (son 7 gün)'),
    kart('%' + mx.yuzde, 'Öğretmen evrak teslimi', mx.ok + ' / ' + mx.toplam),
    kart(D.gelen.filter(function (g) { return g && g.durum !== 'Cevaplandı'; }).length, 'Açık süreli yazı')
  ]));

  w.appendChild(h('h3', {}, 'Yaklaşan 30 gün'));
  var yak = st.filter(function (x) { return x.n >= -7 && x.n <= 30; });
  if (!yak.length) w.appendChild(h('p', { class: 'bos' }, 'Önümüzdeki 30 günde kayıtlı iş yok.'));
  else {
    var ad = {};
    NAV.forEach(function (g) { g.m.forEach(function (m) { ad[m[0]] = m[1]; }); });
    w.appendChild(h('table', { class: 'tablo yaklasan' }, [
      h('thead', {}, h('tr', {}, ['Tarih', 'Kalan', 'İş', 'Modül'].map(function (t) { return h('th', {}, t); }))),
      h('tbody', {}, yak.map(function (x) {
        return h('tr', { class: satirSinifi(x.n) }, [h('td', {}, TALA.trDate(x.tarih)), h('td', {}, PH.kalanMetni(x.n)),
          h('td', {}, x.metin), h('td', {}, kendi(V, x.modul) ? h('a', { href: '#', 'data-go': x.modul }, ad[x.modul] || x.modul) : (ad[x.modul] || x.modul))]);
      }))]));
  }

  var bugun = new Date(), gun = GUN_ADLARI[bugun.getDay()];
  var nb = D.nobet;
  w.appendChild(h('h3', {}, 'Bugün nöbetçiler'));
  w.appendChild(h('p', {}, gun + (nb.idareci ? ' · Nöbetçi müdür yardımcısı: ' + nb.idareci : '')));
  w.appendChild(h('ul', { class: 'nobetciler' }, nb.yerler.map(function (y) {
    var k = gun + '|' + y;
    return h('li', {}, y + ': ' + (kendi(nb.tablo, k) && nb.tablo[k] ? nb.tablo[k] : '—'));
  })));

  var ag = acikGorevler();
  w.appendChild(h('h3', {}, 'Açık görevler (' + ag.length + ')'));
  w.appendChild(h('ul', { class: 'acik-gorev' }, ag.slice(0, 8).map(function (g) {
    return h('li', {}, String(g.ad || '') + (g.son ? ' · ' + TALA.trDate(g.son) : ''));
  })));
  if (ag.length > 8) w.appendChild(h('button', { type: 'button', class: 'sec', 'data-go': 'gorev' }, 'Tümünü gör'));

  haftalikKart(w);
}

V.dash = panoCiz;

// The start screen (and the title) open the dashboard.
function dash() { go('dash'); }

// A new "Ben:" choice redraws the menu and the current section.
function benDegisti() { go(cur || 'dash'); }
