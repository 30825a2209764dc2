/*
 * Shows the frame on the window's SDL surface. ShowRects asks ScaledTarget to plan the window
 * rectangles for the surface's size, and Draw fills them. It draws straight into a 32-bit surface,
 * or into a 32-bit staging surface that is then blitted into the window's surface. Only the
 * planned rectangles are then sent to the screen, or the whole surface when the plan covered the
 * whole window.
 */
#include "platform/sdl/surface_presenter.h"

namespace monostabil {

SurfacePresenter::SurfacePresenter(SDL_Window* window) : WindowPresenter(window) {}

std::optional<WindowSize> SurfacePresenter::DrawingSize() {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return std::nullopt;
  }
  return WindowSize{surface->w, surface->h};
}

bool SurfacePresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr) {
    return false;
  }
  const std::vector<Rect>& drawn = Target().Plan(rects, WindowSize{surface->w, surface->h});
  // An empty plan means nothing changed on screen, so it succeeds without drawing or updating.
  if (drawn.empty()) {
    return true;
  }
  if (!Draw(frame, drawn, surface)) {
    return false;
  }
  if (Target().PlannedWholeWindow()) {
    return SDL_UpdateWindowSurface(Window()) == 0;
  }
  // shown_ is cleared and refilled each time, so its capacity is reused.
  shown_.clear();
  for (const Rect& r : drawn) {
    shown_.push_back(SDL_Rect{r.left, r.top, r.width, r.height});
  }
  return SDL_UpdateWindowSurfaceRects(Window(), shown_.data(), static_cast<int>(shown_.size())) ==
         0;
}

bool SurfacePresenter::Draw(const Bitmap& frame, const std::vector<Rect>& drawn,
                            SDL_Surface* surface) {
  // A surface with a usable 32-bit layout is locked and drawn into directly, and the staging
  // surface is freed because it is not needed.
  if (const std::optional<PixelLayout> layout = LayoutOf(*surface->format)) {
    // The usual 32-bit surface: drawn into directly.
    staging_.reset();
    if (SDL_LockSurface(surface) != 0) {
      return false;
    }
    const WindowPixels pixels{static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w,
                              surface->h, *layout};
    for (const Rect& r : drawn) {
      Target().Draw(frame, r, pixels);
    }
    SDL_UnlockSurface(surface);
    return true;
  }
  // The staging surface is made anew only when the window's size differs from it. For example,
  // going from 800x600 to 1024x768 replaces it.
  if (!staging_ || staging_->w != surface->w || staging_->h != surface->h) {
    staging_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!staging_) {
      return false;
    }
  }
  const WindowPixels staging{static_cast<uint8_t*>(staging_->pixels), staging_->pitch, staging_->w,
                             staging_->h, kXrgb};
  for (const Rect& r : drawn) {
    Target().Draw(frame, r, staging);
    SDL_Rect area{r.left, r.top, r.width, r.height};
    // The destination is a copy, because SDL_BlitSurface writes the clipped rectangle back into
    // it. SDL converts from XRGB to the surface's format during the blit.
    SDL_Rect target = area;
    if (SDL_BlitSurface(staging_.get(), &area, surface, &target) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace monostabil
