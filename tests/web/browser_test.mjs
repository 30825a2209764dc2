// The browser build in Debian's chromium. The page is served from localhost; its window frame
// must equal the headless desktop frame pixel for pixel, and what the screen shows must be that
// frame enlarged (nearest-neighbour at whole scales, sharp bilinear between). Clicks and taps
// at the scaled places drive the window; the keys and the pause button work as on the desktop;
// a palm, or a touch where a press does nothing, leaves the window to the next finger; focus
// lost, a touch the browser takes back and a picture moved under a held press end the press
// without a click; the page fits every screen (at 1:1 on a small one the picture pans beside
// the toolbar), works offline after one visit and from a single file, stops ticking while
// hidden and says what went wrong in Czech.
//
//   node browser_test.mjs --site build-web --module build-wasm/cmake/web
//                         --snapshot build/bin/form_snapshot
//                         [--chromium PATH] [--screenshots DIR]
//                         [--only window,layouts,touch,focus,small,hidden,serving,offline,
//                                 single,failures,figures]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, appendFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

import { serveFolder } from '../../web/serve.mjs';
import { LaunchCdpPage } from './cdp_page.mjs';
import { CommandOrExit } from './command_path.mjs';
import {
  CanvasFrame, Check, CloseAll, DesktopFrame, Deviation, Finish, kCDown, kCUp, kHeight,
  kR3Down, kR3Up, kSilver, kStartPoint, kStartStop, kT1Tint, kT2Tint, kTintYellow, kTraceBlue,
  kTrigger, kTriggerPoint, kUgArea, kWidth, NearestNeighbour, PagePoint, PictureBox, RunSections,
  FormJson, ReadFormSize, ScreenShot, SharpBilinear, WaitForStart,
} from './browser_support.mjs';

const kCaption = 'Monostabilní obvod';
const kPanel1 = { left: 0, top: 0, width: 113, height: 289 };
const kOscillograms = { left: 0, top: 292, width: 609, height: 285 };
const kAboveOscillograms = { left: 0, top: 0, width: 609, height: 292 };
const kPausedTitle = 'Monostabilní obvod (pozastaveno)';
const kInteractiveLimitMs = 1000;
// What users feel is the first frame on a slow link (under 1 s at 1.6 Mbit/s and 300 ms), which
// the figures print; the bytes on the wire stand in for it here. The measuring mode brought the
// page from 79 to 86 KiB; a feature may take the page up to 100 KB.
const kWireLimit = 90 * 1024;
// The single file is the page with its icon inside, for a disk or a USB stick: a page that is
// not fetched over a link on every visit, with room for more than the served page.
const kSingleFileLimit = 90 * 1024;
// 1.6 Mbit/s both ways and 300 ms from a request to its answer.
const kSlowLink = { offline: false, latency: 300, downloadThroughput: 200000,
                    uploadThroughput: 200000 };
const kWebDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');

function Options() {
  const options = { screenshots: '' };
  const args = process.argv.slice(2);
  for (let i = 0; i + 1 < args.length; i += 2) {
    options[args[i].replace(/^--/, '')] = args[i + 1];
  }
  if (!options.site || !options.module || !options.snapshot) {
    console.error('usage: node browser_test.mjs --site DIR --module MODULE_DIR ' +
                  '--snapshot FORM_SNAPSHOT [--chromium PATH] [--screenshots DIR]');
    process.exit(2);
  }
  options.chromium = CommandOrExit('chromium', options.chromium);
  ReadFormSize(options.snapshot);
  return options;
}

// Chromium as the machine runs it headless, in Czech: the page's own language, which it shows
// unless the browser asks for another (the languages' own checks ask).
const kChromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                        '--no-first-run', '--disable-background-networking',
                        '--disable-component-update', '--disable-sync', '--lang=cs',
                        '--accept-lang=cs'];
const kCzech = { locale: 'cs-CZ' };

function Launch(options) {
  return chromium.launch({ executablePath: options.chromium, headless: true, args: kChromiumFlags });
}

async function OpenPage(browser, url, contextOptions, errors) {
  const context = await browser.newContext({ ...kCzech, ...contextOptions });
  const page = await context.newPage();
  if (errors) {
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
  }
  if (url) await page.goto(url);
  return page;
}

// ---- The window in the page: first look, spinners, the pulse road, stall, press ----

async function Click(page, x, y) {
  const point = PagePoint(await PictureBox(page), x, y);
  await page.mouse.click(point.x, point.y);
}

// START, power-up, the trigger and a pulse on the Ug trace, with the browser's own clock.
// `press` clicks or taps a window point.
async function PulseRoad(page, press, firstLook, label) {
  const baseline = firstLook.RowsWith(kUgArea, kTraceBlue);
  await press(kStartPoint.x, kStartPoint.y);
  // Power-up takes five ticks of 200 ms; the capacitor is then full and takes a trigger.
  await page.waitForTimeout(1600);
  const charged = await CanvasFrame(page);
  Check(charged.Count(kStartStop, kSilver) > 0 && charged.Count(kT1Tint, kTintYellow) > 0 &&
        charged.Count(kT2Tint, kTintYellow) === 0,
        `${label}: START runs the circuit (STOP on silver, T1 tinted, T2 not)`);
  Check(charged.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y)) === 0,
        `${label}: no Ug pulse before the trigger`);
  await press(kTriggerPoint.x, kTriggerPoint.y);
  await page.waitForTimeout(1000);
  const pulse = await CanvasFrame(page);
  const pulsePixels = pulse.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y));
  Check(pulse.Count(kT2Tint, kTintYellow) > 0 && pulse.Count(kT1Tint, kTintYellow) === 0 &&
        pulsePixels > 0,
        `${label}: the trigger flips the circuit (T2 tinted, ${pulsePixels} Ug pulse pixels)`);
  return { baseline, pulse };
}

