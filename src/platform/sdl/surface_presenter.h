// The form shown on the window's own surface: the window pixels that show the composed
// rectangles are drawn, enlarged by the view, into the surface's pixels, and only they are sent
// to the screen. A surface that is not of 32 bits per pixel (a screen of 16 bits) is drawn
// through a 32-bit surface of the window's size that SDL converts from.
#pragma once

#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_presenter.h"

namespace monostabil {

class SurfacePresenter final : public WindowPresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window);

  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  std::optional<WindowSize> DrawingSize() override;

 private:
  // Draws the window rectangles into the surface; false when SDL fails.
  bool Draw(const Bitmap& frame, const std::vector<Rect>& drawn, SDL_Surface* surface);

  SdlSurface staging_;           // only where the window's surface is not 32-bit
  std::vector<SDL_Rect> shown_;  // kept, so presenting allocates nothing
};

}  // namespace monostabil
