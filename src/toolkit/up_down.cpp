/*
 * Tracks the arrow held by the mouse and whether the pointer is still on it. A timer, made at the
 * first press, repeats the step: the first step comes on the press, the next after kRepeatDelayMs,
 * later ones every kRepeatIntervalMs. Mouse steps and ClickArrow both go through Step, which
 * clamps and fires OnClick only when the position really changed.
 */
#include "toolkit/up_down.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "toolkit/updown_look.h"

namespace monostabil {

TUpDown::TUpDown(std::string name) : TControl(std::move(name), ControlKind::kWindowed) {}

TUpDown::~TUpDown() = default;

void TUpDown::SetPosition(int16_t v) {
  // The position is not painted, so no invalidate follows.
  const int16_t clamped = std::clamp(v, min_, max_);
  if (clamped == position_) {
    return;
  }
  position_ = clamped;
}

std::optional<UpDownButton> TUpDown::PressedButton() const {
  if (held_ && held_inside_) {
    return held_;
  }
  return std::nullopt;
}

std::optional<UpDownButton> TUpDown::ButtonAt(Point p) const {
  if (!Rect{0, 0, Width(), Height()}.Contains(p.x, p.y)) {
    return std::nullopt;
  }
  // A press on the gap between the arrows counts for the upper arrow.
  return p.y < kUpDownLowerArrowTop ? UpDownButton::btNext : UpDownButton::btPrev;
}

void TUpDown::Step(UpDownButton arrow) {
  const int delta = arrow == UpDownButton::btNext ? increment_ : -increment_;
  // Worked in int so the sum cannot wrap in int16_t. For example, max 100, position 98 and
  // increment 5 give 103, clamped to 100.
  const int target = std::clamp(static_cast<int>(position_) + delta, static_cast<int>(min_),
                                static_cast<int>(max_));
  if (target == position_) {
    return;  // at a limit: nothing changes and no click follows
  }
  position_ = static_cast<int16_t>(target);
  if (OnClick) {
    OnClick(arrow);
  }
}

void TUpDown::ClickArrow(UpDownButton arrow) {
  // A hidden spinner takes no input, from the mouse or from a key.
  if (Showing()) {
    Step(arrow);
  }
}

void TUpDown::MouseDown(Point p, bool) {
  held_ = ButtonAt(p);
  held_inside_ = held_.has_value();
  if (!held_) {
    return;
  }
  Invalidate();
  if (!repeat_) {
    repeat_ = std::make_unique<TTimer>(*Form());
    repeat_->OnTimer = [this] {
      // While the pointer is off the held arrow, the timer keeps running but steps nothing.
      if (held_ && held_inside_) {
        // The first tick comes after the delay; from then on the interval is the shorter repeat
        // rate.
        repeat_->SetInterval(kRepeatIntervalMs);
        Step(*held_);
      }
    };
  }
  // Reset on every press, so the delay starts again even when the timer already exists.
  repeat_->SetInterval(kRepeatDelayMs);
  repeat_->SetEnabled(true);
  Step(*held_);
}

void TUpDown::MouseMove(Point p, bool) {
  if (!held_) {
    return;
  }
  // A pointer on the other arrow counts as outside.
  const bool inside = ButtonAt(p) == held_;
  if (inside != held_inside_) {
    held_inside_ = inside;
    Invalidate();
  }
}

void TUpDown::Release() {
  if (repeat_) {
    repeat_->SetEnabled(false);
  }
  if (held_) {
    held_.reset();
    held_inside_ = false;
    Invalidate();
  }
}

void TUpDown::MouseUp(Point, bool) {
  Release();
}

void TUpDown::CancelMouse() {
  Release();
}

void TUpDown::Paint(Canvas& canvas) {
  canvas.FillRect(Rect{0, 0, Width(), Height()}, BackgroundColor());
  const auto pressed = PressedButton();
  PaintUpDownButton(
      canvas, Point{0, 0}, UpDownArrow::kUp,
      pressed == UpDownButton::btNext ? ButtonState::kPressed : ButtonState::kReleased);
  PaintUpDownButton(
      canvas, Point{0, kUpDownLowerArrowTop}, UpDownArrow::kDown,
      pressed == UpDownButton::btPrev ? ButtonState::kPressed : ButtonState::kReleased);
}

}  // namespace monostabil
