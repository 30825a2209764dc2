// The page around the simulator. monostabil.wasm draws the window, one canvas pixel per window
// pixel, into the hidden canvas #form; this script shows that frame enlarged on #screen, hands
// the picture's pointer and key events to the window at window pixels, as the browser names
// them, and runs the toolbar beside the picture (fitted or exact size, full screen, pause).
//
//   Layout        place(): the picture as large as the stage allows, in whole device pixels;
//                 at 1:1 on a small screen it scrolls beside the toolbar's own strip
//   Drawing       draw(): nearest-neighbour, or sharp bilinear at a fractional scale
//   Input         one pointer at a time drives the window, a touch only where the window takes
//                 it; lost pointers, focus and visibility; the page's own keys Z and F; the
//                 window's keys; the pause button
//   Controls      the window's controls as HTML controls, what the window says (a live region
//                 and a caption), the description of the screen and the list of keys
//   Start-up      loading the module, the first frame, failures in place of the picture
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
  // The window's size, which the style holds once (make-site.mjs fills it in from the window's
  // layout).
  const rootStyle = getComputedStyle(document.documentElement);
  const kWidth = Number(rootStyle.getPropertyValue('--form-width'));
  const kHeight = Number(rootStyle.getPropertyValue('--form-height'));
  // Room for the toolbar (44 px buttons and their margins) on each side of the picture, so
  // the picture stays centred on the stage.
  const kBar = 60;
  const kGap = 8;

  const stage = document.getElementById('stage');
  const picture = document.getElementById('picture');
  const screen = document.getElementById('screen');
  const form = document.getElementById('form');
  const message = document.getElementById('message');
  const toolbar = document.getElementById('toolbar');
  const exactButton = document.getElementById('exact-size');
  const fullButton = document.getElementById('full-screen');
  const pauseButton = document.getElementById('pause');
  const pauseLabel = pauseButton.querySelector('.label');
  const pauseIcon = pauseButton.querySelector('path');
  const context = screen.getContext('2d', { alpha: false });

  // What the page says when the simulator cannot run, with what to do about it.
  const kFailures = {
    browser: 'Tento prohlížeč simulátor nespustí, protože je na to příliš starý (neumí ' +
             'WebAssembly nebo rozbalit data). Aktualizujte prohlížeč (Firefox, Chrome, Edge ' +
             'nebo Safari) na současnou verzi.',
    start: 'Simulátor se nepodařilo spustit. Načtěte stránku znovu (F5); pokud se to ' +
           'opakuje, aktualizujte prohlížeč na současnou verzi.',
  };

  let module = null;
  let exact = false;  // one window pixel per device pixel instead of fitted
  let enlarged = null;  // the frame enlarged nearest-neighbour, for the sharp bilinear scale
  let driver = null;  // the pointer that drives the window while it is down
  let shown = false;

  // ---- Layout ----

  // Where the picture lies on the stage and how large, in CSS pixels; null before place().
  let placed = null;

  // Device pixels per CSS pixel. Chromium and Firefox count the browser's page zoom into
  // devicePixelRatio; WebKit keeps it at the screen's density and shrinks the CSS viewport
  // instead (at 200 % a window 1280 pixels wide is 640 CSS pixels wide), so there the zoom is
  // the window's width over the viewport's. WebKit is told apart by what it lacks: the
  // device-pixel boxes of ResizeObserver, which both engines that count the zoom have. A
  // window's own side borders, a few per cent of its width, are no zoom (browsers' zoom steps
  // next to 100 % are 90 and 110 % or further).
  const kZoomInRatio = typeof ResizeObserverEntry === 'function' &&
                       'devicePixelContentBoxSize' in ResizeObserverEntry.prototype;
  function devicePixelsPerCss() {
    const ratio = window.devicePixelRatio || 1;
    const viewport = window.visualViewport;
    const cssWidth = viewport ? viewport.width * viewport.scale : window.innerWidth;
    if (kZoomInRatio || !window.outerWidth || !cssWidth) return ratio;
    const zoom = window.outerWidth / cssWidth;
    return Math.abs(zoom - 1) < 0.05 ? ratio : ratio * zoom;
  }

  function place() {
    const dpr = devicePixelsPerCss();
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const fit = (w, h) => Math.max(0, Math.min(w * dpr / kWidth, h * dpr / kHeight));
    // The toolbar and the circuit's controls go beside the picture, or under it where that
    // leaves the picture larger.
    const room = controlsRoom(width, height);
    const bar = Math.max(room.toolbarSide, room.side);
    const beside = fit(width - 2 * bar, height - room.caption) >= fit(width, height - room.below);
    const scale = exact ? 1 : fit(beside ? width - 2 * bar : width,
                                  height - (beside ? room.caption : room.below));
    const deviceWidth = Math.max(1, Math.floor(kWidth * scale + 1e-6));
    const deviceHeight = Math.max(1, Math.floor(kHeight * scale + 1e-6));
    // With room for the toolbar and the controls on either side the picture is centred on the
    // whole screen. Without (1:1 on a small screen) the toolbar keeps a strip of its own at the
    // screen's edge, and the stage beside it scrolls the picture, so the toolbar never lies over
    // the picture.
    const free = height - (beside ? room.caption : room.below);
    const within = (size, room) => size <= room + 1e-6;
    const centred = beside
      ? within(deviceWidth / dpr + 2 * bar, width) && within(deviceHeight / dpr, free)
      : within(deviceHeight / dpr, free) && within(deviceWidth / dpr, width);
    const stageWidth = centred || !beside ? width : Math.max(0, width - room.toolbarSide);
    // Under the picture, the toolbar's strip holds as many rows as its buttons wrap to.
    const strip = room.toolbarRows * (kBar - kGap) + kGap;
    const stageHeight = centred || beside ? height : Math.max(0, height - strip);
    Object.assign(stage.style, centred ? { width: '', height: '' }
                                       : { width: `${stageWidth}px`, height: `${stageHeight}px` });
    // Centred on a whole device pixel, as far as that leaves the room under it on the stage; a
    // picture larger than the stage starts at its corner and the stage scrolls.
    const under = (stageHeight - (beside ? room.caption : room.below)) * dpr - deviceHeight;
    const left = onDevicePixel(Math.floor((stageWidth * dpr - deviceWidth) / 2), dpr);
    const top = onDevicePixel(Math.min(Math.floor((stageHeight * dpr - deviceHeight) / 2),
                                       Math.max(0, Math.floor(under))), dpr);
    stage.classList.add('placed');
    const box = { left, top, width: deviceWidth / dpr, height: deviceHeight / dpr };
    Object.assign(picture.style, {
      left: `${box.left}px`, top: `${box.top}px`,
      width: `${box.width}px`, height: `${box.height}px`,
    });
    // A touch drag on a picture larger than its stage pans it, where the window does not take
    // the touch (see the touch's start below).
    const overflows = box.width > stageWidth || box.height > stageHeight;
    screen.style.touchAction = overflows ? 'pan-x pan-y' : '';
    toolbar.classList.toggle('row', !beside);
    toolbar.setAttribute('aria-orientation', beside ? 'vertical' : 'horizontal');
    // Beside the picture the column starts at the picture's top, or higher where it would run
    // past the screen's bottom, and wraps into a second column on a very low screen.
    const column = room.toolbarColumnHeight;
    Object.assign(toolbar.style, beside
      ? { left: `${centred ? box.left + box.width + kGap : stageWidth + kGap}px`,
          top: `${Math.max(0, Math.min(top, height - column - kGap))}px`,
          maxHeight: `${column}px` }
      : { left: `${Math.max(kGap, left)}px`,
          top: `${centred ? box.top + box.height + kGap : stageHeight + kGap}px`,
          maxHeight: '' });
    placeControls(beside, { left: box.left, top: box.top, right: box.left + box.width,
                            bottom: box.top + box.height }, width);
    resize(deviceWidth, deviceHeight);
    // A press held while the picture moves or changes its scale would go on under a pointer
    // that now lies over another part of the window.
    const moved = placed !== null && ['left', 'top', 'width', 'height']
      .some((side) => placed[side] !== box[side]);
    placed = box;
    if (moved) pictureMoved();
  }

  // The CSS offset of a device pixel near `device` (at most 4 away) where layout places the
  // picture exactly: a whole CSS pixel where one is near, else a multiple of 1/64 CSS pixel
  // (browsers that lay out in CSS pixels keep positions in 1/64 px and may snap layers to
  // whole ones). A picture between device pixels would be resampled.
  function onDevicePixel(device, dpr) {
    const steps = [0, -1, 1, -2, 2, -3, 3, -4, 4];
    for (const fraction of [1, 64]) {
      for (const step of steps) {
        const css = (device + step) / dpr;
        if (device + step >= 0 && Math.abs(css * fraction - Math.round(css * fraction)) < 1e-6) {
          return css;
        }
      }
    }
    return Math.max(0, device) / dpr;
  }

  // The canvas holds exactly the device pixels it covers, so no pixel is resampled again.
  function resize(deviceWidth, deviceHeight) {
    if (screen.width === deviceWidth && screen.height === deviceHeight) return;
    screen.width = deviceWidth;
    screen.height = deviceHeight;
    if (shown) draw([[0, 0, kWidth, kHeight]]);
  }

  // Where the browser snaps the picture to a size one device pixel off the computed one, the
  // canvas follows the size it really has. (A browser that emulates another density reports
  // boxes far off; those are passed over.)
  if (typeof ResizeObserver === 'function') {
    try {
      new ResizeObserver((entries) => {
        const box = entries[0].devicePixelContentBoxSize;
        if (!box || !box[0]) return;
        const width = box[0].inlineSize;
        const height = box[0].blockSize;
        if (Math.abs(width - screen.width) <= 1 && Math.abs(height - screen.height) <= 1) {
          resize(width, height);
        }
      }).observe(screen, { box: 'device-pixel-content-box' });
    } catch {
      // Without device-pixel boxes the computed size stands.
    }
  }

  // ---- Drawing ----

  // Shows the listed window rectangles ([x, y, width, height]) of the frame on the screen.
  // At a whole number of device pixels per window pixel every window pixel becomes an exact
  // square. Otherwise the frame is enlarged nearest-neighbour to the next whole number and
  // that is scaled down smoothly: strokes keep one weight and edges blur by at most a pixel.
  function draw(rects) {
    const scaleX = screen.width / kWidth;
    const scaleY = screen.height / kHeight;
    if (scaleX === scaleY && Number.isInteger(scaleX)) {
      enlarged = null;
      context.imageSmoothingEnabled = false;
      for (const [x, y, w, h] of rects) {
        context.drawImage(form, x, y, w, h, x * scaleX, y * scaleX, w * scaleX, h * scaleX);
      }
      return;
    }
    const whole = Math.ceil(Math.max(scaleX, scaleY));
    if (!enlarged || enlarged.width !== kWidth * whole) {
      enlarged = document.createElement('canvas');
      enlarged.width = kWidth * whole;
      enlarged.height = kHeight * whole;
      rects = [[0, 0, kWidth, kHeight]];
    }
    const big = enlarged.getContext('2d', { alpha: false });
    big.imageSmoothingEnabled = false;
    for (const [x, y, w, h] of rects) {
      big.drawImage(form, x, y, w, h, x * whole, y * whole, w * whole, h * whole);
    }
    // The whole enlargement is drawn through a clip around the changed rectangles (a device
    // pixel wider, where the smoothing reaches), so every pixel is what a full draw gives.
    context.save();
    context.beginPath();
    for (const [x, y, w, h] of rects) {
      const left = Math.max(0, Math.floor(x * scaleX) - 1);
      const top = Math.max(0, Math.floor(y * scaleY) - 1);
      const right = Math.min(screen.width, Math.ceil((x + w) * scaleX) + 1);
      const bottom = Math.min(screen.height, Math.ceil((y + h) * scaleY) + 1);
      context.rect(left, top, right - left, bottom - top);
    }
    context.clip();
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(enlarged, 0, 0, screen.width, screen.height);
    context.restore();
  }

  // Called by the module after each change of the frame.
  function onFrame(rects) {
    if (!shown) {
      shown = true;
      rects = [[0, 0, kWidth, kHeight]];
      screen.classList.add('shown');
      message.hidden = true;
      screen.dataset.firstFrameAt = performance.now().toFixed(1);
    }
    draw(rects);
  }

  // ---- Input ----

  // The window pixel under a pointer, at any scale: the picture's box spans the whole frame.
  function at(event) {
    const box = screen.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * kWidth / box.width),
            Math.floor((event.clientY - box.top) * kHeight / box.height)];
  }

  // The page's own keys; the window never sees them: Z and F for the view, O for the
  // description, R to hear the latest texts again.
  function pageKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    const key = event.key.toLowerCase();
    return ['z', 'f', 'o', 'r'].includes(key) ? key : null;
  }

  // Set between the press of a touch the window took and the touch's start, which then keeps
  // the browser from panning with it.
  let touchTaken = false;

  // The press the page was driving is over, without a click: `lose` tells the window why.
  function endPress(lose) {
    if (driver !== null) {
      const pointer = driver;
      driver = null;
      if (screen.hasPointerCapture(pointer)) screen.releasePointerCapture(pointer);
    }
    lose();
  }

  function pictureMoved() {
    if (driver !== null) endPress(module._monostabil_lose_pointer);
  }

  function wireWindowInput() {

    // The first pointer down that the window takes drives it until it is lifted. A touch is
    // taken only on a control and with a fingertip: a palm, or a hand resting on the diagram
    // or the traces, leaves the window to the finger that comes next. Further fingers that land
    // while one drives are passed over and never end its press.
    screen.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (driver !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
      screen.focus({ preventScroll: true });
      const [x, y] = at(event);
      const taken = module.ccall('monostabil_pointer_down', 'number',
                                 ['number', 'number', 'string', 'number', 'number'],
                                 [x, y, event.pointerType, Math.round(event.width || 0),
                                  Math.round(event.height || 0)]);
      if (!taken) return;
      driver = event.pointerId;
      touchTaken = event.pointerType === 'touch';
      // Captured, the release reaches the window even when it happens off the picture.
      screen.setPointerCapture(event.pointerId);
    });
    // The browser starts a touch's panning after its pointer's press; a touch the window took
    // does not pan.
    screen.addEventListener('touchstart', (event) => {
      if (touchTaken) event.preventDefault();
      touchTaken = false;
    }, { passive: false });
    screen.addEventListener('pointermove', (event) => {
      if (event.pointerId === driver || (driver === null && event.pointerType === 'mouse')) {
        module._monostabil_pointer_move(...at(event));
      }
    });
    screen.addEventListener('pointerup', (event) => {
      if (event.pointerId !== driver) return;
      driver = null;
      module._monostabil_pointer_up(...at(event));
    });
    // A press the browser takes back, or a capture lost on the way, ends without a click.
    for (const name of ['pointercancel', 'lostpointercapture']) {
      screen.addEventListener(name, (event) => {
        if (event.pointerId === driver) endPress(module._monostabil_lose_input);
      });
    }
    // A long touch is the spinner's held arrow, not the browser's menu.
    screen.addEventListener('contextmenu', (event) => event.preventDefault());
    // Scrolled under a held pointer, the picture moved as when it is placed anew.
    stage.addEventListener('scroll', pictureMoved, { passive: true });

    // The window learns each key by the browser's name for it, with its modifiers and whether
    // it is a repeat, and says whether it read the key in place of the browser (which then
    // neither scrolls nor opens its help for it).
    screen.addEventListener('keydown', (event) => {
      if (pageKey(event)) return;
      const read = module.ccall('monostabil_key_down', 'number',
                                ['string', 'number', 'number', 'number', 'number', 'number'],
                                [event.key, event.shiftKey, event.ctrlKey, event.altKey,
                                 event.metaKey, event.repeat]);
      if (read) event.preventDefault();
    });
    screen.addEventListener('keyup', (event) => {
      if (pageKey(event)) return;
      module.ccall('monostabil_key_up', null, ['string'], [event.key]);
    });

    // The keyboard's focus leaving the picture (to the toolbar, another window) ends every
    // press and takes the focus cue away until the next key.
    const loseFocus = () => endPress(module._monostabil_lose_focus);
    screen.addEventListener('blur', loseFocus);
    window.addEventListener('blur', loseFocus);
    // Out of sight the run waits; nothing ticks on unseen.
    const showVisibility = () => {
      if (document.hidden) loseFocus();
      module._monostabil_page_visible(document.hidden ? 0 : 1);
    };
    document.addEventListener('visibilitychange', showVisibility);
    if (document.hidden) showVisibility();
  }

  // The pause button pauses a running simulation and says when it is paused; while stopped
  // there is nothing to pause. The window's state tells each new state of the run.
  function showRunState(state) {
    screen.dataset.run = state;
    const paused = state === 'paused';
    pauseButton.disabled = state === 'stopped';
    pauseButton.setAttribute('aria-pressed', String(paused));
    pauseButton.title = paused ? 'Pozastaveno \u2013 pokra\u010dovat (klávesa P)'
                               : 'Pozastavit (klávesa P)';
    pauseLabel.textContent = paused ? 'Pozastaveno \u2013 pokra\u010dovat' : 'Pozastavit';
    pauseIcon.setAttribute('d', paused ? 'M6 3l12 8-12 8z' : 'M5 3h4v16H5zM13 3h4v16h-4z');
  }

  // ---- Toolbar ----

  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function toggleExact() {
    exact = !exact;
    exactButton.setAttribute('aria-pressed', String(exact));
    exactButton.title = exact ? 'Přizpůsobit oknu prohlížeče (klávesa Z)'
                              : 'Skutečná velikost 1:1 (klávesa Z)';
    place();
  }

  function toggleFullScreen() {
    const root = document.documentElement;
    const request = fullScreenElement()
      ? (document.exitFullscreen || document.webkitExitFullscreen).call(document)
      : (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
    if (request && request.catch) request.catch(() => {});
  }

  // Clicked or tapped (not by the keyboard), a button gives the keyboard back to the window.
  const thenPicture = (action) => (event) => {
    action();
    if (event.detail > 0) screen.focus({ preventScroll: true });
  };

  function wireToolbar() {
    exactButton.addEventListener('click', thenPicture(toggleExact));
    // The pause button does what the key P does, without the keyboard's focus cue.
    pauseButton.addEventListener('click', thenPicture(() => module._monostabil_pause()));
    if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
      fullButton.addEventListener('click', thenPicture(toggleFullScreen));
    } else {
      fullButton.hidden = true;
    }
    for (const name of ['fullscreenchange', 'webkitfullscreenchange']) {
      document.addEventListener(name, () => {
        const full = fullScreenElement() !== null;
        fullButton.setAttribute('aria-pressed', String(full));
        fullButton.title = full ? 'Ukončit celou obrazovku (klávesa F nebo Esc)'
                                : 'Celá obrazovka (klávesa F)';
        place();
      });
    }
    document.addEventListener('keydown', (event) => {
      const key = pageKey(event);
      if ((key !== 'z' && key !== 'f') || event.repeat) return;
      event.preventDefault();
      if (key === 'z') toggleExact();
      else if (!fullButton.hidden) toggleFullScreen();
    });
    toolbar.classList.add('ready');
  }

  // ---- The circuit's controls, what the window says, the description ----

  // The window's controls as HTML controls. Each calls the handler that a click on the
  // window's control calls; what they show (names, values, disabled) comes from the module
  // after every event (onWindowState), as do the texts the window says, which go to a polite
  // live region, shown as a caption under the picture while "Popisky" is on.
  const [controls, startStopButton, triggerButton, stepButton, pulseLength, pulseSpoken, said,
         caption, captionsButton, repeatButton] =
    ['controls', 'start-stop', 'trigger', 'step', 'pulse-length', 'pulse-spoken', 'said',
     'caption', 'captions', 'repeat'].map((id) => document.getElementById(id));
  const sheets = {
    describe: { button: document.getElementById('describe'),
                sheet: document.getElementById('description') },
    keys: { button: document.getElementById('keys-help'), sheet: document.getElementById('keys') },
  };
  // The last texts the window said, for the key R and the repeat button, and how many
  // paragraphs of them the live region keeps (a screen reader has read them by then).
  let lastSaid = [];
  const kSaidKept = 4;
  // Two lines of the caption and the gap above them.
  const kCaptionRoom = 2 * 24 + 8 + kGap;

  // The room the controls need: on each side of the picture (so it stays centred), or under
  // it together with the toolbar's row; and the caption's under the picture while shown.
  // Beside the picture the column keeps a gap to it and half a gap to the stage's edge, so
  // that on a 1024 x 768 screen the picture still fills the height.
  function controlsRoom(width, height) {
    controls.classList.remove('row');
    controls.style.width = '';
    const side = controls.offsetWidth + kGap + kGap / 2;
    controls.classList.add('row');
    controls.style.width = `${Math.max(0, width - 2 * kGap)}px`;
    const captionRoom = caption.hidden ? 0 : kCaptionRoom;
    // The toolbar's row wraps on a narrow screen: its buttons take kBar - kGap each.
    const buttons = toolbar.querySelectorAll('button:not([hidden])').length;
    const perRow = Math.max(1, Math.floor((width - kGap) / (kBar - kGap)));
    const toolbarRows = Math.ceil(buttons / perRow);
    const below = toolbarRows * (kBar - kGap) + controls.offsetHeight + 2 * kGap + captionRoom;
    // Beside the picture its column wraps the same way on a low screen.
    const perColumn = Math.max(1, Math.floor((height - kGap) / (kBar - kGap)));
    const toolbarColumns = Math.ceil(buttons / perColumn);
    return { side, below, caption: captionRoom, toolbarRows,
             toolbarSide: toolbarColumns * (kBar - kGap) + kGap,
             toolbarColumnHeight: Math.min(buttons, perColumn) * (kBar - kGap) - kGap };
  }

  // Beside the picture the controls stand left of it, mirroring the toolbar on its right;
  // under it they follow the toolbar's row. The caption lies under the picture, or under the
  // controls.
  function placeControls(beside, picture, width) {
    const toolbarBottom = toolbar.offsetTop + toolbar.offsetHeight;
    controls.classList.toggle('row', !beside);
    if (beside) {
      controls.style.width = '';
      Object.assign(controls.style, {
        left: `${Math.max(0, picture.left - kGap - controls.offsetWidth)}px`,
        top: `${picture.top}px` });
    } else {
      const left = Math.max(kGap, picture.left);
      Object.assign(controls.style, { left: `${left}px`, top: `${toolbarBottom + kGap}px`,
                                      width: `${Math.max(0, width - 2 * left)}px` });
    }
    const under = beside ? picture.bottom : controls.offsetTop + controls.offsetHeight;
    Object.assign(caption.style, { left: `${picture.left}px`, top: `${under + kGap}px`,
                                   width: `${picture.right - picture.left}px` });
  }

  // The window's state after a settle that changed it: the run, the controls, and what the
  // window says. A spin button's new value is spoken by the screen reader on the button itself,
  // so the same text is left out of the live region while that button has the focus.
  function showWindowState(state) {
    showRunState(state.run);
    startStopButton.textContent = state.startStop;
    triggerButton.disabled = state.run === 'stopped';
    stepButton.disabled = state.run !== 'paused';
    showSpinner('r3', state.r3, state.spinnersFree);
    showSpinner('c', state.c, state.spinnersFree);
    pulseLength.textContent = state.pulse.text;
    pulseSpoken.textContent = state.pulse.spoken;
    const focused = document.activeElement?.id;
    const texts = state.said.filter((text) => text.spokenBy === '' || text.spokenBy !== focused)
      .map((text) => text.text);
    if (state.said.length > 0) lastSaid = state.said.map((text) => text.text);
    say(texts);
  }

  // Each settle's texts go into the live region as one paragraph, so they are read in their
  // order; a screen reader reads only what is added, and the oldest paragraphs go, unread
  // again. A text said again gets a no-break space, since a screen reader drops a message equal
  // to the last. The caption shows the last text.
  function say(texts) {
    if (texts.length === 0) return;
    const line = document.createElement('p');
    line.textContent = texts.join(' ');
    if (line.textContent === said.lastElementChild?.textContent) line.textContent += '\u00a0';
    said.append(line);
    while (said.childElementCount > kSaidKept) said.firstElementChild.remove();
    caption.textContent = texts[texts.length - 1];
  }

  function repeatLastSaid() {
    say(lastSaid);
  }

  // A spinner does nothing while the window hides it (during a pulse), and an arrow nothing
  // at its limit.
  function showSpinner(name, spinner, free) {
    const box = document.getElementById(name);
    box.setAttribute('aria-valuenow', spinner.now);
    box.setAttribute('aria-valuemin', spinner.min);
    box.setAttribute('aria-valuemax', spinner.max);
    box.setAttribute('aria-valuetext', spinner.spoken);
    box.setAttribute('aria-disabled', String(!free));
    box.querySelector('.value').textContent = spinner.text;
    const [down, up] = box.parentElement.querySelectorAll('button');
    down.disabled = !free || spinner.now <= spinner.min;
    up.disabled = !free || spinner.now >= spinner.max;
  }

  // Where the keyboard was when a sheet opened: it goes back there when the sheet closes.
  let focusBeforeSheet = null;
  const kSheetHideDelayMs = 150;
  let hideTimer = 0;

  function hideSheets() {
    for (const other of Object.values(sheets)) {
      other.sheet.hidden = true;
      other.button.setAttribute('aria-expanded', 'false');
    }
  }

  // The description (taken at the moment it is opened, and saying so) or the list of keys over
  // the picture; closed, the keyboard goes back where it was, or else to the sheet's button.
  function toggleSheet(name) {
    // A sheet on its way out goes at once.
    if (hideTimer) {
      clearTimeout(hideTimer);
      hideTimer = 0;
      hideSheets();
    }
    const { button, sheet } = sheets[name];
    const open = sheet.hidden;
    const anyOpen = Object.values(sheets).some((other) => !other.sheet.hidden);
    if (!anyOpen) focusBeforeSheet = document.activeElement;
    if (!open) {
      // The keyboard goes back first and the sheet goes a moment later: a browser that reports
      // the sheet's removal first has a screen reader read from the page's start instead of
      // the control the focus went back to.
      const back = focusBeforeSheet && focusBeforeSheet.isConnected &&
                   focusBeforeSheet !== document.body ? focusBeforeSheet : button;
      focusBeforeSheet = null;
      back.focus({ preventScroll: true });
      button.setAttribute('aria-expanded', 'false');
      hideTimer = setTimeout(() => {
        hideTimer = 0;
        hideSheets();
      }, kSheetHideDelayMs);
      return;
    }
    hideSheets();
    if (name === 'describe') {
      document.getElementById('description-text').textContent =
        module.ccall('monostabil_describe', 'string');
    }
    sheet.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    sheet.focus({ preventScroll: true });
  }

  function wireControls() {
    startStopButton.addEventListener('click', () => module._monostabil_start_stop());
    triggerButton.addEventListener('click', () => module._monostabil_trigger());
    // Step and the captions give the keyboard back to the picture, as the pause button does.
    stepButton.addEventListener('click', thenPicture(() => module._monostabil_step()));
    captionsButton.addEventListener('click', thenPicture(() => {
      caption.hidden = !caption.hidden;
      captionsButton.setAttribute('aria-pressed', String(!caption.hidden));
      place();
    }));
    repeatButton.addEventListener('click', repeatLastSaid);
    const spinners = { r3: module._monostabil_spin_r3, c: module._monostabil_spin_c };
    for (const group of controls.querySelectorAll('.spinner')) {
      const spin = spinners[group.dataset.spin];
      const box = group.querySelector('[role="spinbutton"]');
      for (const button of group.querySelectorAll('button')) {
        button.addEventListener('click', () => spin(Number(button.dataset.up)));
      }
      // The arrows as on any spin button; Page Up and Down take the same step, which is large.
      box.addEventListener('keydown', (event) => {
        const up = { ArrowUp: 1, PageUp: 1, ArrowDown: 0, PageDown: 0 }[event.key];
        if (up === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
        // Pressed while the window hides the spinners, the window says why nothing changes.
        event.preventDefault();
        spin(up);
      });
    }
    for (const [name, { button, sheet }] of Object.entries(sheets)) {
      button.addEventListener('click', () => toggleSheet(name));
      sheet.querySelector('.close').addEventListener('click', () => toggleSheet(name));
      // Esc closes an open sheet wherever the focus is: a screen reader reading the sheet line
      // by line may have moved the focus to the page itself.
      document.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && !sheet.hidden && !event.defaultPrevented) {
          event.preventDefault();
          toggleSheet(name);
        }
      });
    }
    // The page's keys anywhere on the page: O opens and closes the description, R says the
    // latest texts again.
    document.addEventListener('keydown', (event) => {
      const key = pageKey(event);
      if ((key !== 'o' && key !== 'r') || event.repeat) return;
      event.preventDefault();
      if (key === 'o') toggleSheet('describe');
      else repeatLastSaid();
    });
    controls.classList.add('ready');
    place();
  }

  // ---- Start-up ----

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

  place();
  window.addEventListener('resize', place);
  // Dragged to a screen of another pixel density, or zoomed: fitted again.
  const watchDensity = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => { place(); watchDensity(); }, { once: true });
  };
  if (window.matchMedia) watchDensity();

  if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function' ||
      typeof createMonostabil !== 'function' || !context) {
    fail(kFailures.browser);
    return;
  }
  // The module's parts are taken from here on, whenever the loader asks for the module.
  const response = embeddedModule();
  createMonostabil({
    canvas: form,
    onFrame,
    onCaption: (text) => { document.title = text; },
    onWindowState: showWindowState,
    instantiateWasm: (imports, receive) => instantiate(response, imports, receive),
    onAbort: () => fail(kFailures.start),
  }).then((instance) => {
    module = instance;
    if (!module._monostabil_open()) {
      fail(kFailures.start);
      return;
    }
    wireWindowInput();
    wireToolbar();
    wireControls();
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
