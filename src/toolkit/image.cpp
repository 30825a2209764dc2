#include "toolkit/image.h"

namespace monostabil {

void TImage::SetPicture(const Bitmap* picture, Transparency transparency) {
  picture_ = picture;
  transparency_ = transparency;
  Invalidate();
}

void TImage::Paint(Canvas& canvas) {
  if (picture_ == nullptr || picture_->IsEmpty()) {
    return;
  }
  std::optional<Rgb> key;
  if (transparency_ == Transparency::kTransparent) {
    key = picture_->At(0, picture_->Height() - 1);
  }
  canvas.Blit(Point{0, 0}, *picture_, key);
}

}  // namespace monostabil
