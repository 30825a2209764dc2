// The oscillogram axes in window pixels. Each group's axis row is the row on which its paint
// area's rest level lies, so a trace at rest runs under the black axis.
#include "artwork/axes.h"

#include "artwork/lettering.h"
#include "artwork/plotter.h"

namespace monostabil {

namespace {

constexpr Rect Box(int x0, int x1, int y0, int y1) {
  return Rect::FromInclusive(x0, x1, y0, y1);
}

constexpr int kVoltageAxisX = 575;

struct AxisGroup {
  int axis_row;
  int time_axis_from;  // x range of the time axis
  int time_axis_to;
  int voltage_axis_top;  // y range of the voltage axis at kVoltageAxisX
  int voltage_axis_bottom;
  int half_period_tick;  // length of the ticks at x 75, 175, ..., 475
  Rect t_box;            // the "t" at the left end of the time axis
};

// Top to bottom: Ug, UC, Ube1, Uce1, Uce2.
constexpr AxisGroup kGroups[] = {
    {296, 16, 578, 293, 336, 4, Box(7, 10, 292, 300)},
    {392, 18, 575, 352, 399, 3, Box(8, 11, 388, 396)},
    {419, 18, 578, 416, 467, 3, Box(7, 10, 415, 423)},
    {513, 16, 577, 481, 520, 3, Box(8, 11, 507, 515)},
    {569, 16, 578, 529, 574, 3, Box(8, 11, 565, 573)},
};

// Ticks hang below the axis row every 10 px from x 25 to 565, that is every five trace points;
// every fifth is 2 px long and those halfway between are longer still.
constexpr int kFirstTick = 25;
constexpr int kLastTick = 565;
constexpr int kTickStep = 10;
constexpr int kPeriodTick = 2;
constexpr int kShortTick = 1;

int TickLength(const AxisGroup& group, int x) {
  if ((x - kFirstTick) % 100 == 0) {
    return kPeriodTick;
  }
  if ((x - kFirstTick) % 100 == 50) {
    return group.half_period_tick;
  }
  return kShortTick;
}

constexpr LetterFace kTimeFace{FontWeight::kNormal, FontSlant::kItalic};

// The quantity names right of the voltage axes: an italic U and a bold subscript whose letters
// each have their own box.
constexpr Lettering kQuantityLabels[] = {
    {kCapitalFace, U"U", Box(578, 586, 311, 319)},  // Ug
    {kSubscriptFace, U"g", Box(586, 590, 317, 324)},
    {kCapitalFace, U"U", Box(578, 586, 360, 368)},  // UC
    {kSubscriptFace, U"C", Box(585, 591, 366, 373)},
    {kCapitalFace, U"U", Box(578, 586, 433, 442)},  // Ube1
    {kSubscriptFace, U"b", Box(586, 591, 441, 448)},
    {kSubscriptFace, U"e", Box(593, 598, 443, 448)},
    {kSubscriptFace, U"1", Box(600, 603, 441, 448)},
    {kCapitalFace, U"U", Box(578, 586, 487, 495)},  // Uce1
    {kSubscriptFace, U"c", Box(586, 590, 493, 498)},
    {kSubscriptFace, U"e", Box(592, 597, 493, 498)},
    {kSubscriptFace, U"1", Box(599, 602, 491, 498)},
    {kCapitalFace, U"U", Box(578, 586, 538, 546)},  // Uce2
    {kSubscriptFace, U"c", Box(586, 590, 544, 549)},
    {kSubscriptFace, U"e", Box(592, 597, 544, 549)},
    {kSubscriptFace, U"2", Box(599, 603, 542, 549)},
};

}  // namespace

Bitmap DrawAxes(FontProvider& fonts) {
  Bitmap picture(kAxesWidth, kAxesHeight, clWhite);
  const Plotter plotter(picture, Point{-kAxesAt.x, -kAxesAt.y});
  for (const AxisGroup& group : kGroups) {
    plotter.Fill(group.time_axis_from, group.time_axis_to, group.axis_row, group.axis_row);
    plotter.Fill(kVoltageAxisX, kVoltageAxisX, group.voltage_axis_top, group.voltage_axis_bottom);
    for (int x = kFirstTick; x <= kLastTick; x += kTickStep) {
      plotter.Fill(x, x, group.axis_row + 1, group.axis_row + TickLength(group, x));
    }
    const Lettering t{kTimeFace, U"t", group.t_box};
    DrawLetterings(plotter, fonts, {&t, 1});
  }
  // One black pixel above the left end of the Uce2 time axis.
  plotter.Pixel(16, 568);
  DrawLetterings(plotter, fonts, kQuantityLabels);
  return picture;
}

}  // namespace monostabil
