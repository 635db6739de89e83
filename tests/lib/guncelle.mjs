// Helpers of the update command's tests: ZIP packages (also malformed ones), a local update server
// on 127.0.0.1, a test certificate authority, and a look at what a run left in the data folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import https from 'node:https';
import zlib from 'node:zlib';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';

export const YER_TUTUCU = 'https://guncelleme.invalid/perdix/lavora/manifest.json';
export const BASARI = (s) =>
  `Güncellendi: ${s}. Verileriniz korundu. Tirsa için chrome://extensions sayfasında ↻ (yeniden yükle) düğmesine basın.`;
export const DOGRULANAMADI = 'Paket doğrulanamadı (SHA256 uyuşmuyor); hiçbir şey değiştirilmedi.';

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// entries: [{ name, data, deflate, mode (Unix mode bits), claimSize }]; a name ending in "/" is a folder.
export function zip(entries) {
  const locals = [], central = [];
  let offset = 0;
  for (const e of entries) {
    const name = Buffer.from(e.name, 'utf8');
    const data = Buffer.from(e.data ?? '');
    const body = e.deflate ? zlib.deflateRawSync(data) : data;
    const crc = crc32(data);
    const size = e.claimSize ?? data.length;
    const method = e.deflate ? 8 : 0;
    const mode = e.mode ?? (e.name.endsWith('/') ? 0o40755 : 0o100644);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(0x800, 6);
    local.writeUInt16LE(method, 8);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(body.length, 18);
    local.writeUInt32LE(size, 22);
    local.writeUInt16LE(name.length, 26);
    locals.push(local, name, body);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0);
    c.writeUInt16LE(0x031e, 4);
    c.writeUInt16LE(20, 6);
    c.writeUInt16LE(0x800, 8);
    c.writeUInt16LE(method, 10);
    c.writeUInt32LE(crc, 16);
    c.writeUInt32LE(body.length, 20);
    c.writeUInt32LE(size, 24);
    c.writeUInt16LE(name.length, 28);
    c.writeUInt32LE((mode << 16) >>> 0, 38);
    c.writeUInt32LE(offset, 42);
    central.push(c, name);
    offset += local.length + name.length + body.length;
  }
  const dir = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(dir.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, dir, end]);
}

// A package with both start pages marked by `isaret`, and a Tirsa folder unless tirsa is false.
export function paketGirdileri(isaret, { tirsa = true, ekler = [] } = {}) {
  const out = [
    { name: 'www/' },
    { name: 'www/tala/index.html', data: `<p>${isaret} tala</p>`, deflate: true },
    { name: 'www/vemo/index.html', data: `<p>${isaret} vemo</p>`, deflate: true },
    { name: 'www/index.html', data: `<p>${isaret} giriş</p>` },
  ];
  if (tirsa) out.push({ name: 'Tirsa/manifest.json', data: `{"isaret":"${isaret}"}` });
  return [...out, ...ekler];
}

export const sha256 = (buf) => crypto.createHash('sha256').update(buf).digest('hex');

// A local update server. routes: path -> Buffer | string | (req, res) => void. Every request path
// is recorded in `istekler`.
export async function sunucu(routes = {}, { tls } = {}) {
  const istekler = [];
  const handler = (req, res) => {
    istekler.push(req.url);
    const r = routes[req.url];
    if (typeof r === 'function') return r(req, res);
    if (r === undefined) {
      res.writeHead(404).end('yok');
      return;
    }
    const body = Buffer.from(r);
    res.writeHead(200, { 'content-length': body.length }).end(body);
  };
  const srv = tls ? https.createServer(tls, handler) : http.createServer(handler);
  const sockets = new Set();
  srv.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((r) => srv.listen(0, '127.0.0.1', r));
  const base = `${tls ? 'https' : 'http'}://127.0.0.1:${srv.address().port}`;
  return {
    base,
    routes,
    istekler,
    close: () => new Promise((r) => { for (const s of sockets) s.destroy(); srv.close(r); }),
  };
}

export function manifest({ surum = '1.0.25', paket = 'paket.zip', sha256: digest, ...rest }) {
  return JSON.stringify({ surum, paket, sha256: digest, ...rest });
}

// What a run left: start page of "www", the extension's file, "surum.txt", and the transient names.
export function durum(data) {
  const oku = (p) => (fs.existsSync(p) ? fs.readFileSync(p, 'utf8') : null);
  const parent = path.dirname(data);
  return {
    www: oku(path.join(data, 'www', 'tala', 'index.html')),
    tirsa: oku(path.join(parent, 'Tirsa', 'manifest.json')) ?? oku(path.join(parent, 'Tirsa', 'eski.txt')),
    surum: oku(path.join(data, 'surum.txt')),
    artik: ['indirilen.zip', '.yeni', 'www.eski'].filter((n) => fs.existsSync(path.join(data, n)))
      .concat(fs.existsSync(path.join(parent, 'Tirsa.eski')) ? ['Tirsa.eski'] : []),
  };
}

// The state before a run: an old "www" and an old extension folder.
export function eskiKur(data, { www = true, tirsa = true, surum } = {}) {
  if (www) {
    fs.mkdirSync(path.join(data, 'www', 'tala'), { recursive: true });
    fs.writeFileSync(path.join(data, 'www', 'tala', 'index.html'), 'eski tala');
  }
  if (tirsa) {
    fs.mkdirSync(path.join(path.dirname(data), 'Tirsa'), { recursive: true });
    fs.writeFileSync(path.join(path.dirname(data), 'Tirsa', 'eski.txt'), 'eski tirsa');
  }
  if (surum !== undefined) fs.writeFileSync(path.join(data, 'surum.txt'), surum);
}

export function ayarYaz(data, url) {
  fs.writeFileSync(path.join(data, 'config.json'), JSON.stringify({ manifest_url: url }));
}

// Environment of every run: no display, so that the message box of either build cannot wait for a
// click (the Linux build writes it to standard error instead; Wine's MessageBoxW returns at once).
export const KUTUSUZ = { DISPLAY: '', WAYLAND_DISPLAY: '' };

// A certificate authority and a server certificate for 127.0.0.1, made with the openssl tool.
export function testSertifikalari(dir) {
  const run = (args) => {
    const r = spawnSync('openssl', args, { cwd: dir, encoding: 'utf8' });
    if (r.status !== 0) throw new Error(`openssl ${args[0]}: ${r.stderr}`);
  };
  fs.writeFileSync(path.join(dir, 'ext.cnf'), 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n');
  run(['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', 'ca.key', '-out', 'ca.pem', '-days', '2',
    '-subj', '/CN=Lavora Test CA']);
  run(['req', '-newkey', 'rsa:2048', '-nodes', '-keyout', 'srv.key', '-out', 'srv.csr', '-subj', '/CN=127.0.0.1']);
  run(['x509', '-req', '-in', 'srv.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key', '-CAcreateserial', '-out', 'srv.pem',
    '-days', '2', '-extfile', 'ext.cnf']);
  return {
    ca: path.join(dir, 'ca.pem'),
    tls: { key: fs.readFileSync(path.join(dir, 'srv.key')), cert: fs.readFileSync(path.join(dir, 'srv.pem')) },
  };
}

export function geciciKlasor(onek) {
  return fs.mkdtempSync(path.join(os.tmpdir(), onek));
}
