// The diagram's letters, each as the box its ink fills, in window pixels. Capitals are italic,
// subscripts bold; the meters' 0 is italic and bold.
#include <vector>

#include "artwork/lettering.h"
#include "artwork/meter.h"
#include "artwork/schematic.h"

namespace monostabil {

namespace {

constexpr Rect Box(int x0, int x1, int y0, int y1) {
  return Rect::FromInclusive(x0, x1, y0, y1);
}

constexpr LetterFace kMeterZeroFace{FontWeight::kBold, FontSlant::kItalic};

constexpr Lettering kPartLabels[] = {
    {kCapitalFace, U"R", Box(168, 176, 70, 79)},  // R1, left of R1
    {kSubscriptFace, U"1", Box(177, 180, 76, 83)},
    {kCapitalFace, U"R", Box(252, 260, 102, 111)},  // R2, above R2
    {kSubscriptFace, U"2", Box(261, 265, 109, 116)},
    {kCapitalFace, U"R", Box(358, 366, 71, 80)},  // R3, left of R3
    {kSubscriptFace, U"3", Box(367, 371, 78, 85)},
    {kCapitalFace, U"R", Box(519, 527, 71, 80)},  // R4, right of R4
    {kSubscriptFace, U"4", Box(528, 533, 78, 85)},
    {kCapitalFace, U"C", Box(443, 450, 94, 103)},   // above C
    {kCapitalFace, U"T", Box(219, 226, 156, 165)},  // T1, upper right of its circle
    {kSubscriptFace, U"1", Box(224, 227, 162, 169)},
    {kCapitalFace, U"T", Box(474, 481, 149, 158)},  // T2, upper left of its circle
    {kSubscriptFace, U"2", Box(480, 484, 155, 162)},
    {kCapitalFace, U"U", Box(580, 589, 29, 38)},  // Ucc under the supply terminal
    {kSubscriptFace, U"cc", Box(590, 600, 35, 40)},
    {kCapitalFace, U"U", Box(571, 580, 105, 114)},  // Uout above the output wire
    {kSubscriptFace, U"out", Box(580, 597, 110, 117)},
    {kCapitalFace, U"U", Box(271, 280, 245, 254)},  // Ug left of the trigger terminal
    {kSubscriptFace, U"g", Box(281, 286, 251, 258)},
};

// The left meter's scale letters; the right meter's are the same moved with its dial.
constexpr Lettering kLeftMeterLabels[] = {
    {kMeterZeroFace, U"0", Box(126, 130, 156, 163)},
    {kCapitalFace, U"U", Box(162, 170, 156, 163)},
    {kSubscriptFace, U"cc", Box(169, 179, 159, 164)},
};

}  // namespace

void DrawDiagramLabels(const Plotter& plotter, FontProvider& fonts) {
  DrawLetterings(plotter, fonts, kPartLabels);
  DrawLetterings(plotter, fonts, kLeftMeterLabels);
  std::vector<Lettering> right(std::begin(kLeftMeterLabels), std::end(kLeftMeterLabels));
  for (Lettering& l : right) {
    l.box = l.box.Translated(kRightMeterShift.x, kRightMeterShift.y);
  }
  DrawLetterings(plotter, fonts, right);
}

}  // namespace monostabil
