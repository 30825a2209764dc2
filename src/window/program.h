// The program put together: the fonts, the pictures drawn with them, and windows built from
// both. Every entry builds its window here (the desktop and browser programs, the tools, the
// tests and the benchmark) and then hands the window to its host.
#pragma once

#include <memory>

#include "artwork/artwork.h"
#include "toolkit/clock.h"
#include "toolkit/font.h"
#include "window/tform1.h"

namespace monostabil {

class Program {
 public:
  // Draws every picture with `fonts`.
  explicit Program(std::unique_ptr<FontProvider> fonts);

  // A window on `clock` that speaks `texts` (Czech unless told). The program, the clock and the
  // texts must outlive it.
  std::unique_ptr<TForm1> NewWindow(Clock& clock, const Texts& texts = DefaultTexts()) const;

  FontProvider& Fonts() const { return *fonts_; }
  const Artwork& Pictures() const { return artwork_; }

 private:
  std::unique_ptr<FontProvider> fonts_;
  Artwork artwork_;
};

}  // namespace monostabil
