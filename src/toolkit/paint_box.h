// An area painted by a handler. The handler gets a canvas whose origin is the area's
// top-left corner and which is clipped to the area.
#pragma once

#include <functional>
#include <span>

#include "toolkit/control.h"

namespace monostabil {

struct TPen {
  int Width = 1;
  Rgb Color = clBlack;
};

class TCanvas {
 public:
  explicit TCanvas(Canvas& canvas) : canvas_(&canvas) {}
  TPen Pen;
  // The part of the area being painted, in the area's coordinates.
  Rect ClipRect() const { return canvas_->LocalClip(); }
  void Polyline(std::span<const Point> points) {
    canvas_->Polyline(points, monostabil::Pen{Pen.Width, Pen.Color});
  }
  void FillRect(const Rect& r, Rgb c) { canvas_->FillRect(r, c); }
  // Copies a picture with its top-left corner at `at`.
  void Draw(Point at, const Bitmap& picture) { canvas_->Blit(at, picture); }

 private:
  Canvas* canvas_;
};

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(std::string name) : TControl(std::move(name), ControlKind::kGraphic) {}

  std::function<void(TCanvas&)> OnPaint;

  // Invalidates the area and paints it at once, before returning.
  void Repaint();
  // The same for a part of the area, given in the area's coordinates.
  void RepaintRect(const Rect& part);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace monostabil
