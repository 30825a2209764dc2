// The page for screen readers, keyboards and phones, in Debian's chromium: axe-core finds no
// fault, the accessibility tree holds every control of the window with its Czech name, role,
// value and disabled state, the keyboard alone runs the circuit through the page's controls
// exactly as clicks on the window do, the spoken texts come at the ticks where the picture
// shows what they say, and on a phone and a tablet every control is large enough and apart.
//
// Time in the page is the test's: the browser's clock is faked and moved on 200 ms per tick,
// so every run sees the same ticks.
//
// In every language of the catalogue the page sets its lang, axe-core finds no fault, and the
// names and spoken texts are that language's.
//
//   node accessibility_test.mjs --site build-web --snapshot build/bin/form_snapshot
//                               --languages build-wasm/languages
//                               [--chromium PATH] [--only axe,tree,keyboard,said,sizes,
//                                                        description,measuring,languages]
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

import { serveFolder } from '../../web/serve.mjs';
import { CommandOrExit } from './command_path.mjs';
import {
  CanvasFrame, Check, CloseAll, DesktopFrame, Finish, kR3Up, kStartPoint, kT1Tint, kT2Tint,
  kTintYellow, kTriggerPoint, PagePoint, PictureBox, ReadFormSize, RunSections, WaitForStart,
} from './browser_support.mjs';

const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const kAxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];
const kTickMs = 200;
const kMinTarget = 44;
// The charge bar between the plates of C, full at 25 px (Image59).
const kChargeBar = { left: 444, top: 116, width: 7, height: 25 };
const kBarRed = [255, 0, 0];
const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true,
                 hasTouch: true };
const kTablet = { viewport: { width: 1024, height: 768 }, hasTouch: true };
const kDesktop = { viewport: { width: 1280, height: 800 } };
// A small phone at one device pixel per CSS pixel, where 1:1 is larger than the screen.
const kSmall = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, hasTouch: true };

function Options() {
  const options = {};
  const args = process.argv.slice(2);
  for (let i = 0; i + 1 < args.length; i += 2) options[args[i].replace(/^--/, '')] = args[i + 1];
  if (!options.site || !options.snapshot || !options.languages) {
    console.error('usage: node accessibility_test.mjs --site DIR --snapshot FORM_SNAPSHOT ' +
                  '--languages DIR [--chromium PATH] [--only SECTIONS]');
    process.exit(2);
  }
  options.chromium = CommandOrExit('chromium', options.chromium);
  ReadFormSize(options.snapshot);
  return options;
}

// A fresh context in a Czech browser (the page's own language, unless the options ask for
// another) whose clock stands still once the simulator has started; `Ticks` moves it on by
// whole ticks.
async function OpenStill(browser, url, contextOptions, errors) {
  const context = await browser.newContext({ locale: 'cs-CZ', ...contextOptions });
  const page = await context.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.clock.install({ time: 0 });
  await page.goto(url);
  const state = await WaitForStart(page);
  if (state !== 'ready') throw new Error(`the page did not start (${state}): ${errors.join('; ')}`);
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
  return page;
}

async function Ticks(page, ticks) {
  await page.clock.runFor(ticks * kTickMs);
}

// The controls by their ids, with what they show.
async function ControlStates(page) {
  return page.evaluate(() => {
    const read = (id) => {
      const e = document.getElementById(id);
      return { name: e.textContent.trim(), value: e.getAttribute('aria-valuetext'),
               disabled: e.disabled === true || e.getAttribute('aria-disabled') === 'true' };
    };
    return Object.fromEntries(['start-stop', 'trigger', 'r3', 'c', 'pause', 'step', 'pulse-length']
      .map((id) => [id, read(id)]));
  });
}

// The texts the live region received since the last call.
async function NewTexts(page) {
  return page.evaluate(() => {
    const said = document.getElementById('said');
    const texts = [...said.children].filter((p) => !p.dataset.read).map((p) => {
      p.dataset.read = '1';
      return p.textContent;
    });
    return texts;
  });
}

// ---- axe-core ----

