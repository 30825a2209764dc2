#include "platform/sdl/surface_presenter.h"

#include "platform/view/draw_scaled.h"

namespace monostabil {

SurfacePresenter::SurfacePresenter(SDL_Window* window) : WindowPresenter(window) {}

std::optional<WindowSize> SurfacePresenter::DrawingSize() {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return std::nullopt;
  }
  return WindowSize{surface->w, surface->h};
}

void SurfacePresenter::SetView(const View& view) {
  view_ = view;
  whole_window_ = true;
}

bool SurfacePresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return false;
  }
  const Rect window_area{0, 0, surface->w, surface->h};
  const bool whole_window = whole_window_;
  whole_window_ = false;
  drawn_.clear();
  if (whole_window) {
    drawn_.push_back(window_area);
  } else {
    for (const Rect& r : rects) {
      if (const Rect shown = WindowRectOf(view_, r).Intersect(window_area); !shown.IsEmpty()) {
        drawn_.push_back(shown);
      }
    }
  }
  if (drawn_.empty()) {
    return true;
  }
  if (!Draw(frame, surface)) {
    return false;
  }
  if (whole_window) {
    return SDL_UpdateWindowSurface(Window()) == 0;
  }
  shown_.clear();
  for (const Rect& r : drawn_) {
    shown_.push_back(SDL_Rect{r.left, r.top, r.width, r.height});
  }
  return SDL_UpdateWindowSurfaceRects(Window(), shown_.data(), static_cast<int>(shown_.size())) ==
         0;
}

bool SurfacePresenter::Draw(const Bitmap& frame, SDL_Surface* surface) {
  if (const std::optional<PixelLayout> layout = LayoutOf(*surface->format)) {
    // The usual 32-bit surface: drawn into directly.
    staging_.reset();
    if (SDL_LockSurface(surface) != 0) {
      return false;
    }
    for (const Rect& r : drawn_) {
      DrawScaled(frame, view_, r, *layout, static_cast<uint8_t*>(surface->pixels), surface->pitch,
                 surface->w, surface->h);
    }
    SDL_UnlockSurface(surface);
    return true;
  }
  if (!staging_ || staging_->w != surface->w || staging_->h != surface->h) {
    staging_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!staging_) {
      return false;
    }
  }
  for (const Rect& r : drawn_) {
    DrawScaled(frame, view_, r, kXrgb, static_cast<uint8_t*>(staging_->pixels), staging_->pitch,
               staging_->w, staging_->h);
    SDL_Rect area{r.left, r.top, r.width, r.height};
    SDL_Rect target = area;
    if (SDL_BlitSurface(staging_.get(), &area, surface, &target) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace monostabil
