// The browser build in Debian's chromium: the page is served from localhost, its canvas must
// equal the headless desktop frame pixel for pixel at the first look, and a trigger pulse run
// with real clicks and the browser's own clock must show on the canvas.
//
//   node browser_test.mjs --site build-web --snapshot build/bin/form_snapshot
//                         [--chromium /usr/bin/chromium] [--screenshots DIR]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

import { serveFolder } from '../../web/serve.mjs';

const kWidth = 609;
const kHeight = 577;
const kCaption = 'Monostabilní obvod';
const kGzipLimit = 1024 * 1024;
const kInteractiveLimitMs = 1000;

// Window places, as the layout has them.
const kStartStop = { left: 27, top: 24, width: 59, height: 25 };  // Panel2
const kTrigger = { left: 8, top: 248, width: 91, height: 25 };     // Button5
const kTriggerPoint = { x: 53, y: 260 };
// The upper and lower arrows of UpDown1 (R3) and UpDown2 (C).
const kR3Up = { x: 100, y: 114 };
const kR3Down = { x: 100, y: 130 };
const kCUp = { x: 100, y: 154 };
const kCDown = { x: 100, y: 170 };
const kT1Tint = { left: 180, top: 161, width: 41, height: 50 };    // Image26
const kT2Tint = { left: 480, top: 161, width: 41, height: 49 };    // Image27
const kUgArea = { left: 16, top: 295, width: 562, height: 41 };    // PaintBox1
const kSilver = [192, 192, 192];
const kTintYellow = [255, 255, 128];
const kTraceBlue = [0, 0, 255];

function Options() {
  const options = { chromium: '/usr/bin/chromium', screenshots: '' };
  const args = process.argv.slice(2);
  for (let i = 0; i + 1 < args.length; i += 2) {
    options[args[i].replace(/^--/, '')] = args[i + 1];
  }
  if (!options.site || !options.snapshot) {
    console.error('usage: node browser_test.mjs --site DIR --snapshot FORM_SNAPSHOT ' +
                  '[--chromium PATH] [--screenshots DIR]');
    process.exit(2);
  }
  return options;
}