async function WindowInPage(browser, url, desktop, options, errors) {
  // Three loads, each in a fresh context with an empty cache, as a first visit. What the
  // start costs is the page process's CPU time up to an interactive window (compiling, the
  // pictures, the first frame): on this shared machine the wall-clock time also counts the
  // waits for a core, so it is reported beside it but not held to the limit. The median of
  // the three decides; the last page goes on to the checks.
  const cpuTimes = [];
  const readyTimes = [];
  let page = null;
  for (let load = 0; load < 3; ++load) {
    if (page) await page.context().close();
    page = await OpenPage(browser, null, { viewport: { width: 1280, height: 800 } }, errors);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    const state = await WaitForStart(page);
    if (state !== 'ready') {
      Check(false, `the page started the simulator (state ${state}: ${errors.join('; ')})`);
      return;
    }
    const { metrics } = await cdp.send('Performance.getMetrics');
    cpuTimes.push(Math.round(metrics.find((m) => m.name === 'ProcessTime').value * 1000));
    readyTimes.push(Number(await page.evaluate(() => document.getElementById('screen').dataset.readyAt)));
  }
  const median = (values) => [...values].sort((a, b) => a - b)[1];
  Check(median(cpuTimes) < kInteractiveLimitMs,
        `interactive after ${median(cpuTimes)} ms of the page process's CPU time (median of ` +
        `${cpuTimes.join(', ')} ms; ${readyTimes.join(', ')} ms of wall-clock time)`);
  Check(await page.title() === kCaption, `the page is titled "${kCaption}"`);

  const first = await CanvasFrame(page);
  const firstDiff = first.Differences(desktop.firstLook);
  Check(firstDiff.count === 0,
        `first look equals the desktop's headless frame (${firstDiff.count} pixels differ` +
        `${firstDiff.first})`);

  // One step up on each spinner gives the desktop's frame for the same clicks (R3 400 kOhm,
  // C 60 uF and their pulse length); one step down each brings back the first look.
  await Click(page, kR3Up.x, kR3Up.y);
  await Click(page, kCUp.x, kCUp.y);
  const up = await CanvasFrame(page);
  const upDiff = up.Differences(desktop.stepped);
  Check(upDiff.count === 0 && up.Differences(desktop.firstLook).count > 0,
        `spinner clicks at the scaled places step R3 and C as on the desktop ` +
        `(${upDiff.count} pixels differ${upDiff.first})`);
  await Click(page, kR3Down.x, kR3Down.y);
  await Click(page, kCDown.x, kCDown.y);
  const backDiff = (await CanvasFrame(page)).Differences(desktop.firstLook);
  Check(backDiff.count === 0, `stepping back restores the first look (${backDiff.count} ` +
                              `pixels differ${backDiff.first})`);

  const { baseline } = await PulseRoad(page, (x, y) => Click(page, x, y), desktop.firstLook,
                                       'clicks at the scaled places');
  const running = await CanvasFrame(page);
  const stopDiff = running.Differences(desktop.running, kStartStop);
  Check(stopDiff.count === 0, `STOP looks as on the desktop (${stopDiff.count} pixels differ` +
                              `${stopDiff.first})`);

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

  await Click(page, kStartPoint.x, kStartPoint.y);
  const stopped = await CanvasFrame(page);
  const startDiff = stopped.Differences(desktop.firstLook, kStartStop);
  Check(startDiff.count === 0, `STOP turned back into START as at the first look ` +
                               `(${startDiff.count} pixels differ${startDiff.first})`);

  // The first key the window reads (Escape, with nothing to close) shows the focus rectangle
  // on the trigger button, as on the desktop; nothing else changes.
  await page.keyboard.press('Escape');
  const idle = await CanvasFrame(page);
  const focusDiff = idle.Differences(stopped);
  Check(focusDiff.count > 0 && idle.Differences(stopped, kTrigger).count === focusDiff.count,
        `a key shows the focus rectangle on the trigger button (${focusDiff.count} pixels)`);

  // A press on the trigger button shows it pressed while the pointer stays on it; released
  // off the button it is no click. Held Space presses it as the mouse does.
  const box = await PictureBox(page);
  const on = PagePoint(box, kTriggerPoint.x, kTriggerPoint.y);
  await page.mouse.move(on.x, on.y);
  await page.mouse.down();
  const pressed = await CanvasFrame(page);
  Check(pressed.Differences(idle, kTrigger).count > 0, 'a mouse press shows the trigger pressed');
  const off = PagePoint(box, 300, 400);
  await page.mouse.move(off.x, off.y);
  Check((await CanvasFrame(page)).Differences(idle, kTrigger).count === 0,
        'the pointer moved off the button shows it raised');
  await page.mouse.move(box.x + box.width + 30, box.y + box.height / 2);  // beside the picture
  await page.mouse.up();
  Check((await CanvasFrame(page)).Differences(idle).count === 0,
        'released beside the picture: nothing changed');
  await page.keyboard.down('Space');
  const spaceDiff = (await CanvasFrame(page)).Differences(pressed, kTrigger);
  Check(spaceDiff.count === 0, `held Space shows the trigger pressed as the mouse does ` +
                               `(${spaceDiff.count} pixels differ${spaceDiff.first})`);
  await page.keyboard.up('Space');
  const spaceUp = await CanvasFrame(page);
  Check(spaceUp.Differences(idle, kTrigger).count === 0, 'Space released: the trigger raised');

  // The keys run through the window's own code: F1 shows the list of keys as the desktop
  // does (the oscillograms still hold the last run's traces, so they are left out).
  await page.keyboard.press('F1');
  const helpDiff = (await CanvasFrame(page)).Differences(desktop.helpShown, kAboveOscillograms);
  Check(helpDiff.count === 0, `F1 shows the list of keys as on the desktop (${helpDiff.count} ` +
                              `pixels differ${helpDiff.first})`);
  await page.keyboard.press('F1');
  Check((await CanvasFrame(page)).Differences(spaceUp).count === 0, 'F1 again hides it');

  // The pause button sits in the toolbar beside the page's own buttons.
  const pauseButton = page.locator('#toolbar #pause');
  Check(await pauseButton.isDisabled(), 'the pause button waits while stopped');
  await page.keyboard.press('s');
  await page.waitForTimeout(700);
  Check(!(await pauseButton.isDisabled()), 'S started the run: the pause button can pause');
  await page.keyboard.press('p');
  const pausedTitle = await page.title();
  const pausedText = await pauseButton.textContent();
  Check(pausedTitle === kPausedTitle, `P paused: the title reads "${pausedTitle}"`);
  Check(pausedText.startsWith('Pozastaveno') &&
        await pauseButton.getAttribute('aria-pressed') === 'true',
        `the pause button says it is paused ("${pausedText}")`);
  const frozen = await CanvasFrame(page);
  await Screenshot(page, options, 'web_paused.png');
  await page.waitForTimeout(700);
  Check((await CanvasFrame(page)).Differences(frozen).count === 0,
        'paused, the picture holds still');
  await page.keyboard.press('k');
  const afterStep = await CanvasFrame(page);
  Check(afterStep.Differences(frozen, kOscillograms).count > 0, 'K stepped one tick');
  await page.waitForTimeout(500);
  Check((await CanvasFrame(page)).Differences(afterStep).count === 0,
        'after the step it is still paused');
  await pauseButton.click();
  Check(await page.title() === kCaption &&
        await pauseButton.getAttribute('aria-pressed') === 'false',
        'the pause button went on: the title and the button say so');
  await page.waitForTimeout(500);
  Check((await CanvasFrame(page)).Differences(afterStep, kOscillograms).count > 0,
        'the run goes on after the pause button');
  Check(await page.evaluate(() => document.activeElement.id) === 'screen',
        'the picture keeps the keyboard after the pause button');
  await page.keyboard.press('s');
  Check(await pauseButton.isDisabled(), 'S stopped the run');
  await page.context().close();
}

