// Body of the stored service worker, shared by both applications. The including file defines
// AD (the application's code), ONBELLEK (cache name: code, version, "nasil") and LISTE (precache).
// Only ordinary web hosting ever installs it: under the launcher every "sw.js" is the cleaner.

// A redirected answer is copied into a plain one: some browsers refuse redirected answers from a worker.
function temizYanit(yanit) {
  if (!yanit || !yanit.redirected) return Promise.resolve(yanit);
  return yanit.blob().then(function (govde) {
    return new Response(govde, { status: yanit.status, statusText: yanit.statusText, headers: yanit.headers });
  });
}

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(ONBELLEK).then(function (onbellek) {
    return Promise.all(LISTE.map(function (yol) {
      return fetch(new Request(yol, { cache: 'reload' })).then(temizYanit).then(function (yanit) {
        if (yanit && yanit.ok) return onbellek.put(yol, yanit);
      }).catch(function () { /* a missing entry must not stop the rest */ });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  // Both applications share one origin: remove only this application's older caches,
  // never the other application's offline copy.
  var onEk = AD + '-';
  e.waitUntil(caches.keys().then(function (adlar) {
    return Promise.all(adlar.map(function (ad) {
      if (ad !== ONBELLEK && ad.indexOf(onEk) === 0) return caches.delete(ad);
    }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  var istek = e.request;
  if (istek.method !== 'GET') return;
  var adres = new URL(istek.url);
  if (adres.origin !== self.location.origin) return;
  if (adres.pathname.indexOf('/api/') === 0 || adres.pathname.indexOf('/data/') === 0) return;
  e.respondWith(fetch(istek).then(temizYanit).then(function (yanit) {
    if (yanit.ok) {
      var kopya = yanit.clone();
      e.waitUntil(caches.open(ONBELLEK).then(function (onbellek) {
        return onbellek.put(istek, kopya);
      }).catch(function () { /* a full or refused cache only costs the offline copy */ }));
    }
    return yanit;
  }, function () {
    return caches.match(istek, { ignoreSearch: true }).then(function (yanit) {
      if (!yanit && istek.mode === 'navigate') {
        return caches.open(ONBELLEK).then(function (onbellek) { return onbellek.match('./'); });
      }
      return yanit;
    }).then(temizYanit).then(function (yanit) {
      return yanit || Response.error();
    });
  }));
});
