#include "toolkit/control.h"

#include "toolkit/form.h"

namespace monostabil {

void TControl::Adopt(std::unique_ptr<TControl> child) {
  child->parent_ = this;
  TControl* raw = child.get();
  children_.push_back(std::move(child));
  // Stacking order: graphic children in creation order, then windowed ones.
  if (raw->kind_ == ControlKind::kGraphic) {
    stacking_.insert(stacking_.begin() + static_cast<std::ptrdiff_t>(first_windowed_), raw);
    ++first_windowed_;
  } else {
    stacking_.push_back(raw);
  }
  raw->Invalidate();
}

TForm* TControl::Form() const {
  TControl* c = const_cast<TControl*>(this);
  while (c->parent_ != nullptr) {
    c = c->parent_;
  }
  return c->AsForm();
}

Rect TControl::WindowRect() const {
  if (parent_ == nullptr) {
    return Rect{0, 0, bounds_.width, bounds_.height};  // the form's own client area
  }
  Rect r = bounds_;
  for (const TControl* p = parent_; p != nullptr; p = p->parent_) {
    if (p->parent_ != nullptr) {
      r = r.Translated(p->bounds_.left, p->bounds_.top);
    }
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

void TControl::InvalidateWindowRect(const Rect& r) {
  if (TForm* form = Form(); form != nullptr && Showing()) {
    form->InvalidateRect(r);
  }
}

void TControl::Invalidate() {
  InvalidateWindowRect(WindowRect());
}

void TControl::SetBounds(const Rect& r) {
  if (r == bounds_) {
    return;
  }
  const Rect old = WindowRect();
  bounds_ = r;
  const Rect now = WindowRect();
  // A strip that moves by two pixels leaves and takes nearly the same area: one rectangle.
  const Rect both = old.Union(now);
  if (both.Area() <= old.Area() + now.Area()) {
    InvalidateWindowRect(both);
  } else {
    InvalidateWindowRect(old);
    InvalidateWindowRect(now);
  }
}

void TControl::SetVisible(bool v) {
  if (v == visible_) {
    return;
  }
  if (!v) {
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
  // A windowed child paints all of its rectangle; where one covers the whole area being
  // composed, this control and its graphic children would only be painted over.
  const Rect clip = canvas.LocalClip();
  size_t first = 0;
  for (size_t i = first_windowed_; i < stacking_.size(); ++i) {
    const TControl* child = stacking_[i];
    if (child->visible_ && child->bounds_.Contains(clip)) {
      first = first_windowed_;
      break;
    }
  }
  if (first == 0) {
    Paint(canvas);
  }
  for (size_t i = first; i < stacking_.size(); ++i) {
    TControl* child = stacking_[i];
    if (!child->visible_ || child->bounds_.IsEmpty() || !child->bounds_.Intersects(clip)) {
      continue;
    }
    Canvas sub = canvas.Sub(child->bounds_);
    child->PaintTree(sub);
  }
}

TControl* TControl::HitTest(Point p) {
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    TControl* child = *it;
    if (child->visible_ && child->bounds_.Contains(p.x, p.y)) {
      return child->HitTest(Point{p.x - child->bounds_.left, p.y - child->bounds_.top});
    }
  }
  return this;
}

}  // namespace monostabil
