// The browser build in the two other engines a school's computers have, beside the chromium
// test: Debian's Firefox ESR (driven over WebDriver BiDi) and WebKitGTK (driven through
// WebKitWebDriver). In each, the first frame shows and equals the headless desktop frame, the
// fitted picture has one canvas pixel per screen pixel it covers and is the sharp scale of the
// frame, 1:1 (key Z) shows the frame itself on the screen, a click on START and the key S on
// the picture act, and the live region says START. In WebKit the same holds under the
// browser's page zoom (Ctrl+plus), where WebKit keeps devicePixelRatio at 1 while the CSS
// viewport shrinks.
//
//   node engine_test.mjs --engine firefox|webkit --site build-web
//                        --snapshot build/bin/form_snapshot [--browser PATH] [--screenshots DIR]
//                        [--only basics,zoom]
//
// --browser is Firefox itself or WebKitWebDriver (firefox-esr or WebKitWebDriver on the PATH
// unless given). A browser or a command the test runs that is not installed fails it.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../../web/serve.mjs';
import {
  CanvasFrame, Check, CloseAll, DesktopFrame, Deviation, Finish, kHeight, kStartPoint,
  kStartStop, kWidth, NearestNeighbour, PagePoint, PictureBox, ReadFormSize, SharpBilinear,
  WaitForStart,
} from './browser_support.mjs';
import { CommandOrExit } from './command_path.mjs';
import { LaunchFirefoxPage } from './firefox_page.mjs';
import { CutFrame, DecodePng } from './png_file.mjs';
import { LaunchWebKitPage } from './webkit_page.mjs';

const kEngines = {
  firefox: { name: 'Firefox', browser: 'firefox-esr', commands: [], launch: LaunchFirefoxPage },
  webkit: { name: 'WebKitGTK', browser: 'WebKitWebDriver', commands: ['Xvfb', 'xdotool'],
            launch: LaunchWebKitPage },
};
// The viewport, in CSS pixels at 100 %: room for the picture fitted between whole numbers and
// for 1:1 beside the toolbar and the controls.
const kViewport = { width: 1280, height: 800 };
// MiniBrowser's zoom steps by Ctrl+plus (each 1.2 times the last): 120 % and 207 %.
const kZoomSteps = [1, 4];

function Options() {
  const options = { screenshots: '' };
  const args = process.argv.slice(2);
  for (let i = 0; i + 1 < args.length; i += 2) {
    options[args[i].replace(/^--/, '')] = args[i + 1];
  }
  if (!kEngines[options.engine] || !options.site || !options.snapshot) {
    console.error('usage: node engine_test.mjs --engine firefox|webkit --site DIR ' +
                  '--snapshot FORM_SNAPSHOT [--browser PATH] [--screenshots DIR]');
    process.exit(2);
  }
  ReadFormSize(options.snapshot);
  return options;
}

// Where the picture lies on the screen, in device pixels, and the canvas's own size. The
// device pixels per CSS pixel are measured from the screenshot (its width over the viewport's
// in CSS pixels), not taken from the page.
async function Placement(page, screenshot) {
  const layout = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const box = screen.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height,
             canvas: [screen.width, screen.height], viewport: visualViewport.width,
             dpr: devicePixelRatio };
  });
  const scale = screenshot.width / layout.viewport;
  return { ...layout, scale,
           covered: { left: Math.round(layout.left * scale), top: Math.round(layout.top * scale),
                      width: Math.round(layout.width * scale),
                      height: Math.round(layout.height * scale) } };
}

async function Shot(page, options, name) {
  const png = await page.screenshot();
  if (options.screenshots) writeFileSync(join(options.screenshots, name), png);
  return DecodePng(png);
}

// The fitted picture: its canvas holds exactly the screen pixels it covers, and the screen
// shows the module's frame enlarged, nearest-neighbour at a whole scale and sharp bilinear
// between (within the limits the chromium test allows the browser's rounding of bilinear
// weights). Then 1:1: the screen shows the module's frame itself, one window pixel on one
// screen pixel.
async function FittedAndExact(page, options, label, shotName) {
  const frame = await CanvasFrame(page);
  const shot = await Shot(page, options, `${shotName}.png`);
  const fitted = await Placement(page, shot);
  const { covered } = fitted;
  const sized = fitted.canvas[0] === covered.width && fitted.canvas[1] === covered.height;
  const picture = CutFrame(shot, covered);
  const whole = covered.width / kWidth;
  let sharp;
  let how;
  if (Number.isInteger(whole) && covered.height === kHeight * whole) {
    const differ = picture.Differences(NearestNeighbour(frame, whole)).count;
    sharp = differ === 0;
    how = `the ${whole}x nearest-neighbour enlargement, ${differ} pixels differ`;
  } else {
    const expected = SharpBilinear(frame, covered.width, covered.height);
    const { largest, mean } = Deviation(picture, expected);
    sharp = largest <= 32 && mean <= 0.3;
    how = `the sharp bilinear scale of the frame: largest difference ${largest}, mean ` +
          `${mean.toFixed(3)} a channel`;
  }
  Check(sized && sharp,
        `${label}: the fitted ${fitted.canvas.join(' x ')} canvas covers ${covered.width} x ` +
        `${covered.height} screen pixels (a viewport ${fitted.viewport.toFixed(2)} CSS pixels ` +
        `wide: ${fitted.scale.toFixed(4)} device pixels per CSS pixel, devicePixelRatio ` +
        `${fitted.dpr}) and shows ${how}`);

  await page.keyboard.press('z');
  await page.waitForFunction((width) => document.getElementById('screen').width === width,
                             kWidth, { timeout: 5000 }).catch(() => {});
  const exactShot = await Shot(page, options, `${shotName}_1to1.png`);
  const exact = await Placement(page, exactShot);
  const exactSized = exact.covered.width === kWidth && exact.covered.height === kHeight &&
                     exact.canvas[0] === kWidth && exact.canvas[1] === kHeight;
  const diff = exactSized
    ? CutFrame(exactShot, exact.covered).Differences(await CanvasFrame(page)) : null;
  Check(diff?.count === 0,
        `${label}: key Z shows 1:1, the ${exact.canvas.join(' x ')} canvas on ` +
        `${exact.covered.width} x ${exact.covered.height} screen pixels at ` +
        `${exact.covered.left}, ${exact.covered.top}, equal to the module's frame ` +
        `(${diff ? `${diff.count} pixels differ${diff.first}` : 'not compared'})`);
  await page.keyboard.press('z');
  await page.waitForFunction((width) => document.getElementById('screen').width === width,
                             fitted.canvas[0], { timeout: 5000 }).catch(() => {});
}

