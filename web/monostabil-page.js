// Starts the simulator in the page's canvas and hands the canvas's mouse and key events to it.
// Everything else (drawing, the timer, the window's behaviour) happens in monostabil.wasm.
'use strict';
(function () {
  const canvas = document.getElementById('form');
  const status = document.getElementById('status');
  // The key numbers the module expects; every other key counts as "other".
  const keyCodes = { ' ': 0, 'Enter': 1, 'Tab': 2, 'Escape': 3 };
  const otherKey = 4;

  function fail(message) {
    status.textContent = message;
    status.hidden = false;
    canvas.dataset.state = 'failed';
  }

  // Canvas pixels under the pointer, also when the page or the canvas is zoomed.
  function at(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
            Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  }

  function wire(module) {
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      // Captured, the release reaches the window even when it happens outside the canvas.
      canvas.setPointerCapture(event.pointerId);
      canvas.focus();
      event.preventDefault();
      module._monostabil_press_mouse(...at(event));
    });
    canvas.addEventListener('pointermove', (event) => {
      module._monostabil_move_mouse(...at(event));
    });
    canvas.addEventListener('pointerup', (event) => {
      if (event.button !== 0) return;
      module._monostabil_release_mouse(...at(event));
    });
    // A press the browser takes back (a touch turned into a gesture) ends off the window.
    canvas.addEventListener('pointercancel', () => {
      module._monostabil_release_mouse(-1, -1);
    });
    canvas.addEventListener('keydown', (event) => {
      const code = keyCodes[event.key] ?? otherKey;
      // Space and Enter press the button; the page must not scroll.
      if (code === 0 || code === 1) event.preventDefault();
      if (!event.repeat) module._monostabil_press_key(code);
    });
    canvas.addEventListener('keyup', (event) => {
      const code = keyCodes[event.key] ?? otherKey;
      if (code === 0 || code === 1) event.preventDefault();
      module._monostabil_release_key(code);
    });
  }

  if (typeof WebAssembly !== 'object' || typeof createMonostabil !== 'function') {
    fail('This browser cannot run the simulator: it needs WebAssembly.');
    return;
  }
  createMonostabil({ canvas: canvas }).then((module) => {
    if (!module._monostabil_open()) {
      fail('The simulator could not start (see the browser console).');
      return;
    }
    wire(module);
    canvas.focus();
    // Milliseconds from the start of loading the page to a window that takes input.
    canvas.dataset.readyAt = performance.now().toFixed(1);
    canvas.dataset.state = 'ready';
  }, (error) => {
    fail('The simulator could not be loaded: ' + error);
  });
})();
