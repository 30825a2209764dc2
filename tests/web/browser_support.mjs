// What the browser test's sections share: checks, frames of the window (from the headless
// desktop build and from the page), the window's places, and the picture's place on the page.
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';

// The window's size as the window itself gives it: the build writes it into form.json beside
// form_snapshot, and the page is made from the same file. Set by ReadFormSize, which each test
// calls with its --snapshot before anything else.
export let kWidth = 0;
export let kHeight = 0;

export function FormJson(snapshot) {
  return join(dirname(snapshot), 'form.json');
}

export function ReadFormSize(snapshot) {
  const { width, height } = JSON.parse(readFileSync(FormJson(snapshot), 'utf8'));
  if (!Number.isInteger(width) || !Number.isInteger(height)) {
    throw new Error(`${FormJson(snapshot)} gives no window size`);
  }
  kWidth = width;
  kHeight = height;
}

// Window places, as the layout has them.
export const kStartStop = { left: 27, top: 24, width: 59, height: 25 };  // Panel2
export const kStartPoint = { x: 56, y: 36 };
export const kTrigger = { left: 8, top: 248, width: 91, height: 25 };     // Button5
export const kTriggerPoint = { x: 53, y: 260 };
// The upper and lower arrows of UpDown1 (R3) and UpDown2 (C).
export const kR3Up = { x: 100, y: 114 };
export const kR3Down = { x: 100, y: 130 };
export const kCUp = { x: 100, y: 154 };
export const kCDown = { x: 100, y: 170 };
export const kT1Tint = { left: 180, top: 161, width: 41, height: 50 };    // Image26
export const kT2Tint = { left: 480, top: 161, width: 41, height: 49 };    // Image27
export const kUgArea = { left: 16, top: 295, width: 562, height: 41 };    // PaintBox1
export const kSilver = [192, 192, 192];
export const kTintYellow = [255, 255, 128];
export const kTraceBlue = [0, 0, 255];