// axe-core waits on timers of its own, so the page's clock runs while it looks (a running
// circuit goes on ticking) and stands still again afterwards.
async function Axe(page, label) {
  await page.addScriptTag({ path: kAxe });
  await page.clock.resume();
  const violations = await page.evaluate(async (tags) => {
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags },
                                                    resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(', ')})`);
  }, kAxeTags);
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
  Check(violations.length === 0, `axe: no violations ${label} (${violations.join('; ')})`);
}

async function AxeSection(browser, url, errors) {
  const page = await OpenStill(browser, url, kDesktop, errors);
  await Axe(page, 'stopped');
  await page.click('#start-stop');
  await Ticks(page, 8);
  await Axe(page, 'running');
  await page.click('#pause');
  await page.click('#captions');
  await Axe(page, 'paused, with the caption shown');
  await page.click('#describe');
  await Axe(page, 'with the description open');
  await page.click('#keys-help');
  await Axe(page, 'with the list of keys open');
  await page.context().close();

  const phone = await OpenStill(browser, url, kPhone, errors);
  await Axe(phone, 'at 412 x 915, stopped');
  await phone.tap('#start-stop');
  await Ticks(phone, 8);
  await phone.tap('#trigger');
  await Ticks(phone, 3);
  await Axe(phone, 'at 412 x 915, in a pulse');
  await phone.context().close();
}

// ---- The accessibility tree ----

async function Tree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '', value: n.value?.value,
    disabled: property(n, 'disabled') === true,
  }));
}

// Every control of the window as a screen reader finds it, in each state of a run. (This
// chromium's tree gives a spin button's number as its value and its aria-valuetext as an empty
// "valuetext" whatever the page says, so the spoken value, "300 kiloohmů, …", is read from the
// element.)
async function TreeSection(browser, url, errors) {
  const page = await OpenStill(browser, url, kDesktop, errors);
  const expect = async (label, wanted) => {
    const tree = await Tree(page);
    const texts = await page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll('[role="spinbutton"]')]
        .map((e) => [e.querySelector('.name').textContent, e.getAttribute('aria-valuetext')])));
    const missing = wanted.filter((w) => !tree.some((n) => n.role === w.role && n.name === w.name &&
      (w.value === undefined || n.value === w.value) &&
      (w.text === undefined || texts[w.name] === w.text) &&
      (w.disabled === undefined || n.disabled === w.disabled)));
    Check(missing.length === 0, `accessibility tree ${label}: every control with its name, ` +
          `value and state (missing: ${missing.map((m) => JSON.stringify(m)).join(', ')})`);
  };
  const always = [
    { role: 'main', name: '' }, { role: 'heading', name: 'Monostabilní obvod' },
    { role: 'region', name: 'Ovládání obvodu' },
    { role: 'button', name: 'R3 větší' }, { role: 'button', name: 'C menší' },
    { role: 'button', name: 'Popis' }, { role: 'button', name: 'Popisky' },
    { role: 'button', name: 'Klávesy' }, { role: 'button', name: 'Zopakovat hlášení' },
    { role: 'status', name: '' },
  ];
  const image = (await Tree(page)).find((n) => n.role === 'application' && n.name !== '');
  Check(image?.name.startsWith('Monostabilní obvod') && image.name.includes('vedle obrázku') &&
        image.name.includes('S start a stop') && image.name.includes('v režimu aplikace'),
        'the picture is an application whose name says its keys, that a screen reader passes ' +
        `them on there, and where the controls are ("${image?.name}")`);
  await expect('stopped', [...always,
    { role: 'button', name: 'START', disabled: false },
    { role: 'button', name: 'impuls', disabled: true },
    { role: 'spinbutton', name: 'R3', value: 300, text: '300 kiloohmů, tau krát ln 2 je 10,4 sekundy', disabled: false },
    { role: 'spinbutton', name: 'C', value: 50, text: '50 mikrofaradů, tau krát ln 2 je 10,4 sekundy', disabled: false },
    { role: 'button', name: 'Pozastavit', disabled: true },
    { role: 'button', name: 'Krok', disabled: true }]);
  await page.click('#start-stop');
  await Ticks(page, 8);
  await expect('running and settled', [...always,
    { role: 'button', name: 'STOP', disabled: false },
    { role: 'button', name: 'impuls', disabled: false },
    { role: 'spinbutton', name: 'R3', value: 300, text: '300 kiloohmů, tau krát ln 2 je 10,4 sekundy', disabled: false },
    { role: 'button', name: 'Pozastavit', disabled: false },
    { role: 'button', name: 'Krok', disabled: true }]);
  await page.click('#trigger');
  await Ticks(page, 2);
  await expect('in a pulse (the spinners hidden in the window)', [
    { role: 'spinbutton', name: 'R3', value: 300, text: '300 kiloohmů, tau krát ln 2 je 10,4 sekundy', disabled: true },
    { role: 'spinbutton', name: 'C', value: 50, text: '50 mikrofaradů, tau krát ln 2 je 10,4 sekundy', disabled: true },
    { role: 'button', name: 'R3 větší', disabled: true }]);
  await page.click('#pause');
  await expect('paused', [
    { role: 'button', name: 'STOP', disabled: false },
    { role: 'button', name: 'Pozastaveno – pokračovat', disabled: false },
    { role: 'button', name: 'Krok', disabled: false }]);
  const pulse = await page.evaluate(() => {
    const output = document.getElementById('pulse');
    return { spoken: document.getElementById('pulse-spoken').textContent,
             focusable: output.tabIndex === 0, live: output.getAttribute('aria-live') };
  });
  Check(pulse.spoken === 'Délka impulsu: odhad tau krát ln 2 je 10,4 sekundy, v simulaci ' +
        '12,8 sekundy' && pulse.focusable && pulse.live === 'off',
        'the pulse length is a focusable output read in words, the estimate named and the ' +
        `simulated length beside it, and not a live region ("${pulse.spoken}")`);
  await page.context().close();
}

// ---- Keyboard alone, against the same run by clicks ----

// One page is driven by the keyboard through the page's controls, its twin by clicks on the
// window's own controls (and the toolbar's pause and step by the mouse). After every action
// both windows must show the same frame.
async function KeyboardSection(browser, url, desktop, errors) {
  const keys = await OpenStill(browser, url, kDesktop, errors);
  const clicks = await OpenStill(browser, url, kDesktop, errors);

  // The keyboard reaches a control by Tab and Shift+Tab from START/STOP, where it starts.
  await keys.focus('#start-stop');
  const focus = async (id) => {
    for (let i = 0; i < 20; ++i) {
      const { at, order } = await keys.evaluate((wanted) => {
        const all = [...document.querySelectorAll('button:not(:disabled), [tabindex="0"]')];
        return { at: document.activeElement.id,
                 order: all.indexOf(document.activeElement) < all.indexOf(
                   document.getElementById(wanted)) };
      }, id);
      if (at === id) return;
      await keys.keyboard.press(order ? 'Tab' : 'Shift+Tab');
    }
    throw new Error(`the keyboard did not reach #${id}`);
  };
  const click = async (x, y) => {
    const point = PagePoint(await PictureBox(clicks), x, y);
    await clicks.mouse.click(point.x, point.y);
  };
  const press = (id, key) => async () => {
    await focus(id);
    await keys.keyboard.press(key);
  };
  const steps = [
    { label: 'R3 up', key: press('r3', 'ArrowUp'),
      click: () => click(kR3Up.x, kR3Up.y), snapshot: desktop.r3Up, changes: true },
    { label: 'START', key: press('start-stop', 'Enter'),
      click: () => click(kStartPoint.x, kStartPoint.y), changes: true },
    { label: 'eight ticks', ticks: 8, changes: true },
    // The trigger shows first with the next tick.
    { label: '"impuls"', key: press('trigger', 'Space'),
      click: () => click(kTriggerPoint.x, kTriggerPoint.y), changes: false },
    { label: 'three ticks of the pulse', ticks: 3, changes: true },
    { label: 'pause', key: press('pause', 'Enter'),
      click: () => clicks.click('#pause'), changes: false },
    { label: 'a second of pause', ticks: 5, changes: false },
    { label: 'step', key: press('step', 'Enter'),
      click: () => clicks.click('#step'), changes: true },
    { label: 'STOP', key: press('start-stop', 'Space'),
      click: () => click(kStartPoint.x, kStartPoint.y), changes: true },
  ];
  let previous = await CanvasFrame(keys);
  for (const step of steps) {
    if (step.ticks) {
      await Ticks(keys, step.ticks);
      await Ticks(clicks, step.ticks);
    } else {
      await step.key();
      await step.click();
    }
    const byKeys = await CanvasFrame(keys);
    const byClicks = await CanvasFrame(clicks);
    const diff = byKeys.Differences(byClicks);
    const moved = byKeys.Differences(previous).count;
    Check(diff.count === 0 && (moved > 0) === step.changes,
          `keyboard alone: ${step.label} shows what the clicks show (${diff.count} pixels ` +
          `differ${diff.first}; ${moved} pixels changed)`);
    if (step.snapshot) {
      const own = byKeys.Differences(step.snapshot);
      Check(own.count === 0, `keyboard alone: ${step.label} equals the desktop's headless frame ` +
                             `(${own.count} pixels differ${own.first})`);
    }
    previous = byKeys;
  }
  // The tab order from the picture, which has the keyboard when the page opens: the circuit's
  // controls, then the toolbar; what does nothing now (the trigger, pause and step while
  // stopped) is passed over. Each shows that it has the focus.
  const order = [];
  const unmarked = [];
  await keys.focus('#screen');
  const wanted = ['start-stop', 'r3', 'c', 'pulse', 'exact-size', 'full-screen', 'measure', 'describe',
                  'captions', 'repeat', 'keys-help'];
  for (let i = 0; i < wanted.length; ++i) {
    await keys.keyboard.press('Tab');
    const { id, marked } = await keys.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { id: document.activeElement.id || document.activeElement.tagName,
               marked: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    order.push(id);
    if (!marked) unmarked.push(id);
  }
  Check(order.join() === wanted.join() && unmarked.length === 0,
        `Tab goes from the picture through the controls in order, each showing its focus ` +
        `(${order.join(', ')}; no outline: ${unmarked.join(', ')})`);

  const tinted = previous.Count(kT2Tint, kTintYellow);
  Check(tinted === 0 && (await ControlStates(keys))['start-stop'].name === 'START',
        'STOP by the keyboard: START is offered again and T2 is no longer tinted');
  await keys.context().close();
  await clicks.context().close();
}

