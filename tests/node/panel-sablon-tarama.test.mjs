// Sweep over the panel's 89 templates and the 12 the document package registers for it: every
// document, built from realistic values with the characters XML escapes and Turkish letters, is
// written by the Word writer, passes xmllint and opens in LibreOffice with its heading in the PDF text.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { loadPage } from '../lib/page-load.mjs';

const P = { okul: 'Atatürk Anadolu Lisesi', il: 'Bursa', ilce: 'İznik', mudur: 'Hüseyin Yıldız', my: 'Deniz Ak', detsis: '12345678', egitimYili: '2026-2027' };
// What the document screen hands to the package's templates: the vice-principal as the user.
const P_PAKET = { ad: 'Deniz Ak', okul: P.okul, il: P.il, ilce: P.ilce, mudur: P.mudur, brans: 'Müdür Yardımcısı', zumre: [] };
const SATIR = 'Ayşe Çelik <b> & "tırnak" - İĞÜŞÖÇ ığüşöç - 1.250,50 - 3 - 4';
function form(t) {
  return Object.fromEntries(t.alan.map((a) => [a.k, a.type === 'date' ? '2027-03-08' : a.type === 'select' ? a.opts[0]
    : a.type === 'area' ? `${SATIR}\n${SATIR}` : 'Değer <&> ığüş']));
}

let tmp, w;
before(() => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'panel-tarama-'));
  w = loadPage('vemo/index.html');
  w.TALA.evpKaydet('vemo');
});
after(() => { if (tmp) fs.rmSync(tmp, { recursive: true, force: true }); });

function calistir(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 600_000, maxBuffer: 64 << 20 });
  assert.equal(r.error, undefined, `${cmd} must be installed (scripts/setup.sh --test): ${r.error}`);
  return r;
}
test('every panel template: valid Word part, opens in LibreOffice, heading in the PDF', () => {
  const M = w.MT, T = w.TALA;
  assert.equal(M.T.length, 89);
  const paket = T.T.filter((t) => t.ev && t.ev.app === 'vemo');
  assert.equal(paket.length, 12);
  const idler = M.T.map((t) => t.id);
  for (const t of paket) {
    assert.ok(!idler.includes(t.id) && M.K.includes(t.kat), `${t.id}: own id, a category of the generator`);
    if (t.ev.imza.includes('mudur_yrd')) {
      assert.ok(T.build(t.id, P_PAKET, {}).find((k) => k.t === 'sign').names.includes('Deniz Ak – Müdür Yardımcısı'), `${t.id}: signed by name`);
    }
  }
  const docx = path.join(tmp, 'docx'), pdf = path.join(tmp, 'pdf');
  fs.mkdirSync(docx);
  const xmller = [], dosyalar = [], basliklar = {};
  for (const t of M.T.concat(paket)) {
    const b = t.ev ? T.build(t.id, P_PAKET, form(t)) : M.build(t.id, P, form(t));
    const s = JSON.stringify(b);
    assert.ok(!/undefined|NaN|Infinity|\[object /.test(s), `${t.id}: ${s.slice(0, 300)}`);
    const x = path.join(tmp, `${t.id}.xml`);
    fs.writeFileSync(x, T.toDocXml(b));
    xmller.push(x);
    const y = path.join(docx, `${t.id}.docx`);
    fs.writeFileSync(y, T.toDocx(b));
    dosyalar.push(y);
    // The heading: the title line, or the subject of a rebuilt letter.
    const h1 = b.find((k) => k.t === 'h1');
    const kv = b.find((k) => k.t === 'kv' && k.rows[0][0] === 'Sayı');
    basliklar[t.id] = h1 ? h1.x : kv.rows[1][1];
  }
  const r = calistir('xmllint', ['--noout', ...xmller]);
  assert.equal(r.status, 0, r.stderr.slice(0, 2000));
  const lo = calistir('libreoffice', [`-env:UserInstallation=file://${path.join(tmp, 'lo-profil')}`, '--headless', '--convert-to', 'pdf', '--outdir', pdf, ...dosyalar]);
  assert.equal(lo.status, 0, lo.stderr);
  for (const [id, h] of Object.entries(basliklar)) {
    const p = path.join(pdf, `${id}.pdf`);
    assert.ok(fs.existsSync(p) && fs.statSync(p).size > 1000, `${id} opened and printed`);
    const text = calistir('pdftotext', ['-layout', p, '-']).stdout.replace(/\s+/g, ' ');
    assert.ok(text.includes(h.replace(/\s+/g, ' ')), `${id}: "${h}" in\n${text.slice(0, 800)}`);
  }
});
