// The desktop window's view state, without a window: the step it opens at, the zoom keys'
// steps as far as the room holds them, a size set from outside followed (one below the
// smallest given back once), the form kept in the room, full screen and back, the smallest
// size, Ctrl+0 on a cropped window, and a move to a monitor of another scale. A window here
// does what a host does with the state's answers.
#include "platform/view/view_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "platform/view/desktop_scale.h"

namespace monostabil {

// Rectangles and sizes as a failed check names them.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
}
inline void PrintTo(const WindowSize& s, std::ostream* os) {
  *os << s.width << " x " << s.height;
}

namespace {

constexpr int kFormWidth = 609;
constexpr int kFormHeight = 577;

// A 1400 x 1300 screen, where a window manager's frame leaves the client area the room below a
// title of 19 rows.
constexpr Rect kScreen{0, 0, 1400, 1300};
constexpr Rect kRoom{0, 19, 1400, 1281};
constexpr Point kCorner{58, 60};

constexpr Key kIn = Key::kZoomIn;
constexpr Key kOut = Key::kZoomOut;
constexpr Key kReset = Key::kZoomReset;

// A window kept as a host keeps it: it takes the client area a change names; full screen
// covers the screen, and leaving it brings back the window as it was, or maximised over the
// room when the change says so.
struct Desk {
  explicit Desk(double desktop_scale = 1.0, std::optional<Rect> room = kRoom,
                Point corner = kCorner) {
    window.client = Rect{corner.x, corner.y, kFormWidth, kFormHeight};
    window.room = room;
    window.client = state.Open(desktop_scale, window);
  }

  WindowChange Press(Key key) { return Apply(state.Act(key, window)); }

  WindowChange SetFromOutside(const Rect& client, bool maximised = false) {
    window.client = client;
    window.maximised = maximised;
    return Apply(state.FollowWindowSize(window));
  }

  WindowChange Apply(const WindowChange& change) {
    if (change.full_screen == true) {
      windowed = window;
      window.client = kScreen;
      window.maximised = false;
    } else if (change.full_screen == false) {
      window = windowed;
      if (change.maximise) {
        window.client = kRoom;
        window.maximised = true;
      }
    }
    if (change.client) {
      window.client = *change.client;
    }
    return change;
  }

  WindowSize ClientSize() const { return WindowSize{window.client.width, window.client.height}; }
  // The form's rectangle in the client area, as the view the state fits shows it.
  Rect Shown() const { return ShownRect(state.Fit(ClientSize())); }

