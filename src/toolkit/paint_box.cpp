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

}  // namespace monostabil