// ---- Fit, scale and the mapping of pointers ----

async function Screenshot(page, options, name) {
  if (options.screenshots) await page.screenshot({ path: join(options.screenshots, name) });
}

async function Layouts(browser, url, desktop, options, errors) {
  // The picture fills the height, centred, where the screen is wider than the window; the
  // toolbar sits beside it. On a tall screen the toolbar goes under the picture.
  const kScreens = [
    { width: 1920, height: 1080, fills: 'height', shot: 'web_1920x1080.png' },
    { width: 3840, height: 2160, fills: 'height' },
    { width: 1280, height: 720, scale: 1.5, fills: 'height', shot: 'web_1280x720_dpr1.5.png' },
    { width: 1024, height: 768, touch: true, fills: 'height', shot: 'web_tablet_1024x768.png' },
    { width: 768, height: 1024, touch: true, fills: 'width', shot: 'web_tablet_768x1024.png' },
  ];
  for (const screen of kScreens) {
    const label = `${screen.width} x ${screen.height}${screen.scale ? ` at ${screen.scale}x` : ''}`;
    const page = await OpenPage(browser, url, {
      viewport: { width: screen.width, height: screen.height },
      deviceScaleFactor: screen.scale ?? 1, hasTouch: Boolean(screen.touch),
      isMobile: false }, errors);
    if (await WaitForStart(page) !== 'ready') {
      Check(false, `${label}: the page started`);
      continue;
    }
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      const screen = document.getElementById('screen');
      return { picture: box('screen'), toolbar: box('toolbar'), dpr: devicePixelRatio,
               canvas: [screen.width, screen.height] };
    });
    const { picture, toolbar, dpr, canvas } = layout;
    const device = (v) => Math.round(v * dpr);
    const fills = screen.fills === 'height'
      ? device(picture.top) === 0 && device(picture.height) === device(screen.height) &&
        Math.abs(picture.left + picture.width / 2 - screen.width / 2) <= 2
      : Math.abs(picture.left + picture.width / 2 - screen.width / 2) <= 2 &&
        Math.abs(picture.top + picture.height / 2 - screen.height / 2) <= 2 &&
        picture.width >= screen.width - 2 * 60 - 1;
    const aspect = Math.abs(canvas[0] / canvas[1] - kWidth / kHeight) < 0.005;
    const apart = toolbar.left >= picture.right || toolbar.top >= picture.bottom;
    const inside = toolbar.right <= screen.width && toolbar.bottom <= screen.height;
    Check(fills && aspect && apart && inside && canvas[0] === device(picture.width),
          `${label}: the picture fills the ${screen.fills}, centred, aspect kept, one canvas ` +
          `pixel per device pixel, the toolbar beside it on the screen (picture ` +
          `${picture.left.toFixed(1)},${picture.top.toFixed(1)} ${picture.width.toFixed(1)} x ` +
          `${picture.height.toFixed(1)}, canvas ${canvas}, toolbar ${toolbar.left.toFixed(0)},` +
          `${toolbar.top.toFixed(0)})`);
    if (screen.shot) await Screenshot(page, options, screen.shot);
    await page.context().close();
  }

  // Where a whole number of device pixels fits per window pixel, the screen shows exactly the
  // nearest-neighbour enlargement: 2 at 1500 x 1154 CSS pixels, 3 at device pixel ratio 1.5,
  // 2 at ratio 2. The 1:1 key Z then shows every window pixel on one device pixel. (Checked
  // at ratio 1 only: under the driver's emulated ratio chromium lays the page out in CSS
  // pixels and gives a layer whole CSS pixels, and 609 x 577 device pixels are no whole number
  // of CSS pixels at 1.5 or 2, so chromium itself resamples the picture by a fraction of a
  // pixel there; a real screen at 150 % or 200 % lays out in device pixels.)
  for (const [width, height, scale, whole] of [[1500, 1154, 1, 2], [1440, 1154, 1.5, 3],
                                               [820, 577, 2, 2]]) {
    const page = await OpenPage(browser, url, { viewport: { width, height },
                                                deviceScaleFactor: scale }, errors);
    await WaitForStart(page);
    const shot = await ScreenShot(page);
    const expected = NearestNeighbour(desktop.firstLook, whole);
    const same = shot.width === expected.width && shot.height === expected.height &&
                 shot.Differences(expected).count === 0;
    Check(same, `${width} x ${height} at ${scale}x: the screenshot of the picture equals the ` +
                `${whole}x nearest-neighbour enlargement (${shot.width} x ${shot.height}` +
                `${same ? '' : `, ${shot.Differences(expected).count} pixels differ`})`);
    if (scale !== 1) {
      await page.context().close();
      continue;
    }
    await page.keyboard.press('z');
    const exact = await ScreenShot(page);
    const exactSame = exact.width === kWidth && exact.height === kHeight &&
                      exact.Differences(desktop.firstLook).count === 0;
    Check(exactSame, `${width} x ${height} at ${scale}x: key Z shows 1:1, one device pixel a ` +
                     `window pixel (${exact.width} x ${exact.height})`);
    await page.keyboard.press('z');
    const back = await page.evaluate(() => document.getElementById('screen').width);
    Check(back === kWidth * whole, `key Z again fits the picture again (${back} pixels wide)`);
    await page.context().close();
  }

  // Full screen by key F and out again by the toolbar's button, which hands the keyboard
  // back to the picture.
  {
    const page = await OpenPage(browser, url, { viewport: { width: 1024, height: 768 } }, errors);
    await WaitForStart(page);
    const state = () => page.evaluate(() => ({
      full: document.fullscreenElement === document.documentElement,
      pressed: document.getElementById('full-screen').getAttribute('aria-pressed'),
      pictureHeight: document.getElementById('screen').getBoundingClientRect().height,
      screenHeight: innerHeight,
      focus: document.activeElement?.id,
    }));
    // The browser sets the full-screen element, tells the page and resizes the viewport in
    // separate steps; the state is read once all of them are through, or after 5 s.
    const settled = (condition) => page.waitForFunction(condition, null, { timeout: 5000 })
                                       .catch(() => {});
    await page.keyboard.press('f');
    await settled(() => document.fullscreenElement !== null &&
                        document.getElementById('full-screen').getAttribute('aria-pressed') ===
                            'true' &&
                        document.getElementById('screen').getBoundingClientRect().height ===
                            innerHeight);
    const full = await state();
    await page.click('#full-screen');
    await settled(() => document.fullscreenElement === null &&
                        document.getElementById('full-screen').getAttribute('aria-pressed') ===
                            'false');
    const left = await state();
    Check(full.full && full.pressed === 'true' && full.pictureHeight === full.screenHeight &&
          !left.full && left.pressed === 'false' && left.focus === 'screen',
          `key F enters full screen (the picture ${full.pictureHeight} px high on a screen of ` +
          `${full.screenHeight}), the toolbar button leaves it and gives the keyboard back`);
    await page.context().close();
  }

  // Between whole numbers: sharp bilinear, checked against the same scale computed here.
  for (const [width, height, scale] of [[1920, 1080, 1], [1280, 720, 1.5]]) {
    const page = await OpenPage(browser, url, { viewport: { width, height },
                                                deviceScaleFactor: scale }, errors);
    await WaitForStart(page);
    const shot = await ScreenShot(page);
    const expected = SharpBilinear(desktop.firstLook, shot.width, shot.height);
    const { largest, mean } = Deviation(shot, expected);
    Check(largest <= 32 && mean <= 0.3,
          `${width} x ${height} at ${scale}x: the picture (${shot.width} x ${shot.height}) is ` +
          `the sharp bilinear scale of the frame (largest difference ${largest}, mean ` +
          `${mean.toFixed(3)} a channel)`);
    // After a run and STOP, redrawn only where the window changed, it is still the same.
    await Click(page, kStartPoint.x, kStartPoint.y);
    await page.waitForTimeout(1300);
    await Click(page, kStartPoint.x, kStartPoint.y);
    const frame = await CanvasFrame(page);
    const redrawn = Deviation(await ScreenShot(page), SharpBilinear(frame, shot.width, shot.height));
    Check(frame.Differences(desktop.firstLook).count > 0 && redrawn.largest <= 32 &&
          redrawn.mean <= 0.3,
          `${width} x ${height} at ${scale}x: redrawn in pieces during a run, the picture is ` +
          `still the sharp bilinear scale of the frame (largest difference ${redrawn.largest}, ` +
          `mean ${redrawn.mean.toFixed(3)})`);
    await page.context().close();
  }

  // Presses just inside and just outside each edge of the trigger button, at fractional and
  // whole scales: the button shows pressed exactly when the press is on one of its pixels.
  const kEdges = [
    [kTrigger.left, 260, true], [kTrigger.left - 1, 260, false],
    [kTrigger.left + kTrigger.width - 1, 260, true], [kTrigger.left + kTrigger.width, 260, false],
    [53, kTrigger.top, true], [53, kTrigger.top - 1, false],
    [53, kTrigger.top + kTrigger.height - 1, true], [53, kTrigger.top + kTrigger.height, false],
  ];
  for (const [width, height, scale] of [[1920, 1080, 1], [1280, 720, 1.5], [3840, 2160, 1],
                                        [1024, 768, 1], [1500, 1154, 1]]) {
    const page = await OpenPage(browser, url, { viewport: { width, height },
                                                deviceScaleFactor: scale }, errors);
    await WaitForStart(page);
    const box = await PictureBox(page);
    const idle = await CanvasFrame(page);
    const wrong = [];
    for (const [x, y, inside] of kEdges) {
      const point = PagePoint(box, x, y);
      await page.mouse.move(point.x, point.y);
      await page.mouse.down();
      const pressed = (await CanvasFrame(page)).Differences(idle, kTrigger).count > 0;
      await page.mouse.move(box.x + box.width + 30, box.y + 5);
      await page.mouse.up();
      if (pressed !== inside) wrong.push(`(${x}, ${y})`);
    }
    Check(wrong.length === 0, `${width} x ${height} at ${scale}x: presses at the edge pixels ` +
                              `of the trigger land on the right side of the edge` +
                              `${wrong.length ? ` (wrong at ${wrong.join(' ')})` : ''}`);
    await page.context().close();
  }
}

