// A coloured rectangle with an optional 3-D edge and a centred caption; START/STOP is one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/bevel.h"
#include "toolkit/control.h"

namespace monostabil {

// A windowed control whose BackgroundColor is its own colour.
class TPanel : public TControl {
 public:
  explicit TPanel(std::string name) : TControl(std::move(name), ControlKind::kWindowed) {}

  Rgb Color() const { return color_; }
  void SetColor(Rgb c);
  BevelStyle BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(BevelStyle style);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void SetFont(std::shared_ptr<const Font> font);
  // The caption's font; nullptr before one is set.
  const Font* CaptionFont() const { return font_.get(); }

  std::function<void()> OnClick;
  // Presses are taken only while a click handler is set.
  bool TakesPress() const override { return static_cast<bool>(OnClick); }

  Rgb BackgroundColor() const override { return color_; }
  void MouseDown(Point p, bool repeated) override;
  void MouseUp(Point p, bool inside) override;
  // Drops a press in progress, so a later release cannot click.
  void CancelMouse() override { pressed_ = false; }

 protected:
  void Paint(Canvas& canvas) override;

 private:
  Rgb color_ = clBtnFace;
  BevelStyle bevel_outer_ = BevelStyle::kRaised;
  // The width handed to PaintBevel.
  int bevel_width_ = 1;
  std::string caption_;
  // The caption decoded once in SetCaption, so Paint does not decode it.
  std::u32string caption_text_;
  std::shared_ptr<const Font> font_;
  // Set by a first press, and cleared by every release or cancel.
  bool pressed_ = false;
};

}  // namespace monostabil
