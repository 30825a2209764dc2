// A periodic event on the window's own thread. The first event comes one interval after the
// timer is enabled, and each next one an interval after the one before was due, so a late event
// does not slow the rhythm. An event that falls due while something else runs waits, and
// events that fall due during a stall are not made up: the timer fires once and goes on from
// then.
#pragma once

#include <cstdint>
#include <functional>

namespace monostabil {

class TForm;

class TTimer {
 public:
  explicit TTimer(TForm& form);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int64_t DueAt() const { return due_; }

  std::function<void()> OnTimer;

  // Called by the form when the timer is due at `now`.
  void Fire(int64_t now);

 private:
  TForm* form_;
  int interval_ = 1000;
  bool enabled_ = false;
  int64_t due_ = 0;
};

}  // namespace monostabil
