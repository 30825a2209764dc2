#include "toolkit/timer.h"

#include <algorithm>

#include "toolkit/form.h"

namespace monostabil {

TTimer::TTimer(TForm& form) : form_(&form) {
  form_->RegisterTimer(this);
}

TTimer::~TTimer() {
  form_->UnregisterTimer(this);
}

void TTimer::SetInterval(int ms) {
  interval_ = std::max(ms, 1);
  if (enabled_) {
    due_ = form_->GetClock().NowMs() + interval_;
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (enabled_) {
    due_ = form_->GetClock().NowMs() + interval_;
  }
}

void TTimer::Fire(int64_t now) {
  // The next event is one interval after this one was due, so an event handled a little late
  // does not push all later ones back and the rhythm holds on average. One that is late by a
  // whole interval or more stands for every event missed in the stall: the next comes one
  // interval after it is handled, and the missed ones are never made up.
  due_ += interval_;
  if (due_ <= now) {
    due_ = now + interval_;
  }
  if (OnTimer) {
    OnTimer();
  }
}

}  // namespace monostabil
