// A chromium page driven over the DevTools protocol directly, through a pipe, for what the
// Playwright driver hides: it keeps every page it drives "visible" (focus emulation), so a
// page it opens never becomes hidden. Here a minimised window hides the page for real, and
// the browser's slowing of hidden pages is left on.
//
// The page object offers the few calls the test's helpers use (evaluate, waitForTimeout,
// waitForFunction, mouse.click) and setWindowState to minimise or restore its window.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function LaunchCdpPage(chromiumPath, flags, { width, height }) {
  const profile = mkdtempSync(join(tmpdir(), 'monostabil-cdp-'));
  const browser = spawn(chromiumPath, [...flags, `--user-data-dir=${profile}`,
                                       `--window-size=${width},${height}`,
                                       '--remote-debugging-pipe', 'about:blank'],
                        { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const toBrowser = browser.stdio[3];
  const fromBrowser = browser.stdio[4];
  const waiting = new Map();
  let nextId = 0;
  let pending = '';
  fromBrowser.on('data', (chunk) => {
    pending += chunk.toString();
    let end;
    while ((end = pending.indexOf('\0')) >= 0) {
      const message = JSON.parse(pending.slice(0, end));
      pending = pending.slice(end + 1);
      const answer = waiting.get(message.id);
      if (answer) {
        waiting.delete(message.id);
        answer(message);
      }
    }
  });
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    const id = ++nextId;
    waiting.set(id, (message) => (message.error
      ? reject(new Error(`${method}: ${message.error.message}`)) : resolve(message.result)));
    toBrowser.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });

  let target = null;
  for (let attempt = 0; attempt < 50 && !target; ++attempt) {
    const { targetInfos } = await send('Target.getTargets');
    target = targetInfos.find((info) => info.type === 'page');
    if (!target) await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const { sessionId } = await send('Target.attachToTarget', { targetId: target.targetId,
                                                              flatten: true });
  const call = (method, params = {}) => send(method, params, sessionId);
  const { windowId } = await send('Browser.getWindowForTarget', { targetId: target.targetId });

  const page = {
    async goto(url) { await call('Page.navigate', { url }); },
    async evaluate(fn, argument) {
      const { result, exceptionDetails } = await call('Runtime.evaluate', {
        expression: `(${fn})(${argument === undefined ? '' : JSON.stringify(argument)})`,
        awaitPromise: true, returnByValue: true });
      if (exceptionDetails) throw new Error(exceptionDetails.exception?.description);
      return result.value;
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
        for (const type of ['mousePressed', 'mouseReleased']) {
          await call('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
        }
      },
    },
    setWindowState(windowState) {
      return send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
    },
    async close() {
      await send('Browser.close').catch(() => {});
      await new Promise((resolve) => (browser.exitCode !== null ? resolve()
                                                                 : browser.once('exit', resolve)));
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return page;
}
