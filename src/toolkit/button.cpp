/*
 * The button keeps its pressed look in two holds, one for the mouse and one for the space bar.
 * Every input event goes through SetLook, which repaints only when the shown state changes. A
 * click fires on a mouse release inside, on a space release after a space press, or at once on
 * Enter.
 */
#include "toolkit/button.h"

#include "toolkit/bevel.h"

namespace monostabil {

namespace {

// Every other pixel of the rectangle's edge, starting at its top-left corner: the dotted
// focus rectangle of desktop buttons.
void PaintFocusRect(Canvas& canvas, const Rect& r, Rgb color) {
  for (int x = r.left; x < r.Right(); ++x) {
    for (int y : {r.top, r.Bottom() - 1}) {
      // Parity is taken from the top-left corner, so the dots keep one rhythm all the way round.
      // The side columns skip the first and last rows, which the top and bottom loops already
      // drew.
      if ((x + y - r.left - r.top) % 2 == 0) {
        canvas.SetPixel(x, y, color);
      }
    }
  }
  for (int y = r.top + 1; y < r.Bottom() - 1; ++y) {
    for (int x : {r.left, r.Right() - 1}) {
      if ((x + y - r.left - r.top) % 2 == 0) {
        canvas.SetPixel(x, y, color);
      }
    }
  }
}

// The focus rectangle lies this far inside the button's edge, one pixel clear of the bevel.
constexpr int kFocusInset = 3;

}  // namespace

void TButton::SetCaption(std::string caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = std::move(caption);
  // Decoded once here, so painting can measure and draw the stored text without decoding it again.
  caption_text_ = DecodeUtf8(caption_);
  Invalidate();
}

void TButton::SetFont(std::shared_ptr<const Font> font) {
  font_ = std::move(font);
  Invalidate();
}

void TButton::SetLook(MouseHold mouse, KeyHold key) {
  const bool was = Pressed();
  mouse_ = mouse;
  key_ = key;
  if (Pressed() != was) {
    Invalidate();
  }
}

void TButton::Click() {
  if (OnClick) {
    OnClick();
  }
}

void TButton::MouseDown(Point, bool) {
  SetLook(MouseHold::kInside, key_);
}

void TButton::MouseMove(Point, bool inside) {
  if (mouse_ != MouseHold::kNone) {
    SetLook(inside ? MouseHold::kInside : MouseHold::kOutside, key_);
  }
}

void TButton::MouseUp(Point, bool inside) {
  // Decided before SetLook clears the mouse hold; the handler then runs with the button already
  // shown released.
  const bool click = mouse_ != MouseHold::kNone && inside;
  SetLook(MouseHold::kNone, key_);
  if (click) {
    Click();
  }
}

void TButton::CancelMouse() {
  SetLook(MouseHold::kNone, KeyHold::kUp);
}

void TButton::KeyDown(Key key) {
  if (key == Key::kSpace) {
    SetLook(mouse_, KeyHold::kDown);
  } else if (key == Key::kEnter) {
    Click();
  }
}

void TButton::KeyUp(Key key) {
  // A space release clicks only if this button saw the press, so a release whose press went
  // elsewhere does nothing.
  if (key == Key::kSpace && key_ == KeyHold::kDown) {
    SetLook(mouse_, KeyHold::kUp);
    Click();
  }
}

void TButton::CancelKeys() {
  SetLook(mouse_, KeyHold::kUp);
}

void TButton::ShowFocusCue() {
  if (!focus_cue_) {
    focus_cue_ = true;
    Invalidate();
  }
}

void TButton::HideFocusCue() {
  if (focus_cue_) {
    focus_cue_ = false;
    Invalidate();
  }
}

void TButton::Paint(Canvas& canvas) {
  const Rect area{0, 0, Width(), Height()};
  canvas.FillRect(area, clBtnFace);
  // Lit along its outer edge in white and along the inner one in the light edge colour.
  PaintButtonEdge(canvas, area, clBtnHighlight, clBtnLight,
                  Pressed() ? ButtonState::kPressed : ButtonState::kReleased);
  const int shift = Pressed() ? 1 : 0;
  if (font_ && !caption_text_.empty()) {
    // For a 75-pixel-wide button and a 40-pixel caption, x is 17, or 18 when pressed. The caption
    // moves one pixel right and down so it looks sunken.
    const int x = (Width() - font_->TextWidth(caption_text_)) / 2 + shift;
    const int y = (Height() - font_->LineHeight()) / 2 + shift;
    canvas.Text(Point{x, y}, *font_, caption_text_, clWindowText);
  }
  if (focus_cue_) {
    PaintFocusRect(
        canvas,
        Rect{kFocusInset, kFocusInset, Width() - 2 * kFocusInset, Height() - 2 * kFocusInset},
        clWindowText);
  }
}

}  // namespace monostabil
