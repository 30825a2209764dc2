#include "platform/sdl/surface_presenter.h"

#include <cstring>

namespace monostabil {

SurfacePresenter::SurfacePresenter(SDL_Window* window) : WindowPresenter(window) {}

std::optional<WindowSize> SurfacePresenter::DrawingSize() {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return std::nullopt;
  }
  return WindowSize{surface->w, surface->h};
}

void SurfacePresenter::SetView(const ZoomView& view) {
  view_ = view;
  whole_window_ = true;
}

bool SurfacePresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return false;
  }
  const bool whole_window = whole_window_;
  whole_window_ = false;
  if (whole_window &&
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255)) != 0) {
    return false;
  }
  const Rect window_area{0, 0, surface->w, surface->h};
  shown_.clear();
  if (SDL_LockSurface(surface) != 0) {
    return false;
  }
  for (const Rect& r : rects) {
    const Rect clipped = FormToWindow(view_, r).Intersect(window_area);
    if (clipped.IsEmpty()) {
      continue;
    }
    Copy(frame, r, surface);
    shown_.push_back(SDL_Rect{clipped.left, clipped.top, clipped.width, clipped.height});
  }
  SDL_UnlockSurface(surface);
  if (whole_window) {
    return SDL_UpdateWindowSurface(Window()) == 0;
  }
  return shown_.empty() || SDL_UpdateWindowSurfaceRects(Window(), shown_.data(),
                                                        static_cast<int>(shown_.size())) == 0;
}

void SurfacePresenter::Copy(const Bitmap& frame, const Rect& form_rect,
                            SDL_Surface* surface) const {
  const SDL_PixelFormat* fmt = surface->format;
  if (fmt->BytesPerPixel == 4 && fmt->Rloss == 0 && fmt->Gloss == 0 && fmt->Bloss == 0) {
    // The usual 32-bit surface: each channel placed by its shift, no call per pixel.
    CopyEnlarged(frame, form_rect, view_,
                 PixelLayout{fmt->Rshift, fmt->Gshift, fmt->Bshift, fmt->Amask},
                 static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h);
    return;
  }
  const Rect target = FormToWindow(view_, form_rect.Intersect(frame.Bounds()))
                          .Intersect(Rect{0, 0, surface->w, surface->h});
  for (int y = target.top; y < target.Bottom(); ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = target.left; x < target.Right(); ++x) {
      const Point p = WindowToForm(view_, Point{x, y});
      const Rgb c = frame.At(p.x, p.y);
      const uint32_t pixel = SDL_MapRGB(fmt, c.r, c.g, c.b);
      std::memcpy(row + x * fmt->BytesPerPixel, &pixel, fmt->BytesPerPixel);
    }
  }
}

}  // namespace monostabil
