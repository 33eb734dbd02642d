// Reads the PNG screenshots that Chromium writes (8 bits per channel, RGB or
// RGBA, not interlaced) into RGBA pixels, and counts the pixels of a colour,
// so that a test can tell what the page really shows on the screen.
import zlib from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width = 0, height = 0, channels = 0;
  const chunks = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colourType = body[9], interlace = body[12];
      if (depth !== 8 || interlace !== 0 || (colourType !== 2 && colourType !== 6)) {
        throw new Error('PNG form not read here: depth ' + depth + ', colour type ' + colourType);
      }
      channels = colourType === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      chunks.push(body);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = new Uint8Array(width * height * 4);
  const previous = new Uint8Array(stride), row = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = (line[x] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) pixels[4 * (y * width + x) + k] = row[x * channels + k];
      pixels[4 * (y * width + x) + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    previous.set(row);
  }
  return { width, height, pixels };
}

export function rgbOf(hex) {
  const v = parseInt(hex.replace('#', ''), 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

const inside = (x, y, r) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
const BACKGROUND = [251, 251, 251];

/// Whether a pixel shows the colour: near it, or (a thin line's edge, smoothed) on the way from
/// the background to it, at least a third of the way.
export function shows(p, k, colour, tolerance) {
  const d = [p[k] - colour[0], p[k + 1] - colour[1], p[k + 2] - colour[2]];
  if (Math.max(Math.abs(d[0]), Math.abs(d[1]), Math.abs(d[2])) <= tolerance) return true;
  const toward = colour.map((c, i) => c - BACKGROUND[i]);
  const from = [p[k] - BACKGROUND[0], p[k + 1] - BACKGROUND[1], p[k + 2] - BACKGROUND[2]];
  const length2 = toward.reduce((n, v) => n + v * v, 0);
  if (length2 < 40 * 40) return false;
  const share = (from[0] * toward[0] + from[1] * toward[1] + from[2] * toward[2]) / length2;
  if (share < 0.34 || share > 1.1) return false;
  const off = from.map((v, i) => v - share * toward[i]);
  return Math.hypot(...off) <= tolerance / 2;
}

/// Pixels that show `hex` (see `shows`), in `area`, outside every one of `left`.
export function countColour(image, hex, tolerance, area, left = []) {
  const colour = rgbOf(hex);
  let count = 0;
  const x0 = Math.max(0, Math.floor(area.x)), x1 = Math.min(image.width, Math.ceil(area.x + area.width));
  const y0 = Math.max(0, Math.floor(area.y)), y1 = Math.min(image.height, Math.ceil(area.y + area.height));
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      if (!shows(image.pixels, 4 * (y * image.width + x), colour, tolerance)) continue;
      if (left.some((rect) => inside(x, y, rect))) continue;
      ++count;
    }
  }
  return count;
}
