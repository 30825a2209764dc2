#include "platform/headless/headless_host.h"

#include "toolkit/form.h"

namespace monostabil {

// A test that never takes the rectangles gets their bounding rectangle, as a slow real window
// would, once the list is as long as the form lets its own grow: it never grows without end.
bool RecordingPresenter::ShowRects(const Bitmap& /*frame*/, const std::vector<Rect>& rects) {
  shown_.insert(shown_.end(), rects.begin(), rects.end());
  if (shown_.size() > kMaxComposedRects) {
    Rect all = shown_.front();
    for (const Rect& r : shown_) {
      all = all.Union(r);
    }
    shown_.assign(1, all);
  }
  return true;
}

RecordingPresenter::RecordingPresenter() {
  // Room for a full list and a full settle's worth besides, so a long run allocates nothing.
  shown_.reserve(2 * kMaxComposedRects);
}

std::vector<Rect> RecordingPresenter::TakeShownRects() {
  std::vector<Rect> out(shown_);
  shown_.clear();
  return out;
}

HeadlessHost::HeadlessHost(TForm& form, VirtualClock& clock)
    : clock_(&clock), driver_(form, presenter_) {
  Settle();
}

void HeadlessHost::Settle() {
  driver_.Settle();
}

void HeadlessHost::Advance(int64_t ms) {
  const int64_t target = clock_->NowMs() + ms;
  for (;;) {
    const Settled settled = driver_.Settle();
    if (!settled.wait_ms || clock_->NowMs() + *settled.wait_ms > target) {
      break;
    }
    clock_->Set(clock_->NowMs() + *settled.wait_ms);
    driver_.FireDueTimers();
  }
  clock_->Set(target);
  Settle();
}

void HeadlessHost::Stall(int64_t ms) {
  clock_->Set(clock_->NowMs() + ms);
  driver_.FireDueTimers();
  Settle();
}

void HeadlessHost::Press(int x, int y) {
  driver_.Press(Point{x, y});
  Settle();
}

bool HeadlessHost::Press(int x, int y, const PointerContact& contact) {
  const bool taken = driver_.Press(Point{x, y}, contact);
  Settle();
  return taken;
}

void HeadlessHost::Move(int x, int y) {
  driver_.Move(Point{x, y});
  Settle();
}

void HeadlessHost::Release(int x, int y) {
  driver_.Release(Point{x, y});
  Settle();
}

void HeadlessHost::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void HeadlessHost::PressKey(Key key) {
  KeyDown(key, KeyModifiers{}, KeyRepeat::kFirstPress);
}

void HeadlessHost::ReleaseKey(Key key) {
  driver_.KeyUp(key);
  Settle();
}

Key HeadlessHost::KeyDown(Key key, const KeyModifiers& modifiers, KeyRepeat repeat) {
  const Key left = driver_.KeyDown(key, modifiers, repeat);
  Settle();
  return left;
}

void HeadlessHost::TypeCharacter(char32_t ch) {
  driver_.TypeCharacter(ch);
  Settle();
}

void HeadlessHost::LoseInput() {
  driver_.LoseInput();
  Settle();
}

void HeadlessHost::ViewChanged() {
  driver_.ViewChanged();
  Settle();
}

void HeadlessHost::LoseFocus() {
  driver_.LoseFocus();
  Settle();
}

void HeadlessHost::Expose() {
  driver_.RedrawAll();
  Settle();
}

void HeadlessHost::HoldTimers() {
  driver_.HoldTimers();
  Settle();
}

void HeadlessHost::ReleaseTimers() {
  driver_.ReleaseTimers();
  Settle();
}

const Bitmap& HeadlessHost::Frame() {
  Settle();
  return driver_.Form().Frame();
}

}  // namespace monostabil
