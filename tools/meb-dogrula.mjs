#!/usr/bin/env node
// Checks the shipped ministry data (www/inline/meb/*.json): shapes, dates inside the school year,
// holiday weeks on Mondays, every reference resolving, only http(s) links.
// Usage: node tools/meb-dogrula.mjs [folder]   (exit code 1 when a problem is found)
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const KLASOR = path.join(ROOT, 'www/inline/meb');

// The same shape checks the pages run on stored and fetched copies.
const ctx = { URL };
vm.createContext(ctx);
vm.runInContext(fs.readFileSync(path.join(KLASOR, 'meb-sekil.js'), 'utf8'), ctx, { filename: 'meb-sekil.js' });
export const SEKIL = ctx.MEBSEKIL;

export const DOSYALAR = { MEBDEF: 'mebdef.json', DATA: 'data.json', TYMMK: 'tymmk.json', MESLEK20: 'meslek20.json', EVP: 'evp.json', MZDEF: 'mzdef.json' };

export function yukle(klasor = KLASOR) {
  const v = {};
  for (const [ad, dosya] of Object.entries(DOSYALAR)) v[ad] = JSON.parse(fs.readFileSync(path.join(klasor, dosya), 'utf8'));
  return v;
}

const AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
const ALANLAR_TAKVIM = ['hazirlik', 'tatil', 'sinav', 'kurul', 'evrak', 'sosyal', 'veli', 'isg', 'tasinir', 'mali', 'yilsonu',
  'proje', 'bgh', 'ozel', 'oab', 'kantin', 'servis', 'saglik', 'rehber', 'staj', 'personel', 'nobet', 'dis', 'ogrenci', 'tas'];
const MZ_KAYNAKLARI = ['ooy', 'oiy', 'ody', 'sey', 'pan', 'oey', 'rpd', 'k1739', 'k657', 'k6698', 'k6331', 'k3071', 'k4982', 'ryy', 'syy'];
const EVP_NOTLARI = ['sinav', 'kurul', 'zumre', 'sok', 'disiplin', 'nobet', 'veli', 'ekders', 'izin', 'gezi', 'bep', 'dyk',
  'rehberlik', 'isg', 'tasinir', 'yazi'];
const EVP_TURLERI = ['kurul', 'sinav', 'plan', 'veli', 'tatil'];
const SINIFLAR = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', 'Hazırlık', 'Ortaokul seçmeli', 'Lise seçmeli',
  '10-12', 'Seçmeli', 'Seçmeli 11-12'];
const DEGER_ANAHTARLARI = ['ogretmen', 'brans', 'donem', 'yil'];
const YERLESIM = ['kv', 'h2', 'p', 'txt', 'muhatap', 'list', 'checklist', 'tablo', 'bostablo', 'yoklama'];
// Published outcome codes: course abbreviation, then dot-separated parts, ending with a dot.
const KOD = /^[A-ZÇĞİÖŞÜ]+(\.[0-9A-Za-zÇĞİÖŞÜçğıöşü]+)+\.$/;

const pazartesiMi = (iso) => new Date(iso + 'T12:00:00Z').getUTCDay() === 1;
const linkMi = (u) => u === '' || SEKIL.guvenliUrl(u) !== '';
const durumMu = (d) => typeof d === 'string' && (d === '' || /dogrulandi|dogrulanmadi|cikarim/i.test(d));
const kayitMi = (x) => x !== null && typeof x === 'object' && !Array.isArray(x);

function yilAraligi(yil) {
  const [a, b] = yil.split('-');
  return [a + '-09-01', b + '-08-31'];
}

