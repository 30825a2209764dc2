/*
 * Passes a host's pointer, key, focus and timer events to the form and settles it after each one.
 * Touches that land palm-sized or where no control acts are refused before the form sees them. Key
 * repeats are dropped, and so is the text they type. Letters pressed with Ctrl, Alt or the system
 * key become kOther. `last_key_repeated_` links KeyDown to the TypeCharacter call that follows it.
 * `timers_held_` stops FireDueTimers and the wait reported by Settle.
 */
#include "toolkit/form_driver.h"

#include <algorithm>

namespace monostabil {

FormDriver::FormDriver(TForm& form, Presenter& presenter) : form_(&form), presenter_(&presenter) {
  // This list trades places with the form's on every settle: both keep room for a full one.
  rects_.reserve(kMaxComposedRects);
}

bool FormDriver::Press(Point p, const PointerContact& contact) {
  if (contact.kind == PointerKind::kTouch) {
    // Either side alone is enough: a 70×20 contact is a palm, and a 0×0 contact counts as a
    // fingertip.
    const bool palm = contact.width >= kPalmContactPx || contact.height >= kPalmContactPx;
    if (palm || !form_->TakesPressAt(p)) {
      return false;
    }
  }
  form_->PressMouse(p);
  return true;
}

void FormDriver::Move(Point p) {
  form_->MoveMouse(p);
}

void FormDriver::Release(Point p) {
  form_->ReleaseMouse(p);
}

Key KeyForWindow(Key key, const KeyModifiers& modifiers) {
  return IsLetter(key) && (modifiers.ctrl || modifiers.alt || modifiers.system) ? Key::kOther : key;
}

Key FormDriver::KeyDown(Key key, const KeyModifiers& modifiers, KeyRepeat repeat) {
  // Set before the early return so that the TypeCharacter following a repeat also does nothing.
  last_key_repeated_ = repeat == KeyRepeat::kRepeat;
  if (last_key_repeated_) {
    return Key::kOther;
  }
  key = KeyForWindow(key, modifiers);
  if (form_->PressKey(key)) {
    return Key::kOther;
  }
  return key;
}

void FormDriver::KeyUp(Key key) {
  form_->ReleaseKey(key);
}

void FormDriver::TypeCharacter(char32_t ch) {
  if (!last_key_repeated_) {
    form_->TypeCharacter(ch);
  }
}

void FormDriver::ViewChanged() {
  form_->CancelMousePress();
}

void FormDriver::LoseInput() {
  form_->CancelMousePress();
  form_->CancelKeyPress();
}

void FormDriver::LoseFocus() {
  LoseInput();
  form_->HideFocusCue();
}

void FormDriver::FireDueTimers() {
  if (!timers_held_) {
    form_->FireDueTimers();
  }
}

void FormDriver::HoldTimers() {
  timers_held_ = true;
}

void FormDriver::ReleaseTimers() {
  // A release without a hold returns here, so the timers restart only once per hold.
  if (!timers_held_) {
    return;
  }
  timers_held_ = false;
  form_->RestartTimers();
}

Settled FormDriver::Settle() {
  Settled settled;
  // `shown_caption_` starts empty, so the first settle always passes the caption on.
  if (shown_caption_ != form_->Caption()) {
    shown_caption_ = form_->Caption();
    presenter_->ShowCaption(*shown_caption_);
  }
  form_->Compose();
  form_->TakeComposedRects(rects_);
  if (!rects_.empty()) {
    settled.shown = presenter_->ShowRects(form_->Frame(), rects_);
  }
  if (const auto due = form_->NextTimerDue(); due && !timers_held_) {
    // An overdue timer waits 0 ms: due at 1000 with the clock at 1010 gives −10, clamped to 0.
    settled.wait_ms = std::max<int64_t>(0, *due - form_->GetClock().NowMs());
  }
  return settled;
}

}  // namespace monostabil
