// The 29 strip controls of the diagram by name, so the tests can walk all of them and name
// the one that fails.
#pragma once

#include <string_view>
#include <vector>

#include "animation/overlay_controls.h"

namespace monostabil::testing {

struct NamedOverlay {
  std::string_view name;
  TImage* OverlayControls::*control;
};

// In the order the strips are placed.
inline const std::vector<NamedOverlay> kAllOverlays = {
    {"Image1", &OverlayControls::Image1},   {"Image16", &OverlayControls::Image16},
    {"Image5", &OverlayControls::Image5},   {"Image17", &OverlayControls::Image17},
    {"Image7", &OverlayControls::Image7},   {"Image11", &OverlayControls::Image11},
    {"Image12", &OverlayControls::Image12}, {"Image20", &OverlayControls::Image20},
    {"Image13", &OverlayControls::Image13}, {"Image14", &OverlayControls::Image14},
    {"Image18", &OverlayControls::Image18}, {"Image19", &OverlayControls::Image19},
    {"Image22", &OverlayControls::Image22}, {"Image21", &OverlayControls::Image21},
    {"Image15", &OverlayControls::Image15}, {"Image23", &OverlayControls::Image23},
    {"Image24", &OverlayControls::Image24}, {"Image25", &OverlayControls::Image25},
    {"Image32", &OverlayControls::Image32}, {"Image6", &OverlayControls::Image6},
    {"Image29", &OverlayControls::Image29}, {"Image35", &OverlayControls::Image35},
    {"Image37", &OverlayControls::Image37}, {"Image39", &OverlayControls::Image39},
    {"Image8", &OverlayControls::Image8},   {"Image43", &OverlayControls::Image43},
    {"Image2", &OverlayControls::Image2},   {"Image3", &OverlayControls::Image3},
    {"Image10", &OverlayControls::Image10},
};

// The strips a run shows from START on: the level-driven ones, both diagonals and the four
// of fixed thickness.
inline const std::vector<std::string_view> kRunOverlayNames = {
    "Image1",  "Image5",  "Image12", "Image13", "Image19", "Image18", "Image21", "Image23",
    "Image24", "Image25", "Image6",  "Image35", "Image37", "Image39", "Image8",  "Image43",
    "Image2",  "Image3",  "Image10", "Image11", "Image32", "Image7",  "Image29",
};

}  // namespace monostabil::testing
