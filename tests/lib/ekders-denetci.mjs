// An independent checker of an extra-lesson timesheet against its prepared input and the school
// calendar. It shares no code with the pay core: it counts days as integers, derives the
// holidays from the calendar itself, walks every week from its Monday and lists every breach.
// An empty list means the month keeps every rule.

const GUN_MS = 86400000;
const gunSayisi = (iso) => Math.round(Date.UTC(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10)) / GUN_MS);
const isoYaz = (n) => new Date(n * GUN_MS).toISOString().slice(0, 10);
// 1970-01-01 was a Thursday (4), Sunday = 0.
const haftaGunu = (n) => (((n + 4) % 7) + 7) % 7;
const yakin = (a, b) => Math.abs(a - b) < 1e-6;
const num = (v, bos) => (v === '' || v === null || v === undefined || !Number.isFinite(Number(String(v).replace(',', '.'))) ? bos : Number(String(v).replace(',', '.')));
const ikili = (e) => (Array.isArray(e) ? e : [e?.tarih, e?.ad]);
const ASCII = (s) => String(s).toLocaleLowerCase('tr-TR').normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ı/g, 'i');

// Holiday days of the calendar as a set of day numbers.
export function tatilGunleri(takvim) {
  const s = new Set();
  for (const e of takvim.tatilHafta || []) {
    const n = gunSayisi(ikili(e)[0]);
    for (let i = 0; i < 5; i++) s.add(n + i);
  }
  for (const e of takvim.gun || []) {
    const [t, ad] = ikili(e);
    const a = ASCII(ad);
    if (a.includes('ogleden sonra')) continue;
    if (!a.includes('(tatil)') && !a.includes('19 mayis')) continue;
    const m = /(\d+)-(\d+) [a-z]+/.exec(a);
    const uzun = m && a.includes('tatil') ? +m[2] - +m[1] : 0;
    for (let i = 0; i <= uzun; i++) s.add(gunSayisi(t) + i);
  }
  return s;
}

function aralikta(n, l) { return (l || []).some((r) => gunSayisi(r.bas) <= n && n <= gunSayisi(r.bit)); }