// The first frame, the picture fitted and at 1:1, START by a click and STOP by the key S, each
// said in the live region.
async function Basics(page, url, desktop, options, engine) {
  await page.goto(url);
  const state = await WaitForStart(page);
  if (state !== 'ready') {
    Check(false, `${engine.name}: the page started the simulator (state ${state})`);
    return false;
  }
  const shown = await page.evaluate(() => ({
    visible: document.getElementById('screen').classList.contains('shown'),
    placeholderGone: document.getElementById('message').hidden,
    at: Number(document.getElementById('screen').dataset.firstFrameAt),
  }));
  const first = await CanvasFrame(page);
  const firstDiff = first.Differences(desktop.firstLook);
  Check(shown.visible && shown.placeholderGone && firstDiff.count === 0,
        `${engine.name}: the first frame shows (after ${shown.at} ms) and equals the desktop's ` +
        `headless frame (${firstDiff.count} pixels differ${firstDiff.first})`);

  await FittedAndExact(page, options, `${engine.name} at 100 %`,
                       `${options.engine}_fitted`);

  // The line of the live region that starts with `start`, or null when none comes in 5 s.
  const said = (start) => page.waitForFunction(
    (text) => [...document.getElementById('said').children]
      .map((line) => line.textContent).find((line) => line.startsWith(text)),
    start, { timeout: 5000 }).catch(() => null);

  const point = PagePoint(await PictureBox(page), kStartPoint.x, kStartPoint.y);
  await page.mouse.click(point.x, point.y);
  const startSaid = await said('START');
  const running = (await CanvasFrame(page)).Differences(desktop.running, kStartStop);
  Check(startSaid && running.count === 0,
        `${engine.name}: a click on START runs the window (STOP shown as on the desktop, ` +
        `${running.count} pixels differ${running.first}) and the live region says ` +
        `"${startSaid}"`);

  await page.keyboard.press('s');
  const stopSaid = await said('STOP');
  const stopped = (await CanvasFrame(page)).Differences(desktop.firstLook, kStartStop);
  Check(stopSaid && stopped.count === 0,
        `${engine.name}: the key S on the picture stops it (START as at the first look, ` +
        `${stopped.count} pixels differ${stopped.first}) and the live region says ` +
        `"${stopSaid}"`);
  return true;
}

// WebKit's page zoom: the fitted picture as sharp as at 100 % and 1:1 still one window pixel
// per screen pixel.
async function PageZoom(page, options) {
  for (const steps of kZoomSteps) {
    const before = await page.evaluate(() => innerWidth);
    page.zoom(steps);
    // The viewport shrinks, then the page fits the picture again on its resize.
    await page.waitForFunction((width) => innerWidth !== width, before, { timeout: 5000 })
      .catch(() => {});
    await page.waitForTimeout(300);
    const percent = Math.round(100 * 1.2 ** steps);
    await FittedAndExact(page, options, `WebKitGTK zoomed to ${percent} %`,
                         `webkit_zoom_${percent}`);
  }
}

async function Run(options) {
  const engine = kEngines[options.engine];
  const browser = CommandOrExit(engine.browser, options.browser);
  for (const command of engine.commands) CommandOrExit(command);
  const begun = Date.now();
  const work = mkdtempSync(join(tmpdir(), `monostabil-${options.engine}-`));
  const server = await serveFolder(options.site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const snapshot = (...args) => DesktopFrame(options.snapshot, work, ...args);
  const desktop = { firstLook: snapshot('first'), running: snapshot('running', 'run', '1000') };
  let page = null;
  try {
    page = await engine.launch(browser, kViewport);
    let opened = false;
    const sections = {
      basics: async () => { opened = await Basics(page, url, desktop, options, engine); },
    };
    if (options.engine === 'webkit') {
      sections.zoom = async () => {
        if (!opened) await page.goto(url).then(() => WaitForStart(page));
        await PageZoom(page, options);
      };
    }
    for (const name of options.only ? options.only.split(',') : Object.keys(sections)) {
      await sections[name]();
    }
    const errors = await page.errors();
    Check(errors.length === 0, `no errors in the page (${errors.join('; ')})`);
  } finally {
    await CloseAll(page ?? { close() {} }, server, work);
    console.log(`     ${engine.name}: ${((Date.now() - begun) / 1000).toFixed(1)} s`);
  }
}

// Ended by ctest's timeout or Ctrl+C, the browser and the X server end too.
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(1));
Finish(Run(Options()));
