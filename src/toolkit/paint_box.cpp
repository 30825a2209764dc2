#include "toolkit/paint_box.h"

#include "toolkit/form.h"

namespace monostabil {

void TPaintBox::Repaint() {
  Rect area;
  if (TForm* form = FormShowing(&area); form != nullptr) {
    form->ComposeNow(area);
  }
}

void TPaintBox::RepaintRect(const Rect& part) {
  Rect area;
  if (TForm* form = FormShowing(&area); form != nullptr) {
    form->ComposeNow(part.Translated(area.left, area.top).Intersect(area));
  }
}

void TPaintBox::Paint(Canvas& canvas) {
  if (OnPaint) {
    TCanvas tcanvas(canvas);
    OnPaint(tcanvas);
  }
}

// The second press of a double-click is a press like the first: an area has no use for
// double-clicks, and a quick second press must not be lost.
void TPaintBox::MouseDown(Point p, bool /*repeated*/) {
  if (OnMouseDown) {
    OnMouseDown(p);
  }
}

void TPaintBox::MouseMove(Point p, bool /*inside*/) {
  if (OnMouseMove) {
    OnMouseMove(p);
  }
}

void TPaintBox::MouseUp(Point p, bool /*inside*/) {
  if (OnMouseUp) {
    OnMouseUp(p);
  }
}

}  // namespace monostabil
