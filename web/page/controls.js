// The page's controls: the toolbar beside the picture (1:1 or fitted, full screen, pause and
// step) and the window's own controls as HTML controls (START/STOP, the trigger, R3 and C as
// spin buttons, the pulse length). Each calls the handler that a click on the window's control
// calls; what they show (names, values, disabled) comes from the module after every settle of
// the window that changed it, and their names and tips from the page's texts (kTexts, which
// make-site.mjs fills from the catalogue in the page's language).
'use strict';

// Hands the controls' presses to the window. The controls: { show, keys }: show(state) shows
// the window's state on them; keys are the page's own keys Z and F, with what they do.
function pageControls(module, view) {
  const [controls, startStopButton, triggerButton, stepButton, pulseLength, pulseSpoken,
         exactButton, fullButton, pauseButton] =
    ['controls', 'start-stop', 'trigger', 'step', 'pulse-length', 'pulse-spoken', 'exact-size',
     'full-screen', 'pause'].map((id) => document.getElementById(id));
  const pauseLabel = pauseButton.querySelector('.label');
  const pauseIcon = pauseButton.querySelector('path');

  // The pause button pauses a running simulation and says when it is paused; while stopped
  // there is nothing to pause.
  function showRunState(state) {
    view.screen.dataset.run = state;
    const paused = state === 'paused';
    pauseButton.disabled = state === 'stopped';
    pauseButton.setAttribute('aria-pressed', String(paused));
    pauseButton.title = paused ? kTexts.PagePausedTitle : kTexts.PagePauseTitle;
    pauseLabel.textContent = paused ? kTexts.PagePaused : kTexts.PagePause;
    pauseIcon.setAttribute('d', paused ? 'M6 3l12 8-12 8z' : 'M5 3h4v16H5zM13 3h4v16h-4z');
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

  // The window's state after a settle that changed it: the run and the controls.
  function show(state) {
    showRunState(state.run);
    startStopButton.textContent = state.startStop;
    triggerButton.disabled = state.run === 'stopped';
    stepButton.disabled = state.run !== 'paused';
    showSpinner('r3', state.r3, state.spinnersFree);
    showSpinner('c', state.c, state.spinnersFree);
    pulseLength.textContent = state.pulse.text;
    pulseSpoken.textContent = state.pulse.spoken;
  }

  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function toggleExact() {
    const exact = view.toggleExact();
    exactButton.setAttribute('aria-pressed', String(exact));
    exactButton.title = exact ? kTexts.PageFitTitle : kTexts.PageActualSizeTitle;
  }

  function toggleFullScreen() {
    const root = document.documentElement;
    const request = fullScreenElement()
      ? (document.exitFullscreen || document.webkitExitFullscreen).call(document)
      : (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
    if (request && request.catch) request.catch(() => {});
  }

  const { thenPicture } = view;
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
      fullButton.title = full ? kTexts.PageLeaveFullScreenTitle : kTexts.PageFullScreenTitle;
      view.place();
    });
  }

  startStopButton.addEventListener('click', () => module._monostabil_start_stop());
  triggerButton.addEventListener('click', () => module._monostabil_trigger());
  // Step gives the keyboard back to the picture, as the pause button does.
  stepButton.addEventListener('click', thenPicture(() => module._monostabil_step()));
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

  return {
    show,
    keys: {
      z: toggleExact,
      f: () => {
        if (!fullButton.hidden) toggleFullScreen();
      },
    },
  };
}
