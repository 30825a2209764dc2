// A picture shown unscaled from the control's top-left corner and cropped to its bounds.
// Where the control is larger than the picture, the rest is not painted. A transparent
// picture leaves out every pixel of the colour of its bottom-left pixel.
#pragma once

#include "toolkit/control.h"
#include "toolkit/opaque_runs.h"

namespace monostabil {

enum class Transparency { kOpaque, kTransparent };

class TImage : public TControl {
 public:
  explicit TImage(std::string name) : TControl(std::move(name), ControlKind::kGraphic) {}

  // The picture is not owned; it must outlive the control.
  void SetPicture(const Bitmap* picture, Transparency transparency = Transparency::kOpaque);
  const Bitmap* Picture() const { return picture_; }
  bool Transparent() const { return transparency_ == Transparency::kTransparent; }

 protected:
  void Paint(Canvas& canvas) override;

 private:
  const Bitmap* picture_ = nullptr;
  Transparency transparency_ = Transparency::kOpaque;
  OpaqueRuns runs_;  // of a transparent picture
};

}  // namespace monostabil