// ---- Touch ----

async function Touch(browser, url, desktop, errors) {
  const page = await OpenPage(browser, url, { viewport: { width: 1024, height: 768 },
                                              hasTouch: true }, errors);
  await WaitForStart(page);
  const cdp = await page.context().newCDPSession(page);
  const box = await PictureBox(page);
  // Touch points as [id, x, y], or [id, x, y, radius] for a contact larger than a fingertip.
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([id, x, y, radius = 4]) => ({ id, x, y, radiusX: radius,
                                                                 radiusY: radius })) });
  const at = (x, y) => PagePoint(box, x, y);
  const beside = { x: box.x + box.width + 70, y: box.y + box.height - 40 };
  // The contact sizes the picture was pressed with, in CSS pixels, as the page saw them.
  await page.evaluate(() => {
    window.contacts = [];
    document.getElementById('screen').addEventListener('pointerdown', (event) => {
      window.contacts.push(Math.max(event.width, event.height));
    });
  });

  // START by a finger while a second finger lands on the diagram and stays after the first
  // is lifted; then the trigger tapped while a palm rests beside the picture.
  const tapWithSecondFinger = async (x, y) => {
    const finger = at(x, y);
    const other = at(400, 120);
    await touch('touchStart', [[1, finger.x, finger.y]]);
    await touch('touchStart', [[1, finger.x, finger.y], [2, other.x, other.y]]);
    await touch('touchMove', [[1, finger.x, finger.y], [2, other.x + 40, other.y + 30]]);
    await touch('touchEnd', [[2, other.x + 40, other.y + 30]]);
    await touch('touchEnd', []);
  };
  const tapWithPalmBeside = async (x, y) => {
    const finger = at(x, y);
    await touch('touchStart', [[3, beside.x, beside.y]]);
    await touch('touchStart', [[3, beside.x, beside.y], [4, finger.x, finger.y]]);
    await touch('touchEnd', [[3, beside.x, beside.y]]);
    await touch('touchEnd', []);
  };
  let taps = 0;
  await PulseRoad(page, (x, y) => (taps++ === 0 ? tapWithSecondFinger : tapWithPalmBeside)(x, y),
                  desktop.firstLook, 'taps with a second touch held down');
  await tapWithSecondFinger(kStartPoint.x, kStartPoint.y);
  const stopped = (await CanvasFrame(page)).Differences(desktop.firstLook, kStartStop);
  Check(stopped.count === 0, 'a tap with a second finger down stops the run again');

  // A finger held on the lower arrow of C steps it as a held mouse button does: at once, then
  // repeating, down to 10 uF (four steps). The control panel shows the values (the traces
  // still hold the pulse run before).
  const down = at(kCDown.x, kCDown.y);
  await touch('touchStart', [[5, down.x, down.y]]);
  await page.waitForTimeout(1300);
  await touch('touchEnd', []);
  const held = await CanvasFrame(page);
  const heldDiff = held.Differences(desktop.cFourDown, kPanel1);
  Check(heldDiff.count === 0, `a touch held on C's lower arrow repeats down to 10 uF, as four ` +
                              `clicks do (${heldDiff.count} pixels differ${heldDiff.first})`);

  // A touch on START that the browser takes back ends without a click and is no first half of
  // a double-click: a tap on START right after it starts the run.
  const start = at(kStartPoint.x, kStartPoint.y);
  await touch('touchStart', [[6, start.x, start.y]]);
  await touch('touchCancel', []);
  const cancelledAt = Date.now();
  await touch('touchStart', [[7, start.x, start.y]]);
  await touch('touchEnd', []);
  const tappedAfter = Date.now() - cancelledAt;
  const restarted = await CanvasFrame(page);
  Check(restarted.Count(kStartStop, kSilver) > 0 && tappedAfter < 500,
        `a touch on START taken back by the browser, then a tap on START ${tappedAfter} ms ` +
        `later: the run starts`);

  // A palm that lands first, on the traces, leaves the window to the finger that taps the
  // trigger after it (the capacitor is full after power-up).
  await page.waitForTimeout(1600);
  const baseline = desktop.firstLook.RowsWith(kUgArea, kTraceBlue);
  const charged = await CanvasFrame(page);
  const palm = at(300, 420);
  const trigger = at(kTriggerPoint.x, kTriggerPoint.y);
  await touch('touchStart', [[8, palm.x, palm.y, 40]]);
  await touch('touchStart', [[8, palm.x, palm.y, 40], [9, trigger.x, trigger.y]]);
  await touch('touchEnd', [[9, trigger.x, trigger.y]]);  // the finger lifted, the palm stays
  await page.waitForTimeout(1000);
  await touch('touchEnd', []);
  const pulse = await CanvasFrame(page);
  const palmSize = await page.evaluate(() => window.contacts.at(-2));
  Check(charged.Count(kT2Tint, kTintYellow) === 0 && pulse.Count(kT2Tint, kTintYellow) > 0 &&
        pulse.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y)) > 0 && palmSize >= 64,
        `a palm (${palmSize} px) resting on the traces first, then a finger on the trigger: ` +
        `the pulse starts (T2 tinted in ${pulse.Count(kT2Tint, kTintYellow)} pixels, ` +
        `${charged.Count(kT2Tint, kTintYellow)} before)`);

  // A palm-sized contact on START does nothing: the run goes on.
  const beforePalm = await CanvasFrame(page);
  await touch('touchStart', [[10, start.x, start.y, 40]]);
  const underPalm = await CanvasFrame(page);
  await touch('touchEnd', []);
  await page.waitForTimeout(500);
  const afterPalm = await CanvasFrame(page);
  Check(underPalm.Differences(beforePalm, kStartStop).count === 0 &&
        afterPalm.Differences(beforePalm, kStartStop).count === 0 &&
        afterPalm.Differences(beforePalm, kUgArea).count > 0,
        'a palm-sized contact on STOP: neither pressed nor clicked, the run goes on');
  await page.context().close();
}

