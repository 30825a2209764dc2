#include "toolkit/paint_box.h"

#include "toolkit/form.h"

namespace monostabil {

void TPaintBox::Repaint() {
  if (TForm* form = Form(); form != nullptr && Showing()) {
    form->ComposeNow(WindowRect());
  }
}

void TPaintBox::RepaintRect(const Rect& part) {
  if (TForm* form = Form(); form != nullptr && Showing()) {
    const Rect area = WindowRect();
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
