// The base of every control: bounds in the parent, visibility, children, painting and
// invalidation.
//
// Graphic controls (image, label, paint box) are painted by their parent in creation order;
// windowed controls (panel, button, up-down) lie above every graphic sibling, later above
// earlier. The same order, reversed, decides which control a press lands on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

class TForm;

enum class ControlKind { kGraphic, kWindowed };

// Whether the pointer lands on a control, or passes through it (and its children) to what lies
// beneath: words written on a control that answers the click itself.
enum class PointerInput { kTakes, kPassesThrough };

class TControl;

// What a point lands on: the deepest showing control there, and the point in that control's
// own coordinates.
struct Hit {
  TControl* control;
  Point local;
};

class TControl {
 public:
  TControl(std::string name, ControlKind kind) : name_(std::move(name)), kind_(kind) {}
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  bool IsWindowed() const { return kind_ == ControlKind::kWindowed; }

  // Bounds relative to the parent's top-left corner.
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  const Rect& Bounds() const { return bounds_; }
  void SetLeft(int v) { SetBounds(Rect{v, bounds_.top, bounds_.width, bounds_.height}); }
  void SetTop(int v) { SetBounds(Rect{bounds_.left, v, bounds_.width, bounds_.height}); }
  void SetWidth(int v) { SetBounds(Rect{bounds_.left, bounds_.top, v, bounds_.height}); }
  void SetHeight(int v) { SetBounds(Rect{bounds_.left, bounds_.top, bounds_.width, v}); }
  // Changing the bounds redraws the area the control leaves and the area it takes.
  void SetBounds(const Rect& r);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Visible itself and all its parents visible.
  bool Showing() const;

  // An opaque control sets every pixel of its rectangle when it paints, so whatever lies
  // beneath it is not painted where it covers the area being composed. Windowed controls are
  // always opaque; a graphic control is when its owner says so.
  bool Opaque() const { return opaque_ || kind_ == ControlKind::kWindowed; }
  void SetOpaque(bool v) { opaque_ = v; }

  PointerInput Pointer() const { return pointer_; }
  void SetPointer(PointerInput pointer) { pointer_ = pointer; }

  TControl* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
  // Bounds in window-client coordinates: the bounds moved by every parent's place. The form
  // itself lies at 0, 0, so no parent needs telling apart.
  Rect WindowRect() const;

  // Adds a child, which is owned by this control from now on; returns it for convenience.
  template <typename T>
  T* Add(std::unique_ptr<T> child) {
    T* raw = child.get();
    Adopt(std::move(child));
    return raw;
  }

  // Paints this control and its children into `canvas` (local coordinates, clipped).
  void PaintTree(Canvas& canvas);
  // The deepest showing control under `p` (local coordinates) that takes the pointer, this one
  // if no child is hit, with `p` in that control's coordinates.
  Hit HitTest(Point p);

  // Mouse input, in local coordinates; a control gets the press, then moves and the release
  // while it holds the capture. `repeated` marks the second press of a double-click.
  virtual void MouseDown(Point, bool /*repeated*/) {}
  virtual void MouseMove(Point, bool /*inside*/) {}
  virtual void MouseUp(Point, bool /*inside*/) {}
  // The capture was taken away (the control was hidden while pressed, or the window lost the
  // pointer): the press ends without a click.
  virtual void CancelMouse() {}
  // True when a press on the control does something (a button, an arrow, a panel with a click
  // event); the picture, the labels and a panel's background take presses but do nothing.
  virtual bool TakesPress() const { return false; }
  // The colour that a child which takes its parent's colour paints its background with.
  virtual Rgb BackgroundColor() const {
    return parent_ != nullptr ? parent_->BackgroundColor() : clWhite;
  }

  // Keys reach the control that has the focus.
  virtual void KeyDown(Key) {}
  virtual void KeyUp(Key) {}
  // The window lost the keyboard: a key holding the control down ends without a click.
  virtual void CancelKeys() {}
  // The keyboard has been used: a control that can have the focus shows, from now on, where
  // the focus is.
  virtual void ShowFocusCue() {}
  // The window lost the keyboard: the cue goes until a key is pressed in it again.
  virtual void HideFocusCue() {}

 protected:
  virtual void Paint(Canvas& canvas) = 0;
  // Redraws the whole control at the next compose.
  void Invalidate();
  TForm* Form() const;
  // The form when this control and all its parents are visible, nullptr when it is not
  // showing; with `window_rect`, also the control's rectangle in window-client coordinates,
  // found on the same walk up.
  TForm* FormShowing(Rect* window_rect = nullptr) const;
  // The form itself answers with itself; every other control with nullptr.
  virtual TForm* AsForm() { return nullptr; }

 private:
  void Adopt(std::unique_ptr<TControl> child);

  std::string name_;
  ControlKind kind_;
  Rect bounds_{};
  bool visible_ = true;
  bool opaque_ = false;
  PointerInput pointer_ = PointerInput::kTakes;
  TControl* parent_ = nullptr;
  std::vector<std::unique_ptr<TControl>> children_;
  // The children bottom layer first: graphic ones, then windowed ones, each in creation order.
  std::vector<TControl*> stacking_;
  size_t first_windowed_ = 0;

  friend class TForm;
};

}  // namespace monostabil
