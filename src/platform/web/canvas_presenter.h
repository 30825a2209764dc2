// What the browser shows of the form: the frame in the page's hidden canvas, one canvas pixel
// per window pixel, and the caption handed to the page's script.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/form_driver.h"

namespace monostabil {

class CanvasPresenter : public Presenter {
 public:
  // Gives the module's canvas the frame's size.
  explicit CanvasPresenter(const Bitmap& frame);

  // Copies the rectangles into the canvas, then tells the page's Module.onFrame which ones
  // changed. Nothing is allocated here: the pixels and the list keep their room.
  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  // Hands the caption to the page's Module.onCaption.
  void ShowCaption(const std::string& caption) override;

 private:
  // The frame as the canvas wants it: four bytes a pixel, alpha always opaque.
  std::vector<uint8_t> rgba_;
  // x, y, width, height of each rectangle shown; a settle hands over at most this many.
  std::array<int32_t, 4 * kMaxComposedRects> shown_{};
};

}  // namespace monostabil