// ---- What is said, tick by tick ----

async function SaidSection(browser, url, errors) {
  const page = await OpenStill(browser, url, kDesktop, errors);
  await page.click('#captions');
  const look = async () => {
    const frame = await CanvasFrame(page);
    return { t1: frame.Count(kT1Tint, kTintYellow) > 0, t2: frame.Count(kT2Tint, kTintYellow) > 0,
             full: frame.Count(kChargeBar, kBarRed) === kChargeBar.width * kChargeBar.height };
  };
  await page.click('#start-stop');
  const start = await NewTexts(page);
  Check(start.length === 1 && start[0].startsWith('START'), `START is said at once ("${start}")`);
  // Power-up, the trigger, the pulse and its end, tick by tick: [tick, text] of everything said.
  const log = [];
  const silentTicks = [];
  let tick = 0;
  const runTicks = async (count, check) => {
    for (let i = 0; i < count; ++i) {
      const before = await look();
      await Ticks(page, 1);
      tick += 1;
      const now = await look();
      const texts = await NewTexts(page);
      if (texts.length === 0) silentTicks.push(tick);
      for (const text of texts) {
        log.push(`${tick}: ${text}`);
        check(text, before, now);
      }
    }
  };
  const mismatches = [];
  const agree = (text, before, now) => {
    if (text.startsWith('C je nabitý') && !now.full) {
      mismatches.push(`${tick} charged, bar not full`);
    }
    if (text.startsWith('Překlopeno') && !(now.t2 && !before.t2 && !now.t1)) {
      mismatches.push(`${tick} flip without T2's tint`);
    }
    if (text.startsWith('Konec impulsu') && !(now.t1 && !before.t1)) {
      mismatches.push(`${tick} end without T1's tint`);
    }
  };
  await runTicks(8, agree);
  await page.click('#trigger');
  const taken = await NewTexts(page);
  Check(taken.join() === 'Impuls přijat.', `the trigger is answered at once ("${taken}")`);
  await runTicks(75, agree);
  const said = log.map((line) => line.replace(/:.*?(Překlopeno|Konec|C je nabitý).*/, ': $1'));
  Check(said.join(' | ') === '5: C je nabitý | 9: Překlopeno | 73: Konec | 78: C je nabitý',
        `power-up, the flip, its end and C charged are said in the ticks that show them, ` +
        `nothing else (${said.join(' | ')})`);
  Check(mismatches.length === 0 && silentTicks.length === 83 - 4,
        `each text comes with the picture's change (${mismatches.join('; ')})`);
  // The caption shows the last text under the picture; screen readers, which heard it in the
  // live region, do not see it.
  const caption = await page.evaluate(() => {
    const shown = document.getElementById('caption');
    const box = shown.getBoundingClientRect();
    const picture = document.getElementById('screen').getBoundingClientRect();
    return { text: shown.textContent, hidden: shown.getAttribute('aria-hidden'),
             shown: box.height > 0 && box.top >= picture.bottom && box.bottom <= innerHeight };
  });
  Check(caption.shown && caption.hidden === 'true' && caption.text.startsWith('C je nabitý'),
        `"Popisky" shows the last text under the picture ("${caption.text}")`);
  // Switching the caption off says nothing again; R (or "Zopakovat hlášení") does, once.
  await page.click('#captions');
  const afterCaptions = await NewTexts(page);
  await page.focus('#screen');
  await page.keyboard.press('r');
  const repeated = await NewTexts(page);
  await page.click('#repeat');
  const repeatedByButton = await NewTexts(page);
  // (A text said again ends in a no-break space, so a screen reader does not drop it as the
  // same message once more.)
  Check(afterCaptions.length === 0 &&
        repeated.map((text) => text.trim()).join() === 'C je nabitý, lze spustit impuls.' &&
        repeatedByButton.map((text) => text.trim()).join() === repeated.join().trim() &&
        repeated.join() !== repeatedByButton.join(),
        `the caption off says nothing (${afterCaptions.join(' | ')}); R and the repeat button ` +
        `say the latest text again (${repeated.join(' | ')}; ${repeatedByButton.join(' | ')})`);
  // A spin button's new value is spoken by the spin button, not again by the live region; at a
  // limit the live region says the value and that it is the highest.
  await page.focus('#r3');
  await page.keyboard.press('ArrowUp');
  const byButton = await NewTexts(page);
  const valueText = await page.evaluate(() =>
    document.getElementById('r3').getAttribute('aria-valuetext'));
  await page.keyboard.press('ArrowUp');
  await NewTexts(page);
  await page.keyboard.press('ArrowUp');
  const atLimit = await NewTexts(page);
  Check(byButton.length === 0 && valueText === '400 kiloohmů, tau krát ln 2 je 13,9 sekundy' &&
        atLimit.join() === 'R3 500 kiloohmů, nejvyšší hodnota.',
        `one utterance per press on R3 ("${valueText}"; live region: ${byButton.join(' | ')}), ` +
        `the value at the limit (${atLimit.join(' | ')})`);
  await page.context().close();
}

