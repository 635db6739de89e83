// Start of the panel once every script of the page has loaded: version, header buttons, person
// selector, suggestion lists, then the dashboard. Each step stands alone, so one failing add-on
// never leaves the page empty.

// Start screen of the panel; the panel frame replaces it with the dashboard.
function dash() {
  var w = isAlani();
  w.appendChild(msgAlani());
  w.appendChild(h('h2', { text: 'Gösterge paneli' }));
  if (panelUyari) w.appendChild(h('p', { class: 'err panel-uyari', role: 'alert', text: panelUyari }));
  var okul = String(D.profil.okul || '').trim();
  w.appendChild(h('p', { class: 'aciklama', text: okul || 'Okul bilgileri henüz girilmedi.' }));
  var acik = D.gorev.filter(function (g) { return !g.done; }).length;
  w.appendChild(h('ul', { class: 'ozet' }, [
    h('li', { text: 'Öğretmen: ' + D.ogretmen.length }),
    h('li', { text: 'Öğrenci: ' + D.ogrenci.length }),
    h('li', { text: 'Açık görev: ' + acik + ' / ' + D.gorev.length })
  ]));
  w.appendChild(h('p', { class: 'not', text: 'Verileriniz yalnızca bu cihazda saklanır. Düzenli olarak «Yedekle» ile yedek alın.' }));
}

// A new "Ben:" choice; the panel frame redraws its current section instead.
function benDegisti() { cagir('dash'); }

ASIL.dash = dash;
ASIL.kaydet = kaydet;

function panelAdim(f) {
  try { f(); } catch (e) { if (window.console) console.error(e); }
}

function panelDugmeleri() {
  var on = function (id, olay, f) { var b = document.getElementById(id); if (b) b.addEventListener(olay, f); };
  on('bYedekle', 'click', function () { cagir('yedekle'); });
  on('bGeriYukle', 'click', function () { var g = document.getElementById('yedekDosya'); if (g) g.click(); });
  on('yedekDosya', 'change', function () {
    var g = this, f = g.files && g.files[0];
    // Cleared at once, so the same file can be chosen again.
    if (f) Promise.resolve(cagir('geriYukle', f)).catch(function (e) { if (window.console) console.error(e); });
    g.value = '';
  });
  on('ben', 'change', function () {
    D.ben = this.value;
    // Redrawn first, so a failed write's message stays on the new screen.
    cagir('benDegisti');
    kaydet();
  });
  on('bAna', 'click', function () { cagir('dash'); });
  on('bAna', 'keydown', function (e) {
    if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); cagir('dash'); }
  });
}

function panelBasla() {
  panelAdim(function () { document.getElementById('surum').textContent = 'v' + MD.VER; });
  panelAdim(panelDugmeleri);
  panelAdim(benSecici);
  panelAdim(oneriOgrenci);
  panelAdim(oneriOgretmen);
  panelAdim(function () {
    try {
      cagir('dash');
    } finally {
      var w = document.getElementById('work');
      if (w && !w.firstChild) w.appendChild(h('p', { class: 'err', text: 'Gösterge paneli açılamadı.' }));
    }
    // A start screen of a later layer may not carry the warning: then it goes to the status line.
    if (panelUyari && !document.querySelector('#work .panel-uyari')) msg(panelUyari, true);
  });
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', panelBasla);
  else setTimeout(panelBasla, 0);
}
