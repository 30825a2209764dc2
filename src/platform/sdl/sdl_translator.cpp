#include "platform/sdl/sdl_translator.h"

#include <SDL_syswm.h>

#include <string>

#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/x11_repairs.h"
#include "toolkit/font.h"

namespace monostabil {

namespace {

// Whether a release of a mouse button waits in SDL's queue. The X server sends a release it
// delivers to the window before its answer about the button, so gathering events after asking
// finds it.
bool ReleaseQueued() {
  SDL_PumpEvents();
  SDL_Event release;
  return SDL_PeepEvents(&release, 1, SDL_PEEKEVENT, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP) > 0;
}

// The text a key press typed: SDL queues it as the event right after the press, both read from
// one event of the platform, so it is there when the press is handled. Empty when the press
// typed nothing (F11, a key with Alt on some platforms).
std::string TextTypedByThePress() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
      next.type == SDL_TEXTINPUT) {
    return next.text.text;
  }
  return "";
}

}  // namespace

SdlTranslator::SdlTranslator(SDL_Window* window, FormDriver& driver, const View& view)
    : window_(window), driver_(&driver), view_(&view) {}

Translated SdlTranslator::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return {HostStep::kQuit};
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(e.window);
    case SDL_SYSWMEVENT:
      return ScreenChanged(*e.syswm.msg) ? Translated{HostStep::kResized} : Translated{};
    case SDL_DISPLAYEVENT:
      // A screen came, went or turned: the window may no longer fit the one it is on.
      return {HostStep::kResized};
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        driver_->Press(WindowToForm(*view_, Point{e.button.x, e.button.y}));
      }
      return {};
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        driver_->Release(WindowToForm(*view_, Point{e.button.x, e.button.y}));
      }
      return {};
    case SDL_MOUSEMOTION:
      driver_->Move(WindowToForm(*view_, Point{e.motion.x, e.motion.y}));
      return {};
    case SDL_KEYDOWN: {
      const Key left = driver_->KeyDown(
          KeyOf(e.key.keysym, TextTypedByThePress()), ModifiersOf(e.key.keysym.mod),
          e.key.repeat != 0 ? KeyRepeat::kRepeat : KeyRepeat::kFirstPress);
      return left != Key::kOther ? Translated{HostStep::kKey, left} : Translated{};
    }
    case SDL_KEYUP:
      // When the window loses the keyboard, SDL releases every key it saw held, before it
      // reports the loss. Such a release is no key let go over this window: the press ends
      // without a click.
      if (SDL_GetKeyboardFocus() != window_) {
        driver_->LoseInput();
      } else {
        driver_->KeyUp(KeyOf(e.key.keysym, ""));
      }
      return {};
    case SDL_TEXTINPUT:
      // The question mark sits on different keys on different layouts; it is read from the text
      // the keys type.
      for (const char32_t ch : DecodeUtf8(e.text.text)) {
        driver_->TypeCharacter(ch);
      }
      return {};
    default:
      return {};
  }
}

Translated SdlTranslator::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return {HostStep::kQuit};
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      // The release of a held button or key may now go to another window, or nowhere.
      driver_->LoseFocus();
      ReleaseButtonsSdlHolds(window_);
      return {};
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_ENTER:
      // While a button is held the pointer stays the window's and its release comes here
      // wherever it happens. A pointer that crosses the edge with the button already free, and
      // no release on its way here, was let go where this window never heard of it.
      if (!LeftButtonHeld(window_) && !ReleaseQueued()) {
        driver_->LoseInput();
        ReleaseButtonsSdlHolds(window_);
      }
      return {};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return {HostStep::kResized};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      return {HostStep::kFitView};
    default:
      return {};
  }
}

}  // namespace monostabil
