// The browser program's entry points, called by the page's script: monostabil_open builds the
// pictures and the window from the compiled-in glyph atlas, in the page's language, and shows
// the first look; the others hand over the picture's pointer and key events as the browser
// names them, say when the page lost the pointer, the keyboard or its visibility, serve the
// page's pause button and its own controls (the measuring cursors among them), and tell what
// is to be said. The module tells the page what it shows: Module.onFrame the changed
// rectangles, Module.onCaption the window's caption, and after every settle of the window
// Module.onWindowState the run state, the controls and the announcements, when they changed.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/web_host.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "toolkit/atlas/embedded_atlas.h"
#include "window/announcer.h"
#include "window/program.h"
#include "window/pulse_length.h"
#include "window/readout.h"
#include "window/screen_description.h"
#include "window/spoken_units.h"
#include "window/window_state.h"

namespace monostabil {
namespace {

// ---- What the page shows besides the picture ----
//
// The page offers the window's controls as real HTML controls, each calling the handler a click
// on the window's control calls. After every settle of the window the page is handed one object
// (Module.onWindowState, as JSON) whenever the window's state, or something to be said, changed:
// the run state, the controls' names and values as shown and as spoken, and the announcements.

// clang-format off
EM_JS(void, PushWindowState, (const char* json), {
  if (typeof Module['onWindowState'] === 'function') {
    Module['onWindowState'](JSON.parse(UTF8ToString(json)));
  }
});
// clang-format on

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
std::string Json(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string Json(int value) {
  return std::to_string(value);
}

std::string SpinnerJson(const SpinnerState& spinner, const std::string& text,
                        const std::string& spoken) {
  return "{\"now\":" + Json(spinner.value) + ",\"min\":" + Json(spinner.min) +
         ",\"max\":" + Json(spinner.max) + ",\"text\":" + Json(text) +
         ",\"spoken\":" + Json(spoken) + "}";
}

// Which spin button already speaks an announcement as its own value ("" for none).
const char* SpokenBy(Topic topic) {
  switch (topic) {
    case Topic::kR3Value:
      return "r3";
    case Topic::kCValue:
      return "c";
    case Topic::kCursorA:
      return "cursor-a";
    case Topic::kCursorB:
      return "cursor-b";
    case Topic::kWindow:
      return "";
  }
  return "";
}

// A measuring cursor as the page's slider shows it: the point (0 the oldest, `last` the newest),
// its time as shown and as spoken.
std::string CursorJson(const WindowState& now, CursorName name) {
  const CursorState& cursor = name == CursorName::kA ? now.measuring.a : now.measuring.b;
  return "{\"point\":" + Json(cursor.point) +
         ",\"text\":" + Json(CursorTimeText(cursor.point, *now.texts)) +
         ",\"spoken\":" + Json(SpokenCursorValue(now, name)) + "}";
}

std::string MeasuringJson(const WindowState& now) {
  const MeasuringState& m = now.measuring;
  return "{\"on\":" + std::string(m.on ? "true" : "false") +
         ",\"active\":" + Json(m.active == CursorName::kA ? "a" : "b") +
         ",\"last\":" + Json(kNewest) + ",\"a\":" + CursorJson(now, CursorName::kA) +
         ",\"b\":" + CursorJson(now, CursorName::kB) +
         ",\"delta\":{\"text\":" + Json(DeltaText(m.delta_tenths, *now.texts)) +
         ",\"spoken\":" + Json(SpokenMeasurement(m, *now.texts)) + "}}";
}

std::string WindowStateJson(const WindowState& now, const std::vector<Announcement>& said) {
  const Texts& language = *now.texts;
  std::string texts;
  for (const Announcement& a : said) {
    texts += (texts.empty() ? "" : ",") + std::string("{\"text\":") + Json(a.text) +
             ",\"spokenBy\":" + Json(SpokenBy(a.topic)) + "}";
  }
  return "{\"run\":" + Json(RunStateName(now.run)) +
         ",\"startStop\":" + Json(StartStopCaption(language, now.run)) +
         ",\"spinnersFree\":" + (now.spinners_free ? "true" : "false") + ",\"r3\":" +
         SpinnerJson(now.r3, ResistanceText(language, now.r3.value), SpokenR3Value(now)) +
         ",\"c\":" + SpinnerJson(now.c, CapacitanceText(language, now.c.value), SpokenCValue(now)) +
         ",\"pulse\":{\"text\":" + Json(PulseLengthText(language, now.r3.value, now.c.value)) +
         ",\"spoken\":" + Json(SpokenPulseLength(language, now.r3.value, now.c.value)) + "}" +
         ",\"measure\":" + MeasuringJson(now) + ",\"said\":[" + texts + "]}";
}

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
  WindowState now = ReadWindowState(form);
  const std::vector<Announcement> said = narration.announcer.Take(now);
  // The page shows nothing of the needles, tints and charge bar, which change with most ticks:
  // a change there alone tells it nothing new.
  now.indicators = {};
  if (now == narration.shown && said.empty()) {
    return;
  }
  narration.shown = now;
  PushWindowState(WindowStateJson(now, said).c_str());
}

// Everything the window needs, alive for as long as the page: the program and the texts first,
// as the window must not outlive them.
struct WebProgram {
  WebProgram(std::unique_ptr<FontProvider> fonts, const Texts& texts)
      : program(std::move(fonts)),
        form(program.NewWindow(clock, texts)),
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

// Cursor A for 0, B for anything else.
CursorName CursorNumbered(int cursor) {
  return cursor == 0 ? CursorName::kA : CursorName::kB;
}

// One step of a spinner, as a press on its upper (up != 0) or lower arrow.
void Spin(TUpDown* TForm1::*spinner, int up) {
  Act([spinner, up](TForm1& form) {
    form.SpinnerArrow(*(form.*spinner), up ? UpDownButton::btNext : UpDownButton::btPrev);
  });
}

}  // namespace
}  // namespace monostabil

using monostabil::Host;
using monostabil::Point;

extern "C" {

// Shows the window in the language of `table`, the texts the page fetched for the language it
// shows (catalogue json), or in Czech, which the module carries, for an empty table or one it
// cannot read. Returns 1 when the window is shown, 0 (with one
// line on the console) when the compiled-in glyph atlas cannot be read. A second call does
// nothing.
EMSCRIPTEN_KEEPALIVE int monostabil_open(const char* table) {
  using namespace monostabil;
  if (Opened()) {
    return 1;
  }
  std::string error;
  // The texts point into the table, which lives as long as the page.
  static std::string kept;
  static std::unique_ptr<Texts> language;
  kept = table != nullptr ? table : "";
  if (!kept.empty()) {
    language = Texts::Read(kept, &error);
  }
  const Texts& texts = language ? *language : DefaultTexts();
  auto fonts = CreateAtlasFontProvider(EmbeddedGlyphAtlas(), &error);
  if (!fonts) {
    // fputs, not fprintf: the module carries no formatting code for this one line.
    std::fputs(("monostabil: " + error + "\n").c_str(), stderr);
    return 0;
  }
  Opened() = std::make_unique<WebProgram>(std::move(fonts), texts);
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

// The measuring mode on or off, as the key M.
EMSCRIPTEN_KEEPALIVE void monostabil_measure() {
  monostabil::Act([](monostabil::TForm1& form) { form.MeasureClick(); });
}

// Cursor A (0) or B (1) to a point, 0 the oldest and 279 the newest (the state's measure.last),
// as a cursor's slider sets it; that cursor becomes the active one.
EMSCRIPTEN_KEEPALIVE void monostabil_set_cursor(int cursor, int point) {
  monostabil::Act([cursor, point](monostabil::TForm1& form) {
    form.PlaceCursor(monostabil::CursorNumbered(cursor), point);
  });
}

// Cursor A (0) or B (1) to the next edge of any trace towards the newest point (direction 1)
// or the oldest (-1), as Page Up and Page Down on its slider; that cursor becomes the active one.
EMSCRIPTEN_KEEPALIVE void monostabil_jump_cursor(int cursor, int direction) {
  monostabil::Act([cursor, direction](monostabil::TForm1& form) {
    form.SelectCursor(monostabil::CursorNumbered(cursor));
    form.JumpToEdge(direction > 0 ? 1 : -1);
  });
}

// Cursor A (0) or B (1) becomes the one the keys move, as the keys A and B choose it.
EMSCRIPTEN_KEEPALIVE void monostabil_select_cursor(int cursor) {
  monostabil::Act([cursor](monostabil::TForm1& form) {
    form.SelectCursor(monostabil::CursorNumbered(cursor));
  });
}

// The description of what the window shows now; empty before the window is open. The text
// lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* monostabil_describe() {
  static std::string text;
  text = monostabil::Opened() ? monostabil::DescribeScreen(*monostabil::Opened()->form) : "";
  return text.c_str();
}

}  // extern "C"
