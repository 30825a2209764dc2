// The glue between a host and its form, written once for every host: the desktop window, the
// Windows window, the browser page and the headless test host. A host turns its platform's
// events into these calls and shows the pixels its presenter is handed; nothing more.
//
// The rules that are the same on every platform live here:
//   - letters pressed with Ctrl, Alt or the system key are the desktop's shortcuts, not the
//     window's letters; a held key's repeats do nothing, nor does the text they type;
//   - losing the focus, the window's visibility or the pointer ends every press, mouse and key,
//     without a click, and the next press is no second press of a double-click;
//   - a change of view (the form shown at another scale or place: a zoom step, full screen, a
//     page fitted again or scrolled) ends the pointer's press without a click, since the
//     pointer no longer lies over what it pressed; keys held down stay down, as the keyboard
//     did not move;
//   - a touch takes the window only where it lands on a control that acts on a press and with a
//     finger-sized contact, so a palm resting on the board leaves the window to the finger;
//   - after every event the form is settled: what became invalid is composed and shown, a new
//     caption is passed on, and the host learns how long to wait for the next timer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace monostabil {

// What a host shows: rectangles of the composed frame, and the window's caption.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the listed rectangles of `frame` (window-client coordinates, never empty). False
  // when the platform failed to show them.
  virtual bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) = 0;
  // The caption changed (and once at the first settle).
  virtual void ShowCaption(const std::string& caption) = 0;
};

// The modifier keys held with a key.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool system = false;  // the Windows or Command key
};

enum class KeyRepeat { kFirstPress, kRepeat };

// The key the window reads when `key` is pressed with `modifiers`: a letter with Ctrl, Alt or
// the system key is a shortcut of the desktop or the browser, kOther to the window.
Key KeyForWindow(Key key, const KeyModifiers& modifiers);

enum class PointerKind { kMouse, kPen, kTouch };

// The pointer that presses: a mouse, a pen, or a touch with the size of its contact in
// 96-dpi pixels (0 where the platform does not say).
struct PointerContact {
  PointerKind kind = PointerKind::kMouse;
  int width = 0;
  int height = 0;
};

// A contact this wide or high, in 96-dpi pixels (about 17 mm), is a palm or the side of a
// hand, not a fingertip.
inline constexpr int kPalmContactPx = 64;

// What the host does after settling.
struct Settled {
  bool shown = true;  // false: the presenter failed to show the picture
  // Milliseconds by the form's clock until the next timer falls due; none while no timer runs
  // (or timers are held): wait for input alone.
  std::optional<int64_t> wait_ms;
};

class FormDriver {
 public:
  FormDriver(TForm& form, Presenter& presenter);
  FormDriver(const FormDriver&) = delete;
  FormDriver& operator=(const FormDriver&) = delete;

  TForm& Form() const { return *form_; }

  // The pointer, at window-client coordinates. Press answers whether the press took the window:
  // a mouse press always does; a touch on a place that does nothing, or palm-sized, does not,
  // and its moves and release are then not handed over either.
  bool Press(Point p, const PointerContact& contact = {});
  void Move(Point p);
  void Release(Point p);

  // Keys. KeyDown answers with the key when the window left it to the host (the view keys,
  // Esc with nothing of the window's to close), kOther when the window took it or it was
  // nothing: a repeat, or a letter with Ctrl, Alt or the system key.
  Key KeyDown(Key key, const KeyModifiers& modifiers, KeyRepeat repeat);
  void KeyUp(Key key);
  // A character the key pressed just before typed, handed to the form, whose window may read
  // it. The text of a repeated key press does nothing, as the repeat does.
  void TypeCharacter(char32_t ch);

  // The host shows the form at another scale or place: the pointer's press ends without a
  // click; keys held down stay down. Every host calls this when its view changes.
  void ViewChanged();
  // The window lost the focus, its place on the screen or the pointer: every held press ends
  // without a click.
  void LoseInput();
  // The window lost the keyboard focus: as LoseInput, and the focus cue goes until the next key
  // pressed in the window.
  void LoseFocus();

  // Time. While timers are held (a page out of sight), no timer fires; released, each running
  // timer's next event comes one interval later.
  void FireDueTimers();
  void HoldTimers();
  void ReleaseTimers();

  // Everything is composed and shown again at the next settle (the window was uncovered or
  // resized).
  void RedrawAll() { form_->InvalidateAll(); }

  // Composes, shows what changed and says how long to wait.
  Settled Settle();

 private:
  TForm* form_;
  Presenter* presenter_;
  std::vector<Rect> rects_;  // kept between settles: settling allocates nothing
  std::optional<std::string> shown_caption_;
  bool last_key_repeated_ = false;
  bool timers_held_ = false;
};

}  // namespace monostabil
