// Timesheet page: section 4 (the teachers table) and section 5 (the calculation, its table and
// warnings, printing and the workbook). The last calculation stays in memory for the export.
(function (U) {
  'use strict';

  var el = U.el;
  var son = null;

  // ---- 4. Teachers ---------------------------------------------------------------------------

  var METINLER = [['elle', 'Pzt:6, Sal:5'], ['nobetTxt', 'Sal'], ['dykTxt', 'Cmt:4']];

  U.cizer.b4 = function (k) {
    var S = U.S;
    k.appendChild(el('h2', null, '4. Öğretmenler'));
    k.appendChild(el('p', { class: 'yardim' }, 'Program ve DYK/Kurs: gün:saat, virgül ya da noktalı virgülle (Pzt:6, Sal:4,5). Elle yazılan program, ders programından gelenin yerine geçer. Nöbet günleri: gün adları (Sal, Per). Rapor/izin: her biri noktalı virgülle, başlangıç..bitiş açıklama (2026-11-03..2026-11-05 rapor; 10.11.2026 izin).'));
    k.appendChild(el('div', { class: 'arac' }, [
      SY.dugme('+ Öğretmen ekle', function () { S.ogr.push(EKV.yeniOgretmen('', '')); U.kaydet(); U.ciz('b4'); }, { 'data-ekle': '' }),
      el('span', { class: 'sayac' }, S.ogr.length + ' öğretmen'),
    ]));
    var govde = el('tbody');
    var secenek = S.normlar.map(function (n) { return [n.id, n.ad]; });
    S.ogr.forEach(function (t, i) {
      var rol = el('select', { 'data-ogr': i + '.rol' }, secenek.map(function (s) { return el('option', { value: s[0] }, s[1]); }));
      rol.value = t.rol;
      rol.addEventListener('change', function () { t.rol = rol.value; U.kaydet(); });
      var metin = function (alan, oz) { return U.girdi('text', t[alan], function (v) { t[alan] = v; }, Object.assign({ 'data-ogr': i + '.' + alan }, oz)); };
      govde.appendChild(el('tr', null, [
        el('td', null, metin('ad')),
        el('td', null, metin('brans')),
        el('td', null, rol),
        el('td', { class: 'dp' }, EKV.saatMetni(t.dpProg)),
      ].concat(METINLER.map(function (m) { return el('td', null, metin(m[0], { placeholder: m[1] })); }), [
        el('td', null, U.sayiGirdi(t.gorev, function (v) { t.gorev = v; }, { 'data-ogr': i + '.gorev', class: 'kisa' })),
        el('td', null, metin('izin', { class: 'izin' })),
        el('td', null, SY.dugme('Sil', function () { S.ogr.splice(i, 1); U.kaydet(); U.ciz('b4'); }, { 'data-sil': i, class: 'sil' })),
      ])));
    });
    k.appendChild(el('div', { class: 'tablo-kap' }, el('table', { class: 'editor ogretmenler' }, [
      el('thead', null, el('tr', null, ['Adı Soyadı', 'Branş', 'Görev', 'Program (ders programı)', 'Program (elle)', 'Nöbet günleri', 'DYK/Kurs',
        'Ek görev saat', 'Rapor/izin', 'Sil'].map(function (b) { return el('th', null, b); }))),
      govde,
    ])));
  };

  // ---- 5. Timesheet --------------------------------------------------------------------------

  U.cizer.b5 = function (k) {
    k.appendChild(el('h2', { 'data-baslik': '' }, son ? '5. Puantaj — ' + son.rows[0][0] : '5. Puantaj'));
    k.appendChild(el('div', { class: 'arac' }, [
      SY.dugme('Hesapla', function () { hesap(); }, { class: 'ana', 'data-hesapla': '' }),
      SY.dugme('⬇ Excel (.xlsx)', function () { excel(); }, { 'data-excel': '' }),
      SY.dugme('Yazdır', function () { window.print(); }, { 'data-yazdir': '' }),
    ]));
    k.appendChild(el('div', { class: 'mesaj', 'data-alan': 'puantaj', role: 'status', 'aria-live': 'polite' }));
    var kap = el('div', { class: 'tablo-kap', 'data-sonuc': '' });
    if (son) kap.appendChild(tabloCiz(son.rows));
    k.appendChild(kap);
    if (son && son.uyari.length) k.appendChild(el('p', { class: 'uyari-yazi', 'data-uyarilar': '' }, 'Uyarılar: ' + son.uyari.join(' | ')));
    k.appendChild(el('p', { class: 'yardim' }, 'T: resmî ya da eklenen tatil; İ: rapor/izin; boş gün (–): ders yılı dışında. Hücreler günün ek ders, nöbet, DYK/kurs, ek görev ve sabit saatlerinin toplamıdır.'));
  };

  // Rows → a table: the header row as header cells, "T" and "İ" cells shaded.
  function tabloCiz(rows) {
    var bas = rows[2];
    var t = el('table', { class: 'puantaj' }, [el('thead', null, el('tr', null, bas.map(function (b) { return el('th', null, String(b)); })))]);
    var govde = el('tbody');
    // Cells are made detached and the table enters the page once: the 150-row month draws at once.
    rows.slice(3, rows.length - 2).forEach(function (r) {
      var tr = document.createElement('tr');
      r.forEach(function (v, j) {
        var td = document.createElement('td');
        td.textContent = String(v);
        if (v === 'T' || v === 'İ') td.className = 'isaret';
        else if (j < 1 || j > 3) td.className = 'orta';
        tr.appendChild(td);
      });
      govde.appendChild(tr);
    });
    t.appendChild(govde);
    return t;
  }

  function hesap() {
    var S = U.S, tk = U.takvim();
    if (!tk) { U.mesaj('puantaj', 'Takvim verisi yok.', 'hata'); return null; }
    if (!EKD.ayAraligi(S.ay)) { U.mesaj('puantaj', 'Önce ayı seçin.', 'hata'); return null; }
    if (!EKD.donemde(S.ay, tk)) {
      son = null;
      U.ciz('b5');
      U.mesaj('puantaj', EKD.yilDisi(S.ay, tk), 'uyari');
      return null;
    }
    var P = EKD.hazirla(S);
    var sonuc = EKD.hesapla(P, tk);
    var uyari = [];
    sonuc.forEach(function (r) { r.uyari.forEach(function (u) { uyari.push(r.ad + ': ' + u); }); });
    son = { P: P, sonuc: sonuc, rows: EKD.tablo(P, sonuc), uyari: uyari, normlar: S.normlar.map(function (n) { return Object.assign({}, n); }) };
    U.ciz('b5');
    U.mesaj('puantaj', sonuc.length + ' öğretmen hesaplandı.', 'basari');
    return son;
  }

  function excel() {
    if (!son && !hesap()) return false;
    if (typeof XLSX === 'undefined') { U.mesaj('puantaj', 'Excel kitaplığı yüklenemedi.', 'hata'); return false; }
    var wb = XLSX.utils.book_new();
    EKE.sayfalar(son.P, son.sonuc, son.normlar).forEach(function (s) {
      var ws = XLSX.utils.aoa_to_sheet(s.satirlar);
      ws['!cols'] = s.gen.map(function (w) { return { wch: w }; });
      XLSX.utils.book_append_sheet(wb, ws, s.ad);
    });
    XLSX.writeFile(wb, EKE.dosyaAdi(son.P.ay), { compression: true });
    U.mesaj('puantaj', 'Excel hazırlandı.', 'basari');
    return true;
  }

  U.hesap = hesap;
  U.excel = excel;
  Object.defineProperty(U, 'son', { enumerable: true, get: function () { return son; } });
})(EKD_UI);
