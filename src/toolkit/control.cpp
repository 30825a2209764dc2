#include "toolkit/control.h"

#include "toolkit/form.h"

namespace monostabil {

void TControl::Adopt(std::unique_ptr<TControl> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  children_.back()->Invalidate();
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
  InvalidateWindowRect(old);
  InvalidateWindowRect(WindowRect());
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
  bool covered = false;
  for (const auto& child : children_) {
    if (child->kind_ == ControlKind::kWindowed && child->visible_ &&
        child->bounds_.Contains(clip)) {
      covered = true;
      break;
    }
  }
  if (!covered) {
    Paint(canvas);
  }
  // Graphic children first, then windowed ones: a windowed control lies above every
  // graphic sibling whatever the order of creation.
  for (const ControlKind pass : {ControlKind::kGraphic, ControlKind::kWindowed}) {
    if (covered && pass == ControlKind::kGraphic) {
      continue;
    }
    for (auto& child : children_) {
      if (child->kind_ != pass || !child->visible_ || child->bounds_.IsEmpty() ||
          !child->bounds_.Intersects(clip)) {
        continue;
      }
      Canvas sub = canvas.Sub(child->bounds_);
      child->PaintTree(sub);
    }
  }
}

TControl* TControl::HitTest(Point p) {
  for (const ControlKind pass : {ControlKind::kWindowed, ControlKind::kGraphic}) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      TControl* child = it->get();
      if (child->kind_ != pass || !child->visible_ || !child->bounds_.Contains(p.x, p.y)) {
        continue;
      }
      return child->HitTest(Point{p.x - child->bounds_.left, p.y - child->bounds_.top});
    }
  }
  return this;
}

}  // namespace monostabil
