#include "platform/web/web_host.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>

namespace monostabil {

namespace {

// Copies the listed rectangles (x, y, width, height each) of the RGBA frame into the page's
// canvas. The ImageData is a view on the module's memory, made afresh each time because a
// grown memory leaves old views detached; putImageData with a dirty rectangle copies only it.
// The page's onFrame, when it has one, then learns which rectangles changed (it shows the
// canvas enlarged elsewhere).
// clang-format off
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

// The window's caption is the page's title; a page that shows the state elsewhere too (the pause
// button) is told through Module.onCaption.
EM_JS(void, ShowCaption, (const char* caption), {
  const text = UTF8ToString(caption);
  document.title = text;
  if (typeof Module['onCaption'] === 'function') Module['onCaption'](text);
});
// clang-format on

size_t RgbaBytes(const Bitmap& frame) {
  return static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height()) * 4;
}

}  // namespace

int64_t BrowserClock::NowMs() const {
  return static_cast<int64_t>(std::floor(emscripten_get_now()));
}

WebHost::WebHost(TForm& form) : form_(&form), rgba_(RgbaBytes(form.Frame()), 255) {}

WebHost::~WebHost() {
  CancelTimeout();
}

void WebHost::Show() {
  form_->InvalidateAll();
  Settle();
}

void WebHost::PressMouse(Point p) {
  form_->PressMouse(p);
  Settle();
}

void WebHost::MoveMouse(Point p) {
  form_->MoveMouse(p);
  Settle();
}

void WebHost::ReleaseMouse(Point p) {
  form_->ReleaseMouse(p);
  Settle();
}

void WebHost::PressKey(Key key) {
  form_->PressKey(key);
  Settle();
}

void WebHost::ReleaseKey(Key key) {
  form_->ReleaseKey(key);
  Settle();
}

void WebHost::HidePage() {
  page_hidden_ = true;
  CancelTimeout();
}

void WebHost::ShowPage() {
  if (!page_hidden_) {
    return;
  }
  page_hidden_ = false;
  form_->RestartTimers();
  Settle();
}

void WebHost::Settle() {
  if (form_->Caption() != shown_caption_) {
    shown_caption_ = form_->Caption();
    ShowCaption(shown_caption_.c_str());
  }
  form_->Compose();
  form_->TakeComposedRects(rects_);
  Present(rects_);
  ArmTimeout();
}

void WebHost::Present(const std::vector<Rect>& rects) {
  const Bitmap& frame = form_->Frame();
  std::vector<int32_t> shown;
  shown.reserve(rects.size() * 4);
  for (const Rect& rect : rects) {
    const Rect r = rect.Intersect(frame.Bounds());
    if (r.IsEmpty()) {
      continue;
    }
    for (int y = r.top; y < r.Bottom(); ++y) {
      const uint8_t* src = frame.Row(y) + r.left * 3;
      uint8_t* dst = rgba_.data() + (static_cast<size_t>(y) * static_cast<size_t>(frame.Width()) +
                                     static_cast<size_t>(r.left)) *
                                        4;
      for (int x = 0; x < r.width; ++x, src += 3, dst += 4) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
      }
    }
    shown.insert(shown.end(), {r.left, r.top, r.width, r.height});
  }
  if (!shown.empty()) {
    PutFrameRects(rgba_.data(), frame.Width(), frame.Height(), shown.data(),
                  static_cast<int>(shown.size() / 4));
  }
}

void WebHost::ArmTimeout() {
  const auto due = form_->NextTimerDue();
  if (!due || page_hidden_) {
    CancelTimeout();
    return;
  }
  if (timeout_armed_ && timeout_due_ == *due) {
    return;
  }
  CancelTimeout();
  // A timeout that runs a little early fires nothing and is armed again; a late one (much
  // later in a background tab) finds the timer overdue, and the form fires it once.
  const double wait = std::max(0.0, static_cast<double>(*due) - emscripten_get_now());
  timeout_id_ = emscripten_set_timeout(&WebHost::OnTimeout, std::ceil(wait), this);
  timeout_armed_ = true;
  timeout_due_ = *due;
}

void WebHost::CancelTimeout() {
  if (timeout_armed_) {
    emscripten_clear_timeout(timeout_id_);
    timeout_armed_ = false;
  }
}

void WebHost::OnTimeout(void* host) {
  auto* self = static_cast<WebHost*>(host);
  self->timeout_armed_ = false;
  self->form_->FireDueTimers();
  self->Settle();
}

}  // namespace monostabil
