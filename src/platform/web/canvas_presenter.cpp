#include "platform/web/canvas_presenter.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/view/draw_scaled.h"

namespace monostabil {

namespace {

// clang-format off
EM_JS(void, SizeCanvas, (int width, int height), {
  Module['canvas'].width = width;
  Module['canvas'].height = height;
});

// Copies the listed rectangles (x, y, width, height each) of the RGBA frame into the page's
// canvas. The ImageData is a view on the module's memory, made afresh each time because a
// grown memory leaves old views detached; putImageData with a dirty rectangle copies only it.
// The page's onFrame then learns which rectangles changed (it shows the canvas enlarged
// elsewhere).
EM_JS(void, PutFrameRects, (const uint8_t* rgba, int width, int height, const int32_t* rects,
                            int count), {
  const context = Module['canvas'].getContext('2d');
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  const image = new ImageData(pixels, width, height);
  const changed = [];
  for (let i = 0; i < count; ++i) {
    const r = (rects >> 2) + i * 4;
    context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    changed.push([HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]]);
  }
  if (Module['onFrame']) Module['onFrame'](changed);
});

EM_JS(void, PutCaption, (const char* caption), {
  if (Module['onCaption']) Module['onCaption'](UTF8ToString(caption));
});
// clang-format on

size_t RgbaBytes(const Bitmap& frame) {
  return static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height()) * 4;
}

}  // namespace

CanvasPresenter::CanvasPresenter(const Bitmap& frame) : rgba_(RgbaBytes(frame)) {
  SizeCanvas(frame.Width(), frame.Height());
}

bool CanvasPresenter::ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) {
  size_t count = 0;
  Rect last;
  for (const Rect& rect : rects) {
    const Rect r = rect.Intersect(frame.Bounds());
    if (r.IsEmpty()) {
      continue;
    }
    CopyUnscaled(frame, r, kRgbaBytes, rgba_.data(), frame.Width() * 4);
    // The form hands over no more rectangles than the list holds; were it ever more, the last
    // one grows to take in the rest.
    if (count == kMaxComposedRects) {
      last = last.Union(r);
    } else {
      last = r;
      ++count;
    }
    int32_t* shown = &shown_[4 * (count - 1)];
    shown[0] = last.left;
    shown[1] = last.top;
    shown[2] = last.width;
    shown[3] = last.height;
  }
  if (count > 0) {
    PutFrameRects(rgba_.data(), frame.Width(), frame.Height(), shown_.data(),
                  static_cast<int>(count));
  }
  return true;
}

void CanvasPresenter::ShowCaption(const std::string& caption) {
  PutCaption(caption.c_str());
}

}  // namespace monostabil