const failures = [];
function Check(condition, message) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${message}`);
  if (!condition) failures.push(message);
}

// A frame as rows of RGB bytes, with a helper to read one pixel.
class Frame {
  constructor(rgb) { this.rgb = rgb; }
  static FromRgba(rgba) {
    const rgb = Buffer.alloc(kWidth * kHeight * 3);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      rgb[i] = rgba[j]; rgb[i + 1] = rgba[j + 1]; rgb[i + 2] = rgba[j + 2];
    }
    return new Frame(rgb);
  }
  At(x, y) {
    const i = (y * kWidth + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }
  // Pixels of `rect` (all of the frame unless given) where this frame and `other` differ.
  Differences(other, rect = { left: 0, top: 0, width: kWidth, height: kHeight }) {
    let count = 0;
    let first = '';
    for (let y = rect.top; y < rect.top + rect.height; ++y) {
      for (let x = rect.left; x < rect.left + rect.width; ++x) {
        const a = this.At(x, y);
        const b = other.At(x, y);
        if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) {
          if (count++ === 0) first = ` first at (${x}, ${y}): canvas ${a}, desktop ${b}`;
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

function DesktopFrame(snapshot, folder, name, ...mode) {
  const file = join(folder, `${name}.rgb`);
  execFileSync(snapshot, [file, ...mode], { stdio: 'inherit' });
  const rgb = readFileSync(file);
  if (rgb.length !== kWidth * kHeight * 3) {
    throw new Error(`${file} holds ${rgb.length} bytes, not a ${kWidth} x ${kHeight} frame`);
  }
  return new Frame(rgb);
}

// The canvas's pixels, passed out of the page as base64 text.
async function CanvasFrame(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('form');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  });
  const rgba = Buffer.from(base64, 'base64');
  if (rgba.length !== kWidth * kHeight * 4) {
    throw new Error(`the canvas gave ${rgba.length} bytes, not ${kWidth} x ${kHeight} pixels`);
  }
  return Frame.FromRgba(rgba);
}

function GzipSizes(site) {
  const sizes = {};
  for (const name of ['monostabil.js', 'monostabil.wasm']) {
    sizes[name] = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  }
  return sizes;
}

async function Run(options) {
  const sizes = GzipSizes(options.site);
  const total = sizes['monostabil.js'] + sizes['monostabil.wasm'];
  Check(total < kGzipLimit, `monostabil.js ${sizes['monostabil.js']} B + monostabil.wasm ` +
                            `${sizes['monostabil.wasm']} B gzipped = ${total} B, under 1 MB`);

  const work = mkdtempSync(join(tmpdir(), 'monostabil-web-'));
  const server = await serveFolder(options.site, 0);
  const browser = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
  });
  try {
    const firstLook = DesktopFrame(options.snapshot, work, 'first');
    const running = DesktopFrame(options.snapshot, work, 'running', 'run', '1000');
    const stepped = DesktopFrame(options.snapshot, work, 'stepped', 'clicks',
                                 `${kR3Up.x},${kR3Up.y}`, `${kCUp.x},${kCUp.y}`);

    // Three loads, each in a fresh context with an empty cache, as a first visit: the time to
    // an interactive window is taken as their median, so one load slowed by another program on
    // this machine does not decide it. The last page goes on to the pixel checks.
    const url = `http://127.0.0.1:${server.address().port}/`;
    const readyTimes = [];
    const pageErrors = [];
    let page = null;
    for (let load = 0; load < 3; ++load) {
      if (page) await page.context().close();
      const context = await browser.newContext({ viewport: { width: 800, height: 700 } });
      page = await context.newPage();
      page.on('pageerror', (error) => pageErrors.push(String(error)));
      page.on('console', (message) => {
        if (message.type() === 'error') pageErrors.push(message.text());
      });
      await page.goto(url);
      await page.waitForFunction(() => document.getElementById('form').dataset.state !== undefined,
                                 null, { timeout: 20000 });
      const state = await page.evaluate(() => document.getElementById('form').dataset.state);
      if (state !== 'ready') {
        Check(false, `the page started the simulator (state ${state}: ${pageErrors.join('; ')})`);
        return;
      }
      readyTimes.push(Number(await page.evaluate(() => document.getElementById('form').dataset.readyAt)));
    }
    const median = [...readyTimes].sort((a, b) => a - b)[1];
    Check(median < kInteractiveLimitMs, `interactive ${median} ms after the page began loading ` +
                                        `(median of ${readyTimes.join(', ')} ms)`);
    Check(await page.title() === kCaption, `the page is titled "${kCaption}"`);
    const canvasSize = await page.evaluate(() => {
      const canvas = document.getElementById('form');
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    Check(canvasSize.join() === [kWidth, kHeight, kWidth, kHeight].join(),
          `the canvas is ${kWidth} x ${kHeight} pixels shown at that size (${canvasSize})`);

    const first = await CanvasFrame(page);
    const firstDiff = first.Differences(firstLook);
    Check(firstDiff.count === 0,
          `first look equals the desktop's headless frame (${firstDiff.count} pixels differ` +
          `${firstDiff.first})`);
    if (options.screenshots) {
      await page.screenshot({ path: join(options.screenshots, 'web_first_look.png') });
    }

    // Real clicks: the window's places are offsets within the canvas, wherever the page puts it.
    const box = await page.locator('#form').boundingBox();
    const click = (x, y) => page.mouse.click(box.x + x, box.y + y);

    // One step up on each spinner gives the desktop's frame for the same clicks (R3 400 kOhm,
    // C 60 uF and their pulse length); one step down each brings back the first look.
    await click(kR3Up.x, kR3Up.y);
    await click(kCUp.x, kCUp.y);
    const up = await CanvasFrame(page);
    const upDiff = up.Differences(stepped);
    Check(upDiff.count === 0 && up.Differences(firstLook).count > 0,
          `spinner clicks step R3 and C as on the desktop (${upDiff.count} pixels differ` +
          `${upDiff.first})`);
    await click(kR3Down.x, kR3Down.y);
    await click(kCDown.x, kCDown.y);
    const back = await CanvasFrame(page);
    const backDiff = back.Differences(firstLook);
    Check(backDiff.count === 0, `stepping back restores the first look (${backDiff.count} ` +
                                `pixels differ${backDiff.first})`);

    // The pulse road, with the browser's clock.
    await click(kStartStop.left + 29, kStartStop.top + 12);
    // Power-up takes five ticks of 200 ms; the capacitor is then full and takes a trigger.
    await page.waitForTimeout(1600);
    const charged = await CanvasFrame(page);
    const stopDiff = charged.Differences(running, kStartStop);
    Check(stopDiff.count === 0 && charged.Count(kStartStop, kSilver) > 0,
          `START turned into STOP on silver, as on the desktop (${stopDiff.count} pixels differ` +
          `${stopDiff.first})`);
    Check(charged.Count(kT1Tint, kTintYellow) > 0 && charged.Count(kT2Tint, kTintYellow) === 0,
          'powered up: T1 tinted, T2 not');

    const baseline = firstLook.RowsWith(kUgArea, kTraceBlue);
    const pulseBefore = charged.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y));
    Check(pulseBefore === 0, `no Ug pulse before the trigger (${pulseBefore} trace pixels off ` +
                             `the rest row)`);

    await click(kTriggerPoint.x, kTriggerPoint.y);
    await page.waitForTimeout(1000);
    const pulse = await CanvasFrame(page);
    if (options.screenshots) {
      await page.screenshot({ path: join(options.screenshots, 'web_pulse.png') });
    }
    Check(pulse.Count(kT2Tint, kTintYellow) > 0 && pulse.Count(kT1Tint, kTintYellow) === 0,
          'timing: T2 tinted, T1 not');
    const pulsePixels = pulse.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y));
    Check(pulsePixels > 0, `the Ug pulse shows on the top trace (${pulsePixels} trace pixels ` +
                           `off the rest row)`);
    Check(pulse.Count(kStartStop, kSilver) > 0, 'still running: STOP on silver');

    // A stall: the page's thread kept busy for a second, five ticks' time. Afterwards the
    // overdue tick fires once, not five times: the pulse moves left by one sample (2 px).
    const shift = await page.evaluate(async ({ area, restRows }) => {
      const context = document.getElementById('form').getContext('2d');
      const pulseLeft = () => {
        const data = context.getImageData(area.left, area.top, area.width, area.height).data;
        for (let x = 0; x < area.width; ++x) {
          for (let y = 0; y < area.height; ++y) {
            const i = (y * area.width + x) * 4;
            if (data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 255 &&
                !restRows.includes(area.top + y)) return x;
          }
        }
        return -1;
      };
      const before = pulseLeft();
      const end = performance.now() + 1000;
      while (performance.now() < end) { /* the stall */ }
      // The overdue timeout runs first; the next tick is due only 200 ms after it.
      await new Promise((resolve) => setTimeout(resolve, 50));
      return { before, after: pulseLeft() };
    }, { area: kUgArea, restRows: [...baseline] });
    Check(shift.before > 0 && shift.before - shift.after === 2,
          `a one-second stall gives one tick (pulse from x ${shift.before} to ${shift.after})`);

    await click(kStartStop.left + 29, kStartStop.top + 12);
    const stopped = await CanvasFrame(page);
    const startDiff = stopped.Differences(firstLook, kStartStop);
    Check(startDiff.count === 0, `STOP turned back into START as at the first look ` +
                                 `(${startDiff.count} pixels differ${startDiff.first})`);

    // A press on the trigger button shows it pressed while the pointer stays on it; released
    // off the button it is no click. Held Space presses it as the mouse does.
    const idle = await CanvasFrame(page);
    await page.mouse.move(box.x + kTriggerPoint.x, box.y + kTriggerPoint.y);
    await page.mouse.down();
    const pressed = await CanvasFrame(page);
    Check(pressed.Differences(idle, kTrigger).count > 0, 'a mouse press shows the trigger pressed');
    await page.mouse.move(box.x + 300, box.y + 400);
    const slidOff = await CanvasFrame(page);
    Check(slidOff.Differences(idle, kTrigger).count === 0,
          'the pointer moved off the button shows it raised');
    await page.mouse.move(box.x + 300, box.y + 650);  // below the canvas, still captured
    await page.mouse.up();
    const released = await CanvasFrame(page);
    Check(released.Differences(idle).count === 0, 'released off the canvas: nothing changed');
    await page.keyboard.down('Space');
    const spaceDown = await CanvasFrame(page);
    const spaceDiff = spaceDown.Differences(pressed, kTrigger);
    Check(spaceDiff.count === 0, `held Space shows the trigger pressed as the mouse does ` +
                                 `(${spaceDiff.count} pixels differ${spaceDiff.first})`);
    await page.keyboard.up('Space');
    const spaceUp = await CanvasFrame(page);
    Check(spaceUp.Differences(idle, kTrigger).count === 0, 'Space released: the trigger raised');
    Check(pageErrors.length === 0, `no errors in the page (${pageErrors.join('; ')})`);
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

const options = Options();
Run(options).then(() => {
  if (failures.length > 0) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log('all checks passed');
}, (error) => {
  console.error(error);
  process.exit(1);
});
