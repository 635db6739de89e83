// Draws the launcher's icon (an orange rounded square with a white page) at five sizes and writes
// them as one .ico file with PNG images.
import fs from 'node:fs';
import { png } from './png.mjs';

const out = process.argv[2];
const sizes = [16, 24, 32, 48, 256];

function draw(n) {
  const px = Buffer.alloc(n * n * 4);
  const r = n * 0.22; // corner radius
  const inside = (x, y) => {
    const cx = Math.min(Math.max(x, r), n - r), cy = Math.min(Math.max(y, r), n - r);
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r;
  };
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      const o = (y * n + x) * 4;
      const fx = x + 0.5, fy = y + 0.5;
      if (!inside(fx, fy)) continue;
      const page = fx > n * 0.3 && fx < n * 0.7 && fy > n * 0.22 && fy < n * 0.78;
      const line = page && fx > n * 0.37 && fx < n * 0.63 && [0.36, 0.48, 0.6].some((l) => Math.abs(fy - n * l) < Math.max(0.6, n * 0.025));
      const [R, G, B] = line ? [0xe0, 0x6a, 0x1b] : page ? [0xff, 0xff, 0xff] : [0xe0, 0x6a, 0x1b];
      px[o] = R; px[o + 1] = G; px[o + 2] = B; px[o + 3] = 255;
    }
  }
  return png(n, n, px, 4);
}

const images = sizes.map(draw);
const head = Buffer.alloc(6 + 16 * sizes.length);
head.writeUInt16LE(0, 0); head.writeUInt16LE(1, 2); head.writeUInt16LE(sizes.length, 4);
let offset = head.length;
sizes.forEach((n, i) => {
  const e = 6 + 16 * i;
  head[e] = n >= 256 ? 0 : n; head[e + 1] = n >= 256 ? 0 : n;
  head.writeUInt16LE(1, e + 4); head.writeUInt16LE(32, e + 6);
  head.writeUInt32LE(images[i].length, e + 8); head.writeUInt32LE(offset, e + 12);
  offset += images[i].length;
});
fs.writeFileSync(out, Buffer.concat([head, ...images]));
