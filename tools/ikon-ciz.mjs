// Draws the installable-app icons (www/tala/icon-*.png, www/vemo/icon-*.png): a white sheet on the
// app's theme colour, lines for the teacher's documents, a grid for the vice-principal's plans.
// The drawing stays inside the maskable safe circle (radius 40 %), so any launcher mask keeps it.
// Run by hand after a design change: node tools/ikon-ciz.mjs
import fs from 'node:fs';
import path from 'node:path';
import { png } from './png.mjs';
import { WWW } from './www-plan.mjs';

const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

// Shapes in unit coordinates (0..1); each returns true when the point is inside.
const kutu = (x0, y0, x1, y1, r = 0) => (x, y) => {
  const dx = Math.max(x0 + r - x, 0, x - (x1 - r)), dy = Math.max(y0 + r - y, 0, y - (y1 - r));
  return x >= x0 && x <= x1 && y >= y0 && y <= y1 && dx * dx + dy * dy <= r * r;
};

function ciz(boyut, katmanlar) {
  const rgb = Buffer.alloc(boyut * boyut * 3);
  const n = 4; // 4 x 4 samples per pixel
  for (let py = 0; py < boyut; py++) for (let px = 0; px < boyut; px++) {
    const top = [0, 0, 0];
    for (let sy = 0; sy < n; sy++) for (let sx = 0; sx < n; sx++) {
      const x = (px + (sx + 0.5) / n) / boyut, y = (py + (sy + 0.5) / n) / boyut;
      let renk = null;
      for (const [sekil, r] of katmanlar) if (sekil(x, y)) renk = r;
      for (let i = 0; i < 3; i++) top[i] += renk[i];
    }
    for (let i = 0; i < 3; i++) rgb[(py * boyut + px) * 3 + i] = Math.round(top[i] / (n * n));
  }
  return rgb;
}

function katmanlar(tema, tur) {
  const zemin = hex(tema), beyaz = [255, 255, 255], kat = hex('#dbe4f0'), vurgu = hex('#f2a900');
  // The sheet: 0.34..0.66 wide, 0.27..0.73 high, so its corners lie inside the 0.4 safe circle.
  const L = [
    [() => true, zemin],
    [kutu(0.34, 0.27, 0.66, 0.73, 0.03), beyaz],
    // folded corner
    [(x, y) => x > 0.57 && y < 0.36 && x - 0.57 > y - 0.27, zemin],
    [(x, y) => x > 0.57 && x <= 0.66 && y >= 0.27 && y < 0.36 && x - 0.57 <= y - 0.27, kat],
  ];
  if (tur === 'satir') {
    for (const [y, bitis] of [[0.42, 0.6], [0.5, 0.6], [0.58, 0.52]]) L.push([kutu(0.4, y, bitis, y + 0.035, 0.012), zemin]);
    L.push([kutu(0.4, 0.34, 0.5, 0.375, 0.012), vurgu]);
  } else {
    for (const y of [0.41, 0.49, 0.57]) for (const x of [0.4, 0.475, 0.55]) L.push([kutu(x, y, x + 0.055, y + 0.055, 0.01), zemin]);
    L.push([kutu(0.475, 0.49, 0.53, 0.545, 0.01), vurgu]);
  }
  return L;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  for (const [uyg, tema, tur] of [['tala', '#0d47a1', 'satir'], ['vemo', '#1b5e20', 'izgara']]) {
    for (const boyut of [192, 512]) {
      const dosya = path.join(WWW, uyg, `icon-${boyut}.png`);
      fs.writeFileSync(dosya, png(boyut, boyut, ciz(boyut, katmanlar(tema, tur))));
      console.log(dosya);
    }
  }
}
