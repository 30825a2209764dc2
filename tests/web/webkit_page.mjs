// A page in WebKitGTK's MiniBrowser, driven through WebKitWebDriver (WebDriver's JSON over
// HTTP), in an X server of its own (Xvfb), where the browser's own zoom keys are pressed as a
// person presses them: xdotool sends Ctrl and plus to the browser's window.
//
// The page object offers what the tests' helpers use (goto, evaluate, waitForFunction,
// waitForTimeout, mouse.click, keyboard.press), a screenshot of the viewport as PNG bytes, the
// errors the page reported, zoom(steps) and close, which ends the browser, the driver and the
// X server.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// GTK would start a session bus, the accessibility bus and the desktop portals for the browser;
// the page needs none of them, and nothing the test starts may outlive it. What the browser
// keeps in its home (caches, a downloads folder) goes into a folder of the test's.
function QuietDesktop(home) {
  return { DBUS_SESSION_BUS_ADDRESS: 'disabled:', NO_AT_BRIDGE: '1', GTK_USE_PORTAL: '0',
           GIO_USE_VFS: 'local', HOME: home, XDG_CACHE_HOME: join(home, 'cache'),
           XDG_CONFIG_HOME: join(home, 'config'), XDG_DATA_HOME: join(home, 'data') };
}

function FreePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Starts a process the test ends, answering it and a function that ends it.
function Start(command, args, options) {
  const child = spawn(command, args, options);
  const ended = new Promise((resolve) => child.once('exit', resolve));
  process.once('exit', () => child.kill('SIGKILL'));
  const end = async () => {
    if (child.exitCode !== null || child.signalCode !== null) return;
    child.kill();
    const late = setTimeout(() => child.kill('SIGKILL'), 5000);
    await ended;
    clearTimeout(late);
  };
  return { child, end };
}

// Xvfb on a display number it finds free itself; answers the display's name.
async function StartXvfb(width, height) {
  const xvfb = Start('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
                              '-nolisten', 'tcp', '-noreset'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error('Xvfb reported no display in 15 s')), 15000);
    xvfb.child.stdio[3].on('data', (chunk) => {
      seen += chunk.toString();
      if (seen.includes('\n')) {
        clearTimeout(timer);
        resolve(`:${seen.trim()}`);
      }
    });
    xvfb.child.once('exit', (code) => reject(new Error(`Xvfb ended at start (code ${code})`)));
  });
  return { display, end: xvfb.end };
}

export async function LaunchWebKitPage(driverPath, { width, height }) {
  const xvfb = await StartXvfb(1920, 1200);
  const home = mkdtempSync(join(tmpdir(), 'monostabil-webkit-'));
  // A Czech browser (WebKitGTK takes its languages from the environment): the page shows its
  // own language.
  const env = { ...process.env, ...QuietDesktop(home), DISPLAY: xvfb.display, LANGUAGE: 'cs' };
  const port = await FreePort();
  const driver = Start(driverPath, [`--port=${port}`], { env, stdio: 'ignore' });
  const endAll = async () => {
    await driver.end();
    await xvfb.end();
    rmSync(home, { recursive: true, force: true });
  };

  const base = `http://127.0.0.1:${port}`;
  const request = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) {
      throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    }
    return answer.value;
  };

  let session;
  try {
    for (let attempt = 0; !session; ++attempt) {
      try {
        ({ sessionId: session } = await request('POST', '/session', { capabilities: {
          alwaysMatch: { 'webkitgtk:browserOptions': { args: ['--automation'] } } } }));
      } catch (error) {
        // The driver is still starting.
        if (attempt >= 100 || error.cause?.code !== 'ECONNREFUSED') throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  } catch (error) {
    await endAll();
    throw error;
  }
  const call = (method, path, body) => request(method, `/session/${session}${path}`, body);

  const page = {
    // WebDriver has no way to the page's console: once the page has loaded, its errors and
    // console errors are gathered in the page itself. (One while loading fails the start.)
    async goto(url) {
      await call('POST', '/url', { url });
      await page.evaluate(() => {
        const errors = [];
        window.addEventListener('error', (event) => errors.push(String(event.message)));
        window.addEventListener('unhandledrejection', (event) => errors.push(String(event.reason)));
        const consoleError = console.error;
        console.error = (...parts) => {
          errors.push(parts.join(' '));
          consoleError(...parts);
        };
        window.testErrors = errors;
      });
    },
    errors() { return page.evaluate(() => window.testErrors ?? []); },
    // Runs `fn` in the page with `argument` (JSON) and answers its value, awaited.
    async evaluate(fn, argument) {
      const run = `(${fn})(${argument === undefined ? '' : JSON.stringify(argument)})`;
      const answer = await call('POST', '/execute/async', {
        script: `const done = arguments[arguments.length - 1];
                 Promise.resolve().then(() => ${run}).then(
                   (value) => done({ value: JSON.stringify(value) }),
                   (error) => done({ error: String(error) }));`,
        args: [] });
      if (answer.error) throw new Error(answer.error);
      return answer.value === undefined ? undefined : JSON.parse(answer.value);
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
      async click(x, y) {
        await call('POST', '/actions', { actions: [{
          type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                    { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
        await call('DELETE', '/actions');
      },
    },
    keyboard: {
      async press(key) {
        await call('POST', '/actions', { actions: [{
          type: 'key', id: 'keyboard',
          actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }] });
        await call('DELETE', '/actions');
      },
    },
    // The viewport as the browser shows it, in device pixels.
    async screenshot() {
      return Buffer.from(await call('GET', '/screenshot'), 'base64');
    },
    // The browser's page zoom, by its own keys: Ctrl+0 back to 100 %, then `steps` times
    // Ctrl+plus.
    zoom(steps) {
      const options = { env, stdio: ['ignore', 'pipe', 'ignore'] };
      const window = execFileSync('xdotool', ['search', '--onlyvisible', '--class', 'MiniBrowser'],
                                  options).toString().trim().split('\n')[0];
      execFileSync('xdotool', ['windowfocus', '--sync', window, 'key', '--clearmodifiers',
                               'ctrl+0', ...Array(steps).fill('ctrl+plus')], options);
    },
    async close() {
      await call('DELETE', '').catch(() => {});
      await endAll();
    },
  };
  // The window's outer size is set; the viewport is what is left under the browser's toolbar.
  await call('POST', '/window/rect', { x: 0, y: 0, width, height });
  const toolbar = await page.evaluate(() => outerHeight - innerHeight);
  await call('POST', '/window/rect', { x: 0, y: 0, width, height: height + toolbar });
  return page;
}
