// The picture's input, handed to the window at window pixels and as the browser names keys:
// one pointer at a time drives the window, a touch only where the window takes it; a pointer
// the browser takes back, the picture moved under a held press, the keyboard's focus or the
// page's visibility lost each end the press. The page's own keys (Z, F, O, R), which the
// window never sees, act wherever the focus is.
'use strict';

// Hands the picture's events to the opened window. `keys` holds the page's own keys, each
// lower-case letter with what it does, as the parts they belong to give them.
function pageInput(module, view, keys) {
  const { screen } = view;
  const pageKeys = new Map(Object.entries(keys));
  let driver = null;  // the pointer that drives the window while it is down
  // Set between the press of a touch the window took and the touch's start, which then keeps
  // the browser from panning with it.
  let touchTaken = false;

  // What a key does when it is one of the page's own: without Ctrl, Alt or Meta.
  function pageKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return undefined;
    return pageKeys.get(event.key.toLowerCase());
  }

  // The press the page was driving is over, without a click: `lose` tells the window why.
  function endPress(lose) {
    if (driver !== null) {
      const pointer = driver;
      driver = null;
      if (screen.hasPointerCapture(pointer)) screen.releasePointerCapture(pointer);
    }
    lose();
  }

  // The first pointer down that the window takes drives it until it is lifted. A touch is
  // taken only on a control and with a fingertip: a palm, or a hand resting on the diagram
  // or the traces, leaves the window to the finger that comes next. Further fingers that land
  // while one drives are passed over and never end its press.
  screen.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (driver !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
    screen.focus({ preventScroll: true });
    const [x, y] = view.at(event);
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
      module._monostabil_pointer_move(...view.at(event));
    }
  });
  screen.addEventListener('pointerup', (event) => {
    if (event.pointerId !== driver) return;
    driver = null;
    module._monostabil_pointer_up(...view.at(event));
  });
  // A press the browser takes back, or a capture lost on the way, ends without a click.
  for (const name of ['pointercancel', 'lostpointercapture']) {
    screen.addEventListener(name, (event) => {
      if (event.pointerId === driver) endPress(module._monostabil_lose_input);
    });
  }
  // A long touch is the spinner's held arrow, not the browser's menu.
  screen.addEventListener('contextmenu', (event) => event.preventDefault());
  // Placed anew or scrolled under a held pointer, the picture moved: the press ends and held
  // keys stay.
  view.onMoved = () => {
    if (driver !== null) endPress(module._monostabil_view_changed);
  };
  document.getElementById('stage').addEventListener('scroll', view.onMoved, { passive: true });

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
  // The page's own keys anywhere on the page.
  document.addEventListener('keydown', (event) => {
    const act = pageKey(event);
    if (!act || event.repeat) return;
    event.preventDefault();
    act();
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