// ---- Focus and a picture that moves under a held press ----

// Separate runs of columns that hold the Ug trace off its resting rows: the pulses shown.
function UgPulses(frame, restRows) {
  let pulses = 0;
  let inPulse = false;
  for (let x = kUgArea.left; x < kUgArea.left + kUgArea.width; ++x) {
    const column = { left: x, top: kUgArea.top, width: 1, height: kUgArea.height };
    const off = frame.Count(column, kTraceBlue, (y) => !restRows.has(y)) > 0;
    if (off && !inPulse) ++pulses;
    inPulse = off;
  }
  return pulses;
}

async function FocusAndMoves(browser, url, desktop, errors) {
  const page = await OpenPage(browser, url, { viewport: { width: 1024, height: 768 } }, errors);
  await WaitForStart(page);
  const focusOn = (id) => page.evaluate((which) => document.getElementById(which).focus(), id);
  const cueShown = async () => (await CanvasFrame(page)).Differences(desktop.firstLook,
                                                                      kTrigger).count > 0;

  // One focus indicator at a time: the trigger's dotted rectangle while the picture has the
  // keyboard (after a key), the page's START/STOP button's ring once Tab has moved the keyboard
  // there (the page's controls follow the picture in the tab order).
  await page.keyboard.press('Escape');
  const afterKey = await cueShown();
  await page.keyboard.press('Tab');
  const active = await page.evaluate(() => document.activeElement?.id);
  const afterTab = await cueShown();
  await Click(page, 400, 120);  // the diagram: the picture has the keyboard again, no key yet
  const afterClick = await cueShown();
  await page.keyboard.press('Escape');
  const afterNextKey = await cueShown();
  Check(afterKey && active === 'start-stop' && !afterTab && !afterClick && afterNextKey,
        `the focus rectangle shows after a key (${afterKey}), goes when Tab moves the ` +
        `keyboard to the page's START/STOP (${active}, shown: ${afterTab}), stays away after a click on ` +
        `the picture (${afterClick}) and comes back with the next key (${afterNextKey})`);

  // Space holds the trigger down when the picture loses the keyboard: the trigger goes up
  // without a pulse, its late key-up on the picture gives none either, and the next Space
  // gives exactly one.
  await page.keyboard.press('s');
  await page.waitForTimeout(1600);
  const baseline = desktop.firstLook.RowsWith(kUgArea, kTraceBlue);
  await page.keyboard.down('Space');
  const held = (await CanvasFrame(page)).Differences(desktop.firstLook, kTrigger).count;
  await focusOn('exact-size');
  const lost = (await CanvasFrame(page)).Differences(desktop.firstLook, kTrigger);
  await focusOn('screen');
  await page.keyboard.up('Space');
  await page.waitForTimeout(1000);
  const noPulse = await CanvasFrame(page);
  Check(held > 0 && lost.count === 0,
        `Space held, then the toolbar takes the keyboard: the trigger is drawn as at the first ` +
        `look, raised and without the focus rectangle (${lost.count} pixels differ${lost.first})`);
  Check(noPulse.Count(kT2Tint, kTintYellow) === 0 && UgPulses(noPulse, baseline) === 0,
        'no pulse from the held Space, nor from its key-up after the picture has the keyboard again');
  await page.keyboard.press('Space');
  await page.waitForTimeout(1000);
  const pulse = await CanvasFrame(page);
  const pulses = UgPulses(pulse, baseline);
  Check(pulse.Count(kT2Tint, kTintYellow) > 0 && pulses === 1,
        `the next Space fires one pulse (${pulses} on the Ug trace)`);
  await page.context().close();

  // A spinner arrow held by the mouse while the browser window is resized: the picture is
  // fitted again under the pointer, and the press ends there without a click; the arrow
  // stepped once, when it was pressed, and does not repeat.
  const resized = await OpenPage(browser, url, { viewport: { width: 1024, height: 768 } }, errors);
  await WaitForStart(resized);
  const box = await PictureBox(resized);
  const arrow = PagePoint(box, kCDown.x, kCDown.y);
  await resized.mouse.move(arrow.x, arrow.y);
  await resized.mouse.down();
  await resized.setViewportSize({ width: 900, height: 640 });
  await resized.waitForTimeout(1300);
  await resized.mouse.up();
  await resized.waitForTimeout(300);
  const stepped = (await CanvasFrame(resized)).Differences(desktop.cOneDown, kPanel1);
  Check(stepped.count === 0, `C's lower arrow held while the window is resized: one step, no ` +
                             `repeat (${stepped.count} pixels differ from one click${stepped.first})`);
  await resized.context().close();
}

