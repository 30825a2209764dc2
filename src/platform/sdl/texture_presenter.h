// The form shown through a renderer, where SDL has no surface for the window: the window's
// pixels are drawn, enlarged by the view, into a picture of the window's size that the
// presenter keeps, the changed window rectangles are copied into a texture of that size, and
// the renderer shows the texture one to one. A renderer keeps nothing of the last picture it
// showed, so every present copies the whole texture to the window.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_presenter.h"

namespace monostabil {

class TexturePresenter final : public WindowPresenter {
 public:
  // None, with SDL's error set, when SDL makes no renderer for the window or no texture of its
  // size.
  static std::unique_ptr<TexturePresenter> Create(SDL_Window* window);

  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  std::optional<WindowSize> DrawingSize() override;

 private:
  TexturePresenter(SDL_Window* window, SdlRenderer renderer);
  // A texture and a picture of the renderer's present size; false when SDL fails.
  bool FitTexture();

  SdlRenderer renderer_;
  SdlTexture texture_;
  WindowSize size_;
  std::vector<uint32_t> pixels_;  // the window's picture, size_.width pixels a row
};

}  // namespace monostabil
