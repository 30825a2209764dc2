// The browser host: translates the page's events into the driver's calls and shows the form in
// the page's canvas. Nothing runs between events: input arrives through the exported entry
// points, each timer tick through one pending browser timeout armed for as long as the driver
// says to wait.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/web/canvas_presenter.h"
#include "toolkit/clock.h"
#include "toolkit/form_driver.h"

namespace monostabil {

// Milliseconds of the page's monotonic clock (performance.now), whole milliseconds down.
class BrowserClock : public Clock {
 public:
  int64_t NowMs() const override;
};

// A key event as the page reads it off the browser's: the key's name, the modifiers held with
// it and whether it is the key's own repeat.
struct BrowserKey {
  std::string_view name;  // KeyboardEvent.key
  KeyModifiers modifiers;
  KeyRepeat repeat = KeyRepeat::kFirstPress;
};

class WebHost {
 public:
  explicit WebHost(TForm& form);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Composes the whole form and shows it: the first look.
  void Show();

  // A pointer at canvas coordinates, which are window-client coordinates. `type` is the
  // browser's pointer type ("mouse", "pen", "touch"), `width` and `height` its contact in CSS
  // pixels. Press answers whether the press took the window (see FormDriver::Press).
  bool Press(Point p, std::string_view type, int width, int height);
  void Move(Point p);
  void Release(Point p);

  // A key by the browser's name for it. KeyDown answers whether the window reads the key in
  // place of the browser, which then must not scroll the page or open its help for it. Tab
  // and Escape stay the browser's too (they move the focus and leave full screen), and so do
  // shortcuts.
  bool KeyDown(const BrowserKey& key);
  void KeyUp(std::string_view name);

  // The picture was moved or scaled under the pointer (a change of view); the page lost the
  // pointer or the keyboard focus (see FormDriver).
  void ViewChanged();
  void LoseInput();
  void LoseFocus();

  // While the page is out of sight no timer fires, so a run waits instead of crawling on
  // unseen; shown again, each running timer's next event comes one interval later.
  void HidePage();
  void ShowPage();

  // After every event, and after the page changed the window itself: shows what became invalid,
  // arms the timeout for the next timer that falls due, and calls OnSettled.
  void Settle();

  // Called at the end of every settle, when set, so the page can follow what the window shows
  // besides its pixels.
  std::function<void()> OnSettled;

 private:
  void ArmTimeout(std::optional<int64_t> wait_ms);
  void CancelTimeout();
  static void OnTimeout(void* host);

  CanvasPresenter presenter_;
  FormDriver driver_;
  long timeout_id_ = 0;
  // When the armed timeout is due, by the form's clock; none while none is armed.
  std::optional<int64_t> timeout_due_;
};

}  // namespace monostabil