function mebDenetle(m, s) {
  for (const x of SEKIL.mebSorunlar(m)) s.push('MEBDEF: ' + x);
  if (s.length) return;
  const t = m.takvim;
  const [yb, ys] = yilAraligi(m.yil);
  const ders = (d) => d >= t.bas && d <= t.son;
  const yilIci = (d) => d >= yb && d <= ys;
  if (t.yil !== m.yil) s.push('MEBDEF: takvim.yil ile yil aynı olmalı');
  if (!Number.isInteger(m.versiyon)) s.push('MEBDEF: versiyon bir tam sayı olmalı');
  if (!SEKIL.isoMu(m.yayin)) s.push('MEBDEF: yayin tarihi eksik');
  if (!yilIci(t.bas) || !yilIci(t.son)) s.push('MEBDEF: takvim.bas/son eğitim-öğretim yılı içinde olmalı');
  const haftalar = new Set();
  for (const [d, ad] of t.tatilHafta) {
    if (!pazartesiMi(d)) s.push(`MEBDEF: tatil haftası ${d} pazartesi değil`);
    if (!ders(d)) s.push(`MEBDEF: tatil haftası ${d} ders yılı dışında`);
    if (haftalar.has(d)) s.push(`MEBDEF: tatil haftası ${d} iki kez var`);
    if (!ad.trim()) s.push(`MEBDEF: tatil haftası ${d} adsız`);
    haftalar.add(d);
  }
  for (const [d] of t.gun) if (!ders(d)) s.push(`MEBDEF: takvim.gun ${d} ders yılı dışında`);
  for (const [d] of t.bgh) if (!yilIci(d)) s.push(`MEBDEF: takvim.bgh ${d} eğitim-öğretim yılı dışında`);
  if (!haftalar.has(t.yariyil_bas)) s.push('MEBDEF: yariyil_bas bir tatil haftasının pazartesisi olmalı');
  if (!(t.donem1_son < t.yariyil_bas && t.yariyil_bas < t.donem2_bas)) s.push('MEBDEF: donem1_son < yariyil_bas < donem2_bas olmalı');
  if (!ders(t.donem1_son) || !ders(t.donem2_bas)) s.push('MEBDEF: dönem sınırları ders yılı içinde olmalı');
  for (const [ay] of m.belirli_aylik) if (!AYLAR.includes(ay)) s.push(`MEBDEF: belirli_aylik ayı tanınmıyor: ${ay}`);
  for (const k of m.sinav_kurallari) {
    if (!durumMu(k.d)) s.push(`MEBDEF: sinav_kurallari durumu tanınmıyor: ${k.d}`);
    if (!k.k) s.push(`MEBDEF: sinav_kurallari kaynağı eksik: ${k.x}`);
  }
  const idler = new Set();
  for (const r of m.vemo_takvim) {
    const [id, , bas, bit, tur, durum, kaynak] = r;
    if (idler.has(id)) s.push(`MEBDEF: vemo_takvim kimliği iki kez var: ${id}`);
    idler.add(id);
    if (bas && bit && bas > bit) s.push(`MEBDEF: vemo_takvim ${id} bitişi başlangıcından önce`);
    if (bas && !yilIci(bas)) s.push(`MEBDEF: vemo_takvim ${id} eğitim-öğretim yılı dışında`);
    if (!ALANLAR_TAKVIM.includes(tur)) s.push(`MEBDEF: vemo_takvim ${id} alanı tanınmıyor: ${tur}`);
    if (!['v', 'u'].includes(durum)) s.push(`MEBDEF: vemo_takvim ${id} durumu v ya da u olmalı`);
    if (!['takvim', 'bgh'].includes(kaynak)) s.push(`MEBDEF: vemo_takvim ${id} kaynağı takvim ya da bgh olmalı`);
  }
  for (const [ad, bas, bit, durum] of m.vemo_bgh) {
    if (bas && bit && bas > bit) s.push(`MEBDEF: vemo_bgh ${ad} bitişi başlangıcından önce`);
    if (bas && !yilIci(bas)) s.push(`MEBDEF: vemo_bgh ${ad} eğitim-öğretim yılı dışında`);
    if (!['v', 'u'].includes(durum)) s.push(`MEBDEF: vemo_bgh ${ad} durumu v ya da u olmalı`);
  }
  for (const [k, u] of Object.entries(m.kaynaklar || {})) if (!linkMi(u)) s.push(`MEBDEF: kaynaklar.${k} http(s) bağlantısı olmalı`);
  for (const x of m.sinav_kaynaklari) if (!linkMi(x.u)) s.push(`MEBDEF: sinav_kaynaklari bağlantısı http(s) olmalı: ${x.t}`);
  for (const yol of m.ornek || []) {
    const deger = yol.split('.').reduce((o, k) => (o == null ? undefined : o[k]), m);
    if (deger === undefined) s.push(`MEBDEF: ornek olarak işaretli alan yok: ${yol}`);
  }
}

