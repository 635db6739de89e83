// An independent checker of a duty plan against its roster state. It shares no code with the
// duty core: it rebuilds the slots from the places and their per-day counts and lists every
// broken hard rule of every assignment. Names and days are compared as the timetable checker
// compares them (its normalisation, not the core's).
import { gunN } from './plan-denetci.mjs';

const liste = (v) => (Array.isArray(v) ? v : String(v ?? '').split(',')).map((x) => String(x).trim()).filter(Boolean);
const sayi = (v) => (v === '' || v === null || v === undefined || typeof v === 'boolean' || !Number.isFinite(Number(v)) ? null : Number(v));

// Slots as ids "day|place|k", from the places' default and per-day counts.
export function yerleriKur(durum) {
  const gunler = durum.settings?.days?.length ? durum.settings.days : ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'];
  const out = [];
  gunler.forEach((gun, di) => {
    (durum.places || []).forEach((p, pi) => {
      const g = Array.isArray(p.gunAdet) ? sayi(p.gunAdet[di]) : null;
      const adet = Math.max(0, Math.floor(g ?? sayi(p.adet) ?? 0));
      for (let k = 0; k < adet; k++) out.push({ id: `${di}|${pi}|${k}`, gun, di, yer: p });
    });
  });
  return out;
}

// Every broken rule as "id: name: rule". An empty list means the plan keeps every hard rule.
export function nobetDenetle(durum, plan) {
  const hatalar = [];
  const a = durum.settings || {};
  const yerler = yerleriKur(durum);
  const gecerli = new Set(yerler.map((y) => y.id));
  for (const id of Object.keys(plan || {})) if (!gecerli.has(id)) hatalar.push(`${id}: böyle bir nöbet yeri yok`);
  const ogr = new Map();
  for (const t of durum.teachers || []) if (!ogr.has(String(t.ad))) ogr.set(String(t.ad), t);
  const gunluk = sayi(a.maxGunluk) || 1;
  const say = new Map();
  const gunSay = new Map();
  for (const y of yerler) {
    if (!Object.prototype.hasOwnProperty.call(plan || {}, y.id)) continue;
    const ad = String(plan[y.id]);
    const t = ogr.get(ad);
    const h = (m) => hatalar.push(`${y.id}: ${ad}: ${m}`);
    if (!t || !ad.trim()) { h('listede yok'); continue; }
    if (t.muaf === 'diger' || ((t.muaf === 'hamile' || t.muaf === 'engelli') && !t.istiyor)) h('muaf');
    const gk = gunN(y.gun);
    if (liste(t.gelemez).some((g) => gunN(g) === gk)) h('gelemez');
    const okul = liste(t.gunler);
    if (okul.length && !okul.some((g) => gunN(g) === gk)) h('okulda değil');
    if (a.sadeceDersGunu !== false && !(Number((t.ders || [])[y.di]) > 0)) h('dersi yok');
    if (t.sabahYok && y.yer.devre === 'sabah') h('sabah gelemez');
    if (t.ogleYok && y.yer.devre === 'ogle') h('öğle gelemez');
    const gs = `${ad}\u0000${y.di}`;
    gunSay.set(gs, (gunSay.get(gs) || 0) + 1);
    if (gunSay.get(gs) === gunluk + 1) h('günlük sınır aşıldı');
    say.set(ad, (say.get(ad) || 0) + 1);
    const en = sayi(t.maxNobet) ?? sayi(a.maxNobet);
    if (en !== null && say.get(ad) === en + 1) h('haftalık sınır aşıldı');
  }
  return hatalar;
}
