// Reads the PNG files browsers hand back as screenshots (8 bits a channel, RGB or RGBA, not
// interlaced) into a Frame, so the test sees the screen's pixels exactly as the browser wrote
// them, without a browser decoding them again.
import { inflateSync } from 'node:zlib';

import { Frame } from './browser_support.mjs';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function Paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

export function DecodePng(png) {
  if (!png.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG file');
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour] ?? 0;
      if (depth !== 8 || channels === 0 || interlace !== 0) {
        throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
      }
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? pixels[out + i - channels] : 0;
      const up = y > 0 ? pixels[out - stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[out - stride + i - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, Paeth(left, up, upLeft)][filter];
      if (predicted === undefined) throw new Error(`PNG filter ${filter} in row ${y}`);
      pixels[out + i] = (line[i] + predicted) & 0xff;
    }
  }
  if (channels === 4) return Frame.FromRgba(pixels, width, height);
  return new Frame(pixels, width, height);
}

// The part of `frame` at `left`, `top`, `width` x `height` (which must lie inside it).
export function CutFrame(frame, { left, top, width, height }) {
  if (left < 0 || top < 0 || left + width > frame.width || top + height > frame.height) {
    throw new Error(`${width} x ${height} at ${left}, ${top} is not inside the ` +
                    `${frame.width} x ${frame.height} screenshot`);
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const from = ((top + y) * frame.width + left) * 3;
    frame.rgb.copy(rgb, y * width * 3, from, from + width * 3);
  }
  return new Frame(rgb, width, height);
}
