// Duty roster page: the chart tab (build, rotated weeks, the editable grid, the fairness table).
(function (U) {
  'use strict';

  var el = U.el;
  var DEVRE = { tam: 'Tam gün', sabah: 'Sabah', ogle: 'Öğle' };
  function metin(v) { return v === undefined || v === null ? '' : String(v); }
  function has(o, k) { return !!o && Object.prototype.hasOwnProperty.call(o, k); }

  function olustur() {
    var st = U.state;
    var r = NBC.solve(st, { tries: NBC.sayiAyar(st.settings.tries) || 40 });
    st.plan = r.plan;
    st.bosNeden = r.unfilled.map(function (u) { return { id: u.id, neden: u.neden }; });
    U.hafta = 0;
    U.kaydet();
    U.ciz();
    U.mesaj('cizelge', 'Çizelge oluşturuldu: ' + Object.keys(r.plan).length + ' nöbet yeri dolu, ' + r.unfilled.length + ' boş.', r.unfilled.length ? 'uyari' : 'basari');
  }

  function adaletBolumu(kutu, st) {
    var r = NBC.adaletRapor(st);
    kutu.appendChild(el('h3', null, 'Adalet puanı'));
    kutu.appendChild(el('div', { class: 'rakamlar' }, [
      U.rakam('Ortalama', r.ort), U.rakam('En düşük–en yüksek', r.min + '–' + r.max),
      U.rakam('Fark', r.fark, r.aciklama.length && r.fark > 0 ? 'uyari' : null),
    ]));
    if (r.aciklama.length) kutu.appendChild(el('ul', { class: 'aciklama' }, r.aciklama.map(function (a) { return el('li', null, a); })));
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor adalet' }, [
      el('thead', null, el('tr', null, ['Öğretmen', 'Nöbet', 'Zor gün', 'Zor yer', 'Adalet puanı', 'Ortalamaya göre', 'Kısıt'].map(function (h) { return el('th', null, h); }))),
      el('tbody', null, NBE.adaletSirali(r).map(function (x) {
        return el('tr', null, [x.ad, x.n, x.zg, x.zy, x.p, (x.fark > 0 ? '+' : '') + x.fark, x.neden.join('; ')].map(function (v) { return el('td', null, String(v)); }));
      })),
    ])));
  }

  U.cizer.cizelge = function (kutu) {
    var st = U.state, a = st.settings;
    U.baslik(kutu, 'Nöbet çizelgesi');
    if (!st.teachers.length || !st.places.length) {
      kutu.appendChild(el('p', { class: 'kutu-hata' }, 'Önce öğretmen ve nöbet yerlerini girin.'));
      return;
    }
    var H = NBE.haftaSayisi(st);
    if (U.hafta >= H) U.hafta = 0;
    var arac = el('div', { class: 'arac' }, [U.dugme('Çizelgeyi oluştur', olustur, { class: 'ana', 'data-olustur': '1' })]);
    if (H > 1 && st.plan) {
      var sec = el('select', { 'data-hafta': '1', onchange: function (e) { U.hafta = Number(e.target.value) || 0; U.ciz(); } });
      for (var w = 0; w < H; w++) sec.appendChild(el('option', { value: String(w), selected: U.hafta === w }, (w + 1) + '. hafta'));
      arac.appendChild(el('label', null, ['Hafta ', sec]));
      if (U.hafta > 0) arac.appendChild(el('span', { class: 'sayac' }, '(Döndürülmüş hafta yalnızca görüntülenir.)'));
    }
    kutu.appendChild(arac);
    kutu.appendChild(U.mesajKutusu('cizelge'));
    if (!st.plan) return;

    var S = NBC.slots(st), ihlal = NBC.validate(st), yuk = NBC.loads(st);
    var dolu = S.filter(function (s) { return has(st.plan, s.id); }).length;
    var sayilar = Object.keys(yuk).map(function (k) { return yuk[k]; });
    kutu.appendChild(el('div', { class: 'rakamlar' }, [
      U.rakam('Nöbet yeri', S.length), U.rakam('Boş', S.length - dolu, S.length - dolu ? 'hata' : null),
      U.rakam('Kural ihlali', ihlal.length, ihlal.length ? 'hata' : null), U.rakam('Nöbet tutan', sayilar.length),
      U.rakam('Kişi başı', sayilar.length ? Math.min.apply(null, sayilar) + '–' + Math.max.apply(null, sayilar) : '—'),
    ]));
    var yerNo = {};
    S.forEach(function (s) { yerNo[s.id] = s; });
    var bos = (st.bosNeden || []).filter(function (b) { return yerNo[b.id] && !has(st.plan, b.id); });
    if (bos.length) {
      kutu.appendChild(el('div', { class: 'kutu-hata', 'data-doldurulamayan': '1' }, [el('b', null, 'Doldurulamayan yerler:'),
        el('ul', null, bos.map(function (b) {
          var s = yerNo[b.id];
          return el('li', null, s.day + ' – ' + metin(st.places[s.pi].ad) + ': ' + b.neden);
        }))]));
    }
    kutu.appendChild(el('p', { class: 'yardim' }, 'Hücredeki adı değiştirerek elle değişiklik yapabilirsiniz; kural dışı seçim kırmızı görünür.'));

    var salt = U.hafta > 0;
    var plan = salt ? NBC.week(st, U.hafta) : st.plan;
    var sorun = {};
    ihlal.forEach(function (x) { (sorun[x.id] = sorun[x.id] || []).push(x.m); });
    if (salt) {
      sorun = {};
      NBC.validate({ teachers: st.teachers, places: st.places, settings: a, plan: plan }).forEach(function (x) { (sorun[x.id] = sorun[x.id] || []).push(x.m); });
    }
    var adlar = NBV.trSirala(Array.from(new Set(st.teachers.map(function (t) { return metin(t.ad); }).filter(function (x) { return x.trim(); }))));
    var secenekler = document.createDocumentFragment();
    [''].concat(adlar).forEach(function (x) { secenekler.appendChild(el('option', { value: x }, x || '— boş —')); });
    var govde = st.places.map(function (p, pi) {
      return el('tr', null, [el('th', null, [el('div', { class: 'ust' }, metin(p.ad)), el('div', { class: 'alt' }, DEVRE[NBC.devre(p)])])].concat(a.days.map(function (_, di) {
        var hucre = S.filter(function (s) { return s.di === di && s.pi === pi; }).map(function (s) {
          var ad = has(plan, s.id) ? plan[s.id] : '';
          var kirmizi = !ad || !!sorun[s.id];
          var secim = el('select', { 'data-slot': s.id, class: kirmizi ? 'kirmizi' : null, disabled: salt,
            onchange: function (e) {
              var v = e.target.value;
              if (v) st.plan[s.id] = v; else delete st.plan[s.id];
              st.bosNeden = (st.bosNeden || []).filter(function (b) { return b.id !== s.id; });
              U.degisti();
            } });
          // Every cell offers the same names: one list, cloned.
          secim.appendChild(secenekler.cloneNode(true));
          if (ad && adlar.indexOf(ad) < 0) secim.insertBefore(el('option', { value: ad }, ad), secim.options[1] || null);
          secim.value = ad;
          return el('div', { class: 'slot' + (kirmizi ? ' kirmizi' : '') }, [secim].concat((sorun[s.id] || []).map(function (m) { return el('div', { class: 'ihlal-yazi' }, m); })));
        });
        return el('td', null, hucre);
      })));
    });
    kutu.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor cizelge' }, [
      el('thead', null, el('tr', null, [el('th', null, 'Yer')].concat(a.days.map(function (g, di) {
        var my = metin(a.myGun[di]).trim();
        return el('th', null, [el('div', null, g), my ? el('div', { class: 'alt' }, 'MY: ' + my) : null]);
      })))),
      el('tbody', null, govde),
    ])));
    adaletBolumu(kutu, st);
  };
})(NBUI);
