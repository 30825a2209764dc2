#include "window_events.h"

#include <iterator>
#include <random>

namespace monostabil::testing {
namespace {

// Places of the window that users aim at, in window coordinates. The spinner arrows are
// split as the spinner splits them: upper arrow, the one-row gap, lower arrow.
constexpr Rect kPanel2{27, 24, 59, 25};
constexpr Rect kButton5{8, 248, 91, 25};
constexpr Rect kSpinnerParts[] = {
    {92, 110, 17, 12}, {92, 122, 17, 1}, {92, 123, 17, 12},  // UpDown1 (R3)
    {92, 150, 17, 12}, {92, 162, 17, 1}, {92, 163, 17, 12},  // UpDown2 (C)
};
constexpr Rect kSpinnerBackdrop{89, 107, 25, 73};
constexpr Rect kControlPanel{0, 0, 113, 289};
constexpr Rect kDiagram{120, 8, 489, 257};
constexpr Rect kOscillograms{0, 292, 609, 285};
constexpr Rect kWindow{0, 0, 609, 577};
// A mouse dragged off the window still reports where it is, beyond every edge.
constexpr Rect kBeyondWindow{-40, -40, 690, 660};

constexpr int kTickMs = 200;

// The engine's output is fixed by the standard; the ranges are taken from it by hand so the
// same seed gives the same events with every standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool OneIn(int n) { return Below(n) == 0; }
  Point In(const Rect& r) { return Point{r.left + Below(r.width), r.top + Below(r.height)}; }

 private:
  std::mt19937_64 engine_;
};

class Generator {
 public:
  Generator(uint64_t seed, TimeMix mix) : dice_(seed), mix_(mix) {}

  std::vector<WindowEvent> Make(int count) {
    while (static_cast<int>(events_.size()) < count) {
      Action();
    }
    return std::move(events_);
  }

 private:
  void Press(Point p) { events_.push_back({EventKind::kPress, p.x, p.y}); }
  void Move(Point p) { events_.push_back({EventKind::kMove, p.x, p.y}); }
  void Release(Point p) { events_.push_back({EventKind::kRelease, p.x, p.y}); }
  void KeyDown(Key k) { events_.push_back({EventKind::kKeyDown, 0, 0, k}); }
  void KeyUp(Key k) { events_.push_back({EventKind::kKeyUp, 0, 0, k}); }
  void Advance(int64_t ms) { events_.push_back({EventKind::kAdvance, 0, 0, Key::kOther, ms}); }
  void Stall(int64_t ms) { events_.push_back({EventKind::kStall, 0, 0, Key::kOther, ms}); }

  // Sometimes a little time passes between the two halves of a click.
  void MaybePause() {
    if (dice_.OneIn(3)) {
      Advance(dice_.Between(0, 150));
    }
  }

  void Click(Point p) {
    Press(p);
    MaybePause();
    Release(p);
  }

  void Type(Key k) {
    KeyDown(k);
    KeyUp(k);
  }

  void TypeHelpCharacter() { events_.push_back({EventKind::kTypeHelpCharacter}); }

  // Every key the window reads but those of the run (S, P, Pause, K), which have actions of
  // their own, and keys it does not read (a letter of no use to it among them).
  Key AnyKey() {
    constexpr Key kKeys[] = {Key::kSpace,    Key::kEnter, Key::kTab,     Key::kEscape, Key::kOther,
                             Key::kUp,       Key::kDown,  Key::kLeft,    Key::kRight,  Key::kPageUp,
                             Key::kPageDown, Key::kF1,    Key::kLetterA, Key::kLetterI};
    return kKeys[dice_.Below(static_cast<int>(std::size(kKeys)))];
  }

  Point AnyTarget() {
    const int pick = dice_.Below(16);
    if (pick == 0) {
      return dice_.In(kPanel2);
    }
    if (pick <= 2) {
      return dice_.In(kButton5);
    }
    if (pick <= 6) {
      return dice_.In(kSpinnerParts[dice_.Below(6)]);
    }
    if (pick == 7) {
      return dice_.In(kSpinnerBackdrop);
    }
    if (pick <= 9) {
      return dice_.In(kControlPanel);
    }
    if (pick <= 11) {
      return dice_.In(dice_.OneIn(2) ? kDiagram : kOscillograms);
    }
    return dice_.In(dice_.OneIn(4) ? kBeyondWindow : kWindow);
  }

