// The page's start: the module unpacked and compiled while the page still arrives, the window
// opened, the other parts of the page put together around it, and what to do in place of the
// picture when the simulator cannot run. The parts, each a function of this folder, share
// what they need as the objects they return:
//
//   pageView()                         view.js: layout, drawing, the pointer's window pixel
//   pageControls(module, view)         controls.js: the toolbar and the window's controls
//   pageNarration(module, view)        narration.js: what the window says, the sheets
//   pageMeasuring(module, view)        measuring.js: the measuring cursors' sliders
//   pageInput(module, view, keys)      input.js: pointers and keys, the page's own keys
//
// The controls and the narration are made before the window opens, which tells its first state
// as it opens; the input once it is open, with the page's own keys the two others give.
'use strict';

// The module comes inside the page after startMonostabil() is called: deflated, as base64, in
// parts, each part followed by a call of takeModulePart(). So it is unpacked and compiled
// while the rest of the page is still arriving. The stream the parts go into; null before
// the start and once the page has been read to its end.
let moduleParts = null;

function takeModulePart() {
  const part = document.currentScript.previousElementSibling;
  if (!moduleParts) return;
  try {
    const text = atob(part.textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    moduleParts.enqueue(bytes);
  } catch (error) {
    moduleParts.error(error);
    moduleParts = null;
  }
}

function startMonostabil() {
  const message = document.getElementById('message');

  // What the page says when the simulator cannot run, with what to do about it.
  const kFailures = {
    browser: 'Tento prohlížeč simulátor nespustí, protože je na to příliš starý (neumí ' +
             'WebAssembly nebo rozbalit data). Aktualizujte prohlížeč (Firefox, Chrome, Edge ' +
             'nebo Safari) na současnou verzi.',
    start: 'Simulátor se nepodařilo spustit. Načtěte stránku znovu (F5); pokud se to ' +
           'opakuje, aktualizujte prohlížeč na současnou verzi.',
  };

  function fail(text) {
    if (screen.dataset.state === 'failed') return;
    message.textContent = text;
    message.classList.add('failed');
    message.hidden = false;
    screen.classList.remove('shown');
    screen.dataset.state = 'failed';
  }

  // The module as the page's parts bring it, unpacked. The page read to its end ends it: a
  // page cut short (or one without the module) then fails to unpack.
  function embeddedModule() {
    const packed = new ReadableStream({ start: (controller) => { moduleParts = controller; } });
    const end = () => {
      moduleParts?.close();
      moduleParts = null;
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', end);
    else end();
    return new Response(packed.pipeThrough(new DecompressionStream('deflate')),
                        { headers: { 'Content-Type': 'application/wasm' } });
  }

  function instantiate(response, imports, receive) {
    let compiled;
    try {
      compiled = typeof WebAssembly.instantiateStreaming === 'function'
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
    } catch {
      compiled = Promise.reject();
    }
    compiled.then((result) => receive(result.instance, result.module),
                  () => fail(kFailures.start));
    return {};
  }

  const view = pageView();
  const { screen } = view;
  if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function' ||
      typeof createMonostabil !== 'function' || !view.context) {
    fail(kFailures.browser);
    return;
  }
  // What shows the window's state once the module is there.
  let controls;
  let narration;
  let measuring;
  // The module's parts are taken from here on, whenever the loader asks for the module.
  const response = embeddedModule();
  createMonostabil({
    canvas: document.getElementById('form'),
    onFrame: view.onFrame,
    onCaption: (text) => { document.title = text; },
    onWindowState: (state) => {
      controls.show(state);
      measuring.show(state.measure);
      narration.tell(state.said);
    },
    instantiateWasm: (imports, receive) => instantiate(response, imports, receive),
    onAbort: () => fail(kFailures.start),
  }).then((module) => {
    controls = pageControls(module, view);
    narration = pageNarration(module, view);
    measuring = pageMeasuring(module, view);
    if (!module._monostabil_open()) {
      fail(kFailures.start);
      return;
    }
    pageInput(module, view, { ...controls.keys, ...narration.keys });
    for (const id of ['toolbar', 'controls']) document.getElementById(id).classList.add('ready');
    view.place();
    screen.focus({ preventScroll: true });
    // Milliseconds from the start of loading the page to a window that takes input.
    screen.dataset.readyAt = performance.now().toFixed(1);
    screen.dataset.state = 'ready';
    // Kept for opening with no network: the installable page (the one with a manifest), over
    // http(s), where service workers exist.
    if ('serviceWorker' in navigator && document.querySelector('link[rel="manifest"]') &&
        /^https?:$/.test(location.protocol)) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }, () => fail(kFailures.start));
}
