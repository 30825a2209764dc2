// The measuring mode: two cursors, A and B, as on a lab oscilloscope. Each is a vertical line
// across all five oscillograms standing on one point of their common time axis, with its letter
// beside it in the white gap below the Ug oscillogram; the readout above the oscillograms, in
// the white band under the diagram, gives each cursor's time before the newest point and the
// time between them. Nothing of it covers a trace: only the lines cross the traces.
//
// The cursors lie in one paint area over the oscillograms and their axes, made the first time
// the mode is switched on and hidden while it is off, so a window that never measures is the
// window without the mode. A click or a drag on it moves the nearer cursor; the keys move the
// active one (keyboard.cpp). While the simulation runs, each cursor follows the sample it
// stands on as the traces scroll left, and stops at the oldest point.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "window/oscillogram_areas.h"
#include "window/readout.h"
#include "window/tform1.h"

namespace monostabil {
namespace {

// Between a cursor's line and its letter.
constexpr int kLetterGap = 2;
// Between two parts of the readout.
constexpr int kReadoutGap = 18;

// The five oscillograms' areas together, in the window.
constexpr Rect AllAreas() {
  Rect all;
  for (const OscillogramArea& area : kOscillogramAreas) {
    all = all.Union(area.bounds);
  }
  return all;
}
constexpr Rect kAreas = AllAreas();

// The top oscillogram and the one below it: the cursors' letters stand in the gap between them.
constexpr int kLetterRow = [] {
  int top_bottom = kAreas.Bottom();
  int next_top = kAreas.Bottom();
  for (const OscillogramArea& area : kOscillogramAreas) {
    if (area.bounds.top == kAreas.top) {
      top_bottom = area.bounds.Bottom();
    }
  }
  for (const OscillogramArea& area : kOscillogramAreas) {
    if (area.bounds.top > kAreas.top) {
      next_top = std::min(next_top, area.bounds.top);
    }
  }
  return top_bottom + (next_top - top_bottom) / 2;  // the middle row of the gap
}();

// The cursors' box: the oscillograms' columns, from the diagram's lower edge (the white band
// that holds the readout) to the bottom of the lowest oscillogram.
constexpr Rect kCursorBoxPlace =
    Rect::FromEdges(kAreas.left, kDiagramPlace.Bottom(), kAreas.Right(), kAreas.Bottom());

// A cursor's line in the window: its point's column, across the five oscillograms.
Rect LineRect(int point) {
  return Rect{kAreas.left + PointColumn(point), kAreas.top, 1, kAreas.height};
}

}  // namespace

void TForm1::BuildCursorBox() {
  readout_font_ = fonts_->Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kUpright});
  cursor_letter_font_ = fonts_->Open({"MS Sans Serif", 13, FontWeight::kBold, FontSlant::kUpright});
  auto box = std::make_unique<TPaintBox>("CursorBox");
  box->SetVisible(false);
  box->OnPaint = [this](TCanvas& canvas) { CursorBoxPaint(canvas); };
  box->OnMouseDown = [this](Point at) { CursorBoxMouseDown(at); };
  box->OnMouseMove = [this](Point at) { CursorBoxMouseMove(at); };
  box->OnMouseUp = [this](Point at) { CursorBoxMouseUp(at); };
  box->SetBounds(kCursorBoxPlace);
  PlaceReadout();
  // Over the oscillograms and their axes; the panels and the trigger button, being windowed,
  // still lie above it. The client panel lies at the window's corner, so its coordinates are
  // the window's.
  CursorBox = Panel3->Add(std::move(box));
}