  void Action() {
    const bool light = mix_ == TimeMix::kLight;
    // Weights of the actions below, in their order. START/STOP is rare, so that runs last
    // long enough for pulses to end and for triggers to fall into every state.
    const int weights[] = {
        2, 20, 16, 6, 6, 10, 12, 12, 12, 28, light ? 10 : 20, light ? 2 : 4, light ? 4 : 6, 10, 3};
    int total = 0;
    for (int w : weights) {
      total += w;
    }
    int pick = dice_.Below(total);
    int action = 0;
    while (pick >= weights[action]) {
      pick -= weights[action];
      ++action;
    }
    switch (action) {
      case 0:  // START or STOP, by mouse or by key
        if (dice_.OneIn(4)) {
          Type(Key::kLetterS);
        } else {
          Click(dice_.In(kPanel2));
        }
        break;
      case 1:  // the trigger, by mouse or by key
        if (dice_.OneIn(4)) {
          const Key k = dice_.OneIn(2) ? Key::kEnter : Key::kSpace;
          KeyDown(k);
          MaybePause();
          KeyUp(k);
        } else {
          Click(dice_.In(kButton5));
        }
        break;
      case 2:  // one step of a spinner, shown or hidden
        Click(dice_.In(kSpinnerParts[dice_.Below(6)]));
        break;
      case 3: {  // a run of clicks on one arrow, into its limit and beyond
        const Rect part = kSpinnerParts[dice_.Below(6)];
        for (int n = dice_.Between(3, 7); n > 0; --n) {
          Click(dice_.In(part));
        }
        break;
      }
      case 4: {  // an arrow held down so that it repeats, perhaps dragged off it
        const Point p = dice_.In(kSpinnerParts[dice_.Below(6)]);
        Press(p);
        Advance(dice_.Between(150, 1600));
        if (dice_.OneIn(3)) {
          Move(AnyTarget());
          Advance(dice_.Between(0, 500));
        }
        Release(dice_.OneIn(2) ? p : AnyTarget());
        break;
      }
      case 5: {  // a double-click, sometimes slow or with a shaky hand
        const Point p = AnyTarget();
        Click(p);
        Advance(dice_.OneIn(5) ? dice_.Between(400, 700) : dice_.Between(0, 200));
        Click(Point{p.x + dice_.Between(-6, 6), p.y + dice_.Between(-6, 6)});
        break;
      }
      case 6: {  // a drag that leaves the control it started on, and may come back
        const Point start = AnyTarget();
        Press(start);
        Point last = start;
        for (int n = dice_.Between(1, 4); n > 0; --n) {
          last = dice_.OneIn(3) ? start : AnyTarget();
          Move(last);
          MaybePause();
        }
        Release(dice_.OneIn(4) ? AnyTarget() : last);
        break;
      }
      case 7:  // a stray press, release or move on its own
        switch (dice_.Below(3)) {
          case 0:
            Press(AnyTarget());
            break;
          case 1:
            Release(AnyTarget());
            break;
          default:
            Move(AnyTarget());
            break;
        }
        break;
      case 8:  // a key pressed, released, or both, or the "?" typed
        if (dice_.OneIn(8)) {
          TypeHelpCharacter();
        } else if (dice_.OneIn(2)) {
          const Key k = AnyKey();
          KeyDown(k);
          MaybePause();
          KeyUp(k);
        } else if (dice_.OneIn(2)) {
          KeyDown(AnyKey());
        } else {
          KeyUp(AnyKey());
        }
        break;
      case 9:  // a moment, shorter or a little longer than a tick
        Advance(dice_.Between(0, 2 * kTickMs + 50));
        break;
      case 10: {  // a few ticks, and a part of one more
        const int ticks = dice_.Between(1, 10);
        Advance(kTickMs * ticks + dice_.Between(0, kTickMs - 1));
        break;
      }
      case 11:  // long enough for a whole pulse and its recovery
        Advance(light ? kTickMs * dice_.Between(10, 40) : kTickMs * dice_.Between(20, 90));
        break;
      case 12:  // the machine is busy for seconds: the overdue tick comes once
        Stall(dice_.Between(1000, 8000));
        break;
      case 13:  // a click anywhere, in or out of the window
        Click(AnyTarget());
        break;
      default: {  // a pause: time passes, a few steps, perhaps a click; mostly going on after
        Type(dice_.OneIn(2) ? Key::kLetterP : Key::kPause);
        for (int n = dice_.Between(0, 6); n > 0; --n) {
          switch (dice_.Below(4)) {
            case 0:
              Advance(dice_.Between(0, 3 * kTickMs));
              break;
            case 1:
              Click(AnyTarget());
              break;
            default:
              Type(Key::kLetterK);
              break;
          }
        }
        if (!dice_.OneIn(4)) {
          Type(Key::kLetterP);
        }
        break;
      }
    }
  }

