// Letters of the pictures: each one is given as the box its ink must fill. A letter is
// rendered in the largest size of its face whose ink fits the box, and placed so its ink lies
// inside the box. Edges are neutral greys from 77 to 240; fainter edge pixels are left white
// and darker ones black, so a letter never shows a grey that reads as a line.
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
};

// Capitals of the diagram and the axes, and the subscripts after them.
inline constexpr LetterFace kCapitalFace{FontWeight::kNormal, FontSlant::kItalic};
inline constexpr LetterFace kSubscriptFace{FontWeight::kBold, FontSlant::kUpright};

struct Lettering {
  LetterFace face;
  std::u32string_view text;
  Rect box;  // in the plotter's coordinates
};

// Draws each lettering in black over what is already there; one whose face cannot be opened
// is left out.
void DrawLetterings(const Plotter& plotter, FontProvider& fonts,
                    std::span<const Lettering> letterings);

}  // namespace monostabil
