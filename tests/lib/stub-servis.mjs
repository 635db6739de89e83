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

// ---- account service ----
// A small in-memory account service speaking the account protocol: register/login give a token;
// /api/sync keeps per account and app a change log, stores the sent changes stamped with a rising
// `now` and returns the changes stored after `since`. Use: stubServis({ ...hesap.yanitlar }).
//   hesap.ekle(email, app, {k, v, t}) puts a change into the log as if another device had sent it.
export function hesapServisi() {
  const hesaplar = new Map(); // email → {sifre, kayit: Map(app → [{k, v, t, n}])}
  const oturumlar = new Map(); // token → email
  let saat = 1000;
  let sira = 0;
  const hata = (durum, error) => ({ durum, govde: { error } });
  const kim = (i) => oturumlar.get(String(i.headers.authorization || '').replace(/^Bearer /, ''));
  const gunluk = (email, app) => {
    const h = hesaplar.get(email);
    if (!h.kayit.has(app)) h.kayit.set(app, []);
    return h.kayit.get(app);
  };
  const giris = (yeni) => (i) => {
    const { email, password } = i.json || {};
    if (typeof email !== 'string' || !email.includes('@')) return hata(400, 'Geçerli bir e-posta girin.');
    if (typeof password !== 'string' || password.length < 8) return hata(400, 'Şifre en az 8 karakter olmalı.');
    const e = email.trim().toLowerCase();
    if (yeni) {
      if (hesaplar.has(e)) return hata(409, 'Bu e-posta ile bir hesap var.');
      hesaplar.set(e, { sifre: password, kayit: new Map() });
    } else if (!hesaplar.has(e) || hesaplar.get(e).sifre !== password) {
      return hata(401, 'E-posta ya da şifre hatalı.');
    }
    const token = `t${++sira}-${Math.random().toString(36).slice(2)}`;
    oturumlar.set(token, e);
    return { govde: { email: e, token } };
  };
  const yanitlar = {
    '/api/register': giris(true),
    '/api/login': giris(false),
    '/api/sync': (i) => {
      const e = kim(i);
      if (!e) return hata(401, 'Oturum geçersiz. Yeniden giriş yapın.');
      const { app, since, changes } = i.json || {};
      const l = gunluk(e, String(app));
      const simdi = ++saat;
      const gelen = Array.isArray(changes) ? changes : [];
      for (const c of gelen) l.push({ k: c.k, v: c.v, t: c.t, n: simdi });
      const yeni = l.filter((c) => c.n > (Number(since) || 0) && c.n !== simdi);
      return { govde: { changes: yeni.map(({ k, v, t }) => ({ k, v, t })), now: simdi } };
    },
    '/api/logout': (i) => {
      oturumlar.delete(String(i.headers.authorization || '').replace(/^Bearer /, ''));
      return { govde: {} };
    },
    '/api/delete-account': (i) => {
      const e = kim(i);
      if (!e) return hata(401, 'Oturum geçersiz. Yeniden giriş yapın.');
      hesaplar.delete(e);
      for (const [t, x] of oturumlar) if (x === e) oturumlar.delete(t);
      return { govde: { ok: true } };
    },
  };
  return {
    yanitlar,
    hesaplar,
    oturumlar,
    ekle(email, app, c) {
      if (!hesaplar.has(email)) hesaplar.set(email, { sifre: 'gizli-sifre', kayit: new Map() });
      gunluk(email, app).push({ ...c, n: ++saat });
    },
    gunluk: (email, app) => (hesaplar.has(email) ? gunluk(email, app) : []),
  };
}