// P: prepared input (ogr with prog, nobet, dyk, gorev, izin ranges), sonuc: the calculation's results.
export function puantajDenetle(P, takvim, sonuc) {
  const bulgu = [];
  const [y, a] = P.ay.split('-').map(Number);
  const ilk = gunSayisi(`${P.ay}-01`);
  const son = Math.round(Date.UTC(y, a, 0) / GUN_MS);
  const yilBas = gunSayisi(takvim.bas), yilSon = gunSayisi(takvim.son);
  const tatil = tatilGunleri(takvim);
  const ekTatil = P.ekTatil || [];
  const ayar = P.ayar || {};
  const nobS = num(ayar.nobS, 3), nobU = num(ayar.nobU, 3);
  const normlar = new Map((P.normlar || []).map((n) => [n.id, n]));
  const adlar = (P.ogr || []).filter((t) => String(t.ad || '').trim());
  if (adlar.length !== sonuc.length) bulgu.push(`${adlar.length} öğretmen yerine ${sonuc.length} sonuç`);

  adlar.forEach((t, ti) => {
    const r = sonuc[ti];
    if (!r) return;
    const n = normlar.get(t.rol) || normlar.get('brans') || {};
    const M = num(n.maas, 0), U = num(n.ust, null), SB = num(n.sabit, 0);
    const prog = t.prog || {};
    const h = (wd) => num(prog[wd], 0);
    const yer = (n2, m) => bulgu.push(`${r.ad} ${isoYaz(n2)}: ${m}`);
    const durum = (d) => (d < yilBas || d > yilSon ? '-' : tatil.has(d) || aralikta(d, ekTatil) ? 'T' : aralikta(d, t.izin) ? 'İ' : '');
    const sayar = (dd) => dd === '' || (dd === 'T' && ayar.tatilM !== false) || (dd === 'İ' && ayar.izinM !== false);
    const top = { ders: 0, nobet: 0, dyk: 0, gorev: 0, sabit: 0 };
    const gunSay = Object.keys(r.gun).length;
    if (gunSay !== son - ilk + 1) bulgu.push(`${r.ad}: ${gunSay} gün yazılmış, ay ${son - ilk + 1} gün`);

    for (let pzt = ilk - ((haftaGunu(ilk) + 6) % 7); pzt <= son; pzt += 7) {
      let kalan = M, ekHafta = 0, nobHafta = 0, gorevHafta = 0;
      for (let d = pzt; d < pzt + 7; d++) {
        const wd = haftaGunu(d), dd = durum(d), saat = h(wd);
        const maas = dd === '-' || !sayar(dd) ? 0 : Math.min(saat, kalan);
        kalan -= maas;
        const icinde = d >= ilk && d <= son;
        const k = icinde ? r.gun[isoYaz(d)] : null;
        if (icinde && !k) { yer(d, 'gün yok'); continue; }
        const ek = saat - maas;
        if (!icinde) {
          // The core's choice on a day of the neighbouring month: as much as the cap lets through.
          if (dd === '') ekHafta += U === null ? ek : Math.max(0, Math.min(ek, U - ekHafta));
          continue;
        }
        if (k.dd !== dd) yer(d, `işaret "${k.dd}", beklenen "${dd}"`);
        if (dd !== '') {
          for (const x of Object.keys(top)) if (k[x]) yer(d, `"${dd}" gününde ${x} ${k[x]}`);
          continue;
        }
        if (k.ders > ek + 1e-9) yer(d, `maaş karşılığı bitmeden ek ders (${k.ders} > ${ek})`);
        if (k.ders < ek - 1e-9 && !(U !== null && yakin(ekHafta + k.ders, U))) yer(d, `ek ders eksik yazıldı (${k.ders} < ${ek})`);
        ekHafta += k.ders;
        if (U !== null && ekHafta > U + 1e-9) yer(d, `haftalık üst sınır ${U} aşıldı (${ekHafta})`);
        if (k.nobet > 0 && (wd < 1 || wd > 5 || !(t.nobet || []).includes(wd))) yer(d, 'nöbet günü olmayan günde nöbet');
        if (k.nobet > nobS + 1e-9) yer(d, `günlük nöbet ${k.nobet} > ${nobS}`);
        nobHafta += k.nobet;
        if (nobHafta > nobU + 1e-9) yer(d, `haftalık nöbet ${nobHafta} > ${nobU}`);
        if (wd >= 1 && wd <= 5 ? !yakin(k.sabit, SB / 5) : k.sabit) yer(d, `sabit ek ders ${k.sabit}`);
        if (!yakin(k.dyk, num((t.dyk || {})[wd], 0))) yer(d, `DYK ${k.dyk}`);
        if (k.gorev && (wd < 1 || wd > 5)) yer(d, 'hafta sonunda ek görev');
        gorevHafta += k.gorev;
        if (gorevHafta > num(t.gorev, 0) + 1e-9) yer(d, `haftalık ek görev ${gorevHafta} > ${t.gorev}`);
      }
    }
    for (const k of Object.values(r.gun)) for (const x of Object.keys(top)) top[x] += k[x];
    for (const x of Object.keys(top)) if (!yakin(Math.round(top[x] * 100) / 100, r.top[x])) bulgu.push(`${r.ad}: ${x} toplamı ${r.top[x]}, günlerin toplamı ${top[x]}`);
    const genel = r.top.ders + r.top.nobet + r.top.dyk + r.top.gorev + r.top.sabit;
    if (!yakin(Math.round(genel * 100) / 100, r.top.toplam)) bulgu.push(`${r.ad}: TOPLAM ${r.top.toplam}, türlerin toplamı ${genel}`);
  });
  return bulgu;
}
