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

// The page's language: the one ?lang= names, else the first of the browser's languages the page
// has (its choice of language lists them), else Czech, the page's own.
function pageLanguage() {
  const have = [...document.getElementById('language').options].map((option) => option.value);
  for (const tag of [new URLSearchParams(location.search).get('lang'), ...navigator.languages]) {
    const language = String(tag).toLowerCase().split('-')[0];
    if (have.includes(language)) return language;
  }
  return 'cs';
}

// The texts of a language other than Czech: inside the single file, else fetched from beside
// the page (the service worker keeps them once fetched); null where they cannot be had.
function languageTexts(tag) {
  const inside = document.getElementById(`language-${tag}`);
  if (tag === 'cs') return Promise.resolve(null);
  if (inside) return Promise.resolve(JSON.parse(inside.textContent));
  return fetch(`lang-${tag}.json`).then((response) => response.json()).catch(() => null);
}

// Puts a language's texts where the Czech ones stand (data-t names them by number) and takes
// the script's texts from them (kTexts, numbered the same way); the page's lang follows, so a
// screen reader speaks in its voice.
function showLanguage(language) {
  for (const element of document.querySelectorAll('[data-t]')) {
    for (const slot of element.dataset.t.split(' ')) {
      const [at, attribute] = slot.split(':').reverse();
      if (attribute) element.setAttribute(attribute, language.page[at]);
      else element.innerHTML = language.page[at];
    }
  }
  kTexts = language.page;
  document.documentElement.lang = document.getElementById('language').value = language.tag;
}

function startMonostabil() {
  const message = document.getElementById('message');
  // Asked for at once, so a language other than Czech arrives with the module; the window opens
  // in it.
  const language = languageTexts(pageLanguage()).then((texts) => {
    if (texts) showLanguage(texts);
    return texts;
  });
  // Another language is the page opened again in it.
  const choice = document.getElementById('language');
  choice.addEventListener('change', () => { location.search = `?lang=${choice.value}`; });

  // What the page says when the simulator cannot run, with what to do about it.
  const kFailures = {
    browser: () => kTexts.PageBrowserTooOld,
    start: () => kTexts.PageCannotStart,
  };

  function fail(failure) {
    const text = failure();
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
  }).then((module) => language.then((texts) => {
    controls = pageControls(module, view);
    narration = pageNarration(module, view);
    measuring = pageMeasuring(module, view);
    if (!module.ccall('monostabil_open', 'number', ['string'], [texts ? texts.table : ''])) {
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
  }), () => fail(kFailures.start));
}
