/*
 * Keeps a caption, its decoded text and a width equal to the text's width in the font, measured
 * again on each change of caption.
 */
#include "toolkit/label.h"

namespace monostabil {

TLabel::TLabel(std::string name, std::shared_ptr<const Font> font)
    : TControl(std::move(name), ControlKind::kGraphic), font_(std::move(font)) {
  // Starts zero wide at the font's line height, so an empty label takes no width.
  SetBounds(Rect{0, 0, 0, font_->LineHeight()});
}

void TLabel::SetCaption(std::string caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = std::move(caption);
  text_ = DecodeUtf8(caption_);
  Invalidate();  // the old text may be wider than the new one
  SetBounds(Rect{Left(), Top(), font_->TextWidth(text_), font_->LineHeight()});
}

void TLabel::Paint(Canvas& canvas) {
  canvas.FillRect(Rect{0, 0, Width(), Height()}, BackgroundColor());
  canvas.Text(Point{0, 0}, *font_, text_, clWindowText);
}

}  // namespace monostabil
