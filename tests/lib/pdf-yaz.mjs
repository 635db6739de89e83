// A small PDF written by hand for reader tests: pages of Helvetica text items at given positions.
// pages: [[{ x, y, s }, …], …] (ASCII text; "(", ")" and "\" are escaped).
export function pdfYaz(pages) {
  const nesne = [];
  const ekle = (s) => { nesne.push(s); return nesne.length; };
  ekle('<< /Type /Catalog /Pages 2 0 R >>');
  ekle('');
  const font = ekle('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  const kac = (s) => s.replace(/[\\()]/g, (c) => '\\' + c);
  const kimlik = pages.map((ogeler) => {
    const akis = 'BT /F1 11 Tf ' + ogeler.map((o) => `1 0 0 1 ${o.x} ${o.y} Tm (${kac(o.s)}) Tj`).join(' ') + ' ET';
    const c = ekle(`<< /Length ${Buffer.byteLength(akis, 'latin1')} >>\nstream\n${akis}\nendstream`);
    return ekle(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 ${font} 0 R >> >> /Contents ${c} 0 R >>`);
  });
  nesne[1] = `<< /Type /Pages /Kids [${kimlik.map((s) => s + ' 0 R').join(' ')}] /Count ${kimlik.length} >>`;
  let out = '%PDF-1.4\n';
  const yer = [];
  nesne.forEach((s, i) => { yer.push(Buffer.byteLength(out, 'latin1')); out += `${i + 1} 0 obj\n${s}\nendobj\n`; });
  const xref = Buffer.byteLength(out, 'latin1');
  out += `xref\n0 ${nesne.length + 1}\n0000000000 65535 f \n` + yer.map((o) => String(o).padStart(10, '0') + ' 00000 n \n').join('');
  out += `trailer\n<< /Size ${nesne.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

// Lines top to bottom, one text item each.
export const satirPdf = (pagesOfLines) => pdfYaz(pagesOfLines.map((l) => l.map((s, i) => ({ x: 60, y: 780 - i * 16, s }))));
