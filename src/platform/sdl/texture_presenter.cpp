#include "platform/sdl/texture_presenter.h"

namespace monostabil {

std::unique_ptr<TexturePresenter> TexturePresenter::Create(SDL_Window* window,
                                                           const Bitmap& frame) {
  // Enlarged pixels stay sharp squares.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SdlRenderer renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) {
    return nullptr;
  }
  SdlTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB24,
                                       SDL_TEXTUREACCESS_STREAMING, frame.Width(), frame.Height()));
  if (!texture) {
    return nullptr;
  }
  return std::unique_ptr<TexturePresenter>(
      new TexturePresenter(window, std::move(renderer), std::move(texture)));
}

TexturePresenter::TexturePresenter(SDL_Window* window, SdlRenderer renderer, SdlTexture texture)
    : WindowPresenter(window), renderer_(std::move(renderer)), texture_(std::move(texture)) {}

std::optional<WindowSize> TexturePresenter::DrawingSize() {
  WindowSize size;
  if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
    return std::nullopt;
  }
  return size;
}

bool TexturePresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  for (const Rect& r : rects) {
    const SDL_Rect area{r.left, r.top, r.width, r.height};
    if (SDL_UpdateTexture(texture_.get(), &area, frame.Row(r.top) + r.left * 3, frame.Stride()) !=
        0) {
      return false;
    }
  }
  // A renderer keeps nothing of the last picture it showed: the whole window is drawn each time.
  const Rect shown = FormToWindow(view_, frame.Bounds());
  const SDL_Rect form_area{shown.left, shown.top, shown.width, shown.height};
  if (SDL_SetRenderDrawColor(renderer_.get(), 255, 255, 255, 255) != 0 ||
      SDL_RenderClear(renderer_.get()) != 0 ||
      SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &form_area) != 0) {
    return false;
  }
  SDL_RenderPresent(renderer_.get());
  return true;
}

}  // namespace monostabil
