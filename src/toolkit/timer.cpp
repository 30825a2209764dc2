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
  // The next event is one interval after this one is handled, so ticks missed during a
  // stall collapse into this single event.
  due_ = now + interval_;
  if (OnTimer) {
    OnTimer();
  }
}

}  // namespace monostabil