function mzDenetle(z, s) {
  for (const x of SEKIL.mzSorunlar(z)) s.push('MZDEF: ' + x);
  if (s.some((x) => x.startsWith('MZDEF'))) return;
  if (!SEKIL.isoMu(z.versiyon)) s.push('MZDEF: versiyon bir tarih olmalı (yyyy-aa-gg)');
  const ids = Object.keys(z.kaynaklar).sort();
  if (ids.join() !== [...MZ_KAYNAKLARI].sort().join()) s.push('MZDEF: kaynak kimlikleri beklenen 15 kimlik olmalı: ' + ids.join(', '));
  for (const [id, k] of Object.entries(z.kaynaklar)) if (!linkMi(k.url || '')) s.push(`MZDEF: ${id} bağlantısı http(s) olmalı`);
  const basliklar = new Set();
  for (const m of z.maddeler) {
    if (!m.m.trim() || !m.o.trim()) s.push(`MZDEF: boş başlık ya da özet (${m.k})`);
    if (basliklar.has(m.k + '|' + m.m)) s.push(`MZDEF: aynı madde iki kez: ${m.m}`);
    basliklar.add(m.k + '|' + m.m);
  }
}

function gundemDenetle(liste, yer, s) {
  if (!Array.isArray(liste) || !liste.length) { s.push(`DATA: ${yer} boş olmayan bir gündem listesi olmalı`); return; }
  for (const g of liste) {
    if (typeof g === 'string') continue;
    if (!kayitMi(g) || typeof g.madde !== 'string' || !g.madde.trim()) s.push(`DATA: ${yer} maddesi {madde, durum} olmalı`);
    else if (g.durum !== undefined && !durumMu(g.durum)) s.push(`DATA: ${yer} durumu tanınmıyor: ${g.durum}`);
  }
}

function dataDenetle(d, s) {
  const kaynak = (id, yer) => {
    if (id !== undefined && !Object.hasOwn(d.kaynaklar, id)) s.push(`DATA: ${yer} bilinmeyen kaynağa dayanıyor: ${id}`);
  };
  for (const [id, k] of Object.entries(d.kaynaklar || {})) {
    if (!kayitMi(k) || typeof k.url !== 'string' || !linkMi(k.url)) s.push(`DATA: kaynaklar.${id} url alanı http(s) ya da boş olmalı`);
  }
  const ok = d.ogretmenler_kurulu;
  kaynak(ok.dayanak, 'ogretmenler_kurulu');
  for (const k of ['sene_basi_eylul', 'birinci_donem_sonu_ocak', 'ikinci_donem_basi_subat', 'sene_sonu_haziran']) {
    gundemDenetle(ok.toplantilar?.[k], 'ogretmenler_kurulu.toplantilar.' + k, s);
  }
  for (const k of ['isg_kurulu', 'omy_okul_guvenligi', 'psikososyal_ekip', 'rehberlik_komisyonu']) {
    const r = d[k];
    if (!kayitMi(r) || !r.baslik) { s.push(`DATA: ${k} eksik`); continue; }
    if (!r.dayanak && !r.siklik) s.push(`DATA: ${k} dayanak ya da siklik taşımalı`);
    kaynak(r.dayanak, k);
    if (kayitMi(r.gundem)) {
      for (const t of ['donem1_basi', 'donem2_basi', 'donem2_sonu']) gundemDenetle(r.gundem[t], `${k}.gundem.${t}`, s);
    } else gundemDenetle(r.gundem, k + '.gundem', s);
  }
  kaynak(d.sosyal_etkinlik_kulupler?.dayanak, 'sosyal_etkinlik_kulupler');
  for (const [k, p] of Object.entries(d.projeler || {})) kaynak(p.kaynak, 'projeler.' + k);
  if (!d.projeler?.a_performans_proje?.rubrik_olcutleri_ornek?.length) s.push('DATA: rubrik_olcutleri_ornek eksik');
  const b = d.belgekaynak_tamamlama || {};
  for (const k of ['zumre_tutanaklari', 'sok_tutanagi', 'veli_toplantisi', 'bep']) gundemDenetle(b[k]?.gundem, `belgekaynak_tamamlama.${k}.gundem`, s);
  if (!b.zumre_tutanaklari?.turler?.length) s.push('DATA: zümre toplantı türleri eksik');
  if (!b.belirli_gun_programi?.varsayilan_akis?.length) s.push('DATA: belirli gün varsayılan akışı eksik');
  const formlar = b.rehberlik_formlari?.formlar || {};
  for (const f of ['ogrenci_gorusme', 'veli_gorusme', 'ev_ziyareti', 'aile_bilgi', 'gozlem', 'rpd_yonlendirme']) {
    if (!Array.isArray(formlar[f]) || !formlar[f].length) s.push(`DATA: rehberlik formu eksik: ${f}`);
  }
}

