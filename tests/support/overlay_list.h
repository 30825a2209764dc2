// What the tests expect of the strips beyond the table that describes them (kStrips): the
// strips a run shows are named here afresh, so that a wrong group in the table shows up.
#pragma once

#include <string_view>
#include <vector>

#include "animation/overlay_table.h"

namespace monostabil::testing {

// The strips a run shows from START on: the level-driven ones, both diagonals and the four
// of fixed thickness.
inline const std::vector<std::string_view> kRunOverlayNames = {
    "Image1",  "Image5",  "Image12", "Image13", "Image19", "Image18", "Image21", "Image23",
    "Image24", "Image25", "Image6",  "Image35", "Image37", "Image39", "Image8",  "Image43",
    "Image2",  "Image3",  "Image10", "Image11", "Image32", "Image7",  "Image29",
};

}  // namespace monostabil::testing
