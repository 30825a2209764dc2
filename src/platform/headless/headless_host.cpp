#include "platform/headless/headless_host.h"

namespace monostabil {

HeadlessHost::HeadlessHost(TForm& form, VirtualClock& clock) : form_(&form), clock_(&clock) {
  Settle();
}

void HeadlessHost::Settle() {
  form_->Compose();
}

void HeadlessHost::Advance(int64_t ms) {
  const int64_t target = clock_->NowMs() + ms;
  for (;;) {
    const auto due = form_->NextTimerDue();
    if (!due || *due > target) {
      break;
    }
    clock_->Set(*due);
    form_->FireDueTimers();
    Settle();
  }
  clock_->Set(target);
  Settle();
}

void HeadlessHost::Stall(int64_t ms) {
  clock_->Set(clock_->NowMs() + ms);
  form_->FireDueTimers();
  Settle();
}

void HeadlessHost::Press(int x, int y) {
  form_->PressMouse(Point{x, y});
  Settle();
}

void HeadlessHost::Move(int x, int y) {
  form_->MoveMouse(Point{x, y});
  Settle();
}

void HeadlessHost::Release(int x, int y) {
  form_->ReleaseMouse(Point{x, y});
  Settle();
}

void HeadlessHost::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void HeadlessHost::PressKey(Key key) {
  form_->PressKey(key);
  Settle();
}

void HeadlessHost::ReleaseKey(Key key) {
  form_->ReleaseKey(key);
  Settle();
}

void HeadlessHost::LoseFocus() {
  form_->CancelMousePress();
  form_->CancelKeyPress();
  Settle();
}

void HeadlessHost::Expose() {
  form_->InvalidateAll();
  Settle();
}

const Bitmap& HeadlessHost::Frame() {
  Settle();
  return form_->Frame();
}

}  // namespace monostabil