  ViewState state{kFormWidth, kFormHeight};
  WindowOnScreen window;
  WindowOnScreen windowed;  // before full screen
};

Rect At(Point corner, double step) {
  return Rect{corner.x, corner.y, ShownLength(kFormWidth, step), ShownLength(kFormHeight, step)};
}

TEST(ViewState, OpensAtTheDesktopsStepThatTheRoomHolds) {
  constexpr Rect kFullHd{0, 0, 1920, 1040};  // holds 150 %
  constexpr Rect kUhd{0, 0, 3840, 2100};     // holds 300 %
  const struct {
    const char* what;
    DesktopScaleSources sources;
    std::optional<Rect> room;
    Point corner;
    Rect client;
  } cases[] = {
      {"96 dpi", {0, "Xft.dpi:\t96\n", "", 0}, kUhd, kCorner, At(kCorner, 1.0)},
      {"200 % desktop", {0, "Xft.dpi:\t192\n", "", 0}, kUhd, kCorner, At(kCorner, 2.0)},
      {"150 % desktop", {0, "Xft.dpi:\t144\n", "", 0}, kUhd, kCorner, At(kCorner, 1.5)},
      {"175 % on Windows", {168, "", "", 0}, kUhd, kCorner, At(kCorner, 1.5)},
      {"200 % on a screen that holds 150 %", {192, "", "", 0}, kFullHd, kCorner, At(kCorner, 1.5)},
      {"400 % on a screen that holds 300 %", {0, "", "4", 0}, kUhd, kCorner, At(kCorner, 3.0)},
      {"a screen SDL cannot measure: 100 %",
       {0, "Xft.dpi:\t192\n", "", 0},
       std::nullopt,
       kCorner,
       At(kCorner, 1.0)},
      {"a corner where the step reaches beyond the room: moved into it",
       {0, "Xft.dpi:\t192\n", "", 0},
       kFullHd,
       Point{1200, 300},
       At(Point{1007, 175}, 1.5)},
  };
  for (const auto& c : cases) {
    ViewState state(kFormWidth, kFormHeight);
    const WindowOnScreen window{Rect{c.corner.x, c.corner.y, 10, 10}, false, c.room};
    EXPECT_EQ(state.Open(DesktopScale(c.sources), window), c.client) << c.what;
    EXPECT_EQ(state.Fit(WindowSize{c.client.width, c.client.height}).shown_width, c.client.width)
        << c.what;
  }
}

TEST(ViewState, ZoomKeysTakeTheStepsTheRoomHolds) {
  const struct {
    const char* what;
    double desktop_scale;
    std::optional<Rect> room;
    std::vector<Key> keys;
    double step;
    Rect client;
  } cases[] = {
      {"125 %", 1.0, kRoom, {kIn}, 1.25, At(kCorner, 1.25)},
      {"150 %", 1.0, kRoom, {kIn, kIn}, 1.5, At(kCorner, 1.5)},
      {"200 %, the largest the room holds", 1.0, kRoom, {kIn, kIn, kIn}, 2.0, At(kCorner, 2.0)},
      {"no step the room does not hold", 1.0, kRoom, {kIn, kIn, kIn, kIn}, 2.0, At(kCorner, 2.0)},
      {"down again", 1.0, kRoom, {kIn, kIn, kIn, kOut}, 1.5, At(kCorner, 1.5)},
      {"never below 100 %", 1.0, kRoom, {kOut}, 1.0, At(kCorner, 1.0)},
      {"Ctrl+0 from above to the desktop's step",
       1.25,
       kRoom,
       {kIn, kIn, kReset},
       1.25,
       At(kCorner, 1.25)},
      {"Ctrl+0 from below", 1.5, kRoom, {kOut, kOut, kReset}, 1.5, At(kCorner, 1.5)},
      {"a room that holds only 100 %, moved up into it",
       1.0,
       Rect{0, 0, 800, 600},
       {kIn},
       1.0,
       At(Point{58, 23}, 1.0)},
      {"a screen SDL cannot measure: no step beyond the present one",
       1.0,
       std::nullopt,
       {kIn},
       1.0,
       At(kCorner, 1.0)},
  };
  for (const auto& c : cases) {
    Desk desk(c.desktop_scale, c.room);
    for (const Key key : c.keys) {
      desk.Press(key);
    }
    EXPECT_EQ(desk.state.Step(), c.step) << c.what;
    EXPECT_EQ(desk.window.client, c.client) << c.what;
    EXPECT_EQ(desk.Shown(), (Rect{0, 0, c.client.width, c.client.height})) << c.what;
  }
  // Further right and lower on the screen the larger steps reach beyond the room: the window
  // moves left and up as far as each step asks.
  Desk low(1.0, kRoom, Point{700, 500});
  low.Press(kIn);
  EXPECT_EQ(low.window.client, At(Point{639, 500}, 1.25));
  low.Press(kIn);
  low.Press(kIn);
  EXPECT_EQ(low.window.client, At(Point{182, 146}, 2.0));
}

TEST(ViewState, AMaximisedWindowKeepsItsSizeAndTheStepsFollowIt) {
  Desk desk;
  EXPECT_TRUE(desk.SetFromOutside(kRoom, true).new_view);
  EXPECT_EQ(desk.state.Step(), 2.0);
  // A step down shows the form smaller in the same window; no step beyond what it holds.
  WindowChange change = desk.Press(kOut);
  EXPECT_TRUE(change.new_view);
  EXPECT_FALSE(change.client);
  EXPECT_EQ(desk.Shown(), At(Point{0, 0}, 1.5));
  desk.Press(kIn);
  change = desk.Press(kIn);
  EXPECT_EQ(change, WindowChange{});
  EXPECT_EQ(desk.state.Step(), 2.0);
}

TEST(ViewState, FollowsASizeSetFromOutside) {
  const struct {
    const char* what;
    Rect client;  // as the window manager or the screen left it
    std::optional<Rect> room;
    double step;
    std::optional<Rect> moved;  // where the state puts the window then; none: left as it is
  } cases[] = {
      {"back at the form's size", At(kCorner, 1.0), kRoom, 1.0, std::nullopt},
      {"dragged larger: the largest step it holds, white beyond", Rect{58, 60, 1000, 900}, kRoom,
       1.5, std::nullopt},
      {"dragged a little smaller than 150 %", Rect{58, 60, 900, 900}, kRoom, 1.25, std::nullopt},
      {"smaller than the form: given the form's size back", Rect{58, 60, 319, 277}, kRoom, 1.0,
       At(kCorner, 1.0)},
      {"lower than the form only: given the form's height back", Rect{58, 60, 800, 400}, kRoom, 1.0,
       Rect{58, 60, 800, 577}},
      {"a room lower than the form: the room's height is enough", Rect{0, 0, 609, 500},
       Rect{0, 0, 800, 500}, 1.0, std::nullopt},
      {"larger than the room: the largest step's size", Rect{0, 19, 1500, 1400}, kRoom, 2.0,
       At(Point{0, 19}, 2.0)},
      {"the screen shrank under 300 %", Rect{100, 100, 1827, 1731}, Rect{0, 0, 1920, 1040}, 1.5,
       At(Point{100, 100}, 1.5)},
      {"beyond the room's right and bottom: moved onto it", At(Point{1000, 900}, 1.0), kRoom, 1.0,
       At(Point{791, 723}, 1.0)},
      {"left of and above the room: moved onto it", At(Point{-50, 0}, 1.0), kRoom, 1.0,
       At(Point{0, 19}, 1.0)},
      {"wider than the form: the form is kept in the room, not the white", Rect{1000, 60, 800, 577},
       kRoom, 1.0, Rect{791, 60, 800, 577}},
      {"a screen SDL cannot measure: the window alone counts", Rect{58, 60, 1300, 1200},
       std::nullopt, 2.0, std::nullopt},
  };
  for (const auto& c : cases) {
    Desk desk(1.0, c.room);
    const WindowChange change = desk.SetFromOutside(c.client);
    EXPECT_EQ(desk.state.Step(), c.step) << c.what;
    EXPECT_EQ(change.client, c.moved) << c.what;
    EXPECT_EQ(change.new_view, c.step != 1.0) << c.what;
  }
  // Set to the same smaller size once more, the window keeps it: a window manager that insists
  // is not fought for ever. Another smaller size is given back again.
  Desk desk;
  EXPECT_EQ(desk.SetFromOutside(Rect{58, 60, 319, 277}).client, At(kCorner, 1.0));
  EXPECT_EQ(desk.SetFromOutside(Rect{58, 60, 319, 277}).client, std::nullopt);
  EXPECT_EQ(desk.Shown(), At(Point{0, 0}, 1.0));
  EXPECT_EQ(desk.SetFromOutside(Rect{58, 60, 604, 442}).client, At(kCorner, 1.0));
}

TEST(ViewState, FullScreenAndBack) {
  const struct {
    const char* what;
    bool maximised;
    Key leave;
  } cases[] = {
      {"F11 from a window at 200 %", false, Key::kFullScreen},
      {"Esc from a window at 200 %", false, Key::kEscape},
      {"F11 from a maximised window", true, Key::kFullScreen},
      {"Esc from a maximised window", true, Key::kEscape},
  };
  for (const auto& c : cases) {
    Desk desk;
    if (c.maximised) {
      desk.SetFromOutside(kRoom, true);
    } else {
      desk.Press(kIn);
      desk.Press(kIn);
      desk.Press(kIn);
    }
    const WindowOnScreen before = desk.window;
    EXPECT_EQ(desk.Press(Key::kEscape), WindowChange{}) << c.what << ": Esc outside full screen";

    WindowChange change = desk.Press(Key::kFullScreen);
    EXPECT_EQ(change.full_screen, true) << c.what;
    EXPECT_TRUE(change.new_view) << c.what;
    // As large as the screen holds it, centred: 1300 rows, 1372 columns from column 14.
    EXPECT_EQ(desk.Shown(), (Rect{14, 0, 1372, 1300})) << c.what;
    // The zoom keys and sizes from outside change nothing in full screen.
    for (const Key key : {kIn, kOut, kReset}) {
      EXPECT_EQ(desk.Press(key), WindowChange{}) << c.what;
    }
    EXPECT_EQ(desk.SetFromOutside(Rect{0, 0, 1000, 1000}), WindowChange{}) << c.what;
    desk.window.client = kScreen;

    change = desk.Press(c.leave);
    EXPECT_EQ(change.full_screen, false) << c.what;
    EXPECT_EQ(change.maximise, c.maximised) << c.what;
    EXPECT_EQ(desk.window.client, before.client) << c.what;
    EXPECT_EQ(desk.state.Step(), 2.0) << c.what;
    EXPECT_EQ(desk.Shown(), At(Point{0, 0}, 2.0)) << c.what;
  }

  // A platform that refuses full screen leaves the window as it was.
  Desk refused;
  refused.state.Act(Key::kFullScreen, refused.window);
  refused.state.FullScreenRefused();
  EXPECT_FALSE(refused.state.FullScreen());
  EXPECT_EQ(refused.Press(kIn).client, At(kCorner, 1.25));
}

TEST(ViewState, SmallestSizeIsTheFormWhereTheRoomHoldsIt) {
  const struct {
    const char* what;
    std::optional<Rect> room;
    WindowSize smallest;
  } cases[] = {
      {"a room that holds the form", kRoom, {kFormWidth, kFormHeight}},
      {"a screen SDL cannot measure", std::nullopt, {kFormWidth, kFormHeight}},
      {"a room just the form's size",
       Rect{5, 5, kFormWidth, kFormHeight},
       {kFormWidth, kFormHeight}},
      {"a room too low for the form", Rect{0, 19, 800, 581 - 19}, {kFormWidth, 562}},
      {"a room too small both ways", Rect{0, 0, 500, 400}, {500, 400}},
  };
  for (const auto& c : cases) {
    const ViewState state(kFormWidth, kFormHeight);
    EXPECT_EQ(state.SmallestSize(c.room), c.smallest) << c.what;
  }
}

TEST(ViewState, CtrlZeroGivesACroppedWindowItsWholeForm) {
  const struct {
    const char* what;
    double desktop_scale;
    Rect cropped;
    bool maximised;
    std::optional<Rect> whole;
  } cases[] = {
      {"cut to 319 x 277 by the window manager", 1.0, Rect{58, 60, 319, 277}, false,
       At(kCorner, 1.0)},
      {"604 x 442 after a storm of window states", 1.0, Rect{58, 60, 604, 442}, false,
       At(kCorner, 1.0)},
      {"cut at the desktop's 150 %", 1.5, Rect{58, 60, 900, 700}, false, At(kCorner, 1.5)},
      {"cut by the screen's bottom: moved up to show it whole", 1.0, Rect{58, 900, 609, 400}, false,
       At(Point{58, 723}, 1.0)},
      {"larger than the step: the step's size again", 1.0, Rect{58, 60, 800, 700}, false,
       At(kCorner, 1.0)},
      {"already whole: nothing to do", 1.0, At(kCorner, 1.0), false, std::nullopt},
      {"maximised: the window keeps its size", 1.0, kRoom, true, std::nullopt},
  };
  for (const auto& c : cases) {
    Desk desk(c.desktop_scale);
    // Set twice: a size below the smallest is given back the first time and kept the second,
    // as when a window manager insists on it.
    desk.SetFromOutside(c.cropped, c.maximised);
    desk.SetFromOutside(c.cropped, c.maximised);
    ASSERT_EQ(desk.window.client, c.cropped) << c.what;
    const WindowChange change = desk.Press(kReset);
    EXPECT_EQ(change.client, c.whole) << c.what;
    if (c.whole) {
      EXPECT_EQ(desk.Shown(), (Rect{0, 0, c.whole->width, c.whole->height})) << c.what;
    }
  }
}

TEST(ViewState, AMonitorOfAnotherScaleKeepsTheStepInProportion) {
  const struct {
    const char* what;
    double from;
    double to;
    std::optional<Rect> room;  // on the new monitor
    double step;
    double desktop_step;
  } cases[] = {
      {"150 % to 100 %", 1.5, 1.0, kRoom, 1.0, 1.0},
      {"100 % to 200 %", 1.0, 2.0, kRoom, 2.0, 2.0},
      {"100 % to 300 % on a monitor that holds 200 %", 1.0, 3.0, kRoom, 2.0, 2.0},
      {"125 % to 150 %: 1.5, a step", 1.25, 1.5, kRoom, 1.5, 1.5},
  };
  for (const auto& c : cases) {
    Desk desk(c.from);
    const Point suggested{100, 100};
    const WindowOnScreen moved{Rect{suggested.x, suggested.y, 10, 10}, false, c.room};
    EXPECT_EQ(desk.state.ChangeDesktopScale(c.to, moved), At(suggested, c.step)) << c.what;
    EXPECT_EQ(desk.state.Step(), c.step) << c.what;
    // Ctrl+0 now goes to the new monitor's step.
    desk.window = moved;
    desk.window.client = At(suggested, c.step);
    desk.Press(kIn);
    desk.Press(kReset);
    EXPECT_EQ(desk.state.Step(), c.desktop_step) << c.what;
  }
  // In full screen the window stays over its monitor; the step it comes back to follows.
  Desk full(1.0);
  full.Press(Key::kFullScreen);
  EXPECT_EQ(full.state.ChangeDesktopScale(2.0, full.window), std::nullopt);
  full.Press(Key::kFullScreen);
  EXPECT_EQ(full.state.Step(), 1.0);
  full.Press(kReset);
  EXPECT_EQ(full.state.Step(), 2.0);
}

}  // namespace
}  // namespace monostabil
