// A small hand-built form on the headless host, and the pieces the toolkit tests draw with:
// solid pictures and a font whose glyphs are plain ink blocks, so text has exact edges.
#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/headless/headless_host.h"
#include "toolkit/font.h"
#include "toolkit/form.h"
#include "toolkit/panel.h"

namespace monostabil::testing {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 160, 0};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kMagenta{255, 0, 255};

// A white 64 x 48 form with a virtual clock at 0 ms. Controls are added to `form`; the
// host composes whatever they invalidated before it hands out a pixel.
struct ToolkitBench {
  static constexpr Rect kClient{0, 0, 64, 48};

  ToolkitBench() : form("Form", kClient, clock), host(form, clock) {}

  // Adds a control to `parent` at `bounds` and returns it.
  template <typename T>
  T* Put(TControl* parent, std::unique_ptr<T> control, const Rect& bounds) {
    control->SetBounds(bounds);
    return parent->Add(std::move(control));
  }

  // Adds a flat panel (no bevel) of colour `c` to `parent` at `bounds` and returns it.
  TPanel* PutFlatPanel(TControl* parent, Rgb c, const Rect& bounds) {
    auto panel = std::make_unique<TPanel>("Panel");
    panel->SetColor(c);
    panel->SetBevelOuter(BevelStyle::kNone);
    return Put(parent, std::move(panel), bounds);
  }

  Rgb Pixel(int x, int y) { return host.Pixel(x, y); }
  // Every pixel of `window_rect` has the colour `c`.
  bool AllOf(const Rect& window_rect, Rgb c);
  // How many pixels of `window_rect` have the colour `c`.
  int CountOf(const Rect& window_rect, Rgb c);

  VirtualClock clock;
  TForm form;
  HeadlessHost host;
};

// A font whose every glyph is a solid block of full ink: kInkWidth columns wide, from the
// top of the line box to the baseline, the pen moving kAdvance pixels after each.
class BlockFont final : public Font {
 public:
  static constexpr int kAscent = 6;
  static constexpr int kDescent = 2;
  static constexpr int kInkWidth = 4;
  static constexpr int kAdvance = 5;

  int Ascent() const override { return kAscent; }
  int Descent() const override { return kDescent; }
  const Glyph& GlyphFor(char32_t) const override { return glyph_; }

 private:
  Glyph glyph_{0,       kAscent,  kInkWidth,
               kAscent, kAdvance, std::vector<uint8_t>(kInkWidth* kAscent, 255)};
};

// A picture of one colour.
inline Bitmap Solid(int width, int height, Rgb c) {
  return Bitmap(width, height, c);
}

}  // namespace monostabil::testing

namespace monostabil {
// Lets GoogleTest print colours readably.
void PrintTo(const Rgb& c, std::ostream* os);
}  // namespace monostabil