function sablonDenetle(t, notIdleri, s) {
  const yer = `EVP: ${t.id || '?'}`;
  if (!/^ev_[a-z0-9_]+$/.test(t.id || '')) s.push(`${yer} kimliği ev_ ile başlamalı`);
  if (!['tala', 'vemo'].includes(t.app)) s.push(`${yer} app tala ya da vemo olmalı`);
  if (!t.kat || !t.baslik) s.push(`${yer} kat ve baslik gerekli`);
  if (!Array.isArray(t.ay) || t.ay.some((a) => !(Number.isInteger(a) && ((a >= 1 && a <= 6) || (a >= 9 && a <= 12))))) {
    s.push(`${yer} ay listesi 9-12 ve 1-6 aylarından oluşmalı`);
  }
  if (t.mz && !notIdleri.has(t.mz)) s.push(`${yer} bilinmeyen mevzuat notu: ${t.mz}`);
  const alanlar = new Set();
  for (const a of t.alan || []) {
    if (!Array.isArray(a) || typeof a[0] !== 'string' || typeof a[1] !== 'string') { s.push(`${yer} alan [anahtar, etiket, …] olmalı`); continue; }
    const tur = a[2];
    const bilinen = tur === undefined || ['list', 'area', 'date', 'select', '{sinif}', '{ders}', ''].includes(tur);
    if (!bilinen) s.push(`${yer} alan türü tanınmıyor: ${tur}`);
    if (tur === 'select' && !Array.isArray(a[3])) s.push(`${yer} ${a[0]} seçenekleri liste olmalı`);
    alanlar.add(a[0]);
  }
  const anahtarVar = (k) => alanlar.has(k) || DEGER_ANAHTARLARI.includes(k) || k.startsWith('bos_') || k === 'tarih';
  const yerTutucular = (metin) => {
    // "{ad|k}": the value lower-cased mid-sentence.
    for (const [, ad] of metin.matchAll(/\{([^}|]+)(?:\|k)?\}/g)) {
      if (ad !== 'OKUL' && !anahtarVar(ad)) s.push(`${yer} metinde bilinmeyen yer tutucu: {${ad}}`);
    }
  };
  for (const y of t.y || []) {
    if (!Array.isArray(y) || !YERLESIM.includes(y[0])) { s.push(`${yer} yerleşim öğesi tanınmıyor: ${JSON.stringify(y)}`); continue; }
    const [tur, a, b] = y;
    if (tur === 'kv') for (const [, k] of a) { if (!anahtarVar(k)) s.push(`${yer} kv bilinmeyen alan: ${k}`); }
    else if (tur === 'txt' || tur === 'muhatap') yerTutucular(a);
    else if (tur === 'h2') { if (typeof a !== 'string') s.push(`${yer} h2 metin olmalı`); }
    else {
      if (!anahtarVar(a)) s.push(`${yer} ${tur} bilinmeyen alan: ${a}`);
      if ((tur === 'tablo' || tur === 'bostablo') && (!Array.isArray(b) || !b.length)) s.push(`${yer} ${tur} sütun başlıkları gerekli`);
    }
  }
  if (!Array.isArray(t.imza) || t.imza.some((x) => typeof x !== 'string' || !x)) s.push(`${yer} imza kodları metin olmalı`);
}

function evpDenetle(e, meb, s) {
  const ids = e.mevzuat.map((m) => m.id);
  if ([...ids].sort().join() !== [...EVP_NOTLARI].sort().join()) s.push('EVP: mevzuat notları beklenen 16 kimlik olmalı: ' + ids.join(', '));
  for (const m of e.mevzuat) {
    if (!Array.isArray(m.a) || !m.a.length) s.push(`EVP: ${m.id} tetikleyici sözcük taşımalı`);
    if (!m.k || !m.o) s.push(`EVP: ${m.id} yönetmelik adı ve özet gerekli`);
    if (!linkMi(m.u)) s.push(`EVP: ${m.id} bağlantısı http(s) olmalı`);
  }
  const t = meb.takvim;
  const [yb, ys] = yilAraligi(meb.yil);
  const tatilGunleri = new Set([...t.tatilHafta.map((x) => x[0]), ...t.gun.map((x) => x[0])]);
  for (const g of e.takvim) {
    const [d, metin, tur] = g;
    if (!SEKIL.isoMu(d) || d < yb || d > ys) s.push(`EVP: takvim tarihi eğitim-öğretim yılı dışında: ${d}`);
    if (!metin) s.push(`EVP: takvim metni boş: ${d}`);
    if (!EVP_TURLERI.includes(tur)) s.push(`EVP: takvim türü tanınmıyor: ${tur}`);
    if (tur === 'tatil' && !tatilGunleri.has(d)) s.push(`EVP: tatil ${d} çalışma takviminde yok`);
  }
  if (e.gundem_zorunlu.length !== 3) s.push('EVP: gundem_zorunlu üç madde olmalı');
  const notIdleri = new Set(ids);
  const gorulen = new Set();
  for (const sb of e.sablonlar) {
    if (gorulen.has(sb.id)) s.push(`EVP: şablon kimliği iki kez var: ${sb.id}`);
    gorulen.add(sb.id);
    sablonDenetle(sb, notIdleri, s);
  }
}

