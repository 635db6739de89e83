// Sample duty roster states: the page's sample (110 teachers, 8 places) and a big school
// (150 teachers, 12 places of 2 to 4 teachers, 180 weekly slots, 18 weeks). Run alone, it writes
// one of them to standard output. Usage: node tools/nb-ornek.mjs [sayfa|buyuk] [seed]
import { fileURLToPath } from 'node:url';
import { nbYukle } from './nb-yukle.mjs';

export function sayfaOrnegi(NBC, tohum = 7) {
  return { teachers: NBC.sampleTeachers(110, tohum), places: NBC.samplePlaces(8), settings: NBC.defaults(), plan: null };
}

const BUYUK_YERLER = ['Okul girişi', 'Arka kapı', 'Bahçe', 'Zemin kat', '1. kat', '2. kat', '3. kat', 'Atölye bloğu',
  'Laboratuvarlar', 'Spor salonu', 'Kantin', 'Yemekhane'];
const DEVRE = ['sabah', 'sabah', 'tam', 'tam', 'tam', 'tam', 'tam', 'tam', 'tam', 'tam', 'ogle', 'ogle'];

export function buyukOkul(NBC, tohum = 1) {
  const settings = { ...NBC.defaults(), haftaSayisi: 18 };
  const places = BUYUK_YERLER.map((ad, i) => ({ ad, devre: DEVRE[i], adet: 2 + (i % 3), gunAdet: [], agirlik: i % 4 === 2 ? 1.5 : 1 }));
  return { teachers: NBC.sampleTeachers(150, tohum), places, settings, plan: null };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [tur = 'sayfa', t] = process.argv.slice(2);
  const tohum = t === undefined ? undefined : Number(t);
  if (!['sayfa', 'buyuk'].includes(tur) || (t !== undefined && !Number.isInteger(tohum))) {
    process.stderr.write('Kullanım: node tools/nb-ornek.mjs [sayfa|buyuk] [tohum]\n');
    process.exit(2);
  }
  const { NBC } = nbYukle();
  const d = tur === 'buyuk' ? buyukOkul(NBC, tohum) : sayfaOrnegi(NBC, tohum);
  process.stdout.write(JSON.stringify(d, null, 1) + '\n');
}
