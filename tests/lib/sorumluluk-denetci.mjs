// An independent checker of a make-up exam plan. It shares no code with the scheduler core: it
// rebuilds slots, weekdays, bell intervals and branches from the page state itself and lists
// every broken rule as { id, kural, m }.
//
//   sorumlulukDenetle(state, plan = state.plan, { gorevSiniri }) -> findings
//
// Rules: student clash, daily limit, room clash and capacity, practical exams only in
// workshops, two distinct commission members with one of the exam's branch, nobody twice in a
// slot, availability (days at school, lessons against bells, slots marked unavailable), the
// number of proctors, and the duty limit (state.settings.maxGorev unless given).

const HARF = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c' };
function n(v) {
  return String(v ?? '').replace(/\u0307/g, '').replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase()
    .replace(/[ışğüöç]/g, (c) => HARF[c]).replace(/[^a-z0-9]+/g, ' ').trim();
}
const GUNLER = ['pazartesi', 'sali', 'carsamba', 'persembe', 'cuma', 'cumartesi', 'pazar'];
const KISA = { pzt: 0, pt: 0, pts: 0, sal: 1, car: 2, per: 3, prs: 3, cum: 4, cm: 4, cmt: 5, ct: 5, cts: 5, paz: 6 };
function gunNo(v) {
  const x = n(v);
  if (GUNLER.includes(x)) return GUNLER.indexOf(x);
  if (x in KISA) return KISA[x];
  const aday = GUNLER.map((g, i) => (x.length >= 3 && g.startsWith(x) ? i : -1)).filter((i) => i >= 0);
  return aday.length === 1 ? aday[0] : -1;
}
function tarihGunu(iso) {
  const [y, a, g] = String(iso).split('-').map(Number);
  return (new Date(Date.UTC(y, a - 1, g)).getUTCDay() + 6) % 7;
}
function dk(s) {
  const [h, m = '0'] = String(s ?? '').trim().replace('.', ':').split(':');
  return Number(h) * 60 + Number(m || 0);
}
const bosMu = (v) => v === undefined || v === null || v === '';
const sayi = (v, d, sifir = true) => (bosMu(v) || !Number.isFinite(Number(v)) || (sifir && Number(v) === 0) ? d : Number(v));

function dersSaatleri(t) {
  const out = new Map();
  let s = t.saatler;
  if (typeof s === 'string') {
    s = Object.fromEntries(s.split(';').map((p) => p.split(':')).filter((p) => p.length >= 2)
      .map(([g, ...r]) => [g, r.join(':').split(/[,\s]+/).flatMap((tok) => {
        const m = /^(\d+)-(\d+)$/.exec(tok);
        if (m) { const l = []; for (let i = +m[1]; i <= +m[2]; i++) l.push(i); return l; }
        return /^\d+$/.test(tok) && +tok ? [+tok] : [];
      })]));
  }
  for (const [g, l] of Object.entries(s || {})) if (gunNo(g) >= 0) out.set(gunNo(g), (l || []).map(Number));
  return out;
}

