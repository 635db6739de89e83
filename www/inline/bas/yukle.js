// Loading page: fetch the start page fresh and write it into this window, so the address stays
// "yukle.html" and relative addresses resolve in the same folder. Declares nothing at top level,
// because the written page runs its scripts in this same window.
(function () {
  var hedef = './index.html';
  fetch(hedef, { cache: 'reload' }).then(function (yanit) {
    if (!yanit.ok) throw new Error('yuklenemedi');
    return yanit.text();
  }).then(function (metin) {
    document.open();
    document.write(metin);
    document.close();
  }).catch(function () {
    // Replace, so Back does not return to the notice.
    location.replace(hedef);
  });
})();
