/*
 * Holds what both presenters share: the caption, the choice between surface and texture at window
 * opening, the check of a surface's pixel layout, and SDL's last error as text.
 */
#include "platform/sdl/window_presenter.h"

#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/texture_presenter.h"
#include "platform/sdl/x11_repairs.h"

namespace monostabil {

void WindowPresenter::ShowCaption(const std::string& caption) {
  SDL_SetWindowTitle(window_, caption.c_str());
  WriteLatin1WindowName(window_, caption);
}

std::unique_ptr<WindowPresenter> ChoosePresenter(SDL_Window* window, std::string* error) {
  if (SDL_GetWindowSurface(window) != nullptr) {
    return std::make_unique<SurfacePresenter>(window);
  }
  // SDL's error is saved before the renderer is tried, since that attempt sets its own error.
  const std::string no_surface = SdlError();
  if (auto texture = TexturePresenter::Create(window)) {
    return texture;
  }
  const std::string no_renderer = SdlError();
  const int depth = ScreenDepth(window);
  // A depth of 0 or below, unknown, is written as "this screen".
  const std::string screen =
      depth > 0 ? "a screen of " + std::to_string(depth) + " bits per pixel" : "this screen";
  *error = "cannot draw into the window on " + screen + ": no window surface (" + no_surface +
           ") and no renderer (" + no_renderer + ")";
  return nullptr;
}

std::optional<PixelLayout> LayoutOf(const SDL_PixelFormat& format) {
  // A format that loses channel bits, such as 16-bit RGB565 whose red loses 3 bits, gets no layout
  // and is drawn through the staging surface.
  if (format.BytesPerPixel != 4 || format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0) {
    return std::nullopt;
  }
  return PixelLayout{format.Rshift, format.Gshift, format.Bshift, format.Amask};
}

std::string SdlError() {
  const char* said = SDL_GetError();
  // A null or empty error becomes a fixed text, so the message always gives a reason.
  return said != nullptr && *said != '\0' ? said : "SDL gave no reason";
}

}  // namespace monostabil
