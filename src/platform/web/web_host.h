// The browser host: shows a form in the page's canvas and drives it from the browser's events.
// Nothing runs between events: input arrives through the exported entry points, each timer
// tick through one pending browser timeout armed for the form's next due time, and after each
// event only the rectangles composed for it are copied into the canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/form.h"

namespace monostabil {

// Milliseconds of the page's monotonic clock (performance.now), whole milliseconds down.
class BrowserClock : public Clock {
 public:
  int64_t NowMs() const override;
};

class WebHost {
 public:
  // The page's canvas must already have the form's size.
  explicit WebHost(TForm& form);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Composes the whole form and shows it: the first look.
  void Show();

  // Input at canvas coordinates, which are window-client coordinates.
  void PressMouse(Point p);
  void MoveMouse(Point p);
  void ReleaseMouse(Point p);
  void PressKey(Key key);
  void ReleaseKey(Key key);

  // While the page is out of sight no timer fires, so a run waits instead of crawling on
  // unseen; shown again, each running timer's next event comes one interval later.
  void HidePage();
  void ShowPage();

  // After every event, and after the page changed the window itself: compose what became
  // invalid, show it, pass on a new caption and arm the timeout for the next timer that falls
  // due.
  void Settle();

 private:
  void Present(const std::vector<Rect>& rects);
  void ArmTimeout();
  void CancelTimeout();
  static void OnTimeout(void* host);

  TForm* form_;
  // The frame as the canvas wants it: four bytes a pixel, alpha always opaque.
  std::vector<uint8_t> rgba_;
  std::vector<Rect> rects_;  // the composed rectangles, kept between events
  std::string shown_caption_;
  long timeout_id_ = 0;
  bool timeout_armed_ = false;
  bool page_hidden_ = false;
  int64_t timeout_due_ = 0;
};

}  // namespace monostabil
