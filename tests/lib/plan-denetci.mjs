// An independent checker of a timetable plan against its solver input. It shares no code
// with the solver: it rebuilds every block's teachers, sections and rooms from the input
// records the plan entry points at, and lists every broken hard constraint.

const HARF = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c' };
export function n(v) {
  return String(v ?? '').replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase()
    .replace(/[ışğüöç]/g, (c) => HARF[c]).replace(/[^a-z0-9]+/g, ' ').trim();
}
const KISA = { pzt: 'pazartesi', sal: 'sali', car: 'carsamba', per: 'persembe', cum: 'cuma', cmt: 'cumartesi', paz: 'pazar' };
export const gunN = (g) => KISA[n(g)] || n(g);

function ozelOda(o) {
  const s = String(o ?? '').trim();
  return s !== '' && n(s) !== 'derslik';
}

function periyotlar(v) {
  if (Array.isArray(v)) return v.map(Number);
  const out = [];
  for (const tok of String(v ?? '').split(/[,\s]+/)) {
    const m = /^(\d+)-(\d+)$/.exec(tok);
    if (m) for (let i = +m[1]; i <= Math.min(+m[2], 24); i++) out.push(i);
    else if (/^\d+$/.test(tok)) out.push(+tok);
  }
  return out;
}

function gunListesi(v) {
  return Array.isArray(v) ? v : String(v ?? '').split(/[,;/]+/).filter((x) => x.trim());
}

