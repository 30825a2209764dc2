// The measuring mode on the page: "Měření" switches it as the key M does, and while it is on
// the cursors A and B are sliders beside the picture (their values the times the window reads
// out, in words for screen readers) with the time between them under them. Arrows on a slider
// move its cursor one point, Page Up and Page Down to the next and previous edge of any trace,
// Home and End to the oldest and newest point, as the window's own keys do.
'use strict';

// Hands the sliders' moves to the window. The measuring: { show }: show(measure) shows the
// window's measurement (state.measure) on the controls.
function pageMeasuring(module, view) {
  const [button, group, deltaText, deltaSpoken] =
    ['measure', 'measuring', 'delta-text', 'delta-spoken'].map((id) => document.getElementById(id));
  const cursors = ['a', 'b'].map((name, number) => ({
    name,
    number,
    slider: document.getElementById(`cursor-${name}`),
    time: document.getElementById(`cursor-${name}-time`),
  }));

  button.addEventListener('click', view.thenPicture(() => module._monostabil_measure()));
  for (const { slider, number } of cursors) {
    slider.addEventListener('input', () => module._monostabil_set_cursor(number, Number(slider.value)));
    slider.addEventListener('keydown', (event) => {
      const direction = { PageUp: 1, PageDown: -1 }[event.key];
      if (direction === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      module._monostabil_jump_cursor(number, direction);
    });
  }

  function show(measure) {
    button.setAttribute('aria-pressed', String(measure.on));
    // The sliders take room beside the picture or under it: the view is placed again.
    if (group.hidden === measure.on) {
      group.hidden = !measure.on;
      view.place();
    }
    for (const { name, slider, time } of cursors) {
      const cursor = measure[name];
      slider.max = measure.last;
      slider.value = cursor.point;
      slider.setAttribute('aria-valuetext', cursor.spoken);
      time.textContent = cursor.text;
    }
    deltaText.textContent = measure.delta.text;
    deltaSpoken.textContent = measure.delta.spoken;
  }

  return { show };
}