export function sorumlulukDenetle(state, plan = state.plan, { gorevSiniri } = {}) {
  const a = state.settings || {};
  const gunluk = sayi(a.maxGunluk, 2);
  const gorevSin = gorevSiniri ?? sayi(a.maxGorev, 99);
  const sure = sayi(a.sinavSure, 40), ders = sayi(a.dersDk, 40);
  const zil = Array.isArray(a.zil) ? a.zil : ['08:00', '08:50', '09:40', '10:30', '11:20', '12:10', '13:30', '14:20'];
  const slotlar = [];
  for (const g of a.days || []) for (const s of a.times || []) slotlar.push({ gun: g, saat: s, id: `${g} ${s}` });
  const salon = new Map((state.rooms || []).map((r) => [String(r.ad).trim(), r]));
  const ogr = new Map((state.teachers || []).filter((t) => t && String(t.ad ?? '').trim()).map((t) => [n(t.ad), t]));
  const bulgu = [];
  const ekle = (id, kural, m) => bulgu.push({ id, kural, m });

  const yer = new Map();
  for (const s of state.exams || []) {
    const e = plan?.[s.id];
    if (!e) continue;
    if (!Number.isInteger(e.ses) || !slotlar[e.ses]) { ekle(s.id, 'oturum', `geçersiz oturum ${e.ses}`); continue; }
    yer.set(s.id, { s, e, o: slotlar[e.ses] });
  }
  const gorev = new Map();
  const slotGorev = new Map();
  const slotSalon = new Map();
  const slotOgrenci = new Map();
  const gunOgrenci = new Map();
  for (const { s, e, o } of yer.values()) {
    for (const no of new Set(s.st)) {
      const k = `${e.ses}|${no}`;
      if (slotOgrenci.has(k)) ekle(s.id, 'öğrenci çakışması', `${no} ile ${slotOgrenci.get(k)}`);
      else slotOgrenci.set(k, s.id);
      const gk = `${o.gun}|${no}`;
      gunOgrenci.set(gk, (gunOgrenci.get(gk) || 0) + 1);
      if (gunOgrenci.get(gk) === gunluk + 1) ekle(s.id, 'günlük sınır', `${no} ${o.gun} günü ${gunluk}'den fazla sınavda`);
    }
    let kap = 0;
    for (const r of e.salonlar || []) {
      const k = `${e.ses}|${r}`;
      if (slotSalon.has(k)) ekle(s.id, 'salon çakışması', `${r} ile ${slotSalon.get(k)}`);
      slotSalon.set(k, s.id);
      const oda = salon.get(String(r).trim());
      if (!oda) { ekle(s.id, 'salon', `${r} listede yok`); continue; }
      kap += Number(oda.kapasite) || 0;
      if (s.tur === 'Uygulamalı' && !oda.atolye) ekle(s.id, 'atölye', `uygulamalı sınav ${r} salonunda`);
    }
    if (kap < s.st.length) ekle(s.id, 'kapasite', `${kap} < ${s.st.length}`);
    const kom = [...new Set((e.komisyon || []).map(n))];
    if (kom.length !== 2) ekle(s.id, 'komisyon', `${kom.length} üye`);
    if (!kom.some((k) => ogr.has(k) && n(ogr.get(k).brans) === n(s.brans))) ekle(s.id, 'branş', `komisyonda ${s.brans} yok`);
    const r = (e.salonlar || []).length, ns = s.st.length;
    const gerek = a.gozcuMod === 'yonetmelik'
      ? (ns > sayi(a.gozcuEsik, 30, false) || r > 1 ? r : 0)
      : Math.max(sayi(a.gozetmenMin, 1, false), Math.ceil(ns / sayi(a.gozetmenKisi, 35)), r > 1 ? r : 0);
    if ((e.gozcu || []).length < gerek) ekle(s.id, 'gözcü', `${(e.gozcu || []).length} < ${gerek}`);
    const gun = tarihGunu(o.gun);
    const bas = dk(o.saat), son = bas + sure;
    for (const ad of [...(e.komisyon || []), ...(e.gozcu || [])]) {
      const k = n(ad);
      const sk = `${e.ses}|${k}`;
      if (slotGorev.has(sk)) ekle(s.id, 'iki görev', `${ad} ${o.id}`);
      slotGorev.set(sk, s.id);
      gorev.set(k, (gorev.get(k) || 0) + 1);
      const t = ogr.get(k);
      if (!t) { ekle(s.id, 'öğretmen', `${ad} listede yok`); continue; }
      const gunler = (Array.isArray(t.gunler) ? t.gunler : String(t.gunler ?? '').split(/[,;/]+/)).map(gunNo).filter((x) => x >= 0);
      if (gunler.length && !gunler.includes(gun)) ekle(s.id, 'gün', `${ad} ${o.gun} okulda değil`);
      for (const h of dersSaatleri(t).get(gun) || []) {
        if (!zil[h - 1]) continue;
        const c = dk(zil[h - 1]);
        if (bas < c + ders && c < son) ekle(s.id, 'ders', `${ad} ${h}. derste`);
      }
      if ((t.mesgul || []).map((x) => String(x).trim()).includes(o.id)) ekle(s.id, 'müsait değil', `${ad} ${o.id}`);
    }
  }
  for (const [k, sy] of gorev) if (sy > gorevSin) ekle('', 'görev sınırı', `${k}: ${sy} > ${gorevSin}`);
  return bulgu;
}
