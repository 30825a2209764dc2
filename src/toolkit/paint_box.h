// An area painted by a handler. The handler gets a canvas whose origin is the area's
// top-left corner and which is clipped to the area. An area with a mouse handler takes the
// presses on it and, while the button is held, the moves and the release, in its own
// coordinates; one without lets them land on it and do nothing.
#pragma once

#include <functional>
#include <span>
#include <string_view>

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
  // One line of text with the top of its line box at `top_left`, its glyph edges mixed with
  // what the area shows there.
  void TextOut(Point top_left, const Font& font, std::u32string_view text, Rgb color) {
    canvas_->Text(top_left, font, text, color);
  }
  // Copies a picture with its top-left corner at `at`.
  void Draw(Point at, const Bitmap& picture) { canvas_->Blit(at, picture); }

 private:
  Canvas* canvas_;
};

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(std::string name) : TControl(std::move(name), ControlKind::kGraphic) {}

  std::function<void(TCanvas&)> OnPaint;
  std::function<void(Point)> OnMouseDown;
  std::function<void(Point)> OnMouseMove;
  std::function<void(Point)> OnMouseUp;

  // Invalidates the area and paints it at once, before returning.
  void Repaint();
  // The same for a part of the area, given in the area's coordinates.
  void RepaintRect(const Rect& part);

 protected:
  void Paint(Canvas& canvas) override;
  void MouseDown(Point p, bool repeated) override;
  void MouseMove(Point p, bool inside) override;
  void MouseUp(Point p, bool inside) override;
  bool TakesPress() const override { return OnMouseDown != nullptr; }
};

}  // namespace monostabil
