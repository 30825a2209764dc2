// A push button: a caption on a raised face, pressed while the mouse button or the space bar
// holds it, clicked on release inside it; Enter clicks it at once. Once the keyboard has been
// used, a dotted rectangle inside the face shows that the button has the focus.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/control.h"

namespace monostabil {

class TButton : public TControl {
 public:
  explicit TButton(std::string name) : TControl(std::move(name), ControlKind::kWindowed) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void SetFont(std::shared_ptr<const Font> font);
  bool Pressed() const { return mouse_down_ ? mouse_inside_ : key_down_; }
  bool ShowsFocusCue() const { return focus_cue_; }

  std::function<void()> OnClick;

  bool SwallowsDoubleClick() const override { return false; }
  void MouseDown(Point p, bool repeated) override;
  void MouseMove(Point p, bool inside) override;
  void MouseUp(Point p, bool inside) override;
  void CancelMouse() override;
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void CancelKeys() override;
  void ShowFocusCue() override;

 protected:
  void Paint(Canvas& canvas) override;

 private:
  void SetLook(bool mouse_down, bool mouse_inside, bool key_down);
  void Click();

  std::string caption_;
  std::u32string caption_text_;
  std::shared_ptr<const Font> font_;
  bool mouse_down_ = false;
  bool mouse_inside_ = false;
  bool key_down_ = false;
  bool focus_cue_ = false;
};

}  // namespace monostabil
