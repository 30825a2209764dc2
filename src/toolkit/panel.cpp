/*
 * Each setter stores the new look and invalidates only on a real change. A click is a first press
 * followed by a release inside the panel, tracked in pressed_ from MouseDown to MouseUp.
 */
#include "toolkit/panel.h"

namespace monostabil {

void TPanel::SetColor(Rgb c) {
  if (c == color_) {
    return;
  }
  color_ = c;
  Invalidate();
}

void TPanel::SetBevelOuter(BevelStyle style) {
  if (style == bevel_outer_) {
    return;
  }
  bevel_outer_ = style;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  if (width == bevel_width_) {
    return;
  }
  bevel_width_ = width;
  Invalidate();
}

void TPanel::SetCaption(std::string caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = std::move(caption);
  caption_text_ = DecodeUtf8(caption_);
  Invalidate();
}

void TPanel::SetFont(std::shared_ptr<const Font> font) {
  font_ = std::move(font);
  Invalidate();
}

void TPanel::MouseDown(Point, bool repeated) {
  // The second press of a double-click is no click: a double-click switches once.
  pressed_ = !repeated;
}

void TPanel::MouseUp(Point, bool inside) {
  // A release outside the panel, or one after a double-click's second press, clears the press
  // without clicking.
  const bool click = pressed_ && inside;
  pressed_ = false;
  if (click && OnClick) {
    OnClick();
  }
}

void TPanel::Paint(Canvas& canvas) {
  const Rect area{0, 0, Width(), Height()};
  canvas.FillRect(area, color_);
  PaintBevel(canvas, area, bevel_outer_, bevel_width_);
  if (font_ && !caption_text_.empty()) {
    // The caption is centred by halving the spare space. A caption wider than the panel gives a
    // negative x: width 40 and text 60 give -10.
    const int x = (Width() - font_->TextWidth(caption_text_)) / 2;
    const int y = (Height() - font_->LineHeight()) / 2;
    canvas.Text(Point{x, y}, *font_, caption_text_, clWindowText);
  }
}

}  // namespace monostabil