// The readout's parts side by side at the right end of the band above the oscillograms, in
// the middle of its height: Δt last, each part in a place as wide as the widest text it can
// show.
void TForm1::PlaceReadout() {
  std::array<int, 3> widths{};
  const auto widen = [&](size_t part, const std::string& text) {
    widths[part] = std::max(widths[part], readout_font_->TextWidth(DecodeUtf8(text)));
  };
  for (int point = 0; point <= kNewest; ++point) {
    Cursors cursors;
    cursors[CursorName::kA] = point;
    cursors[CursorName::kB] = point;
    const std::array<std::string, 3> parts = ReadoutParts(cursors, *texts_);
    widen(0, parts[0]);
    widen(1, parts[1]);
    widen(2, DeltaText(TenthsBetween(0, point), *texts_));
  }
  const int height = readout_font_->LineHeight();
  const int top = kCursorBoxPlace.top + (kAreas.top - kCursorBoxPlace.top - height) / 2;
  int right = kAreas.Right();
  for (size_t k = readout_places_.size(); k-- > 0;) {
    readout_places_[k] = Rect{right - widths[k], top, widths[k], height};
    right -= widths[k] + kReadoutGap;
  }
}

namespace {

// Where a cursor's letter stands in the window: beside its line, on the side away from the
// other cursor (A on the left when both stand on one point), or on the other side where the
// oscillograms end.
Rect LetterRect(const Cursors& cursors, CursorName name, const Font& font) {
  const CursorName other = name == CursorName::kA ? CursorName::kB : CursorName::kA;
  const bool leftward =
      cursors[name] < cursors[other] || (cursors[name] == cursors[other] && name == CursorName::kA);
  const int width = font.TextWidth(DecodeUtf8(CursorLetter(name)));
  const int line = kAreas.left + PointColumn(cursors[name]);
  const int left_side = line - kLetterGap - width;
  const int right_side = line + 1 + kLetterGap;
  int left = leftward ? left_side : right_side;
  if (left < kAreas.left) {
    left = right_side;
  } else if (left + width > kAreas.Right()) {
    left = left_side;
  }
  return Rect{left, kLetterRow - font.LineHeight() / 2, width, font.LineHeight()};
}

}  // namespace

// Every tick composes the parts of the oscillograms whose traces changed, and with them the
// parts of this box over them: only what meets the part being composed is drawn.
void TForm1::CursorBoxPaint(TCanvas& canvas) {
  const Rect part = canvas.ClipRect().Translated(kCursorBoxPlace.left, kCursorBoxPlace.top);
  const auto local = [](const Rect& r) {
    return r.Translated(-kCursorBoxPlace.left, -kCursorBoxPlace.top);
  };
  for (const CursorName name : kCursorNames) {
    const Rect line = LineRect(cursors_[name]);
    if (line.Intersects(part)) {
      canvas.FillRect(local(line), kCursorColor);
    }
    const Rect letter = LetterRect(cursors_, name, *cursor_letter_font_);
    if (letter.Intersects(part)) {
      canvas.TextOut(Point{local(letter).left, local(letter).top}, *cursor_letter_font_,
                     DecodeUtf8(CursorLetter(name)), kCursorColor);
    }
  }
  for (size_t k = 0; k < readout_.size(); ++k) {
    if (readout_rects_[k].Intersects(part)) {
      const Rect at = local(readout_rects_[k]);
      canvas.TextOut(Point{at.left, at.top}, *readout_font_, readout_[k], clWindowText);
    }
  }
}

void TForm1::MeasureClick() {
  if (CursorBox == nullptr) {
    BuildCursorBox();
  }
  measuring_ = !measuring_;
  dragged_.reset();
  if (measuring_) {
    // The cursors measure the traces the model holds: after STOP the areas may still show the
    // last run's, which are shown afresh here.
    RepaintTraces();
    // Each time they come out, the cursors stand at a third and two thirds of the axis, A the
    // active one.
    cursors_ = Cursors{};
    readout_ = {};
    MoveCursors(cursors_);
  }
  CursorBox->SetVisible(measuring_);
}

