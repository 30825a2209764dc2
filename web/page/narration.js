// What the window says and what the page tells in words: the texts of each settle in a polite
// live region for screen readers, shown as a caption under the picture while "Popisky" is on,
// said again by R or the repeat button; the description of the screen (O) and the list of keys
// as sheets over the picture.
'use strict';

// Starts the buttons that open the sheets and say the texts again. The narration: { tell,
// keys }: tell(texts) takes the texts of a settle, each { text, spokenBy }; keys are the page's
// own keys O and R, with what they do.
function pageNarration(module, view) {
  const [said, caption, captionsButton, repeatButton] =
    ['said', 'caption', 'captions', 'repeat'].map((id) => document.getElementById(id));
  const sheets = {
    describe: { button: document.getElementById('describe'),
                sheet: document.getElementById('description') },
    keys: { button: document.getElementById('keys-help'), sheet: document.getElementById('keys') },
  };
  // The last texts the window said, for the key R and the repeat button, and how many
  // paragraphs of them the live region keeps (a screen reader has read them by then).
  let lastSaid = [];
  const kSaidKept = 4;

  // A spin button's new value is spoken by the screen reader on the button itself, so the same
  // text is left out of the live region while that button has the focus.
  function tell(texts) {
    const focused = document.activeElement?.id;
    if (texts.length > 0) lastSaid = texts.map((text) => text.text);
    say(texts.filter((text) => text.spokenBy === '' || text.spokenBy !== focused)
      .map((text) => text.text));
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

  // The captions give the keyboard back to the picture, as the pause button does.
  captionsButton.addEventListener('click', view.thenPicture(() => {
    caption.hidden = !caption.hidden;
    captionsButton.setAttribute('aria-pressed', String(!caption.hidden));
    view.place();
  }));
  repeatButton.addEventListener('click', repeatLastSaid);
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
  // O opens and closes the description, R says the latest texts again.
  return { tell, keys: { o: () => toggleSheet('describe'), r: repeatLastSaid } };
}
