// Wizards take over their templates' screens: new ids join the registry, and sel opens the wizard
// of an id that has one (the data-driven ev_egzersiz, ev_dyk, ev_iyep included).
(function (X) {
  'use strict';
  // Without the plan engine (its script failed to load) the screens stay away.
  if (!X || !X.seanslar) return;

  var ui = X.ui;
  var tablo = {};

  function kaydet(o) {
    tablo[o.id] = o;
    // The data-driven templates (ev_…) are registered by the page at start; only new ids join here.
    if (o.yeni && !TALA.get(o.id)) {
      TALA.T.push({
        id: o.id, kat: o.kat, baslik: o.baslik, kaynak: o.kaynak || '', alan: [], sihirbaz: true,
        build: function (p, f) { return o.build(p || P, f && typeof f === 'object' ? f : ui.degerler(o)); }
      });
    }
  }
  (ui.sihirbazlar || []).forEach(kaydet);

  var onceki = window.sel;
  window.sel = function (id) {
    var o = Object.prototype.hasOwnProperty.call(tablo, id) ? tablo[id] : null;
    if (!o) return onceki.apply(this, arguments);
    land(false);
    yanIsaretle(id);
    ui.wizard(o);
    sonKullanilan(id);
    ekranaGec();
  };

  ui.kaydet = kaydet;
  ui.acik = function (id) { return Object.prototype.hasOwnProperty.call(tablo, id); };
})(window.TALAX);
