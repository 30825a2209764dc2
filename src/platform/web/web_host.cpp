/*
 * Bridges the page's events to FormDriver: each entry point calls the driver, then Settle, which
 * arms one emscripten timeout for the driver's wait and calls OnSettled. The timeout's callback
 * clears timeout_due_, fires due timers and settles again, so at most one timeout is pending.
 * presenter_ is declared before driver_, so it is built first and can be handed to the driver.
 */
#include "platform/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>

#include "platform/web/browser_keys.h"

namespace monostabil {

namespace {

PointerKind PointerKindNamed(std::string_view type) {
  if (type == "touch") {
    return PointerKind::kTouch;
  }
  return type == "pen" ? PointerKind::kPen : PointerKind::kMouse;
}

}  // namespace

int64_t BrowserClock::NowMs() const {
  // performance.now gives fractional milliseconds, rounded down here.
  return static_cast<int64_t>(std::floor(emscripten_get_now()));
}

WebHost::WebHost(TForm& form) : presenter_(form.Frame()), driver_(form, presenter_) {}

WebHost::~WebHost() {
  // A timeout left pending would later call OnTimeout with this object gone.
  CancelTimeout();
}

void WebHost::Show() {
  driver_.RedrawAll();
  Settle();
}

bool WebHost::Press(Point p, std::string_view type, int width, int height) {
  const bool taken = driver_.Press(p, PointerContact{PointerKindNamed(type), width, height});
  Settle();
  return taken;
}

void WebHost::Move(Point p) {
  driver_.Move(p);
  Settle();
}

void WebHost::Release(Point p) {
  driver_.Release(p);
  Settle();
}

bool WebHost::KeyDown(const BrowserKey& key) {
  const Key named = KeyNamed(key.name);
  driver_.KeyDown(named, key.modifiers, key.repeat);
  // One press can be both a key and a typed character.
  if (const auto typed = CharacterTyped(key.name, key.modifiers)) {
    driver_.TypeCharacter(*typed);
  }
  Settle();
  const Key read = KeyForWindow(named, key.modifiers);
  // Tab, Escape and unread keys return false so the browser keeps their default action.
  return read != Key::kOther && read != Key::kTab && read != Key::kEscape;
}

void WebHost::KeyUp(std::string_view name) {
  driver_.KeyUp(KeyNamed(name));
  Settle();
}

void WebHost::ViewChanged() {
  driver_.ViewChanged();
  Settle();
}

void WebHost::LoseInput() {
  driver_.LoseInput();
  Settle();
}

void WebHost::LoseFocus() {
  driver_.LoseFocus();
  Settle();
}

void WebHost::HidePage() {
  driver_.HoldTimers();
  Settle();
}

void WebHost::ShowPage() {
  driver_.ReleaseTimers();
  Settle();
}

void WebHost::Settle() {
  ArmTimeout(driver_.Settle().wait_ms);
  if (OnSettled) {
    OnSettled();
  }
}

void WebHost::ArmTimeout(std::optional<int64_t> wait_ms) {
  if (!wait_ms) {
    CancelTimeout();
    return;
  }
  const int64_t due = driver_.Form().GetClock().NowMs() + *wait_ms;
  // Settle runs after every event, and an unchanged due time keeps the pending timeout: 100 ms
  // asked at 1000 and 60 ms asked at 1040 both fall due at 1100.
  if (timeout_due_ == due) {
    return;
  }
  CancelTimeout();
  // A timeout that runs a little early fires nothing and is armed again; a late one (much
  // later in a background tab) finds the timer overdue, and the form fires it once.
  timeout_id_ = emscripten_set_timeout(&WebHost::OnTimeout, static_cast<double>(*wait_ms), this);
  timeout_due_ = due;
}

void WebHost::CancelTimeout() {
  // timeout_due_ also records that timeout_id_ names a live timeout.
  if (timeout_due_) {
    emscripten_clear_timeout(timeout_id_);
    timeout_due_.reset();
  }
}

void WebHost::OnTimeout(void* host) {
  auto* self = static_cast<WebHost*>(host);
  // The timeout has already run, so it is forgotten before firing, and Settle arms a new one.
  self->timeout_due_.reset();
  self->driver_.FireDueTimers();
  self->Settle();
}

}  // namespace monostabil
