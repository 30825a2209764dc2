// A spinner: a vertical pair of arrow buttons that step a 16-bit position between Min and
// Max by Increment, without wrapping. A press steps at once; holding the arrow repeats the
// step. The click event follows every step that changed the position, never a step that
// stayed at a limit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "toolkit/control.h"

namespace monostabil {

class TTimer;

enum class UpDownButton { btNext, btPrev };  // the upper arrow, the lower arrow

class TUpDown : public TControl {
 public:
  explicit TUpDown(std::string name);
  ~TUpDown() override;

  int16_t Min() const { return min_; }
  int16_t Max() const { return max_; }
  int16_t Increment() const { return increment_; }
  int16_t Position() const { return position_; }
  void SetMin(int16_t v) { min_ = v; }
  void SetMax(int16_t v) { max_ = v; }
  void SetIncrement(int16_t v) { increment_ = v; }
  // Sets the position directly (clamped to Min..Max), without a click event.
  void SetPosition(int16_t v);
  // The arrow held down and shown pressed, if any.
  std::optional<UpDownButton> PressedButton() const;

  std::function<void(UpDownButton)> OnClick;
  bool TakesPress() const override { return true; }

  // One step as a click on that arrow gives it (a key that stands for the arrow): nothing
  // while the spinner is not showing, nothing at a limit.
  void ClickArrow(UpDownButton arrow);

  void MouseDown(Point p, bool repeated) override;
  void MouseMove(Point p, bool inside) override;
  void MouseUp(Point p, bool inside) override;
  void CancelMouse() override;

  // How long an arrow must be held before it repeats, and how often it repeats then.
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

 protected:
  void Paint(Canvas& canvas) override;

 private:
  std::optional<UpDownButton> ButtonAt(Point p) const;
  void Step(UpDownButton arrow);
  void Release();

  int16_t min_ = 0;
  int16_t max_ = 100;
  int16_t increment_ = 1;
  int16_t position_ = 0;
  std::optional<UpDownButton> held_;
  bool held_inside_ = false;
  std::unique_ptr<TTimer> repeat_;
};

}  // namespace monostabil
