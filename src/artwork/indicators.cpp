#include "artwork/indicators.h"

#include "artwork/colors.h"
#include "artwork/plotter.h"

namespace monostabil {

namespace {

// The needle at 0 points to the upper left: a 2 px shaft from (21..22, 27) up to the head,
// whose tip is the picture's top-left corner (0, 5).
void DrawNeedleAtZero(const Plotter& plotter) {
  plotter.Band45(11, 27, 5, +1, 2);
  constexpr InclusiveArea kHead[] = {
      {0, 1, 5, 5}, {0, 3, 6, 6}, {0, 5, 7, 7},   {0, 3, 8, 8},   {5, 5, 8, 8},
      {1, 1, 9, 9}, {3, 4, 9, 9}, {1, 2, 10, 10}, {4, 5, 10, 10},
  };
  for (const InclusiveArea& a : kHead) {
    plotter.Fill(a);
  }
}

// The needle at mid-scale stands straight up along column 13 under a small arrowhead.
void DrawNeedleAtMidScale(const Plotter& plotter) {
  constexpr InclusiveArea kNeedle[] = {
      {13, 13, 4, 28}, {13, 13, 0, 0}, {12, 14, 1, 2},
      {11, 11, 3, 3},  {13, 13, 3, 3}, {15, 15, 3, 3},
  };
  for (const InclusiveArea& a : kNeedle) {
    plotter.Fill(a);
  }
}

}  // namespace

Bitmap DrawNeedle(NeedlePosition position) {
  Bitmap picture(kNeedleWidth, kNeedleHeight, clWhite);
  const Plotter plotter(picture, Point{}, kStripRed);
  switch (position) {
    case NeedlePosition::kZero:
      DrawNeedleAtZero(plotter);
      // A stray black pixel in the last column; its control never shows that column.
      plotter.WithInk(clBlack).Pixel(kNeedleWidth - 1, 0);
      break;
    case NeedlePosition::kMidScale:
      DrawNeedleAtMidScale(plotter);
      break;
    case NeedlePosition::kUcc:
      // The mirror image of the needle at 0; its tip falls into the two hidden columns.
      DrawNeedleAtZero(plotter.Mirrored(kNeedleWidth - 1));
      break;
  }
  return picture;
}

Bitmap DrawPlusMark() {
  Bitmap picture(10, 10, clWhite);
  const Plotter plotter(picture, Point{});
  plotter.Fill(4, 5, 0, 9);
  plotter.Fill(0, 9, 4, 5);
  return picture;
}

Bitmap DrawChargeBar() {
  return Bitmap(7, 28, kStripRed);
}

}  // namespace monostabil
