#include "toolkit/form.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "toolkit/timer.h"

namespace monostabil {

TForm::TForm(std::string name, const Rect& client, Clock& clock)
    : TControl(std::move(name), ControlKind::kWindowed),
      screen_place_{client.left, client.top},
      clock_(&clock),
      frame_(client.width, client.height, clWhite) {
  SetBounds(Rect{0, 0, client.width, client.height});
  // The list a host takes trades places with the host's own; both hold a full list from the
  // start, so taking the rectangles never allocates.
  composed_.reserve(kMaxComposedRects);
  InvalidateAll();
}

TForm::~TForm() {
  // The controls go first, while the form is still whole: a spinner's repeat timer takes
  // itself off the form's timer list as it is destroyed.
  stacking_.clear();
  children_.clear();
}

void TForm::SetColor(Rgb c) {
  if (c == color_) {
    return;
  }
  color_ = c;
  InvalidateAll();
}

void TForm::Paint(Canvas& canvas) {
  canvas.FillRect(canvas.LocalClip(), color_);
}

void TForm::InvalidateRect(const Rect& window_rect) {
  // Changing the picture while it is being composed would leave the frame inconsistent.
  assert(!composing_);
  Rect r = window_rect.Intersect(frame_.Bounds());
  if (r.IsEmpty()) {
    return;
  }
  // Merge with a rectangle when the union adds little area: composing a rectangle has a cost
  // of its own, larger than that of a few thousand more pixels. A strip that moves by two
  // pixels, or two strips meeting at a corner, are composed as one rectangle. After a merge
  // the grown rectangle may now merge with one seen before, so the search starts again.
  for (const Rect& known : invalid_) {
    if (known.Contains(r)) {
      return;
    }
  }
  for (size_t k = 0; k < invalid_.size();) {
    const Rect& known = invalid_[k];
    if (known.left > r.Right() || r.left > known.Right() || known.top > r.Bottom() ||
        r.top > known.Bottom()) {
      // Apart, with a gap between: their union holds the gap as well, more than both.
      ++k;
      continue;
    }
    const int left = std::min(known.left, r.left);
    const int top = std::min(known.top, r.top);
    const int right = std::max(known.Right(), r.Right());
    const int bottom = std::max(known.Bottom(), r.Bottom());
    if ((right - left) * (bottom - top) <= known.Area() + r.Area()) {
      r = Rect{left, top, right - left, bottom - top};
      invalid_[k] = invalid_.back();
      invalid_.pop_back();
      k = 0;
      continue;
    }
    ++k;
  }
  invalid_.push_back(r);
}

void TForm::ComposeRect(const Rect& r) {
  composing_ = true;
  Canvas canvas(frame_, Point{0, 0}, r);
  PaintTree(canvas);
  composing_ = false;
  // A host that does not take the rectangles for a long while gets their bounding rectangle:
  // showing a few more pixels is harmless, a list that grows without end is not.
  if (composed_.size() >= kMaxComposedRects) {
    Rect all = r;
    for (const Rect& c : composed_) {
      all = all.Union(c);
    }
    composed_.clear();
    composed_.push_back(all);
  } else {
    composed_.push_back(r);
  }
}

void TForm::Compose() {
  // The two lists trade places and keep their capacity: composing allocates nothing.
  composing_list_.swap(invalid_);
  for (const Rect& r : composing_list_) {
    ComposeRect(r);
  }
  composing_list_.clear();
}

void TForm::ComposeNow(const Rect& window_rect) {
  const Rect r = window_rect.Intersect(frame_.Bounds());
  if (!r.IsEmpty()) {
    ComposeRect(r);
  }
}

void TForm::TakeComposedRects(std::vector<Rect>& out) {
  out.clear();
  out.swap(composed_);
}

std::vector<Rect> TForm::TakeComposedRects() {
  std::vector<Rect> out;
  TakeComposedRects(out);
  return out;
}

void TForm::PressMouse(Point p) {
  if (capture_ != nullptr) {
    return;  // a second button while one is held changes nothing
  }
  const Hit hit = HitTest(p);
  TControl* target = hit.control;
  const int64_t now = clock_->NowMs();
  const bool repeated = !last_press_was_double_ && target == last_press_control_ &&
                        now - last_press_time_ <= kDoubleClickMs &&
                        std::abs(p.x - last_press_point_.x) <= kDoubleClickSlop &&
                        std::abs(p.y - last_press_point_.y) <= kDoubleClickSlop;
  last_press_control_ = target;
  last_press_point_ = p;
  last_press_time_ = now;
  last_press_was_double_ = repeated;
  if (target == this) {
    return;
  }
  capture_ = target;
  capture_origin_ = Point{p.x - hit.local.x, p.y - hit.local.y};
  target->MouseDown(hit.local, repeated);
}

void TForm::MoveMouse(Point p) {
  if (capture_ == nullptr) {
    return;
  }
  // The controls that take a press keep their place while they hold it.
  const Rect r{capture_origin_.x, capture_origin_.y, capture_->Width(), capture_->Height()};
  capture_->MouseMove(Point{p.x - r.left, p.y - r.top}, r.Contains(p.x, p.y));
}

void TForm::ReleaseMouse(Point p) {
  TControl* target = capture_;
  capture_ = nullptr;
  if (target == nullptr) {
    return;
  }
  // Released inside when the release lands on the control itself, which is then showing and
  // under the pointer.
  const bool inside = HitTest(p).control == target;
  target->MouseUp(Point{p.x - capture_origin_.x, p.y - capture_origin_.y}, inside);
}

bool TForm::TakesPressAt(Point p) {
  return HitTest(p).control->TakesPress();
}

bool TForm::PressKey(Key key) {
  if (key != Key::kOther && focus_ != nullptr) {
    focus_->ShowFocusCue();
  }
  if (OnKeyDown && OnKeyDown(key)) {
    return true;
  }
  if (focus_ != nullptr && focus_->Showing()) {
    focus_->KeyDown(key);
  }
  return false;
}

void TForm::TypeCharacter(char32_t ch) {
  if (OnCharacter && OnCharacter(ch) && focus_ != nullptr) {
    focus_->ShowFocusCue();
  }
}

void TForm::ReleaseKey(Key key) {
  if (focus_ != nullptr) {
    focus_->KeyUp(key);
  }
}

void TForm::CancelMousePress() {
  if (TControl* held = capture_) {
    capture_ = nullptr;
    held->CancelMouse();
  }
  // The next press starts afresh: it is no second press of a double-click.
  last_press_control_ = nullptr;
}

void TForm::CancelKeyPress() {
  if (focus_ != nullptr) {
    focus_->CancelKeys();
  }
}

void TForm::HideFocusCue() {
  if (focus_ != nullptr) {
    focus_->HideFocusCue();
  }
}

void TForm::ControlHidden(TControl* control) {
  // A control that disappears under a held button loses the press.
  for (TControl* c = capture_; c != nullptr; c = c->Parent()) {
    if (c == control) {
      TControl* held = capture_;
      capture_ = nullptr;
      held->CancelMouse();
      break;
    }
  }
  if (last_press_control_ == control) {
    last_press_control_ = nullptr;
  }
}

void TForm::RegisterTimer(TTimer* timer) {
  timers_.push_back(timer);
}

void TForm::UnregisterTimer(TTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
  // A timer destroyed by a handler while the due ones fire is not touched again.
  std::replace(firing_.begin(), firing_.end(), timer, static_cast<TTimer*>(nullptr));
}

std::optional<int64_t> TForm::NextTimerDue() const {
  std::optional<int64_t> due;
  for (const TTimer* t : timers_) {
    if (t->Enabled() && (!due || t->DueAt() < *due)) {
      due = t->DueAt();
    }
  }
  return due;
}

void TForm::FireDueTimers() {
  const int64_t now = clock_->NowMs();
  // The timers as they stand before any handler runs: a handler may switch timers on or off,
  // make timers (they wait for their own interval, not for this round) or destroy them (they
  // are cleared from this list), and every timer here is looked at once.
  firing_ = timers_;
  for (size_t i = 0; i < firing_.size(); ++i) {
    TTimer* t = firing_[i];
    if (t != nullptr && t->Enabled() && t->DueAt() <= now) {
      t->Fire(now);
    }
  }
  firing_.clear();
}

void TForm::RestartTimers() {
  for (TTimer* t : timers_) {
    if (t->Enabled()) {
      t->SetEnabled(false);
      t->SetEnabled(true);
    }
  }
}

}  // namespace monostabil
