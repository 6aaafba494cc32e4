// Draws the game's icon (a funnel of five strokes, widest at the top, on a
// rounded navy square) as web/'s SVG and as the PNGs a manifest needs
// (192 and 512 pixels), all from the one description below, into DIR.
// Usage: node web-icons.mjs DIR. PNGs are drawn here: each pixel's share
// of the shapes (4x4 samples), written with node's own zlib.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { deflateSync } from "node:zlib";

const kSide = 512;  // the drawing's own units
const kCorner = 96;
const kBackground = [0x1b, 0x2a, 0x4a];
const kStroke = [0xf4, 0xef, 0xe6];
const kStrokeWidth = 34;
const kStrokes = [[112, 400, 136], [152, 368, 212], [196, 332, 288], [236, 300, 364], [260, 280, 430]];  // x from, x to, y
const kSizes = [192, 512];

const hex = (rgb) => "#" + rgb.map((c) => c.toString(16).padStart(2, "0")).join("");

function svg() {
  const paths = kStrokes.map(([from, to, y]) => `    <path d="M${from} ${y}h${to - from}"/>`).join("\n");
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kSide} ${kSide}">
  <rect width="${kSide}" height="${kSide}" rx="${kCorner}" fill="${hex(kBackground)}"/>
  <g fill="none" stroke="${hex(kStroke)}" stroke-linecap="round" stroke-width="${kStrokeWidth}">
${paths}
  </g>
</svg>
`;
}

function insideSquare(x, y) {
  const cx = Math.min(Math.max(x, kCorner), kSide - kCorner), cy = Math.min(Math.max(y, kCorner), kSide - kCorner);
  return x >= 0 && y >= 0 && x <= kSide && y <= kSide && Math.hypot(x - cx, y - cy) <= kCorner;
}

function onStroke(x, y) {
  return kStrokes.some(([from, to, line]) => Math.hypot(x - Math.min(Math.max(x, from), to), y - line) <= kStrokeWidth / 2);
}

// RGBA rows, each led by PNG's "no filter" byte.
function pixels(size) {
  const samples = 4, scale = kSide / size;
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let py = 0; py < size; ++py) {
    rows[py * (size * 4 + 1)] = 0;
    for (let px = 0; px < size; ++px) {
      let square = 0, stroke = 0;
      for (let sy = 0; sy < samples; ++sy)
        for (let sx = 0; sx < samples; ++sx) {
          const x = (px + (sx + 0.5) / samples) * scale, y = (py + (sy + 0.5) / samples) * scale;
          if (!insideSquare(x, y)) continue;
          ++square;
          if (onStroke(x, y)) ++stroke;
        }
      const at = py * (size * 4 + 1) + 1 + px * 4;
      const strokeShare = square ? stroke / square : 0;
      for (let c = 0; c < 3; ++c) rows[at + c] = Math.round(kBackground[c] + (kStroke[c] - kBackground[c]) * strokeShare);
      rows[at + 3] = Math.round((255 * square) / (samples * samples));
    }
  }
  return rows;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const out = Buffer.alloc(body.length + 8);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc32(body), body.length + 4);
  return out;
}
function png(size) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter choice, no interlace
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
                        chunk("IDAT", deflateSync(pixels(size))), chunk("IEND", Buffer.alloc(0))]);
}

const folder = process.argv[2] ?? ".";
writeFileSync(join(folder, "icon.svg"), svg());
for (const size of kSizes) writeFileSync(join(folder, `icon-${size}.png`), png(size));