// ---- 1:1 on a small touch screen ----

async function SmallScreen(browser, url, options, errors) {
  const page = await OpenPage(browser, url, { viewport: { width: 500, height: 400 },
                                              hasTouch: true }, errors);
  await WaitForStart(page);
  await page.tap('#exact-size');
  // The toolbar must not cover what the stage shows of the picture.
  const layout = () => page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect();
    const stage = document.getElementById('stage');
    const s = box(stage);
    const p = box(document.getElementById('screen'));
    const t = box(document.getElementById('toolbar'));
    const seen = { left: Math.max(p.left, s.left), top: Math.max(p.top, s.top),
                   right: Math.min(p.right, s.left + stage.clientWidth),
                   bottom: Math.min(p.bottom, s.top + stage.clientHeight) };
    const overlap = Math.max(0, Math.min(seen.right, t.right) - Math.max(seen.left, t.left)) *
                    Math.max(0, Math.min(seen.bottom, t.bottom) - Math.max(seen.top, t.top));
    return { overlap, picture: p.width, scroll: [stage.scrollLeft, stage.scrollTop],
             scrollable: stage.scrollWidth > stage.clientWidth &&
                         stage.scrollHeight > stage.clientHeight,
             toolbar: [t.left, t.top, t.right, t.bottom], pictureRight: p.right,
             pictureBottom: p.bottom };
  });
  const exact = await layout();
  Check(exact.picture === kWidth && exact.overlap === 0 && exact.scrollable,
        `500 x 400, 1:1: the picture (${exact.picture} px wide) scrolls on its stage and the ` +
        `toolbar (${exact.toolbar.map((v) => v.toFixed(0))}) covers none of it ` +
        `(${exact.overlap.toFixed(0)} px² covered)`);
  await Screenshot(page, options, 'web_500x400_exact.png');

  // A tap on a control still works the window.
  const box = await PictureBox(page);
  const start = PagePoint(box, kStartPoint.x, kStartPoint.y);
  await page.touchscreen.tap(start.x, start.y);
  Check((await CanvasFrame(page)).Count(kStartStop, kSilver) > 0,
        '500 x 400, 1:1: a tap on START starts the run');

  // A drag that starts on the diagram, where a press does nothing, pans the picture.
  const cdp = await page.context().newCDPSession(page);
  const from = PagePoint(box, 300, 150);
  const drag = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ id: 1, x, y, radiusX: 4, radiusY: 4 }] });
  await drag('touchStart', from.x, from.y);
  for (let step = 1; step <= 15; ++step) {
    await drag('touchMove', from.x - 10 * step, from.y - 10 * step);
    await page.waitForTimeout(16);
  }
  await drag('touchEnd');
  await page.waitForTimeout(300);
  const panned = await layout();
  Check(panned.scroll[0] > 0 && panned.scroll[1] > 0 && panned.overlap === 0,
        `a touch drag on the diagram pans the picture (scrolled to ${panned.scroll})`);

  // Scrolled to its end, the picture's last column and row lie beside the toolbar, not under.
  await page.evaluate(() => {
    const stage = document.getElementById('stage');
    stage.scrollTo(stage.scrollWidth, stage.scrollHeight);
  });
  const end = await layout();
  Check(end.overlap === 0 && end.pictureRight <= end.toolbar[0],
        `scrolled to the end, the picture's right edge (${end.pictureRight.toFixed(0)}) lies ` +
        `left of the toolbar (${end.toolbar[0].toFixed(0)})`);
  await page.context().close();
}

// ---- Hidden page ----

async function HiddenPage(options, url, desktop) {
  const page = await LaunchCdpPage(options.chromium, kChromiumFlags, { width: 1024, height: 768 });
  try {
    await page.goto(url);
    if (await WaitForStart(page) !== 'ready') {
      Check(false, 'the page started in a browser with throttling on');
      return;
    }
    const { baseline } = await PulseRoad(page, (x, y) => Click(page, x, y), desktop.firstLook,
                                         'before hiding');
    await page.setWindowState('minimized');
    await page.waitForFunction(() => document.hidden);
    const hidden = await CanvasFrame(page);
    await page.waitForTimeout(2500);
    const after = await CanvasFrame(page);
    Check(after.Differences(hidden).count === 0,
          'hidden for 2.5 s (the browser slowing hidden pages): no tick, the frame is unchanged');
    await page.setWindowState('normal');
    await page.waitForFunction(() => !document.hidden);
    const shown = await CanvasFrame(page);
    Check(shown.Differences(hidden).count === 0, 'shown again: nothing was reset');
    await page.waitForTimeout(500);
    const resumed = await CanvasFrame(page);
    const moved = resumed.Count(kUgArea, kTraceBlue, (y) => !baseline.has(y)) > 0 &&
                  resumed.Differences(shown, kUgArea).count > 0;
    Check(moved && resumed.Count(kStartStop, kSilver) > 0,
          'shown again: the run goes on where it stopped (the pulse moves on, STOP on silver)');
  } finally {
    await page.close();
  }
}

// ---- Offline, a new build, the single file ----

