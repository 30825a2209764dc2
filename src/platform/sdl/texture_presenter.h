// The form shown through a renderer, where SDL has no surface for the window: the texture holds
// the whole frame, and the renderer draws it on white, enlarged by the view with each form
// pixel an exact square of window pixels, so clicks map back as on a surface.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_presenter.h"

namespace monostabil {

class TexturePresenter final : public WindowPresenter {
 public:
  // None, with SDL's error set, when SDL makes no renderer or texture for the window.
  static std::unique_ptr<TexturePresenter> Create(SDL_Window* window, const Bitmap& frame);

  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  std::optional<WindowSize> DrawingSize() override;
  void SetView(const ZoomView& view) override { view_ = view; }

 private:
  TexturePresenter(SDL_Window* window, SdlRenderer renderer, SdlTexture texture);

  SdlRenderer renderer_;
  SdlTexture texture_;
  ZoomView view_;
};

}  // namespace monostabil