void TForm1::MoveCursors(const Cursors& moved) {
  const Cursors before = cursors_;
  cursors_ = moved;
  // Each line and letter is redrawn where it was and where it is now, and the parts of the
  // readout whose text changed where their old and new texts lie, together.
  for (const CursorName name : kCursorNames) {
    const Rect letter_before = LetterRect(before, name, *cursor_letter_font_);
    const Rect letter_now = LetterRect(cursors_, name, *cursor_letter_font_);
    if (before[name] != cursors_[name]) {
      InvalidateRect(LineRect(before[name]).Union(LineRect(cursors_[name])));
    }
    if (letter_before != letter_now) {
      InvalidateRect(letter_before.Union(letter_now));
    }
  }
  const std::array<std::string, 3> parts = ReadoutParts(cursors_, *texts_);
  Rect changed;
  for (size_t k = 0; k < parts.size(); ++k) {
    std::u32string text = DecodeUtf8(parts[k]);
    if (text == readout_[k]) {
      continue;
    }
    const Rect& place = readout_places_[k];
    const int width = readout_font_->TextWidth(text);
    const Rect now{place.Right() - width, place.top, width, place.height};
    changed = changed.Union(readout_rects_[k]).Union(now);
    readout_[k] = std::move(text);
    readout_rects_[k] = now;
  }
  if (!changed.IsEmpty()) {
    InvalidateRect(changed);
  }
}

void TForm1::ScrollCursors() {
  if (!measuring_) {
    return;
  }
  Cursors moved = cursors_;
  for (int& point : moved.points) {
    point = FollowSample(point);
  }
  MoveCursors(moved);
}

void TForm1::SelectCursor(CursorName name) {
  if (!measuring_) {
    return;
  }
  cursors_.active = name;
  ++cursor_moves_;
}

void TForm1::StepCursor(int direction) {
  if (!measuring_) {
    return;
  }
  Cursors moved = cursors_;
  int& point = moved[moved.active];
  point = std::clamp(point + (direction > 0 ? 1 : -1), 0, kNewest);
  ++cursor_moves_;
  MoveCursors(moved);
}

void TForm1::JumpToEdge(int direction) {
  if (!measuring_) {
    return;
  }
  std::array<const Trace*, kOscillogramAreas.size()> traces{};
  for (size_t k = 0; k < kOscillogramAreas.size(); ++k) {
    traces[k] = &(model_.*kOscillogramAreas[k].trace);
  }
  Cursors moved = cursors_;
  if (const auto edge = NextEdge(traces, moved[moved.active], direction)) {
    moved[moved.active] = *edge;
  }
  ++cursor_moves_;
  MoveCursors(moved);
}

void TForm1::PlaceCursor(CursorName name, int point) {
  if (!measuring_) {
    return;
  }
  Cursors moved = cursors_;
  moved.active = name;
  moved[name] = std::clamp(point, 0, kNewest);
  ++cursor_moves_;
  MoveCursors(moved);
}

// A press moves the cursor nearer to it (the active one when both are as near) to the point
// under it, and makes it the active one; while the button is held it drags that cursor.
void TForm1::CursorBoxMouseDown(Point at) {
  const int point = PointNearestColumn(at.x + kCursorBoxPlace.left - kAreas.left);
  const int to_a = std::abs(cursors_[CursorName::kA] - point);
  const int to_b = std::abs(cursors_[CursorName::kB] - point);
  const CursorName nearer = to_a < to_b   ? CursorName::kA
                            : to_b < to_a ? CursorName::kB
                                          : cursors_.active;
  dragged_ = nearer;
  pressed_point_ = point;
  PlaceCursor(nearer, point);
}

void TForm1::CursorBoxMouseMove(Point at) {
  if (!dragged_) {
    return;
  }
  Cursors moved = cursors_;
  moved[*dragged_] = PointNearestColumn(at.x + kCursorBoxPlace.left - kAreas.left);
  MoveCursors(moved);
}

// A drag is told once, where it ends: the press told where it began.
void TForm1::CursorBoxMouseUp(Point at) {
  CursorBoxMouseMove(at);
  if (dragged_ && cursors_[*dragged_] != pressed_point_) {
    ++cursor_moves_;
  }
  dragged_.reset();
}

}  // namespace monostabil
