// The browser program's entry points, called by the page's script: monostabil_open builds the
// pictures and the window from the compiled-in glyph atlas and shows the first look; the
// others hand over the picture's pointer and key events as the browser names them, say when
// the page lost the pointer, the keyboard or its visibility, and serve the page's pause button.
// The module tells the page what it shows: Module.onFrame the changed rectangles,
// Module.onCaption the window's caption and Module.onRunState "stopped", "running" or "paused".
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "toolkit/atlas/embedded_atlas.h"
#include "platform/web/web_host.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "window/program.h"

namespace monostabil {
namespace {

// clang-format off
EM_JS(void, PutRunState, (const char* state), {
  if (Module['onRunState']) Module['onRunState'](UTF8ToString(state));
});
// clang-format on

const char* RunStateName(RunState state) {
  switch (state) {
    case RunState::kStopped:
      return "stopped";
    case RunState::kRunning:
      return "running";
    case RunState::kPaused:
      return "paused";
  }
  return "stopped";
}

// Everything the window needs, alive for as long as the page: the program first, as the window
// must not outlive it.
struct WebProgram {
  explicit WebProgram(std::unique_ptr<FontProvider> fonts)
      : program(std::move(fonts)), form(program.NewWindow(clock)), host(*form) {}
  Program program;
  BrowserClock clock;
  std::unique_ptr<TForm1> form;
  WebHost host;
};

std::unique_ptr<WebProgram>& Opened() {
  static std::unique_ptr<WebProgram> program;
  return program;
}

WebHost* Host() {
  return Opened() ? &Opened()->host : nullptr;
}

}  // namespace
}  // namespace monostabil

using monostabil::Host;
using monostabil::Point;

extern "C" {

// Returns 1 when the window is shown, 0 (with one line on the console) when the compiled-in
// glyph atlas cannot be read. A second call does nothing.
EMSCRIPTEN_KEEPALIVE int monostabil_open() {
  using namespace monostabil;
  if (Opened()) {
    return 1;
  }
  std::string error;
  auto fonts = CreateAtlasFontProvider(EmbeddedGlyphAtlas(), &error);
  if (!fonts) {
    std::fprintf(stderr, "monostabil: %s\n", error.c_str());
    return 0;
  }
  Opened() = std::make_unique<WebProgram>(std::move(fonts));
  TForm1& form = *Opened()->form;
  form.OnRunStateChange = [](RunState state) { PutRunState(RunStateName(state)); };
  PutRunState(RunStateName(form.GetRunState()));
  Host()->Show();
  return 1;
}

// A pointer pressed on the picture: PointerEvent.pointerType, width and height. 1 when the
// press took the window; a touch that did not (a palm, or a place where a press does nothing)
// leaves the window to the next one.
EMSCRIPTEN_KEEPALIVE int monostabil_pointer_down(int x, int y, const char* type, int width,
                                                 int height) {
  auto* host = Host();
  return host != nullptr && host->Press(Point{x, y}, type, width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void monostabil_pointer_move(int x, int y) {
  if (auto* host = Host()) {
    host->Move(Point{x, y});
  }
}

EMSCRIPTEN_KEEPALIVE void monostabil_pointer_up(int x, int y) {
  if (auto* host = Host()) {
    host->Release(Point{x, y});
  }
}

// A key as the browser gives it: KeyboardEvent.key, the four modifiers and repeat, each 0 or 1.
// 1 when the window reads the key in place of the browser.
EMSCRIPTEN_KEEPALIVE int monostabil_key_down(const char* name, int shift, int ctrl, int alt,
                                             int meta, int repeat) {
  auto* host = Host();
  if (host == nullptr) {
    return 0;
  }
  const monostabil::BrowserKey key{
      name, monostabil::KeyModifiers{shift != 0, ctrl != 0, alt != 0, meta != 0},
      repeat != 0 ? monostabil::KeyRepeat::kRepeat : monostabil::KeyRepeat::kFirstPress};
  return host->KeyDown(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void monostabil_key_up(const char* name) {
  if (auto* host = Host()) {
    host->KeyUp(name);
  }
}

// The picture moved or was scaled under a held pointer: the press ends without a click.
EMSCRIPTEN_KEEPALIVE void monostabil_lose_pointer() {
  if (auto* host = Host()) {
    host->LosePointer();
  }
}

// The browser took the pointer back (a cancelled touch, a capture lost): every press ends.
EMSCRIPTEN_KEEPALIVE void monostabil_lose_input() {
  if (auto* host = Host()) {
    host->LoseInput();
  }
}

// The picture lost the keyboard focus: every press ends and the focus cue goes.
EMSCRIPTEN_KEEPALIVE void monostabil_lose_focus() {
  if (auto* host = Host()) {
    host->LoseFocus();
  }
}

// 0 while the page is hidden (another tab, a minimised window), 1 when it is seen again.
EMSCRIPTEN_KEEPALIVE void monostabil_page_visible(int visible) {
  if (auto* host = Host()) {
    if (visible) {
      host->ShowPage();
    } else {
      host->HidePage();
    }
  }
}

// The page's pause button: what the pause key does, without the keyboard's focus cue.
EMSCRIPTEN_KEEPALIVE void monostabil_pause() {
  if (auto* host = Host()) {
    monostabil::Opened()->form->PauseClick();
    host->Settle();
  }
}

}  // extern "C"
