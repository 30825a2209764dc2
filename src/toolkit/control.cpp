/*
 * Keeps the control tree: children are adopted into a stacking order, and parent links are walked
 * up to find the form, the window-client rectangle and whether a control is showing. Invalidation
 * goes to the form through FormShowing, so a control that is not showing asks for no redraw.
 * PaintTree paints bottom to top, starting at the topmost opaque child that covers the clip.
 * HitTest searches top to bottom, so the two use the same stacking order in opposite directions.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"

namespace monostabil {

void TControl::Adopt(std::unique_ptr<TControl> child) {
  child->parent_ = this;
  TControl* raw = child.get();
  children_.push_back(std::move(child));
  // Stacking order: graphic children in creation order, then windowed ones.
  size_t at = stacking_.size();
  // A graphic child goes just below the first windowed one; for example, with [g1, w1] and
  // first_windowed_ 1, a new g2 goes in at 1, giving [g1, g2, w1] and first_windowed_ 2.
  if (raw->kind_ == ControlKind::kGraphic) {
    at = first_windowed_;
    ++first_windowed_;
  }
  stacking_.insert(stacking_.begin() + static_cast<std::ptrdiff_t>(at), raw);
  raw->Invalidate();
}

TForm* TControl::Form() const {
  TControl* c = const_cast<TControl*>(this);
  while (c->parent_ != nullptr) {
    c = c->parent_;
  }
  return c->AsForm();
}

TForm* TControl::FormShowing(Rect* window_rect) const {
  Rect r = bounds_;
  const TControl* c = this;
  for (; c->parent_ != nullptr; c = c->parent_) {
    if (!c->visible_) {
      return nullptr;
    }
    // Each step adds the parent's place; the root is not added, since the form lies at 0, 0.
    r = r.Translated(c->parent_->bounds_.left, c->parent_->bounds_.top);
  }
  if (!c->visible_) {
    return nullptr;
  }
  if (window_rect != nullptr) {
    *window_rect = r;
  }
  return const_cast<TControl*>(c)->AsForm();
}

Rect TControl::WindowRect() const {
  Rect r = bounds_;
  for (const TControl* p = parent_; p != nullptr; p = p->parent_) {
    r = r.Translated(p->bounds_.left, p->bounds_.top);
  }
  return r;
}

bool TControl::Showing() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) {
      return false;
    }
  }
  return true;
}

void TControl::Invalidate() {
  Rect r;
  if (TForm* form = FormShowing(&r); form != nullptr) {
    form->InvalidateRect(r);
  }
}

void TControl::SetBounds(const Rect& r) {
  if (r == bounds_) {
    return;
  }
  Rect old;
  TForm* form = FormShowing(&old);
  // The new window rectangle is the old one shifted by the change of place: old window left 110
  // with left going from 10 to 12 gives 112.
  const Rect now{old.left + r.left - bounds_.left, old.top + r.top - bounds_.top, r.width,
                 r.height};
  bounds_ = r;
  if (form == nullptr) {
    return;  // nothing of it is on the screen
  }
  // A strip that moves by two pixels leaves and takes nearly the same area: one rectangle.
  const Rect both = old.Union(now);
  // A 2x100 strip moving 2 pixels right has a union of 400, which is no more than 200 + 200, so it
  // is redrawn as one rectangle.
  if (both.Area() <= old.Area() + now.Area()) {
    form->InvalidateRect(both);
  } else {
    form->InvalidateRect(old);
    form->InvalidateRect(now);
  }
}

void TControl::SetVisible(bool v) {
  if (v == visible_) {
    return;
  }
  if (!v) {
    // The area is invalidated before visible_ is cleared, because FormShowing finds no form once
    // the control is hidden.
    Invalidate();
    visible_ = false;
    if (TForm* form = Form(); form != nullptr) {
      form->ControlHidden(this);
    }
  } else {
    visible_ = true;
    Invalidate();
  }
}

void TControl::PaintTree(Canvas& canvas) {
  // Where an opaque child covers the whole area being composed, this control and the
  // children beneath that one would only be painted over.
  const Rect clip = canvas.LocalClip();
  size_t first = 0;
  bool covered = false;
  // Searches from the top down, so the first hit is the topmost covering child; everything below
  // it is skipped.
  for (size_t i = stacking_.size(); i-- > 0;) {
    const TControl& child = *stacking_[i];
    if (child.visible_ && child.Opaque() && !child.bounds_.IsEmpty() &&
        child.bounds_.Contains(clip)) {
      first = i;
      covered = true;
      break;
    }
  }
  if (!covered) {
    Paint(canvas);
  }
  for (size_t i = first; i < stacking_.size(); ++i) {
    TControl& child = *stacking_[i];
    if (child.visible_ && child.bounds_.Intersects(clip)) {
      Canvas sub = canvas.Sub(child.bounds_);
      child.PaintTree(sub);
    }
  }
}

Hit TControl::HitTest(Point p) {
  // Later-stacked children are tried first, matching what is painted on top; a pass-through child
  // is skipped along with its whole subtree.
  for (size_t i = stacking_.size(); i-- > 0;) {
    TControl& child = *stacking_[i];
    if (child.visible_ && child.pointer_ == PointerInput::kTakes &&
        child.bounds_.Contains(p.x, p.y)) {
      return child.HitTest(Point{p.x - child.bounds_.left, p.y - child.bounds_.top});
    }
  }
  return Hit{this, p};
}

}  // namespace monostabil
