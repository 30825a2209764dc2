// The form shown on the window's own surface: the composed rectangles are copied, enlarged by
// the view, into the surface's pixels, and only they are sent to the screen.
#pragma once

#include <vector>

#include "platform/sdl/window_presenter.h"

namespace monostabil {

class SurfacePresenter final : public WindowPresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window);

  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  std::optional<WindowSize> DrawingSize() override;
  void SetView(const ZoomView& view) override;

 private:
  void Copy(const Bitmap& frame, const Rect& form_rect, SDL_Surface* surface) const;

  ZoomView view_;
  bool whole_window_ = true;
  std::vector<SDL_Rect> shown_;  // kept between frames: presenting allocates nothing
};

}  // namespace monostabil
