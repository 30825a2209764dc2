#include "platform/win32/gdi_presenter.h"

#include <span>

#include "platform/win32/utf16.h"

namespace monostabil {

void GdiPresenter::SetView(int width, int height, const View& view, const Bitmap& frame) {
  width_ = width;
  height_ = height;
  target_.SetView(view);
  // Every pixel is drawn below: the form and the white around it.
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (const Rect& r : target_.Plan({}, WindowSize{width_, height_})) {
    target_.Draw(frame, r, Pixels());
  }
  InvalidateRect(window_, nullptr, FALSE);
}

bool GdiPresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  const std::vector<Rect>& drawn = target_.Plan(rects, WindowSize{width_, height_});
  for (const Rect& r : drawn) {
    target_.Draw(frame, r, Pixels());
  }
  const Rect whole = WindowArea();
  const std::span<const Rect> shown = stale_ ? std::span<const Rect>(&whole, 1) : drawn;
  if (shown.empty()) {
    return true;
  }
  HDC dc = GetDC(window_);
  bool copied = dc != nullptr;
  for (const Rect& r : shown) {
    copied = copied && Copy(dc, r);
  }
  if (dc != nullptr) {
    ReleaseDC(window_, dc);
  }
  // The pixels are kept: a copy that failed is made again with the next picture shown, and
  // Windows asks for every part it lost with WM_PAINT.
  stale_ = !copied;
  return true;
}

void GdiPresenter::ShowCaption(const std::string& caption) {
  SetWindowTextW(window_, Utf16(caption).c_str());
}

bool GdiPresenter::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  if (dc == nullptr) {
    // Windows would ask again and again for an area left invalid.
    ValidateRect(window_, nullptr);
    stale_ = true;
    return false;
  }
  const Rect asked = Rect::FromEdges(paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right,
                                     paint.rcPaint.bottom)
                         .Intersect(WindowArea());
  const bool copied = asked.IsEmpty() || Copy(dc, asked);
  EndPaint(window_, &paint);
  stale_ = stale_ || !copied;
  const bool first = copied && !painted_;
  painted_ = painted_ || copied;
  return first;
}

WindowPixels GdiPresenter::Pixels() {
  return WindowPixels{reinterpret_cast<uint8_t*>(pixels_.data()), width_ * 4, width_, height_,
                      kXrgb};
}

// The rows of the rectangle are handed over as a DIB of their own, top row first, so the
// source's place needs no reading of how GDI counts rows.
bool GdiPresenter::Copy(HDC dc, const Rect& r) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -r.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const uint32_t* rows = pixels_.data() + static_cast<size_t>(r.top) * static_cast<size_t>(width_);
  return SetDIBitsToDevice(dc, r.left, r.top, static_cast<DWORD>(r.width),
                           static_cast<DWORD>(r.height), r.left, 0, 0, static_cast<UINT>(r.height),
                           rows, &info, DIB_RGB_COLORS) != 0;
}

}  // namespace monostabil