// ---- Measuring by the keyboard alone, and by touch ----

// The oscillograms, where the measuring cursors stand: point p is drawn at column 16 + 2 (p + 1).
const kOscillograms = { left: 16, top: 295, width: 562, height: 275 };
const kCursorGreen = [0, 150, 0];
const PointX = (point) => 16 + 2 * (point + 1);

async function MeasuringSection(browser, url, errors) {
  const page = await OpenStill(browser, url, kTablet, errors);
  await page.click('#start-stop');
  await Ticks(page, 8);
  await page.click('#trigger');
  await Ticks(page, 75);
  await NewTexts(page);
  const read = () => page.evaluate(() => {
    const slider = (name) => document.getElementById(`cursor-${name}`);
    return {
      shown: !document.getElementById('measuring').hidden,
      pressed: document.getElementById('measure').getAttribute('aria-pressed'),
      focused: document.activeElement?.id,
      a: Number(slider('a').value), b: Number(slider('b').value),
      aSpoken: slider('a').getAttribute('aria-valuetext'),
      aTime: document.getElementById('cursor-a-time').textContent,
      delta: document.getElementById('delta-text').textContent,
      deltaSpoken: document.getElementById('delta-spoken').textContent,
    };
  });
  const green = async () => (await CanvasFrame(page)).Count(kOscillograms, kCursorGreen);
  const deltaOf = (state) => `Δt = ${(Math.abs(state.b - state.a) * 0.2).toFixed(1).replace('.', ',')} s`;

  // "Měření" pressed from the keyboard shows the cursors in the picture and the sliders beside
  // it, and says what they read.
  const greenBefore = await green();
  await page.focus('#measure');
  await page.keyboard.press('Space');
  const on = await read();
  const onSaid = await NewTexts(page);
  Check(greenBefore === 0 && (await green()) > 0 && on.shown && on.pressed === 'true' &&
        onSaid.join().startsWith('Měření: kurzor A') && on.delta === deltaOf(on),
        `"Měření" shows the cursors and the sliders and says so (${onSaid.join(' | ')}; ` +
        `${on.delta})`);

  // Tab reaches cursor A's slider after the pulse length; an arrow moves it one point, spoken
  // by the slider itself in words with the time between the cursors, and the readout follows.
  await page.focus('#pulse');
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowRight');
  const right = await read();
  const rightSaid = await NewTexts(page);
  Check(right.focused === 'cursor-a' && right.a === on.a + 1 && rightSaid.length === 0 &&
        /sekund.* před nejnovějším bodem, delta t je .*sekund/.test(right.aSpoken) &&
        !/[0-9] s\b/.test(right.aSpoken) && right.delta === deltaOf(right) &&
        right.deltaSpoken.includes('delta t je') && right.aTime.endsWith(' s'),
        `an arrow on slider A moves A one point (${on.a} to ${right.a}), said by the slider ` +
        `("${right.aSpoken}"; live region: ${rightSaid.join(' | ')}); ${right.delta}`);

  // Home, then Page Up twice and Page Down: the oldest point, the first two edges of a trace
  // after it (where the run began, then the next), and back to the first.
  await page.keyboard.press('Home');
  const oldest = await read();
  await page.keyboard.press('PageUp');
  const first = await read();
  await page.keyboard.press('PageUp');
  const second = await read();
  await page.keyboard.press('PageDown');
  const back = await read();
  Check(oldest.a === 0 && first.a > 1 && second.a > first.a && back.a === first.a &&
        second.delta === deltaOf(second),
        `Home, Page Up, Page Up and Page Down take A to the oldest point, to the next edges and ` +
        `back (${oldest.a}, ${first.a}, ${second.a}, ${back.a})`);

  // A finger dragging B: B, nearer than A, follows the finger to the point under it.
  const cdp = await page.context().newCDPSession(page);
  const box = await PictureBox(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y]) => ({ id: 1, x, y, radiusX: 4, radiusY: 4 })) });
  const before = await read();
  const target = Math.min(279, before.b + 30);
  const from = PagePoint(box, PointX(before.b), 320);
  const to = PagePoint(box, PointX(target), 320);
  await touch('touchStart', [[from.x, from.y]]);
  for (let i = 1; i <= 4; ++i) {
    await touch('touchMove', [[from.x + (to.x - from.x) * i / 4, from.y]]);
  }
  await touch('touchEnd', []);
  const dragged = await read();
  Check(dragged.b === target && dragged.a === before.a && dragged.delta === deltaOf(dragged),
        `a finger dragging B takes it to the point under the finger (${before.b} to ` +
        `${dragged.b}, wanted ${target}); ${dragged.delta}`);

  // "Měření" again puts the cursors and the sliders away.
  await page.click('#measure');
  const off = await read();
  Check(!off.shown && off.pressed === 'false' && (await green()) === 0,
        '"Měření" again puts the cursors and the sliders away');
  await page.context().close();
}

