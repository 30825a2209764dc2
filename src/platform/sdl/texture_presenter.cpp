/*
 * Shows the frame through an SDL renderer. Create makes the renderer and a first texture.
 * ShowRects draws the planned rectangles into the picture pixels_ and uploads each one into the
 * streaming texture, then copies the whole texture to the window and presents it. The texture and
 * picture are remade only by FitTexture, when the renderer's output size changed.
 */
#include "platform/sdl/texture_presenter.h"

namespace monostabil {

std::unique_ptr<TexturePresenter> TexturePresenter::Create(SDL_Window* window) {
  // Index -1 lets SDL pick the first renderer that supports the window, and flags 0 ask for no
  // particular kind.
  SdlRenderer renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) {
    return nullptr;
  }
  // The constructor is private, so new is used here rather than make_unique.
  std::unique_ptr<TexturePresenter> presenter(new TexturePresenter(window, std::move(renderer)));
  // A renderer that makes no texture for the window cannot show it either.
  if (!presenter->FitTexture()) {
    return nullptr;
  }
  return presenter;
}

TexturePresenter::TexturePresenter(SDL_Window* window, SdlRenderer renderer)
    : WindowPresenter(window), renderer_(std::move(renderer)) {}

std::optional<WindowSize> TexturePresenter::DrawingSize() {
  WindowSize size;
  if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
    return std::nullopt;
  }
  return size;
}

bool TexturePresenter::FitTexture() {
  const std::optional<WindowSize> size = DrawingSize();
  if (!size || size->width <= 0 || size->height <= 0) {
    return false;
  }
  // An unchanged size keeps both the texture and the picture.
  if (texture_ && size->width == size_.width && size->height == size_.height) {
    return true;
  }
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, size->width, size->height));
  if (!texture_) {
    return false;
  }
  size_ = *size;
  pixels_.assign(static_cast<size_t>(size_.width) * size_.height, 0);
  return true;
}

bool TexturePresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  // The texture is refitted only when ScaledTarget has a whole-window draw due.
  if (Target().WholeWindowDue() && !FitTexture()) {
    return false;
  }
  // 4 bytes per XRGB pixel, so a window 800 pixels wide has a pitch of 3200 bytes.
  const int pitch = size_.width * 4;
  auto* pixels = reinterpret_cast<uint8_t*>(pixels_.data());
  const WindowPixels window{pixels, pitch, size_.width, size_.height, kXrgb};
  for (const Rect& r : Target().Plan(rects, size_)) {
    Target().Draw(frame, r, window);
    const SDL_Rect area{r.left, r.top, r.width, r.height};
    // The source is the rectangle's top-left pixel in the picture. For a rectangle at left 10, top
    // 20 in that window, the offset is 20*3200+10*4 = 64040 bytes.
    if (SDL_UpdateTexture(texture_.get(), &area, pixels + r.top * pitch + r.left * 4, pitch) != 0) {
      return false;
    }
  }
  // Null rectangles copy the whole texture onto the whole output, one to one because both have the
  // same size.
  if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) != 0) {
    return false;
  }
  SDL_RenderPresent(renderer_.get());
  return true;
}

}  // namespace monostabil
