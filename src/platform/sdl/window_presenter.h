// How the desktop window shows the form's pixels. There are two ways, chosen once when the
// window opens: the window's own surface (surface_presenter.h), or a texture that a renderer
// draws (texture_presenter.h) where SDL has no surface for the screen. Both show the form
// through the view the host sets, white beyond the form, and draw again only the window pixels
// that show what the form composed anew: what to draw and the drawing are ScaledTarget's, the
// copy to the screen each presenter's own.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/view/pixel_layout.h"
#include "platform/view/scaled_target.h"
#include "platform/view/scaled_view.h"
#include "toolkit/form_driver.h"

namespace monostabil {

class WindowPresenter : public Presenter {
 public:
  explicit WindowPresenter(SDL_Window* window) : window_(window) {}
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // The caption goes to the window's title (and, on X11, to its name in Latin-1).
  void ShowCaption(const std::string& caption) final;

  // The window's size in the pixels it is drawn in; none when SDL cannot tell.
  virtual std::optional<WindowSize> DrawingSize() = 0;

  // From the next ShowRects on, the form is shown through `view`; that one paints the whole
  // window, white around the form.
  void SetView(const View& view) { target_.SetView(view); }

 protected:
  SDL_Window* Window() const { return window_; }
  ScaledTarget& Target() { return target_; }

 private:
  SDL_Window* window_;
  ScaledTarget target_;
};

// The window's own surface where SDL has one for the screen's pixels, otherwise a renderer's
// texture; none, with `error` set to one line, on a screen neither can draw on (one of 8 bits
// per pixel, as a rule).
std::unique_ptr<WindowPresenter> ChoosePresenter(SDL_Window* window, std::string* error);

// Where the colour channels lie in a 32-bit pixel of `format`; none for a format of another
// size, or one that drops bits of a channel.
std::optional<PixelLayout> LayoutOf(const SDL_PixelFormat& format);

// What SDL said last, or that it gave no reason.
std::string SdlError();

}  // namespace monostabil
