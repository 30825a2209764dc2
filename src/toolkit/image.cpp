/*
 * Keeps the picture and, for a transparent one, a list of runs built once in SetPicture, so each
 * Paint only blits whichever of the two applies.
 */
#include "toolkit/image.h"

namespace monostabil {

void TImage::SetPicture(const Bitmap* picture, Transparency transparency) {
  picture_ = picture;
  transparency_ = transparency;
  // Cleared first, so a picture switched to opaque or to null drops the old runs.
  runs_ = OpaqueRuns();
  if (picture_ != nullptr && !picture_->IsEmpty() && Transparent()) {
    // The transparent colour is that of the picture's bottom-left pixel.
    runs_ = OpaqueRuns(*picture_, picture_->At(0, picture_->Height() - 1));
  }
  Invalidate();
}

void TImage::Paint(Canvas& canvas) {
  if (picture_ == nullptr || picture_->IsEmpty()) {
    return;
  }
  if (Transparent()) {
    canvas.Blit(Point{0, 0}, runs_);
  } else {
    canvas.Blit(Point{0, 0}, *picture_);
  }
}

}  // namespace monostabil
