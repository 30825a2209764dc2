#include "toolkit/paint_box.h"

#include "toolkit/form.h"

namespace monostabil {

void TPaintBox::Repaint() {
  if (TForm* form = Form(); form != nullptr && Showing()) {
    form->ComposeNow(WindowRect());
  }
}

void TPaintBox::Paint(Canvas& canvas) {
  if (OnPaint) {
    TCanvas tcanvas(canvas);
    OnPaint(tcanvas);
  }
}

}  // namespace monostabil