// ---- Sizes and places on a phone and a tablet ----

async function SizesSection(browser, url, errors) {
  for (const [label, options] of [['412 x 915', kPhone], ['1024 x 768', kTablet],
                                  ['1920 x 1080', { viewport: { width: 1920, height: 1080 } }],
                                  ['360 x 640 at 1:1', kSmall],
                                  // A low window, as a page zoomed to 207 % in a 1280 x 800 one.
                                  ['617 x 386', { viewport: { width: 617, height: 386 } }]]) {
    const exact = label.endsWith('1:1');
    const page = await OpenStill(browser, url, options, errors);
    if (exact) await page.click('#exact-size');
    for (const captions of [false, true]) {
      if (captions) await page.tap('#captions').catch(() => page.click('#captions'));
      const layout = await page.evaluate(() => {
        const box = (e) => e.getBoundingClientRect().toJSON();
        const targets = [...document.querySelectorAll('button, [role="spinbutton"]')]
          .filter((e) => e.getClientRects().length > 0 && !e.closest('[hidden]'))
          .map((e) => ({ id: e.id || e.getAttribute('aria-label') || e.textContent.trim(),
                         toolbar: e.closest('#toolbar') !== null, ...box(e) }));
        return { targets, picture: box(document.getElementById('screen')),
                 caption: box(document.getElementById('caption')),
                 pulse: box(document.getElementById('pulse')),
                 width: innerWidth, height: innerHeight };
      });
      const small = layout.targets.filter((t) => t.width < kMinTarget - 0.01 ||
                                                 t.height < kMinTarget - 0.01);
      // At 1:1 on a small screen the picture and the controls under it scroll; the toolbar
      // stays on the screen beside them.
      const boxes = exact ? layout.targets.filter((t) => t.toolbar)
        : [...layout.targets, { id: 'picture', ...layout.picture },
           { id: 'pulse length', ...layout.pulse }];
      if (captions && !exact) boxes.push({ id: 'caption', ...layout.caption });
      const overlapping = [];
      for (let i = 0; i < boxes.length; ++i) {
        for (let j = i + 1; j < boxes.length; ++j) {
          const a = boxes[i];
          const b = boxes[j];
          if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
              b.top < a.bottom - 0.5) overlapping.push(`${a.id} and ${b.id}`);
        }
      }
      const outside = boxes.filter((b) => b.left < -0.5 || b.top < -0.5 ||
                                          b.right > layout.width + 0.5 ||
                                          b.bottom > layout.height + 0.5);
      const smallest = layout.targets.reduce((m, t) => Math.min(m, t.width, t.height), Infinity);
      Check(small.length === 0 && overlapping.length === 0 && outside.length === 0 &&
            layout.targets.length >= 17 && (!exact || boxes.length === 9),
            `${label}${captions ? ' with the caption' : ''}: ${layout.targets.length} controls, ` +
            `each at least ${kMinTarget} x ${kMinTarget} CSS px (smallest ` +
            `${smallest.toFixed(1)}), none ` +
            `overlapping another or the picture, all on the screen (picture ` +
            `${layout.picture.width.toFixed(0)} x ${layout.picture.height.toFixed(0)} at ` +
            `${layout.picture.left.toFixed(0)},${layout.picture.top.toFixed(0)}; too small: ` +
            `${small.map((t) => t.id).join(', ')}; overlapping: ${overlapping.join(', ')}; ` +
            `off the screen: ${outside.map((b) => b.id).join(', ')})`);
    }
    const narrow = label === '412 x 915' || exact;
    const placed = await page.evaluate(() => {
      const controls = document.getElementById('controls').getBoundingClientRect();
      const picture = document.getElementById('screen').getBoundingClientRect();
      return { below: controls.top >= picture.bottom, left: controls.right <= picture.left };
    });
    Check(narrow ? placed.below : placed.left,
          `${label}: the controls stand ${narrow ? 'below' : 'left of'} the picture`);
    await page.context().close();
  }
}

