// The view and its scaler: where the picture lies on the page and how large, and the window's
// frame drawn there. The module draws the window, one canvas pixel per window pixel, into the
// hidden canvas #form; this part shows that frame enlarged on #screen and maps a pointer back
// to the window pixel under it.
//
//   place()   the picture as large as the stage allows, in whole device pixels, with the
//             toolbar and the circuit's controls beside or under it; at 1:1 on a small screen
//             it scrolls beside the toolbar's own strip
//   draw()    nearest-neighbour, or sharp bilinear at a fractional scale
//   at()      the window pixel under a pointer
'use strict';

// The view: { place, toggleExact, onFrame, at, thenPicture, screen, context, onMoved }.
// onMoved, which the input sets, is called when the picture moved or changed its scale.
function pageView() {
  // The window's size, which the style holds once (make-site.mjs fills it in from the window's
  // facts).
  const rootStyle = getComputedStyle(document.documentElement);
  const kWidth = Number(rootStyle.getPropertyValue('--form-width'));
  const kHeight = Number(rootStyle.getPropertyValue('--form-height'));
  // Room for the toolbar (44 px buttons and their margins) on each side of the picture, so
  // the picture stays centred on the stage.
  const kBar = 60;
  const kGap = 8;
  // Two lines of the caption and the gap above them.
  const kCaptionRoom = 2 * 24 + 8 + kGap;

  const [stage, picture, screen, form, message, toolbar, controls, caption] =
    ['stage', 'picture', 'screen', 'form', 'message', 'toolbar', 'controls', 'caption']
      .map((id) => document.getElementById(id));
  const context = screen.getContext('2d', { alpha: false });

  let exact = false;  // one window pixel per device pixel instead of fitted
  let enlarged = null;  // the frame enlarged nearest-neighbour, for the sharp bilinear scale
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
    // the touch (see the touch's start in the input).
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
    if (moved) view.onMoved();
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
    const buttons = toolbar.querySelectorAll('button:not([hidden]), select').length;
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

  // One window pixel per device pixel, or fitted again; the new choice.
  function toggleExact() {
    exact = !exact;
    place();
    return exact;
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

  // Clicked or tapped (not by the keyboard), a button gives the keyboard back to the window.
  const thenPicture = (action) => (event) => {
    action();
    if (event.detail > 0) screen.focus({ preventScroll: true });
  };

  // The window pixel under a pointer, at any scale: the picture's box spans the whole frame.
  function at(event) {
    const box = screen.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * kWidth / box.width),
            Math.floor((event.clientY - box.top) * kHeight / box.height)];
  }

  const view = { place, toggleExact, onFrame, at, thenPicture, screen, context, onMoved() {} };
  place();
  window.addEventListener('resize', place);
  // Dragged to a screen of another pixel density, or zoomed: fitted again.
  const watchDensity = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => { place(); watchDensity(); }, { once: true });
  };
  if (window.matchMedia) watchDensity();
  return view;
}