function Get(url, headers = {}) {
  return new Promise((resolveGet, reject) => {
    httpRequest(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolveGet({ status: response.statusCode,
                                            headers: response.headers,
                                            body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

async function Serving(url) {
  const gz = await Get(`${url}index.html`, { 'Accept-Encoding': 'gzip, deflate' });
  const plain = await Get(`${url}index.html`);
  const again = await Get(`${url}index.html`, { 'If-None-Match': plain.headers.etag });
  Check(gz.headers['content-encoding'] === 'gzip' && gz.headers.vary === 'Accept-Encoding' &&
        /^text\/html/.test(gz.headers['content-type']) && gz.body.length < plain.body.length &&
        plain.headers['content-encoding'] === undefined && again.status === 304,
        `the server sends gzip where it is taken (${gz.body.length} B against ` +
        `${plain.body.length} B, Vary: ${gz.headers.vary}) and 304 for a file the browser has`);
}

async function Offline(browser, site, moduleDir, formJson, desktop, errors) {
  const work = mkdtempSync(join(tmpdir(), 'monostabil-offline-'));
  const served = join(work, 'site');
  cpSync(site, served, { recursive: true });
  // How often the page went out whole: the visit, and the copy the service worker keeps
  // under both of the page's addresses.
  let pagesSent = 0;
  const countPages = (server) => server.on('request', (request, response) => {
    if (request.url === '/' || request.url === '/index.html') {
      response.on('finish', () => { if (response.statusCode === 200) pagesSent += 1; });
    }
  });
  let server = await serveFolder(served, 0);
  countPages(server);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  try {
    const context = await browser.newContext({ ...kCzech, viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(url);
    await WaitForStart(page);
    const manifest = await (await context.newCDPSession(page)).send('Page.getAppManifest');
    const parsed = JSON.parse(manifest.data || '{}');
    Check(manifest.errors.length === 0 && parsed.display === 'standalone' &&
          parsed.name === kCaption && parsed.icons?.length === 2 &&
          parsed.translations?.en?.description?.length > 0,
          `the manifest names the app, in Czech and English, standalone, with icons ` +
          `(${manifest.errors.map((e) => e.message).join('; ')})`);
    const firstVersion = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return (await caches.keys()).join();
    });

    // The network cut: the server gone and the browser offline.
    await new Promise((closed) => { server.close(closed); server.closeAllConnections(); });
    await context.setOffline(true);
    await page.reload();
    const state = await WaitForStart(page);
    const offlineFrame = state === 'ready' ? await CanvasFrame(page) : null;
    Check(offlineFrame !== null && offlineFrame.Differences(desktop.firstLook).count === 0,
          `with the network cut the page opens again from its service worker (state ${state})`);
    await page.goto(`${url}index.html`);
    const byName = await WaitForStart(page);
    Check(byName === 'ready' && pagesSent === 1,
          `offline, index.html opens too (state ${byName}); the page went out whole ` +
          `${pagesSent} time(s) for the visit and the kept copy`);

    // A new build (a different module script) on the same address: the worker that comes
    // with it keeps its own copy under a new name and drops the old one.
    await context.setOffline(false);
    const module = join(work, 'module');
    const icons = join(work, 'icons');
    cpSync(moduleDir, module, { recursive: true });
    appendFileSync(join(module, 'monostabil.js'), '\n// another build\n');
    cpSync(site, icons, { recursive: true });
    for (const size of [32, 192, 512]) {
      cpSync(join(site, `icon-${size}.png`), join(icons, `monostabil-${size}.png`));
    }
    // The languages build-web.sh wrote beside the module's build (build-wasm/languages).
    const languages = resolve(moduleDir, '..', '..', 'languages');
    execFileSync(process.execPath, [join(kWebDir, 'make-site.mjs'), module, icons,
                                    formJson, served, languages], { stdio: 'ignore' });
    server = await serveFolder(served, port);
    await page.reload();
    await WaitForStart(page);
    let replaced = null;
    for (let waited = 0; waited < 15000 && !replaced; waited += 100) {
      const names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] !== firstVersion) replaced = names[0];
      else await page.waitForTimeout(100);
    }
    const newScript = await page.evaluate(() => fetch('./').then((r) => r.text()));
    Check(replaced !== null && newScript.includes('another build'),
          `a new build replaces the kept copy (${firstVersion} -> ${replaced})`);
    await context.close();
  } finally {
    server.close();
    server.closeAllConnections();
    rmSync(work, { recursive: true, force: true });
  }
}

async function SingleFile(browser, site, desktop, errors) {
  const page = await OpenPage(browser, pathToFileURL(join(site, 'monostabil.html')).href,
                              { viewport: { width: 1280, height: 800 } }, errors);
  const state = await WaitForStart(page);
  const first = state === 'ready' ? await CanvasFrame(page) : null;
  Check(first !== null && first.Differences(desktop.firstLook).count === 0,
        `monostabil.html opens from file:// and shows the first look (state ${state})`);
  if (first) await PulseRoad(page, (x, y) => Click(page, x, y), desktop.firstLook, 'single file');
  await page.context().close();
  // The served page holds the module too: copied to a disk it runs there as well.
  const copy = await OpenPage(browser, pathToFileURL(join(site, 'index.html')).href,
                              { viewport: { width: 1024, height: 768 } });
  const copyState = await WaitForStart(copy);
  const copyFrame = copyState === 'ready' ? await CanvasFrame(copy) : null;
  Check(copyFrame !== null && copyFrame.Differences(desktop.firstLook).count === 0,
        `index.html opens from file:// as well (state ${copyState})`);
  await copy.context().close();
}

// ---- Failures, said in Czech ----

async function Failures(browser, site, url, errors) {
  // The page with its module damaged: the packed bytes are valid base64 but not deflate.
  const broken = mkdtempSync(join(tmpdir(), 'monostabil-broken-'));
  const damaged = readFileSync(join(site, 'monostabil.html'), 'utf8')
    .replace(/(<script [^>]*class="monostabil-module">)([A-Za-z0-9+/=]{8})/, '$1AAAAAAAA');
  writeFileSync(join(broken, 'monostabil.html'), damaged);
  // The page cut short half way through the module, as a broken download leaves it.
  const whole = readFileSync(join(site, 'monostabil.html'), 'utf8');
  const modulePart = whole.indexOf('class="monostabil-module"');
  writeFileSync(join(broken, 'cut.html'),
                whole.slice(0, modulePart + Math.floor((whole.length - modulePart) / 2)));
  const kCases = [
    { label: 'a damaged module', url: pathToFileURL(join(broken, 'monostabil.html')).href,
      says: 'nepodařilo spustit' },
    { label: 'the page cut short', url: pathToFileURL(join(broken, 'cut.html')).href,
      says: 'nepodařilo spustit' },
    { label: 'a browser without WebAssembly', url, says: 'Aktualizujte prohlížeč',
      before: (page) => page.addInitScript(() => { delete window.WebAssembly; }) },
    { label: 'a browser that cannot unpack', url, says: 'Aktualizujte prohlížeč',
      before: (page) => page.addInitScript(() => { delete window.DecompressionStream; }) },
  ];
  try {
    for (const test of kCases) {
      const page = await OpenPage(browser, null, { viewport: { width: 1024, height: 768 } });
      if (test.before) await test.before(page);
      await page.goto(test.url);
      const state = await WaitForStart(page);
      const shown = await page.evaluate(() => {
        const message = document.getElementById('message');
        const box = message.getBoundingClientRect();
        const picture = document.getElementById('picture').getBoundingClientRect();
        return { text: message.hidden ? '' : message.textContent,
                 inPlace: Math.abs(box.width - picture.width) < 1 && box.height > 100 };
      });
      Check(state === 'failed' && shown.text.includes(test.says) && shown.inPlace &&
            !/[Ee]rror|ASSERTIONS|failed/.test(shown.text),
            `${test.label}: said in Czech in place of the picture ("${shown.text.slice(0, 60)}…")`);
      await page.context().close();
    }
  } finally {
    rmSync(broken, { recursive: true, force: true });
  }
}

// ---- Figures: bytes on the wire and the first frame ----

// One first visit with an empty cache: the bytes received up to the first frame and when it
// came, optionally over the slow link. The loading placeholder must hold the picture's place.
async function FirstVisit(browser, url, slow) {
  const context = await browser.newContext({ ...kCzech, viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (slow) await cdp.send('Network.emulateNetworkConditions', kSlowLink);
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  // The placeholder as the page draws it, looked at in every frame the browser renders until
  // the window's first frame replaces it (asking from here between frames can miss it on a
  // busy machine).
  await page.addInitScript(() => {
    const look = () => {
      const message = document.getElementById('message');
      const box = message && !message.hidden ? message.getBoundingClientRect() : null;
      if (box && box.height > 0) {
        window.placeholderSeen = { text: message.textContent, width: box.width, height: box.height };
        return;
      }
      if (!document.getElementById('screen')?.dataset.firstFrameAt) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await page.goto(url, { waitUntil: 'commit' });
  await WaitForStart(page);
  const firstFrame = Number(await page.evaluate(
    () => document.getElementById('screen').dataset.firstFrameAt));
  const placeholder = await page.evaluate(() => window.placeholderSeen ?? null);
  const pictureHeight = await page.evaluate(
    () => document.getElementById('screen').getBoundingClientRect().height);
  // When the last byte of the page (which holds the module) was in: the network's share.
  const arrived = await page.evaluate(
    () => performance.getEntriesByType('navigation')[0].responseEnd);
  await context.close();
  return { bytes, firstFrame, placeholder, pictureHeight, arrived: Math.round(arrived) };
}

async function Figures(browser, url, site) {
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const fromDisk = [];
  for (let i = 0; i < 3; ++i) {
    fromDisk.push((await FirstVisit(browser, pathToFileURL(join(site, 'monostabil.html')).href,
                                    false)).firstFrame);
  }
  console.log(`     the single file from file://: first frame after ${median(fromDisk)} ms ` +
              `(${fromDisk.join(', ')})`);
  for (const [name, path] of [['the served page', ''], ['the single file served', 'monostabil.html']]) {
    const quick = [];
    const slow = [];
    for (let i = 0; i < 3; ++i) quick.push(await FirstVisit(browser, url + path, false));
    for (let i = 0; i < 3; ++i) slow.push(await FirstVisit(browser, url + path, true));
    const bytes = median(slow.map((v) => v.bytes));
    const quickMs = median(quick.map((v) => v.firstFrame));
    const slowMs = median(slow.map((v) => v.firstFrame));
    console.log(`     ${name}: ${bytes} B on the wire to the first frame; first frame after ` +
                `${quickMs} ms on loopback (${quick.map((v) => v.firstFrame).join(', ')}), ` +
                `${slowMs} ms at 1.6 Mbit/s and 300 ms (${slow.map((v) => v.firstFrame).join(', ')}; ` +
                `the last byte in after ${slow.map((v) => v.arrived).join(', ')} ms)`);
    const limit = path === '' ? kWireLimit : kSingleFileLimit;
    Check(bytes < limit, `${name} takes ${bytes} B on the wire, under ${limit} B`);
    if (path === '') {
      // The first slow visit in which the browser drew a frame before the window's first.
      const p = slow.find((visit) => visit.placeholder !== null)?.placeholder ?? null;
      Check(p !== null && p.text.includes('Načítám') &&
            Math.abs(p.height - slow[0].pictureHeight) < 1 &&
            Math.abs(p.width / p.height - kWidth / kHeight) < 0.01,
            `until the first frame a placeholder of the picture's size says it is loading ` +
            `(${p ? `${p.width.toFixed(0)} x ${p.height.toFixed(0)}` : 'none'})`);
    }
  }
}

async function Run(options) {
  const work = mkdtempSync(join(tmpdir(), 'monostabil-web-'));
  const server = await serveFolder(options.site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await Launch(options);
  const errors = [];
  try {
    const snapshot = (...args) => DesktopFrame(options.snapshot, work, ...args);
    const desktop = {
      firstLook: snapshot('first'),
      running: snapshot('running', 'run', '1000'),
      stepped: snapshot('stepped', 'clicks', `${kR3Up.x},${kR3Up.y}`, `${kCUp.x},${kCUp.y}`),
      cFourDown: snapshot('c-down', 'clicks', ...Array(4).fill(`${kCDown.x},${kCDown.y}`)),
      cOneDown: snapshot('c-one-down', 'clicks', `${kCDown.x},${kCDown.y}`),
      helpShown: snapshot('help', 'keys', 'f1'),
    };
    const sections = {
      window: () => WindowInPage(browser, url, desktop, options, errors),
      layouts: () => Layouts(browser, url, desktop, options, errors),
      touch: () => Touch(browser, url, desktop, errors),
      focus: () => FocusAndMoves(browser, url, desktop, errors),
      small: () => SmallScreen(browser, url, options, errors),
      hidden: () => HiddenPage(options, url, desktop),
      serving: () => Serving(url),
      offline: () => Offline(browser, options.site, options.module, FormJson(options.snapshot),
                             desktop, errors),
      single: () => SingleFile(browser, options.site, desktop, errors),
      failures: () => Failures(browser, options.site, url, errors),
      figures: () => Figures(browser, url, options.site),
    };
    await RunSections(sections, options.only, errors);
  } finally {
    await CloseAll(browser, server, work);
  }
}

Finish(Run(Options()));
