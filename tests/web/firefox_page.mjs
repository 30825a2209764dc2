// A page in Debian's Firefox ESR, headless, driven over WebDriver BiDi (a WebSocket the browser
// opens itself with --remote-debugging-port): playwright-core drives only its own builds of
// Firefox, so the test speaks the protocol directly.
//
// The page object offers what the tests' helpers use (goto, evaluate, waitForFunction,
// waitForTimeout, mouse.click, keyboard.press), a screenshot of the viewport as PNG bytes, the
// errors the page reported, and close, which ends the browser and removes its profile.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import WebSocket from 'ws';

// A fresh profile that asks nothing at the first start and reaches for no network.
const kPreferences = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  // A Czech browser: the page shows its own language.
  'intl.accept_languages': 'cs',
};

// Waits for the line the browser writes once its BiDi socket listens, and answers its address.
function ListeningAddress(browser) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(
      () => reject(new Error(`Firefox opened no BiDi socket in 60 s:\n${seen}`)), 60000);
    browser.stderr.on('data', (chunk) => {
      seen += chunk.toString();
      const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(seen);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    browser.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`Firefox ended at start (code ${code}):\n${seen}`));
    });
  });
}

export async function LaunchFirefoxPage(firefoxPath, { width, height }) {
  // The browser's home, with the profile in it: what Firefox keeps beside the profile (its
  // cache, its config folder) goes there too, and all of it goes at the end.
  const home = mkdtempSync(join(tmpdir(), 'monostabil-firefox-'));
  const profile = join(home, 'profile');
  mkdirSync(profile);
  writeFileSync(join(profile, 'user.js'), Object.entries(kPreferences)
    .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
    .join(''));
  const browser = spawn(firefoxPath, ['--headless', '--no-remote', '--profile', profile,
                                      '--remote-debugging-port=0', 'about:blank'],
                        { env: { ...process.env, HOME: home, XDG_CACHE_HOME: join(home, 'cache'),
                                 XDG_CONFIG_HOME: join(home, 'config'),
                                 XDG_DATA_HOME: join(home, 'data') },
                          stdio: ['ignore', 'ignore', 'pipe'] });
  const ended = new Promise((resolve) => browser.once('exit', resolve));
  const endBrowser = async () => {
    if (browser.exitCode === null && browser.signalCode === null) {
      browser.kill();
      const late = setTimeout(() => browser.kill('SIGKILL'), 5000);
      await ended;
      clearTimeout(late);
    }
    rmSync(home, { recursive: true, force: true });
  };
  process.once('exit', () => browser.kill('SIGKILL'));

  let socket;
  try {
    socket = new WebSocket(`${await ListeningAddress(browser)}/session`);
    await new Promise((resolve, reject) => {
      socket.once('open', resolve);
      socket.once('error', reject);
    });
  } catch (error) {
    await endBrowser();
    throw error;
  }

  const waiting = new Map();
  const errors = [];
  let nextId = 0;
  socket.on('message', (data) => {
    const message = JSON.parse(data.toString());
    if (message.type === 'event') {
      if (message.method === 'log.entryAdded' && message.params.level === 'error') {
        errors.push(message.params.text);
      }
      return;
    }
    const answer = waiting.get(message.id);
    if (!answer) return;
    waiting.delete(message.id);
    if (message.type === 'error') answer.reject(new Error(`${answer.method}: ${message.message}`));
    else answer.resolve(message.result);
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++nextId;
    waiting.set(id, { method, resolve, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });

  await send('session.new', { capabilities: {} });
  await send('session.subscribe', { events: ['log.entryAdded'] });
  const { contexts } = await send('browsingContext.getTree', {});
  const context = contexts[0].context;
  await send('browsingContext.setViewport', { context, viewport: { width, height },
                                              devicePixelRatio: 1 });
  const perform = (actions) => send('input.performActions', { context, actions });

  const page = {
    errors() { return Promise.resolve(errors); },
    async goto(url) {
      await send('browsingContext.navigate', { context, url, wait: 'complete' });
    },
    // Runs `fn` in the page with `argument` (JSON) and answers its value, awaited.
    async evaluate(fn, argument) {
      const call = `(${fn})(${argument === undefined ? '' : JSON.stringify(argument)})`;
      const answer = await send('script.evaluate', {
        expression: `(async () => JSON.stringify(await ${call}))()`,
        target: { context }, awaitPromise: true });
      if (answer.type === 'exception') throw new Error(answer.exceptionDetails.text);
      return answer.result.type === 'string' ? JSON.parse(answer.result.value) : undefined;
    },
    waitForTimeout(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); },
    async waitForFunction(fn, argument, { timeout = 20000 } = {}) {
      const end = Date.now() + timeout;
      for (;;) {
        const value = await page.evaluate(fn, argument).catch(() => null);
        if (value) return value;
        if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
        await page.waitForTimeout(50);
      }
    },
    mouse: {
      click(x, y) {
        return perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                          actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                                    { type: 'pointerDown', button: 0 },
                                    { type: 'pointerUp', button: 0 }] }]);
      },
    },
    keyboard: {
      press(key) {
        return perform([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key },
                                                                 { type: 'keyUp', value: key }] }]);
      },
    },
    // The viewport as the browser shows it, in device pixels.
    async screenshot() {
      const { data } = await send('browsingContext.captureScreenshot', { context });
      return Buffer.from(data, 'base64');
    },
    async close() {
      await send('browser.close').catch(() => {});
      socket.close();
      await endBrowser();
    },
  };
  return page;
}
