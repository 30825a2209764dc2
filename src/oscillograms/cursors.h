// Measuring on the oscillograms: two cursors, A and B, each standing on one point of the time
// axis the five traces share (280 points, one per tick, 2 px apart), so one pair of cursors
// measures every trace at once. This is the arithmetic of the cursors alone: which point a
// column of a paint area is nearest to, where the traces have an edge, and how a cursor follows
// its sample as the traces scroll. It knows the traces and nothing of the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/circuit_model.h"

namespace monostabil {

enum class CursorName { kA, kB };

inline constexpr std::array<CursorName, 2> kCursorNames = {CursorName::kA, CursorName::kB};

// Where the two cursors stand (each on a point, 0 the oldest, kNewest the newest) and which of
// them the keys move.
struct Cursors {
  std::array<int, 2> points{kTracePoints / 3, 2 * kTracePoints / 3};
  CursorName active = CursorName::kA;

  int& operator[](CursorName name) { return points[static_cast<size_t>(name)]; }
  int operator[](CursorName name) const { return points[static_cast<size_t>(name)]; }

  bool operator==(const Cursors&) const = default;
};

// The column of a paint area at which a point is drawn (Trace X: 2, 4, ..., 560).
constexpr int PointColumn(int point) {
  return 2 * (point + 1);
}

// The point drawn nearest to column x of a paint area; a column halfway between two points
// goes to the older one, and columns beyond either end go to the end's point.
int PointNearestColumn(int x);

// A point keeps its place on the screen; the sample on it is one point older after every tick.
// A cursor follows its sample one point to the left, and stops at the oldest point.
constexpr int FollowSample(int point) {
  return point > 0 ? point - 1 : 0;
}

// How long before the newest point a point lies, in tenths of a second (a tick apart each).
constexpr int64_t TenthsBeforeNewest(int point) {
  return static_cast<int64_t>(kNewest - point) * kTickMs / 100;
}

// How far apart two points lie, in tenths of a second.
constexpr int64_t TenthsBetween(int a, int b) {
  return static_cast<int64_t>(a > b ? a - b : b - a) * kTickMs / 100;
}

// A trace has an edge at point i when its sample jumps there by at least this many rows.
inline constexpr int kEdgeRows = 3;

// Whether `trace` has an edge at point i: its sample jumps by kEdgeRows or more from point i - 1,
// and the step before did not already move it the same way. A flip of a transistor, the
// trigger's pulse on Ug and the recharge's turn on UC are edges, each at the first point of
// the new level; the slow recharge moves a row or two from point to point and has none, and a
// fast settling that jumps by 21, 8 and 3 rows in turn has one, where it begins.
bool TraceEdgeAt(const Trace& trace, int i);

// The nearest point after `from` (direction +1, towards the newest) or before it (-1) at which
// any of the traces has an edge; none when there is no such point.
std::optional<int> NextEdge(std::span<const Trace* const> traces, int from, int direction);

}  // namespace monostabil
