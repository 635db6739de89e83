// A local stand-in for the maker's online services, on 127.0.0.1 only.
// Every request is recorded; answers are set per path. Cross-origin requests from the loopback
// pages are accepted the way the real services must accept them.
import http from 'node:http';

// yanitlar: path → answer. An answer is {durum, govde (JSON value), ham (raw text)} or a function
// (istek) → such a record; {asili: true} never answers. Paths without an answer get 404 {"message": "bulunamadı"}.
export async function stubServis(yanitlar = {}) {
  const tablo = new Map(Object.entries(yanitlar));
  const istekler = [];
  const server = http.createServer((req, res) => {
    let govde = '';
    req.setEncoding('utf8');
    req.on('data', (c) => { govde += c; });
    req.on('end', () => {
      const yol = new URL(req.url, 'http://127.0.0.1').pathname;
      const kayit = { method: req.method, yol, headers: req.headers, govde, json: null };
      try { kayit.json = govde ? JSON.parse(govde) : null; } catch { /* kept raw */ }
      istekler.push(kayit);
      const cors = {
        'Access-Control-Allow-Origin': '*',
        'Access-Control-Allow-Headers': 'content-type, authorization, x-goog-api-key',
        'Access-Control-Allow-Methods': 'GET, POST, OPTIONS',
      };
      if (req.method === 'OPTIONS') { res.writeHead(204, cors); res.end(); return; }
      let y = tablo.get(yol);
      if (typeof y === 'function') y = y(kayit);
      if (!y) y = { durum: 404, govde: { message: 'bulunamadı' } };
      // {asili: true}: no answer at all, like a hung service.
      if (y.asili) return;
      const metin = y.ham !== undefined ? y.ham : JSON.stringify(y.govde === undefined ? {} : y.govde);
      res.writeHead(y.durum || 200, { ...cors, 'Content-Type': 'application/json; charset=utf-8', 'Cache-Control': 'no-store' });
      res.end(metin);
    });
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}`;
  return {
    url,
    istekler,
    // Requests other than CORS preflights, optionally of one path.
    gercek: (yol) => istekler.filter((i) => i.method !== 'OPTIONS' && (!yol || i.yol === yol)),
    yanit(yol, y) { tablo.set(yol, y); },
    sifirla() { istekler.length = 0; },
    kapat: () => new Promise((ok) => { server.closeAllConnections?.(); server.close(() => ok()); }),
  };
}