function mufredatDenetle(ad, liste, s, alanAdlari) {
  liste.forEach((e, i) => {
    const yer = `${ad}.liste[${i}] ${e.d || '?'}`;
    if (typeof e.d !== 'string' || !e.d.trim()) s.push(`${yer}: ders adı eksik`);
    if (!SINIFLAR.includes(String(e.s))) s.push(`${yer}: sınıf tanınmıyor: ${e.s}`);
    if (!Array.isArray(e.un)) { s.push(`${yer}: un bir liste olmalı`); return; }
    for (const u of e.un) {
      if (!kayitMi(u) || typeof u.a !== 'string' || !Array.isArray(u.o)) { s.push(`${yer}: ünite {a, o} olmalı`); continue; }
      for (const c of u.o) {
        if (!Array.isArray(c) || typeof c[0] !== 'string' || typeof c[1] !== 'string' || !c[1].trim()) s.push(`${yer}: çıktı [kod, metin] olmalı`);
        else if (c[0] === '' && !e.ornek) s.push(`${yer}: kodsuz çıktı yalnız örnek olarak işaretli kayıtta olabilir`);
        else if (c[0] !== '' && !KOD.test(c[0])) s.push(`${yer}: çıktı kodu yayımlanan biçimde değil: ${c[0]}`);
      }
      if (u.h !== undefined && !(Number.isFinite(u.h) && u.h >= 0)) s.push(`${yer}: ünite saati sayı olmalı`);
    }
    if (alanAdlari && !alanAdlari.has(e.alan)) s.push(`${yer}: bilinmeyen alan: ${e.alan}`);
  });
}

// All problems of a data set {MEBDEF, DATA, TYMMK, MESLEK20, EVP, MZDEF}; an empty list means it passes.
export function dogrula(v) {
  const s = [];
  mebDenetle(v.MEBDEF, s);
  mzDenetle(v.MZDEF, s);
  if (s.length) return s;
  dataDenetle(v.DATA, s);
  evpDenetle(v.EVP, v.MEBDEF, s);
  if (!Array.isArray(v.TYMMK?.liste)) s.push('TYMMK: liste eksik');
  else mufredatDenetle('TYMMK', v.TYMMK.liste, s);
  const m = v.MESLEK20;
  if (!Array.isArray(m?.liste) || !Array.isArray(m?.alanlar) || !Array.isArray(m?.brans)) s.push('MESLEK20: liste, alanlar ve brans gerekli');
  else {
    const alanAdlari = new Set(m.alanlar.map((a) => a.alan));
    mufredatDenetle('MESLEK20', m.liste, s, alanAdlari);
    for (const a of m.alanlar) {
      for (const d of a.dersler || []) {
        if (!Array.isArray(d.s) || d.s.some((x) => !SINIFLAR.includes(String(x)))) s.push(`MESLEK20: ${a.alan} / ${d.d}: sınıflar tanınmıyor`);
      }
    }
    for (const [brans, alan] of m.brans) if (!alanAdlari.has(alan)) s.push(`MESLEK20: ${brans} bilinmeyen alana bağlı: ${alan}`);
  }
  return s;
}

if (process.argv[1] && pathToFileURL(path.resolve(process.argv[1])).href === import.meta.url) {
  const sorunlar = dogrula(yukle(process.argv[2] ? path.resolve(process.argv[2]) : KLASOR));
  for (const x of sorunlar) console.log('Hata: ' + x);
  console.log(sorunlar.length ? `${sorunlar.length} sorun bulundu.` : 'MEB verisi: sorun yok.');
  process.exit(sorunlar.length ? 1 : 0);
}
