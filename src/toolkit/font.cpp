/*
 * Sums glyph advances to measure a line, and decodes UTF-8 into code points, turning each
 * malformed byte into U+FFFD.
 */
#include "toolkit/font.h"

namespace monostabil {

int Font::TextWidth(std::u32string_view text) const {
  int width = 0;
  for (char32_t ch : text) {
    width += GlyphFor(ch).advance;
  }
  return width;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t ch = 0;
    if (lead < 0x80) {
      ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      ch = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      ch = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      ch = lead & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives one U+FFFD and ends decoding.
    if (i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(U'\uFFFD');
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // For C3 A9, the lead gives 3, and (3 << 6) | 0x29 gives U+00E9.
      ch = (ch << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only the lead byte is skipped, so the byte that broke the sequence is read again as a new
      // lead.
      ++i;
      continue;
    }
    out.push_back(ch);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace monostabil
