#include "artwork/dashes.h"

#include "artwork/colors.h"
#include "artwork/plotter.h"

namespace monostabil {

Bitmap DrawDiagonalDashes() {
  Bitmap picture(kDiagonalDashSize, kDiagonalDashSize, clWhite);
  const Plotter plotter(picture, Point{}, kStripBlue);
  // Four dashes, one every 16 rows. Each is a piece of the 3 px band x = y - 4 .. y - 2 whose
  // first and last rows keep a single pixel, so both ends are cut square to the line; pixels
  // left of column 0 fall off the picture.
  constexpr int kFirstRows[] = {2, 18, 34, 50};
  for (int y0 : kFirstRows) {
    plotter.Pixel(y0 - 2, y0);
    plotter.Band45(y0 + 1, y0 + 7, y0 - 3, +1, 3);
    plotter.Pixel(y0 + 4, y0 + 8);
  }
  return picture;
}

}  // namespace monostabil