// ---- The description and the list of keys ----

async function DescriptionSection(browser, url, errors) {
  const page = await OpenStill(browser, url, kDesktop, errors);
  await page.click('#start-stop');
  await Ticks(page, 8);
  await page.focus('#screen');
  await page.keyboard.press('o');
  const shown = await page.evaluate(() => {
    const sheet = document.getElementById('description');
    return { open: !sheet.hidden, focused: document.activeElement === sheet,
             expanded: document.getElementById('describe').getAttribute('aria-expanded'),
             text: sheet.textContent.replace(/\s+/g, ' '),
             height: sheet.getBoundingClientRect().height };
  });
  Check(shown.open && shown.focused && shown.expanded === 'true' && shown.height > 100 &&
        ['schéma', 'voltmetr', 'sloupek', 'Ug', 'UC', 'Ube1', 'Uce1', 'Uce2', 'T1 vede, T2 nevede',
         'na nule, pravého na Ucc', '10,4 sekundy', 'Stav při otevření popisu']
          .every((part) => shown.text.includes(part)),
        `the key O shows the description of the running circuit and moves the focus to it ` +
        `("${shown.text.slice(-160)}")`);
  await page.keyboard.press('Escape');
  // The sheet goes a moment after the focus went back.
  await page.clock.runFor(200);
  const closed = await page.evaluate(() => ({
    hidden: document.getElementById('description').hidden,
    focus: document.activeElement.id }));
  Check(closed.hidden && closed.focus === 'screen',
        `Esc closes the description and gives the focus back to the picture (${closed.focus})`);
  // Opened from R3 by O, closed by Esc: the keyboard is back on R3. Left open through a pulse,
  // the description says what it showed when it was opened, and says so.
  await page.focus('#r3');
  await page.keyboard.press('o');
  const before = await page.evaluate(() => document.getElementById('description-text').textContent);
  await page.click('#trigger');
  await page.focus('#description');
  await Ticks(page, 20);
  const during = await page.evaluate(() => document.getElementById('description-text').textContent);
  await page.keyboard.press('Escape');
  await page.clock.runFor(200);
  const back = await page.evaluate(() => document.activeElement.id);
  const dialog = await page.evaluate(() =>
    document.getElementById('description').getAttribute('aria-describedby'));
  Check(back === 'r3' && during === before && before.startsWith('Stav při otevření popisu') &&
        dialog === null,
        `O and Esc on R3 give the focus back to R3 (${back}); the description read once (no ` +
        `aria-describedby: ${dialog}) keeps the time it was taken ("${during.slice(0, 60)}")`);
  await page.click('#keys-help');
  const listed = await page.evaluate(() => [...document.querySelectorAll('#keys kbd')]
    .map((key) => key.textContent));
  const missingKeys = ['Z', 'F', 'O', 'R', 'S', 'I', 'P', 'K', 'F1']
    .filter((k) => !listed.includes(k));
  const keysShown = await page.evaluate(() => !document.getElementById('keys').hidden);
  Check(missingKeys.length === 0 && keysShown,
        `one list names the page's keys and the window's (missing: ${missingKeys.join(', ')})`);
  await page.context().close();
}