  Dice dice_;
  TimeMix mix_;
  std::vector<WindowEvent> events_;
};

const char* KeyName(Key key) {
  switch (key) {
    case Key::kSpace:
      return "space";
    case Key::kEnter:
      return "enter";
    case Key::kTab:
      return "tab";
    case Key::kEscape:
      return "escape";
    case Key::kUp:
      return "up";
    case Key::kDown:
      return "down";
    case Key::kLeft:
      return "left";
    case Key::kRight:
      return "right";
    case Key::kPageUp:
      return "page-up";
    case Key::kPageDown:
      return "page-down";
    case Key::kF1:
      return "f1";
    case Key::kPause:
      return "pause";
    case Key::kZoomIn:
      return "zoom-in";
    case Key::kZoomOut:
      return "zoom-out";
    case Key::kZoomReset:
      return "zoom-reset";
    case Key::kFullScreen:
      return "full-screen";
    case Key::kOther:
      break;
    default:
      if (IsLetter(key)) {
        static constexpr const char* kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                   "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                   "s", "t", "u", "v", "w", "x", "y", "z"};
        return kLetters[static_cast<int>(key) - static_cast<int>(Key::kLetterA)];
      }
  }
  return "other";
}

}  // namespace

std::string Describe(const WindowEvent& e) {
  const std::string at = std::to_string(e.x) + " " + std::to_string(e.y);
  switch (e.kind) {
    case EventKind::kPress:
      return "press " + at;
    case EventKind::kMove:
      return "move " + at;
    case EventKind::kRelease:
      return "release " + at;
    case EventKind::kKeyDown:
      return std::string("key-down ") + KeyName(e.key);
    case EventKind::kKeyUp:
      return std::string("key-up ") + KeyName(e.key);
    case EventKind::kTypeHelpCharacter:
      return "type ?";
    case EventKind::kAdvance:
      return "advance " + std::to_string(e.ms);
    case EventKind::kStall:
      return "stall " + std::to_string(e.ms);
  }
  return "?";
}

void Apply(HeadlessForm& window, const WindowEvent& e) {
  HeadlessHost& host = *window.host;
  switch (e.kind) {
    case EventKind::kPress:
      host.Press(e.x, e.y);
      break;
    case EventKind::kMove:
      host.Move(e.x, e.y);
      break;
    case EventKind::kRelease:
      host.Release(e.x, e.y);
      break;
    case EventKind::kKeyDown:
      host.PressKey(e.key);
      break;
    case EventKind::kKeyUp:
      host.ReleaseKey(e.key);
      break;
    case EventKind::kTypeHelpCharacter:
      host.TypeCharacter(U'?');
      break;
    case EventKind::kAdvance:
      host.Advance(e.ms);
      break;
    case EventKind::kStall:
      host.Stall(e.ms);
      break;
  }
  // A real window takes the composed rectangles whenever it presents them.
  host.TakeComposedRects();
}

std::vector<WindowEvent> RandomEvents(uint64_t seed, int count, TimeMix mix) {
  return Generator(seed, mix).Make(count);
}

}  // namespace monostabil::testing