export function planDenetle(girdi, plan, { tamam = false } = {}) {
  const hatalar = [];
  const ayar = { days: ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma'], saatSayisi: 8, ikili: false, sabahSaat: 6,
    ayniGunTek: true, bosGunSert: false, ...(girdi.settings || {}) };
  const P = Number(ayar.saatSayisi), gunler = ayar.days, D = gunler.length;
  const gunNo = (g) => gunler.findIndex((x) => gunN(x) === gunN(g));

  const ogr = new Map();
  for (const t of girdi.teachers || []) if (n(t.ad) && !ogr.has(n(t.ad))) ogr.set(n(t.ad), t);
  const sube = new Map();
  for (const s of girdi.subeler || []) sube.set(n(s.ad), s);
  const odalar = girdi.rooms || [];
  const odaUyar = (oda, ad) => odalar.some((r) => r.ad === ad && (n(r.tip) === n(oda) || n(r.ad) === n(oda)));
  const odaVar = (oda) => odalar.some((r) => n(r.tip) === n(oda) || n(r.ad) === n(oda));

  let kurallar = girdi.kurallar && girdi.kurallar.length ? girdi.kurallar : [
    { tur: 'tekGun', acik: true, sert: ayar.ayniGunTek !== false, kapsam: 'hepsi' },
    { tur: 'bosGun', acik: !!ayar.bosGunSert, sert: !!ayar.bosGunSert, kapsam: 'hepsi' },
  ];
  kurallar = kurallar.filter((k) => k && k.acik !== false && k.sert && k.tur !== 'blok');

  // Teacher (t), section (s) and room (r) cells: "kind|name|day|period" → entry index.
  const hucre = new Map();
  const tGun = new Map(); // teacher → per-day period sets
  const sGun = new Map();
  const yerli = [];
  const toplam = new Map();

  plan.forEach((e, i) => {
    let ad, ts, ss, istek, dersler, branslar, kaynak;
    if (e.li >= 0) {
      const L = (girdi.lessons || [])[e.li];
      if (!L) { hatalar.push(`giriş ${i}: ders yok`); return; }
      ad = `${L.sube} ${L.ders}`;
      ts = [L.ogretmen];
      if (String(L.ogretmen2 ?? '').trim() && n(L.ogretmen2) !== n(L.ogretmen) && ogr.has(n(L.ogretmen2))) ts.push(L.ogretmen2);
      ss = [L.sube];
      istek = ozelOda(L.oda) && odaVar(L.oda) ? [L.oda] : [];
      dersler = [n(L.ders)]; branslar = [n(L.brans)];
      kaynak = `l${e.li}`;
      if (!toplam.has(kaynak)) toplam.set(kaynak, { hedef: Number(L.saat) || 0, ad });
    } else {
      const G = (girdi.secmeli || [])[e.g];
      if (!G) { hatalar.push(`giriş ${i}: seçmeli grup yok`); return; }
      ad = `Seçmeli ${G.ad}`;
      ts = G.dersler.map((c) => c.ogretmen);
      ss = [...new Set(G.subeler.map(n))];
      istek = G.dersler.filter((c) => ozelOda(c.oda) && odaVar(c.oda)).map((c) => c.oda);
      dersler = [n(G.ad), ...G.dersler.map((c) => n(c.ders))];
      branslar = G.dersler.map((c) => n(c.brans));
      kaynak = `g${e.g}`;
      if (!toplam.has(kaynak)) toplam.set(kaynak, { hedef: Number(G.saat) || 0, ad });
    }
    const t = toplam.get(kaynak);
    t.yer = (t.yer || 0) + (e.d >= 0 ? e.len : 0);
    t.hepsi = (t.hepsi || 0) + e.len;
    if (!(e.d >= 0)) { if (tamam) hatalar.push(`yerleşmemiş: ${ad}`); return; }
    const { d, p, len } = e;
    if (!(d < D && p >= 0 && p + len <= P && Number.isInteger(d) && Number.isInteger(p))) {
      hatalar.push(`gün dışında: ${ad}`); return;
    }
    yerli.push({ i, ad, ts, ss, d, p, len, kaynak, dersler, branslar, rs: e.rs || [] });
    for (let q = p; q < p + len; q++) {
      const tut = (tur, kim) => {
        const k = `${tur}|${kim}|${d}|${q}`;
        if (hucre.has(k)) hatalar.push(`çakışma (${tur}) ${kim}: ${ad} / ${plan[hucre.get(k)].key}`);
        hucre.set(k, i);
      };
      for (const ta of ts) {
        const tr = ogr.get(n(ta));
        if (!tr) { hatalar.push(`öğretmen yok: ${ta}`); continue; }
        if (gunListesi(tr.gelemez).some((g) => gunNo(g) === d)) hatalar.push(`gelemez gününde: ${ta} ${ad}`);
        for (const [g, l] of Object.entries(tr.kapali || {})) {
          if (gunNo(g) === d && periyotlar(l).includes(q + 1)) hatalar.push(`kapalı saatte: ${ta} ${ad}`);
        }
        tut('öğretmen', n(ta));
        if (!tGun.has(n(ta))) tGun.set(n(ta), gunler.map(() => new Set()));
        tGun.get(n(ta))[d].add(q);
      }
      for (const sa of ss) {
        const s = sube.get(n(sa));
        if (!s) { hatalar.push(`şube yok: ${sa}`); continue; }
        if (ayar.ikili) {
          const ogle = n(s.devre) === 'ogle';
          if (ogle ? q < ayar.sabahSaat : q >= ayar.sabahSaat) hatalar.push(`devre dışında: ${sa} ${ad}`);
        }
        tut('şube', n(sa));
        if (!sGun.has(n(sa))) sGun.set(n(sa), gunler.map(() => new Set()));
        sGun.get(n(sa))[d].add(q);
      }
      for (const r of e.rs || []) tut('mekân', r);
    }
    const rs = e.rs || [];
    if (rs.length !== istek.length || istek.some((o, j) => !odaUyar(o, rs[j])) || new Set(rs).size !== rs.length) {
      hatalar.push(`mekân uymuyor: ${ad} [${rs.join(', ')}]`);
    }
  });

  if (tamam) {
    for (const [, t] of toplam) {
      if (t.hepsi !== t.hedef) hatalar.push(`saat tutmuyor: ${t.ad} ${t.hepsi}/${t.hedef}`);
    }
  }

  for (const s of girdi.subeler || []) {
    const mx = Number(s.maxGunluk) > 0 ? Number(s.maxGunluk) : P;
    (sGun.get(n(s.ad)) || []).forEach((set, d) => { if (set.size > mx) hatalar.push(`şube günlük sınırı: ${s.ad} ${gunler[d]}`); });
  }

  const uyar = (k, b) => {
    const kap = k.kapsam || 'hepsi';
    if (kap === 'hepsi') return true;
    const v = String(k.deger ?? '').split(',').map(n).filter(Boolean);
    const bv = kap === 'ogretmen' ? b.ts.map(n) : kap === 'sube' ? b.ss.map(n) : kap === 'ders' ? b.dersler
      : kap === 'brans' ? b.branslar
      : kap === 'oda' ? odalar.filter((r) => b.rs.includes(r.ad)).flatMap((r) => [n(r.ad), n(r.tip)]) : [];
    return bv.some((x) => v.includes(x));
  };
  const secilenOgr = (k) => {
    const v = String(k.deger ?? '').split(',').map(n).filter(Boolean);
    return [...tGun.keys()].filter((t) => !k.kapsam || k.kapsam === 'hepsi' || v.includes(t));
  };
  const enUzun = (set) => {
    let en = 0, run = 0;
    for (let q = 0; q < P; q++) { run = set.has(q) ? run + 1 : 0; en = Math.max(en, run); }
    return en;
  };

  for (const k of kurallar) {
    if (k.tur === 'gunYok') {
      const gs = gunListesi(k.gunler).map(gunNo);
      for (const b of yerli) if (uyar(k, b) && gs.includes(b.d)) hatalar.push(`kural gunYok: ${b.ad}`);
    } else if (k.tur === 'saatAraligi') {
      for (const b of yerli) {
        if (uyar(k, b) && (b.p + 1 < Number(k.ilk) || b.p + b.len > Number(k.son))) hatalar.push(`kural saatAraligi: ${b.ad}`);
      }
    } else if (k.tur === 'tekGun') {
      const gor = new Set();
      for (const b of yerli) {
        if (!uyar(k, b)) continue;
        const a = `${b.kaynak}|${b.d}`;
        if (gor.has(a)) hatalar.push(`kural tekGun: ${b.ad} ${gunler[b.d]}`);
        gor.add(a);
      }
    } else if (k.tur === 'maxGunluk' && k.kapsam === 'sube') {
      const v = String(k.deger ?? '').split(',').map(n);
      for (const [s, gl] of sGun) if (v.includes(s)) gl.forEach((set) => { if (set.size > Number(k.n)) hatalar.push(`kural maxGunluk: ${s}`); });
    } else if (k.tur === 'maxGunluk') {
      for (const t of secilenOgr(k)) tGun.get(t).forEach((set) => { if (set.size > Number(k.n)) hatalar.push(`kural maxGunluk: ${t}`); });
    } else if (k.tur === 'maxArdisik' && k.kapsam !== 'sube') {
      for (const t of secilenOgr(k)) tGun.get(t).forEach((set) => { if (enUzun(set) > Number(k.n)) hatalar.push(`kural maxArdisik: ${t}`); });
    } else if (k.tur === 'bosGun') {
      for (const [t, gl] of tGun) if (gl.every((set) => set.size > 0)) hatalar.push(`kural bosGun: ${t}`);
    }
  }
  return hatalar;
}
