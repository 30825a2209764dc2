// Letters of the pictures: each one is given as the box its ink must fill, from its top row to
// its bottom row and from its left column to its right one. A letter is set in the size whose
// ink is exactly as high as it must be, and then made as wide as its box by merging or
// doubling columns, so the face's proportions never leave a letter short of its box. Edges are
// neutral greys from 77 to 240; fainter edge pixels are left white and darker ones black, so a
// letter never shows a grey that reads as a line.
#pragma once

#include <span>
#include <string_view>

#include "artwork/plotter.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr std::string_view kLetteringFamily = "Liberation Sans";
inline constexpr int kLightestGrey = 240;
inline constexpr int kDarkestGrey = 77;

struct LetterFace {
  FontWeight weight = FontWeight::kNormal;
  FontSlant slant = FontSlant::kUpright;
  // Rows of a small letter (c, e, o, u) that shares its box with taller ones (t, a digit):
  // it stands on the box's bottom row this high. 0 lets every letter fill the box's height.
  int small_letter_height = 0;
};

// Capitals of the diagram and the axes, and the subscripts after them: a subscript's tall
// letters and digits are 8 px high and its small letters 6 px.
inline constexpr LetterFace kCapitalFace{FontWeight::kNormal, FontSlant::kItalic};
inline constexpr LetterFace kSubscriptFace{FontWeight::kBold, FontSlant::kUpright, 6};

// One letter, or a group of letters set together ("cc", "out"): the group's ink spans the box
// from its left to its right column, and each letter's ink ends on the box's bottom row.
struct Lettering {
  LetterFace face;
  std::u32string_view text;
  Rect box;  // in the plotter's coordinates
};

// Draws each lettering in black over what is already there; one whose face cannot be opened,
// or with a character that has no ink, is left out.
void DrawLetterings(const Plotter& plotter, FontProvider& fonts,
                    std::span<const Lettering> letterings);

}  // namespace monostabil
