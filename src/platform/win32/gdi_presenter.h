// Shows the form in a Windows window with GDI: the window's picture is kept as 32-bit pixels
// of the window's size (the form as the view shows it, white around it), what changed is drawn
// into it as ScaledTarget plans it and copied to the window with SetDIBitsToDevice, and
// WM_PAINT copies what Windows asks for from the same pixels.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/view/scaled_target.h"
#include "platform/view/scaled_view.h"
#include "toolkit/form_driver.h"

namespace monostabil {

class GdiPresenter : public Presenter {
 public:
  void Attach(HWND window) { window_ = window; }

  // The window's client area is `width` x `height` and shows the form through `view`: the
  // whole picture is drawn again from the form's retained frame.
  void SetView(int width, int height, const View& view, const Bitmap& frame);
  const View& CurrentView() const { return target_.CurrentView(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  void ShowCaption(const std::string& caption) override;

  // WM_PAINT: copies the area Windows asks for. True the first time it is copied.
  bool Paint();

 private:
  bool Copy(HDC dc, const Rect& window_rect);
  Rect WindowArea() const { return Rect{0, 0, width_, height_}; }
  WindowPixels Pixels();

  HWND window_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  ScaledTarget target_;
  std::vector<uint32_t> pixels_;  // width_ x height_, rows from the top
  // A copy to the window failed (as it may while the desktop is locked): the next shows the
  // whole picture.
  bool stale_ = false;
  bool painted_ = false;
};

}  // namespace monostabil
