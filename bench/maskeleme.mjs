// Masking of a 15-page minutes text (about 40,000 characters: names with and without cues, member
// tables with school numbers, phone numbers, dates, numbered decisions) with the page's own scripts.
// Run by hand: node bench/maskeleme.mjs   Target: < 300 ms per masking.
import { loadPage } from '../tests/lib/page-load.mjs';

const { KV } = loadPage('tala/index.html');
const AD = ['Ayşe', 'Mehmet', 'Deniz', 'Elif', 'Mustafa', 'Zeynep', 'Can', 'Fatma', 'Ali', 'Selin'];
const SOYAD = ['Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik', 'Yıldız', 'Öztürk', 'Aydın', 'Arslan', 'Doğan'];
let x = 7;
const r = (n) => { x = (x * 1103515245 + 12345) & 0x7fffffff; return x % n; };
const kisi = () => AD[r(10)] + ' ' + SOYAD[r(10)];

const satirlar = [];
let sayfa = 0;
while (satirlar.join('\n').length < 40000) {
  sayfa++;
  satirlar.push(`ATATÜRK ANADOLU LİSESİ ${sayfa}. SAYFA`, 'ZÜMRE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI', '');
  satirlar.push(`Toplantı Tarihi: ${10 + (sayfa % 18)}.09.2026   Saat: 14:30   Yer: Öğretmenler Odası`);
  satirlar.push(`Katılanlar: ${kisi()}, ${kisi()}, ${kisi()}, ${kisi()}`, '');
  satirlar.push('Sıra\tOkul No\tAdı Soyadı\tSınıfı\tPuan');
  for (let i = 1; i <= 12; i++) satirlar.push(`${i}\t${100 + r(900)}\t${kisi()}\t9/${'ABCD'[r(4)]}\t${r(100)}`);
  satirlar.push('');
  for (let i = 1; i <= 8; i++) {
    satirlar.push(`${i}. ${kisi()} öğretmen ${r(40) + 1}. hafta konularının işlenişini anlattı; ${AD[r(10)]} Hanım'a teşekkür edildi. ` +
      `Velisi ${kisi()} ile 0 (5${30 + r(60)}) ${100 + r(900)} ${10 + r(89)} ${10 + r(89)} numaralı telefondan görüşüldü.`);
  }
  satirlar.push(`Öğrencinin Adı Soyadı: ${kisi()}   Okul No: ${r(2000)}`, `Zümre Başkanı: ${kisi()}`, '');
}
const metin = satirlar.join('\n');

KV.maskele(metin, [], []);
const n = 10;
const bas = process.hrtime.bigint();
let isaret = 0;
for (let i = 0; i < n; i++) isaret = KV.maskele(metin, ['Öğretmenler Odası'], []).spans.length;
const ms = Number(process.hrtime.bigint() - bas) / 1e6 / n;
console.log(`metin: ${metin.length} karakter, ${sayfa} sayfa; işaret: ${isaret}`);
console.log(`maskeleme: ${ms.toFixed(1)} ms (hedef < 300 ms)`);
