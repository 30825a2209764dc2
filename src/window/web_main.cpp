// The browser program's entry points, called by the page's script: monostabil_open builds the
// pictures and the window from the compiled-in glyph atlas and shows the first look; the
// others hand over the picture's pointer and key events as the browser names them, say when
// the page lost the pointer, the keyboard or its visibility, serve the page's pause button and
// its own controls, and tell what is to be said. The module tells the page what it shows:
// Module.onFrame the changed rectangles, Module.onCaption the window's caption,
// Module.onRunState "stopped", "running" or "paused", and after every settle of the window
// Module.onWindowState the controls' state and the announcements, when they changed.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/web/web_host.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "toolkit/atlas/embedded_atlas.h"
#include "window/announcer.h"
#include "window/program.h"
#include "window/screen_description.h"
#include "window/window_state.h"

namespace monostabil {
namespace {

// clang-format off
EM_JS(void, PutRunState, (const char* state), {
  if (Module['onRunState']) Module['onRunState'](UTF8ToString(state));
});
// clang-format on

// ---- What the page shows besides the picture ----
//
// The page offers the window's controls as real HTML controls, each calling the handler a click
// on the window's control calls. After every settle of the window the page is handed the
// window's state (Module.onWindowState) whenever that, or something to be said, changed.

// clang-format off
EM_JS(void, PushWindowState, (const char* run, const char* start_stop, int spinners_free,
                              int r3, int r3_min, int r3_max, int r3_step, const char* r3_text,
                              int c, int c_min, int c_max, int c_step, const char* c_text,
                              const char* pulse_length, const char* said), {
  if (typeof Module['onWindowState'] !== 'function') return;
  const spinner = (now, min, max, step, text) => ({ now, min, max, step,
                                                    text: UTF8ToString(text) });
  Module['onWindowState']({
    run: UTF8ToString(run),
    startStop: UTF8ToString(start_stop),
    spinnersFree: spinners_free !== 0,
    r3: spinner(r3, r3_min, r3_max, r3_step, r3_text),
    c: spinner(c, c_min, c_max, c_step, c_text),
    pulseLength: UTF8ToString(pulse_length),
    said: UTF8ToString(said).split('\n').filter((text) => text.length > 0),
  });
});

EM_JS(void, PushDescription, (const char* text), {
  if (typeof Module['onDescription'] === 'function') Module['onDescription'](UTF8ToString(text));
});
// clang-format on

// What the page was last told (nothing yet, at first), and the announcer that compares the
// window with it.
struct PageNarration {
  explicit PageNarration(const WindowState& first) : announcer(first) {}
  Announcer announcer;
  std::optional<WindowState> shown;
};

// Hands the page the window's state and what is to be said, when either changed (or the
// first time).
void TellPage(const TForm1& form, PageNarration& narration) {
  const WindowState now = ReadWindowState(form);
  std::string said;
  for (const std::string& text : narration.announcer.Take(now)) {
    said += text + "\n";
  }
  if (now == narration.shown && said.empty()) {
    return;
  }
  narration.shown = now;
  const TUpDown& r3 = *form.UpDown1;
  const TUpDown& c = *form.UpDown2;
  PushWindowState(RunStateName(now.run), form.Panel2->Caption().c_str(), now.spinners_free ? 1 : 0,
                  r3.Position(), r3.Min(), r3.Max(), r3.Increment(),
                  ResistanceText(r3.Position()).c_str(), c.Position(), c.Min(), c.Max(),
                  c.Increment(), CapacitanceText(c.Position()).c_str(),
                  form.Label11->Caption().c_str(), said.c_str());
}

// Everything the window needs, alive for as long as the page: the program first, as the window
// must not outlive it.
struct WebProgram {
  explicit WebProgram(std::unique_ptr<FontProvider> fonts)
      : program(std::move(fonts)),
        form(program.NewWindow(clock)),
        host(*form),
        narration(ReadWindowState(*form)) {}
  Program program;
  BrowserClock clock;
  std::unique_ptr<TForm1> form;
  WebHost host;
  PageNarration narration;
};

std::unique_ptr<WebProgram>& Opened() {
  static std::unique_ptr<WebProgram> program;
  return program;
}

WebHost* Host() {
  return Opened() ? &Opened()->host : nullptr;
}

// A page control's action on the opened window, then the window settled as after any event.
template <typename Action>
void Act(Action action) {
  if (auto* host = Host()) {
    action(*Opened()->form);
    host->Settle();
  }
}

// One step of a spinner, as a click on its upper (up != 0) or lower arrow.
void Spin(TUpDown* TForm1::*spinner, int up) {
  Act([spinner, up](TForm1& form) {
    (form.*spinner)->ClickArrow(up ? UpDownButton::btNext : UpDownButton::btPrev);
  });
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
    // fputs, not fprintf: the module carries no formatting code for this one line.
    std::fputs(("monostabil: " + error + "\n").c_str(), stderr);
    return 0;
  }
  Opened() = std::make_unique<WebProgram>(std::move(fonts));
  TForm1& form = *Opened()->form;
  form.OnRunStateChange = [](RunState state) { PutRunState(RunStateName(state)); };
  PutRunState(RunStateName(form.GetRunState()));
  Host()->OnSettled = [] { TellPage(*Opened()->form, Opened()->narration); };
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

// The picture moved or was scaled under a held pointer: the view changed, and the pointer's
// press ends without a click.
EMSCRIPTEN_KEEPALIVE void monostabil_view_changed() {
  if (auto* host = Host()) {
    host->ViewChanged();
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
  monostabil::Act([](monostabil::TForm1& form) { form.PauseClick(); });
}

// The page's own controls, each as a click on the window's control.

EMSCRIPTEN_KEEPALIVE void monostabil_start_stop() {
  monostabil::Act([](monostabil::TForm1& form) { form.Panel2Click(); });
}

EMSCRIPTEN_KEEPALIVE void monostabil_trigger() {
  monostabil::Act([](monostabil::TForm1& form) { form.Button5Click(); });
}

// One step of R3's or C's spinner, as a click on its upper (up != 0) or lower arrow.
EMSCRIPTEN_KEEPALIVE void monostabil_spin_r3(int up) {
  monostabil::Spin(&monostabil::TForm1::UpDown1, up);
}

EMSCRIPTEN_KEEPALIVE void monostabil_spin_c(int up) {
  monostabil::Spin(&monostabil::TForm1::UpDown2, up);
}

EMSCRIPTEN_KEEPALIVE void monostabil_step() {
  monostabil::Act([](monostabil::TForm1& form) { form.StepClick(); });
}

// Hands the page the description of what the window shows now (Module.onDescription).
EMSCRIPTEN_KEEPALIVE void monostabil_describe() {
  if (monostabil::Opened()) {
    monostabil::PushDescription(monostabil::DescribeScreen(*monostabil::Opened()->form).c_str());
  }
}

}  // extern "C"