// ---- Each language ----

// The catalogue's languages as build-web.sh wrote them for the page: each one's tag and the
// text of every message.
function Languages(dir) {
  return readdirSync(dir).filter((name) => /^[a-z]+\.json$/.test(name))
    .map((name) => JSON.parse(readFileSync(join(dir, name), 'utf8')));
}

// A message's text before its first placeholder: "tau times ln 2 is " of "tau times ln 2 is
// {seconds}".
function Head(text) {
  return text.split('{')[0];
}

// The page in each language, asked for by ?lang=: lang set to it, no fault axe-core finds
// (stopped, running and with the list of keys), the accessibility tree's names, the window's
// caption and its spoken texts in the language, and the choice of language showing it. The
// browser's own language chooses the same way, and one the page lacks gives Czech.
async function LanguagesSection(browser, url, languages, errors) {
  Check(languages.length >= 3 && languages.some((l) => l.tag === 'cs'),
        `the catalogue's languages are there (${languages.map((l) => l.tag).join(', ')})`);
  for (const { tag, texts } of languages) {
    const page = await OpenStill(browser, `${url}?lang=${tag}`, kDesktop, errors);
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang, title: document.title,
      current: document.getElementById('language').value,
      r3: document.getElementById('r3').getAttribute('aria-valuetext'),
      keysTitle: document.getElementById('keys-title').textContent,
    }));
    Check(shown.lang === tag && shown.title === texts.WindowCaption &&
          shown.current === tag && shown.r3.includes(Head(texts.SpokenEstimate)) &&
          shown.keysTitle === texts.PageKeysTitle,
          `?lang=${tag}: lang ${shown.lang}, the caption "${shown.title}", the choice ` +
          `(${shown.current}), R3 said "${shown.r3}"`);
    await Axe(page, `in ${tag}, stopped`);
    const tree = await Tree(page);
    const names = [texts.WindowCaption, texts.PageControlsName, texts.StartCaption,
                   texts.PageTrigger, texts.PageR3Larger, texts.PageCSmaller, texts.PagePause,
                   texts.PageStep, texts.PageDescribe, texts.PageCaptions, texts.PageKeysTitle,
                   texts.PageRepeat, texts.PageToolbarName, texts.PageLanguage];
    const missing = names.filter((name) => !tree.some((node) => node.name === name));
    const picture = tree.find((node) => node.role === 'application' && node.name !== '');
    Check(missing.length === 0 && picture?.name === texts.PagePictureName,
          `in ${tag} the accessibility tree names the controls and the picture in it ` +
          `(missing: ${missing.join(', ')}; the picture: "${picture?.name}")`);
    await NewTexts(page);
    await page.click('#start-stop');
    await Ticks(page, 8);
    const said = await NewTexts(page);
    Check(said.join(' ').includes(texts.SaidStart) && said.join(' ').includes(texts.SaidCharged),
          `in ${tag} the window says START and C charged in it (${JSON.stringify(said)})`);
    await Axe(page, `in ${tag}, running`);
    await page.click('#keys-help');
    await Axe(page, `in ${tag}, with the list of keys open`);
    await page.context().close();
  }
  for (const [locale, tag] of [['sk-SK', 'sk'], ['en-GB', 'en'], ['cs-CZ', 'cs'],
                               ['de-DE', 'cs']]) {
    const page = await OpenStill(browser, url, { ...kDesktop, locale }, errors);
    const lang = await page.evaluate(() => document.documentElement.lang);
    Check(lang === tag, `a browser in ${locale} gets the page in ${tag} (${lang})`);
    await page.context().close();
  }
}

async function Run(options) {
  const work = mkdtempSync(join(tmpdir(), 'monostabil-a11y-'));
  const server = await serveFolder(options.site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: options.chromium, headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'] });
  const errors = [];
  try {
    const desktop = {
      r3Up: DesktopFrame(options.snapshot, work, 'r3-up', 'clicks', `${kR3Up.x},${kR3Up.y}`),
    };
    const sections = {
      axe: () => AxeSection(browser, url, errors),
      tree: () => TreeSection(browser, url, errors),
      keyboard: () => KeyboardSection(browser, url, desktop, errors),
      said: () => SaidSection(browser, url, errors),
      sizes: () => SizesSection(browser, url, errors),
      description: () => DescriptionSection(browser, url, errors),
      measuring: () => MeasuringSection(browser, url, errors),
      languages: () => LanguagesSection(browser, url, Languages(options.languages), errors),
    };
    await RunSections(sections, options.only, errors);
  } finally {
    await CloseAll(browser, server, work);
  }
}

Finish(Run(Options()));
