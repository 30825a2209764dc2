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
  // The caption's font; nullptr before one is set.
  const Font* CaptionFont() const { return font_.get(); }
  // Shown pressed: while the mouse holds it, when the pointer is over it; else while the space
  // bar holds it.
  bool Pressed() const {
    return mouse_ != MouseHold::kNone ? mouse_ == MouseHold::kInside : key_ == KeyHold::kDown;
  }
  bool ShowsFocusCue() const { return focus_cue_; }

  std::function<void()> OnClick;
  bool TakesPress() const override { return true; }

  void MouseDown(Point p, bool repeated) override;
  void MouseMove(Point p, bool inside) override;
  void MouseUp(Point p, bool inside) override;
  void CancelMouse() override;
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void CancelKeys() override;
  void ShowFocusCue() override;
  void HideFocusCue() override;

 protected:
  void Paint(Canvas& canvas) override;

 private:
  // Whether the mouse button holds the button, and where the pointer is while it does.
  enum class MouseHold { kNone, kInside, kOutside };
  // Whether the space bar holds the button.
  enum class KeyHold { kUp, kDown };
  void SetLook(MouseHold mouse, KeyHold key);
  void Click();

  std::string caption_;
  std::u32string caption_text_;
  std::shared_ptr<const Font> font_;
  MouseHold mouse_ = MouseHold::kNone;
  KeyHold key_ = KeyHold::kUp;
  bool focus_cue_ = false;
};

}  // namespace monostabil
