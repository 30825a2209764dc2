// Renders the window headless and writes it as a PNG, for looking at it without a display. An
// OUT name ending in .rgb gets the bare pixels instead: 8-bit R, G, B, row by row from the
// top, no header (the browser test compares its canvas with them). An OUT name ending in .json
// gets the window's facts instead: its client area's width and height, the left and top of its
// designed place on the screen, its caption and its list of keys as spoken. The build writes
// them into form.json beside this tool; the page (web/make-site.mjs) and the tests read them
// there.
//
//   form_snapshot OUT.png [language TAG] ...
//                                        the window in that language (cs, sk, en), else Czech
//   form_snapshot OUT.png                the first look
//   form_snapshot OUT.png everything     every strip, tint, needle, mark and the full bar shown
//   form_snapshot OUT.png run MS [trigger-at MS]
//                                        START, optionally the trigger at that time, then the
//                                        look MS milliseconds after START
//   form_snapshot OUT.png clicks X,Y [X,Y ...]
//                                        clicks at these window points, no time passing
//   form_snapshot OUT.png keys KEY [KEY ...]
//                                        these keys pressed and released, no time passing;
//                                        KEY is tab, f1, s, i, p, k, m, a, b, up, down, left,
//                                        right, pageup or pagedown; among them +MS lets MS
//                                        milliseconds pass and X,Y clicks at that window point
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless_host.h"
#include "window/desktop_program.h"
#include "window/key_list.h"

using namespace monostabil;

namespace {

void ShowEverything(TForm1& form) {
  for (const auto& child : form.Panel3->Children()) {
    auto* image = dynamic_cast<TImage*>(child.get());
    if (image != nullptr) {
      image->SetVisible(true);
    }
  }
  form.indicators.Image59->SetTop(116);
  form.indicators.Image59->SetHeight(25);
}

std::optional<Key> KeyNamed(const std::string& name) {
  static const std::pair<const char*, Key> kNames[] = {
      {"tab", Key::kTab},     {"f1", Key::kF1},         {"s", Key::kLetterS},
      {"i", Key::kLetterI},   {"p", Key::kLetterP},     {"k", Key::kLetterK},
      {"m", Key::kLetterM},   {"a", Key::kLetterA},     {"b", Key::kLetterB},
      {"up", Key::kUp},       {"down", Key::kDown},     {"left", Key::kLeft},
      {"right", Key::kRight}, {"pageup", Key::kPageUp}, {"pagedown", Key::kPageDown},
  };
  for (const auto& [text, key] : kNames) {
    if (name == text) {
      return key;
    }
  }
  return std::nullopt;
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = "cannot open " + path + " for writing";
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

std::string RawRgb(const Bitmap& bitmap) {
  std::string bytes;
  const auto row_bytes = static_cast<size_t>(bitmap.Stride());
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const char*>(bitmap.Row(y));
    bytes.append(row, row_bytes);
  }
  return bytes;
}

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// The window's facts: the client area's size, its designed place, its caption and the list of
// keys in its language, each row as it is spoken and marked where only the desktop window has
// it.
std::string FactsJson(const TForm1& form) {
  const Rect client = form.Bounds();
  const Point place = form.ScreenPlace();
  std::string keys;
  const Texts& texts = form.GetTexts();
  for (const KeyRow& row : KeyListRows()) {
    keys += std::string(keys.empty() ? "" : ",") +
            "\n    {\"keys\": " + JsonString(SpokenKeys(texts, row)) +
            ", \"action\": " + JsonString(SpokenAction(texts, row)) +
            ", \"measuring\": " + JsonString(SpokenMeasuringAction(texts, row)) +
            ", \"desktopOnly\": " + (row.scope == KeyScope::kDesktopOnly ? "true" : "false") + "}";
  }
  return "{\n  \"width\": " + std::to_string(client.width) +
         ",\n  \"height\": " + std::to_string(client.height) +
         ",\n  \"left\": " + std::to_string(place.x) + ",\n  \"top\": " + std::to_string(place.y) +
         ",\n  \"caption\": " + JsonString(form.Caption()) + ",\n  \"keys\": [" + keys +
         "\n  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr,
                 "usage: form_snapshot OUT.png|OUT.rgb|OUT.json [language TAG] "
                 "[everything | run MS [trigger-at MS] | clicks X,Y [X,Y ...] | keys KEY ...]\n");
    return 2;
  }
  const std::string out = args.front();
  args.erase(args.begin());
  const Texts* texts = &DefaultTexts();
  if (args.size() >= 2 && args[0] == "language") {
    texts = FindLanguage(args[1]);
    if (texts == nullptr) {
      std::fprintf(stderr, "form_snapshot: the program has no language %s\n", args[1].c_str());
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  VirtualClock clock;
  const auto form = DesktopProgram("form_snapshot").NewWindow(clock, *texts);
  HeadlessHost host(*form, clock);

  const std::string mode = args.empty() ? "" : args[0];
  if (mode == "everything") {
    ShowEverything(*form);
  } else if (mode == "run" && args.size() > 1) {
    const int64_t run_ms = std::atoll(args[1].c_str());
    const int64_t trigger_ms = args.size() > 3 ? std::atoll(args[3].c_str()) : -1;
    host.Click(56, 36);  // START
    if (trigger_ms >= 0) {
      host.Advance(trigger_ms);
      host.Click(53, 260);  // the trigger button
      host.Advance(run_ms - trigger_ms);
    } else {
      host.Advance(run_ms);
    }
  } else if (mode == "clicks") {
    for (size_t i = 1; i < args.size(); ++i) {
      int x = 0;
      int y = 0;
      if (std::sscanf(args[i].c_str(), "%d,%d", &x, &y) != 2) {
        std::fprintf(stderr, "form_snapshot: %s is not a point X,Y\n", args[i].c_str());
        return 2;
      }
      host.Click(x, y);
    }
  } else if (mode == "keys") {
    for (size_t i = 1; i < args.size(); ++i) {
      int x = 0;
      int y = 0;
      if (args[i][0] == '+') {
        host.Advance(std::atoll(args[i].c_str() + 1));
        continue;
      }
      if (std::sscanf(args[i].c_str(), "%d,%d", &x, &y) == 2) {
        host.Click(x, y);
        continue;
      }
      const auto key = KeyNamed(args[i]);
      if (!key) {
        std::fprintf(stderr, "form_snapshot: %s is not a key it knows\n", args[i].c_str());
        return 2;
      }
      host.PressKey(*key);
      host.ReleaseKey(*key);
    }
  }
  std::string error;
  const bool ok = out.ends_with(".json")  ? WriteFile(out, FactsJson(*form), &error)
                  : out.ends_with(".rgb") ? WriteFile(out, RawRgb(host.Frame()), &error)
                                          : WritePng(host.Frame(), out, &error);
  if (!ok) {
    std::fprintf(stderr, "form_snapshot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
