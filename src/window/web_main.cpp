// The browser program's entry points, called by the page's script: monostabil_open builds the
// pictures and the window from the compiled-in glyph atlas and shows the first look; the
// others hand over the canvas's mouse and key events, tell when the page is out of sight and
// serve the page's pause button.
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

// The page numbers the keys it hands over in the order of Key; any other number is kOther.
Key KeyFromCode(int code) {
  return code >= 0 && code < static_cast<int>(Key::kOther) ? static_cast<Key>(code) : Key::kOther;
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
  Host()->Show();
  return 1;
}

EMSCRIPTEN_KEEPALIVE void monostabil_press_mouse(int x, int y) {
  if (auto* host = Host()) {
    host->PressMouse(Point{x, y});
  }
}

EMSCRIPTEN_KEEPALIVE void monostabil_move_mouse(int x, int y) {
  if (auto* host = Host()) {
    host->MoveMouse(Point{x, y});
  }
}

EMSCRIPTEN_KEEPALIVE void monostabil_release_mouse(int x, int y) {
  if (auto* host = Host()) {
    host->ReleaseMouse(Point{x, y});
  }
}

EMSCRIPTEN_KEEPALIVE void monostabil_press_key(int code) {
  if (auto* host = Host()) {
    host->PressKey(monostabil::KeyFromCode(code));
  }
}

EMSCRIPTEN_KEEPALIVE void monostabil_release_key(int code) {
  if (auto* host = Host()) {
    host->ReleaseKey(monostabil::KeyFromCode(code));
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

// 0 stopped, 1 running, 2 paused: what the page's pause button shows.
EMSCRIPTEN_KEEPALIVE int monostabil_run_state() {
  const auto& program = monostabil::Opened();
  if (!program) {
    return 0;
  }
  return program->form->Paused() ? 2 : program->form->Running() ? 1 : 0;
}

}  // extern "C"