export const failures = [];
export function Check(condition, message) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${message}`);
  if (!condition) failures.push(message);
}

// Runs the named sections (every one, in order, unless `only` lists some), then checks that no
// page reported an error.
export async function RunSections(sections, only, errors) {
  for (const name of only ? only.split(',') : Object.keys(sections)) {
    await sections[name]();
  }
  Check(errors.length === 0, `no errors in the pages (${errors.join('; ')})`);
}

// Closes the browser and the server and removes the test's working folder.
export async function CloseAll(browser, server, work) {
  await browser.close();
  server.close();
  server.closeAllConnections();
  rmSync(work, { recursive: true, force: true });
}

// Ends the test's process once `run` is through: exit code 1 when a check failed or the run
// threw.
export function Finish(run) {
  run.then(() => {
    if (failures.length > 0) {
      console.log(`${failures.length} check(s) failed`);
      process.exit(1);
    }
    console.log('all checks passed');
  }, (error) => {
    console.error(error);
    process.exit(1);
  });
}

// A frame as rows of RGB bytes, with a helper to read one pixel.
export class Frame {
  constructor(rgb, width = kWidth, height = kHeight) {
    this.rgb = rgb;
    this.width = width;
    this.height = height;
  }
  static FromRgba(rgba, width = kWidth, height = kHeight) {
    const rgb = Buffer.alloc(width * height * 3);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      rgb[i] = rgba[j]; rgb[i + 1] = rgba[j + 1]; rgb[i + 2] = rgba[j + 2];
    }
    return new Frame(rgb, width, height);
  }
  At(x, y) {
    const i = (y * this.width + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }
  // Pixels of `rect` (all of the frame unless given) where this frame and `other` differ.
  Differences(other, rect = { left: 0, top: 0, width: this.width, height: this.height }) {
    let count = 0;
    let first = '';
    for (let y = rect.top; y < rect.top + rect.height; ++y) {
      for (let x = rect.left; x < rect.left + rect.width; ++x) {
        const a = this.At(x, y);
        const b = other.At(x, y);
        if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) {
          if (count++ === 0) first = ` first at (${x}, ${y}): page ${a}, expected ${b}`;
        }
      }
    }
    return { count, first };
  }
  Count(rect, colour, rowFilter = () => true) {
    let count = 0;
    for (let y = rect.top; y < rect.top + rect.height; ++y) {
      if (!rowFilter(y)) continue;
      for (let x = rect.left; x < rect.left + rect.width; ++x) {
        const c = this.At(x, y);
        if (c[0] === colour[0] && c[1] === colour[1] && c[2] === colour[2]) ++count;
      }
    }
    return count;
  }
  RowsWith(rect, colour) {
    const rows = new Set();
    for (let y = rect.top; y < rect.top + rect.height; ++y) {
      if (this.Count({ left: rect.left, top: y, width: rect.width, height: 1 }, colour) > 0) {
        rows.add(y);
      }
    }
    return rows;
  }
}

// The frame as sharp bilinear shows it at `width` x `height` device pixels: enlarged
// nearest-neighbour to the next whole number, then sampled bilinearly at pixel centres.
export function SharpBilinear(frame, width, height) {
  const whole = Math.ceil(Math.max(width / kWidth, height / kHeight));
  const bigWidth = kWidth * whole;
  const bigHeight = kHeight * whole;
  const out = Buffer.alloc(width * height * 3);
  const sample = (x, y) => frame.At(Math.floor(Math.min(Math.max(x, 0), bigWidth - 1) / whole),
                                    Math.floor(Math.min(Math.max(y, 0), bigHeight - 1) / whole));
  for (let j = 0; j < height; ++j) {
    const v = (j + 0.5) * bigHeight / height - 0.5;
    const y0 = Math.floor(v);
    const fy = v - y0;
    for (let i = 0; i < width; ++i) {
      const u = (i + 0.5) * bigWidth / width - 0.5;
      const x0 = Math.floor(u);
      const fx = u - x0;
      const a = sample(x0, y0);
      const b = sample(x0 + 1, y0);
      const c = sample(x0, y0 + 1);
      const d = sample(x0 + 1, y0 + 1);
      for (let k = 0; k < 3; ++k) {
        out[(j * width + i) * 3 + k] = Math.round((a[k] * (1 - fx) + b[k] * fx) * (1 - fy) +
                                                  (c[k] * (1 - fx) + d[k] * fx) * fy);
      }
    }
  }
  return new Frame(out, width, height);
}

export function NearestNeighbour(frame, scale) {
  const width = kWidth * scale;
  const height = kHeight * scale;
  const out = Buffer.alloc(width * height * 3);
  for (let j = 0; j < height; ++j) {
    for (let i = 0; i < width; ++i) {
      frame.At(Math.floor(i / scale), Math.floor(j / scale)).forEach((v, k) => {
        out[(j * width + i) * 3 + k] = v;
      });
    }
  }
  return new Frame(out, width, height);
}

// How far the browser's picture is from the one computed here, per colour channel. The
// browser's bilinear sampling rounds its weights, so single values differ a little at the
// sharpest edges; the limits let that through, while a picture scaled bilinearly from the 1x
// frame, or through the wrong whole multiple, fails both of them by far.
export function Deviation(a, b) {
  let largest = 0;
  let sum = 0;
  for (let i = 0; i < a.rgb.length; ++i) {
    const d = Math.abs(a.rgb[i] - b.rgb[i]);
    largest = Math.max(largest, d);
    sum += d;
  }
  return { largest, mean: sum / a.rgb.length };
}

// The headless desktop window's frame for form_snapshot's mode (see tools/form_snapshot.cpp).
export function DesktopFrame(snapshot, folder, name, ...mode) {
  const file = join(folder, `${name}.rgb`);
  execFileSync(snapshot, [file, ...mode], { stdio: 'inherit' });
  const rgb = readFileSync(file);
  if (rgb.length !== kWidth * kHeight * 3) {
    throw new Error(`${file} holds ${rgb.length} bytes, not a ${kWidth} x ${kHeight} frame`);
  }
  return new Frame(rgb);
}

async function PixelsOf(page, expression, argument) {
  const { width, height, base64 } = await page.evaluate(expression, argument);
  return Frame.FromRgba(Buffer.from(base64, 'base64'), width, height);
}

// The window's frame as the module drew it (the hidden canvas #form).
export function CanvasFrame(page) {
  return PixelsOf(page, () => {
    const canvas = document.getElementById('form');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
}

// What the screen shows of the picture, in device pixels: a real screenshot of the page, cut
// to the picture's device pixels and decoded by the browser itself.
export async function ScreenShot(page) {
  const png = await page.screenshot({ scale: 'device' });
  const cut = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const canvas = document.getElementById('screen');
    return { left: Math.round(box.left * devicePixelRatio), top: Math.round(box.top * devicePixelRatio),
             width: canvas.width, height: canvas.height };
  });
  return PixelsOf(page, async ({ base64, cut }) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none',
                                                   premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(cut.width, cut.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, -cut.left, -cut.top);
    const data = context.getImageData(0, 0, cut.width, cut.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: cut.width, height: cut.height, base64: btoa(binary) };
  }, { base64: png.toString('base64'), cut });
}

// The picture's box on the page, in CSS pixels, and the page point at the centre of a window
// pixel as the picture shows it.
export async function PictureBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  });
}
export function PagePoint(box, x, y) {
  return { x: box.x + (x + 0.5) * box.width / kWidth, y: box.y + (y + 0.5) * box.height / kHeight };
}

// Waits until the page has started the simulator or shown why it could not.
export async function WaitForStart(page, timeout = 20000) {
  await page.waitForFunction(() => document.getElementById('screen')?.dataset.state !== undefined,
                             null, { timeout });
  return page.evaluate(() => document.getElementById('screen').dataset.state);
}
